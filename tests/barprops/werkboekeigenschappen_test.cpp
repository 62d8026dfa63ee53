/*
 * Sends the property tables of a model through an xlsx workbook and back, and compares the result
 * with the model as it was. Model2D and Model3D supply the start values, an export writes the
 * file, Bewerk rewrites that file as a user would, and the import takes it back or refuses it. The
 * WerkboekStand returned by the export carries the path from step to step, so an edit belongs
 * between the export and the import. Poisson's ratios are not read from the model but travel
 * beside it in a PoissonRij, which the table reaches through a pointer.
 */
#include "barprops/werkboekeigenschappen.h"

#include <gtest/gtest.h>

#include <functional>
#include <numbers>

#include "barprops/ontwerplijstbestand.h"
#include "model/model.h"
#include "support/modelbouwer2d.h"
#include "support/modelbouwer3d.h"
#include "support/modelvergelijking.h"
#include "support/testhulp.h"
#include "texts/localizer.h"

// A namespace of its own: the test program compiles several test files as one.
namespace werkboekeigenschappen_test {

namespace {

constexpr int EN = 20000;
// Expected texts are fetched with the same EN that goes to the export and the import, so both
// sides come from one set of texts. Headings written out as literals in the tests pin the wording
// itself.
std::string T(int n) { return TResourceLocalizer::Tekst(EN, n); }
using Cellen = std::map<std::pair<int, int>, WerkboekWaarde>;

/// Six 2D bars with values that 15 digits do not carry, descriptions, plastic capacities
/// and a design list of three entries. Bar 1 is the 0.1 x 0.2 rectangle (A = 0.02,
/// I = 6.6667e-5) without a top modulus.
Model Model2D() {
  kvtest::ModelBouwer2D b;
  for (int k = 0; k <= 6; ++k) b.Knoop(k, 0);
  for (int s = 1; s <= 6; ++s) b.Staaf(s, s + 1, 2.1e8 + s / 3.0, 0.01 * s / 7, 1e-4 / (s + 2));
  Model& m = b.m;
  // Bar s has row s - 1, so the seventh row belongs to no bar.
  m.StEig.SE.resize(7, std::vector<double>(12, 0.0));
  m.StEig.PrismatischeStaaf.assign(7, true);
  m.StEig.STAAFTYPE.assign(7, "");
  m.StEig.WeerstandsMom3D.resize(6);
  m.StEig.MaxMinSpanningen3D.resize(6);
  m.StEig.StaafGewapendbeton.resize(6);
  for (int s = 1; s <= 6; ++s) {
    auto& se = m.StEig.SE[static_cast<std::size_t>(s - 1)];
    se[3] = 7850.0 / s, se[4] = 1e-3 / (s + 3), se[5] = 2e-3 / (s + 5), se[6] = 1.2 + s / 9.0, se[7] = 0.3 / s;
    se[8] = 235.0 / 3, se[9] = -235.0 / 7, se[11] = 1.1 + s / 11.0;
    m.StEig.STAAFTYPE[static_cast<std::size_t>(s - 1)] = "IPE " + std::to_string(100 * s);
    m.StEig.PlastischeScharnieren2D.push_back({100.0 / s, 200.0 / s, 1e3 / 3, 2e3 / 7, 1.0 / 3, 2.0 / 7});
  }
  // Has to come after the loop, which gives every bar a top modulus at index 4, for bar 1 1e-3 / 4
  // = 2.5e-4. The 0 makes the export derive the modulus from A and I.
  m.StEig.SE[0][1] = 0.02, m.StEig.SE[0][2] = 6.6667e-5, m.StEig.SE[0][4] = 0;
  m.OntwerpOptie.Aantal = 3;
  // Sizes the lists from Aantal, so it goes after the count and before the entries are filled.
  // Entries count from 1; index 0 is not used.
  MaatOntwerpLijst(m.OntwerpOptie);
  for (int k = 1; k <= 3; ++k) {
    m.OntwerpOptie.Beschrijving[static_cast<std::size_t>(k)] = "HE " + std::to_string(k) + "00 A";
    // Index 4 is the ratio. It stays above 1 because the import stores a smaller ratio as 1, and
    // the round trip would then show a difference. Index 5 has no column in the sheet and must be
    // left as it is.
    m.OntwerpOptie.Eigenschappen2D[static_cast<std::size_t>(k)] = {k / 300.0, k / 7e4, k / 3e3, k / 7e3, 1.1 + k / 7.0, 9.0};
    // Entry 2 is switched off, so that the tests can see that an import keeps the flag of each
    // existing entry.
    m.OntwerpOptie.Actief[static_cast<std::size_t>(k)] = k != 2;
  }
  return m;
}

/// Six 3D bars, bar 1 turned 90°, with warping restraints of every kind, section moduli,
/// limit stresses, concrete rows and a design list of three entries.
Model Model3D() {
  kvtest3d::ModelBouwer3D b;
  for (int k = 0; k <= 6; ++k) b.Knoop(k, 0, 0);
  for (int s = 1; s <= 6; ++s)
    b.Staaf(s, s + 1, 2.1e8 / 3, 8.1e7 / 7, 0.01 * s / 7, 1e-6 / s, 1e-4 / (s + 2), 1e-5 / (s + 4), 0.3 / s);
  Model& m = b.m;
  // Index 6 is the rotation β in radians; the sheet shows it in degrees.
  m.StEig.SE[0][6] = std::numbers::pi / 2;
  // One letter is lower case, so the round trip also shows that the case of a letter is kept.
  m.StEig.WelvingZijde = {'B', 'L', 'R', 'F', 'l', 'F'};
  m.StEig.STAAFTYPE.assign(7, "");
  m.StEig.WeerstandsMom3D.resize(6);
  m.StEig.MaxMinSpanningen3D.resize(6);
  m.StEig.StaafGewapendbeton.resize(6);
  for (int s = 1; s <= 6; ++s) {
    auto& se = m.StEig.SE[static_cast<std::size_t>(s - 1)];
    se[7] = 7850.0 / s, se[8] = 1.2 / s, se[9] = 1.1 / s, se[10] = 1e-9 / s, se[11] = 1.1 + s / 13.0,
    se[12] = 1.2 + s / 17.0, se[13] = 3e-6 / s;
    m.StEig.STAAFTYPE[static_cast<std::size_t>(s - 1)] = "HE " + std::to_string(100 * s) + " B";
    m.StEig.WeerstandsMom3D[static_cast<std::size_t>(s - 1)] = {1e-3 / s, 2e-3 / s, 3e-4 / s, 4e-4 / s, 5e-5 / s};
    m.StEig.MaxMinSpanningen3D[static_cast<std::size_t>(s - 1)] = {235.0 / s, -235.0 / 3};
    // Indices 0 and 3 are the width and the height of the concrete section, indices 6 and 7 the
    // two material grades.
    m.StEig.StaafGewapendbeton[static_cast<std::size_t>(s - 1)] = {0.3 / s, 0.03, 0.04, 0.5 / s, 0.05, 0.035, 30.0 + s, 500.0};
  }
  m.OntwerpOptie.Aantal = 3;
  MaatOntwerpLijst(m.OntwerpOptie);
  for (int k = 1; k <= 3; ++k) {
    m.OntwerpOptie.Beschrijving[static_cast<std::size_t>(k)] = "HEA " + std::to_string(k);
    auto& e = m.OntwerpOptie.Eigenschappen3D[static_cast<std::size_t>(k)];
    // Gives each cell a value of its own, mostly a fraction without an exact decimal form: entry 1
    // starts with 1/3 · 1e-4, and entry 3 ends with 12/9 · 1e4 = 13333.3.
    for (std::size_t c = 0; c < 12; ++c) e[c] = (c + 1.0) / (3.0 * k) * (c < 10 ? 1e-4 : 1e4);
    m.OntwerpOptie.Actief[static_cast<std::size_t>(k)] = true;
  }
  // Selects the geometry table with eight columns; the case for eigenfrequencies switches it off
  // and gets nine.
  m.StatischeBerekening3D = true;
  return m;
}

// One ratio per bar from its E (index 0) and G (index 1). The row counts from 0, so p[2] belongs
// to bar 3.
PoissonRij Poisson(const Model& m) {
  PoissonRij p;
  for (int s = 1; s <= m.AantalStaven; ++s) p.push_back(PoissonUitEG(m.StEig.SE[static_cast<std::size_t>(s - 1)][0], m.StEig.SE[static_cast<std::size_t>(s - 1)][1]));
  return p;
}

/// The workbook `pad` as a user saves it after editing its cells with `wijzig`; the heading
/// rows (`koppen`) are kept as text, the sheet renamed to `naam` when given.
void Bewerk(const std::string& pad, int koppen, const std::function<void(Cellen&)>& wijzig, const std::string& naam = "") {
  // Only the first sheet is read, and the file is written back with that sheet alone.
  GelezenBlad g = LeesWerkboek(pad, EN).at(0);
  wijzig(g.Cellen);
  int kolommen = 0, rijen = 0;
  // The size is measured after the edit, so added cells enlarge the sheet and erased ones at the
  // edge shrink it.
  for (const auto& [plaats, w] : g.Cellen) kolommen = std::max(kolommen, plaats.second), rijen = std::max(rijen, plaats.first);
  Werkblad b;
  b.Naam = naam.empty() ? g.Naam : naam;
  for (int r = 1; r <= rijen; ++r) {
    std::vector<WerkboekWaarde> rij;
    // A place without a cell is filled with an empty value, so an erased cell leaves a gap and the
    // cells to its right stay in their columns.
    for (int k = 1; k <= kolommen; ++k) rij.push_back(g.Cel(r, k));
    // The caller has to give the number of heading rows of the table, 1 or 2. With 1 for a table
    // that has two, the second heading row would be written as data.
    if (r <= koppen) {
      b.Koppen.emplace_back();
      for (const auto& w : rij) b.Koppen.back().push_back(w.tekst);
    } else {
      b.Rijen.push_back(rij);
    }
  }
  // Written over the same path, so the WerkboekStand of the export still points to the edited
  // file.
  SchrijfWerkboek(pad, {b});
}

/// Row `rij` taken out of the sheet, the rows below it moved up.
void VerwijderRij(Cellen& c, int rij) {
  // The keys of a map cannot be changed in place, so the cells go to a new one. With rij = 5 the
  // cell at {6, 1} moves to {5, 1} and row 4 stays where it is.
  Cellen n;
  for (const auto& [p, w] : c)
    if (p.first != rij) n[{p.first > rij ? p.first - 1 : p.first, p.second}] = w;
  c = std::move(n);
}

// The table is built from the kind of sheet alone; the mode that decides its columns comes from
// the model at the import. The callers leave p out, as none of them takes back the 3D material
// table.
EigenschappenImport Neem(Model& m, EigenschapBlad blad, WerkboekStand& stand, PoissonRij* p = nullptr) {
  return ImporteerEigenschappen(m, EigenschappenWerkboek(blad, p), stand, EN);
}

// One case of the round trip: the table, the model it starts from, the change that selects the
// mode, and the expected shape of the sheet. An empty heading text means that the cell must be
// without text; B2 is compared only when there are two heading rows.
struct Geval {
  const char* naam;
  EigenschapBlad blad;
  bool drieD;
  std::function<void(Model&)> modus;
  // Sheet coordinates: headings A1, B1, B2 (with two heading rows), the last
  // heading of row 1, the first data row, the columns and the frozen rows.
  std::string A1, B1, B2, laatsteKop;
  // The data start right below the frozen headings, so eerste is bevroren + 1 in each case.
  int eerste, kolommen, bevroren;
};

TEST(WerkboekEigenschappen, ElkeTabelHeenEnTerugBitGelijkOpZijnPlaats) {
  const auto ec3_2D = [](Model& m) { m.SpanningsControleElastisch = false; };
  const auto ec2 = [](Model& m) { m.Wapening3DAanwezig = true, m.SpanningsControleElastisch = false; };
  const auto ec3 = [](Model& m) { m.SpanningsControleElastisch = false; };
  const auto niets = [](Model&) {};
  // A table whose layout depends on the mode has a case per layout. Spanningen3D, for one, has six
  // columns under two heading rows for the section moduli, but seven columns under one row for the
  // concrete section.
  const Geval gevallen[] = {
      {"2D algemeen", EigenschapBlad::Algemeen2D, false, niets, "Beam no.", "Description", "", T(743), 2, 6, 1},
      {"2D spanningen EC3", EigenschapBlad::Spanningen2D, false, ec3_2D, "Beam no.", "Elastic Modulus", "ABOVE (We)",
       "Min. COMPRESSION", 3, 6, 2},
      {"2D spanningen elastisch", EigenschapBlad::Spanningen2D, false, niets, "Beam no.", "Elastic Modulus", "ABOVE (We)",
       "Min. COMPRESSION", 3, 6, 2},
      {"2D ontwerplijst", EigenschapBlad::Ontwerplijst2D, false, niets, T(823), "Description", "(NON compulsory)", T(844), 3, 7, 2},
      {"2D dwarskracht", EigenschapBlad::Dwarskracht2D, false, niets, T(347), T(861), "", T(862), 2, 3, 1},
      {"2D scharnieren", EigenschapBlad::Scharnieren2D, false, niets, "", T(864), T(866), "", 3, 7, 2},
      {"3D materiaal", EigenschapBlad::Materiaal3D, true, niets, "Beam no.", "Description", "", T(862), 2, 5, 1},
      {"3D geometrie statisch", EigenschapBlad::Geometrie3D, true, niets, "Beam no.", T(744), "", T(3070), 2, 8, 1},
      {"3D geometrie eigenfrequenties", EigenschapBlad::Geometrie3D, true, [](Model& m) { m.StatischeBerekening3D = false; },
       "Beam no.", T(744), "", T(4329), 2, 9, 1},
      {"3D moduli", EigenschapBlad::Spanningen3D, true, niets, "Beam no.", T(3073), T(3118), T(3075), 3, 6, 2},
      {"3D betondoorsnede", EigenschapBlad::Spanningen3D, true, ec2, "Beam no.", T(4144), "", T(4149), 2, 7, 1},
      {"3D grensspanningen EC3", EigenschapBlad::Grensspanningen3D, true, ec3, "Beam no.", T(857), T(925), T(354), 3, 5, 2},
      {"3D grensspanningen elastisch", EigenschapBlad::Grensspanningen3D, true, niets, "Beam no.", T(857), T(841), T(858), 3, 3, 2},
      {"3D sterkte", EigenschapBlad::Sterkte3D, true, ec2, "Beam no.", T(1141), T(4143), T(1143), 3, 3, 2},
      {"3D ontwerplijst", EigenschapBlad::Ontwerplijst3D, true, niets, T(352), "Description", "(NON compulsory)", "", 3, 14, 2},
      {"3D dwarskracht", EigenschapBlad::Dwarskracht3D, true, niets, "Beam no.", T(3071), "", T(3072), 2, 3, 1},
  };
  kvtest::TijdelijkeMap map;
  for (const Geval& g : gevallen) {
    SCOPED_TRACE(g.naam);
    // A fresh model for each case, since modus changes it and the import writes to it.
    Model m = g.drieD ? Model3D() : Model2D();
    g.modus(m);
    PoissonRij p = Poisson(m);
    // The table gets the address of p and the import can write through it, so the start values are
    // copied first. For the same reason p has to outlive t.
    const PoissonRij pVoor = p;
    // Copied after modus, so the chosen mode does not count as a difference.
    const Model voor = m;
    const WerkboekTabel t = EigenschappenWerkboek(g.blad, &p);
    const Werkblad blad = t.Uitvoer(m, EN);
    EXPECT_EQ(blad.Naam, "Beam properties");
    EXPECT_EQ(blad.BevriesRij, g.bevroren);
    EXPECT_EQ(blad.BevriesKolom, 1);
    WerkboekStand stand = ExporteerTabel(m, t, map.bestand("b.xlsx"), EN);
    const GelezenBlad c = LeesWerkboek(stand.Pad, EN).at(0);
    EXPECT_EQ(c.Cel(1, 1).tekst, g.A1);
    EXPECT_EQ(c.Cel(1, 2).tekst, g.B1);
    if (g.bevroren == 2) {
      EXPECT_EQ(c.Cel(2, 2).tekst, g.B2);
    }
    EXPECT_EQ(c.Cel(1, g.kolommen).tekst, g.laatsteKop);
    // The column after the last one must be empty, so a table that gains a column fails here.
    EXPECT_EQ(c.Cel(1, g.kolommen + 1).soort, WerkboekWaarde::Soort::Leeg);
    EXPECT_EQ(c.Cel(g.eerste, 1).getal, 1);
    // The design lists have three entries, the other tables a row for each of the six bars. The
    // last row is then 3 + 3 - 1 = 5 for a design list and, for example, 2 + 6 - 1 = 7 for the
    // general table.
    const int n = g.blad == EigenschapBlad::Ontwerplijst2D || g.blad == EigenschapBlad::Ontwerplijst3D ? 3 : 6;
    EXPECT_EQ(c.LaatsteRij(), g.eerste + n - 1);
    const EigenschappenImport r = ImporteerEigenschappen(m, t, stand, EN);
    EXPECT_EQ(r.uitkomst, EigenschappenImport::Uitkomst::Genomen) << r.melding;
    // The whole model is compared, so this catches both a value that lost digits on the way and a
    // write to a field outside the table.
    EXPECT_EQ(kvtest::ModelVerschillen(voor, m), std::vector<std::string>{});
    EXPECT_EQ(p, pVoor);
    EXPECT_TRUE(stand.IsIngelezen);
  }
}

TEST(WerkboekEigenschappen, StijveBovenModulusVanDeRechthoekAfgeleid) {
  // The 0.1 x 0.2 rectangle: W = b·h²/6 = 0.1 · 0.04 / 6 = 6.6667e-4.
  Model m = Model2D();
  m.SpanningsControleElastisch = false;  // Eurocode 3
  const Werkblad b = EigenschappenWerkboek(EigenschapBlad::Spanningen2D).Uitvoer(m, EN);
  ExpectRel(b.Rijen.at(0).at(1).getal, 0.1 * 0.2 * 0.2 / 6, 1e-4);
  EXPECT_EQ(b.Rijen.at(0).at(2).getal, m.StEig.SE[0][5]);  // given: as stored
  EXPECT_EQ(b.Koppen.at(1).at(4), "Yield stress");
  // The derived value goes to the sheet only; making the sheet must not write it into the model.
  EXPECT_EQ(m.StEig.SE[0][4], 0.0);
  // Left alone the model keeps its 0 (OK derives it); a typed modulus is stored.
  kvtest::TijdelijkeMap map;
  WerkboekStand stand = ExporteerTabel(m, EigenschappenWerkboek(EigenschapBlad::Spanningen2D), map.bestand("s.xlsx"), EN);
  ASSERT_EQ(Neem(m, EigenschapBlad::Spanningen2D, stand).uitkomst, EigenschappenImport::Uitkomst::Genomen);
  EXPECT_EQ(m.StEig.SE[0][4], 0.0);
  // Row 3 is bar 1, below two heading rows, and column 2 is the top modulus. It is entered as text
  // with a decimal comma, which the import has to read as a number. The same stand serves a second
  // import here.
  Bewerk(stand.Pad, 2, [](Cellen& c) { c[{3, 2}] = WerkboekWaarde::Tekst("7,5e-4"); });
  ASSERT_EQ(Neem(m, EigenschapBlad::Spanningen2D, stand).uitkomst, EigenschappenImport::Uitkomst::Genomen);
  EXPECT_EQ(m.StEig.SE[0][4], 7.5e-4);
}

TEST(WerkboekEigenschappen, Eurocode2BreedteHoogteEnKlassenVoorHetBlad) {
  // A = 0.06, Iyy = 4.5e-4, Izz = 2.0e-4: the rectangle b = √(12·Izz/A) = 0.2,
  // h = √(12·Iyy/A) = 0.3 (b·h = 0.06, b·h³/12 = 4.5e-4).
  Model m = Model3D();
  m.Wapening3DAanwezig = true, m.SpanningsControleElastisch = false;
  // Row 1 is bar 2; index 2 is the area, index 4 Iyy and index 5 Izz.
  auto& se = m.StEig.SE[1];
  se[2] = 0.06, se[4] = 4.5e-4, se[5] = 2.0e-4;
  // Width, height and both grades are 0, that is, not given. The sheet then shows the derived
  // rectangle and the grades 35 and 500.
  m.StEig.StaafGewapendbeton[1] = {0, 0.03, 0.03, 0, 0.04, 0.04, 0, 0};
  const Werkblad b = EigenschappenWerkboek(EigenschapBlad::Spanningen3D).Uitvoer(m, EN);
  ExpectRel(b.Rijen.at(1).at(1).getal, 0.2, 1e-12);
  ExpectRel(b.Rijen.at(1).at(4).getal, 0.3, 1e-12);
  EXPECT_EQ(m.StEig.StaafGewapendbeton[1][0], 0.0);
  const Werkblad k = EigenschappenWerkboek(EigenschapBlad::Sterkte3D).Uitvoer(m, EN);
  EXPECT_EQ(k.Rijen.at(1).at(1).getal, 35.0);
  EXPECT_EQ(k.Rijen.at(1).at(2).getal, 500.0);
  // Back: the section left alone keeps width 0, the grades are stored.
  kvtest::TijdelijkeMap map;
  WerkboekStand s = ExporteerTabel(m, EigenschappenWerkboek(EigenschapBlad::Spanningen3D), map.bestand("b.xlsx"), EN);
  ASSERT_EQ(Neem(m, EigenschapBlad::Spanningen3D, s).uitkomst, EigenschappenImport::Uitkomst::Genomen);
  EXPECT_EQ(m.StEig.StaafGewapendbeton[1][0], 0.0);
  EXPECT_EQ(m.StEig.StaafGewapendbeton[1][3], 0.0);
  // A new export over the same file. The stand is replaced with it, because the file now holds
  // another table.
  s = ExporteerTabel(m, EigenschappenWerkboek(EigenschapBlad::Sterkte3D), map.bestand("b.xlsx"), EN);
  ASSERT_EQ(Neem(m, EigenschapBlad::Sterkte3D, s).uitkomst, EigenschappenImport::Uitkomst::Genomen);
  EXPECT_EQ(m.StEig.StaafGewapendbeton[1][6], 35.0);
  EXPECT_EQ(m.StEig.StaafGewapendbeton[1][7], 500.0);
}

TEST(WerkboekEigenschappen, PoissonNietPositiefAlsNulEnGTerugBijWijziging) {
  Model m = Model3D();
  PoissonRij p = Poisson(m);
  p[2] = -0.1;
  const WerkboekTabel t = EigenschappenWerkboek(EigenschapBlad::Materiaal3D, &p);
  // The ratio is the fifth column, index 4 here. The sheet shows 0 while p itself keeps its
  // negative value.
  EXPECT_EQ(t.Uitvoer(m, EN).Rijen.at(2).at(4).getal, 0.0);
  kvtest::TijdelijkeMap map;
  WerkboekStand s = ExporteerTabel(m, t, map.bestand("m.xlsx"), EN);
  // Bar 3 left alone keeps its −0.1; bar 4 gets ν = 0.25: G = E / 2 / 1.25.
  Bewerk(s.Pad, 1, [](Cellen& c) { c[{5, 5}] = WerkboekWaarde::Getal(0.25); });
  ASSERT_EQ(ImporteerEigenschappen(m, t, s, EN).uitkomst, EigenschappenImport::Uitkomst::Genomen);
  EXPECT_EQ(p[2], -0.1);
  EXPECT_EQ(p[3], 0.25);
  // E is 2.1e8 / 3 = 7e7, so G becomes 7e7 / 2.5 = 2.8e7.
  ExpectRel(m.StEig.SE[3][1], 2.1e8 / 3 / 2.5, 1e-14);
  // Compared exactly: a bar whose ratio was not edited must keep its stored G and not get one
  // recomputed from the ratio.
  EXPECT_EQ(m.StEig.SE[2][1], 8.1e7 / 7);
}

TEST(WerkboekEigenschappen, BetaInGradenHeenEnTerug) {
  Model m = Model3D();
  const WerkboekTabel t = EigenschappenWerkboek(EigenschapBlad::Geometrie3D);
  ExpectRel(t.Uitvoer(m, EN).Rijen.at(0).at(7).getal, 90.0, 1e-14);
  kvtest::TijdelijkeMap map;
  WerkboekStand s = ExporteerTabel(m, t, map.bestand("g.xlsx"), EN);
  Bewerk(s.Pad, 1, [](Cellen& c) {
    c[{2, 8}] = WerkboekWaarde::Getal(90);  // typed again as the window shows it
    // Row 3 is bar 2, and column 8 is β.
    c[{3, 8}] = WerkboekWaarde::Getal(45);
    // Row 4 is bar 3. The blanks around the letter are dropped and its lower case is kept.
    c[{4, 5}] = WerkboekWaarde::Tekst("  r ");
  });
  ASSERT_EQ(ImporteerEigenschappen(m, t, s, EN).uitkomst, EigenschappenImport::Uitkomst::Genomen);
  // Exact on purpose: typing the shown 90 again must not shift the stored angle by a rounding in
  // the conversion. For the newly typed 45 near equality is enough.
  EXPECT_EQ(m.StEig.SE[0][6], std::numbers::pi / 2);
  EXPECT_DOUBLE_EQ(m.StEig.SE[1][6], std::numbers::pi / 4);
  EXPECT_EQ(m.StEig.WelvingZijde[2], 'r');
}

// A bar without a warping letter goes to the sheet as the "B" it stands for, and the sheet
// taken back as it is gives the bar that letter.
TEST(WerkboekEigenschappen, LegeWelvingsLetterAlsB) {
  Model m = Model3D();
  m.StEig.WelvingZijde[1] = '\0';
  const WerkboekTabel t = EigenschappenWerkboek(EigenschapBlad::Geometrie3D);
  // The letter is padded with blanks to six characters, so the import has to strip them even when
  // nobody touched the cell.
  EXPECT_EQ(t.Uitvoer(m, EN).Rijen.at(1).at(4).tekst, "     B");
  kvtest::TijdelijkeMap map;
  WerkboekStand s = ExporteerTabel(m, t, map.bestand("w.xlsx"), EN);
  ASSERT_EQ(ImporteerEigenschappen(m, t, s, EN).uitkomst, EigenschappenImport::Uitkomst::Genomen);
  // Unlike a derived modulus, which leaves the 0 in the model, the letter filled in for the sheet
  // is stored by the import.
  EXPECT_EQ(m.StEig.WelvingZijde[1], 'B');
}

TEST(WerkboekEigenschappen, GeweigerdBladLaatModelOngewijzigd) {
  // One refusal: the table, the number of its heading rows, the edit, and the pieces of text that
  // the message must contain, starting with the cell at fault.
  struct Fout {
    const char* naam;
    EigenschapBlad blad;
    int koppen;
    std::function<void(Cellen&)> wijzig;
    std::vector<std::string> bevat;
  };
  // A bar or entry stands in row koppen + its number. In the first case bar 3 is in row 2 + 3 = 5;
  // with that row taken out bar 4 moves up into it, and A5 holds 4 where 3 is expected. The text
  // abc for bar 5 is likewise found in row 2 + 5 = 7, column D.
  const Fout fouten[] = {
      {"rij van staaf 3 weg", EigenschapBlad::Spanningen2D, 2, [](Cellen& c) { VerwijderRij(c, 5); },
       {"cell A5", ": column A must hold the number 3"}},
      {"rij dubbel", EigenschapBlad::Algemeen2D, 1, [](Cellen& c) { c[{4, 1}] = WerkboekWaarde::Getal(2); },
       {"cell A4", ": column A must hold the number 3"}},
      {"rij te veel", EigenschapBlad::Dwarskracht2D, 1,
       [](Cellen& c) { c[{8, 1}] = WerkboekWaarde::Getal(7), c[{8, 2}] = WerkboekWaarde::Getal(1); },
       {"cell A8", "The table holds at most one row per bar; the number of bars is 6."}},
      {"abc bij staaf 5", EigenschapBlad::Spanningen2D, 2, [](Cellen& c) { c[{7, 4}] = WerkboekWaarde::Tekst("abc"); },
       {"cell D7", "\"abc\" is not a number."}},
      {"lege cel", EigenschapBlad::Scharnieren2D, 2, [](Cellen& c) { c.erase({4, 3}); }, {"cell C4", T(9683)}},
      {"welving xyz", EigenschapBlad::Geometrie3D, 1, [](Cellen& c) { c[{4, 5}] = WerkboekWaarde::Tekst("xyz"); },
       {"cell E4", ", bar 3: \"xyz\" is not one of the letters B, L, R and F of the warping restraint."}},
      {"welving leeg", EigenschapBlad::Geometrie3D, 1, [](Cellen& c) { c[{6, 5}] = WerkboekWaarde::Tekst("  "); },
       {"cell E6", ", bar 5: the cell is empty; enter a value."}},
      {"lijstnummer ontbreekt", EigenschapBlad::Ontwerplijst3D, 2, [](Cellen& c) { c[{6, 2}] = WerkboekWaarde::Tekst("extra"); },
       {"cell A6", ": column A must hold the number 4"}},
      {"lijst leeg", EigenschapBlad::Ontwerplijst2D, 2,
       [](Cellen& c) {
         // Removes everything below the two heading rows. An erased iterator is no longer valid,
         // so the loop goes on with the one that erase returns. Bewerk then writes a sheet with
         // headings only.
         for (auto it = c.begin(); it != c.end();) it = it->first.first >= 3 ? c.erase(it) : std::next(it);
       },
       {"cell A3", T(9902)}},
  };
  kvtest::TijdelijkeMap map;
  for (const Fout& f : fouten) {
    SCOPED_TRACE(f.naam);
    // The model has to fit the table, so another 3D table added to the cases must be named here as
    // well.
    const bool drieD = f.blad == EigenschapBlad::Geometrie3D || f.blad == EigenschapBlad::Ontwerplijst3D;
    Model m = drieD ? Model3D() : Model2D();
    const Model voor = m;
    WerkboekStand s = ExporteerTabel(m, EigenschappenWerkboek(f.blad), map.bestand("f.xlsx"), EN);
    Bewerk(s.Pad, f.koppen, f.wijzig);
    const EigenschappenImport r = Neem(m, f.blad, s);
    EXPECT_EQ(r.uitkomst, EigenschappenImport::Uitkomst::Geweigerd);
    for (const std::string& deel : f.bevat) EXPECT_NE(r.melding.find(deel), std::string::npos) << r.melding;
    // A refusal is all or nothing: the good rows above the faulty cell must not have reached the
    // model either.
    EXPECT_EQ(kvtest::ModelVerschillen(voor, m), std::vector<std::string>{});
    EXPECT_FALSE(s.IsIngelezen);
  }
}

TEST(WerkboekEigenschappen, Spanningen3DVolgenDeModusBijHetPlakken) {
  // Copied as the concrete section (one heading row), taken back after the switch to the
  // elastic mode: read as section moduli (two heading rows), its rows do not match.
  kvtest::TijdelijkeMap map;
  Model m = Model3D();
  m.Wapening3DAanwezig = true, m.SpanningsControleElastisch = false;
  WerkboekStand s = ExporteerTabel(m, EigenschappenWerkboek(EigenschapBlad::Spanningen3D), map.bestand("s.xlsx"), EN);
  m.Wapening3DAanwezig = false, m.SpanningsControleElastisch = true;
  // Copied after the switch of mode, so that only a write by the import can show up as a
  // difference.
  const Model voor = m;
  const EigenschappenImport r = Neem(m, EigenschapBlad::Spanningen3D, s);
  EXPECT_EQ(r.uitkomst, EigenschappenImport::Uitkomst::Geweigerd);
  // The file has one heading row, so its row 3 holds bar 2. The section moduli have two, so the
  // import expects bar 1 there and names A3.
  EXPECT_NE(r.melding.find("cell A3"), std::string::npos) << r.melding;
  EXPECT_EQ(kvtest::ModelVerschillen(voor, m), std::vector<std::string>{});
  m.Wapening3DAanwezig = true, m.SpanningsControleElastisch = false;
  // Back in the mode of the export the same file is taken with the same stand, so a refusal does
  // not use the stand up.
  EXPECT_EQ(Neem(m, EigenschapBlad::Spanningen3D, s).uitkomst, EigenschappenImport::Uitkomst::Genomen);
}

TEST(WerkboekEigenschappen, HernoemdBladNietGenomen) {
  kvtest::TijdelijkeMap map;
  Model m = Model2D();
  const Model voor = m;
  WerkboekStand s = ExporteerTabel(m, EigenschappenWerkboek(EigenschapBlad::Algemeen2D), map.bestand("a.xlsx"), EN);
  // The edit goes along with the new name: if the sheet were read after all, the changed cell
  // would show up as a difference in the model.
  Bewerk(s.Pad, 1, [](Cellen& c) { c[{2, 3}] = WerkboekWaarde::Getal(1); }, "Blad1");
  EXPECT_EQ(Neem(m, EigenschapBlad::Algemeen2D, s).uitkomst, EigenschappenImport::Uitkomst::GeenBlad);
  EXPECT_EQ(kvtest::ModelVerschillen(voor, m), std::vector<std::string>{});
}

TEST(WerkboekEigenschappen, OntwerplijstTeltZijnRijen) {
  kvtest::TijdelijkeMap map;
  // 2D: seven entries, entry 2 with a ratio 0.9 (stored as 1), entries 4 to 7 new.
  Model m = Model2D();
  WerkboekStand s = ExporteerTabel(m, EigenschappenWerkboek(EigenschapBlad::Ontwerplijst2D), map.bestand("o.xlsx"), EN);
  Bewerk(s.Pad, 2, [](Cellen& c) {
    // Row 4 is entry 2, and column 7 its ratio.
    c[{4, 7}] = WerkboekWaarde::Getal(0.9);
    for (int k = 4; k <= 7; ++k) {
      c[{k + 2, 1}] = WerkboekWaarde::Getal(k);
      // The value tells where it came from: entry 7 gets 73 in column 3 and 77 in column 7. Column
      // 3 goes to index 0 and column 7 to index 4. Column 2 stays empty, so the new entries have
      // no description.
      for (int kol = 3; kol <= 7; ++kol) c[{k + 2, kol}] = WerkboekWaarde::Getal(k * 10 + kol);
    }
  });
  ASSERT_EQ(Neem(m, EigenschapBlad::Ontwerplijst2D, s).uitkomst, EigenschappenImport::Uitkomst::Genomen);
  const TOntwerpOptie& o = m.OntwerpOptie;
  EXPECT_EQ(o.Aantal, 7);
  // Seven entries and the unused index 0.
  ASSERT_EQ(o.Eigenschappen2D.size(), 8u);
  EXPECT_EQ(o.Eigenschappen2D[2][4], 1.0);
  EXPECT_EQ(o.Eigenschappen2D[7][0], 73.0);
  EXPECT_EQ(o.Eigenschappen2D[7][4], 77.0);
  EXPECT_EQ(o.Eigenschappen2D[1][5], 9.0);  // the inertia out of the plane stays
  EXPECT_EQ(o.Beschrijving[7], "");
  // Entries 1 to 3 keep their flags, with entry 2 still off; the four new entries start switched
  // off.
  EXPECT_EQ(o.Actief, (std::vector<bool>{false, true, false, true, false, false, false, false}));
  // 3D: entry 1 from row 3, its description in B3 and its reals in C3 to N3; a ratio 0.9
  // stays for the ratio window to raise.
  Model d = Model3D();
  s = ExporteerTabel(d, EigenschappenWerkboek(EigenschapBlad::Ontwerplijst3D), map.bestand("o.xlsx"), EN);
  Bewerk(s.Pad, 2, [](Cellen& c) {
    c[{3, 2}] = WerkboekWaarde::Tekst("HEB 300");
    // Each column gets its own number as value and goes to index kol - 3, so column 3 gives 3 at
    // index 0. The ratio in column 13 lands at index 10 and, unlike in 2D, is stored as the 0.9
    // that was typed.
    for (int kol = 3; kol <= 14; ++kol) c[{3, kol}] = WerkboekWaarde::Getal(kol == 13 ? 0.9 : kol);
  });
  ASSERT_EQ(Neem(d, EigenschapBlad::Ontwerplijst3D, s).uitkomst, EigenschappenImport::Uitkomst::Genomen);
  EXPECT_EQ(d.OntwerpOptie.Aantal, 3);
  EXPECT_EQ(d.OntwerpOptie.Beschrijving[1], "HEB 300");
  std::array<double, 12> verwacht{3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 0.9, 14};
  EXPECT_EQ(d.OntwerpOptie.Eigenschappen3D[1], verwacht);
}

}  // namespace

}  // namespace werkboekeigenschappen_test

/*
 * Round-trip tests for the 2D load tables: each one exports a table of the model from Ligger to an
 * xlsx file, and most then import that file again. ExporteerTabel returns a WerkboekStand, and the
 * same stand and table must go into ImporteerTabel; changes a user would make are applied to the
 * file at stand.Pad between those two calls. An empty message means the import was accepted. After
 * a refusal the model is compared with a copy taken before the export and must show no difference.
 */
#include "loads2d/werkboekbelastingen2d.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "loads2d/knoopbelastingtabel.h"
#include "loads2d/staafbelastinglijst.h"
#include "model/model.h"
#include "support/modelbouwer2d.h"
#include "support/modelvergelijking.h"
#include "support/testhulp.h"
#include "support/werkboekbewerking.h"
#include "texts/localizer.h"

// A namespace of its own: the test program compiles several test files as one.
namespace werkboekbelastingen2d_test {

namespace {

// Language numbers passed to export, import and text lookup. Expected messages are built with T
// from the same text table, so rewording a text does not break these tests.
constexpr int NL = 10000, EN = 20000;
std::string T(int n) { return TResourceLocalizer::Tekst(EN, n); }

// Ligger fills these kinds and Tabellen exports them, so a kind added here takes part in the round
// trip without further changes.
const StaafLastSoort2D kLijsten[] = {StaafLastSoort2D::Verdeeld, StaafLastSoort2D::Blok,
                                        StaafLastSoort2D::Driehoek,  StaafLastSoort2D::Punt,
                                        StaafLastSoort2D::Moment,    StaafLastSoort2D::Temperatuur};

/// A beam of 30 bars of 1 m with two base cases, and in each case loads of every kind whose
/// values 16 digits do not carry (1/7, 2/3): node loads on nodes 2 and 31, two loads of each
/// list kind (on bars 3 and 5 in case 1, one more in case 2), an arbitrary load on bar 4.
/// Every table is sized as its window sizes it when it opens.
Model Ligger() {
  kvtest::ModelBouwer2D b(2);
  // Nodes count from 1 while k starts at 0: node n lies at x = n - 1 and bar s joins nodes s and s
  // + 1, so 30 bars need 31 nodes.
  for (int k = 0; k <= 30; ++k) b.Knoop(k, 0);
  for (int s = 1; s <= 30; ++s) b.Staaf(s, s + 1, 2.1e8, 0.01, 1e-4);
  Model& m = b.m;
  OpenKnoopBelastingTabel(m);
  for (int g = 1; g <= 2; ++g) {
    // A case holds three values per node, so direction d (0 to 2) of node n is at 3 * (n - 1) + d:
    // node 2, X gives 3, and node 31, moment gives 92.
    m.KnoopBelastingen[g - 1][3] = 10.0 / 7 * g;     // node 2, X
    m.KnoopBelastingen[g - 1][3 * 30 + 2] = -2.0 / 3;  // node 31, moment
  }
  KnoopBelastingenAfsluiten(m, EN);
  for (StaafLastSoort2D soort : kLijsten) {
    const auto l = MaakStaafBelastingLijst(soort);
    l->Open(m);
    for (int g = 1; g <= 2; ++g) {
      const int n = g + 1;
      l->ZetAantal(m, g, n);
      for (int p = 1; p <= n; ++p) {
        // Loads 1, 2 and 3 land on bars 3, 5 and 7. The bars must differ within a case, because
        // two temperature loads on one bar are refused on import.
        l->ZetStaaf(m, g, p, 2 * p + 1);
        // BewerkteBladenKomenInElkGeval repeats this expression to compare doubles exactly; change
        // both together, including the order of the operations.
        for (int i = 0; i < l->AantalWaarden(); ++i) l->ZetWaarde(m, g, p, i, (i + 1) * 0.1 / 7 + p / 3.0);
        // Odd loads are global and even ones local, so both flags occur in each case; the tests on
        // flag cells count on load 2 being local.
        if (l->HeeftGlobaal()) l->ZetGlobaal(m, g, p, p % 2 == 1);
      }
    }
  }
  OpenWillekeurigeBelastingen(m);
  for (int g = 1; g <= 2; ++g) {
    // Bar 4 is local in case 1 and global in case 2, which is why the flag tests read the second
    // sheet.
    ZetWillekeurigGlobaal(m, g, 4, g == 2);
    ZetWillekeurigeHoek(m, g, 4, 90);
    ZetWillekeurigePlaats(m, g, 4, 1, 0);
    ZetWillekeurigeWaarde(m, g, 4, 1, 1.0 / 7);
    // Places along a bar have to ascend: 0 and then 2/3 on a bar of 1 m. A later place that falls
    // back is refused on import.
    ZetWillekeurigePlaats(m, g, 4, 2, 2.0 / 3);
    ZetWillekeurigeWaarde(m, g, 4, 2, -5.0 / 7);
  }
  WillekeurigeAanwezigBijwerken(m);
  return m;
}

struct Tabel {
  std::string naam;
  WerkboekTabel tabel;
};

// The names serve as trace text and as file names within one temporary folder, so keep them
// distinct.
std::vector<Tabel> Tabellen() {
  std::vector<Tabel> t{{"knooplasten", KnoopBelastingWerkboek2D()}, {"willekeurig", WillekeurigeBelastingWerkboek2D(false)}};
  for (StaafLastSoort2D s : kLijsten)
    t.push_back({"lijst " + std::to_string(static_cast<int>(s)), StaafBelastingWerkboek2D(s)});
  return t;
}

bool Bevat(const std::string& tekst, const std::string& deel) { return tekst.find(deel) != std::string::npos; }

TEST(WerkboekBelastingen2D, HeenEnTerugLaatElkeTabelGelijk) {
  kvtest::TijdelijkeMap map;
  for (const Tabel& t : Tabellen()) {
    SCOPED_TRACE(t.naam);
    Model m = Ligger();
    const Model voor = m;
    WerkboekStand stand = ExporteerTabel(m, t.tabel, map.bestand(t.naam + ".xlsx"), EN);
    const auto bladen = LeesWerkboek(stand.Pad, EN);
    // Fatal on failure, since the next lines index both sheets. There is one sheet per base case,
    // in case order.
    ASSERT_EQ(bladen.size(), 2u);
    EXPECT_EQ(bladen[0].Naam, "Load no.  1");
    EXPECT_EQ(bladen[1].Naam, "Load no.  2");
    EXPECT_EQ(ImporteerTabel(m, t.tabel, stand, EN), "");
    EXPECT_EQ(kvtest::ModelVerschillen(voor, m), std::vector<std::string>{});
  }
}

TEST(WerkboekBelastingen2D, BladenZoalsDeTabellenZeSchrijven) {
  kvtest::TijdelijkeMap map;
  const Model m = Ligger();
  // Distributed loads: two heading rows, the flag "     Y" or "     N", loads from row 3.
  ExporteerTabel(m, StaafBelastingWerkboek2D(StaafLastSoort2D::Verdeeld), map.bestand("v.xlsx"), EN);
  // Index 1 is the sheet of case 2, with three loads: row 5 holds the third, on bar 2 * 3 + 1 = 7,
  // and is also the last row after two headings.
  const GelezenBlad v = LeesWerkboek(map.bestand("v.xlsx"), EN).at(1);
  EXPECT_EQ(v.Cel(1, 1).tekst, "Beam no.");
  EXPECT_EQ(v.Cel(1, 5).tekst, "Global");
  EXPECT_EQ(v.Cel(2, 5).tekst, " [Y/N]");
  EXPECT_EQ(v.Cel(3, 1).getal, 3);
  EXPECT_EQ(v.Cel(3, 5).tekst, "     Y");
  EXPECT_EQ(v.Cel(4, 5).tekst, "     N");
  EXPECT_EQ(v.Cel(5, 1).getal, 7);
  EXPECT_EQ(v.LaatsteRij(), 5);
  // Moment loads: one heading row, loads from row 2.
  ExporteerTabel(m, StaafBelastingWerkboek2D(StaafLastSoort2D::Moment), map.bestand("m.xlsx"), EN);
  const GelezenBlad mo = LeesWerkboek(map.bestand("m.xlsx"), EN).at(0);
  EXPECT_EQ(mo.Cel(1, 2).tekst, "  Xm");
  EXPECT_EQ(mo.Cel(2, 1).getal, 3);
  // Arbitrary loads: row b + 1 bar b, the flag "  Y" / "  N", D1 the first place, W1 the
  // tenth value.
  ExporteerTabel(m, WillekeurigeBelastingWerkboek2D(false), map.bestand("w.xlsx"), EN);
  const GelezenBlad w = LeesWerkboek(map.bestand("w.xlsx"), EN).at(1);
  EXPECT_EQ(w.Cel(1, 4).tekst, "X-Coord. 1");
  // Pair k takes columns 2k + 2 for the place and 2k + 3 for the value, so the tenth value is in
  // column 23.
  EXPECT_EQ(w.Cel(1, 23).tekst, "Value   10");
  EXPECT_EQ(w.Cel(5, 2).tekst, "  Y");
  EXPECT_EQ(w.Cel(4, 2).tekst, "  N");
  // Bars without a load have a row too: one heading plus 30 bars makes 31.
  EXPECT_EQ(w.LaatsteRij(), 31);
  // The headings reddish and locked; the workbook opens on the case the table shows.
  const auto bladen = KnoopBelastingWerkboek2D([] { return 1; }).UitvoerBladen(m, EN);
  EXPECT_EQ(bladen[0].KoppenKleur.g, 150);
  EXPECT_TRUE(bladen[0].Kolommen[0].Geblokkeerd);
  // The function passed in returns a zero-based case index: 1 makes the sheet of case 2 active.
  EXPECT_FALSE(bladen[0].Actief);
  EXPECT_TRUE(bladen[1].Actief);
}

TEST(WerkboekBelastingen2D, BewerkteBladenKomenInElkGeval) {
  kvtest::TijdelijkeMap map;
  Model m = Ligger();
  // Point loads: case 2 gets a fourth load typed below the others, its place left empty
  // (0) and its force typed with a decimal comma; case 1 loses its second load.
  const WerkboekTabel punt = StaafBelastingWerkboek2D(StaafLastSoort2D::Punt);
  WerkboekStand stand = ExporteerTabel(m, punt, map.bestand("p.xlsx"), EN);
  kvtest::BewerkWerkboek(stand.Pad, "Load no.  2", [](kvtest::WerkboekCellen& c) {
    // Two heading rows and three loads fill rows 1 to 5, so row 6 is the first free one. Column 2,
    // the place, is left out on purpose and has to come back as 0.
    c[{6, 1}] = WerkboekWaarde::Getal(30);
    c[{6, 3}] = WerkboekWaarde::Tekst("-12,5");
    c[{6, 4}] = WerkboekWaarde::Getal(45);
    c[{6, 5}] = WerkboekWaarde::Tekst("n");
  });
  kvtest::BewerkWerkboek(stand.Pad, "Load no.  1", [](kvtest::WerkboekCellen& c) {
    // The whole row goes, and it is the last one, so the list shrinks from two loads to one. A
    // missing bar number with loads below it is refused instead, as the test of refusals shows.
    for (int k = 1; k <= 5; ++k) c.erase({4, k});
  });
  ASSERT_EQ(ImporteerTabel(m, punt, stand, EN), "");
  const auto l = MaakStaafBelastingLijst(StaafLastSoort2D::Punt);
  EXPECT_EQ(l->Aantal(m, 1), 1);
  ASSERT_EQ(l->Aantal(m, 2), 4);
  EXPECT_EQ(l->Staaf(m, 2, 4), 30);
  EXPECT_EQ(l->Waarde(m, 2, 4, 0), 0.0);
  EXPECT_EQ(l->Waarde(m, 2, 4, 1), -12.5);
  EXPECT_FALSE(l->Globaal(m, 2, 4));
  EXPECT_EQ(l->Waarde(m, 2, 3, 0), (0 + 1) * 0.1 / 7 + 3 / 3.0);  // the stored double
}

TEST(WerkboekBelastingen2D, GlobaalVlaggen) {
  struct Geval {
    WerkboekWaarde cel;
    int globaal;  // 1 global, 0 local, -1 refused
  };
  // Either letter for yes counts in either case and with spaces around it, even though the import
  // runs in English. An empty cell means local, while whole words, other letters and numbers are
  // refused.
  const Geval gevallen[] = {{WerkboekWaarde::Tekst("y"), 1},    {WerkboekWaarde::Tekst(" Y "), 1},
                            {WerkboekWaarde::Tekst("J"), 1},    {WerkboekWaarde::Tekst("  j"), 1},
                            {WerkboekWaarde::Tekst("N"), 0},    {WerkboekWaarde{}, 0},
                            {WerkboekWaarde::Tekst("X"), -1},   {WerkboekWaarde::Tekst("Yes"), -1},
                            {WerkboekWaarde::Getal(1), -1}};
  kvtest::TijdelijkeMap map;
  const WerkboekTabel tabel = StaafBelastingWerkboek2D(StaafLastSoort2D::Blok);
  const auto l = MaakStaafBelastingLijst(StaafLastSoort2D::Blok);
  for (const Geval& g : gevallen) {
    SCOPED_TRACE(g.cel.tekst);
    // Built anew for every flag, because an accepted import changes the model.
    Model m = Ligger();
    const Model voor = m;
    WerkboekStand stand = ExporteerTabel(m, tabel, map.bestand("b.xlsx"), EN);
    // G4 is the flag of the second load, which Ligger made local, so the accepted yes letters must
    // really change the model.
    kvtest::BewerkWerkboek(stand.Pad, "Load no.  1", [&](kvtest::WerkboekCellen& c) { c[{4, 7}] = g.cel; });
    const std::string melding = ImporteerTabel(m, tabel, stand, EN);
    if (g.globaal < 0) {
      EXPECT_TRUE(Bevat(melding, "\"Load no.  1\", cell G4") && Bevat(melding, T(9920))) << melding;
      EXPECT_EQ(kvtest::ModelVerschillen(voor, m), std::vector<std::string>{});
    } else {
      EXPECT_EQ(melding, "");
      EXPECT_EQ(l->Globaal(m, 1, 2), g.globaal == 1);
    }
  }
}

TEST(WerkboekBelastingen2D, NederlandsGeschrevenEngelsGelezenHoudtVlaggen) {
  kvtest::TijdelijkeMap map;
  Model m = Ligger();
  const Model voor = m;
  const WerkboekTabel tabel = WillekeurigeBelastingWerkboek2D(false);
  // The Dutch export writes "  J" in row 5, the row of bar 4; the English import below must still
  // read it as global.
  WerkboekStand stand = ExporteerTabel(m, tabel, map.bestand("w.xlsx"), NL);
  EXPECT_EQ(LeesWerkboek(stand.Pad, EN).at(1).Cel(5, 2).tekst, "  J");
  ASSERT_EQ(ImporteerTabel(m, tabel, stand, EN), "");
  EXPECT_TRUE(WillekeurigGlobaal(m, 2, 4));
  EXPECT_EQ(kvtest::ModelVerschillen(voor, m), std::vector<std::string>{});
}

TEST(WerkboekBelastingen2D, FoutGeweigerdGeenGevalGewijzigd) {
  // An empty wijzig stands for the case that renames a sheet instead of editing cells. Every
  // fragment in inMelding must occur in the message.
  struct Geval {
    const char* naam;
    WerkboekTabel tabel;
    std::string blad;
    std::function<void(kvtest::WerkboekCellen&)> wijzig;
    std::vector<std::string> inMelding;
  };
  const Geval gevallen[] = {
      {"staaf 40 van 30", StaafBelastingWerkboek2D(StaafLastSoort2D::Verdeeld), "Load no.  1",
       [](kvtest::WerkboekCellen& c) { c[{4, 1}] = WerkboekWaarde::Getal(40); },
       {"\"Load no.  1\", cell A4", T(9684) + "4)", T(9685) + "30."}},
      {"staaf 0", StaafBelastingWerkboek2D(StaafLastSoort2D::Moment), "Load no.  2",
       [](kvtest::WerkboekCellen& c) { c[{3, 1}] = WerkboekWaarde::Getal(0); }, {"cell A3"}},
      {"tekst in het laatste geval", StaafBelastingWerkboek2D(StaafLastSoort2D::Driehoek), "Load no.  2",
       [](kvtest::WerkboekCellen& c) { c[{5, 3}] = WerkboekWaarde::Tekst("abc"); },
       {"\"Load no.  2\", cell C5", "\"abc\"" + T(9682)}},
      {"lege rij tussen lasten", StaafBelastingWerkboek2D(StaafLastSoort2D::Blok), "Load no.  2",
       [](kvtest::WerkboekCellen& c) { c.erase({4, 1}); }, {"cell A4", T(9683)}},
      {"knooprij verwijderd", KnoopBelastingWerkboek2D(), "Load no.  2",
       [](kvtest::WerkboekCellen& c) {
         // Imitates deleting a row in a spreadsheet: rows 6 to 32 move up one place and row 32
         // ends empty. Node n belongs in row n + 1, so row 5 now shows node 5 where node 4 is
         // expected, and the message names cell A5.
         for (int r = 5; r <= 32; ++r)
           for (int k = 1; k <= 4; ++k) {
             c.erase({r, k});
             // The count check keeps operator[] from creating an empty cell where the row below
             // has none.
             if (c.count({r + 1, k})) c[{r, k}] = c[{r + 1, k}];
           }
       },
       {"\"Load no.  2\", cell A5", T(9686) + "4"}},
      {"een knooprij te veel", KnoopBelastingWerkboek2D(), "Load no.  1",
       [](kvtest::WerkboekCellen& c) { c[{33, 1}] = WerkboekWaarde::Getal(31); }, {"cell A33", T(9697) + "31."}},
      {"twee temperatuurlasten op een staaf", StaafBelastingWerkboek2D(StaafLastSoort2D::Temperatuur), "Load no.  2",
       [](kvtest::WerkboekCellen& c) { c[{4, 1}] = WerkboekWaarde::Getal(3); }, {"cell A4", T(2636) + "3" + T(2637)}},
      {"plaatsen teruglopend", WillekeurigeBelastingWerkboek2D(false), "Load no.  2",
       [](kvtest::WerkboekCellen& c) {
         // Bar 4 now has the places 0, 2/3 and 0.5. The message points to D5, the first place in
         // the row, not to the cell that was changed.
         c[{5, 8}] = WerkboekWaarde::Getal(0.5);  // third pair before the second
         c[{5, 9}] = WerkboekWaarde::Getal(1);
       },
       {"\"Load no.  2\", cell D5", "Base load case 2"}},
      {"blad hernoemd", KnoopBelastingWerkboek2D(), "Load no.  2", nullptr, {T(9691) + "\"Load no.  2\""}},
  };
  kvtest::TijdelijkeMap map;
  for (const Geval& g : gevallen) {
    SCOPED_TRACE(g.naam);
    Model m = Ligger();
    const Model voor = m;
    WerkboekStand stand = ExporteerTabel(m, g.tabel, map.bestand("f.xlsx"), EN);
    if (g.wijzig) {
      kvtest::BewerkWerkboek(stand.Pad, g.blad, g.wijzig);
    } else {
      auto bladen = LeesWerkboek(stand.Pad, EN);
      std::vector<Werkblad> uit(bladen.size());
      // Only the sheet names are carried over, the cells stay empty; the message must still be
      // about the sheet name that cannot be found.
      for (std::size_t i = 0; i < bladen.size(); ++i) uit[i].Naam = i == 1 ? "Blad2" : bladen[i].Naam;
      SchrijfWerkboek(stand.Pad, uit);
    }
    const std::string melding = ImporteerTabel(m, g.tabel, stand, EN);
    for (const std::string& deel : g.inMelding) EXPECT_TRUE(Bevat(melding, deel)) << melding;
    EXPECT_EQ(kvtest::ModelVerschillen(voor, m), std::vector<std::string>{});
    // The stand may not count as read in after a refusal.
    EXPECT_FALSE(stand.IsIngelezen);
  }
}

}  // namespace

}  // namespace werkboekbelastingen2d_test

#include "loads3d/werkboekbelastingen3d.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>

#include "loads3d/belastingen3d.h"
#include "model/model.h"
#include "support/modelbouwer3d.h"
#include "support/modelvergelijking.h"
#include "support/reken3d.h"
#include "support/testhulp.h"
#include "support/werkboekbewerking.h"
#include "texts/localizer.h"

// A namespace of its own: the test program compiles several test files as one.
namespace werkboekbelastingen3d_test {

namespace {

constexpr int NL = 10000, EN = 20000;
std::string T(int n) { return TResourceLocalizer::Tekst(EN, n); }
bool Bevat(const std::string& tekst, const std::string& deel) { return tekst.find(deel) != std::string::npos; }

// kN and m.
constexpr double E = 2.1e8, G = 8.1e7, A = 5e-3, It = 2e-7, I = 8e-5;

/// A portal in the X-Z plane: columns 1-2 and 4-3 of 3 m, fixed at their feet 1 and 4, and
/// the beam 2-3 of 4 m; two base cases. Every load table sized as its window sizes it.
kvtest3d::ModelBouwer3D Portaal() {
  kvtest3d::ModelBouwer3D b(2);
  b.Knoop(0, 0, 0);
  b.Knoop(0, 0, 3);
  b.Knoop(4, 0, 3);
  b.Knoop(4, 0, 0);
  b.Staaf(1, 2, E, G, A, It, I, I);
  b.Staaf(2, 3, E, G, A, It, I, I);
  b.Staaf(4, 3, E, G, A, It, I, I);
  b.Inklemming(1);
  b.Inklemming(4);
  b.m.Eenheden = {1, 1};
  Model& m = b.m;
  OpenKnoopBelastingen3D(m);
  OpenVerdeeldeBelastingen3D(m);
  OpenTemperatuurBelastingen3D(m);
  OpenPuntlasten3D(m);
  OpenWillekeurigeBelastingen3D(m);
  return b;
}

/// The portal with loads of every kind in both cases, values that 16 digits do not carry,
/// and distances to the shear centre (never exchanged).
Model Belast() {
  Model m = Portaal().m;
  for (int g = 1; g <= 2; ++g) {
    for (int d = 0; d < 6; ++d) ZetKnoopBelasting3D(m, g, 2, d, (d + 1) / 7.0 * g);
    for (int i = QIX; i <= DCZ; ++i) ZetVerdeeldeWaarde3D(m, g, 2, i, (i + 1) / 3.0 + g);
    ZetVerdeeldGlobaal3D(m, g, 2, g == 1);
    for (int i = 0; i < 4; ++i) ZetTemperatuurWaarde3D(m, g, 3, i, (i + 1) / 7.0 - g);
    for (int r = 0; r < 3; ++r) {
      ZetAantalPuntlasten(m, g, r, r + 1);
      for (int p = 1; p <= r + 1; ++p)
        m.Puntlasten3D[static_cast<std::size_t>(g - 1)][static_cast<std::size_t>(r)][static_cast<std::size_t>(p - 1)] =
            Puntlast3D{p, 1.0 / 3 * p, -10.0 / 7 * g, 0.05 * p + r, p == 1};
      WilStaafBelTypN3D* w = WillekeurigeLast3D(m, g, 2, r);
      w->Globaal = r != 1;
      w->Belasting[0] = 0;
      w->Belasting[1] = 1.0 / 7 * g;
      w->Belasting[2] = 4.0 / 3;
      w->Belasting[3] = -2.0 / 3;
      w->AfstDC = 0.125 * (r + 1);
    }
  }
  m.TemperatuurBelasting3DAanwezig = true;
  m.WillekeurigeBelasting3DAanwezig = true;
  return m;
}

struct Tabel {
  std::string naam;
  WerkboekTabel tabel;
  std::size_t bladen;
};

TEST(WerkboekBelastingen3D, HeenEnTerugLaatElkeTabelGelijk) {
  const Tabel tabellen[] = {{"knooplasten", KnoopBelastingWerkboek3D(), 2},
                            {"verdeeld", VerdeeldeBelastingWerkboek3D(), 2},
                            {"temperatuur", TemperatuurBelastingWerkboek3D(), 2},
                            {"puntlasten", PuntlastWerkboek3D(), 2},
                            {"willekeurig", WillekeurigeBelastingWerkboek3D(), 6}};
  kvtest::TijdelijkeMap map;
  for (const Tabel& t : tabellen) {
    SCOPED_TRACE(t.naam);
    Model m = Belast();
    const Model voor = m;
    WerkboekStand stand = ExporteerTabel(m, t.tabel, map.bestand(t.naam + ".xlsx"), EN);
    EXPECT_EQ(LeesWerkboek(stand.Pad, EN).size(), t.bladen);
    EXPECT_EQ(ImporteerTabel(m, t.tabel, stand, EN), "");
    EXPECT_EQ(kvtest::ModelVerschillen(voor, m), std::vector<std::string>{});
  }
}

TEST(WerkboekBelastingen3D, BladenZoalsDeTabellenZeSchrijven) {
  kvtest::TijdelijkeMap map;
  const Model m = Belast();
  // Arbitrary loads: three sheets per case, X first.
  ExporteerTabel(m, WillekeurigeBelastingWerkboek3D(), map.bestand("w.xlsx"), EN);
  const auto w = LeesWerkboek(map.bestand("w.xlsx"), EN);
  ASSERT_EQ(w.size(), 6u);
  EXPECT_EQ(w[0].Naam, "X-direction; Load no.  1");
  EXPECT_EQ(w[5].Naam, "Z-direction; Load no.  2");
  EXPECT_EQ(w[0].Cel(1, 1).tekst, "Beam no.");
  EXPECT_EQ(w[0].Cel(1, 2).tekst, "Global");
  EXPECT_EQ(w[0].Cel(1, 3).tekst, "X-Coord. 1");
  EXPECT_EQ(w[0].Cel(1, 22).tekst, "Value   10");
  EXPECT_EQ(w[1].Cel(3, 2).tekst, "   N");  // Y of bar 2 is local
  EXPECT_EQ(w[2].Cel(3, 2).tekst, "   Y");
  EXPECT_NEAR(w[4].Cel(3, 4).getal, 2.0 / 7, 1e-15);  // value 1 of bar 2, case 2
  // Point loads: X in A to E, Y in F to J, Z in K to O, loads from row 3.
  ExporteerTabel(m, PuntlastWerkboek3D(), map.bestand("p.xlsx"), EN);
  const GelezenBlad p = LeesWerkboek(map.bestand("p.xlsx"), EN).at(0);
  EXPECT_EQ(p.Cel(1, 6).tekst, "Y-direction");
  EXPECT_EQ(p.Cel(2, 7).tekst, "Beam no.");
  EXPECT_EQ(p.Cel(4, 6).getal, 2);   // position 2 of Y
  EXPECT_EQ(p.Cel(4, 7).getal, 2);   // on bar 2
  EXPECT_EQ(p.Cel(3, 10).tekst, "  Y");
  EXPECT_EQ(p.Cel(4, 10).tekst, "  N");
  EXPECT_TRUE(p.Cel(4, 2).IsLeeg());  // X holds one load
  EXPECT_EQ(p.Cel(5, 12).getal, 3);   // Z holds three
  // Distributed loads: node I in B, node J in F, the flag in J.
  ExporteerTabel(m, VerdeeldeBelastingWerkboek3D(), map.bestand("v.xlsx"), EN);
  const GelezenBlad v = LeesWerkboek(map.bestand("v.xlsx"), EN).at(0);
  EXPECT_EQ(v.Cel(3, 2).getal, 2);
  EXPECT_EQ(v.Cel(3, 6).getal, 3);
  EXPECT_EQ(v.Cel(3, 10).tekst, "  Y");
  EXPECT_EQ(v.Cel(2, 10).tekst, "  N");
  // The workbook opens on the sheet the table shows.
  const auto bladen = WillekeurigeBelastingWerkboek3D([] { return 4; }).UitvoerBladen(m, EN);
  for (std::size_t i = 0; i < bladen.size(); ++i) EXPECT_EQ(bladen[i].Actief, i == 4);
}

/// LibreOffice Calc saves `naam` from `map` again into `uit`; false when it is not there.
bool DoorCalc(const kvtest::TijdelijkeMap& map, const std::string& naam, const std::string& uit) {
  if (std::system("command -v soffice >/dev/null 2>&1") != 0) return false;
  const std::string opdracht = "cd '" + map.pad().string() + "' && HOME='" + map.pad().string() +
                               "' soffice -env:UserInstallation=file://" + map.pad().string() +
                               "/profiel --headless --convert-to xlsx --outdir '" + uit + "' '" + naam +
                               "' >/dev/null 2>&1";
  return std::system(opdracht.c_str()) == 0;
}

TEST(WerkboekBelastingen3D, ZBladVanGeval2DoorCalcBewerkt) {
  kvtest::TijdelijkeMap map;
  Model m = Belast();
  const WerkboekTabel tabel = WillekeurigeBelastingWerkboek3D();
  ExporteerTabel(m, tabel, map.bestand("w.xlsx"), EN);
  // Bar 3 gets a load along Z in case 2, bar 2 turns local there.
  kvtest::BewerkWerkboek(map.bestand("w.xlsx"), "Z-direction; Load no.  2", [](kvtest::WerkboekCellen& c) {
    c[{4, 3}] = WerkboekWaarde::Getal(0.5);
    c[{4, 4}] = WerkboekWaarde::Getal(-3.25);
    c[{4, 5}] = WerkboekWaarde::Getal(3.5);
    c[{4, 6}] = WerkboekWaarde::Getal(-1.75);
    c[{3, 2}] = WerkboekWaarde::Tekst("n");
  });
  const std::string uit = map.bestand("uit");
  std::filesystem::create_directory(uit);
  if (!DoorCalc(map, "w.xlsx", uit)) GTEST_SKIP() << "LibreOffice is not installed";
  WerkboekStand stand;
  stand.Pad = uit + "/w.xlsx";
  Model verwacht = m;
  ASSERT_EQ(ImporteerTabel(m, tabel, stand, EN), "");
  WilStaafBelTypN3D* z3 = WillekeurigeLast3D(verwacht, 2, 3, 2);
  z3->Belasting[0] = 0.5, z3->Belasting[1] = -3.25, z3->Belasting[2] = 3.5, z3->Belasting[3] = -1.75;
  WillekeurigeLast3D(verwacht, 2, 2, 2)->Globaal = false;
  // Only those two; every distance to the shear centre stays.
  EXPECT_EQ(kvtest::ModelVerschillen(verwacht, m), std::vector<std::string>{});
  EXPECT_EQ(WillekeurigeLast3D(m, 2, 2, 2)->AfstDC, 0.375);
}

TEST(WerkboekBelastingen3D, NederlandsGeschrevenEngelsGelezenHoudtVlaggen) {
  kvtest::TijdelijkeMap map;
  const WerkboekTabel tabellen[] = {VerdeeldeBelastingWerkboek3D(), PuntlastWerkboek3D(), WillekeurigeBelastingWerkboek3D()};
  for (const WerkboekTabel& t : tabellen) {
    Model m = Belast();
    const Model voor = m;
    WerkboekStand stand = ExporteerTabel(m, t, map.bestand("nl.xlsx"), NL);
    ASSERT_EQ(ImporteerTabel(m, t, stand, EN), "");
    EXPECT_EQ(kvtest::ModelVerschillen(voor, m), std::vector<std::string>{});
  }
  const GelezenBlad v = LeesWerkboek(map.bestand("nl.xlsx"), EN).at(2);
  EXPECT_EQ(v.Cel(3, 2).tekst, "   J");
}

TEST(WerkboekBelastingen3D, FoutGeweigerdGeenGevalGewijzigd) {
  struct Geval {
    const char* naam;
    WerkboekTabel tabel;
    std::string blad;
    std::function<void(kvtest::WerkboekCellen&)> wijzig;
    std::vector<std::string> inMelding;
  };
  const Geval gevallen[] = {
      {"lege rij in een puntlastblok", PuntlastWerkboek3D(), "Load no.  2",
       [](kvtest::WerkboekCellen& c) {
         c.erase({4, 12});  // the Z block's second load loses its bar
       },
       {"\"Load no.  2\", cell L4", T(9683)}},
      {"staaf 4 van 3", PuntlastWerkboek3D(), "Load no.  1",
       [](kvtest::WerkboekCellen& c) { c[{3, 7}] = WerkboekWaarde::Getal(4); }, {"cell G3",
           " is not between 1 and 3."}},
      {"vlag X", VerdeeldeBelastingWerkboek3D(), "Load no.  1",
       [](kvtest::WerkboekCellen& c) { c[{2, 10}] = WerkboekWaarde::Tekst("X"); }, {"cell J2",
           "\"X\" is no global flag: Y (or J) is global, N or an empty cell local."}},
      {"tekst in het laatste geval", WillekeurigeBelastingWerkboek3D(), "Z-direction; Load no.  2",
       [](kvtest::WerkboekCellen& c) { c[{3, 5}] = WerkboekWaarde::Tekst("1.5 m"); },
       {"\"Z-direction; Load no.  2\", cell E3", T(9682)}},
      {"staafrij verwijderd", TemperatuurBelastingWerkboek3D(), "Load no.  2",
       [](kvtest::WerkboekCellen& c) {
         for (int k = 1; k <= 5; ++k) {
           c[{3, k}] = c[{4, k}];
           c.erase({4, k});
         }
       },
       {"cell A3", ": column A must hold the number 2"}},
      {"knooprij verwijderd", KnoopBelastingWerkboek3D(), "Load no.  1",
       [](kvtest::WerkboekCellen& c) {
         for (int k = 1; k <= 7; ++k) c.erase({5, k});
       },
       {"cell A5", ": column A must hold the number 4"}},
  };
  kvtest::TijdelijkeMap map;
  for (const Geval& g : gevallen) {
    SCOPED_TRACE(g.naam);
    Model m = Belast();
    const Model voor = m;
    WerkboekStand stand = ExporteerTabel(m, g.tabel, map.bestand("f.xlsx"), EN);
    kvtest::BewerkWerkboek(stand.Pad, g.blad, g.wijzig);
    const std::string melding = ImporteerTabel(m, g.tabel, stand, EN);
    for (const std::string& deel : g.inMelding) EXPECT_TRUE(Bevat(melding, deel)) << melding;
    EXPECT_EQ(kvtest::ModelVerschillen(voor, m), std::vector<std::string>{});
  }
}

TEST(WerkboekBelastingen3D, InHetWerkboekGetypteLastenGevenDeReactiesVanDeHandsom) {
  // Case 1: the beam 2-3 (4 m) carries 5 kN/m downwards, global. Case 2: the beam a load
  // along X growing from 2 to 4 kN/m, the column 1-2 (3 m) 1.5 kN/m along Y, both global.
  // The reactions of the two feet together hold the sum of the loads: case 1 Z 20 kN,
  // case 2 X −12 kN and Y −4.5 kN; the combination 1.35 × case 1 + 1.5 × case 2.
  kvtest3d::ModelBouwer3D b = Portaal();
  b.Combinatie({1, 2}, {1.35, 1.5});
  Model m = b.m;
  kvtest::TijdelijkeMap map;
  const WerkboekTabel tabel = VerdeeldeBelastingWerkboek3D();
  WerkboekStand stand = ExporteerTabel(m, tabel, map.bestand("v.xlsx"), EN);
  kvtest::BewerkWerkboek(stand.Pad, "Load no.  1", [](kvtest::WerkboekCellen& c) {
    c[{3, 5}] = WerkboekWaarde::Tekst("-5");
    c[{3, 9}] = WerkboekWaarde::Getal(-5);
    c[{3, 10}] = WerkboekWaarde::Tekst("Y");
  });
  kvtest::BewerkWerkboek(stand.Pad, "Load no.  2", [](kvtest::WerkboekCellen& c) {
    c[{3, 3}] = WerkboekWaarde::Getal(2);
    c[{3, 7}] = WerkboekWaarde::Getal(4);
    c[{3, 10}] = WerkboekWaarde::Tekst("y");
    c[{2, 4}] = WerkboekWaarde::Tekst("1,5");
    c[{2, 8}] = WerkboekWaarde::Getal(1.5);
    c[{2, 10}] = WerkboekWaarde::Tekst("J");
  });
  ASSERT_EQ(ImporteerTabel(m, tabel, stand, EN), "");
  const auto r = kvtest3d::Reken3D(m);
  ASSERT_TRUE(r);
  auto som = [&](int slot, int c) { return kvtest3d::Reactie(*r, slot, 1, c) + kvtest3d::Reactie(*r, slot, 4, c); };
  ExpectRel(som(0, 2), 20.0, 1e-9);
  EXPECT_NEAR(som(0, 0), 0.0, 1e-9);
  ExpectRel(som(1, 0), -12.0, 1e-9);
  ExpectRel(som(1, 1), -4.5, 1e-9);
  EXPECT_NEAR(som(1, 2), 0.0, 1e-9);
  ExpectRel(som(2, 2), 1.35 * 20.0, 1e-9);
  ExpectRel(som(2, 0), 1.5 * -12.0, 1e-9);
  ExpectRel(som(2, 1), 1.5 * -4.5, 1e-9);
}

}  // namespace

}  // namespace werkboekbelastingen3d_test

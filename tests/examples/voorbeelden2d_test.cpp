/*
 * Builds the 2D examples (static frame, influence lines, natural frequencies) and compares the
 * model with figures written out by hand, in SI and in US units. The unit setting already in the
 * model steers which figures a builder uses, so the tests set it before each call where it
 * matters. Further tests write a model and read it back, vary the user's sections folder, and send
 * each example through the input check and the calculation. The fixture's base class provides the
 * shared model, settings, session, shell and temporary folder.
 */
#include "examples/voorbeelden2d.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>

#include "checks/controleinvoer2d.h"
#include "core/instellingen.h"
#include "core/opnameshell.h"
#include "files/datamap.h"
#include "files/settingsstore.h"
#include "model/model.h"
#include "model/sessie.h"
#include "modelfiles/invoerbestand2d.h"
#include "numbers/eenheden.h"
#include "solver2d/berekening2d.h"
#include "support/testhulp.h"
#include "support/voorbeeldproef.h"
#include "texts/localizer.h"

// A namespace of its own: the test program compiles several test files as one.
namespace voorbeelden2d_test {

using kvtest::TijdelijkeMap;

namespace {

// Short name that keeps the expected support and bar-end rows readable. In the static frame node 4
// has V in all three places, while nodes 1, 6 and 9 have at least one 0.
constexpr double V = VrijeWaarde;

// Plugs the 2D input check and the 2D calculation into the general example test;
// ControleerEnBereken of the base class is what the tests call to run an example.
class Voorbeelden2D : public kvtest::VoorbeeldProef<Resultaten2D> {
 protected:
  InvoerControle Controleer(OpnameShell& controle) override { return ControleInvoer2D(m, in, controle); }
  // Calculates with default options; the result goes into r and the return value is passed on from
  // the solver.
  bool Bereken(OpnameShell& reken, Resultaten2D& r) override {
    return BerekenConstructie2D(m, RekenOpties{}, reken, r);
  }

  void SetUp() override {
    // The base class goes first, and the lines below then put this fixture's own values in place.
    VoorbeeldProef::SetUp();
    in.SectionsDirectory = (std::filesystem::path(BronDataMap()) / "sections").string();
    sessie.StartDirectory = map.pad().string();
    // A leftover name, so that the static example can be seen to clear it.
    sessie.UitvoerFile = "old.rtf";
  }

  /// Sum of the support reactions of slot s over all nodes: Fx, Fy.
  std::array<double, 2> SomReacties(const Resultaten2D& r, int slot) const {
    std::array<double, 2> som{};
    // Nodes count from 1 in the results. Only the first two components are added up; the third is
    // left out of the sum.
    for (int k = 1; k <= m.AantalKnopen; ++k) {
      som[0] += r.OplegReactie(slot, k)[0];
      som[1] += r.OplegReactie(slot, k)[1];
    }
    return som;
  }
};

}  // namespace

TEST_F(Voorbeelden2D, StatischFrameInSI) {
  // The first entry, 1, selects SI. The second is deliberately not 1, so that the builder's reset
  // to {1, 1} is visible.
  m.Eenheden = {1, 3};
  MaakVoorbeeldStatisch2D(m, in, sessie, shell);

  EXPECT_EQ(m.ProgrammaModus, "Kalvo2D");
  EXPECT_EQ(m.KopTekst, "This example is a relatively simple frame.\r"
                        "The sole purpose is to show some capabilities of the program.\r");
  EXPECT_EQ(m.Eenheden, (TEenheden{1, 1}));
  EXPECT_EQ(m.AantalKnopen, 9);
  EXPECT_EQ(m.AantalStaven, 8);
  EXPECT_EQ(m.AantalBasisBelastingen, 2);
  EXPECT_EQ(m.AantalCombinaties, 1);
  // Coordinates and bar rows are indexed from 0, but the node numbers inside StaafKnopen count
  // from 1: StaafKnopen[6] is bar 7, running from node 7 to node 8. Supports, load case texts and
  // the flags per bar are indexed from 1. Mixing the two shifts an expectation by one node or bar.
  EXPECT_EQ(m.KnoopCoordinaten[2], (std::vector<double>{-0.15, 0}));
  EXPECT_EQ(m.KnoopCoordinaten[7], (std::vector<double>{10, 5.5}));
  EXPECT_EQ(m.StaafKnopen[6], (std::array<int, 2>{7, 8}));
  EXPECT_EQ(m.StEig.SE[0][1], 0.03);
  EXPECT_EQ(m.StEig.SE[6][2], 0.000005);
  EXPECT_EQ(m.StEig.SE[4][4], 0.00134);
  EXPECT_EQ(m.StEig.SE[4][5], 0.00134);
  EXPECT_EQ(m.StEig.SE[3][0], 210000000.0);
  EXPECT_EQ(m.StEig.SE[3][3], 7850.0);
  EXPECT_EQ(m.KnikEnKip2D.TraagheidsMomentUitvlak.size(), 8u);
  EXPECT_EQ(m.KnikEnKip2D.TraagheidsMomentUitvlak[7], 0.000001);
  EXPECT_EQ(m.StEig.STAAFTYPE[0], "Beam 1");
  EXPECT_EQ(m.StEig.STAAFTYPE[7], "Beam 8");
  for (int b = 1; b <= 8; ++b) {
    EXPECT_TRUE(m.StEig.PrismatischeStaaf[b]);
    EXPECT_TRUE(m.StEig.AanTePassenBijOntwerpoptie[b]);
  }
  EXPECT_EQ(m.Opleggingen[1], (std::vector<double>{0, 0, 0}));
  EXPECT_EQ(m.Opleggingen[6], (std::vector<double>{0, 0, 0}));
  EXPECT_EQ(m.Opleggingen[9], (std::vector<double>{0, 0, V}));
  EXPECT_EQ(m.Opleggingen[4], (std::vector<double>{V, V, V}));
  EXPECT_EQ(m.StaafAansluitingen[6].AanSluitStijfheid, (std::array<double, 4>{0, V, V, V}));
  EXPECT_EQ(m.StaafAansluitingen[5].AanSluitStijfheid, (std::array<double, 4>{V, V, V, V}));
  EXPECT_TRUE(Excentriciteiten2DAanwezig(m));
  EXPECT_EQ(m.Excentriciteiten[1], (std::vector<double>{-0.15, 0, 0, 0}));
  EXPECT_EQ(m.Excentriciteiten[4], (std::vector<double>{0.15, 0, 0, 0}));
  EXPECT_EQ(m.BasisBelastingTeksten[1], "Self weight");
  EXPECT_EQ(m.BasisBelastingTeksten[2], "Rest of the load");
  EXPECT_EQ(m.CombinatieTeksten[1], "Arbitrary combination");
  EXPECT_EQ(m.CombinatieBasisBelastingen[0], (std::vector<int>{1, 2}));
  EXPECT_EQ(m.CombinatieFactoren[0], (std::vector<double>{1.7, 1.5}));
  EXPECT_EQ(m.AantalKnoopBelastingen[0], 0);
  EXPECT_EQ(m.AantalKnoopBelastingen[1], 4);
  // Three values per entry lie in one flat row, so 3 * 7 + 0 = 21 is the first value of entry 7.
  // With 4 loads counted, 21 lies beyond 4 * 3 = 12: the row is not packed to the number of loads.
  EXPECT_EQ(m.KnoopBelastingen[1][3 * 1 + 1], 50);
  EXPECT_EQ(m.KnoopBelastingen[1][3 * 2 + 2], -10.5);
  EXPECT_EQ(m.KnoopBelastingen[1][3 * 7 + 0], -13.5);
  EXPECT_EQ(m.AantalVerdeeldeBelastingen[0], 0);
  EXPECT_EQ(m.AantalVerdeeldeBelastingen[1], 2);
  // The distributed loads are parallel lists: the first load is on bar 3 with a true global flag,
  // the second on bar 7 with a false one.
  EXPECT_EQ(m.StaafVerdeeldeBelastingen[1].QQSN, (std::vector<int>{3, 7}));
  EXPECT_EQ(m.StaafVerdeeldeBelastingen[1].HQGlobaal, (std::vector<bool>{true, false}));
  EXPECT_EQ(m.StaafPuntBelastingen[1].FF, (std::vector<double>{33.5}));
  EXPECT_EQ(m.StaafBlokBelastingen[1].F2, (std::vector<double>{34}));
  EXPECT_EQ(m.StaafMomentBelastingen[1].MM, (std::vector<double>{-25}));
  EXPECT_EQ(m.StaafDriehoekBelastingen[1].XD, (std::vector<double>{3.0}));
  EXPECT_EQ(m.AantalTemperatuurBelastingen[1], 0);
  EXPECT_EQ(m.WillekeurigeBelastingAanwezig, (std::vector<bool>{false, true, false}));
  EXPECT_EQ(m.WillekeurigeBelastingen2D.Belasting[1][2][1], 45);
  EXPECT_EQ(m.WillekeurigeBelastingen2D.Belasting[1][2][10], 6.3);
  EXPECT_EQ(m.WillekeurigeBelastingen2D.Belasting[1][2][11], -25);
  EXPECT_EQ(m.WillekeurigeBelastingen2D.Belasting[0][4][1], 90);
  EXPECT_TRUE(m.WillekeurigeBelastingen2D.Globaal[2][8]);
  EXPECT_EQ(m.KnoopMassas[3], (std::vector<double>{100, 250}));
  EXPECT_TRUE(MassasAanwezig(m));
  EXPECT_TRUE(m.SpanningsBerekening2D);
  EXPECT_TRUE(m.StatischeBerekening);
  EXPECT_TRUE(m.EigenGewichtBerekenen);
  EXPECT_EQ(m.StEig.Draad.size(), 8u);
  EXPECT_EQ(sessie.UitvoerFile, "");
  EXPECT_TRUE(sessie.GoedeCoordinaten);

  // The design list: the 72 HE sections, in metres, with the S355 limits on every bar.
  const TOntwerpOptie& o = m.OntwerpOptie;
  EXPECT_EQ(o.Aantal, 72);
  EXPECT_FALSE(o.Ingeschakeld);
  EXPECT_TRUE(o.OokKleiner);
  EXPECT_EQ(o.Beschrijving[1], "HEA 100");
  // The library holds centimetre units: an area of 21.2 cm² becomes 21.2e-4 m², fourth powers
  // scale by 1e-8 and third powers by 1e-6. The ratio 83.01 / 72.76 has no unit and stays as it
  // is. The comparison is relative because converted values carry rounding.
  ExpectRel(o.Eigenschappen2D[1][0], 21.2e-4, 1e-12);
  ExpectRel(o.Eigenschappen2D[1][1], 349.2e-8, 1e-12);
  ExpectRel(o.Eigenschappen2D[1][2], 72.76e-6, 1e-12);
  ExpectRel(o.Eigenschappen2D[1][4], 83.01 / 72.76, 1e-12);
  ExpectRel(o.Eigenschappen2D[1][5], 133.8e-8, 1e-12);
  EXPECT_EQ(o.BreedteEC3IofHDoorsnede[72], 302);  // HEM 1000
  EXPECT_TRUE(o.EC3IofHDoorsnede[72]);
  EXPECT_TRUE(o.Actief[1]);
  // The limits are checked on the first and the last bar, upper in column 8 and lower, with a
  // minus sign, in column 9.
  EXPECT_EQ(m.StEig.SE[0][8], 355);
  EXPECT_EQ(m.StEig.SE[7][9], -355);
  EXPECT_TRUE(shell.Berichten().empty());

  // The units are the user's setting from now on.
  Instellingen gelezen;
  // Reads into a fresh object, so the units can only match if the builder stored them and did not
  // merely change the model.
  LeesEenheden(gelezen, shell);
  EXPECT_EQ(gelezen.Eenheden, (std::array<unsigned char, 2>{1, 1}));
}

TEST_F(Voorbeelden2D, StatischFrameInUSEenhedenMetOmgerekendeOntwerpLijst) {
  // The first entry, 0, selects US units; the second must again come back as 1.
  m.Eenheden = {0, 2};
  MaakVoorbeeldStatisch2D(m, in, sessie, shell);
  EXPECT_EQ(m.Eenheden, (TEenheden{0, 1}));
  EXPECT_EQ(m.KnoopCoordinaten[0], (std::vector<double>{0, 354.3}));
  EXPECT_EQ(m.StEig.SE[7][1], 15.5);
  EXPECT_EQ(m.StEig.SE[0][0], 29870000.0);
  EXPECT_EQ(m.KnikEnKip2D.TraagheidsMomentUitvlak[0], 240);
  EXPECT_EQ(m.StaafBlokBelastingen[1].B2, (std::vector<double>{118}));
  EXPECT_EQ(m.KnoopMassas[3], (std::vector<double>{220, 900}));
  EXPECT_EQ(m.WillekeurigeBelastingen2D.Belasting[1][0][4], 106);
  // Unlike the SI frame, the US frame has no bar type names and marks no bar for the design
  // option, although the design list itself is filled.
  for (int b = 0; b < 8; ++b) EXPECT_EQ(m.StEig.STAAFTYPE[b], "");
  for (int b = 1; b <= 8; ++b) EXPECT_FALSE(m.StEig.AanTePassenBijOntwerpoptie[b]);
  // The SI library is converted to inches, after one notice.
  ASSERT_EQ(shell.Berichten().size(), 1u);
  EXPECT_EQ(shell.Berichten()[0].tekst, TResourceLocalizer::Tekst(20000, 2906));
  EXPECT_EQ(m.OntwerpOptie.Aantal, 72);
  // 21.2 cm² divided by 6.4516 cm² per square inch gives about 3.286 in². The width is kept in
  // millimetres in SI, so 100 mm becomes 100 / 25.4, about 3.937 in. The stress limit below stays
  // 355 in both systems.
  ExpectRel(m.OntwerpOptie.Eigenschappen2D[1][0], 21.2 / 6.4516, 1e-12);
  ExpectRel(m.OntwerpOptie.BreedteEC3IofHDoorsnede[1], 100 / 25.4, 1e-12);
  EXPECT_EQ(m.StEig.SE[0][8], 355);
}

// Built twice, the model is the same; written and read back, too.
TEST_F(Voorbeelden2D, TweeKeerBouwenEnTeruglezenGeeftHetzelfdeModel) {
  MaakVoorbeeldStatisch2D(m, in, sessie, shell);
  const std::string tekst = InvoerTekst2D(m);
  // Builds on top of the model that is already filled; lists that were appended to instead of
  // replaced would make the text differ.
  MaakVoorbeeldStatisch2D(m, in, sessie, shell);
  EXPECT_EQ(InvoerTekst2D(m), tekst);

  ASSERT_TRUE(SchrijfInvoer2D(m, map.bestand("voorbeeld.kvi"), true, in, shell));
  Model terug;
  // Reading reports in two ways, by its return value and through this flag, and both are checked.
  bool fout = false;
  ASSERT_TRUE(LeesInvoer2D(terug, map.bestand("voorbeeld.kvi"), fout, false, in, sessie, shell));
  EXPECT_FALSE(fout);
  // The header text comes back as the example made it, and a second save writes the same bytes.
  EXPECT_EQ(terug.KopTekst, m.KopTekst);
  EXPECT_EQ(InvoerTekst2D(terug), tekst);
  ASSERT_TRUE(SchrijfInvoer2D(terug, map.bestand("nogmaals.kvi"), true, in, shell));
  // Compares the files themselves, which also covers what the writer adds or encodes outside
  // InvoerTekst2D.
  EXPECT_EQ(kvtest::LeesBestand(map.bestand("nogmaals.kvi")), kvtest::LeesBestand(map.bestand("voorbeeld.kvi")));
  // The eigenmode example's header too.
  MaakVoorbeeldEigentrillingen2D(m, in, sessie);
  ASSERT_TRUE(SchrijfInvoer2D(m, map.bestand("eigen.kvi"), true, in, shell));
  // Reads into the model that still holds the static frame, so the header has to be replaced and
  // not kept.
  ASSERT_TRUE(LeesInvoer2D(terug, map.bestand("eigen.kvi"), fout, false, in, sessie, shell));
  EXPECT_EQ(terug.KopTekst, m.KopTekst);
}

// The example stands alone: its design list and allowable stresses come from the program's
// own library whatever the user's sections folder holds (no folder, a folder without the
// library, a damaged library of the same name), and its bar properties pass their check.
TEST_F(Voorbeelden2D, OntwerpLijstUitDeEigenBibliotheekWatDeGebruikerOokHeeft) {
  // Shared expectations for the three folder situations. The shell is not emptied in between, so
  // the check for no messages covers the earlier rounds too.
  auto verwacht = [&](const char* geval) {
    SCOPED_TRACE(geval);
    EXPECT_EQ(m.OntwerpOptie.Aantal, 72);
    // 72 sections plus the unused entry 0, since the sections count from 1.
    EXPECT_EQ(m.OntwerpOptie.Beschrijving.size(), 73u);
    EXPECT_EQ(m.StEig.SE[0][8], 355);
    EXPECT_EQ(m.StEig.SE[7][9], -355);
    EXPECT_EQ(m.AantalStaven, 8);
    EXPECT_TRUE(shell.Berichten().empty());
    Resultaten2D r;
    // Runs the check and the calculation as well, so bar properties that were filled in but
    // unusable would still fail.
    ControleerEnBereken(r);
  };
  in.SectionsDirectory = map.bestand("does-not-exist");
  MaakVoorbeeldStatisch2D(m, in, sessie, shell);
  // A folder that does not exist is replaced in the settings by the program's own; a folder that
  // does exist is kept, as the last line of this test checks.
  EXPECT_EQ(in.SectionsDirectory, (std::filesystem::path(BronDataMap()) / "sections").string());
  verwacht("no folder");

  in.SectionsDirectory = map.pad().string();
  MaakVoorbeeldStatisch2D(m, in, sessie, shell);
  verwacht("a folder without the library");

  // The file has the expected name but an "x" among its numbers and just one section, so using it
  // could not give the 72 sections.
  kvtest::SchrijfBestand(map.bestand("HE Euronorm 53-62.Section"),
                         "HE\r\nHE_SECTION\r\nSI_system\r\nHEA 100\r\n21.2 349.2 x\r\n");
  MaakVoorbeeldStatisch2D(m, in, sessie, shell);
  verwacht("a damaged library of the same name");
  EXPECT_EQ(in.SectionsDirectory, map.pad().string());
}

TEST_F(Voorbeelden2D, InvloedslijnenVoorbeeldIsHetFrameMetTweeLijnen) {
  // The plain static frame serves as the reference for the comparison further down.
  Model statisch;
  MaakVoorbeeldStatisch2D(statisch, in, sessie, shell);
  MaakVoorbeeldInvloedslijnen2D(m, in, sessie, shell);
  EXPECT_EQ(m.AantalInvloedslijnen, 2);
  EXPECT_EQ(m.Invloedslijnen.StaafNr[1], 1);
  EXPECT_EQ(m.Invloedslijnen.Plaats[1], 3.0);
  EXPECT_EQ(m.Invloedslijnen.StaafNr[2], 3);
  EXPECT_EQ(m.Invloedslijnen.Plaats[2], 2.0);
  EXPECT_EQ(m.AantalLastStelsels, 1);
  EXPECT_EQ(m.InvloedslijnLastStelsel[1][1], 0);
  EXPECT_EQ(m.InvloedslijnLastStelsel[1][2], 100);
  EXPECT_EQ(m.AantalPuntenInvloedslijn, 10);
  EXPECT_EQ(m.OntwerpOptie.Aantal, 72);
  // Everything else is the static frame.
  Model zonder = m;
  zonder.AantalInvloedslijnen = 0;
  zonder.Invloedslijnen = statisch.Invloedslijnen;
  zonder.InvloedslijnLastStelsel = statisch.InvloedslijnLastStelsel;
  zonder.AantalLastStelsels = statisch.AantalLastStelsels;
  EXPECT_EQ(InvoerTekst2D(zonder), InvoerTekst2D(statisch));

  m.Eenheden = {0, 1};
  MaakVoorbeeldInvloedslijnen2D(m, in, sessie, shell);
  // The positions are the SI ones in inches: 3.0 / 0.0254 = 118.11 and 2.0 / 0.0254 = 78.74.
  EXPECT_EQ(m.Invloedslijnen.Plaats[1], 118.11);
  EXPECT_EQ(m.Invloedslijnen.Plaats[2], 78.74);
}

TEST_F(Voorbeelden2D, EigentrillingenVoorbeeld) {
  // Both rounds use the same model, so the US round also shows that building over the SI example
  // leaves none of the checked values behind.
  for (bool SI : {true, false}) {
    SCOPED_TRACE(SI ? "SI" : "US");
    m.Eenheden = {static_cast<unsigned char>(SI ? 1 : 0), 2};
    MaakVoorbeeldEigentrillingen2D(m, in, sessie);
    EXPECT_EQ(m.KopTekst, "This example is a relatively simple frame.\r"
                          "It is a calculation of the Eigen-modes.\r");
    EXPECT_FALSE(m.StatischeBerekening);
    EXPECT_EQ(m.Eenheden[1], 1);
    EXPECT_EQ(m.AantalKnopen, 14);
    EXPECT_EQ(m.AantalStaven, 13);
    EXPECT_EQ(m.AantalBasisBelastingen, 1);
    EXPECT_EQ(m.AantalCombinaties, 0);
    EXPECT_EQ(m.AantalLastStelsels, 0);
    EXPECT_EQ(m.BasisBelastingTeksten[1], "Self weight");
    EXPECT_EQ(m.StaafKnopen[12], (std::array<int, 2>{14, 4}));
    // The US figures are rounded by hand and not converted: 2 m is 78.74 in, entered as 78.7.
    EXPECT_EQ(m.KnoopCoordinaten[13], (std::vector<double>{SI ? 2 : 78.7, SI ? 2 : 78.7}));
    EXPECT_EQ(m.StEig.SE[8][1], SI ? 0.003 : 4.65);
    EXPECT_EQ(m.StEig.SE[0][2], SI ? 0.0000006 : 1.4415);
    EXPECT_EQ(m.StEig.SE[0][3], SI ? 7860 : 0.2841);
    EXPECT_EQ(m.Opleggingen[13], (std::vector<double>{0, 0, V}));
    EXPECT_EQ(m.KnoopMassas[7], (std::vector<double>{SI ? 100.0 : 220.0, SI ? 250.0 : 500.0}));
    EXPECT_EQ(m.KnoopMassas[6], (std::vector<double>{0, 0}));
    EXPECT_EQ(m.StEig.StaafGewapendbeton[12].size(), 8u);
    EXPECT_EQ(m.AantalMomentBelastingen[0], 0);
  }
}

TEST(Voorbeeld2DKeuze, VolgtBerekeningssoortEnInvloedslijnen) {
  Model m;
  m.StatischeBerekening = true;
  m.AantalInvloedslijnen = 0;
  EXPECT_EQ(KeuzeVoorbeeld2D(m), Voorbeeld2D::Statisch);
  m.AantalInvloedslijnen = 1;
  EXPECT_EQ(KeuzeVoorbeeld2D(m), Voorbeeld2D::Invloedslijnen);
  // The number of influence lines is still 1 here, so this shows that a calculation that is not
  // static takes precedence over them.
  m.StatischeBerekening = false;
  EXPECT_EQ(KeuzeVoorbeeld2D(m), Voorbeeld2D::Eigentrillingen);
}

// Every 2D example, in both unit systems, passes the input checks and calculates without
// instability. The self weight (case 1) is carried to the supports whole: ρ g Σ A L with
// the bar lengths between their (offset) ends, by hand: static frame Σ A L = 0.635018 m³
// (SI), natural-frequency frame 0.086 m³. (With influence lines the static run leaves the
// self weight to the influence-line road.)
TEST_F(Voorbeelden2D, ElkVoorbeeldDoorstaatDeControlesEnRekent) {
  struct Geval { const char* naam; Voorbeeld2D soort; bool SI; double gewicht; };
  // In kN per m³: 7850 * 9.80665e-3 is about 76.98, and times 0.635018 m³ the static frame weighs
  // about 48.89 kN. The natural-frequency frame has its own density and gives 77.08 * 0.086, about
  // 6.63 kN.
  const double staalSI = 7850 * 9.80665e-3, ALStatisch = 0.635018;
  // A weight of 0 means that no weight is compared for that row; the other checks still apply.
  const Geval gevallen[] = {
      {"static SI", Voorbeeld2D::Statisch, true, staalSI * ALStatisch},
      {"influence lines SI", Voorbeeld2D::Invloedslijnen, true, 0},
      {"natural frequencies SI", Voorbeeld2D::Eigentrillingen, true, 7860 * 9.80665e-3 * 0.086},
      {"static US", Voorbeeld2D::Statisch, false, 0},
      {"natural frequencies US", Voorbeeld2D::Eigentrillingen, false, 0},
  };
  for (const Geval& g : gevallen) {
    SCOPED_TRACE(g.naam);
    m.Eenheden = {static_cast<unsigned char>(g.SI ? 1 : 0), 1};
    // MaakVoorbeeld2D takes the kind from the model as it stands, so both fields must be set
    // before the call. The previous round left its own values in them.
    m.StatischeBerekening = g.soort != Voorbeeld2D::Eigentrillingen;
    m.AantalInvloedslijnen = g.soort == Voorbeeld2D::Invloedslijnen ? 1 : 0;
    EXPECT_EQ(MaakVoorbeeld2D(m, in, sessie, shell), g.soort);
    Resultaten2D r;
    ControleerEnBereken(r);
    // An ASSERT in the helper leaves only the helper, so the loop has to look for the failure
    // itself. HasFatalFailure stays true for the rest of the test, so later rows then also stop
    // here. Without slots there are no reactions to read.
    if (HasFatalFailure() || r.AantalSlots() == 0) continue;
    const auto som = SomReacties(r, 0);
    // There is no horizontal load in the self weight, so Fx must vanish; the tolerance scales with
    // the vertical sum to allow for rounding.
    EXPECT_NEAR(som[0], 0, 1e-9 * std::fabs(som[1]));
    if (g.gewicht > 0) ExpectRel(std::fabs(som[1]), g.gewicht, 1e-6);
    // The combination is 1.7 × case 1 + 1.5 × case 2, node by node.
    if (m.AantalCombinaties == 1) {
      // These are the supported nodes of the static frame. Slots 0 and 1 hold the two load cases
      // and slot 2 the combination, so a reaction of 10 in case 1 and 4 in case 2 must give 1.7 *
      // 10 + 1.5 * 4 = 23.
      for (int k : {1, 6, 9})
        for (int d = 0; d < 3; ++d)
          ExpectRel(r.OplegReactie(2, k)[d],
                    1.7 * r.OplegReactie(0, k)[d] + 1.5 * r.OplegReactie(1, k)[d], 1e-9);
    }
  }
}

}  // namespace voorbeelden2d_test

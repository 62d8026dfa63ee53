#include "modelfiles/invoerbestand3d.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <string>
#include <vector>

#include "core/instellingen.h"
#include "core/opnameshell.h"
#include "files/bestandscontrole.h"
#include "files/settingsstore.h"
#include "model/model.h"
#include "model/sessie.h"
#include "model/tabellenopmaat.h"
#include "modelfiles/invoerbestand.h"
#include "modelfiles/invoerbestand2d.h"
#include "modelfiles/leesresultaat.h"
#include "support/invoerbestandhulp.h"
#include "support/testhulp.h"
#include "texts/localizer.h"
#include "volmodellen.h"

using kvtest::LeesBestand;
using kvtest::Sectie;
using kvtest::Vrij;
using kvtest::SchrijfBestand;
using kvtest::TestData;
using kvtest::TijdelijkeMap;
using kvtest::Vervang;

namespace {


/// The line after the line `label` in `tekst`.
std::string NaLabel(const std::string& tekst, const std::string& label) {
  const std::string zoek = "\r\n" + label + "\r\n";
  const std::size_t p = tekst.find(zoek);
  if (p == std::string::npos) return "<no " + label + ">";
  const std::size_t b = p + zoek.size();
  return tekst.substr(b, tekst.find("\r\n", b) - b);
}

using volmodellen::LeegModel3D;
using volmodellen::VolModel3D;

class Bestand3D : public ::testing::Test {
 protected:
  void SetUp() override { SetSettingsFile(map.bestand("instellingen.ini")); }
  void TearDown() override { SetSettingsFile(""); }

  /// Writes `md` to `naam` in the temporary folder and reads it back into a model that
  /// starts in 2D mode.
  Model Rondgang(const Model& md, const std::string& naam = "model.k3i") {
    const std::string pad = map.bestand(naam);
    EXPECT_TRUE(SchrijfInvoer3D(md, pad, true, in, shell));
    Model terug;
    NieuwProbleemGegevens(terug, in);
    terug.ProgrammaModus = "Kalvo2D";
    bool fout = true;
    EXPECT_TRUE(LeesInvoer3D(terug, pad, fout, in, sessie, shell));
    EXPECT_FALSE(fout);
    return terug;
  }

  TijdelijkeMap map;
  Instellingen in;
  Sessie sessie;
  OpnameShell shell;
};

// ---- Writing -----------------------------------------------------------------------------

TEST(Schrijver3D, SetUpsMetEnZonderGeometrischNietLineair) {
  // Without the non-linear switch the section has 21 lines; with it 35 plus one
  // deviation row per node.
  struct Geval {
    bool nietLineair;
    int knopen;
    std::size_t regels;
  } gevallen[] = {{false, 4, 21}, {true, 0, 35}, {true, 4, 39}};
  for (const auto& g : gevallen) {
    SCOPED_TRACE(g.nietLineair);
    Model md = LeegModel3D(g.knopen, 0);
    md.GeometrischNietLineair3D = g.nietLineair;
    const auto s = Sectie(InvoerTekst3D(md), "&SetUps");
    ASSERT_EQ(s.size(), g.regels);
    EXPECT_EQ(s[19], g.nietLineair ? "   1" : "   0");
    EXPECT_EQ(s[13], "   Kalvo3D");
    EXPECT_EQ(s.back(), "&End");
  }
}

TEST(Schrijver3D, ExacteRegels) {
  Model md = VolModel3D();
  md.Scharniercodes3D[2] = {'\0', '\0'};  // never set: rigid
  md.StEig.WelvingZijde[1] = '\0';        // never set: both ends restrained
  const std::string t = InvoerTekst3D(md);

  // The identity line first, the last "&End" with its line end last.
  EXPECT_EQ(t.substr(0, 37), "Kalvoran program by Hedwar Tamrode.\r\n");
  EXPECT_EQ(t.substr(t.size() - 6), "&End\r\n");

  // Supports: sentinel and zero in the R form.
  EXPECT_EQ(Sectie(t, "&Supports/PrescribedDisplacements")[3],
            "  " + Vrij + "  1.00000000000000E-0002 " + Vrij +
                "  0.00000000000000E+0000  0.00000000000000E+0000 " + Vrij);

  // Hinge codes: two characters; an empty code is a rigid end.
  const auto h = Sectie(t, "&KindOfBeamConnections");
  EXPECT_EQ(h, (std::vector<std::string>{"&KindOfBeamConnections", " HingeCodeI/HingeCodeJ",
                                         "1V", "73", "VV", "&End"}));

  // Section properties of bar 1: area, torsion, warping (column 10) before Iy (column 4),
  // Iz, angle, polar moment; then the warping side, "B" when never set.
  const std::string g = NaLabel(t,
      "   Area                    Ixx                      Iyy                    Hwarping     "
      "           Izz                     Beta      Ipolar");
  EXPECT_EQ(g, "    1.02125000000000E+0002  1.03125000000000E+0002  1.10125000000000E+0002 "
               " 1.04125000000000E+0002  1.05125000000000E+0002  1.06125000000000E+0002 "
               " 1.13125000000000E+0002");
  EXPECT_NE(t.find("1.13125000000000E+0002\r\n   L\r\n"), std::string::npos);
  EXPECT_NE(t.find("2.13125000000000E+0002\r\n   B\r\n"), std::string::npos);

  // Eccentricities end with four blanks; reinforcement values of all bars on one line.
  EXPECT_EQ(Sectie(t, "&EccentricConnections")[2],
            "    0.00000000000000E+0000 0.00000000000000E+0000 1.00000000000000E-0001 "
            "0.00000000000000E+0000 0.00000000000000E+0000-1.00000000000000E-0001    ");
  EXPECT_EQ(NaLabel(t, "Width  CoverLeft  CoverRight  Height  CoverTop  CoverBottom  "
                       "ConcreteStrength  Reinforcementstrength").size(),
            3u * 8u * 24u);

  // A case without node loads: titles, the label and "N", no rows.
  const auto k = Sectie(t, "&NodalLoads");
  ASSERT_EQ(k.size(), 1u + 3 + 3 + 3 + 1);
  EXPECT_EQ(k[8], "  NodalLoadsAvailable");
  EXPECT_EQ(k[9], "   N");

  // A direction without point loads still has its labels and the closing blank line.
  const auto pl = Sectie(t, "&BeamLoads");
  const std::vector<std::string> yRichting = {"  Y-direction",
      "   BeamNo  XP                     FP                    Global",
      "  Distance to shear centre", " "};
  EXPECT_NE(std::search(pl.begin(), pl.end(), yRichting.begin(), yRichting.end()), pl.end());
}

TEST(Schrijver3D, EenLeegModelZonderVeren) {
  const std::string t = InvoerTekst3D(LeegModel3D(0, 0));
  EXPECT_EQ(Sectie(t, "&SpringSupportedNodes"),
            (std::vector<std::string>{"&SpringSupportedNodes", "  NumberOfSpringSupportedNodes",
                                      "   0", "&End"}));
  EXPECT_EQ(Sectie(t, "&SpringSupportedBeams"),
            (std::vector<std::string>{"&SpringSupportedBeams", "  NumberSpringSupportedBeams",
                                      "   0", "&End"}));
  // The earthquake section is written in full when earthquake loading is off.
  EXPECT_EQ(Sectie(t, "&EarthQuake_data").size(), 34u);
}

// ---- Round trip ----------------------------------------------------------------------------

TEST_F(Bestand3D, RondgangSchrijvenLezenSchrijvenIsGelijk) {
  const Model md = VolModel3D();
  const std::string eerste = InvoerTekst3D(md);
  const Model terug = Rondgang(md);
  EXPECT_EQ(InvoerTekst3D(terug), eerste);
  EXPECT_TRUE(shell.Berichten().empty());
  EXPECT_TRUE(LeesModel3D(eerste).WeergaveGelezen);

  // What the identical text cannot show: the mode comes from the file, the view is
  // stored, the tables hold their values at the right index.
  EXPECT_EQ(terug.ProgrammaModus, "Kalvo3D");
  EXPECT_TRUE(sessie.Orientatie3DBewaard);
  EXPECT_EQ(terug.KopTekst, md.KopTekst);
  EXPECT_EQ(terug.StEig.SE[2][13], 313.125);  // polar moment
  EXPECT_EQ(terug.StEig.SE[0][10], 110.125);  // warping constant
  EXPECT_EQ(terug.StEig.AanTePassenBijOntwerpoptie, (std::vector<bool>{false, true, false, true}));
  EXPECT_EQ(terug.Scharniercodes3D[1].IKnoop, '7');
  EXPECT_EQ(terug.Excentriciteiten[0][5], -0.1);  // glued to the value before it
  EXPECT_EQ(terug.Puntlasten3D[0][2][1].AfstDC, -0.01);
  EXPECT_EQ(terug.VerdeeldeBelastingen3D.staafbelDCY[0][1], 0.05);
  EXPECT_EQ(terug.WillekeurigeBelastingen3D[0].ZRichting[1].Belasting[3], -4);
  EXPECT_TRUE(MassasAanwezig(terug));
  EXPECT_TRUE(Excentriciteiten3DAanwezig(terug));
  EXPECT_TRUE(BeddingAanwezig(terug));

  // The user's settings follow the file: its units, and the third axis turned.
  EXPECT_EQ(in.Eenheden, md.Eenheden);
  EXPECT_FALSE(in.NormaleRichtingAssen[2]);
  EXPECT_EQ(LeesWaarde("NormaleRichtingAssen3", "NormaleRichtingAssen3", true), false);
  EXPECT_EQ(sessie.Databestand, map.bestand("model.k3i"));
  EXPECT_TRUE(sessie.GoedeCoordinaten);
  EXPECT_EQ(in.DefaultDirectory, map.bestand(""));
}

TEST_F(Bestand3D, MassasVanEenStatischModelGaanNietVerloren) {
  // A static model without earthquake loading that holds masses (for a later dynamic
  // run) keeps them through saving; a model without masses writes no mass line.
  Model md = LeegModel3D(2, 0);
  md.KnoopMassas = {{0, 0, 0, 0}, {12.5, 0, 0, 1}};
  const Model terug = Rondgang(md);
  EXPECT_EQ(terug.KnoopMassas, md.KnoopMassas);
  EXPECT_TRUE(MassasAanwezig(terug));

  md.KnoopMassas = {{0, 0, 0, 0}, {0, 0, 0, 0}};
  EXPECT_EQ(InvoerTekst3D(md).find("Inertia X-axis"), std::string::npos);
}

TEST_F(Bestand3D, PlastischeVerhoudingOnderEenGaatNietVerloren) {
  Model md = LeegModel3D(2, 1);
  md.StaafKnopen = {{1, 2}};
  md.StEig.SE.assign(1, std::vector<double>(14));
  md.StEig.SE[0][11] = 0.75;
  md.StEig.SE[0][12] = 0.75;
  const Model terug = Rondgang(md);
  EXPECT_EQ(terug.StEig.SE[0][11], 0.75);
  EXPECT_EQ(terug.StEig.SE[0][12], 0.75);
}

/// Three bars with Eurocode 3 data: a rectangular hollow section, a circular hollow section
/// and a channel, the two hollow ones hot-finished; bar 3 is marked as of another shape.
Model HolleProfielen3D() {
  Model md = LeegModel3D(2, 3);
  md.StaafKnopen = {{1, 2}, {1, 2}, {1, 2}};
  TStEig& st = md.StEig;
  st.EC3DataAanwezig = true;
  st.EC3RechthoekigeHolleDoorsnede = {true, false, false};
  st.EC3CirkelVormigHol = {false, true, false};
  st.EC3UVormigeDoorsnede = {false, false, true};
  st.EC3RechthoekigeDoorsnedeWarmVervaardigd = {true, false, false};
  st.EC3CirkelVormWarmVervaardigd = {false, true, false};
  st.BreedteEC3RechthoekigeHolleDoorsnede = {120, 0, 0};
  st.WanddikteEC3CirkelVormigHol = {0, 6.3, 0};
  st.BreedteEC3UVormigeDoorsnede = {0, 0, 75};
  st.AndersGevormdType = {false, false, true};
  return md;
}

TEST(Rondgang3D, HolleProfielenHoudenHunWarmGevormdeMerk) {
  // The hot-finished mark decides the buckling curve of a hollow section (a when
  // hot-finished, c when cold-formed): it must come back from the file, for both shapes,
  // with the marks of the other shapes.
  const ModelLeesResultaat r = LeesModel3D(InvoerTekst3D(HolleProfielen3D()));
  ASSERT_TRUE(r.Volledig());
  const TStEig& st = r.model.StEig;
  EXPECT_EQ(st.EC3RechthoekigeDoorsnedeWarmVervaardigd, (std::vector<bool>{true, false, false}));
  EXPECT_EQ(st.EC3CirkelVormWarmVervaardigd, (std::vector<bool>{false, true, false}));
  EXPECT_EQ(st.BreedteEC3UVormigeDoorsnede[2], 75);
  EXPECT_EQ(st.AndersGevormdType, (std::vector<bool>{false, false, true}));

  // A cold-formed section stays cold-formed.
  Model koud = HolleProfielen3D();
  koud.StEig.EC3RechthoekigeDoorsnedeWarmVervaardigd = {false, false, false};
  koud.StEig.EC3CirkelVormWarmVervaardigd = {false, false, false};
  const ModelLeesResultaat k = LeesModel3D(InvoerTekst3D(koud));
  EXPECT_EQ(k.model.StEig.EC3RechthoekigeDoorsnedeWarmVervaardigd, (std::vector<bool>{false, false, false}));
  EXPECT_EQ(k.model.StEig.EC3CirkelVormWarmVervaardigd, (std::vector<bool>{false, false, false}));
}

TEST(LeesModel3D, EenBelastingduurRijPerBasisGeval) {
  // One row of load-duration classes per base load case, and one for the earthquake case
  // when earthquake loading is on.
  for (const bool aardbeving : {false, true}) {
    SCOPED_TRACE(aardbeving);
    Model md = VolModel3D();
    md.Aardbeving.Ingeschakeld = aardbeving;
    const ModelLeesResultaat r = LeesModel3D(InvoerTekst3D(md));
    ASSERT_TRUE(r.Volledig());
    const auto& duur = r.model.StEig.HoutBelastingduurKlasse;
    ASSERT_EQ(duur.size(), aardbeving ? 3u : 2u);
    EXPECT_EQ(duur[1], (std::array<bool, 5>{false, false, false, true, false}));
    if (aardbeving) {
      EXPECT_EQ(duur[2], (std::array<bool, 5>{false, false, false, false, true}));
    }
  }
}

TEST(Schrijver3D, WarmGevormdMerkStaatAlsInHet2DBestand) {
  // After the values of the hollow section, the label and the letter, as the 2D file has
  // them: alone on its line after a rectangular one, four blanks ahead after a circular one.
  const std::string t = InvoerTekst3D(HolleProfielen3D());
  EXPECT_NE(t.find("E+0000\r\nhot_finished section\r\nY\r\n  Is this Circular_hollow section"),
            std::string::npos);
  EXPECT_NE(t.find("6.30000000000000E+0000\r\nhot_finished section\r\n    Y\r\n  Is this Type U_shaped"),
            std::string::npos);
}

// ---- Reading older and damaged files -----------------------------------------------------

TEST(LeesModel3D, OudBestandZonderWarmGevormdMerk) {
  // Files of before the mark: the hollow sections read as cold-formed, as they always did,
  // and the lines after them (the next shape question, the next bar) are read as before.
  std::string tekst = InvoerTekst3D(HolleProfielen3D());
  for (const std::string merk : {"hot_finished section\r\nY\r\n", "hot_finished section\r\n    Y\r\n"}) {
    const std::size_t p = tekst.find(merk);
    ASSERT_NE(p, std::string::npos);
    tekst.erase(p, merk.size());
  }
  ASSERT_EQ(tekst.find("hot_finished"), std::string::npos);
  const ModelLeesResultaat r = LeesModel3D(tekst);
  ASSERT_TRUE(r.Volledig());
  const TStEig& st = r.model.StEig;
  EXPECT_EQ(st.EC3RechthoekigeDoorsnedeWarmVervaardigd, (std::vector<bool>{false, false, false}));
  EXPECT_EQ(st.EC3CirkelVormWarmVervaardigd, (std::vector<bool>{false, false, false}));
  EXPECT_EQ(st.EC3CirkelVormigHol, (std::vector<bool>{false, true, false}));
  EXPECT_EQ(st.WanddikteEC3CirkelVormigHol[1], 6.3);
  EXPECT_EQ(st.EC3UVormigeDoorsnede, (std::vector<bool>{false, false, true}));
  EXPECT_EQ(st.BreedteEC3UVormigeDoorsnede[2], 75);
  EXPECT_EQ(st.AndersGevormdType, (std::vector<bool>{false, false, true}));
}

TEST_F(Bestand3D, OudBestandZonderPolairMoment) {
  // Six values per bar; the third is the warping constant, the fourth Iy. The file also
  // lacks the plot layout, the "Rolled/Welded" line and the shear-centre distances of
  // the distributed loads.
  Model md;
  bool fout = true;
  ASSERT_TRUE(LeesInvoer3D(md, TestData("k3i/zonder_ipolar.k3i"), fout, in, sessie, shell));
  EXPECT_FALSE(fout);
  EXPECT_TRUE(shell.Berichten().empty());
  ASSERT_EQ(md.StEig.SE.size(), 2u);
  const std::vector<double> bar2 = {2.1e8, 8.1e7, 0.02, 3e-6, 5e-5, 4e-5, 0.5, 7850, 0, 0,
                                    1e-7, 0, 0, 0};
  EXPECT_EQ(md.StEig.SE[1], bar2);
  EXPECT_EQ(md.StEig.WelvingZijde, (std::vector<char>{'B', 'F'}));
  EXPECT_TRUE(md.StEig.EC3GewalstProfiel[0]);  // no "Rolled/Welded": rolled
  EXPECT_EQ(md.StEig.BreedteEC3IofHDoorsnede[0], 200);
  EXPECT_EQ(md.StEig.AndersGevormdType, (std::vector<bool>{false, false}));
  EXPECT_EQ(md.VerdeeldeBelastingen3D.staafbelZ[0][1].QRechtsZ, -4);
  EXPECT_EQ(md.VerdeeldeBelastingen3D.staafbelDCZ[0][1], 0);
  EXPECT_EQ(md.AantalPuntlasten3D[0][2], 1);
  EXPECT_EQ(md.Puntlasten3D[0][2][0].Grootte, -3);
  EXPECT_FALSE(sessie.Orientatie3DBewaard);
  EXPECT_EQ(md.ProgrammaModus, "Kalvo3D");
}

TEST_F(Bestand3D, LegeScharniercodeIsStijf) {
  // An empty line, a null character and a blank are no codes: the end is rigid.
  const std::string tekst =
      "Kalvoran program by Hedwar Tamrode.\r\n&SetUps\r\n  NumberOfBeams\r\n   4\r\n&End\r\n"
      "&KindOfBeamConnections\r\n HingeCodeI/HingeCodeJ\r\n\r\n" + std::string(1, '\0') +
      "3\r\n 7\r\nF1\r\n&End\r\n";
  SchrijfBestand(map.bestand("codes.k3i"), tekst);
  Model md;
  bool fout = true;
  ASSERT_TRUE(LeesInvoer3D(md, map.bestand("codes.k3i"), fout, in, sessie, shell));
  ASSERT_GE(md.Scharniercodes3D.size(), 4u);
  const char verwacht[4][2] = {{'V', 'V'}, {'V', '3'}, {'V', '7'}, {'F', '1'}};
  for (int k = 0; k < 4; ++k) {
    EXPECT_EQ(md.Scharniercodes3D[k].IKnoop, verwacht[k][0]) << k;
    EXPECT_EQ(md.Scharniercodes3D[k].JKnoop, verwacht[k][1]) << k;
  }
}

TEST_F(Bestand3D, AardbevingLabelsInAndereVolgorde) {
  std::string tekst =
      "Kalvoran program by Hedwar Tamrode.\r\n&EarthQuake_data\r\n"
      "User defined parameters Type 2 elastic response spectra\r\n";
  for (int i = 0; i < 5; ++i) tekst += " 1.5E+0000 0.1 2.5E-0001 1.2\r\n";
  tekst +=
      "  Ground_Type\r\nD\r\n  Number_Eigenmodus\r\n7\r\n  SwitchedON\r\n1\r\n"
      "  onbekend label\r\n12345\r\n"
      "  Peak_acceleration\r\n 2.00000000000000E+0000\r\n  Spectrum_Type\r\n2\r\n&End\r\n";
  SchrijfBestand(map.bestand("aardbeving.k3i"), tekst);
  Model md;
  bool fout = true;
  ASSERT_TRUE(LeesInvoer3D(md, map.bestand("aardbeving.k3i"), fout, in, sessie, shell));
  const TAardbeving& a = md.Aardbeving;
  EXPECT_TRUE(a.Ingeschakeld);
  EXPECT_EQ(a.BodemType, 'D');
  EXPECT_EQ(a.AantalEigenModes, 7);
  EXPECT_EQ(a.PiekVersnelling_agR, 2.0);
  EXPECT_EQ(a.SpectrumType, 2);
  EXPECT_EQ(a.SpectrumType2[4][3], 1.2);
  EXPECT_EQ(a.SpectrumType1, SpectrumType1EN1998);  // not in the file: the reset's values
  EXPECT_EQ(a.GedragsFactor, 1.5);
  EXPECT_TRUE(shell.Berichten().empty());
}

TEST_F(Bestand3D, VerkeerdEenheidNummer) {
  SchrijfBestand(map.bestand("eenheden.k3i"),
                 "Kalvoran program by Hedwar Tamrode.\r\n&SetUps\r\n  ISO_units\r\n   Y\r\n"
                 "  UnitNo\r\n   7\r\n  Statical calculation\r\n   0\r\n&End\r\n");
  Model md;
  bool fout = true;
  ASSERT_TRUE(LeesInvoer3D(md, map.bestand("eenheden.k3i"), fout, in, sessie, shell));
  ASSERT_EQ(shell.Berichten().size(), 1u);
  EXPECT_EQ(shell.Berichten()[0].soort, BoxSoort::Waarschuwing);
  EXPECT_EQ(shell.Berichten()[0].tekst, TResourceLocalizer::Tekst(in.TaalOffset, 4956) +
                                            " [kN,m]" +
                                            TResourceLocalizer::Tekst(in.TaalOffset, 4957));
  EXPECT_EQ(md.Eenheden[1], 1);
  EXPECT_FALSE(md.StatischeBerekening3D);  // reading went on
}

TEST_F(Bestand3D, OnleesbaarGetalWeigertHetBestandEnHoudtHetModel) {
  std::string tekst = InvoerTekst3D(VolModel3D());
  const std::string oud = "  X-Coordinates             Y-Coordinates            Z-Coordinates\r\n"
                          "    0.00000000000000E+0000";
  ASSERT_NE(tekst.find(oud), std::string::npos);
  tekst.replace(tekst.find(oud), oud.size(),
                "  X-Coordinates             Y-Coordinates            Z-Coordinates\r\n   1,5");
  const std::string pad = map.bestand("kapot.k3i");
  SchrijfBestand(pad, tekst);
  Model md = LeegModel3D(2, 1);
  const std::string voor = InvoerTekst3D(md);
  sessie.Databestand = "oud.k3i";
  bool fout = false;
  EXPECT_FALSE(LeesInvoer3D(md, pad, fout, in, sessie, shell));
  EXPECT_TRUE(fout);
  ASSERT_EQ(shell.Berichten().size(), 1u);
  EXPECT_EQ(shell.Berichten()[0].soort, BoxSoort::Fout);
  EXPECT_EQ(shell.Berichten()[0].tekst,
            "The file " + pad + " was not read as a model:\nline " +
                std::to_string(kvtest::RegelVan(tekst, tekst.find("   1,5") + 3)) +
                ": a real number expected (EInOutError: Invalid numeric input)\n"
                "The model in memory has not been changed.");
  EXPECT_EQ(InvoerTekst3D(md), voor);  // nothing of the file came in
  EXPECT_EQ(sessie.Databestand, "oud.k3i");
}

TEST_F(Bestand3D, BestandDatZegtDatHet2DIsWordtBijDieRegelGeweigerd) {
  // A file in the 3D format whose frame mode says "Kalvo2D" (or anything but "Kalvo3D"):
  // read as written its missing tables were sized for 2D and the 3D writer read past them.
  // Refused at that line; the model in memory and the file stay as they were.
  auto Bestand = [](const std::string& modus) {
    return std::string(modelbestand::IdentiteitsRegel) + "\r\n&SetUps\r\n  NumberOfBeams\r\n   2\r\n  WhichFrameMode\r\n   " +
           modus + "\r\n&End\r\n";
  };
  ASSERT_EQ(Bestand("Kalvo2D").size(), 105u);
  for (const char* modus : {"Kalvo2D", "kalvo3d", "Kalvo"}) {
    SCOPED_TRACE(modus);
    const ModelLeesResultaat r = LeesModel3D(Bestand(modus));
    ASSERT_TRUE(r.Fout);
    EXPECT_EQ(r.Fout->Regel, 6);
    EXPECT_EQ(LeesFoutTekst(*r.Fout), std::string("line 6: the frame mode \"Kalvo3D\" of a 3D model file expected "
                                                         "(EInOutError: the file says \"") + modus + "\")");
  }
  const std::string pad = map.bestand("zegt2d.k3i");
  SchrijfBestand(pad, Bestand("Kalvo2D"));
  Model md = VolModel3D();
  const std::string voor = InvoerTekst3D(md);
  bool fout = false;
  EXPECT_FALSE(LeesInvoer3D(md, pad, fout, in, sessie, shell));
  EXPECT_TRUE(fout);
  ASSERT_EQ(shell.Teksten().size(), 1u);
  EXPECT_NE(shell.Teksten()[0].find("line 6: the frame mode \"Kalvo3D\""), std::string::npos) << shell.Teksten()[0];
  EXPECT_EQ(InvoerTekst3D(md), voor);
  EXPECT_EQ(md.ProgrammaModus, "Kalvo3D");
  EXPECT_EQ(LeesBestand(pad), Bestand("Kalvo2D"));

  // The frame mode of a 3D file: every table sized for 3D, and written as it was read.
  const ModelLeesResultaat r = LeesModel3D(Bestand("Kalvo3D"));
  ASSERT_TRUE(r.Volledig());
  EXPECT_EQ(r.model.ProgrammaModus, "Kalvo3D");
  ASSERT_EQ(r.model.Excentriciteiten.size(), 2u);
  for (const auto& rij : r.model.Excentriciteiten) EXPECT_EQ(rij.size(), 6u);
  const std::string tekst = InvoerTekst3D(r.model);
  EXPECT_EQ(InvoerTekst3D(LeesModel3D(tekst).model), tekst);
}

TEST_F(Bestand3D, ModelGaatNietZonderVraagOverEenBestandVanDeAndereDimensie) {
  // A model saved over a file of the other dimension (by its content or by its extension)
  // asks first; Enter says no and the file stays. The safety store asks nothing.
  const std::string drieD = map.bestand("ruimte.k3i"), tweeD = map.bestand("vlak.kvi");
  const std::string metAndereNaam = map.bestand("ruimte.model");
  ASSERT_TRUE(SchrijfInvoer3D(VolModel3D(), drieD, true, in, shell));
  ASSERT_TRUE(SchrijfInvoer3D(VolModel3D(), metAndereNaam, true, in, shell));
  ASSERT_TRUE(SchrijfInvoer2D(volmodellen::VolModel(), tweeD, true, in, shell));
  const std::string inhoud3D = LeesBestand(drieD), inhoud2D = LeesBestand(tweeD);
  struct Geval {
    const char* naam;
    std::string pad;
    bool alsTweeD;  // the model in memory is 2D
    int vraag;
  };
  const Geval gevallen[] = {
      {"2D over een 3D-bestand", drieD, true, 9287},
      {"2D over een 3D-model met een andere naam", metAndereNaam, true, 9287},
      {"2D naar een nieuwe naam met .k3i", map.bestand("nieuw.K3I"), true, 9287},
      {"3D over een 2D-bestand", tweeD, false, 9288},
  };
  for (const Geval& g : gevallen) {
    SCOPED_TRACE(g.naam);
    const std::string oud = std::filesystem::exists(g.pad) ? LeesBestand(g.pad) : "";
    auto Schrijf = [&](bool foutenTonen) {
      return g.alsTweeD ? SchrijfInvoer2D(volmodellen::VolModel(), g.pad, foutenTonen, in, shell)
                        : SchrijfInvoer3D(VolModel3D(), g.pad, foutenTonen, in, shell);
    };
    std::string vraag = TResourceLocalizer::Tekst(in.TaalOffset, g.vraag);
    vraag.replace(vraag.find("%s"), 2, g.pad);
    shell.Wis();
    shell.Antwoord(BoxAntwoord::Nee);
    EXPECT_FALSE(Schrijf(true));
    ASSERT_EQ(shell.Berichten().size(), 1u);
    EXPECT_EQ(shell.Berichten()[0].tekst, vraag);
    EXPECT_EQ(shell.Berichten()[0].standaard, BoxAntwoord::Nee);
    EXPECT_EQ(std::filesystem::exists(g.pad) ? LeesBestand(g.pad) : "", oud);
    shell.Wis();
    shell.Antwoord(BoxAntwoord::Ja);
    EXPECT_TRUE(Schrijf(true));
    EXPECT_EQ(shell.Berichten().size(), 1u);
    EXPECT_NE(LeesBestand(g.pad), oud);
  }
  // A model of the file's own dimension is saved over it without a question, and so is a
  // safety copy.
  shell.Wis();
  SchrijfBestand(drieD, inhoud3D);
  EXPECT_TRUE(SchrijfInvoer3D(VolModel3D(), drieD, true, in, shell));
  SchrijfBestand(tweeD, inhoud2D);
  EXPECT_TRUE(SchrijfInvoer2D(volmodellen::VolModel(), tweeD, true, in, shell));
  EXPECT_TRUE(SchrijfInvoer2D(volmodellen::VolModel(), drieD, false, in, shell));
  EXPECT_TRUE(shell.Berichten().empty());
}

TEST(Schrijver3D, VlakModelInDeRuimteLeestNietVoorbijZijnRijen) {
  // A plane model switched to 3D keeps its rows of the plane's width (coordinates of 2,
  // supports of 3, eccentricities of 4, node loads of 3 a node, masses of 2, ...): the 3D
  // writer reads the rest as a new row holds it (a support direction free, else 0), as it
  // does for a table shorter than its count, not whatever lies beyond the rows.
  Model vlak = volmodellen::VolModel();
  vlak.ProgrammaModus = "Kalvo3D";
  MaakTabellenOpMaat(vlak);
  ASSERT_FALSE(vlak.Excentriciteiten.empty());
  ASSERT_LT(vlak.Excentriciteiten[0].size(), 6u);
  Model opgevuld = vlak;
  for (auto& e : opgevuld.Excentriciteiten) e.resize(6, 0.0);
  for (auto& b : opgevuld.KnoopBelastingen) b.resize(static_cast<std::size_t>(6 * opgevuld.AantalKnopen + 1), 0.0);
  for (auto& m : opgevuld.KnoopMassas) m.resize(4, 0.0);
  for (auto& k : opgevuld.KnoopCoordinaten) k.resize(3, 0.0);
  for (auto& o : opgevuld.Opleggingen) o.resize(6, VrijeWaarde);
  for (auto& d : opgevuld.Imperfecties) d.resize(3, 0.0);
  for (auto& b : opgevuld.Bedding.BeddingGrootte) b.resize(3, 0.0);
  EXPECT_EQ(InvoerTekst3D(vlak), InvoerTekst3D(opgevuld));
}

TEST(LeesModel3D, ZwaartekrachtVolgtHetEenhedenStelsel) {
  // The gravity constant comes from the file's unit system, not from the model the file
  // is read into.
  const struct {
    const char* naam;
    std::array<unsigned char, 2> eenheden;
    double basis, g;
  } gevallen[] = {{"SI in een imperiaal model", {1, 1}, 1.0, 9.80665},
                  {"imperiaal in een SI-model", {0, 2}, 9.80665, 1.0}};
  for (const auto& g : gevallen) {
    SCOPED_TRACE(g.naam);
    Model md = LeegModel3D(0, 0);
    md.Eenheden = g.eenheden;
    Model basis;
    basis.ZwaartekrachtVersnelling = g.basis;
    const ModelLeesResultaat r = LeesModel3D(InvoerTekst3D(md), basis);
    EXPECT_TRUE(r.Volledig());
    EXPECT_EQ(r.model.Eenheden, g.eenheden);
    EXPECT_EQ(r.model.ZwaartekrachtVersnelling, g.g);
  }
}

TEST_F(Bestand3D, EenBestandDatNietOpengaatVerandertNiets) {
  Model md = VolModel3D();
  const std::string voor = InvoerTekst3D(md);
  sessie.Databestand = "oud.k3i";
  in.DefaultDirectory = "/werk/";
  const std::string pad = (map.pad() / "geen map" / "model.k3i").string();
  bool fout = false;
  EXPECT_FALSE(LeesInvoer3D(md, pad, fout, in, sessie, shell));
  EXPECT_TRUE(fout);
  EXPECT_EQ(shell.Teksten(), std::vector<std::string>{TResourceLocalizer::Tekst(in.TaalOffset, 1443) + "\n" + pad});
  EXPECT_EQ(InvoerTekst3D(md), voor);
  EXPECT_EQ(md.ProgrammaModus, "Kalvo3D");
  EXPECT_EQ(sessie.Databestand, "oud.k3i");
  EXPECT_EQ(in.DefaultDirectory, "/werk/");
  EXPECT_FALSE(std::filesystem::exists(map.pad() / "geen map"));  // no folder made

  // The safety copy that is not there is no news for the user.
  shell.Wis();
  EXPECT_FALSE(LeesInvoer3D(md, map.bestand("SafetyStore.k3i"), fout, in, sessie, shell));
  EXPECT_TRUE(fout);
  EXPECT_TRUE(shell.Berichten().empty());
}

// ---- Refused saves -------------------------------------------------------------------------

TEST_F(Bestand3D, MisluktOpslaanWordtGemeldBehalveDoorDeVeiligheidsopslag) {
  const Model md = VolModel3D();
  // A file open in another program: LibreOffice's lock file stands beside it.
  const std::string pad = map.bestand("in gebruik.k3i");
  SchrijfBestand(pad, "oude inhoud");
  SchrijfBestand(map.bestand(".~lock.in gebruik.k3i#"), "x");
  const std::string ontbrekend = (map.pad() / "geen map" / "model.k3i").string();
  in.DefaultDirectory = "/werk/";

  // A name longer than the file system allows names that limit.
  const std::string teLang(PadLimietenVoor(map.pad().string()).naam + 1, 'a');
  const std::string teLangTekst = TResourceLocalizer::Tekst(in.TaalOffset, 9294) + " " +
                                  std::to_string(teLang.size() - 1) + " " +
                                  TResourceLocalizer::Tekst(in.TaalOffset, 9295) + "\n" + teLang;
  struct Geval {
    std::string pad;
    std::string tekst;
  } gevallen[] = {{pad, TResourceLocalizer::Tekst(in.TaalOffset, 1444)},
                  // A folder that is gone is named as such, not as a general access error.
                  {ontbrekend, SchrijfBeletselTekst(SchrijfBeletsel::MapOntbreekt, ontbrekend, in.TaalOffset)},
                  {teLang, teLangTekst}};
  for (const auto& g : gevallen) {
    SCOPED_TRACE(g.tekst);
    shell.Wis();
    EXPECT_FALSE(SchrijfInvoer3D(md, g.pad, true, in, shell));
    EXPECT_EQ(shell.Teksten(), std::vector<std::string>{g.tekst});
    shell.Wis();
    EXPECT_FALSE(SchrijfInvoer3D(md, g.pad, false, in, shell));
    EXPECT_TRUE(shell.Berichten().empty());
    EXPECT_TRUE(shell.Geluiden().empty());
  }
  EXPECT_EQ(LeesBestand(pad), "oude inhoud");
  EXPECT_FALSE(std::filesystem::exists(map.pad() / "geen map"));
  EXPECT_EQ(in.DefaultDirectory, "/werk/");
}

}  // namespace

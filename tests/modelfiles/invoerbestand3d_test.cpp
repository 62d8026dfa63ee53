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
#include "support/invoerbestandhulp.h"
#include "support/testhulp.h"
#include "texts/localizer.h"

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

Model LeegModel3D(int n, int m) {
  Model md;
  Instellingen in;
  NieuwProbleemGegevens(md, in);
  md.ProgrammaModus = "Kalvo3D";
  md.AantalKnopen = n;
  md.AantalStaven = m;
  return md;
}

/// A 3D model that fills every section and every optional block of the file.
Model VolModel3D() {
  const int n = 3, m = 3, c = 2;
  Model md = LeegModel3D(n, m);
  md.AantalBasisBelastingen = c;
  md.KopTekst = "Hal 3D\rtweede regel\r";

  auto& p = md.PlotLayout3D;
  p.Zoemen = true;
  p.OogHoek = 0.5;
  p.ZoomFactor = 1.25;
  p.VerschuivingX3D = -3;
  p.VerschuivingY3D = 4;
  p.RotatieVector = {0, 0.25, 1};
  p.OogPunt = {10, 20, 30};
  p.KijkPunt = {1, 2, 3};
  p.ScrollBereikHorizontaal = 5;
  p.ScrollBereikVerticaal = 6;
  p.BeeldBreedte = 800;
  p.BeeldHoogte = 600;
  p.SchaalDoorsnedeHoogte = 2.5;

  auto& a = md.Aardbeving;
  a.Ingeschakeld = true;
  a.SpectrumType = 2;
  a.BodemType = 'C';
  a.GedragsFactor = 3.9;
  a.ImportanceFactor = 1.2;
  a.PiekVersnelling_agR = 2.5;
  a.OnderGrensFactor = 0.25;
  a.AantalEigenModes = 12;
  a.MaxAantalEigenFrequenties = 20;
  a.UitgebreideUitvoer = true;
  a.SpectrumType2[3] = {1.9, 0.11, 0.31, 1.3};

  md.Eenheden = {1, 2};
  md.KijkrichtingGewijzigd = true;
  md.StatischeBerekening3D = false;
  md.GeconcentreerdeMassamatrix = true;
  md.GeometrischNietLineair3D = true;
  md.AfbreekCriterium = 1e-6;
  md.ImperfectieAangegeven = true;
  md.ImperfectiesToepassen = false;
  md.Imperfecties = {{0.01, 0, -0.5}, {0, -0.02, 0}, {0.005, 0.005, 0.125}};
  md.VermenigvuldigingsfactorNietLineair = 1.2;
  md.BezwijkBerekeningNietLineair = true;
  md.OndergrensVermenigvuldiger = 0.5;
  md.BovengrensVermenigvuldiger = 3.0;

  md.BasisBelastingTeksten = {"", "Eigen gewicht", "Wind links"};
  md.AantalCombinaties = 2;
  md.CombinatieTeksten = {"", "UGT 1", "BGT"};
  md.AantalBasisBelastingenInCombinatie = {2, 1, 0};
  md.CombinatieBasisBelastingen = {{1, 2}, {2}, {}};
  md.CombinatieFactoren = {{1.35, 1.5}, {1.0}, {}};

  md.KnoopCoordinaten = {{0, 0, 0}, {0, 0, 4.5}, {6, -2, 5.25}};
  md.StaafKnopen = {{1, 2}, {2, 3}, {3, 1}};

  TStEig& st = md.StEig;
  md.ZwaartekrachtPositief = true;
  md.EigenGewichtBerekenen = false;
  md.ZwaartekrachtRichting = 'Y';
  st.STAAFTYPE = {"HEA 200", "", "Kolom rechts", ""};
  st.SE.assign(m, std::vector<double>(14));
  for (int k = 0; k < m; ++k)
    for (int i = 0; i < 14; ++i) st.SE[k][i] = (k + 1) * 100.0 + i + 0.125;
  st.WelvingZijde = {'L', 'R', 'F'};
  md.SpanningsBerekening3D = true;
  st.WeerstandsMom3D = {{1, 2, 3, 4, 5}, {0, 0, 0, 0, 0}, {6, 7, 8, 9, 10}};
  st.MaxMinSpanningen3D = {{235, -235}, {355, -355}, {0, 0}};
  md.SpanningsControleElastisch = false;
  md.KnikControleElastisch = true;
  st.InclusiefTorsieknikstabiliteit = false;
  st.EC3DataAanwezig = true;
  st.Gamma_M0 = 1.05;
  st.Gamma_M1 = 1.1;
  st.Gamma_m2 = 1.25;
  st.EC3RechthoekigeDoorsnede = {true, false, false};
  st.EC3IofHDoorsnede = {true, false, false};
  st.EC3RechthoekigeHolleDoorsnede = {false, true, false};
  st.EC3CirkelVormigHol = {false, true, false};
  st.EC3UVormigeDoorsnede = {false, false, true};
  st.EC3GewalstProfiel = {false, false, false};  // bar 1 welded
  auto drie = [](std::vector<double>& v, double basis) { v = {basis, basis + 1, basis + 2}; };
  drie(st.BreedteEC3RechthoekigeDoorsnede, 200);
  drie(st.HoogteEC3RechthoekigeDoorsnede, 400);
  drie(st.BreedteEC3IofHDoorsnede, 190);
  drie(st.HoogteEC3IofHDoorsnede, 290);
  drie(st.DikteLijfEC3IofHDoorsnede, 6.5);
  drie(st.DikteFlensEC3IofHDoorsnede, 10.5);
  drie(st.AfrondingEC3IofHDoorsnede, 18);
  drie(st.BreedteEC3RechthoekigeHolleDoorsnede, 150);
  drie(st.HoogteEC3RechthoekigeHolleDoorsnede, 250);
  drie(st.WandDikteEC3RechthoekigeHolleDoorsnede, 8);
  drie(st.AfrondingEC3RechthoekigeHolleDoorsnede, 12);
  drie(st.WanddikteEC3CirkelVormigHol, 5);
  drie(st.BreedteEC3UVormigeDoorsnede, 75);
  drie(st.HoogteEC3UVormigeDoorsnede, 160);
  drie(st.EC3UVormigeDoorsnedeDikteLijf, 7.5);
  drie(st.EC3UVormigeDoorsnedeDikteFlens, 11.5);
  drie(st.EC3UVormigeDoorsnedeStraal, 11);
  drie(st.EC3UYs, 18.4);
  drie(st.EC3UYm, 37.3);
  md.SpanningsControleEC5 = true;
  md.KnikControleEC5 = true;
  st.AndersGevormdType = {false, false, true};
  md.KnikControleEC3 = true;
  md.KnikEigenwaardenBerekenen = true;
  TKnikEnKip2D& kk = md.KnikEnKip2D;
  kk.KnikVerhoudingInHetVlakBerekend = {true, false, true};
  kk.OokUitHetVlakBerekenen = false;
  kk.InteractieFactorMethode = 1;
  kk.KnikInVlakVerhouding = {1, 0.7, 2};
  kk.KnikUitVlakVerhouding = {0.5, 1, 1.5};
  st.HoutMateriaalfactor.assign(m, {});
  st.HoutMateriaalfactor[0][1] = true;
  st.HoutMateriaalfactor[2][8] = true;
  st.HoutMateriaalfactorWaarde = {1.3, 1.25, 0};
  kk.RechtHoekigeHoutDoorsnede = {true, false, true};
  kk.HardHout = {false, true, false};
  kk.L_effVerhKnik = {0.9, 1, 0.95};
  st.HoutServiceKlasse = {{true, false, false}, {false, true, false}, {false, false, true}};
  st.HoutBelastingduurKlasse = {{true, false, false, false, false},
                                {false, false, false, true, false},
                                {false, false, false, false, true}};  // the earthquake case
  md.Wapening3DAanwezig = true;
  md.MomentVerschuiving3D = false;
  st.StaafGewapendbeton.assign(m + 1, std::vector<double>(8));
  for (int k = 0; k < m; ++k)
    for (int i = 0; i < 8; ++i) st.StaafGewapendbeton[k][i] = 10 * k + i + 0.5;
  md.MateriaalfactorEC1 = 1.1;
  md.MateriaalfactorEC2 = 1.4;
  md.MateriaalfactorEC3 = 0.9;
  md.MateriaalfactorEC4 = 1.2;
  md.MateriaalfactorEC5 = 0.2;
  md.MateriaalfactorEC6 = 0.16;
  md.HoekDwarskrachtWapening = 80;
  md.HoekDrukdiagonaal = 38;

  // Design list: one section of every shape and one of none.
  TOntwerpOptie& o = md.OntwerpOptie;
  o.Ingeschakeld = true;
  o.Herberekening = true;
  o.OokKleiner = true;
  o.Aantal = 6;
  o.Beschrijving = {"", "HEA 100", "RHS 100x50", "Massief 100x200", "CHS 88.9", "UPE 100",
                    "Vrij"};
  o.Eigenschappen3D.assign(7, {});
  for (int k = 1; k <= 6; ++k)
    for (int i = 0; i < 12; ++i) o.Eigenschappen3D[k][i] = k + i / 8.0;
  o.Actief = {false, true, false, true, true, true, false};
  o.EC3IofHDoorsnede = {false, true, false, false, false, false, false};
  o.EC3RechthoekigeHolleDoorsnede = {false, true, true, false, false, false, false};
  o.EC3RechthoekigeDoorsnede = {false, false, false, true, false, false, false};
  o.EC3CirkelVormigHol = {false, false, false, false, true, false, false};
  o.EC3UVormigeDoorsnede = {false, false, false, false, false, true, false};
  auto zeven = [](std::vector<double>& v, double basis) {
    v.assign(7, 0);
    for (int k = 1; k <= 6; ++k) v[k] = basis + k;
  };
  zeven(o.BreedteEC3IofHDoorsnede, 100);
  zeven(o.HoogteEC3IofHDoorsnede, 96);
  zeven(o.DikteLijfEC3IofHDoorsnede, 5);
  zeven(o.DikteFlensEC3IofHDoorsnede, 8);
  zeven(o.AfrondingEC3IofHDoorsnede, 12);
  zeven(o.BreedteEC3RechthoekigeHolleDoorsnede, 50);
  zeven(o.HoogteEC3RechthoekigeHolleDoorsnede, 100);
  zeven(o.WandDikteEC3RechthoekigeHolleDoorsnede, 4);
  zeven(o.AfrondingEC3RechthoekigeHolleDoorsnede, 6);
  zeven(o.BreedteEC3RechthoekigeDoorsnede, 100);
  zeven(o.HoogteEC3RechthoekigeDoorsnede, 200);
  zeven(o.WanddikteEC3CirkelVormigHol, 3.2);
  zeven(o.BreedteEC3UVormigeDoorsnede, 55);
  zeven(o.HoogteEC3UVormigeDoorsnede, 100);
  zeven(o.EC3UVormigeDoorsnedeDikteLijf, 4.5);
  zeven(o.EC3UVormigeDoorsnedeDikteFlens, 7.5);
  zeven(o.EC3UVormigeDoorsnedeStraal, 10);
  st.AanTePassenBijOntwerpoptie = {false, true, false, true};  // bar b at index b

  md.DwarskrachtVervorming3D = true;
  md.KnoopMassas = {{100, 1, 2, 3}, {0, 0, 0, 0}, {250.5, 0, 0, 7}};

  md.Opleggingen = {{}, {0, 0, 0, 0, 0, 0}, {VrijeWaarde, 0.01, VrijeWaarde, 0, 0, VrijeWaarde},
                    {VrijeWaarde, VrijeWaarde, VrijeWaarde, VrijeWaarde, VrijeWaarde, VrijeWaarde}};
  md.Scharniercodes3D = {{'1', 'V'}, {'7', '3'}, {'V', 'F'}};
  md.Excentriciteiten = {{0, 0, 0.1, 0, 0, -0.1}, {0, 0, 0, 0, 0, 0}, {0.05, 0, 0, 0, 0.2, 0}};

  md.KnoopBelastingen.assign(c + 1, std::vector<double>(6 * n + 1));
  md.KnoopBelastingen[0][2] = -10;
  md.KnoopBelastingen[0][6 * 2 + 4] = 3.5;

  auto& v = md.VerdeeldeBelastingen3D;
  v.staafbelX.assign(c, std::vector<belasttypeX>(m + 1));
  v.staafbelY.assign(c, std::vector<belasttypeY>(m + 1));
  v.staafbelZ.assign(c, std::vector<belasttypeZ>(m + 1));
  v.staafbelDCX.assign(c, std::vector<double>(m + 1));
  v.staafbelDCY.assign(c, std::vector<double>(m + 1));
  v.staafbelDCZ.assign(c, std::vector<double>(m + 1));
  v.StaafBel3DGlobaal.assign(c, std::vector<bool>(m + 1));
  v.staafbelZ[0][1] = {-5, -7.5};
  v.staafbelX[0][2] = {1, 0};
  v.StaafBel3DGlobaal[0][1] = true;
  v.staafbelDCY[0][1] = 0.05;

  md.AantalPuntlasten3D = {{1, 0, 2}, {0, 0, 0}};
  md.Puntlasten3D.assign(c, {});
  md.Puntlasten3D[0][0] = {{2, 1.5, 10, 0.02, true}};
  md.Puntlasten3D[0][2] = {{1, 0.5, -4, 0, false}, {3, 2.25, -6, -0.01, true}};

  md.TemperatuurBelasting3DAanwezig = true;
  md.TemperatuurBelastingen3D.assign(c + 1, std::vector<std::array<double, 4>>(m + 1));
  md.TemperatuurBelastingen3D[1][2] = {20, 5, -5, 1.2e-5};

  md.WillekeurigeBelasting3DAanwezig = true;
  md.WillekeurigeBelastingen3D.assign(c, {});
  for (auto& g : md.WillekeurigeBelastingen3D)
    for (auto* l : {&g.XRichting, &g.YRichting, &g.ZRichting}) l->resize(m);
  auto& w = md.WillekeurigeBelastingen3D[0].ZRichting[1];
  w.Globaal = true;
  w.Belasting[0] = 0;
  w.Belasting[1] = -2;
  w.Belasting[2] = 3;
  w.Belasting[3] = -4;
  w.AfstDC = 0.03;
  md.WillekeurigeBelastingen3D[0].YRichting[0].AfstDC = -0.02;

  md.AantalVerendeKnopen = 2;
  md.VerendeKnopen.KnNr = {0, 3, 3};
  md.VerendeKnopen.Veerstijfh = {{}, {0, 1000, 2000, 3000, 0, 0, 0}, {0, 0, 0, 0, 10, 20, 30}};
  md.AantalBeddingStaven = 1;
  md.Bedding.BeddingStaafNr = {2};
  md.Bedding.BeddingGrootte = {{0, 5000, 6000}};
  md.RasterLijnen = {8, 9, 10};
  return md;
}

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

TEST(Rondgang3D, StandaardKniklengtefactorenBlijvenGemerkt) {
  Model md = VolModel3D();
  md.KnikEnKip2D.KnikInVlakStandaard = {false, true, false};
  md.KnikEnKip2D.KnikUitVlakStandaard = {false, false, true};
  const std::string t = InvoerTekst3D(md);
  EXPECT_NE(t.find(" 7.00000000000000E-0001  1.00000000000000E+0000 Default:YN\r\n"), std::string::npos);
  const ModelLeesResultaat r = LeesModel3D(t);
  ASSERT_TRUE(r.Volledig());
  EXPECT_EQ(r.model.KnikEnKip2D.KnikInVlakStandaard, (std::vector<bool>{false, true, false}));
  EXPECT_EQ(r.model.KnikEnKip2D.KnikUitVlakStandaard, (std::vector<bool>{false, false, true}));
  EXPECT_EQ(r.model.KnikEnKip2D.KnikUitVlakVerhouding, md.KnikEnKip2D.KnikUitVlakVerhouding);
  EXPECT_EQ(InvoerTekst3D(r.model), t);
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

TEST(LeesModel3D, FoutNoemtRegelEnVerwachting) {
  // Reading stops at the value that cannot be read; the result names its line and what was
  // expected there, and keeps the class and message the error box shows.
  struct Geval {
    const char* naam;
    std::string oud, nieuw;
    const char* verwacht;
    const char* klasse;
  };
  const std::string tekst = InvoerTekst3D(VolModel3D());
  const Geval gevallen[] = {
      {"komma in een coordinaat", "Z-Coordinates\r\n    0.00000000000000E+0000",
       "Z-Coordinates\r\n   1,5", "a real number", "EInOutError"},
      {"excentriciteit aan de vorige vastgeplakt", "E+0000-1.00000000000000E-0001",
       "E+0000-1.0000000000000xE-0001", "a real number", "EInOutError"},
      {"spectrumtype buiten een byte", "  Spectrum_Type\r\n2\r\n", "  Spectrum_Type\r\n300\r\n",
       "an integer from 0 to 255", "ERangeError"},
  };
  for (const auto& g : gevallen) {
    SCOPED_TRACE(g.naam);
    const auto [t, regel] = Vervang(tekst, g.oud, g.nieuw);
    ASSERT_GT(regel, 0);
    const ModelLeesResultaat r = LeesModel3D(t);
    ASSERT_FALSE(r.Volledig());
    EXPECT_EQ(r.Fout->Regel, regel);
    EXPECT_EQ(r.Fout->Verwacht, g.verwacht);
    EXPECT_EQ(r.Fout->Fout.KlasseNaam, g.klasse);
    EXPECT_EQ(r.model.KopTekst, "Hal 3D\rtweede regel\r");  // read before the fault
    EXPECT_EQ(r.model.AantalBeddingStaven, 0);                 // after it: the reset's
  }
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

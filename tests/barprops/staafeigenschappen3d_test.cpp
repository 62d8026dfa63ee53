// The 3D bar-property window's engine: opening, cells, the check mode, the checks and the
// store of OK.

#include "barprops/staafeigenschappen3d.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <numbers>

#include "barprops/eigenschappentabel.h"
#include "core/instellingen.h"
#include "core/opnameshell.h"
#include "eigenanalysis/kritiekefactoren3d.h"
#include "model/model.h"
#include "model/nummering.h"
#include "modelfiles/invoerbestand3d.h"
#include "modelfiles/leesresultaat.h"
#include "numbers/format.h"
#include "solver3d/berekening3d.h"
#include "support/modelbouwer3d.h"
#include "support/testhulp.h"
#include "texts/localizer.h"

// A namespace of its own: the test program compiles several test files as one.
namespace staafeigenschappen3d_test {

namespace {

std::string T(int n) { return TResourceLocalizer::Tekst(20000, n); }

// Three steel bars (kN, m; E 2.1e8, ν 0.3) that pass every check of a static run with
// stresses in the elastic mode.
Model DrieStaven() {
  kvtest3d::ModelBouwer3D b;
  for (int k = 0; k < 4; ++k) b.Knoop(4.0 * k, 0, 0);
  for (int s = 1; s <= 3; ++s) b.Staaf(s, s + 1, 2.1e8, 2.1e8 / 2.6, 5e-3, 1e-7, 8e-5, 6e-6);
  Model m = b.m;
  m.Eenheden = {1, 1};
  m.StatischeBerekening3D = true;
  m.SpanningsBerekening3D = true;
  m.SpanningsControleElastisch = true;
  for (int s = 0; s < 3; ++s) {
    auto& r = m.StEig.SE[static_cast<std::size_t>(s)];
    r[7] = 7850;
    r[10] = 0;
    m.StEig.WelvingZijde[static_cast<std::size_t>(s)] = 'F';
  }
  m.StEig.WeerstandsMom3D.assign(3, {5e-4, 5e-4, 8e-5, 8e-5, 1e-6});
  m.StEig.MaxMinSpanningen3D.assign(3, {235, -235});
  return m;
}

class OKControle3D : public ::testing::Test {
 protected:
  void SetUp() override { in.GeluidBoodschap = false; }
  OKUitkomst3D Controleer(Model& m, OKKeuzes3D k = {false, 'Z', true}) {
    PoissonRij p = OpenStaafEigenschappen3D(m);
    if (poisson) poisson(p);
    return ControleerStaafEigenschappen3D(m, p, k, in, shell);
  }
  Instellingen in;
  OpnameShell shell;
  std::function<void(PoissonRij&)> poisson;
};

TEST_F(OKControle3D, GoedModelGaatDoor) {
  Model m = DrieStaven();
  EXPECT_FALSE(Controleer(m).fout);
  EXPECT_TRUE(shell.Berichten().empty());
}

TEST_F(OKControle3D, ElkeMeldingOpEenFouteRij) {
  struct Geval {
    const char* naam;
    std::function<void(Model&)> maakFout;
    std::string melding;
    int pagina;
  };
  auto se = [](Model& m, int e, double v) { m.StEig.SE[1][static_cast<std::size_t>(e)] = v; };
  const std::vector<Geval> gevallen = {
      {"dichtheid", [&](Model& m) { se(m, 7, -1); }, "Density of beam no.   2 has to be larger "
                                                     "or equal to zero.", Pagina3DMateriaal},
      {"E", [&](Model& m) { se(m, 0, 0); }, "Youngs-modulus of beam no.   2 has to be larger "
                                            "than zero.", Pagina3DMateriaal},
      {"A", [&](Model& m) { se(m, 2, 0); }, "Area of beam no.   2 has to be larger than zero.", Pagina3DGeometrie},
      {"Ixx", [&](Model& m) { se(m, 3, 0); }, "Moment of inertia Ixx (torsion) of beam no.   2 has to be larger than "
                                              "zero.", Pagina3DGeometrie},
      {"H", [&](Model& m) { se(m, 10, -1e-9); }, "Warping constant H (torsion) of beam no.   2 has to be larger or "
                                                 "equal to zero.", Pagina3DGeometrie},
      {"Iyy", [&](Model& m) { se(m, 4, 0); }, "Moment of inertia Iyy (bending) of beam no.   2 has to be larger than "
                                              "zero.", Pagina3DGeometrie},
      {"Izz", [&](Model& m) { se(m, 5, -1); }, "Moment of inertia Izz (bending) of beam no.   2 has to be larger "
                                               "than zero.", Pagina3DGeometrie},
      {"beta -361", [&](Model& m) { se(m, 6, -361 * std::numbers::pi / 180); },
          "The angle of rotation of the beam axis (Beta) has been entered larger than 360 degrees; it concerns beam "
          "no. 2", Pagina3DGeometrie},
      {"vormfactor", [&](Model& m) { se(m, 9, -0.1); }, "Shape factor Z-axis of beam no.   2 has to be larger or "
                                                        "equal to zero.", Pagina3DDwarskracht},
      {"W onder Z", [&](Model& m) { m.StEig.WeerstandsMom3D[1][3] = 0; },
          "Modulus in Z-direction (UNDER) of beam no.   2 has to be larger than zero.", Pagina3DSpanningen1},
      {"max. spanning", [&](Model& m) { m.StEig.MaxMinSpanningen3D[1][0] = -1; },
          "Maximum allowable stress of beam no.   2 has to be larger or equal to zero.",
       Pagina3DSpanningen2},
      {"grensspanning 0", [&](Model& m) { m.StEig.MaxMinSpanningen3D[1][1] = 0; },
          "For the calculation of stresses for the minimal allowable stress for beam no. 2 a value unequal to zero "
          "has to be entered",
       Pagina3DSpanningen2},
      {"vormfactor > 2", [&](Model& m) { se(m, 8, 2.5); }, T(4452), Pagina3DDwarskracht},
      {"aardbeving", [&](Model& m) {
         m.OntwerpOptie.Ingeschakeld = true;
         m.StEig.AanTePassenBijOntwerpoptie.assign(4, true);
         m.OntwerpOptie.Actief.assign(3, true);
         m.Aardbeving.Ingeschakeld = true;
       }, T(4668), Pagina3DMateriaal},
      {"Eurocode in imperial", [&](Model& m) { m.Eenheden = {0, 1}, m.SpanningsControleElastisch = false; }, T(4153),
       Pagina3DSpanningen1},
  };
  for (const Geval& g : gevallen) {
    SCOPED_TRACE(g.naam);
    Model m = DrieStaven();
    g.maakFout(m);
    shell.Wis();
    const OKUitkomst3D u = Controleer(m);
    EXPECT_TRUE(u.fout);
    EXPECT_EQ(u.pagina, g.pagina);
    ASSERT_EQ(shell.Berichten().size(), 1u);
    EXPECT_EQ(shell.Berichten()[0].tekst, g.melding);
  }
}

TEST_F(OKControle3D, PoissonGrenzen) {
  for (const auto& [nu, goed] : std::vector<std::pair<double, bool>>{{0.5, true}, {0.001, true}, {0.0, false}, {0.51, false}}) {
    SCOPED_TRACE(nu);
    Model m = DrieStaven();
    poisson = [nu](PoissonRij& p) { p[2] = nu; };
    shell.Wis();
    EXPECT_EQ(Controleer(m).fout, !goed);
    if (!goed) {
      EXPECT_EQ(shell.Berichten().at(0).tekst, "The constant of Poisson of beam "
                                               "no.   3" + (nu > 0.5 ? T(3085) : T(656)));
    }
  }
}

TEST_F(OKControle3D, GrensgevallenEnVerhoudingAlleenBuitenElastisch) {
  Model m = DrieStaven();
  m.StEig.SE[0][6] = 360 * std::numbers::pi / 180;  // 360 degrees passes
  m.StEig.SE[0][10] = 0;                           // H of 0 passes
  EXPECT_FALSE(Controleer(m).fout);
  // A ratio below 1 is refused in the Eurocode 3 mode only (the opening shows it as 1.000,
  // so it is typed below 1 after the opening).
  poisson = nullptr;
  Model e = DrieStaven();
  e.SpanningsControleElastisch = false;
  PoissonRij p = OpenStaafEigenschappen3D(e);
  e.StEig.SE[0][12] = 0.9;
  const OKUitkomst3D u = ControleerStaafEigenschappen3D(e, p, {false, 'Z', true}, in, shell);
  EXPECT_TRUE(u.fout);
  EXPECT_EQ(shell.Berichten().back().tekst, "The ratio between plastic and elastic modulus of beam no.   1 in "
                                            "relation to the local Z-axis has to be larger are equal to one.");
  Model el = DrieStaven();
  p = OpenStaafEigenschappen3D(el);
  el.StEig.SE[0][12] = 0.9;
  shell.Wis();
  EXPECT_FALSE(ControleerStaafEigenschappen3D(el, p, {false, 'Z', true}, in, shell).fout);
}

TEST_F(OKControle3D, VragenDichtheidTorsieEnWelving) {
  // Density 0 with self weight: No refuses on page 0.
  Model m = DrieStaven();
  m.StEig.SE[1][7] = 0;
  shell.Antwoord(BoxAntwoord::Nee);
  OKUitkomst3D u = Controleer(m, {true, 'Z', true});
  EXPECT_TRUE(u.fout);
  EXPECT_EQ(shell.Berichten().back().tekst, "The influence of self weight will be calculated; the specific density "
                                            "of beam no.   2 has been entered as zero. Is this intended?");
  // A very small torsion constant asks; Cancel asks no more and refuses nothing.
  Model t = DrieStaven();
  for (auto& r : t.StEig.SE) r[3] = 1e-7 * (r[4] + r[5]);
  shell.Wis();
  shell.Antwoord(BoxAntwoord::Annuleren);
  EXPECT_FALSE(Controleer(t).fout);
  ASSERT_EQ(shell.Berichten().size(), 1u);
  EXPECT_EQ(shell.Berichten()[0].tekst, "For beam no. 1 a very small value for the torsion stiffness (IXX) has been "
                                        "entered; is this meant to be so low?");
  // Restrained warping at every bar: No refuses on page 1.
  Model w = DrieStaven();
  for (auto& r : w.StEig.SE) r[10] = 1e-9;
  w.StEig.WelvingZijde.assign(3, 'B');
  shell.Wis();
  shell.Antwoord(BoxAntwoord::Nee);
  u = Controleer(w);
  EXPECT_TRUE(u.fout);
  EXPECT_EQ(u.pagina, Pagina3DGeometrie);
  EXPECT_EQ(shell.Berichten().back().tekst, T(4835));
}

TEST_F(OKControle3D, BetonWaardenGecontroleerd) {
  Model m = DrieStaven();
  m.Wapening3DAanwezig = true;
  m.SpanningsControleElastisch = false;
  m.StEig.WeerstandsMom3D.clear();  // the moduli are not asked in the concrete mode
  PoissonRij p = OpenStaafEigenschappen3D(m);
  // Width 0 became the equivalent rectangle, the grades 35 and 500.
  EXPECT_NEAR(m.StEig.StaafGewapendbeton[0][0], std::sqrt(12 * 6e-6 / 5e-3), 1e-12);
  EXPECT_NEAR(m.StEig.StaafGewapendbeton[0][3], std::sqrt(12 * 8e-5 / 5e-3), 1e-12);
  EXPECT_EQ(m.StEig.StaafGewapendbeton[2][6], 35.0);
  EXPECT_EQ(m.StEig.StaafGewapendbeton[2][7], 500.0);
  const OKUitkomst3D u = ControleerStaafEigenschappen3D(m, p, {false, 'Z', true}, in, shell);
  EXPECT_EQ(shell.Berichten().size(), 1u);  // a cover of 0
  EXPECT_EQ(shell.Berichten().at(0).tekst, "The concrete cover at the left side of beam 1 has to be larger than zero");
  EXPECT_EQ(u.pagina, Pagina3DSpanningen1);
  for (auto& r : m.StEig.StaafGewapendbeton) r[1] = r[2] = r[4] = r[5] = 0.03;
  shell.Wis();
  EXPECT_FALSE(ControleerStaafEigenschappen3D(m, p, {false, 'Z', true}, in, shell).fout);
}

TEST_F(OKControle3D, OpslaanGSchakelaarsEnSluitnoot) {
  Model m = DrieStaven();
  PoissonRij p = OpenStaafEigenschappen3D(m);
  p[1] = 0.25;
  m.StEig.SE[2][9] = 1.2;
  OpslaanStaafEigenschappen3D(m, p, {true, 'Y', false}, in, shell);
  EXPECT_DOUBLE_EQ(m.StEig.SE[1][1], 2.1e8 / 2.5);
  EXPECT_TRUE(m.EigenGewichtBerekenen);
  EXPECT_EQ(m.ZwaartekrachtRichting, 'Y');
  EXPECT_TRUE(m.DwarskrachtVervorming3D);
  EXPECT_FALSE(m.SpanningsBerekening3D);
  ASSERT_EQ(shell.Berichten().size(), 1u);
  EXPECT_EQ(shell.Berichten()[0].tekst, T(732));
}

TEST(StaafEigenschappen3D, OpenenZetBeginwaarden) {
  Model m = DrieStaven();
  m.StEig.SE[0][1] = 0;        // G 0: ν shown as 0.001
  m.StEig.SE[1][1] = 2.1e8;    // ν −0.5 shown as 0.000
  m.StEig.WelvingZijde[0] = 26;
  m.StEig.WelvingZijde[1] = 0;
  m.StEig.WelvingZijde[2] = 'x';
  m.StEig.SE[2][11] = 0;
  m.StEig.MaxMinSpanningen3D.clear();
  PoissonRij p = OpenStaafEigenschappen3D(m);
  EXPECT_EQ(CelTekst3D(m, p, Tabel3D::Materiaal, 1, 4, 20000), "0.001");
  EXPECT_EQ(CelTekst3D(m, p, Tabel3D::Materiaal, 2, 4, 20000), "0.000");
  EXPECT_EQ(CelTekst3D(m, p, Tabel3D::Materiaal, 3, 4, 20000), "0.300");
  // An empty letter (a control character too, which the file's reader trims off) is the
  // "B" of the file and the stiffness; any other that is no letter of the set is free.
  EXPECT_EQ(m.StEig.WelvingZijde[0], 'B');
  EXPECT_EQ(m.StEig.WelvingZijde[1], 'B');
  EXPECT_EQ(m.StEig.WelvingZijde[2], 'F');
  EXPECT_EQ(m.StEig.SE[2][11], 1.0);
  EXPECT_EQ(m.StEig.MaxMinSpanningen3D.size(), 3u);
  EXPECT_EQ(CelTekst3D(m, p, Tabel3D::Geometrie, 2, Kol3DWelving, 20000), "   B");
  EXPECT_EQ(CelTekst3D(m, p, Tabel3D::Geometrie, 3, Kol3DWelving, 20000), "   F");
  EXPECT_EQ(CelTekst3D(m, p, Tabel3D::Geometrie, 1, Kol3DA, 20000), " 5.00000E-03");
}

TEST(StaafEigenschappen3D, CellenSchrijven) {
  Model m = DrieStaven();
  PoissonRij p = OpenStaafEigenschappen3D(m);
  // Beta typed in degrees, stored in radians and shown again.
  ASSERT_TRUE(SchrijfCel3D(m, p, Tabel3D::Geometrie, 2, Kol3DBeta, "90"));
  EXPECT_DOUBLE_EQ(m.StEig.SE[1][6], std::numbers::pi / 2);
  EXPECT_EQ(CelTekst3D(m, p, Tabel3D::Geometrie, 2, Kol3DBeta, 20000), " 90.00");
  // ν sets G; a new E keeps ν.
  ASSERT_TRUE(SchrijfCel3D(m, p, Tabel3D::Materiaal, 1, 4, "0,2"));
  EXPECT_DOUBLE_EQ(m.StEig.SE[0][1], 2.1e8 / 2.4);
  ASSERT_TRUE(SchrijfCel3D(m, p, Tabel3D::Materiaal, 1, 3, "1.2e7"));
  EXPECT_DOUBLE_EQ(m.StEig.SE[0][1], 1.2e7 / 2.4);
  // The warping cell takes its last letter; a cell without one changes nothing.
  ASSERT_TRUE(SchrijfCel3D(m, p, Tabel3D::Geometrie, 3, Kol3DWelving, " rL"));
  EXPECT_EQ(m.StEig.WelvingZijde[2], 'L');
  EXPECT_FALSE(SchrijfCel3D(m, p, Tabel3D::Geometrie, 3, Kol3DWelving, "  "));
  EXPECT_EQ(m.StEig.WelvingZijde[2], 'L');
  // A text that is no number is not taken and is refused by OK naming its bar.
  EXPECT_FALSE(SchrijfCel3D(m, p, Tabel3D::Weerstandsmomenten, 2, 3, "1.2.3"));
  EXPECT_EQ(m.StEig.WeerstandsMom3D[1][2], 8e-5);
  auto tabel = MaakTabel3D(Tabel3D::Weerstandsmomenten, p);
  EXPECT_FALSE(tabel->CelFout(2, 3, "Wz", "1.2.3", 20000).empty());
  EXPECT_TRUE(tabel->CelFout(2, 3, "Wz", "1.5e-4", 20000).empty());
  // Limit stresses and grades.
  ASSERT_TRUE(SchrijfCel3D(m, p, Tabel3D::Grensspanningen, 3, 2, "-355"));
  EXPECT_EQ(m.StEig.MaxMinSpanningen3D[2][1], -355.0);
}

TEST(StaafEigenschappen3D, DrukGrensZonderTekenKrijgtHetMinteken) {
  // The minimum allowable stress is a compression (OK refuses one above 0): typed without
  // its sign it is stored negative and the cell shows the sign; the tension column and a
  // text that is no number are left as typed.
  struct Geval {
    const char* getypt;
    int kol;
    double opgeslagen;
    const char* getoond;
  };
  const Geval gevallen[] = {{"355", 2, -355, "-355"},      {" +355 ", 2, -355, "-355"}, {"-235", 2, -235, "-235"},
                            {"0", 2, 0, "0"},              {"3.55e2", 2, -355, "-3.55e2"}, {"355", 1, 355, "355"}};
  for (const Geval& g : gevallen) {
    SCOPED_TRACE(std::string(g.getypt) + " in column " + std::to_string(g.kol));
    Model m = DrieStaven();
    PoissonRij p = OpenStaafEigenschappen3D(m);
    ASSERT_TRUE(SchrijfCel3D(m, p, Tabel3D::Grensspanningen, 2, g.kol, g.getypt));
    EXPECT_EQ(m.StEig.MaxMinSpanningen3D[1][static_cast<std::size_t>(g.kol - 1)], g.opgeslagen);
    EXPECT_EQ(GenomenTekst3D(Tabel3D::Grensspanningen, g.kol, g.getypt), g.getoond);
  }
  EXPECT_EQ(GenomenTekst3D(Tabel3D::Grensspanningen, 2, "1.2.3"), "1.2.3");
  EXPECT_EQ(GenomenTekst3D(Tabel3D::Weerstandsmomenten, 2, "355"), "355");
}

TEST(StaafEigenschappen3D, EenWaardeKopierenEnTerugzetten) {
  Model m = DrieStaven();
  PoissonRij p = OpenStaafEigenschappen3D(m);
  auto tabel = MaakTabel3D(Tabel3D::Materiaal, p);
  tabel->Onthoud(m);
  SchrijfCel3D(m, p, Tabel3D::Materiaal, 1, 4, "0.2");
  tabel->KopieerWaarde(m, 4, 1, 3);  // ν and G go down together
  EXPECT_EQ(p[2], 0.2);
  EXPECT_EQ(m.StEig.SE[2][1], m.StEig.SE[0][1]);
  tabel->HerstelWaarde(m, 3, 4);
  EXPECT_DOUBLE_EQ(p[2], 0.3);
  EXPECT_DOUBLE_EQ(m.StEig.SE[2][1], 2.1e8 / 2.6);
}

TEST(StaafEigenschappen3D, KolomPijlenVerbindenAlleenHunParen) {
  Model m = DrieStaven();
  OpenStaafEigenschappen3D(m);
  const double w = 1.0 / 7.0;
  m.StEig.WeerstandsMom3D[1][3] = w;
  BetonStandaard3D(m);
  m.StEig.StaafGewapendbeton[1][4] = w;
  EXPECT_TRUE(KopieerKolom3D(m, Tabel3D::Weerstandsmomenten, 2, 4, 3));  // Z moduli, right to left
  EXPECT_EQ(m.StEig.WeerstandsMom3D[1][2], w);
  EXPECT_TRUE(KopieerKolom3D(m, Tabel3D::BetonDoorsnede, 2, 5, 6));  // cover at top onto bottom
  EXPECT_EQ(m.StEig.StaafGewapendbeton[1][5], w);
  const auto moduli = m.StEig.WeerstandsMom3D;
  const auto beton = m.StEig.StaafGewapendbeton;
  EXPECT_FALSE(KopieerKolom3D(m, Tabel3D::Weerstandsmomenten, 2, 2, 3));  // a Y onto a Z modulus
  EXPECT_FALSE(KopieerKolom3D(m, Tabel3D::BetonDoorsnede, 2, 3, 4));      // a cover onto a height
  EXPECT_FALSE(KopieerKolom3D(m, Tabel3D::Grensspanningen, 2, 1, 2));
  EXPECT_EQ(m.StEig.WeerstandsMom3D, moduli);
  EXPECT_EQ(m.StEig.StaafGewapendbeton, beton);
}

TEST(StaafEigenschappen3D, ControleWijzeKnikEnStatusRegel) {
  Model m = DrieStaven();
  m.KnikControleElastisch = m.KnikControleEC5 = true;
  ZetControleWijze3D(m, 2);
  EXPECT_EQ(ControleWijzeItem3D(m), 2);
  ZetKnikVinkje3D(m, true);
  EXPECT_TRUE(m.KnikControleEC3);
  EXPECT_FALSE(m.KnikControleElastisch);
  EXPECT_FALSE(m.KnikControleEC5);
  EXPECT_EQ(StatusRegel3D(m, 20000), (std::array<std::string, 3>{T(4489), T(842), T(4491)}));
  ZetControleWijze3D(m, 1);
  EXPECT_TRUE(m.Wapening3DAanwezig);
  EXPECT_EQ(m.StEig.StaafGewapendbeton.at(2).at(7), 500.0);
  EXPECT_EQ(StatusRegel3D(m, 20000), (std::array<std::string, 3>{T(4489), T(4150), ""}));
  ZetControleWijze3D(m, 3);
  EXPECT_FALSE(m.Wapening3DAanwezig);
  EXPECT_EQ(ControleWijzeItem3D(m), 3);
  m.SpanningsBerekening3D = false;
  EXPECT_EQ(StatusRegel3D(m, 20000), (std::array<std::string, 3>{T(4490), "", ""}));
}

TEST(StaafEigenschappen3D, IngevoerdOpgeslagenEnHerlezen) {
  Model m = DrieStaven();
  PoissonRij p = OpenStaafEigenschappen3D(m);
  ASSERT_TRUE(SchrijfCel3D(m, p, Tabel3D::Materiaal, 1, 1, "HE 200 A"));
  ASSERT_TRUE(SchrijfCel3D(m, p, Tabel3D::Materiaal, 2, 4, "0.25"));
  ASSERT_TRUE(SchrijfCel3D(m, p, Tabel3D::Geometrie, 3, Kol3DBeta, "30"));
  ASSERT_TRUE(SchrijfCel3D(m, p, Tabel3D::Geometrie, 3, Kol3DH, "1.1e-8"));
  ASSERT_TRUE(SchrijfCel3D(m, p, Tabel3D::Geometrie, 3, Kol3DWelving, "L"));
  ASSERT_TRUE(SchrijfCel3D(m, p, Tabel3D::Dwarskracht, 1, 2, "1.2"));
  ASSERT_TRUE(SchrijfCel3D(m, p, Tabel3D::Weerstandsmomenten, 2, 5, "2e-6"));
  ASSERT_TRUE(SchrijfCel3D(m, p, Tabel3D::Grensspanningen, 1, 1, "355"));
  Instellingen in;
  in.GeluidBoodschap = false;
  OpnameShell shell;
  const OKKeuzes3D k{true, 'X', true};
  ASSERT_FALSE(ControleerStaafEigenschappen3D(m, p, k, in, shell).fout);
  OpslaanStaafEigenschappen3D(m, p, k, in, shell);
  const auto gelezen = LeesModel3D(InvoerTekst3D(m));
  ASSERT_TRUE(gelezen.Volledig());
  const Model& r = gelezen.model;
  EXPECT_EQ(r.StEig.STAAFTYPE.at(0), "HE 200 A");
  EXPECT_NEAR(r.StEig.SE[1][1], 2.1e8 / 2.5, 1e-6 * 2.1e8);
  EXPECT_NEAR(r.StEig.SE[2][6], std::numbers::pi / 6, 1e-9);
  EXPECT_NEAR(r.StEig.SE[2][10], 1.1e-8, 1e-14);
  EXPECT_EQ(r.StEig.WelvingZijde.at(2), 'L');
  EXPECT_NEAR(r.StEig.SE[0][9], 1.2, 1e-12);
  EXPECT_NEAR(r.StEig.WeerstandsMom3D.at(1)[4], 2e-6, 1e-12);
  EXPECT_NEAR(r.StEig.MaxMinSpanningen3D.at(0)[0], 355, 1e-9);
  EXPECT_TRUE(r.EigenGewichtBerekenen);
  EXPECT_EQ(r.ZwaartekrachtRichting, 'X');
  EXPECT_TRUE(r.DwarskrachtVervorming3D);
  EXPECT_TRUE(r.SpanningsBerekening3D);
}

// A bar entered without a warping letter is restrained at both ends ("B") in the model, the
// window and the file alike. An IPE 300 beam of 6 m (kN, m: 604 cm⁴, It 20.1 cm⁴, Iw
// 125.9·10³ cm⁶) on fork supports under a uniform moment M keeps its critical factor as
// entered, after a save, after the bar properties opened and after a second save and a
// reopen; the factor is that of the program's restrained warping, a factor w on G·It:
// αcr·M = (π/L)·√(E·Iz·w·G·It), w = 1/(1 − tanh μ/μ), μ = (L/2)·√(G·It/(E·Iw)) (free
// warping, "F", would give w = 1: 24 % lower here).
TEST(StaafEigenschappen3D, LegeWelvingsLetterIsBInModelVensterEnBestand) {
  constexpr double E = 2.1e8, G = 8.1e7, L = 6.0, M = 10;
  constexpr double A = 53.8e-4, Iy = 8356e-8, Iz = 604e-8, It = 20.1e-8, Iw = 125.9e-9;
  kvtest3d::ModelBouwer3D b;
  b.Knoop(0, 0, 0);
  b.Knoop(L, 0, 0);
  b.Staaf(1, 2, E, G, A, It, Iy, Iz);
  b.m.StEig.SE[0][10] = Iw;
  b.m.StEig.WelvingZijde[0] = '\0';  // as a bar table leaves a new bar
  b.Oplegging(1, {0, 0, 0, 0, kvtest3d::VRIJ, kvtest3d::VRIJ});
  b.Oplegging(2, {kvtest3d::VRIJ, 0, 0, 0, kvtest3d::VRIJ, kvtest3d::VRIJ});
  b.KnoopLast(1, 1, {0, 0, 0, 0, M, 0});
  b.KnoopLast(1, 2, {0, 0, 0, 0, -M, 0});
  b.m.KnikEigenwaardenBerekenen = true;
  b.m.KnikControleEC3 = true;
  auto alfaCr = [](const Model& m) {
    OpnameShell shell;
    Resultaten3D r;
    KnikFactor3D f;
    EXPECT_TRUE(BerekenConstructie3D(m, {}, shell, r));
    EXPECT_TRUE(BepaalKnikfactor3D(m, r, 0, true, {}, shell, f));
    return f.factor;
  };
  auto heropend = [](const std::string& tekst) {
    ModelLeesResultaat gelezen = LeesModel3D(tekst);
    EXPECT_TRUE(gelezen.Volledig());
    return gelezen.model;
  };
  const double mu = L / 2 * std::sqrt(G * It / (E * Iw));
  const double w = 1 / (1 - std::tanh(mu) / mu);
  const double verwacht = std::numbers::pi / L * std::sqrt(E * Iz * w * G * It) / M;

  Model& m = b.m;
  const double ingevoerd = alfaCr(m);
  ExpectRel(ingevoerd, verwacht, 3e-4);
  const std::string eerste = InvoerTekst3D(m);
  const PoissonRij p = OpenStaafEigenschappen3D(m);
  EXPECT_EQ(CelTekst3D(m, p, Tabel3D::Geometrie, 1, Kol3DWelving, 20000), "   B");
  EXPECT_EQ(m.StEig.WelvingZijde[0], 'B');
  const std::string tweede = InvoerTekst3D(m);
  const Model na1 = heropend(eerste), na2 = heropend(tweede);
  EXPECT_EQ(na2.StEig.WelvingZijde.at(0), 'B');
  EXPECT_EQ(alfaCr(m), ingevoerd);
  EXPECT_EQ(alfaCr(na1), ingevoerd);
  EXPECT_EQ(alfaCr(na2), ingevoerd);
}

// Ratios typed in the window (not yet stored as G) stay with their bars when bars are
// inserted or removed elsewhere while the window is open; a bar not found again by its end
// nodes takes the ratio of its own E and G (here G = E/2.6: 0.3).
TEST(StaafEigenschappen3D, PoissonBlijftBijZijnStaaf) {
  struct Geval {
    const char* naam;
    std::function<void(Model&)> wijzig;
    std::vector<double> verwacht;
  };
  const auto nieuweStaaf = [](Model& m, int k, int i, int j) {
    TussenVoegenStaaf(m, k);
    m.StaafKnopen[static_cast<std::size_t>(k - 1)] = {i, j};
    m.StEig.SE[static_cast<std::size_t>(k - 1)][0] = 2.1e8;
    m.StEig.SE[static_cast<std::size_t>(k - 1)][1] = 2.1e8 / 2.6;
  };
  const Geval gevallen[] = {
      {"unchanged", [](Model&) {}, {0.1, 0.2, 0.4}},
      {"bar inserted at 1", [&](Model& m) { nieuweStaaf(m, 1, 4, 1); }, {0.3, 0.1, 0.2, 0.4}},
      {"bar inserted at 3", [&](Model& m) { nieuweStaaf(m, 3, 1, 3); }, {0.1, 0.2, 0.3, 0.4}},
      {"bar 2 removed", [](Model& m) { VerwijderenStaaf(m, 2); }, {0.1, 0.4}},
      {"bar 1 removed, one inserted at 2", [&](Model& m) {
         VerwijderenStaaf(m, 1);
         nieuweStaaf(m, 2, 1, 4);
       }, {0.2, 0.3, 0.4}},
      {"bar appended", [&](Model& m) { nieuweStaaf(m, 4, 4, 1); }, {0.1, 0.2, 0.4, 0.3}},
      // A node inserted before them renumbers every bar's nodes: bar 1 (now 2-3) must not
      // take the ratio of the old bar 2-3.
      {"node inserted at 1", [](Model& m) { TussenVoegenKnoop(m, 1); }, {0.1, 0.2, 0.4}},
      {"node inserted at 1, bar inserted at 2", [&](Model& m) {
         TussenVoegenKnoop(m, 1);
         nieuweStaaf(m, 2, 1, 2);
       }, {0.1, 0.3, 0.2, 0.4}},
      // An end moved: that bar is not the bar the ratio was typed for.
      {"node 4 moved", [](Model& m) { m.KnoopCoordinaten[3][1] = 1.0; }, {0.1, 0.2, 0.3}},
  };
  for (const Geval& g : gevallen) {
    SCOPED_TRACE(g.naam);
    Model m = DrieStaven();
    PoissonRij poisson = OpenStaafEigenschappen3D(m);
    StaafEinden einden = StaafEindenVan(m);
    poisson = {0.1, 0.2, 0.4};  // typed, not yet stored
    g.wijzig(m);
    RichtPoissonUit3D(m, poisson, einden);
    ASSERT_EQ(poisson.size(), g.verwacht.size());
    for (std::size_t k = 0; k < poisson.size(); ++k) EXPECT_NEAR(poisson[k], g.verwacht[k], 1e-12) << "bar " << k + 1;
    EXPECT_EQ(einden, StaafEindenVan(m));
  }
}

}  // namespace

}  // namespace staafeigenschappen3d_test

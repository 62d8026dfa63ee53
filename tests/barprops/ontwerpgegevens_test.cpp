// The design-check data without windows: timber kinds against service classes (EN 1995-1-1
// Tables 2.3 and 3.1), the reinforcement constants (EN 1992-1-1 recommended values), the
// rectangle of a prestressed bar, and the checks of the buckling and reinforcement data.

#include "barprops/ontwerpgegevens.h"

#include <gtest/gtest.h>

#include <cmath>

#include "model/model.h"
#include "support/modelbouwer2d.h"
#include "texts/localizer.h"

// A namespace of its own: the test program compiles several test files as one.
namespace ontwerpgegevens_test {

namespace {

std::string T(int n) { return TResourceLocalizer::Tekst(20000, n); }
constexpr int EN = 20000;

Model Staven(int n) {
  kvtest::ModelBouwer2D b;
  for (int k = 0; k <= n; ++k) b.Knoop(3.0 * k, 0);
  for (int s = 1; s <= n; ++s) b.Staaf(s, s + 1, 2.1e8, 0.06, 0.00045);
  return b.m;
}

// ---- timber -----------------------------------------------------------------------------------

TEST(HoutGegevens, SoortEnKlasseVolgensTabel31) {
  // Kind by kind the service classes it may be used in, and its γM (Table 2.3).
  struct Geval {
    int soort;
    bool k1, k2, k3;
    double gammaM;
  } gevallen[] = {{0, true, true, true, 1.3},   {1, true, true, true, 1.25}, {2, true, true, true, 1.2},
                  {3, true, true, true, 1.2},   {4, true, true, false, 1.2}, {5, true, true, false, 1.3},
                  {6, true, true, false, 1.3},  {7, true, false, false, 1.3}, {8, true, false, false, 1.3}};
  for (const auto& g : gevallen) {
    SCOPED_TRACE(g.soort);
    EXPECT_EQ(HoutSoortPastBijKlasse(g.soort, 0), g.k1);
    EXPECT_EQ(HoutSoortPastBijKlasse(g.soort, 1), g.k2);
    EXPECT_EQ(HoutSoortPastBijKlasse(g.soort, 2), g.k3);
    EXPECT_DOUBLE_EQ(GammaMHoutSoort(g.soort), g.gammaM);
  }
}

TEST(HoutGegevens, SoortKiezenWeigertOngeschikteKlasseEnSchrijftGammaM) {
  Model m = Staven(2);
  HoutStandaarden(m);
  TStEig& st = m.StEig;
  // Bar 1 in service class 2: MDF refused, the bar keeps solid timber.
  EXPECT_EQ(KlikServiceKlasse(st, 1, 1, EN), "");
  EXPECT_EQ(KlikHoutSoort(st, 1, 8, EN), T(3931));
  EXPECT_EQ(GekozenHoutSoort(st, 1), 0);
  EXPECT_FALSE(st.HoutMateriaalfactor[0][8]);
  // Plywood and glued laminated timber write their factors and clear the other kind.
  EXPECT_EQ(KlikHoutSoort(st, 1, 3, EN), "");
  EXPECT_DOUBLE_EQ(st.HoutMateriaalfactorWaarde[0], 1.2);
  EXPECT_EQ(KlikHoutSoort(st, 2, 1, EN), "");
  EXPECT_DOUBLE_EQ(st.HoutMateriaalfactorWaarde[1], 1.25);
  EXPECT_EQ(GekozenHoutSoort(st, 2), 1);
  // Clicking the set kind leaves the bar without a kind.
  EXPECT_EQ(KlikHoutSoort(st, 2, 1, EN), "");
  EXPECT_EQ(GekozenHoutSoort(st, 2), std::nullopt);
}

TEST(HoutGegevens, KlasseKiezenWeigertBijOngeschikteSoort) {
  Model m = Staven(1);
  HoutStandaarden(m);
  TStEig& st = m.StEig;
  struct Geval {
    int soort, klasse;
    bool geweigerd;
  } gevallen[] = {{4, 2, true}, {5, 2, true}, {6, 2, true}, {7, 1, true}, {8, 1, true},
                  {7, 2, true}, {3, 2, false}, {6, 1, false}, {2, 1, false}};
  for (const auto& g : gevallen) {
    SCOPED_TRACE(std::to_string(g.soort) + "/" + std::to_string(g.klasse));
    st.HoutServiceKlasse[0] = {true, false, false};
    st.HoutMateriaalfactor[0] = {};
    st.HoutMateriaalfactor[0][static_cast<std::size_t>(g.soort)] = true;
    EXPECT_EQ(KlikServiceKlasse(st, 1, g.klasse, EN), g.geweigerd ? T(3932) : "");
    EXPECT_EQ(GekozenServiceKlasse(st, 1), g.geweigerd ? 0 : g.klasse);
  }
  // The refusal stands also when the unsuitable class was already marked (a clearing click).
  st.HoutMateriaalfactor[0] = {};
  st.HoutMateriaalfactor[0][4] = true;
  st.HoutServiceKlasse[0] = {false, false, true};
  EXPECT_EQ(KlikServiceKlasse(st, 1, 2, EN), T(3932));
  EXPECT_FALSE(st.HoutServiceKlasse[0][2]);
}

TEST(HoutGegevens, StandaardenBijOpenenMetAardbevingsgeval) {
  Model m = Staven(3);
  m.AantalBasisBelastingen = 2;
  m.Aardbeving.Ingeschakeld = true;
  m.KnikEnKip2D.KnikInVlakVerhouding = {0.0, -1.0, 0.7};
  m.KnikEnKip2D.L_effVerhKnik = {0.0, -2.0, 0.9};
  m.StEig.HoutBelastingduurKlasse = {{false, false, true, false, false}};
  HoutStandaarden(m);
  ASSERT_EQ(m.StEig.HoutBelastingduurKlasse.size(), 3u);
  EXPECT_TRUE(m.StEig.HoutBelastingduurKlasse[0][2]);
  EXPECT_FALSE(m.StEig.HoutBelastingduurKlasse[0][0]);
  EXPECT_TRUE(m.StEig.HoutBelastingduurKlasse[2][0]);  // the earthquake row
  EXPECT_EQ(GekozenHoutSoort(m.StEig, 3), 0);
  EXPECT_EQ(GekozenServiceKlasse(m.StEig, 3), 0);
  EXPECT_EQ(m.KnikEnKip2D.KnikInVlakVerhouding, (std::vector<double>{1.0, 1.0, 0.7}));
  // Exactly 0 becomes 1.0; a negative ratio stays so that the check names it.
  EXPECT_EQ(m.KnikEnKip2D.L_effVerhKnik, (std::vector<double>{1.0, -2.0, 0.9}));
  // The earthquake row follows a copy-down of the first case.
  KlikBelastingduur(m.StEig, 1, 3);
  GelijkMarkering(m.StEig.HoutBelastingduurKlasse, 3);
  for (const auto& rij : m.StEig.HoutBelastingduurKlasse) EXPECT_EQ(rij, (std::array<bool, 5>{false, false, false, true, false}));
  // A copy-down of a clear mark clears it everywhere.
  m.StEig.HoutMateriaalfactor[0][0] = false;
  GelijkMarkering(m.StEig.HoutMateriaalfactor, 0);
  for (const auto& rij : m.StEig.HoutMateriaalfactor) EXPECT_FALSE(rij[0]);
}

TEST(HoutGegevens, OntwerpLijstEersteTekortNoemtDeTraagheidUitHetVlak) {
  Model m;
  m.OntwerpOptie.Aantal = 2;
  m.KnikEnKip2D.OntwerpOptieTraagheidsMomentUitvlak = {1e-5, 0.0};
  m.KnikEnKip2D.OntwerpOptieTorsieTraagheidsMoment2D = {0.0, 0.0};
  EXPECT_EQ(ControleHoutOntwerpLijst(m, EN), "For list no. 1 the torsion moment of inertia is smaller are equal to "
                                             "zero");
  m.KnikEnKip2D.OntwerpOptieTorsieTraagheidsMoment2D[0] = 2e-5;
  EXPECT_EQ(ControleHoutOntwerpLijst(m, EN), "For list no. 2 the moment of inertia OUT of plane is smaller are equal "
                                             "to zero");
  m.OntwerpOptie.Aantal = 0;
  EXPECT_EQ(ControleHoutOntwerpLijst(m, EN), "");
}

// ---- Euler buckling ---------------------------------------------------------------------------

TEST(KnikGegevens, StandaardenEnControle3D) {
  Model m = Staven(3);
  m.KnikEnKip2D.KnikInVlakVerhouding = {0.0, -0.3, 0.7};
  m.KnikEnKip2D.KnikUitVlakVerhouding = {0.0, -1.0, 0.8};
  KnikStandaarden(m, true);
  EXPECT_EQ(m.KnikEnKip2D.KnikInVlakVerhouding, (std::vector<double>{1.0, -0.3, 0.7}));
  EXPECT_EQ(m.KnikEnKip2D.KnikUitVlakVerhouding, (std::vector<double>{1.0, 1.0, 0.8}));
  // What was filled in is marked as a default, for the echo and the check reports.
  EXPECT_EQ(m.KnikEnKip2D.KnikInVlakStandaard, (std::vector<bool>{true, false, false}));
  EXPECT_EQ(m.KnikEnKip2D.KnikUitVlakStandaard, (std::vector<bool>{true, true, false}));
  EXPECT_EQ(m.KnikEnKip2D.TraagheidsMomentUitvlak.size(), 3u);
  EXPECT_EQ(ControleKnik3D(m, EN), "For beam number 2 the buckling length ratio in relation to the local Y-axis "
                                   "should be larger than zero.");
  // A bar whose ratio the program computes is not tested.
  m.KnikEnKip2D.KnikVerhoudingInHetVlakBerekend[1] = true;
  m.KnikEnKip2D.KnikUitVlakVerhouding[2] = 0.0;
  EXPECT_EQ(ControleKnik3D(m, EN), "For beam number 3 the buckling length ratio in relation to the local Z-axis "
                                   "should be larger than zero.");
  m.KnikEnKip2D.KnikUitVlakVerhouding[2] = 1.0;
  EXPECT_EQ(ControleKnik3D(m, EN), "");
}

TEST(KnikGegevens, OntwerpLijstWeigertTraagheidNul) {
  Model m;
  m.OntwerpOptie.Aantal = 2;
  m.OntwerpOptie.Eigenschappen2D.assign(3, {});
  m.OntwerpOptie.Eigenschappen2D[1][5] = 1e-5;
  EXPECT_EQ(ControleKnikOntwerpLijst(m, EN), "For list number 2 the moment of inertia is smaller are equal to zero");
  m.OntwerpOptie.Eigenschappen2D[2][5] = 3e-6;
  EXPECT_EQ(ControleKnikOntwerpLijst(m, EN), "");
}

// ---- reinforcement constants ------------------------------------------------------------------

TEST(WapeningsFactoren, EurocodeStandaardenEnHoekVanDeDrukdiagonaal) {
  const WapeningsFactorenEC standaard;
  EXPECT_EQ(standaard.C, (std::array<double, 6>{1.0, 1.5, 1.0, 1.15, 0.18, 0.15}));
  EXPECT_EQ(ControleWapeningsFactorenEC(standaard, EN), "");
  // 1 <= cot θ <= 2.5: θ from arctan(0.4) = 21.8014° to 45°.
  struct Geval {
    double theta;
    bool goed;
  } hoeken[] = {{21.81, true}, {30.0, true}, {45.0, true}, {21.80, false}, {50.0, false}, {0.0, false}, {-30.0, false}};
  for (const auto& h : hoeken) {
    SCOPED_TRACE(h.theta);
    WapeningsFactorenEC f;
    f.Theta = h.theta;
    EXPECT_EQ(ControleWapeningsFactorenEC(f, EN), h.goed ? "" : HoekBuitenBereikTekst);
  }
  // α must lie in (0, 90]; a constant of 0 fails with the constant text.
  for (double alfa : {0.0, 100.0}) {
    WapeningsFactorenEC f;
    f.Alfa = alfa;
    EXPECT_EQ(ControleWapeningsFactorenEC(f, EN), T(2984)) << alfa;
  }
  WapeningsFactorenEC f;
  f.C[1] = 0.0;
  f.Theta = 50;  // the constant comes first
  EXPECT_EQ(ControleWapeningsFactorenEC(f, EN), T(2984));
}

TEST(WapeningsFactoren, NationaalDrieControlesElkMetEigenMelding) {
  WapeningsFactorenNEN f;
  EXPECT_TRUE(ControleWapeningsFactorenNEN(f, EN).empty());
  f.C[3] = 0.0;  // C4 may be 0
  EXPECT_TRUE(ControleWapeningsFactorenNEN(f, EN).empty());
  f.C[2] = 0.0;
  f.Alfa = 40;
  f.Theta = 70;
  EXPECT_EQ(ControleWapeningsFactorenNEN(f, EN), (std::vector<std::string>{T(3034), T(4191), T(4192)}));
  EXPECT_TRUE(IsNENStandaard({"0.720", "1.200", "1.150", "0.735", "0.035", "1.400", "2.500"}));
  EXPECT_FALSE(IsNENStandaard({"0.750", "1.200", "1.150", "0.735", "0.035", "1.400", "2.500"}));
  EXPECT_FALSE(IsNENStandaard({"0.72", "1.200", "1.150", "0.735", "0.035", "1.400", "2.500"}));
}

// ---- reinforcement beside prestressing --------------------------------------------------------

TEST(ExtraWapening, RechthoekUitOppervlakEnTraagheid) {
  Model m = Staven(3);
  // Bar 1: A = 0.06, I = 0.00045 -> h = sqrt(12 I / A) = 0.3, b = 0.2.
  const RechthoekMaten r = ExtraWapeningDoorsnede(m, 1, false, EN);
  EXPECT_EQ(r.hoogte, " 0.300");
  EXPECT_EQ(r.breedte, " 0.200");
  EXPECT_EQ(ExtraWapeningDoorsnede(m, 1, true, EN).hoogte, " 3.000E-01");
  // No area: nothing to divide by.
  m.StEig.SE[1][1] = 0.0;
  EXPECT_EQ(ExtraWapeningDoorsnede(m, 2, false, EN).hoogte, "n.a.");
  EXPECT_EQ(ExtraWapeningDoorsnede(m, 2, false, EN).breedte, "n.a.");
  // Tapered: heights at the ends in elements 1 and 2, width in 10.
  m.StEig.PrismatischeStaaf = {true, true, true, false};
  m.StEig.SE[2][1] = 0.5, m.StEig.SE[2][2] = 0.7, m.StEig.SE[2][10] = 0.25;
  EXPECT_EQ(ExtraWapeningDoorsnede(m, 3, false, EN).hoogte, T(5115));
  EXPECT_EQ(ExtraWapeningDoorsnede(m, 3, false, EN).breedte, " 0.250");
  m.StEig.SE[2][2] = 0.5;
  EXPECT_EQ(ExtraWapeningDoorsnede(m, 3, false, EN).hoogte, " 0.500");
}

TEST(ExtraWapening, StandaardenEnControlePerKolom) {
  Model m = Staven(3);
  m.ExtraWapeningVoorspanning.resize(1);
  m.ExtraWapeningVoorspanning[0].WapBoven = -5;
  ExtraWapeningStandaarden(m);
  ASSERT_EQ(m.ExtraWapeningVoorspanning.size(), 3u);
  for (const auto& w : m.ExtraWapeningVoorspanning) {
    EXPECT_EQ(w.StaalKwal, 500.0);
    EXPECT_EQ(w.DekkingBoven, 0.05);
    EXPECT_EQ(w.DekkingOnder, 0.05);
    EXPECT_EQ(w.WapBoven, 0.0);
  }
  EXPECT_EQ(ControleExtraWapening(m.ExtraWapeningVoorspanning, EN), "");
  struct Geval {
    double TExtraWapBijVoorspanning::*veld;
    double waarde;
    int tekst;
  } gevallen[] = {{&TExtraWapBijVoorspanning::StaalKwal, 0.0, 5056},
                  {&TExtraWapBijVoorspanning::DekkingBoven, 0.0, 5057},
                  {&TExtraWapBijVoorspanning::DekkingOnder, -0.01, 5058},
                  {&TExtraWapBijVoorspanning::WapBoven, -1.0, 5059},
                  {&TExtraWapBijVoorspanning::WapOnder, -1.0, 5060}};
  for (const auto& g : gevallen) {
    auto rijen = m.ExtraWapeningVoorspanning;
    rijen[2].*g.veld = g.waarde;
    EXPECT_EQ(ControleExtraWapening(rijen, EN), "For beam no. 3" + T(g.tekst));
  }
}

}  // namespace

}  // namespace ontwerpgegevens_test

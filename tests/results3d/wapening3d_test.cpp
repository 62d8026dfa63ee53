// The reinforcement lines and the design along a 3D concrete bar: the biaxial factor of
// EN 1992-1-1 5.8.9 against (5.39), the shifted moment lines of a single bar against the
// closed-form parabola, a chain of two bars against one bar of the same length, the depth
// and covers of each direction, and the design at the printed points against the hand
// calculation of the Eurocode 2 rectangle (tests/design/wapening_test.cpp).
#include "results3d/wapening3d.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "model/model.h"
#include "solver3d/berekening3d.h"
#include "support/modelbouwer3d.h"
#include "support/testhulp.h"

// A namespace of its own: the test program compiles several test files as one.
namespace wapening3d_test {

namespace {

using kvtest3d::ModelBouwer3D;
using kvtest3d::VRIJ;

// The rectangle of the hand calculations: b = 300 mm, h = 500 mm, C30/37, B500, kN and m.
// Bending about y: d = 500 − cover; about z: depth 300 mm, width 500 mm, d = 300 − cover.
Model BetonModel(int staven, double dekking = 0.05) {
  Model m;
  m.Eenheden = {1, 1};
  m.Wapening3DAanwezig = true;
  m.SpanningsBerekening3D = true;
  m.MateriaalfactorenEurocode = true;
  m.AantalStaven = staven;
  m.AantalKnopen = staven + 1;
  for (int b = 1; b <= staven; ++b) {
    m.StaafKnopen.push_back({b, b + 1});
    m.StEig.StaafGewapendbeton.push_back({0.3, dekking, dekking, 0.5, dekking, dekking, 30, 500});
  }
  return m;
}

/// A distribution of bar `staaf` (length L, n divisions) with the six lines given as
/// functions of x; the base case 1.
Krachtsverdeling3D Verdeling(int staaf, double L, int n, const std::function<std::array<double, 6>(double)>& f) {
  Krachtsverdeling3D v;
  v.Staaf = staaf;
  v.Keuze = BelastingKeuze3D::Basis(1);
  v.AantalPuntenPerStaaf = n;
  v.StaafLengte = L;
  v.StapLengte = L / n;
  v.Geldig = true;
  TKrachtsverdeling* l[6] = {&v.NormaalKrachtVerdeling, &v.DwarsKrachtYVerdeling, &v.DwarsKrachtZVerdeling,
                             &v.MomentVerdeling,        &v.MomentYVerdeling,      &v.MomentZVerdeling};
  for (int i = 0; i <= n; ++i) {
    const auto w = f(i * v.StapLengte);
    for (std::size_t c = 0; c < 6; ++c) l[c]->push_back(w[c]);
  }
  return v;
}

const AndereStaafVerdeling3D kGeenAndere = [](int) -> Krachtsverdeling3D {
  throw std::logic_error("no other bar expected");
};

TEST(DubbeleBuiging3D, FactorVolgtExponentVanEN1992) {
  // (5.39) with MEdz/MRdz = MEdy/MRdy = u: 2·u^a = 1, so each moment is designed as
  // M·2^(1/a); a = 1 at NEd/NRd = 0.1, 1.5 at 0.7, 2.0 at 1.0, linear between.
  struct Geval {
    double verhouding, exponent, factor;
  } const gevallen[] = {
      {0.05, 1.0, 1.0},                 // below 0.1: no factor
      {0.1, 1.0, 2.0},
      {0.4, 1.25, 1.7411011265922482},  // 2^(1/1.25)
      {0.7, 1.5, 1.5874010519681994},   // 2^(2/3)
      {0.85, 1.75, 1.4859942891369484}, // 2^(1/1.75)
      {1.0, 2.0, 1.4142135623730951},
      {1.6, 2.0, 1.4142135623730951},   // above 1.0 the exponent stays 2
  };
  for (const auto& g : gevallen) {
    SCOPED_TRACE(g.verhouding);
    EXPECT_NEAR(DubbeleBuigingExponent(g.verhouding), g.exponent, 1e-12);
    EXPECT_NEAR(DubbeleBuigingFactorVoor(g.verhouding), g.factor, 1e-12);
  }
}

TEST(DubbeleBuiging3D, AxialeVerhoudingUitDoorsnedeEnWapening) {
  // NRd = Ac·fcd + As·fyd = 150 000·20 + 2000·500/1.15 = 3 869 565 N. At NEd = 0.6·NRd
  // (tension or compression alike) a = 1 + 0.5·5/6 = 1.41667 and the factor 2^(1/a) =
  // 1.63114.
  const Model m = BetonModel(1);
  const BetonGegevens3D beton = LeesBetonGegevens3D(m, 1);
  WapeningInPunt3D y, z;
  y.AsZijde1 = 1000;
  z.AsZijde2 = 1000;
  const double N = 0.6 * 3869565.217391304 / 1000;  // kN
  EXPECT_NEAR(DubbeleBuigingFactor(m, beton, -N, y, z), 1.63114196696555, 1e-9);
  EXPECT_NEAR(DubbeleBuigingFactor(m, beton, N, y, z), 1.63114196696555, 1e-9);
  // N = 0, or a direction without reinforcement: 1.
  EXPECT_EQ(DubbeleBuigingFactor(m, beton, 0.0, y, z), 1.0);
  EXPECT_EQ(DubbeleBuigingFactor(m, beton, N, y, WapeningInPunt3D{}), 1.0);
  EXPECT_EQ(DubbeleBuigingFactor(m, beton, N, WapeningInPunt3D{}, z), 1.0);
}

// A beam of 6 m in 60 divisions (0.1 m) with covers of 40 mm: d = 0.46 m (5 divisions)
// about y, d = 0.26 m (3 divisions) about z.
constexpr double L = 6.0;
constexpr int n = 60;

struct Richting {
  const char* naam;
  int richting;
  int stappen;  // round(d / 0.1)
};
const Richting kRichtingen[] = {{"Y", RichtingY, 5}, {"Z", RichtingZ, 3}};

/// The moment of the direction in slot 4 (My) or 5 (Mz) and its shear (Vz, Vy).
std::array<double, 6> Krachten(int richting, double M, double V) {
  std::array<double, 6> k{};
  if (richting == RichtingY) k[4] = M, k[2] = V;
  else k[5] = M, k[1] = V;
  return k;
}

TEST(VerschuifMomentenlijn3D, ParabolischMomentLigtBovenLijnBijEindenEnGelijkInMidden) {
  // M = q·x·(L − x)/2 (q = 10): where M falls towards an end, the positive line holds the
  // moment d further inward, M(x ± d); at mid-span it is M itself.
  for (const auto& r : kRichtingen) {
    SCOPED_TRACE(r.naam);
    const Model m = BetonModel(1, 0.04);
    auto Mx = [](double x) { return 5 * x * (L - x); };
    const Krachtsverdeling3D v =
        Verdeling(1, L, n, [&](double x) { return Krachten(r.richting, Mx(x), 5 * (L - 2 * x)); });
    const WapeningsLijnen3D l = VerschuifMomentenlijn(m, v, r.richting, KetenVanStaaf3D(m, v.Staaf, {-1}), kGeenAndere);
    ASSERT_EQ(l.Positief.size(), static_cast<std::size_t>(n + 1));
    const double d = r.stappen * 0.1;
    for (int i = 0; i <= n; ++i) {
      const double x = i * 0.1;
      const double verwacht = x < 3 ? Mx(std::min(x + d, 3.0)) : Mx(std::max(x - d, 3.0));
      EXPECT_NEAR(l.Positief[static_cast<std::size_t>(i)], verwacht, 1e-9) << "point " << i;
      EXPECT_EQ(l.Negatief[static_cast<std::size_t>(i)], 0.0) << "point " << i;
    }
    EXPECT_GT(l.Positief[1], Mx(0.1));
    EXPECT_GT(l.Positief[n - 1], Mx(L - 0.1));
    EXPECT_NEAR(l.Positief[n / 2], Mx(3.0), 1e-12);
  }
}

TEST(VerschuifMomentenlijn3D, ConstantMomentNietVerschoven) {
  for (const auto& r : kRichtingen) {
    SCOPED_TRACE(r.naam);
    const Model m = BetonModel(1, 0.04);
    for (double M : {30.0, -30.0}) {
      const Krachtsverdeling3D v = Verdeling(1, L, n, [&](double) { return Krachten(r.richting, M, 0); });
      const WapeningsLijnen3D l =
          VerschuifMomentenlijn(m, v, r.richting, KetenVanStaaf3D(m, v.Staaf, {-1}), kGeenAndere);
      for (int i = 0; i <= n; ++i) {
        EXPECT_EQ((M > 0 ? l.Positief : l.Negatief)[static_cast<std::size_t>(i)], M);
        EXPECT_EQ((M > 0 ? l.Negatief : l.Positief)[static_cast<std::size_t>(i)], 0.0);
      }
    }
  }
}

TEST(VerschuifMomentenlijn3D, KetenVanTweeStavenGelijkAanEenStaaf) {
  // M = 5·x·(5 − x) over 6 m: its peak at 2.5 m lies in the first bar and its fall runs
  // across the joint at 3 m into the second bar, where it changes sign at 5 m. Two bars of
  // 3 m in 30 divisions each give the lines of one bar of 6 m in 60 divisions, shear
  // reduction near both ends included; also when the bar at the start has the higher
  // number (the chain is walked by its connections, not by its numbers).
  auto Mx = [](double x) { return 5 * x * (5 - x); };
  auto Vx = [](double x) { return 5 * (5 - 2 * x); };
  for (const auto& r : kRichtingen) {
    const Model een = BetonModel(1, 0.04);
    const Krachtsverdeling3D heel = Verdeling(1, L, n, [&](double x) { return Krachten(r.richting, Mx(x), Vx(x)); });
    const WapeningsLijnen3D verwacht =
        VerschuifMomentenlijn(een, heel, r.richting, KetenVanStaaf3D(een, 1, {-1}), kGeenAndere);
    for (bool omgekeerd : {false, true}) {
      SCOPED_TRACE(std::string(r.naam) + (omgekeerd ? " bar 2 first" : " bar 1 first"));
      Model twee = BetonModel(2, 0.04);
      if (omgekeerd) twee.StaafKnopen = {{2, 3}, {1, 2}};
      const int nr1 = omgekeerd ? 2 : 1, nr2 = omgekeerd ? 1 : 2;
      const Krachtsverdeling3D eerste =
          Verdeling(nr1, 3, 30, [&](double x) { return Krachten(r.richting, Mx(x), Vx(x)); });
      const Krachtsverdeling3D tweede =
          Verdeling(nr2, 3, 30, [&](double x) { return Krachten(r.richting, Mx(3 + x), Vx(3 + x)); });
      const AndereStaafVerdeling3D andere = [&](int b) { return b == nr1 ? eerste : tweede; };
      const WapeningsLijnen3D l1 =
          VerschuifMomentenlijn(twee, eerste, r.richting, KetenVanStaaf3D(twee, nr1, {1, 2}), andere);
      const WapeningsLijnen3D l2 =
          VerschuifMomentenlijn(twee, tweede, r.richting, KetenVanStaaf3D(twee, nr2, {1, 2}), andere);
      for (int i = 0; i <= 30; ++i) {
        const auto a = static_cast<std::size_t>(i), b = static_cast<std::size_t>(30 + i);
        EXPECT_NEAR(l1.Positief[a], verwacht.Positief[a], 1e-9) << i;
        EXPECT_NEAR(l1.Negatief[a], verwacht.Negatief[a], 1e-9) << i;
        EXPECT_NEAR(l1.Dwarskracht[a], verwacht.Dwarskracht[a], 1e-9) << i;
        EXPECT_NEAR(l2.Positief[a], verwacht.Positief[b], 1e-9) << 30 + i;
        EXPECT_NEAR(l2.Negatief[a], verwacht.Negatief[b], 1e-9) << 30 + i;
        EXPECT_NEAR(l2.Dwarskracht[a], verwacht.Dwarskracht[b], 1e-9) << 30 + i;
      }
      // The carry across the joint: the second bar's start holds the moment d back in the
      // first bar, where M falls from 2.5 m on.
      EXPECT_NEAR(l2.Positief[0], Mx(3.0 - 0.1 * r.stappen), 1e-9);
      // Alone (no chain) the second bar does not see the first.
      const WapeningsLijnen3D los =
          VerschuifMomentenlijn(twee, tweede, r.richting, KetenVanStaaf3D(twee, nr2, {-1, -1}), kGeenAndere);
      EXPECT_NEAR(los.Positief[0], Mx(3.0), 1e-9);
    }
  }
}

TEST(VerschuifMomentenlijn3D, DwarskrachtGereduceerdMetDiepteVanEigenRichting) {
  // EN 1992-1-1 6.2.2(6): within 2d of the end the shear is V_2d + (V − V_2d)·a/(2d),
  // a = max(x, d/2), V_2d the shear at the point nearest to 2d. V = 10 − x. About y
  // d = 0.46 (2d = 0.92, point 9), about z d = 0.26 (2d = 0.52, point 5); the first point
  // beyond 2d keeps V.
  struct Geval {
    const char* naam;
    int richting;
    double d;
    int punt2d, eerstVoorbij;
  } const gevallen[] = {{"Y", RichtingY, 0.46, 9, 10}, {"Z", RichtingZ, 0.26, 5, 6}};
  for (const auto& g : gevallen) {
    SCOPED_TRACE(g.naam);
    const Model m = BetonModel(1, 0.04);
    auto Vx = [](double x) { return 10 - x; };
    const Krachtsverdeling3D v = Verdeling(1, L, n, [&](double x) { return Krachten(g.richting, 1.0, Vx(x)); });
    const WapeningsLijnen3D l = VerschuifMomentenlijn(m, v, g.richting, KetenVanStaaf3D(m, v.Staaf, {-1}), kGeenAndere);
    const double V2d = Vx(0.1 * g.punt2d);
    for (int i = 0; i < g.eerstVoorbij; ++i) {
      const double x = 0.1 * i, a = std::max(x, g.d / 2);
      EXPECT_NEAR(l.Dwarskracht[static_cast<std::size_t>(i)], V2d + (Vx(x) - V2d) * a / (2 * g.d), 1e-9) << i;
    }
    EXPECT_NEAR(l.Dwarskracht[static_cast<std::size_t>(g.eerstVoorbij)], Vx(0.1 * g.eerstVoorbij), 1e-12);
  }
}

TEST(OntwerpLijnen3D, ZonderVerschuivingDeMomentlijnTweemaal) {
  Model m = BetonModel(1, 0.04);
  m.MomentVerschuiving3D = false;
  const Krachtsverdeling3D v = Verdeling(1, L, n, [&](double x) { return Krachten(RichtingY, 5 * x * (L - x), 3); });
  const WapeningsLijnen3D l = OntwerpLijnen3D(m, v, RichtingY, KetenVanStaaf3D(m, v.Staaf, {-1}), kGeenAndere);
  EXPECT_EQ(l.Positief, v.MomentYVerdeling);
  EXPECT_EQ(l.Negatief, v.MomentYVerdeling);
  EXPECT_EQ(l.Dwarskracht, v.DwarsKrachtZVerdeling);
}

TEST(KetenStaven3D, StavenInEenLijnVormenEenKeten) {
  // Bars 1 and 2 in line along X; bar 3 turns up at the end of bar 2.
  ModelBouwer3D b(1);
  b.Knoop(0, 0, 0);
  b.Knoop(3, 0, 0);
  b.Knoop(6, 0, 0);
  b.Knoop(6, 0, 3);
  for (int i = 1; i <= 3; ++i) b.Staaf(i, i + 1, 3e7, 1.2e7, 0.15, 1e-3, 3e-3, 1e-3);
  b.Inklemming(1);
  b.Inklemming(4);
  b.m.Wapening3DAanwezig = true;
  EXPECT_EQ(KetenStaven3D(b.m), (std::vector<int>{1, 2, -1}));
  // The checks' table, when the model holds it for every bar, is taken as it is.
  b.m.StEig.MomentShiftedCombStaaf = {-1, -1, -1};
  EXPECT_EQ(KetenStaven3D(b.m), (std::vector<int>{-1, -1, -1}));
}

TEST(WapeningBijAfdrukPunten3D, RechthoekInBeideRichtingen) {
  // Constant My = 150 kNm and Mz = 60 kNm, N = 0 (no biaxial factor), covers 50 mm.
  // About y (d = 450): x = 79.54 mm, As = 0.75·20·300·79.54/434.78 = 823.26 mm² ABOVE.
  // About z (depth 300, width 500, d = 250): 2916.7·x² − 1 875 000·x + 60e6 = 0 gives
  // x = 33.77 mm, As = 0.75·20·500·33.77/434.78 = 582.61 mm² LEFT (above the minimum
  // 0.26·2.8965/500·500·250 = 188.27 mm²). Negative moments put them UNDER and RIGHT.
  const Model m = BetonModel(1);
  const Resultaten3D r;
  for (double teken : {1.0, -1.0}) {
    SCOPED_TRACE(teken);
    const Krachtsverdeling3D v = Verdeling(1, 4, 10, [&](double) {
      return std::array<double, 6>{0, 0, 0, 0, teken * 150, teken * 60};
    });
    const auto w = WapeningBijAfdrukPunten3D(m, r, nullptr, v, {0, 5, 10});
    ASSERT_EQ(w.size(), 3u);
    for (const WapeningPunt3D& p : w) {
      ExpectRel(teken > 0 ? p.Y1 : p.Y2, 823.257194, 1e-6);
      ExpectRel(teken > 0 ? p.Z1 : p.Z2, 582.609131, 1e-6);
      EXPECT_EQ(teken > 0 ? p.Y2 : p.Y1, 0.0);
      EXPECT_EQ(teken > 0 ? p.Z2 : p.Z1, 0.0);
      EXPECT_FALSE(p.Mislukt());
    }
  }
  // My = 700 kNm lies beyond the 585.8 kNm the compression zone can take: no area, and
  // the point says that its design could not be made.
  const Krachtsverdeling3D te = Verdeling(1, 4, 10, [](double) { return std::array<double, 6>{0, 0, 0, 0, 700, 60}; });
  const auto w = WapeningBijAfdrukPunten3D(m, r, nullptr, te, {5});
  EXPECT_EQ(w[0].Y1, 0.0);
  EXPECT_EQ(w[0].MeldingY, TeGrootBoven);
  EXPECT_TRUE(w[0].Mislukt());
}

TEST(WapeningBijAfdrukPunten3D, PuntlastTussenTweePuntenMetVerschovenLijn) {
  // My of a point load at 2 m of a 6 m bar (200 divisions, between points 66 and 67) with
  // its peak of 150 kNm as the special place there: the shifted line carries it to the
  // points within d = 0.45 m (52 .. 82), which need the 823.26 mm² of 150 kNm by hand,
  // not the area of the 149.625 kNm at point 67.
  const Model m = BetonModel(1);
  const Resultaten3D r;
  const double a = 2, P = 112.5;
  auto My = [&](double x) { return x <= a ? P * (L - a) * x / L : P * a * (L - x) / L; };
  Krachtsverdeling3D v = Verdeling(1, L, 200, [&](double x) {
    return Krachten(RichtingY, My(x), x < a ? P * (L - a) / L : -P * a / L);
  });
  Krachtsverdeling3D::TussenPunt t;
  t.x = a, t.My = My(a), t.Vz = P * (L - a) / L, t.SprongVz = P;
  v.TussenPunten = {t};
  const WapeningsLijnen3D l = VerschuifMomentenlijn(m, v, RichtingY, KetenVanStaaf3D(m, v.Staaf, {-1}), kGeenAndere);
  for (std::size_t i : {52u, 67u, 82u}) EXPECT_NEAR(l.Positief[i], 150.0, 1e-12);
  EXPECT_LT(l.Positief[83], 150.0);
  const auto w = WapeningBijAfdrukPunten3D(m, r, nullptr, v, {67});
  ASSERT_EQ(w.size(), 1u);
  ExpectRel(w[0].Y1, 823.257194, 1e-6);
}

TEST(WapeningBijAfdrukPunten3D, DubbeleBuigingVergrootBeideMomenten) {
  // With a normal force the biaxial factor f of the plain design scales both moment lines
  // before the design: the areas are those of the section under f·My and f·Mz.
  const Model m = BetonModel(1);
  const Resultaten3D r;
  const double N = 600, My = 150, Mz = 100;  // kN, kNm: tension, both directions reinforced
  const Krachtsverdeling3D v = Verdeling(1, 4, 10, [&](double) { return std::array<double, 6>{N, 0, 0, 0, My, Mz}; });
  const BetonGegevens3D beton = LeesBetonGegevens3D(m, 1);
  const WapeningsLijnen3D Y{v.MomentYVerdeling, v.MomentYVerdeling, v.DwarsKrachtZVerdeling};
  const WapeningsLijnen3D Z{v.MomentZVerdeling, v.MomentZVerdeling, v.DwarsKrachtYVerdeling};
  const double f = WapeningInPunt(m, beton, v, Y, Z, 5).Factor;
  ASSERT_GT(f, 1.0);
  const auto w = WapeningBijAfdrukPunten3D(m, r, nullptr, v, {5});
  const TKrachtsverdeling fMy(11, f * My), fMz(11, f * Mz), nul(11, 0.0);
  const auto y = BerekenWapening3D(m, 5, fMy, 30, 500, N, 0, fMy, nul, 0.05, 0.05, 0.5, 0.3, true, 0);
  const auto z = BerekenWapening3D(m, 5, fMz, 30, 500, N, 0, fMz, nul, 0.05, 0.05, 0.3, 0.5, true, 0);
  ExpectRel(w[0].Y1, y.AsZijde1, 1e-12);
  ExpectRel(w[0].Z1, z.AsZijde1, 1e-12);
}

TEST(WapeningBijAfdrukPunten3D, ImperiaalModelGeweigerd) {
  Model m = BetonModel(1);
  m.Eenheden = {0, 1};
  const Krachtsverdeling3D v = Verdeling(1, 4, 10, [](double) { return std::array<double, 6>{0, 0, 0, 0, 1, 1}; });
  EXPECT_THROW(WapeningBijAfdrukPunten3D(m, Resultaten3D{}, nullptr, v, {0}), WapeningAlleenSI3D);
}

}  // namespace

}  // namespace wapening3d_test

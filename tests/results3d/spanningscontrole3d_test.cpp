// The elastic and timber check at a point of a 3D bar against hand calculations: the
// corner stresses of a rectangle, von Mises with torsion (a hot-finished RHS), the Euler
// interaction and the general method of the elastic buckling check, EN 1995-1-1 (6.17),
// (6.18) and column buckling (6.3.2) of timber, the governing-check code, the flags of the
// failing corner, and what is not available. Every case in every unit system the check
// accepts.
#include "results3d/spanningscontrole3d.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

#include "core/opnameshell.h"
#include "model/model.h"
#include "model/tabellenopmaat.h"
#include "results2d/stelsels.h"
#include "results3d/ec3controle3d.h"
#include "results3d/krachtsverdeling3d.h"
#include "results3d/wapening3d.h"
#include "solver3d/berekening3d.h"
#include "support/modelbouwer3d.h"
#include "support/testhulp.h"

// A namespace of its own: the test program compiles several test files as one.
namespace spanningscontrole3d_test {

namespace {

using kvtest::Stelsel;
constexpr double pi = std::numbers::pi;
const Stelsel* const kAlle[] = {&kvtest::kNm, &kvtest::kNmm, &kvtest::Nm, &kvtest::Nmm, &kvtest::lbin, &kvtest::lbft};
const Stelsel* const kSI[] = {&kvtest::kNm, &kvtest::kNmm, &kvtest::Nm, &kvtest::Nmm};

/// The section of the one bar, stated in N and mm.
struct Doorsnede {
  double E = 210000, G = 81000, A = 0, It = 0, Iy = 0, Iz = 0;
  double WyBoven = 0, WyOnder = 0, WzBoven = 0, WzOnder = 0, Wt = 0;
  double ft = 0, fn = 0;  ///< stress limits [N/mm²]
};

/// A rectangle b × h [mm]: h along the local z axis (bending about y), b along y.
Doorsnede Rechthoek(double b, double h, double ft, double fn, double E = 210000) {
  Doorsnede d;
  d.E = E, d.A = b * h, d.Iy = b * h * h * h / 12, d.Iz = h * b * b * b / 12;
  d.WyBoven = d.WyOnder = b * h * h / 6;
  d.WzBoven = d.WzOnder = h * b * b / 6;
  d.ft = ft, d.fn = fn;
  return d;
}

/// A model of one 3D bar with section `d`, in units `s`.
Model EenStaaf(const Stelsel& s, const Doorsnede& d) {
  Model m;
  m.ProgrammaModus = "Kalvo3D";
  m.Eenheden = s.e;
  m.AantalStaven = 1;
  m.AantalBasisBelastingen = 1;
  std::vector<double> se(14, 0.0);
  const double mm2 = s.mm * s.mm, mm3 = mm2 * s.mm, mm4 = mm2 * mm2;
  se[0] = d.E * s.Nmm2(), se[1] = d.G * s.Nmm2(), se[2] = d.A * mm2, se[3] = d.It * mm4;
  se[4] = d.Iy * mm4, se[5] = d.Iz * mm4;
  m.StEig.SE = {se};
  m.StEig.WeerstandsMom3D = {{d.WyBoven * mm3, d.WyOnder * mm3, d.WzBoven * mm3, d.WzOnder * mm3, d.Wt * mm3}};
  m.StEig.MaxMinSpanningen3D = {{d.ft * s.Sterkte(), d.fn * s.Sterkte()}};
  m.KnikEnKip2D.KnikInVlakVerhouding = {1};
  m.KnikEnKip2D.KnikUitVlakVerhouding = {1};
  m.StEig.Gamma_M1 = 1.0;
  MaakTabellenOpMaat(m);  // at its counts, as a calculation holds its model
  return m;
}

/// Distributions of bar 1, length L [mm], with the forces at every point [N, N·mm] given
/// per point (n = size − 1 divisions).
Krachtsverdeling3D Verdeling(const Stelsel& s, double L, std::vector<double> N, std::vector<double> Mx,
                             std::vector<double> My, std::vector<double> Mz) {
  Krachtsverdeling3D v;
  v.Staaf = 1;
  v.Keuze = BelastingKeuze3D::Basis(1);
  v.AantalPuntenPerStaaf = static_cast<int>(N.size()) - 1;
  v.StaafLengte = L * s.mm;
  v.StapLengte = v.StaafLengte / v.AantalPuntenPerStaaf;
  v.Geldig = true;
  const double Nmm = s.N * s.mm;
  for (double& x : N) x *= s.N;
  for (double& x : Mx) x *= Nmm;
  for (double& x : My) x *= Nmm;
  for (double& x : Mz) x *= Nmm;
  v.NormaalKrachtVerdeling = N, v.MomentVerdeling = Mx, v.MomentYVerdeling = My, v.MomentZVerdeling = Mz;
  v.DwarsKrachtYVerdeling = v.DwarsKrachtZVerdeling = std::vector<double>(N.size(), 0.0);
  return v;
}

/// One point (n = 1, both points alike) with N [N], Mx, My, Mz [N·mm].
Krachtsverdeling3D Punt(const Stelsel& s, double L, double N, double Mx, double My, double Mz) {
  return Verdeling(s, L, {N, N}, {Mx, Mx}, {My, My}, {Mz, Mz});
}

TEST(SpanningsControleInPunt3D, HoekspanningenVanEenRechthoek) {
  // 100 × 200 mm: A = 2e4 mm², W_y = 6.667e5, W_z = 3.333e5 mm³. N = 100 kN, |My| = 20 kNm,
  // |Mz| = 5 kNm: σ = N/A ± My/W_y ± Mz/W_z = 5 ± 30 ± 15. Fibre 1 (+My, +Mz), 2 (+My, −Mz),
  // 3 (−My, +Mz), 4 (−My, −Mz) as the signs of the moments select them; limits 100 and −50.
  struct Geval {
    double My, Mz;
    std::array<double, 4> vezels;
    int vezelMax, vezelMin;
  };
  const Geval gevallen[] = {
      {20e6, 5e6, {50, 20, -10, -40}, 1, 4},
      {-20e6, 5e6, {-10, -40, 50, 20}, 3, 2},
      {20e6, -5e6, {20, 50, -40, -10}, 2, 3},
      {-20e6, -5e6, {-40, -10, 20, 50}, 4, 1},
  };
  for (const Stelsel* s : kAlle) {
    const Model m = EenStaaf(*s, Rechthoek(100, 200, 100, -50));
    for (const Geval& g : gevallen) {
      SCOPED_TRACE(std::string(s->naam) + " My " + std::to_string(g.My) + " Mz " + std::to_string(g.Mz));
      const auto u = SpanningsControleInPunt3D(m, Punt(*s, 3000, 100e3, 0, g.My, g.Mz), 0, {});
      const double st = s->Sterkte();  // the check's stress unit
      for (std::size_t j = 0; j < 4; ++j) ExpectRel(u.Vezels[j], g.vezels[j] * st, 1e-12);
      EXPECT_EQ(u.VezelMax, g.vezelMax);
      EXPECT_EQ(u.VezelMin, g.vezelMin);
      ASSERT_TRUE(u.SigmaMax && u.SigmaMin && u.Unity);
      ExpectRel(*u.SigmaMax, 50 * st, 1e-12);
      ExpectRel(*u.SigmaMin, -40 * st, 1e-12);
      ExpectRel(*u.Unity, 40.0 / 50, 1e-12);  // the compressed corner against 50
      EXPECT_FALSE(u.VlagMax || u.VlagMin);   // the elastic check sets no flags
      ExpectRel(u.StaafLengteOmgerekend, 3000 * s->KnikLengte(), 1e-12);
    }
  }
}

TEST(SpanningsControleInPunt3D, VonMisesMetWringing) {
  // Hot-finished RHS 200 × 100 × 10: W_y = 266 cm³, W_t = 295 cm³ (section table).
  // T = 10 kNm, M_y = 50 kNm: τ = 33.9 N/mm², σ = 188 N/mm², σ_v = √(σ² + 3τ²) = 197 N/mm².
  Doorsnede d;
  d.A = 5490, d.Iy = 2660e4, d.Iz = 892e4, d.It = 2070e4;
  d.WyBoven = d.WyOnder = 266e3, d.WzBoven = d.WzOnder = 178e3, d.Wt = 295e3;
  d.ft = 235, d.fn = -235;
  for (const Stelsel* s : kAlle) {
    SCOPED_TRACE(s->naam);
    const Model m = EenStaaf(*s, d);
    const auto u = SpanningsControleInPunt3D(m, Punt(*s, 3000, 0, 10e6, 50e6, 0), 0, {});
    const double st = s->Sterkte();
    ASSERT_TRUE(u.SigmaMax && u.SigmaMin && u.Unity);
    EXPECT_NEAR(u.Tau / st, 33.9, 0.05);
    EXPECT_NEAR(u.Vezels[0] / st, 188, 0.05);
    EXPECT_NEAR(*u.SigmaMax / st, 197, 0.1);
    EXPECT_NEAR(*u.SigmaMin / st, -197, 0.1);
    EXPECT_NEAR(*u.Unity, 197 / 235.0, 5e-4);
  }
  // Without a torsion modulus no von Mises step: the plain fibre stresses.
  d.Wt = 0;
  const Model m = EenStaaf(kvtest::Nmm, d);
  const auto u = SpanningsControleInPunt3D(m, Punt(kvtest::Nmm, 3000, 0, 10e6, 50e6, 0), 0, {});
  ExpectRel(*u.SigmaMax, 50e6 / 266e3, 1e-12);
}

TEST(SpanningsControleInPunt3D, IProfielOnderZuivereWringing) {
  // An I section 100 × 200 (web 5.6, flanges 8.5 mm), I_t = 6.98e4 mm⁴, without restrained
  // warping: τ = T·t_f/I_t in the flange. With N = My = Mz = 0 the extremes are 0 and take
  // the negative sign: σ_max = σ_min = −√3·τ.
  Doorsnede d = Rechthoek(100, 200, 235, -235);
  d.It = 6.98e4, d.Wt = 1e4;
  for (const Stelsel* s : kAlle) {
    SCOPED_TRACE(s->naam);
    Model m = EenStaaf(*s, d);
    m.StEig.EC3IofHDoorsnede = {true};
    const double mm = s->KnikLengte();  // section dimensions are mm (in)
    m.StEig.BreedteEC3IofHDoorsnede = {100 * mm}, m.StEig.HoogteEC3IofHDoorsnede = {200 * mm};
    m.StEig.DikteLijfEC3IofHDoorsnede = {5.6 * mm}, m.StEig.DikteFlensEC3IofHDoorsnede = {8.5 * mm};
    const auto u = SpanningsControleInPunt3D(m, Punt(*s, 3000, 0, 1e5, 0, 0), 0, {});
    const double tau = 1e5 * 8.5 / 6.98e4;
    ExpectRel(u.Tau / s->Sterkte(), tau, 1e-9);
    ExpectRel(u.TauLijf / s->Sterkte(), 1e5 * 5.6 / 6.98e4, 1e-9);
    ExpectRel(*u.SigmaMax / s->Sterkte(), -std::sqrt(3.0) * tau, 1e-9);
    ExpectRel(*u.SigmaMin / s->Sterkte(), -std::sqrt(3.0) * tau, 1e-9);
  }
}

TEST(KnikControleInPunt3D, EulerMetEquivalentMoment) {
  // β = 1, L = 5 m, E = 210000 N/mm², I_y = 5e7 mm⁴: N_E = π²·E·I/L² = 4145 kN. End moments
  // 100 and −100 kNm, 0 at mid-length: M_eq = max(|0.1·200|, 0.6·100) = 60 kNm, and 60 for
  // the mirrored load too. M_R = 235·5e5 = 117.5 kNm; N = −500 kN:
  // u = 500/4145 + 60/117.5 = 0.6313.
  Doorsnede d;
  d.A = 5000, d.Iy = 5e7, d.Iz = 5e7, d.WyBoven = d.WyOnder = d.WzBoven = d.WzOnder = 5e5;
  d.ft = 235, d.fn = -235;
  const double NE = pi * pi * 210000 * 5e7 / (5000.0 * 5000.0);
  const double u = 500e3 / NE + 60e6 / 117.5e6;
  ExpectRel(NE, 4145.2e3, 1e-4);
  for (const Stelsel* s : kAlle) {
    for (double teken : {1.0, -1.0}) {
      SCOPED_TRACE(std::string(s->naam) + (teken > 0 ? " (100, -100)" : " (-100, 100)"));
      const Model m = EenStaaf(*s, d);
      const double M = teken * 100e6;
      const auto v = Verdeling(*s, 5000, {-500e3, -500e3, -500e3}, {0, 0, 0}, {M, 0, -M}, {0, 0, 0});
      const KnikControle3D k = KnikControleInPunt3D(m, v, 1, 5000 * s->KnikLengte(), -1);
      ASSERT_TRUE(k.Uy && k.Uz);
      const double Nmm = s->e[0] == 1 ? 1.0 : 1 / (kvtest::kLb * 25.4);  // N·mm in the check's unit
      ExpectRel(k.MeqY, 60e6 * Nmm, 1e-9);
      ExpectRel(*k.Uy, u, 1e-9);
      ExpectRel(*k.Uz, 500e3 / NE, 1e-9);  // no moment about z
      ASSERT_TRUE(k.KnikLengteVerhouding);
      EXPECT_EQ((*k.KnikLengteVerhouding)[0], 1);
    }
  }
}

TEST(KnikControleInPunt3D, AlgemeneMethode) {
  // A point without moment: α_ult,k = N_Rk/|N| = 235·5000/500e3 = 2.35; α_cr = 2.35/4 gives
  // λ = 2, χ = 1/λ² = 0.25: u = γM1·|N|/(χ·N_Rk) = 1.1·500/(0.25·1175) = 1.872.
  EXPECT_EQ(ChiAlgemeneMethode(0.5), 1.0);
  EXPECT_EQ(ChiAlgemeneMethode(1.0), 1.0);
  ExpectRel(ChiAlgemeneMethode(2.0), 0.25, 1e-12);
  ExpectRel(ChiAlgemeneMethode(4.0), 1.0 / 16, 1e-12);
  Doorsnede d;
  d.A = 5000, d.Iy = 5e7, d.Iz = 5e7, d.WyBoven = d.WyOnder = d.WzBoven = d.WzOnder = 5e5;
  d.ft = 235, d.fn = -235;
  for (const Stelsel* s : kAlle) {
    SCOPED_TRACE(s->naam);
    Model m = EenStaaf(*s, d);
    m.KnikEigenwaardenBerekenen = true;
    m.StEig.Gamma_M1 = 1.1;
    const auto v = Punt(*s, 5000, -500e3, 0, 0, 0);
    const KnikControle3D k = KnikControleInPunt3D(m, v, 0, 5000 * s->KnikLengte(), 2.35 / 4);
    ASSERT_TRUE(k.Uy && k.Uz);
    ExpectRel(k.LambdaY, 2.0, 1e-9);
    ExpectRel(k.ChiY, 0.25, 1e-9);
    ExpectRel(*k.Uy, 1.1 * 500 / (0.25 * 1175), 1e-9);
    // Through the point check: equal values go to the z axis.
    SpanningsControleOpties3D o;
    o.KnikControle = true, o.AlfaCr = 2.35 / 4;
    const auto u = SpanningsControleInPunt3D(m, v, 0, o);
    ASSERT_TRUE(u.Unity);
    ExpectRel(*u.Unity, 1.1 * 500 / (0.25 * 1175), 1e-9);
    EXPECT_FALSE(u.KnikMaatgevend[0]);
    EXPECT_TRUE(u.KnikMaatgevend[1]);
    // No α_cr for the case: no buckling value; the stress check alone (100/235).
    o.AlfaCr = -1;
    const auto g = SpanningsControleInPunt3D(m, v, 0, o);
    EXPECT_TRUE(g.GeenAlfaCr);
    EXPECT_FALSE(g.KnikY || g.KnikZ);
    ExpectRel(*g.Unity, 100 / 235.0, 1e-12);
    EXPECT_FALSE(g.KnikMaatgevend[0] || g.KnikMaatgevend[1]);
  }
}

TEST(KnikControleInPunt3D, NietGedruktOfNietTeVormen) {
  Doorsnede d = Rechthoek(100, 200, 235, -235);
  const Model m = EenStaaf(kvtest::Nmm, d);
  // In tension or without axial force: 0 both ways.
  for (double N : {0.0, 10e3}) {
    const KnikControle3D k = KnikControleInPunt3D(m, Punt(kvtest::Nmm, 3000, N, 0, 1e6, 0), 0, 3000, -1);
    EXPECT_EQ(*k.Uy, 0);
    EXPECT_EQ(*k.Uz, 0);
  }
  // A buckling length factor of 0, or no compression limit: not available, and with it
  // the point's unity check (a stress check alone would read as a pass).
  Model nul = m;
  nul.KnikEnKip2D.KnikUitVlakVerhouding = {0};
  Model geenGrens = m;
  geenGrens.StEig.MaxMinSpanningen3D = {{235, 0}};
  for (const Model* mm : {&nul, &geenGrens}) {
    const auto v = Punt(kvtest::Nmm, 3000, -10e3, 0, 0, 0);
    EXPECT_FALSE(KnikControleInPunt3D(*mm, v, 0, 3000, -1).Uz);
    SpanningsControleOpties3D o;
    o.KnikControle = true;
    const auto u = SpanningsControleInPunt3D(*mm, v, 0, o);
    EXPECT_FALSE(u.Unity);
    EXPECT_TRUE(u.SigmaMax && u.SigmaMin);
  }
  // A bar on elastic bedding gets no buckling check.
  Model bedding = nul;
  bedding.AantalBeddingStaven = 1;
  bedding.Bedding.BeddingStaafNr = {1};
  MaakTabellenOpMaat(bedding);
  SpanningsControleOpties3D o;
  o.KnikControle = true;
  EXPECT_TRUE(SpanningsControleInPunt3D(bedding, Punt(kvtest::Nmm, 3000, -10e3, 0, 0, 0), 0, o).Unity);
}

TEST(SpanningsControleInPunt3D, NietBeschikbaar) {
  const Doorsnede d = Rechthoek(100, 200, 235, -235);
  // No stress limits: the stresses, but no unity check (never −1e28).
  Model geenGrenzen = EenStaaf(kvtest::kNm, d);
  geenGrenzen.StEig.MaxMinSpanningen3D = {{0, -235}};
  const auto a = SpanningsControleInPunt3D(geenGrenzen, Punt(kvtest::kNm, 3000, 10e3, 0, 0, 0), 0, {});
  EXPECT_TRUE(a.SigmaMax && a.SigmaMin);
  EXPECT_FALSE(a.Unity);
  // A missing section modulus: nothing (never 1.1e28, never 0), in both checks.
  for (bool hout : {false, true}) {
    Model m = EenStaaf(kvtest::kNm, d);
    m.StEig.WeerstandsMom3D[0][3] = 0;
    m.SpanningsControleEC5 = hout;
    const auto u = SpanningsControleInPunt3D(m, Punt(kvtest::kNm, 3000, 10e3, 0, 1e6, 0), 0, {});
    EXPECT_FALSE(u.Unity || u.SigmaMax || u.SigmaMin);
  }
  // A distribution that holds no numbers.
  Krachtsverdeling3D leeg = Punt(kvtest::kNm, 3000, 10e3, 0, 0, 0);
  leeg.Geldig = false;
  EXPECT_FALSE(SpanningsControleInPunt3D(EenStaaf(kvtest::kNm, d), leeg, 0, {}).Unity);
}

TEST(SpanningsControleInPunt3D, StaafBuitenHetModelGeeftNiets) {
  // A distribution or a caller naming a bar the model does not hold: the checks read no
  // row of the model's tables for it and give nothing; bar 1 itself gives its values.
  Model m = EenStaaf(kvtest::kNm, Rechthoek(100, 200, 235, -235));
  m.StEig.StaafGewapendbeton[0] = {0.3, 0.05, 0.05, 0.5, 0.05, 0.05, 30, 500};
  SpanningsControleOpties3D o;
  o.KnikControle = true;
  for (int staaf : {1, 0, 2, 1000}) {
    SCOPED_TRACE(staaf);
    const bool binnen = staaf == 1;
    Krachtsverdeling3D v = Punt(kvtest::kNm, 3000, -10e3, 0, 1e6, 0);
    v.Staaf = staaf;
    const auto u = SpanningsControleInPunt3D(m, v, 0, o);
    EXPECT_EQ(u.Unity.has_value(), binnen);
    EXPECT_EQ(u.SigmaMax.has_value(), binnen);
    const KnikControle3D k = KnikControleInPunt3D(m, v, 0, 3, -1);
    EXPECT_EQ(k.Uy.has_value() && k.Uz.has_value(), binnen);
    EXPECT_EQ(EC3StaafVanModel(m, staaf, 3).has_value(), binnen);
    EXPECT_EQ(LeesBetonGegevens3D(m, staaf).fyk, binnen ? 500 : 0);
  }
}

TEST(SpanningsControleInPunt3D, MaatgevendeControle) {
  struct Geval {
    double N, My, Mz;
    int code;
  };
  const Geval gevallen[] = {{10e3, 0, 0, 1}, {-10e3, 0, 0, 2}, {-10e3, 1e3, 0, 0}, {10e3, 0, -1e3, 0}, {0, 0, 0, 0}};
  const Model m = EenStaaf(kvtest::Nmm, Rechthoek(100, 200, 235, -235));
  for (const Geval& g : gevallen) {
    SCOPED_TRACE(g.N);
    EXPECT_EQ(SpanningsControleInPunt3D(m, Punt(kvtest::Nmm, 3000, g.N, 0, g.My, g.Mz), 0, {}).MaatgevendeControle,
              g.code);
  }
}

/// A timber bar: kind `soort` (0 solid, 1 glulam, 5 particleboard), rectangular, service
/// class 1, medium-term, γM as given.
void Hout(Model& m, int soort, double gammaM) {
  m.SpanningsControleEC5 = true;
  std::array<bool, 9> k{};
  k[static_cast<std::size_t>(soort)] = true;
  m.StEig.HoutMateriaalfactor = {k};
  m.StEig.HoutServiceKlasse = {{true, false, false}};
  m.StEig.HoutMateriaalfactorWaarde = {gammaM};
  m.StEig.HoutBelastingduurKlasse = {{false, false, true, false, false}};
  m.KnikEnKip2D.RechtHoekigeHoutDoorsnede = {true};
}

TEST(HoutControle3D, TrekEnTweeassigeBuigingNaarEN1995_6_2_3) {
  // 100 × 200 mm, f_m,k 24 N/mm²; N = 40 kN, My = 4 kNm, Mz = 1 kNm: σ_t = 2, σ_m,y = 6,
  // σ_m,z = 3 N/mm² at fibre 1. Glulam, γM 1.25, k_mod 0.8: kf = 0.64, k_m = 0.7:
  //   (6.17) 2/(0.6·0.64·24) + 6/(0.64·24) + 0.7·3/(0.64·24) = 0.7444
  //   (6.18) 2/(0.6·0.64·24) + 0.7·6/(0.64·24) + 3/(0.64·24) = 0.6858
  // Particleboard, γM 1.3, k_mod 0.7: kf = 0.5385, k_m = 1: 2/(0.6·12.92) + 9/12.92 = 0.9544.
  struct Geval {
    const char* naam;
    int soort;
    double gammaM, unity;
  };
  const double kfGl = 0.64, kfSp = 0.7 / 1.3;
  const Geval gevallen[] = {
      {"glulam", 1, 1.25, 2 / (0.6 * kfGl * 24) + 6 / (kfGl * 24) + 0.7 * 3 / (kfGl * 24)},
      {"particleboard", 5, 1.3, 2 / (0.6 * kfSp * 24) + 9 / (kfSp * 24)},
  };
  ExpectRel(gevallen[0].unity, 0.7444, 1e-4);
  ExpectRel(gevallen[1].unity, 0.9544, 1e-4);
  for (const Stelsel* s : kSI)
    for (const Geval& g : gevallen) {
      SCOPED_TRACE(std::string(s->naam) + " " + g.naam);
      Model m = EenStaaf(*s, Rechthoek(100, 200, 24, -24, 11000));
      Hout(m, g.soort, g.gammaM);
      const auto u = SpanningsControleInPunt3D(m, Punt(*s, 3000, 40e3, 0, 4e6, 1e6), 0, {});
      ASSERT_TRUE(u.Unity);
      ExpectRel(*u.Unity, g.unity, 1e-12);
      ExpectRel(*u.SigmaMax, 11, 1e-12);
      ExpectRel(*u.SigmaMin, -7, 1e-12);
      EXPECT_FALSE(u.VlagMax || u.VlagMin);
      ASSERT_TRUE(u.KnikLengteVerhouding);  // tension: (0, 0)
      EXPECT_EQ((*u.KnikLengteVerhouding)[0], 0);
      EXPECT_EQ(u.MaatgevendeControle, 0);
    }
  // One and a half times the load: fibre 1 fails (1.117), fibre 4 (σ = −10.5) does not.
  Model m = EenStaaf(kvtest::kNm, Rechthoek(100, 200, 24, -24, 11000));
  Hout(m, 1, 1.25);
  const auto u = SpanningsControleInPunt3D(m, Punt(kvtest::kNm, 3000, 60e3, 0, 6e6, 1.5e6), 0, {});
  ExpectRel(*u.Unity, 1.5 * gevallen[0].unity, 1e-12);
  EXPECT_EQ(u.VezelMax, 1);
  EXPECT_EQ(u.VezelMin, 4);
  EXPECT_TRUE(u.VlagMax);
  EXPECT_FALSE(u.VlagMin);
  // Imperial units: the Eurocode checks are SI only.
  Model imp = EenStaaf(kvtest::lbin, Rechthoek(100, 200, 24, -24, 11000));
  Hout(imp, 1, 1.25);
  EXPECT_FALSE(SpanningsControleInPunt3D(imp, Punt(kvtest::lbin, 3000, 40e3, 0, 4e6, 1e6), 0, {}).Unity);
}

TEST(HoutControle3D, KolomNaarEN1995_6_3_2) {
  // The C24 column of the 2D check: 100 × 100 mm, 3.0 m, f_m,k 24, E 11000 N/mm², class 1,
  // medium-term, γM 1.3: f_c,0,k = 20.90, E_0,05 = 7370, λ_rel = 1.761, k_c = 0.285,
  // N_Rd = k_c·(0.8/1.3)·20.90·10⁴ = 36.6 kN about either axis (β 1 about the one, 0.5
  // about the other).
  struct Geval {
    double betaY, betaZ;
    bool y, z;
  };
  for (const Stelsel* s : kSI)
    for (const Geval& g : {Geval{1, 0.5, true, false}, Geval{0.5, 1, false, true}}) {
      SCOPED_TRACE(std::string(s->naam) + (g.y ? " y" : " z"));
      Model m = EenStaaf(*s, Rechthoek(100, 100, 24, -24, 11000));
      Hout(m, 0, 1.3);
      m.KnikControleEC5 = true;
      m.KnikEnKip2D.KnikInVlakVerhouding = {g.betaY};
      m.KnikEnKip2D.KnikUitVlakVerhouding = {g.betaZ};
      const auto u = SpanningsControleInPunt3D(m, Punt(*s, 3000, -30e3, 0, 0, 0), 0, {});
      ASSERT_TRUE(u.Unity);
      ExpectRel(30.0 / *u.Unity, 36.6, 2e-3);  // N_Rd [kN]
      EXPECT_EQ(u.KnikMaatgevend[0], g.y);
      EXPECT_EQ(u.KnikMaatgevend[1], g.z);
      EXPECT_EQ(u.MaatgevendeControle, 2);
      ASSERT_TRUE(u.KnikLengteVerhouding);
      EXPECT_EQ((*u.KnikLengteVerhouding)[0], g.betaY);
      ExpectRel(u.StaafLengteOmgerekend, 3000, 1e-12);  // mm in every SI pair
    }
  // 0.4 m: both relative slendernesses ≤ 0.3, the section check (6.19) alone:
  // σ_c = 10 N/mm², (10/(0.6154·20.90))² = 0.6045; no buckling flag.
  Model m = EenStaaf(kvtest::kNm, Rechthoek(100, 100, 24, -24, 11000));
  Hout(m, 0, 1.3);
  m.KnikControleEC5 = true;
  const auto u = SpanningsControleInPunt3D(m, Punt(kvtest::kNm, 400, -100e3, 0, 0, 0), 0, {});
  const double c = 10 / (0.8 / 1.3 * 5 * std::pow(24.0, 0.45));
  ExpectRel(*u.Unity, c * c, 1e-12);
  EXPECT_FALSE(u.KnikMaatgevend[0] || u.KnikMaatgevend[1]);
}

TEST(HoutControle3D, KorteKolomKnikFactorHoogstens1) {
  // A C24 plank 25 × 100 mm (b along y, h along z), 0.25 m, β 1 both ways: about y
  // λ_rel,y = 0.147 ≤ 0.3, about z λ_rel,z = 0.587, so (6.23) and (6.24) run. About y the
  // column does not buckle (EN 1995-1-1 6.3.2(2)): k_c,y = 1, not the formula's 1.032.
  // σ_c = 10, σ_m,y = 7.5 N/mm²: (6.23) = 10/(kf·20.90) + 7.5/(kf·24) = 1.2855.
  for (const Stelsel* s : kSI) {
    SCOPED_TRACE(s->naam);
    Model m = EenStaaf(*s, Rechthoek(25, 100, 24, -24, 11000));
    Hout(m, 0, 1.3);
    m.KnikControleEC5 = true;
    const auto u = SpanningsControleInPunt3D(m, Punt(*s, 250, -25e3, 0, 0.3125e6, 0), 0, {});
    ASSERT_TRUE(u.Unity && u.KnikY && u.KnikZ);
    const double kf = 0.8 / 1.3, fc0k = 5 * std::pow(24.0, 0.45);
    ExpectRel(*u.KnikY, 10 / (kf * fc0k) + 7.5 / (kf * 24), 1e-12);
    ExpectRel(*u.KnikY, 1.2855, 1e-4);
    EXPECT_GE(*u.Unity, *u.KnikY);
  }
}

TEST(HoutControle3D, AlgemeneMethodeMetKcVanEN1995) {
  // Pure compression, 100 × 100 mm, |f_n| = 24: N_Rk = 240 kN; N = 24 kN gives α_ult,k = 10
  // and α_cr = 10 gives λ_rel = 1. EN 1995-1-1 k_c at λ_rel = 1: 0.689 (solid timber,
  // β_c 0.2), 0.768 (glulam, β_c 0.1); u = N/(k_c·kf·N_Rk), kf = 0.8/1.3 (γM 1.3 for both).
  struct Geval {
    int soort;
    double kc;
  };
  for (const Geval& g : {Geval{0, 0.6893}, Geval{1, 0.7681}}) {
    SCOPED_TRACE(g.soort);
    Model m = EenStaaf(kvtest::kNm, Rechthoek(100, 100, 24, -24, 11000));
    Hout(m, g.soort, 1.3);
    m.KnikControleEC5 = m.KnikEigenwaardenBerekenen = true;
    SpanningsControleOpties3D o;
    o.AlfaCr = 10;
    const auto u = SpanningsControleInPunt3D(m, Punt(kvtest::kNm, 3000, -24e3, 0, 0, 0), 0, o);
    ASSERT_TRUE(u.Unity && u.KnikY);
    ExpectRel(*u.KnikY, 24.0 / (g.kc * 0.8 / 1.3 * 240), 2e-4);
    ExpectRel(*u.Unity, *u.KnikY, 1e-12);
    EXPECT_TRUE(u.KnikMaatgevend[0]);   // y first; z is equal, not larger
    EXPECT_FALSE(u.KnikMaatgevend[1]);
    // Without α_cr for the case: no buckling value, the section check (6.19) alone.
    o.AlfaCr = -1;
    const auto geen = SpanningsControleInPunt3D(m, Punt(kvtest::kNm, 3000, -24e3, 0, 0, 0), 0, o);
    EXPECT_TRUE(geen.GeenAlfaCr);
    EXPECT_FALSE(geen.KnikY);
    const double c = 2.4 / (0.8 / 1.3 * 5 * std::pow(24.0, 0.45));
    ExpectRel(*geen.Unity, c * c, 1e-12);
    EXPECT_FALSE(geen.KnikMaatgevend[0] || geen.KnikMaatgevend[1]);
  }
}

TEST(ElastischeControle3D, PuntEvaluatieOpEenBerekendeConsole) {
  // A cantilever of 2 m, clamped at node 1, loaded by 10 kN along −z at its free end:
  // M_y = 20 kNm at the clamp. Rectangle 100 × 200 mm: σ = 20e6/6.667e5 = 30 N/mm²; with
  // limits 100 and −60: u = 0.5 at point 0, 0 at the free end.
  kvtest3d::ModelBouwer3D b(1);
  b.m.Eenheden = {1, 1};
  const int n1 = b.Knoop(0, 0, 0), n2 = b.Knoop(2, 0, 0);
  const Doorsnede d = Rechthoek(100, 200, 100, -60);
  b.Staaf(n1, n2, 2.1e8, 8.1e7, d.A * 1e-6, 1e-5, d.Iy * 1e-12, d.Iz * 1e-12);
  b.Inklemming(n1);
  b.KnoopLast(1, n2, {0, 0, -10, 0, 0, 0});
  b.m.StEig.WeerstandsMom3D = {{d.WyBoven * 1e-9, d.WyOnder * 1e-9, d.WzBoven * 1e-9, d.WzOnder * 1e-9, 0}};
  b.m.StEig.MaxMinSpanningen3D = {{100, -60}};
  b.m.SpanningsBerekening3D = true;
  OpnameShell shell;
  Resultaten3D r;
  MaakTabellenOpMaat(b.m);
  ASSERT_TRUE(BerekenConstructie3D(b.m, RekenOpties{}, shell, r));
  const Krachtsverdeling3D v = KrachtsverdelingStaaf3D(b.m, r, 1, BelastingKeuze3D::Basis(1), 4);
  const ElastischeControle3D c(b.m, r, {0.5});
  EXPECT_EQ(c.AlfaCr(BelastingKeuze3D::Basis(1)), 0.5);
  EXPECT_EQ(c.AlfaCr(BelastingKeuze3D::Combinatie(1)), -1);
  LopendePuntWaarden3D lopend;
  const PuntAntwoord3D a0 = BerekenWaardenInPunt(v, 0, 'A', 'A', PuntControleSoort::Elastisch, c, lopend);
  const PuntAntwoord3D a4 = BerekenWaardenInPunt(v, 4, 'A', 'A', PuntControleSoort::Elastisch, c, lopend);
  ASSERT_TRUE(a0.Unity && a4.Unity);
  ExpectRel(*a0.Unity, 0.5, 1e-9);
  EXPECT_NEAR(*a4.Unity, 0, 1e-9);
  ExpectRel(lopend.SigmaMax, 30, 1e-9);
  ExpectRel(lopend.SigmaMin, -30, 1e-9);
  ExpectRel(a0.StaafLengteOmgerekend, 2000, 1e-12);
}

TEST(ElastischeControle3D, WelvingVanEenIBalkMetMiddenTorsie) {
  // IPE 300 (bf 150, h 300, tw 7.1, tf 10.7 mm, It = 20.12e4 mm⁴, Iw = 125.9e9 mm⁶), span
  // 2a = 6 m on forks, torque T = 1 kNm at mid-span: each half carries T/2 with warping
  // held at mid-span (λ = √(G·It/(E·Iw)) = 7.851e-4 /mm). At mid-span T_w = T/2, T_sv = 0
  // and B_w = T·tanh(λa)/(2λ); at the fork B_w = 0, T_w = T/(2·cosh λa). With
  // S_w = tf·bf²·(h − tf)/16 and ω = (h − tf)·bf/4: τ = T_sv·tf/It + T_w·S_w/(tf·Iw),
  // σ_w = B_w·ω/Iw; without normal stress σ = −√(σ_w² + 3τ²).
  const double E = 210000, G = 81000, It = 20.12e4, Iw = 125.9e9, bf = 150, h = 300, tw = 7.1, tf = 10.7;
  const double a = 3000, T = 1e6, lambda = std::sqrt(G * It / (E * Iw)), ch = std::cosh(lambda * a);
  const double Sw = tf * bf * bf * (h - tf) / 16, omega = (h - tf) * bf / 4;
  kvtest3d::ModelBouwer3D b(1);
  b.m.Eenheden = {1, 1};
  b.Knoop(0, 0, 0), b.Knoop(3, 0, 0), b.Knoop(6, 0, 0);
  for (int k = 1; k <= 2; ++k) b.Staaf(k, k + 1, 2.1e8, 8.1e7, 53.8e-4, It * 1e-12, 8356e-8, 603.8e-8);
  for (auto& se : b.m.StEig.SE) se[10] = Iw * 1e-18;
  b.m.StEig.WelvingZijde = {'r', 'L'};
  b.Oplegging(1, {0, 0, 0, 0, kvtest3d::VRIJ, kvtest3d::VRIJ});
  b.Oplegging(3, {kvtest3d::VRIJ, 0, 0, 0, kvtest3d::VRIJ, kvtest3d::VRIJ});
  b.KnoopLast(1, 2, {0, 0, 0, T * 1e-6, 0, 0});
  auto& e = b.m.StEig;
  e.EC3IofHDoorsnede = {true, true};
  e.BreedteEC3IofHDoorsnede = {bf, bf}, e.HoogteEC3IofHDoorsnede = {h, h};
  e.DikteLijfEC3IofHDoorsnede = {tw, tw}, e.DikteFlensEC3IofHDoorsnede = {tf, tf};
  e.WeerstandsMom3D.assign(2, {557.1e-6, 557.1e-6, 80.5e-6, 80.5e-6, 18.8e-6});
  e.MaxMinSpanningen3D.assign(2, {235, -235});
  OpnameShell shell;
  Resultaten3D r;
  MaakTabellenOpMaat(b.m);
  ASSERT_TRUE(BerekenConstructie3D(b.m, RekenOpties{}, shell, r));
  const int n = 10;
  const Krachtsverdeling3D v = KrachtsverdelingStaaf3D(b.m, r, 1, BelastingKeuze3D::Basis(1), n);
  const ElastischeControle3D c(b.m, r);
  LopendePuntWaarden3D lopend;
  const PuntAntwoord3D midden = BerekenWaardenInPunt(v, n, 'A', 'A', PuntControleSoort::Elastisch, c, lopend);
  const double tauM = T / 2 * Sw / (tf * Iw), sigmaW = T * std::tanh(lambda * a) / (2 * lambda) * omega / Iw;
  ASSERT_TRUE(midden.SigmaMax && midden.SigmaMin);
  ExpectRel(sigmaW, 53.89, 1e-3);
  ExpectRel(*midden.SigmaMax, -std::sqrt(sigmaW * sigmaW + 3 * tauM * tauM), 1e-7);
  ExpectRel(*midden.SigmaMin, -std::sqrt(sigmaW * sigmaW + 3 * tauM * tauM), 1e-7);
  const PuntAntwoord3D vork = BerekenWaardenInPunt(v, 0, 'A', 'A', PuntControleSoort::Elastisch, c, lopend);
  const double tauV = T / 2 * (1 - 1 / ch) * tf / It + T / (2 * ch) * Sw / (tf * Iw);
  ExpectRel(*vork.SigmaMax, -std::sqrt(3.0) * tauV, 1e-7);
  ExpectRel(*vork.Unity, std::sqrt(3.0) * tauV / 235, 1e-7);
}

}  // namespace

}  // namespace spanningscontrole3d_test

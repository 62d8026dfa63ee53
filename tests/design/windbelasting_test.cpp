#include "design/windbelasting.h"

#include <gtest/gtest.h>

#include <cmath>

#include "support/testhulp.h"

namespace windbelasting_test {
namespace {

// Hand values: kr = 0.19 (z0/0.05)^0.07, cr = kr ln(z/z0) (EN 1991-1-4 expressions 4.4, 4.5).
TEST(Windbelasting, RuwheidsfactorPerTerreinCategorie) {
  struct Geval { const char* naam; int categorie; double z, z0, zmin, cr; };
  const Geval gevallen[] = {
      {"0_z10", 0, 10, 0.003, 1, 0.19 * std::pow(0.06, 0.07) * std::log(10 / 0.003)},  // 1.2657
      {"II_z10", 2, 10, 0.05, 2, 0.19 * std::log(10 / 0.05)},         // 1.0067
      {"IV_z10", 4, 10, 1.0, 10, 0.19 * std::pow(20.0, 0.07) * std::log(10.0)},  // 0.5396
      {"III_onder_zmin", 3, 2, 0.3, 5, 0.19 * std::pow(6.0, 0.07) * std::log(5 / 0.3)},
  };
  for (const Geval& g : gevallen) {
    SCOPED_TRACE(g.naam);
    const auto t = TerreinCategorie(g.categorie);
    ASSERT_TRUE(t);
    EXPECT_DOUBLE_EQ(t->z0, g.z0);
    EXPECT_DOUBLE_EQ(t->zmin, g.zmin);
    const auto cr = Ruwheidsfactor(g.z, t->z0, t->zmin);
    ASSERT_TRUE(cr);
    ExpectRel(*cr, g.cr, 2e-5);
  }
  EXPECT_FALSE(TerreinCategorie(5));
  EXPECT_FALSE(TerreinCategorie(-1));
}

TEST(Windbelasting, OnderZminRekentMetZminInCrEnIv) {
  // z = 0.5 m below zmin = 1 m: both logarithms take zmin.
  ExpectRel(*Ruwheidsfactor(0.5, 0.003, 1), *Ruwheidsfactor(1, 0.003, 1), 1e-12);
  ExpectRel(*TurbulentieIntensiteit(0.5, 0.003, 1, 1, 1), 1 / std::log(1 / 0.003), 1e-12);
}

TEST(Windbelasting, GeenWaardeBuitenHetBereik) {
  EXPECT_FALSE(Ruwheidsfactor(201, 0.003, 1));   // above zmax
  EXPECT_TRUE(Ruwheidsfactor(200, 0.003, 1));
  EXPECT_FALSE(Ruwheidsfactor(10, 0, 1));        // z0 zero
  EXPECT_FALSE(Ruwheidsfactor(-1, 0.003, 1));
  EXPECT_FALSE(Ruwheidsfactor(10, 0.003, 0));
  EXPECT_FALSE(TurbulentieIntensiteit(10, 10, 1, 1, 1));  // z = z0: ln 1 = 0
  EXPECT_FALSE(TurbulentieIntensiteit(10, 0.003, 1, 1, 0));
  EXPECT_FALSE(TurbulentieIntensiteit(0.5, 1, 1, 1, 1));  // zmin = z0
}

TEST(Windbelasting, PiekStuwdrukEnLijnlasten) {
  // vm 31.65 m/s, Iv = 1/ln(10/0.003), ρ 1.25: qp = 31.65² (1 + 7 Iv) 0.625 / 1000 = 1.16632.
  const double Iv = 1 / std::log(10 / 0.003);
  ExpectRel(PiekStuwdruk(31.65, Iv, 1.25), 1001.7225 * (1 + 7 * 0.1232781) * 0.625e-3, 1e-6);
  EXPECT_DOUBLE_EQ(KrachtLijnlast(0.9, 1.3, 1.166, 2), 0.9 * 1.3 * 1.166 * 2);
  EXPECT_DOUBLE_EQ(WrijvingsLijnlast(*WrijvingsCoefficient(2), 1.166, 1), 0.04 * 1.166);
  EXPECT_DOUBLE_EQ(*WrijvingsCoefficient(0), 0.01);
  EXPECT_DOUBLE_EQ(*WrijvingsCoefficient(1), 0.02);
  EXPECT_FALSE(WrijvingsCoefficient(3));
}

// The net line load on a wall by hand after EN 1991-1-4 art. 5.2 (3): the external minus
// the internal pressure, each positive towards its own face. qp = 1.166 kN/m², w = 2 m:
// Qtot = w · qp · (cs·cd · cpe − cpi).
TEST(Windbelasting, NettoLijnlastIsBuitenMinBinnen) {
  struct Geval {
    const char* naam;
    double cscd, cpe, cpi, Qtot;  // -, -, -, kN/m
  };
  const Geval gevallen[] = {
      {"drukOpBeideZijden", 1.0, 1.0, 1.0, 0.0},                 // equal pressure: no net load
      {"drukBuitenZuigingBinnen", 1.0, 0.8, -0.3, 2.5652},      // 2.332 · 1.1
      {"zuigingBuitenDrukBinnen", 1.0, -0.7, 0.2, -2.0988},     // 2.332 · −0.9
      {"zuigingOpBeideZijden", 1.0, -0.7, -0.3, -0.9328},       // 2.332 · −0.4
      {"bouwwerkfactorAlleenBuiten", 0.9, 0.8, -0.3, 2.37864},  // 2.332 · (0.72 + 0.3)
  };
  for (const Geval& g : gevallen) {
    SCOPED_TRACE(g.naam);
    const double Qe = ExterneLijnlast(g.cscd, ExterneWinddruk(1.166, g.cpe), 2);
    const double Qi = InterneLijnlast(InterneWinddruk(1.166, g.cpi), 2);
    EXPECT_NEAR(TotaleLijnlast(Qe, Qi), g.Qtot, 1e-12);
  }
}

CsCdInvoer StartWind() {
  CsCdInvoer in;
  in.vm = 31.65;
  in.Iv = 1 / std::log(10 / 0.003);
  return in;
}

// Hand calculation after EN 1991-1-4 annex B and C with z0 0.003 m, vm 31.65 m/s, cf 1,
// ρ 1.25, n 10 Hz, b = h = zs = 10 m, me 100 kg/m, δs 0.1: α = 0.67 + 0.05 ln 0.003 =
// 0.37954, L = 300 (10/200)^α = 96.233 m, δ = 0.1 + 1.25·10·31.65/(2·10·100) = 0.29781.
TEST(StructuurFactor, Procedure1NaarBijlageB) {
  const auto u = StructuurFactor(StartWind(), 1);
  ASSERT_TRUE(u);
  ExpectRel(u->L, 96.2331, 1e-5);
  ExpectRel(u->delta, 0.2978125, 1e-9);
  ExpectRel(u->B2, 0.749344, 1e-5);
  ExpectRel(u->R2, 0.00105851, 1e-4);
  ExpectRel(u->nu, 0.375578, 1e-5);
  ExpectRel(u->kp, 3.473976, 1e-6);
  ExpectRel(u->CsCd, 0.935065, 1e-5);
}

TEST(StructuurFactor, Procedure2NaarBijlageC) {
  const auto u = StructuurFactor(StartWind(), 2);
  ASSERT_TRUE(u);
  ExpectRel(u->B2, 0.818981, 1e-5);
  ExpectRel(u->R2, 0.00149679, 1e-4);
  ExpectRel(u->CsCd, 0.957647, 1e-5);
}

TEST(StructuurFactor, RandGevallen) {
  // R(0) = 1: a structure of no height has Rh 1.
  CsCdInvoer in = StartWind();
  in.h = 0;
  const auto u = StructuurFactor(in, 1);
  ASSERT_TRUE(u);
  EXPECT_DOUBLE_EQ(u->Rh, 1.0);
  ExpectRel(Admittantie(1.0), 1 - (1 - std::exp(-2.0)) / 2, 1e-12);
  // A very low frequency: ν is raised to 0.08 Hz, ln(0.08·600) = 3.871 gives kp 2.92,
  // raised to 3.
  in = StartWind();
  in.n = 0.001;
  const auto laag = StructuurFactor(in, 1);
  ASSERT_TRUE(laag);
  EXPECT_DOUBLE_EQ(laag->nu, 0.08);
  EXPECT_DOUBLE_EQ(laag->kp, 3.0);
  // A result below 0.85 is raised to it: a wide, tall structure (B² = 0.14) in very
  // turbulent wind (Iv 1) gives (1 + 2·3.5·0.38) / 8 = 0.46.
  in = StartWind();
  in.b = 1000, in.h = 1000, in.Iv = 1;
  EXPECT_DOUBLE_EQ(StructuurFactor(in, 1)->CsCd, 0.85);
}

TEST(StructuurFactor, GeenWaardeVoorOnmogelijkeInvoer) {
  struct Geval { const char* naam; double CsCdInvoer::*veld; double waarde; };
  const Geval gevallen[] = {{"n0", &CsCdInvoer::n, 0},     {"me0", &CsCdInvoer::me, 0},
                            {"vm0", &CsCdInvoer::vm, 0},   {"z0_0", &CsCdInvoer::z0, 0},
                            {"zs0", &CsCdInvoer::zs, 0},   {"delta_neg", &CsCdInvoer::deltaS, -5}};
  for (const Geval& g : gevallen) {
    SCOPED_TRACE(g.naam);
    CsCdInvoer in = StartWind();
    in.*g.veld = g.waarde;
    EXPECT_FALSE(StructuurFactor(in, 1));
    EXPECT_FALSE(StructuurFactor(in, 2));
  }
}

}  // namespace
}  // namespace windbelasting_test

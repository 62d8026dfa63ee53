// The section check of a tapered rectangular steel bar against EN 1993-1-1 6.2 by hand:
// b = 100, h = 200 mm, f_t = 235, f_c = 200 N/mm², W_pl/W_el = 1.5, γM0 = 1.1:
// A = 20000 mm², W_pl = 1.5·100·200²/6 = 1e6 mm³, A_v = A·h/(b + h) = 13333 mm²;
// N_t,Rd = A·235/1.1, M_pl,Rd = W_pl·f/1.1, V_pl,Rd = A_v·(235/√3)/1.1.
#include "results2d/rechthoekigedoorsnede2d.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <optional>
#include <string>

#include "results2d/stelsels.h"
#include "support/modelbouwer2d.h"
#include "support/testhulp.h"

// A namespace of its own: the test program compiles several test files as one.
namespace rechthoekigedoorsnede2d_test {

namespace {

using kvtest::ModelBouwer2D;
using kvtest::Stelsel;

constexpr double gM0 = 1.1, A = 2e4, Wpl = 1e6, Av = 2e4 * 200.0 / 300;
const double NtRd = A * 235 / gM0, NcRd = A * 200 / gM0;
const double MtRd = Wpl * 235 / gM0, McRd = Wpl * 200 / gM0;
const double VplRd = Av * (235 / std::sqrt(3.0)) / gM0;

/// A tapered bar 100 wide, 300 → 100 mm high over 2 m, in units `s`.
ModelBouwer2D TapseStaaf(const Stelsel& s) {
  ModelBouwer2D b;
  b.m.Eenheden = s.e;
  const int n1 = b.Knoop(0, 0), n2 = b.Knoop(2000 * s.mm, 0);
  b.TapseStaaf(n1, n2, 210000 * s.Nmm2(), 100 * s.mm, 300 * s.mm, 100 * s.mm);
  auto& se = b.m.StEig.SE[0];
  se[8] = 235 * s.Sterkte(), se[9] = -200 * s.Sterkte(), se[11] = 1.5;
  b.m.StEig.Gamma_M0 = gM0;
  b.m.SpanningsControleElastisch = false;
  return b;
}

TEST(UnityCheckRechthoekigeDoorsnede, CombinatiesNaarEN1993_6_2) {
  struct Geval {
    const char* naam;
    double V, N, M;  // [N, N, N·mm]
    int code;
    double unity, rho;
  };
  const Geval gevallen[] = {
      {"tension N = N_t,Rd", 0, NtRd, 0, 1, 1.0, 0},
      {"compression", 0, -0.5 * NcRd, 0, 2, 0.5, 0},
      {"positive moment takes f_t", 0, 0, 0.5 * MtRd, 3, 0.5, 0},
      {"negative moment takes f_c", 0, 0, -0.5 * McRd, 3, 0.5, 0},
      {"shear only (rho reduces nothing here)", 0.6 * VplRd, 0, 0, 4, 0.6, 0.04},
      {"moment and low shear: no reduction", 0.4 * VplRd, 0, 0.9 * MtRd, 5, 0.9, 0},
      // ρ = (2·0.75 − 1)² = 0.25: M_V,Rd = 0.75·M_pl,Rd; the shear ratio stays 0.75.
      {"moment and shear 0.75 V_pl", 0.75 * VplRd, 0, 0.6 * MtRd, 5, 0.8, 0.25},
      {"moment and shear -0.75 V_pl", -0.75 * VplRd, 0, 0.6 * MtRd, 5, 0.8, 0.25},
      // EN 6.2.9.1 for a rectangle: M_N,Rd = (1 − n²)·M_pl,Rd = 0.75·M_pl,Rd at n = 0.5.
      {"N and M, n = 0.5", 0, 0.5 * NtRd, 0.75 * MtRd, 6, 1.0, 0},
      {"N and M, n = 0.5, half the capacity", 0, -0.5 * NcRd, -0.375 * McRd, 6, 0.5, 0},
      {"N, M and V", 0.75 * VplRd, 0.5 * NtRd, 0.3 * MtRd, 6, 0.75, 0.25},
      {"N and V: N on (1 − rho) N_pl,Rd", 0.75 * VplRd, 0.6 * NtRd, 0, 6, 0.8, 0.25},
      {"n above 1 fails at n", 0, 1.2 * NtRd, 0.1 * MtRd, 6, 1.2, 0},
      {"shear above V_pl with N and M", 1.1 * VplRd, 0.1 * NtRd, 0.1 * MtRd, 4, 1.1, 1.44},
      {"no forces", 0, 0, 0, 1, 0.0, 0},
  };
  for (const Stelsel& s : {kvtest::Nmm, kvtest::kNm, kvtest::lbft}) {
    auto b = TapseStaaf(s);
    for (const Geval& g : gevallen) {
      SCOPED_TRACE(std::string(s.naam) + ": " + g.naam);
      // The section of height 200 mm lies at midspan.
      const auto r = UnityCheckRechthoekigeDoorsnede(b.m, 1, g.V * s.N, g.N * s.N,
                                                     g.M * s.N * s.mm, 200 * s.mm);
      ASSERT_TRUE(r.Unity);
      EXPECT_EQ(r.Mode, g.code);
      ExpectRel(*r.Unity, g.unity, 1e-12);
      ExpectRel(r.Rho, g.rho, 1e-12);
      ExpectRel(r.KnikLengteStaaf, 2000 * s.KnikLengte(), 1e-12);
    }
  }
}

TEST(UnityCheckRechthoekigeDoorsnede, SpanningenInModelEenheden) {
  auto b = TapseStaaf(kvtest::kNm);
  // 100 kN and 2 kNm on 0.1 × 0.2 m: N/A = 5000 kN/m², M/W_el = 2/(0.1·0.04/6) = 3000 kN/m².
  const auto r = UnityCheckRechthoekigeDoorsnede(b.m, 1, 0, 100, 2, 0.2);
  ExpectRel(*r.SigmaN, 5000, 1e-12);
  ExpectRel(*r.SigmaM, 3000, 1e-12);
}

TEST(UnityCheckRechthoekigeDoorsnede, NietBeschikbaar) {
  struct Geval {
    const char* naam;
    std::function<void(Model&)> zet;
  };
  const Geval gevallen[] = {
      {"no gamma_M0", [](Model& m) { m.StEig.Gamma_M0 = 0; }},
      {"no W_pl/W_el", [](Model& m) { m.StEig.SE[0][11] = 0; }},
      {"no width", [](Model& m) { m.StEig.SE[0][10] = 0; }},
      {"no tension strength", [](Model& m) { m.StEig.SE[0][8] = 0; }},
      {"a concrete bar under the reinforcement design",
       [](Model& m) {
         m.WapeningsBerekening2D = true;
         m.StEig.WapeningsStaaf = {true};
       }},
  };
  for (const Geval& g : gevallen) {
    SCOPED_TRACE(g.naam);
    auto b = TapseStaaf(kvtest::Nmm);
    g.zet(b.m);
    EXPECT_FALSE(UnityCheckRechthoekigeDoorsnede(b.m, 1, 1e3, 1e5, 1e6, 200).Unity);
  }
}

}  // namespace

}  // namespace rechthoekigedoorsnede2d_test

// The moments of the span loads above the straight line between the end moments, against
// the simple beam's closed forms: a uniform load (ΔM = q·L²·ξ·(1 − ξ)/2), a point load
// (ΔM = F·L·ξ·(1 − γ) before it, its three moments ∫ΔM·ξᵏ in closed form), the sign
// against the end moments of the static run of a beam fixed at both ends (mid-span
// moment q·L²/24 against q·L²/12 at the ends, of the other sign), a combination's
// factors, and a bedded plane that has none; the elements of a divided member each a simple
// beam of its own length under the member's loads on its part (a trapezoidal load cut at
// the division point, a point load in one element and none in the other).

#include "stability/veldmomenten3d.h"

#include <gtest/gtest.h>

#include "core/opnameshell.h"
#include "solver3d/berekening3d.h"
#include "support/modelbouwer3d.h"
#include "support/testhulp.h"

namespace veldmomenten3d_test {

using kvtest3d::ModelBouwer3D;

constexpr double E = 2.1e8, G = 8.1e7, A = 5.38e-3, It = 2.0e-7, Iy = 8.36e-5, Iz = 6.04e-6;
constexpr double L = 6.0;

/// A beam along X of one member (local y = Y, local z = Z), fixed at both ends.
ModelBouwer3D Ligger(int gevallen = 1) {
  ModelBouwer3D b(gevallen);
  b.Knoop(0, 0, 0);
  b.Knoop(L, 0, 0);
  b.Staaf(1, 2, E, G, A, It, Iy, Iz);
  b.Inklemming(1);
  b.Inklemming(2);
  return b;
}

TEST(VeldMomenten3D, GelijkmatigeLastEnPuntlastAlsEenvoudigeLigger) {
  // Along local z: ΔMy'' = −q_z; along local y: ΔMz'' = q_y.
  const double q = 10, F = 30, a = 1.5, g = a / L;
  ModelBouwer3D b = Ligger();
  b.VerdeeldeLast(1, 1, {0, 0, -q}, {0, 0, -q});
  b.PuntLast(1, 1, {1, a, F, 0, false});
  const VeldMomentStaaf3D v = VeldMomentenVanStaven3D(b.m, {0}, 1).at(0).at(0);
  // ΔMy = −q·L²·ξ(1 − ξ)/2: the moments −q·L²/12, −q·L²/24, −q·L²/40.
  const double c = q * L * L;
  ExpectRel(v.momenten.My[0], -c / 12, 1e-12);
  ExpectRel(v.momenten.My[1], -c / 24, 1e-12);
  ExpectRel(v.momenten.My[2], -c / 40, 1e-12);
  ExpectRel(v.My[kVeldMomentPunten / 2], -c / 8, 1e-12);
  // ΔMz = −F·L·g(ξ, γ): ∫g = γ(1 − γ)/2, ∫g·ξ = γ(1 − γ²)/6, ∫g·ξ² = γ(1 − γ³)/12.
  ExpectRel(v.momenten.Mz[0], -F * L * g * (1 - g) / 2, 1e-12);
  ExpectRel(v.momenten.Mz[1], -F * L * g * (1 - g * g) / 6, 1e-12);
  ExpectRel(v.momenten.Mz[2], -F * L * g * (1 - g * g * g) / 12, 1e-12);
  ExpectRel(v.Mz[kVeldMomentPunten / 2], -F * L * g / 2, 1e-12);  // beyond the load: F·γ·(L − x)
  EXPECT_EQ(v.My.front(), 0.0);
  EXPECT_EQ(v.Mz.back(), 0.0);
}

TEST(VeldMomenten3D, TekenAlsDeEindmomentenVanDeStatischeBerekening) {
  const double q = 10;
  ModelBouwer3D b = Ligger();
  b.VerdeeldeLast(1, 1, {0, -q, -q}, {0, -q, -q});
  OpnameShell shell;
  Resultaten3D r;
  ASSERT_TRUE(BerekenConstructie3D(b.m, {}, shell, r));
  const Vec12 l = r.EindKrachtenLokaal(0, 1);
  const VeldMomentStaaf3D v = VeldMomentenVanStaven3D(b.m, {0}, 1).at(0).at(0);
  const std::size_t mid = kVeldMomentPunten / 2;
  // The internal moments: minus the end force at I, the end force at J.
  for (const auto& [I, J, veld] : {std::tuple{-l[RY], l[6 + RY], v.My[mid]}, std::tuple{-l[RZ], l[6 + RZ], v.Mz[mid]}}) {
    ExpectRel(std::fabs(I), q * L * L / 12, 1e-9);
    ExpectRel((I + J) / 2 + veld, -I / 2, 1e-9);
  }
}

TEST(VeldMomenten3D, CombinatieEnBedding) {
  ModelBouwer3D b = Ligger(2);
  b.VerdeeldeLast(1, 1, {0, 0, -10}, {0, 0, -10});
  b.VerdeeldeLast(2, 1, {0, 0, -4}, {0, 0, -4});
  b.Combinatie({1, 2}, {1.35, 1.5});
  const auto v = VeldMomentenVanStaven3D(b.m, {0, 1, 2}, 2);
  ASSERT_EQ(v.size(), 3u);
  ExpectRel(v[2][0].momenten.My[0], 1.35 * v[0][0].momenten.My[0] + 1.5 * v[1][0].momenten.My[0], 1e-12);
  // Bedding along local z: that plane carries part of its load on the bedding.
  b.Bedding(1, 0, 1000);
  const auto w = VeldMomentenVanStaven3D(b.m, {0}, 2);
  EXPECT_EQ(w[0][0].momenten.My, (std::array<double, 3>{}));
}

TEST(VeldMomenten3D, ElementenVanEenVerdeeldeStaafAlsEenvoudigeLiggers) {
  // q_z from −q at I to −3·q at J, F along y at 1.5; elements [0, 3] and [3, 6], h = 3.
  // A simple beam under q from a to b: ∫ΔM dξ = −h²·(a + b)/24, ∫ΔM·ξ dξ = −h²·(a/24 +
  // (b − a)/45); under F at γ·h: ∫ΔM dξ = −F·h·γ·(1 − γ)/2.
  const double q = 10, F = 30, h = L / 2;
  ModelBouwer3D b = Ligger();
  b.VerdeeldeLast(1, 1, {0, 0, -q}, {0, 0, -3 * q});
  b.PuntLast(1, 1, {1, 1.5, F, 0, false});
  const auto v = VeldMomentenVanDelen3D(b.m, {{0.5}}, {0}, 1);
  ASSERT_EQ(v.at(0).at(0).size(), 2u);
  const VeldMomenten3D& e1 = v[0][0][0].momenten;
  const VeldMomenten3D& e2 = v[0][0][1].momenten;
  ExpectRel(e1.My[0], -h * h * (q + 2 * q) / 24, 1e-12);
  ExpectRel(e2.My[0], -h * h * (2 * q + 3 * q) / 24, 1e-12);
  ExpectRel(e1.My[1], -h * h * (q / 24 + q / 45), 1e-12);
  ExpectRel(e2.My[1], -h * h * (2 * q / 24 + q / 45), 1e-12);
  ExpectRel(e1.Mz[0], -F * h * 0.5 * 0.5 / 2, 1e-12);
  ExpectRel(v[0][0][0].Mz[kVeldMomentPunten / 2], -F * h / 4, 1e-12);
  EXPECT_EQ(e2.Mz, (std::array<double, 3>{}));
}

}  // namespace veldmomenten3d_test

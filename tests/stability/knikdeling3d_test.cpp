// Buckling factors on the division of the members into elements, against closed forms: an
// HEA 200 column of one member (pinned, whose torsional mode lies lowest on one element,
// and a cantilever), the same column split by hand in two, the mode at the user's nodes
// and the inner points, a column under its own weight (the normal force along the member
// comes from the copy's static run), the forces of the static results given, a factor
// just above the lowest on a coarse division, and a portal whose loaded beam converges
// slowly, against the same portal divided by hand.

#include "stability/knikdeling3d.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include <gtest/gtest.h>

#include "core/opnameshell.h"
#include "solver3d/berekening3d.h"
#include "support/modelbouwer3d.h"
#include "support/testhulp.h"
#include "texts/localizer.h"

namespace knikdeling3d_test {

using kvtest3d::ModelBouwer3D;
using kvtest3d::VRIJ;

// HEA 200 in kN and m (data/sections/HE A.Section: 53.8 cm², 3692 cm⁴, 1336 cm⁴, 20.98 cm⁴).
constexpr double E = 2.1e8, G = 8.1e7, A = 53.8e-4, Iy = 3692e-8, Iz = 1336e-8, It = 20.98e-8;
constexpr double L = 4.0, P = 200.0;
constexpr double pi2 = std::numbers::pi * std::numbers::pi;

/// The Euler load of buckling length Lk about the weak axis with the section term of the
/// geometric stiffness (N·(I/A)·v''), as the analysis models it: Pe/(1 + (Iz/A)·(π/Lk)²).
double Euler(double Lk) { return pi2 * E * Iz / (Lk * Lk) / (1 + Iz / A * pi2 / (Lk * Lk)); }

/// The vertical HEA 200 column of `delen` members from (0, 0, 0) to (0, 0, L) under P at
/// its top: pinned (the base also held against twist, the top held in X and Y) or a
/// cantilever. Member axes: x up, y = global Y, z = −global X (weak axis: bending along Y).
struct Kolom {
  ModelBouwer3D b{1};
  int top = 0;
  Kolom(int delen, bool uitkraging) {
    int vorige = b.Knoop(0, 0, 0);
    for (int k = 1; k <= delen; ++k) {
      const int n = b.Knoop(0, 0, L * k / delen);
      b.Staaf(vorige, n, E, G, A, It, Iy, Iz);
      vorige = n;
    }
    top = vorige;
    if (uitkraging) {
      b.Inklemming(1);
    } else {
      b.Oplegging(1, {0, 0, 0, VRIJ, VRIJ, 0});
      b.Oplegging(top, {0, 0, VRIJ, VRIJ, VRIJ, VRIJ});
    }
    b.KnoopLast(1, top, {0, 0, -P, 0, 0, 0});
    b.m.KnikEigenwaardenBerekenen = true;
    b.m.KnikControleEC3 = true;
  }
};

/// The factor of the one case of `m`, and its static results.
struct Uitkomst {
  Resultaten3D r;
  KnikFactor3D f;
};
Uitkomst Bepaal(const Model& m) {
  Uitkomst u;
  OpnameShell shell;
  EXPECT_TRUE(BerekenConstructie3D(m, {}, shell, u.r));
  EXPECT_TRUE(BepaalKnikfactor3D(m, u.r, 0, true, {}, shell, u.f));
  EXPECT_TRUE(shell.Berichten().empty());
  return u;
}

/// The factor of one element per member, as the analysis of the model alone gives it.
double EenElement(const Model& m, const Resultaten3D& r) {
  OpnameShell shell;
  return KnikAnalyse3D(m, {}, shell).Bepaal(r, 0).factor;
}

TEST(KnikDeling3D, KolomVanEenStaafBijDeGeslotenVorm) {
  struct Geval {
    const char* naam;
    bool uitkraging;
    double exact;  // α
  } gevallen[] = {{"pinned", false, Euler(L) / P}, {"cantilever", true, Euler(2 * L) / P}};
  for (const Geval& g : gevallen) {
    SCOPED_TRACE(g.naam);
    Kolom k(1, g.uitkraging);
    const Uitkomst u = Bepaal(k.b.m);
    ExpectRel(u.f.factor, g.exact, 1e-4);
    // One element alone is well above it (the pinned column in its torsional mode).
    EXPECT_GT(EenElement(k.b.m, u.r), g.exact * 1.005);
  }
}

TEST(KnikDeling3D, TweeStavenGevenWatEenStaafGeeft) {
  for (bool uitkraging : {false, true}) {
    SCOPED_TRACE(uitkraging);
    const double een = Bepaal(Kolom(1, uitkraging).b.m).f.factor;
    const double twee = Bepaal(Kolom(2, uitkraging).b.m).f.factor;
    ExpectRel(twee, een, 1e-4);
  }
}

TEST(KnikDeling3D, VormOpDeKnopenEnDeTussenpunten) {
  // Cantilever: v = 1 − cos(π·ξ/2) along Y, the top's translation the largest component.
  Kolom k(1, true);
  const Uitkomst u = Bepaal(k.b.m);
  // The user's nodes: the top's free components X, Y, Z, RX, RY, RZ.
  ASSERT_EQ(u.f.vorm.size(), 6u);
  EXPECT_DOUBLE_EQ(u.f.vorm[1], 1.0);
  EXPECT_NEAR(u.f.vorm[0], 0.0, 1e-9);
  ExpectRel(std::fabs(u.f.vorm[3]), std::numbers::pi / (2 * L), 1e-3);  // the slope at the top
  // The plot data through all cases: the inner points after the user's nodes, on the cosine.
  AlgemeneMethode a;
  OpnameShell shell;
  ASSERT_FALSE(BepaalAlfaCrAlleGevallen(k.b.m, u.r, {}, shell, a));
  ExpectRel(a.AlfaCr.at(0), u.f.factor, 1e-12);
  ASSERT_EQ(a.Delingen.size(), 1u);
  const StaafDeling& d = a.Delingen[0];
  ASSERT_GE(d.knopen.size(), 2u);
  const EigenVormTabel v = VulKnikvormPlotData3D(k.b.m, a, true);
  ASSERT_EQ(v.size(), 2u);
  ASSERT_EQ(v[1].size(), 3 + d.knopen.size());
  ASSERT_NE(v.Deling(0), nullptr);
  EXPECT_DOUBLE_EQ(v[1][2][2], 1.0);
  for (std::size_t i = 0; i < d.knopen.size(); ++i) {
    const double xi = d.plaats[i];
    ExpectRel(v[1][static_cast<std::size_t>(d.knopen[i])][2], 1 - std::cos(std::numbers::pi * xi / 2), 2e-3);
    EXPECT_NEAR(v[1][static_cast<std::size_t>(d.knopen[i])][1], 0.0, 1e-9);
  }
}

TEST(KnikDeling3D, EigenGewichtLangsDeStaaf) {
  // A cantilever column of one member under a uniform axial load q along it (no load at
  // the top): (q·L)cr = 7.83734·E·I/L² (Greenhill: 9/4 times the square of the first zero
  // of J₋⅓), the normal force falling from q·L at the base to 0. One element takes the
  // mean normal force for the whole member (α 37 % low). A large area leaves out the
  // section term of the geometric stiffness, which the closed form does not have.
  ModelBouwer3D b{1};
  b.Knoop(0, 0, 0);
  b.Knoop(0, 0, L);
  b.Staaf(1, 2, E, G, 1.0, It, Iy, Iz);
  b.Inklemming(1);
  const double q = 10;
  b.VerdeeldeLast(1, 1, {-q, 0, 0}, {-q, 0, 0});
  const Uitkomst u = Bepaal(b.m);
  ExpectRel(u.f.factor * q * L, 7.83734 * E * Iz / (L * L), 2e-4);
  EXPECT_LT(EenElement(b.m, u.r) * q * L, 0.7 * 7.83734 * E * Iz / (L * L));
}

TEST(KnikDeling3D, DeKrachtenVanDeGegevenResultaten) {
  // The static results of twice the load: the factor halves (the copy's own run of the
  // model is set to the forces of the results at every member end).
  Kolom k(1, false);
  const double alfa = Bepaal(k.b.m).f.factor;
  Kolom dubbel(1, false);
  dubbel.b.KnoopLast(1, dubbel.top, {0, 0, -P, 0, 0, 0});
  OpnameShell shell;
  Resultaten3D r2;
  ASSERT_TRUE(BerekenConstructie3D(dubbel.b.m, {}, shell, r2));
  KnikFactor3D f;
  ASSERT_TRUE(BepaalKnikfactor3D(k.b.m, r2, 0, true, {}, shell, f));
  ExpectRel(f.factor, alfa / 2, 1e-9);
}

TEST(KnikDeling3D, EenFactorNetBovenDeLaagsteWordtOokGeschat) {
  // Two pinned columns side by side under the same load: A of eight members, B of one
  // whose weak axis is 0.5 % weaker. Once B has the two elements that its length asks,
  // its factor lies 0.25 % above A's; only its own estimate, as a factor within the margin
  // above the lowest, shows that it comes down below A's.
  ModelBouwer3D b{1};
  auto kolom = [&](double x, int delen, double iz) {
    int vorige = b.Knoop(x, 0, 0);
    const int voet = vorige;
    for (int k = 1; k <= delen; ++k) {
      const int n = b.Knoop(x, 0, L * k / delen);
      b.Staaf(vorige, n, E, G, A, It, Iy, iz);
      vorige = n;
    }
    b.Oplegging(voet, {0, 0, 0, VRIJ, VRIJ, 0});
    b.Oplegging(vorige, {0, 0, VRIJ, VRIJ, VRIJ, VRIJ});
    b.KnoopLast(1, vorige, {0, 0, -P, 0, 0, 0});
  };
  kolom(0, 8, Iz);
  kolom(3, 1, 0.995 * Iz);
  const double EulerB = pi2 * E * 0.995 * Iz / (L * L) / (1 + 0.995 * Iz / A * pi2 / (L * L));
  OpnameShell shell;
  Resultaten3D r;
  ASSERT_TRUE(BerekenConstructie3D(b.m, {}, shell, r));
  ASSERT_EQ(shell.Berichten().size(), 1u);  // the renumbering's warning of separate parts
  KnikFactor3D f;
  ASSERT_TRUE(BepaalKnikfactor3D(b.m, r, 0, true, {}, shell, f));
  ExpectRel(f.factor, EulerB / P, 1e-4);
  // The warning once more from the analysis of the model as entered, not from the copies.
  EXPECT_EQ(shell.Berichten().size(), 2u);
}

TEST(KnikDeling3D, PortaalMetScharnierEnLijnlastNaarDeFijneVerdeling) {
  // A portal of one member per column and beam, the beam hinged at one end and loaded
  // along its length, the column tops pushed down: one element a member gives 1.647, the
  // portal divided by hand into 128 elements a member 1.05304. The beam's moment enters
  // each element as a straight line between its ends, so the factor converges with the
  // square of the element length only; the cap of 64 elements a member leaves it 2·10⁻⁴
  // above, and the progress line says so.
  ModelBouwer3D b{1};
  const int k1 = b.Knoop(0, 0, 0), k2 = b.Knoop(0, 0, L), k3 = b.Knoop(6, 0, L), k4 = b.Knoop(6, 0, 0);
  b.Staaf(k1, k2, E, G, A, It, Iy, Iz);
  b.Staaf(k2, k3, E, G, A, It, Iy, Iz);
  b.Staaf(k3, k4, E, G, A, It, Iy, Iz);
  b.Scharnier(2, 'V', '7');
  b.Inklemming(k1);
  b.Inklemming(k4);
  b.KnoopLast(1, k2, {0, 0, -P, 0, 0, 0});
  b.KnoopLast(1, k3, {0, 0, -P, 0, 0, 0});
  b.VerdeeldeLast(1, 2, {0, 0, -20}, {0, 0, -20}, true);
  OpnameShell shell;
  Resultaten3D r;
  ASSERT_TRUE(BerekenConstructie3D(b.m, {}, shell, r));
  const VerdeeldeKnik3D v = BepaalKnikfactorenVerdeeld3D(b.m, r, {0}, {}, shell);
  const KnikDeling3D fijn = DeelStavenKnik3D(b.m, {128, 128, 128});
  Resultaten3D rFijn;
  ASSERT_TRUE(BerekenConstructie3D(fijn.model, {}, shell, rFijn));
  const double referentie = EenElement(fijn.model, rFijn);
  EXPECT_GT(EenElement(b.m, r), 1.5 * referentie);
  ExpectRel(v.factoren.at(0).factor, referentie, 3e-4);
  EXPECT_EQ(v.grootsteDeling, 64);
  EXPECT_FALSE(v.geconvergeerd);
  const auto& regels = shell.VoortgangRegels();
  EXPECT_NE(std::find(regels.begin(), regels.end(), TResourceLocalizer::Tekst(20000, 9323)), regels.end());
}

}  // namespace knikdeling3d_test

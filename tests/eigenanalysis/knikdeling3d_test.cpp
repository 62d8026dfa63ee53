// Buckling factors on the division of the members into elements, against closed forms: an
// HEA 200 column of one member (pinned, whose torsional mode lies lowest on one element,
// and a cantilever), the same column split by hand in two, the mode at the user's nodes
// and the inner points, a column under its own weight (the normal force along the member
// comes from the copy's static run), its twist under a normal force that grows along it, the forces of the static results given, a factor
// just above the lowest on a coarse division, a portal whose loaded beam converges
// slowly, against the same portal divided by hand, the lateral-torsional buckling of a
// fork-supported beam of one member against the closed forms (converged within 10⁻⁴ with
// the elements' twist bubbles), the same of a cantilever under a load at its tip and a
// uniform load, all without a normal force, a portal and a canopy whose beams govern by
// it, a bedded bar whose many half-waves need more elements than the limit, a portal
// whose columns twist between nodes that hold their twist, and a grid frame of equal
// members within 10⁻⁴ of a fine uniform division in two analyses.

#include "eigenanalysis/knikdeling3d.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <string>
#include <utility>
#include <vector>

#include "bench/raamwerken.h"
#include "bench/tabeldelingen.h"
#include "core/opnameshell.h"
#include "eigenanalysis/kritiekefactoren3d.h"
#include "solver3d/berekening3d.h"
#include "solver3d/rekenmodel3d.h"
#include "stability/veldmomenten3d.h"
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

/// The Euler load π²·E·Iz/Lk² of buckling length Lk about the weak axis.
double Euler(double Lk) { return pi2 * E * Iz / (Lk * Lk); }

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

/// The same with the moments of the members' span loads in each element's geometric
/// stiffness.
double MetVeldMomenten(const Model& m, const Resultaten3D& r) {
  OpnameShell shell;
  const std::vector<VeldMomentStaaf3D> v = VeldMomentenVanStaven3D(m, {0}, r.AantalBasisBelastingen).at(0);
  return KnikAnalyse3D(m, {}, shell)
      .Bepaal([&r](int staaf) { return r.EindKrachtenLokaal(0, staaf); },
              [&v](int staaf) { return v.at(static_cast<std::size_t>(staaf - 1)).momenten; })
      .factor;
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
  // mean normal force for the whole member (α 37 % low).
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

TEST(KnikDeling3D, TorsieOnderEenNormaalkrachtDieLangsDeStaafGroeit) {
  // The pinned HEA 200 column with a quarter of its torsion constant, so that it buckles
  // in St-Venant torsion (G·It·A/Ip = 433 kN, Euler 1730 kN), under P at its top and a
  // light load along it (its own weight): N grows from P at the top to P + q·L at the
  // base by 0.2 %. The twist then buckles where N is largest, at G·It·A/(Ip·(P + q·L)),
  // which a division approaches only as its elements shorten (each element twists at its
  // mean N). Converged within 10⁻⁴ from above, in a few analyses, without the notice.
  Kolom k(1, false);
  k.b.m.StEig.SE[0][3] = It / 4;  // the member's It
  const double q = 0.1;
  k.b.VerdeeldeLast(1, 1, {-q, 0, 0}, {-q, 0, 0});
  const double exact = G * (It / 4) * A / ((Iy + Iz) * (P + q * L));
  ASSERT_LT(exact * P, 0.5 * Euler(L));
  OpnameShell shell;
  Resultaten3D r;
  ASSERT_TRUE(BerekenConstructie3D(k.b.m, {}, shell, r));
  const VerdeeldeKnik3D v = BepaalKnikfactorenVerdeeld3D(k.b.m, r, {0}, {}, shell);
  ExpectRel(v.factoren.at(0).factor, exact, 1e-4);
  EXPECT_GE(v.factoren.at(0).factor, exact * (1 - 1e-9));
  EXPECT_TRUE(v.geconvergeerd);
  EXPECT_LE(v.analyses, 3);
  const auto& regels = shell.VoortgangRegels();
  EXPECT_EQ(std::find(regels.begin(), regels.end(), TResourceLocalizer::Tekst(20000, 9323)), regels.end());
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

/// The portal of one member per column (height L) and beam (span 6), the beam hinged at
/// its end J, both feet clamped; gives the nodes at the column tops (left, right).
std::pair<int, int> HangendPortaal(ModelBouwer3D& b) {
  const int k1 = b.Knoop(0, 0, 0), k2 = b.Knoop(0, 0, L), k3 = b.Knoop(6, 0, L), k4 = b.Knoop(6, 0, 0);
  b.Staaf(k1, k2, E, G, A, It, Iy, Iz);
  b.Staaf(k2, k3, E, G, A, It, Iy, Iz);
  b.Staaf(k3, k4, E, G, A, It, Iy, Iz);
  b.Scharnier(2, 'V', '7');
  b.Inklemming(k1);
  b.Inklemming(k4);
  return {k2, k3};
}

TEST(KnikDeling3D, KrachtenLangsDeStaafUitEvenwichtZoalsDeStatischeBerekeningVanDeKopie) {
  // A portal under two cases and a combination: a global line load on the beam (its
  // member hinged at J), a point load at the beam's middle (a division point of the
  // four elements), an axial and an eccentric point load on a column, a polyline load, a
  // temperature load and rigid offsets at the other column's ends. The element forces by
  // equilibrium from the member end forces of the model's run are those that a static run
  // of the divided copy gives its elements (exact prismatic elements), on the copy and on
  // the same division of the analysis model.
  ModelBouwer3D b{2};
  const auto [k2, k3] = HangendPortaal(b);
  b.Excentriciteit(3, {0.1, 0, 0}, {0, 0.05, 0});
  b.KnoopLast(1, k2, {5, 0, -P, 0, 0, 0});
  b.VerdeeldeLast(1, 2, {0, 2, -20}, {0, -3, -10}, true);
  b.PuntLast(1, 2, {2, 3.0, -30, 0, true});    // global Z at the beam's middle
  b.PuntLast(2, 0, {1, 1.3, -40, 0, false});   // along the column
  b.PuntLast(2, 1, {1, 2.2, 15, 0.1, false});  // across it, off the shear centre
  b.KnoopLast(2, k3, {0, 8, -P, 0, 0, 0});
  b.m.TemperatuurBelasting3DAanwezig = true;
  b.m.TemperatuurBelastingen3D.assign(3, std::vector<std::array<double, 4>>(4, {0, 0, 0, 0}));
  b.m.TemperatuurBelastingen3D[1][2] = {20, 5, -8, 1.2};
  b.m.WillekeurigeBelasting3DAanwezig = true;
  b.m.WillekeurigeBelastingen3D.resize(2);
  for (auto& w : b.m.WillekeurigeBelastingen3D) w.XRichting.resize(3), w.YRichting.resize(3), w.ZRichting.resize(3);
  b.m.WillekeurigeBelastingen3D[0].YRichting[2].Belasting = {0.5, 0, 1.5, 12, 3.0, 4};
  b.Combinatie({1, 2}, {1.35, 0.9});
  MaakTabellenOpMaat(b.m);
  OpnameShell shell;
  Resultaten3D r;
  ASSERT_TRUE(BerekenConstructie3D(b.m, {}, shell, r));
  const KnikDeling3D d = DeelStavenKnik3D(b.m, {3, 4, 5});
  Resultaten3D rd;
  ASSERT_TRUE(BerekenConstructie3D(d.model, {}, shell, rd));
  const std::vector<int> slots{0, 1, 2};
  // The same division of the analysis model numbers its elements and inner points as the
  // copy does, and gets the same forces.
  const KnikDeling3D a = DeelRekenModelKnik3D(RekenModel3D(b.m), {3, 4, 5});
  ASSERT_EQ(a.elementen, d.elementen);
  for (std::size_t i = 0; i < d.punten.size(); ++i) {
    EXPECT_EQ(a.punten.at(i).knopen, d.punten[i].knopen);
    EXPECT_EQ(a.punten.at(i).plaats, d.punten[i].plaats);
  }
  for (const KnikDeling3D* deling : {&d, &a}) {
    std::vector<std::vector<Vec12>> k;
    ASSERT_TRUE(KrachtenUitEvenwicht3D(b.m, r, *deling, slots, k));
    ASSERT_EQ(k.size(), slots.size());
    for (std::size_t q = 0; q < slots.size(); ++q) {
      double groot = 0;
      for (int e = 1; e <= d.model.AantalStaven; ++e)
        for (double v : rd.EindKrachtenLokaal(slots[q], e)) groot = std::max(groot, std::fabs(v));
      ASSERT_GT(groot, 1.0);
      for (int e = 1; e <= d.model.AantalStaven; ++e) {
        const Vec12 statisch = rd.EindKrachtenLokaal(slots[q], e);
        for (std::size_t c = 0; c < 12; ++c)
          EXPECT_NEAR(k[q].at(static_cast<std::size_t>(e - 1))[c], statisch[c], 1e-9 * groot)
              << "slot " << slots[q] << " element " << e << " term " << c;
      }
    }
  }
  std::vector<std::vector<Vec12>> k;
  // Bedding carries part of the load along the member: the static run gives those forces.
  b.Bedding(2, 0, 5e3);
  MaakTabellenOpMaat(b.m);
  Resultaten3D rb;
  ASSERT_TRUE(BerekenConstructie3D(b.m, {}, shell, rb));
  EXPECT_FALSE(KrachtenUitEvenwicht3D(b.m, rb, DeelStavenKnik3D(b.m, {3, 4, 5}), slots, k));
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
  const double EulerB = pi2 * E * 0.995 * Iz / (L * L);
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
  // portal divided by hand into 128 elements a member 1.05297. Each element's geometric
  // stiffness takes the parabola of its load, so that the division converges within 10⁻⁴
  // before it reaches its limit of 64 elements a member (with the moment straight between
  // the element ends it stopped there 2·10⁻⁴ above).
  ModelBouwer3D b{1};
  const auto [k2, k3] = HangendPortaal(b);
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
  const double referentie = MetVeldMomenten(fijn.model, rFijn);
  EXPECT_GT(EenElement(b.m, r), 1.5 * referentie);
  ExpectRel(v.factoren.at(0).factor, referentie, 1e-4);
  EXPECT_LT(v.grootsteDeling, 64);
  EXPECT_TRUE(v.geconvergeerd);
  const auto& regels = shell.VoortgangRegels();
  EXPECT_EQ(std::find(regels.begin(), regels.end(), TResourceLocalizer::Tekst(20000, 9323)), regels.end());
}

// Lateral-torsional buckling of an IPE 300 beam (kN, m: 53.8 cm², 8356 cm⁴, 604 cm⁴,
// 20.1 cm⁴, Iw 125.9·10³ cm⁶) of one member on fork supports: both ends held in Y, Z and
// against twist (node I also in X), the rotations about Y and Z free, warping free ('F')
// or restrained at both ends ('B'). Under uniform moment without warping the beam buckles
// at Mcr = (π/L)·√(E·Iz·G·It). The program takes restrained warping as a factor w of the
// St-Venant stiffness (WelvingsFactor3D: w = 1/(1 − tanh μ/μ), μ = (L/2)·√(G·It/(E·Iw))),
// so that its beam buckles at (π/L)·√(E·Iz·w·G·It); free warping ('F') leaves Iw out.
// Under a uniform load on the shear centre Mcr = C1·(π/L)·√(E·Iz·G·It) with C1 = 1.127
// (NCCI SN003a "Elastic critical moment for lateral torsional buckling", SCI/CTICM/
// Stahlbau Zentrum, table of C1 for k = kw = 1 under a uniform load; the older ENV
// 1993-1-1 Annex F gives 1.132). No member carries a normal force: the bending alone
// makes the geometric stiffness.
namespace {

constexpr double Ab = 53.8e-4, Iyb = 8356e-8, Izb = 604e-8, Itb = 20.1e-8, Iwb = 125.9e-9;
constexpr double Lb = 6.0;

/// The lateral-torsional buckling moment of the beam under uniform moment with the
/// program's warping factor w.
double KipMoment(double w) { return std::numbers::pi / Lb * std::sqrt(E * Izb * w * G * Itb); }

/// The program's warping factor of the beam restrained at both ends.
double WelvingsFactor() {
  const double mu = Lb / 2 * std::sqrt(G * Itb / (E * Iwb));
  return 1 / (1 - std::tanh(mu) / mu);
}

/// The beam from node 1 at (x0, 0, h) to node 2 at (x0 + Lb, 0, h) in model b; its member.
int Ligger(ModelBouwer3D& b, int i, int j, double iw, char zijde) {
  const int s = b.Staaf(i, j, E, G, Ab, Itb, Iyb, Izb);
  b.m.StEig.SE[static_cast<std::size_t>(s - 1)][10] = iw;
  b.m.StEig.WelvingZijde[static_cast<std::size_t>(s - 1)] = zijde;
  return s;
}

TEST(KnikDeling3D, HoutenStaafMetWelvingHoudtInDeKopieDeWringstijfheidVanZijnRekenModulus) {
  // A glued laminated timber member of 6 m (E 11 000 N/mm², G 690 N/mm², the IPE 300
  // section's It and Iw) under the Eurocode 5 check (γM 1.25: its stiffness takes E/γM),
  // clamped at node I with its warping restrained at both ends, node J free to twist under
  // a torque T. Its twist there is T·L/(G·It)·(1 − tanh μ/μ), μ = (L/2)·√(G·It/(E/γM·Iw));
  // the divided copy of the buckling division twists as the member does.
  constexpr double Eh = 1.1e7, Gh = 6.9e5, gammaM = 1.25, T = 3.0;
  const double mu = Lb / 2 * std::sqrt(Gh * Itb / (Eh / gammaM * Iwb));
  const double verwacht = T * Lb / (Gh * Itb) * (1 - std::tanh(mu) / mu);
  ModelBouwer3D b{1};
  b.Knoop(0, 0, 0);
  b.Knoop(Lb, 0, 0);
  const int s = b.Staaf(1, 2, Eh, Gh, Ab, Itb, Iyb, Izb);
  b.m.StEig.SE[static_cast<std::size_t>(s - 1)][10] = Iwb;
  b.m.StEig.WelvingZijde[static_cast<std::size_t>(s - 1)] = 'B';
  b.m.SpanningsControleEC5 = true;
  b.m.StEig.HoutMateriaalfactorWaarde.resize(1);
  b.m.StEig.HoutMateriaalfactorWaarde[0] = gammaM;
  b.Inklemming(1);
  b.Oplegging(2, {0, 0, 0, VRIJ, 0, 0});
  b.KnoopLast(1, 2, {0, 0, 0, T, 0, 0});
  OpnameShell shell;
  for (const int delen : {1, 4}) {
    SCOPED_TRACE(delen);
    const KnikDeling3D d = DeelStavenKnik3D(b.m, {delen});
    Resultaten3D r;
    ASSERT_TRUE(BerekenConstructie3D(d.model, {}, shell, r));
    ExpectRel(r.Verplaatsing(0, 2)[3], verwacht, 1e-9);
  }
}

/// How the fork-supported beam is loaded: equal and opposite end moments, a uniform load, a
/// point load at mid-span, or a moment at one end.
enum class VorkLast { Momenten, Lijnlast, Puntlast, MomentAanEenEinde };
constexpr double kVorkM = 10, kVorkQ = 10, kVorkF = 20;

/// The beam of one member on fork supports, loaded by `last` (kVorkM, kVorkQ, kVorkF) about
/// its local y, or about z with the section turned (`omZ`), without a normal force; its
/// largest moment in `Mmax`.
ModelBouwer3D VorkLigger(VorkLast last, double iw, char zijde, bool omZ, double& Mmax) {
  ModelBouwer3D b{1};
  b.Knoop(0, 0, 0);
  b.Knoop(Lb, 0, 0);
  const int s = Ligger(b, 1, 2, iw, zijde);
  if (omZ) std::swap(b.m.StEig.SE[static_cast<std::size_t>(s - 1)][4], b.m.StEig.SE[static_cast<std::size_t>(s - 1)][5]);
  b.Oplegging(1, {0, 0, 0, 0, VRIJ, VRIJ});
  b.Oplegging(2, {VRIJ, 0, 0, 0, VRIJ, VRIJ});
  const int as = omZ ? 1 : 2;  // the load's local axis, the moment's global one: y, z or z, y
  std::array<double, 3> q{};
  q[static_cast<std::size_t>(as)] = -kVorkQ;
  std::array<double, 6> moment{};
  moment[static_cast<std::size_t>(omZ ? 5 : 4)] = kVorkM;
  if (last == VorkLast::Lijnlast) {
    b.VerdeeldeLast(1, 1, q, q);
  } else if (last == VorkLast::Puntlast) {
    b.PuntLast(1, 2, {1, Lb / 2, -kVorkF, 0, false});
  } else {
    b.KnoopLast(1, 1, moment);
    for (double& c : moment) c = -c;
    if (last == VorkLast::Momenten) b.KnoopLast(1, 2, moment);
  }
  b.m.KnikEigenwaardenBerekenen = true;
  b.m.KnikControleEC3 = true;
  Mmax = last == VorkLast::Lijnlast ? kVorkQ * Lb * Lb / 8 : last == VorkLast::Puntlast ? kVorkF * Lb / 4 : kVorkM;
  return b;
}

}  // namespace

TEST(KnikDeling3D, KipVanEenVorkgesteundeLiggerVanEenStaaf) {
  struct Geval {
    const char* naam;
    bool lijnlast;
    double iw;
    char zijde;
    double Mcr;  // at the largest moment
    double tolerantie;
    bool omZ = false;  // the strong axis local z (the section turned), the load along local y
  } gevallen[] = {
      {"uniform moment", false, 0, 'F', KipMoment(1), 3e-4},
      {"uniform moment, free warping", false, Iwb, 'F', KipMoment(1), 3e-4},
      {"uniform moment, restrained warping", false, Iwb, 'B', KipMoment(WelvingsFactor()), 3e-4},
      {"uniform load", true, 0, 'F', 1.127 * KipMoment(1), 1e-3},
      {"uniform load, restrained warping", true, Iwb, 'B', 1.127 * KipMoment(WelvingsFactor()), 1e-3},
      {"uniform moment about z", false, 0, 'F', KipMoment(1), 3e-4, true},
      {"uniform load about z", true, 0, 'F', 1.127 * KipMoment(1), 1e-3, true},
  };
  for (const Geval& g : gevallen) {
    SCOPED_TRACE(g.naam);
    double Mmax = 0;
    ModelBouwer3D b = VorkLigger(g.lijnlast ? VorkLast::Lijnlast : VorkLast::Momenten, g.iw, g.zijde, g.omZ, Mmax);
    const Uitkomst u = Bepaal(b.m);
    ExpectRel(u.f.factor * Mmax, g.Mcr, g.tolerantie);
  }
}

/// The lowest κ of θ″ + κ²·m(ξ)²·θ = 0 on 0 ≤ ξ ≤ 1 with θ(1) = 0 and θ(0) = 0 (`vrij`
/// false) or θ′(0) = 0 (`vrij`: an end free to twist): the twist of a beam without warping
/// whose moment line is M = M₀·m(ξ), E·Iz·v″ = −M·θ put into G·It·θ″ = M·v″, with
/// κ = M₀·L/√(E·Iz·G·It). Shooting with a fourth-order Runge-Kutta of 4000 steps from
/// κ = `van` up to the first change of sign, then bisection.
double LaagsteKappa(double (*m)(double), bool vrij, double van) {
  auto rest = [m, vrij](double kappa) {  // θ(1) for θ(0) = 0, θ′(0) = 1, or θ(0) = 1, θ′(0) = 0
    constexpr int n = 4000;
    const double h = 1.0 / n;
    auto f = [kappa, m](double x, double t) { return -std::pow(kappa * m(x), 2) * t; };
    double t = vrij ? 1 : 0, d = vrij ? 0 : 1;
    for (int i = 0; i < n; ++i) {
      const double x = i * h;
      const double k1t = d, k1d = f(x, t);
      const double k2t = d + h / 2 * k1d, k2d = f(x + h / 2, t + h / 2 * k1t);
      const double k3t = d + h / 2 * k2d, k3d = f(x + h / 2, t + h / 2 * k2t);
      const double k4t = d + h * k3d, k4d = f(x + h, t + h * k3t);
      t += h / 6 * (k1t + 2 * k2t + 2 * k3t + k4t);
      d += h / 6 * (k1d + 2 * k2d + 2 * k3d + k4d);
    }
    return t;
  };
  double a = van, b = a;
  while (rest(a) * rest(b += 0.05) > 0) a = b;
  for (int i = 0; i < 60; ++i) {
    const double c = (a + b) / 2;
    (rest(a) * rest(c) <= 0 ? b : a) = c;
  }
  return a;
}

/// C1 of the fork-supported beam whose moment line, over its largest value, is m(ξ),
/// without warping or with the program's warping factor (which raises G·It alike along the
/// member): the lowest κ of both ends held against twist over π, Mcr = C1·(π/L)·
/// √(E·Iz·w·G·It) at the largest moment. Under a uniform load about 1.1266, which the
/// rounded tables give as 1.127 and 1.132; under a point load at mid-span 1.348, under a
/// moment at one end 1.770 (the tables' 1.35 and 1.77 for k = 1).
double C1(double (*m)(double)) { return LaagsteKappa(m, false, 3.0) / std::numbers::pi; }
double Parabool(double x) { return 4 * x * (1 - x); }
double Driehoek(double x) { return x < 0.5 ? 2 * x : 2 * (1 - x); }
double EenEinde(double x) { return 1 - x; }
double C1Lijnlast() { return C1(Parabool); }

TEST(KnikDeling3D, KipVanDeLiggerConvergeertBinnenDeGrens) {
  // The beam of one member under uniform moment, under a uniform load, a point load at
  // mid-span (the kink of its moment line) and a moment at one end, warping free or
  // restrained, bent about its local y or (the section turned) about z: each element
  // twists with its bubble, so that the lateral-torsional mode converges with the fourth
  // power of the element length, and the division converges within 10⁻⁴ of the closed
  // form well inside its limit, without the notice of text 9323.
  const double c1 = C1Lijnlast();
  EXPECT_NEAR(c1, 1.127, 1e-3);
  EXPECT_NEAR(C1(Driehoek), 1.348, 1e-3);
  EXPECT_NEAR(C1(EenEinde), 1.770, 1e-3);
  using enum VorkLast;
  struct Geval {
    const char* naam;
    VorkLast last;
    double iw;
    char zijde;
    double Mcr;
    bool omZ = false;
  } gevallen[] = {
      {"uniform moment", Momenten, 0, 'F', KipMoment(1)},
      {"uniform moment, restrained warping", Momenten, Iwb, 'B', KipMoment(WelvingsFactor())},
      {"uniform load", Lijnlast, 0, 'F', c1 * KipMoment(1)},
      {"uniform load, restrained warping", Lijnlast, Iwb, 'B', c1 * KipMoment(WelvingsFactor())},
      {"uniform load about z", Lijnlast, 0, 'F', c1 * KipMoment(1), true},
      {"point load at mid-span", Puntlast, 0, 'F', C1(Driehoek) * KipMoment(1)},
      {"moment at one end", MomentAanEenEinde, Iwb, 'B', C1(EenEinde) * KipMoment(WelvingsFactor())},
  };
  const std::string melding = TResourceLocalizer::Tekst(20000, 9323);
  for (const Geval& g : gevallen) {
    SCOPED_TRACE(g.naam);
    double Mmax = 0;
    ModelBouwer3D b = VorkLigger(g.last, g.iw, g.zijde, g.omZ, Mmax);
    OpnameShell shell;
    Resultaten3D r;
    ASSERT_TRUE(BerekenConstructie3D(b.m, {}, shell, r));
    const VerdeeldeKnik3D v = BepaalKnikfactorenVerdeeld3D(b.m, r, {0}, {}, shell);
    ExpectRel(v.factoren.at(0).factor * Mmax, g.Mcr, 1e-4);
    EXPECT_TRUE(v.geconvergeerd);
    EXPECT_LT(v.grootsteDeling, 64);
    const auto& regels = shell.VoortgangRegels();
    EXPECT_EQ(std::find(regels.begin(), regels.end(), melding), regels.end());
    // The roads that report the factors: no notice, the set converged.
    AlgemeneMethode a;
    OpnameShell s2;
    ASSERT_FALSE(BepaalAlfaCrAlleGevallen(b.m, r, {}, s2, a));
    EXPECT_TRUE(a.Deling.geconvergeerd);
    EXPECT_TRUE(s2.Notities().empty());
  }
}

/// The moment lines of a cantilever over its moment at the clamped end, from the free end
/// (ξ = 0) to the clamp (ξ = 1): a load at the tip, a uniform load.
double Tiplast(double x) { return x; }
double Gelijkmatig(double x) { return x * x / 2; }

/// The program's warping factor of the IPE 300 of length `l` restrained at one end ('L').
double WelvingsFactorEenEinde(double l) {
  const double mu = l * std::sqrt(G * Itb / (E * Iwb));
  return 1 / (1 - std::tanh(mu) / mu);
}

/// The cantilever IPE 300 from node `i` to node `j` of `b` (along global X), loaded at its
/// tip (node j) by kVorkF or along it by kVorkQ across its strong axis (global −Z); its
/// member.
int Uitkraging(ModelBouwer3D& b, int i, int j, bool lijnlast, double iw, char zijde) {
  const int s = Ligger(b, i, j, iw, zijde);
  if (lijnlast) {
    b.VerdeeldeLast(1, s, {0, 0, -kVorkQ}, {0, 0, -kVorkQ});
  } else {
    b.KnoopLast(1, j, {0, 0, -kVorkF, 0, 0, 0});
  }
  b.m.KnikEigenwaardenBerekenen = true;
  b.m.KnikControleEC3 = true;
  return s;
}

/// The factor of the cantilever of length `l` by its closed form: P·L² = κ·√(E·Iz·w·G·It)
/// at the tip, (q·L)·L² likewise under the uniform load.
double UitkragingFactor(double l, bool lijnlast, double w) {
  const double wortel = std::sqrt(E * Izb * w * G * Itb);
  return lijnlast ? LaagsteKappa(Gelijkmatig, true, 0.5) * wortel / (kVorkQ * l * l * l)
                  : LaagsteKappa(Tiplast, true, 0.5) * wortel / (kVorkF * l * l);
}

TEST(KnikDeling3D, KipVanEenUitkragingZonderNormaalkracht) {
  // The IPE 300 of 4 m as a cantilever of one member, clamped at node I, under a load at
  // its tip on the centroid or a uniform load: no member carries a normal force, and the
  // moment falls to zero at the free end. Without warping it buckles laterally at
  // P·L² = 4.013·√(E·Iz·G·It) and (q·L)·L² = 12.85·√(E·Iz·G·It) (Timoshenko & Gere,
  // Theory of elastic stability, § 6.4; the constants from the shooting above are
  // 2·j(−1/4) = 4.0126 and 6·j(−1/6) = 12.851, the first zeros of those Bessel functions);
  // with the program's warping factor w of the member restrained at its clamped end ('L')
  // at the same with w·G·It. The division converges within 10⁻⁴, and the roads that report
  // the factor say nothing more.
  constexpr double Lc = 4.0;
  EXPECT_NEAR(LaagsteKappa(Tiplast, true, 0.5), 4.013, 1e-3);
  EXPECT_NEAR(LaagsteKappa(Gelijkmatig, true, 0.5), 12.85, 1e-2);
  struct Geval {
    const char* naam;
    bool lijnlast;
    double iw;
    char zijde;
    double w;
  } gevallen[] = {
      {"tip load", false, 0, 'F', 1},
      {"uniform load", true, 0, 'F', 1},
      {"tip load, warping restrained at the clamp", false, Iwb, 'L', WelvingsFactorEenEinde(Lc)},
      {"uniform load, warping restrained at the clamp", true, Iwb, 'L', WelvingsFactorEenEinde(Lc)},
  };
  ASSERT_GT(WelvingsFactorEenEinde(Lc), 1.4);
  const std::string melding = TResourceLocalizer::Tekst(20000, 9323);
  for (const Geval& g : gevallen) {
    SCOPED_TRACE(g.naam);
    ModelBouwer3D b{1};
    b.Knoop(0, 0, 0);
    b.Knoop(Lc, 0, 0);
    Uitkraging(b, 1, 2, g.lijnlast, g.iw, g.zijde);
    b.Inklemming(1);
    OpnameShell shell;
    Resultaten3D r;
    ASSERT_TRUE(BerekenConstructie3D(b.m, {}, shell, r));
    ASSERT_NEAR(GeometrischeKrachtenUitEindkrachten3D(r.EindKrachtenLokaal(0, 1)).N, 0.0, 1e-12);  // no normal force
    const double exact = UitkragingFactor(Lc, g.lijnlast, g.w);
    const VerdeeldeKnik3D v = BepaalKnikfactorenVerdeeld3D(b.m, r, {0}, {}, shell);
    ExpectRel(v.factoren.at(0).factor, exact, 1e-4);
    EXPECT_TRUE(v.geconvergeerd);
    EXPECT_LT(v.grootsteDeling, 64);
    const auto& regels = shell.VoortgangRegels();
    EXPECT_EQ(std::find(regels.begin(), regels.end(), melding), regels.end());
    AlgemeneMethode a;
    OpnameShell s2;
    ASSERT_FALSE(BepaalAlfaCrAlleGevallen(b.m, r, {}, s2, a));
    ExpectRel(a.AlfaCr.at(0), v.factoren.at(0).factor, 1e-12);
    EXPECT_TRUE(a.Deling.geconvergeerd);
    EXPECT_TRUE(s2.Notities().empty());
    // By Lanczos on the sparse factors, each division started from the one before (the
    // first from the shape of the Rayleigh–Ritz bound): the same factor.
    KnikOpties ijl;
    ijl.dichtTot = 0;
    ijl.opslag = StelselOpslag::Ijl;
    AlgemeneMethode l;
    ASSERT_FALSE(BepaalAlfaCrAlleGevallen(b.m, r, {}, s2, l, {}, 100, ijl));
    ExpectRel(l.AlfaCr.at(0), a.AlfaCr.at(0), 1e-6);
  }
}

TEST(KnikDeling3D, RoosterraamInTweeAnalysesBinnenDeTolerantie) {
  // The grid frame of 5 × 5 column lines on four storeys (600 equations; equal members, 100
  // kN down and 10 and 5 kN along X and Y at every node), every member one bar: its lowest
  // factor 26.14259 with every member in 8 and in 16 equal elements (the error falling with
  // the fourth power; four elements are 1.2·10⁻⁴ off), a plain program's uniform division
  // (bench/knikreferentie_bench). From one element a member the factor falls 4.1 times to
  // two: the plan from it takes that first halving to fall threefold, so that the division
  // planned comes within 10⁻⁴ and is the last.
  Model m = bench::Rooster3D(5, 5, 4);
  m.KnikEigenwaardenBerekenen = true;
  OpnameShell shell;
  Resultaten3D r;
  ASSERT_TRUE(BerekenConstructie3D(m, {}, shell, r));
  const VerdeeldeKnik3D v = BepaalKnikfactorenVerdeeld3D(m, r, {0}, {}, shell);
  ASSERT_FALSE(v.factoren.empty());
  EXPECT_TRUE(v.geconvergeerd);
  ExpectRel(v.factoren[0].factor, 26.14259, 1e-4);
  EXPECT_GE(v.factoren[0].factor, 26.14259 * (1 - 1e-6));
  EXPECT_EQ(v.analyses, 2);
}

TEST(KnikDeling3D, LuifelWaarvanDeLiggerKipt) {
  // A canopy: the cantilever IPE 300 of 4 m, loaded at its tip, one member, on a concrete
  // block of 1 × 1 m: a column of 3 m clamped at its foot, which carries the load in
  // compression with the beam's moment, or an edge beam of 2 × 2 m clamped at both ends,
  // so that no member carries a normal force. Each holds the beam's root almost as a clamp
  // does (its stiffness against the root's turns some two thousand times the beam's): the
  // beam buckles laterally at the closed form of the clamped cantilever, far below any
  // mode of the block.
  constexpr double Lc = 4.0, H = 3.0, Eb = 3.0e7, Gb = 1.25e7, Ab2 = 1.0, Ib = 1.0 / 12, Itb2 = 0.141;
  for (bool kolom : {true, false}) {
    SCOPED_TRACE(kolom ? "on a column" : "from an edge beam");
    ModelBouwer3D b{1};
    int wortel = 0;
    if (kolom) {
      b.Knoop(0, 0, 0);
      wortel = b.Knoop(0, 0, H);
      b.Staaf(1, wortel, Eb, Gb, Ab2, Itb2, Ib, Ib);
      b.Inklemming(1);
    } else {
      b.Knoop(0, -2, 0);
      wortel = b.Knoop(0, 0, 0);
      b.Knoop(0, 2, 0);
      b.Staaf(1, wortel, Eb, Gb, Ab2, Itb2, Ib, Ib);
      b.Staaf(wortel, 3, Eb, Gb, Ab2, Itb2, Ib, Ib);
      b.Inklemming(1);
      b.Inklemming(3);
    }
    for (char& z : b.m.StEig.WelvingZijde) z = 'F';
    const int tip = b.Knoop(Lc, 0, kolom ? H : 0);
    const int ligger = Uitkraging(b, wortel, tip, false, 0, 'F');
    const Uitkomst u = Bepaal(b.m);
    for (int s = 1; s <= b.m.AantalStaven; ++s) {
      const double N = GeometrischeKrachtenUitEindkrachten3D(u.r.EindKrachtenLokaal(0, s)).N;
      if (kolom && s == 1) {
        EXPECT_LT(N, -0.5 * kVorkF);  // the column in compression
      } else {
        EXPECT_NEAR(N, 0.0, 1e-12) << "member " << s;
      }
    }
    EXPECT_EQ(ligger, b.m.AantalStaven);
    ExpectRel(u.f.factor, UitkragingFactor(Lc, false, 1), 1e-4);
    // Through all cases, as the report takes them: converged, no notice.
    AlgemeneMethode a;
    OpnameShell shell;
    ASSERT_FALSE(BepaalAlfaCrAlleGevallen(b.m, u.r, {}, shell, a));
    ExpectRel(a.AlfaCr.at(0), u.f.factor, 1e-12);
    EXPECT_TRUE(a.Deling.geconvergeerd);
    EXPECT_TRUE(shell.Notities().empty());
  }
}

TEST(KnikDeling3D, StaafOpBeddingMetVeelHalveGolvenStoptBijDeGrensEnZegtHet) {
  // The HEA 200 of 20 m in compression on stiff bedding across it (both planes, 3.76·10⁶
  // kN/m²; ten thousand times its torsion constant, so that it does not buckle in
  // torsion) buckles in 40 half-waves about its weak axis, at
  //   N = min over m of (E·I·β⁴ + k)/β², β = m·π/L:
  // the elements it needs to show them are more than the limit of 64 a member, so the
  // division stops short near that factor (on 1.6 elements a half-wave the exact bedded
  // element beside the cubic geometric terms bounds it from neither side: 0.14 % below),
  // and the progress line, the notice at the end and the set of all factors say so.
  const double Lp = 20, k = 3.76e6, Pp = 1000;
  ModelBouwer3D b{1};
  b.Knoop(0, 0, 0);
  b.Knoop(Lp, 0, 0);
  b.Bedding(b.Staaf(1, 2, E, G, A, 1e4 * It, Iy, Iz), k, k);
  b.Oplegging(1, {0, 0, 0, 0, VRIJ, VRIJ});
  b.Oplegging(2, {VRIJ, 0, 0, 0, VRIJ, VRIJ});
  b.KnoopLast(1, 2, {-Pp, 0, 0, 0, 0, 0});
  b.m.KnikEigenwaardenBerekenen = true;
  b.m.KnikControleEC3 = true;
  double exact = std::numeric_limits<double>::infinity();
  for (double I : {Iz, Iy})
    for (int m = 1; m < 200; ++m) {
      const double beta = m * std::numbers::pi / Lp;
      exact = std::min(exact, (E * I * std::pow(beta, 4) + k) / (beta * beta) / Pp);
    }
  OpnameShell shell;
  Resultaten3D r;
  ASSERT_TRUE(BerekenConstructie3D(b.m, {}, shell, r));
  const VerdeeldeKnik3D v = BepaalKnikfactorenVerdeeld3D(b.m, r, {0}, {}, shell);
  EXPECT_FALSE(v.geconvergeerd);
  EXPECT_EQ(v.grootsteDeling, 64);
  ExpectRel(v.factoren.at(0).factor, exact, 2e-3);
  const std::string melding = TResourceLocalizer::Tekst(20000, 9323);
  const auto& regels = shell.VoortgangRegels();
  EXPECT_NE(std::find(regels.begin(), regels.end(), melding), regels.end());
  // The roads that report the factors: the notice at the end, the flag of the set.
  for (bool alle : {false, true}) {
    SCOPED_TRACE(alle);
    OpnameShell s;
    if (alle) {
      AlgemeneMethode a;
      ASSERT_FALSE(BepaalAlfaCrAlleGevallen(b.m, r, {}, s, a));
      EXPECT_FALSE(a.Deling.geconvergeerd);
    } else {
      KnikFactor3D f;
      ASSERT_TRUE(BepaalKnikfactor3D(b.m, r, 0, true, {}, s, f));
    }
    EXPECT_EQ(s.Notities(), std::vector<std::string>{melding});
  }
  // A factor that converged comes without the notice.
  OpnameShell s;
  KnikFactor3D f;
  ASSERT_TRUE(BepaalKnikfactor3D(Kolom(1, false).b.m, Bepaal(Kolom(1, false).b.m).r, 0, true, {}, s, f));
  EXPECT_TRUE(s.Notities().empty());
}

/// A portal of `delen` members a bar: HEA 200 columns of 4 m (ten times its torsion
/// constant, so that they do not buckle in torsion) on pinned feet under point loads P at
/// their tops, the beam of the tests above hinged in its plane at both ends (it carries its
/// uniform load q as a simple beam and no normal force), the column tops held out of the
/// portal's plane and against twist about X (fork supports of the beam), one of them in X
/// too.
ModelBouwer3D KipPortaal(int delen, double q, double P, double H) {
  ModelBouwer3D b{1};
  const int k1 = b.Knoop(0, 0, 0), k2 = b.Knoop(0, 0, H), k3 = b.Knoop(Lb, 0, H), k4 = b.Knoop(Lb, 0, 0);
  auto keten = [&](int van, int naar, Vec3 a, Vec3 z, auto&& staaf) {
    int vorige = van;
    for (int k = 1; k <= delen; ++k) {
      const double t = static_cast<double>(k) / delen;
      const int n = k == delen ? naar : b.Knoop(a.x + t * (z.x - a.x), a.y + t * (z.y - a.y), a.z + t * (z.z - a.z));
      staaf(vorige, n, k);
      vorige = n;
    }
  };
  auto kolom = [&](int i, int j, int) { b.Staaf(i, j, E, G, A, 10 * It, Iy, Iz); };
  keten(k1, k2, {0, 0, 0}, {0, 0, H}, kolom);
  keten(k4, k3, {Lb, 0, 0}, {Lb, 0, H}, kolom);
  keten(k2, k3, {0, 0, H}, {Lb, 0, H}, [&](int i, int j, int k) {
    const int s = Ligger(b, i, j, 0, 'F');
    b.VerdeeldeLast(1, s, {0, 0, -q}, {0, 0, -q});
    b.Scharnier(s, k == 1 ? '2' : 'V', k == delen ? '2' : 'V');
  });
  for (int voet : {k1, k4}) b.Oplegging(voet, {0, 0, 0, VRIJ, VRIJ, VRIJ});
  b.Oplegging(k2, {0, 0, VRIJ, 0, VRIJ, VRIJ});
  b.Oplegging(k3, {VRIJ, 0, VRIJ, 0, VRIJ, VRIJ});
  for (int top : {k2, k3}) b.KnoopLast(1, top, {0, 0, -P, 0, 0, 0});
  b.m.KnikEigenwaardenBerekenen = true;
  b.m.KnikControleEC3 = true;
  return b;
}

TEST(KnikDeling3D, PortaalWaarvanDeLiggerKipt) {
  // The portal of one member a bar. Its columns buckle at about 1.5 times the beam's
  // factor; on one element a member they come out lowest and the beam, which has no
  // compression, cannot show its lateral-torsional mode at all. The beam's fork supports
  // and simple moment line give the closed form; the portal entered as eight members a
  // bar, on which every kind of mode shows from the first analysis, gives the same.
  const double q = 10, P = 1200, H = 4;
  const ModelBouwer3D b = KipPortaal(1, q, P, H);
  const Uitkomst u = Bepaal(b.m);
  const double kip = 1.127 * KipMoment(1) / (q * Lb * Lb / 8);
  ExpectRel(u.f.factor, kip, 1e-3);
  EXPECT_GT(EenElement(b.m, u.r), 1.4 * kip);
  ExpectRel(u.f.factor, Bepaal(KipPortaal(8, q, P, H).m).f.factor, 2e-4);
  // Within 10⁻⁴ of the fork beam's C1 solved to convergence.
  ExpectRel(u.f.factor, C1Lijnlast() * KipMoment(1) / (q * Lb * Lb / 8), 1e-4);
  // Through all cases, as the report takes them: converged, no notice.
  AlgemeneMethode a;
  OpnameShell shell;
  ASSERT_FALSE(BepaalAlfaCrAlleGevallen(b.m, u.r, {}, shell, a));
  ExpectRel(a.AlfaCr.at(0), u.f.factor, 1e-12);
  EXPECT_TRUE(a.Deling.geconvergeerd);
  EXPECT_TRUE(shell.Notities().empty());
}

TEST(KnikDeling3D, PortaalKolommenKnikkenInTorsieTussenDeKnopen) {
  // A sway portal (clamped columns of 4 m, a beam of 6 m, an IPE 300 without warping)
  // held out of its plane and against twist at every node, 1200 kN on each column top
  // and 1 kN across. Without warping a column twists at N·Ip/A = G·It whatever its
  // length, N = G·It·A/Ip = 972 kN (Ip = Iy + Iz): the columns' torsional mode lies
  // below the sway mode, between the nodes that hold the twist. The elements' twist
  // bubbles carry it there, for members of a quarter of a bar and for one member a bar.
  constexpr double a = 5.38e-3, iy = 8.36e-5, iz = 6.04e-6, it = 2e-7, P = 1200;
  for (int delen : {4, 1}) {
    SCOPED_TRACE(delen);
    ModelBouwer3D b(1);
    b.m.KnikEigenwaardenBerekenen = true;
    b.m.KnikControleEC3 = true;
    const int v1 = b.Knoop(0, 0, 0), t1 = b.Knoop(0, 0, 4), t2 = b.Knoop(6, 0, 4), v2 = b.Knoop(6, 0, 0);
    auto staaf = [&](int p, int q, double x0, double z0, double x1, double z1) {
      int vorige = p;
      for (int i = 1; i <= delen; ++i) {
        const int n = i == delen ? q : b.Knoop(x0 + (x1 - x0) * i / delen, 0, z0 + (z1 - z0) * i / delen);
        b.Staaf(vorige, n, E, G, a, it, iy, iz);
        vorige = n;
      }
    };
    staaf(v1, t1, 0, 0, 0, 4), staaf(t1, t2, 0, 4, 6, 4), staaf(v2, t2, 6, 0, 6, 4);
    b.Inklemming(v1), b.Inklemming(v2);
    for (int n = 1; n <= b.m.AantalKnopen; ++n)
      for (int c : {1, 3, 5}) b.m.Opleggingen[static_cast<std::size_t>(n)][static_cast<std::size_t>(c)] = 0;
    b.KnoopLast(1, t1, {1, 0, -P, 0, 0, 0});
    b.KnoopLast(1, t2, {0, 0, -P, 0, 0, 0});
    OpnameShell shell;
    Resultaten3D r;
    ASSERT_TRUE(BerekenConstructie3D(b.m, {}, shell, r));
    AlgemeneMethode am;
    ASSERT_FALSE(BepaalAlfaCrAlleGevallen(b.m, r, {}, shell, am));
    ExpectRel(am.AlfaCr.at(0), G * it * a / ((iy + iz) * P), 1e-3);
  }
}

}  // namespace knikdeling3d_test

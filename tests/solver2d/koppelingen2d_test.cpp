// The 2D static run with tied nodes (`BerekenConstructie2DMetKoppelingen`) against beam
// formulas, a rigid arm worked out by hand, and a dense elimination of TᵀKT.
#include "solver2d/koppelingen2d.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "core/opnameshell.h"
#include "support/dicht.h"
#include "support/modelbouwer2d.h"
#include "support/testhulp.h"
#include "texts/localizer.h"

// A namespace of its own: the test program compiles several test files as one.
namespace koppelingen2d_test {

namespace {

using kvtest::ModelBouwer2D;

const double E = 2e8, A = 0.01, I = 1e-4, EI = E * I, EA = E * A;  // kN/m², m², m⁴

using Mat3 = std::array<std::array<double, 3>, 3>;
const Mat3 Id = {{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}};

void Koppel(Model& m, int afh, int onafh, const Mat3& T = Id, std::array<double, 3> c = {0, 0, 0}) {
  if (m.GekoppeldeKnopen.empty()) m.GekoppeldeKnopen.resize(1);
  GekoppeldeKNP g;
  g.AfhKnoop = afh, g.OnAfhKnoop = onafh, g.T = T;
  g.C = {{{c[0], 0}, {c[1], 0}, {c[2], 0}}};
  m.GekoppeldeKnopen.push_back(g);
  ++m.AantalGekoppeldeKnopen;
  m.GekoppeldeKnopenBerekenen = true;
}

/// The rigid arm from the independent node to a node (dx, dy) further on.
Mat3 Arm(double dx, double dy) { return {{{1, 0, -dy}, {0, 1, dx}, {0, 0, 1}}}; }

Resultaten2D Bereken(const Model& m, OpnameShell& shell) {
  Resultaten2D r;
  RekenOpties o;
  EXPECT_TRUE(BerekenConstructie2DMetKoppelingen(m, o, shell, r))
      << (shell.Teksten().empty() ? "" : shell.Teksten()[0]);
  return r;
}

TEST(Koppelingen2D, EenheidsKoppelingMaaktDeLiggerDoorgaand) {
  // A simply supported beam cut at mid-span into two coincident nodes tied by T = I, c = 0;
  // the load on the dependent node: w = PL³/48EI, both nodes move alike, reactions P/2.
  ModelBouwer2D b;
  const double L = 6, P = -12;
  const int n1 = b.Knoop(0, 0), n2 = b.Knoop(L / 2, 0), n3 = b.Knoop(L / 2, 0), n4 = b.Knoop(L, 0);
  b.Staaf(n1, n2, E, A, I);
  b.Staaf(n3, n4, E, A, I);
  b.Scharnier(n1);
  b.Oplegging(n4, VrijeWaarde, 0, VrijeWaarde);
  b.KnoopLast(1, n3, 0, P, 0);
  Koppel(b.m, n3, n2);
  OpnameShell shell;
  const auto r = Bereken(b.m, shell);
  ExpectRel(r.Verplaatsing(0, n2)[1], P * L * L * L / (48 * EI), 1e-12);
  for (int c = 0; c < 3; ++c) EXPECT_DOUBLE_EQ(r.Verplaatsing(0, n3)[c], r.Verplaatsing(0, n2)[c]);
  ExpectRel(r.OplegReactie(0, n1)[1], -P / 2, 1e-12);
  ExpectRel(r.OplegReactie(0, n4)[1], -P / 2, 1e-12);
  // The moment at mid-span in both halves: PL/4 (sagging: M_J of the left half > 0 for P < 0).
  ExpectRel(r.EindKrachtenLokaal(0, 1).MJ, -P * L / 4, 1e-12);
  ExpectRel(r.EindKrachtenLokaal(0, 2).MI, P * L / 4, 1e-12);
}

TEST(Koppelingen2D, StarreArmAanEenUitkraging) {
  // Cantilever of length L fixed at node 1; node 3 at (L + dx, dy) hangs on the tip node 2
  // by a rigid arm. A force (Fx, Fy) at node 3 gives the tip the force and the moment
  // M0 = dx·Fy − dy·Fx: w = Fy·L³/3EI + M0·L²/2EI, φ = Fy·L²/2EI + M0·L/EI, u = Fx·L/EA;
  // the support moment is −(Fy·L + M0); node 3 follows as u − dy·φ, w + dx·φ, φ.
  // A chained row hangs node 3 on node 4 (the arm's middle) and node 4 on the tip.
  struct Geval { const char* naam; double dx, dy, Fx, Fy; bool keten; };
  const Geval gevallen[] = {
      {"arm_d", 1.5, 0, 0, -10, false},
      {"schuin", 1.0, 0.5, 4, -10, false},
      {"verticaal", 0, -2, 3, 0, false},
      {"keten", 2.0, 0.8, 4, -10, true},
  };
  const double L = 4;
  for (const auto& g : gevallen) {
    SCOPED_TRACE(g.naam);
    ModelBouwer2D b;
    const int n1 = b.Knoop(0, 0), n2 = b.Knoop(L, 0), n3 = b.Knoop(L + g.dx, g.dy);
    b.Staaf(n1, n2, E, A, I);
    b.Inklemming(n1);
    b.KnoopLast(1, n3, g.Fx, g.Fy, 0);
    if (g.keten) {
      // Descending order on purpose: the tying of node 3 comes first.
      const int n4 = b.Knoop(L + g.dx / 2, g.dy / 2);
      Koppel(b.m, n3, n4, Arm(g.dx / 2, g.dy / 2));
      Koppel(b.m, n4, n2, Arm(g.dx / 2, g.dy / 2));
    } else {
      Koppel(b.m, n3, n2, Arm(g.dx, g.dy));
    }
    OpnameShell shell;
    const auto r = Bereken(b.m, shell);
    const double M0 = g.dx * g.Fy - g.dy * g.Fx;
    const double w = g.Fy * L * L * L / (3 * EI) + M0 * L * L / (2 * EI);
    const double phi = g.Fy * L * L / (2 * EI) + M0 * L / EI;
    const double u = g.Fx * L / EA;
    const auto u2 = r.Verplaatsing(0, n2), u3 = r.Verplaatsing(0, n3);
    EXPECT_NEAR(u2[0], u, 1e-12 * std::fabs(w) + 1e-15);
    ExpectRel(u2[1], w, 1e-11);
    ExpectRel(u2[2], phi, 1e-11);
    EXPECT_NEAR(u3[0], u - g.dy * phi, 1e-11 * std::fabs(w));
    ExpectRel(u3[1], w + g.dx * phi, 1e-11);
    ExpectRel(u3[2], phi, 1e-11);
    const auto R = r.OplegReactie(0, n1);
    EXPECT_NEAR(R[0], -g.Fx, 1e-9);
    EXPECT_NEAR(R[1], -g.Fy, 1e-9);
    EXPECT_NEAR(R[2], -(g.Fy * L + M0), 1e-9);
    // The tip's reaction sums see the tying's force: the tip is free, so it shows none.
    const auto rest = KnoopRestKrachten2D(b.m, r, KoppelingenVanModel(b.m), 0);
    for (int c = 0; c < 3; ++c) EXPECT_NEAR(rest[n2 - 1][c], 0.0, 1e-9);
  }
}

TEST(Koppelingen2D, VolgordeVanDeKoppelingenDoetNietTerzake) {
  // Two rigid arms on a portal frame, listed in ascending and in descending order of their
  // dependent nodes, with an offset c: the same displacements to the last digits.
  auto bouw = [](bool aflopend) {
    ModelBouwer2D b;
    const int n1 = b.Knoop(0, 0), n2 = b.Knoop(0, 3), n3 = b.Knoop(5, 3), n4 = b.Knoop(5, 0);
    const int n5 = b.Knoop(-1, 3.5), n6 = b.Knoop(6, 2);
    b.Staaf(n1, n2, E, A, I);
    b.Staaf(n2, n3, E, A, I);
    b.Staaf(n3, n4, E, A, I);
    b.Inklemming(n1);
    b.Scharnier(n4);
    b.KnoopLast(1, n5, 2, -7, 0);
    b.KnoopLast(1, n6, -3, -4, 1.5);
    if (aflopend) {
      Koppel(b.m, n6, n3, Arm(1, -1), {0.001, 0, 0});
      Koppel(b.m, n5, n2, Arm(-1, 0.5));
    } else {
      Koppel(b.m, n5, n2, Arm(-1, 0.5));
      Koppel(b.m, n6, n3, Arm(1, -1), {0.001, 0, 0});
    }
    return b.m;
  };
  OpnameShell s1, s2;
  const auto r1 = Bereken(bouw(false), s1), r2 = Bereken(bouw(true), s2);
  for (int n = 1; n <= 6; ++n)
    for (int c = 0; c < 3; ++c) ExpectRel(r2.Verplaatsing(0, n)[c], r1.Verplaatsing(0, n)[c], 1e-12);
}

// --- Dense reference: K of every bar from the textbook element, the tyings eliminated as
//     u = A·v + c over the whole matrix, (AᵀKA) v = Aᵀ(f − K·c) solved by Gauss.

using Dicht = std::vector<std::vector<double>>;

Dicht DichteK(const Model& m) {
  const int n = 3 * m.AantalKnopen;
  Dicht K(n, std::vector<double>(n, 0.0));
  for (int s = 0; s < m.AantalStaven; ++s) {
    const auto [i, j] = m.StaafKnopen[s];
    const double dx = m.KnoopCoordinaten[j - 1][0] - m.KnoopCoordinaten[i - 1][0];
    const double dy = m.KnoopCoordinaten[j - 1][1] - m.KnoopCoordinaten[i - 1][1];
    const double L = std::hypot(dx, dy), c = dx / L, sn = dy / L;
    const double a = EA / L, b1 = 12 * EI / (L * L * L), b2 = 6 * EI / (L * L), b3 = 4 * EI / L, b4 = 2 * EI / L;
    const double k[6][6] = {{a, 0, 0, -a, 0, 0},     {0, b1, b2, 0, -b1, b2},  {0, b2, b3, 0, -b2, b4},
                            {-a, 0, 0, a, 0, 0},     {0, -b1, -b2, 0, b1, -b2}, {0, b2, b4, 0, -b2, b3}};
    double T[6][6] = {};
    for (int z = 0; z < 2; ++z) {
      T[3 * z][3 * z] = c, T[3 * z][3 * z + 1] = sn;
      T[3 * z + 1][3 * z] = -sn, T[3 * z + 1][3 * z + 1] = c;
      T[3 * z + 2][3 * z + 2] = 1;
    }
    const int q[6] = {3 * (i - 1), 3 * (i - 1) + 1, 3 * (i - 1) + 2, 3 * (j - 1), 3 * (j - 1) + 1, 3 * (j - 1) + 2};
    for (int r = 0; r < 6; ++r)
      for (int t = 0; t < 6; ++t) {
        double v = 0;
        for (int x = 0; x < 6; ++x)
          for (int y = 0; y < 6; ++y) v += T[x][r] * k[x][y] * T[y][t];
        K[q[r]][q[t]] += v;
      }
  }
  return K;
}

TEST(Koppelingen2D, BandGelijkAanDichteEliminatie) {
  // A two-bay frame with three tyings (one a general T, one with an offset, one chained)
  // and loads at tied and untied nodes.
  ModelBouwer2D b;
  const int n1 = b.Knoop(0, 0), n2 = b.Knoop(0, 4), n3 = b.Knoop(6, 4), n4 = b.Knoop(6, 0);
  const int n5 = b.Knoop(12, 4), n6 = b.Knoop(12, 0), n7 = b.Knoop(3, 5), n8 = b.Knoop(6.5, 4.2),
            n9 = b.Knoop(9, 6);
  b.Staaf(n1, n2, E, A, I);
  b.Staaf(n2, n3, E, A, I);
  b.Staaf(n4, n3, E, A, I);
  b.Staaf(n8, n5, E, A, I);  // the second beam starts at a tied node
  b.Staaf(n6, n5, E, A, I);
  b.Inklemming(n1);
  b.Inklemming(n4);
  b.Scharnier(n6);
  b.KnoopLast(1, n2, 5, 0, 0);
  b.KnoopLast(1, n5, 0, -8, 2);
  b.KnoopLast(1, n7, 1, -3, 0);
  b.KnoopLast(1, n9, -2, -6, 0.5);
  const Mat3 Talg = {{{0.9, 0.1, -0.2}, {-0.05, 1.1, 0.5}, {0.01, 0, 1.0}}};
  Koppel(b.m, n9, n8, Arm(2.5, 1.8), {0, -0.002, 0.001});
  Koppel(b.m, n7, n2, Talg);
  Koppel(b.m, n8, n3, Arm(0.5, 0.2), {0.001, 0, 0});
  OpnameShell shell;
  const auto r = Bereken(b.m, shell);

  const int N = b.m.AantalKnopen, n = 3 * N;
  const Dicht K = DichteK(b.m);
  // u = A·v + c over all equations; v holds the untied nodes.
  struct Band { int afh, onafh; Mat3 T; std::array<double, 3> c; };
  const Band k9{n9, n8, Arm(2.5, 1.8), {0, -0.002, 0.001}}, k8{n8, n3, Arm(0.5, 0.2), {0.001, 0, 0}};
  Dicht Am(n, std::vector<double>(n, 0.0));
  std::vector<double> c(n, 0.0);
  for (int q = 0; q < n; ++q) Am[q][q] = 1;
  auto zet = [&](int afh, int onafh, const Mat3& T, const std::array<double, 3>& cc) {
    for (int i = 0; i < 3; ++i) {
      Am[3 * (afh - 1) + i].assign(n, 0.0);
      for (int j = 0; j < 3; ++j) Am[3 * (afh - 1) + i][3 * (onafh - 1) + j] = T[i][j];
      c[3 * (afh - 1) + i] = cc[i];
    }
  };
  zet(n7, n2, Talg, {0, 0, 0});
  zet(k8.afh, k8.onafh, k8.T, k8.c);
  // Node 9 by hand through node 8: T9·T8 and T9·c8 + c9.
  Mat3 T98{};
  std::array<double, 3> c98 = k9.c;
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j) {
      for (int x = 0; x < 3; ++x) T98[i][j] += k9.T[i][x] * k8.T[x][j];
      c98[i] += k9.T[i][j] * k8.c[j];
    }
  zet(n9, n3, T98, c98);
  std::vector<double> f(n, 0.0);
  for (int q = 0; q < n; ++q) f[q] = b.m.KnoopBelastingen[0][q];
  // Free equations: untied nodes without a support.
  std::vector<int> vrij;
  for (int nd = 1; nd <= N; ++nd) {
    if (nd == n7 || nd == n8 || nd == n9) continue;
    for (int i = 0; i < 3; ++i)
      if (!IsVoorgeschreven(b.m.Opleggingen[nd][i])) vrij.push_back(3 * (nd - 1) + i);
  }
  std::vector<double> Kc(n, 0.0);
  for (int x = 0; x < n; ++x)
    for (int y = 0; y < n; ++y) Kc[x] += K[x][y] * c[y];
  Dicht R(vrij.size(), std::vector<double>(vrij.size(), 0.0));
  std::vector<double> rhs(vrij.size(), 0.0);
  for (size_t a = 0; a < vrij.size(); ++a) {
    for (int x = 0; x < n; ++x) rhs[a] += Am[x][vrij[a]] * (f[x] - Kc[x]);
    for (size_t bb = 0; bb < vrij.size(); ++bb) {
      double v = 0;
      for (int x = 0; x < n; ++x) {
        if (Am[x][vrij[a]] == 0) continue;
        for (int y = 0; y < n; ++y) v += Am[x][vrij[a]] * K[x][y] * Am[y][vrij[bb]];
      }
      R[a][bb] = v;
    }
  }
  const auto v = kvtest3d::Los(R, rhs);
  std::vector<double> vol(n, 0.0);
  for (size_t a = 0; a < vrij.size(); ++a) vol[vrij[a]] = v[a];
  std::vector<double> u(n, 0.0);
  for (int x = 0; x < n; ++x) {
    u[x] = c[x];
    for (int y = 0; y < n; ++y) u[x] += Am[x][y] * vol[y];
  }
  for (int nd = 1; nd <= N; ++nd)
    for (int i = 0; i < 3; ++i) {
      SCOPED_TRACE("knoop " + std::to_string(nd) + " richting " + std::to_string(i));
      EXPECT_NEAR(r.Verplaatsing(0, nd)[i], u[3 * (nd - 1) + i], 1e-10 + 1e-8 * std::fabs(u[3 * (nd - 1) + i]));
    }
}

TEST(Koppelingen2D, OngeldigeKoppelingenGevenMeldingEnGeenResultaat) {
  struct Geval { const char* naam; int afh, onafh, afh2, onafh2; bool steun; const char* tekst; };
  const Geval gevallen[] = {
      {"buiten", 4, 9, 0, 0, false, "names a node the model does not have"},
      {"zelf", 3, 3, 0, 0, false, "ties a node to itself"},
      {"tweemaal", 3, 2, 3, 1, false, "is the dependent node of tied-node pairs 1 and 2"},
      {"ring", 3, 4, 4, 3, false, "ring"},
      {"steun", 1, 2, 0, 0, true, "has a support"},
  };
  for (const auto& g : gevallen) {
    SCOPED_TRACE(g.naam);
    ModelBouwer2D b;
    const int n1 = b.Knoop(0, 0), n2 = b.Knoop(4, 0);
    b.Knoop(5, 0), b.Knoop(6, 0);
    b.Staaf(n1, n2, E, A, I);
    b.Inklemming(n1);
    Koppel(b.m, g.afh, g.onafh);
    if (g.afh2) Koppel(b.m, g.afh2, g.onafh2);
    OpnameShell shell;
    Resultaten2D r;
    EXPECT_FALSE(BerekenConstructie2DMetKoppelingen(b.m, RekenOpties{}, shell, r));
    ASSERT_EQ(shell.Teksten().size(), 1u);
    EXPECT_NE(shell.Teksten()[0].find(g.tekst), std::string::npos) << shell.Teksten()[0];
    EXPECT_TRUE(r.KnoopVerplaatsingen.empty());
  }
}

TEST(Koppelingen2D, LosseKnoopGeeftTekst2407) {
  // Node 3 lies on no bar and is tied to nothing: the system is singular.
  ModelBouwer2D b;
  const int n1 = b.Knoop(0, 0), n2 = b.Knoop(4, 0), n3 = b.Knoop(5, 0), n4 = b.Knoop(5, 1);
  b.Staaf(n1, n2, E, A, I);
  b.Inklemming(n1);
  Koppel(b.m, n4, n2, Arm(1, 1));
  (void)n3;
  OpnameShell shell;
  Resultaten2D r;
  EXPECT_FALSE(BerekenConstructie2DMetKoppelingen(b.m, RekenOpties{}, shell, r));
  ASSERT_FALSE(shell.Teksten().empty());
  EXPECT_EQ(shell.Teksten().back().rfind(TResourceLocalizer::Tekst(20000, 2407), 0), 0u);
  EXPECT_TRUE(r.KnoopVerplaatsingen.empty());
}

TEST(Koppelingen2D, KoppelingGelijkAanSamengevoegdeKnoop) {
  // A tying with T = I and c = 0 binds two coincident nodes into one: the portal with
  // its right column ending at a twin of the beam's end node, tied to it, must give what the
  // portal whose column ends at that node itself gives (the plain run), for every node, every
  // bar end (both sets of end forces) and every reaction, in the base cases and the
  // combination. The rows put at the tied node what the run with tyings handles apart:
  // a roll support at the independent node (node axes at an angle, T_eff = T·R), an
  // eccentric end at the dependent node (the two sets differ), a bar load on the bar that
  // ends there (its end-load store), a load at the dependent node.
  struct Geval { const char* naam; bool rol, excentrisch, staafLast; };
  const Geval gevallen[] = {
      {"rol", true, false, false},
      {"excentrisch", false, true, false},
      {"staaflast", false, false, true},
      {"alles", true, true, true},
  };
  for (const auto& g : gevallen) {
    SCOPED_TRACE(g.naam);
    auto bouw = [&](bool gekoppeld) {
      ModelBouwer2D b(2);
      const int n1 = b.Knoop(0, 0), n2 = b.Knoop(0, 4), n3 = b.Knoop(6, 4), n4 = b.Knoop(6, 0);
      const int n5 = b.Knoop(9, 4);
      const int eind = gekoppeld ? b.Knoop(6, 4) : n3;  // the right column's top
      b.Staaf(n1, n2, E, A, I);
      b.Staaf(n2, n3, E, A, I);
      const int kolom = b.Staaf(n4, eind, E, A, I);
      b.Staaf(n3, n5, E, A, I);
      b.Inklemming(n1);
      b.Scharnier(n4);
      if (g.rol) b.Rol(n3, 0.5);
      if (g.excentrisch) b.m.Excentriciteiten[static_cast<std::size_t>(kolom - 1)] = {0, 0, 0.15, -0.2};
      b.KnoopLast(1, n2, 6, 0, 0);
      b.KnoopLast(1, eind, 2, -9, 1.5);
      b.KnoopLast(2, n5, 0, -4, 0);
      if (g.staafLast) b.Verdeeld(2, kolom, 3, 1, 0);
      b.Combinatie({1, 2}, {1.35, 1.5});
      if (gekoppeld) Koppel(b.m, eind, n3);
      return b.m;
    };
    const Model samen = bouw(false), gekoppeld = bouw(true);
    OpnameShell s1, s2;
    Resultaten2D r1, r2;
    ASSERT_TRUE(BerekenConstructie2D(samen, RekenOpties{}, s1, r1));
    r2 = Bereken(gekoppeld, s2);
    ASSERT_EQ(r2.AantalSlots(), 3);
    const int tweeling = gekoppeld.AantalKnopen;
    for (int slot = 0; slot < 3; ++slot) {
      SCOPED_TRACE("slot " + std::to_string(slot));
      for (int n = 1; n <= samen.AantalKnopen; ++n) {
        const auto u1 = r1.Verplaatsing(slot, n), u2 = r2.Verplaatsing(slot, n);
        const auto R1 = r1.OplegReactie(slot, n), R2 = r2.OplegReactie(slot, n);
        for (int c = 0; c < 3; ++c) {
          EXPECT_NEAR(u2[c], u1[c], 1e-10 * (1 + std::fabs(u1[c]))) << "node " << n;
          EXPECT_NEAR(R2[c], R1[c], 1e-8 * (1 + std::fabs(R1[c]))) << "node " << n;
        }
      }
      for (int c = 0; c < 3; ++c) EXPECT_NEAR(r2.Verplaatsing(slot, tweeling)[c], r2.Verplaatsing(slot, 3)[c], 1e-14);
      for (int b = 1; b <= samen.AantalStaven; ++b) {
        const auto k1 = r1.EindKrachtenLokaal(slot, b), k2 = r2.EindKrachtenLokaal(slot, b);
        const double v1[6] = {k1.NI, k1.VI, k1.MI, k1.NJ, k1.VJ, k1.MJ};
        const double v2[6] = {k2.NI, k2.VI, k2.MI, k2.NJ, k2.VJ, k2.MJ};
        for (int i = 0; i < 6; ++i) EXPECT_NEAR(v2[i], v1[i], 1e-8 * (1 + std::fabs(v1[i]))) << "bar " << b;
        // Set 1 (forces at the node) stands in the axes of the end nodes: the twin has the
        // global axes, the roll node its own.
        if (g.rol) continue;
        for (std::size_t i = 6 * static_cast<std::size_t>(b - 1), e = i + 6; i < e; ++i)
          EXPECT_NEAR(r2.Staafkrachten[slot][i], r1.Staafkrachten[slot][i], 1e-8 * (1 + std::fabs(r1.Staafkrachten[slot][i])));
      }
    }
    // The roll holds the structure along its normal only: no reaction along its surface.
    if (g.rol) {
      const auto R = r2.OplegReactie(0, 3);
      EXPECT_NEAR(std::cos(0.5) * R[0] + std::sin(0.5) * R[1], 0.0, 1e-9);
      EXPECT_GT(std::hypot(R[0], R[1]), 1.0);
    }
  }
}

}  // namespace

}  // namespace koppelingen2d_test

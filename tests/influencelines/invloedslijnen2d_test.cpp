// 2D influence lines: the cut model, the ordinates by Müller-Breslau against beam formulas,
// against static runs with a unit load (Maxwell–Betti) and against a portal solved on its
// own, the load train walked over the bars, and the report's tables.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "bardiagrams/staafspanningen2d.h"
#include "core/instellingen.h"
#include "core/opnameshell.h"
#include "influencelines/invloedslijnmodel2d.h"
#include "influencelines/invloedsordinaten2d.h"
#include "influencelines/rijdendelast2d.h"
#include "report/invloedslijnrapport2d.h"
#include "solver2d/berekening2d.h"
#include "solver2d/koppelingen2d.h"
#include "support/modelbouwer2d.h"
#include "support/testhulp.h"
#include "texts/localizer.h"

namespace {

using kvtest::ModelBouwer2D;

const double E = 2e8, A = 0.01, I = 1e-4;

void Lijn(Model& m, int staaf, double plaats) {
  if (m.Invloedslijnen.StaafNr.empty()) m.Invloedslijnen.StaafNr.assign(1, 0), m.Invloedslijnen.Plaats.assign(1, 0);
  m.Invloedslijnen.StaafNr.push_back(staaf);
  m.Invloedslijnen.Plaats.push_back(plaats);
  ++m.AantalInvloedslijnen;
}

void Trein(Model& m, const std::vector<std::array<double, 2>>& lasten) {
  m.InvloedslijnLastStelsel.assign(1, {0, 0, 0});
  for (const auto& l : lasten) m.InvloedslijnLastStelsel.push_back({0, l[0], l[1]});
  m.AantalLastStelsels = static_cast<int>(lasten.size());
}

/// The model cut, its unit cases solved, the ordinates of every line.
struct Uitkomst {
  InvloedslijnModel2D im;
  std::vector<InvloedsOrdinaten2D> ord;
};

Uitkomst Bereken(const Model& m) {
  Uitkomst u;
  u.im = VoegInvloedslijnKnopenToe(m);
  const Model& x = u.im.uitgebreid;
  OpnameShell shell;
  Resultaten2D r;
  EXPECT_TRUE(BerekenConstructie2DMetKoppelingen(x, RekenOpties{}, shell, r))
      << (shell.Teksten().empty() ? "" : shell.Teksten()[0]);
  KnoopVerplaatsingenGlobaal v(x.AantalBasisBelastingen, std::vector<double>(3 * x.AantalKnopen, 0.0));
  for (int c = 0; c < x.AantalBasisBelastingen; ++c)
    for (int n = 1; n <= x.AantalKnopen; ++n)
      for (int i = 0; i < 3; ++i) v[c][3 * (n - 1) + i] = r.Verplaatsing(c, n)[i];
  EindKrachtenJ2D eind(x.AantalBasisBelastingen, std::vector<std::array<double, 2>>(x.AantalStaven));
  for (int c = 0; c < x.AantalBasisBelastingen; ++c)
    for (int s = 1; s <= x.AantalStaven; ++s) {
      const auto F = r.EindKrachtenLokaal(c, s);
      eind[c][s - 1] = {F.VJ, F.MJ};
    }
  for (int k = 1; k <= u.im.origineel.AantalInvloedslijnen; ++k)
    u.ord.push_back(BerekenInvloedsOrdinaten2D(u.im, v, k, eind));
  return u;
}

/// A simply supported beam of one bar, length L.
ModelBouwer2D Ligger(double L) {
  ModelBouwer2D b;
  const int n1 = b.Knoop(0, 0), n2 = b.Knoop(L, 0);
  b.Staaf(n1, n2, E, A, I);
  b.Scharnier(n1);
  b.Oplegging(n2, VrijeWaarde, 0, VrijeWaarde);
  return b;
}

TEST(InvloedslijnModel2D, StaafMetTweeSnedenEnVerschovenPlaatsen) {
  // Two lines at 2.0 and 5.0 on a 10 m bar: bar 1 keeps 0..2, new bars 2..5 and 5..10, four
  // new nodes, six unit cases. A line at an end ties the end node to one new node, and no
  // bar is added, also where the node is a support; a place within 1 % of the length from
  // an end is that end.
  {
    auto b = Ligger(10);
    Lijn(b.m, 1, 5.0);
    Lijn(b.m, 1, 2.0);
    const auto im = VoegInvloedslijnKnopenToe(b.m);
    const Model& x = im.uitgebreid;
    EXPECT_EQ(x.AantalKnopen, 6);
    EXPECT_EQ(x.AantalStaven, 3);
    EXPECT_EQ(x.AantalBasisBelastingen, 6);
    EXPECT_EQ(im.segmenten[0], (std::vector<int>{1, 2, 3}));
    auto X = [&](int n) { return x.KnoopCoordinaten[n - 1][0]; };
    EXPECT_DOUBLE_EQ(X(x.StaafKnopen[0][1]), 2.0);
    EXPECT_DOUBLE_EQ(X(x.StaafKnopen[1][0]), 2.0);
    EXPECT_DOUBLE_EQ(X(x.StaafKnopen[1][1]), 5.0);
    EXPECT_EQ(x.StaafKnopen[2][1], 2);
    // The user's model is as it was.
    EXPECT_EQ(b.m.AantalKnopen, 2);
    EXPECT_DOUBLE_EQ(b.m.Invloedslijnen.Plaats[1], 5.0);
  }
  {
    auto b = Ligger(10);
    Lijn(b.m, 1, 0.05);
    const auto im = VoegInvloedslijnKnopenToe(b.m);
    EXPECT_DOUBLE_EQ(im.uitgebreid.Invloedslijnen.Plaats[1], 0.0);
    EXPECT_EQ(im.uitgebreid.AantalKnopen, 3);
    EXPECT_EQ(im.uitgebreid.AantalStaven, 1);
    EXPECT_EQ(im.uitgebreid.GekoppeldeKnopen[1].OnAfhKnoop, 1);
    EXPECT_EQ(im.uitgebreid.StaafKnopen[0][0], 3);
  }
  {
    ModelBouwer2D b;  // a cantilever of two bars: bar 2 has no supported end
    const int n1 = b.Knoop(0, 0), n2 = b.Knoop(4, 0), n3 = b.Knoop(6, 0);
    b.Staaf(n1, n2, E, A, I);
    b.Staaf(n2, n3, E, A, I);
    b.Inklemming(n1);
    Lijn(b.m, 2, 0.0);
    const auto im = VoegInvloedslijnKnopenToe(b.m);
    EXPECT_EQ(im.uitgebreid.AantalKnopen, 4);
    EXPECT_EQ(im.uitgebreid.AantalStaven, 2);
    EXPECT_EQ(im.uitgebreid.StaafKnopen[1][0], 4);
    EXPECT_EQ(im.uitgebreid.GekoppeldeKnopen[1].OnAfhKnoop, 2);
    EXPECT_EQ(im.uitgebreid.GekoppeldeKnopen[1].AfhKnoop, 4);
    EXPECT_DOUBLE_EQ(im.uitgebreid.Invloedslijnen.Plaats[1], 0.0);
  }
}

TEST(InvloedslijnModel2D, ReserveRijInDeStaaftabel) {
  // A bar table with a spare row after the last bar (as the built-in examples make it): the
  // part after the cut is bar 2, from the face after the section to node J.
  ModelBouwer2D b = Ligger(10);
  b.m.StaafKnopen.push_back({0, 0});
  Lijn(b.m, 1, 5.0);
  const InvloedslijnModel2D im = VoegInvloedslijnKnopenToe(b.m);
  ASSERT_EQ(im.segmenten[0], (std::vector<int>{1, 2}));
  const Model& k = im.uitgebreid;
  ASSERT_EQ(k.AantalStaven, 2);
  EXPECT_EQ(k.StaafKnopen[0][1], k.GekoppeldeKnopen[1].OnAfhKnoop);
  EXPECT_EQ(k.StaafKnopen[1][0], k.GekoppeldeKnopen[1].AfhKnoop);
  EXPECT_EQ(k.StaafKnopen[1][1], 2);
}

TEST(InvloedslijnModel2D, DubbeleLijnenEnTrein) {
  Model m;
  Lijn(m, 2, 1.0);
  Lijn(m, 1, 3.0);
  Lijn(m, 2, 1.0);
  Lijn(m, 2, 1.0);
  Lijn(m, 2, 0.5);
  EXPECT_EQ(VerwijderDubbeleInvloedslijnen(m), 2);
  ASSERT_EQ(m.AantalInvloedslijnen, 3);
  EXPECT_EQ(m.Invloedslijnen.StaafNr, (std::vector<int>{0, 1, 2, 2}));
  EXPECT_EQ(m.Invloedslijnen.Plaats, (std::vector<double>{0, 3.0, 0.5, 1.0}));
  Trein(m, {{4, 1}, {-1, 2}, {2, 3}});
  SorteerLastStelsel(m);
  EXPECT_EQ(m.InvloedslijnLastStelsel[1][1], -1);
  EXPECT_EQ(m.InvloedslijnLastStelsel[1][2], 2);
  EXPECT_EQ(m.InvloedslijnLastStelsel[3][1], 4);
}

TEST(InvloedslijnModel2D, OngeldigeLijnenWordenGeweigerd) {
  auto b = Ligger(10);
  Lijn(b.m, 2, 1.0);
  EXPECT_THROW(VoegInvloedslijnKnopenToe(b.m), InvloedslijnFout);
  auto c = Ligger(10);
  Lijn(c.m, 1, 10.5);
  EXPECT_THROW(VoegInvloedslijnKnopenToe(c.m), InvloedslijnFout);
}

TEST(Invloedslijnen2D, MullerBreslauEnkeleLigger) {
  // Simply supported beam L = 10, section at a = 3: M = x(L − a)/L left of it and
  // a(L − x)/L right of it (peak a(L − a)/L = 2.1); V = x/L left, −(L − x)/L right, a unit
  // jump at the section; N = 0 for loads across the beam.
  const double L = 10, a = 3;
  auto b = Ligger(L);
  Lijn(b.m, 1, a);
  const auto u = Bereken(b.m);
  const auto& o = u.ord[0][0];
  for (int p = 1; p <= kInvloedsPunten; p += 37) {
    const double x = (p - 1) * L / 1000;
    SCOPED_TRACE(x);
    const double M = x <= a ? x * (L - a) / L : a * (L - x) / L;
    const double V = x <= a ? x / L : -(L - x) / L;
    EXPECT_NEAR(o[p - 1][2], M, 1e-5);
    EXPECT_NEAR(o[p - 1][1], V, 1e-5);
    EXPECT_NEAR(o[p - 1][0], 0.0, 1e-6);
  }
  EXPECT_NEAR(o[300][2], 2.1, 1e-5);
  EXPECT_NEAR(o[300][1] - o[301][1], 1.0, 2e-3);  // one division apart: the jump plus the slope
}

TEST(Invloedslijnen2D, EenheidslastLangsDeLokaleYAsMetDeTekensVanDeResultaten) {
  // By hand, for a unit load along the local y axis of the bar it stands on (on a bar from
  // left to right the direction of gravity: the model's Y axis points down): N positive in
  // tension, M positive when the bar sags, V as the part before the section pushes the
  // part after it along local y.
  // - Cantilever (0,0)–(4,0) clamped at node 1, section at a = 1: beyond it V = −1 and
  //   M = −(x − a) (hogging); before it nothing.
  // - Column (0,0)–(0,−4) clamped at its foot, a cantilever beam (0,−4)–(3,−4) on its top,
  //   section 2 up the column: a load x along the beam compresses the column, N = −1, and
  //   bends it, M = −x (its local y side, +X, in compression); V = 0.
  struct Geval {
    const char* naam;
    bool kolom;
    int staaf;  // the loaded bar
    std::function<std::array<double, 3>(double x)> verwacht;
  };
  const Geval gevallen[] = {
      {"uitkraging", false, 1,
       [](double x) { return x > 1 ? std::array<double, 3>{0, -1, -(x - 1)} : std::array<double, 3>{0, 0, 0}; }},
      {"kolom, last op de ligger", true, 2, [](double x) { return std::array<double, 3>{-1, 0, -x}; }},
  };
  for (const Geval& g : gevallen) {
    SCOPED_TRACE(g.naam);
    ModelBouwer2D b;
    if (!g.kolom) {
      const int n1 = b.Knoop(0, 0), n2 = b.Knoop(4, 0);
      b.Staaf(n1, n2, E, A, I);
      b.Inklemming(n1);
      Lijn(b.m, 1, 1.0);
    } else {
      const int n1 = b.Knoop(0, 0), n2 = b.Knoop(0, -4), n3 = b.Knoop(3, -4);
      b.Staaf(n1, n2, E, A, I);
      b.Staaf(n2, n3, E, A, I);
      b.Inklemming(n1);
      Lijn(b.m, 1, 2.0);
    }
    const auto u = Bereken(b.m);
    const double L = LengteOrigineel2D(u.im, g.staaf);
    for (int p : {101, 301, 501, 901}) {
      const double x = (p - 1) * L / 1000;
      SCOPED_TRACE(x);
      const auto v = g.verwacht(x);
      for (int q = 0; q < 3; ++q) EXPECT_NEAR(u.ord[0][g.staaf - 1][p - 1][q], v[q], 1e-5) << "N, V, M"[3 * q];
    }
  }
}

TEST(Invloedslijnen2D, TweeVeldenSnedenOpDeSteunen) {
  // Two spans L on a hinge and two rollers, the middle support settling 10 mm (a load: it
  // is no part of a unit case). By hand (Müller-Breslau), for a unit load at distance b
  // from the end support of its span: the support moment M_B = −b(L² − b²)/(4L²), the same
  // at the end of span 1 and at the start of span 2; at the hinged end M = 0 and
  // V = −R_A, R_A = (L − b)/L + M_B/L under a load in span 1 and M_B/L in span 2.
  const double L = 8;
  ModelBouwer2D b;
  const int n1 = b.Knoop(0, 0), n2 = b.Knoop(L, 0), n3 = b.Knoop(2 * L, 0);
  b.Staaf(n1, n2, E, A, I);
  b.Staaf(n2, n3, E, A, I);
  b.Scharnier(n1);
  b.Oplegging(n2, VrijeWaarde, 0.01, VrijeWaarde);
  b.Oplegging(n3, VrijeWaarde, 0, VrijeWaarde);
  Lijn(b.m, 1, L);
  Lijn(b.m, 2, 0.0);
  Lijn(b.m, 1, 0.0);
  const auto u = Bereken(b.m);  // lines sorted: (1, 0), (1, L), (2, 0)
  for (int k = 1; k <= 3; ++k) EXPECT_DOUBLE_EQ(u.im.uitgebreid.Invloedslijnen.Plaats[k], k == 2 ? L : 0.0);
  auto MB = [L](double bb) { return -bb * (L * L - bb * bb) / (4 * L * L); };
  for (int staaf = 1; staaf <= 2; ++staaf)
    for (int p = 1; p <= kInvloedsPunten; p += 50) {
      const double x = (p - 1) * L / 1000, bb = staaf == 1 ? x : L - x;
      SCOPED_TRACE("staaf " + std::to_string(staaf) + " x " + std::to_string(x));
      const double RA = (staaf == 1 ? (L - bb) / L : 0.0) + MB(bb) / L;
      EXPECT_NEAR(u.ord[0][staaf - 1][p - 1][2], 0.0, 1e-6);
      if (!(staaf == 1 && p == 1)) {
        EXPECT_NEAR(u.ord[0][staaf - 1][p - 1][1], -RA, 1e-5);
      }
      EXPECT_NEAR(u.ord[1][staaf - 1][p - 1][2], MB(bb), 1e-5);
      EXPECT_NEAR(u.ord[2][staaf - 1][p - 1][2], MB(bb), 1e-5);
    }
  EXPECT_NEAR(u.ord[1][1][500][2], -3 * L / 32, 1e-5);
  // A train of 100 and 50 kN 2 m apart: the smallest support moment is that of the hand
  // line at the train's worst place among the walked points.
  Trein(b.m, {{0, 100}, {2, 50}});
  const auto t = Bereken(b.m);
  double hand = 0;
  for (int staaf = 1; staaf <= 2; ++staaf)
    for (int p = 1; p <= kInvloedsPunten; ++p) {
      const double x = (p - 1) * L / 1000;
      auto plek = [&](double s) {  // the support moment of a unit load s further on
        const double y = (staaf == 1 ? x : L + x) + s;
        return y <= L ? MB(y) : (y <= 2 * L ? MB(2 * L - y) : 0.0);
      };
      hand = std::min(hand, 100 * plek(0) + 50 * plek(2));
    }
  const auto e = ExtremenVan(t.im, RijdendeLast2D(t.im, t.ord[1]));
  EXPECT_NEAR(e.min[2].waarde, hand, 1e-3);
  EXPECT_LT(hand, -100);
}

struct Snede {
  int staaf;
  double plaats;
};

/// Puts a unit load at distance x on bar `staaf`, along the bar's local y axis.
using EenheidsLast = std::function<void(ModelBouwer2D&, int staaf, double x)>;

void PuntLastOpStaaf(ModelBouwer2D& b, int staaf, double x) { b.Punt(1, staaf, x, 1.0, 90, false); }

/// Every ordinate equals the section force of a static run with a unit load at that point
/// (along the local y axis of the loaded bar): N as the report gives it at node J of the
/// part before the section (tension positive), V and M with the opposite sign (as the
/// part before acts on the part after).
void ControleerMaxwellBetti(const std::function<ModelBouwer2D()>& bouw, const std::vector<Snede>& sneden,
                            const EenheidsLast& last = PuntLastOpStaaf) {
  auto b = bouw();
  for (const auto& s : sneden) Lijn(b.m, s.staaf, s.plaats);
  const auto u = Bereken(b.m);
  const Model& o = u.im.origineel;  // lines sorted by bar
  for (int k = 1; k <= o.AantalInvloedslijnen; ++k) {
    const int s = o.Invloedslijnen.StaafNr[k];
    const double a = u.im.uitgebreid.Invloedslijnen.Plaats[k];
    const double Ls = LengteOrigineel2D(u.im, s);
    for (int staaf = 1; staaf <= o.AantalStaven; ++staaf)
      for (int p : {101, 437, 899}) {
        const double L = LengteOrigineel2D(u.im, staaf), x = (p - 1) * L / 1000;
        if (staaf == s && std::fabs(x - a) < 1e-9) continue;
        SCOPED_TRACE("lijn " + std::to_string(k) + " staaf " + std::to_string(staaf) + " x " + std::to_string(x));
        auto st = bouw();
        last(st, staaf, x);
        OpnameShell shell;
        Resultaten2D r;
        ASSERT_TRUE(BerekenConstructie2D(st.m, RekenOpties{}, shell, r));
        // The part after the section: node-J end forces plus the unit load when it lies there.
        const auto F = r.EindKrachtenLokaal(0, s);
        double N = F.NJ, V = F.VJ, M = F.MJ + F.VJ * (Ls - a);
        if (staaf == s && x > a) V += 1.0, M += 1.0 * (x - a);
        // Relative to the section force plus the unit load (1 F, 1 F·L).
        EXPECT_NEAR(u.ord[k - 1][staaf - 1][p - 1][0], N, 2e-5 * (1 + std::fabs(N)));
        EXPECT_NEAR(u.ord[k - 1][staaf - 1][p - 1][1], -V, 2e-5 * (1 + std::fabs(V)));
        EXPECT_NEAR(u.ord[k - 1][staaf - 1][p - 1][2], -M, 2e-5 * (1 + std::fabs(M)));
      }
  }
}

TEST(Invloedslijnen2D, MaxwellBettiInEenPortaal) {
  // Sections inside a beam, inside a column, at node I of a free bar end and at node J of a
  // column whose top is free.
  ControleerMaxwellBetti(
      [] {
        ModelBouwer2D b;
        const int n1 = b.Knoop(0, 0), n2 = b.Knoop(0, 4), n3 = b.Knoop(6, 4), n4 = b.Knoop(6, 0), n5 = b.Knoop(8, 5.5);
        b.Staaf(n1, n2, E, A, I);
        b.Staaf(n2, n3, E, A, I);
        b.Staaf(n4, n3, E, A, I);
        b.Staaf(n3, n5, E, A, I);
        b.Inklemming(n1);
        b.Scharnier(n4);
        return b;
      },
      {{2, 2.5}, {3, 1.0}, {4, 0.0}, {1, 4.0}});
}

TEST(Invloedslijnen2D, MaxwellBettiGerberLigger) {
  // A hinge at the end of bar 2 (and a sprung end of bar 3): the bars beside it do not
  // follow their node's rotation there.
  ControleerMaxwellBetti(
      [] {
        ModelBouwer2D b;
        const int n1 = b.Knoop(0, 0), n2 = b.Knoop(6, 0), n3 = b.Knoop(8, 0), n4 = b.Knoop(12, 0), n5 = b.Knoop(15, 0);
        b.Staaf(n1, n2, E, A, I);
        b.Staaf(n2, n3, E, A, I);
        b.Staaf(n3, n4, E, A, I);
        b.Staaf(n4, n5, E, A, I);
        b.Aansluiting(2, VrijeWaarde, VrijeWaarde, 0, VrijeWaarde);
        b.Aansluiting(4, 5000, VrijeWaarde, VrijeWaarde, VrijeWaarde);
        b.Scharnier(n1);
        b.Oplegging(n2, VrijeWaarde, 0, VrijeWaarde);
        b.Oplegging(n4, VrijeWaarde, 0, VrijeWaarde);
        b.Oplegging(n5, VrijeWaarde, 0, VrijeWaarde);
        return b;
      },
      {{1, 3.0}, {3, 2.0}, {2, 1.0}});
}

TEST(Invloedslijnen2D, MaxwellBettiTapseStaven) {
  // Tapered bars (width 0.2, heights 0.6 → 0.3 and 0.5 → 0.2): their line is no cubic of
  // the node rotations. Bar 1 is hinged to node 2 (a hinge on a tapered bar acts through
  // the solver's minimum spring), bar 3 is a tapered cantilever; sections inside both
  // tapered bars and in the prismatic bar between them.
  ControleerMaxwellBetti(
      [] {
        ModelBouwer2D b;
        const int n1 = b.Knoop(0, 0), n2 = b.Knoop(6, 0), n3 = b.Knoop(10, 0), n4 = b.Knoop(13, 0);
        b.TapseStaaf(n1, n2, E, 0.2, 0.6, 0.3);
        b.Staaf(n2, n3, E, A, I);
        b.TapseStaaf(n3, n4, E, 0.2, 0.5, 0.2);
        b.Aansluiting(1, VrijeWaarde, VrijeWaarde, 0, VrijeWaarde);
        b.Inklemming(n1);
        b.Oplegging(n2, VrijeWaarde, 0, VrijeWaarde);
        b.Scharnier(n3);
        return b;
      },
      {{1, 2.0}, {2, 1.5}, {3, 1.0}});
}

/// The unit load on a bedded bar as a node load at a node that splits the bar there (two
/// bedded bars, the ends' connections kept at the ends): the solver takes no point loads
/// on bedded bars, but splits them exactly. Other bars take the point load.
void LastOpGesplitsteBeddingsStaaf(ModelBouwer2D& b, int staaf, double x) {
  Model& m = b.m;
  int rij = -1;
  for (int i = 0; i < m.AantalBeddingStaven; ++i)
    if (m.Bedding.BeddingStaafNr[i] == staaf) rij = i;
  if (rij < 0) return PuntLastOpStaaf(b, staaf, x);
  const auto [i, j] = m.StaafKnopen[staaf - 1];
  const double xi = m.KnoopCoordinaten[i - 1][0], yi = m.KnoopCoordinaten[i - 1][1];
  const double dx = m.KnoopCoordinaten[j - 1][0] - xi, dy = m.KnoopCoordinaten[j - 1][1] - yi;
  const double L = std::hypot(dx, dy), c = dx / L, s = dy / L;
  const int n = b.Knoop(xi + c * x, yi + s * x);
  const std::vector<double> se = m.StEig.SE[staaf - 1];
  const int nieuw = b.Staaf(n, j, se[0], se[1], se[2]);
  m.StaafKnopen[staaf - 1][1] = n;
  auto& a = m.StaafAansluitingen[staaf - 1].AanSluitStijfheid;
  b.Aansluiting(nieuw, VrijeWaarde, VrijeWaarde, a[2], a[3]);
  a[2] = a[3] = VrijeWaarde;
  m.Bedding.BeddingStaafNr.push_back(nieuw);
  m.Bedding.BeddingGrootte.push_back(m.Bedding.BeddingGrootte[rij]);
  ++m.AantalBeddingStaven;
  b.KnoopLast(1, n, -s, c, 0);  // 1 along the local y axis (−s, c)
}

TEST(Invloedslijnen2D, MaxwellBettiBeddingsStavenMetLosEinde) {
  // Bars on Winkler bedding (βL = 4 and 2): bar 1 hinged at node 2, bar 3 on a rotational
  // spring at node 3; their lines are the bedded solutions with the bars' own end
  // rotations, not cubics through the node rotations. Sections in the plain bar 2.
  ControleerMaxwellBetti(
      [] {
        ModelBouwer2D b;
        const int n1 = b.Knoop(0, 0), n2 = b.Knoop(8, 0), n3 = b.Knoop(12, 0), n4 = b.Knoop(16, 0);
        b.Staaf(n1, n2, E, A, I);  // β = (5000/(4·2e4))^¼ = 0.5 /m
        b.Staaf(n2, n3, E, A, I);
        b.Staaf(n3, n4, E, A, I);
        b.Aansluiting(1, VrijeWaarde, VrijeWaarde, 0, VrijeWaarde);
        b.Aansluiting(3, 5000, VrijeWaarde, VrijeWaarde, VrijeWaarde);
        b.Scharnier(n3);
        b.m.AantalBeddingStaven = 2;
        b.m.Bedding.BeddingStaafNr = {1, 3};
        b.m.Bedding.BeddingGrootte = {{0, 5000}, {0, 5000}};
        return b;
      },
      {{2, 1.5}, {2, 3.0}}, LastOpGesplitsteBeddingsStaaf);
}

/// A fixed-base portal solved on its own by the stiffness method, in the textbook frame
/// (X to the right, Z up, counter-clockwise positive): column 1 from its top (0,h1) to its
/// foot (0,0), beam 2 (0,h1)–(l,h1), column 3 from its foot (l,h1 − h3) to its top (l,h1),
/// one element each, both feet clamped, axial and bending deformation, no shear
/// deformation.
class EigenPortaal {
 public:
  EigenPortaal(double h1, double h3, double l, double E, double A, double I)
      : h1_(h1), h3_(h3), l_(l), E_(E), A_(A), I_(I) {}

  /// N (tension positive) and M (sagging positive: the beam's underside in tension) at
  /// distance a from the beam's left end, for a unit force on element `e` at distance x
  /// from its node I, across the element towards its right-hand side seen from node I
  /// (on the beam: downwards).
  std::array<double, 2> Snede(int e, double x, double a) const {
    const auto f = EindKrachten(e, x, 2);
    // The part left of the section: its end force, and the load when it stands there.
    const double N = -f[0];
    double M = f[1] * a - f[2];
    if (e == 2 && x < a) M += -1.0 * (a - x);
    return {N, M};
  }

  /// N (tension positive) and M (the element's local −y side in tension: on a column its
  /// outer face) at the foot of column `kolom` (1 or 3), for the same unit force.
  std::array<double, 2> Voet(int kolom, int e, double x) const {
    const auto f = EindKrachten(e, x, kolom);
    // Column 1 ends at its foot (node J), column 3 starts there (node I).
    return kolom == 1 ? std::array<double, 2>{f[3], f[5]} : std::array<double, 2>{-f[0], -f[2]};
  }

 private:
  /// The end forces of element `element` (1 … 3; forces on the element in its own axes, at
  /// node I then node J, moments counter-clockwise) for a unit force on element `e` at x.
  std::array<double, 6> EindKrachten(int e, double x, int element) const {
    using V6 = std::array<double, 6>;
    using M6 = std::array<V6, 6>;
    const double Q = -1.0;  // along the element's local y (its left-hand side): −1
    std::array<std::array<double, 2>, 4> knoop = {{{0, 0}, {0, h1_}, {l_, h1_}, {l_, h1_ - h3_}}};
    const std::array<std::array<int, 2>, 3> elem = {{{1, 0}, {1, 2}, {3, 2}}};
    double K[12][12] = {}, F[12] = {};
    struct Elem {
      double L, c, s;
      M6 k, T;
      V6 vast;  // the forces of the clamped ends on the element
    };
    std::array<Elem, 3> el{};
    for (int i = 0; i < 3; ++i) {
      Elem& d = el[i];
      const auto& pI = knoop[elem[i][0]];
      const auto& pJ = knoop[elem[i][1]];
      d.L = std::hypot(pJ[0] - pI[0], pJ[1] - pI[1]);
      d.c = (pJ[0] - pI[0]) / d.L, d.s = (pJ[1] - pI[1]) / d.L;
      const double L = d.L, ea = E_ * A_ / L, b12 = 12 * E_ * I_ / (L * L * L), b6 = 6 * E_ * I_ / (L * L),
                   b4 = 4 * E_ * I_ / L, b2 = 2 * E_ * I_ / L;
      d.k = {{{ea, 0, 0, -ea, 0, 0},
              {0, b12, b6, 0, -b12, b6},
              {0, b6, b4, 0, -b6, b2},
              {-ea, 0, 0, ea, 0, 0},
              {0, -b12, -b6, 0, b12, -b6},
              {0, b6, b2, 0, -b6, b4}}};
      for (int j : {0, 3}) {
        d.T[j][j] = d.c, d.T[j][j + 1] = d.s;
        d.T[j + 1][j] = -d.s, d.T[j + 1][j + 1] = d.c;
        d.T[j + 2][j + 2] = 1;
      }
      if (i == e - 1) {
        const double pa = x, pb = L - x;
        d.vast = {0, -Q * pb * pb * (3 * pa + pb) / (L * L * L), -Q * pa * pb * pb / (L * L), 0,
                  -Q * pa * pa * (pa + 3 * pb) / (L * L * L), Q * pa * pa * pb / (L * L)};
      }
      // Kglobal = Tᵀ·k·T; the load −Tᵀ·vast.
      int dof[6];
      for (int j = 0; j < 3; ++j) dof[j] = 3 * elem[i][0] + j, dof[j + 3] = 3 * elem[i][1] + j;
      for (int r = 0; r < 6; ++r) {
        for (int q = 0; q < 6; ++q) {
          double v = 0;
          for (int m = 0; m < 6; ++m)
            for (int n = 0; n < 6; ++n) v += d.T[m][r] * d.k[m][n] * d.T[n][q];
          K[dof[r]][dof[q]] += v;
        }
        for (int m = 0; m < 6; ++m) F[dof[r]] -= d.T[m][r] * d.vast[m];
      }
    }
    // The free equations: nodes 2 and 3 (3 … 8); Gauss elimination with partial pivoting.
    double S[6][7];
    for (int r = 0; r < 6; ++r) {
      for (int q = 0; q < 6; ++q) S[r][q] = K[3 + r][3 + q];
      S[r][6] = F[3 + r];
    }
    for (int c = 0; c < 6; ++c) {
      int p = c;
      for (int r = c + 1; r < 6; ++r)
        if (std::fabs(S[r][c]) > std::fabs(S[p][c])) p = r;
      std::swap(S[c], S[p]);
      for (int r = c + 1; r < 6; ++r) {
        const double f = S[r][c] / S[c][c];
        for (int q = c; q < 7; ++q) S[r][q] -= f * S[c][q];
      }
    }
    double u[12] = {};
    for (int r = 5; r >= 0; --r) {
      double v = S[r][6];
      for (int q = r + 1; q < 6; ++q) v -= S[r][q] * u[3 + q];
      u[3 + r] = v / S[r][r];
    }
    // The element's end forces: k·T·u + vast.
    const int i = element - 1;
    const Elem& d = el[i];
    V6 ug{}, f{};
    for (int j = 0; j < 3; ++j) ug[j] = u[3 * elem[i][0] + j], ug[j + 3] = u[3 * elem[i][1] + j];
    for (int r = 0; r < 6; ++r) {
      double v = d.vast[r];
      for (int m = 0; m < 6; ++m)
        for (int n = 0; n < 6; ++n) v += d.k[r][m] * d.T[m][n] * ug[n];
      f[r] = v;
    }
    return f;
  }

  double h1_, h3_, l_, E_, A_, I_;
};

/// The portal of the tests below: columns of kH1 and kH3, a beam of kL (drawn from right to
/// left when `omgekeerd`), both feet clamped, one bar each, an influence line at kA from the
/// beam's left end and a train of one 100 kN load.
constexpr double kH1 = 3, kH3 = 3.5, kL = 4, kA = 1.5, kEp = 2.1e8, kAp = 5e-3, kIp = 4e-5;
Model Portaal(bool omgekeerd) {
  ModelBouwer2D b;
  const int n1 = b.Knoop(0, 0), n2 = b.Knoop(0, -kH1), n3 = b.Knoop(kL, -kH1), n4 = b.Knoop(kL, kH3 - kH1);
  b.Staaf(n2, n1, kEp, kAp, kIp);
  if (omgekeerd)
    b.Staaf(n3, n2, kEp, kAp, kIp);
  else
    b.Staaf(n2, n3, kEp, kAp, kIp);
  b.Staaf(n4, n3, kEp, kAp, kIp);
  b.Inklemming(n1);
  b.Inklemming(n4);
  b.m.Eenheden = {1, 1};
  Lijn(b.m, 2, omgekeerd ? kL - kA : kA);
  Trein(b.m, {{0, 100}});
  return b.m;
}

TEST(Invloedslijnen2D, PortaalMetVasteVoetenTegenEenEigenOplossing) {
  // The independent solution itself: a symmetric portal (h = 3, l = 4, one I) with members
  // that do not shorten, a load P at a = 2 on the beam: the beam's thrust is
  // H = 3·P·a·b/(2·h·l·(k + 2)) with k = I_beam·h/(I_column·l) = 0.75, 12/66 (Kleinlogel).
  EXPECT_NEAR(EigenPortaal(3, 3, 4, 2.1e8, 1e6, 4e-5).Snede(2, 2.0, 1.0)[0], -12.0 / 66, 1e-9);

  // A portal of columns 3 m and 3.5 m high and a beam of 4 m, both feet clamped, the
  // section at 1.5 m in the beam. The unit load acts along the local y axis: on the beam
  // downwards (the model's Y points down), on both columns outwards (column 1 runs from its
  // top to its foot). A load on the beam spreads the columns' tops, the clamped feet hold
  // them: the beam is in compression for every position (−0.16 for a load at 2 m),
  // and M sags under the load; a load on a column pulls the beam. Every ordinate of N and M
  // equals the portal solved on its own.
  const double h1 = kH1, h3 = kH3, l = kL, a = kA, Ep = kEp, Ap = kAp, Ip = kIp;
  const auto u = Bereken(Portaal(false));
  const EigenPortaal eigen(h1, h3, l, Ep, Ap, Ip);
  const double lengte[3] = {h1, l, h3};
  // The extremes of N for one 100 kN load walked over every bar.
  double minN = 1e50, maxN = -1e50;
  int minStaaf = 0, maxStaaf = 0;
  for (int staaf = 1; staaf <= 3; ++staaf)
    for (int p = 1; p <= kInvloedsPunten; ++p) {
      const double x = (p - 1) * lengte[staaf - 1] / 1000;
      const auto v = eigen.Snede(staaf, x, a);
      if (100 * v[0] < minN) minN = 100 * v[0], minStaaf = staaf;
      if (100 * v[0] > maxN) maxN = 100 * v[0], maxStaaf = staaf;
      if (staaf == 2 && std::fabs(x - a) < 1e-9) continue;  // the section itself: the jump
      SCOPED_TRACE("staaf " + std::to_string(staaf) + " x " + std::to_string(x));
      const auto& o = u.ord[0][staaf - 1][p - 1];
      if (staaf == 2 && p > 1 && p < kInvloedsPunten) {
        EXPECT_LT(o[0], 0.0);
      }
      EXPECT_NEAR(o[0], v[0], 1e-7);
      EXPECT_NEAR(o[2], v[1], 1e-7);
    }
  EXPECT_LT(eigen.Snede(2, 2.0, a)[0], -0.15);
  EXPECT_GT(eigen.Snede(2, a - 1e-9, a)[1], 0.3);
  EXPECT_EQ(minStaaf, 2);

  // The walk and the report: MIN. norm. fr. is the compressed beam, MAX. norm. fr. a column
  // pulling it.
  const auto passen = RijdendeLast2D(u.im, u.ord[0]);
  const auto e = ExtremenVan(u.im, passen);
  EXPECT_NEAR(e.min[0].waarde, minN, 1e-5);
  EXPECT_NEAR(e.max[0].waarde, maxN, 1e-5);
  EXPECT_EQ(e.min[0].staaf, minStaaf);
  EXPECT_EQ(e.max[0].staaf, maxStaaf);
  Instellingen inst;
  inst.RTFUitvoer = false;
  inst.UitvoerEmachtFormaat = false;
  inst.TaalOffset = 20000;
  const std::string tekst = InvloedslijnenTekst(u.im, u.ord, inst, 10);
  char regel[64];
  std::snprintf(regel, sizeof regel, "%s%10.3f      %3d", TResourceLocalizer::Tekst(20000, 1809).c_str(), minN,
                minStaaf);
  EXPECT_NE(tekst.find(regel), std::string::npos) << regel;
  std::snprintf(regel, sizeof regel, "%s%10.3f      %3d", TResourceLocalizer::Tekst(20000, 1808).c_str(), maxN,
                maxStaaf);
  EXPECT_NE(tekst.find(regel), std::string::npos) << regel;
}

TEST(Invloedslijnen2D, PortaalVoetenTegenEenEigenOplossing) {
  // The independent solution at a foot: the symmetric portal above with a load P at
  // mid-span has foot moments P·a·b/(2·l·(k + 2)) = 2/11 with the inner face in tension
  // (Kleinlogel), −2/11 with the outer face's sign.
  EXPECT_NEAR(EigenPortaal(3, 3, 4, 2.1e8, 1e6, 4e-5).Voet(1, 2, 2.0)[1], -2.0 / 11, 1e-9);
  EXPECT_NEAR(EigenPortaal(3, 3, 4, 2.1e8, 1e6, 4e-5).Voet(3, 2, 2.0)[1], -2.0 / 11, 1e-9);

  // The portal of the test above with its sections at both clamped feet: at the end of
  // column 1 (its node J) and at the start of column 3 (its node I). Every ordinate of N
  // and M equals the portal solved on its own.
  Model m = Portaal(false);
  m.AantalInvloedslijnen = 0;
  m.Invloedslijnen.StaafNr.clear(), m.Invloedslijnen.Plaats.clear();
  Lijn(m, 1, kH1);
  Lijn(m, 3, 0.0);
  const auto u = Bereken(m);
  const EigenPortaal eigen(kH1, kH3, kL, kEp, kAp, kIp);
  const double lengte[3] = {kH1, kL, kH3};
  for (int lijn = 1; lijn <= 2; ++lijn)
    for (int staaf = 1; staaf <= 3; ++staaf)
      for (int p = 1; p <= kInvloedsPunten; p += 25) {
        const double x = (p - 1) * lengte[staaf - 1] / 1000;
        const int kolom = lijn == 1 ? 1 : 3;
        if (staaf == kolom && x == (kolom == 1 ? kH1 : 0.0)) continue;  // the section itself
        SCOPED_TRACE("lijn " + std::to_string(lijn) + " staaf " + std::to_string(staaf) + " x " + std::to_string(x));
        const auto v = eigen.Voet(kolom, staaf, x);
        EXPECT_NEAR(u.ord[lijn - 1][staaf - 1][p - 1][0], v[0], 1e-7);
        EXPECT_NEAR(u.ord[lijn - 1][staaf - 1][p - 1][2], v[1], 1e-7);
      }
}

TEST(Invloedslijnen2D, MaxwellBettiSnedenOpGesteundeEinden) {
  // Sections at bar ends on supports: bar 1 hinged to the middle support (M = 0 there),
  // the start of bar 2 on that support, its end on a roller inclined 0.3 rad, the start of
  // the cantilever beyond it, and a node on a spring.
  ControleerMaxwellBetti(
      [] {
        ModelBouwer2D b;
        const int n1 = b.Knoop(0, 0), n2 = b.Knoop(6, 0), n3 = b.Knoop(14, 0), n4 = b.Knoop(17, 0),
                  n5 = b.Knoop(17, 3);
        b.Staaf(n1, n2, E, A, I);
        b.Staaf(n2, n3, E, A, I);
        b.Staaf(n3, n4, E, A, I);
        b.Staaf(n4, n5, E, A, I);
        b.Aansluiting(1, VrijeWaarde, VrijeWaarde, 0, VrijeWaarde);
        b.Inklemming(n1);
        b.Oplegging(n2, VrijeWaarde, 0, VrijeWaarde);
        b.Rol(n3, 0.3);
        b.Veer(n5, 2000, 0, 0);
        return b;
      },
      {{1, 6.0}, {2, 0.0}, {2, 8.0}, {3, 0.0}, {4, 3.0}});
}

TEST(Invloedslijnen2D, TweeLastenOverEenLigger) {
  // Two unit loads 2 m apart over a 10 m beam: the largest mid-span moment is 4.0 (loads at
  // 4 and 6 m, or 5 and 7 m), the smallest 0.
  auto b = Ligger(10);
  Lijn(b.m, 1, 5.0);
  Trein(b.m, {{0, 1}, {2, 1}});
  for (bool omgekeerd : {false, true}) {
    SCOPED_TRACE(omgekeerd);
    b.m.OmgekeerdeLooprichting = omgekeerd;
    const auto u = Bereken(b.m);
    const auto passen = RijdendeLast2D(u.im, u.ord[0]);
    ASSERT_EQ(passen.size(), 1u);
    const auto e = ExtremenVan(u.im, passen);
    EXPECT_NEAR(e.max[2].waarde, 4.0, 1e-5);
    EXPECT_NEAR(e.min[2].waarde, 0.0, 1e-5);
    EXPECT_EQ(e.max[2].staaf, 1);
  }
}

/// The rows of the tables of bar `staaf` in plain report text: the lines after each ruler
/// up to the next blank line.
std::vector<std::vector<std::string>> Tabellen(const std::string& tekst) {
  std::vector<std::vector<std::string>> t;
  std::istringstream s(tekst);
  std::string regel;
  bool in = false;
  while (std::getline(s, regel)) {
    if (!regel.empty() && regel.back() == '\r') regel.pop_back();
    if (regel == "-----------------------------------------------------") {
      t.emplace_back();
      in = true;
    } else if (regel.empty()) {
      in = false;
    } else if (in) {
      t.back().push_back(regel);
    }
  }
  return t;
}

TEST(Invloedslijnen2D, RapportPassenEnAfgedruktePunten) {
  // Bars 1 and 2 both end at node 3, bar 3 leaves it: under two loads bar 3 is walked twice
  // (text 1800 once); bars 1 and 2 once each. Rows at points 1, 101, …, 1001 for 10 points
  // and 1, 334, 667, 1000, 1001 for 3.
  ModelBouwer2D b;
  const int n1 = b.Knoop(0, 0), n2 = b.Knoop(0, -3), n3 = b.Knoop(4, 0), n4 = b.Knoop(14, 0);
  b.Staaf(n1, n3, E, A, I);
  b.Staaf(n2, n3, E, A, I);
  b.Staaf(n3, n4, E, A, I);
  b.Inklemming(n1);
  b.Inklemming(n2);
  b.Scharnier(n4);
  Lijn(b.m, 3, 5.0);
  Trein(b.m, {{0, 1}, {2, 1}});
  const auto u = Bereken(b.m);
  Instellingen inst;
  inst.RTFUitvoer = false;
  inst.UitvoerEmachtFormaat = false;
  inst.TaalOffset = 20000;
  const std::string T1800 = TResourceLocalizer::Tekst(20000, 1800);
  for (const auto& [punten, plaatsen] :
       std::vector<std::pair<int, std::vector<std::string>>>{
           {10, {"  0.000", "  1.000", "  2.000", "  3.000", "  4.000", "  5.000", "  6.000", "  7.000", "  8.000",
                 "  9.000", " 10.000"}},
           {3, {"  0.000", "  3.330", "  6.660", "  9.990", " 10.000"}}}) {
    SCOPED_TRACE(punten);
    const std::string tekst = InvloedslijnenTekst(u.im, u.ord, inst, punten);
    std::size_t n1800 = 0;
    for (std::size_t p = tekst.find(T1800); p != std::string::npos; p = tekst.find(T1800, p + 1)) ++n1800;
    EXPECT_EQ(n1800, 1u);
    const auto t = Tabellen(tekst);
    ASSERT_EQ(t.size(), 4u);  // bar 1, bar 2, bar 3 twice
    const auto& rijen = t[2];  // bar 3, L = 10
    ASSERT_EQ(rijen.size(), plaatsen.size());
    for (std::size_t i = 0; i < rijen.size(); ++i) EXPECT_EQ(rijen[i].substr(0, 7), plaatsen[i]);
  }
}

/// The rows of every table with stress columns of a report text.
std::vector<std::vector<std::string>> SpanningsTabellen(const std::string& tekst) {
  std::vector<std::vector<std::string>> t;
  std::istringstream s(tekst);
  std::string regel;
  bool in = false;
  while (std::getline(s, regel)) {
    if (!regel.empty() && regel.back() == '\r') regel.pop_back();
    if (regel == "-----------+--------------+--------------+------------+------------+----------") {
      t.emplace_back();
      in = true;
    } else if (regel.empty()) {
      in = false;
    } else if (in) {
      t.back().push_back(regel);
    }
  }
  return t;
}

TEST(Invloedslijnen2D, RapportNoemtDeGebruikteEnDeIngevoerdePlaats) {
  // A place 0.05 from the supported end of a 10 m beam (0.5 % of it) is the end: the report
  // gives the place used and, beside it, the place entered; a place at the end itself and
  // one inside the bar need no note.
  auto b = Ligger(10);
  Lijn(b.m, 1, 0.05);
  Lijn(b.m, 1, 4.0);
  Lijn(b.m, 1, 10.0);
  Trein(b.m, {{0, 1}});
  const auto u = Bereken(b.m);
  Instellingen inst;
  inst.RTFUitvoer = false;
  inst.UitvoerEmachtFormaat = false;
  inst.TaalOffset = 20000;
  const std::string tekst = InvloedslijnenTekst(u.im, u.ord, inst, 10);
  const std::string noot = TResourceLocalizer::Tekst(20000, 6100);
  const auto a = tekst.find("At a distance of   0.000 [m]  in relation to node no. 1");
  ASSERT_NE(a, std::string::npos);
  EXPECT_EQ(tekst.find(noot + "0.050"), tekst.find('\n', a) + 1);
  EXPECT_EQ(tekst.find(noot, tekst.find(noot) + 1), std::string::npos);
  EXPECT_NE(tekst.find("At a distance of  10.000 [m]"), std::string::npos);
}

TEST(Invloedslijnen2D, RapportSpanningenBijDeSnede) {
  // A tapered rectangle 0.3 wide, 0.6 high at node I and 0.4 at node J, 10 m, section at
  // 5 m (h = 0.5): the stress columns are the rectangle's fibre stresses of N and M at every
  // row; the four stress extremes follow the six force lines.
  ModelBouwer2D b;
  const int n1 = b.Knoop(0, 0), n2 = b.Knoop(10, 0);
  b.TapseStaaf(n1, n2, 3e7, 0.3, 0.6, 0.4);
  b.Scharnier(n1);
  b.Oplegging(n2, VrijeWaarde, 0, VrijeWaarde);
  b.m.Eenheden = {1, 1};
  b.m.SpanningsBerekening2D = true;
  Lijn(b.m, 1, 5.0);
  Trein(b.m, {{0, 1000}});
  const auto u = Bereken(b.m);
  Instellingen inst;
  inst.RTFUitvoer = false;
  inst.UitvoerEmachtFormaat = false;
  inst.TaalOffset = 20000;
  auto T = [](int n) { return TResourceLocalizer::Tekst(20000, n); };
  const std::string tekst = InvloedslijnenTekst(u.im, u.ord, inst, 10);
  EXPECT_NE(tekst.find(T(1803)), std::string::npos);
  EXPECT_NE(tekst.find("   [m]           [kN]            [kN]        [kN.m]     [N/mm2]       [N/mm2]"), std::string::npos);
  const auto t = SpanningsTabellen(tekst);
  ASSERT_EQ(t.size(), 1u);
  ASSERT_EQ(t[0].size(), 11u);
  const auto passen = RijdendeLast2D(u.im, u.ord[0]);
  ASSERT_EQ(passen.size(), 1u);
  double maxBoven = -1e50;
  for (const auto& s : passen[0].som) maxBoven = std::max(maxBoven, VezelSpanningenRechthoek2D({1, 1}, s[0], s[2], 0.3, 0.5).Boven);
  for (int i = 0; i <= 10; ++i) {
    SCOPED_TRACE(i);
    const auto& s = passen[0].som[static_cast<std::size_t>(100 * i)];
    const VezelSpanningen2D v = VezelSpanningenRechthoek2D({1, 1}, s[0], s[2], 0.3, 0.5);
    std::istringstream r(t[0][static_cast<std::size_t>(i)]);
    double x, N, V, M, boven, onder;
    ASSERT_TRUE(r >> x >> N >> V >> M >> boven >> onder);
    EXPECT_NEAR(boven, v.Boven, 6e-4);
    EXPECT_NEAR(onder, v.Onder, 6e-4);
  }
  for (int n : {1814, 1815, 1816, 1817}) EXPECT_NE(tekst.find(T(n)), std::string::npos) << n;
  const auto p = tekst.find(T(1814));
  EXPECT_NEAR(std::stod(tekst.substr(p + T(1814).size(), 10)), maxBoven, 6e-4);

  // A prismatic bar: without a top modulus no stress columns and no stress lines; under the
  // Eurocode 3 check (elastic check off) the columns show 0.
  ModelBouwer2D c = Ligger(10);
  c.m.StEig.SE[0][4] = 0, c.m.StEig.SE[0][5] = 1e-3;
  c.m.SpanningsBerekening2D = true;
  Lijn(c.m, 1, 5.0);
  Trein(c.m, {{0, 1}});
  const std::string zonder = InvloedslijnenTekst(Bereken(c.m).im, Bereken(c.m).ord, inst, 10);
  EXPECT_EQ(zonder.find(T(1803)), std::string::npos);
  EXPECT_EQ(zonder.find(T(1814)), std::string::npos);
  EXPECT_NE(zonder.find(T(1805)), std::string::npos);
  c.m.StEig.SE[0][4] = 1e-3;
  c.m.SpanningsControleElastisch = false;
  const auto uc = Bereken(c.m);
  const auto tc = SpanningsTabellen(InvloedslijnenTekst(uc.im, uc.ord, inst, 10));
  ASSERT_EQ(tc.size(), 1u);
  for (const auto& rij : tc[0]) EXPECT_EQ(rij.substr(rij.size() - 22), "    0.000        0.000");
}


TEST(Invloedslijnen2D, LiggerVanRechtsNaarLinksDraagtDeLastOmlaag) {
  // The portal above with its beam drawn from right to left: its local y axis points up,
  // and a walking load is still gravity. N and the extremes of the walk are those of the
  // portal solved on its own; M keeps the section bar's own sign (its local y side in
  // tension), which is now its upper side: the sagging moment reads negative.
  const double h1 = kH1, h3 = kH3, l = kL, a = kA, Ep = kEp, Ap = kAp, Ip = kIp;
  const auto u = Bereken(Portaal(true));
  const EigenPortaal eigen(h1, h3, l, Ep, Ap, Ip);
  const double lengte[3] = {h1, l, h3};
  double minN = 1e50;
  for (int staaf = 1; staaf <= 3; ++staaf)
    for (int p = 1; p <= kInvloedsPunten; ++p) {
      const double x = (p - 1) * lengte[staaf - 1] / 1000;
      const auto v = eigen.Snede(staaf, staaf == 2 ? l - x : x, a);
      minN = std::min(minN, 100 * v[0]);
      if (staaf == 2 && std::fabs(l - x - a) < 1e-9) continue;  // the section itself: the jump
      SCOPED_TRACE("staaf " + std::to_string(staaf) + " x " + std::to_string(x));
      const auto& o = u.ord[0][staaf - 1][p - 1];
      EXPECT_NEAR(o[0], v[0], 1e-7);
      EXPECT_NEAR(o[2], -v[1], 1e-7);
    }
  const auto e = ExtremenVan(u.im, RijdendeLast2D(u.im, u.ord[0]));
  EXPECT_NEAR(e.min[0].waarde, minN, 1e-5);
  EXPECT_LT(e.min[0].waarde, -16.0);  // the compressed beam
  EXPECT_EQ(e.min[0].staaf, 2);
}

}  // namespace


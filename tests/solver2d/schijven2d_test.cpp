// Discs in the 2D static run: the coupling of the meshes to the frame, the patch test of a
// wall under tension, a deep cantilever wall against the elasticity solution, an infilled
// frame, and bar splits that leave a solved frame as it was.
#include "solver2d/schijven2d.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "core/opnameshell.h"
#include "geometry/schijfnet.h"
#include "model/model.h"
#include "solver2d/berekening2d.h"
#include "solver2d/schijfkoppeling2d.h"
#include "solver2d/staafsplitsen2d.h"
#include "support/modelbouwer2d.h"
#include "support/testhulp.h"

// A namespace of its own: the test program compiles several test files as one.
namespace schijven2d_test {

namespace {

using kvtest::ModelBouwer2D;

/// Disc `d` (appended) with the outline of `knopen` (node numbers, not closed).
int Schijf(Model& m, std::vector<int> knopen, bool aanStaven, int fijnheid, double E = 1000, double nu = 0.25,
           double t = 1) {
  knopen.push_back(knopen.front());
  m.SchijvenBerekenen = true;
  const int d = ++m.AantalSchijven;
  m.SchijfKnopen.push_back({static_cast<int>(knopen.size()), knopen});
  m.SchijfGaten.resize(d);
  m.SchijfNetten.resize(d);
  m.SchijfNetFijnheid.push_back(fijnheid);
  m.SchijfNetAanStaven.push_back(aanStaven);
  m.SchijfEigenschappen.push_back({E, nu, t, 0});
  EXPECT_EQ(MeshSchijf(m, d), 0);
  return d;
}

/// A frame node at every mesh point of disc `d` for which `waar` holds (nodes on no bar:
/// the coupling makes those mesh points these nodes, where a test can load and hold them).
template <class F>
std::vector<int> RandKnopen(ModelBouwer2D& b, int d, F waar) {
  std::vector<int> n;
  for (const auto& p : b.m.SchijfNetten[d - 1].PuntCoordinaten)
    if (waar(p[0], p[1])) n.push_back(b.Knoop(p[0], p[1]));
  return n;
}

/// The consistent loads of a uniform traction (tx, ty) [F/L²] × thickness t on the mesh
/// edges of disc `d` for which `waar` holds at both corners: h/6, 2h/3, h/6 of each edge.
template <class F>
void Trek(ModelBouwer2D& b, int d, double tx, double ty, double t, F waar) {
  Model& m = b.m;
  const auto& net = m.SchijfNetten[d - 1];
  const auto& kp = m.SchijfKnopenTotaal[d - 1].KnoopPunten;
  for (std::size_t k = 0; k < kp.size(); ++k) {
    const auto& r = net.PuntNummersHoekenDriehoeken[k];
    for (int e = 0; e < 3; ++e) {
      const auto &P = net.PuntCoordinaten[r[e]], &Q = net.PuntCoordinaten[r[(e + 1) % 3]];
      if (!waar(P[0], P[1]) || !waar(Q[0], Q[1])) continue;
      const double h = std::hypot(Q[0] - P[0], Q[1] - P[1]) * t;
      const int a = kp[k][e] + 1, c = kp[k][(e + 1) % 3] + 1, mid = kp[k][3 + e] + 1;
      ASSERT_LE(std::max({a, c, mid}), m.AantalKnopen) << "loaded point is a frame node";
      b.KnoopLast(1, a, tx * h / 6, ty * h / 6, 0);
      b.KnoopLast(1, c, tx * h / 6, ty * h / 6, 0);
      b.KnoopLast(1, mid, tx * h * 2 / 3, ty * h * 2 / 3, 0);
    }
  }
}

Resultaten2D Los(const Model& m, OpnameShell& shell) {
  Resultaten2D r;
  RekenOpties o;
  EXPECT_TRUE(BerekenConstructie2D(m, o, shell, r)) << (shell.Teksten().empty() ? "" : shell.Teksten()[0]);
  return r;
}

// --- Coupling -----------------------------------------------------------------------------

TEST(SchijfKoppeling, EenDriehoek) {
  // Mesh points 0-2 at frame nodes 1-3, 3-5 the mid-sides: three disc nodes after them.
  ModelBouwer2D b;
  const int n1 = b.Knoop(0, 0), n2 = b.Knoop(2, 0), n3 = b.Knoop(0, 2);
  b.Knoop(5, 5);
  Model& m = b.m;
  m.SchijvenBerekenen = true;
  m.AantalSchijven = 1;
  m.SchijfNetten.resize(1);
  auto& net = m.SchijfNetten[0];
  net.NumberOfPoints = 6, net.NumberOfTriangles = 1, net.NumberOfCorners = 6;
  net.PuntCoordinaten = {{0, 0}, {2, 0}, {0, 2}, {1, 0}, {1, 1}, {0, 1}};
  net.PuntNummersHoekenDriehoeken = {{0, 1, 2, 3, 4, 5}};
  m.SchijfNetAanStaven = {true};
  KoppelSchijfNetAanConstructie(m);
  EXPECT_EQ(m.AantalKnopen, 4);
  EXPECT_EQ(m.AantalSchijfKnopen, 7);
  const auto& r = m.SchijfKnopenTotaal[0].KnoopPunten.at(0);
  EXPECT_EQ(r[0], n1 - 1);
  EXPECT_EQ(r[1], n2 - 1);
  EXPECT_EQ(r[2], n3 - 1);
  EXPECT_EQ((std::set<int>{r[3], r[4], r[5]}), (std::set<int>{4, 5, 6}));
  for (int k = 3; k < 6; ++k) EXPECT_EQ(m.SchijfKnoopCoordinaten[r[k] - 4], net.PuntCoordinaten[k]);
}

TEST(SchijfKoppeling, StavenLangsDeRandWordenGesplitst) {
  // A vertical bar along the left edge, a horizontal one along the bottom, a bar whose
  // line runs through the wall's corner beyond its end (not carried), and a second
  // coupling that splits nothing more.
  ModelBouwer2D b;
  const int n1 = b.Knoop(0, 0), n2 = b.Knoop(3, 0), n3 = b.Knoop(3, 2), n4 = b.Knoop(0, 2), n5 = b.Knoop(-2, 0),
            n6 = b.Knoop(-1, 0);
  b.Staaf(n1, n4, 1, 1, 1);
  b.Staaf(n1, n2, 1, 1, 1);
  b.Staaf(n5, n6, 1, 1, 1);
  Schijf(b.m, {n1, n2, n3, n4}, true, 4);
  Model m = b.m;
  KoppelSchijfNetAanConstructie(m);
  EXPECT_EQ(m.AantalStavenOrigineel, 3);
  EXPECT_EQ(m.AantalKnopenOrigineel, 6);
  // Every mesh point on the two edges is a frame node; the pieces keep the lengths.
  const auto& net = m.SchijfNetten[0];
  int opRand = 0;
  for (std::size_t p = 0; p < net.PuntCoordinaten.size(); ++p) {
    const auto& P = net.PuntCoordinaten[p];
    if (P[0] != 0 && P[1] != 0) continue;
    ++opRand;
    bool gevonden = false;
    for (int n = 1; n <= m.AantalKnopen; ++n)
      gevonden = gevonden || (std::fabs(m.KnoopCoordinaten[n - 1][0] - P[0]) < 1e-9 &&
                              std::fabs(m.KnoopCoordinaten[n - 1][1] - P[1]) < 1e-9);
    EXPECT_TRUE(gevonden) << P[0] << ", " << P[1];
  }
  EXPECT_EQ(m.AantalKnopen - 6, opRand - 3);  // corners 1, 2, 4 were nodes already
  EXPECT_EQ(m.AantalStaven - 3, m.AantalKnopen - 6);
  double lengte = 0;
  for (int s = 1; s <= m.AantalStaven; ++s) {
    const auto &I = m.KnoopCoordinaten[m.StaafKnopen[s - 1][0] - 1], &J = m.KnoopCoordinaten[m.StaafKnopen[s - 1][1] - 1];
    lengte += std::hypot(J[0] - I[0], J[1] - I[1]);
  }
  EXPECT_NEAR(lengte, 2 + 3 + 1, 1e-12);
  for (const auto& r : m.SchijfKnopenTotaal[0].KnoopPunten)
    for (int e : r) EXPECT_LT(e, m.AantalSchijfKnopen);
  // A second coupling: nothing more to split, the same nodes.
  Model tweede = m;
  KoppelSchijfNetAanConstructie(tweede);
  EXPECT_EQ(tweede.AantalStaven, m.AantalStaven);
  EXPECT_EQ(tweede.AantalSchijfKnopen, m.AantalSchijfKnopen);
  EXPECT_EQ(tweede.SchijfKnopenTotaal[0].KnoopPunten, m.SchijfKnopenTotaal[0].KnoopPunten);
}

TEST(SchijfKoppeling, PuntVlakBijHetStaafeindSplitstNiets) {
  ModelBouwer2D b;
  const int n1 = b.Knoop(0, 0), n2 = b.Knoop(4, 0), n3 = b.Knoop(0, 4);
  b.Staaf(n1, n2, 1, 1, 1);
  Model& m = b.m;
  m.SchijvenBerekenen = true;
  m.AantalSchijven = 1;
  m.SchijfNetten.resize(1);
  auto& net = m.SchijfNetten[0];
  net.NumberOfPoints = 6, net.NumberOfTriangles = 1, net.NumberOfCorners = 6;
  // Corner 1 a rounding away from node 1; the mid-side of edge 1-2 on the bar.
  net.PuntCoordinaten = {{1e-12, -1e-12}, {4, 0}, {0, 4}, {2, 0}, {2, 2}, {0, 2}};
  net.PuntNummersHoekenDriehoeken = {{0, 1, 2, 3, 4, 5}};
  m.SchijfNetAanStaven = {true};
  KoppelSchijfNetAanConstructie(m);
  EXPECT_EQ(m.AantalStaven, 2);  // split at (2, 0) only
  EXPECT_EQ(m.SchijfKnopenTotaal[0].KnoopPunten[0][0], n1 - 1);
  EXPECT_EQ(m.SchijfKnopenTotaal[0].KnoopPunten[0][2], n3 - 1);
  EXPECT_EQ(m.SchijfKnopenTotaal[0].KnoopPunten[0][3], 3);  // the new frame node 4
}

TEST(SchijfKoppeling, TweeSchijvenOpEenRand) {
  // Without a bar the discs share only the frame nodes of their common edge; with a bar
  // (and its disc connected) the points on it become shared frame nodes.
  for (bool staaf : {false, true}) {
    ModelBouwer2D b;
    const int n1 = b.Knoop(0, 0), n2 = b.Knoop(2, 0), n3 = b.Knoop(2, 2), n4 = b.Knoop(0, 2), n5 = b.Knoop(4, 0),
              n6 = b.Knoop(4, 2);
    if (staaf) b.Staaf(n2, n3, 1, 1, 1);
    Schijf(b.m, {n1, n2, n3, n4}, true, 3);
    Schijf(b.m, {n2, n5, n6, n3}, true, 3);
    Model m = b.m;
    KoppelSchijfNetAanConstructie(m);
    std::set<int> gedeeld;
    std::set<int> a;
    for (const auto& r : m.SchijfKnopenTotaal[0].KnoopPunten) a.insert(r.begin(), r.end());
    for (const auto& r : m.SchijfKnopenTotaal[1].KnoopPunten)
      for (int e : r)
        if (a.count(e)) gedeeld.insert(e);
    for (int e : gedeeld) EXPECT_LT(e, m.AantalKnopen) << "only frame nodes are shared";
    if (staaf) EXPECT_GT(gedeeld.size(), 2u);
    else EXPECT_EQ(gedeeld, (std::set<int>{n2 - 1, n3 - 1}));
  }
}

// --- Calculation -------------------------------------------------------------------------

TEST(Schijven2D, PatchTestTrek) {
  // A wall L × B under uniform tension σ: σL/E longer and νσB/E narrower in plane stress,
  // (1 − ν²)σL/E and ν(1 + ν)σB/E in plane strain, exactly on any mesh.
  const double L = 5, B = 2, E = 2e4, nu = 0.3, t = 0.2, s = 10;
  for (bool spanning : {true, false}) {
    ModelBouwer2D b;
    const int n1 = b.Knoop(0, 0), n2 = b.Knoop(L, 0), n3 = b.Knoop(L, B), n4 = b.Knoop(0, B);
    const int d = Schijf(b.m, {n1, n2, n3, n4}, false, 3, E, nu, t);
    b.m.SchijvenVlakspanning = spanning;
    RandKnopen(b, d, [&](double x, double y) { return (x == 0 || x == L) && y != 0 && y != B; });
    KoppelSchijfNetAanConstructie(b.m);
    Trek(b, d, s, 0, t, [&](double x, double) { return x == L; });
    Trek(b, d, -s, 0, t, [&](double x, double) { return x == 0; });
    b.Oplegging(n1, 0, 0, VrijeWaarde);
    b.Oplegging(n2, VrijeWaarde, 0, VrijeWaarde);
    OpnameShell shell;
    const auto r = Los(b.m, shell);
    const double lx = spanning ? s * L / E : (1 - nu * nu) * s * L / E;
    const double ly = spanning ? -nu * s * B / E : -nu * (1 + nu) * s * B / E;
    ExpectRel(r.Verplaatsing(0, n2)[0] - r.Verplaatsing(0, n1)[0], lx, 1e-9);
    ExpectRel(r.Verplaatsing(0, n3)[0] - r.Verplaatsing(0, n4)[0], lx, 1e-9);
    ExpectRel(r.Verplaatsing(0, n4)[1] - r.Verplaatsing(0, n1)[1], ly, 1e-9);
    // A disc node inside moves with the linear field too.
    ASSERT_GT(r.AantalSchijfKnopen, 0);
    const int dn = r.AantalKnopen + 1;
    const auto& P = b.m.SchijfKnoopCoordinaten[0];
    EXPECT_NEAR(r.Verplaatsing(0, dn)[0] - r.Verplaatsing(0, n1)[0], lx * P[0] / L, 1e-9 * lx);
    EXPECT_NEAR(r.OplegReactie(0, n1)[1], 0, 1e-9);
  }
}

TEST(Schijven2D, HogeUitkragendeWandConvergeert) {
  // A wall L × B clamped at x = 0 with an end shear P: Timoshenko & Goodier give
  // δ = PL³/(3EI) + (4 + 5ν)PL/(2EtB). The clamped edge is a little stiffer than their
  // support, so the deflection grows with the refinement towards it.
  const double L = 10, B = 2, E = 1000, nu = 0.25, t = 1, P = 1, I = t * B * B * B / 12;
  const double exact = P * L * L * L / (3 * E * I) + (4 + 5 * nu) * P * L / (2 * E * t * B);
  double vorige = 0;
  for (int fijnheid : {1, 4, 11}) {
    ModelBouwer2D b;
    const int n1 = b.Knoop(0, 0), n2 = b.Knoop(L, 0), n3 = b.Knoop(L, B), n4 = b.Knoop(0, B);
    const int d = Schijf(b.m, {n1, n2, n3, n4}, false, fijnheid, E, nu, t);
    const auto links = RandKnopen(b, d, [&](double x, double y) { return x == 0 && y != 0 && y != B; });
    const auto rechts = RandKnopen(b, d, [&](double x, double y) { return x == L && y != 0 && y != B; });
    KoppelSchijfNetAanConstructie(b.m);
    for (int n : links) b.Oplegging(n, 0, 0, VrijeWaarde);
    b.Oplegging(n1, 0, 0, VrijeWaarde);
    b.Oplegging(n4, 0, 0, VrijeWaarde);
    Trek(b, d, 0, -P / (t * B), t, [&](double x, double) { return x == L; });
    OpnameShell shell;
    const auto r = Los(b.m, shell);
    double v = -(r.Verplaatsing(0, n2)[1] + r.Verplaatsing(0, n3)[1]);
    for (int n : rechts) v -= r.Verplaatsing(0, n)[1];
    v /= static_cast<double>(rechts.size() + 2);
    EXPECT_GT(v, vorige) << "refinement " << fijnheid;
    vorige = v;
    // Reactions equal the load.
    double Ry = r.OplegReactie(0, n1)[1] + r.OplegReactie(0, n4)[1];
    for (int n : links) Ry += r.OplegReactie(0, n)[1];
    EXPECT_NEAR(Ry, P, 1e-9);
  }
  EXPECT_NEAR(vorige, exact, 0.02 * exact);
}

/// A portal frame 4 × 3 with columns and a beam, both feet clamped; `schijf`: infilled.
Model Portaal(bool schijf, int gevallen = 2) {
  ModelBouwer2D b(gevallen);
  const int n1 = b.Knoop(0, 0), n2 = b.Knoop(4, 0), n3 = b.Knoop(4, 3), n4 = b.Knoop(0, 3);
  b.Staaf(n1, n4, 2e8, 0.005, 5e-5);
  b.Staaf(n4, n3, 2e8, 0.005, 5e-5);
  b.Staaf(n2, n3, 2e8, 0.005, 5e-5);
  b.Inklemming(n1);
  b.Inklemming(n2);
  b.KnoopLast(1, n4, 10, 0, 0);
  if (gevallen > 1) {
    b.KnoopLast(2, n4, 20, 0, 0);
    b.Verdeeld(2, 2, 5, 5);
  }
  b.m.StatischeBerekening = true;
  if (schijf) {
    Schijf(b.m, {n1, n2, n3, n4}, true, 4, 3e7, 0.2, 0.2);
    KoppelSchijfNetAanConstructie(b.m);
  }
  return b.m;
}

TEST(Schijven2D, GevuldPortaalIsVeelStijverEnInEvenwicht) {
  OpnameShell s1, s2;
  const Model kaal = Portaal(false), gevuld = Portaal(true);
  const auto r0 = Los(kaal, s1), r1 = Los(gevuld, s2);
  const double u0 = r0.Verplaatsing(0, 4)[0], u1 = r1.Verplaatsing(0, 4)[0];
  EXPECT_GT(u0, 0);
  EXPECT_GT(u1, 0);
  EXPECT_LT(u1, u0 / 20);
  // Each case keeps its own results: case 2 (twice the sway load plus a beam load).
  double Rx1 = 0, Rx2 = 0, Ry2 = 0;
  for (int n : {1, 2}) {
    Rx1 += r1.OplegReactie(0, n)[0];
    Rx2 += r1.OplegReactie(1, n)[0];
    Ry2 += r1.OplegReactie(1, n)[1];
  }
  EXPECT_NEAR(Rx1, -10, 1e-6);
  EXPECT_NEAR(Rx2, -20, 1e-6);
  EXPECT_NEAR(Ry2, 5 * 4, 1e-6);
  // Without the beam load the second case is twice the first.
  Model zonder = Portaal(true);
  zonder.AantalVerdeeldeBelastingen = {0, 0, 0};
  OpnameShell s3;
  const auto r2 = Los(zonder, s3);
  ExpectRel(r2.Verplaatsing(1, 4)[0], 2 * r2.Verplaatsing(0, 4)[0], 1e-9);
  ExpectRel(r2.Verplaatsing(1, r2.AantalKnopen + 1)[1], 2 * r2.Verplaatsing(0, r2.AantalKnopen + 1)[1], 1e-9);
}

TEST(StaafSplitsen2D, GesplitstFrameGeeftDezelfdeUitkomst) {
  // Each load kind on the beam, a spring at its start or a hinge at its end; splits before,
  // at and beyond the loads: the displacements of the nodes and the reactions stay.
  enum Soort { Verdeeld, Punt, Moment, Blok, Driehoek, Temperatuur, Alles };
  for (int geval = 0; geval < 2 * (Alles + 1); ++geval) {
    const int soort = geval / 2;
    const bool veer = geval % 2 == 0;
    // A bar with a spring end takes a spread load as 100 strips: the parts' strips differ.
    if (veer && soort != Punt && soort != Moment && soort != Temperatuur) continue;
    ModelBouwer2D b;
    const int n1 = b.Knoop(0, 0), n2 = b.Knoop(6, 0), n3 = b.Knoop(6, 4), n4 = b.Knoop(0, 4);
    b.Staaf(n1, n4, 2e8, 0.01, 1e-4);
    const int balk = b.Staaf(n4, n3, 2e8, 0.01, 2e-4);
    b.Staaf(n2, n3, 2e8, 0.01, 1e-4);
    b.Inklemming(n1);
    b.Scharnier(n2);
    if (veer) b.Aansluiting(balk, 5e3, VrijeWaarde, VrijeWaarde, VrijeWaarde);
    else b.Aansluiting(balk, VrijeWaarde, VrijeWaarde, 0, VrijeWaarde);
    b.m.StatischeBerekening = true;
    const bool alles = soort == Alles;
    if (alles || soort == Verdeeld) b.Verdeeld(1, balk, 2, 8);
    if (alles || soort == Punt) b.Punt(1, balk, 2, 10), b.Punt(1, balk, 4, 7);
    if (alles || soort == Moment) b.Moment(1, balk, 5, 3);
    if (alles || soort == Temperatuur) b.Temperatuur(1, balk, 20, 0, 1.2);
    if (alles || soort == Blok) {
      auto& blok = b.m.StaafBlokBelastingen[0];
      blok.BBSN = {balk, balk}, blok.B1 = {1, 3.5}, blok.F1 = {4, 2}, blok.B2 = {3, 5}, blok.F2 = {6, 1},
      blok.HB = {-90, -90}, blok.HBGlobaal = {true, true};
      b.m.AantalBlokBelastingen[0] = 2;
    }
    if (alles || soort == Driehoek) {
      auto& dr = b.m.StaafDriehoekBelastingen[0];
      dr.DRSN = {balk, balk, balk}, dr.XD = {4, 2, 4}, dr.DF = {5, 3, 2}, dr.HD = {-90, -90, -90},
      dr.HDGlobaal = {true, true, true};
      b.m.AantalDriehoekBelastingen[0] = 3;
    }
    OpnameShell s0;
    const auto r0 = Los(b.m, s0);
    double schaal = 0;
    for (int n = 1; n <= 4; ++n) schaal = std::max({schaal, std::fabs(r0.Verplaatsing(0, n)[0]), std::fabs(r0.Verplaatsing(0, n)[1])});
    for (double a : {1.0, 2.0, 2.5, 4.0, 5.5}) {
      Model m = b.m;
      SplitsStaaf2D(m, balk - 1, a);
      ASSERT_EQ(m.AantalStaven, 4);
      OpnameShell s;
      const auto r = Los(m, s);
      for (int n = 1; n <= 4; ++n)
        for (int c = 0; c < 3; ++c)
          EXPECT_NEAR(r.Verplaatsing(0, n)[c], r0.Verplaatsing(0, n)[c], 1e-9 * schaal)
              << "load " << soort << " split at " << a << " node " << n << " component " << c;
      for (int n : {n1, n2})
        for (int c = 0; c < 3; ++c)
          EXPECT_NEAR(r.OplegReactie(0, n)[c], r0.OplegReactie(0, n)[c], 1e-7) << "load " << soort << " split at " << a;
      // The new node lies on the beam.
      EXPECT_NEAR(m.KnoopCoordinaten[4][0], a, 1e-12);
      EXPECT_NEAR(m.KnoopCoordinaten[4][1], 4, 1e-12);
    }
  }
}

}  // namespace

}  // namespace schijven2d_test

// Second-order (geometric non-linear) runs against closed-form beam-column results.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "nietlineairhulp.h"
#include "numerics/lineairstelsel.h"

// A namespace of its own: the test program compiles several test files as one.
namespace tweedeorde_test {

namespace {

using kvtest::NietLineairModel;
using kvtest::NietLineairRun;
using kvtest::T;

// A steel-like column, axially almost rigid as the closed forms take it.
constexpr double E = 2.1e8, A = 10, I = 1e-4, EI = E * I;

TEST(TweedeOrde, UitkragendeKolomTegenGeslotenVorm) {
  // Cantilever column L clamped at its foot, axial P down and lateral H at its top, in 8
  // bars. Top deflection δ = H (tan kL − kL)/(P k), k = √(P/EI) (Timoshenko & Gere 1.11).
  constexpr double L = 6, H = 10;
  const double Pcr = std::numbers::pi * std::numbers::pi * EI / (4 * L * L);
  for (double verhouding : {0.2, 0.5, 0.8}) {
    SCOPED_TRACE(verhouding);
    const double P = verhouding * Pcr;
    auto b = NietLineairModel();
    b.m.GeometrischNietLineair2D = true;
    b.m.AfbreekCriterium = 1e-8;
    int vorige = b.Knoop(0, 0);
    b.Inklemming(vorige);
    for (int i = 1; i <= 8; ++i) {
      const int n = b.Knoop(0, L * i / 8);
      b.Staaf(vorige, n, E, A, I);
      vorige = n;
    }
    b.KnoopLast(1, vorige, H, -P, 0);
    NietLineairRun run(b.m);
    ASSERT_TRUE(run.gelukt);
    const double k = std::sqrt(P / EI);
    const double delta = H * (std::tan(k * L) - k * L) / (P * k);
    ExpectRel(run.r().Verplaatsing(0, vorige)[0], delta, 2e-4);
    // The base moment H·L + P·δ (equilibrium of the deformed column).
    const auto kI = run.r().EindKrachtenLokaal(0, 1);
    ExpectRel(std::fabs(kI.MI), H * L + P * delta, 2e-4);
  }
}

TEST(TweedeOrde, LangeKetenVerfijndInElkePass) {
  // The column above cut into a long chain of short bars, where each pass's solve is
  // refined on its factor: the top deflection is that of the closed form to the
  // discretisation error of the geometric terms, O((L/n)²) (the first correction of a
  // pass's solve was 1e-4 of it at 1000 bars). H small: the road takes a deflection
  // beyond a quarter of the longest bar for collapse.
  constexpr double L = 6, H = 0.05;
  const double Pcr = std::numbers::pi * std::numbers::pi * EI / (4 * L * L), P = 0.5 * Pcr;
  const double k = std::sqrt(P / EI), delta = H * (std::tan(k * L) - k * L) / (P * k);
  for (int staven : {1000, 2000}) {
    SCOPED_TRACE(staven);
    auto b = NietLineairModel();
    b.m.GeometrischNietLineair2D = true;
    b.m.AfbreekCriterium = 1e-12;
    int vorige = b.Knoop(0, 0);
    b.Inklemming(vorige);
    for (int i = 1; i <= staven; ++i) {
      const int n = b.Knoop(0, L * i / staven);
      b.Staaf(vorige, n, E, A, I);
      vorige = n;
    }
    b.KnoopLast(1, vorige, H, -P, 0);
    NietLineairRun run(b.m);
    ASSERT_TRUE(run.gelukt);
    ExpectRel(run.r().Verplaatsing(0, vorige)[0], delta, 1e-8);
    ASSERT_EQ(run.r().FoutSchattingen.size(), 1u);
    EXPECT_LE(run.r().FoutSchattingen[0], kFoutSchattingGrens);
  }
}

TEST(TweedeOrde, LigKolomMetGelijkmatigeLastVersterking) {
  // Simply supported beam-column (the AISC 360 Commentary benchmark, case 1): uniform w
  // and axial compression P. Closed form with u = (L/2)√(P/EI):
  //   δ_mid = 5wL⁴/(384EI) · 12(2 sec u − 2 − u²)/(5u⁴),  M_mid = wL²/8 · 2(sec u − 1)/u².
  constexpr double L = 8, w = 5;
  const double Pe = std::numbers::pi * std::numbers::pi * EI / (L * L);
  for (double verhouding : {0.3, 0.6}) {
    SCOPED_TRACE(verhouding);
    const double P = verhouding * Pe;
    auto b = NietLineairModel();
    b.m.GeometrischNietLineair2D = true;
    b.m.AfbreekCriterium = 1e-9;
    int vorige = b.Knoop(0, 0);
    b.Scharnier(vorige);
    for (int i = 1; i <= 10; ++i) {
      const int n = b.Knoop(L * i / 10, 0);
      b.Staaf(vorige, n, E, A, I);
      b.Verdeeld(1, i, w, w);
      vorige = n;
    }
    b.Oplegging(vorige, VrijeWaarde, 0, VrijeWaarde);
    b.KnoopLast(1, vorige, -P, 0, 0);
    NietLineairRun run(b.m);
    ASSERT_TRUE(run.gelukt);
    const double u = L / 2 * std::sqrt(P / EI);
    const double delta = 5 * w * std::pow(L, 4) / (384 * EI) * 12 * (2 / std::cos(u) - 2 - u * u) / (5 * std::pow(u, 4));
    const double M = w * L * L / 8 * 2 * (1 / std::cos(u) - 1) / (u * u);
    ExpectRel(run.r().Verplaatsing(0, 6)[1], -delta, 1e-3);
    ExpectRel(std::fabs(run.r().EindKrachtenLokaal(0, 5).MJ), M, 1e-3);
  }
}

TEST(TweedeOrde, ImperfectiesAlleenInDeKopie) {
  // A pinned column with its nodes moved sideways along a half sine of amplitude e0: under
  // P = Pcr/2 alone the deviation grows by e0·(P/Pcr)/(1 − P/Pcr) = e0 at mid-height; the
  // model handed in keeps its coordinates.
  constexpr double L = 6, e0 = 0.01;
  const double Pcr = std::numbers::pi * std::numbers::pi * EI / (L * L);
  auto b = NietLineairModel();
  b.m.GeometrischNietLineair2D = true;
  b.m.AfbreekCriterium = 1e-9;
  int vorige = b.Knoop(0, 0);
  b.Scharnier(vorige);
  for (int i = 1; i <= 8; ++i) {
    const int n = b.Knoop(0, L * i / 8);
    b.Staaf(vorige, n, E, A, I);
    vorige = n;
  }
  b.Oplegging(vorige, 0, VrijeWaarde, VrijeWaarde);
  b.m.ImperfectieAangegeven = true;
  b.m.Imperfecties.assign(9, {0, 0});
  for (int i = 0; i <= 8; ++i) b.m.Imperfecties[i][0] = e0 * std::sin(std::numbers::pi * i / 8);
  b.KnoopLast(1, vorige, 0, -0.5 * Pcr, 0);
  NietLineairRun run(b.m);
  ASSERT_TRUE(run.gelukt);
  EXPECT_EQ(b.m.KnoopCoordinaten[4][0], 0.0);
  EXPECT_EQ(run.r().RekenModel->KnoopCoordinaten[4][0], e0);
  ExpectRel(run.r().Verplaatsing(0, 5)[0], e0, 0.02);
}

TEST(TweedeOrde, GeschoordeKolomMetScharnierAanHetStaafeind) {
  // A column of 6 m clamped at its foot, held at its top against X and rotation; its top
  // bar ends in a hinge, so the column is fixed-pinned. Axial P and a uniform lateral q.
  // With k = √(P/EI), λ = kL: v = C1 + C2·x + C3·cos kx + C4·sin kx + q·x²/(2P) with
  // v(0) = v′(0) = v(L) = v″(L) = 0, i.e. C1 = −C3, C2 = −k·C4 and
  //   (cos λ − 1)·C3 + (sin λ − λ)·C4 = −q·L²/(2P),  cos λ·C3 + sin λ·C4 = q/(P·k²);
  // the foot moment is E·I·v″(0) = −P·C3 + q/k² (qL²/8 for P → 0). The hinge carries
  // no moment.
  constexpr double L = 6, q = 5;
  const double Pcr = 20.19 * EI / (L * L);
  for (double verhouding : {0.3, 0.6}) {
    SCOPED_TRACE(verhouding);
    const double P = verhouding * Pcr, k = std::sqrt(P / EI), l = k * L;
    const double c = std::cos(l), s = std::sin(l), det = l * c - s;
    const double C3 = (-q * L * L / (2 * P) * s - (s - l) * q / (P * k * k)) / det;
    const double C4 = ((c - 1) * q / (P * k * k) + c * q * L * L / (2 * P)) / det;
    const double M0 = -P * C3 + q / (k * k);
    const double x = L / 2;
    const double vMidden = -C3 - k * C4 * x + C3 * std::cos(k * x) + C4 * std::sin(k * x) + q * x * x / (2 * P);
    auto b = NietLineairModel();
    b.m.GeometrischNietLineair2D = true;
    b.m.AfbreekCriterium = 1e-9;
    int vorige = b.Knoop(0, 0);
    b.Inklemming(vorige);
    for (int i = 1; i <= 8; ++i) {
      const int n = b.Knoop(0, L * i / 8);
      b.Staaf(vorige, n, E, A, I);
      b.Verdeeld(1, i, q, q, 0);
      vorige = n;
    }
    b.Aansluiting(8, VrijeWaarde, VrijeWaarde, 0, VrijeWaarde);
    b.Oplegging(vorige, 0, VrijeWaarde, 0);
    b.KnoopLast(1, vorige, 0, -P, 0);
    NietLineairRun run(b.m);
    ASSERT_TRUE(run.gelukt);
    ExpectRel(std::fabs(run.r().EindKrachtenLokaal(0, 1).MI), M0, 1e-3);
    ExpectRel(run.r().Verplaatsing(0, 5)[0], vMidden, 1e-3);
    EXPECT_LT(std::fabs(run.r().EindKrachtenLokaal(0, 8).MJ), 1e-9 * M0);
  }
}

/// A three-hinged pitched portal (E as above, A = 8e-3 m², I = 2e-4 m⁴): pinned feet at
/// (0, 0) and (20, 0), eaves at height 5, the ridge at (10, 7), each member in four bars;
/// the last bar of the right rafter ends in a hinge at the ridge. Gravity q [kN/m] on
/// both rafters.
struct DrieScharnierPortaal {
  int linkerGoot = 0, nok = 0, rechterGoot = 0, scharnierStaaf = 0;
};
DrieScharnierPortaal BouwDrieScharnierPortaal(kvtest::ModelBouwer2D& b, double q) {
  constexpr double Ik = 2e-4, Ak = 8e-3;
  auto deel = [&](int p, double x0, double y0, double x1, double y1, int q1, bool last) {
    int vorige = p;
    for (int i = 1; i <= 4; ++i) {
      const int n = i == 4 && q1 > 0 ? q1 : b.Knoop(x0 + (x1 - x0) * i / 4, y0 + (y1 - y0) * i / 4);
      const int s = b.Staaf(vorige, n, E, Ak, Ik);
      if (last) b.Verdeeld(1, s, q, q);
      vorige = n;
    }
    return vorige;
  };
  DrieScharnierPortaal p;
  const int voetL = b.Knoop(0, 0), voetR = b.Knoop(20, 0);
  b.Scharnier(voetL);
  b.Scharnier(voetR);
  p.linkerGoot = deel(voetL, 0, 0, 0, 5, 0, false);
  p.rechterGoot = deel(voetR, 20, 0, 20, 5, 0, false);
  p.nok = deel(p.linkerGoot, 0, 5, 10, 7, 0, true);
  deel(p.rechterGoot, 20, 5, 10, 7, p.nok, true);
  p.scharnierStaaf = b.m.AantalStaven;
  b.Aansluiting(p.scharnierStaaf, VrijeWaarde, VrijeWaarde, 0, VrijeWaarde);
  return p;
}

TEST(TweedeOrde, DrieScharnierPortaalBlijftSymmetrisch) {
  // Below its critical load a symmetric frame under a symmetric load stays symmetric:
  // the eaves move apart by equal amounts, the ridge stays on the axis, and the hinge
  // carries no moment. At the found ultimate load factor the hinge carries none either.
  for (bool zoeken : {false, true}) {
    SCOPED_TRACE(zoeken);
    auto b = NietLineairModel();
    b.m.GeometrischNietLineair2D = true;
    b.m.AfbreekCriterium = 1e-9;
    const DrieScharnierPortaal p = BouwDrieScharnierPortaal(b, 10);
    if (zoeken) {
      b.m.BezwijkBerekeningNietLineair = true;
      b.m.OndergrensVermenigvuldiger = 1;
      b.m.BovengrensVermenigvuldiger = 40;
      b.m.AfbreekCriterium = 1e-5;
    } else {
      b.m.VermenigvuldigingsfactorNietLineair = 2;
    }
    NietLineairRun run(b.m);
    ASSERT_TRUE(run.gelukt) << ::testing::PrintToString(run.shell.Teksten());
    const auto& r = run.r();
    double grootste = 0;
    for (int s = 1; s <= b.m.AantalStaven; ++s) {
      const auto k = r.EindKrachtenLokaal(0, s);
      grootste = std::max({grootste, std::fabs(k.MI), std::fabs(k.MJ)});
    }
    EXPECT_LT(std::fabs(r.EindKrachtenLokaal(0, p.scharnierStaaf).MJ), 1e-9 * grootste);
    if (zoeken) continue;
    const double uL = r.Verplaatsing(0, p.linkerGoot)[0], uR = r.Verplaatsing(0, p.rechterGoot)[0];
    EXPECT_LT(uL, 0);
    ExpectRel(-uR, uL, 1e-5);
    EXPECT_LT(std::fabs(r.Verplaatsing(0, p.nok)[0]), 1e-5 * std::fabs(uL));
  }
}

/// Where the ridge hinge of the pitched portal below lies.
enum class NokScharnier {
  Staaf2,      ///< an end release of bar 2 at the ridge
  Staaf3,      ///< a release of bar 3 at its start, the ridge
  BeideVast,   ///< both bars released, the ridge node's rotation held
};

/// A pitched portal of IPE 300-like bars in four single bars (Y down): pinned feet at
/// (0, 10) and (12, 10), knees at (0, 4) and (12, 4) (nodes 2 and 4), the ridge at (6, 2)
/// (node 3); 5 kN/m along +Y on both rafters (bars 2 and 3), no self weight.
Model PuntPortaal(NokScharnier h, double factor) {
  constexpr double Ep = 2.1e8, Ap = 5.381e-3, Ip = 8.356e-5;
  auto b = NietLineairModel();
  b.m.GeometrischNietLineair2D = true;
  b.m.AfbreekCriterium = 1e-12;
  b.m.VermenigvuldigingsfactorNietLineair = factor;
  const int voetL = b.Knoop(0, 10), knieL = b.Knoop(0, 4), nok = b.Knoop(6, 2);
  const int knieR = b.Knoop(12, 4), voetR = b.Knoop(12, 10);
  b.Scharnier(voetL);
  b.Scharnier(voetR);
  b.Staaf(voetL, knieL, Ep, Ap, Ip);
  const int s2 = b.Staaf(knieL, nok, Ep, Ap, Ip), s3 = b.Staaf(nok, knieR, Ep, Ap, Ip);
  b.Staaf(knieR, voetR, Ep, Ap, Ip);
  b.Verdeeld(1, s2, 5, 5, 90);
  b.Verdeeld(1, s3, 5, 5, 90);
  if (h != NokScharnier::Staaf3) b.Aansluiting(s2, VrijeWaarde, VrijeWaarde, 0, VrijeWaarde);
  if (h != NokScharnier::Staaf2) b.Aansluiting(s3, 0, VrijeWaarde, VrijeWaarde, VrijeWaarde);
  if (h == NokScharnier::BeideVast) b.Oplegging(nok, VrijeWaarde, VrijeWaarde, 0);
  return b.m;
}

TEST(TweedeOrde, PuntPortaalSymmetrischMetHetScharnierAanElkeStaaf) {
  // The exact second-order solution of a symmetric frame under a symmetric load is
  // symmetric, and a released bar end is a node rotation that this bar alone reaches: the
  // hinge as a release of bar 2, of bar 3, or of both with the ridge's rotation held (a
  // model symmetric in itself) gives the same frame. The knees drift apart by equal
  // amounts, the ridge stays on the axis, the placements mirror each other.
  for (double factor : {1.0, 2.0, 5.0, 10.0}) {
    SCOPED_TRACE(factor);
    NietLineairRun beide(PuntPortaal(NokScharnier::BeideVast, factor));
    ASSERT_TRUE(beide.gelukt);
    const double uL = beide.r().Verplaatsing(0, 2)[0], vNok = beide.r().Verplaatsing(0, 3)[1];
    EXPECT_LT(uL, 0);
    ExpectRel(beide.r().Verplaatsing(0, 4)[0], -uL, 1e-9);
    for (NokScharnier h : {NokScharnier::Staaf2, NokScharnier::Staaf3}) {
      SCOPED_TRACE(static_cast<int>(h));
      NietLineairRun run(PuntPortaal(h, factor));
      ASSERT_TRUE(run.gelukt);
      const auto& r = run.r();
      ExpectRel(r.Verplaatsing(0, 2)[0], uL, 1e-9);
      ExpectRel(r.Verplaatsing(0, 4)[0], -uL, 1e-9);
      ExpectRel(r.Verplaatsing(0, 3)[0], 0.0, 1e-9, std::fabs(uL));
      ExpectRel(r.Verplaatsing(0, 3)[1], vNok, 1e-9);
      // The hinge carries no moment; the knee moments are equal.
      ExpectRel(r.EindKrachtenLokaal(0, 2).MJ, 0.0, 1e-9, std::fabs(r.EindKrachtenLokaal(0, 2).MI));
      ExpectRel(r.EindKrachtenLokaal(0, 3).MI, 0.0, 1e-9, std::fabs(r.EindKrachtenLokaal(0, 2).MI));
      ExpectRel(-r.EindKrachtenLokaal(0, 3).MJ, r.EindKrachtenLokaal(0, 2).MI, 1e-9);
    }
  }
}

TEST(TweedeOrde, GeschoordeKolomScharnierAlsEindVrijmakingOfVrijeKnoopdraaiing) {
  // The propped column of GeschoordeKolomMetScharnierAanHetStaafeind (axial P = 0.6 P_cr,
  // uniform lateral q on every bar) with its hinge modelled twice: as an end release of
  // the bar beside it, with the node's rotation held, and as the node's rotation left
  // free, no release. The hinge at the top (bar 8 at node J) and, turned over, at the foot
  // (bar 1 at node I): the two models must give the same column.
  constexpr double L = 6, q = 5;
  const double P = 0.6 * 20.19 * EI / (L * L);
  for (bool bovenaan : {true, false}) {
    SCOPED_TRACE(bovenaan);
    std::array<double, 3> midden[2], kop[2];
    double moment[2];
    for (int vrijmaking : {0, 1}) {
      auto b = NietLineairModel();
      b.m.GeometrischNietLineair2D = true;
      b.m.AfbreekCriterium = 1e-12;
      const int voet = b.Knoop(0, 0);
      int vorige = voet;
      for (int i = 1; i <= 8; ++i) {
        const int n = b.Knoop(0, L * i / 8);
        b.Staaf(vorige, n, E, A, I);
        b.Verdeeld(1, i, q, q, 0);
        vorige = n;
      }
      const int top = vorige;
      // The clamped end; the hinged end held against X (and Y at the foot).
      const int vast = bovenaan ? voet : top, scharnier = bovenaan ? top : voet;
      b.Inklemming(vast);
      const double rot = vrijmaking ? 0.0 : VrijeWaarde;
      b.Oplegging(scharnier, 0, bovenaan ? VrijeWaarde : 0, rot);
      if (vrijmaking && bovenaan) b.Aansluiting(8, VrijeWaarde, VrijeWaarde, 0, VrijeWaarde);
      if (vrijmaking && !bovenaan) b.Aansluiting(1, 0, VrijeWaarde, VrijeWaarde, VrijeWaarde);
      b.KnoopLast(1, top, 0, -P, 0);
      NietLineairRun run(b.m);
      ASSERT_TRUE(run.gelukt);
      midden[vrijmaking] = run.r().Verplaatsing(0, 5);
      kop[vrijmaking] = run.r().Verplaatsing(0, top);
      moment[vrijmaking] = bovenaan ? run.r().EindKrachtenLokaal(0, 1).MI : run.r().EindKrachtenLokaal(0, 8).MJ;
    }
    ExpectRel(midden[1][0], midden[0][0], 1e-9);
    ExpectRel(midden[1][2], midden[0][2], 1e-9);
    ExpectRel(kop[1][1], kop[0][1], 1e-9);
    ExpectRel(moment[1], moment[0], 1e-9);
  }
}

TEST(TweedeOrde, ZoektochtEindigtOnderDeKniklast) {
  // Cantilever column under its Euler load π²EI/(4L²) times the factor, with a small
  // lateral load: the search breaks down (displacements beyond a quarter of the column's
  // bars, or a system no longer positive) just below factor 1, never above it.
  constexpr double L = 6;
  const double Pcr = std::numbers::pi * std::numbers::pi * EI / (4 * L * L);
  auto b = NietLineairModel();
  b.m.GeometrischNietLineair2D = true;
  b.m.BezwijkBerekeningNietLineair = true;
  b.m.OndergrensVermenigvuldiger = 0.5;
  b.m.BovengrensVermenigvuldiger = 1.5;
  int vorige = b.Knoop(0, 0);
  b.Inklemming(vorige);
  for (int i = 1; i <= 6; ++i) {
    const int n = b.Knoop(0, L * i / 6);
    b.Staaf(vorige, n, E, A, I);
    vorige = n;
  }
  b.KnoopLast(1, vorige, 1e-3 * Pcr, -Pcr, 0);
  NietLineairRun run(b.m);
  ASSERT_TRUE(run.gelukt);
  EXPECT_TRUE(run.shell.Berichten().empty());
  const double f = run.weg.RekenModel().VermenigvuldigingsfactorNietLineair;
  EXPECT_LT(f, 1.0);
  EXPECT_GT(f, 0.95);
}

TEST(TweedeOrde, OnbelastModelStoptNaTweeOplossingen) {
  // Normal forces all below the break-off criterion: converged at the first test, one
  // more pass, two solves in all.
  auto b = NietLineairModel();
  b.m.GeometrischNietLineair2D = true;
  const int n1 = b.Knoop(0, 0), n2 = b.Knoop(0, 3);
  b.Staaf(n1, n2, E, A, I);
  b.Inklemming(n1);
  NietLineairRun run(b.m);
  ASSERT_TRUE(run.gelukt);
  EXPECT_EQ(run.staat().IteratieTeller, 2);
  EXPECT_EQ(run.Regels(T(2443)), 2);
  EXPECT_TRUE(run.shell.Berichten().empty());
}

TEST(TweedeOrde, NietGeconvergeerdMeldtTekst9006InElkeTaal) {
  // A criterion of 0 is never met (a change is never below 0): the loop stops at its 25
  // passes, warns once in the run's language and repeats the warning in the report.
  const char* engels =
      "The non-linear calculation has not converged within 25 iterations; the results are "
      "those of the last iteration.";
  for (int taal : {10000, 20000, 30000}) {
    SCOPED_TRACE(taal);
    auto b = NietLineairModel();
    b.m.GeometrischNietLineair2D = true;
    b.m.AfbreekCriterium = 0;
    const int n1 = b.Knoop(0, 0), n2 = b.Knoop(0, 3);
    b.Staaf(n1, n2, E, A, I);
    b.Inklemming(n1);
    b.KnoopLast(1, n2, 1, -10, 0);
    NietLineairRun run(b.m, taal);
    ASSERT_TRUE(run.gelukt);
    EXPECT_EQ(run.staat().IteratieTeller, 25);
    const std::string tekst = TResourceLocalizer::Tekst(taal, 9006);
    ASSERT_FALSE(tekst.empty());  // Dutch and German fall back to English while unknown
    ASSERT_EQ(run.shell.Teksten().size(), 1u);
    EXPECT_EQ(run.shell.Teksten()[0], tekst);
    EXPECT_NE(kvtest::LeesBestand(run.opdracht.UitvoerFile).find(tekst), std::string::npos);
  }
  EXPECT_EQ(TResourceLocalizer::Tekst(20000, 9006), engels);
}

TEST(TweedeOrde, BovenDeKniklastInstabielMetMelding2403) {
  // Above the buckling load of the cantilever the iterated system stops being positive:
  // texts 2403 with the factor and the base case; no results.
  constexpr double L = 6;
  const double Pcr = std::numbers::pi * std::numbers::pi * EI / (4 * L * L);
  auto b = NietLineairModel();
  b.m.GeometrischNietLineair2D = true;
  b.m.VermenigvuldigingsfactorNietLineair = 2;
  int vorige = b.Knoop(0, 0);
  b.Inklemming(vorige);
  for (int i = 1; i <= 4; ++i) {
    const int n = b.Knoop(0, L * i / 4);
    b.Staaf(vorige, n, E, A, I);
    vorige = n;
  }
  b.KnoopLast(1, vorige, 1, -0.8 * Pcr, 0);
  NietLineairRun run(b.m);
  EXPECT_FALSE(run.gelukt);
  ASSERT_EQ(run.shell.Teksten().size(), 1u);
  EXPECT_EQ(run.shell.Teksten()[0], "The loads are too big. The structure is calculated geometrically non-linear not "
                                    "stable (the second order effects are too large) (Multiplication factor loads: < "
                                    "   2.0000); for BASE load 1");
}

}  // namespace

}  // namespace tweedeorde_test

// The end of a second-order run against the range of its theory: at the elastic critical
// state of an ultimate-load search, and with rotations beyond 0.1 rad, the report and the
// closing notice give the factor and the reason and show no displacements or forces as a
// converged state; the stresses at the factor of a search are weighed against the
// allowable stresses. Reference values from the closed forms of the beam-column.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>

#include "calculation/nietlineairstatisch3d.h"
#include "mainwindow/bezwijkregel.h"
#include "model/modeltabellen.h"
#include "model/tabellenopmaat.h"
#include "nietlineairhulp.h"
#include "report/rapport2d.h"
#include "report/rapport3d.h"
#include "report/rapportkoppen.h"
#include "reportlines/tweedeordegrens.h"
#include "solver3d/berekening3d.h"
#include "support/modelbouwer3d.h"

// A namespace of its own: the test program compiles several test files as one.
namespace tweedeordegrens_test {

namespace {

using kvtest::NietLineairModel;
using kvtest::NietLineairRun;
using kvtest::T;

// An IPE 300-like steel section [kN, m].
constexpr double E = 2.1e8, A = 5.381e-3, I = 8.356e-5, W = 5.571e-4, EI = E * I;
constexpr double pi = std::numbers::pi;

/// A pinned column of length L entered as one bar (node 1 at the foot, node 2 at the top,
/// held against X), under P at its top and a uniform lateral q along X.
Model PendelKolom(double L, double P, double q) {
  auto b = NietLineairModel();
  b.m.Eenheden = {1, 1};
  b.m.GeometrischNietLineair2D = true;
  b.m.AfbreekCriterium = 1e-9;
  const int voet = b.Knoop(0, 0), top = b.Knoop(0, L);
  b.Scharnier(voet);
  b.Oplegging(top, 0, VrijeWaarde, VrijeWaarde);
  b.Staaf(voet, top, E, A, I);
  b.m.StEig.SE[0][static_cast<std::size_t>(SE2D::WBoven)] = W;
  b.m.StEig.SE[0][static_cast<std::size_t>(SE2D::WOnder)] = W;
  b.Verdeeld(1, 1, q, q, 0);
  b.KnoopLast(1, top, 0, -P, 0);
  return b.m;
}

/// The end rotation of the pinned beam-column under P and q: (q/(P·k))·(tan u − u),
/// k = √(P/EI), u = kL/2 (Timoshenko & Gere 1.10).
double EindRotatie(double L, double P, double q) {
  const double k = std::sqrt(P / EI), u = k * L / 2;
  return q / (P * k) * (std::tan(u) - u);
}

/// What a run that shows no state must hold in its report, notice and results.
void ExpectGeenToestand(const NietLineairRun& run) {
  const std::string rapport = kvtest::LeesBestand(run.opdracht.UitvoerFile);
  EXPECT_NE(rapport.find(GeenToestandRegel(20000)), std::string::npos);
  EXPECT_EQ(rapport.find(T(rapportkop::Verplaatsingen)), std::string::npos);
  EXPECT_EQ(rapport.find(T(rapportkop::Oplegreacties)), std::string::npos);
  EXPECT_EQ(rapport.find(T(9867)), std::string::npos);  // nothing "converged"
  const std::string& notitie = run.weg.Resultaten().SlotMelding;
  EXPECT_EQ(notitie.substr(notitie.rfind('\n') + 1), GeenToestandRegel(20000));
  for (const std::string& regel : TweedeOrdeEindeRegels2D(run.weg.RekenModel(), *run.r().TweedeOrdeEinde, 20000)) {
    EXPECT_NE(notitie.find(regel), std::string::npos) << regel;
    EXPECT_NE(rapport.find(regel.substr(0, regel.find("°"))), std::string::npos) << regel;
  }
  EXPECT_TRUE(ResultatenNaBezwijken(run.weg.RekenModel(), run.weg.Resultaten()));
}

TEST(TweedeOrdeGrens, PendelKolomBijZijnBezwijkfactorIsDeElastischeKritiekeToestand) {
  // P = P_cr/1.1955 with P_cr = π²EI/L²: the search from 1 to 2 ends at the elastic
  // critical factor 1.1955, where the rotations grow without bound. No state is shown; the
  // first-order stresses at the factor, −f·P/A − f·qL²/(8W) in the most compressed fibre
  // (−1287 N/mm²), pass an allowable −235 but not −2000, and none is weighed without one.
  constexpr double L = 5, q = 1, alfa = 1.1955;
  const double P = pi * pi * EI / (L * L) / alfa;
  struct Geval {
    double toelaatbaar;  // the allowable tension and (negated) compression [N/mm²]; 0: none
    bool overschreden;
  };
  for (const Geval g : {Geval{0, false}, Geval{235, true}, Geval{2000, false}}) {
    SCOPED_TRACE(g.toelaatbaar);
    Model m = PendelKolom(L, P, q);
    m.BezwijkBerekeningNietLineair = true;
    m.OndergrensVermenigvuldiger = 1;
    m.BovengrensVermenigvuldiger = 2;
    m.StEig.SE[0][static_cast<std::size_t>(SE2D::MaxTrek)] = g.toelaatbaar;
    m.StEig.SE[0][static_cast<std::size_t>(SE2D::MaxDruk)] = -g.toelaatbaar;
    NietLineairRun run(m);
    ASSERT_TRUE(run.gelukt) << ::testing::PrintToString(run.shell.Teksten());
    ASSERT_TRUE(run.r().TweedeOrdeEinde.has_value());
    const TweedeOrdeEinde2D& e = *run.r().TweedeOrdeEinde;
    const double f = run.weg.RekenModel().VermenigvuldigingsfactorNietLineair;
    EXPECT_EQ(e.factor, f);
    EXPECT_EQ(e.oorzaak, TweedeOrdeEinde2D::Oorzaak::Instabiel);
    EXPECT_LE(f, alfa + 1e-9);
    EXPECT_GT(f, alfa - 1e-3);
    EXPECT_GE(e.bezwijkFactor, alfa - 1e-9);
    EXPECT_TRUE(e.elastischeGrens);
    // The rotation at the last stable factor: that of the beam-column, far beyond 0.1 rad.
    EXPECT_EQ(e.rotatieStaaf, 1);
    ExpectRel(e.rotatie, EindRotatie(L, f * P, f * q), 1e-4);
    EXPECT_TRUE(e.BuitenBereik());
    ExpectGeenToestand(run);
    const std::vector<std::string> regels = TweedeOrdeEindeRegels2D(run.weg.RekenModel(), e, 20000);
    ASSERT_EQ(regels.size(), g.overschreden ? 5u : 3u);
    EXPECT_EQ(regels[0], T(9531) + StrFixed(f, 0, 5) + T(9533) + StrFixed(e.bezwijkFactor, 0, 5) + T(9534) + ".");
    EXPECT_EQ(regels[1], ElastischeGrensRegel(f, e.bezwijkFactor, 20000));
    EXPECT_EQ(regels[2].rfind(T(6156), 0), 0u);
    EXPECT_NE(regels[2].find(T(6166) + "1" + T(6157)), std::string::npos) << regels[2];
    ASSERT_EQ(e.spanningen.size(), g.overschreden ? 1u : 0u);
    if (!g.overschreden) continue;
    EXPECT_TRUE(e.eersteOrde);
    EXPECT_EQ(e.spanningen[0].staaf, 1);
    ExpectRel(e.spanningen[0].spanning, (-f * P / A - f * q * L * L / (8 * W)) * 1e-3, 1e-9);
    EXPECT_EQ(e.spanningen[0].grens, -235);
    const std::vector<std::string> spanning = SpanningenRegels(e.spanningen, true, "[N/mm2]", 20000);
    ASSERT_EQ(spanning.size(), 2u);
    EXPECT_EQ(regels[3], spanning[0]);
    EXPECT_EQ(regels[4], spanning[1]);
  }
}

TEST(TweedeOrdeGrens, ZoektochtTotDeBovengrensWeegtDeSpanningenVanDeToestand) {
  // The pinned column under P = P_cr, searched from 0.2 to 0.5: no run breaks down, the
  // state at the last factor f lies well within the range and is shown, and its own
  // stresses are weighed: the second-order moment at mid-height, (q_f/k²)·(sec u − 1)
  // with k = √(f·P/EI), u = kL/2 (Timoshenko & Gere 1.10), and −f·P/A give the most
  // compressed fibre, beyond an allowable of −200 N/mm².
  constexpr double L = 5, q = 20;
  const double P = pi * pi * EI / (L * L);
  Model m = PendelKolom(L, P, q);
  m.BezwijkBerekeningNietLineair = true;
  m.OndergrensVermenigvuldiger = 0.2;
  m.BovengrensVermenigvuldiger = 0.5;
  m.StEig.SE[0][static_cast<std::size_t>(SE2D::MaxTrek)] = 200;
  m.StEig.SE[0][static_cast<std::size_t>(SE2D::MaxDruk)] = -200;
  NietLineairRun run(m);
  ASSERT_TRUE(run.gelukt) << ::testing::PrintToString(run.shell.Teksten());
  const TweedeOrdeEinde2D& e = *run.r().TweedeOrdeEinde;
  const double f = e.factor;
  EXPECT_GT(f, 0.45);
  EXPECT_EQ(e.oorzaak, TweedeOrdeEinde2D::Oorzaak::Geen);
  EXPECT_FALSE(e.GeenToestand());
  const double k = std::sqrt(f * P / EI), u = k * L / 2, Mmidden = f * q / (k * k) * (1 / std::cos(u) - 1);
  ASSERT_EQ(e.spanningen.size(), 1u);
  EXPECT_FALSE(e.eersteOrde);
  ExpectRel(e.spanningen[0].spanning, (-f * P / A - Mmidden / W) * 1e-3, 1e-6);
  const std::vector<std::string> regels = TweedeOrdeEindeRegels2D(run.weg.RekenModel(), e, 20000);
  ASSERT_EQ(regels.size(), 3u);
  EXPECT_EQ(regels[0], T(9531) + StrFixed(f, 0, 5) + T(9532));
  const std::vector<std::string> spanning = SpanningenRegels(e.spanningen, false, "[N/mm2]", 20000);
  ASSERT_EQ(spanning.size(), 2u);
  EXPECT_EQ(regels[1], spanning[0]);
  EXPECT_EQ(regels[2], T(6164));
  const std::string rapport = kvtest::LeesBestand(run.opdracht.UitvoerFile);
  EXPECT_NE(rapport.find(regels[1]), std::string::npos);
  EXPECT_NE(rapport.find(T(rapportkop::Verplaatsingen)), std::string::npos);
  EXPECT_EQ(run.weg.Resultaten().SlotMelding, regels[0] + "\n" + regels[1] + "\n" + regels[2]);
  EXPECT_FALSE(run.r().BezwijkenBereikt);
}

TEST(TweedeOrdeGrens, PortaalTotZijnZijwaartseKniklast) {
  // A portal with pinned feet, columns of height h and a beam of span b twice as stiff,
  // one bar each, axially almost rigid as the closed form takes them, P at both knees. It
  // sways out at k·h·tan(k·h) = 6·I_b·h/(I_c·b) with k = √(P/EI_c) (Timoshenko & Gere
  // 2.8); P is that load over 1.5.
  // - Under P alone it stays upright up to that factor, where the search ends: the elastic
  //   critical state, though nothing has moved.
  // - With a lateral load H at a knee the sway grows without bound towards it: the search
  //   ends below it, where the knees have moved a quarter of the beam, beyond the range.
  //   The first-order stresses at the factor f pass an allowable stress: at the top of the
  //   leeward column N = −(P + H·h/b) and M = H·h/2 (each pinned foot takes H/2), so
  //   σ = −f·((P + H·h/b)/A + H·h/(2W)) in its most compressed fibre.
  constexpr double h = 4, b = 6, Ib = 2 * I, Astijf = 10, alfa = 1.5;
  const double G = 6 * Ib * h / (I * b);
  double lo = 0.1, hi = pi / 2 - 1e-12;
  for (int i = 0; i < 200; ++i) {
    const double mid = (lo + hi) / 2;
    (mid * std::tan(mid) < G ? lo : hi) = mid;
  }
  const double Pcr = EI * lo * lo / (h * h), P = Pcr / alfa;
  for (const double H : {0.0, 0.01 * P}) {
    SCOPED_TRACE(H);
    auto m = NietLineairModel();
    m.m.GeometrischNietLineair2D = true;
    m.m.AfbreekCriterium = 1e-9;
    m.m.BezwijkBerekeningNietLineair = true;
    m.m.OndergrensVermenigvuldiger = 1;
    m.m.BovengrensVermenigvuldiger = 2;
    const int voetL = m.Knoop(0, 0), knieL = m.Knoop(0, h), knieR = m.Knoop(b, h), voetR = m.Knoop(b, 0);
    m.Scharnier(voetL);
    m.Scharnier(voetR);
    m.Staaf(voetL, knieL, E, Astijf, I);
    m.Staaf(knieL, knieR, E, Astijf, Ib);
    m.Staaf(knieR, voetR, E, Astijf, I);
    MaakTabellenOpMaat(m.m);
    const double sigma = (P + H * h / b) / Astijf + H * h / (2 * W);  // [kN/m²] at factor 1
    for (int s = 1; s <= 3; ++s) {
      auto& se = m.m.StEig.SE[static_cast<std::size_t>(s - 1)];
      const double w = s == 2 ? 4 * W : W;  // the beam far from its allowable stress
      se[static_cast<std::size_t>(SE2D::WBoven)] = se[static_cast<std::size_t>(SE2D::WOnder)] = w;
      se[static_cast<std::size_t>(SE2D::MaxTrek)] = H > 0 ? 0.5 * sigma * 1e-3 : 0;
      se[static_cast<std::size_t>(SE2D::MaxDruk)] = H > 0 ? -0.5 * sigma * 1e-3 : 0;
    }
    m.KnoopLast(1, knieL, H, -P, 0);
    m.KnoopLast(1, knieR, 0, -P, 0);
    NietLineairRun run(m.m);
    ASSERT_TRUE(run.gelukt) << ::testing::PrintToString(run.shell.Teksten());
    const TweedeOrdeEinde2D& e = *run.r().TweedeOrdeEinde;
    const double f = e.factor;
    EXPECT_LE(f, alfa * (1 + 1e-6));
    ExpectGeenToestand(run);
    if (H == 0) {
      EXPECT_EQ(e.oorzaak, TweedeOrdeEinde2D::Oorzaak::Instabiel);
      EXPECT_GT(f, alfa - 1e-3);
      EXPECT_GE(e.bezwijkFactor, alfa * (1 - 1e-6));
      EXPECT_TRUE(e.elastischeGrens);
      EXPECT_FALSE(e.BuitenBereik());
    } else {
      EXPECT_EQ(e.oorzaak, TweedeOrdeEinde2D::Oorzaak::Verplaatsing);
      EXPECT_GT(f, 0.98 * alfa);
      EXPECT_FALSE(e.elastischeGrens);
      EXPECT_TRUE(e.BuitenBereik());
      const std::vector<std::string> regels = TweedeOrdeEindeRegels2D(run.weg.RekenModel(), e, 20000);
      ASSERT_FALSE(regels.empty());
      EXPECT_EQ(regels[0], T(9531) + StrFixed(f, 0, 5) + T(9533) + StrFixed(e.bezwijkFactor, 0, 5) + T(6150));
      EXPECT_TRUE(e.eersteOrde);
      ASSERT_EQ(e.spanningen.size(), 2u);  // both columns
      EXPECT_EQ(e.spanningen[1].staaf, 3);
      ExpectRel(e.spanningen[1].spanning, -f * sigma * 1e-3, 1e-5);
    }
  }
}

TEST(TweedeOrdeGrens, RotatieBovenHetBereikToontGeenToestand) {
  // The pinned column at 0.9 P_cr and factor 1 (no search), q chosen for an end rotation
  // of 0.05 and of 0.2 rad by the closed form: the first result is shown and converged as
  // ever, the second passes 0.1 rad and shows no state.
  constexpr double L = 5;
  const double P = 0.9 * pi * pi * EI / (L * L);
  for (const double theta : {0.05, 0.2}) {
    SCOPED_TRACE(theta);
    const double q = theta / EindRotatie(L, P, 1);
    NietLineairRun run(PendelKolom(L, P, q));
    ASSERT_TRUE(run.gelukt) << ::testing::PrintToString(run.shell.Teksten());
    const TweedeOrdeEinde2D& e = *run.r().TweedeOrdeEinde;
    ExpectRel(e.rotatie, theta, 1e-6);
    EXPECT_FALSE(e.zoektocht);
    EXPECT_TRUE(e.spanningen.empty());
    const std::string rapport = kvtest::LeesBestand(run.opdracht.UitvoerFile);
    if (theta < kTweedeOrdeRotatieGrens) {
      EXPECT_FALSE(e.GeenToestand());
      EXPECT_TRUE(TweedeOrdeEindeRegels2D(run.weg.RekenModel(), e, 20000).empty());
      EXPECT_TRUE(run.weg.Resultaten().SlotMelding.empty());
      EXPECT_NE(rapport.find(T(rapportkop::Verplaatsingen)), std::string::npos);
      EXPECT_NE(rapport.find(T(9867)), std::string::npos);
      EXPECT_FALSE(run.r().BezwijkenBereikt);
    } else {
      EXPECT_TRUE(e.GeenToestand());
      const std::vector<std::string> regels = TweedeOrdeEindeRegels2D(run.weg.RekenModel(), e, 20000);
      ASSERT_EQ(regels.size(), 1u);
      EXPECT_EQ(regels[0], BuitenBereikRegel(e.rotatie, T(6166) + "1", 20000));
      ExpectGeenToestand(run);
    }
  }
}

TEST(TweedeOrdeGrens, RuimtelijkeKolomBijZijnKniklastMetSpanningBovenToelaatbaar) {
  // A pinned column of 2 m in the space frame, one member, under P = P_cr/1.1955 about its
  // weak axis (P_cr = π²EI_z/L²; its torsional load G·It·A/Ip is far above) and nothing else: the search ends at the elastic critical
  // factor 1.1955, no state is shown, and the first-order stress −f·P/A there (−581 N/mm²)
  // passes the allowable −235.
  constexpr double L = 2, Iz = 6.04e-6, G = 8.1e7, It = 1e-5, alfa = 1.1955;
  const double P = pi * pi * E * Iz / (L * L) / alfa;
  kvtest3d::ModelBouwer3D b(1);
  b.m.StatischeBerekening3D = true;
  b.m.GeometrischNietLineair3D = true;
  b.m.BasisBelastingTeksten = {"", "Column"};
  b.m.NietLineairBasisBelastingGeval = 1;
  b.m.VermenigvuldigingsfactorNietLineair = 1;
  b.m.AfbreekCriterium = 1e-9;
  b.m.BezwijkBerekeningNietLineair = true;
  b.m.OndergrensVermenigvuldiger = 1;
  b.m.BovengrensVermenigvuldiger = 2;
  const int voet = b.Knoop(0, 0, 0), top = b.Knoop(0, 0, L);
  b.Oplegging(voet, {0, 0, 0, kvtest3d::VRIJ, kvtest3d::VRIJ, 0});
  b.Oplegging(top, {0, 0, kvtest3d::VRIJ, kvtest3d::VRIJ, kvtest3d::VRIJ, kvtest3d::VRIJ});
  b.Staaf(voet, top, E, G, A, It, I, Iz);
  MaakTabellenOpMaat(b.m);
  b.m.StEig.WeerstandsMom3D[0] = {W, W, 8e-5, 8e-5, 1e-5};
  b.m.StEig.MaxMinSpanningen3D[0] = {235, -235};
  b.KnoopLast(1, top, {0, 0, -P, 0, 0, 0});
  kvtest::WegRun<NietLineairStatisch3D> run(b.m, {.uitvoer = "kolom.k3u"});
  ASSERT_TRUE(run.gelukt) << ::testing::PrintToString(run.shell.Teksten());
  const Resultaten3D& r = *run.weg.Resultaten().Statisch3D;
  ASSERT_TRUE(r.TweedeOrdeEinde.has_value());
  const TweedeOrdeEinde3D& z = *r.TweedeOrdeEinde;
  EXPECT_LE(z.factor, alfa + 1e-9);
  EXPECT_GT(z.factor, alfa - 1e-3);
  EXPECT_GE(z.bezwijkFactor, alfa - 1e-9);
  EXPECT_TRUE(z.elastischeGrens);
  EXPECT_TRUE(z.GeenToestand());
  EXPECT_TRUE(r.BezwijkenBereikt);
  ASSERT_EQ(z.spanningen.size(), 1u);
  EXPECT_TRUE(z.eersteOrde);
  EXPECT_EQ(z.spanningen[0].staaf, 1);
  ExpectRel(z.spanningen[0].spanning, -z.factor * P / A * 1e-3, 1e-6);
  EXPECT_EQ(z.spanningen[0].grens, -235);
  const std::vector<std::string> regels = TweedeOrdeEindeRegels3D(run.weg.RekenModel(), z, 20000);
  ASSERT_EQ(regels.size(), 5u);
  EXPECT_EQ(regels[2], ElastischeGrensRegel(z.factor, z.bezwijkFactor, 20000));
  EXPECT_EQ(regels[3], SpanningenRegels(z.spanningen, true, "[N/mm2]", 20000)[0]);
  EXPECT_EQ(regels[4], T(6165));
  const std::string rapport = kvtest::LeesBestand(run.opdracht.UitvoerFile);
  EXPECT_NE(rapport.find(regels[3]), std::string::npos);
  EXPECT_NE(rapport.find(GeenToestandRegel(20000)), std::string::npos);
  EXPECT_EQ(rapport.find(T(rapportkop::Verplaatsingen3D)), std::string::npos);
}

/// The pinned column of length L in the space frame, one member along Z with Iy = Iz = I
/// (its planes alike, nothing couples with its twist), under P at its top and a uniform q
/// along global X. `scharnieren`: the member's ends are hinged in bending (code 6) at
/// nodes held against every rotation, so that no node turns and only its axis does.
Model RuimtelijkePendelKolom(double L, double P, double q, bool scharnieren) {
  kvtest3d::ModelBouwer3D b(1);
  b.m.StatischeBerekening3D = true;
  b.m.GeometrischNietLineair3D = true;
  b.m.BasisBelastingTeksten = {"", "Column"};
  b.m.NietLineairBasisBelastingGeval = 1;
  b.m.VermenigvuldigingsfactorNietLineair = 1;
  b.m.AfbreekCriterium = 1e-9;
  const double V = kvtest3d::VRIJ, draai = scharnieren ? 0 : V;
  const int voet = b.Knoop(0, 0, 0), top = b.Knoop(0, 0, L);
  b.Oplegging(voet, {0, 0, 0, draai, draai, 0});
  b.Oplegging(top, {0, 0, V, draai, draai, scharnieren ? 0 : V});
  b.Staaf(voet, top, E, 8.1e7, A, 1e-5, I, I);
  if (scharnieren) b.Scharnier(1, '6', '6');
  MaakTabellenOpMaat(b.m);
  b.m.StEig.WeerstandsMom3D[0] = {W, W, W, W, 1e-5};
  b.KnoopLast(1, top, {0, 0, -P, 0, 0, 0});
  b.VerdeeldeLast(1, 1, {q, 0, 0}, {q, 0, 0}, true);
  return b.m;
}

TEST(TweedeOrdeGrens, RuimtelijkeKolomWeegtElkeRunTegenHetBereik) {
  // The space-frame column at 0.9 P_cr, q chosen for an end slope θ of its axis by the
  // closed form (q/(P·k))·(tan u − u) at factor 1. Its ends turn with the nodes, or (hinged
  // members at nodes held against rotation) the axis turns alone: the rotation inside the
  // member is the slope of its chord between the 32 division points, within 0.3 % of the
  // end slope (the first chord of a half sine). Without a search a slope of 0.05 rad is
  // shown and converged as ever, one of 0.2 rad shows no state in either form. A search
  // from 0.5 that passes its upper limit 1 without a breakdown ends within the node
  // rotations, yet its axis turns by θ(f) beyond the range: no state either, and the
  // first-order stress at f, −f·(P/A + qL²/(8W)), passes the allowable −1400 N/mm² (the
  // normal force alone, −f·P/A = −1159 N/mm², would not).
  constexpr double L = 5;
  const double P = 0.9 * pi * pi * EI / (L * L);
  struct Geval {
    double theta;
    bool scharnieren, zoektocht;
  };
  for (const Geval g : {Geval{0.05, false, false}, Geval{0.2, false, false}, Geval{0.2, true, false},
                        Geval{0.2, true, true}}) {
    SCOPED_TRACE(::testing::Message() << g.theta << (g.scharnieren ? " hinged" : "") << (g.zoektocht ? " search" : ""));
    const double q = g.theta / EindRotatie(L, P, 1);
    Model m = RuimtelijkePendelKolom(L, P, q, g.scharnieren);
    if (g.zoektocht) {
      m.BezwijkBerekeningNietLineair = true;
      m.OndergrensVermenigvuldiger = 0.5;
      m.BovengrensVermenigvuldiger = 1;
      m.StEig.MaxMinSpanningen3D[0] = {1400, -1400};
    }
    kvtest::WegRun<NietLineairStatisch3D> run(m, {.uitvoer = "kolom.k3u"});
    ASSERT_TRUE(run.gelukt) << ::testing::PrintToString(run.shell.Teksten());
    const Resultaten3D& r = *run.weg.Resultaten().Statisch3D;
    ASSERT_TRUE(r.TweedeOrdeEinde.has_value());
    const TweedeOrdeEinde3D& e = *r.TweedeOrdeEinde;
    const double f = run.weg.RekenModel().VermenigvuldigingsfactorNietLineair;
    EXPECT_EQ(e.zoektocht, g.zoektocht);
    EXPECT_EQ(e.factor, f);
    if (g.zoektocht) {
      EXPECT_EQ(e.oorzaak, TweedeOrdeEinde3D::Oorzaak::Geen);
      EXPECT_GT(f, 0.99);
    } else {
      EXPECT_EQ(f, 1);
    }
    const double theta = EindRotatie(L, f * P, f * q);
    if (g.scharnieren) {
      EXPECT_LT(e.grootste.rotatie.waarde, 1e-9);
      EXPECT_LT(e.grootste.torsie.waarde, 1e-9);
      EXPECT_EQ(e.binnen.plaats, 1);
      EXPECT_EQ(e.binnen.component, 0);
      EXPECT_LT(e.binnen.waarde, theta);
      ExpectRel(e.binnen.waarde, theta, 3e-3);
    } else {
      ExpectRel(e.grootste.rotatie.waarde, theta, 1e-5);
      EXPECT_LE(e.binnen.waarde, e.grootste.rotatie.waarde);
    }
    const std::vector<std::string> regels = TweedeOrdeEindeRegels3D(run.weg.RekenModel(), e, 20000);
    const std::string rapport = kvtest::LeesBestand(run.opdracht.UitvoerFile);
    const std::string& notitie = run.weg.Resultaten().SlotMelding;
    // The lines of the division inside the members stay, whatever the state.
    EXPECT_NE(rapport.find(T(6003)), std::string::npos);
    if (g.theta < kTweedeOrdeRotatieGrens) {
      EXPECT_FALSE(e.GeenToestand());
      EXPECT_TRUE(regels.empty());
      EXPECT_TRUE(notitie.empty());
      EXPECT_NE(rapport.find(T(rapportkop::Verplaatsingen3D)), std::string::npos);
      EXPECT_NE(rapport.find(T(9867)), std::string::npos);
      EXPECT_FALSE(r.BezwijkenBereikt);
      continue;
    }
    EXPECT_TRUE(e.BuitenBereik());
    EXPECT_TRUE(e.GeenToestand());
    EXPECT_TRUE(r.BezwijkenBereikt);
    EXPECT_TRUE(ResultatenNaBezwijken(run.weg.RekenModel(), run.weg.Resultaten()));
    // The line of the range: the rotation at a node, or along the member.
    const std::size_t i = g.zoektocht ? 2 : 0;
    ASSERT_GT(regels.size(), i);
    if (g.scharnieren)
      EXPECT_EQ(regels[i], BuitenBereikRegel(e.binnen.waarde, T(6166) + "1", 20000));
    else
      EXPECT_EQ(regels[i].rfind(T(6156) + StrFixed(theta, 0, 4) + " [rad]", 0), 0u) << regels[i];
    EXPECT_NE(regels[i].find(T(6157)), std::string::npos) << regels[i];
    if (g.zoektocht) {
      EXPECT_EQ(regels[0], T(9531) + StrFixed(f, 0, 5) + T(9532));
      EXPECT_TRUE(e.eersteOrde);
      ASSERT_EQ(e.spanningen.size(), 1u);
      ExpectRel(e.spanningen[0].spanning, -f * (P / A + q * L * L / (8 * W)) * 1e-3, 1e-6);
      EXPECT_EQ(e.spanningen[0].grens, -1400);
      ASSERT_EQ(regels.size(), 5u);
      EXPECT_EQ(regels[3], SpanningenRegels(e.spanningen, true, "[N/mm2]", 20000)[0]);
    } else {
      EXPECT_TRUE(e.spanningen.empty());
      ASSERT_EQ(regels.size(), 1u);
    }
    // No state shown, nothing converged; the notice says why.
    EXPECT_NE(rapport.find(GeenToestandRegel(20000)), std::string::npos);
    EXPECT_EQ(rapport.find(T(rapportkop::Verplaatsingen3D)), std::string::npos);
    EXPECT_EQ(rapport.find(T(9867)), std::string::npos);
    std::string verwacht;
    for (const std::string& regel : regels) {
      verwacht += regel + "\n";
      EXPECT_NE(rapport.find(regel.substr(0, regel.find("°"))), std::string::npos) << regel;
    }
    EXPECT_EQ(notitie, verwacht + GeenToestandRegel(20000));
  }
}

}  // namespace

}  // namespace tweedeordegrens_test

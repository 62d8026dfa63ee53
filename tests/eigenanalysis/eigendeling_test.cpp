// Natural frequencies of beams entered as one bar per span converge to the closed forms of
// Euler-Bernoulli beams (simply supported βL = nπ; two equal spans: the span's simply
// supported value, then the propped cantilever's 3.92660, then 2π; cantilever 1.875104,
// 4.694091, 7.854757) within 1e-4, plane and spatial, consistent and lumped mass; a
// portal whose beam is pinned to its columns sways as two cantilevers carrying the beam
// (ω² = 2·3EI_c/(h³·m_b)) while the beam vibrates as a simply supported one; the road
// reports the two-span IPE 300 beam at its closed form, not 11 % higher; a beam whose mode
// lies just above the one asked on its bars but below it converged is the one reported;
// every mode asked of a beam entered as three bars with lumped mass lies at its closed
// form, and every mode asked of a space frame, lumped and consistent, at that of a far
// finer division; ramps in space and a pitched plane frame, every member one bar, have
// their lumped-mass frequencies converged within 1e-4 of their consistent-mass ones, and
// the estimate with lumped mass sees cross beams of one element bend; a simply supported
// beam of one bar is offered the modes of its finest division and gives its fourth and
// fifth bending modes at their closed forms. A division planned whose count finds a mode
// more than the frame as entered found stands without its estimate where the frame as
// entered counts as many as it found. A division analysed on the factor kept of the
// frame as entered has the modes of the same division on its own factor and of the frame
// divided by hand, in space and in the plane (hinges, springs, a roll at an angle, shear,
// bedding, a taper, a member with warping, whose divided elements keep its torsional
// stiffness); a member with restrained warping twists at the frequencies of a shaft of its
// stiffness as entered; the inner points carry no node masses of rows beyond the count.
#include "eigenanalysis/eigendeling.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <string>
#include <utility>
#include <vector>

#include "bench/raamwerken.h"
#include "bench/tabeldelingen.h"
#include "calculation/berekeningsweg.h"
#include "core/opnameshell.h"
#include "report/rapportschrijver.h"
#include "solver2d/berekening2d.h"
#include "solver2d/rekenmodel2d.h"
#include "solver3d/eigenstelsel3d.h"
#include "support/modelbouwer2d.h"
#include "support/modelbouwer3d.h"
#include "support/rapporthulp.h"
#include "support/testhulp.h"

// A namespace of its own: the test program compiles several test files as one.
namespace eigendeling_test {

namespace {

constexpr double pi = std::numbers::pi;
constexpr double E = 2e8, A = 0.01, I = 1e-4, rho = 7850;  // kN, m; kg/m³

std::unique_ptr<EigenResultaten> Analyse(const Model& m, int aantal, bool lumped) {
  OpnameShell shell;
  EigenOpdracht op;
  op.aantal = aantal;
  op.geconcentreerd = lumped;
  auto r = BerekenEigenfrequentiesVerdeeld(m, op, aantal, RekenOpties{}, shell);
  EXPECT_TRUE(shell.Berichten().empty());
  return r;
}

/// ω of the bending mode with βL = `bl` of a span L [rad/s] (EI in N·m²: 1000 × kN·m²).
double Buiging(double bl, double L, double EI = 1000 * E * I, double rA = rho * A) {
  return bl * bl * std::sqrt(EI / (rA * std::pow(L, 4)));
}

enum class Ligger { Opgelegd, TweeVelden, Uitkraging };

/// One bar per span along X, span L. Plane: the supports hold X too, so that no axial mode
/// comes among the three lowest. Space: the other bending plane 1000 times stiffer, no
/// rotary mass of twist, every support also holding the twist.
Model Balk(Ligger soort, bool ruimte, double L) {
  const int velden = soort == Ligger::TweeVelden ? 2 : 1;
  if (!ruimte) {
    kvtest::ModelBouwer2D b;
    for (int i = 0; i <= velden; ++i) b.Knoop(i * L, 0);
    for (int i = 1; i <= velden; ++i) b.m.StEig.SE[static_cast<std::size_t>(b.Staaf(i, i + 1, E, A, I) - 1)][3] = rho;
    if (soort == Ligger::Uitkraging) {
      b.Inklemming(1);
    } else {
      for (int i = 1; i <= velden + 1; ++i) b.Scharnier(i);
    }
    return b.m;
  }
  kvtest3d::ModelBouwer3D b;
  for (int i = 0; i <= velden; ++i) b.Knoop(i * L, 0, 0);
  for (int i = 1; i <= velden; ++i) b.m.StEig.SE[static_cast<std::size_t>(b.Staaf(i, i + 1, E, 8e7, A, I, 1000 * I, I) - 1)][7] = rho;
  if (soort == Ligger::Uitkraging) {
    b.Inklemming(1);
  } else {
    for (int i = 1; i <= velden + 1; ++i) b.Oplegging(i, {0, 0, 0, 0, VrijeWaarde, VrijeWaarde});
  }
  return b.m;
}

TEST(EigenDeling, LiggersVanEenStaafPerVeldNaarDeGeslotenVorm) {
  struct Geval { const char* naam; Ligger soort; double bl[3]; };
  const Geval gevallen[] = {{"opgelegd", Ligger::Opgelegd, {pi, 2 * pi, 3 * pi}},
                            {"twee velden", Ligger::TweeVelden, {pi, 3.926602312, 2 * pi}},
                            {"uitkraging", Ligger::Uitkraging, {1.875104069, 4.694091133, 7.854757438}}};
  const double L = 6;
  for (const auto& g : gevallen)
    for (const bool ruimte : {false, true})
      for (const bool lumped : {false, true}) {
        SCOPED_TRACE(std::string(g.naam) + (ruimte ? " 3D" : " 2D") + (lumped ? " lumped" : " consistent"));
        const Model m = Balk(g.soort, ruimte, L);
        const auto r = Analyse(m, 3, lumped);
        ASSERT_TRUE(r);
        EXPECT_TRUE(r->geconvergeerd);
        EXPECT_GT(r->grootsteDeling, 1);
        for (int j = 0; j < 3; ++j) ExpectRel(r->Omega(j + 1), Buiging(g.bl[j], L), 1e-4);
        // The user's nodes first, then the inner points; the user's model unchanged.
        EXPECT_EQ(r->AantalKnopen, m.AantalKnopen);
        EXPECT_GT(r->RekenKnopen, m.AantalKnopen);
      }
}

TEST(EigenDeling, BinnenpuntenDragenGeenMassasVanRijenVoorbijHetAantal) {
  // A space frame's division numbers its inner points after the user's nodes: the rows of
  // the node masses beyond the node count (kept for a count raised again) are no masses of
  // theirs. A mass on a held component of a support only; the beam keeps its closed form.
  Model m = Balk(Ligger::Opgelegd, true, 6);
  m.KnoopMassas.assign(static_cast<std::size_t>(m.AantalKnopen) + 40, {500, 50, 50, 50});
  m.KnoopMassas[0] = {500, 0, 0, 0};
  m.KnoopMassas[1] = {0, 0, 0, 0};
  const auto r = Analyse(m, 3, false);
  ASSERT_TRUE(r);
  EXPECT_GT(r->RekenKnopen, m.AantalKnopen + 2);
  for (int j = 0; j < 3; ++j) ExpectRel(r->Omega(j + 1), Buiging((j + 1) * pi, 6), 1e-4);
}

TEST(EigenDeling, StaafMetWelvingTordeertMetDeWringstijfheidVanDeStaaf) {
  // A member twisting between ends held in twist, its warping restrained at both ends
  // (λL = 4: w = 1/(1 − tanh(2)/2) = 1.930553), its bending and stretching far stiffer:
  // the twist modes of a shaft of stiffness w·G·It and rotary mass ρ·Ip,
  // ω_n = (nπ/L)·√(w·G·It/(ρ·Ip)). Elements that each took the factor of their own length
  // would twist the stiffer the finer the division (25 times on eight elements).
  const double L = 6, G = 8e7, It = 1e-6, Ip = 2e-4, Iw = G * It * L * L / (16 * E);
  kvtest3d::ModelBouwer3D b;
  b.Knoop(0, 0, 0), b.Knoop(L, 0, 0);
  std::vector<double>& se = b.m.StEig.SE[static_cast<std::size_t>(b.Staaf(1, 2, E, G, A, It, 100 * I, 100 * I) - 1)];
  se[7] = rho, se[10] = Iw, se[13] = Ip;
  b.Inklemming(1), b.Inklemming(2);
  const auto r = Analyse(b.m, 3, false);
  ASSERT_TRUE(r);
  EXPECT_TRUE(r->geconvergeerd);
  const double w = 1 / (1 - std::tanh(2.0) / 2);
  for (int j = 1; j <= 3; ++j) ExpectRel(r->Omega(j), j * pi / L * std::sqrt(w * 1000 * G * It / (rho * Ip)), 1e-4);
}

TEST(EigenDeling, FijnIngevoerdeLiggerStaatNaDeGecontroleerdeEersteAnalyse) {
  // A simply supported beam of 6 m entered as 160 bars: converged as it is. Its first
  // analysis runs without the Sturm check (it mostly only plans a division); when no
  // division follows, its modes are checked by a count before they are results. 2D: 480
  // equations (dense); 3D: 966 (Lanczos).
  const double L = 6;
  const int staven = 160;
  for (const bool ruimte : {false, true}) {
    SCOPED_TRACE(ruimte ? "3D" : "2D");
    Model m;
    if (!ruimte) {
      kvtest::ModelBouwer2D b;
      for (int i = 0; i <= staven; ++i) b.Knoop(i * L / staven, 0);
      for (int i = 1; i <= staven; ++i) b.m.StEig.SE[static_cast<std::size_t>(b.Staaf(i, i + 1, E, A, I) - 1)][3] = rho;
      b.Scharnier(1);
      b.Scharnier(staven + 1);
      m = b.m;
    } else {
      kvtest3d::ModelBouwer3D b;
      for (int i = 0; i <= staven; ++i) b.Knoop(i * L / staven, 0, 0);
      for (int i = 1; i <= staven; ++i)
        b.m.StEig.SE[static_cast<std::size_t>(b.Staaf(i, i + 1, E, 8e7, A, I, 1000 * I, I) - 1)][7] = rho;
      b.Oplegging(1, {0, 0, 0, 0, VrijeWaarde, VrijeWaarde});
      b.Oplegging(staven + 1, {0, 0, 0, 0, VrijeWaarde, VrijeWaarde});
      m = b.m;
    }
    const auto r = Analyse(m, 3, false);
    ASSERT_TRUE(r);
    EXPECT_TRUE(r->gecontroleerd);
    EXPECT_EQ(r->grootsteDeling, 1);
    EXPECT_EQ(r->analyses, 1);
    for (int j = 0; j < 3; ++j) ExpectRel(r->Omega(j + 1), Buiging((j + 1) * pi, L), 1e-4);
  }
}

TEST(EigenDeling, UitkragingNetBinnenDeTolerantieStaatZonderDeling) {
  // A cantilever of 3 m entered as three bars of 1.08, 0.96 and 0.96 m from its clamp: its
  // first frequency on these cubic elements is 8.66·10⁻⁵ above the closed form (βL =
  // 1.875104; the error falls 15.5 times when the bars are halved), within 10⁻⁴ as it is.
  // Judged at the bending step's own fall it stands after its first analysis; at 4/3 of the
  // step it would be 1.08·10⁻⁴ and be divided once more, to 5.6·10⁻⁶.
  kvtest::ModelBouwer2D b;
  const double delen[] = {0, 1.08, 2.04, 3.0};
  for (const double x : delen) b.Knoop(x, 0);
  for (int i = 1; i <= 3; ++i) b.m.StEig.SE[static_cast<std::size_t>(b.Staaf(i, i + 1, E, A, I) - 1)][3] = rho;
  b.Inklemming(1);
  const auto r = Analyse(b.m, 1, false);
  ASSERT_TRUE(r);
  EXPECT_TRUE(r->geconvergeerd);
  EXPECT_EQ(r->analyses, 1);
  EXPECT_EQ(r->grootsteDeling, 1);
  const double exact = Buiging(1.875104069, 3.0);
  ExpectRel(r->Omega(1), exact, 1e-4);
  EXPECT_GT(r->Omega(1) / exact - 1, 5e-5);  // as entered: no further than asked
}

TEST(EigenDeling, EersteAnalyseZonderControleDieModesMistRekentGecontroleerdOpnieuw) {
  // Twenty separate cantilevers of 3.000 … 3.057 m, each entered as 20 bars (converged as
  // they are): their twenty first modes lie within 4 % of each other, all within the
  // margin above the tenth. The first analysis (without its check) looks for 15 modes and
  // cannot have them all; the count before its modes are taken finds 20 and the analysis
  // runs again with its check. The ten lowest: the ten longest cantilevers, closed form.
  // Massless bars between the held feet make one frame of them and move nothing.
  const int kolommen = 20, staven = 20;
  kvtest::ModelBouwer2D b;
  std::vector<double> omega;
  for (int c = 0; c < kolommen; ++c) {
    const double L = 3 * (1 + 0.001 * c);
    const int voet = b.Knoop(5.0 * c, 0);
    if (c > 0) b.Staaf(voet - staven - 1, voet, E, A, I);
    for (int i = 1; i <= staven; ++i) {
      const int top = b.Knoop(5.0 * c, L * i / staven);
      b.m.StEig.SE[static_cast<std::size_t>(b.Staaf(top - 1, top, E, A, I) - 1)][3] = rho;
    }
    b.Inklemming(voet);
    omega.push_back(Buiging(1.875104069, L));
  }
  std::sort(omega.begin(), omega.end());
  ASSERT_LT(omega.back(), 1.05 * omega[9]);
  const auto r = Analyse(b.m, 10, false);
  ASSERT_TRUE(r);
  EXPECT_TRUE(r->gecontroleerd);
  EXPECT_EQ(r->grootsteDeling, 1);
  EXPECT_EQ(r->analyses, 2);
  for (int j = 0; j < 10; ++j) ExpectRel(r->Omega(j + 1), omega[static_cast<std::size_t>(j)], 1e-4);
}

TEST(EigenDeling, DelingZonderSchattingTeltOfDeEersteAnalyseNietsMiste) {
  // Thirty cantilevers of 3.000 … 3.030 m, each one bar with a tip mass equal to its own
  // (first modes 0.07 % apart, farther than their estimates, which lie within where the
  // division planned stands without one of its own; closed form 1 + cos x·cosh x +
  // x·(cos x·sinh x − sin x·cosh x) = 0, x = βL), and a plain cantilever of one bar whose
  // closed form lies between the ninth and the tenth of all: its one element puts it 0.5 %
  // higher, beyond the fifteen modes the first analysis (without its check) looks for.
  // The division planned from the fifteen found leaves that bar as it is; its count at the
  // first analysis's check shift finds the thirty-one, more than were found, so that the
  // division is estimated after all and that bar divided: the ten lowest at their closed
  // forms.
  const int kolommen = 30;
  kvtest::ModelBouwer2D b;
  std::vector<double> omega;
  std::vector<std::pair<int, double>> massas;  // node, tip mass
  int vorigeVoet = 0;
  auto uitkraging = [&](double x, double L, bool metMassa) {
    const int voet = b.Knoop(x, 0), top = b.Knoop(x, L);
    if (vorigeVoet > 0) b.Staaf(vorigeVoet, voet, E, A, I);  // massless, between held feet
    vorigeVoet = voet;
    b.m.StEig.SE[static_cast<std::size_t>(b.Staaf(voet, top, E, A, I) - 1)][3] = rho;
    b.Inklemming(voet);
    if (!metMassa) {
      omega.push_back(Buiging(1.875104069, L));
      return;
    }
    massas.push_back({top, rho * A * L});
    double onder = 1.0, boven = 1.875;  // the root between, f(1) > 0 > f(1.875)
    for (int i = 0; i < 200; ++i) {
      const double x = 0.5 * (onder + boven);
      const double f = 1 + std::cos(x) * std::cosh(x) + x * (std::cos(x) * std::sinh(x) - std::sin(x) * std::cosh(x));
      (f > 0 ? onder : boven) = x;
    }
    omega.push_back(Buiging(0.5 * (onder + boven), L));
  };
  for (int c = 0; c < kolommen; ++c) uitkraging(5.0 * c, 3 * (1 + 0.00035 * c), true);
  // Between the ninth and the tenth: c = 21 and 20 (the longest lowest).
  const double doel = 0.5 * (omega[21] + omega[20]);
  uitkraging(5.0 * kolommen, std::sqrt(1.875104069 * 1.875104069 * std::sqrt(1000 * E * I / (rho * A)) / doel), false);
  b.m.KnoopMassas.assign(static_cast<std::size_t>(b.m.AantalKnopen), {0, 0});
  for (const auto& [knoop, massa] : massas) b.m.KnoopMassas[static_cast<std::size_t>(knoop - 1)] = {massa, 0};
  std::sort(omega.begin(), omega.end());
  OpnameShell shell;
  EigenOpdracht op;
  op.aantal = 10;
  op.dichtTot = 50;  // Lanczos (the dense solver finds every mode at once)
  const auto r = BerekenEigenfrequentiesVerdeeld(b.m, op, 10, RekenOpties{}, shell);
  ASSERT_TRUE(r);
  EXPECT_TRUE(r->geconvergeerd);
  for (int j = 0; j < 10; ++j) ExpectRel(r->Omega(j + 1), omega[static_cast<std::size_t>(j)], 1e-4);
}

TEST(EigenDeling, DelingZonderSchattingStaatOpDeTellingVanHetIngevoerdeRaam) {
  // The regular frame of 9 × 9 bays on three storeys (2 400 equations), every member one
  // bar: the division planned from the frame as entered finds one mode more below the first
  // analysis's check shift than that analysis found, a mode that came down from above it
  // (it lies above the division's margin); the frame as entered counts there as many as it
  // found, so that it missed none and the division stands without an estimate of its own.
  // The ten lowest against the frame with every bar in eight elements (CHOLMOD and Spectra
  // on the same element matrices, bench/eigenreferentie_bench; fourteen elements give the
  // same to six digits).
  const Model m = bench::Raamwerk3D(9, 9, 3);
  StilleShell shell;
  EigenOpdracht op;
  op.aantal = 10;
  const auto r = BerekenEigenfrequentiesVerdeeld(m, op, 10, RekenOpties{}, shell);
  ASSERT_TRUE(r);
  EXPECT_TRUE(r->geconvergeerd);
  EXPECT_EQ(r->analyses, 2);
  EXPECT_EQ(r->schattingen, 1);
  const double fijn[10] = {26.63761, 27.13453, 27.97981, 29.18092, 30.73606,
                           32.59109, 34.67232, 35.95501, 36.49152, 36.78632};
  for (int j = 0; j < 10; ++j) ExpectRel(r->Omega(j + 1), fijn[j], 1e-4);
}

TEST(EigenDeling, PortaalMetScharnierendeLiggerZwaaitAlsTweeUitkragingen) {
  // Columns 4 m, massless, I_c = 1e-6 m⁴ and a large area (no axial give); the beam 6 m,
  // pinned to the column tops at both ends. Sway: the beam's mass m_b = ρAL on two
  // cantilevers, ω² = 2·3EI_c/(h³·m_b); a rigid joint would hold the column tops (four
  // times that stiffness). Then the beam's own mode as a simply supported beam.
  const double h = 4, L = 6, Ic = 1e-6;
  kvtest::ModelBouwer2D b;
  const int n1 = b.Knoop(0, 0), n2 = b.Knoop(0, h), n3 = b.Knoop(L, h), n4 = b.Knoop(L, 0);
  b.Staaf(n1, n2, E, 10, Ic);
  b.Staaf(n4, n3, E, 10, Ic);
  const int ligger = b.Staaf(n2, n3, E, A, I);
  b.m.StEig.SE[static_cast<std::size_t>(ligger - 1)][3] = rho;
  b.Aansluiting(ligger, 0, VrijeWaarde, 0, VrijeWaarde);
  b.Inklemming(n1);
  b.Inklemming(n4);
  const auto r = Analyse(b.m, 2, false);
  ASSERT_TRUE(r);
  const double mb = rho * A * L;
  ExpectRel(r->Omega(1), std::sqrt(2 * 3 * 1000 * E * Ic / (h * h * h * mb)), 1e-4);
  ExpectRel(r->Omega(2), Buiging(pi, L), 1e-4);
  // The sway moves both column tops alike, the beam's mode neither.
  ExpectRel(r->Vormen[0][3 * (n2 - 1)], r->Vormen[0][3 * (n3 - 1)], 1e-6);
  EXPECT_NEAR(r->Vormen[1][3 * (n2 - 1)], 0.0, 1e-6);
}

TEST(EigenDeling, ModeNetBovenDeHoogsteGevraagdeWordtNietOvergeslagen) {
  // Two beams side by side, one mode asked. A cantilever of two bars (3 m) is nearly
  // converged on its bars (about 1.5e-4 high); a simply supported beam of two bars, its
  // span set so that it vibrates 0.2 % below the cantilever, is 0.4 % high on its bars and
  // comes out just above the cantilever. Its elements are short (k·h = π/2), so only the
  // modes found up to the margin above the highest one asked, each with its own error
  // estimate, show that it is the lowest: the answer is the beam's π², not the
  // cantilever's 1.875104².
  const double La = 3, bA = 1.875104069, Lb = La * pi / bA / std::sqrt(0.998);
  kvtest::ModelBouwer2D b;
  const int a1 = b.Knoop(0, 0), a2 = b.Knoop(La / 2, 0), a3 = b.Knoop(La, 0);
  const int b1 = b.Knoop(0, 10), b2 = b.Knoop(Lb / 2, 10), b3 = b.Knoop(Lb, 10);
  for (const auto& [i, j] : {std::pair{a1, a2}, {a2, a3}, {b1, b2}, {b2, b3}})
    b.m.StEig.SE[static_cast<std::size_t>(b.Staaf(i, j, E, A, I) - 1)][3] = rho;
  b.Inklemming(a1);
  b.Scharnier(b1);
  b.Scharnier(b3);
  // Two separate beams: the node order as entered (the band search would warn that it
  // does not reach every node).
  RekenOpties opties;
  opties.KnoopHernummeringGewenst = false;
  OpnameShell shell;
  EigenOpdracht op;
  op.aantal = 1;
  const auto r = BerekenEigenfrequentiesVerdeeld(b.m, op, 1, opties, shell);
  ASSERT_TRUE(r);
  EXPECT_TRUE(shell.Berichten().empty());
  EXPECT_TRUE(r->geconvergeerd);
  ASSERT_LT(Buiging(pi, Lb), Buiging(bA, La));
  ExpectRel(r->Omega(1), Buiging(pi, Lb), 1e-4);
  // The beam moves, the cantilever stands still.
  EXPECT_NEAR(r->Vormen[0][3 * (a3 - 1) + 1], 0.0, 1e-6);
}

TEST(EigenDeling, TweeVeldenIpe300OpDeWegMetDeGeslotenVorm) {
  // The two-span beam of the beam wizard, 2 × 6 m, IPE 300 (I = 8356 cm⁴, A = 53.81 cm²,
  // E = 210000 N/mm²): f1 = (π/(2L²))·√(EI/ρA) = 28.12 Hz, that of one simply supported
  // span; one element per span gave 31.21 Hz.
  const double L = 6, Iipe = 8356e-8, Aipe = 53.81e-4, Es = 2.1e8;
  kvtest::ModelBouwer2D b;
  b.m.StatischeBerekening = false;
  for (int i = 0; i <= 2; ++i) b.Knoop(i * L, 0);
  for (int i = 1; i <= 2; ++i) b.m.StEig.SE[static_cast<std::size_t>(b.Staaf(i, i + 1, Es, Aipe, Iipe) - 1)][3] = rho;
  b.Scharnier(1);
  b.Oplegging(2, VrijeWaarde, 0, VrijeWaarde);
  b.Oplegging(3, VrijeWaarde, 0, VrijeWaarde);
  kvtest::TijdelijkeMap map;
  OpnameShell shell;
  shell.ModeAantalAntwoord(1);
  BerekeningsOpdracht o;
  o.UitvoerFile = map.bestand("twee.kvu");
  o.Tijdstip = kvtest::kTijd;
  const auto u = Berekeningsweg().VoerUit(b.m, o, kvtest::Opties(false, true), shell);
  ASSERT_EQ(u.Afloop, BerekeningsAfloop::Gereed);
  ASSERT_TRUE(u.Resultaten.Eigen);
  const double f1 = pi / (2 * L * L) * std::sqrt(1000 * Es * Iipe / (rho * Aipe));
  ExpectRel(f1, 28.12, 2e-4);
  ExpectRel(u.Resultaten.Eigen->Omega(1) / (2 * pi), f1, 1e-4);
  // The report shows the user's three nodes and the frequency found.
  const std::string rapport = kvtest::LeesBestand(map.bestand("twee.kvu"));
  EXPECT_NE(rapport.find(FmtE(u.Resultaten.Eigen->Omega(1) / (2 * pi), 5) + " [Hz]"), std::string::npos);
  EXPECT_NE(rapport.find("\r\n    3    "), std::string::npos);
  EXPECT_EQ(rapport.find("\r\n    4    "), std::string::npos);
}


TEST(EigenDeling, OpgelegdeLiggerVanEenStaafBiedtEnGeeftMeerModesDanZijnKnopen) {
  // A simply supported beam of 6 m entered as one bar has two free components in the
  // plane, four in space (its end rotations), and none with lumped mass: at most 2, 4 or
  // no modes. The analysis divides it, so the question offers the modes of its finest
  // division (256 elements: 255 inner points of 3 or, lumped, 2 components in the plane;
  // 5 (no polar moment) or 3 in space) and the fourth and fifth bending modes come out at
  // their closed forms, ω_n = (nπ/L)²·√(EI/ρA). I = 1e-5 m⁴: the first axial mode
  // (2643 rad/s) lies far above the fifth bending mode (346 rad/s).
  const double L = 6, Id = 1e-5;
  struct Geval {
    bool ruimte, lumped;
    int maximum;
  };
  for (const Geval g : {Geval{false, false, 2 + 255 * 3}, Geval{false, true, 255 * 2}, Geval{true, false, 4 + 255 * 5},
                        Geval{true, true, 255 * 3}}) {
    SCOPED_TRACE(std::string(g.ruimte ? "3D" : "2D") + (g.lumped ? " lumped" : " consistent"));
    Model m;
    if (!g.ruimte) {
      kvtest::ModelBouwer2D b;
      b.m.StatischeBerekening = false;
      b.Knoop(0, 0);
      b.Knoop(L, 0);
      b.m.StEig.SE[static_cast<std::size_t>(b.Staaf(1, 2, E, A, Id) - 1)][3] = rho;
      b.Scharnier(1);
      b.Scharnier(2);
      m = b.m;
    } else {
      kvtest3d::ModelBouwer3D b;
      b.m.StatischeBerekening3D = false;
      b.Knoop(0, 0, 0);
      b.Knoop(L, 0, 0);
      b.m.StEig.SE[static_cast<std::size_t>(b.Staaf(1, 2, E, 8e7, A, Id, 1000 * Id, Id) - 1)][7] = rho;
      for (int k = 1; k <= 2; ++k) b.Oplegging(k, {0, 0, 0, 0, VrijeWaarde, VrijeWaarde});
      m = b.m;
    }
    m.GeconcentreerdeMassamatrix = g.lumped;
    kvtest::TijdelijkeMap map;
    OpnameShell shell;
    shell.ModeAantalAntwoord(5);
    BerekeningsOpdracht o;
    o.UitvoerFile = map.bestand(g.ruimte ? "ligger.k3u" : "ligger.kvu");
    o.Tijdstip = kvtest::kTijd;
    const auto u = Berekeningsweg().VoerUit(m, o, kvtest::Opties(false, true), shell);
    ASSERT_EQ(shell.ModeAantalVragen().size(), 1u);
    EXPECT_EQ(shell.ModeAantalVragen()[0].maximum, g.maximum);
    ASSERT_EQ(u.Afloop, BerekeningsAfloop::Gereed);
    ASSERT_TRUE(u.Resultaten.Eigen);
    EXPECT_TRUE(u.Resultaten.Eigen->geconvergeerd);
    for (int n = 1; n <= 5; ++n) ExpectRel(u.Resultaten.Eigen->Omega(n), Buiging(n * pi, L, 1000 * E * Id), 1e-4);
  }
}

TEST(EigenDeling, OpgelegdeLiggerInDrieStavenLumpedAlleModesNaarDeGeslotenVorm) {
  // A simply supported beam of 7 m entered as three bars, lumped mass, three modes: the
  // inner nodes at the thirds carry mass of their own, and every mode asked, not only the
  // highest, comes within 1e-4 of nπ (ω_n = (nπ/L)²·√(EI/ρA)).
  const double L = 7;
  for (const bool ruimte : {false, true}) {
    SCOPED_TRACE(ruimte ? "3D" : "2D");
    Model m;
    if (!ruimte) {
      kvtest::ModelBouwer2D b;
      for (int i = 0; i <= 3; ++i) b.Knoop(i * L / 3, 0);
      for (int i = 1; i <= 3; ++i) b.m.StEig.SE[static_cast<std::size_t>(b.Staaf(i, i + 1, E, A, I) - 1)][3] = rho;
      b.Scharnier(1);
      b.Oplegging(4, VrijeWaarde, 0, VrijeWaarde);
      m = b.m;
    } else {
      kvtest3d::ModelBouwer3D b;
      for (int i = 0; i <= 3; ++i) b.Knoop(i * L / 3, 0, 0);
      for (int i = 1; i <= 3; ++i)
        b.m.StEig.SE[static_cast<std::size_t>(b.Staaf(i, i + 1, E, 8e7, A, I, 1000 * I, I) - 1)][7] = rho;
      b.Oplegging(1, {0, 0, 0, 0, VrijeWaarde, VrijeWaarde});
      b.Oplegging(4, {VrijeWaarde, 0, 0, 0, VrijeWaarde, VrijeWaarde});
      m = b.m;
    }
    const auto r = Analyse(m, 3, true);
    ASSERT_TRUE(r);
    EXPECT_TRUE(r->geconvergeerd);
    for (int j = 0; j < 3; ++j) ExpectRel(r->Omega(j + 1), Buiging((j + 1) * pi, L), 1e-4);
  }
}

TEST(EigenDeling, AxiaalValtTraagAlsDeDelingZonderSchattingBlijft) {
  // The division planned from an estimate close enough to where errors fall as powers is
  // taken without an estimate of its own only when every part of the estimate allows it:
  // bending's falls with the fourth power of the element length, the linear shapes'
  // (axial, twist) with the square. A bar of 10 m entered as one bar, clamped at one end,
  // with a mass twice its own at the other, its bending stiff enough to lie far above:
  // the axial mode k·L·tan(k·L) = ρAL/M, ω = k·√(E/ρ). One linear element errs
  // 2·10⁻³; taken to fall with the fourth power, three elements would be planned and
  // taken, 2·10⁻⁴ off.
  kvtest::ModelBouwer2D b;
  const double L = 10, M = 2 * rho * A * L;
  b.Knoop(0, 0);
  b.Knoop(L, 0);
  b.m.StEig.SE[static_cast<std::size_t>(b.Staaf(1, 2, E, A, 4.0) - 1)][3] = rho;
  b.Inklemming(1);
  b.m.KnoopMassas.assign(2, {0, 0});
  b.m.KnoopMassas[1] = {M, 0};
  double onder = 0, boven = pi / 2;  // k·L·tan(k·L) rises from 0 to ∞ on (0, π/2)
  for (int i = 0; i < 200; ++i) {
    const double kl = 0.5 * (onder + boven);
    (kl * std::tan(kl) < rho * A * L / M ? onder : boven) = kl;
  }
  const auto r = Analyse(b.m, 1, false);
  ASSERT_TRUE(r);
  EXPECT_TRUE(r->geconvergeerd);
  EXPECT_GT(r->grootsteDeling, 1);
  ExpectRel(r->Omega(1), 0.5 * (onder + boven) / L * std::sqrt(1000 * E / rho), 1e-4);
}

/// A one-storey space frame: four columns h, beams a × b around the top, all of one section.
Model Raam3D() {
  kvtest3d::ModelBouwer3D b;
  const double h = 3.5, a = 6, c = 4;
  const double Es = 2.1e8, G = 8.1e7, Ak = 53.8e-4, It = 20e-8, Iy = 8356e-8, Iz = 604e-8;
  const int v1 = b.Knoop(0, 0, 0), v2 = b.Knoop(a, 0, 0), v3 = b.Knoop(a, c, 0), v4 = b.Knoop(0, c, 0);
  const int t1 = b.Knoop(0, 0, h), t2 = b.Knoop(a, 0, h), t3 = b.Knoop(a, c, h), t4 = b.Knoop(0, c, h);
  for (auto [i, j] : {std::pair{v1, t1}, {v2, t2}, {v3, t3}, {v4, t4}, {t1, t2}, {t2, t3}, {t3, t4}, {t4, t1}})
    b.m.StEig.SE[static_cast<std::size_t>(b.Staaf(i, j, Es, G, Ak, It, Iy, Iz) - 1)][7] = rho;
  for (int k : {v1, v2, v3, v4}) b.Inklemming(k);
  return b.m;
}

TEST(EigenDeling, RuimtelijkRaamAlleGevraagdeModesTegenFijneDeling) {
  // The frame's lower modes live in other bars than its highest asked (the beams' own
  // bending against the sway of the columns), and lumped mass converges only with the
  // square of the element length. Every mode asked lies within 1e-4 of the frame divided
  // far more finely: 128 elements per bar, extrapolated with the 64 (lumped: the error
  // falls fourfold with each halving; consistent: already converged there).
  const Model m = Raam3D();
  OpnameShell shell;
  for (const bool lumped : {true, false}) {
    EigenOpdracht op;
    op.geconcentreerd = lumped;
    op.aantal = 6;
    std::vector<double> fijn[2];
    for (int i = 0; i < 2; ++i) {
      const EigenDeling d = DeelStavenEigen(m, std::vector<int>(8, 64 << i));
      const auto s = BouwStijfheidsStelsel3D(d.model, RekenOpties{}, shell);
      ASSERT_TRUE(s);
      const auto r = BerekenEigenfrequenties(d.model, *s, op, RekenMeldingen::Voor(shell, RekenOpties{}));
      ASSERT_TRUE(r);
      for (int j = 1; j <= 6; ++j) fijn[i].push_back(r->Omega(j));
    }
    for (const int aantal : {3, 6}) {
      SCOPED_TRACE(std::string(lumped ? "lumped, " : "consistent, ") + std::to_string(aantal) + " modes");
      const auto r = Analyse(m, aantal, lumped);
      ASSERT_TRUE(r);
      EXPECT_TRUE(r->geconvergeerd);
      for (int j = 0; j < aantal; ++j) {
        const double f64 = fijn[0][static_cast<std::size_t>(j)], f128 = fijn[1][static_cast<std::size_t>(j)];
        ExpectRel(r->Omega(j + 1), f128 + (f128 - f64) / 3, 1e-4);
      }
    }
  }
}

/// A small space frame of `verdiepingen` storeys on 2 × 1 bays (spans a along X, c along
/// Y, storeys h), columns clamped, every bar divided by hand into `n` bars of equal length
/// (the inner nodes after the frame's own). Columns HEA 200 turned alternately, beams
/// IPE 300 along X and IPE 200 along Y; the floors carry a concentrated mass at every
/// column head.
Model Verdiepingen3D(int verdiepingen, int n) {
  kvtest3d::ModelBouwer3D b;
  const double h = 3.2, a = 5, c = 4, massa = 1500;
  struct Doorsnede {
    double A, It, Iy, Iz;
  };
  const double Es = 2.1e8, G = 8.1e7;
  const Doorsnede kolom{53.8e-4, 20.98e-8, 3692e-8, 1336e-8}, liggerX{53.8e-4, 20.12e-8, 8356e-8, 603.8e-8},
                  liggerY{28.5e-4, 6.98e-8, 1943e-8, 142.4e-8};
  auto knoop = [&](int i, int j, int k) { return 1 + k * 6 + j * 3 + i; };
  for (int k = 0; k <= verdiepingen; ++k)
    for (int j = 0; j < 2; ++j)
      for (int i = 0; i < 3; ++i) b.Knoop(i * a, j * c, k * h);
  struct Staaf {
    int i, j;
    Doorsnede d;
    double beta;
  };
  std::vector<Staaf> staven;
  for (int k = 1; k <= verdiepingen; ++k) {
    for (int j = 0; j < 2; ++j)
      for (int i = 0; i < 3; ++i) staven.push_back({knoop(i, j, k - 1), knoop(i, j, k), kolom, (i + j) % 2 ? 90.0 : 0.0});
    for (int j = 0; j < 2; ++j)
      for (int i = 0; i < 2; ++i) staven.push_back({knoop(i, j, k), knoop(i + 1, j, k), liggerX, 0});
    for (int i = 0; i < 3; ++i) staven.push_back({knoop(i, 0, k), knoop(i, 1, k), liggerY, 0});
  }
  for (const Staaf& s : staven) {
    int van = s.i;
    const auto& p = b.m.KnoopCoordinaten[static_cast<std::size_t>(s.i - 1)];
    const auto& q = b.m.KnoopCoordinaten[static_cast<std::size_t>(s.j - 1)];
    const std::array<double, 3> P{p[0], p[1], p[2]}, Q{q[0], q[1], q[2]};
    for (int e = 1; e <= n; ++e) {
      const double t = static_cast<double>(e) / n;
      const int naar = e == n ? s.j : b.Knoop(P[0] + t * (Q[0] - P[0]), P[1] + t * (Q[1] - P[1]), P[2] + t * (Q[2] - P[2]));
      const int nr = b.Staaf(van, naar, Es, G, s.d.A, s.d.It, s.d.Iy, s.d.Iz, s.beta);
      b.m.StEig.SE[static_cast<std::size_t>(nr - 1)][7] = rho;
      van = naar;
    }
  }
  for (int j = 0; j < 2; ++j)
    for (int i = 0; i < 3; ++i) b.Inklemming(knoop(i, j, 0));
  b.m.KnoopMassas.assign(static_cast<std::size_t>(b.m.AantalKnopen), {0, 0, 0, 0});
  for (int k = 1; k <= verdiepingen; ++k)
    for (int j = 0; j < 2; ++j)
      for (int i = 0; i < 3; ++i)
        b.m.KnoopMassas[static_cast<std::size_t>(knoop(i, j, k) - 1)] = {massa, 0, 0, 0};
  return b.m;
}

/// The lowest `aantal` ω of the frame of `verdiepingen` storeys converged: divided by hand
/// into 16 and into 32 bars, extrapolated with the fall of lumped mass (the error falls
/// fourfold with each halving; consistent mass has converged there).
std::vector<double> VerdiepingenFijn(int verdiepingen, int aantal, bool lumped) {
  OpnameShell shell;
  EigenOpdracht op;
  op.geconcentreerd = lumped;
  op.aantal = aantal;
  std::vector<double> fijn[2];
  for (int i = 0; i < 2; ++i) {
    const Model f = Verdiepingen3D(verdiepingen, 16 << i);
    const auto s = BouwStijfheidsStelsel3D(f, RekenOpties{}, shell);
    EXPECT_TRUE(s);
    if (!s) return {};
    const auto r = BerekenEigenfrequenties(f, *s, op, RekenMeldingen::Voor(shell, RekenOpties{}));
    EXPECT_TRUE(r);
    if (!r) return {};
    for (int j = 1; j <= aantal; ++j) fijn[i].push_back(r->Omega(j));
  }
  std::vector<double> w;
  for (int j = 0; j < aantal; ++j) {
    const double f16 = fijn[0][static_cast<std::size_t>(j)], f32 = fijn[1][static_cast<std::size_t>(j)];
    w.push_back(lumped ? f32 + (f32 - f16) / 3 : f32);
  }
  return w;
}

namespace {

/// The error estimate of the division `d` of `m` (stiffness system `s`, its analysis `r`)
/// covers at least half the error of each of the modes against the converged `fijn`
/// (ω₁ … ωₙ, n = fijn.size()): the division stops at half the tolerance.
void VerwachtSchattingDektDeHelftVanDeFout(const Model& m, const EigenDeling& d, const StijfheidsStelsel& s,
                                           const EigenResultaten& r, const std::vector<double>& fijn,
                                           OpnameShell& shell) {
  std::vector<int> modes;
  for (std::size_t j = 1; j <= fijn.size(); ++j) modes.push_back(static_cast<int>(j));
  const auto e = SchatEigenFout(m, d, s, r, modes, RekenOpties{}, shell);
  ASSERT_TRUE(e);
  for (std::size_t j = 0; j < fijn.size(); ++j) {
    SCOPED_TRACE("mode " + std::to_string(j + 1));
    const double fout = std::fabs(r.Omega(static_cast<int>(j) + 1) / fijn[j] - 1);
    EXPECT_LE(fout, 2 * e->fout[j]);
  }
}

}  // namespace

TEST(EigenDeling, SchattingDektDeFoutVanElkeModeVanEenVerdiepingenraamLumped) {
  // With lumped mass the bars of a frame err both ways, some too high and others too low,
  // each falling at its own rate. On the two-storey frame with every bar in two, a signed
  // sum over the bars put the sixth mode at 4.7e-5 while it lies 2.3e-4 above its
  // converged value. The division stops when the estimate is below 5e-5, so the estimate
  // must cover at least half the error of every mode (within 1e-4 then).
  const int aantal = 10;
  const std::vector<double> fijn = VerdiepingenFijn(2, aantal, true);
  ASSERT_EQ(fijn.size(), static_cast<std::size_t>(aantal));
  const Model m = Verdiepingen3D(2, 1);
  OpnameShell shell;
  EigenOpdracht op;
  op.geconcentreerd = true;
  op.aantal = aantal;
  for (const int n : {2, 4}) {
    SCOPED_TRACE(std::to_string(n) + " elements per bar");
    const EigenDeling d = DeelStavenEigen(m, std::vector<int>(static_cast<std::size_t>(m.AantalStaven), n));
    const auto s = BouwStijfheidsStelsel3D(d.model, RekenOpties{}, shell);
    ASSERT_TRUE(s);
    const auto r = BerekenEigenfrequenties(d.model, *s, op, RekenMeldingen::Voor(shell, RekenOpties{}));
    ASSERT_TRUE(r);
    VerwachtSchattingDektDeHelftVanDeFout(m, d, *s, *r, fijn, shell);
  }
  EXPECT_TRUE(shell.Berichten().empty());
}

TEST(EigenDeling, VerdiepingenraamAlleGevraagdeModesTegenDeHandVerdeeld) {
  // Two and three storeys on 2 × 1 bays, floor masses at the column heads, lumped and
  // consistent mass, 5 and 10 modes asked: every mode within 1e-4 of the frame divided by
  // hand far more finely.
  for (const int verdiepingen : {2, 3})
    for (const bool lumped : {true, false}) {
      const std::vector<double> fijn = VerdiepingenFijn(verdiepingen, 10, lumped);
      ASSERT_EQ(fijn.size(), 10u);
      for (const int aantal : {5, 10}) {
        SCOPED_TRACE(std::to_string(verdiepingen) + " storeys, " + (lumped ? "lumped, " : "consistent, ") +
                     std::to_string(aantal) + " modes");
        const auto r = Analyse(Verdiepingen3D(verdiepingen, 1), aantal, lumped);
        ASSERT_TRUE(r);
        EXPECT_TRUE(r->geconvergeerd);
        for (int j = 0; j < aantal; ++j) ExpectRel(r->Omega(j + 1), fijn[static_cast<std::size_t>(j)], 1e-4);
      }
    }
}


/// A ramp in space: two stringers IPE 300 rising along X with `helling` (2.5 m apart) over
/// the points `xs`, an IPE 200 across at every point, a HEA 200 column from the ground under
/// both stringers at every point but the first, where the stringers are pinned to the
/// ground; columns clamped, every member one bar; `massa` at both top ends (a landing, with
/// a rotary inertia about Y at one of them). No polar moments: the lumped and the consistent
/// mass then have the same continuum.
Model Helling3D(double helling, const std::vector<double>& xs, double massa) {
  kvtest3d::ModelBouwer3D b;
  const double breedte = 2.5, Es = 2.1e8, G = 8.1e7;
  struct Doorsnede {
    double A, It, Iy, Iz;
  };
  const Doorsnede ligger{53.8e-4, 20.12e-8, 8356e-8, 603.8e-8}, kolom{53.8e-4, 20.98e-8, 3692e-8, 1336e-8},
                  dwars{28.5e-4, 6.98e-8, 1943e-8, 142.4e-8};
  auto staaf = [&](int i, int j, const Doorsnede& d) {
    b.m.StEig.SE[static_cast<std::size_t>(b.Staaf(i, j, Es, G, d.A, d.It, d.Iy, d.Iz) - 1)][7] = rho;
  };
  std::vector<std::array<int, 2>> punten;
  for (const double x : xs) punten.push_back({b.Knoop(x, 0, helling * x), b.Knoop(x, breedte, helling * x)});
  for (std::size_t i = 0; i + 1 < punten.size(); ++i)
    for (int k = 0; k < 2; ++k) staaf(punten[i][k], punten[i + 1][k], ligger);
  for (const auto& p : punten) staaf(p[0], p[1], dwars);
  for (std::size_t i = 1; i < punten.size(); ++i)
    for (int k = 0; k < 2; ++k) {
      const int voet = b.Knoop(xs[i], k * breedte, 0);
      staaf(voet, punten[i][k], kolom);
      b.Inklemming(voet);
    }
  for (const int k : punten[0]) b.Oplegging(k, {0, 0, 0, VrijeWaarde, VrijeWaarde, VrijeWaarde});
  b.m.KnoopMassas.assign(static_cast<std::size_t>(b.m.AantalKnopen), {0, 0, 0, 0});
  b.m.KnoopMassas[static_cast<std::size_t>(punten.back()[0] - 1)] = {massa, 0, 0, 0};
  b.m.KnoopMassas[static_cast<std::size_t>(punten.back()[1] - 1)] = {massa, 0, 0.2 * massa, 0};
  return b.m;
}

/// A plane frame with a pitched roof of unequal slopes: a clamped column of 4 m and a
/// pinned one of 2.5 m, rafters of 3.9 and 6.1 m up to the ridge, a sloping canopy of
/// 1.3 m beyond the lower eave; 600 kg at the ridge, 150 kg at the canopy's tip.
Model Zadelspant2D() {
  kvtest::ModelBouwer2D b;
  const double Es = 2.1e8;
  const int v1 = b.Knoop(0, 0), t1 = b.Knoop(0, 4), nok = b.Knoop(3.5, 5.2), t2 = b.Knoop(9, 2.5),
            v2 = b.Knoop(9, 0), luifel = b.Knoop(10.2, 2.9);
  auto staaf = [&](int i, int j, double a, double i2) {
    b.m.StEig.SE[static_cast<std::size_t>(b.Staaf(i, j, Es, a, i2) - 1)][3] = rho;
  };
  staaf(v1, t1, 53.8e-4, 3692e-8);
  staaf(t1, nok, 53.8e-4, 8356e-8);
  staaf(nok, t2, 53.8e-4, 8356e-8);
  staaf(t2, v2, 53.8e-4, 3692e-8);
  staaf(t2, luifel, 28.5e-4, 1943e-8);
  b.Inklemming(v1);
  b.Scharnier(v2);
  b.m.KnoopMassas.assign(static_cast<std::size_t>(b.m.AantalKnopen), {0, 0});
  b.m.KnoopMassas[static_cast<std::size_t>(nok - 1)] = {600, 0};
  b.m.KnoopMassas[static_cast<std::size_t>(luifel - 1)] = {150, 0};
  return b.m;
}

TEST(EigenDeling, SchattingLumpedZietDeDwarsliggersVanEenElement) {
  // The first ramp with its stringers and columns in 32 elements, its cross beams one
  // element each. With lumped mass a cross beam of one element whose ends turn alike
  // bends in an S whose mass no node sees, nor any split of the element: its modes lie
  // 2e-4 to 2e-2 off however finely the rest is divided. The estimate must cover at least
  // half the error of every mode (the division stops at 5e-5: within 1e-4 then), against
  // the frame with every bar in 64 consistent elements (converged there, where lumped mass
  // converges too). The splits alone put modes 2, 4 and 6 at 6.9e-5, 6.2e-5 and 2.5e-4,
  // where they are 2.1e-4, 4.3e-4 and 2.2e-3 off.
  const Model m = Helling3D(0.3, {0, 1.5, 8.5, 11.5}, 800);
  const int aantal = 6;
  OpnameShell shell;
  const RekenMeldingen meld = RekenMeldingen::Voor(shell, RekenOpties{});
  std::vector<double> fijn;
  {
    const EigenDeling d = DeelStavenEigen(m, std::vector<int>(static_cast<std::size_t>(m.AantalStaven), 64));
    const auto s = BouwStijfheidsStelsel3D(d.model, RekenOpties{}, shell);
    ASSERT_TRUE(s);
    EigenOpdracht op;
    op.aantal = aantal;
    const auto r = BerekenEigenfrequenties(d.model, *s, op, meld);
    ASSERT_TRUE(r);
    for (int j = 1; j <= aantal; ++j) fijn.push_back(r->Omega(j));
  }
  std::vector<int> delen(static_cast<std::size_t>(m.AantalStaven), 32);
  for (std::size_t b = 6; b < 10; ++b) delen[b] = 1;  // the four cross beams
  const EigenDeling d = DeelStavenEigen(m, delen);
  const auto s = BouwStijfheidsStelsel3D(d.model, RekenOpties{}, shell);
  ASSERT_TRUE(s);
  EigenOpdracht op;
  op.geconcentreerd = true;
  op.aantal = aantal;
  const auto r = BerekenEigenfrequenties(d.model, *s, op, meld);
  ASSERT_TRUE(r);
  VerwachtSchattingDektDeHelftVanDeFout(m, d, *s, *r, fijn, shell);
  EXPECT_TRUE(shell.Berichten().empty());
}

TEST(EigenDeling, HellingLumpedGeconvergeerdAlsConsistent) {
  // Lumped mass has its own error: its frequencies may lie below or above, its bending
  // error falls with the square of the element length, and a bar of one element whose ends
  // turn alike hides the mass of its S-shaped bending from any split of it. Converged, the
  // lumped and the consistent mass give the continuum's frequencies, so each ramp checks
  // itself: every mode asked, lumped, within 1e-4 of the consistent mass (which holds its
  // own within 3e-5 here), in space and in the plane. On the first ramp with two modes
  // asked the lumped mass came out 1.6e-4 above it (the cross beam at the 8.5 m point one
  // element), on the second with one mode 1.4e-4 above it, both reported converged.
  struct Geval {
    const char* naam;
    Model m;
    std::vector<int> aantallen;
  };
  const Geval gevallen[] = {{"stringers 1.5, 7 and 3 m", Helling3D(0.3, {0, 1.5, 8.5, 11.5}, 800), {2, 5}},
                            {"stringers 7, 0.4, 4.6 and 0.3 m", Helling3D(0.25, {0, 7, 7.4, 12, 12.3}, 500), {1, 4}},
                            {"pitched plane frame", Zadelspant2D(), {3, 8}}};
  for (const Geval& g : gevallen) {
    const Model& m = g.m;
    for (const int aantal : g.aantallen) {
      SCOPED_TRACE(std::string(g.naam) + ", " + std::to_string(aantal) + " modes");
      const auto c = Analyse(m, aantal, false), l = Analyse(m, aantal, true);
      ASSERT_TRUE(c && l);
      EXPECT_TRUE(c->geconvergeerd && l->geconvergeerd);
      EXPECT_GT(l->grootsteDeling, 1);
      for (int j = 1; j <= aantal; ++j) ExpectRel(l->Omega(j), c->Omega(j), 1e-4);
    }
  }
}

/// The sparse path for the small frames of these tests: Lanczos on K's sparse factor.
EigenOpdracht IjlOpdracht(int aantal) {
  EigenOpdracht op;
  op.aantal = aantal;
  op.dichtTot = 20;
  op.opslag = StelselOpslag::Ijl;
  op.overnameVanaf = 0;  // the factor kept is taken wherever it is exact
  return op;
}

std::unique_ptr<StijfheidsStelsel> Stelsel(const Model& m, Shell& shell) {
  return m.ProgrammaModus == "Kalvo2D" ? BouwStijfheidsStelsel2D(m, RekenOpties{}, shell)
                                       : BouwStijfheidsStelsel3D(m, RekenOpties{}, shell);
}

/// The ten lowest ω of `m` with every bar in three, on the factor kept of `m` as entered
/// (DelingsFactor), after the same division on K's own factor has given the same modes;
/// `overgenomen` whether that factor is to be taken (else it is let go).
std::vector<double> OpDeIngevoerdeFactor(const Model& m, bool overgenomen) {
  OpnameShell shell;
  const RekenMeldingen meld = RekenMeldingen::Voor(shell, RekenOpties{});
  const auto sE = Stelsel(m, shell);
  EXPECT_TRUE(sE);
  if (!sE) return {};
  std::unique_ptr<StelselMatrix> factor;
  EigenOpdracht op = IjlOpdracht(10);
  op.bewaarFactor = &factor;
  op.sturmControle = false;  // as the road's first analysis: the factor's numbers stay
  EXPECT_TRUE(BerekenEigenfrequenties(m, *sE, op, meld));
  EXPECT_TRUE(factor);
  const EigenDeling d = DeelStavenEigen(m, std::vector<int>(static_cast<std::size_t>(m.AantalStaven), 3));
  const auto sD = Stelsel(d.model, shell);
  EXPECT_TRUE(sD);
  if (!sD) return {};
  const auto eigen = BerekenEigenfrequenties(d.model, *sD, IjlOpdracht(10), meld);
  const DelingsFactor overname{sE.get(), &factor, &d.elementen, &d.punten};
  EigenOpdracht opOver = IjlOpdracht(10);
  opOver.deling = &overname;
  const auto over = BerekenEigenfrequenties(d.model, *sD, opOver, meld);
  EXPECT_TRUE(eigen && over);
  if (!eigen || !over) return {};
  EXPECT_FALSE(eigen->factorOvergenomen);
  EXPECT_EQ(over->factorOvergenomen, overgenomen);
  EXPECT_EQ(factor != nullptr, overgenomen);
  EXPECT_EQ(over->sturmAantal, eigen->sturmAantal);
  std::vector<double> w;
  for (int j = 1; j <= 10; ++j) {
    ExpectRel(over->Omega(j), eigen->Omega(j), 1e-9);
    w.push_back(over->Omega(j));
  }
  // The mode shapes too: the first one's largest component is +1 in both.
  for (std::size_t i = 0; i < over->Vormen[0].size(); ++i)
    EXPECT_NEAR(over->Vormen[0][i], eigen->Vormen[0][i], 1e-7) << "component " << i;
  EXPECT_TRUE(shell.Berichten().empty());
  return w;
}

TEST(EigenDeling, RuimtelijkeDelingOpDeFactorVanHetIngevoerdeRaam) {
  // A division analysed on the factor kept of the frame as entered (its bars' inner nodes
  // condensed onto it) has the modes of the same division on K's own factor, and of the
  // frame divided by hand; a column with warping too, whose elements keep its torsional
  // stiffness.
  struct Geval {
    const char* naam;
    // On the frame of two storeys: per storey six columns, four beams along X and three
    // along Y (bars 1 … 13 the first); nodes 1 … 6 the bases, 7 … 12 the first floor.
    void (*pas)(kvtest3d::ModelBouwer3D&);
    bool overgenomen;
  };
  const Geval gevallen[] = {
      {"as entered", [](kvtest3d::ModelBouwer3D&) {}, true},
      {"hinges, a spring, a pinned base, shear",
       [](kvtest3d::ModelBouwer3D& b) {
         b.Scharnier(7, '6', 'V');   // a beam of the first floor hinged at its end I
         b.Scharnier(12, '7', '3');  // one across, end J its major axis only
         b.Oplegging(2, {0, 0, 0, kvtest3d::VRIJ, kvtest3d::VRIJ, kvtest3d::VRIJ});
         b.Veer(9, {0, 0, 0, 0, 0, 4000});
         for (int s = 1; s <= 6; ++s)
           for (std::size_t k : {8u, 9u}) b.m.StEig.SE[static_cast<std::size_t>(s - 1)][k] = 1.2;
       },
       true},
      // The bedded member is exact for its static equation (a beam on a Winkler
      // foundation solved exactly), so its divided elements condense onto it.
      {"a beam on bedding", [](kvtest3d::ModelBouwer3D& b) { b.Bedding(8, 5e3, 5e3); }, true},
      // Warping stiffens the twist of a member by a factor of its length, which its
      // elements keep.
      {"a column with warping", [](kvtest3d::ModelBouwer3D& b) { b.m.StEig.SE[2][10] = 108e-9; }, true},
  };
  const std::vector<double> handVerdeeld = [] {
    OpnameShell shell;
    const Model f = Verdiepingen3D(2, 3);
    const auto s = BouwStijfheidsStelsel3D(f, RekenOpties{}, shell);
    const auto r = s ? BerekenEigenfrequenties(f, *s, IjlOpdracht(10), RekenMeldingen::Voor(shell, RekenOpties{}))
                     : nullptr;
    std::vector<double> w;
    for (int j = 1; r && j <= 10; ++j) w.push_back(r->Omega(j));
    return w;
  }();
  ASSERT_EQ(handVerdeeld.size(), 10u);
  for (const Geval& g : gevallen) {
    SCOPED_TRACE(g.naam);
    kvtest3d::ModelBouwer3D b;
    b.m = Verdiepingen3D(2, 1);
    g.pas(b);
    const std::vector<double> w = OpDeIngevoerdeFactor(b.m, g.overgenomen);
    ASSERT_EQ(w.size(), 10u);
    if (&g == &gevallen[0])
      for (std::size_t j = 0; j < 10; ++j) ExpectRel(w[j], handVerdeeld[j], 1e-9);
  }
}

TEST(EigenDeling, VlakkeDelingOpDeFactorVanHetIngevoerdeRaam) {
  // The same in the plane: a frame of four bays and three storeys, its columns clamped;
  // a roll support at an angle, a node spring, semi-rigid beam ends and a tapered column
  // (exact for the static beam equation, its divided elements tapered as their parts of
  // it) are taken over.
  struct Geval {
    const char* naam;
    bool rolVeerAansluiting, taps, overgenomen;
  };
  for (const Geval& g : {Geval{"as entered", false, false, true},
                         Geval{"a roll at an angle, a spring, semi-rigid ends", true, false, true},
                         Geval{"a tapered column", false, true, true}}) {
    SCOPED_TRACE(g.naam);
    kvtest::ModelBouwer2D b;
    const double a = 5, h = 3.2, Es = 2.1e8;
    for (int k = 0; k <= 3; ++k)
      for (int i = 0; i <= 4; ++i) b.Knoop(i * a, k * h);
    auto knoop = [](int i, int k) { return 1 + 5 * k + i; };
    for (int k = 1; k <= 3; ++k) {
      for (int i = 0; i <= 4; ++i) {
        const int s = g.taps && k == 1 && i == 2 ? b.TapseStaaf(knoop(i, 0), knoop(i, 1), Es, 0.2, 0.3, 0.15)
                                                 : b.Staaf(knoop(i, k - 1), knoop(i, k), Es, 53.8e-4, 3692e-8);
        b.m.StEig.SE[static_cast<std::size_t>(s - 1)][3] = rho;
      }
      for (int i = 0; i < 4; ++i) {
        const int s = b.Staaf(knoop(i, k), knoop(i + 1, k), Es, 53.8e-4, 8356e-8);
        b.m.StEig.SE[static_cast<std::size_t>(s - 1)][3] = rho;
        if (g.rolVeerAansluiting && k == 2) b.Aansluiting(s, 2e4, VrijeWaarde, 3e4, VrijeWaarde);
      }
    }
    for (int i = 0; i <= 4; ++i) b.Inklemming(knoop(i, 0));
    if (g.rolVeerAansluiting) {
      b.Rol(knoop(4, 0), 0.3);
      b.Veer(knoop(4, 3), 2e3, 0, 0);
    }
    EXPECT_EQ(OpDeIngevoerdeFactor(b.m, g.overgenomen).size(), 10u);
  }
}

TEST(EigenDeling, VlakkeDelingVanHetRekenmodelIsDeDelingVanDeTabellen) {
  // A plane frame with what a division carries: a tapered column, a beam with offsets at
  // both ends, a hinge at its end I and shear deformation, a column with a semi-rigid
  // end J and an axial end spring, a beam on bedding, a roll support at an angle, a node
  // spring. Divided as an operation on its analysis model it is the system of the same
  // splits of its tables: the same elements and inner points per bar, the same frequencies
  // and estimates, with consistent and with lumped mass.
  kvtest::ModelBouwer2D b;
  b.Knoop(0, 0), b.Knoop(0, 4), b.Knoop(6, 4.5), b.Knoop(6, 0), b.Knoop(10, 0);
  const double Es = 2.1e8;
  b.TapseStaaf(1, 2, Es, 0.2, 0.4, 0.25);
  b.Staaf(2, 3, Es, 53.8e-4, 8356e-8);
  b.Staaf(3, 4, Es, 53.8e-4, 3692e-8);
  b.Staaf(4, 5, Es, 53.8e-4, 8356e-8);
  for (auto& r : b.m.StEig.SE) r[3] = rho;
  b.m.StEig.SE[1][6] = 1.2, b.m.StEig.SE[1][7] = 0.3;
  b.m.Excentriciteiten[1] = {0.15, -0.1, -0.2, 0.05};
  b.Aansluiting(2, 0, VrijeWaarde, VrijeWaarde, VrijeWaarde);
  b.Aansluiting(3, VrijeWaarde, VrijeWaarde, 3e4, 5e5);
  b.m.AantalBeddingStaven = 1;
  b.m.Bedding.BeddingStaafNr = {4};
  b.m.Bedding.BeddingGrootte = {{0, 2e3}};
  b.Inklemming(1);
  b.Rol(4, 0.3);
  b.Scharnier(5);
  b.Veer(2, 2e3, 0, 0);
  const std::vector<int> delen = {2, 3, 4, 3};
  const EigenDeling tabellen = DeelStavenEigen(b.m, delen);
  const EigenDeling reken = DeelStavenEigen(RekenModel2D(b.m), delen);
  ASSERT_TRUE(reken.reken2D);
  EXPECT_EQ(reken.RekenKnopen(), tabellen.RekenKnopen());
  EXPECT_EQ(reken.elementen, tabellen.elementen);
  for (std::size_t i = 0; i < delen.size(); ++i) {
    EXPECT_EQ(reken.punten[i].knopen, tabellen.punten[i].knopen) << "bar " << i + 1;
    EXPECT_EQ(reken.punten[i].plaats, tabellen.punten[i].plaats) << "bar " << i + 1;
  }
  OpnameShell shell;
  const RekenMeldingen meld = RekenMeldingen::Voor(shell, RekenOpties{});
  const auto sT = BouwStijfheidsStelsel2D(tabellen.model, RekenOpties{}, shell);
  const auto sR = BouwStijfheidsStelsel2D(*reken.reken2D, b.m, RekenOpties{}, shell);
  ASSERT_TRUE(sT && sR);
  EXPECT_EQ(sR->positie, sT->positie);
  EXPECT_EQ(sR->knoopAsHoek, sT->knoopAsHoek);
  ASSERT_EQ(sR->randvoorwaarden.size(), sT->randvoorwaarden.size());
  for (std::size_t q = 0; q < sR->randvoorwaarden.size(); ++q) {
    EXPECT_EQ(sR->randvoorwaarden[q].voorgeschreven, sT->randvoorwaarden[q].voorgeschreven) << q;
    EXPECT_EQ(sR->randvoorwaarden[q].veer, sT->randvoorwaarden[q].veer) << q;
  }
  const std::vector<int> modes = {1, 2, 3, 4, 5, 6, 7, 8};
  for (const bool lumped : {false, true}) {
    SCOPED_TRACE(lumped ? "lumped" : "consistent");
    EigenOpdracht op;
    op.aantal = 8;
    op.geconcentreerd = lumped;
    const auto rT = BerekenEigenfrequenties(tabellen.model, *sT, op, meld);
    const auto rR = BerekenEigenfrequenties(b.m, *sR, op, meld);
    ASSERT_TRUE(rT && rR);
    for (int j = 1; j <= 8; ++j) ExpectRel(rR->Omega(j), rT->Omega(j), 1e-12);
    const auto fT = SchatEigenFout(b.m, tabellen, *sT, *rT, modes, RekenOpties{}, shell);
    const auto fR = SchatEigenFout(b.m, reken, *sR, *rR, modes, RekenOpties{}, shell);
    ASSERT_TRUE(fT && fR);
    for (std::size_t q = 0; q < modes.size(); ++q) {
      EXPECT_GT(fT->fout[q], 0);
      ExpectRel(fR->fout[q], fT->fout[q], 1e-9);
      for (std::size_t i = 0; i < delen.size(); ++i)
        ExpectRel(fR->perStaaf[q][i], fT->perStaaf[q][i], 1e-9, fT->fout[q]);
    }
  }
  EXPECT_TRUE(shell.Berichten().empty());
}

TEST(EigenDeling, VerdiepingenraamOpDeIngevoerdeFactorTegenDeHandVerdeeld) {
  // The road on the sparse path: the division's analysis takes the factor of the frame
  // as entered, and every mode asked lies within 1e-4 of the frame divided by hand far
  // more finely.
  for (const bool lumped : {false, true}) {
    SCOPED_TRACE(lumped ? "lumped" : "consistent");
    const std::vector<double> fijn = VerdiepingenFijn(3, 10, lumped);
    ASSERT_EQ(fijn.size(), 10u);
    OpnameShell shell;
    EigenOpdracht op = IjlOpdracht(10);
    op.geconcentreerd = lumped;
    const auto r = BerekenEigenfrequentiesVerdeeld(Verdiepingen3D(3, 1), op, 10, RekenOpties{}, shell);
    ASSERT_TRUE(r);
    EXPECT_TRUE(r->geconvergeerd);
    EXPECT_GE(r->grootsteDeling, 2);
    EXPECT_TRUE(r->factorOvergenomen);
    for (int j = 0; j < 10; ++j) ExpectRel(r->Omega(j + 1), fijn[static_cast<std::size_t>(j)], 1e-4);
  }
}

}  // namespace

}  // namespace eigendeling_test

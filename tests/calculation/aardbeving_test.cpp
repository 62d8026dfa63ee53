// The earthquake road under the driver: a mass on a massless cantilever column (one mode
// per direction, T = 2π·√(M·L³/(3EI)), effective mass M, base shear M·Sd(T) and base
// moment M·Sd(T)·L by hand), the earthquake case in a combination, the report's end line,
// a square two-storey frame whose X and Y results agree and whose effective masses add
// up to the moving mass, and the refusals of the road.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <numbers>

#include "calculation/aardbeving3d.h"
#include "calculation/berekeningsweg.h"
#include "core/opnameshell.h"
#include "earthquake/modaal.h"
#include "report/rapportschrijver.h"
#include "solver3d/berekening3d.h"
#include "support/modelbouwer3d.h"
#include "support/rapporthulp.h"
#include "support/testhulp.h"

// A namespace of its own: the test program compiles several test files as one.
namespace aardbeving_test {

namespace {

using kvtest::T;

constexpr double L = 4, E = 2e8, A = 0.01, I = 1e-4, M = 1000;  // kN, m; kg

void Aardbeving(Model& m, bool uitgebreid) {
  TAardbeving& a = m.Aardbeving;
  a.Ingeschakeld = true;
  a.UitgebreideUitvoer = uitgebreid;
  a.BodemType = 'B', a.SpectrumType = 1;
  a.GedragsFactor = 1.5, a.ImportanceFactor = 1.0, a.PiekVersnelling_agR = 2.0, a.OnderGrensFactor = 0.2;
  a.AantalEigenModes = 10;
  a.SpectrumType1 = a.SpectrumType1Default = SpectrumType1EN1998;
  a.SpectrumType2 = a.SpectrumType2Default = SpectrumType2EN1998;
}

/// A vertical column clamped at node 1 with the mass M at its top; base case 1 pushes the
/// top 10 kN in X; combination 1 is 1.0 × case 1 + 1.5 × the earthquake case (2).
Model Kolom(bool uitgebreid) {
  kvtest3d::ModelBouwer3D b(1);
  b.m.GeconcentreerdeMassamatrix = true;
  b.Knoop(0, 0, 0);
  b.Knoop(0, 0, L);
  b.Staaf(1, 2, E, 8e7, A, 2e-4, I, I);
  b.Inklemming(1);
  b.KnoopLast(1, 2, {10, 0, 0, 0, 0, 0});
  b.m.KnoopMassas.assign(2, {0, 0, 0, 0});
  b.m.KnoopMassas[1] = {M, 0, 0, 0};
  Aardbeving(b.m, uitgebreid);
  b.m.AantalCombinaties = 1;
  b.m.AantalBasisBelastingenInCombinatie = {2};
  b.m.CombinatieBasisBelastingen = {{1, 2}};
  b.m.CombinatieFactoren = {{1.0, 1.5}};
  b.m.CombinatieTeksten = {"", ""};
  return b.m;
}

BerekeningsOpdracht Opdracht(const std::string& uitvoer) {
  BerekeningsOpdracht o;
  o.UitvoerFile = uitvoer;
  o.Tijdstip = kvtest::kTijd;
  return o;
}

TEST(AardbevingWeg, MassaOpKolomMetDeHand) {
  kvtest::TijdelijkeMap map;
  OpnameShell shell;
  const auto u = Berekeningsweg().VoerUit(Kolom(true), Opdracht(map.bestand("k.k3u")), kvtest::Opties(false, true), shell);
  ASSERT_EQ(u.Afloop, BerekeningsAfloop::Gereed) << (shell.Berichten().empty() ? "" : shell.Berichten()[0].tekst);
  ASSERT_TRUE(u.Resultaten.Aardbeving && u.Resultaten.Statisch3D);
  const AardbevingResultaten& a = *u.Resultaten.Aardbeving;
  // Lumped mass: the three translations of the top are the modes.
  ASSERT_EQ(a.AantalModes, 3);
  const double Tb = 2 * std::numbers::pi * std::sqrt(M * L * L * L / (3 * E * I * 1000));  // 0.205 s: plateau
  const double Tv = 2 * std::numbers::pi * std::sqrt(M * L / (E * A * 1000));              // 0.0089 s: rising
  const double Sh = 1.2 * 2 * 2.5 / 1.5;
  const double Sv = 0.9 * 2 * (2.0 / 3 + Tv / 0.05 * (2.5 / 1.5 - 2.0 / 3));
  ExpectRel(a.Perioden[0], Tb, 1e-9);
  ExpectRel(a.Perioden[2], Tv, 1e-9);
  for (std::size_t d = 0; d < 3; ++d) {
    ExpectRel(a.SomMeff[d], M, 1e-9);
    ExpectRel(a.Percentage[d], 100.0, 1e-9);
  }
  EXPECT_EQ(a.NegentigPercent, 3);
  ExpectRel(a.V[0], M * Sh, 1e-9);  // kg·m/s²
  ExpectRel(a.V[1], M * Sh, 1e-9);
  ExpectRel(a.V[2], M * Sv, 1e-9);
  // Combined member forces at the base [kN, kNm]: shear M·Sd in each horizontal
  // direction, moment M·Sd·L about both horizontal axes, normal force M·Sv, no torsion.
  const auto& f = a.StaafKrCQC_SRSS[0];
  ExpectRel(f[0], M * Sv / 1000, 1e-8);
  ExpectRel(f[1], M * Sh / 1000, 1e-8);
  ExpectRel(f[2], M * Sh / 1000, 1e-8);
  EXPECT_NEAR(f[3], 0.0, 1e-9);
  ExpectRel(f[4], M * Sh * L / 1000, 1e-8);
  ExpectRel(f[5], M * Sh * L / 1000, 1e-8);
  ExpectRel(a.MaxNormaalKracht[0], 1000 * M * Sv / 1000, 1e-8);
  // Top displacement Sd/ω² in X and Y.
  const double w2 = 3 * E * I * 1000 / (M * L * L * L);
  ExpectRel(a.UTotAardbeving[1][0], Sh / w2, 1e-8);
  ExpectRel(a.UTotAardbeving[1][1], Sh / w2, 1e-8);
  // The support forces of the earthquake case: the combined base forces.
  ExpectRel(std::fabs(a.OplegReacties[0][0]), M * Sh / 1000, 1e-8);
  ExpectRel(std::fabs(a.OplegReacties[0][4]), M * Sh * L / 1000, 1e-8);

  // The combination: case 1 plus 1.5 × the earthquake displacements and forces.
  const Resultaten3D& s = *u.Resultaten.Statisch3D;
  const double uStatisch = 10 * L * L * L / (3 * E * I);
  ExpectRel(s.Verplaatsing(0, 2)[0], uStatisch, 1e-8);
  ExpectRel(s.Verplaatsing(1, 2)[0], uStatisch + 1.5 * Sh / w2, 1e-8);
  ExpectRel(s.Verplaatsing(1, 2)[1], 1.5 * Sh / w2, 1e-8);
  ExpectRel(std::fabs(s.OplegReactie(1, 1)[1]), 1.5 * M * Sh / 1000, 1e-8);

  // The report: the modal tables, the earthquake case after case 1, both variants of
  // the combination, and the end line.
  const std::string rapport = kvtest::LeesBestand(map.bestand("k.k3u"));
  for (int tekst : {4666, 4652, 4665, 4783, 4633, 4796, 4815, 4799, 4798, 4670, 4671, 4824, 4825}) {
    SCOPED_TRACE(tekst);
    EXPECT_NE(rapport.find(T(tekst)), std::string::npos);
  }
  EXPECT_NE(rapport.find("*** Base load case no. 2\r\n"), std::string::npos);
  // The CQC total of X in kN (unit number 1): M·Sh/1000.
  EXPECT_NE(rapport.find("Total       " + FmtE(M * Sh / 1000, 5)), std::string::npos);
  const std::string eind = "*** End output statical and earthquake calculation results\r\n";
  ASSERT_GE(rapport.size(), eind.size());
  EXPECT_EQ(rapport.substr(rapport.size() - eind.size()), eind);
  // Without extended output the modal tables and the second variant go.
  kvtest::TijdelijkeMap map2;
  const auto u2 = Berekeningsweg().VoerUit(Kolom(false), Opdracht(map2.bestand("k.k3u")), kvtest::Opties(false, true), shell);
  ASSERT_EQ(u2.Afloop, BerekeningsAfloop::Gereed);
  const std::string kort = kvtest::LeesBestand(map2.bestand("k.k3u"));
  for (int tekst : {4666, 4796, 4825}) EXPECT_EQ(kort.find(T(tekst)), std::string::npos) << tekst;
  EXPECT_NE(kort.find(T(4798)), std::string::npos);
  // Every direction reaches its whole mass: no note on the 90 % rule.
  EXPECT_EQ(rapport.find(T(9552)), std::string::npos);
}

TEST(AardbevingWeg, HoutenKolomMetGemiddeldeStijfheid) {
  // The column as timber under the Eurocode 5 check: E_0,mean = 1.1e7 kN/m² with I raised
  // to the same E·I, γM 1.3. The modes and their member forces take the mean stiffness
  // (EN 1995-1-1 2.2.3), so the hand values of the steel column hold: the period, and the
  // base moment M·Sd·L (a member stiffness of E/γM would give 1/1.3 of it).
  Model m = Kolom(false);
  m.SpanningsControleEC5 = true;
  std::array<bool, 9> soort{};
  soort[0] = true;
  m.StEig.HoutMateriaalfactor = {soort};
  m.StEig.HoutMateriaalfactorWaarde = {1.3};
  m.StEig.HoutServiceKlasse = {{true, false, false}};
  m.StEig.HoutBelastingduurKlasse = {{false, false, true, false, false}, {false, false, true, false, false}};
  auto& se = m.StEig.SE[0];
  se[0] = 1.1e7, se[4] *= E / 1.1e7, se[5] *= E / 1.1e7;
  kvtest::TijdelijkeMap map;
  OpnameShell shell;
  const auto u = Berekeningsweg().VoerUit(m, Opdracht(map.bestand("h.k3u")), kvtest::Opties(false, true), shell);
  ASSERT_EQ(u.Afloop, BerekeningsAfloop::Gereed) << (shell.Berichten().empty() ? "" : shell.Berichten()[0].tekst);
  ASSERT_TRUE(u.Resultaten.Aardbeving);
  const AardbevingResultaten& a = *u.Resultaten.Aardbeving;
  const double Tb = 2 * std::numbers::pi * std::sqrt(M * L * L * L / (3 * E * I * 1000));  // on the plateau
  const double Sh = 1.2 * 2 * 2.5 / 1.5;
  ExpectRel(a.Perioden[0], Tb, 1e-9);
  ExpectRel(a.StaafKrCQC_SRSS[0][4], M * Sh * L / 1000, 1e-8);
  ExpectRel(a.StaafKrCQC_SRSS[0][1], M * Sh / 1000, 1e-8);
}

TEST(AardbevingWeg, VierkantRaamGelijkInXEnY) {
  // Two storeys of four columns under rigid-jointed beams, consistent mass of the bars
  // and a node mass on every floor node: all modes are combined.
  kvtest3d::ModelBouwer3D b(1);
  const double h = 3, w = 5;
  int n[3][4];
  for (int v = 0; v < 3; ++v)
    for (int c = 0; c < 4; ++c) n[v][c] = b.Knoop(c == 1 || c == 2 ? w : 0, c >= 2 ? w : 0, v * h);
  for (int c = 0; c < 4; ++c) b.Inklemming(n[0][c]);
  for (int v = 1; v < 3; ++v)
    for (int c = 0; c < 4; ++c) {
      b.Staaf(n[v - 1][c], n[v][c], E, 8e7, A, 2e-4, I, I);
      b.Staaf(n[v][c], n[v][(c + 1) % 4], E, 8e7, A, 2e-4, I, I);
    }
  for (auto& se : b.m.StEig.SE) se[7] = 7850;  // density [kg/m³]
  b.m.KnoopMassas.assign(12, {0, 0, 0, 0});
  for (int v = 1; v < 3; ++v)
    for (int c = 0; c < 4; ++c) b.m.KnoopMassas[static_cast<std::size_t>(n[v][c] - 1)] = {2000, 0, 0, 0};
  Aardbeving(b.m, false);
  kvtest::TijdelijkeMap map;
  OpnameShell shell;
  const auto u = Berekeningsweg().VoerUit(b.m, Opdracht(map.bestand("r.k3u")), kvtest::Opties(false, true), shell);
  ASSERT_EQ(u.Afloop, BerekeningsAfloop::Gereed) << (shell.Berichten().empty() ? "" : shell.Berichten()[0].tekst);
  const AardbevingResultaten& a = *u.Resultaten.Aardbeving;
  EXPECT_EQ(a.AantalModes, 48);  // 8 free nodes × 6
  // The bars are divided into elements, so 48 modes no longer exhaust the mass: they
  // reach more than 90 % of it. The moving mass is that of the frame (16000 kg on the
  // nodes, 8 beams of 392.5 kg, 8 columns of 235.5 kg) less a part of the first element
  // of each clamped column.
  for (std::size_t d = 0; d < 3; ++d) {
    EXPECT_GT(a.SomMeff[d], 0.9 * a.TotaleMassa[d]);
    EXPECT_LE(a.SomMeff[d], a.TotaleMassa[d] * (1 + 1e-9));
    EXPECT_LT(a.TotaleMassa[d], 21024.0);
    EXPECT_GT(a.TotaleMassa[d], 21024.0 - 4 * 235.5 / 2);
  }
  ExpectRel(a.V[0], a.V[1], 1e-6);
  // The roof corner moves as much in X as in Y; a column's two bending moments agree
  // with those of its mirror image.
  const auto& top = a.UTotAardbeving[static_cast<std::size_t>(n[2][0] - 1)];
  ExpectRel(top[0], top[1], 1e-6);
  ExpectRel(a.StaafKrCQC_SRSS[0][4], a.StaafKrCQC_SRSS[0][5], 1e-6);
}

TEST(AardbevingWeg, UitkragendeKolomVanEenStaafMetZijnEigenMassa) {
  // One bar, clamped at its foot, mass only of its own (ρ = 7850): the modes of the
  // uniform cantilever. Bending in X takes I, in Y 2I; no rotary mass of twist. Closed
  // forms: ω_n = (β_nL)²·√(EI/(ρA·L⁴)); effective mass of the first mode 4σ²/(βL)² of
  // m = ρAL (σ = (cosh βL + cos βL)/(sinh βL + sin βL)): 0.61308; and each mode's base
  // shear is its base force Sa·Meff (the inertia of the whole bar, which the member
  // stiffness times the end displacements alone leaves out).
  const double Lk = 3, bl[3] = {1.875104069, 4.694091133, 7.854757438};
  kvtest3d::ModelBouwer3D b(1);
  b.Knoop(0, 0, 0);
  b.Knoop(0, 0, Lk);
  b.Staaf(1, 2, E, 8e7, A, 2e-4, I, 2 * I);
  b.m.StEig.SE[0][7] = 7850;
  b.Inklemming(1);
  Aardbeving(b.m, true);
  kvtest::TijdelijkeMap map;
  OpnameShell shell;
  const auto u = Berekeningsweg().VoerUit(b.m, Opdracht(map.bestand("u.k3u")), kvtest::Opties(false, true), shell);
  ASSERT_EQ(u.Afloop, BerekeningsAfloop::Gereed) << (shell.Berichten().empty() ? "" : shell.Berichten()[0].tekst);
  const AardbevingResultaten& a = *u.Resultaten.Aardbeving;
  const double m = 7850 * A * Lk, s = std::sqrt(1000 * E * I / (7850 * A * std::pow(Lk, 4)));
  // The modes that move in X, in ascending order.
  std::vector<int> x;
  for (int j = 0; j < a.AantalModes; ++j)
    if (a.Meff[static_cast<std::size_t>(j)][0] > 0.01 * m) x.push_back(j);
  ASSERT_GE(x.size(), 3u);
  for (std::size_t n = 0; n < 3; ++n) {
    SCOPED_TRACE(n + 1);
    const double L = bl[n], sigma = (std::cosh(L) + std::cos(L)) / (std::sinh(L) + std::sin(L));
    const std::size_t j = static_cast<std::size_t>(x[n]);
    ExpectRel(a.Perioden[j], 2 * std::numbers::pi / (L * L * s), 1e-4);
    if (n == 0) ExpectRel(a.Meff[j][0] / m, 4 * sigma * sigma / (L * L), 1e-3);
    // Base shear of the mode in X [kN] against its base force [kg·m/s²].
    const auto voet = a.StaafKr(0, static_cast<int>(j) + 1, 1);
    ExpectRel(std::hypot(voet[1], voet[2]) * 1000, std::fabs(a.F[j][0]), 1e-3);
  }
  // 90 % of the mass that moves (the division's, less the foot's share) moves in X: the
  // first four cantilever modes (effective masses 0.6131, 0.1883, 0.0647, 0.0331 of m),
  // more modes than the bar's two nodes as entered carry (their six reach 0.866 m in X).
  EXPECT_GE(a.SomMeff[0], 0.9 * a.TotaleMassa[0]);
  // The report and the results keep the user's two nodes and one bar.
  EXPECT_EQ(a.AantalKnopen, 2);
  EXPECT_EQ(a.UTotAardbeving.size(), 2u);
  EXPECT_EQ(a.StaafKrCQC_SRSS.size(), 1u);
  EXPECT_GT(u.Resultaten.Eigen->RekenKnopen, 2);
  // The report says into how many elements the modal analysis divided the bar (its inner
  // points) and in how many analyses: the extended one under the frequencies, the concise
  // one before the results.
  const int elementen = u.Resultaten.Eigen->RekenKnopen - 1;
  EXPECT_EQ(a.Deling.grootsteDeling, elementen);
  const std::string deling =
      T(9040) + std::to_string(elementen) + "\r\n" + T(9862) + std::to_string(a.Deling.analyses) + "\r\n";
  EXPECT_NE(kvtest::LeesBestand(map.bestand("u.k3u")).find(deling), std::string::npos);
  Aardbeving(b.m, false);
  OpnameShell kort;
  ASSERT_EQ(Berekeningsweg().VoerUit(b.m, Opdracht(map.bestand("k.k3u")), kvtest::Opties(false, true), kort).Afloop,
            BerekeningsAfloop::Gereed);
  EXPECT_NE(kvtest::LeesBestand(map.bestand("k.k3u")).find(deling), std::string::npos);
}

TEST(AardbevingWeg, BalkOpTweeSteunpuntenZonderVrijeKnoopmassa) {
  // One bar pinned at both ends, lumped masses, its own mass only: its two nodes as
  // entered carry no free mass, the modes lie inside the bar. Closed forms of the simply
  // supported beam: ω₁ = (π/L)²·√(EI/(ρA)), effective mass 8/π² of m = ρAL in the
  // direction it bends.
  const double Lb = 6;
  kvtest3d::ModelBouwer3D b(1);
  b.m.GeconcentreerdeMassamatrix = true;
  b.Knoop(0, 0, 0);
  b.Knoop(Lb, 0, 0);
  b.Staaf(1, 2, E, 8e7, A, 2e-4, I, I);
  b.m.StEig.SE[0][7] = 7850;
  b.Oplegging(1, {0, 0, 0, 0, VrijeWaarde, VrijeWaarde});
  b.Oplegging(2, {0, 0, 0, VrijeWaarde, VrijeWaarde, VrijeWaarde});
  Aardbeving(b.m, true);
  kvtest::TijdelijkeMap map;
  OpnameShell shell;
  const auto u = Berekeningsweg().VoerUit(b.m, Opdracht(map.bestand("l.k3u")), kvtest::Opties(false, true), shell);
  ASSERT_EQ(u.Afloop, BerekeningsAfloop::Gereed) << (shell.Berichten().empty() ? "" : shell.Berichten()[0].tekst);
  const AardbevingResultaten& a = *u.Resultaten.Aardbeving;
  const double m = 7850 * A * Lb;
  std::size_t j = 0;
  for (std::size_t i = 1; i < a.Meff.size(); ++i)
    if (a.Meff[i][1] > a.Meff[j][1]) j = i;
  const double omega = std::pow(std::numbers::pi / Lb, 2) * std::sqrt(1000 * E * I / (7850 * A));
  ExpectRel(a.Perioden[j], 2 * std::numbers::pi / omega, 1e-4);
  // The lumped division leaves a share of the mass on the supports: within 1 %.
  ExpectRel(a.Meff[j][1] / m, 8 / (std::numbers::pi * std::numbers::pi), 1e-2);
}

TEST(AardbevingWeg, WeigertOntwerpOptieEnImperialeEenheden) {
  kvtest::TijdelijkeMap map;
  {
    Model m = Kolom(false);
    m.OntwerpOptie.Ingeschakeld = true;
    OpnameShell shell;
    const auto u = Berekeningsweg().VoerUit(m, Opdracht(map.bestand("a.k3u")), kvtest::Opties(false), shell);
    EXPECT_NE(u.Afloop, BerekeningsAfloop::Gereed);
    ASSERT_FALSE(shell.Berichten().empty());
    EXPECT_EQ(shell.Berichten().back().tekst, "The calculation of an earthquake load cannot be accompanied by a "
                                              "switched on design option (see menu 'Beam properties')");
  }
  {
    Model m = Kolom(false);
    m.Eenheden = {0, 1};
    OpnameShell shell;
    const auto u = Berekeningsweg().VoerUit(m, Opdracht(map.bestand("b.k3u")), kvtest::Opties(false), shell);
    EXPECT_EQ(u.Afloop, BerekeningsAfloop::Mislukt);
    ASSERT_FALSE(shell.Berichten().empty());
    EXPECT_EQ(shell.Berichten().back().tekst, T(4814));
  }
  {
    // A mechanism: the eigen analysis fails and the road stops with its message.
    Model m = Kolom(false);
    m.Opleggingen[1] = {0, 0, 0, VrijeWaarde, VrijeWaarde, VrijeWaarde};
    OpnameShell shell;
    const auto u = Berekeningsweg().VoerUit(m, Opdracht(map.bestand("c.k3u")), kvtest::Opties(false), shell);
    EXPECT_EQ(u.Afloop, BerekeningsAfloop::Mislukt);
    EXPECT_FALSE(u.Resultaten.Aardbeving);
    ASSERT_FALSE(shell.Berichten().empty());
    EXPECT_EQ(shell.Berichten().back().tekst, T(4343));
  }
}

TEST(AardbevingWeg, MinderDan90ProcentInElkRapportEnInDeSlotregels) {
  // 150 clamped columns of different heights, each with its own mass at the top: every
  // mode moves one column, and the 120 modes the road takes at most move 60 of them in X
  // and 60 in Y (40 % each; none of the vertical mass). The remark stands in the concise
  // report too, and in the closing lines, naming the modes summed; neither has the table of
  // the effective masses, so both say where it is written instead of pointing above. The
  // concise report names the modes the earthquake case combines: all 120, though the
  // output number of Eigenmodes is 2.
  kvtest3d::ModelBouwer3D b(1);
  b.m.GeconcentreerdeMassamatrix = true;
  for (int i = 0; i < 150; ++i) {
    const int voet = b.Knoop(2.0 * i, 0, 0), kop = b.Knoop(2.0 * i, 0, 2 + 0.01 * i);
    b.Staaf(voet, kop, E, 8e7, A, 2e-4, I, 1.001 * I);
    b.Inklemming(voet);
  }
  b.KnoopLast(1, 2, {10, 0, 0, 0, 0, 0});
  b.m.KnoopMassas.assign(300, {0, 0, 0, 0});
  for (int i = 0; i < 150; ++i) b.m.KnoopMassas[static_cast<std::size_t>(2 * i + 1)] = {M, 0, 0, 0};
  Aardbeving(b.m, false);
  b.m.Aardbeving.AantalEigenModes = 2;
  kvtest::TijdelijkeMap map;
  OpnameShell shell;
  const auto u = Berekeningsweg().VoerUit(b.m, Opdracht(map.bestand("z.k3u")), kvtest::Opties(false, true), shell);
  ASSERT_EQ(u.Afloop, BerekeningsAfloop::Gereed);
  const std::string rapport = kvtest::LeesBestand(map.bestand("z.k3u"));
  const std::string tekort = T(9552) + "X (40.0 %), Y (40.0 %), Z (0.0 %); " + T(9554) + "120";
  EXPECT_NE(rapport.find(tekort), std::string::npos);
  EXPECT_NE(rapport.find(T(6056)), std::string::npos);
  EXPECT_EQ(rapport.find(T(9553)), std::string::npos);
  EXPECT_NE(rapport.find(T(6054) + "120.\r\n"), std::string::npos);
  const auto& regels = shell.VoortgangRegels();
  EXPECT_NE(std::find(regels.begin(), regels.end(), tekort), regels.end());
  EXPECT_NE(std::find(regels.begin(), regels.end(), T(6056)), regels.end());
}

TEST(AardbevingRapport, EenheidNummer2) {
  // kN-mm: a modal base force of 2 500 000 kg·mm/s² is 2.5 kN.
  Model m;
  m.Eenheden = {1, 2};
  m.Aardbeving.AantalEigenModes = 1;
  AardbevingResultaten r;
  r.AantalModes = 1;
  r.EigenWaarden = {0.01};
  r.Gamma = r.Meff = r.Sa = {{0, 0, 0}};
  r.F = {{2.5e6, 0, 0}};
  r.V = {2.5e6, 0, 0};
  const std::string t = ModaleResponsTekst(m, r, false, true, 20000);
  EXPECT_NE(t.find("   1        " + FmtE(2.5, 5)), std::string::npos) << t;
  EXPECT_NE(t.find(T(4816) + FmtE(2.5, 5) + " [kN]"), std::string::npos) << t;
  EXPECT_NE(t.find("[mm/s2]"), std::string::npos);
}

TEST(AardbevingRapport, MinderDan90ProcentWordtGenoemd) {
  // The modes taken reach 95 % in X, 87.5 % in Y and none of the mass in Z: Y and Z are
  // named with their shares; a direction without moving mass is not.
  Model m;
  m.Eenheden = {1, 1};
  m.Aardbeving.AantalEigenModes = 1;
  AardbevingResultaten r;
  r.AantalModes = 1;
  r.EigenWaarden = {0.01};
  r.Gamma = r.Sa = r.F = {{0, 0, 0}};
  r.Meff = {{950, 875, 0}};
  r.TotaleMassa = {1000, 1000, 400};
  r.SomMeff = {950, 875, 0};
  const std::string t = ModaleResponsTekst(m, r, false, true, 20000);
  EXPECT_NE(t.find("The effective masses of the modes taken reach less than 90 per cent of the mass that can move "
                   "(without the mass that the supports carry) in direction: Y (87.5 %), Z (0.0 %); the sum of the "
                   "effective masses of the modes taken, modes 1 to 1\r\n"), std::string::npos) << t;
  EXPECT_NE(t.find(T(9553)), std::string::npos);
  // The mass the percentages are of, as the analysis gave it.
  EXPECT_NE(t.find(T(6053) + "X 1.00000E+03, Y 1.00000E+03, Z 4.00000E+02 [kg]"), std::string::npos) << t;
  r.TotaleMassa[2] = 0;
  r.SomMeff[1] = r.Meff[0][1] = 900;  // exactly 90 %: reached
  EXPECT_EQ(ModaleResponsTekst(m, r, false, true, 20000).find(T(9552)), std::string::npos);
}

TEST(AardbevingRapport, TotalenNemenElkeBerekendeModeMee) {
  // Three modes calculated, the output number of Eigenmodes 1: the tables show mode 1 and
  // "And further...", the total of the base forces adds all three (10 + 20 + 30 kN in X),
  // and the report says that the totals and the combinations take modes 1 to 3.
  Model m;
  m.Eenheden = {1, 1};
  m.Aardbeving.AantalEigenModes = 1;
  AardbevingResultaten r;
  r.AantalModes = 3;
  r.EigenWaarden = {0.01, 0.005, 0.002};
  r.Gamma = r.Meff = r.Sa = {{0, 0, 0}, {0, 0, 0}, {0, 0, 0}};
  r.F = {{1e4, 0, 0}, {2e4, 0, 0}, {3e4, 0, 0}};
  const std::string t = ModaleResponsTekst(m, r, false, true, 20000);
  EXPECT_NE(t.find(T(4797)), std::string::npos);
  EXPECT_NE(t.find(T(4780) + "      " + FmtE(60, 5)), std::string::npos) << t;
  EXPECT_NE(t.find(T(6054) + "3" + T(6055) + "1.\r\n"), std::string::npos) << t;
  m.Aardbeving.AantalEigenModes = 3;  // every mode shown: nothing more to say of the tables
  EXPECT_NE(ModaleResponsTekst(m, r, false, true, 20000).find(T(6054) + "3.\r\n"), std::string::npos);
}

}  // namespace

}  // namespace aardbeving_test

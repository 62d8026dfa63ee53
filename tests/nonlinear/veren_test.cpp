// Elasto-plastic nodal springs: a yielded spring carries its limit, the rest goes to the
// other supports, and the entered springs and loads are back after the run.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "nietlineairhulp.h"
#include "report/rapport2d.h"
#include "report/rapportkoppen.h"
#include "report/rapporttekst.h"

// A namespace of its own: the test program compiles several test files as one.
namespace veren_test {

namespace {

using kvtest::NietLineairModel;
using kvtest::NietLineairRun;

constexpr double E = 2.1e8, A = 1e-2, I = 1e-4, EI = E * I;

// Simply supported beam of 6 m with a spring ky at mid-span node 2 carrying P. Elastic
// share of the spring: P·k/(k + 48EI/L³).
Model VerendeLigger(double ky, double max, double min, double P) {
  auto b = NietLineairModel();
  const int n1 = b.Knoop(0, 0), n2 = b.Knoop(3, 0), n3 = b.Knoop(6, 0);
  b.Staaf(n1, n2, E, A, I);
  b.Staaf(n2, n3, E, A, I);
  b.Scharnier(n1);
  b.Oplegging(n3, VrijeWaarde, 0, VrijeWaarde);
  b.Veer(n2, 0, ky, 0);
  auto& V = b.m.VerendeKnopen;
  V.PlastischeVeren = true;
  V.PlastischX.assign(2, {0, 0});
  V.PlastischY.assign(2, {max, min});
  V.PlastischRot.assign(2, {0, 0});
  b.KnoopLast(1, n2, 0, -P, 0);
  return b.m;
}

TEST(Veren, VloeiendeVeerDraagtPreciesZijnGrens) {
  constexpr double P = 30, k = 1e4, grens = 12;
  const double elastisch = P * k / (k + 48 * EI / 216);
  ASSERT_GT(elastisch, grens);
  const Model m = VerendeLigger(k, grens, -1e6, P);
  NietLineairRun run(m);
  ASSERT_TRUE(run.gelukt);
  // The bars take P − 12 from node 2, shared equally by the end supports.
  const auto k1 = run.r().EindKrachtenLokaal(0, 1), k2 = run.r().EindKrachtenLokaal(0, 2);
  ExpectRel(k1.VJ + k2.VI, -(P - grens), 1e-9);
  ExpectRel(run.r().OplegReactie(0, 1)[1], (P - grens) / 2, 1e-9);
  ExpectRel(run.r().OplegReactie(0, 3)[1], (P - grens) / 2, 1e-9);
  // The entered spring and load are back in the calculation's model; the user's is untouched.
  const Model& rm = run.weg.RekenModel();
  EXPECT_EQ(rm.VerendeKnopen.Veerstijfh[1][2], k);
  EXPECT_EQ(rm.KnoopBelastingen[0][4], -P);
  EXPECT_EQ(m.VerendeKnopen.Veerstijfh[1][2], k);
}

TEST(Veren, OnderDeGrensBlijftDeVeerElastisch) {
  constexpr double P = 30, k = 1e4;
  const double elastisch = P * k / (k + 48 * EI / 216);
  NietLineairRun run(VerendeLigger(k, elastisch * 1.01, -1e6, P));
  ASSERT_TRUE(run.gelukt);
  ExpectRel(run.r().OplegReactie(0, 1)[1], (P - elastisch) / 2, 1e-9);
  EXPECT_EQ(run.staat().IteratieTeller, 3);  // solve, unchanged, closing pass
}

/// The row of node `knoop` in the table under heading `kop` of a plain report, empty when
/// the table has none (the table ends at the next heading).
std::string TabelRij(const std::vector<std::string>& regels, const std::string& kop, int knoop) {
  const int k = kvtest::ZoekRegel(regels, kop);
  if (k < 0) return {};
  for (std::size_t i = static_cast<std::size_t>(k) + 1; i < regels.size() && regels[i].rfind("**", 0) != 0; ++i) {
    const std::vector<double> g = kvtest::Getallen(regels[i]);
    if (!g.empty() && g[0] == knoop && regels[i].find_first_not_of(' ') == regels[i].find(std::to_string(knoop)))
      return regels[i];
  }
  return {};
}

TEST(Veren, GevloeideVeerStaatInDeOplegkrachtenEnHetEvenwicht) {
  // A cantilever of 6 m clamped at node 1 (x = 0), node 2 at x = 3, node 3 at x = 6 on an
  // elasto-plastic spring in x, y or rotation (limits ±g), loaded at node 2 or at node 3.
  // The spring force R, elastic (hand calculation below) or at its limit g with the sign
  // of the elastic force, is the support force of node 3, marked "(P)" only at its limit
  // and in its own direction, and the sum of node 3 in the equilibrium check; node 1
  // carries the rest by statics.
  //   x, load F at node 2: u2·(2k_a − k_a²/(k_a + k)) = F, R = −k·k_a·u2/(k_a + k);
  //      at node 3: R = −k·F/(k_a/2 + k)  (k_a = EA/3, each bar);
  //   y, load F: tip deflection of the cantilever f = F·a²(3L − a)/(6EI) (a = 3) or
  //      F·L³/(3EI), R = −k·f/(1 + k·L³/(3EI));
  //   rotation, a force F at node 2: R = −k·F·a²/(2EI)/(1 + k·L/EI); a moment M at
  //      node 3: R = −k·M·(L/EI)/(1 + k·L/EI).
  constexpr double L = 6, a = 3, EAk = E * A, F = -20, M = 20;
  const double ka = EAk / 3;
  struct Richting {
    int c;        // 0 x, 1 y, 2 rotation
    double k;     // the spring's stiffness
    const char* naam;
  };
  const Richting richtingen[] = {{0, 1e6, "Fx"}, {1, 1000, "Fy"}, {2, 1e4, "M"}};
  for (const Richting& d : richtingen) {
    for (const bool opKnoop : {false, true}) {
      for (const bool vloeit : {true, false}) {
        SCOPED_TRACE(std::string(d.naam) + (opKnoop ? " at node 3" : " at node 2") + (vloeit ? ", yields" : ""));
        // The loads (node, Fx, Fy, M) and the elastic spring force.
        std::array<double, 3> last2{0, 0, 0}, last3{0, 0, 0};
        double R = 0;
        if (d.c == 0) {
          (opKnoop ? last3 : last2)[0] = -F;
          if (opKnoop) R = -d.k * -F / (ka / 2 + d.k);
          else R = -d.k * ka / (ka + d.k) * (-F / (2 * ka - ka * ka / (ka + d.k)));
        } else if (d.c == 1) {
          (opKnoop ? last3 : last2)[1] = F;
          const double f = opKnoop ? F * L * L * L / (3 * EI) : F * a * a * (3 * L - a) / (6 * EI);
          R = -d.k * f / (1 + d.k * L * L * L / (3 * EI));
        } else if (opKnoop) {
          last3[2] = M;
          R = -d.k * M * (L / EI) / (1 + d.k * L / EI);
        } else {
          last2[1] = F;
          R = -d.k * F * a * a / (2 * EI) / (1 + d.k * L / EI);
        }
        const double g = (vloeit ? 0.5 : 2) * std::fabs(R);
        const double R3 = vloeit ? std::copysign(g, R) : R;
        auto b = NietLineairModel();
        b.m.Eenheden = {1, 1};
        const int n1 = b.Knoop(0, 0), n2 = b.Knoop(a, 0), n3 = b.Knoop(L, 0);
        b.Staaf(n1, n2, E, A, I);
        b.Staaf(n2, n3, E, A, I);
        b.Inklemming(n1);
        b.Veer(n3, d.c == 0 ? d.k : 0, d.c == 1 ? d.k : 0, d.c == 2 ? d.k : 0);
        auto& V = b.m.VerendeKnopen;
        V.PlastischeVeren = true;
        V.PlastischX.assign(2, {0, 0});
        V.PlastischY.assign(2, {0, 0});
        V.PlastischRot.assign(2, {0, 0});
        (d.c == 0 ? V.PlastischX : d.c == 1 ? V.PlastischY : V.PlastischRot)[1] = {g, -g};
        b.KnoopLast(1, n2, last2[0], last2[1], last2[2]);
        b.KnoopLast(1, n3, last3[0], last3[1], last3[2]);
        NietLineairRun run(b.m);
        ASSERT_TRUE(run.gelukt) << ::testing::PrintToString(run.shell.Teksten());
        // Node 3 and node 1 (statics: the loads, the spring force and its lever L).
        std::array<double, 3> verwacht3{0, 0, 0};
        verwacht3[static_cast<std::size_t>(d.c)] = R3;
        const std::array<double, 3> verwacht1 = {-(last2[0] + last3[0] + verwacht3[0]),
                                                 -(last2[1] + last3[1] + verwacht3[1]),
                                                 -(a * last2[1] + last2[2] + L * (last3[1] + verwacht3[1]) + last3[2] + verwacht3[2])};
        Instellingen tekst;  // plain text, numbers with four digits
        tekst.RTFUitvoer = false;
        tekst.UitvoerEmachtFormaat = true;
        const std::vector<std::string> regels = kvtest::Regels(Resultaten2DTekst(run.weg.RekenModel(), run.r(), tekst));
        const std::string kop = kvtest::T(rapportkop::Oplegreacties), evenwicht = kvtest::T(2420);
        for (const auto& [knoop, verwacht] : {std::pair{3, verwacht3}, std::pair{1, verwacht1}}) {
          SCOPED_TRACE(knoop);
          const std::string rij = TabelRij(regels, kop, knoop), som = TabelRij(regels, evenwicht, knoop);
          ASSERT_FALSE(rij.empty());
          ASSERT_FALSE(som.empty());
          const std::vector<double> oplegging = kvtest::Getallen(rij), evenwichtRij = kvtest::Getallen(som);
          ASSERT_EQ(oplegging.size(), 4u) << rij;
          ASSERT_EQ(evenwichtRij.size(), 4u) << som;
          for (std::size_t c = 0; c < 3; ++c) {
            ExpectRel(oplegging[c + 1], verwacht[c], 1e-3, 1.0);
            ExpectRel(evenwichtRij[c + 1], verwacht[c], 1e-3, 1.0);
            ExpectRel(run.r().OplegReactie(0, knoop)[c], verwacht[c], 1e-9, 1.0);
          }
        }
        const std::string veerRij = TabelRij(regels, kop, 3);
        EXPECT_EQ(veerRij.find("(P)") != std::string::npos, vloeit) << veerRij;
        EXPECT_EQ(veerRij.find("(P)"), veerRij.rfind("(P)")) << veerRij;  // in its direction alone
        EXPECT_EQ(veerRij.substr(veerRij.size() - (kvtest::T(2433).size() + std::string(d.naam).size() + 1)),
                  kvtest::T(2433) + d.naam + ")");
      }
    }
  }
}

}  // namespace

}  // namespace veren_test

// Elasto-plastic nodal springs: a yielded spring carries its limit, the rest goes to the
// other supports, and the entered springs and loads are back after the run.
#include <gtest/gtest.h>

#include "nietlineairhulp.h"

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

}  // namespace

}  // namespace veren_test

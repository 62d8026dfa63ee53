#include "tables/knoopbelastingtabel.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "core/model.h"

// A namespace of its own: the test program compiles several test files as one.
namespace knoopbelastingtabel_test {

namespace {

// Three nodes, two base cases, rows sized for `d`.
Model DrieKnopen(Dimensie d) {
  Model m;
  m.AantalKnopen = 3;
  m.AantalBasisBelastingen = 2;
  m.KnoopBelastingen.assign(3, std::vector<double>(static_cast<std::size_t>(3 * KnoopBelastingRichtingen(d) + 1), 0.0));
  return m;
}

// Where a load sits: in a plane frame three entries a node, in space six.
TEST(KnoopBelastingTabel, PlaatsPerDimensie) {
  struct Geval {
    Dimensie d;
    std::size_t plaats;  // of node 2, direction 1 (Y), case 2
  };
  for (const Geval g : {Geval{Dimensie::TweeD, 4}, Geval{Dimensie::DrieD, 7}}) {
    Model m = DrieKnopen(g.d);
    EXPECT_EQ(ZetKnoopBelastingen(m, g.d, 2, 1, -5.5, {2, 3, 2}), 2);  // node 2 named twice
    EXPECT_EQ(m.KnoopBelastingen[1][g.plaats], -5.5);
    EXPECT_EQ(KnoopBelastingWaarde(m, g.d, 2, 2, 1), -5.5);
    EXPECT_EQ(KnoopBelastingWaarde(m, g.d, 1, 2, 1), 0.0);  // the other case stays
    EXPECT_EQ(KnoopBelastingWaarde(m, g.d, 2, 9, 1), 0.0);  // outside the table
  }
}

TEST(KnoopBelastingTabel, GeneratieWeigertZonderIetsTeVeranderen) {
  Model m = DrieKnopen(Dimensie::TweeD);
  const Model voor = m;
  EXPECT_THROW(ZetKnoopBelastingen(m, Dimensie::TweeD, 3, 0, 1, {1}), std::out_of_range);   // no case 3
  EXPECT_THROW(ZetKnoopBelastingen(m, Dimensie::TweeD, 1, 3, 1, {1}), std::out_of_range);   // a plane frame has 3
  EXPECT_THROW(ZetKnoopBelastingen(m, Dimensie::TweeD, 1, 0, 1, {1, 4}), std::out_of_range);  // no node 4
  EXPECT_EQ(m.KnoopBelastingen, voor.KnoopBelastingen);
  Model r = DrieKnopen(Dimensie::DrieD);
  EXPECT_EQ(ZetKnoopBelastingen(r, Dimensie::DrieD, 1, 5, 2, {3}), 1);  // the moment about Z
  EXPECT_EQ(r.KnoopBelastingen[0][17], 2.0);
}

}  // namespace

}  // namespace knoopbelastingtabel_test

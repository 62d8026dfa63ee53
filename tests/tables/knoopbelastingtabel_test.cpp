#include "tables/knoopbelastingtabel.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "model/model.h"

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

// The copy of one node's loads, in both dimensions: every load of the source in list order,
// the source in the list keeps its own, a 0 ends the list, and a node outside the model
// before that refuses the whole copy.
TEST(KnoopBelastingTabel, KopieVanEenKnoop) {
  for (const Dimensie d : {Dimensie::TweeD, Dimensie::DrieD}) {
    const int n = KnoopBelastingRichtingen(d);
    Model m = DrieKnopen(d);
    for (int r = 0; r < n; ++r) m.KnoopBelastingen[1][static_cast<std::size_t>(n + r)] = 10.0 + r;  // node 2, case 2
    m.KnoopBelastingen[1][0] = -1.0;                                                                  // node 1
    Model voor = m;
    EXPECT_EQ(KopieerKnoopBelastingen(m, d, 2, 2, {3, 2, 0, 1}), 1);
    for (int r = 0; r < n; ++r) {
      EXPECT_EQ(KnoopBelastingWaarde(m, d, 2, 3, r), 10.0 + r);
      EXPECT_EQ(KnoopBelastingWaarde(m, d, 2, 2, r), 10.0 + r);
      EXPECT_EQ(KnoopBelastingWaarde(m, d, 1, 3, r), 0.0);  // the other case stays
    }
    EXPECT_EQ(KnoopBelastingWaarde(m, d, 2, 1, 0), -1.0);  // after the 0
    m = voor;
    EXPECT_THROW(KopieerKnoopBelastingen(m, d, 2, 2, {3, 4}), std::out_of_range);
    EXPECT_THROW(KopieerKnoopBelastingen(m, d, 2, 4, {3}), std::out_of_range);
    EXPECT_THROW(KopieerKnoopBelastingen(m, d, 3, 2, {3}), std::out_of_range);
    EXPECT_EQ(m.KnoopBelastingen, voor.KnoopBelastingen);
    EXPECT_EQ(KopieerKnoopBelastingen(m, d, 2, 2, {0, 4}), 0);  // the 0 ends before node 4
  }
}

}  // namespace

}  // namespace knoopbelastingtabel_test

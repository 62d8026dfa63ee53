// When the result commands refuse after a collapse: only after a breakdown, and (except for
// the 2D deformations) only when the model asks a non-linear calculation.
#include "mainwindow/bezwijkregel.h"

#include <gtest/gtest.h>

#include <memory>

#include "calculation/rekenweg.h"
#include "model/model.h"
#include "solver2d/berekening2d.h"
#include "solver3d/berekening3d.h"

namespace bezwijkregel_test {
namespace {

TEST(BezwijkRegel, AlleenNaEenNietLineaireBreuk) {
  struct Geval {
    const char* naam;
    bool breuk;
    // Turns a default model into the one for this row; an empty body leaves it linear.
    std::function<void(Model&)> soort;
    bool geweigerd;
  };
  // A refusal needs both the breakdown and a non-linear setting: the second row has only the
  // first, the fourth only the second.
  const Geval gevallen[] = {
      {"lineair zonder breuk", false, [](Model&) {}, false},
      {"lineair met breukvlag", true, [](Model&) {}, false},
      {"geometrisch niet-lineair, gebroken", true, [](Model& m) { m.GeometrischNietLineair2D = true; }, true},
      {"geometrisch niet-lineair, heel", false, [](Model& m) { m.GeometrischNietLineair2D = true; }, false},
      {"3D niet-lineair", true, [](Model& m) { m.GeometrischNietLineair3D = true; }, true},
      {"plastische scharnieren", true, [](Model& m) { m.PlastischeScharnierenBerekenen = true; }, true},
      {"plastische veren", true,
       [](Model& m) {
         // The flag for plastic springs counts only when there is a spring node; the last row sets
         // the flag with no node and is not refused.
         m.AantalVerendeKnopen = 1;
         m.VerendeKnopen.PlastischeVeren = true;
       },
       true},
      {"plastische veren zonder verende knoop", true, [](Model& m) { m.VerendeKnopen.PlastischeVeren = true; }, false},
  };
  for (const Geval& g : gevallen) {
    SCOPED_TRACE(g.naam);
    Model m;
    g.soort(m);
    auto r2 = std::make_shared<Resultaten2D>();
    r2->BezwijkenBereikt = g.breuk;
    RekenResultaten r;
    r.Statisch2D = r2;
    EXPECT_EQ(ResultatenNaBezwijken(m, r), g.geweigerd);
    // The collapse is reported whatever the model asks, so the linear row with a breakdown gives
    // true here and false above.
    EXPECT_EQ(BezwijkenBereikt(r), g.breuk);
  }
  // Without results of any run there is no collapse.
  EXPECT_FALSE(BezwijkenBereikt(RekenResultaten{}));
}

TEST(BezwijkRegel, OokNaEenBreukIn3D) {
  // The 3D results carry the collapse of their own run.
  for (bool breuk : {false, true}) {
    SCOPED_TRACE(breuk);
    Model m;
    // With the non-linear setting fixed, the refusal must follow the breakdown alone.
    m.GeometrischNietLineair3D = true;
    auto r3 = std::make_shared<Resultaten3D>();
    r3->BezwijkenBereikt = breuk;
    RekenResultaten r;
    // No 2D results are set, so the collapse can come only from the 3D ones.
    r.Statisch3D = r3;
    EXPECT_EQ(BezwijkenBereikt(r), breuk);
    EXPECT_EQ(ResultatenNaBezwijken(m, r), breuk);
  }
}

}  // namespace
}  // namespace bezwijkregel_test

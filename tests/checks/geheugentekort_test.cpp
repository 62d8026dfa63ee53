// Memory that runs out during the input check ends the check with text 563 through the
// shell, and the calculation does not start: never silently.
#include <gtest/gtest.h>

#include <new>
#include <string>

#include "checks/controleinvoer2d.h"
#include "checks/controleinvoer3d.h"
#include "core/instellingen.h"
#include "core/opnameshell.h"
#include "support/modelbouwer2d.h"
#include "support/modelbouwer3d.h"
#include "texts/localizer.h"

// A namespace of its own: the test program compiles several test files as one.
namespace geheugentekort_test {

namespace {

std::string T(int n) { return TResourceLocalizer::Tekst(20000, n); }

/// A shell in which the first finding line finds no memory.
class GeheugenTekortShell : public OpnameShell {
 public:
  void InvoerFout(const std::string& tekst) override {
    if (!gegooid_) {
      gegooid_ = true;
      throw std::bad_alloc();
    }
    OpnameShell::InvoerFout(tekst);
  }

 private:
  bool gegooid_ = false;
};

TEST(GeheugenTekort, InvoerControleStoptMetTekst563) {
  // Bars of length zero: the check has a finding to report, and its line finds no memory.
  kvtest::ModelBouwer2D b2;
  b2.Staaf(b2.Knoop(0, 0), b2.Knoop(0, 0), 2e8, 0.01, 1e-4);
  b2.Inklemming(1);
  kvtest3d::ModelBouwer3D b3(1);
  b3.Staaf(b3.Knoop(0, 0, 0), b3.Knoop(0, 0, 0), 2e8, 8e7, 0.01, 2e-4, 1e-4, 1e-4);
  b3.Inklemming(1);
  for (const bool tweeD : {true, false}) {
    SCOPED_TRACE(tweeD ? "2D" : "3D");
    GeheugenTekortShell shell;
    const Instellingen in;
    const InvoerControle c = tweeD ? ControleInvoer2D(b2.m, in, shell) : ControleInvoer3D(b3.m, in, shell);
    EXPECT_TRUE(c.Fout);
    ASSERT_FALSE(shell.Berichten().empty());
    EXPECT_EQ(shell.Berichten().back().soort, BoxSoort::Fout);
    EXPECT_EQ(shell.Berichten().back().tekst, T(563));
    EXPECT_TRUE(shell.InvoerFouten().empty());  // the check ended at the failure
  }
}

}  // namespace

}  // namespace geheugentekort_test

#pragma once
// A recording shell that sets a stop request at its n-th progress line, for the tests of
// stopping a running calculation, and the checks both solvers' tests make of a run that
// stopped or failed.

#include <gtest/gtest.h>

#include <string>

#include "core/opnameshell.h"
#include "texts/rekenmeldingen.h"

namespace kvtest {

class AfbrekendeShell : public OpnameShell {
 public:
  AfbrekendeShell(AfbreekVlag& vlag, int bij) : vlag_(vlag), bij_(bij) {}
  void Voortgang(const std::string& regel) override {
    OpnameShell::Voortgang(regel);
    if (++regels_ == bij_) vlag_.Zet();
  }

 private:
  AfbreekVlag& vlag_;
  int bij_, regels_ = 0;
};

/// Stops the run `reken(opties, shell, resultaten)` at each of its `regels` progress lines
/// in turn: every stopped run ends quietly (false, no message, no sound) and `leeg` checks
/// that it left no result.
template <class Resultaten, class Reken, class Leeg>
void VerwachtStilAfbrekenBijElkeRegel(int regels, Reken reken, Leeg leeg) {
  for (int n = 1; n <= regels; ++n) {
    SCOPED_TRACE(n);
    AfbreekVlag vlag;
    AfbrekendeShell shell(vlag, n);
    RekenOpties o;
    o.afbreken = &vlag;
    Resultaten r;
    EXPECT_FALSE(reken(o, shell, r));
    EXPECT_TRUE(shell.Berichten().empty());
    EXPECT_TRUE(shell.Geluiden().empty());
    leeg(r);
  }
}

/// The one message of a run refused for a singular stiffness matrix: an error box that says
/// so and ends with the place of the first zero pivot, e.g. " Node 3, direction X.".
inline void VerwachtSinguliereMatrix(const OpnameShell& shell, const std::string& plaats) {
  ASSERT_EQ(shell.Berichten().size(), 1u);
  EXPECT_EQ(shell.Berichten()[0].soort, BoxSoort::Fout);
  const std::string& t = shell.Berichten()[0].tekst;
  EXPECT_EQ(t.rfind("The structure is ill-conditioned: its stiffness matrix is singular", 0), 0u) << t;
  ASSERT_GT(t.size(), plaats.size());
  EXPECT_EQ(t.substr(t.size() - plaats.size()), plaats);
}

}  // namespace kvtest

// The linear runs of support/gerekend.h. Both solvers are included here, so that a test
// that draws the results of one dimension includes only the solver it reads.
#include <gtest/gtest.h>

#include <string>

#include "core/opnameshell.h"
#include "solver2d/berekening2d.h"
#include "solver3d/berekening3d.h"
#include "support/gerekend.h"

namespace kvtest {

namespace {

std::string EersteBericht(const OpnameShell& shell) {
  return shell.Berichten().empty() ? "" : shell.Berichten().front().tekst;
}

}  // namespace

Resultaten2D Gerekend2D(const Model& m) {
  OpnameShell shell;
  Resultaten2D r;
  EXPECT_TRUE(BerekenConstructie2D(m, RekenOpties{}, shell, r)) << EersteBericht(shell);
  return r;
}

Resultaten3D Gerekend3D(const Model& m) {
  OpnameShell shell;
  Resultaten3D r;
  EXPECT_TRUE(BerekenConstructie3D(m, RekenOpties{}, shell, r)) << EersteBericht(shell);
  return r;
}

}  // namespace kvtest

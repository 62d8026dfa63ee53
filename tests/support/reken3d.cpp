/*
 * Runs the 3D solver once with default options and hands out its results, and reads or overwrites
 * one support reaction in them.
 */
#include <gtest/gtest.h>

#include "core/opnameshell.h"
#include "solver3d/berekening3d.h"
#include "support/reken3d.h"

namespace kvtest3d {

std::shared_ptr<Resultaten3D> Reken3D(const Model& m) {
  OpnameShell shell;
  auto r = std::make_shared<Resultaten3D>();
  const bool goed = BerekenConstructie3D(m, RekenOpties{}, shell, *r);
  EXPECT_TRUE(goed) << (shell.Berichten().empty() ? "" : shell.Berichten().front().tekst);
  // EXPECT_TRUE records the failure without ending the test, so a caller must check for null.
  if (!goed) return nullptr;
  return r;
}

void ZetReactie(Resultaten3D& r, int slot, int knoop, int c, double waarde) {
  // Nodes count from 1 and rows from 0: node 1 is row 0.
  r.OplegReacties3D.at(static_cast<std::size_t>(slot)).at(static_cast<std::size_t>(knoop - 1))[static_cast<std::size_t>(c)] = waarde;
}

double Reactie(const Resultaten3D& r, int slot, int knoop, int c) {
  return r.OplegReacties3D.at(static_cast<std::size_t>(slot)).at(static_cast<std::size_t>(knoop - 1))[static_cast<std::size_t>(c)];
}

}  // namespace kvtest3d

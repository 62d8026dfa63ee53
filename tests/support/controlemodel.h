// A model under the input check of either dimension, with the settings and the recording
// shell the check is given: the test models of tests/checks/ derive from it and add their
// frame and the check of their dimension. And the count of input errors a check lists.
#pragma once

#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <vector>

#include "checks/controleinvoer2d.h"  // InvoerControle
#include "core/instellingen.h"
#include "core/opnameshell.h"
#include "model/model.h"

namespace kvtest {

struct ControleModel {
  /// The input errors the check listed.
  const std::vector<std::string>& Meldingen() const { return shell.InvoerFouten(); }

  Model m;
  Instellingen instellingen;
  OpnameShell shell;
};

/// The number of input errors `controle` (ControleInvoer2D or ControleInvoer3D) lists for
/// `m` under the default settings.
inline std::size_t AantalInvoerFouten(const Model& m,
                                      InvoerControle (*controle)(const Model&, const Instellingen&, Shell&)) {
  Instellingen instellingen;
  OpnameShell shell;
  controle(m, instellingen, shell);
  return shell.InvoerFouten().size();
}

/// The check of a sound model: no fault, no load combinations switched on, no input error
/// and no message box.
inline void VerwachtNietsTeMelden(const InvoerControle& r, const ControleModel& b) {
  EXPECT_FALSE(r.Fout);
  EXPECT_FALSE(r.BelastingCombinatiesInschakelen);
  EXPECT_TRUE(b.Meldingen().empty());
  EXPECT_TRUE(b.shell.Berichten().empty());
}

}  // namespace kvtest

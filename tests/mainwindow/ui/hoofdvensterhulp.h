#pragma once
// Shared step of the main-window tests: the start state they count on, put into the main
// window's own document after it was made.

#include "mainwindow/ui/hoofdvenster.h"
#include "model/model.h"

namespace kvtest {

/// Puts the main window `f` on a 2D model in kN and m, with the menus, title and status
/// line of that mode: the state of a main window made without a model on its command line.
/// The start-up reset of the model keeps the mode and the units of the model the document
/// held before, so a test that counts on them sets them here.
inline void StartIn2D(HoofdVenster& f) {
  Model& m = f.document().model();
  m.ProgrammaModus = "Kalvo2D";
  m.Eenheden = {1, 1};
  f.MenuInstellen3D();
  f.AanpassenUnits();
  f.UpdateMainform();
}

}  // namespace kvtest

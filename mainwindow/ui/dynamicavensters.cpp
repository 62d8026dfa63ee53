// The main window's part in the natural-frequency calculations: the mode-count dialog
// (TForm69, TForm82) that the window's shell shows when a calculation asks the number of
// modes before its analysis, and the menu state after it. The main window calls
// RegistreerDynamicaVensters once, when it connects its commands.
#include "calculation/rekenwegkeuze.h"
#include "calculation/ui/modeaantalvenster.h"
#include "core/instellingen.h"
#include "mainwindow/ui/hoofdvenster.h"
#include "model/model.h"

void RegistreerDynamicaVensters(HoofdVenster& f) {
  f.qtShell().modeAantalHaak = [&f](bool drieD, int maximum) {
    return VraagModeAantalVenster(drieD, maximum, f.shell(), instellingen().TaalOffset, &f);
  };
}

bool StatischeMenuCodes(const Model& m, bool statisch) {
  // A natural-frequency model keeps the menus of that kind, also after its calculation.
  const RekenSoort soort = KiesRekenSoort(m);
  return statisch && soort != RekenSoort::Eigenfrequenties2D && soort != RekenSoort::Eigenfrequenties3D;
}

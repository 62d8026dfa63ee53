#include "mainwindow/ui/tipvandedag.h"

#include "core/model.h"
#include "core/settingsstore.h"
#include "core/ui/vensterplaatsing.h"
#include "mainwindow/ui/tipvandedagvenster.h"

void TipVanDeDag::Execute(Shell& shell, QWidget* parent) {
  try {
    LeesTipsOfTheDay(instellingen(), shell);
    TipVandeDag = instellingen().TipsOfTheDay;
    auto* v = new TipVanDeDagVenster(TipFile, TaalKeuze, shell, parent);
    // Modal to the program, without holding up the caller.
    v->setWindowModality(Qt::ApplicationModal);
    v->adjustSize();
    ToonOpScherm(v);
  } catch (...) {
    // The tip is a courtesy: whatever fails here, the program goes on.
  }
}

#include "mainwindow/ui/tipvandedag.h"

#include "files/settingsstore.h"
#include "mainwindow/ui/tipvandedagvenster.h"
#include "model/model.h"
#include "windows/ui/vensterplaatsing.h"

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

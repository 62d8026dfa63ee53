#include "mainwindow/ui/tabelhaken.h"

#include <QMdiArea>
#include <QMdiSubWindow>

#include "core/ui/tabelvenster.h"
#include "mainwindow/ui/hoofdvenster.h"

bool ActiveerVenster(QWidget* venster) {
  if (!venster) return false;
  if (auto* sub = qobject_cast<QMdiSubWindow*>(venster->parentWidget())) {
    sub->showNormal();
    if (sub->mdiArea()) sub->mdiArea()->setActiveSubWindow(sub);
  } else {
    venster->showNormal();
    venster->activateWindow();
  }
  return true;
}

void VerbindTabel(HoofdVenster& f, TabelVenster* v, const std::string& item) {
  v->MenuItemAan = [&f, item](bool aan) { f.ZetMenuItem(item, aan); };
  v->Ingevoerd = [&f, item] { f.ZetVink(item); };
}

/*
 * Looks at the window's direct parent to choose whether the workspace frame or the window itself
 * is restored and activated.
 */
#include "mainwindow/ui/tabelhaken.h"

#include <QMdiArea>
#include <QMdiSubWindow>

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

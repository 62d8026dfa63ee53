/*
 * Drops a button's menu down at a position computed from the button's screen rectangle and the
 * menu's preferred width.
 */
#include "windows/ui/menuknop.h"

#include <QMenu>

MenuKnop::MenuKnop(QWidget* parent) : QToolButton(parent) {
  // Queued: the handlers connected to the click run first.
  connect(this, &QToolButton::clicked, this, &MenuKnop::DropDown, Qt::QueuedConnection);
}

void MenuKnop::DropDown() {
  if (!menu_) return;
  const QRect knop(mapToGlobal(QPoint(0, 0)), size());
  const int breedte = menu_->sizeHint().width();
  int x = knop.left();
  if (Uitlijning & Qt::AlignHCenter) x = knop.center().x() - breedte / 2;
  else if (Uitlijning & Qt::AlignRight) x = knop.right() + 1 - breedte;
  // QRect's bottom is the last row inside the button, hence the + 1.
  menu_->popup(QPoint(x, knop.bottom() + 1));
}

#include "windows/ui/wijzigingsvolger.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QMdiSubWindow>

#include <algorithm>
#include <memory>

namespace {

// A control that reports its changes itself, or through the control it is part of.
bool DeelVanAnder(const QWidget* w, const QWidget* venster) {
  for (const QWidget* o = w->parentWidget(); o && o != venster; o = o->parentWidget())
    if (qobject_cast<const QAbstractItemView*>(o) || qobject_cast<const QAbstractSpinBox*>(o) ||
        qobject_cast<const QComboBox*>(o))
      return true;
  return false;
}

// The windows shown now: top-level windows and the frames of the workspace.
int ZichtbareVensters() {
  int n = 0;
  for (const QWidget* w : QApplication::allWidgets())
    if (w->isVisible() && (w->isWindow() || qobject_cast<const QMdiSubWindow*>(w))) ++n;
  return n;
}

}  // namespace

void VolgWijzigingen(QWidget* venster, const std::vector<const QAbstractButton*>& behalve,
                     const std::function<void()>& markeer) {
  for (QLineEdit* e : venster->findChildren<QLineEdit*>())
    if (!DeelVanAnder(e, venster)) QObject::connect(e, &QLineEdit::textEdited, venster, markeer);
  for (QComboBox* b : venster->findChildren<QComboBox*>())
    QObject::connect(b, &QComboBox::activated, venster, markeer);
  for (QAbstractSpinBox* b : venster->findChildren<QAbstractSpinBox*>())
    QObject::connect(b, &QAbstractSpinBox::editingFinished, venster, [b, markeer] {
      if (b->hasAcceptableInput()) markeer();
    });
  for (QAbstractButton* k : venster->findChildren<QAbstractButton*>()) {
    // A grid's corner button selects, it changes nothing; a box in a cell is a control.
    if (std::find(behalve.begin(), behalve.end(), k) != behalve.end() ||
        qobject_cast<const QAbstractItemView*>(k->parentWidget()))
      continue;
    // The windows counted at the press; the button's own handler has run at the click.
    auto voor = std::make_shared<int>(0);
    QObject::connect(k, &QAbstractButton::pressed, venster, [voor] { *voor = ZichtbareVensters(); });
    QObject::connect(k, &QAbstractButton::clicked, venster, [voor, markeer] {
      if (ZichtbareVensters() <= *voor) markeer();
    });
  }
}

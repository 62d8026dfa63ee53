#pragma once
// Keys and clicks as a user gives them, for window tests: the window is made the active one,
// every key goes to the widget that has the focus at that moment (a cell editor once a key
// opened it, the grid again once it closed) and passes the shortcuts on its way, and a cell
// is clicked with the mouse at its middle.
//
//   kvtest::Activeer(venster);
//   kvtest::KlikCel(grid, 1, 2);
//   kvtest::Typ(venster, "2.5");
//   kvtest::Toets(venster, Qt::Key_Return);

#include <QApplication>
#include <QTableWidget>
#include <QTest>
#include <QWidget>

#include <string_view>

#include "windows/ui/stringgrid.h"

namespace kvtest {

/// `w`'s window shown and active, so that the keys reach its focus widget.
inline bool Activeer(QWidget* w) {
  QWidget* venster = w->window();
  venster->show();
  venster->activateWindow();
  venster->raise();
  return QTest::qWaitForWindowActive(venster);
}

/// The widget a key typed now reaches.
inline QWidget* ToetsDoel(QWidget* w) {
  if (QWidget* f = QApplication::focusWidget()) return f;
  return w->window()->focusWidget() ? w->window()->focusWidget() : w;
}

/// One key (with `toetsen` held) as the user presses it.
inline void Toets(QWidget* w, Qt::Key k, Qt::KeyboardModifiers toetsen = Qt::NoModifier) {
  QTest::keyClick(ToetsDoel(w), k, toetsen);
  QApplication::processEvents();
}

/// The characters of `tekst`, one key each, every one to the widget with the focus then.
inline void Typ(QWidget* w, std::string_view tekst) {
  for (const char c : tekst) {
    QTest::keyClick(ToetsDoel(w), c);
    QApplication::processEvents();
  }
}

/// A left click in the middle of cell (kol, rij) of `g` (the grid's numbering, the fixed
/// rows and column counted).
inline void KlikCel(StringGrid* g, int kol, int rij) {
  const QModelIndex i = g->model()->index(rij - g->FixedRows(), kol - g->FixedCols());
  g->scrollTo(i);
  QTest::mouseClick(g->viewport(), Qt::LeftButton, Qt::NoModifier, g->visualRect(i).center());
  QApplication::processEvents();
}

}  // namespace kvtest

#pragma once
// Takes the place of the main window's answer to the Help buttons in a window test: while it
// lives it answers every question for help (windows/ui/vensterhulp.h) and records it, so that
// the window's Help buttons are enabled and a test sees what they asked.

#include <QApplication>
#include <QObject>
#include <QWidget>
#include <vector>

#include "windows/ui/vensterhulp.h"

namespace kvtest {

class HelpVragen : public QObject {
 public:
  HelpVragen() { qApp->installEventFilter(this); }

  /// The topics asked for (their numbers), in order.
  std::vector<int> onderwerpen;
  /// The widget that last asked for the help of its window; null when none did.
  QWidget* vensterVan = nullptr;

 protected:
  bool eventFilter(QObject* o, QEvent* e) override {
    if (e->type() != HelpVraag::Type()) return false;
    auto* vraag = static_cast<HelpVraag*>(e);
    if (vraag->soort() == HelpVraag::Soort::Onderwerp) onderwerpen.push_back(vraag->onderwerp().Nummer());
    if (vraag->soort() == HelpVraag::Soort::Venster) vensterVan = qobject_cast<QWidget*>(o);
    vraag->accept();
    return true;
  }
};

}  // namespace kvtest

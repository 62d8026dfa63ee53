#pragma once
// Watches the information notice (TForm46) while it exists: every notice shown, the window
// that owns it, and each text its yellow line is painted with, in order. Lives as long as
// the test's scope; the notice itself is not touched.

#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QPointer>

#include <string>
#include <vector>

#include "windows/ui/informatienotitie.h"

namespace kvtest {

class NotitieWachter : public QObject {
 public:
  struct Notitie {
    QWidget* eigenaar = nullptr;
    std::vector<std::string> regels;  // each text once, as painted one after another
  };

  NotitieWachter() { qApp->installEventFilter(this); }
  ~NotitieWachter() override { qApp->removeEventFilter(this); }

  std::vector<Notitie> notities;

  bool eventFilter(QObject* o, QEvent* e) override {
    if (e->type() == QEvent::Show) {
      if (auto* n = qobject_cast<InformatieNotitie*>(o)) {
        notities.push_back({n->parentWidget(), {}});
        regel_ = n->Label1;
        Lees();
      }
    } else if (e->type() == QEvent::Paint && regel_ && o == regel_.data()) {
      Lees();
    }
    return false;
  }

 private:
  void Lees() {
    const std::string tekst = regel_->text().toStdString();
    std::vector<std::string>& r = notities.back().regels;
    if (r.empty() || r.back() != tekst) r.push_back(tekst);
  }
  QPointer<QLabel> regel_;
};

}  // namespace kvtest

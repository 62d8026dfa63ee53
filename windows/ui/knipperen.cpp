/*
 * Blinks a group of widgets from one timer, whose ticks flip a shared on/off state and recolour
 * the targets. An event filter on the window stops that timer at the close event.
 */
#include "windows/ui/knipperen.h"

#include <QEvent>
#include <QPalette>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <memory>

namespace {

// Stops the blinking timer when its window closes.
class KnipperStop : public QObject {
 public:
  KnipperStop(QTimer* timer, QObject* ouder) : QObject(ouder), timer_(timer) {}
  bool eventFilter(QObject*, QEvent* e) override {
    if (e->type() == QEvent::Close && timer_) timer_->stop();
    // False passes the event on, so the window still handles its own close.
    return false;
  }

 private:
  QPointer<QTimer> timer_;
};

void ZetAchtergrondKn(QWidget* w, const QColor& kleur) {
  QPalette p = w->palette();
  p.setColor(QPalette::Window, kleur);
  p.setColor(QPalette::Button, kleur);
  w->setAutoFillBackground(true);
  w->setPalette(p);
}

}  // namespace

QTimer* LaatKnipperen(QWidget* venster, std::vector<QWidget*> doelen, const QColor& kleur, int interval, int eerste,
                      std::function<bool()> zolang) {
  auto* timer = new QTimer(venster);
  auto aan = std::make_shared<bool>(false);
  // A QPointer becomes null when its widget is destroyed, and the tick skips it.
  std::vector<QPointer<QWidget>> ws(doelen.begin(), doelen.end());
  QObject::connect(timer, &QTimer::timeout, venster, [timer, interval, kleur, aan, ws, zolang, venster] {
    // The timer starts on `eerste`; with 1000 and 250 the ticks come at 1000, 1250 and 1500 ms.
    timer->setInterval(interval);
    *aan = !*aan && (!zolang || zolang());
    const QColor rust = venster->palette().color(QPalette::Button);
    // A control switched off rests: its greyed text would vanish against the attention
    // colour.
    for (const QPointer<QWidget>& w : ws)
      if (w) ZetAchtergrondKn(w, *aan && w->isEnabled() ? kleur : rust);
  });
  venster->installEventFilter(new KnipperStop(timer, venster));
  timer->start(eerste);
  return timer;
}

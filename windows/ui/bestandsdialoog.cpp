#include "windows/ui/bestandsdialoog.h"

#include <QApplication>
#include <QEvent>
#include <QFileDialog>
#include <QGuiApplication>
#include <QHeaderView>
#include <QScreen>
#include <QTreeView>
#include <QVariant>

#include "windows/ui/vensterplaatsing.h"

namespace {

constexpr int kDialoogBreedte = 860, kDialoogHoogte = 560;  // [px]

// Catches the first showing of every file dialog.
class BestandsDialoogFilter : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* o, QEvent* e) override {
    if (e->type() == QEvent::Show)
      if (auto* d = qobject_cast<QFileDialog*>(o); d && !d->property("kvRuim").toBool()) {
        d->setProperty("kvRuim", true);
        MaakBestandsDialoogRuim(*d);
      }
    return false;
  }
};

}  // namespace

void RuimeBestandsDialogen() {
  static BestandsDialoogFilter* filter = nullptr;
  if (filter || !qApp) return;
  filter = new BestandsDialoogFilter(qApp);
  qApp->installEventFilter(filter);
}

void MaakBestandsDialoogRuim(QFileDialog& d) {
  // 1. The size, centred on the place the dialog was given.
  const QScreen* scherm = d.screen() ? d.screen() : QGuiApplication::primaryScreen();
  const QRect gebied = scherm ? scherm->availableGeometry() : QRect(0, 0, 1920, 1080);
  const QSize maat = d.size().expandedTo(QSize(kDialoogBreedte, kDialoogHoogte)).boundedTo(gebied.size() * 0.9);
  const QPoint midden = d.geometry().center();
  d.resize(maat);
  if (d.isWindow()) {
    QRect r(QPoint(0, 0), maat);
    r.moveCenter(midden);
    d.move(BinnenGebied(r, gebied).topLeft());
  }

  // 2. The columns of the detail view: the name takes what the others leave; they follow
  //    what they show as the folder's details come in.
  auto* lijst = d.findChild<QTreeView*>("treeView");
  if (!lijst || !lijst->model()) return;
  QHeaderView* kop = lijst->header();
  kop->setStretchLastSection(false);
  kop->setSectionResizeMode(QHeaderView::ResizeToContents);
  kop->setSectionResizeMode(0, QHeaderView::Stretch);
}

#include "core/ui/vensterplaatsing.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QDialog>
#include <QGuiApplication>
#include <QLayout>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QVariant>
#include <QWidget>
#include <QWindow>

#include <algorithm>

#include "core/schaling.h"

namespace {

// Room kept for the title bar and border that the window manager adds around a top-level
// window whose frame is not known before it is shown [px].
constexpr int kRandBreedte = 8, kTitelHoogte = 32;

// The size of `venster` brought up to its size hint (and its minimum size hint). A window
// that was never given a size (Qt's 640 × 480 of an unsized widget) takes its size hint.
QSize MinstensHint(QWidget* venster) {
  venster->ensurePolished();
  if (QLayout* l = venster->layout()) l->activate();
  QSize maat = venster->testAttribute(Qt::WA_Resized) ? venster->size() : QSize(0, 0);
  if (venster->sizeHint().isValid()) maat = maat.expandedTo(venster->sizeHint());
  if (venster->minimumSizeHint().isValid()) maat = maat.expandedTo(venster->minimumSizeHint());
  return maat;
}

QScreen* SchermVan(const QWidget* venster) {
  if (const QWidget* ouder = venster->parentWidget())
    if (QScreen* s = ouder->window()->screen()) return s;
  return QGuiApplication::primaryScreen();
}

// Enter in the cell editor of a grid in `venster` takes the cell (as Enter does in every
// table) and goes no further: the OK that a second Enter gives then reads the typed value.
// False when no cell editor of `venster` has the focus.
bool NeemCelOver(QWidget* venster) {
  QWidget* focus = QApplication::focusWidget();
  if (!focus || !venster->isAncestorOf(focus)) return false;
  for (QWidget* w = focus->parentWidget(); w && w != venster; w = w->parentWidget()) {
    auto* grid = qobject_cast<QAbstractItemView*>(w);
    if (!grid) continue;
    // A cell editor is a child of the grid's viewport.
    if (!grid->viewport()->isAncestorOf(focus)) return false;
    QWidget* editor = focus;
    while (editor->parentWidget() != grid->viewport()) editor = editor->parentWidget();
    // As the grid's own delegate ends an edit on Enter: the text into the cell, the editor
    // closed, the focus back on the grid.
    QAbstractItemDelegate* d = grid->itemDelegateForIndex(grid->currentIndex());
    if (!d) return false;
    emit d->commitData(editor);
    emit d->closeEditor(editor, QAbstractItemDelegate::SubmitModelCache);
    return true;
  }
  return false;
}

void DrukStandaardKnop(QWidget* venster) {
  if (NeemCelOver(venster)) return;
  if (auto* knop = qobject_cast<QPushButton*>(QApplication::focusWidget());
      knop && venster->isAncestorOf(knop) && knop->isEnabled()) {
    knop->click();
    return;
  }
  for (QPushButton* knop : venster->findChildren<QPushButton*>())
    if (knop->isDefault() && knop->isVisible() && knop->isEnabled()) {
      knop->click();
      return;
    }
}

}  // namespace

QRect BinnenGebied(QRect r, const QRect& gebied) {
  if (r.width() > gebied.width()) r.setWidth(gebied.width());
  if (r.height() > gebied.height()) r.setHeight(gebied.height());
  if (r.right() > gebied.right()) r.moveRight(gebied.right());
  if (r.bottom() > gebied.bottom()) r.moveBottom(gebied.bottom());
  if (r.left() < gebied.left()) r.moveLeft(gebied.left());
  if (r.top() < gebied.top()) r.moveTop(gebied.top());
  return r;
}

QRect BewaardePlaatsBinnen(QRect plaats, const QRect& gebied) {
  if (plaats.bottom() > gebied.bottom()) plaats.moveTop(gebied.top() + RondHalfEven(0.5 * gebied.height()));
  if (plaats.right() > gebied.right()) plaats.moveLeft(gebied.left() + RondHalfEven(0.5 * gebied.width()));
  return BinnenGebied(plaats, gebied);
}

QSize KaderRand(const QWidget* venster) {
  if (!venster || !venster->isWindow()) return QSize(0, 0);
  const QSize rand = venster->frameGeometry().size() - venster->size();
  if (venster->isVisible() && !rand.isEmpty()) return rand;
  return QSize(kRandBreedte, kTitelHoogte);
}

void ToonOpScherm(QWidget* venster) {
  if (!venster) return;
  const QScreen* scherm = SchermVan(venster);
  const QRect gebied = scherm ? scherm->availableGeometry() : QRect(0, 0, 1920, 1080);

  // 1. At least the size hint, but no larger than the screen leaves room for.
  QSize maat = MinstensHint(venster);
  maat = maat.boundedTo(gebied.size() - QSize(kRandBreedte, kTitelHoogte));
  venster->resize(maat);

  // 2. A restored position stands; otherwise the window is centred over its parent.
  QRect r(venster->pos(), maat + KaderRand(venster));
  if (!venster->property("kvPositieHersteld").toBool()) {
    const QWidget* ouder = venster->parentWidget();
    r.moveCenter(ouder && ouder->isVisible() ? ouder->window()->frameGeometry().center() : gebied.center());
  }

  // 3. Wholly on the screen.
  venster->move(BinnenGebied(r, gebied).topLeft());
  venster->show();
  venster->raise();
  venster->activateWindow();
}

namespace {

// The place of `buur` on the screen that a window beside it keeps free: the frame of its
// child window when it lives in a workspace (the main window around it would send the other
// window over the main menu bar), else the frame of its window.
QRect KaderOpScherm(const QWidget* buur) {
  for (const QWidget* w = buur; w && !w->isWindow(); w = w->parentWidget())
    if (qobject_cast<const QMdiSubWindow*>(w)) return QRect(w->mapToGlobal(QPoint(0, 0)), w->size());
  return buur->window()->frameGeometry();
}

// Where a frame of size `maat` goes beside the frame `naast` (screen coordinates) within
// `gebied`: its top left corner.
QPoint PlaatsNaast(const QRect& naast, QSize maat, const QRect& gebied) {
  constexpr int kTussenruimte = 8;  // [px]
  QRect r(QPoint(0, naast.top()), maat);
  if (naast.right() + kTussenruimte + r.width() <= gebied.right())
    r.moveLeft(naast.right() + kTussenruimte);
  else if (naast.left() - kTussenruimte - r.width() >= gebied.left())
    r.moveRight(naast.left() - kTussenruimte);
  else
    r.moveRight(gebied.right());  // no room on either side: as far right as the screen allows
  return BinnenGebied(r, gebied).topLeft();
}

}  // namespace

void ZetNaast(QWidget* venster, const QWidget* buur) {
  if (!venster || !buur || venster->property("kvPositieHersteld").toBool()) return;
  const QWidget* b = buur->window();
  const QScreen* scherm = b->screen() ? b->screen() : QGuiApplication::primaryScreen();
  const QRect gebied = scherm ? scherm->availableGeometry() : QRect(0, 0, 1920, 1080);
  // The frame counted in, also before the window manager has put one around the window.
  const QPoint hoek = PlaatsNaast(KaderOpScherm(buur), venster->size() + KaderRand(venster), gebied);
  // The frame goes to that place: a shown window whose frame is not known yet would
  // otherwise have its inside put there and its title bar above the screen.
  QWindow* w = venster->windowHandle();
  if (w && venster->isWindow() && venster->isVisible() && venster->frameGeometry() == venster->geometry())
    w->setFramePosition(hoek);
  else
    venster->move(hoek);
}

QMdiSubWindow* ToonInWerkblad(QMdiArea* werkblad, QWidget* venster) {
  werkblad->setOption(QMdiArea::DontMaximizeSubWindowOnActivation, true);
  const QSize binnen = MinstensHint(venster);
  QMdiSubWindow* sub = werkblad->addSubWindow(venster);
  sub->setAttribute(Qt::WA_DeleteOnClose);
  // The frame's own part of its size hint: title bar and borders.
  const QSize rand = venster->sizeHint().isValid() ? sub->sizeHint() - venster->sizeHint() : QSize(0, 0);
  sub->resize((binnen + rand).expandedTo(sub->minimumSizeHint()));
  if (!qobject_cast<QDialog*>(venster)) EnterKiestStandaardKnop(venster);
  sub->show();
  // Inside the workspace; a window larger than the workspace keeps its size at the top left.
  const QRect gebied = werkblad->viewport()->rect();
  QRect r = sub->geometry();
  if (r.right() > gebied.right()) r.moveRight(gebied.right());
  if (r.bottom() > gebied.bottom()) r.moveBottom(gebied.bottom());
  if (r.left() < gebied.left()) r.moveLeft(gebied.left());
  if (r.top() < gebied.top()) r.moveTop(gebied.top());
  sub->move(r.topLeft());
  return sub;
}

bool SluitVenster(QWidget* venster) {
  if (!venster) return true;
  if (auto* sub = qobject_cast<QMdiSubWindow*>(venster->parentWidget())) return sub->close();
  return venster->close();
}

void EnterKiestStandaardKnop(QWidget* venster) {
  // Only a window with a default button: Enter stays with the text fields of any other.
  const auto knoppen = venster->findChildren<QPushButton*>();
  if (std::none_of(knoppen.begin(), knoppen.end(), [](const QPushButton* k) { return k->isDefault(); })) return;
  for (const int toets : {Qt::Key_Return, Qt::Key_Enter}) {
    auto* sneltoets = new QShortcut(QKeySequence(toets), venster);
    sneltoets->setContext(Qt::WidgetWithChildrenShortcut);
    QObject::connect(sneltoets, &QShortcut::activated, venster, [venster] { DrukStandaardKnop(venster); });
  }
}

#include "windows/ui/vensterplaatsing.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QBoxLayout>
#include <QChildEvent>
#include <QDialog>
#include <QFont>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QLayout>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QVariant>
#include <QWidget>
#include <QWindow>

#include <algorithm>
#include <vector>

#include "core/schaling.h"

namespace {

// Room kept for the title bar and border that the window manager adds around a top-level
// window whose frame is not known before it is shown [px].
constexpr int kRandBreedte = 8, kTitelHoogte = 32;
// Room on a title bar beside the title: the window's icon, its minimise, maximise and close
// buttons and the borders, as the common window managers draw them [px].
constexpr int kTitelKnoppen = 120;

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

// Makes a window whose box layout fixes its size (QLayout::SetFixedSize) at least `breedte`
// wide: a strut across a vertical box, an empty spacer in a horizontal one, neither of which
// adds spacing. Nothing for another layout; false when nothing was added.
bool MaakLayoutBreed(QWidget* venster, int breedte) {
  auto* box = qobject_cast<QBoxLayout*>(venster->layout());
  if (!box || box->sizeConstraint() != QLayout::SetFixedSize) return false;
  const QMargins m = box->contentsMargins();
  const int extra = breedte - venster->sizeHint().width();
  if (extra <= 0) return false;
  if (box->direction() == QBoxLayout::TopToBottom || box->direction() == QBoxLayout::BottomToTop)
    box->addStrut(breedte - m.left() - m.right());
  else
    box->addSpacerItem(new QSpacerItem(extra, 0, QSizePolicy::Fixed, QSizePolicy::Minimum));
  box->activate();
  return true;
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

// The frame closed after its window closed or hid itself, once the handler that did so has
// ended; nothing when the frame went meanwhile, was closed, minimised or shaded, or its
// window was shown again.
void SluitLeegKader(QPointer<QMdiSubWindow> kader) {
  QMetaObject::invokeMethod(
      qApp,
      [kader] {
        if (!kader || kader->isHidden() || kader->isMinimized() || kader->isShaded()) return;
        if (const QWidget* w = kader->widget(); w && !w->isHidden()) return;
        kader->close();
      },
      Qt::QueuedConnection);
}

// Keeps one frame of the workspace and the window inside it together (BewaakWerkblad).
class KaderWachter : public QObject {
 public:
  explicit KaderWachter(QMdiSubWindow* kader) : QObject(kader), kader_(kader) {
    kader->setProperty("kvKaderBewaakt", true);
    kader->installEventFilter(this);
    VolgVenster();
  }

  bool eventFilter(QObject* o, QEvent* e) override {
    if (o == kader_) {
      if (e->type() == QEvent::Show) {
        VolgVenster();
        // Shown by the program (not the main window coming back from the task bar, which
        // leaves the frames where the user put them), after the opener's own placing (a
        // stored position, beside a table).
        if (!e->spontaneous())
          QMetaObject::invokeMethod(kader_, [k = kader_] { PasInWerkblad(k); }, Qt::QueuedConnection);
      }
      return false;
    }
    if (o != venster_) return false;
    switch (e->type()) {
      case QEvent::Close:
        // The window closed itself already; the frame's close asks it once more, and its
        // close (a question, the position stored, a snapshot put back) must not run twice.
        if (gesloten_) {
          e->accept();
          return true;
        }
        sluitend_ = true;
        QMetaObject::invokeMethod(this, [this] { sluitend_ = false; }, Qt::QueuedConnection);
        break;
      case QEvent::Hide:
        // Hidden by its own hand: not with its frame, not by the frame's minimise or shade.
        if (venster_->isHidden() && !kader_->isHidden() && !kader_->isMinimized() && !kader_->isShaded()) {
          gesloten_ = sluitend_;
          SluitLeegKader(kader_);
        }
        break;
      case QEvent::Show:
        gesloten_ = false;
        break;
      default:
        break;
    }
    return false;
  }

 private:
  void VolgVenster() {
    QWidget* w = kader_->widget();
    if (!w || w == venster_) return;
    if (venster_) venster_->removeEventFilter(this);
    venster_ = w;
    gesloten_ = sluitend_ = false;
    w->installEventFilter(this);
    // A window deleted without closing leaves its frame empty too.
    QPointer<QMdiSubWindow> kader(kader_);
    connect(w, &QObject::destroyed, qApp, [kader] { SluitLeegKader(kader); });
  }

  QMdiSubWindow* kader_;
  QPointer<QWidget> venster_;
  bool sluitend_ = false;  // a close of the window is under way
  bool gesloten_ = false;  // the window closed itself
};

void BewaakKader(QMdiSubWindow* kader) {
  if (kader && !kader->property("kvKaderBewaakt").toBool()) new KaderWachter(kader);
}

// Gives every frame that comes into the workspace its KaderWachter.
class WerkbladWachter : public QObject {
 public:
  using QObject::QObject;
  bool eventFilter(QObject*, QEvent* e) override {
    // A frame is polished just before it is first shown, its window inside it by then.
    if (e->type() == QEvent::ChildPolished)
      BewaakKader(qobject_cast<QMdiSubWindow*>(static_cast<QChildEvent*>(e)->child()));
    return false;
  }
};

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

int TitelBreedte(const QWidget* venster) {
  if (!venster || venster->windowTitle().isEmpty()) return 0;
  // The window manager's own title font is not known here (the library's stand-in for it is
  // a generic large font); a title bar's font is about the program's, in bold.
  QFont f = QApplication::font();
  f.setBold(true);
  return QFontMetrics(f).horizontalAdvance(venster->windowTitle()) + kTitelKnoppen;
}

void ToonOpScherm(QWidget* venster) {
  if (!venster) return;
  const QScreen* scherm = SchermVan(venster);
  const QRect gebied = scherm ? scherm->availableGeometry() : QRect(0, 0, 1920, 1080);
  const QSize ruimte = gebied.size() - QSize(kRandBreedte, kTitelHoogte);

  // 1. At least the size hint and as wide as the title needs, but no larger than the
  //    screen leaves room for.
  QSize maat = MinstensHint(venster);
  if (const int titel = std::min(TitelBreedte(venster), ruimte.width()); maat.width() < titel) {
    if (MaakLayoutBreed(venster, titel)) maat = MinstensHint(venster);
    maat.setWidth(std::max(maat.width(), titel));
  }
  maat = maat.boundedTo(ruimte);
  venster->resize(maat);

  // 2. A restored position stands; otherwise the window is centred over its parent.
  QRect r(venster->pos(), maat + KaderRand(venster));
  if (!venster->property("kvPositieHersteld").toBool()) {
    const QWidget* ouder = venster->parentWidget();
    r.moveCenter(ouder && ouder->isVisible() ? ouder->window()->frameGeometry().center() : gebied.center());
  }

  // 3. Wholly on the screen; once more after the first layout, which may have made the
  //    window larger than it reckoned (a style, items added while it was being shown).
  venster->move(BinnenGebied(r, gebied).topLeft());
  venster->show();
  venster->raise();
  venster->activateWindow();
  QMetaObject::invokeMethod(
      venster,
      [venster, gebied] {
        const QRect kader(venster->frameGeometry().topLeft(), venster->size() + KaderRand(venster));
        if (!gebied.contains(kader)) venster->move(BinnenGebied(kader, gebied).topLeft());
      },
      Qt::QueuedConnection);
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

// A child window of the workspace beside `buur`: inside the workspace, and narrowed to the
// room on the wider side of `buur` when it fits on neither (never below its minimum).
void ZetKaderNaast(QMdiSubWindow* kader, const QWidget* buur) {
  constexpr int kTussenruimte = 8;  // [px], as PlaatsNaast
  const QWidget* vlak = kader->mdiArea()->viewport();
  const QRect gebied(vlak->mapToGlobal(QPoint(0, 0)), vlak->size());
  const QRect naast = KaderOpScherm(buur);
  QSize maat = kader->size().boundedTo(gebied.size());
  const int ruimte = std::max(naast.left() - kTussenruimte - gebied.left(), gebied.right() - naast.right() - kTussenruimte);
  const int minimum = std::max(kader->minimumSizeHint().width(), kader->minimumWidth());
  if (maat.width() > ruimte) maat.setWidth(std::min(gebied.width(), std::max(ruimte, minimum)));
  kader->resize(maat);
  kader->move(vlak->mapFromGlobal(PlaatsNaast(naast, maat, gebied)));
}

}  // namespace

void ZetNaast(QWidget* venster, const QWidget* buur) {
  if (!venster || !buur || venster->property("kvPositieHersteld").toBool()) return;
  if (auto* kader = qobject_cast<QMdiSubWindow*>(venster->parentWidget()); kader && kader->mdiArea()) {
    ZetKaderNaast(kader, buur);
    return;
  }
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
  BewaakWerkblad(werkblad);
  const QSize binnen = MinstensHint(venster);
  QMdiSubWindow* sub = werkblad->addSubWindow(venster);
  sub->setAttribute(Qt::WA_DeleteOnClose);
  BewaakKader(sub);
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

void BewaakWerkblad(QMdiArea* werkblad) {
  if (!werkblad || werkblad->property("kvWerkbladBewaakt").toBool()) return;
  werkblad->setProperty("kvWerkbladBewaakt", true);
  werkblad->viewport()->installEventFilter(new WerkbladWachter(werkblad));
  for (QMdiSubWindow* kader : werkblad->subWindowList()) BewaakKader(kader);
}

void PasInWerkblad(QMdiSubWindow* kader) {
  QMdiArea* werkblad = kader ? kader->mdiArea() : nullptr;
  if (!werkblad || !kader->isVisible() || kader->isMinimized() || kader->isMaximized() || kader->isShaded()) return;
  const QRect gebied = werkblad->viewport()->rect();
  if (gebied.isEmpty()) return;
  // 1. At least the window's size hint with the frame's title bar and borders, but no
  //    larger than the workspace (nor smaller than the frame's own minimum).
  QSize maat = kader->size();
  if (const QWidget* w = kader->widget()) {
    const QMargins m = kader->contentsMargins();  // the title bar and borders around the window
    const QSize rand(m.left() + m.right(), m.top() + m.bottom());
    QSize hint = w->sizeHint();
    if (w->minimumSizeHint().isValid()) hint = hint.expandedTo(w->minimumSizeHint());
    if (hint.isValid()) maat = maat.expandedTo(hint + rand);
  }
  maat = maat.boundedTo(gebied.size()).expandedTo(kader->minimumSize());
  if (maat != kader->size()) kader->resize(maat);
  // 2. Wholly inside; a frame that cannot shrink that far keeps its title bar in view.
  const QPoint hoek = BinnenGebied(kader->geometry(), gebied).topLeft();
  if (hoek != kader->pos()) kader->move(hoek);
}

void CascadeerWerkblad(QMdiArea* werkblad) {
  if (!werkblad) return;
  const QRect gebied = werkblad->viewport()->rect();
  if (gebied.isEmpty()) return;
  // 1. The windows to place, the one in front last.
  std::vector<QMdiSubWindow*> kaders;
  for (QMdiSubWindow* k : werkblad->subWindowList(QMdiArea::StackingOrder))
    if (k->isVisible() && !k->isMinimized()) kaders.push_back(k);
  if (kaders.empty()) return;
  QMdiSubWindow* actief = werkblad->activeSubWindow();
  // 2. One step is a title bar; as many steps as half the workspace's height holds.
  const int stap = std::max(kaders.front()->contentsMargins().top(), 16);
  const int plaatsen = std::clamp(gebied.height() / 2 / stap + 1, 1, static_cast<int>(kaders.size()));
  const QSize maat = gebied.size() - QSize((plaatsen - 1) * stap, (plaatsen - 1) * stap);
  // 3. Each window its place and size, its size hint kept where the workspace has the room.
  for (std::size_t i = 0; i < kaders.size(); ++i) {
    QMdiSubWindow* k = kaders[i];
    if (k->isMaximized()) k->showNormal();
    const int plek = static_cast<int>(i) % plaatsen;
    QSize eigen = maat;
    if (const QWidget* w = k->widget()) {
      const QMargins m = k->contentsMargins();
      eigen = eigen.expandedTo(w->sizeHint() + QSize(m.left() + m.right(), m.top() + m.bottom()));
    }
    const QRect r(gebied.topLeft() + QPoint(plek * stap, plek * stap), eigen.boundedTo(gebied.size()));
    k->setGeometry(BinnenGebied(r, gebied));
    k->raise();
  }
  if (actief && actief->isVisible() && !actief->isMinimized()) {
    actief->raise();
    werkblad->setActiveSubWindow(actief);
  }
}

void EnterKiestStandaardKnop(QWidget* venster) {
  // Only a window with a default button: Enter stays with the text fields of any other.
  const auto knoppen = venster->findChildren<QPushButton*>();
  if (std::none_of(knoppen.begin(), knoppen.end(), [](const QPushButton* k) { return k->isDefault(); })) return;
  // Outside a dialog an auto-default button loses its default mark when it loses the focus:
  // after one click on it (a generation refused) and a field corrected, Enter found no
  // button. The default buttons keep their mark.
  for (QPushButton* k : knoppen)
    if (k->isDefault()) k->setAutoDefault(false);
  for (const int toets : {Qt::Key_Return, Qt::Key_Enter}) {
    auto* sneltoets = new QShortcut(QKeySequence(toets), venster);
    sneltoets->setContext(Qt::WidgetWithChildrenShortcut);
    QObject::connect(sneltoets, &QShortcut::activated, venster, [venster] { DrukStandaardKnop(venster); });
  }
}

/*
 * Connects the load calculators with the table grids they feed. At most one window of each kind is
 * opened, found again by its type, and placed beside the table. One event filter turns a press and
 * move on a result field into a drag; another sits on a grid's viewport, translates the drop point
 * to a cell and hands it to the table's two callbacks. The dragged data serves to recognise the
 * drag: its number is not read here, but comes from HuidigeRekenlast, which reads the chosen text
 * of the one open calculator. The press must therefore have chosen a field before the drop.
 */
#include "design/ui/rekenlasten.h"

#include <QApplication>
#include <QDrag>
#include <QDragEnterEvent>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QHeaderView>
#include <QLineEdit>
#include <QMimeData>
#include <QMouseEvent>
#include <QPushButton>

#include "core/instellingen.h"
#include "design/sneeuwbelasting.h"
#include "design/ui/sneeuwbelastingvenster.h"
#include "design/ui/windbelastingvenster.h"
#include "model/model.h"
#include "numbers/eenheden.h"
#include "numbers/format.h"
#include "texts/localizer.h"
#include "windows/ui/openvensters.h"
#include "windows/ui/qtekst.h"
#include "windows/ui/stringgrid.h"
#include "windows/ui/vensterplaatsing.h"

namespace {
// A calculator sits beside the table it feeds, wherever it stood before: its loads are
// dragged into that table.
void NaastDeTabel(QWidget* rekenmachine, const QWidget* tabel) {
  if (!tabel) return;
  rekenmachine->setProperty("kvPositieHersteld", false);
  ZetNaast(rekenmachine, tabel);
}
}  // namespace

// When a wind window is open already, both arguments go unused: the window keeps the document and
// the owner of the call that made it.
WindBelastingVenster* OpenWindBelasting(InvoerDocument& document, QWidget* eigenaar) {
  if (auto* w = OpenVenster<WindBelastingVenster>()) {
    w->show();
    w->raise();
    w->activateWindow();
    return w;
  }
  auto* w = new WindBelastingVenster(document, eigenaar);
  w->Toon();
  NaastDeTabel(w, eigenaar);
  return w;
}

SneeuwBelastingVenster* OpenSneeuwBelasting(InvoerDocument& document, QWidget* eigenaar) {
  if (auto* s = OpenVenster<SneeuwBelastingVenster>()) {
    s->show();
    s->raise();
    s->activateWindow();
    return s;
  }
  // The window is a child of `eigenaar` and deletes itself on closing, so a caller must not keep
  // the returned pointer.
  auto* s = new SneeuwBelastingVenster(document, eigenaar);
  // Toon restores the saved position, so the placing beside the table has to come after it.
  s->Toon();
  NaastDeTabel(s, eigenaar);
  return s;
}

QPushButton* MaakSneeuwKnop(InvoerDocument& document, QWidget* tabel) {
  auto* b = new QPushButton(Q(TResourceLocalizer::Tekst(instellingen().TaalOffset, 4246)), tabel);
  b->setObjectName("BitBtn5");
  // The document is captured by reference and must outlive the table; `tabel` as context ends the
  // connection when the table is destroyed.
  QObject::connect(b, &QPushButton::clicked, tabel, [&document, tabel] { OpenSneeuwBelasting(document, tabel); });
  return b;
}

QPushButton* MaakWindKnop(InvoerDocument& document, QWidget* tabel) {
  auto* b = new QPushButton(Q(TResourceLocalizer::Tekst(instellingen().TaalOffset, 4274)), tabel);
  b->setObjectName("BitBtn6");
  QObject::connect(b, &QPushButton::clicked, tabel, [&document, tabel] { OpenWindBelasting(document, tabel); });
  return b;
}

std::optional<double> RekenlastFactor(const Model& m) { return LijnlastFactorUitKNPerM(m.Eenheden); }

RekenlastBron HuidigeRekenlastBron() {
  const bool wind = OpenVenster<WindBelastingVenster>() != nullptr;
  const bool sneeuw = OpenVenster<SneeuwBelastingVenster>() != nullptr;
  // Equal means neither or both are open; with both, nothing tells which of the two a drop came
  // from.
  if (wind == sneeuw) return RekenlastBron::Geen;
  return wind ? RekenlastBron::Wind : RekenlastBron::Sneeuw;
}

std::optional<Rekenlast> HuidigeRekenlast() {
  Rekenlast r;
  r.bron = HuidigeRekenlastBron();
  std::string tekst;
  if (r.bron == RekenlastBron::Wind) {
    const auto* w = OpenVenster<WindBelastingVenster>();
    tekst = w->Windlast;
    r.loodrecht = w->LoodrechtStaaf;
  } else if (r.bron == RekenlastBron::Sneeuw) {
    tekst = OpenVenster<SneeuwBelastingVenster>()->SneeuwLast;
  } else {
    return std::nullopt;
  }
  // Text that is no number, such as that of an empty result field, gives no load. The value stays
  // in kN/m; the conversion by RekenlastFactor is left to the caller.
  const auto w = LeesCalculatorGetal(tekst);
  if (!w) return std::nullopt;
  r.kNm = *w;
  return r;
}

std::string RekenlastCelTekst(double waarde) { return FloatToStrF(waarde, FloatFormat::General, 6, 0); }

namespace {

// Takes the drops of the calculators on a grid's cells.
class RekenlastOntvanger : public QObject {
 public:
  RekenlastOntvanger(StringGrid* grid, std::function<bool(int, int)> welkom, std::function<void(int, int)> laten)
      : QObject(grid), grid_(grid), viewport_(grid->viewport()), welkom_(std::move(welkom)), laten_(std::move(laten)) {
    grid->setAcceptDrops(true);
    grid->viewport()->setAcceptDrops(true);
    grid->viewport()->installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject* o, QEvent* e) override {
    if (o != viewport_) return false;
    switch (e->type()) {
      case QEvent::DragEnter:
      case QEvent::DragMove: {
        // The enter and move events both derive from QDropEvent, so one cast serves the two cases.
        auto* d = static_cast<QDropEvent*>(e);
        // A drag of another kind passes on to the grid's own handling.
        if (!d->mimeData()->hasFormat(RekenlastMime)) return false;
        const auto [kol, rij] = Cel(d->position().toPoint());
        if (kol >= 0 && welkom_(kol, rij))
          d->acceptProposedAction();
        else
          d->ignore();
        // A drag enter must be accepted for moves to follow.
        if (e->type() == QEvent::DragEnter) d->acceptProposedAction();
        return true;
      }
      case QEvent::Drop: {
        auto* d = static_cast<QDropEvent*>(e);
        if (!d->mimeData()->hasFormat(RekenlastMime)) return false;
        const auto [kol, rij] = Cel(d->position().toPoint());
        // The cell is asked again here, because a drag enter is accepted even over a cell that
        // takes no load.
        if (kol >= 0 && welkom_(kol, rij)) {
          d->acceptProposedAction();
          laten_(kol, rij);
        } else {
          d->ignore();
        }
        return true;
      }
      default:
        return false;
    }
  }

 private:
  std::pair<int, int> Cel(QPoint p) const {
    // Both count from the first cell that is not fixed and give -1 outside the cells. With one
    // fixed column and one fixed row, the top left cell 0, 0 becomes 1, 1.
    const int dk = grid_->columnAt(p.x()), dr = grid_->rowAt(p.y());
    if (dk < 0 || dr < 0) return {-1, -1};
    return {dk + grid_->FixedCols(), dr + grid_->FixedRows()};
  }
  StringGrid* grid_;
  // The viewport whose events the filter takes, kept: the grid is not asked for it while it
  // is being destroyed (its viewport still gets events then).
  QWidget* viewport_;
  std::function<bool(int, int)> welkom_;
  std::function<void(int, int)> laten_;
};

// Ahead of a grid's own row drag (a filter installed later runs first): swallows the press
// on a row's number while a calculator it names is open.
class RijSleepRem : public QObject {
 public:
  RijSleepRem(StringGrid* grid, RijSlepenGestopt door) : QObject(grid), kop_(grid->verticalHeader()->viewport()), door_(door) {
    kop_->installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject* o, QEvent* e) override {
    if (o != kop_ || e->type() != QEvent::MouseButtonPress) return false;
    // An open wind window holds the drag back for both values of `door_`; the snow window does so
    // for DoorWindOfSneeuw only.
    if (OpenVenster<WindBelastingVenster>()) return true;
    return door_ == RijSlepenGestopt::DoorWindOfSneeuw && OpenVenster<SneeuwBelastingVenster>();
  }

 private:
  QWidget* kop_;  // the row header's viewport, kept as the viewport above
  RijSlepenGestopt door_;
};

}  // namespace

void StopRijSlepenMetRekenmachineOpen(StringGrid* grid, RijSlepenGestopt door) { new RijSleepRem(grid, door); }

void NeemRekenlastenAan(StringGrid* grid, std::function<bool(int, int)> welkom, std::function<void(int, int)> laten) {
  new RekenlastOntvanger(grid, std::move(welkom), std::move(laten));
}

RekenlastSleepBron::RekenlastSleepBron(std::vector<QLineEdit*> velden, std::function<void(int)> gekozen,
                                       QObject* ouder)
    : QObject(ouder), velden_(std::move(velden)), kies_(std::move(gekozen)) {
  for (QLineEdit* v : velden_) v->installEventFilter(this);
}

void RekenlastSleepBron::Kies(int i) {
  // Set before the callback runs, so that Gekozen() already gives the new field there.
  gekozen_ = i;
  if (kies_) kies_(i);
}

bool RekenlastSleepBron::eventFilter(QObject* o, QEvent* e) {
  int i = -1;
  for (std::size_t k = 0; k < velden_.size(); ++k)
    if (velden_[k] == o) i = static_cast<int>(k);
  if (i < 0) return false;
  if (e->type() == QEvent::MouseButtonPress) {
    auto* m = static_cast<QMouseEvent*>(e);
    Kies(i);
    start_ = m->position().toPoint();
    // Any button chooses the field, but only the left one arms the drag. The press still goes on
    // to the field, which places its cursor.
    ingedrukt_ = m->button() == Qt::LeftButton;
    return false;
  }
  if (e->type() == QEvent::MouseButtonRelease) {
    ingedrukt_ = false;
    return false;
  }
  if (e->type() == QEvent::MouseMove && ingedrukt_ && i == gekozen_) {
    auto* m = static_cast<QMouseEvent*>(e);
    // The distance is the sum of both directions: with a start distance of 10, a move of 6 across
    // and 3 down counts 9 and starts nothing yet.
    if ((m->position().toPoint() - start_).manhattanLength() < QApplication::startDragDistance()) return false;
    // Disarmed before exec, which runs its own event loop until the drop; the release that ends
    // the drag need not reach this filter.
    ingedrukt_ = false;
    const QString tekst = velden_[static_cast<std::size_t>(i)]->text().trimmed();
    if (tekst.isEmpty()) return true;
    auto* mime = new QMimeData;
    // The own format is what the grids look for; the plain text beside it lets other drop targets
    // take the number.
    mime->setData(RekenlastMime, tekst.toUtf8());
    mime->setText(tekst);
    auto* drag = new QDrag(velden_[static_cast<std::size_t>(i)]);
    // The drag takes ownership of the data, and Qt disposes of the drag itself.
    drag->setMimeData(mime);
    drag->exec(Qt::CopyAction);
    return true;
  }
  return false;
}

/*
 * Keeps exact numbers behind the rounded text of a StringGrid and adds mark cells, copying,
 * pasting, undo and redo. A cell filled by ZetWaarde has its number in waarden_; text that is
 * typed, pasted or copied from an edited cell puts the cell in bewerkt_, and from then on Lees
 * parses the text instead. Undo steps hold texts plus the earlier edited state, so a cell can go
 * back to its stored number. Columns and rows count the fixed ones, which are subtracted wherever
 * Qt items or indexes are addressed.
 */
#include "barprops/ui/gegevensgrid.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QTableWidgetItem>

#include <algorithm>

#include "core/shell.h"
#include "model/model.h"
#include "numbers/klembordtabel.h"
#include "numbers/tabelcellen.h"
#include "windows/ui/qtekst.h"
#include "windows/ui/stringgrid.h"

namespace {

const QColor LichtGrijs(224, 224, 224);
const QColor Zilver(192, 192, 192);

// A mark cell: its box, and the current cell framed as a whole. It has no editor and does
// not switch the box itself (the window does, on the press): the grid's own delegate would
// switch a checkable box back on the release and open an empty text field beside the box
// on a double click. The focus frame of the text part, which looks like such a field, is
// not drawn.
class VinkCelDelegate final : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;

  QWidget* createEditor(QWidget*, const QStyleOptionViewItem&, const QModelIndex&) const override { return nullptr; }

  bool editorEvent(QEvent*, QAbstractItemModel*, const QStyleOptionViewItem&, const QModelIndex&) override {
    return false;
  }

  void paint(QPainter* p, const QStyleOptionViewItem& optie, const QModelIndex& index) const override {
    QStyleOptionViewItem o(optie);
    const bool huidig = o.state & QStyle::State_HasFocus;
    // Cleared in the copied option only, so the base class paints no focus frame; huidig has kept
    // the answer for the frame drawn below.
    o.state &= ~QStyle::State_HasFocus;
    QStyledItemDelegate::paint(p, o, index);
    if (!huidig) return;
    p->save();
    p->setPen(QPen(o.palette.color(QPalette::Highlight), 1));
    // A pen of one pixel draws at the right and bottom edge of the rectangle given: for a cell 20
    // wide the width becomes 19, and the line falls on pixel 19, still inside the cell.
    p->drawRect(o.rect.adjusted(0, 0, -1, -1));
    p->restore();
  }
};

}  // namespace

GegevensGrid::GegevensGrid(StringGrid* grid, Shell& shell, QObject* ouder)
    : QObject(ouder), grid_(grid), viewport_(grid->viewport()), shell_(shell) {
  // The edited state is noted before the first keystroke, because TekstGetypt marks the cell as
  // edited while the editor is still open; the undo step made on closing needs the state from
  // before.
  connect(grid_, &StringGrid::EditorGeopend, this, [this](int k, int r, const QString&) { editorOnbewerkt_ = !IsBewerkt(k, r); });
  connect(grid_, &StringGrid::TekstGetypt, this, [this](int k, int r, const QString&) { bewerkt_.insert({k, r}); });
  connect(grid_, &StringGrid::EditorGesloten, this, [this](int k, int r, const QString& voor, const QString& na) {
    if (voor == na) return;
    undo_.Voeg({{k, r, voor.toStdString(), na.toStdString(), editorOnbewerkt_}});
    Knoppen();
  });
  connect(grid_, &StringGrid::KopieerToets, this, [this] { Kopieer(); });
  connect(grid_, &StringGrid::PlakToets, this, [this] { Plak(); });
  connect(grid_, &StringGrid::HerstelToets, this, [this] { Undo(); });
  connect(grid_, &StringGrid::RedoToets, this, [this] { Redo(); });
  connect(grid_, &StringGrid::RijGesleept, this, [this](int bron, int doel) {
    // Both rows must be allowed, the source as well as the target; without a MagSlepen every row
    // may take part.
    if (MagSlepen && (!MagSlepen(bron) || !MagSlepen(doel))) return;
    // An empty SleepKolommen stands for every column that is neither fixed nor a mark column.
    std::vector<int> kolommen = SleepKolommen;
    if (kolommen.empty())
      for (int k = grid_->FixedCols(); k < grid_->ColCount(); ++k)
        if (!IsVinkKolom(k)) kolommen.push_back(k);
    KopieerRij(bron, doel, kolommen);
    if (instellingen().GeluidBoodschap) shell_.Speel(Geluid::Sterretje);
  });
  connect(grid_, &QTableWidget::cellPressed, this,
          [this](int r, int k) { DrukVink(k + grid_->FixedCols(), r + grid_->FixedRows()); });
  // Space on the current mark cell does what a press does; so does the second click of a
  // double click, as on a check box.
  grid_->installEventFilter(this);
  viewport_->installEventFilter(this);
}

// Register the column before ZetKiesbaar is used on it, or its cells get the flags of text cells.
// Qt does not take ownership of a column delegate, so the grid is its parent; the cast keeps a
// repeated call from making another one.
void GegevensGrid::ZetVinkKolom(int kol) {
  vinkKolommen_.insert(kol);
  const int k = kol - grid_->FixedCols();
  if (k >= 0 && !dynamic_cast<VinkCelDelegate*>(grid_->itemDelegateForColumn(k)))
    grid_->setItemDelegateForColumn(k, new VinkCelDelegate(grid_));
}

// True only when VinkGedrukt was called, which lets eventFilter swallow just the events that did
// something. The box is not changed here: the handler has to do that through ZetVink.
bool GegevensGrid::DrukVink(int kol, int rij) {
  if (rij < grid_->FixedRows() || !IsVinkKolom(kol) || !IsKiesbaar(kol, rij) || !VinkGedrukt) return false;
  VinkGedrukt(kol, rij);
  return true;
}

bool GegevensGrid::eventFilter(QObject* o, QEvent* e) {
  if (o == viewport_ && e->type() == QEvent::MouseButtonDblClick) {
    const auto* m = static_cast<const QMouseEvent*>(e);
    const QModelIndex ix = grid_->indexAt(m->position().toPoint());
    if (m->button() == Qt::LeftButton && ix.isValid() &&
        DrukVink(ix.column() + grid_->FixedCols(), ix.row() + grid_->FixedRows()))
      return true;
  }
  if (o == grid_ && e->type() == QEvent::KeyPress) {
    const auto* k = static_cast<const QKeyEvent*>(e);
    const bool gewoon = !(k->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
    // Auto-repeat is left out, otherwise holding the space bar would keep switching the mark.
    if (k->key() == Qt::Key_Space && gewoon && !k->isAutoRepeat() && DrukVink(grid_->Col(), grid_->Row())) return true;
  }
  return QObject::eventFilter(o, e);
}

int GegevensGrid::EersteRij() const { return grid_->FixedRows(); }

// Signals are blocked so that filling a cell does not look like a change by the user. The earlier
// blocking state is put back, not simply false, so a caller that had blocked them already stays
// blocked.
void GegevensGrid::ZetWaarde(int kol, int rij, double waarde, const std::string& tekst) {
  const bool blok = grid_->blockSignals(true);
  grid_->ZetCel(kol, rij, tekst);
  grid_->blockSignals(blok);
  waarden_[{kol, rij}] = waarde;
  bewerkt_.erase({kol, rij});
}

void GegevensGrid::ZetVink(int kol, int rij, bool aan) {
  const bool blok = grid_->blockSignals(true);
  grid_->ZetCel(kol, rij, "");
  if (QTableWidgetItem* i = grid_->item(rij - grid_->FixedRows(), kol - grid_->FixedCols())) {
    i->setData(Qt::CheckStateRole, aan ? Qt::Checked : Qt::Unchecked);
    // Enabled only: the cell can be pressed, but Qt will not select it, edit it or switch its box.
    i->setFlags(Qt::ItemIsEnabled);
    i->setBackground(LichtGrijs);
  }
  grid_->blockSignals(blok);
}

void GegevensGrid::ZetGrijs(int kol, int rij, bool grijs) {
  if (QTableWidgetItem* i = grid_->item(rij - grid_->FixedRows(), kol - grid_->FixedCols())) {
    if (grijs)
      i->setForeground(Zilver);
    else
      i->setData(Qt::ForegroundRole, QVariant());
  }
}

void GegevensGrid::ZetKiesbaar(int kol, int rij, bool kiesbaar) {
  if (kiesbaar)
    nietKiesbaar_.erase({kol, rij});
  else
    nietKiesbaar_.insert({kol, rij});
  // Mark cells keep the flags given by ZetVink; for them the entry in nietKiesbaar_ is enough,
  // since DrukVink tests it.
  if (IsVinkKolom(kol)) return;
  if (QTableWidgetItem* i = grid_->item(rij - grid_->FixedRows(), kol - grid_->FixedCols()))
    i->setFlags(kiesbaar ? (Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsEditable) : Qt::ItemIsEnabled);
}

bool GegevensGrid::IsKiesbaar(int kol, int rij) const { return nietKiesbaar_.count({kol, rij}) == 0; }

// The stored numbers and the cells barred from choice remain. With the edited marks gone, Lees
// returns the stored number for every cell, whatever its text says.
void GegevensGrid::Wis() {
  bewerkt_.clear();
  undo_.Wis();
  Knoppen();
}

// A cell set to 1.2345 and shown as 1.23 gives 1.2345 until its text is edited, and 1.23 after
// that. An unedited cell without a stored number gives 0 and still counts as read.
bool GegevensGrid::Lees(int kol, int rij, double& waarde) const {
  if (IsBewerkt(kol, rij)) return LeesGetalCel(grid_->Cel(kol, rij), waarde);
  const auto i = waarden_.find({kol, rij});
  waarde = i == waarden_.end() ? 0.0 : i->second;
  return true;
}

// waarden_ is left alone, so with onbewerkt true the cell reads as its stored number again.
void GegevensGrid::ZetTekst(int kol, int rij, const std::string& tekst, bool onbewerkt) {
  const bool blok = grid_->blockSignals(true);
  grid_->ZetCel(kol, rij, tekst);
  grid_->blockSignals(blok);
  if (onbewerkt)
    bewerkt_.erase({kol, rij});
  else
    bewerkt_.insert({kol, rij});
}

void GegevensGrid::PasToe(const UndoRedoStap& stap, bool terug) {
  if (terug) {
    // Backwards, so that a cell occurring twice in a step ends with its oldest text: after A to B
    // and B to C, undo finishes on A.
    for (auto it = stap.rbegin(); it != stap.rend(); ++it) ZetTekst(it->ACol, it->ARow, it->ValueUndo, it->OnbewerktVoor);
  } else {
    for (const auto& c : stap) ZetTekst(c.ACol, c.ARow, c.ValueRedo, false);
  }
  if (Gewijzigd) Gewijzigd();
}

void GegevensGrid::Undo() {
  // The editor is closed first, so that no cell is rewritten underneath text still being typed.
  grid_->SluitEditor();
  if (const UndoRedoStap* s = undo_.Undo()) PasToe(*s, true);
  Knoppen();
}

void GegevensGrid::Redo() {
  grid_->SluitEditor();
  if (const UndoRedoStap* s = undo_.Redo()) PasToe(*s, false);
  Knoppen();
}

void GegevensGrid::ZetUndoKnoppen(QPushButton* undo, QPushButton* redo) {
  undoKnop_ = undo;
  redoKnop_ = redo;
  connect(undo, &QPushButton::clicked, this, &GegevensGrid::Undo);
  connect(redo, &QPushButton::clicked, this, &GegevensGrid::Redo);
  Knoppen();
}

void GegevensGrid::Knoppen() {
  if (undoKnop_) undoKnop_->setEnabled(undo_.KanUndo());
  if (redoKnop_) redoKnop_->setEnabled(undo_.KanRedo());
}

// Copies the first data row to the rows below it, skipping cells that are not choosable or that
// magDoel refuses. With one fixed row and a RowCount of 4, row 1 goes to rows 2 and 3.
void GegevensGrid::GelijkKolom(int kol, const std::function<bool(int rij)>& magDoel) {
  grid_->SluitEditor();
  const int eerste = EersteRij();
  if (grid_->RowCount() - eerste < 2) return;
  const std::string bron = grid_->Cel(kol, eerste);
  const bool onbewerkt = !IsBewerkt(kol, eerste);
  const double waarde = waarden_.count({kol, eerste}) ? waarden_[{kol, eerste}] : 0.0;
  UndoRedoStap stap;
  for (int r = eerste + 1; r < grid_->RowCount(); ++r) {
    if (!IsKiesbaar(kol, r) || (magDoel && !magDoel(r))) continue;
    if (onbewerkt) {
      // The stored value itself goes down the column, not its rounded text.
      ZetWaarde(kol, r, waarde, bron);
    } else {
      // The old text and edited state must be taken before ZetTekst overwrites both.
      stap.push_back({kol, r, grid_->Cel(kol, r), bron, !IsBewerkt(kol, r)});
      ZetTekst(kol, r, bron, false);
    }
  }
  if (!stap.empty()) undo_.Voeg(stap);
  Knoppen();
}

// Decided per column: an unedited source cell passes on its stored number with its text, an edited
// one only its text, so one row can mix the two.
void GegevensGrid::KopieerRij(int bron, int doel, const std::vector<int>& kolommen) {
  grid_->SluitEditor();
  if (bron == doel || bron < EersteRij() || doel < EersteRij()) return;
  UndoRedoStap stap;
  for (int k : kolommen) {
    const std::string tekst = grid_->Cel(k, bron);
    if (!IsBewerkt(k, bron)) {
      ZetWaarde(k, doel, waarden_.count({k, bron}) ? waarden_[{k, bron}] : 0.0, tekst);
    } else {
      stap.push_back({k, doel, grid_->Cel(k, doel), tekst, !IsBewerkt(k, doel)});
      ZetTekst(k, doel, tekst, false);
    }
  }
  if (!stap.empty()) undo_.Voeg(stap);
  Knoppen();
}

void GegevensGrid::Kopieer() {
  const TGridRect s = grid_->Selection();
  QGuiApplication::clipboard()->setText(Q(KopierenGridTekst(s, [this](int k, int r) { return grid_->Cel(k, r); })));
  if (instellingen().GeluidBoodschap) shell_.Speel(Geluid::Uitroep);
}

void GegevensGrid::Plak() {
  const std::string tekst = QGuiApplication::clipboard()->text().toStdString();
  const TGridRect s = grid_->Selection();
  // Pasting starts at the top left of the selection but never in the headers: a selection from
  // column 0 with one fixed column starts at column 1.
  const int links = std::max(s.Left, grid_->FixedCols()), boven = std::max(s.Top, EersteRij());
  UndoRedoStap stap;
  for (KlembordCel& c : KlembordCellen(tekst, links, boven, grid_->ColCount(), grid_->RowCount())) {
    // Cells that are skipped do not shift the others; each remaining text keeps the place it had
    // in the block.
    if (IsVinkKolom(c.kolom) || !IsKiesbaar(c.kolom, c.rij)) continue;
    stap.push_back({c.kolom, c.rij, grid_->Cel(c.kolom, c.rij), std::move(c.tekst), !IsBewerkt(c.kolom, c.rij)});
  }
  if (stap.empty()) return;
  // The same path as a redo, so redoing a paste gives exactly what the paste gave. The step was
  // completed beforehand and still holds the old texts for undo.
  PasToe(stap, false);
  undo_.Voeg(stap);
  Knoppen();
  if (instellingen().GeluidBoodschap) shell_.Speel(Geluid::Standaard);
}

#include "windows/ui/stringgrid.h"

#include <QApplication>
#include <QClipboard>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMetaMethod>
#include <QMouseEvent>
#include <QScrollBar>
#include <QStyledItemDelegate>
#include <QTimer>

#include <algorithm>

#include "numbers/klembordtabel.h"
#include "numbers/tabelcellen.h"

namespace {

// The property of a cell editor that has not yet taken its cell's text.
constexpr const char* kNieuweEditor = "kvNieuweEditor";

// A check cell shows a check box: an enabled cell that may be checked and holds a check
// state. A plain cell is checkable too by Qt's default for a new item, but holds no state:
// a click selects it and a double click edits it.
bool IsVinkCel(Qt::ItemFlags vlaggen, const QVariant& staat) {
  const Qt::ItemFlags nodig = Qt::ItemIsUserCheckable | Qt::ItemIsEnabled;
  return (vlaggen & nodig) == nodig && staat.isValid();
}

}  // namespace

// The cell editor: a line edit that keeps only the characters of its column's set.
class StringGridDelegate : public QStyledItemDelegate {
 public:
  explicit StringGridDelegate(StringGrid* grid) : QStyledItemDelegate(grid), grid_(grid) {}

  QWidget* createEditor(QWidget* ouder, const QStyleOptionViewItem& optie, const QModelIndex& index) const override {
    auto* e = qobject_cast<QLineEdit*>(QStyledItemDelegate::createEditor(ouder, optie, index));
    if (!e) e = new QLineEdit(ouder);
    e->setFrame(false);
    e->setProperty(kNieuweEditor, true);
    const int kol = index.column() + grid_->vasteKolommen_, rij = index.row() + grid_->vasteRijen_;
    QObject::connect(e, &QLineEdit::textEdited, grid_,
                     [g = grid_, e, kol, rij](const QString& t) { g->EditorTekst(e, kol, rij, t); });
    return e;
  }

  // A new editor holds the cell's text selected, whatever opened it, so that the key that
  // opened it (or the next one typed) replaces the text. Later the cell's text comes back
  // each time the typing writes it: the same text leaves the cursor and the selection where
  // they are (setting it again would put the cursor at the end and drop the selection).
  void setEditorData(QWidget* editor, const QModelIndex& index) const override {
    auto* e = qobject_cast<QLineEdit*>(editor);
    if (!e) {
      QStyledItemDelegate::setEditorData(editor, index);
      return;
    }
    const QString tekst = index.data(Qt::EditRole).toString();
    if (e->property(kNieuweEditor).toBool()) {
      e->setProperty(kNieuweEditor, false);
      e->setText(tekst);
      e->selectAll();
      return;
    }
    if (e->text() != tekst) e->setText(tekst);
  }

  // Ctrl+V (or Shift+Insert) in an open editor with a block of cells on the clipboard: the
  // edit ends as typed and the block goes in cell by cell from this cell, as without an
  // editor, rather than whole into this one cell.
  bool eventFilter(QObject* o, QEvent* e) override {
    if (e->type() == QEvent::KeyPress || e->type() == QEvent::ShortcutOverride) {
      const auto* k = static_cast<QKeyEvent*>(e);
      const bool zonder = !(k->modifiers() & ~Qt::KeypadModifier);
      // F2 in an open editor stays in the editor (a menu item with that key waits).
      if (k->key() == Qt::Key_F2 && zonder && e->type() == QEvent::ShortcutOverride) {
        e->accept();
        return true;
      }
      // Return ends the edit and moves on, in a grid that moves on.
      if ((k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) && zonder && grid_->enterVolgende_ &&
          qobject_cast<QLineEdit*>(o)) {
        e->accept();
        if (e->type() == QEvent::KeyPress) grid_->EnterInEditor();
        return true;
      }
      // Only where a window takes the paste key: a grid without one keeps the editor's paste.
      static const QMetaMethod plak = QMetaMethod::fromSignal(&StringGrid::PlakToets);
      if (k->matches(QKeySequence::Paste) && qobject_cast<QLineEdit*>(o) && grid_->isSignalConnected(plak) &&
          IsKlembordBlok(QApplication::clipboard()->text().toStdString())) {
        e->accept();
        if (e->type() == QEvent::KeyPress) {
          grid_->SluitEditor();
          emit grid_->PlakToets();
        }
        return true;
      }
    }
    return QStyledItemDelegate::eventFilter(o, e);
  }

  // A check cell toggles on the press of the mouse (StringGrid::mousePressEvent), not on
  // its release as Qt's own check boxes do; Space still goes the usual way.
  bool editorEvent(QEvent* e, QAbstractItemModel* model, const QStyleOptionViewItem& optie,
                   const QModelIndex& index) override {
    const bool muis = e->type() == QEvent::MouseButtonPress || e->type() == QEvent::MouseButtonRelease ||
                      e->type() == QEvent::MouseButtonDblClick;
    if (muis && IsVinkCel(index.flags(), index.data(Qt::CheckStateRole))) return e->type() != QEvent::MouseButtonPress;
    return QStyledItemDelegate::editorEvent(e, model, optie, index);
  }

 private:
  StringGrid* grid_;
};

StringGrid::StringGrid(QWidget* parent) : QTableWidget(parent) {
  setObjectName("StringGrid1");
  setItemDelegate(new StringGridDelegate(this));
  QFont f("Courier New");
  f.setStyleHint(QFont::Monospace);
  setFont(f);
  setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                  QAbstractItemView::AnyKeyPressed | QAbstractItemView::SelectedClicked);
  setSelectionMode(QAbstractItemView::ContiguousSelection);
  setTabKeyNavigation(true);
  setWordWrap(false);
  horizontalHeader()->setSectionsClickable(false);
  horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  verticalHeader()->setSectionsClickable(false);
  verticalHeader()->setDefaultAlignment(Qt::AlignRight | Qt::AlignVCenter);
  verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
  verticalHeader()->viewport()->installEventFilter(this);
  verticalHeader()->setMouseTracking(true);
  hoekLabel_ = new QLabel(this);
  hoekLabel_->setObjectName("StringGrid1Hoek");
  hoekLabel_->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  hoekLabel_->setAutoFillBackground(true);
  hoekLabel_->setBackgroundRole(QPalette::Button);
  hoekLabel_->setMargin(2);
  connect(this, &QTableWidget::itemChanged, this, [this](QTableWidgetItem* i) {
    if (rood_.isEmpty()) return;
    const bool rood = i->text().trimmed().toUpper() == rood_;
    const QVariant nu = i->data(Qt::ForegroundRole);
    if (rood && !nu.isValid())
      i->setForeground(QColor(Qt::red));
    else if (!rood && nu.isValid())
      i->setData(Qt::ForegroundRole, QVariant());
  });
  connect(this, &QTableWidget::currentCellChanged, this, [this](int r, int k, int, int) {
    if (r >= 0 && k >= 0) emit CelGekozen(k + vasteKolommen_, r + vasteRijen_);
  });
}

// ---- size -----------------------------------------------------------------------------------

void StringGrid::SetRowCount(int n) {
  setRowCount(std::max(0, n - vasteRijen_));
  gemarkeerd_ = -1;
  for (int r = 0; r < rowCount(); ++r)
    if (QTableWidgetItem* k = verticalHeaderItem(r)) k->setData(Qt::BackgroundRole, QVariant());
}

void StringGrid::SetColCount(int n) {
  setColumnCount(std::max(0, n - vasteKolommen_));
  koppen_.resize(static_cast<std::size_t>(columnCount()));
  for (int k = 0; k < columnCount(); ++k) WerkKopBij(k);
}

void StringGrid::SetFixedRows(int n) {
  const int rijen = RowCount();
  vasteRijen_ = std::clamp(n, 0, 2);
  SetRowCount(rijen);
  horizontalHeader()->setVisible(vasteRijen_ > 0);
  hoek_.resize(static_cast<std::size_t>(vasteRijen_));
  for (int k = 0; k < columnCount(); ++k) WerkKopBij(k);
  WerkHoekBij();
}

void StringGrid::SetFixedCols(int n) {
  const int kolommen = ColCount();
  vasteKolommen_ = std::clamp(n, 0, 1);
  SetColCount(kolommen);
  verticalHeader()->setVisible(vasteKolommen_ > 0);
  WerkHoekBij();
}

// ---- cells --------------------------------------------------------------------------------

QTableWidgetItem* StringGrid::Item(int dataRij, int dataKolom) {
  QTableWidgetItem* i = item(dataRij, dataKolom);
  if (!i) {
    i = new QTableWidgetItem();
    if (IsAlleenLezen(dataKolom + vasteKolommen_)) {
      i->setFlags(Qt::ItemIsEnabled);
      i->setBackground(QColor(192, 220, 192));
    }
    setItem(dataRij, dataKolom, i);
  }
  return i;
}

QString StringGrid::Cells(int kol, int rij) const {
  if (kol < 0 || rij < 0 || kol >= ColCount() || rij >= RowCount()) return {};
  const int dk = kol - vasteKolommen_, dr = rij - vasteRijen_;
  if (rij < vasteRijen_) {
    if (kol < vasteKolommen_) return hoek_[static_cast<std::size_t>(rij)];
    const auto& kop = koppen_[static_cast<std::size_t>(dk)];
    return static_cast<std::size_t>(rij) < kop.size() ? kop[static_cast<std::size_t>(rij)] : QString();
  }
  if (kol < vasteKolommen_) {
    const QTableWidgetItem* k = verticalHeaderItem(dr);
    return k ? k->text() : QString();
  }
  const QTableWidgetItem* i = item(dr, dk);
  return i ? i->text() : QString();
}

void StringGrid::SetCells(int kol, int rij, const QString& tekst) {
  if (kol < 0 || rij < 0 || kol >= ColCount() || rij >= RowCount()) return;
  const int dk = kol - vasteKolommen_, dr = rij - vasteRijen_;
  if (rij < vasteRijen_) {
    if (kol < vasteKolommen_) {
      hoek_[static_cast<std::size_t>(rij)] = tekst;
      WerkHoekBij();
      return;
    }
    auto& kop = koppen_[static_cast<std::size_t>(dk)];
    kop.resize(static_cast<std::size_t>(vasteRijen_));
    kop[static_cast<std::size_t>(rij)] = tekst;
    WerkKopBij(dk);
    return;
  }
  if (kol < vasteKolommen_) {
    QTableWidgetItem* k = verticalHeaderItem(dr);
    if (!k) {
      k = new QTableWidgetItem();
      setVerticalHeaderItem(dr, k);
    }
    k->setText(tekst);
    return;
  }
  Item(dr, dk)->setText(tekst);
}

std::string StringGrid::Cel(int kol, int rij) const { return Cells(kol, rij).toStdString(); }

void StringGrid::ZetCel(int kol, int rij, const std::string& tekst) {
  SetCells(kol, rij, QString::fromStdString(tekst));
}

void StringGrid::WerkKopBij(int dataKolom) {
  if (dataKolom < 0 || dataKolom >= columnCount()) return;
  auto& kop = koppen_[static_cast<std::size_t>(dataKolom)];
  kop.resize(static_cast<std::size_t>(vasteRijen_));
  QStringList regels;
  for (const QString& r : kop) regels << r;
  QTableWidgetItem* h = horizontalHeaderItem(dataKolom);
  if (!h) {
    h = new QTableWidgetItem();
    setHorizontalHeaderItem(dataKolom, h);
  }
  h->setText(regels.join('\n'));
}

void StringGrid::WerkHoekBij() {
  QStringList regels;
  for (const QString& r : hoek_) regels << r;
  hoekLabel_->setText(regels.join('\n'));
  hoekLabel_->setVisible(vasteRijen_ > 0 && vasteKolommen_ > 0);
  updateGeometries();
}

void StringGrid::updateGeometries() {
  QTableWidget::updateGeometries();
  if (!hoekLabel_) return;
  // The corner heading covers the corner between the two headings; the number column is
  // at least as wide as its heading.
  if (vasteKolommen_ > 0 && vasteRijen_ > 0) {
    const int nodig = hoekLabel_->sizeHint().width();
    if (verticalHeader()->minimumWidth() < nodig) verticalHeader()->setMinimumWidth(nodig);
  }
  hoekLabel_->setGeometry(frameWidth(), frameWidth(), verticalHeader()->width(), horizontalHeader()->height());
  hoekLabel_->raise();
}

int StringGrid::Col() const {
  const int k = currentColumn();
  return k < 0 ? -1 : k + vasteKolommen_;
}

int StringGrid::Row() const {
  const int r = currentRow();
  return r < 0 ? -1 : r + vasteRijen_;
}

void StringGrid::ZetHuidigeCel(int kol, int rij) {
  setCurrentCell(rij - vasteRijen_, kol - vasteKolommen_);
}

TGridRect StringGrid::Selection() const {
  const QList<QTableWidgetSelectionRange> r = selectedRanges();
  if (r.isEmpty()) {
    const int k = Col() < 0 ? vasteKolommen_ : Col(), rij = Row() < 0 ? vasteRijen_ : Row();
    return {k, rij, k, rij};
  }
  TGridRect s{r.front().leftColumn(), r.front().topRow(), r.front().rightColumn(), r.front().bottomRow()};
  for (const auto& b : r) {
    s.Left = std::min(s.Left, b.leftColumn());
    s.Top = std::min(s.Top, b.topRow());
    s.Right = std::max(s.Right, b.rightColumn());
    s.Bottom = std::max(s.Bottom, b.bottomRow());
  }
  s.Left += vasteKolommen_;
  s.Right += vasteKolommen_;
  s.Top += vasteRijen_;
  s.Bottom += vasteRijen_;
  return s;
}

void StringGrid::SetSelection(const TGridRect& s) {
  clearSelection();
  ZetHuidigeCel(s.Left, s.Top);
  setRangeSelected(QTableWidgetSelectionRange(s.Top - vasteRijen_, s.Left - vasteKolommen_,
                                              s.Bottom - vasteRijen_, s.Right - vasteKolommen_),
                   true);
}

QSize StringGrid::VolledigeMaat(int rijen) const {
  int b = 2 * frameWidth() + verticalScrollBar()->sizeHint().width();
  if (vasteKolommen_ > 0) b += std::max(verticalHeader()->sizeHint().width(), hoekLabel_->sizeHint().width());
  for (int k = 0; k < columnCount(); ++k) b += columnWidth(k);
  int h = 2 * frameWidth() + horizontalScrollBar()->sizeHint().height() + rijen * verticalHeader()->defaultSectionSize();
  if (vasteRijen_ > 0) h += horizontalHeader()->sizeHint().height();
  return {b, h};
}

int StringGrid::ColWidth(int kol) const {
  if (kol < vasteKolommen_) return verticalHeader()->width();
  return columnWidth(kol - vasteKolommen_);
}

void StringGrid::SetColWidth(int kol, int breedte) {
  if (kol < vasteKolommen_)
    verticalHeader()->setFixedWidth(breedte);
  else
    setColumnWidth(kol - vasteKolommen_, breedte);
}

void StringGrid::ZetTekens(int kol, std::string_view tekens) { tekens_[kol] = std::string(tekens); }

void StringGrid::ZetAlleenLezen(int kol) {
  alleenLezen_.insert(kol);
  const int dk = kol - vasteKolommen_;
  if (dk < 0 || dk >= columnCount()) return;
  for (int r = 0; r < rowCount(); ++r)
    if (QTableWidgetItem* i = item(r, dk)) {
      i->setFlags(Qt::ItemIsEnabled);
      i->setBackground(QColor(192, 220, 192));
    }
}

std::string StringGrid::Tekens(int kol) const {
  const auto it = tekens_.find(kol);
  return it == tekens_.end() ? std::string() : it->second;
}

void StringGrid::MarkeerRijNummer(int rij) {
  if (gemarkeerd_ >= 0)
    if (QTableWidgetItem* k = verticalHeaderItem(gemarkeerd_ - vasteRijen_)) k->setData(Qt::BackgroundRole, QVariant());
  gemarkeerd_ = rij;
  if (rij < vasteRijen_ || rij >= RowCount()) {
    gemarkeerd_ = -1;
    return;
  }
  QTableWidgetItem* k = verticalHeaderItem(rij - vasteRijen_);
  if (!k) {
    k = new QTableWidgetItem();
    setVerticalHeaderItem(rij - vasteRijen_, k);
  }
  k->setBackground(QColor(192, 192, 192));
}

void StringGrid::ZetTekstKleur(int kol, int rij, const QColor& kleur) {
  if (kol < vasteKolommen_ || rij < vasteRijen_ || kol >= ColCount() || rij >= RowCount()) return;
  Item(rij - vasteRijen_, kol - vasteKolommen_)->setForeground(kleur);
}

void StringGrid::ZetRodeTekst(const QString& tekst) { rood_ = tekst.trimmed().toUpper(); }

void StringGrid::ZetNummerHint(const QString& hint) { verticalHeader()->setToolTip(hint); }

// ---- editing ------------------------------------------------------------------------------

void StringGrid::EditorTekst(QLineEdit* editor, int kol, int rij, const QString& tekst) {
  const std::string gefilterd = GefilterdeCel(tekst.toStdString(), Tekens(kol));
  const QString q = QString::fromStdString(gefilterd);
  if (q != tekst) {
    const int cursor = std::max(0, editor->cursorPosition() - static_cast<int>(tekst.size() - q.size()));
    editor->setText(q);
    editor->setCursorPosition(std::min(cursor, static_cast<int>(q.size())));
  }
  SetCells(kol, rij, q);
  emit TekstGetypt(kol, rij, q);
}

bool StringGrid::edit(const QModelIndex& index, EditTrigger trigger, QEvent* event) {
  const bool open = state() == QAbstractItemView::EditingState;
  const QString voor = index.isValid() ? index.data().toString() : QString();
  const bool geopend = QTableWidget::edit(index, trigger, event);
  if (geopend && !open && index.isValid()) {
    editorKolom_ = index.column() + vasteKolommen_;
    editorRij_ = index.row() + vasteRijen_;
    editorVoor_ = voor;
    emit EditorGeopend(editorKolom_, editorRij_, voor);
  }
  return geopend;
}

void StringGrid::closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) {
  const int kol = editorKolom_, rij = editorRij_;
  const QString voor = editorVoor_;
  editorKolom_ = editorRij_ = -1;
  editorNetGesloten_ = true;
  QTimer::singleShot(0, this, [this] { editorNetGesloten_ = false; });
  // Tab and Shift+Tab in an editor move on and open the editor of the cell they reach. That
  // comes after this edit's end is reported: every edit ends before the next one opens, so
  // that what the windows keep of the open edit belongs to its own cell.
  const bool verder =
      hint == QAbstractItemDelegate::EditNextItem || hint == QAbstractItemDelegate::EditPreviousItem;
  QTableWidget::closeEditor(editor, verder ? QAbstractItemDelegate::NoHint : hint);
  if (kol >= 0 && rij >= 0) emit EditorGesloten(kol, rij, voor, Cells(kol, rij));
  if (!verder) return;
  const QModelIndex volgende =
      moveCursor(hint == QAbstractItemDelegate::EditNextItem ? MoveNext : MovePrevious, Qt::NoModifier);
  if (!volgende.isValid()) return;
  selectionModel()->setCurrentIndex(volgende, QItemSelectionModel::ClearAndSelect);
  if (volgende.flags() & Qt::ItemIsEditable) QAbstractItemView::edit(volgende);
}

void StringGrid::SluitEditor() {
  if (state() != QAbstractItemView::EditingState) return;
  if (QWidget* e = indexWidget(currentIndex())) {
    commitData(e);
    closeEditor(e, QAbstractItemDelegate::NoHint);
  }
}

void StringGrid::GeenHuidigeCel() {
  SluitEditor();
  clearSelection();
  // An explicit empty current index: the focus no longer puts the current cell on the first
  // cell by itself.
  setCurrentIndex(QModelIndex());
}

std::pair<int, int> StringGrid::VolgendeCel() const {
  auto bewerkbaar = [this](int k, int r) {
    if (IsAlleenLezen(k) || isColumnHidden(k - vasteKolommen_) || isRowHidden(r - vasteRijen_)) return false;
    const QTableWidgetItem* i = item(r - vasteRijen_, k - vasteKolommen_);
    return !i || ((i->flags() & Qt::ItemIsEditable) && (i->flags() & Qt::ItemIsEnabled));
  };
  const int k0 = Col(), r0 = Row();
  const bool geen = k0 < 0 || r0 < 0;
  int k = geen ? vasteKolommen_ : k0 + 1, r = geen ? vasteRijen_ : r0;
  for (; r < RowCount(); ++r, k = vasteKolommen_)
    for (; k < ColCount(); ++k)
      if (bewerkbaar(k, r)) return {k, r};
  return {k0, r0};
}

void StringGrid::EnterInEditor() {
  SluitEditor();
  const auto [k, r] = VolgendeCel();
  if (k >= 0 && r >= 0) ZetHuidigeCel(k, r);
}

QModelIndex StringGrid::moveCursor(CursorAction actie, Qt::KeyboardModifiers toetsen) {
  if (!currentIndex().isValid()) {
    const auto [k, r] = VolgendeCel();
    if (k >= vasteKolommen_ && r >= vasteRijen_) return model()->index(r - vasteRijen_, k - vasteKolommen_);
  }
  return QTableWidget::moveCursor(actie, toetsen);
}

void StringGrid::keyboardSearch(const QString&) {
  // A letter on a cell that takes no typing goes nowhere: it never chooses another cell,
  // into which the next key would then be typed.
}

void StringGrid::Typ(int kol, int rij, const QString& tekst) {
  if (kol < vasteKolommen_ || rij < vasteRijen_ || kol >= ColCount() || rij >= RowCount()) return;
  if (IsAlleenLezen(kol)) return;
  const QString voor = Cells(kol, rij);
  emit EditorGeopend(kol, rij, voor);
  const QString q = QString::fromStdString(GefilterdeCel(tekst.toStdString(), Tekens(kol)));
  SetCells(kol, rij, q);
  emit TekstGetypt(kol, rij, q);
  emit EditorGesloten(kol, rij, voor, q);
}

namespace {
// The Ctrl keys the grid acts on itself while no cell editor is open.
bool IsGridToets(const QKeyEvent* e) {
  if ((e->modifiers() & ~Qt::KeypadModifier) != Qt::ControlModifier) return false;
  switch (e->key()) {
    case Qt::Key_A: case Qt::Key_C: case Qt::Key_X: case Qt::Key_V:
    case Qt::Key_P: case Qt::Key_Z: case Qt::Key_Y:
      return true;
    default:
      return false;
  }
}
// F2: the cell editor of the current cell.
bool IsEditToets(const QKeyEvent* e) {
  return e->key() == Qt::Key_F2 && !(e->modifiers() & ~Qt::KeypadModifier);
}
}  // namespace

bool StringGrid::event(QEvent* e) {
  // A shortcut of a menu with the same key must not take the key away from the grid.
  if (e->type() == QEvent::ShortcutOverride && state() != QAbstractItemView::EditingState &&
      (IsGridToets(static_cast<QKeyEvent*>(e)) || IsEditToets(static_cast<QKeyEvent*>(e)))) {
    e->accept();
    return true;
  }
  return QTableWidget::event(e);
}

void StringGrid::keyPressEvent(QKeyEvent* e) {
  // The Enter or Escape that ended an edit ends only the edit.
  const bool enter = e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter;
  if (((enter && !enterVolgende_) || e->key() == Qt::Key_Escape) && editorNetGesloten_) {
    e->accept();
    return;
  }
  // Without an open editor, Enter moves on (ZetEnterNaarVolgendeCel) or is the window's OK,
  // and Escape belongs to the window around the grid (its Cancel).
  if (state() != QAbstractItemView::EditingState && !(e->modifiers() & ~Qt::KeypadModifier)) {
    if (enter && enterVolgende_) {
      e->accept();
      const auto [k, r] = VolgendeCel();
      if (k >= 0 && r >= 0) ZetHuidigeCel(k, r);
      return;
    }
    if (enter) {
      e->accept();
      emit EnterToets();
      return;
    }
    if (e->key() == Qt::Key_Escape) {
      e->ignore();
      return;
    }
  }
  if (state() != QAbstractItemView::EditingState && (e->modifiers() & Qt::ControlModifier)) {
    switch (e->key()) {
      case Qt::Key_C:
        emit KopieerToets();
        return;
      case Qt::Key_X:
        emit KnipToets();
        return;
      case Qt::Key_V:
      case Qt::Key_P:
        emit PlakToets();
        return;
      case Qt::Key_Z:
        emit HerstelToets();
        return;
      case Qt::Key_Y:
        emit RedoToets();
        return;
      default:
        break;
    }
  }
  QTableWidget::keyPressEvent(e);
}

// ---- check cells ----------------------------------------------------------------------------

QTableWidgetItem* StringGrid::VinkItem(const QMouseEvent* e) const {
  if (e->button() != Qt::LeftButton) return nullptr;
  QTableWidgetItem* i = itemAt(e->position().toPoint());
  return i && IsVinkCel(i->flags(), i->data(Qt::CheckStateRole)) ? i : nullptr;
}

void StringGrid::mousePressEvent(QMouseEvent* e) {
  // Every press anywhere in a check cell toggles it, however quickly it follows the last one.
  drukVoorLos_ = true;
  QTableWidget::mousePressEvent(e);
  if (QTableWidgetItem* i = VinkItem(e)) i->setCheckState(i->checkState() == Qt::Checked ? Qt::Unchecked : Qt::Checked);
}

void StringGrid::mouseReleaseEvent(QMouseEvent* e) {
  drukVoorLos_ = false;
  QTableWidget::mouseReleaseEvent(e);
}

void StringGrid::mouseDoubleClickEvent(QMouseEvent* e) {
  // A quick second click may arrive as a double click alone, its press left out: it is that
  // press. Where the press did come first, it has already toggled the cell.
  if (VinkItem(e)) {
    if (!drukVoorLos_) {
      QMouseEvent druk(QEvent::MouseButtonPress, e->position(), e->scenePosition(), e->globalPosition(), e->button(),
                       e->buttons(), e->modifiers(), e->pointingDevice());
      mousePressEvent(&druk);
    }
    e->accept();
    return;
  }
  QTableWidget::mouseDoubleClickEvent(e);
}

// ---- dragging a row by its number ----------------------------------------------------------

bool StringGrid::eventFilter(QObject* o, QEvent* e) {
  if (o != verticalHeader()->viewport()) return QTableWidget::eventFilter(o, e);
  auto rijOnder = [this](const QMouseEvent* m) {
    const int s = verticalHeader()->logicalIndexAt(m->position().toPoint());
    return s < 0 ? -1 : s + vasteRijen_;
  };
  switch (e->type()) {
    case QEvent::MouseButtonPress: {
      auto* m = static_cast<QMouseEvent*>(e);
      if (rijSlepen_ && m->button() == Qt::LeftButton) {
        sleepRij_ = rijOnder(m);
        if (sleepRij_ >= 0) verticalHeader()->viewport()->setCursor(Qt::DragCopyCursor);
      } else {
        sleepRij_ = -1;
      }
      return true;
    }
    case QEvent::MouseButtonRelease: {
      auto* m = static_cast<QMouseEvent*>(e);
      const int bron = sleepRij_;
      sleepRij_ = -1;
      verticalHeader()->viewport()->unsetCursor();
      const int doel = rijOnder(m);
      if (bron >= 0 && doel >= 0 && doel != bron) emit RijGesleept(bron, doel);
      return true;
    }
    default:
      return QTableWidget::eventFilter(o, e);
  }
}

/*
 * Joins a StringGrid to the bar properties in the model, with bron_ knowing what each column
 * reads, writes and refuses. Text goes into the model while it is typed, and the editor's closing
 * makes one undo step of it. bewerkt_ holds the cells whose value comes from their text; behind
 * the others stands the exact stored value, which the cell may show rounded, so copying and
 * undoing move that value and not the text. Vullen must run before the cells are used, and
 * EersteCelFout gives the refusal that holds up acceptance. Bar b stands in grid row b + 1, under
 * two heading rows.
 */
#include "barprops/ui/eigenschappengrid.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QPalette>
#include <QPushButton>

#include <algorithm>
#include <string>
#include <vector>

#include "barprops/kopieerstaaf.h"
#include "core/algemeen.h"
#include "core/shell.h"
#include "model/model.h"
#include "model/modeltypes.h"
#include "numbers/format.h"
#include "numbers/klembordtabel.h"
#include "windows/ui/qtekst.h"
#include "windows/ui/stringgrid.h"

// The body uses bron_ and not bron, which is empty after the move. The fixed rows and columns come
// first, since the other row and column numbers count them in.
EigenschappenGrid::EigenschappenGrid(StringGrid* grid, std::unique_ptr<EigenschappenTabel> bron, int soort, InvoerDocument& document, Shell& shell,
                                     QObject* ouder)
    : QObject(ouder), grid_(grid), bron_(std::move(bron)), soort_(soort), document_(document), shell_(shell) {
  grid_->SetFixedRows(2);
  grid_->SetFixedCols(1);
  grid_->SetColCount(bron_->Kolommen());
  for (int k = 1; k < bron_->Kolommen(); ++k)
    if (!bron_->Tekens(k).empty()) grid_->ZetTekens(k, bron_->Tekens(k));
  grid_->ZetRijSlepen(bron_->RijSlepen());
  grid_->ZetEnterNaarVolgendeCel(true);  // Return between two cells moves on, as in the input tables

  // Noted on opening, because the first typed text marks the cell as edited and the undo step
  // needs to know how it stood before.
  connect(grid_, &StringGrid::EditorGeopend, this, [this](int k, int r, const QString&) { editorOnbewerkt_ = !IsBewerkt(k, r); });
  connect(grid_, &StringGrid::TekstGetypt, this, [this](int k, int r, const QString& t) { CelGetypt(k, r, t.toStdString()); });
  // One step for the whole edit, however many characters were typed. The text before and the text
  // as taken go in, so a redo shows what the cell showed.
  connect(grid_, &StringGrid::EditorGesloten, this, [this](int k, int r, const QString& voor, const QString& na) {
    if (voor == na) return;
    // The cell shows what the table took of the text (the sign of a compression strength).
    const std::string getoond = ToonGenomen(k, r, na.toStdString());
    undo_.Voeg({{k, r, voor.toStdString(), getoond, editorOnbewerkt_}});
    KnoppenBijwerken();
  });
  connect(grid_, &StringGrid::KopieerToets, this, [this] { Kopieer(); });
  connect(grid_, &StringGrid::PlakToets, this, [this] { Plak(); });
  connect(grid_, &StringGrid::HerstelToets, this, [this] { Undo(); });
  connect(grid_, &StringGrid::RedoToets, this, [this] { Redo(); });
  connect(grid_, &StringGrid::RijGesleept, this, [this](int bron, int doel) { Sleep(bron, doel); });
}

EigenschappenGrid::~EigenschappenGrid() = default;

// Both heading rows joined into one name, by which EersteCelFout's message can point to the
// column.
std::string EigenschappenGrid::Kop(int kol) const {
  return Bijgesneden(grid_->Cel(kol, 0)) + " " + Bijgesneden(grid_->Cel(kol, 1));
}

// The editor closes first, while the old cells and their marks still stand. Signals are blocked
// during the fill so that it is not taken for typing, and are then put back as they were, which
// may be blocked already.
void EigenschappenGrid::Vullen() {
  const Model& m = model();
  const int to = instellingen().TaalOffset;
  grid_->SluitEditor();
  bewerkt_.clear();
  const bool blok = grid_->blockSignals(true);
  grid_->SetRowCount(m.AantalStaven + 2);
  for (int b = 1; b <= m.AantalStaven; ++b) {
    const int r = Rij(b);
    grid_->ZetCel(0, r, StrInt(b, 4));
    for (int k = 1; k < bron_->Kolommen(); ++k) {
      if (bron_->IsVinkKolom(k)) {
        grid_->ZetCel(k, r, "");
        // The items do not count the heading rows and the fixed column: bar 3 in column 2 is grid
        // row 4, but item (2, 1).
        if (QTableWidgetItem* i = grid_->item(r - 2, k - 1)) {
          i->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable | Qt::ItemIsSelectable);
          i->setCheckState(bron_->CelTekst(m, b, k, to) == "1" ? Qt::Checked : Qt::Unchecked);
        }
        continue;
      }
      grid_->ZetCel(k, r, bron_->CelTekst(m, b, k, to));
      if (QTableWidgetItem* i = grid_->item(r - 2, k - 1)) {
        // Asked for each cell and not for the column, as a column can be fixed for one bar and
        // open for another.
        const bool vast = bron_->IsAlleenTonen(m, b, k);
        i->setFlags(vast ? (Qt::ItemIsEnabled | Qt::ItemIsSelectable)
                         : (Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsEditable));
        i->setBackground(vast ? QBrush(QColor(224, 224, 224)) : QBrush());
        // An empty QVariant clears the colour, so the cell falls back on the grid's own text
        // colour.
        i->setData(Qt::ForegroundRole, KolomKleur ? KolomKleur(k) : QVariant());
      }
    }
  }
  grid_->blockSignals(blok);
  // The exact values behind the cells, for a cell put back to what it showed.
  bron_->Onthoud(m);
  KnoppenBijwerken();
}

// Only an edited cell can turn red; a cell as filled keeps its column's colour. The message itself
// is not used, only whether there is one.
void EigenschappenGrid::Kleur(int kol, int rij) {
  const bool fout = IsBewerkt(kol, rij) && !bron_->CelFout(rij - 1, kol, "", grid_->Cel(kol, rij), 20000).empty();
  if (QTableWidgetItem* i = grid_->item(rij - 2, kol - 1)) {
    if (fout)
      i->setForeground(QColor(Qt::red));
    else
      i->setData(Qt::ForegroundRole, KolomKleur ? KolomKleur(kol) : QVariant());
  }
}

// The mark comes before Kleur, which skips unmarked cells. The text is handed on without a check:
// a faulty one shows red here and is refused only in EersteCelFout.
void EigenschappenGrid::CelGetypt(int kol, int rij, const std::string& tekst) {
  bewerkt_.insert({kol, rij});
  bron_->SchrijfCel(model(), rij - 1, kol, tekst);
  Kleur(kol, rij);
  if (Gewijzigd) Gewijzigd();
}

// Changes the cell only when the table took something other than the text, with signals blocked so
// that this is not taken for new typing. The model is not written here; the caller has done that.
std::string EigenschappenGrid::ToonGenomen(int kol, int rij, const std::string& tekst) {
  const std::string genomen = bron_->GenomenTekst(kol, tekst);
  if (genomen != tekst) {
    const bool blok = grid_->blockSignals(true);
    grid_->ZetCel(kol, rij, genomen);
    grid_->blockSignals(blok);
    Kleur(kol, rij);
  }
  return genomen;
}

// With onbewerkt the model gets back the remembered value and not the text: a stored 0.33333 shown
// as 0.333 returns whole. Otherwise the text is written as if typed, and the cell counts as
// edited.
void EigenschappenGrid::ZetCelTekst(int kol, int rij, const std::string& tekst, bool onbewerkt) {
  const bool blok = grid_->blockSignals(true);
  grid_->ZetCel(kol, rij, tekst);
  grid_->blockSignals(blok);
  if (onbewerkt) {
    bewerkt_.erase({kol, rij});
    bron_->HerstelWaarde(model(), rij - 1, kol);
  } else {
    bewerkt_.insert({kol, rij});
    bron_->SchrijfCel(model(), rij - 1, kol, tekst);
    ToonGenomen(kol, rij, tekst);
  }
  Kleur(kol, rij);
}

// Only edited cells are checked, so values that were there before refuse nothing. Bars in
// `vervangen` are passed over because their rows are about to be replaced, and so are cells of
// bars beyond the present number.
std::string EigenschappenGrid::EersteCelFout(const std::set<int>& vervangen) {
  grid_->SluitEditor();
  std::vector<std::pair<int, int>> cellen;
  // The set is ordered by column, so the pairs are turned round to go bar by bar: of column 1, row
  // 5 and column 4, row 3, the second is now checked first. The current cell moves to the first
  // refusal.
  for (const auto& [k, r] : bewerkt_) cellen.push_back({r, k});
  std::sort(cellen.begin(), cellen.end());
  for (const auto& [r, k] : cellen) {
    if (r - 1 > model().AantalStaven || vervangen.count(r - 1)) continue;
    const std::string f = bron_->CelFout(r - 1, k, Kop(k), grid_->Cel(k, r), instellingen().TaalOffset);
    if (f.empty()) continue;
    grid_->ZetHuidigeCel(k, r);
    return f;
  }
  return {};
}

// Undo runs through the step backwards, so a cell that occurs twice ends with its oldest text. A
// redo always leaves the cells edited. Gewijzigd is called once for the whole step.
void EigenschappenGrid::PasStapToe(const UndoRedoStap& stap, bool terug) {
  if (terug) {
    for (auto it = stap.rbegin(); it != stap.rend(); ++it) ZetCelTekst(it->ACol, it->ARow, it->ValueUndo, it->OnbewerktVoor);
  } else {
    for (const auto& c : stap) ZetCelTekst(c.ACol, c.ARow, c.ValueRedo, false);
  }
  if (Gewijzigd) Gewijzigd();
}

void EigenschappenGrid::Undo() {
  if (const UndoRedoStap* s = undo_.Undo()) PasStapToe(*s, true);
  KnoppenBijwerken();
}

void EigenschappenGrid::Redo() {
  if (const UndoRedoStap* s = undo_.Redo()) PasStapToe(*s, false);
  KnoppenBijwerken();
}

// Until this is called both pointers are null, which KnoppenBijwerken allows for, so a grid can
// work without buttons.
void EigenschappenGrid::ZetUndoKnoppen(QPushButton* undo, QPushButton* redo) {
  undoKnop_ = undo;
  redoKnop_ = redo;
  connect(undo, &QPushButton::clicked, this, &EigenschappenGrid::Undo);
  connect(redo, &QPushButton::clicked, this, &EigenschappenGrid::Redo);
  KnoppenBijwerken();
}

void EigenschappenGrid::KnoppenBijwerken() {
  if (undoKnop_) undoKnop_->setEnabled(undo_.KanUndo());
  if (redoKnop_) redoKnop_->setEnabled(undo_.KanRedo());
}

// Whether the first bar's cell was edited decides how the whole column is filled: from its stored
// value, or from its text as if typed into each row. Only the second way adds an undo step.
void EigenschappenGrid::GelijkKolom(int kol) {
  Model& m = model();
  if (m.AantalStaven < 2) return;
  const int eerste = Rij(1);
  const std::string bron = grid_->Cel(kol, eerste);
  const bool onbewerkt = !IsBewerkt(kol, eerste);
  UndoRedoStap stap;
  for (int b = 2; b <= m.AantalStaven; ++b) {
    const int r = Rij(b);
    // A fixed cell is neither a source nor a target; when the first bar's cell is fixed, no bar
    // changes.
    if (bron_->IsAlleenTonen(m, 1, kol) || bron_->IsAlleenTonen(m, b, kol)) continue;
    stap.push_back({kol, r, grid_->Cel(kol, r), bron, !IsBewerkt(kol, r)});
    if (onbewerkt) {
      // The stored value itself goes down the column, not its rounded text.
      bron_->KopieerWaarde(m, kol, 1, b);
      const bool blok = grid_->blockSignals(true);
      grid_->ZetCel(kol, r, bron);
      grid_->blockSignals(blok);
      bewerkt_.erase({kol, r});
      Kleur(kol, r);
    } else {
      ZetCelTekst(kol, r, bron, false);
    }
  }
  if (onbewerkt) {
    // The cells show the copied values now: a later undo to "as filled" puts those back.
    for (int b = 2; b <= m.AantalStaven; ++b) bron_->OnthoudWaarde(m, b, kol);
  } else if (!stap.empty()) {
    undo_.Voeg(stap);
  }
  KnoppenBijwerken();
  if (Gewijzigd) Gewijzigd();
}

// Here each bar decides for itself, unlike in GelijkKolom. With ten bars of which three have an
// edited source cell and none is fixed, seven stored values are copied and the undo step holds
// three cells.
void EigenschappenGrid::KopieerKolom(int van, int naar) {
  Model& m = model();
  grid_->SluitEditor();
  UndoRedoStap stap;
  for (int b = 1; b <= m.AantalStaven; ++b) {
    const int r = Rij(b);
    if (bron_->IsAlleenTonen(m, b, van) || bron_->IsAlleenTonen(m, b, naar)) continue;
    const std::string tekst = grid_->Cel(van, r);
    if (!IsBewerkt(van, r)) {
      // The stored value itself goes over, not its rounded text.
      if (!bron_->KopieerKolomWaarde(m, b, van, naar)) continue;
      const bool blok = grid_->blockSignals(true);
      grid_->ZetCel(naar, r, tekst);
      grid_->blockSignals(blok);
      bewerkt_.erase({naar, r});
      Kleur(naar, r);
    } else {
      stap.push_back({naar, r, grid_->Cel(naar, r), tekst, !IsBewerkt(naar, r)});
      ZetCelTekst(naar, r, tekst, false);
    }
    // Runs after either way of copying, since it may change what was just stored. The cell is then
    // read back from the model and no longer counts as edited.
    if (bron_->NaKolomKopie(m, b, naar)) {
      // A value that followed from the copy is shown as it is now stored.
      const bool blok = grid_->blockSignals(true);
      grid_->ZetCel(naar, r, bron_->CelTekst(m, b, naar, instellingen().TaalOffset));
      grid_->blockSignals(blok);
      bewerkt_.erase({naar, r});
      Kleur(naar, r);
    }
    // The cell shows its new value now: a later undo to "as filled" puts that back.
    if (!IsBewerkt(naar, r)) bron_->OnthoudWaarde(m, b, naar);
  }
  if (!stap.empty()) undo_.Voeg(stap);
  KnoppenBijwerken();
  if (Gewijzigd) Gewijzigd();
}

namespace {
// The rows last copied from a bar-property table, in any window: the text put on the
// clipboard and the bar of its first row. The section kinds follow only a paste of that text.
struct GekopieerdeStaven {
  std::string tekst;
  // 0 while nothing has been copied. Plak asks for 1 or more, so a selection that starts in a
  // heading row takes no section kinds along either.
  int eersteStaaf = 0;
};
// One record shared by all the grids, so rows copied in one window can be recognised when pasted
// in another.
GekopieerdeStaven& Gekopieerd() {
  static GekopieerdeStaven g;
  return g;
}
}  // namespace

// The text is kept beside the clipboard, so that Plak can tell whether the clipboard still holds
// these rows. The first bar is the top row less one: row 2 is bar 1.
void EigenschappenGrid::Kopieer() {
  const TGridRect s = grid_->Selection();
  std::string tekst = KopierenGridTekst(s, [this](int k, int r) { return grid_->Cel(k, r); });
  Gekopieerd() = {tekst, s.Top - 1};
  QGuiApplication::clipboard()->setText(Q(tekst));
  if (instellingen().GeluidBoodschap) shell_.Speel(Geluid::Uitroep);
}

void EigenschappenGrid::Plak() {
  const std::string tekst = QGuiApplication::clipboard()->text().toStdString();
  const TGridRect s = grid_->Selection();
  // A selection that touches the headings or the bar numbers is moved to the first cell that holds
  // a value.
  const int links = std::max(s.Left, 1), boven = std::max(s.Top, 2);
  // Rows copied from a bar-property table take their bars' section kinds along: the k-th
  // pasted row those of the k-th copied bar.
  const auto regelsGeplakt = KlembordRegels(tekst);
  if (const GekopieerdeStaven& g = Gekopieerd(); g.eersteStaaf >= 1 && regelsGeplakt == KlembordRegels(g.tekst)) {
    const int regels = static_cast<int>(regelsGeplakt.size());
    // Read from a copy, because source and target can overlap: bars 1 to 3 pasted on 2 to 4 would
    // otherwise give bar 3 the kinds that bar 2 had just received from bar 1.
    const TStEig voor = model().StEig;
    for (int k = 0; k < regels && boven + k < grid_->RowCount(); ++k)
      VerplaatsenEC3Vormen(model(), boven + k - 1, g.eersteStaaf + k, &voor);
  }
  UndoRedoStap stap;
  // Fixed cells and check boxes are passed over one by one, and the rest of the paste goes on.
  for (KlembordCel& c : KlembordCellen(tekst, links, boven, grid_->ColCount(), grid_->RowCount())) {
    const int staaf = c.rij - 1;
    if (bron_->IsAlleenTonen(model(), staaf, c.kolom) || bron_->IsVinkKolom(c.kolom)) continue;
    stap.push_back({c.kolom, c.rij, grid_->Cel(c.kolom, c.rij), std::move(c.tekst), !IsBewerkt(c.kolom, c.rij)});
  }
  if (stap.empty()) return;
  PasStapToe(stap, false);
  // The step holds the pasted texts and not what the table made of them; a redo passes through
  // ToonGenomen again and ends the same.
  undo_.Voeg(stap);
  KnoppenBijwerken();
  if (instellingen().GeluidBoodschap) shell_.Speel(Geluid::Standaard);
}

// A drop on a heading or on the row itself does nothing. The copy runs from model to model and
// leaves the cells alone; showing the result is left to Herladen, and no undo step is made.
void EigenschappenGrid::Sleep(int bron, int doel) {
  if (bron < 2 || doel < 2 || bron == doel) return;
  // Cells of the source being edited go into the model first, as they read.
  for (int k = 1; k < bron_->Kolommen(); ++k)
    if (IsBewerkt(k, bron)) bron_->SchrijfCel(model(), bron - 1, k, grid_->Cel(k, bron));
  bron_->KopieerRij(model(), bron - 1, doel - 1);
  if (instellingen().GeluidBoodschap) shell_.Speel(Geluid::Sterretje);
  if (Herladen) Herladen();
}

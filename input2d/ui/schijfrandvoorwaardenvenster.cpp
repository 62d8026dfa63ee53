/*
 * Edits the prescribed displacements along the borders of each disc, with one tab per disc and one
 * grid row per border. Unlike a form that waits for OK, a cell goes into the model as soon as its
 * editor closes, by way of LeesCel. OKClick therefore only closes the editor and the window, while
 * AnnulerenClick puts back the conditions saved in vorig_. Changing tabs runs Vullen, which
 * rebuilds the grid from the model. The flag vullen_ marks changes made by the code itself, so
 * that they are not read back as input.
 */
#include "input2d/ui/schijfrandvoorwaardenvenster.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTabBar>
#include <QVBoxLayout>

#include "core/shell.h"
#include "input2d/schijfinvoer.h"
#include "model/model.h"
#include "model/sessie.h"
#include "numbers/format.h"
#include "texts/localizer.h"
#include "windows/ui/foutafhandeling.h"
#include "windows/ui/invoerdocument.h"
#include "windows/ui/openvensters.h"
#include "windows/ui/qtekst.h"
#include "windows/ui/schalingvenster.h"
#include "windows/ui/stringgrid.h"
#include "windows/ui/tabelvenster.h"
#include "windows/ui/vensterhulp.h"


namespace {
std::string TSr(int n) { return TResourceLocalizer::Tekst(instellingen().TaalOffset, n); }
}  // namespace

SchijfRandvoorwaardenVenster::SchijfRandvoorwaardenVenster(InvoerDocument& document, Shell& shell, QWidget* parent)
    : QWidget(parent), document_(document), shell_(shell) {
  MeldOpen(this);
  setAttribute(Qt::WA_DeleteOnClose);
  setObjectName("TKV2_SchijvenRandvoorwaarden");
  setWindowTitle(Q(TSr(2517)));
  Model& m = document_.model();
  // Comes before the copy, so that vorig_ holds conditions that already fit the discs and their
  // borders.
  MaakRandvoorwaardenPassend(m);
  for (int d = 0; d < m.AantalSchijven; ++d) vorig_.push_back(m.SchijfNetten[d].BorderConditions);

  auto* buiten = new QVBoxLayout(this);
  Label2 = new QLabel(Q(TSr(2518)), this);
  Label2->setObjectName("Label2");
  buiten->addWidget(Label2);
  TabSet1 = new QTabBar(this);
  TabSet1->setObjectName("TabSet1");
  // The tabs are added before currentChanged is connected: the first tab added becomes current and
  // would otherwise call Vullen while StringGrid1 is still null.
  for (int d = 1; d <= m.AantalSchijven; ++d) TabSet1->addTab(Q(TSr(2507) + " " + StrInt(d, 2)));
  buiten->addWidget(TabSet1);
  LabelEffect1 = new QLabel(this);
  LabelEffect1->setObjectName("LabelEffect1");
  buiten->addWidget(LabelEffect1);
  StringGrid1 = new StringGrid(this);
  StringGrid1->setObjectName("StringGrid1");
  StringGrid1->SetFixedRows(2);
  StringGrid1->SetFixedCols(1);
  StringGrid1->SetColCount(5);
  // Columns 1 and 2 show the end nodes of a border, which follow from the disc's geometry and
  // cannot be changed here.
  StringGrid1->ZetAlleenLezen(1);
  StringGrid1->ZetAlleenLezen(2);
  for (int k = 0; k < 5; ++k) StringGrid1->SetColWidth(k, 105);
  buiten->addWidget(StringGrid1, 1);
  auto* kopie = new QHBoxLayout();
  kopie->addStretch(3);
  Button1 = new QPushButton(Q(TSr(2520)), this);
  Button1->setObjectName("Button1");
  Button2 = new QPushButton(Q(TSr(2520)), this);
  Button2->setObjectName("Button2");
  kopie->addWidget(Button1, 1);
  kopie->addWidget(Button2, 1);
  buiten->addLayout(kopie);
  Label1 = new QLabel(Q(TSr(2521)), this);
  Label1->setObjectName("Label1");
  Label3 = new QLabel(Q(TSr(2522)), this);
  Label3->setObjectName("Label3");
  Label4 = new QLabel(Q(TSr(2523)), this);
  Label4->setObjectName("Label4");
  for (QLabel* l : {Label1, Label3, Label4}) buiten->addWidget(l);
  auto* knoppen = new QHBoxLayout();
  knoppen->addStretch(1);
  BitBtn1 = new QPushButton("&OK", this);
  BitBtn1->setObjectName("BitBtn1");
  BitBtn1->setDefault(true);
  BitBtn2 = new QPushButton(Q(TSr(383)), this);
  BitBtn2->setObjectName("BitBtn2");
  BitBtn3 = new QPushButton(Q(TSr(363)), this);
  BitBtn3->setObjectName("BitBtn3");
  BitBtn4 = new QPushButton(Q(TSr(429)), this);
  BitBtn4->setObjectName("BitBtn4");
  BitBtn3->setEnabled(HelpBeschikbaar(this));
  for (QPushButton* b : {BitBtn1, BitBtn2, BitBtn3, BitBtn4}) knoppen->addWidget(b);
  buiten->addLayout(knoppen);

  // The geometry window draws the disc of the current tab bold.
  connect(TabSet1, &QTabBar::currentChanged, this, [this](int) {
    Vullen();
    shell_.Herteken();
  });
  connect(StringGrid1, &StringGrid::EditorGesloten, this, [this](int kol, int rij, const QString&, const QString&) {
    // Skipped while the code fills the grid; otherwise a cell could be read back halfway through a
    // fill, against the wrong disc or row.
    if (!vullen_) LeesCel(kol, rij, true);
  });
  connect(Button1, &QPushButton::clicked, this, &SchijfRandvoorwaardenVenster::GelijkDeltaXClick);
  connect(Button2, &QPushButton::clicked, this, &SchijfRandvoorwaardenVenster::GelijkDeltaYClick);
  connect(BitBtn1, &QPushButton::clicked, this, &SchijfRandvoorwaardenVenster::OKClick);
  connect(BitBtn2, &QPushButton::clicked, this, &SchijfRandvoorwaardenVenster::AnnulerenClick);
  connect(BitBtn3, &QPushButton::clicked, this, [this] { VraagHelp(this, HulpStartPagina); });
  // The first fill is called by hand, because the signal for the first tab came before the
  // connection was made.
  Vullen();
  StringGrid1->setMinimumSize(StringGrid1->VolledigeMaat(8));
}

SchijfRandvoorwaardenVenster::~SchijfRandvoorwaardenVenster() {
  MeldGesloten(this);
}

// Counts from 1, and 0 means that there is no disc; callers test for 0 before using Schijf() - 1
// as an index.
int SchijfRandvoorwaardenVenster::Schijf() const { return document_.model().AantalSchijven > 0 ? TabSet1->currentIndex() + 1 : 0; }

// Goes through the tab bar, so a real change of disc also refills the grid and redraws through
// currentChanged.
void SchijfRandvoorwaardenVenster::KiesSchijf(int schijf) { TabSet1->setCurrentIndex(schijf - 1); }

void SchijfRandvoorwaardenVenster::Vullen() {
  vullen_ = true;
  Model& m = document_.model();
  // Repeated at every fill, because the row count below is taken from the size of
  // BorderConditions.
  MaakRandvoorwaardenPassend(m);
  const int d = Schijf();
  StringGrid1->SetCells(0, 0, Q(TSr(2519)));
  StringGrid1->SetCells(1, 0, Q(TSr(974)));
  StringGrid1->SetCells(2, 0, Q(TSr(975)));
  StringGrid1->SetCells(3, 0, "Delta X");
  StringGrid1->SetCells(4, 0, "Delta Y");
  for (int k = 0; k < 3; ++k) StringGrid1->SetCells(k, 1, "  [-]");
  StringGrid1->SetCells(3, 1, Q(RandEenheidTekst(m)));
  StringGrid1->SetCells(4, 1, Q(RandEenheidTekst(m)));
  // Without discs one blank data row is shown. The flag has to be cleared before this early return
  // as well, or later edits would be ignored.
  if (d == 0) {
    StringGrid1->SetRowCount(3);
    for (int k = 0; k < 5; ++k) StringGrid1->ZetCel(k, 2, "");
    LabelEffect1->clear();
    vullen_ = false;
    return;
  }
  const auto& rand = m.SchijfKnopen[d - 1];
  const auto& bc = m.SchijfNetten[d - 1].BorderConditions;
  StringGrid1->SetRowCount(static_cast<int>(bc.size()) + 2);
  for (std::size_t k = 0; k < bc.size(); ++k) {
    const int rij = static_cast<int>(k) + 2;
    StringGrid1->ZetCel(0, rij, StrInt(static_cast<long long>(k) + 1, 3));
    // Gives 0 for a place past the end of the point list, so the last border can ask for k + 1
    // without reading outside it.
    auto knoop = [&](std::size_t i) { return i < rand.PolynoomPunten.size() ? rand.PolynoomPunten[i] : 0; };
    StringGrid1->ZetCel(1, rij, StrInt(knoop(k), 3));
    // A border runs from one point of the outline to the next: for points 4, 7, 9 the first row
    // shows 4 and 7, the second 7 and 9.
    StringGrid1->ZetCel(2, rij, StrInt(knoop(k + 1), 3));
    // Element 0 of a border is Delta X in column 3, element 1 is Delta Y in column 4; LeesCel
    // relies on the same shift of 3.
    StringGrid1->ZetCel(3, rij, RandWaardeTekst(instellingen().TaalOffset, bc[k][0]));
    StringGrid1->ZetCel(4, rij, RandWaardeTekst(instellingen().TaalOffset, bc[k][1]));
  }
  LabelEffect1->setText(Q(TSr(2507) + StrInt(d, 3)));
  vullen_ = false;
}

// Reads one cell into the model and returns false only when its text is refused. With melden false
// a refusal gives no sound or message.
bool SchijfRandvoorwaardenVenster::LeesCel(int kol, int rij, bool melden) {
  const int d = Schijf();
  // Cells that hold no condition, such as headers and node numbers, count as read, so callers
  // simply go on.
  if (d == 0 || kol < 3 || rij < 2) return true;
  auto& bc = document_.model().SchijfNetten[d - 1].BorderConditions;
  const std::size_t k = static_cast<std::size_t>(rij - 2);
  if (k >= bc.size()) return true;
  double w = 0;
  const std::string tekst = StringGrid1->Cel(kol, rij);
  const bool ok = LeesRandWaarde(tekst, w);
  if (ok) {
    // Grid row 4, column 4 is bc[2][1]: Delta Y of the third border.
    bc[k][kol - 3] = w;
    document_.sessie().Weggeschreven = false;
  } else if (melden) {
    if (instellingen().GeluidBoodschap) shell_.Speel(Geluid::Uitroep);
    shell_.Fout("\"" + tekst + "\" is no number; type a displacement or F (free).");
  }
  vullen_ = true;
  // Written back from the model in both cases: an accepted value appears in its standard form, and
  // a refused text gives way to the value that was there before.
  StringGrid1->ZetCel(kol, rij, RandWaardeTekst(instellingen().TaalOffset, bc[k][kol - 3]));
  vullen_ = false;
  return ok;
}

// Gives every border of the current disc the value of its first border. kol should be 3 or 4:
// LeesCel ignores lower columns, but their cells would still be overwritten in the grid.
void SchijfRandvoorwaardenVenster::KopieerOmlaag(int kol) {
  StringGrid1->SluitEditor();
  if (Schijf() == 0 || StringGrid1->RowCount() < 3) return;
  // A first value that is refused stops the copying, so the other borders keep theirs.
  if (!LeesCel(kol, 2, true)) return;
  // Fetched after LeesCel, which has rewritten the cell, so the standard form is copied and not
  // the text as typed.
  const std::string eerste = StringGrid1->Cel(kol, 2);
  for (int rij = 3; rij < StringGrid1->RowCount(); ++rij) {
    StringGrid1->ZetCel(kol, rij, eerste);
    // Setting the cell changes only the grid; this call brings the value into the model. It stays
    // silent, so one problem cannot raise a message for every row.
    LeesCel(kol, rij, false);
  }
}

QMdiSubWindow* SchijfRandvoorwaardenVenster::Toon(QMdiArea* werkblad) {
  QWidget* doel = this;
  QMdiSubWindow* sub = nullptr;
  if (werkblad) {
    sub = werkblad->addSubWindow(this);
    doel = sub;
  }
  doel->resize(doel->sizeHint().expandedTo(doel->size()));
  // The position is restored after the resize and before show, on the frame when there is one.
  HerstelVensterPositie(doel, "KV2_SchijvenRandvoorwaarden");
  doel->show();
  StringGrid1->setFocus();
  return sub;
}

void SchijfRandvoorwaardenVenster::OKClick() {
  // Closing the editor comes first, because that is the moment at which a typed value is taken
  // into the model.
  StringGrid1->SluitEditor();
  close();
}

void SchijfRandvoorwaardenVenster::AnnulerenClick() {
  Model& m = document_.model();
  // Edits are already in the model, so Cancel has to undo them for all discs, not only for the one
  // on the current tab. The shorter of the two lists sets the limit.
  for (std::size_t d = 0; d < vorig_.size() && d < m.SchijfNetten.size(); ++d) m.SchijfNetten[d].BorderConditions = vorig_[d];
  // With the copy emptied, a second call would put nothing back.
  vorig_.clear();
  close();
}

void SchijfRandvoorwaardenVenster::closeEvent(QCloseEvent* e) {
  try {
    // Fits the conditions to the discs once more, so the model is left consistent whichever way
    // the window is closed.
    MaakRandvoorwaardenPassend(document_.model());
    QWidget* doel = qobject_cast<QMdiSubWindow*>(parentWidget());
    BewaarVensterPositie(doel ? doel : this, "KV2_SchijvenRandvoorwaarden");
    document_.SluitGeometrie2D();
  } catch (const std::exception& fout) {
    BehandelVensterFout(fout, shell_, 0);
  }
  // Also reached after an error, so the window closes even when storing its position fails.
  e->accept();
}

/*
 * Shows one grid row per disc with thickness, E, Poisson's ratio and density, and a choice between
 * plane stress and plane strain. The grid is filled once, in the constructor, and its cells stay
 * apart from the model until OKClick has read and checked them all. The radio buttons work
 * differently: they write to the model as soon as they change. The values found at opening are
 * kept in vorig_ for AnnulerenClick. Both buttons end in closeEvent, which stores the window
 * position and closes the geometry window.
 */
#include "input2d/ui/schijfeigenschappenvenster.h"

#include <QCloseEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRadioButton>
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
std::string TSe(int n) { return TResourceLocalizer::Tekst(instellingen().TaalOffset, n); }
}  // namespace

SchijfEigenschappenVenster::SchijfEigenschappenVenster(InvoerDocument& document, Shell& shell, QWidget* parent) : QWidget(parent), document_(document), shell_(shell) {
  MeldOpen(this);
  // The window is deleted after an accepted close, so a pointer to it must not be used after that.
  setAttribute(Qt::WA_DeleteOnClose);
  setObjectName("TKV2_SchijfEigenschappen");
  setWindowTitle(Q(TSe(2506)));
  Model& m = document_.model();
  auto* buiten = new QVBoxLayout(this);
  StringGrid1 = new StringGrid(this);
  StringGrid1->setObjectName("StringGrid1");
  StringGrid1->SetFixedRows(2);
  StringGrid1->SetFixedCols(1);
  StringGrid1->SetColCount(5);
  const int S = std::max(m.AantalSchijven, 0);
  // Two header rows plus at least one data row: 5 discs give 7 rows, no discs give 3.
  StringGrid1->SetRowCount(std::max(S, 1) + 2);
  StringGrid1->SetCells(0, 0, Q(TSe(2507)));
  StringGrid1->SetCells(1, 0, Q(TSe(2508)));
  StringGrid1->SetCells(2, 0, Q(TSe(746)));
  StringGrid1->SetCells(3, 0, "Poisson");
  StringGrid1->SetCells(4, 0, Q(TSe(739)));
  StringGrid1->SetCells(0, 1, " [-]");
  for (int k = 1; k <= 4; ++k) {
    StringGrid1->SetCells(k, 1, Q(SchijfEigenschapEenheid(m, k)));
    StringGrid1->SetColWidth(k, 120);
  }
  if (S > 0) {
    // Gives every disc an entry before the loop indexes the list; vorig_ is copied afterwards and
    // so has the same length.
    m.SchijfEigenschappen.resize(static_cast<std::size_t>(S));
    vorig_ = m.SchijfEigenschappen;
    for (int d = 1; d <= S; ++d) {
      const auto& e = m.SchijfEigenschappen[d - 1];
      StringGrid1->ZetCel(0, d + 1, StrInt(d, 3));
      StringGrid1->ZetCel(1, d + 1, SchijfEigenschapTekst(1, e.Dikte));
      StringGrid1->ZetCel(2, d + 1, SchijfEigenschapTekst(2, e.EMod));
      StringGrid1->ZetCel(3, d + 1, SchijfEigenschapTekst(3, e.Poisson));
      StringGrid1->ZetCel(4, d + 1, SchijfEigenschapTekst(4, e.Dichtheid));
    }
  } else {
    // Without discs there is nothing to store, so the empty row cannot be edited.
    for (int k = 1; k <= 4; ++k) StringGrid1->ZetAlleenLezen(k);
  }
  // Room for at most 12 discs and the two header rows: 20 discs ask for 14 rows, 3 discs for 5.
  StringGrid1->setMinimumSize(StringGrid1->VolledigeMaat(std::min(S, 12) + 2));
  buiten->addWidget(StringGrid1, 1);

  RadioGroup1 = new QGroupBox(Q(TSe(2510)), this);
  RadioGroup1->setObjectName("RadioGroup1");
  auto* r = new QVBoxLayout(RadioGroup1);
  Vlakspanning = new QRadioButton(Q(TSe(2511)), RadioGroup1);
  Vlakspanning->setObjectName("RadioGroup1Item0");
  Vlakvervorming = new QRadioButton(Q(TSe(2512)), RadioGroup1);
  Vlakvervorming->setObjectName("RadioGroup1Item1");
  r->addWidget(Vlakspanning);
  r->addWidget(Vlakvervorming);
  (m.SchijvenVlakspanning ? Vlakspanning : Vlakvervorming)->setChecked(true);
  // Connected after setChecked, so that opening the window does not count as a change. One
  // connection is enough: choosing plane strain switches this button off, and the signal then
  // arrives with false.
  connect(Vlakspanning, &QRadioButton::toggled, this, [this](bool aan) {
    document_.model().SchijvenVlakspanning = aan;
    document_.sessie().Weggeschreven = false;
  });
  buiten->addWidget(RadioGroup1);

  auto* knoppen = new QHBoxLayout();
  knoppen->addStretch(1);
  BitBtn1 = new QPushButton("&OK", this);
  BitBtn1->setObjectName("BitBtn1");
  BitBtn1->setDefault(true);
  BitBtn2 = new QPushButton(Q(TSe(383)), this);
  BitBtn2->setObjectName("BitBtn2");
  BitBtn3 = new QPushButton(Q(TSe(363)), this);
  BitBtn3->setObjectName("BitBtn3");
  BitBtn3->setEnabled(HelpBeschikbaar(this));
  for (QPushButton* b : {BitBtn1, BitBtn2, BitBtn3}) knoppen->addWidget(b);
  buiten->addLayout(knoppen);
  connect(BitBtn1, &QPushButton::clicked, this, &SchijfEigenschappenVenster::OKClick);
  connect(BitBtn2, &QPushButton::clicked, this, &SchijfEigenschappenVenster::AnnulerenClick);
  connect(BitBtn3, &QPushButton::clicked, this, [this] { VraagHelp(this, HulpStartPagina); });
}

SchijfEigenschappenVenster::~SchijfEigenschappenVenster() {
  MeldGesloten(this);
}

QMdiSubWindow* SchijfEigenschappenVenster::Toon(QMdiArea* werkblad) {
  QWidget* doel = this;
  QMdiSubWindow* sub = nullptr;
  if (werkblad) {
    sub = werkblad->addSubWindow(this);
    doel = sub;
  }
  // Grows to the preferred size where needed but never shrinks; the stored position is applied
  // before show, so the window does not jump.
  doel->resize(doel->sizeHint().expandedTo(doel->size()));
  HerstelVensterPositie(doel, "KV2_SchijfEigenschappen");
  doel->show();
  StringGrid1->setFocus();
  return sub;
}

void SchijfEigenschappenVenster::OKClick() {
  try {
    // A cell still being edited is closed first, because the loop below reads the grid's cells.
    StringGrid1->SluitEditor();
    Model& m = document_.model();
    // Takes the smaller of the disc count and the list length, so neither the copy nor the loop
    // runs past the list.
    const int S = std::min<int>(m.AantalSchijven, static_cast<int>(m.SchijfEigenschappen.size()));
    // All reading goes into this copy. A refusal at disc 3 therefore leaves discs 1 and 2 in the
    // model unchanged as well.
    std::vector<TypeSchijfEigenschappen> e(m.SchijfEigenschappen.begin(), m.SchijfEigenschappen.begin() + std::max(S, 0));
    for (int d = 1; d <= S; ++d) {
      // The order must match grid columns 1 to 4, because column k is parsed into velden[k - 1].
      double* velden[4] = {&e[d - 1].Dikte, &e[d - 1].EMod, &e[d - 1].Poisson, &e[d - 1].Dichtheid};
      for (int k = 1; k <= 4; ++k)
        if (!ParseCellReal(StringGrid1->Cel(k, d + 1), *velden[k - 1])) {
          if (instellingen().GeluidBoodschap) shell_.Speel(Geluid::Uitroep);
          shell_.Fout(TSe(2507) + " " + IntToStr(d) + ", " + StringGrid1->Cel(k, 0) + ": \"" + StringGrid1->Cel(k, d + 1) +
                      "\" is no number.");
          return;
        }
    }
    // Runs only after every cell has proved to be a number; an empty text means that no disc was
    // refused.
    const std::string fout = ControleerSchijfEigenschappen(instellingen().TaalOffset, e);
    if (!fout.empty()) {
      if (instellingen().GeluidBoodschap) shell_.Speel(Geluid::Uitroep);
      shell_.Fout(fout);
      return;
    }
    // The copy has S entries, at most the length of the list, so it fits; a longer list keeps its
    // remaining entries.
    std::copy(e.begin(), e.end(), m.SchijfEigenschappen.begin());
    document_.sessie().Weggeschreven = false;
    close();
  } catch (const std::exception& f) {
    BehandelVensterFout(f, shell_, 0);
  }
}

void SchijfEigenschappenVenster::AnnulerenClick() {
  Model& m = document_.model();
  // Stops at the shorter list, in case the number of discs has changed while the window was open.
  // It covers only the disc properties, not the plane stress choice.
  for (std::size_t i = 0; i < vorig_.size() && i < m.SchijfEigenschappen.size(); ++i) m.SchijfEigenschappen[i] = vorig_[i];
  close();
}

void SchijfEigenschappenVenster::closeEvent(QCloseEvent* e) {
  try {
    // Inside the work area the frame around this widget has the position to store; as a top-level
    // window the cast gives null and the widget itself is used.
    QWidget* doel = qobject_cast<QMdiSubWindow*>(parentWidget());
    BewaarVensterPositie(doel ? doel : this, "KV2_SchijfEigenschappen");
    document_.SluitGeometrie2D();
  } catch (const std::exception& fout) {
    BehandelVensterFout(fout, shell_, 0);
  }
  // Accepted after an error too, so a failure while storing the position cannot keep the window
  // open.
  e->accept();
}

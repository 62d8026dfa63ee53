/*
 * Edits the outlines and holes of the discs in the model itself, with a copy taken at the start as
 * the way back. A change of count or tab runs down one chain: ZetAantalSchijven sizes the lists
 * and rebuilds the disc tabs, ToonSchijf fills the outline and the hole tabs, and ToonGat fills
 * the hole grid. A closed cell runs the other way, through LeesGrid, which reads its whole grid
 * into one node list. The flag vullen_ is up while code fills tabs or grids, so that the signals
 * this raises are ignored. Meshing and OK close the cell editors before they read or check
 * anything.
 */
#include "input2d/ui/schijvenvenster.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QSlider>
#include <QTabBar>
#include <QToolButton>
#include <QVBoxLayout>

#include "core/shell.h"
#include "geometry/schijfnet.h"
#include "input2d/schijfinvoer.h"
#include "input2d/ui/spinknop.h"
#include "model/model.h"
#include "model/sessie.h"
#include "model/tabellenopmaat.h"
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

std::string TSv(int n) { return TResourceLocalizer::Tekst(instellingen().TaalOffset, n); }

// Keeps the digits and drops the rest, so " 12" gives 12 and "-3" gives 3. A text without digits,
// or one ParseInteger refuses, gives 0.
int LeesGetal(const QLineEdit* e) {
  int n = 0;
  std::string t;
  for (char c : e->text().toStdString())
    if (c >= '0' && c <= '9') t += c;
  if (t.empty() || !ParseInteger(t, n)) return 0;
  return n;
}

/// Sizes a closed list to `n` entries (at least 2), the last repeating the first.
void ZetAantal(TypeKnopenSchijven& k, int n) {
  // Two entries are the least a closed list can have, the start and its repeat; the bound also
  // keeps the index n - 1 below valid for a count of 0 typed in a field.
  n = std::max(n, 2);
  k.AantalPolynoomPunten = n;
  k.PolynoomPunten.resize(static_cast<std::size_t>(n), 0);
  // Shortening cuts off the old closing entry, so it is written anew: {4, 7, 9, 12, 4} sized to 4
  // becomes {4, 7, 9, 12} and then {4, 7, 9, 4}. Entries added by lengthening start at 0.
  k.PolynoomPunten[n - 1] = k.PolynoomPunten[0];
}

// Four entries make the smallest polygon, three corners and the repeated start. The resize also
// brings the vector in line with the stored count, on which VulGrid relies when it indexes the
// points; new entries are 0 and the closing one is not set here.
void TenMinsteVier(TypeKnopenSchijven& k) {
  if (k.AantalPolynoomPunten < 4) k.AantalPolynoomPunten = 4;
  k.PolynoomPunten.resize(static_cast<std::size_t>(k.AantalPolynoomPunten), 0);
}

}  // namespace

SchijvenVenster::SchijvenVenster(InvoerDocument& document, Shell& shell, QWidget* parent) : QWidget(parent), document_(document), shell_(shell) {
  MeldOpen(this);
  // close() also deletes the window, so OKClick and AnnulerenClick do nothing more after it.
  setAttribute(Qt::WA_DeleteOnClose);
  setObjectName("TFormSchijfNumeriekInvoer");
  setWindowTitle(Q(TSv(3657)));
  Model& m = document_.model();
  // Taken before MaakPassend changes the lists, so that Cancel brings back their old sizes too.
  // The values are matched to the members of Kopie by position: a member added there needs its
  // value at the same place here and a line in AnnulerenClick.
  kopie_ = {m.AantalSchijven, m.SchijfKnopen,       m.SchijfGaten,          m.SchijfNetFijnheid,
            m.SchijfNetAanStaven, m.SchijfNetten, m.SchijfNetGegenereerd};
  MaakPassend();

  auto* buiten = new QVBoxLayout(this);
  MaakAantalSchijven(buiten);
  MaakOmtrekEnGaten(buiten);
  MaakNetEnKnoppen(buiten);
  Verbind();
  // Comes last because it fills widgets made by all three building steps. The count is the model's
  // own, so no disc is added or dropped.
  ZetAantalSchijven(m.AantalSchijven);
}

// The number of discs.
void SchijvenVenster::MaakAantalSchijven(QVBoxLayout* buiten) {
  auto* boven = new QHBoxLayout();
  Label1 = new QLabel(Q(TSv(3658)), this);
  Label1->setObjectName("Label1");
  MaskEdit1 = new QLineEdit(this);
  MaskEdit1->setObjectName("MaskEdit1");
  MaskEdit1->setToolTip(Q(TSv(3671)));
  // Blanks are let through beside digits because the count is written back with a field width of
  // 3; LeesGetal drops them again.
  MaskEdit1->setValidator(new QRegularExpressionValidator(QRegularExpression("[ 0-9]*"), MaskEdit1));
  MaskEdit1->setMaximumWidth(60);
  SpinButton3 = new SpinKnop("SpinButton3", this);
  SpinButton3->setToolTip(Q(TSv(3671)));
  boven->addWidget(Label1);
  boven->addWidget(MaskEdit1);
  boven->addWidget(SpinButton3);
  boven->addStretch(1);
  buiten->addLayout(boven);
  TabSet1 = new QTabBar(this);
  TabSet1->setObjectName("TabSet1");
  buiten->addWidget(TabSet1);
  Paneel = new QLabel(Q(TSv(3659)), this);
  Paneel->setObjectName("Panel1");
  buiten->addWidget(Paneel);
}

// The outline (left) and the holes (right).
void SchijvenVenster::MaakOmtrekEnGaten(QVBoxLayout* buiten) {
  auto* midden = new QGridLayout();
  Label2 = new QLabel(Q(TSv(3665)), this);
  Label2->setObjectName("Label2");
  Label3 = new QLabel(Q(TSv(3669)), this);
  Label3->setObjectName("Label3");
  StringGrid1 = new StringGrid(this);
  StringGrid1->setObjectName("StringGrid1");
  Label4 = new QLabel(Q(TSv(4457)), this);
  Label4->setObjectName("Label4");
  Edit1 = new QLineEdit(this);
  Edit1->setObjectName("Edit1");
  Edit1->setMaximumWidth(60);
  SpinButton1 = new SpinKnop("SpinButton1", this);
  SpinButton1->setToolTip(Q(TSv(3661)));
  CheckBox2 = new QCheckBox(Q(TSv(4458)), this);
  CheckBox2->setObjectName("CheckBox2");
  Label5 = new QLabel(Q(TSv(3666)), this);
  Label5->setObjectName("Label5");
  Label6 = new QLabel(Q("(" + TSv(3669) + ")"), this);
  Label6->setObjectName("Label6");
  auto* gatAantal = new QHBoxLayout();
  Label7 = new QLabel(Q(TSv(3668)), this);
  Label7->setObjectName("Label7");
  MaskEdit2 = new QLineEdit(this);
  MaskEdit2->setObjectName("MaskEdit2");
  MaskEdit2->setToolTip(Q(TSv(3672)));
  MaskEdit2->setValidator(new QRegularExpressionValidator(QRegularExpression("[ 0-9]*"), MaskEdit2));
  MaskEdit2->setMaximumWidth(60);
  SpinButton4 = new SpinKnop("SpinButton4", this);
  SpinButton4->setToolTip(Q(TSv(3672)));
  gatAantal->addWidget(Label7);
  gatAantal->addWidget(MaskEdit2);
  gatAantal->addWidget(SpinButton4);
  gatAantal->addStretch(1);
  TabSet2 = new QTabBar(this);
  TabSet2->setObjectName("TabSet2");
  StringGrid2 = new StringGrid(this);
  StringGrid2->setObjectName("StringGrid2");
  Label8 = new QLabel(Q(TSv(4457)), this);
  Label8->setObjectName("Label8");
  Edit2 = new QLineEdit(this);
  Edit2->setObjectName("Edit2");
  Edit2->setMaximumWidth(60);
  SpinButton2 = new SpinKnop("SpinButton2", this);
  // Both grids share one layout: row 0 is the header and column 0 the labels, so entry r of a list
  // stands in cell (1, r). A grid therefore has one row more than its list has entries, which the
  // spin buttons and LeesGrid count on.
  for (StringGrid* g : {StringGrid1, StringGrid2}) {
    g->SetFixedRows(1);
    g->SetFixedCols(1);
    g->SetColCount(2);
    g->SetColWidth(0, 150);
    g->SetColWidth(1, 90);
    g->ZetTekens(1, " 0123456789");
    g->SetCells(0, 0, Q(TSv(3660)));
    g->SetCells(1, 0, Q(TSv(1303)));
    g->setMinimumSize(g->VolledigeMaat(9));
  }
  // The layout is made without a parent; addLayout hands it to the grid layout.
  auto telRij = [this](QLabel* l, QLineEdit* e, SpinKnop* s) {
    auto* h = new QHBoxLayout();
    h->addWidget(l);
    h->addWidget(e);
    h->addWidget(s);
    h->addStretch(1);
    return h;
  };
  midden->addWidget(Label2, 0, 0);
  midden->addWidget(Label3, 1, 0);
  midden->addWidget(StringGrid1, 3, 0);
  midden->addLayout(telRij(Label4, Edit1, SpinButton1), 4, 0);
  midden->addWidget(CheckBox2, 5, 0);
  midden->addWidget(Label5, 0, 1);
  midden->addWidget(Label6, 1, 1);
  midden->addLayout(gatAantal, 2, 1);
  auto* gatKolom = new QVBoxLayout();
  gatKolom->addWidget(TabSet2);
  gatKolom->addWidget(StringGrid2, 1);
  midden->addLayout(gatKolom, 3, 1);
  midden->addLayout(telRij(Label8, Edit2, SpinButton2), 4, 1);
  buiten->addLayout(midden, 1);
}

// Refinement, meshing, the check switch, the buttons.
void SchijvenVenster::MaakNetEnKnoppen(QVBoxLayout* buiten) {
  auto* net = new QHBoxLayout();
  auto* lFijn = new QLabel(Q(TSv(3667)), this);
  lFijn->setObjectName("Label9");
  TrackBar1 = new QSlider(Qt::Horizontal, this);
  TrackBar1->setObjectName("TrackBar1");
  // The start value 6 is the middle of the range and the same value ToonSchijf shows for a disc
  // that has no refinement stored yet.
  TrackBar1->setRange(1, 11);
  TrackBar1->setValue(6);
  TrackBar1->setTickPosition(QSlider::TicksBelow);
  TrackBar1->setMinimumWidth(180);
  SpeedButton1 = new QPushButton(Q(TSv(3663)), this);
  SpeedButton1->setObjectName("SpeedButton1");
  SpeedButton1->setToolTip(Q(TSv(3664)));
  SpeedButton2 = new QPushButton(Q(TSv(3670)), this);
  SpeedButton2->setObjectName("SpeedButton2");
  CheckBox1 = new QCheckBox(Q(TSv(3662)), this);
  CheckBox1->setObjectName("CheckBox1");
  CheckBox1->setChecked(instellingen().Vensters.SchijfControleAan);
  net->addWidget(lFijn);
  net->addWidget(TrackBar1);
  net->addWidget(SpeedButton1);
  net->addWidget(SpeedButton2);
  net->addStretch(1);
  buiten->addLayout(net);
  buiten->addWidget(CheckBox1);
  auto* knoppen = new QHBoxLayout();
  knoppen->addStretch(1);
  BitBtn1 = new QPushButton("&OK", this);
  BitBtn1->setObjectName("BitBtn1");
  BitBtn1->setDefault(true);
  BitBtn2 = new QPushButton(Q(TSv(383)), this);
  BitBtn2->setObjectName("BitBtn2");
  BitBtn3 = new QPushButton(Q(TSv(363)), this);
  BitBtn3->setObjectName("BitBtn3");
  BitBtn3->setEnabled(HelpBeschikbaar(this));
  BitBtn4 = new QPushButton(Q(TSv(429)), this);
  BitBtn4->setObjectName("BitBtn4");
  BitBtn4->setEnabled(false);
  for (QPushButton* b : {BitBtn1, BitBtn2, BitBtn3, BitBtn4}) knoppen->addWidget(b);
  buiten->addLayout(knoppen);
}

// The fields, grids, tabs and buttons.
void SchijvenVenster::Verbind() {
  // The signal also comes when the field merely loses focus. Without the comparison each such exit
  // would rebuild the tabs and jump back to disc 1.
  connect(MaskEdit1, &QLineEdit::editingFinished, this, [this] {
    if (LeesGetal(MaskEdit1) != document_.model().AantalSchijven) ZetAantalSchijven(LeesGetal(MaskEdit1));
  });
  connect(SpinButton3->Op, &QToolButton::clicked, this, [this] { ZetAantalSchijven(document_.model().AantalSchijven + 1); });
  connect(SpinButton3->Neer, &QToolButton::clicked, this,
          [this] { ZetAantalSchijven(std::max(document_.model().AantalSchijven - 1, 0)); });
  // Removing and adding tabs changes the current tab too; without the flag ToonSchijf would run
  // halfway through the rebuilding.
  connect(TabSet1, &QTabBar::currentChanged, this, [this](int) {
    if (!vullen_) ToonSchijf();
  });
  connect(TabSet2, &QTabBar::currentChanged, this, [this](int) {
    if (!vullen_) ToonGat();
  });
  // One closed cell has the whole grid read again, which also renews the closing row when the
  // first node changed.
  connect(StringGrid1, &StringGrid::EditorGesloten, this, [this](int, int, const QString&, const QString&) {
    if (!vullen_ && Schijf() > 0) LeesGrid(StringGrid1, document_.model().SchijfKnopen[Schijf() - 1]);
  });
  // HuidigGat is null without a disc or a hole; the grid then shows blank rows that belong to no
  // list.
  connect(StringGrid2, &StringGrid::EditorGesloten, this, [this](int, int, const QString&, const QString&) {
    if (!vullen_ && HuidigGat()) LeesGrid(StringGrid2, *HuidigGat());
  });
  connect(Edit1, &QLineEdit::editingFinished, this, [this] { ZetAantalPunten(LeesGetal(Edit1)); });
  // The row count is the number of entries plus the header, so it is already the count wanted: 5
  // entries stand in 6 rows, and 6 is passed on.
  connect(SpinButton1->Op, &QToolButton::clicked, this, [this] { ZetAantalPunten(StringGrid1->RowCount()); });
  // Two off the row count is one entry fewer: 6 rows hold 5 entries, and 4 are asked for. At 5
  // rows the button does nothing, which keeps the four entries of a triangle.
  connect(SpinButton1->Neer, &QToolButton::clicked, this, [this] {
    if (StringGrid1->RowCount() > 5) ZetAantalPunten(StringGrid1->RowCount() - 2);
  });
  // The disc is tested first because Schijf() - 1 would be -1 without one. An unchanged count is
  // skipped, as ToonSchijf would put the hole tabs back at the first.
  connect(MaskEdit2, &QLineEdit::editingFinished, this, [this] {
    if (Schijf() > 0 && LeesGetal(MaskEdit2) != document_.model().SchijfNetten[Schijf() - 1].NumberOfHoles)
      ZetAantalGaten(LeesGetal(MaskEdit2));
  });
  connect(SpinButton4->Op, &QToolButton::clicked, this, [this] {
    if (Schijf() > 0) ZetAantalGaten(document_.model().SchijfNetten[Schijf() - 1].NumberOfHoles + 1);
  });
  connect(SpinButton4->Neer, &QToolButton::clicked, this, [this] {
    if (Schijf() > 0) ZetAantalGaten(std::max(document_.model().SchijfNetten[Schijf() - 1].NumberOfHoles - 1, 0));
  });
  connect(Edit2, &QLineEdit::editingFinished, this, [this] { ZetAantalGatPunten(LeesGetal(Edit2)); });
  connect(SpinButton2->Op, &QToolButton::clicked, this, [this] { ZetAantalGatPunten(StringGrid2->RowCount()); });
  connect(SpinButton2->Neer, &QToolButton::clicked, this, [this] {
    if (StringGrid2->RowCount() > 5) ZetAantalGatPunten(StringGrid2->RowCount() - 2);
  });
  // clicked comes from the user alone, not from setChecked, so ToonSchijf can set the box for
  // another disc without writing to the model.
  connect(CheckBox2, &QCheckBox::clicked, this, [this](bool aan) {
    if (Schijf() > 0) document_.model().SchijfNetAanStaven[Schijf() - 1] = aan;
  });
  // The switch belongs to the program settings and not to the model, so it takes effect at once
  // and Cancel leaves it as it is.
  connect(CheckBox1, &QCheckBox::clicked, this, [](bool aan) { instellingen().Vensters.SchijfControleAan = aan; });
  connect(SpeedButton1, &QPushButton::clicked, this, &SchijvenVenster::GenereerNetClick);
  connect(SpeedButton2, &QPushButton::clicked, this, &SchijvenVenster::NettenVerwijderenClick);
  connect(BitBtn1, &QPushButton::clicked, this, &SchijvenVenster::OKClick);
  connect(BitBtn2, &QPushButton::clicked, this, &SchijvenVenster::AnnulerenClick);
  connect(BitBtn3, &QPushButton::clicked, this, [this] { VraagHelp(this, HulpStartPagina); });
}

SchijvenVenster::~SchijvenVenster() {
  MeldGesloten(this);
}

// In a work area the frame around this widget is what gets sized, placed and shown; without one
// the widget is its own window and the result is null.
QMdiSubWindow* SchijvenVenster::Toon(QMdiArea* werkblad) {
  QWidget* doel = this;
  QMdiSubWindow* sub = nullptr;
  if (werkblad) {
    sub = werkblad->addSubWindow(this);
    doel = sub;
  }
  // Grows the window to its size hint where needed but never shrinks it. The stored position is
  // applied after this, so the resize cannot undo it.
  doel->resize(doel->sizeHint().expandedTo(doel->size()));
  HerstelVensterPositie(doel, "FormSchijfNumeriekInvoer");
  doel->show();
  MaskEdit1->setFocus();
  return sub;
}

// A tab bar without a current tab has index -1, which also comes out as 0. Callers must test for 0
// before they use the result minus 1 as an index.
int SchijvenVenster::Schijf() const { return document_.model().AantalSchijven > 0 ? TabSet1->currentIndex() + 1 : 0; }

// The hole count is tested as well as the tab, because TabSet2 may still carry the tabs of the
// disc shown before.
int SchijvenVenster::Gat() const {
  const int d = Schijf();
  return d > 0 && document_.model().SchijfNetten[d - 1].NumberOfHoles > 0 ? TabSet2->currentIndex() + 1 : 0;
}

// Points into the model's own list, so changes through it are edits of the model. The pointer no
// longer holds once MaakPassend resizes the hole lists; fetch it again after a change of count.
TypeKnopenSchijven* SchijvenVenster::HuidigGat() {
  const int d = Schijf(), g = Gat();
  if (d == 0 || g == 0) return nullptr;
  return &document_.model().SchijfGaten[d - 1][g - 1];
}

// Makes the five lists per disc as long as the disc count, and each hole list as long as its hole
// count, with negative counts taken as 0. Shrinking drops data: going from 3 discs to 2 and back
// gives a new third disc, and the old one returns only through Cancel. Run it after a change of
// either count and before indexing the lists.
void SchijvenVenster::MaakPassend() {
  Model& m = document_.model();
  const std::size_t S = static_cast<std::size_t>(std::max(m.AantalSchijven, 0));
  m.SchijfKnopen.resize(S);
  m.SchijfNetten.resize(S);
  m.SchijfGaten.resize(S);
  m.SchijfNetFijnheid.resize(S, 0);
  m.SchijfNetAanStaven.resize(S, false);
  for (std::size_t d = 0; d < S; ++d) {
    TenMinsteVier(m.SchijfKnopen[d]);
    auto& gaten = m.SchijfGaten[d];
    // The number of holes is kept in the mesh record of the disc, so SchijfNetten must have its
    // new size before this loop.
    gaten.resize(static_cast<std::size_t>(std::max(m.SchijfNetten[d].NumberOfHoles, 0)));
    for (auto& g : gaten) TenMinsteVier(g);
  }
}

// Needs a list with at least one entry and a vector as long as its count. A list of 4 gives 5
// rows, the header included.
void SchijvenVenster::VulGrid(StringGrid* g, const TypeKnopenSchijven& k) {
  vullen_ = true;
  const int n = k.AantalPolynoomPunten;
  g->SetRowCount(n + 1);
  for (int r = 1; r <= n; ++r) {
    std::string label = StrInt(r, 2);
    if (r == 1) label += " Start";
    if (r == n) label += TSv(3656);
    g->ZetCel(0, r, label);
    // The closing row shows the first node whatever is stored last, so the polygon looks closed
    // even when TenMinsteVier has just added zeros.
    const int v = r == n ? k.PolynoomPunten[0] : k.PolynoomPunten[r - 1];
    g->ZetCel(1, r, StrInt(v, 3));
  }
  vullen_ = false;
}

// The grid decides the length: 5 rows give a list of 4. Needs at least one row under the header,
// since the last entry is written without a test.
void SchijvenVenster::LeesGrid(StringGrid* g, TypeKnopenSchijven& k) {
  const int n = g->RowCount() - 1;
  k.AantalPolynoomPunten = n;
  // Everything starts at 0, so an empty cell or one that is no number becomes node 0 and does not
  // keep its former value.
  k.PolynoomPunten.assign(static_cast<std::size_t>(n), 0);
  // The last row is left out because its content follows from the first; a number typed there is
  // overwritten below.
  for (int r = 1; r < n; ++r) {
    int v = 0;
    if (ParseInteger(g->Cel(1, r), v)) k.PolynoomPunten[r - 1] = v;
  }
  k.PolynoomPunten[n - 1] = k.PolynoomPunten[0];
  vullen_ = true;
  g->ZetCel(1, n, g->Cel(1, 1));
  vullen_ = false;
  document_.sessie().Weggeschreven = false;
}

// Order matters: the count first, then the lists sized to it, then the tabs, and the display last,
// which indexes the lists by the current tab.
void SchijvenVenster::ZetAantalSchijven(int n) {
  Model& m = document_.model();
  m.AantalSchijven = std::max(n, 0);
  MaakPassend();
  vullen_ = true;
  while (TabSet1->count() > 0) TabSet1->removeTab(0);
  for (int d = 1; d <= m.AantalSchijven; ++d) TabSet1->addTab(Q(TSv(3655) + StrInt(d, 2)));
  // Every change of the count brings the first disc to the front.
  if (m.AantalSchijven > 0) TabSet1->setCurrentIndex(0);
  vullen_ = false;
  MaskEdit1->setText(Q(StrInt(m.AantalSchijven, 3)));
  BitBtn4->setEnabled(false);
  document_.sessie().Weggeschreven = false;
  // Called outright because vullen_ held back the tab signal that would otherwise have done it.
  ToonSchijf();
}

void SchijvenVenster::ToonSchijf() {
  Model& m = document_.model();
  const int d = Schijf();
  for (QWidget* w : std::initializer_list<QWidget*>{StringGrid1, Edit1, SpinButton1, CheckBox2, MaskEdit2, SpinButton4,
                                                    SpeedButton1, TrackBar1})
    w->setEnabled(d > 0);
  // Without discs there is nothing to index, so the grid goes back to a header and one blank row,
  // and ToonGat empties the hole side.
  if (d == 0) {
    vullen_ = true;
    StringGrid1->SetRowCount(2);
    StringGrid1->ZetCel(0, 1, "");
    StringGrid1->ZetCel(1, 1, "");
    vullen_ = false;
    ToonGat();
    return;
  }
  // ZetAantalGaten only stores the new number; the hole lists get their length here, before the
  // tabs and ToonGat use them.
  MaakPassend();
  const std::string wand = TSv(3655) + IntToStr(d);
  Label3->setText(Q(wand));
  Label6->setText(Q("(" + wand + ")"));
  const int r = m.SchijfNetFijnheid[d - 1];
  // Zero or less means no refinement was stored and shows as 6; 15 would show as 11, the end of
  // the slider. Moving the slider reaches the model only when the mesh is generated.
  TrackBar1->setValue(r <= 0 ? 6 : std::min(r, 11));
  const int h = m.SchijfNetten[d - 1].NumberOfHoles;
  Paneel->setText(Q(TSv(3675) + StrInt(d, 3) + (h > 0 ? " (" + IntToStr(h) + TSv(3674) + ")" : TSv(3673))));
  MaskEdit2->setText(Q(StrInt(h, 3)));
  VulGrid(StringGrid1, m.SchijfKnopen[d - 1]);
  Edit1->setText(Q(IntToStr(m.SchijfKnopen[d - 1].AantalPolynoomPunten)));
  CheckBox2->setChecked(m.SchijfNetAanStaven[d - 1]);
  vullen_ = true;
  while (TabSet2->count() > 0) TabSet2->removeTab(0);
  for (int g = 1; g <= h; ++g) TabSet2->addTab(Q(TSv(3676) + StrInt(g, 2)));
  if (h > 0) TabSet2->setCurrentIndex(0);
  vullen_ = false;
  // Shows the first hole, or the blank grid when h is 0; the tab signal was held back during the
  // rebuilding.
  ToonGat();
}

void SchijvenVenster::ToonGat() {
  const TypeKnopenSchijven* g = HuidigGat();
  for (QWidget* w : std::initializer_list<QWidget*>{StringGrid2, Edit2, SpinButton2}) w->setEnabled(g != nullptr);
  // Five rows are the header and the four entries of the smallest hole, so the grid keeps the look
  // of a filled one.
  if (!g) {
    vullen_ = true;
    StringGrid2->SetRowCount(5);
    for (int r = 1; r < 5; ++r) StringGrid2->ZetCel(0, r, ""), StringGrid2->ZetCel(1, r, "");
    vullen_ = false;
    Edit2->setText("0");
    return;
  }
  VulGrid(StringGrid2, *g);
  Edit2->setText(Q(IntToStr(g->AantalPolynoomPunten)));
}

// Negative numbers become 0. ToonSchijf then sizes the hole lists, rebuilds their tabs and selects
// the first hole.
void SchijvenVenster::ZetAantalGaten(int n) {
  const int d = Schijf();
  if (d == 0) return;
  document_.model().SchijfNetten[d - 1].NumberOfHoles = std::max(n, 0);
  document_.sessie().Weggeschreven = false;
  ToonSchijf();
}

// Refreshes the outline side alone, so the hole tab in use stays selected. The field is written
// back from the model because ZetAantal may have raised the number.
void SchijvenVenster::ZetAantalPunten(int n) {
  const int d = Schijf();
  if (d == 0) return;
  ZetAantal(document_.model().SchijfKnopen[d - 1], n);
  document_.sessie().Weggeschreven = false;
  VulGrid(StringGrid1, document_.model().SchijfKnopen[d - 1]);
  Edit1->setText(Q(IntToStr(document_.model().SchijfKnopen[d - 1].AantalPolynoomPunten)));
}

// The pointer stays good across ZetAantal, which resizes the points inside the hole and not the
// list of holes.
void SchijvenVenster::ZetAantalGatPunten(int n) {
  TypeKnopenSchijven* g = HuidigGat();
  if (!g) return;
  ZetAantal(*g, n);
  document_.sessie().Weggeschreven = false;
  VulGrid(StringGrid2, *g);
  Edit2->setText(Q(IntToStr(g->AantalPolynoomPunten)));
}

// Looks at the outline and not at the holes, and passes at once when the check is switched off.
// Both faults can be reported for one disc, with a single sound before the messages.
bool SchijvenVenster::Controleer(int d) {
  if (!instellingen().Vensters.SchijfControleAan) return true;
  const VeelhoekFouten f = ControleerSchijfVeelhoek(document_.model().SchijfKnopen[d - 1]);
  if (f.dubbel || f.einden)
    if (instellingen().GeluidBoodschap) shell_.Speel(Geluid::Uitroep);
  if (f.dubbel) shell_.Fout(DubbeleKnopenMelding(instellingen().TaalOffset, d));
  if (f.einden) shell_.Fout(EindenMelding(instellingen().TaalOffset, d));
  return !f.dubbel && !f.einden;
}

void SchijvenVenster::GenereerNetClick() {
  // A number still being typed must be in the grid before LeesGrid reads it below.
  StringGrid1->SluitEditor();
  StringGrid2->SluitEditor();
  Model& m = document_.model();
  const int d = Schijf();
  if (d == 0) return;
  // 1. - 3. The refinement, the check, the outline from the grid.
  m.SchijfNetFijnheid[d - 1] = TrackBar1->value();
  LeesGrid(StringGrid1, m.SchijfKnopen[d - 1]);
  // The refinement and the outline are already stored at this point; a refusal keeps them and
  // leaves the present mesh alone.
  if (!Controleer(d)) return;
  // 4. The mesh; a failure names its reason.
  m.SchijfNetGegenereerd = true;
  const int code = MeshSchijf(m, d);
  // Any code but 0 is a failure. It is reported without leaving the method, so step 5 and the
  // redrawing follow in both cases.
  if (code != 0) {
    if (instellingen().GeluidBoodschap) shell_.Speel(Geluid::Fout);
    shell_.Fout(SchijfNetMelding(TSv(3681), code));
  }
  // 5. Edge conditions: every list fits its outline, the meshed disc's all free.
  MaakRandvoorwaardenPassend(m);
  // The lists must have been fitted first, so that this loop reaches every segment of the new
  // outline; each gets both directions free.
  for (auto& p : m.SchijfNetten[d - 1].BorderConditions) p = {VrijeWaarde, VrijeWaarde};
  document_.sessie().Weggeschreven = false;
  document_.MarkeerInGeometrie2D(0, 0);
}

// Clears one flag for all discs. The records in SchijfNetten stay, as they also hold the hole
// counts, and generating a mesh sets the flag again.
void SchijvenVenster::NettenVerwijderenClick() {
  Model& m = document_.model();
  m.SchijfNetGegenereerd = false;
  document_.MarkeerInGeometrie2D(0, 0);
}

void SchijvenVenster::OKClick() {
  StringGrid1->SluitEditor();
  StringGrid2->SluitEditor();
  if (instellingen().Vensters.SchijfControleAan) {
    // Each keeps the last disc with that fault: double nodes in discs 1 and 3 leave 3. One disc
    // per fault is reported at a time, and 0 means none.
    int dubbel = 0, einden = 0;
    for (int d = 1; d <= document_.model().AantalSchijven; ++d) {
      const VeelhoekFouten f = ControleerSchijfVeelhoek(document_.model().SchijfKnopen[d - 1]);
      if (f.dubbel) dubbel = d;
      if (f.einden) einden = d;
    }
    if (dubbel || einden)
      if (instellingen().GeluidBoodschap) shell_.Speel(Geluid::Uitroep);
    if (dubbel) {
      // Selecting the tab runs ToonSchijf, so the disc is on screen when its message appears.
      TabSet1->setCurrentIndex(dubbel - 1);
      shell_.Fout(DubbeleKnopenMelding(instellingen().TaalOffset, dubbel));
    }
    if (einden) {
      TabSet1->setCurrentIndex(einden - 1);
      shell_.Fout(EindenMelding(instellingen().TaalOffset, einden));
    }
    // The window stays open with the edits still in the model, so the user can correct them or
    // cancel.
    if (dubbel || einden) return;
  }
  MaakTabellenOpMaat(document_.model());
  close();
}

// The count and the lists go back together, since every list is indexed by the count. The tables
// are fitted afterwards, to the restored model.
void SchijvenVenster::AnnulerenClick() {
  Model& m = document_.model();
  m.AantalSchijven = kopie_.AantalSchijven;
  m.SchijfKnopen = kopie_.SchijfKnopen;
  m.SchijfGaten = kopie_.SchijfGaten;
  m.SchijfNetFijnheid = kopie_.SchijfNetFijnheid;
  m.SchijfNetAanStaven = kopie_.SchijfNetAanStaven;
  m.SchijfNetten = kopie_.SchijfNetten;
  m.SchijfNetGegenereerd = kopie_.SchijfNetGegenereerd;
  MaakTabellenOpMaat(m);
  close();
}

// OK, Cancel and the window's own close button all pass here. Closing by that button restores
// nothing, so the edits stay, and the polygon check of OK is not run.
void SchijvenVenster::closeEvent(QCloseEvent* e) {
  try {
    // In a work area the frame has the position, so that is stored, under the same key Toon reads.
    QWidget* doel = qobject_cast<QMdiSubWindow*>(parentWidget());
    BewaarVensterPositie(doel ? doel : this, "FormSchijfNumeriekInvoer");
    document_.SluitGeometrie2D();
  } catch (const std::exception& fout) {
    // The exception is handled here because it must not travel on into Qt's event loop; the window
    // closes all the same.
    BehandelVensterFout(fout, shell_, 0);
  }
  e->accept();
}

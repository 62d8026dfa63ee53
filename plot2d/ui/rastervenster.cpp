/*
 * Shows the lattice and snap size of the model in a small grid and writes them back on OK. The
 * constructor keeps both the seven values and the exact texts shown; OKClick compares each cell
 * with its text, so unedited cells keep their full precision. ControleerRaster then judges the
 * whole set, and a message from it stops OK before the model, settings or session change. Open
 * keeps one such dialog at a time.
 */
#include "plot2d/ui/rastervenster.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <limits>

#include "calculation/ui/document.h"
#include "core/shell.h"
#include "model/model.h"
#include "numbers/format.h"
#include "numbers/tabelcellen.h"
#include "plot2d/geometriebediening.h"
#include "plot2d/ui/geometrievenster2d.h"
#include "texts/localizer.h"
#include "windows/ui/openvensters.h"
#include "windows/ui/qtekst.h"
#include "windows/ui/stringgrid.h"
#include "windows/ui/vensterdiensten.h"
#include "windows/ui/vensterhulp.h"
#include "windows/ui/vensterplaatsing.h"


namespace {
std::string TRa(int n) { return TResourceLocalizer::Tekst(instellingen().TaalOffset, n); }
}  // namespace

RasterVenster* RasterVenster::Open(Document& document, const VensterDiensten& diensten, QWidget* eigenaar,
                                   Shell& shell) {
  // An earlier dialog goes first, as it would still show, and on OK write back, values read
  // before.
  if (auto* open = OpenVenster<RasterVenster>()) open->close();
  // Not deleted by the caller: WA_DeleteOnClose, set in the constructor, lets Qt delete the dialog
  // when it closes.
  auto* d = new RasterVenster(document, diensten, eigenaar, shell);
  d->resize(d->sizeHint().expandedTo(QSize(420, 330)));
  // Beside the lattice, not over it (a dialog opens over the middle of its owner).
  if (eigenaar) ZetNaast(d, eigenaar);
  d->show();
  return d;
}

Model& RasterVenster::model() const { return document_.model(); }
Sessie& RasterVenster::sessie() const { return document_.sessie(); }

RasterVenster::RasterVenster(Document& document, const VensterDiensten& diensten, QWidget* eigenaar, Shell& shell)
    : QDialog(eigenaar), document_(document), diensten_(diensten), shell_(shell) {
  setObjectName("TForm56");
  setAttribute(Qt::WA_DeleteOnClose);
  MeldOpen(this);
  setWindowTitle(Q(TRa(2390)));
  const Model& m = model();
  // 1. A snap size of 0 is shown as 0.1.
  waarden_ = {m.MinXCoordRaster, m.MaxXCoordRaster, m.MinYCoordRaster, m.MaxYCoordRaster,
              m.StepXRaster,     m.StepYRaster,     m.SnapGrootte == 0 ? 0.1 : m.SnapGrootte};
  auto* Header1 = new QLabel(Q(TRa(2390)), this);
  Header1->setObjectName("Header1");
  StringGrid1 = new StringGrid(this);
  StringGrid1->setObjectName("StringGrid1");
  StringGrid1->SetFixedRows(1);
  StringGrid1->SetFixedCols(1);
  StringGrid1->SetColCount(2);
  StringGrid1->SetRowCount(8);
  StringGrid1->ZetTekens(1, TekensGetalMetSpatie);
  // 2. Row labels and the unit.
  StringGrid1->ZetCel(0, 0, TRa(2392));
  const std::string eenheid = LengteEenheid(m.Eenheden);
  StringGrid1->ZetCel(1, 0, eenheid.empty() ? "" : "    " + eenheid);
  // In a 3D portal generation the rows are named after the plane chosen there; the values
  // stay the lattice's own.
  const std::array<int, 6> rijen = RijTeksten(diensten_.PortaalVlak ? diensten_.PortaalVlak() : -1);
  // Six lattice rows and then the snap size, in the order of waarden_. Labels, values and shown
  // texts share the index r, with grid row r + 1 below the heading.
  const int labels[7] = {rijen[0], rijen[1], rijen[2], rijen[3], rijen[4], rijen[5], 2525};
  // 3. Values: fixed point, or scientific when chosen; the snap size always fixed point.
  const bool emacht = instellingen().UitvoerEmachtFormaat;
  for (int r = 0; r < 7; ++r) {
    StringGrid1->ZetCel(0, r + 1, TRa(labels[r]));
    // Keeps the very text that goes into the cell; OKClick takes any difference from it as an
    // edit.
    getoond_[r] = (emacht && r < 6) ? FormatFloat(Formaat000E00, waarden_[r]) : StrFixed(waarden_[r], 10, 3);
    StringGrid1->ZetCel(1, r + 1, getoond_[r]);
  }
  StringGrid1->horizontalHeader()->setStretchLastSection(true);
  StringGrid1->verticalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
  CheckBox1 = new QCheckBox(Q(TRa(2391)), this);
  CheckBox1->setObjectName("CheckBox1");
  CheckBox1->setChecked(instellingen().Vensters.RasterZichtbaar);
  BitBtn1 = new QPushButton("OK", this);
  BitBtn1->setObjectName("BitBtn1");
  BitBtn1->setDefault(true);
  BitBtn2 = new QPushButton(Q(TRa(383)), this);
  BitBtn2->setObjectName("BitBtn2");
  BitBtn3 = new QPushButton(Q(TRa(363)), this);
  BitBtn3->setObjectName("BitBtn3");
  VerbindHelpKnop(BitBtn3);
  auto* knoppen = new QHBoxLayout;
  knoppen->addWidget(CheckBox1);
  knoppen->addStretch(1);
  for (QPushButton* k : {BitBtn1, BitBtn2, BitBtn3}) knoppen->addWidget(k);
  auto* lay = new QVBoxLayout(this);
  lay->addWidget(Header1);
  lay->addWidget(StringGrid1, 1);
  lay->addLayout(knoppen);
  connect(BitBtn1, &QPushButton::clicked, this, &RasterVenster::OKClick);
  connect(BitBtn2, &QPushButton::clicked, this, &QDialog::close);
}

RasterVenster::~RasterVenster() {
  MeldGesloten(this);
}

void RasterVenster::OKClick() {
  // Only edited cells are read: a value shown rounded keeps its stored double.
  std::array<double, 7> w = waarden_;
  std::array<std::string, 7> labels;
  for (int r = 0; r < 7; ++r) {
    labels[r] = StringGrid1->Cel(0, r + 1);
    const std::string tekst = StringGrid1->Cel(1, r + 1);
    if (tekst == getoond_[r]) continue;
    // NaN marks a cell that does not read as a number, so that the check below sees it together
    // with the other values and can name its row by the labels.
    if (!LeesGetalCel(tekst, w[r])) w[r] = std::numeric_limits<double>::quiet_NaN();
  }
  const std::string fout =
      ControleerRaster({w[0], w[1], w[2], w[3], w[4], w[5]}, w[6], labels, instellingen().TaalOffset);
  // Returns with the dialog open and the typed texts in place, so the user can correct the row.
  if (!fout.empty()) {
    shell_.Fout(fout);
    return;
  }
  Model& m = model();
  // Written after the check of the whole set, so the model does not end up with half a lattice. A
  // model with snap size 0 gets 0.1 here even without an edit, because waarden_ already held that.
  m.MinXCoordRaster = w[0], m.MaxXCoordRaster = w[1], m.MinYCoordRaster = w[2], m.MaxYCoordRaster = w[3];
  m.StepXRaster = w[4], m.StepYRaster = w[5], m.SnapGrootte = w[6];
  instellingen().Vensters.RasterZichtbaar = CheckBox1->isChecked();
  sessie().RasterCoordinatenBepaald = true;
  // Repaints after model and visibility are set; earlier it would draw the old lattice.
  if (auto* open = OpenVenster<GeometrieVenster2D>()) open->FormPaint();
  close();
}


// Changes the wording, not the meaning of the rows: for plane 1 the rows stored as MinY and MaxY
// are captioned for Z (2399, 2400) and StepY gets 2401. Any other number, such as -1, gives X and
// Y.
std::array<int, 6> RasterVenster::RijTeksten(int portaalVlak) {
  switch (portaalVlak) {
    case 0: return {2395, 2396, 2399, 2400, 2398, 2401};  // Y and Z
    case 1: return {2393, 2394, 2399, 2400, 2397, 2401};  // X and Z
    default: return {2393, 2394, 2395, 2396, 2397, 2398};  // X and Y
  }
}

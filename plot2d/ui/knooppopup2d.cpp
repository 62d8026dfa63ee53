/*
 * Shows the two coordinates of one node and, on OK, moves the node or removes it. Open first
 * closes a node or bar popup that is still there, then creates this one, which fills its grid from
 * the model. OKClick checks everything before it writes, and wraps the write in a lambda that the
 * geometry window's SchrijfModel runs; without a window the lambda runs directly. The texts first
 * shown are kept, because OKClick compares the cells with them to see what was edited.
 */
#include "plot2d/ui/knooppopup2d.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

#include "calculation/ui/document.h"
#include "core/shell.h"
#include "model/model.h"
#include "model/nummering.h"
#include "numbers/format.h"
#include "plot2d/geometriebediening.h"
#include "plot2d/geometrieinvoer2d.h"
#include "plot2d/ui/geometrievenster2d.h"
#include "plot2d/ui/staafpopup2d.h"
#include "texts/localizer.h"
#include "windows/ui/getalveldinvoer.h"
#include "windows/ui/openvensters.h"
#include "windows/ui/qtekst.h"
#include "windows/ui/stringgrid.h"

namespace {
std::string TKn(int n) { return TResourceLocalizer::Tekst(instellingen().TaalOffset, n); }

std::string CoordinaatTekst(double v) {
  return instellingen().UitvoerEmachtFormaat ? FormatFloat(Formaat000E00, v) : StrFixed(v, 10, 3);
}
}  // namespace

KnoopPopup2D* KnoopPopup2D::Open(Document& document, GeometrieVenster2D* venster, Shell& shell, int knoop) {
  if (auto* open = OpenVenster<KnoopPopup2D>()) open->close();
  if (auto* open = OpenVenster<StaafPopup2D>()) open->close();
  auto* d = new KnoopPopup2D(document, venster, shell, knoop);
  d->resize(d->sizeHint());
  d->show();
  return d;
}

Model& KnoopPopup2D::model() const { return document_.model(); }

KnoopPopup2D::KnoopPopup2D(Document& document, GeometrieVenster2D* venster, Shell& shell, int knoop)
    : QDialog(venster), document_(document), venster_(venster), shell_(shell), knoop_(knoop) {
  setObjectName("TForm57");
  setAttribute(Qt::WA_DeleteOnClose);
  // Paired with MeldGesloten in the destructor; the registration is what lets Open find a popup
  // that is still open.
  MeldOpen(this);
  setWindowTitle(Q(TKn(1968)));
  setToolTip(Q(TKn(1968)));
  const Model& m = model();
  auto* Label1 = new QLabel(Q(TKn(1303)), this);
  Label1->setObjectName("Label1");
  Label2 = new QLabel(QString::number(knoop), this);
  Label2->setObjectName("Label2");
  auto* Header1 = new QLabel(Q(TKn(1969)), this);
  Header1->setObjectName("Header1");
  StringGrid1 = new StringGrid(this);
  StringGrid1->setObjectName("StringGrid1");
  StringGrid1->SetColCount(2);
  StringGrid1->SetRowCount(3);
  StringGrid1->SetFixedRows(1);
  StringGrid1->SetFixedCols(1);
  std::string eenheid = LengteEenheid(m.Eenheden);
  StringGrid1->ZetCel(0, 0, TKn(1971));
  StringGrid1->ZetCel(1, 0, eenheid.empty() ? "" : "   " + eenheid);
  // The coordinates by the axes of the plane drawn (a portal for 3D lies in Y-Z or X-Z), the
  // vertical one as the window's ruler counts it.
  const auto [rechts, omhoog] = venster ? venster->TekenAssen() : std::pair<int, int>{0, 1};
  // Indexed by axis number 0, 1 or 2. A plane with axis 1 to the right and axis 2 upward gets
  // captions 1004 and 9575; without a window the axes are 0 and 1. Only the captions change: the
  // values remain the first and second stored coordinate.
  constexpr int kAsTekst[] = {1003, 1004, 9575};
  kopX_ = kAsTekst[rechts];
  kopY_ = kAsTekst[omhoog];
  StringGrid1->ZetCel(0, 1, TKn(kopX_));
  StringGrid1->ZetCel(0, 2, TKn(kopY_));
  // Node numbers count from 1 and the vector from 0, so knoop has to lie within 1 and the number
  // of nodes here.
  const auto& c = m.KnoopCoordinaten[static_cast<std::size_t>(knoop - 1)];
  // Kept exactly as shown, so that OKClick can tell an edited cell from an untouched one.
  getoondX_ = CoordinaatTekst(c[0]);
  getoondY_ = CoordinaatTekst(Verticaal(c[1]));
  StringGrid1->ZetCel(1, 1, getoondX_);
  StringGrid1->ZetCel(1, 2, getoondY_);
  StringGrid1->setMinimumSize(StringGrid1->VolledigeMaat(3));
  CheckBox1 = new QCheckBox(Q(TKn(1970)), this);
  CheckBox1->setObjectName("CheckBox1");
  BitBtn1 = new QPushButton("OK", this);
  BitBtn1->setObjectName("BitBtn1");
  BitBtn1->setDefault(true);
  BitBtn2 = new QPushButton(Q(TKn(383)), this);
  BitBtn2->setObjectName("BitBtn2");
  auto* kop = new QHBoxLayout;
  kop->addWidget(Label1);
  kop->addWidget(Label2);
  kop->addStretch(1);
  auto* knoppen = new QHBoxLayout;
  knoppen->addStretch(1);
  knoppen->addWidget(BitBtn1);
  knoppen->addWidget(BitBtn2);
  auto* lay = new QVBoxLayout(this);
  lay->addLayout(kop);
  lay->addWidget(Header1);
  lay->addWidget(StringGrid1);
  lay->addWidget(CheckBox1);
  lay->addLayout(knoppen);
  connect(BitBtn1, &QPushButton::clicked, this, &KnoopPopup2D::OKClick);
  // Enter in the coordinates (no cell being edited) is OK, as on the button.
  connect(StringGrid1, &StringGrid::EnterToets, BitBtn1, &QPushButton::click);
  connect(BitBtn2, &QPushButton::clicked, this, &QDialog::close);
}

KnoopPopup2D::~KnoopPopup2D() { MeldGesloten(this); }

// Used in both directions: from model to screen when showing, and from screen to model just before
// writing.
double KnoopPopup2D::Verticaal(double y) const { return venster_ ? venster_->VerticaalGetoond(y) : y; }

void KnoopPopup2D::OKClick() {
  Model& m = model();
  const int n = knoop_;
  // The model may have changed while the popup stood open, so the number is checked again; a node
  // that no longer exists just closes the popup.
  if (n < 1 || n > m.AantalKnopen) {
    close();
    return;
  }
  // Turns null if the popup is destroyed during the calls below, so that close() is called only on
  // a popup that still exists.
  QPointer<KnoopPopup2D> zelf(this);
  if (CheckBox1->isChecked()) {
    // Looks at both ends of each bar, and stays within the bar count as well as the size of the
    // vector. The first bar found on this node ends the search with the message.
    for (int b = 0; b < m.AantalStaven && b < static_cast<int>(m.StaafKnopen.size()); ++b)
      if (m.StaafKnopen[static_cast<std::size_t>(b)][0] == n || m.StaafKnopen[static_cast<std::size_t>(b)][1] == n) {
        shell_.Fout(TKn(522));
        close();
        return;
      }
    // The meshes are remade after the removal, so that they are built on the node numbers as they
    // then stand.
    const auto schrijf = [&m, n] {
      VerwijderenKnoop(m, n);
      HermaakSchijfNetten2D(m);
    };
    // Without a window the comma expression runs the lambda and yields true, so both ways continue
    // alike.
    if (venster_ ? venster_->SchrijfModel(schrijf) : (schrijf(), true)) {
      if (venster_) venster_->KnopenHernummerd();
      if (zelf) close();
    }
    return;
  }
  // Only an edited cell is read; an unedited one keeps the stored coordinate.
  const auto& c = m.KnoopCoordinaten[static_cast<std::size_t>(n - 1)];
  // y is held as the ruler counts it, like a typed value, so one conversion after reading serves
  // both an edited and an untouched cell.
  double x = c[0], y = Verticaal(c[1]);
  // A cell that still has its first text leaves w alone. A stored 1.23456 shown as 1.235 therefore
  // stays 1.23456 when only the other coordinate is edited.
  const auto lees = [this](int rij, const std::string& getoond, int kop, double& w) {
    return StringGrid1->Cel(1, rij) == getoond ||
           LeesGetalInCel(*StringGrid1, 1, rij, TKn(kop), w, LeegVeld::GeenGetal, shell_);
  };
  // Nothing has been written yet at this point, and a refused first cell skips the second, so at
  // most one message appears.
  if (!lees(1, getoondX_, kopX_, x) || !lees(2, getoondY_, kopY_, y)) return;
  y = Verticaal(y);
  const auto schrijf = [&m, n, x, y] {
    m.KnoopCoordinaten[static_cast<std::size_t>(n - 1)] = {x, y};
    HermaakSchijfNetten2D(m);
  };
  if (venster_ ? venster_->SchrijfModel(schrijf) : (schrijf(), true)) {
    if (zelf) close();
  }
}

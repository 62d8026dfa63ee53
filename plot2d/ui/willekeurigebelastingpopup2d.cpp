/*
 * Lets the user edit one bar's arbitrary load for the shown base case and brings it into the model
 * on OK. The constructor builds the widgets and the bar data that stay the same, then Herbouw
 * fills in what depends on the case, so it has to run again when that case changes. Point k sits
 * in grid row k + 1, below two heading rows. OKClick reads and checks the whole grid before it
 * touches the model, and records the write through the BelastingInvoer2D given at construction.
 * Code that refills cells blocks the grid's signals, since each change would otherwise run
 * CelGewijzigd.
 */
#include "plot2d/ui/willekeurigebelastingpopup2d.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QCloseEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include <array>
#include <cmath>

#include "calculation/ui/document.h"
#include "core/shell.h"
#include "geometry/staafgeometrie.h"
#include "loads2d/staafbelastinglijst.h"
#include "model/model.h"
#include "model/modeltypes.h"
#include "numbers/format.h"
#include "numbers/tabelcellen.h"
#include "plot2d/grafischeinvoer2d.h"
#include "plot2d/ui/belastinginvoer2d.h"
#include "plot2d/ui/belastingplotvenster2d.h"
#include "plot2d/ui/popupwaardengrid.h"
#include "texts/localizer.h"
#include "windows/ui/getalveldinvoer.h"
#include "windows/ui/qtekst.h"
#include "windows/ui/schalingvenster.h"
#include "windows/ui/tabelvenster.h"
#include "windows/ui/vensterhulp.h"
#include "windows/ui/vensterplaatsing.h"

namespace {

// With Eenheden[0] at 0 the pair is in inches or feet; otherwise Eenheden[1] picks a metric pair,
// and a number outside 2 to 4 gives metres with kN/m.
std::pair<std::string, std::string> WillekeurigePopupEenheden(const Model& m) {
  const int n = m.Eenheden[1];
  if (m.Eenheden[0] == 0) return n == 1 ? std::pair{"  [in]", " [lb/in]"} : std::pair{"  [ft]", " [lb/ft]"};
  switch (n) {
    case 2: return {"  [mm]", " [kN/mm]"};
    case 3: return {"  [m]", " [N/m]"};
    case 4: return {"  [mm]", " [N/mm]"};
    default: return {"  [m]", " [kN/m]"};
  }
}

}  // namespace

std::string WillekeurigeBelastingPopup2D::T(int n) const { return TResourceLocalizer::Tekst(instellingen().TaalOffset, n); }

Model& WillekeurigeBelastingPopup2D::model() const { return document_.model(); }

WillekeurigeBelastingPopup2D::WillekeurigeBelastingPopup2D(Document& document, BelastingInvoer2D& invoer, int staaf)
    : QWidget(&invoer.Venster(), Qt::Tool | Qt::WindowStaysOnTopHint), document_(document), invoer_(invoer), staaf_(staaf) {
  setObjectName("TForm90");
  // Closing also deletes the popup, so a pointer to it must not be used after the close.
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle(Q(T(1361)));
  setToolTip(Q(T(1361)));
  const Model& m = model();

  auto* lay = new QVBoxLayout(this);
  auto* last = new QGroupBox(Q(T(373)), this);
  last->setObjectName("Header1");
  auto* ll = new QGridLayout(last);
  // Puts a label and its field on row r of the grid and returns the field; `ouder` owns both
  // widgets.
  const auto veld = [](QWidget* ouder, QGridLayout* g, const char* naam, const std::string& label, int r, bool alleenLezen) {
    auto* l = new QLabel(Q(label), ouder);
    auto* e = new QLineEdit(ouder);
    e->setObjectName(naam);
    e->setReadOnly(alleenLezen);
    e->setMaximumWidth(90);
    g->addWidget(l, r, 0);
    g->addWidget(e, r, 1);
    return e;
  };
  Edit5 = veld(last, ll, "Edit5", T(377), 0, true);
  StringGrid1 = new PopupWaardenGrid(12, 3, last);
  StringGrid1->setObjectName("StringGrid1");
  StringGrid1->setToolTip(Q(T(1361)));
  StringGrid1->horizontalHeader()->hide();
  StringGrid1->verticalHeader()->hide();
  StringGrid1->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
  const auto [plaatsEenheid, waardeEenheid] = WillekeurigePopupEenheden(m);
  const std::array<std::array<std::string, 3>, 2> kop{{{T(353), T(1003), T(1365)}, {" [-]", plaatsEenheid, waardeEenheid}}};
  for (int r = 0; r < 12; ++r)
    for (int k = 0; k < 3; ++k) {
      auto* cel = new QTableWidgetItem;
      // The heading rows and the point numbers in column 0 can't be edited: row 2 shows 1 and row
      // 11 shows 10.
      if (r < 2 || k == 0) {
        cel->setFlags(Qt::ItemIsEnabled);
        cel->setBackground(palette().button());
        cel->setText(r < 2 ? Q(kop[static_cast<std::size_t>(r)][static_cast<std::size_t>(k)]) : Q(StrInt(r - 1, 4)));
      }
      // The empty cells get an item too, because Herbouw and WisClick use item() without a null
      // test.
      StringGrid1->setItem(r, k, cel);
    }
  const int h = StringGrid1->verticalHeader()->defaultSectionSize() * 12 + 6;
  StringGrid1->setMinimumHeight(h);
  StringGrid1->setMinimumWidth(330);
  ll->addWidget(StringGrid1, 1, 0, 1, 2);
  Edit6 = veld(last, ll, "Edit6", T(1362), 2, false);
  CheckBox2 = new QCheckBox(Q(T(376)), last);
  CheckBox2->setObjectName("CheckBox2");
  CheckBox2->setChecked(true);
  ll->addWidget(CheckBox2, 3, 0);
  Button1 = new QPushButton(Q(T(1364)), last);
  Button1->setObjectName("Button1");
  ll->addWidget(Button1, 3, 1);
  lay->addWidget(last);

  auto* balk = new QGroupBox(Q(T(378)), this);
  balk->setObjectName("Header2");
  auto* bl = new QGridLayout(balk);
  Edit1 = veld(balk, bl, "Edit1", T(379), 0, true);
  Edit2 = veld(balk, bl, "Edit2", T(1363), 1, true);
  Edit3 = veld(balk, bl, "Edit3", T(381), 2, true);
  Edit4 = veld(balk, bl, "Edit4", T(382), 3, true);
  lay->addWidget(balk);

  auto* knoppen = new QHBoxLayout;
  BitBtn1 = new QPushButton(QStringLiteral("&OK"), this);
  BitBtn1->setObjectName("BitBtn1");
  BitBtn1->setDefault(true);
  BitBtn2 = new QPushButton(Q(T(383)), this);
  BitBtn2->setObjectName("BitBtn2");
  BitBtn3 = new QPushButton(Q(T(363)), this);
  BitBtn3->setObjectName("BitBtn3");
  BitBtn3->setEnabled(HelpBeschikbaar(this));
  connect(BitBtn3, &QAbstractButton::clicked, this, [this] { VraagVensterHelp(this); });
  knoppen->addWidget(BitBtn1);
  knoppen->addWidget(BitBtn2);
  knoppen->addWidget(BitBtn3);
  lay->addLayout(knoppen);
  connect(BitBtn1, &QPushButton::clicked, this, &WillekeurigeBelastingPopup2D::OKClick);
  connect(BitBtn2, &QPushButton::clicked, this, &QWidget::close);
  connect(Button1, &QPushButton::clicked, this, &WillekeurigeBelastingPopup2D::WisClick);
  // Connected after the cells were filled, so building the grid does not run the filter.
  connect(StringGrid1, &QTableWidget::itemChanged, this, &WillekeurigeBelastingPopup2D::CelGewijzigd);
  EnterKiestStandaardKnop(this);

  Edit1->setText(Q(StrInt(staaf, 3)));
  int ni = 0, nj = 0;
  // For a bar number the model does not hold, both node numbers stay 0.
  if (staaf >= 1 && static_cast<std::size_t>(staaf - 1) < m.StaafKnopen.size()) {
    ni = m.StaafKnopen[static_cast<std::size_t>(staaf - 1)][0];
    nj = m.StaafKnopen[static_cast<std::size_t>(staaf - 1)][1];
  }
  // Kept in the member because OKClick tests the places against it.
  lengte_ = StaafLengte2D(m, staaf);
  Edit2->setText(Q(StrFixed(lengte_, 8, 3)));
  Edit3->setText(Q(StrInt(ni, 4)));
  Edit4->setText(Q(StrInt(nj, 4)));
  // Comes last, as it writes to the grid, the check box and the fields made above.
  Herbouw();
}

WillekeurigeBelastingPopup2D::~WillekeurigeBelastingPopup2D() = default;

void WillekeurigeBelastingPopup2D::Toon() {
  resize(sizeHint());
  // Placed beside the loads window only when no stored position was restored.
  if (!HerstelVensterPositie(this, "Form90")) ZetNaast(this, &invoer_.Venster());
  ToonOpScherm(this);
  // The first place ready for typing.
  StringGrid1->setCurrentCell(2, 1);
  StringGrid1->setFocus();
}

// OK and BitBtn2 both end in close(), so the position is stored and the bar's marking removed here
// for either way out.
void WillekeurigeBelastingPopup2D::closeEvent(QCloseEvent* e) {
  BewaarVensterPositie(this, "Form90");
  invoer_.Venster().MarkeerStaaf(0);  // the bar is no longer drawn over in red
  QWidget::closeEvent(e);
}

void WillekeurigeBelastingPopup2D::Herbouw() {
  const Model& m = model();
  const int g = invoer_.Geval();
  Edit5->setText(Q(StrInt(g, 4)));
  // setText emits itemChanged, which would send each of the 20 values through CelGewijzigd.
  const QSignalBlocker stil(StringGrid1);
  for (int k = 1; k <= 10; ++k) {
    StringGrid1->item(k + 1, 1)->setText(Q(StrFixed(WillekeurigePlaats(m, g, staaf_, k), 9, 3)));
    StringGrid1->item(k + 1, 2)->setText(Q(StrFixed(WillekeurigeWaarde(m, g, staaf_, k), 9, 3)));
  }
  // A bar without any pair in use starts with global axes ticked; a bar with a load shows its own
  // flag.
  CheckBox2->setChecked(WillekeurigeParenInGebruik(m, g, staaf_) == 0 || WillekeurigGlobaal(m, g, staaf_));
  Edit6->setText(Q(StrFixed(WillekeurigeHoek(m, g, staaf_), 7, 3)));
}

// Filters after the edit: the cell is written back only if characters dropped out or changed, with
// signals blocked so that this does not call the method again.
void WillekeurigeBelastingPopup2D::CelGewijzigd(QTableWidgetItem* cel) {
  // Only the characters of a number stay in a cell (a comma is the decimal point).
  const std::string oud = cel->text().toStdString();
  const std::string nieuw = GefilterdeCel(oud, TekensGetalMetSpatie);
  if (nieuw != oud) {
    const QSignalBlocker stil(StringGrid1);
    cel->setText(Q(nieuw));
  }
}

// Leaves the axes check box as it is; with all points 0, a following OK removes the load.
void WillekeurigeBelastingPopup2D::WisClick() {
  const QSignalBlocker stil(StringGrid1);
  for (int r = 2; r < 12; ++r) {
    StringGrid1->item(r, 1)->setText("0.000");
    StringGrid1->item(r, 2)->setText("0.000");
  }
  Edit6->setText("0.000");
}

// The sound depends on the user's setting, the message does not.
void WillekeurigeBelastingPopup2D::Weiger(const std::string& tekst) {
  if (instellingen().GeluidBoodschap) invoer_.shell().Speel(Geluid::Uitroep);
  invoer_.shell().Fout(tekst);
}

void WillekeurigeBelastingPopup2D::OKClick() {
  try {
    // Everything is read into these local arrays first, so a refusal halfway leaves the model as
    // it was.
    std::array<double, 10> plaats{}, waarde{};
    // An empty cell or field is 0.
    const auto lees = [this](int rij, int kolom, const std::string& naam, double& x) {
      // False makes OKClick return at once, with the popup still open.
      return LeesGetalInCel(*StringGrid1, kolom, rij, naam, x, LeegVeld::Nul, invoer_.shell());
    };
    for (int k = 1; k <= 10; ++k) {
      // Both columns of a row use the same name in a message, the text followed by the point
      // number.
      const std::string regel = T(1366) + std::to_string(k);
      if (!lees(k + 1, 1, regel, plaats[static_cast<std::size_t>(k - 1)])) return;
      if (!lees(k + 1, 2, regel, waarde[static_cast<std::size_t>(k - 1)])) return;
    }
    double hoek = 0;
    if (!LeesGetalInVeld(*Edit6, T(1362), hoek, LeegVeld::Nul, invoer_.shell())) return;
    // An empty string means the points are accepted; anything else is the message to show.
    const std::string fout =
        WillekeurigeRijenFout(plaats, waarde, lengte_, instellingen().UitvoerEmachtFormaat, instellingen().TaalOffset);
    if (!fout.empty()) {
      Weiger(fout);
      return;
    }
    const int soort = static_cast<int>(StaafLastSoort2D::Willekeurig);
    // An open table of this kind has to end before the write; if it does not, nothing is written
    // and the popup stays.
    if (!invoer_.BeeindigTabellen(soort)) return;
    const int g = invoer_.Geval();
    // The write happens while the arguments are evaluated, and its result goes straight to
    // Vastleggen for the undo record.
    invoer_.Vastleggen(soort, g, SchrijfWillekeurigeBelasting(model(), g, staaf_, hoek, CheckBox2->isChecked(), plaats, waarde));
    close();
  } catch (const std::exception& e) {
    // An exception is shown like a refused input and skips the close() above, so the typed values
    // remain.
    Weiger(e.what());
  }
}

/*
 * Builds a dialog that edits the stored values of one bar and writes them back together. The
 * constructor reads the bar into opgeslagen_, the Maak steps format it into fields and keep the
 * formatted texts, and LeesVelden later compares the fields with those texts to find what was
 * edited. The copy, and an OK that does not remove the bar, run LeesVelden before they touch the
 * model and then pass their write as a lambda to the geometry window. The flag statisch_ and the
 * prismatic check box decide which row labels, tabs and width field apply.
 */
#include "plot2d/ui/staafpopup2d.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include <algorithm>

#include "calculation/ui/document.h"
#include "core/shell.h"
#include "model/model.h"
#include "model/nummering.h"
#include "numbers/bereik.h"
#include "numbers/eenheden.h"
#include "numbers/format.h"
#include "plot2d/ui/geometrievenster2d.h"
#include "plot2d/ui/knooppopup2d.h"
#include "texts/localizer.h"
#include "windows/ui/getalveldinvoer.h"
#include "windows/ui/openvensters.h"
#include "windows/ui/qtekst.h"
#include "windows/ui/schalingvenster.h"
#include "windows/ui/stringgrid.h"
#include "windows/ui/vensterplaatsing.h"

namespace {

std::string RechthoekEenheid(const Model& m) { return "[" + LengteEenheidTekst(m.Eenheden) + "]"; }

QLineEdit* PopupVeld(QWidget* ouder, const char* naam, const std::string& tekst) {
  auto* e = new QLineEdit(Q(tekst), ouder);
  e->setObjectName(naam);
  return e;
}

// The text is set after the items, because adding items to an empty combo box selects the first
// one and would overwrite it. As the box is editable, a stored value that is not in the list still
// shows.
QComboBox* PopupKeuze(QWidget* ouder, const char* naam, const QStringList& items, const std::string& tekst) {
  auto* c = new QComboBox(ouder);
  c->setObjectName(naam);
  c->setEditable(true);
  c->addItems(items);
  c->setEditText(Q(tekst));
  return c;
}

}  // namespace

std::string StaafPopup2D::T(int n) const { return TResourceLocalizer::Tekst(instellingen().TaalOffset, n); }

// The returned popup deletes itself when it closes, so a caller must not delete it or hold the
// pointer beyond that. The key "Form59" has to match the one the destructor saves under.
StaafPopup2D* StaafPopup2D::Open(Document& document, GeometrieVenster2D* venster, Shell& shell, int staaf) {
  if (auto* open = OpenVenster<KnoopPopup2D>()) open->close();
  if (auto* open = OpenVenster<StaafPopup2D>()) open->close();
  auto* d = new StaafPopup2D(document, venster, shell, staaf);
  HerstelVensterPositie(d, "Form59");
  ToonOpScherm(d);
  return d;
}

Model& StaafPopup2D::model() const { return document_.model(); }

// The order matters. The Maak steps format opgeslagen_ and test statisch_, so both are filled
// first; ZetRijLabels and ZetTabs need the grid, tabs, check box and panel to exist; GridBreedte
// measures the labels just set. Verbind comes last: adding the first tab already emits
// currentChanged, and ZetTabs would then use a CheckBox2 that is still null.
StaafPopup2D::StaafPopup2D(Document& document, GeometrieVenster2D* venster, Shell& shell, int staaf)
    : QDialog(venster), document_(document), venster_(venster), shell_(shell), staaf_(staaf) {
  setObjectName("TForm59");
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowFlag(Qt::WindowStaysOnTopHint);
  MeldOpen(this);
  setWindowTitle(Q(T(2061)));
  setToolTip(Q(T(2061)));
  const Model& m = model();
  statisch_ = m.StatischeBerekening;
  opgeslagen_ = LeesStaafGegevens2D(m, staaf);

  QGridLayout* kop = MaakKop();
  TabbedNotebook1 = new QTabWidget(this);
  TabbedNotebook1->setObjectName("TabbedNotebook1");
  MaakDoorsnedeTab();
  MaakModuliTab();
  MaakAfschuivingTab();
  MaakWapeningTab();
  MaakSchakelaars();
  QWidget* kopie = MaakKopie();
  QHBoxLayout* knoppen = MaakKnoppen();
  Indelen(kop, kopie, knoppen);

  ZetRijLabels();
  ZetTabs();
  GridBreedte();
  TabbedNotebook1->setCurrentIndex(0);
  Verbind();
}

// The bar, its nodes and its section name.
QGridLayout* StaafPopup2D::MaakKop() {
  const Model& m = model();
  // Bars count from 1 and the vectors from 0. A bar number of 0 wraps to the largest size_t, so
  // the bounds tests below also catch it: the nodes then read 0 and 0 and the section name stays
  // empty.
  const auto b = static_cast<std::size_t>(staaf_ - 1);
  auto* Label1 = new QLabel(Q(T(347)), this);
  MaskEdit1 = PopupVeld(this, "MaskEdit1", StrInt(staaf_, 3));
  MaskEdit1->setReadOnly(true);
  Label21 = new QLabel(QString::number(staaf_), this);
  Label21->setObjectName("Label21");
  const auto& kn = b < m.StaafKnopen.size() ? m.StaafKnopen[b] : std::array<int, 2>{0, 0};
  auto* Label19 = new QLabel(Q(T(2074)), this);
  MaskEdit8 = PopupVeld(this, "MaskEdit8", std::to_string(kn[0]));
  MaskEdit8->setReadOnly(true);
  auto* Label20 = new QLabel(Q(T(2075)), this);
  MaskEdit9 = PopupVeld(this, "MaskEdit9", std::to_string(kn[1]));
  MaskEdit9->setReadOnly(true);
  Label15 = new QLabel(statisch_ && b < m.StEig.STAAFTYPE.size() ? Q(m.StEig.STAAFTYPE[b]) : QString(), this);
  Label15->setObjectName("Label15");
  auto* kop = new QGridLayout;
  kop->addWidget(Label1, 0, 0);
  kop->addWidget(MaskEdit1, 0, 1);
  kop->addWidget(Label21, 0, 2);
  kop->addWidget(Label15, 0, 3);
  kop->addWidget(Label19, 1, 0);
  kop->addWidget(MaskEdit8, 1, 1);
  kop->addWidget(Label20, 1, 2);
  kop->addWidget(MaskEdit9, 1, 3);
  return kop;
}

// Tab 0: the section values.
void StaafPopup2D::MaakDoorsnedeTab() {
  const StaafGegevens2D& g = opgeslagen_;
  auto* tab0 = new QWidget;
  StringGrid1 = new StringGrid(tab0);
  StringGrid1->setObjectName("StringGrid1");
  StringGrid1->SetColCount(2);
  StringGrid1->SetRowCount(4);
  StringGrid1->SetFixedRows(0);
  StringGrid1->SetFixedCols(1);
  // These texts are kept for the comparison in LeesVelden. The rounding in them therefore costs
  // nothing: a density of 2400.0004 shows three decimals, yet the stored double survives as long
  // as the cell text stays the same.
  getoond_[0] = StrExp(g.algemeen[0], 13);
  getoond_[1] = StrFixed(g.algemeen[1], 13, 10);
  getoond_[2] = StrFixed(g.algemeen[2], 13, 10);
  getoond_[3] = StrFixed(g.algemeen[3], 10, 3);
  for (int r = 0; r < 4; ++r) StringGrid1->ZetCel(1, r, getoond_[r]);
  auto* lay0 = new QVBoxLayout(tab0);
  lay0->addWidget(StringGrid1);
  TabbedNotebook1->addTab(tab0, Q(T(765)));
}

// Tab 1: section moduli and allowable stresses.
void StaafPopup2D::MaakModuliTab() {
  const Model& m = model();
  const StaafGegevens2D& g = opgeslagen_;
  const bool si = m.Eenheden[0] == 1;
  auto* tab1 = new QWidget;
  const std::string inhoud = InhoudEenheid2D(m.Eenheden);
  const std::string spanning = si ? " [N/mm2]" : " [lb/in2]";
  // A prismatic bar in a static calculation gets seven decimals, other bars six. The choice
  // follows the stored flag at opening; a later click on the prismatic switch does not format
  // these fields again.
  const bool fijn = g.prismatisch && statisch_;
  toonWB_ = fijn ? StrFixed(g.WBoven, 11, 7) : StrFixed(g.WBoven, 10, 6);
  toonWO_ = fijn ? StrFixed(g.WOnder, 11, 7) : StrFixed(g.WOnder, 10, 6);
  toonTrek_ = StrFixed(g.MaxTrek, 8, 3);
  toonDruk_ = StrFixed(g.MaxDruk, 8, 3);
  MaskEdit2 = PopupVeld(tab1, "MaskEdit2", toonWB_);
  MaskEdit3 = PopupVeld(tab1, "MaskEdit3", toonWO_);
  MaskEdit6 = PopupVeld(tab1, "MaskEdit6", toonTrek_);
  MaskEdit7 = PopupVeld(tab1, "MaskEdit7", toonDruk_);
  auto* lay1 = new QGridLayout(tab1);
  lay1->addWidget(new QLabel(Q(T(2068) + inhoud), tab1), 0, 0);
  lay1->addWidget(MaskEdit2, 0, 1);
  lay1->addWidget(new QLabel(Q(T(2069) + inhoud), tab1), 1, 0);
  lay1->addWidget(MaskEdit3, 1, 1);
  lay1->addWidget(new QLabel(Q(T(2070) + spanning), tab1), 2, 0);
  lay1->addWidget(MaskEdit6, 2, 1);
  lay1->addWidget(new QLabel(Q(T(2071) + spanning), tab1), 3, 0);
  lay1->addWidget(MaskEdit7, 3, 1);
  lay1->setRowStretch(4, 1);
  TabbedNotebook1->addTab(tab1, Q(T(2066)));
}

// Tab 2: shear deformation.
void StaafPopup2D::MaakAfschuivingTab() {
  const StaafGegevens2D& g = opgeslagen_;
  auto* tab2 = new QWidget;
  toonVorm_ = StrFixed(g.Vormfactor, 8, 5);
  toonPoisson_ = StrFixed(g.Poisson, 8, 5);
  MaskEdit4 = PopupVeld(tab2, "MaskEdit4", toonVorm_);
  MaskEdit5 = PopupVeld(tab2, "MaskEdit5", toonPoisson_);
  auto* lay2 = new QGridLayout(tab2);
  lay2->addWidget(new QLabel(Q(T(2072)), tab2), 0, 0);
  lay2->addWidget(MaskEdit4, 0, 1);
  lay2->addWidget(new QLabel(Q(T(2073)), tab2), 1, 0);
  lay2->addWidget(MaskEdit5, 1, 1);
  lay2->setRowStretch(2, 1);
  TabbedNotebook1->addTab(tab2, Q(T(768)));
}

// Tab 3: reinforcement of a rectangular bar.
void StaafPopup2D::MaakWapeningTab() {
  // Like the other tabs, this one is built and filled even where it does not apply; ZetTabs
  // disables it afterwards. LeesVelden can thus read every field without testing for null.
  const StaafGegevens2D& g = opgeslagen_;
  auto* tab3 = new QWidget;
  toonBeton_ = StrFixed(g.wapening[0], 3, 0);
  toonStaal_ = StrFixed(g.wapening[1], 4, 0);
  toonDekB_ = StrFixed(g.wapening[2], 6, 4);
  toonDekO_ = StrFixed(g.wapening[3], 6, 4);
  ComboBox1 = PopupKeuze(tab3, "ComboBox1", {"15", "25", "35", "45", "55", "65"}, toonBeton_);
  ComboBox2 = PopupKeuze(tab3, "ComboBox2", {"220", "400", "500"}, toonStaal_);
  Edit2 = PopupVeld(tab3, "Edit2", toonDekB_);
  Edit3 = PopupVeld(tab3, "Edit3", toonDekO_);
  auto* lay3 = new QGridLayout(tab3);
  lay3->addWidget(new QLabel(Q(T(801)), tab3), 0, 0);
  lay3->addWidget(ComboBox1, 0, 1);
  lay3->addWidget(new QLabel(Q(T(802)), tab3), 1, 0);
  lay3->addWidget(ComboBox2, 1, 1);
  lay3->addWidget(new QLabel(Q(T(803)), tab3), 2, 0);
  lay3->addWidget(Edit2, 2, 1);
  lay3->addWidget(new QLabel(Q(T(804)), tab3), 3, 0);
  lay3->addWidget(Edit3, 3, 1);
  lay3->setRowStretch(4, 1);
  TabbedNotebook1->addTab(tab3, Q(T(2067)));
}

// The prismatic switch, the width of a rectangular bar, the removal.
void StaafPopup2D::MaakSchakelaars() {
  const StaafGegevens2D& g = opgeslagen_;
  CheckBox2 = new QCheckBox(Q(T(2064)), this);
  CheckBox2->setObjectName("CheckBox2");
  CheckBox2->setChecked(g.prismatisch);
  // The panel holds the width field with its label, so ZetTabs shows or hides both in one call.
  Panel1 = new QWidget(this);
  Panel1->setObjectName("Panel1");
  toonBreedte_ = StrFixed(g.Breedte, 7, 3);
  Edit1 = PopupVeld(Panel1, "Edit1", toonBreedte_);
  auto* layP = new QHBoxLayout(Panel1);
  layP->setContentsMargins(0, 0, 0, 0);
  layP->addWidget(new QLabel(Q(T(2065)), Panel1));
  layP->addWidget(Edit1);
  // Ticking this box does nothing by itself. OKClick looks at it first, and a removal ignores
  // whatever was typed in the other fields.
  CheckBox1 = new QCheckBox(Q(T(2063)), this);
  CheckBox1->setObjectName("CheckBox1");
}

// The copy to a list of bars.
QWidget* StaafPopup2D::MaakKopie() {
  const Model& m = model();
  auto* kopie = new QWidget(this);
  auto* layK = new QGridLayout(kopie);
  layK->setContentsMargins(0, 0, 0, 0);
  layK->addWidget(new QLabel(Q(T(4123)), kopie), 0, 0, 1, 4);
  layK->addWidget(new QLabel(Q(T(3004) + std::to_string(staaf_) + " " + T(4112)), kopie), 1, 0);
  // The default list names all bars, for instance "1-12" in a model of 12, and so includes this
  // bar itself.
  MaskEdit10 = PopupVeld(kopie, "MaskEdit10", "1-" + std::to_string(m.AantalStaven));
  layK->addWidget(MaskEdit10, 1, 1);
  layK->addWidget(new QLabel(Q(T(4113)), kopie), 1, 2);
  BitBtn4 = new QPushButton(Q(T(4114)), kopie);
  BitBtn4->setObjectName("BitBtn4");
  // Push buttons in a dialog are auto-default, so a focused one would take the Enter key.
  // Switching that off here and on Cancel leaves Enter to the OK button.
  BitBtn4->setAutoDefault(false);
  layK->addWidget(BitBtn4, 1, 3);
  layK->addWidget(new QLabel(Q(T(1023)), kopie), 2, 0, 1, 4);
  return kopie;
}

// OK and Cancel.
QHBoxLayout* StaafPopup2D::MaakKnoppen() {
  BitBtn1 = new QPushButton("OK", this);
  BitBtn1->setObjectName("BitBtn1");
  BitBtn1->setDefault(true);
  BitBtn2 = new QPushButton(Q(T(383)), this);
  BitBtn2->setObjectName("BitBtn2");
  BitBtn2->setAutoDefault(false);
  auto* knoppen = new QHBoxLayout;
  knoppen->addStretch(1);
  knoppen->addWidget(BitBtn1);
  knoppen->addWidget(BitBtn2);
  return knoppen;
}

// The header above the tabs, the switches, the copy and the buttons under them.
void StaafPopup2D::Indelen(QGridLayout* kop, QWidget* kopie, QHBoxLayout* knoppen) {
  auto* lay = new QVBoxLayout(this);
  lay->addLayout(kop);
  lay->addWidget(TabbedNotebook1);
  auto* schakelaars = new QHBoxLayout;
  schakelaars->addWidget(CheckBox2);
  schakelaars->addWidget(Panel1);
  schakelaars->addStretch(1);
  schakelaars->addWidget(CheckBox1);
  lay->addLayout(schakelaars);
  lay->addWidget(kopie);
  lay->addLayout(knoppen);
}

// Room for the widest label and a whole value (an E-notation number of 13 characters).
void StaafPopup2D::GridBreedte() {
  // Fitting to the contents comes first, since it would undo a width set earlier; column 1 is then
  // widened if the sample text needs more room.
  StringGrid1->resizeColumnsToContents();
  StringGrid1->SetColWidth(1, std::max(StringGrid1->columnWidth(1), StringGrid1->fontMetrics().horizontalAdvance(
                                                                         QStringLiteral("-0.0000000000E+000")) + 12));
  StringGrid1->setMinimumSize(StringGrid1->VolledigeMaat(4));
}

void StaafPopup2D::Verbind() {
  connect(BitBtn1, &QPushButton::clicked, this, &StaafPopup2D::OKClick);
  // Enter in the bar's values (no cell being edited) is OK, as on the button.
  connect(StringGrid1, &StringGrid::EnterToets, BitBtn1, &QPushButton::click);
  connect(BitBtn2, &QPushButton::clicked, this, &QDialog::close);
  connect(BitBtn4, &QPushButton::clicked, this, &StaafPopup2D::KopieerClick);
  // The signal is clicked and not toggled, so a setChecked from code does not run PrismatischClick
  // and cannot change the width field.
  connect(CheckBox2, &QCheckBox::clicked, this, &StaafPopup2D::PrismatischClick);
  connect(TabbedNotebook1, &QTabWidget::currentChanged, this, [this] { ZetTabs(); });
}

// Saving here covers each way the popup ends, and the widget part still exists at this point, so
// its geometry can be read.
StaafPopup2D::~StaafPopup2D() {
  BewaarVensterPositie(this, "Form59");
  MeldGesloten(this);
}

// Only the labels change, not the numbers beside them. Rows 1 and 2 keep their text when the
// switch is clicked, so a 0.12 that read as an area now reads as a height. Without a static
// calculation the prismatic labels are used whatever the hidden check box holds.
void StaafPopup2D::ZetRijLabels() {
  const Model& m = model();
  const bool prismatisch = !statisch_ || CheckBox2->isChecked();
  StringGrid1->ZetCel(0, 0, T(2078) + SpanningsEenheid2D(m.Eenheden));
  StringGrid1->ZetCel(0, 1, prismatisch ? T(2081) + OppervlakteEenheid2D(m.Eenheden) : T(2079) + RechthoekEenheid(m));
  StringGrid1->ZetCel(0, 2, prismatisch ? T(2082) + TraagheidEenheid2D(m.Eenheden) : T(2080) + RechthoekEenheid(m));
  StringGrid1->ZetCel(0, 3, T(2077) + (m.Eenheden[0] == 1 ? "     [kg/m3]" : "     [lb/in3]"));
}

void StaafPopup2D::ZetTabs() {
  // Tab 1 applies to a prismatic bar, tab 3 to a rectangular one; without a static
  // calculation only tab 0 does. A tab that does not apply reads "n.a." and cannot be shown.
  const bool prismatisch = CheckBox2->isChecked();
  const bool tab1 = statisch_ && prismatisch, tab2 = statisch_, tab3 = statisch_ && !prismatisch;
  TabbedNotebook1->setTabText(1, Q(T(tab1 ? 2066 : 863)));
  TabbedNotebook1->setTabText(2, Q(T(tab2 ? 768 : 863)));
  TabbedNotebook1->setTabText(3, Q(T(tab3 ? 2067 : 863)));
  TabbedNotebook1->setTabEnabled(1, tab1);
  TabbedNotebook1->setTabEnabled(2, tab2);
  TabbedNotebook1->setTabEnabled(3, tab3);
  // Tab 0 is not disabled anywhere here, so it is a valid fallback. The currentChanged signal this
  // raises runs ZetTabs once more, which then finds an enabled tab and stops.
  if (!TabbedNotebook1->isTabEnabled(TabbedNotebook1->currentIndex())) TabbedNotebook1->setCurrentIndex(0);
  CheckBox2->setVisible(statisch_);
  Panel1->setVisible(statisch_ && !prismatisch);
}

void StaafPopup2D::PrismatischClick() {
  // A rectangular bar needs a width: a stored width of 0 is shown as 1.000, which OK then
  // writes.
  const bool leeg = Edit1->text().trimmed().isEmpty() ||
                    (!(opgeslagen_.Breedte > 0) && Edit1->text().toStdString() == toonBreedte_);
  // With a stored width of 0 the field reads 0.000, equal to toonBreedte_, and becomes 1.000. That
  // differs from the remembered text, so LeesVelden reads it as an edit. A typed 0.250 is left
  // alone. The test !(Breedte > 0) also catches a negative width.
  if (!CheckBox2->isChecked() && leeg) Edit1->setText(Q(StrFixed(1.0, 7, 3)));
  ZetRijLabels();
  ZetTabs();
  TabbedNotebook1->setCurrentIndex(0);
}

// Starts from a copy of the stored values and overwrites the edited ones. Reading stops at the
// first refused field, so the user gets one message at a time; g may then be partly filled and the
// callers drop it.
bool StaafPopup2D::LeesVelden(StaafGegevens2D& g) {
  g = opgeslagen_;
  // The check box is hidden without a static calculation, so the stored flag is kept.
  g.prismatisch = !statisch_ ? opgeslagen_.prismatisch : CheckBox2->isChecked();
  // Only an edited field is read; an unedited one keeps the stored value.
  const auto lees = [this](QWidget& veld, const std::string& tekst, const std::string& getoond,
                           const std::string& naam, double& waarde) {
    // The comparison comes first: a text that is unchanged is not parsed, and waarde keeps its
    // full precision.
    if (tekst == getoond || LeesGetalVeld(tekst, waarde, LeegVeld::GeenGetal)) return true;
    WeigerGetalVeld(veld, naam, tekst, shell_);
    return false;
  };
  const auto veld = [&lees](QLineEdit* e, const std::string& getoond, const std::string& naam, double& w) {
    return lees(*e, e->text().toStdString(), getoond, naam, w);
  };
  const auto keuze = [&lees](QComboBox* c, const std::string& getoond, const std::string& naam, double& w) {
    return lees(*c, c->currentText().toStdString(), getoond, naam, w);
  };
  // The row label serves as the field name in the message, so it names the quantity that the
  // prismatic switch currently selects.
  for (int r = 0; r < 4; ++r)
    if (StringGrid1->Cel(1, r) != getoond_[r] &&
        !LeesGetalInCel(*StringGrid1, 1, r, StringGrid1->Cel(0, r), g.algemeen[static_cast<std::size_t>(r)],
                        LeegVeld::GeenGetal, shell_))
      return false;
  // Fields on a disabled tab take part too: a text edited there before the switch was clicked is
  // still read, and can still be refused.
  return veld(MaskEdit2, toonWB_, T(2068), g.WBoven) && veld(MaskEdit3, toonWO_, T(2069), g.WOnder) &&
         veld(MaskEdit6, toonTrek_, T(2070), g.MaxTrek) && veld(MaskEdit7, toonDruk_, T(2071), g.MaxDruk) &&
         veld(MaskEdit4, toonVorm_, T(2072), g.Vormfactor) && veld(MaskEdit5, toonPoisson_, T(2073), g.Poisson) &&
         keuze(ComboBox1, toonBeton_, T(801), g.wapening[0]) && keuze(ComboBox2, toonStaal_, T(802), g.wapening[1]) &&
         veld(Edit2, toonDekB_, T(803), g.wapening[2]) && veld(Edit3, toonDekO_, T(804), g.wapening[3]) &&
         veld(Edit1, toonBreedte_, T(2065), g.Breedte);
}

void StaafPopup2D::OKClick() {
  Model& m = model();
  const int s = staaf_;
  // A bar number outside the model closes the popup without writing.
  if (s < 1 || s > m.AantalStaven) {
    close();
    return;
  }
  // Writing can close other windows, and this popup may go with them. The QPointer turns null when
  // the popup is deleted, so close() is not called on a dead object.
  QPointer<StaafPopup2D> zelf(this);
  if (CheckBox1->isChecked()) {
    const auto schrijf = [&m, s] { VerwijderenStaaf(m, s); };
    // Without a geometry window the comma expression runs the write directly and yields true. With
    // one, a false from SchrijfModel leaves the popup open with its edits.
    if (venster_ ? venster_->SchrijfModel(schrijf) : (schrijf(), true)) {
      if (venster_) venster_->StavenHernummerd();
      if (zelf) close();
    }
    return;
  }
  StaafGegevens2D g;
  if (!LeesVelden(g)) return;
  // The lambda holds its own copies of s and g and uses no member of the popup.
  const auto schrijf = [&m, s, g] { SchrijfStaafGegevens2D(m, s, g); };
  if (venster_ ? venster_->SchrijfModel(schrijf) : (schrijf(), true)) {
    if (zelf) close();
  }
}

void StaafPopup2D::KopieerClick() {
  Model& m = model();
  const int s = staaf_;
  // Unlike OK, the copy has no direct route: without a geometry window it does nothing.
  if (s < 1 || s > m.AantalStaven || !venster_) return;
  StaafGegevens2D g;
  if (!LeesVelden(g)) return;
  bool fout = false;
  // This is the index of the last number in lijst, not a count. For "3,5-7" it becomes 3 and the
  // loop takes four bars; at -1 the loop does not run and doelen stays empty.
  std::int32_t laatste = -1;
  TBereik lijst;
  LeesGeneratieInvoer(MaskEdit10->text().toStdString(), fout, laatste, lijst, m.AantalStaven, instellingen(), shell_);
  if (fout) return;
  std::vector<int> doelen;
  for (std::int32_t i = 0; i <= laatste; ++i) doelen.push_back(lijst[static_cast<std::size_t>(i)]);
  // The popup's values are stored first because the copy is given just the model and the bar
  // number, so it takes the section from the model. In the reverse order the targets would get the
  // old section. Both steps share one SchrijfModel call, so a refusal there skips both.
  const auto schrijf = [&m, s, g, &doelen] {
    SchrijfStaafGegevens2D(m, s, g);
    KopieerStaafDoorsnede2D(m, s, doelen);
  };
  if (!venster_->SchrijfModel(schrijf)) return;
  // The popup now shows what is stored.
  opgeslagen_ = LeesStaafGegevens2D(m, s);
  shell_.Informatie(T(4119));
}

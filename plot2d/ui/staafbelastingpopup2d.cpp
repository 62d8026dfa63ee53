/*
 * Enters, changes or removes one kind of load on one bar, in a popup whose rows and texts depend
 * on that kind. Herbouw looks up the loads on the bar in the current load case and makes a tab for
 * each, plus a last one for a new load; choosing a tab fills the grid through TabKlik. The buttons
 * read the input, let the open tables finish, build a step on the model and hand it to the input
 * object to be recorded. Exceptions in the button handlers end as an error message.
 */
#include "plot2d/ui/staafbelastingpopup2d.h"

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
#include <QTabBar>
#include <QTableWidget>
#include <QVBoxLayout>

#include <cmath>
#include <stdexcept>

#include "calculation/ui/document.h"
#include "core/shell.h"
#include "geometry/staafgeometrie.h"
#include "model/model.h"
#include "numbers/bereik.h"
#include "numbers/eenheden.h"
#include "numbers/format.h"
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

// The texts that set one popup apart from the others; the three numbers are text numbers for the
// window title, the tooltip and the heading of the load group.
struct StaafPopupSoort {
  const char* naam;  // objectName, and "Form62" .. for the stored place
  int titel;
  int hint;
  int kop;
};

// Throws for the two kinds that have no popup here. The constructor calls it first, so such a
// popup is never completed.
StaafPopupSoort StaafPopupVan(StaafLastSoort2D s) {
  switch (s) {
    case StaafLastSoort2D::Verdeeld: return {"TForm62", 2199, 2200, 373};
    case StaafLastSoort2D::Blok: return {"TForm63", 1890, 1891, 1892};
    case StaafLastSoort2D::Driehoek: return {"TForm64", 1972, 1973, 373};
    case StaafLastSoort2D::Punt: return {"TForm65", 2086, 2087, 373};
    case StaafLastSoort2D::Moment: return {"TForm66", 2083, 2084, 373};
    case StaafLastSoort2D::Temperatuur: return {"TForm67", 2194, 2195, 373};
    case StaafLastSoort2D::EigenGewicht:
    case StaafLastSoort2D::Willekeurig: break;  // the arbitrary loads have a popup of their own
  }
  throw std::invalid_argument("no popup for this bar-load kind");
}

// Fills up with spaces to n characters and leaves longer text whole. For n = 10, "Xi" gets eight
// spaces, so the unit behind it starts at the eleventh character.
std::string StaafPopupOpvullen(const std::string& s, std::size_t n) { return s.size() >= n ? s : s + std::string(n - s.size(), ' '); }

std::string WaardeTekstPopup(double x) {
  return instellingen().UitvoerEmachtFormaat ? FormatFloat(" 0.000E+00;-0.000E+00", x) : StrFixed(x, 10, 3);
}

}  // namespace

std::string StaafBelastingPopup2D::T(int n) const { return TResourceLocalizer::Tekst(instellingen().TaalOffset, n); }

Model& StaafBelastingPopup2D::model() const { return document_.model(); }

StaafBelastingPopup2D::StaafBelastingPopup2D(Document& document, BelastingInvoer2D& invoer, StaafLastSoort2D soort, int staaf)
    : QWidget(&invoer.Venster(), Qt::Tool | Qt::WindowStaysOnTopHint), document_(document), invoer_(invoer), soort_(soort), staaf_(staaf) {
  const StaafPopupSoort ps = StaafPopupVan(soort);
  setObjectName(ps.naam);
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle(Q(T(ps.titel)));
  setToolTip(Q(T(ps.hint)));
  const Model& m = model();
  const std::string L = LengteEenheidTekst(m.Eenheden), F = KrachtEenheidTekst(m.Eenheden);
  const std::string lijn = "[" + F + "/" + L + "]", kracht = "[" + F + "]", moment = "[" + F + "." + L + "]",
                    plaats = "[" + L + "]";
  const auto rij = [](const std::string& s, const std::string& e) { return StaafPopupOpvullen(s, 10) + e; };
  // The order of these labels is the order of the values: row r of the grid is read into w[r] and
  // filled from the r-th value of a stored load. The number of labels also sets the number of
  // rows, so a change here must match the functions that receive w.
  switch (soort) {
    case StaafLastSoort2D::Verdeeld:
      labels_ = {T(2201) + "        " + lijn, T(2202) + "        " + lijn, T(1893)};
      break;
    case StaafLastSoort2D::Blok:
      labels_ = {rij("Xi", plaats), rij("Bi", lijn), rij("Xj", plaats), rij("Bj", lijn), T(1893)};
      break;
    case StaafLastSoort2D::Driehoek: labels_ = {rij("Xp", plaats), rij("Fp", lijn), T(1893)}; break;
    case StaafLastSoort2D::Punt: labels_ = {rij("Xp", plaats), rij("Fp", kracht), T(1893)}; break;
    case StaafLastSoort2D::Moment: labels_ = {rij("Xm", plaats), rij("Moment", moment)}; break;
    case StaafLastSoort2D::Temperatuur: labels_ = {T(2196), T(2197), T(2198)}; break;
    case StaafLastSoort2D::EigenGewicht:
    case StaafLastSoort2D::Willekeurig: break;  // refused by StaafPopupVan above
  }

  auto* lay = new QVBoxLayout(this);
  // The load part.
  auto* last = new QGroupBox(Q(T(ps.kop)), this);
  last->setObjectName("Header1");
  auto* ll = new QGridLayout(last);
  auto* label5 = new QLabel(Q(T(377)), last);
  Edit5 = new QLineEdit(last);
  Edit5->setObjectName("Edit5");
  Edit5->setReadOnly(true);
  Edit5->setMaximumWidth(60);
  ll->addWidget(label5, 0, 0);
  ll->addWidget(Edit5, 0, 1);
  TabSet1 = new QTabBar(last);
  TabSet1->setObjectName("TabSet1");
  TabSet1->setExpanding(false);
  TabSet1->setUsesScrollButtons(true);
  // Temperature loads have no choice of tab: Positie takes the first one found on the bar. The tab
  // bar is still built and filled, because Herbouw works on it for every kind.
  TabSet1->setVisible(soort != StaafLastSoort2D::Temperatuur);
  ll->addWidget(TabSet1, 1, 0, 1, 2);
  StringGrid1 = new PopupWaardenGrid(static_cast<int>(labels_.size()), 2, last);
  StringGrid1->setObjectName("StringGrid1");
  StringGrid1->horizontalHeader()->hide();
  StringGrid1->verticalHeader()->hide();
  StringGrid1->horizontalHeader()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
  StringGrid1->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
  for (int r = 0; r < static_cast<int>(labels_.size()); ++r) {
    auto* kop = new QTableWidgetItem(Q(labels_[static_cast<std::size_t>(r)]));
    // Enabled but neither selectable nor editable, so only the value column takes input.
    kop->setFlags(Qt::ItemIsEnabled);
    kop->setBackground(palette().button());
    StringGrid1->setItem(r, 0, kop);
    StringGrid1->setItem(r, 1, new QTableWidgetItem);
  }
  // Minimum and maximum are both set to the height of all rows plus 6 pixels, which fixes the grid
  // at a size where no row has to scroll.
  const int h = StringGrid1->verticalHeader()->defaultSectionSize() * static_cast<int>(labels_.size()) + 6;
  StringGrid1->setMinimumHeight(h);
  StringGrid1->setMaximumHeight(h);
  StringGrid1->setMinimumWidth(300);
  ll->addWidget(StringGrid1, 2, 0, 1, 2);
  CheckBox1 = new QCheckBox(Q(T(375)), last);
  CheckBox1->setObjectName("CheckBox1");
  CheckBox2 = new QCheckBox(Q(T(376)), last);
  CheckBox2->setObjectName("CheckBox2");
  // Ticked is the starting state for a new load. For the kinds where the box is hidden its state
  // is still passed on when a load is written.
  CheckBox2->setChecked(true);
  CheckBox2->setVisible(soort != StaafLastSoort2D::Moment && soort != StaafLastSoort2D::Temperatuur);
  ll->addWidget(CheckBox1, 3, 0);
  ll->addWidget(CheckBox2, 3, 1);
  lay->addWidget(last);

  // The bar part.
  auto* balk = new QGroupBox(Q(T(378)), this);
  balk->setObjectName("Header2");
  auto* bl = new QGridLayout(balk);
  // Makes one read-only line of the bar group: a label in the first column and a field in the
  // second, returned so that its text can be set once the bar is known.
  const auto veld = [balk, bl](const char* naam, const std::string& label, int r) {
    auto* l = new QLabel(Q(label), balk);
    auto* e = new QLineEdit(balk);
    e->setObjectName(naam);
    e->setReadOnly(true);
    e->setMaximumWidth(90);
    bl->addWidget(l, r, 0);
    bl->addWidget(e, r, 1);
    return e;
  };
  Edit1 = veld("Edit1", T(379), 0);
  Edit2 = veld("Edit2", T(380) + "[" + L + "]" + (soort == StaafLastSoort2D::Moment && m.Eenheden[0] == 0 ? "" : ":"), 1);
  Edit3 = veld("Edit3", T(381), 2);
  Edit4 = veld("Edit4", T(382), 3);
  lay->addWidget(balk);

  // Copy to and remove from a list of bars.
  if (soort == StaafLastSoort2D::Verdeeld || soort == StaafLastSoort2D::Temperatuur) {
    // Only distributed and temperature loads get this panel. For the other kinds MaskEdit1 and
    // both buttons are not built, so KopieerClick and VerwijderClick must not be called for them.
    auto* kopie = new QGroupBox(Q(T(soort == StaafLastSoort2D::Verdeeld ? 4111 : 4122)), this);
    kopie->setObjectName("Panel1");
    kopie->setToolTip(Q(T(1280)));
    auto* kl = new QGridLayout(kopie);
    kl->addWidget(new QLabel(Q(T(3004) + std::to_string(staaf)), kopie), 0, 0);
    kl->addWidget(new QLabel(Q(T(4112)), kopie), 0, 1);
    // Starts with all bars: a model of 12 bars gives "1-12".
    MaskEdit1 = new QLineEdit(Q("1-" + std::to_string(m.AantalStaven)), kopie);
    MaskEdit1->setObjectName("MaskEdit1");
    kl->addWidget(MaskEdit1, 0, 2);
    kl->addWidget(new QLabel(Q(T(4113)), kopie), 0, 3);
    auto* voorbeeld = new QLabel(Q(T(1023)), kopie);
    voorbeeld->setObjectName("Label12");
    kl->addWidget(voorbeeld, 1, 0, 1, 4);
    BitBtn4 = new QPushButton(Q(T(4114)), kopie);
    BitBtn4->setObjectName("BitBtn4");
    BitBtn5 = new QPushButton(Q(T(4115)), kopie);
    BitBtn5->setObjectName("BitBtn5");
    kl->addWidget(BitBtn4, 2, 0, 1, 2);
    kl->addWidget(BitBtn5, 2, 2, 1, 2);
    lay->addWidget(kopie);
    connect(BitBtn4, &QPushButton::clicked, this, &StaafBelastingPopup2D::KopieerClick);
    connect(BitBtn5, &QPushButton::clicked, this, &StaafBelastingPopup2D::VerwijderClick);
  }

  auto* knoppen = new QHBoxLayout;
  BitBtn1 = new QPushButton(QStringLiteral("&OK"), this);
  BitBtn1->setObjectName("BitBtn1");
  BitBtn1->setDefault(true);
  BitBtn2 = new QPushButton(Q(T(383)), this);
  BitBtn2->setObjectName("BitBtn2");
  BitBtn3 = new QPushButton(Q(T(363)), this);
  BitBtn3->setObjectName("BitBtn3");
  VerbindHelpKnop(BitBtn3);
  knoppen->addWidget(BitBtn1);
  knoppen->addWidget(BitBtn2);
  knoppen->addWidget(BitBtn3);
  lay->addLayout(knoppen);
  connect(BitBtn1, &QPushButton::clicked, this, &StaafBelastingPopup2D::OKClick);
  connect(BitBtn2, &QPushButton::clicked, this, &QWidget::close);
  connect(TabSet1, &QTabBar::currentChanged, this, &StaafBelastingPopup2D::TabKlik);
  // The popup is a plain QWidget, while a default button answers Enter by itself only in a
  // QDialog; hence this extra call.
  EnterKiestStandaardKnop(this);

  // The bar.
  Edit1->setText(Q(StrInt(staaf, 3)));
  // Node numbers count from 1 and the lists from 0. A zero stands for a bar that was not found and
  // fails the test below, so the coordinates are not read with a bad index.
  int ni = 0, nj = 0;
  if (staaf >= 1 && static_cast<std::size_t>(staaf - 1) < m.StaafKnopen.size()) {
    ni = m.StaafKnopen[static_cast<std::size_t>(staaf - 1)][0];
    nj = m.StaafKnopen[static_cast<std::size_t>(staaf - 1)][1];
  }
  if (ni >= 1 && nj >= 1 && static_cast<std::size_t>(std::max(ni, nj)) <= m.KnoopCoordinaten.size()) {
    const auto& a = m.KnoopCoordinaten[static_cast<std::size_t>(ni - 1)];
    const auto& b = m.KnoopCoordinaten[static_cast<std::size_t>(nj - 1)];
    // The distance between the end nodes, later used by OK to check the positions along the bar.
    lengte_ = std::hypot(b[0] - a[0], b[1] - a[1]);
  }
  Edit2->setText(Q(StrFixed(lengte_, 8, 3)));
  Edit3->setText(Q(StrInt(ni, 4)));
  Edit4->setText(Q(StrInt(nj, 4)));
  // Comes last, as it fills the tabs, the grid and the check box made above.
  Herbouw();
}

StaafBelastingPopup2D::~StaafBelastingPopup2D() = default;

// To be called after construction to show the popup: at its stored place if there is one,
// otherwise beside the plot window.
void StaafBelastingPopup2D::Toon() {
  resize(sizeHint());
  // The stored place goes under the object name without its first letter, "TForm62" becoming
  // "Form62". closeEvent must use the same key.
  if (!HerstelVensterPositie(this, objectName().toStdString().substr(1))) ZetNaast(this, &invoer_.Venster());
  ToonOpScherm(this);
  // The first value ready for typing.
  StringGrid1->setCurrentCell(0, 1);
  StringGrid1->setFocus();
}

void StaafBelastingPopup2D::closeEvent(QCloseEvent* e) {
  BewaarVensterPositie(this, objectName().toStdString().substr(1));
  invoer_.Venster().MarkeerStaaf(0);  // the bar is no longer drawn over in red
  QWidget::closeEvent(e);
}

// Reads the load case and the load positions anew. Runs at construction and after each copy or
// removal over several bars, since these can change which loads the bar has.
void StaafBelastingPopup2D::Herbouw() {
  geval_ = invoer_.Geval();
  Edit5->setText(Q(StrInt(geval_, 4)));
  const Model& m = model();
  const auto lijst = MaakStaafBelastingLijst(soort_);
  posities_ = LastenOpStaaf(m, *lijst, geval_, staaf_);
  // Removing and adding tabs changes the current tab, and each change would call TabKlik while the
  // tabs do not yet match posities_. With the signals held back, TabKlik is called once by hand at
  // the end.
  const QSignalBlocker stil(TabSet1);
  while (TabSet1->count()) TabSet1->removeTab(0);
  const std::string pos = T(1894);
  for (int p : posities_) TabSet1->addTab(Q(pos + std::to_string(p)));
  // The tab for a new load has no entry in posities_, which is how Positie recognises it.
  TabSet1->addTab(Q(T(1895)));
  TabSet1->setCurrentIndex(0);
  TabKlik(0);
}

// Gives the list position of the chosen load, or 0 for a new one. With posities_ = {2, 5} the tabs
// give 2, 5 and, for the last tab, 0.
int StaafBelastingPopup2D::Positie() const {
  if (soort_ == StaafLastSoort2D::Temperatuur) return posities_.empty() ? 0 : posities_.front();
  const int t = TabSet1->currentIndex();
  return t >= 0 && t < static_cast<int>(posities_.size()) ? posities_[static_cast<std::size_t>(t)] : 0;
}

// The tab number passed in is ignored; Positie reads the current tab, so a call by hand and one by
// the signal work alike.
void StaafBelastingPopup2D::TabKlik(int) {
  const int p = Positie();
  const auto lijst = MaakStaafBelastingLijst(soort_);
  // A new load starts with zeros. The check box is not reset then and keeps the state of the load
  // shown before.
  std::vector<double> w(static_cast<std::size_t>(lijst->AantalWaarden()), 0.0);
  if (p > 0) {
    const GrafischeLast l = LeesGrafischeLast(model(), *lijst, geval_, p);
    w = l.waarden;
    if (lijst->HeeftGlobaal()) CheckBox2->setChecked(l.globaal);
  }
  ToonWaarden(w);
}

// Rows beyond the end of w show 0, so a list shorter than the grid is allowed.
void StaafBelastingPopup2D::ToonWaarden(const std::vector<double>& w) {
  for (int r = 0; r < StringGrid1->rowCount(); ++r)
    StringGrid1->item(r, 1)->setText(Q(WaardeTekstPopup(static_cast<std::size_t>(r) < w.size() ? w[static_cast<std::size_t>(r)] : 0.0)));
}

void StaafBelastingPopup2D::Weiger(const std::string& tekst) {
  if (instellingen().GeluidBoodschap) invoer_.shell().Speel(Geluid::Uitroep);
  invoer_.shell().Fout(tekst);
}

// Reads the grid from top to bottom and stops at the first cell that gives no number; an empty
// cell is passed as not being a number. On false, w holds only the rows before that cell and must
// not be used.
bool StaafBelastingPopup2D::LeesWaarden(std::vector<double>& w) {
  w.clear();
  for (int r = 0; r < StringGrid1->rowCount(); ++r) {
    double x = 0;
    if (!LeesGetalInCel(*StringGrid1, 1, r, labels_[static_cast<std::size_t>(r)], x, LeegVeld::GeenGetal,
                        invoer_.shell()))
      return false;
    w.push_back(x);
  }
  return true;
}

// Writes, changes or removes the load of the current tab. The values are read even for a removal,
// so an unreadable cell stops that as well.
void StaafBelastingPopup2D::OKClick() {
  try {
    std::vector<double> w;
    if (!LeesWaarden(w)) return;
    const bool verwijder = CheckBox1->isChecked();
    const int p = Positie();
    // A new load has nothing to remove, so the popup just closes.
    if (verwijder && p == 0) {
      close();
      return;
    }
    if (!verwijder) {
      if (!PopupWaardenGevuld(soort_, w)) {
        close();  // values 0: nothing to write
        return;
      }
      // The position is checked against the bar length only for a load that will be written. A
      // refusal keeps the popup open with the input intact.
      const std::string fout = PopupPositieFout(soort_, w, lengte_, instellingen().TaalOffset);
      if (!fout.empty()) {
        Weiger(fout);
        return;
      }
    }
    // The open tables must finish before the step is built, because they may still hold input for
    // this kind of load. If they cannot, nothing is written and the popup stays open.
    if (!invoer_.BeeindigTabellen(static_cast<int>(soort_))) return;
    GrafischeStap stap = PopupOK(model(), soort_, invoer_.Geval(), staaf_, p, verwijder, w, CheckBox2->isChecked());
    invoer_.Vastleggen(static_cast<int>(soort_), invoer_.Geval(), std::move(stap));
    close();
  } catch (const std::exception& e) {
    Weiger(e.what());
  }
}

// Writes the values of the grid to all bars of the typed list. The popup stays open afterwards and
// is rebuilt, unlike after OK.
void StaafBelastingPopup2D::KopieerClick() {
  try {
    std::vector<double> w;
    if (!LeesWaarden(w)) return;
    // Distributed loads are empty when both of the first two values are 0. Temperature loads are
    // also empty when the third is 0: {10, 20, 0} is refused, {10, 0, 5} goes through.
    const bool leeg = soort_ == StaafLastSoort2D::Temperatuur ? (w[2] == 0 || (w[0] == 0 && w[1] == 0))
                                                                 : (w[0] == 0 && w[1] == 0);
    if (leeg) {
      if (instellingen().GeluidBoodschap) invoer_.shell().Speel(Geluid::Uitroep);
      invoer_.shell().Waarschuwing(T(4118));
      return;
    }
    bool fout = false;
    std::int32_t laatste = -1;
    TBereik lijst;
    LeesGeneratieInvoer(MaskEdit1->text().toStdString(), fout, laatste, lijst, model().AantalStaven, instellingen(),
                        invoer_.shell());
    if (fout) return;
    // laatste is the index of the last bar filled in, not a count: 2 takes three bars, and its
    // starting value -1 takes none.
    const std::vector<int> staven(lijst.begin(), lijst.begin() + (laatste + 1));
    if (!invoer_.BeeindigTabellen(static_cast<int>(soort_))) return;
    GrafischeStap stap =
        KopieerNaarStaven(model(), soort_, invoer_.Geval(), staaf_, Positie(), w, CheckBox2->isChecked(), staven);
    invoer_.Vastleggen(static_cast<int>(soort_), invoer_.Geval(), std::move(stap));
    Herbouw();
    invoer_.shell().Informatie(T(4119));
  } catch (const std::exception& e) {
    Weiger(e.what());
  }
}

// Removes loads of this kind from the typed list of bars in the current load case. Neither the
// grid nor the chosen tab plays a part, so unreadable values do not stop it.
void StaafBelastingPopup2D::VerwijderClick() {
  try {
    bool fout = false;
    std::int32_t laatste = -1;
    TBereik lijst;
    LeesGeneratieInvoer(MaskEdit1->text().toStdString(), fout, laatste, lijst, model().AantalStaven, instellingen(),
                        invoer_.shell());
    if (fout) return;
    const std::vector<int> staven(lijst.begin(), lijst.begin() + (laatste + 1));
    if (!invoer_.BeeindigTabellen(static_cast<int>(soort_))) return;
    GrafischeStap stap = VerwijderVanStaven(model(), soort_, invoer_.Geval(), staaf_, staven);
    invoer_.Vastleggen(static_cast<int>(soort_), invoer_.Geval(), std::move(stap));
    Herbouw();
    invoer_.shell().Informatie(T(4121));
  } catch (const std::exception& e) {
    Weiger(e.what());
  }
}

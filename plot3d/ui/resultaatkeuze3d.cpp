/*
 * Lets the user choose which calculated result the 3D plot window draws, with or without envelopes
 * over the load cases. It steers that window mainly through shared state: the envelope data and
 * plot flags in the session and the display options in the settings, followed by a repaint
 * request. The constructor fills the envelope lists and selects a first item, RadioGroup1Click
 * applies a choice, and BitBtn1Click opens the plot window when there is none. The plot window is
 * looked up through OpenVenster when needed instead of being stored, so it may come and go freely.
 * Closing this window resets the session's envelope data and closes the plot window too.
 */
#include "plot3d/ui/resultaatkeuze3d.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "calculation/ui/document.h"
#include "core/shell.h"
#include "eigenanalysis/kritiekefactoren3d.h"
#include "files/settingsstore.h"
#include "model/model.h"
#include "plot3d/ui/geometrievenster3d.h"
#include "results3d/plotlijnen3d.h"
#include "texts/localizer.h"
#include "windows/ui/foutafhandeling.h"
#include "windows/ui/openvensters.h"
#include "windows/ui/qtekst.h"
#include "windows/ui/tabelvenster.h"
#include "windows/ui/vensterdiensten.h"
#include "windows/ui/vensterhulp.h"


namespace {

std::string ResultaatKeuzeTekst(int n) {
  return TResourceLocalizer::Tekst(instellingen().TaalOffset, n);
}

// The hourglass while a handler runs, the arrow after it on every way out.
struct ZandLoper {
  // Qt keeps override cursors on a stack, so every set needs exactly one restore. Tying the pair
  // to a local object covers the early return in RadioGroup1Click, and nested use stays balanced.
  ZandLoper() { QApplication::setOverrideCursor(Qt::WaitCursor); }
  ~ZandLoper() { QApplication::restoreOverrideCursor(); }
};

}  // namespace

ResultaatKeuze3D* ResultaatKeuze3D::Open(Document& document, const VensterDiensten& diensten, QMdiArea* werkblad,
                                          Shell& shell) {
  // The old window must go before the new one is built: its closeEvent empties the envelope lists
  // in the session, which the new constructor fills. In the other order the new window would be
  // left with empty lists. Inside a work area the surrounding subwindow is closed, which closes
  // the widget with it and leaves no empty frame.
  if (auto* open = OpenVenster<ResultaatKeuze3D>()) {
    if (auto* sub = qobject_cast<QMdiSubWindow*>(open->parentWidget())) sub->close();
    else open->close();
  }
  auto* w = new ResultaatKeuze3D(document, diensten, werkblad, shell);
  if (werkblad) {
    // The flags leave out the minimise and maximise buttons. The subwindow gets its own
    // WA_DeleteOnClose, since the attribute on the widget inside does not delete the frame.
    QMdiSubWindow* sub = werkblad->addSubWindow(
        w, Qt::SubWindow | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    sub->setAttribute(Qt::WA_DeleteOnClose);
    sub->resize(sub->sizeHint().expandedTo(sub->minimumSizeHint()));
    sub->show();
    werkblad->setActiveSubWindow(sub);
  } else {
    w->resize(w->sizeHint());
    w->show();
  }
  w->BitBtn1->setFocus();
  return w;
}

Model& ResultaatKeuze3D::model() const { return document_.model(); }
Sessie& ResultaatKeuze3D::sessie() const { return document_.sessie(); }

// The order matters: plus1_ comes first because EnveloppeToegestaan and the case lists use it, and
// KiesItem comes last because its handler uses nearly all the widgets and the session state set up
// here.
ResultaatKeuze3D::ResultaatKeuze3D(Document& document, const VensterDiensten& diensten, QMdiArea* werkblad,
                                   Shell& shell, QWidget* parent)
    : QWidget(parent), document_(document), diensten_(diensten), werkblad_(werkblad), shell_(shell) {
  setObjectName("TForm108");
  setAttribute(Qt::WA_DeleteOnClose);
  MeldOpen(this);
  const Model& m = model();
  const auto T = ResultaatKeuzeTekst;
  // 1. The earthquake case is one base case more.
  VorigeIndex = 0;
  // Three base cases with the earthquake switched on count as four wherever plus1_ is added.
  plus1_ = m.Aardbeving.Ingeschakeld ? 1 : 0;
  setWindowTitle(Q(T(3340)));

  // 2. The items of the chosen variant.
  RadioGroup1 = new QGroupBox(Q(T(3340)), this);
  RadioGroup1->setObjectName("RadioGroup1");
  RadioGroup1->setToolTip(Q(T(103)));
  auto* rg = new QVBoxLayout(RadioGroup1);
  // The position in this list is the item number tested elsewhere, and it shifts with the variant.
  // With reinforcement, 4879, 3346, 4880 and 4444 are items 5 to 8; without it, 3346 and 4444 are
  // items 5 and 6, and 1876, when present, is item 7. A text inserted here means changing those
  // numbers in the constructor, RadioGroup1Click and BitBtn1Click.
  std::vector<int> teksten = {3341, 3342, 3343, 3344, 3345};
  if (m.Wapening3DAanwezig) {
    teksten.insert(teksten.end(), {4879, 3346, 4880, 4444});
  } else {
    teksten.insert(teksten.end(), {3346, 4444});
    if (m.SpanningsBerekening3D) teksten.push_back(1876);
  }
  for (std::size_t i = 0; i < teksten.size(); ++i) {
    auto* r = new QRadioButton(Q(T(teksten[i])), RadioGroup1);
    r->setObjectName(QString("RadioGroup1Item%1").arg(i));
    rg->addWidget(r);
    items_.push_back(r);
    // clicked is emitted for the user's clicks and not by setChecked, so selecting an item from
    // code needs its own call of the handler, as KiesItem makes.
    connect(r, &QRadioButton::clicked, this, [this] { RadioGroup1Click(); });
  }

  CheckBox1 = new QCheckBox(Q(T(1629)), this);
  CheckBox1->setObjectName("CheckBox1");
  BitBtn4 = new QPushButton(Q(T(52)), this);
  BitBtn4->setObjectName("BitBtn4");
  BitBtn4->setAutoDefault(false);
  BitBtn4->setEnabled(false);
  auto* omhulling = new QHBoxLayout;
  omhulling->addWidget(CheckBox1);
  omhulling->addStretch(1);
  omhulling->addWidget(BitBtn4);

  Panel2 = new QWidget(this);
  Panel2->setObjectName("Panel2");
  auto* p2 = new QVBoxLayout(Panel2);
  p2->setContentsMargins(0, 0, 0, 0);
  // Radio buttons exclude each other per parent, so Panel2 keeps this pair independent of the
  // result items in RadioGroup1.
  RadioButton1 = new QRadioButton(Q(T(4609)), Panel2);
  RadioButton1->setObjectName("RadioButton1");
  RadioButton2 = new QRadioButton(Q(T(4610)), Panel2);
  RadioButton2->setObjectName("RadioButton2");
  p2->addWidget(RadioButton1);
  p2->addWidget(RadioButton2);

  ProgressBar1 = new QProgressBar(this);
  ProgressBar1->setObjectName("ProgressBar1");
  ProgressBar1->setRange(0, 100);
  ProgressBar1->hide();

  BitBtn1 = new QPushButton("&Open", this);
  BitBtn1->setObjectName("BitBtn1");
  BitBtn1->setDefault(true);
  BitBtn2 = new QPushButton(Q(T(364)), this);
  BitBtn2->setObjectName("BitBtn2");
  BitBtn2->setAutoDefault(false);
  BitBtn3 = new QPushButton(Q(T(363)), this);
  BitBtn3->setObjectName("BitBtn3");
  BitBtn3->setAutoDefault(false);
  VerbindHelpKnop(BitBtn3);
  auto* knoppen = new QHBoxLayout;
  for (QPushButton* k : {BitBtn1, BitBtn2, BitBtn3}) knoppen->addWidget(k);

  auto* lay = new QVBoxLayout(this);
  lay->addWidget(RadioGroup1);
  lay->addLayout(omhulling);
  lay->addWidget(Panel2);
  lay->addWidget(ProgressBar1);
  lay->addLayout(knoppen);

  connect(CheckBox1, &QCheckBox::clicked, this, &ResultaatKeuze3D::CheckBox1Click);
  connect(BitBtn4, &QPushButton::clicked, this, [this] {
    // Exceptions are caught here because Qt does not support throwing out of a slot through its
    // event loop; the other handlers do the same.
    try {
      if (diensten_.OpenOmhullendeGevallen) diensten_.OpenOmhullendeGevallen(document_, this, shell_);
    } catch (const std::exception& e) {
      BehandelFout(e, shell_, FoutVorm::OpslagEnBox, FoutEinde::Locatie(82));
    }
  });
  connect(BitBtn1, &QPushButton::clicked, this, &ResultaatKeuze3D::BitBtn1Click);
  connect(BitBtn2, &QPushButton::clicked, this, &ResultaatKeuze3D::BitBtn2Click);
  connect(RadioButton1, &QRadioButton::clicked, this, &ResultaatKeuze3D::RadioButtonClick);
  connect(RadioButton2, &QRadioButton::clicked, this, &ResultaatKeuze3D::RadioButtonClick);

  // 3. No envelopes; every base case and combination takes part by default.
  TEnveloppesGrafisch& e = sessie().EnveloppesGrafisch;
  e.EnveloppesAfbeelden = false;
  // With 3 base cases, the earthquake and 2 combinations, the lists become 1 to 4 and 1 to 2.
  const int nb = m.AantalBasisBelastingen + plus1_, nc = m.AantalCombinaties;
  e.NGELIJKOmhulling.clear();
  for (int g = 1; g <= nb; ++g) e.NGELIJKOmhulling.push_back(g);
  // Holds the last index of the list, not its length: four cases give 3. closeEvent uses -1 for an
  // empty list in the same way.
  e.AantalBelGevalOmHul = nb - 1;
  e.NGELIJKCombinatieOmhulling.clear();
  for (int c = 1; c <= nc; ++c) e.NGELIJKCombinatieOmhulling.push_back(c);
  // Zero combinations and one combination both give 0 here; the length of the list tells them
  // apart.
  e.AantalCombBelGevalOmHul = std::max(0, nc - 1);
  // The text counts the base cases alone, so with 3 of them and the earthquake it reads 1-3 while
  // the list runs to 4.
  e.BASISBelastingenTekst = m.AantalBasisBelastingen < 2 ? "1" : "1-" + std::to_string(m.AantalBasisBelastingen);
  e.COMBINATIESBelastingenTekst = nc == 0 ? "" : nc == 1 ? "1" : "1-" + std::to_string(nc);

  // 4. The value display from the settings store.
  instellingen().Vensters.WaardenOpSchermTonen = LeesWaarde("WaardenOpSchermTonen", "WaardenOpSchermTonen", false);
  (instellingen().Vensters.WaardenOpSchermTonen ? RadioButton1 : RadioButton2)->setChecked(true);

  // 5-6. The saved states; the envelope box only where envelopes can be formed.
  checkBox1Oorspr_ = CheckBox1->isChecked();
  // Remembered so that CheckBox1Click can give the hatching back when envelopes are switched off.
  arcerenOorspr_ = instellingen().Arceren;
  CheckBox1->setEnabled(EnveloppeToegestaan());

  // The initial item: the bending moment that is largest in the results, else bending
  // moment Z (selecting it runs the choice as a click does).
  int begin = m.Wapening3DAanwezig ? 6 : 5;
  try {
    // Without static results begin keeps its default, the position of text 3346 in the variant at
    // hand; an exception while searching the largest moment has the same effect.
    if (const RekenResultaten& r = document_.Resultaten(); r.Statisch3D)
      begin = ItemVanPlotGrootheid3D(GrootsteBuigMoment3D(m, *r.Statisch3D, r.Aardbeving.get()), m.Wapening3DAanwezig);
  } catch (const std::exception&) {
    // Results that do not fit the model: the plot says so when it is drawn.
  }
  KiesItem(begin);
}

// After a normal close, closeEvent has already reported the window closed; this call covers a
// window destroyed without a close event, for instance along with its parent.
ResultaatKeuze3D::~ResultaatKeuze3D() {
  MeldGesloten(this);
}

int ResultaatKeuze3D::AantalItems() const {
  return static_cast<int>(items_.size());
}

// Gives the position of the checked button in items_, or -1 when none is checked. What a position
// stands for depends on whether the model has reinforcement.
int ResultaatKeuze3D::Item() const {
  for (std::size_t i = 0; i < items_.size(); ++i)
    if (items_[i]->isChecked()) return static_cast<int>(i);
  return -1;
}

// True means that the caller may go on, which includes the cases where nothing has to be computed
// or no static results exist; false is returned only when the computation failed. alfa_ keeps the
// outcome, so once AlphaCrBerekend is set, later choices return at once.
bool ResultaatKeuze3D::BepaalAlfaCr() {
  const Model& m = model();
  if (alfa_.AlphaCrBerekend || !AlfaCrGevraagd(m)) return true;
  const std::shared_ptr<const Resultaten3D>& r = document_.Resultaten().Statisch3D;
  if (!r) return true;
  ProgressBar1->setValue(0);
  ProgressBar1->show();
  // This call returns true on failure, hence the negation below. It receives the maximum of the
  // bar, 100, as the scale for the positions it reports.
  const bool mislukt = BepaalAlfaCrAlleGevallen(
      m, *r, RekenOpties{}, shell_, alfa_, [this](int positie) { ProgressBar1->setValue(positie); },
      ProgressBar1->maximum());
  ProgressBar1->hide();
  return !mislukt;
}

// A number outside the list is ignored and the current choice stays.
void ResultaatKeuze3D::KiesItem(int i) {
  if (i < 0 || i >= AantalItems()) return;
  items_[static_cast<std::size_t>(i)]->setChecked(true);
  RadioGroup1Click();
}

// An envelope needs at least two cases: one base case with the earthquake gives 2 and is allowed,
// one base case alone is not. Geometric nonlinearity blocks envelopes only while Uitvoer3DPlotten
// is set, so the answer can change once BitBtn1Click has opened the plot window; RadioGroup1Click
// therefore asks again at each choice.
bool ResultaatKeuze3D::EnveloppeToegestaan() const {
  const Model& m = model();
  const bool nietLineair = sessie().Uitvoer3DPlotten && m.GeometrischNietLineair3D;
  return !nietLineair && m.AantalBasisBelastingen + plus1_ > 1;
}

void ResultaatKeuze3D::BeeldBijwerken() {
  if (auto* venster = OpenVenster<GeometrieVenster3D>()) {
    // The change mark must be set before the paint that is to take it into account. Without an
    // open plot window nothing happens, and the choice is applied when one is opened.
    venster->Camera().IetsGewijzigd = true;
    venster->FormPaint();
  }
}

void ResultaatKeuze3D::RadioGroup1Click() {
  ZandLoper zand;
  try {
    const Model& m = model();
    const int item = Item();
    // 1-4. Progress hidden, the envelope box and the value display as the item allows.
    ProgressBar1->hide();
    CheckBox1->setEnabled(EnveloppeToegestaan());
    // Items 5 and 7 are texts 4879 and 4880 in the variant with reinforcement; for these the first
    // display choice, RadioButton1, cannot be selected.
    const bool wapeningItem = m.Wapening3DAanwezig && (item == 5 || item == 7);
    RadioButton1->setEnabled(!wapeningItem);
    Panel2->setVisible(!CheckBox1->isChecked());
    // 5. The unity check needs the critical load factors of every case, once.
    if (!m.Wapening3DAanwezig && item == 7 && !BepaalAlfaCr()) return;
    // 6. The plot window's tabs follow the tab chosen last.
    // 7. With the earthquake case, reinforcement and the unity check (items 5 and 7) have
    // no envelopes: the box's state is kept and given back for the other items.
    if (plus1_ == 1) {
      if (item == 5 || item == 7) {
        if (CheckBox1->isEnabled() || CheckBox1->isChecked()) checkBox1Oorspr_ = CheckBox1->isChecked();
        CheckBox1->setChecked(false);
        CheckBox1->setEnabled(false);
        // Written directly, because setChecked above does not emit clicked and so CheckBox1Click
        // does not run.
        sessie().EnveloppesGrafisch.EnveloppesAfbeelden = false;
      } else {
        CheckBox1->setChecked(checkBox1Oorspr_);
        CheckBox1->setEnabled(EnveloppeToegestaan());
        sessie().EnveloppesGrafisch.EnveloppesAfbeelden = CheckBox1->isChecked();
      }
      // The box may have changed since Panel2 was first set above, so the panel, the case button
      // and the tabs are matched to it again.
      Panel2->setVisible(!CheckBox1->isChecked());
      BitBtn4->setEnabled(CheckBox1->isChecked() && static_cast<bool>(diensten_.OpenOmhullendeGevallen));
      if (auto* venster = OpenVenster<GeometrieVenster3D>()) venster->ZetGevalTabsZichtbaar(!CheckBox1->isChecked(), true);
    }
    // 8. The plot anew.
    BeeldBijwerken();
  } catch (const std::exception& e) {
    BehandelFout(e, shell_, FoutVorm::OpslagEnBox, FoutEinde::Locatie(80));
  }
}

void ResultaatKeuze3D::CheckBox1Click() {
  try {
    const bool aan = CheckBox1->isChecked();
    Instellingen& in = instellingen();
    // 1. The value display goes with envelopes; the hatching comes back without them.
    if (aan) {
      Panel2->hide();
      // The settings store keeps its value, so the next window of this kind starts with the
      // display the user last chose.
      instellingen().Vensters.WaardenOpSchermTonen = false;  // in memory only
      // Taken anew at each switch to envelopes, so that a hatching setting changed since the
      // window opened is the one given back.
      arcerenOorspr_ = in.Arceren;
    } else {
      Panel2->show();
      in.Arceren = arcerenOorspr_;
    }
    // 3-5. The envelopes, the case button and the window's tabs.
    sessie().EnveloppesGrafisch.EnveloppesAfbeelden = aan;
    BitBtn4->setEnabled(aan && static_cast<bool>(diensten_.OpenOmhullendeGevallen));
    if (auto* venster = OpenVenster<GeometrieVenster3D>()) venster->ZetGevalTabsZichtbaar(!aan, !aan);
    BeeldBijwerken();
  } catch (const std::exception& e) {
    BehandelFout(e, shell_, FoutVorm::OpslagEnBox, FoutEinde::Locatie(81));
  }
}

// With an open plot window this only repaints; otherwise it opens one.
void ResultaatKeuze3D::BitBtn1Click() {
  try {
    const bool omhullend = CheckBox1->isChecked();
    sessie().EnveloppesGrafisch.EnveloppesAfbeelden = omhullend;
    if (OpenVenster<GeometrieVenster3D>()) {
      BeeldBijwerken();
    } else {
      // Both session values are set before Open, so that the plot window finds them while it is
      // being built.
      sessie().Uitvoer3DPlotten = true;
      sessie().PlotType = PlotSoort::Resultaten;
      GeometrieVenster3D::Open(document_, diensten_, werkblad_, shell_);
      // The choice is applied again because its earlier repaint and tab settings found no plot
      // window, and because Uitvoer3DPlotten now counts in EnveloppeToegestaan.
      RadioGroup1Click();
    }
    if (auto* venster = OpenVenster<GeometrieVenster3D>()) {
      // Items 8 and 6 are the same text, 4444, in the two variants. The last argument below is
      // false only when envelopes are on and this item is chosen.
      const bool reacties = Item() == (model().Wapening3DAanwezig ? 8 : 6);
      venster->ZetGevalTabsZichtbaar(!omhullend, !(omhullend && reacties));
    }
  } catch (const std::exception&) {
    VeiligheidsOpslag(true, shell_);
  }
}

void ResultaatKeuze3D::BitBtn2Click() {
  try {
    // The plot window is closed in a try of its own, so that a failure there does not keep this
    // window open.
    if (auto* venster = OpenVenster<GeometrieVenster3D>()) venster->close();
  } catch (const std::exception& e) {
    BehandelFout(e, shell_, FoutVorm::OpslagEnBox, FoutEinde::Advies());
  }
  if (auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget())) sub->close();
  else close();
}

// Runs on clicks only, so the setChecked in the constructor does not write to the settings store.
void ResultaatKeuze3D::RadioButtonClick() {
  try {
    instellingen().Vensters.WaardenOpSchermTonen = RadioButton1->isChecked();
    SchrijfWaarde("WaardenOpSchermTonen", "WaardenOpSchermTonen", instellingen().Vensters.WaardenOpSchermTonen);
    // An open plot window is repainted through BitBtn1Click; without one the new setting just
    // waits, since BitBtn1Click would open a window.
    if (OpenVenster<GeometrieVenster3D>()) BitBtn1Click();
  } catch (const std::exception&) {
    VeiligheidsOpslag(true, shell_);
  }
}

void ResultaatKeuze3D::keyPressEvent(QKeyEvent* e) {
  // A default button reacts to Enter only inside a QDialog, and this is a plain QWidget, so the
  // key is passed on by hand.
  if ((e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) && BitBtn1->isEnabled()) {
    BitBtn1->click();
    return;
  }
  QWidget::keyPressEvent(e);
}

void ResultaatKeuze3D::closeEvent(QCloseEvent* e) {
  try {
    // The end of the result display: no envelopes, no case lists, the plot window closed.
    Sessie& s = sessie();
    s.Uitvoer3DPlotten = false;
    s.EnveloppesGrafisch.EnveloppesAfbeelden = false;
    s.EnveloppesGrafisch.NGELIJKOmhulling.clear();
    s.EnveloppesGrafisch.NGELIJKCombinatieOmhulling.clear();
    // Matches the emptied list: the last index of a list without cases is -1.
    s.EnveloppesGrafisch.AantalBelGevalOmHul = -1;
    s.EnveloppesGrafisch.AantalCombBelGevalOmHul = -1;
    if (auto* venster = OpenVenster<GeometrieVenster3D>()) {
      // The subwindow around the plot is closed where there is one, so that no empty frame stays
      // behind in the work area.
      if (auto* sub = qobject_cast<QMdiSubWindow*>(venster->parentWidget())) sub->close();
      else venster->close();
    }
    // Reported here and not left to the destructor, because WA_DeleteOnClose deletes the window
    // only later and Open may look for an open one before that.
    MeldGesloten(this);
    e->accept();
  } catch (const std::exception&) {
    VeiligheidsOpslag(true, shell_);
    // After an exception the close is refused and the window stays.
    e->ignore();
  }
}

/*
 * Lets the user choose which 2D result the loads and results window draws, and whether as an
 * envelope. The choice travels through shared state: the session's EnveloppesGrafisch and
 * PlotType, and the setting OplegkrachtenGekozen2D, set before the plot window is opened or
 * repainted. The constructor resets that state to moments of the first base case without
 * envelopes. Closing this window also closes the plot window and empties the envelope lists.
 */
#include "plot2d/ui/resultaatkeuzevenster2d.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "calculation/ui/document.h"
#include "files/settingsstore.h"
#include "model/model.h"
#include "plot2d/belastingbediening.h"
#include "plot2d/ui/belastingplotvenster2d.h"
#include "plot2d/ui/omhullendegevallenvenster.h"
#include "texts/localizer.h"
#include "windows/ui/foutafhandeling.h"
#include "windows/ui/openvensters.h"
#include "windows/ui/qtekst.h"
#include "windows/ui/schalingvenster.h"
#include "windows/ui/tabelvenster.h"
#include "windows/ui/vensterdiensten.h"
#include "windows/ui/vensterhulp.h"
#include "windows/ui/vensterplaatsing.h"


namespace {
std::string TekstKeuze(int n) { return TResourceLocalizer::Tekst(instellingen().TaalOffset, n); }

// The envelope choice of all base cases and all combinations.
void AlleGevallenInOmhulling(const Model& m, TEnveloppesGrafisch& e) {
  // Negative counts are taken as 0. With 3 base cases and 2 combinations the lists become 1, 2, 3
  // and 1, 2, the texts "1-3" and "1-2", and the stored counts 2 and 1, one less than the number
  // of cases. Without combinations their count stays 0 and their list and text are empty.
  const int n = std::max(0, m.AantalBasisBelastingen), c = std::max(0, m.AantalCombinaties);
  e.AantalBelGevalOmHul = n - 1;
  e.AantalCombBelGevalOmHul = std::max(0, c - 1);
  e.NGELIJKOmhulling.clear();
  e.NGELIJKCombinatieOmhulling.clear();
  for (int i = 1; i <= n; ++i) e.NGELIJKOmhulling.push_back(i);
  for (int i = 1; i <= c; ++i) e.NGELIJKCombinatieOmhulling.push_back(i);
  e.BASISBelastingenTekst = n <= 1 ? "1" : "1-" + std::to_string(n);
  e.COMBINATIESBelastingenTekst = c == 0 ? "" : (c == 1 ? "1" : "1-" + std::to_string(c));
}
}  // namespace

ResultaatKeuzeVenster2D* ResultaatKeuzeVenster2D::Open(Document& document, const VensterDiensten& diensten,
                                                        QMdiArea* werkblad, Shell& shell) {
  // The old window has to go before the new one is built: its closeEvent empties the envelope
  // lists and resets the menu state, which would undo what the new constructor sets up.
  if (auto* open = OpenVenster<ResultaatKeuzeVenster2D>()) SluitVenster(open);
  auto* w = new ResultaatKeuzeVenster2D(document, diensten, werkblad, shell);
  if (werkblad) {
    ToonInWerkblad(werkblad, w);
    // The position is kept under "Form49", the name closeEvent saves it by; the two must stay the
    // same.
    HerstelVensterPositie(w, "Form49");
  } else {
    w->show();
  }
  return w;
}

Model& ResultaatKeuzeVenster2D::model() const { return document_.model(); }
Sessie& ResultaatKeuzeVenster2D::sessie() const { return document_.sessie(); }

// Building the window already changes session and settings, so merely creating one resets the
// current case and the envelope choice.
ResultaatKeuzeVenster2D::ResultaatKeuzeVenster2D(Document& document, const VensterDiensten& diensten,
                                                 QMdiArea* werkblad, Shell& shell, QWidget* parent)
    : QWidget(parent), document_(document), diensten_(diensten), werkblad_(werkblad), shell_(shell) {
  setObjectName("TForm49");
  setAttribute(Qt::WA_DeleteOnClose);
  MeldOpen(this);
  const Model& m = model();
  // 1.-2. Base cases, moments.
  instellingen().Vensters.OplegkrachtenGekozen2D = false;
  sessie().HuidigBasisBelastingGeval = 0;
  setWindowTitle(Q(TekstKeuze(1870)));
  setToolTip(Q(TekstKeuze(1870)));
  const auto knop = [this](const char* naam, int tekst) {
    auto* r = new QRadioButton(Q(TekstKeuze(tekst)), this);
    r->setObjectName(naam);
    return r;
  };
  RadioButton1 = knop("RadioButton1", 4444);
  RadioButton3 = knop("RadioButton3", 1852);
  RadioButton4 = knop("RadioButton4", 1874);
  RadioButton5 = knop("RadioButton5", 1875);
  RadioButton6 = knop("RadioButton6", 1876);
  RadioButton7 = knop("RadioButton7", 4317);
  RadioButton2 = knop("RadioButton2", 2067);
  auto* groep = new QButtonGroup(this);
  for (QRadioButton* r : {RadioButton1, RadioButton3, RadioButton4, RadioButton5, RadioButton6, RadioButton7, RadioButton2})
    groep->addButton(r);
  // Agrees with Gekozen, which falls back on moments. Checking a button from code sends no clicked
  // signal, so this starts no repaint.
  RadioButton3->setChecked(true);
  // 3. The main window's whole-structure commands are off.
  if (diensten_.ResultaatKeuzeMenuStaat) diensten_.ResultaatKeuzeMenuStaat(true);
  // 4., 7., 9. What the model's switches allow.
  RadioButton6->setEnabled(m.SpanningsBerekening2D);
  RadioButton7->setEnabled(m.SpanningsBerekening2D);
  // Without a stress calculation the button is visible but disabled by the line above. With one,
  // it is shown just for an elastic check without EC5 and without reinforcement; in the other
  // cases it disappears altogether.
  RadioButton7->setVisible(!m.SpanningsBerekening2D ||
                           (m.SpanningsControleElastisch && !m.SpanningsControleEC5 && !m.WapeningsBerekening2D));
  RadioButton2->setVisible(m.WapeningsBerekening2D);
  // 6.
  LeesArceerInstellingen(instellingen(), shell_);
  // 8. Envelopes off, over all cases.
  CheckBox1 = new QCheckBox(Q(TekstKeuze(1629)), this);
  CheckBox1->setObjectName("CheckBox1");
  // An envelope needs at least two base cases to compare, and a linear model.
  CheckBox1->setEnabled(EnveloppenMogelijk() && m.AantalBasisBelastingen > 1);
  sessie().EnveloppesGrafisch.EnveloppesAfbeelden = false;
  // Fills the lists in advance, so ticking the box gives an envelope over every case even if the
  // user does not open the case dialog.
  AlleGevallenInOmhulling(m, sessie().EnveloppesGrafisch);
  BitBtn4 = new QPushButton(Q(TekstKeuze(52)), this);
  BitBtn4->setObjectName("BitBtn4");
  BitBtn4->setAutoDefault(false);
  // The load cases of the envelopes are chosen only while envelopes are drawn.
  BitBtn4->setEnabled(CheckBox1->isChecked());
  connect(CheckBox1, &QCheckBox::toggled, BitBtn4, &QWidget::setEnabled);
  connect(BitBtn4, &QPushButton::clicked, this, [this] {
    // Qt does not support exceptions that leave a slot, so this handler and the click methods
    // below catch them and hand them to BehandelFout.
    try {
      OmhullendeGevallenVenster::Open(document_, diensten_, this, shell_);
    } catch (const std::exception& e) {
      BehandelFout(e, shell_, FoutVorm::Stil);
    }
  });

  auto* GroupBox2 = new QGroupBox(Q(TekstKeuze(1873)), this);
  GroupBox2->setObjectName("GroupBox2");
  auto* g2 = new QVBoxLayout(GroupBox2);
  for (QRadioButton* r : {RadioButton1, RadioButton3, RadioButton4, RadioButton5, RadioButton6, RadioButton7, RadioButton2})
    g2->addWidget(r);
  auto* Panel1 = new QWidget(this);
  Panel1->setObjectName("Panel1");
  auto* p1 = new QHBoxLayout(Panel1);
  p1->setContentsMargins(0, 0, 0, 0);
  p1->addWidget(CheckBox1);
  p1->addWidget(BitBtn4);
  BitBtn1 = new QPushButton(QStringLiteral("&Open"), this);
  BitBtn1->setObjectName("BitBtn1");
  BitBtn1->setDefault(true);
  BitBtn2 = new QPushButton(Q(TekstKeuze(364)), this);
  BitBtn2->setObjectName("BitBtn2");
  BitBtn3 = new QPushButton(Q(TekstKeuze(363)), this);
  BitBtn3->setObjectName("BitBtn3");
  VerbindHelpKnop(BitBtn3);
  auto* knoppen = new QHBoxLayout;
  for (QPushButton* k : {BitBtn1, BitBtn2, BitBtn3}) knoppen->addWidget(k);
  auto* lay = new QVBoxLayout(this);
  lay->addWidget(GroupBox2);
  lay->addWidget(Panel1);
  lay->addLayout(knoppen);

  connect(BitBtn1, &QPushButton::clicked, this, &ResultaatKeuzeVenster2D::OpenenClick);
  connect(BitBtn2, &QPushButton::clicked, this, [this] { SluitVenster(this); });
  // Connected to clicked, which follows from the user, while BitBtn4 hangs on toggled and so also
  // follows changes made from code.
  connect(CheckBox1, &QCheckBox::clicked, this, &ResultaatKeuzeVenster2D::EnveloppesClick);
  const std::pair<QRadioButton*, Grootheid> keuzes[] = {
      {RadioButton1, Grootheid::Oplegkrachten}, {RadioButton3, Grootheid::Momenten},
      {RadioButton4, Grootheid::Dwarskrachten}, {RadioButton5, Grootheid::Normaalkrachten},
      {RadioButton6, Grootheid::UnityCheck},    {RadioButton7, Grootheid::Spanningen},
      {RadioButton2, Grootheid::Wapening}};
  // Copies g into the lambda under its own name: a structured binding cannot be captured directly
  // before C++20, and a reference would point into the local table after the constructor ends.
  for (const auto& [r, g] : keuzes) connect(r, &QRadioButton::clicked, this, [this, g = g] { GrootheidClick(g); });
}

// closeEvent has already reported a window closed in the normal way; this covers one destroyed by
// its parent without a close event.
ResultaatKeuzeVenster2D::~ResultaatKeuzeVenster2D() { MeldGesloten(this); }

bool ResultaatKeuzeVenster2D::EnveloppenMogelijk() const {
  // A non-linear calculation calculates one base case and forms no combinations: the
  // slots of the other cases hold nothing of it to envelop.
  return !NietLineairModel2D(model());
}

// RadioButton3 is not asked about: when none of the others is checked, the answer is moments.
ResultaatKeuzeVenster2D::Grootheid ResultaatKeuzeVenster2D::Gekozen() const {
  if (RadioButton1->isChecked()) return Grootheid::Oplegkrachten;
  if (RadioButton4->isChecked()) return Grootheid::Dwarskrachten;
  if (RadioButton5->isChecked()) return Grootheid::Normaalkrachten;
  if (RadioButton6->isChecked()) return Grootheid::UnityCheck;
  if (RadioButton7->isChecked()) return Grootheid::Spanningen;
  if (RadioButton2->isChecked()) return Grootheid::Wapening;
  return Grootheid::Momenten;
}

void ResultaatKeuzeVenster2D::OpenenClick() {
  try {
    // The choices are stored before the plot window opens, so that it can start from them.
    sessie().EnveloppesGrafisch.EnveloppesAfbeelden = CheckBox1->isChecked();
    instellingen().Vensters.OplegkrachtenGekozen2D = RadioButton1->isChecked();
    sessie().PlotType = PlotSoort::Resultaten;
    BelastingPlotVenster2D::Open(document_, diensten_, werkblad_, shell_);
  } catch (const std::exception& e) {
    BehandelFout(e, shell_, FoutVorm::Stil);
  }
}

void ResultaatKeuzeVenster2D::GrootheidClick(Grootheid g) {
  try {
    // Choosing reinforcement leaves the envelope box as it stands.
    if (g != Grootheid::Wapening) CheckBox1->setEnabled(EnveloppenMogelijk());
    instellingen().Vensters.OplegkrachtenGekozen2D = g == Grootheid::Oplegkrachten;
    // Repaints a plot window that is already open; with none open, the click just records the
    // choice, and Open shows it later.
    if (auto* venster = OpenVenster<BelastingPlotVenster2D>()) venster->FormPaint();
  } catch (const std::exception& e) {
    BehandelFout(e, shell_, FoutVorm::Stil);
  }
}

void ResultaatKeuzeVenster2D::EnveloppesClick(bool aan) {
  try {
    // A negative number means that no base case is current; the first one is taken, so that the
    // plot has a case to start from.
    if (sessie().HuidigBasisBelastingGeval < 0) sessie().HuidigBasisBelastingGeval = 0;
    // The stress calculation stays as the model has it: envelopes of reinforcement are
    // drawn from the results there are.
    sessie().EnveloppesGrafisch.EnveloppesAfbeelden = aan;
    // Unlike a click on a quantity, this one opens the plot window. OpenenClick reads the state
    // from the box itself, which by then equals `aan`.
    OpenenClick();
  } catch (const std::exception& e) {
    BehandelFout(e, shell_, FoutVorm::Stil);
  }
}

// Undoes what the window set up, in order: the plot window closes while the envelope lists are
// still filled, and after that they are emptied. The flag EnveloppesAfbeelden is left alone here;
// the next constructor switches it off.
void ResultaatKeuzeVenster2D::closeEvent(QCloseEvent* e) {
  instellingen().Vensters.OplegkrachtenGekozen2D = false;
  if (auto* venster = OpenVenster<BelastingPlotVenster2D>()) SluitVenster(venster);
  if (diensten_.ResultaatKeuzeMenuStaat) diensten_.ResultaatKeuzeMenuStaat(false);
  sessie().EnveloppesGrafisch.NGELIJKOmhulling.clear();
  sessie().EnveloppesGrafisch.NGELIJKCombinatieOmhulling.clear();
  BewaarVensterPositie(this, "Form49");
  // Reported at once, because WA_DeleteOnClose deletes the window later, and until then
  // OpenVenster could still find it.
  MeldGesloten(this);
  QWidget::closeEvent(e);
}

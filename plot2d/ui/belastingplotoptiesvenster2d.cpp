/*
 * Shows a non-modal options dialog whose boxes stand for fields of the shared settings object. The
 * constructor reads the stored settings, builds the rows from them, greys out what the present
 * plot or calculation cannot use, lays the controls out and connects them. From then on a choice
 * takes one of two ways: a direct handler writes it to the settings at the click, or it waits in
 * its row until Apply writes the rows, stores the settings and tells the open loads and results
 * window to draw again.
 */
#include "plot2d/ui/belastingplotoptiesvenster2d.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "calculation/ui/document.h"
#include "files/settingsstore.h"
#include "model/model.h"
#include "plot2d/ui/belastingplotvenster2d.h"
#include "plot2d/ui/geometrievenster2d.h"
#include "plot2d/ui/plotoptiekader2d.h"
#include "plot2d/ui/resultaatkeuzevenster2d.h"
#include "texts/localizer.h"
#include "windows/ui/openvensters.h"
#include "windows/ui/qtekst.h"
#include "windows/ui/schalingvenster.h"
#include "windows/ui/vensterplaatsing.h"


namespace {
std::string TekstOpties(int n) { return TResourceLocalizer::Tekst(instellingen().TaalOffset, n); }
}  // namespace

BelastingPlotOptiesVenster2D* BelastingPlotOptiesVenster2D::Open(const Document& document, QWidget* eigenaar, Shell& shell,
                                                                 bool voorEditor) {
  // close() runs closeEvent, which reports the old dialog as closed straight away;
  // WA_DeleteOnClose deletes the object later, from the event loop. For a moment both objects can
  // therefore exist.
  if (auto* open = OpenVenster<BelastingPlotOptiesVenster2D>()) open->close();
  auto* d = new BelastingPlotOptiesVenster2D(document, eigenaar, shell, voorEditor);
  ToonOpScherm(d);
  return d;
}

const Model& BelastingPlotOptiesVenster2D::model() const { return document_.model(); }
const Sessie& BelastingPlotOptiesVenster2D::sessie() const { return document_.sessie(); }

BelastingPlotOptiesVenster2D::BelastingPlotOptiesVenster2D(const Document& document, QWidget* eigenaar, Shell& shell,
                                                           bool voorEditor)
    : QDialog(eigenaar, Qt::Dialog | Qt::WindowStaysOnTopHint),
      document_(document),
      shell_(shell),
      voorEditor_(voorEditor),
      rijen_(this, instellingen().TaalOffset) {
  setObjectName("TForm48");
  setAttribute(Qt::WA_DeleteOnClose);
  setModal(false);
  MeldOpen(this);
  // The key must be the one closeEvent saves under, else the position is not found again.
  HerstelVensterPositie(this, "Form48");
  setWindowTitle(Q(TekstOpties(1283)));
  setToolTip(Q(TekstOpties(1283)));
  kiesFont = KiesFontMetDialoog;
  // The clipboard format, the number format, the stored plot settings and the scale.
  Instellingen& in = instellingen();
  LeesVectorFormatToClipboard(in, shell_);
  LeesEmachtFormaat(in, shell_);
  LeesPlotInstellingen2D(in, shell_);
  LeesSchalenBelastingen(in, shell_);
  // The rows take their state from the settings in memory, so the four reads above must come
  // first. The steps below use the CheckBox and RadioButton pointers set here, and the last two
  // also need kader_.
  MaakOpties();
  kader_ = MaakPlotOptieKader2D(this, voorEditor_);
  VolgBerekening();
  Indelen();
  VerbindDirecteOpties();
}

// Covers a dialog that is deleted without being closed, for instance together with its owner.
// After a normal close this is the second report, so MeldGesloten has to bear being called twice.
BelastingPlotOptiesVenster2D::~BelastingPlotOptiesVenster2D() { MeldGesloten(this); }

// The boxes and the printing direction with the options in memory. Apply takes over the rows
// with `bijOK`; the others act at once (VerbindDirecteOpties).
void BelastingPlotOptiesVenster2D::MaakOpties() {
  Instellingen& in = instellingen();
  using I = Instellingen;
  constexpr auto V = VeldSoort::Vinkje;
  rijen_.Maak(NummerRijen2D());
  rijen_.Maak({{"CheckBox4", V, 1288, Lid(in, &I::WaardenPlotten)},
               {"CheckBox5", V, 1289, Lid(in, &I::Arceren)},
               {"CheckBox6", V, 1290, Lid(in, &I::Regenboogkleuren)},
               {"CheckBox7", V, 4440, Lid(in, &I::SchalenBelastingenOverBelastinggevallen), 0, false}});
  rijen_.Maak(OpmaakRijen2D());
  rijen_.Maak({{"GroupBox2", VeldSoort::Keuzegroep, 1291, EersteKeuze(Lid(in, &I::PrinterStaand)), 1292, true,
                {1293, 1294}, {"RadioButton1", "RadioButton2"}}});
  const auto vak = [this](const char* naam) { return rijen_.Vak<QCheckBox>(naam); };
  // Rows are looked up by name. Just CheckBox4 to CheckBox7 are made in this function; the other
  // names must occur in NummerRijen2D or OpmaakRijen2D. A box renamed there has to be renamed here
  // too.
  CheckBox1 = vak("CheckBox1"), CheckBox2 = vak("CheckBox2"), CheckBox3 = vak("CheckBox3");
  CheckBox4 = vak("CheckBox4"), CheckBox5 = vak("CheckBox5"), CheckBox6 = vak("CheckBox6");
  CheckBox7 = vak("CheckBox7"), CheckBox8 = vak("CheckBox8"), CheckBox9 = vak("CheckBox9");
  CheckBox10 = vak("CheckBox10"), CheckBox20 = vak("CheckBox20");
  RadioButton1 = static_cast<QRadioButton*>(rijen_.Keuze("GroupBox2", 0));
  RadioButton2 = static_cast<QRadioButton*>(rijen_.Keuze("GroupBox2", 1));
}

// What the plot shown and the calculation allow.
void BelastingPlotOptiesVenster2D::VolgBerekening() {
  // Hatching and rainbow colours serve whole-structure results other than the support
  // reactions; rainbow colours not the envelopes either.
  const PlotSoort plotType =
      OpenVenster<BelastingPlotVenster2D>() ? OpenVenster<BelastingPlotVenster2D>()->PlotType() : sessie().PlotType;
  const bool reacties = instellingen().Vensters.OplegkrachtenGekozen2D;
  // Example: with a results plot and the support reactions chosen, `resultaten` is false and
  // `reacties` true, so CheckBox5 and CheckBox6 are grey while CheckBox7 can be used. With another
  // result quantity it is the other way round.
  const bool resultaten = plotType == PlotSoort::Resultaten && !reacties;
  CheckBox5->setEnabled(resultaten);
  CheckBox6->setEnabled(resultaten && !(OpenVenster<ResultaatKeuzeVenster2D>() && sessie().EnveloppesGrafisch.EnveloppesAfbeelden));
  // One scale for all cases: loads and support reactions.
  CheckBox7->setEnabled(reacties || IsLastPlot(plotType));
  CheckBox9->setEnabled(instellingen().WaardenPlotten);
  const bool statisch = model().StatischeBerekening;
  CheckBox4->setEnabled(statisch);
  // The printing direction is locked in one case: a calculation that is not static with the mode
  // shapes animated.
  RadioButton1->setEnabled(statisch || !instellingen().Vensters.AnimatieEigenvormen2D);
  RadioButton2->setEnabled(statisch || !instellingen().Vensters.AnimatieEigenvormen2D);
}

void BelastingPlotOptiesVenster2D::Indelen() {
  auto* GroupBox1 = new QGroupBox(Q(TekstOpties(1283)), this);
  GroupBox1->setObjectName("GroupBox1");
  GroupBox1->setToolTip(Q(TekstOpties(1284)));
  auto* g1 = new QVBoxLayout(GroupBox1);
  // The order shown is not that of the numbers: CheckBox9 stands directly under CheckBox4, because
  // CheckBox4 switches it on and off.
  rijen_.Plaats(g1, {"CheckBox1", "CheckBox2", "CheckBox3", "CheckBox4", "CheckBox9", "CheckBox5", "CheckBox6", "CheckBox7"});
  auto* lay = new QVBoxLayout(this);
  lay->addWidget(GroupBox1);
  rijen_.Plaats(lay, {"GroupBox2", "CheckBox8", "CheckBox20", "CheckBox10"});
  lay->addWidget(kader_.Panel3);
  lay->addLayout(kader_.Rij());
}

// The choices that act at once (none of them repaints). Those the settings keep are stored
// at once as well: the next plot reads the stored plot settings, and a choice not yet
// applied would be lost there.
void BelastingPlotOptiesVenster2D::VerbindDirecteOpties() {
  connect(kader_.BitBtn1, &QPushButton::clicked, this, &BelastingPlotOptiesVenster2D::ToepassenClick);
  connect(kader_.BitBtn4, &QPushButton::clicked, this, &BelastingPlotOptiesVenster2D::FontClick);
  // The handlers listen to clicked, which Qt does not emit for setChecked, so a box set from code
  // writes nothing to the settings.
  connect(CheckBox4, &QCheckBox::clicked, this, [this](bool aan) {
    instellingen().WaardenPlotten = aan;
    SchrijfPlotInstellingen2D(instellingen());
    CheckBox9->setEnabled(aan);
  });
  connect(CheckBox7, &QCheckBox::clicked, this, [](bool aan) {
    instellingen().SchalenBelastingenOverBelastinggevallen = aan;
    SchrijfSchalenBelastingen(instellingen());
  });
  connect(CheckBox9, &QCheckBox::clicked, this, [](bool aan) {
    instellingen().UitvoerEmachtFormaat = aan;
    SchrijfEmachtFormaat(instellingen());
  });
  connect(CheckBox20, &QCheckBox::clicked, this, [](bool aan) { instellingen().Vensters.AntiAliasingLijnen2D = aan; });
  VerbindDirecteVakken2D(this, CheckBox8, CheckBox10, kader_.Panel3, voorEditor_);
}

// The order matters. The rows are written to the settings first, the store functions then save
// those settings, and the plot window is told last, since it draws from the same settings. An open
// plot window leaves the dialog open for further choices.
void BelastingPlotOptiesVenster2D::ToepassenClick() {
  // 1. The choices of Apply.
  rijen_.Schrijf();
  Instellingen& in = instellingen();
  // 3. Stored.
  SchrijfArceerInstellingen(in);
  SchrijfGrafischeRichting(in);
  SchrijfPlotInstellingen2D(in);
  SchrijfSchalenBelastingen(in);
  // 2., 4. The whole plot again, or the dialog closes.
  if (auto* venster = OpenVenster<BelastingPlotVenster2D>()) venster->OptiesToegepast();
  else close();
}

void BelastingPlotOptiesVenster2D::FontClick() { KiesPlotFont2D(kiesFont, this, CheckBox10); }

void BelastingPlotOptiesVenster2D::closeEvent(QCloseEvent* e) {
  BewaarVensterPositie(this, "Form48");
  // Reported here and not left to the destructor, because the object lives on until the event loop
  // deletes it.
  MeldGesloten(this);
  QDialog::closeEvent(e);
}

/*
 * Lets the user change how the geometry is plotted, and passes the result to the settings, the
 * settings store and an open geometry window. The constructor makes the option rows, then the
 * buttons, then the layout that places both, and connects the handlers last. After that, some
 * options sit in their boxes until Apply, while others are written to the settings as soon as they
 * change. Bewaar stores what is in the settings, so values must be taken over before it is called.
 */
#include "plot2d/ui/plotoptiesvenster2d.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "calculation/ui/document.h"
#include "files/settingsstore.h"
#include "model/model.h"
#include "plot2d/ui/geometrievenster2d.h"
#include "plot2d/ui/plotoptiekader2d.h"
#include "texts/localizer.h"
#include "windows/ui/openvensters.h"
#include "windows/ui/qtekst.h"

namespace {
std::string TPo(int n) { return TResourceLocalizer::Tekst(instellingen().TaalOffset, n); }
}  // namespace

PlotOptiesVenster2D* PlotOptiesVenster2D::Open(const Document& document, QWidget* eigenaar, Shell& shell) {
  // An earlier dialog is closed first, so two of them never edit the same settings side by side.
  // The new one deletes itself on closing, so the pointer returned here must not be deleted or
  // kept beyond that.
  if (auto* open = OpenVenster<PlotOptiesVenster2D>()) open->close();
  auto* d = new PlotOptiesVenster2D(document, eigenaar, shell);
  d->resize(d->sizeHint());
  d->show();
  return d;
}

const Sessie& PlotOptiesVenster2D::sessie() const { return document_.sessie(); }

// The document and shell are kept by reference and must outlive the dialog. The order of the steps
// matters: Indelen places widgets made by the two steps before it, and connecting last keeps the
// starting values from triggering the handlers.
PlotOptiesVenster2D::PlotOptiesVenster2D(const Document& document, QWidget* eigenaar, Shell& shell)
    : QDialog(eigenaar, Qt::Dialog | Qt::WindowStaysOnTopHint), document_(document), shell_(shell), rijen_(this, instellingen().TaalOffset) {
  setObjectName("TForm45");
  setAttribute(Qt::WA_DeleteOnClose);
  MeldOpen(this);
  setWindowTitle(Q(TPo(1296)));
  setToolTip(Q(TPo(1296)));
  MaakOpties();
  knoppen_ = MaakPlotOptieKnoppen2D(this);
  Indelen();
  VerbindDirecteOpties();
}

// The boxes and choices with the options in memory. Apply takes over the rows with `bijOK`
// and the way section depths are drawn; the others act at once (VerbindDirecteOpties).
void PlotOptiesVenster2D::MaakOpties() {
  Instellingen& in = instellingen();
  using I = Instellingen;
  constexpr auto V = VeldSoort::Vinkje;
  rijen_.Maak(NummerRijen2D());
  rijen_.Maak({{"CheckBox4", V, 1297, Lid(in, &I::RichtingLokaleAssen)},
               {"CheckBox7", V, 4318, Lid(in, &I::HoogteStavenAfgebeeld2D)}});
  rijen_.Maak(OpmaakRijen2D());
  // Looks a box up by its object name, so it can run only after the rows with those names have
  // been made.
  const auto vak = [this](const char* naam) { return rijen_.Vak<QCheckBox>(naam); };
  CheckBox1 = vak("CheckBox1"), CheckBox2 = vak("CheckBox2"), CheckBox3 = vak("CheckBox3");
  CheckBox4 = vak("CheckBox4"), CheckBox7 = vak("CheckBox7"), CheckBox8 = vak("CheckBox8");
  CheckBox9 = vak("CheckBox9"), CheckBox10 = vak("CheckBox10"), CheckBox20 = vak("CheckBox20");
  // The depth drawn along or across the bars, open in the geometry plot while depths show.
  RadioButton3 = new QRadioButton(Q(TPo(4321)), this);
  RadioButton3->setObjectName("RadioButton3");
  RadioButton4 = new QRadioButton(Q(TPo(4322)), this);
  RadioButton4->setObjectName("RadioButton4");
  // The explicit group makes the two buttons exclude each other whatever their parent is; Indelen
  // later moves them into a widget of their own.
  auto* diepteKeuze = new QButtonGroup(this);
  diepteKeuze->addButton(RadioButton3);
  diepteKeuze->addButton(RadioButton4);
  (in.StavenPlottenLengte2D ? RadioButton3 : RadioButton4)->setChecked(true);
  const bool geometrie = sessie().PlotType == PlotSoort::Geometrie;
  RadioButton3->setEnabled(geometrie && in.HoogteStavenAfgebeeld2D);
  RadioButton4->setEnabled(geometrie && in.HoogteStavenAfgebeeld2D);
  rijen_.Maak({"GroupBox2", VeldSoort::Keuzegroep, 1291, EersteKeuze(Lid(in, &I::PrinterStaand)), 1292, true,
               {1293, 1294}, {"RadioButton1", "RadioButton2"}});
  // The cast relies on a choice group being built from radio buttons; index 0 is the first name in
  // the row, index 1 the second.
  RadioButton1 = static_cast<QRadioButton*>(rijen_.Keuze("GroupBox2", 0));
  RadioButton2 = static_cast<QRadioButton*>(rijen_.Keuze("GroupBox2", 1));
}

void PlotOptiesVenster2D::Indelen() {
  auto* GroupBox1 = new QGroupBox(Q(TPo(1283)), this);
  GroupBox1->setObjectName("GroupBox1");
  GroupBox1->setToolTip(Q(TPo(1284)));
  auto* g1 = new QVBoxLayout(GroupBox1);
  rijen_.Plaats(g1, {"CheckBox1", "CheckBox2", "CheckBox3", "CheckBox4", "CheckBox7"});
  // A separate widget with a left margin of 20 sets the depth choice in under CheckBox7, the box
  // it depends on.
  auto* diepte = new QWidget(GroupBox1);
  auto* d = new QVBoxLayout(diepte);
  d->setContentsMargins(20, 0, 0, 0);
  d->addWidget(RadioButton3);
  d->addWidget(RadioButton4);
  g1->addWidget(diepte);
  rijen_.Plaats(g1, {"CheckBox9"});
  auto* Panel1 = new QGroupBox(this);
  Panel1->setObjectName("Panel1");
  rijen_.Plaats(new QVBoxLayout(Panel1), {"CheckBox8", "CheckBox20"});
  auto* lay = new QVBoxLayout(this);
  lay->addWidget(GroupBox1);
  rijen_.Plaats(lay, {"GroupBox2"});
  lay->addWidget(Panel1);
  rijen_.Plaats(lay, {"CheckBox10"});
  lay->addLayout(knoppen_.Rij());
}

void PlotOptiesVenster2D::VerbindDirecteOpties() {
  connect(knoppen_.BitBtn1, &QPushButton::clicked, this, &PlotOptiesVenster2D::ToepassenClick);
  connect(knoppen_.BitBtn4, &QPushButton::clicked, this, &PlotOptiesVenster2D::FontClick);
  // Besides opening or closing the depth choice, this ticks the button that matches the setting
  // again. Ticking from code does not emit `clicked`, so the handlers below store nothing.
  connect(CheckBox7, &QCheckBox::toggled, this, [this](bool aan) {
    RadioButton3->setEnabled(aan);
    RadioButton4->setEnabled(aan);
    (instellingen().StavenPlottenLengte2D ? RadioButton3 : RadioButton4)->setChecked(true);
  });
  // Stored at once: the next plot reads the stored plot settings.
  for (QRadioButton* r : {RadioButton3, RadioButton4})
    connect(r, &QRadioButton::clicked, this, [this] {
      // Both buttons share this handler, so it reads the state of RadioButton3: a click on
      // RadioButton4 has already unticked it and gives false.
      instellingen().StavenPlottenLengte2D = RadioButton3->isChecked();
      SchrijfPlotInstellingen2D(instellingen());
    });
  connect(CheckBox8, &QCheckBox::toggled, this, [](bool aan) {
    instellingen().VectorFormatToClipboard = aan;
    SchrijfVectorFormatToClipboard(instellingen());
  });
  connect(CheckBox9, &QCheckBox::toggled, this, [](bool aan) {
    instellingen().UitvoerEmachtFormaat = aan;
    SchrijfEmachtFormaat(instellingen());
  });
  // Changes the setting in memory and, unlike its neighbours, makes no store call of its own.
  connect(CheckBox20, &QCheckBox::toggled, this, [](bool aan) { instellingen().Vensters.AntiAliasingLijnen2D = aan; });
  // Any change of state ends up here, also one made from code, which is why FontClick blocks the
  // signals of this box.
  connect(CheckBox10, &QCheckBox::toggled, this, [this](bool aan) {
    instellingen().FontOpnieuwIngesteld = aan;
    Bewaar();
  });
}

// Counterpart of MeldOpen in the constructor; the two belong together.
PlotOptiesVenster2D::~PlotOptiesVenster2D() {
  MeldGesloten(this);
}

// Writes three groups of settings from memory, whichever option led here. Ticking the font box
// therefore stores the direction and plot settings too, but without row changes still waiting for
// Apply, as those are not in memory yet.
void PlotOptiesVenster2D::Bewaar() {
  Instellingen& in = instellingen();
  SchrijfGrafischeRichting(in);
  SchrijfPlotInstellingen2D(in);
  SchrijfFontInstellingen(in);
}

void PlotOptiesVenster2D::ToepassenClick() {
  // 1.-2. Take the options over.
  rijen_.Schrijf();
  // The depth buttons are not part of the rows, so Schrijf does not cover them.
  instellingen().StavenPlottenLengte2D = RadioButton3->isChecked();
  // 3. Store them.
  Bewaar();
  // 4. The geometry window shows the whole model with them.
  if (auto* open = OpenVenster<GeometrieVenster2D>()) open->OptiesToegepast();
}

void PlotOptiesVenster2D::FontClick() {
  // After a cancelled dialog this goes on, unlike KiesPlotFont2D: the box is unticked, and the
  // settings are stored and the window repainted as after a choice.
  const bool ok = KiesPlotFont(instellingen(), KiesFontMetDialoog, this, FontGeannuleerd::VrijeGrootte);
  // Without the blocker, changing the tick would run the CheckBox10 handler, which overwrites
  // FontOpnieuwIngesteld and stores everything once more. The blocker lasts until the end of the
  // method.
  const QSignalBlocker stil(CheckBox10);
  CheckBox10->setChecked(ok);
  Bewaar();
  if (auto* open = OpenVenster<GeometrieVenster2D>()) open->FormPaint();
}

#include "mainwindow/ui/hoofdvenster.h"

#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPointer>
#include <QProgressBar>
#include <QScreen>
#include <QShortcut>
#include <QStandardPaths>
#include <QStatusBar>
#include <QTextEdit>
#include <QTime>
#include <QTimer>
#include <QToolBar>

#include <algorithm>
#include <clocale>
#include <filesystem>
#include <vector>

#include "calculation/ui/uitvoerpresentatie.h"
#include "checks/ui/invoerfoutvenster.h"
#include "core/algemeen.h"
#include "core/svgcanvas.h"
#include "files/datamap.h"
#include "files/settingsstore.h"
#include "files/uitvoermap.h"
#include "mainwindow/hoofdmenutabel.h"
#include "mainwindow/recentebestanden.h"
#include "mainwindow/ui/belastingvensters.h"
#include "mainwindow/ui/berekeningstypevenster.h"
#include "mainwindow/ui/bestandkiezer.h"
#include "mainwindow/ui/hoofdmenu.h"
#include "mainwindow/ui/hulpmiddelen.h"
#include "mainwindow/ui/hulpvensters.h"
#include "mainwindow/ui/invoervensters.h"
#include "mainwindow/ui/menuopdrachten.h"
#include "mainwindow/ui/optievensters.h"
#include "mainwindow/ui/programmaicoon.h"
#include "mainwindow/ui/startberekeningopdracht.h"
#include "mainwindow/ui/vensteropenen.h"
#include "mainwindow/ui/versiecontrole.h"
#include "model/model.h"
#include "modelfiles/veiligheidsopslag.h"
#include "numbers/eenheden.h"
#include "sections/sectiebibliotheek.h"
#include "texts/foutbox.h"
#include "texts/localizer.h"
#include "texts/tekstgebruik.h"
#include "windows/ui/bestandsdialoog.h"
#include "windows/ui/eenhedenvenster.h"
#include "windows/ui/foutafhandeling.h"
#include "windows/ui/noodsluiting.h"
#include "windows/ui/openvensters.h"
#include "windows/ui/qtekst.h"
#include "windows/ui/vensterplaatsing.h"


namespace {

}  // namespace

// =========================================================================================
// Start-up
// =========================================================================================

HoofdVenster::HoofdVenster(const QStringList& argumenten, Shell* shell, QWidget* parent,
                           const VensterDiensten* vervangers)
    : QMainWindow(parent), qtShell_(this), shell_(shell ? shell : &qtShell_),
      werkblad_(new QMdiArea(this)) {
  MeldOpen(this);
  setObjectName("TMainForm");
  // The safety copy that the handlers' error handling writes: this window's model and
  // session and the settings, in the program's model files.
  vorigeVeiligheidsOpslag_ = ZetVeiligheidsOpslag([this](bool naFout, Shell& s) {
    VeiligheidsOpslag(naFout, document_.model(), instellingen(), document_.sessie(), s, StandaardModelBestanden());
  });
  setCentralWidget(werkblad_);
  resize(OntwerpSchermBreedte, OntwerpSchermHoogte);

  // A maximised report does not make every window opened after it maximised too.
  werkblad_->setOption(QMdiArea::DontMaximizeSubWindowOnActivation, true);
  // A window's own Close takes its frame along; every frame opens inside the workspace.
  BewaakWerkblad(werkblad_);
  // Output that cannot go next to its model goes to the user's documents; the program's
  // own data (beside it, or installed) is never written.
  UitvoerMappen& uitvoer = uitvoerMappen();
  uitvoer.Gebruiker =
      (QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation) + "/Kalvoran").toStdString();
  // The preview pictures of saved models are the program's own: in the user's cache.
  VoorbeeldMap() = (QStandardPaths::writableLocation(QStandardPaths::CacheLocation) + "/previews").toStdString();
  const QString programmaMap = QCoreApplication::applicationDirPath();
  uitvoer.Beschermd = {BronDataMap(), (programmaMap + "/data").toStdString(),
                       (programmaMap + "/../share/kalvoran").toStdString()};
  // A key of the window that has the focus wins over the same key of the main window.
  connect(qApp, &QApplication::focusChanged, this, [this] { PasSneltoetsenAan(); });

  // The program's icon on every window (Qt's own stood in the corner of each child window);
  // every file dialog large enough for its columns.
  if (QApplication::windowIcon().isNull()) QApplication::setWindowIcon(ProgrammaIcoon());
  RuimeBestandsDialogen();

  kiezer_ = std::make_unique<QtBestandKiezer>();
  verwijderBestand = [](const std::string& pad) { return QFile::moveToTrash(Q(pad)); };
  uitvoerPresentator_ = [this](const std::string& pad) {
    OpenenUitvoerInTekstVerwerker(document(), pad, this->shell(), werkblad_);
  };
  tekstEditor_ = [this](const std::string& pad) { OpenTekstEditor(pad); };

  // 1. The document's fresh session: no model file, nothing saved; the start folder.
  Sessie& s = document_.sessie();
  s.StartDirectory = QDir::currentPath().toStdString();
  AboutBoxCreate = true;

  // The frame: menus, tool bar, status line, timers.
  ToolBar1 = addToolBar(QString());
  ToolBar1->setObjectName("ToolBar1");
  ToolBar1->setMovable(false);
  menu_ = std::make_unique<Hoofdmenu>(this, ToolBar1);
  MaakStatusregel();
  Verbind();
  { void RegistreerUitvoerVensters(HoofdVenster&); RegistreerUitvoerVensters(*this); }  // mainwindow/ui/uitvoervensters.cpp
  { void RegistreerDynamicaVensters(HoofdVenster&); RegistreerDynamicaVensters(*this); }  // mainwindow/ui/dynamicavensters.cpp
  { void RegistreerPlotVensters(HoofdVenster&, VensterDiensten&); RegistreerPlotVensters(*this, diensten_); }  // mainwindow/ui/plotvensters.cpp
  { void RegistreerPrintVensters(HoofdVenster&); RegistreerPrintVensters(*this); }  // mainwindow/ui/printvensters.cpp
  RegistreerMenuVensters(*this);
  RegistreerInvoervensters(*this);
  RegistreerBelastingvensters(*this, diensten_);
  { void RegistreerWizardvensters(HoofdVenster&, VensterDiensten&); RegistreerWizardvensters(*this, diensten_); }  // mainwindow/ui/wizardvensters.cpp
  RegistreerVersieControle(*this, diensten_);
  RegistreerHulpVensters(*this);
  RegistreerHulpmiddelen(*this, diensten_);
  RegistreerMenuOpdrachten(*this);
  if (vervangers) diensten_.NeemOver(*vervangers);
  qtShell_.invoerFoutHaak = [this](const std::string& tekst) {
    InvoerFoutVenster::MeldingInvoerFout(tekst, this->shell(), werkblad_);
  };

  // 6. The settings, each followed by what the window shows of it. Without a default
  //    folder, or when it has gone, it is the user's folder (made then): never the folder
  //    the program happened to be started from.
  Instellingen& in = instellingen();
  StandaardMappen mappen;
  mappen.DefaultDirectory = UitvoerMapNaam("", uitvoerMappen());
  // The shipped section libraries, beside the program or where it was installed.
  const std::string secties =
      StandaardSectiesMap(QCoreApplication::applicationDirPath().toStdString());
  mappen.SectionsDirectory = secties;
  LeesAlleInstellingen(in, this->shell(), mappen);
  if (in.DefaultDirectory.empty() || !MapBestaat(in.DefaultDirectory))
    in.DefaultDirectory = UitvoerMap("", uitvoerMappen());
  if (!MapBestaat(in.SectionsDirectory)) in.SectionsDirectory = secties;
  menuStaat_["NumeriekGrafisch1"].vink = in.NumeriekPlusGrafisch;
  menuStaat_["Uitvoerwetenschappelijkformaat1"].vink = in.UitvoerEmachtFormaat;
  menuStaat_["Tipsbijstarten1"].vink = in.TipsOfTheDay;
  menuStaat_["Geluidbijwaarschuwingen1"].vink = in.GeluidBoodschap;
  menuStaat_["Automatischeversiecontrole1"].vink = AutomatischeVersieControleAan();
  menuStaat_["Tonenanimatiesinprogramma1"].vink = in.FlashAnimatie;

  // 7. Every caption in the chosen language; the language item keeps the caption it gets
  //    now.
  TaalKeuze();
  Actie("UitvoerNEDERLANDS1")->setText(Q(Tekst(1)));

  // 9.-10. An empty model with the start-up defaults, in the stored units.
  InlezenInvoerFile = false;
  ToolbarAanwezig = true;
  if (BestaandeEenheden(in.Eenheden)) document_.model().Eenheden = in.Eenheden;
  InitialiseerGegevens(document_.model(), in);

  // 11. The recent-file lists.
  LeesRecenteTekstBestanden();
  LeesRecenteInvoerBestanden();
  MRUDisplay();
  MRUGDisplay();

  // 12. A model named on the command line.
  LeesOpdrachtregelBestand(argumenten);

  // 13.-20. Menus of a static calculation in the model's mode; the plot items.
  InstellenMenuCodes(true);
  for (const char* n : {"ToolButton7", "ToolButton8", "ToolButton9", "plotGeometrie1",
                        "plotStaafbelastingen1", "plotKnoopbelastingen1"})
    menuStaat_[n].aan = true;
  MenuInstellen3D();

  // 24.-25. The periodic safety copy runs from now on; a copy left by a failure is read.
  Timer4->start(6000);
  Herlaad();
  // The option windows; the scaling choice, the workplace picture and the stored style.
  RegistreerOptieVensters(*this);

  AanpassenUnits();
  UpdateMainform();
  PasMenuToe();
  // The calculation kind that the status line and the menus show follows the model while a
  // window changes it: influence lines that come or go with their count.
  connect(&document_, &InvoerDocument::ModelGewijzigd, this, &HoofdVenster::VolgInvloedslijnen);

  // The tinted hints, and the tip of the day once the window is up.
  if (StartSchermen) {
    ZetDoorzichtigeHints(*this);
    QTimer::singleShot(0, this, [this] { ToonTipBijStart(*this); });
  }
}

HoofdVenster::~HoofdVenster() {
  // The window's parts go before the widget itself: no focus change may reach them.
  disconnect(qApp, &QApplication::focusChanged, this, nullptr);
  // The windows work on this window's document, a member that goes before the widget's
  // children would: they go first, while it is whole.
  std::vector<QPointer<QWidget>> kinderen;
  for (QWidget* kind : findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) kinderen.emplace_back(kind);
  for (const QPointer<QWidget>& kind : kinderen) delete kind.data();
  werkblad_ = nullptr;
  // The recent-file lists outlive the program.
  try {
    BewaarRecenteTekstBestanden();
  } catch (...) {
  }
  try {
    BewaarRecenteInvoerBestanden();
  } catch (...) {
  }
  MeldGesloten(this);
  // The safety copy no longer reaches this window's document.
  ZetVeiligheidsOpslag(std::move(vorigeVeiligheidsOpslag_));
}

void HoofdVenster::MaakStatusregel() {
  QStatusBar* sb = statusBar();
  sb->setObjectName("StatusLine");
  sb->setStyleSheet("QStatusBar { color: red; font-weight: bold; }");
  auto paneel = [&](QLabel*& label, const char* naam) {
    label = new QLabel(this);
    label->setObjectName(naam);
    label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    label->setStyleSheet("QLabel { color: black; font-weight: normal; padding: 0 6px; }");
    sb->addPermanentWidget(label);
  };
  paneel(Panel2, "Panel2");
  paneel(Panel4, "Panel4");
  paneel(Panel5, "Panel5");
  paneel(Panel9, "Panel9");
  paneel(Panel7, "Panel7");
  // The calculation-kind, mode, units and number-notation panels run their commands when
  // clicked.
  for (QLabel* l : {Panel2, Panel4, Panel5, Panel9}) {
    l->setCursor(Qt::PointingHandCursor);
    l->installEventFilter(this);
  }

  // Right end of the tool bar: the clock and the gauge of the periodic safety copy.
  auto* vulling = new QWidget(this);
  vulling->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
  ToolBar1->addWidget(vulling);
  Label1 = new QLabel(this);
  Label1->setObjectName("Label1");
  ToolBar1->addWidget(Label1);
  Gauge1 = new QProgressBar(this);
  Gauge1->setObjectName("Gauge1");
  Gauge1->setRange(0, 100);
  Gauge1->setValue(0);
  Gauge1->setTextVisible(false);
  Gauge1->setMaximumWidth(80);
  ToolBar1->addWidget(Gauge1);

  Timer3 = new QTimer(this);
  Timer3->setObjectName("Timer3");
  connect(Timer3, &QTimer::timeout, this, &HoofdVenster::KlokTimer);
  Timer3->start(250);
  KlokTimer();
  Timer4 = new QTimer(this);
  Timer4->setObjectName("Timer4");
  connect(Timer4, &QTimer::timeout, this, &HoofdVenster::VeiligheidsOpslagTimer);
}

void HoofdVenster::Verbind() {
  auto verbind = [this](const char* naam, void (HoofdVenster::*opdracht)()) {
    connect(Actie(naam), &QAction::triggered, this, [this, opdracht] { (this->*opdracht)(); });
  };
  verbind("InlezenGeg", &HoofdVenster::InlezenGegClick);
  verbind("ToolButton1", &HoofdVenster::InlezenGegClick);
  // A save command that wrote the model file tells ModelOpgeslagen (the preview picture).
  auto verbindOpslaan = [this](const char* naam, void (HoofdVenster::*opdracht)()) {
    connect(Actie(naam), &QAction::triggered, this, [this, opdracht] {
      const auto tijd = [this] {
        std::error_code fout;
        return std::filesystem::last_write_time(document_.sessie().Databestand, fout);
      };
      const std::string voor = document_.sessie().Databestand;
      const auto tijdVoor = tijd();
      (this->*opdracht)();
      if (ModelOpgeslagen && document_.sessie().Weggeschreven && !document_.sessie().Databestand.empty() &&
          (document_.sessie().Databestand != voor || tijd() != tijdVoor))
        ModelOpgeslagen(document_.sessie().Databestand);
    });
  };
  verbindOpslaan("SchrijvenGeg", &HoofdVenster::SchrijvenGegClick);
  verbindOpslaan("ToolButton2", &HoofdVenster::SchrijvenGegClick);
  verbindOpslaan("SchrijvenGegAls", &HoofdVenster::SchrijvenGegAlsClick);
  verbind("Verwijderenbestand1", &HoofdVenster::Verwijderenbestand1Click);
  verbind("Wissenlijst1", &HoofdVenster::Wissenlijst1Click);
  verbind("Wissenlijst2", &HoofdVenster::Wissenlijst2Click);
  verbind("BekijkenFile", &HoofdVenster::BekijkenFileClick);
  verbind("ToolButton3", &HoofdVenster::BekijkenFileClick);
  verbind("Einde", &HoofdVenster::EindeClick);
  verbind("AlleSchermensluiten1", &HoofdVenster::AlleSchermensluiten1Click);
  verbind("Nieuwprobleem1", &HoofdVenster::Nieuwprobleem1Click);
  verbind("ToolButton14", &HoofdVenster::Nieuwprobleem1Click);
  verbind("Echoinvoergegevens1", &HoofdVenster::Echoinvoergegevens1Click);
  verbind("Tipsbijstarten1", &HoofdVenster::Tipsbijstarten1Click);
  verbind("HorizontaleToolbar1", &HoofdVenster::HorizontaleToolbar1Click);
  verbind("Geluidbijwaarschuwingen1", &HoofdVenster::Geluidbijwaarschuwingen1Click);
  verbind("RTFformaatnumeriekeweergave1", &HoofdVenster::RTFformaatnumeriekeweergave1Click);
  verbind("Uitvoerwetenschappelijkformaat1", &HoofdVenster::Uitvoerwetenschappelijkformaat1Click);
  verbind("NumeriekGrafisch1", &HoofdVenster::NumeriekGrafisch1Click);
  verbind("UnitskNandmeters1", &HoofdVenster::UnitskNandmeters1Click);
  verbind("Typeberekening1", &HoofdVenster::Typeberekening1Click);
  verbind("Voorbeeldinitialiseren2", &HoofdVenster::Voorbeeldinitialiseren2Click);
  verbind("ImporterenDXF1", &HoofdVenster::ImporterenDXF1Click);
  // The example button first offers a new problem, then the example command; a declined
  // new problem keeps the model, so the example does not replace it either.
  connect(Actie("ToolButton15"), &QAction::triggered, this, [this] {
    bool nieuw = false;
    try {
      nieuw = NieuwProbleem(true);
    } catch (const std::exception& e) {
      BehandelFout(e, shell(), FoutVorm::OpslagEnBox, FoutEinde::Locatie(19));
    }
    if (nieuw) Voorbeeldinitialiseren2Click();
  });
  for (const char* n : {"BerekeningStarten", "ToolButton5"})
    ZetOpdracht(n, [this] { BerekeningStartenClick(*this); });
  connect(Actie("Naastelkaar1"), &QAction::triggered, werkblad_, &QMdiArea::tileSubWindows);
  connect(Actie("Achterelkaar1"), &QAction::triggered, this, [this] { CascadeerWerkblad(werkblad_); });
  connect(Actie("Alleschermenminimaliseren1"), &QAction::triggered, this, [this] {
    for (QMdiSubWindow* w : werkblad_->subWindowList()) w->showMinimized();
  });
  connect(Actie("Alleschermenmaximaliseren1"), &QAction::triggered, this, [this] {
    for (QMdiSubWindow* w : werkblad_->subWindowList()) w->showNormal();
  });
  for (int i = 0; i < 10; ++i)
    connect(Actie(MRUGNaam(i)), &QAction::triggered, this, [this, i] { MRUGOpenChild(i); });
  for (int i = 0; i < 5; ++i)
    connect(Actie(MRUNaam(i)), &QAction::triggered, this, [this, i] { MRUOpenChild(i); });
}

std::set<std::string> HoofdVenster::Gebouwd() const {
  std::set<std::string> g = {
      "InlezenGeg", "SchrijvenGeg", "SchrijvenGegAls", "Verwijderenbestand1", "Wissenlijst1",
      "Wissenlijst2", "Einde", "Naastelkaar1", "Achterelkaar1", "AlleSchermensluiten1",
      "Alleschermenminimaliseren1", "Alleschermenmaximaliseren1", "Nieuwprobleem1",
      "Tipsbijstarten1", "HorizontaleToolbar1", "Geluidbijwaarschuwingen1", "NumeriekGrafisch1",
      "RTFformaatnumeriekeweergave1", "UnitskNandmeters1", "Uitvoerwetenschappelijkformaat1",
      "ToolButton1", "ToolButton2", "ToolButton14", "Typeberekening1", "Voorbeeldinitialiseren2",
      "ToolButton15", "ImporterenDXF1"};
  for (int i = 0; i < 10; ++i) g.insert(MRUGNaam(i));
  for (const auto& [naam, opdracht] : opdrachten_) {
    const auto b = beschikbaar_.find(naam);
    if (b == beschikbaar_.end() || !b->second || b->second()) g.insert(naam);
  }
  if (tekstEditor_) {
    g.insert({"BekijkenFile", "ToolButton3"});
    for (int i = 0; i < 5; ++i) g.insert(MRUNaam(i));
  }
  if (uitvoerPresentator_) g.insert("Echoinvoergegevens1");
  return g;
}

void HoofdVenster::PasMenuToe() {
  ToonLijsten();
  menu_->PasToe(menuStaat_, Gebouwd());
  Panel2->setText(Q(ZonderSneltoets(Tekst(menuStaat_.Panel2Tekst))));
}

QAction* HoofdVenster::Actie(const std::string& naam) const { return menu_->Actie(naam); }

std::string HoofdVenster::Tekst(int positie) const {
  return TResourceLocalizer::Tekst(instellingen().TaalOffset, positie);
}

void HoofdVenster::Piep(::Geluid g) {
  if (instellingen().GeluidBoodschap) shell().Speel(g);
}

void HoofdVenster::Herlaad() {
  try {
    if (HerlaadVeiligheidsKopie(document_.model(), instellingen(), document_.sessie(), shell(), StandaardModelBestanden())) {
      AboutBoxCreate = false;
      SafetyCopyHerladen = true;
      NaInlezen();
    }
  } catch (...) {
    // The reload reports its own problems; the program starts with an empty model.
  }
}

// =========================================================================================
// Captions, language, units
// =========================================================================================

void HoofdVenster::TaalKeuze() {
  Instellingen& in = instellingen();
  in.TaalOffset = TaalOffsetVoor(in.TaalKeuzeNr);
  in.TaalNr = TaalNrVoor(in.TaalKeuzeNr);

  document_.sessie().MainformCaptionBasis = Tekst(13) + std::string(ProgrammaVersie);
  setWindowTitle(Q(document_.sessie().MainformCaptionBasis));

  // Menu items and tool buttons.
  menu_->ZetTeksten(in.TaalOffset, false);
  Actie("RTFformaatnumeriekeweergave1")->setText(Q(Tekst(in.RTFUitvoer ? 146 : 147)));

  // Tool bar and status line.
  ToolBar1->setToolTip(Q(Tekst(196)));
  ToolBar1->setWindowTitle(Q(Tekst(202)));
  statusBar()->setToolTip(Q(Tekst(197)));
  Panel2->setToolTip(Q(Tekst(199)));
  Panel4->setToolTip(Q(Tekst(200)));
  Panel5->setToolTip(Q(Tekst(201)));
  Panel7->setText(Q(Tekst(4922)));
  Panel7->setToolTip(Q(Tekst(4925)));
  Panel9->setToolTip(Q(Tekst(228)));
  Panel9->setText(Q(Tekst(in.UitvoerEmachtFormaat ? 4352 : 4353)));
  ZetKopieHint();

  // The captions that follow the model and the menu state, in the new language at once.
  Panel2->setText(Q(ZonderSneltoets(Tekst(menuStaat_.Panel2Tekst))));
  AanpassenUnits();
  UpdateMainform();
  HulpmiddelenTeksten(*this);
}

void HoofdVenster::UpdateMainform() {
  Model& m = document_.model();
  Sessie& s = document_.sessie();
  s.SectieNaarGeneratie = false;
  const bool drieD = m.ProgrammaModus == "Kalvo3D";
  s.MainformCaptionBasis = Tekst(drieD ? 309 : 307) + std::string(ProgrammaVersie);
  Panel4->setText(Q(Tekst(drieD ? 310 : 308)));
  qtShell_.programmaTitel = s.MainformCaptionBasis;
  setWindowTitle(Q(s.MainformCaptionBasis + "  " + s.Databestand));
}

void HoofdVenster::AanpassenStatusLineEeenheden() {
  const auto& e = document_.model().Eenheden;
  static const char* si[] = {"[kN] , [m]", "[kN] , [mm]", "[N] , [m]", "[N] , [mm]"};
  static const char* imperiaal[] = {"[lb] , [in]", "[lb] , [ft]"};
  if (e[0] == 1 && e[1] >= 1 && e[1] <= 4) Panel5->setText(si[e[1] - 1]);
  else if (e[0] == 0 && e[1] >= 1 && e[1] <= 2) Panel5->setText(imperiaal[e[1] - 1]);
}

void HoofdVenster::AanpassenUnits() {
  Model& m = document_.model();
  const auto& e = m.Eenheden;
  QAction* item = Actie("UnitskNandmeters1");
  if (e[0] == 1 && e[1] >= 1 && e[1] <= 4) item->setText(Q(Tekst(318 + e[1])));
  else if (e[0] == 0 && e[1] >= 1 && e[1] <= 2) item->setText(Q(Tekst(322 + e[1])));
  AanpassenStatusLineEeenheden();
  m.ZwaartekrachtVersnelling = ZwaartekrachtVanStelsel(e[0]);
}

// =========================================================================================
// Menu state
// =========================================================================================

void HoofdVenster::InstellenMenuCodes(bool statisch) {
  Animatie = false;
  { bool StatischeMenuCodes(const Model&, bool); statisch = StatischeMenuCodes(document_.model(), statisch); }  // mainwindow/ui/dynamicavensters.cpp
  ::InstellenMenuCodes(menuStaat_, document_.model(), document_.sessie().BerekeningUitgevoerdStatisch, statisch);
  PasMenuToe();
}

void HoofdVenster::MenuInstellen3D() {
  ::MenuInstellen3D(menuStaat_, document_.model());
  PasMenuToe();
}

void HoofdVenster::AlleInvoerChecked() {
  // Only the tables that hold data are ticked.
  ::InvoerVinken(menuStaat_, document_.model());
  PasMenuToe();
}

void HoofdVenster::InvoerVinkenBijwerken() {
  ::InvoerVinkenAanvullen(menuStaat_, document_.model());
  PasMenuToe();
}

void HoofdVenster::AlleInvoerUNChecked() {
  ::AlleInvoerUNChecked(menuStaat_);
  PasMenuToe();
}

void HoofdVenster::AlleInvoerEnabled() {
  ::AlleInvoerEnabled(menuStaat_);
  PasMenuToe();
}

void HoofdVenster::VolgInvloedslijnen() {
  const Model& m = document_.model();
  if (m.ProgrammaModus != "Kalvo2D" || !m.StatischeBerekening || NietLineair(m)) return;
  // The menus of influence lines say so in the status line (MenuCodesStatisch).
  constexpr int kInvloedslijnenTekst = 82;
  if ((m.AantalInvloedslijnen > 0) != (menuStaat_.Panel2Tekst == kInvloedslijnenTekst)) MenuNaarBerekeningsSoort();
}

void HoofdVenster::MenuNaarBerekeningsSoort() {
  const Model& m = document_.model();
  InstellenMenuCodes(m.ProgrammaModus == "Kalvo2D" ? m.StatischeBerekening : m.StatischeBerekening3D);
}

// =========================================================================================
// Events
// =========================================================================================

bool HoofdVenster::event(QEvent* e) {
  if (e->type() == QEvent::WindowActivate && !activering_)
    QTimer::singleShot(0, this, &HoofdVenster::FormActivate);
  return QMainWindow::event(e);
}

void HoofdVenster::PasSneltoetsenAan() {
  // The keys that the window with the focus claims for itself: the shortcuts of the actions
  // and key sequences of the focus widget and of every widget around it up to the main
  // window (a report editor's Bold, say).
  QList<QKeySequence> bezet;
  // A field of text, a text view (read-only too) and a table select all with Ctrl+A, as
  // everywhere on the desktop.
  QWidget* focus = QApplication::focusWidget();
  if (qobject_cast<QLineEdit*>(focus) || qobject_cast<QTextEdit*>(focus) || qobject_cast<QPlainTextEdit*>(focus) ||
      qobject_cast<QAbstractItemView*>(focus) || qobject_cast<QAbstractSpinBox*>(focus))
    bezet += QKeySequence(QKeySequence::SelectAll);
  for (QWidget* w = focus; w && w != this; w = w->parentWidget()) {
    if (w->isWindow() && w->window() != this) break;  // another window: nothing to share
    for (const QAction* a : w->actions())
      if (a->isEnabled()) bezet += a->shortcuts();
    for (const QShortcut* k : w->findChildren<QShortcut*>(Qt::FindDirectChildrenOnly))
      if (k->isEnabled()) bezet += k->keys();
  }
  // The main window's item with such a key waits while that window has the focus, so that
  // one key never has two meanings; the others stay active in the whole main window.
  for (const MenuRegel& r : HoofdmenuRegels()) {
    if (!r.naam || !*r.toets) continue;
    QAction* a = Actie(r.naam);
    const QList<QKeySequence> toetsen = a->shortcuts();
    const bool wacht =
        std::any_of(toetsen.begin(), toetsen.end(), [&](const QKeySequence& k) { return bezet.contains(k); });
    a->setShortcutContext(wacht ? Qt::WidgetShortcut : Qt::WindowShortcut);
  }
}

bool HoofdVenster::eventFilter(QObject* o, QEvent* e) {
  if (e->type() == QEvent::MouseButtonRelease) {
    if (o == Panel2 || o == Panel4) {
      Typeberekening1Click();
      return true;
    }
    if (o == Panel5) {
      // The same command as Options > Units, and only when that item can be chosen.
      if (Actie("UnitskNandmeters1")->isEnabled()) UnitskNandmeters1Click();
      return true;
    }
    if (o == Panel9) {
      Uitvoerwetenschappelijkformaat1Click();
      return true;
    }
  }
  return QMainWindow::eventFilter(o, e);
}

void HoofdVenster::FormActivate() {
  // A box shown here activates the window again when it closes: the second activation
  // must not run the steps once more.
  if (activering_) return;
  activering_ = true;
  struct Einde {
    bool& vlag;
    ~Einde() { vlag = false; }
  } einde{activering_};

  try {
    // 1. Files, tables and reports use a decimal point.
    std::setlocale(LC_NUMERIC, "C");
    // 2.
    ControleSchermResolutie();
    // 3. The model read from the command line is reported, and the menus follow its kind.
    if (InlezenInvoerFile) {
      InlezenInvoerFile = false;
      shell().Informatie(Tekst(306) + document_.sessie().Databestand);
      MenuNaarBerekeningsSoort();
    }
    // 4. ... and its input echo shown.
    if (EditFormCreate) {
      EditFormCreate = false;
      if (Gebouwd().count("Echoinvoergegevens1")) Echoinvoergegevens1Click();
    }
    // 5.
    LeesTipsOfTheDay(instellingen(), shell());
    AanpassenUnits();
    // The start window, once.
    if (StartSchermen) ToonStartVensterBijStart(*this);
    // 6. The first start of the program is over.
    bool eersteKeer = true;
    LeesEersteKeerStarten(instellingen(), eersteKeer, shell());
    if (eersteKeer) SchrijfEersteKeerStarten(false);
  } catch (const std::exception& e) {
    BehandelFout(e, shell(), FoutVorm::OpslagEnBox, FoutEinde::Locatie(25));
  }
}

void HoofdVenster::ControleSchermResolutie() {
  // The program never changes the screen's resolution; a screen smaller than the design
  // screen in both directions is told once that the windows may not fit.
  if (schermGecontroleerd_) return;
  schermGecontroleerd_ = true;
  const QScreen* scherm = QGuiApplication::primaryScreen();
  if (!scherm) return;
  const QSize maat = scherm->size();
  if (maat.width() < OntwerpSchermBreedte && maat.height() < OntwerpSchermHoogte) {
    const int off = instellingen().TaalOffset;
    shell().Notitie(Tekst(302) + std::to_string(OntwerpSchermBreedte) + "*" +
                        std::to_string(OntwerpSchermHoogte) +
                        EigenTekst(off, " pixels of meer.", " pixels or more.", " Pixel oder mehr."),
                    8000);
  }
}

void HoofdVenster::ZetKopieHint() {
  // Where the next periodic copy goes: beside the model file, or in the user's folder.
  Gauge1->setToolTip(Q(Tekst(5177) + " " + VeiligheidsMapNaam(document_.sessie().Databestand) + "SafetyStore.*"));
}

QString HoofdVenster::KlokTekst(const QTime& tijd, const QLocale& taal) {
  // The long format names the time zone ('t', outside quoted text): the clock leaves it out.
  QString vorm;
  bool geciteerd = false;
  for (const QChar c : taal.timeFormat(QLocale::LongFormat)) {
    if (c == QLatin1Char('\'')) geciteerd = !geciteerd;
    if (c == QLatin1Char('t') && !geciteerd) continue;
    vorm += c;
  }
  return taal.toString(tijd, vorm.trimmed());
}

void HoofdVenster::KlokTimer() {
  if (KlokTijd) Label1->setText(KlokTekst(KlokTijd(), QLocale::system()));
}

void HoofdVenster::VeiligheidsOpslagTimer() {
  try {
    VeiligheidsOpslagTik(document_.model(), instellingen(), document_.sessie(), shell(), StandaardModelBestanden());
    Gauge1->setValue(document_.sessie().VeiligheidsGauge);
    ZetKopieHint();
  } catch (...) {
    // A timer tick shows nothing; the next tick tries again.
  }
}

bool HoofdVenster::ModelGewijzigd() const {
  const Model& m = document_.model();
  if (m.AantalKnopen <= 0 && m.AantalStaven <= 0) return false;
  // Changed is a value of the input that differs from what was read, saved, loaded or made
  // new (a node drawn on an example is input too); not a window opened and closed, nor a
  // choice made again as it stood.
  return InvoerVingerafdruk() != bewaardeInvoer_;
}

bool HoofdVenster::BewaarGewijzigdModel() {
  const std::string vraag =
      EigenTekst(instellingen().TaalOffset,
                 "Het model is gewijzigd sinds het voor het laatst bewaard werd. Eerst bewaren?",
                 "The model has been changed since it was last saved. Save it first?",
                 "Das Modell wurde seit dem letzten Speichern geändert. Zuerst speichern?");
  switch (shell().BoxMetStandaard(BoxSoort::Waarschuwing, vraag, BoxKnoppen::JaNeeAnnuleren, BoxAntwoord::Ja)) {
    case BoxAntwoord::Ja:
      // A save that did not write (a window still open, a dialog cancelled, a write error)
      // stops the command.
      SchrijvenGegClick();
      return document_.sessie().Weggeschreven;
    case BoxAntwoord::Nee:
      return true;
    default:
      return false;
  }
}

bool HoofdVenster::MagAfsluiten() {
  if (!ModelGewijzigd()) {
    // Nothing to lose: the files hold the model. Enter stays in the program all the same.
    return shell().BoxMetStandaard(BoxSoort::Waarschuwing, Tekst(287), BoxKnoppen::OKAnnuleren,
                                   BoxAntwoord::Annuleren) == BoxAntwoord::OK;
  }
  // A changed model is offered for saving first; Enter saves.
  return BewaarGewijzigdModel();
}

void HoofdVenster::closeEvent(QCloseEvent* e) {
  AfsluitenProgramma = true;
  if (!MagAfsluiten()) {
    AfsluitenProgramma = false;
    e->ignore();
    return;
  }
  try {
    const QList<QMdiSubWindow*> vensters = werkblad_->subWindowList(QMdiArea::CreationOrder);
    for (auto it = vensters.rbegin(); it != vensters.rend(); ++it) (*it)->close();
    NieuwProbleemGegevens(document_.model(), instellingen());
    SchrijfDefaultDirectory(instellingen());
  } catch (const std::exception& fout) {
    BehandelFout(fout, shell(), FoutVorm::OpslagEnBox, FoutEinde::Locatie(18));
  }
  Timer4->stop();
  e->accept();
  emit Afgesloten();
}

void HoofdVenster::EindeClick() { close(); }

// =========================================================================================
// Screen menu and options
// =========================================================================================

bool HoofdVenster::KinderenOpen() const { return !werkblad_->subWindowList().isEmpty(); }

void HoofdVenster::SluitVoorNieuwModel() {
  const ZonderNoodvraag zonderVraag;
  AlleSchermensluiten1Click();
}

void HoofdVenster::AlleSchermensluiten1Click() {
  const QList<QMdiSubWindow*> vensters = werkblad_->subWindowList(QMdiArea::CreationOrder);
  for (auto it = vensters.rbegin(); it != vensters.rend(); ++it) (*it)->close();
  const Model& m = document_.model();
  const bool lastPlots = m.ProgrammaModus == "Kalvo2D"
                             ? m.StatischeBerekening && m.AantalInvloedslijnen == 0
                             : m.StatischeBerekening3D;
  if (lastPlots)
    for (const char* n : {"ToolButton8", "ToolButton9", "plotStaafbelastingen1", "plotKnoopbelastingen1"})
      menuStaat_[n].aan = true;
  menuStaat_["plotGeometrie1"].aan = true;
  PasMenuToe();
}

namespace {
// Stores a switch; a store that cannot be written is reported.
template <typename F>
void Bewaar(Shell& shell, F schrijf) {
  try {
    schrijf();
  } catch (const std::exception& e) {
    ToonFoutBox(shell, instellingen(), e, FoutEinde::Geen());
  }
}
}  // namespace

void HoofdVenster::Tipsbijstarten1Click() {
  Piep(Geluid::Standaard);
  ItemToestand& item = menuStaat_["Tipsbijstarten1"];
  item.vink = !item.vink;
  instellingen().TipsOfTheDay = item.vink;
  PasMenuToe();
  Bewaar(shell(), [] { SchrijfTipsOfTheDay(instellingen()); });
}

void HoofdVenster::HorizontaleToolbar1Click() {
  ToolbarAanwezig = !ToolbarAanwezig;
  ToolBar1->setVisible(ToolbarAanwezig);
  menuStaat_["HorizontaleToolbar1"].vink = ToolbarAanwezig;
  PasMenuToe();
  Piep(Geluid::Standaard);
}

void HoofdVenster::Geluidbijwaarschuwingen1Click() {
  Piep(Geluid::Standaard);
  Instellingen& in = instellingen();
  in.GeluidBoodschap = !in.GeluidBoodschap;
  menuStaat_["Geluidbijwaarschuwingen1"].vink = in.GeluidBoodschap;
  PasMenuToe();
  Bewaar(shell(), [] { SchrijfGeluidBoodschap(instellingen()); });
}

void HoofdVenster::RTFformaatnumeriekeweergave1Click() {
  Instellingen& in = instellingen();
  in.RTFUitvoer = !in.RTFUitvoer;
  Actie("RTFformaatnumeriekeweergave1")->setText(Q(Tekst(in.RTFUitvoer ? 146 : 147)));
  shell().Informatie(Tekst(in.RTFUitvoer ? 313 : 314));
  Bewaar(shell(), [] { SchrijfRTFWeergave(instellingen()); });
}

void HoofdVenster::Uitvoerwetenschappelijkformaat1Click() {
  Piep(Geluid::Standaard);
  Instellingen& in = instellingen();
  in.UitvoerEmachtFormaat = !in.UitvoerEmachtFormaat;
  menuStaat_["Uitvoerwetenschappelijkformaat1"].vink = in.UitvoerEmachtFormaat;
  PasMenuToe();
  Panel9->setText(Q(Tekst(in.UitvoerEmachtFormaat ? 4352 : 4353)));
  shell().Informatie(Tekst(in.UitvoerEmachtFormaat ? 4197 : 4198));
  Bewaar(shell(), [] { SchrijfEmachtFormaat(instellingen()); });
}

void HoofdVenster::NumeriekGrafisch1Click() {
  Piep(Geluid::Standaard);
  Instellingen& in = instellingen();
  in.NumeriekPlusGrafisch = !in.NumeriekPlusGrafisch;
  menuStaat_["NumeriekGrafisch1"].vink = in.NumeriekPlusGrafisch;
  PasMenuToe();
  Bewaar(shell(), [] { SchrijfSchermweergave(instellingen()); });
}

void HoofdVenster::UnitskNandmeters1Click() {
  try {
    const QList<QMdiSubWindow*> vensters = werkblad_->subWindowList(QMdiArea::CreationOrder);
    for (auto it = vensters.rbegin(); it != vensters.rend(); ++it) (*it)->close();
    AanpassenUnits();
    if (auto* open = OpenVenster<EenhedenVenster>()) open->close();
    auto* venster = new EenhedenVenster(document_, shell(), this);
    connect(venster, &EenhedenVenster::EenhedenAangepast, this, &HoofdVenster::AanpassenUnits);
    // A modal dialog in front of the main window, at its size hint and on the screen.
    venster->setWindowModality(Qt::WindowModal);
    ToonOpScherm(venster);
  } catch (const std::exception& e) {
    BehandelFout(e, shell(), FoutVorm::Stil);
  }
}

void HoofdVenster::Typeberekening1Click() {
  try {
    BerekeningsTypeVenster::Omgeving o;
    o.document = &document_;
    o.shell = &shell();
    o.diensten = &diensten_;
    o.instellenMenuCodes = [this](bool statisch) { InstellenMenuCodes(statisch); };
    o.menuInstellen3D = [this] { MenuInstellen3D(); };
    o.updateMainform = [this] { UpdateMainform(); };
    o.keuzeTypeVoorbeeld = [this] {
      // The example of the new kind replaces the example in memory: changes made to it are
      // offered for saving first.
      if (ModelGewijzigd() && !BewaarGewijzigdModel()) return;
      KeuzeTypeVoorbeeld();
    };
    // A switch of dimension replaces a model with nodes or bars by a new, empty one: the
    // model as it was when the window opened is offered for saving first when it changed
    // (the window changes nothing before its OK), and the new one is a new problem.
    const bool bewaard = document_.sessie().Weggeschreven;
    o.bewaarOpenModel = [this, bewaard] {
      Sessie& s = document_.sessie();
      const bool nu = s.Weggeschreven;
      s.Weggeschreven = bewaard;
      const bool verder = !ModelGewijzigd() || BewaarGewijzigdModel();
      if (!verder) s.Weggeschreven = nu;
      return verder;
    };
    o.nieuwModel = [this] { NieuwProbleem(false); };
    // While the type is chosen no other window shows the model.
    const QList<QMdiSubWindow*> vensters = werkblad_->subWindowList(QMdiArea::CreationOrder);
    for (auto it = vensters.rbegin(); it != vensters.rend(); ++it) (*it)->close();
    BerekeningsTypeVenster::Open(o, this);
    // A changed kind is a changed model: Save and the next calculation write it again (under
    // its own name when it has one).
    document_.sessie().Weggeschreven = false;
  } catch (const std::exception& e) {
    BehandelFout(e, shell(), FoutVorm::Stil);
  }
}

// =========================================================================================
// Seams
// =========================================================================================

void HoofdVenster::ZetBestandKiezer(std::unique_ptr<BestandKiezer> kiezer) { kiezer_ = std::move(kiezer); }

void HoofdVenster::ZetUitvoerPresentator(std::function<void(const std::string&)> presentator) {
  uitvoerPresentator_ = std::move(presentator);
  PasMenuToe();
}

void HoofdVenster::ZetOpdracht(const std::string& naam, std::function<void()> opdracht,
                            std::function<bool()> beschikbaar) {
  QAction* actie = Actie(naam);
  if (!opdrachten_.count(naam))
    connect(actie, &QAction::triggered, this, [this, naam] {
      const auto it = opdrachten_.find(naam);
      if (it != opdrachten_.end() && it->second) it->second();
    });
  opdrachten_[naam] = std::move(opdracht);
  beschikbaar_[naam] = std::move(beschikbaar);
  PasMenuToe();
}

void HoofdVenster::ZetMenuItem(const std::string& naam, bool aan) {
  menuStaat_[naam].aan = aan;
  PasMenuToe();
}

void HoofdVenster::ZetTekstEditor(std::function<void(const std::string&)> editor) {
  tekstEditor_ = std::move(editor);
  PasMenuToe();
}

/*
 * Shows the result diagrams of one bar, or of an open bar series, for a chosen load case and
 * quantity, in 2D and in 3D. A change of bar, case or quantity normally ends in FormPaint; the
 * drawing surface then calls Render, which goes through TekenOp to TekenPagina. Case and quantity
 * are read from the tab bars at each paint, while the bar number and the base or combination
 * choice are members. The case shown is also written to the session and passed on to an open load
 * plot. The constructor fills the tabs, but the picture stays white until Activeer has run.
 */
#include "plot2d/ui/staafdiagramvenster.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QButtonGroup>
#include <QCloseEvent>
#include <QComboBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <cctype>
#include <typeinfo>

#include "bardiagrams/staafspanningen2d.h"
#include "calculation/ui/document.h"
#include "core/algemeen.h"
#include "core/shell.h"
#include "draw2d/stavenreeks2d.h"
#include "draw2d/ui/qpaintercanvas.h"
#include "draw2d/ui/tekenvlak.h"
#include "draw3d/omhullendestaaf3d.h"
#include "draw3d/staafdiagram3d.h"
#include "draw3d/stavenreeks3d.h"
#include "eigenanalysis/kritiekefactoren3d.h"
#include "files/settingsstore.h"
#include "files/uitvoermap.h"
#include "model/model.h"
#include "numbers/format.h"
#include "plot2d/belastingbediening.h"
#include "plot2d/ui/belastingplotvenster2d.h"
#include "plot2d/ui/geometrievenster2d.h"
#include "plot2d/ui/omhullendenvenster.h"
#include "plot2d/ui/resultaatkeuzevenster2d.h"
#include "plot2d/ui/resultaatplotkoppeling2d.h"
#include "plot2d/ui/staafdiagramoptiesvenster.h"
#include "plot2d/ui/staafdiagramprintvenster.h"
#include "plot2d/ui/stavenreeksvenster.h"
#include "plot3d/ui/geometrievenster3d.h"
#include "plot3d/ui/resultaatkeuze3d.h"
#include "solver2d/berekening2d.h"
#include "stability/knikfactor3d.h"
#include "texts/localizer.h"
#include "windows/ui/foutafhandeling.h"
#include "windows/ui/knoppictogram.h"
#include "windows/ui/openvensters.h"
#include "windows/ui/qtekst.h"
#include "windows/ui/schalingvenster.h"
#include "windows/ui/tabelvenster.h"
#include "windows/ui/vensterdiensten.h"
#include "windows/ui/vensterhulp.h"
#include "windows/ui/vensterplaatsing.h"


// The drawing surface: the picture is the size of the visible area (no scrolling).
class StaafDiagramTekenVlak : public TekenVlak {
 public:
  explicit StaafDiagramTekenVlak(StaafDiagramVenster& v) : TekenVlak(&v), v_(v) {}

 protected:
  void Render(QImage& beeld, QPoint) override { v_.Render(beeld); }
  void NaTekenen() override { v_.NaTekenen(); }
  void PasBeeldAan() override { PasBereikAan(viewport()->size()); }

 private:
  StaafDiagramVenster& v_;
};

namespace {

QToolButton* SdvKnop(QWidget* ouder, const char* naam, const QString& tekst, const QString& hint) {
  auto* k = new QToolButton(ouder);
  k->setObjectName(naam);
  k->setText(tekst);
  k->setToolTip(hint);
  k->setAutoRaise(true);
  return k;
}

// The hourglass while the critical load factors are computed, the arrow after it.
struct SdvZandLoper {
  // Qt stacks override cursors, so each set needs one restore; the destructor gives it on every
  // way out, exceptions included.
  SdvZandLoper() { QApplication::setOverrideCursor(Qt::WaitCursor); }
  ~SdvZandLoper() { QApplication::restoreOverrideCursor(); }
};

// Keeps the digits and drops the rest: "12a" gives "12", "-5" gives "5" and "abc" an empty string.
// The cast matters because isdigit is undefined for negative values, which the bytes of non-ASCII
// characters can be.
std::string SdvCijfers(const std::string& s) {
  std::string uit;
  for (char c : s)
    if (std::isdigit(static_cast<unsigned char>(c))) uit += c;
  return uit;
}

}  // namespace

std::string StaafDiagramVenster::T(int n) const { return TResourceLocalizer::Tekst(instellingen().TaalOffset, n); }

bool StaafDiagramVenster::DrieD(const Model& m) { return m.ProgrammaModus == "Kalvo3D"; }
bool StaafDiagramVenster::DrieD() const { return DrieD(model()); }
Model& StaafDiagramVenster::model() const { return document_.model(); }
Sessie& StaafDiagramVenster::sessie() const { return document_.sessie(); }

// Decides how the case tabs are filled: a non-linear run has results for one base case, so there
// is one tab and no choice of combinations.
bool StaafDiagramVenster::NietLineair() const {
  const Model& m = model();
  return DrieD() ? m.GeometrischNietLineair3D : NietLineairModel2D(m);
}

StaafDiagramVenster* StaafDiagramVenster::Open(Document& document, const VensterDiensten& diensten,
                                               QMdiArea* werkblad, Shell& shell) {
  // The old window is closed before the new one registers itself, so a lookup by type finds the
  // new one.
  if (auto* open = OpenVenster<StaafDiagramVenster>()) SluitVenster(open);
  auto* w = new StaafDiagramVenster(document, diensten, shell);
  if (werkblad) {
    QMdiSubWindow* sub = werkblad->addSubWindow(w);
    sub->setAttribute(Qt::WA_DeleteOnClose);
    // Every child window in the normal state (Form51 is not maximised with them).
    for (QMdiSubWindow* s : werkblad->subWindowList())
      if (s != sub && s->isMaximized()) s->showNormal();
    // Worked example for the resize below: with a size hint 900 wide and a workspace of 700 by
    // 500, the design size 777 by 568 grows to 900 by 568, is cut to 700 by 500 and is then raised
    // to the minimum size hint where that is larger.
    const QSize plek = werkblad->viewport()->size();
    // The design size, widened to the tool bar's width so that no choice is cut off.
    sub->resize(QSize(777, 488 + 80).expandedTo(QSize(sub->sizeHint().width(), 0)).boundedTo(plek).expandedTo(sub->minimumSizeHint()));
    sub->show();
    // The stored position (section "Form51"), on the workspace.
    if (!HerstelVensterPositie(w, "Form51")) sub->move(BinnenGebied(sub->geometry(), werkblad->viewport()->rect()).topLeft());
  } else {
    w->resize(w->sizeHint().expandedTo(QSize(777, 560)));
    w->show();
  }
  // Comes last: it permits drawing, and by then the window has its size.
  w->Activeer();
  return w;
}

// Answers a click on a bar in the 3D result plot. The envelope window and this window exclude each
// other: each branch closes the other kind, then uses its own window if open and opens one if not.
void StaafDiagramVenster::VanResultaatPlot3D(Document& document, const VensterDiensten& diensten,
                                             QMdiArea* werkblad, Shell& shell, const ResultaatStaafKlik3D& klik) {
  if (klik.omhullend) {
    if (auto* open = OpenVenster<StaafDiagramVenster>()) SluitVenster(open);
    auto* omhullend = OpenVenster<OmhullendenVenster>();
    if (!omhullend) omhullend = OmhullendenVenster::Open(document, diensten, werkblad, shell);
    omhullend->KiesKwantiteit(0);
    omhullend->KiesStaaf(klik.staaf);
    // The envelopes have tabs of their own: the one of the same quantity.
    omhullend->KiesKwantiteit(OmhullendeTabVanKwantiteitTab3D(document.model(), klik.tab));
    return;
  }
  if (auto* open = OpenVenster<OmhullendenVenster>()) SluitVenster(open);
  auto* venster = OpenVenster<StaafDiagramVenster>();
  if (!venster) venster = Open(document, diensten, werkblad, shell);
  // The case goes first, since a switch between base cases and combinations refills the case tabs
  // and returns to the first one.
  venster->KiesGeval(klik.basis, klik.geval);
  venster->KiesStaaf(klik.staaf);
  venster->KiesKwantiteit(klik.tab);
}

StaafDiagramVenster::StaafDiagramVenster(Document& document, const VensterDiensten& diensten, Shell& shell,
                                         QWidget* parent)
    : QWidget(parent), document_(document), diensten_(diensten), shell_(shell) {
  setObjectName("TForm51");
  setAttribute(Qt::WA_DeleteOnClose);
  MeldOpen(this);
  // A new calculation of the document: the results are read again at the next paint.
  connect(&document_, &Document::ResultatenGewijzigd, this, &StaafDiagramVenster::FormPaint);
  const Model& m = model();
  setWindowTitle(Q(T(2180)));
  setToolTip(Q(T(4930)));
  setMinimumSize(450, 300);
  // One extra tab when the earthquake calculation is on: three base cases then give four tabs.
  plus1_ = m.Aardbeving.Ingeschakeld ? 1 : 0;
  // Remembered because resizeEvent overwrites this setting while the window is open; closeEvent
  // puts the remembered value back.
  regenboogVorig_ = instellingen().Vensters.RegenboogLijnDikte;
  // The order counts from here: Indelen places widgets made by the earlier calls, and BeginKeuzes
  // calls handlers that use the tabs, labels and buttons.
  MaakMenu();
  MaakWerkbalk();
  QWidget* staafKeuze = MaakStaafKeuze();
  MaakGevalKeuze();
  QWidget* geval = MaakGevalEnKnoppen();
  MaakTekenVlakEnTabs();
  Indelen(staafKeuze, geval);
  BeginKeuzes();

  // Tells the host that this window is there; closeEvent sends the opposite.
  if (diensten_.StaafDiagramMenuStaat) diensten_.StaafDiagramMenuStaat(true);
}

// The menu.
void StaafDiagramVenster::MaakMenu() {
  MainMenu1 = new QMenuBar(this);
  MainMenu1->setObjectName("MainMenu1");
  QMenu* plot = MainMenu1->addMenu(Q(T(1837)));
  plot->setObjectName("PlottenGeometrie1");
  plot->setToolTip(Q(T(1838)));
  // Takes the handler as a generic parameter, so that each entry can name its member function
  // directly.
  const auto item = [this](QMenu* menu, const char* naam, int tekst, int hint, auto slot) {
    QAction* a = menu->addAction(Q(T(tekst)));
    a->setObjectName(naam);
    a->setToolTip(Q(T(hint)));
    connect(a, &QAction::triggered, this, slot);
    return a;
  };
  NaarKlembord1 = item(plot, "NaarKlembord1", 1839, 1840, &StaafDiagramVenster::NaarKlembordClick);
  tekenopties1 = item(plot, "tekenopties1", 1914, 1915, &StaafDiagramVenster::TekenOptiesClick);
  NaarPrinter1 = item(plot, "NaarPrinter1", 1841, 1842, &StaafDiagramVenster::AfdrukkenClick);
}

// The tool bar: clipboard, options, printing.
void StaafDiagramVenster::MaakWerkbalk() {
  DocPanel1 = new QWidget(this);
  DocPanel1->setObjectName("DocPanel1");
  DocPanel1->setToolTip(Q(T(2182)));
  auto* balk = new QHBoxLayout(DocPanel1);
  balk->setContentsMargins(0, 0, 0, 0);
  SpeedButton5 = SdvKnop(DocPanel1, "SpeedButton5", {}, Q(T(1854)));
  SpeedButton4 = SdvKnop(DocPanel1, "SpeedButton4", {}, Q(T(2189)));
  SpeedButton3 = SdvKnop(DocPanel1, "SpeedButton3", {}, Q(T(1855)));
  ZetPlotPictogrammen(SpeedButton5, SpeedButton4, SpeedButton3);
  for (QToolButton* k : {SpeedButton5, SpeedButton4, SpeedButton3}) balk->addWidget(k);
  connect(SpeedButton5, &QToolButton::clicked, this, &StaafDiagramVenster::NaarKlembordClick);
  connect(SpeedButton4, &QToolButton::clicked, this, &StaafDiagramVenster::TekenOptiesClick);
  connect(SpeedButton3, &QToolButton::clicked, this, &StaafDiagramVenster::AfdrukkenClick);
}

// The bar, chosen from the list or typed.
QWidget* StaafDiagramVenster::MaakStaafKeuze() {
  auto* keuze = new QFrame(this);
  keuze->setObjectName("Bevel1");
  keuze->setFrameShape(QFrame::StyledPanel);
  keuze->setToolTip(Q(T(1844)));
  auto* k1 = new QHBoxLayout(keuze);
  k1->setContentsMargins(4, 1, 4, 1);
  Label4 = new QLabel(Q(T(1843)), keuze);
  Label4->setObjectName("Label4");
  ComboBox1 = new QComboBox(keuze);
  ComboBox1->setObjectName("ComboBox1");
  ComboBox1->setEditable(true);
  // Typed text is a choice of bar and must not become an entry of the list.
  ComboBox1->setInsertPolicy(QComboBox::NoInsert);
  ComboBox1->setMinimumContentsLength(4);
  ComboBox1->setEditText("1");
  k1->addWidget(Label4);
  k1->addWidget(ComboBox1);
  // Both signals come from the user alone. Text set by code does not start the handler, so
  // ComboBox1Change can correct the box without calling itself and KiesStaaf has to call it
  // explicitly.
  connect(ComboBox1, &QComboBox::activated, this, [this](int) { ComboBox1Change(); });
  connect(ComboBox1->lineEdit(), &QLineEdit::textEdited, this, [this](const QString&) { ComboBox1Change(); });
  return keuze;
}

// Base cases or combinations.
void StaafDiagramVenster::MaakGevalKeuze() {
  Panel1 = new QWidget(this);
  Panel1->setObjectName("Panel1");
  auto* p1 = new QHBoxLayout(Panel1);
  p1->setContentsMargins(0, 0, 0, 0);
  RadioButton1 = new QRadioButton(Q(T(1871)), Panel1);
  RadioButton1->setObjectName("RadioButton1");
  RadioButton1->setToolTip(Q(T(2184)));
  RadioButton2 = new QRadioButton(Q(T(1872)), Panel1);
  RadioButton2->setObjectName("RadioButton2");
  RadioButton2->setToolTip(Q(T(2186)));
  auto* groep = new QButtonGroup(Panel1);
  groep->addButton(RadioButton1);
  groep->addButton(RadioButton2);
  p1->addWidget(RadioButton1);
  p1->addWidget(RadioButton2);
  // The clicked signal is not sent by setChecked; code that switches a button therefore calls the
  // handler itself, as BeginKeuzes and KiesGeval do.
  connect(RadioButton1, &QRadioButton::clicked, this, &StaafDiagramVenster::RadioButton1Click);
  connect(RadioButton2, &QRadioButton::clicked, this, &StaafDiagramVenster::RadioButton2Click);
}

// The case caption and number, help and close.
QWidget* StaafDiagramVenster::MaakGevalEnKnoppen() {
  auto* gevalKader = new QFrame(this);
  gevalKader->setObjectName("Bevel2");
  gevalKader->setFrameShape(QFrame::StyledPanel);
  gevalKader->setToolTip(Q(T(1845)));
  auto* g1 = new QHBoxLayout(gevalKader);
  g1->setContentsMargins(4, 1, 4, 1);
  Label1 = new QLabel(Q(T(2185)), gevalKader);
  Label1->setObjectName("Label1");
  Label2 = new QLabel(" 1", gevalKader);
  Label2->setObjectName("Label2");
  Label2->setStyleSheet("font-weight: bold; background-color: yellow;");
  Label2->setMinimumWidth(30);
  g1->addWidget(Label1);
  g1->addWidget(Label2);

  BitBtn1 = new QPushButton(Q(T(364)), this);
  BitBtn1->setObjectName("BitBtn1");
  BitBtn2 = new QPushButton(Q(T(363)), this);
  BitBtn2->setObjectName("BitBtn2");
  BitBtn2->setEnabled(HelpBeschikbaar(this));
  connect(BitBtn2, &QAbstractButton::clicked, this, [this] { VraagVensterHelp(this); });
  connect(BitBtn1, &QPushButton::clicked, this, [this] { SluitVenster(this); });
  return gevalKader;
}

// The drawing surface, the case tabs with their drop-down and the quantity tabs.
void StaafDiagramVenster::MaakTekenVlakEnTabs() {
  ScrollBox1 = new StaafDiagramTekenVlak(*this);
  ScrollBox1->setObjectName("ScrollBox1");
  ScrollBox1->viewport()->setObjectName("Image1");
  ScrollBox1->viewport()->setToolTip(Q(T(2181)));
  // The picture takes the size of the viewport, so there is nothing to scroll, and a scroll bar
  // would take away part of the picture.
  ScrollBox1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  ScrollBox1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  ScrollBox1->setFrameShape(QFrame::NoFrame);

  TabSet1 = new QTabBar(this);
  TabSet1->setObjectName("TabSet1");
  TabSet1->setToolTip(Q(T(2187)));
  TabSet1->setExpanding(false);
  TabSet1->setUsesScrollButtons(true);
  TabSet1->setShape(QTabBar::RoundedSouth);
  ComboBox2 = new QComboBox(this);
  ComboBox2->setObjectName("ComboBox2");
  ComboBox2->setToolTip(Q(T(4574)));
  ComboBox2->setMinimumContentsLength(4);
  TabSet2 = new QTabBar(this);
  TabSet2->setObjectName("TabSet2");
  TabSet2->setExpanding(false);
  TabSet2->setUsesScrollButtons(true);
  TabSet2->setShape(QTabBar::RoundedSouth);
  Image5 = new QLabel(this);
  Image5->setObjectName("Image5");
  Image5->setFixedSize(16, 16);
  Image5->setToolTip(Q(T(4575)));
}

// The layout: the choices and buttons on top, the picture, the two rows of tabs below.
void StaafDiagramVenster::Indelen(QWidget* staafKeuze, QWidget* geval) {
  auto* boven = new QHBoxLayout;
  boven->addWidget(staafKeuze);
  boven->addWidget(Panel1);
  boven->addWidget(geval);
  boven->addWidget(DocPanel1);
  boven->addStretch(1);
  boven->addWidget(BitBtn2);
  boven->addWidget(BitBtn1);
  auto* onder = new QHBoxLayout;
  onder->setSpacing(2);
  // Both tab rows have the same stretch and share the width that the drop-down and the icon leave.
  onder->addWidget(TabSet1, 1);
  onder->addWidget(ComboBox2);
  onder->addWidget(TabSet2, 1);
  onder->addWidget(Image5);
  auto* lay = new QVBoxLayout(this);
  lay->setContentsMargins(0, 2, 1, 2);  // the drawing surface is the client width − 1
  lay->setSpacing(2);
  lay->setMenuBar(MainMenu1);
  lay->addLayout(boven);
  lay->addWidget(ScrollBox1, 1);
  lay->addLayout(onder);
}

// The quantity tabs, the case shown first and the tabs connected.
void StaafDiagramVenster::BeginKeuzes() {
  const Model& m = model();
  // The quantity tabs of the model's switches.
  if (DrieD()) {
    // The tabs are added before currentChanged is connected, so filling them does not run
    // TabSet2Click. Their order is that of KwantiteitTabs3D, through which TabSet2Click later
    // turns an index back into a text number.
    for (int tekst : KwantiteitTabs3D(m)) TabSet2->addTab(Q(T(tekst)));
    TabSet2->setToolTip(Q(T(2188)));
  } else {
    for (int tekst : KwantiteitTabs2D(m, StavenreeksVenster::Actief() != nullptr))
      TabSet2->addTab(Q(KwantiteitTabTekst2D(tekst, instellingen().TaalOffset)));
    TabSet2->setToolTip(Q(T(m.SpanningsBerekening2D || m.WapeningsBerekening2D ? 1849 : 2188)));
  }
  TabSet2->setCurrentIndex(0);

  // A series of 3D bars: no bar box (the caption says so).
  if (DrieD() && StavenreeksVenster::Actief()) {
    setWindowTitle(Q(T(2191)));
    Label4->hide();
    ComboBox1->hide();
  }

  // Base cases first; combinations only when the model has them and a linear run gave them.
  RadioButton1->setChecked(true);
  // Called by hand because setChecked does not send clicked. It fills the case tabs and may open
  // the load plot in 2D.
  RadioButton1Click();
  RadioButton2->setEnabled(m.AantalCombinaties > 0 && !NietLineair());
  Label1->setText(Q(T(2190)));
  Label2->setText(" 1");
  // A negative stored case would otherwise be handed to the tab bar as an index in Activeer.
  if (sessie().HuidigBasisBelastingGeval < 0) sessie().HuidigBasisBelastingGeval = 0;

  // Connected after the first filling; the case for that filling was already handled by the direct
  // call in RadioButton1Click.
  connect(TabSet1, &QTabBar::currentChanged, this, &StaafDiagramVenster::TabSet1Click);
  // The drop-down and the tab bar have equal indices. TabSet1Click sets the drop-down in return,
  // which does not loop because activated is not sent for a change made by code.
  connect(ComboBox2, &QComboBox::activated, this, [this](int i) {
    if (i >= 0 && i < TabSet1->count()) TabSet1->setCurrentIndex(i);
  });
  connect(TabSet2, &QTabBar::currentChanged, this, &StaafDiagramVenster::TabSet2Click);
}

StaafDiagramVenster::~StaafDiagramVenster() {
  MeldGesloten(this);
}

// Fills the bar list, takes over the session's case and releases the drawing. Open calls it once
// the window is on the screen.
void StaafDiagramVenster::Activeer() {
  try {
    const Model& m = model();
    ComboBox1->blockSignals(true);
    ComboBox1->clear();
    for (int b = 1; b <= m.AantalStaven; ++b) ComboBox1->addItem(Q(StrInt(b, 3)));
    ComboBox1->setCurrentIndex(-1);
    ComboBox1->setEditText(QString::number(staafNr_));
    ComboBox1->blockSignals(false);
    // The session counts cases from 0, like the tabs. A case beyond the last tab is left alone,
    // and a non-linear run has its one tab already chosen.
    if (!NietLineair() && sessie().HuidigBasisBelastingGeval < TabSet1->count())
      TabSet1->setCurrentIndex(sessie().HuidigBasisBelastingGeval);
    ZetLabel2();
    // Until this is set Render leaves the picture white.
    formBestaat_ = true;
    LeesGrafischeRichting(instellingen(), shell_);
    // Brings the bar number within range, marks the bar in the other windows and asks for the
    // first real picture.
    ComboBox1Change();
  } catch (const std::exception& e) {
    BehandelFout(e, shell_, FoutVorm::OpslagEnBox, FoutEinde::Advies());
  }
}

// Gives the case shown, counted from 0, and is never negative. In a non-linear run it comes from
// the model, not from the tab: base case 3 gives 2 although its tab has index 0. Otherwise the tab
// is limited to the cases present, so with three base cases and the earthquake case the highest
// result is 3.
int StaafDiagramVenster::Getoond() const {
  const Model& m = model();
  if (NietLineair()) return std::max(0, m.NietLineairBasisBelastingGeval - 1);
  int g = std::max(0, TabSet1->currentIndex());
  if (basis_) g = std::min(g, std::max(0, m.AantalBasisBelastingen + plus1_ - 1));
  else g = std::min(g, std::max(0, m.AantalCombinaties - 1));
  return g;
}

// Names the help section for the present state. Tab index 2 is the third tab, hence "tab 3" in the
// names; 2D without a series gives an empty name.
QString StaafDiagramVenster::HelpOnderdeel() const {
  const bool reeks = StavenreeksVenster::Actief() != nullptr;
  if (!DrieD()) return reeks ? "reeks" : "";
  const bool tab2 = TabSet2->count() > 0 && TabSet2->currentIndex() == 2;
  if (reeks) return tab2 ? "3D reeks tab 3" : "3D reeks";
  return tab2 ? "3D tab 3" : "3D";
}

// A tab bar without tabs reports -1, which becomes 0 here.
int StaafDiagramVenster::Kwantiteit() const { return std::max(0, TabSet2->currentIndex()); }

QSize StaafDiagramVenster::BeeldGrootte() const { return ScrollBox1->viewport()->size(); }

int StaafDiagramVenster::FontGrootte() const {
  const QSize b = BeeldGrootte();
  return FontGrootteVoorBeeld(b.width(), b.height());
}

// A font size fixed by the user goes before the size derived from the picture.
int StaafDiagramVenster::FontGrootteVoorBeeld(int breedte, int hoogte) {
  const Instellingen& in = instellingen();
  return in.FontOpnieuwIngesteld ? in.AlgemeneFontGrootte : FontGrootteVoor(breedte, hoogte);
}

void StaafDiagramVenster::ZetLabel2() { Label2->setText(Q(StrInt(Getoond() + 1, 3))); }

// Collects the window's state for TekenPagina. The font size follows the visible area of this
// window, not the size of the canvas passed in.
StaafDiagramUitkomst2D StaafDiagramVenster::TekenOp(Canvas& canvas, PlotToestand2D& plot) {
  const StaafDiagramOpties2D o = PaginaOpties(sessie(), Kwantiteit(), basis_, Getoond(), waardenWeergeven_);
  return TekenPagina(document_, canvas, plot, staafNr_, o, FontGrootte(), AlfaCr(), StavenreeksVenster::Actief());
}

// Gathers the drawing options from its arguments and the general settings, without using the
// window's state, so other callers can draw the same page. The hatching colour index sits in
// RegenboogLijnDikte, which resizeEvent keeps in step with the width.
StaafDiagramOpties2D StaafDiagramVenster::PaginaOpties(const Sessie& s, int tab, bool basis, int getoond, bool waarden) {
  const Instellingen& in = instellingen();
  StaafDiagramOpties2D o;
  o.tab = tab;
  o.basis = basis;
  o.getoond = getoond;
  o.emacht = in.UitvoerEmachtFormaat;
  o.arceren = in.Arceren;
  o.regenboog = in.Regenboogkleuren;
  o.arceerKleurIndex = instellingen().Vensters.RegenboogLijnDikte;
  o.waarden = waarden;
  o.knoopNummers = instellingen().Vensters.KnopenPlottenCombinatiestaaf;
  o.taalOffset = in.TaalOffset;
  o.bestandsNaam = KorteBestandsNaam(s.Databestand, in.TaalOffset);
  return o;
}

// Chooses the page: no results, a bar series or a single bar, in 3D or in 2D. Only the single 2D
// bar returns a filled outcome; the other ways return an empty one. alfa and reeks may be null.
StaafDiagramUitkomst2D StaafDiagramVenster::TekenPagina(const Document& document, Canvas& canvas, PlotToestand2D& plot, int staafNr,
                                                       StaafDiagramOpties2D o, int fontGrootte,
                                                       const AlgemeneMethode* alfa, const StavenreeksVenster* reeks) {
  const Instellingen& in = instellingen();
  Tekenaar2D t(canvas, plot, fontGrootte, in.AlgemeneFontNaam.empty() ? "Arial" : in.AlgemeneFontNaam);
  const Model& m = document.model();
  if (DrieD(m)) {
    const std::shared_ptr<const Resultaten3D>& r = document.Resultaten().Statisch3D;
    if (!r) {
      TekenGeenResultaten(t);
      return {};
    }
    // The earthquake results are passed as a plain pointer that is null when there are none; the
    // document's shared pointers keep the results alive during the drawing.
    StaafDiagramBron3D bron{m, *r, document.Resultaten().Aardbeving.get(), {}, {}};
    // The critical load factors of the general method, when they were computed.
    if (alfa) {
      bron.alfaCr = alfa->AlfaCr;
      bron.alfaCrComb = alfa->AlfaCrComb;
    }
    if (reeks) {
      // A series brings its own bars and caption, so staafNr has no effect here.
      TekenStavenreeks3D(bron, reeks->Staven(), reeks->Tekst(), o, t);
      return {};
    }
    // With 8 bars a request for bar 12 draws bar 8. The inner max keeps the range valid for a
    // model without bars.
    PlotStaafDiagrammen3D(bron, std::clamp(staafNr, 1, std::max(1, m.AantalStaven)), o, t);
    return {};
  }
  const std::shared_ptr<const Resultaten2D>& r = document.Resultaten().Statisch2D;
  if (!r) {
    TekenGeenResultaten(t);
    return {};
  }
  // A bar series open: its page, chosen by the caption of the quantity tab.
  if (reeks) {
    const std::vector<int> tabs = KwantiteitTabs2D(m, true);
    const int tekst = o.tab < static_cast<int>(tabs.size()) ? tabs[static_cast<std::size_t>(o.tab)] : 1848;
    // Turns the caption number into the page number of the series drawing: 766 gives 1, 1835 gives
    // 2, 2067 gives 3 and any other caption 0. A tab index past the end was given 1848 above and
    // so also leads to page 0.
    o.tab = tekst == 766 ? 1 : tekst == 1835 ? 2 : tekst == 2067 ? 3 : 0;
    TekenStavenreeks2D(m, *r, reeks->Staven(), reeks->Tekst(), o, t);
    return {};
  }
  const Model& getoond = GetoondModel2D(m, *r);
  // The limit is the bar count of the model that GetoondModel2D returns for these results, while
  // the drawing call receives m.
  const int staaf = std::clamp(staafNr, 1, std::max(1, getoond.AantalStaven));
  return PlotStaafDiagrammen2D(m, *r, staaf, o, t);
}

// Makes sure the critical load factors exist before a page that needs them is drawn. True means
// that the page may be drawn, also when no factors are asked for or no results exist; false means
// that the analysis failed.
bool StaafDiagramVenster::BepaalAlfaCr() {
  const Model& m = model();
  if (!DrieD() || !AlfaCrGevraagd(m)) return true;
  // An open result choice window keeps its own factors, so the work is left to it and AlfaCr reads
  // them there.
  if (auto* keuze = OpenVenster<ResultaatKeuze3D>()) return keuze->BepaalAlfaCr();
  const std::shared_ptr<const Resultaten3D>& r = document_.Resultaten().Statisch3D;
  // The factors belong to one set of results. A recalculation replaces that set, the comparison
  // then fails and the factors are computed again.
  if (!r || (alfa_.AlphaCrBerekend && alfaBron_.lock() == r)) return true;
  SdvZandLoper zand;
  RekenOpties opties;
  opties.TaalOffset = instellingen().TaalOffset;
  opties.GeluidBoodschap = instellingen().GeluidBoodschap;
  // Computed into a local object, so a failed analysis leaves the earlier factors untouched.
  AlgemeneMethode a;
  if (BepaalAlfaCrAlleGevallen(m, *r, opties, shell_, a)) return false;  // a failed case: nothing kept
  alfa_ = std::move(a);
  // Held as a weak reference: it recognises the results without keeping an outdated set in memory.
  alfaBron_ = r;
  return true;
}

// Looks first for computed factors in the result choice window, then for this window's own if they
// still belong to the present results. Failing both it returns the window's uncomputed object, or
// null when that window is closed.
const AlgemeneMethode* StaafDiagramVenster::AlfaCr() const {
  const auto* keuze = OpenVenster<ResultaatKeuze3D>();
  if (keuze && keuze->AlfaCr().AlphaCrBerekend) return &keuze->AlfaCr();
  if (alfa_.AlphaCrBerekend) {
    const std::shared_ptr<const Resultaten3D>& r = document_.Resultaten().Statisch3D;
    if (r && alfaBron_.lock() == r) return &alfa_;
  }
  return keuze ? &keuze->AlfaCr() : nullptr;
}

void StaafDiagramVenster::Render(QImage& beeld) {
  beeld.fill(Qt::white);
  if (!formBestaat_) return;
  // The session carries the case shown during the paint. For combinations the last line of this
  // method sets it to the remembered combination index again.
  sessie().HuidigBasisBelastingGeval = Getoond();
  try {
    QPainter p(&beeld);
    QPainterCanvas canvas(p, beeld.width(), beeld.height());
    PlotToestand2D plot;
    KiesTekenGebied(plot, beeld.width(), beeld.height());
    TekenOp(canvas, plot);
    fout_.clear();
  } catch (const std::exception& e) {
    // Written on the picture; the box follows after the paint.
    QPainter p(&beeld);
    // The painter of the try block was destroyed when the exception left it, so a second one may
    // open on the same image.
    p.setPen(Qt::red);
    p.drawText(10, 20, QString::fromUtf8(e.what()));
    fout_ = std::string(typeid(e).name()) + "\n" + e.what();
    // The box appears when the text differs from the last one reported; otherwise each repaint
    // with the same error would bring up another box.
    if (fout_ != getoondeFout_) {
      getoondeFout_ = fout_;
      const std::runtime_error kopie(e.what());
      // Waits until control is back in the event loop, since a modal box during painting would set
      // off new paint events. The text is copied because the caught exception no longer exists by
      // then.
      QTimer::singleShot(0, this, [this, kopie] { BehandelFout(kopie, shell_, FoutVorm::OpslagEnBox, FoutEinde::Advies()); });
    }
  }
  if (!basis_ && zBelGevVastHouden_ >= 0) sessie().HuidigBasisBelastingGeval = zBelGevVastHouden_;
}

void StaafDiagramVenster::NaTekenen() { emit Getekend(); }

void StaafDiagramVenster::FormPaint() {
  // The surface is null until MaakTekenVlakEnTabs has made it.
  if (ScrollBox1) ScrollBox1->Vernieuw();
}

void StaafDiagramVenster::InstellenTabset(bool basis) {
  try {
    const Model& m = model();
    // Without the block, removing and adding tabs would run TabSet1Click for passing states. The
    // callers therefore call TabSet1Click(0) themselves afterwards.
    TabSet1->blockSignals(true);
    while (TabSet1->count() > 0) TabSet1->removeTab(0);
    ComboBox2->clear();
    // Fills the drop-down and the tab bar together, which keeps their indices equal.
    const auto voeg = [this, basis](int k) {
      ComboBox2->addItem(QString::number(k));
      TabSet1->addTab(Q(TabTekstGeval(k, basis, instellingen().TaalOffset)));
    };
    if (!basis) {
      Label1->setText(Q(T(2193)));
      for (int k = 1; k <= m.AantalCombinaties; ++k) voeg(k);
    } else {
      Label1->setText(Q(T(451)));
      // A single tab that carries the real case number; its index is 0 whatever that number is.
      if (NietLineair()) voeg(m.NietLineairBasisBelastingGeval);
      else
        for (int k = 1; k <= m.AantalBasisBelastingen + plus1_; ++k) voeg(k);
    }
    TabSet1->setCurrentIndex(0);
    TabSet1->blockSignals(false);
  } catch (const std::exception& e) {
    // Also needed on failure, otherwise the case tabs would no longer react to clicks.
    TabSet1->blockSignals(false);
    BehandelFout(e, shell_, FoutVorm::OpslagEnBox, FoutEinde::Locatie(64));
  }
}

void StaafDiagramVenster::ComboBox1Change() {
  try {
    // The list is empty before Activeer has filled it, and also for a model without bars.
    if (ComboBox1->count() == 0) return;
    const Model& m = model();
    const std::string cijfers = SdvCijfers(ComboBox1->currentText().toStdString());
    // The box is rewritten only when something was removed, so that normal typing does not move
    // the cursor.
    if (cijfers != ComboBox1->currentText().trimmed().toStdString()) ComboBox1->setEditText(Q(cijfers));
    // Nine digits at most, which stoll can hold without overflow. An empty box counts as bar 1 but
    // stays empty, so a number can be wiped and typed anew; 0 becomes 1 through the limits below.
    long long nr = cijfers.empty() ? 1 : std::stoll(cijfers.substr(0, 9));
    nr = std::clamp<long long>(nr, 1, std::max(1, m.AantalStaven));
    staafNr_ = static_cast<int>(nr);
    // The bar marked in the other plot windows.
    if (DrieD()) {
      // The 3D plot counts bars from 0 and the 2D windows from 1. While printing, the 3D plot is
      // not marked.
      if (auto* plot = OpenVenster<GeometrieVenster3D>(); plot && !printen_) plot->MarkeerAparteStaafInRood3D(staafNr_ - 1);
    } else if (basis_) {
      // In 2D one window is marked: the load plot for base cases, the geometry window for
      // combinations.
      if (auto* lasten = OpenVenster<BelastingPlotVenster2D>()) lasten->MarkeerStaaf(staafNr_);
    } else if (auto* geometrie = OpenVenster<GeometrieVenster2D>()) {
      geometrie->Markeer(0, staafNr_);
    }
    FormPaint();
  } catch (const std::exception& e) {
    BehandelFout(e, shell_, FoutVorm::Stil);
  }
}

void StaafDiagramVenster::KiesStaaf(int staaf) {
  ComboBox1->setEditText(QString::number(staaf));
  ComboBox1Change();
}

// Follows a case chosen in another window. A tab that this window does not have is ignored; a
// negative tab passes the check and changes only between base cases and combinations.
void StaafDiagramVenster::VolgGeval(int tab, bool basis) {
  if (tab >= 0 && (TabSet1->isHidden() || tab >= TabSet1->count())) return;
  KiesGeval(basis, tab);
}

// Switches the kind of case first, because that refills the tabs and selects the first one; the
// index is applied to the new tabs. An index out of range leaves the selection as it is.
void StaafDiagramVenster::KiesGeval(bool basis, int index) {
  if (basis != basis_) {
    if (basis) RadioButton1->setChecked(true), RadioButton1Click();
    else if (RadioButton2->isEnabled()) RadioButton2->setChecked(true), RadioButton2Click();
  }
  if (index >= 0 && index < TabSet1->count()) TabSet1->setCurrentIndex(index);
}

void StaafDiagramVenster::KiesKwantiteit(int tab) {
  // Choosing the tab that is already current sends no signal and so causes no repaint.
  if (tab >= 0 && tab < TabSet2->count()) TabSet2->setCurrentIndex(tab);
}

void StaafDiagramVenster::TabSet1Click(int index) {
  try {
    if (TabSet1->count() == 0 || index < 0) return;
    const Model& m = model();
    // 1. The earthquake case is not shown beside the load plots.
    const PlotSoort plotType = sessie().PlotType;
    // The earthquake case number counts from 1 and the tab from 0, so case 4 is the tab with index
    // 3. The quantity tab with index 2 is exempt.
    if (m.Aardbeving.Ingeschakeld && m.Aardbeving.Belastinggeval == index + 1 && IsLastPlot(plotType) &&
        TabSet2->currentIndex() != 2) {
      if (instellingen().GeluidBoodschap) shell_.Speel(Geluid::Uitroep);
      shell_.Waarschuwing(T(4838));
      // Going back one tab calls this method again through the signal, and that call shows the
      // case; hence the return. The first tab has none before it.
      if (index - 1 >= 0) TabSet1->setCurrentIndex(index - 1);
      return;
    }
    // 2. The case shown.
    sessie().HuidigBasisBelastingGeval = Getoond();
    ZetLabel2();
    FormPaint();
    // 3. The loads and results window follows.
    if (auto* lasten = OpenVenster<BelastingPlotVenster2D>()) {
      // The load plot follows only when it shows the same kind of case and has this tab. The test
      // for a different index ends the exchange when the two windows set each other's tabs.
      if (auto* tabs = lasten->findChild<QTabBar*>("TabSet1"); tabs && tabs->isVisible() && index < tabs->count() &&
                                                                tabs->currentIndex() != index && lasten->Basis() == basis_)
        tabs->setCurrentIndex(index);
    }
    // 4.
    ComboBox2->setCurrentIndex(index);
    // Remembered for Render, which puts it back in the session after each paint of a combination.
    if (!basis_) zBelGevVastHouden_ = index;
  } catch (const std::exception& e) {
    BehandelFout(e, shell_, FoutVorm::OpslagEnBox, FoutEinde::Advies());
  }
}

void StaafDiagramVenster::TabSet2Click(int index) {
  try {
    if (TabSet2->count() == 0) return;
    const Model& m = model();
    // Tab 1 of a model whose reinforcement is calculated needs a concrete bar.
    if (!DrieD() && m.WapeningsBerekening2D && index == 1) {
      bool beton = false;
      // One reinforced bar anywhere in the model is enough to allow the tab; the bar shown need
      // not be one.
      for (int b = 1; b <= m.AantalStaven; ++b) beton = beton || IsWapeningsStaaf2D(m, b);
      if (!beton) {
        if (instellingen().GeluidBoodschap) shell_.Speel(Geluid::Uitroep);
        shell_.Waarschuwing(T(4860) + T(4862));
        // This selection calls the method again with index 0, and that call does the repaint.
        TabSet2->setCurrentIndex(0);
        return;
      }
    }
    // The 3D unity and stress pages need the critical load factors; a failed analysis
    // leaves the tab chosen and the picture as it was.
    if (DrieD() && !m.Wapening3DAanwezig && index >= 0) {
      const std::vector<int> tabs = KwantiteitTabs3D(m);
      // An index without a caption becomes 0, which matches neither of the pages that need the
      // factors.
      const int tekst = index < static_cast<int>(tabs.size()) ? tabs[static_cast<std::size_t>(index)] : 0;
      // Computed here, before the repaint, so that the long analysis and its messages do not run
      // inside a paint event.
      if ((tekst == 1835 || tekst == 766) && !BepaalAlfaCr()) return;
    }
    if (index < 0) TabSet2->setCurrentIndex(0);
    FormPaint();
  } catch (const std::exception& e) {
    BehandelFout(e, shell_, FoutVorm::Stil);
  }
}

// Switches to the base cases, refills the tabs and takes an open load plot along.
void StaafDiagramVenster::RadioButton1Click() {
  try {
    basis_ = true;
    Label1->setText(Q(T(2190)));
    if (!DrieD() && instellingen().NumeriekPlusGrafisch) {
      // With the result choice window open neither the geometry window nor the load plot is
      // touched here.
      const bool keuzeOpen = OpenVenster<ResultaatKeuzeVenster2D>() != nullptr;
      if (!keuzeOpen)
        if (auto* geometrie = OpenVenster<GeometrieVenster2D>()) SluitVenster(geometrie);
      // Set by RadioButton2Click and used once: the first return from the combinations does not
      // open the load plot, a later click on this button can.
      if (belastingPlotOverslaan_) belastingPlotOverslaan_ = false;
      else if (!keuzeOpen && !OpenVenster<BelastingPlotVenster2D>() && diensten_.OpenStaafBelastingPlot)
        diensten_.OpenStaafBelastingPlot();
    }
    InstellenTabset(true);
    // By hand, because the tab bar's signals were blocked while it was filled.
    TabSet1Click(0);
    // The load plot is switched only when it shows the other kind, so the two windows do not keep
    // switching each other.
    if (auto* lasten = OpenVenster<BelastingPlotVenster2D>(); lasten && !lasten->Basis()) lasten->BasisGevallenClick();
  } catch (const std::exception& e) {
    BehandelFout(e, shell_, FoutVorm::Stil);
  }
}

void StaafDiagramVenster::RadioButton2Click() {
  try {
    basis_ = false;
    belastingPlotOverslaan_ = true;
    Label1->setText(Q(T(2185)));
    InstellenTabset(false);
    // The first combination is set before the tab handler runs, so no index from an earlier visit
    // remains for Render.
    zBelGevVastHouden_ = 0;
    TabSet1Click(0);
    if (auto* lasten = OpenVenster<BelastingPlotVenster2D>(); lasten && lasten->Basis()) lasten->CombinatiesClick();
  } catch (const std::exception& e) {
    BehandelFout(e, shell_, FoutVorm::Stil);
  }
}

void StaafDiagramVenster::NaarKlembordClick() {
  try {
    const QSize b = BeeldGrootte();
    QImage beeld(b, QImage::Format_RGB32);
    // Drawn anew at the visible size instead of copied from the screen. The function passed on
    // next draws the same page through TekenOp on a canvas that PlotNaarKlembord supplies.
    Render(beeld);
    PlotNaarKlembord(beeld, b, [this](Canvas& c, PlotToestand2D& p) { TekenOp(c, p); }, shell_);
  } catch (const std::exception& e) {
    BehandelFout(e, shell_, FoutVorm::Stil);
  }
}

void StaafDiagramVenster::AfdrukkenClick() { StaafDiagramPrintVenster::Open(this, shell_); }

void StaafDiagramVenster::TekenOptiesClick() {
  // The options of a series while the series window is open; the values shown of this window.
  const bool reeks = StavenreeksVenster::Actief() != nullptr;
  // The dialog gets the address of a member and a function that uses this window, which is why
  // closeEvent closes the dialog along with it.
  StaafDiagramOptiesVenster::Open(this, shell_, {reeks, &waardenWeergeven_, [this] { FormPaint(); }});
}

void StaafDiagramVenster::resizeEvent(QResizeEvent* e) {
  QWidget::resizeEvent(e);
  try {
    // Derived from the value remembered at construction and not from the last result, so repeated
    // resizing does not add up.
    if (ScrollBox1)
      instellingen().Vensters.RegenboogLijnDikte = ArceerKleurIndexVoor(ScrollBox1->width(), regenboogVorig_);
    FormPaint();
  } catch (const std::exception& ex) {
    BehandelFout(ex, shell_, FoutVorm::OpslagEnBox, FoutEinde::Advies());
  }
}

void StaafDiagramVenster::closeEvent(QCloseEvent* e) {
  // An error while closing is reported; the window goes all the same.
  try {
    if (diensten_.StaafDiagramMenuStaat) diensten_.StaafDiagramMenuStaat(false);
    if (auto* lasten = OpenVenster<BelastingPlotVenster2D>()) SluitVenster(lasten);
    // Gives the setting back its value from before this window, which resizeEvent had replaced.
    instellingen().Vensters.RegenboogLijnDikte = regenboogVorig_;
    // Both dialogs refer to this window and must not stay open after it.
    if (auto* open = OpenVenster<StaafDiagramPrintVenster>()) open->close();
    if (auto* open = OpenVenster<StaafDiagramOptiesVenster>()) open->close();
    BewaarVensterPositie(this, "Form51");
  } catch (const std::exception& ex) {
    BehandelFout(ex, shell_, FoutVorm::OpslagEnBox, FoutEinde::Advies());
  }
  // Outside the try block, so the window is signed off even when one of the steps above failed.
  MeldGesloten(this);
  QWidget::closeEvent(e);
}

/*
 * Runs the window that draws loads, results, deformations, mode shapes and influence lines of the
 * 2D model, one case per tab. Activeer rebuilds the tabs for the plot type and ends in TabKlik,
 * which sets the case shown and asks for a new picture through FormPaint. The drawing surface then
 * calls Render, which draws with TekenOp; clipboard and printer use TekenOp as well, with their
 * own canvas and scale. Bar marks, rubber band and animation frames lie over the finished picture
 * and need just a viewport update. Mouse events go to the graphical load input first and serve
 * zooming and bar picking when it does not take them.
 */
#include "plot2d/ui/belastingplotvenster2d.h"

#include <QAbstractButton>
#include <QAction>
#include <QButtonGroup>
#include <QCloseEvent>
#include <QComboBox>
#include <QFrame>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QShortcut>
#include <QSpinBox>
#include <QTabBar>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWheelEvent>

#include <cmath>
#include <typeinfo>

#include "calculation/ui/document.h"
#include "core/shell.h"
#include "draw2d/belastingplot2d.h"
#include "draw2d/eigenvormplot2d.h"
#include "draw2d/invloedslijnplot2d.h"
#include "draw2d/ui/qpaintercanvas.h"
#include "draw2d/ui/tekenvlak.h"
#include "draw2d/vervormingsplot2d.h"
#include "dynamics/eigenfrequenties.h"
#include "files/settingsstore.h"
#include "geometry/staafgeometrie.h"
#include "influencelines/invloedsordinaten2d.h"
#include "model/model.h"
#include "numbers/format.h"
#include "plot2d/geometriebediening.h"
#include "plot2d/geometriepicks2d.h"
#include "plot2d/ui/belastinginvoer2d.h"
#include "plot2d/ui/belastingplotoptiesvenster2d.h"
#include "plot2d/ui/geometrievenster2d.h"
#include "plot2d/ui/omhullendenvenster.h"
#include "plot2d/ui/resultaatkeuzevenster2d.h"
#include "plot2d/ui/resultaatplotkoppeling2d.h"
#include "plot2d/ui/staafdiagramvenster.h"
#include "plot2d/ui/vervormingsplotkoppeling2d.h"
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

// The drawing surface of the window, with the rubber band over the picture.
class BelastingTekenVlak : public TekenVlak {
 public:
  // With mouse tracking on, move events also arrive while no button is down. Marking the bar under
  // the pointer in a results plot depends on that.
  explicit BelastingTekenVlak(BelastingPlotVenster2D& venster) : TekenVlak(&venster), v_(venster) {
    viewport()->setMouseTracking(true);
  }

 protected:
  void Render(QImage& beeld, QPoint venster) override { v_.Render(beeld, venster); }
  void NaTekenen() override { emit v_.Getekend(); }
  void PasBeeldAan() override { v_.PasBeeldAan(); }
  // Painted over the picture that Render left, so a change in the marks, the animation frame or
  // the rubber band asks for viewport()->update() and not for FormPaint.
  void TekenOver(QPainter& p) override {
    v_.TekenMarkeringen(p);
    if (!v_.rubberband_) return;
    p.setPen(QPen(Qt::black, 1, Qt::DotLine));
    p.setBrush(Qt::NoBrush);
    p.drawRect(*v_.rubberband_);
  }
  // The four mouse handlers add Venster(), the scroll position, so the window works in coordinates
  // of the whole picture. With the picture scrolled by (300, 0), a press at (20, 40) of the
  // viewport is handed on as (320, 40).
  void mousePressEvent(QMouseEvent* e) override { v_.MuisNeer(e, e->position().toPoint() + Venster()); }
  void mouseMoveEvent(QMouseEvent* e) override { v_.MuisBeweeg(e, e->position().toPoint() + Venster()); }
  void mouseReleaseEvent(QMouseEvent* e) override { v_.MuisOp(e, e->position().toPoint() + Venster()); }
  void mouseDoubleClickEvent(QMouseEvent* e) override { v_.MuisDubbel(e, e->position().toPoint() + Venster()); }
  void leaveEvent(QEvent*) override {
    // The pointer left the plot: no bar stays drawn over.
    if (v_.staafOnderMuis_ == 0) return;
    v_.staafOnderMuis_ = 0;
    viewport()->update();
  }
  void wheelEvent(QWheelEvent* e) override {
    v_.Wiel(e->angleDelta().y());
    // Accepted, so that the wheel zooms and the event does not travel on to the parent widget.
    e->accept();
  }

 private:
  BelastingPlotVenster2D& v_;
};

namespace {

QToolButton* PlotKnop(QWidget* ouder, const char* naam, const QString& tekst, const QString& hint) {
  auto* k = new QToolButton(ouder);
  k->setObjectName(naam);
  k->setText(tekst);
  k->setToolTip(hint);
  k->setAutoRaise(true);
  return k;
}

}  // namespace

Model& BelastingPlotVenster2D::model() const { return document_.model(); }
Sessie& BelastingPlotVenster2D::sessie() const { return document_.sessie(); }

std::string BelastingPlotVenster2D::T(int n) const { return TResourceLocalizer::Tekst(instellingen().TaalOffset, n); }

BelastingPlotVenster2D* BelastingPlotVenster2D::Open(Document& document, const VensterDiensten& diensten,
                                                     QMdiArea* werkblad, Shell& shell, bool sluitOpen) {
  // With `sluitOpen` false an open window stays and a second one is made beside it.
  if (sluitOpen)
    if (auto* open = OpenVenster<BelastingPlotVenster2D>()) SluitVenster(open);
  auto* w = new BelastingPlotVenster2D(document, diensten, shell);
  if (werkblad) {
    QMdiSubWindow* sub = werkblad->addSubWindow(w);
    sub->setAttribute(Qt::WA_DeleteOnClose);
    const QSize plek = werkblad->viewport()->size();
    // Two thirds of the width and three quarters of the height of the workspace, but at least 700
    // x 500. A workspace of 1200 x 800 gives 800 x 600; one of 900 x 600 gives 600 x 450, which is
    // raised to 700 x 500.
    sub->resize(QSize(plek.width() * 2 / 3, plek.height() * 3 / 4).expandedTo(sub->minimumSizeHint()).expandedTo(QSize(700, 500)));
    sub->show();
    // The stored position (section "Form44"), on the workspace.
    if (!HerstelVensterPositie(w, "Form44")) sub->move(BinnenGebied(sub->geometry(), werkblad->viewport()->rect()).topLeft());
  } else {
    w->resize(w->sizeHint().expandedTo(QSize(800, 600)));
    w->show();
  }
  // Must follow show(): TabKlik asks whether ComboBox1 is visible, and Qt answers no as long as
  // the window around it has not been shown.
  w->Activeer();
  return w;
}

BelastingPlotVenster2D::BelastingPlotVenster2D(Document& document, const VensterDiensten& diensten, Shell& shell,
                                               QWidget* parent)
    : QWidget(parent), document_(document), diensten_(diensten), shell_(shell) {
  setObjectName("TForm44");
  setAttribute(Qt::WA_DeleteOnClose);
  MeldOpen(this);
  // A new calculation of the document: the results are read again at the next paint.
  connect(&document_, &Document::ResultatenGewijzigd, this, &BelastingPlotVenster2D::FormPaint);
  connect(&document_, &Document::ModelGewijzigd, this, &BelastingPlotVenster2D::FormPaint);
  // This window has no geometry plot of its own, so that type starts as the bar loads. The panels
  // made below read plotType_, so it has to be set before them.
  plotType_ = sessie().PlotType == PlotSoort::Geometrie ? PlotSoort::StaafBelastingen : sessie().PlotType;
  setToolTip(Q(T(4930)));
  setMinimumSize(350, 300);
  aanpassingen_.Basis = instellingen().Vensters.AanpassingBasis2D;
  NeemRasterUitKnopen();
  zoom_.ZoemStap = instellingen().Vensters.ZoomStapBelastingPlot2D;
  LeesPlotInstellingen2D(instellingen(), shell_);
  // The order of these steps is fixed by what they use: the tool bar disables the menu item
  // UITzoemen1, and Indelen places the controls of the steps before it and hands `balk` to the
  // load input.
  MaakMenu();
  QHBoxLayout* balk = MaakWerkbalk();
  MaakGevalKeuze();
  MaakVergroting();
  MaakDiagramAanpassing();
  MaakGevalLabelsEnKnoppen();
  MaakTekenVlak();
  Indelen(balk);
  PanelenNaarBerekening();

  // The line thickness at opening is kept as the base for resizeEvent and is put back by
  // closeEvent.
  regenboogVorig_ = instellingen().Vensters.RegenboogLijnDikte;
  Timer1 = new QTimer(this);
  Timer1->setObjectName("Timer1");
  // Applies to the first tick only; TimerTik then shortens the interval.
  Timer1->setInterval(1000);
  connect(Timer1, &QTimer::timeout, this, &BelastingPlotVenster2D::TimerTik);
  Timer1->start();
  if (diensten_.BelastingPlotGeopend) diensten_.BelastingPlotGeopend(plotType_);
}

// The lattice and snap size of graphical input, from the nodes; the model keeps its own.
void BelastingPlotVenster2D::NeemRasterUitKnopen() {
  const Model& m = model();
  raster_ = RasterVan(m);
  snap_ = m.SnapGrootte;
  // The lattice derived from the nodes replaces that of the model when the session has no lattice
  // determined yet or when one of the model's steps is 0. When nothing can be derived, the model's
  // values stay.
  if (const auto r = RasterUitKnopen(m); r && (!sessie().RasterCoordinatenBepaald || m.StepXRaster == 0 || m.StepYRaster == 0))
    raster_ = r->first, snap_ = r->second;
}

// The menu.
void BelastingPlotVenster2D::MaakMenu() {
  MainMenu1 = new QMenuBar(this);
  MainMenu1->setObjectName("MainMenu1");
  QMenu* plot = MainMenu1->addMenu(Q(T(1837)));
  plot->setObjectName("PlottenGeometrie1");
  plot->setToolTip(Q(T(1838)));
  const auto item = [this](QMenu* menu, const char* naam, int tekst, int hint, auto slot) {
    QAction* a = menu->addAction(Q(T(tekst)));
    a->setObjectName(naam);
    a->setToolTip(Q(T(hint)));
    connect(a, &QAction::triggered, this, slot);
    return a;
  };
  INzoemen1 = item(plot, "INzoemen1", 1910, 1911, &BelastingPlotVenster2D::InZoemenClick);
  UITzoemen1 = item(plot, "UITzoemen1", 1912, 1913, &BelastingPlotVenster2D::UitZoemenClick);
  NaarKlembord1 = item(plot, "NaarKlembord1", 1839, 1840, &BelastingPlotVenster2D::NaarKlembordClick);
  tekenopties1 = item(plot, "tekenopties1", 1914, 1915, &BelastingPlotVenster2D::TekenOptiesClick);
  NaarPrinter1 = item(plot, "NaarPrinter1", 1841, 1842, &BelastingPlotVenster2D::AfdrukkenClick);
}

// The tool bar: zoom, clipboard, options and printing; graphical load input adds its buttons
// to the row returned.
QHBoxLayout* BelastingPlotVenster2D::MaakWerkbalk() {
  DocPanel3 = new QWidget(this);
  DocPanel3->setObjectName("DocPanel3");
  DocPanel3->setToolTip(Q(T(1942)));
  auto* balk = new QHBoxLayout(DocPanel3);
  balk->setContentsMargins(0, 0, 0, 0);
  SpeedButton1 = PlotKnop(DocPanel3, "SpeedButton1", "+", Q(T(1927)));
  SpeedButton2 = PlotKnop(DocPanel3, "SpeedButton2", QString::fromUtf8("\u2212"), Q(T(1928)));
  SpeedButton5 = PlotKnop(DocPanel3, "SpeedButton5", {}, Q(T(1929)));
  SpeedButton4 = PlotKnop(DocPanel3, "SpeedButton4", {}, Q(T(130)));
  SpeedButton3 = PlotKnop(DocPanel3, "SpeedButton3", {}, Q(T(1930)));
  ZetPlotPictogrammen(SpeedButton5, SpeedButton4, SpeedButton3);
  for (QToolButton* k : {SpeedButton1, SpeedButton2, SpeedButton5, SpeedButton4, SpeedButton3}) balk->addWidget(k);
  connect(SpeedButton1, &QToolButton::clicked, this, &BelastingPlotVenster2D::InZoemenClick);
  connect(SpeedButton2, &QToolButton::clicked, this, &BelastingPlotVenster2D::UitZoemenClick);
  connect(SpeedButton5, &QToolButton::clicked, this, &BelastingPlotVenster2D::NaarKlembordClick);
  connect(SpeedButton4, &QToolButton::clicked, this, &BelastingPlotVenster2D::TekenOptiesClick);
  connect(SpeedButton3, &QToolButton::clicked, this, &BelastingPlotVenster2D::AfdrukkenClick);
  // Zooming out starts disabled; ZetZoomLabel enables it once the zoom factor is above 1.
  SpeedButton2->setEnabled(false);
  UITzoemen1->setEnabled(false);
  // No printing while the mode shapes are animated.
  SpeedButton3->setVisible(!instellingen().Vensters.AnimatieEigenvormen2D);
  return balk;
}

// Base cases or combinations.
void BelastingPlotVenster2D::MaakGevalKeuze() {
  const Model& m = model();
  Panel6 = new QWidget(this);
  Panel6->setObjectName("Panel6");
  Panel6->setToolTip(Q(T(1845)));
  auto* p6 = new QHBoxLayout(Panel6);
  p6->setContentsMargins(0, 0, 0, 0);
  RadioButton1 = new QRadioButton(Q(T(1871)), Panel6);
  RadioButton1->setObjectName("RadioButton1");
  RadioButton2 = new QRadioButton(Q(T(1872)), Panel6);
  RadioButton2->setObjectName("RadioButton2");
  auto* groep = new QButtonGroup(Panel6);
  groep->addButton(RadioButton1);
  groep->addButton(RadioButton2);
  p6->addWidget(RadioButton1);
  p6->addWidget(RadioButton2);
  RadioButton1->setChecked(true);
  // Combinations can be chosen when the model has them, the plot type shows them and the model is
  // linear. CombinatiesClick tests the last condition again.
  RadioButton2->setEnabled(m.AantalCombinaties > 0 && ToontCombinaties(plotType_) && !NietLineairModel2D(m));
  connect(RadioButton1, &QRadioButton::clicked, this, &BelastingPlotVenster2D::BasisGevallenClick);
  connect(RadioButton2, &QRadioButton::clicked, this, &BelastingPlotVenster2D::CombinatiesClick);
}

// Magnification of deformations, mode shapes and influence lines.
void BelastingPlotVenster2D::MaakVergroting() {
  Panel4 = new QWidget(this);
  Panel4->setObjectName("Panel4");
  Panel4->setToolTip(Q(T(1943)));
  auto* p4 = new QHBoxLayout(Panel4);
  p4->setContentsMargins(0, 0, 0, 0);
  auto* Label5 = new QLabel(Q(T(4079)), Panel4);
  Label5->setObjectName("Label5");
  Edit1 = new QLineEdit(Panel4);
  Edit1->setObjectName("Edit1");
  Edit1->setToolTip(Q(T(1908)));
  Edit1->setMaximumWidth(90);
  // Wide enough for a factor such as "400.000" however narrow the window.
  Edit1->setMinimumWidth(std::min(90, Edit1->fontMetrics().horizontalAdvance(QStringLiteral("0000.000")) + 12));
  UpDown2 = new QSpinBox(Panel4);
  UpDown2->setObjectName("UpDown2");
  UpDown2->setRange(0, 500);
  UpDown2->setValue(15);
  p4->addWidget(Label5);
  p4->addWidget(Edit1);
  p4->addWidget(UpDown2);
  connect(Edit1, &QLineEdit::textEdited, this, &BelastingPlotVenster2D::VergrotingGetypt);
  // valueChanged hands over the new position, while VergrotingPijlKlik works with the one before
  // it, so that one is kept in a property. The first click up from 15 calls the handler with 15
  // and stores 16; the next click passes 16.
  UpDown2->setProperty("vorige", 15);
  connect(UpDown2, &QSpinBox::valueChanged, this, [this](int nieuw) {
    // The handler reads the position before the click.
    const int oud = UpDown2->property("vorige").toInt();
    // Stored before the call, because VergrotingPijlKlik may itself put the property back to 15.
    // The other way round, that reset would be overwritten.
    UpDown2->setProperty("vorige", nieuw);
    VergrotingPijlKlik(oud);
  });
}

// Magnification of the result diagrams (shown when plot type 3 draws).
void BelastingPlotVenster2D::MaakDiagramAanpassing() {
  Panel1 = new QWidget(this);
  Panel1->setObjectName("Panel1");
  Panel1->setToolTip(Q(T(1947)));
  auto* p1 = new QHBoxLayout(Panel1);
  p1->setContentsMargins(0, 0, 0, 0);
  Label7 = new QLabel(Q(T(4946)), Panel1);
  Label7->setObjectName("Label7");
  MaskEdit1 = new QLineEdit(Panel1);
  MaskEdit1->setObjectName("MaskEdit1");
  MaskEdit1->setToolTip(Q(T(1947)));
  MaskEdit1->setMaximumWidth(80);
  UpDown1 = new QSpinBox(Panel1);
  UpDown1->setObjectName("UpDown1");
  UpDown1->setToolTip(Q(T(1947)));
  UpDown1->setRange(0, 500);
  UpDown1->setValue(15);
  // Needed for the same reason as with UpDown2: AanpassingPijlKlik gets the position before the
  // click. The value is set before the connection is made, so this start value triggers no
  // handler.
  UpDown1->setProperty("vorige", 15);
  p1->addWidget(Label7);
  p1->addWidget(MaskEdit1);
  p1->addWidget(UpDown1);
  Panel1->hide();
  connect(MaskEdit1, &QLineEdit::textEdited, this, &BelastingPlotVenster2D::AanpassingGetypt);
  connect(UpDown1, &QSpinBox::valueChanged, this, [this](int nieuw) {
    // The handler reads the position before the click.
    const int oud = UpDown1->property("vorige").toInt();
    UpDown1->setProperty("vorige", nieuw);
    AanpassingPijlKlik(oud);
  });
}

// Case caption and number, zoom label, help and close.
void BelastingPlotVenster2D::MaakGevalLabelsEnKnoppen() {
  Bevel1 = new QFrame(this);
  Bevel1->setObjectName("Bevel1");
  Bevel1->setFrameShape(QFrame::StyledPanel);
  auto* b1 = new QHBoxLayout(Bevel1);
  b1->setContentsMargins(4, 1, 4, 1);
  Label1 = new QLabel(Q(T(1901)), Bevel1);
  Label1->setObjectName("Label1");
  Label2 = new QLabel(Bevel1);
  Label2->setObjectName("Label2");
  Label2->setMinimumWidth(30);
  b1->addWidget(Label1);
  b1->addWidget(Label2);
  Label3 = new QLabel(this);
  Label3->setObjectName("Label3");
  Label3->setMinimumWidth(140);

  BitBtn1 = new QPushButton(Q(T(364)), this);
  BitBtn1->setObjectName("BitBtn1");
  BitBtn2 = new QPushButton(Q(T(363)), this);
  BitBtn2->setObjectName("BitBtn2");
  VerbindHelpKnop(BitBtn2);
  connect(BitBtn1, &QPushButton::clicked, this, [this] { SluitVenster(this); });
}

// The drawing surface and the case tabs with their drop-down.
void BelastingPlotVenster2D::MaakTekenVlak() {
  ScrollBox1 = new BelastingTekenVlak(*this);
  ScrollBox1->setObjectName("ScrollBox1");
  // Image1 is the viewport of the drawing surface, not a separate widget. Cursor, hint and
  // update() calls on Image1 therefore work on the visible part of the picture.
  Image1 = ScrollBox1->viewport();
  Image1->setToolTip(Q(T(1909)));
  TabSet1 = new QTabBar(this);
  TabSet1->setObjectName("TabSet1");
  TabSet1->setExpanding(false);
  TabSet1->setUsesScrollButtons(true);
  TabSet1->setShape(QTabBar::RoundedSouth);
  // Makes Qt send the hover events to the tab bar from which eventFilter refreshes the hint.
  TabSet1->setAttribute(Qt::WA_Hover);
  TabSet1->installEventFilter(this);
  ComboBox1 = new QComboBox(this);
  ComboBox1->setObjectName("ComboBox1");
  ComboBox1->setToolTip(Q(T(4574)));
  ComboBox1->setMinimumContentsLength(6);
  connect(TabSet1, &QTabBar::currentChanged, this, &BelastingPlotVenster2D::TabKlik);
  // activated comes from a choice by the user, not from setCurrentIndex. TabKlik can therefore set
  // the drop-down to follow the tab without starting a round between the two.
  connect(ComboBox1, &QComboBox::activated, this, [this](int i) {
    if (TabSet1->isVisible() && i < TabSet1->count()) TabSet1->setCurrentIndex(i);
  });
}

// Layout: tools on top, graphical load input under them, the picture, the tab bar with its
// drop-down below.
void BelastingPlotVenster2D::Indelen(QHBoxLayout* balk) {
  auto* boven = new QHBoxLayout;
  boven->addWidget(DocPanel3);
  boven->addWidget(Panel6);
  boven->addWidget(Panel4);
  boven->addWidget(Panel1);
  boven->addWidget(Bevel1);
  boven->addWidget(Label3);
  boven->addStretch(1);
  boven->addWidget(BitBtn2);
  boven->addWidget(BitBtn1);
  auto* onder = new QHBoxLayout;
  onder->addWidget(TabSet1, 1);
  onder->addWidget(ComboBox1);
  auto* lay = new QVBoxLayout(this);
  lay->setContentsMargins(3, 2, 3, 2);
  lay->setSpacing(2);
  lay->setMenuBar(MainMenu1);
  lay->addLayout(boven);
  // Graphical load input: its mode buttons on the tool bar, its kind bars, drag hint and
  // undo and redo below it; Ctrl+Z and Ctrl+Y (and Ctrl+P) act from every control.
  auto* invoerBalk = new QHBoxLayout;
  // Made after the drawing surface and the tab bar exist, and before Activeer, which calls invoer_
  // without a null test. Its controls go partly on the tool bar and partly on the row below.
  invoer_ = new BelastingInvoer2D(document_, *this, shell_, MainMenu1, balk, invoerBalk);
  invoerBalk->addStretch(1);
  lay->addLayout(invoerBalk);
  const auto toets = [this](const char* volgorde, auto actie) {
    auto* s = new QShortcut(QKeySequence(QString::fromLatin1(volgorde)), this);
    s->setContext(Qt::WidgetWithChildrenShortcut);
    connect(s, &QShortcut::activated, this, actie);
  };
  toets("Ctrl+Z", [this] { invoer_->UndoButtonClick(); });
  toets("Ctrl+Y", [this] { invoer_->RedoButtonClick(); });
  toets("Ctrl+P", [this] { AfdrukkenClick(); });
  lay->addWidget(ScrollBox1, 1);
  lay->addLayout(onder);
}

// Panels by the kind of calculation.
void BelastingPlotVenster2D::PanelenNaarBerekening() {
  const Model& m = model();
  const bool invloed = m.AantalInvloedslijnen > 0 && m.StatischeBerekening;
  if (!m.StatischeBerekening) {
    Panel6->hide();
    // A calculation that is not static keeps its magnification in vfvDyn_; the static plots and
    // influence lines use schaalFactorVervorming_. The handlers of the edit and the arrow choose
    // between them by the same test.
    vfvDyn_ = StartVergrotingEigenTrillingen(m);
    Panel4->setVisible(ToontVergroting(plotType_));
    Edit1->setText(Q(StrFixed(vfvDyn_, 7, 2)).trimmed());
    eigenMode_ = 1;
  } else if (invloed) {
    Panel4->setVisible(ToontVergroting(plotType_));
    Panel6->hide();
    double som = 0;
    // The load systems are numbered from 1, so index 0 is skipped. The size test guards against a
    // table shorter than the count.
    for (int k = 1; k <= m.AantalLastStelsels && k < static_cast<int>(m.InvloedslijnLastStelsel.size()); ++k)
      som += m.InvloedslijnLastStelsel[k][2];
    const double gem = m.AantalLastStelsels > 0 ? som / m.AantalLastStelsels : 0;
    // True when all nodes have the same second coordinate as the first node, as with a straight
    // horizontal beam.
    bool vlak = true;
    for (int n = 1; n < m.AantalKnopen && n < static_cast<int>(m.KnoopCoordinaten.size()); ++n)
      vlak = vlak && m.KnoopCoordinaten[n].size() > 1 && m.KnoopCoordinaten[0].size() > 1 &&
             m.KnoopCoordinaten[n][1] == m.KnoopCoordinaten[0][1];
    // The start factor is the inverse of the mean load, twenty times larger for a flat model,
    // rounded to two decimals and at least 0.01. A mean of 75 gives 20 / 75 = 0.27 when flat. A
    // mean of 300 in a model that is not flat gives 0.0033, which rounds to 0 and becomes 0.01.
    // Without load the factor is 0.05.
    double f = gem == 0 ? 0.05 : (vlak ? 20 / gem : 1 / gem);
    f = std::round(f * 100) / 100;
    if (f <= 0.01) f = 0.01;
    schaalFactorVervorming_ = f;
    Edit1->setText(Q(StrFixed(f, 8, 3)).trimmed());
  } else {
    Panel4->setVisible(plotType_ == PlotSoort::Vervormingen);
    Panel6->setVisible(ToontCombinaties(plotType_));
  }
}

BelastingPlotVenster2D::~BelastingPlotVenster2D() { MeldGesloten(this); }

QString BelastingPlotVenster2D::TabHint() const {
  const Model& m = model();
  const int tab = TabSet1->currentIndex();
  // Mode shapes and influence lines have no load case to describe, so their tabs get an empty
  // hint.
  if (!m.StatischeBerekening || m.AantalInvloedslijnen > 0 || tab < 0 || TabSet1->isHidden()) return {};
  return Q(GevalOmschrijving(m, basis_, tab + 1));
}

bool BelastingPlotVenster2D::eventFilter(QObject* object, QEvent* e) {
  // The hint of the case tabs is the description of the case chosen, as it is now: set
  // while the pointer moves over the tabs, since the program's hint window takes the
  // tooltip event itself before this window sees it.
  if (object == TabSet1 && (e->type() == QEvent::HoverEnter || e->type() == QEvent::HoverMove ||
                            e->type() == QEvent::ToolTip))
    TabSet1->setToolTip(TabHint());
  return QWidget::eventFilter(object, e);
}

// Gives the case to draw, counted from 0. In a non-linear model the results exist for one base
// case, which has a single tab; its number then comes from the model and not from the tab. With
// calculated case 3 the tab index is 0 and the answer is 2. Without tabs currentIndex() is -1 and
// the answer is 0.
int BelastingPlotVenster2D::Getoond() const {
  const Model& m = model();
  if (NietLineairModel2D(m) && ToontUitkomsten(plotType_))
    return std::max(0, m.NietLineairBasisBelastingGeval - 1);
  return std::max(0, TabSet1 ? TabSet1->currentIndex() : 0);
}

QString BelastingPlotVenster2D::HelpOnderdeel() const {
  const Model& m = model();
  switch (plotType_) {
    case PlotSoort::StaafBelastingen: return "staafbelastingen";
    case PlotSoort::KnoopBelastingen: return "knoopbelastingen";
    case PlotSoort::Resultaten: return "resultaten";
    case PlotSoort::Vervormingen:
    case PlotSoort::Invloedslijnen:
      // Tested first, so an animation gets its own topic before the kind of calculation is looked
      // at.
      if (instellingen().Vensters.AnimatieEigenvormen2D) return "eigenvormen animatie";
      if (!m.StatischeBerekening) return "eigenvormen";
      return m.AantalInvloedslijnen > 0 ? "invloedslijnen" : "vervormingen";
    case PlotSoort::Geometrie:
    case PlotSoort::Vervormingen3D:
    case PlotSoort::Vormen3D: break;  // the window's own topic
  }
  return {};
}

// The picture is the viewport times the zoom factor: a viewport of 800 x 600 at factor 1.5 gives
// 1200 x 900, which the surface scrolls through.
QSize BelastingPlotVenster2D::BeeldGrootte() const {
  const QSize z = ScrollBox1 ? ScrollBox1->viewport()->size() : size();
  return {static_cast<int>(std::lround(z.width() * zoom_.ZoomFactor)),
          static_cast<int>(std::lround(z.height() * zoom_.ZoomFactor))};
}

void BelastingPlotVenster2D::VoegTabToe(int n) {
  const Model& m = model();
  if (!m.StatischeBerekening) {
    ComboBox1->addItem(QString::number(n));
    TabSet1->addTab(Q(T(5220) + " ") + QString::number(n));
  } else if (m.AantalInvloedslijnen > 0) {
    const int k = (n - 1) / 3 + 1;
    const char* grootheid[] = {"N", nullptr, "M"};
    const std::string g = (n - 1) % 3 == 1 ? T(4028) : grootheid[(n - 1) % 3];
    // The line number is added for each of its three tabs, so that an index in the drop-down is
    // also the index of the tab.
    ComboBox1->addItem(QString::number(k));
    TabSet1->addTab(Q(T(1898) + std::to_string(k) + "(" + g + ")"));
  } else {
    ComboBox1->addItem(QString::number(n));
    TabSet1->addTab(Q(TabTekstGeval(n, basis_, instellingen().TaalOffset)));
  }
}

// Has to be called again after a change of plot type or of base cases against combinations, as it
// rebuilds everything that depends on them.
void BelastingPlotVenster2D::Activeer() {
  try {
    const Model& m = model();
    // Removing and adding tabs would emit currentChanged and run TabKlik on a half-filled bar. The
    // signals stay blocked to the end of the try block, which is why TabKlik is called by hand
    // there.
    const QSignalBlocker stil(TabSet1);
    while (TabSet1->count()) TabSet1->removeTab(0);
    ComboBox1->clear();
    ComboBox1->show();
    // The radio button decides, not the earlier value of basis_; a case below may still force base
    // cases.
    basis_ = RadioButton1->isChecked();
    enveloppes_ = plotType_ == PlotSoort::Resultaten && sessie().EnveloppesGrafisch.EnveloppesAfbeelden;
    const bool nietLineair = NietLineairModel2D(m);
    int n = 0;
    switch (plotType_) {
      case PlotSoort::StaafBelastingen:
      case PlotSoort::KnoopBelastingen:
      case PlotSoort::Resultaten:
      case PlotSoort::Vervormingen:
        if (!m.StatischeBerekening && plotType_ == PlotSoort::Vervormingen) {
          n = 0;  // no mode tab without natural-frequency results
          if (const auto e = EigenResultaten2D(document_.Resultaten()))
            n = static_cast<int>(e->EigenWaarden.size());
        } else if (plotType_ == PlotSoort::Resultaten && enveloppes_) {
          // Envelopes get no tabs: n stays 0 and the drop-down is hidden.
          ComboBox1->hide();
        } else if (nietLineair && ToontUitkomsten(plotType_)) {
          basis_ = true;
          // The one tab is added here with the number of the calculated case, so n stays 0 and the
          // loop below adds nothing.
          n = 0;
          ComboBox1->addItem(QString::number(m.NietLineairBasisBelastingGeval));
          TabSet1->addTab(Q(TabTekstGeval(m.NietLineairBasisBelastingGeval, true, instellingen().TaalOffset)));
        } else {
          // Bar loads of a geometrically non-linear model are shown per base case, even when
          // combinations are chosen.
          if (!basis_ && m.GeometrischNietLineair2D && plotType_ == PlotSoort::StaafBelastingen) basis_ = true;
          n = basis_ ? m.AantalBasisBelastingen : m.AantalCombinaties;
        }
        break;
      case PlotSoort::Invloedslijnen: {
        // Three cases per influence line: its normal force, shear force and moment.
        const auto& r = document_.Resultaten().Invloedslijnen2D;
        // The calculated lines count when there are results, else the number in the model. Two
        // lines give six tabs.
        n = 3 * (r ? static_cast<int>(r->ordinaten.size()) : m.AantalInvloedslijnen);
        break;
      }
      case PlotSoort::Geometrie:  // shown as the bar loads (the constructor)
      case PlotSoort::Vervormingen3D:
      case PlotSoort::Vormen3D:  // 3D kinds: drawn by the 3D plot window
        break;
    }
    for (int i = 1; i <= n; ++i) VoegTabToe(i);
    LeesGrafischeRichting(instellingen(), shell_);
    LeesPlotInstellingen2D(instellingen(), shell_);
    LeesSchalenBelastingen(instellingen(), shell_);

    invoer_->PlotTypeGewijzigd(plotType_);
    // Captions by plot type.
    switch (plotType_) {
      case PlotSoort::StaafBelastingen: setWindowTitle(Q(T(1899))); break;
      case PlotSoort::KnoopBelastingen: setWindowTitle(Q(T(1900))); break;
      // Left empty here: TekenOp fills in the caption that the results plot returns.
      case PlotSoort::Resultaten: setWindowTitle(QString()); break;
      case PlotSoort::Vervormingen:
        setWindowTitle(
            Q(T(m.StatischeBerekening ? 1903 : (instellingen().Vensters.AnimatieEigenvormen2D ? 1904 : 1905))));
        break;
      case PlotSoort::Invloedslijnen: setWindowTitle(Q(T(1906))); break;
      case PlotSoort::Geometrie:
      case PlotSoort::Vervormingen3D:
      case PlotSoort::Vormen3D: break;
    }
    Label1->setText(Q(T(plotType_ == PlotSoort::Invloedslijnen                           ? 1907
                        : plotType_ == PlotSoort::Vervormingen && !m.StatischeBerekening ? 557
                        : basis_                                                         ? 1901
                                                                                         : 1902)));
    // An envelope is no one case: its cases are named on the plot.
    Bevel1->setVisible(!enveloppes_);
    // The case kept, else the first.
    int tab = m.StatischeBerekening ? zBelGevVasthouden_ : eigenMode_ - 1;
    if (tab < 0 || tab >= TabSet1->count()) tab = 0;
    if (TabSet1->count()) TabSet1->setCurrentIndex(tab);
    plot_.PlotHerschalen = true;
    // From here on Render draws; before this it leaves the picture white.
    formBestaat_ = true;
    aanpassingen_.Teller = 0;
    aanpassingen_.VorigePositie = 1;
    if (plotType_ == PlotSoort::Invloedslijnen)
      ZetAanpassingBasis(m.StatischeBerekening ? schaalFactorVervorming_ : vfvDyn_);
    // Runs also when there are no tabs, with index -1, so that an envelope plot is drawn too.
    TabKlik(TabSet1->currentIndex());
  } catch (const std::exception& e) {
    Fout(e, 59);
  }
}

// Takes over the case of tab `index` for the labels, the session, the diagram window and the load
// input. An index of -1, a bar without tabs, leaves the kept case as it was.
void BelastingPlotVenster2D::TabKlik(int index) {
  try {
    const Model& m = model();
    if (index >= 0 && ComboBox1->isVisible() && index < ComboBox1->count()) ComboBox1->setCurrentIndex(index);
    if (m.StatischeBerekening) {
      int geval = Getoond();
      if (m.AantalInvloedslijnen > 0)
        Label2->setText(QString::number(static_cast<int>((geval + 1) / 3.1) + 1));
      else
        Label2->setText(Q(StrInt(geval + 1, 3)));
      if (index >= 0) zBelGevVasthouden_ = index;
      sessie().HuidigBasisBelastingGeval = geval;
      startForm_ = false;
      // The per-bar diagrams follow the case.
      if (auto* diagram = OpenVenster<StaafDiagramVenster>(); diagram && diagram->Basis() == basis_ && index >= 0)
        diagram->KiesGeval(basis_, index);
    } else {
      eigenMode_ = std::max(0, index) + 1;
      Label2->setText(Q(StrInt(eigenMode_, 2)));
    }
    // Zero means that the arrow has no base yet; the next click on it takes the factor then in the
    // edit.
    vfvOorspr_ = 0;
    // Every case gets a factor of its own proposed, until the engineer sets one.
    vergrotingGezet_ = false;
    aanpassingen_.Teller = 0;
    if (invoer_) invoer_->GevalGewisseld();
    FormPaint();
  } catch (const std::exception& e) {
    Fout(e, 0);
  }
}

void BelastingPlotVenster2D::BasisGevallenClick() {
  try {
    basis_ = true;
    Label1->setText(Q(T(1901)));
    // Base cases and combinations have separate numbering, so a change between them starts at the
    // first tab.
    zBelGevVasthouden_ = 0;
    Activeer();
  } catch (const std::exception& e) {
    Fout(e, 63);
  }
}

void BelastingPlotVenster2D::CombinatiesClick() {
  try {
    // A non-linear model has no combinations.
    if (NietLineairModel2D(model())) {
      // setChecked does not emit clicked, so BasisGevallenClick does not run and the plot stays as
      // it was.
      RadioButton1->setChecked(true);
      return;
    }
    basis_ = false;
    Label1->setText(Q(T(1902)));
    zBelGevVasthouden_ = 0;
    Activeer();
  } catch (const std::exception& e) {
    Fout(e, 0);
  }
}

void BelastingPlotVenster2D::VergrotingGetypt(const QString& tekst) {
  double v = model().StatischeBerekening ? schaalFactorVervorming_ : vfvDyn_;
  if (!LeesVergroting(tekst.toStdString(), v)) return;  // no number: the old value stays
  (model().StatischeBerekening ? schaalFactorVervorming_ : vfvDyn_) = v;
  // Stops the deformation plot from proposing a factor over the typed one. TabKlik clears the flag
  // for the next case.
  vergrotingGezet_ = true;
  FormPaint();
}

void BelastingPlotVenster2D::VergrotingPijlKlik(int positie) {
  if (vfvOorspr_ == 0) {
    // The base of the arrow is the factor typed last.
    double v = 1;
    // When the text is not a number, v stays 1 and the arrow starts from there.
    LeesVergroting(Edit1->text().toStdString(), v);
    vfvOorspr_ = v;
    // Without the blocker setValue would emit valueChanged and call this handler again from within
    // itself. The property is then set by hand, as the connected function that normally does it is
    // not run.
    const QSignalBlocker stil(UpDown2);
    UpDown2->setValue(15);
    UpDown2->setProperty("vorige", 15);
  }
  // With base 1 the product below is just the factor taken from the edit.
  if (model().AantalInvloedslijnen > 0) ZetAanpassingBasis(1);
  const double f = VergrotingVanPijl(positie, vfvOorspr_ * aanpassingen_.Basis);
  (model().StatischeBerekening ? schaalFactorVervorming_ : vfvDyn_) = f;
  vergrotingGezet_ = true;
  // setText does not emit textEdited, so VergrotingGetypt is not called for this text.
  Edit1->setText(Q(FloatToStr(f)));
  FormPaint();
}

void BelastingPlotVenster2D::AanpassingGetypt(const QString& tekst) {
  if (!LeesVergroting(tekst.toStdString(), aanpassing_)) return;  // no number: the old value stays
  FormPaint();
}

// Kept in the settings as well, because the constructor of the next window takes its start value
// from there.
void BelastingPlotVenster2D::ZetAanpassingBasis(double basis) {
  aanpassingen_.Basis = instellingen().Vensters.AanpassingBasis2D = basis;
}

void BelastingPlotVenster2D::AanpassingPijlKlik(int positie) {
  aanpassing_ = aanpassingen_.Klik(positie);
  instellingen().Vensters.AanpassingBasis2D = aanpassingen_.Basis;
  MaskEdit1->setText(Q(StrFixed(aanpassing_, 6, 3)).trimmed());
  FormPaint();
}

void BelastingPlotVenster2D::TimerTik() {
  // After the first tick the timer runs at 100 ms, ten animation steps a second. The conditions
  // are tested at each tick, so the animation follows a change of plot type without the timer
  // being started or stopped.
  Timer1->setInterval(100);
  if (instellingen().Vensters.AnimatieEigenvormen2D && plotType_ == PlotSoort::Vervormingen &&
      !model().StatischeBerekening)
    AnimatieStap();
}

// Draws the present plot on any canvas, with the scale held in `plot`. The window passes plot_;
// clipboard and printer pass a state of their own, so their scale does not disturb the picture on
// the screen. `nieuweZoom` is the rectangle just dragged, empty otherwise.
TekenUitkomst2D BelastingPlotVenster2D::TekenOp(Canvas& canvas, PlotToestand2D& plot, std::optional<Rechthoek> nieuweZoom) {
  const Instellingen& in = instellingen();
  const Model& m = model();
  TekenOpties2D o;
  o.venster = 2;
  o.tekenModus = 2;
  const std::string& pad = sessie().Databestand;
  // Keeps what follows the last slash of either kind: "map/ligger.dat" becomes "ligger.dat".
  // Without a slash the whole text is used.
  o.bestandsNaam = pad.substr(pad.find_last_of("/\\") == std::string::npos ? 0 : pad.find_last_of("/\\") + 1);
  o.taalOffset = in.TaalOffset;
  // The font follows the size of the image, unless a fixed size is chosen.
  const QSize b = BeeldGrootte();
  const QScreen* scherm = screen() ? screen() : QGuiApplication::primaryScreen();
  const int breed = scherm ? scherm->size().width() : 1920;
  // The size grows with the picture relative to the screen width. On a screen 1920 wide, a picture
  // of 2400 x 1600 gives 4000 * 9 / 1920 = 18.75, so 19; one of 1200 x 800 gives 9 and is raised
  // to the minimum of 10.
  o.fontGrootte = in.FontOpnieuwIngesteld ? in.AlgemeneFontGrootte
                                          : std::max(10, static_cast<int>(std::lround((b.width() + b.height()) * 9.0 / breed)));
  o.fontNaam = in.AlgemeneFontNaam.empty() ? "Arial" : in.AlgemeneFontNaam;
  o.knopenPlotten = in.KnopenPlotten;
  o.stavenPlotten = in.StavenPlotten;
  o.beeldvullend = in.Beeldvullend;
  o.emacht = in.UitvoerEmachtFormaat;
  o.antiAliasing = instellingen().Vensters.AntiAliasingLijnen2D;
  o.berekeningUitgevoerd = sessie().BerekeningUitgevoerdStatisch;
  // A rectangle zoom holds for the window and not for the printed page.
  o.gezoemd = zoemen_ && !printen_;
  o.schaal.Beeldvullend = in.Beeldvullend;
  o.schaal.NieuweZoom = nieuweZoom;
  o.schaal.ResultaatVenster = true;
  BelastingPlotOpties2D bo;
  bo.plotType = PlotNummer(plotType_);
  bo.basis = basis_;
  bo.getoond = Getoond();
  bo.waardenPlotten = in.WaardenPlotten;
  bo.emacht = in.UitvoerEmachtFormaat;
  bo.schalenOverGevallen = in.SchalenBelastingenOverBelastinggevallen;
  bo.gezoemd = o.gezoemd;
  bo.taalOffset = in.TaalOffset;
  Tekenaar2D t(canvas, plot, o.fontGrootte, o.fontNaam);
  switch (plotType_) {
    case PlotSoort::StaafBelastingen:
    case PlotSoort::KnoopBelastingen:
      // When the test fails, the break leads to the geometry drawing at the end of the function.
      if (m.StatischeBerekening) return PlotBelastingen2D(m, t, o, bo);
      break;
    case PlotSoort::Resultaten:
      if (m.StatischeBerekening) {
        const ResultaatPlotUitkomst2D u = TekenResultaatPlotVenster2D(*this, t, o);
        // Compared first, so that a repaint with the same caption does not set the window title
        // again.
        if (windowTitle().toStdString() != u.bijschrift) setWindowTitle(Q(u.bijschrift));
        return u.frame;
      }
      break;
    case PlotSoort::Vervormingen:
    case PlotSoort::Invloedslijnen: return TekenVervormingOfLijnen(t, o);
    case PlotSoort::Geometrie:
    case PlotSoort::Vervormingen3D:
    case PlotSoort::Vormen3D: break;
  }
  // Else (loads or results of a model without a static calculation): the geometry.
  o.stavenGrijs = false;
  o.titel = windowTitle().toStdString();
  return TekenGeometrie2D(m, t, o);
}

void BelastingPlotVenster2D::Render(QImage& beeld, QPoint venster) {
  beeld.fill(Qt::white);
  // A new picture starts the animation over and drops the frame shown, which belonged to the old
  // picture.
  animatie_ = EigenvormAnimatie2D{};
  animatieFractie_.reset();
  if (!formBestaat_) return;
  try {
    QPainter p(&beeld);
    const QSize grootte = BeeldGrootte();
    QPainterCanvas canvas(p, grootte.width(), grootte.height(), venster);
    // The drawing area in plot_ must fit the picture size before TekenOp draws with it.
    KiesTekenGebied(plot_, grootte.width(), grootte.height());
    TekenOp(canvas, plot_, nieuweZoom_);
    // The rectangle is used for one drawing. Its corners are pixels of the previous scale and
    // would mean something else in the next one.
    nieuweZoom_.reset();
  } catch (const std::exception& e) {
    // A failure is written on the picture; no box inside a paint.
    QPainter p(&beeld);
    p.setPen(Qt::red);
    p.drawText(10, 20, QString::fromUtf8(e.what()));
  }
}

void BelastingPlotVenster2D::FormPaint() {
  if (ScrollBox1) ScrollBox1->Vernieuw();
}

void BelastingPlotVenster2D::PasBeeldAan() {
  if (ScrollBox1) ScrollBox1->PasBereikAan(BeeldGrootte());
}

void BelastingPlotVenster2D::ZetZoomLabel(int tekst) {
  Label3->setText(Q(ZoomTekst(zoom_.ZoomFactor, instellingen().TaalOffset, tekst)));
  const bool uit = zoom_.ZoomFactor > 1;
  SpeedButton2->setEnabled(uit);
  UITzoemen1->setEnabled(uit);
}

void BelastingPlotVenster2D::InZoemenClick() {
  // When ZoomIn refuses, the picture and the label stay as they are and the user gets a warning,
  // with a sound if the settings ask for it.
  if (!ZoomIn(zoom_)) {
    if (instellingen().GeluidBoodschap) shell_.Speel(Geluid::Uitroep);
    shell_.Waarschuwing(T(4947));
    return;
  }
  ZetZoomLabel(1957);
  // The picture gets another size, so the scale must be worked out again. The scroll range is set
  // before the repaint so that both use the new size.
  plot_.PlotHerschalen = true;
  PasBeeldAan();
  FormPaint();
}

void BelastingPlotVenster2D::UitZoemenClick() {
  ZoomUit(zoom_);
  ZetZoomLabel(1958);
  plot_.PlotHerschalen = true;
  PasBeeldAan();
  FormPaint();
}

// Undoes both kinds of zoom at once: the dragged rectangle (zoemen_, nieuweZoom_) and the enlarged
// picture (ZoomFactor). A rubber band still being dragged is dropped as well.
void BelastingPlotVenster2D::ZoomTerug() {
  zoemen_ = false;
  nieuweZoom_.reset();
  zoom_.ZoomFactor = 1;
  rechthoekBezig_ = false;
  rubberband_.reset();
  plot_.PlotHerschalen = true;
  ZetZoomLabel(1958);
  PasBeeldAan();
  FormPaint();
}

void BelastingPlotVenster2D::Wiel(int delta) {
  if (delta == 0) return;
  // The first turn of the wheel changes the step for good: the zoom buttons and menu items use
  // 1.05 afterwards too, and a later window takes it from the settings. Each wheel event is one
  // step, whatever the size of `delta`; its sign gives the direction.
  instellingen().Vensters.ZoomStapBelastingPlot2D = 1.05;
  zoom_.ZoemStap = instellingen().Vensters.ZoomStapBelastingPlot2D;
  if (delta < 0) UitZoemenClick();
  else InZoemenClick();
}

void BelastingPlotVenster2D::MuisNeer(QMouseEvent* e, QPoint p) {
  // A press on a bar or node in load input belongs to the input, not to the rubber band.
  if (invoer_ && invoer_->MuisNeer(p, e->button())) return;
  if (e->button() == Qt::RightButton) {
    ZoomTerug();
    return;
  }
  if (e->button() == Qt::LeftButton) {
    zoemen_ = false;
    rechthoekBezig_ = true;
    // anker_ is the start of the rubber band and also the point from which MuisOp judges whether
    // this was a click.
    anker_ = p;
    rubberband_.reset();
  }
}

void BelastingPlotVenster2D::MuisBeweeg(QMouseEvent* e, QPoint p) {
  if (invoer_ && invoer_->MuisBeweeg(p, e->buttons())) return;
  // Result plots: the bar under the pointer is drawn over; a click shows it.
  if (plotType_ == PlotSoort::Resultaten && !(e->buttons() & Qt::LeftButton)) {
    const int b = StaafOnderMuis2D(model(), plot_, p.x(), p.y(), kStaafPickTolerantie);
    // The picture is updated when the pointer reaches another bar or leaves one, not at each move.
    // Number 0 stands for no bar and brings back the arrow cursor and the general hint.
    if (b != staafOnderMuis_) {
      staafOnderMuis_ = b;
      Image1->setCursor(b ? Qt::CrossCursor : Qt::ArrowCursor);
      Image1->setToolTip(Q(b ? T(347) + IntToStr(b) : T(4496)));
      Image1->update();
    }
  }
  if (!rechthoekBezig_) return;
  // Only a rectangle dragged to the right and downwards appears.
  if (p.x() > anker_.x() && p.y() > anker_.y()) rubberband_ = QRect(anker_, p);
  else rubberband_.reset();
  Image1->update();
}

void BelastingPlotVenster2D::MuisOp(QMouseEvent* e, QPoint p) {
  if (invoer_ && invoer_->MuisOp(p, e->button())) return;
  // A click on a bar: the whole-structure results and envelopes show its diagrams; the
  // other plots show it in the per-bar diagrams when these are open.
  if (e->button() == Qt::LeftButton && (p - anker_).manhattanLength() <= 3) {
    // The limit of 3 is the sum of both distances: a shift of (2, 1) still counts as a click, (2,
    // 2) is 4 and counts as a drag.
    const int b = StaafOnderMuis2D(model(), plot_, p.x(), p.y(), kStaafPickTolerantie);
    auto* diagram = OpenVenster<StaafDiagramVenster>();
    if (b && (plotType_ == PlotSoort::Resultaten || diagram)) {
      // The press had started a rubber band; it is ended here, so the click does not go on to
      // change the zoom below.
      rechthoekBezig_ = false;
      rubberband_.reset();
      if (plotType_ == PlotSoort::Resultaten) ToonStaafDiagrammen(b);
      else diagram->KiesStaaf(b);
      return;
    }
  }
  if (e->button() != Qt::LeftButton || !rechthoekBezig_) return;
  rechthoekBezig_ = false;
  rubberband_.reset();
  // A drag to the right and down becomes a rectangle zoom, taken up by the next Render. Any other
  // release that gets here, such as a click beside the bars, ends an earlier rectangle zoom.
  if (p.x() > anker_.x() && p.y() > anker_.y()) {
    zoemen_ = true;
    nieuweZoom_ = Rechthoek{anker_.x(), anker_.y(), p.x(), p.y()};
  } else {
    zoemen_ = false;
  }
  FormPaint();
}

// Shows bar `staaf` in one of two windows: the envelope window when envelopes are drawn, else the
// diagrams of the case shown. The other window is closed first, so that the two do not stand side
// by side. An open window of the right kind is used again. Support reactions go the second way
// even with envelopes on.
void BelastingPlotVenster2D::ToonStaafDiagrammen(int staaf) {
  auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget());
  // Null when this window does not lie in a workspace; the new window is then opened without one.
  QMdiArea* werkblad = sub ? sub->mdiArea() : nullptr;
  const ResultaatGrootheid2D g = ResultaatPlotOptiesVan(*this, 10).grootheid;
  const bool unity = g == ResultaatGrootheid2D::UnityCheck, spanning = g == ResultaatGrootheid2D::Spanningen;
  if (enveloppes_ && !instellingen().Vensters.OplegkrachtenGekozen2D) {
    // The envelope window of the bar over the cases of the graphical envelopes.
    if (auto* open = OpenVenster<StaafDiagramVenster>()) SluitVenster(open);
    auto* omhullend = OpenVenster<OmhullendenVenster>();
    if (!omhullend) omhullend = OmhullendenVenster::Open(document_, diensten_, werkblad, shell_);
    const TEnveloppesGrafisch& e = sessie().EnveloppesGrafisch;
    const std::vector<int>& lijst = basis_ ? e.NGELIJKOmhulling : e.NGELIJKCombinatieOmhulling;
    const int laatste = basis_ ? e.AantalBelGevalOmHul : e.AantalCombBelGevalOmHul;  // index of the last
    std::vector<int> gevallen;
    std::string tekst;
    // `laatste` is an index and not a count, hence <=. With list {1, 3, 4} and `laatste` 2 all
    // three cases are taken and the text becomes "1,3,4,". The size test covers a list shorter
    // than the index says.
    for (int i = 0; i <= laatste && i < static_cast<int>(lijst.size()); ++i) {
      gevallen.push_back(lijst[static_cast<std::size_t>(i)]);
      tekst += std::to_string(lijst[static_cast<std::size_t>(i)]) + ",";
    }
    // Without cases the envelope window keeps the selection it has.
    if (!gevallen.empty()) omhullend->ZetGevallen(basis_, gevallen, tekst);
    omhullend->KiesStaaf(staaf);
    omhullend->KiesKwantiteit(unity ? 2 : spanning ? 1 : 0);
    return;
  }
  if (auto* open = OpenVenster<OmhullendenVenster>()) SluitVenster(open);
  auto* diagram = OpenVenster<StaafDiagramVenster>();
  if (!diagram) diagram = StaafDiagramVenster::Open(document_, diensten_, werkblad, shell_);
  diagram->KiesGeval(basis_, TabSet1->currentIndex());
  // Here unity check and stresses share choice 1, while the envelope window above has a choice for
  // each of them.
  diagram->KiesKwantiteit(unity || spanning ? 1 : 0);
  diagram->KiesStaaf(staaf);
}

void BelastingPlotVenster2D::MuisDubbel(QMouseEvent* e, QPoint p) {
  if (e->button() == Qt::LeftButton && invoer_) invoer_->MuisDubbel(p);
}

std::optional<std::array<double, 2>> BelastingPlotVenster2D::WereldPunt(QPoint p) const {
  return SchermNaarWereld(plot_, p.x(), p.y());
}

// Just the mark changes, so the picture is not drawn again. A number outside the model, such as 0,
// removes the mark, since TekenMarkeringen tests the range.
void BelastingPlotVenster2D::MarkeerStaaf(int staaf) {
  gemarkeerdeStaaf_ = staaf;
  if (Image1) Image1->update();
}

void BelastingPlotVenster2D::MarkeerKnoop(int knoop) {
  gemarkeerdeKnoop_ = knoop;
  if (Image1) Image1->update();
}

void BelastingPlotVenster2D::TekenMarkeringen(QPainter& p) {
  // The animation frame comes first, so that the marks lie on top of it.
  TekenAnimatieFrame(p);
  const Model& m = model();
  const auto pixel = [this](double X, double Y) {
    // The conversion gives a position inside the drawing area; its left and top edge are added to
    // get a position in the picture.
    const Punt q = WereldNaarScherm(plot_, X, Y);
    return QPoint(q.x + plot_.TekenGebiedLinks, q.y + plot_.TekenGebiedBoven);
  };
  // The upper limit is tested at each paint, because the model may have lost bars since the mark
  // was set. The mark is drawn while bar-load input is on, and its number is kept when that input
  // is off.
  if (gemarkeerdeStaaf_ >= 1 && gemarkeerdeStaaf_ <= m.AantalStaven && invoer_ && invoer_->StaafInvoerAan()) {
    int ni = 0, nj = 0;
    double XI = 0, YI = 0, XJ = 0, YJ = 0;
    StaafEindCoordinaten2D(m, gemarkeerdeStaaf_, ni, nj, XI, YI, XJ, YJ);
    p.setPen(QPen(Qt::red, 2));
    p.drawLine(pixel(XI, YI), pixel(XJ, YJ));
  }
  if (plotType_ == PlotSoort::Resultaten && staafOnderMuis_ >= 1 && staafOnderMuis_ <= m.AantalStaven) {
    // The bar under the pointer, over the diagrams and envelopes that may hide it.
    int ni = 0, nj = 0;
    double XI = 0, YI = 0, XJ = 0, YJ = 0;
    StaafEindCoordinaten2D(m, staafOnderMuis_, ni, nj, XI, YI, XJ, YJ);
    p.setPen(QPen(QColor(255, 140, 0), 4, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(pixel(XI, YI), pixel(XJ, YJ));
  }
  if (gemarkeerdeKnoop_ >= 1 && gemarkeerdeKnoop_ <= m.AantalKnopen && invoer_ && invoer_->KnoopInvoerAan()) {
    // Nodes are numbered from 1, the coordinates are stored from 0.
    const auto& k = m.KnoopCoordinaten[static_cast<std::size_t>(gemarkeerdeKnoop_ - 1)];
    p.setPen(QPen(Qt::red, 2));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(pixel(k[0], k[1]), 6, 6);
  }
}

void BelastingPlotVenster2D::NaarKlembordClick() {
  // The bitmap holds the visible part at the present scroll position. The callback draws the plot
  // through TekenOp on the canvas and scale it is given, without touching plot_.
  const QSize b = ScrollBox1->viewport()->size();
  QImage beeld(b, QImage::Format_RGB32);
  Render(beeld, ScrollBox1->Venster());
  PlotNaarKlembord(beeld, b, [this](Canvas& c, PlotToestand2D& p) { TekenOp(c, p, std::nullopt); }, shell_);
}

void BelastingPlotVenster2D::AfdrukkenClick() {
  try {
    const std::string titel = T(model().ProgrammaModus == "Kalvo3D" ? 564 : 9);
    // printen_ is handed over because TekenOp reads it: while it is true the rectangle zoom is
    // left out.
    DrukPlotAf(this, shell_, print, printen_, titel, [this](Canvas& canvas, PlotToestand2D& plot) {
      // A fresh scale for the page; the window keeps its own.
      TekenOp(canvas, plot, std::nullopt);
    });
    plot_.PlotHerschalen = true;
    FormPaint();
  } catch (const std::exception& e) {
    BehandelFout(e, shell_, FoutVorm::Stil);
  }
}

void BelastingPlotVenster2D::TekenOptiesClick() { BelastingPlotOptiesVenster2D::Open(document_, this, shell_); }

void BelastingPlotVenster2D::OptiesToegepast() {
  // New options end a rectangle zoom, while the enlargement by ZoomFactor stays.
  zoemen_ = false;
  plot_.PlotHerschalen = true;
  FormPaint();
}

// The same keys as the shortcuts made in Indelen. Qt lets a matching shortcut take the key first,
// so this handler serves key events that reach the widget itself.
void BelastingPlotVenster2D::keyPressEvent(QKeyEvent* e) {
  if (e->modifiers() & Qt::ControlModifier && e->key() == Qt::Key_P) {
    AfdrukkenClick();
    return;
  }
  if (e->modifiers() & Qt::ControlModifier && (e->key() == Qt::Key_Z || e->key() == Qt::Key_Y)) {
    if (e->key() == Qt::Key_Z) invoer_->UndoButtonClick();
    else invoer_->RedoButtonClick();
    return;
  }
  QWidget::keyPressEvent(e);
}

void BelastingPlotVenster2D::resizeEvent(QResizeEvent* e) {
  QWidget::resizeEvent(e);
  // Calculated from the thickness at opening and not from the last value, so repeated resizing
  // does not add up. With a start value of 10 a width of 1100 gives 20 and one of 825 gives 15;
  // the result is at least 3.
  if (ScrollBox1)
    instellingen().Vensters.RegenboogLijnDikte =
        std::max(3, static_cast<int>(std::lround(ScrollBox1->width() / 550.0 * regenboogVorig_)));
  plot_.PlotHerschalen = true;
  PasBeeldAan();
  FormPaint();
}

void BelastingPlotVenster2D::closeEvent(QCloseEvent* e) {
  // Closing leaves the model as it is: only the window's own state goes.
  instellingen().Vensters.RegenboogLijnDikte = regenboogVorig_;
  if (auto* open = OpenVenster<BelastingPlotOptiesVenster2D>()) open->close();
  invoer_->SluitPopups();
  BewaarVensterPositie(this, "Form44");
  // The object is deleted later than it is closed; a stopped timer gives no more ticks in between.
  Timer1->stop();
  sessie().Uitvoer2DPlotten = false;
  // Reported as closed before the callback, so that code called from there no longer finds this
  // window among the open ones.
  MeldGesloten(this);
  if (diensten_.BelastingPlotGesloten) diensten_.BelastingPlotGesloten(plotType_);
  QWidget::closeEvent(e);
}

void BelastingPlotVenster2D::Fout(const std::exception& e, int locatie) {
  // Location 0 means that no place is given; the message then ends with the general advice.
  BehandelFout(e, shell_, FoutVorm::OpslagEnBox, locatie ? FoutEinde::Locatie(locatie) : FoutEinde::Advies());
}

TekenUitkomst2D BelastingPlotVenster2D::TekenVervormingOfLijnen(Tekenaar2D& t, const TekenOpties2D& o) {
  const Instellingen& in = instellingen();
  const Model& m = model();
  const std::string tekst = Edit1 ? Edit1->text().toStdString() : "1";
  // The factor as typed; a text that is no number shows the factor in use.
  const auto factorTekst = [&tekst](double f) {
    double x = 0;
    return LeesVergroting(tekst, x) ? tekst : FloatToStr(f);
  };
  if (plotType_ == PlotSoort::Invloedslijnen) {
    const auto& r = document_.Resultaten().Invloedslijnen2D;
    InvloedslijnPlotOpties2D io;
    io.getoond = Getoond();
    io.factor = schaalFactorVervorming_;
    io.factorTekst = factorTekst(io.factor);
    io.waardenPlotten = in.WaardenPlotten;
    io.emacht = in.UitvoerEmachtFormaat;
    io.gezoemd = o.gezoemd;
    io.taalOffset = in.TaalOffset;
    return PlotInvloedslijnen2D(m, r.get(), t, o, io).frame;
  }
  if (!m.StatischeBerekening) {
    const auto e = EigenResultaten2D(document_.Resultaten());
    EigenvormPlotOpties2D eo;
    eo.mode = eigenMode_;
    eo.vergroting = vfvDyn_;
    eo.emacht = in.UitvoerEmachtFormaat;
    eo.gezoemd = o.gezoemd;
    eo.taalOffset = in.TaalOffset;
    // Sets the base of the magnification arrow at each drawing, so for mode shapes
    // VergrotingPijlKlik normally finds a base here and does not take the edit's text.
    vfvOorspr_ = 1 / EigenLengteFactor2D(m);
    return PlotEigenvorm2D(m, e.get(), t, o, eo).frame;
  }
  const auto& r = document_.Resultaten().Statisch2D;
  VervormingsPlotOpties2D vo;
  vo.basis = basis_;
  vo.getoond = Getoond();
  // Until a factor is set or proposed the frame is drawn with 1.
  vo.factor = vergrotingGezet_ || schaalFactorVervorming_ > 0 ? schaalFactorVervorming_ : 1.0;
  vo.factorTekst = factorTekst(vo.factor);
  vo.voorstellen = !vergrotingGezet_;
  vo.waardenPlotten = in.WaardenPlotten;
  vo.emacht = in.UitvoerEmachtFormaat;
  vo.gezoemd = o.gezoemd;
  vo.taalOffset = in.TaalOffset;
  const VervormingsPlotUitkomst2D u = PlotVervormingen2D(m, r.get(), t, o, vo);
  if (u.voorstel && r) {
    // The proposed factor goes into the edit after the paint, and the plot is drawn with it.
    const double f = *u.voorstel;
    // Delayed until the paint is over, as changing the edit and asking for a new picture do not
    // belong inside a paint. With `this` as context, Qt drops the call when the window is deleted
    // first.
    QTimer::singleShot(0, this, [this, f] {
      // The user may have typed a factor, or an earlier proposal may have been taken over, between
      // the paint and this call; that factor then stays.
      if (vergrotingGezet_) return;
      schaalFactorVervorming_ = f;
      vfvOorspr_ = f;
      // Without the flag the next paint would propose again and set off another repaint, without
      // end.
      vergrotingGezet_ = true;
      Edit1->setText(Q(VergrotingTekst2D(f)).trimmed());
      FormPaint();
    });
  }
  return u.frame;
}

void BelastingPlotVenster2D::AnimatieStap() {
  if (!animatieFout_.empty()) return;  // the first error stops the animation
  // The fraction is taken before the step, so the first frame shows the starting position. Just
  // the layer over the picture is repainted; a Render would reset the animation.
  animatieFractie_ = animatie_.Fractie();
  animatie_.Volgende();
  if (ScrollBox1) ScrollBox1->viewport()->update();
}

void BelastingPlotVenster2D::TekenAnimatieFrame(QPainter& p) {
  if (plotType_ != PlotSoort::Vervormingen || model().StatischeBerekening) return;
  // Pen and other settings are restored at the end, so the marks drawn after this frame do not
  // inherit them.
  p.save();
  if (!animatieFout_.empty()) {
    p.setPen(Qt::red);
    const QSize b = BeeldGrootte();
    p.drawText(static_cast<int>(0.05 * b.width()), static_cast<int>(0.55 * b.height()), Q(animatieFout_));
  } else if (animatieFractie_) {
    try {
      const auto e = EigenResultaten2D(document_.Resultaten());
      if (e) {
        const QSize b = BeeldGrootte();
        QPainterCanvas c(p, b.width(), b.height());
        // Drawn with a copy, so that the frame uses the scale of the picture and leaves plot_ as
        // Render set it.
        PlotToestand2D kopie = plot_;
        Tekenaar2D t(c, kopie, 10, "Arial");
        t.ZetPen(kleuren::Olijf);
        // The fraction scales the magnification: fraction 0.5 with vfvDyn_ 20 draws the shape with
        // 10.
        TekenEigenvormLijnen2D(model(), *e, t, eigenMode_, *animatieFractie_ * vfvDyn_, zoemen_ && !printen_);
      }
    } catch (const std::exception& x) {
      // The text is kept because AnimatieStap tests it and stops, and because later paints show it
      // in place of a frame.
      animatieFout_ = std::string(typeid(x).name()) + T(4940) + x.what() + "(115)";
      // The error arises during a paint, so the repaint that shows its text is asked for
      // afterwards.
      QTimer::singleShot(0, this, [this] {
        if (ScrollBox1) ScrollBox1->viewport()->update();
      });
    }
  }
  p.restore();
}

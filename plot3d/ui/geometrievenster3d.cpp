#include "plot3d/ui/geometrievenster3d.h"

#include <QAbstractScrollArea>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QSlider>
#include <QSpinBox>
#include <QTabBar>
#include <QTimer>
#include <QToolButton>
#include <QToolTip>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <numbers>

#include "calculation/ui/document.h"
#include "core/algemeen.h"
#include "core/shell.h"
#include "draw2d/ui/qpaintercanvas.h"
#include "draw2d/ui/tekenvlak.h"
#include "draw3d/ui/snapstaafvenster.h"
#include "draw3d/voorbeeld3d.h"
#include "model/model.h"
#include "model/modeltypes.h"
#include "numbers/eenheden.h"
#include "numbers/format.h"
#include "numbers/tabelcellen.h"
#include "plot3d/ui/knooplastdialoog3d.h"
#include "plot3d/ui/rastervlakvenster3d.h"
#include "plot3d/ui/staaflastdialoog3d.h"
#include "plot3d/ui/tekenoptiesvenster3d.h"
#include "plot3d/ui/zichtbarestavenvenster3d.h"
#include "stability/knikfactor3d.h"
#include "texts/localizer.h"
#include "windows/ui/gevalkeuze.h"
#include "windows/ui/gevalvolger.h"
#include "windows/ui/informatienotitie.h"
#include "windows/ui/knoppictogram.h"
#include "windows/ui/menuknop.h"
#include "windows/ui/omslaanderij.h"
#include "windows/ui/openvensters.h"
#include "windows/ui/pijlenkruis.h"
#include "windows/ui/qtekst.h"
#include "windows/ui/tabelvenster.h"
#include "windows/ui/vensterdiensten.h"
#include "windows/ui/vensterhulp.h"


// The drawing surface of the window: the mouse goes to the graphical input, which draws
// its rubber line, selection and zoom rectangle over the cached picture.
class TekenVlak3D : public TekenVlak {
 public:
  explicit TekenVlak3D(GeometrieVenster3D& venster) : TekenVlak(&venster), v_(venster) {
    viewport()->setMouseTracking(true);
  }

 protected:
  void Render(QImage& beeld, QPoint venster) override { v_.Render(beeld, venster); }
  void NaTekenen() override { v_.NaTekenen(); }
  void PasBeeldAan() override { v_.PasBeeldAan(); }
  // The plot is drawn on the view (the zoom and the scroll position are in the camera), so
  // pointer positions and what is drawn over the plot are in the view's pixels.
  void mouseDoubleClickEvent(QMouseEvent* e) override { v_.Dubbelklik(e->position().toPoint()); }
  void TekenOver(QPainter& p) override {
    p.translate(Venster());
    v_.TekenAnimatieFrame(p);
    v_.TekenInvoerOver(p);
  }
  void mousePressEvent(QMouseEvent* e) override {
    v_.MuisNeer(e->position().toPoint(), e->button() == Qt::LeftButton);
  }
  void mouseMoveEvent(QMouseEvent* e) override {
    v_.MuisBeweging(e->position().toPoint(), e->buttons() & Qt::LeftButton);
  }
  void leaveEvent(QEvent*) override {
    // The pointer left the plot: no result bar stays drawn over.
    if (v_.resultaatStaaf_ == 0) return;
    v_.resultaatStaaf_ = 0;
    viewport()->update();
  }
  void mouseReleaseEvent(QMouseEvent* e) override {
    v_.MuisOp(e->position().toPoint(), e->button() == Qt::LeftButton);
  }

 private:
  GeometrieVenster3D& v_;
};

namespace {

QToolButton* Knop3D(QWidget* ouder, const char* naam, const QString& tekst, const QString& hint, bool aanUit = false) {
  auto* k = new QToolButton(ouder);
  k->setObjectName(naam);
  k->setText(tekst);
  k->setToolTip(hint);
  k->setCheckable(aanUit);
  return k;
}

// The model's length unit as a caption writes it after its text ("[m]"); empty without one.
std::string LengteEenheidLabel3D(const Model& m) {
  const std::string e = LengteEenheidTekst(m.Eenheden);
  return e.empty() ? std::string() : "[" + e + "]";
}

QPushButton* Drukknop(QWidget* ouder, const char* naam, const QString& tekst) {
  auto* k = new QPushButton(tekst, ouder);
  k->setObjectName(naam);
  k->setAutoDefault(false);
  return k;
}

}  // namespace

std::string GeometrieVenster3D::T(int n) const {
  return TResourceLocalizer::Tekst(instellingen().TaalOffset, n);
}

Model& GeometrieVenster3D::model() const { return document_.model(); }
Sessie& GeometrieVenster3D::sessie() const { return document_.sessie(); }

GeometrieVenster3D* GeometrieVenster3D::Open(Document& document, const VensterDiensten& diensten, QMdiArea* werkblad,
                                              Shell& shell) {
  if (OpenVenster<GeometrieVenster3D>()) {
    if (auto* sub = qobject_cast<QMdiSubWindow*>(OpenVenster<GeometrieVenster3D>()->parentWidget()))
      sub->close();
    else
      OpenVenster<GeometrieVenster3D>()->close();
  }
  auto* w = new GeometrieVenster3D(document, diensten, shell);
  if (werkblad) {
    QMdiSubWindow* sub = werkblad->addSubWindow(w);
    sub->setAttribute(Qt::WA_DeleteOnClose);
    const QSize plek = werkblad->viewport()->size();
    sub->resize(QSize(plek.width() * 4 / 5, plek.height() * 4 / 5).expandedTo(sub->sizeHint()).boundedTo(plek));
    sub->show();
  } else {
    w->resize(w->sizeHint().expandedTo(QSize(1000, 700)));
    w->show();
  }
  return w;
}

GeometrieVenster3D::GeometrieVenster3D(Document& document, const VensterDiensten& diensten, Shell& shell,
                                       QWidget* parent)
    : QWidget(parent), document_(document), diensten_(diensten), shell_(shell), kopie_(document.model()) {
  setObjectName("TPlotGeometrie3D");
  setAttribute(Qt::WA_DeleteOnClose);
  MeldOpen(this);
  // A new calculation of the document: the results are read again at the next paint.
  connect(&document_, &Document::ResultatenGewijzigd, this, &GeometrieVenster3D::FormPaint);
  connect(&document_, &Document::ModelGewijzigd, this, &GeometrieVenster3D::FormPaint);
  const PlotSoort pt = sessie().PlotType;
  const bool uitvoer = sessie().Uitvoer3DPlotten;
  setWindowTitle(Q(T(PlotBijschrift(pt, uitvoer, model().StatischeBerekening3D))));
  setMinimumSize(600, 450);
  // No bar visible (an empty selection before): all of them again.
  auto& zichtbaar = sessie().StavenTekenen;
  if (std::none_of(zichtbaar.begin(), zichtbaar.end(), [](bool b) { return b; })) zichtbaar.clear();
  MaakMenu();
  QWidget* werkbalk = MaakWerkbalk();
  MaakGevalKeuze();
  MaakTekenVlak();
  MaakNieuweKnoop();
  QWidget* zijpaneel = MaakZijpaneel();
  Indelen(werkbalk, zijpaneel);
  HerstelBewaardBeeld();
  BouwAmplitudeEnAfdrukken();
  MaakInvoerMenu();
  StandaardHintsTonen();
  setToolTip(Q(T(4930)));
}

// The menu.
void GeometrieVenster3D::MaakMenu() {
  MainMenu1 = new QMenuBar(this);
  MainMenu1->setObjectName("MainMenu1");
  QMenu* plot = MainMenu1->addMenu(Q(T(2092)));
  plot->setObjectName("PlottenGeometrie1");
  QAction* in = plot->addAction(Q(T(1910)));
  in->setObjectName("INzoemen1");
  connect(in, &QAction::triggered, this, &GeometrieVenster3D::InZoemenClick);
  UITzoemen1 = plot->addAction(Q(T(1912)));
  UITzoemen1->setObjectName("UITzoemen1");
  UITzoemen1->setEnabled(false);
  connect(UITzoemen1, &QAction::triggered, this, &GeometrieVenster3D::UitZoemenClick);
  QAction* klembord = plot->addAction(Q(T(1839)));
  klembord->setObjectName("NaarKlembord1");
  connect(klembord, &QAction::triggered, this, &GeometrieVenster3D::NaarKlembordClick);
  QAction* opties = plot->addAction(Q(T(1914)));
  opties->setObjectName("tekenopties1");
  opties->setEnabled(static_cast<bool>(diensten_.OpenTekenOpties3D));
  connect(opties, &QAction::triggered, this, [this] { diensten_.OpenTekenOpties3D(*this); });
}

// The geometry input of the menu, after the printer: each entry works its button (and shows
// its state); shown for the geometry plot in input mode only.
void GeometrieVenster3D::MaakInvoerMenu() {
  QMenu* plot = MainMenu1->findChild<QMenu*>("PlottenGeometrie1");
  if (!plot) return;
  const bool zichtbaar = sessie().PlotType == PlotSoort::Geometrie && !sessie().Uitvoer3DPlotten;
  QAction* streep = plot->addSeparator();
  streep->setVisible(zichtbaar);
  auto entry = [&](QMenu* menu, const char* naam, int tekst, bool vink) {
    QAction* a = menu->addAction(Q(T(tekst)));
    a->setObjectName(naam);
    a->setCheckable(vink);
    return a;
  };
  Staafinvoermode1 = entry(plot, "Staafinvoermode1", 3403, true);
  connect(Staafinvoermode1, &QAction::triggered, this, [this] { SpeedButton1->click(); });
  Ruimtelijkegeneratie1 = entry(plot, "Ruimtelijkegeneratie1", 3405, false);
  connect(Ruimtelijkegeneratie1, &QAction::triggered, this, [this] { SpeedButton2->click(); });
  QMenu* opleggingen = plot->addMenu(Q(T(3409)));
  opleggingen->setObjectName("OpleggingenInvoeren1");
  opleggingen->setToolTipsVisible(true);
  opleggingen->menuAction()->setToolTip(Q(T(3410)));
  opleggingen->menuAction()->setVisible(zichtbaar);
  Vasteondersteuning1 = entry(opleggingen, "Vasteondersteuning1", 3411, true);
  Scharnierendeondersteuning1 = entry(opleggingen, "Scharnierendeondersteuning1", 3413, true);
  // A kind chosen switches the support input on with that kind; unchecked, it goes off.
  for (QAction* a : {Vasteondersteuning1, Scharnierendeondersteuning1}) {
    QToolButton* soort = a == Vasteondersteuning1 ? SpeedButton5 : SpeedButton6;
    connect(a, &QAction::triggered, this, [this, soort](bool aan) {
      if (aan != SpeedButton3->isChecked()) SpeedButton3->click();
      if (aan) soort->setChecked(true);
      Panel4->setVisible(SpeedButton3->isChecked());
      KnoppenBijwerken();
      StandaardHintsTonen();
    });
  }
  Invoerenscharnieren1 = entry(plot, "Invoerenscharnieren1", 3415, true);
  connect(Invoerenscharnieren1, &QAction::triggered, this, [this] { SpeedButton4->click(); });
  for (QAction* a : {Staafinvoermode1, Ruimtelijkegeneratie1, Invoerenscharnieren1}) a->setVisible(zichtbaar);
  KnoppenBijwerken();
}

// The tool bar: zoom, clipboard, options and the zoom label, then the buttons of graphical input.
QWidget* GeometrieVenster3D::MaakWerkbalk() {
  auto* DocPanel1 = new QWidget(this);
  DocPanel1->setObjectName("DocPanel1");
  // The bar wraps in a window too narrow for it, so that no button is squeezed.
  auto* balk = new OmslaandeRij(DocPanel1);
  balk->setContentsMargins(0, 0, 0, 0);
  SpeedButton8 = Knop3D(DocPanel1, "SpeedButton8", "+", Q(T(1927)));
  SpeedButton9 = Knop3D(DocPanel1, "SpeedButton9", QString::fromUtf8("\u2212"), Q(T(1928)));
  SpeedButton10 = Knop3D(DocPanel1, "SpeedButton10", {}, Q(T(1929)));
  SpeedButton11 = Knop3D(DocPanel1, "SpeedButton11", {}, Q(T(2108)));
  ZetPictogram(SpeedButton10, Pictogram::Klembord);
  ZetPictogram(SpeedButton11, Pictogram::Opties);
  SpeedButton9->setEnabled(false);
  Label9 = new QLabel(DocPanel1);
  Label9->setObjectName("Label9");
  Label9->setMinimumWidth(90);
  for (QWidget* k :
       {static_cast<QWidget*>(SpeedButton8), static_cast<QWidget*>(SpeedButton9), static_cast<QWidget*>(SpeedButton10),
        static_cast<QWidget*>(SpeedButton11), static_cast<QWidget*>(Label9)})
    balk->addWidget(k);
  connect(SpeedButton8, &QToolButton::clicked, this, &GeometrieVenster3D::InZoemenClick);
  connect(SpeedButton9, &QToolButton::clicked, this, &GeometrieVenster3D::UitZoemenClick);
  connect(SpeedButton10, &QToolButton::clicked, this, &GeometrieVenster3D::NaarKlembordClick);
  connect(SpeedButton11, &QToolButton::clicked, this, [this] { diensten_.OpenTekenOpties3D(*this); });
  SpeedButton11->setEnabled(static_cast<bool>(diensten_.OpenTekenOpties3D));
  MaakGrafischeInvoer(balk);
  return DocPanel1;
}

// Graphical input: nodes on a lattice plane (its menu chooses the plane and opens the grid
// plane dialog) and bars (with the bar snap settings while it is on).
void GeometrieVenster3D::MaakGrafischeInvoer(QHBoxLayout* balk) {
  const PlotSoort pt = sessie().PlotType;
  const bool uitvoer = sessie().Uitvoer3DPlotten;
  auto* Panel3 = new QWidget(balk->parentWidget());
  Panel3->setObjectName("Panel3");
  auto* p3 = new OmslaandeRij(Panel3);
  p3->setContentsMargins(0, 0, 0, 0);
  FEMenuSpeedButton2 = new MenuKnop(Panel3);
  FEMenuSpeedButton2->setObjectName("FEMenuSpeedButton2");
  FEMenuSpeedButton2->setText("#");
  FEMenuSpeedButton2->setToolTip(Q(T(4201)));
  FEMenuSpeedButton2->setCheckable(true);
  SpeedButton1 = Knop3D(Panel3, "SpeedButton1", "/", Q(T(3402)), true);
  auto* PopupMenu1 = new QMenu(FEMenuSpeedButton2);
  PopupMenu1->setObjectName("PopupMenu1");
  const char* vlakNamen[3] = {"XYvlak1", "XZvlak1", "YZvlak1"};
  for (int k = 1; k <= 3; ++k) {
    QAction* a = PopupMenu1->addAction(Q(T(4205 + k)));
    a->setObjectName(vlakNamen[k - 1]);
    connect(a, &QAction::triggered, this, [this, k] {
      vlak_.Vlakkeuze = k;
      RasterVlakVenster3D::Open(document_, *this, shell_);
    });
  }
  // Switched on, the button drops the plane menu down under itself.
  connect(FEMenuSpeedButton2, &QToolButton::clicked, this, [this, PopupMenu1](bool aan) {
    FEMenuSpeedButton2->SetDropDownMenu(aan ? PopupMenu1 : nullptr);
    if (aan) {
      SpeedButton1->setChecked(false);
      SnapStaafVenster::Sluit();
    } else {
      RasterVlakVenster3D::Sluit();
      FormPaint();
    }
  });
  connect(SpeedButton1, &QToolButton::clicked, this, [this](bool aan) {
    if (aan) {
      if (FEMenuSpeedButton2->isChecked()) FEMenuSpeedButton2->setChecked(false), RasterVlakVenster3D::Sluit();
      SnapStaafVenster::Open(document_, this, shell_);
    } else {
      SnapStaafVenster::Sluit();
    }
  });
  p3->addWidget(FEMenuSpeedButton2);
  p3->addWidget(SpeedButton1);
  balk->addWidget(Panel3);
  FEMenuSpeedButton2->setVisible(pt == PlotSoort::Geometrie && !uitvoer);
  SpeedButton1->setVisible(pt == PlotSoort::Geometrie && !uitvoer);
  BouwInvoerKnoppen(Panel3);
}

// Base cases or combinations.
void GeometrieVenster3D::MaakGevalKeuze() {
  const PlotSoort pt = sessie().PlotType;
  const bool uitvoer = sessie().Uitvoer3DPlotten;
  Panel2 = new QWidget(this);
  Panel2->setObjectName("Panel2");
  Panel2->setToolTip(Q(T(3396)));
  auto* p2 = new QHBoxLayout(Panel2);
  p2->setContentsMargins(0, 0, 0, 0);
  RadioButton1 = new QRadioButton(Q(T(1871)), Panel2);
  RadioButton1->setObjectName("RadioButton1");
  RadioButton1->setToolTip(Q(T(4438)));
  RadioButton2 = new QRadioButton(Q(T(1872)), Panel2);
  RadioButton2->setObjectName("RadioButton2");
  RadioButton2->setToolTip(Q(T(4437)));
  RadioButton1->setChecked(true);
  RadioButton2->setEnabled(model().AantalCombinaties > 0);
  p2->addWidget(RadioButton1);
  p2->addWidget(RadioButton2);
  connect(RadioButton1, &QRadioButton::clicked, this, [this] { RadioButtonClick(true); });
  connect(RadioButton2, &QRadioButton::clicked, this, [this] { RadioButtonClick(false); });
  Panel2->setVisible(uitvoer || IsLastPlot(pt) || pt == PlotSoort::Resultaten);
}

// The drawing surface with the case tabs under it.
void GeometrieVenster3D::MaakTekenVlak() {
  ScrollBox1 = new TekenVlak3D(*this);
  Image1 = ScrollBox1->viewport();
  Image1->setToolTip(Q(T(3400)));
  TabSet1 = new QTabBar(this);
  TabSet1->setObjectName("TabSet1");
  TabSet1->setExpanding(false);
  ComboBox3 = new QComboBox(this);
  ComboBox3->setObjectName("ComboBox3");
  ComboBox3->setToolTip(Q(T(4574)));
  connect(TabSet1, &QTabBar::currentChanged, this, [this](int) { BelastingGevalClick(); });
  TabSet1->setAttribute(Qt::WA_Hover);
  TabSet1->installEventFilter(this);
  connect(ComboBox3, &QComboBox::activated, this, [this](int i) {
    if (i >= 0 && i < TabSet1->count()) TabSet1->setCurrentIndex(i);
  });
  VulTabs();
}

// New node.
void GeometrieVenster3D::MaakNieuweKnoop() {
  const PlotSoort pt = sessie().PlotType;
  const bool uitvoer = sessie().Uitvoer3DPlotten;
  Panel5 = new QWidget(this);
  Panel5->setObjectName("Panel5");
  auto* p5 = new QHBoxLayout(Panel5);
  p5->setContentsMargins(0, 0, 0, 0);
  Button1 = Drukknop(Panel5, "Button1", Q(T(3150) + IntToStr(model().AantalKnopen + 1)));
  Button1->setToolTip(Q(T(3408)));
  p5->addWidget(Button1);
  const char* namen[3] = {"Edit11", "Edit13", "Edit14"};
  const char* labels[3] = {"Label12", "Label13", "Label14"};
  const int teksten[3] = {1003, 1004, 3348};
  QLineEdit** velden[3] = {&Edit11, &Edit13, &Edit14};
  // The coordinates in the model's length unit.
  const std::string eenheid = LengteEenheidLabel3D(model());
  for (int i = 0; i < 3; ++i) {
    auto* l = new QLabel(Q(T(teksten[i]) + eenheid), Panel5);
    l->setObjectName(labels[i]);
    *velden[i] = new QLineEdit("0", Panel5);
    (*velden[i])->setObjectName(namen[i]);
    (*velden[i])->setMaximumWidth(90);
    p5->addWidget(l);
    p5->addWidget(*velden[i]);
  }
  p5->addStretch(1);
  connect(Button1, &QPushButton::clicked, this, &GeometrieVenster3D::NieuweKnoopClick);
  // Enter in a coordinate field adds the node, as the button does.
  for (QLineEdit* veld : {Edit11, Edit13, Edit14})
    connect(veld, &QLineEdit::returnPressed, this, &GeometrieVenster3D::NieuweKnoopClick);
  Panel5->setVisible(pt == PlotSoort::Geometrie && !uitvoer);
}

// The right panel: load direction, amplitude scale (BouwAmplitudeEnAfdrukken), camera,
// localisation aid, rotation, the result panels, then pan, rescaling, close and cancel.
QWidget* GeometrieVenster3D::MaakZijpaneel() {
  auto* Panel21 = new QWidget(this);
  Panel21->setObjectName("Panel21");
  auto* rechts = new QVBoxLayout(Panel21);
  rechts->setContentsMargins(0, 0, 0, 0);
  rechts->addWidget(MaakLastRichting(Panel21));
  rechts->addWidget(MaakCamera(Panel21));
  rechts->addWidget(MaakLokaliseren(Panel21));
  rechts->addWidget(MaakDraaien(Panel21));
  BouwResultaatPanelen(rechts);
  rechts->addStretch(1);
  rechts->addWidget(MaakPanEnSluiten(Panel21));
  return Panel21;
}

// The direction of a new load (plot type 1).
QWidget* GeometrieVenster3D::MaakLastRichting(QWidget* paneel) {
  const PlotSoort pt = sessie().PlotType;
  RadioGroup1 = new QGroupBox(Q(T(3391)), paneel);
  RadioGroup1->setObjectName("RadioGroup1");
  auto* rg = new QVBoxLayout(RadioGroup1);
  const int richtingTeksten[4] = {3392, 3393, 3394, 4419};
  for (int i = 0; i < 4; ++i) {
    richtingen_[i] = new QRadioButton(Q(T(richtingTeksten[i])), RadioGroup1);
    rg->addWidget(richtingen_[i]);
    connect(richtingen_[i], &QRadioButton::clicked, this, &GeometrieVenster3D::RichtingClick);
  }
  richtingen_[2]->setChecked(true);
  RadioGroup1->setVisible(pt == PlotSoort::StaafBelastingen);
  return RadioGroup1;
}

// The camera: eye point, target point, rotation vector, eye angle and the three plane views.
QWidget* GeometrieVenster3D::MaakCamera(QWidget* paneel) {
  auto* camera = new QGroupBox(paneel);
  camera->setObjectName("Camera");
  camera->setToolTip(Q(T(3401)));
  auto* cg = new QGridLayout(camera);
  cg->setVerticalSpacing(2);
  // The points in the model's length unit; the rotation vector's components lie in -1..1.
  const std::string eenheid = LengteEenheidLabel3D(model());
  const QString kop[3] = {Q(T(3387) + eenheid + ":"), Q(T(3388) + eenheid + ":"), Q(T(3389) + " [-1..1]:")};
  for (int r = 0; r < 3; ++r) {
    auto* l = new QLabel(kop[r], camera);
    l->setObjectName(QString("Label%1").arg(r + 4));
    cg->addWidget(l, 0, r + 1);
  }
  const char* assen[3] = {"X", "Y", "Z"};
  for (int i = 0; i < 10; ++i) {
    edits_[i] = new QLineEdit(camera);
    edits_[i]->setObjectName(QString("Edit%1").arg(i + 1));
    edits_[i]->setMaximumWidth(90);
    connect(edits_[i], &QLineEdit::textEdited, this, [this] {
      camera_.IetsGewijzigd = true;
      if (!invlakAfbeelden_) CameraVeldenToepassen();
    });
  }
  for (int a = 0; a < 3; ++a) {
    cg->addWidget(new QLabel(assen[a]), a + 1, 0);
    for (int r = 0; r < 3; ++r)
      cg->addWidget(edits_[3 * r + a], a + 1, r + 1);
  }
  cg->addWidget(new QLabel(QString::fromUtf8("\u03b1 [\u00b0]")), 4, 0);
  cg->addWidget(edits_[9], 4, 1);
  // Leaving a rotation field limits it to −1..1.
  for (int i = 6; i < 9; ++i)
    connect(edits_[i], &QLineEdit::editingFinished, this, [this, i] {
      double v = 0;
      if (!LeesGetalCel(edits_[i]->text().toStdString(), v)) return;
      const double b = std::clamp(v, -1.0, 1.0);
      if (b != v) {
        edits_[i]->setText(Q(StrFixed(b, 6, 3)).trimmed());
        CameraVeldenToepassen();
      }
    });
  BitBtn4 = Drukknop(camera, "BitBtn4", Q(T(3421)));
  BitBtn5 = Drukknop(camera, "BitBtn5", Q(T(3422)));
  BitBtn6 = Drukknop(camera, "BitBtn6", Q(T(3423)));
  auto* vlakken = new QHBoxLayout;
  for (QPushButton* b : {BitBtn4, BitBtn5, BitBtn6})
    vlakken->addWidget(b);
  cg->addLayout(vlakken, 5, 0, 1, 4);
  connect(BitBtn4, &QPushButton::clicked, this, &GeometrieVenster3D::VlakXYClick);
  connect(BitBtn5, &QPushButton::clicked, this, &GeometrieVenster3D::VlakXZClick);
  connect(BitBtn6, &QPushButton::clicked, this, &GeometrieVenster3D::VlakYZClick);
  return camera;
}

// The localisation aid: a bar or a node marked by its number, and the visible bars.
QWidget* GeometrieVenster3D::MaakLokaliseren(QWidget* paneel) {
  const PlotSoort pt = sessie().PlotType;
  Panel7 = new QGroupBox(Q(T(3447)), paneel);
  Panel7->setObjectName("Panel7");
  Panel7->setToolTip(Q(T(3428)));
  auto* p7 = new QGridLayout(Panel7);
  ComboBox1 = new QComboBox(Panel7);
  ComboBox1->setObjectName("ComboBox1");
  ComboBox1->setEditable(true);
  ComboBox2 = new QComboBox(Panel7);
  ComboBox2->setObjectName("ComboBox2");
  ComboBox2->setEditable(true);
  for (int b = 1; b <= model().AantalStaven; ++b)
    ComboBox1->addItem(Q(StrInt(b, 3)));
  for (int k = 1; k <= model().AantalKnopen; ++k)
    ComboBox2->addItem(Q(StrInt(k, 3)));
  ComboBox1->setCurrentIndex(-1);
  ComboBox2->setCurrentIndex(-1);
  p7->addWidget(new QLabel(Q(T(2135))), 0, 0);
  p7->addWidget(ComboBox1, 0, 1);
  p7->addWidget(new QLabel(Q(T(2136))), 1, 0);
  p7->addWidget(ComboBox2, 1, 1);
  // A typed number is brought within the model; an empty or unreadable text counts as 1.
  const auto keuze = [](const QString& tekst, int grootste) {
    int n = 1;
    const std::string t = tekst.trimmed().toStdString();
    if (!t.empty() && !ParseInteger(t, n)) n = 0;
    return std::clamp(n, 1, std::max(1, grootste));
  };
  connect(ComboBox1, &QComboBox::textActivated, this, [this, keuze](const QString& t) {
    ComboBox2->setCurrentIndex(-1);
    if (model().AantalStaven > 0) MarkeerAparteStaafInRood3D(keuze(t, model().AantalStaven) - 1);
  });
  connect(ComboBox2, &QComboBox::textActivated, this, [this, keuze](const QString& t) {
    ComboBox1->setCurrentIndex(-1);
    gemarkeerdeStaaf_ = -1;
    FormPaint();
    if (model().AantalKnopen > 0) ComboBox2->setCurrentIndex(keuze(t, model().AantalKnopen) - 1);
  });
  SpeedButton7 = Knop3D(Panel7, "SpeedButton7", "...", Q(T(3427)));
  SpeedButton7->setEnabled(static_cast<bool>(diensten_.OpenZichtbareStaven3D));
  connect(SpeedButton7, &QToolButton::clicked, this, [this] { diensten_.OpenZichtbareStaven3D(*this); });
  p7->addWidget(SpeedButton7, 2, 1);
  Panel7->setVisible(pt == PlotSoort::Geometrie);
  return Panel7;
}

// Rotation about the three axes with its speed.
QWidget* GeometrieVenster3D::MaakDraaien(QWidget* paneel) {
  auto* draai = new QWidget(paneel);
  auto* dl = new QGridLayout(draai);
  dl->setContentsMargins(0, 0, 0, 0);
  SpeedButton27 = Knop3D(draai, "SpeedButton27", Q(T(1986)), Q(T(1986)), true);
  SpeedButton28 = Knop3D(draai, "SpeedButton28", Q(T(355)), Q(T(355)), true);
  SpeedButton29 = Knop3D(draai, "SpeedButton29", Q(T(356)), Q(T(356)), true);
  QToolButton* draaiKnoppen[3] = {SpeedButton27, SpeedButton28, SpeedButton29};
  for (int a = 0; a < 3; ++a) {
    dl->addWidget(draaiKnoppen[a], 0, a);
    connect(draaiKnoppen[a], &QToolButton::clicked, this, [this, a](bool aan) { Draai(a, aan); });
  }
  TrackBar1 = new QSlider(Qt::Horizontal, draai);
  TrackBar1->setObjectName("TrackBar1");
  TrackBar1->setRange(1, 1000);
  TrackBar1->setValue(750);
  TrackBar1->setEnabled(false);
  dl->addWidget(TrackBar1, 1, 0, 1, 3);
  draaiTimer_ = new QTimer(this);
  connect(draaiTimer_, &QTimer::timeout, this, &GeometrieVenster3D::DraaiStap);
  return draai;
}

// Rescaling, pan, close, cancel.
QWidget* GeometrieVenster3D::MaakPanEnSluiten(QWidget* paneel) {
  auto* Panel22 = new QWidget(paneel);
  Panel22->setObjectName("Panel22");
  auto* p22 = new QGridLayout(Panel22);
  p22->setContentsMargins(0, 0, 0, 0);
  BitBtn3 = Drukknop(Panel22, "BitBtn3", Q(T(4599)));
  BitBtn3->setToolTip(Q(T(3399)));
  connect(BitBtn3, &QPushButton::clicked, this, &GeometrieVenster3D::HerschalenClick);
  // The arrow pad pans: a click one step, a held button a step every 100 ms after the first
  // 400 ms. Pan directions: 0 up, 1 down, 2 left, 3 right.
  EnhRombButtons1 = new PijlenKruis(Panel22);
  EnhRombButtons1->setObjectName("EnhRombButtons1");
  EnhRombButtons1->setToolTip(Q(T(3390)));
  EnhRombButtons1->setFixedSize(60, 60);
  EnhRombButtons1->ButtonUpColor = QColor(0x80, 0, 0);  // maroon
  EnhRombButtons1->SetButtonSpace(1);
  EnhRombButtons1->SignalFocus = false;
  panTimer_ = new QTimer(this);
  panTimer_->setInterval(400);
  const auto vasthouden = [this](int richting) {
    return [this, richting] {
      panTimer_->disconnect();
      connect(panTimer_, &QTimer::timeout, this, [this, richting] {
        panTimer_->setInterval(100);
        Pan(richting);
      });
      panTimer_->setInterval(400);
      panTimer_->start();
    };
  };
  const auto loslaten = [this] { panTimer_->stop(); };
  PijlenKruis* pad = EnhRombButtons1;
  pad->OnUpClick = [this] { Pan(0); };
  pad->OnDownClick = [this] { Pan(1); };
  pad->OnLeftClick = [this] { Pan(2); };
  pad->OnRightClick = [this] { Pan(3); };
  pad->OnUpMouseDown = vasthouden(0);
  pad->OnDownMouseDown = vasthouden(1);
  pad->OnLeftMouseDown = vasthouden(2);
  pad->OnRightMouseDown = vasthouden(3);
  pad->OnUpMouseUp = pad->OnDownMouseUp = pad->OnLeftMouseUp = pad->OnRightMouseUp = loslaten;
  p22->addWidget(EnhRombButtons1, 0, 0, 3, 3, Qt::AlignHCenter);
  p22->addWidget(BitBtn3, 3, 0, 1, 3);
  BitBtn1 = Drukknop(Panel22, "BitBtn1", Q(T(364)));
  BitBtn2 = Drukknop(Panel22, "BitBtn2", Q(T(363)));
  BitBtn8 = Drukknop(Panel22, "BitBtn8", Q(T(3)));
  p22->addWidget(BitBtn1, 4, 0, 1, 3);
  p22->addWidget(BitBtn2, 5, 0, 1, 3);
  p22->addWidget(BitBtn8, 6, 0, 1, 3);
  BitBtn1->setDefault(true);
  VerbindHelpKnop(BitBtn2);
  connect(BitBtn1, &QPushButton::clicked, this, &QWidget::close);
  connect(BitBtn8, &QPushButton::clicked, this, &GeometrieVenster3D::AnnulerenClick);
  return Panel22;
}

// The layout: the tool bar and the case choice over the picture, the case tabs and the new
// node under it, the right panel beside it.
void GeometrieVenster3D::Indelen(QWidget* werkbalk, QWidget* zijpaneel) {
  // The tool bar and the choice of case beside it, or under it in a narrow window.
  auto* boven = new OmslaandeRij;
  boven->addWidget(werkbalk);
  boven->addStretch(1);
  boven->addWidget(Panel2);
  auto* tabs = new QHBoxLayout;
  tabs->addWidget(TabSet1, 1);
  tabs->addWidget(ComboBox3);
  auto* links = new QVBoxLayout;
  links->addLayout(boven);
  links->addWidget(ScrollBox1, 1);
  links->addLayout(tabs);
  links->addWidget(Panel5);
  auto* lay = new QHBoxLayout(this);
  lay->setContentsMargins(2, 2, 2, 2);
  lay->setMenuBar(MainMenu1);
  lay->addLayout(links, 1);
  lay->addWidget(zijpaneel);
}

QSize GeometrieVenster3D::sizeHint() const {
  QSize maat = QWidget::sizeHint();
  if (!Panel9 || !Panel11 || !Panel4 || !Panel17) return maat;
  // A panel may show beside its button when that button is on the bar.
  const bool invoer = !SpeedButton1->isHidden() || !SpeedButton3->isHidden() || !SpeedButton4->isHidden() ||
                      !SpeedButton13->isHidden() || !SpeedButton18->isHidden() || !FEMenuSpeedButton2->isHidden();
  const std::pair<const QWidget*, bool> panelen[] = {{Panel4, !SpeedButton3->isHidden()},
                                                     {Panel9, !SpeedButton13->isHidden()},
                                                     {Panel11, !SpeedButton18->isHidden()},
                                                     {Panel17, invoer}};
  const QLayout* balk = Panel9->parentWidget() ? Panel9->parentWidget()->layout() : nullptr;
  const int tussen = balk ? std::max(balk->spacing(), 0) : 0;
  for (const auto& [paneel, kan] : panelen)
    if (kan && paneel->isHidden()) maat.rwidth() += paneel->sizeHint().width() + tussen;
  return maat;
}

QString GeometrieVenster3D::HelpOnderdeel() const {
  const PlotSoort pt = sessie().PlotType;
  const bool uitvoer = sessie().Uitvoer3DPlotten;
  switch (pt) {
    case PlotSoort::Vervormingen3D: return "vervormingen";
    case PlotSoort::Resultaten: return "resultaten";
    case PlotSoort::Geometrie: return uitvoer ? "uitvoer" : "geometrie";
    case PlotSoort::StaafBelastingen: return uitvoer ? "" : "staafbelastingen";
    case PlotSoort::KnoopBelastingen: return uitvoer ? "" : "knoopbelastingen";
    case PlotSoort::Vormen3D:
      // Natural modes (animated or not), or the buckling modes after a static calculation.
      if (!model().StatischeBerekening3D) return animatie_ ? "eigenvormen animatie" : "eigenvormen";
      return AlgemeneMethodeBeschikbaar ? "knikvormen" : "";
    case PlotSoort::Vervormingen:
    case PlotSoort::Invloedslijnen: break;  // 2D kinds: the window's own topic
  }
  return {};
}

// A stored view is applied: the camera, zoom and pan of the last window.
void GeometrieVenster3D::HerstelBewaardBeeld() {
  const PlotLayout3D& v = model().PlotLayout3D;
  if (sessie().Orientatie3DBewaard && (v.OogPunt[0] != 0 || v.OogPunt[1] != 0 || v.OogPunt[2] != 0)) {
    camera_.Kijkpunt = {v.KijkPunt[0], v.KijkPunt[1], v.KijkPunt[2]};
    camera_.Oogpunt = {v.OogPunt[0], v.OogPunt[1], v.OogPunt[2]};
    camera_.Draaiingsvector = {v.RotatieVector[0], v.RotatieVector[1], v.RotatieVector[2]};
    camera_.Ooghoek = camera_.BerekendeOoghoek = v.OogHoek;
    camera_.VerschuivingX = v.VerschuivingX3D, camera_.VerschuivingY = v.VerschuivingY3D;
    camera_.Wijziging.fill(true);
    if (camera_.Draaiingsvector == Vector3{})
      camera_.Wijziging[6] = camera_.Wijziging[7] = camera_.Wijziging[8] = false;
    if (!(camera_.Ooghoek > 0)) camera_.Wijziging[9] = false;
    zoomFactor_ = std::clamp(v.ZoomFactor, 1.0, 20.0);
    klaarOpenen_ = true;
    ZetZoomLabel();
  }
}

GeometrieVenster3D::~GeometrieVenster3D() {
  MeldGesloten(this);
}

bool GeometrieVenster3D::InvoerModus() const {
  for (const QToolButton* k : {static_cast<QToolButton*>(FEMenuSpeedButton2), SpeedButton1, SpeedButton3, SpeedButton4, SpeedButton26,
                               SpeedButton13, SpeedButton18})
    if (k && k->isChecked()) return true;
  return false;
}

void GeometrieVenster3D::RasterInvoerAan() {
  if (!FEMenuSpeedButton2->isChecked()) {
    FEMenuSpeedButton2->setChecked(true);
    SpeedButton1->setChecked(false);
    SnapStaafVenster::Sluit();
  }
}

void GeometrieVenster3D::KnopenBijgewerkt() {
  const Model& m = model();
  Button1->setText(Q(T(3150) + IntToStr(m.AantalKnopen + 1)));
  ComboBox1->clear();
  ComboBox2->clear();
  for (int b = 1; b <= m.AantalStaven; ++b)
    ComboBox1->addItem(Q(StrInt(b, 3)));
  for (int k = 1; k <= m.AantalKnopen; ++k)
    ComboBox2->addItem(Q(StrInt(k, 3)));
  ComboBox1->setCurrentIndex(-1);
  ComboBox2->setCurrentIndex(-1);
  ComboBox2->setEnabled(m.AantalKnopen > 0);
  zelfGewijzigd_ = true;
}

QSize GeometrieVenster3D::ZichtGrootte() const {
  return ScrollBox1 ? ScrollBox1->viewport()->size() : size();
}

QSize GeometrieVenster3D::BeeldGrootte() const {
  const QSize z = ZichtGrootte();
  int b = 0, h = 0;
  ZoomBeeldGrootte3D(z.width(), z.height(), zoomFactor_, b, h);
  return {b, h};
}

TekenOpties3D GeometrieVenster3D::InstellingenOpties(const Model& m, const Sessie& s, int breedte, int hoogte) {
  const Instellingen& in = instellingen();
  TekenOpties3D o;
  o.taalOffset = in.TaalOffset;
  o.fontGrootte = in.FontOpnieuwIngesteld ? in.AlgemeneFontGrootte
                                          : static_cast<int>(std::nearbyint((breedte + hoogte) / 300.0)) + 5;
  o.fontNaam = in.AlgemeneFontNaam.empty() ? "Arial" : in.AlgemeneFontNaam;
  const std::string& pad = s.Databestand;
  o.bestandsNaam = pad.substr(pad.find_last_of("/\\") == std::string::npos ? 0 : pad.find_last_of("/\\") + 1);
  o.knopenPlotten = in.KnopenPlotten;
  o.stavenPlotten = in.StavenPlotten;
  o.lokaleAssen = in.LokaleAssen;
  o.richtingLokaleAssen = in.RichtingLokaleAssen;
  o.normaleRichtingAssen = in.NormaleRichtingAssen;
  o.scharnierenTonen = in.ScharnierenTonen3D;
  o.opleggingenTonen = in.OpleggingenTonen3D;
  o.rasterTonen = in.RasterTonen3D;
  o.geheleScherm = in.GeheleScherm3D;
  o.asVerdeling = in.AsVerdeling3D;
  o.emacht = in.UitvoerEmachtFormaat;
  o.hoogteStaven = in.HoogteStavenAfgebeeld3D;
  o.stavenLengte = in.StavenPlottenLengte3D;
  o.schaalDoorsnede = m.PlotLayout3D.SchaalDoorsnedeHoogte > 0 ? m.PlotLayout3D.SchaalDoorsnedeHoogte : 1.0;
  o.rasterLijnen = m.RasterLijnen;
  o.waardenPlotten = in.WaardenPlottenBelastingen3D;
  o.schalenOverGevallen = in.SchalenBelastingenOverBelastinggevallen3D;
  o.modeSchaal = m.PlotLayout3D.SchaalDoorsnedeHoogte;
  o.antiAliasing = instellingen().Vensters.AntiAliasingLijnen3D;
  return o;
}

TekenOpties3D GeometrieVenster3D::Opties() const {
  const Sessie& s = sessie();
  const Model& m = model();
  const QSize b = ZichtGrootte();
  TekenOpties3D o = InstellingenOpties(m, sessie(), b.width(), b.height());
  o.zoom = zoomFactor_;
  if (ScrollBox1) o.schuifX = ScrollBox1->Venster().x(), o.schuifY = ScrollBox1->Venster().y();
  o.plotType = PlotNummer(s.PlotType);
  o.uitvoer = s.Uitvoer3DPlotten;
  o.gemarkeerdeStaaf = gemarkeerdeStaaf_;
  o.basisGekozen = !RadioButton2 || !RadioButton2->isChecked();
  o.geval = TabSet1 && TabSet1->currentIndex() >= 0 ? TabSet1->currentIndex() : 0;
  for (int i = 0; i < 4; ++i)
    if (richtingen_[i] && richtingen_[i]->isChecked()) o.richting = i;
  o.vlakAanzichtXY = vlakXY_, o.vlakAanzichtXZ = vlakXZ_, o.vlakAanzichtYZ = vlakYZ_;
  // Load plots and mode shapes.
  o.tabsZichtbaar = TabSet1 && !TabSet1->isHidden();
  o.eigenVormen = eigenVormen_.get();
  o.knikvormen = knikvormen_;
  o.animatie = animatie_ && !knikvormen_;
  o.eigenModeNr = eigenModeNr_;
  o.modeSleutel = ModeSleutel();
  // An envelope plot names its cases instead of the case of the tab.
  if (s.PlotType == PlotSoort::Resultaten && s.Uitvoer3DPlotten && s.EnveloppesGrafisch.EnveloppesAfbeelden) {
    const std::string& lijst =
        o.basisGekozen ? s.EnveloppesGrafisch.BASISBelastingenTekst : s.EnveloppesGrafisch.COMBINATIESBelastingenTekst;
    o.kopGeval = T(o.basisGekozen ? 1634 : 1635) + ": " + lijst;
  }
  o.vlak = vlak_;
  o.stavenTekenen = s.StavenTekenen;
  o.stavenRood = stavenRood_;
  return o;
}

std::string GeometrieVenster3D::ModeSleutel() const {
  if (sessie().PlotType != PlotSoort::Vormen3D || !eigenVormen_) return {};
  const std::size_t i = static_cast<std::size_t>(std::max(0, eigenModeNr_ - 1));
  if (knikvormen_) {
    if (!knik_) return {};
    const bool basis = !RadioButton2 || !RadioButton2->isChecked();
    const std::vector<double>& a = basis ? knik_->AlfaCr : knik_->AlfaCrComb;
    return i < a.size() && a[i] > 0 ? "αcr = " + StrFixed(a[i], 1, 3) : std::string();
  }
  if (i >= eigenWaarden_.size() || !(eigenWaarden_[i] > 0)) return {};
  const double f = 1 / (2 * std::numbers::pi * std::sqrt(eigenWaarden_[i]));
  return T(559) + StrFixed(f, 1, 3) + " [Hz]";
}

TekenUitkomst3D GeometrieVenster3D::TekenOp(Canvas& canvas) {
  TekenOpties3D o = Opties();
  o.oplegreactiesTonen = OplegreactiesGekozen();
  // The structure, the result diagrams, then the title band over both, the result titles last.
  o.titelbandApart = true;
  TekenUitkomst3D u = TekenPlot3D(model(), canvas, o, camera_);
  TekenResultaten(canvas, [&] { TekenTitelband3D(model(), canvas, o, camera_); });
  return u;
}

void GeometrieVenster3D::Render(QImage& beeld, QPoint) {
  beeld.fill(Qt::white);
  try {
    // The view is the drawing surface; the zoom and the scroll position move the camera.
    QPainter p(&beeld);
    const QSize grootte = ZichtGrootte();
    QPainterCanvas canvas(p, grootte.width(), grootte.height());
    uitkomst_ = TekenOp(canvas);
  } catch (const std::exception& e) {
    QPainter p(&beeld);
    p.setPen(Qt::red);
    p.drawText(10, 20, QString::fromUtf8(e.what()));
  }
}

// After a paint: the first automatic camera into its fields and fixed, and what the
// drawing reported.
void GeometrieVenster3D::NaTekenen() {
  if (uitkomst_.cameraBerekend && !klaarOpenen_ && camera_.ModelGrenzen.Diagonaal() > 0) {
    // The camera shown is kept from now on: zooming and new input leave the view alone.
    // Not one made for a model without extent (a single node): its eye sits on the node,
    // and every node added later would be drawn on that one spot.
    CameraVeldenBijwerken();
    camera_.Wijziging.fill(true);
    klaarOpenen_ = true;
    cameraGetoond_ = true;
  } else if (uitkomst_.cameraBerekend && !cameraGetoond_) {
    // A stored view applied at opening: its fields show it, with what the paint added.
    CameraVeldenBijwerken();
    cameraGetoond_ = true;
  }
  camera_.IetsGewijzigd = false;
  // A bar without section moduli. With the drawing options open, the first paint after
  // their Apply says so once and hides the section scale; the option stays on. Without
  // them the outlines are switched off until the user switches them on again.
  if (uitkomst_.moduliOntbreken && instellingen().HoogteStavenAfgebeeld3D) {
    if (OpenVenster<TekenOptiesVenster3D>()) {
      if (instellingen().Vensters.PlotInstellingenToegepast3D && !SpeedButton1->isChecked()) {
        instellingen().Vensters.PlotInstellingenToegepast3D = false;
        Panel15->setVisible(sessie().PlotType == PlotSoort::Vormen3D);
        if (instellingen().GeluidBoodschap) shell_.Speel(Geluid::Uitroep);
        shell_.Waarschuwing(T(4323));
      }
    } else {
      instellingen().HoogteStavenAfgebeeld3D = false;
      DoorsnedePaneelVolgen();
      FormPaint();
    }
  }
  emit Getekend();
}

void GeometrieVenster3D::CameraVeldenBijwerken() {
  const Vector3 waarden[3] = {camera_.Kijkpunt, camera_.Oogpunt, camera_.Draaiingsvector};
  for (int r = 0; r < 3; ++r) {
    const double v[3] = {waarden[r].x, waarden[r].y, waarden[r].z};
    for (int a = 0; a < 3; ++a) {
      QLineEdit* e = edits_[3 * r + a];
      if (e->hasFocus() && camera_.Wijziging[3 * r + a]) continue;  // being typed
      const QSignalBlocker stil(e);
      e->setText(Q(StrFixed(v[a], 8, 3)).trimmed());
    }
  }
  if (!edits_[9]->hasFocus()) {
    const QSignalBlocker stil(edits_[9]);
    edits_[9]->setText(Q(StrFixed(camera_.Ooghoek * 180 / std::numbers::pi, 6, 3)).trimmed());
  }
}

void GeometrieVenster3D::CameraVeldenToepassen() {
  Vector3* doelen[3] = {&camera_.Kijkpunt, &camera_.Oogpunt, &camera_.Draaiingsvector};
  for (int r = 0; r < 3; ++r)
    for (int a = 0; a < 3; ++a) {
      double v = 0;
      if (!LeesGetalCel(edits_[3 * r + a]->text().toStdString(), v)) continue;
      (a == 0 ? doelen[r]->x : a == 1 ? doelen[r]->y : doelen[r]->z) = v;
      camera_.Wijziging[static_cast<std::size_t>(3 * r + a)] = true;
    }
  double graden = 0;
  if (LeesGetalCel(edits_[9]->text().toStdString(), graden)) {
    camera_.Ooghoek = graden * std::numbers::pi / 180;
    camera_.Wijziging[9] = true;
  }
  camera_.IetsGewijzigd = true;
  sessie().Plot3DOpnieuwSchalen = false;
  FormPaint();
}

void GeometrieVenster3D::FormPaint() {
  if (ScrollBox1) ScrollBox1->Vernieuw();
}

void GeometrieVenster3D::PasBeeldAan() {
  if (ScrollBox1) ScrollBox1->PasBereikAan(BeeldGrootte());
}

void GeometrieVenster3D::ZetZoomLabel() {
  const bool groter = zoomFactor_ > 1;
  Label9->setText(groter ? Q(T(3449) + StrFixed(zoomFactor_, 6, 3)) : QString());
  SpeedButton9->setEnabled(groter);
  UITzoemen1->setEnabled(groter);
  PasBeeldAan();
}

void GeometrieVenster3D::InZoemenClick() {
  if (zoomFactor_ >= 15) {
    if (instellingen().GeluidBoodschap) shell_.Speel(Geluid::Uitroep);
    shell_.Waarschuwing(T(4947));
    return;
  }
  ZoomNaar(zoomFactor_ * ZoomStap3D);
}

void GeometrieVenster3D::UitZoemenClick() {
  ZoomNaar(std::max(1.0, zoomFactor_ / ZoomStap3D));
}

// A new zoom: the point of the structure in the middle of the view stays there.
void GeometrieVenster3D::ZoomNaar(double zoom) {
  const double oud = zoomFactor_;
  const QSize z = ZichtGrootte();
  Camera3D c;
  Kijkvenster3D(c, z.width(), z.height(), 0, 0, true);
  const QPoint schuif = ScrollBox1 ? ScrollBox1->Venster() : QPoint();
  // The middle of the view in the unmagnified model area, from its top left corner.
  const double mx = (schuif.x() + 0.5 * z.width() - c.VensterLinks) / oud;
  const double my = (schuif.y() + 0.5 * z.height() - c.VensterBoven) / oud;
  zoomFactor_ = zoom;
  ZetZoomLabel();
  if (ScrollBox1) {
    ScrollBox1->horizontalScrollBar()->setValue(static_cast<int>(std::lround(mx * zoom + c.VensterLinks - 0.5 * z.width())));
    ScrollBox1->verticalScrollBar()->setValue(static_cast<int>(std::lround(my * zoom + c.VensterBoven - 0.5 * z.height())));
  }
  FormPaint();
}

void GeometrieVenster3D::NaarKlembordClick() {
  QImage beeld(ZichtGrootte(), QImage::Format_RGB32);
  Render(beeld, {});
  QApplication::clipboard()->setImage(beeld);
  if (instellingen().GeluidBoodschap) shell_.Speel(Geluid::Standaard);
}

void GeometrieVenster3D::HerschalenClick() {
  if (!invlakAfbeelden_) vlakXY_ = vlakXZ_ = vlakYZ_ = false;
  camera_.WisWijzigingen();
  camera_.VerschuivingX = camera_.VerschuivingY = 0;
  klaarOpenen_ = false;
  zoomFactor_ = 1;
  ZetZoomLabel();
  sessie().Plot3DOpnieuwSchalen = true;
  FormPaint();
}

// The eye angle of a plane view: the model's diagonal seen from the eye in the fields, so
// that the whole model shows (the automatic rule would take 1 for a fixed eye).
void GeometrieVenster3D::VlakOoghoek() {
  double w[6] = {};
  for (int i = 0; i < 6; ++i) LeesGetalCel(edits_[i]->text().toStdString(), w[i]);
  double D = VectorLengte({w[3] - w[0], w[4] - w[1], w[5] - w[2]});
  if (D == 0) D = 1;
  const double L = camera_.ModelGrenzen.Diagonaal();
  if (L > 0) edits_[9]->setText(Q(StrFixed(std::atan(L / D) * 180 / std::numbers::pi, 6, 3)).trimmed());
}

void GeometrieVenster3D::VlakXYClick() {  // X-Y: looking down the Z axis
  invlakAfbeelden_ = true;
  vlakXY_ = true, vlakXZ_ = vlakYZ_ = false;
  HerschalenClick();
  const QSize b = ZichtGrootte();
  BepaalCamera3D(model(), Opties(), camera_, b.width(), b.height());
  CameraVeldenBijwerken();
  const Vector3 m = camera_.ModelMidden;
  edits_[3]->setText("0.00001"), edits_[4]->setText("0.00001");
  edits_[0]->setText(Q(StrFixed(m.x, 10, 3)).trimmed()), edits_[1]->setText(Q(StrFixed(m.y, 10, 3)).trimmed());
  edits_[2]->setText("0.001"), edits_[7]->setText("-1.0");
  VlakOoghoek();
  CameraVeldenToepassen();
  klaarOpenen_ = true;
  invlakAfbeelden_ = false;
}

void GeometrieVenster3D::VlakXZClick() {  // X-Z: looking along the Y axis
  invlakAfbeelden_ = true;
  vlakXZ_ = true, vlakXY_ = vlakYZ_ = false;
  HerschalenClick();
  const QSize b = ZichtGrootte();
  BepaalCamera3D(model(), Opties(), camera_, b.width(), b.height());
  CameraVeldenBijwerken();
  const Vector3 m = camera_.ModelMidden;
  edits_[3]->setText("0.00001"), edits_[5]->setText("0.00001"), edits_[1]->setText("0.00001");
  edits_[8]->setText("1.000");
  edits_[0]->setText(Q(StrFixed(m.x, 10, 3)).trimmed()), edits_[2]->setText(Q(StrFixed(m.z, 10, 3)).trimmed());
  VlakOoghoek();
  CameraVeldenToepassen();
  klaarOpenen_ = true;
  invlakAfbeelden_ = false;
}

void GeometrieVenster3D::VlakYZClick() {  // Y-Z: looking along the X axis
  invlakAfbeelden_ = true;
  vlakYZ_ = true, vlakXY_ = vlakXZ_ = false;
  HerschalenClick();
  const QSize b = ZichtGrootte();
  BepaalCamera3D(model(), Opties(), camera_, b.width(), b.height());
  CameraVeldenBijwerken();
  const Vector3 m = camera_.ModelMidden;
  edits_[4]->setText("0.00001"), edits_[5]->setText("0.00001"), edits_[0]->setText("0.00001");
  edits_[1]->setText(Q(StrFixed(m.y, 10, 3)).trimmed()), edits_[2]->setText(Q(StrFixed(m.z, 10, 3)).trimmed());
  VlakOoghoek();
  CameraVeldenToepassen();
  klaarOpenen_ = true;
  invlakAfbeelden_ = false;
}

void GeometrieVenster3D::Pan(int richting) {
  // Repeated steps in one direction go faster; another direction starts again at one.
  for (int r = 0; r < 4; ++r)
    if (r != richting) tellers_[r] = 1;
  const double n = tellers_[richting]++;
  switch (richting) {
    case 0:
      camera_.VerschuivingY -= n * camera_.VerschuivingStapY;
      break;
    case 1:
      camera_.VerschuivingY += n * camera_.VerschuivingStapY;
      break;
    case 2:
      camera_.VerschuivingX -= n * camera_.VerschuivingStapX;
      break;
    default:
      camera_.VerschuivingX += n * camera_.VerschuivingStapX;
      break;
  }
  camera_.Wijziging[9] = true;  // the eye angle stays while panning
  FormPaint();
}

void GeometrieVenster3D::Draai(int as, bool aan) {
  QToolButton* knoppen[3] = {SpeedButton27, SpeedButton28, SpeedButton29};
  if (!aan) {
    if (draaiAs_ == as) {
      draaiTimer_->stop();
      draaiAs_ = -1;
      TrackBar1->setEnabled(false);
      camera_.IetsGewijzigd = false;
    }
    return;
  }
  if (InvoerModus()) {
    knoppen[as]->setChecked(false);
    shell_.Waarschuwing(T(4498));
    return;
  }
  for (int a = 0; a < 3; ++a)
    if (a != as) knoppen[a]->setChecked(false);
  // The two eye coordinates across the axis, from the fields.
  const int ia = as == 0 ? 4 : 3, ib = as == 2 ? 4 : 5;
  double a = 0, b = 0;
  LeesGetalCel(edits_[ia]->text().toStdString(), a);
  LeesGetalCel(edits_[ib]->text().toStdString(), b);
  rotatie_.Start(a, b);
  draaiAs_ = as;
  TrackBar1->setEnabled(true);
  camera_.IetsGewijzigd = true;
  draaiTimer_->start(std::max(1, 1001 - TrackBar1->value()));
}

void GeometrieVenster3D::DraaiStap() {
  if (draaiAs_ < 0) return;
  draaiTimer_->setInterval(std::max(1, 1001 - TrackBar1->value()));
  const auto p = rotatie_.Volgende();
  const int ia = draaiAs_ == 0 ? 4 : 3, ib = draaiAs_ == 2 ? 4 : 5;
  edits_[ia]->setText(Q(StrFixed(p[0], 8, 3)).trimmed());
  edits_[ib]->setText(Q(StrFixed(p[1], 8, 3)).trimmed());
  CameraVeldenToepassen();
}

void GeometrieVenster3D::MarkeerAparteStaafInRood3D(int staaf) {
  gemarkeerdeStaaf_ = staaf;
  FormPaint();
}

void GeometrieVenster3D::VulTabs() {
  const QSignalBlocker stil(TabSet1);
  while (TabSet1->count() > 0)
    TabSet1->removeTab(0);
  ComboBox3->clear();
  const Sessie& s = sessie();
  const Model& m = model();
  const PlotSoort pt = s.PlotType;
  if (pt == PlotSoort::Vormen3D) {
    VulModeTabs();
    return;
  }
  if (!(s.Uitvoer3DPlotten || IsLastPlot(pt) || pt == PlotSoort::Resultaten)) {
    TabSet1->hide();
    ComboBox3->hide();
    return;
  }
  const bool basis = !RadioButton2 || !RadioButton2->isChecked();
  const int plus1 = m.Aardbeving.Ingeschakeld ? 1 : 0;
  const int n = basis ? m.AantalBasisBelastingen + plus1 : m.AantalCombinaties;
  for (int i = 1; i <= n; ++i) {
    TabSet1->addTab(Q(T(1399) + IntToStr(i)));
    ComboBox3->addItem(Q(IntToStr(i)));
  }
  if (n > 0) TabSet1->setCurrentIndex(0), ComboBox3->setCurrentIndex(0);
}

void GeometrieVenster3D::BelastingGevalClick() {
  const int i = TabSet1->currentIndex();
  if (i < 0) return;
  if (sessie().PlotType == PlotSoort::Vormen3D) {
    ModeGekozen(i);
    return;
  }
  ComboBox3->setCurrentIndex(i);
  const bool basis = !RadioButton2->isChecked();
  if (basis) sessie().HuidigBasisBelastingGeval = i;
  camera_.Wijziging[9] = true;
  // A new case proposes its own deformation scale.
  edit12Gewijzigd_ = false;
  vfvOorspr_ = 0;
  VervormingsSchaalVoorstellen();
  FormPaint();
  VenstersVolgenGeval(i, basis);
  KnoppenBijwerken();
}

// The open windows that show one base case take the case of tab `tab`: the 3D load tables
// and the per-bar window (only while the tabs are shown, not for the earthquake case, not
// beside the displacement and mode plots), and the graphical load dialogs, whose writes
// go to the case shown.
void GeometrieVenster3D::VenstersVolgenGeval(int tab, bool basis) {
  const Model& m = model();
  const PlotSoort pt = sessie().PlotType;
  const bool aardbeving = m.Aardbeving.Ingeschakeld && basis && tab == m.AantalBasisBelastingen;
  if (pt != PlotSoort::Vervormingen3D && pt != PlotSoort::Vormen3D && !aardbeving && !TabSet1->isHidden()) {
    // Each window decides whether it can show the case: a load table shows base cases only,
    // and refuses a switch while a typed cell cannot be read, keeping its case then.
    for (GevalVolger* v : GevalVolger::Open()) v->VolgGeval(tab, basis);
  }
  if (auto* d = OpenVenster<KnoopLastDialoog3D>()) d->GevalGewijzigd();
  for (StaafLastDialoog3D* d : findChildren<StaafLastDialoog3D*>()) d->Volg();
}

void GeometrieVenster3D::RichtingClick() {
  const int d = Richting();
  // The point and arbitrary load tables turn to the page of the direction (they have no
  // page for all directions); a table refuses while a typed cell cannot be read.
  if (d >= 0 && d <= 2)
    for (GevalVolger* v : GevalVolger::Open()) v->VolgRichting(d);
  for (StaafLastDialoog3D* dialoog : findChildren<StaafLastDialoog3D*>()) dialoog->Volg();
  KnoppenBijwerken();
  FormPaint();
}

QString GeometrieVenster3D::TabHint() const {
  const int tab = TabSet1->currentIndex();
  if (tab < 0 || sessie().PlotType == PlotSoort::Vormen3D) return {};
  const Model& m = model();
  if (RadioButton2->isChecked()) return Q(GevalOmschrijving(m, false, tab + 1));
  if (m.Aardbeving.Ingeschakeld && tab == m.AantalBasisBelastingen) return Q(T(4633));
  return Q(GevalOmschrijving(m, true, tab + 1));
}

bool GeometrieVenster3D::eventFilter(QObject* object, QEvent* e) {
  // The hint of the case tabs is the description of the case chosen, as it is now: set
  // while the pointer moves over the tabs, since the program's hint window takes the
  // tooltip event itself before this window sees it.
  if (object == TabSet1 && (e->type() == QEvent::HoverEnter || e->type() == QEvent::HoverMove ||
                            e->type() == QEvent::ToolTip))
    TabSet1->setToolTip(TabHint());
  return QWidget::eventFilter(object, e);
}

void GeometrieVenster3D::RadioButtonClick(bool basis) {
  if (!basis && model().AantalCombinaties <= 0) return;
  // Loads are entered in base cases: the idle hint says which.
  StandaardHintsTonen();
  if (sessie().PlotType == PlotSoort::Vormen3D) {  // the buckling modes of the base cases or the combinations
    if (knik_) ZetEigenvormen(std::make_shared<const EigenVormen3D>(VulKnikvormPlotData3D(model(), *knik_, basis)), true);
    return;
  }
  VulTabs();
  BelastingGevalClick();
  // The per-bar window shows base cases or combinations as this window does.
  for (GevalVolger* v : GevalVolger::Open()) v->VolgGeval(-1, basis);
  FormPaint();
}

void GeometrieVenster3D::NieuweKnoopClick() {
  // 1. The coordinates; an unreadable field is not taken as 0.
  double xyz[3] = {};
  QLineEdit* velden[3] = {Edit11, Edit13, Edit14};
  for (int i = 0; i < 3; ++i)
    if (!LeesGetalCel(velden[i]->text().toStdString(), xyz[i])) {
      velden[i]->setFocus();
      velden[i]->selectAll();
      return;
    }
  Model& m = model();
  // 2. A node at the same place is named, and nothing is added.
  bool dubbel = false;
  for (int i = 1; i <= m.AantalKnopen && i <= static_cast<int>(m.KnoopCoordinaten.size()); ++i) {
    const auto& r = m.KnoopCoordinaten[static_cast<std::size_t>(i - 1)];
    if (r.size() >= 3 && r[0] == xyz[0] && r[1] == xyz[1] && r[2] == xyz[2]) {
      if (instellingen().GeluidBoodschap) shell_.Speel(Geluid::Fout);
      shell_.Fout(T(3483) + IntToStr(i));
      dubbel = true;
    }
  }
  if (dubbel) return;
  // 3. The new node, free in all six directions, written as every edit here is: the open
  //    tables end with their OK first (a refusal adds nothing) and open again on it.
  SchrijfModel([&] {
    Model& w = model();
    const int n = w.AantalKnopen + 1;
    w.KnoopCoordinaten.resize(static_cast<std::size_t>(n));
    w.KnoopCoordinaten[static_cast<std::size_t>(n - 1)] = {xyz[0], xyz[1], xyz[2]};
    if (w.Opleggingen.size() < static_cast<std::size_t>(n + 1)) w.Opleggingen.resize(static_cast<std::size_t>(n + 1));
    w.Opleggingen[static_cast<std::size_t>(n)].assign(6, VrijeWaarde);
    w.AantalKnopen = n;
  });
}

void GeometrieVenster3D::AnnulerenClick() {
  // A window opened on an empty model that changed nothing closes without a question.
  const bool leeg = kopie_.AantalStaven <= 0 || kopie_.AantalKnopen <= 0;
  if (leeg && !zelfGewijzigd_) {
    close();
    return;
  }
  if (instellingen().GeluidBoodschap) shell_.Speel(Geluid::Uitroep);
  if (!shell_.VraagJaNeeStandaardNee(T(4230), BoxSoort::Waarschuwing)) return;
  // The whole model as it was when the window opened, written as an edit: the open tables
  // end with their OK first (a refusal keeps this window open and the model as it is) and
  // open again on the model put back, so that their Cancel cannot bring back what this
  // Cancel took away.
  if (!SchrijfModel([this] { model() = kopie_; })) return;
  zelfGewijzigd_ = false;
  close();
}

void GeometrieVenster3D::BewarenOrientatiePlotten3D() {
  PlotLayout3D& v = model().PlotLayout3D;
  v.KijkPunt = {camera_.Kijkpunt.x, camera_.Kijkpunt.y, camera_.Kijkpunt.z};
  v.OogPunt = {camera_.Oogpunt.x, camera_.Oogpunt.y, camera_.Oogpunt.z};
  v.RotatieVector = {camera_.Draaiingsvector.x, camera_.Draaiingsvector.y, camera_.Draaiingsvector.z};
  v.OogHoek = camera_.Ooghoek;
  v.Zoemen = zoomFactor_ > 1;
  v.ZoomFactor = zoomFactor_;
  v.VerschuivingX3D = camera_.VerschuivingX;
  v.VerschuivingY3D = camera_.VerschuivingY;
  const QSize b = BeeldGrootte();
  v.BeeldBreedte = b.width(), v.BeeldHoogte = b.height();
  v.ScrollBereikHorizontaal = zoomFactor_ > 1 ? b.width() : 0;
  v.ScrollBereikVerticaal = zoomFactor_ > 1 ? b.height() : 0;
  sessie().Plot3DOpnieuwSchalen = false;
  sessie().Orientatie3DBewaard = true;
}

void GeometrieVenster3D::closeEvent(QCloseEvent* e) {
  draaiTimer_->stop();
  animatieTimer_->stop();
  // The dialogs of this window go with it.
  RasterVlakVenster3D::Sluit();
  SnapStaafVenster::Sluit();
  if (auto* open = OpenVenster<ZichtbareStavenVenster3D>()) open->close();
  if (auto* open = OpenVenster<TekenOptiesVenster3D>()) open->close();
  const Model& m = model();
  if (!sessie().AutomatischeExport && m.AantalStaven >= 1 && m.AantalKnopen >= 1 && klaarOpenen_)
    BewarenOrientatiePlotten3D();
  MeldGesloten(this);
  e->accept();
}

void SchrijfModelVoorbeeld3D(const Model& m, const std::string& pad, Shell& shell) {
  if (!HeeftVoorbeeld3D(m)) return;
  int breedte = 1000, hoogte = 700;
  TekenOpties3D o;
  if (OpenVenster<GeometrieVenster3D>()) {
    // The whole plot at the size of the window's view, not its zoom.
    o = OpenVenster<GeometrieVenster3D>()->Opties();
    o.zoom = 1, o.schuifX = o.schuifY = 0;
    const QSize b = OpenVenster<GeometrieVenster3D>()->ZichtGrootte();
    if (b.width() > 50 && b.height() > 50) breedte = b.width(), hoogte = b.height();
  } else {
    const Instellingen& in = instellingen();
    o.taalOffset = in.TaalOffset;
    o.fontGrootte = in.FontOpnieuwIngesteld ? in.AlgemeneFontGrootte
                                            : static_cast<int>(std::nearbyint((breedte + hoogte) / 300.0)) + 5;
    o.fontNaam = in.AlgemeneFontNaam.empty() ? "Arial" : in.AlgemeneFontNaam;
    o.geheleScherm = in.GeheleScherm3D;
    o.emacht = in.UitvoerEmachtFormaat;
    o.normaleRichtingAssen = in.NormaleRichtingAssen;
    o.hoogteStaven = false;
    o.rasterLijnen = m.RasterLijnen;
  }
  o.bestandsNaam = pad.substr(pad.find_last_of("/\\") == std::string::npos ? 0 : pad.find_last_of("/\\") + 1);
  try {
    SchrijfVoorbeeld3D(m, pad, o, breedte, hoogte);
  } catch (const std::exception&) {
    shell.Fout(TResourceLocalizer::Tekst(instellingen().TaalOffset, 4906));
  }
}

// ---- mode shapes, amplitude scale, printing ---------------------------------------------------

// The amplitude and section-height scale (Panel15), the print button and menu item, and
// the timer of the mode animation.
void GeometrieVenster3D::BouwAmplitudeEnAfdrukken() {
  const PlotSoort pt = sessie().PlotType;
  Panel15 = new QGroupBox(this);
  Panel15->setObjectName("Panel15");
  auto* p15 = new QHBoxLayout(Panel15);
  p15->setContentsMargins(4, 2, 4, 2);
  auto* Label2 = new QLabel(Q(T(3430) + "/" + T(3431)), Panel15);
  Label2->setObjectName("Label2");
  MaskEdit1 = new QLineEdit(Panel15);
  MaskEdit1->setObjectName("MaskEdit1");
  MaskEdit1->setMaximumWidth(80);
  UpDown2 = new QSpinBox(Panel15);
  UpDown2->setObjectName("UpDown2");
  UpDown2->setRange(0, 500);
  UpDown2->setValue(15);
  UpDown2->setButtonSymbols(QAbstractSpinBox::UpDownArrows);
  UpDown2->setFixedWidth(22);
  // The amplitude of buckling modes (by eigenvalues, for a buckling check, without
  // reinforcement data) has its own hint.
  const Model& m = model();
  const bool knikvormen = AlgemeneMethodeBeschikbaar && m.KnikEigenwaardenBerekenen &&
                          (m.KnikControleElastisch || m.KnikControleEC3 || m.KnikControleEC5) && !m.Wapening3DAanwezig;
  const QString hint = Q(T(pt != PlotSoort::Vormen3D ? 4319 : knikvormen ? 5205 : 4342));
  UpDown2->setToolTip(hint);
  MaskEdit1->setToolTip(hint);
  p15->addWidget(Label2);
  p15->addWidget(MaskEdit1);
  p15->addWidget(UpDown2);
  connect(UpDown2, &QSpinBox::valueChanged, this, &GeometrieVenster3D::AmplitudeStapClick);
  connect(MaskEdit1, &QLineEdit::textEdited, this, &GeometrieVenster3D::AmplitudeGetyptClick);
  DoorsnedePaneelVolgen();
  if (auto* rechts = findChild<QWidget*>("Panel21"))
    if (auto* lay = qobject_cast<QVBoxLayout*>(rechts->layout())) lay->insertWidget(1, Panel15);
  // The scale shown is the scale in effect.
  const double schaal = model().PlotLayout3D.SchaalDoorsnedeHoogte;
  MaskEdit1->setText(Q(StrFixed(schaal > 0 ? schaal : 1.0, 6, 3)).trimmed());

  SpeedButton12 = Knop3D(this, "SpeedButton12", {}, Q(T(1930)));
  ZetPictogram(SpeedButton12, Pictogram::Afdrukken);
  if (auto* balk = findChild<QWidget*>("DocPanel1"))
    if (auto* lay = qobject_cast<QHBoxLayout*>(balk->layout())) lay->insertWidget(4, SpeedButton12);
  connect(SpeedButton12, &QToolButton::clicked, this, &GeometrieVenster3D::AfdrukkenClick);
  if (auto* menu = MainMenu1->findChild<QMenu*>("PlottenGeometrie1")) {
    QAction* printer = menu->addAction(Q(T(1841)));
    printer->setObjectName("NaarPrinter1");
    connect(printer, &QAction::triggered, this, &GeometrieVenster3D::AfdrukkenClick);
  }

  animatieTimer_ = new QTimer(this);
  animatieTimer_->setObjectName("Timer2");
  animatieTimer_->setInterval(50);
  connect(animatieTimer_, &QTimer::timeout, this, &GeometrieVenster3D::AnimatieStap);
}

GeometrieVenster3D* GeometrieVenster3D::OpenEigenvormen(Document& document, const VensterDiensten& diensten,
                                                        QMdiArea* werkblad, Shell& shell,
                                                        std::shared_ptr<const EigenVormen3D> vormen, bool animatie,
                                                        std::vector<double> eigenWaarden) {
  document.sessie().PlotType = PlotSoort::Vormen3D;
  GeometrieVenster3D* v = Open(document, diensten, werkblad, shell);
  v->animatie_ = animatie;
  v->eigenWaarden_ = std::move(eigenWaarden);
  v->ZetEigenvormen(std::move(vormen), false);
  return v;
}

GeometrieVenster3D* GeometrieVenster3D::OpenKnikvormen(Document& document, const VensterDiensten& diensten,
                                                       QMdiArea* werkblad, Shell& shell,
                                                       std::shared_ptr<const AlgemeneMethode> knik) {
  document.sessie().PlotType = PlotSoort::Vormen3D;
  document.sessie().Uitvoer3DPlotten = true;
  GeometrieVenster3D* v = Open(document, diensten, werkblad, shell);
  v->knik_ = knik;
  v->Panel2->show();
  v->RadioButton1->setChecked(true);
  v->ZetEigenvormen(std::make_shared<const EigenVormen3D>(VulKnikvormPlotData3D(document.model(), *knik, true)), true);
  return v;
}

// The modes shown, their tabs and the amplitude proposal; a natural mode starts to swing
// when the animation is asked.
void GeometrieVenster3D::ZetEigenvormen(std::shared_ptr<const EigenVormen3D> vormen, bool knik) {
  eigenVormen_ = std::move(vormen);
  knikvormen_ = knik;
  PlotLayout3D& l = model().PlotLayout3D;
  if (!(l.SchaalDoorsnedeHoogte > 0)) {
    Grenzen3D box;
    const Model& m = model();
    for (int i = 0; i < m.AantalKnopen && i < static_cast<int>(m.KnoopCoordinaten.size()); ++i) {
      const auto& r = m.KnoopCoordinaten[static_cast<std::size_t>(i)];
      box.Neem({r.size() > 0 ? r[0] : 0, r.size() > 1 ? r[1] : 0, r.size() > 2 ? r[2] : 0});
    }
    l.SchaalDoorsnedeHoogte = ModeSchaalVoorstel3D(box.Leeg() ? 0 : box.Diagonaal(), knik);
  }
  {
    const QSignalBlocker stil(MaskEdit1);
    MaskEdit1->setText(Q(StrFixed(l.SchaalDoorsnedeHoogte, 6, 3)).trimmed());
  }
  Panel15->show();
  VulModeTabs();
  eigenModeNr_ = 1;
  animatieGestart_ = false;
  if (animatie_ && !knikvormen_ && eigenVormen_)
    animatieTimer_->start();
  else
    animatieTimer_->stop();
  FormPaint();
}

void GeometrieVenster3D::VulModeTabs() {
  const QSignalBlocker stil(TabSet1);
  while (TabSet1->count() > 0)
    TabSet1->removeTab(0);
  ComboBox3->clear();
  const int n = eigenVormen_ ? static_cast<int>(eigenVormen_->size()) - 1 : 0;
  std::string kop = T(knikvormen_ ? 1399 : 5220);
  if (!kop.empty() && kop.back() != ' ') kop += ' ';
  for (int i = 1; i <= n; ++i) {
    TabSet1->addTab(Q(kop + IntToStr(i)));
    ComboBox3->addItem(Q(IntToStr(i)));
  }
  TabSet1->setVisible(n > 0);
  ComboBox3->setVisible(n > 0);
  if (n > 0) TabSet1->setCurrentIndex(0), ComboBox3->setCurrentIndex(0);
}

void GeometrieVenster3D::ModeGekozen(int tab) {
  ComboBox3->setCurrentIndex(tab);
  eigenModeNr_ = tab + 1;
  animatieGestart_ = false;  // the new mode starts at its full amplitude
  FormPaint();
}

bool GeometrieVenster3D::AnimatieLoopt() const {
  return animatieTimer_ && animatieTimer_->isActive();
}

void GeometrieVenster3D::AnimatieStap() {
  if (!animatieGestart_) {
    frames_.frame = frames_.aantal;
    animatieGestart_ = true;
  }
  toonFractie_ = frames_.Fractie();
  frames_.Volgende();
  if (ScrollBox1) ScrollBox1->viewport()->update();
}

// The frame of a swinging mode over the cached still picture; the first error stops the
// animation and is written on the plot.
void GeometrieVenster3D::TekenAnimatieFrame(QPainter& p) {
  if (!animatieGestart_ || !animatie_ || knikvormen_ || !eigenVormen_) return;
  const QSize g = ZichtGrootte();
  p.save();
  try {
    QPainterCanvas canvas(p, g.width(), g.height());
    TekenEigenvormFrame3D(model(), canvas, Opties(), camera_, toonFractie_);
  } catch (const std::exception& e) {
    animatieTimer_->stop();
    p.setPen(Qt::red);
    p.drawText(10, 40, QString::fromUtf8(e.what()));
  }
  p.restore();
}

void GeometrieVenster3D::DoorsnedePaneelVolgen() {
  Panel15->setVisible(sessie().PlotType == PlotSoort::Vormen3D || instellingen().HoogteStavenAfgebeeld3D);
}

void GeometrieVenster3D::AmplitudeStapClick(int positie) {
  const double schaal = amplitude_.Stap(positie);
  model().PlotLayout3D.SchaalDoorsnedeHoogte = schaal;
  const PlotSoort pt = sessie().PlotType;
  if (pt == PlotSoort::Geometrie || pt == PlotSoort::Vormen3D) {
    const QSignalBlocker stil(MaskEdit1);
    MaskEdit1->setText(Q(StrFixed(schaal, 6, 3)).trimmed());
  }
  FormPaint();
}

void GeometrieVenster3D::AmplitudeGetyptClick() {
  double v = 0;
  if (!LeesGetalCel(MaskEdit1->text().toStdString(), v)) return;
  model().PlotLayout3D.SchaalDoorsnedeHoogte = v;
  if (sessie().PlotType == PlotSoort::Vormen3D && animatie_) animatieGestart_ = false;
  if (!sessie().AutomatischeExport) FormPaint();
}

void GeometrieVenster3D::AfdrukkenClick() {
  if (QPrinterInfo::availablePrinterNames().isEmpty() && QPrinterInfo::defaultPrinterName().isEmpty()) {
    if (instellingen().GeluidBoodschap) shell_.Speel(Geluid::Fout);
    shell_.Fout(T(5238));
    return;
  }
  QPrinter printer(QPrinter::HighResolution);
  QPrintDialog dialoog(&printer, this);
  if (dialoog.exec() != QDialog::Accepted) return;
  if (!Afdrukken(printer)) shell_.Fout(T(5238));
}

bool GeometrieVenster3D::Afdrukken(QPrinter& printer) {
  // The print flags are set for the job and cleared however it ends.
  struct Vlaggen {
    bool& a;
    bool& b;
    Vlaggen(bool& x, bool& y) : a(x), b(y) { a = b = true; }
    ~Vlaggen() { a = b = false; }
  };
  bool gelukt = false;
  // The information notice stays until the screen is drawn again.
  const InformatieNotitieTijdens notitie(this, T(1378));
  {
    Vlaggen vlaggen(printenNaarPrinter_, plot3DAfdrukken_);
    printer.setDocName(Q(T(564)));
    QPainter p;
    if (p.begin(&printer)) {
      const QRect pagina = printer.pageLayout().paintRectPixels(printer.resolution());
      const QSize scherm = ZichtGrootte();
      const double penFactor = static_cast<double>(pagina.width() + pagina.height()) /
                               std::max(1, scherm.width() + scherm.height());
      {
        QPainterCanvas canvas(p, pagina.width(), pagina.height(), {}, true, penFactor);
        // The page shows the whole plot, not the window's zoom.
        TekenOpties3D o = Opties();
        o.zoom = 1, o.schuifX = o.schuifY = 0;
        TekenPlot3D(model(), canvas, o, camera_);
        // A swinging mode prints the frame on the screen.
        if (animatieGestart_ && o.animatie) TekenEigenvormFrame3D(model(), canvas, o, camera_, toonFractie_);
      }
      gelukt = p.end();
    }
  }
  FormPaint();
  return gelukt;
}

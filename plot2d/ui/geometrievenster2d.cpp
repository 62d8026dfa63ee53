#include "plot2d/ui/geometrievenster2d.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QAction>
#include <QApplication>
#include <QButtonGroup>
#include <QCloseEvent>
#include <QCursor>
#include <QGridLayout>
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
#include <QPixmap>
#include <QPointer>
#include <QPrinterInfo>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QSpinBox>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>
#include <utility>

#include "barprops/ui/generatorhulp.h"
#include "calculation/ui/document.h"
#include "core/shell.h"
#include "draw2d/raster2d.h"
#include "draw2d/ui/qpaintercanvas.h"
#include "draw2d/ui/tekenvlak.h"
#include "draw3d/ui/snapstaafvenster.h"
#include "input2d/ui/schijfrandvoorwaardenvenster.h"
#include "model/model.h"
#include "numbers/format.h"
#include "numbers/tabelcellen.h"
#include "plot2d/geometriepicks2d.h"
#include "plot2d/ui/knooppopup2d.h"
#include "plot2d/ui/markeervenster2d.h"
#include "plot2d/ui/plotoptiesvenster2d.h"
#include "plot2d/ui/plotuitvoer2d.h"
#include "plot2d/ui/rastervenster.h"
#include "plot2d/ui/rolhoekvenster2d.h"
#include "plot2d/ui/snapnotitie.h"
#include "plot2d/ui/snapvenster.h"
#include "plot2d/ui/staafdiagramvenster.h"
#include "plot2d/ui/staafpopup2d.h"
#include "texts/localizer.h"
#include "windows/ui/knoppictogram.h"
#include "windows/ui/openvensters.h"
#include "windows/ui/qtekst.h"
#include "windows/ui/tabelvenster.h"
#include "windows/ui/vensterhulp.h"
#include "windows/ui/vensterplaatsing.h"


// The drawing surface of the window, with the rubber band and the crosshair over it.
class TekenVlak2D : public TekenVlak {
 public:
  explicit TekenVlak2D(GeometrieVenster2D& venster) : TekenVlak(&venster), v_(venster) { viewport()->setMouseTracking(true); }

 protected:
  void Render(QImage& beeld, QPoint venster) override { v_.Render(beeld, venster); }
  void NaTekenen() override { v_.NaTekenen(); }
  void PasBeeldAan() override { v_.PasBeeldAan(); }
  void TekenOver(QPainter& p) override {
    // The rubber band and the crosshair, dotted, over the picture.
    p.setPen(QPen(Qt::black, 1, Qt::DotLine));
    p.setBrush(Qt::NoBrush);
    if (v_.rubberband_) p.drawRect(*v_.rubberband_);
    if (v_.kruis_) {
      const QSize b = v_.BeeldGrootte();
      p.drawLine(0, v_.kruis_->y(), b.width(), v_.kruis_->y());
      p.drawLine(v_.kruis_->x(), static_cast<int>(std::lround(0.125 * b.height())), v_.kruis_->x(), b.height());
    }
    // The first point of a bar line or the tape measure: a red square on its node, which
    // stays until the line is completed or dropped (Escape, the right button, a mode
    // switch); from it the rubber line to the pointer, solid for a bar, dotted with a
    // circle at its end for the tape measure.
    if (const auto begin = v_.LijnBeginPixel()) {
      p.setPen(QPen(Qt::red, 2));
      p.drawRect(QRect(*begin - QPoint(5, 5), QSize(11, 11)));
      if (v_.lijnEind_) {
        p.setPen(QPen(Qt::red, 1, v_.Meetlint() ? Qt::DotLine : Qt::SolidLine));
        p.drawLine(*begin, *v_.lijnEind_);
        if (v_.Meetlint()) p.drawEllipse(*v_.lijnEind_, 5, 5);
      }
    }
    // The shift selection: bars red and wide, loose nodes in a red square.
    const Model& m = v_.Getoond();
    const auto scherm = [&](int n) {
      const auto& c = m.KnoopCoordinaten[static_cast<std::size_t>(n - 1)];
      const Punt q = WereldNaarScherm(v_.plot_, c[0], c[1]);
      return QPoint(q.x + v_.plot_.TekenGebiedLinks, q.y + v_.plot_.TekenGebiedBoven);
    };
    // The nodes marked for coupling the portals, in a blue square, while the window serves
    // the generation of copied portals.
    if (v_.portaal_ == GeometrieVenster2D::PortaalGeneratie::Portalen) {
      p.setPen(QPen(Qt::blue, 2));
      const auto& merk = m.Data3Dplot.DoorkoppelenKnoop;
      for (int k = 1; k <= m.AantalKnopen && k <= static_cast<int>(merk.size()) &&
                      k <= static_cast<int>(m.KnoopCoordinaten.size());
           ++k)
        if (merk[static_cast<std::size_t>(k - 1)]) p.drawRect(QRect(scherm(k) - QPoint(4, 4), QSize(9, 9)));
    }
    p.setPen(QPen(Qt::red, 4));
    for (int b : v_.invoer_.GeselecteerdeStaven())
      if (b <= m.AantalStaven) p.drawLine(scherm(m.StaafKnopen[static_cast<std::size_t>(b - 1)][0]),
                                          scherm(m.StaafKnopen[static_cast<std::size_t>(b - 1)][1]));
    for (int k : v_.invoer_.GeselecteerdeKnopen())
      if (k <= m.AantalKnopen) p.drawRect(QRect(scherm(k) - QPoint(5, 5), QSize(10, 10)));
  }
  void mouseDoubleClickEvent(QMouseEvent* e) override {
    // The second press of a double click is a press as the first was: quick clicks of a bar
    // line each reach their node. The double click's own meaning, where the mode has one,
    // takes the click of its release.
    const QPoint p = e->position().toPoint() + Venster();
    v_.MuisNeer(e, p);
    if (e->button() == Qt::LeftButton) v_.dubbelKlikGenomen_ = v_.DubbelKlik(p);
  }
  void mousePressEvent(QMouseEvent* e) override { v_.MuisNeer(e, e->position().toPoint() + Venster()); }
  void mouseMoveEvent(QMouseEvent* e) override { v_.MuisBeweeg(e, e->position().toPoint() + Venster()); }
  void mouseReleaseEvent(QMouseEvent* e) override { v_.MuisOp(e, e->position().toPoint() + Venster()); }
  void wheelEvent(QWheelEvent* e) override {
    v_.Wiel(e->angleDelta().y());
    e->accept();
  }
  void leaveEvent(QEvent*) override {
    v_.kruis_.reset();
    viewport()->update();
  }

 private:
  GeometrieVenster2D& v_;
};

namespace {

QToolButton* Knop2D(QWidget* ouder, const char* naam, const QString& tekst, const QString& hint, bool aanUit = false) {
  auto* k = new QToolButton(ouder);
  k->setObjectName(naam);
  k->setText(tekst);
  k->setToolTip(hint);
  k->setCheckable(aanUit);
  k->setAutoRaise(true);
  return k;
}

// The pointer of plate outline input: an arrow with a small disc, an outlined and shaded
// quadrilateral, beside its point.
QCursor SchijfOmtrekCursor() {
  QPixmap beeld(32, 32);
  beeld.fill(Qt::transparent);
  QPainter p(&beeld);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(Qt::white, 1));
  p.setBrush(Qt::black);
  p.drawPolygon(QPolygon({QPoint(0, 0), QPoint(0, 15), QPoint(4, 11), QPoint(7, 17), QPoint(9, 16), QPoint(6, 10),
                          QPoint(11, 10)}));
  p.setPen(QPen(QColor(0, 0, 160), 2));
  p.setBrush(QColor(170, 190, 235));
  p.drawPolygon(QPolygon({QPoint(14, 15), QPoint(29, 13), QPoint(30, 28), QPoint(13, 29)}));
  p.end();
  return QCursor(beeld, 0, 0);
}

}  // namespace

std::string GeometrieVenster2D::T(int n) const { return TResourceLocalizer::Tekst(instellingen().TaalOffset, n); }

GeometrieVenster2D* GeometrieVenster2D::Open(Document& document, const VensterDiensten& diensten, QMdiArea* werkblad,
                                             Shell& shell, std::shared_ptr<const Model> getoond) {
  if (OpenVenster<GeometrieVenster2D>()) SluitVenster(OpenVenster<GeometrieVenster2D>());
  auto* w = new GeometrieVenster2D(document, diensten, shell, std::move(getoond));
  if (werkblad) {
    QMdiSubWindow* sub = werkblad->addSubWindow(w);
    sub->setAttribute(Qt::WA_DeleteOnClose);
    // Two thirds of the workspace, at least the window's own size.
    const QSize plek = werkblad->viewport()->size();
    sub->resize(QSize(plek.width() * 2 / 3, plek.height() * 2 / 3).expandedTo(sub->minimumSizeHint()).expandedTo(QSize(560, 440)));
    sub->show();
    // The workspace places a new frame a step further each time: a reopened plot stays
    // inside it all the same.
    sub->move(BinnenGebied(sub->geometry(), werkblad->viewport()->rect()).topLeft());
  } else {
    w->resize(w->sizeHint().expandedTo(QSize(800, 600)));
    w->show();
  }
  return w;
}

Model& GeometrieVenster2D::model() const { return document_.model(); }
Sessie& GeometrieVenster2D::sessie() const { return document_.sessie(); }

GeometrieVenster2D::GeometrieVenster2D(Document& document, const VensterDiensten& diensten, Shell& shell,
                                       std::shared_ptr<const Model> getoond, QWidget* parent)
    : QWidget(parent), document_(document), diensten_(diensten), shell_(shell), getoond_(std::move(getoond)) {
  setObjectName("TForm43");
  setAttribute(Qt::WA_DeleteOnClose);
  MeldOpen(this);
  printerAanwezig = [] { return !QPrinterInfo::availablePrinters().isEmpty(); };
  setWindowTitle(Q(T(2090)));
  setToolTip(Q(T(4930)));
  setMinimumSize(350, 300);

  NeemRasterUitKnopen();
  aanpassing_ = instellingen().Vensters.BewaardeAanpassing2D != 0 ? instellingen().Vensters.BewaardeAanpassing2D : 1;
  zoom_.ZoemStap = instellingen().Vensters.ZoemStapGeometrie2D;
  // Every change of the document's model, wherever it was made, is drawn at once.
  connect(&document_, &Document::ModelGewijzigd, this, &GeometrieVenster2D::FormPaint);
  // What the tables beside it ask through the document: a mark, closing (with its frame).
  connect(&document_, &Document::GeometrieMarkering2D, this, &GeometrieVenster2D::Markeer);
  connect(&document_, &Document::GeometrieSluiten2D, this, [this] { SluitVenster(this); });
  MaakMenu();
  QWidget* werkbalk = MaakWerkbalk();
  MaakSteunSoorten();
  MaakInvoerRegels();
  VerbindWerkbalk();
  QWidget* markeren = MaakMarkeerKnoppen();
  MaakAanpassing();
  MaakTekenVlakEnKnoppen();
  Indelen(werkbalk, markeren);
  basisTitel_ = T(2158).empty() ? T(2090) : T(2158);
}

// The lattice and snap size from the nodes, while the user has not set them (also in an
// example: a lattice set in its dialog stays when the window opens again).
void GeometrieVenster2D::NeemRasterUitKnopen() {
  Model& m = model();
  if (!getoond_ && !sessie().RasterCoordinatenBepaald) {
    if (const auto r = RasterUitKnopen(m)) {
      m.MinXCoordRaster = r->first.MinX, m.MaxXCoordRaster = r->first.MaxX;
      m.MinYCoordRaster = r->first.MinY, m.MaxYCoordRaster = r->first.MaxY;
      m.StepXRaster = r->first.StapX, m.StepYRaster = r->first.StapY;
      m.SnapGrootte = r->second;
    }
  }
  if (m.StepXRaster == 0 || m.StepYRaster == 0) sessie().RasterCoordinatenBepaald = false;
}

// The menu.
void GeometrieVenster2D::MaakMenu() {
  MainMenu1 = new QMenuBar(this);
  MainMenu1->setObjectName("MainMenu1");
  QMenu* plot = MainMenu1->addMenu(Q(T(2092)));
  plot->setObjectName("PlottenGeometrie1");
  const auto item = [this](QMenu* menu, const char* naam, int tekst, int hint, auto slot) {
    QAction* a = menu->addAction(Q(T(tekst)));
    a->setObjectName(naam);
    if (hint) a->setToolTip(Q(T(hint)));
    connect(a, &QAction::triggered, this, slot);
    return a;
  };
  item(plot, "INzoemen1", 1910, 2093, &GeometrieVenster2D::InZoemenClick);
  UITzoemen1 = item(plot, "UITzoemen1", 1912, 2094, &GeometrieVenster2D::UitZoemenClick);
  item(plot, "NaarKlembord1", 1839, 1840, &GeometrieVenster2D::NaarKlembordClick);
  item(plot, "tekenopties1", 1914, 1915, &GeometrieVenster2D::TekenOptiesClick);
  item(plot, "NaarPrinter1", 1841, 1842, &GeometrieVenster2D::AfdrukkenClick);
  plot->addSeparator();
  Grafischeinvoerknopen1 = item(plot, "Grafischeinvoerknopen1", 2095, 0, [this] {
    SpeedButton8->setChecked(!SpeedButton8->isChecked());
    KnoopInvoerClick();
  });
  Grafischeinvoerstaven1 = item(plot, "Grafischeinvoerstaven1", 2097, 0, [this] {
    SpeedButton9->setChecked(!SpeedButton9->isChecked());
    StaafInvoerClick();
  });
  Grafischeinvoerknopen1->setCheckable(true);
  Grafischeinvoerstaven1->setCheckable(true);
  Opleggingen1 = item(plot, "Opleggingen1", 2099, 2100, [this] {
    SpeedButton7->setChecked(!SpeedButton7->isChecked());
    OpleggingInvoerClick();
  });
  Scharnierendestaafaansluitingen1 = item(plot, "Scharnierendestaafaansluitingen1", 2106, 2107, [this] {
    SpeedButton14->setChecked(!SpeedButton14->isChecked());
    ScharnierInvoerClick();
  });
  Grafischeinvoeromtrekschijfelementen1 =
      item(plot, "Grafischeinvoeromtrekschijfelementen1", 2128, 2129, [this] {
        SpeedButton22->setChecked(!SpeedButton22->isChecked());
        SchijfOmtrekInvoerClick();
      });
  Opleggingen1->setCheckable(true);
  Scharnierendestaafaansluitingen1->setCheckable(true);
  Grafischeinvoeromtrekschijfelementen1->setCheckable(true);
  Rasterinstellingen1 = item(plot, "Rasterinstellingen1", 2130, 2131, &GeometrieVenster2D::RasterInstellingenClick);
  QMenu* markeren = MainMenu1->addMenu(Q(T(2132)));
  markeren->setObjectName("Markeren1");
  item(markeren, "MarkerenStaven1", 2133, 0, &GeometrieVenster2D::MarkeerStaafClick);
  item(markeren, "Markerenknopen1", 2134, 0, &GeometrieVenster2D::MarkeerKnoopClick);
}

// The tool bar: zoom, clipboard, options, printing, the input modes and the portal frame buttons.
QWidget* GeometrieVenster2D::MaakWerkbalk() {
  const Model& m = model();
  auto* DocPanel1 = new QWidget(this);
  DocPanel1->setObjectName("DocPanel1");
  DocPanel1->setToolTip(Q(T(2117)));
  auto* balk = new QHBoxLayout(DocPanel1);
  balk->setContentsMargins(0, 0, 0, 0);
  SpeedButton1 = Knop2D(this, "SpeedButton1", "+", Q(T(1927)));
  SpeedButton2 = Knop2D(this, "SpeedButton2", QString::fromUtf8("\u2212"), Q(T(1928)));
  SpeedButton5 = Knop2D(this, "SpeedButton5", {}, Q(T(1929)));
  SpeedButton4 = Knop2D(this, "SpeedButton4", {}, Q(T(2108)));
  SpeedButton3 = Knop2D(this, "SpeedButton3", {}, Q(T(1930)));
  ZetPlotPictogrammen(SpeedButton5, SpeedButton4, SpeedButton3);
  SpeedButton8 = Knop2D(this, "SpeedButton8", "N", Q(T(2109)), true);
  SpeedButton6 = Knop2D(this, "SpeedButton6", "#", Q(T(2116)));
  SpeedButton9 = Knop2D(this, "SpeedButton9", "B", Q(T(2110)), true);
  SpeedButton7 = Knop2D(this, "SpeedButton7", "S", Q(T(2114)), true);
  SpeedButton14 = Knop2D(this, "SpeedButton14", "H", Q(T(2115)), true);
  SpeedButton22 = Knop2D(this, "SpeedButton22", "SW", Q(T(2127)), true);
  for (QToolButton* k : {SpeedButton1, SpeedButton2, SpeedButton5, SpeedButton4, SpeedButton3, SpeedButton8,
                         SpeedButton6, SpeedButton9, SpeedButton7, SpeedButton14, SpeedButton22})
    balk->addWidget(k);
  MaakPortaalKnoppen(DocPanel1);
  connect(SpeedButton7, &QToolButton::clicked, this, &GeometrieVenster2D::OpleggingInvoerClick);
  connect(SpeedButton14, &QToolButton::clicked, this, &GeometrieVenster2D::ScharnierInvoerClick);
  connect(SpeedButton22, &QToolButton::clicked, this, &GeometrieVenster2D::SchijfOmtrekInvoerClick);
  SpeedButton14->setVisible(m.StatischeBerekening);
  return DocPanel1;
}

// The support kinds, shown in support input; one is always chosen.
void GeometrieVenster2D::MaakSteunSoorten() {
  DocPanel2 = new QWidget(this);
  DocPanel2->setObjectName("DocPanel2");
  DocPanel2->setToolTip(Q(T(2117)));
  auto* soorten = new QHBoxLayout(DocPanel2);
  soorten->setContentsMargins(0, 0, 0, 0);
  auto* soortGroep = new QButtonGroup(DocPanel2);
  soortGroep->setExclusive(true);
  SpeedButton10 = Knop2D(DocPanel2, "SpeedButton10", {}, Q(T(2118)), true);
  SpeedButton11 = Knop2D(DocPanel2, "SpeedButton11", {}, Q(T(2119)), true);
  SpeedButton12 = Knop2D(DocPanel2, "SpeedButton12", {}, Q(T(2120)), true);
  SpeedButton13 = Knop2D(DocPanel2, "SpeedButton13", {}, Q(T(2121)), true);
  SpeedButton15 = Knop2D(DocPanel2, "SpeedButton15", {}, Q(T(2122)), true);
  ZetPictogram(SpeedButton10, Pictogram::Inklemming);
  ZetPictogram(SpeedButton11, Pictogram::Scharnier);
  ZetPictogram(SpeedButton12, Pictogram::RolX);
  ZetPictogram(SpeedButton13, Pictogram::RolY);
  ZetPictogram(SpeedButton15, Pictogram::RolHoek);
  const std::array<std::pair<QToolButton*, int>, 5> kinden{{{SpeedButton10, 2163}, {SpeedButton11, 2164},
                                                            {SpeedButton12, 2165}, {SpeedButton13, 2166},
                                                            {SpeedButton15, 2168}}};
  for (const auto& [k, titel] : kinden) {
    soortGroep->addButton(k);
    soorten->addWidget(k);
    const int t = titel;
    connect(k, &QToolButton::clicked, this, [this, t] {
      setWindowTitle(Q(T(t)));
      basisTitel_ = T(t);
    });
  }
  SpeedButton10->setChecked(true);
  DocPanel2->hide();
}

// The line that explains the drag copy or the shift selection, and undo and redo.
void GeometrieVenster2D::MaakInvoerRegels() {
  Panel2 = new QWidget(this);
  Panel2->setObjectName("Panel2");
  auto* p2 = new QHBoxLayout(Panel2);
  p2->setContentsMargins(0, 0, 0, 0);
  Label3 = new QLabel(Q(T(4083)), Panel2);
  Label3->setObjectName("Label3");
  p2->addWidget(Label3);
  Panel3 = new QWidget(this);
  Panel3->setObjectName("Panel3");
  auto* p3 = new QHBoxLayout(Panel3);
  p3->setContentsMargins(0, 0, 0, 0);
  UndoButton = new QPushButton(Q(T(4349)), Panel3);
  UndoButton->setObjectName("UndoButton");
  UndoButton->setToolTip(Q(T(4349) + " (cltr-Z)"));
  RedoButton = new QPushButton(Q(T(4348)), Panel3);
  RedoButton->setObjectName("RedoButton");
  RedoButton->setToolTip(Q(T(4348) + " (cltr-Y)"));
  p3->addWidget(UndoButton);
  p3->addWidget(RedoButton);
  connect(UndoButton, &QPushButton::clicked, this, &GeometrieVenster2D::UndoButtonClick);
  connect(RedoButton, &QPushButton::clicked, this, &GeometrieVenster2D::RedoButtonClick);
  Panel3->hide();
  if (getoond_) Panel2->hide();
}

// The tool bar and its menu items as the window opens: the viewer of a copy offers no input.
void GeometrieVenster2D::VerbindWerkbalk() {
  const Model& m = model();
  connect(SpeedButton1, &QToolButton::clicked, this, &GeometrieVenster2D::InZoemenClick);
  connect(SpeedButton2, &QToolButton::clicked, this, &GeometrieVenster2D::UitZoemenClick);
  connect(SpeedButton5, &QToolButton::clicked, this, &GeometrieVenster2D::NaarKlembordClick);
  connect(SpeedButton4, &QToolButton::clicked, this, &GeometrieVenster2D::TekenOptiesClick);
  connect(SpeedButton3, &QToolButton::clicked, this, &GeometrieVenster2D::AfdrukkenClick);
  connect(SpeedButton8, &QToolButton::clicked, this, &GeometrieVenster2D::KnoopInvoerClick);
  connect(SpeedButton6, &QToolButton::clicked, this, &GeometrieVenster2D::RasterInstellingenClick);
  connect(SpeedButton9, &QToolButton::clicked, this, &GeometrieVenster2D::StaafInvoerClick);
  // A plain viewer while the input menu is off, or while it shows a copy of the model.
  if (getoond_) {
    for (QWidget* k : {static_cast<QWidget*>(SpeedButton6), static_cast<QWidget*>(SpeedButton8),
                       static_cast<QWidget*>(SpeedButton9), static_cast<QWidget*>(SpeedButton7),
                       static_cast<QWidget*>(SpeedButton14)})
      k->hide();
    Grafischeinvoerknopen1->setVisible(false);
    Grafischeinvoerstaven1->setVisible(false);
  }
  // Plate outline input exists while discs are calculated (not in the viewer of a copy).
  const bool schijven = m.SchijvenBerekenen && !getoond_;
  SpeedButton22->setVisible(schijven);
  Grafischeinvoeromtrekschijfelementen1->setVisible(schijven);
  SpeedButton6->setEnabled(false);
  Rasterinstellingen1->setEnabled(false);
  SpeedButton2->setEnabled(false);
  UITzoemen1->setEnabled(false);
}

// Marking a node or a bar, and the measuring tape.
QWidget* GeometrieVenster2D::MaakMarkeerKnoppen() {
  auto* Panel1 = new QWidget(this);
  Panel1->setObjectName("Panel1");
  auto* p1 = new QHBoxLayout(Panel1);
  p1->setContentsMargins(0, 0, 0, 0);
  SpeedButton23 = Knop2D(Panel1, "SpeedButton23", "Mk N", Q(T(2136)));
  SpeedButton24 = Knop2D(Panel1, "SpeedButton24", "Mk B", Q(T(2135)));
  SpeedButton25 = Knop2D(Panel1, "SpeedButton25", {}, Q(T(4233)), true);
  ZetPictogram(SpeedButton25, Pictogram::Meetlint);
  p1->addWidget(SpeedButton25);
  p1->addWidget(SpeedButton23);
  p1->addWidget(SpeedButton24);
  connect(SpeedButton25, &QToolButton::clicked, this, &GeometrieVenster2D::MeetlintClick);
  connect(SpeedButton23, &QToolButton::clicked, this, &GeometrieVenster2D::MarkeerKnoopClick);
  connect(SpeedButton24, &QToolButton::clicked, this, &GeometrieVenster2D::MarkeerStaafClick);
  return Panel1;
}

// The factor of the drawn bar heights, shown while the heights are drawn.
void GeometrieVenster2D::MaakAanpassing() {
  const Instellingen& in = instellingen();
  UpDown1 = new QSpinBox(this);
  UpDown1->setObjectName("UpDown1");
  UpDown1->setRange(0, 500);
  UpDown1->setValue(15);
  UpDown1->setToolTip(Q(T(4319)));
  MaskEdit1 = new QLineEdit(this);
  MaskEdit1->setObjectName("MaskEdit1");
  MaskEdit1->setToolTip(Q(T(4319)));
  MaskEdit1->setMaximumWidth(80);
  MaskEdit1->setText(Q(StrFixed(aanpassing_, 6, 3)));
  connect(UpDown1, &QSpinBox::valueChanged, this, [this](int positie) {
    // Every sixth step doubles (up) or halves (down) the base of the factor.
    VensterWeergave& v = instellingen().Vensters;
    if (++v.HoogteAanpassingStappen2D > 5) {
      v.HoogteAanpassingStappen2D = 0;
      v.HoogteAanpassingBasis2D = positie > v.HoogteAanpassingPositie2D ? v.HoogteAanpassingBasis2D * 2
                                                                         : v.HoogteAanpassingBasis2D / 2;
    }
    double a = (1 - (15.0 - positie) / 15) * v.HoogteAanpassingBasis2D;
    if (!(a > 0)) a = 0.04;
    v.HoogteAanpassingPositie2D = positie;
    ZetAanpassing(a);
    MaskEdit1->setText(Q(StrFixed(a, 6, 3)));
  });
  connect(MaskEdit1, &QLineEdit::textEdited, this, [this](const QString& tekst) {
    double a = 0;
    if (LeesGetalCel(tekst.toStdString(), a) && a > 0) ZetAanpassing(a);
  });
  const bool hoogte = in.HoogteStavenAfgebeeld2D;
  UpDown1->setVisible(hoogte);
  MaskEdit1->setVisible(hoogte);
}

// The zoom and coordinate labels, close and help, and the drawing surface.
void GeometrieVenster2D::MaakTekenVlakEnKnoppen() {
  Label1 = new QLabel(this);
  Label1->setObjectName("Label1");
  Label2 = new QLabel(this);
  Label2->setObjectName("Label2");
  Label2->setMinimumWidth(220);

  BitBtn1 = new QPushButton(Q(T(364)), this);
  BitBtn1->setObjectName("BitBtn1");
  BitBtn2 = new QPushButton(Q(T(363)), this);
  BitBtn2->setObjectName("BitBtn2");
  BitBtn2->setEnabled(HelpBeschikbaar(this));
  connect(BitBtn2, &QAbstractButton::clicked, this, [this] { VraagVensterHelp(this); });
  connect(BitBtn1, &QPushButton::clicked, this, &GeometrieVenster2D::SluitenClick);

  ScrollBox1 = new TekenVlak2D(*this);
  Image1 = ScrollBox1->viewport();
  Image1->setToolTip(Q(T(2091)));
}

// The layout: the tool bar over the portal axes, the mode row, the picture and the labels.
void GeometrieVenster2D::Indelen(QWidget* werkbalk, QWidget* markeren) {
  auto* boven = new QHBoxLayout;
  boven->addWidget(werkbalk);
  boven->addWidget(UpDown1);
  boven->addWidget(MaskEdit1);
  boven->addStretch(1);
  boven->addWidget(markeren);
  boven->addWidget(BitBtn2);
  boven->addWidget(BitBtn1);
  auto* midden = new QHBoxLayout;
  midden->addWidget(DocPanel2);
  midden->addWidget(Panel2);
  midden->addStretch(1);
  midden->addWidget(Panel3);
  // The row keeps the height of its highest panel whichever shows, so that a change of
  // mode leaves the picture, and with it the scale of the view, as it was.
  if (!getoond_)
    midden->addStrut(std::max({DocPanel2->sizeHint().height(), Panel2->sizeHint().height(),
                               Panel3->sizeHint().height()}));
  auto* onder = new QHBoxLayout;
  onder->addWidget(Label1);
  onder->addStretch(1);
  onder->addWidget(Label2);
  auto* lay = new QVBoxLayout(this);
  lay->setContentsMargins(2, 2, 2, 2);
  lay->setMenuBar(MainMenu1);
  lay->addLayout(boven);
  lay->addWidget(PortaalAssen);
  lay->addLayout(midden);
  lay->addWidget(ScrollBox1, 1);
  lay->addLayout(onder);
}

GeometrieVenster2D::~GeometrieVenster2D() {
  MeldGesloten(this);
}

const Model& GeometrieVenster2D::Getoond() const { return getoond_ ? *getoond_ : model(); }

bool GeometrieVenster2D::KnoopInvoer() const { return SpeedButton8 && SpeedButton8->isChecked(); }
bool GeometrieVenster2D::StaafInvoer() const { return SpeedButton9 && SpeedButton9->isChecked(); }

QSize GeometrieVenster2D::BeeldGrootte() const {
  const QSize z = ScrollBox1 ? ScrollBox1->viewport()->size() : size();
  return {static_cast<int>(std::lround(z.width() * zoom_.ZoomFactor)),
          static_cast<int>(std::lround(z.height() * zoom_.ZoomFactor))};
}

TekenOpties2D GeometrieVenster2D::Opties() const {
  const Instellingen& in = instellingen();
  TekenOpties2D o;
  o.venster = 1;
  o.tekenModus = 1;
  // The title says when the window serves the 3D generation from portals or 2D frames.
  o.titel = T(portaal_ == PortaalGeneratie::Portalen ? 2148 : portaal_ == PortaalGeneratie::Raamwerken ? 2149 : 2150);
  o.assen = TekenAssen();
  o.verticaalOmhoog = portaal_ != PortaalGeneratie::Geen;
  const std::string& pad = sessie().Databestand;
  o.bestandsNaam = pad.substr(pad.find_last_of("/\\") == std::string::npos ? 0 : pad.find_last_of("/\\") + 1);
  o.taalOffset = in.TaalOffset;
  const QSize b = BeeldGrootte();
  o.fontGrootte = in.FontOpnieuwIngesteld ? in.AlgemeneFontGrootte
                                          : static_cast<int>(std::lround((b.width() + b.height()) * 9 / 1000.0));
  o.fontNaam = in.AlgemeneFontNaam.empty() ? "Arial" : in.AlgemeneFontNaam;
  o.knopenPlotten = in.KnopenPlotten;
  o.stavenPlotten = in.StavenPlotten;
  o.beeldvullend = in.Beeldvullend;
  o.richtingLokaleAssen = in.RichtingLokaleAssen;
  o.emacht = in.UitvoerEmachtFormaat;
  o.antiAliasing = instellingen().Vensters.AntiAliasingLijnen2D;
  o.hoogteStaven = in.HoogteStavenAfgebeeld2D;
  o.hoogteLangs = in.StavenPlottenLengte2D;
  o.aanpassing = aanpassing_;
  o.gemarkeerdeKnoop = markeerKnoop_;
  o.gemarkeerdeStaaf = markeerStaaf_;
  o.berekeningUitgevoerd = sessie().BerekeningUitgevoerdStatisch;
  // While the disc edge conditions are edited, the outline segments carry their numbers.
  if (const auto* rand = OpenVenster<SchijfRandvoorwaardenVenster>()) {
    o.schijven.randvoorwaardenOpen = true;
    o.schijven.gekozenSchijf = rand->Schijf();
  }
  o.gezoemd = zoemen_;
  o.schaal.Beeldvullend = in.Beeldvullend;
  const Model& m = Getoond();
  // The lattice in node and bar input alike, so that the view keeps its scale between them.
  o.schaal.Raster = (KnoopInvoer() || StaafInvoer()) && instellingen().Vensters.RasterZichtbaar;
  o.schaal.RasterMinX = m.MinXCoordRaster, o.schaal.RasterMaxX = m.MaxXCoordRaster;
  o.schaal.RasterMinY = m.MinYCoordRaster, o.schaal.RasterMaxY = m.MaxYCoordRaster;
  if (o.schaal.Raster) o.raster = RasterVan(m);
  return o;
}

TekenUitkomst2D GeometrieVenster2D::TekenOp(Canvas& canvas, PlotToestand2D& plot, std::optional<Rechthoek> nieuweZoom) {
  TekenOpties2D o = Opties();
  o.schaal.NieuweZoom = nieuweZoom;
  KiesTekenGebied(plot, canvas.Breedte(), canvas.Hoogte());
  Tekenaar2D t(canvas, plot, o.fontGrootte, o.fontNaam);
  TekenUitkomst2D u = TekenGeometrie2D(Getoond(), t, o);
  if (o.schaal.Raster) TekenRaster(Getoond(), t, RasterVan(Getoond()));
  return u;
}

void GeometrieVenster2D::Render(QImage& beeld, QPoint venster) {
  beeld.fill(Qt::white);
  try {
    QPainter p(&beeld);
    const QSize grootte = BeeldGrootte();
    QPainterCanvas canvas(p, grootte.width(), grootte.height(), venster);
    uitkomst_ = TekenOp(canvas, plot_, nieuweZoom_);
    nieuweZoom_.reset();
  } catch (const std::exception& e) {
    // A failure is written on the picture; the box follows after the paint.
    QPainter p(&beeld);
    p.setPen(Qt::red);
    p.drawText(10, 20, QString::fromUtf8(e.what()));
  }
}

void GeometrieVenster2D::NaTekenen() {
  // What the drawing found: a bar whose depth cannot be drawn.
  if (uitkomst_.hoogteOntbreekt && instellingen().HoogteStavenAfgebeeld2D) {
    if (OpenVenster<PlotOptiesVenster2D>()) {
      if (PlotInstellingenToegepast && !StaafInvoer()) shell_.Waarschuwing(T(4323));
    } else {
      instellingen().HoogteStavenAfgebeeld2D = false;
      UpDown1->hide();
      MaskEdit1->hide();
      FormPaint();
    }
  }
  PlotInstellingenToegepast = false;
  markeerKnoop_ = markeerStaaf_ = 0;
  emit Getekend();
}

void GeometrieVenster2D::FormPaint() {
  if (ScrollBox1) ScrollBox1->Vernieuw();
}

void GeometrieVenster2D::PasBeeldAan() {
  if (ScrollBox1) ScrollBox1->PasBereikAan(BeeldGrootte());
}

void GeometrieVenster2D::ZetZoomLabel() {
  Label1->setText(Q(ZoomTekst(zoom_.ZoomFactor, instellingen().TaalOffset)));
  const bool uit = zoom_.ZoomFactor > 1;
  SpeedButton2->setEnabled(uit);
  UITzoemen1->setEnabled(uit);
}

void GeometrieVenster2D::Redraw() {
  zoemen_ = false;
  nieuweZoom_.reset();
  zoom_.ZoomFactor = 1;
  rechthoekBezig_ = false;
  rubberband_.reset();
  plot_.PlotHerschalen = true;
  ZetZoomLabel();
  PasBeeldAan();
  FormPaint();
}

void GeometrieVenster2D::InZoemenClick() {
  if (!ZoomIn(zoom_)) {
    if (instellingen().GeluidBoodschap) shell_.Speel(Geluid::Uitroep);
    shell_.Waarschuwing(T(4947));
    return;
  }
  ZetZoomLabel();
  PasBeeldAan();
  FormPaint();
}

void GeometrieVenster2D::UitZoemenClick() {
  ZoomUit(zoom_);
  ZetZoomLabel();
  PasBeeldAan();
  FormPaint();
}

void GeometrieVenster2D::Wiel(int delta) {
  if (delta == 0) return;
  instellingen().Vensters.ZoemStapGeometrie2D = 1.05;
  zoom_.ZoemStap = instellingen().Vensters.ZoemStapGeometrie2D;
  if (delta < 0) UitZoemenClick();
  else InZoemenClick();
}

void GeometrieVenster2D::NaarKlembordClick() {
  try {
    // The picture as it is shown: the visible part of a zoomed view; the vector copy is
    // the whole model at the window's size.
    const QSize b = ScrollBox1->viewport()->size();
    QImage beeld(b, QImage::Format_RGB32);
    Render(beeld, ScrollBox1->Venster());
    PlotNaarKlembord(beeld, b, [this](Canvas& c, PlotToestand2D& p) { TekenOp(c, p, std::nullopt); }, shell_);
  } catch (const std::exception& e) {
    Fout(e);
  }
}

void GeometrieVenster2D::AfdrukkenClick() {
  PrintSeams seams = PrintSeams::Standaard();
  seams.printerAanwezig = printerAanwezig;
  bool printen = false;
  try {
    DrukPlotAf(this, shell_, seams, printen, T(9), [this](Canvas& canvas, PlotToestand2D& plot) {
      TekenOpties2D o = Opties();
      o.gezoemd = false;
      o.gemarkeerdeKnoop = o.gemarkeerdeStaaf = 0;
      const QSize b = BeeldGrootte();
      o.fontGrootte = instellingen().FontOpnieuwIngesteld ? instellingen().AlgemeneFontGrootte
                                                           : static_cast<int>(std::lround((b.width() + b.height()) * 9 / 1000.0));
      Tekenaar2D t(canvas, plot, o.fontGrootte, o.fontNaam);
      TekenGeometrie2D(Getoond(), t, o);
    });
  } catch (const std::exception& e) {
    Fout(e);
  }
}

void GeometrieVenster2D::TekenOptiesClick() { PlotOptiesVenster2D::Open(document_, this, shell_); }

void GeometrieVenster2D::RasterInstellingenClick() {
  if (KnoopInvoer()) RasterVenster::Open(document_, diensten_, this, shell_);
  else SnapVenster::Open(document_, this, shell_);
}

void GeometrieVenster2D::KnoopInvoerClick() {
  const bool aan = SpeedButton8->isChecked();
  Grafischeinvoerknopen1->setChecked(aan);
  if (aan) SpeedButton25->setChecked(false);
  if (aan) LaatPortaalModiLos();
  // Nodes and bars take turns: the one switches the other off.
  if (aan && SpeedButton9->isChecked()) {
    SpeedButton9->setChecked(false);
    Grafischeinvoerstaven1->setChecked(false);
    SnapStaafVenster::Sluit();
  }
  Image1->setToolTip(Q(T(aan ? 2157 : 2091)));
  kruis_.reset();
  plot_.PlotHerschalen = true;
  ModusGewijzigd();
}

void GeometrieVenster2D::StaafInvoerClick() {
  const bool aan = SpeedButton9->isChecked();
  Grafischeinvoerstaven1->setChecked(aan);
  if (aan) SpeedButton25->setChecked(false);
  if (aan) LaatPortaalModiLos();
  if (aan && SpeedButton8->isChecked()) {
    SpeedButton8->setChecked(false);
    Grafischeinvoerknopen1->setChecked(false);
    kruis_.reset();
  }
  Image1->setToolTip(Q(T(aan ? 2160 : 2091)));
  // Where a point picked on a bar goes: the bar snap settings, shown the first time bars are
  // drawn in this window; after that they stay closed until asked for.
  if (aan && !staafSnapGetoond_) {
    staafSnapGetoond_ = true;
    // Beside the drawing, not over the nodes the bars are drawn between.
    ZetNaast(SnapStaafVenster::Open(document_, this, shell_), this);
  } else if (!aan) {
    SnapStaafVenster::Sluit();
  }
  ModusGewijzigd();
}

void GeometrieVenster2D::OpleggingInvoerClick() {
  const bool aan = SpeedButton7->isChecked();
  Opleggingen1->setChecked(aan);
  if (aan) SpeedButton25->setChecked(false);
  DocPanel2->setVisible(aan);
  Image1->setToolTip(Q(T(aan ? 2162 : 2091)));
  ModusGewijzigd();
  if (aan) {
    // The caption of the kind chosen.
    const std::array<std::pair<QToolButton*, int>, 5> kinden{{{SpeedButton10, 2163}, {SpeedButton11, 2164},
                                                              {SpeedButton12, 2165}, {SpeedButton13, 2166},
                                                              {SpeedButton15, 2168}}};
    for (const auto& [k, titel] : kinden)
      if (k->isChecked()) basisTitel_ = T(titel);
    setWindowTitle(Q(basisTitel_));
  }
}

void GeometrieVenster2D::ScharnierInvoerClick() {
  const bool aan = SpeedButton14->isChecked();
  Scharnierendestaafaansluitingen1->setChecked(aan);
  if (aan) SpeedButton25->setChecked(false);
  Image1->setToolTip(Q(T(aan ? 2167 : 2091)));
  ModusGewijzigd();
}

void GeometrieVenster2D::SchijfOmtrekInvoerClick() {
  const bool aan = SpeedButton22->isChecked();
  Grafischeinvoeromtrekschijfelementen1->setChecked(aan);
  if (aan) SpeedButton25->setChecked(false);
  Image1->setToolTip(Q(T(aan ? 2127 : 2091)));
  // The whole model, on and off.
  zoemen_ = false;
  plot_.PlotHerschalen = true;
  ModusGewijzigd();
}

void GeometrieVenster2D::MeetlintClick() {
  if (SpeedButton25->isChecked()) {
    // The tape measure releases the input modes.
    for (QToolButton* k : {SpeedButton8, SpeedButton9, SpeedButton7, SpeedButton14, SpeedButton22})
      k->setChecked(false);
    Grafischeinvoerknopen1->setChecked(false);
    Grafischeinvoerstaven1->setChecked(false);
    Opleggingen1->setChecked(false);
    Scharnierendestaafaansluitingen1->setChecked(false);
    Grafischeinvoeromtrekschijfelementen1->setChecked(false);
    DocPanel2->hide();
    SnapStaafVenster::Sluit();
    Image1->setToolTip(Q(T(4233)));
  } else {
    Image1->setToolTip(Q(T(2091)));
  }
  ModusGewijzigd();
}

InvoerModus2D GeometrieVenster2D::Modus() const {
  if (SpeedButton8 && SpeedButton8->isChecked()) return InvoerModus2D::Knopen;
  if (SpeedButton9 && SpeedButton9->isChecked()) return InvoerModus2D::Staven;
  if (SpeedButton7 && SpeedButton7->isChecked()) return InvoerModus2D::Opleggingen;
  if (SpeedButton14 && SpeedButton14->isChecked()) return InvoerModus2D::Scharnieren;
  if (SpeedButton22 && SpeedButton22->isChecked()) return InvoerModus2D::Schijven;
  return InvoerModus2D::Geen;
}

bool GeometrieVenster2D::Meetlint() const { return SpeedButton25 && SpeedButton25->isChecked(); }

OplegSoort2D GeometrieVenster2D::GekozenSoort() const {
  if (SpeedButton11->isChecked()) return OplegSoort2D::Scharnierend;
  if (SpeedButton12->isChecked()) return OplegSoort2D::RolX;
  if (SpeedButton13->isChecked()) return OplegSoort2D::RolY;
  if (SpeedButton15->isChecked()) return OplegSoort2D::RolOnderHoek;
  return OplegSoort2D::Vast;
}

void GeometrieVenster2D::ModusGewijzigd() {
  // One input mode at a time: the buttons of the others wait until it is released; nodes
  // and bars switch from the one to the other.
  const InvoerModus2D modus = Modus();
  const bool geen = modus == InvoerModus2D::Geen;
  const bool knopenOfStaven = modus == InvoerModus2D::Knopen || modus == InvoerModus2D::Staven;
  SpeedButton8->setEnabled(geen || knopenOfStaven);
  SpeedButton9->setEnabled(geen || knopenOfStaven);
  SpeedButton7->setEnabled(geen || modus == InvoerModus2D::Opleggingen);
  SpeedButton14->setEnabled(geen || modus == InvoerModus2D::Scharnieren);
  SpeedButton22->setEnabled(geen || modus == InvoerModus2D::Schijven);
  Grafischeinvoerknopen1->setEnabled(SpeedButton8->isEnabled());
  Grafischeinvoerstaven1->setEnabled(SpeedButton9->isEnabled());
  Opleggingen1->setEnabled(SpeedButton7->isEnabled());
  Scharnierendestaafaansluitingen1->setEnabled(SpeedButton14->isEnabled());
  Grafischeinvoeromtrekschijfelementen1->setEnabled(SpeedButton22->isEnabled());
  SpeedButton6->setEnabled(!geen);
  Rasterinstellingen1->setEnabled(!geen);
  if (modus == InvoerModus2D::Knopen || modus == InvoerModus2D::Staven) {
    setWindowTitle(Q(T(modus == InvoerModus2D::Knopen ? 2159 : 2161)));
    basisTitel_ = windowTitle().toStdString();
  } else if (modus == InvoerModus2D::Schijven) {
    setWindowTitle(Q(T(2172)));
    basisTitel_ = T(2172);
  } else if (modus != InvoerModus2D::Opleggingen) {
    // Without an input mode the caption says what the window serves: the 3D generation by
    // copied portals or by 2D geometry in a plane, or plain 2D input.
    const int titel = portaal_ == PortaalGeneratie::Portalen     ? 2139
                      : portaal_ == PortaalGeneratie::Raamwerken ? 2140
                                                                 : 2158;
    setWindowTitle(Q(T(titel)));
    basisTitel_ = T(titel);
  }
  // The explaining line: the shift selection in node and bar input, the drag copy in view
  // mode; undo and redo in the four input modes with a history.
  Label3->setText(Q(T(modus == InvoerModus2D::Knopen ? 4355 : modus == InvoerModus2D::Staven ? 4354 : 4083)));
  Panel2->setVisible(!getoond_ && (geen || modus == InvoerModus2D::Knopen || modus == InvoerModus2D::Staven) &&
                     !Meetlint());
  Panel3->setVisible(!geen && modus != InvoerModus2D::Schijven);
  if (modus == InvoerModus2D::Schijven) Image1->setCursor(SchijfOmtrekCursor());
  else Image1->unsetCursor();
  if (modus != InvoerModus2D::Opleggingen) DocPanel2->hide();
  invoer_.LijnAfbreken();
  invoer_.WisSelectie();
  lijnEind_.reset();
  sleepKnoop_ = 0;
  kopieerVan_ = 0;
  PortaalKnoppenBijwerken();
  KnoppenBijwerken();
  FormPaint();
}

void GeometrieVenster2D::KnoppenBijwerken() {
  const InvoerModus2D modus = Modus();
  UndoButton->setEnabled(invoer_.KanUndo(modus));
  RedoButton->setEnabled(invoer_.KanRedo(modus));
}

bool GeometrieVenster2D::SchrijfModel(const std::function<void()>& schrijf) {
  bool geschreven = false;
  try {
    // The bar-property window first ends with its OK as well (a refusal refuses the edit)
    // and opens again afterwards on the bars as they are then.
    const auto heropen = BeeindigEigenschappenVenster(false);
    if (!heropen) return false;
    const bool ok = TabelVenster::OKEnHeropenAlle(model(), TabelVenster::OpenTabelVensters(), [&] {
      schrijf();
      geschreven = true;
    });
    (*heropen)();
    if (!ok) return false;
  } catch (const std::exception& e) {
    Fout(e);
  }
  if (geschreven && portaal_ != PortaalGeneratie::Geen) {
    PortaalGewijzigd = true;
    SavedPortaal2D = false;
  }
  FormPaint();
  return geschreven;
}

void GeometrieVenster2D::StavenHernummerd() {
  invoer_.StavenHernummerd();
  KnoppenBijwerken();
}

void GeometrieVenster2D::KnopenHernummerd() {
  invoer_.KnopenHernummerd();
  lijnEind_.reset();
  KnoppenBijwerken();
}

void GeometrieVenster2D::LegOplegStapVast(int knoop, const OplegToestand2D& voor) {
  invoer_.LegOplegStapVast(model(), knoop, voor);
  KnoppenBijwerken();
}

std::optional<QPoint> GeometrieVenster2D::LijnBeginPixel() const {
  const Model& m = Getoond();
  const int k = invoer_.EersteKnoop();
  if (k < 1 || k > m.AantalKnopen || k > static_cast<int>(m.KnoopCoordinaten.size())) return std::nullopt;
  const auto& c = m.KnoopCoordinaten[static_cast<std::size_t>(k - 1)];
  const Punt q = WereldNaarScherm(plot_, c[0], c[1]);
  return QPoint(q.x + plot_.TekenGebiedLinks, q.y + plot_.TekenGebiedBoven);
}

void GeometrieVenster2D::LijnLoslaten() {
  invoer_.LijnAfbreken();
  lijnEind_.reset();
  Image1->update();
}

std::optional<std::array<double, 2>> GeometrieVenster2D::Wereld(QPoint p) const {
  return SchermNaarWereld(plot_, p.x(), p.y());
}

void GeometrieVenster2D::Klik(QPoint p, bool shift) {
  if (getoond_) return;
  const auto w = Wereld(p);
  if (!w) return;
  const double x = (*w)[0], y = (*w)[1];
  if (PortaalKlik(x, y)) return;
  Model& m = model();
  const InvoerModus2D modus = Modus();
  // With the per-bar diagrams open, a click in view mode (or plate outline input, which
  // takes no click of its own) picks the bar they show.
  if ((modus == InvoerModus2D::Geen || modus == InvoerModus2D::Schijven) && !Meetlint())
    if (auto* diagram = OpenVenster<StaafDiagramVenster>())
      if (const int b = ZoekStaaf2D(m, x, y, m.SnapGrootte).staaf) {
        diagram->KiesStaaf(b);
        return;
      }
  // The shift selection for the Delete key.
  if (shift && (modus == InvoerModus2D::Knopen || modus == InvoerModus2D::Staven)) {
    if (modus == InvoerModus2D::Knopen) invoer_.SelecteerKnoop(m, x, y);
    else invoer_.SelecteerStaaf(m, x, y);
    Image1->update();
    return;
  }
  KlikUitkomst2D u;
  const auto schrijf = [&](const std::function<void()>& f) { return SchrijfModel(f); };
  try {
    if (Meetlint()) {
      u = invoer_.StaafKlik(m, x, y, instellingen().SnapStaaf, true, shell_, instellingen().TaalOffset);
      if (u.meetKnoopJ) {
        const auto& a = m.KnoopCoordinaten[static_cast<std::size_t>(u.meetKnoopI - 1)];
        const auto& b = m.KnoopCoordinaten[static_cast<std::size_t>(u.meetKnoopJ - 1)];
        const double d = std::hypot(b[0] - a[0], b[1] - a[1]);
        const std::string tekst = T(4232) + (instellingen().UitvoerEmachtFormaat ? FormatFloat(" 0.000E+00;-0.000E+00", d)
                                                                                  : StrFixed(d, 10, 3)) +
                                  LengteEenheid(m.Eenheden);
        Image1->setToolTip(Q(tekst));
        Label2->setText(Q(tekst));
      }
    } else {
      switch (modus) {
        case InvoerModus2D::Knopen: {
          const Raster2D r = RasterVan(m);
          schrijf([&] {
            u = invoer_.KnoopKlik(m, x, y, instellingen().Vensters.RasterZichtbaar ? &r : nullptr);
            if (u.gewijzigd) HermaakSchijfNetten2D(m);
          });
          break;
        }
        case InvoerModus2D::Staven:
          schrijf([&] { u = invoer_.StaafKlik(m, x, y, instellingen().SnapStaaf, false, shell_, instellingen().TaalOffset); });
          break;
        case InvoerModus2D::Opleggingen:
          schrijf([&] { u = invoer_.OplegKlik(m, x, y, GekozenSoort()); });
          if (u.rolKnoop) RolHoekVenster2D::Open(document_, this, shell_, u.rolKnoop);
          break;
        case InvoerModus2D::Scharnieren:
          schrijf([&] { u = invoer_.ScharnierKlik(m, x, y); });
          break;
        case InvoerModus2D::Geen:
        case InvoerModus2D::Schijven:
          return;
      }
    }
  } catch (const RasterTeGroot&) {
    shell_.Fout(T(9380));
  } catch (const std::exception& e) {
    Fout(e);
  }
  if (u.snapMislukt) SnapNotitie::Toon(Meetlint());
  laatsteNieuweKnoop_ = modus == InvoerModus2D::Knopen ? u.nieuweKnoop : 0;
  // The rubber line starts again at the line's first point, at the next move.
  lijnEind_.reset();
  KnoppenBijwerken();
  FormPaint();
}

bool GeometrieVenster2D::DubbelKlik(QPoint p) {
  SnapNotitie::Sluit();
  const int geplaatst = std::exchange(laatsteNieuweKnoop_, 0);
  if (getoond_) return true;
  const auto w = Wereld(p);
  if (!w) return true;
  const double x = (*w)[0], y = (*w)[1];
  if (PortaalDubbelKlik(x, y)) return true;
  Model& m = model();
  bool genomen = true;
  try {
    switch (Modus()) {
      case InvoerModus2D::Opleggingen:
        if (GekozenSoort() != OplegSoort2D::RolOnderHoek) SchrijfModel([&] { invoer_.VerwijderOplegging(m, x, y); });
        break;
      case InvoerModus2D::Scharnieren:
        SchrijfModel([&] { invoer_.VerwijderScharnier(m, x, y); });
        break;
      case InvoerModus2D::Knopen:
      case InvoerModus2D::Geen:
      case InvoerModus2D::Schijven: {
        if (Meetlint()) {
          genomen = false;
          break;
        }
        // A node opens the node popup (not the node that this double click's first click
        // placed: the double click placed it); else a bar under the point the bar popup.
        if (const int k = KnoopBijPunt2D(m, x, y, m.SnapGrootte)) {
          if (k == geplaatst) return false;
          KnoopPopup2D::Open(document_, this, shell_, k);
        } else if (const int b = ZoekStaaf2D(m, x, y, m.SnapGrootte).staaf) {
          StaafPopup2D::Open(document_, this, shell_, b);
          Markeer(0, b);
          return true;
        } else {
          genomen = Modus() != InvoerModus2D::Knopen;
        }
        break;
      }
      case InvoerModus2D::Staven:
        // Each click of a bar line counts: the release makes this one.
        return false;
    }
  } catch (const std::exception& e) {
    Fout(e);
  }
  KnoppenBijwerken();
  FormPaint();
  return genomen;
}

void GeometrieVenster2D::UndoButtonClick() {
  // View mode, plate outline input, the tape measure and the portal modes keep no history:
  // undo only returns to the whole model (the open tables stay as they are).
  if (Modus() == InvoerModus2D::Geen || Modus() == InvoerModus2D::Schijven) {
    Redraw();
    return;
  }
  std::string fout;
  try {
    if (!SchrijfModel([&] {
          invoer_.Undo(model(), Modus(), fout, instellingen().TaalOffset);
          if (Modus() == InvoerModus2D::Knopen) HermaakSchijfNetten2D(model());
        }))
      return;
  } catch (const std::exception& e) {
    Fout(e);
  }
  if (!fout.empty()) shell_.Fout(fout);
  KnoppenBijwerken();
  Redraw();
}

void GeometrieVenster2D::RedoButtonClick() {
  if (Modus() == InvoerModus2D::Geen || Modus() == InvoerModus2D::Schijven) {
    Redraw();
    return;
  }
  std::string fout;
  try {
    if (!SchrijfModel([&] {
          invoer_.Redo(model(), Modus(), fout, instellingen().TaalOffset);
          if (Modus() == InvoerModus2D::Knopen) HermaakSchijfNetten2D(model());
        }))
      return;
  } catch (const std::exception& e) {
    Fout(e);
  }
  if (!fout.empty()) shell_.Fout(fout);
  KnoppenBijwerken();
  Redraw();
}

void GeometrieVenster2D::VerwijderSelectieClick() {
  const InvoerModus2D modus = Modus();
  if (modus != InvoerModus2D::Knopen && modus != InvoerModus2D::Staven) return;
  if (invoer_.GeselecteerdeKnopen().empty() && invoer_.GeselecteerdeStaven().empty()) return;
  try {
    SchrijfModel([&] {
      invoer_.VerwijderSelectie(model(), modus);
      if (modus == InvoerModus2D::Knopen) HermaakSchijfNetten2D(model());
    });
  } catch (const std::exception& e) {
    Fout(e);
  }
  KnoppenBijwerken();
  Redraw();
}

void GeometrieVenster2D::MarkeerKnoopClick() { MarkeerVenster2D::Open(document_, this, 2); }
void GeometrieVenster2D::MarkeerStaafClick() { MarkeerVenster2D::Open(document_, this, 1); }

void GeometrieVenster2D::Markeer(int knoop, int staaf) {
  markeerKnoop_ = knoop;
  markeerStaaf_ = staaf;
  FormPaint();
}

void GeometrieVenster2D::ZetAanpassing(double a) {
  aanpassing_ = a;
  FormPaint();
}

void GeometrieVenster2D::OptiesToegepast() {
  zoemen_ = false;
  plot_.PlotHerschalen = true;
  const bool hoogte = instellingen().HoogteStavenAfgebeeld2D;
  UpDown1->setVisible(hoogte);
  MaskEdit1->setVisible(hoogte);
  PlotInstellingenToegepast = true;
  FormPaint();
}

void GeometrieVenster2D::MuisNeer(QMouseEvent* e, QPoint p) {
  if (e->button() == Qt::RightButton) {
    invoer_.LijnAfbreken();
    invoer_.WisSelectie();
    lijnEind_.reset();
    Redraw();
    return;
  }
  if (e->button() != Qt::LeftButton) return;
  pers_ = p;
  gedrukt_ = true;
  sleepKnoop_ = kopieerVan_ = 0;
  sleepBegonnen_ = false;
  // In view mode a press on a node grabs it for dragging, one on a bar takes its properties
  // for a drag copy; elsewhere it may start a rubber band.
  if (!getoond_ && Modus() == InvoerModus2D::Geen && !Meetlint() && !DoorkoppelInvoer() && !Oplegging3DInvoer()) {
    if (const auto w = Wereld(p)) {
      const Model& m = model();
      sleepKnoop_ = GeometrieInvoer2D::GrijpKnoop(m, (*w)[0], (*w)[1]);
      if (sleepKnoop_) {
        setToolTip(Q(T(2152)));
        return;
      }
      kopieerVan_ = ZoekStaaf2D(m, (*w)[0], (*w)[1], m.SnapGrootte).staaf;
      if (kopieerVan_) return;
    }
  }
  // Only view mode zooms by a rubber band; an input mode keeps its view. Plate outline input
  // shows no rectangle either, so a drag there does not zoom to one the user never saw.
  if (Modus() == InvoerModus2D::Geen && !Meetlint()) {
    zoemen_ = false;
    rechthoekBezig_ = true;
    anker_ = p;
    rubberband_.reset();
  }
}

void GeometrieVenster2D::MuisBeweeg(QMouseEvent*, QPoint p) {
  const Model& m = Getoond();
  const bool emacht = instellingen().UitvoerEmachtFormaat;
  // The node under the pointer, by its pixel.
  const QSize b = BeeldGrootte();
  const int knoop = KnoopOnderAanwijzer(uitkomst_.knoopPosities, p.x(), p.y(), b.width(), b.height());
  std::string titel = knoop ? T(2153) : basisTitel_;
  if (knoop && knoop <= static_cast<int>(m.KnoopCoordinaten.size()) && m.KnoopCoordinaten[knoop - 1].size() >= 2)
    titel += CoordinaatPaar(m.KnoopCoordinaten[knoop - 1][0], VerticaalGetoond(m.KnoopCoordinaten[knoop - 1][1]), emacht);
  const auto punt = SchermNaarWereld(plot_, p.x(), p.y());
  const bool titelband = p.y() < std::lround(0.125 * b.height());
  if (punt && !titelband) {
    double x = (*punt)[0], y = (*punt)[1];
    if ((KnoopInvoer() && instellingen().Vensters.RasterZichtbaar) || StaafInvoer()) {
      x = SnapWaarde(x, m.SnapGrootte);
      y = SnapWaarde(y, m.SnapGrootte);
      if (!knoop) titel += CoordinaatPaar(x, VerticaalGetoond(y), emacht);
    }
    Label2->setText(Q(CoordinaatPaar(x, VerticaalGetoond(y), emacht)));
  } else {
    Label2->clear();
  }
  setWindowTitle(Q(titel));
  // The crosshair in node input without the lattice.
  if (KnoopInvoer() && !instellingen().Vensters.RasterZichtbaar && !titelband) kruis_ = p;
  else kruis_.reset();
  if (rechthoekBezig_) {
    if (p.x() > anker_.x() && p.y() > anker_.y()) rubberband_ = QRect(anker_, p);
    else rubberband_.reset();
  }
  // A dragged node follows the pointer (snapped); the open tables are ended first.
  if (sleepKnoop_ && gedrukt_ && punt && (p - pers_).manhattanLength() > 2) {
    if (!sleepBegonnen_) {
      sleepBegonnen_ = true;
      if (!SchrijfModel([] {})) {
        sleepKnoop_ = 0;
        return;
      }
    }
    GeometrieInvoer2D::SleepKnoop(model(), sleepKnoop_, (*punt)[0], (*punt)[1]);
    const auto& c = model().KnoopCoordinaten[static_cast<std::size_t>(sleepKnoop_ - 1)];
    Label2->setText(Q(CoordinaatPaar(c[0], VerticaalGetoond(c[1]), emacht)));
    FormPaint();
  }
  if (kopieerVan_ && gedrukt_ && punt) {
    const int doel = ZoekStaaf2D(m, (*punt)[0], (*punt)[1], m.SnapGrootte).staaf;
    ScrollBox1->viewport()->setCursor(doel && doel != kopieerVan_ ? Qt::CrossCursor : Qt::DragCopyCursor);
  }
  if (invoer_.LijnBezig()) lijnEind_ = p;
  Image1->update();
}

void GeometrieVenster2D::MuisOp(QMouseEvent* e, QPoint p) {
  // The release of a double click that did what a double click does is no click.
  const bool dubbelKlik = std::exchange(dubbelKlikGenomen_, false);
  if (e->button() != Qt::LeftButton) return;
  gedrukt_ = false;
  setToolTip(Q(T(4930)));
  // The end of a node drag: the disc meshes follow the moved node.
  if (sleepKnoop_) {
    const bool gesleept = sleepBegonnen_;
    sleepKnoop_ = 0;
    sleepBegonnen_ = false;
    if (gesleept) {
      HermaakSchijfNetten2D(model());
      Label2->clear();
      FormPaint();
      return;
    }
  }
  // The end of a drag copy: the properties onto the bar under the pointer.
  if (kopieerVan_) {
    const int bron = kopieerVan_;
    kopieerVan_ = 0;
    ScrollBox1->viewport()->unsetCursor();
    if (const auto w = Wereld(p)) {
      const Model& m = model();
      const int doel = ZoekStaaf2D(m, (*w)[0], (*w)[1], m.SnapGrootte).staaf;
      if (doel && doel != bron) {
        if (SchrijfModel([&] { GeometrieInvoer2D::KopieerStaafEigenschappen(model(), bron, doel); }) &&
            instellingen().GeluidBoodschap)
          shell_.Speel(Geluid::Sterretje);
        return;
      }
    }
  }
  if (rechthoekBezig_) {
    rechthoekBezig_ = false;
    rubberband_.reset();
    if (p.x() > anker_.x() && p.y() > anker_.y()) {
      zoemen_ = true;
      nieuweZoom_ = Rechthoek{anker_.x(), anker_.y(), p.x(), p.y()};
    } else {
      zoemen_ = false;
      plot_.PlotHerschalen = true;
    }
    FormPaint();
  }
  // Plate outline input repaints at every release.
  if (Modus() == InvoerModus2D::Schijven) FormPaint();
  // A click: the press and the release at one place.
  if (!dubbelKlik && (p - pers_).manhattanLength() <= 3) Klik(p, e->modifiers() & Qt::ShiftModifier);
}

void GeometrieVenster2D::SluitenClick() {
  // A bar from a node to itself keeps the window open, naming the bar and the node.
  const Model& m = Getoond();
  for (int b = 1; b <= m.AantalStaven && b <= static_cast<int>(m.StaafKnopen.size()); ++b) {
    const auto [i, j] = m.StaafKnopen[b - 1];
    if (i == j) {
      if (instellingen().GeluidBoodschap) shell_.Speel(Geluid::Uitroep);
      shell_.Fout(T(416) + StrInt(b, 3) + T(2610) + " (" + std::to_string(i) + ")");
      return;
    }
  }
  SluitVenster(this);  // with its frame in the workspace
}

void GeometrieVenster2D::keyPressEvent(QKeyEvent* e) {
  if (e->modifiers() & Qt::ControlModifier && e->key() == Qt::Key_P) {
    AfdrukkenClick();
    return;
  }
  if (e->modifiers() & Qt::ControlModifier && e->key() == Qt::Key_Z) {
    UndoButtonClick();
    return;
  }
  if (e->modifiers() & Qt::ControlModifier && e->key() == Qt::Key_Y) {
    RedoButtonClick();
    return;
  }
  if (e->key() == Qt::Key_Delete) {
    VerwijderSelectieClick();
    return;
  }
  // Escape drops the first point of a bar line or the tape measure.
  if (e->key() == Qt::Key_Escape && invoer_.LijnBezig()) {
    LijnLoslaten();
    return;
  }
  QWidget::keyPressEvent(e);
}

void GeometrieVenster2D::resizeEvent(QResizeEvent* e) {
  QWidget::resizeEvent(e);
  PasBeeldAan();
  FormPaint();
}

void GeometrieVenster2D::closeEvent(QCloseEvent* e) {
  PortaalBewarenBijSluiten();
  instellingen().Vensters.BewaardeAanpassing2D = aanpassing_;
  if (auto* open = OpenVenster<MarkeerVenster2D>()) open->close();
  if (auto* open = OpenVenster<PlotOptiesVenster2D>()) open->close();
  if (auto* open = OpenVenster<RasterVenster>()) open->close();
  if (auto* open = OpenVenster<SnapVenster>()) open->close();
  if (auto* open = OpenVenster<KnoopPopup2D>()) open->close();
  if (auto* open = OpenVenster<StaafPopup2D>()) open->close();
  if (auto* open = OpenVenster<RolHoekVenster2D>()) open->close();
  SnapNotitie::Sluit();
  SnapStaafVenster::Sluit();
  sessie().Uitvoer2DPlotten = false;
  MeldGesloten(this);
  QWidget::closeEvent(e);
}

void GeometrieVenster2D::Fout(const std::exception& e) {
  shell_.Fout(std::string(typeid(e).name()) + T(4940) + e.what() + T(4466));
}

#include "plot2d/ui/geometrievenster2d.h"

#include <QAbstractScrollArea>
#include <QAction>
#include <QApplication>
#include <QCloseEvent>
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
#include <QPrinterInfo>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QSpinBox>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWheelEvent>

#include <cmath>

#include "core/format.h"
#include "core/localizer.h"
#include "core/model.h"
#include "core/shell.h"
#include "core/tabelcellen.h"
#include "core/ui/openvensters.h"
#include "core/ui/vensterplaatsing.h"
#include "core/ui/qtekst.h"
#include "draw3d/ui/snapstaafvenster.h"
#include "draw2d/raster2d.h"
#include "draw2d/ui/qpaintercanvas.h"
#include "draw2d/ui/tekenvlak.h"
#include "plot2d/ui/plotoptiesvenster2d.h"
#include "plot2d/ui/plotuitvoer2d.h"
#include "plot2d/ui/rastervenster.h"
#include "plot2d/ui/snapvenster.h"
#include "plot2d/ui/markeervenster2d.h"

bool GeometrieVenster2D::RasterZichtbaar = true;
double GeometrieVenster2D::BewaardeAanpassing = 0;
double GeometrieVenster2D::ZoemStap = 1.25;
bool GeometrieVenster2D::AntiAliasingLijnen = false;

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

QToolButton* Knop(QWidget* ouder, const char* naam, const QString& tekst, const QString& hint, bool aanUit = false) {
  auto* k = new QToolButton(ouder);
  k->setObjectName(naam);
  k->setText(tekst);
  k->setToolTip(hint);
  k->setCheckable(aanUit);
  k->setAutoRaise(true);
  return k;
}

}  // namespace

std::string GeometrieVenster2D::T(int n) const { return TResourceLocalizer::Tekst(instellingen().TaalOffset, n); }

GeometrieVenster2D* GeometrieVenster2D::Open(QMdiArea* werkblad, Shell& shell, std::shared_ptr<const Model> getoond) {
  if (OpenVenster<GeometrieVenster2D>()) SluitVenster(OpenVenster<GeometrieVenster2D>());
  auto* w = new GeometrieVenster2D(shell, std::move(getoond));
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

GeometrieVenster2D::GeometrieVenster2D(Shell& shell, std::shared_ptr<const Model> getoond, QWidget* parent)
    : QWidget(parent), shell_(shell), getoond_(std::move(getoond)) {
  setObjectName("TForm43");
  setAttribute(Qt::WA_DeleteOnClose);
  MeldOpen(this);
  printerAanwezig = [] { return !QPrinterInfo::availablePrinters().isEmpty(); };
  const Instellingen& in = instellingen();
  setWindowTitle(Q(T(2090)));
  setToolTip(Q(T(4930)));
  setMinimumSize(350, 300);

  // The lattice and snap size from the nodes, while the user has not set them.
  Model& m = model();
  if (!getoond_ && (sessie().Voorbeeld || !sessie().RasterCoordinatenBepaald)) {
    if (const auto r = RasterUitKnopen(m)) {
      m.MinXCoordRaster = r->first.MinX, m.MaxXCoordRaster = r->first.MaxX;
      m.MinYCoordRaster = r->first.MinY, m.MaxYCoordRaster = r->first.MaxY;
      m.StepXRaster = r->first.StapX, m.StepYRaster = r->first.StapY;
      m.SnapGrootte = r->second;
    }
  }
  if (m.StepXRaster == 0 || m.StepYRaster == 0) sessie().RasterCoordinatenBepaald = false;
  aanpassing_ = BewaardeAanpassing != 0 ? BewaardeAanpassing : 1;
  zoom_.ZoemStap = ZoemStap;

  // The menu.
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
  Rasterinstellingen1 = item(plot, "Rasterinstellingen1", 2130, 2131, &GeometrieVenster2D::RasterInstellingenClick);
  QMenu* markeren = MainMenu1->addMenu(Q(T(2132)));
  markeren->setObjectName("Markeren1");
  item(markeren, "MarkerenStaven1", 2133, 0, &GeometrieVenster2D::MarkeerStaafClick);
  item(markeren, "Markerenknopen1", 2134, 0, &GeometrieVenster2D::MarkeerKnoopClick);

  // The tool bar.
  auto* DocPanel1 = new QWidget(this);
  DocPanel1->setObjectName("DocPanel1");
  DocPanel1->setToolTip(Q(T(2117)));
  auto* balk = new QHBoxLayout(DocPanel1);
  balk->setContentsMargins(0, 0, 0, 0);
  SpeedButton1 = Knop(this, "SpeedButton1", "+", Q(T(1927)));
  SpeedButton2 = Knop(this, "SpeedButton2", QString::fromUtf8("\u2212"), Q(T(1928)));
  SpeedButton5 = Knop(this, "SpeedButton5", "Clip", Q(T(1929)));
  SpeedButton4 = Knop(this, "SpeedButton4", "Opt", Q(T(2108)));
  SpeedButton3 = Knop(this, "SpeedButton3", "Print", Q(T(1930)));
  SpeedButton8 = Knop(this, "SpeedButton8", "N", Q(T(2109)), true);
  SpeedButton6 = Knop(this, "SpeedButton6", "#", Q(T(2116)));
  SpeedButton9 = Knop(this, "SpeedButton9", "B", Q(T(2110)), true);
  for (QToolButton* k : {SpeedButton1, SpeedButton2, SpeedButton5, SpeedButton4, SpeedButton3, SpeedButton8,
                         SpeedButton6, SpeedButton9})
    balk->addWidget(k);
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
                       static_cast<QWidget*>(SpeedButton9)})
      k->hide();
    Grafischeinvoerknopen1->setVisible(false);
    Grafischeinvoerstaven1->setVisible(false);
  }
  SpeedButton6->setEnabled(false);
  Rasterinstellingen1->setEnabled(false);
  SpeedButton2->setEnabled(false);
  UITzoemen1->setEnabled(false);

  auto* Panel1 = new QWidget(this);
  Panel1->setObjectName("Panel1");
  auto* p1 = new QHBoxLayout(Panel1);
  p1->setContentsMargins(0, 0, 0, 0);
  SpeedButton23 = Knop(Panel1, "SpeedButton23", "Mk N", Q(T(2136)));
  SpeedButton24 = Knop(Panel1, "SpeedButton24", "Mk B", Q(T(2135)));
  p1->addWidget(SpeedButton23);
  p1->addWidget(SpeedButton24);
  connect(SpeedButton23, &QToolButton::clicked, this, &GeometrieVenster2D::MarkeerKnoopClick);
  connect(SpeedButton24, &QToolButton::clicked, this, &GeometrieVenster2D::MarkeerStaafClick);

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
    static double basis = 1;
    static int teller = 0, vorige = 15;
    if (++teller > 5) {
      teller = 0;
      basis = positie > vorige ? basis * 2 : basis / 2;
    }
    double a = (1 - (15.0 - positie) / 15) * basis;
    if (!(a > 0)) a = 0.04;
    vorige = positie;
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

  Label1 = new QLabel(this);
  Label1->setObjectName("Label1");
  Label2 = new QLabel(this);
  Label2->setObjectName("Label2");
  Label2->setMinimumWidth(220);

  BitBtn1 = new QPushButton(Q(T(364)), this);
  BitBtn1->setObjectName("BitBtn1");
  BitBtn2 = new QPushButton(Q(T(363)), this);
  BitBtn2->setObjectName("BitBtn2");
  BitBtn2->setEnabled(false);  // the help pages come with the help subsystem
  connect(BitBtn1, &QPushButton::clicked, this, &GeometrieVenster2D::SluitenClick);

  ScrollBox1 = new TekenVlak2D(*this);
  Image1 = ScrollBox1->viewport();
  Image1->setToolTip(Q(T(2091)));

  auto* boven = new QHBoxLayout;
  boven->addWidget(DocPanel1);
  boven->addWidget(UpDown1);
  boven->addWidget(MaskEdit1);
  boven->addStretch(1);
  boven->addWidget(Panel1);
  boven->addWidget(BitBtn2);
  boven->addWidget(BitBtn1);
  auto* onder = new QHBoxLayout;
  onder->addWidget(Label1);
  onder->addStretch(1);
  onder->addWidget(Label2);
  auto* lay = new QVBoxLayout(this);
  lay->setContentsMargins(2, 2, 2, 2);
  lay->setMenuBar(MainMenu1);
  lay->addLayout(boven);
  lay->addWidget(ScrollBox1, 1);
  lay->addLayout(onder);
  basisTitel_ = T(2158).empty() ? T(2090) : T(2158);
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
  o.titel = T(2150);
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
  o.antiAliasing = AntiAliasingLijnen;
  o.hoogteStaven = in.HoogteStavenAfgebeeld2D;
  o.hoogteLangs = in.StavenPlottenLengte2D;
  o.aanpassing = aanpassing_;
  o.gemarkeerdeKnoop = markeerKnoop_;
  o.gemarkeerdeStaaf = markeerStaaf_;
  o.berekeningUitgevoerd = sessie().BerekeningUitgevoerdStatisch;
  o.gezoemd = zoemen_;
  o.schaal.Beeldvullend = in.Beeldvullend;
  const Model& m = Getoond();
  o.schaal.Raster = KnoopInvoer() && RasterZichtbaar;
  o.schaal.RasterMinX = m.MinXCoordRaster, o.schaal.RasterMaxX = m.MaxXCoordRaster;
  o.schaal.RasterMinY = m.MinYCoordRaster, o.schaal.RasterMaxY = m.MaxYCoordRaster;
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
  ZoemStap = 1.05;
  zoom_.ZoemStap = ZoemStap;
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

void GeometrieVenster2D::TekenOptiesClick() { PlotOptiesVenster2D::Open(this, shell_); }

void GeometrieVenster2D::RasterInstellingenClick() {
  if (KnoopInvoer()) RasterVenster::Open(this, shell_);
  else SnapVenster::Open(this, shell_);
}

void GeometrieVenster2D::KnoopInvoerClick() {
  const bool aan = SpeedButton8->isChecked();
  Grafischeinvoerknopen1->setChecked(aan);
  SpeedButton9->setEnabled(!aan);
  Grafischeinvoerstaven1->setEnabled(!aan);
  SpeedButton6->setEnabled(aan || StaafInvoer());
  Rasterinstellingen1->setEnabled(aan || StaafInvoer());
  setWindowTitle(Q(T(aan || StaafInvoer() ? 2159 : 2158)));
  basisTitel_ = windowTitle().toStdString();
  Image1->setToolTip(Q(T(aan ? 2157 : 2091)));
  kruis_.reset();
  plot_.PlotHerschalen = true;
  FormPaint();
}

void GeometrieVenster2D::StaafInvoerClick() {
  const bool aan = SpeedButton9->isChecked();
  Grafischeinvoerstaven1->setChecked(aan);
  SpeedButton8->setEnabled(!aan);
  Grafischeinvoerknopen1->setEnabled(!aan);
  SpeedButton6->setEnabled(aan || KnoopInvoer());
  Rasterinstellingen1->setEnabled(aan || KnoopInvoer());
  setWindowTitle(Q(T(aan || KnoopInvoer() ? 2161 : 2158)));
  basisTitel_ = windowTitle().toStdString();
  Image1->setToolTip(Q(T(aan ? 2160 : 2091)));
  // Where a point picked on a bar goes: the bar snap settings while bars are drawn.
  if (aan) SnapStaafVenster::Open(this, shell_);
  else SnapStaafVenster::Sluit();
  FormPaint();
}

void GeometrieVenster2D::MarkeerKnoopClick() { MarkeerVenster2D::Open(this, 2); }
void GeometrieVenster2D::MarkeerStaafClick() { MarkeerVenster2D::Open(this, 1); }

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
    Redraw();
    return;
  }
  if (e->button() == Qt::LeftButton && !KnoopInvoer() && !StaafInvoer()) {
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
    titel += CoordinaatPaar(m.KnoopCoordinaten[knoop - 1][0], m.KnoopCoordinaten[knoop - 1][1], emacht);
  const auto punt = SchermNaarWereld(plot_, p.x(), p.y());
  const bool titelband = p.y() < std::lround(0.125 * b.height());
  if (punt && !titelband) {
    double x = (*punt)[0], y = (*punt)[1];
    if ((KnoopInvoer() && RasterZichtbaar) || StaafInvoer()) {
      x = SnapWaarde(x, m.SnapGrootte);
      y = SnapWaarde(y, m.SnapGrootte);
      if (!knoop) titel += CoordinaatPaar(x, y, emacht);
    }
    Label2->setText(Q(CoordinaatPaar(x, y, emacht)));
  } else {
    Label2->clear();
  }
  setWindowTitle(Q(titel));
  // The crosshair in node input without the lattice.
  if (KnoopInvoer() && !RasterZichtbaar && !titelband) kruis_ = p;
  else kruis_.reset();
  if (rechthoekBezig_) {
    if (p.x() > anker_.x() && p.y() > anker_.y()) rubberband_ = QRect(anker_, p);
    else rubberband_.reset();
  }
  Image1->update();
}

void GeometrieVenster2D::MuisOp(QMouseEvent* e, QPoint p) {
  if (e->button() != Qt::LeftButton || !rechthoekBezig_) return;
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
  QWidget::keyPressEvent(e);
}

void GeometrieVenster2D::resizeEvent(QResizeEvent* e) {
  QWidget::resizeEvent(e);
  PasBeeldAan();
  FormPaint();
}

void GeometrieVenster2D::closeEvent(QCloseEvent* e) {
  BewaardeAanpassing = aanpassing_;
  if (auto* open = OpenVenster<MarkeerVenster2D>()) open->close();
  if (auto* open = OpenVenster<PlotOptiesVenster2D>()) open->close();
  if (auto* open = OpenVenster<RasterVenster>()) open->close();
  if (auto* open = OpenVenster<SnapVenster>()) open->close();
  SnapStaafVenster::Sluit();
  sessie().Uitvoer2DPlotten = false;
  MeldGesloten(this);
  QWidget::closeEvent(e);
}

void GeometrieVenster2D::Fout(const std::exception& e) {
  shell_.Fout(std::string(typeid(e).name()) + T(4940) + e.what() + T(4466));
}

/*
 * Shows the earthquake spectrum of the document's model in a zoomable chart and sends the same
 * drawing to the clipboard and the printer. Screen, bitmap, SVG and print all go through
 * TekenSpectrum, which reads the model at the moment of drawing, so the window holds no copy of
 * the data and a changed model needs only a repaint. The current tab picks the direction and
 * Zoomfactor sets the size of the chart widget, which copy and print take over as their drawing
 * size. Toepassen, where set, has to run before the drawing, or the chart would show the model
 * without the latest inputs.
 */
#include "earthquake/ui/spectrumplotvenster.h"

#include <QApplication>
#include <QClipboard>
#include <QHBoxLayout>
#include <QImage>
#include <QLabel>
#include <QMimeData>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QPushButton>
#include <QScrollArea>
#include <QTabBar>
#include <QToolButton>
#include <QVBoxLayout>

#include <cmath>
#include <cstdio>

#include "core/shell.h"
#include "core/svgcanvas.h"
#include "earthquake/spectrumplot.h"
#include "earthquake/ui/spectrumcanvas.h"
#include "model/model.h"
#include "texts/localizer.h"
#include "windows/ui/invoerdocument.h"
#include "windows/ui/knoppictogram.h"
#include "windows/ui/openvensters.h"
#include "windows/ui/qtekst.h"
#include "windows/ui/tabelvenster.h"
#include "windows/ui/vensterhulp.h"


namespace {

std::string TSp(int n) { return TResourceLocalizer::Tekst(instellingen().TaalOffset, n); }

/// The chart widget: draws the spectrum of the model on its whole surface.
class Grafiek : public QWidget {
 public:
  explicit Grafiek(SpectrumPlotVenster* plot) : QWidget(nullptr), plot_(plot) { setObjectName("sp_XYPlot1"); }
  // The white fill comes before the try, so data that cannot be drawn leave a blank chart; an
  // exception must not leave a Qt event handler.
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    p.fillRect(rect(), Qt::white);
    try {
      SpectrumCanvas c(p, width(), height());
      TekenSpectrum(c, plot_->document().model().Aardbeving, plot_->Verticaal(), instellingen().TaalOffset, SpectrumTekstMaat());
    } catch (const std::exception&) {
      // Invalid ground or spectrum type: nothing to draw.
    }
  }

 private:
  // Not owned: the window holds this widget through its scroll area and supplies the model and the
  // direction.
  SpectrumPlotVenster* plot_;
};

}  // namespace

SpectrumPlotVenster::SpectrumPlotVenster(InvoerDocument& document, Shell& shell, QWidget* parent)
    : QWidget(parent), document_(document), shell_(shell) {
  MeldOpen(this);
  // Closing deletes the window, so it must be created with new, and a plain pointer to it dangles
  // afterwards.
  setAttribute(Qt::WA_DeleteOnClose);
  setObjectName("TPlotSpectrum");
  setWindowTitle(Q(TSp(4630)));
  printerAanwezig = [] { return !QPrinterInfo::availablePrinters().isEmpty(); };

  auto* r = new QVBoxLayout(this);
  LabelEffect1 = new QLabel(Q(TSp(4628) + " (3.2.2.5)"), this);
  LabelEffect1->setObjectName("LabelEffect1");
  QFont titel = LabelEffect1->font();
  titel.setBold(true);
  titel.setPointSize(titel.pointSize() + 2);
  LabelEffect1->setFont(titel);
  r->addWidget(LabelEffect1);

  auto* knoppen = new QHBoxLayout;
  auto knop = [&](QToolButton*& b, const char* naam, const QString& tekst, const QString& tip) {
    b = new QToolButton(this);
    b->setObjectName(naam);
    b->setText(tekst);
    b->setToolTip(tip);
    knoppen->addWidget(b);
  };
  knop(SpeedButton5, "SpeedButton5", {}, Q(TSp(1854)));
  knop(SpeedButton3, "SpeedButton3", {}, Q(TSp(1855)));
  knop(SpeedButton1, "SpeedButton1", "+", Q(TSp(1927)));
  knop(SpeedButton2, "SpeedButton2", QString::fromUtf8("\u2212"), Q(TSp(1928)));
  ZetPlotPictogrammen(SpeedButton5, nullptr, SpeedButton3);
  // Zoomfactor starts at 1, where there is nothing to zoom out of; ZetZoom enables the button
  // above 1.
  SpeedButton2->setEnabled(false);
  Label1 = new QLabel(this);
  Label1->setObjectName("Label1");
  knoppen->addWidget(Label1);
  knoppen->addStretch();
  r->addLayout(knoppen);

  TabSet1 = new QTabBar(this);
  TabSet1->setObjectName("TabSet1");
  // The order counts: Verticaal takes index 1 as vertical. The first addTab already changes the
  // current tab, so the signal is connected further down, when the chart that RichtingClick
  // redraws exists.
  TabSet1->addTab(Q(TSp(4631)));
  TabSet1->addTab(Q(TSp(4632)));
  r->addWidget(TabSet1);

  ScrollBox1 = new QScrollArea(this);
  ScrollBox1->setObjectName("ScrollBox1");
  ScrollBox1->setWidgetResizable(true);
  sp_XYPlot1 = new Grafiek(this);
  // Below this size the chart stops shrinking with the window and the scroll area shows scroll
  // bars.
  sp_XYPlot1->setMinimumSize(360, 260);
  ScrollBox1->setWidget(sp_XYPlot1);
  r->addWidget(ScrollBox1, 1);

  auto* onder = new QHBoxLayout;
  onder->addStretch();
  BitBtn3 = new QPushButton(Q(TSp(363)), this);
  BitBtn3->setObjectName("BitBtn3");
  BitBtn1 = new QPushButton(Q(TSp(364)), this);
  BitBtn1->setObjectName("BitBtn1");
  BitBtn1->setDefault(true);
  onder->addWidget(BitBtn3);
  onder->addWidget(BitBtn1);
  r->addLayout(onder);

  connect(SpeedButton1, &QToolButton::clicked, this, [this] { InZoemenClick(); });
  connect(SpeedButton2, &QToolButton::clicked, this, [this] { UitZoemenClick(); });
  connect(SpeedButton3, &QToolButton::clicked, this, [this] { AfdrukkenClick(); });
  connect(SpeedButton5, &QToolButton::clicked, this, [this] { NaarKlembordClick(); });
  connect(TabSet1, &QTabBar::currentChanged, this, [this] { RichtingClick(); });
  connect(BitBtn1, &QPushButton::clicked, this, &QWidget::close);
  VerbindHelpKnop(BitBtn3);
  resize(760, 560);
}

SpectrumPlotVenster::~SpectrumPlotVenster() {
  MeldGesloten(this);
}

bool SpectrumPlotVenster::Verticaal() const { return TabSet1->currentIndex() == 1; }

// Only schedules a paint event: the chart is drawn when control is back in the event loop, and
// repeated calls merge into one drawing.
void SpectrumPlotVenster::TonenAfbeelding() { sp_XYPlot1->update(); }

void SpectrumPlotVenster::RichtingClick() {
  if (Toepassen) Toepassen();
  TonenAfbeelding();
}

// Brings label, zoom-out button and chart size in line with Zoomfactor; call it after each change
// of the factor.
void SpectrumPlotVenster::ZetZoom() {
  if (Zoomfactor > 1) {
    char t[32];
    std::snprintf(t, sizeof t, "%6.3f", Zoomfactor);
    Label1->setText(Q(TSp(1958) + t));
    SpeedButton2->setEnabled(true);
    // Must precede the resize: a resizable scroll area would fit the chart to its viewport again.
    ScrollBox1->setWidgetResizable(false);
    const QSize v = ScrollBox1->viewport()->size();
    // Measured from the viewport, not from the chart's last size, so steps do not pile up
    // rounding: 700 x 400 at 1.15 gives 805 x 460.
    sp_XYPlot1->resize(static_cast<int>(std::lround(Zoomfactor * v.width())),
                       static_cast<int>(std::lround(Zoomfactor * v.height())));
  } else {
    Zoomfactor = 1;
    Label1->clear();
    SpeedButton2->setEnabled(false);
    ScrollBox1->setWidgetResizable(true);
  }
}

void SpectrumPlotVenster::InZoemenClick() {
  // A chart larger than some 16 000 pixels a side is not drawn well: one step back.
  Zoomfactor *= 1.15;
  // With a longest viewport side of 1000 the 19th step gives about 14232 and stands; the 20th
  // would give about 16367 and is taken back.
  if (Zoomfactor * std::max(ScrollBox1->viewport()->width(), ScrollBox1->viewport()->height()) > 16000)
    Zoomfactor /= 1.15;
  ZetZoom();
}

void SpectrumPlotVenster::UitZoemenClick() {
  Zoomfactor /= 1.15;
  // A step out at 1 gives about 0.87 and is put back to 1, so the chart never gets smaller than
  // the viewport through zooming.
  if (Zoomfactor < 1) Zoomfactor = 1;
  ZetZoom();
}

// Does not catch what TekenSpectrum throws on data it cannot draw; the caller has to, as
// NaarKlembordClick does.
QImage SpectrumPlotVenster::Beeld(QSize b) const {
  QImage beeld(b, QImage::Format_RGB32);
  beeld.fill(Qt::white);
  QPainter p(&beeld);
  SpectrumCanvas c(p, b.width(), b.height());
  TekenSpectrum(c, document_.model().Aardbeving, Verticaal(), instellingen().TaalOffset, SpectrumTekstMaat());
  return beeld;
}

void SpectrumPlotVenster::NaarKlembordClick() {
  try {
    // The widget's present size, so a zoomed chart is copied larger.
    const QSize b = sp_XYPlot1->size();
    auto* data = new QMimeData;
    data->setImageData(Beeld(b));
    // The SVG goes beside the bitmap in the same clipboard entry, and the program that pastes
    // picks the format it can use.
    if (instellingen().VectorFormatToClipboard) {
      SvgCanvas svg(b.width(), b.height());
      TekenSpectrum(svg, document_.model().Aardbeving, Verticaal(), instellingen().TaalOffset, SpectrumTekstMaat());
      data->setData("image/svg+xml", QByteArray::fromStdString(svg.Svg()));
    }
    // The clipboard takes ownership of the data, which must not be deleted here.
    QApplication::clipboard()->setMimeData(data);
    if (instellingen().GeluidBoodschap) shell_.Speel(Geluid::Standaard);
  } catch (const std::exception& e) {
    shell_.Fout(e.what());
  }
}

void SpectrumPlotVenster::AfdrukkenClick() {
  if (!printerAanwezig()) {
    shell_.Fout(TSp(5238));
    return;
  }
  QPrinter printer(QPrinter::HighResolution);
  QPrintDialog dialoog(&printer, this);
  dialoog.setObjectName("PrintDialog1");
  // Cancelling returns before Toepassen, so the model stays as it was.
  if (dialoog.exec() != QDialog::Accepted) return;
  if (Toepassen) Toepassen();
  printer.setDocName(Q(TSp(4630)));
  QPainter p;
  if (!p.begin(&printer)) {
    shell_.Fout(TSp(5238));
    return;
  }
  const QRect pagina = printer.pageLayout().paintRectPixels(printer.resolution());
  // The chart at its screen size, scaled to the page.
  const QSize b = sp_XYPlot1->size();
  // The smaller ratio keeps the proportions and fits both sides: a 740 x 400 chart on a page of
  // 4800 x 6800 gets 4800 / 740, about 6.49, and prints some 4800 x 2595.
  const double s = std::min(double(pagina.width()) / b.width(), double(pagina.height()) / b.height());
  p.scale(s, s);
  SpectrumCanvas c(p, b.width(), b.height());
  TekenSpectrum(c, document_.model().Aardbeving, Verticaal(), instellingen().TaalOffset, SpectrumTekstMaat());
  p.end();
  // Toepassen may have changed the model, so the screen has to follow the print.
  TonenAfbeelding();
}

void SpectrumPlotVenster::resizeEvent(QResizeEvent* e) {
  QWidget::resizeEvent(e);
  // The zoomed size was derived from the old viewport, so a resized window starts again with the
  // chart filling it.
  Zoomfactor = 1;
  ZetZoom();
}

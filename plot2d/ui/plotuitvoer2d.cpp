/*
 * Sends a 2D plot to the clipboard or the printer, and writes the message for a page without
 * results. The caller supplies the drawing as a function; for the SVG and the printer this code
 * prepares a fresh plot state and a canvas of matching size, then calls that function once. The
 * print path can be steered through PrintSeams, whose standard version uses the platform's
 * printers and dialog.
 */
#include "plot2d/ui/plotuitvoer2d.h"

#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QMimeData>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QScreen>
#include <QWidget>

#include <stdexcept>

#include "core/instellingen.h"
#include "core/shell.h"
#include "core/svgcanvas.h"
#include "draw2d/tekenaar2d.h"
#include "draw2d/ui/qpaintercanvas.h"
#include "model/model.h"
#include "texts/localizer.h"
#include "windows/ui/informatienotitie.h"
#include "windows/ui/qtekst.h"

namespace {

std::string TekstUitvoer(int n) { return TResourceLocalizer::Tekst(instellingen().TaalOffset, n); }

// Clears a flag when the scope ends, also when printing fails.
struct VlagTerug {
  // Refers to the caller's own flag, which must outlive the guard.
  bool& vlag;
  ~VlagTerug() { vlag = false; }
};

}  // namespace

void PlotNaarKlembord(const QImage& zichtbaar, QSize grootte, const PlotTekenaar2D& teken, Shell& shell) {
  auto* data = new QMimeData;
  data->setImageData(zichtbaar);
  if (instellingen().VectorFormatToClipboard) {
    SvgCanvas svg(grootte.width(), grootte.height());
    PlotToestand2D p;
    // The plot area has to be set before `teken` runs, because the drawing takes its size from
    // this state.
    KiesTekenGebied(p, grootte.width(), grootte.height());
    teken(svg, p);
    data->setData("image/svg+xml", QByteArray::fromStdString(svg.Svg()));
  }
  // The clipboard takes ownership of the data, so it is not deleted here.
  QApplication::clipboard()->setMimeData(data);
  if (instellingen().GeluidBoodschap) shell.Speel(Geluid::Standaard);
}

PrintSeams PrintSeams::Standaard() {
  PrintSeams s;
  s.printerAanwezig = [] { return !QPrinterInfo::availablePrinters().isEmpty(); };
  s.printDialoog = [](QPrinter& printer, QWidget* ouder) {
    QPrintDialog dialoog(&printer, ouder);
    dialoog.setObjectName("PrintDialog1");
    return dialoog.exec() == QDialog::Accepted;
  };
  return s;
}

bool DrukPlotAf(QWidget* ouder, Shell& shell, const PrintSeams& seams, bool& printen, const std::string& titel,
                const PlotTekenaar2D& teken) {
  // 1. A printer must exist.
  if (!seams.printerAanwezig || !seams.printerAanwezig()) {
    shell.Fout(TekstUitvoer(5238));
    return false;
  }
  // 2. The print dialog.
  QPrinter printer(QPrinter::HighResolution);
  // Set before the dialog opens, so the dialog starts from the stored direction. The page is
  // measured after it, since the user may choose another paper or direction there.
  printer.setPageOrientation(instellingen().PrinterStaand ? QPageLayout::Portrait : QPageLayout::Landscape);
  // A missing dialog function counts as a cancel.
  if (!seams.printDialoog || !seams.printDialoog(printer, ouder)) return false;
  // 3. The notice says that the plot is printed, and drawing goes to the printer, until
  // this returns.
  const InformatieNotitieTijdens notitie(ouder, TekstUitvoer(1378));
  printen = true;
  // Declared after the notice and before the painter, so on leaving the painter goes first, then
  // the flag is cleared, then the notice closes.
  VlagTerug terug{printen};
  printer.setDocName(Q(titel));
  QPainter p;
  if (!p.begin(&printer)) throw std::runtime_error(TekstUitvoer(5238));
  // 4. The plot area of the page; pens keep their look: page pixels per screen pixel.
  const QRect pagina = printer.pageLayout().paintRectPixels(printer.resolution());
  PlotToestand2D plot;
  PrinterTekenGebied(plot, pagina.width(), pagina.height(), printer.pageLayout().orientation() == QPageLayout::Landscape);
  const QScreen* scherm = ouder && ouder->screen() ? ouder->screen() : QGuiApplication::primaryScreen();
  const QSize s = scherm ? scherm->size() : QSize(1920, 1080);
  // Adding width and height makes the ratio independent of the page direction. A page of 4800 by
  // 6600 pixels on a 1920 by 1080 screen gives 11400 / 3000 = 3.8 page pixels per screen pixel.
  const double factor = double(pagina.width() + pagina.height()) / (s.width() + s.height());
  QPainterCanvas canvas(p, plot.BeeldBreedte + plot.PrinterMargeX, plot.BeeldHoogte + plot.PrinterMargeY, {}, true, factor);
  // 5. The plot.
  teken(canvas, plot);
  p.end();
  return true;
}

void TekenGeenResultaten(Tekenaar2D& t) {
  t.HeelOppervlak();
  t.ZetLettertype(t.FontGrootte(), kleuren::Rood, true);
  // The text starts at a tenth of the width and half the height: at (80, 300) in a picture of 800
  // by 600.
  t.SchrijfTekst(RondPixel(0.1 * t.W()), RondPixel(0.5 * t.H()), TResourceLocalizer::Tekst(instellingen().TaalOffset, 9320));
}

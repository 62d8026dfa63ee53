/*
 * Prints the page of a StaafPrintBron for one bar or for all bars, without drawing code of its
 * own. BitBtn1Click settles the printer, the page direction and the range of bars; DrukStaaf then
 * runs one job by setting the bar number in the source and letting it draw on a canvas scaled to
 * the page. The bar number and the print flag belong to the source and are borrowed: both are put
 * back after a job, also when it throws. The checks and the print dialog come from the source as
 * replaceable functions.
 */
#include "plot2d/ui/staafdiagramprintvenster.h"

#include <QAbstractButton>
#include <QCloseEvent>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QPainter>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QVBoxLayout>

#include <stdexcept>

#include "core/shell.h"
#include "draw2d/ui/qpaintercanvas.h"
#include "files/settingsstore.h"
#include "model/model.h"
#include "numbers/format.h"
#include "plot2d/ui/plotuitvoer2d.h"
#include "plot2d/ui/staafdiagramvenster.h"
#include "plot2d/ui/staafprintbron.h"
#include "texts/localizer.h"
#include "windows/ui/foutafhandeling.h"
#include "windows/ui/informatienotitie.h"
#include "windows/ui/openvensters.h"
#include "windows/ui/qtekst.h"
#include "windows/ui/schalingvenster.h"
#include "windows/ui/tabelvenster.h"
#include "windows/ui/vensterhulp.h"
#include "windows/ui/vensterplaatsing.h"

namespace {

std::string SdpT(int n) { return TResourceLocalizer::Tekst(instellingen().TaalOffset, n); }

// Clears the print flag when the scope ends, also when printing fails.
struct SdpVlagTerug {
  // A reference to the source's own flag, so that flag must outlive this guard.
  bool& vlag;
  ~SdpVlagTerug() { vlag = false; }
};

}  // namespace

StaafDiagramPrintVenster* StaafDiagramPrintVenster::Open(StaafPrintBron* venster, Shell& shell) {
  if (auto* open = OpenVenster<StaafDiagramPrintVenster>()) open->close();
  auto* d = new StaafDiagramPrintVenster(venster, shell);
  ToonOpScherm(d);
  return d;
}

// The source is an interface of several windows, so the widget that becomes the parent is asked
// from it separately.
StaafDiagramPrintVenster::StaafDiagramPrintVenster(StaafPrintBron* venster, Shell& shell)
    : QDialog(venster->PrintEigenaar(), Qt::Dialog), venster_(venster), shell_(shell) {
  setObjectName("TForm53");
  setAttribute(Qt::WA_DeleteOnClose);
  MeldOpen(this);
  HerstelVensterPositie(this, "Form53");
  setWindowTitle(Q(SdpT(1372)));
  setToolTip(Q(SdpT(1372)));
  const auto knop = [this](QWidget* ouder, const char* naam, int tekst) {
    auto* r = new QRadioButton(Q(SdpT(tekst)), ouder);
    r->setObjectName(naam);
    return r;
  };
  GroupBox1 = new QGroupBox(Q(SdpT(1373)), this);
  GroupBox1->setObjectName("GroupBox1");
  GroupBox1->setToolTip(Q(SdpT(1374)));
  RadioButton1 = knop(GroupBox1, "RadioButton1", 1375);
  RadioButton2 = knop(GroupBox1, "RadioButton2", 1376);
  auto* g1 = new QVBoxLayout(GroupBox1);
  g1->addWidget(RadioButton1);
  g1->addWidget(RadioButton2);
  // The bar shown is the starting choice. The direction buttons get theirs in showEvent, after the
  // stored direction has been read.
  RadioButton1->setChecked(true);
  GroupBox2 = new QGroupBox(Q(SdpT(1291)), this);
  GroupBox2->setObjectName("GroupBox2");
  GroupBox2->setToolTip(Q(SdpT(1377)));
  RadioButton3 = knop(GroupBox2, "RadioButton3", 1293);
  RadioButton4 = knop(GroupBox2, "RadioButton4", 1294);
  auto* g2 = new QVBoxLayout(GroupBox2);
  g2->addWidget(RadioButton3);
  g2->addWidget(RadioButton4);
  BitBtn1 = new QPushButton("&OK", this);
  BitBtn1->setObjectName("BitBtn1");
  BitBtn1->setDefault(true);
  BitBtn2 = new QPushButton(Q(SdpT(363)), this);
  BitBtn2->setObjectName("BitBtn2");
  BitBtn2->setEnabled(HelpBeschikbaar(this));
  connect(BitBtn2, &QAbstractButton::clicked, this, [this] { VraagVensterHelp(this); });
  BitBtn3 = new QPushButton(Q(SdpT(383)), this);
  BitBtn3->setObjectName("BitBtn3");
  auto* groepen = new QHBoxLayout;
  groepen->addWidget(GroupBox1);
  groepen->addWidget(GroupBox2);
  auto* knoppen = new QHBoxLayout;
  knoppen->addStretch(1);
  for (QPushButton* k : {BitBtn1, BitBtn2, BitBtn3}) knoppen->addWidget(k);
  auto* lay = new QVBoxLayout(this);
  lay->addLayout(groepen);
  lay->addLayout(knoppen);
  connect(BitBtn1, &QPushButton::clicked, this, &StaafDiagramPrintVenster::BitBtn1Click);
  connect(BitBtn3, &QPushButton::clicked, this, &QDialog::close);
}

StaafDiagramPrintVenster::~StaafDiagramPrintVenster() { MeldGesloten(this); }

void StaafDiagramPrintVenster::showEvent(QShowEvent* e) {
  // The stored printing direction preselects the orientation.
  LeesGrafischeRichting(instellingen(), shell_);
  (instellingen().PrinterStaand ? RadioButton3 : RadioButton4)->setChecked(true);
  QDialog::showEvent(e);
}

// Runs one complete print job for one bar. The caller sets the print flag beforehand and handles
// the exceptions; the source's bar number is the same after the call as before it.
void StaafDiagramPrintVenster::DrukStaaf(QPrinter& printer, int staaf) {
  // Called before the painter begins, because most settings of a QPrinter no longer take effect
  // once its job is active.
  if (const PrintSeams& seams = venster_->PrintNaden(); seams.voorTaak) seams.voorTaak(printer, staaf);
  printer.setDocName(Q(SdpT(StaafDiagramVenster::DrieD(venster_->PrintModel()) ? 564 : 9)));
  QPainter p;
  // A job that cannot start becomes an exception, which also ends a run over all bars;
  // BitBtn1Click reports it.
  if (!p.begin(&printer)) throw std::runtime_error(SdpT(5238));
  // The rectangle within the page margins, in device pixels at the printer's resolution.
  const QRect pagina = printer.pageLayout().paintRectPixels(printer.resolution());
  PlotToestand2D plot;
  PrinterTekenGebied(plot, pagina.width(), pagina.height(), printer.pageLayout().orientation() == QPageLayout::Landscape);
  const QScreen* scherm = screen() ? screen() : QGuiApplication::primaryScreen();
  const QSize s = scherm ? scherm->size() : QSize(1920, 1080);
  // Scales screen measures to the page by comparing width plus height, which does not change when
  // the page is turned. A page of 4500 by 6600 pixels and a screen of 1920 by 1080 give 11100 /
  // 3000 = 3.7. Without a screen 1920 by 1080 is assumed.
  const double factor = double(pagina.width() + pagina.height()) / (s.width() + s.height());
  QPainterCanvas canvas(p, plot.BeeldBreedte + plot.PrinterMargeX, plot.BeeldHoogte + plot.PrinterMargeY, {}, true, factor);
  const int vorige = venster_->StaafNr();
  venster_->ZetStaafNr(staaf);
  try {
    venster_->TekenPrintPagina(canvas, plot);
  } catch (...) {
    // The bar number is put back before the exception goes on, otherwise the window would stay on
    // the bar that failed.
    venster_->ZetStaafNr(vorige);
    p.end();
    throw;
  }
  venster_->ZetStaafNr(vorige);
  p.end();
}

void StaafDiagramPrintVenster::BitBtn1Click() {
  try {
    // 1. A printer must exist; without one the window stays.
    const PrintSeams& seams = venster_->PrintNaden();
    // A missing check function counts as no printer.
    if (!seams.printerAanwezig || !seams.printerAanwezig()) {
      shell_.Fout(SdpT(5238));
      return;
    }
    // 2. The print dialog.
    QPrinter printer(QPrinter::HighResolution);
    // The print dialog opens with the stored direction, which may differ from the one chosen with
    // the radio buttons.
    printer.setPageOrientation(instellingen().PrinterStaand ? QPageLayout::Portrait : QPageLayout::Landscape);
    // A cancelled dialog, or no dialog function at all, skips the printing; the window below is
    // still repainted and this one closes.
    if (seams.printDialoog && seams.printDialoog(printer, this)) {
      // 3. The direction the dialog left is stored; the page turns as chosen here.
      instellingen().PrinterStaand = printer.pageLayout().orientation() == QPageLayout::Portrait;
      SchrijfGrafischeRichting(instellingen());
      // Comes after the printer's direction was stored, because this call overwrites it with the
      // choice made in this window.
      printer.setPageOrientation(RadioButton3->isChecked() ? QPageLayout::Portrait : QPageLayout::Landscape);
      // The information notice over this window while it prints.
      const bool alleen = RadioButton1->isChecked() || !GroupBox1->isVisible();
      const InformatieNotitieTijdens notitie(this, SdpT(alleen ? 1378 : 1379));
      bool& printen = venster_->Printen();
      printen = true;
      // Declared after the notice and so destroyed before it: the flag is already down when the
      // notice goes.
      SdpVlagTerug terug{printen};
      // Also the way taken when the group with the choice of bars is not visible.
      if (alleen) {
        // 4. The bar shown.
        DrukStaaf(printer, venster_->StaafNr());
      } else {
        // 5. Every bar, one job each, the notice naming the bar; then bar 1 on the screen.
        for (int b = 1; b <= venster_->PrintModel().AantalStaven; ++b) {
          // Composed around the bar number, so the notice changes before each job starts.
          InformatieNotitie::ZetRegel(SdpT(1380) + IntToStr(b) + SdpT(1381));
          DrukStaaf(printer, b);
        }
        venster_->KiesStaaf(1);
      }
    }
    // Runs after the guard's scope has ended, so the flag is down again at this repaint.
    venster_->FormPaint();
    close();
  } catch (const std::exception& e) {
    BehandelFout(e, shell_, FoutVorm::OpslagEnBox, FoutEinde::Advies());
    close();
  }
}

void StaafDiagramPrintVenster::closeEvent(QCloseEvent* e) {
  BewaarVensterPositie(this, "Form53");
  MeldGesloten(this);
  QDialog::closeEvent(e);
}

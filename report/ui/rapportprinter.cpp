#include "report/ui/rapportprinter.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QDate>
#include <QDialog>
#include <QFontMetrics>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QLocale>
#include <QPageLayout>
#include <QPageSetupDialog>
#include <QPainter>
#include <QPixmap>
#include <QPrinter>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextImageFormat>
#include <QTextLayout>
#include <QTextObjectInterface>
#include <QTime>
#include <QUrl>
#include <QVariant>

#include <algorithm>
#include <cmath>
#include <memory>

#include "windows/ui/qtekst.h"

QColor AlsQKleur(unsigned k) {
  QColor c(static_cast<int>(k & 0xFF), static_cast<int>((k >> 8) & 0xFF), static_cast<int>((k >> 16) & 0xFF));
  return c == QColor(Qt::white) ? QColor(Qt::black) : c;
}

unsigned AlsWindowsKleur(const QColor& c) {
  return static_cast<unsigned>(c.red()) | (static_cast<unsigned>(c.green()) << 8) |
         (static_cast<unsigned>(c.blue()) << 16);
}

QFont AlsQFont(const KopFont& f) {
  QFont q(Q(f.naam));
  q.setPointSize(std::max(1, f.grootte));
  q.setBold(f.vet);
  q.setItalic(f.cursief);
  q.setUnderline(f.onderstreept);
  q.setStrikeOut(f.doorgestreept);
  return q;
}

namespace {

/// Pages of a laid-out document; a last page that would hold fewer than two characters
/// (the closing paragraph mark) does not count.
int TelPaginas(QTextDocument& doc, double hoogte) {
  int n = doc.pageCount();
  if (n <= 1) return std::max(n, 1);
  const double grens = (n - 1) * hoogte;
  QAbstractTextDocumentLayout* layout = doc.documentLayout();
  // The characters whose lines lie on the last page, counted from the end; a paragraph
  // mark counts as one, as in the text's length.
  int tekens = 0;
  for (QTextBlock b = doc.lastBlock(); b.isValid() && tekens < 2; b = b.previous()) {
    const QRectF r = layout->blockBoundingRect(b);
    const QTextLayout* regels = b.layout();
    for (int i = regels ? regels->lineCount() - 1 : -1; i >= 0; --i) {
      const QTextLine regel = regels->lineAt(i);
      if (r.top() + regel.y() + 0.5 < grens) return tekens < 2 ? n - 1 : n;
      tekens += regel.textLength() + (i == regels->lineCount() - 1 ? 1 : 0);
    }
  }
  return tekens < 2 ? n - 1 : n;
}

/// Closes the progress window at the end of a job, also when the printer failed.
struct VoortgangWeg {
  QPointer<QDialog>& venster;
  ~VoortgangWeg() {
    if (venster) venster->deleteLater();
    venster = nullptr;
  }
};

}  // namespace

RapportPrinter::RapportPrinter() = default;

RapportPrinter::~RapportPrinter() {
  if (voortgang_) delete voortgang_;
}

void RapportPrinter::ZetKopFont(const KopFont& f) {
  Kop = f;
  Font_HeaderFooter = AlsQFont(f);
  KopKleur = AlsQKleur(f.kleur);
}

void RapportPrinter::ZetPrinter(const QPrinter& printer) {
  const QPageLayout pl = printer.pageLayout();
  const QRectF vol = pl.fullRect(QPageLayout::Millimeter);
  const QRectF bedrukbaar = pl.paintRect(QPageLayout::Millimeter);
  PrinterMaten m;
  m.dpiX = m.dpiY = printer.resolution();
  m.papierBreedte = vol.width();
  m.papierHoogte = vol.height();
  m.bedrukbaarBreedte = bedrukbaar.width();
  m.bedrukbaarHoogte = bedrukbaar.height();
  m.gootLinks = bedrukbaar.left();
  m.gootBoven = bedrukbaar.top();
  opmaak.ZetPrinter(m);
}

void RapportPrinter::BereidPrinterVoor(QPrinter& printer) const {
  printer.setPageOrientation(Staand ? QPageLayout::Portrait : QPageLayout::Landscape);
  // The printer's own margins become its unprintable border: the text margins are ours.
  QPageLayout pl = printer.pageLayout();
  pl.setMode(QPageLayout::StandardMode);
  pl.setUnits(QPageLayout::Millimeter);
  pl.setMargins(pl.minimumMargins());
  printer.setPageLayout(pl);
}

void RapportPrinter::ReadIniFile() {
  bool staand = Staand;
  if (LeesMarges(opmaak, staand)) Staand = staand;
}

void RapportPrinter::WriteIniFile() const { SchrijfMarges(opmaak, Staand); }

bool RapportPrinter::PageDialog(QPrinter& printer, QWidget* ouder) {
  if (SaveMargins) ReadIniFile();
  BereidPrinterVoor(printer);
  ZetPrinter(printer);
  // The dialog shows our text margins as the page's margins.
  const double f = opmaak.Eenheid() == MaatEenheid::Inches ? 25.4 : 1.0;
  QPageLayout pl = printer.pageLayout();
  pl.setMode(QPageLayout::FullPageMode);
  pl.setUnits(QPageLayout::Millimeter);
  pl.setMargins(QMarginsF(opmaak.MarginLeft() * f, opmaak.MarginTop() * f, opmaak.MarginRight() * f,
                          opmaak.MarginBottom() * f));
  printer.setPageLayout(pl);
  bool ja = false;
  if (paginaDialoog) {
    ja = paginaDialoog(printer);
  } else {
    QPageSetupDialog d(&printer, ouder);
    ja = d.exec() == QDialog::Accepted;
  }
  if (ja) {
    const QMarginsF m = printer.pageLayout().margins(QPageLayout::Millimeter);
    Staand = printer.pageLayout().orientation() == QPageLayout::Portrait;
    QPageLayout terug = printer.pageLayout();
    terug.setMode(QPageLayout::StandardMode);
    printer.setPageLayout(terug);
    BereidPrinterVoor(printer);
    ZetPrinter(printer);
    opmaak.ZetMarginLeft(m.left() / f);
    opmaak.ZetMarginTop(m.top() / f);
    opmaak.ZetMarginRight(m.right() / f);
    opmaak.ZetMarginBottom(m.bottom() / f);
    if (SaveMargins) WriteIniFile();
  } else {
    QPageLayout terug = printer.pageLayout();
    terug.setMode(QPageLayout::StandardMode);
    printer.setPageLayout(terug);
    BereidPrinterVoor(printer);
  }
  return ja;
}

void RapportPrinter::Voortgang(const QString& status, unsigned pagina) {
  if (!ShowProgress) return;
  if (!voortgang_) {
    auto* d = new QDialog(nullptr, Qt::Tool | Qt::WindowStaysOnTopHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    d->setObjectName("TRichPrntProgDlg");
    d->setWindowTitle("Print Progress");
    auto* rand = new QFrame(d);
    rand->setFrameShape(QFrame::StyledPanel);
    auto* rooster = new QGridLayout(rand);
    lblStatus_ = new QLabel(rand);
    lblStatus_->setObjectName("lblStatus");
    lblTitle_ = new QLabel(rand);
    lblTitle_->setObjectName("lblTitle");
    auto* desc = new QLabel("Page Number:", rand);
    desc->setObjectName("lblPageNumDesc");
    lblPageNumber_ = new QLabel(rand);
    lblPageNumber_->setObjectName("lblPageNumber");
    rooster->addWidget(lblStatus_, 0, 0, 1, 2);
    rooster->addWidget(lblTitle_, 1, 0, 1, 2);
    rooster->addWidget(desc, 2, 0);
    rooster->addWidget(lblPageNumber_, 2, 1);
    auto* laag = new QGridLayout(d);
    laag->addWidget(rand, 0, 0);
    d->setMinimumWidth(300);
    voortgang_ = d;
    d->show();
  }
  if (!status.isEmpty()) lblStatus_->setText(status);
  lblTitle_->setText(Q(Title));
  lblPageNumber_->setText(QString::number(pagina));
  voortgang_->repaint();
}

void RapportPrinter::SchrijfTabelRegel(QPainter& p, const std::string& regel, const std::string& formaat, int x0,
                                       int y, unsigned pagina) {
  const QFontMetrics fm(p.font(), p.device());
  MacroWaarden w;
  w.pagina = pagina;
  w.titel = Title;
  int x = x0;
  for (const KolomTekst& k : VerdeelTabelRegel(regel, formaat, opmaak.DefaultColWidth)) {
    const int wpx = opmaak.PixelsX(k.kolom.breedte);
    std::string tekst = k.tekst;
    if (tekst.find("{$") != std::string::npos) {
      w.datum = QLocale::system().toString(QDate::currentDate(), QLocale::ShortFormat).toStdString();
      w.tijd = QLocale::system().toString(QTime::currentTime(), QLocale::LongFormat).toStdString();
      tekst = VervangMacros(tekst, w);
    }
    QString t = Q(tekst);
    t = t.left(LangsteDeel(static_cast<int>(t.size()), wpx,
                           [&](int n) { return fm.horizontalAdvance(t.left(n)); }));
    if (!t.isEmpty()) {
      const int off = KolomOffset(k.kolom.uitlijning, wpx, fm.horizontalAdvance(t), opmaak.Printer().dpiX);
      p.drawText(x + off, y + fm.ascent(), t);
    }
    x += wpx;
  }
}

void RapportPrinter::PaginaStart(QPainter& p, QPrinter& printer, const TekstVlak& v, int regelHoogte,
                                 unsigned pagina, int paginas) {
  p.save();
  p.setFont(QFont(Font_HeaderFooter, &printer));
  p.setPen(KopKleur);
  // 1. The header line, and the logo below its top.
  if (!opmaak.Header.empty()) {
    SchrijfTabelRegel(p, opmaak.Header, opmaak.HeaderFormat, v.L, opmaak.KopY(v, regelHoogte), pagina);
    if (!BitmapLogo.isNull()) {
      const PaginaOpmaak::Rechthoek r = opmaak.LogoVlak(v, regelHoogte);
      p.drawImage(QRect(r.x, r.y, r.b, r.h), BitmapLogo);
    }
  }
  // 2. The footer line.
  if (VoetMetTotaal) {
    const QFont arial(QFont("Arial", 10), &printer);
    p.setFont(arial);
    p.setPen(Qt::black);
    const QFontMetrics fm(arial, &printer);
    const int y = opmaak.VoetY(v, fm.lineSpacing());
    const int lijnY = y - fm.lineSpacing() / 4;
    p.setPen(QPen(Qt::black, (opmaak.Printer().dpiY / 600) * 2));
    p.drawLine(v.L, lijnY, v.L + v.W, lijnY);
    p.drawText(v.L, y + fm.ascent(), Q(paginaTekst) + QString("%1/%2").arg(pagina).arg(paginas));
  } else if (!opmaak.Footer.empty()) {
    SchrijfTabelRegel(p, opmaak.Footer, opmaak.FooterFormat, v.L, opmaak.VoetY(v, regelHoogte), pagina);
  }
  // 3. The border lines.
  for (const PaginaOpmaak::Lijn& l : opmaak.Randlijnen(v)) {
    QPen pen(Qt::black);
    pen.setWidth(l.pen);
    pen.setCapStyle(Qt::SquareCap);
    p.setPen(pen);
    p.drawLine(l.x1, l.y1, l.x2, l.y2);
  }
  p.restore();
}

namespace {

/// Every picture of `doc` that the layout would make wider than `breedte` or taller than
/// `hoogte` (device pixels) shown smaller, in its proportions. Each picture is held as one
/// pixmap, so that a PDF stores it once however often a page draws it (a picture next to a
/// page break is drawn, clipped away, on the other page too).
void PasAfbeeldingenIn(QTextDocument& doc, double breedte, double hoogte) {
  QTextObjectInterface* plaatjes = doc.documentLayout()->handlerForObject(QTextFormat::ImageObject);
  if (!plaatjes) return;
  struct Aanpassing {
    int positie, lengte;
    QTextImageFormat opmaak;
  };
  std::vector<Aanpassing> aanpassingen;
  for (QTextBlock b = doc.begin(); b.isValid(); b = b.next())
    for (auto it = b.begin(); !it.atEnd(); ++it) {
      const QTextFragment fr = it.fragment();
      if (!fr.isValid() || !fr.charFormat().isImageFormat()) continue;
      QTextImageFormat f = fr.charFormat().toImageFormat();
      const QUrl naam(f.name());
      if (const QVariant bron = doc.resource(QTextDocument::ImageResource, naam); bron.userType() == QMetaType::QImage)
        doc.addResource(QTextDocument::ImageResource, naam, QPixmap::fromImage(bron.value<QImage>()));
      const QSizeF maat = plaatjes->intrinsicSize(&doc, fr.position(), f);
      if (!(maat.width() > 0) || !(maat.height() > 0)) continue;
      const double factor = std::min({1.0, breedte / maat.width(), hoogte / maat.height()});
      if (factor >= 1.0) continue;
      const double w = f.hasProperty(QTextFormat::ImageWidth) ? f.width() : maat.width();
      const double h = f.hasProperty(QTextFormat::ImageHeight) ? f.height() : maat.height();
      // Whole pixels, rounded down: the layout rounds the size it is given.
      f.setWidth(std::floor(w * factor));
      f.setHeight(std::floor(h * factor));
      aanpassingen.push_back({fr.position(), fr.length(), f});
    }
  QTextCursor c(&doc);
  for (const Aanpassing& a : aanpassingen) {
    c.setPosition(a.positie);
    c.setPosition(a.positie + a.lengte, QTextCursor::KeepAnchor);
    c.setCharFormat(a.opmaak);
  }
}

/// Whether a paragraph is a row of a table: its columns are set apart by runs of blanks.
bool IsTabelRegel(const QString& tekst) {
  const QString t = tekst.trimmed();
  return t.contains(QLatin1String("  ")) || t.contains(QLatin1Char('\t'));
}

/// The width of a paragraph written on one line on `apparaat` [device pixels].
double RegelBreedte(const QTextBlock& b, QPaintDevice* apparaat) {
  double w = 0;
  for (auto it = b.begin(); !it.atEnd(); ++it) {
    const QTextFragment fr = it.fragment();
    if (!fr.isValid() || fr.charFormat().isImageFormat()) continue;
    w += QFontMetricsF(fr.charFormat().font(), apparaat).horizontalAdvance(fr.text());
  }
  return w;
}

/// A table whose rows are wider than the text area is set in a smaller font, the same for
/// all its lines, so that each row stays whole on one line and its columns stay in line; a
/// table is a run of paragraphs without an empty one between them. Never smaller than
/// 40 % of its size: a row wider still wraps. Other paragraphs wrap as they are.
void VerkleinBredeTabellen(QTextDocument& doc, QPaintDevice* apparaat, double breedte) {
  struct Aanpassing {
    int positie, lengte;
    QTextCharFormat opmaak;
  };
  std::vector<Aanpassing> aanpassingen;
  auto sluit = [&](QTextBlock van, QTextBlock tot, double breedst) {
    if (!(breedst > breedte)) return;
    const double factor = std::max(0.4, breedte / breedst * 0.995);
    for (QTextBlock b = van; b.isValid() && b != tot; b = b.next())
      for (auto it = b.begin(); !it.atEnd(); ++it) {
        const QTextFragment fr = it.fragment();
        if (!fr.isValid() || fr.charFormat().isImageFormat()) continue;
        QTextCharFormat f = fr.charFormat();
        const QFont font = f.font();
        if (font.pointSizeF() > 0)
          f.setFontPointSize(font.pointSizeF() * factor);
        else if (font.pixelSize() > 0)
          f.setProperty(QTextFormat::FontPixelSize, std::max(1, static_cast<int>(font.pixelSize() * factor)));
        aanpassingen.push_back({fr.position(), fr.length(), f});
      }
  };
  QTextBlock begin = doc.begin();
  double breedst = 0;
  for (QTextBlock b = doc.begin(); b.isValid(); b = b.next()) {
    if (b.text().trimmed().isEmpty()) {
      sluit(begin, b, breedst);
      begin = b.next(), breedst = 0;
      continue;
    }
    if (IsTabelRegel(b.text())) breedst = std::max(breedst, RegelBreedte(b, apparaat));
  }
  sluit(begin, QTextBlock(), breedst);
  QTextCursor c(&doc);
  for (const Aanpassing& a : aanpassingen) {
    c.setPosition(a.positie);
    c.setPosition(a.positie + a.lengte, QTextCursor::KeepAnchor);
    c.setCharFormat(a.opmaak);
  }
}

}  // namespace

std::unique_ptr<QTextDocument> OpPagina(const QTextDocument& doc, QPrinter& printer, const TekstVlak& v) {
  std::unique_ptr<QTextDocument> kopie(doc.clone());
  kopie->documentLayout()->setPaintDevice(&printer);
  kopie->setDocumentMargin(0);
  // On paper every line wraps at the text area (a word longer than a line where it must),
  // whatever the editor shows on screen, every picture fits the text area, and a table too
  // wide for it is set smaller rather than broken over two lines per row.
  QTextOption optie = kopie->defaultTextOption();
  optie.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
  kopie->setDefaultTextOption(optie);
  // The pictures are fitted before the page size is set: formats changed in a document
  // already laid out on pages are laid out again piece by piece, and text after them went
  // missing from the pages.
  PasAfbeeldingenIn(*kopie, v.W, 0.95 * v.H);
  VerkleinBredeTabellen(*kopie, &printer, v.W);
  kopie->setPageSize(QSizeF(v.W, v.H));
  return kopie;
}

int RapportPrinter::AantalPaginas(const QTextDocument& doc, QPrinter& printer) {
  BereidPrinterVoor(printer);
  ZetPrinter(printer);
  const int regelHoogte = QFontMetrics(QFont(Font_HeaderFooter, &printer), &printer).lineSpacing();
  const TekstVlak v = opmaak.Vlak(regelHoogte);
  auto kopie = OpPagina(doc, printer, v);
  return TelPaginas(*kopie, v.H);
}

int RapportPrinter::PrintRichEdit(const QTextDocument& doc, QPrinter& printer, int startPage) {
  if (SaveMargins) ReadIniFile();
  BereidPrinterVoor(printer);
  ZetPrinter(printer);
  printer.setDocName(Q(Title));
  const QFont kop(Font_HeaderFooter, &printer);
  const int regelHoogte = QFontMetrics(kop, &printer).lineSpacing();
  const TekstVlak v = opmaak.Vlak(regelHoogte);
  if (v.W <= 0 || v.H <= 0) throw ELinePrinter("Not be able to start the printing.");
  auto kopie = OpPagina(doc, printer, v);
  const int paginas = TelPaginas(*kopie, v.H);

  // The pages chosen in the print dialog; all when none.
  int eerste = 1, laatste = paginas;
  if (printer.printRange() == QPrinter::PageRange && printer.fromPage() > 0) {
    eerste = std::max(1, printer.fromPage());
    laatste = std::min(paginas, printer.toPage() > 0 ? printer.toPage() : paginas);
  }
  if (eerste > laatste) return 0;

  VoortgangWeg weg{voortgang_};
  QPainter p;
  if (!p.begin(&printer)) throw ELinePrinter("Not be able to start the printing.");
  // Pictures go into a PDF deflated, not as JPEG: a plot of lines and flat colours stays
  // sharp and takes a fraction of the room.
  p.setRenderHint(QPainter::LosslessImageRendering);
  Voortgang("Preparing to Print", static_cast<unsigned>(startPage + eerste - 1));
  QAbstractTextDocumentLayout* layout = kopie->documentLayout();
  for (int pg = eerste; pg <= laatste; ++pg) {
    if (pg > eerste && !printer.newPage()) throw ELinePrinter("Not be able to print a new page.");
    const unsigned nummer = static_cast<unsigned>(startPage + pg - 1);
    Voortgang("Currently Printing", nummer);
    PaginaStart(p, printer, v, regelHoogte, nummer, paginas + startPage - 1);
    p.save();
    const QRectF pagina(0, (pg - 1) * static_cast<double>(v.H), v.W, v.H);
    p.translate(v.L, v.T - pagina.top());
    p.setClipRect(pagina);
    QAbstractTextDocumentLayout::PaintContext ctx;
    ctx.clip = pagina;
    ctx.palette.setColor(QPalette::Text, Qt::black);
    layout->draw(&p, ctx);
    p.restore();
  }
  Voortgang("Finished Printing", static_cast<unsigned>(startPage + laatste - 1));
  if (!p.end()) throw ELinePrinter("Not be able to end the printing.");
  return laatste - eerste + 1;
}

// The printed page as the printer gets it: rendered into a PDF (A4, 600 dpi) and read back
// with poppler's pdftotext and pdftoppm, so that margins, header, footer, logo and border
// lines are checked where they land on the paper.
#include "report/ui/rapportprinter.h"

#include <QAbstractTextDocumentLayout>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextImageFormat>
#include <QTextLayout>
#include <QUrl>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <optional>

#include "files/settingsstore.h"
#include "support/testhulp.h"

namespace rapportprinter_test {
namespace {

constexpr double kPtPerMm = 72.0 / 25.4;

QString Uitvoer(const QString& programma, const QStringList& argumenten) {
  QProcess p;
  p.start(programma, argumenten);
  if (!p.waitForFinished(60000)) return {};
  return QString::fromUtf8(p.readAllStandardOutput());
}

int Paginas(const std::string& pdf) {
  const QString info = Uitvoer("pdfinfo", {QString::fromStdString(pdf)});
  const auto m = QRegularExpression("Pages:\\s+(\\d+)").match(info);
  return m.hasMatch() ? m.captured(1).toInt() : -1;
}

QString TekstVan(const std::string& pdf, int pagina) {
  return Uitvoer("pdftotext", {"-f", QString::number(pagina), "-l", QString::number(pagina), "-layout",
                               QString::fromStdString(pdf), "-"});
}

/// The box of a word on a page, in points from the paper's top left corner.
struct Woord {
  double xMin, yMin, xMax, yMax;
};
std::optional<Woord> ZoekWoord(const std::string& pdf, int pagina, const QString& woord) {
  const QString html = Uitvoer("pdftotext", {"-f", QString::number(pagina), "-l", QString::number(pagina), "-bbox",
                                             QString::fromStdString(pdf), "-"});
  const QRegularExpression re(
      "<word xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\" xMax=\"([0-9.]+)\" yMax=\"([0-9.]+)\">" +
      QRegularExpression::escape(woord) + "</word>");
  const auto m = re.match(html);
  if (!m.hasMatch()) return std::nullopt;
  return Woord{m.captured(1).toDouble(), m.captured(2).toDouble(), m.captured(3).toDouble(), m.captured(4).toDouble()};
}

/// Page `pagina` as a picture at `dpi`.
QImage Beeld(const std::string& pdf, int pagina, int dpi, const kvtest::TijdelijkeMap& map) {
  const QString stam = QString::fromStdString(map.bestand("beeld"));
  Uitvoer("pdftoppm", {"-f", QString::number(pagina), "-l", QString::number(pagina), "-r", QString::number(dpi),
                       "-png", "-singlefile", QString::fromStdString(pdf), stam});
  return QImage(stam + ".png");
}

bool Donker(QRgb c) { return qGray(c) < 160; }
bool Rood(QRgb c) { return qRed(c) > 200 && qGreen(c) < 60 && qBlue(c) < 60; }

/// A document of `regels` short lines in Courier New 10.
std::unique_ptr<QTextDocument> Tekst(int regels) {
  auto doc = std::make_unique<QTextDocument>();
  doc->setDefaultFont(QFont("Courier New", 10));
  QTextCursor c(doc.get());
  for (int i = 1; i <= regels; ++i) {
    if (i > 1) c.insertBlock();
    c.insertText(QString("line %1").arg(i));
  }
  return doc;
}

/// The report editor's layout: top 30, bottom 15.9, left 25, right 15 mm; header ">  90",
/// footer "Pagina {$PAGE}", all border lines.
void EditorOpmaak(RapportPrinter& p) {
  p.opmaak.ZetMarginTop(30);
  p.opmaak.ZetMarginBottom(15.9);
  p.opmaak.ZetMarginLeft(25);
  p.opmaak.ZetMarginRight(15);
  p.opmaak.HeaderFormat = ">  90";
  p.opmaak.FooterFormat = ">  90";
  p.opmaak.Footer = "Pagina {$PAGE}";
  p.opmaak.ZetAlleRanden(true);
  p.Title = "Hall B";
  p.ShowProgress = false;
}

std::unique_ptr<QPrinter> PdfPrinter(const std::string& pad) {
  auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
  printer->setOutputFormat(QPrinter::PdfFormat);
  printer->setResolution(600);
  printer->setPageSize(QPageSize(QPageSize::A4));
  printer->setOutputFileName(QString::fromStdString(pad));
  return printer;
}

class PdfPagina : public ::testing::Test {
 protected:
  kvtest::TijdelijkeMap map;
  std::string pdf = map.bestand("hall.pdf");
};

TEST_F(PdfPagina, KopVoetKaderEnLogoOpHunPlaats) {
  RapportPrinter p;
  EditorOpmaak(p);
  p.BitmapLogo = QImage(40, 30, QImage::Format_RGB32);
  p.BitmapLogo.fill(Qt::red);
  auto doc = Tekst(150);
  auto printer = PdfPrinter(pdf);
  ASSERT_EQ(p.PrintRichEdit(*doc, *printer, 1), 3);
  const double regel =
      QFontMetrics(QFont(QFont("Courier New", 10), printer.get()), printer.get()).lineSpacing() * 25.4 / 600;  // mm
  printer.reset();
  ASSERT_EQ(Paginas(pdf), 3);

  // The title right-aligned in a 90 mm column from the left margin, 6 pixels (600 dpi) in:
  // it ends at 115 mm less 6/600 inch.
  const auto b = ZoekWoord(pdf, 1, "B");
  ASSERT_TRUE(b.has_value());
  EXPECT_NEAR(b->xMax, 115 * kPtPerMm - 6 * 72.0 / 600, 0.3);
  // Midway between the printable top (the paper's edge here) and the text area at 30 mm.
  EXPECT_NEAR((b->yMin + b->yMax) / 2, 15 * kPtPerMm, 1.0);
  EXPECT_TRUE(TekstVan(pdf, 3).contains("Pagina 3"));
  EXPECT_TRUE(TekstVan(pdf, 1).contains("Pagina 1"));
  const auto voet = ZoekWoord(pdf, 2, "Pagina");
  ASSERT_TRUE(voet.has_value());
  EXPECT_GT(voet->yMin, (297 - 15.9) * kPtPerMm);  // in the bottom margin

  // Border lines 2 mm above, left and right of the text area, 4 mm below it.
  const int dpi = 300;
  const QImage beeld = Beeld(pdf, 1, dpi, map);
  ASSERT_FALSE(beeld.isNull());
  const auto mm = [&](int px) { return (px + 0.5) * 25.4 / dpi; };
  const int kolom = static_cast<int>(190 / 25.4 * dpi);  // right of the text, inside the frame
  std::vector<int> rijen;
  for (int y = 0; y < beeld.height(); ++y)
    if (Donker(beeld.pixel(kolom, y))) rijen.push_back(y);
  ASSERT_FALSE(rijen.empty());
  EXPECT_NEAR(mm(rijen.front()), 28.0, 0.25);
  EXPECT_NEAR(mm(rijen.back()), 297 - 15.9 + 4, 0.25);
  const int rij = static_cast<int>(150 / 25.4 * dpi);
  int links = -1, rechts = -1;
  for (int x = 0; x < beeld.width(); ++x)
    if (Donker(beeld.pixel(x, rij))) {
      if (links < 0) links = x;
      rechts = x;
    }
  EXPECT_NEAR(mm(links), 23.0, 0.25);
  EXPECT_NEAR(mm(rechts), 197.0, 0.25);

  // The logo: at the left margin, one header line below the header's top, its 25 x 20 mm
  // scaled by the text area to the paper (170/210 across, 251.1/297 down).
  QRect logo;
  for (int y = 0; y < beeld.height() / 4; ++y)
    for (int x = 0; x < beeld.width() / 2; ++x)
      if (Rood(beeld.pixel(x, y))) logo |= QRect(x, y, 1, 1);
  ASSERT_FALSE(logo.isNull());
  EXPECT_NEAR(mm(logo.left()), 25.0, 0.25);
  EXPECT_NEAR(logo.width() * 25.4 / dpi, 25.0 * 170 / 210, 0.25);
  EXPECT_NEAR(logo.height() * 25.4 / dpi, 20.0 * (297 - 30 - 15.9) / 297, 0.25);
  EXPECT_NEAR(mm(logo.top()), (30 - regel) / 2 + regel, 0.25);
}

TEST_F(PdfPagina, GeenLogoZonderKop) {
  RapportPrinter p;
  EditorOpmaak(p);
  p.opmaak.Header.clear();
  p.BitmapLogo = QImage(40, 30, QImage::Format_RGB32);
  p.BitmapLogo.fill(Qt::red);
  auto doc = Tekst(10);
  {
    auto printer = PdfPrinter(pdf);
    ASSERT_EQ(p.PrintRichEdit(*doc, *printer, 1), 1);
  }
  const QImage beeld = Beeld(pdf, 1, 100, map);
  ASSERT_FALSE(beeld.isNull());
  for (int y = 0; y < beeld.height(); ++y)
    for (int x = 0; x < beeld.width(); ++x) ASSERT_FALSE(Rood(beeld.pixel(x, y))) << x << "," << y;
  EXPECT_FALSE(TekstVan(pdf, 1).contains("Hall"));
}

TEST_F(PdfPagina, GekozenPaginasEnGeenLosseAlineaMarkering) {
  RapportPrinter p;
  EditorOpmaak(p);
  auto doc = Tekst(150);
  {
    auto printer = PdfPrinter(pdf);
    printer->setPrintRange(QPrinter::PageRange);
    printer->setFromTo(2, 2);
    EXPECT_EQ(p.PrintRichEdit(*doc, *printer, 1), 1);
  }
  EXPECT_EQ(Paginas(pdf), 1);
  EXPECT_TRUE(TekstVan(pdf, 1).contains("Pagina 2"));
  EXPECT_TRUE(TekstVan(pdf, 1).contains("line 100"));

  // A text that just fills its pages, then a closing empty paragraph: no page for it.
  auto printer = PdfPrinter(pdf);
  auto vol = Tekst(1);
  int regels = 1;
  while (p.AantalPaginas(*vol, *printer) < 2) {
    QTextCursor c(vol.get());
    c.movePosition(QTextCursor::End);
    c.insertBlock();
    c.insertText(QString("line %1").arg(++regels));
  }
  vol = Tekst(regels - 1);  // the most that fits on one page
  ASSERT_EQ(p.AantalPaginas(*vol, *printer), 1);
  QTextCursor c(vol.get());
  c.movePosition(QTextCursor::End);
  c.insertBlock();  // the closing paragraph mark alone
  EXPECT_EQ(p.AantalPaginas(*vol, *printer), 1);
  c.insertText("x2");  // two characters do get their page
  EXPECT_EQ(p.AantalPaginas(*vol, *printer), 2);
}

TEST_F(PdfPagina, PdfVoettekstPaginaVanTotaal) {
  RapportPrinter p;
  EditorOpmaak(p);
  p.VoetMetTotaal = true;
  p.paginaTekst = "Page ";
  auto doc = Tekst(150);
  {
    auto printer = PdfPrinter(pdf);
    ASSERT_EQ(p.PrintRichEdit(*doc, *printer, 1), 3);
  }
  for (int i = 1; i <= 3; ++i) {
    SCOPED_TRACE(i);
    EXPECT_TRUE(TekstVan(pdf, i).contains(QString("Page %1/3").arg(i)));
    EXPECT_FALSE(TekstVan(pdf, i).contains("Pagina"));
  }
  const auto w = ZoekWoord(pdf, 1, "Page");
  ASSERT_TRUE(w.has_value());
  EXPECT_NEAR(w->xMin, 25 * kPtPerMm, 0.5);  // at the left margin
}

/// A plot-like picture: white, a frame of lines and a few labels.
QImage Plot(int breedte, int hoogte) {
  QImage b(breedte, hoogte, QImage::Format_RGB32);
  b.fill(Qt::white);
  QPainter p(&b);
  p.setPen(QPen(Qt::blue, 2));
  for (int i = 0; i < 8; ++i) p.drawLine(20 + 60 * i, hoogte - 20, 50 + 60 * i, 40);
  p.setPen(Qt::red);
  p.drawText(30, 30, "N [kN]");
  return b;
}

/// The pictures that pdfimages lists on `pdf`, each once (a picture next to a page break is
/// also listed, clipped away, on the other page, with the same object): its object and
/// drawn width [mm] (pixels / x-ppi).
struct PdfBeeld {
  int object;
  double breedteMm;
};
std::vector<PdfBeeld> PdfBeelden(const std::string& pdf) {
  std::vector<PdfBeeld> uit;
  const QStringList regels = Uitvoer("pdfimages", {"-list", QString::fromStdString(pdf)}).split('\n');
  for (const QString& r : regels.mid(2)) {
    const QStringList k = r.simplified().split(' ');
    if (k.size() < 14) continue;
    const int object = k[10].toInt();
    if (std::none_of(uit.begin(), uit.end(), [&](const PdfBeeld& b) { return b.object == object; }))
      uit.push_back({object, k[3].toDouble() / k[12].toDouble() * 25.4});
  }
  return uit;
}

// A table wider than the text area keeps every row on one line, all its lines in one smaller
// font so that its columns stay in line; the text around it keeps its size and wraps; a row
// far too wide to shrink onto a line still wraps, at 40 % of its size.
TEST_F(PdfPagina, TeBredeTabelKleinerMetHeleRegels) {
  auto doc = Tekst(0);
  QTextCursor c(doc.get());
  const QString proza =
      "A description longer than the text area is wide, written in words with single blanks between them, "
      "which wraps at the edge as it always did and keeps its size";
  c.insertText(proza);
  c.insertBlock();
  c.insertBlock();
  c.insertText("Bar   Node I   Node J   N [kN]");
  for (int r = 1; r <= 12; ++r) {
    c.insertBlock();
    QString rij = QString("%1").arg(r, 5);
    for (int k = 0; k < 12; ++k) rij += QString("   %1").arg(-1.2345e2 * r * (k + 1), 12, 'E', 5);
    c.insertText(rij);
  }
  c.insertBlock();
  c.insertBlock();
  c.insertText(QString("Wide  ") + QString("x  ").repeated(400));
  RapportPrinter p;
  EditorOpmaak(p);
  auto printer = PdfPrinter(pdf);
  p.BereidPrinterVoor(*printer);
  p.ZetPrinter(*printer);
  const int regelHoogte = QFontMetrics(QFont(p.Font_HeaderFooter, printer.get()), printer.get()).lineSpacing();
  const TekstVlak v = p.opmaak.Vlak(regelHoogte);
  auto opPapier = OpPagina(*doc, *printer, v);
  auto grootte = [](const QTextBlock& b) { return b.begin().fragment().charFormat().font().pointSizeF(); };
  QTextBlock b = opPapier->begin();
  EXPECT_EQ(b.text(), proza);
  EXPECT_DOUBLE_EQ(grootte(b), 10.0);
  EXPECT_GE(b.layout()->lineCount(), 2);
  b = b.next().next();
  const double tabel = grootte(b);
  EXPECT_LT(tabel, 10.0);
  EXPECT_GT(tabel, 4.0);
  for (int r = 0; r <= 12; ++r, b = b.next()) {
    SCOPED_TRACE(b.text().toStdString());
    EXPECT_DOUBLE_EQ(grootte(b), tabel);
    EXPECT_EQ(b.layout()->lineCount(), 1);
    EXPECT_LE(b.layout()->lineAt(0).naturalTextRect().right(), v.W + 0.5);
  }
  b = b.next();
  EXPECT_DOUBLE_EQ(grootte(b), 4.0);
  EXPECT_GE(b.layout()->lineCount(), 2);
}

TEST_F(PdfPagina, AfbeeldingenElkOpEigenRegelBinnenDeTekstbreedteEnLangeRegelsLopenDoor) {
  // Six force pictures wider than the text area, each in a paragraph of its own after a
  // table of its own, and a line longer than the text area is wide.
  auto doc = Tekst(2);
  QTextCursor c(doc.get());
  c.movePosition(QTextCursor::End);
  const QString lang =
      "Portal frame IPE 400, eaves 7 m, ridge 9 m, span 24 m, six bays of 6 m, bracing in the end bays, "
      "purlins Z200 at 1.5 m, columns fixed at the base, end of the description";
  c.insertBlock();
  c.insertText(lang);
  for (int i = 0; i < 6; ++i) {
    // A table of forty rows before each picture.
    for (int r = 1; r <= 40; ++r) {
      c.insertBlock();
      c.insertText(QString("row %1.%2").arg(i).arg(r));
    }
    c.insertBlock();
    QTextImageFormat f;
    const QString naam = QString("plot%1").arg(i);
    // With a colour table, as a report read back from its file holds them.
    doc->addResource(QTextDocument::ImageResource, QUrl(naam), Plot(910, 644).convertToFormat(QImage::Format_Indexed8));
    f.setName(naam);
    f.setWidth(910);  // 96 per inch: 241 mm, wider than the text area of either page
    f.setHeight(644);
    c.insertImage(f);
  }
  struct Papier {
    QPageSize::PageSizeId maat;
    double tekstBreedteMm;  // paper width less the margins of 25 and 15 mm
  } papieren[] = {{QPageSize::A4, 210 - 40}, {QPageSize::A5, 148 - 40}};
  for (const Papier& papier : papieren) {
    SCOPED_TRACE(papier.tekstBreedteMm);
    RapportPrinter p;
    EditorOpmaak(p);
    {
      auto printer = PdfPrinter(pdf);
      printer->setPageSize(QPageSize(papier.maat));
      // The laid-out pages: every line, picture lines included, inside the text area.
      p.BereidPrinterVoor(*printer);
      p.ZetPrinter(*printer);
      const int regelHoogte = QFontMetrics(QFont(p.Font_HeaderFooter, printer.get()), printer.get()).lineSpacing();
      const TekstVlak v = p.opmaak.Vlak(regelHoogte);
      auto opPapier = OpPagina(*doc, *printer, v);
      int regels = 0;
      for (QTextBlock b = opPapier->begin(); b.isValid(); b = b.next())
        for (int i = 0; i < b.layout()->lineCount(); ++i, ++regels) {
          const QTextLine l = b.layout()->lineAt(i);
          EXPECT_LE(l.naturalTextRect().right(), v.W + 0.5) << b.text().toStdString();
          // Each line, a picture's too, on one page.
          const double boven = opPapier->documentLayout()->blockBoundingRect(b).top() + l.y();
          EXPECT_EQ(std::floor(boven / v.H), std::floor((boven + l.height() - 1) / v.H)) << regels;
        }
      EXPECT_GE(regels, 2 + 2 + 6);  // the long line takes two lines at least
      p.PrintRichEdit(*doc, *printer, 1);
    }
    // In the file: six pictures, each drawn no wider than the text area, and no word lost.
    const std::vector<PdfBeeld> beelden = PdfBeelden(pdf);
    ASSERT_EQ(beelden.size(), 6u);
    for (const PdfBeeld& b : beelden) EXPECT_LE(b.breedteMm, papier.tekstBreedteMm + 0.1);
    EXPECT_GT(beelden[0].breedteMm, papier.tekstBreedteMm - 1);  // scaled to the width, not shrunk further
    const QString tekst = Uitvoer("pdftotext", {QString::fromStdString(pdf), "-"}).simplified();
    EXPECT_TRUE(tekst.contains(lang)) << tekst.left(400).toStdString();
    for (int i = 0; i < 6; ++i)
      for (int r = 1; r <= 40; ++r) EXPECT_TRUE(tekst.contains(QString("row %1.%2 ").arg(i).arg(r))) << i << "." << r;
    // Deflated, not JPEG: six plots in far less than a megabyte.
    EXPECT_LT(std::filesystem::file_size(pdf), 400'000u);
  }
}

TEST_F(PdfPagina, MisluktePrintIsEenFout) {
  RapportPrinter p;
  EditorOpmaak(p);
  auto doc = Tekst(3);
  auto printer = PdfPrinter(map.bestand("no/such/folder/x.pdf"));
  EXPECT_THROW(p.PrintRichEdit(*doc, *printer, 1), ELinePrinter);
}

TEST_F(PdfPagina, PaginaInstellingenNemenDeMargesOverEnBewarenZe) {
  SetSettingsFile(map.bestand("KALVO2.Instel.ini"));
  RapportPrinter p;
  EditorOpmaak(p);
  p.SaveMargins = true;
  auto printer = PdfPrinter(pdf);
  QMarginsF gezien;
  // The dialog shows our margins and the user sets others, in landscape; then cancels.
  p.paginaDialoog = [&](QPrinter& pr) {
    gezien = pr.pageLayout().margins(QPageLayout::Millimeter);
    pr.setPageMargins(QMarginsF(20, 22, 18, 24), QPageLayout::Millimeter);
    pr.setPageOrientation(QPageLayout::Landscape);
    return false;
  };
  EXPECT_FALSE(p.PageDialog(*printer, nullptr));
  EXPECT_NEAR(gezien.left(), 25, 1e-9);
  EXPECT_NEAR(gezien.top(), 30, 1e-9);
  EXPECT_NEAR(gezien.bottom(), 15.9, 1e-9);
  EXPECT_EQ(p.opmaak.MarginLeft(), 25);  // cancelled: nothing taken over, nothing stored
  EXPECT_TRUE(p.Staand);
  EXPECT_FALSE(SubsleutelBestaat(kMargesSleutel));
  // Confirmed: taken over and stored.
  p.paginaDialoog = [&](QPrinter& pr) {
    pr.setPageMargins(QMarginsF(20, 22, 18, 24), QPageLayout::Millimeter);
    pr.setPageOrientation(QPageLayout::Landscape);
    return true;
  };
  EXPECT_TRUE(p.PageDialog(*printer, nullptr));
  EXPECT_NEAR(p.opmaak.MarginLeft(), 20, 1e-9);
  EXPECT_NEAR(p.opmaak.MarginBottom(), 24, 1e-9);
  EXPECT_FALSE(p.Staand);
  EXPECT_NEAR(LeesWaarde(kMargesSleutel, "MarginTop", 0.0), 22, 1e-9);
  EXPECT_EQ(LeesWaarde(kMargesSleutel, "CodeDirection", -1), 0);
  SetSettingsFile({});
}

}  // namespace
}  // namespace rapportprinter_test

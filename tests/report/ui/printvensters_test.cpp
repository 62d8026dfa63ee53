// The header text window (TForm77), the logo window (TForm85) and the print settings
// window (TForm81): what they read, what they store, and what they refuse.
#include <QAbstractButton>
#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest/QTest>
#include <gtest/gtest.h>

#include <functional>

#include "core/opnameshell.h"
#include "files/settingsstore.h"
#include "model/model.h"
#include "report/ui/koptekstvenster.h"
#include "report/ui/logovenster.h"
#include "report/ui/printinstellingenvenster.h"
#include "support/kind.h"
#include "support/testhulp.h"
#include "texts/localizer.h"
#include "windows/ui/invoerdocument.h"
#include "windows/ui/openvensters.h"

namespace printvensters_test {
namespace {

std::string T(int positie) { return TResourceLocalizer::Tekst(20000, positie); }

class PrintVensters : public ::testing::Test {
 protected:
  InvoerDocument doc;
  void SetUp() override {
    SetSettingsFile(map.bestand("KALVO2.Instel.ini"));
    instellingen().TaalOffset = 20000;
    doc.model().ProgrammaModus = "Kalvo2D";
  }
  void TearDown() override {
    for (QWidget* v : {static_cast<QWidget*>(OpenVenster<KoptekstVenster>()),
                       static_cast<QWidget*>(OpenVenster<LogoVenster>()),
                       static_cast<QWidget*>(OpenVenster<PrintInstellingenVenster>())})
      delete v;
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    SetSettingsFile("");
  }
  void Klik(QWidget* w, const char* naam) { QTest::mouseClick(kvtest::Kind<QPushButton>(w, naam), Qt::LeftButton); }

  kvtest::TijdelijkeMap map;
  OpnameShell shell;
};

TEST_F(PrintVensters, KoptekstVensterLeestEnBewaart) {
  KoptekstVenster* w = KoptekstVenster::Open(doc, shell);
  EXPECT_EQ(w->objectName(), "TForm77");
  EXPECT_EQ(w->windowTitle().toStdString(), T(1401));
  EXPECT_EQ(kvtest::Kind<QLineEdit>(w, "Edit1")->text().toStdString(), T(9));  // no sub-key: the 2D title
  EXPECT_EQ(w->HeaderFont(), KopFont{});             // Courier New 10, black, regular
  EXPECT_TRUE(w->windowFlags() & Qt::WindowStaysOnTopHint);
  // Cancel stores nothing.
  kvtest::Kind<QLineEdit>(w, "Edit1")->setText("Hall B");
  Klik(w, "BitBtn2");
  EXPECT_FALSE(SubsleutelBestaat("PrinterKopTekst"));

  // A stored size of 3 is the header font's; the edit shows it at 6 points. Style 7
  // leaves the font regular.
  SchrijfWaarde("PrinterKopTekst", "SizeFont", 3);
  SchrijfWaarde("PrinterKopTekst", "Style", 7);
  w = KoptekstVenster::Open(doc, shell);
  EXPECT_EQ(w->HeaderFont().grootte, 3);
  EXPECT_EQ(kvtest::Kind<QLineEdit>(w, "Edit1")->font().pointSize(), 6);
  EXPECT_EQ(kvtest::Kind<QLineEdit>(w, "Edit1")->text(), "");
  EXPECT_FALSE(w->HeaderFont().vet || w->HeaderFont().cursief);

  // The font button: bold, italic and underlined is stored as 0; a size below 8 becomes 8.
  w->fontDialoog = [](const QFont&, const QColor&) {
    QFont f("Arial", 5);
    f.setBold(true);
    f.setItalic(true);
    f.setUnderline(true);
    return std::optional<KoptekstVenster::FontKeuze>({f, QColor(0x40, 0x80, 0xFF)});
  };
  Klik(w, "BitBtn4");
  kvtest::Kind<QLineEdit>(w, "Edit1")->setText("Hall B");
  Klik(w, "BitBtn1");
  EXPECT_EQ(doc.sessie().Print.KopUitvoer, "Hall B");
  EXPECT_EQ(LeesWaarde("PrinterKopTekst", "KopUitvoer", ""), "Hall B");
  EXPECT_EQ(LeesWaarde("PrinterKopTekst", "Style", -1), 0);
  EXPECT_EQ(LeesWaarde("PrinterKopTekst", "SizeFont", -1), 8);
  EXPECT_EQ(LeesWaarde("PrinterKopTekst", "NColor", -1), 0xFF8040);  // 0x00BBGGRR
  EXPECT_EQ(LeesWaarde("PrinterKopTekst", "NameFont", ""), "Arial");
}

TEST_F(PrintVensters, KopEnLogoOpenenWaarZeGeslotenWerden) {
  // Each window comes back where the user left it, however it was closed.
  const QPoint plaats(40, 50);
  KoptekstVenster* kop = KoptekstVenster::Open(doc, shell);
  kop->move(plaats);
  Klik(kop, "BitBtn2");
  EXPECT_EQ(KoptekstVenster::Open(doc, shell)->pos(), plaats);

  LogoVenster* logo = LogoVenster::Open(doc, shell, nullptr);
  logo->move(plaats + QPoint(7, 9));
  logo->close();
  EXPECT_EQ(LogoVenster::Open(doc, shell, nullptr)->pos(), plaats + QPoint(7, 9));
}

TEST_F(PrintVensters, KopEnLogoLettertypenVolgenDeGrootte) {
  // Twice the first size doubles every font, the header font shown in the edit too; a
  // window eight times as large stops at 48 points; back at the first size the first fonts.
  KoptekstVenster* kop = KoptekstVenster::Open(doc, shell);
  LogoVenster* logo = LogoVenster::Open(doc, shell, nullptr);
  for (QWidget* w : {static_cast<QWidget*>(kop), static_cast<QWidget*>(logo)}) {
    SCOPED_TRACE(w->objectName().toStdString());
    QApplication::processEvents();
    const QSize eerst = w->size();
    std::vector<std::pair<QWidget*, double>> fonts;
    for (QWidget* c : w->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
      if (qobject_cast<QLabel*>(c) || qobject_cast<QLineEdit*>(c)) fonts.emplace_back(c, c->font().pointSizeF());
    ASSERT_FALSE(fonts.empty());
    struct Stap { double maal; std::function<double(double)> verwacht; };
    for (const Stap& s : {Stap{2.0, [](double p) { return 2 * p; }}, Stap{8.0, [](double) { return 48.0; }},
                          Stap{1.0, [](double p) { return p; }}}) {
      SCOPED_TRACE(s.maal);
      w->resize(eerst * s.maal);
      QApplication::processEvents();
      for (const auto& [c, p] : fonts) EXPECT_DOUBLE_EQ(c->font().pointSizeF(), s.verwacht(p)) << c->objectName().toStdString();
    }
    EXPECT_EQ(w->size(), eerst);  // the fonts did not push the window larger
  }
}

TEST_F(PrintVensters, LogoVensterLeegEnLaden) {
  LogoVenster* w = LogoVenster::Open(doc, shell, nullptr);
  EXPECT_EQ(w->objectName(), "TForm85");
  EXPECT_EQ(kvtest::Kind<QLineEdit>(w, "MaskEdit1")->text(), " 0.000");
  EXPECT_EQ(kvtest::Kind<QLineEdit>(w, "MaskEdit3")->text(), "25.000");
  EXPECT_FALSE(kvtest::Kind<QLabel>(w, "Label7")->isHidden());  // no BITMAP

  // An unreadable picture keeps the logo there was, with a message.
  const std::string bmp = map.bestand("logo.BMP"), kapot = map.bestand("kapot.bmp");
  QImage plaatje(8, 6, QImage::Format_RGB32);
  plaatje.fill(Qt::red);
  ASSERT_TRUE(plaatje.save(QString::fromStdString(bmp), "BMP"));
  kvtest::SchrijfBestand(kapot, "no picture");
  w->openDialoog = [&] { return std::optional<std::string>(bmp); };
  Klik(w, "BitBtn1");
  EXPECT_EQ(w->Logo().LogoFileName, bmp);
  EXPECT_TRUE(kvtest::Kind<QLabel>(w, "Label7")->isHidden());
  w->openDialoog = [&] { return std::optional<std::string>(kapot); };
  Klik(w, "BitBtn1");
  EXPECT_EQ(shell.Teksten(), std::vector<std::string>{"This picture cannot be read; the logo stays as it "
                                                      "was: " + kapot});
  EXPECT_EQ(w->Logo().LogoFileName, bmp);
  EXPECT_EQ(w->Plaatje().size(), QSize(8, 6));

  // A field that is no number is refused, naming it; the window stays.
  shell.Wis();
  kvtest::Kind<QLineEdit>(w, "MaskEdit3")->setText("2x5");
  Klik(w, "BitBtn2");
  ASSERT_EQ(shell.Teksten().size(), 1u);
  EXPECT_EQ(shell.Teksten()[0].rfind(T(9721), 0), 0u);
  EXPECT_NE(shell.Teksten()[0].find("2x5"), std::string::npos);
  EXPECT_NE(shell.Teksten()[0].find("WIDTH"), std::string::npos);
  EXPECT_FALSE(SubsleutelBestaat("Bedrijfslogo"));
  ASSERT_TRUE(OpenVenster<LogoVenster>());

  // Loaded and closed: the full path and "GeenLogo" 0; a comma is a decimal point.
  kvtest::Kind<QLineEdit>(w, "MaskEdit3")->setText("30,5");
  Klik(w, "BitBtn2");
  EXPECT_FALSE(OpenVenster<LogoVenster>());
  EXPECT_EQ(LeesWaarde("BedrijfsLogo", "LogoFileName", ""), bmp);
  EXPECT_EQ(LeesWaarde("BedrijfsLogo", "GeenLogo", true), false);
  EXPECT_EQ(LeesWaarde("BedrijfsLogo", "WidthLogo", 0.0), 30.5);

  // Emptied and closed: no file name and "GeenLogo" 1.
  w = LogoVenster::Open(doc, shell, nullptr);
  EXPECT_TRUE(kvtest::Kind<QLabel>(w, "Label7")->isHidden());
  Klik(w, "BitBtn3");
  EXPECT_FALSE(kvtest::Kind<QLabel>(w, "Label7")->isHidden());
  Klik(w, "BitBtn2");
  EXPECT_EQ(LeesWaarde("BedrijfsLogo", "LogoFileName", "x"), "");
  EXPECT_EQ(LeesWaarde("BedrijfsLogo", "GeenLogo", false), true);
  EXPECT_TRUE(doc.sessie().Print.GeenLogo);
}

TEST_F(PrintVensters, PrintInstellingenKaderEnRichting) {
  PrintInstellingenVenster* w = PrintInstellingenVenster::Open(doc, shell, nullptr);
  EXPECT_EQ(w->objectName(), "TForm81");
  EXPECT_EQ(w->windowTitle().toStdString(), T(2246));
  // Without "Marges": portrait text and border lines on; the first press switches them off
  // and makes the sub-key.
  EXPECT_TRUE(w->RichPrinter1.Staand);
  EXPECT_EQ(kvtest::Kind<QAbstractButton>(w, "BitBtn7")->toolTip().toStdString(), T(2253));
  Klik(w, "BitBtn7");
  EXPECT_EQ(kvtest::Kind<QAbstractButton>(w, "BitBtn7")->toolTip().toStdString(), T(2254));
  EXPECT_TRUE(WaardeBestaat("RichPrint.Settings/Marges", "Kaderlijnen"));
  EXPECT_FALSE(LeesWaarde("RichPrint.Settings/Marges", "Kaderlijnen", true));
  EXPECT_FALSE(doc.sessie().Print.Kaderlijnen);

  // Landscape and Cancel: nothing stored.
  EXPECT_TRUE(kvtest::Kind<QAbstractButton>(w, "RadioButton1")->isChecked());
  kvtest::Kind<QAbstractButton>(w, "RadioButton2")->setChecked(true);
  Klik(w, "BitBtn1");
  EXPECT_FALSE(OpenVenster<PrintInstellingenVenster>());
  EXPECT_FALSE(SubsleutelBestaat("GrafischeRichting"));
  EXPECT_TRUE(instellingen().PrinterStaand);
  // Landscape and OK: 0.
  w = PrintInstellingenVenster::Open(doc, shell, nullptr);
  kvtest::Kind<QAbstractButton>(w, "RadioButton2")->setChecked(true);
  Klik(w, "BitBtn2");
  EXPECT_EQ(LeesWaarde("GrafischeRichting", "CodeDirectionGrafics", -1), 0);
  EXPECT_FALSE(instellingen().PrinterStaand);
  // The next window shows it.
  w = PrintInstellingenVenster::Open(doc, shell, nullptr);
  EXPECT_TRUE(kvtest::Kind<QAbstractButton>(w, "RadioButton2")->isChecked());
  instellingen().PrinterStaand = true;
}

TEST_F(PrintVensters, PrintInstellingenOpentKopEnLogoEnSluitZe) {
  PrintInstellingenVenster* w = PrintInstellingenVenster::Open(doc, shell, nullptr);
  Klik(w, "BitBtn3");
  Klik(w, "BitBtn6");
  ASSERT_TRUE(OpenVenster<KoptekstVenster>());
  ASSERT_TRUE(OpenVenster<LogoVenster>());
  QPointer<KoptekstVenster> eerste = OpenVenster<KoptekstVenster>();
  // An open header window makes way for a new one.
  QTest::mouseClick(kvtest::EigenKind<QPushButton>(w, "BitBtn3"), Qt::LeftButton);
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_FALSE(eerste);
  EXPECT_TRUE(OpenVenster<KoptekstVenster>());
  w->close();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_FALSE(OpenVenster<KoptekstVenster>());
  EXPECT_FALSE(OpenVenster<LogoVenster>());
  EXPECT_FALSE(OpenVenster<PrintInstellingenVenster>());
}

}  // namespace
}  // namespace printvensters_test

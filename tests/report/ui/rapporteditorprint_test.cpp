// The report editor's printing, PDF file and word-processor hand-off, through the editor's
// seams: the printer's name, the print dialog, the viewer and the program starter.
#include <QAction>
#include <QPrinter>
#include <QProcess>
#include <QStandardPaths>
#include <QTextEdit>
#include <QToolButton>
#include <QtTest/QTest>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "core/opnameshell.h"
#include "files/settingsstore.h"
#include "model/model.h"
#include "report/ui/rapporteditor.h"
#include "report/ui/rapportprinter.h"
#include "support/testhulp.h"
#include "texts/localizer.h"
#include "windows/ui/invoerdocument.h"

namespace rapporteditorprint_test {
namespace {

// Uses the same offset as SetUp, so the expected messages come from the same table as the editor's
// and don't break when a text is reworded.
std::string T(int positie) { return TResourceLocalizer::Tekst(20000, positie); }

// Reads the number after "Pages:" up to the end of that line, so "Pages:   3" gives 3. Without
// such a line, as when pdfinfo can't run or can't read the file, the result is -1, which no
// expected count equals.
int PdfPaginas(const std::string& pdf) {
  QProcess p;
  p.start("pdfinfo", {QString::fromStdString(pdf)});
  p.waitForFinished(60000);
  const QString info = QString::fromUtf8(p.readAllStandardOutput());
  const qsizetype i = info.indexOf("Pages:");
  return i < 0 ? -1 : info.mid(i + 6).trimmed().section('\n', 0, 0).toInt();
}

// The closing "-" sends the text to standard output. A failed run gives an empty text, so a check
// that something is absent only means something next to one that finds a text.
QString PdfTekst(const std::string& pdf) {
  QProcess p;
  p.start("pdftotext", {"-layout", QString::fromStdString(pdf), "-"});
  p.waitForFinished(60000);
  return QString::fromUtf8(p.readAllStandardOutput());
}

// Replaces the save dialog, the viewer and the file manager by lambdas that record the call and
// give a preset answer, so no window waits for a user. The report is 150 short lines, which fill
// three pages.
class EditorPrint : public ::testing::Test {
 protected:
  InvoerDocument doc;
  void SetUp() override {
    SetSettingsFile(map.bestand("KALVO2.Instel.ini"));
    instellingen().TaalOffset = 20000;
    instellingen().GeluidBoodschap = false;
    w = new RapportEditor(doc, shell);
    w->saveDialoog = [this](const std::string& start, const QStringList&, int) {
      saveStart = start;
      return saveAntwoord;
    };
    w->openBestand = [this](const std::string& pad) { geopend.push_back(pad); };
    w->openMap = [this](const std::string& m) {
      mappen.push_back(m);
      return mapOpent;
    };
    QString t;
    for (int i = 1; i <= 150; ++i) t += QString("line %1\n").arg(i);
    // Without this the last line break would make an empty paragraph 151.
    t.chop(1);
    w->RichEdit1->setPlainText(t);
  }
  void TearDown() override {
    w->RichEdit1->document()->setModified(false);
    // Deleted here, while the doc and shell that the editor refers to still exist.
    delete w.data();
    SetSettingsFile("");
  }

  kvtest::TijdelijkeMap map;
  OpnameShell shell;
  QPointer<RapportEditor> w;
  // Empty until a test fills it, which to the editor is a cancelled save dialog.
  std::optional<RapportEditor::BestandsKeuze> saveAntwoord;
  std::string saveStart;
  std::vector<std::string> geopend;
  std::vector<std::string> mappen;  // folders opened in the file manager
  bool mapOpent = true;             // a file manager can be started
};

// An empty printer name must end the command with the error before the print dialog opens.
TEST_F(EditorPrint, AfdrukkenZonderPrinterMeldt5238) {
  w->printerNaam = [] { return QString(); };
  bool gevraagd = false;
  // Notes the call and answers yes in one expression.
  w->printDialoog = [&](QPrinter&, int) { return gevraagd = true; };
  w->Afdrukkentekstfile1->trigger();
  EXPECT_EQ(shell.Teksten(), std::vector<std::string>{T(5238)});
  EXPECT_EQ(shell.Berichten()[0].soort, BoxSoort::Fout);
  EXPECT_FALSE(gevraagd);
}

// Prints to a PDF file in place of a printer, so the pages can be counted. The print dialog seam
// gets the printer and the total number of pages, and sets the range.
TEST_F(EditorPrint, AfdrukkenDeGekozenPaginasEnMisluktePrint) {
  const std::string pdf = map.bestand("uit.pdf");
  w->printerNaam = [] { return QString("Office"); };
  int paginasGezien = 0;
  w->printDialoog = [&](QPrinter& p, int paginas) {
    paginasGezien = paginas;
    p.setOutputFormat(QPrinter::PdfFormat);
    p.setOutputFileName(QString::fromStdString(pdf));
    p.setPageSize(QPageSize(QPageSize::A4));
    p.setPrintRange(QPrinter::PageRange);
    // Pages 2 up to and including 3 of the three, so the file must have 2 pages.
    p.setFromTo(2, 3);
    return true;
  };
  for (QAction* a : {w->Afdrukkentekstfile1, w->Printen1, w->Printpreview1, w->Instellenprinter1})
    EXPECT_TRUE(a->isEnabled()) << a->objectName().toStdString();
  EXPECT_EQ(w->Afdrukkentekstfile1->shortcut(), QKeySequence("Ctrl+P"));
  QTest::mouseClick(w->PrintButton, Qt::LeftButton);
  EXPECT_TRUE(shell.Teksten().empty());
  EXPECT_EQ(paginasGezien, 3);
  EXPECT_EQ(PdfPaginas(pdf), 2);
  EXPECT_EQ(shell.BezigNiveau(), 0);

  // The printer cannot start: the print is no success.
  w->printDialoog = [&](QPrinter& p, int) {
    p.setOutputFormat(QPrinter::PdfFormat);
    // The folder doesn't exist, so the output can't be opened.
    p.setOutputFileName(QString::fromStdString(map.bestand("no/such/folder/uit.pdf")));
    return true;
  };
  w->Printen1->trigger();
  // The only text so far: the successful print before it said nothing.
  EXPECT_EQ(shell.Teksten(), std::vector<std::string>{T(4937)});
  EXPECT_EQ(shell.BezigNiveau(), 0);  // the busy cursor is back
}

TEST_F(EditorPrint, PdfNaastHetRapportMetPaginaVanTotaal) {
  const std::string kvu = map.bestand("hall.kvu");
  // The PDF takes its folder and base name from here: hall.kvu gives hall.pdf.
  w->Filename = kvu;
  shell.Antwoord(BoxAntwoord::Nee);
  QTest::mouseClick(w->PDFKnop, Qt::LeftButton);
  const std::string pdf = map.bestand("hall.pdf");
  EXPECT_EQ(shell.Teksten(), std::vector<std::string>{"The PDF file has been written:\n" + pdf +
  "\n\n"
  "Open the folder that holds it?"});
  ASSERT_EQ(geopend, std::vector<std::string>{pdf});
  // The question about the folder was answered with no, so only the file itself is opened.
  EXPECT_TRUE(mappen.empty());
  EXPECT_EQ(w->Filename, kvu);  // a later save still writes the report
  ASSERT_EQ(PdfPaginas(pdf), 3);
  const QString tekst = PdfTekst(pdf);
  for (int i = 1; i <= 3; ++i) EXPECT_TRUE(tekst.contains(QString("Page %1/3").arg(i))) << i;
  EXPECT_EQ(shell.BezigNiveau(), 0);
  // The editor's own footer is back for printing.
  EXPECT_FALSE(w->RichPrinter1->VoetMetTotaal);
  // Nothing with .tmp in its name may stay behind in the report's folder.
  for (const auto& e : std::filesystem::directory_iterator(map.pad()))
    EXPECT_EQ(e.path().filename().string().find(".tmp"), std::string::npos) << e.path();
}

// A 3D report printed after a 2D report in the same run is headed as a 3D report, also after
// the header window stored the 2D default; a header the user typed stays in both.
TEST_F(EditorPrint, KopVolgtDeSoortVanHetRapport) {
  // Makes a new editor for each report, after the program mode is set, writes its PDF and returns
  // the text. The settings are shared between the calls, which is how a stored header reaches the
  // next report.
  const auto pdfKop = [&](const std::string& programmaModus, const std::string& naam) {
    doc.model().ProgrammaModus = programmaModus;
    auto* e = new RapportEditor(doc, shell);
    e->RichEdit1->setPlainText("Report");
    e->Filename = map.bestand(naam + ".kvu");
    e->openBestand = [](const std::string&) {};
    shell.Antwoord(BoxAntwoord::Nee);
    e->PDFKnopClick();
    e->RichEdit1->document()->setModified(false);
    delete e;
    return PdfTekst(map.bestand(naam + ".pdf")).toStdString();
  };
  const std::string tweeD = T(9), drieD = T(564);
  std::string kop = pdfKop("Kalvo2D", "eerst2d");
  EXPECT_NE(kop.find(tweeD), std::string::npos) << kop;
  kop = pdfKop("Kalvo3D", "dan3d");
  EXPECT_NE(kop.find(drieD), std::string::npos) << kop;
  // This absence counts because the line above found the 3D heading in the same text.
  EXPECT_EQ(kop.find(tweeD), std::string::npos) << kop;
  // The header window's OK stored the 2D default unchanged.
  SchrijfWaarde("PrinterKopTekst", "KopUitvoer", tweeD);
  // A stored text equal to the 2D default counts as not typed by the user, so the 3D report still
  // gets its own heading.
  kop = pdfKop("Kalvo3D", "opgeslagen3d");
  EXPECT_NE(kop.find(drieD), std::string::npos) << kop;
  SchrijfWaarde("PrinterKopTekst", "KopUitvoer", std::string("Hall B"));
  for (const char* modus : {"Kalvo2D", "Kalvo3D"}) {
    kop = pdfKop(modus, std::string("hal") + modus);
    EXPECT_NE(kop.find("Hall B"), std::string::npos) << modus << kop;
  }
}

// After the PDF, where it is and its folder on request: opened, or, when no file manager
// can be started, the folder named.
TEST_F(EditorPrint, PdfMapOpenenOpVerzoek) {
  w->Filename = map.bestand("hall.kvu");
  struct Geval {
    const char* naam;
    bool opent;
    std::vector<std::string> gezegd;  // after the question
  };
  const std::string m = map.pad().string();
  const Geval gevallen[] = {
      {"bestandsbeheerder", true, {}},
      {"geen bestandsbeheerder", false, {"No file manager could be started. The PDF file is in the folder:\n" + m}},
  };
  for (const Geval& g : gevallen) {
    SCOPED_TRACE(g.naam);
    // The shell and mappen collect over the whole test, so both are emptied before each case.
    shell.Wis();
    mappen.clear();
    mapOpent = g.opent;
    shell.Antwoord(BoxAntwoord::Ja);
    QTest::mouseClick(w->PDFKnop, Qt::LeftButton);
    ASSERT_FALSE(shell.Berichten().empty());
    EXPECT_EQ(shell.Berichten()[0].knoppen, BoxKnoppen::JaNee);
    const std::vector<std::string> t = shell.Teksten();
    // The first text is the question itself; the check above made sure that there is one. What
    // remains is what was said after the answer.
    EXPECT_EQ(std::vector<std::string>(t.begin() + 1, t.end()), g.gezegd);
    EXPECT_EQ(mappen, std::vector<std::string>{m});
    EXPECT_EQ(shell.OnverwachteVragen(), 0);
  }
}

TEST_F(EditorPrint, WriterKrijgtHetVolledigePadVanDeRtfKopie) {
  // A fake "libreoffice" on the search path writes its arguments, one a line.
  const std::string bin = map.bestand("bin");
  std::filesystem::create_directory(bin);
  const std::string script = bin + "/libreoffice", args = map.bestand("args.txt");
  kvtest::SchrijfBestand(script, "#!/bin/sh\nfor a in \"$@\"; do echo \"$a\" >> '" + args + "'; done\n");
  std::filesystem::permissions(script, std::filesystem::perms::owner_all);
  const QByteArray oudPad = qgetenv("PATH");
  // Only the folder with the fake program is searched, so an installed LibreOffice can't be
  // started. The script manages with this, since its shell has a full path and echo is built into
  // the shell.
  qputenv("PATH", QByteArray::fromStdString(bin));
  w->Filename = map.bestand("hall.kvu");
  QTest::mouseClick(w->OpenOfficeWriter, Qt::LeftButton);
  // Put back before any check, since the variable holds for the whole test program.
  qputenv("PATH", oudPad);
  const std::string rtf = map.bestand("hall.rtf");
  EXPECT_TRUE(shell.Teksten().empty()) << ::testing::PrintToString(shell.Teksten());
  // Searching backwards from position 0 can only match at the very start, so 0 means that the file
  // begins with the RTF mark.
  EXPECT_EQ(kvtest::LeesBestand(rtf).rfind("{\\rtf1", 0), 0u);
  // The program runs on its own after the click, so its output is awaited for at most 200 × 25 ms
  // = 5 seconds.
  for (int i = 0; i < 200 && kvtest::LeesBestand(args).find(".rtf") == std::string::npos; ++i) QTest::qWait(25);
  const std::string gekregen = kvtest::LeesBestand(args);
  // The line breaks on both sides require the full path as one whole argument, with at least one
  // other argument before it.
  EXPECT_NE(gekregen.find("\n" + rtf + "\n"), std::string::npos) << gekregen;
}

// A LibreOffice lock file beside the copy means that it is open there. The copy must then stay as
// it is, and neither button may start a program.
TEST_F(EditorPrint, VastgehoudenKopieStartNiets) {
  int gestart = 0;
  // Counts the start and returns true, as a program that did start would.
  shell.programmaStarter = [&](const std::string&, const std::vector<std::string>&) { return ++gestart > 0; };
  shell.tekstVerwerker = "/usr/bin/soffice";
  w->Filename = map.bestand("hall.kvu");
  const std::string rtf = map.bestand("hall.rtf");
  kvtest::SchrijfBestand(rtf, "old");
  kvtest::SchrijfBestand(map.bestand(".~lock.hall.rtf#"), "");
  // Each button with the number of its own message for a copy that is in use.
  struct Geval {
    QToolButton* knop;
    int tekst;
  } gevallen[] = {{w->OpenOfficeWriter, 223}, {w->WordEditor, 4081}};
  for (const Geval& g : gevallen) {
    SCOPED_TRACE(g.tekst);
    shell.Wis();
    QTest::mouseClick(g.knop, Qt::LeftButton);
    EXPECT_EQ(shell.Teksten(), std::vector<std::string>{T(g.tekst) + " (" + rtf + ")"});
    // The old content shows that the check for the lock comes before the writing.
    EXPECT_EQ(kvtest::LeesBestand(rtf), "old");
  }
  EXPECT_EQ(gestart, 0);
  // Free again: written, and Word is reported as not available.
  std::filesystem::remove(map.bestand(".~lock.hall.rtf#"));
  shell.Wis();
  QTest::mouseClick(w->WordEditor, Qt::LeftButton);
  EXPECT_EQ(shell.Teksten(), std::vector<std::string>{T(2350)});
  // With the lock gone the copy is written, even though no word processor is started afterwards.
  EXPECT_NE(kvtest::LeesBestand(rtf), "old");
  EXPECT_EQ(gestart, 0);
}

TEST_F(EditorPrint, NaamlozeTekstVraagtEenNaamInDeDocumentenmap) {
  int gestart = 0;
  QStringList argumenten;
  shell.programmaStarter = [&](const std::string&, const std::vector<std::string>& a) {
    // Keeps the arguments of the last start only.
    argumenten.clear();
    for (const std::string& s : a) argumenten << QString::fromStdString(s);
    return ++gestart > 0;
  };
  shell.tekstVerwerker = "/usr/bin/lowriter";
  const std::string docs = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation).toStdString();
  // Cancelled: nothing written, nothing started.
  QTest::mouseClick(w->OpenOfficeWriter, Qt::LeftButton);
  // The dialog was offered a name in the user's documents folder, since a text without a file name
  // has no folder of its own.
  EXPECT_EQ(saveStart, (std::filesystem::path(docs) / "Kalvorwan.rtf").string());
  EXPECT_EQ(gestart, 0);
  // Chosen without an extension; the copy and the argument below both have .rtf added.
  saveAntwoord = RapportEditor::BestandsKeuze{map.bestand("nieuw"), 1};
  QTest::mouseClick(w->OpenOfficeWriter, Qt::LeftButton);
  EXPECT_EQ(gestart, 1);
  EXPECT_EQ(argumenten, QStringList{QString::fromStdString(map.bestand("nieuw.rtf"))});
  EXPECT_TRUE(std::filesystem::exists(map.bestand("nieuw.rtf")));
}

TEST_F(EditorPrint, PaginanummeringEnKaderlijnen) {
  EXPECT_TRUE(w->Paginasnummeren1->isChecked());
  EXPECT_EQ(w->RichPrinter1->opmaak.Footer, T(649));
  w->Paginasnummeren1->trigger();
  EXPECT_EQ(shell.Teksten(), std::vector<std::string>{T(651)});
  // The default is true, so reading false proves that the choice was stored.
  EXPECT_FALSE(LeesWaarde("PaginasNummerenPrint", "PaginasNummeren", true));
  EXPECT_EQ(w->RichPrinter1->opmaak.Footer, "");
  // The border-line item shows the setting; switching it belongs to the print settings.
  SchrijfWaarde("RichPrint.Settings/Marges", "Kaderlijnen", false);
  // The value was written past the editor, so it has to read its settings again before the item
  // can show it.
  w->LeesPrintInstellingen();
  EXPECT_FALSE(w->Kaderlijnenrondom1->isChecked());
  // Triggering the item changes neither its tick nor the border: both stay at the stored value,
  // false.
  w->Kaderlijnenrondom1->trigger();
  EXPECT_FALSE(w->Kaderlijnenrondom1->isChecked());
  EXPECT_FALSE(w->RichPrinter1->opmaak.RandBoven);
}

}  // namespace
}  // namespace rapporteditorprint_test

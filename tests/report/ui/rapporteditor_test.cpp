#include "report/ui/rapporteditor.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QImage>
#include <QLineEdit>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QRadioButton>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextEdit>
#include <QToolButton>
#include <QtTest/QTest>
#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <functional>

#include "core/opnameshell.h"
#include "files/recentbestanden.h"
#include "files/settingsstore.h"
#include "model/model.h"
#include "report/rtflezer.h"
#include "report/ui/zoekvenster.h"
#include "support/kind.h"
#include "support/testhulp.h"
#include "texts/foutbox.h"
#include "texts/localizer.h"
#include "windows/ui/foutafhandeling.h"
#include "windows/ui/invoerdocument.h"
#include "windows/ui/openvensters.h"

namespace {

std::string Tekst(int positie) { return TResourceLocalizer::Tekst(20000, positie); }

/// A fresh settings store and recent list in a temporary folder, English texts, and an
/// editor that answers its file dialogs from the test.
class EditorTest : public ::testing::Test {
 protected:
  InvoerDocument doc;
  void SetUp() override {
    SetSettingsFile(map.bestand("KALVO2.Instel.ini"));
    LeesRecenteTekstBestanden();
    instellingen().TaalOffset = 20000;
    instellingen().RTFUitvoer = true;
    w = new RapportEditor(doc, shell);
    w->openDialoog = [this](const std::string&, const QStringList&, int) { return openAntwoord; };
    w->saveDialoog = [this](const std::string& start, const QStringList&, int index) {
      saveStart = start;
      saveIndex = index;
      ++saveGevraagd;
      return saveAntwoord;
    };
    w->show();
  }
  void TearDown() override {
    if (w) {
      w->RichEdit1->document()->setModified(false);
      delete w.data();
    }
    SetSettingsFile("");
    LeesRecenteTekstBestanden();
  }

  /// Closes the editor and lets a window that accepted the close be deleted.
  void Sluit() {
    w->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }

  std::string Kopie(const std::string& fixture, const std::string& naam) {
    const std::string pad = map.bestand(naam);
    kvtest::SchrijfBestand(pad, kvtest::LeesBestand(kvtest::TestData(fixture)));
    return pad;
  }

  void ZetTekst(const QString& t) {
    w->RichEdit1->setPlainText(t);
    QTextCursor c = w->RichEdit1->textCursor();
    c.movePosition(QTextCursor::End);
    w->RichEdit1->setTextCursor(c);
  }
  void Selecteer(int van, int tot) {
    QTextCursor c = w->RichEdit1->textCursor();
    c.setPosition(van);
    c.setPosition(tot, QTextCursor::KeepAnchor);
    w->RichEdit1->setTextCursor(c);
  }
  QTextCursor Selectie() const { return w->RichEdit1->textCursor(); }

  kvtest::TijdelijkeMap map;
  OpnameShell shell;
  QPointer<RapportEditor> w;
  std::optional<RapportEditor::BestandsKeuze> openAntwoord, saveAntwoord;
  std::string saveStart;
  int saveIndex = 0, saveGevraagd = 0;
};

QTextCharFormat OpmaakVan(const QTextDocument* doc, int blok, int teken = 0) {
  const QTextBlock b = doc->findBlockByNumber(blok);
  QTextCursor c(b);
  c.setPosition(b.position() + teken + 1);
  return c.charFormat();
}

TEST_F(EditorTest, ProgrammaRapportOpentMetFontsEnKleurenEnSlaatOngewijzigdOp) {
  QMainWindow hoofd;  // the main window's recent-file items
  hoofd.setObjectName("TMainForm");
  for (int i = 1; i <= 5; ++i) {
    auto* a = new QAction(&hoofd);
    a->setObjectName(QString("MRU%1").arg(i));
  }

  const std::string pad = Kopie("rtf/rapport_programma.kvu", "hal.kvu");
  const std::string origineel = kvtest::LeesBestand(pad);
  ASSERT_TRUE(w->Open(pad));
  EXPECT_EQ(w->windowTitle().toStdString(), "Editor:  hal.kvu");
  EXPECT_EQ(w->Filename, pad);
  EXPECT_FALSE(w->RichEdit1->document()->isModified());
  EXPECT_EQ(w->Vorm(), TekstVorm::Rtf);

  const QTextDocument* doc = w->RichEdit1->document();
  EXPECT_EQ(doc->toPlainText().toStdString(), LeesRtf(origineel).Tekst());
  const QTextCharFormat titel = OpmaakVan(doc, 1);
  EXPECT_EQ(titel.fontFamilies().toStringList(), QStringList{"MS Sans Serif"});
  EXPECT_EQ(titel.fontPointSize(), 14);
  EXPECT_EQ(titel.foreground().color(), QColor(255, 0, 0));
  EXPECT_EQ(titel.fontWeight(), QFont::Bold);
  EXPECT_TRUE(titel.fontUnderline());
  const QTextCharFormat tabel = OpmaakVan(doc, 5);
  EXPECT_EQ(tabel.fontFamilies().toStringList(), QStringList{"Courier New"});
  EXPECT_EQ(tabel.fontPointSize(), 10);
  const QTextCharFormat check = OpmaakVan(doc, 8, 40);  // "<< check"
  EXPECT_EQ(check.foreground().color(), QColor(255, 0, 0));
  EXPECT_TRUE(check.fontItalic());
  EXPECT_EQ(OpmaakVan(doc, 11, 10).foreground().color(), QColor(128, 0, 128));

  // Saved without a change, the report comes back byte for byte.
  ASSERT_TRUE(w->Schrijventekstbestand1Click());
  EXPECT_EQ(kvtest::LeesBestand(pad), origineel);
  EXPECT_EQ(w->windowTitle().toStdString(), "hal.kvu");
  EXPECT_TRUE(shell.Berichten().empty());

  // The file went first in the recent list, which the main window shows.
  EXPECT_EQ(RecenteTekstBestanden().Lijst()[0], pad);
  RecenteBestanden opgeslagen(4);
  opgeslagen.Lees(RecenteTekstBestandenIni(), "MRU");
  EXPECT_EQ(opgeslagen.Lijst()[0], pad);
  EXPECT_EQ(kvtest::Kind<QAction>(hoofd, "MRU1")->text().toStdString(), "&1 " + pad);
  EXPECT_TRUE(kvtest::Kind<QAction>(hoofd, "MRU1")->isVisible());
  EXPECT_FALSE(kvtest::Kind<QAction>(hoofd, "MRU2")->isVisible());
}

TEST_F(EditorTest, BewerktRapportSlaatTekstEnOpmaakGelijkwaardigOp) {
  const std::string pad = Kopie("rtf/rapport_libreoffice.rtf", "lo.rtf");
  ASSERT_TRUE(w->Open(pad));
  const std::string programma =
      LeesRtf(kvtest::LeesBestand(kvtest::TestData("rtf/rapport_programma.kvu"))).Tekst();
  EXPECT_EQ(w->RichEdit1->toPlainText().toStdString(), programma);

  // Make a word bold, save, open the result again in a second editor.
  Selecteer(1, 9);  // "Kalvoran" on the title line
  QTextCursor c = Selectie();
  c.insertText("Kalvoran!");
  ASSERT_TRUE(w->Schrijventekstbestand1Click());
  RapportEditor tweede(doc, shell);
  ASSERT_TRUE(tweede.Open(pad));
  EXPECT_EQ(tweede.RichEdit1->toPlainText(), w->RichEdit1->toPlainText());
  const QTextCharFormat titel = OpmaakVan(tweede.RichEdit1->document(), 1, 3);
  EXPECT_EQ(titel.fontFamilies().toStringList(), QStringList{"MS Sans Serif"});
  EXPECT_EQ(titel.foreground().color(), QColor(255, 0, 0));
  tweede.RichEdit1->document()->setModified(false);
}

TEST_F(EditorTest, BestandZonderRtfKopOpentAlsPlatteTekstEnBlijftPlat) {
  const std::string pad = map.bestand("portaal.kvi");
  kvtest::SchrijfBestand(pad, "Kalvo2D\r\n   1   0.000\r\n{\\b x}\r\n");
  ASSERT_TRUE(w->Open(pad));
  EXPECT_EQ(w->RichEdit1->toPlainText().toStdString(), "Kalvo2D\n   1   0.000\n{\\b x}\n");
  EXPECT_EQ(w->Vorm(), TekstVorm::PlatCp1252);
  EXPECT_EQ(OpmaakVan(w->RichEdit1->document(), 0).fontFamilies().toStringList(),
            QStringList{"Courier New"});

  // A model file edited here must stay readable: saved as plain text, not as RTF.
  QTextCursor c = Selectie();
  c.movePosition(QTextCursor::End);
  c.insertText("END");
  ASSERT_TRUE(w->Schrijventekstbestand1Click());
  EXPECT_EQ(kvtest::LeesBestand(pad), "Kalvo2D\r\n   1   0.000\r\n{\\b x}\r\nEND");
}

TEST_F(EditorTest, OpslaanAlsKiestExtensieEnVormNaarFilter) {
  struct Geval {
    const char* naam;
    const char* gekozen;
    int filter;
    const char* verwacht;
    bool rtf;
  };
  const Geval gevallen[] = {
      {"rtf_filter", "hal.kvu", 2, "hal.RTF", true},
      {"ascii_filter", "hal.kvu", 1, "hal.TXT", false},
      {"zonder_extensie", "verslag", 2, "verslag.RTF", true},
      {"kleine_letters", "verslag.rtf", 2, "verslag.rtf", true},
      {"andere_vorm", "verslag.rtf", 1, "verslag.TXT", false},
  };
  const std::string pad = Kopie("rtf/rapport_programma.kvu", "hal.kvu");
  ASSERT_TRUE(w->Open(pad));
  for (const auto& g : gevallen) {
    SCOPED_TRACE(g.naam);
    QTextCursor c = Selectie();
    c.insertText("x");
    saveAntwoord = RapportEditor::BestandsKeuze{map.bestand(g.gekozen), g.filter};
    ASSERT_TRUE(w->SchrijventekstbestandAls1Click());
    EXPECT_EQ(saveIndex, 2);  // RTF output is on: the dialog starts on "Rich Text Files"
    const std::string verwacht = map.bestand(g.verwacht);
    EXPECT_EQ(w->Filename, verwacht);
    EXPECT_EQ(w->windowTitle().toStdString(), g.verwacht);
    EXPECT_FALSE(w->RichEdit1->document()->isModified());
    EXPECT_EQ(RecenteTekstBestanden().Lijst()[0], verwacht);
    const std::string inhoud = kvtest::LeesBestand(verwacht);
    EXPECT_EQ(IsRtf(inhoud), g.rtf);
    EXPECT_NE(inhoud.find("Kalvoran 2D: static calculation"), std::string::npos);
  }
  EXPECT_EQ(kvtest::LeesBestand(pad), kvtest::LeesBestand(kvtest::TestData("rtf/rapport_programma.kvu")));
}

TEST_F(EditorTest, NieuweTekstVraagtBijSluitenOmOpslaan) {
  QTest::keyClicks(w->RichEdit1, "nieuwe tekst");
  ASSERT_TRUE(w->RichEdit1->document()->isModified());
  const std::string vraag = " \"Untitled\" saving content?";

  // Cancel: the window stays.
  shell.Antwoord(BoxAntwoord::Annuleren);
  Sluit();
  ASSERT_TRUE(w);
  ASSERT_EQ(shell.Berichten().size(), 1u);
  EXPECT_EQ(shell.Berichten()[0].tekst, vraag);
  EXPECT_EQ(shell.Berichten()[0].knoppen, BoxKnoppen::JaNeeAnnuleren);
  // Yes may write over a file and No drops the text: Enter keeps the window.
  EXPECT_EQ(shell.Berichten()[0].standaard, BoxAntwoord::Annuleren);

  // Yes, then the save dialog cancelled: nothing saved, and the window stays too.
  shell.Antwoord(BoxAntwoord::Ja);
  Sluit();
  ASSERT_TRUE(w);
  EXPECT_EQ(saveGevraagd, 1);
  EXPECT_TRUE(w->RichEdit1->document()->isModified());

  // Yes, with a name: saved, closed.
  shell.Antwoord(BoxAntwoord::Ja);
  saveAntwoord = RapportEditor::BestandsKeuze{map.bestand("nieuw"), 2};
  Sluit();
  EXPECT_FALSE(w);
  EXPECT_EQ(OpenVenster<RapportEditor>(), nullptr);
  EXPECT_EQ(LeesRtf(kvtest::LeesBestand(map.bestand("nieuw.RTF"))).Tekst(), "nieuwe tekst");
  EXPECT_EQ(shell.OnverwachteVragen(), 0);
}

TEST_F(EditorTest, SluitenZonderOpslaanOfOngewijzigd) {
  const std::string pad = Kopie("rtf/rapport_programma.kvu", "hal.kvu");
  ASSERT_TRUE(w->Open(pad));
  QTextCursor c = Selectie();
  c.insertText("weg");
  shell.Antwoord(BoxAntwoord::Nee);
  Sluit();
  EXPECT_FALSE(w);
  ASSERT_EQ(shell.Berichten().size(), 1u);
  EXPECT_EQ(shell.Berichten()[0].tekst, " \"Editor:  hal.kvu\" saving content?");
  EXPECT_EQ(kvtest::LeesBestand(pad), kvtest::LeesBestand(kvtest::TestData("rtf/rapport_programma.kvu")));
  // The size is kept for the next editor.
  EXPECT_TRUE(SubsleutelBestaat("EditForm"));

  auto* ander = new RapportEditor(doc, shell);
  QPointer<RapportEditor> p(ander);
  EXPECT_EQ(OpenVenster<RapportEditor>(), p);
  ander->close();  // not modified: no question
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_FALSE(p);
  EXPECT_EQ(shell.Berichten().size(), 1u);
}

TEST_F(EditorTest, OpslaanNaVervangenVanHetMeesteVraagtEerstMetNeeAlsStandaard) {
  const std::string pad = Kopie("rtf/rapport_programma.kvu", "hal.kvu");
  const std::string origineel = kvtest::LeesBestand(pad);
  const std::string vraag = " \"hal.kvu\": most of its text has been removed or replaced since the file was opened "
                            "or last saved. Saving writes the text as it is now over the file. Save all the same?";
  struct Geval {
    const char* naam;
    std::function<void(QTextEdit*)> bewerk;
    bool vraagt;
  };
  const Geval gevallen[] = {
      {"select all and one key", [](QTextEdit* t) {
         QTest::keyClick(t, Qt::Key_A, Qt::ControlModifier);
         QTest::keyClick(t, Qt::Key_X);
       }, true},
      {"a line typed at the end", [](QTextEdit* t) {
         t->moveCursor(QTextCursor::End);
         QTest::keyClicks(t, "checked by J.");
       }, false},
      {"a picture between the lines", [](QTextEdit* t) {
         QTextCursor c(t->document()->findBlockByNumber(3));
         QImage b(8, 8, QImage::Format_RGB32);
         b.fill(Qt::red);
         c.insertImage(b);
         c.insertBlock();
       }, false},
  };
  for (const Geval& g : gevallen) {
    SCOPED_TRACE(g.naam);
    kvtest::SchrijfBestand(pad, origineel);
    ASSERT_TRUE(w->Open(pad));
    w->RichEdit1->setFocus();
    g.bewerk(w->RichEdit1);
    ASSERT_TRUE(w->RichEdit1->document()->isModified());
    shell.Wis();
    if (!g.vraagt) {
      EXPECT_TRUE(w->Schrijventekstbestand1Click());
      EXPECT_TRUE(shell.Berichten().empty());
      continue;
    }
    // Closing: Yes to saving, then the second question, whose Enter keeps the file; the
    // window stays with the text, so that Undo can bring the report back.
    shell.Antwoord(BoxAntwoord::Ja);
    shell.Antwoord(BoxAntwoord::Nee);
    Sluit();
    ASSERT_TRUE(w);
    ASSERT_EQ(shell.Berichten().size(), 2u);
    EXPECT_EQ(shell.Berichten()[1].tekst, vraag);
    EXPECT_EQ(shell.Berichten()[1].knoppen, BoxKnoppen::JaNee);
    EXPECT_EQ(shell.Berichten()[1].standaard, BoxAntwoord::Nee);
    EXPECT_EQ(kvtest::LeesBestand(pad), origineel);
    EXPECT_EQ(w->RichEdit1->toPlainText(), "x");
    // The save command asks the same; Yes writes.
    shell.Antwoord(BoxAntwoord::Ja);
    EXPECT_TRUE(w->Schrijventekstbestand1Click());
    EXPECT_EQ(shell.Berichten().back().tekst, vraag);
    EXPECT_EQ(LeesRtf(kvtest::LeesBestand(pad)).Tekst(), "x");
    // Saved: the file holds this text now, and a further edit of it asks nothing.
    w->RichEdit1->moveCursor(QTextCursor::End);
    QTest::keyClick(w->RichEdit1, Qt::Key_Return);
    QTest::keyClicks(w->RichEdit1, "yz");
    shell.Wis();
    EXPECT_TRUE(w->Schrijventekstbestand1Click());
    EXPECT_TRUE(shell.Berichten().empty());
  }
  EXPECT_EQ(shell.OnverwachteVragen(), 0);
}

TEST_F(EditorTest, ZoekenBegintVooraanOfNaDeSelectie) {
  ZetTekst("alpha beta alpha gamma alpha");
  w->FindDialog1->SetFindText("alpha");
  // Nothing selected (the cursor stands at the end): from the beginning.
  w->ZoekVolgendeFind();
  EXPECT_EQ(Selectie().selectionStart(), 0);
  w->ZoekVolgende1->setEnabled(true);
  w->ZoekVolgende1->trigger();
  EXPECT_EQ(Selectie().selectionStart(), 11);
  w->ZoekVolgendeFind();
  EXPECT_EQ(Selectie().selectionStart(), 23);
  // Not found: a beep, the selection stays.
  w->ZoekVolgendeFind();
  EXPECT_EQ(Selectie().selectionStart(), 23);
  EXPECT_EQ(shell.Geluiden(), std::vector<Geluid>{Geluid::Sterretje});
  EXPECT_TRUE(shell.Berichten().empty());

  // Whole words and case.
  ZetTekst("alphabet Alpha alpha");
  w->FindDialog1->heleWoorden->setChecked(true);
  w->ZoekVolgendeFind();
  EXPECT_EQ(Selectie().selectionStart(), 9);
  w->FindDialog1->hoofdletters->setChecked(true);
  w->ZoekVolgendeFind();
  EXPECT_EQ(Selectie().selectionStart(), 15);
}

TEST_F(EditorTest, ZoekenNeemtSelectieOfKlembordAlsZoektekst) {
  ZetTekst("one two three");
  Selecteer(4, 7);
  w->Zoeken1Click();
  EXPECT_EQ(w->FindDialog1->FindText(), "two");
  EXPECT_TRUE(w->ZoekVolgende1->isEnabled());
  QGuiApplication::clipboard()->setText("three");
  Selecteer(0, 0);
  w->Zoeken1Click();
  EXPECT_EQ(w->FindDialog1->FindText(), "three");
  w->FindDialog1->close();
}

TEST_F(EditorTest, VervangenEnAllesVervangen) {
  ZoekVenster* d = w->ReplaceDialog1;
  // A single replace on the last occurrence replaces it, then says the text is not found.
  ZetTekst("een twee een");
  d->SetFindText("een");
  d->SetReplaceText("drie");
  Selecteer(9, 12);
  w->VervangTekstReplace(false);
  EXPECT_EQ(w->RichEdit1->toPlainText(), "een twee drie");
  ASSERT_EQ(shell.Berichten().size(), 1u);
  EXPECT_EQ(shell.Berichten()[0].tekst, "Not found 'een'.");
  EXPECT_EQ(shell.Berichten()[0].soort, BoxSoort::Informatie);
  shell.Wis();

  // A single replace with more to come selects the next occurrence.
  ZetTekst("een twee een");
  Selecteer(0, 3);
  w->VervangTekstReplace(false);
  EXPECT_EQ(w->RichEdit1->toPlainText(), "drie twee een");
  EXPECT_EQ(Selectie().selectedText(), "een");
  EXPECT_TRUE(shell.Berichten().empty());

  // Replace all on a text without the find text: nothing changes, nothing is said.
  ZetTekst("twee drie");
  w->VervangTekstReplace(true);
  EXPECT_EQ(w->RichEdit1->toPlainText(), "twee drie");
  EXPECT_TRUE(shell.Berichten().empty());

  struct Geval {
    const char* naam;
    bool omhoog;
    int cursor;
    const char* verwacht;
  };
  const Geval gevallen[] = {
      {"omlaag_vanaf_begin", false, 0, "aa-b-aa-b"},
      {"omlaag_vanaf_midden", false, 2, "a-b-aa-b"},
      // Searching up, a replacement that holds the sought text is not found again.
      {"omhoog_vanaf_einde", true, 7, "aa-b-aa-b"},
  };
  d->SetFindText("a");
  d->SetReplaceText("aa");
  for (const auto& g : gevallen) {
    SCOPED_TRACE(g.naam);
    ZetTekst("a-b-a-b");
    Selecteer(g.cursor, g.cursor);
    (g.omhoog ? d->omhoog : d->omlaag)->setChecked(true);
    w->VervangTekstReplace(true);
    EXPECT_EQ(w->RichEdit1->toPlainText().toStdString(), g.verwacht);
  }
  EXPECT_TRUE(shell.Berichten().empty());
}

TEST_F(EditorTest, VervangenRespecteertHoofdlettersVanDeSelectie) {
  ZoekVenster* d = w->ReplaceDialog1;
  d->SetFindText("abc");
  d->SetReplaceText("x");
  d->omlaag->setChecked(true);
  d->hoofdletters->setChecked(true);
  ZetTekst("ABC");
  Selecteer(0, 3);
  w->VervangTekstReplace(false);
  EXPECT_EQ(w->RichEdit1->toPlainText(), "ABC");  // "Match case": ABC is not abc
  d->hoofdletters->setChecked(false);
  Selecteer(0, 3);
  w->VervangTekstReplace(false);
  EXPECT_EQ(w->RichEdit1->toPlainText(), "x");
}

// The program's safety copy replaced by one that counts the copies written after an error
// and the messages shown before each.
struct TelVeiligheidsOpslag {
  explicit TelVeiligheidsOpslag(const OpnameShell& shell)
      : vorige(ZetVeiligheidsOpslag([this, &shell](bool naFout, Shell&) {
          if (naFout) berichtenErvoor.push_back(shell.Berichten().size());
        })) {}
  ~TelVeiligheidsOpslag() { ZetVeiligheidsOpslag(vorige); }
  std::vector<std::size_t> berichtenErvoor;
  VeiligheidsOpslagFunctie vorige;
};

TEST_F(EditorTest, OnleesbaarBestandLaatEditorZoalsHijWas) {
  ZetTekst("mijn tekst");
  w->RichEdit1->document()->setModified(false);
  const TelVeiligheidsOpslag opslag(shell);
  EXPECT_FALSE(w->Open(map.bestand("bestaat_niet.kvu")));
  EXPECT_FALSE(w->Open(map.pad().string()));  // a folder
  // The program's safety copy before each message.
  EXPECT_EQ(opslag.berichtenErvoor, (std::vector<std::size_t>{0, 1}));
  ASSERT_EQ(shell.Berichten().size(), 2u);
  EXPECT_EQ(shell.Berichten()[0].tekst, Tekst(4411));
  EXPECT_EQ(shell.Berichten()[0].soort, BoxSoort::Fout);
  EXPECT_EQ(w->RichEdit1->toPlainText(), "mijn tekst");
  EXPECT_EQ(w->Filename, "");
}

TEST_F(EditorTest, MisluktOpslaanMeldtEnHoudtTekstGewijzigd) {
  const std::string pad = Kopie("rtf/rapport_programma.kvu", "hal.kvu");
  ASSERT_TRUE(w->Open(pad));
  QTextCursor c = Selectie();
  c.insertText("nieuw");
  // Another program holds the report (LibreOffice's lock file beside it).
  kvtest::SchrijfBestand(map.bestand(".~lock.hal.kvu#"), "x");
  const TelVeiligheidsOpslag opslag(shell);
  EXPECT_FALSE(w->Schrijventekstbestand1Click());
  saveAntwoord = RapportEditor::BestandsKeuze{map.bestand("geen/map/hal"), 2};
  EXPECT_FALSE(w->SchrijventekstbestandAls1Click());
  EXPECT_EQ(opslag.berichtenErvoor, (std::vector<std::size_t>{0, 1}));
  // Each names its file and its cause, in the writer's words.
  ASSERT_EQ(shell.Berichten().size(), 2u);
  EXPECT_NE(shell.Berichten()[0].tekst.find(pad + ": the file is held by another program"), std::string::npos)
      << shell.Berichten()[0].tekst;
  EXPECT_NE(shell.Berichten()[1].tekst.find(map.bestand("geen/map/hal")), std::string::npos)
      << shell.Berichten()[1].tekst;
  EXPECT_NE(shell.Berichten()[1].tekst.find(std::strerror(ENOENT)), std::string::npos) << shell.Berichten()[1].tekst;
  EXPECT_TRUE(w->RichEdit1->document()->isModified());
  EXPECT_EQ(w->Filename, pad);
  EXPECT_EQ(kvtest::LeesBestand(pad), kvtest::LeesBestand(kvtest::TestData("rtf/rapport_programma.kvu")));
}

TEST_F(EditorTest, OpenCommandoVerkleintDeSpeedBar) {
  const std::string pad = Kopie("rtf/rapport_programma.kvu", "hal.kvu");
  openAntwoord = RapportEditor::BestandsKeuze{pad, 2};
  EXPECT_EQ(w->SpeedBar->height(), 65);
  w->Inlezentekstbestand1Click();
  EXPECT_EQ(w->Filename, pad);
  EXPECT_EQ(w->SpeedBar->height(), 35);
  EXPECT_FALSE(w->Bevel2->isVisible());
  EXPECT_EQ(RecenteTekstBestanden().Lijst()[0], pad);
}

TEST_F(EditorTest, OpmaakKnoppenEnLettergrootte) {
  ZetTekst("gewone tekst");
  Selecteer(0, 6);
  w->BoldButton->click();
  EXPECT_EQ(OpmaakVan(w->RichEdit1->document(), 0, 2).fontWeight(), QFont::Bold);
  EXPECT_NE(OpmaakVan(w->RichEdit1->document(), 0, 8).fontWeight(), QFont::Bold);
  w->FontSize->setText("16");
  w->FontSizeChange();
  EXPECT_EQ(OpmaakVan(w->RichEdit1->document(), 0, 2).fontPointSize(), 16);

  w->FontSize->setText("1,5");
  w->FontSizeChange();
  ASSERT_EQ(shell.Berichten().size(), 1u);
  EXPECT_EQ(shell.Berichten()[0].tekst,
            FoutBoxTekst(EConvertError("'1,5' is not a valid integer value"), 20000, FoutEinde::Geen()));
  EXPECT_EQ(OpmaakVan(w->RichEdit1->document(), 0, 2).fontPointSize(), 16);
}

}  // namespace

namespace {

// As the main window opens it (in the workspace, then shown): the editor opens at a
// readable size, at least its size hint and its design size 836 × 744 where the workspace
// has room, and wholly inside the workspace, also from a stored place beyond its edge.
TEST_F(EditorTest, OpentLeesbaarEnGeheelInHetWerkblad) {
  struct Geval { const char* naam; QSize werkblad; bool bewaard; QPoint plaats; };
  const Geval gevallen[] = {
      {"1920x1080", {1920, 980}, false, {}},
      {"1366x768", {1366, 670}, false, {}},
      {"1366x768, stored place low right", {1366, 670}, true, {1200, 600}},
      {"1920x1080, stored place above the top", {1920, 980}, true, {100, -40}},
  };
  for (const Geval& g : gevallen) {
    SCOPED_TRACE(g.naam);
    if (g.bewaard) SchrijfVensterPositie("TEditForm", g.plaats.x(), g.plaats.y(), 900, 700);
    QMainWindow hoofd;
    auto* werkblad = new QMdiArea(&hoofd);
    hoofd.setCentralWidget(werkblad);
    hoofd.show();
    werkblad->resize(g.werkblad);
    auto* editor = new RapportEditor(doc, shell);
    QMdiSubWindow* sub = werkblad->addSubWindow(editor);
    sub->setAttribute(Qt::WA_DeleteOnClose);
    // A second editor opens cascaded below and right of the first.
    auto* eerder = new RapportEditor(doc, shell);
    werkblad->addSubWindow(eerder)->show();
    editor->show();
    QApplication::processEvents();
    const QRect vlak = werkblad->viewport()->rect();
    EXPECT_TRUE(vlak.contains(sub->geometry()));
    EXPECT_GE(editor->width(), editor->sizeHint().width());
    EXPECT_GE(editor->width(), 836);
    EXPECT_GE(sub->height(), std::min(vlak.height(), 744));
    if (g.bewaard) {
      EXPECT_TRUE(vlak.contains(sub->geometry()));
      EXPECT_GE(sub->y(), 0);
    } else {
      // No stored place: the middle of the workspace, not its corner.
      EXPECT_LE((sub->geometry().center() - vlak.center()).manhattanLength(), 2);
    }
  }
}

// A link pasted into the report is saved as a HYPERLINK field, and an opened report shows
// its links as links again.
TEST_F(EditorTest, LinksBlijvenBijOpslaanEnOpenen) {
  const std::string pad = Kopie("rtf/rapport_programma.kvu", "link.kvu");
  ASSERT_TRUE(w->Open(pad));
  w->RichEdit1->setHtml("zie <a href=\"https://example.org/norm\">de norm</a> hier");
  ASSERT_TRUE(w->Schrijventekstbestand1Click());
  const RtfDocument opgeslagen = LeesRtf(kvtest::LeesBestand(pad));
  std::string link;
  for (const RtfAlinea& a : opgeslagen.alineas)
    for (const RtfRun& r : a.runs)
      if (r.tekst == "de norm") link = r.opmaak.link;
  EXPECT_EQ(link, "https://example.org/norm");
  w->RichEdit1->clear();
  ASSERT_TRUE(w->Open(pad));
  QTextCursor c(w->RichEdit1->document());
  c.setPosition(6);
  EXPECT_TRUE(c.charFormat().isAnchor());
  EXPECT_EQ(c.charFormat().anchorHref(), "https://example.org/norm");
}

// A left click on a link selects it and hands a web, e-mail or file address to the desktop;
// any other address is refused with a message and never opened.
TEST_F(EditorTest, LinkKlikOpentAlleenWebMailEnBestandsAdressen) {
  struct Geval {
    const char* href;
    bool geopend;
  };
  const Geval gevallen[] = {
      {"https://example.org/a?b=1", true}, {"http://example.org/", true}, {"mailto:ir@example.org", true},
      {"file:///tmp/rapport.pdf", true},   {"javascript:alert(1)", false},
      {"/usr/bin/xterm", false},            {"smb://server/deel", false},   {"https://", false},
  };
  std::vector<QUrl> geopend;
  w->openAdres = [&](const QUrl& u) {
    geopend.push_back(u);
    return true;
  };
  for (const Geval& g : gevallen) {
    geopend.clear();
    shell.Wis();
    w->RichEdit1->setHtml(QString("voor <a href=\"%1\">de link</a> na").arg(g.href));
    QApplication::processEvents();
    const QPoint op = w->RichEdit1->cursorRect(QTextCursor(w->RichEdit1->document())).center();
    QTextCursor c(w->RichEdit1->document());
    c.setPosition(8);  // inside "de link"
    const QPoint link = w->RichEdit1->cursorRect(c).center();
    QTest::mouseClick(w->RichEdit1->viewport(), Qt::LeftButton, {}, link);
    EXPECT_EQ(Selectie().selectedText(), "de link") << g.href;
    const bool bestand = QUrl(g.href).scheme() == "file";
    if (g.geopend) {
      ASSERT_EQ(geopend.size(), 1u) << g.href;
      EXPECT_EQ(geopend[0], QUrl(g.href)) << g.href;
      // A file is opened only after a question that names it (answered Yes here).
      if (bestand) {
        ASSERT_EQ(shell.Berichten().size(), 1u) << g.href;
        EXPECT_EQ(shell.Berichten()[0].tekst, Tekst(9724) + "\n/tmp/rapport.pdf");
        EXPECT_EQ(shell.Berichten()[0].standaard, BoxAntwoord::Nee);
      } else {
        EXPECT_TRUE(shell.Berichten().empty()) << g.href;
      }
    } else {
      EXPECT_TRUE(geopend.empty()) << g.href;
      ASSERT_EQ(shell.Berichten().size(), 1u) << g.href;
      EXPECT_EQ(shell.Berichten()[0].tekst, std::string("This link is not opened from the text: only web addresses (http, "
                                            "https), e-mail addresses (mailto) and files are.\n") + g.href);
    }
    // A click beside the link opens nothing.
    geopend.clear();
    QTest::mouseClick(w->RichEdit1->viewport(), Qt::LeftButton, {}, op);
    EXPECT_TRUE(geopend.empty()) << g.href;
  }
  // No to the question of a file link: the file is not opened.
  geopend.clear();
  shell.Wis();
  shell.Antwoord(BoxAntwoord::Nee);
  w->RichEdit1->setHtml("voor <a href=\"file:///usr/bin/xterm\">de link</a> na");
  {
    QTextCursor c(w->RichEdit1->document());
    c.setPosition(8);
    QTest::mouseClick(w->RichEdit1->viewport(), Qt::LeftButton, {}, w->RichEdit1->cursorRect(c).center());
  }
  EXPECT_TRUE(geopend.empty());
  ASSERT_EQ(shell.Berichten().size(), 1u);
  EXPECT_EQ(shell.Berichten()[0].tekst, Tekst(9724) + "\n/usr/bin/xterm");
  // A desktop without a program for the address: told, not silent.
  shell.Wis();
  w->openAdres = [](const QUrl&) { return false; };
  w->RichEdit1->setHtml("voor <a href=\"https://example.org/\">de link</a> na");
  QTextCursor c(w->RichEdit1->document());
  c.setPosition(8);
  QTest::mouseClick(w->RichEdit1->viewport(), Qt::LeftButton, {}, w->RichEdit1->cursorRect(c).center());
  ASSERT_EQ(shell.Berichten().size(), 1u);
  EXPECT_EQ(shell.Berichten()[0].soort, BoxSoort::Fout);
  EXPECT_EQ(shell.Berichten()[0].tekst, "The address of this link could not be opened:\n"
                                        "https://example.org/");
}

}  // namespace

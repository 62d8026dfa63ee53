// The option windows through the main window's items: the language (OK, a click then
// Cancel, an unknown language number), the window scaling with its limits, the external
// programs, the styles, the workplace picture, and the preview beside the model-open
// dialog.
#include "mainwindow/ui/optievensters.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QFileInfo>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiArea>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QTest>
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

#include "core/opnameshell.h"
#include "core/svgcanvas.h"
#include "files/datamap.h"
#include "files/settingsstore.h"
#include "mainwindow/optiekeuzes.h"
#include "mainwindow/ui/externeprogrammasvenster.h"
#include "mainwindow/ui/hoofdvenster.h"
#include "mainwindow/ui/hoofdvensterhulp.h"
#include "mainwindow/ui/modelvoorbeeldvenster.h"
#include "mainwindow/ui/taalkeuzevenster.h"
#include "mainwindow/ui/uiterlijkvenster.h"
#include "mainwindow/ui/vensterformaatvenster.h"
#include "mainwindow/ui/werkbladachtergrond.h"
#include "mainwindow/ui/werkbladachtergrondvenster.h"
#include "model/model.h"
#include "support/kind.h"
#include "support/ontwerphoogte.h"
#include "support/testhulp.h"
#include "texts/localizer.h"
#include "windows/ui/openvensters.h"

namespace optievensters_test {
namespace {

// Expected texts come from the same tables the windows use, looked up by language offset plus
// number: T(30000, 1) is text 1 in German, T(20000, 1) the same text in English.
std::string T(int taal, int n) { return TResourceLocalizer::Tekst(taal, n); }

// A small picture file.
void SchrijfPlaatje(const std::string& pad, Qt::GlobalColor kleur) {
  QImage beeld(40, 30, QImage::Format_RGB32);
  beeld.fill(kleur);
  // A failed ASSERT leaves only this helper, not the test that called it; the failure is recorded
  // and the test runs on without the picture.
  ASSERT_TRUE(beeld.save(QString::fromStdString(pad)));
}

// Settings are global, in memory as well as in the store, so each test gets a temporary folder
// with its own settings file and starts from default values. The main window is not made in SetUp:
// a test calls Hoofd() itself, after writing any stored settings that the start-up has to find.
class OptieVensters : public ::testing::Test {
 protected:
  void SetUp() override {
    // Comes before anything is stored; otherwise the default directory below would go to whichever
    // settings file was set before.
    SetSettingsFile(map.bestand("conf/KALVO2.Instel.ini"));
    instellingen() = Instellingen{};
    // A separate object carries the directory to the store, so the global settings keep their
    // default values.
    Instellingen in;
    in.DefaultDirectory = map.pad().string() + "/";
    SchrijfDefaultDirectory(in);
  }
  void TearDown() override {
    // The main window goes first, while the test's settings file is still set; the deferred
    // deletions that follow clear windows that were closed but not yet deleted, so that none
    // reaches the next test.
    hoofd.reset();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    SetSettingsFile("");
    instellingen() = Instellingen{};
  }
  // Must run before Open(), which uses hoofd unchecked. For a restart within a test, call
  // hoofd.reset() first: the assignment builds the new window before it destroys the old one, so
  // two main windows would exist for a moment.
  HoofdVenster& Hoofd() {
    hoofd = std::make_unique<HoofdVenster>(QStringList{}, &shell);
    kvtest::StartIn2D(*hoofd);
    return *hoofd;
  }
  // Goes through the menu action, as a user would, and handles the pending events before looking
  // the window up. The result is null when no window of type V is open, so callers assert on it
  // first.
  template <class V>
  V* Open(const char* item) {
    hoofd->Actie(item)->trigger();
    QApplication::processEvents();
    return OpenVenster<V>();
  }

  kvtest::TijdelijkeMap map;
  // Declared before hoofd and thus destroyed after it: the main window is given this object's
  // address.
  OpnameShell shell;
  std::unique_ptr<HoofdVenster> hoofd;
};

// One language has several numbers here: item i of the window goes with TaalNr i, TaalKeuzeNr i +
// 1 and TaalOffset (i + 1) * 10000. German is item 2, hence 2, 3 and 30000.
TEST_F(OptieVensters, TaalDuitsMetOKBewaardEnHercaptioneerd) {
  HoofdVenster& f = Hoofd();
  auto* v = Open<TaalKeuzeVenster>("UitvoerNEDERLANDS1");
  ASSERT_NE(v, nullptr);
  EXPECT_EQ(v->ItemIndex(), 1);  // English, the setting's language
  // A caption that only the re-captioning of the main window puts right.
  f.Actie("Bestanden")->setText("x");
  QTest::mouseClick(kvtest::Kind<QAbstractButton>(*v, "Image3"), Qt::LeftButton);  // the German flag
  EXPECT_EQ(v->ItemIndex(), 2);
  QTest::mouseClick(kvtest::Kind<QAbstractButton>(v, "BitBtn1"), Qt::LeftButton);
  QApplication::processEvents();
  EXPECT_EQ(instellingen().TaalKeuzeNr, 3);
  EXPECT_EQ(instellingen().TaalNr, 2);
  EXPECT_EQ(instellingen().TaalOffset, 30000);
  // Read back with 0 as the default, so a 3 can only come from the settings file.
  EXPECT_EQ(LeesWaarde("TaalUitvoer", "TaalkeuzeNr", 0), 3);
  ASSERT_EQ(shell.Teksten().size(), 1u);
  // The confirmation is already in the new language, so the switch has to take place before the
  // message is shown.
  EXPECT_EQ(shell.Teksten()[0], "Das Programm ist jetzt in deutscher Sprache eingestellt");
  EXPECT_NE(f.Actie("Bestanden")->text(), "x");
  EXPECT_EQ(f.Actie("UitvoerNEDERLANDS1")->text().toStdString(), T(30000, 1));
  EXPECT_EQ(OpenVenster<TaalKeuzeVenster>(), nullptr);
}

// A click changes the language at once, so Cancel has to put three settings back: offset 20000,
// TaalNr 1 and TaalKeuzeNr 2. The store must stay untouched throughout.
TEST_F(OptieVensters, TaalAnnulerenNaEenKlikHoudtDeOudeTaal) {
  Hoofd();
  auto* v = Open<TaalKeuzeVenster>("UitvoerNEDERLANDS1");
  ASSERT_NE(v, nullptr);
  v->KiesTaal(0);  // Dutch: in force while the window is open
  EXPECT_EQ(instellingen().TaalOffset, 10000);
  EXPECT_EQ(v->windowTitle().toStdString(), T(10000, 1));
  QTest::mouseClick(kvtest::Kind<QAbstractButton>(v, "BitBtn2"), Qt::LeftButton);
  QApplication::processEvents();
  EXPECT_EQ(OpenVenster<TaalKeuzeVenster>(), nullptr);
  EXPECT_EQ(instellingen().TaalOffset, 20000);
  EXPECT_EQ(instellingen().TaalNr, 1);
  EXPECT_EQ(instellingen().TaalKeuzeNr, 2);
  // The whole subkey is absent, which shows that neither opening the window, nor the click, nor
  // Cancel wrote a language setting.
  EXPECT_FALSE(SubsleutelBestaat("TaalUitvoer"));
  EXPECT_TRUE(shell.Berichten().empty());
}

TEST_F(OptieVensters, OnbekendTaalnummerKiestEngels) {
  Hoofd();
  // Set after the main window has started, so it is the language window that meets the bad number.
  // By the usual numbering 0 would give item -1; the window falls back to item 1 and puts offset
  // 20000 in force.
  instellingen().TaalKeuzeNr = 0;
  auto* v = Open<TaalKeuzeVenster>("UitvoerNEDERLANDS1");
  ASSERT_NE(v, nullptr);
  EXPECT_EQ(v->ItemIndex(), 1);
  EXPECT_EQ(instellingen().TaalOffset, 20000);
  // A second command brings the open window forward instead of a second one.
  hoofd->Actie("UitvoerNEDERLANDS1")->trigger();
  // Counted among the children of the work area, because looking up the open window would not
  // reveal a second one.
  EXPECT_EQ(hoofd->werkblad()->findChildren<TaalKeuzeVenster*>().size(), 1);
}

// The percentage is stored as a height relative to the design height of 1080: 150 gives 1080 *
// 1.50 = 1620 and 125 gives 1350. The limits are 80 and 150 inclusive. A value outside them is
// replaced by the nearest limit with a warning, and nothing is stored until OK is pressed again.
TEST_F(OptieVensters, SchaalPercentageGrenzen) {
  Hoofd();
  const kvtest::OntwerpHoogte ontwerp(1080);
  struct Geval {
    const char* ingevoerd;
    const char* getoond;          // the edit afterwards
    int waarschuwing;             // 0: stored, the window closed
    int opgeslagen;               // SchermHoogteVerhouding stored (-1 none)
  };
  // The row with 125 has to stay last: the checks after the loop expect its percentage and its
  // stored 1350.
  const Geval gevallen[] = {
      {"79", "80", 4920, -1},
      {"151", "150", 4929, -1},
      {"150", "150", 0, 1620},
      {"125", "125", 0, 1350},
  };
  for (const Geval& g : gevallen) {
    SCOPED_TRACE(g.ingevoerd);
    // Both values are wiped so that what an earlier row stored cannot answer for this one.
    WisWaarde("SchermHoogteVerhouding", "SchermHoogteVerhouding");
    WisWaarde("AutomatischeSchermVerhouding", "AutomatischeSchermVerhouding");
    shell.Wis();
    auto* v = Open<VensterFormaatVenster>("Aanpassenformaatschermen1");
    ASSERT_NE(v, nullptr);
    EXPECT_FALSE(kvtest::Kind<QFrame>(*v, "Panel2")->isVisibleTo(v));  // automatic scaling: no percentage
    kvtest::Kind<QAbstractButton>(v, "CheckBox1")->setChecked(false);
    EXPECT_TRUE(kvtest::Kind<QFrame>(*v, "Panel2")->isVisibleTo(v));
    kvtest::Kind<QAbstractButton>(v, "CheckBox2")->setChecked(false);
    kvtest::Kind<QLineEdit>(v, "Edit1")->setText(g.ingevoerd);
    QTest::mouseClick(kvtest::Kind<QAbstractButton>(v, "BitBtn1"), Qt::LeftButton);
    QApplication::processEvents();
    // Only the pointers are compared. After a stored value the window is closed and v must not be
    // used any more; after a warning the same window is still open and v remains valid.
    EXPECT_EQ(v == OpenVenster<VensterFormaatVenster>(), g.waarschuwing != 0);
    if (g.waarschuwing != 0) {
      EXPECT_EQ(kvtest::Kind<QLineEdit>(*v, "Edit1")->text().toStdString(), g.getoond);
      ASSERT_EQ(shell.Teksten().size(), 1u);
      EXPECT_EQ(shell.Teksten()[0], SchaalPercentageWaarschuwing(20000, g.waarschuwing));
      EXPECT_FALSE(WaardeBestaat("SchermHoogteVerhouding", "SchermHoogteVerhouding"));
      // A refused row leaves its window open; it is closed here so that the next row starts with a
      // new one.
      v->close();
      QApplication::processEvents();
    } else {
      EXPECT_TRUE(shell.Berichten().empty());
      EXPECT_EQ(LeesWaarde("SchermHoogteVerhouding", "SchermHoogteVerhouding", -1), g.opgeslagen);
      // The default passed is true, so false proves that the switched-off automatic scaling was
      // really stored.
      EXPECT_FALSE(LeesWaarde("AutomatischeSchermVerhouding", "AutomatischeSchermVerhouding", true));
      EXPECT_EQ(instellingen().SchermHoogteVerhouding, g.opgeslagen);
    }
  }
  // Opened again, the window shows the stored percentage.
  auto* v = Open<VensterFormaatVenster>("Aanpassenformaatschermen1");
  ASSERT_NE(v, nullptr);
  EXPECT_EQ(kvtest::Kind<QLineEdit>(*v, "Edit1")->text(), "125");
  EXPECT_FALSE(kvtest::Kind<QAbstractButton>(*v, "CheckBox1")->isChecked());
  EXPECT_FALSE(kvtest::Kind<QAbstractButton>(*v, "CheckBox2")->isChecked());
  // A text that is no whole number is refused; nothing stored.
  kvtest::Kind<QLineEdit>(v, "Edit1")->setText("12a");
  shell.Wis();
  QTest::mouseClick(kvtest::Kind<QAbstractButton>(v, "BitBtn1"), Qt::LeftButton);
  EXPECT_EQ(shell.Teksten(), std::vector<std::string>{T(20000, 9424)});
  // Still the 1350 of the last row: the refused text has not overwritten the earlier value.
  EXPECT_EQ(LeesWaarde("SchermHoogteVerhouding", "SchermHoogteVerhouding", -1), 1350);
}

// The window treats its controls in two ways: the check box works on the settings immediately,
// while the two radio groups take effect only with OK. The checks before and after the click on
// BitBtn1 keep these apart.
TEST_F(OptieVensters, ExterneProgrammasBewaard) {
  Hoofd();
  auto* v = Open<ExterneProgrammasVenster>("StartWord1");
  ASSERT_NE(v, nullptr);
  EXPECT_EQ(ExterneProgrammasVenster::ItemIndex(kvtest::Kind<QGroupBox>(*v, "RadioGroup1")), 0);
  EXPECT_TRUE(kvtest::Kind<QAbstractButton>(*v, "CheckBox1")->isChecked());
  kvtest::Kind<QGroupBox>(*v, "RadioGroup1")->findChildren<QRadioButton*>()[2]->setChecked(true);
  kvtest::Kind<QGroupBox>(*v, "RadioGroup2")->findChildren<QRadioButton*>()[1]->setChecked(true);
  kvtest::Kind<QAbstractButton>(v, "CheckBox1")->setChecked(false);
  EXPECT_FALSE(instellingen().ExterneSpreadSheetOnTop);  // at once
  EXPECT_EQ(instellingen().ExterneEditor, 0);             // only with OK
  QTest::mouseClick(kvtest::Kind<QAbstractButton>(v, "BitBtn1"), Qt::LeftButton);
  QApplication::processEvents();
  EXPECT_EQ(instellingen().ExterneEditor, 2);
  EXPECT_EQ(instellingen().ExterneSpreadSheet, 1);
  // Read into a fresh object, so the values come by way of the store and not from the global
  // settings the window has just changed.
  Instellingen gelezen;
  LeesExterneProgrammas(gelezen, shell);
  EXPECT_EQ(gelezen.ExterneEditor, 2);
  EXPECT_EQ(gelezen.ExterneSpreadSheet, 1);
  EXPECT_FALSE(gelezen.ExterneSpreadSheetOnTop);
}

TEST_F(OptieVensters, StijlSysteemEersteEnBewaard) {
  Hoofd();
  // Taken before the window opens, as the reference for the first list entry and for the return to
  // the system look.
  const QString systeem = QApplication::style()->name();
  auto* v = Open<UiterlijkVenster>("Skins1");
  ASSERT_NE(v, nullptr);
  ASSERT_GE(kvtest::Kind<QListWidget>(*v, "ListBox1")->count(), 2);
  EXPECT_EQ(kvtest::Kind<QListWidget>(*v, "ListBox1")->item(0)->text(), systeem);
  // Another style for every window, stored; then the first entry: the system look again.
  kvtest::Kind<QListWidget>(*v, "ListBox1")->setCurrentRow(1);
  QTest::mouseClick(kvtest::Kind<QAbstractButton>(v, "BitBtn1"), Qt::LeftButton);
  // Compared without regard to case, since Qt treats style names that way and the list may spell
  // the name differently from the style itself.
  EXPECT_EQ(
      QApplication::style()->name().compare(kvtest::Kind<QListWidget>(*v, "ListBox1")->item(1)->text(), Qt::CaseInsensitive),
      0);
  EXPECT_EQ(LeesWaarde("SkinNumber", "ChoiceSkinNumber", -1), 1);
  // The style belongs to the whole application and outlives the main window, so going back to row
  // 0 also keeps the other style from reaching later tests.
  kvtest::Kind<QListWidget>(*v, "ListBox1")->setCurrentRow(0);
  QTest::mouseClick(kvtest::Kind<QAbstractButton>(v, "BitBtn1"), Qt::LeftButton);
  EXPECT_EQ(QApplication::style()->name(), systeem);
  EXPECT_EQ(LeesWaarde("SkinNumber", "ChoiceSkinNumber", -1), 0);
  EXPECT_EQ(instellingen().ChoiceSkinNumber, 0);
  EXPECT_FALSE(UiterlijkVenster::SkinNogToepassen);
}

TEST_F(OptieVensters, WerkbladPlaatjeKiezenWissenEnAnnuleren) {
  const std::string rood = map.bestand("rood.png");
  SchrijfPlaatje(rood, Qt::red);
  // Stored before Hoofd(), because the background picks up its picture when the main window
  // starts.
  SchrijfWaarde("WeergaveWerkblad", "Type_Afbeelding", 2);
  SchrijfWaarde("WeergaveWerkblad", "NaamWerkbladBitmap", rood);
  HoofdVenster& f = Hoofd();
  WerkbladAchtergrond* w = WerkbladAchtergrond::Van(&f);
  ASSERT_NE(w, nullptr);
  // The stored picture at start-up.
  EXPECT_TRUE(w->Zichtbaar());
  EXPECT_EQ(w->Pad(), rood);
  EXPECT_EQ(w->KeuzePlaatjeAchtergrond, 3);

  auto* v = Open<WerkbladAchtergrondVenster>("Achtergrondwerkblad1");
  ASSERT_NE(v, nullptr);
  EXPECT_EQ(v->ItemIndex(), 2);
  EXPECT_TRUE(kvtest::Kind<QAbstractButton>(*v, "BitBtn1")->isVisibleTo(v));
  for (QRadioButton* item : v->Items) EXPECT_TRUE(item->isEnabled());
  // Item 0 hides the picture at once; the load button goes with it.
  QTest::mouseClick(v->Items[0], Qt::LeftButton);
  EXPECT_FALSE(w->Zichtbaar());
  EXPECT_FALSE(kvtest::Kind<QAbstractButton>(*v, "BitBtn1")->isVisibleTo(v));
  v->close();
  QApplication::processEvents();

  // "Load picture", the dialog cancelled: the picture stays, the choice is a user picture.
  v = Open<WerkbladAchtergrondVenster>("Achtergrondwerkblad1");
  ASSERT_NE(v, nullptr);
  // Given another value by hand, so that the 3 checked below must have been set by the load
  // button.
  w->KeuzePlaatjeAchtergrond = 1;
  int gevraagd = 0;
  // The dialog is a seam of the window: answered here.
  struct Antwoord {
    // A reference, so that calls made through a copy of this object still count in the test's own
    // variable. An empty pad stands for a cancelled dialog.
    int& teller;
    std::optional<std::string> pad;
    std::optional<std::string> operator()(QWidget*, const std::string&) {
      ++teller;
      return pad;
    }
  };
  // Built directly instead of through the menu, because only then can the test supply the file
  // dialog itself; a real one would wait for a user.
  auto* nieuw = new WerkbladAchtergrondVenster(
      {&shell, w, [&f] { TaalKeuzeMetOpties(f); }, Antwoord{gevraagd, std::nullopt}, "", {}});
  v->close();
  QTest::mouseClick(kvtest::Kind<QAbstractButton>(nieuw, "BitBtn1"), Qt::LeftButton);
  EXPECT_EQ(gevraagd, 1);
  EXPECT_EQ(w->Pad(), rood);
  EXPECT_TRUE(w->Zichtbaar());
  EXPECT_EQ(w->KeuzePlaatjeAchtergrond, 3);
  // OK keeps the picture shown stored, although none was chosen in the window.
  QTest::mouseClick(kvtest::Kind<QAbstractButton>(nieuw, "BitBtn2"), Qt::LeftButton);
  QApplication::processEvents();
  EXPECT_EQ(LeesWaarde("WeergaveWerkblad", "Type_Afbeelding", -1), 2);
  EXPECT_EQ(LeesWaarde("WeergaveWerkblad", "NaamWerkbladBitmap", std::string("?")), rood);

  // A clean workplace stored stays clean at the next start.
  auto* schoon = new WerkbladAchtergrondVenster({&shell, w, {}, Antwoord{gevraagd, std::nullopt}, "", {}});
  schoon->Kies(0);
  QTest::mouseClick(kvtest::Kind<QAbstractButton>(schoon, "BitBtn2"), Qt::LeftButton);
  QApplication::processEvents();
  // The old main window has to be gone before the new one is made; the new one then knows the
  // choice only from the store.
  hoofd.reset();
  HoofdVenster& g = Hoofd();
  EXPECT_FALSE(WerkbladAchtergrond::Van(&g)->Zichtbaar());
}

// The program's own pictures: the frame picture, and the picture of the hour, which at
// 13:05 is the first and at 14:05 the second; a choice stored with OK shows at the next start.
TEST_F(OptieVensters, WerkbladEigenPlaatjesVanHetProgramma) {
  HoofdVenster& f = Hoofd();
  WerkbladAchtergrond* w = WerkbladAchtergrond::Van(&f);
  ASSERT_NE(w, nullptr);
  // Only the file name is compared, as the folder depends on where the program's data stands. The
  // path is read anew at each call, so the lambda follows every change of picture.
  const auto naam = [&] { return QFileInfo(QString::fromStdString(w->Pad())).fileName().toStdString(); };
  // Chosen in the window the menu opens.
  auto* v = Open<WerkbladAchtergrondVenster>("Achtergrondwerkblad1");
  ASSERT_NE(v, nullptr);
  // Clicked near the left edge: a radio button responds only on its indicator and text, and the
  // centre of a wide one may lie outside them.
  QTest::mouseClick(v->Items[1], Qt::LeftButton, {}, QPoint(6, v->Items[1]->height() / 2));
  ASSERT_EQ(v->ItemIndex(), 1);
  EXPECT_TRUE(w->Zichtbaar());
  ASSERT_TRUE(w->HeeftPlaatje());
  EXPECT_EQ(naam(), "werkbladkader.svg");
  // The frame picture has the same value 3 as a picture loaded by the user; 1 and 2 are for the
  // pictures of the hour.
  EXPECT_EQ(w->KeuzePlaatjeAchtergrond, 3);
  QTest::mouseClick(kvtest::Kind<QAbstractButton>(*v, "BitBtn2"), Qt::LeftButton);
  QApplication::processEvents();
  EXPECT_EQ(LeesWaarde("WeergaveWerkblad", "Type_Afbeelding", -1), 1);

  // The picture of the hour, at a clock of the test's.
  int uur = 13;
  // The clock captures uur by reference, so the same window sees 14 once the test changes it.
  auto* u = new WerkbladAchtergrondVenster({&shell, w, {}, {}, DataBestand("pictures"), [&uur] { return uur; }});
  QTest::mouseClick(u->Items[3], Qt::LeftButton, {}, QPoint(6, u->Items[3]->height() / 2));
  ASSERT_TRUE(w->HeeftPlaatje());
  EXPECT_EQ(naam(), "werkbladuur1.svg");
  EXPECT_EQ(w->KeuzePlaatjeAchtergrond, 1);
  uur = 14;
  // Item 0 in between makes the next click on item 3 a new choice, for which the hour is asked
  // again: 14 gives picture 2 where 13 gave picture 1.
  QTest::mouseClick(u->Items[0], Qt::LeftButton, {}, QPoint(6, u->Items[0]->height() / 2));
  EXPECT_FALSE(w->Zichtbaar());
  QTest::mouseClick(u->Items[3], Qt::LeftButton, {}, QPoint(6, u->Items[3]->height() / 2));
  EXPECT_TRUE(w->Zichtbaar());
  EXPECT_EQ(naam(), "werkbladuur2.svg");
  EXPECT_EQ(w->KeuzePlaatjeAchtergrond, 2);
  // Closed without OK, so the frame picture stored earlier remains the choice for the next start.
  u->close();
  QApplication::processEvents();

  // The frame picture stored is there again at the next start.
  hoofd.reset();
  HoofdVenster& g = Hoofd();
  WerkbladAchtergrond* opnieuw = WerkbladAchtergrond::Van(&g);
  ASSERT_NE(opnieuw, nullptr);
  EXPECT_TRUE(opnieuw->Zichtbaar());
  EXPECT_EQ(QFileInfo(QString::fromStdString(opnieuw->Pad())).fileName().toStdString(), "werkbladkader.svg");
}

TEST_F(OptieVensters, WerkbladRechterMuisKnopOpentDePaginaUitDeInstellingen) {
  HoofdVenster& f = Hoofd();
  WerkbladAchtergrond* w = WerkbladAchtergrond::Van(&f);
  ASSERT_NE(w, nullptr);
  const std::string plaatje = map.bestand("uur.png");
  SchrijfPlaatje(plaatje, Qt::blue);
  ASSERT_TRUE(w->Laad(plaatje));
  w->Toon(true);
  std::vector<std::string> geopend;
  bool lukt = true;
  // Takes the place of the real opening of a page: it records the address and returns lukt, which
  // the test later sets to false to act out a failure.
  w->OpenAdres = [&](const std::string& a) {
    geopend.push_back(a);
    return lukt;
  };
  // A user's picture, or a picture of the hour without an address: nothing opens.
  w->KeuzePlaatjeAchtergrond = 3;
  w->RechterMuisKnop();
  w->KeuzePlaatjeAchtergrond = 1;
  w->RechterMuisKnop();
  EXPECT_TRUE(geopend.empty());
  // Written while the main window is already running, so the address has to be looked up at the
  // click itself. The key ends in 1, the picture number in force.
  SchrijfWaarde("WeergaveWerkblad", "PaginaPlaatje1", "https://voorbeeld.invalid/schilder");
  w->RechterMuisKnop();
  EXPECT_EQ(geopend, std::vector<std::string>{"https://voorbeeld.invalid/schilder"});
  EXPECT_TRUE(shell.Berichten().empty());
  lukt = false;
  w->RechterMuisKnop();
  ASSERT_EQ(shell.Berichten().size(), 1u);
  // The address stands between two texts, so the user can still read it when the page does not
  // open.
  EXPECT_EQ(shell.Berichten()[0].tekst, T(20000, 333) + "https://voorbeeld.invalid/schilder" + T(20000, 334));
  EXPECT_EQ(shell.Berichten()[0].titel, T(20000, 317));
}

TEST_F(OptieVensters, VoorbeeldNaastDeOpenDialoog) {
  ModelVoorbeeldVenster v;
  v.resize(300, 330);
  EXPECT_EQ(v.objectName(), "TFormBitmapOPenFile");
  EXPECT_EQ(v.windowTitle().toStdString(), T(20000, 4935));
  // A 2D model with its picture in the preview folder, a 3D one with its 3D picture, and
  // one without (only the other kind's picture).
  const std::string svg =
      "<svg xmlns='http://www.w3.org/2000/svg' width='100' height='80'><rect width='100' height='80' "
      "fill='red'/></svg>";
  // The preview folder is a global that TearDown does not restore. The checks below are EXPECTs,
  // which carry on after a failure; a failing ASSERT would skip the restore at the end.
  const std::string vorige = VoorbeeldMap();
  VoorbeeldMap() = map.bestand("cache");
  std::filesystem::create_directories(VoorbeeldMap());
  // The folder has to be set before these calls, which build the picture's path from the model's
  // path. The model files themselves are never written: the preview needs only their names.
  kvtest::SchrijfBestand(VoorbeeldBestand2D(map.bestand("hal.kvi")), svg);
  kvtest::SchrijfBestand(VoorbeeldBestand3D(map.bestand("mast.k3i")), svg);
  struct Geval {
    const char* model;
    bool plaatje;
  };
  // One window serves all rows, so the order tests the change as well: mast.kvi comes right after
  // the picture of mast.k3i and must hide it again, although the base name is the same.
  const Geval gevallen[] = {{"hal.kvi", true}, {"mast.k3i", true}, {"mast.kvi", false}, {"loods.kvi", false}};
  for (const Geval& g : gevallen) {
    SCOPED_TRACE(g.model);
    EXPECT_EQ(v.ToonVoorbeeld(map.bestand(g.model)), g.plaatje);
    EXPECT_EQ(kvtest::Kind<QLabel>(v, "Image1")->isVisibleTo(&v), g.plaatje);
    EXPECT_EQ(kvtest::Kind<QLabel>(v, "Label1")->isVisibleTo(&v), !g.plaatje);
    EXPECT_EQ(kvtest::Kind<QLabel>(v, "Label1")->text().toStdString(), T(20000, 937));
    if (g.plaatje) {
      // The picture is red all over, so a red pixel halfway across and near the top shows that the
      // SVG was really drawn and not just that the label is visible.
      EXPECT_EQ(
          kvtest::Kind<QLabel>(v, "Image1")->pixmap().toImage().pixelColor(kvtest::Kind<QLabel>(v, "Image1")->pixmap().width() / 2, 5),
          QColor(Qt::red));
    }
  }
  VoorbeeldMap() = vorige;
}

}  // namespace
}  // namespace optievensters_test

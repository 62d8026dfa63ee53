// The spreadsheet buttons of the input tables, driven through their controls by name; the
// workbook is edited as a spreadsheet program would save it.

#include <QCoreApplication>
#include <QSysInfo>
#include <QTest>
#include <QToolButton>

#include <filesystem>
#include <functional>

#include "input2d/ui/knopenvenster2d.h"
#include "input2d/ui/tabelhulp.h"
#include "support/kind.h"
#include "support/modelbouwer2d.h"
#include "tables/ui/verendeknopenvenster.h"
#include "windows/ui/werkboekknoppen.h"
#include "workbooks/werkboek.h"

namespace werkboekknoppen_test {

namespace {

using kvtest::T;
namespace fs = std::filesystem;

class WerkboekKnoppenTest : public kvtest::TabelVensterTest {
 protected:
  void SetUp() override {
    TabelVensterTest::SetUp();
    TweeStavenPortaal();
    geopend.clear();
    shell.werkboekOpener = [this](const std::string& pad) {
      geopend.push_back(pad);
      return programma;
    };
  }
  KnopenVenster2D* Open() {
    auto* w = new KnopenVenster2D(doc, diensten, shell);
    w->Toon(nullptr);
    return w;
  }
  std::string Pad() const { return map.bestand("portaal - Nodal coordinates.xlsx"); }
  /// The workbook saved by the user with cell (rij, kol) set to `x`.
  void ZetCel(int rij, int kol, double x) {
    const GelezenBlad g = LeesWerkboek(Pad(), 20000).at(0);
    Werkblad b;
    b.Naam = g.Naam;
    b.Koppen = {{g.Cel(1, 1).tekst, g.Cel(1, 2).tekst, g.Cel(1, 3).tekst}};
    for (int r = 2; r <= g.LaatsteRij(); ++r) b.Rijen.push_back({g.Cel(r, 1), g.Cel(r, 2), g.Cel(r, 3)});
    b.Rijen.at(static_cast<std::size_t>(rij - 2)).at(static_cast<std::size_t>(kol - 1)) = WerkboekWaarde::Getal(x);
    SchrijfWerkboek(Pad(), {b});
  }
  bool GemeldBegin(const std::string& begin) const {
    for (const auto& b : shell.Berichten())
      if (b.tekst.rfind(begin, 0) == 0) return true;
    return false;
  }

  std::vector<std::string> geopend;
  bool programma = true;
};

TEST_F(WerkboekKnoppenTest, KnoppenMetHunHints) {
  QPointer<KnopenVenster2D> w = Open();
  auto* naar = kvtest::Kind<QToolButton>(w, "NaarExcel");
  auto* van = kvtest::Kind<QToolButton>(w, "VanExcel");
  ASSERT_TRUE(naar && van);
  EXPECT_EQ(naar->toolTip().toStdString(), T(4394));
  EXPECT_EQ(van->toolTip().toStdString(), T(4395));
  EXPECT_FALSE(van->isEnabled());  // nothing to take back yet
  auto* veren = new VerendeKnopenVenster(doc, Dimensie::TweeD, shell);
  veren->Toon(nullptr);
  EXPECT_EQ(kvtest::Kind<QToolButton>(veren, "NaarExcel")->toolTip().toStdString(), T(4403));
  EXPECT_EQ(kvtest::Kind<QToolButton>(veren, "VanExcel")->toolTip().toStdString(), T(4404));
}

TEST_F(WerkboekKnoppenTest, ImportIsEenBewerkingDieAnnulerenTerugneemt) {
  QPointer<KnopenVenster2D> w = Open();
  Klik(w, "NaarExcel");
  ASSERT_TRUE(fs::exists(Pad()));
  EXPECT_EQ(geopend, std::vector<std::string>{Pad()});
  // Written and opened (no live office here: no display): a notice says why and where the
  // file went, no box to click away.
  ASSERT_EQ(shell.Notities().size(), 1u);
  EXPECT_EQ(shell.Notities()[0].rfind(T(9341), 0), 0u);
  const std::string waar = "The workbook has been written to: \n" + Pad();
  EXPECT_EQ(shell.Notities()[0].substr(shell.Notities()[0].size() - waar.size()), waar);
  EXPECT_TRUE(shell.Berichten().empty());
  EXPECT_TRUE(kvtest::Kind<QToolButton>(w, "VanExcel")->isEnabled());

  ZetCel(3, 2, 2.5);  // X of node 2
  Klik(w, "VanExcel");
  EXPECT_TRUE(Gemeld(T(4391)));
  EXPECT_EQ(doc.model().KnoopCoordinaten[1][0], 2.5);
  EXPECT_EQ(Grid(w)->Cel(1, 2), " 2.50000E+00");

  shell.Antwoord(BoxAntwoord::Ja);  // 4230: the changes go
  Klik(w, "BitBtn2");
  EXPECT_TRUE(w.isNull());
  EXPECT_EQ(doc.model().KnoopCoordinaten[1][0], 3);
  EXPECT_TRUE(fs::exists(Pad()));  // the workbook stays
}

TEST_F(WerkboekKnoppenTest, ImportZonderLaatsteKnoopNeemtVeerUitAnderAnnuleren) {
  // Node 5 carries a spring and no bar: a sheet of four nodes removes it, and the spring
  // table open beside the node table must not put the spring back on Cancel.
  kvtest::ModelBouwer2D b;
  for (int k = 0; k < 5; ++k) b.Knoop(3.0 * k, 0);
  for (int k = 1; k <= 3; ++k) b.Staaf(k, k + 1, 2e8, 1e-2, 1e-4);
  b.Veer(5, 1e3, 1e3, 0);
  b.m.Eenheden = {1, 1};
  doc.model() = b.m;
  QPointer<VerendeKnopenVenster> veren = new VerendeKnopenVenster(doc, Dimensie::TweeD, shell);
  veren->Toon(nullptr);
  QPointer<KnopenVenster2D> w = Open();
  Klik(w, "NaarExcel");
  GelezenBlad g = LeesWerkboek(Pad(), 20000).at(0);
  Werkblad blad;
  blad.Naam = g.Naam;
  blad.Koppen = {{g.Cel(1, 1).tekst, g.Cel(1, 2).tekst, g.Cel(1, 3).tekst}};
  for (int r = 2; r <= 5; ++r) blad.Rijen.push_back({g.Cel(r, 1), g.Cel(r, 2), g.Cel(r, 3)});
  SchrijfWerkboek(Pad(), {blad});

  Klik(w, "VanExcel");
  ASSERT_TRUE(Gemeld(T(4391)));
  EXPECT_EQ(doc.model().AantalKnopen, 4);
  EXPECT_EQ(doc.model().AantalVerendeKnopen, 0);
  Klik(veren, "BitBtn2");
  ASSERT_TRUE(veren.isNull());
  EXPECT_EQ(doc.model().AantalVerendeKnopen, 0);
  EXPECT_EQ(doc.model().AantalKnopen, 4);
}

TEST_F(WerkboekKnoppenTest, GeweigerdeImportLaatModelEnTabel) {
  QPointer<KnopenVenster2D> w = Open();
  Klik(w, "NaarExcel");
  ZetCel(4, 1, 7);  // node 3's row says 7: rows moved
  Klik(w, "VanExcel");
  EXPECT_TRUE(GemeldBegin(T(9680)));
  EXPECT_FALSE(Gemeld(T(4391)));
  EXPECT_EQ(doc.model().KnoopCoordinaten[2][0], 6);
}

TEST_F(WerkboekKnoppenTest, OpenWerkboekNietOverschreven) {
  QPointer<KnopenVenster2D> w = Open();
  // Being edited in Calc: its lock file lies beside it (4398); nothing is written.
  kvtest::SchrijfBestand(map.bestand(".~lock.portaal - Nodal coordinates.xlsx#"), "x");
  Klik(w, "NaarExcel");
  EXPECT_TRUE(GemeldBegin(T(4398)));
  EXPECT_FALSE(fs::exists(Pad()));
  EXPECT_TRUE(geopend.empty());
}

TEST_F(WerkboekKnoppenTest, OpgeslagenWerkboekEerstGevraagd) {
  QPointer<KnopenVenster2D> w = Open();
  Klik(w, "NaarExcel");
  ZetCel(3, 2, 2.5);
  const auto tijd = fs::last_write_time(Pad());
  // Export over it: asked; No (the default) keeps the user's workbook.
  shell.Antwoord(BoxAntwoord::Nee);
  Klik(w, "NaarExcel");
  EXPECT_TRUE(GemeldBegin(T(9692)));
  EXPECT_EQ(fs::last_write_time(Pad()), tijd);
  // OK: asked again, No keeps the window open; Yes closes it, the workbook not taken.
  shell.Antwoord(BoxAntwoord::Nee);
  Klik(w, "BitBtn1");
  EXPECT_TRUE(GemeldBegin(T(9694)));
  EXPECT_FALSE(w.isNull());
  shell.Antwoord(BoxAntwoord::Ja);
  Klik(w, "BitBtn1");
  EXPECT_TRUE(w.isNull());
  EXPECT_EQ(doc.model().KnoopCoordinaten[1][0], 3);
}

TEST_F(WerkboekKnoppenTest, NaImportSluitOKZonderVraag) {
  QPointer<KnopenVenster2D> w = Open();
  Klik(w, "NaarExcel");
  ZetCel(3, 2, 2.5);
  Klik(w, "VanExcel");
  const std::size_t voor = shell.Berichten().size();
  Klik(w, "BitBtn1");
  EXPECT_TRUE(w.isNull());
  EXPECT_EQ(shell.Berichten().size(), voor);
  EXPECT_EQ(doc.model().KnoopCoordinaten[1][0], 2.5);
}

TEST_F(WerkboekKnoppenTest, ZonderProgrammaEnZonderWerkboek) {
  programma = false;
  QPointer<KnopenVenster2D> w = Open();
  Klik(w, "NaarExcel");
  EXPECT_TRUE(Gemeld("Both the spread sheet Excel and OpenOffice Calc cannot be opened, do first install at least "
                     "one spread sheet program\n" + Pad()));  // the file named where it lies
  EXPECT_TRUE(shell.Notities().empty());
  EXPECT_TRUE(fs::exists(Pad()));  // written all the same, for the user to open
  fs::remove(Pad());
  Klik(w, "VanExcel");
  EXPECT_TRUE(Gemeld("Not be able to copy data, because worksheet of spreadsheet is not open"));
}

// The spreadsheet program really started, a script of the test's own in its place: one that
// ends without showing the workbook is reported with the file; the lock file it leaves
// behind is removed when it names this user on this host, else left alone; one that shows
// the workbook and removes its lock when it ends says nothing; one that is not there cannot
// be started, which is said with the file. Nothing waits on a clock: the watch ends with the
// program's process.
TEST_F(WerkboekKnoppenTest, GestartProgrammaBewaakt) {
  const std::string slot = map.bestand(".~lock.portaal - Nodal coordinates.xlsx#");
  const std::string eigen = "printf ',%s,%s,18.12.2026 08:00,file:///tmp/profiel;' \"$(id -un)\" \"$(uname -n)\" > \"$slot\"\n";
  struct Geval {
    const char* naam;
    std::string script;  // after the line that names the lock file in $slot; none: no program
    int melding;         // the warning's text, 0 for none
    bool slotVerwijderd, slotBlijft;
  } gevallen[] = {
      {"endsAtOnce", "exit 0\n", 9573, false, false},
      {"leavesItsLock", eigen + "exit 1\n", 9573, true, false},
      {"lockOfAnotherHost", "printf ',iemand,elders,18.12.2026 08:00,file:///p;' > \"$slot\"\n", 0, false, true},
      {"showsAndCloses", eigen + "sleep 0.6\nrm \"$slot\"\n", 0, false, false},
      {"notThere", "", 9572, false, false},
  };
  ASSERT_FALSE(QSysInfo::machineHostName().isEmpty());
  for (const Geval& g : gevallen) {
    SCOPED_TRACE(g.naam);
    shell.Wis();
    fs::remove(slot);
    fs::remove(Pad());
    const std::string programma = map.bestand(std::string("calc-") + g.naam);
    if (!g.script.empty()) {
      kvtest::SchrijfBestand(programma, "#!/bin/sh\nslot=\"$(dirname \"$2\")/.~lock.$(basename \"$2\")#\"\n" + g.script);
      fs::permissions(programma, fs::perms::owner_all);
    }
    shell.werkboekOpener = nullptr;
    shell.spreadsheetProgramma = programma;
    QPointer<KnopenVenster2D> w = Open();
    Klik(w, "NaarExcel");
    EXPECT_TRUE(fs::exists(Pad()));
    // The watch ends when the program has ended.
    EXPECT_TRUE(QTest::qWaitFor([] { return !qApp->findChild<QObject*>("WerkboekWachter"); }, 10000));
    const std::string bestand = "\n"
                                "The workbook has been written to: \n" + Pad();
    const std::string verwijderd = g.slotVerwijderd ? "\n"
                                                      "The lock file it left behind has been "
                                                      "removed: " + slot : std::string();
    if (g.melding == 0) {
      EXPECT_TRUE(shell.Berichten().empty());
    } else {
      EXPECT_TRUE(Gemeld(T(g.melding) + programma + bestand + verwijderd));
    }
    EXPECT_EQ(shell.Notities().size(), g.melding == 9572 ? 0u : 1u);
    EXPECT_EQ(fs::exists(slot), g.slotBlijft);
    w->close();
  }
}

}  // namespace

}  // namespace werkboekknoppen_test

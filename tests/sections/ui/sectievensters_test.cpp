// The user library editors, the arbitrary-section calculator with its choice of principal
// moment, and the hand-over of their sections to the generators, the design-list composers
// and, dragged, the bar-property tables.

#include <QAbstractButton>
#include <QDropEvent>
#include <QHeaderView>
#include <QLineEdit>
#include <QMimeData>
#include <QRadioButton>
#include <QTreeWidget>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <functional>
#include <stdexcept>
#include <string>

#include "barprops/staafeigenschappen2d.h"
#include "barprops/ui/eigenschappengrid.h"
#include "barprops/ui/ontwerplijstsamensteller.h"
#include "barprops/ui/sectieoverdracht.h"
#include "barprops/ui/staafeigenschapgenerator2d.h"
#include "barprops/ui/staafeigenschapgenerator3d.h"
#include "barprops/ui/staafeigenschappenvenster2d.h"
#include "files/textfile.h"
#include "files/uitvoermap.h"
#include "input2d/ui/tabelhulp.h"
#include "numbers/format.h"
#include "sections/gebruikersbibliotheek.h"
#include "sections/ui/gebruikersbibliotheekvenster2d.h"
#include "sections/ui/gebruikersbibliotheekvenster3d.h"
#include "sections/ui/samengesteldedoorsnedevenster.h"
#include "sections/ui/sectieontvangers.h"
#include "sections/ui/traagheidsmomentkeuzevenster.h"
#include "sections/ui/veelhoekdoorsnedevenster.h"
#include "support/kind.h"
#include "support/modelbouwer2d.h"
#include "support/modelbouwer3d.h"
#include "windows/ui/invoerdocument.h"
#include "windows/ui/openvensters.h"

namespace sectievensters_test {
namespace {

using kvtest::T;

// Eight values per section, in the order the 2D library holds them. The tests depend on the
// positions: index 2 is the area and index 3 the moment of inertia, which reappear below as
// SE[bar][1] and SE[bar][2] in the model.
const std::vector<double> kHEA = {7850, 2.1e8, 5.38e-3, 3.692e-5, 3.887e-4, 3.887e-4, 235, -235};
const std::vector<double> kIPE = {7850, 2.1e8, 5.381e-3, 8.356e-5, 5.571e-4, 5.571e-4, 235, -235};
// The figures fit a solid rectangle of 0.14 by 0.6 m: 0.14 * 0.6 = 0.084, 0.14 * 0.216 / 12 =
// 0.00252 and 0.00252 / 0.3 = 0.0084.
const std::vector<double> kGL = {420, 1.16e7, 0.084, 0.00252, 0.0084, 0.0084, 24, -24};

// Write fault for ZetSchrijfStoring: whatever the path, it returns the error code itself instead
// of setting errno, so the test can look for the text of EACCES in the message.
int FaaltAltijd(const std::string&) { return EACCES; }

// Gives each test a small 2D model, a sorted-on-read library on disk and an editor whose dialogs
// are answered from the two fields at the bottom. Windows are made with new and without a parent,
// so TearDown has to find and close what a test leaves open.
class SectieVensters : public kvtest::TabelVensterTest {
 protected:
  // The base class goes first, because the model, the settings and the folder filled here belong
  // to it.
  void SetUp() override {
    TabelVensterTest::SetUp();
    kvtest::ModelBouwer2D b;
    // Four nodes on one line and bars 1 to 3 between neighbours: bar s runs from node s to node s
    // + 1. The area 0.01 is the value a later test uses to see that bar 1 was left alone.
    for (int k = 0; k <= 3; ++k) b.Knoop(k, 0);
    for (int s = 1; s <= 3; ++s) b.Staaf(s, s + 1, 2.1e8, 0.01, 1e-4);
    b.m.Eenheden = {1, 1};
    b.m.StatischeBerekening = true;
    b.m.StEig.STAAFTYPE.assign(4, "");
    doc.model() = b.m;
    instellingen().SectionsDirectory = map.pad().string();
    // The changed flag is reached through the class and not through a window, so it outlives an
    // editor. Without this reset, and the one in TearDown, a change made in one test would count
    // in the next.
    GebruikersBibliotheekVenster::Gewijzigd(false) = false;
    // Written unsorted: the editor sorts.
    SchrijfGebruikersBibliotheek({{0, "Timber", "", {}}, {1, "GL24h", "GL24h", kGL}, {0, "Steel", "", {}},
                                  {1, "IPE 300", "IPE 300", kIPE}, {1, "HEA 200", "HEA 200", kHEA}},
                                 map.bestand("Default.USection"), false);
  }
  // Runs after a failed ASSERT too, so it undoes what a test may have left halfway. The order
  // matters: first the write fault, then the windows, and the base class last, since the windows
  // were built on its doc and shell.
  void TearDown() override {
    ZetSchrijfStoring(nullptr);
    for (QWidget* w : QApplication::topLevelWidgets())
      if (auto* e = qobject_cast<EigenschappenVenster*>(w)) {
        e->EmergencyClose = false;
        e->close();
      }
    // Cleared before the remaining windows close, so that an editor among them does not close with
    // a change still pending.
    GebruikersBibliotheekVenster::Gewijzigd(false) = false;
    for (QWidget* w : QApplication::topLevelWidgets())
      if (w->isWindow() && w->objectName().startsWith("T")) w->close();
    // Deletion asked for with deleteLater waits for an event loop, which does not run here.
    // Sending the deferred deletes by hand removes the windows before the base class takes down
    // what they refer to.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    TabelVensterTest::TearDown();
  }
  // Opens the 2D editor with its questions replaced. The lambdas read antwoord and bestand when
  // they are called, so a test may change either after the editor is open. Slepen does nothing, so
  // a test that drags must send the drop events itself.
  GebruikersBibliotheekVenster2D* Editor() {
    auto* v = new GebruikersBibliotheekVenster2D(doc, shell, SectieOntvangersVanEigenschappen(), nullptr);
    v->VraagTekst = [this](const std::string&, const std::string&) { return antwoord; };
    v->KiesBestand = [this](bool) { return bestand; };
    v->Slepen = [] {};
    v->show();
    return v;
  }
  // No value stands for a cancelled question, which differs from an empty answer.
  std::optional<std::string> antwoord;
  // Serves both opening and saving, because the lambda ignores its bool; set it before clicking
  // either button.
  std::string bestand;
};

TEST_F(SectieVensters, StandaardBibliotheekGesorteerdEnGetoond) {
  auto* v = Editor();
  EXPECT_EQ(kvtest::Kind<QLabel>(*v, "Label5")->text(), "Default.USection");
  ASSERT_EQ(kvtest::Kind<QTreeWidget>(*v, "TreeView1")->topLevelItemCount(), 2);
  // SetUp writes Timber before Steel and IPE 300 before HEA 200, so these two checks fail if the
  // order of the file is kept.
  EXPECT_EQ(kvtest::Kind<QTreeWidget>(*v, "TreeView1")->topLevelItem(0)->text(0), "Steel");
  EXPECT_EQ(kvtest::Kind<QTreeWidget>(*v, "TreeView1")->topLevelItem(0)->child(0)->text(0), "HEA 200");
  v->Kies(v->Zoek("IPE 300"));
  // The box holds formatted text with a leading space, not the bare number 8.356e-5, so the
  // comparison is on the exact string.
  EXPECT_EQ(v->Vakken[3]->text(), " 8.35600E-05");
  EXPECT_FALSE(GebruikersBibliotheekVenster::Gewijzigd(false));  // showing changes nothing
  EXPECT_TRUE(kvtest::Kind<QAbstractButton>(*v, "BitBtn1")->isEnabled());
  EXPECT_FALSE(kvtest::Kind<QAbstractButton>(*v, "Button1")->isEnabled());
}

// A library is saved where the user may write: the sections folder when it may be written,
// else the user's own folder (the program's shipped libraries are protected); opened from
// the sections folder. A default library the user saved there is the one shown.
TEST_F(SectieVensters, OpslaanInDeEigenMapVanDeGebruiker) {
  // These folders are shared by the whole program, so the old value is kept and put back at the
  // end.
  const UitvoerMappen vorige = uitvoerMappen();
  uitvoerMappen().Gebruiker = map.bestand("gebruiker");
  // Protecting the sections folder is what sends saving elsewhere. BibliotheekMap(false) still
  // gives that folder for opening, while BibliotheekMap(true) gives the user's own.
  uitvoerMappen().Beschermd = {map.pad().string()};
  auto* v = Editor();
  EXPECT_EQ(v->BibliotheekMap(false), map.pad().string());
  const std::string eigen = v->BibliotheekMap(true);
  // Both paths are normalised, since they may name one folder with different separators.
  EXPECT_EQ(std::filesystem::path(eigen).lexically_normal(),
            std::filesystem::path(map.bestand("gebruiker") + "/").lexically_normal());
  EXPECT_TRUE(std::filesystem::is_directory(eigen));
  v->close();
  SchrijfGebruikersBibliotheek({{0, "Own", "", {}}, {1, "Mine", "Mine", kIPE}},
                               (std::filesystem::path(eigen) / "Default.USection").string(), false);
  // A second editor is needed to read the library just written. Its single category Own, against
  // two in the sections folder, shows which of the two default files was chosen.
  auto* w = Editor();
  ASSERT_EQ(kvtest::Kind<QTreeWidget>(*w, "TreeView1")->topLevelItemCount(), 1);
  EXPECT_EQ(kvtest::Kind<QTreeWidget>(*w, "TreeView1")->topLevelItem(0)->text(0), "Own");
  // The protection is lifted while the editor is open: the folder for saving is worked out at the
  // call, not remembered from the opening.
  uitvoerMappen().Beschermd.clear();
  EXPECT_EQ(w->BibliotheekMap(true), map.pad().string() + "/");
  uitvoerMappen() = vorige;
}

TEST_F(SectieVensters, KommaIsDecimaalpuntEnGekopieerdNietBijAnnuleren) {
  auto* v = Editor();
  QTreeWidgetItem* ipe = v->Zoek("IPE 300");
  v->Kies(ipe);
  // Emptied first, because keyClicks types into the text that is already there.
  v->Vakken[0]->clear();
  QTest::keyClicks(v->Vakken[0], "1,5");
  EXPECT_EQ(v->Vakken[0]->text(), "1.5");
  // Typing must reach the values kept with the tree item, not just the box, and must mark the
  // library as changed.
  EXPECT_EQ(v->Waarden(ipe)[0], 1.5);
  EXPECT_TRUE(GebruikersBibliotheekVenster::Gewijzigd(false));

  const int voor = ipe->parent()->childCount();
  antwoord.reset();  // cancelled
  Klik(v, "Button3");
  EXPECT_EQ(ipe->parent()->childCount(), voor);
  antwoord = "  IPE 300 copy ";
  Klik(v, "Button3");
  QTreeWidgetItem* kopie = v->Zoek("IPE 300 copy");  // trimmed
  ASSERT_NE(kopie, nullptr);
  // Index 3 is compared because index 0 of the source was changed to 1.5 above and no longer
  // equals the constant.
  EXPECT_EQ(v->Waarden(kopie)[3], kIPE[3]);
}

TEST_F(SectieVensters, SleepGeeftDeGesleepteSectieAanDeStaaf) {
  auto* tabel = new StaafEigenschappenVenster2D(doc, shell);
  tabel->Toon(nullptr);
  auto* v = Editor();
  v->Kies(v->Zoek("HEA 200"));               // shown
  // HEA 200 is on show while IPE 300 is dragged. If the session took the section shown instead of
  // the item dragged, the next check would find HEA 200.
  v->SleepBegonnen(v->Zoek("IPE 300"));      // dragged at once, not shown before
  EXPECT_EQ(doc.sessie().GekozenProfiel2D.BeschrijvingProfiel, "IPE 300");

  // The drop on the number of bar 2 (grid row 3).
  StringGrid* g = kvtest::Kind<StringGrid>(tabel, "StringGrid1");
  // The bar numbers are in the vertical header, so the events go to its viewport and not to that
  // of the cells.
  QWidget* kop = g->verticalHeader()->viewport();
  // Grid rows count the fixed rows and header sections do not, hence the subtraction. The added 3
  // pixels put the point inside the section instead of on its edge.
  const QPoint p(5, g->verticalHeader()->sectionViewportPosition(3 - g->FixedRows()) + 3);
  QMimeData mime;
  mime.setData("application/x-kalvoran-sectie2d", "IPE 300");
  QDragEnterEvent in(p, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(kop, &in);
  EXPECT_TRUE(in.isAccepted());
  QDropEvent los(p, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(kop, &los);
  const Model& m = doc.model();
  // The name and the values count bars from 0, so bar 2 is index 1. Library index 2 lands in
  // column 1 and index 3 in column 2.
  EXPECT_EQ(m.StEig.STAAFTYPE[1], "IPE 300");
  EXPECT_EQ(m.StEig.SE[1][1], kIPE[2]);
  EXPECT_EQ(m.StEig.SE[1][2], kIPE[3]);
  EXPECT_EQ(m.StEig.SE[0][1], 0.01);  // bar 1 untouched
  EXPECT_EQ(g->Cel(1, 3), "IPE 300");
}

TEST_F(SectieVensters, MisluktOpslaanHoudtOudeBestandenEnWijziging) {
  auto* v = Editor();
  const std::string oud = kvtest::LeesBestand(map.bestand("Default.USection"));
  antwoord = "Concrete";
  v->Kies(v->Zoek("Steel"));
  // Adds a category named by antwoord. This gives the library a change to lose and a word,
  // Concrete, to look for in the file afterwards.
  Klik(v, "Button5");
  ASSERT_TRUE(GebruikersBibliotheekVenster::Gewijzigd(false));
  bestand = map.bestand("Default.USection");
  // The fault covers one click only. The same button is pressed again further on and must then
  // succeed, which shows that the failure left the editor able to save.
  ZetSchrijfStoring(&FaaltAltijd);
  Klik(v, "BitBtn5");
  ZetSchrijfStoring(nullptr);
  // The writer's own words: the file and the cause, not a denial by Windows.
  ASSERT_FALSE(shell.Berichten().empty());
  const std::string melding = shell.Berichten().back().tekst;
  EXPECT_NE(melding, T(4906));
  // The name stops at the dot because a library is a pair of files, .USection and .DT2, and the
  // message may name either.
  EXPECT_NE(melding.find(map.bestand("Default.")), std::string::npos) << melding;
  EXPECT_NE(melding.find(std::strerror(EACCES)), std::string::npos) << melding;
  // After a failure the change still counts as unsaved and the old file is unchanged byte for
  // byte. Clearing the flag too early would let the user close and lose the work.
  EXPECT_TRUE(GebruikersBibliotheekVenster::Gewijzigd(false));
  EXPECT_EQ(kvtest::LeesBestand(map.bestand("Default.USection")), oud);
  Klik(v, "BitBtn5");
  EXPECT_FALSE(GebruikersBibliotheekVenster::Gewijzigd(false));
  EXPECT_NE(kvtest::LeesBestand(map.bestand("Default.USection")).find("Concrete"), std::string::npos);
}

TEST_F(SectieVensters, OnleesbareBibliotheekLaatBoomOfWistNaam) {
  auto* v = Editor();
  // B is indented three levels directly below A, so the tree file skips levels. The companion
  // exists but is empty in the first attempt and is absent in the second; that difference alone
  // decides whether the tree is kept or emptied.
  kvtest::SchrijfBestand(map.bestand("Kapot.USection"), "A\r\n\t\t\tB\r\n");
  kvtest::SchrijfBestand(map.bestand("Kapot.DT2"), "");
  bestand = map.bestand("Kapot.USection");
  Klik(v, "BitBtn4");
  EXPECT_EQ(kvtest::Kind<QTreeWidget>(*v, "TreeView1")->topLevelItemCount(), 2);  // the tree keeps what it held
  EXPECT_EQ(kvtest::Kind<QLabel>(*v, "Label5")->text(), "Default.USection");
  std::filesystem::remove(map.bestand("Kapot.DT2"));
  Klik(v, "BitBtn4");
  EXPECT_TRUE(Gemeld(T(2215)));
  EXPECT_EQ(kvtest::Kind<QTreeWidget>(*v, "TreeView1")->topLevelItemCount(), 0);
  EXPECT_EQ(kvtest::Kind<QLabel>(*v, "Label5")->text(), "");  // a later save does not write over the library
}

TEST_F(SectieVensters, BibliotheekDieNietBijElkaarHoortLaatBoomOfWordtHersteldMetMelding) {
  auto* v = Editor();
  auto* boom = kvtest::Kind<QTreeWidget>(*v, "TreeView1");
  // A companion cut off after its first record: refused naming the file, the tree kept.
  const BibliotheekBestanden b =
      MaakBibliotheekBestanden({{0, "A", "", {}}, {1, "B", "B", kGL}, {1, "C", "C", kGL}}, false);
  kvtest::SchrijfBestand(map.bestand("Kapot.USection"), b.boom);
  // Cuts the values just before the record of C. The tree file still names two sections, B and C,
  // against one record, which is the count the message has to give.
  kvtest::SchrijfBestand(map.bestand("Kapot.DT2"), b.waarden.substr(0, b.waarden.find("C\r\n")));
  bestand = map.bestand("Kapot.USection");
  Klik(v, "BitBtn4");
  const std::string melding = shell.Berichten().back().tekst;
  // Searching backwards from position 0 can match only at the start, so this tests that the
  // message begins with the fixed text.
  EXPECT_EQ(melding.rfind(T(9764), 0), 0u) << melding;
  EXPECT_NE(melding.find(map.bestand("Kapot.DT2") + " holds 1 record"), std::string::npos) << melding;
  EXPECT_EQ(boom->topLevelItemCount(), 2);
  EXPECT_EQ(kvtest::Kind<QLabel>(*v, "Label5")->text(), "Default.USection");
  // A first name that an earlier version wrote like a byte-order mark: read as written, said.
  kvtest::SchrijfBestand(map.bestand("Kapot.USection"), "\xFF\xFE A\r\n\tB\r\n");
  // One section and one record now agree, so the odd name is the only thing left to report, and it
  // gives a warning instead of a refusal.
  kvtest::SchrijfBestand(map.bestand("Kapot.DT2"), b.waarden.substr(0, b.waarden.find("C\r\n")));
  Klik(v, "BitBtn4");
  ASSERT_EQ(boom->topLevelItemCount(), 1);
  EXPECT_EQ(boom->topLevelItem(0)->text(0), QString::fromUtf8("\u00ff\u00fe A"));
  EXPECT_EQ(shell.Berichten().back().soort, BoxSoort::Waarschuwing);
  EXPECT_NE(shell.Berichten().back().tekst.find(map.bestand("Kapot.USection")), std::string::npos);
}

TEST_F(SectieVensters, OverdrachtNaarGeneratorSamenstellerOfNiemand) {
  auto* v = Editor();
  v->Kies(v->Zoek("IPE 300"));
  Klik(v, "BitBtn1");
  EXPECT_TRUE(Gemeld(T(2216)));  // no receiver

  auto* g = StaafEigenschapGenerator2D::Open(doc, shell);
  Klik(v, "BitBtn1");
  EXPECT_EQ(kvtest::Kind<QLineEdit>(*g, "Edit1")->text(), "IPE 300");
  // The generator is expected to show the same text as the editor, so strings are compared and no
  // rounding comes in.
  EXPECT_EQ(kvtest::Kind<QLineEdit>(*g, "MaskEdit6")->text(), v->Vakken[3]->text());
  EXPECT_EQ(kvtest::Kind<QLineEdit>(*g, "MaskEdit10")->text(), v->Vakken[7]->text());

  // With a composer open a category sends its own sections only.
  auto* s = new OntwerpLijstSamensteller(doc, shell, nullptr, Dimensie::TweeD);
  s->show();
  v->Kies(v->Zoek("Steel"));
  ASSERT_TRUE(kvtest::Kind<QAbstractButton>(*v, "BitBtn1")->isEnabled());
  Klik(v, "BitBtn1");
  // Steel holds two sections; a third row would mean that GL24h from Timber had come along. The
  // generator is still open, yet the category goes to the composer.
  ASSERT_EQ(s->Rijen().size(), 2u);
  EXPECT_EQ(s->Rijen()[0].Naam, "HEA 200");
  // A composer row is numbered differently from the library: the moment at library index 3 sits at
  // index 1 here.
  EXPECT_EQ(s->Rijen()[1].Waarden[1], kIPE[3]);
  EXPECT_TRUE(kvtest::Kind<QAbstractButton>(*s, "BitBtn1")->isEnabled());
}

// The 3D editor hands a section to the 3D generator, each value into the box of its
// quantity, and a category to the 3D composer with every value in its column.
TEST_F(SectieVensters, Overdracht3DNaarGeneratorEnSamensteller) {
  kvtest3d::ModelBouwer3D b;
  b.Knoop(0, 0, 0);
  b.Knoop(4, 0, 0);
  // Replaces the 2D model of SetUp, because the generator opened below is the 3D one.
  b.Staaf(1, 2, 2.1e8, 8.1e7, 5.381e-3, 2.01e-7, 8.356e-5, 6.04e-6);
  b.m.Eenheden = {1, 1};
  b.m.StatischeBerekening3D = true;
  doc.model() = b.m;
  // Stored order: density, E, Poisson, A, Ix, Iy, Iz, beta, two shape factors, four moduli.
  const std::vector<double> ipe = {7850, 2.1e8, 0.3, 5.381e-3, 2.01e-7, 8.356e-5, 6.04e-6, 0, 1.2, 1.3,
                                   5.571e-4, 5.572e-4, 8.05e-5, 8.06e-5};
  SchrijfGebruikersBibliotheek({{0, "Steel", "", {}}, {1, "IPE 300", "IPE 300", ipe}}, map.bestand("Default.USection3D"),
                               true);
  // Set up by hand with the same answers, since Editor() makes the 2D window only.
  auto* v = new GebruikersBibliotheekVenster3D(doc, shell, SectieOntvangersVanEigenschappen(), nullptr);
  v->VraagTekst = [this](const std::string&, const std::string&) { return antwoord; };
  v->KiesBestand = [this](bool) { return bestand; };
  v->Slepen = [] {};
  v->show();
  ASSERT_NE(v->Zoek("IPE 300"), nullptr);
  v->Kies(v->Zoek("IPE 300"));

  auto* g = StaafEigenschapGenerator3D::Open(doc, shell);
  ASSERT_NE(g, nullptr);
  Klik(v, "BitBtn1");
  // Reads a box back as a number. A text that does not parse is reported with the name of the box
  // and gives 0, so the comparison after it fails as well.
  const auto getal = [g](const char* naam) {
    double x = 0;
    EXPECT_TRUE(ParseReal(kvtest::Kind<QLineEdit>(g, naam)->text().toStdString(), x)) << naam;
    return x;
  };
  EXPECT_EQ(kvtest::Kind<QLineEdit>(g, "Edit1")->text(), "IPE 300");
  ExpectRel(getal("MaskEdit10"), 5.381e-3, 1e-4);  // area
  ExpectRel(getal("MaskEdit9"), 2.01e-7, 1e-4);    // torsion
  ExpectRel(getal("MaskEdit8"), 8.356e-5, 1e-4);   // about Y
  ExpectRel(getal("MaskEdit6"), 6.04e-6, 1e-4);    // about Z
  ExpectRel(getal("MaskEdit5"), 0.3, 1e-9);        // Poisson
  // The neighbouring moduli 5.571e-4 and 5.572e-4 differ by about 1.8e-4 relative, more than the
  // tolerance of 1e-4, so swapped boxes are still noticed.
  ExpectRel(getal("MaskEdit13"), 5.571e-4, 1e-4);
  ExpectRel(getal("MaskEdit16"), 8.06e-5, 1e-4);
  g->close();

  // With the 3D composer open the category goes there.
  auto* s = new OntwerpLijstSamensteller(doc, shell, nullptr, Dimensie::DrieD);
  s->show();
  EXPECT_EQ(s->objectName(), "TKV2_3DInlezenOntwerp");
  v->Kies(v->Zoek("Steel"));
  Klik(v, "BitBtn1");
  ASSERT_EQ(s->Rijen().size(), 1u);
  EXPECT_EQ(s->Rijen()[0].Naam, "IPE 300");
  const std::vector<double> w = s->Rijen()[0].Waarden;
  ASSERT_GE(w.size(), 9u);
  // The composer is compared exactly, because its rows hold numbers and not formatted text. Stored
  // positions 3, 4, 5, 6, 10 and 13 are expected at 0, 1, 3, 4, 5 and 8.
  EXPECT_EQ(w[0], 5.381e-3);
  EXPECT_EQ(w[1], 2.01e-7);
  EXPECT_EQ(w[3], 8.356e-5);
  EXPECT_EQ(w[4], 6.04e-6);
  EXPECT_EQ(w[5], 5.571e-4);
  EXPECT_EQ(w[8], 8.06e-5);
}

TEST_F(SectieVensters, KeuzeI2ZetI1UitHetVlakEnVoegtRijToe) {
  auto* s = new OntwerpLijstSamensteller(doc, shell, nullptr, Dimensie::TweeD);
  s->show();
  // Starts with one row, so that the test can tell appending from overwriting.
  s->ZetAantal(1);
  // The calculator and its choice of moment work on a document of their own.
  InvoerDocument eigen;
  eigen.model() = doc.model();
  const double voor = doc.model().KnikEnKip2D.IMomUitvlak;
  auto* c = new VeelhoekDoorsnedeVenster(eigen, shell, SectieOntvangersVanEigenschappen(), nullptr);
  c->show();
  c->Omtrek = {{0, 0}, {0.1, 0}, {0.1, 0.2}, {0, 0.2}};  // b 0.1, h 0.2 m
  kvtest::Kind<QLineEdit>(c, "Edit1")->setText("Plate");
  ASSERT_TRUE(c->BerekenClick());
  auto* k = OpenVenster<TraagheidsmomentKeuzeVenster>();
  ASSERT_NE(k, nullptr);
  // The flag belongs to the session of the document the calculator was given; the other document
  // must not notice the calculation.
  EXPECT_TRUE(eigen.sessie().SectieNaarGeneratie);
  EXPECT_FALSE(doc.sessie().SectieNaarGeneratie);
  kvtest::Kind<QAbstractButton>(k, "RadioButton2")->setChecked(true);
  Klik(k, "BitBtn1");
  // I1 is b h³ / 12 = 6.667e-5 and I2 is h b³ / 12 = 1.667e-5. With I2 chosen for the plane, I1 is
  // what remains for out of the plane.
  const double I1 = 0.1 * 0.008 / 12, I2 = 0.2 * 0.001 / 12;
  ExpectRel(eigen.model().KnikEnKip2D.IMomUitvlak, I1, 1e-12);
  EXPECT_EQ(doc.model().KnikEnKip2D.IMomUitvlak, voor);
  ASSERT_EQ(s->Rijen().size(), 2u);  // appended after the row that was there
  EXPECT_EQ(s->Rijen()[1].Naam, "Plate");
  ExpectRel(s->Rijen()[1].Waarden[1], I2, 1e-12);
  // The modulus is I2 over half the width: 1.667e-5 / 0.05 = 3.333e-4.
  ExpectRel(s->Rijen()[1].Waarden[2], I2 / 0.05, 1e-12);
  EXPECT_TRUE(Gemeld(T(3734)));
  EXPECT_FALSE(eigen.sessie().SectieNaarGeneratie);
}

// The close box copies nothing and leaves the hand-over flag set; OK with no composer and no
// generator open sets the moment out of the plane, shows "n.a." in the width column of the
// open bar-property window, clears the flag and says nothing.
TEST_F(SectieVensters, KeuzeSluitknopEnOKZonderOntvanger) {
  // This list is indexed by the bar number itself, so bar 2 is index 2, whereas SE below counts
  // from 0 and has bar 2 at index 1.
  doc.model().StEig.PrismatischeStaaf = {true, true, false, true};  // bar 2 tapered
  auto* e = new StaafEigenschappenVenster2D(doc, shell);
  e->Toon(nullptr);
  StringGrid* algemeen = kvtest::Kind<StringGrid>(*e, "StringGrid1");
  const double breedte = doc.model().StEig.SE[1][10];
  // Makes sure the column does not show "n.a." beforehand; otherwise the check after OK would
  // prove nothing.
  ASSERT_NE(algemeen->Cel(KolBreedte, EigenschappenGrid::Rij(2)), T(863));
  auto* c = new VeelhoekDoorsnedeVenster(doc, shell, SectieOntvangersVanEigenschappen(), nullptr);
  c->show();
  c->Omtrek = {{0, 0}, {0.1, 0}, {0.1, 0.2}, {0, 0.2}};  // b 0.1, h 0.2 m
  ASSERT_TRUE(c->BerekenClick());
  auto* k = OpenVenster<TraagheidsmomentKeuzeVenster>();
  ASSERT_NE(k, nullptr);
  const double voor = doc.model().KnikEnKip2D.IMomUitvlak;
  k->close();
  // Lets the closed window really go, so that the search below does not find it and the second
  // calculation has to bring up a new one.
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(OpenVenster<TraagheidsmomentKeuzeVenster>(), nullptr);
  EXPECT_TRUE(doc.sessie().SectieNaarGeneratie);
  EXPECT_EQ(doc.model().KnikEnKip2D.IMomUitvlak, voor);
  EXPECT_NE(algemeen->Cel(KolBreedte, EigenschappenGrid::Rij(2)), T(863));

  ASSERT_TRUE(c->BerekenClick());
  k = OpenVenster<TraagheidsmomentKeuzeVenster>();
  ASSERT_NE(k, nullptr);
  const auto berichten = shell.Berichten().size();
  Klik(k, "BitBtn1");
  // No radio button was touched, so the window's own choice applies: I1 in the plane, which leaves
  // 1.667e-5 out of it.
  ExpectRel(doc.model().KnikEnKip2D.IMomUitvlak, 0.2 * 0.001 / 12, 1e-12);  // I2 out of the plane
  for (int b = 1; b <= 3; ++b) EXPECT_EQ(algemeen->Cel(KolBreedte, EigenschappenGrid::Rij(b)), T(863)) << b;
  EXPECT_FALSE(doc.sessie().SectieNaarGeneratie);
  EXPECT_EQ(shell.Berichten().size(), berichten);
  EXPECT_EQ(doc.model().StEig.SE[1][10], breedte);  // the stored width stays
}

TEST_F(SectieVensters, SamengesteldAlleenSIEnNaarGenerator) {
  // The first unit differs from the accepted case below, and the calculator then refuses to open:
  // it returns null with a message.
  doc.model().Eenheden = {0, 1};
  EXPECT_EQ(OpenSamengesteldeDoorsnede(doc, shell, nullptr), nullptr);
  EXPECT_TRUE(Gemeld(T(1120)));
  doc.model().Eenheden = {1, 2};  // kN and mm
  auto* c = static_cast<SamengesteldeDoorsnedeVenster*>(OpenSamengesteldeDoorsnede(doc, shell, nullptr));
  ASSERT_NE(c, nullptr);
  // IPE 300 by its dimensions; the library gives A 53.81 cm², Iy 8356 cm⁴.
  kvtest::Kind<QLineEdit>(c, "MaskEdit1")->setText("150");
  kvtest::Kind<QLineEdit>(c, "MaskEdit2")->setText("300");
  // A decimal comma on purpose: it must count as 7.1.
  kvtest::Kind<QLineEdit>(c, "MaskEdit3")->setText("7,1");
  kvtest::Kind<QLineEdit>(c, "MaskEdit4")->setText("10.7");
  kvtest::Kind<QLineEdit>(c, "MaskEdit5")->setText("15");
  kvtest::Kind<QLineEdit>(c, "Edit1")->setText("IPE 300");
  Klik(c, "BitBtn1");
  ASSERT_EQ(c->Items().size(), 1u);
  // Without an open generator the section has nowhere to go and the click only gives a message.
  // The item stays, so the same click works once the generator is there.
  Klik(c, "BitBtn3");
  EXPECT_TRUE(Gemeld("The generation window is falsely closed !!"));
  auto* g = StaafEigenschapGenerator2D::Open(doc, shell);
  Klik(c, "BitBtn3");
  double A = 0, I = 0;
  ASSERT_TRUE(ParseReal(kvtest::Kind<QLineEdit>(*g, "MaskEdit5")->text().toStdString(), A));
  ASSERT_TRUE(ParseReal(kvtest::Kind<QLineEdit>(*g, "MaskEdit6")->text().toStdString(), I));
  // In mm: flanges 2 * 150 * 10.7 = 3210, web 278.6 * 7.1 = 1978 and four fillets of radius 15
  // together 193, making 5381. The moment 8.356e-5 m⁴ is 8.356e7 mm⁴.
  ExpectRel(A, 5381.0, 5e-4);
  ExpectRel(I, 8.356e7, 5e-4);
  EXPECT_EQ(kvtest::Kind<QLineEdit>(*g, "Edit1")->text(), "IPE 300");
}

// The 3D calculators hand a section on to the 3D bar-property generator with its Beta field
// empty, so that each bar keeps its own angle: a "0" there would turn every bar generated.
TEST_F(SectieVensters, Naar3DGeneratorZonderBeta) {
  kvtest3d::ModelBouwer3D b;
  b.Knoop(0, 0, 0);
  b.Knoop(4, 0, 0);
  b.Staaf(1, 2, 2.1e8, 8.1e7, 5.381e-3, 2.01e-7, 8.356e-5, 6.04e-6);
  b.m.Eenheden = {1, 1};
  b.m.StatischeBerekening3D = true;
  doc.model() = b.m;
  ASSERT_EQ(doc.model().ProgrammaModus, "Kalvo3D");
  // One way of handing a section on, with a name for the trace. The function returns void because
  // a failing ASSERT leaves by a plain return; it ends that function only, not the loop that calls
  // it.
  struct Geval {
    const char* naam;
    std::function<void()> geefDoor;
  };
  const Geval gevallen[] = {
      {"arbitrary section",
       [this] {
         auto* c = new VeelhoekDoorsnedeVenster(doc, shell, SectieOntvangersVanEigenschappen(), nullptr);
         c->show();
         c->Omtrek = {{0, 0}, {0.1, 0}, {0.1, 0.2}, {0, 0.2}};
         kvtest::Kind<QLineEdit>(c, "Edit1")->setText("Plate");
         ASSERT_TRUE(c->BerekenClick());
         c->NaarGeneratorClick();
         EXPECT_TRUE(Gemeld(T(3735)));
         c->close();
       }},
      {"composed section",
       [this] {
         auto* c = static_cast<SamengesteldeDoorsnedeVenster*>(OpenSamengesteldeDoorsnede(doc, shell, nullptr));
         ASSERT_NE(c, nullptr);
         kvtest::Kind<QLineEdit>(c, "MaskEdit1")->setText("150");
         kvtest::Kind<QLineEdit>(c, "MaskEdit2")->setText("300");
         kvtest::Kind<QLineEdit>(c, "MaskEdit3")->setText("7.1");
         kvtest::Kind<QLineEdit>(c, "MaskEdit4")->setText("10.7");
         kvtest::Kind<QLineEdit>(c, "MaskEdit5")->setText("15");
         kvtest::Kind<QLineEdit>(c, "Edit1")->setText("IPE 300");
         Klik(c, "BitBtn1");
         ASSERT_EQ(c->Items().size(), 1u);
         Klik(c, "BitBtn3");  // to the generator
         c->close();
       }},
  };
  for (const Geval& g : gevallen) {
    SCOPED_TRACE(g.naam);
    // Forgets earlier messages, so that a report found by Gemeld comes from this case and not from
    // the one before.
    shell.Wis();
    auto* gen = StaafEigenschapGenerator3D::Open(doc, shell);
    ASSERT_NE(gen, nullptr);
    QLineEdit* beta = kvtest::Kind<QLineEdit>(*gen, "MaskEdit7");
    QLineEdit* oppervlak = kvtest::Kind<QLineEdit>(*gen, "MaskEdit10");
    // Both boxes start empty. The area must be filled afterwards, which proves that the hand-over
    // took place; without that, an empty Beta would also pass when nothing arrived.
    beta->setText("");
    oppervlak->setText("");
    // The hand-over has to find this generator and not one left from the previous round, which is
    // why the loop ends by sending the deferred deletes.
    ASSERT_EQ(OpenVenster<StaafEigenschapGenerator3D>(), gen);
    g.geefDoor();
    EXPECT_FALSE(oppervlak->text().trimmed().isEmpty());  // the section arrived
    EXPECT_EQ(beta->text(), "");
    gen->close();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
}

}  // namespace
}  // namespace sectievensters_test

#include "mainwindow/ui/hoofdvenster.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <QTextEdit>
#include <QTimer>
#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <filesystem>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "calculation/ui/modeaantalvenster.h"
#include "calculation/ui/startberekeningvenster.h"
#include "core/opnameshell.h"
#include "core/svgcanvas.h"
#include "examples/ui/voorbeelden3dvenster.h"
#include "examples/ui/voorbeeldkeuzevenster.h"
#include "files/recentbestanden.h"
#include "files/settingsstore.h"
#include "files/uitvoermap.h"
#include "influencelines/ui/invloedslijnenvenster.h"
#include "input2d/ui/knopenvenster2d.h"
#include "mainwindow/hoofdmenutabel.h"
#include "mainwindow/recentebestanden.h"
#include "mainwindow/ui/berekeningstypevenster.h"
#include "mainwindow/ui/bestandkiezer.h"
#include "mainwindow/ui/hoofdvensterhulp.h"
#include "mainwindow/ui/invoerstatusvenster.h"
#include "mainwindow/ui/startberekeningopdracht.h"
#include "model/model.h"
#include "modelfiles/invoerbestand2d.h"
#include "modelfiles/invoerbestand3d.h"
#include "modelfiles/veiligheidsopslag.h"
#include "plot2d/ui/staafdiagramvenster.h"
#include "report/ui/rapporteditor.h"
#include "results3d/ui/numeriekeuitvoervenster.h"
#include "support/kind.h"
#include "support/modelbouwer2d.h"
#include "support/modelvergelijking.h"
#include "support/testhulp.h"
#include "texts/localizer.h"
#include "windows/ui/openvensters.h"
#include "windows/ui/stringgrid.h"
#include "windows/ui/tabelvenster.h"

namespace fs = std::filesystem;

namespace hoofdvenster_test {
namespace {

// File dialogs that answer from a script: each call takes the next path ("" = cancel).
class ScriptKiezer : public BestandKiezer {
 public:
  explicit ScriptKiezer(std::deque<std::string>& paden) : paden_(paden) {}
  std::optional<Keuze> Openen(QWidget*, const std::string&, const std::string&, const std::string&,
                              int) override {
    return Volgende();
  }
  std::optional<Keuze> Opslaan(QWidget*, const std::string&, const std::string&, const std::string&,
                               const std::string& voorstel, int) override {
    voorstellen.push_back(voorstel);
    return Volgende();
  }
  std::vector<std::string> voorstellen;

 private:
  std::optional<Keuze> Volgende() {
    if (paden_.empty()) {
      ADD_FAILURE() << "unexpected file dialog";
      return std::nullopt;
    }
    const std::string p = paden_.front();
    paden_.pop_front();
    if (p.empty()) return std::nullopt;
    return Keuze{p, 1};
  }
  std::deque<std::string>& paden_;
};

std::string T(int positie) { return TResourceLocalizer::Tekst(20000, positie); }

bool Bevat(const OpnameShell& s, const std::string& tekst) {
  for (const auto& b : s.Berichten())
    if (b.tekst == tekst) return true;
  return false;
}

// A frame of two nodes and one bar, written as a model file.
void SchrijfPortaal(const std::string& pad, const char* modus = "Kalvo2D", bool statisch = true,
                    double xJ = 5.0) {
  Model m;
  Instellingen in;
  InitialiseerGegevens(m, in);
  m.ProgrammaModus = modus;
  const bool drieD = std::string(modus) == "Kalvo3D";
  m.AantalKnopen = 2;
  m.KnoopCoordinaten = drieD ? std::vector<std::vector<double>>{{0, 0, 0}, {xJ, 0, 0}}
                             : std::vector<std::vector<double>>{{0, 0}, {xJ, 0}};
  m.AantalStaven = 1;
  m.StaafKnopen = {{1, 2}};
  // Both nodes fixed, and in 2D the bar hinged at both ends (stiffnesses 0).
  m.Opleggingen.assign(3, std::vector<double>(drieD ? 6 : 3, 0.0));
  if (!drieD) m.StaafAansluitingen.assign(1, TStaafAansluitingen{});
  m.StatischeBerekening = statisch;
  m.StatischeBerekening3D = statisch;
  OpnameShell s;
  const bool ok = drieD ? SchrijfInvoer3D(m, pad, true, in, s) : SchrijfInvoer2D(m, pad, true, in, s);
  ASSERT_TRUE(ok) << pad;
}

class MainFormTest : public ::testing::Test {
 protected:
  void SetUp() override {
    SetSettingsFile(map.bestand("conf/KALVO2.Instel.ini"));
    instellingen() = Instellingen{};
    // Every file the program writes by itself (safety copy, echo) goes to the test folder.
    Instellingen in;
    in.DefaultDirectory = map.pad().string() + "/";
    SchrijfDefaultDirectory(in);
  }
  void TearDown() override {
    SetSettingsFile("");
    LeesRecenteInvoerBestanden();
    LeesRecenteTekstBestanden();
  }
  std::unique_ptr<HoofdVenster> Maak(const QStringList& argumenten = {}) {
    auto w = std::make_unique<HoofdVenster>(argumenten, &shell);
    w->ZetBestandKiezer(std::make_unique<ScriptKiezer>(paden));
    if (argumenten.isEmpty()) kvtest::StartIn2D(*w);
    return w;
  }
  /// The main window on the screen with the two-node frame read from "portaal.kvi".
  std::unique_ptr<HoofdVenster> OpenPortaal() {
    const std::string pad = map.bestand("portaal.kvi");
    SchrijfPortaal(pad);
    auto w = Maak();
    w->show();
    paden = {pad};
    w->InlezenGegClick();
    return w;
  }

  kvtest::TijdelijkeMap map;
  OpnameShell shell;
  std::deque<std::string> paden;
};

TEST_F(MainFormTest, OpstartenZonderModel) {
  auto w = Maak();
  EXPECT_EQ(w->windowTitle().toStdString(),
            "Kalvoran2D (2 dimensional frame program) Version: 10.60  ");
  EXPECT_EQ(w->document().model().AantalBasisBelastingen, 1);
  EXPECT_FALSE(w->document().sessie().VanafCommandLine);
  EXPECT_EQ(kvtest::Kind<QLabel>(*w, "Panel2")->text().toStdString(), "Statical");
  EXPECT_EQ(kvtest::Kind<QLabel>(*w, "Panel4")->text().toStdString(), "2-dimensional");
  EXPECT_EQ(kvtest::Kind<QLabel>(*w, "Panel5")->text().toStdString(), "[kN] , [m]");
  // Commands that need nothing can be chosen; saving waits for a model.
  EXPECT_TRUE(w->Actie("InlezenGeg")->isEnabled());
  EXPECT_FALSE(w->Actie("SchrijvenGeg")->isEnabled());
  EXPECT_TRUE(w->Actie("Typeberekening1")->isEnabled());
  EXPECT_TRUE(w->Actie("Voorbeeldinitialiseren2")->isEnabled());
  EXPECT_TRUE(w->Actie("Status1")->isEnabled());
  EXPECT_TRUE(w->Actie("Klembord1")->isEnabled());
  EXPECT_EQ(kvtest::Kind<QAction>(*w, "Staafeigenschappen1"), w->Actie("Staafeigenschappen1"));
  EXPECT_EQ(shell.Berichten().size(), 0u);
  // The bar-property window exists: without bars its item says that they come first.
  ASSERT_TRUE(w->Actie("Staafeigenschappen1")->isEnabled());
  w->Actie("Staafeigenschappen1")->trigger();
  ASSERT_EQ(shell.Berichten().size(), 1u);
  EXPECT_EQ(shell.Berichten()[0].tekst, TResourceLocalizer::Tekst(20000, 290));
}

// The main window provides every window service: none that a window calls is left empty.
TEST_F(MainFormTest, ElkeVensterdienstIsGegeven) {
  auto w = Maak();
  EXPECT_EQ(w->diensten().Ontbrekend(), std::vector<std::string>{});
  EXPECT_FALSE(VensterDiensten{}.Ontbrekend().empty());  // an empty object names what it lacks
}

// The status line and the menus follow the influence lines that a window switches on or off
// by their count (the influence-line table's OK says the model changed).
TEST_F(MainFormTest, StatusregelVolgtHetAantalInvloedslijnen) {
  auto w = Maak();
  const std::string statisch = kvtest::Kind<QLabel>(*w, "Panel2")->text().toStdString();
  Model& m = w->document().model();
  m.AantalInvloedslijnen = 2;
  w->document().MeldModelGewijzigd();
  EXPECT_EQ(kvtest::Kind<QLabel>(*w, "Panel2")->text().toStdString(), TResourceLocalizer::Tekst(20000, 82));
  EXPECT_FALSE(w->Actie("Staafbelastingen1")->isEnabled());
  m.AantalInvloedslijnen = 0;
  w->document().MeldModelGewijzigd();
  EXPECT_EQ(kvtest::Kind<QLabel>(*w, "Panel2")->text().toStdString(), statisch);
  EXPECT_TRUE(w->Actie("Staafbelastingen1")->isEnabled());
}

TEST_F(MainFormTest, StartMetModelOpDeOpdrachtregel) {
  SchrijfPortaal(map.bestand("Portaal.kvi"));
  kvtest::SchrijfBestand(map.bestand("Portaal.kvu"), "{\\rtf1 }");
  SchrijfPortaal(map.bestand("Mast.K3I"), "Kalvo3D");
  struct Geval {
    const char* naam;
    std::string argument;
    std::string model;
    const char* caption;
    bool gemeld;  // the read is reported at the first activation
    bool inLijst;
  };
  const Geval gevallen[] = {
      {"invoer", map.bestand("Portaal.kvi"), map.bestand("Portaal.kvi"),
       "Kalvoran2D (2 dimensional frame program) Version: 10.60  ", true, true},
      {"rapport", map.bestand("Portaal.kvu"), map.bestand("Portaal.kvi"),
       "Kalvoran2D (2 dimensional frame program) Version: 10.60  ", false, false},
      {"invoer_3d", map.bestand("Mast.K3I"), map.bestand("Mast.K3I"),
       "Kalvoran3D (3 dimensional frame program) Version: 10.60  ", true, true},
  };
  for (const Geval& g : gevallen) {
    SCOPED_TRACE(g.naam);
    shell.Wis();
    fs::remove(map.bestand("conf/GEGEVENS.INI"));
    auto w = Maak({QString::fromStdString(g.argument)});
    std::vector<std::string> getoond;
    w->ZetUitvoerPresentator([&](const std::string& pad) { getoond.push_back(pad); });

    const std::string& kvi = g.model;
    EXPECT_TRUE(w->document().sessie().VanafCommandLine);
    EXPECT_EQ(w->document().model().AantalKnopen, 2);
    EXPECT_EQ(w->document().model().AantalStaven, 1);
    EXPECT_EQ(w->document().sessie().Databestand, kvi);
    EXPECT_EQ(w->FilenameBestandExclExtensie, kvi.substr(0, kvi.size() - 4));
    EXPECT_EQ(w->windowTitle().toStdString(), g.caption + kvi);
    EXPECT_EQ(RecenteInvoerBestanden().Lijst()[0] == kvi, g.inLijst);
    EXPECT_TRUE(w->MenuStaat()["Coordinaten"].vink);

    // The first activation reports the file and shows its input echo; later ones do not.
    w->FormActivate();
    EXPECT_EQ(Bevat(shell, T(306) + kvi), g.gemeld);
    ASSERT_EQ(getoond.size(), 1u);
    // Beside the model, with its name.
    const std::string echo = kvi.substr(0, kvi.size() - 4) + (instellingen().RTFUitvoer ? "_Echo.rtf" : "_Echo.txt");
    EXPECT_EQ(getoond[0], echo);
    EXPECT_GT(kvtest::LeesBestand(echo).size(), 100u);
    const std::size_t berichten = shell.Berichten().size();
    w->FormActivate();
    EXPECT_EQ(getoond.size(), 1u);
    EXPECT_EQ(shell.Berichten().size(), berichten);
  }
}

TEST_F(MainFormTest, OnleesbaarBestandOpDeOpdrachtregelLeestNiets) {
  auto w = Maak({QString::fromStdString(map.bestand("ontbreekt.kvi"))});
  EXPECT_TRUE(w->document().sessie().VanafCommandLine);
  EXPECT_EQ(w->document().model().AantalKnopen, 0);
  EXPECT_EQ(w->document().sessie().Databestand, "");
  EXPECT_EQ(shell.Berichten().size(), 0u);
}

TEST_F(MainFormTest, OpenenWijzigenBewarenOpnieuwOpenen) {
  const std::string pad = map.bestand("ligger.kvi");
  SchrijfPortaal(pad);
  auto w = Maak();

  paden = {pad};
  w->InlezenGegClick();
  ASSERT_EQ(w->document().model().AantalKnopen, 2);
  EXPECT_EQ(w->document().sessie().Databestand, pad);
  // Read from a file that may be written: the model counts as saved under its own name.
  EXPECT_TRUE(w->document().sessie().Weggeschreven);
  EXPECT_TRUE(w->Actie("SchrijvenGeg")->isEnabled());
  EXPECT_EQ(RecenteInvoerBestanden().Lijst()[0], pad);

  // Change the model; saving writes over its own file without a dialog or a question.
  w->document().model().KnoopCoordinaten[1][0] = 6.5;
  shell.Wis();
  w->SchrijvenGegClick();
  EXPECT_TRUE(shell.Berichten().empty());
  EXPECT_TRUE(w->document().sessie().Weggeschreven);
  EXPECT_NE(kvtest::LeesBestand(pad).find("6.50000000000000E+0000"), std::string::npos);

  w->NieuwProbleem(false);
  EXPECT_EQ(w->document().model().AantalKnopen, 0);
  EXPECT_EQ(w->document().sessie().Databestand, "");
  EXPECT_EQ(w->FilenameBestandExclExtensie, "Untitled");
  EXPECT_FALSE(w->MenuStaat()["Coordinaten"].vink);

  paden = {pad};
  w->InlezenGegClick();
  ASSERT_EQ(w->document().model().AantalKnopen, 2);
  EXPECT_DOUBLE_EQ(w->document().model().KnoopCoordinaten[1][0], 6.5);
  // Nothing was entered before either read: no question at all.
  EXPECT_EQ(shell.OnverwachteVragen(), 0);

  // With a model in memory opening asks once whether it may be replaced, and only once.
  paden = {pad};
  shell.Wis();
  w->InlezenGegClick();
  EXPECT_EQ(shell.Teksten(), std::vector<std::string>{T(272)});
  EXPECT_EQ(shell.Berichten()[0].standaard, BoxAntwoord::Nee);  // Enter keeps the model
}

TEST_F(MainFormTest, OpenenWeigertEenVerkeerdeExtensie) {
  const std::string pad = map.bestand("tekening.dxf");
  kvtest::SchrijfBestand(pad, "0\nEOF\n");
  auto w = Maak();
  paden = {pad};
  w->InlezenGegClick();
  EXPECT_TRUE(Bevat(shell, T(271)));
  EXPECT_EQ(w->document().sessie().Databestand, "");
  EXPECT_EQ(RecenteInvoerBestanden().Lijst()[0], "");
}

TEST_F(MainFormTest, BewarenAlsNeeHoudtDeOudeNaamEnHetBestand) {
  const std::string a = map.bestand("a.kvi"), b = map.bestand("b.kvi");
  SchrijfPortaal(a);
  SchrijfPortaal(b, "Kalvo2D", true, 9.0);
  const std::string inhoudB = kvtest::LeesBestand(b);
  auto w = Maak({QString::fromStdString(a)});
  paden = {a};
  shell.Antwoord(BoxAntwoord::Ja);
  w->SchrijvenGegAlsClick();
  ASSERT_TRUE(w->document().sessie().Weggeschreven);

  // Save as b, answered No: nothing written, and the model keeps the name a, so that the
  // next save cannot write over b after all.
  w->document().model().KnoopCoordinaten[1][0] = 7.0;
  paden = {b};
  shell.Antwoord(BoxAntwoord::Nee);
  w->SchrijvenGegAlsClick();
  EXPECT_EQ(kvtest::LeesBestand(b), inhoudB);
  EXPECT_EQ(w->document().sessie().Databestand, a);
  w->SchrijvenGegClick();
  EXPECT_EQ(kvtest::LeesBestand(b), inhoudB);
  EXPECT_NE(kvtest::LeesBestand(a).find("7.00000000000000E+0000"), std::string::npos);
}

TEST_F(MainFormTest, BewarenAlsSchrijftAlleenHetModel) {
  // A save, and a safety copy of a model never saved, leave nothing beside the model but
  // the model itself: the preview picture goes to the cache, the copy to the user's folder.
  const std::string vorigeCache = VoorbeeldMap();
  const UitvoerMappen vorigeMappen = uitvoerMappen();
  auto w = Maak();  // sets the desktop's folders: the test's own after it
  VoorbeeldMap() = map.bestand("cache");
  uitvoerMappen().Gebruiker = map.bestand("gebruiker");
  kvtest::ModelBouwer2D b;
  b.Knoop(0, 0);
  b.Knoop(0, 4);
  b.Staaf(1, 2, 2.1e8, 0.01, 1e-4);
  w->document().model() = b.m;
  fs::create_directories(map.bestand("leeg"));
  Instellingen in = instellingen();
  in.DefaultDirectory = map.bestand("leeg") + "/";  // where a portal was saved
  VeiligheidsOpslag(false, w->document().model(), in, w->document().sessie(), shell, StandaardModelBestanden());
  EXPECT_TRUE(fs::is_empty(map.bestand("leeg")));
  EXPECT_TRUE(fs::exists(map.bestand("gebruiker/SafetyStore.kvi")));

  const std::string pad = map.bestand("leeg/hal.kvi");
  paden = {pad};
  w->ZetMenuItem("SchrijvenGegAls", true);
  w->Actie("SchrijvenGegAls")->trigger();
  QApplication::processEvents();
  std::vector<std::string> naast;
  for (const auto& e : fs::directory_iterator(map.bestand("leeg"))) naast.push_back(e.path().filename().string());
  EXPECT_EQ(naast, std::vector<std::string>{"hal.kvi"}) << ::testing::PrintToString(shell.Teksten());
  EXPECT_TRUE(fs::exists(VoorbeeldBestand2D(pad)));
  // The gauge's hint names where the next copy goes: now beside the saved model.
  EXPECT_EQ(VeiligheidsMapNaam(w->document().sessie().Databestand), map.bestand("leeg") + "/");
  VoorbeeldMap() = vorigeCache;
  uitvoerMappen() = vorigeMappen;
}

// Every road that asks a model's name (F8 on a model never saved, Save as) saves it with the
// extension of its dimension, so that the open dialog takes it again.
TEST_F(MainFormTest, ModelNaamZonderExtensieKrijgtDeExtensieVanZijnDimensie) {
  struct Geval {
    const char* naam;
    const char* modus;
    bool f8;
    const char* getypt;
    const char* bestand;
  };
  const Geval gevallen[] = {
      {"F8 2D", "Kalvo2D", true, "cant_lin", "cant_lin.kvi"},
      {"F8 3D", "Kalvo3D", true, "portals", "portals.k3i"},
      {"Save as 2D", "Kalvo2D", false, "cant_lin", "cant_lin.kvi"},
      {"Save as 3D", "Kalvo3D", false, "portals", "portals.k3i"},
  };
  for (const Geval& g : gevallen) {
    SCOPED_TRACE(g.naam);
    const bool drieD = std::string(g.modus) == "Kalvo3D";
    const std::string werk = map.bestand(std::string("werk_") + (g.f8 ? "f8_" : "als_") + (drieD ? "3d" : "2d"));
    fs::create_directories(werk);
    const std::string bron = map.bestand(std::string("bron") + (drieD ? ".k3i" : ".kvi"));
    SchrijfPortaal(bron, g.modus);
    auto kiezer = std::make_unique<ScriptKiezer>(paden);
    ScriptKiezer* k = kiezer.get();
    auto w = Maak();
    w->ZetBestandKiezer(std::move(kiezer));
    w->document().model().ProgrammaModus = g.modus;
    paden = {bron};
    w->InlezenGegClick();
    ASSERT_EQ(w->document().model().AantalKnopen, 2);
    // The model as one typed by hand: never saved, no file of its own.
    w->document().sessie().Weggeschreven = false;
    w->document().sessie().Databestand.clear();
    w->FilenameBestandExclExtensie = T(278);
    shell.Wis();

    paden = {werk + "/" + g.getypt};
    if (g.f8) {
      // Saved first, then checked: this frame has no bar properties, and the checks stop it.
      EXPECT_EQ(BerekeningStartenClick(*w), StartUitkomst::InvoerFouten);
      ASSERT_EQ(k->voorstellen.size(), 1u);
      EXPECT_EQ(fs::path(k->voorstellen[0]).filename().string(), std::string("Untitled") + (drieD ? ".k3i" : ".kvi"));
    } else {
      w->SchrijvenGegAlsClick();
    }
    const std::string opgeslagen = werk + "/" + g.bestand;
    EXPECT_TRUE(fs::exists(opgeslagen));
    EXPECT_FALSE(fs::exists(werk + "/" + g.getypt));
    EXPECT_EQ(w->document().sessie().Databestand, opgeslagen);
    EXPECT_EQ(RecenteInvoerBestanden().Lijst()[0], opgeslagen);

    // The open dialog takes it again.
    shell.Antwoord(BoxAntwoord::Ja);  // "already something entered"
    paden = {opgeslagen};
    w->InlezenGegClick();
    EXPECT_FALSE(Bevat(shell, T(271)));
    EXPECT_EQ(w->document().model().AantalKnopen, 2);
    EXPECT_EQ(w->document().model().ProgrammaModus, g.modus);
    w->werkblad()->closeAllSubWindows();
    QCoreApplication::processEvents();
  }
}

TEST_F(MainFormTest, F8SchrijftEenBestaandBestandAlleenNaEenJaOver) {
  // F8 on a model never saved, its name that of a file already there: asked first, Enter
  // answers No, and No leaves the file and calculates nothing.
  const std::string bron = map.bestand("bron.kvi"), ander = map.bestand("ander.kvi");
  SchrijfPortaal(bron);
  SchrijfPortaal(ander, "Kalvo2D", true, 9.0);
  const std::string inhoud = kvtest::LeesBestand(ander);
  auto w = Maak();
  paden = {bron};
  w->InlezenGegClick();
  w->document().sessie().Weggeschreven = false;
  w->document().sessie().Databestand.clear();
  shell.Wis();
  paden = {map.bestand("ander")};  // typed without its extension
  shell.Antwoord(BoxAntwoord::Nee);
  EXPECT_EQ(BerekeningStartenClick(*w), StartUitkomst::NietOpgeslagen);
  ASSERT_GE(shell.Berichten().size(), 1u);
  EXPECT_EQ(shell.Berichten()[0].tekst, T(276) + ander + T(277));
  EXPECT_EQ(shell.Berichten()[0].standaard, BoxAntwoord::Nee);
  EXPECT_EQ(kvtest::LeesBestand(ander), inhoud);
  EXPECT_EQ(OpenVenster<StartBerekeningVenster>(), nullptr);
}

TEST_F(MainFormTest, RecentBestandOpenenVraagtMetNeeOpEnter) {
  // Opening a file from the recent-file list replaces the model: Enter answers No, which
  // keeps it, in both dimensions.
  for (const char* modus : {"Kalvo2D", "Kalvo3D"}) {
    SCOPED_TRACE(modus);
    const bool drieD = std::string(modus) == "Kalvo3D";
    const std::string a = map.bestand(std::string("a") + (drieD ? ".k3i" : ".kvi"));
    const std::string b = map.bestand(std::string("b") + (drieD ? ".k3i" : ".kvi"));
    SchrijfPortaal(a, modus);
    SchrijfPortaal(b, modus, true, 9.0);
    auto w = Maak();
    w->document().model().ProgrammaModus = modus;
    paden = {b};
    w->InlezenGegClick();
    shell.Antwoord(BoxAntwoord::Ja);
    paden = {a};
    w->InlezenGegClick();
    ASSERT_EQ(RecenteInvoerBestanden().Lijst()[1], b);
    w->document().model().KnoopCoordinaten[1][0] = 7.0;  // a change not saved
    w->document().sessie().Weggeschreven = false;

    shell.Wis();
    shell.Antwoord(BoxAntwoord::Nee);
    w->MRUGOpenChild(1);
    ASSERT_EQ(shell.Berichten().size(), 1u);
    EXPECT_EQ(shell.Berichten()[0].tekst, T(280));
    EXPECT_EQ(shell.Berichten()[0].standaard, BoxAntwoord::Nee);
    EXPECT_EQ(w->document().sessie().Databestand, a);
    EXPECT_EQ(w->document().model().KnoopCoordinaten[1][0], 7.0);

    // Yes reads the file, asked once.
    shell.Wis();
    shell.Antwoord(BoxAntwoord::Ja);
    w->MRUGOpenChild(1);
    EXPECT_EQ(w->document().sessie().Databestand, b);
    EXPECT_EQ(w->document().model().KnoopCoordinaten[1][0], 9.0);
    EXPECT_EQ(shell.OnverwachteVragen(), 0);
    int vragen = 0;
    for (const auto& bericht : shell.Berichten()) vragen += bericht.knoppen != BoxKnoppen::OK;
    EXPECT_EQ(vragen, 1);
  }
}

TEST_F(MainFormTest, VragenDieIetsWeggooienKiezenDeVeiligeStandaard) {
  // A question whose Yes (or OK) throws away or writes over something has the answer that
  // keeps it as the button Enter presses.
  const std::string a = map.bestand("a.kvi"), b = map.bestand("b.kvi");
  SchrijfPortaal(a);
  SchrijfPortaal(b);
  auto w = Maak({QString::fromStdString(a)});
  w->MRUGUpdate(a);
  w->MRUUpdate(map.bestand("r.kvu"));
  w->verwijderBestand = [](const std::string&) { return false; };
  struct Geval {
    const char* naam;
    std::function<void()> opdracht;
    std::string vraag;
    BoxAntwoord veilig;
  };
  const Geval gevallen[] = {
      {"Save as over a file", [&] { paden = {b}; w->SchrijvenGegAlsClick(); }, T(276) + b + T(277), BoxAntwoord::Nee},
      {"clear the model list", [&] { w->Wissenlijst1Click(); }, T(2209), BoxAntwoord::Nee},
      {"clear the text list", [&] { w->Wissenlijst2Click(); }, T(2209), BoxAntwoord::Nee},
      {"delete a file", [&] { paden = {b}; w->Verwijderenbestand1Click(); }, T(296), BoxAntwoord::Annuleren},
      {"new problem", [&] {
         w->document().model().KnoopCoordinaten[1][0] += 1;  // only a changed model asks
         w->Nieuwprobleem1Click();
       }, T(280), BoxAntwoord::Nee},
      {"open from the list", [&] { w->MRUGOpenChild(0); }, T(280), BoxAntwoord::Nee},
  };
  for (const Geval& g : gevallen) {
    SCOPED_TRACE(g.naam);
    shell.Wis();
    shell.Antwoord(g.veilig);
    g.opdracht();
    ASSERT_FALSE(shell.Berichten().empty());
    EXPECT_EQ(shell.Berichten()[0].tekst, g.vraag);
    EXPECT_EQ(shell.Berichten()[0].standaard, g.veilig);
    EXPECT_EQ(shell.OnverwachteVragen(), 0);
  }
  // Nothing was thrown away.
  EXPECT_TRUE(fs::exists(b));
  EXPECT_EQ(w->document().sessie().Databestand, a);
  EXPECT_EQ(RecenteInvoerBestanden().Lijst()[0], a);
  EXPECT_EQ(RecenteTekstBestanden().Lijst()[0], map.bestand("r.kvu"));
}

TEST_F(MainFormTest, MislukteBewaringBlijftNietBewaard) {
  const std::string a = map.bestand("a.kvi");
  SchrijfPortaal(a);
  auto w = Maak({QString::fromStdString(a)});
  paden = {map.bestand("ontbrekende map/b.kvi")};
  w->SchrijvenGegAlsClick();
  EXPECT_TRUE(Bevat(shell, "The folder " + map.bestand("ontbrekende map") +
                               " does not exist; the data is not saved, give the data file "
                               "another name or folder."));
  EXPECT_FALSE(w->document().sessie().Weggeschreven);
  EXPECT_EQ(w->document().sessie().Databestand, a);
  EXPECT_FALSE(fs::exists(map.bestand("ontbrekende map/b.kvi")));
  EXPECT_EQ(RecenteInvoerBestanden().Lijst()[0], a);
}

TEST_F(MainFormTest, VolgordeVanDeRecenteBestanden) {
  const std::string a = map.bestand("a.kvi"), b = map.bestand("b.kvi"), c = map.bestand("c.k3i");
  SchrijfPortaal(a);
  SchrijfPortaal(b);
  SchrijfPortaal(c, "Kalvo3D");
  auto w = Maak();
  paden = {a, b, c};
  w->InlezenGegClick();
  shell.Antwoord(BoxAntwoord::Ja);  // "already something entered"
  w->InlezenGegClick();
  shell.Antwoord(BoxAntwoord::Ja);
  w->InlezenGegClick();
  using L = std::vector<std::string>;
  auto eerste = [] {
    const auto& l = RecenteInvoerBestanden().Lijst();
    return L(l.begin(), l.begin() + 4);
  };
  EXPECT_EQ(eerste(), (L{c, b, a, ""}));
  EXPECT_EQ(w->Actie("MRUG1")->text().toStdString(), "&a " + c);
  EXPECT_TRUE(w->Actie("MRUG3")->isVisible());
  EXPECT_FALSE(w->Actie("MRUG4")->isVisible());
  EXPECT_TRUE(w->Actie("Wissenlijst1")->isVisible());

  // Opening from the list puts the file first, as saving it (over its own file, without a
  // dialog) does.
  w->MRUGOpenChild(2);
  EXPECT_EQ(w->document().sessie().Databestand, a);
  EXPECT_EQ(w->document().model().ProgrammaModus, "Kalvo2D");
  EXPECT_TRUE(Bevat(shell, T(305) + a));
  EXPECT_EQ(eerste(), (L{a, c, b, ""}));
  EXPECT_EQ(w->Actie("MRUG1")->text().toStdString(), "&a " + a);
  w->SchrijvenGegClick();
  EXPECT_EQ(eerste(), (L{a, c, b, ""}));

  // A deleted file leaves both lists; the other entries keep their order.
  w->MRUUpdate(b);
  w->MRUUpdate(map.bestand("r.kvu"));
  std::vector<std::string> weg;
  w->verwijderBestand = [&](const std::string& p) {
    weg.push_back(p);
    return fs::remove(p);
  };
  paden = {b};
  shell.Antwoord(BoxAntwoord::OK);
  w->Verwijderenbestand1Click();
  EXPECT_EQ(weg, (L{b}));
  EXPECT_EQ(eerste(), (L{a, c, "", ""}));
  EXPECT_EQ(RecenteTekstBestanden().Lijst()[0], map.bestand("r.kvu"));
  EXPECT_EQ(RecenteTekstBestanden().Lijst()[1], "");

  // Clearing the model list hides its items and its clear item.
  shell.Antwoord(BoxAntwoord::Ja);
  w->Wissenlijst1Click();
  EXPECT_FALSE(w->Actie("MRUG1")->isVisible());
  EXPECT_FALSE(w->Actie("Wissenlijst1")->isVisible());
  EXPECT_EQ(RecenteTekstBestanden().Lijst()[0], map.bestand("r.kvu"));

  // The lists outlive the window.
  w->MRUGUpdate(c);
  w.reset();
  RecenteBestanden terug(9);
  terug.Lees(map.bestand("conf/GEGEVENS.INI"), "MRUG");
  EXPECT_EQ(terug.Lijst()[0], c);
  EXPECT_EQ(terug.Lijst()[1], "");
}

TEST_F(MainFormTest, MenusVolgenDeBerekeningsSoortEnDeModus) {
  struct Geval {
    const char* naam;
    std::string bestand;
    const char* modus;
    bool statisch;
    const char* panel2;
    const char* panel4;
  };
  const Geval gevallen[] = {
      {"statisch_2d", map.bestand("s.kvi"), "Kalvo2D", true, "Statical", "2-dimensional"},
      {"eigenfrequenties_2d", map.bestand("e.kvi"), "Kalvo2D", false, "Eigen-frequencies",
       "2-dimensional"},
      {"statisch_3d", map.bestand("s.k3i"), "Kalvo3D", true, "Statical", "3-dimensional"},
  };
  for (const Geval& g : gevallen) SchrijfPortaal(g.bestand, g.modus, g.statisch);
  auto w = Maak();
  for (const Geval& g : gevallen) {
    SCOPED_TRACE(g.naam);
    paden = {g.bestand};
    shell.Antwoord(BoxAntwoord::Ja);
    w->InlezenGegClick();
    ASSERT_EQ(w->document().sessie().Databestand, g.bestand);
    EXPECT_EQ(kvtest::Kind<QLabel>(*w, "Panel2")->text().toStdString(), g.panel2);
    EXPECT_EQ(kvtest::Kind<QLabel>(*w, "Panel4")->text().toStdString(), g.panel4);
    const bool drieD = std::string(g.modus) == "Kalvo3D";
    const bool eigen = !g.statisch;
    EXPECT_EQ(w->Actie("Eigenfrequenties1")->isVisible(), eigen);
    EXPECT_EQ(w->Actie("Geconcentreerdemassas1")->isVisible(), eigen);
    EXPECT_EQ(w->Actie("Grafisch1")->isVisible(), !eigen);
    EXPECT_FALSE(w->Actie("Grafisch1")->isEnabled());  // nothing calculated yet
    EXPECT_EQ(w->MenuStaat()["Knoopbelastingen1"].aan, !eigen);
    EXPECT_EQ(w->Actie("Invloedslijnen1")->isVisible(), !drieD);
    EXPECT_EQ(w->Actie("Gekoppeldeknopen1")->isVisible(), !drieD);
    EXPECT_EQ(w->Actie("Wizardbalkrooster1")->isVisible(), drieD);
    EXPECT_TRUE(w->Actie("Coordinaten")->isChecked());
    EXPECT_EQ(w->windowTitle().toStdString().rfind(drieD ? "Kalvoran3D" : "Kalvoran2D", 0), 0u);
  }
}

TEST_F(MainFormTest, TaalwisselingZetDeBijschriftenMeteen) {
  auto w = Maak();
  EXPECT_EQ(w->Actie("Bestanden")->text().toStdString(), "Files");
  EXPECT_EQ(w->Actie("InlezenGeg")->statusTip().toStdString(), T(17));
  // A caption changed behind the window's back is set again by the switch.
  w->Actie("Bestanden")->setText("x");
  w->Actie("Uitvoer1")->setStatusTip("x");

  for (int taal : {1, 3, 2}) {
    SCOPED_TRACE(taal);
    instellingen().TaalKeuzeNr = taal;
    w->TaalKeuze();
    const int off = TaalOffsetVoor(taal);
    EXPECT_EQ(instellingen().TaalOffset, off);
    for (const MenuRegel& r : HoofdmenuRegels()) {
      if (!r.naam || !*r.naam || (r.vlaggen & menuvlag::Scheiding) || r.caption == 0 ||
          (r.vlaggen & menuvlag::AlleenBijStart) || std::string(r.naam) == "RTFformaatnumeriekeweergave1")
        continue;
      SCOPED_TRACE(r.naam);
      EXPECT_EQ(w->Actie(r.naam)->text().toStdString(), TResourceLocalizer::Tekst(off, r.caption));
      if (r.hint) {
        EXPECT_EQ(w->Actie(r.naam)->statusTip().toStdString(), TResourceLocalizer::Tekst(off, r.hint));
      }
    }
    EXPECT_EQ(kvtest::Kind<QLabel>(*w, "Panel2")->text().toStdString(), TResourceLocalizer::Tekst(off, 6));
    EXPECT_EQ(w->windowTitle().toStdString(), TResourceLocalizer::Tekst(off, 307) + "10.60  ");
  }
}

TEST_F(MainFormTest, PeriodiekeVeiligheidsKopie) {
  auto w = Maak();
  const std::string kopie = map.bestand("SafetyStore.kvi");
  w->document().sessie().Databestand = map.bestand("hal.kvi");  // the copy goes beside the model
  Model& m = w->document().model();
  m.AantalKnopen = 2;
  m.KnoopCoordinaten = {{0, 0}, {4, 0}};

  // Two nodes without a bar: nothing is counted.
  for (int i = 0; i < 30; ++i) w->VeiligheidsOpslagTimer();
  EXPECT_EQ(kvtest::Kind<QProgressBar>(*w, "Gauge1")->value(), 0);
  EXPECT_FALSE(fs::exists(kopie));

  // With one bar: full after 25 ticks (150 s), written at the 26th.
  m.AantalStaven = 1;
  m.StaafKnopen = {{1, 2}};
  for (int i = 0; i < 25; ++i) w->VeiligheidsOpslagTimer();
  EXPECT_EQ(kvtest::Kind<QProgressBar>(*w, "Gauge1")->value(), 100);
  EXPECT_FALSE(fs::exists(kopie));
  w->VeiligheidsOpslagTimer();
  EXPECT_TRUE(fs::exists(kopie));
  EXPECT_EQ(kvtest::Kind<QProgressBar>(*w, "Gauge1")->value(), 0);
  EXPECT_FALSE(LeesWaarde("SafetyStore", "SafetyStoreHappened", true));
  EXPECT_TRUE(shell.Berichten().empty());
  EXPECT_TRUE(shell.Notities().empty());

  // A new problem starts the count again.
  for (int i = 0; i < 5; ++i) w->VeiligheidsOpslagTimer();
  EXPECT_EQ(kvtest::Kind<QProgressBar>(*w, "Gauge1")->value(), 20);
  w->NieuwProbleem(false);
  EXPECT_EQ(kvtest::Kind<QProgressBar>(*w, "Gauge1")->value(), 0);
  EXPECT_EQ(w->document().sessie().VeiligheidsOpslagTeller, 0u);
}

// The clock reads its time at every tick: another time, another text.
TEST_F(MainFormTest, KlokToontDeTijdVanElkeTik) {
  auto w = Maak();
  QTime nu(9, 5, 7);
  w->KlokTijd = [&] { return nu; };
  EXPECT_TRUE(QTest::qWaitFor([&] { return kvtest::Kind<QLabel>(*w, "Label1")->text().contains("05:07"); }, 2000))
      << kvtest::Kind<QLabel>(*w, "Label1")->text().toStdString();
  nu = QTime(14, 30, 59);
  EXPECT_TRUE(QTest::qWaitFor([&] { return kvtest::Kind<QLabel>(*w, "Label1")->text().contains("30:59"); }, 2000))
      << kvtest::Kind<QLabel>(*w, "Label1")->text().toStdString();
  EXPECT_EQ(kvtest::Kind<QTimer>(*w, "Timer3")->interval(), 250);
}

// In the long time format of the language, without its time zone (the formats as the
// language's own conventions write them).
TEST(Klok, TijdInDeTijdnotatieVanDeTaal) {
  const struct {
    QLocale taal;
    QTime tijd;
    const char* verwacht;
  } gevallen[] = {{QLocale(QLocale::Dutch, QLocale::Netherlands), QTime(9, 5, 7), "09:05:07"},
                  {QLocale(QLocale::German, QLocale::Germany), QTime(23, 59, 0), "23:59:00"},
                  {QLocale(QLocale::English, QLocale::UnitedKingdom), QTime(14, 30, 5), "14:30:05"},
                  {QLocale(QLocale::English, QLocale::UnitedStates), QTime(14, 30, 5), "2:30:05.?PM"}};
  for (const auto& g : gevallen) {
    const QString tekst = HoofdVenster::KlokTekst(g.tijd, g.taal);
    EXPECT_TRUE(QRegularExpression(QString("^") + g.verwacht + "$").match(tekst).hasMatch())
        << g.taal.name().toStdString() << ": " << tekst.toStdString();
  }
}

TEST_F(MainFormTest, VeiligheidsKopieNaEenFoutWordtBijDeStartGelezen) {
  const std::string kopie = map.bestand("SafetyStore.kvi");
  SchrijfPortaal(kopie);
  SchrijfWaarde("SafetyStore", "SafetyStoreHappened", true);
  SchrijfWaarde("SafetyStore", "2_3_Dimensional", std::string("Kalvo2D"));
  SchrijfWaarde("SafetyStore", "Filename", kopie);
  // Also a model on the command line: the safety copy is read last and stays in memory.
  const std::string ander = map.bestand("ander.k3i");
  SchrijfPortaal(ander, "Kalvo3D");

  auto w = Maak({QString::fromStdString(ander)});
  EXPECT_TRUE(w->SafetyCopyHerladen);
  EXPECT_FALSE(w->AboutBoxCreate);
  EXPECT_EQ(w->document().model().ProgrammaModus, "Kalvo2D");
  EXPECT_EQ(w->document().model().AantalStaven, 1);
  EXPECT_EQ(w->document().sessie().Databestand, kopie);
  EXPECT_TRUE(Bevat(shell, "The input data is loaded again, after a not foreseen error did happen somewhere in the "
                           "program (" + kopie + ")"));
  EXPECT_EQ(kvtest::Kind<QLabel>(*w, "Panel4")->text().toStdString(), "2-dimensional");
  EXPECT_FALSE(LeesWaarde("SafetyStore", "SafetyStoreHappened", true));
}

TEST_F(MainFormTest, Voorbeelden2DVolgenDeBerekeningsSoort) {
  auto w = Maak();
  struct Geval {
    const char* naam;
    bool statisch;
    const char* panel2;
  };
  for (const Geval& g : {Geval{"statisch", true, "Statical"}, Geval{"eigenfrequenties", false, "Eigen-frequencies"}}) {
    SCOPED_TRACE(g.naam);
    shell.Wis();
    w->document().model().StatischeBerekening = g.statisch;
    w->KeuzeTypeVoorbeeld();
    EXPECT_GT(w->document().model().AantalStaven, 1);
    EXPECT_EQ(w->document().model().StatischeBerekening, g.statisch);
    EXPECT_TRUE(w->document().sessie().Voorbeeld);
    EXPECT_FALSE(w->document().sessie().Weggeschreven);
    EXPECT_EQ(w->document().sessie().Databestand, "Example.KVI");
    EXPECT_EQ(w->windowTitle().toStdString(),
              "Kalvoran2D (2 dimensional frame program) Version: 10.60  Example.KVI");
    EXPECT_TRUE(Bevat(shell, T(299)));
    EXPECT_EQ(kvtest::Kind<QLabel>(*w, "Panel2")->text().toStdString(), g.panel2);
    EXPECT_TRUE(w->MenuStaat()["Coordinaten"].vink);
    EXPECT_TRUE(w->Actie("SchrijvenGeg")->isEnabled());
  }
  // A new problem ends the example.
  w->NieuwProbleem(false);
  EXPECT_FALSE(w->document().sessie().Voorbeeld);
}

// The example command choosing a 3D example over a 2D model: while the 3D examples window
// is open the 2D model keeps its mode, so a window opened meanwhile is a 2D one; no example
// loaded leaves the model as it was.
TEST_F(MainFormTest, DrieDVoorbeeldKeuzeLaatHet2DModelIn2D) {
  auto w = Maak();
  w->show();
  w->document().model().StatischeBerekening = true;
  w->KeuzeTypeVoorbeeld();
  ASSERT_GT(w->document().model().AantalStaven, 1);
  const Model voor = w->document().model();
  auto kies3D = [&] {
    w->Voorbeeldinitialiseren2Click();
    QCoreApplication::processEvents();
    auto* keuze = OpenVenster<VoorbeeldKeuzeVenster>();
    ASSERT_NE(keuze, nullptr);
    keuze->Item3D->setChecked(true);
    QTest::mouseClick(kvtest::Kind<QAbstractButton>(keuze, "BitBtn1"), Qt::LeftButton);
    QCoreApplication::processEvents();
    ASSERT_NE(OpenVenster<Voorbeelden3DVenster>(), nullptr);
  };
  kies3D();
  EXPECT_EQ(w->document().model().ProgrammaModus, "Kalvo2D");
  QTest::mouseClick(kvtest::Kind<QAbstractButton>(OpenVenster<Voorbeelden3DVenster>(), "BitBtn3"), Qt::LeftButton);
  QCoreApplication::processEvents();
  EXPECT_EQ(OpenVenster<Voorbeelden3DVenster>(), nullptr);
  EXPECT_EQ(kvtest::ModelVerschillen(w->document().model(), voor), std::vector<std::string>{});

  kies3D();
  w->Actie("Staafeigenschappen1")->trigger();
  QCoreApplication::processEvents();
  std::vector<std::string> open;
  for (QMdiSubWindow* v : w->werkblad()->subWindowList()) open.push_back(v->widget()->objectName().toStdString());
  EXPECT_NE(std::find(open.begin(), open.end(), "TForm12"), open.end());
  EXPECT_EQ(std::find(open.begin(), open.end(), "TForm97"), open.end());
  w->werkblad()->closeAllSubWindows();
  QCoreApplication::processEvents();
}

TEST_F(MainFormTest, VoorbeeldOpgeslagenAlsEigenModelGeeftDieNaamAanElkeUitvoer) {
  // Two variants of an example saved in one folder must not write over each other's report:
  // after "Save input As" the report, the numeric report and the per-bar diagrams take the
  // new name, not the example's.
  fs::create_directories(map.bestand("werk"));
  auto w = Maak();
  w->document().model().StatischeBerekening = true;
  w->KeuzeTypeVoorbeeld();
  ASSERT_TRUE(w->document().sessie().Voorbeeld);
  const std::string variant = map.bestand("werk/variant.kvi");
  paden = {variant};
  w->SchrijvenGegAlsClick();
  ASSERT_TRUE(fs::exists(variant));
  EXPECT_FALSE(w->document().sessie().Voorbeeld);
  EXPECT_EQ(w->document().sessie().Databestand, variant);

  std::vector<std::string> getoond;
  w->ZetUitvoerPresentator([&](const std::string& pad) { getoond.push_back(pad); });
  ASSERT_EQ(BerekeningStartenClick(*w), StartUitkomst::DialoogOpen);
  EXPECT_TRUE(paden.empty());  // saved already: no dialog
  ASSERT_NE(OpenVenster<StartBerekeningVenster>(), nullptr);
  QTest::mouseClick(kvtest::Kind<QAbstractButton>(*OpenVenster<StartBerekeningVenster>(), "BitBtn1"), Qt::LeftButton);
  QCoreApplication::processEvents();
  EXPECT_EQ(w->document().sessie().UitvoerFile, map.bestand("werk/variant.kvu"));
  EXPECT_TRUE(fs::exists(map.bestand("werk/variant.kvu")));
  EXPECT_FALSE(fs::exists(map.bestand(T(281))));
  NumeriekeUitvoerVenster::Omgeving o;
  o.shell = &shell;
  auto numeriek = std::make_unique<NumeriekeUitvoerVenster>(w->document(), o);
  EXPECT_EQ(numeriek->RapportPad(), map.bestand("werk/variant.kvs"));
  EXPECT_EQ(StaafDiagramVenster::PaginaOpties(w->document().sessie(), 0, true, 0).bestandsNaam, "Job: variant");
  w->werkblad()->closeAllSubWindows();
  QCoreApplication::processEvents();
}

TEST_F(MainFormTest, TypeBerekeningIsEenDialoogVoorHetHoofdvenster) {
  auto w = Maak();
  w->show();
  w->document().sessie().Weggeschreven = true;
  // Another window in the workspace, maximised: it goes, and the dialog is not a child.
  w->werkblad()->addSubWindow(new QLabel("report"))->showMaximized();
  w->Typeberekening1Click();
  QCoreApplication::processEvents();
  BerekeningsTypeVenster* d = OpenVenster<BerekeningsTypeVenster>();
  ASSERT_NE(d, nullptr);
  EXPECT_TRUE(d->isWindow());
  EXPECT_EQ(d->parentWidget(), w.get());
  EXPECT_TRUE(d->isModal());
  EXPECT_TRUE(w->werkblad()->subWindowList().isEmpty());
  EXPECT_FALSE(w->document().sessie().Weggeschreven);  // the changed model is saved again before a calculation
  QTest::mouseClick(kvtest::Kind<QAbstractButton>(d, "BitBtn4"), Qt::LeftButton);
  QCoreApplication::processEvents();
  EXPECT_EQ(OpenVenster<BerekeningsTypeVenster>(), nullptr);
}

// The switch to 3D in the calculation-type window of the main window: a model read and not
// changed since goes after the question alone and a new, empty 3D problem begins; a changed
// one is offered for saving first, and Cancel there keeps it as it was, in 2D.
TEST_F(MainFormTest, TypeBerekeningNaarAndereDimensieBegintEenNieuwProbleem) {
  const std::string bewaarVraag = "The model has been changed since it was last saved. Save it first?";
  for (const bool gewijzigd : {false, true}) {
    SCOPED_TRACE(gewijzigd ? "changed" : "as read");
    auto w = OpenPortaal();
    Model& m = w->document().model();
    ASSERT_EQ(m.AantalKnopen, 2);
    if (gewijzigd) m.KnoopCoordinaten[1][0] = 6.0;
    const Model voor = m;
    const std::string bestand = w->document().sessie().Databestand;
    shell.Wis();
    shell.Antwoord(BoxAntwoord::Ja);                        // the switch
    if (gewijzigd) shell.Antwoord(BoxAntwoord::Annuleren);  // the save
    w->Typeberekening1Click();
    BerekeningsTypeVenster* d = OpenVenster<BerekeningsTypeVenster>();
    ASSERT_NE(d, nullptr);
    QTest::mouseClick(d->Groep2->button(1), Qt::LeftButton);
    QTest::mouseClick(d->Groep1->button(0), Qt::LeftButton);
    QTest::mouseClick(kvtest::Kind<QAbstractButton>(d, "BitBtn1"), Qt::LeftButton);
    QCoreApplication::processEvents();
    if (!gewijzigd) {
      EXPECT_EQ(shell.Teksten(), std::vector<std::string>{T(6050)});
      EXPECT_EQ(m.ProgrammaModus, "Kalvo3D");
      EXPECT_EQ(m.AantalKnopen, 0);
      EXPECT_EQ(m.AantalStaven, 0);
      EXPECT_TRUE(m.StEig.SE.empty());
      EXPECT_TRUE(w->document().sessie().Databestand.empty());
      EXPECT_EQ(w->windowTitle().toStdString(), "Kalvoran3D (3 dimensional frame program) Version: 10.60  ");
      EXPECT_EQ(kvtest::Kind<QLabel>(*w, "Panel4")->text().toStdString(), "3-dimensional");
      EXPECT_EQ(OpenVenster<BerekeningsTypeVenster>(), nullptr);
    } else {
      EXPECT_EQ(shell.Teksten(), (std::vector<std::string>{T(6050), bewaarVraag}));
      EXPECT_EQ(kvtest::ModelVerschillen(m, voor), std::vector<std::string>{});
      EXPECT_EQ(w->document().sessie().Databestand, bestand);
      EXPECT_EQ(kvtest::Kind<QLabel>(*w, "Panel4")->text().toStdString(), "2-dimensional");
      ASSERT_EQ(OpenVenster<BerekeningsTypeVenster>(), d);
      QTest::mouseClick(kvtest::Kind<QAbstractButton>(d, "BitBtn4"), Qt::LeftButton);
      QCoreApplication::processEvents();
      EXPECT_EQ(kvtest::ModelVerschillen(m, voor), std::vector<std::string>{});
    }
  }
}

TEST_F(MainFormTest, EenhedenInDeStatusregel) {
  auto w = Maak();
  struct Geval {
    unsigned char systeem, paar;
    const char* paneel;
    int caption;
    double g;
  };
  const Geval gevallen[] = {{1, 2, "[kN] , [mm]", 320, 9.80665}, {1, 3, "[N] , [m]", 321, 9.80665},
                            {0, 2, "[lb] , [ft]", 324, 1.0}, {0, 1, "[lb] , [in]", 323, 1.0}};
  for (const Geval& g : gevallen) {
    w->document().model().Eenheden = {g.systeem, g.paar};
    w->AanpassenUnits();
    EXPECT_EQ(kvtest::Kind<QLabel>(*w, "Panel5")->text().toStdString(), g.paneel);
    EXPECT_EQ(w->Actie("UnitskNandmeters1")->text().toStdString(), T(g.caption));
    EXPECT_EQ(w->document().model().ZwaartekrachtVersnelling, g.g);
  }
}

// The stored unit choice (N and mm) is shown in the status line at start and taken by the
// model then and by a new model, also after a model in other units was in memory.
TEST_F(MainFormTest, BewaardeEenhedenBijStartEnNieuwModel) {
  Instellingen opgeslagen;
  opgeslagen.Eenheden = {1, 4};
  SchrijfEenheden(opgeslagen);
  HoofdVenster w({}, &shell);
  EXPECT_EQ(w.document().model().Eenheden, (std::array<unsigned char, 2>{1, 4}));
  EXPECT_EQ(kvtest::Kind<QLabel>(w, "Panel5")->text().toStdString(), "[N] , [mm]");
  EXPECT_EQ(w.Actie("UnitskNandmeters1")->text().toStdString(), T(322));
  w.document().model().Eenheden = {1, 1};
  ASSERT_TRUE(w.NieuwProbleem(false));
  EXPECT_EQ(w.document().model().Eenheden, (std::array<unsigned char, 2>{1, 4}));
  EXPECT_EQ(kvtest::Kind<QLabel>(w, "Panel5")->text().toStdString(), "[N] , [mm]");
}

TEST_F(MainFormTest, BestandenDieGeenModelZijnLatenAllesStaan) {
  // A model in memory, read from a.kvi; then four files that are no whole model.
  const std::string a = map.bestand("a.kvi");
  SchrijfPortaal(a);
  const std::string goed = kvtest::LeesBestand(a);
  auto w = Maak({QString::fromStdString(a)});
  const QString caption = w->windowTitle();
  const std::vector<std::string> lijst = RecenteInvoerBestanden().Lijst();
  ASSERT_EQ(lijst[0], a);
  struct Geval {
    const char* naam;
    std::string bestand, inhoud;
  };
  const Geval gevallen[] = {
      {"zonder identiteitsregel", map.bestand("tekst.kvi"), goed.substr(goed.find("\r\n") + 2)},
      {"leeg", map.bestand("leeg.kvi"), ""},
      {"plaatje", map.bestand("foto.k3i"), std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR\0\0\0\x10", 20)},
      {"midden in een sectie afgebroken", map.bestand("half.kvi"),
       goed.substr(0, goed.find("&NodalCoordinates") + 40)},
  };
  for (const Geval& g : gevallen) {
    SCOPED_TRACE(g.naam);
    kvtest::SchrijfBestand(g.bestand, g.inhoud);
    shell.Wis();
    paden = {g.bestand};
    shell.Antwoord(BoxAntwoord::Ja);  // the model in memory may be replaced
    w->InlezenGegClick();
    std::vector<std::string> fouten;
    for (const auto& b : shell.Berichten())
      if (b.soort == BoxSoort::Fout) fouten.push_back(b.tekst);
    ASSERT_EQ(fouten.size(), 1u);
    EXPECT_EQ(fouten[0].rfind("The file " + g.bestand + " was not read as a model:\nline ", 0), 0u) << fouten[0];
    EXPECT_EQ(w->document().model().AantalKnopen, 2);
    EXPECT_EQ(w->document().model().AantalStaven, 1);
    EXPECT_EQ(w->document().sessie().Databestand, a);
    EXPECT_EQ(w->windowTitle(), caption);
    EXPECT_EQ(RecenteInvoerBestanden().Lijst(), lijst);
  }
}

TEST_F(MainFormTest, UitvoerNaastHetModelOfInDeGebruikersMap) {
  // A folder of the program's own data (shipped examples) and the user's folder.
  fs::create_directories(map.bestand("data/examples"));
  fs::create_directories(map.bestand("werk"));
  const std::string voorbeeld = map.bestand("data/examples/Mast.kvi");
  const std::string eigen = map.bestand("werk/Ligger.kvi");
  SchrijfPortaal(voorbeeld);
  {
    // A cantilever that can be calculated.
    kvtest::ModelBouwer2D b(1);
    b.m.StatischeBerekening = true;
    b.Knoop(0, 0);
    b.Knoop(4, 0);
    b.Staaf(1, 2, 2e8, 0.01, 1e-4);
    b.Inklemming(1);
    b.KnoopLast(1, 2, 0, -10, 0);
    b.m.AantalKnoopBelastingen[0] = 1;
    Instellingen in;
    OpnameShell s;
    ASSERT_TRUE(SchrijfInvoer2D(b.m, eigen, true, in, s));
  }
  auto kiezer = std::make_unique<ScriptKiezer>(paden);
  ScriptKiezer* k = kiezer.get();
  auto w = Maak();
  w->ZetBestandKiezer(std::move(kiezer));
  const UitvoerMappen oud = uitvoerMappen();
  uitvoerMappen() = UitvoerMappen{map.bestand("ik/Kalvoran"), {map.bestand("data")}};

  // A shipped example is read-only: the calculation asks for a name in the user's folder.
  paden = {voorbeeld};
  w->InlezenGegClick();
  ASSERT_EQ(w->document().sessie().Databestand, voorbeeld);
  EXPECT_FALSE(w->document().sessie().Weggeschreven);
  paden = {""};  // cancelled
  EXPECT_EQ(BerekeningStartenClick(*w), StartUitkomst::NietOpgeslagen);
  ASSERT_EQ(k->voorstellen.size(), 1u);
  EXPECT_EQ(k->voorstellen[0], map.bestand("ik/Kalvoran") + "/Mast.kvi");
  EXPECT_EQ(kvtest::LeesBestand(voorbeeld).size(), fs::file_size(voorbeeld));
  EXPECT_FALSE(fs::exists(map.bestand("data/examples/Mast.kvu")));

  // A model just read from a folder of the user's: F8 calculates it without a dialog, and
  // the report stands beside it.
  shell.Antwoord(BoxAntwoord::Ja);
  paden = {eigen};
  w->InlezenGegClick();
  ASSERT_EQ(w->document().sessie().Databestand, eigen);
  EXPECT_TRUE(w->document().sessie().Weggeschreven);
  std::vector<std::string> getoond;
  w->ZetUitvoerPresentator([&](const std::string& pad) { getoond.push_back(pad); });
  ASSERT_EQ(BerekeningStartenClick(*w), StartUitkomst::DialoogOpen);
  EXPECT_EQ(k->voorstellen.size(), 1u);  // no second dialog
  EXPECT_TRUE(paden.empty());
  ASSERT_NE(OpenVenster<StartBerekeningVenster>(), nullptr);
  QTest::mouseClick(kvtest::Kind<QAbstractButton>(*OpenVenster<StartBerekeningVenster>(), "BitBtn1"), Qt::LeftButton);
  QCoreApplication::processEvents();
  EXPECT_TRUE(fs::exists(map.bestand("werk/Ligger.kvu")));
  EXPECT_EQ(w->document().sessie().UitvoerFile, map.bestand("werk/Ligger.kvu"));
  w->werkblad()->closeAllSubWindows();
  QCoreApplication::processEvents();

  uitvoerMappen() = oud;
}

TEST_F(MainFormTest, SneltoetsVanHetVensterMetDeFocusWint) {
  auto w = Maak();
  w->show();
  auto* editor = new RapportEditor(w->document(), shell);
  w->werkblad()->addSubWindow(editor)->show();
  QApplication::setActiveWindow(w.get());
  kvtest::Kind<QTextEdit>(*editor, "RichEdit1")->setFocus();
  QCoreApplication::processEvents();
  ASSERT_EQ(QApplication::focusWidget(), kvtest::Kind<QTextEdit>(*editor, "RichEdit1"));
  // The editor's Bold and the main window's calculation-type item share Ctrl+B: while the
  // editor has the focus the editor's key is the one that acts.
  EXPECT_EQ(kvtest::Kind<QAction>(*editor, "Vet1")->shortcutContext(), Qt::WidgetWithChildrenShortcut);
  EXPECT_EQ(kvtest::Kind<QAction>(*editor, "Vet1")->shortcut(), w->Actie("Typeberekening1")->shortcut());
  EXPECT_EQ(w->Actie("Typeberekening1")->shortcutContext(), Qt::WidgetShortcut);
  EXPECT_EQ(w->Actie("InlezenGeg")->shortcutContext(), Qt::WindowShortcut);  // no clash
  QTest::keyClick(kvtest::Kind<QTextEdit>(*editor, "RichEdit1"), Qt::Key_B, Qt::ControlModifier);
  EXPECT_EQ(OpenVenster<BerekeningsTypeVenster>(), nullptr);
  EXPECT_TRUE(kvtest::Kind<QAction>(*editor, "Vet1")->isChecked() ||
              kvtest::Kind<QTextEdit>(*editor, "RichEdit1")->fontWeight() > QFont::Normal);

  // The focus back in the main window: Ctrl+B is the calculation-type item's again.
  kvtest::Kind<QLabel>(*w, "Panel2")->setFocusPolicy(Qt::StrongFocus);
  kvtest::Kind<QLabel>(*w, "Panel2")->setFocus();
  QCoreApplication::processEvents();
  EXPECT_EQ(w->Actie("Typeberekening1")->shortcutContext(), Qt::WindowShortcut);
  w->werkblad()->closeAllSubWindows();
  QCoreApplication::processEvents();
}

TEST_F(MainFormTest, CtrlASelecteertAllesInEenTekstOfTabelEnOpentElders) {
  // Ctrl+A is the Input menu's key of the kind of beam connections: it stays so where no
  // text or table has the focus, but in a read-only text view, a table and a field it
  // selects all, as everywhere on the desktop.
  auto w = OpenPortaal();
  QAction* aansluitingen = w->Actie("Aardstaafaansluitingen1");
  ASSERT_TRUE(aansluitingen->isEnabled());
  int gekozen = 0;
  QObject::connect(aansluitingen, &QAction::triggered, [&] { ++gekozen; });
  w->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(w.get()));
  w->Actie("Status1")->trigger();
  QCoreApplication::processEvents();
  auto* status = w->findChild<InvoerStatusVenster*>();
  ASSERT_NE(status, nullptr);
  auto druk = [](QWidget* doel) {
    doel->setFocus();
    QCoreApplication::processEvents();
    ASSERT_EQ(QApplication::focusWidget(), doel);
    QTest::keyClick(doel, Qt::Key_A, Qt::ControlModifier);
    QCoreApplication::processEvents();
  };
  druk(status->Memo1);
  EXPECT_EQ(gekozen, 0);
  EXPECT_EQ(status->Memo1->textCursor().selectedText().size(), status->Memo1->document()->characterCount() - 1);
  druk(status->StringGrid1);
  EXPECT_EQ(gekozen, 0);
  // Elsewhere (the status window's own button) the menu's key opens its window.
  druk(kvtest::Kind<QPushButton>(*status, "BitBtn1"));
  EXPECT_EQ(gekozen, 1);
  w->werkblad()->closeAllSubWindows();
  QCoreApplication::processEvents();
}

TEST_F(MainFormTest, CtrlAInDeEditorSelecteertAllesEnEenToetsIsEenHerstelstap) {
  // A report in the editor of a main window whose Input menu has Ctrl+A (the kind of beam
  // connections): in the editor Ctrl+A selects the whole report, a key then replaces it,
  // and one Ctrl+Z brings the whole report back.
  auto w = OpenPortaal();
  QAction* aansluitingen = w->Actie("Aardstaafaansluitingen1");
  ASSERT_EQ(aansluitingen->shortcut(), QKeySequence("Ctrl+A"));
  ASSERT_TRUE(aansluitingen->isEnabled());
  int aansluitingenGekozen = 0;
  QObject::connect(aansluitingen, &QAction::triggered, [&] { ++aansluitingenGekozen; });
  const std::string pad = map.bestand("portaal.kvu");
  std::string rapport;
  for (int i = 1; i <= 40; ++i) rapport += "bar " + std::to_string(i) + "  M = " + std::to_string(3 * i) + ".5\n";
  kvtest::SchrijfBestand(pad, rapport);
  auto* editor = new RapportEditor(w->document(), shell);
  w->werkblad()->addSubWindow(editor)->show();
  ASSERT_TRUE(editor->Open(pad));
  const QString origineel = kvtest::Kind<QTextEdit>(*editor, "RichEdit1")->toPlainText();
  QApplication::setActiveWindow(w.get());
  kvtest::Kind<QTextEdit>(*editor, "RichEdit1")->setFocus();
  QCoreApplication::processEvents();
  ASSERT_EQ(QApplication::focusWidget(), kvtest::Kind<QTextEdit>(*editor, "RichEdit1"));

  QTest::keyClick(kvtest::Kind<QTextEdit>(*editor, "RichEdit1"), Qt::Key_A, Qt::ControlModifier);
  EXPECT_EQ(aansluitingenGekozen, 0);
  EXPECT_EQ(kvtest::Kind<QTextEdit>(*editor, "RichEdit1")->textCursor().selectedText().size(), origineel.size());
  QTest::keyClick(kvtest::Kind<QTextEdit>(*editor, "RichEdit1"), Qt::Key_X);
  EXPECT_EQ(kvtest::Kind<QTextEdit>(*editor, "RichEdit1")->toPlainText(), "x");
  EXPECT_TRUE(kvtest::Kind<QTextEdit>(*editor, "RichEdit1")->document()->isModified());
  QTest::keyClick(kvtest::Kind<QTextEdit>(*editor, "RichEdit1"), Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(kvtest::Kind<QTextEdit>(*editor, "RichEdit1")->toPlainText(), origineel);
  EXPECT_FALSE(kvtest::Kind<QTextEdit>(*editor, "RichEdit1")->document()->isModified());
  EXPECT_EQ(aansluitingenGekozen, 0);
  w->werkblad()->closeAllSubWindows();
  QCoreApplication::processEvents();
}

TEST_F(MainFormTest, NumeriekeUitvoerInBeideProgrammas) {
  // The numeric-output window reports plane and space frames alike.
  auto w = Maak();
  for (const char* modus : {"Kalvo2D", "Kalvo3D"}) {
    SCOPED_TRACE(modus);
    w->document().model().ProgrammaModus = modus;
    for (const char* naam : {"Numeriek1", "ToolButton11"}) {
      w->ZetMenuItem(naam, true);  // as after a static calculation
      EXPECT_TRUE(w->Actie(naam)->isEnabled()) << naam;
    }
  }
}

TEST_F(MainFormTest, ModeAantalVraagToontHetVensterVanDeDimensie) {
  // The window's own shell asks the calculation's mode count with the dialog of the
  // model's dimension.
  auto w = Maak();
  for (const bool drieD : {false, true}) {
    SCOPED_TRACE(drieD ? "3D" : "2D");
    QTimer::singleShot(0, [drieD] {
      auto* d = qobject_cast<ModeAantalVenster*>(QApplication::activeModalWidget());
      ASSERT_NE(d, nullptr);
      EXPECT_EQ(d->objectName().toStdString(), drieD ? "TForm82" : "TForm69");
      EXPECT_EQ(kvtest::Kind<QLabel>(*d, "Label2")->text().toStdString(), " <= 7");
      kvtest::Kind<QLineEdit>(d, "Edit1")->setText("3");
      kvtest::Kind<QAbstractButton>(d, "BitBtn1")->click();
    });
    EXPECT_EQ(w->qtShell().VraagModeAantal(drieD, 7), 3);
  }
}

TEST_F(MainFormTest, ZonderStandaardMapDeGebruikersMapNietDeStartMap) {
  // A first start: no default folder stored. Output must not land in the folder the
  // program was started from, but in the user's documents.
  Instellingen leeg;
  leeg.DefaultDirectory = "";
  SchrijfDefaultDirectory(leeg);
  const QByteArray thuis = qgetenv("HOME");
  const QByteArray xdg = qgetenv("XDG_CONFIG_HOME");
  qputenv("HOME", QByteArray::fromStdString(map.bestand("heim")));
  qunsetenv("XDG_CONFIG_HOME");
  const UitvoerMappen oud = uitvoerMappen();
  {
    auto w = Maak();
    const std::string eigen = map.bestand("heim") + "/Documents/Kalvoran/";
    EXPECT_EQ(instellingen().DefaultDirectory, eigen);
    EXPECT_TRUE(fs::is_directory(eigen));
    EXPECT_NE(fs::path(instellingen().DefaultDirectory), fs::current_path() / "");
  }
  qputenv("HOME", thuis);
  if (!xdg.isEmpty()) qputenv("XDG_CONFIG_HOME", xdg);
  uitvoerMappen() = oud;
}

}  // namespace

TEST_F(MainFormTest, NaInvloedslijnenBlijftDeInvoerBewerkbaar) {
  // A 10 m simply supported beam with one influence line at mid-span and one unit load.
  const std::string pad = map.bestand("ligger.kvi");
  {
    kvtest::ModelBouwer2D b(1);
    b.m.StatischeBerekening = true;
    b.Knoop(0, 0);
    b.Knoop(10, 0);
    b.Staaf(1, 2, 2e8, 0.01, 1e-4);
    b.Scharnier(1);
    b.Oplegging(2, VrijeWaarde, 0, VrijeWaarde);
    b.m.AantalInvloedslijnen = 1;
    b.m.Invloedslijnen.StaafNr = {0, 1};
    b.m.Invloedslijnen.Plaats = {0, 5.0};
    b.m.AantalLastStelsels = 1;
    b.m.InvloedslijnLastStelsel = {{0, 0, 0}, {0, 0, 1}};
    Instellingen in;
    OpnameShell s;
    ASSERT_TRUE(SchrijfInvoer2D(b.m, pad, true, in, s));
  }
  auto w = Maak();
  w->ZetUitvoerPresentator([](const std::string&) {});
  w->show();
  paden = {pad};
  w->InlezenGegClick();
  ASSERT_EQ(w->document().model().AantalInvloedslijnen, 1);

  auto invoerBruikbaar = [&] {
    EXPECT_TRUE(w->Actie("InvoerControle")->isEnabled());
    EXPECT_TRUE(w->Actie("Invloedslijnen1")->isEnabled());
    EXPECT_TRUE(w->Actie("Coordinaten")->isEnabled());
    // The item's key opens the influence-line input.
    QApplication::setActiveWindow(w.get());
    w->setFocus();
    QCoreApplication::processEvents();
    QTest::keyClick(w.get(), Qt::Key_D, Qt::ControlModifier);
    QCoreApplication::processEvents();
    EXPECT_NE(OpenVenster<InvloedslijnenVenster>(), nullptr);
    if (auto* v = OpenVenster<InvloedslijnenVenster>()) v->EmergencyClose = false;
    w->werkblad()->closeAllSubWindows();
    QCoreApplication::processEvents();
  };

  // The influence-line run.
  ASSERT_EQ(BerekeningStartenClick(*w), StartUitkomst::DialoogOpen);
  QTest::mouseClick(kvtest::Kind<QAbstractButton>(*OpenVenster<StartBerekeningVenster>(), "BitBtn1"), Qt::LeftButton);
  QCoreApplication::processEvents();
  ASSERT_TRUE(w->document().sessie().BerekeningUitgevoerdStatisch);
  EXPECT_TRUE(w->MenuStaat()["Invloedslijnen2"].aan);  // the lines can be drawn
  w->werkblad()->closeAllSubWindows();
  QCoreApplication::processEvents();
  {
    SCOPED_TRACE("after the run");
    invoerBruikbaar();
  }
  // The same model read again.
  shell.Antwoord(BoxAntwoord::Ja);  // "already something entered"
  paden = {pad};
  w->InlezenGegClick();
  {
    SCOPED_TRACE("reopened");
    invoerBruikbaar();
  }
}

TEST_F(MainFormTest, KnippenInEenTabelOfTekstveldVerliestNiets) {
  // Ctrl+X is also the main window's Close item: in a table or a text field it cuts.
  auto w = OpenPortaal();
  QApplication::setActiveWindow(w.get());
  w->Actie("Coordinaten")->trigger();
  QCoreApplication::processEvents();
  auto* t = OpenVenster<KnopenVenster2D>();
  ASSERT_NE(t, nullptr);
  StringGrid* g = kvtest::Kind<StringGrid>(*t, "StringGrid1");
  const int berichten = static_cast<int>(shell.Berichten().size());

  // A cell of the grid: copied, emptied, and Ctrl+Z brings it back.
  g->setFocus();
  g->ZetHuidigeCel(1, 2);  // X of node 2
  QCoreApplication::processEvents();
  const std::string x = g->Cel(1, 2);
  ASSERT_FALSE(x.empty());
  QTest::keyClick(g, Qt::Key_X, Qt::ControlModifier);
  QCoreApplication::processEvents();
  EXPECT_EQ(QGuiApplication::clipboard()->text().trimmed().toStdString(), QString::fromStdString(x).trimmed().toStdString());
  EXPECT_EQ(g->Cel(1, 2), "");
  QTest::keyClick(g, Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(g->Cel(1, 2), x);
  EXPECT_EQ(w->document().model().KnoopCoordinaten[1][0], 5.0);

  // A text field: the count.
  kvtest::Kind<QLineEdit>(t, "MaskEdit1")->setFocus();
  kvtest::Kind<QLineEdit>(t, "MaskEdit1")->selectAll();
  QCoreApplication::processEvents();
  QTest::keyClick(kvtest::Kind<QLineEdit>(t, "MaskEdit1"), Qt::Key_X, Qt::ControlModifier);
  EXPECT_EQ(kvtest::Kind<QLineEdit>(*t, "MaskEdit1")->text(), "");
  EXPECT_EQ(QGuiApplication::clipboard()->text(), "  2");

  // No exit question, the program and the table still there.
  EXPECT_EQ(static_cast<int>(shell.Berichten().size()), berichten);
  EXPECT_TRUE(w->isVisible());
  EXPECT_NE(OpenVenster<KnopenVenster2D>(), nullptr);
  t->EmergencyClose = false;
  w->werkblad()->closeAllSubWindows();
  QCoreApplication::processEvents();
}

TEST_F(MainFormTest, AfsluitvraagBiedtBewarenAanEnKiestVeilig) {
  const std::string nieuw = map.bestand("nieuw.kvi");
  auto w = OpenPortaal();

  // Saved: the plain question, whose Enter stays in the program.
  shell.Antwoord(BoxAntwoord::Annuleren);
  EXPECT_FALSE(w->close());
  EXPECT_EQ(shell.Berichten().back().tekst, T(287));
  EXPECT_EQ(shell.Berichten().back().standaard, BoxAntwoord::Annuleren);

  // Changed since it was saved (a value typed into an input table, confirmed): saving is
  // offered, and Enter saves. The table alone, without the geometry plot beside it (an open
  // window keeps the save off).
  instellingen().NumeriekPlusGrafisch = false;
  w->Actie("Coordinaten")->trigger();
  QCoreApplication::processEvents();
  ASSERT_NE(OpenVenster<KnopenVenster2D>(), nullptr);
  kvtest::Kind<StringGrid>(*OpenVenster<KnopenVenster2D>(), "StringGrid1")->Typ(1, 2, "6");
  QTest::mouseClick(kvtest::Kind<QAbstractButton>(*OpenVenster<KnopenVenster2D>(), "BitBtn1"), Qt::LeftButton);
  QCoreApplication::processEvents();
  ASSERT_EQ(OpenVenster<KnopenVenster2D>(), nullptr);
  ASSERT_FALSE(w->document().sessie().Weggeschreven);
  const std::string vraag = "The model has been changed since it was last saved. Save it first?";
  shell.Antwoord(BoxAntwoord::Annuleren);
  EXPECT_FALSE(w->close());
  EXPECT_EQ(shell.Berichten().back().tekst, vraag);
  EXPECT_EQ(shell.Berichten().back().knoppen, BoxKnoppen::JaNeeAnnuleren);
  EXPECT_EQ(shell.Berichten().back().standaard, BoxAntwoord::Ja);
  // A model without a file of its own (a new job) is asked its name. Yes, and the save
  // dialog cancelled: nothing is lost, the program stays.
  w->document().sessie().Databestand.clear();
  shell.Antwoord(BoxAntwoord::Ja);
  paden = {""};
  EXPECT_FALSE(w->close());
  // Yes, saved under a new name: the program ends.
  shell.Antwoord(BoxAntwoord::Ja);
  paden = {nieuw};
  EXPECT_TRUE(w->close());
  EXPECT_TRUE(fs::exists(nieuw));
}

TEST_F(MainFormTest, TabellenOpenenEnSluitenZonderInvoerIsGeenWijziging) {
  // Every input window opened from its menu item and closed again, nothing typed: the model
  // has not changed, and New asks nothing; a value typed in does make New ask. In 2D and 3D.
  const char* const items[] = {"Coordinaten", "Liggingstaven", "Staafeigenschappen1", "Opgelegdeverplaatsingen1",
                               "Aardstaafaansluitingen1", "Excentrischeaansluitingen1", "Knoopbelastingen1",
                               "Staafbelastingen1", "Verendondersteundeknopen1", "Verendondersteundestaven1",
                               "Gekoppeldeknopen1", "TekstBovenUitvoer", "Basisbelastinggevallen1",
                               "BelastingCombinaties1", "Invloedslijnen1"};
  for (const char* modus : {"Kalvo2D", "Kalvo3D"}) {
    SCOPED_TRACE(modus);
    const std::string pad = map.bestand(std::string(modus) == "Kalvo2D" ? "portaal.kvi" : "portaal.k3i");
    SchrijfPortaal(pad, modus);
    auto w = Maak();
    w->show();
    paden = {pad};
    w->InlezenGegClick();
    ASSERT_EQ(w->document().model().AantalStaven, 1);
    int geopend = 0;
    for (const char* item : items) {
      QAction* a = w->Actie(item);
      if (!a->isEnabled() || !a->isVisible()) continue;
      SCOPED_TRACE(item);
      const auto voor = w->werkblad()->subWindowList().size();
      a->trigger();
      QCoreApplication::processEvents();
      geopend += w->werkblad()->subWindowList().size() > voor;
      for (QMdiSubWindow* s : w->werkblad()->subWindowList()) s->close();
      QCoreApplication::processEvents();
      QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
      EXPECT_TRUE(w->werkblad()->subWindowList().isEmpty());
    }
    EXPECT_GE(geopend, 10);
    shell.Wis();
    w->Nieuwprobleem1Click();
    for (const auto& b : shell.Berichten()) EXPECT_EQ(b.knoppen, BoxKnoppen::OK) << b.tekst;
    EXPECT_EQ(w->document().model().AantalStaven, 0);  // the new problem came
    // Input typed and taken is a change: New asks.
    paden = {pad};
    w->InlezenGegClick();
    w->Actie("Coordinaten")->trigger();
    QCoreApplication::processEvents();
    const std::vector<TabelVenster*> knopen = TabelVenster::OpenTabelVensters({"TForm1", "TForm95"});
    ASSERT_EQ(knopen.size(), 1u);
    TabelVenster* t = knopen.front();
    ASSERT_NE(t, nullptr);
    kvtest::Kind<StringGrid>(*t, "StringGrid1")->Typ(1, 2, "7");
    QTest::mouseClick(kvtest::Kind<QAbstractButton>(*t, "BitBtn1"), Qt::LeftButton);
    QCoreApplication::processEvents();
    for (QMdiSubWindow* s : w->werkblad()->subWindowList()) s->close();
    QCoreApplication::processEvents();
    shell.Wis();
    shell.Antwoord(BoxAntwoord::Nee);
    w->Nieuwprobleem1Click();
    ASSERT_FALSE(shell.Berichten().empty());
    EXPECT_EQ(shell.Berichten().front().tekst, T(280));
    EXPECT_EQ(w->document().model().KnoopCoordinaten[1][0], 7.0);  // No keeps the model
  }
}

TEST_F(MainFormTest, VoorbeeldVervangtGeenGewijzigdModelZonderVraag) {
  // The example replaces the model: the menu command offers a changed model for saving
  // first, and the example button stops when its new-problem question is declined.
  auto w = OpenPortaal();
  ASSERT_EQ(w->document().model().AantalKnopen, 2);
  w->document().model().KnoopCoordinaten[1][0] += 1;  // changed since it was read
  const std::string vraag = "The model has been changed since it was last saved. Save it first?";

  shell.Antwoord(BoxAntwoord::Annuleren);
  w->Actie("Voorbeeldinitialiseren2")->trigger();
  QCoreApplication::processEvents();
  EXPECT_EQ(shell.Berichten().back().tekst, vraag);
  EXPECT_EQ(OpenVenster<VoorbeeldKeuzeVenster>(), nullptr);
  EXPECT_EQ(w->document().model().AantalKnopen, 2);

  shell.Antwoord(BoxAntwoord::Nee);
  w->Actie("ToolButton15")->trigger();
  QCoreApplication::processEvents();
  EXPECT_EQ(shell.Berichten().back().tekst, T(280));
  EXPECT_EQ(OpenVenster<VoorbeeldKeuzeVenster>(), nullptr);
  EXPECT_EQ(w->document().model().AantalKnopen, 2);

  // No: the choice window opens on the model as it is.
  shell.Antwoord(BoxAntwoord::Nee);
  w->Actie("Voorbeeldinitialiseren2")->trigger();
  QCoreApplication::processEvents();
  EXPECT_NE(OpenVenster<VoorbeeldKeuzeVenster>(), nullptr);
  w->werkblad()->closeAllSubWindows();
  QCoreApplication::processEvents();
}

TEST_F(MainFormTest, VoorbeeldOfGelezenModelDatGewijzigdIsWordtEerstAangeboden) {
  // A model read from its file and an example count as saved only while their input is as
  // it was read or loaded: a node added since is offered for saving before an example
  // replaces it.
  const std::string vraag = "The model has been changed since it was last saved. Save it first?";
  auto voegKnoopToe = [](Model& m) {
    MaakTabellenOpMaat(m);
    ++m.AantalKnopen;
    MaakTabellenOpMaat(m);
    m.KnoopCoordinaten[static_cast<std::size_t>(m.AantalKnopen - 1)] = {7.5, 2.5};
  };
  struct Geval {
    const char* naam;
    std::function<std::unique_ptr<HoofdVenster>()> maak;
  };
  const Geval gevallen[] = {
      {"read from its file", [&] { return OpenPortaal(); }},
      {"an example", [&] {
         auto w = Maak();
         w->document().model().StatischeBerekening = true;
         w->KeuzeTypeVoorbeeld();
         return w;
       }},
  };
  for (const Geval& g : gevallen) {
    SCOPED_TRACE(g.naam);
    auto w = g.maak();
    shell.Wis();
    // As read or loaded: the choice window opens without a question.
    w->Actie("Voorbeeldinitialiseren2")->trigger();
    QCoreApplication::processEvents();
    EXPECT_FALSE(Bevat(shell, vraag));
    ASSERT_NE(OpenVenster<VoorbeeldKeuzeVenster>(), nullptr);
    w->werkblad()->closeAllSubWindows();
    QCoreApplication::processEvents();

    Model& m = w->document().model();
    voegKnoopToe(m);
    const int knopen = m.AantalKnopen;
    shell.Antwoord(BoxAntwoord::Annuleren);
    w->Actie("Voorbeeldinitialiseren2")->trigger();
    QCoreApplication::processEvents();
    EXPECT_TRUE(Bevat(shell, vraag));
    EXPECT_EQ(OpenVenster<VoorbeeldKeuzeVenster>(), nullptr);
    EXPECT_EQ(m.AantalKnopen, knopen);
    w->werkblad()->closeAllSubWindows();
    QCoreApplication::processEvents();
  }
}

TEST_F(MainFormTest, VoorbeeldKeuzeMiddenInHetWerkbladEnWegNaOK) {
  // The choice opens in the middle of the workspace, with the program's icon, proposing the
  // program's mode; its OK opens the 3D examples window and the choice goes.
  auto w = Maak();
  w->resize(1100, 750);
  w->show();
  w->document().model().ProgrammaModus = "Kalvo3D";
  w->MenuInstellen3D();
  w->Actie("Voorbeeldinitialiseren2")->trigger();
  QCoreApplication::processEvents();
  VoorbeeldKeuzeVenster* keuze = OpenVenster<VoorbeeldKeuzeVenster>();
  ASSERT_NE(keuze, nullptr);
  EXPECT_TRUE(keuze->Item3D->isChecked());
  auto* kader = qobject_cast<QMdiSubWindow*>(keuze->parentWidget());
  ASSERT_NE(kader, nullptr);
  const QPoint afstand = kader->geometry().center() - w->werkblad()->viewport()->rect().center();
  EXPECT_LE(afstand.manhattanLength(), 2);
  EXPECT_FALSE(QApplication::windowIcon().isNull());
  EXPECT_EQ(kader->windowIcon().cacheKey(), QApplication::windowIcon().cacheKey());

  QTest::mouseClick(kvtest::Kind<QAbstractButton>(keuze, "BitBtn1"), Qt::LeftButton);
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(OpenVenster<VoorbeeldKeuzeVenster>(), nullptr);
  EXPECT_NE(OpenVenster<Voorbeelden3DVenster>(), nullptr);
  w->werkblad()->closeAllSubWindows();
  QCoreApplication::processEvents();
}

TEST_F(MainFormTest, F3EnF8SchrijvenEenGewijzigdModelMetEigenBestandZonderDialoog) {
  const std::string pad = map.bestand("werk/Ligger.kvi");
  fs::create_directories(map.bestand("werk"));
  {
    kvtest::ModelBouwer2D b(1);
    b.m.StatischeBerekening = true;
    b.Knoop(0, 0);
    b.Knoop(4, 0);
    b.Staaf(1, 2, 2e8, 0.01, 1e-4);
    b.Inklemming(1);
    b.KnoopLast(1, 2, 0, -10, 0);
    b.m.AantalKnoopBelastingen[0] = 1;
    Instellingen in;
    OpnameShell s;
    ASSERT_TRUE(SchrijfInvoer2D(b.m, pad, true, in, s));
  }
  auto kiezer = std::make_unique<ScriptKiezer>(paden);
  ScriptKiezer* k = kiezer.get();
  auto w = Maak();
  w->ZetBestandKiezer(std::move(kiezer));
  w->show();
  paden = {pad};
  w->InlezenGegClick();
  const std::string voor = kvtest::LeesBestand(pad);

  // An input table confirmed: the model is no longer saved, but it has its own file. The
  // table alone, without the geometry plot beside it (an open window keeps the start off).
  instellingen().NumeriekPlusGrafisch = false;
  w->Actie("Coordinaten")->trigger();
  QCoreApplication::processEvents();
  ASSERT_NE(OpenVenster<KnopenVenster2D>(), nullptr);
  kvtest::Kind<StringGrid>(*OpenVenster<KnopenVenster2D>(), "StringGrid1")->Typ(1, 2, "5");
  QTest::mouseClick(kvtest::Kind<QAbstractButton>(*OpenVenster<KnopenVenster2D>(), "BitBtn1"), Qt::LeftButton);
  QCoreApplication::processEvents();
  ASSERT_FALSE(w->document().sessie().Weggeschreven);
  // Save (F3) writes it under its own name too, without Save As.
  ASSERT_EQ(w->Actie("SchrijvenGeg")->shortcut(), QKeySequence(Qt::Key_F3));
  w->Actie("SchrijvenGeg")->trigger();
  EXPECT_TRUE(k->voorstellen.empty());
  EXPECT_TRUE(w->document().sessie().Weggeschreven);
  const std::string opgeslagen = kvtest::LeesBestand(pad);
  EXPECT_NE(opgeslagen, voor);
  EXPECT_EQ(w->document().sessie().Databestand, pad);
  w->document().sessie().Weggeschreven = false;
  ASSERT_EQ(BerekeningStartenClick(*w), StartUitkomst::DialoogOpen);
  EXPECT_TRUE(k->voorstellen.empty());  // no Save As
  EXPECT_TRUE(w->document().sessie().Weggeschreven);
  EXPECT_EQ(kvtest::LeesBestand(pad), opgeslagen);  // written under its own name
  EXPECT_EQ(w->document().model().KnoopCoordinaten[1][0], 5.0);
  w->werkblad()->closeAllSubWindows();
  QCoreApplication::processEvents();

  // After a change of the calculation kind the model is written under its name again.
  w->Typeberekening1Click();
  w->werkblad()->closeAllSubWindows();
  QCoreApplication::processEvents();
  ASSERT_FALSE(w->document().sessie().Weggeschreven);
  w->document().model().KnoopCoordinaten[1][0] = 7.0;
  EXPECT_EQ(BerekeningStartenClick(*w), StartUitkomst::DialoogOpen);
  EXPECT_TRUE(k->voorstellen.empty());
  EXPECT_NE(kvtest::LeesBestand(pad).find("7.00000000000000E+0000"), std::string::npos);
  w->werkblad()->closeAllSubWindows();
  QCoreApplication::processEvents();
}

TEST_F(MainFormTest, InvoermenuVinktAlleenTabellenMetGegevens) {
  // Two nodes and a rigidly connected bar: no supports, loads, masses or other tables.
  const std::string pad = map.bestand("staaf.kvi");
  {
    kvtest::ModelBouwer2D b(1);
    b.m.StatischeBerekening = true;
    b.Knoop(0, 0);
    b.Knoop(4, 0);
    b.Staaf(1, 2, 2e8, 0.01, 1e-4);
    Instellingen in;
    OpnameShell s;
    ASSERT_TRUE(SchrijfInvoer2D(b.m, pad, true, in, s));
  }
  auto w = Maak();
  paden = {pad};
  w->InlezenGegClick();
  for (const char* n : {"Coordinaten", "Liggingstaven", "Staafeigenschappen1", "Basisbelastinggevallen1"})
    EXPECT_TRUE(w->Actie(n)->isChecked()) << n;
  for (const char* n : {"Opgelegdeverplaatsingen1", "Knoopbelastingen1", "Staafbelastingen1",
                        "Geconcentreerdemassas1", "BelastingCombinaties1", "Verendondersteundeknopen1",
                        "Gekoppeldeknopen1", "Invloedslijnen1", "Excentrischeaansluitingen1",
                        "Aardstaafaansluitingen1"})
    EXPECT_FALSE(w->Actie(n)->isChecked()) << n;
  // A support and a hinged end are data of their tables.
  const std::string portaal = map.bestand("portaal.kvi");
  SchrijfPortaal(portaal);  // supports and end stiffnesses all 0: fixed and hinged
  shell.Antwoord(BoxAntwoord::Ja);
  paden = {portaal};
  w->InlezenGegClick();
  EXPECT_TRUE(w->Actie("Opgelegdeverplaatsingen1")->isChecked());
  EXPECT_TRUE(w->Actie("Aardstaafaansluitingen1")->isChecked());
  EXPECT_FALSE(w->Actie("Knoopbelastingen1")->isChecked());
}

TEST_F(MainFormTest, NieuwProbleemEnOpenenSluitenElkeTabel) {
  // The coordinates table of the two-node frame with a typed X, closed with its close box
  // and kept (No to 4430): it waits minimised at the bottom of the workspace. A new job or
  // a file opened (also when the file dialog is then cancelled) closes it without asking
  // again; no table stays open on a model that is gone.
  const std::string ander = map.bestand("ander.kvi");
  SchrijfPortaal(ander, "Kalvo2D", true, 12.0);
  struct Geval {
    const char* naam;
    std::string pad;  // the file chosen in the open dialog; "" cancels it; none: new job
    int knopen;       // the model afterwards
    double xJ;        // [m]
  };
  const Geval gevallen[] = {{"new job", "-", 0, 0.0},
                            {"open", ander, 2, 12.0},
                            {"open, dialog cancelled", "", 2, 5.0}};  // the typed 7 taken back
  for (const Geval& g : gevallen) {
    SCOPED_TRACE(g.naam);
    auto w = OpenPortaal();
    shell.Wis();
    w->Actie("Coordinaten")->trigger();
    QCoreApplication::processEvents();
    QPointer<KnopenVenster2D> t = OpenVenster<KnopenVenster2D>();
    ASSERT_FALSE(t.isNull());
    kvtest::Kind<StringGrid>(t, "StringGrid1")->Typ(1, 2, "7");  // X of node 2
    ASSERT_EQ(w->document().model().KnoopCoordinaten[1][0], 7.0);
    shell.Antwoord(BoxAntwoord::Nee);
    qobject_cast<QMdiSubWindow*>(t->parentWidget())->close();
    QCoreApplication::processEvents();
    ASSERT_FALSE(t.isNull());
    EXPECT_TRUE(t->parentWidget()->isMinimized());

    shell.Antwoord(BoxAntwoord::Ja);  // 280 (new job) or 272 (open)
    if (g.pad == "-") {
      w->Nieuwprobleem1Click();
    } else {
      paden = {g.pad};
      w->InlezenGegClick();
    }
    QCoreApplication::processEvents();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(t.isNull());
    for (QMdiSubWindow* sub : w->werkblad()->subWindowList())
      EXPECT_EQ(qobject_cast<TabelVenster*>(sub->widget()), nullptr) << sub->widget()->objectName().toStdString();
    int noodvragen = 0;
    for (const std::string& tekst : shell.Teksten()) noodvragen += tekst == T(4430);
    EXPECT_EQ(noodvragen, 1);  // the first close only
    EXPECT_EQ(shell.OnverwachteVragen(), 0);
    ASSERT_EQ(w->document().model().AantalKnopen, g.knopen);
    if (g.knopen == 2) {
      EXPECT_EQ(w->document().model().KnoopCoordinaten[1][0], g.xJ);
    }
  }
}

TEST_F(MainFormTest, NieuwProbleemVraagtMetNeeOpEnter) {
  // "The data in memory will be removed ..." destroys the changed model on Yes: Enter
  // answers No, which keeps the model.
  auto w = OpenPortaal();
  w->document().model().KnoopCoordinaten[1][0] += 1;
  shell.Wis();
  shell.Antwoord(BoxAntwoord::Nee);
  w->Nieuwprobleem1Click();
  ASSERT_EQ(shell.Berichten().size(), 1u);
  EXPECT_EQ(shell.Berichten()[0].tekst, T(280));
  EXPECT_EQ(shell.Berichten()[0].standaard, BoxAntwoord::Nee);
  EXPECT_EQ(w->document().model().AantalKnopen, 2);
}

TEST_F(MainFormTest, OpenenMetEenGewijzigdeTabelVraagtEerst) {
  // Nothing accepted yet, but a value typed into an open table: opening a file asks first
  // (272); No keeps the table, its value and the model.
  auto w = Maak();
  w->show();
  w->Actie("Coordinaten")->trigger();
  QCoreApplication::processEvents();
  QPointer<KnopenVenster2D> t = OpenVenster<KnopenVenster2D>();
  ASSERT_FALSE(t.isNull());
  kvtest::Kind<QLineEdit>(t, "MaskEdit1")->setText("2");
  kvtest::Kind<QLineEdit>(*t, "MaskEdit1")->setModified(true);
  emit kvtest::Kind<QLineEdit>(*t, "MaskEdit1")->editingFinished();
  kvtest::Kind<StringGrid>(t, "StringGrid1")->Typ(1, 2, "7");
  ASSERT_EQ(w->document().model().AantalKnopen, 2);
  shell.Antwoord(BoxAntwoord::Nee);
  w->InlezenGegClick();  // no dialog: paden is empty
  EXPECT_EQ(shell.Teksten().back(), T(272));
  EXPECT_FALSE(t.isNull());
  EXPECT_EQ(w->document().model().KnoopCoordinaten[1][0], 7.0);
  t->EmergencyClose = false;
  w->werkblad()->closeAllSubWindows();
  QCoreApplication::processEvents();
}

TEST_F(MainFormTest, MassasItemWeerBruikbaarNaSluitenVanZijnTabel) {
  // Natural frequencies: the masses item is shown.
  for (const char* modus : {"Kalvo2D", "Kalvo3D"}) {
  SCOPED_TRACE(modus);
  const std::string pad = map.bestand(std::string("trilling") + (modus[5] == '2' ? ".kvi" : ".k3i"));
  SchrijfPortaal(pad, modus, false);
  auto w = Maak();
  w->document().model().ProgrammaModus = modus;
  w->show();
  paden = {pad};
  w->InlezenGegClick();
  QAction* item = w->Actie("Geconcentreerdemassas1");
  ASSERT_TRUE(item->isVisible());
  ASSERT_TRUE(item->isEnabled());
  for (const bool ok : {true, false}) {
    SCOPED_TRACE(ok ? "OK" : "Cancel");
    item->trigger();
    QCoreApplication::processEvents();
    TabelVenster* t = nullptr;
    for (QMdiSubWindow* sub : w->werkblad()->subWindowList())
      if (auto* v = qobject_cast<TabelVenster*>(sub->widget())) t = v;
    ASSERT_NE(t, nullptr);
    EXPECT_FALSE(item->isEnabled());  // while its table is open
    QTest::mouseClick(ok ? kvtest::Kind<QAbstractButton>(*t, "BitBtn1") : kvtest::Kind<QAbstractButton>(*t, "BitBtn2"), Qt::LeftButton);
    QCoreApplication::processEvents();
    w->werkblad()->closeAllSubWindows();
    QCoreApplication::processEvents();
    EXPECT_TRUE(item->isEnabled());
  }
  }
}

// "Save input" (F3) and its tool button stay usable after an input table's OK on a model
// that has its own file, opened from the dialog or from the command line, in 2D and 3D.
TEST_F(MainFormTest, OpslaanBlijftAanNaEenTabelOK) {
  struct Geval {
    const char* naam;
    const char* modus;
    const char* bestand;
    bool opdrachtregel;
  };
  const Geval gevallen[] = {{"2D from the dialog", "Kalvo2D", "a.kvi", false},
                            {"2D from the command line", "Kalvo2D", "b.kvi", true},
                            {"3D from the dialog", "Kalvo3D", "c.k3i", false}};
  instellingen().NumeriekPlusGrafisch = false;
  for (const Geval& g : gevallen) {
    SCOPED_TRACE(g.naam);
    const std::string pad = map.bestand(g.bestand);
    SchrijfPortaal(pad, g.modus);
    std::unique_ptr<HoofdVenster> w;
    if (g.opdrachtregel) {
      w = Maak({QString::fromStdString(pad)});
    } else {
      w = Maak();
      paden = {pad};
      w->InlezenGegClick();
    }
    w->show();
    ASSERT_EQ(w->document().sessie().Databestand, pad);
    // A start from the command line has no model to lose: no question before the read.
    if (g.opdrachtregel) {
      EXPECT_FALSE(Bevat(shell, T(280)));
    }
    shell.Wis();
    EXPECT_TRUE(w->Actie("SchrijvenGeg")->isEnabled());
    w->Actie("Coordinaten")->trigger();
    QCoreApplication::processEvents();
    TabelVenster* t = nullptr;
    for (QMdiSubWindow* s : w->werkblad()->subWindowList())
      if (auto* v = qobject_cast<TabelVenster*>(s->widget())) t = v;
    ASSERT_NE(t, nullptr);
    kvtest::Kind<StringGrid>(*t, "StringGrid1")->Typ(1, 2, "0.5");
    QTest::mouseClick(kvtest::Kind<QAbstractButton>(*t, "BitBtn1"), Qt::LeftButton);
    QCoreApplication::processEvents();
    for (QMdiSubWindow* s : w->werkblad()->subWindowList())
      ASSERT_EQ(qobject_cast<TabelVenster*>(s->widget()), nullptr) << s->widget()->objectName().toStdString();
    EXPECT_FALSE(w->document().sessie().Weggeschreven);
    EXPECT_TRUE(w->Actie("SchrijvenGeg")->isEnabled());
    EXPECT_TRUE(w->Actie("ToolButton2")->isEnabled());
    // F3 writes it under its own name.
    const std::string voor = kvtest::LeesBestand(pad);
    shell.Wis();
    w->werkblad()->closeAllSubWindows();  // the text window a start from the command line shows
    QCoreApplication::processEvents();
    w->Actie("SchrijvenGeg")->trigger();
    for (const auto& b : shell.Berichten()) ADD_FAILURE() << b.tekst;
    EXPECT_TRUE(w->document().sessie().Weggeschreven);
    EXPECT_TRUE(kvtest::LeesBestand(pad) != voor);
    w.reset();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
}

// A Save As that saves nothing (the dialog cancelled, No to writing over a file) leaves the
// model as saved as it was: a saved model is not then offered for saving again by the
// example command.
TEST_F(MainFormTest, AfgebrokenOpslaanAlsLaatDeBewaarstaat) {
  auto w = OpenPortaal();
  const std::string ander = map.bestand("ander.kvi");
  SchrijfPortaal(ander);
  ASSERT_TRUE(w->document().sessie().Weggeschreven);
  struct Geval {
    const char* naam;
    std::string pad;
    std::vector<BoxAntwoord> antwoorden;
  };
  const Geval gevallen[] = {{"dialog cancelled", "", {}}, {"No to writing over", ander, {BoxAntwoord::Nee}}};
  for (const bool opgeslagen : {true, false}) {
    for (const Geval& g : gevallen) {
      SCOPED_TRACE(std::string(g.naam) + (opgeslagen ? ", saved" : ", changed"));
      w->document().sessie().Weggeschreven = opgeslagen;
      shell.Wis();
      for (BoxAntwoord a : g.antwoorden) shell.Antwoord(a);
      paden = {g.pad};
      w->SchrijvenGegAlsClick();
      EXPECT_EQ(w->document().sessie().Weggeschreven, opgeslagen);
      EXPECT_EQ(w->document().sessie().Databestand, map.bestand("portaal.kvi"));
      EXPECT_EQ(shell.OnverwachteVragen(), 0);
    }
  }
  // Saved, a cancelled Save As, then the example command: no question about changes.
  w->document().sessie().Weggeschreven = true;
  paden = {""};
  w->SchrijvenGegAlsClick();
  shell.Wis();
  shell.standaardAntwoord = BoxAntwoord::Annuleren;
  w->Voorbeeldinitialiseren2Click();
  for (const auto& b : shell.Berichten()) EXPECT_EQ(b.tekst.find("changed since it was last saved"), std::string::npos);
  if (auto* v = OpenVenster<VoorbeeldKeuzeVenster>()) v->close();
}

}  // namespace hoofdvenster_test

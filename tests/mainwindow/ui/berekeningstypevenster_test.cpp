// The calculation-type window: the kind and the 2D/3D choice are written into the model on
// OK; a missing choice keeps the window open; a switch of dimension with a model in memory
// asks and starts a new, empty model, or leaves the model as it was.
#include "mainwindow/ui/berekeningstypevenster.h"

#include <QAbstractButton>
#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QMdiArea>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <gtest/gtest.h>

#include "calculation/ui/document.h"
#include "core/opnameshell.h"
#include "input2d/ui/afwijkingenvenster.h"
#include "model/model.h"
#include "model/tabellenopmaat.h"
#include "support/kind.h"
#include "support/modelbouwer2d.h"
#include "support/modelbouwer3d.h"
#include "support/modelvergelijking.h"
#include "texts/localizer.h"
#include "windows/ui/openvensters.h"
#include "windows/ui/stringgrid.h"

namespace berekeningstypevenster_test {
namespace {

std::string T(int n) { return TResourceLocalizer::Tekst(20000, n); }

class Form86Test : public ::testing::Test {
 protected:
  void SetUp() override {
    instellingen().TaalOffset = 20000;
    doc.model().ProgrammaModus = "Kalvo2D";
    doc.model().StatischeBerekening = true;
    doc.model().StatischeBerekening3D = true;
    doc.sessie().Voorbeeld = false;
    werkblad.show();
  }
  void TearDown() override {
    shell.standaardAntwoord = BoxAntwoord::Ja;
    werkblad.closeAllSubWindows();
    QApplication::processEvents();
  }
  BerekeningsTypeVenster* Open() {
    BerekeningsTypeVenster::Omgeving o;
    o.document = &doc;
    o.shell = &shell;
    o.instellenMenuCodes = [this](bool statisch) { menus.push_back(statisch); };
    o.bewaarOpenModel = [this] {
      ++bewaarVragen;
      return bewaren;
    };
    o.nieuwModel = [this] { ++nieuweModellen; };
    return BerekeningsTypeVenster::Open(o, &werkblad);
  }
  void Kies(BerekeningsTypeVenster* w, int item) {
    QTest::mouseClick(w->Groep1->button(item), Qt::LeftButton);
  }

  Document doc;
  OpnameShell shell;
  QMdiArea werkblad;
  std::vector<bool> menus;
  bool bewaren = true;  // the answer to the main window's question to save the model
  int bewaarVragen = 0, nieuweModellen = 0;
};

TEST_F(Form86Test, StatischNaEigenfrequentiesZetDeSchakelaars) {
  doc.model().StatischeBerekening = false;
  doc.model().AantalInvloedslijnen = 2;
  doc.model().VermenigvuldigingsfactorNietLineair = 1.7;
  BerekeningsTypeVenster* w = Open();
  EXPECT_EQ(w->ItemIndex(w->Groep1), 1);  // the model's kind is preselected
  EXPECT_FALSE(kvtest::Kind<QAbstractButton>(w, "CheckBox2")->isHidden());
  Kies(w, 0);
  EXPECT_TRUE(kvtest::Kind<QAbstractButton>(w, "CheckBox2")->isHidden());
  QTest::mouseClick(kvtest::Kind<QAbstractButton>(w, "BitBtn1"), Qt::LeftButton);
  QApplication::processEvents();
  EXPECT_TRUE(doc.model().StatischeBerekening);
  EXPECT_FALSE(doc.model().GeometrischNietLineair2D);
  EXPECT_EQ(doc.model().AantalInvloedslijnen, 0);
  EXPECT_EQ(doc.model().VermenigvuldigingsfactorNietLineair, 1.0);
  EXPECT_EQ(menus, std::vector<bool>{true});
  EXPECT_TRUE(shell.Berichten().empty());
  EXPECT_EQ(OpenVenster<BerekeningsTypeVenster>(), nullptr);
}

TEST_F(Form86Test, EigenfrequentiesMetPlastischeScharnierenWaarschuwtTweemaal) {
  doc.model().PlastischeScharnierenBerekenen = true;
  doc.model().OntwerpOptie.Ingeschakeld = true;
  BerekeningsTypeVenster* w = Open();
  Kies(w, 1);
  kvtest::Kind<QAbstractButton>(w, "CheckBox2")->setChecked(false);  // lumped masses
  QTest::mouseClick(kvtest::Kind<QAbstractButton>(w, "BitBtn1"), Qt::LeftButton);
  EXPECT_EQ(shell.Teksten(), (std::vector<std::string>{T(2639), T(1327)}));
  EXPECT_FALSE(doc.model().StatischeBerekening);
  EXPECT_FALSE(doc.model().PlastischeScharnierenBerekenen);
  EXPECT_FALSE(doc.model().OntwerpOptie.Ingeschakeld);
  EXPECT_TRUE(doc.model().GeconcentreerdeMassamatrix);
  EXPECT_EQ(menus, std::vector<bool>{false});
}

TEST_F(Form86Test, Naar3DHoudtDeKeuzeVanHetModel) {
  // The switch of mode shows the kind the model holds for 3D; OK takes it without asking.
  doc.model().StatischeBerekening3D = false;
  BerekeningsTypeVenster* w = Open();
  EXPECT_EQ(w->ItemIndex(w->Groep1), 0);
  QTest::mouseClick(w->Groep2->button(1), Qt::LeftButton);
  EXPECT_EQ(w->ItemIndex(w->Groep1), 1);  // natural frequencies, as the model holds for 3D
  EXPECT_FALSE(kvtest::Kind<QAbstractButton>(w, "CheckBox2")->isHidden());
  QTest::mouseClick(kvtest::Kind<QAbstractButton>(w, "BitBtn1"), Qt::LeftButton);
  QApplication::processEvents();
  EXPECT_EQ(shell.Teksten(), std::vector<std::string>{T(2639)});  // the note on natural frequencies only
  EXPECT_EQ(doc.model().ProgrammaModus, "Kalvo3D");
  EXPECT_FALSE(doc.model().StatischeBerekening3D);
  EXPECT_EQ(OpenVenster<BerekeningsTypeVenster>(), nullptr);
}

TEST_F(Form86Test, Naar3DZonderKeuzeBlijftOpen) {
  doc.model().GeometrischNietLineair2D = true;
  BerekeningsTypeVenster* w = Open();
  QTest::mouseClick(w->Groep2->button(1), Qt::LeftButton);
  EXPECT_EQ(doc.model().ProgrammaModus, "Kalvo2D");  // on OK only
  EXPECT_EQ(w->RadioGroup1->title(), QString::fromStdString(T(4327)));
  EXPECT_EQ(w->ItemIndex(w->Groep1), 0);  // the model's 3D kind
  w->ZetItemIndex(w->Groep1, -1);          // no choice at all
  QTest::mouseClick(kvtest::Kind<QAbstractButton>(w, "BitBtn1"), Qt::LeftButton);
  EXPECT_EQ(shell.Teksten(), std::vector<std::string>{T(4328)});
  EXPECT_EQ(OpenVenster<BerekeningsTypeVenster>(), w);
  // Without a kind nothing changes, the mode neither.
  EXPECT_EQ(doc.model().ProgrammaModus, "Kalvo2D");
  EXPECT_TRUE(doc.model().GeometrischNietLineair2D);
  EXPECT_EQ(nieuweModellen, 0);
}

// A portal frame of the plane program: two columns and a beam, fixed at the feet.
Model Portaal2D() {
  kvtest::ModelBouwer2D b;
  b.Knoop(0, 0), b.Knoop(0, -4), b.Knoop(6, -4), b.Knoop(6, 0);
  for (int s = 1; s <= 3; ++s) b.Staaf(s, s + 1, 2.1e8, 5.38e-3, 3.692e-5);
  for (auto& r : b.m.StEig.SE) r[3] = 7850;
  b.Inklemming(1), b.Inklemming(4);
  MaakTabellenOpMaat(b.m);
  return b.m;
}

// The same portal in the space program.
Model Portaal3D() {
  kvtest3d::ModelBouwer3D b;
  b.Knoop(0, 0, 0), b.Knoop(0, 0, 4), b.Knoop(6, 0, 4), b.Knoop(6, 0, 0);
  for (int s = 1; s <= 3; ++s) b.Staaf(s, s + 1, 2.1e8, 8.1e7, 5.38e-3, 1.2e-7, 3.692e-5, 1.336e-6);
  b.m.Opleggingen[1].assign(6, 0.0);
  b.m.Opleggingen[4].assign(6, 0.0);
  MaakTabellenOpMaat(b.m);
  return b.m;
}

// A switch of dimension with a model in memory asks, and either keeps the model as it was
// or starts a new, empty model of the other dimension: never the old tables in the new
// mode. Cancel of the window after the other dimension was clicked asks nothing.
TEST_F(Form86Test, AndereDimensieVraagtEnBegintLeegOfLaatHetModel) {
  enum class Antwoord { Annuleren, Nee, BewarenAfgebroken, Ja };
  struct Geval {
    const char* naam;
    bool vanDrieD;
    Antwoord antwoord;
  };
  const Geval gevallen[] = {
      {"2D, Cancel of the window", false, Antwoord::Annuleren},
      {"2D, No to the question", false, Antwoord::Nee},
      {"2D, Cancel of saving", false, Antwoord::BewarenAfgebroken},
      {"2D, Yes", false, Antwoord::Ja},
      {"3D, Cancel of the window", true, Antwoord::Annuleren},
      {"3D, No to the question", true, Antwoord::Nee},
      {"3D, Cancel of saving", true, Antwoord::BewarenAfgebroken},
      {"3D, Yes", true, Antwoord::Ja},
  };
  for (const Geval& g : gevallen) {
    SCOPED_TRACE(g.naam);
    const Model voor = g.vanDrieD ? Portaal3D() : Portaal2D();
    doc.model() = voor;
    doc.sessie().Databestand = g.vanDrieD ? "portaal.k3i" : "portaal.kvi";
    shell.Wis();
    bewaarVragen = nieuweModellen = 0;
    bewaren = g.antwoord != Antwoord::BewarenAfgebroken;
    if (g.antwoord == Antwoord::Nee) shell.Antwoord(BoxAntwoord::Nee);
    if (g.antwoord == Antwoord::BewarenAfgebroken || g.antwoord == Antwoord::Ja) shell.Antwoord(BoxAntwoord::Ja);

    BerekeningsTypeVenster* w = Open();
    QTest::mouseClick(w->Groep2->button(g.vanDrieD ? 0 : 1), Qt::LeftButton);
    EXPECT_TRUE(kvtest::ModelVerschillen(doc.model(), voor).empty());  // nothing before OK
    Kies(w, 0);
    QTest::mouseClick(kvtest::Kind<QAbstractButton>(w, g.antwoord == Antwoord::Annuleren ? "BitBtn4" : "BitBtn1"),
                      Qt::LeftButton);
    QApplication::processEvents();

    const std::string vraag = T(g.vanDrieD ? 6051 : 6050);
    const std::vector<std::string> gevraagd =
        g.antwoord == Antwoord::Annuleren ? std::vector<std::string>{} : std::vector<std::string>{vraag};
    EXPECT_EQ(shell.Teksten(), gevraagd);
    EXPECT_EQ(bewaarVragen, g.antwoord == Antwoord::BewarenAfgebroken || g.antwoord == Antwoord::Ja ? 1 : 0);
    if (g.antwoord != Antwoord::Ja) {
      // The model as it was, in its own mode; the window shows that mode again (after No).
      EXPECT_EQ(kvtest::ModelVerschillen(doc.model(), voor), std::vector<std::string>{});
      EXPECT_EQ(doc.sessie().Databestand, g.vanDrieD ? "portaal.k3i" : "portaal.kvi");
      EXPECT_EQ(nieuweModellen, 0);
      if (g.antwoord != Antwoord::Annuleren) {
        EXPECT_EQ(OpenVenster<BerekeningsTypeVenster>(), w);
        EXPECT_EQ(w->GekozenDrieD(), g.vanDrieD);
        QTest::mouseClick(kvtest::Kind<QAbstractButton>(w, "BitBtn4"), Qt::LeftButton);
        QApplication::processEvents();
        EXPECT_EQ(kvtest::ModelVerschillen(doc.model(), voor), std::vector<std::string>{});
      }
    } else {
      // A new, empty model of the other dimension with the kind chosen, at its counts.
      const Model& m = doc.model();
      EXPECT_EQ(m.ProgrammaModus, g.vanDrieD ? "Kalvo2D" : "Kalvo3D");
      EXPECT_EQ(m.AantalKnopen, 0);
      EXPECT_EQ(m.AantalStaven, 0);
      EXPECT_TRUE(m.KnoopCoordinaten.empty());
      EXPECT_TRUE(m.StEig.SE.empty());
      EXPECT_TRUE(kvtest::NietsIngevuld(m.Opleggingen));
      EXPECT_EQ(TabelBuitenMaat(m), "");
      EXPECT_TRUE(doc.sessie().Databestand.empty());
      EXPECT_EQ(nieuweModellen, 1);
    }
    EXPECT_EQ(OpenVenster<BerekeningsTypeVenster>(), nullptr);
  }
}

TEST_F(Form86Test, NoodsluitingVraagtEnNeeHoudtOpen) {
  BerekeningsTypeVenster* w = Open();
  shell.standaardAntwoord = BoxAntwoord::Nee;
  EXPECT_FALSE(w->close());
  EXPECT_EQ(shell.Teksten(), std::vector<std::string>{T(4430)});
  EXPECT_EQ(OpenVenster<BerekeningsTypeVenster>(), w);
  shell.standaardAntwoord = BoxAntwoord::Ja;
  QTest::mouseClick(kvtest::Kind<QAbstractButton>(w, "BitBtn4"), Qt::LeftButton);  // Cancel asks nothing
  EXPECT_EQ(shell.Teksten().size(), 1u);
  EXPECT_EQ(OpenVenster<BerekeningsTypeVenster>(), nullptr);
}

// The geometric non-linear kind takes two OKs: the first opens its settings in a window of
// their own and keeps this one open; the second takes the settings over as their own OK
// does and closes both. A refused entry keeps both open, so nothing typed is lost.
TEST_F(Form86Test, GeometrischNietLineairInTweeStappen) {
  doc.model().AantalKnopen = 2;
  doc.model().KnoopCoordinaten = {{0, 0}, {4, 0}};
  doc.model().Imperfecties.assign(2, {0.0, 0.0});
  doc.model().ImperfectieAangegeven = false;
  BerekeningsTypeVenster* w = Open();
  Kies(w, 2);
  QTest::mouseClick(kvtest::Kind<QAbstractButton>(w, "BitBtn1"), Qt::LeftButton);
  QPointer<AfwijkingenVenster> instellingen = OpenVenster<AfwijkingenVenster>();
  ASSERT_FALSE(instellingen.isNull());
  EXPECT_TRUE(instellingen->isWindow());
  EXPECT_TRUE(instellingen->isVisible());
  EXPECT_EQ(OpenVenster<BerekeningsTypeVenster>(), w);
  EXPECT_TRUE(shell.Teksten().empty());
  EXPECT_TRUE(doc.model().GeometrischNietLineair2D);

  kvtest::Kind<QAbstractButton>(instellingen, "CheckBox1")->click();
  auto* grid = kvtest::Kind<StringGrid>(instellingen, "StringGrid1");
  grid->Typ(1, 3, "");  // node 2, X: empty
  QTest::mouseClick(kvtest::EigenKind<QAbstractButton>(w, "BitBtn1"), Qt::LeftButton);
  QApplication::processEvents();
  ASSERT_EQ(shell.Teksten().size(), 2u);
  EXPECT_EQ(shell.Teksten()[0], T(2640));
  EXPECT_FALSE(instellingen.isNull());
  EXPECT_EQ(OpenVenster<BerekeningsTypeVenster>(), w);

  grid->Typ(1, 3, "0,02");
  QTest::mouseClick(kvtest::EigenKind<QAbstractButton>(w, "BitBtn1"), Qt::LeftButton);
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(instellingen.isNull());
  EXPECT_EQ(OpenVenster<BerekeningsTypeVenster>(), nullptr);
  EXPECT_TRUE(doc.model().ImperfectieAangegeven);
  EXPECT_EQ(doc.model().Imperfecties[1][0], 0.02);
}

// Cancel after the first OK closes the settings as their Cancel: the deviations switch
// goes back.
TEST_F(Form86Test, AnnulerenNaEersteOKHersteltDeInstellingen) {
  doc.model().AantalKnopen = 2;
  doc.model().KnoopCoordinaten = {{0, 0}, {4, 0}};
  doc.model().ImperfectieAangegeven = false;
  BerekeningsTypeVenster* w = Open();
  Kies(w, 2);
  QTest::mouseClick(kvtest::Kind<QAbstractButton>(w, "BitBtn1"), Qt::LeftButton);
  QPointer<AfwijkingenVenster> instellingen = OpenVenster<AfwijkingenVenster>();
  ASSERT_FALSE(instellingen.isNull());
  kvtest::Kind<QAbstractButton>(instellingen, "CheckBox1")->click();
  EXPECT_TRUE(doc.model().ImperfectieAangegeven);
  QTest::mouseClick(kvtest::EigenKind<QAbstractButton>(w, "BitBtn4"), Qt::LeftButton);
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(instellingen.isNull());
  EXPECT_EQ(OpenVenster<BerekeningsTypeVenster>(), nullptr);
  EXPECT_FALSE(doc.model().ImperfectieAangegeven);
}

}  // namespace
}  // namespace berekeningstypevenster_test

// The calculation-type window: the kind chosen is written into the model's switches on OK,
// the 2D/3D choice at once; a missing choice keeps the window open.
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
#include "support/kind.h"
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
    o.zetModusTeksten = [this](const std::string& c, const std::string& p) { caption = c, panel = p; };
    return BerekeningsTypeVenster::Open(o, &werkblad);
  }
  void Kies(BerekeningsTypeVenster* w, int item) {
    QTest::mouseClick(w->Groep1->button(item), Qt::LeftButton);
  }

  Document doc;
  OpnameShell shell;
  QMdiArea werkblad;
  std::vector<bool> menus;
  std::string caption, panel;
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
  EXPECT_EQ(doc.model().ProgrammaModus, "Kalvo3D");  // at once
  EXPECT_EQ(panel, T(310));
  EXPECT_EQ(caption, "Kalvoran3D (3 dimensional frame program) Version: 10.60");
  EXPECT_EQ(w->ItemIndex(w->Groep1), 0);  // the model's 3D kind
  w->ZetItemIndex(w->Groep1, -1);          // no choice at all
  QTest::mouseClick(kvtest::Kind<QAbstractButton>(w, "BitBtn1"), Qt::LeftButton);
  EXPECT_EQ(shell.Teksten(), std::vector<std::string>{T(4328)});
  EXPECT_EQ(OpenVenster<BerekeningsTypeVenster>(), w);
  EXPECT_FALSE(doc.model().GeometrischNietLineair2D);
  EXPECT_FALSE(doc.model().GeometrischNietLineair3D);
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

// The snow-load calculator as a user meets it: the line loads at opening and for the three
// roof shapes against EN 1991-1-3 by hand, the pitched roof back at case (i) on activation,
// the exposure, the region pages with their annexes, and a zone that the region has no
// value for.

#include "design/ui/sneeuwbelastingvenster.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTest>

#include <stdexcept>
#include <string>

#include "design/ui/rekenlasten.h"
#include "design/ui/structuurfactorvenster.h"
#include "design/ui/windbelastingvenster.h"
#include "input2d/ui/tabelhulp.h"
#include "support/kind.h"
#include "windows/ui/invoerdocument.h"
#include "windows/ui/openvensters.h"

namespace sneeuwbelastingvenster_test {
namespace {

class SneeuwVenster : public kvtest::TabelVensterTest {
 protected:
  void SetUp() override {
    TabelVensterTest::SetUp();
    s = new SneeuwBelastingVenster(doc, nullptr);
  }
  void TearDown() override {
    delete s.data();
    TabelVensterTest::TearDown();
  }
  QString Veld(QLineEdit* e) const { return e->text(); }
  QPointer<SneeuwBelastingVenster> s;
};

TEST_F(SneeuwVenster, EnterInEenVeldDruktOpSluitenInAlleDrieRekenvensters) {
  WindBelastingVenster wind(doc, nullptr);
  StructuurFactorVenster csCd(wind);
  const std::vector<QWidget*> vensters{s.data(), &wind, &csCd};
  for (QWidget* v : vensters) {
    auto* sluiten = kvtest::EigenKind<QPushButton>(v, "BitBtn1");
    ASSERT_NE(sluiten, nullptr);
    ASSERT_TRUE(sluiten->isDefault());
    int geklikt = 0;
    QObject::connect(sluiten, &QPushButton::clicked, [&] { ++geklikt; });
    v->show();
    QApplication::setActiveWindow(v);
    auto* veld = v->findChild<QLineEdit*>();
    ASSERT_NE(veld, nullptr);
    veld->setFocus();
    QTest::keyClick(veld, Qt::Key_Return);
    EXPECT_EQ(geklikt, 1) << v->objectName().toStdString();
  }
}

// The region tabs scroll instead of widening the window: its full row of tabs made the
// window as wide as the screen, over the table its loads are dragged into.
TEST_F(SneeuwVenster, RegioTabsMakenHetVensterNietBreed) {
  s->Toon();
  QApplication::processEvents();
  const QTabBar* regios = kvtest::Kind<QTabBar>(s, "PageControl1");
  EXPECT_LT(s->sizeHint().width(), regios->sizeHint().width());
  EXPECT_GE(regios->width(), regios->minimumSizeHint().width());
  EXPECT_TRUE(regios->isVisible());
}

TEST_F(SneeuwVenster, OpeningGeeftS1VoorAlpenZone1) {
  // sk = 0.642 + 0.009 = 0.651; S1 = 0.8 · 0.651 = 0.5208.
  EXPECT_EQ(s->objectName(), "TECSneeuwBelastingen");
  EXPECT_EQ(kvtest::Kind<QLineEdit>(s, "Edit6")->text(), " 0.651");
  EXPECT_EQ(kvtest::Kind<QLineEdit>(s, "Edit8")->text(), " 0.521");
  EXPECT_EQ(s->KlimaatRegio(), -1);
  EXPECT_FALSE(kvtest::Kind<QLineEdit>(s, "Edit5")->isEnabled());
  EXPECT_FALSE(kvtest::Kind<QLineEdit>(s, "Edit7")->isEnabled());
}

TEST_F(SneeuwVenster, DakvormenEnGevallen) {
  kvtest::Kind<QLineEdit>(s, "Edit6")->setText("1");  // k = 1
  kvtest::Kind<QLineEdit>(s, "Edit1")->setText("45");
  EXPECT_EQ(kvtest::Kind<QLineEdit>(s, "Edit3")->text(), "0.400");  // 0.8 (60 − 45)/30
  kvtest::Kind<QLineEdit>(s, "Edit1")->setText("75");
  EXPECT_EQ(kvtest::Kind<QLineEdit>(s, "Edit3")->text(), "0.000");
  // Multi-span, 20° and 40°: μ1 0.8 and 0.533, μ2(30°) 1.6.
  kvtest::Kind<QTabBar>(s, "PageControl2")->setCurrentIndex(2);
  kvtest::Kind<QLineEdit>(s, "Edit1")->setText("20");
  kvtest::Kind<QLineEdit>(s, "Edit9")->setText("40");
  EXPECT_EQ(kvtest::Kind<QLineEdit>(s, "Edit3")->text(), "0.800");
  EXPECT_EQ(kvtest::Kind<QLineEdit>(s, "Edit14")->text(), "0.533");
  EXPECT_EQ(kvtest::Kind<QLineEdit>(s, "Edit10")->text(), "1.600");
  EXPECT_EQ(kvtest::Kind<QLineEdit>(s, "Edit13")->text(), " 1.600");
  // Pitched, 20° and 40°: cases (i), (ii), (iii) halve no slope, the first, the second.
  kvtest::Kind<QTabBar>(s, "PageControl2")->setCurrentIndex(1);
  struct Geval { int geval; const char *S1, *S2; };
  const Geval gevallen[] = {{0, " 0.800", " 0.533"}, {1, " 0.400", " 0.533"}, {2, " 0.800", " 0.267"}};
  for (const Geval& g : gevallen) {
    SCOPED_TRACE(g.geval);
    kvtest::Kind<QComboBox>(s, "ComboBox3")->setCurrentIndex(g.geval);
    EXPECT_EQ(kvtest::Kind<QLineEdit>(s, "Edit8")->text(), g.S1);
    EXPECT_EQ(kvtest::Kind<QLineEdit>(s, "Edit11")->text(), g.S2);
  }
  // W changed afterwards keeps case (iii).
  kvtest::Kind<QLineEdit>(s, "Edit12")->setText("2");
  EXPECT_EQ(kvtest::Kind<QLineEdit>(s, "Edit8")->text(), " 1.600");
  EXPECT_EQ(kvtest::Kind<QLineEdit>(s, "Edit11")->text(), " 0.533");
}

// Every activation shows the roof page anew: a pitched roof is back at case (i), with its
// line loads, and the load field chosen for dragging carries what it then shows.
TEST_F(SneeuwVenster, ActiveringZetHetZadeldakTerugOpGevalI) {
  kvtest::Kind<QLineEdit>(s, "Edit6")->setText("1");  // k = 1
  kvtest::Kind<QTabBar>(s, "PageControl2")->setCurrentIndex(1);
  kvtest::Kind<QLineEdit>(s, "Edit1")->setText("20");
  kvtest::Kind<QLineEdit>(s, "Edit9")->setText("40");
  kvtest::Kind<QComboBox>(s, "ComboBox3")->setCurrentIndex(1);  // (ii): the first slope halved
  s->Sleepbron->Kies(0);
  ASSERT_EQ(s->SneeuwLast, " 0.400");
  QEvent actief(QEvent::WindowActivate);
  QApplication::sendEvent(s, &actief);
  EXPECT_EQ(kvtest::Kind<QTabBar>(s, "PageControl2")->currentIndex(), 1);
  EXPECT_EQ(kvtest::Kind<QComboBox>(s, "ComboBox3")->count(), 3);
  EXPECT_EQ(kvtest::Kind<QComboBox>(s, "ComboBox3")->currentIndex(), 0);
  EXPECT_EQ(kvtest::Kind<QLineEdit>(s, "Edit8")->text(), " 0.800");
  EXPECT_EQ(kvtest::Kind<QLineEdit>(s, "Edit11")->text(), " 0.533");
  EXPECT_EQ(s->SneeuwLast, " 0.800");
}

TEST_F(SneeuwVenster, BeschutVermenigvuldigtMet1_2) {
  kvtest::Kind<QComboBox>(s, "ComboBox2")->setCurrentIndex(2);
  EXPECT_EQ(kvtest::Kind<QLineEdit>(s, "Edit2")->text(), "1.2");
  EXPECT_EQ(kvtest::Kind<QLineEdit>(s, "Edit8")->text(), " 0.625");  // 0.8 · 1.2 · 0.651 = 0.6250
}

TEST_F(SneeuwVenster, RegioPaginasEnBijlagen) {
  // Germany checks the German annex only; zone 5 becomes 3 (A 0: 1.10).
  s->RegioPaginaGekozen(14);
  EXPECT_TRUE(kvtest::Kind<QAbstractButton>(s, "CheckBox3")->isChecked());
  kvtest::Kind<QLineEdit>(s, "Edit7")->setText("5");
  EXPECT_EQ(kvtest::Kind<QLineEdit>(s, "Edit6")->text(), " 1.100");
  kvtest::Kind<QLineEdit>(s, "Edit7")->setText("2a");
  kvtest::Kind<QLineEdit>(s, "Edit5")->setText("500");
  EXPECT_EQ(kvtest::Kind<QLineEdit>(s, "Edit6")->text(), " 2.006");
  // Iceland unchecks every annex.
  s->RegioPaginaGekozen(11);
  for (int k = 1; k <= 13; ++k) EXPECT_FALSE(s->CheckBox[static_cast<std::size_t>(k)]->isChecked()) << k;
  EXPECT_EQ(s->KlimaatRegio(), 10);
  // The Dutch annex: Central West, altitude 0.00, zone 4.50, both fields off, sk 0.7;
  // still so after the window is activated again.
  kvtest::Kind<QAbstractButton>(s, "CheckBox1")->click();
  EXPECT_EQ(s->KlimaatRegio(), 2);
  EXPECT_EQ(kvtest::Kind<QLineEdit>(s, "Edit5")->text(), "0.00");
  EXPECT_EQ(kvtest::Kind<QLineEdit>(s, "Edit7")->text(), "4.50");
  EXPECT_FALSE(kvtest::Kind<QLineEdit>(s, "Edit5")->isEnabled());
  EXPECT_FALSE(kvtest::Kind<QLineEdit>(s, "Edit7")->isEnabled());
  EXPECT_EQ(kvtest::Kind<QLineEdit>(s, "Edit6")->text(), " 0.700");
  s->Geactiveerd();
  EXPECT_FALSE(kvtest::Kind<QLineEdit>(s, "Edit7")->isEnabled());
  EXPECT_EQ(kvtest::Kind<QLineEdit>(s, "Edit6")->text(), " 0.700");
  // Sweden: a zone of 7 is rewritten to 1.00.
  kvtest::Kind<QAbstractButton>(s, "CheckBox9")->click();
  kvtest::Kind<QLineEdit>(s, "Edit7")->setText("7");
  EXPECT_EQ(kvtest::Kind<QLineEdit>(s, "Edit7")->text(), "1.00");
  EXPECT_EQ(kvtest::Kind<QLineEdit>(s, "Edit6")->text(), " 1.000");
}

TEST_F(SneeuwVenster, ZoneBuitenDeRegioGeeftNulInRood) {
  kvtest::Kind<QComboBox>(s, "ComboBox1")->setCurrentIndex(6);
  emit kvtest::Kind<QComboBox>(s, "ComboBox1")->activated(6);  // Norway
  EXPECT_EQ(s->KlimaatRegio(), 6);
  kvtest::Kind<QLineEdit>(s, "Edit7")->setText("3");
  EXPECT_EQ(kvtest::Kind<QLineEdit>(s, "Edit6")->text(), " 4.750");
  kvtest::Kind<QLineEdit>(s, "Edit7")->setText("6");
  EXPECT_EQ(kvtest::Kind<QLineEdit>(s, "Edit6")->text(), " 0.000");
  EXPECT_TRUE(kvtest::Kind<QLineEdit>(s, "Edit6")->font().bold());
  EXPECT_EQ(kvtest::Kind<QLineEdit>(s, "Edit6")->palette().color(QPalette::Text), QColor(Qt::red));
  EXPECT_EQ(kvtest::Kind<QLineEdit>(s, "Edit8")->text(), " 0.000");
  // France: a zone that is none of its zones.
  s->RegioPaginaGekozen(16);
  kvtest::Kind<QLineEdit>(s, "Edit7")->setText("F");
  EXPECT_EQ(kvtest::Kind<QLineEdit>(s, "Edit6")->text(), " 0.000");
  kvtest::Kind<QLineEdit>(s, "Edit7")->setText("E");
  kvtest::Kind<QLineEdit>(s, "Edit5")->setText("800");
  EXPECT_EQ(kvtest::Kind<QLineEdit>(s, "Edit6")->text(), " 2.900");
  EXPECT_FALSE(kvtest::Kind<QLineEdit>(s, "Edit6")->font().bold());
}

TEST_F(SneeuwVenster, GekozenLastVeld) {
  kvtest::Kind<QTabBar>(s, "PageControl2")->setCurrentIndex(1);
  s->Sleepbron->Kies(1);
  s->Sleepbron->Kies(0);
  EXPECT_EQ(s->Sleepbron->Gekozen(), 0);
  EXPECT_EQ(s->SneeuwLast, " 0.521");
}

}  // namespace
}  // namespace sneeuwbelastingvenster_test

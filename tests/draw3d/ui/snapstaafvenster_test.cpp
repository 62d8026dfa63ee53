// The bar snap settings (TSnapGrootteStaaf): the defaults without stored values, the sizes
// each type refuses and stores, a size that showing never changes, and where a picked point
// on a bar goes.
#include "draw3d/ui/snapstaafvenster.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>
#include <gtest/gtest.h>

#include "core/opnameshell.h"
#include "draw3d/snapstaaf.h"
#include "files/settingsstore.h"
#include "model/model.h"
#include "support/kind.h"
#include "support/testhulp.h"
#include "texts/localizer.h"
#include "windows/ui/invoerdocument.h"
#include "windows/ui/openvensters.h"

namespace snapstaafvenster_test {
namespace {

std::string T(int n) { return TResourceLocalizer::Tekst(20000, n); }

// Fixture that gives each test a settings file in its own temporary folder and default global
// settings, so nothing stored by one test reaches the next. The window works on the fixture's
// document and shell, and the shell records the messages that the tests compare.
class SnapStaaf : public ::testing::Test {
 protected:
  void SetUp() override {
    SetSettingsFile(map.bestand("instel.ini"));
    instellingen() = Instellingen{};
    instellingen().GeluidBoodschap = false;
    doc.model().Eenheden = {1, 1};
  }
  // The window goes first, while doc and shell still exist. Sending the DeferredDelete events runs
  // a pending deleteLater at once, without waiting for an event loop.
  void TearDown() override {
    SnapStaafVenster::Sluit();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    SetSettingsFile("");
  }
  // Types a size into the field as a user does and leaves it.
  void Typ(SnapStaafVenster* d, const char* tekst) {
    // Selecting everything makes the typed keys replace the shown size instead of being inserted
    // into it. The focus stays in the field, so GrootteKlaar is called directly to end the input.
    kvtest::Kind<QLineEdit>(d, "MaskEdit1")->setFocus();
    kvtest::Kind<QLineEdit>(d, "MaskEdit1")->selectAll();
    QTest::keyClicks(kvtest::Kind<QLineEdit>(d, "MaskEdit1"), tekst);
    d->GrootteKlaar();
  }
  // Reads the settings store, not the settings in memory. The fallback -1 can't be mistaken for an
  // accepted size, since those are above 0.
  static double Opgeslagen() { return LeesWaarde("SnapStaaf_SnapGrootte", "SnapStaaf_SnapGrootte", -1.0); }
  kvtest::TijdelijkeMap map;
  OpnameShell shell;
  InvoerDocument doc;
};

TEST_F(SnapStaaf, ZonderOpgeslagenWaardenAbsoluut01Uit) {
  SnapStaafVenster* d = SnapStaafVenster::Open(doc, nullptr, shell);
  EXPECT_EQ(d->objectName(), "TSnapGrootteStaaf");
  EXPECT_TRUE(d->soorten_[0]->isChecked());
  EXPECT_FALSE(kvtest::Kind<QAbstractButton>(d, "CheckBox1")->isChecked());
  EXPECT_EQ(instellingen().SnapStaaf.SnapGrootte, 0.1);
  EXPECT_EQ(kvtest::Kind<QLabel>(d, "Label2")->text(), "[m]");
  EXPECT_TRUE(shell.Teksten().empty());
}

TEST_F(SnapStaaf, GroottesPerSoort) {
  struct Geval {
    int soort;
    const char* getypt;
    std::vector<std::string> teksten;
    double opgeslagen;  // -1: nothing stored
  };
  // Index 0 is absolute and 1 relative. A relative size must lie strictly between 0 and 1; an
  // absolute one has only the lower bound, so 2.5 passes there.
  const Geval gevallen[] = {
      {1, "0", {"Snap distance relative part beam length has to be > 0 and < 1"}, -1},
      {1, "1", {"Snap distance relative part beam length has to be > 0 and < 1"}, -1},
      {1, "0.5", {}, 0.5},
      {1, "0,25", {}, 0.25},  // a comma is the decimal point
      {0, "0", {T(4512)}, -1},
      {0, "-2", {T(4512)}, -1},
      {0, "0.75", {}, 0.75},
      {0, "2.5", {}, 2.5},
  };
  for (const auto& g : gevallen) {
    SCOPED_TRACE(std::to_string(g.soort) + " " + g.getypt);
    SnapStaafVenster* d = SnapStaafVenster::Open(doc, nullptr, shell);
    d->soorten_[g.soort]->click();  // stores the settings as they are
    // The click has just stored a size. Without wiping it, a refused input would read back that
    // value instead of -1.
    WisWaarde("SnapStaaf_SnapGrootte", "SnapStaaf_SnapGrootte");
    shell.Wis();
    Typ(d, g.getypt);
    EXPECT_EQ(shell.Teksten(), g.teksten);
    EXPECT_EQ(Opgeslagen(), g.opgeslagen);
    d->close();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
}

// 0.0125 has more decimals than the field shows, so a window that read its own text back would
// store 0.013. It is also valid as a relative size, so no type has a reason to refuse it.
TEST_F(SnapStaaf, TonenVeranderdtDeGrootteNooit) {
  SnapStaafVenster* d = SnapStaafVenster::Open(doc, nullptr, shell);
  Typ(d, "0.0125");
  EXPECT_EQ(Opgeslagen(), 0.0125);
  for (bool emacht : {false, true}) {
    instellingen().UitvoerEmachtFormaat = emacht;
    // Absolute is checked at the start and comes last here, so every click in both rounds really
    // changes the type.
    for (int soort : {1, 2, 0}) {
      SCOPED_TRACE(std::to_string(emacht) + " " + std::to_string(soort));
      d->soorten_[soort]->click();
      EXPECT_EQ(instellingen().SnapStaaf.SnapGrootte, 0.0125);
      EXPECT_EQ(Opgeslagen(), 0.0125);
    }
  }
  EXPECT_EQ(kvtest::Kind<QLineEdit>(d, "MaskEdit1")->text(), " 0.013");  // shown rounded, kept whole
  d->close();
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  // The same stored size in a new window: with this setting false the field shows the exponent
  // form, while above, with it true, it showed three decimals.
  instellingen().UitvoerEmachtFormaat = false;
  d = SnapStaafVenster::Open(doc, nullptr, shell);
  EXPECT_EQ(kvtest::Kind<QLineEdit>(d, "MaskEdit1")->text(), " 1.250E-02");
}

TEST_F(SnapStaaf, AanzettenSlaatAllesOp) {
  SnapStaafVenster* d = SnapStaafVenster::Open(doc, nullptr, shell);
  kvtest::Kind<QAbstractButton>(d, "CheckBox1")->click();
  EXPECT_TRUE(LeesWaarde("SnapStaaf_Ingeschakeld", "SnapStaaf_Ingeschakeld", false));
  EXPECT_EQ(kvtest::Kind<QAbstractButton>(d, "CheckBox1")->palette().color(QPalette::WindowText), QColor(Qt::red));
  // Halfway stores any size; the panel with the size hides.
  d->soorten_[2]->click();
  // isHidden tells that the panel itself was hidden, whereas isVisible would also be false when
  // only its parent is not shown.
  EXPECT_TRUE(kvtest::Kind<QWidget>(d, "Panel2")->isHidden());
  EXPECT_TRUE(LeesWaarde("SnapStaaf_Halverwege", "SnapStaaf_Halverwege", false));
}

TEST(SnapOpStaafPunt, WaarEenGekozenPuntHeenGaat) {
  struct Geval {
    const char* naam;
    bool aan;
    SnapSoort soort;
    double grootte, afstand, lengte, uit;
  };
  // Absolute: 1.3 / 0.5 = 2.6 rounds to 3 steps, giving 1.5. Relative: the step is 0.1 × 4 = 0.4,
  // and 3.25 steps round to 3, giving 1.2. Halfway gives 4 / 2 = 2 wherever the point was picked,
  // but with size 0 the point stays at 1.3.
  const Geval gevallen[] = {
      {"absoluut", true, SnapSoort::Absoluut, 0.5, 1.3, 4, 1.5},
      {"relatief", true, SnapSoort::Relatief, 0.1, 1.3, 4, 1.2},  // steps of 0.4
      {"halverwege", true, SnapSoort::Halverwege, 0.1, 0.3, 4, 2},
      {"binnen_de_staaf", true, SnapSoort::Absoluut, 2.5, 3.9, 4, 4},  // 5 lies beyond the end
      {"uit", false, SnapSoort::Absoluut, 0.5, 1.3, 4, 1.3},
      {"grootte_nul", true, SnapSoort::Halverwege, 0, 1.3, 4, 1.3},
  };
  for (const auto& g : gevallen) {
    SCOPED_TRACE(g.naam);
    SnapStaafType s;
    s.Ingeschakeld = g.aan;
    s.SnapGrootte = g.grootte;
    ZetSnapSoort(s, g.soort);
    // The tolerance absorbs floating-point rounding: three steps of 0.4 do not add up to exactly
    // 1.2.
    EXPECT_NEAR(SnapOpStaaf(s, g.afstand, g.lengte), g.uit, 1e-12);
  }
}

}  // namespace
}  // namespace snapstaafvenster_test

// The refusal of a number that the earthquake windows cannot read: the program's one
// message of a field that is no number, in the user's language, naming the field or the
// spectrum row, with the cursor put back where the text stands.

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTableWidget>

#include <gtest/gtest.h>

#include "core/instellingen.h"
#include "core/opnameshell.h"
#include "earthquake/aardbevingsinvoer.h"
#include "earthquake/ui/aardbevingkolom.h"
#include "earthquake/ui/aardbevingsbelastingvenster.h"
#include "earthquake/ui/spectrumtabellenvenster.h"
#include "model/model.h"
#include "numbers/getalveld.h"
#include "support/kind.h"
#include "windows/ui/invoerdocument.h"
#include "windows/ui/vensterdiensten.h"

namespace aardbevinggetalvelden_test {
namespace {

// The language number goes into the settings as well as into the expected texts, so both sides
// speak Dutch.
constexpr int kNederlands = 10000;

// Each test gets its own document, services and recording shell, but the settings are shared by
// the whole process. They are therefore saved before the first change and put back in TearDown,
// which also runs after a failed ASSERT.
class AardbevingGetalVelden : public ::testing::Test {
 protected:
  void SetUp() override {
    bewaard_ = instellingen();
    instellingen().TaalOffset = kNederlands;
    instellingen().GeluidBoodschap = false;
    doc.model() = kvtest3d::AardbevingKolom();
  }
  void TearDown() override {
    for (QWidget* w : QApplication::topLevelWidgets()) w->close();
    // No event loop runs here, so deletions that closing has put off are carried out by hand,
    // while doc, diensten and shell still exist.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    instellingen() = bewaard_;
  }
  InvoerDocument doc;
  VensterDiensten diensten;
  OpnameShell shell;
  Instellingen bewaard_;
};

TEST_F(AardbevingGetalVelden, VeldZonderGetalMetDeEneMelding) {
  AardbevingsBelastingVenster* v = AardbevingsBelastingVenster::Open(doc, diensten, shell);
  ASSERT_TRUE(v);
  v->show();
  struct Geval {
    QLineEdit* veld;
    QLabel* kop;
    const char* tekst;
    bool geheel;
  };
  // The three ways to fail: a stray letter, an empty field, and a fraction where a whole number is
  // asked, for which geheel is true.
  for (const Geval& g :
       {Geval{kvtest::Kind<QLineEdit>(v, "MaskEdit6"), kvtest::Kind<QLabel>(v, "Label7"), "0,2x", false},
        Geval{kvtest::Kind<QLineEdit>(v, "MaskEdit1"), kvtest::Kind<QLabel>(v, "Label1"), "", false},
        Geval{kvtest::Kind<QLineEdit>(v, "MaskEdit4"), kvtest::Kind<QLabel>(v, "Label3"), "2,5", true}}) {
    SCOPED_TRACE(g.tekst);
    // Clearing the shell lets the comparison below demand exactly one message per case.
    shell.Wis();
    const QString was = g.veld->text();
    g.veld->setText(g.tekst);
    EXPECT_FALSE(v->Toepassen());
    EXPECT_EQ(shell.Teksten(),
              std::vector<std::string>{VeldFoutTekst(kNederlands, g.kop->text().toStdString(), g.tekst, g.geheel)});
    // The window's own focusWidget is asked, which does not depend on the window being active.
    EXPECT_EQ(v->focusWidget(), g.veld);
    // The old text goes back so that the next case has a single bad field and the last Toepassen
    // can succeed.
    g.veld->setText(was);
  }
  EXPECT_EQ(doc.model().Aardbeving.OnderGrensFactor, 0.2);  // nothing taken
  EXPECT_TRUE(v->Toepassen());
}

TEST_F(AardbevingGetalVelden, SpectrumcelZonderGetalNoemtZijnRij) {
  auto* t = new SpectrumTabellenVenster(doc, shell);
  t->show();
  // Row 3, column 2 is TC of the fourth ground type, D, in the type 2 table; rows and columns
  // count from 0, also in SpectrumRijNaam.
  kvtest::Kind<QTableWidget>(t, "StringGrid2")->item(3, 2)->setText("1e999");  // beyond the range of a double
  t->OKClick();
  EXPECT_EQ(shell.Teksten(), std::vector<std::string>{VeldFoutTekst(kNederlands, SpectrumRijNaam(2, 3, kNederlands), "1e999")});
  EXPECT_EQ(kvtest::Kind<QTableWidget>(t, "StringGrid2")->currentRow(), 3);
  EXPECT_EQ(kvtest::Kind<QTableWidget>(t, "StringGrid2")->currentColumn(), 2);
  EXPECT_EQ(t->focusWidget(), kvtest::Kind<QTableWidget>(t, "StringGrid2"));
  EXPECT_EQ(doc.model().Aardbeving.SpectrumType2, SpectrumType2EN1998);  // nothing taken
}

}  // namespace
}  // namespace aardbevinggetalvelden_test

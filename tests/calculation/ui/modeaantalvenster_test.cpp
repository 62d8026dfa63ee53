// The mode-count dialog, TForm69 in 2D and TForm82 in 3D: captions, the limit and what
// limits it, OK with an accepted count, the proposal never above the limit, refusals that
// keep the dialog open, Cancel, Enter as OK.
#include "calculation/ui/modeaantalvenster.h"

#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/opnameshell.h"
#include "support/kind.h"
#include "texts/localizer.h"

namespace modeaantalvenster_test {
namespace {

std::string T(int n) { return TResourceLocalizer::Tekst(20000, n); }

TEST(ModeAantalVenster, TekstenGrensEnOK) {
  OpnameShell shell;
  ModeAantalVenster d(false, 9, shell, 20000);
  EXPECT_EQ(d.objectName().toStdString(), "TForm69");
  EXPECT_EQ(d.windowTitle().toStdString(), T(1618));
  EXPECT_EQ(kvtest::Kind<QLabel>(d, "Label2")->text().toStdString(), " <= 9");
  // What limits the count: the modes of the finest division of the bars.
  EXPECT_EQ(kvtest::Kind<QLabel>(d, "Label3")->text().toStdString(), T(9059));
  EXPECT_EQ(kvtest::Kind<QAbstractButton>(d, "BitBtn2")->text().toStdString(), T(383));
  EXPECT_EQ(kvtest::Kind<QAbstractButton>(d, "BitBtn3")->text().toStdString(), T(363));
  EXPECT_TRUE(kvtest::Kind<QPushButton>(d, "BitBtn1")->isDefault());
  // 10 is too many: text 1620, the dialog stays; "abc" reads as 0: text 1621.
  kvtest::Kind<QLineEdit>(d, "Edit1")->setText("10");
  kvtest::Kind<QAbstractButton>(d, "BitBtn1")->click();
  EXPECT_EQ(d.result(), 0);
  EXPECT_FALSE(d.Aantal());
  kvtest::Kind<QLineEdit>(d, "Edit1")->setText("abc");
  kvtest::Kind<QAbstractButton>(d, "BitBtn1")->click();
  ASSERT_EQ(shell.Teksten().size(), 2u);
  EXPECT_EQ(shell.Teksten()[0], T(1620));
  EXPECT_EQ(shell.Teksten()[1], T(1621));
  kvtest::Kind<QLineEdit>(d, "Edit1")->setText(" 4 modes");
  kvtest::Kind<QAbstractButton>(d, "BitBtn1")->click();
  EXPECT_EQ(d.result(), QDialog::Accepted);
  EXPECT_EQ(d.Aantal(), 4);
}

TEST(ModeAantalVenster, VoorstelNooitBovenHetMaximum) {
  // The dialog proposes 10, or its stated maximum when fewer are admissible; OK on the
  // proposal is then accepted. With nothing admissible it proposes 0, which OK refuses.
  struct Geval {
    int maximum;
    const char* voorstel;
  };
  for (const Geval g : {Geval{18, "  10"}, Geval{10, "  10"}, Geval{9, "   9"}, Geval{1, "   1"}, Geval{0, "   0"}}) {
    SCOPED_TRACE(g.maximum);
    OpnameShell shell;
    ModeAantalVenster d(true, g.maximum, shell, 20000);
    EXPECT_EQ(kvtest::Kind<QLineEdit>(d, "Edit1")->text().toStdString(), g.voorstel);
    EXPECT_EQ(kvtest::Kind<QLabel>(d, "Label2")->text().toStdString(), " <= " + std::to_string(g.maximum));
    kvtest::Kind<QAbstractButton>(d, "BitBtn1")->click();
    if (g.maximum > 0) {
      EXPECT_TRUE(shell.Berichten().empty());
      EXPECT_EQ(d.result(), QDialog::Accepted);
      EXPECT_EQ(d.Aantal(), std::min(g.maximum, 10));
    } else {
      EXPECT_EQ(shell.Teksten(), std::vector<std::string>{T(1621)});
      EXPECT_EQ(d.result(), 0);
      EXPECT_FALSE(d.Aantal());
    }
  }
}

TEST(ModeAantalVenster, GetyptBovenHetMaximumGeweigerdHetMaximumAanvaard) {
  OpnameShell shell;
  ModeAantalVenster d(false, 12, shell, 20000);
  kvtest::Kind<QLineEdit>(d, "Edit1")->setText("13");
  kvtest::Kind<QAbstractButton>(d, "BitBtn1")->click();
  EXPECT_EQ(shell.Teksten(), std::vector<std::string>{T(1620)});
  EXPECT_FALSE(d.Aantal());
  kvtest::Kind<QLineEdit>(d, "Edit1")->setText("12");
  kvtest::Kind<QAbstractButton>(d, "BitBtn1")->click();
  EXPECT_EQ(d.result(), QDialog::Accepted);
  EXPECT_EQ(d.Aantal(), 12);
}

TEST(ModeAantalVenster, EnterIsOKEnAnnulerenGeeftNiets) {
  OpnameShell shell;
  {
    // Enter in the entry confirms, as the default button does.
    QTimer::singleShot(0, [] {
      auto* d = qobject_cast<ModeAantalVenster*>(QApplication::activeModalWidget());
      ASSERT_TRUE(d);
      EXPECT_EQ(d->objectName().toStdString(), "TForm82");
      kvtest::Kind<QLineEdit>(d, "Edit1")->setText("3");
      QTest::keyClick(kvtest::Kind<QLineEdit>(d, "Edit1"), Qt::Key_Return);
    });
    EXPECT_EQ(VraagModeAantalVenster(true, 18, shell, 20000, nullptr), 3);
  }
  {
    QTimer::singleShot(0, [] {
      auto* d = qobject_cast<ModeAantalVenster*>(QApplication::activeModalWidget());
      ASSERT_TRUE(d);
      kvtest::Kind<QAbstractButton>(d, "BitBtn2")->click();
    });
    EXPECT_FALSE(VraagModeAantalVenster(false, 18, shell, 20000, nullptr));
  }
  EXPECT_TRUE(shell.Berichten().empty());
}

}  // namespace
}  // namespace modeaantalvenster_test

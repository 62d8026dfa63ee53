// The mode-count dialog, TForm69 in 2D and TForm82 in 3D: captions and limit, OK with an accepted
// count, refusals that keep the dialog open, Cancel, Enter as OK.
#include "calculation/ui/modeaantalvenster.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include "core/localizer.h"
#include "core/opnameshell.h"

namespace {

std::string T(int n) { return TResourceLocalizer::Tekst(20000, n); }

TEST(ModeAantalVenster, TekstenGrensEnOK) {
  OpnameShell shell;
  ModeAantalVenster d(false, 9, shell, 20000);
  EXPECT_EQ(d.objectName().toStdString(), "TForm69");
  EXPECT_EQ(d.windowTitle().toStdString(), T(1618));
  EXPECT_EQ(d.Edit1->text().toStdString(), "  10");
  EXPECT_EQ(d.Label2->text().toStdString(), " <= 9");
  EXPECT_EQ(d.BitBtn2->text().toStdString(), T(383));
  EXPECT_EQ(d.BitBtn3->text().toStdString(), T(363));
  EXPECT_TRUE(d.BitBtn1->isDefault());
  // 10 is too many: text 1620, the dialog stays; "abc" reads as 0: text 1621.
  d.BitBtn1->click();
  EXPECT_EQ(d.result(), 0);
  EXPECT_FALSE(d.Aantal());
  d.Edit1->setText("abc");
  d.BitBtn1->click();
  ASSERT_EQ(shell.Teksten().size(), 2u);
  EXPECT_EQ(shell.Teksten()[0], T(1620));
  EXPECT_EQ(shell.Teksten()[1], T(1621));
  d.Edit1->setText(" 4 modes");
  d.BitBtn1->click();
  EXPECT_EQ(d.result(), QDialog::Accepted);
  EXPECT_EQ(d.Aantal(), 4);
}

TEST(ModeAantalVenster, EnterIsOKEnAnnulerenGeeftNiets) {
  OpnameShell shell;
  {
    // Enter in the entry confirms, as the default button does.
    QTimer::singleShot(0, [] {
      auto* d = qobject_cast<ModeAantalVenster*>(QApplication::activeModalWidget());
      ASSERT_TRUE(d);
      EXPECT_EQ(d->objectName().toStdString(), "TForm82");
      d->Edit1->setText("3");
      QTest::keyClick(d->Edit1, Qt::Key_Return);
    });
    EXPECT_EQ(VraagModeAantalVenster(true, 18, shell, 20000, nullptr), 3);
  }
  {
    QTimer::singleShot(0, [] {
      auto* d = qobject_cast<ModeAantalVenster*>(QApplication::activeModalWidget());
      ASSERT_TRUE(d);
      d->BitBtn2->click();
    });
    EXPECT_FALSE(VraagModeAantalVenster(false, 18, shell, 20000, nullptr));
  }
  EXPECT_TRUE(shell.Berichten().empty());
}

}  // namespace

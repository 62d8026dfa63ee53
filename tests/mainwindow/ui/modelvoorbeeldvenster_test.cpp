// The preview beside the model-open dialog stays beside it on a screen too narrow for the
// dialog where it stands: the dialog moves over, and neither covers the other.
#include "mainwindow/ui/modelvoorbeeldvenster.h"

#include <QApplication>
#include <QFileDialog>
#include <QScreen>
#include <QTest>
#include <gtest/gtest.h>

namespace modelvoorbeeldvenster_test {
namespace {

TEST(ModelVoorbeeld, NaastDeDialoogZonderOverlap) {
  ModelVoorbeeldVenster& voorbeeld = ModelVoorbeeldVenster::Instantie();
  QFileDialog d;
  d.setOption(QFileDialog::DontUseNativeDialog, true);
  const QRect scherm = d.screen()->availableGeometry();
  // The dialog in the middle, so wide that the preview fits on neither side, but both
  // fit on the screen side by side.
  const int breedte = scherm.width() - voorbeeld.width() - 40;
  ASSERT_GT(breedte, 200);
  voorbeeld.Koppel(d);
  d.show();
  d.resize(breedte, 300);
  d.move(scherm.left() + (scherm.width() - breedte) / 2, scherm.top() + 50);
  ASSERT_TRUE(QTest::qWaitFor([&] { return voorbeeld.isVisible(); }, 2000));
  QApplication::processEvents();
  EXPECT_FALSE(voorbeeld.frameGeometry().intersects(d.frameGeometry()));
  EXPECT_TRUE(scherm.contains(voorbeeld.frameGeometry()));
  EXPECT_TRUE(scherm.contains(d.frameGeometry()));
  EXPECT_EQ(voorbeeld.frameGeometry().top(), d.frameGeometry().top());
  d.close();
  QApplication::processEvents();
  EXPECT_FALSE(voorbeeld.isVisible());
}

}  // namespace
}  // namespace modelvoorbeeldvenster_test

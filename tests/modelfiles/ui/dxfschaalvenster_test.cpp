// TConversieDXF_Kalvoran: the scale factor of a drawing without a unit.

#include "modelfiles/ui/dxfschaalvenster.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include "core/opnameshell.h"
#include "model/model.h"
#include "support/kind.h"
#include "texts/localizer.h"

namespace dxfschaalvenster_test {
namespace {

std::string T(int n) { return TResourceLocalizer::Tekst(20000, n); }

Model DrieKnopen() {
  Model m;
  m.ProgrammaModus = "Kalvo2D";
  m.AantalKnopen = 3;
  m.KnoopCoordinaten = {{0, 0}, {1.5, 0}, {1.5, -2}};
  return m;
}

TEST(DxfSchaalVenster, FactorTweeVerdubbeltDrieKnopen) {
  instellingen().TaalOffset = 20000;
  Model m = DrieKnopen();
  OpnameShell shell;
  int geplot = 0;
  DxfSchaalVenster w(m, shell, [&] { ++geplot; });
  EXPECT_EQ(w.objectName(), "TConversieDXF_Kalvoran");
  EXPECT_EQ(w.windowTitle().toStdString(), T(3714));
  EXPECT_EQ(kvtest::Kind<QLineEdit>(w, "MaskEdit1")->text(), "1.000");
  EXPECT_TRUE(kvtest::Kind<QPushButton>(w, "BitBtn1")->isDefault());
  kvtest::Kind<QLineEdit>(w, "MaskEdit1")->setText("2");
  QTest::mouseClick(kvtest::Kind<QAbstractButton>(w, "BitBtn1"), Qt::LeftButton);
  EXPECT_EQ(m.KnoopCoordinaten, (std::vector<std::vector<double>>{{0, 0}, {3, 0}, {3, -4}}));
  EXPECT_EQ(shell.Teksten(), std::vector<std::string>{T(3718)});
  EXPECT_EQ(geplot, 1);
  EXPECT_EQ(w.result(), QDialog::Accepted);
}

TEST(DxfSchaalVenster, NulLeegOfGeenGetalWordtGeweigerdEnHetVensterBlijft) {
  instellingen().TaalOffset = 20000;
  for (const char* tekst : {"0", "", "-1", "twee"}) {
    SCOPED_TRACE(tekst);
    Model m = DrieKnopen();
    OpnameShell shell;
    DxfSchaalVenster w(m, shell, nullptr);
    w.show();
    kvtest::Kind<QLineEdit>(w, "MaskEdit1")->setText(tekst);
    QTest::mouseClick(kvtest::Kind<QAbstractButton>(w, "BitBtn1"), Qt::LeftButton);
    EXPECT_EQ(shell.Teksten(), std::vector<std::string>{T(3717)});
    EXPECT_TRUE(w.isVisible());
    EXPECT_EQ(m.KnoopCoordinaten, DrieKnopen().KnoopCoordinaten);
  }
}

TEST(DxfSchaalVenster, FactorDieEenCoordinaatBuitenDeInvoergrensBrengtWordtGeweigerd) {
  // 1.5e15 times 1e10 is beyond the size a coordinate may have: the coordinate is named,
  // the window stays and no node moves.
  instellingen().TaalOffset = 20000;
  Model m = DrieKnopen();
  m.KnoopCoordinaten[2][0] = 1.5e15;
  const auto voor = m.KnoopCoordinaten;
  OpnameShell shell;
  DxfSchaalVenster w(m, shell, nullptr);
  w.show();
  kvtest::Kind<QLineEdit>(w, "MaskEdit1")->setText("1e10");
  QTest::mouseClick(kvtest::Kind<QAbstractButton>(w, "BitBtn1"), Qt::LeftButton);
  EXPECT_EQ(shell.Teksten(), std::vector<std::string>{"Coordinate X of node 3 would be 1.5E25 (1.5E15 times the factor "
                                                      "10000000000); a coordinate may be at most 1E20 in size. Nothing "
                                                      "has been changed."});
  EXPECT_TRUE(w.isVisible());
  EXPECT_EQ(m.KnoopCoordinaten, voor);
}

TEST(DxfSchaalVenster, AnnulerenVeranderdNiets) {
  Model m = DrieKnopen();
  OpnameShell shell;
  DxfSchaalVenster w(m, shell, nullptr);
  kvtest::Kind<QLineEdit>(w, "MaskEdit1")->setText("3");
  QTest::mouseClick(kvtest::Kind<QAbstractButton>(w, "BitBtn2"), Qt::LeftButton);
  EXPECT_EQ(w.result(), QDialog::Rejected);
  EXPECT_EQ(m.KnoopCoordinaten, DrieKnopen().KnoopCoordinaten);
  EXPECT_TRUE(shell.Teksten().empty());
}

}  // namespace
}  // namespace dxfschaalvenster_test

// The moving-load window: a generation from the tables, a new generation replacing the
// first, Cancel back to the cases of the opening, the count of point loads limited to 10.

#include "loads2d/ui/rijdendelastvenster.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>

#include <stdexcept>
#include <string>
#include <vector>

#include "calculation/ui/document.h"
#include "loads2d/belastinggevallen.h"
#include "loads2d/ui/lastenhulp.h"
#include "model/model.h"
#include "support/kind.h"
#include "support/modelbouwer3d.h"
#include "support/ui/helpvragen.h"
#include "windows/ui/stringgrid.h"
#include "windows/ui/vensterdiensten.h"

namespace rijdendelastvenster_test {

namespace {

using kvtest::T;

class RijdendeLast : public kvtest::LastVensterTest {
 protected:
  // The services of the windows: a test sets those it watches.
  VensterDiensten diensten;
  RijdendeLastVenster* Open() {
    doc.model() = kvtest::TienStaven(1).m;
    OpenBelastingGevallen(doc.model());
    auto* w = new RijdendeLastVenster(doc, diensten, shell);
    w->show();
    return w;
  }
};

TEST_F(RijdendeLast, GeneratieVervangenEnAnnuleren) {
  QPointer<RijdendeLastVenster> w = Open();
  EXPECT_EQ(w->objectName(), "TKv2MobieleLast");
  // Every column of the bar table is in sight, the typed last one included.
  QApplication::processEvents();
  EXPECT_EQ(kvtest::Kind<StringGrid>(*w, "StringGrid1")->horizontalScrollBar()->maximum(), 0);
  // Bar 2 ticked with 5 places, one load of 10 at 0.
  QTableWidgetItem* vinkje =
      kvtest::Kind<StringGrid>(*w, "StringGrid1")->item(1, 3 - kvtest::Kind<StringGrid>(*w, "StringGrid1")->FixedCols());
  ASSERT_TRUE(vinkje->flags() & Qt::ItemIsUserCheckable);
  vinkje->setCheckState(Qt::Checked);
  w->findChild<StringGrid*>("StringGrid1")->SetCells(4, 2, "5");
  w->findChild<StringGrid*>("StringGrid2")->SetCells(2, 1, "10");
  EXPECT_EQ(kvtest::Kind<QLabel>(*w, "Label3")->text().toStdString(), "Total number of BASE load cases: 6");
  w->GeneratieClick();
  EXPECT_EQ(doc.model().AantalBasisBelastingen, 6);
  EXPECT_EQ(doc.model().StaafPuntBelastingen[5].FFSN[0], 2);
  // Edits made elsewhere while the window is open are no part of the generation.
  doc.model().KnoopCoordinaten[1][0] = 1.25;
  ZetBasisTekst(doc.model(), 1, "dead load");
  // Three places: the three cases replace the five.
  w->findChild<StringGrid*>("StringGrid1")->SetCells(4, 2, "3");
  w->GeneratieClick();
  EXPECT_EQ(doc.model().AantalBasisBelastingen, 4);
  // Cancel asks; No keeps the cases, Yes brings back the one case of the opening.
  shell.Antwoord(BoxAntwoord::Nee);
  w->AnnulerenClick();
  EXPECT_EQ(doc.model().AantalBasisBelastingen, 4);
  shell.Antwoord(BoxAntwoord::Ja);
  w->AnnulerenClick();
  EXPECT_EQ(doc.model().AantalBasisBelastingen, 1);
  EXPECT_EQ(doc.model().AantalPuntBelastingen.at(0), 0);
  EXPECT_EQ(doc.model().KnoopCoordinaten[1][0], 1.25);
  EXPECT_EQ(BasisTekst(doc.model(), 1), "dead load");
  EXPECT_EQ(shell.Berichten().back().tekst, T(4078));
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(w.isNull());
}

TEST_F(RijdendeLast, TweedeOpeningToontDeLaatsteOpzet) {
  QPointer<RijdendeLastVenster> w = Open();
  kvtest::Kind<StringGrid>(*w, "StringGrid1")
      ->item(2, 3 - kvtest::Kind<StringGrid>(*w, "StringGrid1")->FixedCols())
      ->setCheckState(Qt::Checked);  // bar 3
  w->findChild<StringGrid*>("StringGrid1")->SetCells(4, 3, "4");
  w->findChild<QLineEdit*>("MaskEdit3")->setText("2");
  w->AantalGewijzigd();
  w->findChild<StringGrid*>("StringGrid2")->SetCells(1, 2, "0.5");
  w->findChild<StringGrid*>("StringGrid2")->SetCells(2, 1, "10");
  w->findChild<StringGrid*>("StringGrid2")->SetCells(2, 2, "20");
  w->findChild<QAbstractButton*>("CheckBox1")->setChecked(false);
  w->GeneratieClick();
  ASSERT_EQ(doc.model().AantalBasisBelastingen, 5);
  w->SluitenClick();
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  // Opened again over the generated cases: the same train, bars and positions.
  auto* v = new RijdendeLastVenster(doc, diensten, shell);
  v->show();
  EXPECT_EQ(
      kvtest::Kind<StringGrid>(*v, "StringGrid1")->item(2, 3 - kvtest::Kind<StringGrid>(*v, "StringGrid1")->FixedCols())->checkState(),
      Qt::Checked);
  EXPECT_EQ(
      kvtest::Kind<StringGrid>(*v, "StringGrid1")->item(1, 3 - kvtest::Kind<StringGrid>(*v, "StringGrid1")->FixedCols())->checkState(),
      Qt::Unchecked);
  EXPECT_EQ(kvtest::Kind<StringGrid>(*v, "StringGrid1")->Cells(4, 3).trimmed(), "4");
  EXPECT_EQ(kvtest::Kind<QLineEdit>(*v, "MaskEdit3")->text(), "2");
  EXPECT_DOUBLE_EQ(kvtest::Kind<StringGrid>(*v, "StringGrid2")->Cells(1, 2).toDouble(), 0.5);
  EXPECT_DOUBLE_EQ(kvtest::Kind<StringGrid>(*v, "StringGrid2")->Cells(2, 2).toDouble(), 20.0);
  EXPECT_FALSE(kvtest::Kind<QAbstractButton>(*v, "CheckBox1")->isChecked());
  v->SluitenClick();
  // A new model starts with an empty set-up.
  NieuwProbleemGegevens(doc.model(), instellingen());
  EXPECT_TRUE(doc.model().MobielLaststelsel.StaafAktief.empty());
}

TEST_F(RijdendeLast, ZonderStaafEnTeveelPuntlasten) {
  QPointer<RijdendeLastVenster> w = Open();
  w->GeneratieClick();
  EXPECT_EQ(shell.Berichten().back().tekst, T(4076));
  EXPECT_EQ(doc.model().AantalBasisBelastingen, 1);
  w->findChild<QLineEdit*>("MaskEdit3")->setText("11");
  w->AantalGewijzigd();
  EXPECT_EQ(shell.Berichten().back().tekst, "The number of point loads at the load system11 has to be smaller than 10");
  EXPECT_EQ(kvtest::Kind<QLineEdit>(*w, "MaskEdit3")->text(), "10");
  EXPECT_EQ(kvtest::Kind<StringGrid>(*w, "StringGrid2")->RowCount(), 11);
  EXPECT_TRUE(kvtest::Kind<QAbstractButton>(*w, "CheckBox1")->isEnabled());
  w->findChild<QLineEdit*>("MaskEdit3")->setText("1");
  w->AantalGewijzigd();
  EXPECT_FALSE(kvtest::Kind<QAbstractButton>(*w, "CheckBox1")->isEnabled());
  w->SluitenClick();
}

}  // namespace

}  // namespace rijdendelastvenster_test

namespace rijdendelastvenster_test {

namespace {

// The Help button asks the help of this window; a chosen bar row marks its bar in the plot of
// the model's dimension (the 2D geometry window, or the 3D plot), rows outside the bars none.
TEST_F(RijdendeLast, HelpKnopEnStaafMarkeringVanDeGekozenRij) {
  kvtest::HelpVragen help;
  QWidget*& gevraagd = help.vensterVan;
  std::vector<int> twee, drie;
  QObject::connect(&doc, &InvoerDocument::GeometrieMarkering2D, [&](int, int staaf) { twee.push_back(staaf); });
  diensten.MarkeerStaaf3D = [&](int staaf) { drie.push_back(staaf); };
  {
    QPointer<RijdendeLastVenster> w = Open();
    ASSERT_TRUE(kvtest::Kind<QAbstractButton>(*w, "BitBtn3")->isEnabled());
    EXPECT_EQ(kvtest::Kind<QAbstractButton>(*w, "BitBtn3")->text().toStdString(), T(363));
    QTest::mouseClick(w->findChild<QAbstractButton*>("BitBtn3"), Qt::LeftButton);
    EXPECT_EQ(gevraagd ? gevraagd->window() : nullptr, w.data());
    w->findChild<StringGrid*>("StringGrid1")->ZetHuidigeCel(1, 3);
    EXPECT_EQ(twee, (std::vector<int>{3}));
    EXPECT_TRUE(drie.empty());
    w->close();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    delete w.data();
  }
  twee.clear();
  auto b = kvtest3d::ModelBouwer3D();
  const int k1 = b.Knoop(0, 0, 0), k2 = b.Knoop(0, 0, 4), k3 = b.Knoop(6, 0, 4);
  b.Staaf(k1, k2, 2e8, 8e7, 0.01, 1e-5, 1e-4, 1e-4);
  b.Staaf(k2, k3, 2e8, 8e7, 0.01, 1e-5, 1e-4, 1e-4);
  doc.model() = b.m;
  OpenBelastingGevallen(doc.model());
  {
    QPointer<RijdendeLastVenster> w = new RijdendeLastVenster(doc, diensten, shell);
    w->show();
    w->findChild<StringGrid*>("StringGrid1")->ZetHuidigeCel(1, 2);
    EXPECT_EQ(drie, (std::vector<int>{2}));
    EXPECT_TRUE(twee.empty());
    w->close();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    delete w.data();
  }
  QObject::disconnect(&doc, &InvoerDocument::GeometrieMarkering2D, nullptr, nullptr);
}

}  // namespace

}  // namespace rijdendelastvenster_test

// The bar-load tables: a double click in a global cell turns it over, and every base case
// keeps its own undo list when the table shows another case.
#include <QApplication>
#include <QPointer>
#include <QRadioButton>
#include <QTest>
#include <gtest/gtest.h>

#include "calculation/ui/document.h"
#include "loads2d/staafbelastinglijst.h"
#include "loads2d/ui/lastenhulp.h"
#include "loads2d/ui/staafbelastingvenster.h"
#include "support/kind.h"

namespace staafbelastingtabelgevallen_test {
namespace {

using kvtest::T;

class StaafBelastingTabelGevallen : public kvtest::LastVensterTest {
 protected:
  StaafBelastingVenster* Tabel(StaafLastSoort2D s) {
    auto* t = new StaafBelastingVenster(doc, shell, StandaardOpmaak(doc.model(), s));
    t->Toon(nullptr);
    // Pending events are run here so the grid is shown and laid out before a test asks for a
    // cell's rectangle.
    QApplication::processEvents();
    return t;
  }
};

TEST_F(StaafBelastingTabelGevallen, DubbelklikKeertGlobaalOmEnUndoPerGeval) {
  auto b = kvtest::TienStaven(2);
  // The cases get different values, 2 and 3, so the checks at the end can tell which one an undo
  // reached.
  b.Verdeeld(1, 1, 2, 2);
  b.Verdeeld(2, 2, 3, 3);
  doc.model() = b.m;
  // The session counts cases from 0, so 1 is case 2; KiesGeval and the list functions below count
  // from 1.
  doc.sessie().HuidigBasisBelastingGeval = 1;
  QPointer<StaafBelastingVenster> t = Tabel(StaafLastSoort2D::Verdeeld);
  StringGrid* g = Grid(t);
  const int kol = t->KolomGlobaal();
  EXPECT_EQ(g->Cells(kol, 2).toStdString(), T(489));
  EXPECT_TRUE(kvtest::Kind<QAbstractButton>(t, "RadioButton1")->isChecked());
  const auto dubbel = [&] {
    // Items are counted without the fixed rows and columns: item row 0 is row 2 in Cells, the
    // first load.
    const QRect r = g->visualItemRect(g->item(0, kol - g->FixedCols()));
    QTest::mouseDClick(g->viewport(), Qt::LeftButton, Qt::NoModifier, r.center());
  };
  dubbel();
  EXPECT_EQ(g->Cells(kol, 2).toStdString(), T(490));
  EXPECT_FALSE(MaakStaafBelastingLijst(StaafLastSoort2D::Verdeeld)->Globaal(doc.model(), 2, 1));
  // Turning one cell clears both buttons, even though the only load of this case is now not
  // global.
  EXPECT_FALSE(kvtest::Kind<QAbstractButton>(t, "RadioButton1")->isChecked());
  EXPECT_FALSE(kvtest::Kind<QAbstractButton>(t, "RadioButton2")->isChecked());
  dubbel();
  EXPECT_EQ(g->Cells(kol, 2).toStdString(), T(489));
  // Case 2 edited, case 1 shown and back: the edit is still undone.
  TypCel(g, t->KolomWaarde(0), 2, "9");
  ASSERT_TRUE(t->KiesGeval(1));
  ASSERT_TRUE(t->KiesGeval(2));
  const auto l = MaakStaafBelastingLijst(StaafLastSoort2D::Verdeeld);
  EXPECT_EQ(l->Waarde(doc.model(), 2, 1, 0), 9.0);
  ASSERT_TRUE(t->UndoButton->isEnabled());
  // One step takes back the typed 9 and leaves 3, although the table showed case 1 in between.
  t->UndoButtonClick();
  EXPECT_EQ(l->Waarde(doc.model(), 2, 1, 0), 3.0);
  EXPECT_EQ(l->Waarde(doc.model(), 1, 1, 0), 2.0);
}

}  // namespace
}  // namespace staafbelastingtabelgevallen_test

// A click in a table: a cell of text is selected by a click and edited by a double click and
// never grows a check box; a check cell toggles on every press.

#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

#include "windows/ui/stringgrid.h"

namespace stringgridklik_test {
namespace {

// A grid of two data rows under one fixed row. SetCells takes column before row and counts the
// headings, while item() takes row before column and starts at the data: SetCells(1, 2) fills
// item(1, 0).
struct Grid {
  StringGrid g;
  Grid() {
    g.SetColCount(3);
    g.SetRowCount(3);
    g.SetFixedRows(1);
    g.resize(400, 200);
    g.SetCells(1, 1, "1.50000E+00");
    g.SetCells(1, 2, "2.50000E+00");
    QTableWidgetItem* vink = g.item(0, 1);
    if (!vink) {
      vink = new QTableWidgetItem();
      g.setItem(0, 1, vink);
    }
    // These flags replace the defaults and leave out ItemIsEditable, so the cell can be ticked but
    // not typed into.
    vink->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable | Qt::ItemIsSelectable);
    vink->setCheckState(Qt::Unchecked);
    g.show();
  }
  // The point is in viewport coordinates, so the clicks must go to viewport() and not to the grid
  // itself. The item must exist.
  QPoint Midden(int rij, int kol) { return g.visualItemRect(g.item(rij, kol)).center(); }
};

TEST(StringGridKlik, TekstCelKrijgtGeenVinkjeEnWordtBewerktBijDubbelklik) {
  Grid t;
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&t.g));
  QTest::mouseClick(t.g.viewport(), Qt::LeftButton, {}, t.Midden(0, 0));
  QTest::mouseClick(t.g.viewport(), Qt::LeftButton, {}, t.Midden(1, 0));
  // Qt draws a check box as soon as this role holds a value, even Unchecked, so the role must stay
  // empty.
  EXPECT_FALSE(t.g.item(0, 0)->data(Qt::CheckStateRole).isValid());
  EXPECT_FALSE(t.g.item(1, 0)->data(Qt::CheckStateRole).isValid());
  EXPECT_EQ(t.g.currentRow(), 1);
  const QPoint p = t.Midden(0, 0);
  QTest::mousePress(t.g.viewport(), Qt::LeftButton, {}, p);
  QTest::mouseRelease(t.g.viewport(), Qt::LeftButton, {}, p);
  QTest::mouseDClick(t.g.viewport(), Qt::LeftButton, {}, p);
  // indexWidget gives the open editor of a cell, or null when the double click opened none.
  auto* editor = qobject_cast<QLineEdit*>(t.g.indexWidget(t.g.model()->index(0, 0)));
  ASSERT_NE(editor, nullptr);
  EXPECT_EQ(editor->text(), "1.50000E+00");
  EXPECT_FALSE(t.g.item(0, 0)->data(Qt::CheckStateRole).isValid());
}

// The cell starts unchecked, so two clicks must bring it back to where it began.
TEST(StringGridKlik, VinkCelWisseltBijElkeDruk) {
  Grid t;
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&t.g));
  QTest::mouseClick(t.g.viewport(), Qt::LeftButton, {}, t.Midden(0, 1));
  EXPECT_EQ(t.g.item(0, 1)->checkState(), Qt::Checked);
  QTest::mouseClick(t.g.viewport(), Qt::LeftButton, {}, t.Midden(0, 1));
  EXPECT_EQ(t.g.item(0, 1)->checkState(), Qt::Unchecked);
}

}  // namespace
}  // namespace stringgridklik_test

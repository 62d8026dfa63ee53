// The file dialogs open large enough to read: the columns of the detail view show what
// they hold instead of "97....KiB", "pla...ent" and "17 Dec...:35:47".
#include "windows/ui/bestandsdialoog.h"

#include <QApplication>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QScreen>
#include <QTest>
#include <QTreeView>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "support/kind.h"
#include "support/testhulp.h"

namespace bestandsdialoog_test {
namespace {

TEST(BestandsDialoog, KolommenTonenWatZeBevatten) {
  kvtest::TijdelijkeMap map;
  kvtest::SchrijfBestand(map.bestand("hal_met_twaalf_spanten_en_windverbanden.kvi"), std::string(120000, 'x'));
  kvtest::SchrijfBestand(map.bestand("kort.kvi"), "x");
  RuimeBestandsDialogen();
  QFileDialog d(nullptr, "Open", QString::fromStdString(map.pad().string()));
  d.setOption(QFileDialog::DontUseNativeDialog, true);
  d.setViewMode(QFileDialog::Detail);
  d.show();
  auto* lijst = kvtest::Kind<QTreeView>(d, "treeView");
  auto* bestanden = d.findChild<QFileSystemModel*>();
  ASSERT_NE(lijst, nullptr);
  ASSERT_NE(bestanden, nullptr);
  // Until the folder is read with the details of its files.
  const QModelIndex map0 = bestanden->index(QString::fromStdString(map.pad().string()));
  ASSERT_TRUE(QTest::qWaitFor(
      [&] {
        if (bestanden->rowCount(map0) != 2) return false;
        for (int r = 0; r < 2; ++r)
          for (int k = 1; k < 4; ++k)
            if (bestanden->data(bestanden->index(r, k, map0)).toString().isEmpty()) return false;
        return true;
      },
      5000));
  QApplication::processEvents();

  const QRect scherm = d.screen()->availableGeometry();
  EXPECT_GE(d.width(), std::min(860, scherm.width() * 9 / 10));
  EXPECT_GE(d.height(), std::min(560, scherm.height() * 9 / 10));
  EXPECT_TRUE(scherm.contains(d.geometry()));
  // Each size, type and date shown whole.
  const QModelIndex wortel = lijst->rootIndex();
  for (int r = 0; r < 2; ++r)
    for (int k = 1; k < 4; ++k) {
      SCOPED_TRACE(k);
      const QString inhoud = lijst->model()->index(r, k, wortel).data().toString();
      EXPECT_FALSE(inhoud.isEmpty());
      EXPECT_GE(lijst->header()->sectionSize(k), lijst->fontMetrics().horizontalAdvance(inhoud));
    }
  // The name column has the rest of the view.
  int breedte = 0;
  for (int k = 0; k < 4; ++k) breedte += lijst->header()->sectionSize(k);
  EXPECT_EQ(breedte, lijst->viewport()->width());
}

}  // namespace
}  // namespace bestandsdialoog_test

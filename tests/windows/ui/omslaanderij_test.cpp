// The wrapping row of a tool bar: one row as a box where the width allows, else as many
// rows as it needs, no control below its own size, none over another, all inside; a nested
// row wraps inside the room its row leaves.
#include "windows/ui/omslaanderij.h"

#include <QApplication>
#include <QToolButton>
#include <QWidget>
#include <gtest/gtest.h>

#include <set>
#include <vector>

namespace omslaanderij_test {
namespace {

// A bar of `n` buttons and, in a panel of its own with a wrapping row, `m` more.
struct Balk {
  QWidget venster;
  std::vector<QToolButton*> knoppen;
  OmslaandeRij* rij = nullptr;
  Balk(int n, int m) {
    rij = new OmslaandeRij(&venster);
    rij->setContentsMargins(0, 0, 0, 0);
    for (int i = 0; i < n; ++i) knoppen.push_back(Knop(&venster, rij, i));
    rij->addStretch(1);
    auto* paneel = new QWidget(&venster);
    auto* binnen = new OmslaandeRij(paneel);
    binnen->setContentsMargins(0, 0, 0, 0);
    for (int i = 0; i < m; ++i) knoppen.push_back(Knop(paneel, binnen, n + i));
    rij->addWidget(paneel);
  }
  static QToolButton* Knop(QWidget* ouder, OmslaandeRij* rij, int i) {
    auto* k = new QToolButton(ouder);
    k->setText(QString("Button %1").arg(i));
    rij->addWidget(k);
    return k;
  }
  // Laid out at `breedte`, as high as the row asks for that width.
  void Zet(int breedte) {
    venster.resize(breedte, rij->heightForWidth(breedte));
    venster.show();
    rij->setGeometry(venster.rect());
    QApplication::processEvents();
  }
};

TEST(OmslaandeRij, EenRijWaarHetPastAndersRijenZonderIetsTePersen) {
  Balk b(6, 4);
  const int heel = b.rij->sizeHint().width();
  struct Geval {
    const char* naam;
    int breedte;
    bool eenRij;
  };
  const Geval gevallen[] = {{"ruim", heel + 200, true},
                            {"precies", heel, true},
                            {"iets te smal", heel - 20, false},
                            {"smal: de binnenste rij breekt ook", b.rij->minimumSize().width(), false}};
  for (const Geval& g : gevallen) {
    SCOPED_TRACE(g.naam);
    b.Zet(g.breedte);
    std::set<int> rijen;
    std::vector<QRect> plekken;
    for (const QToolButton* k : b.knoppen) {
      const QRect plek(k->mapTo(&b.venster, QPoint(0, 0)), k->size());
      EXPECT_GE(plek.width(), k->sizeHint().width());
      EXPECT_TRUE(b.venster.rect().contains(plek)) << k->text().toStdString();
      for (const QRect& ander : plekken) EXPECT_FALSE(ander.intersects(plek)) << k->text().toStdString();
      plekken.push_back(plek);
      rijen.insert(plek.top());
    }
    EXPECT_EQ(rijen.size() == 1, g.eenRij);
  }
  // At its narrowest the row is as wide as its widest item, and higher than one row.
  EXPECT_GT(b.rij->heightForWidth(b.rij->minimumSize().width()), 2 * b.knoppen[0]->sizeHint().height());
  EXPECT_EQ(b.rij->heightForWidth(heel), b.rij->sizeHint().height());
}

}  // namespace
}  // namespace omslaanderij_test

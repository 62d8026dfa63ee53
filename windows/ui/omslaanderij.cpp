#include "windows/ui/omslaanderij.h"

#include <QLayoutItem>
#include <QRect>
#include <QWidget>

#include <algorithm>

namespace {

// The width of `item` in a row of `ruimte` [px]: a control at its own size, a nested
// wrapping row (or another item whose height follows its width) as wide as the room allows,
// from its minimum to its own size.
int ItemBreedte(const QLayoutItem* item, int ruimte) {
  const int eigen = item->sizeHint().width();
  if (!item->hasHeightForWidth()) return eigen;
  return std::clamp(ruimte, std::min(item->minimumSize().width(), eigen), eigen);
}

int ItemHoogte(const QLayoutItem* item, int breedte) {
  return item->hasHeightForWidth() ? item->heightForWidth(breedte) : item->sizeHint().height();
}

bool Geplaatst(QLayoutItem* item) { return !item->isEmpty() && !item->spacerItem(); }

}  // namespace

OmslaandeRij::OmslaandeRij(QWidget* ouder) : QHBoxLayout(ouder) {}

std::vector<std::pair<QLayoutItem*, QRect>> OmslaandeRij::Schik(const QRect& r) const {
  const QRect binnen = r.marginsRemoved(contentsMargins());
  const int tussen = std::max(spacing(), 0);
  std::vector<std::pair<QLayoutItem*, QRect>> uit;
  int x = binnen.left(), y = binnen.top(), rijHoogte = 0;
  std::size_t rijBegin = 0;
  // A control lower than its row stands in the middle of the row's height.
  auto sluitRij = [&] {
    for (std::size_t j = rijBegin; j < uit.size(); ++j)
      if (!uit[j].first->hasHeightForWidth()) uit[j].second.translate(0, (rijHoogte - uit[j].second.height()) / 2);
  };
  for (int i = 0; i < count(); ++i) {
    QLayoutItem* item = itemAt(i);
    if (!Geplaatst(item)) continue;
    int breedte = ItemBreedte(item, binnen.right() + 1 - x);
    if (x > binnen.left() && x + breedte > binnen.right() + 1) {
      // A new row, the room of a whole row for a nested row.
      sluitRij();
      y += rijHoogte + tussen;
      x = binnen.left();
      rijHoogte = 0;
      rijBegin = uit.size();
      breedte = ItemBreedte(item, binnen.width());
    }
    const int hoogte = ItemHoogte(item, breedte);
    uit.push_back({item, QRect(x, y, breedte, hoogte)});
    x += breedte + tussen;
    rijHoogte = std::max(rijHoogte, hoogte);
  }
  sluitRij();
  return uit;
}

int OmslaandeRij::heightForWidth(int breedte) const {
  if (breedte >= QHBoxLayout::sizeHint().width())
    return QHBoxLayout::hasHeightForWidth() ? QHBoxLayout::heightForWidth(breedte) : QHBoxLayout::sizeHint().height();
  int onder = 0;
  for (const auto& [item, plek] : Schik(QRect(0, 0, breedte, 1 << 20))) onder = std::max(onder, plek.bottom() + 1);
  return onder + contentsMargins().bottom();
}

QSize OmslaandeRij::minimumSize() const {
  int breedte = 0;
  for (int i = 0; i < count(); ++i) {
    QLayoutItem* item = itemAt(i);
    if (!Geplaatst(item)) continue;
    breedte = std::max(breedte, item->hasHeightForWidth() ? item->minimumSize().width() : item->sizeHint().width());
  }
  const QMargins m = contentsMargins();
  return {breedte + m.left() + m.right(), QHBoxLayout::minimumSize().height()};
}

void OmslaandeRij::setGeometry(const QRect& r) {
  if (r.width() >= QHBoxLayout::sizeHint().width()) {
    QHBoxLayout::setGeometry(r);
    return;
  }
  QLayout::setGeometry(r);
  for (const auto& [item, plek] : Schik(r)) item->setGeometry(plek);
}

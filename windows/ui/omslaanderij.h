#pragma once
// A row of controls that wraps, for a tool bar that must hold its buttons whole in a window
// narrower than the bar: where the width allows every item at its own size the row is laid
// out as a horizontal box (its stretches and spacers as a box places them); where it does
// not, the items go left to right in as many rows as they need, each at its own size (a
// nested wrapping row as wide as the room, down to its own minimum), every row as high as
// its highest item (a lower control in its middle), stretches and spacers left out. Its height for a width is the height of
// those rows and its minimum width that of its widest item, so that the window around it
// can be narrower than the whole row without squeezing a button.
//
//   auto* balk = new OmslaandeRij(DocPanel1);   // used as the QHBoxLayout it is
//   balk->addWidget(SpeedButton8);

#include <QHBoxLayout>

#include <utility>
#include <vector>

class QLayoutItem;
class QRect;
class QWidget;

class OmslaandeRij : public QHBoxLayout {
 public:
  explicit OmslaandeRij(QWidget* ouder = nullptr);

  bool hasHeightForWidth() const override { return true; }
  int heightForWidth(int breedte) const override;
  QSize minimumSize() const override;
  void setGeometry(const QRect& r) override;

  /// Where each shown item goes in `r` when the row wraps (the rows left to right, top to
  /// bottom); the rectangles in the coordinates of `r`.
  std::vector<std::pair<QLayoutItem*, QRect>> Schik(const QRect& r) const;
};

#pragma once
// The grid of a load popup: captions (cells that cannot be edited) beside the values. Tab
// and Shift+Tab go from value cell to value cell, row by row and also out of an open cell
// editor, never to a caption; past the last value Tab leaves the grid for the next control.
//
//   StringGrid1 = new PopupWaardenGrid(rijen, 2, ouder);   // column 0 captions, column 1 values

#include <QTableWidget>

class PopupWaardenGrid : public QTableWidget {
 public:
  using QTableWidget::QTableWidget;

 protected:
  QModelIndex moveCursor(CursorAction actie, Qt::KeyboardModifiers modifiers) override {
    if (actie != MoveNext && actie != MovePrevious) return QTableWidget::moveCursor(actie, modifiers);
    const int kolommen = columnCount(), cellen = rowCount() * columnCount();
    const QModelIndex nu = currentIndex();
    const int stap = actie == MoveNext ? 1 : -1;
    for (int i = (nu.isValid() ? nu.row() * kolommen + nu.column() : -1) + stap; i >= 0 && i < cellen; i += stap) {
      const QModelIndex ix = model()->index(i / kolommen, i % kolommen);
      if (ix.flags() & Qt::ItemIsEditable) return ix;
    }
    return {};  // no value further on
  }
};

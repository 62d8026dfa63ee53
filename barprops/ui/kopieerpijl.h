#pragma once
// KopieerPijl: the horizontal pair of arrows between two columns of a bar-property table
// or of the design list (hint 817). A press on the right half copies the left column onto
// the right one, a press on the left half the right column onto the left one.

#include <QWidget>

class KopieerPijl : public QWidget {
  Q_OBJECT
 public:
  explicit KopieerPijl(QWidget* ouder);
  QSize sizeHint() const override { return {33, 18}; }
 signals:
  void Gekozen(bool naarRechts);

 protected:
  void paintEvent(QPaintEvent*) override;
  void mousePressEvent(QMouseEvent* e) override;
};

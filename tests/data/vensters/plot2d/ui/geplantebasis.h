#pragma once
// What the planted windows share: a window class derives from it, not from Qt itself.

#include <QWidget>

class GeplanteBasis : public QWidget {
 public:
  using QWidget::QWidget;
};

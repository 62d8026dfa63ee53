#pragma once
// TGeplantKnopje: a control named after the component it stands for; a button, not a window.

#include <QToolButton>

class GeplantKnopje : public QToolButton {
 public:
  using QToolButton::QToolButton;
};

#pragma once
// SpinKnop: two small arrow buttons one above the other (the spin buttons of the disc
// window): `Op` and `Neer` are its children, named after the widget ("SpinButton1Op",
// "SpinButton1Neer").

#include <QWidget>

class QToolButton;

class SpinKnop : public QWidget {
  Q_OBJECT
 public:
  SpinKnop(const QString& naam, QWidget* parent);
  QToolButton *Op = nullptr, *Neer = nullptr;
};

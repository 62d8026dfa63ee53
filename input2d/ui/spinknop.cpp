/*
 * Stacks an up and a down arrow button without margins or spacing; it keeps no number itself, so
 * its owner connects to the clicks of both buttons.
 */
#include "input2d/ui/spinknop.h"

#include <QToolButton>
#include <QVBoxLayout>

SpinKnop::SpinKnop(const QString& naam, QWidget* parent) : QWidget(parent) {
  setObjectName(naam);
  auto* l = new QVBoxLayout(this);
  l->setContentsMargins(0, 0, 0, 0);
  l->setSpacing(0);
  Op = new QToolButton(this);
  Op->setObjectName(naam + "Op");
  Op->setArrowType(Qt::UpArrow);
  Neer = new QToolButton(this);
  Neer->setObjectName(naam + "Neer");
  Neer->setArrowType(Qt::DownArrow);
  for (QToolButton* b : {Op, Neer}) {
    b->setFixedSize(18, 12);
    l->addWidget(b);
  }
}

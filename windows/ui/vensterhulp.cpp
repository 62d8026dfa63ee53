#include "windows/ui/vensterhulp.h"

#include <QAbstractButton>

std::function<void(QWidget* binnen)>& VensterHulpRoutine() {
  static std::function<void(QWidget*)> routine;
  return routine;
}

void VerbindHelpKnop(QAbstractButton* knop) {
  knop->setEnabled(static_cast<bool>(VensterHulpRoutine()));
  QObject::connect(knop, &QAbstractButton::clicked, knop, [knop] {
    if (VensterHulpRoutine()) VensterHulpRoutine()(knop);
  });
}

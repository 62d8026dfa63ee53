#include "core/ui/getalveldinvoer.h"

#include <QLineEdit>

#include "core/instellingen.h"
#include "core/model.h"
#include "core/shell.h"

void WeigerGetalVeld(QWidget& veld, const std::string& kop, const std::string& tekst, Shell& shell, bool geheel) {
  // The focus first: the error box gives it back to the field when it closes.
  veld.setFocus(Qt::OtherFocusReason);
  if (auto* e = qobject_cast<QLineEdit*>(&veld)) e->selectAll();
  const Instellingen& in = instellingen();
  if (in.GeluidBoodschap) shell.Speel(Geluid::Uitroep);
  shell.Fout(VeldFoutTekst(in.TaalOffset, kop, tekst, geheel));
}

bool LeesGetalInVeld(QLineEdit& veld, const std::string& kop, double& waarde, LeegVeld leeg, Shell& shell) {
  const std::string tekst = veld.text().toStdString();
  if (LeesGetalVeld(tekst, waarde, leeg)) return true;
  WeigerGetalVeld(veld, kop, tekst, shell);
  return false;
}

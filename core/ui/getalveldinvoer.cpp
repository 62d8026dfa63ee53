#include "core/ui/getalveldinvoer.h"

#include <QLineEdit>

#include "core/instellingen.h"
#include "core/model.h"
#include "core/shell.h"

void WeigerGetalVeld(QWidget& veld, const std::string& kop, const std::string& tekst, Shell& shell, bool geheel) {
  const Instellingen& in = instellingen();
  if (in.GeluidBoodschap) shell.Speel(Geluid::Uitroep);
  shell.Fout(VeldFoutTekst(in.TaalOffset, kop, tekst, geheel));
  GeefVeldDeFocus(veld);
}

void GeefVeldDeFocus(QWidget& veld) {
  // An error box gives the activation back to its own parent, the main window: the field's
  // window takes it again, so that the user types on in the field.
  if (QWidget* venster = veld.window(); venster->isVisible()) {
    venster->raise();
    venster->activateWindow();
  }
  veld.setFocus(Qt::OtherFocusReason);
  if (auto* e = qobject_cast<QLineEdit*>(&veld)) e->selectAll();
}

bool LeesGetalInVeld(QLineEdit& veld, const std::string& kop, double& waarde, LeegVeld leeg, Shell& shell) {
  const std::string tekst = veld.text().toStdString();
  if (LeesGetalVeld(tekst, waarde, leeg)) return true;
  WeigerGetalVeld(veld, kop, tekst, shell);
  return false;
}

/*
 * Reads a number from a line edit or a grid cell and, when LeesGetalVeld refuses the text, brings
 * the user back to the spot. Both readers go through WeigerGetalVeld, which shows the error and
 * then hands over the focus with GeefVeldDeFocus.
 */
#include "windows/ui/getalveldinvoer.h"

#include <QLineEdit>
#include <QTableWidget>

#include "core/instellingen.h"
#include "core/shell.h"
#include "model/model.h"
#include "windows/ui/stringgrid.h"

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
  // With the refused text selected, the next key typed replaces it.
  if (auto* e = qobject_cast<QLineEdit*>(&veld)) e->selectAll();
}

bool LeesGetalInVeld(QLineEdit& veld, const std::string& kop, double& waarde, LeegVeld leeg, Shell& shell) {
  const std::string tekst = veld.text().toStdString();
  if (LeesGetalVeld(tekst, waarde, leeg)) return true;
  WeigerGetalVeld(veld, kop, tekst, shell);
  return false;
}

bool LeesGetalInCel(QTableWidget& grid, int kol, int rij, const std::string& kop, double& waarde, LeegVeld leeg,
                    Shell& shell) {
  auto* sg = qobject_cast<StringGrid*>(&grid);
  const QTableWidgetItem* item = sg ? nullptr : grid.item(rij, kol);
  // A cell without an item reads as empty text, which `leeg` then judges.
  const std::string tekst = sg ? sg->Cel(kol, rij) : item ? item->text().toStdString() : std::string();
  if (LeesGetalVeld(tekst, waarde, leeg)) return true;
  // The refused cell becomes current before the grid gets the focus; the two calls take column and
  // row in opposite order.
  if (sg)
    sg->ZetHuidigeCel(kol, rij);
  else
    grid.setCurrentCell(rij, kol);
  WeigerGetalVeld(grid, kop, tekst, shell);
  return false;
}

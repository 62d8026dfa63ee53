#include "windows/ui/qtshell.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QWidget>

#include "model/model.h"
#include "texts/localizer.h"
#include "windows/ui/informatienotitie.h"
#include "windows/ui/qtekst.h"
#include "windows/ui/vluchtigenotitie.h"

namespace {

/// Whether a window that stays on top of the others (the start window) is on the screen.
bool BovenaanZichtbaar() {
  for (const QWidget* w : QApplication::topLevelWidgets())
    if (w->isVisible() && w->windowFlags().testFlag(Qt::WindowStaysOnTopHint)) return true;
  return false;
}

}  // namespace

BoxAntwoord QtShell::Box(BoxSoort soort, const std::string& tekst, BoxKnoppen knoppen,
                         const std::string& titel) {
  return ToonBox(soort, tekst, knoppen, std::nullopt, titel);
}

BoxAntwoord QtShell::BoxMetStandaard(BoxSoort soort, const std::string& tekst, BoxKnoppen knoppen,
                                     BoxAntwoord standaard, const std::string& titel) {
  return ToonBox(soort, tekst, knoppen, standaard, titel);
}

BoxAntwoord QtShell::ToonBox(BoxSoort soort, const std::string& tekst, BoxKnoppen knoppen,
                             std::optional<BoxAntwoord> standaard, const std::string& titel) {
  QMessageBox box(eigenaar_);
  // Beneath a window that stays on top the box would open out of sight while it holds
  // every input, the covering window's buttons included: it then stays on top as well.
  if (BovenaanZichtbaar()) box.setWindowFlag(Qt::WindowStaysOnTopHint);
  box.setWindowTitle(Q(titel.empty() ? programmaTitel : titel));
  box.setText(Q(tekst));
  switch (soort) {
    case BoxSoort::Informatie: box.setIcon(QMessageBox::Information); break;
    case BoxSoort::Waarschuwing: box.setIcon(QMessageBox::Warning); break;
    case BoxSoort::Fout: box.setIcon(QMessageBox::Critical); break;
    case BoxSoort::Vraag: box.setIcon(QMessageBox::Question); break;
  }
  switch (knoppen) {
    case BoxKnoppen::OK: box.setStandardButtons(QMessageBox::Ok); break;
    case BoxKnoppen::JaNee: box.setStandardButtons(QMessageBox::Yes | QMessageBox::No); break;
    case BoxKnoppen::OKAnnuleren:
      box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel);
      break;
    case BoxKnoppen::JaNeeAnnuleren:
      box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
      break;
  }
  // The buttons speak the program's language, not the library's English.
  const int taal = instellingen().TaalOffset;
  const std::pair<QMessageBox::StandardButton, int> woorden[] = {
      {QMessageBox::Yes, 2769}, {QMessageBox::No, 2770}, {QMessageBox::Cancel, 383}};
  for (const auto& [knop, positie] : woorden)
    if (QAbstractButton* b = box.button(knop)) b->setText(Q(TResourceLocalizer::Tekst(taal, positie)));
  if (standaard) {
    switch (*standaard) {
      case BoxAntwoord::OK: box.setDefaultButton(QMessageBox::Ok); break;
      case BoxAntwoord::Annuleren: box.setDefaultButton(QMessageBox::Cancel); break;
      case BoxAntwoord::Ja: box.setDefaultButton(QMessageBox::Yes); break;
      case BoxAntwoord::Nee: box.setDefaultButton(QMessageBox::No); break;
    }
  }
  // A busy cursor must not hide the arrow while the user has to answer.
  const bool cursorWeg = QApplication::overrideCursor() != nullptr;
  if (cursorWeg) QApplication::setOverrideCursor(Qt::ArrowCursor);
  // The keyboard goes back to where it was: a window manager that leaves no window active
  // after the box would lose the first key typed after the next click.
  QPointer<QWidget> focus = QApplication::focusWidget();
  const int r = box.exec();
  if (cursorWeg) QApplication::restoreOverrideCursor();
  if (focus && focus->isVisible() && !QApplication::activeModalWidget()) {
    focus->window()->activateWindow();
    QApplication::setActiveWindow(focus->window());
    focus->setFocus(Qt::OtherFocusReason);
  }
  switch (r) {
    case QMessageBox::Ok: return BoxAntwoord::OK;
    case QMessageBox::Yes: return BoxAntwoord::Ja;
    case QMessageBox::No: return BoxAntwoord::Nee;
    default:
      return knoppen == BoxKnoppen::JaNee ? BoxAntwoord::Nee : BoxAntwoord::Annuleren;
  }
}

void QtShell::Speel(Geluid) { QApplication::beep(); }

void QtShell::BezigCursor(bool aan) {
  if (aan)
    QApplication::setOverrideCursor(Qt::WaitCursor);
  else if (QApplication::overrideCursor())
    QApplication::restoreOverrideCursor();
}

void QtShell::Voortgang(const std::string& regel) {
  if (voortgangHaak) voortgangHaak(regel);
  // An open information notice shows the line as what is being prepared.
  if (!regel.empty() && regel != " ") InformatieNotitie::ZetRegel(regel);
  QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void QtShell::Notitie(const std::string& tekst, int milliseconden) {
  VluchtigeNotitie::Toon(tekst, milliseconden, eigenaar_);
}

void QtShell::InvoerFout(const std::string& tekst) {
  if (invoerFoutHaak) invoerFoutHaak(tekst);
}

bool QtShell::VensterOpen(const std::string& klasseNaam) const {
  const QString naam = Q(klasseNaam);
  for (QWidget* w : QApplication::allWidgets()) {
    if (w->isVisible() && w->objectName() == naam) return true;
  }
  return false;
}

void QtShell::Herteken() {
  if (hertekenHaak) hertekenHaak();
}

std::optional<int> QtShell::VraagModeAantal(bool drieD, int maximum) {
  if (modeAantalHaak) return modeAantalHaak(drieD, maximum);
  return 10;
}

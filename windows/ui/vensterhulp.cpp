/*
 * Carries each help question in a local event, delivers it synchronously and reads the answer back
 * from the event's accepted flag.
 */
#include "windows/ui/vensterhulp.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QWidget>

namespace {

/// Sends the question to `venster` (to the application when there is no window) and tells
/// whether it was answered.
bool Stuur(QWidget* venster, HelpVraag::Soort soort, HulpOnderwerp onderwerp = HulpStartPagina) {
  HelpVraag vraag(soort, onderwerp);
  QObject* ontvanger = venster;
  if (!ontvanger) ontvanger = QCoreApplication::instance();
  if (!ontvanger) return false;
  // sendEvent returns only after delivery, so the stack event outlives its handling and the flag
  // is final; a posted event would allow neither.
  QCoreApplication::sendEvent(ontvanger, &vraag);
  return vraag.isAccepted();
}

}  // namespace

// A QEvent starts out accepted, so without ignore() an unanswered Probe would count as answered.
HelpVraag::HelpVraag(Soort soort, HulpOnderwerp onderwerp) : QEvent(Type()), soort_(soort), onderwerp_(onderwerp) {
  ignore();
}

QEvent::Type HelpVraag::Type() {
  static const auto type = static_cast<QEvent::Type>(QEvent::registerEventType());
  return type;
}

bool HelpBeschikbaar(QWidget* venster) { return Stuur(venster, HelpVraag::Soort::Probe); }

void VraagHelp(QWidget* venster, HulpOnderwerp onderwerp) { Stuur(venster, HelpVraag::Soort::Onderwerp, onderwerp); }

void VraagVensterHelp(QWidget* binnen) { Stuur(binnen, HelpVraag::Soort::Venster); }

void VerbindHelpKnop(QAbstractButton* knop) {
  // Probed once, at this call: an answerer that appears later does not enable the button.
  knop->setEnabled(HelpBeschikbaar(knop));
  QObject::connect(knop, &QAbstractButton::clicked, knop, [knop] { VraagVensterHelp(knop); });
}

#include "windows/ui/vensterhulp.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QWidget>

namespace {

/// Sends the question to `venster` (to the application when there is no window) and tells
/// whether it was answered.
bool Stuur(QWidget* venster, HelpVraag::Soort soort, int onderwerp) {
  HelpVraag vraag(soort, onderwerp);
  QObject* ontvanger = venster;
  if (!ontvanger) ontvanger = QCoreApplication::instance();
  if (!ontvanger) return false;
  QCoreApplication::sendEvent(ontvanger, &vraag);
  return vraag.isAccepted();
}

}  // namespace

HelpVraag::HelpVraag(Soort soort, int onderwerp) : QEvent(Type()), soort_(soort), onderwerp_(onderwerp) {
  ignore();
}

QEvent::Type HelpVraag::Type() {
  static const auto type = static_cast<QEvent::Type>(QEvent::registerEventType());
  return type;
}

bool HelpBeschikbaar(QWidget* venster) { return Stuur(venster, HelpVraag::Soort::Probe, 0); }

void VraagHelp(QWidget* venster, int onderwerp) { Stuur(venster, HelpVraag::Soort::Onderwerp, onderwerp); }

void VraagVensterHelp(QWidget* binnen) { Stuur(binnen, HelpVraag::Soort::Venster, 0); }

void VerbindHelpKnop(QAbstractButton* knop) {
  knop->setEnabled(HelpBeschikbaar(knop));
  QObject::connect(knop, &QAbstractButton::clicked, knop, [knop] { VraagVensterHelp(knop); });
}

#include "calculation/ui/rekenshell.h"

#include <QCoreApplication>

#include "calculation/ui/voortgangsvenster.h"

void RekenShell::Voortgang(const std::string& regel) {
  if (VoortgangsVenster::Form42) VoortgangsVenster::Form42->VoegRegelToe(regel);
  QCoreApplication::processEvents();
}

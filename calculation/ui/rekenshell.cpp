/*
 * Adds a progress line to the progress window, or drops it when none is open, and processes events
 * either way.
 */
#include "calculation/ui/rekenshell.h"

#include <QCoreApplication>

#include "calculation/ui/voortgangsvenster.h"
#include "windows/ui/openvensters.h"

void RekenShell::Voortgang(const std::string& regel) {
  if (auto* open = OpenVenster<VoortgangsVenster>()) open->VoegRegelToe(regel);
  QCoreApplication::processEvents();
}

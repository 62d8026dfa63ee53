#include "calculation/ui/rekenshell.h"

#include <QCoreApplication>

#include "calculation/ui/tform42.h"

void RekenShell::Voortgang(const std::string& regel) {
  if (TForm42::Form42) TForm42::Form42->VoegRegelToe(regel);
  QCoreApplication::processEvents();
}

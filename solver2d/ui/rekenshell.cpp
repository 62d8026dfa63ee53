/*
 * Passes progress lines to the form, if one exists, and ends a stopped calculation by throwing.
 */
#include "solver2d/ui/rekenshell.h"

#include <QCoreApplication>

#include "solver2d/berekeningsweg.h"
#include "solver2d/ui/tform42.h"

void RekenShell::Voortgang(const std::string& regel) {
  if (TForm42::BerekeningAfgebroken) throw BerekeningAfgebrokenSignaal{};
  if (TForm42::Form42) TForm42::Form42->VoegRegelToe(regel);
  QCoreApplication::processEvents();
  // Handlers run by processEvents can set the flag, so it is tested again.
  if (TForm42::BerekeningAfgebroken) throw BerekeningAfgebrokenSignaal{};
}

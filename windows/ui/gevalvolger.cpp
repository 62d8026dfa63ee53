/*
 * Finds the followers by testing every widget of the application for the interface.
 */
#include "windows/ui/gevalvolger.h"

#include <QApplication>
#include <QWidget>

std::vector<GevalVolger*> GevalVolger::Open() {
  std::vector<GevalVolger*> r;
  for (QWidget* w : QApplication::allWidgets())
    if (auto* v = dynamic_cast<GevalVolger*>(w); v) r.push_back(v);
  return r;
}

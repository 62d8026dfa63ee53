#include <clocale>

#include <QApplication>

#include "shell/ui/tmainform.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setApplicationName("Kalvoran");
  // Files, tables and reports always use a decimal point.
  std::setlocale(LC_NUMERIC, "C");
  TMainForm w;
  w.showMaximized();
  return app.exec();
}

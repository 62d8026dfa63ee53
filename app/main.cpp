#include <QApplication>
#include <QStringList>

#include <clocale>

#include "files/datamap.h"
#include "mainwindow/ui/hoofdvenster.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setApplicationName("Kalvoran");
  // Files, tables and reports always use a decimal point.
  std::setlocale(LC_NUMERIC, "C");

  // The arguments after the program's name may name a model file to read.
  QStringList argumenten = QApplication::arguments();
  if (!argumenten.isEmpty()) argumenten.removeFirst();

  // The shipped data (tips, help, pictures) beside the program or where it was installed.
  ZetProgrammaMap(QApplication::applicationDirPath().toStdString());
  HoofdVenster::StartSchermen = true;
  HoofdVenster w(argumenten);
  QObject::connect(&w, &HoofdVenster::Afgesloten, &app, &QApplication::quit, Qt::QueuedConnection);
  w.showMaximized();
  return app.exec();
}

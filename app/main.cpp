#include <QApplication>
#include <QStringList>

#include <clocale>

#include "core/eigenmap.h"
#include "files/datamap.h"
#include "mainwindow/ui/hoofdvenster.h"

int main(int argc, char** argv) {
  // Without HOME the user's home from the password database: Qt would take the root for
  // it, and the documents, cache and settings folders with it.
  VulThuisMapAan();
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

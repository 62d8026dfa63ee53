#include "report/ui/tekstverwerker.h"

#include <QProcess>
#include <QStandardPaths>

#include "core/shell.h"
#include "model/model.h"
#include "texts/localizer.h"

ProgrammaStarter& programmaStarter() {
  static ProgrammaStarter starter = [](const QString& programma, const QStringList& argumenten) {
    return QProcess::startDetached(programma, argumenten);
  };
  return starter;
}

namespace {

// LibreOffice Writer found on the search path, "" when none is installed.
QString WriterOpZoekpad() {
  for (const char* naam : {"lowriter", "soffice", "libreoffice"}) {
    const QString p = QStandardPaths::findExecutable(naam);
    if (!p.isEmpty()) return p;
  }
  return QString();
}

}  // namespace

bool StartTekstVerwerker(int externeEditor, const std::string& pad, Shell& shell) {
  const Instellingen& in = instellingen();
  auto waarschuw = [&](int tekst) {
    if (in.GeluidBoodschap) shell.Speel(Geluid::Fout);
    shell.Waarschuwing(TResourceLocalizer::Tekst(in.TaalOffset, tekst));
  };
  if (externeEditor != 2) {  // Microsoft Word
    waarschuw(2350);
    return false;
  }
  const std::optional<std::string> eigen = shell.TekstVerwerkerProgramma();
  const QString writer = eigen ? QString::fromStdString(*eigen) : WriterOpZoekpad();
  QStringList argumenten;
  if (!writer.endsWith("lowriter")) argumenten << "--writer";
  argumenten << QString::fromStdString(pad);
  if (writer.isEmpty() || !programmaStarter()(writer, argumenten)) {
    waarschuw(222);
    return false;
  }
  return true;
}

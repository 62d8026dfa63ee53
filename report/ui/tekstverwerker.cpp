/*
 * Opens a report file in LibreOffice Writer and returns false, after a warning to the user, when
 * that does not succeed. Both the program and the way to launch it are asked of the shell first;
 * the search path and a detached process serve only when the shell gives no answer.
 */
#include "report/ui/tekstverwerker.h"

#include <QProcess>
#include <QStandardPaths>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

#include "core/shell.h"
#include "model/model.h"
#include "texts/localizer.h"

namespace {

// LibreOffice Writer found on the search path, "" when none is installed.
QString WriterOpZoekpad() {
  for (const char* naam : {"lowriter", "soffice", "libreoffice"}) {
    const QString p = QStandardPaths::findExecutable(naam);
    if (!p.isEmpty()) return p;
  }
  return QString();
}

// Starts `programma` with `argumenten`: the shell's way, else detached; true when it started.
bool StartWriter(Shell& shell, const QString& programma, const QStringList& argumenten) {
  std::vector<std::string> lijst;
  for (const QString& a : argumenten) lijst.push_back(a.toStdString());
  // The test is on the optional holding a value, so a false from the shell is final and no
  // detached start follows.
  if (const std::optional<bool> eigen = shell.StartProgramma(programma.toStdString(), lijst)) return *eigen;
  return QProcess::startDetached(programma, argumenten);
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
  // An empty string from the shell counts as its answer too: the search path is not tried and text
  // 222 follows.
  const QString writer = eigen ? QString::fromStdString(*eigen) : WriterOpZoekpad();
  QStringList argumenten;
  // The general office program needs the switch to open in Writer: /usr/bin/soffice gets it,
  // /usr/bin/lowriter does not.
  if (!writer.endsWith("lowriter")) argumenten << "--writer";
  argumenten << QString::fromStdString(pad);
  if (writer.isEmpty() || !StartWriter(shell, writer, argumenten)) {
    waarschuw(222);
    return false;
  }
  return true;
}

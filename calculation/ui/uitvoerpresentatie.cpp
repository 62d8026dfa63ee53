#include "calculation/ui/uitvoerpresentatie.h"

#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QProcess>
#include <QStandardPaths>

#include "core/localizer.h"
#include "core/model.h"
#include "core/shell.h"
#include "core/ui/vensterplaatsing.h"
#include "report/ui/rapporteditor.h"

ProgrammaStarter& programmaStarter() {
  static ProgrammaStarter starter = [](const QString& programma, const QStringList& argumenten) {
    return QProcess::startDetached(programma, argumenten);
  };
  return starter;
}

std::function<QString()>& zoekWriter() {
  static std::function<QString()> zoek = [] {
    for (const char* naam : {"lowriter", "soffice", "libreoffice"}) {
      const QString p = QStandardPaths::findExecutable(naam);
      if (!p.isEmpty()) return p;
    }
    return QString();
  };
  return zoek;
}

void OpenenUitvoerInTekstVerwerker(const std::string& pad, Shell& shell, QMdiArea* werkblad) {
  const Instellingen& in = instellingen();
  auto waarschuw = [&](int tekst) {
    if (in.GeluidBoodschap) shell.Speel(Geluid::Fout);
    shell.Waarschuwing(TResourceLocalizer::Tekst(in.TaalOffset, tekst));
  };
  const QString bestand = QString::fromStdString(pad);

  if (in.ExterneEditor == 1) {  // Microsoft Word
    waarschuw(2350);
    return;
  }
  if (in.ExterneEditor == 2) {  // LibreOffice Writer, with the full path: no current folder
    const QString writer = zoekWriter()();
    QStringList argumenten;
    if (!writer.endsWith("lowriter")) argumenten << "--writer";
    argumenten << bestand;
    if (writer.isEmpty() || !programmaStarter()(writer, argumenten)) waarschuw(222);
    return;
  }

  // The built-in editor. With the 2D design option the previous report editor goes, since
  // the optimisation rewrites the report it shows.
  const Model& m = model();
  if (m.ProgrammaModus == "Kalvo2D" && m.OntwerpOptie.Ingeschakeld && EditForm) SluitVenster(EditForm);
  shell.BezigCursor(true);
  auto* editor = new RapportEditor(shell);
  editor->ZetTekstFont("Courier New", 10);
  QMdiSubWindow* sub = nullptr;
  if (werkblad) {
    sub = werkblad->addSubWindow(editor);
    sub->setAttribute(Qt::WA_DeleteOnClose);
  }
  editor->Open(pad);
  if (sub) {
    sub->show();
    sub->raise();
    werkblad->setActiveSubWindow(sub);
  } else {
    editor->show();
  }
  shell.BezigCursor(false);
}

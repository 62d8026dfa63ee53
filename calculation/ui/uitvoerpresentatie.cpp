#include "calculation/ui/uitvoerpresentatie.h"

#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>

#include "calculation/ui/document.h"
#include "core/shell.h"
#include "model/model.h"
#include "report/ui/rapporteditor.h"
#include "texts/localizer.h"
#include "windows/ui/openvensters.h"
#include "windows/ui/vensterplaatsing.h"

void OpenenUitvoerInTekstVerwerker(Document& document, const std::string& pad, Shell& shell, QMdiArea* werkblad,
                                   bool naInvoerEcho) {
  if (instellingen().ExterneEditor == 1 || instellingen().ExterneEditor == 2) {
    // Word, or Writer with the full path: no current folder.
    StartTekstVerwerker(instellingen().ExterneEditor, pad, shell);
    return;
  }

  // The built-in editor. With the 2D design option the previous report editor goes, since
  // the optimisation rewrites the report it shows.
  const Model& m = document.model();
  if (auto* open = OpenVenster<RapportEditor>(); m.ProgrammaModus == "Kalvo2D" && m.OntwerpOptie.Ingeschakeld && open)
    SluitVenster(open);
  shell.BezigCursor(true);
  auto* editor = new RapportEditor(document, shell);
  editor->ZetTekstFont("Courier New", 10);
  // The picture buttons of a calculation's report, or of a numeric report.
  editor->InstellenFiguurKnoppen(naInvoerEcho);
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

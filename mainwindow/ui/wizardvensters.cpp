#include "mainwindow/ui/wizardvensters.h"

#include <QAction>
#include <QMdiArea>

#include <functional>
#include <string>

#include "core/localizer.h"
#include "core/model.h"
#include "core/shell.h"
#include "core/ui/openvensters.h"
#include "core/ui/vensterplaatsing.h"
#include "core/ui/wizardvenster.h"
#include "input2d/ui/doorgaandeliggerwizard.h"
#include "input2d/ui/verendeliggerwizard.h"
#include "input3d/ui/balkroosterwizard.h"
#include "mainwindow/ui/hoofdvenster.h"

namespace {

bool TweeDWizard() { return model().ProgrammaModus != "Kalvo3D"; }

// Closes the child windows, asks 4418 when the model holds a structure, resets the model
// and shows the wizard that `maak` makes. False when the user kept the model.
void OpenWizard(HoofdVenster& f, const std::function<QWidget*()>& maak) {
  if (QMdiArea* w = f.werkblad()) {
    w->closeAllSubWindows();
    if (!w->subWindowList().isEmpty()) return;  // a window stayed open (its own question)
  }
  const Model& m = model();
  if (m.AantalKnopen > 1 && m.AantalStaven >= 1 &&
      !f.shell().VraagJaNee(TResourceLocalizer::Tekst(instellingen().TaalOffset, 4418), BoxSoort::Waarschuwing))
    return;
  f.NieuwProbleem(false);
  model().OntwerpOptie.Aantal = 0;
  QWidget* v = maak();
  if (f.werkblad())
    ToonInWerkblad(f.werkblad(), v);
  else
    ToonOpScherm(v);
}

}  // namespace

void RegistreerWizardvensters(HoofdVenster& f) {
  WizardVenster::Opdracht = [&f](const std::string& item) {
    if (QAction* a = f.Actie(item)) a->trigger();
  };
  WizardVenster::ZetVink = [&f](const std::string& item) { f.ZetVink(item); };
  f.ZetOpdracht(
      "Wizarddoorgaandebalk1",
      [&f] { OpenWizard(f, [&f] { return new DoorgaandeLiggerWizard(f.shell()); }); }, TweeDWizard);
  f.ZetOpdracht(
      "Wizardverendondersteundedoogaandebalken1",
      [&f] { OpenWizard(f, [&f] { return new VerendeLiggerWizard(f.shell()); }); }, TweeDWizard);
  f.ZetOpdracht(
      "Wizardbalkrooster1", [&f] { OpenWizard(f, [&f] { return new BalkroosterWizard(f.shell()); }); },
      [] { return !TweeDWizard(); });
}

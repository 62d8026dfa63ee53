#include "mainwindow/ui/wizardvensters.h"

#include <QAction>
#include <QGroupBox>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QRadioButton>
#include <QToolButton>

#include <functional>
#include <string>

#include "core/shell.h"
#include "input2d/ui/doorgaandeliggerwizard.h"
#include "input2d/ui/verendeliggerwizard.h"
#include "input3d/ui/balkroosterwizard.h"
#include "loads3d/ui/knoopbelastingvenster3d.h"
#include "loads3d/ui/verdeeldebelastingvenster3d.h"
#include "mainwindow/ui/hoofdvenster.h"
#include "model/model.h"
#include "plot3d/ui/geometrievenster3d.h"
#include "texts/localizer.h"
#include "windows/ui/openvensters.h"
#include "windows/ui/vensterdiensten.h"
#include "windows/ui/vensterplaatsing.h"
#include "windows/ui/wizardvenster.h"

namespace {

bool TweeDWizard(const Model& m) { return m.ProgrammaModus != "Kalvo3D"; }

// Closes the child windows, asks 4418 when the model holds a structure, resets the model
// and shows the wizard that `maak` makes. False when the user kept the model.
void OpenWizard(HoofdVenster& f, const std::function<QWidget*()>& maak) {
  if (QMdiArea* w = f.werkblad()) {
    w->closeAllSubWindows();
    if (!w->subWindowList().isEmpty()) return;  // a window stayed open (its own question)
  }
  const Model& m = f.document().model();
  if (m.AantalKnopen > 1 && m.AantalStaven >= 1 &&
      !f.shell().VraagJaNeeStandaardNee(TResourceLocalizer::Tekst(instellingen().TaalOffset, 4418),
                                        BoxSoort::Waarschuwing))
    return;
  f.NieuwProbleem(false);
  f.document().model().OntwerpOptie.Aantal = 0;
  QWidget* v = maak();
  if (f.werkblad())
    ToonInWerkblad(f.werkblad(), v);
  else
    ToonOpScherm(v);
}

// Closes `v` (its document window when it has one); false when it stayed open.
bool SluitWizardDoel(QWidget* v) {
  if (!v) return true;
  if (auto* sub = qobject_cast<QMdiSubWindow*>(v->parentWidget())) return sub->close();
  return v->close();
}

// The grillage wizard's bar loads: a new table of distributed bar loads and, with graphics
// beside the tables, a new 3D plot of the bar loads with its graphical bar-load input on,
// distributed loads (SpeedButton14) in the global Z direction (the third load direction).
void OpenRoosterStaafBelastingen(HoofdVenster& f) {
  SluitWizardDoel(OpenVenster<GeometrieVenster3D>());
  if (!SluitWizardDoel(OpenVenster<VerdeeldeBelastingVenster3D>())) return;  // the table stayed open
  (new VerdeeldeBelastingVenster3D(f.document(), f.diensten(), f.shell()))->Toon(f.werkblad());
  if (!instellingen().NumeriekPlusGrafisch) return;
  f.document().sessie().Uitvoer3DPlotten = false;
  GeometrieVenster3D* p = GeometrieVenster3D::Open(f.document(), f.diensten(), f.werkblad(), f.shell());
  QWidget* kader = qobject_cast<QMdiSubWindow*>(p->parentWidget()) ? p->parentWidget() : p;
  kader->resize(kader->width(), kader->height() + 1);
  if (auto* k = p->findChild<QToolButton*>("SpeedButton13"); k && !k->isChecked()) k->click();
  if (auto* k = p->findChild<QToolButton*>("SpeedButton14"); k && !k->isChecked()) k->click();
  if (auto* groep = p->findChild<QGroupBox*>("RadioGroup1")) {
    const QList<QRadioButton*> richtingen = groep->findChildren<QRadioButton*>(Qt::FindDirectChildrenOnly);
    if (richtingen.size() > 2 && !richtingen[2]->isChecked()) richtingen[2]->click();
  }
}

// A new 3D plot window of the current plot type, one pixel taller (so that it lays itself
// out again).
GeometrieVenster3D* OpenRoosterPlot(HoofdVenster& f) {
  GeometrieVenster3D* p = GeometrieVenster3D::Open(f.document(), f.diensten(), f.werkblad(), f.shell());
  QWidget* kader = qobject_cast<QMdiSubWindow*>(p->parentWidget()) ? p->parentWidget() : p;
  kader->resize(kader->width(), kader->height() + 1);
  return p;
}

// The grillage wizard's picture of the geometry: the view reset and rescaled.
void OpenRoosterGeometrie(HoofdVenster& f) {
  SluitWizardDoel(OpenVenster<GeometrieVenster3D>());
  f.document().sessie().Uitvoer3DPlotten = false;
  OpenRoosterPlot(f)->HerschalenClick();
}

// The grillage wizard's node loads: with graphics beside the tables a 3D plot of the node
// loads, and a new table of 3D node loads.
void OpenRoosterKnoopBelastingen(HoofdVenster& f) {
  SluitWizardDoel(OpenVenster<GeometrieVenster3D>());
  if (instellingen().NumeriekPlusGrafisch) {
    f.document().sessie().PlotType = PlotSoort::KnoopBelastingen;
    f.document().sessie().Uitvoer3DPlotten = false;
    OpenRoosterPlot(f);
  }
  if (!SluitWizardDoel(OpenVenster<KnoopBelastingVenster3D>())) return;  // the table stayed open
  (new KnoopBelastingVenster3D(f.document(), f.shell()))->Toon(f.werkblad());
}

}  // namespace

void RegistreerWizardvensters(HoofdVenster& f, VensterDiensten& diensten) {
  diensten.MenuOpdracht = [&f](const std::string& item) {
    if (QAction* a = f.Actie(item)) a->trigger();
  };
  diensten.ZetVink = [&f](const std::string& item) { f.ZetVink(item); };
  diensten.OpenRoosterStaafBelastingen = [&f] { OpenRoosterStaafBelastingen(f); };
  diensten.OpenRoosterGeometrie = [&f] { OpenRoosterGeometrie(f); };
  diensten.OpenRoosterKnoopBelastingen = [&f] { OpenRoosterKnoopBelastingen(f); };
  f.ZetOpdracht(
      "Wizarddoorgaandebalk1",
      [&f] { OpenWizard(f, [&f] { return new DoorgaandeLiggerWizard(f.document(), f.diensten(), f.shell()); }); }, [&f] { return TweeDWizard(f.document().model()); });
  f.ZetOpdracht(
      "Wizardverendondersteundedoogaandebalken1",
      [&f] { OpenWizard(f, [&f] { return new VerendeLiggerWizard(f.document(), f.diensten(), f.shell()); }); }, [&f] { return TweeDWizard(f.document().model()); });
  f.ZetOpdracht(
      "Wizardbalkrooster1", [&f] { OpenWizard(f, [&f] { return new BalkroosterWizard(f.document(), f.diensten(), f.shell()); }); },
      [&f] { return !TweeDWizard(f.document().model()); });
}

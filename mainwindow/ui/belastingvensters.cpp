#include "mainwindow/ui/belastingvensters.h"

#include <string>

#include "earthquake/ui/aardbevingsbelastingvenster.h"
#include "loads2d/ui/rijdendelastvenster.h"
#include "loads3d/ui/staafbelastingkiezer3d.h"
#include "mainwindow/ui/hoofdvenster.h"
#include "mainwindow/ui/tabelhaken.h"
#include "model/model.h"
#include "windows/ui/openvensters.h"
#include "windows/ui/vensterdiensten.h"
#include "windows/ui/vensterplaatsing.h"

void RegistreerBelastingvensters(HoofdVenster& f, VensterDiensten& diensten) {
  // The moving loads of both bar-load choosers: one window at a time.
  diensten.OpenMobieleLasten = [&f] {
    if (ActiveerVenster(OpenVenster<RijdendeLastVenster>())) return;
    auto* v = new RijdendeLastVenster(f.document(), f.diensten(), f.shell());
    if (f.werkblad())
      ToonInWerkblad(f.werkblad(), v);
    else
      ToonOpScherm(v);
  };
  // The earthquake kind of the 3D bar-load chooser, and the menu items its window sets.
  diensten.ZetMenuItem = [&f](const std::string& item, bool aan) { f.ZetMenuItem(item, aan); };
  diensten.OpenAardbevingsBelasting = [&f] {
    if (ActiveerVenster(OpenVenster<AardbevingsBelastingVenster>())) return;
    AardbevingsBelastingVenster* v = AardbevingsBelastingVenster::Open(f.document(), f.diensten(), f.shell());
    if (!v) return;
    v->NaOK = [&f] {
      if (auto* open = OpenVenster<StaafBelastingKiezer3D>()) open->KleurenStaafbelastingen();
      f.document().sessie().Weggeschreven = false;
      // The menus and the status line follow the earthquake case switched on or off.
      f.InstellenMenuCodes(true);
    };
    if (f.werkblad())
      ToonInWerkblad(f.werkblad(), v);
    else
      ToonOpScherm(v);
  };
}

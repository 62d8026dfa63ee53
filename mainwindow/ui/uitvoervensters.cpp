// The main window's commands that open the output windows of the calculation's results:
// the numeric-output window NumeriekeUitvoerVenster (menu item Numeriek1, tool button ToolButton11). The
// main window calls RegistreerUitvoerVensters once, when it connects its commands; the
// menu state decides when the commands can be chosen (after a static calculation).
#include <memory>
#include <string>

#include "calculation/ui/uitvoerpresentatie.h"
#include "core/model.h"
#include "mainwindow/ui/numeriekrapport2dhaak.h"
#include "mainwindow/ui/hoofdvenster.h"
#include "results3d/ui/numeriekeuitvoervenster.h"

void RegistreerUitvoerVensters(HoofdVenster& f) {
  const auto numeriek = [&f] {
    NumeriekeUitvoerVenster::Omgeving o;
    o.shell = &f.shell();
    o.resultaten3D = [&f] { return f.berekeningsweg().Resultaten().Statisch3D; };
    o.aardbeving3D = [&f] { return f.berekeningsweg().Resultaten().Aardbeving; };
    o.toonRapport = [&f](const std::string& pad) { OpenenUitvoerInTekstVerwerker(pad, f.shell(), f.werkblad()); };
    ZetNumeriekRapport2D(o, [&f] { return f.berekeningsweg().Resultaten().Statisch2D; });
    NumeriekeUitvoerVenster::Open(std::move(o), f.werkblad());
  };
  for (const char* naam : {"Numeriek1", "ToolButton11"}) f.ZetOpdracht(naam, numeriek);
}

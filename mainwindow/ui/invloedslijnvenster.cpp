// The input menu's influence-line item ("Invloedslijnen1"): the definition window InvloedslijnenVenster
// beside the geometry plot, refused while the bar table is open and while a bar is
// tension-only (text 312).
#include "core/localizer.h"
#include "core/model.h"
#include "core/shell.h"
#include "core/ui/geometriehaken2d.h"
#include "core/ui/openvensters.h"
#include "influencelines/ui/invloedslijnenvenster.h"
#include "input2d/ui/stavenvenster.h"
#include "mainwindow/ui/tabelhaken.h"
#include "mainwindow/ui/hoofdvenster.h"
#include "modelfiles/ui/foutafhandeling.h"

namespace {

std::string T(int n) { return TResourceLocalizer::Tekst(instellingen().TaalOffset, n); }

void Invloedslijnen1Click(HoofdVenster& f) {
  try {
    if (OpenVenster<StavenVenster>()) {
      if (instellingen().GeluidBoodschap) f.shell().Speel(Geluid::Uitroep);
      f.shell().Waarschuwing(T(4950) + T(4951));
      return;
    }
    if (model().ProgrammaModus == "Kalvo3D") return;
    if (DraadStavenAanwezig(model())) {
      f.shell().Fout(T(312));
      return;
    }
    if (instellingen().NumeriekPlusGrafisch) OpenGeometrieVenster2D();
    if (ActiveerVenster(OpenVenster<InvloedslijnenVenster>())) return;
    auto* v = new InvloedslijnenVenster(f.shell());
    v->MenuItemAan = [&f](bool aan) { f.ZetMenuItem("Invloedslijnen1", aan); };
    v->Ingevoerd = [&f] {
      f.ZetVink("Invloedslijnen1");
      // Changed influence lines make another calculation: its file name is asked again.
      f.NaamVragen = true;
    };
    v->Toon(f.werkblad());
  } catch (const std::exception& e) {
    BehandelFout(e, f.shell(), FoutVorm::Stil);
  }
}

}  // namespace

void RegistreerInvloedslijnVenster(HoofdVenster& f) {
  f.ZetOpdracht("Invloedslijnen1", [&f] { Invloedslijnen1Click(f); });
}

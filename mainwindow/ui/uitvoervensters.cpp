// The main window's commands that open the output windows of the calculation's results:
// the numeric-output window NumeriekeUitvoerVenster (menu item Numeriek1, tool button
// ToolButton11). The main window calls RegistreerUitvoerVensters once, when it connects its
// commands; the menu state decides when the commands can be chosen (after a static
// calculation). The natural modes are opened with the other plots (plotvensters.cpp).
#include <memory>
#include <string>

#include "calculation/ui/uitvoerpresentatie.h"
#include "eigenanalysis/kritiekefactoren3d.h"
#include "mainwindow/ui/hoofdvenster.h"
#include "mainwindow/ui/numeriekrapport2dhaak.h"
#include "mainwindow/ui/resultaatweigering.h"
#include "model/model.h"
#include "plot3d/ui/geometrievenster3d.h"
#include "results3d/ui/numeriekeuitvoervenster.h"
#include "stability/knikfactor3d.h"

namespace {

// The critical load factors of the last 3D static run, computed once when the model asks
// for them (the buckling eigenvalues with a member buckling check) and kept with the
// document's results.
std::shared_ptr<const AlgemeneMethode> KnikFactorenVan(HoofdVenster& f) {
  const auto r = f.document().Resultaten().Statisch3D;
  if (!r || !AlfaCrGevraagd(f.document().model())) return nullptr;
  if (auto knik = f.document().KnikFactoren3D()) return knik;
  auto a = std::make_shared<AlgemeneMethode>();
  RekenOpties opties;
  opties.TaalOffset = instellingen().TaalOffset;
  opties.GeluidBoodschap = instellingen().GeluidBoodschap;
  BepaalAlfaCrAlleGevallen(f.document().model(), *r, opties, f.shell(), *a);
  f.document().ZetKnikFactoren3D(a);
  return a;
}

}  // namespace

void RegistreerUitvoerVensters(HoofdVenster& f) {
  const auto numeriek = [&f] {
    if (WeigerNaBezwijken(f)) return;
    NumeriekeUitvoerVenster::Omgeving o;
    o.shell = &f.shell();
    o.resultaten3D = [&f] { return f.document().Resultaten().Statisch3D; };
    o.aardbeving3D = [&f] { return f.document().Resultaten().Aardbeving; };
    o.toonRapport = [&f](const std::string& pad) {
      OpenenUitvoerInTekstVerwerker(f.document(), pad, f.shell(), f.werkblad(), false);
    };
    o.rapportGeschreven = [&f](const NumeriekeUitvoerKeuzes& k) { f.document().ZetRapportKeuzes(k); };
    ZetNumeriekRapport2D(o, [&f] { return f.document().Resultaten().Statisch2D; }, f.document().model());
    o.knikFactoren3D = [&f] { return KnikFactorenVan(f); };
    o.toonKnikvormen = [&f](std::shared_ptr<const AlgemeneMethode> knik) {
      GeometrieVenster3D::OpenKnikvormen(f.document(), f.diensten(), f.werkblad(), f.shell(), std::move(knik));
    };
    NumeriekeUitvoerVenster::Open(f.document(), std::move(o), f.werkblad());
  };
  for (const char* naam : {"Numeriek1", "ToolButton11"}) f.ZetOpdracht(naam, numeriek);
}

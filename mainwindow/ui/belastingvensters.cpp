#include "mainwindow/ui/belastingvensters.h"


#include "core/algemeen.h"
#include "core/localizer.h"
#include "core/model.h"
#include "core/shell.h"
#include "core/ui/openvensters.h"
#include "core/ui/vensterplaatsing.h"
#include "earthquake/ui/aardbevingsbelastingvenster.h"
#include "loads2d/ui/belastinggevallenvenster.h"
#include "loads2d/ui/knoopbelastingvenster2d.h"
#include "loads2d/ui/staafbelastingkiezer2d.h"
#include "loads2d/ui/belastingcombinatiesvenster.h"
#include "loads3d/ui/knoopbelastingvenster3d.h"
#include "loads3d/ui/staafbelastingkiezer3d.h"
#include "mainwindow/menustaat.h"
#include "mainwindow/ui/tabelhaken.h"
#include "mainwindow/ui/hoofdvenster.h"
#include "modelfiles/ui/foutafhandeling.h"

namespace {

std::string T(int n) { return TResourceLocalizer::Tekst(instellingen().TaalOffset, n); }

bool Is2D() { return model().ProgrammaModus != "Kalvo3D"; }

void Piep(HoofdVenster& f) {
  if (instellingen().GeluidBoodschap) f.shell().Speel(Geluid::Uitroep);
}

// The window of the base cases changes their number: no load table may be open beside it,
// and no load table opens while it is.
bool BasisGevallenOpen(HoofdVenster& f) {
  if (!OpenVenster<BelastingGevallenVenster>()) return false;
  Piep(f);
  f.shell().Waarschuwing(T(4953));
  return true;
}

bool LastTabellenOpen(HoofdVenster& f) {
  if (!OpenVenster<KnoopBelastingVenster2D>() && !OpenVenster<StaafBelastingKiezer2D>() && !OpenVenster<KnoopBelastingVenster3D>() && !OpenVenster<StaafBelastingKiezer3D>())
    return false;
  Piep(f);
  f.shell().Waarschuwing(EigenTekst(instellingen().TaalOffset,
                                    "Sluit eerst de vensters van de knoop- en staafbelastingen; het aantal "
                                    "basisbelastinggevallen kan niet veranderen terwijl zij open zijn.",
                                    "Close the windows of the nodal and beam loads first; the number of base load "
                                    "cases cannot change while they are open.",
                                    "Schließen Sie zuerst die Fenster der Knoten- und Stablasten; die Anzahl der "
                                    "Grundlastfälle kann sich nicht ändern, solange sie geöffnet sind."));
  return true;
}

}  // namespace

void Basisbelastinggevallen1Click(HoofdVenster& f) {
  try {
    if (OpenVenster<BelastingCombinatiesVenster>()) {
      Piep(f);
      f.shell().Waarschuwing(T(4954));
      return;
    }
    if (LastTabellenOpen(f)) return;
    if (ActiveerVenster(OpenVenster<BelastingGevallenVenster>())) return;
    auto* v = new BelastingGevallenVenster(f.shell());
    VerbindTabel(f, v, "Basisbelastinggevallen1");
    v->CombinatiesMogelijk = [&f](bool aan) { f.ZetMenuItem("BelastingCombinaties1", aan); };
    v->Toon(f.werkblad());
    sessie().Weggeschreven = false;
  } catch (const std::exception& e) {
    BehandelFout(e, f.shell(), FoutVorm::OpslagEnBox, FoutEinde::Advies());
  }
}

void BelastingCombinaties1Click(HoofdVenster& f) {
  try {
    if (BasisGevallenOpen(f)) return;
    if (ActiveerVenster(OpenVenster<BelastingCombinatiesVenster>())) return;
    auto* v = new BelastingCombinatiesVenster(f.shell());
    VerbindTabel(f, v, "BelastingCombinaties1");
    v->Toon(f.werkblad());
    sessie().Weggeschreven = false;
  } catch (const std::exception& e) {
    BehandelFout(e, f.shell(), FoutVorm::OpslagEnBox, FoutEinde::Advies());
  }
}

void Knoopbelastingen1Click(HoofdVenster& f) {
  try {
    if (BasisGevallenOpen(f)) return;
    if (model().AantalKnopen < 2) {
      Piep(f);
      f.shell().Waarschuwing(T(4382));
      return;
    }
    if (!Is2D()) {
      if (ActiveerVenster(OpenVenster<KnoopBelastingVenster3D>())) return;
      auto* v = new KnoopBelastingVenster3D(f.shell());
      VerbindTabel(f, v, "Knoopbelastingen1");
      v->NaOK = [&f] {
        for (const char* n : {"Controleplots1", "plotKnoopbelastingen1"}) f.ZetMenuItem(n, true);
      };
      v->Toon(f.werkblad());
      sessie().Weggeschreven = false;
      return;
    }
    if (ActiveerVenster(OpenVenster<KnoopBelastingVenster2D>())) return;
    auto* v = new KnoopBelastingVenster2D(f.shell());
    VerbindTabel(f, v, "Knoopbelastingen1");
    v->NaOK = [&f] {
      for (const char* n : {"Controleplots1", "plotKnoopbelastingen1", "ToolButton9"}) f.ZetMenuItem(n, true);
    };
    v->Toon(f.werkblad());
    sessie().Weggeschreven = false;
  } catch (const std::exception& e) {
    BehandelFout(e, f.shell(), FoutVorm::Stil);
  }
}

void Staafbelastingen1Click(HoofdVenster& f) {
  try {
    if (BasisGevallenOpen(f)) return;
    if (!Is2D()) {
      if (ActiveerVenster(OpenVenster<StaafBelastingKiezer3D>())) return;
      auto* v = new StaafBelastingKiezer3D(f.shell(), f.werkblad());
      v->MenuItemAan = [&f](bool aan) { f.ZetMenuItem("Staafbelastingen1", aan); };
      v->NaSluiten = [&f] {
        f.ZetVink("Staafbelastingen1");
        for (const char* n : {"Controleplots1", "plotStaafbelastingen1", "ToolButton8"}) f.ZetMenuItem(n, true);
      };
      f.ZetMenuItem("Staafbelastingen1", false);
      if (f.werkblad())
        ToonInWerkblad(f.werkblad(), v);
      else
        ToonOpScherm(v);
      sessie().Weggeschreven = false;
      return;
    }
    if (ActiveerVenster(OpenVenster<StaafBelastingKiezer2D>())) return;
    auto* v = new StaafBelastingKiezer2D(f.shell(), f.werkblad());
    v->MenuItemAan = [&f](bool aan) { f.ZetMenuItem("Staafbelastingen1", aan); };
    v->NaSluiten = [&f] {
      f.ZetVink("Staafbelastingen1");
      for (const char* n : {"Controleplots1", "plotStaafbelastingen1", "ToolButton8"}) f.ZetMenuItem(n, true);
    };
    f.ZetMenuItem("Staafbelastingen1", false);
    if (f.werkblad())
      ToonInWerkblad(f.werkblad(), v);
    else
      ToonOpScherm(v);
    sessie().Weggeschreven = false;
  } catch (const std::exception& e) {
    BehandelFout(e, f.shell(), FoutVorm::Stil);
  }
}

void RegistreerBelastingvensters(HoofdVenster& f) {
  f.ZetOpdracht("Basisbelastinggevallen1", [&f] { Basisbelastinggevallen1Click(f); });
  f.ZetOpdracht("BelastingCombinaties1", [&f] { BelastingCombinaties1Click(f); });
  f.ZetOpdracht("Knoopbelastingen1", [&f] { Knoopbelastingen1Click(f); });
  f.ZetOpdracht("Staafbelastingen1", [&f] { Staafbelastingen1Click(f); });
  // The earthquake kind of the 3D bar-load chooser.
  AardbevingsBelastingVenster::ZetMenuItem = [&f](const std::string& item, bool aan) { f.ZetMenuItem(item, aan); };
  StaafBelastingKiezer3D::AardbevingVenster = [&f] {
    if (ActiveerVenster(OpenVenster<AardbevingsBelastingVenster>())) return;
    AardbevingsBelastingVenster* v = AardbevingsBelastingVenster::Open(f.shell());
    if (!v) return;
    v->NaOK = [] {
      if (auto* open = OpenVenster<StaafBelastingKiezer3D>()) open->KleurenStaafbelastingen();
      sessie().Weggeschreven = false;
    };
    if (f.werkblad())
      ToonInWerkblad(f.werkblad(), v);
    else
      ToonOpScherm(v);
  };
}

#include "mainwindow/ui/invoervensters.h"


#include "barprops/ui/staafeigenschappenvenster2d.h"
#include "barprops/ui/staafeigenschappenvenster3d.h"
#include "core/localizer.h"
#include "core/model.h"
#include "core/shell.h"
#include "core/ui/geometriehaken2d.h"
#include "core/ui/openvensters.h"
#include "core/ui/tabelvenster.h"
#include "input2d/ui/knopenvenster2d.h"
#include "input2d/ui/opleggingenvenster2d.h"
#include "input2d/ui/aansluitingenvenster2d.h"
#include "input2d/ui/stavenvenster.h"
#include "input2d/ui/excentriciteitenvenster2d.h"
#include "input2d/ui/beddingvenster2d.h"
#include "input2d/ui/massavenster2d.h"
#include "input2d/ui/koptekstvenster.h"
#include "input2d/ui/verendeknopenvenster2d.h"
#include "input2d/ui/gekoppeldeknopenvenster.h"
#include "input2d/ui/schijvenvenster.h"
#include "input2d/ui/schijfeigenschappenvenster.h"
#include "input2d/ui/schijfrandvoorwaardenvenster.h"
#include "input3d/ui/verendeknopenvenster3d.h"
#include "input3d/ui/beddingvenster3d.h"
#include "input3d/ui/massavenster3d.h"
#include "input3d/ui/knopenvenster3d.h"
#include "input3d/ui/aansluitingenvenster3d.h"
#include "input3d/ui/opleggingenvenster3d.h"
#include "input3d/ui/excentriciteitenvenster3d.h"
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

// Fewer than two nodes: the node table is opened for them first.
bool KnopenOntbreken(HoofdVenster& f) {
  if (model().AantalKnopen >= 2) return false;
  f.shell().Waarschuwing(T(4382));
  CoordinatenClick(f);
  f.shell().Informatie(T(4383));
  return true;
}

// No bars: the bar table is opened for them first.
bool StavenOntbreken(HoofdVenster& f) {
  if (model().AantalStaven >= 1) return false;
  f.shell().Waarschuwing(T(4384));
  LiggingstavenClick(f);
  if (OpenVenster<StavenVenster>()) f.shell().Informatie(T(4385));
  return true;
}

// Opens a 2D table of the bars or nodes beside the geometry plot: an open one comes to the
// front, otherwise `maak` makes it and it gets the item's hooks.
template <typename Venster>
void OpenTabel2D(HoofdVenster& f, Venster* open, const std::string& item) {
  if (instellingen().NumeriekPlusGrafisch) OpenGeometrieVenster2D();
  if (!ActiveerVenster(open)) {
    auto* v = new Venster(f.shell());
    VerbindTabel(f, v, item);
    v->Toon(f.werkblad());
  }
  sessie().Weggeschreven = false;
}

// Opens a 3D table (the 3D plot window beside it comes with that window): an open one comes
// to the front, otherwise it is made and gets the item's hooks.
template <typename Venster>
void OpenTabel3D(HoofdVenster& f, Venster* open, const std::string& item) {
  if (!ActiveerVenster(open)) {
    auto* v = new Venster(f.shell());
    VerbindTabel(f, v, item);
    v->Toon(f.werkblad());
  }
  sessie().Weggeschreven = false;
}

}  // namespace

bool CoordinatenOpenControle(HoofdVenster& f) {
  if (!OpenVenster<KnopenVenster2D>() && !OpenVenster<KnopenVenster3D>()) return false;
  Piep(f);
  f.shell().Waarschuwing(T(4952) + T(4951));
  return true;
}

bool LiggingStavenOpenControle(HoofdVenster& f) {
  if (!OpenVenster<StavenVenster>()) return false;
  Piep(f);
  f.shell().Waarschuwing(T(4950) + T(4951));
  return true;
}

void CoordinatenClick(HoofdVenster& f) {
  try {
    // 1. Refused while the bar table is open.
    if (LiggingStavenOpenControle(f)) return;
    if (!Is2D()) {
      if (!ActiveerVenster(OpenVenster<KnopenVenster3D>())) {
        auto* v = new KnopenVenster3D(f.shell());
        VerbindTabel(f, v, "Coordinaten");
        v->BerekeningMogelijk = [&f] {
          for (const char* n : {"ToolButton7", "Controleplots1", "plotGeometrie1", "ToolButton5", "BerekeningStarten"})
            f.ZetMenuItem(n, true);
        };
        v->Toon(f.werkblad());
      }
      sessie().Weggeschreven = false;
      return;
    }
    // 3. The geometry plot beside the table.
    if (instellingen().NumeriekPlusGrafisch) OpenGeometrieVenster2D();
    // 5. One window of the class: an open one comes to the front.
    if (!ActiveerVenster(OpenVenster<KnopenVenster2D>())) {
      auto* v = new KnopenVenster2D(f.shell());
      VerbindTabel(f, v, "Coordinaten");
      v->BerekeningMogelijk = [&f] {
        for (const char* n : {"ToolButton7", "Controleplots1", "plotGeometrie1", "ToolButton5", "BerekeningStarten"})
          f.ZetMenuItem(n, true);
      };
      v->Toon(f.werkblad());
    }
    // 6. The model is no longer as saved.
    sessie().Weggeschreven = false;
  } catch (const std::exception& e) {
    BehandelFout(e, f.shell(), FoutVorm::OpslagEnBox, FoutEinde::Locatie(14));
  }
}

void LiggingstavenClick(HoofdVenster& f) {
  try {
    if (CoordinatenOpenControle(f)) return;
    if (!sessie().GoedeCoordinaten) {
      f.shell().Waarschuwing(T(289));
      return;
    }
    if (instellingen().NumeriekPlusGrafisch && Is2D()) OpenGeometrieVenster2D();
    // The table's own check of the nodes (ControleLiggingStaven), before it opens.
    if (KnopenOntbreken(f)) return;
    if (!ActiveerVenster(OpenVenster<StavenVenster>())) {
      auto* v = new StavenVenster(f.shell());
      VerbindTabel(f, v, "Liggingstaven");
      v->Toon(f.werkblad());
    }
    sessie().Weggeschreven = false;
  } catch (const std::exception& e) {
    BehandelFout(e, f.shell(), FoutVorm::Stil);
  }
}

void Opgelegdeverplaatsingen1Click(HoofdVenster& f) {
  try {
    if (CoordinatenOpenControle(f)) return;
    if (KnopenOntbreken(f)) return;
    if (!Is2D()) return OpenTabel3D(f, OpenVenster<OpleggingenVenster3D>(), "Opgelegdeverplaatsingen1");
    if (instellingen().NumeriekPlusGrafisch) OpenGeometrieVenster2D();
    if (!ActiveerVenster(OpenVenster<OpleggingenVenster2D>())) {
      auto* v = new OpleggingenVenster2D(f.shell());
      VerbindTabel(f, v, "Opgelegdeverplaatsingen1");
      v->Toon(f.werkblad());
    }
    sessie().Weggeschreven = false;
  } catch (const std::exception& e) {
    BehandelFout(e, f.shell(), FoutVorm::Stil);
  }
}

void Aardstaafaansluitingen1Click(HoofdVenster& f) {
  try {
    if (LiggingStavenOpenControle(f)) return;
    if (StavenOntbreken(f)) return;
    if (!Is2D()) return OpenTabel3D(f, OpenVenster<AansluitingenVenster3D>(), "Aardstaafaansluitingen1");
    OpenTabel2D(f, OpenVenster<AansluitingenVenster2D>(), "Aardstaafaansluitingen1");
  } catch (const std::exception& e) {
    BehandelFout(e, f.shell(), FoutVorm::Stil);
  }
}

void Excentrischeaansluitingen1Click(HoofdVenster& f) {
  try {
    if (LiggingStavenOpenControle(f)) return;
    if (StavenOntbreken(f)) return;
    if (!Is2D()) return OpenTabel3D(f, OpenVenster<ExcentriciteitenVenster3D>(), "Excentrischeaansluitingen1");
    OpenTabel2D(f, OpenVenster<ExcentriciteitenVenster2D>(), "Excentrischeaansluitingen1");
  } catch (const std::exception& e) {
    BehandelFout(e, f.shell(), FoutVorm::Stil);
  }
}

void Verendondersteundeknopen1Click(HoofdVenster& f) {
  try {
    if (CoordinatenOpenControle(f)) return;
    if (KnopenOntbreken(f)) return;
    if (!Is2D()) return OpenTabel3D(f, OpenVenster<VerendeKnopenVenster3D>(), "Verendondersteundeknopen1");
    OpenTabel2D(f, OpenVenster<VerendeKnopenVenster2D>(), "Verendondersteundeknopen1");
  } catch (const std::exception& e) {
    BehandelFout(e, f.shell(), FoutVorm::Stil);
  }
}

void Verendondersteundestaven1Click(HoofdVenster& f) {
  try {
    if (LiggingStavenOpenControle(f)) return;
    if (StavenOntbreken(f)) return;
    if (!Is2D()) return OpenTabel3D(f, OpenVenster<BeddingVenster3D>(), "Verendondersteundestaven1");
    OpenTabel2D(f, OpenVenster<BeddingVenster2D>(), "Verendondersteundestaven1");
  } catch (const std::exception& e) {
    BehandelFout(e, f.shell(), FoutVorm::Stil);
  }
}

void Geconcentreerdemassas1Click(HoofdVenster& f) {
  try {
    if (CoordinatenOpenControle(f)) return;
    if (KnopenOntbreken(f)) return;
    if (!Is2D()) return OpenTabel3D(f, OpenVenster<MassaVenster3D>(), "Geconcentreerdemassas1");
    OpenTabel2D(f, OpenVenster<MassaVenster2D>(), "Geconcentreerdemassas1");
  } catch (const std::exception& e) {
    BehandelFout(e, f.shell(), FoutVorm::Stil);
  }
}

void Gekoppeldeknopen1Click(HoofdVenster& f) {
  try {
    if (CoordinatenOpenControle(f)) return;
    if (KnopenOntbreken(f)) return;
    if (!Is2D()) return;
    OpenTabel2D(f, OpenVenster<GekoppeldeKnopenVenster>(), "Gekoppeldeknopen1");
  } catch (const std::exception& e) {
    BehandelFout(e, f.shell(), FoutVorm::Stil);
  }
}

void TekstBovenUitvoerClick(HoofdVenster& f) {
  try {
    if (ActiveerVenster(OpenVenster<KopTekstVenster>())) return;
    auto* v = new KopTekstVenster(f.shell());
    v->MenuItemAan = [&f](bool aan) { f.ZetMenuItem("TekstBovenUitvoer", aan); };
    v->Ingevoerd = [&f] { f.ZetVink("TekstBovenUitvoer"); };
    v->Toon(f.werkblad());
  } catch (const std::exception& e) {
    BehandelFout(e, f.shell(), FoutVorm::Stil);
  }
}

// The bar-property window of the model: StaafEigenschappenVenster2D in 2D, StaafEigenschappenVenster3D in 3D.
static void Staafeigenschappen1Click(HoofdVenster& f) {
  try {
    if (instellingen().NumeriekPlusGrafisch && Is2D()) OpenGeometrieVenster2D();
    if (model().AantalStaven <= 0) {
      f.shell().Fout(T(290));
      return;
    }
    if (!Is2D()) {
      if (!ActiveerVenster(OpenVenster<StaafEigenschappenVenster3D>())) {
        auto* v = new StaafEigenschappenVenster3D(f.shell());
        v->MenuItemAan = [&f](bool aan) { f.ZetMenuItem("Staafeigenschappen1", aan); };
        v->Ingevoerd = [&f] { f.ZetVink("Staafeigenschappen1"); };
        v->Toon(f.werkblad());
      }
      sessie().Weggeschreven = false;
      return;
    }
    if (!ActiveerVenster(OpenVenster<StaafEigenschappenVenster2D>())) {
      auto* v = new StaafEigenschappenVenster2D(f.shell());
      v->MenuItemAan = [&f](bool aan) { f.ZetMenuItem("Staafeigenschappen1", aan); };
      v->Ingevoerd = [&f] { f.ZetVink("Staafeigenschappen1"); };
      v->Toon(f.werkblad());
    }
    sessie().Weggeschreven = false;
  } catch (const std::exception& e) {
    BehandelFout(e, f.shell(), FoutVorm::Stil);
  }
}

// The disc windows (outlines, properties, edge conditions): an open one comes to the front,
// the geometry plot opens beside it.
template <typename Venster>
void OpenSchijfVenster(HoofdVenster& f, Venster* open) {
  try {
    if (instellingen().NumeriekPlusGrafisch) OpenGeometrieVenster2D();
    if (!ActiveerVenster(open)) (new Venster(f.shell()))->Toon(f.werkblad());
  } catch (const std::exception& e) {
    BehandelFout(e, f.shell(), FoutVorm::Stil);
  }
}

void RegistreerInvoervensters(HoofdVenster& f) {
  TabelVenster::FoutAfhandeling = [](const std::exception& e, Shell& shell, int locatie) {
    if (locatie == 0)
      BehandelFout(e, shell, FoutVorm::Stil);
    else
      BehandelFout(e, shell, FoutVorm::OpslagEnBox, locatie > 0 ? FoutEinde::Locatie(locatie) : FoutEinde::Advies());
  };
  f.ZetOpdracht("Coordinaten", [&f] { CoordinatenClick(f); });
  f.ZetOpdracht("Liggingstaven", [&f] { LiggingstavenClick(f); });
  f.ZetOpdracht("Opgelegdeverplaatsingen1", [&f] { Opgelegdeverplaatsingen1Click(f); });
  f.ZetOpdracht("Aardstaafaansluitingen1", [&f] { Aardstaafaansluitingen1Click(f); });
  f.ZetOpdracht("Excentrischeaansluitingen1", [&f] { Excentrischeaansluitingen1Click(f); });
  f.ZetOpdracht("Verendondersteundeknopen1", [&f] { Verendondersteundeknopen1Click(f); });
  f.ZetOpdracht("Verendondersteundestaven1", [&f] { Verendondersteundestaven1Click(f); });
  f.ZetOpdracht("Geconcentreerdemassas1", [&f] { Geconcentreerdemassas1Click(f); });
  f.ZetOpdracht("Gekoppeldeknopen1", [&f] { Gekoppeldeknopen1Click(f); });
  f.ZetOpdracht("TekstBovenUitvoer", [&f] { TekstBovenUitvoerClick(f); });
  f.ZetOpdracht("Staafeigenschappen1", [&f] { Staafeigenschappen1Click(f); });
  f.ZetOpdracht("Liggingschijfelementen1",
                [&f] { OpenSchijfVenster(f, OpenVenster<SchijvenVenster>()); });
  f.ZetOpdracht("Eigenschappenschijfelementen1", [&f] { OpenSchijfVenster(f, OpenVenster<SchijfEigenschappenVenster>()); });
  f.ZetOpdracht("Randvoorwaardenschijfelementen1",
                [&f] { OpenSchijfVenster(f, OpenVenster<SchijfRandvoorwaardenVenster>()); });
}

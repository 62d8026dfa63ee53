#include "mainwindow/ui/invoervensters.h"


#include "barprops/ui/tform12.h"
#include "barprops/ui/tform97.h"
#include "core/localizer.h"
#include "core/model.h"
#include "core/shell.h"
#include "core/ui/geometrievenster2d.h"
#include "core/ui/tabelvenster.h"
#include "input2d/ui/tform1.h"
#include "input2d/ui/tform18.h"
#include "input2d/ui/tform19.h"
#include "input2d/ui/tform2.h"
#include "input2d/ui/tform21.h"
#include "input2d/ui/tform39.h"
#include "input2d/ui/tform41.h"
#include "input2d/ui/tform7.h"
#include "input2d/ui/tform70.h"
#include "input2d/ui/tform71.h"
#include "input2d/ui/tformschijfnumeriekinvoer.h"
#include "input2d/ui/tkv2_schijfeigenschappen.h"
#include "input2d/ui/tkv2_schijvenrandvoorwaarden.h"
#include "input3d/ui/tform117.h"
#include "input3d/ui/tform120.h"
#include "input3d/ui/tform93.h"
#include "input3d/ui/tform95.h"
#include "input3d/ui/tform98.h"
#include "input3d/ui/tform99.h"
#include "input3d/ui/tkv2_3d_exct.h"
#include "mainwindow/menustaat.h"
#include "mainwindow/ui/tabelhaken.h"
#include "mainwindow/ui/tmainform.h"
#include "modelfiles/ui/foutafhandeling.h"

namespace {

std::string T(int n) { return TResourceLocalizer::Tekst(instellingen().TaalOffset, n); }

bool Is2D() { return model().ProgrammaModus != "Kalvo3D"; }

void Piep(TMainForm& f) {
  if (instellingen().GeluidBoodschap) f.shell().Speel(Geluid::Uitroep);
}

// Fewer than two nodes: the node table is opened for them first.
bool KnopenOntbreken(TMainForm& f) {
  if (model().AantalKnopen >= 2) return false;
  f.shell().Waarschuwing(T(4382));
  CoordinatenClick(f);
  f.shell().Informatie(T(4383));
  return true;
}

// No bars: the bar table is opened for them first.
bool StavenOntbreken(TMainForm& f) {
  if (model().AantalStaven >= 1) return false;
  f.shell().Waarschuwing(T(4384));
  LiggingstavenClick(f);
  if (TForm2::Form2) f.shell().Informatie(T(4385));
  return true;
}

// Opens a 2D table of the bars or nodes beside the geometry plot: an open one comes to the
// front, otherwise `maak` makes it and it gets the item's hooks.
template <typename Venster>
void OpenTabel2D(TMainForm& f, Venster* open, const std::string& item) {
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
void OpenTabel3D(TMainForm& f, Venster* open, const std::string& item) {
  if (!ActiveerVenster(open)) {
    auto* v = new Venster(f.shell());
    VerbindTabel(f, v, item);
    v->Toon(f.werkblad());
  }
  sessie().Weggeschreven = false;
}

}  // namespace

bool CoordinatenOpenControle(TMainForm& f) {
  if (!TForm1::Form1 && !TForm95::Form95) return false;
  Piep(f);
  f.shell().Waarschuwing(T(4952) + T(4951));
  return true;
}

bool LiggingStavenOpenControle(TMainForm& f) {
  if (!TForm2::Form2) return false;
  Piep(f);
  f.shell().Waarschuwing(T(4950) + T(4951));
  return true;
}

void CoordinatenClick(TMainForm& f) {
  try {
    // 1. Refused while the bar table is open.
    if (LiggingStavenOpenControle(f)) return;
    if (!Is2D()) {
      if (!ActiveerVenster(TForm95::Form95)) {
        auto* v = new TForm95(f.shell());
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
    if (!ActiveerVenster(TForm1::Form1)) {
      auto* v = new TForm1(f.shell());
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

void LiggingstavenClick(TMainForm& f) {
  try {
    if (CoordinatenOpenControle(f)) return;
    if (!sessie().GoedeCoordinaten) {
      f.shell().Waarschuwing(T(289));
      return;
    }
    if (instellingen().NumeriekPlusGrafisch && Is2D()) OpenGeometrieVenster2D();
    // The table's own check of the nodes (ControleLiggingStaven), before it opens.
    if (KnopenOntbreken(f)) return;
    if (!ActiveerVenster(TForm2::Form2)) {
      auto* v = new TForm2(f.shell());
      VerbindTabel(f, v, "Liggingstaven");
      v->Toon(f.werkblad());
    }
    sessie().Weggeschreven = false;
  } catch (const std::exception& e) {
    BehandelFout(e, f.shell(), FoutVorm::Stil);
  }
}

void Opgelegdeverplaatsingen1Click(TMainForm& f) {
  try {
    if (CoordinatenOpenControle(f)) return;
    if (KnopenOntbreken(f)) return;
    if (!Is2D()) return OpenTabel3D(f, TForm99::Form99, "Opgelegdeverplaatsingen1");
    if (instellingen().NumeriekPlusGrafisch) OpenGeometrieVenster2D();
    if (!ActiveerVenster(TForm18::Form18)) {
      auto* v = new TForm18(f.shell());
      VerbindTabel(f, v, "Opgelegdeverplaatsingen1");
      v->Toon(f.werkblad());
    }
    sessie().Weggeschreven = false;
  } catch (const std::exception& e) {
    BehandelFout(e, f.shell(), FoutVorm::Stil);
  }
}

void Aardstaafaansluitingen1Click(TMainForm& f) {
  try {
    if (LiggingStavenOpenControle(f)) return;
    if (StavenOntbreken(f)) return;
    if (!Is2D()) return OpenTabel3D(f, TForm98::Form98, "Aardstaafaansluitingen1");
    OpenTabel2D(f, TForm19::Form19, "Aardstaafaansluitingen1");
  } catch (const std::exception& e) {
    BehandelFout(e, f.shell(), FoutVorm::Stil);
  }
}

void Excentrischeaansluitingen1Click(TMainForm& f) {
  try {
    if (LiggingStavenOpenControle(f)) return;
    if (StavenOntbreken(f)) return;
    if (!Is2D()) return OpenTabel3D(f, TKV2_3D_Exct::KV2_3D_Exct, "Excentrischeaansluitingen1");
    OpenTabel2D(f, TForm21::Form21, "Excentrischeaansluitingen1");
  } catch (const std::exception& e) {
    BehandelFout(e, f.shell(), FoutVorm::Stil);
  }
}

void Verendondersteundeknopen1Click(TMainForm& f) {
  try {
    if (CoordinatenOpenControle(f)) return;
    if (KnopenOntbreken(f)) return;
    if (!Is2D()) return OpenTabel3D(f, TForm117::Form117, "Verendondersteundeknopen1");
    OpenTabel2D(f, TForm70::Form70, "Verendondersteundeknopen1");
  } catch (const std::exception& e) {
    BehandelFout(e, f.shell(), FoutVorm::Stil);
  }
}

void Verendondersteundestaven1Click(TMainForm& f) {
  try {
    if (LiggingStavenOpenControle(f)) return;
    if (StavenOntbreken(f)) return;
    if (!Is2D()) return OpenTabel3D(f, TForm120::Form120, "Verendondersteundestaven1");
    OpenTabel2D(f, TForm39::Form39, "Verendondersteundestaven1");
  } catch (const std::exception& e) {
    BehandelFout(e, f.shell(), FoutVorm::Stil);
  }
}

void Geconcentreerdemassas1Click(TMainForm& f) {
  try {
    if (CoordinatenOpenControle(f)) return;
    if (KnopenOntbreken(f)) return;
    if (!Is2D()) return OpenTabel3D(f, TForm93::Form93, "Geconcentreerdemassas1");
    OpenTabel2D(f, TForm41::Form41, "Geconcentreerdemassas1");
  } catch (const std::exception& e) {
    BehandelFout(e, f.shell(), FoutVorm::Stil);
  }
}

void Gekoppeldeknopen1Click(TMainForm& f) {
  try {
    if (CoordinatenOpenControle(f)) return;
    if (KnopenOntbreken(f)) return;
    if (!Is2D()) return;
    OpenTabel2D(f, TForm71::Form71, "Gekoppeldeknopen1");
  } catch (const std::exception& e) {
    BehandelFout(e, f.shell(), FoutVorm::Stil);
  }
}

void TekstBovenUitvoerClick(TMainForm& f) {
  try {
    if (ActiveerVenster(TForm7::Form7)) return;
    auto* v = new TForm7(f.shell());
    v->MenuItemAan = [&f](bool aan) { f.ZetMenuItem("TekstBovenUitvoer", aan); };
    v->Ingevoerd = [&f] { f.ZetVink("TekstBovenUitvoer"); };
    v->Toon(f.werkblad());
  } catch (const std::exception& e) {
    BehandelFout(e, f.shell(), FoutVorm::Stil);
  }
}

// The bar-property window of the model: TForm12 in 2D, TForm97 in 3D.
static void Staafeigenschappen1Click(TMainForm& f) {
  try {
    if (instellingen().NumeriekPlusGrafisch && Is2D()) OpenGeometrieVenster2D();
    if (model().AantalStaven <= 0) {
      f.shell().Fout(T(290));
      return;
    }
    if (!Is2D()) {
      if (!ActiveerVenster(TForm97::Form97)) {
        auto* v = new TForm97(f.shell());
        v->MenuItemAan = [&f](bool aan) { f.ZetMenuItem("Staafeigenschappen1", aan); };
        v->Ingevoerd = [&f] { f.ZetVink("Staafeigenschappen1"); };
        v->Toon(f.werkblad());
      }
      sessie().Weggeschreven = false;
      return;
    }
    if (!ActiveerVenster(TForm12::Form12)) {
      auto* v = new TForm12(f.shell());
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
void OpenSchijfVenster(TMainForm& f, Venster* open) {
  try {
    if (instellingen().NumeriekPlusGrafisch) OpenGeometrieVenster2D();
    if (!ActiveerVenster(open)) (new Venster(f.shell()))->Toon(f.werkblad());
  } catch (const std::exception& e) {
    BehandelFout(e, f.shell(), FoutVorm::Stil);
  }
}

void RegistreerInvoervensters(TMainForm& f) {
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
                [&f] { OpenSchijfVenster(f, TFormSchijfNumeriekInvoer::Venster); });
  f.ZetOpdracht("Eigenschappenschijfelementen1", [&f] { OpenSchijfVenster(f, TKV2_SchijfEigenschappen::Venster); });
  f.ZetOpdracht("Randvoorwaardenschijfelementen1",
                [&f] { OpenSchijfVenster(f, TKV2_SchijvenRandvoorwaarden::Venster); });
}

// The main window's commands and hooks of the plot windows: the geometry plot (menu item
// plotGeometrie1, tool button ToolButton7; in the 3D mode the 3D plot window), the 2D load
// plots (plotStaafbelastingen1, plotKnoopbelastingen1) and the 2D result plots
// (Totalekalvora1, Vervormingen1, Eigenfrequenties1 with its animation, Invloedslijnen2)
// in the loads and results window, chosen by `Sessie::PlotType`, what the
// input tables ask of the geometry window (opened beside a table, or on a copy of the model), the
// repaint of the open plot windows after every change of the model, and the preview
// picture of a saved model (kept in the preview folder, never beside the model). The main window calls RegistreerPlotVensters once,
// when it connects its commands; it fills in the window services of the plot windows.
#include <QMdiSubWindow>
#include <QRadioButton>

#include <memory>
#include <string>

#include "barprops/ui/gekozenstaafvenster3d.h"
#include "barprops/ui/generatorhulp.h"
#include "barprops/ui/staafeigenschappenvenster2d.h"
#include "barprops/ui/staafeigenschappenvenster3d.h"
#include "core/shell.h"
#include "draw2d/voorbeeld2d.h"
#include "dynamics/eigenfrequenties.h"
#include "files/textfile.h"
#include "influencelines/invloedsordinaten2d.h"
#include "input2d/ui/staafdelenvenster.h"
#include "input3d/ui/beddingvenster3d.h"
#include "mainwindow/ui/hoofdvenster.h"
#include "mainwindow/ui/resultaatweigering.h"
#include "mainwindow/ui/vensteropenen.h"
#include "model/model.h"
#include "plot2d/ui/belastingplotvenster2d.h"
#include "plot2d/ui/geometrievenster2d.h"
#include "plot2d/ui/omhullendegevallenvenster.h"
#include "plot2d/ui/omhullendenvenster.h"
#include "plot2d/ui/rapportfiguurtekenaar.h"
#include "plot2d/ui/rastervenster.h"
#include "plot2d/ui/resultaatkeuzevenster2d.h"
#include "plot2d/ui/staafdiagramvenster.h"
#include "plot2d/ui/stavenreeksvenster.h"
#include "plot3d/ui/geometrievenster3d.h"
#include "plot3d/ui/portaalgeneratorvenster3d.h"
#include "plot3d/ui/raamwerkenvenster3d.h"
#include "plot3d/ui/resultaatkeuze3d.h"
#include "plot3d/ui/tekenoptiesvenster3d.h"
#include "plot3d/ui/zichtbarestavenvenster3d.h"
#include "report/ui/rapportfiguurhaak.h"
#include "solver2d/berekening2d.h"
#include "texts/localizer.h"
#include "windows/ui/foutafhandeling.h"
#include "windows/ui/openvensters.h"
#include "windows/ui/vensterplaatsing.h"

namespace {

bool Is2DPv(const Document& d) { return d.model().ProgrammaModus != "Kalvo3D"; }

// Runs a plot command: an exception writes the safety copy and, with a location number,
// shows the error box ending in it.
template <class Opdracht>
void VeiligPlotten(HoofdVenster& f, int locatie, Opdracht&& opdracht) {
  try {
    opdracht();
  } catch (const std::exception& e) {
    if (locatie > 0)
      BehandelFout(e, f.shell(), FoutVorm::OpslagEnBox, FoutEinde::Locatie(locatie));
    else
      BehandelFout(e, f.shell(), FoutVorm::Stil);
  }
}

// A new 3D plot window for the plot type set, one pixel taller (so that it lays itself out
// and paints again).
void OpenPlot3DHoger(HoofdVenster& f) {
  GeometrieVenster3D* p = GeometrieVenster3D::Open(f.document(), f.diensten(), f.werkblad(), f.shell());
  QWidget* kader = qobject_cast<QMdiSubWindow*>(p->parentWidget()) ? p->parentWidget() : p;
  kader->resize(kader->width(), kader->height() + 1);
}

std::string TekstPlot(int n) { return TResourceLocalizer::Tekst(instellingen().TaalOffset, n); }

}  // namespace

/// Writes the preview picture of the 2D model just saved to `pad`: the geometry drawing
/// at the size of the open geometry window (or 1000 × 700 px), in the preview folder
/// (VoorbeeldBestand2D), never beside the model. A model
/// with fewer than two nodes and no bar gets none; a picture that cannot be written is
/// reported and leaves the saved model as it is.
void SchrijfModelVoorbeeld(const Model& m, const std::string& pad, Shell& shell) {
  if (m.ProgrammaModus == "Kalvo3D" || !HeeftVoorbeeld2D(m)) return;
  TekenOpties2D o;
  int breedte = 1000, hoogte = 700;
  if (OpenVenster<GeometrieVenster2D>()) {
    o = OpenVenster<GeometrieVenster2D>()->Opties();
    const QSize b = OpenVenster<GeometrieVenster2D>()->BeeldGrootte();
    if (OpenVenster<GeometrieVenster2D>()->ZoomFactor() <= 1 && b.width() > 50 && b.height() > 50) breedte = b.width(), hoogte = b.height();
  } else {
    const Instellingen& in = instellingen();
    o.titel = TResourceLocalizer::Tekst(in.TaalOffset, 2150);
    o.taalOffset = in.TaalOffset;
    o.fontGrootte = in.FontOpnieuwIngesteld ? in.AlgemeneFontGrootte : (breedte + hoogte) * 9 / 1000;
    o.fontNaam = in.AlgemeneFontNaam;
    o.knopenPlotten = in.KnopenPlotten;
    o.stavenPlotten = in.StavenPlotten;
    o.beeldvullend = o.schaal.Beeldvullend = in.Beeldvullend;
    o.emacht = in.UitvoerEmachtFormaat;
  }
  o.bestandsNaam = pad.substr(pad.find_last_of("/\\") == std::string::npos ? 0 : pad.find_last_of("/\\") + 1);
  o.schaal.Raster = false;
  try {
    SchrijfVoorbeeld2D(m, pad, o, breedte, hoogte);
  } catch (const std::exception&) {
    shell.Fout(TResourceLocalizer::Tekst(instellingen().TaalOffset, 4906));
  }
}

void RegistreerPlotVensters(HoofdVenster& f, VensterDiensten& diensten) {
  // The geometry plot: a new window, drawn from scratch.
  const auto geometrie = [&f] {
    VeiligPlotten(f, 0, [&f] {
      f.document().sessie().PlotType = PlotSoort::Geometrie;
      if (!Is2DPv(f.document())) {
        f.document().sessie().Uitvoer3DPlotten = false;
        GeometrieVenster3D::Open(f.document(), f.diensten(), f.werkblad(), f.shell());
        return;
      }
      GeometrieVenster2D::Open(f.document(), f.diensten(), f.werkblad(), f.shell());
    });
  };
  for (const char* naam : {"plotGeometrie1", "ToolButton7"}) f.ZetOpdracht(naam, geometrie);

  // The load plots: in 2D the loads and results window, in 3D the 3D plot window; a new
  // window each time. The node loads take their plot type before the model is looked at.
  // An exception in the bar-load plot ends in the error box "(30)".
  const auto lastPlotStappen = [&f](PlotSoort plotType) {
    const Model& m = f.document().model();
    if (plotType == PlotSoort::KnoopBelastingen) f.document().sessie().PlotType = plotType;
    if (m.AantalKnopen < 2 && m.AantalStaven < 1) {
      if (instellingen().GeluidBoodschap) f.shell().Speel(Geluid::Uitroep);
      f.shell().Waarschuwing(TekstPlot(4386));
      return;
    }
    f.document().sessie().PlotType = plotType;
    if (plotType == PlotSoort::StaafBelastingen &&
        (OpenVenster<StaafEigenschappenVenster2D>() || OpenVenster<StaafEigenschappenVenster3D>())) {
      f.shell().Waarschuwing(TekstPlot(279));
      return;
    }
    if (!Is2DPv(f.document())) {
      f.document().sessie().Uitvoer3DPlotten = false;
      OpenPlot3DHoger(f);
      return;
    }
    BelastingPlotVenster2D::Open(f.document(), f.diensten(), f.werkblad(), f.shell());
  };
  const auto lastPlot = [&f, lastPlotStappen](PlotSoort plotType) {
    VeiligPlotten(f, plotType == PlotSoort::StaafBelastingen ? 30 : 0, [&] { lastPlotStappen(plotType); });
  };
  for (const char* naam : {"plotStaafbelastingen1", "ToolButton8"})
    f.ZetOpdracht(naam, [lastPlot] { lastPlot(PlotSoort::StaafBelastingen); });
  for (const char* naam : {"plotKnoopbelastingen1", "ToolButton9"})
    f.ZetOpdracht(naam, [lastPlot] { lastPlot(PlotSoort::KnoopBelastingen); });
  // Whole-structure results through the result chooser; deformations, mode shapes and
  // influence lines in the loads and results window.
  const auto resultaten2D = [&f] { return Is2DPv(f.document()); };
  const auto totaal2D = [&f] { return Is2DPv(f.document()); };
  // The same commands in 3D draw in the 3D plot window.
  const auto resultatenPlot = [] { return true; };
  const auto totaal = [&f] {
    if (f.document().sessie().HuidigBasisBelastingGeval < 0) f.document().sessie().HuidigBasisBelastingGeval = 0;
    if (WeigerNaBezwijken(f)) return;
    f.document().sessie().PlotType = PlotSoort::Resultaten;
    f.document().sessie().Uitvoer2DPlotten = true;
    ResultaatKeuzeVenster2D::Open(f.document(), f.diensten(), f.werkblad(), f.shell());
  };

  f.ZetOpdracht("ToolButton12", [&f, totaal] {
    VeiligPlotten(f, 0, [&] {
      if (f.document().model().AantalInvloedslijnen == 0) return totaal();
      f.document().sessie().PlotType = PlotSoort::Invloedslijnen;
      BelastingPlotVenster2D::Open(f.document(), f.diensten(), f.werkblad(), f.shell());
    });
  }, totaal2D);
  // The deformations refuse after any breakdown; the window is closed and made anew (never
  // a second one beside it).
  const auto vervormingen2D = [&f] {
    f.document().sessie().Uitvoer2DPlotten = true;
    if (WeigerNaBezwijken(f, true)) return;
    f.document().sessie().PlotType = PlotSoort::Vervormingen;
    if (auto* keuze = OpenVenster<ResultaatKeuzeVenster2D>()) SluitVenster(keuze);
    BelastingPlotVenster2D::Open(f.document(), f.diensten(), f.werkblad(), f.shell());
  };
  // The natural modes: in 2D in the loads and results window, in 3D in the 3D plot window;
  // still or swinging.
  for (const auto& [naam, animatie] : {std::pair{"Eigenfrequenties1", false}, std::pair{"EigenfrequentiesAnimatie1", true}})
    f.ZetOpdracht(naam, [&f, animatie = animatie] {
      if (Is2DPv(f.document())) {
        f.document().sessie().PlotType = PlotSoort::Vervormingen;
        instellingen().Vensters.AnimatieEigenvormen2D = animatie;
        BelastingPlotVenster2D::Open(f.document(), f.diensten(), f.werkblad(), f.shell());
        return;
      }
      const auto eigen = f.document().Resultaten().Eigen;
      if (f.document().model().ProgrammaModus != "Kalvo3D" || !eigen || eigen->EigenVormen.size() < 2) return;
      f.document().sessie().Uitvoer3DPlotten = false;
      GeometrieVenster3D::OpenEigenvormen(f.document(), f.diensten(), f.werkblad(), f.shell(),
                                          std::shared_ptr<const EigenVormen3D>(eigen, &eigen->EigenVormen), animatie,
                                          eigen->EigenWaarden);
    }, resultatenPlot);
  f.ZetOpdracht("Invloedslijnen2", [&f] {
    VeiligPlotten(f, 0, [&f] {
      f.document().sessie().PlotType = PlotSoort::Invloedslijnen;
      BelastingPlotVenster2D::Open(f.document(), f.diensten(), f.werkblad(), f.shell());
    });
  }, resultaten2D);
  // While a load plot is open its commands are off; closing it turns them on again.
  diensten.BelastingPlotGeopend = [&f](PlotSoort plotType) {
    if (IsLastPlot(plotType))
      for (const char* n : {"plotStaafbelastingen1", "plotKnoopbelastingen1", "ToolButton8", "ToolButton9"}) f.ZetMenuItem(n, false);
  };
  diensten.BelastingPlotGesloten = [&f](PlotSoort plotType) {
    if (IsLastPlot(plotType)) {
      for (const char* n : {"plotStaafbelastingen1", "plotKnoopbelastingen1"}) f.ZetMenuItem(n, true);
      if (f.document().model().StatischeBerekening)
        for (const char* n : {"ToolButton8", "ToolButton9"}) f.ZetMenuItem(n, true);
    }
  };
  diensten.ResultaatKeuzeMenuStaat = [&f](bool open) {
    for (const char* n : {"Totalekalvora1", "ToolButton8", "ToolButton9", "ToolButton12"}) f.ZetMenuItem(n, !open);
    if (!open)
      for (const char* n : {"Combinatiestaaf1", "perStaaf1"}) f.ZetMenuItem(n, true);
  };
  // The per-bar diagrams of a 2D or 3D model: in 2D the bar-load plot beside them with the
  // numeric-plus-graphic setting; while the window is open its menu items are off.
  diensten.StaafDiagramMenuStaat = [&f](bool open) {
    for (const char* n : {"perStaaf1", "Combinatiestaaf1"}) f.ZetMenuItem(n, !open);
  };
  diensten.OpenStaafBelastingPlot = [lastPlot] { lastPlot(PlotSoort::StaafBelastingen); };
  f.ZetOpdracht(
      "perStaaf1",
      [&f, lastPlot] {
        try {
          if (WeigerNaBezwijken(f)) return;
          if (Is2DPv(f.document())) f.document().sessie().Uitvoer2DPlotten = true;
          if (auto* open = OpenVenster<StaafDiagramVenster>()) SluitVenster(open);
          if (Is2DPv(f.document()) && instellingen().NumeriekPlusGrafisch) lastPlot(PlotSoort::StaafBelastingen);
          StaafDiagramVenster::Open(f.document(), f.diensten(), f.werkblad(), f.shell());
        } catch (const std::exception& e) {
          BehandelFout(e, f.shell(), FoutVorm::OpslagEnBox, FoutEinde::Locatie(20));
        }
      },
      [] { return true; });

  // The envelopes of one bar, 2D and 3D: while the window is open its menu item is off. The
  // envelope button of the result chooser sets the cases of the graphical envelopes.
  diensten.OmhullendenMenuStaat = [&f](bool open) { f.ZetMenuItem("Omhullenden1", !open); };
  diensten.NaOmhullendeGevallen = [] {
    if (auto* keuze = OpenVenster<ResultaatKeuzeVenster2D>()) keuze->OpenenClick();
    if (auto* keuze = OpenVenster<ResultaatKeuze3D>()) keuze->BitBtn1Click();
  };
  diensten.OpenOmhullendeGevallen = [&f](Document& document, QWidget* eigenaar, Shell& shell) {
    OmhullendeGevallenVenster::Open(document, f.diensten(), eigenaar, shell);
  };
  f.ZetOpdracht(
      "Omhullenden1",
      [&f] {
        try {
          if (Is2DPv(f.document())) f.document().sessie().Uitvoer2DPlotten = true;
          OmhullendenVenster::Open(f.document(), f.diensten(), f.werkblad(), f.shell());
        } catch (const std::exception& e) {
          BehandelFout(e, f.shell(), FoutVorm::Stil);
        }
      },
      [] { return true; });
  // The bar series: its definition window; the per-bar window follows its Open.
  f.ZetOpdracht(
      "Combinatiestaaf1",
      [&f] {
        try {
          if (WeigerNaBezwijken(f)) return;
          if (Is2DPv(f.document())) f.document().sessie().Uitvoer2DPlotten = true;
          if (f.document().sessie().HuidigBasisBelastingGeval < 0) f.document().sessie().HuidigBasisBelastingGeval = 0;
          StavenreeksVenster::Open(f.document(), f.diensten(), f.werkblad(), f.shell());
        } catch (const std::exception& e) {
          BehandelFout(e, f.shell(), FoutVorm::OpslagEnBox, FoutEinde::Locatie(20));
        }
      },
      [] { return true; });

  // The report editor's pictures are drawn by these plots from the main window's document;
  // the seam is the document's and goes with it.
  InstallerenRapportFiguren(f.document());
  // The services below join windows of folders that cannot see each other.
  diensten.PortaalVlak = [] {
    if (const auto* g = OpenVenster<PortaalGeneratorVenster3D>())
      for (int i = 0; i < 3; ++i)
        if (g->RadioGroup1[i] && g->RadioGroup1[i]->isChecked()) return i;
    return -1;
  };
  f.ZetOpdracht(
      "Totalekalvora1",
      [&f, totaal] {
        VeiligPlotten(f, 0, [&] {
          if (Is2DPv(f.document())) return totaal();
          if (WeigerNaBezwijken(f)) return;
          f.document().sessie().Uitvoer3DPlotten = true;
          f.document().sessie().PlotType = PlotSoort::Resultaten;
          ResultaatKeuze3D::Open(f.document(), f.diensten(), f.werkblad(), f.shell());
        });
      },
      [] { return true; });
  f.ZetOpdracht(
      "Vervormingen1",
      [&f, vervormingen2D] {
        VeiligPlotten(f, 0, [&] {
          if (Is2DPv(f.document())) return vervormingen2D();
          f.document().sessie().PlotType = PlotSoort::Vervormingen3D;
          f.document().sessie().Uitvoer3DPlotten = true;
          OpenPlot3DHoger(f);
        });
      },
      resultatenPlot);

  // What the input tables ask of the geometry window: opened beside a table (closed and made
  // anew). Marking and closing go through the document, which the window hears.
  diensten.OpenGeometrie2D = [&f] {
    if (!Is2DPv(f.document())) return;
    f.document().sessie().PlotType = PlotSoort::Geometrie;
    GeometrieVenster2D::Open(f.document(), f.diensten(), f.werkblad(), f.shell());
  };
  // The plot of the initial deviations: a copy of the model with deviated coordinates.
  diensten.OpenGeometrieMetKopie = [&f](std::shared_ptr<const Model> getoond) {
    if (!Is2DPv(f.document())) return;  // the 3D plot window shows the model as entered only
    f.document().sessie().PlotType = PlotSoort::Geometrie;
    GeometrieVenster2D::Open(f.document(), f.diensten(), f.werkblad(), f.shell(), std::move(getoond));
  };

  // The bar chosen in the split window or in the moving-load window is marked in the 3D plot.
  diensten.MarkeerStaaf3D = [](int staaf) {
    if (auto* open = OpenVenster<GeometrieVenster3D>()) open->MarkeerAparteStaafInRood3D(staaf - 1);
  };
  // The bar of a row chosen in the bar or bedding table, unless the plot serves a 3D
  // portal or frame generation.
  diensten.MarkeerTabelStaaf3D = [](int staaf) {
    if (OpenVenster<PortaalGeneratorVenster3D>() || OpenVenster<RaamwerkenVenster3D>()) return;
    if (auto* open = OpenVenster<GeometrieVenster3D>()) open->MarkeerAparteStaafInRood3D(staaf - 1);
  };

  // A snow load dropped on the 3D distributed loads: the 3D plot shows the Z loads.
  diensten.PlotRichting3D = [](int richting) {
    if (auto* open = OpenVenster<GeometrieVenster3D>()) open->ZetRichting(richting);
  };

  // An edit in the 3D plot first ends an open bar-property window with its OK.
  diensten.EigenschappenBeeindigen = [] { return BeeindigEigenschappenVenster(true); };
  // A generation or division of bars ends the open bar-property windows around its write.
  diensten.EigenschappenOmheen = &EigenschappenVenster::OKEnHeropenOpen;

  // A bar double-clicked in the 3D plot opens its one-bar property window.
  diensten.OpenStaafEigenschappen3D = [&f](int staaf) { OpenStaafVenster3D(f.document(), f.shell(), staaf, &f); };

  // "Open 2D portal" of the 3D generation: the 2D geometry window in portal mode.
  diensten.Open2DPortaal = [&f](PortaalGeneratorVenster3D& generator) {
    GeometrieVenster2D::OpenVoorPortaal(f.document(), f.diensten(), generator, f.werkblad(), f.shell());
  };

  // "Open 2D window" of the 2D frames placed in 3D: the 2D geometry window in frames mode.
  diensten.Open2DRaamwerken = [&f](RaamwerkenVenster3D& venster) {
    GeometrieVenster2D::OpenVoorRaamwerken(f.document(), f.diensten(), venster, f.werkblad(), f.shell());
  };
  diensten.InvoerMenuAan = [&f](bool aan) { f.ZetMenuItem("InvoerControle", aan); };
  diensten.GeometrieIngevoerd = [&f] {
    f.ZetVink("Coordinaten");
    f.ZetVink("Liggingstaven");
  };

  // After a generation whose new bars have no section: the 3D bar properties.
  diensten.OpenStaafEigenschappenTabel3D = [&f] { OpenMenuVenster(f, "Staafeigenschappen1"); };

  // A bar clicked in the 3D result plot opens its diagrams (or its envelopes); one clicked
  // in another 3D plot goes to the open per-bar or envelope window (not to a series).
  diensten.ResultaatStaafAangeklikt3D = StaafDiagramVenster::VanResultaatPlot3D;
  diensten.StaafVensterKiest3D = [](int staaf) {
    bool gekozen = false;
    if (auto* diagram = OpenVenster<StaafDiagramVenster>(); diagram && !StavenreeksVenster::Actief()) {
      diagram->KiesStaaf(staaf);
      gekozen = true;
    }
    if (auto* omhullend = OpenVenster<OmhullendenVenster>()) {
      omhullend->KiesStaaf(staaf);
      gekozen = true;
    }
    return gekozen;
  };
  diensten.EenStaafVenstersOpen3D = [] {
    EenStaafVensters3D v;
    v.diagrammen = OpenVenster<StaafDiagramVenster>() && !StavenreeksVenster::Actief();
    v.omhullenden = OpenVenster<OmhullendenVenster>() != nullptr;
    return v;
  };

  // A bar clicked in the 3D plot goes to an open 3D bedding table.
  diensten.StaafAangeklikt3D = [](int staaf) {
    auto* tabel = OpenVenster<BeddingVenster3D>();
    if (!tabel) return false;
    tabel->KiesStaaf(staaf);
    return true;
  };

  // The drawing options and the choice of the visible bars of the 3D plot, over it.
  diensten.OpenTekenOpties3D = [&f](GeometrieVenster3D& plot) {
    TekenOptiesVenster3D::Open(plot.document(), &plot, f.shell());
  };
  diensten.OpenZichtbareStaven3D = [&f](GeometrieVenster3D& plot) {
    ZichtbareStavenVenster3D::Open(plot.document(), &plot, f.shell());
  };

  // Every change of the model that the shell is told of reaches the plots of the main
  // window's document through its ModelGewijzigd (after the hooks already connected).
  auto vorige = f.qtShell().hertekenHaak;
  f.qtShell().hertekenHaak = [vorige, &f] {
    if (vorige) vorige();
    f.document().MeldModelGewijzigd();
  };

  // The preview picture of every saved model.
  f.ModelOpgeslagen = [&f](const std::string& pad) {
    if (Is2DPv(f.document())) SchrijfModelVoorbeeld(f.document().model(), pad, f.shell());
    else SchrijfModelVoorbeeld3D(f.document().model(), pad, f.shell());
  };
}

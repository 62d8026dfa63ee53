// The main window's commands and hooks of the plot windows: the geometry plot (menu item
// plotGeometrie1, tool button ToolButton7; in the 3D mode the 3D plot window), what the
// input tables ask of the geometry window (the hooks of core/ui/geometriehaken2d.h), the
// repaint of the open plot windows after every change of the model, and the preview
// picture written beside a saved model. The main window calls RegistreerPlotVensters once,
// when it connects its commands.
#include <memory>
#include <string>

#include "barprops/ui/gekozenstaafvenster3d.h"
#include "core/localizer.h"
#include "core/model.h"
#include "core/shell.h"
#include "core/textfile.h"
#include "core/ui/geometriehaken2d.h"
#include "core/ui/openvensters.h"
#include "draw2d/voorbeeld2d.h"
#include "mainwindow/ui/hoofdvenster.h"
#include "plot2d/ui/geometrievenster2d.h"
#include "plot3d/ui/geometrievenster3d.h"
#include "plot3d/ui/tekenoptiesvenster3d.h"
#include "plot3d/ui/zichtbarestavenvenster3d.h"

namespace {

bool Is2D() { return model().ProgrammaModus != "Kalvo3D"; }

}  // namespace

/// Writes the preview picture of the 2D model just saved to `pad`: the geometry drawing
/// at the size of the open geometry window (or 1000 × 700 px), beside the model. A model
/// with fewer than two nodes and no bar gets none; a picture that cannot be written is
/// reported and leaves the saved model as it is.
void SchrijfModelVoorbeeld(const std::string& pad, Shell& shell) {
  const Model& m = model();
  if (!Is2D() || !HeeftVoorbeeld2D(m)) return;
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

void RegistreerPlotVensters(HoofdVenster& f) {
  // The geometry plot: a new window, drawn from scratch.
  const auto geometrie = [&f] {
    sessie().PlotType = 0;
    if (!Is2D()) {
      sessie().Uitvoer3DPlotten = false;
      GeometrieVenster3D::Open(f.werkblad(), f.shell());
      return;
    }
    GeometrieVenster2D::Open(f.werkblad(), f.shell());
  };
  for (const char* naam : {"plotGeometrie1", "ToolButton7"}) f.ZetOpdracht(naam, geometrie);

  // What the input tables ask of the geometry window.
  GeometrieHaken2D::Sluiten = [] {
    if (auto* open = OpenVenster<GeometrieVenster2D>()) open->close();
  };
  GeometrieHaken2D::Markeer = [](int knoop, int staaf) {
    if (auto* open = OpenVenster<GeometrieVenster2D>()) open->Markeer(knoop, staaf);
  };
  GeometrieHaken2D::OpleggingInvoer = [](bool aan) {
    if (auto* open = OpenVenster<GeometrieVenster2D>()) open->ZetOpleggingInvoer(aan);
  };
  // The plot of the initial deviations: a copy of the model with deviated coordinates.
  // The hook outlives this window, so it asks for the main window at each call.
  GeometrieHaken2D::OpenenMetKopie = [](std::shared_ptr<const Model> getoond) {
    HoofdVenster* hoofd = OpenVenster<HoofdVenster>();
    if (!hoofd || !Is2D()) return;  // the 3D plot window shows the model as entered only
    sessie().PlotType = 0;
    GeometrieVenster2D::Open(hoofd->werkblad(), hoofd->shell(), std::move(getoond));
  };

  // A bar double-clicked in the 3D plot opens its one-bar property window.
  GeometrieVenster3D::OpenStaafEigenschappen = [](int staaf) {
    if (HoofdVenster* hoofd = OpenVenster<HoofdVenster>()) OpenStaafVenster3D(hoofd->shell(), staaf, hoofd);
  };

  // The drawing options and the choice of the visible bars of the 3D plot, over it.
  GeometrieVenster3D::OpenTekenOpties = [] {
    HoofdVenster* hoofd = OpenVenster<HoofdVenster>();
    if (auto* plot = OpenVenster<GeometrieVenster3D>(); plot && hoofd) TekenOptiesVenster3D::Open(plot, hoofd->shell());
  };
  GeometrieVenster3D::OpenZichtbareStaven = [] {
    HoofdVenster* hoofd = OpenVenster<HoofdVenster>();
    if (auto* plot = OpenVenster<GeometrieVenster3D>(); plot && hoofd)
      ZichtbareStavenVenster3D::Open(plot, hoofd->shell());
  };

  // Every change of the model repaints the geometry window (after the plot windows that
  // were already connected).
  auto vorige = f.qtShell().hertekenHaak;
  f.qtShell().hertekenHaak = [vorige] {
    if (vorige) vorige();
    if (auto* open = OpenVenster<GeometrieVenster2D>()) open->FormPaint();
    if (auto* open = OpenVenster<GeometrieVenster3D>()) open->FormPaint();
  };

  // The preview picture of every saved model.
  f.ModelOpgeslagen = [&f](const std::string& pad) {
    if (Is2D()) SchrijfModelVoorbeeld(pad, f.shell());
    else SchrijfModelVoorbeeld3D(pad, f.shell());
  };
}

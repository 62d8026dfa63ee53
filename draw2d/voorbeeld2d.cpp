/*
 * Draws the model geometry into an in-memory SVG canvas with a plot state of its own, then writes
 * the text atomically to the preview path.
 */
#include "draw2d/voorbeeld2d.h"

#include <filesystem>

#include "core/eigenmap.h"
#include "core/svgcanvas.h"
#include "files/textfile.h"
#include "model/model.h"

bool HeeftVoorbeeld2D(const Model& m) { return m.AantalKnopen >= 2 || m.AantalStaven >= 1; }

std::string SchrijfVoorbeeld2D(const Model& m, const std::string& modelPad, TekenOpties2D opties, int breedte,
                               int hoogte) {
  SvgCanvas svg(breedte, hoogte);
  PlotToestand2D plot;
  KiesTekenGebied(plot, breedte, hoogte);
  // `opties` is a by-value copy, so forcing an unzoomed, freshly scaled picture without a marked
  // node or bar leaves the caller's options as they were.
  opties.gezoemd = false;
  opties.opNieuwSchalen = true;
  opties.schaal.NieuweZoom.reset();
  opties.gemarkeerdeKnoop = opties.gemarkeerdeStaaf = 0;
  Tekenaar2D t(svg, plot, opties.fontGrootte, opties.fontNaam);
  TekenGeometrie2D(m, t, opties);
  const std::string pad = VoorbeeldBestand2D(modelPad);
  // The preview folder the user's alone: one that is not is refused (the writer says why).
  MaakEigenMap(std::filesystem::path(pad).parent_path().string());
  WriteFileAtomic(pad, svg.Svg());
  return pad;
}

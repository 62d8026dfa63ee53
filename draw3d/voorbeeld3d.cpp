#include "draw3d/voorbeeld3d.h"

#include <filesystem>

#include "core/eigenmap.h"
#include "core/svgcanvas.h"
#include "files/textfile.h"
#include "model/model.h"

bool HeeftVoorbeeld3D(const Model& m) {
  return m.AantalKnopen >= 2 || m.AantalStaven >= 1;
}

std::string SchrijfVoorbeeld3D(const Model& m, const std::string& modelPad, TekenOpties3D opties, int breedte,
                               int hoogte) {
  // The neutral picture: the geometry, the automatic camera, no numbers and local axes.
  opties.plotType = 0;
  opties.uitvoer = false;
  opties.knopenPlotten = opties.stavenPlotten = opties.lokaleAssen = opties.richtingLokaleAssen = false;
  opties.normaleRichtingAssen[0] = opties.normaleRichtingAssen[1] = false;
  opties.gemarkeerdeStaaf = -1;
  opties.staafInvoer = false;
  opties.vlak = VlakKeuze3D{};
  opties.vlakAanzichtXY = opties.vlakAanzichtXZ = opties.vlakAanzichtYZ = false;
  opties.margeX = opties.margeY = 0;
  Camera3D camera;
  SvgCanvas svg(breedte, hoogte);
  TekenPlot3D(m, svg, opties, camera);
  const std::string pad = VoorbeeldBestand3D(modelPad);
  // The preview folder the user's alone: one that is not is refused (the writer says why).
  MaakEigenMap(std::filesystem::path(pad).parent_path().string());
  WriteFileAtomic(pad, svg.Svg());
  return pad;
}

// The model files the safety copy writes and reloads. Kept apart from the safety store,
// so that its tests link without the file readers and writers.

#include "modelfiles/invoerbestand2d.h"
#include "modelfiles/invoerbestand3d.h"
#include "modelfiles/veiligheidsopslag.h"

ModelBestanden StandaardModelBestanden() {
  ModelBestanden b;
  b.Schrijf2D = SchrijfInvoer2D;
  b.Schrijf3D = SchrijfInvoer3D;
  b.Lees2D = [](Model& m, const std::string& bestand, Instellingen& in, Sessie& s, Shell& shell) {
    bool leesFout = false;
    return LeesInvoer2D(m, bestand, leesFout, false, in, s, shell) && !leesFout;
  };
  b.Lees3D = [](Model& m, const std::string& bestand, Instellingen& in, Sessie& s, Shell& shell) {
    bool leesFout = false;
    return LeesInvoer3D(m, bestand, leesFout, in, s, shell) && !leesFout;
  };
  return b;
}

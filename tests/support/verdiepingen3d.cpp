/*
 * Draws the first storey with the model builder and the upper ones with the plane copy and bar
 * insertion, all resting on nodes numbered in fours, so that node k + 4 stands above node k.
 */
#include <array>
#include <vector>

#include "draw3d/vlakbewerkingen3d.h"
#include "geometry/staafgeometrie.h"
#include "model/model.h"
#include "model/nummering.h"
#include "support/modelbouwer3d.h"
#include "support/verdiepingen3d.h"

namespace kvtest3d {

Model DrieVerdiepingen(int (&kopieen)[2][2]) {
  ModelBouwer3D b(1);
  for (double z : {0.0, 3.0})
    for (auto [x, y] : std::vector<std::array<double, 2>>{{0, 0}, {4, 0}, {4, 4}, {0, 4}}) b.Knoop(x, y, z);
  for (int k = 1; k <= 4; ++k) b.Staaf(k, k + 4, 2e8, 8e7, 0.01, 1e-5, 1e-4, 1e-4);
  // Bar 8 closes the square, from node 8 back to 5.
  for (int k = 5; k <= 8; ++k) b.Staaf(k, k == 8 ? 5 : k + 1, 2e8, 8e7, 0.01, 1e-5, 1e-4, 1e-4);
  for (int k = 1; k <= 4; ++k) b.Inklemming(k);
  Model& m = b.m;
  // The floor copied with its beams, storey after storey.
  const double vlakken[2][2] = {{3, 6}, {6, 9}};
  // The order matters: the second copy starts from the floor at Z = 6 that the first one made.
  for (int i = 0; i < 2; ++i) {
    VlakKeuze3D v;
    v.Vlakkeuze = 1;
    v.MinXCoordRaster = 0, v.MaxXCoordRaster = 4, v.StapXRaster = 0.16;
    v.MinYCoordRaster = 0, v.MaxYCoordRaster = 4, v.StapYRaster = 0.16;
    v.CoordinaatKeuzeZ_asVlak1 = vlakken[i][0], v.CoordinaatKeuzeZ_asVlak2 = vlakken[i][1];
    const VlakKopie uit = KopieerVlak(m, v, true);
    kopieen[i][0] = uit.knopenToegevoegd;
    kopieen[i][1] = uit.stavenToegevoegd;
  }
  // The columns of the upper storeys, from each floor node to the node above it.
  for (int k = 5; k <= 12; ++k) {
    const int n = m.AantalStaven + 1;
    TussenVoegenStaaf(m, n);
    // Bars count from 1, hence n - 1; k = 5 gives column 5-9, k = 12 gives 12-16.
    m.StaafKnopen[static_cast<std::size_t>(n - 1)] = {k, k + 4};
    EigenschappenNieuweStaaf3D(m, n, false);
  }
  return m;
}

}  // namespace kvtest3d

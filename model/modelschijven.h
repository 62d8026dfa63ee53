#pragma once
// The discs (in-plane walls) of a 2D model. Conventions: model/modeltypes.h.

#include <array>
#include <string>
#include <vector>

#include "model/modeltypes.h"

/// A polygon of nodes: the outline or one hole of a disc.
struct TypeKnopenSchijven {
  int AantalPolynoomPunten = 0;
  std::vector<int> PolynoomPunten;  // node numbers
};

/// Disc material.
struct TypeSchijfEigenschappen {
  double EMod = 0;      // [F/L²]
  double Poisson = 0;
  double Dikte = 0;     // thickness [L]
  double Dichtheid = 0;
};

/// The six-node triangle mesh of one disc. Points and triangle corners numbered from 0.
struct TypePlotDriehoekenMesh {
  int NumberOfPoints = 0;
  int NumberOfTriangles = 0;
  int NumberOfCorners = 0;  // 6
  int NumberOfHoles = 0;
  int NumberOfSegments = 0;
  std::vector<std::array<double, 2>> PuntCoordinaten;           // per point X, Y
  std::vector<std::array<int, 6>> PuntNummersHoekenDriehoeken;  // corners 1-3, mid-sides 1-2, 2-3, 3-1
  std::vector<std::array<int, 2>> SegmentenLijstPunten;         // per boundary segment
  std::vector<int> SegmentenMarkers;
  /// Per outline edge (ΔX, ΔY) prescribed displacement; the sentinel = free.
  std::vector<std::array<double, 2>> BorderConditions;
};

/// A disc's mesh as the calculation couples it to the frame (solver2d/schijfkoppeling2d.h).
struct TypeSchijfKnopenTotaal {
  int LaatsteKnoop = 0;  ///< the highest node number reserved for the disc's mesh points
  /// Per triangle its six nodes in the mesh's order, as node-table indices (node number −
  /// 1): below `AantalSchijfKnopen` − (disc nodes) a frame node, above it a disc node.
  std::vector<std::array<int, 6>> KnoopPunten;
};


/// Discs (2D walls), all [disc−1].
struct ModelSchijven {
  std::vector<TypeKnopenSchijven> SchijfKnopen;               // outline polygon
  std::vector<std::vector<TypeKnopenSchijven>> SchijfGaten;   // holes
  std::vector<int> SchijfNetFijnheid;                         // mesh coarseness
  std::vector<bool> SchijfNetAanStaven;                       // mesh connected to the bars
  std::vector<TypeSchijfEigenschappen> SchijfEigenschappen;
  std::vector<TypePlotDriehoekenMesh> SchijfNetten;
  std::vector<TypeSchijfKnopenTotaal> SchijfKnopenTotaal;
  bool SchijvenBerekenen = false;                             // "CalculateShearWalls"
  bool SchijfNetGegenereerd = false;
  bool SchijvenVlakspanning = true;                           // plane stress
  // Set by the coupling of the meshes to the frame, in the calculation's copy only:
  int AantalSchijfKnopen = 0;      // frame nodes at the coupling + disc nodes; 0 = not coupled
  int AantalKnopenOrigineel = 0;   // node and bar counts before the coupling split bars
  int AantalStavenOrigineel = 0;
  /// X, Y [L] of the disc nodes, [node − 1 − frame nodes at the coupling]. Kept apart from
  /// `KnoopCoordinaten`, so that nodes a non-linear run adds to the frame never overwrite them.
  std::vector<std::array<double, 2>> SchijfKnoopCoordinaten;
};

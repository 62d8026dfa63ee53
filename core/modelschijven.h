#pragma once
// The discs (in-plane walls) of a 2D model. Conventions: core/modeltypes.h.

#include <array>
#include <string>
#include <vector>

#include "core/modeltypes.h"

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

/// The nodes a disc's mesh adds.
struct TypeSchijfKnopenTotaal {
  int LaatsteKnoop = 0;
  std::vector<std::array<double, 3>> KnoopPunten;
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
};

#pragma once
// Springs, bedding, tied nodes and masses of a model. Conventions: model/modeltypes.h.

#include <array>
#include <string>
#include <vector>

#include "model/modeltypes.h"

/// Spring-supported nodes (global `VerendeKnopen`); per-spring arrays [k] for k = 1..count
/// (element 0 never read), len AantalVerendeKnopen + 1.
struct VerendeKnopenTyp {
  bool PlastischeVeren = false;
  std::vector<int> KnNr;                           // node
  std::vector<std::array<double, 7>> Veerstijfh;   // 2D cols 1-3 X, Y, rot; 3D cols 1-6; col 0 unused
  std::vector<std::array<double, 2>> PlastischX, PlastischY, PlastischRot;  // largest, smallest
  std::vector<bool> PlastischXBereikt, PlastischYBereikt, PlastischRotBereikt;  // results
};

/// Bars on elastic bedding (global `Bedding`); entries [k] from 0, len AantalBeddingStaven.
struct BeddingConstant {
  std::vector<int> BeddingStaafNr;
  /// 2D rows of 2 (column 1 the modulus); 3D rows of 3 (columns 1, 2 at node I, J). [F/L²]
  std::vector<std::vector<double>> BeddingGrootte;
};

/// One tied-node pair (2D).
struct GekoppeldeKNP {
  int AfhKnoop = 0;     // dependent node
  int OnAfhKnoop = 0;   // independent node
  std::array<std::array<double, 3>, 3> T{};  // coupling matrix, row by row
  std::array<std::array<double, 2>, 3> C{};  // coupling vector, three rows of two
};
using NGekoppeldeKNP = std::vector<GekoppeldeKNP>;  // [k] for k = 1..count, element 0 unused


/// Springs, bedding, tied nodes and masses. Whether any exist: BeddingAanwezig,
/// GekoppeldeKnopenAanwezig, MassasAanwezig (model/model.h).
struct ModelKoppelingen {
  VerendeKnopenTyp VerendeKnopen;                 // per spring [k], k = 1..AantalVerendeKnopen
  BeddingConstant Bedding;                        // entries [k] from 0, len AantalBeddingStaven
  NGekoppeldeKNP GekoppeldeKnopen;                // [k], k = 1..AantalGekoppeldeKnopen; element 0 unused
  bool GekoppeldeKnopenBerekenen = false;         // the tyings take part in the calculation
  std::vector<std::vector<double>> KnoopMassas;   // [node−1]; 2D len n+1 rows of 2 (m, J); 3D len n rows of 4 (m, Jx, Jy, Jz)
};

#pragma once
// The geometry of a model: nodes, bars, supports and prescribed displacements, bar-end
// connections, eccentric connections and node deviations. Conventions: model/modeltypes.h.

#include <array>
#include <string>
#include <vector>

#include "model/modeltypes.h"

/// 2D connection of one bar. Stiffness: sentinel = rigid, 0 = hinge, other = spring.
struct TStaafAansluitingen {
  std::array<double, 4> AanSluitStijfheid{};  // flexural I, axial I, flexural J, axial J
  std::array<bool, 2> PlastischScharnier{};   // node I, node J: a plastic hinge formed
  std::array<bool, 2> TochPlastischScharnierTekenen{};  // draw the hinge symbol all the same
};

/// 3D hinge codes of one bar: '1'..'7' or 'V' (fixed); '\0' reads as 'V'.
struct SC3DPR {
  char IKnoop = '\0';
  char JKnoop = '\0';
};
using SC3DP = std::vector<SC3DPR>;

/// Mode, units, counts and the geometry of the model.
struct ModelGeometrie {
  /// "Kalvo2D" (plane frames) or "Kalvo3D" (space frames). A reset leaves it unchanged.
  std::string ProgrammaModus = "Kalvo2D";

  /// Units of measure, model state: [0] 1 SI / 0 imperial; [1] sub-choice
  /// (SI 1 kN-m, 2 kN-mm, 3 N-m, 4 N-mm; imperial 1 lb-in, 2 lb-ft). A reset keeps them.
  std::array<unsigned char, 2> Eenheden{1, 1};

  // Counts (values after a reset in the comments).
  int AantalKnopen = 0;              // nodes; reset 0
  int AantalStaven = 0;              // bars; reset 0
  int AantalBasisBelastingen = 0;    // base load cases; reset 1
  int AantalCombinaties = 0;         // load combinations; reset 0
  int AantalSchijven = 0;            // discs (2D); reset 0
  int AantalVerendeKnopen = 0;       // spring-supported nodes; reset 0
  int AantalBeddingStaven = 0;       // bars on elastic bedding; reset 0
  int AantalGekoppeldeKnopen = 0;    // tied node pairs (2D); reset 0
  int AantalInvloedslijnen = 0;      // influence lines (2D), at most 50; reset 0
  int AantalLastStelsels = 0;        // loads of the influence-line load train; reset 1

  // Node and bar geometry.
  std::vector<std::vector<double>> KnoopCoordinaten;   // [node−1][axis]; len n rows of 2 (X, Y) or 3 (X, Y, Z) [L]
  std::vector<std::array<int, 2>> StaafKnopen;          // [bar−1][end]; len m; end 0 node I, end 1 node J (1-based)

  // Supports and prescribed displacements: sentinel = free, other = prescribed (0 fixed).
  std::vector<std::vector<double>> Opleggingen;  // [node][dir], row 0 never read; len n+1 rows of 3 (X, Y, rot) or 6 (X, Y, Z, rX, rY, rZ)
  std::vector<bool> RolOplegging;                // [node−1]; len n+1; 2D
  TKrachtsverdeling RolHoek;                     // [node], row 0 never read; len n+1; 2D roll angle [rad]

  // Bar-end connections.
  std::vector<TStaafAansluitingen> StaafAansluitingen;  // [bar−1]; len m+1; 2D
  SC3DP Scharniercodes3D;                               // [bar−1]; len m+1; 3D hinge codes

  // Eccentric connections (global axes) [L]; whether any bar has one:
  // Excentriciteiten2DAanwezig / Excentriciteiten3DAanwezig (model/model.h).
  std::vector<std::vector<double>> Excentriciteiten;  // [bar−1][comp]; 2D len m+1 rows of 4 (XI, YI, XJ, YJ); 3D len m rows of 6

  // Node deviations (initial imperfections of the geometric non-linear calculation).
  std::vector<std::vector<double>> Imperfecties;  // [node−1][axis]; len n rows of 2 or 3 [L]
  bool ImperfectieAangegeven = false;             // "Marked deviaton"
  bool ImperfectiesToepassen = true;              // "DeviationsApplied"
};

// Flags that follow from the geometry's tables.

/// Some 2D bar has an eccentric connection: one of its four offsets is not 0.
bool Excentriciteiten2DAanwezig(const ModelGeometrie& m);
/// Some 3D bar has an eccentric connection: one of its six offsets is not 0.
bool Excentriciteiten3DAanwezig(const ModelGeometrie& m);
/// Some bar lies on elastic bedding (AantalBeddingStaven ≥ 1).
bool BeddingAanwezig(const ModelGeometrie& m);
/// Some tied-node pair exists (AantalGekoppeldeKnopen ≥ 1).
bool GekoppeldeKnopenAanwezig(const ModelGeometrie& m);

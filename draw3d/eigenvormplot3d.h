#pragma once
// The mode-shape plot of the 3D plot window: a natural vibration mode or a linear
// buckling mode drawn as a deformed line along every bar. Each line runs between the node
// centres: along the bar linear in the axial translations, across it a cubic through the
// end translations whose end slopes are the nodal rotations turned into the bar's axes
// (local y slope = rotation about local z, local z slope = −rotation about local y), as
// the static displacement line takes them. A natural mode swings: the window draws it
// frame by frame between plus and minus its full amplitude.

#include <array>
#include <vector>

#include "draw3d/camera3d.h"
#include "dynamics/eigenfrequenties.h"

class Model;

/// Mode data as the calculations keep them: [mode][node][component], mode and node from 1
/// (index 0 unused), components 1..6 = uX, uY, uZ, φX, φY, φZ (global axes); with the
/// inner points of the bars a natural-frequency analysis divided (their nodes after the
/// model's).
using EigenVormen3D = EigenVormTabel;

/// Divisions per bar by the number of bars: up to 50 bars 60, up to 100 40, up to 150 25,
/// up to 250 12, more 10.
int EigenvormVerdelingen3D(int aantalStaven);

/// The frame counter of the swing: 20, 20, 19, …, −19, −20, −20, −19, …, 19, 20, 20, …
/// (each extreme on two ticks in a row, 82 ticks a swing).
struct AnimatieFrames3D {
  int frame = 20;
  int aantal = 20;
  bool terug = false;
  /// The amplitude of the current frame as a part of the full one.
  double Fractie() const { return aantal != 0 ? static_cast<double>(frame) / aantal : 0.0; }
  /// After a frame is drawn.
  void Volgende();
};

/// The points of the deformed line of bar `staaf` (0-based) in mode `mode` (1-based) at
/// the `n` divisions (n + 1 points) with the mode times `schaal`; a bar with inner points
/// runs through each of them, a cubic on every part between two (about n/parts
/// divisions each, at least one). Translations are
/// multiplied by the length factor of the model's units (metres per length unit). Empty
/// for a bar whose nodes are not in the model or that has no length; a node without mode
/// data does not move.
std::vector<Vector3> EigenvormLijn3D(const Model& m, const EigenVormen3D& vormen, int mode, int staaf, int n,
                                     double schaal, bool betaInGraden = false);

/// The local axes of a buckled bar at the middle division (rounded, halves to even): the
/// origin and the three unit axes of the deformed segment, turned about it by the mean
/// twist of the two ends, and that twist [rad] taken about the undeformed bar axis.
struct KnikAssen3D {
  bool geldig = false;
  Vector3 O;
  std::array<Vector3, 3> assen;
  double twist = 0;
};
KnikAssen3D KnikvormAssen3D(const Model& m, const EigenVormen3D& vormen, int mode, int staaf,
                            const std::vector<Vector3>& lijn, bool betaInGraden = false);

#pragma once
// Finding bars that cross or touch without sharing a node, and connecting them when the
// user agrees: the check that the bar table, the 2D geometry window and the 3D plot
// window run after bar input (`ControleSnijden2D` in solver2d/staafsplitsen2d.h and
// `ControleSnijden3D` in solver3d/staafsplitsen3d.h run it with their own splits).
//
// Two bars are compared by the closest points of their lines. The tolerance of a pair is
// a length: a millionth of the two lengths together, kept between 0.01 mm and 1 mm, so
// that a model in mm and the same model in m find the same places. Only pairs of bars
// whose boxes share a cell of a spatial grid are compared.
//
// Bars and nodes are numbered from 1.

#include <array>
#include <functional>

class Model;
class Shell;

using Punt3 = std::array<double, 3>;

/// The tolerance of a pair of bars of lengths `lengteA` and `lengteB` [L]:
/// (lengteA + lengteB) / 10⁶, kept between 1e-5 m and 1e-3 m; `meterPerEenheid` is the
/// size of the model's length unit in metres.
double SnijTolerantie(double lengteA, double lengteB, double meterPerEenheid);

/// The size of the model's length unit in metres (m, mm, in, ft).
double MeterPerLengteEenheid(const Model& m);

/// The closest points of the lines of bar A (A1 → A2) and bar B (B1 → B2).
struct Snijpunt {
  bool ontaard = false;  ///< a bar of practically no length, or the bars parallel
  double tA = 0, tB = 0;  ///< places on A and on B as fractions of their lengths
  Punt3 PA{}, PB{};       ///< the closest points on the lines of A and of B
};
/// A bar whose every component is below `t` in size is degenerate; two bars are parallel
/// when C/(|dA|²·|dB|²) < 1e-12, C = |dA|²|dB|² − (dA·dB)² (the square of the sine of
/// their angle), whatever the unit of length.
Snijpunt SnijpuntStaven(const Punt3& A1, const Punt3& A2, const Punt3& B1, const Punt3& B2, double t);

/// How the check is called.
struct SnijVraag {
  bool Melding = true;        ///< the crossing question may be shown
  int GetekendStaafNr = -1;   ///< the bar just drawn; 0 none; −1: ask about every crossing
  bool StaafTabelOpen = false;  ///< the bar table is open (it asks about every crossing)
  int TaalOffset = 20000;
};

/// What the check found and did.
struct SnijUitkomst {
  bool SnijdendeStaven = false;  ///< a crossing pair was found
  int Staaf1 = 0, Staaf2 = 0;    ///< the last crossing pair recorded (Staaf1 < Staaf2)
  bool Verbonden = false;        ///< bars were added (the caller redraws)
  bool Afgebroken = false;       ///< the user cancelled
};

/// The splits the check makes, given by the mode: bar `staaf` and the crossing bar split
/// at the point (returns the new node, 0 when refused); bar `staaf` split at node `knoop`.
struct SnijSplitsingen {
  std::function<int(Model&, int staaf, int kruisend, const Punt3& p)> InPunt;
  std::function<bool(Model&, int staaf, int knoop)> InKnoop;
};

/// The check over every pair of bars (`drieD`: three coordinates and six offsets). A pair
/// is left out when a node of either bar is not in the model, or the closest-point routine
/// finds it degenerate or parallel. Per pair the first case that applies:
/// - the bars cross (strictly inside both): while no question has been answered, the pair
///   is recorded and, when `vraag` allows, texts 347, 348, 349 and 4503 ask whether to
///   connect them; Yes splits both at the crossing;
/// - an end node of one bar rests on the other: texts 1529, 4431 to 4434 and 4043 ask,
///   unless the last answer was Yes; Yes splits the bar at that node.
/// No goes on, Cancel ends the check at once. Bars made by a split are compared too. When
/// the last answer was Yes, text 4435 says that bars were added.
SnijUitkomst ControleSnijden(Model& m, bool drieD, const SnijVraag& vraag, Shell& shell, const SnijSplitsingen& splits);

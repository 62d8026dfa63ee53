#pragma once
// A moving load: a load train walked over every bar of a 2D model as entered, with the
// section forces at an influence-line section for every position of its reference point.
// Loads of the train that fall beyond the ends of the bar go on the adjacent bars of the
// chain: the bar that precedes it and the bar that follows it in the walking direction.
// Where several bars meet at a node the bar is walked once per adjacent pair (one pass per
// pair).
//
// The train: rows 1 … AantalLastStelsels of `InvloedslijnLastStelsel`, column 1 the place
// of a load from the reference point in the walking direction [L], column 2 its size [F],
// positive downwards on a bar that is not vertical and along the local y axis of a vertical
// bar (LastRichting2D, influencelines/invloedsordinaten2d.h).

#include <array>
#include <vector>

#include "influencelines/invloedsordinaten2d.h"

struct InvloedslijnModel2D;

/// One pass over an entered bar.
struct InvloedPas2D {
  int staaf = 0;   ///< the entered bar
  int pas = 1;     ///< 1 for the bar's first pass
  /// A load fell beyond the preceding (following) adjacent bar, in this pass or an earlier
  /// one of the same bar.
  bool voorWaarschuwing = false, naWaarschuwing = false;
  /// [p − 1], reference point at point p: N [F], V [F], M [F·L] at the section.
  std::vector<std::array<double, 3>> som;
};

/// The passes of every entered bar in order (`AantalStavenVoorInvloedslijnen` bars), the
/// train walking with the local bar axis, or against it when `OmgekeerdeLooprichting`.
/// Sums that are rounding noise are 0: a force of at most 1e-9 of the line's largest force
/// (N or V over all passes), a moment of at most 1e-9 of its largest moment or of that
/// force times the longest bar.
std::vector<InvloedPas2D> RijdendeLast2D(const InvloedslijnModel2D& im, const InvloedsOrdinaten2D& ord);

/// The largest and smallest value of one quantity with the entered bar and the place of
/// the reference point from that bar's node I [L].
struct InvloedExtreem2D {
  double waarde = 0;
  int staaf = 0;
  double plaats = 0;
};
struct InvloedExtremen2D {
  std::array<InvloedExtreem2D, 3> max, min;  ///< N, V, M
};

/// The extremes over all passes, points in order (the first of equal values counts).
/// With no pass at all the values stay at ∓1e50.
InvloedExtremen2D ExtremenVan(const InvloedslijnModel2D& im, const std::vector<InvloedPas2D>& passen);

/// The adjacent bars of entered bar `staaf` (1-based): preceding and following in the
/// walking direction, each in increasing bar number.
void AangrenzendeStaven(const InvloedslijnModel2D& im, int staaf, bool omgekeerd, std::vector<int>& voor,
                        std::vector<int>& na);

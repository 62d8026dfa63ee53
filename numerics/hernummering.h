#pragma once
// Node renumbering for a small band width: the nodes' own order, or the best
// breadth-first order from every node of least degree.

#include <array>
#include <vector>

#include "texts/rekenmeldingen.h"

struct KnoopNummering2D {
  /// Element p (1 ≤ p ≤ AantalKnopen) is the node at position p; element 0 unused.
  /// Every node has a position, also one that lies on no bar (issue decision).
  std::vector<int> KnoopNummering;
  /// Element n (1 ≤ n ≤ AantalKnopen) is the position of node n; element 0 unused.
  std::vector<int> Positie;
  /// Set when a node has more than 50 connections: the calculation cannot go on.
  bool BerekeningOnoplosbaar = false;
  /// Set when the search stopped at the user's request (nothing shown; the numbering is
  /// the nodes' own and the calculation ends).
  bool Afgebroken = false;
};

/// Chooses the node order with the smallest band. `gewenst` is `KnoopHernummeringGewenst`,
/// `gekoppeld` is `GekoppeldeKnopenBerekenen` (tied nodes keep the own numbering).
/// Progress lines and warnings go through `m`; its stop request is looked at before every
/// breadth-first order. Node numbers in `staafKnopen` are 1-based.
KnoopNummering2D OptimaliseerBandbreedte(int aantalKnopen,
                                         const std::vector<std::array<int, 2>>& staafKnopen,
                                         bool gewenst, bool gekoppeld,
                                         const RekenMeldingen& m);

/// The largest |position(I) − position(J)| over the bars: the half band width b in nodes.
int HalveBandBreedte(const KnoopNummering2D& k,
                     const std::vector<std::array<int, 2>>& staafKnopen);

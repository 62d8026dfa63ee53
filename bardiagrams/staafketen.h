#pragma once
// The chain of bars that a concrete bar belongs to: bars that continue each other through
// shared nodes and together form one beam (a combination beam), whose moment line is
// shifted and whose shear line is reduced as a whole. One routine for the 2D and the 3D
// reinforcement: it knows nothing of geometry, only which nodes a bar ends in and which
// bars may belong to a chain.
//
// Order: the bars are walked by their connections, from an end bar of the chain to the
// other end, so that the joined force lines run along the beam whatever the bar numbers
// or the direction of the beam in the plane. The walk runs in the direction of the bars:
// the first bar's node I is a free end of the chain. A bar that runs against its
// neighbours (it meets them with the same end) marks the chain as running both ways.
//
// A joint where more than two chain bars meet ends the walk (no branch is followed).

#include <array>
#include <functional>
#include <vector>

/// A chain in walking order.
struct StaafKeten {
  /// The bars (from 1), from the end bar on; the bar asked for alone when it belongs to
  /// no chain.
  std::vector<int> Staven;
  /// Some bar of the chain meets a neighbour with the same end (node I to node I or node J
  /// to node J): the bars do not all run one way.
  bool Tegengesteld = false;
  /// The position of bar `staaf` in Staven, −1 when it is not there.
  int Plaats(int staaf) const;
};

/// The chain of bar `staaf` (from 1). `eindKnopen[b − 1]` holds node I and node J of bar b;
/// `inKeten(b)` tells whether bar b may belong to a chain. A bar outside the table, or one
/// for which `inKeten` is false, is a chain of itself alone; so is a bar whose ends touch
/// no other chain bar. A closed ring is walked from the bar asked for.
StaafKeten ZoekStaafKeten(int staaf, const std::vector<std::array<int, 2>>& eindKnopen,
                          const std::function<bool(int)>& inKeten);

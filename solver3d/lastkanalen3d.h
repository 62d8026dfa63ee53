#pragma once
// The member loads of one 3D bar in its local channels: the realised records
// (barloads/staaflasten3d.h) split into line loads and point forces along local x, y and z
// and the torque e·|u⊥| of a load at a distance e from the shear centre (none for a load
// along the bar axis), every value times its factor, as the solver's load terms split
// them. The second-order pass of the solver gives the bending channels of a bar to the
// beam-column; the force distribution (results3d/krachtsverdeling3d.h) takes all four.
//
// Positions from end I [L], values [F/L] and [F] (torque [F·L/L], [F·L]).

#include <array>
#include <vector>

#include "barloads/staaflasten3d.h"
#include "numerics/balkkolom.h"
#include "numerics/winkler.h"
#include "solver3d/geometrischestijfheid3d.h"

/// The loads of one channel along the bar.
struct LastKanaal3D {
  std::vector<LijnSegment> lijn;
  std::vector<PuntKracht> punt;
  bool Leeg() const { return lijn.empty() && punt.empty(); }
};

/// The channels by index: along local x, y, z, and the torque.
enum LastKanaalIndex3D { KanaalX = 0, KanaalY = 1, KanaalZ = 2, KanaalTorsie = 3 };
using LastKanalen3D = std::array<LastKanaal3D, 4>;

/// The loads of `lasten` on a bar of length `L` [L] > 0 in its four channels, positions
/// clamped to 0..L. A temperature load adds nothing (no load along the bar: its terms are
/// the end terms of the held bar); an arbitrary load whose values are all 0 neither.
LastKanalen3D VerdeelOverKanalen3D(const std::vector<StaafLast3D>& lasten, double L);

/// One bending channel of a bar's loads as the beam-column takes them, with the uniform
/// free curvature `kromming` [1/L] in the beam-column's sense.
BalkKolomLasten BalkKolomLastenVlak3D(const LastKanaal3D& k, double kromming);

/// Sets the bending terms of the local load terms `t` of member `s` held at both ends (the
/// forces along local y and z and the moments about z and y) to those of the beam-column
/// under `N` for the loads `k` across the bar (KanaalY, KanaalZ); a plane without load
/// there keeps its terms (a temperature gradient: the held bar stays straight whatever N).
void ZetBalkKolomVastVast3D(const StaafGegevens3D& s, double L, double N, const LastKanalen3D& k, Vec12& t);

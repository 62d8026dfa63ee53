#pragma once
// Which bars of a model belong to a chain of bars in line (`MomentShiftedCombStaaf`), and
// the chain of one bar, for the 2D and the 3D reinforcement alike: the plane or space
// search for a partner in line is the caller's, the marking and the walk are shared.

#include <functional>
#include <vector>

#include "bardiagrams/staafketen.h"
#include "geometry/staafinlijn.h"

class Model;

/// Entry b − 1 is b when bar b belongs to a chain, −1 when not. The model's own table
/// (StEig.MomentShiftedCombStaaf) when it holds a mark (b or −1, never 0) for every bar; else the input
/// checks' search: every bar that `doetMee` admits and for which `zoek` finds a partner in
/// line loses its mark, and so do its partners; `zoek` reads the marks as they are built.
std::vector<int> MarkeerKetenStaven(const Model& m, const std::function<bool(int staaf)>& doetMee,
                                    const std::function<StaafInLijn(int staaf, const std::vector<bool>& vrij)>& zoek);

/// The chain of bar `staaf` in the order of its connections (ZoekStaafKeten), the bars with
/// a positive entry in `ketenStaven` (as MarkeerKetenStaven gives it) taking part; the bar
/// alone when it belongs to none.
StaafKeten KetenVanStaaf(const Model& m, int staaf, const std::vector<int>& ketenStaven);

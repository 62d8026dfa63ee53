#pragma once
// The reinforcement section of one bar in the 3D numeric report (`SchrijfWapeningSectie3D`):
// for a model with reinforced-concrete data and stress calculation it stands in the place
// of the stress tables. It designs the Eurocode 2 reinforcement of the bar at the printed
// points (results3d/wapening3d.h), about local y (loads in Z: ABOVE and UNDER) and about
// local z (loads in Y: LEFT and RIGHT), and writes per direction a table of the areas with
// their ratios, the compression zones, the biaxial bending factor and the shear
// reinforcement, the meaning of every design message met (each once) and the largest shear
// reinforcement.
//
// The earthquake case is designed mode by mode: at every printed point the design of each
// mode and earthquake direction (the mode's straight force lines, for the bar and the
// other bars of its chain), the five results (two ratios, two areas, the shear
// reinforcement) combined by CQC over the modes with the modal correlation and by SRSS
// over the three directions, once with the modal forces as they are and once negated, the
// larger of the two taken. Its tables have no compression zones and no messages.
//
// An imperial model gets, in place of the tables, the note that reinforcement needs SI
// units (text 4194).

#include <vector>

#include "results3d/krachtsverdeling3d.h"
#include "results3d/rapportregels3d.h"

/// Writes the reinforcement section of bar `v.Staaf` for the case or combination of `v`
/// (its distributions with `k.n` divisions) at the printed points `k.punten`. The other
/// bars of a chain are evaluated for the same case. The earthquake case (base case after
/// the entered ones) needs `k.Aardbeving`. `ketenStaven`: the chain table of KetenStaven3D
/// (results3d/wapening3d.h) when the report formed it once for all bars (null: formed
/// here, a search over every pair of bars). Throws OngeldigeResultaatVraag3D when the
/// earthquake results are missing or do not fit, and what KrachtsverdelingStaaf3D throws
/// for a chain bar.
void SchrijfWapeningSectie3D(nr3d::Regels& w, const nr3d::RapportKader3D& k, const Krachtsverdeling3D& v,
                             const std::vector<int>* ketenStaven = nullptr);

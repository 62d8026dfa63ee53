#pragma once
// The generators of the space frame's node tables, without a window: one coordinate of a
// range of nodes by a step scheme, and spring-supported nodes appended for a list of nodes
// with one stiffness component. Fields are read as in input2d/knoopgeneratoren.h: strictly,
// a comma being the decimal point; every refusal is collected and nothing is written then.

#include <string>
#include <vector>

#include "geometry/generatieuitkomst.h"

class Model;

/// Step scheme: node b + k gets, in direction X, Y or Z, the start coordinate plus the step
/// added k times (a running sum); the other two coordinates stay. Refusals, all collected:
/// 1008 (b >= e), 1010 (b < 1), 1011 (e < 1), 3166 (b above the count), 3167 (e above the
/// count), the last two followed by the node count in 3 characters; an unreadable field.
GeneratieUitkomst GenereerKnopenStap3D(Model& m, const StapVelden& v, int taalOffset);

/// The refusal of the spring value ("" when it can be taken): 981 (empty), the field
/// `label` unreadable, 982 (below 0).
std::string ControleerVeer3DWaarde(const std::string& tekst, const std::string& label, int taalOffset);

/// Appends one spring row per node of `knopen` (in that order; a node may come twice) with
/// stiffness component `keuze` (0..5: X, Y, Z translation, rotation about X, Y, Z) set to
/// the value and the other five 0. Always appends, whatever rows exist. Refused as
/// ControleerVeer3DWaarde.
GeneratieUitkomst GenereerVeren3D(Model& m, const std::vector<int>& knopen, int keuze, const std::string& waarde,
                                  const std::string& label, int taalOffset);

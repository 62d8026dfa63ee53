#pragma once
// The generators of the plane frame's geometry tables, without a window: node coordinates
// by a step scheme or on a circular arc, the nodes of a range of bars (also used by the
// space frame's bar table), and spring-supported nodes appended for a list of nodes. The
// space frame's own generators: input3d/knoopgeneratoren3d.h.
//
// Every generator reads its fields as they stand: blanks around a text are ignored, a comma
// in a number is the decimal point, and a node or bar field holds digits only (a sign is
// refused, never dropped). A generator first collects every refusal, in the order the
// window shows them; when there is one nothing is written. Otherwise it writes only what
// it generates and says how many nodes, bars or rows it made.
//
// Units: coordinates, radius and centre in the model's length unit L; angles in degrees;
// spring stiffnesses as the spring tables take them.

#include <string>
#include <vector>

#include "geometry/generatieuitkomst.h"

class Model;

/// Step scheme of a plane frame: node b + k gets, in the chosen direction, the start
/// coordinate plus the step added k times (a running sum); the other coordinate stays.
/// Refusals: 1008 (b >= e), 1010 (b < 1), 1011 (e < 1), an unreadable field. When the end
/// node lies beyond the node count, the count grows to it (ZetAantalKnopen: the new nodes
/// free and unloaded) only when the generation is made; the supports of existing nodes
/// stay as they are.
GeneratieUitkomst GenereerKnopenStap2D(Model& m, const StapVelden& v, int taalOffset);

/// The fields of the circle: begin and end node, radius, centre, start and end angle.
struct CirkelVelden {
  std::string Begin, Eind, Straal, Xc, Yc, BeginHoek, EindHoek;
};

/// Nodes b to e on a circular arc of radius R about (Xc, Yc) from angle a1 to a2: a full
/// circle (a2 − a1 ≥ 360) gets e − b + 1 equal intervals (the last node does not fall on
/// the first), a part e − b (both end angles get a node). Refusals: 1008, 1009 (R ≤ 0),
/// 1010, 1011, an unreadable field. The node count grows as in the step scheme.
GeneratieUitkomst GenereerKnopenCirkel(Model& m, const CirkelVelden& v, int taalOffset);

/// The fields of the bar node generator: first and last bar, start node, step.
struct StaafKnoopVelden {
  std::string BeginStaaf, EindStaaf, StartKnoop, Stap;
  bool KnoopJ = false;  ///< node J of the bars, else node I
};

/// Node I (or J) of bar b + k becomes s + k·d (a running sum); the other end stays. The
/// step may be negative (a sign is allowed there only). Refusals, all collected: 1200,
/// 1201, 1202, 1203 and 1204 (with the bar count), 1205 (d = 0), 1206 (s ≤ 0), 1207 (s
/// beyond the node count; the message gives count + 1, the first refused number), 1208
/// (a generated node below 1), 1209 + count + 1210 (a generated node above the count), an
/// unreadable field. Bars that had no prismatic flag yet get one; a tapered bar stays
/// tapered.
GeneratieUitkomst GenereerStaafKnopen(Model& m, const StaafKnoopVelden& v, int taalOffset);

/// The fields of the 2D spring generator: the stiffnesses in X, Y and of the rotation, and
/// the six limits of plastic springs (largest and smallest of X, of Y, of the rotation).
struct Veren2DVelden {
  std::string X, Y, Rot;
  std::string MaxX, MinX, MaxY, MinY, MaxRot, MinRot;
};

/// The refusal of the values before the list is read ("" when they can be taken): 981
/// (nothing in the X field), 982 (X below 0), a field the spring table would refuse.
std::string ControleerVeren2DVelden(const Model& m, const Veren2DVelden& v, int taalOffset);

/// Appends one spring row per node of `knopen` (in that order; a node may come twice) with
/// the stiffnesses of `v` (the fixed letter is a rigid spring, an empty field no spring)
/// and, with plastic springs, the limits. Refused as ControleerVeren2DVelden.
GeneratieUitkomst GenereerVeren2D(Model& m, const std::vector<int>& knopen, const Veren2DVelden& v, int taalOffset);


#pragma once
// Bar snapping of the graphical bar input (`SnapStaaf`, core/instellingen.h): a point picked
// on a bar moves to a regular place along it, a multiple of an absolute step, of a part of
// the bar's length, or the middle. The settings dialog (draw3d/ui/snapstaafvenster.h) edits
// the record; the 2D and the 3D bar input read it.

#include "core/instellingen.h"

/// The snap type the dialog shows: 0 absolute, 1 relative, 2 halfway the bar.
enum class SnapSoort { Absoluut = 0, Relatief = 1, Halverwege = 2 };

/// The type of `s`: halfway when Halverwege, else relative when AardsnapGrRelatiefStaaf,
/// else absolute.
SnapSoort SnapSoortVan(const SnapStaafType& s);
/// Sets the type: the relative flag for relative and halfway, Halverwege only for halfway.
void ZetSnapSoort(SnapStaafType& s, SnapSoort soort);

/// Why a snap size cannot be stored.
enum class SnapWeigering {
  Geen,
  Relatief,  ///< a relative size not above 0 and below 1 (texts 4505 + 4511)
  Absoluut,  ///< an absolute size not above 0 (text 4512)
};
/// Halfway stores any size; the bar input needs a size above 0 before it snaps at all.
SnapWeigering ControleerSnapStaaf(const SnapStaafType& s);

/// Where a point picked at `afstand` from node I on a bar of length `lengte` [L] goes: with
/// snapping on and a size above 0, to the middle (halfway), else to the nearest multiple
/// of the step (the size [L], or the size times the length when relative), kept on the
/// bar; otherwise it stays where it is.
double SnapOpStaaf(const SnapStaafType& s, double afstand, double lengte);

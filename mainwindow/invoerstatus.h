#pragma once
// What the input status window shows: how much of each kind of input the model holds, and
// per kind of load how many loads each base load case carries. Everything here only reads
// the model: a table shorter than the counts imply reads as empty, nothing is sized,
// recounted into the model or cleared.

#include <string>
#include <vector>

class Model;

/// The three layouts of the window, chosen by the calculation kind of the model's mode.
enum class StatusIndeling { Statisch, Invloedslijnen, Eigenfrequenties };

/// Static: a static calculation of the mode (2D without influence lines); influence lines:
/// a 2D static calculation with influence lines; otherwise natural frequencies. Only the
/// static flag of the model's own mode counts.
StatusIndeling KiesStatusIndeling(const Model& m);

/// Prescribed displacements: the support values below 9e27 over nodes 1 to AantalKnopen,
/// the first `perKnoop` values of each (3 in 2D, 6 in 3D; 3 in the natural-frequency
/// layout).
int TelOpgelegdeVerplaatsingen(const Model& m, int perKnoop);
/// Hinges: in 2D the bars with a hinged end; in 3D the bar ends whose hinge code is set and
/// is not "V" (either case).
int TelScharnieren(const Model& m);
/// Spring connections (2D): end stiffnesses that are neither 0 nor 1e20 or more (rigid).
int TelVerendeAansluitingen(const Model& m);
/// Eccentric connections: non-zero offsets (4 per bar in 2D, 6 in 3D) when the mode's
/// presence flag is set, else 0.
int TelExcentrischeAansluitingen(const Model& m);
/// Concentrated masses (2D): nodes whose mass or rotational inertia is not 0.
int TelGeconcentreerdeMassas(const Model& m);

/// A count as the grid shows it: right-aligned in 6 characters.
std::string StatusGetal(int n);

/// One row of the grid: label (column 0) and value (column 1).
struct StatusRij {
  std::string label, waarde;
};

/// The grid rows of layout `indeling` in the language of `taalOffset` (19 in the static
/// layout, 9 for influence lines, 4 for natural frequencies); rows of the other dimension
/// stay empty. The value cells of the load rows (8 to 15 in the static layout) read
/// "CLICK" (text 2537).
std::vector<StatusRij> StatusRijen(const Model& m, StatusIndeling indeling, int taalOffset);

/// Rows 8 to 15 hold a per-load-kind listing.
inline bool IsLastRij(int rij) { return rij >= 8 && rij <= 15; }

/// The listing of the load kind of grid row `rij` (8 to 15): the kind's title, "Load
/// no.--number" (2547), 23 dashes, then per base load case its number right-aligned in 4
/// and its count right-aligned in 12; in 3D a single line "NO point loads" (2552), "NO
/// arbitrary loads" (2555) or "NO temperature loads" (2557) where there are none. Empty for
/// a kind the mode does not have (3D block, triangular and moment loads).
std::vector<std::string> LastLijst(const Model& m, int rij, int taalOffset);

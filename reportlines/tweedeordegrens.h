#pragma once
// Where the result of a second-order (geometric non-linear) run leaves what that theory can
// give, for the reports and the closing notice of the 2D and 3D non-linear roads
// (calculation/nietlineairstatisch2d.h, nietlineairstatisch3d.h).
//
// The second-order theory of the program takes the rotations as small: equilibrium is
// formed on the deformed shape through the normal forces (P-δ, P-Δ), while the geometry of
// the bars and their lengths stay those of the undeformed structure. Its range ends at
// rotations of 0.1 rad (5.7°): beyond it sin φ and φ differ by more than 0.2 % and the
// shortening of the chords (1 − cos φ, 0.5 %) that the theory leaves out is no longer small
// against the deflections it takes in. A run whose largest rotation passes the limit is no
// converged state of the structure, whatever its iteration did.
//
// At the elastic critical state (an ultimate-load search that ended where the second-order
// stiffness matrix stops being positive, with elastic material throughout) the
// displacements of the theory grow without bound as the factor approaches the critical
// one, and the state at the last stable factor is indefinite: the factor is the result,
// not the displacements. In both cases the roads show no displacements, end forces or
// support forces as a converged state; the lines below say why.
//
// Stresses [N/mm² or lb/in²] are compared with the limit stresses entered for the bars
// (the maximum tension, the minimum, negative, compression); a side whose limit is 0 is not
// compared.

#include <string>
#include <vector>

/// The largest rotation [rad] that the second-order theory takes as small.
inline constexpr double kTweedeOrdeRotatieGrens = 0.1;

/// The rule of both roads: a rotation `rotatie` [rad] (its size) beyond the range of the
/// theory. A rotation that is no number lies beyond it too.
inline bool BuitenTweedeOrdeBereik(double rotatie) { return !(rotatie <= kTweedeOrdeRotatieGrens); }

/// A bar whose stress passes its limit stress at the factor found: the stress furthest
/// beyond its limit and that limit [N/mm² or lb/in²], both with their signs.
struct SpanningBovenGrens {
  int staaf = 0;          ///< 1-based
  double spanning = 0;    ///< the stress beyond the limit
  double grens = 0;       ///< the limit it passes
};

/// The line that the search ended at the elastic critical state: its critical load factor
/// lies between `factor` (the last stable one) and `bezwijkFactor` (the run that broke
/// down), and the displacements grow without bound towards it (texts 6153 to 6155). The
/// lines here are short enough for the closing notice.
std::string ElastischeGrensRegel(double factor, double bezwijkFactor, int taalOffset);

/// The line that the largest rotation `rotatie` [rad], at `plaats` (a text such as
/// " along beam 3"), passes kTweedeOrdeRotatieGrens (texts 6156 to 6158).
std::string BuitenBereikRegel(double rotatie, const std::string& plaats, int taalOffset);

/// The line that no displacements or forces are shown as a converged state (text 6159).
std::string GeenToestandRegel(int taalOffset);

/// The bars listed at most in SpanningenRegels, the furthest beyond their limits first; the
/// line says how many more there are, so that it fits the closing notice.
inline constexpr int kSpanningenInRegel = 2;

/// The two lines of the bars whose stresses pass their allowable stresses, none when no bar
/// does: the bars (at most kSpanningenInRegel, by the ratio to their limits; texts 6160 or
/// 6161, 6162, 6163, 6168, 6169), then what it means (6164 or 6165). The stresses are
/// those of the state shown, or, when no state is shown (`eersteOrde`), those of the
/// first-order calculation at the factor. `eenheid` is the stress unit as the report writes
/// it ("[N/mm2]").
std::vector<std::string> SpanningenRegels(const std::vector<SpanningBovenGrens>& staven, bool eersteOrde,
                                          const std::string& eenheid, int taalOffset);

/// The extremes `maximum` and `minimum` of the stresses of bar `staaf` against its limits
/// `trek` (> 0: the maximum tension) and `druk` (< 0: the minimum compression); a limit of 0
/// is no limit. Appends the side furthest beyond its limit (by the ratio to the limit) to
/// `uit` when one is passed.
void VergelijkMetGrensSpanningen(int staaf, double maximum, double minimum, double trek, double druk,
                                 std::vector<SpanningBovenGrens>& uit);

#pragma once
// The moment and shear lines of a concrete beam for its reinforcement: the moment line
// shifted over the effective depth, so that the tension reinforcement covers at every
// point the moment found a distance d further towards the peak, one line for the positive
// and one for the negative moments; and the shear force line reduced near the ends of
// the beam (the load within 2d of a support goes partly straight to the support). The
// beam is one bar or a chain of bars (bardiagrams/staafketen.h) whose lines are joined end
// to end; these routines see only the joined lines and the dimensions of the parts.
//
// Joined lines: a beam of k parts with n divisions each has k·(n + 1) points, part j
// (from 0) holding the points j·(n + 1) .. (j + 1)·(n + 1) − 1; the last point of a part
// and the first of the next lie at the same place. Places run from the start of the first
// part; part j has its own division length L_j / n.
//
// Effective depth d = h − c at a point, h the section height there (linear between the
// ends of the part) and c the cover of the face the moment at the point puts in tension:
// the ABOVE cover where M > 0, the UNDER cover elsewhere (the faces of
// design/beton/wapening.h). The shear reduction takes the same d.
//
// Units: any consistent set (the model's); the lines are only shifted and combined.

#include <vector>

/// One part of the beam: its length, section heights at its two ends and its covers [L].
struct BalkDeel {
  double Lengte = 0;
  double HoogteI = 0, HoogteJ = 0;
  double DekkingBoven = 0, DekkingOnder = 0;
};

/// A moment between the joined points: at a special place of a part's distribution (a
/// point load, a couple, where the shear changes sign), the peak that its points may miss.
struct TussenMoment {
  int Deel = 0;    ///< the part, from 0
  double x = 0;    ///< from the start of the part, strictly inside it [L]
  double M = 0;
};

/// The three lines of the reinforcement design, on the joined points.
struct VerschovenLijnen {
  std::vector<double> Positief;     ///< shifted positive moments; 0 where none reaches
  std::vector<double> Negatief;     ///< shifted moments of 0 and below; 0 where none reaches
  std::vector<double> Dwarskracht;  ///< the reduced shear force line
};

/// Sets the values of `l` that are rounding noise (at most 1e-9 of the largest in size) to 0,
/// as a line should be before VerschuifMomentenLijn: a moment of rounding size at an end
/// would otherwise hold that end's place in a shifted line.
void ZetRuisOpNul(std::vector<double>& l);

/// The effective depth at joined point `k` for a moment `M` there [L].
double NuttigeHoogte(const std::vector<BalkDeel>& delen, int n, int k, double M);

/// The shifted moment lines (`VerschovenMomentenLijnen`) of the joined moment line `M`:
///  1. M at the two ends goes into the line of its sign;
///  2. forward: at a point k where |M| falls towards the next point (|M(k)| > |M(k+1)|, the
///     same sign, |M(k)| > 1e-10), M(k) is carried forward over the points k .. t, t the
///     point nearest to the place x_k + d (in the part of k: k + round(d/step), halves to
///     even; beyond it, in the part where that place lies; nothing when that place lies
///     more than half a division beyond the beam), into every point of its line still 0;
///     a target t at the end of a part also fills the first point of the next part, the
///     same place (and a backward target at the start of a part the last point of the
///     previous one), so that a beam of parts has the lines of one part of its length;
///  3. an entry of the line of M(k)'s sign smaller than |M(k)| is cleared;
///  4. backward: the same where |M| rises towards point k from k − 1, carried back over
///     t .. k, t nearest to x_k − d;
///  5. the line of M(k)'s sign takes M(k) where it is 0 or smaller in size.
/// So the positive line is never below M where M > 0 and the negative one never above it
/// where M ≤ 0. Rounding noise in M should be set to 0 first (ZetRuisOpNul): a moment of
/// 1e-13 at an end holds that end's place in its line (step 1) against the shift.
/// The moments `tussen` between the points take part in steps 2 and 4 as points do, in
/// their place between the points: "the next point" and "the point before" are then the
/// next or previous of the points and these places together, a place carries its moment
/// forward over the points after it up to the one nearest to its x + d (its own d: the
/// height at x less the cover of its moment's face) and back over those before it down to
/// the one nearest to x − d; they hold no entry of their own. So the peak under a point
/// load between two points reaches the points within d of it. Throws
/// std::invalid_argument when `M` does not have delen.size()·(n + 1) points or n < 1.
VerschovenLijnen VerschuifMomentenLijn(const std::vector<BalkDeel>& delen, int n,
                                       const std::vector<double>& M, const std::vector<TussenMoment>& tussen = {});

/// The reduced shear line (`AfgesnotenDwarskrachtLijn`) of the joined shear line `V`, the
/// moment line `M` choosing the cover of d:
///  - points of the first half (k < round(last/2)) up to the first point with 2d < x
///    (x from the start): with V_2d the shear at the point nearest to 2d from the start,
///    a = max(x, d/2) and β = a/(2d): V_2d + (V(k) − V_2d)·β, unless that exceeds |V(0)|
///    in size (then V(k)); from that point on the first half keeps V;
///  - points of the second half within 2d of the end (x' = length − x ≤ 2d), only when the
///    first half reached a point with 2d < x: the same from the end, bounded by |V(last)|;
///  - every other point keeps V.
/// Throws std::invalid_argument as VerschuifMomentenLijn.
std::vector<double> ReduceerDwarskrachtLijn(const std::vector<BalkDeel>& delen, int n,
                                            const std::vector<double>& M,
                                            const std::vector<double>& V);

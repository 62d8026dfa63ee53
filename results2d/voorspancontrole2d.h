#pragma once
// The ultimate-limit-state check of a plane concrete bar prestressed with bonded cables,
// at one division point, for the two prestress base load cases: the fibre stresses with
// the tendon force, whether the tension fibre stays within the allowable tension, and the
// unity check M / M_Rd of the cracked section (`SpanningenMetVoorspanning`).
//
// Faces and signs as everywhere in the program (bardiagrams/staafspanningen2d.h): the
// ABOVE face is the one a positive moment stretches; σ_above = σ_N + M/W_above,
// σ_under = σ_N − M/W_under, tension positive. A cable's eccentricity e is measured from
// the centroid towards the ABOVE face; the extra reinforcement WapBoven/DekkingBoven lies
// on the ABOVE face.
//
// The section: a bar given by section values is taken as the rectangle of its area and
// moment of inertia (H = √(12·I/A), B = A/H) with its own section moduli; a bar given by
// dimensions is the rectangle of width SE[10] and the height at the point. f_ck is SE[11],
// the allowable tension f_t SE[8], both in N/mm².
//
// Ultimate moment: the compression zone is the parabola-rectangle block (0.75·f_cd·B·x,
// its resultant 7x/18 from the compressed fibre), f_cd = f_ck/γc. The tension face is that
// of the larger fibre stress. Each cable gives T = tendons × γP,fav × A_p × f_pk / γsp, the
// extra reinforcement of the tension face A_s × f_yk / γs (γs = γsp when not positive):
//   x_u = (ΣT + T_s − N)·(4/3) / (B·f_cd)
//   M_Rd = B·x_u·f_cd·(0.75·H − 7x_u/24) + N·H/2 − Σ T·a − T_s·c
// with a the distance of a cable from the tension fibre (H/2 ∓ e) and c the cover of the
// extra reinforcement: the moment of the internal forces about the centroid, N tension
// positive.
//
// Units: the model's for N, P, M, SI unit pairs only (VoorspanControleMogelijk); cable
// eccentricities and tendon data in mm and N/mm² as the prestress data hold them, cable
// places and radii and the covers of the extra reinforcement in m.

#include <optional>

#include "model/modelvoorspanning.h"

class Model;
struct Krachtsverdeling2D;

/// The model's units allow the check: an SI unit pair (kN-m, kN-mm, N-m, N-mm). The
/// concrete and prestress checks are SI only; imperial models get no SI factors on their
/// numbers.
bool VoorspanControleMogelijk(const Model& m);

/// A rectangular section [mm², mm, mm].
struct VoorspanDoorsnede2D {
  double A = 0, H = 0, B = 0;
};

/// The section of bar `staaf` at point `punt` of `delingen` (`DoorsnedeVoorspanStaaf`), in
/// mm. A bar given by section values without a positive height has B = 0.
VoorspanDoorsnede2D DoorsnedeVoorspanStaaf(const Model& m, int staaf, int punt, int delingen);

/// The position of cable `k` of kind `vorm` (1..4) at X [mm] from node I on a bar of length
/// L [mm] (`KabelLigging`), in mm from the centroid. The cable runs from E_m at node I
/// through its extreme E_p at X_p to E_n at node J:
///  1. one parabola through (0, E_m), (X_p, E_p), (L, E_n);
///  2. circular end curves (radius R_m, R_n, taken as parabolas e = E + s²/(2R)) at both
///     ends, tangent to the two halves of a parabola whose vertex is (X_p, E_p); they meet
///     at c = 2·R_m·|E_p − E_m| / X_p and f = L − 2·R_n·|E_p − E_n| / (L − X_p);
///  3. the end curve at node I only, the half towards node J reaching E_n at L;
///  4. the end curve at node J only, the half towards node I starting at E_m.
/// The line is continuous with a continuous slope everywhere. A kind whose end curve does
/// not fit (its meeting point not strictly between the end and X_p) and an X_p not inside
/// the bar fall back to kind 1, and to the straight line E_m–E_n when X_p is not inside.
/// Another kind gives 0.
double KabelLigging(const TVoorspanKabel& k, int vorm, double X, double L);

/// The check at one point.
struct VoorspanControle2D {
  double SigmaN = 0;          ///< (N + P)/A [N/mm²]
  double SpanningBoven = 0;   ///< ABOVE fibre [N/mm²]
  double SpanningOnder = 0;   ///< UNDER fibre [N/mm²]
  /// The larger fibre stress is at most the allowable tension f_t.
  bool Voldoet = false;
  /// The larger fibre stress lies in 0 .. f_t: no ultimate check is formed.
  bool NietGescheurd = false;
  /// The compression zone reaches beyond the section: no unity check.
  bool OverGewapend = false;
  /// No compression zone (the tension capacity does not exceed N) or M_Rd = 0: no unity
  /// check.
  bool GeenUitkomst = false;
  double Xu = 0;     ///< depth of the compression zone [mm]
  double MRd = 0;    ///< [N·mm]
  double Unity = 0;  ///< |M / M_Rd|, when formed
};

/// The check of bar `staaf` at point `punt` of `delingen` (`SpanningenMetVoorspanning`)
/// under N [F] (tension positive, without the tendons), the tendon force P [F] and M
/// [F·L] there. Requires VoorspanControleMogelijk (throws std::invalid_argument
/// otherwise).
VoorspanControle2D SpanningenMetVoorspanning(const Model& m, int staaf, int punt, int delingen, double N,
                                             double P, double M);

/// The check at point `i` of the distribution `kv` of a prestressed bar: its normal force
/// without the tendons, its tendon force and its moment there. What the report's table and
/// the whole-frame plots read. Requires VoorspanControleMogelijk.
VoorspanControle2D VoorspanControleLangsStaaf2D(const Model& m, const Krachtsverdeling2D& kv, int i);

/// The ultimate unity check of a point, formed only where the section is cracked and the
/// compression zone gives a result inside the section; empty otherwise ("n.a.").
std::optional<double> VoorspanUnity2D(const VoorspanControle2D& u);

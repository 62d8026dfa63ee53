#pragma once
// The Eurocode 3 (EN 1993-1-1) check of a prismatic steel bar of a plane frame at one
// division point (`UnityCheckEurocode3`): the section class (5.5, Table 5.2), the
// cross-section rules of 6.2 (tension, compression, bending, shear and their
// interaction) and, when the model asks for it, the member checks of 6.3: flexural
// buckling in and out of the plane, torsional buckling, lateral-torsional buckling and
// the interaction of compression and bending (6.61, 6.62 with Annex A or B). The
// Eurocode rules themselves are plain functions in design/staal/ (ec3doorsnede.h, ec3knik.h,
// ec3interactie.h), which the space-frame check calls too.
//
// Units: the forces and the bar data are in the model's units and are converted to N and
// mm (lb and in) by results2d/spanningscontrole2d.h's factors; the strengths `SE[8]`
// (f_t) and `SE[9]` (f_c, its size counts) and the Eurocode 3 dimensions are in N/mm² and
// mm and are never converted.
// Signs: tension positive; a positive moment stretches the ABOVE fibre
// (bardiagrams/krachtsverdeling2d.h): σ_above = N/A + M/W_above, σ_under = N/A − M/W_under.
//
// Check codes (`MaatgevendeControle`): 1 tension (also a point without force, a
// tension-only bar), 2 compression (in the combined rule: the normal force alone exceeds
// its resistance), 3 bending, 4 shear (also: the shear force alone exceeds V_pl,Rd), 5
// bending with shear, 7 normal force with bending and/or shear. Code 6 is not used; the
// member checks never change the code.
//
// Cross-section rules, resistances divided by γM0, W_eff = (W_pl/W_el)·W for class 1
// and 2, W for class 3 and 4 (class 4 is checked with the gross section, as class 3):
//   tension, compression: |N|/(A·f/γM0) with f_t or |f_c| by the sign of N;
//   bending: |M|/(W_eff·f/γM0) at both fibres, f by the sign of the fibre's stress;
//   shear: |V|/V_pl,Rd, V_pl,Rd = A_v·(f_t/√3)/γM0 (design/staal/ec3doorsnede.h, A_v);
//   bending with shear: the moment resistance times (1 − ρ), ρ = (2|V|/V_pl,Rd − 1)² from
//     |V| = ½V_pl,Rd on; above V_pl,Rd only the shear (code 4);
//   combined: the shear first (code 4 above V_pl,Rd), N_pl,Rd = (1 − ρ)·A·f/γM0 (code 2
//     above it), then class 1 and 2 with the reduced plastic moment M_N,Rd of 6.2.9.1,
//     class 3 and 4 with the elastic fibre stress |N/A + σ_m| of 6.2.9.2 against
//     (1 − ρ)·f/γM0.
// A bar without section kind has no shear area: the shear and bending-with-shear rules are
// not available ("n.a."), the combined rule is the linear sum |N|/N_Rd + |M|/M_Rd and is
// not available while a shear force acts; it is never 0 where a force acts.

#include <optional>

#include "bardiagrams/krachtsverdeling2d.h"
#include "design/staal/ec3doorsnede.h"
#include "results2d/knikcontrole2d.h"
#include "results2d/momentenlijnvorm2d.h"

class Model;

/// The section of bar `staaf` (from 1) as its Eurocode 3 data describe it; `A` [mm²] gives a
/// circular hollow section its outer diameter t + A/(π·t) (in `b` and `h`). The bar bends
/// about the strong axis of its shape unless its strong-axis mark is cleared (a mark the
/// tables do not hold reads as the strong axis).
SectieEC3 SectieEC3VanStaaf(const Model& m, int staaf, double A);

/// The values of the member checks at a point, N and mm, for the reports and for checking
/// by hand; a value that was not formed is 0.
struct KnikWaardenEC3 {
  double LcrY = 0, LcrZ = 0;                     ///< buckling lengths [mm]
  double NcrY = 0, LambdaY = 0, ChiY = 1, NbyRd = 0;  ///< in plane
  double NcrZ = 0, LambdaZ = 0, ChiZ = 1, NbzRd = 0;  ///< out of plane
  double NcrT = 0, LambdaT = 0, ChiT = 1;        ///< torsional buckling
  double Wy = 0, C1 = 1, Mcr = 0, LambdaLT = 0, ChiLT = 1, Kc = 1, F = 1, MbRd = 0;
  double kyy = 0, kzy = 0, Cmy = 1, CmLT = 1;
  DoorsnedeWaardenEC3 Doorsnede;                 ///< from the dimensions, when formed
};

/// The result of the check at one point.
struct UnityCheckEC3 {
  std::optional<double> Unity;           ///< the governing unity check; n.a. when it cannot be formed
  int MaatgevendeControle = 1;           ///< the check code (above)
  int Klasse = 1;                        ///< section class 1..4
  KnikKipMarkering2D Markering;          ///< which member check governs
  bool TorsieKnikMaatgevend = false;     ///< the third member value is torsional buckling and governs
  std::optional<double> KnikLengteVerhouding;  ///< the in-plane buckling length ratio used
  double KnikLengteStaaf = 0;            ///< the bar length [mm or in]
  double NulGrensEC3 = 0;                ///< 1e-12 × the largest converted force at the point
  // The parts: cross-section (normal force, shear, the two fibres) and members.
  std::optional<double> UnityDoorsnede, UnityN, UnityV, UnityBoven, UnityOnder;
  std::optional<double> KnikInHetVlak, KnikUitHetVlak, KnikDerde;  ///< b_in, b_out, b_3
  KnikWaardenEC3 Knik;
};

/// `UnityCheckEurocode3`: the check of prismatic steel bar `kv.Staaf` at a point with
/// moment M [F·L], normal force N [F] and shear force V [F]. `kv` holds the bar's moment
/// line and length, `vorm` its shape code and largest moment (BepaalMomentenlijnVorm2D of
/// kv.MomentVerdeling). `doorbuiging`, the bar's deflection line [L] at the same points, is
/// read only by Annex A for a diagram with a restrained end; without it that check is not
/// available.
/// Steps: 1. units; 2. stresses and tolerance; 3. class; 4. tension-only bar; 5. the
/// cross-section rule; 6. member checks when `KnikControleEC3` is on and the bar is not on
/// elastic bedding: the larger of b_in and b_out replaces the unity check when it exceeds
/// the cross-section value (in plane when equal), then b_3 when it exceeds that.
/// Member checks by the point's forces (M_max the largest |M| of the bar):
///   N < 0 and M_max below the tolerance: flexural buckling (6.3.1; none at λ̄ ≤ 0.2 or
///     |N|/N_cr < 0.04) in the plane with the in-plane ratio (from the end conditions when
///     asked), out of the plane with `KnikUitVlakVerhouding` about the other axis, and
///     torsional buckling (N_cr,T; with the out-of-plane check the smaller of N_cr,T and
///     N_cr,z; curve of the z-z column) when `InclusiefTorsieknikstabiliteit` is on and the
///     section has the properties (not a circular hollow section or a bar without kind);
///     otherwise b_3 = |N|/(A·f_y/γM1);
///   |N| below the tolerance with a moment, or tension whose stress N/A is at most 0.1 % of
///     |M|/W: lateral-torsional buckling (6.3.2): I or H about the strong axis by 6.3.2.3
///     with k_c and f (none at λ̄_LT ≤ 0.4 or |M|/M_cr ≤ 0.16); solid rectangle, hollow
///     rectangle and channel about the strong axis by 6.3.2.2, curve d (none at
///     λ̄_LT ≤ 0.2 or |M|/M_cr ≤ 0.04); M_cr with fork supports (design/staal/ec3knik.h);
///   other compression: 6.61 and 6.62 with Annex A or B (`InteractieFactorMethode` 1 or 2;
///     any other value: not available), without slenderness limits.
/// b_out is 0 with the out-of-plane check (`OokUitHetVlakBerekenen`) off.
UnityCheckEC3 UnityCheckEurocode3(const Model& m, const Krachtsverdeling2D& kv,
                                  const MomentenlijnVorm2D& vorm, double M, double N, double V,
                                  const TKrachtsverdeling* doorbuiging = nullptr);

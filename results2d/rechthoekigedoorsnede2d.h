#pragma once
// The cross-section check of a tapered rectangular steel bar at one division point
// (`UnityCheckRechthoekigeDoorsnede`), by EN 1993-1-1 6.2: a solid rectangle of constant
// width b = `SE[10]` and the height h of the point, with A = b·h, W_el = b·h²/6,
// W_pl = `SE[11]`·W_el (the ratio W_pl/W_el), shear area A_v = A·h/(b + h), the strengths
// f_t = `SE[8]` and f_c = |`SE[9]`| [N/mm²] and γM0 = `StEig.Gamma_M0`.
//
// Combination codes (the forces present: magnitude above 1e-12 × the largest of |N|, |M|,
// |V| in N and N·mm):
//   1 tension N only:      |N|/N_t,Rd,  N_t,Rd = A·f_t/γM0                 (6.5)
//   2 compression N only:  |N|/N_c,Rd,  N_c,Rd = A·f_c/γM0                 (6.9)
//   3 M only:              |M|/M_pl,Rd, M_pl,Rd = W_pl·f/γM0, f by the sign of M (6.12)
//   4 V only, or a shear ratio of 1 or more with other forces:
//                          |V|/V_pl,Rd, V_pl,Rd = A_v·(f_t/√3)/γM0          (6.17)
//   5 M and V:             the shear ratio and |M|/((1 − ρ)·M_pl,Rd)       (6.2.8)
//   6 N with M and/or V:   the shear ratio, n = |N|/N_pl,Rd and |M|/M_N,Rd with
//                          M_N,Rd = (1 − n²)·(1 − ρ)·M_pl,Rd (6.2.9.1 for a rectangle);
//                          N and V without M: |N|/((1 − ρ)·N_pl,Rd). n ≥ 1 fails at n.
// ρ = 0 for |V| < 0.5·V_pl,Rd, else (2|V|/V_pl,Rd − 1)² (6.2.8(3)); N_pl,Rd takes f_t for
// tension and f_c for compression.

#include <optional>

class Model;

struct RechthoekCheck2D {
  std::optional<double> Unity;  ///< the largest ratio; empty when no check can be formed
  int Mode = 1;                 ///< the combination code 1..6
  std::optional<double> SigmaN, SigmaM;  ///< N/A and M/W_el in the model's units [F/L²]
  double RatioN = 0, RatioM = 0, RatioV = 0;  ///< the ratios that were formed
  double Rho = 0;               ///< the shear reduction ρ
  double KnikLengteStaaf = 0;   ///< the bar length [mm or in]
  double DrempelKrachten = 0;   ///< the threshold of a present force [N, N·mm or lb, lb·in]
};

/// The check of tapered bar `staaf` (1-based) at a point of height `H` [L] under V, N [F]
/// and M [F·L]. Not available for a reinforced-concrete bar while the reinforcement is
/// designed, for a unit pair outside the table, and when a value the check needs is 0
/// (width, height, strength, W_pl/W_el, γM0).
RechthoekCheck2D UnityCheckRechthoekigeDoorsnede(const Model& m, int staaf, double V, double N,
                                                 double M, double H);

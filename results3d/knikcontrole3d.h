#pragma once
// The buckling check that belongs to the elastic stress check of a 3D bar
// (`KnikControleInPunt3D`): at a compressed division point, one unity value for buckling
// about the bar's local y axis and one about its z axis, with the maximum compression
// stress that the user entered for the bar as the strength of the material.
//
// Two methods, by the model setting `KnikEigenwaardenBerekenen`:
// - the general method: the elastic critical load factor α_cr of the whole structure
//   under the case evaluated (an input: −1 when none is known) and the ultimate load
//   factor of the section at the point, α_ult,k = 1/(|N|/N_Rk + |M|/M_Rk), give
//   λ = √(α_ult,k/α_cr), φ = 0.5·(1 + λ²) and χ = 1/(φ + √(φ² − λ²)) ≤ 1, i.e. χ = 1 up
//   to λ = 1 and 1/λ² beyond (the classic elastic method, without imperfection);
//   u = |N|/(χ·N_Rk/γM1) + |M|/(χ·M_Rk/γM1), with N_Rk = f_c·A and
//   M_Rk = min(|f_c·W_above|, |f_c·W_under|);
// - the Euler interaction: u = |N|/N_E + M_eq/M_R with N_E = π²·E·I/(β·L)², the buckling
//   length factors β entered per bar (`KnikInVlakVerhouding` about y,
//   `KnikUitVlakVerhouding` about z), M_eq of geometry/staafcontrole.h from the end moments
//   and the moment at point m = n/2 (rounded half to even), and M_R as M_Rk above.
//
// Units: the check works in N and mm (lb and in): A, I, E, W, N and the moments are
// converted from the model's unit pair; the stress limits are N/mm² (lb/in²) as entered.

#include <array>
#include <optional>

class Model;
struct Krachtsverdeling3D;

/// The two buckling values of a point and what they came from. Uy and Uz are 0 for a
/// point that is not compressed (N ≥ 0); both are empty when they cannot be formed (no
/// maximum compression stress, a section value or buckling length factor that is not
/// positive, γM1 not positive in the general method, a unit pair outside the table), and
/// in the general method when no α_cr is known for the case (`GeenAlfaCr`).
struct KnikControle3D {
  std::optional<double> Uy, Uz;
  bool GeenAlfaCr = false;  ///< general method without α_cr for the case: nothing checked
  /// The buckling length factors used (`StEig.KnikLengteVerhouding`): the Euler
  /// interaction only.
  std::optional<std::array<double, 2>> KnikLengteVerhouding;
  // Intermediate values for the reports and for checking by hand [N, mm or lb, in].
  double NEy = 0, NEz = 0;      ///< Euler loads (Euler interaction)
  double MeqY = 0, MeqZ = 0;    ///< equivalent moments (Euler interaction)
  double LambdaY = 0, LambdaZ = 0, ChiY = 1, ChiZ = 1;  ///< general method
};

/// χ of the general method for the slenderness λ: 1/(φ + √(φ² − λ²)) with
/// φ = 0.5·(1 + λ²), at most 1.
double ChiAlgemeneMethode(double lambda);

/// The buckling check at point `i` of the distributions `v` of bar `v.Staaf`. `L` is the
/// bar length in mm (in), `alfaCr` the critical load factor of the case evaluated (−1:
/// none; read only by the general method).
KnikControle3D KnikControleInPunt3D(const Model& m, const Krachtsverdeling3D& v, int i, double L, double alfaCr);

/// The same at a place of the bar with the forces N [F], My and Mz [F·L] there
/// (`KnikControleOpPlaats3D`); the moment lines of `v` give the end and middle moments of
/// the Euler interaction.
KnikControle3D KnikControleOpPlaats3D(const Model& m, const Krachtsverdeling3D& v, double N, double My, double Mz,
                                      double L, double alfaCr);

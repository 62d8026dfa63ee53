#pragma once
// What the section and buckling checks of plane-frame and space-frame bars share: the
// conversion of the model's units to N and mm (lb and in) in which the checks compute,
// whether a bar may get a buckling check (not on elastic bedding), and the equivalent
// moment of the classic elastic (Euler) interaction.

#include <array>
#include <optional>

class Model;

/// The conversions from the model's units to N and mm (lb and in).
struct EenheidsFactorenNmm {
  double Spanning = 1;  ///< F/L² to N/mm² (lb/in²)
  double Lengte = 1;    ///< L to mm (in)
  double Kracht = 1;    ///< F to N (lb)
  double Moment() const { return Kracht * Lengte; }  ///< F·L to N·mm (lb·in)
};

/// The factors of a unit pair: kN-m, kN-mm, N-m, N-mm; lb-in, lb-ft. Empty for a pair
/// outside the table.
std::optional<EenheidsFactorenNmm> EenheidsFactoren(const std::array<unsigned char, 2>& eenheden);

/// Bar `staaf` (1-based) does not lie on elastic bedding (`StaafNietOpBedding`): it is
/// none of the first AantalBeddingStaven entries of the bedding table while bedding is
/// present. Only such a bar gets a buckling check.
bool StaafNietOpBedding(const Model& m, int staaf);

/// The equivalent moment of the elastic interaction |N|/N_E + M_eq/M_allow from the end
/// moments M0, Mn and the moment Mm at mid-length (any one moment unit): with Ma the end
/// moment of the larger magnitude (M0 when equal) and Mb the other,
///   M_eq = max(|Mm + 0.1·(Ma − Mb)|, 0.6·|Ma|);
/// for a straight moment line |0.6·Ma + 0.4·Mb| at least 0.6·|Ma|. The bound holds for
/// either sign of Ma, so that a mirrored load gives the same M_eq.
double EquivalentMomentEuler(double M0, double Mn, double Mm);

#pragma once
// The unit systems the check tests run in: the size of one N and one mm in the model's
// force and length units, so that a test states its case once in N and mm.

#include <array>

namespace kvtest {

struct Stelsel {
  const char* naam;
  std::array<unsigned char, 2> e;
  double N, mm;  ///< one N and one mm in the model's force and length units
  /// One N/mm² in the model's stress unit F/L².
  double Nmm2() const { return N / (mm * mm); }
  /// One N/mm² in the unit of the allowable stresses: N/mm² in SI, lb/in² in imperial units.
  double Sterkte() const { return e[0] == 1 ? 1.0 : 1 / 0.0068947572931683625; }
  /// One mm in the unit of the buckling length: mm in SI, in in imperial units.
  double KnikLengte() const { return e[0] == 1 ? 1.0 : 1 / 25.4; }
};

inline constexpr double kLb = 4.4482216152605;  // N in one lb

inline const Stelsel kNm{"kN-m", {1, 1}, 1e-3, 1e-3};
inline const Stelsel kNmm{"kN-mm", {1, 2}, 1e-3, 1};
inline const Stelsel Nm{"N-m", {1, 3}, 1, 1e-3};
inline const Stelsel Nmm{"N-mm", {1, 4}, 1, 1};
inline const Stelsel lbin{"lb-in", {0, 1}, 1 / kLb, 1 / 25.4};
inline const Stelsel lbft{"lb-ft", {0, 2}, 1 / kLb, 1 / 304.8};

}  // namespace kvtest

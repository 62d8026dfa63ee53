#pragma once
// The exact decimal digits of a double, by integer arithmetic: the digits on which every
// number form of numbers/format.h rounds. Each gives the same digits as the standard
// library's correctly rounded conversion (std::to_chars with a precision: halves of the
// exact binary value to even), in a fraction of its time; each says when a value lies
// outside the range its arithmetic covers, and the caller then converts through to_chars.

#include <cstdint>

namespace decimalen {

/// q = ax × 10^p rounded to the nearest integer, an exact half to the even one, for a
/// finite ax >= 0 (-0.0 counts as 0) and -38 <= p <= 22. False when the exact product
/// does not fit the 128-bit arithmetic or q would not fit 64 bits.
bool Geschaald(double ax, int p, std::uint64_t& q);

/// The 18 significant digits of a finite ax > 0, correctly rounded (halves to even): ax ≈
/// q × 10^(exponent - 18) with 10^17 <= q < 10^18, as to_chars(ax, scientific, 17) writes
/// them (exponent is its exponent plus one). False outside 1e-5 <= ax < 1e38.
bool Significant18(double ax, std::uint64_t& q, int& exponent);

}  // namespace decimalen

// The exact decimal digits of numbers/decimalen.h against the standard library's correctly
// rounded conversion, std::to_chars with a precision, from which the number forms took
// their digits before: every form rounds on these digits, so the same digits give the same
// texts. The values: random ones over the whole range, exact halves at the last digit (a
// binary fraction whose decimal expansion ends one digit further), integers, neighbours of
// the powers of ten and of the decimals a report shows, subnormals and zero.

#include "numbers/decimalen.h"

#include <gtest/gtest.h>

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <string>
#include <vector>

// A namespace of its own: the test program compiles several test files as one.
namespace decimalen_test {

namespace {

/// The 18 digits and the exponent (plus one) of to_chars(ax, scientific, 17).
std::string Referentie18(double ax, int& exponent) {
  char buf[64];
  const auto r = std::to_chars(buf, buf + sizeof buf, ax, std::chars_format::scientific, 17);
  std::string cijfers;
  const char* p = buf;
  for (; p < r.ptr && *p != 'e'; ++p)
    if (*p >= '0' && *p <= '9') cijfers += *p;
  int e10 = 0;
  std::from_chars(p + 1 + (p[1] == '+' ? 1 : 0), r.ptr, e10);
  exponent = e10 + 1;
  return cijfers;
}

/// The digits of to_chars(ax, fixed, 17) without the point, as one integer.
std::uint64_t ReferentieVast17(double ax) {
  char buf[64];
  const auto r = std::to_chars(buf, buf + sizeof buf, ax, std::chars_format::fixed, 17);
  std::uint64_t q = 0;
  for (const char* p = buf; p < r.ptr; ++p)
    if (*p >= '0' && *p <= '9') q = q * 10 + static_cast<std::uint64_t>(*p - '0');
  return q;
}

std::vector<double> Waarden() {
  std::vector<double> v;
  std::mt19937_64 toeval(20261219);
  // Random bit patterns of every exponent (NaN and infinity left out).
  for (int i = 0; i < 400000; ++i) {
    const double x = std::bit_cast<double>(toeval() & ~(1ULL << 63));
    if (std::isfinite(x)) v.push_back(x);
  }
  // Random values of the sizes a report shows.
  std::uniform_real_distribution<double> exponent(-7.0, 40.0), mantisse(1.0, 10.0);
  for (int i = 0; i < 400000; ++i) v.push_back(mantisse(toeval) * std::pow(10.0, std::floor(exponent(toeval))));
  // Exact halves: m / 2^k has k decimals, the last one 5; the digits before it are an
  // exact half of the last place kept when they number 18 (significant) or 17 (decimals).
  for (int k = 1; k <= 70; ++k)
    for (int i = 0; i < 2000; ++i) {
      const std::uint64_t m = (toeval() >> 11) | 1;
      v.push_back(std::ldexp(static_cast<double>(m >> (toeval() % 53)), -k));
    }
  for (std::uint64_t m = 1; m < (1u << 19); m += 2) v.push_back(std::ldexp(static_cast<double>(m), -19));
  // Integers, and the neighbours of powers of ten and of report decimals.
  for (int i = 0; i < 100000; ++i) v.push_back(static_cast<double>(toeval() >> (toeval() % 64)));
  for (int e = -8; e <= 38; ++e) {
    double t = std::pow(10.0, e);
    for (int s = 0; s < 40; ++s) {
      v.push_back(t);
      v.push_back(std::nextafter(t, 0.0));
      t = std::nextafter(t, 1e300);
    }
  }
  for (int i = -200000; i <= 200000; ++i) {
    const double x = i / 1000.0;
    v.push_back(std::fabs(x));
    v.push_back(std::nextafter(std::fabs(x), 1e300));
    v.push_back(std::fabs(i) * 0.0005);
  }
  for (double x : {0.0, 1e-5, 9.999999999999999e-6, 1e38, 9.999999999999999e37, 9.999999999999999,
                   10.0, 0.1, 0.5, 9.5, 9.99999999999999999, std::numeric_limits<double>::denorm_min(),
                   std::numeric_limits<double>::min(), std::numeric_limits<double>::max()})
    v.push_back(x);
  return v;
}

TEST(Decimalen, Significant18GelijkAanToChars) {
  int buiten = 0, fout = 0;
  for (const double x : Waarden()) {
    if (x == 0) continue;
    std::uint64_t q = 0;
    int exponent = 0;
    const bool binnen = decimalen::Significant18(x, q, exponent);
    EXPECT_EQ(binnen, x >= 1e-5 && x < 1e38) << x;
    if (!binnen) {
      ++buiten;
      continue;
    }
    int verwachtExponent = 0;
    const std::string verwacht = Referentie18(x, verwachtExponent);
    if (std::to_string(q) != verwacht || exponent != verwachtExponent) {
      if (++fout <= 20)
        ADD_FAILURE() << std::hexfloat << x << std::defaultfloat << ": " << q << " E" << exponent
                      << ", to_chars " << verwacht << " E" << verwachtExponent;
    }
  }
  EXPECT_EQ(fout, 0);
  EXPECT_GT(buiten, 0);  // the range check itself was met
}

TEST(Decimalen, Vast17GelijkAanToChars) {
  int fout = 0, getest = 0;
  for (const double x : Waarden()) {
    if (!(x < 10)) continue;
    ++getest;
    std::uint64_t q = 1;
    ASSERT_TRUE(decimalen::Geschaald(x, 17, q)) << x;
    const std::uint64_t verwacht = ReferentieVast17(x);
    if (q != verwacht && ++fout <= 20)
      ADD_FAILURE() << std::hexfloat << x << std::defaultfloat << ": " << q << ", to_chars " << verwacht;
  }
  EXPECT_EQ(fout, 0);
  EXPECT_GT(getest, 500000);
}

TEST(Decimalen, GeschaaldRandgevallen) {
  struct Geval {
    double x;
    int p;
    bool past;
    std::uint64_t q;
  };
  const Geval gevallen[] = {
      {0.0, 17, true, 0},
      {-0.0, 17, true, 0},                        // the sign is the caller's
      {2.5, 0, true, 2},                          // an exact half goes to even
      {3.5, 0, true, 4},
      {0.125, 2, true, 12},
      {0.375, 2, true, 38},
      {1e19, 0, true, 10000000000000000000ULL},
      {2e19, 0, false, 0},                        // beyond 64 bits
      {1e30, -12, true, 1000000000000000020ULL},  // 1e30 is 1000000000000000019884624838656
      {std::numeric_limits<double>::denorm_min(), 22, true, 0},
      {std::numeric_limits<double>::infinity(), 0, false, 0},
      {std::numeric_limits<double>::quiet_NaN(), 0, false, 0},
      {1.0, 23, false, 0},
      {1.0, -39, false, 0},
  };
  for (const Geval& g : gevallen) {
    std::uint64_t q = 0;
    const bool past = decimalen::Geschaald(g.x, g.p, q);
    EXPECT_EQ(past, g.past) << g.x << " p " << g.p;
    if (past && g.past) {
      EXPECT_EQ(q, g.q) << g.x << " p " << g.p;
    }
  }
}

}  // namespace

}  // namespace decimalen_test

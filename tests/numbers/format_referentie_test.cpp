// Every number form of numbers/format.h against the forms as they were before their digits
// came from integer arithmetic (format_referentie.inc, all digits through std::to_chars):
// the texts must be the same bytes, for values of every kind — random bit patterns, the
// sizes a report shows, exact halves at every digit, neighbours of powers of ten and of
// decimals, integers, negatives, -0.0, subnormals, the largest double, NaN and infinities.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <limits>
#include <random>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "model/modeltypes.h"
#include "numbers/format.h"

namespace format_referentie {
#include "format_referentie.inc"
}  // namespace format_referentie

// A namespace of its own: the test program compiles several test files as one.
namespace format_referentie_test {

namespace {

namespace oud = format_referentie;

std::vector<double> Waarden() {
  std::vector<double> v;
  std::mt19937_64 toeval(140);
  for (int i = 0; i < 20000; ++i) v.push_back(std::bit_cast<double>(toeval()));
  std::uniform_real_distribution<double> exponent(-9.0, 22.0), mantisse(1.0, 10.0);
  for (int i = 0; i < 30000; ++i) {
    const double x = mantisse(toeval) * std::pow(10.0, std::floor(exponent(toeval)));
    v.push_back(toeval() % 2 ? x : -x);
  }
  // Exact halves of a last digit: m / 2^k ends in 5 at its k-th decimal.
  for (int k = 1; k <= 60; ++k)
    for (int i = 0; i < 150; ++i) {
      const double x = std::ldexp(static_cast<double>((toeval() >> (11 + toeval() % 50)) | 1), -k);
      v.push_back(i % 2 ? x : -x);
    }
  for (int i = -3000; i <= 3000; ++i) {
    v.push_back(i / 1000.0);
    v.push_back(i * 0.0005);
    v.push_back(i * 12.5);
    v.push_back(std::nextafter(i / 100.0, 1e300));
  }
  for (int e = -8; e <= 40; ++e) {
    const double t = std::pow(10.0, e);
    for (double x : {t, std::nextafter(t, 0.0), std::nextafter(t, 1e300), 9.5 * t, 9.9995 * t, 0.5 * t}) {
      v.push_back(x);
      v.push_back(-x);
    }
  }
  for (double x : {0.0, -0.0, std::numeric_limits<double>::denorm_min(), std::numeric_limits<double>::min(),
                   std::numeric_limits<double>::max(), -std::numeric_limits<double>::max(),
                   std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity(),
                   std::numeric_limits<double>::quiet_NaN(), 0x1p120, std::nextafter(0x1p120, 0.0), 6.6e35,
                   7e35, 1e-5, 9.999999999999999e-6, 1e38, 9.999999999999999e37})
    v.push_back(x);
  return v;
}

/// Counts the values whose texts differ and reports the first few.
class Verschillen {
 public:
  void Vergelijk(const std::string& nieuw, const std::string& ref, double x, const char* vorm) {
    if (nieuw == ref) return;
    if (++aantal_ <= 10)
      ADD_FAILURE() << vorm << " of " << std::hexfloat << x << ": \"" << nieuw << "\", before \"" << ref << '"';
  }
  int Aantal() const { return aantal_; }

 private:
  int aantal_ = 0;
};

TEST(FormatReferentie, StrVormenGelijk) {
  Verschillen v;
  for (const double x : Waarden()) {
    v.Vergelijk(FormatR(x), oud::FormatR(x), x, "FormatR");
    v.Vergelijk(FormatF(x), oud::FormatF(x), x, "FormatF");
    for (int w : {0, 9, 12, 23}) v.Vergelijk(StrExp(x, w), oud::StrExp(x, w), x, "StrExp");
    for (int d = 0; d <= 18; ++d) v.Vergelijk(StrFixed(x, 10, d), oud::StrFixed(x, 10, d), x, "StrFixed");
  }
  EXPECT_EQ(v.Aantal(), 0);
}

TEST(FormatReferentie, FloatToStrFGelijk) {
  Verschillen v;
  for (const double x : Waarden()) {
    v.Vergelijk(FloatToStr(x), oud::FloatToStr(x), x, "FloatToStr");
    for (FloatFormat f : {FloatFormat::General, FloatFormat::Exponent, FloatFormat::Fixed, FloatFormat::Number})
      for (int p : {2, 15, 18})
        for (int d : {0, 4}) v.Vergelijk(FloatToStrF(x, f, p, d), oud::FloatToStrF(x, f, p, d), x, "FloatToStrF");
  }
  EXPECT_EQ(v.Aantal(), 0);
}

TEST(FormatReferentie, FormatFloatGelijk) {
  // The report's masks in turn (as a row takes them), and masks of every section kind.
  const std::string_view masks[] = {Formaat00E0,  Formaat00E00, Formaat000E00, Formaat0000E00, Formaat00000E00,
                                    "0.000",      "#,##0.00",   "0.0E+00",     "0.###e-0",     "#.##;(#.##);nul",
                                    "0;-0;'zero'", "00000",     "#",           "",
                                    "x 0.0e-0",   "0.00E+00000", "'a'0.0E+0",  "0.0E+00 m",
                                    "0.E+00",     "-0.000E+00;;", ";0.0E-00",  "0.000E+00;(0.000E+00)"};
  Verschillen v;
  for (const double x : Waarden())
    for (std::string_view m : masks) v.Vergelijk(FormatFloat(m, x), oud::FormatFloat(m, x), x, "FormatFloat");
  EXPECT_EQ(v.Aantal(), 0);
}

}  // namespace

}  // namespace format_referentie_test

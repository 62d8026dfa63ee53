#include "numbers/format.h"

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
#include <system_error>
#include <utility>

#include "numbers/decimalen.h"

// ---- Exact decimal digits ----------------------------------------------------------------

namespace decimalen {
namespace {

__extension__ typedef unsigned __int128 U128;

constexpr std::array<U128, 39> kMacht10 = [] {
  std::array<U128, 39> t{};
  t[0] = 1;
  for (std::size_t i = 1; i < t.size(); ++i) t[i] = t[i - 1] * 10;
  return t;
}();

constexpr std::uint64_t kE17 = 100000000000000000ULL;
constexpr std::uint64_t kE18 = 1000000000000000000ULL;

/// n rounded to the nearest integer after dividing by d, an exact half to even.
U128 DeelAfgerond(U128 n, U128 d) {
  U128 q = n / d;
  const U128 rest = n - q * d;
  const U128 rest2 = rest * 2;  // rest < d < 2^127: no overflow
  if (rest2 > d || (rest2 == d && (q & 1) != 0)) ++q;
  return q;
}

}  // namespace

bool Geschaald(double ax, int p, std::uint64_t& q) {
  const auto bits = std::bit_cast<std::uint64_t>(ax) & ~(1ULL << 63);
  const int be = static_cast<int>(bits >> 52);
  if (be == 0x7ff || p < -38 || p > 22) return false;
  const std::uint64_t fractie = bits & ((1ULL << 52) - 1);
  const std::uint64_t m = be == 0 ? fractie : fractie | (1ULL << 52);
  const int e2 = be == 0 ? -1074 : be - 1075;  // ax = m × 2^e2
  if (m == 0) {
    q = 0;
    return true;
  }
  U128 uit;
  if (p >= 0) {
    const U128 n = static_cast<U128>(m) * kMacht10[static_cast<std::size_t>(p)];  // below 2^127
    if (e2 >= 0) {
      if (e2 >= 64 || (n >> (64 - e2)) != 0) return false;
      uit = n << e2;
    } else {
      const int k = -e2;
      if (k >= 128) {  // n < 2^127: below half of one
        q = 0;
        return true;
      }
      const U128 een = static_cast<U128>(1) << k;
      uit = n >> k;
      const U128 rest = n & (een - 1), half = een >> 1;
      if (rest > half || (rest == half && (uit & 1) != 0)) ++uit;
    }
  } else {
    if (e2 < 0 || e2 > 74) return false;  // m × 2^e2 stays below 2^127
    uit = DeelAfgerond(static_cast<U128>(m) << e2, kMacht10[static_cast<std::size_t>(-p)]);
  }
  if ((uit >> 64) != 0) return false;
  q = static_cast<std::uint64_t>(uit);
  return true;
}

bool Significant18(double ax, std::uint64_t& q, int& exponent) {
  if (!(ax >= 1e-5 && ax < 1e38)) return false;
  // floor(log10(2) × binary exponent) + 1: the decimal exponent or one below it.
  const int b = static_cast<int>(std::bit_cast<std::uint64_t>(ax) >> 52) - 1023;
  // Not below -4, the exponent of 1e-5 (10^22 is the largest scale the arithmetic takes).
  int e = std::max(((b * 78913) >> 18) + 1, -4);
  for (int poging = 0; poging < 3; ++poging) {
    if (!Geschaald(ax, 18 - e, q)) return false;
    if (q < kE17) {
      --e;
    } else if (q > kE18) {
      ++e;
    } else {
      if (q == kE18) {  // rounded up into the next decade: 1.000… × 10^e
        q = kE17;
        ++e;
      }
      exponent = e;
      return true;
    }
  }
  return false;
}

}  // namespace decimalen

namespace {

// ---- Decimal digits of a double ------------------------------------------------------

/// The 18 significant digits of a finite ax > 0, correctly rounded, and the number of
/// digits before the decimal point: ax ≈ 0.d1d2…d18 × 10^exponent. The digits stand in
/// the record itself: a number of the report is formatted without a heap allocation.
struct Cijfers18 {
  char cijfers[64];
  std::size_t aantal = 0;
  int exponent = 0;
  /// The first `n` digits (all of them when there are fewer).
  std::string Eerste(std::size_t n) const { return std::string(cijfers, std::min(n, aantal)); }
};

/// The 18 significant digits as to_chars writes them (the reference of the exact digits).
Cijfers18 Significant18ViaTekst(double ax) {
  char buf[64];
  auto r = std::to_chars(buf, buf + sizeof buf, ax, std::chars_format::scientific, 17);
  // buf: d.ddddddddddddddddde±xx (locale-independent)
  Cijfers18 c;
  const char* p = buf;
  for (; p < r.ptr && *p != 'e'; ++p)
    if (*p >= '0' && *p <= '9') c.cijfers[c.aantal++] = *p;
  int e10 = 0;
  if (p < r.ptr) std::from_chars(p + 1 + (p[1] == '+' ? 1 : 0), r.ptr, e10);
  c.exponent = e10 + 1;
  return c;
}

/// Writes q (below 10^n) as exactly n digits, leading zeros included, two at a time.
void SchrijfCijfers(char* uit, std::uint64_t q, int n) {
  static constexpr char kParen[] =
      "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
      "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
      "8081828384858687888990919293949596979899";
  int i = n;
  for (; i >= 2; i -= 2) {
    const auto twee = static_cast<std::size_t>(q % 100);
    q /= 100;
    uit[i - 1] = kParen[2 * twee + 1];
    uit[i - 2] = kParen[2 * twee];
  }
  if (i == 1) uit[0] = static_cast<char>('0' + q % 10);
}

Cijfers18 Significant18(double ax) {
  Cijfers18 c;
  int exponent = 0;
  std::uint64_t q = 0;
  if (decimalen::Significant18(ax, q, exponent)) {
    SchrijfCijfers(c.cijfers, q, 18);
    c.aantal = 18;
    c.exponent = exponent;
    return c;
  }
  return Significant18ViaTekst(ax);
}

/// Rounds the digit string `d` (the magnitude, digits only) to its first `n` digits,
/// halves away from zero. Returns true when the rounding carried into a new leading
/// digit (then `d` is "1" followed by n zeros, one digit longer). When n >= d.size(),
/// pads zeros up to n without rounding.
bool RondAf(std::string& d, int n) {
  if (n < 0) n = 0;
  if (static_cast<std::size_t>(n) >= d.size()) {
    d.append(n - d.size(), '0');
    return false;
  }
  const bool omhoog = d[n] >= '5';
  d.resize(n);
  if (!omhoog) return false;
  for (int i = n - 1; i >= 0; --i) {
    if (d[i] != '9') {
      ++d[i];
      return false;
    }
    d[i] = '0';
  }
  std::string mee(1, '1');
  mee += d;
  d.swap(mee);
  return true;
}

// ---- Delphi FloatToDecimal -----------------------------------------------------------

/// Delphi TFloatRec: value = ±0.Digits × 10^Exponent; Digits without trailing zeros,
/// empty for zero (or a value rounded to zero, which is then not negative).
struct FloatRec {
  enum class Soort { Getal, NaN, Inf } soort = Soort::Getal;
  bool negatief = false;
  std::string cijfers;
  int exponent = 0;
};

/// Rounds at min(Exponent + decimals, precision) digits, as Delphi's FloatToDecimal.
FloatRec FloatToDecimal(double x, int precision, int decimals) {
  FloatRec r;
  if (std::isnan(x)) {
    r.soort = FloatRec::Soort::NaN;
    return r;
  }
  if (std::isinf(x)) {
    r.soort = FloatRec::Soort::Inf;
    r.negatief = x < 0;
    return r;
  }
  if (x == 0) return r;
  r.negatief = x < 0;
  std::uint64_t q = 0;  // the 18 digits as an integer, when the exact arithmetic gives them
  const bool geheel = decimalen::Significant18(std::fabs(x), q, r.exponent);
  Cijfers18 c;
  if (!geheel) {
    c = Significant18ViaTekst(std::fabs(x));
    r.exponent = c.exponent;
  }
  const long long plaats = static_cast<long long>(r.exponent) + decimals;
  if (plaats < 0) {  // below half of the last shown decimal: zero
    r.negatief = false;
    r.exponent = 0;
    return r;
  }
  const int n = static_cast<int>(std::min<long long>(plaats, precision));
  if (geheel && n >= 0 && n < 18) {
    // Rounding to n digits reads the digit after them and no further: the first n + 1
    // digits as an integer, the last of them 5..9 rounding the first n up.
    static constexpr std::array<std::uint64_t, 19> kMacht = [] {
      std::array<std::uint64_t, 19> t{};
      t[0] = 1;
      for (std::size_t i = 1; i < t.size(); ++i) t[i] = t[i - 1] * 10;
      return t;
    }();
    std::uint64_t t = q / kMacht[static_cast<std::size_t>(17 - n)];
    t = t / 10 + (t % 10 >= 5 ? 1 : 0);
    if (t == kMacht[static_cast<std::size_t>(n)]) {  // carried into a new leading digit
      r.cijfers.assign(1, '1');
      ++r.exponent;
    } else {
      char cijfers[18];
      SchrijfCijfers(cijfers, t, n);
      r.cijfers.assign(cijfers, static_cast<std::size_t>(n));
    }
  } else {
    if (geheel) {
      SchrijfCijfers(c.cijfers, q, 18);
      c.aantal = 18;
    }
    if (n < 18) {
      // Rounding to n digits reads the digit after them and no further.
      r.cijfers = c.Eerste(static_cast<std::size_t>(std::max(n, 0)) + 1);
      if (RondAf(r.cijfers, n)) {
        r.cijfers.assign(1, '1');
        ++r.exponent;
      }
    } else {
      r.cijfers = c.Eerste(c.aantal);
    }
  }
  while (!r.cijfers.empty() && r.cijfers.back() == '0') r.cijfers.pop_back();
  if (r.cijfers.empty()) r.negatief = false;  // rounded to zero; exponent kept
  return r;
}

/// Delphi's exponent writer: `teken` ('E' or 'e'), then '-' for a negative exponent or
/// `plus` ('+' or 0) otherwise, then at least `minCijfers` (and at least one) digits.
/// A zero value (empty digits) writes exponent 0.
void PutExponent(std::string& uit, char teken, char plus, int minCijfers, bool nul, int exp) {
  uit += teken;
  if (nul) exp = 0;
  if (exp < 0) {
    uit += '-';
    exp = -exp;
  } else if (plus) {
    uit += plus;
  }
  char cijfers[16];
  const auto eind = std::to_chars(cijfers, cijfers + sizeof cijfers, exp).ptr;
  const int aantal = static_cast<int>(eind - cijfers);
  if (aantal < minCijfers) uit.append(static_cast<std::size_t>(minCijfers - aantal), '0');
  uit.append(cijfers, eind);
}

char Cijfer(const std::string& d, std::size_t i) { return i < d.size() ? d[i] : '0'; }

std::string NanInf(const FloatRec& r) {
  if (r.soort == FloatRec::Soort::NaN) return "NAN";
  return r.negatief ? "-INF" : "INF";
}

std::string FloatToText(double x, FloatFormat format, int precision, int digits) {
  precision = std::clamp(precision, 2, 18);
  const int decimals = format == FloatFormat::General || format == FloatFormat::Exponent
                           ? 9999
                           : digits;
  const FloatRec r = FloatToDecimal(x, precision, decimals);
  if (r.soort != FloatRec::Soort::Getal) return NanInf(r);
  if (format != FloatFormat::Exponent && r.exponent > precision) format = FloatFormat::General;

  std::string uit;
  if (r.negatief) uit += '-';
  const std::string& d = r.cijfers;
  const int e = r.exponent;
  const int expCijfers = (digits >= 0 && digits <= 4) ? digits : 0;

  switch (format) {
    case FloatFormat::General:
      if (e > precision || e < -3) {
        uit += Cijfer(d, 0);
        if (d.size() > 1) {
          uit += '.';
          uit.append(d, 1);
        }
        PutExponent(uit, 'E', 0, expCijfers, d.empty(), e - 1);
      } else if (e <= 0) {
        uit += '0';
        if (!d.empty()) {
          uit += '.';
          uit.append(-e, '0');
          uit += d;
        }
      } else {
        for (int i = 0; i < e; ++i) uit += Cijfer(d, i);
        if (d.size() > static_cast<std::size_t>(e)) {
          uit += '.';
          uit.append(d, e);
        }
      }
      break;
    case FloatFormat::Exponent:
      uit += Cijfer(d, 0);
      uit += '.';
      for (int i = 1; i < precision; ++i) uit += Cijfer(d, i);
      PutExponent(uit, 'E', '+', expCijfers, d.empty(), e - 1);
      break;
    case FloatFormat::Fixed:
    case FloatFormat::Number: {
      const int dec = std::clamp(digits, 0, 18);
      std::size_t i = 0;
      if (e <= 0) {
        uit += '0';
      } else {
        for (int k = 0; k < e; ++k) {
          uit += Cijfer(d, i++);
          const int rest = e - 1 - k;  // integer digits still to come
          if (format == FloatFormat::Number && rest > 0 && rest % 3 == 0) uit += ',';
        }
      }
      if (dec > 0) {
        uit += '.';
        const int nullen = e < 0 ? std::min(-e, dec) : 0;
        uit.append(nullen, '0');
        for (int k = nullen; k < dec; ++k) uit += Cijfer(d, i++);
      }
      break;
    }
  }
  return uit;
}

// ---- Pascal Str (System._Str2Ext) ----------------------------------------------------

std::string RechtsUitlijnen(std::string s, int breedte) {
  if (static_cast<int>(s.size()) < breedte) s.insert(0, breedte - s.size(), ' ');
  return s;
}

/// The fixed form of Str2Ext as integer arithmetic on the same digits (the value below 10
/// to 17 decimals, else its 18 significant digits), rounded at the last decimal shown,
/// halves away from zero: the digits as one integer R, written as R / 10^decimalen '.' the
/// rest. False where the shown digits go beyond those digits (then zeros follow, and the
/// digit strings of Str2Ext write them) or beyond the exact digits' range.
bool StrVastGeheel(double ax, bool negatief, int decimalen, std::string& uit) {
  static constexpr std::array<std::uint64_t, 20> kMacht = [] {
    std::array<std::uint64_t, 20> m{};
    m[0] = 1;
    for (std::size_t i = 1; i < m.size(); ++i) m[i] = m[i - 1] * 10;
    return m;
  }();
  std::uint64_t q = 0;
  int laten = 0;  // digits of q below the last decimal shown
  if (ax < 10) {
    decimalen::Geschaald(ax, 17, q);  // ax × 10^17 < 2^110: always fits
    laten = 17 - decimalen;
  } else {
    int exponent = 0;
    if (!decimalen::Significant18(ax, q, exponent)) return false;
    laten = 18 - exponent - decimalen;
  }
  if (laten < 0) return false;
  std::uint64_t r = q;
  if (laten > 0) {
    r = q / kMacht[static_cast<std::size_t>(laten - 1)];
    r = r / 10 + (r % 10 >= 5 ? 1 : 0);
  }
  char cijfers[24];
  const auto d = static_cast<std::size_t>(decimalen);
  const std::uint64_t geheel = r / kMacht[d], rest = r % kMacht[d];
  char* eind = std::to_chars(cijfers, cijfers + sizeof cijfers, geheel).ptr;
  uit.reserve(static_cast<std::size_t>(eind - cijfers) + d + 2);
  if (negatief) uit += '-';
  uit.append(cijfers, eind);
  if (d > 0) {
    SchrijfCijfers(cijfers, rest, decimalen);
    uit += '.';
    uit.append(cijfers, d);
  }
  return true;
}

std::string Str2Ext(double x, int breedte, int decimalen) {
  breedte = std::min(breedte, 255);
  if (std::isnan(x)) return RechtsUitlijnen("Nan", breedte);
  if (std::isinf(x)) return RechtsUitlijnen(x > 0 ? "+Inf" : "-Inf", breedte);
  const bool negatief = std::signbit(x);
  const double ax = std::fabs(x);
  bool wetenschappelijk = decimalen < 0;
  // The original scales the value by powers of ten from an estimate on its binary
  // exponent; it leaves the fixed form from 2^120 on.
  if (!wetenschappelijk && ax >= 0x1p120) wetenschappelijk = true;

  if (wetenschappelijk) {
    const int n = std::clamp(breedte - 8, 2, 18);
    std::string d(18, '0');
    int exp10 = 0;
    if (ax != 0) {
      const Cijfers18 c = Significant18(ax);
      d = c.Eerste(c.aantal);
      exp10 = c.exponent - 1;
    }
    if (RondAf(d, n)) {
      d.pop_back();
      ++exp10;
    }
    std::string uit;
    uit += negatief ? '-' : ' ';
    uit += d[0];
    uit += '.';
    uit.append(d, 1, n - 1);
    uit += 'E';
    uit += exp10 < 0 ? '-' : '+';
    std::string e = std::to_string(std::abs(exp10));
    if (e.size() < 4) e.insert(0, 4 - e.size(), '0');
    uit += e;
    return RechtsUitlijnen(uit, breedte);
  }

  decimalen = std::min(decimalen, 216);
  std::string uit;
  if (StrVastGeheel(ax, negatief, decimalen, uit)) return RechtsUitlijnen(std::move(uit), breedte);
  std::string d;
  int heel;  // digits before the point
  if (ax < 10) {
    // The original takes the value below 10 as it is, to 17 decimals: one digit before
    // the point (0 below 1), two when the value rounds up to 10.
    std::uint64_t q = 0;
    decimalen::Geschaald(ax, 17, q);  // ax × 10^17 < 2^110: always fits
    heel = q >= 1000000000000000000ULL ? 2 : 1;
    d.resize(static_cast<std::size_t>(heel) + 17);
    SchrijfCijfers(d.data(), q, heel + 17);
  } else {
    const Cijfers18 c = Significant18(ax);
    d = c.Eerste(c.aantal);
    heel = c.exponent;
  }
  if (RondAf(d, heel + decimalen)) ++heel;

  if (negatief) uit += '-';
  uit.append(d, 0, heel);
  if (decimalen > 0) {
    uit += '.';
    uit.append(d, heel, decimalen);
  }
  return RechtsUitlijnen(uit, breedte);
}

// ---- Delphi FormatFloat (SysUtils.FloatToTextFmt) ------------------------------------

/// Start of section `index` of the mask, or of the first section when that one is
/// missing or empty; `leeg` tells that the first section is empty too.
std::size_t ZoekSectie(std::string_view mask, int index, bool& leeg) {
  std::size_t i = 0;
  bool gevonden = true;
  for (int s = 0; s < index && gevonden; ++s) {
    gevonden = false;
    while (i < mask.size()) {
      const char c = mask[i++];
      if (c == '\'' || c == '"') {
        const std::size_t eind = mask.find(c, i);
        if (eind == std::string_view::npos) {
          i = mask.size();
          break;
        }
        i = eind + 1;
      } else if (c == ';') {
        gevonden = true;
        break;
      }
    }
  }
  leeg = false;
  if (index == 0 || !gevonden || i >= mask.size() || mask[i] == ';') {
    i = 0;
    leeg = mask.empty() || mask[0] == ';';
  }
  return i;
}

struct SectieInfo {
  std::size_t begin = 0;
  int aantalCijfers = 0;  // '0' and '#' placeholders (exponent zeros excluded)
  int decimaalIndex = 0;  // placeholders before the first '.'
  int eersteCijfer = 0;   // DigitPlace from which leading '0's are written
  int laatsteCijfer = 0;  // DigitPlace down to which trailing '#'s stay empty
  bool duizendTal = false;
  bool wetenschappelijk = false;
  // A plain scientific section (text, "0.", zeros, "E+" or "E-", zeros: the report's
  // masks), written by a short path: the text before the first digit and what follows.
  bool eenvoudigE = false;
  std::size_t tekstLengte = 0;  // characters of text ahead of the first '0'
  int eDecimalen = 0;           // zeros after the point
  char eTeken = 'E', ePlus = 0;
  int eNullen = 0;              // exponent zeros (at most 4 count)
};

/// Whether the section from `begin` is a plain scientific one; fills the fields of the
/// short path when it is.
void HerkenEenvoudigE(std::string_view mask, SectieInfo& s) {
  std::size_t j = s.begin;
  const std::size_t n = mask.size();
  auto bijzonder = [](char c) {
    return c == '0' || c == '#' || c == '.' || c == ',' || c == '\'' || c == '"' || c == 'E' || c == 'e' || c == ';';
  };
  while (j < n && !bijzonder(mask[j])) ++j;
  const std::size_t tekst = j - s.begin;
  if (j + 1 >= n || mask[j] != '0' || mask[j + 1] != '.') return;
  j += 2;
  int decimalen = 0;
  while (j < n && mask[j] == '0') ++j, ++decimalen;
  if (decimalen == 0 || j + 1 >= n || (mask[j] != 'E' && mask[j] != 'e') || (mask[j + 1] != '+' && mask[j + 1] != '-'))
    return;
  const char teken = mask[j], plus = mask[j + 1] == '+' ? '+' : 0;
  j += 2;
  int nullen = 0;
  while (j < n && mask[j] == '0') ++j, ++nullen;
  if (j < n && mask[j] != ';') return;
  s.eenvoudigE = true;
  s.tekstLengte = tekst;
  s.eDecimalen = decimalen;
  s.eTeken = teken;
  s.ePlus = plus;
  s.eNullen = std::min(nullen, 4);
}

SectieInfo ScanSectie(std::string_view mask, std::size_t begin) {
  SectieInfo s;
  s.begin = begin;
  int eersteNul = 32767, naLaatsteNul = 0, aantal = 0, decimaal = -1;
  std::size_t i = begin;
  while (i < mask.size()) {
    const char c = mask[i++];
    if (c == ';') break;
    switch (c) {
      case '#':
        ++aantal;
        break;
      case '0':
        eersteNul = std::min(eersteNul, aantal);
        ++aantal;
        naLaatsteNul = aantal;
        break;
      case '.':
        if (decimaal == -1) decimaal = aantal;
        break;
      case ',':
        s.duizendTal = true;
        break;
      case '\'':
      case '"': {
        const std::size_t eind = mask.find(c, i);
        i = eind == std::string_view::npos ? mask.size() : eind + 1;
        break;
      }
      case 'E':
      case 'e':
        if (i < mask.size() && (mask[i] == '+' || mask[i] == '-')) {
          s.wetenschappelijk = true;
          ++i;
          while (i < mask.size() && mask[i] == '0') ++i;
        }
        break;
      default:
        break;
    }
  }
  s.aantalCijfers = aantal;
  s.decimaalIndex = decimaal == -1 ? aantal : decimaal;
  s.laatsteCijfer = std::min(0, s.decimaalIndex - naLaatsteNul);
  s.eersteCijfer = std::max(0, s.decimaalIndex - eersteNul);
  HerkenEenvoudigE(mask, s);
  return s;
}

/// A section of a mask found and scanned: whether the mask is empty there (ZoekSectie),
/// and what it holds (ScanSectie, when not empty).
struct GevondenSectie {
  bool leeg = false;
  SectieInfo info;
};

/// The sections of the masks last formatted in this thread, found once per mask: a report
/// formats thousands of numbers with one mask, or with two or three in turn along a row.
class MaskerSecties {
 public:
  const GevondenSectie& Voor(std::string_view mask, int index) {
    Masker* m = nullptr;
    for (Masker& k : maskers_)
      if (k.gezet && k.mask == mask) {
        m = &k;
        break;
      }
    if (!m) {
      m = &maskers_[volgende_];
      volgende_ = (volgende_ + 1) % maskers_.size();
      m->mask.assign(mask);
      m->gezet = true;
      m->gevonden = {};
    }
    const auto i = static_cast<std::size_t>(index);
    if (!m->gevonden[i]) {
      GevondenSectie& s = m->secties[i];
      const std::size_t begin = ZoekSectie(mask, index, s.leeg);
      s.info = s.leeg ? SectieInfo{} : ScanSectie(mask, begin);
      m->gevonden[i] = true;
    }
    return m->secties[i];
  }

 private:
  struct Masker {
    std::string mask;
    bool gezet = false;
    std::array<bool, 3> gevonden{};
    std::array<GevondenSectie, 3> secties{};
  };
  std::array<Masker, 4> maskers_{};
  std::size_t volgende_ = 0;  // the entry the next new mask takes
};

/// PasToe of a plain scientific section: the same text, written at once. The first digit,
/// the point and the decimals (zeros where the digits end), then the exponent.
std::string PasToeEenvoudigE(std::string_view mask, const SectieInfo& s, const FloatRec& r) {
  std::string uit;
  uit.reserve(s.tekstLengte + static_cast<std::size_t>(s.eDecimalen) + 12);
  if (r.negatief && s.begin == 0) uit += '-';
  uit.append(mask.substr(s.begin, s.tekstLengte));
  uit += Cijfer(r.cijfers, 0);
  uit += '.';
  for (int k = 1; k <= s.eDecimalen; ++k) uit += Cijfer(r.cijfers, static_cast<std::size_t>(k));
  PutExponent(uit, s.eTeken, s.ePlus, s.eNullen, r.cijfers.empty(), r.exponent - s.decimaalIndex);
  return uit;
}

std::string PasToe(std::string_view mask, const SectieInfo& s, const FloatRec& r) {
  if (s.eenvoudigE) return PasToeEenvoudigE(mask, s, r);
  int plaats, delta;  // DigitPlace: position of the next digit (1 = units, 0 = first decimal)
  if (s.wetenschappelijk) {
    plaats = s.decimaalIndex;
    delta = 0;
  } else {
    plaats = std::max(r.exponent, s.decimaalIndex);
    delta = r.exponent - s.decimaalIndex;
  }
  std::string uit;
  if (r.negatief && s.begin == 0) uit += '-';
  std::size_t volgend = 0;  // next digit of r.cijfers

  auto zetCijfer = [&](char c) {
    if (plaats == 0) uit += '.';
    uit += c;
    if (plaats != 0 && s.duizendTal && plaats > 1 && plaats % 3 == 1) uit += ',';
  };
  auto volgendCijfer = [&]() {
    if (volgend < r.cijfers.size()) {
      zetCijfer(r.cijfers[volgend++]);
    } else if (plaats > s.laatsteCijfer) {
      zetCijfer('0');
    }
    --plaats;
  };
  auto plaatshouder = [&]() {
    if (delta > 0) {  // more integer digits than placeholders: all go to the first one
      for (; delta > 0; --delta) volgendCijfer();
      volgendCijfer();
    } else if (delta < 0) {
      ++delta;
      if (plaats <= s.eersteCijfer) zetCijfer('0');
      --plaats;
    } else {
      volgendCijfer();
    }
  };

  std::size_t i = s.begin;
  while (i < mask.size()) {
    const char c = mask[i++];
    if (c == ';') break;
    switch (c) {
      case '#':
      case '0':
        plaatshouder();
        break;
      case '.':
      case ',':
        break;
      case '\'':
      case '"': {
        const std::size_t eind = mask.find(c, i);
        const std::size_t stop = eind == std::string_view::npos ? mask.size() : eind;
        uit.append(mask.substr(i, stop - i));
        i = eind == std::string_view::npos ? mask.size() : eind + 1;
        if (eind == std::string_view::npos) return uit;
        break;
      }
      case 'E':
      case 'e':
        if (i < mask.size() && (mask[i] == '+' || mask[i] == '-')) {
          const char plus = mask[i] == '+' ? '+' : 0;
          ++i;
          int nullen = 0;
          while (i < mask.size() && mask[i] == '0') {
            ++nullen;
            ++i;
          }
          PutExponent(uit, c, plus, std::min(nullen, 4), r.cijfers.empty(),
                      r.exponent - s.decimaalIndex);
        } else {
          uit += c;
        }
        break;
      default:
        uit += c;
        break;
    }
  }
  return uit;
}

// ---- Parsing -------------------------------------------------------------------------

std::string_view Trim(std::string_view t) {
  while (!t.empty() && static_cast<unsigned char>(t.front()) <= 32) t.remove_prefix(1);
  while (!t.empty() && static_cast<unsigned char>(t.back()) <= 32) t.remove_suffix(1);
  return t;
}

/// Checks the shape sign? digits [. digits] [(E|e) sign? digits] with at least one
/// mantissa digit; `punt` is the decimal separator accepted.
bool GoedGevormd(std::string_view t, char punt) {
  std::size_t i = 0;
  if (i < t.size() && (t[i] == '+' || t[i] == '-')) ++i;
  int cijfers = 0;
  while (i < t.size() && t[i] >= '0' && t[i] <= '9') ++i, ++cijfers;
  if (i < t.size() && t[i] == punt) {
    ++i;
    while (i < t.size() && t[i] >= '0' && t[i] <= '9') ++i, ++cijfers;
  }
  if (cijfers == 0) return false;
  if (i < t.size() && (t[i] == 'E' || t[i] == 'e')) {
    ++i;
    if (i < t.size() && (t[i] == '+' || t[i] == '-')) ++i;
    int expCijfers = 0;
    while (i < t.size() && t[i] >= '0' && t[i] <= '9') ++i, ++expCijfers;
    if (expCijfers == 0) return false;
  }
  return i == t.size();
}

/// Whether a well-formed unsigned text beyond the double range is the largest double
/// rounded up to the digits the text gives (the R form writes it as
/// 1.79769313486232E+0308): such a text stands for that double, so that every finite value
/// a file was written with reads back.
bool GrootsteDoubleAfgerond(std::string_view t) {
  int cijfers = 0;
  bool gezien = false;
  for (char c : t) {
    if (c == 'e' || c == 'E') break;
    if (c < '0' || c > '9') continue;
    if (c != '0') gezien = true;
    if (gezien) ++cijfers;
  }
  if (cijfers < 4 || cijfers > 30) return false;  // our shortest scientific form has four
  long double v = 0;
  const auto r = std::from_chars(t.data(), t.data() + t.size(), v, std::chars_format::general);
  if (r.ec != std::errc() || r.ptr != t.data() + t.size()) return false;
  char grens[64];
  std::snprintf(grens, sizeof grens, "%.*Le", cijfers - 1,
                static_cast<long double>(std::numeric_limits<double>::max()));
  long double g = 0;
  std::from_chars(grens, grens + std::strlen(grens), g, std::chars_format::general);
  return v <= g;
}

/// Converts a well-formed text (decimal point '.'). False on overflow.
bool Converteer(std::string_view t, double& waarde) {
  bool negatief = false;
  if (!t.empty() && (t[0] == '+' || t[0] == '-')) {
    negatief = t[0] == '-';
    t.remove_prefix(1);
  }
  double v = 0;
  auto r = std::from_chars(t.data(), t.data() + t.size(), v, std::chars_format::general);
  if (r.ptr != t.data() + t.size()) return false;
  if (r.ec == std::errc::result_out_of_range) {
    // Decide between underflow and overflow by the decimal magnitude of the text.
    long long positie = 0;  // power of ten of the first non-zero digit, plus one
    bool gezien = false, naPunt = false;
    std::size_t i = 0;
    for (; i < t.size() && t[i] != 'e' && t[i] != 'E'; ++i) {
      if (t[i] == '.') {
        naPunt = true;
        continue;
      }
      if (!gezien && t[i] != '0') gezien = true;
      if (gezien && !naPunt) ++positie;
      if (!gezien && naPunt) --positie;
    }
    long long exp = 0;
    if (i < t.size()) {
      std::string_view e = t.substr(i + 1);
      bool min = !e.empty() && e[0] == '-';
      if (!e.empty() && (e[0] == '+' || e[0] == '-')) e.remove_prefix(1);
      for (char c : e) exp = std::min<long long>(exp * 10 + (c - '0'), 1000000000LL);
      if (min) exp = -exp;
    }
    if (!gezien || positie + exp < 0) {
      v = 0;
    } else if (GrootsteDoubleAfgerond(t)) {
      v = std::numeric_limits<double>::max();
    } else {
      return false;
    }
  } else if (r.ec != std::errc()) {
    return false;
  }
  waarde = negatief ? -v : v;
  return true;
}

}  // namespace

// ---- Public forms ----------------------------------------------------------------------

std::string FormatR(double x) { return Str2Ext(x == 0 ? 0.0 : x, 23, -1); }

std::string FormatF(double x) {
  if (std::fabs(x) > 6.6e35) return Str2Ext(x, 12, -1);
  return Str2Ext(x, 12, 3);
}

std::string StrFixed(double x, int width, int decimals) {
  return Str2Ext(x, width, std::max(decimals, 0));
}

std::string StrExp(double x, int width) { return Str2Ext(x, width, -1); }

std::string StrInt(long long i, int width) { return RechtsUitlijnen(std::to_string(i), width); }

std::string IntToStr(long long i) { return std::to_string(i); }

std::string FloatToStrF(double x, FloatFormat format, int precision, int digits) {
  return FloatToText(x, format, precision, digits);
}

std::string FloatToStr(double x) { return FloatToText(x, FloatFormat::General, 15, 0); }

std::string FormatFloat(std::string_view mask, double x) {
  // 1. The section by the sign: 0 positive (and NaN), 1 negative, 2 zero.
  const int index = (x == 0) ? 2 : (std::signbit(x) && !std::isnan(x) ? 1 : 0);
  thread_local MaskerSecties secties;
  const GevondenSectie& sectie = secties.Voor(mask, index);
  if (sectie.leeg) return FloatToStr(x);
  SectieInfo s = sectie.info;

  // 2. Round: scientific masks to their digit count, fixed masks to their decimals.
  const FloatRec r = s.wetenschappelijk
                         ? FloatToDecimal(x, s.aantalCijfers, 9999)
                         : FloatToDecimal(x, 18, s.aantalCijfers - s.decimaalIndex);
  if (r.soort != FloatRec::Soort::Getal || (!s.wetenschappelijk && r.exponent > 18))
    return FloatToStr(x);

  // 3. A value rounded to zero takes the zero section.
  if (r.cijfers.empty()) {
    const GevondenSectie& nul = secties.Voor(mask, 2);
    if (nul.leeg) return FloatToStr(x);
    s = nul.info;
  }
  return PasToe(mask, s, r);
}

bool ParseReal(std::string_view tekst, double& waarde) {
  const std::string_view t = Trim(tekst);
  if (!GoedGevormd(t, '.')) return false;
  return Converteer(t, waarde);
}

bool ParseCellReal(std::string_view tekst, double& waarde) {
  const std::string_view t = Trim(tekst);
  const auto punten = std::count(t.begin(), t.end(), '.');
  const auto kommas = std::count(t.begin(), t.end(), ',');
  if (punten + kommas > 1) return false;
  std::string kopie(t);
  std::replace(kopie.begin(), kopie.end(), ',', '.');
  if (!GoedGevormd(kopie, '.')) return false;
  return Converteer(kopie, waarde);
}

bool ParseInteger(std::string_view tekst, int& waarde) {
  std::string_view t = Trim(tekst);
  bool negatief = false;
  if (!t.empty() && (t[0] == '+' || t[0] == '-')) {
    negatief = t[0] == '-';
    t.remove_prefix(1);
  }
  if (t.empty()) return false;
  long long v = 0;
  for (char c : t) {
    if (c < '0' || c > '9') return false;
    v = v * 10 + (c - '0');
    if (v > static_cast<long long>(INT_MAX) + 1) return false;
  }
  if (negatief) v = -v;
  if (v < INT_MIN || v > INT_MAX) return false;
  waarde = static_cast<int>(v);
  return true;
}

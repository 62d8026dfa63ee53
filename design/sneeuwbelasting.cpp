/*
 * Turns a snow region, a zone and an altitude into a ground snow load, and that load into line
 * loads on a roof. LeesSneeuwZone first reads the zone field under the active annex and
 * BegrensHoogte limits the altitude; GrondSneeuwBelasting then picks the region's formula. Its
 * result is the sk that BerekenSneeuwLijnlasten multiplies with the shape factors. The a-zone flag
 * comes out of the reading but is taken from the annex flags by the sk routine, so a caller has to
 * carry it across. The functions keep no state between calls.
 */
#include "design/sneeuwbelasting.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>

#include "numbers/format.h"

namespace {

// Brings a typed name into the spelling of the zone tables, which are in capitals without blanks:
// " c 1" becomes "C1".
std::string SneeuwZoneNaam(const std::string& tekst) {
  std::string s;
  for (char c : tekst)
    if (c != ' ' && c != '\t') s += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return s;
}

double SneeuwKwadraat(double x) { return x * x; }

// The ground snow load of the German annex for zone n (1 to 3): the altitude formula, not
// below the zone's lowest value; the a-zones (1a, 2a) 1.25 times zone 1 or 2.
std::optional<double> DuitseSneeuw(int n, bool aZone, double A) {
  // For zone 2 at 400 m, h is (540 / 760)² ≈ 0.505 and sk ≈ 1.21, or about 1.52 in the a-zone.
  const double h = SneeuwKwadraat((A + 140.0) / 760.0);
  double sk = 0;
  switch (n) {
    case 1: sk = std::max(0.19 + 0.91 * h, 0.65); break;
    case 2: sk = std::max(0.25 + 1.91 * h, 0.85); break;
    // Zone 3 returns at once, so the a-zone factor below cannot reach it.
    case 3: return std::max(0.31 + 2.91 * h, 1.10);
    default: return std::nullopt;
  }
  // The factor comes after the lower limit, so the limit rises with it: zone 1a never falls below
  // 0.8125.
  return aZone ? 1.25 * sk : sk;
}

std::optional<double> FranseSneeuw(const std::string& zone, double A) {
  static const std::pair<const char*, double> s200[] = {{"A1", 0.45}, {"A2", 0.45}, {"B1", 0.55}, {"B2", 0.55},
                                                        {"C1", 0.65}, {"C2", 0.65}, {"D", 0.90}};
  if (A > 2000) return std::nullopt;
  // The altitude enters the formulas in km. The constants make the pieces join at 200, 500 and
  // 1000 m; A2 at 800 m gives 0.45 + 1.2 − 0.45 = 1.20.
  const double a = A / 1000.0;
  if (zone == "E") {
    if (A <= 200) return 1.40;
    if (A <= 500) return 1.40 + 1.5 * a - 0.30;
    if (A <= 1000) return 1.40 + 3.5 * a - 1.30;
    return 1.40 + 7.0 * a - 4.80;
  }
  for (const auto& [naam, s] : s200)
    if (zone == naam) {
      if (A <= 200) return s;
      if (A <= 500) return s + a - 0.20;
      if (A <= 1000) return s + 1.5 * a - 0.45;
      return s + 3.5 * a - 2.45;
    }
  return std::nullopt;
}

std::optional<double> ItaliaanseSneeuw(const std::string& zone, double A) {
  struct Zone { const char* naam; double laag, factor, noemer; };
  static const Zone zones[] = {{"1A", 1.50, 1.39, 728}, {"1M", 1.50, 1.35, 602}, {"2", 1.00, 0.85, 481}, {"3", 0.60, 0.51, 481}};
  for (const Zone& z : zones)
    if (zone == z.naam) return A <= 200 ? z.laag : z.factor * (1 + SneeuwKwadraat(A / z.noemer));
  return std::nullopt;
}

}  // namespace

double SneeuwVormFactor1(double alfa) {
  if (alfa < 0 || alfa > 60) return 0.0;
  if (alfa <= 30) return 0.8;
  // At 45° this gives 0.8 · 15 / 30 = 0.4, and it meets 0.8 at 30° and 0 at 60°.
  return 0.8 * (60 - alfa) / 30;
}

std::optional<double> SneeuwVormFactor2(double alfa) {
  // Written as a negated range so that a NaN angle also gives no value.
  if (!(alfa >= 0 && alfa <= 60)) return std::nullopt;
  if (alfa <= 30) return 0.8 + 0.8 * alfa / 30;
  return 1.6;
}

SneeuwLijnlasten BerekenSneeuwLijnlasten(DakVorm vorm, int geval, double mu1a, double mu1b, double mu2, double W,
                                         double Ce, double Ct, double sk) {
  const double k = W * Ce * Ct * sk;
  SneeuwLijnlasten s;
  switch (vorm) {
    case DakVorm::Lessenaar:
      s.S1 = mu1a * k;
      break;
    case DakVorm::Zadel:
      // Only cases 1 and 2 halve a slope; another number leaves both at full load. With μ 0.8 and
      // k 3.5, S1 is 2.8, or 1.4 in case 1.
      s.S1 = (geval == 1 ? 0.5 : 1.0) * mu1a * k;
      s.S2 = (geval == 2 ? 0.5 : 1.0) * mu1b * k;
      break;
    case DakVorm::Sheddak:
      s.S1 = mu1a * k, s.S2 = mu1b * k, s.S3 = mu2 * k;
      break;
  }
  return s;
}

std::optional<double> GrondSneeuwBelasting(int regio, double Z, const std::string& zoneTekst, double A,
                                           const SneeuwBijlagen& b) {
  using R = SneeuwRegio;
  const std::string zone = SneeuwZoneNaam(zoneTekst);
  auto hoogte = [A](double noemer) { return 1 + SneeuwKwadraat(A / noemer); };
  // The enum can hold an arbitrary int, so a region number without a case passes through the
  // switch to the final return.
  switch (static_cast<R>(regio)) {
    case R::Alpen: return (0.642 * Z + 0.009) * hoogte(728);
    case R::CentraalOost:
      if (b.Deens) return 0.9;
      return (0.264 * Z - 0.002) * hoogte(256);
    case R::CentraalWest:
      if (b.Belgisch) {
        if (A <= 100) return 0.5;
        // Rises linearly from 0.5 at 100 m to 1.2 at 700 m, joining the constant values on both
        // sides; 400 m gives 0.85.
        if (A <= 700) return 0.5 + 0.007 * (A - 100) / 6;
        return 1.2;
      }
      if (b.Nederlands) return 0.7;
      return 0.164 * Z - 0.082 + A / 966;
    case R::Griekenland: return (0.420 * Z - 0.030) * hoogte(917);
    case R::Iberie: return (0.190 * Z - 0.095) * hoogte(524);
    case R::Middellandse: return (0.498 * Z - 0.209) * hoogte(452);
    case R::Noorwegen:
      // The tests are upper bounds, so a fractional zone takes the next value up: 1.5 is treated
      // as zone 2.
      if (Z <= 1) return 1.75;
      if (Z <= 2) return 3.25;
      if (Z <= 3) return 4.75;
      if (Z <= 4) return 6.25;
      if (Z <= 5) return 9.5;
      return std::nullopt;
    case R::ZwedenFinland: return 0.790 * Z + 0.375 + A / 336;
    case R::VK: return 0.1 * Z + 0.15 + 0.05 + (A >= 100 ? (A - 100) / 525 : 0.0);
    case R::Tsjechie: {
      static const std::pair<const char*, double> zones[] = {{"I", 0.7}, {"II", 1.0}, {"III", 1.5}, {"IV", 2.0},
                                                             {"V", 2.5}, {"VI", 3.0}, {"VII", 4.0}};
      for (const auto& [naam, sk] : zones)
        if (zone == naam) return sk;
      return std::nullopt;
    }
    case R::IJsland:
      if (Z <= 1) return 2.1;
      if (Z <= 2) return 3.8;
      if (Z <= 3) return 6.1;
      if (Z <= 5) return 6.5;
      return std::nullopt;
    case R::Polen:
      // The lower limit governs up to 300 m, where 0.007 · 300 − 1.4 reaches 0.7.
      if (Z <= 1) return std::max(0.007 * A - 1.4, 0.7);
      if (Z <= 2) return 0.9;
      if (Z <= 3) return std::max(0.006 * A - 0.6, 1.2);
      if (Z <= 4) return 1.6;
      if (Z <= 5) return std::max(0.93 * std::exp(0.00134 * A), 2.0);
      return std::nullopt;
    case R::Roemenie:
      if (Z <= 1) return A > 1000 ? 1.5 + 0.00602 * (A - 1000) : 1.5;
      if (Z <= 2) return A > 1000 ? 2.0 + 0.0056 * (A - 1000) : 2.0;
      if (Z <= 5) return 2.5;
      return std::nullopt;
    case R::Duitsland: return DuitseSneeuw(static_cast<int>(std::trunc(Z)), b.DuitseAZone, A);
    case R::Oostenrijk: {
      static const double zoneWaarde[] = {1.6, 2.0, 3.0, 4.5};
      const double n = std::trunc(Z);
      // The range is tested before the conversion to an index, which also keeps a NaN away from
      // the array.
      if (!(n >= 1 && n <= 4)) return std::nullopt;
      return (0.642 * zoneWaarde[static_cast<int>(n) - 1] + 0.009) * hoogte(728);
    }
    case R::Frankrijk: return FranseSneeuw(zone, A);
    case R::Italie: return ItaliaanseSneeuw(zone, A);
    // Here the zone number is itself the load, which is why LeesSneeuwZone limits it to a range of
    // loads for these annexes.
    case R::Zweden:
    case R::Finland: return Z;
  }
  return std::nullopt;
}

std::optional<double> LeesCalculatorGetal(const std::string& tekst) {
  double w = 0;
  if (!ParseCellReal(tekst, w) || !std::isfinite(w)) return std::nullopt;
  return w;
}

ZoneLezing LeesSneeuwZone(const std::string& tekst, double opgeslagen, const SneeuwBijlagen& b) {
  ZoneLezing z;
  z.Z = opgeslagen;
  auto getal = [&](const std::string& t) {
    // Unreadable text marks the reading invalid but still returns the stored zone, so Z keeps a
    // usable number.
    const auto w = LeesCalculatorGetal(t);
    if (!w) z.geldig = false;
    return w.value_or(opgeslagen);
  };
  if (b.Duits) {
    const auto a = tekst.find_first_of("Aa");
    if (a != std::string::npos) {
      z.DuitseAZone = true;
      // Only the character just before the letter counts as the zone number; a leading letter
      // means zone 1.
      z.Z = a == 0 ? 1.0 : getal(tekst.substr(a - 1, 1));
    } else {
      z.Z = getal(tekst);
    }
    z.Z = std::clamp(z.Z, 1.0, 3.0);
  } else if (b.Belgisch) {
    if (opgeslagen < 2 || opgeslagen > 4.5) z.Z = 2;
    z.herschrijven = true;
  } else if (b.Frans || b.Italiaans || b.Tsjechisch) {
    // The sk routine reads the named zone itself.
  } else if (b.Zweeds) {
    z.Z = getal(tekst);
    // An out-of-range zone goes back to 1 and not to the nearest limit: 6 becomes 1, not 5.5.
    if (z.Z < 1 || z.Z > 5.5) z.Z = 1;
    // Invalid text is not rewritten, so the user's entry stays in the field.
    z.herschrijven = z.geldig;
  } else if (b.Fins) {
    z.Z = getal(tekst);
    if (z.Z < 2 || z.Z > 3.5) z.Z = 2;
    z.herschrijven = z.geldig;
  } else {
    z.Z = getal(tekst);
    if (z.Z < 0 || z.Z > 6.5) z.Z = 1;
    z.herschrijven = z.geldig;
  }
  return z;
}

double BegrensHoogte(double A, const SneeuwBijlagen& b) {
  if (b.Belgisch && A > 700) return 700;
  // 2000 m is the last altitude FranseSneeuw accepts, so a higher site gets the load at 2000 m and
  // not an empty result.
  if (b.Frans && A > 2000) return 2000;
  return A;
}

#include "reportlines/tweedeordegrens.h"

#include <numbers>

#include "numbers/format.h"
#include "texts/localizer.h"

namespace {

/// An angle as the lines give it: "0.1000 [rad] (5.7°)".
std::string HoekTweedeordegrens(double rad) {
  return StrFixed(rad, 0, 4) + " [rad] (" + StrFixed(rad * 180 / std::numbers::pi, 0, 1) + "°)";
}

}  // namespace

std::string ElastischeGrensRegel(double factor, double bezwijkFactor, int taalOffset) {
  auto T = [&](int n) { return TResourceLocalizer::Tekst(taalOffset, n); };
  return T(6153) + StrFixed(factor, 0, 5) + T(6154) + StrFixed(bezwijkFactor, 0, 5) + T(6155);
}

std::string BuitenBereikRegel(double rotatie, const std::string& plaats, int taalOffset) {
  auto T = [&](int n) { return TResourceLocalizer::Tekst(taalOffset, n); };
  return T(6156) + HoekTweedeordegrens(rotatie) + plaats + T(6157) + HoekTweedeordegrens(kTweedeOrdeRotatieGrens) +
         T(6158);
}

std::string GeenToestandRegel(int taalOffset) { return TResourceLocalizer::Tekst(taalOffset, 6159); }

std::string SpanningenRegel(const std::vector<SpanningBovenGrens>& staven, bool eersteOrde,
                            const std::string& eenheid, int taalOffset) {
  if (staven.empty()) return {};
  auto T = [&](int n) { return TResourceLocalizer::Tekst(taalOffset, n); };
  std::string regel = T(eersteOrde ? 6161 : 6160);
  for (std::size_t i = 0; i < staven.size(); ++i) {
    const SpanningBovenGrens& s = staven[i];
    regel += (i > 0 ? "; " : "") + T(6162) + IntToStr(s.staaf) + ": " + StrFixed(s.spanning, 0, 1) + " " + eenheid +
             T(6163) + StrFixed(s.grens, 0, 1) + " " + eenheid;
  }
  return regel + T(eersteOrde ? 6165 : 6164);
}

void VergelijkMetGrensSpanningen(int staaf, double maximum, double minimum, double trek, double druk,
                                 std::vector<SpanningBovenGrens>& uit) {
  // How far each side lies beyond its limit, as a ratio; NaN and a missing limit pass nothing.
  const double overTrek = trek > 0 && maximum > trek ? maximum / trek : 0;
  const double overDruk = druk < 0 && minimum < druk ? minimum / druk : 0;
  if (!(overTrek > 1) && !(overDruk > 1)) return;
  if (overTrek >= overDruk) uit.push_back({staaf, maximum, trek});
  else uit.push_back({staaf, minimum, druk});
}

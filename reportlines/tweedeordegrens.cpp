/*
 * Builds the sentences that report a second-order run outside the range of its theory, or stresses
 * above their limits. VergelijkMetGrensSpanningen is called bar by bar and appends to a list the
 * caller owns; SpanningenRegels then turns that list into two lines, or none. The other functions
 * put numbers between localized text fragments and return the result. Nothing is kept between
 * calls.
 */
#include "reportlines/tweedeordegrens.h"

#include <algorithm>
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

std::vector<std::string> SpanningenRegels(const std::vector<SpanningBovenGrens>& staven, bool eersteOrde,
                                          const std::string& eenheid, int taalOffset) {
  if (staven.empty()) return {};
  auto T = [&](int n) { return TResourceLocalizer::Tekst(taalOffset, n); };
  // Sorts a copy, so the caller's list keeps its order. A stress and its limit share a sign, which
  // makes the ratio positive for compression too: -30 against -20 (1.5) comes before 24 against 20
  // (1.2). Equal ratios stay in the order they were added.
  std::vector<SpanningBovenGrens> volgorde = staven;
  std::stable_sort(volgorde.begin(), volgorde.end(), [](const SpanningBovenGrens& a, const SpanningBovenGrens& b) {
    return a.spanning / a.grens > b.spanning / b.grens;
  });
  std::string regel = T(eersteOrde ? 6161 : 6160);
  const std::size_t getoond = std::min(volgorde.size(), static_cast<std::size_t>(kSpanningenInRegel));
  for (std::size_t i = 0; i < getoond; ++i) {
    const SpanningBovenGrens& s = volgorde[i];
    regel += (i > 0 ? "; " : "") + T(6162) + IntToStr(s.staaf) + ": " + StrFixed(s.spanning, 0, 1) + T(6163) +
             StrFixed(s.grens, 0, 1) + " " + eenheid;
  }
  // With five bars, two are written out and this part reports the other three.
  if (volgorde.size() > getoond)
    regel += "; " + T(6168) + IntToStr(static_cast<long long>(volgorde.size() - getoond)) + T(6169);
  return {regel + ".", T(eersteOrde ? 6165 : 6164)};
}

void VergelijkMetGrensSpanningen(int staaf, double maximum, double minimum, double trek, double druk,
                                 std::vector<SpanningBovenGrens>& uit) {
  // How far each side lies beyond its limit, as a ratio; NaN and a missing limit pass nothing.
  const double overTrek = trek > 0 && maximum > trek ? maximum / trek : 0;
  // Two negatives give a positive ratio, comparable with the tension side. A minimum of -12
  // against -10 gives 1.2 and beats a maximum of 22 against 20 (1.1), so the compression pair is
  // stored; on a tie tension is stored.
  const double overDruk = druk < 0 && minimum < druk ? minimum / druk : 0;
  if (!(overTrek > 1) && !(overDruk > 1)) return;
  if (overTrek >= overDruk) uit.push_back({staaf, maximum, trek});
  else uit.push_back({staaf, minimum, druk});
}

/*
 * Turns the records of a divided analysis and of a non-linear run into report lines in the
 * requested language. Each function returns no lines when its count is zero or less, so a report
 * can add the result without first testing whether that analysis ran.
 */
#include "reportlines/rekenverslag.h"

#include "numbers/format.h"
#include "texts/localizer.h"

namespace {

/// A relative value as the lines give it: three digits and the exponent ("1.00E-03").
std::string Relatief(double x) { return FloatToStrF(x, FloatFormat::Exponent, 3, 2); }

}  // namespace

std::vector<std::string> DelingRegels(const DelingVerslag& d, DelingDoel doel, int taalOffset) {
  if (d.analyses <= 0) return {};
  auto T = [&](int n) { return TResourceLocalizer::Tekst(taalOffset, n); };
  const int verdeeld = doel == DelingDoel::Knikfactoren ? 9322 : doel == DelingDoel::TweedeOrde ? 6000 : 9040;
  const int heel = doel == DelingDoel::Knikfactoren ? 9861 : doel == DelingDoel::TweedeOrde ? 6001 : 9860;
  std::vector<std::string> uit;
  // Convergence is tested first, so a division stopped at a limit is never reported as sufficient,
  // even at one element per bar. Converged natural frequencies with at most 4 elements give text
  // 9040 followed by 4.
  if (!d.geconvergeerd) uit.push_back(T(9863) + IntToStr(d.grootsteDeling));
  else if (d.grootsteDeling > 1) uit.push_back(T(verdeeld) + IntToStr(d.grootsteDeling));
  else uit.push_back(T(heel));
  uit.push_back(T(9862) + IntToStr(d.analyses));
  return uit;
}

std::vector<std::string> IteratieRegels(const IteratieVerslag& v, int taalOffset) {
  if (v.iteraties <= 0) return {};
  auto T = [&](int n) { return TResourceLocalizer::Tekst(taalOffset, n); };
  int grootheid = 9864;
  switch (v.grootheid) {
    case IteratieVerslag::Grootheid::Normaalkrachten: grootheid = 9864; break;
    case IteratieVerslag::Grootheid::Staafkrachten: grootheid = 9865; break;
    case IteratieVerslag::Grootheid::Verplaatsingen: grootheid = 9866; break;
  }
  std::vector<std::string> uit = {T(2488) + IntToStr(v.iteraties), T(3880) + ": " + Relatief(v.criterium),
                                  T(grootheid) + Relatief(v.verandering)};
  // Without convergence the list stays at three lines.
  if (v.geconvergeerd) uit.push_back(T(9867));
  return uit;
}

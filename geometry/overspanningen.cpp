/*
 * Finds the first span a wizard cannot use and builds the message that names it, testing the
 * lengths before the stiffnesses.
 */
#include "geometry/overspanningen.h"

#include "texts/localizer.h"

std::string OverspanningFout(const Overspanningen& o, int taal, int richting) {
  const std::string voor = richting ? TResourceLocalizer::Tekst(taal, richting) + ": " : std::string();
  // The negated comparison refuses NaN as well as zero and negative lengths.
  for (std::size_t k = 0; k < o.Lengte.size(); ++k)
    if (!(o.Lengte[k] > 0))
      return voor + TResourceLocalizer::Tekst(taal, 9640) + std::to_string(k + 1) + TResourceLocalizer::Tekst(taal, 9641);
  for (std::size_t k = 0; k < o.Stijfheid.size(); ++k)
    if (!(o.Stijfheid[k] > 0))
      return voor + TResourceLocalizer::Tekst(taal, 9642) + std::to_string(k + 1) + TResourceLocalizer::Tekst(taal, 9641);
  return {};
}

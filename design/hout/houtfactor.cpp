/*
 * Derives the reduction factors of a timber bar from the flags and values that the model holds per
 * bar and per load case. Kind, service class and load duration are each stored as a row of flags,
 * and the first set flag becomes an index into the k_mod table. BepaalKmodHout joins the three
 * indices and divides by γM; the modulus routines divide E by that same γM. The strength and
 * buckling formulas at the end work on plain numbers. Bars and base cases are numbered from 1 and
 * read at number − 1.
 */
#include "design/hout/houtfactor.h"

#include <array>
#include <cmath>

#include "core/tabelelement.h"
#include "model/model.h"
#include "model/modeltabellen.h"

namespace {

/// base^exponent as exp(exponent·ln base): 0 for a base that is not positive and when
/// exponent·ln base lies outside [−70, 70).
double VeiligeMachtHoutfactor(double grondtal, double exponent) {
  // The negated test also catches a NaN, so the logarithm is taken only of a positive number.
  if (!(grondtal > 0)) return 0.0;
  const double y = exponent * std::log(grondtal);
  if (!(y < 70) || y < -70) return 0.0;
  return std::exp(y);
}

/// The index of the first set flag, or 0 when none is set.
template <std::size_t N>
int EersteVlag(const std::array<bool, N>& vlaggen) {
  for (std::size_t k = 0; k < N; ++k)
    if (vlaggen[k]) return static_cast<int>(k);
  return 0;
}

/// EN 1995-1-1 Table 3.1: [kind][service class][load-duration class]. Plywood is the
/// EN 636 type of each class, OSB is OSB/3 and OSB/4, particleboard P6 and P7.
constexpr double kKmod[9][3][5] = {
    {{0.6, 0.7, 0.8, 0.9, 1.1}, {0.6, 0.7, 0.8, 0.9, 1.1}, {0.5, 0.55, 0.65, 0.7, 0.9}},
    {{0.6, 0.7, 0.8, 0.9, 1.1}, {0.6, 0.7, 0.8, 0.9, 1.1}, {0.5, 0.55, 0.65, 0.7, 0.9}},
    {{0.6, 0.7, 0.8, 0.9, 1.1}, {0.6, 0.7, 0.8, 0.9, 1.1}, {0.5, 0.55, 0.65, 0.7, 0.9}},
    {{0.6, 0.7, 0.8, 0.9, 1.1}, {0.6, 0.7, 0.8, 0.9, 1.1}, {0.5, 0.55, 0.65, 0.7, 0.9}},
    {{0.4, 0.5, 0.7, 0.9, 1.1}, {0.3, 0.4, 0.55, 0.7, 0.9}, {0, 0, 0, 0, 0}},
    {{0.4, 0.5, 0.7, 0.9, 1.1}, {0.3, 0.4, 0.55, 0.7, 0.9}, {0, 0, 0, 0, 0}},
    {{0.3, 0.45, 0.65, 0.85, 1.1}, {0.2, 0.3, 0.45, 0.6, 0.8}, {0, 0, 0, 0, 0}},
    {{0.2, 0.4, 0.6, 0.8, 1.1}, {0, 0, 0, 0.45, 0.8}, {0, 0, 0, 0, 0}},
    {{0.2, 0.4, 0.6, 0.8, 1.1}, {0, 0, 0, 0.45, 0.8}, {0, 0, 0, 0, 0}},
};

}  // namespace

int HoutSoort(const Model& m, int staaf) {
  return EersteVlag(Elem(m.StEig.HoutMateriaalfactor, static_cast<std::size_t>(staaf - 1)));
}

double GammaMHout(const Model& m, int staaf) {
  const double w = Elem(m.StEig.HoutMateriaalfactorWaarde, static_cast<std::size_t>(staaf - 1));
  const double g = w != 0 ? w : 1.0;
  // A zero entry has become 1.0 by now, so only a negative entry or a NaN gets past this line and
  // lets the kind decide: −1 on a bar of kind 1 gives 1.25.
  if (g > 0) return g;
  switch (HoutSoort(m, staaf)) {
    case 1: return 1.25;
    case 2: case 3: case 4: return 1.2;
    default: return 1.3;
  }
}

double RekenModulusHout(const Model& m, int staaf, double E) {
  return m.SpanningsControleEC5 ? E / GammaMHout(m, staaf) : E;
}

double RekenModulus2D(const Model& m, int staaf) { return RekenModulusHout(m, staaf, SE(m, staaf, SE2D::E)); }

double KmodTabelHout(int soort, int klasse, int duur) {
  if (soort < 0 || soort > 8 || klasse < 0 || klasse > 2 || duur < 0 || duur > 4) return 0.0;
  return kKmod[soort][klasse][duur];
}

std::optional<int> BelastingduurKlasseHout(const Model& m, bool basisBelastingGekozen,
                                           int nummer) {
  const auto& klassen = m.StEig.HoutBelastingduurKlasse;
  if (basisBelastingGekozen) {
    if (nummer < 1) return std::nullopt;
    return EersteVlag(Elem(klassen, static_cast<std::size_t>(nummer - 1)));
  }
  if (nummer < 1 || nummer > m.AantalCombinaties) return std::nullopt;
  int d = 0;
  for (const CombinatieLid& lid : CombinatieLedenVan(m, nummer)) {
    // A case number below 1 would wrap to a huge unsigned index in the row lookup.
    if (lid.geval < 1) continue;
    const auto& rij = Elem(klassen, static_cast<std::size_t>(lid.geval - 1));
    // Each case counts with its first set flag only, and d keeps the largest: cases whose first
    // flags are 0 and 3 give 3.
    for (int k = 0; k < 5; ++k)
      if (rij[static_cast<std::size_t>(k)]) {
        if (k > d) d = k;
        break;
      }
  }
  return d;
}

std::optional<double> BepaalKmodHout(const Model& m, int staaf, bool basisBelastingGekozen,
                                     int nummer) {
  const std::optional<int> duur = BelastingduurKlasseHout(m, basisBelastingGekozen, nummer);
  if (!duur) return std::nullopt;
  const int klasse = EersteVlag(Elem(m.StEig.HoutServiceKlasse, static_cast<std::size_t>(staaf - 1)));
  const double kmod = KmodTabelHout(HoutSoort(m, staaf), klasse, *duur);
  // A table value of 0 leaves as empty, so that callers can tell it from a real factor. Kind 1 in
  // the first service class with duration 3 and γM 1.25 gives 0.9 / 1.25 = 0.72.
  if (!(kmod > 0)) return std::nullopt;
  return kmod / GammaMHout(m, staaf);
}

double DrukSterkteHout(double fmk, const std::array<unsigned char, 2>& eenheden) {
  const double psi = 0.0068947572931683625;  // N/mm² in one lb/in²
  const double f = eenheden[0] == 0 ? psi : 1.0;
  // The power needs N/mm², hence the factor inside it and the division afterwards. In metric units
  // 24 gives 5 · 24^0.45 ≈ 20.9.
  return 5 * VeiligeMachtHoutfactor(std::fabs(fmk) * f, 0.45) / f;
}

double BetaCHout(int soort) { return soort == 0 ? 0.2 : 0.1; }

double KnikFactorHout(double lambdaRel, double betaC) {
  // EN 1995-1-1 6.3.2(2): up to λ_rel = 0.3 the column does not buckle. The formula alone
  // would give k_c above 1 there (1.053 at λ_rel 0.05 with β_c 0.2).
  if (lambdaRel <= 0.3) return 1.0;  // a NaN goes on and stays NaN
  const double k = 0.5 * (1 + betaC * (lambdaRel - 0.3) + lambdaRel * lambdaRel);
  // Above 0.3, with a positive β_c, k exceeds λ_rel, so the root stays real. For λ_rel 1 and β_c
  // 0.2, k is 1.07 and the result about 0.69.
  return 1 / (k + std::sqrt(k * k - lambdaRel * lambdaRel));
}

double KmHout(const Model& m, int staaf) {
  const bool rechthoek = Elem(m.KnikEnKip2D.RechtHoekigeHoutDoorsnede, static_cast<std::size_t>(staaf - 1));
  return rechthoek && HoutSoort(m, staaf) <= 2 ? 0.7 : 1.0;
}

/*
 * Turns 1-based bar, node and combination numbers into guarded reads of the model's tables, and
 * derives from them what a calculation needs. The accessors test the number before converting it
 * to a row, then fall back to a neutral value when the table has no such entry. The load functions
 * build on each other: the non-linear test decides the load factor, and the member list of one
 * combination feeds the list of all. Nothing here changes the model.
 */
#include "model/modeltabellen.h"

#include <algorithm>
#include <cstddef>

#include "core/tabelelement.h"
#include "model/model.h"

namespace {

// Needs a number of at least 1: 0 would wrap to the largest std::size_t, so callers test the
// number first.
std::size_t Rij(int nummer) { return static_cast<std::size_t>(nummer - 1); }

double SEKolom(const Model& m, int staaf, int k) {
  if (staaf < 1) return 0.0;
  return Elem(Elem(m.StEig.SE, Rij(staaf)), static_cast<std::size_t>(k));
}

}  // namespace

bool StaafInModel(const Model& m, int staaf) { return staaf >= 1 && staaf <= m.AantalStaven; }

double SE(const Model& m, int staaf, SE2D k) { return SEKolom(m, staaf, static_cast<int>(k)); }
double SE(const Model& m, int staaf, SE3D k) { return SEKolom(m, staaf, static_cast<int>(k)); }

double Oplegging(const Model& m, int knoop, int richting) {
  const auto& o = m.Opleggingen;
  if (knoop < 1 || richting < 0) return VrijeWaarde;  // row 0 is not a node
  const std::size_t n = static_cast<std::size_t>(knoop), r = static_cast<std::size_t>(richting);
  // Falls back to free, because 0 would mean a fixed support.
  if (n >= o.size() || r >= o[n].size()) return VrijeWaarde;
  return o[n][r];
}

bool IsRolOplegging(const Model& m, int knoop) {
  return knoop >= 1 && Elem(m.RolOplegging, Rij(knoop));
}

std::array<double, 4> Aansluiting2D(const Model& m, int staaf) {
  const auto& s = m.StaafAansluitingen;
  if (staaf < 1 || Rij(staaf) >= s.size()) return {VrijeWaarde, VrijeWaarde, VrijeWaarde, VrijeWaarde};
  return s[Rij(staaf)].AanSluitStijfheid;
}

namespace {

template <std::size_t N>
std::array<double, N> ExcentriciteitRij(const Model& m, int staaf) {
  std::array<double, N> e{};
  if (staaf < 1) return e;
  const auto& rij = Elem(m.Excentriciteiten, Rij(staaf));
  for (std::size_t k = 0; k < N; ++k) e[k] = Elem(rij, k);
  return e;
}

}  // namespace

std::array<double, 4> Excentriciteit2D(const Model& m, int staaf) { return ExcentriciteitRij<4>(m, staaf); }
std::array<double, 6> Excentriciteit3D(const Model& m, int staaf) { return ExcentriciteitRij<6>(m, staaf); }

std::array<int, 2> StaafKnopenVan(const Model& m, int staaf) {
  if (staaf < 1) return {0, 0};
  return Elem(m.StaafKnopen, Rij(staaf));
}

bool NietLineair2D(const Model& m) {
  return m.GeometrischNietLineair2D || m.PlastischeScharnierenBerekenen ||
         (m.AantalVerendeKnopen > 0 && m.VerendeKnopen.PlastischeVeren);
}

bool NietLineaireBerekening(const Model& m) {
  return m.ProgrammaModus == "Kalvo2D" ? NietLineair2D(m) : m.GeometrischNietLineair3D;
}

double BelastingFactor(const Model& m) {
  if (!NietLineaireBerekening(m)) return 1.0;
  return m.VermenigvuldigingsfactorNietLineair == 0 ? 1.0 : m.VermenigvuldigingsfactorNietLineair;
}

std::vector<CombinatieLid> CombinatieLedenVan(const Model& m, int comb) {
  if (comb < 1) return {};
  const std::size_t ci = Rij(comb);
  const auto& gevallen = Elem(m.CombinatieBasisBelastingen, ci);
  const auto& factoren = Elem(m.CombinatieFactoren, ci);
  // A negative count becomes 0 before the unsigned comparison, where it would otherwise turn huge
  // and admit the whole row. A count of 3 with two stored cases gives 2.
  const std::size_t n = std::min<std::size_t>(std::max(Elem(m.AantalBasisBelastingenInCombinatie, ci), 0),
                                              gevallen.size());
  std::vector<CombinatieLid> leden;
  for (std::size_t j = 0; j < n; ++j) leden.push_back({gevallen[j], Elem(factoren, j)});
  return leden;
}

std::vector<std::vector<std::pair<int, double>>> LastCombinaties(const Model& m) {
  std::vector<std::vector<std::pair<int, double>>> lijst(static_cast<std::size_t>(std::max(m.AantalCombinaties, 0)));
  // With two base cases, members (1, 1.2), (3, 1.5), (2, 0.5) become (0, 1.2), (1, 0.5).
  for (std::size_t cb = 0; cb < lijst.size(); ++cb)
    for (const CombinatieLid& l : CombinatieLedenVan(m, static_cast<int>(cb) + 1))
      if (l.geval >= 1 && l.geval <= m.AantalBasisBelastingen) lijst[cb].push_back({l.geval - 1, l.factor});
  return lijst;
}

bool IsPrismatisch(const Model& m, int staaf) {
  const auto& p = m.StEig.PrismatischeStaaf;
  // Indexed by the bar number itself, not through Rij: bar 3 reads element 3.
  return staaf < 0 || static_cast<std::size_t>(staaf) >= p.size() || p[static_cast<std::size_t>(staaf)];
}

#include "loads2d/belastinggevallen.h"

#include <algorithm>
#include <cstddef>

#include "core/algemeen.h"
#include "model/model.h"
#include "model/staaflastsoort2d.h"
#include "model/staaflastsoort3d.h"
#include "numbers/format.h"
#include "texts/localizer.h"

namespace {

using tekstkort::T;

// ---- Rows of per-case tables ---------------------------------------------------------------

// Inserts an empty row at index i when the table reaches that far.
template <class V>
void RijIn(V& v, std::size_t i) {
  if (i <= v.size()) v.insert(v.begin() + static_cast<std::ptrdiff_t>(i), typename V::value_type{});
}
// Inserts a row at index i shaped as its neighbour (a row of the same length, cleared).
template <class V>
void GevormdeRijIn(V& v, std::size_t i) {
  if (i > v.size()) return;
  typename V::value_type rij{};
  if (!v.empty()) rij.resize(v[std::min(i, v.size() - 1)].size());
  v.insert(v.begin() + static_cast<std::ptrdiff_t>(i), std::move(rij));
}
template <class V>
void RijUit(V& v, std::size_t i) {
  if (i < v.size()) v.erase(v.begin() + static_cast<std::ptrdiff_t>(i));
}

// Applies `f(tabel, index)` to every table held per base case, index = case − 1; and
// `g(tabel, index)` to the tables whose rows keep a length (per node or per bar).
template <class Vlak, class Gevormd>
void VoorElkeGevalTabel(Model& m, std::size_t i, Vlak f, Gevormd g) {
  g(m.KnoopBelastingen, i);
  g(m.KnoopBelastingAanwezig, i);
  f(m.AantalKnoopBelastingen, i);
  for (StaafLastSoort2D soort : kStaafLastSoorten2D)
    VoorGevalTabellen2D(m, soort, [&](auto& v) { f(v, i); }, [&](auto& v) { g(v, i); });
  for (StaafLastSoort3D soort : kStaafLastSoorten3D)
    VoorGevalTabellen3D(m, soort, [&](auto& v) { f(v, i); }, [&](auto& v) { g(v, i); });
  f(m.StEig.HoutBelastingduurKlasse, i);
  for (auto& d : m.StEig.Draad) f(d.StaafNietAanwezig, i);
}

void GevalTabellenIn(Model& m, std::size_t i) {
  VoorElkeGevalTabel(
      m, i, [](auto& v, std::size_t j) { RijIn(v, j); }, [](auto& v, std::size_t j) { GevormdeRijIn(v, j); });
  // The 3D arbitrary loads of a new case: one empty load per bar in every direction.
  auto& w = m.WillekeurigeBelastingen3D;
  if (i < w.size() && w.size() > 1) {
    const auto& buur = w[i + 1 < w.size() ? i + 1 : i - 1];
    w[i].XRichting.resize(buur.XRichting.size());
    w[i].YRichting.resize(buur.YRichting.size());
    w[i].ZRichting.resize(buur.ZRichting.size());
  }
}

void GevalTabellenUit(Model& m, std::size_t i) {
  VoorElkeGevalTabel(
      m, i, [](auto& v, std::size_t j) { RijUit(v, j); }, [](auto& v, std::size_t j) { RijUit(v, j); });
}

// Every case number held by the model (combinations and prestress), mapped by `f`.
template <class F>
void HerNummerVerwijzingen(Model& m, F f) {
  for (auto& lijst : m.CombinatieBasisBelastingen)
    for (int& j : lijst) j = f(j);
  auto& kr = m.KrimpRelaxatie;
  if (kr.VoorspanBasisBelBijSpannen > 0) kr.VoorspanBasisBelBijSpannen = f(kr.VoorspanBasisBelBijSpannen);
  if (kr.VoorspanBasisBelNaSpannen > 0) kr.VoorspanBasisBelNaSpannen = f(kr.VoorspanBasisBelNaSpannen);
}

int AantalInCombinatie(const Model& m, std::size_t c) {
  return c < m.AantalBasisBelastingenInCombinatie.size() ? m.AantalBasisBelastingenInCombinatie[c] : 0;
}

// The combination arrays sized to AantalCombinaties + 1, each packed list to its count + 1.
void CombinatieMaten(Model& m) {
  const std::size_t n = static_cast<std::size_t>(std::max(0, m.AantalCombinaties)) + 1;
  m.CombinatieTeksten.resize(n);
  m.AantalBasisBelastingenInCombinatie.resize(n, 0);
  m.CombinatieBasisBelastingen.resize(n);
  m.CombinatieFactoren.resize(n);
  for (std::size_t c = 0; c < n; ++c) {
    int& k = m.AantalBasisBelastingenInCombinatie[c];
    k = std::clamp(k, 0, static_cast<int>(std::min(m.CombinatieBasisBelastingen[c].size(),
                                                    m.CombinatieFactoren[c].size())));
    m.CombinatieBasisBelastingen[c].resize(static_cast<std::size_t>(k) + 1, 0);
    m.CombinatieFactoren[c].resize(static_cast<std::size_t>(k) + 1, 0.0);
  }
}

// Removes case j from the packed lists of combination index c.
void HaalUitCombinatie(Model& m, std::size_t c, int j) {
  auto& nrs = m.CombinatieBasisBelastingen[c];
  auto& fs = m.CombinatieFactoren[c];
  int& k = m.AantalBasisBelastingenInCombinatie[c];
  for (int p = 0; p < k; ++p) {
    if (nrs[static_cast<std::size_t>(p)] != j) continue;
    nrs.erase(nrs.begin() + p);
    fs.erase(fs.begin() + p);
    --k;
    return;
  }
}

}  // namespace

int AardbevingPlus1(const Model& m) { return m.Aardbeving.Ingeschakeld ? 1 : 0; }

void OpenBelastingGevallen(Model& m) {
  const std::size_t n = static_cast<std::size_t>(std::max(0, m.AantalBasisBelastingen + AardbevingPlus1(m))) + 1;
  if (m.BasisBelastingTeksten.size() < n) m.BasisBelastingTeksten.resize(n);
  CombinatieMaten(m);
}

std::string BasisTekst(const Model& m, int k) {
  if (k < 1 || static_cast<std::size_t>(k) >= m.BasisBelastingTeksten.size()) return {};
  return Bijgesneden(m.BasisBelastingTeksten[static_cast<std::size_t>(k)]);
}

void ZetBasisTekst(Model& m, int k, const std::string& tekst) {
  if (k < 1) return;
  if (m.BasisBelastingTeksten.size() <= static_cast<std::size_t>(k))
    m.BasisBelastingTeksten.resize(static_cast<std::size_t>(k) + 1);
  m.BasisBelastingTeksten[static_cast<std::size_t>(k)] = tekst;
}

void TussenVoegenBasisBelasting(Model& m, int k) {
  if (k < 1 || k > m.AantalBasisBelastingen + 1) throw std::out_of_range("base load case " + std::to_string(k));
  OpenBelastingGevallen(m);
  // 1. The description and every per-case table get a row at the new case.
  m.BasisBelastingTeksten.insert(m.BasisBelastingTeksten.begin() + k, std::string());
  GevalTabellenIn(m, static_cast<std::size_t>(k - 1));
  // 2. References to cases from k on move up; the earthquake case moves with n.
  HerNummerVerwijzingen(m, [k](int j) { return j >= k ? j + 1 : j; });
  if (m.AantalBasisBelastingenZonderVoorspanning > 0 && k <= m.AantalBasisBelastingenZonderVoorspanning + 1)
    ++m.AantalBasisBelastingenZonderVoorspanning;
  ++m.AantalBasisBelastingen;
  if (m.Aardbeving.Ingeschakeld) m.Aardbeving.Belastinggeval = m.AantalBasisBelastingen + 1;
}

std::vector<int> CombinatiesAlleenMet(const Model& m, int k) {
  std::vector<int> r;
  for (int c = 1; c <= m.AantalCombinaties; ++c) {
    const std::size_t i = static_cast<std::size_t>(c - 1);
    if (AantalInCombinatie(m, i) == 1 && !m.CombinatieBasisBelastingen[i].empty() &&
        m.CombinatieBasisBelastingen[i][0] == k)
      r.push_back(c);
  }
  return r;
}

std::vector<int> VerwijderenBasisBelasting(Model& m, int k, int taal) {
  if (k < 1 || k > m.AantalBasisBelastingen) throw std::out_of_range("base load case " + std::to_string(k));
  // 1. Refusals, before anything changes.
  if (m.AantalBasisBelastingen <= 1)
    throw GevalFout(EigenTekst(taal, "Er moet ten minste één basisbelastinggeval blijven.",
                               "At least one base load case must remain.",
                               "Mindestens ein Grundlastfall muss bleiben."));
  OpenBelastingGevallen(m);
  const std::vector<int> leeg = CombinatiesAlleenMet(m, k);
  if (!leeg.empty())
    throw GevalFout(T(taal, 3710) + StrInt(leeg.front(), 4) + T(taal, 3711) +
                    EigenTekst(taal, " (na verwijderen van basisbelastinggeval ", " (after removing base load case ",
                               " (nach Entfernen des Grundlastfalls ") +
                    std::to_string(k) + ")");
  const auto& kr = m.KrimpRelaxatie;
  if (kr.VoorspanBasisBelBijSpannen == k || kr.VoorspanBasisBelNaSpannen == k)
    throw GevalFout(EigenTekst(taal, "Basisbelastinggeval ", "Base load case ", "Grundlastfall ") + std::to_string(k) +
                    EigenTekst(taal, " is een voorspangeval en kan niet worden verwijderd.",
                               " is a prestress case and cannot be removed.",
                               " ist ein Vorspannfall und kann nicht entfernt werden."));

  // 2. The case leaves every combination.
  std::vector<int> geraakt;
  for (int c = 1; c <= m.AantalCombinaties; ++c) {
    const std::size_t i = static_cast<std::size_t>(c - 1);
    const int voor = AantalInCombinatie(m, i);
    HaalUitCombinatie(m, i, k);
    if (AantalInCombinatie(m, i) != voor) geraakt.push_back(c);
  }
  // 3. Its rows go; later cases move down.
  m.BasisBelastingTeksten.erase(m.BasisBelastingTeksten.begin() + k);
  GevalTabellenUit(m, static_cast<std::size_t>(k - 1));
  HerNummerVerwijzingen(m, [k](int j) { return j > k ? j - 1 : j; });
  if (m.AantalBasisBelastingenZonderVoorspanning > 0 && k <= m.AantalBasisBelastingenZonderVoorspanning)
    --m.AantalBasisBelastingenZonderVoorspanning;
  --m.AantalBasisBelastingen;
  if (m.Aardbeving.Ingeschakeld) m.Aardbeving.Belastinggeval = m.AantalBasisBelastingen + 1;
  return geraakt;
}

std::vector<int> ZetAantalBasisBelastingen(Model& m, int n, int taalOffset) {
  n = std::max(n, 1);
  OpenBelastingGevallen(m);
  // 1. Fewer cases: refused before anything changes when a combination would keep no case
  //    or a prestress case would go.
  const int oud = m.AantalBasisBelastingen;
  if (n < oud) {
    const int aardbeving = AardbevingPlus1(m) ? oud + 1 : 0;
    for (int c = 1; c <= m.AantalCombinaties; ++c) {
      const std::size_t i = static_cast<std::size_t>(c - 1);
      const int k = AantalInCombinatie(m, i);
      bool blijft = k == 0;  // an empty combination is the combination window's to refuse
      for (int p = 0; p < k && !blijft; ++p) {
        const int j = m.CombinatieBasisBelastingen[i][static_cast<std::size_t>(p)];
        blijft = j <= n || j == aardbeving;
      }
      if (!blijft)
        throw GevalFout(T(taalOffset, 3710) + StrInt(c, 4) + T(taalOffset, 3711) +
                        EigenTekst(taalOffset, " (bij ", " (with ", " (bei ") + std::to_string(n) +
                        EigenTekst(taalOffset, " basisbelastinggevallen)", " base load cases)", " Grundlastfällen)"));
    }
    for (int j : {m.KrimpRelaxatie.VoorspanBasisBelBijSpannen, m.KrimpRelaxatie.VoorspanBasisBelNaSpannen})
      if (j > n && j <= oud)
        throw GevalFout(EigenTekst(taalOffset, "Basisbelastinggeval ", "Base load case ", "Grundlastfall ") +
                        std::to_string(j) +
                        EigenTekst(taalOffset, " is een voorspangeval en kan niet worden verwijderd.",
                                   " is a prestress case and cannot be removed.",
                                   " ist ein Vorspannfall und kann nicht entfernt werden."));
  }
  // 2. Empty cases added at the end, or the last ones removed with their loads.
  while (m.AantalBasisBelastingen < n) TussenVoegenBasisBelasting(m, m.AantalBasisBelastingen + 1);
  std::vector<int> geraakt;
  while (m.AantalBasisBelastingen > n)
    for (int c : VerwijderenBasisBelasting(m, m.AantalBasisBelastingen, taalOffset)) geraakt.push_back(c);
  std::sort(geraakt.begin(), geraakt.end());
  geraakt.erase(std::unique(geraakt.begin(), geraakt.end()), geraakt.end());
  return geraakt;
}

std::string VerlorenCombinatieTekst(int taalOffset, const std::vector<int>& combinaties) {
  if (combinaties.empty()) return {};
  std::string lijst;
  for (int c : combinaties) lijst += (lijst.empty() ? "" : ", ") + std::to_string(c);
  return EigenTekst(taalOffset, "De verwijderde basisbelastinggevallen zijn ook uit belastingcombinatie(s) ",
                    "The removed base load cases have also been taken out of load combination(s) ",
                    "Die entfernten Grundlastfälle wurden auch aus Lastkombination(en) ") +
         lijst +
         EigenTekst(taalOffset, " gehaald; de latere gevallen zijn doorgenummerd.",
                    "; later cases have been renumbered.", " entfernt; spätere Fälle wurden umnummeriert.");
}

// ---- Combinations --------------------------------------------------------------------------

void ZetAantalCombinaties(Model& m, int aantal) {
  m.AantalCombinaties = std::max(aantal, 0);
  const std::size_t n = static_cast<std::size_t>(m.AantalCombinaties) + 1;
  // Rows beyond the count are dropped, so that a later rise starts with empty combinations
  // (the spare row of each array included).
  if (m.CombinatieTeksten.size() > n) m.CombinatieTeksten.resize(n);
  if (m.AantalBasisBelastingenInCombinatie.size() > n - 1) m.AantalBasisBelastingenInCombinatie.resize(n - 1);
  if (m.CombinatieBasisBelastingen.size() > n - 1) m.CombinatieBasisBelastingen.resize(n - 1);
  if (m.CombinatieFactoren.size() > n - 1) m.CombinatieFactoren.resize(n - 1);
  CombinatieMaten(m);
}

void TussenVoegenCombinatie(Model& m, int c) {
  if (c < 1 || c > m.AantalCombinaties + 1) throw std::out_of_range("combination " + std::to_string(c));
  CombinatieMaten(m);
  const std::size_t i = static_cast<std::size_t>(c - 1);
  m.CombinatieTeksten.insert(m.CombinatieTeksten.begin() + c, std::string());
  m.AantalBasisBelastingenInCombinatie.insert(m.AantalBasisBelastingenInCombinatie.begin() + static_cast<std::ptrdiff_t>(i), 0);
  m.CombinatieBasisBelastingen.insert(m.CombinatieBasisBelastingen.begin() + static_cast<std::ptrdiff_t>(i), {0});
  m.CombinatieFactoren.insert(m.CombinatieFactoren.begin() + static_cast<std::ptrdiff_t>(i), {0.0});
  ++m.AantalCombinaties;
  CombinatieMaten(m);
}

void VerwijderenCombinatie(Model& m, int c) {
  if (c < 1 || c > m.AantalCombinaties) throw std::out_of_range("combination " + std::to_string(c));
  CombinatieMaten(m);
  const std::size_t i = static_cast<std::size_t>(c - 1);
  m.CombinatieTeksten.erase(m.CombinatieTeksten.begin() + c);
  m.AantalBasisBelastingenInCombinatie.erase(m.AantalBasisBelastingenInCombinatie.begin() + static_cast<std::ptrdiff_t>(i));
  m.CombinatieBasisBelastingen.erase(m.CombinatieBasisBelastingen.begin() + static_cast<std::ptrdiff_t>(i));
  m.CombinatieFactoren.erase(m.CombinatieFactoren.begin() + static_cast<std::ptrdiff_t>(i));
  --m.AantalCombinaties;
  CombinatieMaten(m);
}

bool NeemtDeel(const Model& m, int c, int j) {
  if (c < 1) return false;
  const std::size_t i = static_cast<std::size_t>(c - 1);
  const int k = AantalInCombinatie(m, i);
  if (i >= m.CombinatieBasisBelastingen.size()) return false;
  const auto& nrs = m.CombinatieBasisBelastingen[i];
  for (int p = 0; p < k && static_cast<std::size_t>(p) < nrs.size(); ++p)
    if (nrs[static_cast<std::size_t>(p)] == j) return true;
  return false;
}

double CombinatieFactor(const Model& m, int c, int j) {
  if (c < 1) return 1.0;
  const std::size_t i = static_cast<std::size_t>(c - 1);
  const int k = AantalInCombinatie(m, i);
  if (i >= m.CombinatieBasisBelastingen.size() || i >= m.CombinatieFactoren.size()) return 1.0;
  for (int p = 0; p < k; ++p) {
    const std::size_t q = static_cast<std::size_t>(p);
    if (q < m.CombinatieBasisBelastingen[i].size() && q < m.CombinatieFactoren[i].size() &&
        m.CombinatieBasisBelastingen[i][q] == j)
      return m.CombinatieFactoren[i][q];
  }
  return 1.0;
}

void ZetDeelname(Model& m, int c, int j, bool deel, double factor) {
  if (c < 1 || c > m.AantalCombinaties || j < 1) return;
  CombinatieMaten(m);
  const std::size_t i = static_cast<std::size_t>(c - 1);
  if (!deel) {
    HaalUitCombinatie(m, i, j);
  } else if (!NeemtDeel(m, c, j)) {
    auto& nrs = m.CombinatieBasisBelastingen[i];
    auto& fs = m.CombinatieFactoren[i];
    int& k = m.AantalBasisBelastingenInCombinatie[i];
    int p = 0;
    while (p < k && nrs[static_cast<std::size_t>(p)] < j) ++p;
    nrs.insert(nrs.begin() + p, j);
    fs.insert(fs.begin() + p, factor);
    ++k;
  }
  CombinatieMaten(m);
}

bool ZetCombinatieFactor(Model& m, int c, int j, double factor) {
  if (c < 1 || c > m.AantalCombinaties) return false;
  const std::size_t i = static_cast<std::size_t>(c - 1);
  const int k = AantalInCombinatie(m, i);
  for (int p = 0; p < k; ++p) {
    const std::size_t q = static_cast<std::size_t>(p);
    if (m.CombinatieBasisBelastingen[i][q] == j) {
      m.CombinatieFactoren[i][q] = factor;
      return true;
    }
  }
  return false;
}

std::string CombinatieFout(const Model& m, int taalOffset) {
  const int hoogste = m.AantalBasisBelastingen + AardbevingPlus1(m);
  for (int c = 1; c <= m.AantalCombinaties; ++c) {
    const std::size_t i = static_cast<std::size_t>(c - 1);
    const int k = AantalInCombinatie(m, i);
    if (k == 0) return T(taalOffset, 3710) + StrInt(c, 4) + T(taalOffset, 3711);
    for (int p = 0; p < k; ++p) {
      const int j = m.CombinatieBasisBelastingen[i][static_cast<std::size_t>(p)];
      if (j < 1 || j > hoogste)
        return T(taalOffset, 3710) + StrInt(c, 4) + ": " +
               EigenTekst(taalOffset, "basisbelastinggeval ", "base load case ", "Grundlastfall ") +
               std::to_string(j) +
               EigenTekst(taalOffset, " bestaat niet (1 tot ", " does not exist (1 to ", " existiert nicht (1 bis ") +
               std::to_string(hoogste) + ")";
    }
  }
  return {};
}

std::string FactorTekst(double f) { return Bijgesneden(StrFixed(f, 7, 3)); }

/*
 * Searches the result tables of a run for infinities and NaNs and words the messages about them.
 * Small templates test a row or a table of rows; the search functions apply them slot by slot and
 * return the first case that fails, and ZoekNietEindig decides which of those findings is
 * reported. Nothing is changed in the results, and a result that is absent is skipped.
 */
#include "calculation/eindigeuitkomst.h"

#include <cmath>
#include <cstddef>
#include <vector>

#include "dynamics/eigenfrequenties.h"
#include "earthquake/modaal.h"
#include "numbers/bereik.h"
#include "report/rapportschrijver.h"
#include "solver2d/berekening2d.h"
#include "solver3d/berekening3d.h"
#include "texts/localizer.h"

namespace {

// An empty row counts as finite. The elements must be numbers, so tables of rows go through
// RijenEindig instead.
template <typename Reeks>
bool AllesEindig(const Reeks& reeks) {
  for (const auto& x : reeks)
    if (!std::isfinite(x)) return false;
  return true;
}

template <typename Reeks>
bool RijenEindig(const std::vector<Reeks>& rijen) {
  for (const auto& rij : rijen)
    if (!AllesEindig(rij)) return false;
  return true;
}

/// Row `i` of a table of rows, finite when the table has no such row.
template <typename Rij>
bool RijEindig(const std::vector<Rij>& tabel, std::size_t i) {
  // Tables may differ in length: one that ends before row i raises no objection, so the search can
  // run on to the end of the longest.
  return i >= tabel.size() || AllesEindig(tabel[i]);
}

/// Rows of rows: [slot][node] in the reaction tables.
template <typename Rij>
bool RijVanRijenEindig(const std::vector<std::vector<Rij>>& tabel, std::size_t i) {
  return i >= tabel.size() || RijenEindig(tabel[i]);
}

// Slots count from 0 with the base cases first: with 3 base cases, slot 2 is base case 3 and slot
// 5 is combination 5 − 3 + 1 = 3.
NietEindigGeval Slot(int slot, int basisGevallen) {
  if (slot < basisGevallen) return {NietEindigGeval::Soort::BasisGeval, slot + 1};
  return {NietEindigGeval::Soort::Combinatie, slot - basisGevallen + 1};
}

std::optional<NietEindigGeval> Zoek2D(const Resultaten2D& r) {
  // The reactions sit in separate tables for base cases and combinations, so their lengths are
  // added; the other tables hold both in one series.
  const std::size_t slots = std::max({r.KnoopVerplaatsingen.size(), r.Staafkrachten.size(), r.Staafkrachten2.size(),
                                      r.OplegReacties2D.size() + r.OplegReacties2DCombinaties.size()});
  const std::size_t basis = static_cast<std::size_t>(std::max(r.AantalBasisBelastingen, 0));
  for (std::size_t s = 0; s < slots; ++s) {
    // Combination reactions count from 0 again in their own table, hence s − basis.
    const bool reacties = s < basis ? RijVanRijenEindig(r.OplegReacties2D, s)
                                    : RijVanRijenEindig(r.OplegReacties2DCombinaties, s - basis);
    if (!RijEindig(r.KnoopVerplaatsingen, s) || !RijEindig(r.Staafkrachten, s) || !RijEindig(r.Staafkrachten2, s) ||
        !reacties)
      return Slot(static_cast<int>(s), r.AantalBasisBelastingen);
  }
  return std::nullopt;
}

std::optional<NietEindigGeval> Zoek3D(const Resultaten3D& r) {
  const std::size_t slots = std::max({r.Verplaatsingen3D.size(), r.StaafKrachten.size(), r.StaafKrachtenExc.size(),
                                      r.OplegReacties3D.size()});
  for (std::size_t s = 0; s < slots; ++s)
    if (!RijEindig(r.Verplaatsingen3D, s) || !RijEindig(r.StaafKrachten, s) || !RijEindig(r.StaafKrachtenExc, s) ||
        !RijVanRijenEindig(r.OplegReacties3D, s))
      return Slot(static_cast<int>(s), r.AantalBasisBelastingen);
  return std::nullopt;
}

std::optional<NietEindigGeval> ZoekEigen(const EigenResultaten& e) {
  // The longer of the two, so that a mode present in only one of them is still examined.
  const std::size_t modes = std::max(e.EigenWaarden.size(), e.Vormen.size());
  for (std::size_t j = 0; j < modes; ++j)
    if ((j < e.EigenWaarden.size() && !std::isfinite(e.EigenWaarden[j])) || !RijEindig(e.Vormen, j))
      return NietEindigGeval{NietEindigGeval::Soort::Mode, static_cast<int>(j) + 1};
  return std::nullopt;
}

bool AardbevingEindig(const AardbevingResultaten& a) {
  // The tables are judged together, since the earthquake results are reported as one case without
  // a number.
  return RijenEindig(a.Factor) && RijenEindig(a.F) && AllesEindig(a.V) && RijenEindig(a.UTotAardbeving) &&
         RijenEindig(a.ModeKrachten) && RijenEindig(a.StaafKrCQC_SRSS) && RijenEindig(a.PlotPB) &&
         AllesEindig(a.MaxNormaalKracht) && RijenEindig(a.StaafKrachtenGlobaal) && RijenEindig(a.OplegReacties);
}

}  // namespace

std::optional<NietEindigGeval> ZoekNietEindig(const RekenResultaten& r) {
  // The base cases first, then what is built on them: modes, the earthquake case, and
  // the combinations that take it in.
  std::optional<NietEindigGeval> statisch;
  if (r.Statisch2D) statisch = Zoek2D(*r.Statisch2D);
  if (!statisch && r.Statisch3D) statisch = Zoek3D(*r.Statisch3D);
  // The searches return the lowest failing slot, so a combination here means that the base cases
  // before it are finite. It is held back until the modes and the earthquake results have been
  // checked, as a fault there may be its source.
  if (statisch && statisch->soort == NietEindigGeval::Soort::BasisGeval) return statisch;
  if (r.Eigen)
    if (const auto mode = ZoekEigen(*r.Eigen)) return mode;
  if (r.Aardbeving && !AardbevingEindig(*r.Aardbeving)) return NietEindigGeval{NietEindigGeval::Soort::Aardbeving, 0};
  return statisch;
}

std::string NietEindigMelding(const NietEindigGeval& g, int taalOffset) {
  auto T = [&](int n) { return TResourceLocalizer::Tekst(taalOffset, n); };
  std::string geval;
  switch (g.soort) {
    case NietEindigGeval::Soort::BasisGeval: geval = T(9262) + std::to_string(g.nummer); break;
    case NietEindigGeval::Soort::Combinatie: geval = T(9263) + std::to_string(g.nummer); break;
    case NietEindigGeval::Soort::Mode: geval = T(9264) + std::to_string(g.nummer); break;
    // The one kind with no number to append.
    case NietEindigGeval::Soort::Aardbeving: geval = T(9265); break;
  }
  return T(9260) + geval + T(9261);
}

std::string OnnauwkeurigheidsMelding(const RekenResultaten& r, int taalOffset) {
  std::vector<int> gevallen;
  // The 3D estimates are read only when there is no 2D result.
  if (r.Statisch2D) gevallen = OnnauwkeurigeGevallen(r.Statisch2D->FoutSchattingen);
  else if (r.Statisch3D) gevallen = OnnauwkeurigeGevallen(r.Statisch3D->FoutSchattingen);
  if (gevallen.empty()) return {};
  return TResourceLocalizer::Tekst(taalOffset, 9551) + NummerLijstTekst(gevallen);
}

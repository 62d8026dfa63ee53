/*
 * Finds out why a static system failed to solve and words the finding as an English message.
 * DiagnoseerStelsel looks at the element matrices, then the loads, then, after a failed
 * substitution, the displacements, and stops at the first cause; what remains goes to
 * ExtraPrecisie, which factorises again in long double. The resulting StelselDiagnose is passed to
 * StelselDiagnoseMelding, where its soort decides which other fields are read. Equations, load
 * cases and element slots count from 0, nodes and positions from 1, so the two small helpers
 * translate an equation into a node.
 */
#include "numerics/stelseldiagnose.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <vector>

namespace {

constexpr const char* kSlechtGeconditioneerdSingulier =
    "The structure is ill-conditioned: its stiffness matrix is singular within the precision of "
    "the calculation, although a calculation with more digits finds the structure held (for "
    "instance a very long chain of short bars, or values near the limits of the range of "
    "numbers). Its results are not given.";

/// The node (1-based) of each position (1-based); 0 where none.
std::vector<int> KnoopVanPositie(const std::vector<int>& positie) {
  // Inverts the node-to-position table: positie {0, 2, 1} gives knoop[2] = 1 and knoop[1] = 2.
  // Entry 0 is unused, and a position beyond the table is skipped instead of being written outside
  // it.
  std::vector<int> knoop(positie.size() + 1, 0);
  for (std::size_t n = 1; n < positie.size(); ++n)
    if (positie[n] >= 1 && static_cast<std::size_t>(positie[n]) < knoop.size())
      knoop[static_cast<std::size_t>(positie[n])] = static_cast<int>(n);
  return knoop;
}

/// The node of equation q.
int KnoopVan(const std::vector<int>& knoopVanPositie, int d, std::size_t q) {
  // Each position owns d consecutive equations: with d = 3, equation 7 gives 7 / 3 + 1 = position
  // 3.
  const std::size_t p = q / static_cast<std::size_t>(d) + 1;
  return p < knoopVanPositie.size() ? knoopVanPositie[p] : 0;
}

/// The element slot of the first matrix term that is not finite; `aantal` when none.
std::size_t NietEindigElement(const StelselElementen& el, int d) {
  const std::size_t m = 2 * static_cast<std::size_t>(d);
  std::vector<double> K(m * m);
  for (std::size_t e = 0; e < el.Aantal(); ++e) {
    if (!el.DoetMee(e)) continue;
    el.Matrices(e, K.data(), nullptr);
    for (double x : K)
      if (!std::isfinite(x)) return e;
  }
  return el.Aantal();
}

/// The factorisation in extended precision (L·D·Lᵀ in the band of the run's node order):
/// Instabiel at the first pivot not above kExtraPrecisieGrens times its diagonal term,
/// else SlechtGeconditioneerd with the smallest relative pivot; Onbekend beyond the limits.
StelselDiagnose ExtraPrecisie(const LineairStelsel& s, std::size_t maxBytes, double maxWerk) {
  StelselDiagnose uit;
  const int d = s.Vrijheden();
  const std::size_t nE = s.AantalVergelijkingen(), m = 2 * static_cast<std::size_t>(d);
  const StelselElementen& el = s.Elementen();
  const std::vector<int>& pos = s.Positie();
  const std::vector<Randvoorwaarde>& rv = s.Randvoorwaarden();
  // An empty system stays Onbekend; leaving here also keeps nE - 1 below from wrapping around.
  if (nE == 0) return uit;
  // 1. The band: the largest distance of two coupled equations.
  std::size_t w = static_cast<std::size_t>(d) - 1;
  for (std::size_t e = 0; e < el.Aantal(); ++e) {
    if (!el.DoetMee(e)) continue;
    const auto k = el.Knopen(e);
    const auto pi = static_cast<std::size_t>(pos.at(static_cast<std::size_t>(k[0])));
    const auto pj = static_cast<std::size_t>(pos.at(static_cast<std::size_t>(k[1])));
    // With d = 3, positions 2 and 5 hold equations 3..5 and 12..14, so their farthest pair lies 14
    // - 3 = 3·3 + 2 = 11 apart. The start value d - 1 covers the coupling inside one node.
    w = std::max(w, static_cast<std::size_t>(d) * (std::max(pi, pj) - std::min(pi, pj)) + static_cast<std::size_t>(d) - 1);
  }
  w = std::min(w, nE - 1);
  const std::size_t B = w + 1;
  const double n = static_cast<double>(nE), b = static_cast<double>(B);
  // Compared in double, where the products cannot wrap as they could in size_t, and before
  // anything large is allocated. Each of the n pivots costs about b²/2 operations.
  if (n * b * sizeof(long double) > static_cast<double>(maxBytes) || n * b * b / 2 > maxWerk) return uit;

  // 2. The system as the run holds it: a prescribed equation drops out (its diagonal 1),
  //    a spring adds to its diagonal. Row k holds K(k, k … k + w).
  auto vrij = [&](std::size_t q) { return q >= rv.size() || !rv[q].voorgeschreven; };
  std::vector<long double> a(nE * B, 0.0L);
  std::vector<double> K(m * m);
  std::vector<std::size_t> q(m);
  for (std::size_t e = 0; e < el.Aantal(); ++e) {
    if (!el.DoetMee(e)) continue;
    el.Matrices(e, K.data(), nullptr);
    const auto k = el.Knopen(e);
    for (std::size_t c = 0; c < static_cast<std::size_t>(d); ++c) {
      q[c] = s.Vergelijking(k[0], static_cast<int>(c));
      q[static_cast<std::size_t>(d) + c] = s.Vergelijking(k[1], static_cast<int>(c));
    }
    for (std::size_t i = 0; i < m; ++i)
      for (std::size_t j = 0; j < m; ++j)
        if (q[i] <= q[j] && vrij(q[i]) && vrij(q[j])) a[q[i] * B + (q[j] - q[i])] += K[m * i + j];
  }
  for (std::size_t r = 0; r < nE; ++r) {
    if (!vrij(r)) a[r * B] = 1.0L;
    else if (rv[r].veer != 0) a[r * B] += rv[r].veer;
  }

  // 3. The elimination, pivot after pivot, each tested against its diagonal term.
  std::vector<long double> begin(nE);
  // The elimination overwrites the diagonal, so the terms the pivots are measured against are
  // copied first.
  for (std::size_t r = 0; r < nE; ++r) begin[r] = a[r * B];
  long double kleinste = std::numeric_limits<long double>::infinity();
  const std::vector<int> knoopVan = KnoopVanPositie(pos);
  // Pivots are taken in equation order without row exchanges, which keeps the fill inside the
  // band.
  for (std::size_t k = 0; k < nE; ++k) {
    const long double* rijK = &a[k * B];
    const long double pivot = rijK[0];
    // Both comparisons are negated so that a NaN counts as a failure too. A free equation without
    // any stiffness has begin 0 and fails at once; with begin 1000 the pivot must exceed 1e-13.
    if (!(begin[k] > 0) || !(pivot > static_cast<long double>(kExtraPrecisieGrens) * begin[k])) {
      uit.soort = StelselDiagnose::Soort::Instabiel;
      uit.knoop = KnoopVan(knoopVan, d, k);
      uit.kleinstePivot = begin[k] > 0 ? static_cast<double>(pivot / begin[k]) : 0.0;
      return uit;
    }
    kleinste = std::min(kleinste, pivot / begin[k]);
    const std::size_t laatste = std::min(k + w, nE - 1);
    // Row k reaches at most w equations further, so with w = 2 and k = 3 only rows 4 and 5 change.
    // Symmetry lets f come from row k itself, and the part left of each diagonal is not stored.
    for (std::size_t i = k + 1; i <= laatste; ++i) {
      const long double f = rijK[i - k] / pivot;
      if (f == 0) continue;
      long double* rijI = &a[i * B];
      for (std::size_t j = i; j <= laatste; ++j) rijI[j - i] -= f * rijK[j - k];
    }
  }
  uit.soort = StelselDiagnose::Soort::SlechtGeconditioneerd;
  uit.kleinstePivot = static_cast<double>(kleinste);
  return uit;
}

}  // namespace

StelselDiagnose DiagnoseerStelsel(const LineairStelsel& stelsel, const StelselUitkomst& stap,
                                  std::size_t maxBytes, double maxWerk) {
  StelselDiagnose uit;
  const int d = stelsel.Vrijheden();
  const std::vector<int> knoopVan = KnoopVanPositie(stelsel.Positie());
  // 1. A stiffness that is not finite.
  const std::size_t e = NietEindigElement(stelsel.Elementen(), d);
  if (e < stelsel.Elementen().Aantal()) {
    uit.soort = StelselDiagnose::Soort::NietEindigeStijfheid;
    uit.element = e;
    return uit;
  }
  // 2. A load that is not finite.
  const GevalVectoren& f = stelsel.Lasten();
  for (std::size_t c = 0; c < f.size(); ++c)
    for (std::size_t r = 0; r < f[c].size(); ++r)
      if (!std::isfinite(f[c][r])) {
        uit.soort = StelselDiagnose::Soort::NietEindigeLast;
        uit.geval = static_cast<int>(c);
        uit.knoop = KnoopVan(knoopVan, d, r);
        return uit;
      }
  // 3. A solution that left the range of numbers: the case, and its largest load.
  if (stap.code == "4" && stap.knoop == 0) {
    const GevalVectoren& u = stelsel.Verplaatsingen();
    for (std::size_t c = 0; c < u.size(); ++c) {
      if (std::all_of(u[c].begin(), u[c].end(), [](double x) { return std::isfinite(x); })) continue;
      uit.soort = StelselDiagnose::Soort::NietEindigResultaat;
      uit.geval = static_cast<int>(c);
      if (c < f.size() && !f[c].empty()) {
        const auto grootste = std::max_element(f[c].begin(), f[c].end(),
                                               [](double x, double y) { return std::fabs(x) < std::fabs(y); });
        // Step 2 found the loads finite, so the comparison by size is well defined. A case with
        // only zero loads keeps knoop 0, and the message then leaves the node out.
        if (*grootste != 0) uit.knoop = KnoopVan(knoopVan, d, static_cast<std::size_t>(grootste - f[c].begin()));
      }
      return uit;
    }
    // Displacements that are all finite leave soort at Onbekend, for which the message is empty.
    return uit;
  }
  // 4. A failed pivot: once more with more digits.
  return ExtraPrecisie(stelsel, maxBytes, maxWerk);
}

std::string StelselDiagnoseMelding(const StelselDiagnose& d, std::size_t staven, int knoop, int richting,
                                   int vrijheden) {
  using Soort = StelselDiagnose::Soort;
  // Only the two branches that concern a load case use this text; for them geval was set, and
  // index 0 reads as load case 1.
  const std::string geval = "load case " + std::to_string(d.geval + 1);
  switch (d.soort) {
    case Soort::SlechtGeconditioneerd: {
      // The place comes from the run's own failed pivot, because ExtraPrecisie leaves d.knoop at 0
      // when it finds the structure held.
      const std::string plaats = InstabielePlaatsMelding(knoop, richting, vrijheden);
      return std::string(kSlechtGeconditioneerdSingulier) + (plaats.empty() ? "" : " " + plaats);
    }
    case Soort::NietEindigeStijfheid:
      if (d.element < staven)
        return "Arithmetic overflow: the stiffness of bar " + std::to_string(d.element + 1) +
               " is not a finite number; its E-modulus, section values or length are out of range.";
      return "Arithmetic overflow: the stiffness of a disc element is not a finite number; the disc's "
             "E-modulus or thickness is out of range.";
    case Soort::NietEindigeLast:
      return "Arithmetic overflow: a load of " + geval +
             (d.knoop > 0 ? " at node " + std::to_string(d.knoop) : std::string()) +
             " is not a finite number; the loads of that case are out of range.";
    case Soort::NietEindigResultaat:
      return "Arithmetic overflow: the displacements of " + geval +
             " are not finite numbers; its loads" +
             (d.knoop > 0 ? " (the largest at node " + std::to_string(d.knoop) + ")" : std::string()) +
             " are out of range for the stiffness of the structure.";
    case Soort::Instabiel:
    case Soort::Onbekend:
      break;
  }
  return {};
}

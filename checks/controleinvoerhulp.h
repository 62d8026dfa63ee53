#pragma once
// What the 2D and 3D input checks share (checks/controleinvoer2d.h,
// checks/controleinvoer3d.h): composing and reporting finding lines, reading model tables
// that may be shorter than their counts, and the checks that are the same in both modes.
// Internal to the checks; everything lives in namespace controleinvoer.

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "core/modeltypes.h"

class Model;
class Shell;
struct Instellingen;

namespace controleinvoer {

/// Composes finding lines from the numbered texts and reports them. A finding that is an
/// error also sets `fout`; a warning only adds its line.
class Melder {
 public:
  Melder(const Instellingen& s, Shell& shell) : instellingen(s), shell(shell) {}

  /// The text at `positie` in the current language.
  std::string T(int positie) const;
  /// An integer as written in findings: plain, or padded on the left to `breedte`.
  static std::string Getal(long long i, int breedte = 0);

  /// One numbered line in the input-error window that stops the calculation.
  void Fout(const std::string& regel);
  /// One numbered line in the input-error window that does not stop it.
  void Waarschuwing(const std::string& regel);

  const Instellingen& instellingen;
  Shell& shell;
  bool fout = false;
};

/// Element `i` of `v`, or `standaard` when `v` is shorter (or `i` negative).
template <class T>
T Elem(const std::vector<T>& v, long long i, T standaard = T{}) {
  if (i < 0 || static_cast<std::size_t>(i) >= v.size()) return standaard;
  return v[static_cast<std::size_t>(i)];
}

/// Element [rij][kolom] of a table of rows, or `standaard` when either is missing.
double Waarde(const std::vector<std::vector<double>>& tabel, long long rij, long long kolom,
              double standaard = 0.0);

/// Makes `v` at least `n` long; entries it has stay, new ones are value-initialised. A
/// table is never shortened: a spare row an input window keeps is not the checks' to drop.
template <class V>
void ZorgLengte(V& v, long long n) {
  if (n > 0 && v.size() < static_cast<std::size_t>(n)) v.resize(static_cast<std::size_t>(n));
}

/// Makes Opleggingen at least n + 1 rows of `richtingen` values. Rows and values that
/// were missing become free (VrijeWaarde): a node whose support was never entered is not
/// supported, and must not turn into a fixed one.
void ZorgOpleggingen(Model& m, int richtingen);

/// Prescribed value of node `knoop` in direction `richting`; free when the table lacks it.
double Oplegging(const Model& m, long long knoop, long long richting);

/// End node (`einde` 0 node I, 1 node J) of bar `staaf` (1-based); 0 when the table
/// lacks the bar.
int StaafKnoop(const Model& m, int staaf, int einde);

/// Whether both end nodes of bar `staaf` are nodes of the model (1..AantalKnopen). Other
/// bars are reported by the end-node check and kept out of every length computation.
bool GeldigeEindknopen(const Model& m, int staaf);

/// The coincidence tolerances: a thousandth of the extent of the node coordinates along
/// each axis; without nodes 2e36. With `tweeD` the Z tolerance is left alone.
void BepaalCoordinaatToleranties(const Model& m, double& tolX, double& tolY, double& tolZ,
                                 bool tweeD);

/// Reports every pair of nodes i < j that coincide within the tolerances (in X and Y, and
/// in Z unless `tweeD`), then one hint line when any pair was found. Errors.
void MeldSamenvallendeKnopen(const Model& m, Melder& melder, bool tweeD);

/// Whether the chains of reinforced bars in `combStaaf` (entry b − 1 positive for a bar b
/// that belongs to a chain) run against each other: walking bars 1 to aantal − 1, each run
/// of consecutive chain bars must share the orientation of its first bar; the last bar,
/// when in a chain, must share that of the most recent run (false before any run).
/// `orientatie(b)` tells whether bar b's node I number is below its node J number.
bool RichtingVerschilInLijnStaven(const std::vector<int>& combStaaf, int aantal,
                                  const std::function<bool(int)>& orientatie);

}  // namespace controleinvoer

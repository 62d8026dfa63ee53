#pragma once
// What the 2D and 3D input checks share (checks/controleinvoer2d.h,
// checks/controleinvoer3d.h): composing and reporting finding lines, reading model tables
// that may be shorter than their counts, and the checks that are the same in both modes.
// Internal to the checks; everything lives in namespace controleinvoer.
//
// The checks only read the model, and read its tables up to their counts: a model whose
// counts run ahead of its tables is checked as a copy brought to its counts (MetTabellenOpMaat), so
// a missing row reads as a freshly sized one (zero, false, empty, a free support, a rigid
// connection). A node or bar number stored in a table is checked against its count where
// it is read.

#include <cstddef>
#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "checks/controleinvoer2d.h"
#include "core/tabelelement.h"
#include "model/model.h"
#include "model/modeltabellen.h"
#include "model/modeltypes.h"
#include "model/tabellenopmaat.h"
#include "numbers/invoergrens.h"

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

/// Runs the checks `controle`. When the memory runs out in them the checks end there: the
/// shell says so (text 563) and the result stops the calculation.
InvoerControle ZonderGeheugenTekort(const Instellingen& s, Shell& shell,
                                    const std::function<InvoerControle()>& controle);

/// The position `i` in a table for Elem (core/tabelelement.h): a negative `i` becomes a
/// position that no table holds, so it reads as a missing element.
constexpr std::size_t Idx(long long i) {
  return i < 0 ? static_cast<std::size_t>(-1) : static_cast<std::size_t>(i);
}

/// Element [rij][kolom] of a table of rows, both within the table's counts.
double Waarde(const std::vector<std::vector<double>>& tabel, long long rij, long long kolom);

/// Whether both end nodes of bar `staaf` are nodes of the model (1..AantalKnopen). Other
/// bars are reported by the end-node check and kept out of every length computation.
bool GeldigeEindknopen(const Model& m, int staaf);

/// The coincidence tolerances: a thousandth of the extent of the node coordinates along
/// each axis; without nodes 2e36. With `tweeD` the Z tolerance is left alone.
void BepaalCoordinaatToleranties(const Model& m, double& tolX, double& tolY, double& tolZ,
                                 bool tweeD);

/// Reports the pairs of nodes i < j that coincide within the tolerances (in X and Y, and
/// in Z unless `tweeD`), then one hint line when any pair was found. Errors.
///
/// The first 100 pairs are listed, in the order of i, then j; the rest are counted in one
/// line. Nodes are sorted into cells as wide as the tolerance, and the nodes of one cell
/// compare at most 10 000 pairs, so that very many nodes on one point cost little: when a
/// cell reaches that, the count line says how many pairs were found at least.
void MeldSamenvallendeKnopen(const Model& m, Melder& melder, bool tweeD);

/// Whether `x` is not finite or larger in size than GrootsteInvoerWaarde.
inline bool BuitenInvoerGrens(double x) { return !(x >= -GrootsteInvoerWaarde && x <= GrootsteInvoerWaarde); }

/// Reports every node coordinate (X, Y, and Z unless `tweeD`) that is not a finite number
/// or whose size exceeds GrootsteInvoerWaarde, naming the value, the axis and the node.
/// Errors. True when one was reported.
bool MeldTeGroteCoordinaten(const Model& m, Melder& melder, bool tweeD);

/// Reports the node loads of the base cases (Fx, Fy, M in 2D; Fx … Mz in 3D) and the
/// factors of the load combinations that are not finite or whose size exceeds
/// GrootsteInvoerWaarde, naming the value and its row. Errors.
void MeldTeGroteLasten(const Model& m, Melder& melder, bool tweeD);

/// The finding for a value that is not finite or too large: `wat` (what the value is), the
/// value itself when it is finite, `waar` (its row), then why it is refused.
std::string TeGrootRegel(const Melder& melder, const std::string& wat, double waarde,
                         const std::string& waar);

/// Whether the chains of reinforced bars in `combStaaf` (entry b − 1 positive for a bar b
/// that belongs to a chain) run against each other: walking bars 1 to aantal − 1, each run
/// of consecutive chain bars must share the orientation of its first bar; the last bar,
/// when in a chain, must share that of the most recent run (false before any run).
/// `orientatie(b)` tells whether bar b's node I number is below its node J number.
bool RichtingVerschilInLijnStaven(const std::vector<int>& combStaaf, int aantal,
                                  const std::function<bool(int)>& orientatie);

/// What a rule that both checks share reads of the dimension: the 2D and the 3D check each
/// hold one (controleinvoer2d.cpp, controleinvoer3d.cpp).
struct Dimensie {
  /// The plane: X and Y only; else X, Y and Z.
  bool tweeD;
  /// The text after the node number of a spring in a prescribed direction, one per
  /// direction of a node (2D: X, Y, rotation; 3D: X, Y, Z, rX, rY, rZ).
  std::vector<int> veerTeksten;
  /// The end of the line for a node that no bar holds (2D: "... beam or shear wall").
  int losseKnoopTekst;
  /// The line for a combination without base load cases: text, the combination's number
  /// (in width `legeCombinatieBreedte`, 0 plain), text.
  int legeCombinatieBegin, legeCombinatieBreedte, legeCombinatieEind;
  /// A bar not longer than this has no length [L].
  double nulLengte;

  /// Prescribed directions of a node.
  int Vrijheden() const { return static_cast<int>(veerTeksten.size()); }
};

/// One section value that must be above 0: the text that names it, the value, and the
/// width of its exponent form in the finding.
struct DoorsnedeWaarde {
  int tekst;
  double waarde;
  int breedte;
};

/// What the 2D and the 3D check have in common: the model, the numbered findings and the
/// result, the short forms the checks write their findings with, and the rules that are
/// the same in both, with what differs by dimension read from `dim_`. Each check calls
/// them in its own order.
class ControleBasis {
 protected:
  ControleBasis(const Model& m, const Instellingen& s, Shell& shell, const Dimensie& dim)
      : m_(m), melder_(s, shell), dim_(dim), n_(m.AantalKnopen), aantalStaven_(m.AantalStaven) {}

  std::string T(int positie) const { return melder_.T(positie); }
  static std::string Getal(long long i, int breedte = 0) { return Melder::Getal(i, breedte); }
  void Fout(const std::string& regel) { melder_.Fout(regel); }
  void Waarschuwing(const std::string& regel) { melder_.Waarschuwing(regel); }

  /// The result, with the error flag of the findings.
  InvoerControle Einde() {
    uitkomst_.Fout = melder_.fout;
    return uitkomst_;
  }

  /// End node `einde` (0 I, 1 J) of bar `staaf`; 0 when the bar has no row.
  int Knoop(int staaf, int einde) const {
    return StaafKnopenVan(m_, staaf)[static_cast<std::size_t>(einde)];
  }

  bool GeldigeKnoop(int k) const { return k >= 1 && k <= n_; }
  bool GeldigeStaaf(int b) const { return b >= 1 && b <= aantalStaven_; }

  // ---- the rules of both dimensions ----------------------------------------------------

  /// Elastic bedding does not go with a buckling check (`spanningsBerekening`: the stress
  /// calculation of the dimension is on).
  void BeddingEnKnik(bool spanningsBerekening);

  /// Every combination holds base load cases, each from 1 to `toegestaan`.
  void Combinaties(int toegestaan);

  /// One load case (`gevallen`, the base cases with what follows them) and combinations:
  /// an error, and the main window is to offer the combinations menu item.
  void EnkelGevalMetCombinaties(int gevallen);

  /// Bar `staaf` of length `lengte` [L], whose end nodes are nodes of the model, is not
  /// longer than Dimensie::nulLengte: reported. True when it was.
  bool NulLengte(int staaf, double lengte);

  /// Every bar's end nodes are nodes of the model (1..AantalKnopen).
  void StaafEindknopen();

  /// Every bedding entry names a bar of the model, and no bar is named twice: the
  /// calculation would pass over the one entry and take only the last of the other.
  void BeddingStaven();

  /// Every node is an end of a bar, or is held by what `ookVast` (when given) admits.
  void LosseKnopen(const std::function<bool(int knoop)>& ookVast = {});

  /// Every spring stands on a node of the model, and not in a prescribed direction of it.
  void VerenInVoorgeschrevenRichtingen();

  /// Each of `waarden` of bar `staaf` is above 0.
  void PositieveDoorsnedeWaarden(int staaf, std::initializer_list<DoorsnedeWaarde> waarden);

  /// When no node has a prescribed direction, the OK/Cancel question whether to go on
  /// (only bedding or springs can hold the frame). False: the user chose to stop. OK goes
  /// on without clearing the errors reported before.
  bool GeenOpleggingenVraag();

  /// At least two nodes and one bar.
  void Aantallen();

  /// The Eurocode checks need SI units.
  void EenhedenEurocode();

  /// The chains of bars in line (entry b − 1: b in a chain, −1 not) must run in one
  /// direction: a warning when they do not. True when it was given.
  bool RichtingVerschil(const std::vector<int>& comb);

  const Model& m_;
  Melder melder_;
  const Dimensie& dim_;
  InvoerControle uitkomst_;
  const int n_;
  const int aantalStaven_;
};

}  // namespace controleinvoer

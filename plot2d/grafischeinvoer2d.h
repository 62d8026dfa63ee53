#pragma once
// What the graphical load input of the 2D loads window does with the model, without a
// window: the loads of one kind on a clicked bar, the checks and writes of the load popups
// (one load added, replaced or deleted; copied to or removed from a list of bars or nodes),
// the drag-copy of a bar's or node's loads onto another, and the undo and redo of those
// changes per base case and kind.
//
// Cases `geval`, positions `p`, bars and nodes are numbered from 1. Every change returns
// the edits it made (a `GrafischeStap`), each with the values before and after, so that
// undo puts back exactly what was there and redo exactly what was written.

#include <array>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "loads2d/staafbelastinglijst.h"

class Model;

/// The kinds of graphical load input: the seven bar-load kinds and the node loads.
inline constexpr int kInvoerKnoopBelasting = 8;

/// One load of a list kind (or, for the arbitrary kind, a bar's whole load: the angle and
/// the ten pairs in `waarden`; for a node load the one component in `waarden[0]`).
struct GrafischeLast {
  int staaf = 0;
  std::vector<double> waarden;
  bool globaal = true;
  bool plastisch = false;  // moment loads: placed by the plastic-hinge calculation
};

/// One change of the model by graphical input.
struct GrafischeWijziging {
  enum Soort { Toevoegen, Vervangen, Verwijderen };
  Soort op = Vervangen;
  /// List kinds: the position; arbitrary loads: the bar; node loads: the entry
  /// 3(node − 1) + direction.
  int positie = 0;
  GrafischeLast voor, na;
};
using GrafischeStap = std::vector<GrafischeWijziging>;

/// The load at position p of a list kind.
GrafischeLast LeesGrafischeLast(const Model& m, const StaafBelastingLijst& lijst, int geval, int p);

/// The positions of the loads of the list kind on bar `staaf` in case `geval`, in order.
std::vector<int> LastenOpStaaf(const Model& m, const StaafBelastingLijst& lijst, int geval, int staaf);

/// The values a member popup tests: at least one must be non-zero for OK to write.
bool PopupWaardenGevuld(StaafLastSoort2D soort, const std::vector<double>& waarden);

/// The refusal of the places of a load entered in a member popup on a bar of length
/// `lengte` ("" when they fit): every place 0 ≤ x < length (texts 1896, 1897, 1974, 2085),
/// and for a block Xj ≥ Xi ("Xj < Xi").
std::string PopupPositieFout(StaafLastSoort2D soort, const std::vector<double>& waarden, double lengte,
                             int taalOffset);

/// OK of a member popup on bar `staaf`: `positie` 0 is the "Add" tab (a load appended),
/// else the load at that position is replaced, or deleted when `verwijder`. A position
/// that is not a load of that bar any more writes nothing. Values all 0 write nothing
/// (a delete excepted). A written moment load is not a plastic-hinge moment. Returns the
/// edits; the places are checked by the caller.
GrafischeStap PopupOK(Model& m, StaafLastSoort2D soort, int geval, int staaf, int positie, bool verwijder,
                      const std::vector<double>& waarden, bool globaal);

/// "Copy to beams": the load written on the clicked bar as OK writes it, then one appended
/// on every other bar of `staven` (numbers from 1 to AantalStaven; a bar named twice gets
/// two). Returns the edits.
GrafischeStap KopieerNaarStaven(Model& m, StaafLastSoort2D soort, int geval, int staaf, int positie,
                                const std::vector<double>& waarden, bool globaal, const std::vector<int>& staven);

/// "Remove from beams": every load of the kind on the bars of `staven` except the clicked
/// one is removed from case `geval`. Returns the edits.
GrafischeStap VerwijderVanStaven(Model& m, StaafLastSoort2D soort, int geval, int staaf,
                                 const std::vector<int>& staven);

// ---- Arbitrary loads --------------------------------------------------------------------

/// The refusal of the ten rows (place, value) of the arbitrary-load popup on a bar of
/// length `lengte` ("" when they pass): a place below 0 (1366, 1367) or above the length
/// (1366, 1368, the length, 1369), exactly one row in use (1370), places above 0 that do
/// not rise (1371).
std::string WillekeurigeRijenFout(const std::array<double, 10>& plaats, const std::array<double, 10>& waarde,
                                  double lengte, bool emacht, int taalOffset);

/// Writes the arbitrary load of bar `staaf`: angle, flag and the ten rows; a load whose
/// rows are all 0 removes the bar's load (angle 0 too). The presence flags follow.
GrafischeStap SchrijfWillekeurigeBelasting(Model& m, int geval, int staaf, double hoek, bool globaal,
                                           const std::array<double, 10>& plaats,
                                           const std::array<double, 10>& waarde);

// ---- Node loads ---------------------------------------------------------------------------

/// Component `richting` (0 X, 1 Y, 2 moment) of node `knoop` set to `waarde`, and the same
/// on every node of `knopen` but `knoop` itself. Returns the edits.
GrafischeStap ZetKnoopBelastingen(Model& m, int geval, int knoop, int richting, double waarde,
                                  const std::vector<int>& knopen = {});

// ---- Drag-copy ------------------------------------------------------------------------------

/// The loads of `soort` may go from bar s to bar t: always for distributed and temperature
/// loads, else when the bars' lengths (between their shifted ends) differ by less than 1 %
/// of their sum.
bool GelijkeStaafLengte(const Model& m, StaafLastSoort2D soort, int s, int t);

/// Appends to bar t a copy of every load of `soort` on bar s in case `geval` (for the
/// arbitrary kind: bar s's load replaces bar t's). Empty when bar s has none.
GrafischeStap PlakStaafBelastingen(Model& m, StaafLastSoort2D soort, int geval, int s, int t);

/// The message when bar s has nothing of the kind to copy (texts 4092 .. 4109; 4110 is
/// added for distributed loads in the first case).
std::string GeenKopieTekst(StaafLastSoort2D soort, int geval, int taalOffset);

/// The three components of node s written onto node t in case `geval`. Empty (nothing
/// written) when node s has none.
GrafischeStap PlakKnoopBelastingen(Model& m, int geval, int s, int t);

// ---- Undo and redo -------------------------------------------------------------------------

/// The undo and redo of graphical load input, one list of steps per base case and kind
/// (the seven bar-load kinds and kInvoerKnoopBelasting). A step undone puts back the values
/// before it, a step redone the values it wrote; a new step drops the steps that could have
/// been redone. Undo only takes back what graphical input did, so it never goes below what
/// the case held when the window opened; redo never adds a load without a bar. An edit that
/// no longer fits the list (a table changed it meanwhile) is skipped.
class GrafischeUndoRedo2D {
 public:
  void Voeg(int soort, int geval, GrafischeStap stap);
  /// False when there was nothing to undo or redo.
  bool Undo(Model& m, int soort, int geval);
  bool Redo(Model& m, int soort, int geval);
  bool KanUndo(int soort, int geval) const;
  bool KanRedo(int soort, int geval) const;

 private:
  struct Lijst {
    std::vector<GrafischeStap> stappen;
    int top = 0;
  };
  std::map<std::pair<int, int>, Lijst> lijsten_;
};

/// Applies the edits of a step backwards (`terug`: the values before) or forwards.
void PasGrafischeStapToe(Model& m, int soort, int geval, const GrafischeStap& stap, bool terug);

#pragma once
// The 2D bar loads held as a list per base load case, without a window: one accessor per
// kind (distributed, block, triangular, point, moment, temperature) over the model's
// parallel arrays, so that the bar-load tables address a load as (case, position) with a
// bar number, a few values and, for most kinds, a global flag, whatever the kind's own
// field names are. The tables edit these lists in place; every case is a list of its own,
// so a case switch shows another list and keeps the edits of the one left.
//
// Case `geval` and position `p` are 1-based. Each case's arrays are kept at count + 1
// entries (the spare the model files expect). Bar numbers are 1-based; 0 is a load not yet
// on a bar (a new or inserted row), which OK refuses.

#include <memory>
#include <string>
#include <vector>

#include "model/staaflastsoort2d.h"

class Model;

class StaafBelastingLijst {
 public:
  virtual ~StaafBelastingLijst() = default;

  virtual StaafLastSoort2D Soort() const = 0;
  /// The number of values of a load (the bar number and the global flag not counted), in
  /// the order of the table's columns: distributed Qi, Qj, angle; block Xi, Qi, Xj, Qj,
  /// angle; triangular Xtop, Qtop, angle; point Xp, Fp, angle; moment Xm, M; temperature
  /// mean, gradient, expansion coefficient.
  virtual int AantalWaarden() const = 0;
  /// The kind has a global flag per load (the angle is measured from global X).
  virtual bool HeeftGlobaal() const = 0;

  /// Sizes the per-case tables to AantalBasisBelastingen + 1 and the arrays of every case
  /// to its count + 1, keeping what is there.
  virtual void Open(Model& m) const = 0;
  virtual int Aantal(const Model& m, int geval) const = 0;
  /// Sets the count of case `geval` (at least 0); new loads at the end are on bar 0 with
  /// zero values and global.
  virtual void ZetAantal(Model& m, int geval, int n) const = 0;
  /// Inserts a new load (bar 0, zero values, global) at position p (1 ≤ p ≤ count + 1).
  /// Throws std::out_of_range.
  virtual void Invoegen(Model& m, int geval, int p) const = 0;
  /// Removes the load at position p (1 ≤ p ≤ count). Throws std::out_of_range.
  virtual void Verwijderen(Model& m, int geval, int p) const = 0;

  // Reading and writing one load. Positions outside the case read 0 / false and are not
  // written.
  virtual int Staaf(const Model& m, int geval, int p) const = 0;
  virtual void ZetStaaf(Model& m, int geval, int p, int staaf) const = 0;
  virtual double Waarde(const Model& m, int geval, int p, int i) const = 0;
  virtual void ZetWaarde(Model& m, int geval, int p, int i, double w) const = 0;
  virtual bool Globaal(const Model& m, int geval, int p) const = 0;
  virtual void ZetGlobaal(Model& m, int geval, int p, bool g) const = 0;

  /// Moves load p of case `geval` to position q (both within the count), the loads between
  /// them shifting by one.
  void Verplaats(Model& m, int geval, int p, int q) const;
  /// Sorts the loads of case `geval` by bar number; loads on the same bar keep their order.
  void Sorteer(Model& m, int geval) const;

  /// A run of loads (the generators): from position `start` on, one load per bar `eerste`
  /// to `laatste` in that order, each with the kind's `waarden` (AantalWaarden of them) and,
  /// for a kind with a global flag, the axes `globaal` of its angle (global axes, or the
  /// bar's own). Positions that held a load are overwritten; positions past the end of the
  /// list are appended. Loads before `start` and after the run stay. Returns the number of
  /// loads written. Refused (std::invalid_argument, nothing changed) when ReeksFouten
  /// (numbers/bereik.h) refuses the run, the case does not exist or the values do not fit
  /// the kind.
  int GenereerReeks(Model& m, int geval, int start, int eerste, int laatste, const std::vector<double>& waarden,
                    bool globaal) const;
};

/// The accessor of a list kind (1 to 6). Throws std::invalid_argument for the arbitrary
/// loads, which are held per bar, not as a list.
std::unique_ptr<StaafBelastingLijst> MaakStaafBelastingLijst(StaafLastSoort2D soort);

/// The first load, over every base case 1..AantalBasisBelastingen in order and every
/// position, whose bar number is not a bar of the model (below 1 or above AantalStaven).
struct StaafNummerFout {
  int geval = 0;   // 0: none
  int positie = 0;
  int staaf = 0;
};
StaafNummerFout ZoekStaafNummerFout(const Model& m, const StaafBelastingLijst& lijst);

/// The refusal of such a load: base case, position, the bar number and the range of bars;
/// the load is never moved to another bar.
std::string StaafNummerFoutTekst(int taalOffset, const StaafNummerFout& f, int aantalStaven);

/// The values a table row held before a conversion, and which projection button of the
/// row is down. The rows move with their loads when a load is inserted or removed, and the
/// store is taken anew from the model when the table shows another case.
class ConversieOpslag {
 public:
  struct Rij {
    std::vector<double> waarden;
    bool globaal = true;
    bool horizontaal = false;  // "hor. proj." down
    bool verticaal = false;    // "vert. proj." down
  };

  /// The rows of case `geval`, each holding the values the model holds now.
  void Neem(const Model& m, const StaafBelastingLijst& lijst, int geval);
  int Aantal() const { return static_cast<int>(rijen_.size()); }
  /// Row p (from 1); rows beyond the count are added as they are asked for.
  Rij& operator[](int p);
  void Invoegen(int p);
  void Verwijderen(int p);

 private:
  std::vector<Rij> rijen_;
  int waarden_ = 0;
};

// ---- The arbitrary (polyline) loads: one load per bar and base case ---------------------
//
// Bar `staaf` of case `geval` (both from 1) carries a load whose value runs as a polyline
// through up to ten pairs (place along the bar from node i [L], value [F/L]) in one
// direction: an angle [degrees] from global X or from the bar's axis. A pair with place and
// value 0 is not in use; the pairs in use come first (the first pair may be (0, 0): a load
// that starts at 0 at node i).

/// The number of pairs of an arbitrary load.
inline constexpr int kWillekeurigeParen = 10;

/// Sizes WillekeurigeBelastingen2D to AantalBasisBelastingen + 1 cases of AantalStaven bars
/// and the presence flags to AantalBasisBelastingen + 1, keeping what is there.
void OpenWillekeurigeBelastingen(Model& m);
bool WillekeurigGlobaal(const Model& m, int geval, int staaf);
void ZetWillekeurigGlobaal(Model& m, int geval, int staaf, bool globaal);
/// Angle [degrees].
double WillekeurigeHoek(const Model& m, int geval, int staaf);
void ZetWillekeurigeHoek(Model& m, int geval, int staaf, double hoek);
/// Place [L] and value [F/L] of pair k (1 to 10); 0 outside the tables.
double WillekeurigePlaats(const Model& m, int geval, int staaf, int k);
double WillekeurigeWaarde(const Model& m, int geval, int staaf, int k);
void ZetWillekeurigePlaats(Model& m, int geval, int staaf, int k, double x);
void ZetWillekeurigeWaarde(Model& m, int geval, int staaf, int k, double q);
/// The last pair in use of the bar's load, 0 when none.
int WillekeurigeParenInGebruik(const Model& m, int geval, int staaf);
/// WillekeurigeBelastingAanwezig of every case set from the values: a case holds arbitrary
/// loads when some place or value of some bar is not 0. The model file writes a case's
/// arbitrary loads only when its flag is set, so every change of the loads ends here.
void WillekeurigeAanwezigBijwerken(Model& m);
/// Copies the arbitrary load of bar `van` in case `geval` (its global flag, angle and
/// pairs) to every bar of `naar`, in that order, stopping at the first number below 1;
/// the presence flags follow. Returns how many of them are bars other than `van`. Refused
/// (std::out_of_range, nothing changed) when `van` or a target above 0 is not a bar.
int KopieerWillekeurigeBelasting(Model& m, int geval, int van, const std::vector<int>& naar);

// ---- The projection conversion of the distributed, block and triangular loads -----------

/// The factor e of a conversion from the horizontal (`horizontaal`) or vertical projection
/// of bar `staaf`: |cos| or |sin| of the bar's axis (eccentric ends included); a bar number
/// below 1 is taken as 1 and one above the count as the last bar; 1 when the model has no
/// bars or the bar has no length.
double ProjectieFactor(const Model& m, int staaf, bool horizontaal);

/// The values of a load given per length of the horizontal (`horizontaal`) or vertical
/// projection of its bar, `voor` in the order of the kind's values, as a load per length of
/// bar along global Y (angle 90) or global X (angle 0): load values times e, places divided
/// by e (0 when e is 0); the angle is the last value. The global flag of a converted load
/// is set. Only for the distributed, block and triangular loads (std::invalid_argument).
std::vector<double> ProjectieConversie(StaafLastSoort2D soort, const std::vector<double>& voor, double e,
                                       bool horizontaal);

#pragma once
// What the 3D load tables do with the model, without a window: sizing the load tables,
// reading and writing one value, the rules of OK (support warnings of the node loads, the
// places of the point and arbitrary loads), the projection conversion of the distributed
// loads, and which bar-load kinds are present.
//
// Base case `geval`, node `knoop` and bar `staaf` are 1-based. Forces [F], moments [F·L],
// line loads [F/L], places and distances [L] in the model's units; temperatures in degrees,
// gradients in degrees per length, expansion coefficients in units of 1E-5 per degree.

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "model/modelbelastingen.h"

class Model;

// ---- The global/local flag --------------------------------------------------------------

/// One rule for every 3D load table and every direction: a flag cell means local when its
/// text holds an "N" or "n", global otherwise (an empty cell too).
bool LeesGlobaalCel(std::string_view tekst);

// ---- Node loads: six per node, Fx, Fy, Fz, Mx, My, Mz along and about the global axes ----

/// Sizes KnoopBelastingen to AantalBasisBelastingen + 1 rows of 6·AantalKnopen + 1
/// entries, keeping the values there.
void OpenKnoopBelastingen3D(Model& m);
/// Load `d` (0 to 5) of node `knoop` in case `geval`; 0 outside the table.
double KnoopBelasting3D(const Model& m, int geval, int knoop, int d);
/// Writes it; false (nothing written) outside the cases, nodes or directions.
bool ZetKnoopBelasting3D(Model& m, int geval, int knoop, int d, double w);
/// The warnings of OK: one per case, node and direction that is held by a support or
/// prescribed (Opleggingen < 1e25) and carries a load (texts 1391, 1392, the direction's
/// pair of texts). `emacht`: the value in " 0.000E+00;-0.000E+00", else 3 decimals in 10.
std::vector<std::string> KnoopBelasting3DWaarschuwingen(const Model& m, int taal, bool emacht);
/// The copy dialog: the six loads of node `van` in case `geval` to every node of `naar`,
/// in that order, stopping at the first number below 1. Returns how many of them are nodes
/// other than `van`. Refused (std::out_of_range, nothing changed) when the case, `van` or a
/// target before the stop is not in the model.
int KopieerKnoopBelastingen3D(Model& m, int geval, int van, const std::vector<int>& naar);

// ---- Distributed loads ---------------------------------------------------------------------

/// The nine values of a bar's distributed load, in the order of the table's columns.
enum VerdeeldeWaarde3D : int {
  QIX = 0, QIY, QIZ,  ///< at node I along X, Y, Z [F/L]
  QJX, QJY, QJZ,      ///< at node J
  DCX, DCY, DCZ,      ///< distance of the X, Y, Z load to the shear centre [L]
};

/// Sizes the seven fields of VerdeeldeBelastingen3D to AantalBasisBelastingen + 1 cases of
/// AantalStaven + 1 bars, keeping the values there.
void OpenVerdeeldeBelastingen3D(Model& m);
double VerdeeldeWaarde3D(const Model& m, int geval, int staaf, int i);
bool ZetVerdeeldeWaarde3D(Model& m, int geval, int staaf, int i, double w);
bool VerdeeldGlobaal3D(const Model& m, int geval, int staaf);
bool ZetVerdeeldGlobaal3D(Model& m, int geval, int staaf, bool globaal);

/// A bar's length and its projections on the X-Y, X-Z and Y-Z planes [L], the ends moved
/// by their eccentric offsets when the model has them; all 0 when a node number of the bar
/// lies outside the model.
struct StaafProjecties3D {
  double L = 0, XY = 0, XZ = 0, YZ = 0;
  bool geldig = false;  ///< both node numbers in the model
};
StaafProjecties3D StaafLengteEnProjecties3D(const Model& m, int staaf);

/// The factor that turns a load along global direction `richting` (0 X, 1 Y, 2 Z), given
/// per length of the bar's projection on the plane normal to it, into a load per length
/// of bar: the projection on Y-Z, X-Z or X-Y over the length; 0 for a bar without length.
double ConversieFactor3D(const Model& m, int staaf, int richting);

/// The projection conversion of the distributed loads. Per case, bar and direction it
/// keeps the values and flag as they were entered (per projected length) and whether the
/// conversion is on. The model then holds entered × factor for a converted direction, with
/// the bar global; switched off it holds the entered values and flag again. The factor is
/// applied once, always to the entered values: an edit of a converted direction (or of
/// the bar's flag) ends its conversion, and what the grid shows becomes the entered value,
/// so converted and entered values are never mixed.
class Conversie3D {
 public:
  /// Takes the entered values from the model, every conversion off.
  void Neem(const Model& m);
  bool Aan(int geval, int staaf, int richting) const;
  /// Switches the conversion of direction `richting` of the bar on or off and writes the
  /// model.
  void Zet(Model& m, int geval, int staaf, int richting, bool aan);
  /// The bar's value `i` (or with `i` < 0 its flag) was edited: the conversions it touches
  /// end and the model's values become the entered ones.
  void Bewerkt(const Model& m, int geval, int staaf, int i);

 private:
  struct Rij {
    std::array<double, 6> waarden{};  // QIX..QJZ as entered
    bool globaal = true;
    std::array<bool, 3> aan{};
  };
  Rij* Zoek(int geval, int staaf);
  const Rij* Zoek(int geval, int staaf) const;
  std::vector<std::vector<Rij>> rijen_;  // [case−1][bar−1]
};

// ---- The copy dialog of the bar loads ------------------------------------------------------
//
// Bar `van`'s load of case `geval` to every bar of `naar`, in that order, stopping at the
// first number below 1 (the source among them keeps its own); the other cases stay.
// Returns how many of them are bars other than `van`. Refused (std::out_of_range, nothing
// changed) when the case, `van` or a target before the stop is not in the model.

/// The nine values (both ends along X, Y, Z and the three distances to the shear centre)
/// and the global flag.
int KopieerVerdeeldeBelasting3D(Model& m, int geval, int van, const std::vector<int>& naar);
/// The mean temperature, both gradients and the expansion coefficient; temperature loads
/// are present afterwards when a copied temperature or gradient is not 0.
int KopieerTemperatuurBelasting3D(Model& m, int geval, int van, const std::vector<int>& naar);

// ---- Temperature loads -------------------------------------------------------------------

/// Sizes TemperatuurBelastingen3D to AantalBasisBelastingen + 1 cases of AantalStaven + 1
/// bars, keeping the values there. Without temperature loads present (the flag clear),
/// every mean and gradient is set to 0 and the coefficients stay.
void OpenTemperatuurBelastingen3D(Model& m);
/// Value `i` (0 mean, 1 gradient Y, 2 gradient Z, 3 coefficient); 0 outside.
double TemperatuurWaarde3D(const Model& m, int geval, int staaf, int i);
bool ZetTemperatuurWaarde3D(Model& m, int geval, int staaf, int i, double w);
/// Some bar of some case has a mean temperature or a gradient not 0 (the coefficient does
/// not count).
bool TemperatuurAanwezig3D(const Model& m);

// ---- Point loads ---------------------------------------------------------------------------

/// The most point loads of one case in one direction.
inline constexpr int MaxPuntlasten3D = 9999;

/// Sizes AantalPuntlasten3D and Puntlasten3D to AantalBasisBelastingen + 1 cases and each
/// list to at least its count, keeping everything; a negative count becomes 0.
void OpenPuntlasten3D(Model& m);
int AantalPuntlasten(const Model& m, int geval, int richting);
/// Sets the count (0 to MaxPuntlasten3D, else std::out_of_range and nothing changed);
/// new loads at the end are empty (bar 0, local), loads beyond the count are dropped.
void ZetAantalPuntlasten(Model& m, int geval, int richting, int n);
/// An empty load at position p (1 ≤ p ≤ count + 1), the later ones one place on.
void VoegPuntlastIn(Model& m, int geval, int richting, int p);
/// Removes the load at position p (1 ≤ p ≤ count).
void VerwijderPuntlast(Model& m, int geval, int richting, int p);
/// Sorts every case and direction by bar number; loads on one bar keep their order.
void SorteerPuntlasten3D(Model& m);

/// The first refusal of OK over every case, direction X, Y, Z and position, with where it
/// is (texts 3700, 3697 to 3699, then 3701/656, 3702/3703, 3704/656, 3704/3705). A bar the
/// model does not have is named with the range of bars, never moved to another bar.
struct Puntlast3DWeigering {
  int geval = 0;  // 0: none
  int richting = 0;
  int positie = 0;
  std::string tekst;
};
Puntlast3DWeigering ZoekPuntlastFout3D(const Model& m, int taal);

// ---- Arbitrary loads -----------------------------------------------------------------------

/// Sizes WillekeurigeBelastingen3D to AantalBasisBelastingen + 1 cases and each direction
/// to AantalStaven bars (at least), keeping everything.
void OpenWillekeurigeBelastingen3D(Model& m);
/// The stored record of bar `staaf` in direction `richting`; null outside the tables.
WilStaafBelTypN3D* WillekeurigeLast3D(Model& m, int geval, int staaf, int richting);
const WilStaafBelTypN3D* WillekeurigeLast3D(const Model& m, int geval, int staaf, int richting);

/// Whether place `x` of an arbitrary load lies beyond the end of a bar of length `L`:
/// beyond 1.000001 L (a value that is no number too). The rule of OK and of the copy.
bool WillekeurigVoorbijStaafEinde3D(double x, double L);

/// The refusals of OK for one bar, direction and case (texts 1474, 3605, then per
/// direction the negative place, beyond the length, single place, places not increasing):
/// every negative place, else the first other failure; empty when it passes.
std::vector<std::string> WillekeurigeFouten3D(const Model& m, int geval, int staaf, int richting, int taal,
                                              bool emacht);
struct Willekeurig3DWeigering {
  int geval = 0;  // 0: none
  int staaf = 0;
  int richting = 0;
  std::vector<std::string> teksten;
};
/// The first bar (over cases, bars, then X, Y, Z) whose load is refused.
Willekeurig3DWeigering ZoekWillekeurigeFout3D(const Model& m, int taal, bool emacht);
/// Some place or value of some bar, direction and case is not 0.
bool WillekeurigAanwezig3D(const Model& m);

// ---- The generators ---------------------------------------------------------------------------
//
// Each writes one case of the model and returns how many nodes, bars or loads got values;
// a refused call (std::out_of_range or std::invalid_argument) changes nothing.

/// Load `d` (0 Fx to 5 Mz) of case `geval` set to `waarde` on every node of `knopen`, in
/// that order; the other loads stay. Returns the number of different nodes written.
int GenereerKnoopBelastingen3D(Model& m, int geval, int d, double waarde, const std::vector<int>& knopen);

/// The refusals of a range of bars `begin` to `eind` of the 3D temperature and distributed
/// generators, in their order: texts 1148 and 1149 for the begin, 1150 and 1151 for the
/// end, 1152 for an end before the begin (the count right-aligned in 3). Empty: it can be
/// written.
std::vector<std::string> StaafBereikFouten3D(int taal, int begin, int eind, int aantalStaven);

/// The temperature load of every bar `begin` to `eind` of case `geval`: mean, gradient Y,
/// gradient Z, expansion coefficient. Whether temperature loads are present is set anew
/// from the values (an absent flag would let the next sizing clear what was written).
int GenereerTemperatuur3D(Model& m, int geval, int begin, int eind, const std::array<double, 4>& waarden);

/// The loads along X, Y and Z at node I (`knoopJ` false) or node J of every bar `begin`
/// to `eind` of case `geval`, and the bar's global flag; the other end and the distances
/// to the shear centre stay.
int GenereerVerdeeld3D(Model& m, int geval, int begin, int eind, bool knoopJ, const std::array<double, 3>& q,
                       bool globaal);

/// A run of point loads in case `geval` and direction `richting` (0 X, 1 Y, 2 Z): from
/// position `start` on one load per bar `eerste` to `laatste`, with place, size and global
/// flag; each position keeps its distance to the shear centre (0 for a new one). The count
/// grows only by the positions past its end. Refused when ReeksFouten (numbers/bereik.h)
/// refuses the run or the count would pass MaxPuntlasten3D.
int GenereerPuntlasten3D(Model& m, int geval, int richting, int start, int eerste, int laatste, double plaats,
                         double grootte, bool globaal);

// ---- The bar-load kinds present --------------------------------------------------------------

/// Which of the five 3D bar-load kinds hold data in any case: distributed, temperature,
/// point, arbitrary (at `StaafLastSoort3D` − 1), earthquake. Sizes the tables first (as the
/// chooser does).
std::array<bool, 5> AanwezigeStaafbelastingen3D(Model& m);

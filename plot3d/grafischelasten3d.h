#pragma once
// The model edits of the small dialogs that the 3D plot window opens on a click: the node
// dialog (coordinates or removal of a node), the dialog of one picked load value, the
// nodal-load dialog (one component on a node, copied to or removed from a node list) and
// the four bar-load dialogs (distributed, point, temperature and polyline loads of one bar,
// the first and the third also copied to or removed from a bar list).
//
// Nothing is written before the input passed every check: a refused value, place,
// coefficient, polyline or list leaves the model as it was, with the message shown through
// `shell`. A number field is read with a comma as the decimal point; a text that is no
// number is refused naming the field. Node and bar numbers are 1-based, base cases and
// directions (0 X, 1 Y, 2 Z) 0-based. Units: the model's L and F.
//
// The undo steps of the plot window go through `GeometrieInvoer3D` (optional: the dialogs
// without a plot window record none).

#include <array>
#include <string>
#include <vector>

class GeometrieInvoer3D;
class Model;
class Shell;
struct Instellingen;

// ---- units ------------------------------------------------------------------------------------

/// "[m]", "[mm]", "[in]", "[ft]"; "" for an unknown pair.
std::string LengteEenheid3D(const Model& m);
/// "[kN]", "[N]", "[lb]".
std::string KrachtEenheid3D(const Model& m);
/// "[kN.m]", "[kN.mm]", "[N.m]", "[N.mm]", "[lb.in]", "[lb.ft]".
std::string MomentEenheid3D(const Model& m);
/// "[kN/m]", "[kN/mm]", "[N/m]", "[N/mm]", "[lb/in]", "[lb/ft]".
std::string LijnlastEenheid3D(const Model& m);


/// The length of bar `staaf` (1-based) as the load dialogs show and check it: the distance
/// between its end nodes, offsets left out; 0 for no bar.
double KnoopAfstandStaaf3D(const Model& m, int staaf);

// ---- node dialog (TForm110) ---------------------------------------------------------------

/// Removes node `knoop` through VerwijderenKnoop (every table follows: coordinates, bar
/// ends, supports, loads, springs, masses). Refused with error 522 (after the warning sound
/// when warning sounds are on) when a bar still uses it; false then, and nothing changes.
bool VerwijderKnoop3D(Model& m, int knoop, Shell& shell, const Instellingen& inst);
/// The coordinates of node `knoop`; false for no node.
bool ZetKnoopCoordinaten3D(Model& m, int knoop, double x, double y, double z);

// ---- one picked load value (TForm111) -------------------------------------------------------

enum class WaardeSoort3D { KnoopLast, PuntLast, VerdeeldeLast };

/// What a picked value index means.
struct WaardeDoel3D {
  WaardeSoort3D soort = WaardeSoort3D::KnoopLast;
  int knoop = 0, component = 0;  ///< nodal load: node (from 1), component 0..5 Fx .. Mz
  int staaf = 0;                 ///< distributed load: the bar (from 1); point load: its bar
  bool eindJ = false;            ///< distributed load: the value at node J
  int richting = 0;              ///< bar loads: the direction shown (0 X, 1 Y, 2 Z)
  int punt = 0;                  ///< point load: the index in the list of the case and direction
};

/// The meaning of value index `nummer` of a kind: a nodal load 6(node − 1) + component; a
/// point load the index in the list of base case `geval` and direction `richting`; a
/// distributed load bar − 1 for node I and AantalStaven + bar − 1 for node J.
WaardeDoel3D WaardeDoelVan3D(const Model& m, WaardeSoort3D soort, int nummer, int geval, int richting);
/// The value now in the model (0 when it does not exist).
double LeesWaarde3D(const Model& m, const WaardeDoel3D& d, int geval);
/// Writes the value; false (nothing written) when the node, bar or entry does not exist.
bool ZetWaarde3D(Model& m, const WaardeDoel3D& d, int geval, double waarde);
/// Label1 of the value dialog: what the value is, with its unit.
std::string WaardeLabel3D(const Model& m, const WaardeDoel3D& d, int taalOffset);

// ---- nodal-load dialog (TKv2_3DGRafischPuntlasten) ---------------------------------------

/// The place of component `k` of node `knoop` in a case's list: 6(knoop − 1) + k.
inline int KnoopLastPlaats3D(int knoop, int k) { return (knoop - 1) * 6 + k; }

/// OK: component `k` of node `knoop` in base case `geval` becomes `waarde` (one undo step
/// when `invoer` is given). False, nothing written, when the node no longer exists (error
/// text 4116-like refusal is the caller's) or the case does not.
bool ZetKnoopLast3D(Model& m, int geval, int knoop, int k, double waarde, GeometrieInvoer3D* invoer);
/// Copy: the value (not 0: warning 4128) is stored at the dialog's node and at every node
/// of `lijst` (LeesGeneratieInvoerKnopen up to AantalKnopen; its own messages) in list order;
/// then information 4119. False, nothing written, when refused.
bool KopieerKnoopLast3D(Model& m, int geval, int knoop, int k, double waarde, const std::string& lijst, Shell& shell,
                        const Instellingen& inst);
/// Removal: component `k` becomes 0 at every listed node other than the dialog's own; then
/// information 4121. False, nothing written, when the list is refused.
bool VerwijderKnoopLast3D(Model& m, int geval, int knoop, int k, const std::string& lijst, Shell& shell,
                          const Instellingen& inst);

// ---- bar-load dialogs -------------------------------------------------------------------

/// The bar-load tables of 3D sized to the base cases and bars (values kept).
void MaakStaafLastTabellen3D(Model& m);

/// The distributed load of a bar in one direction, with the bar's shared global flag.
struct VerdeeldeLast3D {
  double qi = 0, qj = 0;  ///< [F/L] at node I and node J
  bool globaal = false;
};
VerdeeldeLast3D LeesVerdeeldeLast3D(const Model& m, int geval, int staaf, int richting);
/// OK: the two values and the global flag (with `verwijder` both values 0, the flag kept).
void ZetVerdeeldeLast3D(Model& m, int geval, int staaf, int richting, const VerdeeldeLast3D& q, bool verwijder,
                        GeometrieInvoer3D* invoer);
/// Copy to a bar list: refused (4118) when both values are 0; the list parsed (its own
/// messages); the clicked bar and every listed bar get the values and the flag; 4119.
bool KopieerVerdeeldeLast3D(Model& m, int geval, int staaf, int richting, const VerdeeldeLast3D& q,
                            const std::string& lijst, Shell& shell, const Instellingen& inst);
/// Removal over a bar list after the question 4120: every listed bar but the clicked one
/// gets both values 0 and the flag `globaal`; 4121. False when not asked through or refused.
bool VerwijderVerdeeldeLast3D(Model& m, int geval, int staaf, int richting, bool globaal, const std::string& lijst,
                              Shell& shell, const Instellingen& inst);

/// The point load that the point dialog edits: the last entry of the bar in the list of
/// the case and direction (its index), or -1 when the bar has none.
int ZoekPuntLast3D(const Model& m, int geval, int richting, int staaf);
/// OK of the point dialog on entry `index` (-1: a new entry appended for the bar). The place
/// is checked first: below 0 error 384, beyond the bar's length 385 (0 and L accepted);
/// refused: false, nothing written. An entry keeps its distance to the shear centre.
bool ZetPuntLast3D(Model& m, int geval, int richting, int staaf, int index, double plaats, double grootte,
                   bool globaal, Shell& shell, const Instellingen& inst, GeometrieInvoer3D* invoer);
/// Deletes entry `index` whole (the entries behind it move forward with every field); the
/// count drops by one. False when there is no such entry.
bool VerwijderPuntLast3D(Model& m, int geval, int richting, int staaf, int index, GeometrieInvoer3D* invoer);

/// The temperature load of a bar: mean, gradient Y, gradient Z, expansion coefficient
/// [1E-5 / degree]. A bar that never had one reads a coefficient 1 (not written).
std::array<double, 4> LeesTemperatuurLast3D(const Model& m, int geval, int staaf);
/// OK: with `verwijder` the three temperatures 0 and the stored coefficient kept; else a
/// coefficient 0 is refused (3224, nothing stored) and the four values are stored.
bool ZetTemperatuurLast3D(Model& m, int geval, int staaf, const std::array<double, 4>& t, bool verwijder,
                          Shell& shell, const Instellingen& inst, GeometrieInvoer3D* invoer);
/// Copy: refused (4118) when the coefficient is 0 or the three temperatures are all 0; the
/// list parsed; the clicked and every listed bar get the four values; 4119.
bool KopieerTemperatuurLast3D(Model& m, int geval, int staaf, const std::array<double, 4>& t,
                              const std::string& lijst, Shell& shell, const Instellingen& inst);
/// Removal after the question 4120: every listed bar but the clicked one gets four zeros; 4121.
bool VerwijderTemperatuurLast3D(Model& m, int geval, int staaf, const std::string& lijst, Shell& shell,
                                const Instellingen& inst);

/// The refusals of a polyline of ten points (x1, q1, ..., x10, q10) on a bar of length L in
/// direction `richting`, as message numbers: every negative X-coordinate (3124 X, 3128 Y,
/// 3132 Z), else the first beyond L (+1); else one X-coordinate above 0 that is x1 alone
/// (+2); else the first pair whose X-coordinate above 0 lies before the previous one (+3).
std::vector<int> ControleerWillekeurigeLast3D(const std::array<double, 20>& w, double L, int richting);
/// OK of the polyline dialog: with `verwijder` the 20 values 0 and the flag cleared; else the
/// check (each refusal its own error box, after the warning sound) and then the values and
/// the flag stored. False, nothing written, when refused.
bool ZetWillekeurigeLast3D(Model& m, int geval, int staaf, int richting, const std::array<double, 20>& w,
                           bool globaal, bool verwijder, Shell& shell, const Instellingen& inst,
                           GeometrieInvoer3D* invoer);
/// Whether the text of the Y/N cell asks for global axes: it holds the letter of text 2892
/// ("Y"; "J" in Dutch and German), either case.
bool IsGlobaalTekst3D(const std::string& tekst, int taalOffset);

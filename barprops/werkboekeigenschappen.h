#pragma once
// The sheets of the bar-property tables for the exchange with a spreadsheet
// (workbooks/werkboekuitwisseling.h): five tables of the 2D window, seven of the 3D window. Every
// sheet is named "Beam properties" (text 4399) in the language of the exchange, and one
// workbook per model holds the table copied last.
//
// Layout: column A the bar number (the list number in the design lists), one or two heading
// rows, then one row per bar (per entry), values in the model's stored units with the unit
// the window shows for the column; no units row. Two-row headings freeze the panes at B3.
//
// Values that the window derives only for showing go to the sheet derived and come back as
// stored when the cell was left alone: the 2D section moduli of a prismatic bar whose modulus
// was not entered (2I/h with h = √|12I/A|, as OK derives them; not in the prestressed mode),
// the Eurocode 2 width √(12·Izz/A) and height
// √(12·Iyy/A) of a 3D bar without width, and a Poisson's ratio that is not positive (as 0).
// Zero concrete and steel grades go out as 35 and 500 and are stored as read.
//
// Taking a sheet back: rows are matched to their bars by column A; a bar sheet must hold
// exactly the bars 1..n in order (a missing, doubled or moved row would put values on other
// bars), a design-list sheet has as many entries as rows down to the last one holding a
// list number or a description, each numbered 1, 2, ... in order. Every cell is read and
// checked before anything is written: a cell that is no number, an empty number cell or a
// warping restraint that is none of B, L, R, F is refused with its cell, and nothing changes.
// Beta goes both ways in degrees, as the window shows it. 2D design-list ratios below 1
// become 1; 3D ratios are stored as read (the ratio window raises them).
// The layouts that depend on the check mode follow it at the time of the copy and of the
// taking back: the 3D stresses (1) sheet holds the concrete section in the Eurocode 2 mode,
// else the section moduli; the 3D limit stresses carry the Wpl/Wel columns D and E only in
// the Eurocode 3 mode; the 3D geometry sheet carries Ip (column I) when the 3D calculation
// is not static.

#include <string>

#include "barprops/staafeigenschappen3d.h"  // PoissonRij
#include "workbooks/werkboekuitwisseling.h"

/// The tables of the two windows that go to a spreadsheet.
enum class EigenschapBlad {
  Algemeen2D,        ///< description, density, E, area or height at I, inertia or height at J
  Spanningen2D,      ///< section moduli above and under, Wpl/Wel, limit stresses
  Ontwerplijst2D,    ///< design list
  Dwarskracht2D,     ///< shear shape factor, Poisson's ratio
  Scharnieren2D,     ///< plastic capacities and interaction coefficients
  Materiaal3D,       ///< description, density, E, Poisson's ratio
  Geometrie3D,       ///< A, Ixx, H, warping restraint, Iyy, Izz, Beta, Ip
  Spanningen3D,      ///< section moduli, or the concrete section (Eurocode 2)
  Grensspanningen3D, ///< limit stresses, with Wpl/Wel in the Eurocode 3 mode
  Sterkte3D,         ///< concrete and steel grades (Eurocode 2)
  Ontwerplijst3D,    ///< design list with the Wpl/Wel ratios
  Dwarskracht3D,     ///< shear shape factors about Y and Z
};

/// The sheet of table `blad`. `poisson` (the 3D window's Poisson's ratios, index bar − 1)
/// is needed by Materiaal3D: the sheet shows them, and taking it back writes them (with
/// G = E / (2 (1 + ν)) in SE 1) once the whole sheet was accepted.
WerkboekTabel EigenschappenWerkboek(EigenschapBlad blad, PoissonRij* poisson = nullptr);

/// How taking a sheet back ended.
struct EigenschappenImport {
  enum class Uitkomst { Genomen, GeenBlad, Geweigerd };
  Uitkomst uitkomst = Uitkomst::Genomen;
  std::string melding;  ///< Geweigerd: the refusal (the cell and what is wrong)
};

/// Takes the workbook of `stand` back into `m`: only a sheet named as text 4399 in the
/// language of `taalOffset` is read (GeenBlad otherwise); it is parsed into a copy of the
/// model and checked, and only then the bar properties and the design option of `m` are
/// replaced in one step. A refused or unreadable workbook changes nothing. `stand` records
/// the read.
EigenschappenImport ImporteerEigenschappen(Model& m, const WerkboekTabel& tabel, WerkboekStand& stand,
                                           int taalOffset);
/// The same for sheets already read (from a live spreadsheet document).
EigenschappenImport ImporteerEigenschappenBladen(Model& m, const WerkboekTabel& tabel,
                                                 const std::vector<GelezenBlad>& bladen, int taalOffset);

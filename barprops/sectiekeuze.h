#pragma once
// What the section pickers of the bar-property generators show and hand over: one list line
// per library section (2D and 3D layout), the mass per length and the dimension lines of
// the chosen section, and the values a chosen section puts into the generator's fields.
// A picker hands over the library entry it holds by index, at full precision: the list
// line is only for reading.

#include <string>
#include <vector>

#include "numbers/eenheden.h"
#include "sections/sectiebibliotheek.h"

/// A section taken from a standard library by a picker, with what the generation needs to
/// write its Eurocode 3 data.
struct BibliotheekKeuze {
  Sectie sectie;
  SectieVorm vorm = SectieVorm::Geen;
  bool koudGevormd = false;  ///< the library is of cold-formed sections
  bool sterk = true;         ///< used about its strong axis (2D; 3D always)
};

/// The line of the 2D section list: the name padded to 27 characters, then A, Iy, Wy, the
/// strong-axis ratio, Iz, Wz and the weak-axis ratio (" 0.00000E+00" and ratios "0.000").
std::string SectieRegel2D(const Sectie& s);
/// The headings over those lines: the words of `koppen` (the list's heading text, UTF-8,
/// words apart by blanks), the first at the start, each next one right-aligned over the
/// next value column of SectieRegel2D (in characters); words beyond the columns follow
/// after a blank.
std::string SectieKopRegel2D(const std::string& koppen);
/// The units under those headings, each right-aligned over its column as SectieKopRegel2D
/// does: A [L²], Iy [L⁴], Wy [L³], ratio [-], Iz, Wz, ratio, in the model's length unit (m,
/// mm, ft, in) as "[m2]".
std::string SectieEenhedenRegel2D(const TEenheden& e);
/// The line of the 3D section picker: the name padded to 20 characters, then A, It, Iw,
/// Iy, Iz, Wy, Wz (" 0.00000E+00") and the two ratios (width 6, 3 decimals), each
/// right-aligned in a column as wide as the widest heading over it.
std::string SectieRegel3D(const Sectie& s);
/// The headings over those lines: the parts of `koppen` (the picker's heading text, UTF-8,
/// headings apart by two or more blanks), the first at the start, each next one
/// right-aligned over the next value column of SectieRegel3D (in characters).
std::string SectieKopRegel3D(const std::string& koppen);
/// The units under those headings, right-aligned likewise: A [L²], It [L⁴] followed by
/// `torsie` ("(torsion)"), Iw [L⁶], Iy, Iz [L⁴], Wy, Wz [L³], then the two ratio captions
/// of `verhoudingen` (each ending in "[-]").
std::string SectieEenhedenRegel3D(const TEenheden& e, const std::string& torsie, const std::string& verhoudingen);

/// Mass per length of a steel section of area `A` [L²]: kg/m in an SI model, lb/in in an
/// imperial one, with the steel density StaalDichtheid.
double StaalMassaPerLengte(double A, const TEenheden& e);
/// The text of that mass: empty when it is not above 0; " 0.000E+00" when `emacht`, else
/// width 8 with 3 decimals.
std::string MassaTekst(double massa, bool emacht);

/// The dimension lines of a section (five lines, the 3D picker of a channel seven: Ys, Ym):
/// I or H and channel b, h, tw, tf, r; rectangular hollow b, h, the wall thickness and r
/// (the flange line empty); circular hollow only the wall thickness. Each as its caption,
/// the value (width 6, 1 decimal; the circular wall width 8, 3 decimals) and " [mm]" or
/// " [inch]".
std::vector<std::string> SectieMaatRegels(const Sectie& s, SectieVorm vorm, bool SI, bool metYsYm, int taalOffset);

/// What a section from the 2D list puts into the 2D generator's fields.
struct SectieVelden2D {
  std::string naam;
  double dichtheid = 0;   ///< steel [kg/m³ or lb/in³]
  double A = 0;           ///< area [L²]
  double I = 0;           ///< second moment in the plane [L⁴]
  double IUitVlak = 0;    ///< second moment out of the plane [L⁴]
  double WBoven = 0;      ///< top modulus [L³]
  double WOnder = 0;      ///< bottom modulus [L³]
  double verhouding = 1;  ///< Wpl/Wel of the axis used
};
/// About the strong axis: Iy in the plane, Iz out of it, Wy top and bottom; about the weak
/// axis: Iz in the plane, Iy out of it, the web-side modulus on top and Wz below.
SectieVelden2D VeldenUitSectie2D(const Sectie& s, bool sterk, const TEenheden& e);

/// What a section from the 3D picker puts into the 3D generator's fields.
struct SectieVelden3D {
  std::string naam;
  double dichtheid = 0, E = 0, poisson = 0.3, beta = 0;
  double A = 0, It = 0, Iw = 0, Iy = 0, Iz = 0;
  double WyBoven = 0, WyOnder = 0, WzBoven = 0, WzOnder = 0, WTorsie = 0;
  double verhoudingY = 1, verhoudingZ = 1;
};
/// The steel defaults (StaalDichtheid, StaalEModulus, ν 0.3, β 0) and the section's values;
/// Wz above is the web-side modulus.
SectieVelden3D VeldenUitSectie3D(const Sectie& s, const TEenheden& e);

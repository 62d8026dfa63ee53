#pragma once
// Section libraries: the ".Section" files that list the standard steel sections of one
// family (IPE, HE, channels, hollow sections, ...) with their properties and dimensions.
// The program only reads them. Layout (CP1252 text, one item per line):
//
//   line 1   title (free text)
//   line 2   family keyword, compared trimmed and in upper case ("IPE_SECTION", ...)
//   line 3   unit system, compared exactly: "SI_system" or "IMPERIAL_system"
//   then per section a name line and a value line of blank-separated numbers:
//            A Iy Iz It Wy Wz Iw Wply Wplz b h tw tf r [ys ym]
//
// SI library: A cm², inertias cm⁴, moduli cm³, Iw dm⁶ (10⁶ cm⁶), dimensions mm. Imperial
// library: in, in², in³, in⁴, in⁶. A circular hollow section has A..Wplz followed by its
// wall thickness (10 values); a channel adds ys and ym (16 values); every other family has
// 14 values. Extra values on a line are ignored.
//
// Reading converts the section properties to the model's units; the dimensions stay in
// millimetres in an SI model and in inches in an imperial one (converted once when the
// library and the model differ in unit system). A file that cannot be read or holds a bad
// value is refused as a whole with a message naming the line: nothing half-read is handed
// on.

#include <optional>
#include <string>
#include <vector>

#include "numbers/eenheden.h"
#include "texts/foutbox.h"

class Shell;

/// The section shapes for which bars keep Eurocode 3 dimensions; `Geen` for a family
/// that gives properties only.
enum class SectieVorm { IofH, RechthoekigHol, CirkelvormigHol, UVormig, Geen };

/// The shape group of a family keyword (line 2, compared after trimming blanks and in
/// upper case): "IPE_SECTION", "HE_SECTION", "UNIVERSAL", "AMERICAN W SHAPES" I or H;
/// "RECTANGULAR", "SQUARE" rectangular hollow; "CIRCULAR" circular hollow; "U_CHANNEL"
/// channel; anything else none.
SectieVorm VormVanFamilie(const std::string& regel2);

/// The shape group of the library `pad` for a preview: ".Section" is appended when the
/// name does not end in it (in any case); lines 1 and 2 are read. Empty when the file
/// cannot be read or has no second line.
std::optional<SectieVorm> VoorbeeldFamilie(std::string pad);

/// Values on a value line of that shape group: 10 circular hollow, 16 channel, else 14.
int WaardenPerRegel(SectieVorm vorm);

/// The factors from library units to model units: new value = file value × factor.
struct SectieOmrekening {
  double Oppervlak = 1;   ///< area
  double Traagheid = 1;   ///< second moments and the torsion constant
  double Weerstand = 1;   ///< section moduli
  double Welving = 1;     ///< warping constant
  double Maat = 1;        ///< dimensions (to mm in an SI model, to inches in an imperial one)
};

/// The factors for a library in SI (`bibliotheekSI`) or imperial units read into a model
/// with the units `model` ([0] 1 SI / 0 imperial; [1] SI 1 kN-m, 2 kN-mm, 3 N-m, 4 N-mm,
/// imperial 1 lb-in, 2 lb-ft). Only lengths matter: the force unit changes nothing.
SectieOmrekening OmrekeningSectieBibliotheek(bool bibliotheekSI, const TEenheden& model);

/// One section, converted to the model's units.
struct Sectie {
  std::string Naam;
  /// The values as the file gives them (10, 14 or 16), before any conversion.
  std::vector<double> Bestand;

  double A = 0;        ///< area [L²]
  double Iy = 0;       ///< second moment about the strong axis [L⁴]
  double Iz = 0;       ///< second moment about the weak axis [L⁴]
  double It = 0;       ///< torsion constant [L⁴]
  double Wy = 0;       ///< elastic modulus about the strong axis [L³]
  double Wz = 0;       ///< elastic modulus about the weak axis [L³]
  double WzLijf = 0;   ///< weak-axis modulus at the web side: a channel's Iz / ys, else Wz [L³]
  /// Torsion modulus [L³], formed in the library's units (cm or in) and converted like a
  /// section modulus: It / tf of an I or H section and of a channel, It (b + h) / (b h) of
  /// a rectangular hollow section, It / R of a circular hollow section with the outer
  /// radius R = (A / (π t) + t) / 2. 0 when the divisor is 0 and for a family outside the
  /// four shape groups.
  double WTorsie = 0;
  double Iw = 0;       ///< warping constant [L⁶]
  /// Plastic over elastic modulus about y and z, from the file values; 1 when the
  /// elastic modulus is not above 0 or the ratio would be below 1.
  double VerhoudingY = 1, VerhoudingZ = 1;
  /// Dimensions [mm in an SI model, in in an imperial model]: width, height, web and
  /// flange thickness (a rectangular hollow section's wall thickness in both), root or
  /// corner radius; `t` the wall thickness of a circular hollow section (its b..r are 0);
  /// `ys`, `ym` of a channel (0 otherwise).
  double b = 0, h = 0, tw = 0, tf = 0, r = 0, t = 0, ys = 0, ym = 0;
};

struct SectieBibliotheek {
  std::string Titel;          ///< line 1
  std::string Familie;        ///< line 2, trimmed and in upper case
  SectieVorm Vorm = SectieVorm::Geen;
  std::string EenheidsRegel;  ///< line 3 as it stands
  /// Read as SI: every line 3 other than exactly "IMPERIAL_system".
  bool BibliotheekSI = true;
  /// The title names cold-formed sections ("cold-formed", in any case): hollow sections of
  /// such a library are not hot-finished (EN 10219 against EN 10210).
  bool KoudGevormd = false;
  std::vector<Sectie> Secties;
};

/// A library that cannot be used. what() says which file and, for a bad content, which
/// line and why.
class SectieBibliotheekFout : public EKalvoFout {
 public:
  enum class Soort { NietLeesbaar, Inhoud };
  SectieBibliotheekFout(Soort soort, const std::string& tekst)
      : EKalvoFout(tekst, "SectieBibliotheekFout"), soort_(soort) {}
  /// NietLeesbaar: the file could not be opened or read; Inhoud: it was read but its
  /// content is not a section library.
  Soort soort() const { return soort_; }

 private:
  Soort soort_;
};

/// Reads the library `pad` and converts it to the units `model`. Throws
/// SectieBibliotheekFout when the file cannot be read (NietLeesbaar), when it has fewer
/// than three lines, when a name line has no value line after it, when a value line holds
/// fewer numbers than its family needs, or when one of those is not a number (Inhoud).
/// Empty lines after the last section are ignored.
SectieBibliotheek LeesSectieBibliotheek(const std::string& pad, const TEenheden& model);

/// The same from the file's bytes (CP1252); `naam` names the library in messages.
SectieBibliotheek LeesSectieBibliotheekTekst(const std::string& cp1252, const TEenheden& model,
                                             const std::string& naam);

/// The text position of the unit-system notice for a library whose line 3 is `regel3`
/// read into a model with the units `model`: 2906 an SI library in an imperial model,
/// 2907 an imperial library in an SI model, 2908 a line 3 that names neither system in an
/// imperial model; 0 when nothing is to be said.
int EenheidsMeldingPositie(const std::string& regel3, const TEenheden& model);

/// Shows that notice, when there is one, in an information box (no sound).
void MeldEenheidsSysteem(const SectieBibliotheek& bibliotheek, const TEenheden& model,
                         Shell& shell, int taalOffset);

/// The folder of the section libraries that come with the program: "data/sections" next
/// to the program (`programmaMap`), or "../share/kalvoran/sections" from it, or else the
/// source tree's data folder the program was built from. The default of the setting
/// SectionsDirectory.
std::string StandaardSectiesMap(const std::string& programmaMap);

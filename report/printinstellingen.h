#pragma once
// The stored print settings of the report: the header text and its font ("PrinterKopTekst"),
// the company logo ("BedrijfsLogo"; the logo window writes "Bedrijfslogo", one sub-key since
// names compare without regard to case), the margins, unit, text orientation and border
// lines ("RichPrint.Settings/Marges") and the page numbering ("PaginasNummerenPrint").
// Readers and writers of the settings store (files/settingsstore.h); writers throw
// ERegistryException when the store cannot be written.

#include <string>

#include "model/sessie.h"
#include "report/paginaopmaak.h"

/// The font of the header and footer line. `kleur` is a Windows colour value 0x00BBGGRR.
struct KopFont {
  std::string naam = "Courier New";
  int grootte = 10;  // points
  unsigned kleur = 0;
  bool vet = false, cursief = false, onderstreept = false, doorgestreept = false;

  bool operator==(const KopFont&) const = default;
};

/// The style code of "Style": 1 exactly bold, 2 exactly italic, 3 exactly underlined,
/// 4 exactly struck out, 5 exactly bold and italic, 0 for any other set.
int StijlCode(const KopFont& f);
/// Sets the style of code 0 to 5; any other code leaves the style as it was.
void ZetStijlCode(KopFont& f, int code);

/// A stored colour as used: 0 to 0xFFFFFF as stored, anything else (a system colour of the
/// original) black.
unsigned GebruikteKleur(long long opgeslagen);

/// The default header: text 9 "Kalvoran 2-dimensional" in 2D, else text 564.
std::string StandaardKop(const std::string& programmaModus, int taalOffset);

/// Whether `kop` is a default header (texts 9 and 564 in any language, blanks around
/// them left out): a header nobody typed, which follows the report's mode.
bool IsStandaardKop(const std::string& kop);

/// The report editor's reading before every print: with the sub-key "PrinterKopTekst" the
/// header text ("KopUitvoer", the default header when missing) and the font (an empty name
/// Courier New; size default 12, below 6 raised to 6, above 100 replaced by 10; colour by
/// GebruikteKleur; style by its code); without the sub-key Courier New 8 black, regular,
/// and the text kept. An empty text or a default header (of either mode, IsStandaardKop)
/// ends as the default header of `programmaModus`.
void LeesKopInstellingenEditor(PrintToestand& t, KopFont& font, const std::string& programmaModus,
                               int taalOffset);

/// The header window's reading: the default header and Courier New 10 black regular first;
/// with the sub-key the text ("" when missing; a default header of either mode gives the
/// default header of `programmaModus`), the name (a missing or empty name keeps
/// Courier New), the size (default 10, above 100 replaced by 10), the colour and the style.
void LeesKopInstellingenVenster(std::string& kopUitvoer, KopFont& font, const std::string& programmaModus,
                                int taalOffset);

/// The header window's OK: "KopUitvoer", "NameFont", "SizeFont", "NColor", "Style".
void SchrijfKopInstellingen(const std::string& kopUitvoer, const KopFont& font);

/// The logo's place and size in millimetres and its bitmap file.
struct LogoInstellingen {
  double TopLogo = 0, LeftLogo = 0, WidthLogo = 25, HeightLogo = 20;
  std::string LogoFileName;
  bool GeenLogo = false;
};

/// Reads "BedrijfsLogo" (the defaults above when it is missing). Throws ERegistryException
/// for a stored place that is not an 8-byte double.
LogoInstellingen LeesLogoInstellingen();
void SchrijfLogoInstellingen(const LogoInstellingen& l);

/// The sub-key of the margins.
inline constexpr const char* kMargesSleutel = "RichPrint.Settings/Marges";

/// The stored margins into `opmaak` (left, top, bottom, right through its clamping
/// setters, then the unit, which converts them) and the text orientation into `staand`,
/// when the sub-key exists; true then. A missing margin keeps its value (the sub-key may
/// hold the border lines alone); one that is not an 8-byte double throws
/// ERegistryException naming it, the margins read before it staying applied.
bool LeesMarges(PaginaOpmaak& opmaak, bool& staand);
/// Writes the four margins, "CodeMeasurement" (1 millimetres, 0 inches) and
/// "CodeDirection" (1 portrait, 0 landscape).
void SchrijfMarges(const PaginaOpmaak& opmaak, bool staand);

/// "Kaderlijnen" of the margins' sub-key (True when the sub-key or value is missing).
bool LeesKaderlijnen();
void SchrijfKaderlijnen(bool aan);
/// "CodeDirection" of the margins' sub-key: portrait (True) when missing or 1.
bool LeesTekstStaand();

/// "PaginasNummerenPrint" / "PaginasNummeren" (True when missing).
bool LeesPaginasNummeren();
void SchrijfPaginasNummeren(bool aan);

#pragma once
// The line primitives of every output report (input echo, result tables, numeric report).
// A report is rich text (RTF) or plain text, by the setting RTFUitvoer. In RTF mode it is
//   1. the header line with the font table (RTFKoptekst),
//   2. the colour table line (RTFKleurenTabel, written by RTFKoptekst),
//   3. text lines, each starting with a run prefix (RTFOpmaak) or a paragraph mark
//      (RTFNieuweAlinea),
//   4. the closing line "\par }" (RTFAfsluiten).
// In plain mode the writers skip 1, 2 and 4 and every prefix is empty. Every line ends
// with CR LF. The writers own the stream; these only write to it or return text.
//
//   uit << RTFOpmaak(rtf, "Courier New", 10, kleur::Zwart, false, true, false, false)
//       << RTFTekst(rtf, kopje) << "\r\n";          // a formatted line
//   uit << RTFNieuweAlinea(rtf) << regel << "\r\n";  // the next line in the same format
//
// Text that did not come from the program (heading text, case descriptions, section
// names, paths) goes through RTFTekst, so that a backslash or brace typed by the user
// never breaks the report.

#include <cstdint>
#include <ostream>
#include <string>
#include <string_view>

/// A colour as red, green, blue (0..255).
struct RGBKleur {
  int r = 0, g = 0, b = 0;
  friend bool operator==(const RGBKleur&, const RGBKleur&) = default;
};

/// The named colours the report writers use.
namespace kleur {
inline constexpr RGBKleur Zwart{0, 0, 0};
inline constexpr RGBKleur Rood{255, 0, 0};
inline constexpr RGBKleur Groen{0, 128, 0};
inline constexpr RGBKleur Blauw{0, 0, 255};
inline constexpr RGBKleur Geel{255, 255, 0};
inline constexpr RGBKleur Aqua{0, 255, 255};
inline constexpr RGBKleur Fuchsia{255, 0, 255};
inline constexpr RGBKleur Limoen{0, 255, 0};
inline constexpr RGBKleur Grijs{128, 128, 128};
inline constexpr RGBKleur Kastanjebruin{128, 0, 0};
inline constexpr RGBKleur Marine{0, 0, 128};
inline constexpr RGBKleur Olijf{128, 128, 0};
inline constexpr RGBKleur Paars{128, 0, 128};
inline constexpr RGBKleur Zilver{192, 192, 192};
inline constexpr RGBKleur Wintertaling{0, 128, 128};
inline constexpr RGBKleur Wit{255, 255, 255};
}  // namespace kleur

/// The index of a colour in the report's colour table ("\cfN"): the sixteen colours
/// above map to their entry (silver to 14), white and every other colour to 0 (black).
int RTFKleurIndex(const RGBKleur& k);

/// Writes the header line with the font table, then the colour table line. Throws
/// EInOutError when the stream fails.
void RTFKoptekst(std::ostream& uit);
/// Writes the colour table line. Throws EInOutError when the stream fails.
void RTFKleurenTabel(std::ostream& uit);
/// Writes the closing line "\par }". Throws EInOutError when the stream fails.
void RTFAfsluiten(std::ostream& uit);

/// The prefix of a line (or, with `doorgaan`, of a run within the line): "\par \plain\"
/// (or "\plain\"), the font ("f0\" MS Sans Serif, "f1\" Symbol, "f2\" System, "f3\"
/// Courier New, "f4\" Times New Roman, "f5\" Arial; exact names, nothing for others),
/// "fs" + twice the size in points + "\", "cf" + colour index, then "\b", "\i", "\ul" as
/// asked, and one blank. Empty when `rtf` is false.
std::string RTFOpmaak(bool rtf, const std::string& font, std::uint8_t punten, const RGBKleur& kleur,
                      bool cursief, bool vet, bool onderstreept, bool doorgaan);

/// The paragraph mark that starts a further line in the current format: "\par " in RTF
/// mode, "" in plain mode.
std::string RTFNieuweAlinea(bool rtf);

/// Text for a report line: in RTF mode backslash and braces are escaped and every
/// character above 127 is written as \'hh (Windows-1252) or \uN? (other characters), so
/// that the line is plain ASCII and valid RTF; in plain mode the text is returned as it is.
/// The text is UTF-8.
std::string RTFTekst(bool rtf, const std::string& tekst);
/// Whether RTFTekst in RTF mode changes the text: it holds a backslash, a brace or a
/// character beyond ASCII.
bool RTFTekstTeOntsnappen(std::string_view tekst);

/// Writes a text of several lines separated by CR as report lines in Times New Roman
/// 10 pt black (each a new paragraph). An empty segment between two CRs is an empty line;
/// a segment after the last CR is written only when it is not empty. The text is the
/// user's (the job's heading text) and is escaped with RTFTekst. A write error ends it
/// silently; the lines written so far stay.
void RTFSchrijfTekst(std::ostream& uit, bool rtf, const std::string& tekst);

#pragma once
// Workbooks: the .xlsx files through which an input table goes to a spreadsheet program
// (LibreOffice Calc, or any program that opens and saves the Excel 2007-365 format) and
// comes back. Writing lays a table out as the program's tables always look in a
// spreadsheet: coloured and locked headings, a frozen heading row, a number format, column
// widths, thin and hairline borders, a protected sheet. Reading takes what a spreadsheet
// program saves: shared and inline strings, numbers, booleans and the cached values of
// formulas; nothing else of the file is interpreted.
//
// A workbook comes from outside the program: every part of the file is bounded in size, a
// document type declaration (and so every entity) is refused, and a file that is no .xlsx
// is refused with the advice to keep that format when saving.
//
// Numbers are written and read with the decimal point whatever the locale; a number goes
// out with 16 significant digits, and a spreadsheet program that saves it again may keep 15
// (WerkboekWaarde::Behoud gives back the model's own double for a cell that was not
// changed).

#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "texts/foutbox.h"

/// A workbook that cannot be written or read; the message names the file and the cause.
class WerkboekFout : public EKalvoFout {
 public:
  explicit WerkboekFout(const std::string& boodschap) : EKalvoFout(boodschap, "EWerkboekFout") {}
};

/// The value of one cell.
struct WerkboekWaarde {
  enum class Soort { Leeg, Getal, Tekst, Waarheid };
  Soort soort = Soort::Leeg;
  double getal = 0;   ///< Getal; Waarheid as 0 or 1
  std::string tekst;  ///< Tekst, UTF-8

  static WerkboekWaarde Getal(double x) { return {Soort::Getal, x, {}}; }
  static WerkboekWaarde Tekst(std::string t) { return {Soort::Tekst, 0, std::move(t)}; }
  bool IsLeeg() const { return soort == Soort::Leeg || (soort == Soort::Tekst && tekst.find_first_not_of(" \t") == std::string::npos); }

  /// `gelezen` when it differs from `model` by more than the 15 significant digits that a
  /// workbook keeps (a relative 1e-14), else `model` itself: a cell the user left alone
  /// gives back the stored double exactly.
  static double Behoud(double gelezen, double model);
};

/// A colour as red, green, blue (0 to 255).
struct WerkboekKleur {
  int r = 255, g = 255, b = 255;
};

/// The colours of the program's tables in a spreadsheet.
inline constexpr WerkboekKleur KopKleur{150, 150, 255};      ///< headings: light blue
inline constexpr WerkboekKleur PositieKleur{210, 210, 255};  ///< the position column: lavender
inline constexpr WerkboekKleur DataKleur{210, 255, 210};     ///< the data block: light green

/// One column of a sheet as laid out for export; its colour, lock and number format also
/// hold for the empty cells under the data, so rows the user adds look the same.
struct WerkbladKolom {
  double Breedte = 0;  ///< in characters; 0 the program's default
  WerkboekKleur Kleur = DataKleur;
  bool Geblokkeerd = false;
  std::string GetalFormaat;  ///< the mask without its negative part ("###0.000"), "" none
};

/// A sheet to write.
struct Werkblad {
  std::string Naam;  ///< already cleaned (SchoneBladNaam)
  std::vector<WerkbladKolom> Kolommen;              ///< column A first
  std::vector<std::vector<std::string>> Koppen;     ///< heading rows, as text
  std::vector<std::vector<WerkboekWaarde>> Rijen;   ///< data rows under the headings
  int BevriesRij = 1;     ///< rows kept in view (above the freeze cell)
  int BevriesKolom = 0;   ///< columns kept in view (left of the freeze cell)
  bool RijenInvoegen = true;  ///< the protected sheet allows inserting rows (always deleting)
  WerkboekKleur KoppenKleur = KopKleur;  ///< the background of the heading rows
  bool Actief = false;  ///< the workbook opens on this sheet (the first one when none is)
};

/// A sheet as read back: its cells by (row, column), both from 1; empty cells are absent.
struct GelezenBlad {
  std::string Naam;
  /// Read from a live spreadsheet document (LibreOffice Calc), not from a workbook file:
  /// the refusals of a read name the document.
  bool UitDocument = false;
  std::map<std::pair<int, int>, WerkboekWaarde> Cellen;
  /// The last row that holds a cell that is not empty, over every column (0: none).
  int LaatsteRij() const;
  const WerkboekWaarde& Cel(int rij, int kol) const;
};

/// The largest part of a workbook that is read (bytes, uncompressed); also the most text
/// the cells of one workbook may hold in all (a shared string counts for every cell that
/// names it).
inline constexpr std::uint64_t MaxWerkboekDeel = 64ull << 20;
/// The most bytes read from one workbook in all (every part, uncompressed).
inline constexpr std::uint64_t MaxWerkboekTotaal = 256ull << 20;
/// The most cells read from one workbook in all: ten columns of the largest frames.
inline constexpr std::uint64_t MaxWerkboekCellen = 10'000'000;
/// The last row and column a spreadsheet has; a cell beyond them is refused.
inline constexpr int MaxWerkboekRij = 1'048'576, MaxWerkboekKolom = 16'384;

/// A sheet name as spreadsheet programs take it: each of : / \ ? * [ ] and the double quote
/// becomes "_", blanks around it go, an empty name becomes "Plan" and `bladen`, and the name
/// is cut to 31 characters (whole UTF-8 characters).
std::string SchoneBladNaam(const std::string& naam, int bladen);

/// The names of the sheets of an export titled `titel`, cleaned and unique. Plain layout:
/// one sheet named `titel` when n is 1, else "titel k" for k = 1..n ("Load no. " gives two
/// blanks before the number). Directional layout (three sheets per case, `richtingen` the
/// texts of the X-, Y- and Z-direction): "<richting>; titel k".
std::vector<std::string> BladNamen(const std::string& titel, int n, bool richtingGewijs,
                                   const std::string richtingen[3] = nullptr);

/// "B12" for row 12, column 2.
std::string CelNaam(int rij, int kol);

/// Where a refused read points: "Nothing has been copied from the workbook. Sheet "X", cell
/// B3", or from the LibreOffice Calc document for a sheet read from one (UitDocument).
std::string NietsGekopieerdCel(const GelezenBlad& blad, int rij, int kol, int taalOffset);

/// Writes the sheets into the workbook `pad` (through a temporary file in the same folder,
/// then renamed, so that a failure leaves an older file whole). A read-only workbook is
/// refused and left as it is, as every save of the program refuses one. Throws
/// WerkboekFout; one from the file system names the file and the cause (SchrijfFoutTekst,
/// in the language of `taalOffset`).
void SchrijfWerkboek(const std::string& pad, const std::vector<Werkblad>& bladen, int taalOffset = 20000);

/// What the table that a workbook is read into can take: the cells of all its sheets
/// together (every cell that holds something counts), at most MaxWerkboekCellen.
struct WerkboekGrenzen {
  std::uint64_t Cellen = MaxWerkboekCellen;
};

/// Reads every sheet of the workbook `pad`, in the workbook's order; the zip directory is
/// read once, so a workbook of many sheets is read in time proportional to its size. Throws
/// WerkboekFout (with texts of `taalOffset`) for a file that is no .xlsx, a part larger than
/// MaxWerkboekDeel, a workbook beyond the totals above, more cells than `grenzen` allows
/// (text 9661), a cell beyond the last row or column, a document type declaration, sheets
/// that share one part (text 9660), or a file that cannot be read.
std::vector<GelezenBlad> LeesWerkboek(const std::string& pad, int taalOffset, const WerkboekGrenzen& grenzen = {});

#pragma once
// The program's numbered texts in three languages. Every caption, hint, grid
// heading, report text and message has a position N; its text has the identifier
// 10000 + N (Dutch), 20000 + N (English) or 30000 + N (German). Position 0 holds the
// language name. The tables are data/texts/{nl,en,de}.tsv, compiled into the binary.

#include <initializer_list>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

/// Serves the numbered texts. Never instantiated; every operation is a class method.
/// Texts are UTF-8. A position missing in a complete language (texts/tekstgebruik.h: Dutch
/// and German) gives the empty string, never the English text; in any other language it
/// falls back to English. A position missing in every language, and any identifier outside
/// the three blocks (for instance 40000 + N), gives the empty string.
/// Thread-safe: the tables are parsed once, on first use, and never change afterwards.
class TResourceLocalizer {
 public:
  TResourceLocalizer() = delete;

  /// S := the text with identifier Offset + Position; S := "" when there is no such text.
  /// Offset is the language base (TaalOffset: 10000, 20000 or 30000).
  static void GetString(int Offset, int Position, std::string& S);

  /// The same as GetString, returning the text.
  static std::string Tekst(int Offset, int Positie);

  /// Clears Strings, then appends, in the order of Positions, the text of each position
  /// that exists; a missing text is skipped, so the list may hold fewer items than Positions.
  static void GetStrings(std::vector<std::string>& Strings, int Offset,
                         std::initializer_list<int> Positions);
  static void GetStrings(std::vector<std::string>& Strings, int Offset,
                         const std::vector<int>& Positions);

  /// Clears Strings, then appends the text of identifier 10000, 20000, 30000, … in turn,
  /// each with its identifier as second member, until an identifier has no text: one
  /// language name per block, paired with that language's base.
  static void GetLanguages(std::vector<std::pair<std::string, int>>& Strings);
};

/// The language base TaalOffset for the language number TaalKeuzeNr of the settings:
/// 1 gives 10000, 3 gives 30000, any other value 20000 (English).
int TaalOffsetVoor(int TaalKeuzeNr);

/// The item index TaalNr of the language window: 1 gives 0 (Dutch),
/// 2 gives 1 (English), 3 gives 2 (German), any other value 1.
int TaalNrVoor(int TaalKeuzeNr);

/// One parsed string table: position -> text (unescaped, UTF-8, kept exactly).
struct TekstTabel {
  std::map<int, std::string> teksten;
  /// 1-based numbers of lines that could not be read (no TAB, or no number before it);
  /// they are skipped. Empty lines are not counted.
  std::vector<int> slechteRegels;
  /// 1-based numbers of lines whose position occurred before; the later line wins.
  std::vector<int> dubbeleRegels;
};

/// Reads a table in the format of data/texts/*.tsv: one text per line,
/// `position<TAB>text`; inside a text `\t`, `\r`, `\n` and `\\` stand for TAB, CR, LF and
/// a backslash (any other backslash is kept as it is). A CR ending a line is dropped (a
/// table saved with CR LF line ends). An empty text counts as no text.
TekstTabel LeesTekstTabel(std::string_view inhoud);

/// Decodes the `\t \r \n \\` escapes of one table text.
std::string OntsnapTekst(std::string_view tekst);

namespace tekstkort {
/// TResourceLocalizer::Tekst under the short name the table and check code uses:
/// text `n` of the language at `taalOffset`.
inline std::string T(int taalOffset, int n) { return TResourceLocalizer::Tekst(taalOffset, n); }
}  // namespace tekstkort

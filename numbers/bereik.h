#pragma once
// Number lists typed by the user ("3,4,7-10,2") for the generators and selection windows,
// and the filters that keep only the characters an edit field accepts.

#include <cstdint>
#include <string>
#include <vector>

#include "model/modeltypes.h"  // TBereik: a list of bar, node or load-case numbers

class Shell;
struct Instellingen;

/// An item of a list (the text between two commas) holds at most this many characters;
/// a longer item is refused with a message.
inline constexpr std::size_t kMaxBereikItemLengte = 8;

/// Reads a list of bar numbers (also used for other lists whose messages speak of bar
/// numbers: load cases, bar selections). Items are separated by commas; an item "a-b"
/// gives a, a+1, ..., b, or a, a-1, ..., b when a > b; an empty item reads as 0.
///
/// On success `fout` is false, `lijst` holds the values from index 0 and has at least
/// `hoogste` + 1 elements, and `laatsteIndex` is the number of values - 1. An empty text
/// gives `laatsteIndex` -1 without a message. The first fault found is reported in an
/// error box (warning sound first when warning sounds are on) and sets `fout`, with
/// `laatsteIndex` -1: more than one '-' without a comma (text 4378), a character other
/// than digits, ',' and '-' (text 4116), an item longer than 8 characters, a value below
/// 1 (text 1123) or above `hoogste` (text 1124 + " <= " + hoogste). Never throws on
/// any text.
void LeesGeneratieInvoer(const std::string& tekst, bool& fout, std::int32_t& laatsteIndex,
                         TBereik& lijst, std::int32_t hoogste, const Instellingen& instellingen,
                         Shell& shell);

/// The messages of a list whose numbers are not bar numbers (load cases, combinations).
struct BereikMeldingen {
  int Tekens = 4116;    ///< a character other than digits, ',' and '-'
  int Nul = 1123;       ///< a value below 1
  std::string TeGroot;  ///< a value above `hoogste`: this text followed by `hoogste`
};

/// LeesGeneratieInvoer with the messages `meldingen`; an empty text gives no list and no
/// message, as there.
void LeesGeneratieInvoer(const std::string& tekst, bool& fout, std::int32_t& laatsteIndex,
                         TBereik& lijst, std::int32_t hoogste, const Instellingen& instellingen,
                         Shell& shell, const BereikMeldingen& meldingen);

/// The same for node numbers, with the result in `gekozenNummers` (the model's
/// GekozenNummers). An empty text is one empty item (value 0, text 1123); the character
/// fault reports text 4227.
void LeesGeneratieInvoerKnopen(const std::string& tekst, bool& fout, std::int32_t& laatsteIndex,
                               TBereik& gekozenNummers, std::int32_t hoogste,
                               const Instellingen& instellingen, Shell& shell);

/// Numbers in rising order as a short list, the form the user types: runs of consecutive
/// numbers as "from-to", the rest separated by commas ({1, 2, 3, 5} gives "1-3,5").
std::string NummerLijstTekst(const std::vector<int>& nummers);

/// Keeps digits, ',' and '-' (a range list being typed).
void FilterBereik(std::string& tekst);
/// Keeps digits and blanks (a whole number being typed).
void FilterGeheelGetal(std::string& tekst);
/// Keeps digits, blanks, '+', '-', '.', 'E' and 'e' (a real number being typed); a comma
/// becomes the decimal point, so "1,5" stays 1.5 and is never turned into 15.
void FilterReeelGetal(std::string& tekst);

// ---- The runs of the load generators ----------------------------------------------------

/// The refusals of a run of loads from position `start` on, one per bar `eerste` to
/// `laatste`, in a list of `aantal` loads of a model of `aantalStaven` bars, in the order
/// the generators show them: a start below 1 (text 948), beyond the end of the list + 1
/// (a run appends or overwrites, it never leaves empty loads), a first bar below 1 (949)
/// or above the bars (950), a last bar below 1 (951) or above the bars (952), a last bar
/// before the first (953). Empty: the run can be written.
std::vector<std::string> ReeksFouten(int taalOffset, int start, int eerste, int laatste, int aantal, int aantalStaven);

#pragma once
// Number lists typed by the user ("3,4,7-10,2") for the generators and selection windows,
// and the filters that keep only the characters an edit field accepts.

#include <cstdint>
#include <string>

#include "core/modeltypes.h"  // TBereik: a list of bar, node or load-case numbers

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

/// The same for node numbers, with the result in `gekozenNummers` (the model's
/// GekozenNummers). An empty text is one empty item (value 0, text 1123); the character
/// fault reports text 4227.
void LeesGeneratieInvoerKnopen(const std::string& tekst, bool& fout, std::int32_t& laatsteIndex,
                               TBereik& gekozenNummers, std::int32_t hoogste,
                               const Instellingen& instellingen, Shell& shell);

/// Keeps digits, ',' and '-' (a range list being typed).
void FilterBereik(std::string& tekst);
/// Keeps digits and blanks (a whole number being typed).
void FilterGeheelGetal(std::string& tekst);
/// Keeps digits, blanks, '+', '-', '.', 'E' and 'e' (a real number being typed); a comma
/// becomes the decimal point, so "1,5" stays 1.5 and is never turned into 15.
void FilterReeelGetal(std::string& tekst);

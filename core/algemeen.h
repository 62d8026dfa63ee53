#pragma once
// Small general procedures that many windows share: upper case for extension tests, the
// characters of UTF-8 text, folders and the time of day, and the program's own texts in
// three languages.

#include <string>

/// The text with the letters "a" to "z" in capitals; every other character (digits,
/// punctuation, accented letters, other scripts) stays as it is. UTF-8 in, UTF-8 out.
std::string HoofdLetters(const std::string& tekst);

/// The folder text with a path separator at its end ('/' unless it already ends with '/'
/// or '\'). An empty folder stays empty.
std::string MetScheidingsteken(const std::string& map);

/// The text without leading and trailing blanks, tabs and other control characters.
std::string Bijgesneden(const std::string& s);
/// The number of characters (code points) of UTF-8 text `s`.
std::size_t AantalTekens(const std::string& s);
/// The first `n` characters (code points) of UTF-8 text `s` (all of it when shorter).
std::string EersteTekens(const std::string& s, std::size_t n);

/// The local time now in the strftime form `vorm`: "%H:%M:%S" for the progress lines,
/// "%Y-%m-%d %H:%M:%S" for the report heads.
std::string TijdNu(const char* vorm);

/// Whether the folder exists (an empty text is no folder; errors count as missing).
bool MapBestaat(const std::string& map);

/// One of the program's own texts that the numbered string tables do not hold, in the
/// language of `taalOffset` (10000 Dutch, 30000 German, anything else English).
std::string EigenTekst(int taalOffset, const std::string& nl, const std::string& en,
                       const std::string& de);

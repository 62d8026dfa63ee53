#pragma once
// Small general procedures that many windows share: upper case for extension tests, the
// job caption of the output windows, the guard that keeps model files out of the
// protected program folders, and the program's own texts in three languages.

#include <string>

#include "core/uitvoermap.h"

class Shell;
struct Instellingen;

/// The text with the letters "a" to "z" in capitals; every other character (digits,
/// punctuation, accented letters, other scripts) stays as it is. UTF-8 in, UTF-8 out.
std::string HoofdLetters(const std::string& tekst);

/// The job caption of a model file: text 1987 ("Job: ") and the file name without its
/// extension, cut to 24 characters with "..." when it is longer. Both '/' and '\' (and a
/// drive colon) end the folder part.
std::string KorteBestandsNaam(const std::string& pad, int taalOffset);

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

/// Guards the folder chosen for a save. A folder outside the protected folders
/// (IsBeschermdeMap: the program's own data, or a path containing "Program Files" in any
/// case of letters) stays as it is. A protected one is reported in a warning box (texts 5182, 5183, the examples folder),
/// the examples folder is created when missing and becomes the default folder
/// (DefaultDirectoryVoorbeelden). Throws EKalvoFout "Cannot create " + examples folder,
/// with `map` emptied, when that folder cannot be made; throws ERegistryException when
/// the setting cannot be stored.
void ControleBeschermdeMap(std::string& map, Instellingen& instellingen,
                           const std::string& voorbeeldenDirectory, Shell& shell,
                           const UitvoerMappen& mappen = uitvoerMappen());

/// Makes the examples folder (with a trailing separator) the default folder, stores that
/// setting and returns it in `map`.
void DefaultDirectoryVoorbeelden(std::string& map, Instellingen& instellingen,
                                 const std::string& voorbeeldenDirectory);

/// One of the program's own texts that the numbered string tables do not hold, in the
/// language of `taalOffset` (10000 Dutch, 30000 German, anything else English).
std::string EigenTekst(int taalOffset, const std::string& nl, const std::string& en,
                       const std::string& de);

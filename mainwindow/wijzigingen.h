#pragma once
// The list of program changes, oldest version first, as the changes window shows it. The
// list is data: data/texts/changes.nl.txt (Dutch) and changes.en.txt (English, also for German),
// in blocks of a heading ("Versie 10.60" / "Version 10.60"), a line of hyphens, the
// numbered notes, and a line holding one blank between blocks.

#include <string>
#include <vector>

/// One version and its notes (each note one or two lines, as in the file).
struct VersieBlok {
  std::string versie;  // "10.60"
  std::vector<std::string> regels;
};

/// The blocks of a changes file: a heading is a line of a word and a version number; the
/// hyphen line under it is skipped; the lines up to an empty or blank line are its notes.
/// Lines before the first heading are skipped.
std::vector<VersieBlok> LeesWijzigingen(const std::string& inhoud);

/// The lines of the window for language `TaalKeuzeNr`: each block as its heading ("Versie "
/// for language 1, "Version " otherwise) and version, a line of 17 hyphens (19 from version
/// 10.00 on), the notes, and a line holding one blank between blocks (none after the last).
std::vector<std::string> WijzigingenRegels(const std::vector<VersieBlok>& blokken, int TaalKeuzeNr);

/// The changes file of a language: changes.nl.txt for language 1, changes.en.txt for 2 to
/// 10, "" for any other number (no list).
std::string WijzigingenBestand(int TaalKeuzeNr);

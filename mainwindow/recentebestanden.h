#pragma once
// The list of recently used model files ("GEGEVENS.INI", section "MRUG", ten slots) that
// the file menu shows under the open command, beside the list of text files of the report
// editor (files/recentbestanden.h, "TEXTEDIT.INI"). Both files lie in the user's
// configuration folder, beside the settings store. Open, save and save as put a model
// file first; opening one from the list leaves the order as it is.

#include <string>

#include "files/recentbestanden.h"

/// "GEGEVENS.INI" in the folder of the settings store.
std::string RecenteInvoerBestandenIni();

/// The program's list of recent model files (10 slots), read from
/// RecenteInvoerBestandenIni() on first use.
RecenteBestanden& RecenteInvoerBestanden();

/// Reads the program's list again (at start-up; after the settings store moved, in tests).
void LeesRecenteInvoerBestanden();

/// Writes the program's list to RecenteInvoerBestandenIni(). Throws std::runtime_error.
void BewaarRecenteInvoerBestanden();

/// Removes `pad` (exact comparison) from the list after the file was deleted: the later
/// entries move up and the slots freed at the end become empty. Every occurrence goes, so
/// that no entry is left pointing at the deleted file.
void VerwijderUitLijst(RecenteBestanden& lijst, const std::string& pad);

/// The caption of the menu item of entry `index`: "&a " ... "&j " (model files) or
/// "&1 " ... "&5 " (text files) followed by the path, with every "&" of the path doubled
/// so that it shows as itself.
std::string MRUGCaption(int index, const std::string& pad);
std::string MRUCaption(int index, const std::string& pad);

#pragma once
// File names of the main window's file commands: the extension tests (which ignore letter
// case, so that "FRAME.KVI" and "frame.kvi" are both 2D models), the model path without its
// extension, and the filters of the file dialogs.

#include <string>
#include <vector>

/// The extension of the file name (the last dot of the name on), in capitals: ".KVI".
/// "" when the name has no dot. A dot in a folder name does not count.
std::string ExtensieHoofdletters(const std::string& pad);

/// The path without the extension of its file name (the FilenameBestandExclExtensie of a
/// model file); the whole path when the name has none.
std::string ZonderExtensie(const std::string& pad);

/// The path with `extensie` (".kvi") added when its file name has no extension; otherwise
/// the path as it is.
std::string MetExtensie(const std::string& pad, const std::string& extensie);

/// The name a model is saved under: the path with the extension of the model's dimension
/// (".kvi" in 2D, ".k3i" in 3D) added unless its file name ends in it already (in any case),
/// so that the open dialog and the reader, which go by the extension, take the file again.
/// "hal" and "hal." give "hal.kvi", "HAL.KVI" stays, "hal.lin" gives "hal.lin.kvi" and a 3D
/// "hal.kvi" gives "hal.kvi.k3i". Every road that asks a model's file name applies it.
std::string ModelBestandsNaam(const std::string& pad, bool tweeD);

/// One choice of a file dialog's filter: what the user reads and the name patterns.
struct FilterKeuze {
  std::string beschrijving;
  std::vector<std::string> patronen;  // "*.kvi"
};

/// Splits a filter in the program's text form, pairs of description and patterns
/// separated by "|" ("Input 2D (*.kvi)|*.kvi|Input 3D (*.k3i)|*.k3i"; several patterns of
/// one choice separated by ";"). A description without patterns gets "*".
std::vector<FilterKeuze> LeesFilter(const std::string& filter);

/// The choice as a Qt name filter: the description (without a trailing "(...)" that
/// only repeats the patterns) followed by the patterns in parentheses, each pattern also in
/// capitals, since file names on Linux keep their case: "Input 2D (*.kvi *.KVI)".
std::string QtNaamFilter(const FilterKeuze& keuze);

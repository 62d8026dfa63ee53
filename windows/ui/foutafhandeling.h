#pragma once
// How a window's handler reports an exception it caught, in one of the program's forms:
//
//   catch (const std::exception& e) { BehandelFout(e, shell, FoutVorm::OpslagEnBox, FoutEinde::Locatie(25)); }
//
// - Stil: the safety copy and its notice only (most handlers);
// - OpslagEnBox: the safety copy, then the error box;
// - Box: the error box alone (file reading and writing, spreadsheet exchange, update);
//   BoxMetFoutgeluid the same with the error sound first (the model-file commands).
// A handler that shows a message of its own calls VeiligheidsOpslag(true, shell) first.
//
// Writing the safety copy belongs to the model files, above this folder: the main window
// installs it once at start (ZetVeiligheidsOpslag), the window tests do the same.

#include <exception>
#include <functional>

#include "texts/foutbox.h"

class Shell;

enum class FoutVorm { Stil, OpslagEnBox, Box, BoxMetFoutgeluid };

/// Handles a caught exception in the given form, with the program's settings and the
/// installed safety copy. Never throws.
void BehandelFout(const std::exception& e, Shell& shell, FoutVorm vorm,
                  const FoutEinde& einde = FoutEinde::Geen());

/// Reports an exception caught by a window's handler in the form of a location number (the
/// window table's `foutLocatie`, the tables' own handlers): 0 the safety copy alone; above 0
/// the safety copy and the error box ending in "(locatie)"; below 0 the same box ending in
/// the advice. Without an installed safety copy every form shows the error box, so that an
/// error never passes unseen. Never throws.
void BehandelVensterFout(const std::exception& e, Shell& shell, int locatie);

/// Writes the safety copy of the main window's model: `naFout` after an error, else the
/// periodic save (modelfiles/veiligheidsopslag.h).
using VeiligheidsOpslagFunctie = std::function<void(bool naFout, Shell& shell)>;

/// Installs the safety copy that BehandelFout and VeiligheidsOpslag use (an empty function
/// removes it) and returns the one installed before.
VeiligheidsOpslagFunctie ZetVeiligheidsOpslag(VeiligheidsOpslagFunctie opslag);

/// The safety copy of the main window's model through the installed function. Without one no
/// copy is written and nothing is shown (the error box of a handler still follows).
/// Never throws.
void VeiligheidsOpslag(bool naFout, Shell& shell);

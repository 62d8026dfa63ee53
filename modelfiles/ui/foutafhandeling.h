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

#include <exception>

#include "core/foutbox.h"

class Shell;

enum class FoutVorm { Stil, OpslagEnBox, Box, BoxMetFoutgeluid };

/// Handles a caught exception in the given form, with the program's model, settings and
/// session. Never throws.
void BehandelFout(const std::exception& e, Shell& shell, FoutVorm vorm,
                  const FoutEinde& einde = FoutEinde::Geen());

/// The safety copy of the program's model (VeiligheidsOpslag with the program's files).
void VeiligheidsOpslag(bool naFout, Shell& shell);

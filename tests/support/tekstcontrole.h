#pragma once
// The text checks shared by the test programs: which positions may stay without a text in
// a language, and the record of the positions the code under test asks for, checked
// against every complete language (kVolledigeTalen) when a test program ends.

#include <set>
#include <string>
#include <vector>

namespace tekstcontrole {

/// Positions that have no text in the language at `taalOffset` on purpose (the Parts leave
/// them empty there), so a missing text there is no fault.
const std::set<int>& BewustLeeg(int taalOffset);

/// The positions in `gevraagd` that have no text in the language at `taalOffset` and are not
/// left empty on purpose there.
std::vector<int> Ontbrekend(const std::vector<int>& gevraagd, int taalOffset);

/// The name of a language base for messages ("Dutch", "German", ...).
std::string TaalNaam(int taalOffset);

/// Adds the global test environment that switches the record on before the tests and, after
/// them, fails with the number of every recorded position that a complete language lacks.
/// Call once from main, before RUN_ALL_TESTS.
void RegistreerGebruiksControle();

}  // namespace tekstcontrole

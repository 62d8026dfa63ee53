#pragma once
// The visible bars of the 3D plots: a list of bar numbers ("3,4,7-10,2") read into one flag
// per bar (`StavenTekenen`); every 3D plot leaves the other bars out.

#include <optional>
#include <string>
#include <vector>

class Shell;
struct Instellingen;

/// The list the selection window proposes: the last accepted one, or "1-" and the bar
/// count (all bars) when none was accepted yet.
std::string VoorgesteldeStavenLijst(const std::string& laatste, int aantalStaven);

/// Reads `lijst` with the range reader of the generators (numbers/bereik.h) against
/// `aantalStaven`: per bar (0-based) whether its number occurs in the list, in any order and
/// as often as it likes; an empty list shows no bar. A fault is reported by the reader in
/// its error box (4378, 4116, 1123, 1124 + " <= " + count) and gives nothing.
std::optional<std::vector<bool>> LeesZichtbareStaven(const std::string& lijst, int aantalStaven,
                                                     const Instellingen& in, Shell& shell);

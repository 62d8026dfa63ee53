#pragma once
// The number of modes of a natural-frequency calculation: the user's entry checked against
// the largest admissible number (`NEMaxfreq`), as the mode-count dialog (TForm69 in 2D,
// TForm82 in 3D) reads it. The roads ask the question itself through their Shell
// (Shell::VraagModeAantal) and check the answer here.

#include <string>

/// The outcome of reading the entry of the mode-count dialog.
struct ModeAantalInvoer {
  int aantal = 0;       ///< the count read: the leading integer (0 when there is none)
  int tekst = 0;        ///< 0 accepted; 1620 too large; 1621 not above zero
};

/// Reads `invoer` as the dialog does: leading blanks, a sign and the digits up to the first
/// other character ("abc" and "" read as 0, "12x" as 12, a number beyond the range of an
/// int as too large), then checks it: above `maximum` text 1620, else not above 0 text 1621.
ModeAantalInvoer LeesModeAantal(const std::string& invoer, int maximum);

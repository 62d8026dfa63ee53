#pragma once
// The number of modes of a natural-frequency calculation: the user's entry checked against
// the largest admissible number (`NEMaxfreq`), and the question itself. The question is a
// modal dialog (TForm69 in 2D, TForm82 in 3D) that the windows install here; the roads ask
// it through this seam, so that a headless run or a test answers it without a window.

#include <functional>
#include <optional>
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

/// The question: the dialog of the model's dimension with its default entry "  10" and the
/// limit `maximum`, asked until the entry is accepted or the user cancels. Returns the
/// count, or nothing when cancelled.
using ModeAantalVraag = std::function<std::optional<int>(bool drieD, int maximum)>;

/// Installs the question of the windows (an empty function removes it).
void ZetModeAantalVraag(ModeAantalVraag vraag);

/// Asks the installed question; without one (a headless run) the dialog's default entry,
/// 10, is the answer (the caller checks it with LeesModeAantal).
std::optional<int> VraagModeAantal(bool drieD, int maximum);

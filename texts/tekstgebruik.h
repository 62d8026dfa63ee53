#pragma once
// Which string tables are complete, and the record of the text positions the program asks
// for; both belong to the localizer (texts/localizer.cpp). A complete language gets no
// English fallback: TResourceLocalizer gives the empty string for a position missing there.

#include <string>
#include <vector>

/// The language bases whose table is complete: there a missing position gives the empty
/// string, never the English text. A language joins the list in the same change that
/// completes its table; the text checks of the tests check exactly these languages.
inline constexpr int kVolledigeTalen[] = {10000, 30000};

/// True when the language base `taalOffset` is in kVolledigeTalen.
bool IsVolledigeTaal(int taalOffset);

/// The record of the positions asked of the localizer, for the text checks: while it is on,
/// every text asked in one of the three language blocks (GetString, Tekst, GetStrings) adds
/// its position, found or not. Off at start; thread-safe.
namespace tekstgebruik {
void ZetAan(bool aan);
bool IsAan();
void Wis();
/// The positions asked since the last Wis, ascending, each once.
std::vector<int> Gevraagd();
}  // namespace tekstgebruik


/// `tekst` without its accelerator marks: a single "&" goes, "&&" becomes "&". For a menu
/// caption that is shown where no accelerator belongs as well (a window title, a label
/// without a buddy, a report line): the Dutch menu captions carry their "&".
std::string ZonderSneltoets(const std::string& tekst);

#pragma once
// The case lists of the envelope dialogs ("1,3-6"): the base cases or combinations over
// which the envelope window and the graphical envelopes of the result windows run.

#include <string>
#include <vector>

class Shell;
struct Instellingen;

/// Reads case list `tekst` (`LeesBereikOmhullenden`) of base cases (`basis`) or
/// combinations, `aantal` of them, with the list reader of numbers/bereik.h: both ends of a
/// range are checked before it is expanded, an item holds at most 8 characters. Refusals:
/// a character other than digits, ',' and '-' (text 1417), a number 0 or an empty item or
/// text (1418), a number above `aantal` (1419 + 1420 + `aantal` for base cases, 1421 + 1422
/// + `aantal` for combinations). True with `lijst` set on success; on a refusal `lijst` is
/// left as it was.
bool LeesBereikOmhullenden(const std::string& tekst, bool basis, int aantal, const Instellingen& instellingen,
                           Shell& shell, std::vector<int>& lijst);

/// The full range of `aantal` cases that the dialogs propose: "1" for one, else "1-" + aantal.
std::string VolledigBereik(int aantal);

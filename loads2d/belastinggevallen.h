#pragma once
// The base load cases and the load combinations, without a window: their count, their
// descriptions, the packed lists of the combinations, and inserting and removing a base
// load case. This is the one place that knows every table held per base load case; a
// window that adds or removes a case goes through it, so that the loads and the
// combinations of the later cases move with their case number.
//
// Per-case tables (a row moves with its case): the descriptions, the node loads with their
// counts and flags, the five 2D bar-load lists with their counts, the 2D temperature and
// arbitrary loads, every 3D bar-load table, the load-duration classes of timber.
// Case references (renumbered): the case numbers of every combination, the two prestress
// cases. The earthquake case, when earthquake loading is on, is number n + 1 and moves
// with n.
//
// Case and combination numbers are 1-based, as the user sees them.

#include <string>
#include <vector>

#include "texts/foutbox.h"

class Model;

/// A change of the cases that cannot be made: the text says why, in the user's language;
/// the model is unchanged.
class GevalFout : public EKalvoFout {
 public:
  explicit GevalFout(const std::string& boodschap) : EKalvoFout(boodschap, "GevalFout") {}
};

/// 1 when earthquake loading is on (its case follows the entered ones), else 0.
int AardbevingPlus1(const Model& m);

/// Sizes the descriptions to n + Plus1 + 1 and the combination arrays to m + 1, keeping
/// what is there, so that the windows can index every case and combination.
void OpenBelastingGevallen(Model& m);

/// The trimmed description of base case `k` (the earthquake case included), "" when none.
std::string BasisTekst(const Model& m, int k);
void ZetBasisTekst(Model& m, int k, const std::string& tekst);

/// Inserts base case `k` (1 ≤ k ≤ n + 1): the cases from k on, the earthquake case
/// included, move up by one in every per-case table and every reference; the new case has
/// no description, no load and takes part in no combination. Throws std::out_of_range.
void TussenVoegenBasisBelasting(Model& m, int k);

/// The combinations (ascending) that hold base case `k` as their only case: removing the
/// case would leave them empty.
std::vector<int> CombinatiesAlleenMet(const Model& m, int k);

/// Removes base case `k` (1 ≤ k ≤ n): its loads go from every per-case table, it leaves
/// every combination, and the later cases move down by one. Refused with GevalFout (nothing
/// changed; the text in the language of `taalOffset`) when a combination holds k alone (texts 3710/3711 name it) or when it is the
/// last entered case. Returns the combinations that lost the case, for the warning.
/// Throws std::out_of_range outside the range.
std::vector<int> VerwijderenBasisBelasting(Model& m, int k, int taalOffset);

/// Sets the number of entered cases to `n` (at least 1) by adding empty cases at the end or
/// removing the last ones with their loads (VerwijderenBasisBelasting). Refused with
/// GevalFout, nothing changed, when a combination would keep none of its cases or a
/// prestress case would go. Returns the combinations that lost a case.
std::vector<int> ZetAantalBasisBelastingen(Model& m, int n, int taalOffset);

/// The warning that combinations lost a removed case (empty when `combinaties` is).
std::string VerlorenCombinatieTekst(int taalOffset, const std::vector<int>& combinaties);

// ---- Combinations ------------------------------------------------------------------------

/// Sets the number of combinations to `aantal` (at least 0); new ones are empty.
void ZetAantalCombinaties(Model& m, int aantal);
/// Inserts an empty combination `c` (1 ≤ c ≤ m + 1). Throws std::out_of_range.
void TussenVoegenCombinatie(Model& m, int c);
/// Removes combination `c` (1 ≤ c ≤ m). Throws std::out_of_range.
void VerwijderenCombinatie(Model& m, int c);

/// Case `j` takes part in combination `c`.
bool NeemtDeel(const Model& m, int c, int j);
/// The factor of case `j` in combination `c`; 1 when it takes no part.
double CombinatieFactor(const Model& m, int c, int j);
/// Case `j` joins (with `factor`) or leaves combination `c`; the packed lists stay in
/// ascending case order.
void ZetDeelname(Model& m, int c, int j, bool deel, double factor);
/// The factor of case `j` in combination `c`, when it takes part; false otherwise.
bool ZetCombinatieFactor(Model& m, int c, int j, double factor);

/// The refusal of the combinations, "" when they can be taken: the first combination
/// without a case (texts 3710, 3711), or one that names a case outside 1 to n + Plus1.
std::string CombinatieFout(const Model& m, int taalOffset);

/// The text of a factor cell: 3 decimals, trimmed ("1.350").
std::string FactorTekst(double f);

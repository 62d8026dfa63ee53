#pragma once
// The timber factors of a bar under the Eurocode 5 check (EN 1995-1-1): the partial
// material factor γM (`GammaMHout`), by which the 2D and 3D stiffness and load routines
// divide E when `SpanningsControleEC5` is set (`RekenModulusHout`), and k_mod/γM (`BepaalKmodHout`), by which
// the timber checks scale the characteristic strengths. Both live here, below the solvers
// and the checks, because both call them.
//
// The kind of a bar is the first set flag of `StEig.HoutMateriaalfactor` (the nine kinds of
// the timber window, in the order of EN 1995-1-1 Table 3.1): solid timber, glued laminated
// timber, LVL, plywood, OSB, particleboard, hard, medium and MDF fibreboard. A bar with no
// flag set counts as solid timber.

#include <array>
#include <optional>

class Model;

/// The kind of bar `staaf` (1-based): 0..8 in the order above; 0 when no flag is set.
int HoutSoort(const Model& m, int staaf);

/// γM of bar `staaf` (1-based): `HoutMateriaalfactorWaarde` when non-zero, else 1.0 (a
/// bar without an entered value; the timber window writes the kind's factor when the user
/// picks a kind). A negative entry is replaced by the factor of the bar's kind (EN 1995-1-1
/// Table 2.3): 1.25 glued laminated timber; 1.2 LVL, plywood and OSB; 1.3 the others.
double GammaMHout(const Model& m, int staaf);

/// The modulus that the stiffness, displacement and load routines take for bar `staaf`
/// (1-based) with modulus `E`: E/γM (GammaMHout) when the Eurocode 5 check is on
/// (`SpanningsControleEC5`), else `E` itself.
double RekenModulusHout(const Model& m, int staaf, double E);

/// The modulus of bar `staaf` (1-based) of a plane frame as its solver and every routine
/// that follows the solve (lines inside the bars, bedded bars, influence lines, the
/// buckling check) take it: its E (`SE2D::E`) after RekenModulusHout.
double RekenModulus2D(const Model& m, int staaf);

/// k_mod of EN 1995-1-1 Table 3.1 for kind `soort` (0..8), service class `klasse`
/// (0..2 for classes 1..3) and load-duration class `duur` (0..4: permanent, long-term,
/// medium-term, short-term, instantaneous). 0 where the kind may not be used in that
/// service class and duration, and for an index outside the table.
double KmodTabelHout(int soort, int klasse, int duur);

/// The load-duration class (0..4) that governs a base case or a combination: base case
/// `nummer` (1-based) takes the first set flag of its row of
/// `StEig.HoutBelastingduurKlasse`; combination `nummer` the shortest-acting class of its
/// base cases (the largest index; a case without a set flag adds nothing). 0 (permanent)
/// when no flag is set. Empty for a base case below 1 or a combination outside
/// 1..AantalCombinaties.
std::optional<int> BelastingduurKlasseHout(const Model& m, bool basisBelastingGekozen,
                                           int nummer);

/// k_mod/γM of bar `staaf` for base case `nummer` (`basisBelastingGekozen`) or
/// combination `nummer`: k_mod from the row of the bar's kind, its service class (the
/// first set flag of `StEig.HoutServiceKlasse`, class 1 when none) and the load-duration
/// class above; γM from GammaMHout. Empty ("not available") when the kind may not be used
/// in that service class and duration (k_mod 0) or the case is not in the model.
std::optional<double> BepaalKmodHout(const Model& m, int staaf, bool basisBelastingGekozen,
                                     int nummer);

/// The characteristic compressive strength parallel to the grain that the timber checks
/// take for a bending strength f_m,k [N/mm² or lb/in²]: 5·|f_m,k|^0.45 (EN 338), the power
/// formed as exp(0.45·ln|f_m,k|) and 0 for f_m,k = 0 (`VeiligeMacht`). The relation holds
/// in N/mm²: in imperial units f_m,k is converted to N/mm² and the result back to lb/in².
double DrukSterkteHout(double fmk, const std::array<unsigned char, 2>& eenheden);

/// The imperfection factor β_c of EN 1995-1-1 (6.29) for timber kind `soort` (0..8, see
/// HoutSoort): 0.2 for solid timber, 0.1 for the others.
double BetaCHout(int soort);

/// The buckling factor k_c of EN 1995-1-1 (6.25)-(6.28) for the relative slenderness
/// λ_rel and β_c: k = 0.5·(1 + β_c·(λ_rel − 0.3) + λ_rel²), k_c = 1/(k + √(k² − λ_rel²))
/// above λ_rel = 0.3; k_c = 1 up to 0.3 (6.3.2(2): no buckling, never more than the
/// section's strength).
double KnikFactorHout(double lambdaRel, double betaC);

/// k_m of EN 1995-1-1 6.1.6(2) for bar `staaf` (1-based): 0.7 for a rectangular section
/// (`KnikEnKip2D.RechtHoekigeHoutDoorsnede`) of solid timber, glued laminated timber or
/// LVL, 1.0 otherwise.
double KmHout(const Model& m, int staaf);

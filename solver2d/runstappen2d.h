#pragma once
// Named steps of the one linear 2D static run (`BerekenConstructie2D`,
// solver2d/berekening2d.h). The run is one sequence whose constraint step is an option
// (`Beperking2D`): none, or the tied nodes eliminated by transformation, Aᵀ·K·A
// (`KoppelingEliminatie2D`, solver2d/koppelingen2d.h), which replaces the band of the bars
// by that of the reduced elements, moves the loads, holds the dependent nodes and restores
// them after the solve. Everything else is one path for both: the storage choice, taking the
// solution, the end forces of every element from its own matrices, the quarter-length
// check, the combinations and the support reactions (the supported nodes below, the
// residual rule `KnoopResten2D`). What each form shows of itself (the instability message
// with or without the diagnosis of the system, the blank progress lines, the check left
// out for the unit cases of influence lines) is a condition within the one sequence, not a
// second copy of it.

#include <cstddef>
#include <vector>

#include "numerics/lineairstelsel.h"
#include "solver2d/berekening2d.h"
#include "texts/rekenmeldingen.h"

class Model;
class Shell;

/// The band of the run: W terms a row over `vergelijkingen` equations, its size in the
/// results and in the progress (text 2409); then the storage of `stelsel` for that band.
/// A system whose factor does not fit in the free memory is refused with the memory it
/// would need (text 2410): false, the results left to the caller.
bool KiesOpslag2D(LineairStelsel& stelsel, std::size_t W, std::size_t vergelijkingen, const StelselOpties& opties,
                  const RekenMeldingen& meld, Shell& shell, Resultaten2D& uit);

/// What the solved system leaves in the results: the displacements of every base case
/// (taken from `stelsel`), its storage, factor memory, error estimates and times, with the
/// time the node renumbering took.
void NeemOplossing2D(LineairStelsel& stelsel, double hernummeren, Resultaten2D& uit);

/// The quarter-length check over the base cases against `maat`, the size of the
/// structure: a displacement beyond it warns (text 2447) and marks the results.
void KwartLengteStap2D(int basisGevallen, double maat, const RekenMeldingen& meld, Shell& shell, Resultaten2D& uit);

/// The combinations appended to the displacements (`vergelijkingen` a slot) and to both
/// sets of end forces (`eindKrachten` a slot).
void VoegCombinatiesToe2D(int basisGevallen, std::size_t vergelijkingen, std::size_t eindKrachten,
                          const std::vector<CombinatieLeden>& combinaties, Resultaten2D& uit);

/// Nodes 1 … N that take a support reaction, [node] of `grootte` entries: a prescribed
/// support value, or a spring with a stiffness in some direction.
std::vector<bool> GesteundeKnopen2D(const Model& m, int N, std::size_t grootte);

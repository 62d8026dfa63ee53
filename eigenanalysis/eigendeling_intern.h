#pragma once
// What the files of the frequency division (eigenanalysis/eigendeling*.cpp) share, for
// them only.

#include <memory>

#include "eigenanalysis/eigendeling.h"

class Model;
class Shell;
struct RekenOpties;
struct StijfheidsStelsel;

/// The stiffness system of `m` (a division of the model) in its dimension; null where it
/// cannot be formed (message shown).
std::unique_ptr<StijfheidsStelsel> StelselVanDeling(const Model& m, const RekenOpties& opties, Shell& shell);
/// The stiffness system of the division `d` of `m` (the user's model, whose supports,
/// springs and node masses hold for a division of its analysis model).
std::unique_ptr<StijfheidsStelsel> StelselVanDeling(const EigenDeling& d, const Model& m, const RekenOpties& opties,
                                                    Shell& shell);
/// The model whose node masses and units an analysis of the division `d` of `m` reads.
inline const Model& MassaModel(const EigenDeling& d, const Model& m) { return d.reken || d.reken2D ? m : d.model; }

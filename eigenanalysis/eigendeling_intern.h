#pragma once
// What the files of the frequency division (eigenanalysis/eigendeling*.cpp) share, for
// them only.

#include <memory>

class Model;
class Shell;
struct RekenOpties;
struct StijfheidsStelsel;

/// The stiffness system of `m` (a division of the model) in its dimension; null where it
/// cannot be formed (message shown).
std::unique_ptr<StijfheidsStelsel> StelselVanDeling(const Model& m, const RekenOpties& opties, Shell& shell);

#pragma once
// A linear 3D run for tests whose files cannot include the solver's headers (the 3D
// drawing has geometry types of its own): the results behind an opaque pointer.

#include <memory>

class Model;
class Resultaten3D;

namespace kvtest3d {

/// BerekenConstructie3D of `m` with the default options; null (and a test failure with
/// the first message) when the run fails.
std::shared_ptr<Resultaten3D> Reken3D(const Model& m);

/// Overwrites component `c` (0..5) of the support reaction of node `knoop` in `slot`.
void ZetReactie(Resultaten3D& r, int slot, int knoop, int c, double waarde);
/// Component `c` of the support reaction of node `knoop` in `slot`.
double Reactie(const Resultaten3D& r, int slot, int knoop, int c);

}  // namespace kvtest3d

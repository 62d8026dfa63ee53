#pragma once
// The span lists of the beam wizards (input2d/liggerwizard.h, input3d/balkrooster.h) and the
// check their OK makes.

#include <string>
#include <vector>

/// The span lists as a wizard reads them from its table: one value per span.
struct Overspanningen {
  std::vector<double> Lengte;      ///< [L], span 1 first
  std::vector<double> Stijfheid;   ///< [F/L²], the subgrade wizard only
};

/// The refusal of a wizard's OK ("" when the spans can be taken): the first span whose
/// length (or, with stiffnesses, whose subgrade stiffness) is not above zero, by its
/// number. `richting` names the direction of a grillage's list (text 370 or 371; 0 none).
std::string OverspanningFout(const Overspanningen& o, int taalOffset, int richting = 0);

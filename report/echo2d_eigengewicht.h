#pragma once
// The self weight of a 2D bar per unit length, as the input echo and the result report
// list it: ρ·A·g for a prismatic bar, ρ·h·b·g at each end of a tapered one, in the
// model's force per length.

#include <functional>

class Model;
class RapportSchrijver;

/// Self weight per unit length at node I and node J of bar `staaf` (from 1) [F/L].
struct EigenGewichtEcho2D {
  double q1 = 0, q2 = 0;
  /// The bar's weight over `lengte` [L]: (q1 + q2) / 2 × L [F].
  double Gewicht(double lengte) const { return (q1 + q2) * 0.5 * lengte; }
};

/// `EigenGewichtPerLengte2D` (barloads/staaflasten2d.h) without a load factor: a prismatic
/// bar q1 = q2 = ρ·A·g·f (SE 3, SE 1); a tapered bar ρ·b·h·g·f with the heights SE 1 and SE 2
/// and the width SE 10. g is `ZwaartekrachtVersnelling`, f `EigenGewichtFactor` of the
/// model's units. A bar without a property row weighs nothing.
EigenGewichtEcho2D EigenGewichtStaaf2D(const Model& m, int staaf);

/// The self-weight table as the echo and the result report show it: the gravity line,
/// the table head, one row per bar (q1, q2, weight) and the total. `lengte` gives the
/// length of a bar [L]; `taalOffset` the language of the texts.
void SchrijfEigenGewichtTabel(RapportSchrijver& w, const Model& m, int taalOffset,
                              const std::function<double(int)>& lengte);

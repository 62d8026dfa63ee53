#pragma once
// The geometric (second-order) stiffness of a 2D bar, added to its element in a
// geometrically non-linear calculation.

#include "solver2d/staafstijfheid2d.h"

/// The shear parameter Φ = 12·κ·E·I/(L²·G·A) of a prismatic bar with shape factor κ
/// (`vormfactor`), G = E/(2(1 + ν)); 0 without shear deformation or for a tapered bar.
double DwarskrachtParameter2D(const StaafDoorsnede2D& d, double L);

/// K_G in node axes, to be added to the bar's element: the consistent beam-column terms
/// of the mean normal force N [F] (tension positive), with the terms of the radius of
/// gyration i² = I/A [L²], and the coupling m = (M_I + M_J)/L² [F/L] of the end moments
/// [F·L] of the previous pass; turned into node axes with the end directions `r`. With the
/// shear parameter Φ (DwarskrachtParameter2D) the bending terms take the shapes of the
/// shear-flexible bar: N(6/5 + 2Φ + Φ²)/L, N/10, NL(2/15 + Φ/6 + Φ²/12),
/// −NL(1/30 + Φ/6 + Φ²/12), each over (1 + Φ)², and the i² terms likewise, so that a bar
/// that deforms in shear alone has the string term N/L (Engesser). Zero when N = 0 or L = 0.
Mat6 GeometrischeStijfheid2D(double N, double MI, double MJ, double i2, double L,
                             const EindRichtingen2D& r, double Phi = 0);

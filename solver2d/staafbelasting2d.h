#pragma once
// Equivalent nodal loads of 2D bar loads: the loads a bar load
// puts on its two end nodes when both are held, i.e. the negative of the fixed-end
// reactions. Clamped closed forms with hinge releases, the spring method for rotational
// and axial end springs, the 100-strip integration of distributed loads, and tapered
// bars. Pure functions of the bar's values; the load realisation of the run calls them.
//
// Local axes: x from node I to node J, y turned +90°, moments counter-clockwise positive.
// A load of value P in local +y at distance a on a bar clamped at both ends gives
// V_I = P b²(L + 2a)/L³, M_I = +P a b²/L², M_J = −P a² b/L² (b = L − a).
//
// Shear deformation enters as the bar's stiffness takes it: with Φ = 12EI/(L²·G·As)
// (DwarskrachtParameter2D) the clamped end moments keep their antisymmetric part
// (M_I − M_J)/2 and have their symmetric part (M_I + M_J)/2 divided by 1 + Φ, a couple
// adds Φ·M0/(2(1 + Φ)) at both ends, and a hinge hands its moment on with the carry-over
// (2 − Φ)/(4 + Φ). The spring method takes the shear flexibility in its flexibilities.

#include "solver2d/staafstijfheid2d.h"

/// Local equivalent nodal loads [F, F, F·L] at node I, then node J.
struct EindKrachten2D {
  double NI = 0, VI = 0, MI = 0, NJ = 0, VJ = 0, MJ = 0;
  EindKrachten2D& operator+=(const EindKrachten2D& o) {
    NI += o.NI, VI += o.VI, MI += o.MI, NJ += o.NJ, VJ += o.VJ, MJ += o.MJ;
    return *this;
  }
};

/// The bar as the load realisation sees it: length between the (offset) ends [L],
/// section with its design modulus, end connections and hinge code of `ScharnierStaven`
/// (0 none, 1 node I, 2 node J, 3 both).
struct BelasteStaaf2D {
  double L = 0;
  StaafDoorsnede2D d;
  EindAansluiting2D a;
  int scharnierCode = 0;
};

/// The carry-over factor (2 − Φ)/(4 + Φ) of a prismatic bar with shear parameter Φ: the
/// share of a released end moment that reaches the other, clamped end.
double OverdrachtsFactor(double Phi);

/// Clamped values of a bar without shear deformation turned into those of a bar with
/// shear parameter Φ (for loads without couples): the symmetric part of the end moments
/// divided by 1 + Φ, the shear forces balanced again.
EindKrachten2D Schuifvervorming(EindKrachten2D k, double L, double Phi);

/// Applies the hinge releases to clamped values (the axial values stay), with the
/// carry-over of a bar with shear parameter Φ.
EindKrachten2D ScharnierVrijmaking(EindKrachten2D k, int code, double L, double Phi = 0);

/// A point force at distance a [L] from node I with axial part Pa and transverse part Pt
/// [F].
EindKrachten2D PuntLast(const BelasteStaaf2D& s, double a, double Pa, double Pt);

/// A couple M0 [F·L], counter-clockwise, at distance a.
EindKrachten2D MomentLast(const BelasteStaaf2D& s, double a, double M0);

/// A linearly varying load between x1 and x2 [L] (x1 < x2) with transverse values qt1,
/// qt2 and axial values qa1, qa2 [F/L] at its ends (distributed, self weight, block,
/// triangle halves and arbitrary-load segments). Clamped closed forms with hinge
/// releases unless the bar is tapered or has a spring end; then the 100 strips.
EindKrachten2D LineaireLast(const BelasteStaaf2D& s, double x1, double x2, double qt1,
                            double qt2, double qa1, double qa2);

/// A temperature load: αT, the free strain of the mean rise [−], and κ = α·g, the free
/// curvature [1/L] (both already multiplied by the load factor).
EindKrachten2D TemperatuurLast(const BelasteStaaf2D& s, double alphaT, double kappa);

// --- The building blocks, exposed for tests ------------------------------------------

/// Clamped closed forms (both ends rigid) of a linearly varying partial load, on a bar
/// with shear parameter Φ.
EindKrachten2D LineaireLastIngeklemd(double L, double x1, double x2, double qt1, double qt2,
                                     double qa1, double qa2, double Phi = 0);
/// Clamped closed forms of a point force.
EindKrachten2D PuntLastIngeklemd(double L, double a, double Pa, double Pt, double Phi = 0);
/// Clamped closed forms of a couple.
EindKrachten2D MomentLastIngeklemd(double L, double a, double M0, double Phi = 0);

/// The 100-strip integration of a linearly varying load through the point-force spring
/// method with the given (already replaced) end stiffnesses.
EindKrachten2D LineaireLastStroken(const BelasteStaaf2D& s, const EindAansluiting2D& k,
                                   double x1, double x2, double qt1, double qt2, double qa1,
                                   double qa2);

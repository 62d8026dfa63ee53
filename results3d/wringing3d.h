#pragma once
// Torsion of a 3D bar with restrained warping (`WringingMetWelving`): from the twist
// angles of its two ends and its warping end condition, the twist φ along the bar and
// the St. Venant moment, the warping (Vlasov) moment and the bimoment that follow from
// it; and the stresses these cause in I, H and channel sections
// (`WringingSpanningenIofHDoorsnede`, `WringingSpanningenUVormigeDoorsnede`).
//
// E·Iw·φ'''' − G·It·φ'' = 0 between the ends, λ = √(G·It / (E·Iw)):
//   φ(x) = A + B·x + a homogeneous part in λx,
//   T_sv = G·It·φ',  T_w = −E·Iw·φ''',  B_w = −E·Iw·φ'',  and T_sv + T_w is constant.
// Warping end conditions (either case): 'B' restrained at both ends (φ' = 0 at I and J),
// 'L' at node I (φ'(0) = 0, φ''(L) = 0), 'R' at node J (φ''(0) = 0, φ'(L) = 0); 'F' and
// any other letter: no warping torsion.
//
// The homogeneous part never overflows: for λL > 1 it is written with the decaying
// exponentials e^(−λx) and e^(−λ(L−x)) (a very small Iw gives a very large λL: the ends
// carry the warping in a thin boundary layer and the bar turns as in St. Venant torsion),
// for λL ≤ 1 with (cosh λx − 1)/λ² and (sinh λx − λx)/λ³ as power series (a very large
// Iw: the warping stiffness governs). The end conditions are solved with pivoting.
//
// Units: any consistent set (the model's units: E, G [F/L²], It [L⁴], Iw [L⁶], L [L];
// moments [F·L], bimoment [F·L²]; angles in radians).

#include <array>

#include "results3d/krachtsverdeling3d.h"

class Model;
class Resultaten3D;

/// The twist function of one bar. Without warping torsion (`MetWelving` false) the
/// functions return 0.
class Wringing3D {
 public:
  bool MetWelving = false;
  double Lambda = 0;   ///< λ [1/L]
  double L = 0;        ///< bar length [L]
  double E = 0, G = 0, It = 0, Iw = 0;

  double Hoek(double x) const;            ///< φ [rad]
  double StVenantMoment(double x) const;  ///< T_sv = G·It·φ' [F·L]
  double WelvingsMoment(double x) const;  ///< T_w = −E·Iw·φ''' [F·L]
  double BiMoment(double x) const;        ///< B_w = −E·Iw·φ'' [F·L²]
  /// T_sv + T_w [F·L], the same at every x.
  double TotaalMoment(double x) const { return StVenantMoment(x) + WelvingsMoment(x); }

  /// The k-th derivative (k = 0..3) of φ at x.
  double Afgeleide(double x, int k) const;

  // φ = A + B·x + C·f1(x) + D·f2(x); f1, f2 the two homogeneous functions of the regime.
  double A = 0, B = 0, C = 0, D = 0;
  bool Exponentieel = false;  ///< λL > 1: f1 = e^(−λx), f2 = e^(−λ(L−x))
};

/// The twist function of a bar with end twists φI, φJ [rad] and warping code `code`.
/// Gives a function without warping (MetWelving false) for 'F' or another letter, and
/// when E, G, It, Iw or L is not positive or the end conditions cannot be solved.
Wringing3D WringingMetWelving(char code, double phiI, double phiJ, double L, double E, double G,
                              double It, double Iw);

/// The twist function of bar `staaf` for a base case or combination: its end twists are
/// the local-x components of its end nodes' rotations (offsets do not enter), its section
/// and warping code from the model.
Wringing3D WringingMetWelving(const Model& m, const Resultaten3D& r, int staaf, BelastingKeuze3D keuze);

/// Magnitudes of the torsion stresses at x in an I or H section (flange width bf, height
/// h, web and flange thickness tw, tf): St. Venant shear in flange and web, warping shear
/// in the flange, warping normal stress at the flange tip. Without warping torsion (`w`
/// not MetWelving, or Iw ≤ 0) the St. Venant stresses come from the torsion moment Mx of
/// the distribution and the warping stresses are 0. Units consistent with w (N and mm in
/// the checks). `Geldig` is false when It is not positive.
struct WringingSpanningenI {
  bool Geldig = false;
  double TauSvFlens = 0, TauSvLijf = 0, TauW = 0, SigmaW = 0;
};
WringingSpanningenI WringingSpanningenIofHDoorsnede(const Wringing3D& w, double x, double Mx, double It,
                                                    double Iw, double bf, double h, double tw, double tf);

/// The same for a channel: warping shear at two places of the flange and in the web,
/// warping normal stress at two places (shear-centre distance from the web
/// e = bf²·tf / (2·bf·tf + hs·tw/3), hs = h − tf).
struct WringingSpanningenU {
  bool Geldig = false;
  double TauSvFlens = 0, TauSvLijf = 0, TauW1 = 0, TauW2 = 0, TauW3 = 0, SigmaW1 = 0, SigmaW2 = 0;
};
WringingSpanningenU WringingSpanningenUVormigeDoorsnede(const Wringing3D& w, double x, double Mx, double It,
                                                        double Iw, double bf, double h, double tw, double tf);

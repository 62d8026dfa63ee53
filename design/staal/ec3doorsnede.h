#pragma once
// Eurocode 3 (EN 1993-1-1) data of a steel section that the member checks of plane and
// space frames share: the section as the bar data describe it, its properties from the
// dimensions (the inertia about the other axis, torsion and warping constants, weak-axis
// moduli), the class limits of Table 5.2, the shear area of 6.2.6(3) and the reduced
// plastic moment of 6.2.9.1.
//
// Units: dimensions in mm (in), forces in N (lb), moments in N·mm (lb·in), stresses and
// strengths in N/mm² (lb/in²); properties in mm⁴, mm⁶, mm³ (the inch units). Nothing here
// reads the model: callers pass the values.

#include <optional>

/// The section kinds the Eurocode 3 data know (`EC3IofHDoorsnede` … `EC3UVormigeDoorsnede`).
enum class SectieSoortEC3 { Geen, IofH, RechthoekigHol, Rechthoekig, CirkelVormigHol, UVormig };

/// A section as the Eurocode 3 data of a bar describe it. `b` is the width and `h` the
/// height as entered (the strong axis is parallel to the width); a bar that bends about
/// the weak axis keeps them as entered and says so by `SterkeAs`.
struct SectieEC3 {
  SectieSoortEC3 Soort = SectieSoortEC3::Geen;
  bool SterkeAs = true;         ///< the bar bends (in its plane) about the strong axis
  bool Gewalst = true;          ///< I or H: rolled, else welded
  bool WarmVervaardigd = true;  ///< hollow section: hot-finished, else cold-formed
  double b = 0, h = 0;          ///< width, height [mm]
  double tw = 0, tf = 0;        ///< web and flange thickness (I, H, channel) [mm]
  double t = 0;                 ///< wall thickness (rectangular or circular hollow) [mm]
  double r = 0;                 ///< root radius (I, H, channel), inner corner radius (hollow) [mm]
};

/// The section properties from the dimensions. Iy is about the axis parallel to the width
/// (the strong axis of the entered shape), Iz about the other one; Wel,z and Wpl,z about z.
struct DoorsnedeWaardenEC3 {
  double Iy = 0, Iz = 0;      ///< [mm⁴]
  double It = 0;              ///< torsion constant [mm⁴]
  double Iw = 0;              ///< warping constant [mm⁶]
  double Welz = 0, Wplz = 0;  ///< [mm³]
};

/// Rolled I or H section b × h, web tw, flanges tf, root radius r (catalogue formulas
/// with the fillets): Iy, Iz with the four fillets, It with the fillet term of the
/// web-flange junction, Iw = tf·b³·(h − tf)²/24, Wel,z = 2·Iz/b.
DoorsnedeWaardenEC3 DoorsnedeEigenschappenIofH(double b, double h, double tw, double tf, double r);
/// Rectangular hollow section b × h, wall t, inner corner radius r (outer radius r + t,
/// both corner arcs about the same centre h/2 − t − r from the axis). It by EN 10219-2
/// with the mean corner radius r + t/2; Iw = 0.
DoorsnedeWaardenEC3 DoorsnedeEigenschappenRechthoekigHol(double b, double h, double t, double r);
/// Solid rectangle b × h: It of the inscribed ellipse, Iw = 0, Wpl,z = 1.5·Wel,z.
DoorsnedeWaardenEC3 DoorsnedeEigenschappenRechthoekig(double b, double h);
/// Channel b × h, web tw, flanges tf, root radius r (z about the axis parallel to the web).
DoorsnedeWaardenEC3 DoorsnedeEigenschappenUVormig(double b, double h, double tw, double tf, double r);
/// The properties of the section's kind (`DoorsnedeEigenschappenEC3`); empty for a circular
/// hollow section and a section without kind.
std::optional<DoorsnedeWaardenEC3> DoorsnedeEigenschappenEC3(const SectieEC3& s);

/// ε = √(235/f_y), f_y [N/mm²] by its size.
double EpsilonEC3(double fy);

/// Table 5.2, internal part in bending only: class 1, 2, 3 for c/t ≤ 72ε, 83ε, 124ε; else 4.
int KlasseInwendigDeelBuiging(double ct, double eps);
/// Table 5.2, internal part in compression only: c/t ≤ 33ε, 38ε, 42ε.
int KlasseInwendigDeelDruk(double ct, double eps);
/// Table 5.2, internal part in bending and compression. α is the compressed share of the
/// plastic stress block (AlfaPlastisch), ψ = σ₂/σ₁ the elastic stress ratio of the part's
/// two ends (σ₁ the larger compression). Class 1: α > 0.5: 396ε/(13α − 1), else 36ε/α;
/// class 2: 456ε/(13α − 1), else 41.5ε/α; class 3: ψ > −1: 42ε/(0.67 + 0.33ψ), else
/// 62ε·(1 − ψ)·√(−ψ); else 4.
int KlasseInwendigDeelBuigingEnDruk(double ct, double eps, double alfa, double psi);
/// Table 5.2, outstand flange: c/t ≤ 9ε, 10ε, 14ε.
int KlasseUitstekendDeel(double ct, double eps);
/// Table 5.2, circular hollow section: d/t ≤ 50ε², 70ε², 90ε².
int KlasseCirkelVormigHol(double dt, double eps);
/// The compressed share α of a web (or webs) of capacity N_w = c·t·f_y (summed over the
/// webs) under the compression |N| [N] with the rest of the section fully plastic in
/// bending: α = (1 + |N|/N_w)/2, at most 1 (Table 5.2, the plastic neutral axis shifted by
/// the normal force). 1 when N_w is not positive.
double AlfaPlastisch(double N, double Nw);

/// The stresses at a point that the classification needs [N/mm², tension positive]:
/// σ_N = N/A and the bending stress of the two extreme fibres of the bending plane.
struct PuntSpanningenEC3 {
  double SigmaN = 0;
  double SigmaMBoven = 0, SigmaMOnder = 0;
};

/// The class (1..4) of the section at a point with normal force N [N] (tension positive)
/// and stresses `s`, steel f_y [N/mm²]; |N| or |M| at or below `nul` counts as absent
/// (`mAanwezig` says whether a moment acts). Webs about the strong axis: compression with
/// bending by α (AlfaPlastisch) and ψ at the web ends (the fibre bending stresses scaled by
/// c/h); bending alone, compression alone, tension class 1. Webs of a bar bending about the
/// weak axis carry the normal force alone. I and H flanges: outstand (b − tw − 2r)/2 on tf;
/// channel flanges: b − tw − r on tf; hollow flanges: internal part b − 2t − 2r in
/// compression. Solid rectangle 1; circular hollow by d/t with d = b (the outer diameter);
/// no kind 1.
int DoorsnedeKlasseEC3(const SectieEC3& s, double N, bool mAanwezig, const PuntSpanningenEC3& sp,
                       double fy, double nul);

/// The shear area A_v [mm²] for a shear force in the bending plane (EN 1993-1-1 6.2.6(3)),
/// A the area [mm²]: rolled I or H, strong axis A − 2·b·tf + (tw + 2r)·tf, at least h_w·tw
/// with h_w = h − 2·tf (η = 1); welded I or H, strong axis h_w·tw; I, H or channel, weak
/// axis 2·b·tf; channel, strong axis
/// A − 2·b·tf + (tw + r)·tf; rectangular hollow A·h/(b + h) with h along the shear force;
/// solid rectangle A·h/(b + h); circular hollow 2A/π. Empty without kind.
std::optional<double> AfschuifOppervlakEC3(const SectieEC3& s, double A);

/// M_N,Rd/M_pl,Rd for the normal force ratio n = |N_Ed|/N_pl,Rd (EN 1993-1-1 6.2.9.1), A
/// [mm²], N_Ed [N] by size, N_pl,Rd and f_y/γM0 [N, N/mm²] of the point (reduced for shear
/// when the caller does so): I or H, strong axis: 1 while |N| ≤ 0.25·N_pl,Rd and
/// |N| ≤ 0.5·h_w·tw·f_y/γM0, else (1 − n)/(1 − 0.5a), a = (A − 2b·tf)/A ≤ 0.5, at most 1;
/// weak axis: 1 while |N| ≤ h_w·tw·f_y/γM0 or n ≤ a, else 1 − ((n − a)/(1 − a))²;
/// channels as I sections; rectangular hollow (1 − n)/(1 − 0.5a_w), a_w = (A − 2b·t)/A
/// ≤ 0.5 with b across the bending plane, at most 1; solid rectangle 1 − n²; circular
/// hollow 1 − n^1.7. Never below 0.
double MomentReductieEC3(const SectieEC3& s, double A, double N, double NplRd, double fyd);

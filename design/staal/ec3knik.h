#pragma once
// Eurocode 3 (EN 1993-1-1) member buckling rules shared by the plane and space frame
// checks: buckling curves (Tables 6.1, 6.2, 6.3, 6.5), the reduction factors χ of flexural
// and torsional buckling (6.49) and χ_LT of lateral-torsional buckling (6.56, 6.57 with the
// modification of 6.3.2.3(2) and k_c of Table 6.6), the moment factor C1 and the elastic
// critical moment M_cr of a bar with fork supports, and the critical force of torsional
// buckling.
//
// Units: N and mm (lb and in) throughout; moments in N·mm, E and G in N/mm².

#include <array>
#include <string_view>

#include "design/staal/ec3doorsnede.h"

/// The buckling curves of Table 6.2 ("ao" is curve a0).
enum class KnikKrommeEC3 { A0, A, B, C, D };

/// The imperfection factor of a curve (Tables 6.1 and 6.3): a0 0.13, a 0.21, b 0.34,
/// c 0.49, d 0.76.
double ImperfectieFactor(KnikKrommeEC3 k);
/// The curve's letter as the reports print it: "ao", "a", "b", "c", "d".
std::string_view KrommeLetter(KnikKrommeEC3 k);

/// The flexural buckling curve of Table 6.2 (`BepaalKnikkromme`) for buckling about the
/// strong axis y-y of the section (`omSterkeAs`) or about its weak axis z-z, steel f_y
/// [N/mm²] (the better column from 460 on):
///   rolled I or H, h/b > 1.2: tf ≤ 40 y a (a0), z b (a0); 40 < tf ≤ 100 y b (a), z c (a);
///     tf > 100 (a section the table does not list) d;
///   rolled I or H, h/b ≤ 1.2: tf ≤ 100 y b (a), z c (a); tf > 100 d (c);
///   welded I or H: tf ≤ 40 y b, z c; tf > 40 y c, z d;
///   hollow sections: hot-finished a (a0), cold-formed c;
///   solid rectangle, channel and a section without kind: c.
KnikKrommeEC3 BepaalKnikkromme(const SectieEC3& s, double fy, bool omSterkeAs);

/// The lateral-torsional buckling curve of an I or H section by Table 6.5 (`BepaalKipkromme`):
/// rolled h/b ≤ 2 b, > 2 c; welded h/b ≤ 2 c, > 2 d.
KnikKrommeEC3 BepaalKipkromme(const SectieEC3& s);

/// χ of (6.49) for relative slenderness λ̄ and imperfection factor α:
/// Φ = ½(1 + α(λ̄ − 0.2) + λ̄²), χ = 1/(Φ + √(Φ² − λ̄²)), at most 1.
double ReductieFactorKnik(double lambda, double alfa);
/// χ_LT of the general case (6.56): the form of (6.49) with α_LT.
double ReductieFactorKipAlgemeen(double lambdaLT, double alfaLT);
/// χ_LT of rolled and equivalent welded sections (6.57): Φ_LT = ½(1 + α_LT(λ̄_LT − λ̄_LT,0)
/// + β·λ̄_LT²), χ_LT = 1/(Φ_LT + √(Φ_LT² − β·λ̄_LT²)), at most 1 and at most 1/λ̄_LT².
double ReductieFactorKipGewalst(double lambdaLT, double alfaLT, double lambdaLT0 = 0.4,
                                double beta = 0.75);

/// k_c of Table 6.6 from the moment-diagram shape code ('A' linear, 'B'/'C' distributed
/// load, 'D'/'E' point load; results2d/momentenlijnvorm2d.h), the end moments M0, Mn and
/// the largest |M| along the bar, all in one unit. An end moment counts as released when
/// its size is below 5 % of the largest.
///   'A': 1 when |M0 − Mn| < 0.025·|M0 + Mn|, else 1/(1.33 − 0.33ψ) with ψ the smaller end
///        moment over the larger, in −1..1;
///   'B', 'C': both released 0.94, both restrained 0.90, one of each 0.91;
///   'D', 'E': 0.86, 0.77, 0.82.
double CorrectieFactorKc(char vorm, double M0, double Mn, double Mmax);
/// The modification factor f of 6.3.2.3(2): 1 − 0.5(1 − k_c)(1 − 2(λ̄_LT − 0.8)²), at most 1.
double ModificatieFactorF(double kc, double lambdaLT);
/// χ_LT,mod = χ_LT/f, at most 1 and at most 1/λ̄_LT².
double GemodificeerdeChiLT(double chiLT, double f, double lambdaLT);

/// The end moment ratio ψ: the end moment of smaller size over the larger one, 0 when the
/// larger is at most 1e-10, in −1..1.
double EindMomentVerhouding(double M0, double Mn);

/// C1 of a bar with fork supports (k = k_w = 1) from five moment samples at 0, ¼, ½, ¾
/// and 1 of the length and the largest |M| along it (Lopez, Yong and Serna):
/// C1 = 1/√A1, A1 = (M_max² + 5M₂² + 10M₃² + 5M₄²)/(21·M_max²). Uniform 1.00, linear with
/// ψ = 0 1.78, a simply supported beam under uniform load 1.12. 1 when M_max is 0.
double MomentFactorC1(const std::array<double, 5>& M, double Mmax);

/// M_cr of a bar with fork supports (k = k_w = 1), without load-height term [N·mm]:
/// C1·π²·E·I_z/L²·√(I_w/I_z + L²·G·I_t/(π²·E·I_z)). E, G [N/mm²], I_z, I_t [mm⁴],
/// I_w [mm⁶], L [mm].
double KritiekMomentMcr(double C1, double E, double G, double Iz, double It, double Iw, double L);

/// The elastic critical force of flexural buckling π²·E·I/L_cr² [N].
double KritiekeKnikKracht(double E, double I, double Lcr);
/// The elastic critical force of torsional buckling about the centroid
/// (π²·E·I_w/L² + G·I_t)·A/(I_y + I_z) [N].
double KritiekeKrachtTorsie(double E, double G, double Iw, double It, double A, double Iy,
                            double Iz, double L);
/// The smaller root of the torsional-flexural equation of a section whose shear centre is
/// its centroid: ½(N_cr,z + N_cr,T − √((N_cr,z + N_cr,T)² − 4·N_cr,z·N_cr,T)), that is the
/// smaller of the two.
double KritiekeKrachtTorsieBuig(double NcrZ, double NcrT);

#pragma once
// The interaction factors k_yy and k_zy of a steel bar in compression and bending about
// its y axis (EN 1993-1-1 6.3.3, formulas 6.61 and 6.62), by Annex A (method 1) or
// Annex B (method 2), with their equivalent uniform moment factors; for bending about
// both axes also k_yz and k_zz of M_z. Bending about y only: the terms of M_z (b_LT,
// d_LT, k_yz, k_zz) are 0.
//
// Units: N and mm (lb and in); the moment samples in any one unit.

#include <optional>

/// The factors of formulas 6.61 (k_yy) and 6.62 (k_zy).
struct InteractieFactorenEC3 {
  double kyy = 0, kzy = 0;
  double kyz = 0, kzz = 0;   ///< the factors of M_z (bending about both axes)
  double Cmy = 1, CmLT = 1;  ///< the moment factors used
  double Cmz = 1;
};

/// C_m of Table B.3 from the shape code of the moment diagram ('A' linear, 'B'/'C'
/// distributed load, 'D'/'E' point load), the end moments M0, Mn and the moment Ms in the
/// middle of the bar, with their signs. M_h is the end moment of larger size and ψ the
/// other over it (EindMomentVerhouding). Linear: 0.6 + 0.4ψ, at least 0.4. Otherwise, when
/// |M_h| ≥ |M_s|, with α_s = M_s/M_h: α_s ≥ 0: 0.2 + 0.8α_s; α_s < 0 and ψ ≥ 0: 0.1 − 0.8α_s
/// (point load −0.8α_s); α_s < 0 and ψ < 0: 0.1(1 − ψ) − 0.8α_s (point load −0.2ψ − 0.8α_s);
/// each at least 0.4. When |M_h| < |M_s|, with α_h = M_h/M_s: 0.95 + 0.05α_h (point load
/// 0.90 + 0.10α_h), for α_h < 0 and ψ < 0 with α_h·(1 + 2ψ) in place of α_h.
double CmBijlageB(char vorm, double M0, double Ms, double Mn);

/// Annex B, Tables B.1 (k_yy) and B.2 (k_zy, members susceptible to torsional
/// deformations) for section class `klasse`, C_my and C_mLT, relative slendernesses λ̄_y,
/// λ̄_z and n_y = N/(χ_y·N_Rk/γM1), n_z = N/(χ_z·N_Rk/γM1).
///   class 1, 2: k_yy = C_my(1 + (λ̄_y − 0.2)n_y) ≤ C_my(1 + 0.8n_y);
///     k_zy = 1 − 0.1λ̄_z·n_z/(C_mLT − 0.25) ≥ 1 − 0.1n_z/(C_mLT − 0.25), and for λ̄_z < 0.4
///     k_zy = 0.6 + λ̄_z ≤ 1 − 0.1λ̄_z·n_z/(C_mLT − 0.25);
///   class 3, 4: k_yy = C_my(1 + 0.6λ̄_y·n_y) ≤ C_my(1 + 0.6n_y);
///     k_zy = 1 − 0.05λ̄_z·n_z/(C_mLT − 0.25) ≥ 1 − 0.05n_z/(C_mLT − 0.25).
/// k_zy is 0 when `uitHetVlak` is false.
InteractieFactorenEC3 InteractieFactorenBijlageB(int klasse, double Cmy, double CmLT, double lambdaY,
                                                 double lambdaZ, double nY, double nZ, bool uitHetVlak);

/// Annex B, Tables B.1 and B.2, the factors of M_z added to `k` for class `klasseZ` about
/// z, C_mz, λ̄_z and n_z = N/(χ_z·N_Rk/γM1); `IofH` for an I or H section:
///   class 1, 2: I or H k_zz = C_mz(1 + (2λ̄_z − 0.6)n_z) ≤ C_mz(1 + 1.4n_z), other sections
///     k_zz = C_mz(1 + (λ̄_z − 0.2)n_z) ≤ C_mz(1 + 0.8n_z); k_yz = 0.6·k_zz;
///   class 3, 4: k_zz = C_mz(1 + 0.6λ̄_z·n_z) ≤ C_mz(1 + 0.6n_z); k_yz = k_zz.
void InteractieFactorenBijlageBZ(InteractieFactorenEC3& k, int klasseZ, double Cmz, double lambdaZ, double nZ,
                                 bool IofH);

/// C_my,0 of Table A.2 (`vorm` as for CmBijlageB, N/N_cr,y = `nNcr`). Linear:
/// 0.79 + 0.21ψ + 0.36(ψ − 0.33)·N/N_cr,y. Both end moments released (below 5 % of the
/// largest |M|): distributed load 1 + 0.03·N/N_cr,y, point load 1 − 0.18·N/N_cr,y.
/// Otherwise the general form 1 + (π²·E·I·δ_x/(L²·|M_max|) − 1)·N/N_cr,y with
/// `doorbuigingsTerm` = π²·E·I·δ_x/(L²·|M_max|); empty when that term is needed and not given.
std::optional<double> Cmy0BijlageA(char vorm, double M0, double Mn, double Mmax, double nNcr,
                                   std::optional<double> doorbuigingsTerm);

/// The values Annex A needs, all in N and mm.
struct InvoerBijlageA {
  int Klasse = 1;
  double N = 0, M = 0;               ///< sizes of the forces at the point [N, N·mm]
  double Cmy0 = 1;                   ///< Cmy0BijlageA
  double NcrY = 0;                   ///< in plane [N]
  double NcrZ = 0;                   ///< out of plane; 0 when that check does not run [N]
  double NcrT = 0;                   ///< torsional buckling; 0 when the section has none [N]
  double ChiY = 1, ChiZ = 1;
  double LambdaY = 0, LambdaZ = 0;   ///< λ̄_z only counts when N_cr,z > 0
  double Lambda0 = 0;                ///< λ̄_0 of M_cr under uniform moment; 0 without LTB
  double C1 = 1;                     ///< C1 of the bar's moment diagram
  double A = 0, WelY = 0;            ///< [mm², mm³]
  double WplWelY = 1, WplWelZ = 1;   ///< plastic over elastic modulus about y and z
  double It = 0, Iy = 0;             ///< [mm⁴]
  double NRk = 0;                    ///< A·f_y [N]
  double GammaM1 = 1;
  // Bending about z as well (M_z = 0: bending about y only, the 2D case).
  int KlasseZ = 1;
  double Mz = 0;                     ///< size of M_z at the point [N·mm]
  double Cmz0 = 1;                   ///< C_mz,0 of the M_z diagram
  double WelZ = 0;                   ///< [mm³]
  double ChiLT = 1;                  ///< χ_LT of the point's lateral-torsional check
};

/// Annex A, Tables A.1 and A.2 (with M_z = 0: b_LT = d_LT = 0 and no k_yz, k_zz). When N_cr,z or N_cr,TF is 0 or
/// λ̄_0 ≤ 0.2·√C1·((1 − N/N_cr,z)(1 − N/N_cr,TF))^¼: C_my = C_my,0, C_mLT = 1; otherwise
/// C_my = C_my,0 + (1 − C_my,0)·√ε_y·a_LT/(1 + √ε_y·a_LT), ε_y = (M/N)·A/W_el,y,
/// a_LT = 1 − I_t/I_y ≥ 0, and C_mLT = C_my²·a_LT/√((1 − N/N_cr,z)(1 − N/N_cr,T)) ≥ 1.
/// μ_i = (1 − N/N_cr,i)/(1 − χ_i·N/N_cr,i); w_i = W_pl,i/W_el,i ≤ 1.5; n_pl = N/(N_Rk/γM1);
/// λ̄_max the larger of λ̄_y and λ̄_z;
/// C_yy = 1 + (w_y − 1)(2 − 1.6C_my²λ̄_max/w_y − 1.6C_my²λ̄_max²/w_y)n_pl ≥ W_el,y/W_pl,y;
/// C_zy = 1 + (w_y − 1)(2 − 14C_my²λ̄_max²/w_y⁵)n_pl ≥ 0.6√(w_y/w_z)·W_el,y/W_pl,y.
/// Class 1, 2: k_yy = C_my·C_mLT·μ_y/(1 − N/N_cr,y)/C_yy,
///   k_zy = C_my·C_mLT·μ_z/(1 − N/N_cr,y)/C_zy·0.6√(w_y/w_z);
/// class 3, 4: the same without C_yy, C_zy and 0.6√(w_y/w_z). k_zy is 0 without N_cr,z.
/// With M_z (and N_cr,z, W_el,z): M_pl,i = w_i,full·W_el,i·f_y, f_y = N_Rk/A, and
///   b_LT = 0.5a_LT·λ̄_0²·M_y/(χ_LT·M_pl,y)·M_z/M_pl,z,
///   c_LT = 10a_LT·λ̄_0²/(5 + λ̄_z⁴)·M_y/(C_my·χ_LT·M_pl,y),
///   d_LT = 2a_LT·λ̄_0/(0.1 + λ̄_z⁴)·M_y/(C_my·χ_LT·M_pl,y)·M_z/(C_mz·M_pl,z),
///   e_LT = 1.7a_LT·λ̄_0/(0.1 + λ̄_z⁴)·M_y/(C_my·χ_LT·M_pl,y),
/// b_LT in C_yy, c_LT in C_yz, d_LT in C_zy and e_LT in C_zz each subtracted after the n_pl
/// term (EN 1993-1-1 Table A.1), C_mz = C_mz,0 and
///   C_yz = 1 + (w_z − 1)((2 − 14C_mz²λ̄_max²/w_z⁵)n_pl − c_LT) ≥ 0.6√(w_z/w_y)·W_el,z/W_pl,z,
///   C_zz = 1 + (w_z − 1)((2 − 1.6C_mz²λ̄_max/w_z − 1.6C_mz²λ̄_max²/w_z)n_pl − e_LT) ≥ W_el,z/W_pl,z;
/// class z 1, 2: k_yz = C_mz·μ_y/(1 − N/N_cr,z)/C_yz·0.6√(w_z/w_y), k_zz = C_mz·μ_z/(1 − N/N_cr,z)/C_zz;
/// class z 3, 4: without C_yz, C_zz and the root factor.
/// A force at or above N_cr,y (or N_cr,z for k_zy, k_yz, k_zz) gives an infinite factor:
/// the bar has buckled.
InteractieFactorenEC3 InteractieFactorenBijlageA(const InvoerBijlageA& in);

#pragma once
// Biaxial bending of a reinforced-concrete section by EN 1992-1-1 5.8.9: the exponent a of
// (5.39) for the axial ratio N_Ed/N_Rd, the factor by which the moment of each direction
// grows when both directions are designed at once, and N_Rd = A_c·f_cd + A_s·f_yd. Pure
// functions; the 3D reinforcement (results3d/wapening3d.h) gathers the section and areas.

/// The exponent a of EN 1992-1-1 (5.39) for the axial ratio NEd/NRd: 1.0 up to 0.1, linear
/// to 1.5 at 0.7 and to 2.0 at 1.0, 2.0 above.
double DubbeleBuigingExponent(double verhouding);

/// The biaxial bending factor for the axial ratio: 1 below 0.1, else 2^(1/a) (the moment
/// of each direction designed as if the other used the same share of its resistance).
double DubbeleBuigingFactorVoor(double verhouding);

/// The design axial resistance of the section, N_Rd = A_c·f_cd + A_s·f_yd: concrete area
/// `Ac` [mm²] at `fcd`, all the reinforcement `As` [mm²] at `fyd` [N/mm²]; in N.
double DubbeleBuigingNRd(double Ac, double fcd, double As, double fyd);

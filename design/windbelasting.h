#pragma once
// Wind on one bar after EN 1991-1-4: the basic and mean wind velocity, the turbulence
// intensity and the peak velocity pressure at a height z (chapter 4), the line loads on a
// bar from pressure coefficients, a force coefficient and friction (art. 5.3), and the
// structural factor cs·cd by annex B (procedure 1) or annex C (procedure 2).
//
// Units are fixed, whatever the model's units: heights and widths in m, velocities in m/s,
// the air density in kg/m³, pressures in kN/m², line loads in kN/m, the natural frequency in
// Hz and the equivalent mass in kg/m.
//
// A formula that has no value for its input (a logarithm of a height that is not positive,
// z = z0, a frequency, mass or velocity that is not positive, a height above zmax) gives
// no value (std::nullopt), never a NaN or an infinite number.

#include <optional>

/// The highest height for which EN 1991-1-4 gives the roughness factor [m] (art. 4.3.2).
inline constexpr double WindZmax = 200.0;

/// Roughness length z0 and minimum height zmin [m] of a terrain category (Table 4.1).
struct TerreinRuwheid {
  double z0 = 0, zmin = 0;
};

/// Table 4.1 for the categories 0, I, II, III and IV (`categorie` 0 to 4); none for
/// another number.
std::optional<TerreinRuwheid> TerreinCategorie(int categorie);

/// The friction coefficient cfr of Table 7.10 for a smooth (0), rough (1) or very rough (2)
/// surface; none for another number.
std::optional<double> WrijvingsCoefficient(int oppervlak);

/// vb = cdir · cseason · vb,0 [m/s] (art. 4.2).
inline double BasisWindsnelheid(double cdir, double cseason, double vb0) { return cdir * cseason * vb0; }

/// kr = 0.19 · (z0 / 0.05)^0.07 [-] (expression 4.5); none when z0 is not positive.
std::optional<double> TerreinFactor(double z0);

/// The height the logarithms of cr and Iv use: z, or zmin below zmin; none when z0, z or
/// zmin is not positive, when z lies above WindZmax, or when that height equals z0
/// (a roughness factor or turbulence intensity of nothing).
std::optional<double> RekenHoogte(double z, double z0, double zmin);

/// cr(z) = kr · ln(max(z, zmin) / z0) [-] (expression 4.4).
std::optional<double> Ruwheidsfactor(double z, double z0, double zmin);

/// vm = cr · c0 · vb [m/s] (expression 4.3).
inline double GemiddeldeWindsnelheid(double cr, double c0, double vb) { return cr * c0 * vb; }

/// Iv(z) = kI / (c0 · ln(max(z, zmin) / z0)) [-] (expression 4.7); none also when c0 is 0.
std::optional<double> TurbulentieIntensiteit(double z, double z0, double zmin, double kI, double c0);

/// qp = (1 + 7·Iv) · ½ · ρ · vm² / 1000 [kN/m²] (expression 4.8); vm [m/s], ρ [kg/m³].
inline double PiekStuwdruk(double vm, double Iv, double rho) { return vm * vm * (1 + 7 * Iv) * 0.5 * rho / 1000.0; }

/// we = qp · cpe and wi = qp · cpi [kN/m²] (expressions 5.1 and 5.2).
inline double ExterneWinddruk(double qp, double cpe) { return qp * cpe; }
inline double InterneWinddruk(double qp, double cpi) { return qp * cpi; }

/// The line loads on a bar that carries a width w [m] [kN/m]: Qe = cs·cd · we · w,
/// Qi = wi · w (art. 5.3 (2)); Qw = cs·cd · cf · qp · w (art. 5.3 (3)); Qfr = cfr · qp · w,
/// along the bar (art. 5.3 (3), expression 5.7).
inline double ExterneLijnlast(double cscd, double we, double w) { return cscd * we * w; }
inline double InterneLijnlast(double wi, double w) { return wi * w; }
/// The net line load on a wall or roof, Qtot = Qe − Qi [kN/m] (art. 5.2 (3)): the
/// difference of the loads on its two faces, each pressure positive towards the face it
/// acts on (cpe and cpi > 0 pressure, < 0 suction). Qtot > 0 presses on the outer face.
inline double TotaleLijnlast(double Qe, double Qi) { return Qe - Qi; }
inline double KrachtLijnlast(double cscd, double cf, double qp, double w) { return cscd * cf * qp * w; }
inline double WrijvingsLijnlast(double cfr, double qp, double w) { return cfr * qp * w; }

/// The lowest structural factor the wind window accepts (a typed lower value is raised).
inline constexpr double CsCdMinimum = 0.85;

// ---- the structural factor cs·cd (art. 6.3.1) ----------------------------------------

/// L(z) = 300 · (z' / 200)^α with α = 0.67 + 0.05 · ln z0 and z' = max(z, zmin) [m]
/// (expression B.1); none when z0, zmin or z' is not positive.
std::optional<double> TurbulenteLengteschaal(double z, double z0, double zmin);

/// fL = n · L / vm [-] (expression B.2); none when vm is not positive.
std::optional<double> DimensieloosFrequentie(double n, double L, double vm);

/// SL = 6.8 · fL / (1 + 10.2 · fL)^(5/3) [-] (expression B.2).
double SpectraleDichtheid(double fL);

/// δ = δs + cf · ρ · b · vm / (2 · n · me) [-] (expressions F.15 and F.16, no damping
/// devices); none when n or me is not positive.
std::optional<double> LogaritmischDecrement(double deltaS, double cf, double rho, double b, double vm, double n, double me);

/// The aerodynamic admittance R(η) = 1/η − (1 − e^(−2η)) / (2η²), R(0) = 1 (B.7, B.8).
double Admittantie(double eta);

/// The up-crossing frequency ν = n · √(R² / (B² + R²)), at least 0.08 Hz (B.5).
double DoorgangsFrequentie(double n, double B2, double R2);

/// The peak factor kp = √(2 ln(νT)) + 0.6 / √(2 ln(νT)) with T = 600 s, at least 3 (B.4).
double PiekFactor(double nu);

struct CsCdInvoer {
  double n = 10;       // fundamental natural frequency in the wind direction [Hz]
  double b = 10;       // width of the structure [m]
  double h = 10;       // height of the structure [m]
  double zs = 10;      // reference height [m]
  double me = 100;     // equivalent mass per unit length [kg/m]
  double deltaS = 0.1; // structural logarithmic decrement [-]
  double Gy = 0.5, Gz = 0.375;  // constants of Table C.1 (procedure 2)
  // From the wind at the bar:
  double z0 = 0.003, zmin = 1;  // [m]
  double vm = 0;                // mean wind velocity [m/s]
  double Iv = 0;                // turbulence intensity [-]
  double cf = 1;                // force coefficient [-]
  double rho = 1.25;            // air density [kg/m³]
};

struct CsCdUitkomst {
  double L = 0, fL = 0, SL = 0, delta = 0;
  double B2 = 0, R2 = 0;
  double Rh = 0, Rb = 0;  // procedure 1
  double Ks = 0;          // procedure 2
  double nu = 0, kp = 0;
  double CsCd = 0;        // at least CsCdMinimum
};

/// cs·cd = (1 + 2 kp Iv √(B² + R²)) / (1 + 7 Iv) at z = zs by procedure 1 (annex B) or
/// 2 (annex C); none when an input leaves a formula without a value (a height, z0, n, me,
/// vm or δ not positive, b or h negative).
std::optional<CsCdUitkomst> StructuurFactor(const CsCdInvoer& in, int procedure);

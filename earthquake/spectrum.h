#pragma once
// The design spectrum for elastic analysis of EN 1998-1 (3.2.2.5) and the modal
// combination rules of the response-spectrum analysis: the CQC correlation of two modes,
// the quadratic form by which modal values are combined, and the SRSS of the directions.
// Plain functions of the earthquake record; no model, no solver.
//
// Units: periods T [s]; accelerations in the model's length unit per s² (m/s² for metre
// models, mm/s² for millimetre models), as agR is entered.

#include <vector>

#include "model/modelbelastingen.h"

/// The parameters of one spectrum branch set.
struct SpectrumWaarden {
  double S = 1;    ///< soil factor [-]
  double TB = 0;   ///< corner periods [s]
  double TC = 0;
  double TD = 0;
  double h = 1;    ///< the ratio of the direction's peak acceleration to ag: 1 horizontal, avg/ag vertical
};

/// The corner periods of the vertical spectrum (EN 1998-1 Table 3.4), the same for every
/// ground type and both spectrum types [s].
inline constexpr double kVerticaalTB = 0.05, kVerticaalTC = 0.15, kVerticaalTD = 1.0;

/// avg/ag of EN 1998-1 Table 3.4: 0.90 for spectrum type 1, 0.45 for type 2.
double VerticaleVerhouding(int spectrumType);

/// S, TB, TC, TD of the record's ground type ('A' … 'E' in either case) from the table of
/// its spectrum type; vertical: S = 1, the periods of Table 3.4 and h = avg/ag. Throws
/// std::invalid_argument for a ground type outside A … E or a spectrum type other than
/// 1 and 2.
SpectrumWaarden SpectrumWaardenVan(const TAardbeving& a, bool verticaal);

/// Sd(T)/ag: the design spectrum divided by the design ground acceleration,
/// h·S·(2/3 + T/TB·(2.5/q − 2/3)) up to TB, h·S·2.5/q up to TC, then h·S·2.5/q·TC/T up
/// to TD and h·S·2.5/q·TC·TD/T² beyond, the last two at least β·h.
double SpectrumVerhouding(const TAardbeving& a, bool verticaal, double T);

/// The design spectral acceleration Sd(T) = ag · SpectrumVerhouding, ag = γI·agR.
double SpectraleVersnelling(const TAardbeving& a, bool verticaal, double T);

/// The CQC correlation coefficient of two modes with periods Ti, Tj [s] and damping
/// ratios ξi, ξj: with r = Ti/Tj,
/// 8·√(ξiξj)·(ξi + r·ξj)·r^1.5 / ((1 − r²)² + 4ξiξj·r·(1 + r²) + 4(ξi² + ξj²)·r²).
/// 1 for equal periods and equal damping.
double CQCCorrelatie(double Ti, double Tj, double xi = 0.05, double xj = 0.05);

/// A square matrix, row by row.
using VierkanteMatrix = std::vector<std::vector<double>>;

/// √(Σᵢⱼ A[i][j]·x[i]·x[j]) over the first N entries (0-based); a sum below zero from
/// rounding gives 0.
double KwadratischeVormNorm(int N, const std::vector<double>& x, const VierkanteMatrix& A);

#pragma once
// The multi-modal response-spectrum analysis on plain inputs: from the modes, their
// eigenvalues and the mass of a space frame, per mode and excitation direction the
// participation factor, the effective mass, the spectral acceleration, the modal base
// force and the modal displacement field; the CQC correlation of the modes; the
// displacements and member end forces combined by CQC over the modes and SRSS over the
// three directions. The member forces of one mode come from the caller (the member
// stiffness times the mode), so that this folder knows no solver.
//
// Units: the model's length L; masses in kg (imperial: weights / 386.4); accelerations
// in L/s²; base forces in kg·L/s² (the report scales them to the model's force unit);
// displacements in L and rad; member forces in the model's F and F·L.

#include <array>
#include <utility>
#include <vector>

#include "earthquake/spectrum.h"
#include "model/modelbelastingen.h"
#include "reportlines/rekenverslag.h"

/// What the analysis starts from (six components per node: uX, uY, uZ, φX, φY, φZ).
struct ModaleInvoer {
  int AantalKnopen = 0;
  /// λ = 1/ω² [s²] per mode (index mode − 1); 0 for a mode without mass.
  const std::vector<double>* EigenWaarden = nullptr;
  /// [mode − 1][6(node − 1) + component]: the mode shapes, 0 at fixed components.
  const std::vector<std::vector<double>>* Vormen = nullptr;
  /// The mass over the same index: row i holds (j, M(i, j)) for j ≥ i.
  const std::vector<std::vector<std::pair<int, double>>>* Massa = nullptr;
};

/// The results of the earthquake case, kept with the static results for the report,
/// the evaluation along the members and the plots. Modes and directions are 0-based
/// here (mode j is index j − 1; direction 0 X, 1 Y, 2 Z (vertical)).
struct AardbevingResultaten {
  int AantalKnopen = 0, AantalStaven = 0;
  int AantalModes = 0;                           ///< modes combined (nM)
  std::vector<double> EigenWaarden;              ///< λ per mode [s²]
  std::vector<double> Perioden;                  ///< T per mode [s]; 0 without mass
  std::vector<std::array<double, 3>> Gamma;      ///< participation factors [-]
  std::vector<std::array<double, 3>> Meff;       ///< effective masses [kg]
  std::vector<std::array<double, 3>> Sa;         ///< design spectral accelerations [L/s²]
  std::vector<std::array<double, 3>> F;          ///< modal base forces Sa·Meff [kg·L/s²]
  /// The factor of the mode shape in the modal displacement field, Γ·Sa/ω² [L].
  std::vector<std::array<double, 3>> Factor;
  std::array<double, 3> TotaleMassa{};           ///< the mass that moves in each direction [kg]
  std::array<double, 3> SomMeff{};               ///< Σ Meff over the modes [kg]
  std::array<double, 3> V{};                     ///< CQC base forces [kg·L/s²]
  /// The percentage of the total mass that the modes reach in each direction.
  std::array<double, 3> Percentage{};
  /// The number of modes needed for 90 % of the mass in every direction; 0 when the
  /// modes computed do not reach it.
  int NegentigPercent = 0;
  VierkanteMatrix RhoMod;                        ///< [i][j] CQC correlation, 0 for a massless mode
  /// The mode shapes [mode][6(node − 1) + component].
  std::vector<std::vector<double>> Vormen;
  /// [node − 1]: combined displacements uX, uY, uZ [L], φX, φY, φZ [rad] (magnitudes).
  std::vector<std::array<double, 6>> UTotAardbeving;
  /// [mode][12(member − 1) + c]: local end forces of the member for the mode shape itself
  /// (member stiffness times the shape), c in the order of the member end-force list.
  std::vector<std::vector<double>> ModeKrachten;
  /// [member − 1]: end forces combined by CQC and SRSS (magnitudes, local axes).
  std::vector<std::array<double, 12>> StaafKrCQC_SRSS;
  /// [member − 1]: end forces of the combined displacement field, for the plots.
  std::vector<std::array<double, 12>> PlotPB;
  /// [member − 1]: 1000 × the largest |normal force at end J| over modes and directions.
  std::vector<double> MaxNormaalKracht;
  /// [member − 1]: the earthquake case's end forces as a load case (end I −, end J +),
  /// in global axes, Fx, Fy, Fz, Mx, My, Mz at I then J.
  std::vector<std::array<double, 12>> StaafKrachtenGlobaal;
  /// [node − 1]: support forces from the combined member forces (global).
  std::vector<std::array<double, 6>> OplegReacties;
  /// The division of the bars into elements of the natural-frequency analysis whose modes
  /// these results combine (set by the earthquake road), for the reports.
  DelingVerslag Deling;

  /// Displacement of `knoop` (1-based) in direction d from the earthquake in direction d,
  /// mode `mode` (1-based) [L].
  double UModaal(int mode, int knoop, int d) const;
  /// End forces of member `staaf` (1-based) for mode `mode` (1-based), earthquake in
  /// direction d, local axes.
  std::array<double, 12> StaafKr(int d, int mode, int staaf) const;
  /// The earthquake case's local end forces of member `staaf`: end I −, end J +.
  std::array<double, 12> GevalKrachten(int staaf) const;
};

/// Part one of the analysis: per mode and direction Γ = L_d/m*, Meff = L_d²/m*,
/// Sa = Sd(T) (vertical for Z), F = Sa·Meff and the displacement factor Γ·Sa/ω²; the
/// total mass and the percentage reached per direction and the 90 % count; the CQC
/// correlation (5 % damping); the CQC base forces; the combined displacements over all
/// six components (CQC per direction, SRSS over the directions). A mode with λ = 0 or
/// without generalized mass takes part in no sum. Throws std::invalid_argument for an
/// invalid ground or spectrum type.
AardbevingResultaten BerekenModaleRespons(const TAardbeving& a, const ModaleInvoer& in);

/// Part two, once `r.ModeKrachten` holds the member forces of every mode: the combined
/// member forces (CQC per direction, SRSS over the directions) and the largest normal
/// forces.
void CombineerStaafkrachten(AardbevingResultaten& r);

/// √(Σ_ij W[i][j]·a_i[k]·a_j[k]) for every k: the CQC/SRSS combination of the per-mode
/// vectors `a` (all of one length) with the weights W = Σ_d ρ_ij·f_id·f_jd.
std::vector<double> CombineerModaal(const VierkanteMatrix& W, const std::vector<std::vector<double>>& a);

/// The weights of CombineerModaal for the factors of `r` (Factor): Σ_d ρ_ij·f_id·f_jd.
VierkanteMatrix CombinatieGewichten(const AardbevingResultaten& r);

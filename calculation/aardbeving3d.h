#pragma once
// The earthquake (response spectrum) road in 3D ("Kalvo3D" with the earthquake case on):
// the input echo, the natural frequencies of the frame, the response-spectrum analysis of
// EN 1998-1 (earthquake/modaal.h) with the member forces of every mode from the member
// stiffness times the full modal displacement field, the ordinary static run of the base
// cases, and the earthquake case beside them: its own report part after the base cases
// and its share in every combination that names it.
//
// Modes, on the division of the bars that converges those asked: when the free equations
// of the frame as entered fit the dense eigen solver, at least as many modes as it has
// with mass and as asked for the report; above it the modes asked (at least 30); in both
// cases, while the effective masses stay below 90 % of the moving mass in a direction,
// once more with kModeGrens (never more than the finest division has,
// NEMaxfreqVerdeeld); the report gives the percentage reached.

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "calculation/rekenweg.h"
#include "dynamics/eigenfrequenties.h"
#include "earthquake/modaal.h"
#include "eigenanalysis/eigendeling.h"
#include "model/model.h"

/// The largest number of modes that the road computes for a large frame.
inline constexpr int kModeGrens = 120;

/// Fills the member forces of every mode (`r.ModeKrachten`: the local end forces of the
/// member stiffness times the mode shape, eccentric ends included), the combined member
/// forces and the plot forces of the combined displacements (`PlotPB`), and the
/// earthquake case as a load case in global axes with its support forces (`r.Factor`,
/// `r.Vormen` and `r.UTotAardbeving` filled by BerekenModaleRespons). With `deling` the
/// modes are those of its division of `m` (its analysis model, or a divided copy of the
/// tables): a member's end forces are those of its
/// first and last element, and the node results are cut back to the nodes of `m`. The
/// members' axes of the earthquake case come from `ingevoerd`, the analysis model of a
/// model with the geometry of `m` as entered, when given, else from `m`.
void BerekenAardbevingStaafkrachten(const Model& m, AardbevingResultaten& r, const EigenDeling* deling = nullptr,
                                    const RekenModel3D* ingevoerd = nullptr);

/// Adds the earthquake share to every combination slot of `s` that names the earthquake
/// case (`Aardbeving.Belastinggeval`), with the factor of that entry: displacements,
/// end forces (global) and support forces.
void VoegAardbevingAanCombinatiesToe(const Model& m, const AardbevingResultaten& a, Resultaten3D& s);

/// The remark that the modes taken reach less than 90 % of the moving mass in a direction
/// (EN 1998-1, 4.3.3.3.1): the directions that fall short with their share, the number of
/// modes whose effective masses make that share, and what to do: with `tabelErboven` (the
/// table of the effective masses stands above it, extended output) text 9553, which points
/// to that table, else 6056, which says where the table is written. Empty when every
/// direction with mass reaches 90 %. Every report of the run and its closing lines give it.
std::vector<std::string> MassaTekortRegels(const AardbevingResultaten& r, int taal, bool tabelErboven);

/// The modes that the totals and the CQC/SRSS combinations of the earthquake case take,
/// every mode calculated (text 6054, modes 1 to `r.AantalModes`), and, in a report with the
/// tables per mode (`tabellen`, extended output) that show fewer
/// (`Aardbeving.AantalEigenModes`), how many they show (6055).
std::string GecombineerdeModesRegel(const Model& m, const AardbevingResultaten& r, int taal, bool tabellen);

/// The report of the modal response (extended output): the participation factors, the
/// effective masses with their percentages of the mass that can move (which it states,
/// text 6053), the modal base forces with their sums, the CQC forces and their SRSS total,
/// in the unit of the model's unit number, and the modes those take (GecombineerdeModesRegel).
std::string ModaleResponsTekst(const Model& m, const AardbevingResultaten& r, bool rtf, bool emacht, int taal);

/// The natural-frequency report part of an earthquake run (green heading, modes up to
/// `Aardbeving.AantalEigenModes`); fills `e.EigenVormen` for every mode. Empty text
/// without extended output.
std::string AardbevingEigenTekst(const Model& m, EigenResultaten& e, bool rtf, bool emacht, int taal);

class Aardbeving3D : public RekenWeg {
 public:
  /// Nothing: the road refuses what it cannot do with the user's message in step 1.
  std::string NietBeschikbaar(const Model& m, int taalOffset) const override;
  /// Refuses an imperial model (text 4814) and a model with the design option on (texts
  /// 4668, 4669) before anything is written; then the input echo.
  bool Voorbereiden(const Model& m, const RekenKader& k) override;
  /// Modes, modal response, member forces, then the ordinary static run. A failed eigen
  /// analysis or static run ends the road with its message.
  bool Bereken(const RekenKader& k) override;
  bool SchrijfRapport(const RekenKader& k) override;
  RekenResultaten Resultaten() const override;

  /// The earthquake results of the run (null before step 2 succeeded).
  std::shared_ptr<const AardbevingResultaten> AardbevingUitkomst() const { return aardbeving_; }

 private:
  Model kopie_;
  std::shared_ptr<EigenResultaten> eigen_;
  std::shared_ptr<AardbevingResultaten> aardbeving_;
  std::shared_ptr<Resultaten3D> resultaten_;
  std::chrono::steady_clock::time_point begin_ = std::chrono::steady_clock::now();
};

#pragma once
// The force distribution along one 2D bar: the normal force N, shear force V and bending
// moment M at equally spaced division points, built from the end forces of a static run
// and from every load of the case on the bar; for a bar on elastic bedding also its
// deflection; for a prestressed bar in a prestress case the normal force with the tendon
// forces. A combination is the sum of its base cases: the caller adds each base case with
// its factor into the same record (or lets KrachtsverdelingVanSlot2D do so).
//
// Division: n divisions give n + 1 points, index 0 at the node-I end and n at the node-J
// end; x_i = i·L/n, x_n = L exactly. The ends are the nodes moved by the eccentric
// connection offsets when the model has them, as the solver took them.
//
// The special places of a slot (KrachtsverdelingVanSlot2D, `TussenPunten`): where a point
// force or a couple of one of its cases acts inside the bar, and where V changes sign
// between two samples (the peak of M there). The lines themselves stay at the division
// points; the extremes (and so every report, diagram and envelope that reads them) take
// the special places too, so that a peak under a point load between two division points
// is its own value, not that of the point beside it.
//
// Signs (local axes: x from node I to node J, y turned +90°): the end forces are those
// the solver leaves (`Resultaten2D::EindKrachtenLokaal`, forces on the bar), and the
// distribution is integrated from the node-J end:
//   N(x) = N_J + axial loads beyond x,        V(x) = V_J + transverse loads beyond x,
//   M(x) = M_J + (L − x)·V_J + Σ (transverse load beyond x) × (its distance from x)
//          + couples beyond x.
// So N(L) = N_J (tension positive), V(L) = V_J, M(L) = M_J, M(0) = −M_I and dM/dx = −V. A
// positive moment puts the fibres on the local −y side in tension: that face is the
// "ABOVE" face of the stresses and the reinforcement (bardiagrams/staafspanningen2d.h).
// In a geometric non-linear calculation the normal force N with which the run's last pass
// took the bar (Resultaten2D::TweedeOrdeNormaalKracht) acts over the bending line w(x) of
// the beam-column inside the bar (bardiagrams/verplaatsingslijn2d.h, TweedeOrdeLijnStaaf2D):
// it adds −N·(w_J − w(x)) to M, so that M is the second-order moment inside the bar. V
// stays the force across the bar axis, as the end forces and the report's tables give it
// (V(0) = −V_I, V(L) = V_J; −dM/dx = V − N·w', the force across the deformed axis, differs
// by N·w'). Results without that normal force take the node-J normal force over the
// chord's transverse displacement δ = v_J − v_I (local axes): −N_J·δ·(L − x)/L in M.
// A bedded bar takes N in its bedded solution (bardiagrams/beddingstaaf2d.h).
// Units: the model's force F and length L.

#include <array>
#include <optional>
#include <utility>
#include <vector>

#include "model/modeltypes.h"

class Model;
class Resultaten2D;

/// The division count of the per-bar diagrams, envelopes and the numeric report.
inline constexpr int StandaardAantalPuntenPerStaaf = 200;

/// The sampled forces of one bar in one base case or one combination.
struct Krachtsverdeling2D {
  int Staaf = 0;                 ///< bar, from 1
  int AantalPuntenPerStaaf = 0;  ///< n; every line holds n + 1 points
  double StaafLengte = 0;        ///< L [L]
  double StapLengte = 0;         ///< L / n [L]
  double LastPlaats = 1;         ///< cos θ of the bar axis
  double LastPlaats2 = 0;        ///< sin θ of the bar axis
  double Hoek = 0;               ///< θ [rad]
  /// The ends as drawn [L]; in a geometric non-linear calculation moved by the
  /// displacements of their nodes (L, cos and sin stay those of the undeformed bar).
  double XBeginStaaf = 0, YBeginStaaf = 0, XEindStaaf = 0, YEindStaaf = 0;
  bool OpBedding = false;        ///< the bar lies on elastic bedding
  bool Voorgespannen = false;    ///< a prestress case added tendon forces

  TKrachtsverdeling NormaalKrachtVerdeling;  ///< N [F]
  TKrachtsverdeling DwarsKrachtVerdeling;    ///< V [F]
  TKrachtsverdeling MomentVerdeling;         ///< M [F·L]
  /// N plus the normal force of the tendons, when `Voorgespannen` [F].
  TKrachtsverdeling VoorspanKrachtVerdeling;
  /// Transverse deflection of a bar on elastic bedding, along local y [L]; 0 otherwise.
  TKrachtsverdeling StaafVerplaatsingen;
  /// The normal force of the tendons added so far [F].
  TKrachtsverdeling VoorspanKabelVerdeling;

  /// A special place strictly inside the bar with N, V, M [F, F, F·L] just before it (on
  /// node I's side: a load at x counted) and just after it (as at a division point there).
  struct TussenPunt {
    double x = 0;
    std::array<double, 3> Voor{}, Na{};
  };
  /// Ordered by x; filled by KrachtsverdelingVanSlot2D (empty after KrachtsverdelingGeval2D
  /// alone).
  std::vector<TussenPunt> TussenPunten;

  // Extremes over the points and the special places (a minimum starts at +1e28, a maximum
  // at −1e28).
  double MinimumWaarde = 1e28, MaximumWaarde = -1e28;              ///< V
  double MinimumWaarde2 = 1e28, MaximumWaarde2 = -1e28;            ///< M
  /// N, or with tendons (then over the division points only: the tendon force is formed
  /// there).
  double MinimumVoorspanning = 1e28, MaximumVoorspanning = -1e28;

  /// x_i [L].
  double Plaats(int i) const {
    if (!EigenPlaatsen.empty()) return EigenPlaatsen[static_cast<std::size_t>(i)];
    return i >= AantalPuntenPerStaaf ? StaafLengte : i * StapLengte;
  }

  /// The places of a record that KrachtsverdelingVanSlot2D forms for its special places
  /// only (0, the places, L); empty in every record it hands out.
  std::vector<double> EigenPlaatsen;
};

/// Sets the extremes of `kv` over its division points and its special places
/// (`BepaalExtremen2D`).
void BepaalExtremen2D(Krachtsverdeling2D& kv);

/// A record of `n` divisions with every line sized n + 1 and zero
/// (`NulstellenKrachtsverdeling2D`). Throws std::invalid_argument when n < 1.
Krachtsverdeling2D NulstellenKrachtsverdeling2D(int n = StandaardAantalPuntenPerStaaf);

/// The node-J end forces a caller gives instead of the run's (`GegevenEindkrachten`): N,
/// V, M [F, F, F·L] in the bar axes.
struct GegevenEindkrachten2D {
  double N = 0, V = 0, M = 0;
};

/// Adds the distribution of base case `geval` (from 0; a negative value is case 0) times
/// `CombinatieFactor` to `kv` for bar `staaf` (from 1), then sets the extremes over the
/// accumulated lines (`KrachtsverdelingGeval2D`). The node-J end forces come from `r`, or
/// from `gegeven` when the caller gives them; a bar on bedding always takes its end
/// forces from `r`.
/// Steps: geometry; self weight, distributed loads and bedding; point, block, moment,
/// triangular and arbitrary loads (not on bedded or tension-only bars); the end-force
/// terms with the second-order chord term of a geometric non-linear calculation and the
/// hinge moments of a plastic calculation; the tendon forces of a prestressed bar in a
/// prestress case; the extremes.
/// Throws std::out_of_range for a bar or case the results do not hold, std::invalid_argument
/// when `kv` was not sized by NulstellenKrachtsverdeling2D, and BeddingStaafFout
/// (bardiagrams/beddingstaaf2d.h) when a bedded bar has no positive stiffness, modulus or
/// length.
void KrachtsverdelingGeval2D(const Model& m, const Resultaten2D& r, int staaf, int geval,
                             double CombinatieFactor, Krachtsverdeling2D& kv,
                             const std::optional<GegevenEindkrachten2D>& gegeven = std::nullopt);

/// The base cases (from 0) of slot `slot` of the results with their factors: the slot itself
/// with 1 for a base case, the combination's members for a combination (none for a
/// combination the model no longer holds).
std::vector<std::pair<int, double>> GevallenVanSlot2D(const Model& m, const Resultaten2D& r, int slot);

/// The distribution of bar `staaf` in slot `slot` of the results (a base case, or a
/// combination as the sum of its base cases with their factors), with `n` divisions, and
/// its special places (`TussenPunten`): the places of the point forces and couples of its
/// cases inside the bar, and the places where V changes sign between two samples
/// (interpolated linearly between them), each with the sum of its cases there; the
/// extremes over both.
Krachtsverdeling2D KrachtsverdelingVanSlot2D(const Model& m, const Resultaten2D& r, int staaf,
                                             int slot, int n = StandaardAantalPuntenPerStaaf);

/// Bar `staaf` carries prestress (one of its four tendon-kind flags set), prestressing is
/// present and base case `geval` (from 0) is one of the two prestress cases.
bool IsVoorgespannenStaaf(const Model& m, int staaf, int geval);

/// The normal force of all tendons of bar `staaf` in base case `geval` (from 0) at the
/// points x_j = j·L/n (`NormaalkrachtVoorspanning2D`): per tendon, between consecutive
/// used points of its table (force above −1; the series at tensioning when the case is
/// the prestress case at tensioning, else the one after the losses), the force and angle
/// interpolated linearly, contributing −F·cos(angle); a point outside every segment of a
/// tendon gets nothing from it. The tables are in N and mm and are converted to the
/// model's units. Zero everywhere when the bar is not prestressed in that case.
std::vector<double> NormaalkrachtVoorspanning2D(const Model& m, int staaf, int geval, int n,
                                                double L);

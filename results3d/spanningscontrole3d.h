#pragma once
// The section check at one division point of a 3D bar when the model uses the stress
// check instead of the Eurocode 3 check (`SpanningsControleInPunt3D`); the point evaluator
// (results3d/puntevaluatie3d.h) calls it through ElastischeControle3D. One routine, two
// checks by the model setting `SpanningsControleEC5`:
//
// - the elastic stress check: the normal stresses at the four extreme fibres, the shear
//   stress from torsion (St. Venant, and for I, H and channel sections with restrained
//   warping the warping stresses of results3d/wringing3d.h), the von Mises comparison
//   stress √(σ² + 3τ²) with the sign of σ, the unity check against the maximum tension
//   and compression stresses entered for the bar (`MaxMinSpanningen3D`), and, with
//   `KnikControleElastisch`, the buckling check of results3d/knikcontrole3d.h;
// - the timber check to EN 1995-1-1: the entered maximum tension and compression stresses
//   are the characteristic bending strengths f_m,k of the two sides, f_t,0,k = 0.6·f_m,k
//   and f_c,0,k = 5·f_m,k^0.45 (EN 338), the design values k_mod/γM times these (core/
//   houtfactor.h); combined bending and tension (6.17), (6.18) or compression (6.19),
//   (6.20) per fibre with k_m (6.1.6), and with `KnikControleEC5` column buckling (6.3.2,
//   (6.23), (6.24)) or, with `KnikEigenwaardenBerekenen`, the general method with α_cr of
//   the case and the k_c of EN 1995-1-1 (β_c 0.2 solid timber, 0.1 other kinds). SI units
//   only, as the input checks require of the Eurocode checks.
//
// Fibres (the section moduli "above" and "under"): σ_N = N/A, σ_y+ = My/W_y,above,
// σ_y− = −My/W_y,under, σ_z+ = Mz/W_z,under, σ_z− = −Mz/W_z,above; fibre 1 (σ_y+, σ_z+),
// 2 (σ_y+, σ_z−), 3 (σ_y−, σ_z+), 4 (σ_y−, σ_z−), the fibre stress σ_N + σ_y + σ_z.
//
// Units: stresses in N/mm² (lb/in²), the bar length in mm (in); forces, moments and
// section values are read in the model's units and converted.
//
// "Not available": what the check cannot form is empty, never a number: no stress limits
// (either one 0), a section modulus or area that is not positive, a unit pair outside the
// table (the timber check: any imperial pair), a timber kind that may not be used in the
// bar's service class and load duration, a buckling check that is asked for and cannot be
// formed. An exception inside the check makes the point not available and leaves its
// message in `Fout`; it raises no box (the caller tells it once).

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "results3d/knikcontrole3d.h"
#include "results3d/puntevaluatie3d.h"
#include "results3d/wringing3d.h"

class Model;
class Resultaten3D;
struct AardbevingResultaten;
struct CombinatieLid;

/// What the check of one point needs beside the model and the distributions.
struct SpanningsControleOpties3D {
  bool KnikControle = false;  ///< k_el: the elastic buckling check (`KnikControleElastisch`)
  double AlfaCr = -1;         ///< α_cr of the case evaluated (−1: none known)
  /// The bar's twist function in N and mm (lb and in) for the warping stresses of I, H
  /// and channel sections (WringingVoorControle3D); without warping (the default) the
  /// torsion stresses follow from the torsion moment alone.
  Wringing3D Wringing;
};

/// The answer of the check at one point.
struct SpanningsControle3DUitkomst {
  std::optional<double> Unity;               ///< the unity check u
  std::optional<double> SigmaMax, SigmaMin;  ///< largest and smallest stress [N/mm² or lb/in²]
  /// Timber check: the fibre of σmax (σmin) fails one of its checks (a value above 1).
  bool VlagMax = false, VlagMin = false;
  /// 1: N > 0 and My = Mz = 0; 2: N < 0 and My = Mz = 0; else 0 (`MaatgevendeControle`).
  int MaatgevendeControle = 0;
  /// Buckling about y (element 0) or z (element 1) governs u (`KnikKipMaatgevend` 0, 1).
  std::array<bool, 2> KnikMaatgevend{};
  double StaafLengteOmgerekend = 0;  ///< the bar length in mm (in) (`StaafLengteOmgerekend`)
  /// The bar's buckling length factors (`StEig.KnikLengteVerhouding`) when the check
  /// sets them: the Euler interaction and the timber column check (βy, βz), the timber
  /// check in tension (0, 0).
  std::optional<std::array<double, 2>> KnikLengteVerhouding;
  /// The buckling values about y and z when a buckling check ran: uy and uz of the elastic
  /// check; in the timber check the largest of (6.23) or of the general method about y,
  /// likewise about z. Empty when none ran or when they could not be formed.
  std::optional<double> KnikY, KnikZ;
  bool GeenAlfaCr = false;  ///< the general method had no α_cr for the case: no buckling value
  std::string Fout;         ///< the message of an exception caught at this point
  // The values on the way, for the reports and for checking by hand [N/mm² or lb/in²].
  double SigmaN = 0;                  ///< N/A
  std::array<double, 4> Vezels{};     ///< the fibre stresses of fibres 1..4
  int VezelMax = 0, VezelMin = 0;     ///< the fibre (1..4) of σmax and σmin, before von Mises
  double Tau = 0, TauLijf = 0;        ///< governing shear stress, shear stress in the web
};

/// The check at point `i` of the distributions `v` (bar `v.Staaf`, case `v.Keuze`).
SpanningsControle3DUitkomst SpanningsControleInPunt3D(const Model& m, const Krachtsverdeling3D& v, int i,
                                                      const SpanningsControleOpties3D& opties);

/// The check at the place and under the forces `k` of the bar of `v` (a division point or
/// a special place, KrachtenInPunt3D), the moment lines of `v` for the buckling check
/// (`SpanningsControleOpPlaats3D`).
SpanningsControle3DUitkomst SpanningsControleOpPlaats3D(const Model& m, const Krachtsverdeling3D& v,
                                                        const PuntKrachten3D& k, const SpanningsControleOpties3D& opties);

/// The twist function of bar `staaf` for the case `keuze` in N and mm (lb and in), for
/// the warping stresses of the check. Without warping (no I, H or channel section, the
/// warping code 'F', Iw not positive, a unit pair outside the table) a function without
/// warping. Throws what WringingMetWelving of results3d/wringing3d.h throws.
Wringing3D WringingVoorControle3D(const Model& m, const Resultaten3D& r, int staaf, BelastingKeuze3D keuze);

/// The twist function of bar `staaf` in mode `mode` (1-based) of the earthquake in
/// direction `richting` (0 X, 1 Y, 2 Z), in N and mm (lb and in): its end twists are the
/// local-x components of the mode's rotations of its end nodes (the mode shape times its
/// factor), negated when `behouden` is false. Without warping, or when `a` holds no mode
/// shape for the bar, a function without warping.
Wringing3D WringingModaal3D(const Model& m, const Resultaten3D& r, const AardbevingResultaten& a, int staaf,
                            int mode, int richting, bool behouden);

/// The distributions of a bar in one case with the twist function its check uses.
struct StaafGeval3D {
  Krachtsverdeling3D Verdeling;
  Wringing3D Wringing;
};

/// The modal force lines of ModaleVerdelingen3D(a, v, keuze) (same element order), each
/// with the twist function of its mode, direction and sign (WringingModaal3D on bar `staaf`).
std::vector<StaafGeval3D> ModaleGevallen3D(const Model& m, const Resultaten3D& r, const AardbevingResultaten& a,
                                           const Krachtsverdeling3D& v, BelastingKeuze3D keuze, int staaf);

/// The places of the special places of `v` [L], in order.
std::vector<double> TussenPlaatsen3D(const Krachtsverdeling3D& v);

/// Per member of `leden` (in that order) the distributions of bar `staaf` in its base case
/// with `n` divisions, member loads included, at the special places `plaatsen` of the
/// combination (KrachtsverdelingOpPlaatsen3D), and, when they are valid, its twist
/// function (WringingVoorControle3D). A member with factor 0 or the earthquake case
/// (checked by its modes) keeps an empty entry that is not valid.
std::vector<StaafGeval3D> CombinatieBasisGevallen3D(const Model& m, const Resultaten3D& r,
                                                    const std::vector<CombinatieLid>& leden, int staaf, int n,
                                                    const std::vector<double>& plaatsen = {});

/// The check of the evaluator's elastic path: SpanningsControleInPunt3D with
/// `KnikControleElastisch`, α_cr of the case from the given tables (per base case and per
/// combination, −1 or a missing entry: none) and the twist function of the bar from the
/// results, kept while the same bar and case are evaluated.
///
/// With earthquake loading on (results3d/puntevaluatie3d.h):
/// - the earthquake case is checked mode by mode on the modal force lines
///   (CombineerModaalInPunt3D) with α_cr of the earthquake case and the twist function
///   of each mode (WringingModaal3D); the answer's details (buckling marks,
///   governing check) are those of the mode with the largest unity check, a flag is set
///   when some mode sets it;
/// - a combination is checked base case by base case, each on its own distribution
///   (member loads included) with its own α_cr and twist function: the unity check is
///   Σ|f|·u (a negative factor never lowers it), the stresses Σ f·σ with the extremes
///   exchanged for a negative factor (f·σmin is the largest stress of f times a case);
///   the earthquake case of the combination adds |f| times its modal unity check and its
///   modal largest stress, and takes |f| times its modal smallest stress (a magnitude)
///   off the smallest stress. The details are those of the largest unity term.
/// The earthquake paths need the earthquake results (ZetAardbeving); without them those
/// points are not available, with a message in the language of `taal`.
class ElastischeControle3D : public PuntControle3D {
 public:
  ElastischeControle3D(const Model& m, const Resultaten3D& r, std::vector<double> alfaCr = {},
                       std::vector<double> alfaCrComb = {}, int taal = 20000);
  PuntAntwoord3D Controleer(const PuntVraag3D& vraag) const override;
  /// α_cr of a base case or combination (−1: none).
  double AlfaCr(BelastingKeuze3D keuze) const override;

 private:
  /// The check of `v` at the point or special place that `q` asks, for case `keuze` with
  /// twist function `w`.
  PuntAntwoord3D Punt(const Krachtsverdeling3D& v, const PuntVraag3D& q, BelastingKeuze3D keuze,
                      const Wringing3D& w) const;
  /// The earthquake case at the point of `q` (`geval` its number); `details` gets the
  /// answer of the governing mode.
  ModaleCombinatie3D Modaal(const PuntVraag3D& q, int geval, PuntAntwoord3D& details) const;
  PuntAntwoord3D Aardbevingsgeval(const PuntVraag3D& q) const;
  PuntAntwoord3D Combinatie(const PuntVraag3D& q) const;

  const Model& m_;
  const Resultaten3D& r_;
  std::vector<double> alfaCr_, alfaCrComb_;
  int taal_;
  mutable int wringingStaaf_ = 0;
  mutable BelastingKeuze3D wringingKeuze_;
  mutable Wringing3D wringing_;
  // The modal force lines, formed once per bar, division count and earthquake results.
  mutable const AardbevingResultaten* modaalBron_ = nullptr;
  mutable int modaalStaaf_ = 0, modaalN_ = 0;
  mutable std::vector<double> modaalPlaatsen_;  ///< the special places the lines hold
  mutable std::vector<StaafGeval3D> modaal_;
  // The base cases of the combination evaluated, formed once per bar, combination,
  // division count and special places.
  mutable int combStaaf_ = 0, combNummer_ = 0, combN_ = 0;
  mutable std::vector<double> combPlaatsen_;
  mutable std::vector<StaafGeval3D> basisGevallen_;
};

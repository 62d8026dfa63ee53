#pragma once
// The evaluation of one division point of a 3D bar (`BerekenWaardenInPunt`): the point's
// internal forces go to the section check that the model asks for (the elastic stress
// check, or the Eurocode 3 member check), and the caller's running extremes and
// per-point codes are kept up to date. The checks themselves are supplied by the caller
// through PuntControle3D; the evaluator walks no points itself.
//
// The special places of a distribution between its division points (`TussenPunten`:
// point loads, load ends, where a shear force changes sign) are evaluated the same way
// (`BerekenWaardenInTussenPunten`), each with its forces just before it and, where a point
// load there makes them jump, again just after it, so that the largest stress or unity
// check of a bar is that under a point load, not that of the point beside it. A check
// reads the forces of its own distributions at the point or place asked
// (`KrachtenInPunt3D`); what it needs of the whole bar (moment lines and their shapes,
// end moments, deflections, buckling lengths, α_cr) are the member values that the
// division points take too.
//
// Paths: elastic (the check gives the largest and smallest stress, the unity check and
// the two exceedance flags; the running maximum and minimum follow the stresses that are
// available; results3d/spanningscontrole3d.h holds the elastic and timber check) and
// Eurocode 3 (the check gives the unity check, its governing-check code, the section
// classes and the buckling marks; the stresses returned and the running values are 0;
// results3d/ec3controle3d.h holds the check, Eurocode3Controle3D). Without earthquake
// loading a combination is checked on its summed distributions.
//
// With earthquake loading on, the checks themselves take two further roads, because only
// they hold the model, the results and the earthquake results (ZetAardbeving):
// - the earthquake case, by its modes: at the point, for both signs of the modal forces,
//   each of the three directions and each of the M modes the check runs on the mode's
//   straight force line (ModaleVerdelingen3D); per direction the stresses and the unity
//   checks of the modes are joined by the complete quadratic combination with the modal
//   correlation matrix, the directions by the square root of the sum of squares; the
//   unity check is the larger of the two signs, the stresses are those of the negated
//   forces, and the running extremes take the stresses of both signs (BereikMax,
//   BereikMin) (CombineerModaalInPunt3D);
// - every combination, by its base cases: each base case is checked on its own
//   distribution (member loads included) and the results are summed with their factors;
//   the earthquake case of the combination adds |factor| times its modal result.
// M is the number of modes the earthquake results combine (AantalModes). Without those
// results, where they are needed, the point is not available and `Fout` says why.

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "results3d/krachtsverdeling3d.h"

struct AardbevingResultaten;

/// What a check is asked about one division point or special place.
struct PuntVraag3D {
  int Staaf = 0;             ///< 1-based
  int Punt = 0;              ///< i, 0..n (a special place: the division point before it)
  /// The special place asked (an index of `Verdeling->TussenPunten`), −1 at a division point.
  int Tussen = -1;
  bool Na = false;           ///< at the special place: just after a point load there
  double x = 0;              ///< distance from end I [L]
  double L = 0;              ///< bar length [L]
  BelastingKeuze3D Keuze;    ///< the case or combination evaluated
  char VormMy = 'A', VormMz = 'A';  ///< shape codes of the moment lines
  double N = 0, Vy = 0, Vz = 0, Mx = 0, My = 0, Mz = 0;  ///< the forces at the point
  const Krachtsverdeling3D* Verdeling = nullptr;         ///< the whole distribution
};

/// The place and the forces of a division point or a special place of a distribution, in
/// the model's units.
struct PuntKrachten3D {
  double x = 0;  ///< from end I [L]
  double N = 0, Vy = 0, Vz = 0, Mx = 0, My = 0, Mz = 0;
};

/// The forces of `v` at division point `punt` (`tussen` < 0), or at its special place
/// `tussen` (an index of `v.TussenPunten`), there just after a point load with `na`
/// (`KrachtenInPunt3D`). Empty when `v` does not hold that point or place.
std::optional<PuntKrachten3D> KrachtenInPunt3D(const Krachtsverdeling3D& v, int punt, int tussen = -1,
                                               bool na = false);

/// What a check answers. A value the check cannot form is empty ("not available").
struct PuntAntwoord3D {
  std::optional<double> SigmaMax = 0, SigmaMin = 0;  ///< largest and smallest stress (elastic) [N/mm²]
  std::optional<double> Unity = 0;                   ///< unity check
  bool VlagMax = false, VlagMin = false;  ///< the stress at that corner exceeds its limit
  int KlasseY = 0, KlasseZ = 0;       ///< Eurocode 3 section classes
  int Code = 0;                       ///< Eurocode 3 governing-check code 1..9
  std::array<bool, 4> KnikKip{};      ///< which member check governs (`KnikKipMaatgevend`)
  bool TorsieKnikMaatgevend = false;  ///< Eurocode 3: torsional buckling gave the largest buckling value
  /// Elastic and timber check: 1 pure tension, 2 pure compression, else 0 (`MaatgevendeControle`).
  int MaatgevendeControle = 0;
  double StaafLengteOmgerekend = 0;   ///< the bar length in mm (in) (`StaafLengteOmgerekend`)
  /// The bar's buckling length factors about y and z when the check set them
  /// (`StEig.KnikLengteVerhouding`).
  std::optional<std::array<double, 2>> KnikLengteVerhouding;
  /// The message of an error inside the check; the point is then not available.
  std::string Fout;
  /// The earthquake case (elastic check): the largest and the smallest stress over both
  /// signs of the modal forces, which the running extremes take (SigmaMax and SigmaMin
  /// are those of the negated forces). Empty on every other path.
  std::optional<double> BereikMax, BereikMin;
};

/// A section check at a point: the elastic or timber check, or the Eurocode 3 check.
class PuntControle3D {
 public:
  virtual ~PuntControle3D() = default;
  virtual PuntAntwoord3D Controleer(const PuntVraag3D& vraag) const = 0;
  /// α_cr of a base case or combination (−1: none known).
  virtual double AlfaCr(BelastingKeuze3D) const { return -1; }
  /// The earthquake results of the run (null: none), which the earthquake case and the
  /// combinations need while earthquake loading is on.
  void ZetAardbeving(const AardbevingResultaten* a) { aardbeving_ = a; }
  const AardbevingResultaten* Aardbeving() const { return aardbeving_; }

 private:
  const AardbevingResultaten* aardbeving_ = nullptr;
};

enum class PuntControleSoort { Elastisch, Eurocode3 };

/// What the caller keeps over the points of one bar: the running largest and smallest
/// stress (starting at −1e28 and +1e28) and the governing-check code of every point; in
/// the Eurocode 3 path also the buckling marks of every point and whether torsional
/// buckling governed at some point (never set back).
struct LopendePuntWaarden3D {
  double SigmaMax = -1e28, SigmaMin = 1e28;
  std::vector<int> Codes;  ///< n + 1 codes (sized by the evaluator)
  std::vector<std::array<bool, 4>> KnikKipMaatgevend;  ///< n + 1 marks (Eurocode 3)
  bool TorsieKnikMaatgevend = false;
};

/// The modes that the earthquake results `a` combine: AantalModes, bounded by the modes
/// whose forces, factors and correlations they hold.
int AantalModesAardbeving(const AardbevingResultaten& a);

/// The straight force lines of every mode of the earthquake on the bar of `basis` (its
/// bar, division count and geometry), for both signs: element (s·3 + d)·M + (mode − 1)
/// holds all n + 1 points of mode `mode` (1-based) in direction d (0 X, 1 Y, 2 Z), the
/// forces as they are for s = 0 and negated for s = 1 (LineaireModaleKrachten3D at every
/// point), and the same straight lines at the special places of `basis` (without jumps),
/// with `keuze` as their case. The lines of a bar the results do not hold, or of a
/// distribution that is not valid, are not valid.
std::vector<Krachtsverdeling3D> ModaleVerdelingen3D(const AardbevingResultaten& a, const Krachtsverdeling3D& basis,
                                                    BelastingKeuze3D keuze);

/// What the check gives for one mode, sign and direction.
struct ModaleWaarden3D {
  std::optional<double> SigmaMax, SigmaMin, Unity;
  std::string Fout;
};

/// The earthquake case at one point, combined over modes, directions and signs.
struct ModaleCombinatie3D {
  bool Beschikbaar = false;
  double SigmaMax = 0, SigmaMin = 0;  ///< √Σ_d CQC_d² of the modes' stresses, negated forces
  double Unity = 0;                   ///< the larger of the two signs' √Σ_d CQC_d²
  double BereikMax = -1e28, BereikMin = 1e28;  ///< over the stresses of both signs
  /// The check with the largest unity check of a single mode (element index as in
  /// ModaleVerdelingen3D); −1 when no mode gave a unity check above 0.
  int Maatgevend = -1;
  std::string Fout;  ///< why it is not available
};

/// Runs `controle`(s, d, mode) for s = 0, 1, d = 0, 1, 2 and mode = 1..M and joins the
/// answers: per direction by √(aᵀ·RhoMod·a) over the modes, over the directions by the
/// square root of the sum of squares. With `spanningen` the stresses are needed too. A
/// check that gives no value makes the whole point not available, with its message.
ModaleCombinatie3D CombineerModaalInPunt3D(const AardbevingResultaten& a, bool spanningen,
                                           const std::function<ModaleWaarden3D(int s, int d, int mode)>& controle);

/// The message of a point that needs the earthquake results and does not have them, in
/// the language of `taal` (EigenTekst).
std::string GeenAardbevingsResultaten(int taal);

/// Evaluates point i of `verdeling` with the check of kind `soort`.
PuntAntwoord3D BerekenWaardenInPunt(const Krachtsverdeling3D& verdeling, int i, char vormMy, char vormMz,
                                    PuntControleSoort soort, const PuntControle3D& controle,
                                    LopendePuntWaarden3D& lopend);

/// The answer at a special place and what it was asked for.
struct TussenAntwoord3D {
  int Tussen = 0;    ///< the index in `TussenPunten`
  bool Na = false;   ///< just after a point load there
  PuntKrachten3D Krachten;
  PuntAntwoord3D Antwoord;
};

/// Evaluates the special places of `verdeling` (`BerekenWaardenInTussenPunten`) with the
/// check of kind `soort`: each with its forces just before it, and again just after it
/// where a point load there makes N, a shear force or the torsion moment jump; in order of
/// x. The running extremes of `lopend` take them; its codes and marks per division point
/// do not (a Eurocode 3 answer's stresses are 0, as at a point).
std::vector<TussenAntwoord3D> BerekenWaardenInTussenPunten(const Krachtsverdeling3D& verdeling, char vormMy,
                                                           char vormMz, PuntControleSoort soort,
                                                           const PuntControle3D& controle, LopendePuntWaarden3D& lopend);

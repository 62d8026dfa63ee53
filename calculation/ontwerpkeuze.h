#pragma once
// The rules by which the design optimisation (calculation/ontwerpoptie2d.h,
// ontwerpoptie3d.h) chooses a section of the model's design list for one bar, shared by
// the 2D and 3D optimisation:
//
//  - stronger, when the bar's largest unity check U exceeds 1: among the active sections
//    whose criterion value (area or section modulus) is larger than the bar's, the one
//    with the smallest value (the first of equal ones); the bar is then marked as
//    strengthened for the rest of the optimisation;
//  - weaker, when weaker sections are allowed, U < 0.98, the bar has not been strengthened
//    and (with recalculation) its count of weakenings is below the weakening limit: among
//    the active sections whose value is smaller than the bar's, the one with the largest
//    value (the first of equal ones);
//  - U between 0.98 and 1 (both included) keeps the section.
//
// The list flags of a bar tell whether its new section is the weakest or the strongest
// active section of the list by the criterion used.

#include <functional>
#include <vector>

struct TOntwerpOptie;

/// The design list by one criterion: the value of every section, 1-based (element 0
/// unused), whether it may be chosen, and the extremes over the active sections.
struct OntwerpLijst {
  int Aantal = 0;
  std::vector<double> Waarde;
  std::vector<bool> Actief;
  double Grootste = -1e28, Kleinste = 1e28;  ///< over the active sections
};

/// The list of `o` by the criterion `waarde(e)` of section e (1..Aantal).
OntwerpLijst MaakOntwerpLijst(const TOntwerpOptie& o, const std::function<double(int e)>& waarde);

/// The weakening limit of the optimisation with recalculation: `aantal` when it exceeds
/// `maxIteraties`, else the smaller of `maxIteraties` and 1.5 × `aantal` rounded to the
/// nearest whole number (a half to the even one).
int VerzwakkingsGrens(int aantal, int maxIteraties);

/// What the optimisation remembers of one bar.
struct StaafKeuzeStaat {
  bool Versterkt = false;  ///< the bar got a stronger section in this optimisation
  int Verzwakkingen = 0;   ///< weaker sections given with recalculation
};

/// The optimisation's switches for the choice.
struct KeuzeRegels {
  bool OokKleiner = false;    ///< weaker sections may be chosen
  bool Herberekening = false; ///< passes of recalculation: the weakening limit counts
  int VerzwakkingsGrens = 0;
};

/// The section chosen for a bar: 0 when it keeps its own.
struct SectieKeuze {
  int Sectie = 0;
  bool Sterker = false;
};

/// The choice for a bar with largest unity check `U` and criterion value `huidig`, by
/// the rules above; marks the bar strengthened or counts the weakening in `staat`.
SectieKeuze KiesSectie(double U, const OntwerpLijst& lijst, double huidig, const KeuzeRegels& regels,
                       StaafKeuzeStaat& staat);

/// The list flags of bar `staaf` after choice `k` (vectors indexed by bar, grown when
/// short): a stronger section sets `grootste` to whether it is the list's strongest and
/// then clears `kleinste`; a weaker one sets `kleinste` likewise and then clears
/// `grootste`.
void ZetLijstVlaggen(const SectieKeuze& k, const OntwerpLijst& lijst, int staaf, std::vector<bool>& kleinste,
                     std::vector<bool>& grootste);

/// The most evaluations of one bar in one adjustment.
inline constexpr int MaxEvaluatiesPerStaaf = 251;

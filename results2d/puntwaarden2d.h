#pragma once
// The checks along a 2D bar and the envelope lines over cases: what the numeric report,
// the design option, the per-bar diagrams and the whole-frame plots read, computed in one
// place so that they agree to the last digit.
//
// A point's check (`PuntwaardeStaaf2D`):
// - a rectangular bar of varying height (not `StEig.PrismatischeStaaf`): with the elastic
//   or the timber check `SpanningenEnUnityCheck` at the point's height h(x) and modulus
//   W = b·h²/6, else `UnityCheckRechthoekigeDoorsnede`;
// - a bar given by section values: with the elastic or the timber check
//   `UnityCheckMetKnik`, else `UnityCheckEurocode3` with the shape of the moment line and,
//   when given, the deflection line (Annex A).
// Stresses follow the one rule of bardiagrams/staafspanningen2d.h: ABOVE = N/A + M/W_above.
// A value the check cannot form is empty ("n.a."), never 0.
//
// The checks of a bar (`PuntwaardenStaaf2D`) are made at its division points and at its
// special places between them (the distribution's `TussenPunten`: point loads, couples and
// where V changes sign), each special place with its forces just before it and, where a
// load there makes them jump, again just after it. The forces of a special place are its
// own; what the check reads of the whole bar (the shape and largest value of the moment
// line, the end moments, the deflection line, the buckling lengths) are the member values
// that the division points take too. So the largest stress or unity check of a bar is
// that under a point load between two points, not that of the point beside it.
//
// The envelope lines (`Omhullenden2D`) take N, V and M of every case added, and, for a
// model with stress calculation, the two fibre stresses and the unity check at every
// division point; a minimum line starts at +1e28, a maximum line at −1e28. Their extremes
// (`Uitersten`) take the special places of every case too. Units: forces [F], moments
// [F·L], stresses [N/mm² or lb/in²].

#include <array>
#include <optional>
#include <vector>

#include "bardiagrams/krachtsverdeling2d.h"
#include "results2d/knikcontrole2d.h"
#include "results2d/momentenlijnvorm2d.h"
#include "results2d/spanningscontrole2d.h"

class Model;
class Resultaten2D;

/// The check of one division point.
struct PuntWaarde2D {
  std::optional<double> SigmaN, Boven, Onder;  ///< stresses [N/mm² or lb/in²]
  std::optional<double> RatioBoven, RatioOnder;
  std::optional<double> Unity;
  KnikKipMarkering2D Markering;
  int Klasse = 1;                  ///< section class of the Eurocode 3 check
  bool TorsieKnik = false;
  std::optional<double> KnikVerhouding;
  int MaatgevendeControle = 3;     ///< check code of the Eurocode 3 check (3 otherwise)
};

/// The check at a special place of a bar, with the place and the forces it was made for.
struct TussenPuntWaarde2D {
  double x = 0;                ///< from node I [L]
  double N = 0, V = 0, M = 0;  ///< [F], [F], [F·L]
  PuntWaarde2D Waarde;
};

/// The checks of one bar in one case: at its division points and at its special places.
struct PuntwaardenStaaf2D {
  std::vector<PuntWaarde2D> Punten;         ///< the n + 1 division points, in order
  std::vector<TussenPuntWaarde2D> Tussen;   ///< the special places, in order of x
  /// Calls `f` with every check of the bar: the division points, then the special places.
  template <class F>
  void VoorElke(F f) const {
    for (const PuntWaarde2D& p : Punten) f(p);
    for (const TussenPuntWaarde2D& t : Tussen) f(t.Waarde);
  }
};

/// The model checks points with the elastic or the timber check (else Eurocode 3).
bool ElastischeControle2D(const Model& m);

/// Bar `staaf` is checked as a prestressed bar in `keuze` (`SpanningenMetVoorspanning` at
/// its points, the tendon force included): a base case that is one of the two prestress
/// cases. A combination never is.
bool VoorspanningInGeval2D(const Model& m, int staaf, const BelastingKeuze2D& keuze);

/// The check of bar `kv.Staaf` at point `i` of `kv` for `keuze`; `vorm` the shape of its
/// moment line, `doorbuiging` its deflection line or null.
PuntWaarde2D PuntwaardeStaaf2D(const Model& m, const BelastingKeuze2D& keuze, const Krachtsverdeling2D& kv,
                               const MomentenlijnVorm2D& vorm, const TKrachtsverdeling* doorbuiging, int i);

/// The check of bar `kv.Staaf` at place x [L] under the forces N [F], V [F] and M [F·L],
/// with the member values of `kv`, `vorm` and `doorbuiging` as PuntwaardeStaaf2D takes them.
PuntWaarde2D PuntwaardeOpPlaats2D(const Model& m, const BelastingKeuze2D& keuze, const Krachtsverdeling2D& kv,
                                  const MomentenlijnVorm2D& vorm, const TKrachtsverdeling* doorbuiging, double x,
                                  double N, double V, double M);

/// The checks at the special places of `kv` (`TussenPuntwaarden2D`): every place of
/// `kv.TussenPunten` with its forces just before it, and again with those just after it
/// where they differ; in the order of the places.
std::vector<TussenPuntWaarde2D> TussenPuntwaarden2D(const Model& m, const BelastingKeuze2D& keuze,
                                                    const Krachtsverdeling2D& kv, const MomentenlijnVorm2D& vorm,
                                                    const TKrachtsverdeling* doorbuiging);

/// The check at all n + 1 points of `kv` and at its special places
/// (`PuntwaardenLangsStaaf2D`), the shape of the moment line formed here.
PuntwaardenStaaf2D PuntwaardenLangsStaaf2D(const Model& m, const BelastingKeuze2D& keuze,
                                           const Krachtsverdeling2D& kv, const TKrachtsverdeling* doorbuiging = nullptr);

/// The checks of `kv`, the distribution of `keuze` in `r`, at its points and special
/// places, with the deflection line where the Eurocode 3 check asks for it (Annex A):
/// what every page shows.
PuntwaardenStaaf2D PuntwaardenVanGeval2D(const Model& m, const Resultaten2D& r, const BelastingKeuze2D& keuze,
                                         const Krachtsverdeling2D& kv);

/// The slot of the results of a base case or combination.
int ResultaatSlot2D(const Resultaten2D& r, const BelastingKeuze2D& keuze);

/// The distribution that every page shows for bar `staaf` in `keuze` with `n` divisions:
/// KrachtsverdelingVanSlot2D without rounding noise (values within 1e-9 of the bar's
/// largest taken as 0), extremes formed again.
Krachtsverdeling2D GetoondeKrachtsverdeling2D(const Model& m, const Resultaten2D& r, int staaf,
                                              const BelastingKeuze2D& keuze, int n = StandaardAantalPuntenPerStaaf);

/// The smallest and largest value at every point.
struct OmhullendeLijn2D {
  std::vector<double> Min, Max;
  void Reset(int n);
  /// Takes v at point i when strictly smaller (Min) or larger (Max).
  void Neem(int i, double v);
};

/// The start value of an envelope line and the value of a check that cannot be formed.
inline constexpr double OmhullendeNietBeschikbaar2D = 1e28;

/// The envelopes of one bar over base cases or combinations (`Omhullenden2D`).
class Omhullenden2D {
 public:
  enum Lijn : std::size_t { N = 0, V = 1, M = 2, Boven = 3, Onder = 4, Unity = 5 };

  Omhullenden2D(const Model& m, const Resultaten2D& r, int n = StandaardAantalPuntenPerStaaf);

  /// Starts bar `staaf`: every line at its start value.
  void Reset(int staaf);
  /// Adds a base case or combination. A point whose check cannot be formed makes the
  /// unity maximum there not available (OmhullendeNietBeschikbaar2D); a bar given by
  /// section values without positive section moduli has stresses 0 and no unity check.
  /// Throws what KrachtsverdelingVanSlot2D throws.
  void VoegToe(const BelastingKeuze2D& keuze);
  /// Whether stresses and unity checks are formed: the model asks for stresses and the bar
  /// is not a rectangular concrete bar whose reinforcement is designed.
  bool MetChecks() const;

  int Staaf() const { return staaf_; }
  int AantalPunten() const { return n_; }
  double StaafLengte() const { return lengte_; }
  double StapLengte() const { return n_ > 0 ? lengte_ / n_ : 0; }
  int AantalGevallen() const { return gevallen_; }

  std::array<OmhullendeLijn2D, 6> Lijnen;
  /// The smallest and largest value of every line over the cases added ([Lijn][0 min,
  /// 1 max]), with the special places of each case between the division points (a peak
  /// under a point load): the extremes of the envelope, which its lines at the division
  /// points alone may miss. The unity maximum is OmhullendeNietBeschikbaar2D when some
  /// check could not be formed; a line without values keeps its start values.
  std::array<std::array<double, 2>, 6> Uitersten{};

 private:
  void NeemUiterste(std::size_t lijn, double v);

  const Model& m_;
  const Resultaten2D& r_;
  int n_;
  int staaf_ = 0;
  int gevallen_ = 0;
  double lengte_ = 0;
};

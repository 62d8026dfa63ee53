#pragma once
// The envelopes of one 3D bar over a list of base load cases or load combinations: at
// each point the smallest and the largest of the six internal forces, of the stresses and
// unity checks, or of the required reinforcement, over the cases added. One object
// (`Omhullenden3D`) owns every line of the envelope report; it is reset per bar and then
// filled case by case, and frees everything when it goes out of scope, also after an
// error.
//
// - Forces (always): N, Vy, Vz, Mx, My, Mz, updated at the printed points. The
//   earthquake base case has straight lines between its combined end forces
//   (results3d/krachtsverdeling3d.h forms them so).
// - Stresses and unity checks (a model with stress calculation and without
//   reinforcement): the point evaluator (results3d/puntevaluatie3d.h) runs at every
//   division point with the elastic or timber check or the Eurocode 3 check, with the
//   earthquake results of the run; the lines are updated at every point, their extremes
//   (`UitersteSpanning`, `UitersteUnity`) at the special places between the points too. A
//   value the check cannot form is "not available": it leaves a minimum line as it is and
//   makes the maximum line not available (OmhullendeNietBeschikbaar) at that point.
// - Reinforcement (a model with stress calculation and reinforcement): the required
//   reinforcement above and under (bending about y) and left and right (bending about
//   z) at the printed points, from the per-point design of results3d/wapening3d.h.
//
// Every line starts at +1e28 (a minimum) or −1e28 (a maximum): a line that still holds
// its start value had no case. Units: forces [F], moments [F·L], stresses [N/mm²]
// (lb/in²), reinforcement [mm²] as the design gives it.

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "results3d/krachtsverdeling3d.h"
#include "results3d/puntevaluatie3d.h"

class Model;
class Resultaten3D;
struct AardbevingResultaten;

/// The start values of an envelope line and the mark of a value that is not available.
inline constexpr double OmhullendeStartMin = 1e28;
inline constexpr double OmhullendeStartMax = -1e28;
inline constexpr double OmhullendeNietBeschikbaar = 1e28;

/// The smallest and largest value at every point (n + 1 entries each).
struct OmhullendeLijn3D {
  std::vector<double> Min, Max;
  /// n + 1 entries at their start values.
  void Reset(int n);
  /// Takes v at point i when it is smaller (Min) or larger (Max), strictly.
  void Neem(int i, double v);
};

/// The distributions of base case `geval` of bar `staaf` with 200 divisions
/// (`VerdelingBasisGeval3D`); the earthquake case as straight lines.
Krachtsverdeling3D VerdelingBasisGeval3D(const Model& m, const Resultaten3D& r, int staaf, int geval,
                                         const AardbevingResultaten* aardbeving);
/// The distributions of load combination `combinatie` of bar `staaf` with 200 divisions
/// (`VerdelingCombinatie3D`), with the earthquake share when the combination names it.
Krachtsverdeling3D VerdelingCombinatie3D(const Model& m, const Resultaten3D& r, int staaf, int combinatie,
                                         const AardbevingResultaten* aardbeving);

/// What the point evaluation gives at one point of one case.
struct PuntWaarde3D {
  double SigmaMax = OmhullendeStartMax;  ///< largest stress (the start value: none)
  double SigmaMin = OmhullendeStartMin;  ///< smallest stress (the start value: none)
  bool UnityBeschikbaar = false;
  double Unity = 0;
  std::string Fout;  ///< the message of an error inside the check (the point is then not available)
};

/// The model's check of points: the elastic or timber check (`SpanningsControleElastisch`
/// or `SpanningsControleEC5`), else Eurocode 3.
PuntControleSoort OmhullendeControleSoort3D(const Model& m);

/// The point evaluation of one bar in one case: at its division points and at its special
/// places.
struct PuntwaardenStaaf3D {
  std::vector<PuntWaarde3D> Punten;  ///< the n + 1 division points
  /// The special places (BerekenWaardenInTussenPunten: before and after a point load), in
  /// order of x.
  std::vector<PuntWaarde3D> Tussen;
};

/// The point evaluation at all n + 1 points of `v` and at its special places
/// (`PuntwaardenLangsStaaf3D`) with the check `controle` of kind `soort`; with the
/// Eurocode 3 buckling check on, the shapes of the moment lines (BepaalMomentenlijnVorm3D)
/// go with it. `lopend` receives the evaluator's running values (codes and buckling marks
/// per point).
PuntwaardenStaaf3D PuntwaardenLangsStaaf3D(const Model& m, const Krachtsverdeling3D& v, PuntControleSoort soort,
                                           const PuntControle3D& controle, LopendePuntWaarden3D& lopend);

/// The envelope lines of one report.
class Omhullenden3D {
 public:
  enum Kracht : std::size_t { N = 0, Vy = 1, Vz = 2, Mx = 3, My = 4, Mz = 5 };
  enum Zijde : std::size_t { Y1 = 0, Y2 = 1, Z1 = 2, Z2 = 3 };  ///< above, under, left, right

  /// `punten`: the printed points (of 200 divisions). `alfaCr`, `alfaCrComb`: the critical
  /// load factors per base case and combination for the checks (empty: none).
  Omhullenden3D(const Model& m, const Resultaten3D& r, const AardbevingResultaten* aardbeving,
                std::vector<int> punten, std::vector<double> alfaCr = {}, std::vector<double> alfaCrComb = {});
  ~Omhullenden3D();
  Omhullenden3D(const Omhullenden3D&) = delete;
  Omhullenden3D& operator=(const Omhullenden3D&) = delete;

  static constexpr int n = 200;

  /// Starts bar `staaf`: every force, stress and unity line at its start value.
  void Reset(int staaf);
  /// Adds base case `geval` (forces; stresses and unity checks when the model asks).
  void VoegBasisGevalToe(int geval);
  /// Adds load combination `combinatie`.
  void VoegCombinatieToe(int combinatie);
  /// Whether the stress and unity lines are formed for this model.
  bool MetSpanningen() const;
  /// Whether the reinforcement lines are formed for this model.
  bool MetWapening() const;

  /// Starts the reinforcement lines of the current bar.
  void ResetWapening();
  /// Adds the reinforcement of a base case or combination at the printed points. Throws
  /// what the design throws (WapeningAlleenSI3D for an imperial model).
  void VoegWapeningToe(BelastingKeuze3D keuze);
  /// No reinforcement about axis `richting` (0 y, 1 z): none of its four lines is
  /// positive at a printed point and no design failed there (`WapeningOmhullendeNul3D`).
  bool GeenWapening(int richting) const;
  /// The messages of errors inside the checks met so far, each once.
  const std::vector<std::string>& Fouten() const { return fouten_; }

  /// The forces of every case added so far could be formed; otherwise why not (the bar
  /// then has no envelope).
  bool Geldig() const { return geldig_; }
  OngeldigeVerdeling3D Reden() const { return reden_; }

  int Staaf() const { return staaf_; }
  double StaafLengte() const { return lengte_; }
  /// x of point i [L].
  double Plaats(int i) const { return i * lengte_ / n; }
  const std::vector<int>& Punten() const { return punten_; }

  std::array<OmhullendeLijn3D, 6> Krachten;
  /// The smallest and largest N, Vy, Vz, Mx, My, Mz over the cases added ([force][0 min,
  /// 1 max]), over every point and the special places of each case between them (a peak
  /// under a point load): the extremes of the envelope, which its lines at the points
  /// alone may miss. The start values while no case was added.
  std::array<std::array<double, 2>, 6> Uitersten{};
  OmhullendeLijn3D Spanning, Unity;
  /// The smallest and largest stress and unity check over the cases added ([0 min, 1 max]),
  /// at every point and at the special places of each case between them (a peak under a
  /// point load); the unity maximum is OmhullendeNietBeschikbaar when some check could not
  /// be formed. The start values while no case was added.
  std::array<double, 2> UitersteSpanning{}, UitersteUnity{};
  std::array<OmhullendeLijn3D, 4> Wapening;
  /// Per axis (0 y, 1 z) and point: the message (WapeningMelding) of the first case whose
  /// design there could not be made, 0 when every design was made. Such a point has no
  /// envelope of that axis: its zero area would read as "nothing needed".
  std::array<std::vector<int>, 2> WapeningMislukt;
  /// The largest unity check over every point and special place (OmhullendeNietBeschikbaar
  /// when some check could not be formed; the start value when no case was added).
  double GrootsteUnity() const;

 private:
  void Voeg(const Krachtsverdeling3D& v);

  const Model& m_;
  const Resultaten3D& r_;
  const AardbevingResultaten* aardbeving_;
  std::vector<int> punten_;
  std::unique_ptr<PuntControle3D> controle_;
  PuntControleSoort soort_;
  int staaf_ = 0;
  bool geldig_ = true;
  OngeldigeVerdeling3D reden_ = OngeldigeVerdeling3D::Geen;
  std::vector<std::string> fouten_;
  std::vector<int> keten_;  ///< the chains of bars in line, formed once (KetenStaven3D)
  double lengte_ = 0;
};

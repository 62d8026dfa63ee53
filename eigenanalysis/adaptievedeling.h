#pragma once
// The adaptive division of the bars of a frame into elements that both eigen analyses of the
// program share: the natural frequencies (eigenanalysis/eigendeling.h, the pencil (K, M)) and
// the critical load factors (eigenanalysis/knikdeling3d.h, the pencil (K, Kg)). An
// eigenvalue of a bar taken as one cubic element is too high once the bar is no longer
// short beside the wavelength of its mode; each analysis therefore solves a copy of the
// model whose bars are divided into equal elements, each bar as finely as its modes need,
// and no finer. One loop does it, the same for both:
//
// 1. Divide and solve: the problem analyses the division (at first one element per bar)
//    and gives the modes to estimate: those asked (the lowest frequencies, each case's
//    factor) and those of the margin above them (DelingsDoelen::marge), in groups that
//    share the highest mode asked (the frequencies: one group; buckling: a group per case).
// 2. Estimate: per mode the relative error of its eigenvalue and each bar's part of it
//    (the problem's element terms: the Rayleigh quotient with the middle node of every
//    element added), and the least division at which no element has a mode of its own
//    near the margin (DelingsProbleem::MinsteDeling).
// 3. Stop: when every mode asked lies within the tolerance (each part of its estimate at
//    the rate of its own fall where the problem says how its parts fall,
//    DelingsDoelen::valZekerheid), no mode of a margin could by its estimate come down
//    below the highest mode asked of its group less twice the tolerance, and every
//    element is short enough; first the margin is searched where the
//    problem has not searched it yet (DelingsProbleem::ZoekMarge), and the estimate made
//    again with its modes. An analysis made without its Sturm check is confirmed
//    (DelingsProbleem::Bevestig) before its modes are taken.
// 4. Plan: each bar gets the elements that bring the estimates to a part of the tolerance
//    (DelingsDoelen::planFractie; the error of a bar falling with a power of its element
//    length), at least those of step 2, and the loop goes on at step 1. A bar with an
//    element that has a mode of its own below the eigenvalue gets its elements halved. The
//    division stops short (not converged) at the most analyses, when no bar may get more
//    elements, or when every mode that holds it back has more than the tolerance in bars
//    that have the most elements already.
//    The division planned is taken without an estimate of its own when the estimate it was
//    planned from predicts it safely (DelingsDoelen::voorspellen): every element short
//    enough, every estimate within the prediction's reach, each mode asked within the
//    tolerance on it by the slowest fall of each part of its estimate (the fast part with
//    its safety factor), no mode of a margin that could come down below the highest mode
//    asked raised by its own estimate, and every element short enough up to that raised
//    value (with twice the margin); the problem then confirms it by a count of its own
//    (DelingsProbleem::StaatZonderSchatting). Where the estimate predicts, the plan aims at
//    what the prediction allows (DelingsDoelen::planNaarVoorspelling), so that the first
//    division planned is the last.
//
// The problem keeps the model, its divisions, its analyses and its results; the loop only
// decides. Units: the eigenvalues as the problem gives them (ω in rad/s, α none); errors
// relative.

#include <cstddef>
#include <vector>

/// The goals of the division: the accuracy sought and how the division is planned.
struct DelingsDoelen {
  /// The estimated relative error of a mode asked that the division allows.
  double tolerantie = 5e-5;
  /// The part of the tolerance at which the plan aims (the prediction of a plan errs).
  double planFractie = 0.5;
  /// The relative margin above the highest mode asked within which every mode is found,
  /// estimated and kept from coming down below it, and the error an element may have
  /// there at most (step 2).
  double marge = 0.05;
  /// The most elements of one bar.
  int maxDelen = 256;
  /// The most analyses of one run.
  int maxAnalyses = 6;
  /// The power of the element length with which a bar's error is taken to fall when the
  /// division is planned; `planMachtNabij` where every estimate lies within
  /// `planMachtNabijTot`.
  double planMacht = 4;
  double planMachtNabij = 4;
  double planMachtNabijTot = 5e-3;
  /// How much the error of a bar of one element falls when it is first halved, where that
  /// step falls slower than `planMacht` and the steps after it as that says (0: as it says);
  /// the plan of the division by bars (not `planPerMode`) takes it.
  double eersteHalvering = 0;
  /// How the plan holds the modes to its aim: each mode that is not within the tolerance
  /// on its own (PlanDelingPerMode: the frequencies, whose modes live in different bars),
  /// or the largest part of each bar over every mode asked and every mode of a margin that
  /// holds the division back, summed (PlanDeling: buckling).
  bool planPerMode = true;
  /// Whether a division planned may stand without an estimate of its own.
  bool voorspellen = true;
  /// The prediction's safety by the largest estimate of a mode (its bars' parts summed) of
  /// the division planned from: up to `bereik` the fast part of an estimate is trusted to
  /// fall as `zekerheid` times `voorspelMacht`'s fall (ascending; beyond the last, no
  /// prediction).
  struct Voorspelling {
    double bereik = 0, zekerheid = 1;
  };
  std::vector<Voorspelling> voorspelling = {{5e-3, 1}};
  /// The slowest fall that the prediction trusts for the part of an estimate that falls
  /// slowly (DelingsSchatting::traag), and the power of the rest's fall.
  double traagsteMacht = 2;
  double voorspelMacht = 4;
  /// Where the estimate predicts, the plan aims at what the prediction allows (the
  /// tolerance over its safety, less where that plan would not stand), so that the
  /// division planned is the last; else at `planFractie` of the tolerance.
  bool planNaarVoorspelling = false;
  /// The error of a division from what halving its elements takes off (the estimate's
  /// factor on that step): at least a fourfold fall leaves a third of the step.
  double restFactor = 4.0 / 3.0;
  /// Whether step 3 judges a mode asked by each part of its estimate at the rate of its
  /// own fall instead of `restFactor`'s: the part that falls slowly (DelingsSchatting::
  /// traag) as halving the elements divides it by 2^traagsteMacht, the rest by
  /// 2^voorspelMacht / `valZekerheid` (a part that falls by r has r / (r − 1) times the step
  /// left). 0: by the estimate as it stands. The plan and the prediction keep `restFactor`.
  double valZekerheid = 0;
};

/// A mode to estimate, in the order the problem numbers them.
struct DelingsModus {
  double waarde = 0;      ///< its eigenvalue: ω [rad/s] or α
  std::size_t groep = 0;  ///< the group whose highest mode asked it is measured against
  bool gevraagd = true;   ///< asked (within the tolerance), or of the margin
};

/// The estimate of step 2 for the modes given.
struct DelingsSchatting {
  /// [mode] the estimated relative error of its eigenvalue (positive: too high).
  std::vector<double> fout;
  /// [mode][bar − 1] each bar's part of it, not negative; +∞ where an element of the bar
  /// has a mode of its own below the eigenvalue.
  std::vector<std::vector<double>> perStaaf;
  /// [mode][bar − 1] the part of `perStaaf` that falls slowly (DelingsDoelen::
  /// traagsteMacht; the rest with `voorspelMacht`); empty: none.
  std::vector<std::vector<double>> traag;
  /// [mode][bar − 1] an error of the bar known to fall with the first power of its element
  /// length (it is planned to a quarter of the tolerance, and no plan is predicted beside
  /// it); empty: none.
  std::vector<std::vector<double>> eersteMacht;
};

/// How a step of the problem ended.
enum class DelingsStap {
  Gelukt,   ///< done
  Gestopt,  ///< the stop request, or a failure shown: the run ends without results
  TeGroot,  ///< the division does not fit: the last one solved stands, not converged
};

/// A confirmation of an analysis made without its Sturm check.
enum class Bevestiging {
  Klopt,    ///< its modes stand (or it was checked)
  Opnieuw,  ///< a mode was missed: the division was analysed again, with its check
  Gestopt,  ///< the stop request
};

/// One eigen problem on a division of its bars, as the loop drives it.
class DelingsProbleem {
 public:
  virtual ~DelingsProbleem() = default;
  /// The first analysis (one element per bar; the problem may divide some bars at once,
  /// into `delen`, the elements per bar it solved).
  virtual DelingsStap Begin(std::vector<int>& delen) = 0;
  /// The analysis of the division `delen` [bar − 1]; `gepland`: its plan was predicted
  /// (no estimate of its own unless StaatZonderSchatting says otherwise).
  virtual DelingsStap Los(const std::vector<int>& delen, bool gepland) = 0;
  /// The elements each bar has in the division solved last (fewer than asked where a bar
  /// would not split).
  virtual std::vector<int> Heeft() const = 0;
  /// The modes of the division solved last to estimate (empty: nothing to converge), in
  /// `groepen` groups.
  virtual std::vector<DelingsModus> Modes() const = 0;
  virtual std::size_t Groepen() const = 0;
  /// Step 2: the estimate of `modes` on the division solved last.
  virtual DelingsStap Schat(const std::vector<DelingsModus>& modes, DelingsSchatting& uit) = 0;
  /// The least elements per bar at which no element has a mode of its own near the
  /// margin above `waarde` [group] (0: a group without modes); `verhoogd`: above the
  /// raised values of a prediction, with twice the margin.
  virtual std::vector<int> MinsteDeling(const std::vector<double>& waarde, bool verhoogd) const = 0;
  /// Whether the modes of the margins were searched on the division solved last; if not,
  /// ZoekMarge searches them there (the modes asked stay as they are).
  virtual bool MargeGezocht() const { return true; }
  virtual void ZoekMarge() {}
  /// The shift from which the analysis of the next division starts, from the estimate of
  /// this one.
  virtual void Verschuif(const std::vector<DelingsModus>& /*modes*/, const DelingsSchatting& /*schatting*/) {}
  /// Whether a division solved as `gepland` stands without an estimate of its own (its
  /// count finds what the analysis it was planned from found).
  virtual bool StaatZonderSchatting() = 0;
  /// The confirmation of the division solved last where its analysis went without its
  /// Sturm check.
  virtual Bevestiging Bevestig() { return Bevestiging::Klopt; }
  /// The analyses made so far.
  virtual int Analyses() const = 0;
};

/// How the loop ended.
struct DelingsVerloop {
  DelingsStap stap = DelingsStap::Gelukt;  ///< Gestopt: no results
  bool geconvergeerd = true;               ///< false: stopped short of the tolerance
  int schattingen = 0;                     ///< estimates made
};

/// Steps 1 to 4 on `p` to the goals `doelen`.
DelingsVerloop VerdeelAdaptief(DelingsProbleem& p, const DelingsDoelen& doelen);

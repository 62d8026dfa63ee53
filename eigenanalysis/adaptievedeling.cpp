#include "eigenanalysis/adaptievedeling.h"

#include <algorithm>
#include <cmath>

#include "numerics/delingsplan.h"

namespace {

/// The highest mode asked of each group: its place in the modes (`index`, SIZE_MAX for a
/// group without one) and its eigenvalue (`waarde`, 0 there).
struct GroepTop {
  std::vector<std::size_t> index;
  std::vector<double> waarde;
};

GroepTop TopVanGroepen(const std::vector<DelingsModus>& modes, std::size_t groepen) {
  GroepTop t{std::vector<std::size_t>(groepen, static_cast<std::size_t>(-1)), std::vector<double>(groepen, 0.0)};
  for (std::size_t i = 0; i < modes.size(); ++i) {
    const DelingsModus& q = modes[i];
    if (!q.gevraagd || q.groep >= groepen) continue;
    if (t.index[q.groep] == static_cast<std::size_t>(-1) || q.waarde >= t.waarde[q.groep])
      t.index[q.groep] = i, t.waarde[q.groep] = q.waarde;
  }
  return t;
}

double Som(const std::vector<double>& v) {
  double s = 0;
  for (double x : v) s += x;
  return s;
}

/// The elements of a division.
long Elementen(const std::vector<int>& delen) {
  long n = 0;
  for (int d : delen) n += d;
  return n;
}

/// The error of mode `i` asked as step 3 judges it (DelingsDoelen::valZekerheid): each part
/// of its estimate at the rate of its own fall; its estimate where that rate is not given.
double GeoordeeldeFout(const DelingsSchatting& s, std::size_t i, const DelingsDoelen& doelen) {
  if (!(doelen.valZekerheid > 0) || i >= s.traag.size() || i >= s.perStaaf.size() || !std::isfinite(s.fout[i]))
    return s.fout[i];
  // What is left of a step that falls by r, against the step times restFactor.
  auto over = [&](double r) { return r / (r - 1) / doelen.restFactor; };
  const double traag = over(std::pow(2.0, doelen.traagsteMacht));
  const double snel = over(std::pow(2.0, doelen.voorspelMacht) / doelen.valZekerheid);
  // What the estimate holds beside the bars' parts is judged as it stands.
  double f = s.fout[i];
  for (std::size_t b = 0; b < s.perStaaf[i].size(); ++b) {
    const double deel = s.perStaaf[i][b];
    const double t = b < s.traag[i].size() ? std::min(s.traag[i][b], deel) : deel;
    f += (traag - 1) * t + (snel - 1) * (deel - t);
  }
  return std::max(f, 0.0);
}

/// The judgement of step 3 and what the plan of step 4 takes from it.
struct Oordeel {
  bool klaar = true;   ///< within the tolerance, every element short enough
  bool verder = false;  ///< a further division can still bring a mode that holds it back
  /// The plan's input: per mode (planPerMode) the parts of the modes that hold the
  /// division back, or the largest part of each bar.
  std::vector<std::vector<double>> perMode;
  std::vector<double> grootste;
  std::vector<double> eersteMacht;  ///< [bar − 1] the largest part known to fall with the first power
};

/// Step 3: whether the division stands, and which modes hold it back (`heeft` the
/// elements of each bar, `nodig` those of step 2).
Oordeel Beoordeel(const std::vector<DelingsModus>& modes, const DelingsSchatting& s, const GroepTop& top,
                  const std::vector<int>& heeft, const std::vector<int>& nodig, const DelingsDoelen& doelen) {
  const std::size_t S = heeft.size();
  Oordeel o;
  o.grootste.assign(S, 0.0);
  o.eersteMacht.assign(S, 0.0);
  for (std::size_t i = 0; i < modes.size(); ++i) {
    const DelingsModus& q = modes[i];
    // A mode of a margin counts when by its own estimate it could come down below the
    // highest mode asked of its group.
    const bool binnen = q.gevraagd ? GeoordeeldeFout(s, i, doelen) <= doelen.tolerantie
                                   : q.waarde * (1 - s.fout[i]) >= top.waarde[q.groep] * (1 - 2 * doelen.tolerantie);
    if (binnen && (doelen.planPerMode || !q.gevraagd)) continue;
    // The part of the estimate in bars at their most elements, which no further division
    // takes off.
    double vol = 0, volEerste = 0;
    const std::vector<double>* eerste = i < s.eersteMacht.size() ? &s.eersteMacht[i] : nullptr;
    for (std::size_t b = 0; b < S; ++b) {
      const double deel = s.perStaaf[i][b], lin = eerste && b < eerste->size() ? (*eerste)[b] : 0.0;
      o.grootste[b] = std::max(o.grootste[b], deel);
      o.eersteMacht[b] = std::max(o.eersteMacht[b], lin);
      if (heeft[b] >= doelen.maxDelen) vol += deel, volEerste = std::max(volEerste, lin);
    }
    vol += volEerste;
    if (binnen) continue;
    o.klaar = false;
    o.verder = o.verder || vol <= doelen.tolerantie;
    if (doelen.planPerMode) o.perMode.push_back(s.perStaaf[i]);
  }
  for (std::size_t b = 0; b < S; ++b)
    if (heeft[b] < nodig[b]) o.klaar = false, o.verder = true;
  return o;
}

/// Step 4: the elements per bar that bring the estimate to `doel` (`delen` the division
/// asked last). `metEersteMacht` is set when a bar's part falls with the first power.
std::vector<int> PlanNieuweDeling(const Oordeel& o, const DelingsSchatting& s, const std::vector<int>& delen,
                                  const std::vector<int>& heeft, const std::vector<int>& nodig,
                                  const DelingsDoelen& doelen, double doel, bool& metEersteMacht) {
  const std::size_t S = heeft.size();
  // A bar with an element that has a mode of its own below the eigenvalue: its elements
  // halved.
  std::vector<int> verdubbeld(S, 0);
  std::vector<std::vector<double>> perMode = o.perMode;
  std::vector<double> grootste = o.grootste;
  auto halveer = [&](std::vector<double>& f) {
    for (std::size_t b = 0; b < S; ++b)
      if (!std::isfinite(f[b])) verdubbeld[b] = 2 * heeft[b], f[b] = 0;
  };
  for (std::vector<double>& f : perMode) halveer(f);
  halveer(grootste);
  bool nabij = true;
  for (const double f : s.fout) nabij = nabij && f <= doelen.planMachtNabijTot;
  const double macht = nabij ? doelen.planMachtNabij : doelen.planMacht;
  std::vector<int> nieuw = doelen.planPerMode ? PlanDelingPerMode(perMode, heeft, doel, macht, doelen.maxDelen)
                                              : PlanDeling(grootste, heeft, doel, macht, doelen.maxDelen,
                                                           doelen.eersteHalvering);
  // A part whose fall with the first power is known: elements short enough that it comes
  // within a quarter of the tolerance (the rest is planned to its aim).
  metEersteMacht = false;
  for (std::size_t b = 0; b < S; ++b) {
    if (!(o.eersteMacht[b] > 0)) continue;
    metEersteMacht = true;
    const double n = std::ceil(heeft[b] * o.eersteMacht[b] / (doelen.tolerantie / 4));
    nieuw[b] = std::max(nieuw[b], static_cast<int>(std::min<double>(doelen.maxDelen, n)));
  }
  for (std::size_t b = 0; b < S; ++b) {
    nieuw[b] = std::min(doelen.maxDelen, std::max(nieuw[b], verdubbeld[b]));
    if (heeft[b] < delen[b]) nieuw[b] = delen[b];  // a bar that would not split keeps what was asked
    nieuw[b] = std::max({nieuw[b], nodig[b], delen[b]});
  }
  return nieuw;
}

/// The prediction of step 4 from the estimate `s` of the division `heeft` (asked: `delen`):
/// whether a division planned from it stands without an estimate of its own.
class Voorspeller {
 public:
  /// False where the estimate cannot predict: the margin not searched, an element not
  /// short enough, an estimate beyond the prediction's reach, or a mode of a margin that
  /// could come down below the highest mode asked of its group raised by its estimate.
  bool Maak(DelingsProbleem& p, const std::vector<DelingsModus>& modes, const DelingsSchatting& s, const GroepTop& top,
            const std::vector<int>& heeft, const std::vector<int>& nodig, const DelingsDoelen& doelen) {
    const std::size_t S = heeft.size();
    if (!doelen.voorspellen || doelen.voorspelling.empty() || !p.MargeGezocht()) return false;
    // The division it was planned from must show every mode of the margin already (step 2
    // met there): a mode that its elements could not show may come out lower on the new one.
    for (std::size_t b = 0; b < S; ++b)
      if (heeft[b] < nodig[b]) return false;
    std::vector<double> som(modes.size());
    double grootste = 0;
    for (std::size_t i = 0; i < modes.size(); ++i) {
      som[i] = Som(s.perStaaf[i]);
      if (!(som[i] <= doelen.voorspelling.back().bereik)) return false;
      grootste = std::max(grootste, som[i]);
    }
    zekerheid_ = doelen.voorspelling.back().zekerheid;
    for (auto v = doelen.voorspelling.rbegin(); v != doelen.voorspelling.rend(); ++v)
      if (grootste <= v->bereik) zekerheid_ = v->zekerheid;
    // The highest mode asked of each group raised by its estimate.
    std::vector<double> hoog(top.waarde.size(), 0.0);
    for (std::size_t g = 0; g < hoog.size(); ++g)
      if (top.index[g] != static_cast<std::size_t>(-1)) hoog[g] = top.waarde[g] * (1 + som[top.index[g]]);
    for (std::size_t i = 0; i < modes.size(); ++i) {
      const DelingsModus& q = modes[i];
      if (q.gevraagd) {
        // Each part of the estimate, to fall at its slowest.
        std::vector<double> traag(S), snel(S);
        for (std::size_t b = 0; b < S; ++b) {
          traag[b] = i < s.traag.size() ? s.traag[i][b] : 0.0;
          snel[b] = s.perStaaf[i][b] - traag[b];
        }
        traag_.push_back(std::move(traag));
        snel_.push_back(std::move(snel));
      } else if (!(q.waarde * (1 - som[i]) >= hoog[q.groep] * (1 - 2 * doelen.tolerantie))) {
        return false;
      }
    }
    // Every element short enough up to twice the margin above that raised value (a mode
    // just above the margin cannot then come down below it).
    kort_ = p.MinsteDeling(hoog, true);
    return true;
  }

  /// The safety factor on the fall of the estimate's fast part.
  double Zekerheid() const { return zekerheid_; }

  /// `nieuw` with every bar at least as finely divided as a prediction asks of its
  /// elements' length (`heeft`, `delen`: the division estimated and the one asked).
  std::vector<int> Kort(std::vector<int> nieuw, const std::vector<int>& delen, const std::vector<int>& heeft) const {
    for (std::size_t b = 0; b < nieuw.size(); ++b)
      if (heeft[b] >= delen[b]) nieuw[b] = std::max(nieuw[b], kort_[b]);
    return nieuw;
  }

  /// Whether the division `nieuw` stands without an estimate of its own: each mode asked
  /// within the tolerance on it, and every element short enough.
  bool Staat(const std::vector<int>& nieuw, const std::vector<int>& delen, const std::vector<int>& heeft,
             const DelingsDoelen& doelen) const {
    for (std::size_t q = 0; q < traag_.size(); ++q)
      if (!(RestNaDeling(traag_[q], heeft, nieuw, doelen.traagsteMacht) +
                zekerheid_ * RestNaDeling(snel_[q], heeft, nieuw, doelen.voorspelMacht) <=
            doelen.tolerantie))
        return false;
    for (std::size_t b = 0; b < nieuw.size(); ++b)
      if (!(heeft[b] < delen[b] || nieuw[b] >= kort_[b])) return false;
    return true;
  }

 private:
  double zekerheid_ = 1;
  std::vector<std::vector<double>> traag_, snel_;  // [mode asked][bar − 1]
  std::vector<int> kort_;
};

}  // namespace

DelingsVerloop VerdeelAdaptief(DelingsProbleem& p, const DelingsDoelen& doelen) {
  DelingsVerloop uit;
  std::vector<int> delen;
  // 1. One element per bar.
  uit.stap = p.Begin(delen);
  if (uit.stap != DelingsStap::Gelukt) return uit;
  bool gepland = false;  // the division solved was taken from a prediction
  for (;;) {
    const std::vector<DelingsModus> modes = p.Modes();
    if (modes.empty()) break;  // nothing to converge
    if (gepland && p.StaatZonderSchatting()) break;
    gepland = false;
    // 2. The estimate and the least division.
    DelingsSchatting schatting;
    ++uit.schattingen;
    const DelingsStap geschat = p.Schat(modes, schatting);
    if (geschat == DelingsStap::Gestopt) {
      uit.stap = geschat;
      return uit;
    }
    if (geschat == DelingsStap::TeGroot) {
      uit.geconvergeerd = false;
      break;
    }
    const GroepTop top = TopVanGroepen(modes, p.Groepen());
    const std::vector<int> heeft = p.Heeft();
    std::vector<int> nodig = p.MinsteDeling(top.waarde, false);
    for (std::size_t b = 0; b < heeft.size(); ++b)
      if (heeft[b] < delen[b]) nodig[b] = heeft[b];  // a bar that would not split keeps what it has
    // 3. Done, the margin first, or on to the plan.
    Oordeel o = Beoordeel(modes, schatting, top, heeft, nodig, doelen);
    if (o.klaar && !p.MargeGezocht()) {
      p.ZoekMarge();
      continue;
    }
    bool metEersteMacht = false;
    std::vector<int> nieuw;
    if (!o.klaar)
      nieuw = PlanNieuweDeling(o, schatting, delen, heeft, nodig, doelen, doelen.tolerantie * doelen.planFractie,
                               metEersteMacht);
    bool meer = false;
    for (std::size_t b = 0; b < nieuw.size(); ++b) meer = meer || nieuw[b] > delen[b];
    const bool kort = !o.klaar && (!meer || !o.verder || p.Analyses() >= doelen.maxAnalyses);
    if (o.klaar || kort) {
      const Bevestiging b = p.Bevestig();
      if (b == Bevestiging::Gestopt) {
        uit.stap = DelingsStap::Gestopt;
        return uit;
      }
      if (b == Bevestiging::Opnieuw) continue;
      uit.geconvergeerd = o.klaar;
      break;
    }
    // 4. The division planned, predicted where it can be: where the estimate predicts, the
    //    plan aims at what the prediction allows (the division planned is then the last),
    //    else at its part of the tolerance.
    Voorspeller v;
    if (!metEersteMacht && v.Maak(p, modes, schatting, top, heeft, nodig, doelen)) {
      gepland = v.Staat(nieuw, delen, heeft, doelen);
      double doel = doelen.tolerantie / v.Zekerheid();
      for (int poging = 0; doelen.planNaarVoorspelling && poging < 8; ++poging, doel *= 0.85) {
        bool eerste = false;
        const std::vector<int> plan =
            v.Kort(PlanNieuweDeling(o, schatting, delen, heeft, nodig, doelen, doel, eerste), delen, heeft);
        if (!v.Staat(plan, delen, heeft, doelen)) continue;
        // The coarser of the two plans that stand.
        if (!gepland || Elementen(plan) < Elementen(nieuw)) nieuw = plan;
        gepland = true;
        break;
      }
    }
    p.Verschuif(modes, schatting);
    const DelingsStap s = p.Los(nieuw, gepland);
    if (s == DelingsStap::Gestopt) {
      uit.stap = s;
      return uit;
    }
    if (s == DelingsStap::TeGroot) {
      uit.geconvergeerd = false;
      break;
    }
    delen = std::move(nieuw);
  }
  return uit;
}

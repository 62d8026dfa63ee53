/*
 * Turns the load tables of a 2D model into one list of load records per base case. A helper made
 * for each case walks the load kinds in their fixed order, and its readers append records through
 * two shared methods: Nieuw drops loads on bars that do not count, and Lijn adds the extent and
 * direction of a line load. Entered values stay unscaled in the record; factor and local direction
 * stand beside them and are multiplied in on reading. LijnDelen later splits a line record into
 * linear parts.
 */
#include "barloads/staaflasten2d.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "barloads/staaflastgevallen.h"
#include "core/tabelelement.h"
#include "model/model.h"
#include "model/modeltabellen.h"
#include "numbers/eenheden.h"

namespace {

constexpr double kGraadStaaflasten2d = std::numbers::pi / 180.0;

/// Realises the loads of one base case.
class GevalRealisatie2D {
 public:
  GevalRealisatie2D(const Model& m, const std::function<StaafLigging2D(int)>& ligging, double lambda, int staaf,
                    std::vector<StaafLast2D>& uit)
      : m_(m), ligging_(ligging), lambda_(lambda), staaf_(staaf), uit_(uit) {}

  void Realiseer(int geval) {
    for (StaafLastSoort2D soort : kVolgordeInGeval2D) {
      switch (soort) {
        case StaafLastSoort2D::EigenGewicht: EigenGewicht(geval); break;
        case StaafLastSoort2D::Temperatuur: Temperatuur(geval); break;
        case StaafLastSoort2D::Punt: Punt(geval); break;
        case StaafLastSoort2D::Verdeeld: Verdeeld(geval); break;
        case StaafLastSoort2D::Blok: Blok(geval); break;
        case StaafLastSoort2D::Moment: Moment(geval); break;
        case StaafLastSoort2D::Driehoek: Driehoek(geval); break;
        case StaafLastSoort2D::Willekeurig: Willekeurig(geval); break;
      }
    }
  }

 private:
  // Self weight: base case 1 only, along the gravity direction (global).
  void EigenGewicht(int geval) {
    const Model& m = m_;
    if (geval == 0 && m.EigenGewichtBerekenen)
      for (int b = Eerste(); b <= Laatste(); ++b) {
        const EigenGewicht2D q = EigenGewichtPerLengte2D(m, b, lambda_);
        if (q.qI == 0 && q.qJ == 0) continue;
        // The weight already contains λ, so f goes back from λ to 1; with λ = 1.2 it would
        // otherwise count as 1.44. A bar of length 0 gives no record, because Lijn refuses an end
        // equal to its start.
        if (StaafLast2D* l = Lijn(StaafLastSoort2D::EigenGewicht, b, 0, 0, Lengte(b), q.qI, q.qJ,
                                  m.ZwaartekrachtHoek, true))
          l->f = 1;
      }
  }
  void Temperatuur(int geval) {
    const std::size_t c = static_cast<std::size_t>(geval);
    const auto& tb = m_.TemperatuurBelastingen2D;
    const auto& st = tb.TempBelStaaf[c];
    const auto& gr = tb.TempBelGrootte[c];
    for (int k = 0; k < m_.AantalTemperatuurBelastingen[c]; ++k)
      if (StaafLast2D* l = Nieuw(StaafLastSoort2D::Temperatuur, st[k], k)) l->temperatuur = gr[k];
  }
  // Point forces.
  void Punt(int geval) {
    const std::size_t c = static_cast<std::size_t>(geval);
    const auto& p = m_.StaafPuntBelastingen[c];
    for (int k = 0; k < m_.AantalPuntBelastingen[c]; ++k)
      if (StaafLast2D* l = Nieuw(StaafLastSoort2D::Punt, p.FFSN[k], k)) {
        l->x1 = l->x2 = p.XF[k], l->q1 = p.FF[k];
        Richting(*l, p.HF[k], p.HFGlobaal[k]);
      }
  }
  // Distributed loads over the whole bar.
  void Verdeeld(int geval) {
    const std::size_t c = static_cast<std::size_t>(geval);
    const auto& q = m_.StaafVerdeeldeBelastingen[c];
    for (int k = 0; k < m_.AantalVerdeeldeBelastingen[c]; ++k) {
      const int b = q.QQSN[k];
      // The bar number comes from the table, so it is checked before Lengte asks for the geometry
      // of a bar that may not exist. Blok needs no such check, since its places are entered and
      // Lijn reaches Nieuw before any geometry.
      if (Gekozen(b)) Lijn(StaafLastSoort2D::Verdeeld, b, k, 0, Lengte(b), q.Q1[k], q.Q2[k], q.HQ[k], q.HQGlobaal[k]);
    }
  }
  void Blok(int geval) {
    const std::size_t c = static_cast<std::size_t>(geval);
    const auto& q = m_.StaafBlokBelastingen[c];
    for (int k = 0; k < m_.AantalBlokBelastingen[c]; ++k)
      Lijn(StaafLastSoort2D::Blok, q.BBSN[k], k, q.B1[k], q.B2[k], q.F1[k], q.F2[k], q.HB[k], q.HBGlobaal[k]);
  }
  // Couples; one placed by the plastic-hinge calculation does not take the load factor.
  void Moment(int geval) {
    const std::size_t c = static_cast<std::size_t>(geval);
    const auto& q = m_.StaafMomentBelastingen[c];
    for (int k = 0; k < m_.AantalMomentBelastingen[c]; ++k)
      if (StaafLast2D* l = Nieuw(StaafLastSoort2D::Moment, q.MMSN[k], k)) {
        // A couple has no direction to turn: t and a keep their defaults, and M() uses just f and
        // q1.
        l->x1 = l->x2 = q.MX[k], l->q1 = q.MM[k];
        l->plastisch = q.PlastischMoment[k];
        if (l->plastisch) l->f = 1;
      }
  }
  // Triangular loads: zero at both ends, the top F at a.
  void Driehoek(int geval) {
    const std::size_t c = static_cast<std::size_t>(geval);
    const auto& q = m_.StaafDriehoekBelastingen[c];
    for (int k = 0; k < m_.AantalDriehoekBelastingen[c]; ++k)
      if (StaafLast2D* l = Nieuw(StaafLastSoort2D::Driehoek, q.DRSN[k], k)) {
        // x1 keeps its default 0, the node-I end. The top value sits in q1 and q2 stays 0, so t2()
        // and a2() say nothing about a triangle; LijnDelen gives its real course.
        l->x2 = Lengte(l->staaf), l->xt = q.XD[k], l->q1 = q.DF[k];
        Richting(*l, q.HD[k], q.HDGlobaal[k]);
      }
  }
  // Arbitrary (polyline) loads, bar by bar; a case without them holds no row of bars.
  void Willekeurig(int geval) {
    const std::size_t c = static_cast<std::size_t>(geval);
    const auto& wil = m_.WillekeurigeBelastingen2D;
    if (!m_.WillekeurigeBelastingAanwezig[c] || wil.Belasting[c].empty()) return;
    for (int b = Eerste(); b <= Laatste(); ++b) {
      if (!Gekozen(b)) continue;
      const auto& w = wil.Belasting[c][b - 1];
      const bool globaal = Elem(wil.Globaal[c], static_cast<std::size_t>(b - 1));
      int n = 0;
      // A row holds the angle in w[1] and ten place and value pairs from w[2] on. Pairs (0, 5),
      // (3, 8), (6, 0) followed by zeros give n = 3, hence two segments: 5 to 8 over 0–3 and 8 to
      // 0 over 3–6.
      for (int p = 1; p <= 10; ++p)
        if (p == 1 || w[2 * p] != 0 || w[2 * p + 1] != 0) ++n;
      const double L = Lengte(b);
      for (int j = 1; j < n; ++j) {
        const double x1 = w[2 * j], x2 = w[2 * (j + 1)];
        // Two points at the same place form a step in the load and give no segment of their own.
        // Written as a negation, the test also drops a NaN place.
        if (!(x2 - x1 >= L / 10000)) continue;
        Lijn(StaafLastSoort2D::Willekeurig, b, b - 1, x1, x2, w[2 * j + 1], w[2 * (j + 1) + 1], w[1], globaal);
      }
    }
  }

  int Eerste() const { return staaf_ > 0 ? staaf_ : 1; }
  // A chosen bar beyond the last one makes this smaller than Eerste(), so the loops over the bars
  // do not run.
  int Laatste() const { return staaf_ > 0 ? std::min(staaf_, m_.AantalStaven) : m_.AantalStaven; }

  /// The bar is chosen, in the frame and of a length.
  bool Gekozen(int b) {
    // StaafInModel must come first: it keeps ligging_ from being asked about a bar outside the
    // frame.
    if (!StaafInModel(m_, b) || (staaf_ > 0 && b != staaf_)) return false;
    return Ligging(b).L > 0;
  }
  const StaafLigging2D& Ligging(int b) {
    // Keeps the geometry of the last bar asked for, as one load often needs it several times. Bars
    // count from 1, so the initial 0 matches none. The returned reference changes content when
    // another bar is asked for.
    if (b != gevraagd_) gevraagd_ = b, laatsteLigging_ = ligging_(b);
    return laatsteLigging_;
  }
  double Lengte(int b) { return Ligging(b).L; }

  void Richting(StaafLast2D& l, double hoekGraden, bool globaal) {
    l.hoek = hoekGraden, l.globaal = globaal;
    // A global angle is reduced by the bar's own angle. A load at 270° on a bar standing at 90°
    // gives φ = 180°, so t = 0 and a = −1: purely axial, towards node I.
    const double phi = hoekGraden * kGraadStaaflasten2d - (globaal ? Ligging(l.staaf).hoek : 0.0);
    l.t = std::sin(phi);
    l.a = std::cos(phi);
  }

  // Returns null for a bar that does not count, so callers must test the result. The pointer goes
  // into the output vector and holds only until the next record is added.
  StaafLast2D* Nieuw(StaafLastSoort2D soort, int b, int rij) {
    if (!Gekozen(b)) return nullptr;
    StaafLast2D& l = uit_.emplace_back();
    l.soort = soort, l.staaf = b, l.rij = rij, l.f = lambda_;
    return &l;
  }

  StaafLast2D* Lijn(StaafLastSoort2D soort, int b, int rij, double x1, double x2, double q1, double q2,
                    double hoekGraden, bool globaal) {
    if (!(x2 > x1)) return nullptr;
    StaafLast2D* l = Nieuw(soort, b, rij);
    if (!l) return nullptr;
    l->x1 = x1, l->x2 = x2, l->q1 = q1, l->q2 = q2;
    Richting(*l, hoekGraden, globaal);
    return l;
  }

  const Model& m_;
  const std::function<StaafLigging2D(int)>& ligging_;
  double lambda_;
  int staaf_;
  std::vector<StaafLast2D>& uit_;
  int gevraagd_ = 0;
  StaafLigging2D laatsteLigging_;
};

}  // namespace

EigenGewicht2D EigenGewichtPerLengte2D(const Model& m, int staaf, double lambda) {
  EigenGewicht2D q;
  const double schaal = lambda * m.ZwaartekrachtVersnelling * EigenGewichtFactor(m.Eenheden);
  const double rho = SE(m, staaf, SE2D::Dichtheid);
  // A tapered bar gets a weight at each end from its own height. Width 0.3 with heights 0.4 and
  // 0.8 gives areas 0.12 and 0.24, so qJ is twice qI.
  if (IsPrismatisch(m, staaf)) {
    q.qI = q.qJ = rho * SE(m, staaf, SE2D::A) * schaal;
  } else {
    const double b = SE(m, staaf, SE2D::Breedte);
    q.qI = rho * (b * SE(m, staaf, SE2D::HoogteI)) * schaal;
    q.qJ = rho * (b * SE(m, staaf, SE2D::HoogteJ)) * schaal;
  }
  return q;
}

EigenGewicht2D EigenGewichtPerLengte2D(const Model& m, int staaf) {
  return EigenGewichtPerLengte2D(m, staaf, BelastingFactor(m));
}

LijnDelen2D LijnDelen(const StaafLast2D& l) {
  LijnDelen2D d;
  auto deel = [&](double x1, double x2, double q1, double q2) {
    if (!(x2 > x1)) return;
    // At most two parts are added per record, which is the capacity of the array.
    d.deel[static_cast<std::size_t>(d.aantal++)] = {x1, x2, l.f * q1 * l.t, l.f * q2 * l.t, l.f * q1 * l.a, l.f * q2 * l.a};
  };
  // With L = 6, the top at 2 and value 10, the parts run from 0 to 10 over 0–2 and from 10 to 0
  // over 2–6, before factor and direction.
  if (l.soort == StaafLastSoort2D::Driehoek) {
    deel(l.x1, l.xt, 0, l.q1);
    deel(l.xt, l.x2, l.q1, 0);
  } else {
    deel(l.x1, l.x2, l.q1, l.q2);
  }
  return d;
}

StaafLasten2D RealiseerStaafLasten2D(const Model& m, const std::function<StaafLigging2D(int)>& ligging,
                                     double lambda, StaafLastKeuze2D keuze) {
  StaafLasten2D r;
  r.Gevallen = RealiseerStaafLastGevallen<StaafLast2D>(
      m.AantalBasisBelastingen, keuze.geval,
      [&](int c, std::vector<StaafLast2D>& lijst) {
        // The helper holds references to the model, the callback and this list, so it lives for
        // this one case only.
        GevalRealisatie2D(m, ligging, lambda, keuze.staaf, lijst).Realiseer(c);
      });
  return r;
}

std::vector<StaafLast2D> CombineerStaafLasten2D(const StaafLasten2D& lasten,
                                                const std::vector<std::pair<int, double>>& leden) {
  return CombineerStaafLastGevallen(lasten.Gevallen, leden);
}

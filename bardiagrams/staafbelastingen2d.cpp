#include "bardiagrams/staafbelastingen2d.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "core/draadstaaf.h"
#include "core/eenheden.h"
#include "core/model.h"
#include "core/modeltabellen.h"
#include "core/tabelelement.h"

namespace {

constexpr double kGraad = std::numbers::pi / 180.0;

/// (transverse, axial) parts of a unit load at `hoekGraden`.
void Richting(double hoekGraden, bool globaal, double theta, double& t, double& a) {
  const double phi = hoekGraden * kGraad - (globaal ? theta : 0.0);
  t = std::sin(phi);
  a = std::cos(phi);
}

}  // namespace

bool IsDraadStaaf(const Model& m, int staaf) { return DraadStaaf2D(m, staaf); }

StaafBelastingen2D VerzamelStaafBelastingen2D(const Model& m, int staaf, int geval, double factor,
                                              double L, double hoek, bool opBedding) {
  StaafBelastingen2D s;
  const double lam = BelastingFactor(m);
  const double f = lam * factor;
  const std::size_t c = static_cast<std::size_t>(geval);
  const bool draad = IsDraadStaaf(m, staaf);
  auto& g = s.GeheleStaaf;
  g.x1 = 0, g.x2 = L;
  auto geheel = [&](double q1, double q2, double hoekGraden, bool globaal) {
    double t, a;
    Richting(hoekGraden, globaal, hoek, t, a);
    g.t1 += q1 * t, g.t2 += q2 * t, g.a1 += q1 * a, g.a2 += q2 * a;
    s.GeheleStaafAanwezig = true;
  };
  auto deel = [&](double x1, double x2, double q1, double q2, double hoekGraden, bool globaal) {
    if (!(x2 > x1)) return;
    double t, a;
    Richting(hoekGraden, globaal, hoek, t, a);
    s.DeelLasten.push_back({x1, x2, q1 * t, q2 * t, q1 * a, q2 * a});
  };

  // 1. Self weight: base case 1 only, along the gravity direction (global).
  if (geval == 0 && m.EigenGewichtBerekenen) {
    const EigenGewicht2D q = EigenGewichtPerLengte2D(m, staaf);
    if (q.qI != 0 || q.qJ != 0) geheel(q.qI * factor, q.qJ * factor, m.ZwaartekrachtHoek, true);
  }

  // 2. Distributed loads over the whole bar.
  if (c < m.StaafVerdeeldeBelastingen.size()) {
    const auto& q = m.StaafVerdeeldeBelastingen[c];
    const int n = std::min<int>(Elem(m.AantalVerdeeldeBelastingen, c), static_cast<int>(q.QQSN.size()));
    for (int k = 0; k < n; ++k)
      if (q.QQSN[k] == staaf)
        geheel(f * Elem(q.Q1, k), f * Elem(q.Q2, k), Elem(q.HQ, k), Elem(q.HQGlobaal, k));
  }

  // 3. Temperature: the free curvature λ·gradient·α (α in units of 1e-5 per degree).
  if (!draad && c < m.TemperatuurBelastingen2D.TempBelStaaf.size() &&
      c < m.TemperatuurBelastingen2D.TempBelGrootte.size()) {
    const auto& st = m.TemperatuurBelastingen2D.TempBelStaaf[c];
    const auto& gr = m.TemperatuurBelastingen2D.TempBelGrootte[c];
    const int n = std::min<int>(Elem(m.AantalTemperatuurBelastingen, c),
                                static_cast<int>(std::min(st.size(), gr.size())));
    for (int k = 0; k < n; ++k)
      if (st[k] == staaf) s.TemperatuurKromming += f * gr[k][1] * gr[k][2] * 1e-5;
  }

  // 4. Concentrated and partial loads: not on a bedded or tension-only bar.
  if (opBedding || draad) return s;
  if (c < m.StaafPuntBelastingen.size()) {
    const auto& p = m.StaafPuntBelastingen[c];
    const int n = std::min<int>(Elem(m.AantalPuntBelastingen, c), static_cast<int>(p.FFSN.size()));
    for (int k = 0; k < n; ++k) {
      if (p.FFSN[k] != staaf) continue;
      double t, a;
      Richting(Elem(p.HF, k), Elem(p.HFGlobaal, k), hoek, t, a);
      const double P = f * Elem(p.FF, k);
      s.PuntLasten.push_back({Elem(p.XF, k), P * t, P * a});
    }
  }
  if (c < m.StaafBlokBelastingen.size()) {
    const auto& q = m.StaafBlokBelastingen[c];
    const int n = std::min<int>(Elem(m.AantalBlokBelastingen, c), static_cast<int>(q.BBSN.size()));
    for (int k = 0; k < n; ++k)
      if (q.BBSN[k] == staaf)
        deel(Elem(q.B1, k), Elem(q.B2, k), f * Elem(q.F1, k), f * Elem(q.F2, k), Elem(q.HB, k),
             Elem(q.HBGlobaal, k));
  }
  if (c < m.StaafMomentBelastingen.size()) {
    const auto& q = m.StaafMomentBelastingen[c];
    const int n = std::min<int>(Elem(m.AantalMomentBelastingen, c), static_cast<int>(q.MMSN.size()));
    for (int k = 0; k < n; ++k)
      if (q.MMSN[k] == staaf) {
        const double mm = Elem(q.PlastischMoment, k) ? factor * Elem(q.MM, k) : f * Elem(q.MM, k);
        s.MomentLasten.push_back({Elem(q.MX, k), mm});
      }
  }
  if (c < m.StaafDriehoekBelastingen.size()) {
    // Zero at both ends, the top F at a: two linear parts, so that a top at either end
    // leaves one part and nothing is divided by a length of 0.
    const auto& q = m.StaafDriehoekBelastingen[c];
    const int n = std::min<int>(Elem(m.AantalDriehoekBelastingen, c), static_cast<int>(q.DRSN.size()));
    for (int k = 0; k < n; ++k)
      if (q.DRSN[k] == staaf) {
        const double a = Elem(q.XD, k), F = f * Elem(q.DF, k);
        deel(0, a, 0, F, Elem(q.HD, k), Elem(q.HDGlobaal, k));
        deel(a, L, F, 0, Elem(q.HD, k), Elem(q.HDGlobaal, k));
      }
  }
  const auto& wil = m.WillekeurigeBelastingen2D;
  if (Elem(m.WillekeurigeBelastingAanwezig, c) && c < wil.Belasting.size() &&
      static_cast<std::size_t>(staaf - 1) < wil.Belasting[c].size()) {
    const auto& w = wil.Belasting[c][staaf - 1];
    const bool globaal = c < wil.Globaal.size() && Elem(wil.Globaal[c], staaf - 1);
    int n = 0;
    for (int p = 1; p <= 10; ++p)
      if (p == 1 || w[2 * p] != 0 || w[2 * p + 1] != 0) ++n;
    for (int j = 1; j < n; ++j) {
      const double x1 = w[2 * j], x2 = w[2 * (j + 1)];
      if (!(x2 - x1 >= L / 10000)) continue;
      deel(x1, x2, f * w[2 * j + 1], f * w[2 * (j + 1) + 1], w[1], globaal);
    }
  }
  return s;
}

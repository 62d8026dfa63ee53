#include "solver2d/staafsplitsen2d.h"

#include <algorithm>
#include <cmath>

#include "core/tabelelement.h"
#include "geometry/staafdeling.h"
#include "geometry/staafgeometrie.h"
#include "model/model.h"
#include "model/nummering.h"

namespace {

/// Appends entry k of every field to the end of its case's table (the count grows).
template <class... V>
void HerhaalLast2D(std::size_t k, V&... v) {
  ((v.push_back(v[k])), ...);
}

/// Removes entry k of every field.
template <class... V>
void VerwijderLast2D(std::size_t k, V&... v) {
  ((k < v.size() ? (void)v.erase(v.begin() + static_cast<std::ptrdiff_t>(k)) : (void)0), ...);
}

/// Make every field of a load table as long as its count, so that appending keeps the
/// entries aligned.
template <class... V>
void UitlijnenLast2D(std::size_t n, V&... v) {
  ((v.resize(n)), ...);
}

/// 13.121 2D: the loads of base case `c` on bar `p` after the split at L1 of L; `q` the new bar.
void VerdeelBelastingen2D(Model& m, std::size_t c, int p, int q, double L, double L1) {
  // 1. Distributed loads, divided at the split.
  if (c < m.StaafVerdeeldeBelastingen.size() && c < m.AantalVerdeeldeBelastingen.size()) {
    auto& t = m.StaafVerdeeldeBelastingen[c];
    int& n = m.AantalVerdeeldeBelastingen[c];
    UitlijnenLast2D(static_cast<std::size_t>(n), t.QQSN, t.Q1, t.Q2, t.HQ, t.HQGlobaal);
    const int n0 = n;
    for (int k = 0; k < n0; ++k) {
      if (t.QQSN[k] != p) continue;
      const double qs = t.Q1[k] + (t.Q2[k] - t.Q1[k]) / L * L1;
      HerhaalLast2D(k, t.QQSN, t.Q1, t.Q2, t.HQ, t.HQGlobaal);
      t.QQSN.back() = q, t.Q1.back() = qs;
      t.Q2[k] = qs;
      ++n;
    }
  }
  // 2. Arbitrary loads: the polyline cut at the split.
  auto& W = m.WillekeurigeBelastingen2D;
  if (Elem(m.WillekeurigeBelastingAanwezig, c) && c < W.Belasting.size() &&
      static_cast<std::size_t>(p - 1) < W.Belasting[c].size()) {
    auto& rijen = W.Belasting[c];
    if (rijen.size() < static_cast<std::size_t>(q)) rijen.resize(q, std::array<double, 22>{});
    if (c < W.Globaal.size()) {
      if (W.Globaal[c].size() < static_cast<std::size_t>(q)) W.Globaal[c].resize(q, false);
      W.Globaal[c][q - 1] = W.Globaal[c][p - 1];
    }
    auto& oud = rijen[p - 1];
    auto& nieuw = rijen[q - 1];
    nieuw = {};
    // The points in use: point 1 always, then every point with a place or a value.
    std::vector<LastPunt> pt;
    for (int i = 1; i <= 10; ++i)
      if (i == 1 || oud[2 * i] != 0 || oud[2 * i + 1] != 0) pt.push_back({oud[2 * i], oud[2 * i + 1]});
    if (pt.size() >= 2) {
      const GeknipteLast g = KnipLast(pt, L1);
      const double hoek = oud[1];
      auto schrijf = [&](std::array<double, 22>& r, const std::vector<LastPunt>& v) {
        r = {};
        if (v.empty()) return;
        r[1] = hoek;
        for (std::size_t i = 0; i < v.size() && i < 10; ++i) r[2 * (i + 1)] = v[i].x, r[2 * (i + 1) + 1] = v[i].q;
      };
      if (!g.tweede.empty()) {
        schrijf(nieuw, g.tweede);
        schrijf(oud, g.eerste);
      }
    }
  }
  // 3. Moment loads and 4. point loads beyond the split move to the new bar.
  if (c < m.StaafMomentBelastingen.size()) {
    auto& t = m.StaafMomentBelastingen[c];
    const int n = std::min<int>(Elem(m.AantalMomentBelastingen, c), std::min(t.MMSN.size(), t.MX.size()));
    for (int k = 0; k < n; ++k)
      if (t.MMSN[k] == p && t.MX[k] > L1) t.MMSN[k] = q, t.MX[k] -= L1;
  }
  if (c < m.StaafPuntBelastingen.size()) {
    auto& t = m.StaafPuntBelastingen[c];
    const int n = std::min<int>(Elem(m.AantalPuntBelastingen, c), std::min(t.FFSN.size(), t.XF.size()));
    for (int k = 0; k < n; ++k)
      if (t.FFSN[k] == p && t.XF[k] > L1) t.FFSN[k] = q, t.XF[k] -= L1;
  }
  // 5. Block loads: beyond the split moved, across it divided.
  if (c < m.StaafBlokBelastingen.size() && c < m.AantalBlokBelastingen.size()) {
    auto& t = m.StaafBlokBelastingen[c];
    int& n = m.AantalBlokBelastingen[c];
    UitlijnenLast2D(static_cast<std::size_t>(n), t.BBSN, t.B1, t.F1, t.B2, t.F2, t.HB, t.HBGlobaal);
    int n0 = n;
    for (int k = 0; k < n0; ++k) {
      if (t.BBSN[k] != p) continue;
      if (L1 < t.B1[k]) {
        HerhaalLast2D(k, t.BBSN, t.B1, t.F1, t.B2, t.F2, t.HB, t.HBGlobaal);
        t.BBSN.back() = q, t.B1.back() -= L1, t.B2.back() -= L1;
        VerwijderLast2D(k, t.BBSN, t.B1, t.F1, t.B2, t.F2, t.HB, t.HBGlobaal);
        --k, --n0;
      } else if (L1 < t.B2[k]) {
        const double s = t.B2[k] == t.B1[k] ? 0.0 : (t.F2[k] - t.F1[k]) / (t.B2[k] - t.B1[k]);
        const double f = t.F1[k] + s * (L1 - t.B1[k]);
        HerhaalLast2D(k, t.BBSN, t.B1, t.F1, t.B2, t.F2, t.HB, t.HBGlobaal);
        t.BBSN.back() = q, t.B1.back() = 0, t.F1.back() = f, t.B2.back() -= L1;
        t.B2[k] = L1, t.F2[k] = f;
        ++n;
      }
    }
  }
  // 6. Triangular loads become distributed loads and blocks on the two parts.
  if (c < m.StaafDriehoekBelastingen.size() && c < m.AantalDriehoekBelastingen.size()) {
    auto& t = m.StaafDriehoekBelastingen[c];
    int& n = m.AantalDriehoekBelastingen[c];
    UitlijnenLast2D(static_cast<std::size_t>(n), t.DRSN, t.XD, t.DF, t.HD, t.HDGlobaal);
    // Tables the loads go to, sized to their counts.
    if (m.StaafVerdeeldeBelastingen.size() <= c) m.StaafVerdeeldeBelastingen.resize(c + 1);
    if (m.AantalVerdeeldeBelastingen.size() <= c) m.AantalVerdeeldeBelastingen.resize(c + 1, 0);
    if (m.StaafBlokBelastingen.size() <= c) m.StaafBlokBelastingen.resize(c + 1);
    if (m.AantalBlokBelastingen.size() <= c) m.AantalBlokBelastingen.resize(c + 1, 0);
    auto& v = m.StaafVerdeeldeBelastingen[c];
    auto& bl = m.StaafBlokBelastingen[c];
    UitlijnenLast2D(static_cast<std::size_t>(m.AantalVerdeeldeBelastingen[c]), v.QQSN, v.Q1, v.Q2, v.HQ, v.HQGlobaal);
    UitlijnenLast2D(static_cast<std::size_t>(m.AantalBlokBelastingen[c]), bl.BBSN, bl.B1, bl.F1, bl.B2, bl.F2, bl.HB, bl.HBGlobaal);
    auto verdeeld = [&](int staaf, double q1, double q2, double hoek, bool globaal) {
      v.QQSN.push_back(staaf), v.Q1.push_back(q1), v.Q2.push_back(q2), v.HQ.push_back(hoek), v.HQGlobaal.push_back(globaal);
      ++m.AantalVerdeeldeBelastingen[c];
    };
    auto blok = [&](int staaf, double b1, double f1, double b2, double f2, double hoek, bool globaal) {
      bl.BBSN.push_back(staaf), bl.B1.push_back(b1), bl.F1.push_back(f1), bl.B2.push_back(b2), bl.F2.push_back(f2);
      bl.HB.push_back(hoek), bl.HBGlobaal.push_back(globaal);
      ++m.AantalBlokBelastingen[c];
    };
    for (int k = 0; k < n; ++k) {
      if (t.DRSN[k] != p) continue;
      const double xt = t.XD[k], qt = t.DF[k], h = t.HD[k];
      const bool g = t.HDGlobaal[k];
      if (L1 > xt || xt <= 0) {
        const double s = xt == L ? 0.0 : qt / (xt - L);
        const double qs = s * (L1 - L);
        verdeeld(q, qs, 0, h, g);
        if (xt > 0) blok(p, 0, 0, xt, qt, h, g);
        blok(p, std::max(xt, 0.0), qt, L1, qs, h, g);
      } else if (L1 == xt) {
        verdeeld(p, 0, qt, h, g);
        verdeeld(q, qt, 0, h, g);
      } else {
        const double qs = qt * L1 / xt;
        verdeeld(p, 0, qs, h, g);
        blok(q, 0, qs, xt - L1, qt, h, g);
        blok(q, xt - L1, qt, L - L1, 0, h, g);
      }
      VerwijderLast2D(k, t.DRSN, t.XD, t.DF, t.HD, t.HDGlobaal);
      --k, --n;
    }
  }
  // 7. Temperature loads are repeated on the new bar.
  auto& T = m.TemperatuurBelastingen2D;
  if (c < T.TempBelStaaf.size() && c < T.TempBelGrootte.size() && c < m.AantalTemperatuurBelastingen.size()) {
    int& n = m.AantalTemperatuurBelastingen[c];
    UitlijnenLast2D(static_cast<std::size_t>(n), T.TempBelStaaf[c], T.TempBelGrootte[c]);
    const int n0 = n;
    for (int k = 0; k < n0; ++k)
      if (T.TempBelStaaf[c][k] == p) {
        T.TempBelStaaf[c].push_back(q);
        T.TempBelGrootte[c].push_back(T.TempBelGrootte[c][k]);
        ++n;
      }
  }
}

/// Influence lines on the split bar beyond the split go to the new bar.
void VerplaatsInvloedslijnenNaSplitsing(Model& m, int p, int q, double L1) {
  auto& il = m.Invloedslijnen;
  for (int k = 1; k <= m.AantalInvloedslijnen && static_cast<std::size_t>(k) < std::min(il.StaafNr.size(), il.Plaats.size()); ++k)
    if (il.StaafNr[k] == p && il.Plaats[k] > L1) il.StaafNr[k] = q, il.Plaats[k] -= L1;
}

/// The split itself: bar `p` (1-based) ends at `knoop` at distance `a` along it (L the
/// length before the split); the new bar runs from there to the old node J.
void SplitsOp2D(Model& m, int p, int knoop, double a, double L) {
  const std::size_t b = static_cast<std::size_t>(p - 1);
  const int oudJ = m.StaafKnopen[b][1];
  const int q = m.AantalStaven + 1;
  TussenVoegenStaaf(m, q);
  const std::size_t d = static_cast<std::size_t>(q - 1);
  if (m.StaafKnopen.size() <= d) m.StaafKnopen.resize(d + 1);
  m.StaafKnopen[b][1] = knoop;
  m.StaafKnopen[d] = {knoop, oudJ};
  // Every property row; a tapered bar's heights divided at a so that the parts keep the taper.
  KopieerStaafGegevens2D(m, p - 1, q - 1, true, a, L);
  // Node I's connection and offset stay with the split bar, node J's go to the new bar;
  // the two parts are rigidly joined at the new node.
  TStaafAansluitingen stijf;
  stijf.AanSluitStijfheid = {VrijeWaarde, VrijeWaarde, VrijeWaarde, VrijeWaarde};
  if (m.StaafAansluitingen.size() <= d) m.StaafAansluitingen.resize(d + 1, stijf);
  auto& ap = m.StaafAansluitingen[b];
  auto& aq = m.StaafAansluitingen[d];
  aq.AanSluitStijfheid = {VrijeWaarde, VrijeWaarde, ap.AanSluitStijfheid[2], ap.AanSluitStijfheid[3]};
  aq.PlastischScharnier = {false, ap.PlastischScharnier[1]};
  aq.TochPlastischScharnierTekenen = {false, ap.TochPlastischScharnierTekenen[1]};
  ap.AanSluitStijfheid[2] = ap.AanSluitStijfheid[3] = VrijeWaarde;
  ap.PlastischScharnier[1] = ap.TochPlastischScharnierTekenen[1] = false;
  if (m.Excentriciteiten.size() <= d) m.Excentriciteiten.resize(d + 1, std::vector<double>(4, 0.0));
  auto& ep = m.Excentriciteiten[b];
  ep.resize(4, 0.0);
  m.Excentriciteiten[d] = {0, 0, ep[2], ep[3]};
  ep[2] = ep[3] = 0;
  // Bedding goes with both parts.
  for (int k = 0; k < m.AantalBeddingStaven; ++k)
    if (Elem(m.Bedding.BeddingStaafNr, k) == p) {
      m.Bedding.BeddingStaafNr.resize(m.AantalBeddingStaven);
      m.Bedding.BeddingGrootte.resize(m.AantalBeddingStaven, std::vector<double>(2, 0.0));
      m.Bedding.BeddingStaafNr.push_back(q);
      m.Bedding.BeddingGrootte.push_back(m.Bedding.BeddingGrootte[k]);
      ++m.AantalBeddingStaven;
      break;
    }
  // The loads of every base case, in every kind of calculation, and the influence lines.
  for (int c = 0; c < m.AantalBasisBelastingen; ++c) VerdeelBelastingen2D(m, static_cast<std::size_t>(c), p, q, L, a);
  VerplaatsInvloedslijnenNaSplitsing(m, p, q, a);
}

/// The ends of bar `staaf` as the split measures them (offsets when the model has them).
StaafEinden2D DeelEinden2D(const Model& m, int staaf) {
  return StaafEindenEnLengte2D(m, staaf, Excentriciteiten2DAanwezig(m) ? Excentriciteit::Met : Excentriciteit::Zonder);
}

bool IsSplitsbareStaaf2D(const Model& m, int staaf) {
  if (staaf < 1 || staaf > m.AantalStaven || static_cast<std::size_t>(staaf) > m.StaafKnopen.size()) return false;
  const auto& s = m.StaafKnopen[static_cast<std::size_t>(staaf - 1)];
  return s[0] >= 1 && s[0] <= m.AantalKnopen && s[1] >= 1 && s[1] <= m.AantalKnopen;
}

}  // namespace

void KopieerStaafGegevens2D(Model& m, int bron, int doel, bool interpoleren, double A, double L) {
  if (bron < 0 || doel < 0 || bron == doel) return;
  const std::size_t b = static_cast<std::size_t>(bron), d = static_cast<std::size_t>(doel);
  auto& E = m.StEig;
  KopieerStaafRijen(m, bron + 1, doel + 1);
  if (interpoleren && !Elem(E.PrismatischeStaaf, d + 1) && d < E.SE.size() && E.SE[d].size() > 2) {
    const double h1 = E.SE[d][1], h2 = E.SE[d][2];
    const double hx = L == 0 ? h1 : h1 + (h2 - h1) * A / L;
    E.SE[d][1] = hx;
    if (b < E.SE.size() && E.SE[b].size() > 2) E.SE[b][2] = hx;
  }
}

bool SplitsStaaf2D(Model& m, int index, double a) {
  const int p = index + 1;
  if (!IsSplitsbareStaaf2D(m, p)) return false;
  const StaafEinden2D e = DeelEinden2D(m, p);
  const double L = e.Lengte;
  if (!(L > 0) || !(a > 0) || !(a < L)) return false;
  // The new node on the line between the bar's end points, in every per-node table, free.
  const int knoop = m.AantalKnopen + 1;
  TussenVoegenKnoop(m, knoop);
  const std::size_t N = static_cast<std::size_t>(knoop);
  if (m.KnoopCoordinaten.size() < N) m.KnoopCoordinaten.resize(N, std::vector<double>(2, 0.0));
  m.KnoopCoordinaten[N - 1] = {e.X1 + a / L * (e.X2 - e.X1), e.Y1 + a / L * (e.Y2 - e.Y1)};
  if (m.Opleggingen.size() <= N) m.Opleggingen.resize(N + 1, std::vector<double>(3, VrijeWaarde));
  SplitsOp2D(m, p, knoop, a, L);
  return true;
}

bool SplitsStaafInKnoop2D(Model& m, int staaf, int knoop) {
  if (!IsSplitsbareStaaf2D(m, staaf) || knoop < 1 || knoop > m.AantalKnopen) return false;
  const auto& s = m.StaafKnopen[static_cast<std::size_t>(staaf - 1)];
  if (knoop == s[0] || knoop == s[1]) return false;
  const StaafEinden2D e = DeelEinden2D(m, staaf);
  const double L = e.Lengte;
  if (!(L > 0)) return false;
  const auto& c = Elem(m.KnoopCoordinaten, static_cast<std::size_t>(knoop - 1));
  const double x = c.size() > 0 ? c[0] : 0.0, y = c.size() > 1 ? c[1] : 0.0;
  // The place of the node's projection on the bar.
  const double a = ((x - e.X1) * (e.X2 - e.X1) + (y - e.Y1) * (e.Y2 - e.Y1)) / L;
  if (!(a > 0) || !(a < L)) return false;
  SplitsOp2D(m, staaf, knoop, a, L);
  return true;
}

int SplitsStaafInPunt2D(Model& m, int staaf, int kruisend, double x, double y) {
  if (!IsSplitsbareStaaf2D(m, staaf)) return 0;
  const StaafEinden2D e = DeelEinden2D(m, staaf);
  const double a = std::hypot(x - e.X1, y - e.Y1);
  if (!SplitsStaaf2D(m, staaf - 1, a)) return 0;
  const int knoop = m.AantalKnopen;
  // The crossing bar ends at the new node too.
  if (kruisend != staaf) SplitsStaafInKnoop2D(m, kruisend, knoop);
  return knoop;
}

SnijUitkomst ControleSnijden2D(Model& m, const SnijVraag& vraag, Shell& shell) {
  SnijSplitsingen splits;
  splits.InPunt = [](Model& mm, int staaf, int kruisend, const Punt3& p) {
    return SplitsStaafInPunt2D(mm, staaf, kruisend, p[0], p[1]);
  };
  splits.InKnoop = [](Model& mm, int staaf, int knoop) { return SplitsStaafInKnoop2D(mm, staaf, knoop); };
  return ControleSnijden(m, false, vraag, shell, splits);
}

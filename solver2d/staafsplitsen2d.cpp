#include "solver2d/staafsplitsen2d.h"

#include <algorithm>
#include <cmath>

#include "core/model.h"
#include "core/staafgeometrie.h"
#include "core/tabelelement.h"

namespace {

/// Element `doel` of a per-bar list becomes a copy of element `bron`, when the list holds
/// the source at all.
template <class V>
void Kopieer(V& v, std::size_t bron, std::size_t doel) {
  if (bron >= v.size()) return;
  const typename V::value_type w = v[bron];
  if (v.size() <= doel) v.resize(doel + 1, w);
  else v[doel] = w;
}

/// Appends entry k of every field to the end of its case's table (the count grows).
template <class... V>
void Herhaal(std::size_t k, V&... v) {
  ((v.push_back(v[k])), ...);
}

/// Removes entry k of every field.
template <class... V>
void Verwijder(std::size_t k, V&... v) {
  ((k < v.size() ? (void)v.erase(v.begin() + static_cast<std::ptrdiff_t>(k)) : (void)0), ...);
}

/// Make every field of a load table as long as its count, so that appending keeps the
/// entries aligned.
template <class... V>
void Uitlijnen(std::size_t n, V&... v) {
  ((v.resize(n)), ...);
}

/// 13.121 2D: the loads of base case `c` on bar `p` after the split at L1 of L; `q` the new bar.
void VerdeelBelastingen(Model& m, std::size_t c, int p, int q, double L, double L1) {
  // 1. Distributed loads, divided at the split.
  if (c < m.StaafVerdeeldeBelastingen.size() && c < m.AantalVerdeeldeBelastingen.size()) {
    auto& t = m.StaafVerdeeldeBelastingen[c];
    int& n = m.AantalVerdeeldeBelastingen[c];
    Uitlijnen(static_cast<std::size_t>(n), t.QQSN, t.Q1, t.Q2, t.HQ, t.HQGlobaal);
    const int n0 = n;
    for (int k = 0; k < n0; ++k) {
      if (t.QQSN[k] != p) continue;
      const double qs = t.Q1[k] + (t.Q2[k] - t.Q1[k]) / L * L1;
      Herhaal(k, t.QQSN, t.Q1, t.Q2, t.HQ, t.HQGlobaal);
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
    std::vector<std::array<double, 2>> pt;
    for (int i = 1; i <= 10; ++i)
      if (i == 1 || oud[2 * i] != 0 || oud[2 * i + 1] != 0) pt.push_back({oud[2 * i], oud[2 * i + 1]});
    std::vector<std::array<double, 2>> a, b;
    std::size_t over = 0;  // the first point beyond a split that falls between two points
    for (std::size_t i = 1; i < pt.size() && !over; ++i)
      if (pt[i - 1][0] < L1 && L1 < pt[i][0]) over = i;
    if (over) {
      const auto &u = pt[over - 1], &w = pt[over];
      const double v = u[1] + (w[1] - u[1]) * (L1 - u[0]) / (w[0] - u[0]);
      a.assign(pt.begin(), pt.begin() + static_cast<std::ptrdiff_t>(over));
      a.push_back({L1, v});
      b.push_back({0.0, v});
      for (std::size_t i = over; i < pt.size(); ++i) b.push_back({pt[i][0] - L1, pt[i][1]});
    } else {
      for (const auto& x : pt) {
        if (x[0] <= L1) a.push_back(x);
        if (x[0] >= L1) b.push_back({x[0] - L1, x[1]});
      }
    }
    const double hoek = oud[1];
    auto schrijf = [&](std::array<double, 22>& r, const std::vector<std::array<double, 2>>& v) {
      r = {};
      if (v.size() < 2) return;
      r[1] = hoek;
      for (std::size_t i = 0; i < v.size() && i < 10; ++i) r[2 * (i + 1)] = v[i][0], r[2 * (i + 1) + 1] = v[i][1];
    };
    if (b.size() >= 2) {
      schrijf(nieuw, b);
      schrijf(oud, a);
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
    Uitlijnen(static_cast<std::size_t>(n), t.BBSN, t.B1, t.F1, t.B2, t.F2, t.HB, t.HBGlobaal);
    int n0 = n;
    for (int k = 0; k < n0; ++k) {
      if (t.BBSN[k] != p) continue;
      if (L1 < t.B1[k]) {
        Herhaal(k, t.BBSN, t.B1, t.F1, t.B2, t.F2, t.HB, t.HBGlobaal);
        t.BBSN.back() = q, t.B1.back() -= L1, t.B2.back() -= L1;
        Verwijder(k, t.BBSN, t.B1, t.F1, t.B2, t.F2, t.HB, t.HBGlobaal);
        --k, --n0;
      } else if (L1 < t.B2[k]) {
        const double s = t.B2[k] == t.B1[k] ? 0.0 : (t.F2[k] - t.F1[k]) / (t.B2[k] - t.B1[k]);
        const double f = t.F1[k] + s * (L1 - t.B1[k]);
        Herhaal(k, t.BBSN, t.B1, t.F1, t.B2, t.F2, t.HB, t.HBGlobaal);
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
    Uitlijnen(static_cast<std::size_t>(n), t.DRSN, t.XD, t.DF, t.HD, t.HDGlobaal);
    // Tables the loads go to, sized to their counts.
    if (m.StaafVerdeeldeBelastingen.size() <= c) m.StaafVerdeeldeBelastingen.resize(c + 1);
    if (m.AantalVerdeeldeBelastingen.size() <= c) m.AantalVerdeeldeBelastingen.resize(c + 1, 0);
    if (m.StaafBlokBelastingen.size() <= c) m.StaafBlokBelastingen.resize(c + 1);
    if (m.AantalBlokBelastingen.size() <= c) m.AantalBlokBelastingen.resize(c + 1, 0);
    auto& v = m.StaafVerdeeldeBelastingen[c];
    auto& bl = m.StaafBlokBelastingen[c];
    Uitlijnen(static_cast<std::size_t>(m.AantalVerdeeldeBelastingen[c]), v.QQSN, v.Q1, v.Q2, v.HQ, v.HQGlobaal);
    Uitlijnen(static_cast<std::size_t>(m.AantalBlokBelastingen[c]), bl.BBSN, bl.B1, bl.F1, bl.B2, bl.F2, bl.HB, bl.HBGlobaal);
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
      Verwijder(k, t.DRSN, t.XD, t.DF, t.HD, t.HDGlobaal);
      --k, --n;
    }
  }
  // 7. Temperature loads are repeated on the new bar.
  auto& T = m.TemperatuurBelastingen2D;
  if (c < T.TempBelStaaf.size() && c < T.TempBelGrootte.size() && c < m.AantalTemperatuurBelastingen.size()) {
    int& n = m.AantalTemperatuurBelastingen[c];
    Uitlijnen(static_cast<std::size_t>(n), T.TempBelStaaf[c], T.TempBelGrootte[c]);
    const int n0 = n;
    for (int k = 0; k < n0; ++k)
      if (T.TempBelStaaf[c][k] == p) {
        T.TempBelStaaf[c].push_back(q);
        T.TempBelGrootte[c].push_back(T.TempBelGrootte[c][k]);
        ++n;
      }
  }
}

}  // namespace

void SplitsStaaf2D(Model& m, int index, double a) {
  if (index < 0 || index >= m.AantalStaven || static_cast<std::size_t>(index) >= m.StaafKnopen.size()) return;
  const int p = index + 1;
  const bool exc = Excentriciteiten2DAanwezig(m);
  const StaafEinden2D e = StaafEindenEnLengte2D(m, p, exc ? Excentriciteit::Met : Excentriciteit::Zonder);
  const double L = e.Lengte;
  if (!(L > 0)) return;
  // 1. - 3. The new node on the line between the bar's end points.
  const int oudJ = m.StaafKnopen[index][1];
  const int knoop = ++m.AantalKnopen;
  const std::size_t N = static_cast<std::size_t>(knoop);
  if (m.KnoopCoordinaten.size() < N) m.KnoopCoordinaten.resize(N, std::vector<double>(2, 0.0));
  m.KnoopCoordinaten[N - 1] = {e.X1 + a / L * (e.X2 - e.X1), e.Y1 + a / L * (e.Y2 - e.Y1)};
  // 4. The new bar.
  const int q = ++m.AantalStaven;
  const std::size_t S = static_cast<std::size_t>(q);
  if (m.StaafKnopen.size() < S) m.StaafKnopen.resize(S);
  m.StaafKnopen[index][1] = knoop;
  m.StaafKnopen[S - 1] = {knoop, oudJ};
  // 5. L1, the first part between its end points.
  const double L1 = StaafEindenEnLengte2D(m, p, exc ? Excentriciteit::Met : Excentriciteit::Zonder).Lengte;
  // 6. The bar data copied, a tapered bar's heights divided at a.
  const std::size_t b = static_cast<std::size_t>(index), d = S - 1;
  auto& E = m.StEig;
  Kopieer(E.SE, b, d);
  Kopieer(E.StaafGewapendbeton, b, d);
  Kopieer(E.KnikLengteVerhouding, b, d);
  Kopieer(E.PrismatischeStaaf, b + 1, d + 1);
  Kopieer(E.STAAFTYPE, b, d);
  Kopieer(E.PlastischeScharnieren2D, b, d);
  Kopieer(E.WapeningsStaaf, b, d);
  Kopieer(E.AanTePassenBijOntwerpoptie, b, d);
  for (auto* v : {&E.EC3RechthoekigeDoorsnede, &E.EC3IofHDoorsnede, &E.EC3CirkelVormigHol, &E.EC3RechthoekigeHolleDoorsnede,
                  &E.EC3UVormigeDoorsnede, &E.AndersGevormdType, &E.EC3SterkeAsRechthoekigeHolleDoorsnede,
                  &E.EC3SterkeAsIofHDoorsnede, &E.EC3SterkeAsRechthoekigeDoorsnede, &E.EC3SterkeAsUVormigeDoorsnede,
                  &E.EC3GewalstProfiel, &E.EC3RechthoekigeDoorsnedeWarmVervaardigd, &E.EC3CirkelVormWarmVervaardigd})
    Kopieer(*v, b, d);
  for (auto* v : {&E.BreedteEC3IofHDoorsnede, &E.HoogteEC3IofHDoorsnede, &E.DikteLijfEC3IofHDoorsnede,
                  &E.DikteFlensEC3IofHDoorsnede, &E.AfrondingEC3IofHDoorsnede, &E.BreedteEC3RechthoekigeHolleDoorsnede,
                  &E.HoogteEC3RechthoekigeHolleDoorsnede, &E.WandDikteEC3RechthoekigeHolleDoorsnede,
                  &E.AfrondingEC3RechthoekigeHolleDoorsnede, &E.BreedteEC3RechthoekigeDoorsnede,
                  &E.HoogteEC3RechthoekigeDoorsnede, &E.WanddikteEC3CirkelVormigHol, &E.BreedteEC3UVormigeDoorsnede,
                  &E.HoogteEC3UVormigeDoorsnede, &E.EC3UVormigeDoorsnedeDikteLijf, &E.EC3UVormigeDoorsnedeDikteFlens,
                  &E.EC3UVormigeDoorsnedeStraal, &E.EXOnderUVormig, &E.HoutMateriaalfactorWaarde})
    Kopieer(*v, b, d);
  Kopieer(E.HoutMateriaalfactor, b, d);
  Kopieer(E.HoutServiceKlasse, b, d);
  auto& K = m.KnikEnKip2D;
  Kopieer(K.KnikVerhoudingInHetVlakBerekend, b, d);
  Kopieer(K.RechtHoekigeHoutDoorsnede, b, d);
  Kopieer(K.HardHout, b, d);
  Kopieer(K.KnikInVlakVerhouding, b, d);
  if (b < E.Draad.size()) {
    if (E.Draad.size() <= d) E.Draad.resize(d + 1);
    E.Draad[d].DraadVormigeStaaf = E.Draad[b].DraadVormigeStaaf;
    E.Draad[d].StaafNietAanwezig = E.Draad[b].StaafNietAanwezig;
  }
  if (!Elem(E.PrismatischeStaaf, b + 1) && b < E.SE.size() && E.SE[b].size() > 2) {
    const double h1 = E.SE[b][1], h2 = E.SE[b][2], hx = h1 + (h2 - h1) * a / L;
    E.SE[d][1] = hx;
    E.SE[b][2] = hx;
  }
  // 7. The new node is free.
  if (m.Opleggingen.size() <= N) m.Opleggingen.resize(N + 1, std::vector<double>(3, VrijeWaarde));
  m.Opleggingen[N] = std::vector<double>(3, VrijeWaarde);
  if (m.RolOplegging.size() <= N) m.RolOplegging.resize(N + 1, false);
  m.RolOplegging[N - 1] = false;
  if (m.RolHoek.size() <= N) m.RolHoek.resize(N + 1, 0.0);
  m.RolHoek[N] = 0.0;
  for (auto& r : m.KnoopBelastingen)
    if (r.size() < 3 * N + 1) r.resize(3 * N + 1, 0.0);
  for (auto& r : m.KnoopBelastingAanwezig)
    if (r.size() < 3 * N + 1) r.resize(3 * N + 1, false);
  if (!m.Imperfecties.empty() && m.Imperfecties.size() < N) m.Imperfecties.resize(N, std::vector<double>(2, 0.0));
  // 8. The end connections and offsets stay at the bar's own ends: node J's go to the new
  //    bar, the two parts are rigidly joined at the new node.
  if (m.StaafAansluitingen.size() <= d) m.StaafAansluitingen.resize(d + 1, TStaafAansluitingen{{VrijeWaarde, VrijeWaarde, VrijeWaarde, VrijeWaarde}});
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
  // Per-case per-bar tables keep a row for the new bar.
  auto& W = m.WillekeurigeBelastingen2D;
  for (auto& r : W.Belasting)
    if (!r.empty() && r.size() < S) r.resize(S, std::array<double, 22>{});
  for (auto& r : W.Globaal)
    if (!r.empty() && r.size() < S) r.resize(S, false);
  // 9. Bedding and loads only in a static calculation without influence lines.
  if (!m.StatischeBerekening || m.AantalInvloedslijnen > 0) return;
  // 10. Bedding.
  if (BeddingAanwezig(m)) {
    for (int k = 0; k < m.AantalBeddingStaven; ++k)
      if (Elem(m.Bedding.BeddingStaafNr, k) == p) {
        m.Bedding.BeddingStaafNr.resize(m.AantalBeddingStaven);
        m.Bedding.BeddingGrootte.resize(m.AantalBeddingStaven, std::vector<double>(2, 0.0));
        m.Bedding.BeddingStaafNr.push_back(q);
        m.Bedding.BeddingGrootte.push_back(m.Bedding.BeddingGrootte[k]);
        ++m.AantalBeddingStaven;
        break;
      }
  }
  // 11. The loads of every base case.
  for (int c = 0; c < m.AantalBasisBelastingen; ++c) VerdeelBelastingen(m, static_cast<std::size_t>(c), p, q, L, L1);
}

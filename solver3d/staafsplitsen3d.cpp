#include "solver3d/staafsplitsen3d.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <vector>

#include "core/tabelelement.h"
#include "geometry/staafdeling.h"
#include "geometry/staafgeometrie.h"
#include "model/model.h"
#include "model/nummering.h"

namespace {

using std::size_t;

/// Row `i` of a per-bar table exists (a short table grows with value-initialised rows).
template <class V>
void MaatRij3D(V& v, size_t i) {
  if (v.size() <= i) v.resize(i + 1);
}

/// The arbitrary load of one direction: cut at L1, the part beyond it to the new bar.
void KnipWillekeurig3D(std::vector<WilStaafBelTypN3D>& rij, size_t b, size_t d, double L1) {
  if (b >= rij.size()) return;
  MaatRij3D(rij, d);
  WilStaafBelTypN3D& oud = rij[b];
  WilStaafBelTypN3D& nieuw = rij[d];
  nieuw.Globaal = oud.Globaal;
  nieuw.AfstDC = oud.AfstDC;
  nieuw.Belasting = {};
  // The points in use: point 1 always, then every point with a place or a value.
  std::vector<LastPunt> pt;
  for (size_t i = 0; i < 10; ++i)
    if (i == 0 || oud.Belasting[2 * i] != 0 || oud.Belasting[2 * i + 1] != 0)
      pt.push_back({oud.Belasting[2 * i], oud.Belasting[2 * i + 1]});
  if (pt.size() < 2) return;
  const GeknipteLast g = KnipLast(pt, L1);
  if (g.tweede.empty()) return;
  auto schrijf = [](std::array<double, 21>& r, const std::vector<LastPunt>& v) {
    r = {};
    for (size_t i = 0; i < v.size() && i < 10; ++i) r[2 * i] = v[i].x, r[2 * i + 1] = v[i].q;
  };
  schrijf(nieuw.Belasting, g.tweede);
  schrijf(oud.Belasting, g.eerste);
}

/// The loads of base case `c` on bar `p` after the split at L1 of L; `q` the new bar.
void VerdeelBelastingen3D(Model& m, size_t c, int p, int q, double L, double L1) {
  const size_t b = static_cast<size_t>(p - 1), d = static_cast<size_t>(q - 1);
  auto& V = m.VerdeeldeBelastingen3D;
  // 1. Distributed loads divided at the split, 2. shear-centre distances and the global
  //    flag repeated.
  auto deel = [&](auto& tabel, auto links, auto rechts) {
    if (c >= tabel.size() || b >= tabel[c].size()) return;
    auto& r = tabel[c];
    MaatRij3D(r, d);
    const double q1 = r[b].*links, q2 = r[b].*rechts;
    const double qs = q1 + (q2 - q1) / L * L1;
    r[d].*links = qs;
    r[d].*rechts = q2;
    r[b].*rechts = qs;
  };
  deel(V.staafbelX, &belasttypeX::QlinksX, &belasttypeX::QRechtsX);
  deel(V.staafbelY, &belasttypeY::QlinksY, &belasttypeY::QRechtsY);
  deel(V.staafbelZ, &belasttypeZ::QlinksZ, &belasttypeZ::QRechtsZ);
  auto herhaal = [&](auto& tabel) {
    if (c >= tabel.size() || b >= tabel[c].size()) return;
    MaatRij3D(tabel[c], d);
    tabel[c][d] = tabel[c][b];
  };
  herhaal(V.staafbelDCX);
  herhaal(V.staafbelDCY);
  herhaal(V.staafbelDCZ);
  if (c < V.StaafBel3DGlobaal.size() && b < V.StaafBel3DGlobaal[c].size()) {
    MaatRij3D(V.StaafBel3DGlobaal[c], d);
    V.StaafBel3DGlobaal[c][d] = V.StaafBel3DGlobaal[c][b];
  }
  // 3. Temperature repeated.
  herhaal(m.TemperatuurBelastingen3D);
  // 4. Point loads beyond the split move to the new bar.
  if (c < m.Puntlasten3D.size())
    for (size_t r = 0; r < 3; ++r) {
      auto& lijst = m.Puntlasten3D[c][r];
      const size_t n = std::min(lijst.size(), c < m.AantalPuntlasten3D.size()
                                                  ? static_cast<size_t>(std::max(m.AantalPuntlasten3D[c][r], 0))
                                                  : lijst.size());
      for (size_t k = 0; k < n; ++k)
        if (lijst[k].StaafNr == p && lijst[k].Plaats > L1) lijst[k].StaafNr = q, lijst[k].Plaats -= L1;
    }
  // 5. Arbitrary loads cut at the split.
  if (c < m.WillekeurigeBelastingen3D.size()) {
    auto& w = m.WillekeurigeBelastingen3D[c];
    KnipWillekeurig3D(w.XRichting, b, d, L1);
    KnipWillekeurig3D(w.YRichting, b, d, L1);
    KnipWillekeurig3D(w.ZRichting, b, d, L1);
  }
}

/// Puts bar `doel` on the bedding of bar `bron`, when that one lies on bedding and the
/// target does not yet.
void BeddingMee3D(Model& m, int bron, int doel) {
  auto& B = m.Bedding;
  const int n = std::min<int>(m.AantalBeddingStaven, static_cast<int>(B.BeddingStaafNr.size()));
  int k = -1;
  for (int j = 0; j < n; ++j) {
    if (B.BeddingStaafNr[static_cast<size_t>(j)] == doel) return;
    if (B.BeddingStaafNr[static_cast<size_t>(j)] == bron && k < 0) k = j;
  }
  if (k < 0) return;
  B.BeddingStaafNr.resize(static_cast<size_t>(n));
  B.BeddingGrootte.resize(static_cast<size_t>(n), std::vector<double>(3, 0.0));
  B.BeddingStaafNr.push_back(doel);
  B.BeddingGrootte.push_back(B.BeddingGrootte[static_cast<size_t>(k)]);
  m.AantalBeddingStaven = n + 1;
}

StaafEinden3D DeelEinden3D(const Model& m, int staaf) { return StaafEindenEnLengte3D(m, staaf, Excentriciteit::Met); }

bool IsSplitsbareStaaf3D(const Model& m, int staaf) {
  if (staaf < 1 || staaf > m.AantalStaven || static_cast<size_t>(staaf) > m.StaafKnopen.size()) return false;
  const auto& s = m.StaafKnopen[static_cast<size_t>(staaf - 1)];
  return s[0] >= 1 && s[0] <= m.AantalKnopen && s[1] >= 1 && s[1] <= m.AantalKnopen;
}

/// The split itself: bar `p` ends at `knoop` at distance `a` along it (L its length before
/// the split); the new bar runs from there to the old node J.
void SplitsOp3D(Model& m, int p, int knoop, double a, double L) {
  const size_t b = static_cast<size_t>(p - 1);
  const int oudJ = m.StaafKnopen[b][1];
  const int q = m.AantalStaven + 1;
  TussenVoegenStaaf(m, q);
  const size_t d = static_cast<size_t>(q - 1);
  MaatRij3D(m.StaafKnopen, d);
  m.StaafKnopen[b][1] = knoop;
  m.StaafKnopen[d] = {knoop, oudJ};
  KopieerStaafRijen(m, p, q);
  // Node I's hinge code and offset stay with the split bar, node J's go to the new bar;
  // the parts are rigidly joined.
  MaatRij3D(m.Scharniercodes3D, d);
  m.Scharniercodes3D[d] = {'V', m.Scharniercodes3D[b].JKnoop};
  m.Scharniercodes3D[b].JKnoop = 'V';
  MaatRij3D(m.Excentriciteiten, d);
  auto& ep = m.Excentriciteiten[b];
  ep.resize(6, 0.0);
  m.Excentriciteiten[d] = {0, 0, 0, ep[3], ep[4], ep[5]};
  ep[3] = ep[4] = ep[5] = 0;
  BeddingMee3D(m, p, q);
  for (int c = 0; c < m.AantalBasisBelastingen; ++c) VerdeelBelastingen3D(m, static_cast<size_t>(c), p, q, L, a);
}

}  // namespace

bool SplitsStaaf3D(Model& m, int index, double a) {
  const int p = index + 1;
  if (!IsSplitsbareStaaf3D(m, p)) return false;
  const StaafEinden3D e = DeelEinden3D(m, p);
  const double L = e.Lengte;
  if (!(L > 0) || !(a > 0) || !(a < L)) return false;
  const int knoop = m.AantalKnopen + 1;
  TussenVoegenKnoop(m, knoop);
  const size_t N = static_cast<size_t>(knoop);
  if (m.KnoopCoordinaten.size() < N) m.KnoopCoordinaten.resize(N, std::vector<double>(3, 0.0));
  const double f = a / L;
  m.KnoopCoordinaten[N - 1] = {e.X1 + f * (e.X2 - e.X1), e.Y1 + f * (e.Y2 - e.Y1), e.Z1 + f * (e.Z2 - e.Z1)};
  if (m.Opleggingen.size() <= N) m.Opleggingen.resize(N + 1, std::vector<double>(6, VrijeWaarde));
  SplitsOp3D(m, p, knoop, a, L);
  return true;
}

bool SplitsStaafInKnoop3D(Model& m, int staaf, int knoop) {
  if (!IsSplitsbareStaaf3D(m, staaf) || knoop < 1 || knoop > m.AantalKnopen) return false;
  const auto& s = m.StaafKnopen[static_cast<size_t>(staaf - 1)];
  if (knoop == s[0] || knoop == s[1]) return false;
  const StaafEinden3D e = DeelEinden3D(m, staaf);
  const double L = e.Lengte;
  if (!(L > 0)) return false;
  const auto& c = Elem(m.KnoopCoordinaten, static_cast<size_t>(knoop - 1));
  const double x = c.size() > 0 ? c[0] : 0.0, y = c.size() > 1 ? c[1] : 0.0, z = c.size() > 2 ? c[2] : 0.0;
  const double a = ((x - e.X1) * (e.X2 - e.X1) + (y - e.Y1) * (e.Y2 - e.Y1) + (z - e.Z1) * (e.Z2 - e.Z1)) / L;
  if (!(a > 0) || !(a < L)) return false;
  SplitsOp3D(m, staaf, knoop, a, L);
  return true;
}

int SplitsStaafInPunt3D(Model& m, int staaf, int kruisend, double x, double y, double z) {
  if (!IsSplitsbareStaaf3D(m, staaf)) return 0;
  const StaafEinden3D e = DeelEinden3D(m, staaf);
  const double a = std::sqrt((x - e.X1) * (x - e.X1) + (y - e.Y1) * (y - e.Y1) + (z - e.Z1) * (z - e.Z1));
  if (!SplitsStaaf3D(m, staaf - 1, a)) return 0;
  const int knoop = m.AantalKnopen;
  if (kruisend != staaf) SplitsStaafInKnoop3D(m, kruisend, knoop);
  return knoop;
}

SnijUitkomst ControleSnijden3D(Model& m, const SnijVraag& vraag, Shell& shell) {
  SnijSplitsingen splits;
  splits.InPunt = [](Model& mm, int staaf, int kruisend, const Punt3& p) {
    return SplitsStaafInPunt3D(mm, staaf, kruisend, p[0], p[1], p[2]);
  };
  splits.InKnoop = [](Model& mm, int staaf, int knoop) { return SplitsStaafInKnoop3D(mm, staaf, knoop); };
  return ControleSnijden(m, true, vraag, shell, splits);
}

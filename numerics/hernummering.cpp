#include "numerics/hernummering.h"

#include <algorithm>
#include <cstdlib>
#include <string>

namespace {

void EigenNummering(int n, KnoopNummering2D& k) {
  k.KnoopNummering.assign(n + 1, 0);
  k.Positie.assign(n + 1, 0);
  for (int p = 1; p <= n; ++p) k.KnoopNummering[p] = k.Positie[p] = p;
}

}  // namespace

int HalveBandBreedte(const KnoopNummering2D& k,
                     const std::vector<std::array<int, 2>>& staafKnopen) {
  int b = 0;
  for (const auto& s : staafKnopen) b = std::max(b, std::abs(k.Positie[s[0]] - k.Positie[s[1]]));
  return b;
}

KnoopNummering2D OptimaliseerBandbreedte(int n, const std::vector<std::array<int, 2>>& staven,
                                         bool gewenst, bool gekoppeld,
                                         const RekenMeldingen& m) {
  KnoopNummering2D k;
  // 2. The line saying whether the search runs.
  if (!gekoppeld || gewenst) m.Regel(m.T(gewenst ? 1886 : 1887));
  // 3. Own numbering with tied nodes or without the search.
  if (gekoppeld || !gewenst || n == 0) {
    EigenNummering(n, k);
    return k;
  }
  // Search (HernummerKnopen). 2. Neighbours, one entry per bar end, in bar order.
  const int maxBuren = 50;
  std::vector<int> aantal(n + 1, 0);
  std::vector<int> buren(static_cast<std::size_t>(n + 1) * maxBuren, 0);
  for (const auto& s : staven) {
    for (int e = 0; e < 2; ++e) {
      const int a = s[e], b = s[1 - e];
      if (aantal[a] >= maxBuren) {
        m.shell.Fout(m.T(1877) + "50" + m.T(1878));
        k.BerekeningOnoplosbaar = true;
        EigenNummering(n, k);
        return k;
      }
      buren[static_cast<std::size_t>(a) * maxBuren + aantal[a]++] = b;
    }
  }
  // 3. Initial band and least degree.
  int B0 = 0, dmin = 999;
  for (int v = 1; v <= n; ++v) {
    for (int j = 0; j < aantal[v]; ++j)
      B0 = std::max(B0, std::abs(v - buren[static_cast<std::size_t>(v) * maxBuren + j]));
    dmin = std::min(dmin, aantal[v]);
  }
  // 4. Start nodes.
  std::vector<int> starts;
  for (int v = 1; v <= n; ++v)
    if (aantal[v] == dmin) starts.push_back(v);
  int best = B0 + 1;
  m.Regel(m.T(1879) + std::to_string(starts.size()) + m.T(1880));
  // 5. Breadth-first orders. The position of a placed node is kept in `pos` instead of
  // searching the order for it (same result). An order whose band reaches the best so far can
  // no longer win and is abandoned early (same result, much less work).
  std::vector<int> volgorde(n + 1, 0), pos(n + 1, 0), beste;
  for (int s : starts) {
    if (m.Afgebroken()) {
      k.Afgebroken = true;
      EigenNummering(n, k);
      return k;
    }
    std::fill(volgorde.begin(), volgorde.end(), 0);
    std::fill(pos.begin(), pos.end(), 0);
    volgorde[1] = s;
    pos[s] = 1;
    int geplaatst = 1, band = 0;
    bool afgebroken = false;
    for (int p = 1; p <= n && !afgebroken; ++p) {
      const int v = volgorde[p];
      if (v == 0) continue;  // fewer nodes reached: no neighbours
      for (int j = 0; j < aantal[v]; ++j) {
        const int w = buren[static_cast<std::size_t>(v) * maxBuren + j];
        if (pos[w] == 0) {
          pos[w] = ++geplaatst;
          volgorde[geplaatst] = w;
        }
        band = std::max(band, std::abs(p - pos[w]));
      }
      if (band >= best) afgebroken = true;
    }
    if (!afgebroken && band < best) {
      beste = volgorde;
      best = band;
    }
  }
  // 6. Initial band.
  m.Regel(m.T(1881) + std::to_string(B0));
  // 7. Check: every bar end placed, band not above B0 and not 0.
  bool allesGeplaatst = !beste.empty();
  if (allesGeplaatst) {
    std::vector<int> p(n + 1, 0);
    for (int i = 1; i <= n; ++i)
      if (beste[i] > 0) p[beste[i]] = i;
    for (const auto& st : staven)
      if (p[st[0]] == 0 || p[st[1]] == 0) allesGeplaatst = false;
  }
  if (beste.empty()) {
    // Every order was given up when its band grew past that of the nodes' own numbering:
    // the model is already well numbered and keeps its numbering, without a warning.
    best = B0;
    EigenNummering(n, k);
  } else if (!allesGeplaatst || best > B0 || best == 0) {
    m.Piep(Geluid::Sterretje);
    m.shell.Waarschuwing(m.T(allesGeplaatst ? 1882 : 4447) + m.T(1883));
    best = B0;
    EigenNummering(n, k);
  } else {
    k.KnoopNummering = beste;
    k.Positie.assign(n + 1, 0);
    int volgende = 0;
    for (int p = 1; p <= n; ++p)
      if (k.KnoopNummering[p] > 0) k.Positie[k.KnoopNummering[p]] = p, volgende = p;
    // Nodes on no bar (not reached) get the positions after the placed ones.
    for (int v = 1; v <= n; ++v)
      if (k.Positie[v] == 0) k.KnoopNummering[++volgende] = v, k.Positie[v] = volgende;
  }
  // 8. The new band.
  m.Regel(m.T(1884) + std::to_string(best));
  return k;
}

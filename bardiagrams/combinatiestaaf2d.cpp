#include "bardiagrams/combinatiestaaf2d.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

#include "bardiagrams/ketenstaven.h"
#include "bardiagrams/momentverschuiving.h"
#include "bardiagrams/staafketen.h"
#include "core/tabelelement.h"
#include "geometry/staafgeometrie.h"
#include "geometry/staafinlijn.h"
#include "model/model.h"
#include "model/modeltabellen.h"

namespace {

double Element(const std::vector<std::vector<double>>& t, int staaf, std::size_t kolom) {
  return Elem(Elem(t, static_cast<std::size_t>(staaf - 1)), kolom);
}

}  // namespace

std::vector<int> CombinatieStaven2D(const Model& m) {
  if (!m.WapeningsBerekening2D) return {};
  // Every concrete bar given by dimensions takes part in the checks' search.
  return MarkeerKetenStaven(
      m,
      [&](int k) {
        return m.StEig.WapeningsStaaf[static_cast<std::size_t>(k - 1)] &&
               !m.StEig.PrismatischeStaaf[static_cast<std::size_t>(k)];
      },
      [&](int k, const std::vector<bool>& vrij) { return ZoekStaafInLijn2D(m, k, vrij); });
}

WapeningsVerdeling2D KrachtsverdelingCombinatieStaaf(const Model& m, const Resultaten2D& r, int slot,
                                                     const Krachtsverdeling2D& kv,
                                                     const std::vector<int>& combStaven) {
  WapeningsVerdeling2D uit{kv.MomentVerdeling, kv.MomentVerdeling, kv.DwarsKrachtVerdeling};
  // 1. No shifting at all.
  if (!m.MomentVerschuiving2D || m.StEig.GeenMomentVerschuiving) return uit;
  const int n = kv.AantalPuntenPerStaaf;
  // 2. The chain of the bar, in the order of its connections.
  const StaafKeten keten = KetenVanStaaf(m, kv.Staaf, combStaven);
  if (keten.Tegengesteld) return uit;
  // 3. The joined lines: the bar's own from `kv`, the others evaluated for the same slot.
  std::vector<BalkDeel> delen;
  std::vector<double> M, V;
  std::vector<TussenMoment> tussen;
  for (int b : keten.Staven) {
    BalkDeel d;
    d.Lengte = b == kv.Staaf ? kv.StaafLengte : StaafEindenEnLengte2D(m, b, Excentriciteit::Met).Lengte;
    d.HoogteI = Element(m.StEig.SE, b, 1), d.HoogteJ = Element(m.StEig.SE, b, 2);
    d.DekkingBoven = Element(m.StEig.StaafGewapendbeton, b, 3);
    d.DekkingOnder = Element(m.StEig.StaafGewapendbeton, b, 4);
    delen.push_back(d);
    std::vector<double> Mb, Vb;
    std::optional<Krachtsverdeling2D> ander;
    if (b != kv.Staaf) ander = KrachtsverdelingVanSlot2D(m, r, b, slot, n);
    const Krachtsverdeling2D& eigen = ander ? *ander : kv;
    Mb.assign(eigen.MomentVerdeling.begin(), eigen.MomentVerdeling.begin() + n + 1);
    Vb.assign(eigen.DwarsKrachtVerdeling.begin(), eigen.DwarsKrachtVerdeling.begin() + n + 1);
    // A moment of rounding size at a support must not stand in the way of the shift.
    double grootste = 0;
    for (double x : Mb) grootste = std::max(grootste, std::abs(x));
    ZetRuisOpNul(Mb);
    ZetRuisOpNul(Vb);
    // The moments at the special places between the points (a peak under a point load).
    const int deel = static_cast<int>(delen.size()) - 1;
    auto ruisVrij = [grootste](double x) { return std::abs(x) <= 1e-9 * grootste ? 0.0 : x; };
    for (const Krachtsverdeling2D::TussenPunt& t : eigen.TussenPunten) {
      tussen.push_back({deel, t.x, ruisVrij(t.Voor[2])});
      if (t.Na[2] != t.Voor[2]) tussen.push_back({deel, t.x, ruisVrij(t.Na[2])});
    }
    M.insert(M.end(), Mb.begin(), Mb.end());
    V.insert(V.end(), Vb.begin(), Vb.end());
  }
  // 4. Shift and reduce over the whole beam; the bar's slice.
  const VerschovenLijnen l = VerschuifMomentenLijn(delen, n, M, tussen);
  const std::size_t van = static_cast<std::size_t>(keten.Plaats(kv.Staaf)) * static_cast<std::size_t>(n + 1);
  for (std::size_t i = 0; i <= static_cast<std::size_t>(n); ++i) {
    uit.WapeningVerdeling1[i] = l.Positief[van + i];
    uit.WapeningVerdeling2[i] = l.Negatief[van + i];
  }
  if (m.MateriaalfactorenEurocode) {
    const std::vector<double> Vr = ReduceerDwarskrachtLijn(delen, n, M, V);
    for (std::size_t i = 0; i <= static_cast<std::size_t>(n); ++i) uit.CombinatieStaafVerdeling[i] = Vr[van + i];
  }
  return uit;
}

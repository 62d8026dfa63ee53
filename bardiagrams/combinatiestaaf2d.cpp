#include "bardiagrams/combinatiestaaf2d.h"

#include <array>
#include <cmath>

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
  for (int b : keten.Staven) {
    BalkDeel d;
    d.Lengte = b == kv.Staaf ? kv.StaafLengte : StaafEindenEnLengte2D(m, b, Excentriciteit::Met).Lengte;
    d.HoogteI = Element(m.StEig.SE, b, 1), d.HoogteJ = Element(m.StEig.SE, b, 2);
    d.DekkingBoven = Element(m.StEig.StaafGewapendbeton, b, 3);
    d.DekkingOnder = Element(m.StEig.StaafGewapendbeton, b, 4);
    delen.push_back(d);
    std::vector<double> Mb, Vb;
    if (b == kv.Staaf) {
      Mb.assign(kv.MomentVerdeling.begin(), kv.MomentVerdeling.begin() + n + 1);
      Vb.assign(kv.DwarsKrachtVerdeling.begin(), kv.DwarsKrachtVerdeling.begin() + n + 1);
    } else {
      const Krachtsverdeling2D ander = KrachtsverdelingVanSlot2D(m, r, b, slot, n);
      Mb.assign(ander.MomentVerdeling.begin(), ander.MomentVerdeling.begin() + n + 1);
      Vb.assign(ander.DwarsKrachtVerdeling.begin(), ander.DwarsKrachtVerdeling.begin() + n + 1);
    }
    // A moment of rounding size at a support must not stand in the way of the shift.
    ZetRuisOpNul(Mb);
    ZetRuisOpNul(Vb);
    M.insert(M.end(), Mb.begin(), Mb.end());
    V.insert(V.end(), Vb.begin(), Vb.end());
  }
  // 4. Shift and reduce over the whole beam; the bar's slice.
  const VerschovenLijnen l = VerschuifMomentenLijn(delen, n, M);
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

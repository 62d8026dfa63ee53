#include "bardiagrams/staafketen.h"

#include <algorithm>
#include <map>

int StaafKeten::Plaats(int staaf) const {
  const auto i = std::find(Staven.begin(), Staven.end(), staaf);
  return i == Staven.end() ? -1 : static_cast<int>(i - Staven.begin());
}

namespace {

struct Zoeker {
  const std::vector<std::array<int, 2>>& knopen;
  std::map<int, std::vector<int>> perKnoop;  // node → the chain bars that end in it

  std::array<int, 2> Einden(int b) const { return knopen[static_cast<std::size_t>(b - 1)]; }
  /// The one other chain bar at node k, 0 when there is none or more than one.
  int Buur(int k, int b) const {
    const auto i = perKnoop.find(k);
    if (i == perKnoop.end() || i->second.size() != 2) return 0;
    return i->second[0] == b ? i->second[1] : i->second[0];
  }
};

}  // namespace

StaafKeten ZoekStaafKeten(int staaf, const std::vector<std::array<int, 2>>& eindKnopen,
                          const std::function<bool(int)>& inKeten) {
  StaafKeten keten;
  keten.Staven = {staaf};
  const int aantal = static_cast<int>(eindKnopen.size());
  if (staaf < 1 || staaf > aantal || !inKeten(staaf)) return keten;

  // 1. The chain bars at every node.
  Zoeker z{eindKnopen, {}};
  for (int b = 1; b <= aantal; ++b) {
    if (!inKeten(b)) continue;
    const auto e = z.Einden(b);
    z.perKnoop[e[0]].push_back(b);
    if (e[1] != e[0]) z.perKnoop[e[1]].push_back(b);
  }

  // 2. Walk from the bar through one of its ends until a free end; `via` is the node the
  //    walk enters a bar by. Returns the bars met (not the bar itself) and the node by
  //    which the last one is left.
  auto loop = [&](int knoop, std::vector<int>& gezien) {
    std::vector<int> pad;
    int b = staaf;
    while (true) {
      const int volgende = z.Buur(knoop, b);
      if (volgende == 0 || std::find(gezien.begin(), gezien.end(), volgende) != gezien.end()) break;
      gezien.push_back(volgende);
      pad.push_back(volgende);
      const auto e = z.Einden(volgende);
      knoop = e[0] == knoop ? e[1] : e[0];
      b = volgende;
    }
    return pad;
  };
  const auto eigen = z.Einden(staaf);
  std::vector<int> gezien{staaf};
  const std::vector<int> achter = loop(eigen[0], gezien);  // beyond node I
  const std::vector<int> voor = loop(eigen[1], gezien);    // beyond node J
  // 3. In order from the free end beyond node I to the free end beyond node J.
  keten.Staven.assign(achter.rbegin(), achter.rend());
  keten.Staven.push_back(staaf);
  keten.Staven.insert(keten.Staven.end(), voor.begin(), voor.end());

  // 4. The direction: each bar should enter by its node I the node its predecessor left by
  //    its node J. Walk the order and count the bars that run the other way.
  int tegen = 0;
  for (std::size_t i = 1; i < keten.Staven.size(); ++i) {
    const auto a = z.Einden(keten.Staven[i - 1]), b = z.Einden(keten.Staven[i]);
    const int gedeeld = (a[0] == b[0] || a[0] == b[1]) ? a[0] : a[1];
    const bool aVooruit = a[1] == gedeeld, bVooruit = b[0] == gedeeld;
    if (aVooruit != bVooruit) ++tegen;
  }
  keten.Tegengesteld = tegen > 0;
  // When every bar runs against the walk, the walk itself is the wrong way round.
  if (keten.Staven.size() > 1) {
    const auto eerste = z.Einden(keten.Staven.front()), tweede = z.Einden(keten.Staven[1]);
    const bool eersteVooruit = eerste[1] == tweede[0] || eerste[1] == tweede[1];
    if (!keten.Tegengesteld && !eersteVooruit) std::reverse(keten.Staven.begin(), keten.Staven.end());
  }
  return keten;
}

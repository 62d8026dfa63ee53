#include "influencelines/rijdendelast2d.h"

#include <algorithm>
#include <cmath>

#include "influencelines/invloedslijnmodel2d.h"

void AangrenzendeStaven(const InvloedslijnModel2D& im, int staaf, bool omgekeerd, std::vector<int>& voor,
                        std::vector<int>& na) {
  const Model& o = im.origineel;
  voor.clear(), na.clear();
  const auto kb = o.StaafKnopen[static_cast<std::size_t>(staaf - 1)];
  for (int b = 1; b <= o.AantalStaven; ++b) {
    if (b == staaf) continue;
    const auto k = o.StaafKnopen[static_cast<std::size_t>(b - 1)];
    // Walking with the local axis: before it the bars ending at node I, after it those
    // starting at node J; against it the other way round.
    if (!omgekeerd) {
      if (k[1] == kb[0]) voor.push_back(b);
      if (k[0] == kb[1]) na.push_back(b);
    } else {
      if (k[0] == kb[1]) voor.push_back(b);
      if (k[1] == kb[0]) na.push_back(b);
    }
  }
}

std::vector<InvloedPas2D> RijdendeLast2D(const InvloedslijnModel2D& im, const InvloedsOrdinaten2D& ord) {
  const Model& o = im.origineel;
  const bool omgekeerd = o.OmgekeerdeLooprichting;
  const int m = std::max(o.AantalLastStelsels, 0);
  std::vector<std::array<double, 2>> trein;  // place, size
  for (int w = 1; w <= m; ++w) {
    const auto& r = o.InvloedslijnLastStelsel[static_cast<std::size_t>(w)];
    trein.push_back({r[1], r[2]});
  }
  constexpr int P = kInvloedsPunten;
  std::vector<double> lengte(static_cast<std::size_t>(o.AantalStaven) + 1, 0.0);  // [bar]
  for (int b = 1; b <= o.AantalStaven; ++b) lengte[static_cast<std::size_t>(b)] = LengteOrigineel2D(im, b);
  std::vector<InvloedPas2D> uit;
  std::vector<int> voor, na;
  for (int b = 1; b <= o.AantalStaven; ++b) {
    AangrenzendeStaven(im, b, omgekeerd, voor, na);
    const double L = lengte[static_cast<std::size_t>(b)], dx = L / (P - 1);
    std::size_t iP = 0, iF = 0;
    bool voorW = false, naW = false;
    int pas = 0;
    do {
      InvloedPas2D ps;
      ps.staaf = b;
      ps.pas = ++pas;
      ps.som.assign(P, {0, 0, 0});
      auto tel = [&](int staaf, int punt, double grootte, std::array<double, 3>& s) {
        const auto& a = ord[static_cast<std::size_t>(staaf - 1)][static_cast<std::size_t>(punt - 1)];
        for (int q = 0; q < 3; ++q) s[q] += grootte * a[q];
      };
      for (int p = 1; p <= P; ++p) {
        auto& s = ps.som[static_cast<std::size_t>(p - 1)];
        for (const auto& [plaats, grootte] : trein) {
          const int o_m = static_cast<int>(std::nearbyint(plaats / (dx > 0 ? dx : 1.0)));
          const int q = omgekeerd ? p - o_m : p + o_m;
          if (q >= 1 && q <= P) {
            tel(b, q, grootte, s);
            continue;
          }
          // Beyond the bar: its place from node I along the bar (negative before node I).
          const double x = (p - 1) * dx + (omgekeerd ? -plaats : plaats);
          const bool voorbijI = q < 1;
          // Beyond node I lies the preceding bar when walking with the axis, else the following.
          const bool isVoor = voorbijI != omgekeerd;
          const std::vector<int>& lijst = isVoor ? voor : na;
          const std::size_t idx = isVoor ? iP : iF;
          if (idx >= lijst.size()) continue;
          const int a = lijst[idx];
          const double dxA = lengte[static_cast<std::size_t>(a)] / (P - 1);
          // A bar before node I is met at its node J (walking with the axis) or its node I.
          const auto ka = o.StaafKnopen[static_cast<std::size_t>(a - 1)];
          const auto kb = o.StaafKnopen[static_cast<std::size_t>(b - 1)];
          const double afstand = voorbijI ? -x : x - L;
          const bool vanafJ = voorbijI ? ka[1] == kb[0] : ka[1] == kb[1];
          const int stappen = static_cast<int>(std::nearbyint(afstand / (dxA > 0 ? dxA : 1.0)));
          const int punt = vanafJ ? P - stappen : 1 + stappen;
          if (punt >= 1 && punt <= P) tel(a, punt, grootte, s);
          else (isVoor ? voorW : naW) = true;
        }
      }
      ps.voorWaarschuwing = voorW;
      ps.naWaarschuwing = naW;
      uit.push_back(std::move(ps));
      if (m == 1) {
        iP = voor.size(), iF = na.size();
      } else {
        ++iP, ++iF;
      }
    } while (iP < voor.size() || iF < na.size());
  }
  // Rounding noise to 0, the rule of the numeric report's forces: a force of at most 1e-9 of
  // the largest force of the line, a moment of at most 1e-9 of its largest moment or of that
  // force times the longest bar; a section force that is 0 never shows as "-3.68E-16".
  double kracht = 0, moment = 0, langste = 0;
  for (int b = 1; b <= o.AantalStaven; ++b) langste = std::max(langste, lengte[static_cast<std::size_t>(b)]);
  for (const auto& ps : uit)
    for (const auto& s : ps.som) {
      kracht = std::max({kracht, std::fabs(s[0]), std::fabs(s[1])});
      moment = std::max(moment, std::fabs(s[2]));
    }
  moment = std::max(moment, kracht * langste);
  for (auto& ps : uit)
    for (auto& s : ps.som)
      for (int q = 0; q < 3; ++q)
        if (std::fabs(s[q]) <= 1e-9 * (q == 2 ? moment : kracht)) s[q] = 0.0;
  return uit;
}

InvloedExtremen2D ExtremenVan(const InvloedslijnModel2D& im, const std::vector<InvloedPas2D>& passen) {
  InvloedExtremen2D e;
  for (int q = 0; q < 3; ++q) e.max[q].waarde = -1e50, e.min[q].waarde = 1e50;
  for (const auto& ps : passen) {
    const double dx = LengteOrigineel2D(im, ps.staaf) / (kInvloedsPunten - 1);
    for (int p = 1; p <= kInvloedsPunten; ++p) {
      const auto& s = ps.som[static_cast<std::size_t>(p - 1)];
      for (int q = 0; q < 3; ++q) {
        if (s[q] > e.max[q].waarde) e.max[q] = {s[q], ps.staaf, (p - 1) * dx};
        if (s[q] < e.min[q].waarde) e.min[q] = {s[q], ps.staaf, (p - 1) * dx};
      }
    }
  }
  return e;
}

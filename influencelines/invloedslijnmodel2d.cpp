#include "influencelines/invloedslijnmodel2d.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "core/tabelelement.h"
#include "geometry/staafgeometrie.h"
#include "model/modeltabellen.h"
#include "model/tabellenopmaat.h"

namespace {

struct Lijn {
  int staaf = 0;
  double plaats = 0;
};

std::vector<Lijn> LijnenInvloedslijnmodel2d(const Model& m) {
  std::vector<Lijn> l;
  for (int k = 1; k <= m.AantalInvloedslijnen; ++k)
    l.push_back({m.Invloedslijnen.StaafNr[static_cast<std::size_t>(k)],
                 m.Invloedslijnen.Plaats[static_cast<std::size_t>(k)]});
  return l;
}

/// Appends a copy of the per-bar data of bar `bron` for a new bar from node i to node j.
int VoegStaafToe(Model& k, const Model& o, int bron, int i, int j) {
  // The new bar's number follows the count, also when a table holds a spare row.
  const std::size_t nieuw = static_cast<std::size_t>(k.AantalStaven) + 1;
  k.StaafKnopen.resize(nieuw - 1);
  k.StaafKnopen.push_back({i, j});
  std::vector<double> se = Elem(o.StEig.SE, static_cast<std::size_t>(bron - 1));
  if (se.size() > 11) se[11] = 0;
  k.StEig.SE.resize(nieuw - 1);
  k.StEig.SE.push_back(se);
  k.StEig.PrismatischeStaaf.resize(nieuw + 1, true);
  k.StEig.PrismatischeStaaf[nieuw] = IsPrismatisch(o, bron);
  TStaafAansluitingen a;
  a.AanSluitStijfheid = {VrijeWaarde, VrijeWaarde, VrijeWaarde, VrijeWaarde};
  k.StaafAansluitingen.resize(nieuw - 1, a);
  k.StaafAansluitingen.push_back(a);
  k.Excentriciteiten.resize(nieuw - 1, std::vector<double>(4, 0.0));
  k.Excentriciteiten.push_back(std::vector<double>(4, 0.0));
  if (!o.StEig.Draad.empty()) {
    k.StEig.Draad.resize(nieuw - 1);
    k.StEig.Draad.push_back(Elem(o.StEig.Draad, static_cast<std::size_t>(bron - 1)));
  }
  for (int e = 0; e < o.AantalBeddingStaven; ++e)
    if (Elem(o.Bedding.BeddingStaafNr, static_cast<std::size_t>(e)) == bron) {
      k.Bedding.BeddingStaafNr.push_back(static_cast<int>(nieuw));
      k.Bedding.BeddingGrootte.push_back(Elem(o.Bedding.BeddingGrootte, static_cast<std::size_t>(e)));
      ++k.AantalBeddingStaven;
      break;
    }
  ++k.AantalStaven;
  return k.AantalStaven;
}

int VoegKnoopToe(Model& k, double x, double y) {
  ++k.AantalKnopen;
  const std::size_t n = static_cast<std::size_t>(k.AantalKnopen);  // the new node's number
  k.KnoopCoordinaten.resize(n - 1);
  k.KnoopCoordinaten.push_back({x, y});
  k.Opleggingen.resize(n, std::vector<double>(3, VrijeWaarde));
  k.Opleggingen.push_back(std::vector<double>(3, VrijeWaarde));
  k.RolOplegging.resize(n - 1, false);
  k.RolOplegging.push_back(false);
  k.RolHoek.resize(n, 0.0);
  k.RolHoek.push_back(0.0);
  return k.AantalKnopen;
}

}  // namespace

int VerwijderDubbeleInvloedslijnen(Model& m) {
  std::vector<Lijn> l = LijnenInvloedslijnmodel2d(m);
  std::stable_sort(l.begin(), l.end(), [](const Lijn& a, const Lijn& b) {
    return a.staaf != b.staaf ? a.staaf < b.staaf : a.plaats < b.plaats;
  });
  std::vector<Lijn> uit;
  for (const Lijn& x : l)
    if (uit.empty() || uit.back().staaf != x.staaf || uit.back().plaats != x.plaats) uit.push_back(x);
  const int weg = static_cast<int>(l.size() - uit.size());
  m.AantalInvloedslijnen = static_cast<int>(uit.size());
  m.Invloedslijnen.StaafNr.assign(uit.size() + 1, 0);
  m.Invloedslijnen.Plaats.assign(uit.size() + 1, 0.0);
  for (std::size_t k = 0; k < uit.size(); ++k) {
    m.Invloedslijnen.StaafNr[k + 1] = uit[k].staaf;
    m.Invloedslijnen.Plaats[k + 1] = uit[k].plaats;
  }
  return weg;
}

void SorteerLastStelsel(Model& m) {
  const std::size_t n = static_cast<std::size_t>(std::max(m.AantalLastStelsels, 0));
  if (m.InvloedslijnLastStelsel.size() < n + 1) m.InvloedslijnLastStelsel.resize(n + 1, {0, 0, 0});
  std::stable_sort(m.InvloedslijnLastStelsel.begin() + 1, m.InvloedslijnLastStelsel.begin() + 1 + static_cast<std::ptrdiff_t>(n),
                   [](const std::array<double, 3>& a, const std::array<double, 3>& b) { return a[1] < b[1]; });
}

InvloedslijnModel2D VoegInvloedslijnKnopenToe(const Model& m) {
  InvloedslijnModel2D im;
  // 1. The entered model, lines sorted and without repeats; the calculation's copy.
  im.origineel = m;
  VerwijderDubbeleInvloedslijnen(im.origineel);
  const Model& o = im.origineel;
  Model& k = im.uitgebreid;
  k = o;
  const int n = o.AantalInvloedslijnen;
  const int S0 = o.AantalStaven;
  im.segmenten.resize(static_cast<std::size_t>(S0));
  for (int b = 1; b <= S0; ++b) im.segmenten[static_cast<std::size_t>(b - 1)] = {b};
  // No loads but the unit jumps: three base cases per line, no self weight, no combinations.
  k.EigenGewichtBerekenen = false;
  k.AantalCombinaties = 0;
  k.AantalBasisBelastingen = 3 * n;
  k.KnoopBelastingen.assign(static_cast<std::size_t>(3 * n + 1), {});
  k.GekoppeldeKnopen.assign(static_cast<std::size_t>(n + 1), GekoppeldeKNP{});
  k.AantalGekoppeldeKnopen = n;
  k.GekoppeldeKnopenBerekenen = n > 0;
  k.PlastischeScharnierenBerekenen = false;
  for (auto& a : k.StaafAansluitingen) a.PlastischScharnier = {false, false};
  // A prescribed displacement of a support is a load: in the unit cases every prescribed
  // direction is held at 0, or its settlement would be added to every ordinate.
  for (auto& r : k.Opleggingen)
    for (double& v : r)
      if (IsVoorgeschreven(v)) v = 0;

  // 2. Every bar that carries lines, its lines in order of place.
  const auto lijnen = LijnenInvloedslijnmodel2d(o);
  for (int i = 0; i < n;) {
    const int s = lijnen[static_cast<std::size_t>(i)].staaf;
    int j = i;
    while (j < n && lijnen[static_cast<std::size_t>(j)].staaf == s) ++j;
    if (s < 1 || s > S0)
      throw InvloedslijnFout("Influence line " + std::to_string(i + 1) + " lies on bar " + std::to_string(s) +
                             ", which the model does not have (1 to " + std::to_string(S0) + ").");
    const StaafEinden2D e = StaafEindenEnLengte2D(o, s, Excentriciteit::Met);
    const double L = e.Lengte, v = 0.01 * L, cs = e.Cos(), sn = e.Sin();
    if (!(L > 0)) throw InvloedslijnFout("Influence line " + std::to_string(i + 1) + " lies on bar " + std::to_string(s) + ", which has no length.");
    const int nI = o.StaafKnopen[static_cast<std::size_t>(s - 1)][0], nJ = o.StaafKnopen[static_cast<std::size_t>(s - 1)][1];
    const auto aansluiting = Aansluiting2D(o, s);
    std::vector<double> exc = Elem(o.Excentriciteiten, static_cast<std::size_t>(s - 1));
    exc.resize(4, 0.0);
    auto& seg = im.segmenten[static_cast<std::size_t>(s - 1)];
    int vorigeAfh = 0;
    bool binnen = false, beginGedaan = false, eindGedaan = false;
    double vorigePlaats = -1;
    for (int l = i; l < j; ++l) {
      double a = lijnen[static_cast<std::size_t>(l)].plaats;
      if (!(a >= -1e-9 * L && a <= L * (1 + 1e-9)))
        throw InvloedslijnFout("The place " + std::to_string(a) + " of influence line " + std::to_string(l + 1) +
                               " lies outside bar " + std::to_string(s) + " (length " + std::to_string(L) + ").");
      a = std::clamp(a, 0.0, L);
      // A place near an end is that end: the section is the bar's end face, also where the
      // node holds a support (the support's reaction stays with the node, the bar's end
      // force is the section's).
      const bool opI = a <= v, opJ = !opI && a >= L - v;
      if (opI) a = 0;
      if (opJ) a = L;
      k.Invloedslijnen.Plaats[static_cast<std::size_t>(l + 1)] = a;
      if ((opI && beginGedaan) || (opJ && eindGedaan) || (!opI && !opJ && std::fabs(a - vorigePlaats) <= 1e-9 * L) ||
          eindGedaan)
        throw InvloedslijnFout("Influence lines " + std::to_string(l) + " and " + std::to_string(l + 1) +
                               " fall on one section of bar " + std::to_string(s) + ".");
      vorigePlaats = a;
      GekoppeldeKNP& g = k.GekoppeldeKnopen[static_cast<std::size_t>(l + 1)];
      g.T = {{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}};
      // Jumps of the face after the section against the face before it.
      double teken = 1;
      if (opI) {
        g.OnAfhKnoop = nI;
        g.AfhKnoop = VoegKnoopToe(k, o.KnoopCoordinaten[static_cast<std::size_t>(nI - 1)][0],
                                  o.KnoopCoordinaten[static_cast<std::size_t>(nI - 1)][1]);
        k.StaafKnopen[static_cast<std::size_t>(s - 1)][0] = g.AfhKnoop;
        beginGedaan = true;
      } else if (opJ) {
        g.OnAfhKnoop = nJ;
        g.AfhKnoop = VoegKnoopToe(k, o.KnoopCoordinaten[static_cast<std::size_t>(nJ - 1)][0],
                                  o.KnoopCoordinaten[static_cast<std::size_t>(nJ - 1)][1]);
        if (!binnen) {
          k.StaafKnopen[static_cast<std::size_t>(s - 1)][1] = g.AfhKnoop;
        } else {
          seg.push_back(VoegStaafToe(k, o, s, vorigeAfh, g.AfhKnoop));
        }
        eindGedaan = true;
        teken = -1;  // the dependent node is the face before the section
      } else {
        const double x = e.X1 + a * cs, y = e.Y1 + a * sn;
        g.OnAfhKnoop = VoegKnoopToe(k, x, y);
        g.AfhKnoop = VoegKnoopToe(k, x, y);
        if (!binnen) k.StaafKnopen[static_cast<std::size_t>(s - 1)][1] = g.OnAfhKnoop;
        else seg.push_back(VoegStaafToe(k, o, s, vorigeAfh, g.OnAfhKnoop));
        binnen = true;
        vorigeAfh = g.AfhKnoop;
      }
      g.C = {{{teken * cs, teken * sn}, {teken * sn, -teken * cs}, {-teken, 0}}};
    }
    if (binnen && !eindGedaan) seg.push_back(VoegStaafToe(k, o, s, vorigeAfh, nJ));

    // 3. The segments: node-I data with the first, node-J data with the last; tapered
    //    heights by the distance of each end from node I.
    if (seg.size() > 1) {
      const int laatste = seg.back();
      auto& aI = k.StaafAansluitingen[static_cast<std::size_t>(s - 1)].AanSluitStijfheid;
      aI = {aansluiting[0], aansluiting[1], VrijeWaarde, VrijeWaarde};
      k.StaafAansluitingen[static_cast<std::size_t>(laatste - 1)].AanSluitStijfheid = {VrijeWaarde, VrijeWaarde,
                                                                                       aansluiting[2], aansluiting[3]};
      auto& eI = k.Excentriciteiten[static_cast<std::size_t>(s - 1)];
      eI.resize(4, 0.0);
      eI[2] = eI[3] = 0;
      k.Excentriciteiten[static_cast<std::size_t>(laatste - 1)] = {0, 0, exc.size() > 2 ? exc[2] : 0.0,
                                                                   exc.size() > 3 ? exc[3] : 0.0};
      if (!IsPrismatisch(o, s)) {
        const auto se = Elem(o.StEig.SE, static_cast<std::size_t>(s - 1));
        const double hI = Elem(se, 1), hJ = Elem(se, 2);
        for (int b : seg) {
          const auto& kn = k.StaafKnopen[static_cast<std::size_t>(b - 1)];
          auto afstand = [&](int knoop, int einde) {
            const double px = k.KnoopCoordinaten[static_cast<std::size_t>(knoop - 1)][0] +
                              (b == s && einde == 0 ? Elem(exc, 0) : 0.0) + (b == laatste && einde == 1 ? Elem(exc, 2) : 0.0);
            const double py = k.KnoopCoordinaten[static_cast<std::size_t>(knoop - 1)][1] +
                              (b == s && einde == 0 ? Elem(exc, 1) : 0.0) + (b == laatste && einde == 1 ? Elem(exc, 3) : 0.0);
            return std::clamp((px - e.X1) * cs + (py - e.Y1) * sn, 0.0, L);
          };
          if (static_cast<std::size_t>(b - 1) >= k.StEig.SE.size()) continue;
          auto& sb = k.StEig.SE[static_cast<std::size_t>(b - 1)];
          if (sb.size() < 3) sb.resize(3, 0.0);
          sb[1] = hI + (hJ - hI) * afstand(kn[0], 0) / L;
          sb[2] = hI + (hJ - hI) * afstand(kn[1], 1) / L;
        }
      }
    }
    i = j;
  }
  // 4. Node loads sized to the new node count.
  for (auto& r : k.KnoopBelastingen) r.assign(3 * static_cast<std::size_t>(k.AantalKnopen) + 1, 0.0);
  // 5. Every table at the new counts: the unit cases hold no loads of their own.
  MaakTabellenOpMaat(k);
  return im;
}

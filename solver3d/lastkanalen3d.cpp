/*
 * Splits the loads on a bar into four local channels and turns a bending channel into beam-column
 * input. Each record goes through one shared decomposition, which appends to a channel only for a
 * nonzero component or torque. That emptiness matters later: the fixed-end step passes over a
 * plane whose channel is empty and replaces the bending terms of the others.
 */
#include "solver3d/lastkanalen3d.h"

#include <algorithm>
#include <cmath>

namespace {

/// A load along unit direction u (local components) at distance e from the shear centre:
/// its components on the three axes and its torque e·|u⊥|.
template <class Voeg>
void Verdeel(Vec3 u, double e, Voeg&& voeg) {
  const double comp[3] = {u.x, u.y, u.z};
  // Exact zeros are skipped so that an unloaded channel stays empty. With u = (0, 0.6, 0.8) and e
  // = 0.1, y gets 0.6, z gets 0.8 and the torque 0.1 times the load.
  for (int k = 0; k < 3; ++k)
    if (comp[k] != 0.0) voeg(k, comp[k]);
  const double t = e * std::hypot(u.y, u.z);
  if (t != 0.0) voeg(KanaalTorsie, t);
}

void VoegLijnToe(LastKanalen3D& s, Vec3 u, double xa, double xb, double qa, double qb, double e) {
  Verdeel(u, e, [&](int k, double c) { s[static_cast<std::size_t>(k)].lijn.push_back({xa, xb, c * qa, c * qb}); });
}

void VoegPuntToe(LastKanalen3D& s, Vec3 u, double a, double P, double e) {
  Verdeel(u, e, [&](int k, double c) { s[static_cast<std::size_t>(k)].punt.push_back({a, c * P}); });
}

}  // namespace

LastKanalen3D VerdeelOverKanalen3D(const std::vector<StaafLast3D>& lasten, double L) {
  LastKanalen3D s;
  for (const StaafLast3D& l : lasten) {
    const double f = l.f;
    switch (l.soort) {
      case StaafLastSoort3D::EigenGewicht:
        VoegLijnToe(s, l.u[0], 0.0, L, f * l.gewicht, f * l.gewicht, 0.0);
        break;
      case StaafLastSoort3D::Verdeeld: {
        const VerdeeldeLast3D& q = l.verdeeld;
        const double qI[3] = {q.qI.x, q.qI.y, q.qI.z}, qJ[3] = {q.qJ.x, q.qJ.y, q.qJ.z};
        const double e[3] = {q.afstandDC.x, q.afstandDC.y, q.afstandDC.z};
        // One nonzero end is enough, so a triangular load such as 0 to 5 is kept.
        for (std::size_t d = 0; d < 3; ++d)
          if (qI[d] != 0.0 || qJ[d] != 0.0) VoegLijnToe(s, l.u[d], 0.0, L, f * qI[d], f * qJ[d], e[d]);
        break;
      }
      case StaafLastSoort3D::Temperatuur:
        break;
      case StaafLastSoort3D::Punt: {
        const PuntLast3D& p = l.punt;
        // A zero force would still make its channel non-empty, and Leeg() would then report a
        // load.
        if (p.P != 0.0)
          VoegPuntToe(s, l.u[static_cast<std::size_t>(p.richting)], std::clamp(p.a, 0.0, L), f * p.P, p.e);
        break;
      }
      case StaafLastSoort3D::Willekeurig: {
        const WillekeurigeLast3D& w = l.willekeurig;
        if (std::none_of(w.punten.begin(), w.punten.end(), [](const PolyPunt3D& q) { return q.q != 0.0; })) break;
        const Vec3 u = l.u[static_cast<std::size_t>(w.richting)];
        // Written as k + 1 < size because size() - 1 would wrap around on an empty unsigned count.
        for (std::size_t k = 0; k + 1 < w.punten.size(); ++k) {
          const double xa = std::clamp(w.punten[k].x, 0.0, L), xb = std::clamp(w.punten[k + 1].x, 0.0, L);
          // Equal positions mark a step in the load and span no length, so they give no segment.
          if (xb > xa) VoegLijnToe(s, u, xa, xb, f * w.punten[k].q, f * w.punten[k + 1].q, w.e);
        }
        break;
      }
    }
  }
  return s;
}

BalkKolomLasten BalkKolomLastenVlak3D(const LastKanaal3D& k, double kromming) {
  BalkKolomLasten l;
  for (const LijnSegment& s : k.lijn)
    if (s.xb > s.xa) l.lijnen.push_back({s.xa, s.xb, s.qa, s.qb});
  for (const PuntKracht& p : k.punt) l.punten.push_back({p.a, p.P});
  l.kromming = kromming;
  return l;
}

void ZetBalkKolomVastVast3D(const StaafGegevens3D& s, double L, double N, const LastKanalen3D& k, Vec12& t) {
  for (BuigVlak3D vlak : {BuigVlak3D::XY, BuigVlak3D::XZ}) {
    const LastKanaal3D& kanaal = k[vlak == BuigVlak3D::XY ? KanaalY : KanaalZ];
    if (kanaal.Leeg()) continue;
    const Vec4 f = BalkKolomVastVast(BalkKolomVlak3D(s, L, N, vlak), BalkKolomLastenVlak3D(kanaal, 0));
    const VlakIndices3D v = BuigVlakIndices3D(vlak);
    // Assigned, not added: the beam-column result replaces what t held for this plane, while axial
    // and torsion terms stay.
    for (int i = 0; i < 4; ++i) t[v.idx[i]] = v.teken[i] * f[i];
  }
}

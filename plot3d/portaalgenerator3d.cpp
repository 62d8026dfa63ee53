#include "plot3d/portaalgenerator3d.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <utility>

#include "model/model.h"
#include "model/modeltabellen.h"
#include "model/modeltypes.h"
#include "model/nummering.h"
#include "plot3d/vlakkeportalen3d.h"
#include "solver3d/staafgeometrie3d.h"
#include "texts/localizer.h"

namespace {

std::string TekstPG3D(int taalOffset, int n) { return TResourceLocalizer::Tekst(taalOffset, n); }

// The six support values of a generated node from the portal node's x, y and rotation.
std::vector<double> OpleggingVanPortaal3D(const std::array<double, 3>& o) {
  if (o[0] == 0 && o[1] == 0 && o[2] == 0) return std::vector<double>(6, 0.0);
  if (o[0] == 0 && o[1] == 0) return {0, 0, 0, VrijeWaarde, VrijeWaarde, VrijeWaarde};
  return std::vector<double>(6, VrijeWaarde);
}

// Bar `s` (from 1) gets the ends and the section row and name.
void ZetPortaalStaaf3D(Model& m, int s, int i, int j, const std::vector<double>& sectie, const std::string& naam) {
  const std::size_t b = static_cast<std::size_t>(s - 1);
  m.StaafKnopen[b] = {i, j};
  if (b < m.StEig.SE.size()) {
    auto& rij = m.StEig.SE[b];
    for (std::size_t k = 0; k < rij.size() && k < sectie.size(); ++k) rij[k] = sectie[k];
  }
  if (b < m.StEig.STAAFTYPE.size()) m.StEig.STAAFTYPE[b] = naam;
}

// The roll angle [rad] that makes the strong axis of a bar in a portal the normal of the
// portal's plane (axis 0 X, 1 Y, 2 Z), so that the bar bends about it in that plane: local
// y when Iyy is not below Izz (the section libraries give Iyy the strong axis), else local
// z. Of the two angles the one in (−90°, 90°]. The bar lies in the plane (ends `i`, `j`);
// one without length keeps 0.
double SterkeAsInVlak3D(const Vec3& i, const Vec3& j, int normaalAs, double Iyy, double Izz) {
  const Vec3 n = normaalAs == 0 ? Vec3{1, 0, 0} : normaalAs == 1 ? Vec3{0, 1, 0} : Vec3{0, 0, 1};
  LokaleAssen3D a;
  try {
    a = LokaleAssen3DUitRichting(j - i, 0.0);
  } catch (const StaafZonderLengte3D&) {
    return 0.0;
  }
  // y = cos β·y₀ + sin β·z₀ is n for β = atan2(n·z₀, n·y₀); z is n a quarter turn further.
  const double halfPi = std::acos(0.0), pi = 2.0 * halfPi;
  double beta = std::atan2(Dot(n, a.z), Dot(n, a.y));
  if (Izz > Iyy) beta += halfPi;
  // Round off the last bits of a bar along an axis: 0 and 90° stand as typed.
  const double kwart = std::round(beta / halfPi);
  if (std::fabs(beta - kwart * halfPi) < 1e-12) beta = kwart * halfPi;
  while (beta > halfPi) beta -= pi;
  while (beta <= -halfPi) beta += pi;
  return beta;
}

}  // namespace

Portaal2D PortaalUitModel2D(const Model& p, int koppelStaven, const std::vector<bool>& doorkoppelen) {
  Portaal2D u;
  const int n = p.AantalKnopen;
  u.knopen = GetekendeKnopen(p);
  u.knopen.resize(static_cast<std::size_t>(std::max(n, 0)));
  for (int k = 1; k <= n; ++k) {
    u.opleggingen.push_back({Oplegging(p, k, 0), Oplegging(p, k, 1), Oplegging(p, k, 2)});
    u.doorkoppelen.push_back(static_cast<std::size_t>(k - 1) < doorkoppelen.size() && doorkoppelen[static_cast<std::size_t>(k - 1)]);
  }
  const int totaal = p.AantalStaven;
  const int eigen = std::max(0, totaal - std::max(koppelStaven, 0));
  auto sectie = [&](int s) {
    return p.StEig.SE[static_cast<std::size_t>(s - 1)];
  };
  auto naam = [&](int s) {
    return p.StEig.STAAFTYPE[static_cast<std::size_t>(s - 1)];
  };
  for (int s = 1; s <= eigen; ++s) {
    u.staven.push_back(p.StaafKnopen[static_cast<std::size_t>(s - 1)]);
    u.secties.push_back(sectie(s));
    u.sectieNamen.push_back(naam(s));
  }
  for (int s = eigen + 1; s <= totaal; ++s) {
    u.koppelSecties.push_back(sectie(s));
    u.koppelNamen.push_back(naam(s));
  }
  return u;
}

std::string ControleerPortaalOpties3D(const Model& m, const PortaalOpties3D& o, int t) {
  if (o.aantalPortalen < 1) return TekstPG3D(t, 9561);
  if (!std::isfinite(o.afstand) || !std::isfinite(o.start)) return TekstPG3D(t, 9562);
  if (o.startKnoop < 1 || o.startKnoop > m.AantalKnopen + 1)
    return TekstPG3D(t, 9563) + std::to_string(m.AantalKnopen + 1);
  if (o.startStaaf < 1 || o.startStaaf > m.AantalStaven + 1)
    return TekstPG3D(t, 9564) + std::to_string(m.AantalStaven + 1);
  if (o.richting < 0 || o.richting > 2) return TekstPG3D(t, 9562);
  return {};
}

bool PortaalVervangt3D(const Model& m, const PortaalOpties3D& o) {
  return o.startKnoop <= m.AantalKnopen || o.startStaaf <= m.AantalStaven;
}

PortaalUitkomst3D GenereerPortalen3D(Model& m, const Portaal2D& portaal, const PortaalOpties3D& o, int t) {
  PortaalUitkomst3D u;
  u.volgendeKnoop = o.startKnoop, u.volgendeStaaf = o.startStaaf;
  u.fout = ControleerPortaalOpties3D(m, o, t);
  if (!u.fout.empty()) return u;
  const int n = static_cast<int>(portaal.knopen.size());
  if (n == 0) {
    u.fout = TekstPG3D(t, 9565);
    return u;
  }
  // 1. Work on a copy: the model changes only when the whole generation succeeds.
  Model w = m;
  for (int s = w.AantalStaven; s >= o.startStaaf; --s) VerwijderenStaaf(w, s);
  for (int s = 0; s < w.AantalStaven; ++s) {
    const auto& sk = w.StaafKnopen[static_cast<std::size_t>(s)];
    if (sk[0] >= o.startKnoop || sk[1] >= o.startKnoop) {
      u.fout = TekstPG3D(t, 9566) + std::to_string(s + 1);
      return u;
    }
  }
  for (int k = w.AantalKnopen; k >= o.startKnoop; --k) VerwijderenKnoop(w, k);

  // 2. The nodes of every portal with their supports.
  const int P = o.aantalPortalen;
  for (int p = 0; p < P; ++p) {
    const double c = o.start + p * o.afstand;
    for (int l = 0; l < n; ++l) {
      const auto& xy = portaal.knopen[static_cast<std::size_t>(l)];
      const int k = w.AantalKnopen + 1;
      TussenVoegenKnoop(w, k);
      const std::array<double, 3> xyz = o.richting == 0   ? std::array<double, 3>{c, xy[0], xy[1]}
                                        : o.richting == 1 ? std::array<double, 3>{xy[0], c, xy[1]}
                                                          : std::array<double, 3>{xy[0], xy[1], c};
      auto& kc = w.KnoopCoordinaten[static_cast<std::size_t>(k - 1)];
      kc.assign(xyz.begin(), xyz.end());
      // The support table of a new job is empty (not even its unused row 0), and an
      // insertion does not grow a table that stops short of the node: it is sized here,
      // or the portal's supports would be lost.
      const auto rij = static_cast<std::size_t>(k);
      if (w.Opleggingen.size() <= rij) w.Opleggingen.resize(rij + 1, std::vector<double>(6, VrijeWaarde));
      w.Opleggingen[rij] = static_cast<std::size_t>(l) < portaal.opleggingen.size()
                               ? OpleggingVanPortaal3D(portaal.opleggingen[static_cast<std::size_t>(l)])
                               : std::vector<double>(6, VrijeWaarde);
    }
  }
  // 3. The portal bars of every portal, then the joining bars between consecutive portals.
  auto nieuweStaaf = [&](int i, int j, const std::vector<double>& sectie, const std::string& naam) {
    const int s = w.AantalStaven + 1;
    TussenVoegenStaaf(w, s);
    ZetPortaalStaaf3D(w, s, i, j, sectie, naam);
  };
  auto uit = [](const auto& v, std::size_t i) { return i < v.size() ? v[i] : typename std::decay_t<decltype(v)>::value_type{}; };
  for (int p = 0; p < P; ++p) {
    const int q = o.startKnoop - 1 + p * n;
    for (std::size_t b = 0; b < portaal.staven.size(); ++b)
      nieuweStaaf(portaal.staven[b][0] + q, portaal.staven[b][1] + q, uit(portaal.secties, b), uit(portaal.sectieNamen, b));
  }
  for (int p = 0; p + 1 < P; ++p) {
    const int q = o.startKnoop - 1 + p * n;
    std::size_t t = 0;
    for (int r = 1; r <= n; ++r) {
      if (!(static_cast<std::size_t>(r - 1) < portaal.doorkoppelen.size() && portaal.doorkoppelen[static_cast<std::size_t>(r - 1)]))
        continue;
      nieuweStaaf(q + r, q + r + n, uit(portaal.koppelSecties, t), uit(portaal.koppelNamen, t));
      ++t;
    }
  }
  // 4. The portal bars bend about their strong axis in the portal's plane: a bar whose roll
  //    angle the portal leaves at 0 gets the angle that does it; a typed one stays.
  const int normaalAs = o.richting == 0 ? 0 : o.richting == 1 ? 1 : 2;
  const int portaalStaven = P * static_cast<int>(portaal.staven.size());
  for (int s = o.startStaaf; s < o.startStaaf + portaalStaven; ++s) {
    auto& rij = w.StEig.SE[static_cast<std::size_t>(s - 1)];
    if (rij.size() < 7 || rij[6] != 0.0) continue;
    const auto [i, j] = w.StaafKnopen[static_cast<std::size_t>(s - 1)];
    auto punt = [&](int k) {
      const auto& c = w.KnoopCoordinaten[static_cast<std::size_t>(k - 1)];
      return Vec3{c[0], c[1], c[2]};
    };
    rij[6] = SterkeAsInVlak3D(punt(i), punt(j), normaalAs, rij[4], rij[5]);
  }

  // 5. A new node on a node that was there goes into it, by the rule and the merge of the
  //    node table (its supports join; the bars take the node that was there), and a new bar
  //    that then joins the same two nodes as a bar there already is not made twice.
  std::vector<int> naar(static_cast<std::size_t>(w.AantalKnopen) + 1, 0);
  for (const auto& [k, l] : SamenvallendeKnoopParen(w))
    if (k < o.startKnoop && l >= o.startKnoop && naar[static_cast<std::size_t>(l)] == 0)
      naar[static_cast<std::size_t>(l)] = k;
  for (int l = w.AantalKnopen; l >= o.startKnoop; --l) {
    const int k = naar[static_cast<std::size_t>(l)];
    if (k == 0) continue;
    VoegKnoopDataSamen(w, k, l);
    VerwijderenKnoop(w, l, k);
    u.samengevoegd.push_back(k);
  }
  std::sort(u.samengevoegd.begin(), u.samengevoegd.end());
  u.samengevoegd.erase(std::unique(u.samengevoegd.begin(), u.samengevoegd.end()), u.samengevoegd.end());
  if (!u.samengevoegd.empty()) {
    auto paar = [&](int s) {
      const auto& sk = w.StaafKnopen[static_cast<std::size_t>(s - 1)];
      return std::make_pair(std::min(sk[0], sk[1]), std::max(sk[0], sk[1]));
    };
    std::set<std::pair<int, int>> verbonden;
    std::vector<int> dubbel;
    for (int s = 1; s <= w.AantalStaven; ++s)
      if (!verbonden.insert(paar(s)).second && s >= o.startStaaf) dubbel.push_back(s);
    for (auto it = dubbel.rbegin(); it != dubbel.rend(); ++it) VerwijderenStaaf(w, *it);
    u.dubbeleStaven = static_cast<int>(dubbel.size());
  }

  // 6. The model takes the result.
  u.knopen = w.AantalKnopen - (o.startKnoop - 1);
  u.staven = w.AantalStaven - (o.startStaaf - 1);
  u.volgendeKnoop = w.AantalKnopen + 1;
  u.volgendeStaaf = w.AantalStaven + 1;
  u.gegenereerd = true;
  m = std::move(w);
  return u;
}

bool ZonderDoorsnede3D(const Model& m, int van, int tot) {
  for (int s = std::max(van, 1); s <= tot; ++s) {
    const std::size_t b = static_cast<std::size_t>(s - 1);
    if (b >= m.StEig.SE.size()) return true;
    const auto& rij = m.StEig.SE[b];
    if (rij.size() < 3 || !(rij[0] > 0) || !(rij[2] > 0)) return true;
  }
  return false;
}

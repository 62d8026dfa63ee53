#include "plot3d/portaalgenerator3d.h"

#include <algorithm>
#include <cmath>

#include "core/localizer.h"
#include "core/model.h"
#include "core/modeltabellen.h"
#include "core/modeltypes.h"
#include "core/nummering.h"
#include "plot3d/vlakkeportalen3d.h"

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
  // 4. The model takes the result.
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

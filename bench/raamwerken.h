#pragma once
// What the benchmark programs share: the regular space frame of the 3D benchmarks (and its
// stiffness system for the benchmarks of the linear system), the plane frame of the
// non-linear 2D benchmark, the best of several timed runs, the CPU time and the peak memory
// of the process.

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstddef>
#include <ctime>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "core/shell.h"
#include "model/model.h"
#include "model/tabellenopmaat.h"
#include "numerics/eigenstelsel.h"
#include "numerics/lineairstelsel.h"
#include "solver3d/eigenstelsel3d.h"

namespace bench {

/// nx × ny bays (6 m × 5 m) and `lagen` storeys (3.5 m); nodes numbered storey by storey.
/// Steel columns and beams [kN, m].
inline Model Raamwerk3D(int nx, int ny, int lagen) {
  Model m;
  m.ProgrammaModus = "Kalvo3D";
  m.EigenGewichtBerekenen = true;
  m.ZwaartekrachtRichting = 'Z';
  m.ZwaartekrachtPositief = false;
  m.AantalBasisBelastingen = 2;
  const int kx = nx + 1, ky = ny + 1, kz = lagen + 1;
  m.AantalKnopen = kx * ky * kz;
  auto nr = [&](int i, int j, int k) { return 1 + i + kx * (j + ky * k); };
  m.KnoopCoordinaten.resize(m.AantalKnopen);
  for (int k = 0; k < kz; ++k)
    for (int j = 0; j < ky; ++j)
      for (int i = 0; i < kx; ++i) m.KnoopCoordinaten[nr(i, j, k) - 1] = {6.0 * i, 5.0 * j, 3.5 * k};
  auto staaf = [&](int a, int b, double A, double It, double Iy, double Iz) {
    m.StaafKnopen.push_back({a, b});
    std::vector<double> se(14, 0.0);
    se[0] = 2.1e8, se[1] = 8.1e7, se[2] = A, se[3] = It, se[4] = Iy, se[5] = Iz, se[7] = 7850;
    m.StEig.SE.push_back(se);
    m.StEig.WelvingZijde.push_back('B');
    m.Scharniercodes3D.push_back({'V', 'V'});
  };
  for (int k = 0; k < lagen; ++k)
    for (int j = 0; j < ky; ++j)
      for (int i = 0; i < kx; ++i) staaf(nr(i, j, k), nr(i, j, k + 1), 1.6e-2, 2.0e-6, 2.5e-4, 8.6e-5);
  const int eersteLigger = static_cast<int>(m.StaafKnopen.size()) + 1;
  for (int k = 1; k < kz; ++k)
    for (int j = 0; j < ky; ++j)
      for (int i = 0; i < kx; ++i) {
        if (i + 1 < kx) staaf(nr(i, j, k), nr(i + 1, j, k), 8.4e-3, 4.0e-7, 2.3e-4, 1.3e-5);
        if (j + 1 < ky) staaf(nr(i, j, k), nr(i, j + 1, k), 8.4e-3, 4.0e-7, 2.3e-4, 1.3e-5);
      }
  m.AantalStaven = static_cast<int>(m.StaafKnopen.size());
  m.Excentriciteiten.assign(m.AantalStaven, std::vector<double>(6, 0.0));
  m.Opleggingen.assign(m.AantalKnopen + 1, std::vector<double>(6, VrijeWaarde));
  for (int j = 0; j < ky; ++j)
    for (int i = 0; i < kx; ++i) m.Opleggingen[nr(i, j, 0)] = {0, 0, 0, 0, 0, 0};
  m.KnoopBelastingen.assign(3, std::vector<double>(6 * m.AantalKnopen + 1, 0.0));
  for (int k = 1; k < kz; ++k) m.KnoopBelastingen[1][6 * (nr(0, 0, k) - 1)] = 10.0;
  auto& V = m.VerdeeldeBelastingen3D;
  V.staafbelX.assign(2, std::vector<belasttypeX>(m.AantalStaven + 1));
  V.staafbelY.assign(2, std::vector<belasttypeY>(m.AantalStaven + 1));
  V.staafbelZ.assign(2, std::vector<belasttypeZ>(m.AantalStaven + 1));
  V.StaafBel3DGlobaal.assign(2, std::vector<bool>(m.AantalStaven + 1, true));
  for (int b = eersteLigger; b <= m.AantalStaven; ++b) V.staafbelZ[0][b - 1] = {-15, -15};
  m.AantalPuntlasten3D.assign(2, {0, 0, 0});
  MaakTabellenOpMaat(m);  // at its counts, as a file read or a calculation road leaves it
  return m;
}

/// The regular grid frame of the cost comparisons with a peer (docs/solver-cost.md, the
/// rows of the grid frames): `lijnenX` × `lijnenY` column lines 5 m apart each way and
/// `lagen` storeys of 3.5 m, fixed feet, every member E = 2.1e8, G = 8.1e7 kN/m², A = 0.01
/// m², Iy = Iz = 1e-4 m⁴, It = 2e-4 m⁴ and steel's density (7 850 kg/m³, its only mass);
/// base case 1 holds at every node above the feet 100 kN down and 10 kN along X and 5 kN
/// along Y, no self weight. Nodes numbered storey by storey, columns first. The
/// equations as entered: 6 · lijnenX · lijnenY · lagen (5·5·4 600, 5·5·16 and 10·10·4
/// 2 400, 12·12·21 18 k, 17·17·32 55 k, 21·21·40 106 k).
inline Model Rooster3D(int lijnenX, int lijnenY, int lagen) {
  Model m;
  m.ProgrammaModus = "Kalvo3D";
  m.EigenGewichtBerekenen = false;
  m.ZwaartekrachtRichting = 'Z';
  m.ZwaartekrachtPositief = false;
  m.AantalBasisBelastingen = 1;
  const int kx = lijnenX, ky = lijnenY, kz = lagen + 1;
  m.AantalKnopen = kx * ky * kz;
  auto nr = [&](int i, int j, int k) { return 1 + i + kx * (j + ky * k); };
  m.KnoopCoordinaten.resize(m.AantalKnopen);
  for (int k = 0; k < kz; ++k)
    for (int j = 0; j < ky; ++j)
      for (int i = 0; i < kx; ++i) m.KnoopCoordinaten[nr(i, j, k) - 1] = {5.0 * i, 5.0 * j, 3.5 * k};
  auto staaf = [&](int a, int b) {
    m.StaafKnopen.push_back({a, b});
    std::vector<double> se(14, 0.0);
    se[0] = 2.1e8, se[1] = 8.1e7, se[2] = 0.01, se[3] = 2e-4, se[4] = 1e-4, se[5] = 1e-4, se[7] = 7850;
    m.StEig.SE.push_back(se);
    m.StEig.WelvingZijde.push_back('B');
    m.Scharniercodes3D.push_back({'V', 'V'});
  };
  for (int k = 0; k < lagen; ++k)
    for (int j = 0; j < ky; ++j)
      for (int i = 0; i < kx; ++i) staaf(nr(i, j, k), nr(i, j, k + 1));
  for (int k = 1; k < kz; ++k)
    for (int j = 0; j < ky; ++j)
      for (int i = 0; i < kx; ++i) {
        if (i + 1 < kx) staaf(nr(i, j, k), nr(i + 1, j, k));
        if (j + 1 < ky) staaf(nr(i, j, k), nr(i, j + 1, k));
      }
  m.AantalStaven = static_cast<int>(m.StaafKnopen.size());
  m.Excentriciteiten.assign(m.AantalStaven, std::vector<double>(6, 0.0));
  m.Opleggingen.assign(m.AantalKnopen + 1, std::vector<double>(6, VrijeWaarde));
  for (int j = 0; j < ky; ++j)
    for (int i = 0; i < kx; ++i) m.Opleggingen[nr(i, j, 0)] = {0, 0, 0, 0, 0, 0};
  m.KnoopBelastingen.assign(2, std::vector<double>(6 * m.AantalKnopen + 1, 0.0));
  for (int k = 1; k < kz; ++k)
    for (int j = 0; j < ky; ++j)
      for (int i = 0; i < kx; ++i) {
        double* f = &m.KnoopBelastingen[0][6 * (nr(i, j, k) - 1)];
        f[0] = 10.0, f[1] = 5.0, f[2] = -100.0;
      }
  auto& V = m.VerdeeldeBelastingen3D;
  V.staafbelX.assign(1, std::vector<belasttypeX>(m.AantalStaven + 1));
  V.staafbelY.assign(1, std::vector<belasttypeY>(m.AantalStaven + 1));
  V.staafbelZ.assign(1, std::vector<belasttypeZ>(m.AantalStaven + 1));
  V.StaafBel3DGlobaal.assign(1, std::vector<bool>(m.AantalStaven + 1, true));
  m.AantalPuntlasten3D.assign(1, {0, 0, 0});
  MaakTabellenOpMaat(m);  // at its counts, as a file read or a calculation road leaves it
  return m;
}

/// The stiffness system of the space frame Raamwerk3D(kolommen − 1, kolommen − 1, lagen)
/// (`rooster`: the grid frame Rooster3D(kolommen, kolommen, lagen)) as the static run
/// numbers it (solver3d/eigenstelsel3d.h), the band row width W of that numbering and the
/// supports with every prescribed value 0. Neither copied nor moved: the system refers to
/// the model.
struct RaamwerkStelsel3D {
  RaamwerkStelsel3D(int kolommen, int lagen, bool rooster = false)
      : model(rooster ? Rooster3D(kolommen, kolommen, lagen) : Raamwerk3D(kolommen - 1, kolommen - 1, lagen)) {
    StilleShell shell;
    stelsel = BouwStijfheidsStelsel3D(model, {}, shell);
    const EigenElementen& el = stelsel->Elementen();
    std::size_t b = 0;
    for (std::size_t e = 0; e < el.Aantal(); ++e) {
      const auto k = el.Knopen(e);
      b = std::max<std::size_t>(b, static_cast<std::size_t>(std::abs(stelsel->positie[k[0]] - stelsel->positie[k[1]])));
    }
    W = 6 * (b + 1);
    randvoorwaarden = stelsel->randvoorwaarden;
    for (Randvoorwaarde& r : randvoorwaarden) r.waarde = 0;
  }
  RaamwerkStelsel3D(const RaamwerkStelsel3D&) = delete;
  RaamwerkStelsel3D& operator=(const RaamwerkStelsel3D&) = delete;

  Model model;
  std::unique_ptr<StijfheidsStelsel> stelsel;
  std::size_t W = 0;
  std::vector<Randvoorwaarde> randvoorwaarden;
};

/// A plane frame of `vakken` bays (6 m) and `lagen` storeys (3.5 m) with fixed bases;
/// nodes numbered storey by storey, bars columns first; steel HE-like columns and IPE-like
/// beams [kN, m]. Base case 1 holds 15 kN/m down on every beam and 10 kN to the right at
/// the left end of every storey.
inline Model Raamwerk2D(int vakken, int lagen) {
  Model m;
  m.ProgrammaModus = "Kalvo2D";
  m.StatischeBerekening = true;
  m.AantalBasisBelastingen = 1;
  m.BasisBelastingTeksten = {"", "Gravity and wind"};
  const int nx = vakken + 1, ny = lagen + 1;
  m.AantalKnopen = nx * ny;
  auto nr = [&](int i, int j) { return 1 + j * nx + i; };
  m.KnoopCoordinaten.resize(m.AantalKnopen);
  for (int j = 0; j < ny; ++j)
    for (int i = 0; i < nx; ++i) m.KnoopCoordinaten[nr(i, j) - 1] = {6.0 * i, 3.5 * j};
  auto staaf = [&](int a, int b, double A, double I) {
    m.StaafKnopen.push_back({a, b});
    std::vector<double> se(12, 0.0);
    se[0] = 2.1e8, se[1] = A, se[2] = I, se[3] = 7850;
    m.StEig.SE.push_back(se);
    TStaafAansluitingen s;
    s.AanSluitStijfheid = {VrijeWaarde, VrijeWaarde, VrijeWaarde, VrijeWaarde};
    m.StaafAansluitingen.push_back(s);
  };
  for (int j = 0; j < lagen; ++j)
    for (int i = 0; i < nx; ++i) staaf(nr(i, j), nr(i, j + 1), 1.6e-2, 2.5e-4);
  for (int j = 1; j < ny; ++j)
    for (int i = 0; i < vakken; ++i) staaf(nr(i, j), nr(i + 1, j), 8.4e-3, 2.3e-4);
  m.AantalStaven = static_cast<int>(m.StaafKnopen.size());
  m.StEig.PrismatischeStaaf.assign(m.AantalStaven + 1, true);
  m.StEig.Draad.resize(m.AantalStaven);
  m.Excentriciteiten.assign(m.AantalStaven + 1, std::vector<double>(4, 0.0));
  m.Opleggingen.assign(m.AantalKnopen + 1, std::vector<double>(3, VrijeWaarde));
  for (int i = 0; i < nx; ++i) m.Opleggingen[nr(i, 0)] = {0, 0, 0};
  m.RolOplegging.assign(m.AantalKnopen + 1, false);
  m.RolHoek.assign(m.AantalKnopen + 1, 0.0);
  m.KnoopBelastingen.assign(2, std::vector<double>(3 * m.AantalKnopen + 1, 0.0));
  for (int j = 1; j < ny; ++j) m.KnoopBelastingen[0][3 * (nr(0, j) - 1)] = 10.0;
  m.StaafVerdeeldeBelastingen.resize(2);
  m.AantalVerdeeldeBelastingen.assign(2, 0);
  m.StaafPuntBelastingen.resize(2);
  m.AantalPuntBelastingen.assign(2, 0);
  m.StaafMomentBelastingen.resize(2);
  m.AantalMomentBelastingen.assign(2, 0);
  m.StaafBlokBelastingen.resize(2);
  m.AantalBlokBelastingen.assign(2, 0);
  m.StaafDriehoekBelastingen.resize(2);
  m.AantalDriehoekBelastingen.assign(2, 0);
  m.AantalTemperatuurBelastingen.assign(2, 0);
  auto& q = m.StaafVerdeeldeBelastingen[0];
  for (int b = lagen * nx + 1; b <= m.AantalStaven; ++b) {
    q.QQSN.push_back(b), q.Q1.push_back(15), q.Q2.push_back(15), q.HQ.push_back(270),
        q.HQGlobaal.push_back(true);
    ++m.AantalVerdeeldeBelastingen[0];
  }
  MaakTabellenOpMaat(m);  // at its counts, as a file read or a calculation road leaves it
  return m;
}

/// The plane grid frame of the cost comparisons with a peer: `vakken` bays of 5 m and
/// `lagen` storeys of 3.5 m, fixed feet, every member E = 2.1e8 kN/m², A = 0.01 m², I = 1e-4
/// m⁴ and steel's density; base case 1 holds at every node above the feet 100 kN down and
/// 10 kN along X. Nodes numbered storey by storey, bars columns first. 50 × 2000: 306 k
/// equations, 202 k bars.
inline Model Rooster2D(int vakken, int lagen) {
  Model m;
  m.ProgrammaModus = "Kalvo2D";
  m.StatischeBerekening = true;
  m.AantalBasisBelastingen = 1;
  m.BasisBelastingTeksten = {"", "Node loads"};
  const int nx = vakken + 1, ny = lagen + 1;
  m.AantalKnopen = nx * ny;
  auto nr = [&](int i, int j) { return 1 + j * nx + i; };
  m.KnoopCoordinaten.resize(m.AantalKnopen);
  for (int j = 0; j < ny; ++j)
    for (int i = 0; i < nx; ++i) m.KnoopCoordinaten[nr(i, j) - 1] = {5.0 * i, 3.5 * j};
  auto staaf = [&](int a, int b) {
    m.StaafKnopen.push_back({a, b});
    std::vector<double> se(12, 0.0);
    se[0] = 2.1e8, se[1] = 0.01, se[2] = 1e-4, se[3] = 7850;
    m.StEig.SE.push_back(se);
    TStaafAansluitingen s;
    s.AanSluitStijfheid = {VrijeWaarde, VrijeWaarde, VrijeWaarde, VrijeWaarde};
    m.StaafAansluitingen.push_back(s);
  };
  for (int j = 0; j < lagen; ++j)
    for (int i = 0; i < nx; ++i) staaf(nr(i, j), nr(i, j + 1));
  for (int j = 1; j < ny; ++j)
    for (int i = 0; i < vakken; ++i) staaf(nr(i, j), nr(i + 1, j));
  m.AantalStaven = static_cast<int>(m.StaafKnopen.size());
  m.StEig.PrismatischeStaaf.assign(m.AantalStaven + 1, true);
  m.StEig.Draad.resize(m.AantalStaven);
  m.Excentriciteiten.assign(m.AantalStaven + 1, std::vector<double>(4, 0.0));
  m.Opleggingen.assign(m.AantalKnopen + 1, std::vector<double>(3, VrijeWaarde));
  for (int i = 0; i < nx; ++i) m.Opleggingen[nr(i, 0)] = {0, 0, 0};
  m.RolOplegging.assign(m.AantalKnopen + 1, false);
  m.RolHoek.assign(m.AantalKnopen + 1, 0.0);
  m.KnoopBelastingen.assign(2, std::vector<double>(3 * m.AantalKnopen + 1, 0.0));
  for (int j = 1; j < ny; ++j)
    for (int i = 0; i < nx; ++i) {
      m.KnoopBelastingen[0][3 * (nr(i, j) - 1)] = 10.0;
      m.KnoopBelastingen[0][3 * (nr(i, j) - 1) + 1] = -100.0;
    }
  m.StaafVerdeeldeBelastingen.resize(2);
  m.AantalVerdeeldeBelastingen.assign(2, 0);
  m.StaafPuntBelastingen.resize(2);
  m.AantalPuntBelastingen.assign(2, 0);
  m.StaafMomentBelastingen.resize(2);
  m.AantalMomentBelastingen.assign(2, 0);
  m.StaafBlokBelastingen.resize(2);
  m.AantalBlokBelastingen.assign(2, 0);
  m.StaafDriehoekBelastingen.resize(2);
  m.AantalDriehoekBelastingen.assign(2, 0);
  m.AantalTemperatuurBelastingen.assign(2, 0);
  MaakTabellenOpMaat(m);  // at its counts, as a file read or a calculation road leaves it
  return m;
}

/// The shortest wall time [s] of `rondes` runs of `run`.
template <class F>
double KortsteTijd(int rondes, F run) {
  double kortste = 0;
  for (int ronde = 0; ronde < rondes; ++ronde) {
    const auto begin = std::chrono::steady_clock::now();
    run();
    const double t = std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
    kortste = ronde == 0 ? t : std::min(kortste, t);
  }
  return kortste;
}

/// CPU seconds of the process so far (every thread).
inline double ProcesTijd() {
  timespec t{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) + 1e-9 * static_cast<double>(t.tv_nsec);
}

/// Starts a new peak of the resident memory of the process.
inline void WisPiek() { std::ofstream("/proc/self/clear_refs") << "5"; }

/// A memory field of /proc/self/status ("VmHWM:", "VmRSS:", …) [MB]; 0 when missing.
inline double StatusMB(const std::string& veld) {
  std::ifstream f("/proc/self/status");
  std::string regel;
  while (std::getline(f, regel))
    if (regel.rfind(veld, 0) == 0) return std::stod(regel.substr(veld.size())) / 1024.0;
  return 0;
}

/// The peak of the resident memory since WisPiek [MB].
inline double PiekGeheugenMB() { return StatusMB("VmHWM:"); }

/// The root-mean-square difference of two sets of displacements (per case a row) relative
/// to the size of the first; absolute when the first is all zero.
template <class Rijen>
double RelatiefVerschil(const Rijen& a, const Rijen& b) {
  double a2 = 0, v2 = 0;
  for (std::size_t c = 0; c < a.size() && c < b.size(); ++c)
    for (std::size_t i = 0; i < a[c].size() && i < b[c].size(); ++i) {
      a2 += a[c][i] * a[c][i];
      v2 += (a[c][i] - b[c][i]) * (a[c][i] - b[c][i]);
    }
  return a2 > 0 ? std::sqrt(v2 / a2) : std::sqrt(v2);
}

}  // namespace bench

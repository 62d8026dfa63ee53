#pragma once
// A small builder of 3D models for the solver tests: nodes, members, supports, springs,
// bedding and loads, with every table at its count before each step (model/tabellenopmaat.h); a test adds
// the rows of a table the builder does not fill for its last node or bar.

#include <algorithm>
#include <array>

#include "model/model.h"
#include "model/tabellenopmaat.h"

namespace kvtest3d {

constexpr double VRIJ = VrijeWaarde;

class ModelBouwer3D {
 public:
  Model m;

  explicit ModelBouwer3D(int basisGevallen = 1) {
    m.ProgrammaModus = "Kalvo3D";
    m.EigenGewichtBerekenen = false;
    m.AantalBasisBelastingen = basisGevallen;
    m.Opleggingen.assign(1, std::vector<double>(6, VRIJ));
    m.KnoopBelastingen.assign(basisGevallen + 1, std::vector<double>(1, 0.0));
    m.VerendeKnopen.KnNr.assign(1, 0);
    m.VerendeKnopen.Veerstijfh.assign(1, {});
    m.AantalPuntlasten3D.assign(basisGevallen, {0, 0, 0});
    m.Puntlasten3D.resize(basisGevallen);
    MaakTabellenOpMaat(m);
  }

  int Knoop(double x, double y, double z) {
    MaakTabellenOpMaat(m);  // the rows of the step before; a test may add its own after
    m.KnoopCoordinaten.push_back({x, y, z});
    m.Opleggingen.push_back(std::vector<double>(6, VRIJ));
    ++m.AantalKnopen;
    for (auto& r : m.KnoopBelastingen) r.resize(6 * m.AantalKnopen + 1, 0.0);
    return m.AantalKnopen;
  }

  /// A member with section values: E, G [F/L²], A [L²], It, Iy, Iz [L⁴], roll angle β.
  int Staaf(int i, int j, double E, double G, double A, double It, double Iy, double Iz,
            double beta = 0) {
    MaakTabellenOpMaat(m);  // the rows of the step before; a test may add its own after
    m.StaafKnopen.push_back({i, j});
    std::vector<double> se(14, 0.0);
    se[0] = E, se[1] = G, se[2] = A, se[3] = It, se[4] = Iy, se[5] = Iz, se[6] = beta;
    m.StEig.SE.push_back(se);
    m.StEig.WelvingZijde.push_back('B');
    m.Scharniercodes3D.push_back({'V', 'V'});
    m.Excentriciteiten.push_back(std::vector<double>(6, 0.0));
    ++m.AantalStaven;
    // The member loads of every case hold the new member too: tests set them by index.
    const std::size_t n = static_cast<std::size_t>(m.AantalStaven);
    auto& V = m.VerdeeldeBelastingen3D;
    for (auto& r : V.staafbelX) r.resize(std::max(r.size(), n));
    for (auto& r : V.staafbelY) r.resize(std::max(r.size(), n));
    for (auto& r : V.staafbelZ) r.resize(std::max(r.size(), n));
    for (auto* t : {&V.staafbelDCX, &V.staafbelDCY, &V.staafbelDCZ})
      for (auto& r : *t) r.resize(std::max(r.size(), n));
    for (auto& r : V.StaafBel3DGlobaal) r.resize(std::max(r.size(), n));
    for (auto& r : m.TemperatuurBelastingen3D) r.resize(std::max(r.size(), n));
    for (auto& w : m.WillekeurigeBelastingen3D)
      for (auto* r : {&w.XRichting, &w.YRichting, &w.ZRichting}) r->resize(std::max(r->size(), n));
    return m.AantalStaven;
  }

  void Scharnier(int b, char codeI, char codeJ) { m.Scharniercodes3D[b - 1] = {codeI, codeJ}; }

  void Excentriciteit(int b, std::array<double, 3> eI, std::array<double, 3> eJ) {
    m.Excentriciteiten[b - 1] = {eI[0], eI[1], eI[2], eJ[0], eJ[1], eJ[2]};
  }

  /// Six support values: 0 fixed, a value prescribed, VRIJ free.
  void Oplegging(int n, std::array<double, 6> v) { m.Opleggingen[n].assign(v.begin(), v.end()); }
  void Inklemming(int n) { Oplegging(n, {0, 0, 0, 0, 0, 0}); }

  void Veer(int n, std::array<double, 6> k) {
    MaakTabellenOpMaat(m);  // the rows of the step before; a test may add its own after
    m.VerendeKnopen.KnNr.push_back(n);
    std::array<double, 7> r{};
    for (int d = 0; d < 6; ++d) r[d + 1] = k[d];
    m.VerendeKnopen.Veerstijfh.push_back(r);
    ++m.AantalVerendeKnopen;
  }

  void Bedding(int b, double ky, double kz) {
    MaakTabellenOpMaat(m);  // the rows of the step before; a test may add its own after
    m.Bedding.BeddingStaafNr.push_back(b);
    m.Bedding.BeddingGrootte.push_back({0, ky, kz});
    ++m.AantalBeddingStaven;
  }

  /// A node load in base case c (1-based): Fx, Fy, Fz, Mx, My, Mz.
  void KnoopLast(int c, int n, std::array<double, 6> F) {
    for (int d = 0; d < 6; ++d) m.KnoopBelastingen[c - 1][6 * (n - 1) + d] += F[d];
  }

  void PuntLast(int c, int richting, Puntlast3D p) {
    m.Puntlasten3D[c - 1][richting].push_back(p);
    ++m.AantalPuntlasten3D[c - 1][richting];
  }

  /// A distributed load in base case c (1-based) on member b.
  void VerdeeldeLast(int c, int b, std::array<double, 3> qI, std::array<double, 3> qJ,
                     bool globaal = false) {
    auto& V = m.VerdeeldeBelastingen3D;
    const std::size_t nc = m.AantalBasisBelastingen, nb = m.AantalStaven + 1;
    auto maat = [&](auto& t) {
      t.resize(nc);
      for (auto& r : t) r.resize(nb);
    };
    maat(V.staafbelX), maat(V.staafbelY), maat(V.staafbelZ);
    maat(V.staafbelDCX), maat(V.staafbelDCY), maat(V.staafbelDCZ), maat(V.StaafBel3DGlobaal);
    V.staafbelX[c - 1][b - 1] = {qI[0], qJ[0]};
    V.staafbelY[c - 1][b - 1] = {qI[1], qJ[1]};
    V.staafbelZ[c - 1][b - 1] = {qI[2], qJ[2]};
    V.StaafBel3DGlobaal[c - 1][b - 1] = globaal;
  }

  void Combinatie(std::vector<int> gevallen, std::vector<double> factoren) {
    MaakTabellenOpMaat(m);  // the rows of the step before; a test may add its own after
    ++m.AantalCombinaties;
    m.AantalBasisBelastingenInCombinatie.push_back(static_cast<int>(gevallen.size()));
    m.CombinatieBasisBelastingen.push_back(gevallen);
    m.CombinatieFactoren.push_back(factoren);
  }
};

/// Three steel bars (kN, m; E 2.1e8, ν 0.3, density 7850, warping side F) through the four
/// nodes `knopen` in order, for a static run.
inline Model DrieStalenStaven3D(const std::array<std::array<double, 3>, 4>& knopen) {
  ModelBouwer3D b;
  for (const auto& [x, y, z] : knopen) b.Knoop(x, y, z);
  for (int s = 1; s <= 3; ++s) b.Staaf(s, s + 1, 2.1e8, 2.1e8 / 2.6, 5e-3, 1e-7, 8e-5, 6e-6);
  b.m.Eenheden = {1, 1};
  b.m.StatischeBerekening3D = true;
  b.m.StEig.WelvingZijde.assign(3, 'F');
  for (auto& r : b.m.StEig.SE) r[7] = 7850;
  MaakTabellenOpMaat(b.m);  // finished: at its counts as after a file read
  return b.m;
}

}  // namespace kvtest3d

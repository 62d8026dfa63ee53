#pragma once
// A small builder of 2D models for the solver tests: nodes, bars, supports, springs and
// loads, with every table at its count before each step (model/tabellenopmaat.h); a test adds
// the rows of a table the builder does not fill for its last node or bar.

#include <algorithm>
#include <array>
#include <cmath>

#include "model/model.h"
#include "model/tabellenopmaat.h"
#include "solver2d/staafstijfheid2d.h"

namespace kvtest {

class ModelBouwer2D {
 public:
  Model m;

  explicit ModelBouwer2D(int basisGevallen = 1) {
    m.ProgrammaModus = "Kalvo2D";
    m.EigenGewichtBerekenen = false;
    m.ZwaartekrachtHoek = -90;  // tests say it explicitly when they use self weight
    m.AantalBasisBelastingen = basisGevallen;
    m.Opleggingen.assign(1, std::vector<double>(3, VrijeWaarde));
    m.RolHoek.assign(1, 0.0);
    m.StEig.PrismatischeStaaf.assign(1, true);
    const std::size_t c = basisGevallen + 1;
    m.StaafPuntBelastingen.resize(c);
    m.StaafVerdeeldeBelastingen.resize(c);
    m.StaafBlokBelastingen.resize(c);
    m.StaafMomentBelastingen.resize(c);
    m.StaafDriehoekBelastingen.resize(c);
    m.TemperatuurBelastingen2D.TempBelStaaf.resize(c);
    m.TemperatuurBelastingen2D.TempBelGrootte.resize(c);
    m.AantalPuntBelastingen.assign(c, 0);
    m.AantalVerdeeldeBelastingen.assign(c, 0);
    m.AantalBlokBelastingen.assign(c, 0);
    m.AantalMomentBelastingen.assign(c, 0);
    m.AantalDriehoekBelastingen.assign(c, 0);
    m.AantalTemperatuurBelastingen.assign(c, 0);
    m.AantalKnoopBelastingen.assign(c, 0);
    m.WillekeurigeBelastingAanwezig.assign(c, false);
    m.KnoopBelastingen.assign(c, std::vector<double>(1, 0.0));
    m.VerendeKnopen.KnNr.assign(1, 0);
    m.VerendeKnopen.Veerstijfh.assign(1, {});
    MaakTabellenOpMaat(m);
  }

  int Knoop(double x, double y) {
    MaakTabellenOpMaat(m);  // the rows of the step before; a test may add its own after
    m.KnoopCoordinaten.push_back({x, y});
    m.Opleggingen.push_back(std::vector<double>(3, VrijeWaarde));
    m.RolOplegging.push_back(false);
    m.RolHoek.push_back(0.0);
    ++m.AantalKnopen;
    for (auto& r : m.KnoopBelastingen) r.resize(3 * m.AantalKnopen + 1, 0.0);
    return m.AantalKnopen;
  }

  /// A prismatic bar; E [F/L²], A [L²], I [L⁴].
  int Staaf(int i, int j, double E, double A, double I) {
    MaakTabellenOpMaat(m);  // the rows of the step before; a test may add its own after
    m.StaafKnopen.push_back({i, j});
    std::vector<double> se(12, 0.0);
    se[0] = E, se[1] = A, se[2] = I;
    m.StEig.SE.push_back(se);
    m.StEig.PrismatischeStaaf.push_back(true);
    TStaafAansluitingen a;
    a.AanSluitStijfheid = {VrijeWaarde, VrijeWaarde, VrijeWaarde, VrijeWaarde};
    m.StaafAansluitingen.push_back(a);
    m.Excentriciteiten.push_back({0, 0, 0, 0});
    m.StEig.Draad.push_back({});
    ++m.AantalStaven;
    // The arbitrary loads of every case hold the new bar too: tests set them by index.
    const std::size_t n = static_cast<std::size_t>(m.AantalStaven);
    for (auto& r : m.WillekeurigeBelastingen2D.Belasting) r.resize(std::max(r.size(), n));
    for (auto& r : m.WillekeurigeBelastingen2D.Globaal) r.resize(std::max(r.size(), n));
    return m.AantalStaven;
  }

  /// A tapered rectangle: width w, heights hI, hJ [L].
  int TapseStaaf(int i, int j, double E, double w, double hI, double hJ) {
    const int b = Staaf(i, j, E, hI, hJ);
    m.StEig.PrismatischeStaaf[b] = false;
    m.StEig.SE[b - 1][10] = w;
    return b;
  }

  void Oplegging(int n, double dx, double dy, double dr) { m.Opleggingen[n] = {dx, dy, dr}; }
  void Inklemming(int n) { Oplegging(n, 0, 0, 0); }
  void Scharnier(int n) { Oplegging(n, 0, 0, VrijeWaarde); }
  /// A roll support whose rolling surface makes `hoek` [rad] with X; first axis (its
  /// normal) fixed.
  void Rol(int n, double hoek) {
    m.RolOplegging[n - 1] = true;
    m.RolHoek[n] = hoek;
    Oplegging(n, 0, VrijeWaarde, VrijeWaarde);
  }
  void Veer(int n, double kx, double ky, double kr) {
    MaakTabellenOpMaat(m);  // the rows of the step before; a test may add its own after
    ++m.AantalVerendeKnopen;
    m.VerendeKnopen.KnNr.push_back(n);
    std::array<double, 7> v{};
    v[1] = kx, v[2] = ky, v[3] = kr;
    m.VerendeKnopen.Veerstijfh.push_back(v);
  }
  void Aansluiting(int b, double kI, double kNI, double kJ, double kNJ) {
    m.StaafAansluitingen[b - 1].AanSluitStijfheid = {kI, kNI, kJ, kNJ};
  }

  void KnoopLast(int geval, int n, double fx, double fy, double M) {
    auto& r = m.KnoopBelastingen[geval - 1];
    r[3 * (n - 1)] += fx, r[3 * (n - 1) + 1] += fy, r[3 * (n - 1) + 2] += M;
  }
  /// Trapezoid q1 → q2 [F/L] over the whole bar at `hoek` degrees (global or local).
  void Verdeeld(int geval, int b, double q1, double q2, double hoek = -90, bool globaal = true) {
    auto& q = m.StaafVerdeeldeBelastingen[geval - 1];
    q.QQSN.push_back(b), q.Q1.push_back(q1), q.Q2.push_back(q2), q.HQ.push_back(hoek),
        q.HQGlobaal.push_back(globaal);
    ++m.AantalVerdeeldeBelastingen[geval - 1];
  }
  void Punt(int geval, int b, double a, double P, double hoek = -90, bool globaal = true) {
    auto& q = m.StaafPuntBelastingen[geval - 1];
    q.FFSN.push_back(b), q.XF.push_back(a), q.FF.push_back(P), q.HF.push_back(hoek),
        q.HFGlobaal.push_back(globaal);
    ++m.AantalPuntBelastingen[geval - 1];
  }
  void Moment(int geval, int b, double a, double M) {
    auto& q = m.StaafMomentBelastingen[geval - 1];
    q.MMSN.push_back(b), q.MX.push_back(a), q.MM.push_back(M), q.PlastischMoment.push_back(false);
    ++m.AantalMomentBelastingen[geval - 1];
  }
  void Temperatuur(int geval, int b, double T, double g, double alfa1e5) {
    m.TemperatuurBelastingen2D.TempBelStaaf[geval - 1].push_back(b);
    m.TemperatuurBelastingen2D.TempBelGrootte[geval - 1].push_back({T, g, alfa1e5});
    ++m.AantalTemperatuurBelastingen[geval - 1];
  }
  void Combinatie(std::vector<int> gevallen, std::vector<double> factoren) {
    MaakTabellenOpMaat(m);  // the rows of the step before; a test may add its own after
    ++m.AantalCombinaties;
    m.AantalBasisBelastingenInCombinatie.push_back(static_cast<int>(gevallen.size()));
    m.CombinatieBasisBelastingen.push_back(gevallen);
    m.CombinatieFactoren.push_back(factoren);
  }
};

/// Three steel bars (kN, m; E 2.1e8, A 0.01, I 1e-4) through the four nodes `knopen` in
/// order, for a static run with gravity downwards.
inline Model DrieStalenStaven2D(const std::array<std::array<double, 2>, 4>& knopen) {
  ModelBouwer2D b;
  for (const auto& [x, y] : knopen) b.Knoop(x, y);
  for (int s = 1; s <= 3; ++s) b.Staaf(s, s + 1, 2.1e8, 0.01, 1e-4);
  b.m.Eenheden = {1, 1};
  b.m.StatischeBerekening = true;
  b.m.ZwaartekrachtHoek = 90;
  MaakTabellenOpMaat(b.m);  // finished: at its counts as after a file read
  return b.m;
}

}  // namespace kvtest

#pragma once
// A simply supported IPE 300 of 6 m under a point load between two division points, for
// the tests of the checks at the special places of a bar in both dimensions (in 3D along X,
// bending about its local y axis, the load along local z): 75 kN at 2 m, which with 200
// divisions of 0.03 m lies between points 66 (1.98 m) and 67 (2.01 m). Under the load
// M = P·a·b/L = 100 kNm; at point 67 beside it 99.75 kNm, 0.25 % less. Optionally a
// tension N along the bar (a horizontal force on the roller end). kN and m.
//
// IPE 300 in S235: A 5381 mm², I_y 8356 cm⁴, W_el 557.1 cm³, W_pl 628.4 cm³, b 150, h 300,
// t_w 7.1, t_f 10.7, r 15 mm; γM0 = 1. The hand values:
//   elastic stress σ = M/W_el at the load;
//   Eurocode 3, class 1 under M and N (EN 1993-1-1 6.2.9.1(5), N above 0.25·N_pl,Rd):
//   M/M_N,Rd with M_N,Rd = W_pl·f_y·(1 − n)/(1 − 0.5·a), n = N/(A·f_y),
//   a = (A − 2·b·t_f)/A = 0.4035; the shear V ≤ P·b/L = 50 kN stays below half of
//   V_pl,Rd = A_v·f_y/√3 = 348 kN, so it does not reduce the resistance.

#include <cmath>

#include "model/model.h"
#include "support/modelbouwer2d.h"
#include "support/modelbouwer3d.h"

namespace kvtest {

struct PuntlastTussenPunten {
  static constexpr double L = 6, a = 2, P = 75;              // m, m, kN
  static constexpr double A = 5381e-6, I = 8356e-8;          // m², m⁴
  static constexpr double Wel = 557.1e-6, Wpl = 628.4e-6;    // m³
  static constexpr double fy = 235;                          // N/mm²
  static constexpr double b = 150, h = 300, tw = 7.1, tf = 10.7, r = 15;  // mm

  /// The moment under the load [kNm].
  static double M() { return P * a * (L - a) / L; }
  /// The moment at division point 67 (x = 2.01 m), the largest of the points [kNm].
  static double MPunt() { return P * a * (L - 2.01) / L; }
  /// The elastic fibre stress M/W_el of a moment M [kNm] in N/mm².
  static double Sigma(double M) { return M / Wel / 1000; }
  /// The Eurocode 3 unity check of a moment M [kNm] under the tension N [kN].
  static double UnityEC3(double M, double N) {
    const double NplRd = A * 1e6 * fy, n = N * 1e3 / NplRd;
    const double aw = (A * 1e6 - 2 * b * tf) / (A * 1e6);
    const double MNRd = Wpl * 1e9 * fy * (1 - n) / (1 - 0.5 * aw);
    return M * 1e6 / MNRd;
  }
};

/// The bar of 2D: node 1 pinned at (0, 0), node 2 on a roller at (6, 0), the load of base
/// case 1 downward and the tension `N` [kN] on node 2. `ec3`: the Eurocode 3 check of the
/// IPE 300 (member checks off), else the elastic check against 235 N/mm².
inline ModelBouwer2D PuntlastTussenPunten2D(bool ec3, double N) {
  using P = PuntlastTussenPunten;
  ModelBouwer2D m;
  const int k1 = m.Knoop(0, 0), k2 = m.Knoop(P::L, 0);
  m.Staaf(k1, k2, 2.1e8, P::A, P::I);
  auto& se = m.m.StEig.SE[0];
  se[4] = se[5] = P::Wel;
  se[8] = P::fy, se[9] = -P::fy;
  se[11] = P::Wpl / P::Wel;
  m.Scharnier(k1);
  m.Oplegging(k2, VrijeWaarde, 0, VrijeWaarde);
  m.Punt(1, 1, P::a, P::P);
  if (N != 0) m.KnoopLast(1, k2, N, 0, 0);
  MaakTabellenOpMaat(m.m);
  auto& e = m.m.StEig;
  e.Gamma_M0 = e.Gamma_M1 = e.Gamma_m2 = 1.0;
  e.EC3IofHDoorsnede = {true};
  e.EC3SterkeAsIofHDoorsnede = {true};
  e.EC3GewalstProfiel = {true};
  e.BreedteEC3IofHDoorsnede = {P::b}, e.HoogteEC3IofHDoorsnede = {P::h};
  e.DikteLijfEC3IofHDoorsnede = {P::tw}, e.DikteFlensEC3IofHDoorsnede = {P::tf};
  e.AfrondingEC3IofHDoorsnede = {P::r};
  m.m.SpanningsBerekening2D = true;
  m.m.SpanningsControleElastisch = !ec3;
  m.m.KnikControleEC3 = false;
  m.m.KnikControleElastisch = false;
  return m;
}

/// The bar of 3D along X: node 1 pinned (its twist held) at the origin, node 2 on a roller
/// along X at (6, 0, 0), the load of base case 1 along −z local and the tension `N` [kN]
/// on node 2; warping free, St. Venant torsion not checked (no W_t). `ec3`: the Eurocode 3
/// check (member checks off), else the elastic check against ±235 N/mm². `gevallen` base
/// cases, the others without loads.
inline kvtest3d::ModelBouwer3D PuntlastTussenPunten3D(bool ec3, double N, int gevallen = 1) {
  using P = PuntlastTussenPunten;
  kvtest3d::ModelBouwer3D m(gevallen);
  const int k1 = m.Knoop(0, 0, 0), k2 = m.Knoop(P::L, 0, 0);
  m.Staaf(k1, k2, 2.1e8, 2.1e8 / 2.6, P::A, 20.12e-8, P::I, 603.8e-8);
  auto& e = m.m.StEig;
  e.SE[0][11] = P::Wpl / P::Wel, e.SE[0][12] = 125.22 / 80.504;
  e.WelvingZijde[0] = 'F';
  m.Oplegging(k1, {0, 0, 0, 0, kvtest3d::VRIJ, kvtest3d::VRIJ});
  m.Oplegging(k2, {kvtest3d::VRIJ, 0, 0, 0, kvtest3d::VRIJ, kvtest3d::VRIJ});
  m.PuntLast(1, 2, {1, P::a, -P::P, 0, false});
  if (N != 0) m.KnoopLast(1, k2, {N, 0, 0, 0, 0, 0});
  MaakTabellenOpMaat(m.m);
  e.WeerstandsMom3D = {{P::Wel, P::Wel, 80.504e-6, 80.504e-6, 0}};
  e.MaxMinSpanningen3D = {{P::fy, -P::fy}};
  e.Gamma_M0 = e.Gamma_M1 = 1;
  e.EC3IofHDoorsnede = {true};
  e.EC3GewalstProfiel = {true};
  e.BreedteEC3IofHDoorsnede = {P::b}, e.HoogteEC3IofHDoorsnede = {P::h};
  e.DikteLijfEC3IofHDoorsnede = {P::tw}, e.DikteFlensEC3IofHDoorsnede = {P::tf};
  e.AfrondingEC3IofHDoorsnede = {P::r};
  m.m.SpanningsBerekening3D = true;
  m.m.SpanningsControleElastisch = !ec3;
  m.m.KnikControleEC3 = false;
  m.m.KnikControleElastisch = false;
  return m;
}

}  // namespace kvtest

#pragma once
// The models the tests of the 3D per-bar pages share (one bar's diagrams and its
// envelopes): a steel cantilever under a tip force and moment whose stresses are known by
// hand, a concrete cantilever for the reinforcement, a cantilever with one earthquake mode,
// the check switches that choose the title of the unity page, and the page they draw on.

#include <array>
#include <string>

#include "draw2d/plotcoordinaten.h"
#include "earthquake/modaal.h"
#include "model/model.h"
#include "model/tabellenopmaat.h"
#include "support/modelbouwer3d.h"
#include "texts/localizer.h"

namespace kvtest3d {

/// The recording page of the per-bar tests: 1000 × 700 px with margins of rnd(0.09 W) and
/// rnd(0.09 H); a place on it as a fraction of its width or height; text `n` of the
/// program's table.
namespace pagina {
constexpr int kW = 1000, kH = 700;
constexpr int kMX = 90, kMY = 63;
inline int Px(double f) { return RondPixel(f * kW); }
inline int Py(double f) { return RondPixel(f * kH); }
inline std::string T(int n) { return TResourceLocalizer::Tekst(20000, n); }
}  // namespace pagina

/// A steel cantilever of 3 m along X, clamped at node 1, pulled by N = 100 kN with a tip
/// moment My = 20 kNm in base case 1. A = 0.08 m², W = 0.02/3.75 m³ above and under: N/A =
/// 1.25 and M/W = 3.75 N/mm², so the largest fibre stress is 5.0 and the smallest −2.5
/// N/mm² all along the bar; `grenzen` the allowed stresses, checked elastically.
inline ModelBouwer3D SpanningsKonsole(std::array<double, 2> grenzen) {
  ModelBouwer3D b(1);
  b.m.Eenheden = {1, 1};
  const int n1 = b.Knoop(0, 0, 0), n2 = b.Knoop(3, 0, 0);
  b.Staaf(n1, n2, 2.1e8, 8.1e7, 0.08, 1e-3, 1.0667e-3, 2.667e-4);
  const double Wy = 0.02 / 3.75;
  b.m.StEig.WeerstandsMom3D = {{Wy, Wy, 2.667e-3, 2.667e-3, 1e-3}};
  b.m.StEig.MaxMinSpanningen3D = {grenzen};
  b.m.SpanningsBerekening3D = true;
  b.m.SpanningsControleElastisch = true;
  b.Inklemming(n1);
  b.KnoopLast(1, n2, {100, 0, 0, 0, 20, 0});
  MaakTabellenOpMaat(b.m);  // at its counts, as the program holds its model
  return b;
}

/// The switches of a model in kN and m whose concrete bars are designed (Eurocode material
/// factors, no shift of the moment line).
inline void BetonOntwerp(Model& m) {
  m.Eenheden = {1, 1};
  m.Wapening3DAanwezig = true;
  m.SpanningsBerekening3D = true;
  m.MateriaalfactorenEurocode = true;
  m.MomentVerschuiving3D = false;
}

/// A concrete cantilever of length `L` along X, b = 300, h = 500 mm with covers of 50 mm
/// above and under and `zijDekking` at the sides, C30/37, B500, clamped at node 1 (the tip
/// node 2); `gevallen` base cases, case 1 the tip moments My = 150 and Mz = 60 kNm.
inline ModelBouwer3D BetonKonsole(int gevallen, double L, double zijDekking) {
  ModelBouwer3D b(gevallen);
  BetonOntwerp(b.m);
  const int n1 = b.Knoop(0, 0, 0), n2 = b.Knoop(L, 0, 0);
  b.Staaf(n1, n2, 3e7, 1.25e7, 0.15, 2e-3, 3.125e-3, 1.125e-3);
  b.m.StEig.StaafGewapendbeton = {{0.3, zijDekking, zijDekking, 0.5, 0.05, 0.05, 30, 500}};
  b.Inklemming(n1);
  b.KnoopLast(1, n2, {0, 0, 0, 0, 150, 60});
  return b;
}

/// A steel cantilever of 3 m along X, clamped at node 1, pulled at its tip (node 2) with
/// 100 kN in base case 1; base case 2 is left for the earthquake.
inline ModelBouwer3D TrekKonsole() {
  ModelBouwer3D b(1);
  b.m.Eenheden = {1, 1};
  const int n1 = b.Knoop(0, 0, 0), n2 = b.Knoop(3, 0, 0);
  b.Staaf(n1, n2, 2.1e8, 8.1e7, 0.01, 1e-5, 2e-4, 1e-4);
  b.Inklemming(n1);
  b.KnoopLast(1, n2, {100, 0, 0, 0, 0, 0});
  return b;
}

/// Makes base case 2 of the `TrekKonsole` the earthquake case and gives its one mode: a
/// factor of 300 along X and bar forces of its own at both ends.
inline AardbevingResultaten EenAardbevingsMode(Model& m) {
  m.Aardbeving.Ingeschakeld = true;
  m.Aardbeving.Belastinggeval = 2;
  AardbevingResultaten a;
  a.AantalKnopen = 2, a.AantalStaven = 1, a.AantalModes = 1;
  a.Factor = {{300, 0, 0}};
  a.RhoMod = {{1}};
  a.ModeKrachten = {{-1, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0}};
  a.StaafKrCQC_SRSS = {{30, 2, 3, 4, 50, 6, 10, 20, 30, 40, 5, 60}};
  a.MaxNormaalKracht = {0};
  return a;
}

/// The check switches that choose the title of a unity page, and the title they give: the
/// text `tekst`, followed by the name of the general method where `algemeen`.
struct UnityTitelGeval {
  bool elastisch, ec5, knikEl, knikEC3, knikEC5, eigenwaarden, wapening;
  int tekst;
  bool algemeen;

  Model MetSchakelaars() const {
    Model m;
    m.SpanningsControleElastisch = elastisch, m.SpanningsControleEC5 = ec5;
    m.KnikControleElastisch = knikEl, m.KnikControleEC3 = knikEC3, m.KnikControleEC5 = knikEC5;
    m.KnikEigenwaardenBerekenen = eigenwaarden, m.Wapening3DAanwezig = wapening;
    return m;
  }
  std::string Titel() const {
    return pagina::T(tekst) + (algemeen ? " (General integrated method for buckling)" : "");
  }
};

}  // namespace kvtest3d

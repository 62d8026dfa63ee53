// Every bar-load kind on one bar clamped at both ends, against the fixed-end values of the
// beam tables. The clamped nodes do not move, so the solver's end forces are its
// equivalent nodal loads with the sign turned (the fixed-end forces), and the force
// distribution at the two bar ends must hold the same forces: −F at end I and F at end J
// (the free body beyond each end). Both read one realised record of the load; a reader
// that took a load differently from the other breaks the agreement at the ends.
//
// Forces on the bar at its ends, the bar along X from (0, 0[, 0]) to (L, 0[, 0]):
// 2D (Fx, Fy, M) with y up and M counter-clockwise; 3D the twelve local components of
// `EindKrachtenLokaal`.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <functional>
#include <string>

#include "bardiagrams/krachtsverdeling2d.h"
#include "bardiagrams/staafhulp.h"
#include "core/opnameshell.h"
#include "results3d/krachtsverdeling3d.h"
#include "solver3d/berekening3d.h"
#include "support/modelbouwer2d.h"
#include "support/modelbouwer3d.h"
#include "support/testhulp.h"

// A namespace of its own: the test program compiles several test files as one.
namespace ingeklemdestaaf_test {

namespace {

using kvtest::ModelBouwer2D;
using kvtest3d::ModelBouwer3D;

constexpr double L = 6.0;                                   // m
constexpr double q = 10, P = 30, C = 12;                    // kN/m, kN, kNm
constexpr double E = 2e8, A = 0.01, I = 1e-4;               // kN/m², m², m⁴
constexpr double alfa = 1.2e-5, dT = 20, grad = 30;         // 1/°, °, °/m
const double w = 7850 * A * 9.80665 / 1000;                 // self weight of steel [kN/m]

// ---- 2D -----------------------------------------------------------------------------------

using Eind2D = std::array<double, 6>;  // Fx, Fy, M at I, then at J

/// A downward transverse load with reactions R_I, R_J and end moments M_I (counter-
/// clockwise on the bar) and M_J.
Eind2D Dwars(double RI, double MI, double RJ, double MJ) { return {0, RI, MI, 0, RJ, MJ}; }

struct Geval2D {
  const char* naam;
  const char* bron;
  std::function<void(ModelBouwer2D&)> belast;
  Eind2D F;
};

// Point loads at a = 2 (b = 4) and at midspan, a couple at a = 1.5 (b = 4.5), the block
// over the left half; all transverse loads downward.
const Geval2D gevallen2D[] = {
    {"puntlast", "R_I = Pb²(3a + b)/L³, M_I = Pab²/L², M_J = −Pa²b/L²",
     [](ModelBouwer2D& b) { b.Punt(1, 1, 2, P); },
     Dwars(P * 16 * 10 / 216, P * 2 * 16 / 36, P * 4 * 14 / 216, -P * 4 * 4 / 36)},
    {"puntlast midden", "R = P/2, M = PL/8", [](ModelBouwer2D& b) { b.Punt(1, 1, L / 2, P); },
     Dwars(P / 2, P * L / 8, P / 2, -P * L / 8)},
    {"verdeeld", "R = qL/2, M = qL²/12", [](ModelBouwer2D& b) { b.Verdeeld(1, 1, q, q); },
     Dwars(q * L / 2, q * L * L / 12, q * L / 2, -q * L * L / 12)},
    {"verdeeld langs de staaf", "p along x: both ends hold pL/2", [](ModelBouwer2D& b) { b.Verdeeld(1, 1, 4, 4, 0, false); },
     {-4 * L / 2, 0, 0, -4 * L / 2, 0, 0}},
    {"blok linkerhelft", "q over 0…L/2: R = 13qL/32 and 3qL/32, M = 11qL²/192 and 5qL²/192",
     [](ModelBouwer2D& b) { kvtest::Blok(b, 1, 1, 0, q, L / 2, q); },
     Dwars(13 * q * L / 32, 11 * q * L * L / 192, 3 * q * L / 32, -5 * q * L * L / 192)},
    {"driehoek top bij J", "0 → q: R = 3qL/20 and 7qL/20, M = qL²/30 and qL²/20",
     [](ModelBouwer2D& b) { kvtest::Driehoek(b, 1, 1, L, q); },
     Dwars(3 * q * L / 20, q * L * L / 30, 7 * q * L / 20, -q * L * L / 20)},
    {"driehoek top midden", "R = qL/4, M = 5qL²/96", [](ModelBouwer2D& b) { kvtest::Driehoek(b, 1, 1, L / 2, q); },
     Dwars(q * L / 4, 5 * q * L * L / 96, q * L / 4, -5 * q * L * L / 96)},
    {"moment", "couple C at a: R = ±6Cab/L³, M_I = Cb(2a − b)/L², M_J = Ca(2b − a)/L²",
     [](ModelBouwer2D& b) { b.Moment(1, 1, 1.5, C); },
     {0, 6 * C * 1.5 * 4.5 / 216, C * 4.5 * (3 - 4.5) / 36, 0, -6 * C * 1.5 * 4.5 / 216, C * 1.5 * (9 - 1.5) / 36}},
    {"temperatuur", "held strain αΔT: N = −EAαΔT; held curvature αg: M = −EIαg along the bar",
     [](ModelBouwer2D& b) { b.Temperatuur(1, 1, dT, grad, alfa * 1e5); },
     {E * A * alfa * dT, 0, E * I * alfa * grad, -E * A * alfa * dT, 0, -E * I * alfa * grad}},
    {"eigen gewicht", "w = ρAg: R = wL/2, M = wL²/12",
     [](ModelBouwer2D& b) {
       b.m.EigenGewichtBerekenen = true;
       b.m.StEig.SE[0][3] = 7850;
     },
     Dwars(w * L / 2, w * L * L / 12, w * L / 2, -w * L * L / 12)},
    {"willekeurig", "polyline 0, q at L/2, 0: R = qL/4, M = 5qL²/96",
     [](ModelBouwer2D& b) { kvtest::Willekeurig(b, 1, 1, -90, true, {{0, 0}, {L / 2, q}, {L, 0}}); },
     Dwars(q * L / 4, 5 * q * L * L / 96, q * L / 4, -5 * q * L * L / 96)},
};

TEST(IngeklemdeStaaf2D, EindkrachtenEnVerdelingUitEenLastRecord) {
  for (const Geval2D& g : gevallen2D) {
    SCOPED_TRACE(std::string(g.naam) + ": " + g.bron);
    ModelBouwer2D b;
    const int n1 = b.Knoop(0, 0), n2 = b.Knoop(L, 0);
    b.Staaf(n1, n2, E, A, I);
    b.Inklemming(n1), b.Inklemming(n2);
    g.belast(b);
    const Resultaten2D r = kvtest::Bereken(b.m);
    ASSERT_FALSE(r.Staafkrachten.empty());
    const auto kv = KrachtsverdelingVanSlot2D(b.m, r, 1, 0);
    const int n = kv.AantalPuntenPerStaaf;
    double schaal = 0;
    for (double f : g.F) schaal = std::max(schaal, std::fabs(f));
    const double tol = 1e-9 * schaal;
    const std::vector<double>* d[3] = {&kv.NormaalKrachtVerdeling, &kv.DwarsKrachtVerdeling, &kv.MomentVerdeling};
    for (int k = 0; k < 3; ++k) {
      SCOPED_TRACE("component " + std::to_string(k));
      const double FI = r.Staafkrachten[0][static_cast<std::size_t>(k)];
      const double FJ = r.Staafkrachten[0][static_cast<std::size_t>(3 + k)];
      // The solver's fixed-end forces.
      EXPECT_NEAR(FI, g.F[static_cast<std::size_t>(k)], tol);
      EXPECT_NEAR(FJ, g.F[static_cast<std::size_t>(3 + k)], tol);
      // The distribution at the bar ends.
      EXPECT_NEAR((*d[k])[0], -g.F[static_cast<std::size_t>(k)], tol);
      EXPECT_NEAR((*d[k])[static_cast<std::size_t>(n)], g.F[static_cast<std::size_t>(3 + k)], tol);
    }
  }
}

// ---- 3D -----------------------------------------------------------------------------------

constexpr double G3 = 8e7, It = 1e-5, Iy = 2e-4, Iz = 1e-4;
using Eind3D = std::array<double, 12>;

/// A load along +z in the x-z plane: forces −R_I, −R_J along z and end moments about y
/// (+M_I at I, −M_J at J: the 2D values of a downward load turned into the plane).
Eind3D InZ(double RI, double MI, double RJ, double MJ) {
  return {0, 0, -RI, 0, MI, 0, 0, 0, -RJ, 0, -MJ, 0};
}
/// A load along +y in the x-y plane: forces −R along y and end moments about z, opposite
/// in sign to those of the x-z plane.
Eind3D InY(double RI, double MI, double RJ, double MJ) {
  return {0, -RI, 0, 0, 0, -MI, 0, -RJ, 0, 0, 0, MJ};
}

void Polylijn3D(Model& m, int richting, std::vector<std::pair<double, double>> punten) {
  m.WillekeurigeBelasting3DAanwezig = true;
  m.WillekeurigeBelastingen3D.resize(1);
  auto& wl = m.WillekeurigeBelastingen3D[0];
  for (auto* l : {&wl.XRichting, &wl.YRichting, &wl.ZRichting}) l->resize(1);
  auto& rij = (richting == 0 ? wl.XRichting : richting == 1 ? wl.YRichting : wl.ZRichting)[0];
  for (std::size_t k = 0; k < punten.size(); ++k) {
    rij.Belasting[2 * k] = punten[k].first;
    rij.Belasting[2 * k + 1] = punten[k].second;
  }
}

struct Geval3D {
  const char* naam;
  const char* bron;
  std::function<void(ModelBouwer3D&)> belast;
  Eind3D F;
};

const Geval3D gevallen3D[] = {
    {"puntlast z", "R_I = Pb²(3a + b)/L³, M_I = Pab²/L², M_J = Pa²b/L² (a = 2, b = 4)",
     [](ModelBouwer3D& b) { b.PuntLast(1, 2, {1, 2, P, 0, false}); },
     InZ(P * 16 * 10 / 216, P * 2 * 16 / 36, P * 4 * 14 / 216, P * 4 * 4 / 36)},
    {"puntlast langs x", "P at a: the ends hold Pb/L and Pa/L",
     [](ModelBouwer3D& b) { b.PuntLast(1, 0, {1, 2, P, 0, false}); },
     {-P * 4 / L, 0, 0, 0, 0, 0, -P * 2 / L, 0, 0, 0, 0, 0}},
    {"verdeeld y", "R = qL/2, M = qL²/12", [](ModelBouwer3D& b) { b.VerdeeldeLast(1, 1, {0, q, 0}, {0, q, 0}); },
     InY(q * L / 2, q * L * L / 12, q * L / 2, q * L * L / 12)},
    {"polylijn z", "0 → q: R = 3qL/20 and 7qL/20, M = qL²/30 and qL²/20",
     [](ModelBouwer3D& b) { Polylijn3D(b.m, 2, {{0, 0}, {L, q}}); },
     InZ(3 * q * L / 20, q * L * L / 30, 7 * q * L / 20, q * L * L / 20)},
    {"temperatuur", "held: N = −EAαT0, Mz = −EIzαTy, My = −EIyαTz along the bar",
     [](ModelBouwer3D& b) {
       b.m.TemperatuurBelasting3DAanwezig = true;
       b.m.TemperatuurBelastingen3D = {{{dT, grad, 2 * grad, alfa * 1e5}}};
     },
     {E * A * alfa * dT, 0, 0, 0, E * Iy * alfa * 2 * grad, E * Iz * alfa * grad, -E * A * alfa * dT, 0, 0, 0,
      -E * Iy * alfa * 2 * grad, -E * Iz * alfa * grad}},
    {"eigen gewicht", "w = ρAg along −Z: R = wL/2, M = wL²/12",
     [](ModelBouwer3D& b) {
       b.m.EigenGewichtBerekenen = true;
       b.m.StEig.SE[0][7] = 7850;
       b.m.ZwaartekrachtRichting = 'Z';
       b.m.ZwaartekrachtPositief = false;
     },
     InZ(-w * L / 2, -w * L * L / 12, -w * L / 2, -w * L * L / 12)},
};

TEST(IngeklemdeStaaf3D, EindkrachtenEnVerdelingUitEenLastRecord) {
  const int n = 12;
  for (const Geval3D& g : gevallen3D) {
    SCOPED_TRACE(std::string(g.naam) + ": " + g.bron);
    ModelBouwer3D b(1);
    b.Knoop(0, 0, 0), b.Knoop(L, 0, 0);
    b.Staaf(1, 2, E, G3, A, It, Iy, Iz);
    b.Inklemming(1), b.Inklemming(2);
    g.belast(b);
    OpnameShell shell;
    Resultaten3D r;
    ASSERT_TRUE(BerekenConstructie3D(b.m, RekenOpties{}, shell, r));
    const Vec12 F = r.EindKrachtenLokaal(0, 1);
    const Krachtsverdeling3D v = KrachtsverdelingStaaf3D(b.m, r, 1, BelastingKeuze3D::Basis(1), n);
    ASSERT_TRUE(v.Geldig);
    const TKrachtsverdeling* d[6] = {&v.NormaalKrachtVerdeling, &v.DwarsKrachtYVerdeling, &v.DwarsKrachtZVerdeling,
                                     &v.MomentVerdeling, &v.MomentYVerdeling, &v.MomentZVerdeling};
    double schaal = 0;
    for (double f : g.F) schaal = std::max(schaal, std::fabs(f));
    const double tol = 1e-9 * schaal;
    for (std::size_t k = 0; k < 6; ++k) {
      SCOPED_TRACE("component " + std::to_string(k));
      EXPECT_NEAR(F[k], g.F[k], tol);
      EXPECT_NEAR(F[6 + k], g.F[6 + k], tol);
      EXPECT_NEAR((*d[k])[0], -g.F[k], tol);
      EXPECT_NEAR((*d[k])[static_cast<std::size_t>(n)], g.F[6 + k], tol);
    }
  }
}

}  // namespace

}  // namespace ingeklemdestaaf_test

// The numeric report says how the buckling analysis divided the bars for the critical load
// factors it prints. A pinned HEA 200 column entered as one bar buckles on one element
// 21.6 % too stiffly (and in its torsional mode), so its factor converges only on a
// division: the report's head gives, under the heading of the general method, the most
// elements of a bar that the analysis really made (its inner points, and the last
// division its progress lines name) and the analyses it made (the one on the column as
// entered and one per division the progress window named), and the factor is the closed
// form's. A division that stopped at its limit gives its finest division instead, and the
// warning beside the factor.
#include <gtest/gtest.h>

#include <algorithm>
#include <numbers>
#include <string>
#include <vector>

#include "core/opnameshell.h"
#include "eigenanalysis/kritiekefactoren3d.h"
#include "model/model.h"
#include "results3d/numeriekrapport3d.h"
#include "results3d/rapport3d_testhulp.h"
#include "stability/knikfactor3d.h"
#include "support/rapporthulp.h"
#include "support/testhulp.h"
#include "texts/localizer.h"

// A namespace of its own: the test program compiles several test files as one.
namespace knikdelingrapport_test {

namespace {

using kvtest3d::ModelBouwer3D;
using kvtest3d::VRIJ;

std::string T(int n) { return TResourceLocalizer::Tekst(20000, n); }

// HEA 200 in kN and m (53.8 cm², 3692 cm⁴, 1336 cm⁴, 20.98 cm⁴), 4 m, 200 kN.
constexpr double E = 2.1e8, G = 8.1e7, A = 53.8e-4, Iy = 3692e-8, Iz = 1336e-8, It = 20.98e-8;
constexpr double L = 4.0, P = 200.0;

/// The Euler load about the weak axis: π²·E·Iz/L².
double Euler() { return std::numbers::pi * std::numbers::pi * E * Iz / (L * L); }

/// The column of one bar from (0, 0, 0) to (0, 0, L), pinned (the base also held against
/// twist, the top held in X and Y), P at its top, with the elastic check and the
/// eigenvalue buckling analysis on.
Model Kolom() {
  ModelBouwer3D b(1);
  b.Knoop(0, 0, 0);
  b.Knoop(0, 0, L);
  b.Staaf(1, 2, E, G, A, It, Iy, Iz);
  b.Oplegging(1, {0, 0, 0, VRIJ, VRIJ, 0});
  b.Oplegging(2, {0, 0, VRIJ, VRIJ, VRIJ, VRIJ});
  b.KnoopLast(1, 2, {0, 0, -P, 0, 0, 0});
  b.m.BasisBelastingTeksten.assign(2, "Axial");
  b.m.StatischeBerekening3D = true;
  b.m.SpanningsBerekening3D = true;
  b.m.SpanningsControleElastisch = true;
  b.m.KnikControleElastisch = true;
  b.m.KnikEigenwaardenBerekenen = true;
  MaakTabellenOpMaat(b.m);
  b.m.StEig.WeerstandsMom3D = {{3.9e-4, 3.9e-4, 1.3e-4, 1.3e-4, 0}};
  b.m.StEig.MaxMinSpanningen3D = {{235, -235}};
  return b.m;
}

/// The number after `tekst` on the first line that starts with it; −1 when none does.
int GetalNa(const std::vector<std::string>& regels, const std::string& tekst) {
  for (const std::string& r : regels)
    if (r.rfind(tekst, 0) == 0) return std::stoi(r.substr(tekst.size()));
  return -1;
}

TEST(KnikDelingRapport, EenStaafKolomZegtHoeFijnDeStavenVerdeeldWerden) {
  const Model m = Kolom();
  const Resultaten3D r = kvtest3d::Bereken(m);
  NumeriekeUitvoerKeuze3D keuze = kvtest3d::Keuze({1}, {1}, 4);
  OpnameShell shell;
  ASSERT_TRUE(VulKritiekeFactoren3D(m, r, keuze, shell));
  ASSERT_EQ(keuze.AlfaCr.size(), 1u);
  ExpectRel(keuze.AlfaCr[0], Euler() / P, 1e-4);
  ASSERT_TRUE(keuze.AlfaCrDeling.geconvergeerd);
  // What the analysis did, from its progress lines: the divided analyses each named their
  // largest division (text 9322), after the one on the column as entered.
  int gedeeld = 0, laatste = 1;
  for (const std::string& regel : shell.VoortgangRegels())
    if (regel.rfind(T(9322), 0) == 0) ++gedeeld, laatste = std::stoi(regel.substr(T(9322).size()));
  ASSERT_GE(gedeeld, 1);
  // The division it made: the inner points of the bar.
  AlgemeneMethode a;
  OpnameShell stil;
  ASSERT_FALSE(BepaalAlfaCrAlleGevallen(m, r, RekenOpties{}, stil, a));
  ASSERT_EQ(a.Delingen.size(), 1u);
  const int elementen = static_cast<int>(a.Delingen[0].knopen.size()) + 1;
  EXPECT_EQ(elementen, laatste);
  EXPECT_GT(elementen, 1);

  // The head of the report: the general method, the division and the analyses, once,
  // before the case and its factor.
  const std::vector<std::string> regels = kvtest3d::TekstRegels(
      UitvoerStaven3DTekst(m, r, kvtest::Opties(false), keuze, "kolom.k3i", kvtest3d::kDatum));
  const auto kop = std::find(regels.begin(), regels.end(), T(5198));
  ASSERT_NE(kop, regels.end());
  ASSERT_GE(regels.end() - kop, 4);
  EXPECT_EQ(*(kop + 1), T(9322) + std::to_string(elementen));
  EXPECT_EQ(*(kop + 2), T(9862) + std::to_string(gedeeld + 1));
  EXPECT_EQ(*(kop + 3), T(6052));  // the model the factors stand on
  const auto geval = std::find(regels.begin(), regels.end(), T(1771) + "1");
  EXPECT_LT(kop, geval);
  EXPECT_EQ(std::count(regels.begin(), regels.end(), T(9323)), 0);

  // Stopped at its limit: the finest division instead, and the warning beside the factor.
  keuze.AlfaCrDeling.geconvergeerd = false;
  const std::vector<std::string> niet = kvtest3d::TekstRegels(
      UitvoerStaven3DTekst(m, r, kvtest::Opties(false), keuze, "kolom.k3i", kvtest3d::kDatum));
  EXPECT_EQ(GetalNa(niet, T(9863)), elementen);
  EXPECT_EQ(GetalNa(niet, T(9322)), -1);
  EXPECT_EQ(std::count(niet.begin(), niet.end(), T(9323)), 1);
}

}  // namespace

}  // namespace knikdelingrapport_test

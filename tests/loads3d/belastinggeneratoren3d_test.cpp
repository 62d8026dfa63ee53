// The load generators of space frames without a window: node loads on a list of nodes, a
// run of point loads, temperature and distributed loads on a range of bars, and a beam
// solved with generated loads.

#include <gtest/gtest.h>

#include <cmath>

#include "core/instellingen.h"
#include "core/opnameshell.h"
#include "loads3d/belastingen3d.h"
#include "numbers/bereik.h"
#include "solver3d/berekening3d.h"
#include "support/modelbouwer3d.h"
#include "support/testhulp.h"
#include "texts/localizer.h"

// A namespace of its own: the test program compiles several test files as one.
namespace belastinggeneratoren3d_test {

namespace {

constexpr int kEn = 20000;
std::string T(int n) { return TResourceLocalizer::Tekst(kEn, n); }
constexpr double E = 2.1e8, G = 8.1e7, A = 5.38e-3, It = 2.0e-7, Iy = 8.36e-5, Iz = 6.04e-6;

// Ten bars in a row, two base cases.
kvtest3d::ModelBouwer3D TienStaven() {
  kvtest3d::ModelBouwer3D b(2);
  for (int k = 0; k <= 10; ++k) b.Knoop(k, 0, 0);
  for (int s = 1; s <= 10; ++s) b.Staaf(s, s + 1, E, G, A, It, Iy, Iz);
  return b;
}

TEST(KnoopBelastingGenerator3D, SchrijftDeGekozenComponentInDeVolgordeVanDeLijst) {
  auto b = TienStaven();
  Model& m = b.m;
  OpenKnoopBelastingen3D(m);
  b.KnoopLast(1, 1, {1, 2, 3, 4, 5, 6});
  // Mz on node 1 writes only its sixth value.
  EXPECT_EQ(GenereerKnoopBelastingen3D(m, 1, 5, -9, {1}), 1);
  for (int d = 0; d < 5; ++d) EXPECT_EQ(KnoopBelasting3D(m, 1, 1, d), d + 1.0);
  EXPECT_EQ(KnoopBelasting3D(m, 1, 1, 5), -9.0);
  // "10-7" read by the list reader writes nodes 10, 9, 8 and 7.
  bool fout = false;
  std::int32_t laatste = -1;
  TBereik lijst;
  OpnameShell shell;
  Instellingen in;
  LeesGeneratieInvoerKnopen("10-7", fout, laatste, lijst, m.AantalKnopen, in, shell);
  ASSERT_FALSE(fout);
  const std::vector<int> knopen(lijst.begin(), lijst.begin() + laatste + 1);
  EXPECT_EQ(knopen, (std::vector<int>{10, 9, 8, 7}));
  EXPECT_EQ(GenereerKnoopBelastingen3D(m, 2, 2, 4.5, knopen), 4);
  for (int k = 1; k <= 11; ++k) EXPECT_EQ(KnoopBelasting3D(m, 2, k, 2), k >= 7 && k <= 10 ? 4.5 : 0.0);
  // A node above the count writes nothing.
  EXPECT_THROW(GenereerKnoopBelastingen3D(m, 2, 0, 1, {1, 12}), std::out_of_range);
  EXPECT_EQ(KnoopBelasting3D(m, 2, 1, 0), 0.0);
}

TEST(PuntlastGenerator3D, TabelVanReeksen) {
  // Loads at positions 1 and 2 of case 1, direction Z: which bar each position holds after
  // the run; an empty list: refused, nothing changed.
  struct Reeks { int start, eerste, laatste; std::vector<int> staven; };
  const Reeks reeksen[] = {
      {2, 3, 5, {7, 3, 4, 5}}, {3, 3, 5, {7, 8, 3, 4, 5}}, {1, 9, 9, {9, 8}},
      {6, 1, 2, {}},           {2, 5, 3, {}},              {2, 0, 0, {}},
  };
  for (const Reeks& r : reeksen) {
    SCOPED_TRACE(std::to_string(r.start) + ": " + std::to_string(r.eerste) + "-" + std::to_string(r.laatste));
    auto b = TienStaven();
    Model& m = b.m;
    b.PuntLast(1, 2, {7, 0.5, 1, 0.1, false});
    b.PuntLast(1, 2, {8, 0.5, 2, 0.2, true});
    OpenPuntlasten3D(m);
    if (r.staven.empty()) {
      EXPECT_THROW(GenereerPuntlasten3D(m, 1, 2, r.start, r.eerste, r.laatste, 0.25, -4, true), std::invalid_argument);
      EXPECT_EQ(AantalPuntlasten(m, 1, 2), 2);
      continue;
    }
    EXPECT_EQ(GenereerPuntlasten3D(m, 1, 2, r.start, r.eerste, r.laatste, 0.25, -4, true), r.laatste - r.eerste + 1);
    ASSERT_EQ(AantalPuntlasten(m, 1, 2), static_cast<int>(r.staven.size()));
    const auto& l = m.Puntlasten3D[0][2];
    for (std::size_t p = 0; p < r.staven.size(); ++p) {
      SCOPED_TRACE(p + 1);
      EXPECT_EQ(l[p].StaafNr, r.staven[p]);
      const int pos = static_cast<int>(p) + 1;
      const bool inRun = pos >= r.start && pos <= r.start + r.laatste - r.eerste;
      EXPECT_EQ(l[p].Grootte, inRun ? -4.0 : pos == 1 ? 1.0 : 2.0);
      EXPECT_EQ(l[p].Globaal, inRun || pos == 2);
      // The distance to the shear centre stays with its position.
      EXPECT_EQ(l[p].AfstDC, p == 0 ? 0.1 : p == 1 ? 0.2 : 0.0);
    }
    EXPECT_EQ(AantalPuntlasten(m, 1, 0), 0);
  }
}

TEST(TemperatuurGenerator3D, ZetDeLastenEnDatZeAanwezigZijn) {
  auto b = TienStaven();
  Model& m = b.m;
  EXPECT_EQ(StaafBereikFouten3D(kEn, 0, 11, 10), (std::vector<std::string>{T(1149),
      "The END beam may not be larger as:  10"}));
  EXPECT_EQ(StaafBereikFouten3D(kEn, 7, 3, 10), (std::vector<std::string>{T(1152)}));
  EXPECT_THROW(GenereerTemperatuur3D(m, 1, 7, 3, {20, 1, 2, 1.2}), std::invalid_argument);
  EXPECT_EQ(GenereerTemperatuur3D(m, 2, 3, 5, {20, 1, 2, 1.2}), 3);
  EXPECT_TRUE(m.TemperatuurBelasting3DAanwezig);
  // The next sizing (a table opening) keeps what was generated.
  OpenTemperatuurBelastingen3D(m);
  EXPECT_EQ(TemperatuurWaarde3D(m, 2, 4, 0), 20.0);
  EXPECT_EQ(TemperatuurWaarde3D(m, 2, 5, 3), 1.2);
  EXPECT_EQ(TemperatuurWaarde3D(m, 2, 6, 0), 0.0);
  EXPECT_EQ(TemperatuurWaarde3D(m, 1, 4, 0), 0.0);
}

TEST(VerdeeldeGenerator3D, LiggerMetTweeGeneratiesPerEinde) {
  // A 6 m beam of three bars on two simple supports; Qz = −5 generated at node I, then at
  // node J: a uniform 5 kN/m, reactions qL/2 = 15 kN and mid-span moment qL²/8 = 22.5 kN·m.
  kvtest3d::ModelBouwer3D b;
  const double q = 5;
  for (int k = 0; k <= 3; ++k) b.Knoop(2.0 * k, 0, 0);
  for (int s = 1; s <= 3; ++s) b.Staaf(s, s + 1, E, G, A, It, Iy, Iz);
  b.Oplegging(1, {0, 0, 0, 0, kvtest3d::VRIJ, kvtest3d::VRIJ});
  b.Oplegging(4, {kvtest3d::VRIJ, 0, 0, kvtest3d::VRIJ, kvtest3d::VRIJ, kvtest3d::VRIJ});
  OpenVerdeeldeBelastingen3D(b.m);
  EXPECT_EQ(GenereerVerdeeld3D(b.m, 1, 1, 3, false, {0, 0, -q}, true), 3);
  EXPECT_EQ(VerdeeldeWaarde3D(b.m, 1, 2, QJZ), 0.0);  // the other end is left alone
  EXPECT_EQ(GenereerVerdeeld3D(b.m, 1, 1, 3, true, {0, 0, -q}, true), 3);
  OpnameShell shell;
  Resultaten3D r;
  ASSERT_TRUE(BerekenConstructie3D(b.m, {}, shell, r));
  ExpectRel(r.OplegReactie(0, 1)[2], 15.0, 1e-9);
  ExpectRel(r.OplegReactie(0, 4)[2], 15.0, 1e-9);
  // Bar 2 runs from 2 to 4 m: the moment at its middle from its end forces at node I.
  const Vec12 f = r.EindKrachtenLokaal(0, 2);
  const double Mi = std::fabs(f[4]), Vi = std::fabs(f[2]);
  ExpectRel(Mi + Vi * 1.0 - q * 1.0 * 1.0 / 2, 22.5, 1e-9);
}

}  // namespace
}  // namespace belastinggeneratoren3d_test

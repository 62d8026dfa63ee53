// The coincident-node check: the tolerance of a thousandth of the model's extent, never
// wider than a hundredth of the shortest bar, and a check that scales with the number of
// nodes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "checks/controleinvoerhulp.h"
#include "core/instellingen.h"
#include "core/opnameshell.h"
#include "model/model.h"

// A namespace of its own: the test program compiles several test files as one.
namespace samenvallendeknopen_test {

namespace {

using controleinvoer::Melder;
using controleinvoer::MeldSamenvallendeKnopen;

std::string Paar(int i, int j) {
  return "Node number " + std::to_string(i) + " and node number " + std::to_string(j) +
         " do have the same coordinates; this is not allowed";
}
const std::string Hint =
    "The program can remove superfluous nodes; to achieve this go to the menu entry "
    "'Input/checking - Coordinates nodal points'";

struct Controle {
  std::vector<std::string> Meld(const Model& m, bool tweeD = true) {
    Melder melder(instellingen, shell);
    MeldSamenvallendeKnopen(m, melder, tweeD);
    fout = melder.fout;
    return shell.InvoerFouten();
  }
  Instellingen instellingen;
  OpnameShell shell;
  bool fout = false;
};

void Knoop(Model& m, std::vector<double> xyz) {
  m.KnoopCoordinaten.push_back(std::move(xyz));
  ++m.AantalKnopen;
}

void Staaf(Model& m, int i, int j) {
  m.StaafKnopen.push_back({i, j});
  ++m.AantalStaven;
}

// 2,000 bars of 1 m in a straight line: the extent's thousandth is 2 m, more than a bar,
// yet no two nodes of the chain are one point.
TEST(SamenvallendeKnopen, LangeKetenIsGeldig) {
  Model m;
  for (int k = 0; k <= 2000; ++k) Knoop(m, {double(k), 0});
  for (int k = 1; k <= 2000; ++k) Staaf(m, k, k + 1);
  Controle c;
  EXPECT_TRUE(c.Meld(m).empty());
  EXPECT_FALSE(c.fout);

  // A node put 1 mm beside node 1000 is still found.
  Knoop(m, {999.001, 0});
  Staaf(m, 2002, 1);
  EXPECT_EQ(c.Meld(m), (std::vector<std::string>{Paar(1000, 2002), Hint}));
  EXPECT_TRUE(c.fout);
}

// A large grid with three doubled nodes far apart: exactly those pairs, in the order of
// the first node, then the second.
TEST(SamenvallendeKnopen, GrootModelGeeftAlleenDeDubbeleParen) {
  Model m;
  const int zijde = 320;  // 102,400 nodes
  for (int i = 0; i < zijde; ++i)
    for (int j = 0; j < zijde; ++j) Knoop(m, {double(i), double(j)});
  const int n = m.AantalKnopen;
  Knoop(m, {300.0, 5.0});   // node n + 1 on node 300·320 + 5 + 1
  Knoop(m, {0.0, 0.0});     // node n + 2 on node 1
  Knoop(m, {12.0, 319.0});  // node n + 3 on node 12·320 + 320
  Controle c;
  EXPECT_EQ(c.Meld(m), (std::vector<std::string>{Paar(1, n + 2), Paar(12 * zijde + 320, n + 3),
                                                 Paar(300 * zijde + 6, n + 1), Hint}));
}

TEST(SamenvallendeKnopen, HoogstensHonderdParenGenoemd) {
  Model m;
  for (int k = 0; k < 150; ++k) {
    Knoop(m, {10.0 * k, 0});
    Knoop(m, {10.0 * k, 0});
  }
  Controle c;
  const auto regels = c.Meld(m);
  ASSERT_EQ(regels.size(), 102u);
  EXPECT_EQ(regels[0], Paar(1, 2));
  EXPECT_EQ(regels[99], Paar(199, 200));
  EXPECT_EQ(regels[100], "... and 50 more pairs of nodes with the same coordinates");
  EXPECT_EQ(regels[101], Hint);
}

// Many nodes on one point: the nodes of one cell compare at most 10,000 pairs, so the check
// stays fast (timed in bench/samenvallendeknopen_bench.cpp). The first 100 pairs are still
// listed and the count says that there are at least as many as were found. The cap holds
// per cell: a doubled node elsewhere is still counted.
TEST(SamenvallendeKnopen, VeleKnopenOpEenPuntTellenBegrensd) {
  Model m;
  for (int k = 0; k < 100000; ++k) Knoop(m, {0, 0});
  Knoop(m, {10, 10});
  Knoop(m, {10, 10});
  Controle c;
  const auto regels = c.Meld(m);
  ASSERT_EQ(regels.size(), 102u);
  EXPECT_EQ(regels[0], Paar(1, 2));
  EXPECT_EQ(regels[99], Paar(1, 101));
  EXPECT_EQ(regels[100], "... and more pairs of nodes with the same coordinates: at least 10001 in all");
  EXPECT_EQ(regels[101], Hint);
  EXPECT_TRUE(c.fout);
}

// Below the cap the nodes on one point are counted in full: 100 nodes give 4,950 pairs.
TEST(SamenvallendeKnopen, GroepOnderDeGrensVolledigGeteld) {
  Model m;
  for (int k = 0; k < 100; ++k) Knoop(m, {2.5, -1});
  Controle c;
  const auto regels = c.Meld(m);
  ASSERT_EQ(regels.size(), 102u);
  EXPECT_EQ(regels[99], Paar(2, 3));
  EXPECT_EQ(regels[100], "... and 4850 more pairs of nodes with the same coordinates");
}

// In 3D the Z coordinate counts too; in 2D it is not read.
TEST(SamenvallendeKnopen, DrieDNeemtZMee) {
  Model m;
  Knoop(m, {0, 0, 0});
  Knoop(m, {0, 0, 3});
  Knoop(m, {4, 4, 0});
  Controle c;
  EXPECT_TRUE(c.Meld(m, false).empty());
  EXPECT_EQ(c.Meld(m, true), (std::vector<std::string>{Paar(1, 2), Hint}));
}

}  // namespace

}  // namespace samenvallendeknopen_test

// Node renumbering for a small band width, its edge cases.
#include "numerics/hernummering.h"

#include <gtest/gtest.h>

#include "core/opnameshell.h"
#include "texts/localizer.h"

namespace {

std::string T(int n) { return TResourceLocalizer::Tekst(20000, n); }

KnoopNummering2D Nummer(int n, const std::vector<std::array<int, 2>>& s, OpnameShell& shell,
                        bool gewenst = true, bool gekoppeld = false) {
  RekenMeldingen m{shell, 20000, true, true};
  return OptimaliseerBandbreedte(n, s, gewenst, gekoppeld, m);
}

TEST(Hernummering, DoorlopendeLiggerInVolgorde) {
  OpnameShell shell;
  const auto k = Nummer(4, {{1, 2}, {2, 3}, {3, 4}}, shell);
  EXPECT_EQ(k.KnoopNummering, (std::vector<int>{0, 1, 2, 3, 4}));
  const std::vector<std::string> verwacht = {T(1886), "Total of 2 node-beam relation vectors have to be adjusted.",
      "Initial bandwidth:  1",
                                             "The new bandwidth becomes: 1"};
  EXPECT_EQ(shell.VoortgangRegels(), verwacht);
  EXPECT_TRUE(shell.Berichten().empty());
}

TEST(Hernummering, LiggerMetVerkeerdeVolgorde) {
  // Nodes along the beam in the order 1-3-2-4: B0 = 2, the order from node 1 has band 1.
  OpnameShell shell;
  const auto k = Nummer(4, {{1, 3}, {3, 2}, {2, 4}}, shell);
  EXPECT_EQ(k.KnoopNummering, (std::vector<int>{0, 1, 3, 2, 4}));
  EXPECT_EQ(k.Positie, (std::vector<int>{0, 1, 3, 2, 4}));
  EXPECT_EQ(HalveBandBreedte(k, {{1, 3}, {3, 2}, {2, 4}}), 1);
  EXPECT_EQ(shell.VoortgangRegels().back(), "The new bandwidth becomes: 1");
}

TEST(Hernummering, VijftigStavenAanEenKnoopWelEenenvijftigNiet) {
  for (int aantal : {50, 51}) {
    SCOPED_TRACE(aantal);
    std::vector<std::array<int, 2>> s;
    for (int i = 0; i < aantal; ++i) s.push_back({1, i + 2});
    OpnameShell shell;
    const auto k = Nummer(aantal + 1, s, shell);
    EXPECT_EQ(k.BerekeningOnoplosbaar, aantal > 50);
    if (aantal > 50) {
      ASSERT_EQ(shell.Teksten().size(), 1u);
      EXPECT_EQ(shell.Teksten()[0], "** The job is too big for the program. At a certain node there are more than 50 "
                                    "beam connections.");
    }
  }
}

TEST(Hernummering, LosseKnoopGeeftMelding4447EnEigenNummering) {
  OpnameShell shell;
  const auto k = Nummer(4, {{1, 2}, {2, 3}}, shell);
  ASSERT_EQ(shell.Teksten().size(), 1u);
  EXPECT_EQ(shell.Teksten()[0], "Error nodal renumbering, may be the entered beams form not a whole frame, but it "
                                "consists of more than one separate unconnected parts. Does it have meant to be so? "
                                "Node renumbering is skipped; the calculation results are reliable still however.");
  EXPECT_EQ(k.KnoopNummering, (std::vector<int>{0, 1, 2, 3, 4}));  // node 4 has a position too
}

TEST(Hernummering, TweeLosseDelen) {
  OpnameShell shell;
  const auto k = Nummer(4, {{1, 2}, {3, 4}}, shell);
  ASSERT_EQ(shell.Teksten().size(), 1u);
  EXPECT_EQ(shell.Teksten()[0], "Error nodal renumbering, may be the entered beams form not a whole frame, but it "
                                "consists of more than one separate unconnected parts. Does it have meant to be so? "
                                "Node renumbering is skipped; the calculation results are reliable still however.");
  EXPECT_EQ(k.KnoopNummering, (std::vector<int>{0, 1, 2, 3, 4}));
}

TEST(Hernummering, GoedGenummerdModelZonderWaarschuwing) {
  // A portal of one bay and three storeys numbered storey by storey: band 2, and every
  // breadth-first order from a base node (least degree) reaches band 3. The own numbering
  // stays, without the "no success" box.
  const std::vector<std::array<int, 2>> s = {{1, 3}, {2, 4}, {3, 5}, {4, 6}, {5, 7},
                                             {6, 8}, {3, 4}, {5, 6}, {7, 8}};
  OpnameShell shell;
  const auto k = Nummer(8, s, shell);
  EXPECT_TRUE(shell.Teksten().empty());
  EXPECT_EQ(k.KnoopNummering, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8}));
  EXPECT_EQ(shell.VoortgangRegels().back(), "The new bandwidth becomes: 2");
}

TEST(Hernummering, GekoppeldeKnopenHoudenEigenNummering) {
  OpnameShell shell;
  const auto k = Nummer(4, {{1, 3}, {3, 2}, {2, 4}}, shell, true, true);
  EXPECT_EQ(k.KnoopNummering, (std::vector<int>{0, 1, 2, 3, 4}));
  EXPECT_EQ(shell.VoortgangRegels(), std::vector<std::string>{T(1886)});
}

TEST(Hernummering, StopVerzoekBeeindigtDeZoektochtStil) {
  // Stopped before the first order: the nodes' own numbering, no warning (the scrambled
  // order would otherwise be searched), the lines up to the search only.
  OpnameShell shell;
  AfbreekVlag vlag;
  vlag.Zet();
  RekenMeldingen m{shell, 20000, true, true};
  m.afbreken = &vlag;
  const auto k = OptimaliseerBandbreedte(4, {{1, 3}, {3, 2}, {2, 4}}, true, false, m);
  EXPECT_TRUE(k.Afgebroken);
  EXPECT_FALSE(k.BerekeningOnoplosbaar);
  EXPECT_EQ(k.Positie, (std::vector<int>{0, 1, 2, 3, 4}));
  EXPECT_TRUE(shell.Berichten().empty());
  const std::vector<std::string> verwacht = {T(1886), "Total of 2 node-beam relation vectors have to be adjusted."};
  EXPECT_EQ(shell.VoortgangRegels(), verwacht);
}

TEST(Hernummering, ZonderZoektochtRegel1887) {
  OpnameShell shell;
  Nummer(3, {{1, 3}, {3, 2}}, shell, false);
  EXPECT_EQ(shell.VoortgangRegels(), std::vector<std::string>{T(1887)});
}

TEST(Hernummering, RasterKrijgtKleineBand) {
  // A 40 × 40 grid numbered column-wise the long way: the search finds a band near 41.
  const int nx = 40, ny = 40;
  auto nr = [&](int i, int j) { return 1 + i * ny + j; };
  std::vector<std::array<int, 2>> s;
  for (int i = 0; i < nx; ++i)
    for (int j = 0; j < ny; ++j) {
      if (i + 1 < nx) s.push_back({nr(i, j), nr(i + 1, j)});
      if (j + 1 < ny) s.push_back({nr(i, j), nr(i, j + 1)});
    }
  // Scramble the numbering: reverse every other column.
  for (auto& st : s)
    for (int& v : st) {
      const int i = (v - 1) / ny, j = (v - 1) % ny;
      v = 1 + i * ny + (i % 2 ? ny - 1 - j : j) ;
    }
  OpnameShell shell;
  const auto k = Nummer(nx * ny, s, shell);
  EXPECT_LE(HalveBandBreedte(k, s), ny + 1);
  EXPECT_TRUE(shell.Berichten().empty());
}

}  // namespace

// The division planned mode by mode from estimated errors per bar: every mode within the aim
// on the plan, no bar with an element that every mode could spare.

#include "numerics/delingsplan.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <vector>

namespace {

TEST(DelingsPlan, ModesInVerschillendeStavenDelenElkAlleenHunStaaf) {
  // Two modes, each in a bar of its own (the sways of the two directions of a frame): each
  // bar as if the other mode were not there. Bar 0 at 10⁻³ needs two elements for 10⁻⁴
  // (10⁻³/16); a sum of each bar's largest error (2·10⁻³) would ask three of both.
  struct Geval {
    std::vector<std::vector<double>> fouten;
    std::vector<int> delen;
    std::vector<int> verwacht;
  };
  const std::vector<Geval> gevallen = {
      {{{1e-3, 0}, {0, 1e-3}}, {1, 1}, {2, 2}},
      {{{1e-3, 0, 0}, {0, 1e-3, 0}, {0, 0, 1e-3}}, {1, 1, 1}, {2, 2, 2}},
      // From two elements a bar: the same fall, twice the elements.
      {{{1e-3, 0}, {0, 1e-3}}, {2, 2}, {4, 4}},
      // Already within the aim: as it is.
      {{{5e-5, 4e-5}, {1e-5, 8e-5}}, {1, 3}, {1, 3}},
  };
  for (const Geval& g : gevallen) {
    const std::vector<int> n = PlanDelingPerMode(g.fouten, g.delen, 1e-4, 4, 256);
    EXPECT_EQ(n, g.verwacht);
    for (const std::vector<double>& f : g.fouten) EXPECT_LE(RestNaDeling(f, g.delen, n, 4), 1e-4 * (1 + 1e-12));
  }
}

TEST(DelingsPlan, HoogstensHetGrootsteAantalPerStaaf) {
  // An aim that 256 elements do not reach: every bar with an error at the most.
  const std::vector<int> n = PlanDelingPerMode({{1.0, 1.0}, {0.0, 1.0}}, {1, 1}, 1e-12, 4, 256);
  EXPECT_EQ(n, (std::vector<int>{256, 256}));
}

TEST(DelingsPlan, ElkeModeBinnenHetDoelEnGeenElementTeVeel) {
  // Tables of errors of several modes over bars of different divisions: on the plan every
  // mode lies within the aim, no bar has fewer elements than it had, and none could give
  // back one element with every mode still within the aim.
  std::uint64_t toestand = 12345;
  auto toeval = [&toestand]() {
    toestand = toestand * 6364136223846793005ull + 1442695040888963407ull;
    return static_cast<double>(toestand >> 11) / 9007199254740992.0;
  };
  for (int geval = 0; geval < 40; ++geval) {
    const std::size_t S = 3 + static_cast<std::size_t>(geval % 17), Q = 1 + static_cast<std::size_t>(geval % 5);
    const double macht = geval % 3 == 0 ? 2.0 : 4.0, doel = 2.5e-5;
    std::vector<int> delen(S);
    for (int& d : delen) d = 1 + static_cast<int>(toeval() * 4);
    std::vector<std::vector<double>> fouten(Q, std::vector<double>(S));
    for (auto& f : fouten)
      for (double& x : f) x = toeval() < 0.3 ? 0.0 : std::pow(10.0, -6 + 4 * toeval());
    const std::vector<int> n = PlanDelingPerMode(fouten, delen, doel, macht, 256);
    ASSERT_EQ(n.size(), S);
    for (std::size_t b = 0; b < S; ++b) EXPECT_GE(n[b], delen[b]) << geval;
    for (const auto& f : fouten) EXPECT_LE(RestNaDeling(f, delen, n, macht), doel * (1 + 1e-12)) << geval;
    for (std::size_t b = 0; b < S; ++b) {
      if (n[b] == delen[b]) continue;
      std::vector<int> minder = n;
      --minder[b];
      bool past = true;
      for (const auto& f : fouten) past = past && RestNaDeling(f, delen, minder, macht) <= doel;
      EXPECT_FALSE(past) << "case " << geval << ", bar " << b << " could give back an element";
    }
  }
}

TEST(DelingsPlan, TrageEersteHalveringVanEenStaafVanEenElement) {
  // One bar of one element at 10⁻² and one of two at 10⁻², 10⁻⁴ asked, the fourth power.
  // Where halving the one element takes only a fourth off (the steps after it a sixteenth),
  // the bar of one element keeps 10⁻²·4/n⁴: five elements where the fourth power alone
  // would give four (10⁻²/4⁴ = 3.9·10⁻⁵, but 1.6·10⁻⁴ so); a bar of two keeps its plan.
  const std::vector<double> fout{1e-2, 1e-2};
  const std::vector<int> delen{1, 2};
  EXPECT_EQ(PlanDeling({1e-2}, {1}, 1e-4, 4, 256), (std::vector<int>{4}));
  EXPECT_EQ(PlanDeling({1e-2}, {1}, 1e-4, 4, 256, 4), (std::vector<int>{5}));
  EXPECT_EQ(PlanDeling({1e-2}, {2}, 1e-4, 4, 256, 4), (std::vector<int>{7}));
  // Together: every bar's error left within the aim as the slow first halving counts it.
  const std::vector<int> n = PlanDeling(fout, delen, 1e-4, 4, 256, 4);
  const double rest = 4 * fout[0] * std::pow(1.0 / n[0], 4) + fout[1] * std::pow(2.0 / n[1], 4);
  EXPECT_LE(rest, 1e-4);
  // A bar whose error is small beside the aim stays one element.
  EXPECT_EQ(PlanDeling({5e-6, 1e-2}, {1, 2}, 1e-4, 4, 256, 4), (std::vector<int>{1, 7}));
}

}  // namespace

// The adaptive loop of the eigen analyses on a problem whose error is known in closed form:
// each bar's part of a mode's error falls with the fourth power of its element length
// (c·(1/n)⁴ on n elements), as a bar of cubic elements bending does. The loop stops on the
// first division whose estimate meets the tolerance, divides only the bars that err, takes
// a division planned without an estimate of its own only where the prediction and the
// problem's count allow it, stops short where the bars that err have their most elements
// already, halves a bar whose element has a mode of its own, and searches the margin once
// on the division that would be final, dividing further for a mode of it that could come
// down below the mode asked.
#include "eigenanalysis/adaptievedeling.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

// A namespace of its own: the test program compiles several test files as one.
namespace adaptievedeling_test {

namespace {

/// Modes whose bars err by c[q][b]·(1/n_b)⁴; their eigenvalues `waarde` (the converged
/// ones) raised by that error.
class BekendeFout : public DelingsProbleem {
 public:
  std::vector<std::vector<double>> c;  // [mode][bar] the error on one element
  std::vector<double> waarde;          // [mode] the converged eigenvalue
  std::vector<bool> gevraagd;          // [mode]
  std::vector<int> delen;
  std::vector<bool> geplandeAnalyses;  // per analysis after the first: planned
  int analyses = 0, zoektochten = 0;
  bool staat = true;     // StaatZonderSchatting of a planned division
  bool margeGezocht = true;
  std::size_t margeModes = 0;  // modes of the margin that ZoekMarge brings (the last ones)
  int oneindigTot = 0;         // bar 0 has an element with a mode of its own below n elements

  DelingsStap Begin(std::vector<int>& d) override {
    delen.assign(c.front().size(), 1);
    d = delen;
    ++analyses;
    if (margeModes > 0) margeGezocht = false;
    return DelingsStap::Gelukt;
  }
  DelingsStap Los(const std::vector<int>& d, bool gepland) override {
    delen = d;
    ++analyses;
    geplandeAnalyses.push_back(gepland);
    if (margeModes > 0) margeGezocht = false;
    return DelingsStap::Gelukt;
  }
  std::vector<int> Heeft() const override { return delen; }
  double Fout(std::size_t q, std::size_t b) const {
    if (b == 0 && delen[0] < oneindigTot) return std::numeric_limits<double>::infinity();
    return c[q][b] * std::pow(1.0 / delen[b], 4);
  }
  double Fout(std::size_t q) const {
    double f = 0;
    for (std::size_t b = 0; b < delen.size(); ++b) f += Fout(q, b);
    return f;
  }
  std::size_t Zichtbaar() const { return margeGezocht ? c.size() : c.size() - margeModes; }
  std::vector<DelingsModus> Modes() const override {
    std::vector<DelingsModus> m;
    for (std::size_t q = 0; q < Zichtbaar(); ++q) m.push_back({waarde[q] * (1 + Fout(q)), 0, gevraagd[q]});
    return m;
  }
  std::size_t Groepen() const override { return 1; }
  DelingsStap Schat(const std::vector<DelingsModus>& modes, DelingsSchatting& uit) override {
    for (std::size_t q = 0; q < modes.size(); ++q) {
      uit.fout.push_back(Fout(q));
      std::vector<double> p;
      for (std::size_t b = 0; b < delen.size(); ++b) p.push_back(Fout(q, b));
      uit.perStaaf.push_back(p);
    }
    return DelingsStap::Gelukt;
  }
  std::vector<int> MinsteDeling(const std::vector<double>&, bool) const override {
    return std::vector<int>(delen.size(), 1);
  }
  bool MargeGezocht() const override { return margeGezocht; }
  void ZoekMarge() override { margeGezocht = true, ++zoektochten; }
  bool StaatZonderSchatting() override { return staat; }
  int Analyses() const override { return analyses; }
};

DelingsDoelen Doelen(bool voorspellen) {
  DelingsDoelen d;
  d.voorspellen = voorspellen;
  d.voorspelMacht = 4;
  d.voorspelling = {{5e-3, 1}};
  return d;
}

TEST(AdaptieveDeling, StoptOpDeEersteDelingBinnenDeTolerantieEnDeeltAlleenWatFout) {
  BekendeFout p;
  p.c = {{1e-3, 0.0, 2e-4}};
  p.waarde = {10};
  p.gevraagd = {true};
  const DelingsDoelen doelen = Doelen(false);
  const DelingsVerloop v = VerdeelAdaptief(p, doelen);
  EXPECT_TRUE(v.geconvergeerd);
  EXPECT_EQ(p.analyses, 2);
  EXPECT_EQ(v.schattingen, 2);
  EXPECT_LE(p.Fout(0), doelen.tolerantie);
  // Planned to half the tolerance with the fourth power: 1e-3/n⁴ + 2e-4/m⁴ ≤ 2.5e-5.
  EXPECT_EQ(p.delen[1], 1);
  EXPECT_GE(p.delen[0], 2);
  EXPECT_LE(p.delen[0], 3);
  EXPECT_LE(p.delen[2], 2);
}

TEST(AdaptieveDeling, GeplandeDelingStaatZonderSchattingAlleenAlsDeTellingHetToelaat) {
  for (const bool staat : {true, false}) {
    SCOPED_TRACE(staat);
    BekendeFout p;
    p.c = {{1e-3, 2e-4}};
    p.waarde = {10};
    p.gevraagd = {true};
    p.staat = staat;
    const DelingsVerloop v = VerdeelAdaptief(p, Doelen(true));
    EXPECT_TRUE(v.geconvergeerd);
    EXPECT_EQ(p.analyses, 2);
    ASSERT_EQ(p.geplandeAnalyses.size(), 1u);
    EXPECT_TRUE(p.geplandeAnalyses[0]);
    EXPECT_EQ(v.schattingen, staat ? 1 : 2);
  }
  // Without a prediction (an estimate beyond its reach) the division is estimated again.
  BekendeFout p;
  p.c = {{1e-2, 2e-4}};
  p.waarde = {10};
  p.gevraagd = {true};
  DelingsDoelen d = Doelen(true);
  VerdeelAdaptief(p, d);
  ASSERT_FALSE(p.geplandeAnalyses.empty());
  EXPECT_FALSE(p.geplandeAnalyses[0]);
}

TEST(AdaptieveDeling, StoptKortAlsDeStavenDieFoutenHunMeesteElementenHebben) {
  BekendeFout p;
  p.c = {{1.0, 1e-3}};
  p.waarde = {10};
  p.gevraagd = {true};
  DelingsDoelen d = Doelen(false);
  d.maxDelen = 4;
  const DelingsVerloop v = VerdeelAdaptief(p, d);
  EXPECT_FALSE(v.geconvergeerd);
  EXPECT_EQ(p.delen[0], 4);
  EXPECT_EQ(p.analyses, 2);  // not the six it may make: no division can take bar 1's error off
}

TEST(AdaptieveDeling, StaafMetEenElementDatZelfEenModeOnderDeWaardeHeeftWordtGehalveerd) {
  BekendeFout p;
  p.c = {{1e-6, 1e-6}};
  p.waarde = {10};
  p.gevraagd = {true};
  p.oneindigTot = 3;  // one and two elements: an element of bar 0 has a mode of its own below
  const DelingsVerloop v = VerdeelAdaptief(p, Doelen(false));
  EXPECT_TRUE(v.geconvergeerd);
  EXPECT_EQ(p.delen[0], 4);  // halved twice
  EXPECT_EQ(p.delen[1], 1);
  EXPECT_EQ(p.analyses, 3);
}

TEST(AdaptieveDeling, MargeEenmaalGezochtEnEenModeDieOnderDeGevraagdeKanKomenDeeltVerder) {
  BekendeFout p;
  // The mode asked lives in bar 0 and is within the tolerance on one element; the mode of
  // the margin, converged 0.1 % above it and 4.1 % above it on its bar of one element
  // (bar 1), could by its estimate of 4 % come down below it.
  p.c = {{1e-5, 0.0}, {0.0, 0.04}};
  p.waarde = {10, 10.01};
  p.gevraagd = {true, false};
  p.margeModes = 1;
  const DelingsVerloop v = VerdeelAdaptief(p, Doelen(false));
  EXPECT_TRUE(v.geconvergeerd);
  EXPECT_EQ(p.delen[0], 1);
  EXPECT_GT(p.delen[1], 1);
  EXPECT_EQ(p.zoektochten, 2);  // on the division of one element, and on the one it asked
}

}  // namespace

}  // namespace adaptievedeling_test

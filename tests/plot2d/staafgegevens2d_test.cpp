// The values of one bar as the bar popup writes them, and the copy of its section to a
// list of bars: what goes over and what stays.
#include "plot2d/staafgegevens2d.h"

#include <gtest/gtest.h>

#include "model/model.h"
#include "support/modelbouwer2d.h"

namespace staafgegevens2d_test {
namespace {

// Ten bars in a row; bar k has E = k, A = 0.1 k, I = 0.01 k; bar 5 is rectangular with its
// own section name and reinforcement row {9, 35, 500, 0.03, 0.04}; every bar has a hinge
// at node I and a distributed load.
Model TienStaven() {
  kvtest::ModelBouwer2D b;
  b.m.StatischeBerekening = true;
  int vorige = b.Knoop(0, 0);
  for (int k = 1; k <= 10; ++k) {
    const int n = b.Knoop(k, 0);
    b.Staaf(vorige, n, k, 0.1 * k, 0.01 * k);
    b.Aansluiting(k, 0, VrijeWaarde, VrijeWaarde, VrijeWaarde);
    b.Verdeeld(1, k, -k, -k);
    vorige = n;
  }
  Model m = b.m;
  m.StEig.STAAFTYPE.assign(11, "");
  m.StEig.STAAFTYPE[4] = "R 300x600";
  m.StEig.StaafGewapendbeton.assign(11, std::vector<double>(5, 0.0));
  m.StEig.StaafGewapendbeton[4] = {9, 35, 500, 0.03, 0.04};
  m.StEig.PrismatischeStaaf[5] = false;
  m.StEig.SE[4][10] = 0.3;
  return m;
}

TEST(StaafGegevens2D, KopieNaarEenLijstNeemtDeDoorsnedeEnLaatDeRestStaan) {
  const Model voor = TienStaven();
  Model m = voor;
  // "3,4,7-10,2" with the source itself in it: every listed bar but bar 5.
  EXPECT_EQ(KopieerStaafDoorsnede2D(m, 5, {3, 4, 7, 8, 9, 10, 2, 5}), 7);
  for (int b = 1; b <= 10; ++b) {
    SCOPED_TRACE(b);
    const auto i = static_cast<std::size_t>(b - 1);
    const bool doel = b == 2 || b == 3 || b == 4 || b >= 7;
    const int van = doel ? 5 : b;
    EXPECT_EQ(m.StEig.SE[i], voor.StEig.SE[static_cast<std::size_t>(van - 1)]);
    EXPECT_EQ(m.StEig.STAAFTYPE[i], voor.StEig.STAAFTYPE[static_cast<std::size_t>(van - 1)]);
    EXPECT_EQ(m.StEig.PrismatischeStaaf[static_cast<std::size_t>(b)],
              voor.StEig.PrismatischeStaaf[static_cast<std::size_t>(van)]);
    // Grades and covers go over; entry 0 of the row is the bar's own.
    std::vector<double> wapening = voor.StEig.StaafGewapendbeton[static_cast<std::size_t>(van - 1)];
    wapening[0] = voor.StEig.StaafGewapendbeton[i][0];
    EXPECT_EQ(m.StEig.StaafGewapendbeton[i], wapening);
    // Connections, loads and nodes are not part of the section.
    EXPECT_EQ(m.StaafAansluitingen[i].AanSluitStijfheid, voor.StaafAansluitingen[i].AanSluitStijfheid);
    EXPECT_EQ(m.StaafKnopen[i], voor.StaafKnopen[i]);
  }
  EXPECT_EQ(m.StaafVerdeeldeBelastingen[0].QQSN, voor.StaafVerdeeldeBelastingen[0].QQSN);
  EXPECT_EQ(m.StaafVerdeeldeBelastingen[0].Q1, voor.StaafVerdeeldeBelastingen[0].Q1);
  // A number outside the model is skipped.
  EXPECT_EQ(KopieerStaafDoorsnede2D(m, 1, {11, 0, -3}), 0);
}

TEST(StaafGegevens2D, PrismatischSchrijftMomentenRechthoekigDeBreedte) {
  struct Geval {
    const char* naam;
    bool prismatisch;
    double WBoven, Breedte;  // expected after the write
  };
  // The stored bar 5: rectangular, width 0.3, section moduli 0.
  const Geval gevallen[] = {{"prismatisch", true, 0.002, 0.3}, {"rechthoekig", false, 0.0, 0.25}};
  for (const Geval& g : gevallen) {
    SCOPED_TRACE(g.naam);
    Model m = TienStaven();
    StaafGegevens2D w = LeesStaafGegevens2D(m, 5);
    EXPECT_FALSE(w.prismatisch);
    EXPECT_EQ(w.Breedte, 0.3);
    EXPECT_EQ(w.wapening, (std::array<double, 4>{35, 500, 0.03, 0.04}));
    w.prismatisch = g.prismatisch;
    w.algemeen[0] = 2.1e8;
    w.WBoven = 0.002;
    w.Breedte = 0.25;
    w.wapening[0] = 45;
    SchrijfStaafGegevens2D(m, 5, w);
    EXPECT_EQ(m.StEig.SE[4][0], 2.1e8);
    EXPECT_EQ(m.StEig.SE[4][4], g.WBoven);
    EXPECT_EQ(m.StEig.SE[4][10], g.Breedte);
    EXPECT_EQ(m.StEig.PrismatischeStaaf[5], g.prismatisch);
    EXPECT_EQ(m.StEig.StaafGewapendbeton[4][1], 45);
    EXPECT_EQ(m.StEig.StaafGewapendbeton[4][0], 9);  // not the popup's
  }
  Model m = TienStaven();
  EXPECT_THROW(SchrijfStaafGegevens2D(m, 11, {}), std::out_of_range);
}

TEST(StaafGegevens2D, EenhedenPerStelsel) {
  struct Geval {
    std::array<unsigned char, 2> e;
    const char *spanning, *oppervlakte, *traagheid, *inhoud;
  };
  const Geval gevallen[] = {
      {{1, 1}, "[kN/m2]", "[m2]", "[m4]", " [m3]"},     {{1, 2}, "[kN/mm2]", "[mm2]", "[mm4]", " [mm3]"},
      {{1, 3}, "[N/m2]", "[m2]", "[m4]", " [m3]"},      {{1, 4}, "[N/mm2]", "[mm2]", "[mm4]", " [mm3]"},
      {{0, 1}, "[lb/in2]", "[in2]", "[in4]", " [in3]"}, {{0, 2}, "[lb/ft2]", "[ft2]", "[ft4]", " [ft3]"},
      {{1, 7}, "", "", "", ""},
  };
  for (const Geval& g : gevallen) {
    SCOPED_TRACE(std::to_string(g.e[0]) + "/" + std::to_string(g.e[1]));
    EXPECT_EQ(SpanningsEenheid2D(g.e), g.spanning);
    EXPECT_EQ(OppervlakteEenheid2D(g.e), g.oppervlakte);
    EXPECT_EQ(TraagheidEenheid2D(g.e), g.traagheid);
    EXPECT_EQ(InhoudEenheid2D(g.e), g.inhoud);
  }
}

}  // namespace
}  // namespace staafgegevens2d_test

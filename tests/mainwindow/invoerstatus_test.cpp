// The input status window's counts and listings, on small models whose counts are known by
// hand; the model is only read.
#include "mainwindow/invoerstatus.h"

#include <gtest/gtest.h>

#include "model/model.h"
#include "support/modelbouwer2d.h"
#include "support/modelbouwer3d.h"
#include "texts/localizer.h"

namespace invoerstatus_test {
namespace {

std::string Ts(int n) { return TResourceLocalizer::Tekst(20000, n); }

// Two bars on three nodes: node 1 clamped, node 3 on a roller (Y prescribed, X at exactly
// 9e27 and so free).
Model Ligger2D() {
  kvtest::ModelBouwer2D b(2);
  b.m.StatischeBerekening = true;
  for (int i = 0; i < 3; ++i) b.Knoop(4.0 * i, 0);
  b.Staaf(1, 2, 2e8, 0.01, 1e-4);
  b.Staaf(2, 3, 2e8, 0.01, 1e-4);
  b.Oplegging(1, 0, 0, 0);
  b.Oplegging(3, 9e27, 0, 1.1e28);
  return b.m;
}

TEST(InvoerStatus, Tellingen2D) {
  Model m = Ligger2D();
  // End stiffnesses: a spring (500), a hinge (0: no spring), rigid at exactly 1e20.
  m.StaafAansluitingen[0].AanSluitStijfheid = {500, 1e20, 0, 1.1e28};
  m.StaafAansluitingen[1].AanSluitStijfheid = {1e20 * 0.999, 1.1e28, 1.1e28, 1.1e28};
  m.Excentriciteiten[1] = {0, 0.1, 0, 0.2};
  m.KnoopMassas = {{0, 0}, {5, 0}, {0, 2}};
  EXPECT_EQ(TelOpgelegdeVerplaatsingen(m, 3), 4);  // 3 at node 1, Y at node 3
  EXPECT_EQ(TelVerendeAansluitingen(m), 2);
  EXPECT_EQ(TelScharnieren(m), 1);                 // bar 1, hinged at end J
  EXPECT_EQ(TelExcentrischeAansluitingen(m), 2);
  EXPECT_EQ(TelGeconcentreerdeMassas(m), 2);
}

TEST(InvoerStatus, ScharniercodesVanEenRuimtelijkModel) {
  kvtest3d::ModelBouwer3D b;
  for (int i = 0; i < 3; ++i) b.Knoop(4.0 * i, 0, 0);
  b.Staaf(1, 2, 2e8, 8e7, 0.01, 2e-4, 1e-4, 1e-4);
  b.Staaf(2, 3, 2e8, 8e7, 0.01, 2e-4, 1e-4, 1e-4);
  b.Scharnier(1, 'v', 'V');  // both fixed, whatever their case
  b.Scharnier(2, '3', '7');
  const Model voor = b.m;
  EXPECT_EQ(TelScharnieren(b.m), 2);
  EXPECT_EQ(b.m.Scharniercodes3D[1].IKnoop, voor.Scharniercodes3D[1].IKnoop);
}

// The layout follows the static flag of the model's own mode only.
TEST(InvoerStatus, IndelingNaarDeEigenModus) {
  struct Geval {
    const char* naam;
    bool drieD, statisch2D, statisch3D;
    int invloedslijnen;
    StatusIndeling indeling;
  };
  const Geval gevallen[] = {
      {"2D statisch", false, true, false, 0, StatusIndeling::Statisch},
      {"2D invloedslijnen", false, true, false, 2, StatusIndeling::Invloedslijnen},
      {"2D eigenfrequenties naast een 3D-vlag", false, false, true, 0, StatusIndeling::Eigenfrequenties},
      {"3D statisch", true, false, true, 0, StatusIndeling::Statisch},
      {"3D eigenfrequenties naast een 2D-vlag", true, true, false, 0, StatusIndeling::Eigenfrequenties},
  };
  for (const Geval& g : gevallen) {
    SCOPED_TRACE(g.naam);
    Model m;
    m.ProgrammaModus = g.drieD ? "Kalvo3D" : "Kalvo2D";
    m.StatischeBerekening = g.statisch2D;
    m.StatischeBerekening3D = g.statisch3D;
    m.AantalInvloedslijnen = g.invloedslijnen;
    EXPECT_EQ(KiesStatusIndeling(m), g.indeling);
    EXPECT_EQ(m.StatischeBerekening, g.statisch2D);
    EXPECT_EQ(m.StatischeBerekening3D, g.statisch3D);
  }
}

TEST(InvoerStatus, RijenVanDeStatischeIndeling) {
  Model m = Ligger2D();
  const std::vector<StatusRij> r = StatusRijen(m, StatusIndeling::Statisch, 20000);
  ASSERT_EQ(r.size(), 19u);
  EXPECT_EQ(r[0].label, Ts(2528));
  EXPECT_EQ(r[0].waarde, "     2");
  EXPECT_EQ(r[2].waarde, "     3");
  EXPECT_EQ(r[4].waarde, "     4");
  for (int rij = 8; rij <= 15; ++rij) EXPECT_EQ(r[static_cast<std::size_t>(rij)].waarde, Ts(2537)) << rij;
  // In 3D the rows of 2D kinds stay empty.
  kvtest3d::ModelBouwer3D b;
  b.m.StatischeBerekening3D = true;
  const std::vector<StatusRij> r3 = StatusRijen(b.m, StatusIndeling::Statisch, 20000);
  for (int rij : {6, 10, 11, 13, 16, 17, 18}) {
    EXPECT_EQ(r3[static_cast<std::size_t>(rij)].label, "") << rij;
    EXPECT_EQ(r3[static_cast<std::size_t>(rij)].waarde, "") << rij;
  }
}

TEST(InvoerStatus, LijstPerBasisgeval) {
  Model m = Ligger2D();
  m.KnoopBelastingen[0][3] = -10;  // case 1: Fx and Fy at node 2
  m.KnoopBelastingen[0][4] = -10;
  m.KnoopBelastingen[1][2] = 5;
  m.AantalPuntBelastingen = {3, 12};
  const std::vector<std::string> knopen = LastLijst(m, 8, 20000);
  EXPECT_EQ(knopen, (std::vector<std::string>{Ts(2546), Ts(2547), std::string(23, '-'),
                                              "   1           2", "   2           1"}));
  const std::vector<std::string> punten = LastLijst(m, 12, 20000);
  ASSERT_EQ(punten.size(), 5u);
  EXPECT_EQ(punten[4], "   2          12");
}

TEST(InvoerStatus, RuimtelijkModelZonderPuntlasten) {
  kvtest3d::ModelBouwer3D b(2);
  b.Knoop(0, 0, 0);
  b.Knoop(4, 0, 0);
  b.Staaf(1, 2, 2e8, 8e7, 0.01, 2e-4, 1e-4, 1e-4);
  EXPECT_EQ(LastLijst(b.m, 12, 20000), (std::vector<std::string>{Ts(2551), Ts(2547), std::string(23, '-'), Ts(2552)}));
  EXPECT_EQ(LastLijst(b.m, 15, 20000).back(), Ts(2557));
  EXPECT_TRUE(LastLijst(b.m, 10, 20000).empty());  // no block loads in 3D
  b.m.AantalPuntlasten3D[1] = {1, 0, 2};
  EXPECT_EQ(LastLijst(b.m, 12, 20000).back(), "   2           3");
}

}  // namespace
}  // namespace invoerstatus_test

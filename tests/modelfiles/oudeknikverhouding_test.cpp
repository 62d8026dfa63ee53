// Buckling length ratios of a model file saved by an earlier version: a ratio the file
// marks as not entered still holds that version's default (0.5, both ends fixed). Read,
// it is today's default (1.0); the calculation's notice names 1.0 and the bars, and the
// input echo marks the ratio.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "checks/knikverhouding.h"
#include "model/model.h"
#include "model/tabellenopmaat.h"
#include "modelfiles/invoerbestand2d.h"
#include "modelfiles/invoerbestand3d.h"
#include "report/echo2d.h"
#include "report/echo3d.h"
#include "report/rapporttekst.h"
#include "support/modelbouwer2d.h"
#include "support/modelbouwer3d.h"
#include "support/rapporthulp.h"
#include "support/testhulp.h"

// A namespace of its own: the test program compiles several test files as one.
namespace oudeknikverhouding_test {

namespace {

using kvtest::Opties;
using kvtest::Regels;
using kvtest::T;
using kvtest::kTijd;

/// The ratios of an earlier version's file: bar 1 both marked with 0.5, bar 2 in the plane
/// marked with 0.5 and out of it entered as 0.5 (no mark), bar 3 entered as 0.7 and 2.0.
void OudeVerhoudingen(Model& m) {
  auto& k = m.KnikEnKip2D;
  k.KnikVerhoudingInHetVlakBerekend = {false, false, false};
  k.KnikInVlakVerhouding = {0.5, 0.5, 0.7};
  k.KnikUitVlakVerhouding = {0.5, 0.5, 2.0};
  k.KnikInVlakStandaard = {true, true, false};
  k.KnikUitVlakStandaard = {true, false, false};
  k.TraagheidsMomentUitvlak = {2e-5, 2e-5, 2e-5};
}

/// The file text holds the earlier version's lines: 0.5 with its mark of a default.
void IsOudBestand(const std::string& t, const std::string& regelVanBalk1) {
  ASSERT_NE(t.find(regelVanBalk1), std::string::npos) << t;
}

void ExpectVandaag(const Model& m) {
  const auto& k = m.KnikEnKip2D;
  EXPECT_EQ(k.KnikInVlakVerhouding, (std::vector<double>{1.0, 1.0, 0.7}));
  EXPECT_EQ(k.KnikUitVlakVerhouding, (std::vector<double>{1.0, 0.5, 2.0}));  // an entered 0.5 stays
  EXPECT_EQ(k.KnikInVlakStandaard, (std::vector<bool>{true, true, false}));
  EXPECT_EQ(k.KnikUitVlakStandaard, (std::vector<bool>{true, false, false}));
  const std::string melding = StandaardKnikVerhoudingMelding(m, 20000);
  EXPECT_EQ(melding, T(9550) + "1.0" + T(9549) + "1-2");
  EXPECT_NE(melding.find("taken as 1.0 "), std::string::npos) << melding;
}

/// The number of echo lines that hold a ratio of 1.0000 marked as a default.
int GemerkteEen(const std::vector<std::string>& r) {
  int n = 0;
  for (const std::string& x : r)
    for (std::size_t p = x.find("1.0000 *)"); p != std::string::npos; p = x.find("1.0000 *)", p + 1)) ++n;
  return n;
}

bool Bevat(const std::vector<std::string>& r, const std::string& t) {
  for (const std::string& x : r)
    if (x.find(t) != std::string::npos) return true;
  return false;
}

TEST(OudeKnikverhouding, TweeD) {
  kvtest::ModelBouwer2D b(1);
  b.m.StatischeBerekening = true;
  b.m.BasisBelastingTeksten.assign(2, "case");
  b.Knoop(0, 0);
  b.Knoop(0, 3);
  b.Knoop(4, 3);
  b.Knoop(8, 3);
  b.Staaf(1, 2, 2e8, 0.01, 1e-4);
  b.Staaf(2, 3, 2e8, 0.01, 1e-4);
  b.Staaf(3, 4, 2e8, 0.01, 1e-4);
  b.Inklemming(1);
  Model& m = b.m;
  MaakTabellenOpMaat(m);
  m.SpanningsBerekening2D = true;
  m.SpanningsControleElastisch = true;
  m.KnikControleElastisch = true;
  m.KnikEnKip2D.OokUitHetVlakBerekenen = true;
  for (auto& se : m.StEig.SE) se[4] = se[5] = 2e-4;
  OudeVerhoudingen(m);
  const std::string t = InvoerTekst2D(m);
  IsOudBestand(t, " 5.00000000000000E-0001  5.00000000000000E-0001  2.00000000000000E-0005 Default:YY\r\n");

  ModelLeesResultaat r = LeesModel2D(t);
  ASSERT_TRUE(r.Volledig());
  ExpectVandaag(r.model);
  MaakTabellenOpMaat(r.model);
  const auto echo = Regels(EchoInvoer2DTekst("oud.kvu", r.model, Opties(false), EchoDoel::Berekening, kTijd));
  // In the plane bars 1 and 2, out of it bar 1; bar 2's entered 0.5 is no default.
  EXPECT_EQ(GemerkteEen(echo), 3);
  EXPECT_FALSE(Bevat(echo, "0.5000 *)"));
  EXPECT_TRUE(Bevat(echo, "0.5000"));
  EXPECT_TRUE(Bevat(echo, T(9060)));
}

TEST(OudeKnikverhouding, DrieD) {
  kvtest3d::ModelBouwer3D b(1);
  b.m.StatischeBerekening3D = true;
  b.m.BasisBelastingTeksten.assign(2, "case");
  b.Knoop(0, 0, 0);
  b.Knoop(0, 0, 3);
  b.Knoop(4, 0, 3);
  b.Knoop(8, 0, 3);
  b.Staaf(1, 2, 2.1e8, 8.1e7, 0.01, 1e-5, 2e-4, 2e-4);
  b.Staaf(2, 3, 2.1e8, 8.1e7, 0.01, 1e-5, 2e-4, 2e-4);
  b.Staaf(3, 4, 2.1e8, 8.1e7, 0.01, 1e-5, 2e-4, 2e-4);
  b.Inklemming(1);
  Model& m = b.m;
  MaakTabellenOpMaat(m);
  m.SpanningsBerekening3D = true;
  m.SpanningsControleElastisch = false;
  m.KnikControleEC3 = true;
  m.KnikEnKip2D.InteractieFactorMethode = 1;
  OudeVerhoudingen(m);
  const std::string t = InvoerTekst3D(m);
  IsOudBestand(t, " 5.00000000000000E-0001  5.00000000000000E-0001 Default:YY\r\n");

  ModelLeesResultaat r = LeesModel3D(t);
  ASSERT_TRUE(r.Volledig());
  ExpectVandaag(r.model);
  MaakTabellenOpMaat(r.model);
  const auto echo = Regels(EchoInvoer3DTekst("oud.k3u", r.model, Opties(false), EchoDoel::Berekening, kTijd));
  EXPECT_EQ(GemerkteEen(echo), 3);
  EXPECT_FALSE(Bevat(echo, "0.5000 *)"));
  EXPECT_TRUE(Bevat(echo, T(9060)));
}

}  // namespace

}  // namespace oudeknikverhouding_test

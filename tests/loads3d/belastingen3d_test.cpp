// The 3D load tables without a window: the support warnings of the node loads, the
// projection conversion applied once, the temperature presence, the point-load count,
// insertion and checks, the checks of the arbitrary loads, and the copy of one bar's
// distributed or temperature load to a list of bars.

#include "loads3d/belastingen3d.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "model/model.h"
#include "support/modelbouwer3d.h"
#include "texts/localizer.h"

namespace {

constexpr int kEn = 20000;
std::string T(int n) { return TResourceLocalizer::Tekst(kEn, n); }

constexpr double E = 2.1e8, G = 8.1e7, A = 5e-3, It = 2e-7, Iy = 8e-5, Iz = 6e-6;

// Two cases; bar 1 from (0,0,0) to (3,0,4): length 5, projections X-Y 3, X-Z 5, Y-Z 4.
kvtest3d::ModelBouwer3D Schuin() {
  kvtest3d::ModelBouwer3D b(2);
  b.Knoop(0, 0, 0);
  b.Knoop(3, 0, 4);
  b.Staaf(1, 2, E, G, A, It, Iy, Iz);
  return b;
}

TEST(Belastingen3D, GlobaalRegelGeldtVoorElkeRichting) {
  for (const char* t : {"", "Y", "y", "   J", "JY"}) EXPECT_TRUE(LeesGlobaalCel(t)) << t;
  for (const char* t : {"N", "n", "  N", "NY", "yn"}) EXPECT_FALSE(LeesGlobaalCel(t)) << t;
}

TEST(Belastingen3D, KnoopBelastingOpOplegrichtingWaarschuwt) {
  auto b = Schuin();
  Model& m = b.m;
  b.Oplegging(1, {kvtest3d::VRIJ, kvtest3d::VRIJ, kvtest3d::VRIJ, kvtest3d::VRIJ, 0, kvtest3d::VRIJ});
  OpenKnoopBelastingen3D(m);
  ASSERT_TRUE(ZetKnoopBelasting3D(m, 2, 1, 4, 2.5));   // moment about Y on the fixed rotation
  ASSERT_TRUE(ZetKnoopBelasting3D(m, 2, 1, 2, 7.0));   // Z is free: no warning
  EXPECT_FALSE(ZetKnoopBelasting3D(m, 3, 1, 0, 1.0));  // no case 3
  EXPECT_FALSE(ZetKnoopBelasting3D(m, 1, 3, 0, 1.0));  // no node 3
  const auto w = KnoopBelasting3DWaarschuwingen(m, kEn, false);
  ASSERT_EQ(w.size(), 1u);
  EXPECT_EQ(w[0], "For base load case no. 2 on node 1 a moment around the Y axis with a value of      2.500 has been "
                  "entered, while it is a fixed node for rotations. The entered moment will not affect the power "
                  "distribution in the construction; influence on support force only..");
  EXPECT_EQ(KnoopBelasting3DWaarschuwingen(m, kEn, true)[0],
      "For base load case no. 2 on node 1 a moment around the Y axis with a value of  2.500E+00 has been entered, "
      "while it is a fixed node for rotations. The entered moment will not affect the power distribution in the "
      "construction; influence on support force only..");
}

TEST(Belastingen3D, ConversieEenmaalOpDeIngevoerdeWaarden) {
  auto b = Schuin();
  Model& m = b.m;
  OpenVerdeeldeBelastingen3D(m);
  EXPECT_DOUBLE_EQ(ConversieFactor3D(m, 1, 0), 4.0 / 5.0);
  EXPECT_DOUBLE_EQ(ConversieFactor3D(m, 1, 1), 1.0);
  EXPECT_DOUBLE_EQ(ConversieFactor3D(m, 1, 2), 3.0 / 5.0);
  ZetVerdeeldeWaarde3D(m, 1, 1, QIZ, -10);
  ZetVerdeeldeWaarde3D(m, 1, 1, QJZ, -20);
  Conversie3D c;
  c.Neem(m);
  // Snow per horizontal length (Z load per X-Y projection): times 3/5, global.
  c.Zet(m, 1, 1, 2, true);
  EXPECT_DOUBLE_EQ(VerdeeldeWaarde3D(m, 1, 1, QIZ), -6);
  EXPECT_DOUBLE_EQ(VerdeeldeWaarde3D(m, 1, 1, QJZ), -12);
  EXPECT_TRUE(VerdeeldGlobaal3D(m, 1, 1));
  // Off and on again: still from the entered values, never twice.
  c.Zet(m, 1, 1, 2, false);
  EXPECT_DOUBLE_EQ(VerdeeldeWaarde3D(m, 1, 1, QIZ), -10);
  EXPECT_FALSE(VerdeeldGlobaal3D(m, 1, 1));
  c.Zet(m, 1, 1, 2, true);
  EXPECT_DOUBLE_EQ(VerdeeldeWaarde3D(m, 1, 1, QJZ), -12);
  // An edit of the converted direction ends its conversion: what is shown is taken as
  // entered, and a new conversion multiplies that once.
  ZetVerdeeldeWaarde3D(m, 1, 1, QIZ, -5);
  c.Bewerkt(m, 1, 1, QIZ);
  EXPECT_FALSE(c.Aan(1, 1, 2));
  EXPECT_DOUBLE_EQ(VerdeeldeWaarde3D(m, 1, 1, QIZ), -5);
  EXPECT_DOUBLE_EQ(VerdeeldeWaarde3D(m, 1, 1, QJZ), -12);
  c.Zet(m, 1, 1, 2, true);
  EXPECT_DOUBLE_EQ(VerdeeldeWaarde3D(m, 1, 1, QIZ), -3);
  EXPECT_DOUBLE_EQ(VerdeeldeWaarde3D(m, 1, 1, QJZ), -7.2);
  // The other case is its own.
  EXPECT_FALSE(c.Aan(2, 1, 2));
}

TEST(Belastingen3D, ConversieVanStaafZonderLengteGeeftNul) {
  kvtest3d::ModelBouwer3D b(1);
  b.Knoop(1, 1, 1);
  b.Knoop(1, 1, 1);
  b.Staaf(1, 2, E, G, A, It, Iy, Iz);
  b.m.StaafKnopen.push_back({1, 9});
  ++b.m.AantalStaven;
  EXPECT_EQ(ConversieFactor3D(b.m, 1, 2), 0.0);
  EXPECT_FALSE(StaafLengteEnProjecties3D(b.m, 2).geldig);
}

TEST(Belastingen3D, TemperatuurAanwezigZonderCoefficient) {
  auto b = Schuin();
  Model& m = b.m;
  OpenTemperatuurBelastingen3D(m);
  ZetTemperatuurWaarde3D(m, 2, 1, 3, 1.2);
  EXPECT_FALSE(TemperatuurAanwezig3D(m));
  ZetTemperatuurWaarde3D(m, 2, 1, 2, 4);
  EXPECT_TRUE(TemperatuurAanwezig3D(m));
  // Opened while the flag is clear: temperatures 0, coefficients kept.
  m.TemperatuurBelasting3DAanwezig = false;
  OpenTemperatuurBelastingen3D(m);
  EXPECT_EQ(TemperatuurWaarde3D(m, 2, 1, 2), 0.0);
  EXPECT_EQ(TemperatuurWaarde3D(m, 2, 1, 3), 1.2);
}

TEST(Belastingen3D, PuntlastenAantalInvoegenVerwijderen) {
  auto b = Schuin();
  Model& m = b.m;
  OpenPuntlasten3D(m);
  ZetAantalPuntlasten(m, 1, 0, 3);
  for (int k = 1; k <= 3; ++k) m.Puntlasten3D[0][0][k - 1].StaafNr = 10 * k;
  VoegPuntlastIn(m, 1, 0, 2);
  ASSERT_EQ(AantalPuntlasten(m, 1, 0), 4);
  EXPECT_EQ(m.Puntlasten3D[0][0][0].StaafNr, 10);
  EXPECT_EQ(m.Puntlasten3D[0][0][1].StaafNr, 0);
  EXPECT_EQ(m.Puntlasten3D[0][0][3].StaafNr, 30);
  VerwijderPuntlast(m, 1, 0, 2);
  EXPECT_EQ(AantalPuntlasten(m, 1, 0), 3);
  EXPECT_EQ(m.Puntlasten3D[0][0][1].StaafNr, 20);
  // The count has a limit; a refused count changes nothing.
  EXPECT_THROW(ZetAantalPuntlasten(m, 1, 0, MaxPuntlasten3D + 1), std::out_of_range);
  EXPECT_THROW(ZetAantalPuntlasten(m, 1, 0, -1), std::out_of_range);
  EXPECT_EQ(AantalPuntlasten(m, 1, 0), 3);
  EXPECT_THROW(VoegPuntlastIn(m, 1, 0, 5), std::out_of_range);
}

TEST(Belastingen3D, PuntlastControles) {
  struct Geval {
    Puntlast3D p;
    std::string tekst;  // after the prefix; "" passes
  };
  const std::string voor = "For base load case 2 in Y-direction. ";
  const Geval gevallen[] = {
      {{1, 2.5, 10, 0, true}, ""},
      {{0, 2.5, 10, 0, true}, "For base load case 2 in Y-direction. Beam number at position no. 1 has to be larger "
                              "than zero."},
      {{2, 2.5, 10, 0, true}, "For base load case 2 in Y-direction. Beam number at position no. 1: 2 is not a beam "
                              "of the model (1 to 1)."},
      {{1, 2.5, 0, 0, true}, "For base load case 2 in Y-direction. Point load at position no. 1 has to be unequal to "
                             "zero."},
      {{1, 0, 10, 0, true}, "For base load case 2 in Y-direction. Place of point load at position no.  1 has to be "
                            "larger than zero."},
      {{1, 5, 10, 0, true}, "For base load case 2 in Y-direction. Place of point load at position no.  1 has to be "
                            "smaller than the length of the beam."},
  };
  for (const auto& g : gevallen) {
    SCOPED_TRACE(g.tekst);
    auto b = Schuin();
    b.PuntLast(2, 1, g.p);
    const Puntlast3DWeigering w = ZoekPuntlastFout3D(b.m, kEn);
    EXPECT_EQ(w.tekst, g.tekst);
    if (!g.tekst.empty()) {
      EXPECT_EQ(w.geval * 10 + w.richting, 21);
    }
  }
}

TEST(Belastingen3D, WillekeurigeControles) {
  struct Geval {
    std::vector<double> plaatsen;
    int fouten;   // number of messages
    int tekst;    // text of the first, 0 passes
  };
  const Geval gevallen[] = {
      {{0, 2, 2, 5}, 0, 0},         // a jump at 2
      {{2, 1}, 1, 3614},            // back
      {{1, 0, 3}, 0, 0},            // a zero place is not compared
      {{0}, 0, 0},                  // one pair at 0
      {{4}, 1, 3613},               // one place alone
      {{0, 4}, 0, 0},
      {{0, 5.000004}, 0, 0},        // within 1.000001 L
      {{0, 5.00001}, 1, 3612},
      {{-1, 2, -3}, 2, 3611},       // every negative place
  };
  for (const auto& g : gevallen) {
    SCOPED_TRACE(testing::PrintToString(g.plaatsen));
    auto b = Schuin();
    Model& m = b.m;
    OpenWillekeurigeBelastingen3D(m);
    WilStaafBelTypN3D* w = WillekeurigeLast3D(m, 1, 1, 1);
    ASSERT_NE(w, nullptr);
    for (std::size_t k = 0; k < g.plaatsen.size(); ++k) w->Belasting[2 * k] = g.plaatsen[k];
    const auto f = WillekeurigeFouten3D(m, 1, 1, 1, kEn, false);
    ASSERT_EQ(static_cast<int>(f.size()), g.fouten);
    if (g.tekst) {
      EXPECT_EQ(f[0].rfind("For base load case no. 1 at beam no. 1" + T(g.tekst), 0), 0u) << f[0];
      const auto z = ZoekWillekeurigeFout3D(m, kEn, false);
      EXPECT_EQ(z.richting, 1);
    }
  }
}

TEST(Belastingen3D, AanwezigeSoorten) {
  auto b = Schuin();
  Model& m = b.m;
  EXPECT_EQ(AanwezigeStaafbelastingen3D(m), (std::array<bool, 5>{}));
  // Only case 2 of 2 holds a distributed load; an arbitrary place without value counts.
  b.VerdeeldeLast(2, 1, {0, 0, 0}, {0, 1, 0});
  OpenWillekeurigeBelastingen3D(m);
  WillekeurigeLast3D(m, 2, 1, 2)->Belasting[2] = 1.0;
  const auto a = AanwezigeStaafbelastingen3D(m);
  EXPECT_TRUE(a[0]);
  EXPECT_FALSE(a[2]);
  EXPECT_TRUE(a[3]);
}

// Four bars in a row; the copy of bar 2's load of case 2 to a list.
kvtest3d::ModelBouwer3D VierStaven() {
  kvtest3d::ModelBouwer3D b(2);
  for (int k = 0; k <= 4; ++k) b.Knoop(k, 0, 0);
  for (int s = 1; s <= 4; ++s) b.Staaf(s, s + 1, E, G, A, It, Iy, Iz);
  return b;
}

TEST(Belastingen3D, KopieVanVerdeeldeBelasting) {
  auto b = VierStaven();
  Model& m = b.m;
  OpenVerdeeldeBelastingen3D(m);
  for (int i = QIX; i <= DCZ; ++i) ZetVerdeeldeWaarde3D(m, 2, 2, i, 1.0 + i);
  ZetVerdeeldGlobaal3D(m, 2, 2, false);
  ZetVerdeeldeWaarde3D(m, 2, 1, QIX, -7.0);
  ZetVerdeeldGlobaal3D(m, 2, 1, true);
  ZetVerdeeldeWaarde3D(m, 1, 4, QIX, -3.0);
  // Written largest first and with the source in it; the 0 ends the list before bar 1.
  EXPECT_EQ(KopieerVerdeeldeBelasting3D(m, 2, 2, {4, 3, 2, 0, 1}), 2);
  for (int s : {2, 3, 4}) {
    for (int i = QIX; i <= DCZ; ++i) EXPECT_EQ(VerdeeldeWaarde3D(m, 2, s, i), 1.0 + i) << s << " " << i;
    EXPECT_FALSE(VerdeeldGlobaal3D(m, 2, s)) << s;
  }
  EXPECT_EQ(VerdeeldeWaarde3D(m, 2, 1, QIX), -7.0);
  EXPECT_TRUE(VerdeeldGlobaal3D(m, 2, 1));
  EXPECT_EQ(VerdeeldeWaarde3D(m, 1, 4, QIX), -3.0);  // the other case stays
  // Refused whole: a target beyond the bars before the 0, a source or case not there.
  const Model voor = m;
  EXPECT_THROW(KopieerVerdeeldeBelasting3D(m, 2, 1, {3, 5}), std::out_of_range);
  EXPECT_THROW(KopieerVerdeeldeBelasting3D(m, 2, 5, {3}), std::out_of_range);
  EXPECT_THROW(KopieerVerdeeldeBelasting3D(m, 3, 1, {3}), std::out_of_range);
  for (int s = 1; s <= 4; ++s) {
    for (int i = QIX; i <= DCZ; ++i) EXPECT_EQ(VerdeeldeWaarde3D(m, 2, s, i), VerdeeldeWaarde3D(voor, 2, s, i));
    EXPECT_EQ(VerdeeldGlobaal3D(m, 2, s), VerdeeldGlobaal3D(voor, 2, s));
  }
}

TEST(Belastingen3D, KopieVanTemperatuurBelasting) {
  auto b = VierStaven();
  Model& m = b.m;
  m.TemperatuurBelasting3DAanwezig = false;
  OpenTemperatuurBelastingen3D(m);
  // Only a coefficient: nothing present after the copy.
  ZetTemperatuurWaarde3D(m, 1, 3, 3, 1.2);
  EXPECT_EQ(KopieerTemperatuurBelasting3D(m, 1, 3, {1}), 1);
  EXPECT_EQ(TemperatuurWaarde3D(m, 1, 1, 3), 1.2);
  EXPECT_FALSE(m.TemperatuurBelasting3DAanwezig);
  // A gradient: present, so that the next sizing keeps what was copied.
  ZetTemperatuurWaarde3D(m, 2, 3, 0, 20.0);
  ZetTemperatuurWaarde3D(m, 2, 3, 2, -4.0);
  ZetTemperatuurWaarde3D(m, 2, 3, 3, 1.2);
  EXPECT_EQ(KopieerTemperatuurBelasting3D(m, 2, 3, {1, 2}), 2);
  EXPECT_TRUE(m.TemperatuurBelasting3DAanwezig);
  OpenTemperatuurBelastingen3D(m);
  for (int s : {1, 2}) {
    EXPECT_EQ(TemperatuurWaarde3D(m, 2, s, 0), 20.0) << s;
    EXPECT_EQ(TemperatuurWaarde3D(m, 2, s, 1), 0.0) << s;
    EXPECT_EQ(TemperatuurWaarde3D(m, 2, s, 2), -4.0) << s;
    EXPECT_EQ(TemperatuurWaarde3D(m, 2, s, 3), 1.2) << s;
  }
  EXPECT_EQ(TemperatuurWaarde3D(m, 2, 4, 0), 0.0);
}

TEST(Belastingen3D, KopieVanKnoopBelastingen) {
  auto b = VierStaven();
  Model& m = b.m;
  OpenKnoopBelastingen3D(m);
  for (int d = 0; d < 6; ++d) ZetKnoopBelasting3D(m, 2, 2, d, 1.0 + d);
  EXPECT_EQ(KopieerKnoopBelastingen3D(m, 2, 2, {3, 4, 2}), 2);
  for (int k : {2, 3, 4})
    for (int d = 0; d < 6; ++d) EXPECT_EQ(KnoopBelasting3D(m, 2, k, d), 1.0 + d) << k << " " << d;
  for (int d = 0; d < 6; ++d) EXPECT_EQ(KnoopBelasting3D(m, 2, 1, d), 0.0);
  EXPECT_THROW(KopieerKnoopBelastingen3D(m, 2, 2, {6}), std::out_of_range);
}

}  // namespace

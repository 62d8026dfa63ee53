/*
 * Checks the geometry of bars in plane and space, and the helpers that copy section data from bar
 * to bar. The geometry half builds small models with round lengths and asks for ends, length and
 * direction under each rule for the end offsets, including bars and nodes that do not exist. The
 * middle part covers the place of a bar's nodes in a node numbering, the sign test, and the check
 * that no load combination presses on a tension-only bar. The last tests copy rows between bars
 * and look at which tables grow, which values go along and which settings switch the copy off.
 */
#include "geometry/staafgeometrie.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>

#include "core/opnameshell.h"
#include "model/model.h"
#include "support/testhulp.h"
#include "texts/foutbox.h"
#include "texts/localizer.h"

namespace {

/// Two nodes, one bar from (0, 0) to (3, 4): length 5 (3-4-5 triangle).
Model Staaf2D() {
  Model m;
  m.ProgrammaModus = "Kalvo2D";
  m.AantalKnopen = 2;
  m.AantalStaven = 1;
  m.KnoopCoordinaten = {{0, 0}, {3, 4}};
  m.StaafKnopen = {{1, 2}};
  // A row holds the x and y offset at node I, then those at node J.
  m.Excentriciteiten = {{1, 0, 1, 0}, {0, 0, 0, 0}};
  m.StatischeBerekening = true;
  return m;
}

TEST(StaafLengte2D, LengteEnRichtingMetEnZonderExcentriciteit) {
  Model m = Staaf2D();
  StaafEinden2D e = StaafEindenEnLengte2D(m, 1, Excentriciteit::Zonder);
  EXPECT_EQ(e.KnoopI, 1);
  EXPECT_EQ(e.KnoopJ, 2);
  ExpectRel(e.Lengte, 5.0, 1e-15);
  ExpectRel(e.Cos(), 0.6, 1e-15);
  ExpectRel(e.Sin(), 0.8, 1e-15);

  // Offsets (1, 0) at both ends move the bar, not its length.
  e = StaafEindenEnLengte2D(m, 1, Excentriciteit::AlleenStatisch);
  // The ends come back with the offsets added: 0 + 1 and 3 + 1.
  EXPECT_EQ(e.X1, 1.0);
  EXPECT_EQ(e.X2, 4.0);
  ExpectRel(e.Lengte, 5.0, 1e-15);

  // Offsets that do change the length: I moved by (3, 0) gives a bar (3,0)-(3,4).
  m.Excentriciteiten[0] = {3, 0, 0, 0};
  ExpectRel(StaafLengte2D(m, 1), 4.0, 1e-15);
  // Outside a static calculation the offsets are ignored.
  m.StatischeBerekening = false;
  ExpectRel(StaafLengte2D(m, 1), 5.0, 1e-15);
}

// Which rule adds the offsets of bar 1 (I moved by (3, 0): length 4 instead of 5), in a
// static and a dynamic calculation; the named forms keep their own rule.
TEST(StaafLengte2D, RegelVoorDeExcentriciteiten) {
  struct Geval {
    const char* naam;
    Excentriciteit regel;
    double statisch, dynamisch;  // expected lengths [L]
  };
  const Geval gevallen[] = {{"zonder", Excentriciteit::Zonder, 5, 5},
                            {"met", Excentriciteit::Met, 4, 4},
                            {"alleenStatisch", Excentriciteit::AlleenStatisch, 4, 5}};
  for (const auto& g : gevallen) {
    SCOPED_TRACE(g.naam);
    // Each case needs a new model, because the static flag is switched off halfway through the
    // loop.
    Model m = Staaf2D();
    m.Excentriciteiten[0] = {3, 0, 0, 0};
    ExpectRel(StaafEindenEnLengte2D(m, 1, g.regel).Lengte, g.statisch, 1e-15);
    m.StatischeBerekening = false;
    ExpectRel(StaafEindenEnLengte2D(m, 1, g.regel).Lengte, g.dynamisch, 1e-15);
  }
  Model m = Staaf2D();
  m.Excentriciteiten[0] = {3, 0, 0, 0};
  m.StatischeBerekening = false;
  EXPECT_EQ(StaafLengte2D(m, 1), 5.0);  // AlleenStatisch
  int i = 0, j = 0;
  double xi = 0, yi = 0, xj = 0, yj = 0;
  StaafEindCoordinaten2D(m, 1, i, j, xi, yi, xj, yj);  // Met
  // The same dynamic model gives two answers: StaafLengte2D leaves the offset out and returns 5,
  // while the end coordinates include it and lie 4 apart.
  EXPECT_EQ(xi, 3.0);
  ExpectRel(std::hypot(xj - xi, yj - yi), 4.0, 1e-15);
}

// For a bar number outside 1 to AantalStaven the length becomes 0 but the coordinates keep what
// the caller had in them. A caller must therefore look at the length before it uses the ends.
TEST(StaafLengte2D, StaafBuitenBereikGeeftNulEnLaatUitvoerStaan) {
  const Model m = Staaf2D();
  for (int staaf : {0, 2, -1}) {
    double L = 9, X1 = 7, Y1 = 7, X2 = 7, Y2 = 7;
    StaafLengteEnEinden2D(m, staaf, L, X1, Y1, X2, Y2);
    EXPECT_EQ(L, 0.0);
    EXPECT_EQ(X1, 7.0);
    EXPECT_EQ(StaafLengte2D(m, staaf), 0.0);
  }
  double L = 0, X1 = 0, Y1 = 0, X2 = 0, Y2 = 0;
  StaafLengteEnEinden2D(m, 1, L, X1, Y1, X2, Y2);
  EXPECT_EQ(Y2, 4.0);
  ExpectRel(L, 5.0, 1e-15);
}

TEST(StaafEindCoordinaten2D, KnopenMetExcentriciteiten) {
  Model m;
  m.AantalKnopen = 2;
  m.KnoopCoordinaten = {{1, 2}, {5, 2}};
  m.AantalStaven = 1;
  m.StaafKnopen = {{2, 1}};
  m.Excentriciteiten = {{0, 0, 0, 0}};
  int i = -1, j = -1;
  double xi, yi, xj, yj;
  StaafEindCoordinaten2D(m, 1, i, j, xi, yi, xj, yj);
  EXPECT_EQ(i, 2);
  EXPECT_EQ(j, 1);
  EXPECT_EQ((std::array<double, 4>{xi, yi, xj, yj}), (std::array<double, 4>{5, 2, 1, 2}));
  m.Excentriciteiten = {{0.1, 0.2, 0.3, 0.4}};
  StaafEindCoordinaten2D(m, 1, i, j, xi, yi, xj, yj);
  EXPECT_EQ((std::array<double, 4>{xi, yi, xj, yj}), (std::array<double, 4>{5.1, 2.2, 1.3, 2.4}));
}

TEST(StaafEindCoordinaten2D, BuitenBereikGeeftNullen) {
  // No offsets are filled in, although this call adds them; a missing row counts as no offset.
  Model m;
  m.AantalStaven = 1;
  m.StaafKnopen = {{1, 7}};  // node 7 does not exist: its end counts as the origin
  m.AantalKnopen = 1;
  m.KnoopCoordinaten = {{3, 4}};
  // These have no value before the call. Unlike StaafLengteEnEinden2D, this function writes all
  // its outputs, also for a bar that does not exist.
  int i, j;
  double xi, yi, xj, yj;
  StaafEindCoordinaten2D(m, 1, i, j, xi, yi, xj, yj);
  // The number is passed on as stored, so j alone does not tell that the node exists.
  EXPECT_EQ(j, 7);
  EXPECT_EQ((std::array<double, 4>{xi, yi, xj, yj}), (std::array<double, 4>{3, 4, 0, 0}));
  StaafEindCoordinaten2D(m, 2, i, j, xi, yi, xj, yj);
  EXPECT_EQ(i, 0);
  EXPECT_EQ(j, 0);
  EXPECT_EQ((std::array<double, 4>{xi, yi, xj, yj}), (std::array<double, 4>{0, 0, 0, 0}));
}

// StaafLengte3D adds the offsets in every calculation, where StaafLengte2D does so only in a
// static one. The rule AlleenStatisch looks at StatischeBerekening3D here, a flag separate from
// the one of the plane frame.
TEST(StaafLengte3D, OffsetsTellenOokBuitenStatischeBerekening) {
  Model m;
  m.ProgrammaModus = "Kalvo3D";
  m.AantalKnopen = 2;
  m.AantalStaven = 1;
  m.KnoopCoordinaten = {{1, 2, 3}, {3, 5, 9}};  // d = (2, 3, 6): length 7
  m.StaafKnopen = {{1, 2}};
  m.Excentriciteiten = {{0, 0, 0, 0, 0, 0}};
  m.StatischeBerekening3D = false;
  StaafEinden3D e = StaafEindenEnLengte3D(m, 1, Excentriciteit::Met);
  ExpectRel(e.Lengte, 7.0, 1e-15);
  ExpectRel(e.Cx(), 2.0 / 7, 1e-15);
  ExpectRel(e.Cy(), 3.0 / 7, 1e-15);
  ExpectRel(e.Cz(), 6.0 / 7, 1e-15);

  m.Excentriciteiten = {{0, 0, 0, 0, 0, 7}};  // J moves 7 up: d = (2, 3, 13)
  // J goes from z = 9 to 16, so the bar spans 13 in height: the square root of 182, about 13.49.
  const double metOffsets = std::sqrt(4.0 + 9 + 169);
  ExpectRel(StaafLengte3D(m, 1), metOffsets, 1e-15);
  EXPECT_EQ(StaafLengte3D(m, 2), 0.0);
  ExpectRel(StaafEindenEnLengte3D(m, 1, Excentriciteit::Zonder).Lengte, 7.0, 1e-15);
  ExpectRel(StaafEindenEnLengte3D(m, 1, Excentriciteit::AlleenStatisch).Lengte, 7.0, 1e-15);
  m.StatischeBerekening3D = true;
  ExpectRel(StaafEindenEnLengte3D(m, 1, Excentriciteit::AlleenStatisch).Lengte, metOffsets, 1e-15);
}

// Dividing by the length would give 0 / 0 here; both direction cosines are 0 instead, so no NaN
// gets into later sums.
TEST(StaafLengte, StaafZonderLengteGeeftGeenNaN) {
  Model m = Staaf2D();
  m.KnoopCoordinaten[1] = {0, 0};
  const StaafEinden2D e = StaafEindenEnLengte2D(m, 1, Excentriciteit::Zonder);
  EXPECT_EQ(e.Lengte, 0.0);
  EXPECT_EQ(e.Cos(), 0.0);
  EXPECT_EQ(e.Sin(), 0.0);
}

TEST(ZoekVrijheidsgraden, PlaatsenInDeKnoopNummering) {
  Model m = Staaf2D();
  // Entry 0 is not used; the index is the place and the value the node. The search runs the other
  // way, from node to place: node 1 of the bar is found at place 2, node 2 at place 1.
  const std::vector<int> nummering = {0, 2, 1};  // place 1 node 2, place 2 node 1
  int pI = 0, pJ = 0, einde = 9;
  ZoekVrijheidsgraden(m, nummering, 1, pI, pJ, 1, einde);
  EXPECT_EQ(pI, 2);
  EXPECT_EQ(pJ, 1);
  EXPECT_EQ(einde, 1);  // node J sits at place K
  ZoekVrijheidsgraden(m, nummering, 1, pI, pJ, 2, einde);
  EXPECT_EQ(einde, 0);  // K at node I
  ZoekVrijheidsgraden(m, nummering, 1, pI, pJ, 7, einde);
  EXPECT_EQ(einde, 0);  // K at neither
  // Node 1 does not occur in this numbering, and a node without a place raises an exception.
  EXPECT_THROW(ZoekVrijheidsgraden(m, {0, 2}, 1, pI, pJ, 1, einde), EKalvoFout);
}

// Zero has no sign here, so a pair with a zero in it is no change of sign; neither is a pair with
// NaN.
TEST(TekenWisseling, AlleenTegengesteldeTekens) {
  EXPECT_TRUE(TekenWisseling(-1, 2));
  EXPECT_TRUE(TekenWisseling(2, -1));
  EXPECT_FALSE(TekenWisseling(-1, -2));
  EXPECT_FALSE(TekenWisseling(1, 2));
  EXPECT_FALSE(TekenWisseling(0, -2));
  EXPECT_FALSE(TekenWisseling(1, 0));
  // The product would be -1e-600, which a double rounds to zero, and a test for a negative product
  // would then miss the change.
  EXPECT_TRUE(TekenWisseling(1e-300, -1e-300));  // no underflow of a product
  EXPECT_FALSE(TekenWisseling(std::nan(""), -1));
}

/// Three bars, bar 2 tension-only; two base cases; combination 1 = 1.0·case 1 + f·case 2.
Model DraadModel(double f) {
  Model m;
  m.AantalStaven = 3;
  m.AantalBasisBelastingen = 2;
  m.AantalCombinaties = 1;
  m.StEig.Draad.resize(3);
  // One flag per base case: whether the bar has dropped out in that case.
  for (auto& d : m.StEig.Draad) d.StaafNietAanwezig = {false, false};
  m.StEig.Draad[1].DraadVormigeStaaf = true;
  m.AantalBasisBelastingenInCombinatie = {2};
  // The base cases are numbered from 1, and the factors on the next line stand in the same order.
  m.CombinatieBasisBelastingen = {{1, 2}};
  m.CombinatieFactoren = {{1.0, f}};
  return m;
}

TEST(ControleCombinatiesDraadStaven, GetrokkenDraadMagGedrukteNiet) {
  // Normal force at J of bar 2: case 1 +10 (tension), case 2 −4.
  auto lees = [](int geval, int staaf, int component) {
    // The reader gets indices from 0: bar 2 arrives as 1 and base case 1 as 0. The expectation
    // also shows that only the tension-only bar is read, not its two neighbours.
    EXPECT_EQ(staaf, 1);
    EXPECT_EQ(component, 3);
    return geval == 0 ? 10.0 : -4.0;
  };
  Instellingen in;
  int gevuld = 0;
  auto vul = [&] { ++gevuld; };
  {
    Model m = DraadModel(2.0);  // 10 − 8 = 2 ≥ 0
    OpnameShell shell;
    EXPECT_TRUE(ControleCombinatiesDraadStaven(m, vul, lees, in, shell));
    EXPECT_TRUE(shell.Berichten().empty());
  }
  {
    Model m = DraadModel(3.0);  // 10 − 12 = −2: compression in a tension-only bar
    OpnameShell shell;
    EXPECT_FALSE(ControleCombinatiesDraadStaven(m, vul, lees, in, shell));
    ASSERT_EQ(shell.Berichten().size(), 1u);
    EXPECT_EQ(shell.Berichten()[0].soort, BoxSoort::Waarschuwing);
    EXPECT_EQ(shell.Berichten()[0].tekst, TResourceLocalizer::Tekst(20000, 4082));
    EXPECT_EQ(shell.Geluiden(), std::vector<Geluid>{Geluid::Standaard});
  }
  // The results are filled once per check, whether the combination passes or not.
  EXPECT_EQ(gevuld, 2);
}

TEST(ControleCombinatiesDraadStaven, SlappeDraadInEenGevalOfGeenDraden) {
  // Fails the test as soon as a force is asked for: both calls below must reach their answer from
  // the flags alone.
  auto nooit = [](int, int, int) -> double {
    ADD_FAILURE() << "no results may be read";
    return 0;
  };
  Instellingen in;
  in.GeluidBoodschap = false;
  Model m = DraadModel(1.0);
  // Bar 2 has dropped out in base case 2. Forces of such a case cannot be combined, so the
  // combination is refused with one message, and without sound because that is switched off.
  m.StEig.Draad[1].StaafNietAanwezig[1] = true;
  OpnameShell shell;
  EXPECT_FALSE(ControleCombinatiesDraadStaven(m, {}, nooit, in, shell));
  EXPECT_EQ(shell.Berichten().size(), 1u);
  EXPECT_TRUE(shell.Geluiden().empty());

  Model zonder = DraadModel(1.0);
  zonder.StEig.Draad[1].DraadVormigeStaaf = false;  // no tension-only bar at all
  OpnameShell stil;
  EXPECT_TRUE(ControleCombinatiesDraadStaven(zonder, {}, nooit, in, stil));
  EXPECT_TRUE(stil.Berichten().empty());
}

TEST(EigenschappenNieuweStaaf3D, KopieertAlleVeertienKolommen) {
  Model m;
  m.ProgrammaModus = "Kalvo3D";
  // Each column gets its own value, 1.5 to 14.5, so a column that is skipped or swapped shows up
  // in the comparison.
  std::vector<double> rij(14);
  for (int i = 0; i < 14; ++i) rij[static_cast<std::size_t>(i)] = i + 1.5;
  m.StEig.SE = {rij};
  m.StEig.STAAFTYPE = {"HEA200"};
  m.StEig.WelvingZijde = {'L'};
  // A new bar takes its data from the bar before it; bar 1 has none, so the call changes nothing.
  EigenschappenNieuweStaaf3D(m, 1, true);  // n = 1: nothing
  EXPECT_EQ(m.StEig.SE.size(), 1u);

  // The last argument asks for the design data as well; with false only the section row, the type
  // name and the warping side are copied.
  EigenschappenNieuweStaaf3D(m, 2, false);
  ASSERT_EQ(m.StEig.SE.size(), 2u);
  EXPECT_EQ(m.StEig.SE[1], rij);  // the polar moment (column 13) too
  EXPECT_EQ(m.StEig.STAAFTYPE[1], "HEA200");
  EXPECT_EQ(m.StEig.WelvingZijde[1], 'L');
  EXPECT_TRUE(m.StEig.WeerstandsMom3D.empty());  // no design data asked
}

TEST(EigenschappenNieuweStaaf3D, OntwerpDataVanDeVorigeStaaf) {
  Model m;
  m.ProgrammaModus = "Kalvo3D";
  m.SpanningsControleElastisch = false;
  m.StEig.SE = {std::vector<double>(14, 1.0)};
  m.StEig.WeerstandsMom3D = {{1, 2, 3, 4, 5}};
  m.StEig.MaxMinSpanningen3D = {{235, -235}};
  m.StEig.EC3IofHDoorsnede = {true};
  m.StEig.HoogteEC3IofHDoorsnede = {190};
  // The kind flag itself is copied, but the wall thickness goes along only when the flag is true.
  // This is why that table still has one row at the end.
  m.StEig.EC3CirkelVormigHol = {false};
  m.StEig.WanddikteEC3CirkelVormigHol = {8};
  m.KnikEnKip2D.KnikInVlakVerhouding = {0.7};
  EigenschappenNieuweStaaf3D(m, 2, true);
  // The tables had one row, so at(1) would throw if the copy had not added the second.
  EXPECT_EQ(m.StEig.WeerstandsMom3D.at(1)[4], 5.0);
  EXPECT_EQ(m.StEig.MaxMinSpanningen3D.at(1)[1], -235.0);
  EXPECT_TRUE(m.StEig.EC3IofHDoorsnede.at(1));
  EXPECT_EQ(m.StEig.HoogteEC3IofHDoorsnede.at(1), 190.0);
  EXPECT_FALSE(m.StEig.EC3CirkelVormigHol.at(1));
  EXPECT_EQ(m.StEig.WanddikteEC3CirkelVormigHol.size(), 1u);  // kind not set: not copied
  EXPECT_EQ(m.KnikEnKip2D.KnikInVlakVerhouding.at(1), 0.7);
}

TEST(AanpassenStaafArrays, DoelKrijgtDeHeleDoorsnedeVanDeBron) {
  Model m;
  m.AantalStaven = 3;
  m.SpanningsBerekening2D = true;
  m.SpanningsControleElastisch = false;  // Eurocode 3 check
  auto& s = m.StEig;
  s.EC3RechthoekigeHolleDoorsnede = {true, false, false};
  s.BreedteEC3RechthoekigeHolleDoorsnede = {100, 0, 0};
  s.AfrondingEC3RechthoekigeHolleDoorsnede = {12, 0, 0};
  s.EC3SterkeAsRechthoekigeHolleDoorsnede = {true, false, false};
  s.EC3IofHDoorsnede = {false, false, true};
  AanpassenStaafArrays(m, 1, 3);
  EXPECT_TRUE(s.EC3RechthoekigeHolleDoorsnede[2]);
  EXPECT_FALSE(s.EC3IofHDoorsnede[2]);  // the kind flags go over whatever their value
  EXPECT_EQ(s.BreedteEC3RechthoekigeHolleDoorsnede[2], 100.0);
  EXPECT_EQ(s.AfrondingEC3RechthoekigeHolleDoorsnede[2], 12.0);
  EXPECT_TRUE(s.EC3SterkeAsRechthoekigeHolleDoorsnede[2]);
  // This table was empty and is now sized for all three bars, though the source has no value in
  // it.
  EXPECT_EQ(s.HoogteEC3IofHDoorsnede.size(), 3u);

  // Without a stress calculation the function leaves the tables alone: the flags keep their single
  // row.
  Model uit;
  uit.SpanningsBerekening2D = false;
  uit.StEig.EC3IofHDoorsnede = {true};
  AanpassenStaafArrays(uit, 1, 2);
  EXPECT_EQ(uit.StEig.EC3IofHDoorsnede.size(), 1u);
}

TEST(KopierenStaafGegevensEC, HoutEnKnikGegevens) {
  Model m;
  m.SpanningsBerekening3D = true;
  m.SpanningsControleElastisch = true;
  // Selects the timber data: the material factor and service class of bar 1 go to bar 2.
  m.SpanningsControleEC5 = true;
  m.StEig.HoutMateriaalfactorWaarde = {1.3};
  m.StEig.HoutServiceKlasse = {{false, true, false}};
  m.KnikEnKip2D.L_effVerhKnik = {0.9};
  m.KnikEnKip2D.HardHout = {true};
  KopierenStaafGegevensEC(m, 1, 2, 2);
  EXPECT_EQ(m.StEig.HoutMateriaalfactorWaarde.at(1), 1.3);
  EXPECT_TRUE(m.StEig.HoutServiceKlasse.at(1)[1]);
  EXPECT_EQ(m.KnikEnKip2D.L_effVerhKnik.at(1), 0.9);
  // The source holds true here, so false shows that the new row has the default value and not a
  // copy.
  EXPECT_FALSE(m.KnikEnKip2D.HardHout.at(1));  // sized, not copied
  EXPECT_EQ(m.StEig.HoutBelastingduurKlasse.size(), 2u);
}

}  // namespace

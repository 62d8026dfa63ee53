// The 2D bar-property window's engine: opening, cells, copying, the switches, the checks
// and the store of OK.

#include "barprops/staafeigenschappen2d.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "core/instellingen.h"
#include "core/opnameshell.h"
#include "model/model.h"
#include "numbers/format.h"
#include "numbers/tabelcellen.h"
#include "support/modelbouwer2d.h"
#include "support/testhulp.h"
#include "texts/localizer.h"

// A namespace of its own: the test program compiles several test files as one.
namespace staafeigenschappen2d_test {

namespace {

// All expected texts here are taken in language 20000. They are compared with what the checks say
// under default Instellingen, so the two must stay in the same language.
std::string T(int n) { return TResourceLocalizer::Tekst(20000, n); }

// Three steel bars (kN, m) that pass every check of a static run with stresses.
Model DrieStaven() {
  kvtest::ModelBouwer2D b;
  // Four nodes 4 m apart, at x = 0, 4, 8 and 12, so bar s runs from node s to node s + 1.
  for (int k = 0; k < 4; ++k) b.Knoop(4.0 * k, 0);
  for (int s = 1; s <= 3; ++s) b.Staaf(s, s + 1, 2.1e8, 0.01, 1e-4);
  Model m = b.m;
  m.Eenheden = {1, 1};
  m.StatischeBerekening = true;
  m.SpanningsBerekening2D = true;
  // Opening comes before the cases touch the hinge table. Where that table is empty it gives each
  // bar a row with capacities above zero, and the hinge cases below depend on that: they set one
  // capacity to zero and expect a message about that bar.
  OpenStaafEigenschappen2D(m);
  for (auto& r : m.StEig.SE) {
    // The columns of a row, as the checks below use them: 0 E, 1 A, 2 I, 3 density, 4 and 5 the
    // section moduli above and under, 6 shape factor, 7 Poisson, 8 maximum tension, 9 minimum
    // compression, 10 width, 11 the Wp/We ratio or, with way of check 3, the cylinder strength. On
    // a non-prismatic bar columns 1 and 2 hold the heights at begin and end instead. Width is left
    // out here because these bars are prismatic.
    r[3] = 7850, r[4] = r[5] = 1e-3, r[6] = 1.2, r[7] = 0.3, r[8] = 235, r[9] = -235, r[11] = 1.1;
  }
  return m;
}

// GoogleTest builds a new fixture for each test, so settings, queued answers and recorded messages
// do not carry over from one test to the next. Tests that loop over cases need a shell of their
// own per case for the same reason.
class OKControle : public ::testing::Test {
 protected:
  // Sound is off by default here; the one test that counts sounds switches it back on itself.
  void SetUp() override { in.GeluidBoodschap = false; }
  Instellingen in;
  OpnameShell shell;
};

TEST_F(OKControle, GoedModelGaatDoor) {
  Model m = DrieStaven();
  // The second argument tells the checks whether self weight is calculated. With it on, a density
  // of 0 leads to a question; the 7850 of these bars keeps the message list empty.
  const OKUitkomst2D u = ControleerStaafEigenschappen2D(m, true, in, shell);
  EXPECT_FALSE(u.fout);
  EXPECT_TRUE(shell.Berichten().empty());
}

TEST_F(OKControle, ElkeMeldingOpEenFouteRij) {
  // One case breaks one thing in an otherwise good model, and names the message and the page of
  // the window that must come to the front.
  struct Geval {
    const char* naam;
    std::function<void(Model&)> maakFout;
    std::string melding;
    int pagina;
  };
  // Takes the bar number as the messages print it, from 1, and the column from 0. The cases that
  // write into the vectors directly use the bar number minus one, so index 1 there is "beam no.
  // 2".
  auto se = [](Model& m, int b, int e, double v) { m.StEig.SE[static_cast<std::size_t>(b - 1)][static_cast<std::size_t>(e)] = v; };
  // The texts are compared character for character. Most messages pad the bar number to three
  // places ("no.   2"), but those of the hinge page do not, so the spacing in each literal
  // matters.
  const Geval gevallen[] = {
      {"dichtheid", [&](Model& m) { se(m, 2, 3, -1); }, "Density of beam no.   2 has to be larger "
                                                        "or equal to zero.", PaginaAlgemeen},
      {"E", [&](Model& m) { se(m, 2, 0, 0); }, "Youngs-modulus of beam no.   2 has to be larger "
                                               "than zero.", PaginaAlgemeen},
      {"A", [&](Model& m) { se(m, 3, 1, 0); }, "Area of beam no.   3 has to be larger than zero.", PaginaAlgemeen},
      {"I", [&](Model& m) { se(m, 3, 2, -1); }, "Moment of inertia of beam no.   3 has to be "
                                                "larger than zero.", PaginaAlgemeen},
      {"hoogteBegin", [&](Model& m) { ZetPrismatisch2D(m, 2, false); se(m, 2, 1, 0); },
          "Height at the begin of beam no.   2 has to be larger than zero.", PaginaAlgemeen},
      {"hoogteEind", [&](Model& m) { ZetPrismatisch2D(m, 2, false); se(m, 2, 2, 0); },
          "Height at the end of beam no.   2 has to be larger than zero.", PaginaAlgemeen},
      {"breedte", [&](Model& m) { ZetPrismatisch2D(m, 2, false); se(m, 2, 10, 0); },
          "Width of beam no.   2 has to be larger than zero.", PaginaAlgemeen},
      {"WBovenNegatief", [&](Model& m) { se(m, 1, 4, -1); },
          "Section modulus ABOVE of beam no.   1 has to be larger or equal to zero.", PaginaSpanningen},
      {"WOnderNegatief", [&](Model& m) { se(m, 1, 5, -1); },
          "Section modulus UNDER of beam no.   1 has to be larger or equal to zero.", PaginaSpanningen},
      {"WBovenNulZonderAI", [&](Model& m) { se(m, 1, 4, 0); se(m, 1, 1, 0); m.StEig.SE[0][1] = 0; },
       "Area of beam no.   1 has to be larger than zero.", PaginaAlgemeen},
      {"WpWe", [&](Model& m) { ZetControleWijze2D(m, 1); se(m, 3, 11, 0.9); },
          "The ratio between plastic and elastic modulus for beam   3 has to be equal or LARGER "
          "than 1.", PaginaSpanningen},
      {"trek", [&](Model& m) { se(m, 2, 8, 0); }, "The maximum TENSION STRESS of beam   2 has to "
                                                  "be LARGER than zero.", PaginaSpanningen},
      {"druk", [&](Model& m) { se(m, 2, 9, 0); }, "The minimum COMPRESSION STRESS of beam   2 has to be SMALLER than "
                                                  "zero.", PaginaSpanningen},
      {"cilindersterkte", [&](Model& m) { ZetControleWijze2D(m, 3); se(m, 2, 11, 0); },
          "The value for the characteristic cylinder strength of beam no.   2 has to be larger "
          "than zero.", PaginaSpanningen},
      {"ontwerpZonderStaaf", [&](Model& m) { m.OntwerpOptie.Ingeschakeld = true; }, T(675), PaginaOntwerplijst},
      {"vormfactor", [&](Model& m) { se(m, 3, 6, -0.1); },
          "Shape factor of beam no.   3 has to be larger or equal to zero.", PaginaDwarskracht},
      {"poissonNegatief", [&](Model& m) { se(m, 3, 7, -0.1); },
          "Constant of Poisson of beam no.   3 has to be larger or equal to zero.", PaginaDwarskracht},
      {"poissonGroot", [&](Model& m) { se(m, 3, 7, 0.51); },
          "Constant of Poisson of beam no.   3 has to be smaller or equal to a value of 0.5 and has to be larger or "
          "equal to zero.", PaginaDwarskracht},
      {"staalkwaliteit", [&](Model& m) {
         // Only a non-prismatic bar can carry concrete, so the bar is switched first. The 30 in
         // column 1 makes it a concrete bar, which is why the 0 for steel in column 2 is refused;
         // a row of only zeros passes, as the boundary cases further down show.
         ZetPrismatisch2D(m, 2, false); m.WapeningsBerekening2D = true;
         m.StEig.StaafGewapendbeton[1] = {0, 30, 0, 0.03, 0.03}; },
       "The steel grade of beam no.   2 has to be larger or equal to zero.", PaginaWapening},
      {"dekkingBoven", [&](Model& m) {
         // Steel is filled in this time, so the check gets as far as the covers: column 3 is the
         // cover above, column 4 the one under.
         ZetPrismatisch2D(m, 2, false); m.WapeningsBerekening2D = true;
         m.StEig.StaafGewapendbeton[1] = {0, 30, 500, 0, 0.03}; },
       "The cover ABOVE of beam no.   2 has to be larger than zero.", PaginaWapening},
      {"dekkingOnder", [&](Model& m) {
         ZetPrismatisch2D(m, 2, false); m.WapeningsBerekening2D = true;
         m.StEig.StaafGewapendbeton[1] = {0, 30, 500, 0.03, 0}; },
       "The cover UNDER of beam no.   2 has to be larger than zero.", PaginaWapening},
      {"MPI", [&](Model& m) { m.PlastischeScharnierenBerekenen = true; m.StEig.PlastischeScharnieren2D[1].MPI = 0; },
       "The plastic moment capacity of beam no. 2 at node I has to be larger than zero "
       "(Tabsheet: 'Plastic hinges').", PaginaScharnieren},
      {"MPJ", [&](Model& m) { m.PlastischeScharnierenBerekenen = true; m.StEig.PlastischeScharnieren2D[2].MPJ = 0; },
       "The plastic moment capacity of beam no. 3 at node J has to be larger than zero "
       "(Tabsheet: 'Plastic hinges').", PaginaScharnieren},
      {"NPI", [&](Model& m) { m.PlastischeScharnierenBerekenen = m.NormaalkrachtAfhankelijkeScharnieren = true;
         // The normal-force capacities, alpha and beta count only when hinges are calculated and
         // also depend on the normal force, so these cases need both switches.
         m.StEig.PlastischeScharnieren2D[0].NPI = 0; }, "The plastic normal force in beam no. 1 at node I has to be "
                                                        "larger than zero (Tabsheet: 'Plastic "
                                                        "hinges').", PaginaScharnieren},
      {"NPJ", [&](Model& m) { m.PlastischeScharnierenBerekenen = m.NormaalkrachtAfhankelijkeScharnieren = true;
         m.StEig.PlastischeScharnieren2D[0].NPJ = 0; }, "The plastic normal force in beam no. 1 at node J has to be "
                                                        "larger than zero (Tabsheet: 'Plastic "
                                                        "hinges').", PaginaScharnieren},
      {"alfa", [&](Model& m) { m.PlastischeScharnierenBerekenen = m.NormaalkrachtAfhankelijkeScharnieren = true;
         // Alpha must be at least 1, so 0.99 is just outside; exactly 1 is accepted in the
         // boundary cases.
         m.StEig.PlastischeScharnieren2D[1].Alfa = 0.99; },
             "The value for alpha of beam no.2 has to be larger are equal to one (Tabsheet: "
             "'Plastic hinges').", PaginaScharnieren},
      {"beta", [&](Model& m) { m.PlastischeScharnierenBerekenen = m.NormaalkrachtAfhankelijkeScharnieren = true;
         // Beta must lie from 0 to 1 with both ends included; 1.01 is just outside.
         m.StEig.PlastischeScharnieren2D[1].Beta = 1.01; },
             "The value for beta of beam no. 2 should be between 0 and 1 (Tabsheet: 'Plastic "
             "hinges').", PaginaScharnieren},
      {"draadInvloedslijn", [&](Model& m) { m.StEig.Draad[0].DraadVormigeStaaf = true; m.AantalInvloedslijnen = 1; },
       T(691), PaginaDraad},
      {"draadEigenfrequentie", [&](Model& m) { m.StEig.Draad[0].DraadVormigeStaaf = true; m.StatischeBerekening = false; },
       T(692), PaginaDraad},
      {"draadBedding", [&](Model& m) { m.StEig.Draad[2].DraadVormigeStaaf = true; m.AantalBeddingStaven = 1;
         // BeddingStaafNr holds bar numbers from 1 while Draad is indexed from 0, so the 3 here
         // and Draad[2] mean the same bar.
         m.Bedding.BeddingStaafNr = {3}; }, " Beam no. 3 cannot be a spring supported and a thread like shaped beam "
                                            "at the same time", PaginaDraad},
      {"scharnierEnKnik", [&](Model& m) { m.PlastischeScharnierenBerekenen = m.KnikControleElastisch = true; },
       T(694), PaginaScharnieren},
      {"scharnierEnEC3", [&](Model& m) { m.PlastischeScharnierenBerekenen = true; ZetControleWijze2D(m, 1); },
       T(695), PaginaScharnieren},
      {"EC3Imperiaal", [&](Model& m) { ZetControleWijze2D(m, 1); m.Eenheden = {0, 1}; }, T(4153), PaginaSpanningen},
      {"wapeningImperiaal", [&](Model& m) { ZetPrismatisch2D(m, 2, false); m.WapeningsBerekening2D = true;
         // Only the unit codes change; no value in the rows is converted. The refusal comes from
         // combining reinforcement with imperial units, not from any number.
         m.Eenheden = {0, 1}; }, T(4194), PaginaWapening},
      {"geenEC3Gegevens", [&](Model& m) { ZetControleWijze2D(m, 1); }, T(719), PaginaSpanningen},
      {"EC3Maat", [&](Model& m) { ZetControleWijze2D(m, 1); m.StEig.EC3IofHDoorsnede = {false, true, false};
         m.StEig.BreedteEC3IofHDoorsnede = {0, 200, 0}; m.StEig.HoogteEC3IofHDoorsnede = {0, 0, 0}; },
       "For beam no. 2 the height of the I or H section has not been entered (additional data "
       "for Eurocode 3)", PaginaSpanningen},
      {"EC3Knik", [&](Model& m) { ZetControleWijze2D(m, 1); m.KnikControleEC3 = true;
         // All three bars get a complete circular hollow section, with a wall of 5, so that the
         // section data pass and only the buckling ratio out of plane, 0 for bar 2, is left to
         // refuse.
         m.StEig.EC3CirkelVormigHol = {true, true, true}; m.StEig.WanddikteEC3CirkelVormigHol = {5, 5, 5};
         m.KnikEnKip2D.KnikInVlakVerhouding = {1, 1, 1}; m.KnikEnKip2D.KnikUitVlakVerhouding = {1, 0, 1}; },
       "For buckling check OUT of plane, according Eurocode 3, for beam no. 2; the buckling length ratio should be "
       "larger than zero", PaginaSpanningen},
      {"knikUitVlak", [&](Model& m) { m.KnikControleElastisch = m.KnikEnKip2D.OokUitHetVlakBerekenen = true;
         // The moment of inertia out of the plane is 0 for bar 2 alone, which is enough to refuse
         // the whole model once elastic buckling is also checked out of plane.
         m.KnikEnKip2D.TraagheidsMomentUitvlak = {1e-5, 0, 1e-5}; }, T(722), PaginaSpanningen},
      {"houtRechthoek", [&](Model& m) { ZetControleWijze2D(m, 2); m.KnikControleEC5 = true;
         // The model's own values do the work here. A = 0.01 and I = 1e-4 give a rectangle with h
         // = √(12·I/A) = √0.12 = 0.346 and W = 2·I/h = 5.77e-4, while the rows hold moduli of
         // 1e-3, so no rectangle fits all three.
         m.KnikEnKip2D.OokUitHetVlakBerekenen = true; m.KnikEnKip2D.RechtHoekigeHoutDoorsnede = {true, false, false}; },
       "For buckling check out of plane, according Eurocode 5, a rectangular cross-section has been chosen for beam "
       "no.  1; the entered combination of area, moment of inertia and modulus are not fitted to a rectangular "
       "cross-section however", PaginaSpanningen},
      {"geometrischNietLineairScharnieren", [&](Model& m) { m.GeometrischNietLineair2D = true;
         m.PlastischeScharnierenBerekenen = true; }, "With a geometrical non-linear calculation the use of plastic "
                                                     "hinges is not allowed", PaginaScharnieren},
  };
  for (const auto& g : gevallen) {
    SCOPED_TRACE(g.naam);
    // A new model for each case, since the mutation stays in it; a second fault from an earlier
    // case would change which message comes last.
    Model m = DrieStaven();
    g.maakFout(m);
    OpnameShell sh;
    // Self weight is off, so no case can run into the question about a density of 0. A negative
    // density is still refused.
    const OKUitkomst2D u = ControleerStaafEigenschappen2D(m, false, in, sh);
    EXPECT_TRUE(u.fout);
    EXPECT_EQ(u.pagina, g.pagina);
    ASSERT_FALSE(sh.Berichten().empty());
    // Only the last message is compared, because notes may come before the refusal.
    EXPECT_EQ(sh.Berichten().back().tekst, g.melding);
    EXPECT_EQ(sh.Berichten().back().soort, BoxSoort::Fout);
  }
}

// The other side of the table above: values exactly on a limit, and values that would be refused
// if the calculation or bar type that uses them were in force.
TEST_F(OKControle, GrensgevallenGaanDoor) {
  struct Geval { const char* naam; std::function<void(Model&)> zet; };
  const Geval gevallen[] = {
      {"poisson05", [](Model& m) { m.StEig.SE[0][7] = 0.5; }},
      {"vormfactor0", [](Model& m) { m.StEig.SE[0][6] = 0; }},
      {"breedte0Prismatisch", [](Model& m) { m.StEig.SE[0][10] = 0; }},
      {"alfa1beta01", [](Model& m) {
         // Both switches are on so that alpha and beta really are checked. Alpha stands on its
         // lower limit of 1, and beta on 0 for bar 1 and on 1 for bar 2.
         m.PlastischeScharnierenBerekenen = m.NormaalkrachtAfhankelijkeScharnieren = true;
         m.StEig.PlastischeScharnieren2D[0].Alfa = 1, m.StEig.PlastischeScharnieren2D[0].Beta = 0;
         m.StEig.PlastischeScharnieren2D[1].Beta = 1, m.StEig.PlastischeScharnieren2D[2].MPI = -5; }},
      {"staal0ZonderBeton", [](Model& m) { ZetPrismatisch2D(m, 2, false); m.WapeningsBerekening2D = true;
         // A row without concrete is not checked for steel or covers, even with reinforcement
         // switched on for the model and the bar non-prismatic.
         m.StEig.StaafGewapendbeton[1] = {0, 0, 0, 0, 0}; }},
      {"druk0GewapendMetWapening", [](Model& m) { ZetPrismatisch2D(m, 2, false); m.WapeningsBerekening2D = true;
         // A minimum compression of 0 is refused on an ordinary bar, as in the case "druk" above,
         // but accepted on a concrete bar that gets a reinforcement calculation.
         m.StEig.StaafGewapendbeton[1] = {0, 30, 500, 0.03, 0.03}; m.StEig.SE[1][9] = 0; }},
      {"WNulAfgeleid", [](Model& m) { m.StEig.SE[0][4] = 0; }},
      {"dichtheid0ZonderEigenGewicht", [](Model& m) { m.StEig.SE[0][3] = 0; }},
      // Checks switched off with the stress calculation do not block plastic hinges, even
      // when the greyed way of check stands on Eurocode 3 or Euler buckling.
      {"scharnierenZonderSpanningen", [](Model& m) { m.PlastischeScharnierenBerekenen = m.KnikControleElastisch = true;
         // The order does not matter to the outcome: the way of check stays on Eurocode 3 and only
         // the stress switch decides whether it counts.
         ZetControleWijze2D(m, 1); m.SpanningsBerekening2D = false; }},
      {"EC3ImperiaalZonderSpanningen", [](Model& m) { ZetControleWijze2D(m, 1); m.Eenheden = {0, 1};
         m.SpanningsBerekening2D = false; }},
  };
  for (const auto& g : gevallen) {
    SCOPED_TRACE(g.naam);
    Model m = DrieStaven();
    g.zet(m);
    OpnameShell sh;
    EXPECT_FALSE(ControleerStaafEigenschappen2D(m, false, in, sh).fout);
    // Notes are allowed here; only a message of the error kind would mean that the limit was
    // refused.
    for (const auto& b : sh.Berichten()) EXPECT_NE(b.soort, BoxSoort::Fout) << b.tekst;
  }
}

TEST_F(OKControle, DichtheidNulJaOnderdruktAlleenDieVraag) {
  Model m = DrieStaven();
  m.StEig.SE[0][3] = 0;
  m.StEig.SE[1][3] = 0;
  m.StEig.SE[1][0] = 0;  // bar 2 also has no E: that must still be said
  // One answer is put ready before the check runs. Bars 1 and 2 both have density 0, yet one
  // question is expected: Yes holds for the rest of the run and leaves the other checks working.
  shell.Antwoord(BoxAntwoord::Ja);
  const OKUitkomst2D u = ControleerStaafEigenschappen2D(m, true, in, shell);
  EXPECT_TRUE(u.fout);
  ASSERT_EQ(shell.Berichten().size(), 2u);
  EXPECT_EQ(shell.Berichten()[0].tekst, "The influence of self weight will be calculated; the specific density of "
                                        "beam no.   1 has been entered as zero. Is this intended?");
  EXPECT_EQ(shell.Berichten()[1].tekst, "Youngs-modulus of beam no.   2 has to be larger than zero.");
  EXPECT_EQ(shell.OnverwachteVragen(), 0);
}

TEST_F(OKControle, DichtheidNulNeeIsFoutEnToontDezelfdeStaaf) {
  Model m = DrieStaven();
  m.StEig.SE[1][3] = 0;
  // A second fault on the same bar shows that No does not end the check at once: the area of bar 2
  // is still reported after the question about it.
  m.StEig.SE[1][1] = 0;
  shell.Antwoord(BoxAntwoord::Nee);
  const OKUitkomst2D u = ControleerStaafEigenschappen2D(m, true, in, shell);
  EXPECT_TRUE(u.fout);
  EXPECT_EQ(shell.Teksten(), (std::vector<std::string>{"The influence of self weight will be calculated; the "
                                                       "specific density of beam no.   2 has been entered as zero. "
                                                       "Is this intended?",
                                                           "Area of beam no.   2 has to be larger than zero."}));
  // No alone is a refusal too.
  Model m2 = DrieStaven();
  // Nothing else is wrong with this model, so the fault can come only from the answer No, and no
  // further message follows the question.
  m2.StEig.SE[0][3] = 0;
  OpnameShell sh;
  sh.Antwoord(BoxAntwoord::Nee);
  EXPECT_TRUE(ControleerStaafEigenschappen2D(m2, true, in, sh).fout);
  EXPECT_EQ(sh.Berichten().size(), 1u);
}

TEST_F(OKControle, OpslaanNegeertNietVanToepassingEnSluitnoten) {
  // The store is tried with values that do not fit their bar. It clears what the bar type cannot
  // use, turns the sign of a positive compression and marks as reinforced only the bar that keeps
  // its concrete.
  Model m = DrieStaven();
  ZetPrismatisch2D(m, 2, false);
  m.StEig.SE[1][4] = 5;            // a modulus the non-prismatic bar does not use
  m.StEig.SE[0][9] = 235;          // a minimum compression typed positive
  m.StEig.StaafGewapendbeton[0] = {0, 30, 500, 0.03, 0.03};  // concrete on a prismatic bar
  m.StEig.StaafGewapendbeton[1] = {0, 25, 400, 0.02, 0.02};
  // With stresses off and self weight on, the closing note is text 732; with self weight off as
  // well it would be text 734.
  m.SpanningsBerekening2D = false;
  OpslaanStaafEigenschappen2D(m, true, 270.0, in, shell);
  EXPECT_TRUE(m.EigenGewichtBerekenen);
  EXPECT_EQ(m.ZwaartekrachtHoek, 270.0);
  EXPECT_EQ(m.StEig.SE[1][4], 0.0);
  EXPECT_EQ(m.StEig.SE[0][9], -235.0);
  EXPECT_EQ(m.StEig.StaafGewapendbeton[0][1], 0.0);
  // Bar 1 lost its concrete above because it is prismatic, so it is not a reinforcement bar; bar 2
  // is non-prismatic and keeps its 25.
  EXPECT_FALSE(m.StEig.WapeningsStaaf[0]);
  EXPECT_TRUE(m.StEig.WapeningsStaaf[1]);
  EXPECT_EQ(shell.Teksten(), std::vector<std::string>{T(732)});
}

TEST_F(OKControle, SluitnotenEenmaalPerKeuze) {
  // The note of a choice is said at the first OK that makes it, not at the next ones; a
  // choice given up and made again is said again.
  Model m = DrieStaven();
  m.SpanningsBerekening2D = false;
  // The caller owns this memory of notes already shown and must pass the same list at each OK. It
  // follows the current causes: a cause that lapses is dropped from it, which lets its note return
  // later.
  std::vector<int> getoond;
  OpslaanStaafEigenschappen2D(m, true, 270.0, in, shell, &getoond);
  OpslaanStaafEigenschappen2D(m, true, 270.0, in, shell, &getoond);
  EXPECT_EQ(shell.Teksten(), std::vector<std::string>{T(732)});
  OpslaanStaafEigenschappen2D(m, false, 270.0, in, shell, &getoond);  // self weight off too
  EXPECT_EQ(shell.Teksten(), (std::vector<std::string>{T(732), T(734)}));
  // Switching self weight off replaced 732 by 734 in the memory, so going back to the first choice
  // counts as new and 732 is said a third time in the list, after 734.
  OpslaanStaafEigenschappen2D(m, true, 270.0, in, shell, &getoond);
  EXPECT_EQ(shell.Teksten(), (std::vector<std::string>{T(732), T(734), T(732)}));
}

TEST_F(OKControle, NotenVanDeControlesEnSluitnotenInEenBoxEenmaalPerOorzaak) {
  // Stresses by Eurocode 3 without its buckling check, self weight off, and the
  // reinforcement note of the checks: one box for the three causes of one OK, none for the
  // same causes at the next OK, and only the new cause when one changes.
  Model m = DrieStaven();
  m.SpanningsBerekening2D = true;
  m.SpanningsControleElastisch = false;
  m.KnikControleEC3 = false;
  // Sound is on so that the sounds can be counted: three notes in one box must give one sound, not
  // three.
  in.GeluidBoodschap = true;
  // The notes of the checks are handed in by the caller and come first in the box, before the
  // notes the store adds itself.
  const std::vector<Sluitnoot> wapening{{696, T(696), false}};
  std::vector<int> getoond;
  OpslaanStaafEigenschappen2D(m, false, 270.0, in, shell, &getoond, wapening);
  // Text 733 belongs to self weight being off with stresses on, 735 to Eurocode 3 without its
  // buckling check. A blank line separates the notes.
  EXPECT_EQ(shell.Teksten(), std::vector<std::string>{T(696) + "\n\n" + T(733) + "\n\n" + T(735)});
  EXPECT_EQ(shell.Geluiden().size(), 1u);
  OpslaanStaafEigenschappen2D(m, false, 270.0, in, shell, &getoond, wapening);
  EXPECT_EQ(shell.Teksten().size(), 1u);
  // Self weight on takes away the cause of 733 only; 696 and 735 stay remembered, so the next OK
  // with self weight off brings back 733 alone.
  OpslaanStaafEigenschappen2D(m, true, 270.0, in, shell, &getoond, wapening);  // self weight on
  EXPECT_EQ(shell.Teksten().size(), 1u);  // no note for self weight on with stresses
  OpslaanStaafEigenschappen2D(m, false, 270.0, in, shell, &getoond, wapening);
  ASSERT_EQ(shell.Teksten().size(), 2u);
  EXPECT_EQ(shell.Teksten().back(), T(733));
}

TEST(StaafEigenschappen2D, OpenenZetBeginwaarden) {
  Model m = kvtest::ModelBouwer2D().m;
  kvtest::ModelBouwer2D b;
  for (int k = 0; k < 3; ++k) b.Knoop(k, 0);
  b.Staaf(1, 2, 1, 1, 1);
  b.TapseStaaf(2, 3, 1, 0, 0.5, 0.3);
  m = b.m;
  // Without hinge rows, opening has to build the table itself, one row for each bar.
  m.StEig.PlastischeScharnieren2D.clear();
  OpenStaafEigenschappen2D(m);
  EXPECT_EQ(m.OntwerpOptie.Aantal, 2);
  // The tapered bar was built with a width of 0, which the checks would refuse; opening makes it
  // 1.
  EXPECT_EQ(m.StEig.SE[1][10], 1.0);
  ASSERT_EQ(m.StEig.PlastischeScharnieren2D.size(), 2u);
  const auto& p = m.StEig.PlastischeScharnieren2D[1];
  EXPECT_EQ(p.MPI, 1.0e8);
  EXPECT_EQ(p.MPJ, 1.0e8);
  EXPECT_EQ(p.NPI, 1.0e7);
  EXPECT_EQ(p.Alfa, 1.0);
  EXPECT_EQ(p.Beta, 1.0);
  // A model with one moment given keeps the other bar's zero.
  m.StEig.PlastischeScharnieren2D[0].MPI = 50, m.StEig.PlastischeScharnieren2D[1].MPI = 0;
  // Start values are for a table in which no moment has been given. Here bar 1 has 50, so the 0 of
  // bar 2 counts as entered and is left for the checks to refuse.
  OpenStaafEigenschappen2D(m);
  EXPECT_EQ(m.StEig.PlastischeScharnieren2D[1].MPI, 0.0);
}

TEST(StaafEigenschappen2D, WeerstandsmomentVanDeRechthoek) {
  // A 0.2 × 0.4 rectangle: W = b·h²/6 = 5.3333e-3.
  kvtest::ModelBouwer2D b;
  b.Knoop(0, 0), b.Knoop(1, 0);
  // A = 0.08 and I = 0.2 · 0.4³ / 12. The height comes back as √(12·I/A) = √0.16 = 0.4 and the
  // width as A/h = 0.2.
  b.Staaf(1, 2, 1, 0.08, 0.2 * 0.064 / 12);
  // With an area of 0 the height √(12·I/A) does not exist, so the modulus must stay 0 rather than
  // become infinite.
  b.Staaf(1, 2, 1, 0.0, 1.0);
  b.TapseStaaf(1, 2, 1, 0.3, 0.5, 0.5);
  Model m = b.m;
  for (int s = 1; s <= 3; ++s) BepalenWeerstandsmoment(m, s, 4);
  ExpectRel(m.StEig.SE[0][4], 0.2 * 0.16 / 6, 1e-12);
  EXPECT_EQ(m.StEig.SE[1][4], 0.0);  // no area: no rectangle
  EXPECT_EQ(m.StEig.SE[2][4], 0.0);  // non-prismatic: left alone
  m.StEig.SE[0][5] = 7.0;
  BepalenWeerstandsmoment(m, 1, 5);
  // Only a modulus of 0 is derived; one that has been entered is kept, even when it does not
  // belong to the rectangle of A and I.
  EXPECT_EQ(m.StEig.SE[0][5], 7.0);
  // The prestressed rectangle of the same bar: b 0.2, h 0.4.
  ExpectRel(VoorspanBreedteHoogte(m, 1)[0], 0.2, 1e-12);
  ExpectRel(VoorspanBreedteHoogte(m, 1)[1], 0.4, 1e-12);
  // A tapered bar has a height for the prestressed rectangle only while both ends are equal, here
  // 0.5 and 0.5. With 0.6 at the end the height is returned as -1, which callers must treat as
  // "none" and not calculate with.
  EXPECT_EQ(VoorspanBreedteHoogte(m, 3)[1], 0.5);
  m.StEig.SE[2][2] = 0.6;
  EXPECT_EQ(VoorspanBreedteHoogte(m, 3)[1], -1.0);
}

TEST(StaafEigenschappen2D, CellenLezenEnNietVanToepassing) {
  Model m = DrieStaven();
  ZetPrismatisch2D(m, 2, false);
  // A decimal comma is read as a point, also together with an exponent.
  EXPECT_TRUE(SchrijfCel2D(m, Tabel2D::Algemeen, 1, KolDichtheid, "7,5e3"));
  EXPECT_EQ(m.StEig.SE[0][3], 7500.0);
  // An empty cell or a number with text behind it is refused as a whole, and the old value stays;
  // "2.1e8x" is not read as 2.1e8.
  EXPECT_FALSE(SchrijfCel2D(m, Tabel2D::Algemeen, 1, KolEModulus, ""));
  EXPECT_FALSE(SchrijfCel2D(m, Tabel2D::Algemeen, 1, KolEModulus, "2.1e8x"));
  EXPECT_EQ(m.StEig.SE[0][0], 2.1e8);
  EXPECT_TRUE(SchrijfCel2D(m, Tabel2D::Algemeen, 1, KolBeschrijving, "HE 200 A"));
  EXPECT_EQ(m.StEig.STAAFTYPE[0], "HE 200 A");
  // A prismatic bar has no width, a non-prismatic one no section moduli, a prismatic one
  // no concrete: shown as n.a., never written.
  EXPECT_EQ(CelTekst2D(m, Tabel2D::Algemeen, 1, KolBreedte, 20000), "  n.a.");
  EXPECT_EQ(CelTekst2D(m, Tabel2D::Spanningen, 2, 1, 20000), "  n.a.");
  EXPECT_FALSE(SchrijfCel2D(m, Tabel2D::Spanningen, 2, 1, "1"));
  EXPECT_EQ(CelTekst2D(m, Tabel2D::Wapening, 1, 2, 20000), "  n.a.");
  EXPECT_TRUE(SchrijfCel2D(m, Tabel2D::Wapening, 2, 2, "500"));
  EXPECT_EQ(m.StEig.StaafGewapendbeton[1][2], 500.0);
  EXPECT_EQ(CelFout2D(Tabel2D::Algemeen, 3, KolVi, "Area", "abc", 20000),
            CelFoutTekst(20000, false, 3, "Area", "abc", CelFoutSoort::GeenGetal));
  // Normal-force columns of the hinge table only with the normal-force dependence.
  EXPECT_FALSE(SchrijfCel2D(m, Tabel2D::Scharnieren, 1, 3, "5"));
  m.NormaalkrachtAfhankelijkeScharnieren = true;
  EXPECT_TRUE(SchrijfCel2D(m, Tabel2D::Scharnieren, 1, 3, "5"));
  EXPECT_EQ(m.StEig.PlastischeScharnieren2D[0].NPI, 5.0);
}

TEST(StaafEigenschappen2D, RijSlepenGeeftDeHeleDoorsnede) {
  Model m = DrieStaven();
  ZetPrismatisch2D(m, 2, false);
  m.StEig.STAAFTYPE[1] = "Ligger";
  // The source row differs from the target in the columns compared below for the heights, width
  // and stresses, so those comparisons show that a value was really copied.
  m.StEig.SE[1] = {3e7, 0.5, 0.3, 2400, 0, 0, 1.2, 0.2, 2.5, -30, 0.35, 1.5};
  m.StEig.StaafGewapendbeton[1] = {0, 30, 500, 0.03, 0.04};
  KopieerRij2D(m, Tabel2D::Algemeen, 2, 3);
  EXPECT_EQ(m.StEig.STAAFTYPE[2], "Ligger");
  // PrismatischeStaaf is indexed by the bar number itself, unlike STAAFTYPE, SE and
  // StaafGewapendbeton, which use the number minus one. Index 2 would read the source bar here.
  EXPECT_FALSE(m.StEig.PrismatischeStaaf[3]);
  EXPECT_EQ(m.StEig.SE[2][10], 0.35);
  EXPECT_EQ(m.StEig.SE[2][1], 0.5);
  EXPECT_EQ(m.StEig.SE[2][8], 2.5);
  EXPECT_EQ(m.StEig.StaafGewapendbeton[2][4], 0.04);
  EXPECT_EQ(m.StEig.SE[2][6], 1.2);  // shear deformation is not part of the general row
  // The last bar of the hinge table, by its own row.
  m.StEig.PlastischeScharnieren2D[0].MPI = 77;
  KopieerRij2D(m, Tabel2D::Scharnieren, 1, 3);
  EXPECT_EQ(m.StEig.PlastischeScharnieren2D[2].MPI, 77.0);
  // The copy goes from row 1 straight to row 3; bar 2 in between must not pick up the value.
  EXPECT_NE(m.StEig.PlastischeScharnieren2D[1].MPI, 77.0);
}

TEST(StaafEigenschappen2D, KolomPijlKopieertExactEnAlleenWaarHijGeldt) {
  Model m = DrieStaven();
  ZetPrismatisch2D(m, 2, false);
  // The comparisons below are exact, so a copy that went through the text of the cell would lose
  // digits and fail.
  const double w = 1.0 / 3.0;  // no decimal text holds it
  m.StEig.SE[0][4] = w;
  m.StEig.StaafGewapendbeton[1][3] = w;
  m.StEig.PlastischeScharnieren2D[0].MPJ = w;
  m.StEig.PlastischeScharnieren2D[0].NPI = w;
  // Moduli (prismatic bar), covers (concrete bar), moments: the value itself goes over.
  EXPECT_TRUE(KopieerKolom2D(m, Tabel2D::Spanningen, 1, 1, 2));
  EXPECT_EQ(m.StEig.SE[0][5], w);
  EXPECT_TRUE(KopieerKolom2D(m, Tabel2D::Wapening, 2, 3, 4));
  EXPECT_EQ(m.StEig.StaafGewapendbeton[1][4], w);
  EXPECT_TRUE(KopieerKolom2D(m, Tabel2D::Scharnieren, 1, 2, 1));
  EXPECT_EQ(m.StEig.PlastischeScharnieren2D[0].MPI, w);
  struct Geval {
    const char* naam;
    Tabel2D t;
    int staaf, van, naar;
  };
  // Each row must return false and change nothing. Staaf and the columns are in table numbering,
  // from 1; in the stress table columns 1 and 2 are the moduli in SE columns 4 and 5.
  const Geval geweigerd[] = {
      {"moduli of a tapered bar (n.a.)", Tabel2D::Spanningen, 2, 1, 2},
      {"covers of a prismatic bar (n.a.)", Tabel2D::Wapening, 1, 3, 4},
      {"normal forces without their dependence", Tabel2D::Scharnieren, 1, 3, 4},
      {"columns that are no pair", Tabel2D::Spanningen, 1, 2, 3},
      {"columns not side by side", Tabel2D::Scharnieren, 1, 1, 3},
      {"a bar beyond the count", Tabel2D::Spanningen, 4, 1, 2},
  };
  for (const Geval& g : geweigerd) {
    // Taken anew for each case, so that a refused copy that still wrote something is pinned to the
    // case that did it.
    const Model voor = m;
    EXPECT_FALSE(KopieerKolom2D(m, g.t, g.staaf, g.van, g.naar)) << g.naam;
    EXPECT_EQ(m.StEig.SE, voor.StEig.SE) << g.naam;
    EXPECT_EQ(m.StEig.StaafGewapendbeton, voor.StEig.StaafGewapendbeton) << g.naam;
  }
  m.NormaalkrachtAfhankelijkeScharnieren = true;
  // The same copy that was refused in the table above now passes, because the normal-force columns
  // apply.
  EXPECT_TRUE(KopieerKolom2D(m, Tabel2D::Scharnieren, 1, 3, 4));
  EXPECT_EQ(m.StEig.PlastischeScharnieren2D[0].NPJ, w);
  // A modulus of 0 copied is derived from the rectangle of A and I, as typed: 0.01 m² and
  // 1e-4 m⁴ give h = √0.12, W = 2·I/h.
  m.StEig.SE[2][4] = 0.0;
  // The copy itself takes over the 1e-3 of the other modulus and derives nothing. Deriving is the
  // separate step NaKolomKopie2D, which acts on a target that is 0.
  EXPECT_TRUE(KopieerKolom2D(m, Tabel2D::Spanningen, 3, 2, 1));
  EXPECT_EQ(m.StEig.SE[2][4], 1e-3);
  m.StEig.SE[2][4] = 0.0;
  EXPECT_TRUE(NaKolomKopie2D(m, Tabel2D::Spanningen, 3, 1));
  // h = √0.12 = 0.3464, so W = 2e-4 / 0.3464 = 5.774e-4.
  ExpectRel(m.StEig.SE[2][4], 2e-4 / std::sqrt(0.12), 1e-12);
  // The result tells whether a value was derived. The second call finds the modulus filled in and
  // reports false.
  EXPECT_FALSE(NaKolomKopie2D(m, Tabel2D::Spanningen, 3, 1));
}

TEST(StaafEigenschappen2D, TrekstaafZetEnHerstelAlleenEigenAansluiting) {
  Model m = DrieStaven();
  // Bar 2 starts with a spring of 5e3 at index 2, a value that is neither hinge nor rigid, so a
  // restore that merely made the end rigid would be noticed.
  m.StaafAansluitingen[1].AanSluitStijfheid = {0, VrijeWaarde, 5e3, VrijeWaarde};
  m.StaafAansluitingen[2].AanSluitStijfheid = {0, VrijeWaarde, 0, VrijeWaarde};
  const auto voor0 = m.StaafAansluitingen[0].AanSluitStijfheid;
  // The stiffnesses from before a tick are kept by the caller and must live as long as the window,
  // since unticking reads them back per bar.
  EerdereStijfheden eerder;
  ZetDraadStaaf2D(m, 2, true, eerder);
  ZetDraadStaaf2D(m, 1, true, eerder);
  EXPECT_TRUE(m.StEig.Draad[1].DraadVormigeStaaf);
  EXPECT_EQ(m.StaafAansluitingen[1].AanSluitStijfheid[2], 0.0);
  // Bar 2 was ticked first and is unticked first, so the stored values have to be found by bar
  // number and not by the order of ticking.
  ZetDraadStaaf2D(m, 2, false, eerder);
  EXPECT_EQ(m.StaafAansluitingen[1].AanSluitStijfheid, (std::array<double, 4>{0, VrijeWaarde, 5e3, VrijeWaarde}));
  // Bar 1, ticked after bar 2, keeps its hinges; bar 3 was never touched.
  EXPECT_EQ(m.StaafAansluitingen[0].AanSluitStijfheid[0], 0.0);
  EXPECT_EQ(m.StaafAansluitingen[2].AanSluitStijfheid[2], 0.0);
  ZetDraadStaaf2D(m, 1, false, eerder);
  EXPECT_EQ(m.StaafAansluitingen[0].AanSluitStijfheid, voor0);
  // A bar that was tension-only before the window opened becomes rigid.
  m.StEig.Draad[2].DraadVormigeStaaf = true;
  // Nothing was stored for bar 3, because its tick was set directly and not through
  // ZetDraadStaaf2D. Its zeros at indices 0 and 2 therefore become VrijeWaarde instead of an
  // earlier value.
  ZetDraadStaaf2D(m, 3, false, eerder);
  EXPECT_EQ(m.StaafAansluitingen[2].AanSluitStijfheid[0], VrijeWaarde);
  EXPECT_EQ(m.StaafAansluitingen[2].AanSluitStijfheid[2], VrijeWaarde);
}

TEST(StaafEigenschappen2D, ControleWijzeEnStatusRegel) {
  Model m = DrieStaven();
  m.WapeningsBerekening2D = true;
  // Way 2 sets two flags, elastic and Eurocode 5, and leaves the reinforcement switched on before
  // it alone; the status line then mentions both.
  ZetControleWijze2D(m, 2);
  EXPECT_TRUE(m.SpanningsControleElastisch && m.SpanningsControleEC5);
  m.KnikControleEC5 = true;
  EXPECT_EQ(StatusRegel2D(m, 20000), (std::array<std::string, 3>{T(4489),
      "Eurocode 5 (timber) - reinforcement too", T(4491)}));
  ZetControleWijze2D(m, 3);
  // Way 3 does not go together with the reinforcement calculation and switches it off, so the
  // order of setting the two matters.
  EXPECT_FALSE(m.WapeningsBerekening2D);
  EXPECT_EQ(ControleWijzeItem(m), 3);
  EXPECT_EQ(StatusRegel2D(m, 20000), (std::array<std::string, 3>{T(4489), T(5231), T(5232)}));
  m.SpanningsBerekening2D = false;
  // Without stresses the first text changes and the other two become empty, although the way of
  // check is still stored.
  EXPECT_EQ(StatusRegel2D(m, 20000), (std::array<std::string, 3>{T(4490), "", ""}));
  // The plastic-hinge switch keeps the load combinations.
  m.AantalCombinaties = 3;
  ZetPlastischeScharnieren2D(m, true);
  EXPECT_EQ(m.AantalCombinaties, 3);
}

}  // namespace

}  // namespace staafeigenschappen2d_test

#include "checks/controleinvoer2d.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/instellingen.h"
#include "core/opnameshell.h"
#include "model/model.h"
#include "model/modeltypes.h"
#include "support/controlemodel.h"

// A namespace of its own: the test program compiles several test files as one.
namespace controleinvoer2d_test {

namespace {

using Regels = std::vector<std::string>;

/// A static 2D beam over three nodes on the X axis, 4 m bars: node 1 fixed, node 3 on a
/// roller in Y. Sound steel properties, one base load case with a point load of 10 on bar
/// 1 at 2 m. Nothing in it is wrong.
class Balk : public kvtest::ControleModel {
 public:
  Balk() {
    m.StatischeBerekening = true;
    m.AantalKnopen = 3;
    m.KnoopCoordinaten = {{0, 0}, {4, 0}, {8, 0}};
    m.Opleggingen = {{VrijeWaarde, VrijeWaarde, VrijeWaarde},
                     {0, 0, 0},
                     {VrijeWaarde, VrijeWaarde, VrijeWaarde},
                     {VrijeWaarde, 0, VrijeWaarde}};
    m.RolOplegging.assign(4, false);
    VoegStaafToe(1, 2);
    VoegStaafToe(2, 3);
    m.AantalBasisBelastingen = 1;
    m.AantalPuntBelastingen = {1};
    m.StaafPuntBelastingen.resize(2);
    PuntLast(0, 1, 2.0, 10.0);
  }

  /// A bar from node i to node j: rigid ends, E 2.1e8, A 0.01, I 1e-4, density 78.5,
  /// section moduli 1e-3, allowed stresses ±235000, prismatic.
  void VoegStaafToe(int i, int j) {
    m.StaafKnopen.push_back({i, j});
    ++m.AantalStaven;
    TStaafAansluitingen rigide;
    rigide.AanSluitStijfheid = {VrijeWaarde, VrijeWaarde, VrijeWaarde, VrijeWaarde};
    m.StaafAansluitingen.resize(static_cast<std::size_t>(m.AantalStaven));
    m.StaafAansluitingen.back() = rigide;
    m.StEig.SE.push_back({2.1e8, 0.01, 1e-4, 78.5, 1e-3, 1e-3, 0, 0, 235000, -235000, 0, 0});
    m.StEig.PrismatischeStaaf.resize(static_cast<std::size_t>(m.AantalStaven) + 1, true);
  }

  void PuntLast(int geval, int staaf, double x, double F) {
    auto& t = m.StaafPuntBelastingen[static_cast<std::size_t>(geval)];
    t.FFSN.push_back(staaf);
    t.XF.push_back(x);
    t.FF.push_back(F);
    t.HF.push_back(90);
    t.HFGlobaal.push_back(false);
  }

  InvoerControle Controleer() { return ControleInvoer2D(m, instellingen, shell); }
};

TEST(ControleInvoer2D, GoedModelGeeftNietsTeMelden) {
  Balk b;
  kvtest::VerwachtNietsTeMelden(b.Controleer(), b);
  EXPECT_TRUE(b.shell.Geluiden().empty());
  bool fout = true;
  ControleInvoer2D(b.m, fout, b.instellingen, b.shell);
  EXPECT_FALSE(fout);
}

TEST(ControleInvoer2D, MateriaalWaardenMetVoorspanning) {
  for (bool voorspanning : {false, true}) {
    SCOPED_TRACE(voorspanning);
    Balk b;
    b.m.SpanningsBerekening2D = true;
    b.m.VoorspanningAanwezig = voorspanning;
    auto& se = b.m.StEig.SE[0];
    se[0] = 0;               // E
    se[1] = -0.01;           // A
    se[2] = 0;               // I
    se[4] = -1;              // section modulus above
    se[5] = -2;              // section modulus under
    se[8] = -1;              // allowed tension
    se[9] = 0;               // allowed compression
    b.m.StEig.SE[1][8] = 0;  // a tension limit of exactly 0 passes
    const std::string voor =
        voorspanning ? " At this beam no prestressing is present; see further at 'Beam properties'"
                     : "";
    EXPECT_TRUE(b.Controleer().Fout);
    EXPECT_EQ(
        b.Meldingen(),
        (Regels{
            "The Youngs-modulus (E=  0.0E+0000 ) of beam   1 is not right.",
            "The surface area (A= -1.0E-0002 ) of beam   1 is not right.",
            "The inertion moment (I=  0.0E+0000 ) of beam   1 is not right.",
            "The modulus of resistance ABOVE (R= -1.0E+0000 ) of beam   1 is smaller than zero.",
            "The modulus of resistance UNDER (R= -2.0E+0000 ) of beam   1 is smaller than zero.",
            "The maximum TENSION STRESS of beam   1 has to be LARGER than zero." + voor,
            "The minimum COMPRESSION STRESS of beam   1 has to be SMALLER than zero." + voor}));
  }
}

TEST(ControleInvoer2D, DichtheidAlleenBijEigenfrequenties) {
  Balk b;
  b.m.StatischeBerekening = false;
  b.m.StEig.SE[1][3] = 0;
  b.m.RolOplegging[2] = true;  // node 3: an inclined roller
  EXPECT_TRUE(b.Controleer().Fout);
  EXPECT_EQ(
      b.Meldingen(),
      (Regels{"At the input of node no. 3 there is a roll support at an angle. This is allowed "
              "for a statical kind of calculation; not at the calculation of the "
              "Eigen-frequencies only",
              "For a calculation of the Eigen-frequencies every beam needs a density been "
              "entered.At beam no. 2 the density is not right. Change this !!"}));
}

// A node without bars is reported once, as loose; it is no node where "0 beams" are hinged.
TEST(ControleInvoer2D, LosseKnoopEenmaalGemeld) {
  Balk b;
  b.m.AantalKnopen = 4;
  b.m.KnoopCoordinaten.push_back({4, 3});
  EXPECT_TRUE(b.Controleer().Fout);
  EXPECT_EQ(b.Meldingen(),
            (Regels{"Node no.   4 is not connected to any beam or shear wall; this is NOT allowed !!"}));
}

TEST(ControleInvoer2D, KnoopOpSchijfRandIsVerbonden) {
  Balk b;
  b.m.AantalKnopen = 4;
  b.m.KnoopCoordinaten.push_back({4, 3});
  b.m.SchijvenBerekenen = true;  // also silences the hinged-node check
  b.m.AantalSchijven = 1;
  b.m.SchijfKnopen = {TypeKnopenSchijven{4, {1, 2, 4, 1}}};
  b.Controleer();
  EXPECT_TRUE(b.Meldingen().empty());
}

TEST(ControleInvoer2D, SamenvallendeKnopenMetHint) {
  Balk b;
  b.m.AantalKnopen = 4;
  b.m.KnoopCoordinaten.push_back({0.005, 0});  // within 8 m / 1000 of node 1
  b.VoegStaafToe(3, 4);
  EXPECT_TRUE(b.Controleer().Fout);
  EXPECT_EQ(
      b.Meldingen(),
      (Regels{"Node number 1 and node number 4 do have the same coordinates; this is not allowed",
              "The program can remove superfluous nodes; to achieve this go to the menu entry "
              "'Input/checking - Coordinates nodal points'"}));
}

TEST(ControleInvoer2D, ScharnierenInKnopen) {
  const std::string twee =
      "At node no. 2 a number of 2 beams are connected. All beams are connected with hinges "
      "with node 2";
  struct Geval {
    const char* naam;
    bool rotatieVast, schijven;
    Regels verwacht;
  };
  const Geval gevallen[] = {
      {"vrij",
       false,
       false,
       {twee +
        ". At least one beam should be fixed to the node regarding the degree of rotation. "
        "Remove in one beam the hinged connection (for the calculation results this does not "
        "matter)."}},
      {"rotatieVoorgeschreven",
       true,
       false,
       {twee +
        ". At least one beam should be fixed to the node 2 regarding the degree of rotation. "
        "If all the beams should be hinged to the node than a pinned support should be "
        "entered (see menu 'Supports/prescribed displacements'))"}},
      {"schijvenBerekend", false, true, {}},
  };
  for (const auto& g : gevallen) {
    SCOPED_TRACE(g.naam);
    Balk b;
    b.m.StaafAansluitingen[0].AanSluitStijfheid[2] = 0;  // bar 1 hinged at node 2
    b.m.StaafAansluitingen[1].AanSluitStijfheid[0] = 0;  // bar 2 hinged at node 2
    if (g.rotatieVast) b.m.Opleggingen[2][2] = 0;
    b.m.SchijvenBerekenen = g.schijven;
    b.Controleer();
    EXPECT_EQ(b.Meldingen(), g.verwacht);
  }

  Balk b;
  b.m.StaafAansluitingen[0].AanSluitStijfheid[0] = 0;   // the only bar at node 1, hinged there
  b.m.StaafAansluitingen[0].AanSluitStijfheid[1] = 0;   // no axial stiffness at node I
  b.m.StaafAansluitingen[1].AanSluitStijfheid[3] = -5;  // axial spring at node J below zero
  EXPECT_TRUE(b.Controleer().Fout);
  EXPECT_EQ(
      b.Meldingen(),
      (Regels{"The axial stiffness at the LEFT side of beam no. 1 is smaller or equal to zero",
              "The axial stiffness at the RIGHT side of beam no. 2 is smaller or equal to zero",
              "In beam no. 1 near node 1 a hinge has been entered. By this the node is not "
              "connected rightly to the beam; if a single beam is connected to a node than a "
              "pinned support should be entered (see menu 'Supports/prescribed displacements')."}));
}

// Bars whose end nodes do not exist are named, and no length, coordinate or load position
// is computed for them.
TEST(ControleInvoer2D, StaafMetOnbestaandeKnoop) {
  Balk b;
  b.VoegStaafToe(2, 0);
  b.VoegStaafToe(9, 3);
  b.PuntLast(0, 3, -1.0, 10.0);  // would be outside any bar
  b.m.AantalPuntBelastingen = {2};
  EXPECT_TRUE(b.Controleer().Fout);
  EXPECT_EQ(b.Meldingen(),
            (Regels{" Beam no. 3 has been entered to be connected to a non-existing node no. 0 see "
                    "further at menu 'Beam connections'",
                    " Beam no. 4 has been entered to be connected to a non-existing node no. 9 see "
                    "further at menu 'Beam connections'"}));
}

TEST(ControleInvoer2D, NulLengte) {
  Balk b;
  b.m.KnoopCoordinaten[2] = {4, 0};  // node 3 on node 2
  EXPECT_TRUE(b.Controleer().Fout);
  EXPECT_EQ(
      b.Meldingen(),
      (Regels{"Node number 2 and node number 3 do have the same coordinates; this is not allowed",
              "The program can remove superfluous nodes; to achieve this go to the menu entry "
              "'Input/checking - Coordinates nodal points'",
              "The length of beam no. 2 is equal to zero. This is not allowed."}));
}

TEST(ControleInvoer2D, VragenOverRichtingen) {
  const std::string vraagX =
      "The program did not find supports or prescribed displacements acting into the global "
      "X-direction. This can give a singular stiffness matrix (unstable frame). Continue the "
      "calculation nevertheless?";
  {  // No ends the check at once; lines reported before it stay.
    Balk b;
    b.m.Opleggingen[1][0] = VrijeWaarde;
    b.m.StEig.SE[0][0] = -1;  // reported after the question: never reached
    b.m.KnoopCoordinaten.push_back({0, 0});
    b.m.AantalKnopen = 4;  // node 4 on node 1: reported before the question
    b.shell.Antwoord(BoxAntwoord::Nee);
    EXPECT_TRUE(b.Controleer().Fout);
    ASSERT_EQ(b.shell.Berichten().size(), 1u);
    EXPECT_EQ(b.shell.Berichten()[0].tekst, vraagX);
    EXPECT_EQ(b.shell.Berichten()[0].knoppen, BoxKnoppen::JaNee);
    EXPECT_EQ(b.shell.Berichten()[0].soort, BoxSoort::Waarschuwing);
    EXPECT_EQ(b.shell.Berichten()[0].standaard, BoxAntwoord::Nee);  // Enter does not go on
    EXPECT_EQ(b.shell.Geluiden(), std::vector<Geluid>{Geluid::Sterretje});
    EXPECT_EQ(b.Meldingen().size(), 2u);  // the coincident pair and its hint
  }
  {  // Yes goes on to the Y question; no beep when warning sounds are off.
    Balk b;
    b.instellingen.GeluidBoodschap = false;
    b.m.Opleggingen[1] = {VrijeWaarde, VrijeWaarde, 0};
    b.m.Opleggingen[3] = {VrijeWaarde, VrijeWaarde, VrijeWaarde};
    b.shell.Antwoord(BoxAntwoord::Ja);
    b.shell.Antwoord(BoxAntwoord::Ja);
    EXPECT_FALSE(b.Controleer().Fout);
    ASSERT_EQ(b.shell.Berichten().size(), 2u);
    EXPECT_EQ(b.shell.Berichten()[1].tekst,
              "The program did not find supports or prescribed displacements acting into the "
              "global Y-direction. This can give a singular stiffness matrix (unstable frame). "
              "Continue the calculation nevertheless?");
    EXPECT_TRUE(b.shell.Geluiden().empty());
    EXPECT_EQ(b.shell.OnverwachteVragen(), 0);
  }
  {  // Missing support rows are free: only node 1's row is there, free in X.
    Balk b;
    b.m.Opleggingen.resize(2);
    b.m.Opleggingen[1] = {VrijeWaarde, 0, 0};
    b.m.RolOplegging.clear();
    b.shell.Antwoord(BoxAntwoord::Nee);
    EXPECT_TRUE(b.Controleer().Fout);
    ASSERT_EQ(b.shell.Berichten().size(), 1u);
    EXPECT_EQ(b.shell.Berichten()[0].tekst, vraagX);
  }
  {  // Bedding or springs hold the frame: no direction question.
    Balk b;
    b.m.Opleggingen[1][0] = VrijeWaarde;
    b.m.AantalVerendeKnopen = 1;
    b.m.VerendeKnopen.KnNr = {0, 2};
    b.m.VerendeKnopen.Veerstijfh.resize(2);
    b.m.VerendeKnopen.Veerstijfh[1][1] = 100;
    EXPECT_FALSE(b.Controleer().Fout);
    EXPECT_TRUE(b.shell.Berichten().empty());
  }
}

TEST(ControleInvoer2D, GeenOpleggingenVraag) {
  const std::string vraag =
      "No prescribed displacements (supports) have been entered. If there are no elastic spring "
      "supported beam(s) or node(s) than this is a FATAL error  and a calculation has no purpose "
      "(no calculation result will be reached). Click 'OK' for continuing this calculation "
      "nevertheless";
  auto zonderOpleggingen = [] {
    auto b = std::make_unique<Balk>();
    for (auto& rij : b->m.Opleggingen) rij = {VrijeWaarde, VrijeWaarde, VrijeWaarde};
    b->m.AantalBeddingStaven = 1;  // no direction questions; the bedding holds the beam
    b->m.Bedding.BeddingStaafNr = {2};
    b->m.Bedding.BeddingGrootte = {{0, 500}};
    b->m.AantalInvloedslijnen = 51;  // an error found after the question
    b->m.Invloedslijnen.StaafNr.assign(52, 1);
    b->m.Invloedslijnen.Plaats.assign(52, 1.0);
    return b;
  };
  {  // Cancel: stop, nothing after the question.
    auto b = zonderOpleggingen();
    b->shell.Antwoord(BoxAntwoord::Annuleren);
    EXPECT_TRUE(b->Controleer().Fout);
    ASSERT_EQ(b->shell.Berichten().size(), 1u);
    EXPECT_EQ(b->shell.Berichten()[0].tekst, vraag);
    EXPECT_EQ(b->shell.Berichten()[0].knoppen, BoxKnoppen::OKAnnuleren);
    EXPECT_TRUE(b->Meldingen().empty());
    EXPECT_TRUE(b->shell.Geluiden().empty());
  }
  {  // OK: go on; the later error is reported and stops the calculation.
    auto b = zonderOpleggingen();
    b->shell.Antwoord(BoxAntwoord::OK);
    EXPECT_TRUE(b->Controleer().Fout);
    EXPECT_EQ(b->Meldingen(), Regels{"The number of influence lines may not be larger than: 50"});
  }
  {  // OK waives only this finding: an error reported before it still stops the calculation.
    auto b = zonderOpleggingen();
    b->m.AantalInvloedslijnen = 0;
    b->m.StEig.SE[1][0] = 0;
    b->shell.Antwoord(BoxAntwoord::OK);
    EXPECT_TRUE(b->Controleer().Fout);
    EXPECT_EQ(b->Meldingen().size(), 1u);
  }
  {  // OK and nothing else wrong: the calculation may start.
    auto b = zonderOpleggingen();
    b->m.AantalInvloedslijnen = 0;
    b->shell.Antwoord(BoxAntwoord::OK);
    EXPECT_FALSE(b->Controleer().Fout);
    EXPECT_TRUE(b->Meldingen().empty());
  }
}

TEST(ControleInvoer2D, PuntLastBuitenDeStaaf) {
  struct Geval {
    double x, F;
    const char* verwacht;  // nullptr: passes
  };
  const Geval gevallen[] = {
      {0.0, 10, nullptr},
      {4.0, 10, nullptr},
      {-3.0, 0, nullptr},  // a load of 0 is never outside
      {-0.001, 10,
       "The point load at beam   1 falls outside the beam. The hold point (X=   -0.001) is <= 0 in "
       "relation to node no.   1 It concerns base load case no.: 1"},
      {4.5, 10,
       " The point load at beam   1 falls outside the beam. The hold point (X=    4.500') is >=    "
       "4.000 in relation to node no.   1 It concerns base load case no.: 1"},
  };
  for (const auto& g : gevallen) {
    SCOPED_TRACE(g.x);
    Balk b;
    b.m.StaafPuntBelastingen[0].XF[0] = g.x;
    b.m.StaafPuntBelastingen[0].FF[0] = g.F;
    EXPECT_EQ(b.Controleer().Fout, g.verwacht != nullptr);
    EXPECT_EQ(b.Meldingen(), g.verwacht ? Regels{g.verwacht} : Regels{});
  }
}

TEST(ControleInvoer2D, BlokMomentEnDriehoekBuitenDeStaaf) {
  Balk b;
  b.m.AantalBasisBelastingen = 2;  // the loads are in case 2
  b.m.AantalPuntBelastingen = {1, 0};
  b.m.AantalBlokBelastingen = {0, 3};
  b.m.StaafBlokBelastingen.resize(3);
  b.m.StaafBlokBelastingen[1] = {{1, 1, 1}, {0, -0.5, 0}, {1, 1, 1}, {4.002, 2, 4.008},
                                 {1, 1, 1}, {},           {}};
  b.m.AantalMomentBelastingen = {0, 3};
  b.m.StaafMomentBelastingen.resize(2);
  b.m.StaafMomentBelastingen[1] = {{1, 1, 1}, {4.0, -1.0, 4.1}, {5, 5, 5}, {}};
  b.m.AantalDriehoekBelastingen = {0, 3};
  b.m.StaafDriehoekBelastingen.resize(3);
  b.m.StaafDriehoekBelastingen[1] = {{1, 1, 1}, {0.0, 2.0, 4.0}, {1, 1, 1}, {}, {}};
  EXPECT_TRUE(b.Controleer().Fout);
  EXPECT_EQ(
      b.Meldingen(),
      (Regels{"The block load at beam   1 falls outside the beam. The distance of the BEGIN (X=   "
              "-0.500) of 'B' till node no.   1 is < 0 It concerns base load case no.: 2",
              "The block load at beam   1 falls outside the beam. The distance of the END (X=    "
              "4.008) of 'B' till node no.   1 is larger than beam length:    4.000 It concerns "
              "base load case no.: 2",
              "The moment at beam   1 falls outside the beam. The hold point (X=   -1.000) is "
              "situated on or left from node no.   1 It concerns base load case no.: 2",
              "The moment at beam   1 falls outside the beam. The hold point (X=    4.100) in "
              "relation to node no.   1 is larger than beam length:    4.000 It concerns base "
              "load case no.: 2",
              "The top of the triangular load at beam   1 falls outside the beam. The top (X=    "
              "0.000) is situated on or left from node no.   1. It concerns base load case no.: 2",
              "The top of the triangular load at beam   1 falls outside the beam. The top (X=    "
              "4.000) is situated beyond the length of the beam (or exact at the node): L=    "
              "4.000. It concerns base load case no.: 2"}));
}

TEST(ControleInvoer2D, WillekeurigeLast) {
  for (bool emacht : {true, false}) {
    Balk b;
    b.instellingen.UitvoerEmachtFormaat = emacht;
    b.m.WillekeurigeBelastingAanwezig = {true};
    auto& rij = b.m.WillekeurigeBelastingen2D.Belasting.emplace_back(2)[1];  // bar 2
    // Places 0, 2, 1, 5 (beyond L = 4), then unused pairs at 0.
    const double paren[] = {0.0, 1, 2.0, 1, 1.0, 1, 5.0, 1};
    for (std::size_t i = 0; i < 8; ++i) rij[2 + i] = paren[i];
    EXPECT_TRUE(b.Controleer().Fout);
    const std::string L = emacht ? " 4.000E+00" : "     4.000";
    EXPECT_EQ(b.Meldingen(),
              (Regels{"Arbitrary beam load (Base load case no. 1): of beam no. 2 a X-Coordinate is "
                      "larger than the length of the beam ('" +
                          L + "m). This is not allowed.",
                      "Arbitrary beam load (Base load case no. 1): of beam no. 2 various "
                      "X-Coordinates do not have a raising sequence. This is not allowed."}));
  }
}

TEST(ControleInvoer2D, WillekeurigeLastDieAndersGelezenZouWorden) {
  // The calculation takes the points in use (the first, and every later one whose place or
  // value is not 0) as consecutive points, and passes over a case marked as without
  // arbitrary loads. A row that it would read otherwise than it stands is refused, naming
  // its bar and load case.
  const std::string begin = "Arbitrary beam load (Base load case no. 1): of beam no. 2";
  const std::string gat = begin + " holds a point after an unused point (X-Coordinate and value both 0); "
                                  "the points must follow each other without a gap. This is not allowed.";
  const std::string terug = begin + " various X-Coordinates do not have a raising sequence. This is not allowed.";
  const std::string vlag = begin + " holds values, but the base load case is marked as without arbitrary "
                                   "beam loads: they would be left out of the calculation. Confirm the "
                                   "arbitrary beam loads of this load case with OK.";
  struct Geval {
    const char* naam;
    bool aanwezig;                // the case's presence flag
    std::vector<double> paren;    // place, value, place, value, ... from position 2
    Regels verwacht;
  };
  const Geval gevallen[] = {
      {"aaneengesloten, ongebruikte paren achteraan", true, {0, 1, 2, 3, 4, 1}, {}},
      {"punt na een ongebruikt punt", true, {0, 1, 2, 1, 0, 0, 3, 2}, {gat}},
      {"tweede punt ongebruikt", true, {0, 5, 0, 0, 3, 5}, {gat}},
      {"waarde op X = 0 na een verder punt", true, {0, 1, 2, 1, 0, 3}, {terug}},
      {"waarden in een geval zonder willekeurige lasten", false, {0, 1, 2, 1}, {vlag}},
      {"alleen een hoek in een geval zonder willekeurige lasten", false, {}, {}},
  };
  for (const Geval& g : gevallen) {
    SCOPED_TRACE(g.naam);
    Balk b;
    b.m.WillekeurigeBelastingAanwezig = {g.aanwezig};
    auto& rij = b.m.WillekeurigeBelastingen2D.Belasting.emplace_back(2)[1];  // bar 2
    rij[1] = 90;  // the angle is no value of the load
    for (std::size_t i = 0; i < g.paren.size(); ++i) rij[2 + i] = g.paren[i];
    EXPECT_EQ(b.Controleer().Fout, !g.verwacht.empty());
    EXPECT_EQ(b.Meldingen(), g.verwacht);
  }
}

TEST(ControleInvoer2D, LastenOpGebeddeEnDraadStaven) {
  Balk b;
  b.m.AantalBeddingStaven = 1;
  b.m.Bedding.BeddingStaafNr = {1};
  b.m.Bedding.BeddingGrootte = {{0, 500}};
  b.m.AantalVerdeeldeBelastingen = {1};  // a distributed load on a bedded bar passes
  b.m.StaafVerdeeldeBelastingen.resize(1);
  b.m.StaafVerdeeldeBelastingen[0].QQSN = {1};
  b.m.StEig.Draad.resize(2);
  b.m.StEig.Draad[1].DraadVormigeStaaf = true;
  b.PuntLast(0, 2, 1.0, 5.0);
  b.m.AantalPuntBelastingen = {2};
  EXPECT_TRUE(b.Controleer().Fout);
  EXPECT_EQ(
      b.Meldingen(),
      (Regels{" Beam no.   1 is linear-elastic spring supported. In that case it is prohibited "
              "to load this beam with point loads. Make an extra node and input the point load "
              "as nodal load at this extra node. It concerns base load case no.: 1",
              "Warning: for base load case no. 1 on the thread like beam no. 2 a point shaped "
              "beam load has been entered; for thread like beams beam loads are not allowed; "
              "the entered load will be neglected in the calculation."}));

  // The tension-only warning alone does not stop the calculation.
  Balk d;
  d.m.StEig.Draad.resize(2);
  d.m.StEig.Draad[0].DraadVormigeStaaf = true;
  EXPECT_FALSE(d.Controleer().Fout);
  EXPECT_EQ(d.Meldingen().size(), 1u);
}

TEST(ControleInvoer2D, StaafNummerVanLastBuitenBereik) {
  Balk b;
  b.PuntLast(0, 0, 1.0, 5.0);
  b.PuntLast(0, 3, 1.0, 5.0);
  b.m.AantalPuntBelastingen = {3};
  EXPECT_TRUE(b.Controleer().Fout);
  const std::string regel =
      "For base load case no. 1 at the POINT beam load a beam number has been entered which lies "
      "outside the allowed range. (<=0 or larger than the total number of available beams)";
  EXPECT_EQ(b.Meldingen(), (Regels{regel, regel}));
}

TEST(ControleInvoer2D, Combinaties) {
  {  // One base load case with a combination: the menu item is to be enabled.
    Balk b;
    b.m.AantalCombinaties = 1;
    b.m.AantalBasisBelastingenInCombinatie = {1};
    b.m.CombinatieBasisBelastingen = {{1}};
    b.m.CombinatieFactoren = {{1.0}};
    const InvoerControle r = b.Controleer();
    EXPECT_TRUE(r.Fout);
    EXPECT_TRUE(r.BelastingCombinatiesInschakelen);
    EXPECT_EQ(
        b.Meldingen(),
        Regels{"For the case of a single BASE load no load COMBINATIONS are possible; put the "
               "number of load COMBINATIONS to zero."});
  }
  {  // An empty combination, and one naming a base load case that does not exist.
    Balk b;
    b.m.AantalBasisBelastingen = 2;
    b.m.AantalCombinaties = 3;
    b.m.AantalBasisBelastingenInCombinatie = {0, 2, 2};
    b.m.CombinatieBasisBelastingen = {{}, {1, 3}, {1, 2}};
    b.m.CombinatieFactoren = {{}, {1, 1}, {1, 1}};
    const InvoerControle r = b.Controleer();
    EXPECT_TRUE(r.Fout);
    EXPECT_FALSE(r.BelastingCombinatiesInschakelen);
    EXPECT_EQ(
        b.Meldingen(),
        (Regels{"At load COMBINATION no. 1 nothing has been entered; do this still.",
                "For load COMBINATION no.    2 a BASE loadcase no. 3 has been entered; this is "
                "larger than the allowed number of 2"}));
  }
}

TEST(ControleInvoer2D, Invloedslijnen) {
  Balk b;
  b.m.AantalInvloedslijnen = 4;
  b.m.Invloedslijnen.StaafNr = {0, 0, 3, 1, 2};
  b.m.Invloedslijnen.Plaats = {0, 1.0, 1.0, -1.0, 4.5};
  b.m.StaafPuntBelastingen[0].XF[0] = -1.0;  // load checks do not run with influence lines
  EXPECT_TRUE(b.Controleer().Fout);
  EXPECT_EQ(
      b.Meldingen(),
      (Regels{"The beam numbers have to be larger than zero at the input of the INFLUENCE lines.",
              "The beam numbers may not be larger than the number of available beams at the "
              "input of the INFLUENCE lines: 2",
              "The place coordinate of the INFLUENCE lines has to larger or equal to zero.",
              "The place coordinate of the INFLUENCE line may not be larger than the length of "
              "the beam:  4.00000000000000E+0000"}));
}

TEST(ControleInvoer2D, VerenGekoppeldeKnopenEnRolOpleggingen) {
  Balk b;
  b.m.AantalVerendeKnopen = 1;
  b.m.VerendeKnopen.KnNr = {0, 1};
  b.m.VerendeKnopen.Veerstijfh.resize(2);
  b.m.VerendeKnopen.Veerstijfh[1] = {0, 100, 0, 50, 0, 0, 0};
  b.m.AantalGekoppeldeKnopen = 1;
  b.m.GekoppeldeKnopen.resize(2);
  b.m.GekoppeldeKnopen[1].AfhKnoop = 2;
  b.m.GekoppeldeKnopen[1].OnAfhKnoop = 1;
  b.m.RolOplegging[2] = true;
  b.m.KnoopBelastingen = {{0, 0, 0, 0, 0, 0, 0, 0, 7}};  // a moment at node 3: allowed
  EXPECT_TRUE(b.Controleer().Fout);
  EXPECT_EQ(
      b.Meldingen(),
      (Regels{
          "At the input of node no. 1 in X-direction a fixed prescribed displacement and a "
          "translation spring has been entered both; these goes not together.",
          "At the input of node no. 1 in rotation-direction a fixed prescribed angle "
          "rotation and a rotation spring has been entered both; these goes not together.",
          "A tied node may not coincide with a node with prescribed displacements. It "
          "concerns dependent node 2 in relation to the node with prescribed displacements 1"}));

  Balk r;
  r.m.RolOplegging[2] = true;
  r.m.KnoopBelastingen = {{0, 0, 0, 0, 0, 0, 3, 0, 0}};  // a force in X at node 3
  EXPECT_TRUE(r.Controleer().Fout);
  EXPECT_EQ(
      r.Meldingen(),
      Regels{"For base load case no. 1 on node no.3 a nodal force has been entered; this is not "
             "allowed in combination with a sloping roll support (if the slope angle is zero "
             "too)"});
}

TEST(ControleInvoer2D, RekenOptiesEnEenheden) {
  Balk b;
  b.m.GeometrischNietLineair2D = true;
  b.m.PlastischeScharnierenBerekenen = true;
  b.m.NietLineairBasisBelastingGeval = 2;
  b.m.OntwerpOptie.Ingeschakeld = true;
  b.m.Eenheden[0] = 0;
  b.m.SpanningsControleElastisch = false;
  EXPECT_TRUE(b.Controleer().Fout);
  EXPECT_EQ(
      b.Meldingen(),
      (Regels{"With a geometrical non-linear calculation the use of plastic hinges is not allowed",
              "If the design option is switched on the option for the calculation of stresses "
              "has to be switched on too",
              "The design option cannot be used in combination with a geometrical non-linear "
              "calculation",
              "For the geometrical NON linear calculation has been input under the menu 'Type "
              "of calculation' a base load case larger than the available number ( <=1 )",
              "With the use of the Eurocodes make use of the system of SI metrical units only!!"}));
}

/// Two reinforced bars (given by their heights) in one line through a free node 2.
class GewapendeBalk : public Balk {
 public:
  GewapendeBalk() {
    m.WapeningsBerekening2D = true;
    m.StEig.WapeningsStaaf = {true, true, false};
    m.StEig.PrismatischeStaaf.assign(3, false);
  }
};

TEST(ControleInvoer2D, MomentVerschuivingVanStavenInLijn) {
  const std::string tegengesteld =
      "Reinforcement combination bars in one line should have all the same direction of the "
      "local member axis; because that's not the case the moment lines will not be shifted and "
      "the shear force lines not cut-off";
  {  // Both bars run from left to right: one beam, shifted as a whole.
    GewapendeBalk b;
    const InvoerControle r = b.Controleer();
    EXPECT_FALSE(r.Fout);
    EXPECT_TRUE(b.Meldingen().empty());
    EXPECT_EQ(r.MomentShiftedCombStaaf, (std::vector<int>{1, 2}));
    EXPECT_FALSE(r.GeenMomentVerschuiving);
  }
  {  // Bar 2 turned round: a warning, and no shift at all.
    GewapendeBalk b;
    b.m.StaafKnopen[1] = {3, 2};
    const InvoerControle r = b.Controleer();
    EXPECT_FALSE(r.Fout);
    EXPECT_EQ(b.Meldingen(), Regels{tegengesteld});
    EXPECT_EQ(r.MomentShiftedCombStaaf, (std::vector<int>{1, 2}));
    EXPECT_TRUE(r.GeenMomentVerschuiving);
  }
  {  // A support at the joint: no chain; the shift switched off by the model's option.
    GewapendeBalk b;
    b.m.Opleggingen[2][1] = 0;
    b.m.MomentVerschuiving2D = false;
    const InvoerControle r = b.Controleer();
    EXPECT_FALSE(r.Fout);
    EXPECT_EQ(r.MomentShiftedCombStaaf, (std::vector<int>{-1, -1}));
    EXPECT_TRUE(r.GeenMomentVerschuiving);
  }
  {  // Errors found before: no chains searched, one empty entry per bar, no warning.
    GewapendeBalk b;
    b.m.StaafKnopen[1] = {3, 2};
    b.m.StEig.SE[0][0] = 0;
    const InvoerControle r = b.Controleer();
    EXPECT_TRUE(r.Fout);
    EXPECT_EQ(b.Meldingen().size(), 1u);
    EXPECT_EQ(r.MomentShiftedCombStaaf, (std::vector<int>{0, 0}));
    EXPECT_FALSE(r.GeenMomentVerschuiving);
  }
  {  // Without the reinforcement calculation the step does not run.
    GewapendeBalk b;
    b.m.WapeningsBerekening2D = false;
    b.m.MomentVerschuiving2D = false;
    const InvoerControle r = b.Controleer();
    EXPECT_TRUE(r.MomentShiftedCombStaaf.empty());
    EXPECT_FALSE(r.GeenMomentVerschuiving);
  }
}

}  // namespace

// A spring, a bedded bar or the non-linear base case that points at nothing would be
// passed over by the calculation; the check names each instead.
TEST(ControleInvoer2D, VerwijzingenNaarOnbestaandeDelen) {
  struct Geval {
    const char* naam;
    std::function<void(Model&)> zet;
    std::string melding;  // empty: nothing to report
  };
  const std::vector<Geval> gevallen{
      {"veer op knoop 4",
       [](Model& m) {
         m.AantalVerendeKnopen = 1;
         m.VerendeKnopen.KnNr = {0, 4};
         m.VerendeKnopen.Veerstijfh = {{}, {0, 0, 100, 0, 0, 0, 0}};
       },
       "Spring supported node no. 4 does not exist (the number of nodes is 3)"},
      {"bedding op staaf 3",
       [](Model& m) {
         m.AantalBeddingStaven = 1;
         m.Bedding.BeddingStaafNr = {3};
         m.Bedding.BeddingGrootte = {{0, 500}};
       },
       "Beam no. 3 of the elastic bedding does not exist (the number of beams is 2)"},
      {"bedding op staaf 0",
       [](Model& m) {
         m.AantalBeddingStaven = 1;
         m.Bedding.BeddingStaafNr = {0};
         m.Bedding.BeddingGrootte = {{0, 500}};
       },
       "Beam no. 0 of the elastic bedding does not exist (the number of beams is 2)"},
      {"bedding tweemaal op staaf 1",  // the calculation took only the second
       [](Model& m) {
         m.AantalBeddingStaven = 2;
         m.Bedding.BeddingStaafNr = {1, 1};
         m.Bedding.BeddingGrootte = {{0, 500}, {0, 800}};
         m.StaafPuntBelastingen[0] = {};  // bedded bars take no point loads
         m.AantalPuntBelastingen = {0};
       },
       " Beam no. 1 has been defined more than once as spring supported. This is not "
       "meaningful and therefore not allowed"},
      {"bedding op staaf 3 naast een draadstaaf",
       [](Model& m) {
         m.AantalBeddingStaven = 1;
         m.Bedding.BeddingStaafNr = {3};
         m.Bedding.BeddingGrootte = {{0, 500}};
         m.StEig.Draad.resize(3);  // a row kept beyond the bar count is no bar
         m.StEig.Draad[1].DraadVormigeStaaf = true;
         m.StEig.Draad[2].DraadVormigeStaaf = true;
       },
       "Beam no. 3 of the elastic bedding does not exist (the number of beams is 2)"},
      {"tweede orde, geval 0",
       [](Model& m) {
         m.GeometrischNietLineair2D = true;
         m.NietLineairBasisBelastingGeval = 0;
       },
       "The base load case of the non-linear calculation (menu 'Type of calculation') is 0; it "
       "has to lie between 1 and 1"},
      {"scharnieren, geval 2 van 1",
       [](Model& m) {
         m.PlastischeScharnierenBerekenen = true;
         m.NietLineairBasisBelastingGeval = 2;
       },
       "The base load case of the non-linear calculation (menu 'Type of calculation') is 2; it "
       "has to lie between 1 and 1"},
      {"scharnieren, geval 1", [](Model& m) {
         m.PlastischeScharnierenBerekenen = true;
         m.NietLineairBasisBelastingGeval = 1;
       }, ""},
  };
  for (const Geval& g : gevallen) {
    SCOPED_TRACE(g.naam);
    Balk b;
    g.zet(b.m);
    const InvoerControle r = b.Controleer();
    EXPECT_EQ(r.Fout, !g.melding.empty());
    EXPECT_EQ(b.Meldingen(), g.melding.empty() ? Regels{} : Regels{g.melding});
  }
}

}  // namespace controleinvoer2d_test

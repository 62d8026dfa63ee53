/*
 * Runs the 3D input check on small frame models and compares what it reports with what is
 * expected. A test builds the fixture, changes a few model fields, calls Controleer once the model
 * and any box answer are set, and then reads the result flags and the lines kept by the fixture's
 * shell. Message lists are compared whole, so an extra line, a missing one or another order fails
 * the test; the order in which the check makes its reports is thus fixed here too. Node and beam
 * numbers count from 1, but some tables keep an unused row 0 and others start at beam 1.
 */
#include "checks/controleinvoer3d.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/instellingen.h"
#include "core/opnameshell.h"
#include "model/model.h"
#include "model/modeltypes.h"
#include "support/controlemodel.h"
#include "support/testhulp.h"

// A namespace of its own: the test program compiles several test files as one.
namespace controleinvoer3d_test {

namespace {

using Regels = std::vector<std::string>;
// Support rows hold six values per node: three displacements, then three rotations. Zero
// prescribes no movement, so it means held, while VrijeWaarde marks a direction without a support.
const std::vector<double> Vast(6, 0.0);
const std::vector<double> Vrij(6, VrijeWaarde);

/// A static 3D frame of members along X through nodes at X = 0, 4, 8, ...: the first and
/// last node fully fixed, the others free. Sound steel members, one base load case, no
/// loads. Nothing in it is wrong.
class Ligger3D : public kvtest::ControleModel {
 public:
  // Needs at least two nodes to get a member. With the default of 3, nodes 1, 2 and 3 lie at X =
  // 0, 4 and 8, bars 1-2 and 2-3 are each 4 long, and only node 2 is free.
  explicit Ligger3D(int knopen = 3) {
    m.ProgrammaModus = "Kalvo3D";
    m.StatischeBerekening3D = true;
    m.AantalBasisBelastingen = 1;
    // Row 0 is a filler, so that the row index equals the node number. The coordinates get no such
    // row from this constructor.
    m.Opleggingen.push_back(Vrij);
    for (int k = 1; k <= knopen; ++k) {
      m.KnoopCoordinaten.push_back({4.0 * (k - 1), 0, 0});
      m.Opleggingen.push_back(k == 1 || k == knopen ? Vast : Vrij);
    }
    m.AantalKnopen = knopen;
    for (int k = 1; k < knopen; ++k) VoegStaafToe(k, k + 1);
  }

  /// A member from node i to node j: E 2.1e8, G 8.1e7, A 0.01, Ix 1e-5, Iy = Iz 1e-4,
  /// no warping constant, rigid ends.
  void VoegStaafToe(int i, int j) {
    // The beam's rows in these tables must grow together with the beam count: beam n has index n -
    // 1 in each of them. The node numbers are stored without a check, which lets a test add a beam
    // to a node that does not exist.
    m.StaafKnopen.push_back({i, j});
    ++m.AantalStaven;
    m.StEig.SE.push_back({2.1e8, 8.1e7, 0.01, 1e-5, 1e-4, 1e-4, 0, 0, 0, 0, 0, 0, 0, 0});
    m.StEig.WelvingZijde.push_back('B');
    m.Scharniercodes3D.push_back({'V', 'V'});
  }

  // Checks the model as it stands at the call, so changes to it and the answer to a question box
  // have to be set before.
  InvoerControle Controleer() { return ControleInvoer3D(m, instellingen, shell); }
};

TEST(ControleInvoer3D, GoedModelGeeftNietsTeMelden) {
  Ligger3D b;
  kvtest::VerwachtNietsTeMelden(b.Controleer(), b);
}

TEST(ControleInvoer3D, StaafLengteMetExcentriciteiten) {
  Ligger3D b;
  b.m.Excentriciteiten = {{0, 0, 0, 0, 3, 0}, {0, 0, 0, 0, 0, 0}};
  // Starts at a value no length can have, so the comparison with 5 shows that the function wrote
  // its result.
  double L = -1;
  EXPECT_FALSE(StaafLengteControle3D(b.m, 0, L));
  ExpectRel(L, 5.0, 1e-15);  // 4 along X, 3 along Y at node J
  // Node 0 does not exist, so the call returns true for an error and sets the length to 0 instead
  // of leaving the earlier 5. The beam argument is an index from 0, so 1 means beam 2.
  b.m.StaafKnopen[1] = {2, 0};
  EXPECT_TRUE(StaafLengteControle3D(b.m, 1, L));
  EXPECT_EQ(L, 0.0);
}

TEST(ControleInvoer3D, WelvingsConstanteTeKlein) {
  // L = 4, G·Ix = 810, E = 2.1e8: λ = 11000 at Iw = G·Ix·L² / (11000²·E) = 5.10035e-13.
  struct Geval {
    const char* naam;
    double Iw;
    char zijde;
    bool gemeld;
  };
  // The first two values lie just below and just above the limit. The third repeats the too small
  // value with another side code, which switches the message off. The fixture itself has 'B' with
  // a constant of 0 and gives no message, so zero counts as not entered.
  const Geval gevallen[] = {{"netTeKlein", 5.0e-13, 'B', true},
                            {"groterDanGrens", 6.0e-13, 'B', false},
                            {"welvingVrij", 5.0e-13, 'f', false}};
  for (const auto& g : gevallen) {
    SCOPED_TRACE(g.naam);
    Ligger3D b;
    // Index 10 of the property row is the warping constant; beam 1 alone is changed, so beam 2
    // must stay out of the messages.
    b.m.StEig.SE[0][10] = g.Iw;
    b.m.StEig.WelvingZijde[0] = g.zijde;
    EXPECT_EQ(b.Controleer().Fout, g.gemeld);
    EXPECT_EQ(b.Meldingen(),
              g.gemeld ? Regels{"At beam no. 1 the value for the warping constant has entered too "
                                "small; see further at the input window of 'Beam properties' (H >  "
                                "5.10035E-13)"}
                       : Regels{});
  }
}

TEST(ControleInvoer3D, CombinatiesEnAardbeving) {
  // The same combination, which refers to base case 2, is wrong or right depending on the
  // earthquake case. Without it there is one base case, so both the number 2 and the use of
  // combinations at all are reported; with it case 2 exists and nothing is reported.
  for (bool aardbeving : {false, true}) {
    SCOPED_TRACE(aardbeving);
    Ligger3D b;
    b.m.Aardbeving.Ingeschakeld = aardbeving;  // the earthquake case follows base case 1
    for (auto& se : b.m.StEig.SE) se[7] = 7850;  // steel: mass for the earthquake case
    b.m.AantalCombinaties = 1;
    b.m.AantalBasisBelastingenInCombinatie = {1};
    b.m.CombinatieBasisBelastingen = {{2}};
    b.m.CombinatieFactoren = {{1.0}};
    const InvoerControle r = b.Controleer();
    EXPECT_EQ(r.Fout, !aardbeving);
    // The flag goes together with the message that a single base load allows no combinations.
    EXPECT_EQ(r.BelastingCombinatiesInschakelen, !aardbeving);
    EXPECT_EQ(b.Meldingen(),
              aardbeving ? Regels{}
                         : (Regels{"For load COMBINATION no.    1 a BASE loadcase no. 2 has been "
                                   "entered; this is larger than the allowed number of 1",
                                   "For the case of a single BASE load no load COMBINATIONS are "
                                   "possible; put the number of load COMBINATIONS to zero."}));
  }
  Ligger3D b;
  // Two base cases keep the single-load message away, so the empty combination is the only thing
  // left to report.
  b.m.AantalBasisBelastingen = 2;
  b.m.AantalCombinaties = 1;
  b.m.AantalBasisBelastingenInCombinatie = {0};
  b.m.CombinatieBasisBelastingen = {{}};
  EXPECT_TRUE(b.Controleer().Fout);
  EXPECT_EQ(b.Meldingen(),
            Regels{"For load COMBINATION no.    1 no BASE loads are checked; an empty COMBINATION "
                   "is not allowed"});
}

TEST(ControleInvoer3D, LosseKnoopEnOnbestaandeEindknoop) {
  Ligger3D b;
  // Count and coordinates are raised together. Node 4 gets no support row, and a missing row
  // counts as free. No beam ends at it, since the added beam 3 runs from node 2 to node 7.
  b.m.AantalKnopen = 4;
  b.m.KnoopCoordinaten.push_back({0, 5, 0});
  b.VoegStaafToe(2, 7);
  EXPECT_TRUE(b.Controleer().Fout);
  EXPECT_EQ(b.Meldingen(),
            (Regels{"Node no.   4 is not connected to any beam; this is NOT allowed !!",
                    " Beam no. 3 has been entered to be connected to a non-existing node no. 7 see "
                    "further at menu 'Beam connections'"}));
}

TEST(ControleInvoer3D, Doorsneden) {
  Ligger3D b;
  // Mixes zeros and negative values to show that both are refused for E, A, Ix, Iy and Iz, with
  // one line for each. The shear modulus stays sound, and the warping constant of 1e-9 adds no
  // line.
  b.m.StEig.SE[0] = {-1, 8.1e7, 0, 0, -1, 0, 0, 0, 0, 0, 1e-9, 0, 0, 0};
  // Six values keep E through Iz of beam 2, so the cut row must give no message of its own.
  b.m.StEig.SE[1].resize(6);  // a short row is read as zeros beyond its end
  EXPECT_TRUE(b.Controleer().Fout);
  EXPECT_EQ(b.Meldingen(),
            (Regels{"The Youngs-modulus (E= -1.0E+0000 ) of beam   1 is not right.",
                    "The surface area (A=  0.0E+0000 ) of beam   1 is not right.",
                    "The inertion moment Ix (torsion)=  0.0E+0000 ) of beam   1 is not right.",
                    "The inertion moment Iy (bending)= -1.0E+0000 ) of beam   1 is not right.",
                    "The inertion moment Iz (bending)=  0.0E+0000 ) of beam   1 is not right."}));
}

TEST(ControleInvoer3D, GeenOpleggingenVraag) {
  struct Geval {
    const char* naam;
    BoxAntwoord antwoord;
    bool eerdereFout, imperiaal;
    bool fout;
    std::size_t regels;
    bool zonderRijen = false;  // the support table holds only its unused row 0
  };
  // Each case gets the question about missing supports. Cancel ends the check with an error and
  // without further lines. OK lets it go on, and the result then depends on errors found before or
  // after the question; OK by itself is no error.
  const Geval gevallen[] = {
      {"annuleren", BoxAntwoord::Annuleren, false, true, true, 0},  // a later line never comes
      {"okMetLatereFout", BoxAntwoord::OK, false, true, true, 1},
      {"okMetEerdereFout", BoxAntwoord::OK, true, false, true, 1},
      {"okZonderFout", BoxAntwoord::OK, false, false, false, 0},
      {"ontbrekendeRijenZijnVrij", BoxAntwoord::OK, false, false, false, 0, true},
  };
  for (const auto& g : gevallen) {
    SCOPED_TRACE(g.naam);
    Ligger3D b;
    // Frees the end nodes as well, so no node has a prescribed displacement left and the question
    // must come.
    for (auto& rij : b.m.Opleggingen) rij = Vrij;
    if (g.zonderRijen) b.m.Opleggingen.resize(1);
    b.m.AantalVerendeKnopen = 1;  // a spring holds the frame
    // Spring tables have an unused row 0, so spring 1 is in row 1. Within a stiffness row slot 0
    // is unused too; slots 1 to 3 are translations and 4 to 6 rotations. The question is asked in
    // spite of this spring.
    b.m.VerendeKnopen.KnNr = {0, 1};
    b.m.VerendeKnopen.Veerstijfh = {{}, {0, 1, 1, 1, 1, 1, 1}};
    // A zero area is reported before the question, so its line must still be there after OK.
    if (g.eerdereFout) b.m.StEig.SE[0][2] = 0;
    // These two settings together give one message after the question: it appears when the answer
    // is OK and is absent after Cancel.
    if (g.imperiaal) {
      b.m.Eenheden[0] = 0;
      b.m.SpanningsControleEC5 = true;
    }
    b.shell.Antwoord(g.antwoord);
    EXPECT_EQ(b.Controleer().Fout, g.fout);
    // ASSERT ends the test here if the number of boxes is not one, because the next lines read
    // element 0.
    ASSERT_EQ(b.shell.Berichten().size(), 1u);
    EXPECT_EQ(b.shell.Berichten()[0].knoppen, BoxKnoppen::OKAnnuleren);
    EXPECT_EQ(b.shell.Berichten()[0].tekst,
              "No prescribed displacements (supports) have been entered. If there are no elastic "
              "spring supported beam(s) or node(s) than this is a FATAL error  and a calculation "
              "has no purpose (no calculation result will be reached). Click 'OK' for continuing "
              "this calculation nevertheless");
    // The text of the question is not counted among these lines, so a case can have a box and
    // still expect 0.
    EXPECT_EQ(b.Meldingen().size(), g.regels);
  }
}

TEST(ControleInvoer3D, LastenOpGebeddeStaven) {
  Ligger3D b;
  // Only beam 1 is bedded. Beam 2 carries the same temperature load and must not be named, so the
  // conflict depends on bedding and load meeting on one beam.
  b.m.AantalBeddingStaven = 1;
  b.m.Bedding.BeddingStaafNr = {1};
  b.m.Bedding.BeddingGrootte = {{0, 10, 10}};
  b.m.TemperatuurBelasting3DAanwezig = true;
  b.m.TemperatuurBelastingen3D = {{{5, 0, 0, 1.2e-5}, {5, 0, 0, 1.2e-5}}};
  // Per base case, the number of point loads by beam number, with slot 0 unused; the load itself
  // is likewise stored under beam number 1.
  b.m.AantalPuntlasten3D = {{0, 1, 0}};
  b.m.Puntlasten3D.resize(1);
  b.m.Puntlasten3D[0][1] = {Puntlast3D{1, 2.0, 3.0, 0, false}};
  b.m.WillekeurigeBelasting3DAanwezig = true;
  b.m.WillekeurigeBelastingen3D.resize(1);
  b.m.WillekeurigeBelastingen3D[0].ZRichting.resize(2);
  // Here the beam index starts at 0, so this load is on beam 1, unlike the point loads above.
  b.m.WillekeurigeBelastingen3D[0].ZRichting[0].Belasting[1] = 5;
  EXPECT_TRUE(b.Controleer().Fout);
  EXPECT_EQ(b.Meldingen(),
            (Regels{"For base load case no. 1 and beam no. 1 a continuous spring supported beam as "
                    "well as a temperature beam load has been entered. This combination is not "
                    "allowed however !!",
                    "For base load case no. 1 and beam no. 1 a continuous spring supported beam as "
                    "well as a point beam load has been entered. This combination is not allowed "
                    "however !!",
                    "For base load case no. 1 and beam no. 1 a continuous spring supported beam as "
                    "well as an arbitrary beam load has been entered. This combination is not "
                    "allowed however !!"}));
}

TEST(ControleInvoer3D, BeddingDubbelOfZonderStijfheid) {
  Ligger3D b;
  b.m.AantalBeddingStaven = 3;
  // Beam 1 is listed twice but named once, and a repeat counts even when the bedding has no
  // stiffness. Its temperature load then gives no conflict. Beam 2 does have stiffness 7, but a
  // coefficient without a temperature change is no load.
  b.m.Bedding.BeddingStaafNr = {1, 1, 2};
  b.m.Bedding.BeddingGrootte = {{0, 0, 0}, {0, 0, 0}, {0, 0, 7}};
  b.m.TemperatuurBelasting3DAanwezig = true;
  // Bar 1's bedding has no stiffness; bar 2 carries only an expansion coefficient.
  b.m.TemperatuurBelastingen3D = {{{5, 0, 0, 0}, {0, 0, 0, 1.2e-5}}};
  EXPECT_TRUE(b.Controleer().Fout);
  EXPECT_EQ(b.Meldingen(),
            Regels{" Beam no. 1 has been defined more than once as spring supported. This is not "
                   "meaningful and therefore not allowed"});
}

// What points at nothing is named as the 2D check names it: the calculation would pass
// over a spring on a node or a bedding of a bar that the model does not have, and a model
// without nodes and bars has nothing to calculate.
TEST(ControleInvoer3D, VerwijzingenNaarOnbestaandeDelen) {
  struct Geval {
    const char* naam;
    std::function<void(Model&)> zet;
    Regels meldingen;
  };
  // Each case changes a sound frame of 3 nodes and 2 beams. The numbers 4, 3 and 0 fall outside
  // the valid ranges 1 to 3 and 1 to 2, so both sides of the beam range are covered. Spring rows
  // start at 1 and bedding rows at 0, which is why only the spring list opens with a filler.
  const std::vector<Geval> gevallen{
      {"veer op knoop 4",
       [](Model& m) {
         m.AantalVerendeKnopen = 1;
         m.VerendeKnopen.KnNr = {0, 4};
         m.VerendeKnopen.Veerstijfh = {{}, {0, 0, 100, 0, 0, 0, 0}};
       },
       {"Spring supported node no. 4 does not exist (the number of nodes is 3)"}},
      {"bedding op staaf 3 en 0",
       [](Model& m) {
         m.AantalBeddingStaven = 2;
         m.Bedding.BeddingStaafNr = {3, 0};
         m.Bedding.BeddingGrootte = {{0, 500, 500}, {0, 500, 500}};
       },
       {"Beam no. 3 of the elastic bedding does not exist (the number of beams is 2)",
        "Beam no. 0 of the elastic bedding does not exist (the number of beams is 2)"}},
      {"geen knopen en staven",
       [](Model& m) {
         // The support and property rows of the fixture stay behind; with both counts at zero they
         // must add no lines.
         m.AantalKnopen = m.AantalStaven = 0;
         m.KnoopCoordinaten.clear();
         m.StaafKnopen.clear();
       },
       {"A minimum of two nodes has to be entered; this is not the case !!!",
        "A minimum of one beam has to be entered; this is not the case !!!"}},
  };
  for (const Geval& g : gevallen) {
    SCOPED_TRACE(g.naam);
    Ligger3D b;
    g.zet(b.m);
    b.shell.Antwoord(BoxAntwoord::OK);  // nothing supported: go on
    EXPECT_TRUE(b.Controleer().Fout);
    EXPECT_EQ(b.Meldingen(), g.meldingen);
  }
}

TEST(ControleInvoer3D, KnikLengteVerhoudingenEnVeren) {
  Ligger3D b;
  b.m.SpanningsBerekening3D = true;
  b.m.KnikControleElastisch = true;
  // One list has no value for beam 2 and the other holds a zero for it; both count as not entered.
  // Beam 1 has 1.0 in both and is not reported.
  b.m.KnikEnKip2D.KnikInVlakVerhouding = {1.0};
  b.m.KnikEnKip2D.KnikUitVlakVerhouding = {1.0, 0.0};
  b.m.AantalVerendeKnopen = 1;
  b.m.VerendeKnopen.KnNr = {0, 1};
  // Node 1 is fully fixed, so each stiffness above zero clashes with its support. Slot 3 is
  // translation along Z and slot 6 rotation about Z, which gives two messages; the zero slots give
  // none.
  b.m.VerendeKnopen.Veerstijfh = {{}, {0, 0, 0, 5, 0, 0, 9}};
  EXPECT_TRUE(b.Controleer().Fout);
  EXPECT_EQ(
      b.Meldingen(),
      (Regels{"For beam no. 2 for the local Y-axis the buckling length ratio has not been entered",
              "For beam no. 2 for the local Z-axis the buckling length ratio has not been entered",
              "At the input of node no. 1 in Z-direction a fixed prescribed displacement and a "
              "translation spring has been entered both; these goes not together.",
              "At the input of node no. 1 in relation to rotation around the Z-axis a fixed "
              "prescribed angle rotation and a rotation spring has been entered both; these "
              "goes not together."}));
}

TEST(ControleInvoer3D, StaafVrijDraaibaarOmEigenAs) {
  const std::string vrij2 =
      "Beam number 2 can rotate freely along the beam axis. This is not allowed. Do constrain "
      "this degree of freedom.";
  struct Geval {
    const char* naam;
    char codeI, codeJ;
    Regels verwacht;
  };
  const Geval gevallen[] = {{"beideEinden7", '7', '7', {vrij2}},
                            {"beideEindenTorsieVrij", '1', '5', {vrij2}},
                            {"eenEindeVast", '2', '7', {}}};
  for (const auto& g : gevallen) {
    SCOPED_TRACE(g.naam);
    Ligger3D b(4);  // bar 2 shares both its nodes with another bar; no rotation supported there
    b.m.Scharniercodes3D[1] = {g.codeI, g.codeJ};
    EXPECT_EQ(b.Controleer().Fout, !g.verwacht.empty());
    EXPECT_EQ(b.Meldingen(), g.verwacht);
  }
  // A single member on two pins: nothing holds it against turning.
  Ligger3D e(2);
  // Both pins prescribe the three displacements and leave the three rotations free. The member
  // ends keep their 'V' codes, so here the supports and not the end codes allow the turning.
  e.m.Opleggingen[1] = e.m.Opleggingen[2] = {0, 0, 0, VrijeWaarde, VrijeWaarde, VrijeWaarde};
  EXPECT_TRUE(e.Controleer().Fout);
  EXPECT_EQ(e.Meldingen(),
            Regels{"Beam number 1 can rotate freely along the beam axis. This is not allowed. Do "
                   "constrain this degree of freedom."});
}

TEST(ControleInvoer3D, MomentVerschuivingOokNaFouten) {
  Ligger3D b;
  b.m.Wapening3DAanwezig = true;
  // Beam 1 runs from node 1 to 2 and beam 2 from 3 to 2, so they share a line but their local axes
  // point in opposite ways.
  b.m.StaafKnopen[1] = {3, 2};  // in line with bar 1, but turned round
  b.m.AantalKnopen = 4;
  b.m.KnoopCoordinaten.push_back({0, 5, 0});  // an unconnected node: an error
  const InvoerControle f = b.Controleer();
  EXPECT_TRUE(f.Fout);
  EXPECT_EQ(
      b.Meldingen(),
      (Regels{"Node no.   4 is not connected to any beam; this is NOT allowed !!",
              "Reinforcement combination bars in one line should have all the same direction "
              "of the local member axis; because that's not the case the moment lines will not "
              "be shifted and the shear force lines not cut-off"}));
  // The unconnected node does not stop the search: the flag is set and both beams of the chain are
  // still listed.
  EXPECT_TRUE(f.GeenMomentVerschuiving);
  EXPECT_EQ(f.MomentShiftedCombStaaf, (std::vector<int>{1, 2}));

  // With both beams running the same way the chain is found again, but now without an error, a
  // message or the flag. The list alone therefore does not tell whether the shift is possible.
  Ligger3D r;
  r.m.Wapening3DAanwezig = true;
  const InvoerControle g = r.Controleer();
  EXPECT_FALSE(g.Fout);
  EXPECT_TRUE(r.Meldingen().empty());
  EXPECT_FALSE(g.GeenMomentVerschuiving);
  EXPECT_EQ(g.MomentShiftedCombStaaf, (std::vector<int>{1, 2}));

  // With the moment shift off in the model the chains are not searched.
  r.m.MomentVerschuiving3D = false;
  EXPECT_TRUE(r.Controleer().MomentShiftedCombStaaf.empty());
}

}  // namespace

}  // namespace controleinvoer3d_test

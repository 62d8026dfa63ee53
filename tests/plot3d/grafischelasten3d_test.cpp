// The model edits of the 3D plot window's click dialogs: node coordinates and removal, one
// picked load value, the nodal-load component with its copy and removal over a node list,
// and the distributed, point, temperature and polyline loads of one bar. Every refusal
// leaves the model as it was.
#include "plot3d/grafischelasten3d.h"

#include <gtest/gtest.h>

#include "core/instellingen.h"
#include "core/opnameshell.h"
#include "model/model.h"
#include "plot3d/geometrieinvoer3d.h"
#include "support/modelbouwer3d.h"

namespace grafischelasten3d_test {
namespace {

// Drives the edit functions on small models and reads the model's tables back directly. A test
// builds its model, mostly through Rij, calls an edit, then compares the stored values and the
// messages an OpnameShell has gathered. Dialog edits take node and bar numbers from 1 but load
// cases, directions and load components from 0; the bar tables and coordinates are indexed by
// number − 1, while Opleggingen is indexed by the node number itself. Where a GeometrieInvoer3D is
// passed, the edit also records an undo step; tests that don't look at undo pass nullptr.
constexpr int EN = 20000;

// Looks a message up by number, so the tests compare against the localizer's own text. Its EN
// offset has to match TaalOffset in Inst, or the expected and shown texts would come from
// different languages.
std::string Tekst(int n) { return TResourceLocalizer::Tekst(EN, n); }

Instellingen Inst() {
  Instellingen i;
  i.TaalOffset = EN;
  i.GeluidBoodschap = false;
  return i;
}

// `n` nodes along X at 0, 6, 12, ... and bars from node i to i + 1 (6 long each).
Model Rij(int knopen, int gevallen = 2) {
  kvtest3d::ModelBouwer3D b(gevallen);
  for (int k = 0; k < knopen; ++k) b.Knoop(6.0 * k, 0, 0);
  // Starts at 1 because bar s ends at node s + 1: 21 nodes give 20 bars, numbered 1 to 20. The
  // point load limits further down rely on the bar length of 6.
  for (int s = 1; s < knopen; ++s) b.Staaf(s, s + 1, 2e8, 8e7, 0.01, 1e-5, 1e-4, 1e-4);
  b.m.Eenheden = {1, 1};
  return b.m;
}

// Reads one component of a node from the flat row of a case. The slot is 6 × (node − 1) +
// component, so node 5, component 4 is slot 28; components 0 to 2 are forces, 3 to 5 moments.
double Kn(const Model& m, int c, int knoop, int k) {
  return m.KnoopBelastingen[static_cast<std::size_t>(c)][static_cast<std::size_t>(KnoopLastPlaats3D(knoop, k))];
}

// ---- node dialog --------------------------------------------------------------------------

TEST(KnoopVerwijderen, VolgtInElkeTabel) {
  // Five nodes; bars 1-2 and 4-5; node 3 loose with a load; node 4 clamped; node 5 loaded.
  kvtest3d::ModelBouwer3D b(1);
  // Each node gets a y of its own, 10 × k, so a row can be recognised after renumbering: y = 30
  // can only be the old node 4.
  for (int k = 0; k < 5; ++k) b.Knoop(k, 10.0 * k, 0);
  b.Staaf(1, 2, 1, 1, 1, 1, 1, 1);
  b.Staaf(4, 5, 1, 1, 1, 1, 1, 1);
  b.Inklemming(4);
  // The builder counts load cases from 1, so case 1 here is the case 0 read through Kn below.
  b.KnoopLast(1, 3, {9, 0, 0, 0, 0, 0});
  b.KnoopLast(1, 5, {0, 0, -7, 0, 0, 0});
  Model m = b.m;
  OpnameShell shell;
  ASSERT_TRUE(VerwijderKnoop3D(m, 3, shell, Inst()));
  EXPECT_TRUE(shell.Berichten().empty());
  EXPECT_EQ(m.AantalKnopen, 4);
  EXPECT_DOUBLE_EQ(m.KnoopCoordinaten[2][1], 30.0);  // the old node 4
  // Bar 2 ran from 4 to 5; both ends lie past the removed node 3 and drop by one.
  EXPECT_EQ(m.StaafKnopen[1], (std::array<int, 2>{3, 4}));
  EXPECT_EQ(m.Opleggingen[3], std::vector<double>(6, 0.0));  // the clamp went with its node
  EXPECT_DOUBLE_EQ(Kn(m, 0, 4, 2), -7.0);                     // and the load too
  EXPECT_DOUBLE_EQ(Kn(m, 0, 3, 0), 0.0);                      // node 3's load went with it
}

// Node 2 is the end of bar 1 and the start of bar 2, so removing it would leave two bars without
// an end.
TEST(KnoopVerwijderen, AanStaafGeeft522EnNietsVerandert) {
  Model m = Rij(3);
  const Model voor = m;
  OpnameShell shell;
  EXPECT_FALSE(VerwijderKnoop3D(m, 2, shell, Inst()));
  ASSERT_EQ(shell.Berichten().size(), 1u);
  EXPECT_EQ(shell.Berichten()[0].tekst, Tekst(522));
  EXPECT_EQ(m.AantalKnopen, voor.AantalKnopen);
  EXPECT_EQ(m.KnoopCoordinaten, voor.KnoopCoordinaten);
}

// ---- one picked value ---------------------------------------------------------------------

TEST(WaardeDoel, IndexSchemaEnEenheden) {
  Model m = Rij(21);  // 20 bars
  ASSERT_EQ(m.AantalStaven, 20);
  const WaardeDoel3D j = WaardeDoelVan3D(m, WaardeSoort3D::VerdeeldeLast, 26, 0, 1);
  EXPECT_EQ(j.staaf, 7);
  EXPECT_TRUE(j.eindJ);
  const WaardeDoel3D i = WaardeDoelVan3D(m, WaardeSoort3D::VerdeeldeLast, 6, 0, 1);
  EXPECT_EQ(i.staaf, 7);
  EXPECT_FALSE(i.eindJ);
  // For a nodal load the picked number is the slot in the flat row: 28 / 6 = 4 remainder 4, so
  // node 5, component 4.
  const WaardeDoel3D k = WaardeDoelVan3D(m, WaardeSoort3D::KnoopLast, 28, 1, 0);
  EXPECT_EQ(k.knoop, 5);
  EXPECT_EQ(k.component, 4);
  // The J value of bar 7 is the one written.
  ASSERT_TRUE(ZetWaarde3D(m, j, 0, 3.5));
  EXPECT_DOUBLE_EQ(m.VerdeeldeBelastingen3D.staafbelY[0][6].QRechtsY, 3.5);
  EXPECT_DOUBLE_EQ(m.VerdeeldeBelastingen3D.staafbelY[0][6].QlinksY, 0.0);

  // `nummer` follows the picked-number scheme tested above. For nodal loads it already holds the
  // component (3 is the moment about X); for line loads `richting` gives the direction.
  struct Geval {
    const char* naam;
    unsigned char stelsel, paar;
    WaardeSoort3D soort;
    int nummer, richting;
    std::string label;
  };
  const Geval gevallen[] = {
      {"moment about X in SI 4", 1, 4, WaardeSoort3D::KnoopLast, 3, 0, "Moment around X-axis (torsion) [N.mm]"},
      {"force Z in SI 1", 1, 1, WaardeSoort3D::KnoopLast, 2, 0, "Force in Z-direction [kN]"},
      {"line load Y in lb-ft, node J", 0, 2, WaardeSoort3D::VerdeeldeLast, 26, 1,
          "Distributed load in Y-direction [lb/ft]; node J"},
      {"line load Y in lb-in, node I", 0, 1, WaardeSoort3D::VerdeeldeLast, 6, 1,
          "Distributed load in Y-direction [lb/in]; node I"},
  };
  for (const Geval& g : gevallen) {
    SCOPED_TRACE(g.naam);
    // The label takes its unit from the model, so the units are set before it is made: the same
    // kind of line load reads lb/ft under {0, 2} and lb/in under {0, 1}.
    m.Eenheden = {g.stelsel, g.paar};
    EXPECT_EQ(WaardeLabel3D(m, WaardeDoelVan3D(m, g.soort, g.nummer, 0, g.richting), EN), g.label);
  }
}

// ---- nodal loads --------------------------------------------------------------------------

TEST(KnoopLast, OKSchrijftPlaats28MetEenStap) {
  Model m = Rij(6);
  GeometrieInvoer3D invoer;
  ASSERT_TRUE(ZetKnoopLast3D(m, 1, 5, 4, 12.5, &invoer));
  EXPECT_DOUBLE_EQ(m.KnoopBelastingen[1][28], 12.5);
  EXPECT_DOUBLE_EQ(m.KnoopBelastingen[0][28], 0.0);
  // One step of the nodal-load mode in that case: undo puts back 0, redo 12.5.
  ASSERT_TRUE(invoer.KanUndo(InvoerModus3D::KnoopLasten, 1));
  invoer.Undo(m, InvoerModus3D::KnoopLasten, 1);
  EXPECT_DOUBLE_EQ(m.KnoopBelastingen[1][28], 0.0);
  invoer.Redo(m, InvoerModus3D::KnoopLasten, 1);
  EXPECT_DOUBLE_EQ(m.KnoopBelastingen[1][28], 12.5);
}

// Node 5 is the first number past the four nodes. The whole table is compared, so a write to any
// slot would show.
TEST(KnoopLast, EenVerdwenenKnoopWordtGeweigerd) {
  Model m = Rij(4);
  const auto voor = m.KnoopBelastingen;
  EXPECT_FALSE(ZetKnoopLast3D(m, 0, 5, 0, 1.0, nullptr));
  EXPECT_EQ(m.KnoopBelastingen, voor);
}

// `geraakt` lists every node that must hold the value afterwards. It includes the dialog's own
// node 8, which gets the value as well; the range 7-10 covers it without harm.
TEST(KnoopLast, KopierenNaarLijst) {
  struct Geval {
    const char* naam;
    std::string lijst;
    std::vector<int> geraakt;
  };
  const Geval gevallen[] = {
      {"list with ranges, own node skipped", "3,4,7-10,2", {2, 3, 4, 7, 8, 9, 10}},
      {"descending range", "10-7", {7, 8, 9, 10}},
  };
  for (const Geval& g : gevallen) {
    SCOPED_TRACE(g.naam);
    Model m = Rij(12);
    m.KnoopBelastingen[0][static_cast<std::size_t>(KnoopLastPlaats3D(3, 1))] = 4.0;  // another component stays
    OpnameShell shell;
    ASSERT_TRUE(KopieerKnoopLast3D(m, 0, 8, 2, -6.0, g.lijst, shell, Inst()));
    // Walks all twelve nodes, not just the listed ones, so a value that landed outside the list is
    // caught too.
    for (int k = 1; k <= 12; ++k) {
      const bool geraakt = std::find(g.geraakt.begin(), g.geraakt.end(), k) != g.geraakt.end();
      EXPECT_DOUBLE_EQ(Kn(m, 0, k, 2), geraakt ? -6.0 : 0.0) << "node " << k;
    }
    EXPECT_DOUBLE_EQ(Kn(m, 0, 3, 1), 4.0);
    // A successful copy also reports, so a message in the shell is no sign of refusal; the return
    // value tells the two apart.
    EXPECT_EQ(shell.Berichten().back().tekst, Tekst(4119));
  }
}

TEST(KnoopLast, KopieWeigeringenSchrijvenNiets) {
  Model m = Rij(12);
  const auto voor = m.KnoopBelastingen;
  OpnameShell shell;
  EXPECT_FALSE(KopieerKnoopLast3D(m, 0, 8, 2, 0.0, "1-12", shell, Inst()));
  ASSERT_EQ(shell.Berichten().size(), 1u);
  EXPECT_EQ(shell.Berichten()[0].tekst, Tekst(4128));
  // Node 0 doesn't exist but node 3 does. Node 3 must stay untouched as well, so the list has to
  // be accepted whole before the first write.
  EXPECT_FALSE(KopieerKnoopLast3D(m, 0, 8, 2, 5.0, "0,3", shell, Inst()));
  EXPECT_EQ(shell.Berichten().size(), 2u);  // the list parser's message
  EXPECT_EQ(m.KnoopBelastingen, voor);      // not even the dialog's own node
}

TEST(KnoopLast, VerwijderenSpaartEigenKnoop) {
  Model m = Rij(4);
  // Each node gets its own number as value, so the 2.0 left at node 2 is certain to be its own.
  for (int k = 1; k <= 4; ++k) m.KnoopBelastingen[0][static_cast<std::size_t>(KnoopLastPlaats3D(k, 5))] = k;
  OpnameShell shell;
  // The list names the dialog's node 2 too, yet its value stays. This is the reverse of copying,
  // which does write the dialog's node.
  ASSERT_TRUE(VerwijderKnoopLast3D(m, 0, 2, 5, "1-4", shell, Inst()));
  EXPECT_DOUBLE_EQ(Kn(m, 0, 1, 5), 0.0);
  EXPECT_DOUBLE_EQ(Kn(m, 0, 2, 5), 2.0);
  EXPECT_DOUBLE_EQ(Kn(m, 0, 4, 5), 0.0);
}

// ---- distributed loads --------------------------------------------------------------------

TEST(VerdeeldeLast, OKKopieEnVerwijderen) {
  Model m = Rij(5);
  OpnameShell shell;
  GeometrieInvoer3D invoer;
  ZetVerdeeldeLast3D(m, 1, 2, 2, {-3, -5, true}, false, &invoer);
  EXPECT_DOUBLE_EQ(m.VerdeeldeBelastingen3D.staafbelZ[1][1].QlinksZ, -3);
  EXPECT_DOUBLE_EQ(m.VerdeeldeBelastingen3D.staafbelZ[1][1].QRechtsZ, -5);
  // The flag is indexed by case and bar without a direction, so the X, Y and Z loads of a bar
  // share it. Resetting it along with one direction would change how the other two are read.
  EXPECT_TRUE(m.VerdeeldeBelastingen3D.StaafBel3DGlobaal[1][1]);
  // Delete: both values 0, the shared flag kept.
  ZetVerdeeldeLast3D(m, 1, 2, 2, {7, 7, false}, true, &invoer);
  EXPECT_DOUBLE_EQ(m.VerdeeldeBelastingen3D.staafbelZ[1][1].QRechtsZ, 0);
  EXPECT_TRUE(m.VerdeeldeBelastingen3D.StaafBel3DGlobaal[1][1]);
  // The delete is a step of its own beside the first edit, hence 2, counted per input mode and
  // load case.
  EXPECT_EQ(invoer.Top(InvoerModus3D::StaafLasten, 1), 2);
  // Copy 0 and 5 copies; 0 and 0 is refused.
  ASSERT_TRUE(KopieerVerdeeldeLast3D(m, 0, 1, 0, {0, 5, false}, "3-4", shell, Inst()));
  EXPECT_DOUBLE_EQ(m.VerdeeldeBelastingen3D.staafbelX[0][3].QRechtsX, 5);
  EXPECT_DOUBLE_EQ(m.VerdeeldeBelastingen3D.staafbelX[0][0].QRechtsX, 5);
  EXPECT_FALSE(KopieerVerdeeldeLast3D(m, 0, 1, 0, {0, 0, false}, "2", shell, Inst()));
  EXPECT_EQ(shell.Berichten().back().tekst, Tekst(4118));
  EXPECT_DOUBLE_EQ(m.VerdeeldeBelastingen3D.staafbelX[0][1].QRechtsX, 0);
  // Remove answered No changes nothing; Yes clears the listed bars but the clicked one.
  shell.Antwoord(BoxAntwoord::Nee);
  EXPECT_FALSE(VerwijderVerdeeldeLast3D(m, 0, 1, 0, false, "1-4", shell, Inst()));
  EXPECT_DOUBLE_EQ(m.VerdeeldeBelastingen3D.staafbelX[0][3].QRechtsX, 5);
  shell.Antwoord(BoxAntwoord::Ja);
  EXPECT_TRUE(VerwijderVerdeeldeLast3D(m, 0, 1, 0, false, "1-4", shell, Inst()));
  EXPECT_DOUBLE_EQ(m.VerdeeldeBelastingen3D.staafbelX[0][3].QRechtsX, 0);
  EXPECT_DOUBLE_EQ(m.VerdeeldeBelastingen3D.staafbelX[0][0].QRechtsX, 5);
}

// ---- point loads --------------------------------------------------------------------------

TEST(PuntLast, PlaatsBinnenDeStaaf) {
  struct Geval {
    const char* naam;
    double plaats;
    int melding;  // 0 accepted
  };
  // Bars in Rij are 6 long and both ends count as on the bar: 0 and 6 pass, a thousandth outside
  // is refused, with a different message for each end.
  const Geval gevallen[] = {{"just below 0", -0.001, 384}, {"just past L", 6.001, 385}, {"at node I", 0, 0}, {"at node J", 6, 0}};
  for (const Geval& g : gevallen) {
    SCOPED_TRACE(g.naam);
    Model m = Rij(3);
    OpnameShell shell;
    // The −1 is what ZoekPuntLast3D returns when it finds nothing; here it makes the load a new
    // entry, taking the count from 0 to 1.
    const bool ok = ZetPuntLast3D(m, 0, 2, 2, -1, g.plaats, -10, true, shell, Inst(), nullptr);
    EXPECT_EQ(ok, g.melding == 0);
    if (g.melding) {
      ASSERT_EQ(shell.Berichten().size(), 1u);
      EXPECT_EQ(shell.Berichten()[0].tekst, Tekst(g.melding));
      EXPECT_TRUE(m.Puntlasten3D[0][2].empty());
      EXPECT_EQ(m.AantalPuntlasten3D[0][2], 0);
    } else {
      ASSERT_EQ(m.AantalPuntlasten3D[0][2], 1);
      EXPECT_EQ(m.Puntlasten3D[0][2][0].StaafNr, 2);
      EXPECT_DOUBLE_EQ(m.Puntlasten3D[0][2][0].Plaats, g.plaats);
    }
  }
}

TEST(PuntLast, LaatsteVanDeStaafEnVerwijderenNeemtAfstDCMee) {
  Model m = Rij(3);
  m.Puntlasten3D[0][0] = {{2, 1, 5, 0.1, false}, {1, 2, 6, 0.2, false}, {2, 3, 7, 0.3, true}, {1, 4, 8, 0.4, false}};
  // The count is kept apart from the vector, so a test that fills the entries by hand has to set
  // it as well.
  m.AantalPuntlasten3D[0][0] = 4;
  EXPECT_EQ(ZoekPuntLast3D(m, 0, 0, 2), 2);  // the later entry of bar 2
  // Bar 1 sits at positions 1 and 3, and the last one wins.
  EXPECT_EQ(ZoekPuntLast3D(m, 0, 0, 1), 3);
  EXPECT_EQ(ZoekPuntLast3D(m, 0, 1, 1), -1);
  // Takes out position 2. The entry behind it, bar 1 with size 8, moves down from 3 to 2 and the
  // count falls to 3.
  ASSERT_TRUE(VerwijderPuntLast3D(m, 0, 0, 2, 2, nullptr));
  ASSERT_EQ(m.AantalPuntlasten3D[0][0], 3);
  EXPECT_EQ(m.Puntlasten3D[0][0][2].StaafNr, 1);
  EXPECT_DOUBLE_EQ(m.Puntlasten3D[0][0][2].Grootte, 8);
  EXPECT_DOUBLE_EQ(m.Puntlasten3D[0][0][2].AfstDC, 0.4);  // moved with its entry
}

// ---- temperature loads --------------------------------------------------------------------

TEST(TemperatuurLast, NieuweStaafToontCoefficient1ZonderTeSchrijven) {
  Model m = Rij(3);
  // Creates the zero-filled bar tables first, so that the stored coefficient can be read below and
  // shown to be still 0 while the dialog gets 1.
  MaakStaafLastTabellen3D(m);
  EXPECT_EQ(LeesTemperatuurLast3D(m, 0, 1), (std::array<double, 4>{0, 0, 0, 1}));
  EXPECT_DOUBLE_EQ(m.TemperatuurBelastingen3D[0][0][3], 0.0);
}

TEST(TemperatuurLast, CoefficientNulEnKopie) {
  Model m = Rij(5);
  OpnameShell shell;
  EXPECT_FALSE(ZetTemperatuurLast3D(m, 0, 1, {10, 0, 0, 0}, false, shell, Inst(), nullptr));
  EXPECT_EQ(shell.Berichten().back().tekst, Tekst(3224));
  // A refusal may leave the table uncreated, so an empty table counts as unchanged just as a zero
  // does.
  EXPECT_TRUE(m.TemperatuurBelastingen3D.empty() || m.TemperatuurBelastingen3D[0][0][0] == 0);
  EXPECT_FALSE(m.TemperatuurBelasting3DAanwezig);
  struct Geval {
    const char* naam;
    std::array<double, 4> t;
    bool kopieert;
  };
  // The first three numbers are the temperature values, the fourth the coefficient. A copy needs a
  // non-zero value among the three and a non-zero coefficient; failing either gives 4118, whereas
  // setting with coefficient 0 gives 3224.
  const Geval gevallen[] = {{"one gradient", {0, 5, 0, 1.2}, true}, {"all three 0", {0, 0, 0, 1.2}, false}, {"coefficient 0", {3, 0, 0, 0}, false}};
  for (const Geval& g : gevallen) {
    SCOPED_TRACE(g.naam);
    Model w = Rij(5);
    OpnameShell s;
    EXPECT_EQ(KopieerTemperatuurLast3D(w, 0, 1, g.t, "2,4", s, Inst()), g.kopieert);
    if (g.kopieert) {
      EXPECT_EQ(w.TemperatuurBelastingen3D[0][3], g.t);
      EXPECT_EQ(w.TemperatuurBelastingen3D[0][0], g.t);
      EXPECT_TRUE(w.TemperatuurBelasting3DAanwezig);
    } else {
      EXPECT_EQ(s.Berichten().back().tekst, Tekst(4118));
      EXPECT_EQ(w.TemperatuurBelastingen3D, Rij(5).TemperatuurBelastingen3D);  // nothing written
    }
  }
}

// ---- polyline loads -----------------------------------------------------------------------

TEST(WillekeurigeLast, Controle) {
  struct Geval {
    const char* naam;
    std::vector<double> x;  // x1, x2, ... (the rest 0)
    int richting;
    std::vector<int> meldingen;
  };
  // Zeros after the last filled x are no points, so {3, 0, 0} counts as one. The numbers depend on
  // the direction: a negative gives 3124 in direction 0 and 3128 in direction 1. Negatives are
  // reported one by one and hide the other checks: −1, −2 also runs backwards, and 7 lies past the
  // bar, yet neither is mentioned.
  const Geval gevallen[] = {
      {"0 and 4 on a bar of 6", {0, 4}, 0, {}},
      {"x1 = 2 alone", {2}, 0, {3126}},
      {"0 and 3", {0, 3}, 1, {}},
      {"3 before 2", {3, 2}, 2, {3135}},
      {"3, 0, 0: one point", {3, 0, 0}, 0, {3126}},
      {"two negatives: two boxes", {-1, -2, 3}, 1, {3128, 3128}},
      {"a negative and one past L: only the negative", {-1, 7}, 0, {3124}},
      {"past L", {0, 6.5}, 2, {3133}},
  };
  for (const Geval& g : gevallen) {
    SCOPED_TRACE(g.naam);
    std::array<double, 20> w{};
    // Positions and load values alternate in the array, x at the even places and its value at the
    // odd ones, which makes room for ten points.
    for (std::size_t i = 0; i < g.x.size(); ++i) w[2 * i] = g.x[i], w[2 * i + 1] = 5;
    EXPECT_EQ(ControleerWillekeurigeLast3D(w, 6.0, g.richting), g.meldingen);
  }
}

TEST(WillekeurigeLast, GeweigerdSchrijftNiets) {
  Model m = Rij(3);
  OpnameShell shell;
  std::array<double, 20> w{};
  w[0] = -1, w[2] = -2, w[4] = 3;
  EXPECT_FALSE(ZetWillekeurigeLast3D(m, 0, 1, 0, w, true, false, shell, Inst(), nullptr));
  EXPECT_EQ(shell.Berichten().size(), 2u);
  EXPECT_FALSE(m.WillekeurigeBelasting3DAanwezig);
  // Clears w[4] as well: a third point left at 3 would come after the one at 4 and break the
  // ascending order.
  w[0] = 0, w[1] = 5, w[2] = 4, w[3] = 5, w[4] = 0;
  ASSERT_TRUE(ZetWillekeurigeLast3D(m, 0, 1, 1, w, true, false, shell, Inst(), nullptr));
  // The array is stored in the same alternating layout, so place 2 is the second position, 4.0.
  // Direction 1 selects YRichting.
  EXPECT_DOUBLE_EQ(m.WillekeurigeBelastingen3D[0].YRichting[0].Belasting[2], 4.0);
  EXPECT_TRUE(m.WillekeurigeBelastingen3D[0].YRichting[0].Globaal);
  EXPECT_TRUE(IsGlobaalTekst3D("yes", EN));
  EXPECT_FALSE(IsGlobaalTekst3D(" N", EN));
}

}  // namespace
}  // namespace grafischelasten3d_test

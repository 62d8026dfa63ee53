// The DXF import: small drawings written by the test in the R12 form (no subclass
// markers) and the R2000 form (with them); expected nodes and bars worked out by hand.

#include "modelfiles/dxfimport.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <string>
#include <vector>

#include "checks/controleinvoerhulp.h"
#include "core/instellingen.h"
#include "core/opnameshell.h"
#include "model/model.h"
#include "modelfiles/dxftekening.h"
#include "support/testhulp.h"
#include "texts/localizer.h"

namespace dxfimport_test {
namespace {

// The z of a point reaches the file only through Lijn and a 3D Polylijn; the plane polylines leave
// it out and take their height from a separate argument.
struct P {
  double x, y, z;
};

// Writes a drawing: the header with $INSUNITS (when u ≥ 0), then the entities.
class DxfSchrijver {
 public:
  // A negative `u` leaves $INSUNITS out of the header altogether, which is not the same drawing as
  // one with `u` = 0, where the variable is present and says "no unit".
  explicit DxfSchrijver(bool r2000, int u = 6) : r2000_(r2000), u_(u) {}
  void Lijn(P a, P b) {
    Paar(0, "LINE");
    Marker("AcDbEntity");
    Paar(8, "0");
    Marker("AcDbLine");
    Punt(10, a);
    Punt(11, b);
  }
  // Bit 1 of `vlag` closes the polyline, so 1 and 129 (128 + 1) both close and 0 leaves it open.
  // Without `metHoogte` no elevation is written at all, so a drawing that lacks the group can be
  // tested apart from one that says 0.
  void LwPolylijn(const std::vector<P>& pt, int vlag, double hoogte = 0, bool metHoogte = false) {
    Paar(0, "LWPOLYLINE");
    Marker("AcDbEntity");
    Marker("AcDbPolyline");
    Paar(90, std::to_string(pt.size()));
    Paar(70, std::to_string(vlag));
    if (metHoogte) Paar(38, Getal(hoogte));
    for (const P& p : pt) Paar(10, Getal(p.x)), Paar(20, Getal(p.y));
  }
  // The older POLYLINE with VERTEX entities; bit 8 of `vlag` makes it a 3D polyline.
  void Polylijn(const std::vector<P>& pt, int vlag, double hoogte = 0) {
    // Only bit 8 is tested, so 9 (8 + 1) is a closed 3D polyline and 0 or 1 a plane one.
    const bool d3 = vlag & 8;
    Paar(0, "POLYLINE");
    Marker("AcDbEntity");
    Marker(d3 ? "AcDb3dPolyline" : "AcDb2dPolyline");
    Paar(66, "1");
    // For the plane form the Z of this point is the elevation of the whole polyline; its X and Y
    // are dummies and stay 0.
    Punt(10, {0, 0, hoogte});
    Paar(70, std::to_string(vlag));
    for (const P& p : pt) {
      Paar(0, "VERTEX");
      Marker("AcDbEntity");
      Marker("AcDbVertex");
      Marker(d3 ? "AcDb3dPolylineVertex" : "AcDb2dVertex");
      // A plane vertex gets Z = 0 whatever the caller passed, so a height found after the import
      // can only come from the elevation above.
      Punt(10, d3 ? p : P{p.x, p.y, 0});
      Paar(70, d3 ? "32" : "0");
    }
    // SEQEND ends the run of VERTEX entities; without it the next entity would still stand inside
    // the polyline.
    Paar(0, "SEQEND");
  }
  // Builds the whole file anew from the entities gathered so far, without changing them, so one
  // writer can give several texts. With `metEntities` false the file has a header and no ENTITIES
  // section.
  std::string Tekst(bool metEntities = true) const {
    std::string s;
    // A group is two lines, the code and its value. This one appends to the local text, whereas
    // Paar appends to the stored entities.
    auto paar = [&](int c, const std::string& v) { s += std::to_string(c) + "\r\n" + v + "\r\n"; };
    paar(0, "SECTION");
    paar(2, "HEADER");
    if (u_ >= 0) paar(9, "$INSUNITS"), paar(70, std::to_string(u_));
    paar(0, "ENDSEC");
    if (metEntities) {
      paar(0, "SECTION");
      paar(2, "ENTITIES");
      s += ent_;
      paar(0, "ENDSEC");
    }
    paar(0, "EOF");
    return s;
  }

 private:
  static std::string Getal(double x) {
    char b[40];
    // Six fixed decimals give 1 as "1.000000", the eight characters some tests look up and
    // replace. A value like 1e306 would need over 300 digits and be cut off at 39, so the test of
    // the input limit puts in its own text.
    std::snprintf(b, sizeof b, "%.6f", x);
    return b;
  }
  void Paar(int c, const std::string& v) { ent_ += std::to_string(c) + "\r\n" + v + "\r\n"; }
  void Marker(const char* m) {
    // This is the only difference between the two forms: the R12 form drops every marker, and the
    // groups around it stay the same.
    if (r2000_) Paar(100, m);
  }
  // Y and Z follow X at codes 10 and 20 higher: the end point of a line, started at 11, is written
  // as 11, 21 and 31.
  void Punt(int c, P p) { Paar(c, Getal(p.x)), Paar(c + 10, Getal(p.y)), Paar(c + 20, Getal(p.z)); }
  bool r2000_;
  int u_;
  std::string ent_;
};

class DxfImport : public ::testing::Test {
 protected:
  // Besides GoogleTest, the tests that loop over cases call this themselves to start each case
  // from a new model. It does not clear `shell`, so those loops call Wis where they compare the
  // boxes shown.
  void SetUp() override {
    NieuwProbleemGegevens(m, in);
    // The mode starts as 2D, so a model found in 3D was switched by the import itself.
    m.ProgrammaModus = "Kalvo2D";
    m.Eenheden = {1, 1};
  }
  // Each call overwrites the same t.dxf and imports it into the current `m`. The tests that pass
  // `alles` = false expect the supports and loads of the old model to be kept.
  DxfImportUitkomst Lees(const std::string& tekst, bool alles = true) {
    kvtest::SchrijfBestand(map.bestand("t.dxf"), tekst);
    return LeesDXFGeometrie(m, in, map.bestand("t.dxf"), alles, shell);
  }
  // Nodes are numbered from 1 while the table starts at 0: C(1) is row 0. `k` must lie from 1 to
  // the number of nodes, as the index is not checked.
  std::vector<double> C(int k) const { return m.KnoopCoordinaten[static_cast<size_t>(k - 1)]; }
  std::array<int, 2> S(int b) const { return m.StaafKnopen[static_cast<size_t>(b - 1)]; }
  // Fetches the message in the language of the settings, so the expected texts follow the same
  // language as the boxes.
  std::string Tekst(int n) const { return TResourceLocalizer::Tekst(in.TaalOffset, n); }

  kvtest::TijdelijkeMap map;
  Model m;
  Instellingen in;
  OpnameShell shell;
};

TEST_F(DxfImport, EenLijnGeeftTweeKnopenEnEenStijveStaafInBeideVormen) {
  for (bool r2000 : {false, true}) {
    SCOPED_TRACE(r2000 ? "R2000" : "R12");
    // The second form needs a new model as well, or the nodes of the R12 run would still be in it.
    SetUp();
    shell.Wis();
    DxfSchrijver d(r2000, 6);
    d.Lijn({0, 0, 0}, {5, 0, 0});
    const auto uit = Lees(d.Tekst());
    ASSERT_TRUE(uit.Ingelezen);
    EXPECT_FALSE(uit.SchaalVragen);
    EXPECT_TRUE(shell.Teksten().empty());
    EXPECT_EQ(m.ProgrammaModus, "Kalvo2D");
    ASSERT_EQ(m.AantalKnopen, 2);
    ASSERT_EQ(m.AantalStaven, 1);
    EXPECT_EQ(C(1), (std::vector<double>{0, 0}));
    EXPECT_EQ(C(2), (std::vector<double>{5, 0}));
    EXPECT_EQ(S(1), (std::array<int, 2>{1, 2}));
    // This table is indexed by the bar number itself, so bar 1 is entry 1; the connections on the
    // next line count from 0, so there bar 1 is entry 0.
    EXPECT_TRUE(m.StEig.PrismatischeStaaf[1]);
    for (double k : m.StaafAansluitingen[0].AanSluitStijfheid) EXPECT_EQ(k, VrijeWaarde);
    // Row 0 of the supports belongs to no node; the rows of the nodes start at 1.
    for (int k = 1; k <= 2; ++k)
      for (double o : m.Opleggingen[static_cast<size_t>(k)]) EXPECT_EQ(o, VrijeWaarde);
  }
}

// Expected geometry of one drawing, by hand: nodes after the merge, bars, mode.
struct Geval {
  const char* naam;
  // A plain function pointer, so the lambdas in the table below cannot capture anything; all
  // numbers of a drawing stand in its own case.
  void (*teken)(DxfSchrijver&);
  // The length of the first row also sets the expected mode: three values mean 3D, two mean 2D.
  std::vector<std::vector<double>> knopen;
  std::vector<std::array<int, 2>> staven;
};

// A drawing with every Z at 0 is expected in 2D with the sign of Y turned: the end (4, 3) becomes
// (4, -3). One height other than 0 makes the whole model 3D, and then Y keeps its sign, as in (0,
// 3, 0.001).
const Geval gevallen[] = {
    {"twee lijnen met een gedeeld eind", [](DxfSchrijver& d) { d.Lijn({0, 0, 0}, {4, 0, 0}), d.Lijn({4, 0, 0}, {4, 3, 0}); },
     {{0, 0}, {4, 0}, {4, -3}}, {{1, 2}, {2, 3}}},
    {"Y keert om in 2D", [](DxfSchrijver& d) { d.Lijn({0, 0, 0}, {0, 3, 0}); }, {{0, 0}, {0, -3}}, {{1, 2}}},
    {"een Z van 0.001 maakt 3D", [](DxfSchrijver& d) { d.Lijn({0, 0, 0}, {0, 3, 0.001}); },
     {{0, 0, 0}, {0, 3, 0.001}}, {{1, 2}}},
    {"gesloten LWPOLYLINE van 4", [](DxfSchrijver& d) { d.LwPolylijn({{0, 0, 0}, {2, 0, 0}, {2, 2, 0}, {0, 2, 0}}, 1); },
     {{0, 0}, {2, 0}, {2, -2}, {0, -2}}, {{1, 2}, {2, 3}, {3, 4}, {4, 1}}},
    {"open LWPOLYLINE van 4", [](DxfSchrijver& d) { d.LwPolylijn({{0, 0, 0}, {2, 0, 0}, {2, 2, 0}, {0, 2, 0}}, 0); },
     {{0, 0}, {2, 0}, {2, -2}, {0, -2}}, {{1, 2}, {2, 3}, {3, 4}}},
    {"vlag 129 is gesloten", [](DxfSchrijver& d) { d.LwPolylijn({{0, 0, 0}, {2, 0, 0}, {2, 2, 0}}, 129); },
     {{0, 0}, {2, 0}, {2, -2}}, {{1, 2}, {2, 3}, {3, 1}}},
    {"twee gesloten, elk op eigen hoogte",
     [](DxfSchrijver& d) {
       // The first triangle lies at 0 and the second at 2. That single height makes the model 3D,
       // so the first one also gets a Z and keeps its positive Y.
       d.LwPolylijn({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}}, 1, 0, true);
       d.LwPolylijn({{5, 0, 0}, {6, 0, 0}, {6, 1, 0}}, 1, 2, true);
     },
     {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {5, 0, 2}, {6, 0, 2}, {6, 1, 2}},
     {{1, 2}, {2, 3}, {3, 1}, {4, 5}, {5, 6}, {6, 4}}},
    {"hoogte 2.5 maakt 3D", [](DxfSchrijver& d) { d.LwPolylijn({{0, 0, 0}, {3, 0, 0}}, 0, 2.5, true); },
     {{0, 0, 2.5}, {3, 0, 2.5}}, {{1, 2}}},
    {"een hoekpunt geeft niets", [](DxfSchrijver& d) { d.LwPolylijn({{9, 9, 0}}, 0), d.Lijn({0, 0, 0}, {1, 0, 0}); },
     {{0, 0}, {1, 0}}, {{1, 2}}},
    {"3D-polylijn vlag 8 open", [](DxfSchrijver& d) { d.Polylijn({{0, 0, 0}, {1, 0, 1}, {1, 1, 2}}, 8); },
     {{0, 0, 0}, {1, 0, 1}, {1, 1, 2}}, {{1, 2}, {2, 3}}},
    {"3D-polylijn vlag 9 gesloten", [](DxfSchrijver& d) { d.Polylijn({{0, 0, 0}, {1, 0, 1}, {1, 1, 2}}, 9); },
     {{0, 0, 0}, {1, 0, 1}, {1, 1, 2}}, {{1, 2}, {2, 3}, {3, 1}}},
    {"oudere 2D-POLYLINE geeft zijn staven", [](DxfSchrijver& d) { d.Polylijn({{0, 0, 0}, {4, 0, 0}, {4, 2, 0}}, 0); },
     {{0, 0}, {4, 0}, {4, -2}}, {{1, 2}, {2, 3}}},
    // Lines first, then plane polylines, then 3D polylines, whatever the file order.
    {"volgorde lijnen, 2D, 3D",
     [](DxfSchrijver& d) {
       // The entities are written in the reverse of the expected order: the line drawn last must
       // supply nodes 1 and 2, and the 3D polyline drawn first nodes 5 and 6.
       d.Polylijn({{0, 0, 5}, {1, 0, 5}}, 8);
       d.LwPolylijn({{0, 0, 0}, {0, 1, 0}}, 0);
       d.Lijn({3, 0, 0}, {4, 0, 0});
     },
     {{3, 0, 0}, {4, 0, 0}, {0, 0, 0}, {0, 1, 0}, {0, 0, 5}, {1, 0, 5}}, {{1, 2}, {3, 4}, {5, 6}}},
};

TEST_F(DxfImport, GeometrieVanDeTekening) {
  for (const Geval& g : gevallen)
    for (bool r2000 : {false, true}) {
      SCOPED_TRACE(std::string(g.naam) + (r2000 ? " R2000" : " R12"));
      SetUp();
      DxfSchrijver d(r2000, 6);
      g.teken(d);
      ASSERT_TRUE(Lees(d.Tekst()).Ingelezen);
      EXPECT_EQ(m.ProgrammaModus, g.knopen[0].size() == 3 ? "Kalvo3D" : "Kalvo2D");
      // An ASSERT and not an EXPECT: with more nodes than expected, the loop below would read past
      // the end of `g.knopen`.
      ASSERT_EQ(m.AantalKnopen, static_cast<int>(g.knopen.size()));
      for (int k = 1; k <= m.AantalKnopen; ++k) {
        const auto c = C(k);
        ASSERT_EQ(c.size(), g.knopen[static_cast<size_t>(k - 1)].size());
        for (size_t a = 0; a < c.size(); ++a) EXPECT_NEAR(c[a], g.knopen[static_cast<size_t>(k - 1)][a], 1e-12) << k;
      }
      // Stops here for the same reason, as the next loop indexes the expected bars by the number
      // found.
      ASSERT_EQ(m.AantalStaven, static_cast<int>(g.staven.size()));
      for (int b = 1; b <= m.AantalStaven; ++b) EXPECT_EQ(S(b), g.staven[static_cast<size_t>(b - 1)]) << b;
    }
}

TEST_F(DxfImport, ZonderLijnwerkBlijftHetModelEnMelding1441) {
  m.AantalKnopen = 1;
  // One node, drawn by none of the files, stands for the model that must survive the refusal.
  m.KnoopCoordinaten = {{7, 7}};
  const Model voor = m;
  // The first drawing lacks the ENTITIES section and the second has an empty one; both count as a
  // drawing without lines.
  for (bool metEntities : {false, true}) {
    // No unit in the header, so that no box about units can join the one message expected.
    DxfSchrijver d(true, -1);
    shell.Wis();
    EXPECT_FALSE(Lees(d.Tekst(metEntities)).Ingelezen);
    EXPECT_EQ(shell.Teksten(), std::vector<std::string>{Tekst(1441)});
    EXPECT_EQ(m.AantalKnopen, 1);
    EXPECT_EQ(m.KnoopCoordinaten, voor.KnoopCoordinaten);
  }
}

TEST_F(DxfImport, EenheidVanDeTekening) {
  struct E {
    const char* naam;
    // `si` is 1 for SI and 0 for imperial units; `nr` is the unit number within that system.
    unsigned char si, nr;
    int u;
    BoxAntwoord antwoord;
    // A negative entry stands for a text that is not one numbered message: the centimetre box is
    // put together from 1429, the unit's name and 1430.
    std::vector<int> teksten;  // the boxes shown
    double x;                  // X of the line's end, drawn at 5000
    // Expected true just for the two drawings that name no unit; there the coordinates stay as
    // drawn.
    bool schaal;
  };
  // After a yes the end at 5000 becomes 5 for millimetres to metres (divided by 1000), 5000000 for
  // metres to millimetres and 60000 for feet to inches (times 12). Centimetres, and a unit of the
  // other system, are only reported, and the 5000 stays.
  const E gevallen[] = {
      {"cm wordt gemeld", 1, 1, 5, BoxAntwoord::Ja, {-5}, 5000, false},
      {"mm met kN-m: Ja", 1, 1, 4, BoxAntwoord::Ja, {1433}, 5, false},
      {"mm met kN-m: Nee", 1, 1, 4, BoxAntwoord::Nee, {1433}, 5000, false},
      {"m met kN-mm: Ja", 1, 2, 6, BoxAntwoord::Ja, {1434}, 5000000, false},
      {"mm met imperial", 0, 1, 4, BoxAntwoord::Ja, {1431}, 5000, false},
      {"inch met SI", 1, 1, 1, BoxAntwoord::Ja, {1432}, 5000, false},
      {"feet naar inch", 0, 1, 2, BoxAntwoord::Ja, {1435}, 60000, false},
      {"zonder eenheid", 1, 1, -1, BoxAntwoord::Ja, {}, 5000, true},
      {"eenheid 0", 1, 1, 0, BoxAntwoord::Ja, {}, 5000, true},
  };
  for (const E& g : gevallen) {
    SCOPED_TRACE(g.naam);
    SetUp();
    m.Eenheden = {g.si, g.nr};
    shell.Wis();
    // The answer must be ready before the import runs, as the box asks for it during the call;
    // cases without a question leave it unused.
    shell.Antwoord(g.antwoord);
    DxfSchrijver d(true, g.u);
    d.Lijn({0, 0, 0}, {5000, 0, 0});
    const auto uit = Lees(d.Tekst());
    ASSERT_TRUE(uit.Ingelezen);
    EXPECT_EQ(uit.SchaalVragen, g.schaal);
    std::vector<std::string> verwacht;
    for (int t : g.teksten)
      verwacht.push_back(t < 0 ? Tekst(1429) + "Centimeters" + Tekst(1430) : Tekst(t));
    EXPECT_EQ(shell.Teksten(), verwacht);
    EXPECT_DOUBLE_EQ(C(2)[0], g.x);
  }
}

TEST_F(DxfImport, SamengevoegdeKnopenHoudenHunOpleggingenEnLasten) {
  // The model before: four nodes, a support on node 3, a load on node 4 (base case 1).
  m.AantalKnopen = 4;
  m.KnoopCoordinaten = {{0, 0}, {1, 0}, {2, 0}, {3, 0}};
  // Five rows for four nodes, because row 0 is not used; each row holds the three directions.
  m.Opleggingen.assign(5, std::vector<double>(3, VrijeWaarde));
  // Node 3 is held in the first two directions and free in the third.
  m.Opleggingen[3] = {0, 0, VrijeWaarde};
  m.KnoopBelastingen.assign(1, std::vector<double>(12, 0.0));
  // The loads lie in one row per base case, three values per node and counted from 0: node 4,
  // second direction, is entry 3 * 3 + 1 = 10.
  m.KnoopBelastingen[0][3 * 3 + 1] = -10;
  // Nodes 2 and 3 of the drawing coincide: 3 goes into 2, 4 becomes 3.
  DxfSchrijver d(true, 6);
  // Before the merge the drawing has nodes 1 (0,0), 2 (4,0), 3 (4,0) and 4 (4,3). The old support
  // and load are tied to these numbers and must move along when 3 disappears.
  d.Lijn({0, 0, 0}, {4, 0, 0});
  d.Lijn({4, 0, 0}, {4, 3, 0});
  ASSERT_TRUE(Lees(d.Tekst(), false).Ingelezen);
  ASSERT_EQ(m.AantalKnopen, 3);
  EXPECT_EQ(m.Opleggingen[2], (std::vector<double>{0, 0, VrijeWaarde}));
  // The new node 3 was node 4, which had no support; it must not inherit the one that stood at row
  // 3.
  EXPECT_EQ(m.Opleggingen[3][0], VrijeWaarde);
  // The load has moved from entry 10 to 3 * 2 + 1 = 7, the second direction of the new node 3.
  EXPECT_EQ(m.KnoopBelastingen[0][3 * 2 + 1], -10);
  // Bar 2 was drawn from 3 to 4 and is renumbered to 2 and 3.
  EXPECT_EQ(S(2), (std::array<int, 2>{2, 3}));
}

TEST_F(DxfImport, NeeHoudtDeOudeOpleggingenTotHetOudeAantal) {
  m.AantalKnopen = 2;
  m.KnoopCoordinaten = {{0, 0}, {5, 0}};
  m.Opleggingen.assign(3, std::vector<double>(3, VrijeWaarde));
  m.Opleggingen[1] = {0, 0, 0};
  m.Opleggingen[2] = {VrijeWaarde, 0, VrijeWaarde};
  DxfSchrijver d(true, 6);
  d.Lijn({0, 0, 0}, {5, 0, 0});
  // The lines do not touch, so nothing is merged: nodes 1 and 2 keep the old supports by number,
  // and 3 and 4 are new.
  d.Lijn({10, 0, 0}, {15, 0, 0});
  ASSERT_TRUE(Lees(d.Tekst(), false).Ingelezen);
  ASSERT_EQ(m.AantalKnopen, 4);
  EXPECT_EQ(m.Opleggingen[1], (std::vector<double>{0, 0, 0}));
  EXPECT_EQ(m.Opleggingen[2], (std::vector<double>{VrijeWaarde, 0, VrijeWaarde}));
  for (int k : {3, 4})
    for (double o : m.Opleggingen[static_cast<size_t>(k)]) EXPECT_EQ(o, VrijeWaarde) << k;
}

TEST_F(DxfImport, KetenVanDichteKnopenLaatElkeStaafOpEenBestaandeKnoop) {
  // A 1 m model: the X tolerance is 0.001; a chain of nodes 0.0006 apart.
  DxfSchrijver d(true, 6);
  // This bar gives the model its length of 1, on which the tolerance depends.
  d.Lijn({0, 0, 0}, {1, 0, 0});
  // Neighbours in the chain are within the tolerance of 0.001, but one node further is 0.0012
  // away. Which nodes are merged thus depends on the order of the merge; the test only asks that
  // no bar is left with a number that no longer exists.
  for (int i = 0; i < 6; ++i) d.Lijn({0.5 + 0.0006 * i, 0, 0}, {0.5 + 0.0006 * (i + 1), 0, 0});
  ASSERT_TRUE(Lees(d.Tekst()).Ingelezen);
  // The merge removes nodes and never a bar, not even a short one inside the chain.
  EXPECT_EQ(m.AantalStaven, 7);
  for (int b = 1; b <= m.AantalStaven; ++b)
    for (int k : S(b)) {
      EXPECT_GE(k, 1) << b;
      EXPECT_LE(k, m.AantalKnopen) << b;
    }
  EXPECT_EQ(static_cast<int>(m.KnoopCoordinaten.size()), m.AantalKnopen);
}

TEST(DxfToleranties, KnopenOpXNulEnTienGevenEenHonderdste) {
  Model m;
  m.AantalKnopen = 2;
  m.KnoopCoordinaten = {{0, 0}, {10, 0}};
  // The -1 is a mark: if the function wrote Z in 2D, it would be gone.
  double x = 0, y = 0, z = -1;
  controleinvoer::BepaalCoordinaatToleranties(m, x, y, z, true);
  // A thousandth of the extent: 10 / 1000 = 0.01. In Y both nodes lie at 0, so that tolerance is
  // 0.
  EXPECT_DOUBLE_EQ(x, 0.01);
  EXPECT_EQ(y, 0.0);
  EXPECT_EQ(z, -1);  // not written in 2D
}

TEST_F(DxfImport, BeschadigdeTekeningGeeftEenMeldingEnLaatHetModel) {
  m.AantalKnopen = 2;
  m.KnoopCoordinaten = {{1, 1}, {2, 2}};
  DxfSchrijver d(true, 6);
  d.Lijn({0, 0, 0}, {5, 0, 0});
  const std::string goed = d.Tekst();
  std::string lwGroot = goed;
  // The search text fits only the end of the ENTITIES section, since the ENDSEC of the header is
  // followed by a SECTION and not by EOF. The polyline put in there claims two billion vertices
  // and supplies one.
  lwGroot.insert(lwGroot.find("0\r\nENDSEC\r\n0\r\nEOF"), "0\r\nLWPOLYLINE\r\n90\r\n2000000000\r\n10\r\n1\r\n20\r\n1\r\n");
  // Inserts the entity at the same place in a copy, so `goed` stays whole for the next case.
  const auto voorEinde = [&](const std::string& entiteit) {
    std::string t = goed;
    t.insert(t.find("0\r\nENDSEC\r\n0\r\nEOF"), entiteit);
    return t;
  };
  struct B {
    const char* naam;
    std::string tekst;
    // The number of the message with which the box must begin.
    int nummer;
  };
  // The binary text has its length of 24 given, because it holds a zero byte at which a plain C
  // string would end. An empty file gets the same message number as a binary one.
  const B gevallen[] = {
      {"afgebroken", goed.substr(0, goed.size() / 2), 9600},
      {"binair", std::string("AutoCAD Binary DXF\r\n\x1a\0\x01\x02", 24), 9601},
      {"groepcode geen getal", "0\r\nSECTION\r\nabc\r\nENTITIES\r\n0\r\nEOF\r\n", 9602},
      {"onmogelijk aantal hoekpunten", lwGroot, 9603},
      {"leeg", "", 9601},
      // The drawing reader would loop for ever on a line beyond its buffer, and allocate by
      // a spline's counts before reading a point.
      {"regel van 1200 tekens", voorEinde("999\r\n" + std::string(1200, 'x') + "\r\n"), 9611},
      {"spline knopen", voorEinde("0\r\nSPLINE\r\n72\r\n2000000000\r\n"), 9603},
      {"spline steunpunten", voorEinde("0\r\nSPLINE\r\n73\r\n2000000000\r\n"), 9603},
      {"spline passpunten", voorEinde("0\r\nSPLINE\r\n74\r\n2000000000\r\n"), 9603},
      // A coordinate the model could not hold (nor its file write back).
      {"coordinaat 1e999", voorEinde("0\r\nLINE\r\n10\r\n1e999\r\n20\r\n0\r\n11\r\n1\r\n21\r\n0\r\n"), 9612},
      {"coordinaat -inf", voorEinde("0\r\nLINE\r\n10\r\n0\r\n20\r\n-inf\r\n11\r\n1\r\n21\r\n0\r\n"), 9612},
      // The library makes a comma a point and reads the number at the front of a text: both
      // would give it the largest double, which a model's file writes as infinite.
      {"coordinaat 1,5e999", voorEinde("0\r\nLINE\r\n10\r\n1,5e999\r\n20\r\n0\r\n11\r\n1\r\n21\r\n0\r\n"), 9612},
      {"coordinaat 1e999x", voorEinde("0\r\nLINE\r\n10\r\n0\r\n20\r\n1e999x\r\n11\r\n1\r\n21\r\n0\r\n"), 9612},
      // A text it would read only in part, or not at all (an empty one as a value never set).
      {"coordinaat 1,000.5", voorEinde("0\r\nLINE\r\n10\r\n1,000.5\r\n20\r\n0\r\n11\r\n1\r\n21\r\n0\r\n"), 9655},
      {"coordinaat 2.5m", voorEinde("0\r\nLINE\r\n10\r\n0\r\n20\r\n0\r\n11\r\n2.5m\r\n21\r\n0\r\n"), 9655},
      {"coordinaat leeg", voorEinde("0\r\nLINE\r\n10\r\n\r\n20\r\n0\r\n11\r\n1\r\n21\r\n0\r\n"), 9655},
      {"coordinaat abc", voorEinde("0\r\nLINE\r\n10\r\nabc\r\n20\r\n0\r\n11\r\n1\r\n21\r\n0\r\n"), 9655},
  };
  for (const B& g : gevallen) {
    SCOPED_TRACE(g.naam);
    shell.Wis();
    EXPECT_FALSE(Lees(g.tekst).Ingelezen);
    ASSERT_EQ(shell.Teksten().size(), 1u);
    // rfind with position 0 tests only whether the box begins with the message, since details of
    // the case may follow it.
    EXPECT_EQ(shell.Teksten()[0].rfind(Tekst(g.nummer), 0), 0u) << shell.Teksten()[0];
    EXPECT_EQ(m.AantalKnopen, 2);
    EXPECT_EQ(m.KnoopCoordinaten, (std::vector<std::vector<double>>{{1, 1}, {2, 2}}));
  }
  shell.Wis();
  EXPECT_FALSE(LeesDXFGeometrie(m, in, map.bestand("bestaat-niet.dxf"), true, shell).Ingelezen);
  // Here the whole text is compared: a file that is not there gives its own message and nothing
  // more.
  EXPECT_EQ(shell.Teksten(), std::vector<std::string>{Tekst(1428)});
}

TEST_F(DxfImport, GetallenMetPuntOokOnderEenDuitseDesktop) {
  // The desktop's locale (LC_NUMERIC) would read "2.5" as 2 under a decimal comma.
  const char* oud = std::setlocale(LC_NUMERIC, nullptr);
  // The name is copied because the next call of setlocale may overwrite the text the pointer
  // refers to.
  const std::string bewaard = oud ? oud : "C";
  if (!std::setlocale(LC_NUMERIC, "de_DE.UTF-8") && !std::setlocale(LC_NUMERIC, "nl_NL.UTF-8"))
    GTEST_SKIP() << "no German or Dutch locale installed";
  DxfSchrijver d(true, 6);
  d.Lijn({0, 0, 0}, {2.5, 0, 0});
  d.LwPolylijn({{0, 0, 0}, {0, 1.25, 0}}, 0, 0.5, true);
  const auto uit = Lees(d.Tekst());
  // Put back before the first ASSERT, which leaves the test when it fails and would hand the
  // changed locale to the tests after it.
  std::setlocale(LC_NUMERIC, bewaard.c_str());
  ASSERT_TRUE(uit.Ingelezen);
  EXPECT_EQ(C(2)[0], 2.5);
  // The elevation of 0.5 makes the model 3D, so the Y of node 4 is expected with its own sign.
  EXPECT_EQ(C(4)[1], 1.25);
  EXPECT_EQ(C(4)[2], 0.5);
}

TEST_F(DxfImport, KommaAlsDecimaalTekenLeestAlsDeBibliotheekHetLeest) {
  // The library reads "2,5" as 2.5; the elevation of a plane POLYLINE, which the import
  // takes from the text itself, reads alike.
  DxfSchrijver d(true, 6);
  d.Lijn({0, 0, 0}, {1, 0, 0});
  d.Polylijn({{0, 0, 0}, {3, 0, 0}}, 0, 0.75);
  std::string t = d.Tekst();
  // The only "1.000000" in the text is the end of the line, so the first hit is the right one; the
  // polyline ends at 3.
  t.replace(t.find("1.000000"), 8, "2,5");
  t.replace(t.find("0.750000"), 8, "0,75");
  ASSERT_TRUE(Lees(t).Ingelezen);
  EXPECT_EQ(C(2)[0], 2.5);
  // Both vertices carry Z = 0 in the file, so 0.75 can only be the elevation of the POLYLINE.
  EXPECT_EQ(C(3)[2], 0.75);
  EXPECT_EQ(C(4)[2], 0.75);
}

TEST_F(DxfImport, CoordinaatBuitenDeInvoergrensWeigertDeTekening) {
  // The coordinates come out of the unit's conversion (or as drawn) beyond the size the
  // input checks allow: infinite, the node merge would make the two ends one node and the
  // model file could not be read back. The drawing is refused with the value named.
  struct G {
    const char* naam;
    unsigned char nr;  // the model's unit number (SI): 1 kN·m, 2 kN·mm
    int u;             // the drawing's unit: 6 metres, -1 none
    double x;          // X of the line's end [drawing unit]
    const char* tekst; // the message; "" for a drawing read
  };
  // With metres into a model in millimetres the factor is 1000: 1e17 gives exactly 1e20 and is
  // still allowed, 1e18 gives 1e21 and is refused, and 1e306 runs out of the range of a double.
  const G gevallen[] = {
      {"1e306 m naar kN-mm", 2, 6, 1e306, "Coordinate X of node 2 would be INF (1E306 times the factor 1000)"},
      {"1e18 m naar kN-mm", 2, 6, 1e18, "Coordinate X of node 2 would be 1E21 (1E18 times the factor 1000)"},
      {"1e300 zonder eenheid", 1, -1, 1e300, "Coordinate X of node 2 would be 1E300 (1E300 times the factor 1)"},
      {"1e17 m naar kN-mm: op de grens", 2, 6, 1e17, ""},
  };
  for (const G& g : gevallen) {
    SCOPED_TRACE(g.naam);
    SetUp();
    m.AantalKnopen = 2;
    m.KnoopCoordinaten = {{1, 1}, {2, 2}};
    m.Eenheden = {1, g.nr};
    shell.Wis();
    shell.Antwoord(BoxAntwoord::Ja);
    DxfSchrijver d(true, g.u);
    // Drawn at 1 first and replaced in the text below, as the writer's own form has no room for
    // such numbers.
    d.Lijn({0, 0, 0}, {1, 0, 0});
    std::string t = d.Tekst();
    char x[40];
    std::snprintf(x, sizeof x, "%.17g", g.x);
    t.replace(t.find("1.000000"), 8, x);
    const auto uit = Lees(t);
    if (*g.tekst == '\0') {
      ASSERT_TRUE(uit.Ingelezen);
      // The literal fits the one accepted case, 1e17 times 1000; the checks of a refusal are then
      // skipped.
      EXPECT_EQ(C(2)[0], 1e20);
      continue;
    }
    EXPECT_FALSE(uit.Ingelezen);
    ASSERT_FALSE(shell.Teksten().empty());
    // The last box is the refusal; a question about the units may have come before it.
    EXPECT_EQ(shell.Teksten().back(), std::string(g.tekst) +
                                          "; a coordinate may be at most 1E20 in size. Nothing has been changed.");
    EXPECT_EQ(m.AantalKnopen, 2);
    EXPECT_EQ(m.KnoopCoordinaten, (std::vector<std::vector<double>>{{1, 1}, {2, 2}}));
  }
}

TEST(DxfSchaal, FactorVermenigvuldigtDeCoordinaten) {
  Model m;
  m.ProgrammaModus = "Kalvo3D";
  m.AantalKnopen = 3;
  m.KnoopCoordinaten = {{0, 0, 0}, {1, 2, 3}, {-1, 0.5, 2}};
  EXPECT_TRUE(VermenigvuldigCoordinaten(m, 2));
  EXPECT_EQ(m.KnoopCoordinaten, (std::vector<std::vector<double>>{{0, 0, 0}, {2, 4, 6}, {-2, 1, 4}}));
  // A factor must be greater than 0. NaN fails every comparison, so it has to be refused as well
  // and may not slip through a test such as f <= 0.
  for (double f : {0.0, -1.0, std::nan("")}) EXPECT_FALSE(VermenigvuldigCoordinaten(m, f));
  // The three refused factors have left the doubled values as they were.
  EXPECT_EQ(m.KnoopCoordinaten[1], (std::vector<double>{2, 4, 6}));
}

TEST(DxfSchaal, ProductBuitenDeInvoergrensWordtGeweigerdEnNiemandVerandert) {
  // X = 1e300 times 1e10 was once infinite, and the model saved with it could not be opened.
  Model m;
  m.ProgrammaModus = "Kalvo2D";
  m.AantalKnopen = 3;
  m.KnoopCoordinaten = {{0, 0}, {5, 1}, {1e300, -2}};
  const auto voor = m.KnoopCoordinaten;
  // 1e300 times 1e10 is infinite, and 1e300 times 1e-279 is 1e21, a finite number but above the
  // limit of 1e20. Both must point at the same coordinate, X of node 3.
  for (double f : {1e10, 1e-279}) {
    SCOPED_TRACE(f);
    const auto c = ZoekCoordinaatBuitenBereik(m, f);
    ASSERT_TRUE(c.has_value());
    EXPECT_EQ(c->Knoop, 3);
    EXPECT_EQ(c->As, 'X');
    EXPECT_EQ(c->Waarde, 1e300);
    EXPECT_FALSE(VermenigvuldigCoordinaten(m, f));
    EXPECT_EQ(m.KnoopCoordinaten, voor);
  }
  // 1e-281 brings it to 1e19, within the range.
  EXPECT_FALSE(ZoekCoordinaatBuitenBereik(m, 1e-281).has_value());
  EXPECT_TRUE(VermenigvuldigCoordinaten(m, 1e-281));
  // The text is made from the record alone, without a model: node, axis, old value, factor and
  // product. The factor 1e10 is written out in digits, the coordinates in the short E form.
  EXPECT_EQ(CoordinaatBuitenBereikTekst({2, 'Y', -3e15, 1e10, -3e25}, 20000),
            "Coordinate Y of node 2 would be -3E25 (-3E15 times the factor 10000000000); a coordinate may be at "
            "most 1E20 in size. Nothing has been changed.");
}

}  // namespace
}  // namespace dxfimport_test

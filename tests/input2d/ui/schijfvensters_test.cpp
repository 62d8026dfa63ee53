// The three disc windows: outlines and holes, properties, edge conditions; their edge
// cases as tables where they repeat.
#include <QAbstractButton>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QSlider>
#include <QTabBar>

#include <stdexcept>
#include <string>

#include "geometry/schijfnet.h"
#include "input2d/ui/schijfeigenschappenvenster.h"
#include "input2d/ui/schijfrandvoorwaardenvenster.h"
#include "input2d/ui/schijvenvenster.h"
#include "input2d/ui/tabelhulp.h"
#include "support/kind.h"

namespace {

using kvtest::T;

// Drives the three disc windows through their widgets and checks what lands in the model, what is
// refused and what Cancel brings back. SetUp supplies nodes only. Most tests add discs with Schijf
// before opening a window, because that helper fills the model's per-disc arrays together. Open
// then shows the window, and cells, sliders and buttons are worked as a user would. TearDown
// closes whatever a test left on screen before the base class cleans up.
class SchijfVensters : public kvtest::TabelVensterTest {
 protected:
  void SetUp() override {
    TabelVensterTest::SetUp();
    Model& m = doc.model();
    // Nodes 1-8: two squares side by side and a hole in the first.
    for (const auto& p : std::vector<std::array<double, 2>>{{0, 0}, {4, 0}, {4, 4}, {0, 4}, {8, 0}, {8, 4}, {1, 1}, {2, 1}, {2, 2}}) {
      // Outlines count nodes from 1 while this array counts from 0: node 5 at (8, 0) is entry 4.
      // Outline 1-2-3-4 is thus the left square, 2-5-6-3 the right one, and 7-8-9 a triangle
      // inside the left one.
      m.KnoopCoordinaten.push_back({p[0], p[1]});
      ++m.AantalKnopen;
    }
    m.SchijvenBerekenen = true;
  }
  void TearDown() override {
    for (QWidget* w : QApplication::topLevelWidgets()) w->close();
    // Deletions posted by closing a window normally wait for an event loop. They are carried out
    // here, so that no window outlives the base class's teardown.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    TabelVensterTest::TearDown();
  }
  /// Disc with outline `knopen` (closed here).
  void Schijf(std::vector<int> knopen) {
    Model& m = doc.model();
    // Needs at least one node. {1, 2, 3, 4} becomes {1, 2, 3, 4, 1}, and the stored count of 5
    // includes the repeated node.
    knopen.push_back(knopen.front());
    ++m.AantalSchijven;
    m.SchijfKnopen.push_back({static_cast<int>(knopen.size()), knopen});
    m.SchijfNetten.resize(m.AantalSchijven);
    m.SchijfGaten.resize(m.AantalSchijven);
    m.SchijfNetFijnheid.push_back(0);
    m.SchijfNetAanStaven.push_back(false);
    m.SchijfEigenschappen.push_back({3e7, 0.2, 0.2, 2400});
    // One pair per segment, so one fewer than the closed list has entries: 5 entries, 4 segments.
    // Starting from zero lets a test tell a border set to VrijeWaarde from one left alone.
    m.SchijfNetten.back().BorderConditions.assign(knopen.size() - 1, {0, 0});
  }
  /// Types `tekst` into cell (kol, rij) as a user does, the edit then reported.
  static void Typ(StringGrid* g, int kol, int rij, const char* tekst) { g->Typ(kol, rij, tekst); }
  template <class V>
  V* Open() {
    // No owner is kept here. OK and Cancel destroy the window when they close it, so a test that
    // clicks them holds the result in a QPointer and looks at isNull.
    auto* v = new V(doc, shell);
    v->Toon(nullptr);
    return v;
  }
};

// --- Outlines and holes ----------------------------------------------------------------------

TEST_F(SchijfVensters, NieuweSchijfHeeftVierRijenMetLabels) {
  auto* w = Open<SchijvenVenster>();
  w->ZetAantalSchijven(1);
  StringGrid* g = kvtest::Kind<StringGrid>(*w, "StringGrid1");
  ASSERT_EQ(g->RowCount(), 5);
  EXPECT_EQ(g->Cel(0, 1), " 1 Start");
  EXPECT_EQ(g->Cel(0, 2), " 2");
  EXPECT_EQ(g->Cel(0, 4), " 4 End=Start");
  EXPECT_EQ(kvtest::Kind<QSlider>(*w, "TrackBar1")->value(), 6);  // refinement 0 shows 6
  // The last row follows row 1.
  Typ(g, 1, 1, "3");
  // The 9 does not stand: the closing row takes back the 3 of row 1, in the grid and in the model.
  Typ(g, 1, 4, "9");
  EXPECT_EQ(g->Cel(1, 4), g->Cel(1, 1));
  EXPECT_EQ(doc.model().SchijfKnopen[0].PolynoomPunten.back(), 3);
}

TEST_F(SchijfVensters, OKMeldtDeLaatsteSchijfPerFout) {
  Schijf({1, 2, 3, 4});
  Schijf({2, 5, 6, 3});
  Schijf({2, 5, 6, 3});
  // Written straight into the model so that each disc breaks one rule only: disc 2 is closed but
  // names node 5 twice, disc 3 has distinct nodes but starts at 2 and ends at 4.
  doc.model().SchijfKnopen[1].PolynoomPunten = {2, 5, 5, 3, 2};
  doc.model().SchijfKnopen[2].PolynoomPunten = {2, 5, 6, 3, 4};
  QPointer<SchijvenVenster> w = Open<SchijvenVenster>();
  Klik(w, "BitBtn1");
  ASSERT_FALSE(w.isNull());
  ASSERT_EQ(shell.Berichten().size(), 2u);
  EXPECT_EQ(shell.Berichten()[0].tekst, "The node numbers of the polynomial in shear wall   2 have to be different");
  EXPECT_EQ(shell.Berichten()[1].tekst, "The first and last node number of the polynomial in shear wall   3 have to "
                                        "be equal");
  // Tabs count from 0, so this is disc 3, the last one reported.
  EXPECT_EQ(kvtest::Kind<QTabBar>(*w, "TabSet1")->currentIndex(), 2);
  // With the check off OK closes.
  kvtest::Kind<QAbstractButton>(w, "CheckBox1")->click();
  Klik(w, "BitBtn1");
  EXPECT_TRUE(w.isNull());
  // The check box changes a static setting that outlives the window; without this line later tests
  // would open with the check off.
  SchijvenVenster::ControleAan = true;
}

TEST_F(SchijfVensters, NetMakenVrijtDeRandenVanDieSchijf) {
  Schijf({1, 2, 3, 4});
  Schijf({2, 5, 6, 3});
  auto* w = Open<SchijvenVenster>();
  kvtest::Kind<QTabBar>(*w, "TabSet1")->setCurrentIndex(1);
  kvtest::Kind<QSlider>(*w, "TrackBar1")->setValue(3);
  Klik(w, "SpeedButton1");
  EXPECT_TRUE(shell.Berichten().empty());
  const Model& m = doc.model();
  EXPECT_TRUE(m.SchijfNetGegenereerd);
  EXPECT_EQ(m.SchijfNetFijnheid[1], 3);
  EXPECT_GT(m.SchijfNetten[1].NumberOfTriangles, 0);
  for (const auto& p : m.SchijfNetten[1].BorderConditions) EXPECT_EQ(p[0], VrijeWaarde);
  // Only the meshed disc loses its edge conditions; its neighbour keeps its zeros although they
  // share nodes 2 and 3.
  for (const auto& p : m.SchijfNetten[0].BorderConditions) EXPECT_EQ(p[0], 0);
  // A crossing outline: message 3681 with the reason, no mesh.
  Typ(kvtest::Kind<StringGrid>(*w, "StringGrid1"), 1, 2, "6");
  // The outline is now 2-6-5-3: the edge from (4, 0) to (8, 4) crosses the one from (8, 0) to (4,
  // 4) at (6, 2).
  Typ(kvtest::Kind<StringGrid>(*w, "StringGrid1"), 1, 3, "5");
  Klik(w, "SpeedButton1");
  EXPECT_TRUE(Gemeld(SchijfNetMelding(T(3681), kSchijfZelfSnijdend)));
  // A failed attempt also drops the mesh made earlier in this test.
  EXPECT_EQ(m.SchijfNetten[1].NumberOfTriangles, 0);
}

TEST_F(SchijfVensters, AnnulerenHerstelAlles) {
  Schijf({1, 2, 3, 4});
  Schijf({2, 5, 6, 3});
  ASSERT_EQ(MeshSchijf(doc.model(), 1), 0);
  // A full copy, taken after meshing and before the window opens, so that Cancel has a real mesh
  // to restore.
  const Model voor = doc.model();
  QPointer<SchijvenVenster> w = Open<SchijvenVenster>();
  w->ZetAantalSchijven(3);
  // Back to the first disc, so that the hole, the check box, the slider and the new mesh all touch
  // the disc compared below.
  kvtest::Kind<QTabBar>(*w, "TabSet1")->setCurrentIndex(0);
  w->ZetAantalGaten(1);
  kvtest::Kind<QAbstractButton>(w, "CheckBox2")->click();
  kvtest::Kind<QSlider>(*w, "TrackBar1")->setValue(2);
  Klik(w, "SpeedButton1");
  Klik(w, "BitBtn2");
  ASSERT_TRUE(w.isNull());
  const Model& m = doc.model();
  EXPECT_EQ(m.AantalSchijven, 2);
  EXPECT_EQ(m.SchijfKnopen.size(), 2u);
  EXPECT_EQ(m.SchijfNetAanStaven, voor.SchijfNetAanStaven);
  EXPECT_EQ(m.SchijfNetFijnheid, voor.SchijfNetFijnheid);
  EXPECT_EQ(m.SchijfNetten[0].NumberOfHoles, 0);
  EXPECT_EQ(m.SchijfNetten[0].NumberOfTriangles, voor.SchijfNetten[0].NumberOfTriangles);
  EXPECT_EQ(m.SchijfNetten[0].BorderConditions, voor.SchijfNetten[0].BorderConditions);
}

TEST_F(SchijfVensters, GatenPerSchijf) {
  Schijf({1, 2, 3, 4});
  auto* w = Open<SchijvenVenster>();
  w->ZetAantalGaten(1);
  EXPECT_EQ(kvtest::Kind<QTabBar>(*w, "TabSet2")->count(), 1);
  EXPECT_EQ(kvtest::Kind<StringGrid>(*w, "StringGrid2")->RowCount(), 5);
  // The count includes the closing point: three nodes are typed and the fourth entry repeats the
  // first, giving 7, 8, 9, 7.
  w->ZetAantalGatPunten(4);
  Typ(kvtest::Kind<StringGrid>(*w, "StringGrid2"), 1, 1, "7");
  Typ(kvtest::Kind<StringGrid>(*w, "StringGrid2"), 1, 2, "8");
  Typ(kvtest::Kind<StringGrid>(*w, "StringGrid2"), 1, 3, "9");
  EXPECT_EQ(doc.model().SchijfGaten[0][0].PolynoomPunten, (std::vector<int>{7, 8, 9, 7}));
  Klik(w, "SpeedButton1");
  EXPECT_TRUE(shell.Berichten().empty());
  EXPECT_GT(doc.model().SchijfNetten[0].NumberOfTriangles, 0);
  EXPECT_NE(w->Paneel->text().toStdString().find(T(3674)), std::string::npos);
}

// --- Properties ------------------------------------------------------------------------------

TEST_F(SchijfVensters, EigenschappenZonderSchijvenEnControles) {
  QPointer<SchijfEigenschappenVenster> w = Open<SchijfEigenschappenVenster>();
  // Two heading rows and one more row even without discs. Disc 1 sits in row 2, so the cases below
  // type into row 3 for disc 2.
  EXPECT_EQ(kvtest::Kind<StringGrid>(*w, "StringGrid1")->RowCount(), 3);
  Klik(w, "BitBtn1");
  EXPECT_TRUE(w.isNull());

  Schijf({1, 2, 3, 4});
  Schijf({2, 5, 6, 3});
  w = Open<SchijfEigenschappenVenster>();
  EXPECT_EQ(kvtest::Kind<StringGrid>(*w, "StringGrid1")->Cel(2, 2), "     30000000");
  struct Geval {
    const char *dikte, *E, *nu, *rho;
    std::string melding;  // "" accepted
  };
  // The first case has both E and Poisson wrong yet expects one message, about E: checking stops
  // at the first error. "!" expects a message without comparing its text.
  const Geval gevallen[] = {
      {"0.2", "0", "-0.1", "0", "The E-modulus of wall no 2 has to be larger than zero."},
      {"0", "3e7", "0.2", "0", "The thickness of wall no. 2 has to be larger than zero."},
      {"0.2", "3e7", "-0.1", "0", "The constant of Poisson of wall no. 2 is not allowed to be negative"},
      {"0.2", "3e7", "0.5", "0", "!"},
      {"0.2", "3e7", "0.2", "x", "!"},
  };
  for (const auto& g : gevallen) {
    const auto vorig = doc.model().SchijfEigenschappen;
    Typ(kvtest::Kind<StringGrid>(*w, "StringGrid1"), 1, 3, g.dikte);
    Typ(kvtest::Kind<StringGrid>(*w, "StringGrid1"), 2, 3, g.E);
    Typ(kvtest::Kind<StringGrid>(*w, "StringGrid1"), 3, 3, g.nu);
    Typ(kvtest::Kind<StringGrid>(*w, "StringGrid1"), 4, 3, g.rho);
    // Cleared after typing, so that the count below covers only what OK reports.
    shell.Wis();
    Klik(w, "BitBtn1");
    ASSERT_FALSE(w.isNull());
    ASSERT_EQ(shell.Berichten().size(), 1u);
    if (g.melding != "!") {
      EXPECT_EQ(shell.Berichten()[0].tekst, g.melding);
    }
    EXPECT_EQ(doc.model().SchijfEigenschappen[1].EMod, vorig[1].EMod) << "nothing written";
  }
  // The same window, still open after five refusals, accepts corrected values. Poisson 0 passes
  // where -0.1 did not, so zero is the lowest value allowed.
  Typ(kvtest::Kind<StringGrid>(*w, "StringGrid1"), 1, 3, "0.25");
  Typ(kvtest::Kind<StringGrid>(*w, "StringGrid1"), 2, 3, "2e7");
  Typ(kvtest::Kind<StringGrid>(*w, "StringGrid1"), 3, 3, "0");
  Typ(kvtest::Kind<StringGrid>(*w, "StringGrid1"), 4, 3, "2000");
  Klik(w, "BitBtn1");
  EXPECT_TRUE(w.isNull());
  EXPECT_EQ(doc.model().SchijfEigenschappen[1].Dikte, 0.25);
  EXPECT_EQ(doc.model().SchijfEigenschappen[1].EMod, 2e7);
  EXPECT_EQ(doc.model().SchijfEigenschappen[1].Poisson, 0);
}

TEST_F(SchijfVensters, VlakvervormingBlijftNaAnnuleren) {
  Schijf({1, 2, 3, 4});
  QPointer<SchijfEigenschappenVenster> w = Open<SchijfEigenschappenVenster>();
  w->Vlakvervorming->click();
  Typ(kvtest::Kind<StringGrid>(*w, "StringGrid1"), 1, 2, "9");
  Klik(w, "BitBtn2");
  EXPECT_TRUE(w.isNull());
  // The plane strain choice goes to the model at the click and survives Cancel, unlike the
  // thickness of 9 typed after it.
  EXPECT_FALSE(doc.model().SchijvenVlakspanning);
  EXPECT_EQ(doc.model().SchijfEigenschappen[0].Dikte, 0.2);
}

// --- Edge conditions ----------------------------------------------------------------------------

TEST_F(SchijfVensters, RandvoorwaardenPerSegment) {
  Schijf({1, 2, 3, 4});
  doc.model().Eenheden = {1, 2};
  QPointer<SchijfRandvoorwaardenVenster> w = Open<SchijfRandvoorwaardenVenster>();
  StringGrid* g = kvtest::Kind<StringGrid>(*w, "StringGrid1");
  // Two heading rows and one row per segment, so segment 2 is row 3 and entry 1 of
  // BorderConditions.
  ASSERT_EQ(g->RowCount(), 2 + 4);
  EXPECT_EQ(g->Cel(3, 1), "  [mm]");
  EXPECT_EQ(g->Cel(1, 5), "  4");
  EXPECT_EQ(g->Cel(2, 5), "  1");  // segment 4 ends at entry 5, which repeats entry 1
  EXPECT_EQ(g->Cel(3, 2), "0.0000");
  struct Geval {
    const char* tekst;
    double waarde;
    bool geweigerd;
  };
  // The order matters: the refused "abc" must leave the 0.5 that the case before it stored.
  for (const auto& c : {Geval{"f", VrijeWaarde, false}, Geval{"0.5", 0.5, false}, Geval{"abc", 0.5, true}}) {
    shell.Wis();
    Typ(g, 3, 3, c.tekst);
    EXPECT_EQ(doc.model().SchijfNetten[0].BorderConditions[1][0], c.waarde) << c.tekst;
    EXPECT_EQ(shell.Berichten().size(), c.geweigerd ? 1u : 0u) << c.tekst;
  }
  EXPECT_EQ(g->Cel(3, 3), "0.5000");
  Typ(g, 4, 2, "V");
  // Copies the value typed for segment 1 to the other segments, in this column.
  Klik(w, "Button2");
  for (const auto& p : doc.model().SchijfNetten[0].BorderConditions) EXPECT_EQ(p[1], VrijeWaarde);
  EXPECT_EQ(g->Cel(4, 5), T(2524));
  // Cancel gives back what the window found.
  Klik(w, "BitBtn2");
  EXPECT_TRUE(w.isNull());
  // Edits reach the model as they are typed, before any OK, so Cancel has to undo both columns of
  // every segment.
  for (const auto& p : doc.model().SchijfNetten[0].BorderConditions) EXPECT_EQ(p, (std::array<double, 2>{0, 0}));
}

}  // namespace

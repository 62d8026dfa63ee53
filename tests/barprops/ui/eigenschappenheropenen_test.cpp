// An open bar-property window while the bar-node generator or the bar split writes the
// model: the window is ended with its OK first (what was typed and what only OK stores
// reach the model), then the model is written and the window opens again on it, so that
// its Cancel takes back neither the generation nor the new bars. A refused OK refuses the
// generation and the split.

#include <QAbstractButton>
#include <QCheckBox>
#include <QLineEdit>
#include <QRadioButton>

#include "barprops/staafeigenschappen2d.h"
#include "barprops/ui/staafeigenschappenvenster2d.h"
#include "barprops/ui/staafeigenschappenvenster3d.h"
#include "calculation/ui/document.h"
#include "core/algemeen.h"
#include "input2d/staventabel.h"
#include "input2d/ui/staafdelenvenster.h"
#include "input2d/ui/staafknoopgenerator.h"
#include "input2d/ui/stavenvenster.h"
#include "input2d/ui/tabelhulp.h"
#include "model/nummering.h"
#include "support/kind.h"
#include "support/modelbouwer2d.h"
#include "support/modelbouwer3d.h"
#include "windows/ui/invoerdocument.h"
#include "windows/ui/openvensters.h"
#include "windows/ui/vensterdiensten.h"

// A namespace of its own: the test program compiles several test files as one.
namespace eigenschappenheropenen_test {

namespace {

using kvtest::T;

class EigenschappenHeropenen : public kvtest::TabelVensterTest {
 protected:
  // The services of the windows: no main window here, so the test gives the bar-property
  // windows' ending around a write as the main window does.
  VensterDiensten diensten;
  // A frame of three bars on the edges of a 4 by 3 rectangle: 1-2, 2-3, 3-4.
  void SetUp() override {
    TabelVensterTest::SetUp();
    diensten.EigenschappenOmheen = &EigenschappenVenster::OKEnHeropenOpen;
    doc.model() = kvtest::DrieStalenStaven2D({{{0, 0}, {4, 0}, {4, 3}, {0, 3}}});
  }
  void Model3D() {
    doc.model() = kvtest3d::DrieStalenStaven3D({{{0, 0, 0}, {4, 0, 0}, {4, 3, 0}, {0, 3, 0}}});
  }
  void TearDown() override {
    for (EigenschappenVenster* e : {static_cast<EigenschappenVenster*>(OpenVenster<StaafEigenschappenVenster2D>()),
                                    static_cast<EigenschappenVenster*>(OpenVenster<StaafEigenschappenVenster3D>())})
      if (e) {
        e->EmergencyClose = false;
        e->close();
      }
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    TabelVensterTest::TearDown();
  }
  template <class V>
  V* OpenEigenschappen() {
    auto* w = new V(doc, shell);
    w->Toon(nullptr);
    QApplication::processEvents();
    return w;
  }
  StavenVenster* OpenStaven() {
    auto* w = new StavenVenster(doc, diensten, shell);
    w->Toon(nullptr);
    return w;
  }
  // The bar table adds bar 4 from node 3 to node 1 (a copy of bar 3's properties).
  static void VierdeStaaf(StavenVenster* t) {
    Aantal(t, "4");
    Grid(t)->Typ(KolomKnoopI, 4, "3");
    Grid(t)->Typ(KolomKnoopJ, 4, "1");
  }
  // The bar-node generator of the table: node I (or J) of bars `begin` to `eind` from node
  // `start` on, step 1.
  StaafKnoopGenerator* Genereer(StavenVenster* t, const char* begin, const char* eind, const char* start,
                                bool knoopJ) {
    Klik(t, "BitBtn4");
    auto* g = t->findChild<StaafKnoopGenerator*>("TForm6");
    if (!g) return nullptr;
    kvtest::Kind<QLineEdit>(g, "MaskEdit1")->setText(begin);
    kvtest::Kind<QLineEdit>(g, "MaskEdit2")->setText(eind);
    kvtest::Kind<QLineEdit>(g, "MaskEdit3")->setText(start);
    kvtest::Kind<QLineEdit>(g, "MaskEdit4")->setText("1");
    (knoopJ ? kvtest::Kind<QAbstractButton>(g, "RadioButton2") : kvtest::Kind<QAbstractButton>(g, "RadioButton1"))
        ->setChecked(true);
    Klik(g, "BitBtn1");
    return g;
  }
  // The split window of the table: bar 1 at 2 from node 1.
  void Deel(StavenVenster* t) {
    Klik(t, "BitBtn6");
    QPointer<StaafDelenVenster> d = OpenVenster<StaafDelenVenster>();
    ASSERT_FALSE(d.isNull());
    kvtest::Kind<QLineEdit>(d, "Edit1")->setText("2");
    Klik(d, "BitBtn1");
  }
  // Cancel of the property window (asked and confirmed): it closes and keeps the model.
  void Annuleer(EigenschappenVenster* e) {
    const std::size_t voor = shell.Berichten().size();
    shell.Antwoord(BoxAntwoord::Ja);
    QPointer<EigenschappenVenster> w = e;
    Klik(e, "BitBtn2");
    EXPECT_TRUE(w.isNull());
    for (std::size_t i = voor; i < shell.Berichten().size(); ++i) EXPECT_NE(shell.Berichten()[i].tekst, T(9425));
  }
  static StringGrid* G(QWidget* w, const char* naam) { return kvtest::Kind<StringGrid>(w, naam); }
  static int R(int b) { return b + 1; }
};

TEST_F(EigenschappenHeropenen, StaafKnoopGeneratieEindigtHetVenster2DMetOK) {
  QPointer<StaafEigenschappenVenster2D> e = OpenEigenschappen<StaafEigenschappenVenster2D>();
  G(e, "StringGrid1")->Typ(KolDichtheid, R(1), "7850");
  kvtest::Kind<QAbstractButton>(e, "CheckBox3")->setChecked(true);
  kvtest::Kind<QLineEdit>(e, "Edit1")->setText("270");  // the angle of gravity: only OK stores it
  QPointer<StavenVenster> t = OpenStaven();
  VierdeStaaf(t);
  ASSERT_NE(Genereer(t, "3", "4", "3", false), nullptr);
  EXPECT_TRUE(Gemeld(Bijgesneden(T(1211)) + " (2 beams)"));
  // The generation, the typed values and the new bar with its properties are in the model.
  ASSERT_EQ(doc.model().AantalStaven, 4);
  EXPECT_EQ(doc.model().StaafKnopen[3], (std::array<int, 2>{4, 1}));
  EXPECT_EQ(doc.model().ZwaartekrachtHoek, 270.0);
  EXPECT_EQ(doc.model().StEig.SE[0][3], 7850.0);
  EXPECT_EQ(doc.model().StEig.SE[3][0], 2.1e8);
  EXPECT_EQ(doc.model().StEig.SE[3][1], 0.01);
  // The window is open again and shows the four bars; its Cancel keeps all of it.
  ASSERT_FALSE(e.isNull());
  EXPECT_TRUE(e->isVisible());
  EXPECT_EQ(G(e, "StringGrid1")->RowCount(), R(4) + 1);
  EXPECT_EQ(G(e, "StringGrid1")->Cel(KolEModulus, R(4)), G(e, "StringGrid1")->Cel(KolEModulus, R(3)));
  Annuleer(e);
  EXPECT_EQ(doc.model().AantalStaven, 4);
  EXPECT_EQ(doc.model().StaafKnopen[3], (std::array<int, 2>{4, 1}));
  EXPECT_EQ(doc.model().ZwaartekrachtHoek, 270.0);
  EXPECT_EQ(doc.model().StEig.SE[0][3], 7850.0);
  EXPECT_EQ(doc.model().StEig.SE[3][0], 2.1e8);
}

TEST_F(EigenschappenHeropenen, StaafDelenEindigtHetVenster2DMetOK) {
  QPointer<StaafEigenschappenVenster2D> e = OpenEigenschappen<StaafEigenschappenVenster2D>();
  G(e, "StringGrid1")->Typ(KolDichtheid, R(1), "2500");
  kvtest::Kind<QAbstractButton>(e, "CheckBox3")->setChecked(true);
  kvtest::Kind<QLineEdit>(e, "Edit1")->setText("270");
  QPointer<StavenVenster> t = OpenStaven();
  Deel(t);
  ASSERT_EQ(doc.model().AantalStaven, 4);
  EXPECT_EQ(doc.model().StaafKnopen[3], (std::array<int, 2>{5, 2}));
  EXPECT_EQ(doc.model().ZwaartekrachtHoek, 270.0);
  // The new bar carries the divided bar's properties.
  EXPECT_EQ(doc.model().StEig.SE[3][0], 2.1e8);
  EXPECT_EQ(doc.model().StEig.SE[3][3], 2500.0);
  ASSERT_FALSE(e.isNull());
  EXPECT_TRUE(e->isVisible());
  EXPECT_EQ(G(e, "StringGrid1")->RowCount(), R(4) + 1);
  Annuleer(e);
  EXPECT_EQ(doc.model().AantalStaven, 4);
  EXPECT_EQ(doc.model().ZwaartekrachtHoek, 270.0);
  EXPECT_EQ(doc.model().StEig.SE[0][3], 2500.0);
  EXPECT_EQ(doc.model().StEig.SE[3][3], 2500.0);
}

// A value the window's OK refuses (a Poisson's ratio above 0.5): the generation and the
// split show that refusal and change nothing; the bar table stays as it was.
TEST_F(EigenschappenHeropenen, GeweigerdOKWeigertGeneratieEnDeling) {
  QPointer<StaafEigenschappenVenster2D> e = OpenEigenschappen<StaafEigenschappenVenster2D>();
  G(e, "StringGrid3")->Typ(2, R(2), "0.6");
  QPointer<StavenVenster> t = OpenStaven();
  Grid(t)->Typ(KolomKnoopJ, 3, "1");  // typed in the table, not yet taken by its OK
  const Model voor = doc.model();
  const std::string weigering = "Constant of Poisson of beam no.   2 has to be smaller or equal to a value of 0.5 "
                                "and has to be larger or equal to zero.";

  QPointer<StaafKnoopGenerator> g = Genereer(t, "1", "2", "3", true);
  ASSERT_FALSE(g.isNull());
  EXPECT_TRUE(Gemeld(weigering));
  EXPECT_EQ(doc.model().StaafKnopen, voor.StaafKnopen);
  EXPECT_FALSE(Gemeld(Bijgesneden(T(1212)) + " (2 beams)"));
  g->close();
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

  shell.Wis();
  Deel(t);
  EXPECT_TRUE(Gemeld(weigering));
  EXPECT_EQ(doc.model().AantalStaven, 3);
  EXPECT_EQ(doc.model().AantalKnopen, 4);
  EXPECT_EQ(doc.model().StaafKnopen, voor.StaafKnopen);

  // Both windows are as they were: the property window open, the table not ended.
  ASSERT_FALSE(e.isNull());
  EXPECT_TRUE(e->isVisible());
  ASSERT_FALSE(t.isNull());
  EXPECT_TRUE(t->IsBewerkt(KolomKnoopJ, 3));
}

// In 3D: the generation over a bar the table added and the split both end the window with
// OK (self weight stored; the added bar's shear modulus from its own Poisson's ratio, not a
// default) and open it again on the new bars.
TEST_F(EigenschappenHeropenen, Venster3DBijGeneratieEnDeling) {
  for (const bool delen : {false, true}) {
    SCOPED_TRACE(delen ? "split" : "generation");
    Model3D();
    QPointer<StaafEigenschappenVenster3D> e = OpenEigenschappen<StaafEigenschappenVenster3D>();
    G(e, "StringGrid1")->Typ(4, R(2), "0.25");
    kvtest::Kind<QAbstractButton>(e, "CheckBox1")->setChecked(true);  // self weight: only OK stores it
    EXPECT_FALSE(doc.model().EigenGewichtBerekenen);
    QPointer<StavenVenster> t = OpenStaven();
    if (delen) {
      Deel(t);
    } else {
      VierdeStaaf(t);
      ASSERT_NE(Genereer(t, "3", "4", "3", false), nullptr);
      EXPECT_EQ(doc.model().StaafKnopen[3], (std::array<int, 2>{4, 1}));
    }
    ASSERT_EQ(doc.model().AantalStaven, 4);
    EXPECT_TRUE(doc.model().EigenGewichtBerekenen);
    ExpectRel(doc.model().StEig.SE[1][1], 2.1e8 / 2.5, 1e-12);
    ExpectRel(doc.model().StEig.SE[3][0], 2.1e8, 1e-12);
    ExpectRel(doc.model().StEig.SE[3][1], 2.1e8 / 2.6, 1e-12);
    ASSERT_FALSE(e.isNull());
    EXPECT_TRUE(e->isVisible());
    EXPECT_EQ(G(e, "StringGrid1")->RowCount(), R(4) + 1);
    EXPECT_EQ(G(e, "StringGrid1")->Cel(4, R(4)), "0.300");
    Annuleer(e);
    EXPECT_EQ(doc.model().AantalStaven, 4);
    EXPECT_TRUE(doc.model().EigenGewichtBerekenen);
    ExpectRel(doc.model().StEig.SE[1][1], 2.1e8 / 2.5, 1e-12);
    ExpectRel(doc.model().StEig.SE[3][1], 2.1e8 / 2.6, 1e-12);
    t->EmergencyClose = false;
    t->close();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
}

// A bar inserted elsewhere (a plot) while the 3D window is open: the Poisson's ratio typed
// for bar 2 goes with that bar, now bar 3, and the window's OK derives each bar's shear
// modulus from its own ratio (it gave the new numbers the ratios of the old ones).
TEST_F(EigenschappenHeropenen, Venster3DPoissonVolgtIngevoegdeStaaf) {
  Model3D();
  QPointer<StaafEigenschappenVenster3D> e = OpenEigenschappen<StaafEigenschappenVenster3D>();
  G(e, "StringGrid1")->Typ(4, R(2), "0.25");
  Model& m = doc.model();
  TussenVoegenStaaf(m, 1);
  m.StaafKnopen[0] = {4, 1};
  m.StEig.SE[0] = m.StEig.SE[2];  // the section of bar 2 (now 3), ν 0.2
  m.StEig.SE[0][1] = 2.1e8 / 2.4;
  Klik(e, "BitBtn1");
  QApplication::processEvents();
  EXPECT_TRUE(e.isNull() || !e->isVisible());  // OK passed
  ASSERT_EQ(m.AantalStaven, 4);
  ExpectRel(m.StEig.SE[0][1], 2.1e8 / 2.4, 1e-12);
  ExpectRel(m.StEig.SE[1][1], 2.1e8 / 2.6, 1e-12);
  ExpectRel(m.StEig.SE[2][1], 2.1e8 / 2.5, 1e-12);
  ExpectRel(m.StEig.SE[3][1], 2.1e8 / 2.6, 1e-12);
}

}  // namespace

}  // namespace eigenschappenheropenen_test

// The 3D load tables: one load of each kind typed into its table on a cantilever, then the
// 3D solver against hand results; the projection conversion applied once; Cancel giving
// back every case, also after a count grew; the checks of OK; the bar-load kind chooser.

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QMdiArea>
#include <QPointer>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabBar>
#include <QTableWidgetItem>

#include <array>
#include <type_traits>

#include "calculation/ui/document.h"
#include "input2d/ui/tabelhulp.h"
#include "loads3d/belastingen3d.h"
#include "loads3d/ui/knoopbelastingvenster3d.h"
#include "loads3d/ui/puntlastvenster3d.h"
#include "loads3d/ui/staafbelastingkiezer3d.h"
#include "loads3d/ui/temperatuurbelastingvenster3d.h"
#include "loads3d/ui/verdeeldebelastingvenster3d.h"
#include "loads3d/ui/willekeurigebelastingvenster3d.h"
#include "report/echo3d.h"
#include "solver3d/berekening3d.h"
#include "support/kind.h"
#include "support/modelbouwer3d.h"
#include "windows/ui/gevalkeuze.h"
#include "windows/ui/openvensters.h"
#include "windows/ui/vensterdiensten.h"

namespace {

using kvtest::T;

// kN and m; equal bending stiffness in both planes, so that the hand results do not
// depend on the orientation of the local axes.
constexpr double E = 2.1e8, G = 8.1e7, A = 5e-3, It = 2e-7, I = 8e-5, L = 4.0;

class LastTabellen3D : public kvtest::TabelVensterTest {
 protected:
  /// A cantilever along X from node 1 (fixed) to node 2, `gevallen` base cases.
  void Uitkraging(int gevallen) {
    kvtest3d::ModelBouwer3D b(gevallen);
    b.Knoop(0, 0, 0);
    b.Knoop(L, 0, 0);
    b.Staaf(1, 2, E, G, A, It, I, I);
    b.Inklemming(1);
    b.m.Eenheden = {1, 1};
    doc.model() = b.m;
  }
  template <class V>
  V* Open() {
    V* w = nullptr;
    if constexpr (std::is_constructible_v<V, Document&, const VensterDiensten&, Shell&>)
      w = new V(doc, diensten, shell);
    else
      w = new V(doc, shell);
    w->Toon(nullptr);
    return w;
  }
  // The services of the windows: none (a test sets those it watches).
  VensterDiensten diensten;
};

TEST_F(LastTabellen3D, ElkeSoortDoorDeTabellenBerekend) {
  Uitkraging(5);
  // 1. A node load Fz = −10 at the free end, case 1.
  {
    QPointer<KnoopBelastingVenster3D> w = Open<KnoopBelastingVenster3D>();
    EXPECT_EQ(w->windowTitle().toStdString(), "Input nodal loads 3D frame; (in relation to global system of axes)");
    EXPECT_EQ(Grid(w)->Cel(4, 1), " [kN.m]");
    TypCel(Grid(w), 3, 3, "-10");
    Klik(w, "BitBtn1");
    ASSERT_TRUE(w.isNull());
  }
  // 2. A uniform load along global Z of −2 kN/m, case 2.
  {
    QPointer<VerdeeldeBelastingVenster3D> w = Open<VerdeeldeBelastingVenster3D>();
    kvtest::Kind<QTabBar>(w, "TabSet1")->setCurrentIndex(1);
    StringGrid* g = Grid(w);
    EXPECT_EQ(g->Cel(VerdeeldeBelastingVenster3D::KolomLengte, 2), " 4.000E+00");
    TypCel(g, VerdeeldeBelastingVenster3D::KolomWaarde(QIZ), 2, "-2");
    TypCel(g, VerdeeldeBelastingVenster3D::KolomWaarde(QJZ), 2, "-2,0");
    TypCel(g, VerdeeldeBelastingVenster3D::KolomGlobaal, 2, "Y");
    Klik(w, "BitBtn1");
    ASSERT_TRUE(w.isNull());
  }
  // 3. A mean temperature rise of 20 degrees with a coefficient of 1.2E-5, case 3.
  {
    QPointer<TemperatuurBelastingVenster3D> w = Open<TemperatuurBelastingVenster3D>();
    StringGrid* g = Grid(w);
    EXPECT_EQ(g->Cel(4, 2), "  1.0000");  // a coefficient not given is 1.0
    kvtest::Kind<QTabBar>(w, "TabSet1")->setCurrentIndex(2);
    TypCel(g, 1, 2, "20");
    TypCel(g, 4, 2, "1.2");
    Klik(w, "BitBtn1");
    ASSERT_TRUE(w.isNull());
    EXPECT_TRUE(doc.model().TemperatuurBelasting3DAanwezig);
  }
  // 4. A point load of −5 along global Z at 1 m from node I, case 4.
  {
    QPointer<PuntLastVenster3D> w = Open<PuntLastVenster3D>();
    kvtest::Kind<QTabBar>(w, "TabSet1")->setCurrentIndex(3);
    kvtest::Kind<QTabBar>(w, "TabbedNotebook1")->setCurrentIndex(2);
    Aantal(w, "1");
    StringGrid* g = Grid(w);
    ASSERT_EQ(g->RowCount(), 3);
    TypCel(g, PuntLastVenster3D::KolomStaaf, 2, "1");
    EXPECT_EQ(g->Cel(PuntLastVenster3D::KolomKnoopJ, 2), "2");
    TypCel(g, PuntLastVenster3D::KolomPlaats, 2, "1");
    TypCel(g, PuntLastVenster3D::KolomGrootte, 2, "-5");
    TypCel(g, PuntLastVenster3D::KolomGlobaal, 2, "Y");
    Klik(w, "BitBtn1");
    ASSERT_TRUE(w.isNull());
  }
  // 5. An arbitrary load along global Z rising from 0 at node I to −3 kN/m at node J, case 5.
  {
    QPointer<WillekeurigeBelastingVenster3D> w = Open<WillekeurigeBelastingVenster3D>();
    kvtest::Kind<QTabBar>(w, "TabSet1")->setCurrentIndex(4);
    kvtest::Kind<QTabBar>(w, "TabbedNotebook1")->setCurrentIndex(2);
    StringGrid* g = Grid(w);
    TypCel(g, WillekeurigeBelastingVenster3D::KolomGlobaal, 2, "y");
    TypCel(g, WillekeurigeBelastingVenster3D::KolomPlaats(2), 2, "4");
    TypCel(g, WillekeurigeBelastingVenster3D::KolomWaarde(2), 2, "-3");
    Klik(w, "BitBtn1");
    ASSERT_TRUE(w.isNull());
    EXPECT_TRUE(doc.model().WillekeurigeBelasting3DAanwezig);
  }
  ASSERT_TRUE(shell.Berichten().empty()) << shell.Berichten().front().tekst;

  OpnameShell reken;
  Resultaten3D r;
  ASSERT_TRUE(BerekenConstructie3D(doc.model(), {}, reken, r));
  const double EI = E * I;
  auto uz = [&](int slot) { return r.Verplaatsing(slot, 2)[2]; };
  ExpectRel(uz(0), -10 * L * L * L / (3 * EI), 1e-9);
  ExpectRel(uz(1), -2 * L * L * L * L / (8 * EI), 1e-9);
  ExpectRel(r.OplegReactie(1, 1)[2], 2 * L, 1e-9);
  ExpectRel(r.Verplaatsing(2, 2)[0], 1.2e-5 * 20 * L, 1e-9);
  EXPECT_NEAR(uz(2), 0.0, 1e-12);
  ExpectRel(uz(3), -5 * 1.0 * 1.0 * (3 * L - 1.0) / (6 * EI), 1e-9);
  ExpectRel(uz(4), -3 * 11 * L * L * L * L / (120 * EI), 1e-9);
  // The report's input echo lists the point, temperature and arbitrary loads.
  instellingen().RTFUitvoer = false;
  doc.model().StatischeBerekening3D = true;
  const std::string echo =
      EchoInvoer3DTekst(map.bestand("frame.k3u"), doc.model(), instellingen(), EchoDoel::Berekening);
  for (int kop : {2891, 2893, 2834}) EXPECT_NE(echo.find(T(kop)), std::string::npos) << kop;
}

// The GLOBAL and LOCAL buttons show the axes the loads are given in; bars without a load
// do not count, and a case without loads whose bars differ shows the default, global.
TEST_F(LastTabellen3D, AssenknoppenVolgenDeBelasteStaven) {
  struct Geval {
    const char* naam;
    std::array<bool, 3> belast, globaal;
    bool knop1, knop2;
  };
  const Geval gevallen[] = {
      {"belast globaal, onbelast lokaal", {true, true, false}, {true, true, false}, true, false},
      {"belast lokaal, onbelast globaal", {false, true, false}, {true, false, true}, false, true},
      {"belast gemengd", {true, true, false}, {true, false, false}, false, false},
      {"onbelast gemengd", {false, false, false}, {true, false, false}, true, false},
      {"onbelast lokaal", {false, false, false}, {false, false, false}, false, true},
  };
  for (const Geval& g : gevallen) {
    SCOPED_TRACE(g.naam);
    kvtest3d::ModelBouwer3D b(1);
    for (int k = 0; k < 4; ++k) b.Knoop(L * k, 0, 0);
    for (int s = 1; s <= 3; ++s) b.Staaf(s, s + 1, E, G, A, It, I, I);
    b.Inklemming(1);
    b.m.Eenheden = {1, 1};
    doc.model() = b.m;
    for (int s = 1; s <= 3; ++s) {
      ZetVerdeeldGlobaal3D(doc.model(), 1, s, g.globaal[s - 1]);
      if (g.belast[s - 1]) ZetVerdeeldeWaarde3D(doc.model(), 1, s, QIZ, -2.0);
    }
    QPointer<VerdeeldeBelastingVenster3D> w = Open<VerdeeldeBelastingVenster3D>();
    EXPECT_EQ(kvtest::Kind<QAbstractButton>(w, "RadioButton1")->isChecked(), g.knop1);
    EXPECT_EQ(kvtest::Kind<QAbstractButton>(w, "RadioButton2")->isChecked(), g.knop2);
    shell.Antwoord(BoxAntwoord::Ja);
    Klik(w, "BitBtn2");
    ASSERT_TRUE(w.isNull());
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
}

TEST_F(LastTabellen3D, ConversieEenmaalInDeTabel) {
  // Bar 1 from (0,0,0) to (3,0,4): a Z load per length of the X-Y projection is 3/5 of it
  // per length of bar.
  kvtest3d::ModelBouwer3D b(1);
  b.Knoop(0, 0, 0);
  b.Knoop(3, 0, 4);
  b.Staaf(1, 2, E, G, A, It, I, I);
  b.m.Eenheden = {1, 1};
  doc.model() = b.m;
  QPointer<VerdeeldeBelastingVenster3D> w = Open<VerdeeldeBelastingVenster3D>();
  StringGrid* g = Grid(w);
  const int qi = VerdeeldeBelastingVenster3D::KolomWaarde(QIZ), knop = VerdeeldeBelastingVenster3D::KolomConversie(2);
  TypCel(g, qi, 2, "-10");
  auto druk = [&] { emit g->cellClicked(2 - g->FixedRows(), knop - g->FixedCols()); };
  druk();  // the option is off: nothing
  EXPECT_EQ(VerdeeldeWaarde3D(doc.model(), 1, 1, QIZ), -10);
  kvtest::Kind<QAbstractButton>(w, "CheckBox1")->setChecked(true);
  druk();
  EXPECT_DOUBLE_EQ(VerdeeldeWaarde3D(doc.model(), 1, 1, QIZ), -6);
  EXPECT_EQ(g->Cel(qi, 2), "-6.000E+00");
  EXPECT_EQ(g->Cel(knop, 2), "  [X]");
  EXPECT_EQ(g->Cel(VerdeeldeBelastingVenster3D::KolomGlobaal, 2), T(2892));
  // Typing into the converted direction takes what is typed; a new press multiplies once.
  TypCel(g, qi, 2, "-5");
  EXPECT_EQ(g->Cel(knop, 2), "  [ ]");
  EXPECT_DOUBLE_EQ(VerdeeldeWaarde3D(doc.model(), 1, 1, QIZ), -5);
  druk();
  EXPECT_DOUBLE_EQ(VerdeeldeWaarde3D(doc.model(), 1, 1, QIZ), -3);
  druk();
  EXPECT_DOUBLE_EQ(VerdeeldeWaarde3D(doc.model(), 1, 1, QIZ), -5);
  Klik(w, "BitBtn1");
  EXPECT_TRUE(w.isNull());
}

TEST_F(LastTabellen3D, AnnulerenGeeftElkGevalTerug) {
  Uitkraging(2);
  doc.model().KnoopBelastingen[1][6 + 2] = 4.0;
  const Model voor = doc.model();
  {
    QPointer<KnoopBelastingVenster3D> w = Open<KnoopBelastingVenster3D>();
    TypCel(Grid(w), 1, 3, "7");
    kvtest::Kind<QTabBar>(w, "TabSet1")->setCurrentIndex(1);
    TypCel(Grid(w), 3, 3, "9");
    EXPECT_EQ(KnoopBelasting3D(doc.model(), 2, 2, 2), 9.0);
    shell.Antwoord(BoxAntwoord::Ja);
    Klik(w, "BitBtn2");
    ASSERT_TRUE(w.isNull());
    EXPECT_EQ(doc.model().KnoopBelastingen, voor.KnoopBelastingen);
  }
  {
    // Counts grown in two cases, then Cancel: the lists and counts as at opening.
    QPointer<PuntLastVenster3D> w = Open<PuntLastVenster3D>();
    Aantal(w, "3");
    kvtest::Kind<QTabBar>(w, "TabSet1")->setCurrentIndex(1);
    kvtest::Kind<QTabBar>(w, "TabbedNotebook1")->setCurrentIndex(1);
    Aantal(w, "2");
    EXPECT_EQ(AantalPuntlasten(doc.model(), 2, 1), 2);
    shell.Antwoord(BoxAntwoord::Ja);
    Klik(w, "BitBtn2");
    ASSERT_TRUE(w.isNull());
    EXPECT_EQ(doc.model().AantalPuntlasten3D, voor.AantalPuntlasten3D);
    EXPECT_EQ(doc.model().Puntlasten3D.size(), voor.Puntlasten3D.size());
  }
}

TEST_F(LastTabellen3D, PuntlastenOKWeigertEnAantalHeeftGrens) {
  Uitkraging(2);
  QPointer<PuntLastVenster3D> w = Open<PuntLastVenster3D>();
  Aantal(w, "99999");
  EXPECT_EQ(AantalPuntlasten(doc.model(), 1, 0), 0);
  EXPECT_NE(shell.Berichten().back().tekst.find("9999"), std::string::npos);
  // A new load is on no bar: OK refuses with its case, direction and position.
  kvtest::Kind<QTabBar>(w, "TabSet1")->setCurrentIndex(1);
  kvtest::Kind<QTabBar>(w, "TabbedNotebook1")->setCurrentIndex(1);
  Aantal(w, "1");
  kvtest::Kind<QTabBar>(w, "TabSet1")->setCurrentIndex(0);
  Klik(w, "BitBtn1");
  ASSERT_FALSE(w.isNull());
  EXPECT_TRUE(Gemeld("For base load case 2 in Y-direction. Beam number at position no. 1 has to be larger than zero."));
  EXPECT_EQ(w->GevalGetoond(), 2);
  EXPECT_EQ(w->Richting(), 1);
  // A load at the bar's end is refused too.
  StringGrid* g = Grid(w);
  TypCel(g, PuntLastVenster3D::KolomStaaf, 2, "1");
  TypCel(g, PuntLastVenster3D::KolomGrootte, 2, "3");
  TypCel(g, PuntLastVenster3D::KolomPlaats, 2, "4");
  Klik(w, "BitBtn1");
  ASSERT_FALSE(w.isNull());
  EXPECT_TRUE(Gemeld("For base load case 2 in Y-direction. Place of point load at position no.  1 has to be smaller "
                     "than the length of the beam."));
  TypCel(g, PuntLastVenster3D::KolomPlaats, 2, "3.5");
  Klik(w, "BitBtn1");
  EXPECT_TRUE(w.isNull());
}

TEST_F(LastTabellen3D, TemperatuurAlleenCoefficientIsGeenBelasting) {
  Uitkraging(1);
  QPointer<TemperatuurBelastingVenster3D> w = Open<TemperatuurBelastingVenster3D>();
  TypCel(Grid(w), 4, 2, "1.2");
  Klik(w, "BitBtn1");
  ASSERT_TRUE(w.isNull());
  EXPECT_FALSE(doc.model().TemperatuurBelasting3DAanwezig);
  EXPECT_EQ(TemperatuurWaarde3D(doc.model(), 1, 1, 3), 1.2);
}

TEST_F(LastTabellen3D, KeuzeOpentSoortenEnMeldtAardbeving) {
  Uitkraging(2);
  doc.model().Puntlasten3D.resize(3);
  doc.model().AantalPuntlasten3D.resize(3);
  doc.model().Puntlasten3D[1][0].push_back({1, 1.0, 2.0, 0, true});
  doc.model().AantalPuntlasten3D[1][0] = 1;
  auto* k = new StaafBelastingKiezer3D(doc, diensten, shell, nullptr);
  QPointer<StaafBelastingKiezer3D> kp = k;
  k->show();
  EXPECT_EQ(k->RadioButton[3]->toolTip().toStdString(), T(2562));
  EXPECT_EQ(k->RadioButton[1]->toolTip().toStdString(), T(2563));
  // The earthquake kind is there but says that its window is not available yet.
  k->RadioButton[5]->setChecked(true);
  k->OpenClick();
  ASSERT_FALSE(shell.Berichten().empty());
  EXPECT_EQ(shell.Berichten().back().tekst, "The earthquake load window is not available yet.");
  k->OpenSoort(1);
  k->OpenSoort(4);
  ASSERT_NE(k->Editor(1), nullptr);
  ASSERT_NE(k->Editor(4), nullptr);
  EXPECT_FALSE(k->RadioButton[1]->isEnabled());
  // Close gives each table its OK.
  EXPECT_TRUE(k->SluitenClick());
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(kp.isNull());
  EXPECT_EQ(OpenVenster<VerdeeldeBelastingVenster3D>(), nullptr);
  EXPECT_EQ(OpenVenster<WillekeurigeBelastingVenster3D>(), nullptr);
  // With the service the earthquake kind opens its window, and says nothing.
  int aardbeving = 0;
  diensten.OpenAardbevingsBelasting = [&aardbeving] { ++aardbeving; };
  k = new StaafBelastingKiezer3D(doc, diensten, shell, nullptr);
  kp = k;
  k->show();
  EXPECT_EQ(k->RadioButton[5]->toolTip().toStdString().find("not available"), std::string::npos);
  shell.Wis();
  k->RadioButton[5]->setChecked(true);
  k->OpenClick();
  EXPECT_EQ(aardbeving, 1);
  EXPECT_TRUE(shell.Berichten().empty());
  EXPECT_TRUE(k->SluitenClick());
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(kp.isNull());
}

}  // namespace

namespace {

// The hints of the point-load and arbitrary-load cells: the row's copy columns, the distance
// to the shear centre, the values; a bar of U section says where its shear centre lies.
TEST_F(LastTabellen3D, CelHintsMetHetDwarskrachtcentrumVanEenUProfiel) {
  kvtest3d::ModelBouwer3D b(1);
  b.Knoop(0, 0, 0);
  b.Knoop(L, 0, 0);
  b.Knoop(2 * L, 0, 0);
  b.Staaf(1, 2, E, G, A, It, I, I);
  b.Staaf(2, 3, E, G, A, It, I, I);
  b.Inklemming(1);
  b.m.Eenheden = {1, 1};
  b.m.StEig.EC3UVormigeDoorsnede = {false, true};
  b.m.StEig.EC3UYm = {0, 21.25};
  doc.model() = b.m;
  const std::string u = "This beam has an U-shaped cross-section; shear force centre does not coincide with centre "
                        "of gravity, dist. Ym = 21.250 [mm]";
  auto hint = [](StringGrid* g, int kol, int rij) {
    QTableWidgetItem* i = g->item(rij - g->FixedRows(), kol - g->FixedCols());
    return i ? i->toolTip().toStdString() : std::string("(none)");
  };
  {
    QPointer<PuntLastVenster3D> w = Open<PuntLastVenster3D>();
    Aantal(w, "2");
    StringGrid* g = Grid(w);
    TypCel(g, PuntLastVenster3D::KolomStaaf, 2, "1");
    TypCel(g, PuntLastVenster3D::KolomStaaf, 3, "2");
    EXPECT_EQ(hint(g, PuntLastVenster3D::KolomKnoopI, 2), T(440));
    EXPECT_EQ(hint(g, PuntLastVenster3D::KolomAfstDC, 2), T(4914));
    EXPECT_EQ(hint(g, PuntLastVenster3D::KolomGrootte, 2),
        "Input point load beam loads; 'scientific' and/or 'floating point' number notation");
    for (int k : {PuntLastVenster3D::KolomKnoopI, PuntLastVenster3D::KolomGrootte, PuntLastVenster3D::KolomAfstDC})
      EXPECT_EQ(hint(g, k, 3), u) << k;
    w->EmergencyClose = false;
    w->close();
  }
  {
    QPointer<WillekeurigeBelastingVenster3D> w = Open<WillekeurigeBelastingVenster3D>();
    StringGrid* g = Grid(w);
    using W = WillekeurigeBelastingVenster3D;
    EXPECT_EQ(hint(g, W::KolomLengte, 2), T(440));
    EXPECT_EQ(hint(g, W::KolomAfstDC, 2), T(4914));
    EXPECT_EQ(hint(g, W::KolomWaarde(1), 2), "Input arbitrary distributed beam loads; 'scientific' and/or 'floating "
                                             "point' number notation");
    EXPECT_EQ(hint(g, W::KolomLengte, 3), T(440));
    EXPECT_EQ(hint(g, W::KolomAfstDC, 3), u);
    EXPECT_EQ(hint(g, W::KolomPlaats(1), 3), u);
    w->EmergencyClose = false;
    w->close();
  }
}

// In the workspace of a 1366 × 768 screen the column beside the grid of the point loads
// needs no scrolling: its picture shrinks, its proportions kept, and every button and field
// keeps its own height.
TEST_F(LastTabellen3D, KolomNaastDePuntlastenZonderSchuifbalk) {
  Uitkraging(1);
  QMdiArea werkblad;
  werkblad.resize(1366, 660);  // a 1366 × 768 screen less the main window's bars
  werkblad.show();
  QPointer<PuntLastVenster3D> w = new PuntLastVenster3D(doc, shell);
  w->Toon(&werkblad);
  QApplication::processEvents();
  auto* kolom = kvtest::Kind<QScrollArea>(w, "ZijKolom");
  EXPECT_EQ(kolom->verticalScrollBar()->maximum(), 0);
  auto* plaatje = kvtest::Kind<QLabel>(w, "Image2");
  EXPECT_TRUE(plaatje->isVisible());
  EXPECT_GE(plaatje->height(), plaatje->minimumSizeHint().height());
  EXPECT_TRUE(kolom->viewport()->rect().contains(plaatje->geometry().translated(plaatje->parentWidget()->pos())));
  for (const QAbstractButton* b : kolom->widget()->findChildren<QAbstractButton*>()) {
    if (!b->isVisibleTo(w)) continue;
    EXPECT_GE(b->height(), b->sizeHint().height()) << b->objectName().toStdString();
  }
  w->close();
}

}  // namespace

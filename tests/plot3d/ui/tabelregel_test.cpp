// One rule for every edit made outside an open table (the graphical input of the 2D and 3D
// windows, their dialogs, the 3D window's Cancel, the grid-plane copy, the generators): the
// open table first ends with its OK, then the model is written, then the table opens again
// on it. So the table's Cancel afterwards keeps the edit, except a generation by the
// table's own generator, which its Cancel takes back; and a table that refuses its OK (a
// cell that cannot be read) refuses the edit, which then changes nothing.
#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

#include <functional>
#include <type_traits>

#include "calculation/ui/document.h"
#include "draw2d/plotcoordinaten.h"
#include "input2d/ui/knopenvenster2d.h"
#include "input2d/ui/tabelhulp.h"
#include "input3d/ui/aansluitingengenerator3d.h"
#include "input3d/ui/knopenvenster3d.h"
#include "loads3d/belastingen3d.h"
#include "loads3d/ui/puntlastvenster3d.h"
#include "loads3d/ui/temperatuurbelastingvenster3d.h"
#include "loads3d/ui/verdeeldebelastingvenster3d.h"
#include "model/tabellenopmaat.h"
#include "plot2d/ui/geometrievenster2d.h"
#include "plot3d/ui/geometrievenster3d.h"
#include "plot3d/ui/knoopvenster3d.h"
#include "plot3d/ui/rastervlakvenster3d.h"
#include "support/kind.h"
#include "support/modelbouwer2d.h"
#include "support/modelbouwer3d.h"
#include "support/modelvergelijking.h"
#include "tables/ui/aansluitingenvenster.h"
#include "tables/ui/excentriciteitenvenster.h"
#include "windows/ui/openvensters.h"
#include "windows/ui/stringgrid.h"
#include "windows/ui/vensterdiensten.h"

namespace tabelregel_test {
namespace {

class TabelRegel : public kvtest::TabelVensterTest {
 protected:
  // The services of the windows: a test sets those it watches.
  VensterDiensten diensten;
  void SetUp() override {
    TabelVensterTest::SetUp();
    instellingen().SnapStaaf.Ingeschakeld = false;
    instellingen().Beeldvullend = false;
    GeometrieVenster2D::RasterZichtbaar = false;
  }
  void TearDown() override {
    SluitAlles();
    GeometrieVenster2D::RasterZichtbaar = true;
    TabelVensterTest::TearDown();
  }
  void SluitAlles() {
    for (QWidget* w : QApplication::topLevelWidgets())
      if (auto* t = qobject_cast<TabelVenster*>(w)) t->EmergencyClose = false;
    for (QWidget* w : QApplication::topLevelWidgets()) w->close();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
  // A portal in the X-Z plane, 6 wide and 4 high, its feet fixed; one base case with a
  // point load along X on bar 2.
  static Model Portaal3D() {
    kvtest3d::ModelBouwer3D b(1);
    const int k1 = b.Knoop(0, 0, 0), k2 = b.Knoop(0, 0, 4), k3 = b.Knoop(6, 0, 4), k4 = b.Knoop(6, 0, 0);
    b.Staaf(k1, k2, 2e8, 8e7, 0.01, 1e-5, 1e-4, 1e-4);
    b.Staaf(k2, k3, 2e8, 8e7, 0.01, 1e-5, 1e-4, 1e-4);
    b.Staaf(k3, k4, 2e8, 8e7, 0.01, 1e-5, 1e-4, 1e-4);
    b.Inklemming(k1);
    b.Inklemming(k4);
    b.PuntLast(1, 0, Puntlast3D{2, 1.0, 5.0, 0, true});
    b.m.Eenheden = {1, 1};
    b.m.StatischeBerekening3D = true;
    return b.m;
  }
  // The same portal in 2D.
  static Model Portaal2D() {
    kvtest::ModelBouwer2D b;
    b.m.StatischeBerekening = true;
    const int k1 = b.Knoop(0, 0), k2 = b.Knoop(0, 4), k3 = b.Knoop(6, 4), k4 = b.Knoop(6, 0);
    b.Staaf(k1, k2, 2e8, 0.01, 1e-4);
    b.Staaf(k2, k3, 2e8, 0.01, 1e-4);
    b.Staaf(k3, k4, 2e8, 0.01, 1e-4);
    b.Inklemming(k1);
    b.m.RolHoek.assign(5, VrijeWaarde);
    b.m.RolOplegging.assign(5, false);
    return b.m;
  }
  GeometrieVenster3D* Plot3D() {
    doc.sessie().PlotType = PlotSoort::Geometrie;
    GeometrieVenster3D* v = GeometrieVenster3D::Open(doc, diensten, nullptr, shell);
    v->resize(1000, 700);
    bool klaar = false;
    auto c = QObject::connect(v, &GeometrieVenster3D::Getekend, [&] { klaar = true; });
    v->FormPaint();
    EXPECT_TRUE(QTest::qWaitFor([&] { return klaar; }, 3000));
    QObject::disconnect(c);
    return v;
  }
  GeometrieVenster2D* Plot2D() {
    GeometrieVenster2D* v = GeometrieVenster2D::Open(doc, diensten, nullptr, shell);
    v->resize(900, 700);
    bool klaar = false;
    auto c = QObject::connect(v, &GeometrieVenster2D::Getekend, [&] { klaar = true; });
    v->FormPaint();
    EXPECT_TRUE(QTest::qWaitFor([&] { return klaar; }, 3000));
    QObject::disconnect(c);
    doc.model().SnapGrootte = 0.1;
    return v;
  }
  static QPoint Pixel3D(int knoop) {
    const Punt p = OpenVenster<GeometrieVenster3D>()->LaatsteTekening().knoopPosities.at(static_cast<std::size_t>(knoop));
    return {p.x, p.y};
  }
  static QPoint Pixel2D(double x, double y) {
    const GeometrieVenster2D* v = OpenVenster<GeometrieVenster2D>();
    const Punt p = WereldNaarScherm(v->Plot(), x, y);
    return {p.x + v->Plot().TekenGebiedLinks, p.y + v->Plot().TekenGebiedBoven};
  }
  static void Knop(QWidget* w, const char* naam) {
    auto* k = kvtest::Kind<QAbstractButton>(w, naam);
    ASSERT_NE(k, nullptr) << naam;
    QTest::mouseClick(k, Qt::LeftButton);
  }
  static void Zet(QWidget* w, const char* naam, const char* tekst) {
    auto* e = kvtest::Kind<QLineEdit>(w, naam);
    ASSERT_NE(e, nullptr) << naam;
    e->setText(tekst);
  }
  template <class V>
  TabelVenster* Tabel() {
    V* t = nullptr;
    if constexpr (std::is_constructible_v<V, Document&, const VensterDiensten&, Shell&>)
      t = new V(doc, diensten, shell);
    else
      t = new V(doc, shell);
    t->Toon(nullptr);
    return t;
  }
  // A 3D table of tables/ on the test's document, with its generator G when the table
  // does not make its own.
  template <class V, class G = void>
  TabelVenster* Tweeling3D() {
    auto* t = new V(doc, Dimensie::DrieD, shell);
    if constexpr (!std::is_void_v<G>)
      t->MaakGenerator = [this](V& v) -> GeneratorVenster* { return new G(v.document(), shell, &v); };
    t->Toon(nullptr);
    return t;
  }
};

// An edit made elsewhere beside an open table.
struct Bewerking {
  const char* naam;
  std::function<void()> opzet;                  // the model and the windows before the table opens
  std::function<TabelVenster*()> tabel;         // the table, opened beside them
  int kol, rij;                                  // a cell of the table; `fout` typed there, its OK refuses
  std::function<void(TabelVenster*)> bewerk;    // the edit
  const char* fout = "1e";
  // The table's own generator: its Cancel asks and takes the generation back.
  bool eigenGenerator = false;
};

TEST_F(TabelRegel, AnEditElsewhereEndsTheOpenTableFirst) {
  const auto portaal3D = [this] { doc.model() = Portaal3D(); };
  const auto plot3D = [this] {
    doc.model() = Portaal3D();
    Plot3D();
  };
  const auto plot2D = [this] {
    doc.model() = Portaal2D();
    Plot2D();
  };
  const auto knopen3D = [this] { return Tabel<KnopenVenster3D>(); };
  const auto knopen2D = [this] { return Tabel<KnopenVenster2D>(); };
  const Bewerking bewerkingen[] = {
      {"3D new node", plot3D, knopen3D, 1, 1,
       [](TabelVenster*) {
         auto* v = OpenVenster<GeometrieVenster3D>();
         Zet(v, "Edit11", "9"), Zet(v, "Edit13", "0"), Zet(v, "Edit14", "9");
         Knop(v, "Button1");
       }},
      {"3D bar by two clicks", plot3D, knopen3D, 1, 1,
       [](TabelVenster*) {
         auto* v = OpenVenster<GeometrieVenster3D>();
         Knop(v, "SpeedButton1");
         v->Klik(Pixel3D(1));
         v->Klik(Pixel3D(3));
       }},
      {"3D support click", plot3D, knopen3D, 1, 1,
       [](TabelVenster*) {
         auto* v = OpenVenster<GeometrieVenster3D>();
         Knop(v, "SpeedButton3");
         Knop(v, "SpeedButton6");
         v->Klik(Pixel3D(2));
       }},
      {"3D delete of a selected bar", plot3D, knopen3D, 1, 1,
       [](TabelVenster*) {
         auto* v = OpenVenster<GeometrieVenster3D>();
         Knop(v, "SpeedButton1");
         const QPoint a = Pixel3D(2), b = Pixel3D(3);
         v->Klik((a + b) / 2, true);
         v->DeleteToets();
       }},
      {"3D node dialog", plot3D, knopen3D, 1, 1,
       [this](TabelVenster*) {
         auto* v = OpenVenster<GeometrieVenster3D>();
         KnoopVenster3D* d = KnoopVenster3D::Open(v->document(), v, shell, 3);
         kvtest::Kind<QLineEdit>(d, "Edit1")->setText("7");
         Klik(d, "BitBtn1");
       }},
      {"3D grid plane copy", plot3D, knopen3D, 1, 1,
       [this](TabelVenster*) {
         auto* v = OpenVenster<GeometrieVenster3D>();
         v->Vlak().Vlakkeuze = 1;
         RasterVlakVenster3D* d = RasterVlakVenster3D::Open(v->document(), *v, shell);
         kvtest::Kind<QLineEdit>(d, "Edit2")->setText("0");
         kvtest::Kind<QLineEdit>(d, "Edit3")->setText("8");
         shell.Antwoord(BoxAntwoord::Ja);
         d->KopieerClick();
       }},
      // The window's Cancel puts back the model of its opening: a node added before the
      // table opened goes, and the table's Cancel must not bring it back.
      {"3D window Cancel",
       [this, plot3D] {
         plot3D();
         auto* v = OpenVenster<GeometrieVenster3D>();
         Zet(v, "Edit11", "9"), Zet(v, "Edit13", "0"), Zet(v, "Edit14", "9");
         Knop(v, "Button1");
       },
       knopen3D, 1, 1,
       [this](TabelVenster*) {
         shell.Antwoord(BoxAntwoord::Ja);
         Knop(OpenVenster<GeometrieVenster3D>(), "BitBtn8");
       }},
      {"2D node by click", plot2D, knopen2D, 1, 1,
       [](TabelVenster*) {
         auto* v = OpenVenster<GeometrieVenster2D>();
         Knop(v, "SpeedButton8");
         v->Klik(Pixel2D(3, 0), false);
       }},
      {"2D bar by two clicks", plot2D, knopen2D, 1, 1,
       [](TabelVenster*) {
         auto* v = OpenVenster<GeometrieVenster2D>();
         Knop(v, "SpeedButton9");
         v->Klik(Pixel2D(0, 0), false);
         v->Klik(Pixel2D(6, 4), false);
       }},
      {"3D distributed load generator", portaal3D, [this] { return Tabel<VerdeeldeBelastingVenster3D>(); },
       VerdeeldeBelastingVenster3D::KolomWaarde(QIX), 2,
       [](TabelVenster* t) {
         Klik(t, "BitBtn3");
         QWidget* g = static_cast<LastTabel3D*>(t)->Generator;
         ASSERT_NE(g, nullptr);
         Zet(g, "MaskEdit1", "2"), Zet(g, "MaskEdit3", "3"), Zet(g, "MaskEdit5", "-2,5");
         Klik(g, "BitBtn1");
       },
       "1e", true},
      {"3D temperature load generator", portaal3D, [this] { return Tabel<TemperatuurBelastingVenster3D>(); }, 1, 2,
       [](TabelVenster* t) {
         Klik(t, "BitBtn3");
         QWidget* g = static_cast<LastTabel3D*>(t)->Generator;
         ASSERT_NE(g, nullptr);
         Zet(g, "MaskEdit2", "20");
         Klik(g, "BitBtn1");
       },
       "1e", true},
      {"3D point load generator", portaal3D, [this] { return Tabel<PuntLastVenster3D>(); },
       PuntLastVenster3D::KolomGrootte, 2,
       [](TabelVenster* t) {
         Klik(t, "BitBtn3");
         QWidget* g = static_cast<LastTabel3D*>(t)->Generator;
         ASSERT_NE(g, nullptr);
         Zet(g, "MaskEdit2", "1"), Zet(g, "MaskEdit3", "3"), Zet(g, "MaskEdit4", "1");
         Zet(g, "MaskEdit5", "-4"), Zet(g, "MaskEdit6", "y");
         Klik(g, "BitBtn1");
       },
       "1e", true},
      {"3D bar connection generator", portaal3D, [this] { return Tweeling3D<AansluitingenVenster, AansluitingenGenerator3D>(); }, 2, 1,
       [](TabelVenster* t) {
         Klik(t, "BitBtn3");
         auto* g = qobject_cast<AansluitingenGenerator3D*>(static_cast<AansluitingenVenster*>(t)->Generator);
         ASSERT_NE(g, nullptr);
         Zet(g, "MaskEdit1", "1-2");
         g->Code->button(6)->setChecked(true);
         g->Einde->button(1)->setChecked(true);
         g->GenereerClick();
       },
       "12", true},
      {"3D eccentricity generator", portaal3D, [this] { return Tweeling3D<ExcentriciteitenVenster>(); }, 3, 2,
       [](TabelVenster* t) {
         Klik(t, "BitBtn3");
         QWidget* g = static_cast<ExcentriciteitenVenster*>(t)->Generator;
         ASSERT_NE(g, nullptr);
         Zet(g, "MaskEdit1", "2"), Zet(g, "MaskEdit3", "0,25");
         Klik(g, "BitBtn1");
       },
       "1e", true},
  };
  for (const Bewerking& b : bewerkingen) {
    SCOPED_TRACE(b.naam);
    // 1. The edit beside the open table, then the table's Cancel: the edit stays.
    b.opzet();
    const Model voorTabel = doc.model();
    QPointer<TabelVenster> t = b.tabel();
    const Model voor = doc.model();
    b.bewerk(t);
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    const Model na = doc.model();
    ASSERT_FALSE(kvtest::ModelVerschillen(voor, na).empty()) << ::testing::PrintToString(shell.Teksten());
    ASSERT_FALSE(t.isNull());
    if (b.eigenGenerator) {
      // The table's own generator is part of the table's work: Cancel asks, and Yes puts
      // back the model as it was before the table opened.
      shell.Wis();
      shell.Antwoord(BoxAntwoord::Ja);
      Klik(t, "BitBtn2");
      EXPECT_TRUE(t.isNull());
      ASSERT_FALSE(shell.Berichten().empty());
      EXPECT_EQ(shell.Berichten()[0].tekst, kvtest::T(4230));
      // (The fixture's tables are brought to their counts on the way.)
      Model voorOpMaat = voorTabel;
      MaakTabellenOpMaat(voorOpMaat);
      EXPECT_EQ(kvtest::ModelVerschillen(voorOpMaat, doc.model()), std::vector<std::string>{});
    } else {
      Klik(t, "BitBtn2");
      EXPECT_TRUE(t.isNull());
      EXPECT_EQ(kvtest::ModelVerschillen(na, doc.model()), std::vector<std::string>{});
    }
    SluitAlles();
    shell.Wis();
    // 2. The table cannot end (a cell that is no number): the edit is refused.
    b.opzet();
    t = b.tabel();
    TypInEditor(Grid(t), b.kol, b.rij, b.fout);
    const Model geweigerd = doc.model();
    b.bewerk(t);
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(kvtest::ModelVerschillen(geweigerd, doc.model()), std::vector<std::string>{});
    EXPECT_FALSE(shell.Berichten().empty());
    EXPECT_FALSE(t.isNull());
    SluitAlles();
    shell.Wis();
  }
}

}  // namespace
}  // namespace tabelregel_test

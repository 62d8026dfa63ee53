// The Eurocode 3 data editor driven through its controls: what opening, Cancel and OK do
// to the model, marks, the strong-axis switch, the design list, and the opening from the
// bar-property windows.

#include "barprops/ui/eurocode3gegevensvenster.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QClipboard>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QStyle>
#include <QTabWidget>
#include <QTableWidgetItem>

#include <stdexcept>
#include <string>

#include "barprops/ui/gegevensgrid.h"
#include "barprops/ui/staafeigenschappenvenster2d.h"
#include "calculation/ui/document.h"
#include "checks/ontwerpcontrole.h"
#include "input2d/ui/tabelhulp.h"
#include "model/modeltabellen.h"
#include "model/tabellenopmaat.h"
#include "modelfiles/invoerbestand2d.h"
#include "numbers/tabelcellen.h"
#include "support/kind.h"
#include "support/modelbouwer2d.h"
#include "support/modelbouwer3d.h"
#include "support/modelvergelijking.h"
#include "support/ui/helpvragen.h"
#include "windows/ui/openvensters.h"
#include "windows/ui/vensterplaatsing.h"

namespace {

using kvtest::T;

constexpr int Rechthoek = 0, IofH = 1, UVorm = 4;

class Eurocode3Editor : public kvtest::TabelVensterTest {
 protected:
  void SetUp() override {
    TabelVensterTest::SetUp();
    kvtest::ModelBouwer2D b;
    for (int k = 0; k < 4; ++k) b.Knoop(4.0 * k, 0);
    for (int s = 1; s <= 3; ++s) b.Staaf(s, s + 1, 2.1e8, 0.01, 1e-4);
    b.m.Eenheden = {1, 1};
    b.m.StatischeBerekening = true;
    b.m.SpanningsBerekening2D = true;
    b.m.SpanningsControleElastisch = false;  // Eurocode 3
    b.m.KnikControleEC3 = true;
    b.m.StEig.STAAFTYPE.assign(4, "");
    doc.model() = b.m;
  }
  void TearDown() override {
    delete OpenVenster<Eurocode3GegevensVenster>();
    if (OpenVenster<StaafEigenschappenVenster2D>()) {
      OpenVenster<StaafEigenschappenVenster2D>()->EmergencyClose = false;
      OpenVenster<StaafEigenschappenVenster2D>()->close();
    }
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    TabelVensterTest::TearDown();
  }
  /// Model data present: bar 1 rectangle 100 × 200, bar 2 I 150 × 300, bar 3 U.
  void MetGegevens() {
    Model& m = doc.model();
    auto& st = m.StEig;
    st.EC3DataAanwezig = true;
    st.Gamma_M0 = st.Gamma_M1 = 1.0;
    st.Gamma_m2 = 1.25;
    // Rolled and hot-finished, as the first fill of the data leaves them.
    for (auto* t : {&st.EC3GewalstProfiel, &st.EC3CirkelVormWarmVervaardigd, &st.EC3RechthoekigeDoorsnedeWarmVervaardigd})
      t->assign(3, true);
    st.EC3RechthoekigeDoorsnede = {true, false, false};
    st.BreedteEC3RechthoekigeDoorsnede = {100, 0, 0};
    st.HoogteEC3RechthoekigeDoorsnede = {200, 0, 0};
    st.EC3SterkeAsRechthoekigeDoorsnede = {true, false, false};
    st.EC3IofHDoorsnede = {false, true, false};
    st.BreedteEC3IofHDoorsnede = {0, 150, 0}, st.HoogteEC3IofHDoorsnede = {0, 300, 0};
    st.DikteLijfEC3IofHDoorsnede = {0, 7.1, 0}, st.DikteFlensEC3IofHDoorsnede = {0, 10.7, 0};
    st.AfrondingEC3IofHDoorsnede = {0, 15, 0};
    st.EC3UVormigeDoorsnede = {false, false, true};
    st.BreedteEC3UVormigeDoorsnede = {0, 0, 80}, st.HoogteEC3UVormigeDoorsnede = {0, 0, 200};
    st.EC3UVormigeDoorsnedeDikteLijf = {0, 0, 6}, st.EC3UVormigeDoorsnedeDikteFlens = {0, 0, 11};
    st.EC3UVormigeDoorsnedeStraal = {0, 0, 13};
    m.KnikEnKip2D.KnikInVlakVerhouding = {1, 0.7, 1};
    m.KnikEnKip2D.KnikUitVlakVerhouding = {1, 1, 1};
    m.KnikEnKip2D.KnikVerhoudingInHetVlakBerekend = {false, false, false};
    m.KnikEnKip2D.InteractieFactorMethode = 1;
  }
  Eurocode3GegevensVenster* Open(OntwerpModus modus = OntwerpModus::Staven) {
    return Eurocode3GegevensVenster::Open(doc, shell, nullptr, modus);
  }
  /// A press on a data cell, as the mouse gives it.
  static void Druk(StringGrid* g, int kol, int rij) {
    const int r = rij - g->FixedRows(), k = kol - g->FixedCols();
    g->scrollToItem(g->item(r, k));
    emit g->cellPressed(r, k);
  }
  /// A click on a data cell with the mouse, its tab shown first.
  void MuisKlik(Eurocode3GegevensVenster* w, StringGrid* g, int kol, int rij) {
    for (int v = 0; v < 5; ++v)
      if (w->VormGrid(v) == g) kvtest::Kind<QTabWidget>(w, "TabbedNotebook1")->setCurrentIndex(v);
    const QModelIndex ix = g->model()->index(rij - g->FixedRows(), kol - g->FixedCols());
    g->scrollTo(ix);
    QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, g->visualRect(ix).center());
  }
  /// Space on a data cell that the arrow keys made current.
  static void Spatie(StringGrid* g, int kol, int rij) {
    g->setFocus();
    g->ZetHuidigeCel(kol - 1, rij);
    QTest::keyClick(g, Qt::Key_Right);
    ASSERT_EQ(g->Col(), kol);
    QTest::keyClick(g, Qt::Key_Space);
  }
  static bool Vink(StringGrid* g, int kol, int rij) {
    QTableWidgetItem* i = g->item(rij - g->FixedRows(), kol - g->FixedCols());
    return i && i->data(Qt::CheckStateRole).toInt() == Qt::Checked;
  }
  /// The Eurocode 3 part of the model, for exact comparisons.
  static auto EC3(const Model& m) {
    const auto& st = m.StEig;
    const auto& kk = m.KnikEnKip2D;
    return std::make_tuple(st.EC3DataAanwezig, st.Gamma_M0, st.Gamma_M1, st.Gamma_m2, st.EC3RechthoekigeDoorsnede,
                           st.EC3IofHDoorsnede, st.EC3UVormigeDoorsnede, st.BreedteEC3IofHDoorsnede,
                           st.DikteFlensEC3IofHDoorsnede, st.EC3SterkeAsRechthoekigeDoorsnede, st.EC3GewalstProfiel,
                           st.EC3RechthoekigeDoorsnedeWarmVervaardigd, st.SE, st.STAAFTYPE, kk.KnikInVlakVerhouding,
                           kk.KnikUitVlakVerhouding, kk.KnikVerhoudingInHetVlakBerekend, kk.InteractieFactorMethode,
                           st.InclusiefTorsieknikstabiliteit, m.OntwerpOptie.EC3UVormigeDoorsnede,
                           m.OntwerpOptie.Eigenschappen2D);
  }
};

// The note on copying and pasting cells says "Click for help", and a click asks for the
// clipboard topic.
TEST_F(Eurocode3Editor, KlembordNootVraagtHelp) {
  kvtest::HelpVragen help;
  QPointer<Eurocode3GegevensVenster> w = Open();
  auto* noot = kvtest::Kind<QLabel>(w, "Label5");
  EXPECT_EQ(noot->toolTip().toStdString(), T(5225));
  QTest::mouseClick(noot, Qt::LeftButton);
  EXPECT_EQ(help.onderwerpen, std::vector<int>{4022});
}

// Opening stores only the buckling data its panel shows (the ratios 1.0 marked as defaults,
// Annex B); the rest of its defaults, marks and typed cells stay the window's until OK.
TEST_F(Eurocode3Editor, OpenenSchrijftAlleenDeGetoondeKnikgegevensEnAnnulerenHerstelt) {
  Model voor = doc.model();
  QPointer<Eurocode3GegevensVenster> w = Open();
  // No data yet: said once; the defaults are shown.
  EXPECT_TRUE(Gemeld("No data available for stress check of sections with Eurocode 3 (steel)"));
  EXPECT_EQ(kvtest::Kind<QLineEdit>(w, "Edit1")->text(), "1.000");
  EXPECT_EQ(kvtest::Kind<QLineEdit>(w, "Edit3")->text(), "1.250");
  EXPECT_EQ(kvtest::Kind<StringGrid>(w, "StringGrid8")->Cel(1, 2), "1.0000");
  EXPECT_TRUE(
      kvtest::Kind<QAbstractButton>(kvtest::Kind<QGroupBox>(w, "RadioGroup2"), "RadioGroup2Item1")->isChecked());
  const auto& kk = doc.model().KnikEnKip2D;
  EXPECT_EQ(kk.KnikInVlakStandaard, (std::vector<bool>{true, true, true}));
  EXPECT_EQ(kk.KnikUitVlakStandaard, (std::vector<bool>{true, true, true}));
  voor.KnikEnKip2D.KnikInVlakVerhouding = voor.KnikEnKip2D.KnikUitVlakVerhouding = {1.0, 1.0, 1.0};
  voor.KnikEnKip2D.KnikVerhoudingInHetVlakBerekend = {false, false, false};
  voor.KnikEnKip2D.InteractieFactorMethode = 2;
  EXPECT_EQ(EC3(doc.model()), EC3(voor));
  // Marks, a typed cell, the rolled mark: still only the window's.
  Druk(kvtest::Kind<StringGrid>(w, "StringGrid1"), IofH + 1, 3);
  EXPECT_TRUE(Vink(kvtest::Kind<StringGrid>(w, "StringGrid1"), IofH + 1, 3));
  EXPECT_EQ(kvtest::Kind<QTabWidget>(w, "TabbedNotebook1")->currentIndex(), IofH);
  kvtest::Kind<StringGrid>(w, "StringGrid2")->Typ(1, 3, "150");
  Druk(kvtest::Kind<StringGrid>(w, "StringGrid2"), 6, 3);
  Druk(kvtest::Kind<StringGrid>(w, "StringGrid8"), 2, 2);
  EXPECT_EQ(EC3(doc.model()), EC3(voor));
  Klik(w, "BitBtn2");
  EXPECT_TRUE(w.isNull());
  EXPECT_EQ(EC3(doc.model()), EC3(voor));
  // The close box the same.
  w = Open();
  Druk(kvtest::Kind<StringGrid>(w, "StringGrid1"), UVorm + 1, 2);
  w->close();
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(EC3(doc.model()), EC3(voor));
}

TEST_F(Eurocode3Editor, ZonderGegevensBeginnenDeStavenGewalstOokOpMaat) {
  // A model read from a file or past a table window holds the marks at its counts, all
  // false, before any Eurocode 3 data was entered: the first fill is rolled all the same.
  MaakTabellenOpMaat(doc.model());
  ASSERT_EQ(doc.model().StEig.EC3GewalstProfiel.size(), 3u);
  QPointer<Eurocode3GegevensVenster> w = Open();
  const auto& st = w->Werk().StEig;
  EXPECT_EQ(st.EC3GewalstProfiel, (std::vector<bool>{true, true, true}));
  EXPECT_EQ(st.EC3CirkelVormWarmVervaardigd, (std::vector<bool>{true, true, true}));
  EXPECT_EQ(st.EC3RechthoekigeDoorsnedeWarmVervaardigd, (std::vector<bool>{true, true, true}));
}

TEST_F(Eurocode3Editor, OKSchrijftAllesEnBlijftNaOpslaanEnHeropenen) {
  QPointer<Eurocode3GegevensVenster> w = Open();
  // Bar 1 a rectangle (the default), bar 2 an I section, bar 3 a circular tube.
  Druk(kvtest::Kind<StringGrid>(w, "StringGrid1"), Rechthoek + 1, 2);  // the rectangle mark of a row without shape
  kvtest::Kind<StringGrid>(w, "StringGrid4")->Typ(1, 2, "100");
  kvtest::Kind<StringGrid>(w, "StringGrid4")->Typ(2, 2, "200,5");  // a comma is the decimal point
  Druk(kvtest::Kind<StringGrid>(w, "StringGrid1"), IofH + 1, 3);
  const char* ih[] = {"150", "300", "7.1", "10.7", "15"};
  for (int k = 1; k <= 5; ++k) kvtest::Kind<StringGrid>(w, "StringGrid2")->Typ(k, 3, ih[k - 1]);
  Druk(kvtest::Kind<StringGrid>(w, "StringGrid2"), 6, 3);  // welded
  Druk(kvtest::Kind<StringGrid>(w, "StringGrid1"), 4, 4);
  kvtest::Kind<StringGrid>(w, "StringGrid5")->Typ(1, 4, "8");
  kvtest::Kind<StringGrid>(w, "StringGrid8")->Typ(1, 4, "0.7");
  kvtest::Kind<QLineEdit>(w, "Edit1")->setText("1.05");
  Klik(w, "BitBtn1");
  ASSERT_TRUE(w.isNull()) << (shell.Teksten().empty() ? "" : shell.Teksten().back());
  const Model m = doc.model();
  const auto& st = m.StEig;
  EXPECT_TRUE(st.EC3DataAanwezig);
  EXPECT_EQ(st.Gamma_M0, 1.05);
  EXPECT_EQ(st.Gamma_m2, 1.25);
  EXPECT_EQ(st.EC3RechthoekigeDoorsnede, (std::vector<bool>{true, false, false}));
  EXPECT_EQ(st.EC3IofHDoorsnede, (std::vector<bool>{false, true, false}));
  EXPECT_EQ(st.EC3CirkelVormigHol, (std::vector<bool>{false, false, true}));
  EXPECT_EQ(st.HoogteEC3RechthoekigeDoorsnede[0], 200.5);
  EXPECT_EQ(st.DikteFlensEC3IofHDoorsnede[1], 10.7);
  EXPECT_EQ(st.WanddikteEC3CirkelVormigHol[2], 8);
  EXPECT_EQ(st.EC3GewalstProfiel, (std::vector<bool>{true, false, true}));  // first fill: rolled
  EXPECT_EQ(m.KnikEnKip2D.KnikInVlakVerhouding, (std::vector<double>{1.0, 1.0, 0.7}));
  EXPECT_EQ(m.KnikEnKip2D.InteractieFactorMethode, 2);
  // Saved and read back: every mark and dimension.
  const ModelLeesResultaat terug = LeesModel2D(InvoerTekst2D(m));
  ASSERT_FALSE(terug.Fout);
  const auto& t = terug.model.StEig;
  EXPECT_TRUE(t.EC3DataAanwezig);
  EXPECT_EQ(t.EC3IofHDoorsnede, st.EC3IofHDoorsnede);
  EXPECT_EQ(t.EC3CirkelVormigHol, st.EC3CirkelVormigHol);
  EXPECT_EQ(t.EC3GewalstProfiel[1], false);
  EXPECT_EQ(t.HoogteEC3RechthoekigeDoorsnede[0], 200.5);
  EXPECT_EQ(t.AfrondingEC3IofHDoorsnede[1], 15);
  EXPECT_EQ(t.WanddikteEC3CirkelVormigHol[2], 8);
  EXPECT_EQ(t.Gamma_M0, 1.05);
  EXPECT_EQ(terug.model.KnikEnKip2D.KnikInVlakVerhouding[2], 0.7);
}

TEST_F(Eurocode3Editor, WeigeringSchrijftNiets) {
  MetGegevens();
  const Model voor = doc.model();
  struct Geval {
    const char* naam;
    void (*doe)(Eurocode3GegevensVenster*);
    std::string melding;
  };
  const Geval gevallen[] = {
      {"no number", [](Eurocode3GegevensVenster* w) { kvtest::Kind<StringGrid>(w, "StringGrid2")->Typ(4, 3, "1O.7"); },
       CelFoutTekst(20000, false, 2, "Thickn. flange [mm]  (tf)", "1O.7", CelFoutSoort::GeenGetal)},
      {"empty flange", [](Eurocode3GegevensVenster* w) { kvtest::Kind<StringGrid>(w, "StringGrid2")->Typ(4, 3, ""); },
       "For beam no. 2 the thickness of the flange of the I or H section has to be larger than zero"},
      {"gamma", [](Eurocode3GegevensVenster* w) { kvtest::Kind<QLineEdit>(w, "Edit2")->setText("-1"); },
       "The partial factor Gamma_M1 has to be larger than zero"},
      {"ratio", [](Eurocode3GegevensVenster* w) { kvtest::Kind<StringGrid>(w, "StringGrid8")->Typ(1, 3, "0"); },
       "For beam no. 2 the buckling length ratio IN plane has to be larger than zero"},
  };
  for (const Geval& g : gevallen) {
    SCOPED_TRACE(g.naam);
    shell.Wis();
    QPointer<Eurocode3GegevensVenster> w = Open();
    g.doe(w);
    Klik(w, "BitBtn1");
    ASSERT_FALSE(w.isNull());
    EXPECT_EQ(shell.Teksten().back(), g.melding);
    EXPECT_EQ(EC3(doc.model()), EC3(voor));
    delete w.data();
  }
}

TEST_F(Eurocode3Editor, PlakkenControleertMeteen) {
  MetGegevens();
  const Model voor = doc.model();
  QPointer<Eurocode3GegevensVenster> w = Open();
  QGuiApplication::clipboard()->setText("150\t300\t0\t10.7\t15\r\n");
  kvtest::Kind<StringGrid>(w, "StringGrid2")->ZetHuidigeCel(1, 3);
  emit kvtest::Kind<StringGrid>(w, "StringGrid2")->PlakToets();
  EXPECT_EQ(kvtest::Kind<StringGrid>(w, "StringGrid2")->Cel(3, 3), "0");
  EXPECT_EQ(shell.Teksten().back(), "For beam no. 2 the thickness of the web of the I or H section has to be larger than zero");
  EXPECT_EQ(EC3(doc.model()), EC3(voor));  // only OK writes
  Klik(w, "BitBtn2");
  EXPECT_EQ(EC3(doc.model()), EC3(voor));
}

TEST_F(Eurocode3Editor, SterkeAsWisselen) {
  MetGegevens();
  Model& m = doc.model();
  m.StEig.SE[0][static_cast<int>(SE2D::WpWe)] = 1.0;
  m.StEig.SE[0][static_cast<int>(SE2D::WBoven)] = 6e-4;
  m.StEig.SE[0][static_cast<int>(SE2D::WOnder)] = 5e-4;
  m.StEig.STAAFTYPE[0] = "Plate";
  const Model voor = doc.model();
  QPointer<Eurocode3GegevensVenster> w = Open();
  // The question names every value the switch would replace, typed and calculated for the
  // weak axis (kN-m: I = 200·100³/12 mm⁴ = 1.6667e-5 m⁴, W = 3.3333e-4 m³, ratio 1.5);
  // Cancel changes nothing.
  shell.Antwoord(BoxAntwoord::Annuleren);
  Druk(kvtest::Kind<StringGrid>(w, "StringGrid4"), 3, 2);
  EXPECT_TRUE(Vink(kvtest::Kind<StringGrid>(w, "StringGrid4"), 3, 2));
  const std::string vraag = shell.Berichten().back().tekst;
  EXPECT_EQ(vraag, "Pay attention: If you change the direction of the axes you have to alter the geometrical "
                   "properties at the tabsheet 'General' and 'Stresses' too. Do you want to change these properties "
                   "by the program (calculated values)?\n\n"
                   "The program would change these values (typed  ->  calculated):\n"
                   "Area: 1.0000E-02  ->  2.0000E-02\n"
                   "Moment of inertia: 1.0000E-04  ->  1.6667E-05\n"
                   "Modulus ABOVE: 6.0000E-04  ->  3.3333E-04\n"
                   "Modulus UNDER: 5.0000E-04  ->  3.3333E-04\n"
                   "Ratio plastic/elastic modulus: 1.0000E+00  ->  1.5000E+00\n"
                   "Description: Plate  ->  Rect.(100.0*200.0)\n\n"
                   "Yes: take the calculated values.  No: change the axis and keep the typed values.  Cancel: change "
                   "nothing.");
  EXPECT_EQ(shell.Berichten().back().knoppen, BoxKnoppen::JaNeeAnnuleren);
  Klik(w, "BitBtn1");
  ASSERT_TRUE(w.isNull()) << shell.Teksten().back();
  EXPECT_EQ(doc.model().StEig.SE, voor.StEig.SE);
  EXPECT_TRUE(doc.model().StEig.EC3SterkeAsRechthoekigeDoorsnede[0]);
  // No: the axis changes, the typed values and the name stay.
  w = Open();
  shell.Antwoord(BoxAntwoord::Nee);
  Druk(kvtest::Kind<StringGrid>(w, "StringGrid4"), 3, 2);
  EXPECT_FALSE(Vink(kvtest::Kind<StringGrid>(w, "StringGrid4"), 3, 2));
  Klik(w, "BitBtn1");
  ASSERT_TRUE(w.isNull()) << shell.Teksten().back();
  EXPECT_FALSE(doc.model().StEig.EC3SterkeAsRechthoekigeDoorsnede[0]);
  EXPECT_EQ(doc.model().StEig.SE, voor.StEig.SE);
  EXPECT_EQ(doc.model().StEig.STAAFTYPE[0], "Plate");
  // Back to the strong axis with No, then Yes: the weak axis with its values.
  w = Open();
  shell.Antwoord(BoxAntwoord::Nee);
  Druk(kvtest::Kind<StringGrid>(w, "StringGrid4"), 3, 2);
  EXPECT_TRUE(Vink(kvtest::Kind<StringGrid>(w, "StringGrid4"), 3, 2));
  shell.Antwoord(BoxAntwoord::Ja);
  Druk(kvtest::Kind<StringGrid>(w, "StringGrid4"), 3, 2);
  EXPECT_FALSE(Vink(kvtest::Kind<StringGrid>(w, "StringGrid4"), 3, 2));
  EXPECT_EQ(doc.model().StEig.SE, voor.StEig.SE);  // only with OK
  Klik(w, "BitBtn1");
  ASSERT_TRUE(w.isNull()) << shell.Teksten().back();
  const auto& se = doc.model().StEig.SE[0];
  ExpectRel(se[static_cast<int>(SE2D::A)], 0.02, 1e-12);
  ExpectRel(se[static_cast<int>(SE2D::I)], 200.0 * 1e6 / 12 * 1e-12, 1e-12);
  ExpectRel(se[static_cast<int>(SE2D::WBoven)], 200.0 * 1e4 / 6 * 1e-9, 1e-12);
  ExpectRel(se[static_cast<int>(SE2D::WOnder)], 200.0 * 1e4 / 6 * 1e-9, 1e-12);
  EXPECT_EQ(se[static_cast<int>(SE2D::WpWe)], 1.5);
  EXPECT_EQ(se[static_cast<int>(SE2D::E)], 2.1e8);
  EXPECT_EQ(doc.model().StEig.STAAFTYPE[0], "Rect.(100.0*200.0)");
  EXPECT_FALSE(doc.model().StEig.EC3SterkeAsRechthoekigeDoorsnede[0]);
  // Yes twice returns to the axis of the opening with its values: the strong axis between.
  doc.model().StEig.SE[0][static_cast<int>(SE2D::I)] = 1;
  w = Open();
  shell.Antwoord(BoxAntwoord::Ja);
  Druk(kvtest::Kind<StringGrid>(w, "StringGrid4"), 3, 2);
  EXPECT_TRUE(Vink(kvtest::Kind<StringGrid>(w, "StringGrid4"), 3, 2));
  shell.Antwoord(BoxAntwoord::Ja);
  Druk(kvtest::Kind<StringGrid>(w, "StringGrid4"), 3, 2);
  EXPECT_FALSE(Vink(kvtest::Kind<StringGrid>(w, "StringGrid4"), 3, 2));
  Klik(w, "BitBtn1");
  ASSERT_TRUE(w.isNull());
  ExpectRel(doc.model().StEig.SE[0][static_cast<int>(SE2D::I)], 200.0 * 1e6 / 12 * 1e-12, 1e-12);
  EXPECT_FALSE(doc.model().StEig.EC3SterkeAsRechthoekigeDoorsnede[0]);
  // The strong axis: b·h³/12.
  w = Open();
  shell.Antwoord(BoxAntwoord::Ja);
  Druk(kvtest::Kind<StringGrid>(w, "StringGrid4"), 3, 2);
  Klik(w, "BitBtn1");
  ASSERT_TRUE(w.isNull());
  ExpectRel(doc.model().StEig.SE[0][static_cast<int>(SE2D::I)], 100.0 * 8e6 / 12 * 1e-12, 1e-12);
  ExpectRel(doc.model().StEig.SE[0][static_cast<int>(SE2D::WBoven)], 100.0 * 4e4 / 6 * 1e-9, 1e-12);
  EXPECT_TRUE(doc.model().StEig.EC3SterkeAsRechthoekigeDoorsnede[0]);
}

TEST_F(Eurocode3Editor, SterkeAsVanDeOntwerplijstHoudtGetypteWaarden) {
  // Entry 1 of the design list, a rectangle 100 × 200 with typed values: the question names
  // the entry's values; No switches the axis and keeps them.
  auto& o = doc.model().OntwerpOptie;
  o.Aantal = 1;
  o.Eigenschappen2D = {{}, {0.01, 1e-4, 6e-4, 5e-4, 1.0, 2e-5}};
  o.EC3RechthoekigeDoorsnede = {false, true};
  o.BreedteEC3RechthoekigeDoorsnede = {0, 100}, o.HoogteEC3RechthoekigeDoorsnede = {0, 200};
  o.EC3SterkeAsRechthoekigeDoorsnede = {false, true};
  const auto typed = o.Eigenschappen2D;
  QPointer<Eurocode3GegevensVenster> w = Open(OntwerpModus::Ontwerplijst);
  shell.Antwoord(BoxAntwoord::Nee);
  Druk(kvtest::Kind<StringGrid>(w, "StringGrid4"), 3, 2);
  const std::string vraag = shell.Berichten().back().tekst;
  EXPECT_EQ(vraag.rfind("Pay attention: If you change the direction of the axes you have to alter the geometrical "
                        "properties at the tabsheet 'Design list' too. Do you want to change these properties by the "
                        "program (calculated values)?\n\n"
                        "The program would change these values (typed  ->  calculated):\n"
                        "Area: 1.0000E-02  ->  2.0000E-02\n"
                        "Moment of inertia: 1.0000E-04  ->  1.6667E-05\n", 0), 0u) << vraag;
  EXPECT_EQ(vraag.find(T(737)), std::string::npos);  // a list entry keeps its name
  Klik(w, "BitBtn1");
  ASSERT_TRUE(w.isNull()) << shell.Teksten().back();
  EXPECT_FALSE(doc.model().OntwerpOptie.EC3SterkeAsRechthoekigeDoorsnede[1]);
  EXPECT_EQ(doc.model().OntwerpOptie.Eigenschappen2D, typed);
}

TEST_F(Eurocode3Editor, SterkeAsSchakeltMetMuisEnSpatieAlsGewalst) {
  // A model whose Eurocode 3 data are entered for the first time: bar 2 becomes an
  // IPE 300 with the mouse; its strong-axis mark switches with the mouse and with Space,
  // like its neighbour "Rolled".
  QPointer<Eurocode3GegevensVenster> w = Open();
  w->resize(1300, 700);
  StringGrid* g = kvtest::Kind<StringGrid>(w, "StringGrid2");
  MuisKlik(w, kvtest::Kind<StringGrid>(w, "StringGrid1"), IofH + 1, 3);
  ASSERT_TRUE(Vink(kvtest::Kind<StringGrid>(w, "StringGrid1"), IofH + 1, 3));
  EXPECT_TRUE(Vink(g, 7, 3));  // a new I section bends about its strong axis
  const char* ipe[] = {"150", "300", "7.1", "10.7", "15"};
  for (int k = 1; k <= 5; ++k) g->Typ(k, 3, ipe[k - 1]);
  shell.Antwoord(BoxAntwoord::Ja);  // the values of the other axis: taken
  struct Kolom { const char* naam; int kol; };
  for (const Kolom& k : {Kolom{"rolled", 6}, Kolom{"strong axis", 7}}) {
    SCOPED_TRACE(k.naam);
    const bool voor = Vink(g, k.kol, 3);
    MuisKlik(w, g, k.kol, 3);
    EXPECT_EQ(Vink(g, k.kol, 3), !voor);
    Spatie(g, k.kol, 3);
    EXPECT_EQ(Vink(g, k.kol, 3), voor);
    // A row of another shape has no box to switch.
    MuisKlik(w, g, k.kol, 2);
    Spatie(g, k.kol, 4);
    EXPECT_FALSE(Vink(g, k.kol, 2) || Vink(g, k.kol, 4));
  }
}

TEST_F(Eurocode3Editor, VakjeSchakeltPerKlikOokBijDubbelklik) {
  // Bar 2 is an IPE 300. A user clicks on the box itself (where the grid's own check-box
  // handling would act on the release as well): each click switches the mark once, so a
  // double click twice, and no text field opens in the cell.
  MetGegevens();
  QPointer<Eurocode3GegevensVenster> w = Open();
  w->resize(1300, 700);
  StringGrid* g = kvtest::Kind<StringGrid>(w, "StringGrid2");
  kvtest::Kind<QTabWidget>(w, "TabbedNotebook1")->setCurrentIndex(IofH);
  QApplication::setActiveWindow(w);
  auto vakje = [g](int kol, int rij) {
    const QModelIndex ix = g->model()->index(rij - g->FixedRows(), kol - g->FixedCols());
    g->scrollTo(ix);
    const QRect r = g->visualRect(ix);
    const QStyle* s = g->style();
    return QPoint(r.left() + s->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, g) + 1 +
                      s->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, g) / 2,
                  r.center().y());
  };
  // The events of a double click as the window system gives them (press, release, double
  // click, release), and a single click.
  auto muis = [g](QEvent::Type type, QPoint p) {
    QMouseEvent e(type, QPointF(p), g->viewport()->mapToGlobal(QPointF(p)), Qt::LeftButton,
                  type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(g->viewport(), &e);
  };
  auto klik = [&](QPoint p) {
    muis(QEvent::MouseButtonPress, p);
    muis(QEvent::MouseButtonRelease, p);
  };
  auto dubbelklik = [&](QPoint p) {
    klik(p);
    muis(QEvent::MouseButtonDblClick, p);
    muis(QEvent::MouseButtonRelease, p);
  };
  auto editors = [g] {
    int n = 0;
    for (QLineEdit* e : g->viewport()->findChildren<QLineEdit*>()) n += e->isVisible();
    return n;
  };
  struct Kolom { const char* naam; int kol; };
  for (const Kolom& k : {Kolom{"rolled", 6}, Kolom{"strong axis", 7}}) {
    SCOPED_TRACE(k.naam);
    const bool voor = Vink(g, k.kol, 3);
    // Each switch of the strong axis asks: switched, the typed values kept.
    const int vragen = k.kol == 7 ? 3 : 0;
    for (int i = 0; i < vragen; ++i) shell.Antwoord(BoxAntwoord::Nee);
    klik(vakje(k.kol, 3));
    EXPECT_EQ(Vink(g, k.kol, 3), !voor);
    dubbelklik(vakje(k.kol, 3));
    QApplication::processEvents();
    EXPECT_EQ(Vink(g, k.kol, 3), !voor);
    EXPECT_EQ(editors(), 0);
  }
  EXPECT_FALSE(w->Werk().StEig.EC3GewalstProfiel[1]);
  EXPECT_FALSE(w->Werk().StEig.EC3SterkeAsIofHDoorsnede[1]);
}

TEST_F(Eurocode3Editor, NieuweVormBuigtOmDeSterkeAs) {
  // Bar 2 is an I section about its weak axis; bars 1 and 3 hold stale weak-axis marks of
  // shapes they do not have, bar 3 has no shape at all.
  MetGegevens();
  auto& st = doc.model().StEig;
  st.EC3SterkeAsIofHDoorsnede = {false, false, false};
  st.EC3SterkeAsRechthoekigeDoorsnede = {true, false, false};
  st.EC3UVormigeDoorsnede = {false, false, false};
  QPointer<Eurocode3GegevensVenster> w = Open();
  w->resize(1300, 700);
  // Bar 3 became a rectangle at the fill, about its strong axis; bar 2 keeps what the
  // user chose.
  EXPECT_TRUE(Vink(kvtest::Kind<StringGrid>(w, "StringGrid1"), Rechthoek + 1, 4));
  EXPECT_TRUE(Vink(kvtest::Kind<StringGrid>(w, "StringGrid4"), 3, 4));
  EXPECT_FALSE(Vink(kvtest::Kind<StringGrid>(w, "StringGrid2"), 7, 3));
  // Bar 1 becomes an I section: about its strong axis.
  MuisKlik(w, kvtest::Kind<StringGrid>(w, "StringGrid1"), IofH + 1, 2);
  EXPECT_TRUE(Vink(kvtest::Kind<StringGrid>(w, "StringGrid2"), 7, 2));
  const char* ipe[] = {"150", "300", "7.1", "10.7", "15"};
  for (int k = 1; k <= 5; ++k) kvtest::Kind<StringGrid>(w, "StringGrid2")->Typ(k, 2, ipe[k - 1]);
  kvtest::Kind<StringGrid>(w, "StringGrid4")->Typ(1, 4, "100");
  kvtest::Kind<StringGrid>(w, "StringGrid4")->Typ(2, 4, "200");
  Klik(w, "BitBtn1");
  ASSERT_TRUE(w.isNull()) << shell.Teksten().back();
  EXPECT_TRUE(doc.model().StEig.EC3SterkeAsIofHDoorsnede[0]);
  EXPECT_FALSE(doc.model().StEig.EC3SterkeAsIofHDoorsnede[1]);
  EXPECT_TRUE(doc.model().StEig.EC3SterkeAsRechthoekigeDoorsnede[2]);
}

TEST_F(Eurocode3Editor, SterkeAsGeweigerdLaatMerkStaan) {
  MetGegevens();
  QPointer<Eurocode3GegevensVenster> w = Open();
  // A U with a zero web: refused (text 5210), the mark stays; Cancel leaves the model.
  kvtest::Kind<StringGrid>(w, "StringGrid9")->Typ(3, 4, "0");
  const Model voor = doc.model();
  shell.Antwoord(BoxAntwoord::Ja);
  // The U of bar 3 has no mark in the model: it bends about its strong axis.
  EXPECT_TRUE(Vink(kvtest::Kind<StringGrid>(w, "StringGrid9"), 6, 4));
  Druk(kvtest::Kind<StringGrid>(w, "StringGrid9"), 6, 4);
  EXPECT_EQ(shell.Teksten().back(), T(5210));
  EXPECT_TRUE(Vink(kvtest::Kind<StringGrid>(w, "StringGrid9"), 6, 4));
  // A click in a row of another shape, or a row without the shape, asks nothing.
  const std::size_t n = shell.Berichten().size();
  Druk(kvtest::Kind<StringGrid>(w, "StringGrid9"), 6, 2);
  Druk(kvtest::Kind<StringGrid>(w, "StringGrid2"), 7, 2);
  EXPECT_EQ(shell.Berichten().size(), n);
  Klik(w, "BitBtn2");
  EXPECT_EQ(EC3(doc.model()), EC3(voor));
}

TEST_F(Eurocode3Editor, OntwerplijstLangerDanHetModel) {
  Model& m = doc.model();
  auto& o = m.OntwerpOptie;
  o.Aantal = 5;  // five entries, three bars
  o.Eigenschappen2D.assign(6, {});
  QPointer<Eurocode3GegevensVenster> w = Open(OntwerpModus::Ontwerplijst);
  EXPECT_EQ(kvtest::Kind<StringGrid>(w, "StringGrid1")->RowCount(), 7);
  EXPECT_EQ(kvtest::Kind<QLabel>(w, "LabelEffect2")->text(), "For design list");
  EXPECT_FALSE(kvtest::Kind<QFrame>(w, "Panel1")->isVisibleTo(w));
  EXPECT_FALSE(kvtest::Kind<QLineEdit>(w, "Edit1")->isVisibleTo(w));
  // The per-bar rolled and hot-finished columns are not shown for the list.
  EXPECT_TRUE(kvtest::Kind<StringGrid>(w, "StringGrid2")->isColumnHidden(6 - 1));
  EXPECT_TRUE(kvtest::Kind<StringGrid>(w, "StringGrid3")->isColumnHidden(5 - 1));
  // Entry 5 a U of height 0: the list's own text; entry 4 a rectangle.
  Druk(kvtest::Kind<StringGrid>(w, "StringGrid1"), UVorm + 1, 6);
  const char* u[] = {"80", "", "6", "11", "13"};
  for (int k = 1; k <= 5; ++k) kvtest::Kind<StringGrid>(w, "StringGrid9")->Typ(k, 6, u[k - 1]);
  for (int r = 2; r <= 5; ++r) {
    kvtest::Kind<StringGrid>(w, "StringGrid4")->Typ(1, r, "100");
    kvtest::Kind<StringGrid>(w, "StringGrid4")->Typ(2, r, "200");
  }
  Klik(w, "BitBtn1");
  ASSERT_FALSE(w.isNull());
  EXPECT_EQ(shell.Teksten().back(), "For beam no. 5 the height of the C-shaped section has to be larger than zero");
  EXPECT_TRUE(kvtest::NietsIngevuld(doc.model().OntwerpOptie.EC3UVormigeDoorsnede));
  kvtest::Kind<StringGrid>(w, "StringGrid9")->Typ(2, 6, "200");
  Klik(w, "BitBtn1");
  ASSERT_TRUE(w.isNull()) << shell.Teksten().back();
  const auto& oo = doc.model().OntwerpOptie;
  EXPECT_EQ(oo.EC3UVormigeDoorsnede, (std::vector<bool>{false, false, false, false, false, true}));
  EXPECT_EQ(oo.EC3RechthoekigeDoorsnede, (std::vector<bool>{false, true, true, true, true, false}));
  EXPECT_EQ(oo.HoogteEC3UVormigeDoorsnede[5], 200);
  EXPECT_EQ(oo.BreedteEC3RechthoekigeDoorsnede[4], 100);
  EXPECT_TRUE(kvtest::NietsIngevuld(doc.model().StEig.EC3GewalstProfiel));  // the bars' marks untouched
}

TEST_F(Eurocode3Editor, TorsieknikInElkeTaalEnBehoudtWaarde) {
  MetGegevens();
  for (int taal : {20000, 30000, 10000}) {
    SCOPED_TRACE(taal);
    instellingen().TaalOffset = taal;
    doc.model().StEig.InclusiefTorsieknikstabiliteit = false;
    QPointer<Eurocode3GegevensVenster> w = Open();
    EXPECT_TRUE(kvtest::Kind<QAbstractButton>(w, "CheckBox2")->isVisibleTo(w));
    EXPECT_FALSE(kvtest::Kind<QAbstractButton>(w, "CheckBox2")->isChecked());
    Klik(w, "BitBtn1");
    ASSERT_TRUE(w.isNull());
    EXPECT_FALSE(doc.model().StEig.InclusiefTorsieknikstabiliteit);
  }
}

TEST_F(Eurocode3Editor, OKVanStaafEigenschappenOpentDeEditor) {
  // The 2D bar-property window in the Eurocode 3 mode: OK refused for the missing partial
  // factors, the editor opens; with its OK the bar-property OK passes.
  MetGegevens();
  doc.model().StEig.Gamma_M0 = 0;
  for (auto& rij : doc.model().StEig.SE) {
    rij[static_cast<int>(SE2D::WBoven)] = rij[static_cast<int>(SE2D::WOnder)] = 1e-3;
    rij[static_cast<int>(SE2D::MaxTrek)] = 235, rij[static_cast<int>(SE2D::MaxDruk)] = -235;
    rij[static_cast<int>(SE2D::WpWe)] = 1.1;
  }
  auto* f = new StaafEigenschappenVenster2D(doc, shell);
  f->Toon(nullptr);
  QPointer<StaafEigenschappenVenster2D> venster = f;
  Klik(f, "BitBtn1");
  ASSERT_FALSE(venster.isNull());
  ASSERT_NE(OpenVenster<Eurocode3GegevensVenster>(), nullptr) << (shell.Teksten().empty() ? "" : shell.Teksten().back());
  EXPECT_EQ(shell.Teksten().back(), "The partial factor Gamma_M0 has to be larger than zero");
  EXPECT_EQ(doc.model().StEig.Gamma_M0, 0);
  Eurocode3GegevensVenster* w = OpenVenster<Eurocode3GegevensVenster>();
  Klik(w, "BitBtn1");
  EXPECT_EQ(OpenVenster<Eurocode3GegevensVenster>(), nullptr) << shell.Teksten().back();
  // The editor button of the Eurocode 3 mode opens it too.
  kvtest::Kind<QAbstractButton>(f, "BitBtn25")->click();  // on the stresses page
  EXPECT_NE(OpenVenster<Eurocode3GegevensVenster>(), nullptr);
  delete OpenVenster<Eurocode3GegevensVenster>();
  Klik(f, "BitBtn1");
  EXPECT_TRUE(venster.isNull()) << shell.Teksten().back();
}

// On a screen of 1366 × 768 the window fits, its frame counted in, in every language and
// mode: the shape grids scroll sideways rather than push the window's buttons off the screen.
TEST_F(Eurocode3Editor, PastOpEenSchermVan1366Bij768) {
  MetGegevens();
  const Model tweeD = doc.model();
  kvtest3d::ModelBouwer3D b;
  for (int k = 0; k < 4; ++k) b.Knoop(4.0 * k, 0, 0);
  for (int s = 1; s <= 3; ++s) b.Staaf(s, s + 1, 2.1e8, 8.1e7, 0.01, 1e-6, 1e-4, 1e-5);
  b.m.StatischeBerekening = true;
  b.m.SpanningsControleElastisch = false;
  b.m.KnikControleEC3 = true;
  for (const Model* m : {&tweeD, static_cast<const Model*>(&b.m)}) {
    for (int taal : {20000, 30000, 10000})
      for (OntwerpModus modus : {OntwerpModus::Staven, OntwerpModus::Ontwerplijst}) {
        SCOPED_TRACE(std::to_string(taal) + (m == &tweeD ? " 2D" : " 3D") +
                     (modus == OntwerpModus::Staven ? " bars" : " design list"));
        doc.model() = *m;
        instellingen().TaalOffset = taal;
        Eurocode3GegevensVenster* w = Open(modus);
        QApplication::processEvents();
        const QSize nodig = w->minimumSizeHint() + KaderRand(w);
        EXPECT_LE(nodig.width(), 1366);
        EXPECT_LE(nodig.height(), 768);
        delete w;
      }
  }
}

}  // namespace

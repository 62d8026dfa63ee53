// The 3D bar-property window, its copy window and the one-bar window of the 3D plot,
// driven through their controls.

#include "barprops/ui/staafeigenschappenvenster3d.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTest>

#include <cmath>
#include <functional>
#include <numbers>
#include <stdexcept>
#include <string>

#include "barprops/staafeigenschappen3d.h"
#include "barprops/ui/eigenschappengrid.h"
#include "barprops/ui/eurocode3gegevensvenster.h"
#include "barprops/ui/eurocode5gegevensvenster.h"
#include "barprops/ui/gekozenstaafvenster3d.h"
#include "barprops/ui/knikgegevensvenster3d.h"
#include "barprops/ui/kopieereigenschappenvenster.h"
#include "barprops/ui/kopieerpijl.h"
#include "barprops/ui/wapeningsconstanteneurocodevenster.h"
#include "calculation/ui/document.h"
#include "checks/knikverhouding.h"
#include "input2d/ui/tabelhulp.h"
#include "mainwindow/ui/hulpvensters.h"
#include "model/tabellenopmaat.h"
#include "modelfiles/invoerbestand3d.h"
#include "numbers/tabelcellen.h"
#include "support/kind.h"
#include "support/modelbouwer3d.h"
#include "support/ui/gebruikerstoetsen.h"
#include "support/ui/helpvragen.h"
#include "windows/ui/openvensters.h"

namespace {

using kvtest::T;

class StaafEigenschappen3DVenster : public kvtest::TabelVensterTest {
 protected:
  void SetUp() override {
    TabelVensterTest::SetUp();
    doc.model() = kvtest3d::DrieStalenStaven3D({{{0, 0, 0}, {4, 0, 0}, {8, 0, 0}, {12, 0, 0}}});
  }
  void TearDown() override {
    if (auto* open = OpenVenster<GekozenStaafVenster3D>()) open->close();
    if (OpenVenster<StaafEigenschappenVenster3D>()) {
      OpenVenster<StaafEigenschappenVenster3D>()->EmergencyClose = false;
      OpenVenster<StaafEigenschappenVenster3D>()->close();
    }
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    TabelVensterTest::TearDown();
  }
  StaafEigenschappenVenster3D* Open() {
    auto* w = new StaafEigenschappenVenster3D(doc, shell);
    w->Toon(nullptr);
    QApplication::processEvents();
    return w;
  }
  static StringGrid* G(QWidget* w, const char* naam) { return kvtest::Kind<StringGrid>(w, naam); }
  static int R(int b) { return b + 1; }
};

// Bars added in another window (the bar table's OK, a generator) while the window is open:
// its tables list them at once; a change within the table that leaves the count alone
// refills nothing.
TEST_F(StaafEigenschappen3DVenster, VolgtStavenDieElderZijnToegevoegd) {
  QPointer<StaafEigenschappenVenster3D> w = Open();
  StringGrid* g = G(w, "StringGrid1");
  ASSERT_NE(g, nullptr);
  const int rijen = g->RowCount();
  Model& m = doc.model();
  ASSERT_EQ(m.AantalStaven, 3);
  m.AantalStaven = 5;
  m.StaafKnopen.resize(5);
  m.StaafKnopen[3] = {1, 3};
  m.StaafKnopen[4] = {2, 4};
  // While the bar table's count runs ahead of the other tables nothing is read.
  doc.MeldModelGewijzigd();
  EXPECT_EQ(g->RowCount(), rijen);
  MaakTabellenOpMaat(m);
  doc.MeldModelGewijzigd();
  EXPECT_EQ(g->RowCount(), rijen + 2);
  EXPECT_TRUE(shell.Berichten().empty());
}

TEST_F(StaafEigenschappen3DVenster, GravityLetterInLowerCaseShowsItsAxisAndOkKeepsIt) {
  // A file may hold the letter in lower case; the solver loads along that axis, so the
  // window must show it and OK must not turn it into Z.
  doc.model().ZwaartekrachtRichting = 'x';
  QPointer<StaafEigenschappenVenster3D> w = Open();
  EXPECT_EQ(w->RadioGroup1Item(), 0);
  Klik(w, "BitBtn1");
  ASSERT_TRUE(w.isNull()) << (shell.Teksten().empty() ? "" : shell.Teksten().back());
  EXPECT_EQ(std::toupper(static_cast<unsigned char>(doc.model().ZwaartekrachtRichting)), 'X');
}

TEST_F(StaafEigenschappen3DVenster, IngevoerdOpgeslagenEnHeropend) {
  QPointer<StaafEigenschappenVenster3D> w = Open();
  EXPECT_EQ(w->windowTitle().toStdString(), T(3043));
  StringGrid* mat = G(w, "StringGrid1");
  EXPECT_EQ(mat->Cel(3, 1), " [kN/m2]");
  EXPECT_EQ(mat->Cel(4, R(2)), "0.300");
  mat->Typ(1, R(1), "HE 200 A");
  mat->Typ(4, R(2), "0.25");
  StringGrid* geo = G(w, "StringGrid2");
  geo->Typ(Kol3DBeta, R(3), "90");
  geo->Typ(Kol3DH, R(3), "1.1e-8");
  geo->Typ(Kol3DWelving, R(3), "B");
  G(w, "StringGrid3")->Typ(2, R(1), "1.2");
  kvtest::Kind<QAbstractButton>(w, "CheckBox1")->setChecked(true);
  kvtest::Kind<QRadioButton>(w, "RadioGroup1Item1")->click();
  Klik(w, "BitBtn1");
  ASSERT_TRUE(w.isNull()) << (shell.Teksten().empty() ? "" : shell.Teksten().back());
  const Model voor = doc.model();
  EXPECT_DOUBLE_EQ(voor.StEig.SE[1][1], 2.1e8 / 2.5);
  EXPECT_DOUBLE_EQ(voor.StEig.SE[2][6], std::numbers::pi / 2);
  EXPECT_EQ(voor.ZwaartekrachtRichting, 'Y');
  EXPECT_TRUE(voor.DwarskrachtVervorming3D);
  // Saved and read back, then shown again.
  const auto gelezen = LeesModel3D(InvoerTekst3D(voor));
  ASSERT_TRUE(gelezen.Volledig());
  EXPECT_EQ(gelezen.model.StEig.STAAFTYPE.at(0), "HE 200 A");
  EXPECT_EQ(gelezen.model.StEig.WelvingZijde.at(2), 'B');
  EXPECT_TRUE(gelezen.model.EigenGewichtBerekenen);
  doc.model() = gelezen.model;
  w = Open();
  EXPECT_EQ(G(w, "StringGrid1")->Cel(1, R(1)), "HE 200 A");
  EXPECT_EQ(G(w, "StringGrid1")->Cel(4, R(2)), "0.250");
  EXPECT_EQ(G(w, "StringGrid2")->Cel(Kol3DBeta, R(3)), " 90.00");
  EXPECT_EQ(G(w, "StringGrid2")->Cel(Kol3DWelving, R(3)), "   B");
  EXPECT_EQ(w->RadioGroup1Item(), 1);
}

TEST_F(StaafEigenschappen3DVenster, SluitnootEenmaalPerOorzaakInEenRun) {
  // A static calculation with neither stresses nor self weight: each OK after an edit of a
  // bar property, by keys and clicks, meets the same cause; it is said once in the run of
  // the program (a new problem included), and again only when the choice changes.
  Model& m = doc.model();
  m.SpanningsBerekening3D = false;
  m.EigenGewichtBerekenen = false;
  auto bewerkEnOK = [&](bool eigenGewicht) {
    shell.Wis();
    QPointer<StaafEigenschappenVenster3D> w = Open();
    ASSERT_TRUE(kvtest::Activeer(w));
    auto* gewicht = kvtest::Kind<QCheckBox>(w, "CheckBox1");
    if (gewicht->isChecked() != eigenGewicht) QTest::mouseClick(gewicht, Qt::LeftButton);
    kvtest::KlikCel(G(w, "StringGrid1"), 3, R(2));  // E of bar 2
    kvtest::Typ(w, "2.05e8");
    kvtest::Toets(w, Qt::Key_Return);
    EXPECT_EQ(G(w, "StringGrid1")->Col(), 4);  // Return moved on to the Poisson ratio
    QTest::mouseClick(kvtest::Kind<QAbstractButton>(w, "BitBtn1"), Qt::LeftButton);
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_TRUE(w.isNull()) << (shell.Teksten().empty() ? "" : shell.Teksten().back());
    EXPECT_EQ(doc.model().StEig.SE[1][0], 2.05e8);
  };
  bewerkEnOK(false);
  EXPECT_EQ(shell.Teksten(), std::vector<std::string>{T(734)});
  bewerkEnOK(false);
  EXPECT_TRUE(shell.Teksten().empty());
  doc.sessie().NieuwProbleem();  // the window state of a new problem
  bewerkEnOK(false);
  EXPECT_TRUE(shell.Teksten().empty());
  bewerkEnOK(true);
  EXPECT_EQ(shell.Teksten(), std::vector<std::string>{T(732)});
  bewerkEnOK(true);
  EXPECT_TRUE(shell.Teksten().empty());
  bewerkEnOK(false);
  EXPECT_EQ(shell.Teksten(), std::vector<std::string>{T(734)});
}

TEST_F(StaafEigenschappen3DVenster, GeweigerdOKSchrijftNietsEnAnnulerenHerstelt) {
  MaakTabellenOpMaat(doc.model());  // as the program holds a model: every table at its count
  const Model voor = doc.model();
  QPointer<StaafEigenschappenVenster3D> w = Open();
  G(w, "StringGrid1")->Typ(1, R(2), "nieuw");
  G(w, "StringGrid2")->Typ(Kol3DIxx, R(2), "0");  // refused: Ixx 0
  Klik(w, "BitBtn1");
  ASSERT_FALSE(w.isNull());
  EXPECT_TRUE(Gemeld("Moment of inertia Ixx (torsion) of beam no.   2 has to be larger than zero."));
  EXPECT_EQ(kvtest::Kind<QTabWidget>(*w, "TabbedNotebook1")->currentIndex(), Pagina3DGeometrie);
  EXPECT_EQ(doc.model().EigenGewichtBerekenen, voor.EigenGewichtBerekenen);
  // A text that is no number is refused naming its bar; the model keeps its value.
  G(w, "StringGrid2")->Typ(Kol3DIxx, R(2), "1e-7");
  G(w, "StringGrid1")->Typ(3, R(3), "2.1.8");
  Klik(w, "BitBtn1");
  ASSERT_FALSE(w.isNull());
  EXPECT_EQ(shell.Teksten().back(), CelFoutTekst(20000, false, 3,
      "E-modulus [kN/m2]", "2.1.8", CelFoutSoort::GeenGetal));
  EXPECT_EQ(doc.model().StEig.SE[2][0], 2.1e8);
  // Section moduli, concrete data and descriptions come back with Cancel.
  kvtest::Kind<QAbstractButton>(w, "CheckBox5")->setChecked(true);
  G(w, "StringGrid4")->Typ(1, R(1), "3e-4");
  kvtest::Kind<QRadioButton>(w, "RadioGroup2Item1")->click();
  EXPECT_TRUE(doc.model().Wapening3DAanwezig);
  ASSERT_NE(doc.model().StEig.StaafGewapendbeton.size(), 0u);
  shell.Antwoord(BoxAntwoord::Ja);
  Klik(w, "BitBtn2");
  ASSERT_TRUE(w.isNull());
  EXPECT_EQ(doc.model().StEig.STAAFTYPE, voor.StEig.STAAFTYPE);
  EXPECT_TRUE(doc.model().StEig.StaafGewapendbeton.empty() || doc.model().StEig.StaafGewapendbeton == voor.StEig.StaafGewapendbeton);
  EXPECT_EQ(doc.model().StEig.WeerstandsMom3D, voor.StEig.WeerstandsMom3D);
  EXPECT_EQ(doc.model().StEig.SE, voor.StEig.SE);
  EXPECT_FALSE(doc.model().Wapening3DAanwezig);
  EXPECT_FALSE(doc.model().SpanningsBerekening3D);
}

TEST_F(StaafEigenschappen3DVenster, KeuzeLijstEnStatusRegel) {
  QPointer<StaafEigenschappenVenster3D> w = Open();
  EXPECT_EQ(kvtest::Kind<QLabel>(*w, "Label8")->text().toStdString(), T(4490));
  EXPECT_TRUE(kvtest::Kind<QLabel>(*w, "Label9")->text().isEmpty());
  // The warping list over a bar's cell: the choice reaches the model, the list goes.
  kvtest::Kind<QTabWidget>(*w, "TabbedNotebook1")->setCurrentIndex(Pagina3DGeometrie);
  StringGrid* geo = G(w, "StringGrid2");
  geo->ZetHuidigeCel(Kol3DWelving, R(2));
  ASSERT_TRUE(kvtest::Kind<QComboBox>(*w, "ComboBox3")->isVisible());
  ASSERT_EQ(kvtest::Kind<QComboBox>(*w, "ComboBox3")->count(), 4);
  emit kvtest::Kind<QComboBox>(*w, "ComboBox3")->activated(1);
  EXPECT_EQ(doc.model().StEig.WelvingZijde.at(1), 'L');
  EXPECT_EQ(geo->Cel(Kol3DWelving, R(2)), "   L");
  EXPECT_TRUE(kvtest::Kind<QComboBox>(*w, "ComboBox3")->isHidden());
  // A column without choices shows no list.
  geo->ZetHuidigeCel(Kol3DA, R(2));
  EXPECT_TRUE(kvtest::Kind<QComboBox>(*w, "ComboBox3")->isHidden());
  // Stresses on in the Eurocode 3 mode: the status line says so.
  kvtest::Kind<QAbstractButton>(w, "CheckBox5")->setChecked(true);
  kvtest::Kind<QRadioButton>(w, "RadioGroup2Item2")->click();
  EXPECT_EQ(kvtest::Kind<QLabel>(*w, "Label8")->text().toStdString(), T(4489));
  EXPECT_EQ(kvtest::Kind<QLabel>(*w, "Label9")->text().toStdString(), T(842));
}

TEST_F(StaafEigenschappen3DVenster, EditorKnopOpentDeGegevensVanDeControleWijze) {
  doc.model().SpanningsBerekening3D = true;
  QPointer<StaafEigenschappenVenster3D> w = Open();
  struct Geval {
    int modus;
    std::function<QWidget*()> venster;
  };
  const Geval gevallen[] = {
      {0, [] { return OpenVenster<KnikGegevensVenster3D>(); }},
      {1, [] { return OpenVenster<WapeningsConstantenEurocodeVenster>(); }},
      {2, [] { return OpenVenster<Eurocode3GegevensVenster>(); }},
      {3, [] { return OpenVenster<Eurocode5GegevensVenster>(); }},
  };
  for (const Geval& g : gevallen) {
    SCOPED_TRACE(g.modus);
    kvtest::Kind<QRadioButton>(w, QString("RadioGroup2Item%1").arg(g.modus))->click();
    ASSERT_EQ(ControleWijzeItem3D(doc.model()), g.modus);
    ASSERT_EQ(g.venster(), nullptr);
    ASSERT_TRUE(kvtest::Kind<QAbstractButton>(*w, "BitBtn25")->isEnabled());
    kvtest::Kind<QAbstractButton>(w, "BitBtn25")->click();
    QWidget* v = g.venster();
    ASSERT_NE(v, nullptr);
    // Only the window of this mode.
    for (const Geval& ander : gevallen) {
      if (ander.modus != g.modus) {
        EXPECT_EQ(ander.venster(), nullptr) << ander.modus;
      }
    }
    delete v;
  }
}

// The Eurocode 3 editor shows the buckling length ratio 1.0000 for every bar that has none;
// opened and cancelled, the bar-property OK takes those ratios as the editor showed them.
TEST_F(StaafEigenschappen3DVenster, KnikVerhoudingVanDeEurocode3EditorBlijftNaAnnuleren) {
  Model& m = doc.model();
  m.SpanningsBerekening3D = true;
  m.SpanningsControleElastisch = false;
  m.KnikControleEC3 = true;
  for (auto& paar : m.StEig.MaxMinSpanningen3D) paar = {235, -235};
  for (auto& w3 : m.StEig.WeerstandsMom3D) w3 = {2e-4, 2e-4, 5e-5, 5e-5, 0};
  for (auto& r : m.StEig.SE) r[11] = r[12] = 1.1;
  // Three rolled I sections with their partial factors: the Eurocode 3 data are there.
  auto& st = m.StEig;
  st.EC3DataAanwezig = true;
  st.Gamma_M0 = st.Gamma_M1 = 1.0;
  st.Gamma_m2 = 1.25;
  st.EC3IofHDoorsnede.assign(3, true);
  st.BreedteEC3IofHDoorsnede.assign(3, 150), st.HoogteEC3IofHDoorsnede.assign(3, 300);
  st.DikteLijfEC3IofHDoorsnede.assign(3, 7.1), st.DikteFlensEC3IofHDoorsnede.assign(3, 10.7);
  st.AfrondingEC3IofHDoorsnede.assign(3, 15);
  st.EC3GewalstProfiel.assign(3, true);
  m.KnikEnKip2D.KnikInVlakVerhouding.assign(3, 0.0);
  m.KnikEnKip2D.KnikUitVlakVerhouding.assign(3, 0.0);
  QPointer<StaafEigenschappenVenster3D> w = Open();
  kvtest::Kind<QAbstractButton>(w, "BitBtn25")->click();
  Eurocode3GegevensVenster* ec3 = OpenVenster<Eurocode3GegevensVenster>();
  ASSERT_NE(ec3, nullptr);
  EXPECT_EQ(G(ec3, "StringGrid8")->Cel(1, 2), "1.0000");
  EXPECT_EQ(G(ec3, "StringGrid8")->Cel(2, 4), "1.0000");
  Klik(ec3, "BitBtn2");  // Cancel
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  ASSERT_EQ(OpenVenster<Eurocode3GegevensVenster>(), nullptr);
  EXPECT_EQ(m.KnikEnKip2D.KnikInVlakVerhouding, (std::vector<double>{1, 1, 1}));
  EXPECT_EQ(m.KnikEnKip2D.KnikUitVlakVerhouding, (std::vector<double>{1, 1, 1}));
  shell.Wis();
  Klik(w, "BitBtn1");
  EXPECT_TRUE(w.isNull()) << (shell.Teksten().empty() ? "" : shell.Teksten().back());
  // Ratios the engineer did not enter: the calculation's notice names them.
  EXPECT_EQ(StavenMetStandaardKnikVerhouding(m), (std::vector<int>{1, 2, 3}));
}

// The plastic/elastic modulus ratios about Y and Z: silver in the elastic and timber modes,
// red in the Eurocode 3 mode.
TEST_F(StaafEigenschappen3DVenster, ModusKleurtDeModuliVerhoudingen) {
  doc.model().SpanningsBerekening3D = true;
  QPointer<StaafEigenschappenVenster3D> w = Open();
  StringGrid* g = G(w, "StringGrid5");
  const QColor zilver(0xC0, 0xC0, 0xC0), rood(0xFF, 0, 0);
  for (const auto& [item, kleur] : {std::pair{2, rood}, {0, zilver}, {3, zilver}, {2, rood}}) {
    SCOPED_TRACE(item);
    kvtest::Kind<QRadioButton>(w, QString("RadioGroup2Item%1").arg(item))->click();
    for (int b = 1; b <= 3; ++b)
      for (int kol : {3, 4}) EXPECT_EQ(g->item(R(b) - 2, kol - 1)->data(Qt::ForegroundRole).value<QBrush>().color(), kleur);
    EXPECT_FALSE(g->item(R(1) - 2, 0)->data(Qt::ForegroundRole).isValid());  // the stresses keep the grid's colour
  }
}

TEST_F(StaafEigenschappen3DVenster, BetonModusToontDeBetonTabellen) {
  QPointer<StaafEigenschappenVenster3D> w = Open();
  kvtest::Kind<QAbstractButton>(w, "CheckBox5")->setChecked(true);
  EXPECT_TRUE(doc.model().SpanningsBerekening3D);
  kvtest::Kind<QRadioButton>(w, "RadioGroup2Item1")->click();
  kvtest::Kind<QTabWidget>(*w, "TabbedNotebook1")->setCurrentIndex(Pagina3DSpanningen1);
  EXPECT_TRUE(G(w, "StringGrid6")->isVisibleTo(w));
  EXPECT_FALSE(G(w, "StringGrid4")->isVisibleTo(w));
  EXPECT_FALSE(kvtest::Kind<QAbstractButton>(*w, "CheckBox9")->isVisibleTo(w));
  EXPECT_EQ(G(w, "StringGrid7")->Cel(2, R(1)), " 500");
  EXPECT_EQ(kvtest::Kind<QLabel>(*w, "Label9")->text().toStdString(), T(4150));
  kvtest::Kind<QRadioButton>(w, "RadioGroup2Item2")->click();
  EXPECT_FALSE(doc.model().Wapening3DAanwezig);
  EXPECT_TRUE(G(w, "StringGrid4")->isVisibleTo(w));
  kvtest::Kind<QAbstractButton>(w, "CheckBox9")->setChecked(true);
  EXPECT_TRUE(doc.model().KnikControleEC3);
  EXPECT_EQ(kvtest::Kind<QLabel>(*w, "Label10")->text().toStdString(), T(4491));
}

TEST_F(StaafEigenschappen3DVenster, KolomPijlenVanDeModuliEnDeDekkingen) {
  doc.model().StEig.WeerstandsMom3D.assign(3, {1e-4, 2e-4, 1.0 / 3.0, 4e-5, 1e-6});
  QPointer<StaafEigenschappenVenster3D> w = Open();
  QTest::mouseClick(kvtest::Kind<KopieerPijl>(w, "UpDown3"), Qt::LeftButton, {}, QPoint(25, 9));
  for (const auto& r : doc.model().StEig.WeerstandsMom3D) {
    EXPECT_EQ(r[3], 1.0 / 3.0);
    EXPECT_EQ(r[1], 2e-4);  // the Y moduli untouched
  }
  G(w, "StringGrid6")->Typ(6, R(3), "0.045");
  QTest::mouseClick(kvtest::Kind<KopieerPijl>(w, "UpDown6"), Qt::LeftButton, {}, QPoint(5, 9));
  EXPECT_EQ(doc.model().StEig.StaafGewapendbeton[2][4], 0.045);
}

TEST_F(StaafEigenschappen3DVenster, KopieVensterKopieertNaarEenLijst) {
  QPointer<StaafEigenschappenVenster3D> w = Open();
  G(w, "StringGrid1")->Typ(1, R(1), "bron");
  G(w, "StringGrid2")->Typ(Kol3DA, R(1), "7e-3");
  Klik(w, "BitBtn24");
  QPointer<KopieerEigenschappenVenster> k = OpenVenster<KopieerEigenschappenVenster>();
  ASSERT_FALSE(k.isNull());
  kvtest::Kind<QLineEdit>(k, "Edit2")->setText("2-3");
  // "Are you sure?" has No under Enter: No copies nothing.
  shell.Wis();
  shell.Antwoord(BoxAntwoord::Nee);
  Klik(k, "BitBtn1");
  ASSERT_EQ(shell.Berichten().size(), 1u);
  EXPECT_EQ(shell.Berichten()[0].tekst, T(2209));
  EXPECT_EQ(shell.Berichten()[0].standaard, BoxAntwoord::Nee);
  EXPECT_NE(doc.model().StEig.STAAFTYPE.at(2), "bron");
  shell.Antwoord(BoxAntwoord::Ja);
  Klik(k, "BitBtn1");
  EXPECT_TRUE(Gemeld(T(4468)));
  EXPECT_EQ(doc.model().StEig.STAAFTYPE.at(2), "bron");
  EXPECT_EQ(doc.model().StEig.SE[2][2], 7e-3);
  EXPECT_EQ(G(w, "StringGrid2")->Cel(Kol3DA, R(3)), " 7.00000E-03");  // the window refreshed
  // An empty list copies nothing and says so.
  kvtest::Kind<QLineEdit>(k, "Edit2")->setText("  ");
  shell.Antwoord(BoxAntwoord::Ja);
  Klik(k, "BitBtn1");
  EXPECT_EQ(shell.Teksten().back(), T(4469));
}

// Copying ALL properties gives the target every property of the source, Poisson's ratio
// among them: a target shown with 0.001 (its G was 0) gets the source's G = E / 2.6 after
// OK, not E / 2.002 from its own old ratio; every field of the two bars is then the same.
TEST_F(StaafEigenschappen3DVenster, KopieAllesNeemtOokPoissonMee) {
  Model& m = doc.model();
  m.StEig.SE[1][1] = 0;  // bar 2 shown with ratio 0.001
  m.StEig.SE[0][6] = std::numbers::pi / 2;
  m.StEig.SE[0][8] = 1.2;
  m.StEig.SE[0][10] = 3e-9;
  m.StEig.STAAFTYPE.at(0) = "kolom";
  m.StEig.WelvingZijde[0] = 'B';
  m.StEig.WeerstandsMom3D.assign(3, {1e-4, 1e-4, 2e-5, 2e-5, 1e-6});
  m.StEig.WeerstandsMom3D[0] = {3e-4, 3e-4, 5e-5, 5e-5, 2e-6};
  m.StEig.MaxMinSpanningen3D.assign(3, {235, -235});
  m.StEig.MaxMinSpanningen3D[0] = {355, -355};
  QPointer<StaafEigenschappenVenster3D> w = Open();
  ASSERT_EQ(w->Poisson()[1], 0.001);
  Klik(w, "BitBtn24");
  QPointer<KopieerEigenschappenVenster> k = OpenVenster<KopieerEigenschappenVenster>();
  ASSERT_FALSE(k.isNull());
  kvtest::Kind<QLineEdit>(k, "Edit2")->setText("2");
  shell.Antwoord(BoxAntwoord::Ja);
  Klik(k, "BitBtn1");
  ASSERT_TRUE(Gemeld(T(4468)));
  EXPECT_DOUBLE_EQ(w->Poisson()[1], w->Poisson()[0]);
  EXPECT_EQ(G(w, "StringGrid1")->Cel(4, R(2)), G(w, "StringGrid1")->Cel(4, R(1)));
  w->EmergencyClose = false;
  Klik(w, "BitBtn1");
  ASSERT_TRUE(w.isNull()) << ::testing::PrintToString(shell.Teksten());
  const TStEig& s = m.StEig;
  EXPECT_DOUBLE_EQ(s.SE[1][1], s.SE[1][0] / 2.6);
  EXPECT_EQ(s.SE[1], s.SE[0]);
  EXPECT_EQ(s.STAAFTYPE[1], s.STAAFTYPE[0]);
  EXPECT_EQ(s.WelvingZijde[1], s.WelvingZijde[0]);
  EXPECT_EQ(s.WeerstandsMom3D[1], s.WeerstandsMom3D[0]);
  EXPECT_EQ(s.MaxMinSpanningen3D[1], s.MaxMinSpanningen3D[0]);
  EXPECT_NE(s.SE[2], s.SE[0]);  // bar 3 was not in the list
}

// Each page has its Help button, shown on the page, which asks for the
// help of the window, whose topic follows the page; asking for help is no change (Cancel then
// asks nothing). That every topic opens a page: tests/mainwindow/ui/hulpvensters_test.cpp.
TEST_F(StaafEigenschappen3DVenster, HelpKnopVanElkePagina) {
  kvtest::HelpVragen help;
  QPointer<StaafEigenschappenVenster3D> w = Open();
  struct Geval {
    int pagina;
    const char* knop;
    int onderwerp;
  };
  const Geval gevallen[] = {{Pagina3DMateriaal, "BitBtn3", 3070},    {Pagina3DGeometrie, "BitBtn6", 3080},
                            {Pagina3DSpanningen1, "BitBtn10", 999},  {Pagina3DSpanningen2, "BitBtn11", 4879},
                            {Pagina3DOntwerplijst, "HelpOntwerplijst", 813}, {Pagina3DDwarskracht, "BitBtn7", 329}};
  for (const Geval& g : gevallen) {
    SCOPED_TRACE(g.knop);
    w->TabbedNotebook1->setCurrentIndex(g.pagina);
    auto* b = kvtest::Kind<QAbstractButton>(w, g.knop);
    EXPECT_EQ(b->text().toStdString(), T(363));
    EXPECT_TRUE(b->isVisible());
    EXPECT_TRUE(b->isEnabled());
    EXPECT_TRUE(w->TabbedNotebook1->currentWidget()->isAncestorOf(b));
    help.vensterVan = nullptr;
    Klik(w, g.knop);
    // The help of the window, whose topic in the window table is the page's (as F1 asks).
    EXPECT_TRUE(help.onderwerpen.empty());
    ASSERT_NE(help.vensterVan, nullptr);
    EXPECT_EQ(help.vensterVan->window(), w->window());
    EXPECT_EQ(HulpContextVan(help.vensterVan), g.onderwerp);
  }
  shell.Wis();
  Klik(w, "BitBtn2");
  EXPECT_TRUE(w.isNull());
  EXPECT_TRUE(shell.Berichten().empty());
}

// The one-bar window saves and copies Poisson's ratio while the bar-property window is open:
// that window's OK keeps them (it derives G from the ratios it shows).
TEST_F(StaafEigenschappen3DVenster, EenStaafVensterPoissonBlijftNaOK) {
  QPointer<StaafEigenschappenVenster3D> w = Open();
  QPointer<GekozenStaafVenster3D> e = OpenStaafVenster3D(doc, shell, 2);
  ASSERT_FALSE(e.isNull());
  kvtest::Kind<StringGrid>(e, "StringGrid1")->Typ(2, 2, "0.25");
  kvtest::Kind<QLineEdit>(e, "MaskEdit1")->setText("3");
  Klik(e, "BitBtn4");
  ASSERT_TRUE(Gemeld(T(4119)));
  EXPECT_DOUBLE_EQ(w->Poisson()[1], 0.25);
  EXPECT_DOUBLE_EQ(w->Poisson()[2], 0.25);
  Klik(e, "BitBtn1");
  w->EmergencyClose = false;
  Klik(w, "BitBtn1");
  ASSERT_TRUE(w.isNull()) << ::testing::PrintToString(shell.Teksten());
  const auto& se = doc.model().StEig.SE;
  EXPECT_DOUBLE_EQ(se[1][1], se[1][0] / 2.5);
  EXPECT_DOUBLE_EQ(se[2][1], se[2][0] / 2.5);
  EXPECT_DOUBLE_EQ(se[0][1], se[0][0] / 2.6);
}

TEST_F(StaafEigenschappen3DVenster, EenStaafVensterOpslaanKopierenVerwijderen) {
  QPointer<GekozenStaafVenster3D> e = OpenStaafVenster3D(doc, shell, 2);
  ASSERT_FALSE(e.isNull());
  EXPECT_EQ(kvtest::Kind<QLabel>(*e, "Label6")->text().toStdString(), "  2");
  EXPECT_EQ(kvtest::Kind<QLineEdit>(*e, "MaskEdit8")->text(), "2");
  kvtest::Kind<StringGrid>(e, "StringGrid1")->Typ(2, 2, "0.6");  // Poisson above 0.5
  Klik(e, "BitBtn1");
  ASSERT_FALSE(e.isNull());
  EXPECT_EQ(shell.Teksten().back(), T(3503));
  EXPECT_DOUBLE_EQ(doc.model().StEig.SE[1][1], 2.1e8 / 2.6);
  kvtest::Kind<StringGrid>(e, "StringGrid1")->Typ(2, 2, "0.25");
  kvtest::Kind<StringGrid>(e, "StringGrid2")->Typ(4, 2, "90");
  // The copy leaves the source and gives the targets all but their polar moment.
  doc.model().StEig.SE[0][13] = 42;
  kvtest::Kind<QLineEdit>(e, "MaskEdit1")->setText("1-3");
  Klik(e, "BitBtn4");
  EXPECT_TRUE(Gemeld(T(4119)));
  EXPECT_DOUBLE_EQ(doc.model().StEig.SE[0][6], std::numbers::pi / 2);
  EXPECT_EQ(doc.model().StEig.SE[0][13], 42.0);
  Klik(e, "BitBtn1");
  EXPECT_TRUE(e.isNull());
  // Deleting bar 1 leaves the former bars 2 and 3.
  doc.model().StEig.STAAFTYPE = {"een", "twee", "drie", ""};
  e = OpenStaafVenster3D(doc, shell, 1);
  kvtest::Kind<QAbstractButton>(e, "CheckBox1")->setChecked(true);
  Klik(e, "BitBtn1");
  EXPECT_TRUE(e.isNull());
  EXPECT_EQ(doc.model().AantalStaven, 2);
  EXPECT_EQ(doc.model().StEig.STAAFTYPE.at(0), "twee");
  EXPECT_EQ(doc.model().StaafKnopen.at(0), (std::array<int, 2>{2, 3}));
  EXPECT_EQ(OpenStaafVenster3D(doc, shell, 3), nullptr);  // no such bar
}

// A compression strength typed without its minus sign, by keys, in the Eurocode 3 mode
// whose choice list lies over the cell: typed into the cell's editor, or typed while the
// list is open (whose Enter used to put its first value, -235, in the cell instead). The
// cell takes the sign and shows it, and "Equal" copies it down.
TEST_F(StaafEigenschappen3DVenster, DrukGrensGetyptNeemtHetTekenEnGelijkKopieertHet) {
  for (const bool viaLijst : {false, true}) {
    SCOPED_TRACE(viaLijst ? "typed while the choice list is open" : "typed into the cell editor");
    shell.Wis();
    Model& m = doc.model();
    m.SpanningsBerekening3D = true;
    ZetControleWijze3D(m, 2);
    m.StEig.MaxMinSpanningen3D.assign(3, {235.0, -235.0});
    QPointer<StaafEigenschappenVenster3D> w = Open();
    kvtest::Kind<QTabWidget>(*w, "TabbedNotebook1")->setCurrentIndex(Pagina3DSpanningen2);
    StringGrid* g = G(w, "StringGrid5");
    auto* lijst = kvtest::Kind<QComboBox>(w, "ComboBox2");
    ASSERT_NE(lijst, nullptr);
    g->setFocus();
    g->ZetHuidigeCel(2, R(1));
    ASSERT_TRUE(lijst->isVisible());  // the list lies over the cell
    auto focus = [] { return QApplication::focusWidget(); };
    if (viaLijst) {
      QTest::mouseClick(lijst, Qt::LeftButton);
      ASSERT_NE(QApplication::activePopupWidget(), nullptr);
      for (const char c : std::string("355")) QTest::keyClicks(focus(), QString(c));
    } else {
      g->editItem(g->currentItem());
      auto* e = qobject_cast<QLineEdit*>(focus());
      ASSERT_NE(e, nullptr);
      e->selectAll();
      QTest::keyClicks(e, "355");
    }
    ASSERT_NE(qobject_cast<QLineEdit*>(focus()), nullptr);  // the cell's editor has the keys
    EXPECT_FALSE(lijst->isVisible());
    QTest::keyClick(focus(), Qt::Key_Return);
    QApplication::processEvents();
    EXPECT_EQ(g->Cel(2, R(1)), "-355");
    EXPECT_EQ(doc.model().StEig.MaxMinSpanningen3D[0][1], -355.0);
    Klik(w, "Button33");  // "Equal" of the column
    for (int b = 1; b <= 3; ++b) {
      EXPECT_EQ(g->Cel(2, R(b)), "-355") << b;
      EXPECT_EQ(doc.model().StEig.MaxMinSpanningen3D[static_cast<std::size_t>(b - 1)][1], -355.0) << b;
    }
    EXPECT_TRUE(shell.Berichten().empty());
    w->EmergencyClose = false;
    w->close();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
}

}  // namespace

namespace {

// Rows pasted in a bar-property table take the Eurocode 3 section kinds of the bars they
// were copied from (no column shows them): the k-th pasted row those of the k-th copied
// bar, added to the target's own. A text that was not copied from such a table moves none.
TEST_F(StaafEigenschappen3DVenster, GeplakteRijNeemtDeSectieSoortMee) {
  TStEig& st = doc.model().StEig;
  st.EC3IofHDoorsnede.assign(3, false);
  st.EC3UVormigeDoorsnede.assign(3, false);
  st.EC3RechthoekigeHolleDoorsnede.assign(3, false);
  st.EC3IofHDoorsnede[0] = true;              // bar 1: I or H
  st.EC3UVormigeDoorsnede[1] = true;          // bar 2: channel
  st.EC3RechthoekigeHolleDoorsnede[2] = true;  // bar 3: rectangular hollow
  QPointer<StaafEigenschappenVenster3D> w = Open();
  StringGrid* g = G(w, "StringGrid2");
  g->SetSelection({Kol3DA, R(1), Kol3DA, R(2)});
  emit g->KopieerToets();
  g->SetSelection({Kol3DA, R(2), Kol3DA, R(2)});
  emit g->PlakToets();
  EXPECT_TRUE(st.EC3IofHDoorsnede[1]);  // bar 2 from bar 1, and keeps its own
  EXPECT_TRUE(st.EC3UVormigeDoorsnede[1]);
  EXPECT_TRUE(st.EC3UVormigeDoorsnede[2]);  // bar 3 from bar 2
  EXPECT_FALSE(st.EC3IofHDoorsnede[2]);
  EXPECT_TRUE(st.EC3RechthoekigeHolleDoorsnede[2]);
  EXPECT_FALSE(st.EC3UVormigeDoorsnede[0]);  // the source keeps its kinds
  // The same cells typed elsewhere are no copied rows.
  QGuiApplication::clipboard()->setText("1.5e-3\r\n");
  g->SetSelection({Kol3DA, R(1), Kol3DA, R(1)});
  emit g->PlakToets();
  EXPECT_FALSE(st.EC3RechthoekigeHolleDoorsnede[0]);
  EXPECT_FALSE(st.EC3UVormigeDoorsnede[0]);
}

}  // namespace

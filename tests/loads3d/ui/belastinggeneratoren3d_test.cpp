// The 3D load generators as a user meets them: a generation beside a table in which a
// value was typed (both reach the model and the plot is asked to repaint; the table's
// Cancel asks, and Yes takes both back), a typed cell that cannot be read refusing the
// generation, and a run of point loads in the case and direction the table shows.

#include <QApplication>
#include <QLineEdit>
#include <QRadioButton>
#include <QTabBar>

#include <type_traits>

#include "calculation/ui/document.h"
#include "input2d/ui/tabelhulp.h"
#include "loads3d/belastingen3d.h"
#include "loads3d/ui/puntlastgenerator3d.h"
#include "loads3d/ui/puntlastvenster3d.h"
#include "loads3d/ui/temperatuurbelastinggenerator3d.h"
#include "loads3d/ui/temperatuurbelastingvenster3d.h"
#include "loads3d/ui/verdeeldebelastinggenerator3d.h"
#include "loads3d/ui/verdeeldebelastingvenster3d.h"
#include "support/kind.h"
#include "support/modelbouwer3d.h"
#include "windows/ui/gevalkeuze.h"
#include "windows/ui/vensterdiensten.h"

// A namespace of its own: the test program compiles several test files as one.
namespace belastinggeneratoren3d_ui_test {
namespace {

using kvtest::T;

constexpr double E = 2.1e8, G = 8.1e7, A = 5e-3, It = 2e-7, I = 8e-5;

class Generatoren3D : public kvtest::TabelVensterTest {
 protected:
  static void Zet(QWidget* w, const char* naam, const char* tekst) {
    auto* e = kvtest::Kind<QLineEdit>(w, naam);
    ASSERT_NE(e, nullptr) << naam;
    e->setText(tekst);
  }
  // Four bars of 2 m along X, two base cases.
  void VierStaven() {
    kvtest3d::ModelBouwer3D b(2);
    for (int k = 0; k <= 4; ++k) b.Knoop(2.0 * k, 0, 0);
    for (int s = 1; s <= 4; ++s) b.Staaf(s, s + 1, E, G, A, It, I, I);
    b.Inklemming(1);
    b.m.Eenheden = {1, 1};
    b.m.BasisBelastingTeksten = {"", "G1", "G2"};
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

TEST_F(Generatoren3D, VerdeeldeLastNaastGetypteWaardeEnAnnuleren) {
  VierStaven();
  QPointer<VerdeeldeBelastingVenster3D> t = Open<VerdeeldeBelastingVenster3D>();
  kvtest::Kind<QTabBar>(t, "TabSet1")->setCurrentIndex(1);
  TypCel(Grid(t), VerdeeldeBelastingVenster3D::KolomWaarde(QIX), 2, "3");  // bar 1, case 2
  Klik(t, "BitBtn3");
  QPointer<VerdeeldeBelastingGenerator3D> g = qobject_cast<VerdeeldeBelastingGenerator3D*>(t->Generator.data());
  ASSERT_FALSE(g.isNull());
  EXPECT_FALSE(t->Generatie->isEnabled());
  EXPECT_EQ(kvtest::Kind<QLabel>(g, "Label5")->text().trimmed(), "2");
  Zet(g, "MaskEdit1", "2");
  Zet(g, "MaskEdit3", "3");
  Zet(g, "MaskEdit5", "-2,5");
  const int herteken = shell.Hertekeningen();
  Klik(g, "BitBtn1");
  ASSERT_EQ(shell.Berichten().size(), 1u);
  EXPECT_EQ(shell.Berichten()[0].tekst, "Beam loads are generated. (2 loads)");
  EXPECT_GT(shell.Hertekeningen(), herteken);
  const Model& m = doc.model();
  EXPECT_EQ(VerdeeldeWaarde3D(m, 2, 1, QIX), 3.0);
  for (int s = 1; s <= 4; ++s) EXPECT_EQ(VerdeeldeWaarde3D(m, 2, s, QIZ), s == 2 || s == 3 ? -2.5 : 0.0);
  EXPECT_EQ(VerdeeldeWaarde3D(m, 1, 2, QIZ), 0.0);
  ASSERT_FALSE(t.isNull());
  // The J end in a second generation: a trapezoidal load on bars 2 and 3.
  shell.Wis();
  kvtest::Kind<QAbstractButton>(g, "RadioButton2")->click();
  Zet(g, "MaskEdit5", "-4");
  Klik(g, "BitBtn1");
  EXPECT_EQ(VerdeeldeWaarde3D(m, 2, 2, QIZ), -2.5);
  EXPECT_EQ(VerdeeldeWaarde3D(m, 2, 2, QJZ), -4.0);
  // Cancel asks (Enter: No, which keeps the window, the typed value and both generations);
  // Yes puts back the loads as the window found them.
  shell.Wis();
  shell.Antwoord(BoxAntwoord::Nee);
  Klik(t, "BitBtn2");
  ASSERT_EQ(shell.Berichten().size(), 1u);
  EXPECT_EQ(shell.Berichten()[0].tekst, T(4230));
  EXPECT_EQ(shell.Berichten()[0].standaard, BoxAntwoord::Nee);
  ASSERT_FALSE(t.isNull());
  EXPECT_EQ(VerdeeldeWaarde3D(doc.model(), 2, 1, QIX), 3.0);
  EXPECT_EQ(VerdeeldeWaarde3D(doc.model(), 2, 3, QJZ), -4.0);
  shell.Antwoord(BoxAntwoord::Ja);
  Klik(t, "BitBtn2");
  EXPECT_TRUE(t.isNull());
  EXPECT_TRUE(g.isNull());
  for (int s = 1; s <= 4; ++s)
    for (int k : {QIX, QIZ, QJZ}) EXPECT_EQ(VerdeeldeWaarde3D(doc.model(), 2, s, k), 0.0) << s << " " << k;
  EXPECT_EQ(shell.OnverwachteVragen(), 0);
}

TEST_F(Generatoren3D, OnleesbareCelWeigertDeGeneratie) {
  VierStaven();
  QPointer<TemperatuurBelastingVenster3D> t = Open<TemperatuurBelastingVenster3D>();
  TypCel(Grid(t), 1, 2, "1.2.3");
  Klik(t, "BitBtn3");
  auto* g = qobject_cast<TemperatuurBelastingGenerator3D*>(t->Generator.data());
  ASSERT_NE(g, nullptr);
  Zet(g, "MaskEdit2", "20");
  Klik(g, "BitBtn1");
  ASSERT_EQ(shell.Berichten().size(), 1u);
  EXPECT_NE(shell.Berichten()[0].tekst.find("1.2.3"), std::string::npos);
  EXPECT_EQ(TemperatuurWaarde3D(doc.model(), 1, 3, 0), 0.0);
  // Read, the cell passes and the generation is written, the loads marked present.
  shell.Wis();
  TypCel(Grid(t), 1, 2, "5");
  Klik(g, "BitBtn1");
  ASSERT_EQ(shell.Berichten().size(), 1u);
  EXPECT_EQ(shell.Berichten()[0].tekst, "The temperature loads have been generated. (4 loads)");
  EXPECT_EQ(TemperatuurWaarde3D(doc.model(), 1, 3, 0), 20.0);
  EXPECT_TRUE(doc.model().TemperatuurBelasting3DAanwezig);
}

TEST_F(Generatoren3D, PuntlastenInHetGetoondeGevalEnDeGetoondeRichting) {
  VierStaven();
  QPointer<PuntLastVenster3D> t = Open<PuntLastVenster3D>();
  ASSERT_TRUE(t->KiesRichting(2));
  Klik(t, "BitBtn3");
  auto* g = qobject_cast<PuntlastGenerator3D*>(t->Generator.data());
  ASSERT_NE(g, nullptr);
  EXPECT_EQ(kvtest::Kind<QLineEdit>(g, "MaskEdit1")->text().trimmed(), "1");
  EXPECT_EQ(kvtest::Kind<QLabel>(g, "Label11")->text().toStdString(), T(372));
  Zet(g, "MaskEdit2", "2");
  Zet(g, "MaskEdit3", "4");
  Zet(g, "MaskEdit4", "1");
  Zet(g, "MaskEdit5", "-4");
  Zet(g, "MaskEdit6", "y");
  Klik(g, "BitBtn1");
  ASSERT_EQ(shell.Berichten().size(), 1u);
  const Model& m = doc.model();
  ASSERT_EQ(AantalPuntlasten(m, 1, 2), 3);
  EXPECT_EQ(AantalPuntlasten(m, 1, 0), 0);
  EXPECT_EQ(m.Puntlasten3D[0][2][2].StaafNr, 4);
  EXPECT_TRUE(m.Puntlasten3D[0][2][0].Globaal);
  EXPECT_EQ(kvtest::Kind<QLineEdit>(g, "MaskEdit1")->text().trimmed(), "4");  // the next run appends
  // A sign in the position field is refused, not read as 3.
  shell.Wis();
  Zet(g, "MaskEdit1", "-3");
  Klik(g, "BitBtn1");
  ASSERT_EQ(shell.Berichten().size(), 1u);
  EXPECT_EQ(shell.Berichten()[0].tekst.rfind(T(9221), 0), 0u);
  EXPECT_EQ(AantalPuntlasten(doc.model(), 1, 2), 3);
}

}  // namespace
}  // namespace belastinggeneratoren3d_ui_test

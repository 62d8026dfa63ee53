// The wind-load calculator as a user meets it: the chain at its start values against a hand
// calculation after EN 1991-1-4, the net load of external minus internal pressure with its
// sign convention, the terrain categories, zmin, the lower limit of cs·cd, the friction
// surfaces, a comma as decimal point, heights outside the code, the drag note of the 2D and
// 3D modes, and the structural-factor window passing its result on.

#include "design/ui/windbelastingvenster.h"

#include <QApplication>
#include <QComboBox>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>

#include <cmath>
#include <string>
#include <utility>

#include "design/ui/rekenlasten.h"
#include "design/ui/structuurfactorvenster.h"
#include "input2d/ui/tabelhulp.h"
#include "support/kind.h"
#include "windows/ui/invoerdocument.h"
#include "windows/ui/openvensters.h"

namespace windbelastingvenster_test {
namespace {

class WindVenster : public kvtest::TabelVensterTest {
 protected:
  void SetUp() override {
    TabelVensterTest::SetUp();
    w = new WindBelastingVenster(doc, nullptr);
  }
  void TearDown() override {
    delete w.data();
    TabelVensterTest::TearDown();
  }
  QString Veld(const char* naam) const { return kvtest::Kind<QLineEdit>(w, naam)->text(); }
  void Zet(const char* naam, const char* tekst) { kvtest::Kind<QLineEdit>(w, naam)->setText(tekst); }
  QPointer<WindBelastingVenster> w;
};

// By hand: kr = 0.19 (0.003/0.05)^0.07 = 0.15604, cr = kr ln(10/0.003) = 1.2657; vm =
// 1.266 · 25 = 31.650; Iv = 1/ln(3333.3) = 0.12328, qp = 31.65² (1 + 0.86295) 0.625e-3 =
// 1.1663; Qtot = Qe − Qi = 1.166 − 1.166 = 0 (cpe = cpi = +1: the same pressure on both
// faces), Qw = 1.166, Qfr = 0.01 · 1.166 = 0.0117.
TEST_F(WindVenster, StartwaardenNaarHandberekening) {
  EXPECT_EQ(w->objectName(), "TECWindbelasting");
  EXPECT_EQ(OpenVenster<WindBelastingVenster>(), w);
  const std::pair<const char*, const char*> velden[] = {
      {"Edit4", "25"}, {"Edit5", " 1.266"}, {"Edit7", "31.650"}, {"Edit14", " 1.166"},
      {"Edit17", " 1.166"}, {"Edit18", " 1.166"}, {"Edit22", " 0.000"}, {"Edit24", " 1.166"},
      {"Edit26", " 0.012"}, {"Edit8", " 0.003"}, {"Edit9", " 1.000"}};
  for (const auto& [naam, tekst] : velden) EXPECT_EQ(Veld(naam), tekst) << naam;
  EXPECT_TRUE(w->lv.has_value());
  ExpectRel(*w->lv, 1 / std::log(10 / 0.003), 1e-12);
}

TEST_F(WindVenster, TerreinCategorieEnZmin) {
  // IV: z0 1, zmin 10: cr = 0.19 · 20^0.07 · ln 10 = 0.5396; II: 0.19 ln(200) = 1.0067.
  kvtest::Kind<QComboBox>(w, "ComboBox1")->setCurrentText("IV");
  EXPECT_EQ(Veld("Edit8"), " 1.000");
  EXPECT_EQ(Veld("Edit9"), "10.000");
  EXPECT_EQ(Veld("Edit5"), " 0.540");
  kvtest::Kind<QComboBox>(w, "ComboBox1")->setCurrentText("II");
  EXPECT_EQ(Veld("Edit5"), " 1.007");
  // Text that is no category leaves the fields alone.
  kvtest::Kind<QComboBox>(w, "ComboBox1")->setCurrentText("V");
  EXPECT_EQ(Veld("Edit5"), " 1.007");
  // A height below zmin (2 m) takes zmin.
  Zet("Edit6", "0.5");
  // 0.19 ln(2 / 0.05) = 0.7009.
  EXPECT_EQ(Veld("Edit5"), " 0.701");
}

TEST_F(WindVenster, CsCdOndergrensBijVerlatenVanHetVeld) {
  QLineEdit* e = kvtest::Kind<QLineEdit>(w, "Edit12");
  struct Geval { const char* getypt, *blijft, *Qw; };
  // Qw = cs·cd · cf · qp · w = 0.85 · 1.166 = 0.991; 0.9 · 1.166 = 1.049.
  const Geval gevallen[] = {{"0.5", "0.8500", " 0.991"}, {"0.9", "0.9", " 1.049"}};
  for (const Geval& g : gevallen) {
    SCOPED_TRACE(g.getypt);
    e->setText(g.getypt);
    QFocusEvent weg(QEvent::FocusOut, Qt::TabFocusReason);
    QApplication::sendEvent(e, &weg);
    EXPECT_EQ(e->text(), g.blijft);
    EXPECT_EQ(Veld("Edit24"), g.Qw);
  }
}

TEST_F(WindVenster, WrijvingsOppervlakEnKomma) {
  kvtest::Kind<QComboBox>(w, "ComboBox2")->setCurrentIndex(2);
  EXPECT_EQ(Veld("Edit25"), "0.04");
  EXPECT_EQ(Veld("Edit26"), " 0.047");  // 0.04 · 1.166, four times 0.0117
  // A comma is the decimal point: w = 1,5 gives Qe 1.5 · 1.166.
  Zet("Edit19", "1,5");
  EXPECT_EQ(Veld("Edit19"), "1.5");
  EXPECT_EQ(Veld("Edit20"), " 1.749");
  Zet("Edit19", "2x");
  EXPECT_EQ(Veld("Edit19"), "2");
}

TEST_F(WindVenster, HoogteBuitenDeNormGeeftNiets) {
  Zet("Edit6", "250");
  EXPECT_TRUE(w->LabelBuitenBereik->isVisibleTo(w));
  for (const char* naam : {"Edit5", "Edit7", "Edit14", "Edit22", "Edit24", "Edit26"}) EXPECT_EQ(Veld(naam), "") << naam;
  EXPECT_TRUE(w->IsRood(kvtest::Kind<QLineEdit>(w, "Edit6")));
  w->Sleepbron->Kies(0);
  EXPECT_EQ(w->Windlast, "");
  Zet("Edit6", "10");
  EXPECT_FALSE(w->LabelBuitenBereik->isVisibleTo(w));
  EXPECT_EQ(Veld("Edit22"), " 0.000");
  EXPECT_EQ(Veld("Edit24"), " 1.166");
  // z0 = 0 and z = z0: no logarithm; red, nothing shown.
  Zet("Edit8", "0");
  EXPECT_TRUE(w->IsRood(kvtest::Kind<QLineEdit>(w, "Edit8")));
  EXPECT_EQ(Veld("Edit5"), "");
  Zet("Edit8", "10");
  EXPECT_EQ(Veld("Edit5"), "");
  EXPECT_FALSE(w->lv.has_value());
  Zet("Edit8", "0.003");
  EXPECT_FALSE(w->IsRood(kvtest::Kind<QLineEdit>(w, "Edit8")));
  EXPECT_EQ(Veld("Edit24"), " 1.166");
}

TEST_F(WindVenster, GekozenResultaatBepaaltLastEnRichting) {
  Zet("Edit16", "-1");  // suction inside: Qtot = 1.166 + 1.166
  w->Sleepbron->Kies(2);
  EXPECT_EQ(w->Windlast, " 0.012");
  EXPECT_FALSE(w->LoodrechtStaaf);
  w->Sleepbron->Kies(0);
  EXPECT_EQ(w->Windlast, " 2.332");
  EXPECT_TRUE(w->LoodrechtStaaf);
  EXPECT_EQ(w->Sleepbron->Gekozen(), 0);
}

// The net load by hand after EN 1991-1-4 art. 5.2 (3), from the shown qp = 1.166 kN/m²:
// Qtot = qp · (cpe − cpi), each coefficient positive for pressure towards its face. The
// sign convention stands beside both coefficients.
TEST_F(WindVenster, QtotIsBuitenMinBinnenMetHetTekenErnaast) {
  struct Geval { const char *cpe, *cpi, *Qtot; };
  const Geval gevallen[] = {{"1", "1", " 0.000"},        // the same pressure on both faces
                            {"0.8", "-0.3", " 1.283"},   // 1.166 · 1.1 = 1.2826
                            {"-0.7", "0.2", "-1.049"}};  // 1.166 · −0.9 = −1.0494
  for (const Geval& g : gevallen) {
    SCOPED_TRACE(std::string(g.cpe) + " " + g.cpi);
    Zet("Edit15", g.cpe);
    Zet("Edit16", g.cpi);
    EXPECT_EQ(Veld("Edit22"), g.Qtot);
  }
  int tekens = 0;
  for (const QLabel* l : w->findChildren<QLabel*>()) tekens += l->text() == QString::fromStdString(kvtest::T(9080));
  EXPECT_EQ(tekens, 2);
}

// The drag note names the tables that take a result: in 3D the distributed and arbitrary
// bar loads, there being no block loads.
TEST_F(WindVenster, SleepNootNoemtDeTabellenVanDeModus) {
  for (const auto& [modus, naar] : {std::pair{"Kalvo2D", 4289}, std::pair{"Kalvo3D", 9082}}) {
    SCOPED_TRACE(modus);
    doc.model().ProgrammaModus = modus;
    WindBelastingVenster v(doc, nullptr);
    const QString noot = QString::fromStdString(kvtest::T(4288) + kvtest::T(naar));
    int gevonden = 0;
    for (const QLabel* l : v.findChildren<QLabel*>()) gevonden += l->text() == noot;
    EXPECT_EQ(gevonden, 1);
    EXPECT_EQ(kvtest::Kind<QLineEdit>(v, "Edit22")->toolTip(), noot);
  }
}

// Hand values of EN 1991-1-4 annex B and C at the start values (see the engine tests):
// procedure 1 0.93506, procedure 2 0.95765.
TEST_F(WindVenster, StructuurFactorVensterGeeftCsCdDoor) {
  w->CsCdClick();
  auto* s = OpenVenster<StructuurFactorVenster>();
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(s->objectName(), "TBepalingCsCd");
  EXPECT_EQ(kvtest::Kind<QLineEdit>(s, "Edit1")->text(), "0.9351");
  EXPECT_EQ(kvtest::Kind<QLineEdit>(w, "Edit12")->text(), "0.9351");
  EXPECT_EQ(Veld("Edit24"), " 1.090");  // 0.9351 · 1.166
  EXPECT_FALSE(kvtest::Kind<QWidget>(s, "Panel1")->isVisibleTo(s));
  kvtest::Kind<QRadioButton>(s, "Procedure2")->click();
  EXPECT_TRUE(kvtest::Kind<QWidget>(s, "Panel1")->isVisibleTo(s));
  EXPECT_EQ(kvtest::Kind<QLineEdit>(w, "Edit12")->text(), "0.9576");
  // A second press opens no second window.
  w->CsCdClick();
  EXPECT_EQ(w->findChildren<StructuurFactorVenster*>().size(), 1);
  // No frequency: red, nothing passed on, nothing to drag.
  kvtest::Kind<QLineEdit>(s, "Edit4")->setText("0");
  EXPECT_TRUE(s->IsRood(kvtest::Kind<QLineEdit>(s, "Edit4")));
  EXPECT_EQ(kvtest::Kind<QLineEdit>(w, "Edit12")->text(), "");
  EXPECT_EQ(Veld("Edit24"), "");
  // A typed result goes on as it is.
  kvtest::Kind<QLineEdit>(s, "Edit1")->setText("1.1");
  EXPECT_EQ(kvtest::Kind<QLineEdit>(w, "Edit12")->text(), "1.1");
  s->close();
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(OpenVenster<StructuurFactorVenster>(), nullptr);
}

}  // namespace
}  // namespace windbelastingvenster_test

// The table framework on a table of its own: one column of numbers kept in a list, so that
// what the framework does (and not what a model table does) is what is checked.

#include "core/ui/tabelvenster.h"

#include <QApplication>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include <vector>

#include "core/format.h"
#include "core/localizer.h"
#include "core/model.h"
#include "core/modeltypes.h"
#include "core/opnameshell.h"
#include "core/tabelcellen.h"
#include "core/ui/stringgrid.h"

namespace {

std::vector<double> waarden;  // the "model" of the test table

class Getallen : public TabelVenster {
 public:
  explicit Getallen(Shell& s) : TabelVenster(s, "TestTabel", ModelDeel::Opleggingen, 1) {
    StringGrid1->SetFixedRows(2);
    StringGrid1->SetColCount(2);
    StringGrid1->ZetTekens(1, TekensGetalMetSpatie);
    Knop = MaakGelijkKnop("Button22", 1);
    Afronden();
  }
  QPushButton* Knop;

 protected:
  void Vullen() override {
    StringGrid1->SetCells(1, 0, "Value");
    StringGrid1->SetCells(1, 1, "[kN]");
    StringGrid1->SetRowCount(static_cast<int>(waarden.size()) + 2);
    for (std::size_t i = 0; i < waarden.size(); ++i) {
      StringGrid1->ZetCel(0, static_cast<int>(i) + 2, StrInt(static_cast<long long>(i) + 1, 3));
      StringGrid1->ZetCel(1, static_cast<int>(i) + 2, FormatFloat(Formaat000E00, waarden[i]));
    }
    vul_ = waarden;
  }
  int EersteDataRij() const override { return 2; }
  bool SchrijfCel(int, int rij, const std::string& t) override {
    double x = 0;
    if (!LeesGetalCel(t, x)) return false;
    waarden[static_cast<std::size_t>(rij - 2)] = x;
    return true;
  }
  void HerstelCel(int, int rij) override { waarden[static_cast<std::size_t>(rij - 2)] = vul_[static_cast<std::size_t>(rij - 2)]; }
  std::string CelFout(int, int rij, const std::string& t) const override {
    double x = 0;
    return LeesGetalCel(t, x) ? std::string() : "row " + std::to_string(rij);
  }
  void KopieerWaarde(int, int bron, int doel) override {
    waarden[static_cast<std::size_t>(doel - 2)] = waarden[static_cast<std::size_t>(bron - 2)];
  }
  bool OKUitvoeren() override { return true; }

 private:
  std::vector<double> vul_;
};

class TabelKader : public ::testing::Test {
 protected:
  void SetUp() override {
    instellingen() = Instellingen{};
    instellingen().GeluidBoodschap = false;
  }
  OpnameShell shell;
};

TEST_F(TabelKader, CellenMetTweeKoprijen) {
  waarden = {1.5, 2.5};
  Getallen w(shell);
  StringGrid* g = w.StringGrid1;
  EXPECT_EQ(g->RowCount(), 4);
  EXPECT_EQ(g->ColCount(), 2);
  EXPECT_EQ(g->Cel(1, 0), "Value");
  EXPECT_EQ(g->Cel(1, 1), "[kN]");
  EXPECT_EQ(g->horizontalHeaderItem(0)->text(), "Value\n[kN]");  // both headings stay in view
  EXPECT_EQ(g->Cel(0, 3), "  2");
  EXPECT_EQ(g->Cel(1, 3), " 2.500E+00");
  EXPECT_EQ(g->Cel(5, 9), "");  // outside the grid
  g->Typ(1, 2, "7,25a");
  EXPECT_EQ(g->Cel(1, 2), "7.25");
  EXPECT_EQ(waarden[0], 7.25);
}

TEST_F(TabelKader, GelijkKopieertDeOpgeslagenWaardeNaarBeneden) {
  waarden = {1.23456789, 2, 3};
  Getallen w(shell);
  QTest::mouseClick(w.Knop, Qt::LeftButton);
  // The stored value itself goes down, not its three-decimal text.
  EXPECT_EQ(waarden, (std::vector<double>{1.23456789, 1.23456789, 1.23456789}));
  EXPECT_EQ(w.StringGrid1->Cel(1, 4), " 1.235E+00");
  // An edited first value goes down as it reads.
  w.StringGrid1->Typ(1, 2, "4.5");
  QTest::mouseClick(w.Knop, Qt::LeftButton);
  EXPECT_EQ(waarden, (std::vector<double>{4.5, 4.5, 4.5}));
}

TEST_F(TabelKader, GelijkMetEenWaardeDoetNiets) {
  waarden = {9};
  Getallen w(shell);
  QTest::mouseClick(w.Knop, Qt::LeftButton);
  EXPECT_EQ(waarden, std::vector<double>{9});
}

TEST_F(TabelKader, TerugGetyptOrigineelRondtNietAf) {
  // A cell typed into and, in the same editor, typed back to what it showed keeps the
  // stored value exactly.
  waarden = {1.23456789};
  Getallen w(shell);
  StringGrid* g = w.StringGrid1;
  g->ZetHuidigeCel(1, 2);
  g->editItem(g->currentItem());
  auto* e = g->findChild<QLineEdit*>();
  ASSERT_NE(e, nullptr);
  e->selectAll();
  QTest::keyClicks(e, "5");
  EXPECT_EQ(waarden[0], 5.0);
  e->selectAll();
  QTest::keyClicks(e, " 1.235E+00");
  QTest::keyClick(e, Qt::Key_Return);
  QApplication::processEvents();  // the editor closes after the key
  EXPECT_EQ(waarden[0], 1.23456789);
  EXPECT_FALSE(w.IsBewerkt(1, 2));
}

TEST_F(TabelKader, AnnulerenZonderWijzigingVraagtNiets) {
  waarden = {1, 2};
  // Untouched: Cancel and the close box close without a question.
  for (const bool kruisje : {false, true}) {
    QPointer<Getallen> w = new Getallen(shell);
    w->Toon(nullptr);
    if (kruisje)
      w->close();
    else
      QTest::mouseClick(w->BitBtn2, Qt::LeftButton);
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(w.isNull());
    EXPECT_TRUE(shell.Berichten().empty());
  }
  // A typed cell: Cancel asks first (No: nothing happens).
  QPointer<Getallen> w = new Getallen(shell);
  w->Toon(nullptr);
  StringGrid* g = w->StringGrid1;
  g->ZetHuidigeCel(1, 2);
  g->editItem(g->currentItem());
  QTest::keyClicks(g->findChild<QLineEdit*>(), "7");
  QTest::keyClick(g->findChild<QLineEdit*>(), Qt::Key_Return);
  QApplication::processEvents();
  shell.Antwoord(BoxAntwoord::Nee);
  QTest::mouseClick(w->BitBtn2, Qt::LeftButton);
  ASSERT_FALSE(w.isNull());
  EXPECT_EQ(shell.Berichten().back().tekst, TResourceLocalizer::Tekst(20000, 4230));
  EXPECT_EQ(shell.Berichten().back().standaard, BoxAntwoord::Nee);  // Enter keeps the edits
  EXPECT_EQ(waarden[0], 7.0);
  w->EmergencyClose = false;
  w->close();
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

TEST_F(TabelKader, EnterIsOKEscapeIsAnnulerenBehalveTijdensBewerken) {
  waarden = {1, 2};
  QPointer<Getallen> w = new Getallen(shell);
  w->Toon(nullptr);
  StringGrid* g = w->StringGrid1;
  g->setFocus();
  g->ZetHuidigeCel(1, 2);
  // In a cell editor Enter and Escape end the edit; the window stays.
  g->editItem(g->currentItem());
  auto* e = g->findChild<QLineEdit*>();
  ASSERT_NE(e, nullptr);
  e->selectAll();
  QTest::keyClicks(e, "4");
  QTest::keyClick(e, Qt::Key_Return);
  QApplication::processEvents();
  ASSERT_FALSE(w.isNull());
  EXPECT_EQ(waarden[0], 4.0);
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);  // the first editor goes
  g->editItem(g->currentItem());
  e = g->findChild<QLineEdit*>();
  ASSERT_NE(e, nullptr);
  QTest::keyClick(e, Qt::Key_Escape);
  QApplication::processEvents();
  ASSERT_FALSE(w.isNull());
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(g->findChild<QLineEdit*>(), nullptr);  // the editor closed
  // On the grid, Escape is Cancel (the edit made asks first) ...
  g->setFocus();
  shell.Antwoord(BoxAntwoord::Nee);
  QTest::keyClick(g, Qt::Key_Escape);
  ASSERT_FALSE(w.isNull());
  EXPECT_EQ(shell.Berichten().back().tekst, TResourceLocalizer::Tekst(20000, 4230));
  // ... and Enter is OK.
  QTest::keyClick(g, Qt::Key_Return);
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(w.isNull());
  EXPECT_EQ(waarden[0], 4.0);
}

}  // namespace

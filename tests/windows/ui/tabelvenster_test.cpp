// The table framework on a table of its own: one column of numbers kept in a list, so that
// what the framework does (and not what a model table does) is what is checked. A table
// with a long column of side controls shows how the window fits a low screen.

#include "windows/ui/tabelvenster.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QLayout>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "core/opnameshell.h"
#include "model/model.h"
#include "model/modeltypes.h"
#include "numbers/format.h"
#include "numbers/tabelcellen.h"
#include "support/kind.h"
#include "support/ui/gebruikerstoetsen.h"
#include "texts/localizer.h"
#include "windows/ui/invoerdocument.h"
#include "windows/ui/stringgrid.h"

namespace {

std::vector<double> waarden;  // the "model" of the test table

class Getallen : public TabelVenster {
 public:
  /// `extra`: that many more buttons ("Extra1", ...) in the side column.
  Getallen(InvoerDocument& d, Shell& s, int extra = 0) : TabelVenster(d, s, "TestTabel", ModelDeel::Opleggingen) {
    StringGrid1->SetFixedRows(2);
    StringGrid1->SetColCount(2);
    StringGrid1->ZetTekens(1, TekensGetalMetSpatie);
    Knop = MaakGelijkKnop("Button22", 1);
    for (int i = 1; i <= extra; ++i) {
      auto* b = new QPushButton("Extra button " + QString::number(i), this);
      b->setObjectName("Extra" + QString::number(i));
      Paneel()->addWidget(b);
    }
    Afronden();
  }
  /// A control added after Afronden, as a window derived from a table window adds its own.
  QPushButton* VoegKnopToe(const char* naam) {
    auto* b = new QPushButton(naam, this);
    b->setObjectName(naam);
    Paneel()->addWidget(b);
    return b;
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
  InvoerDocument doc;
  void SetUp() override {
    instellingen() = Instellingen{};
    instellingen().GeluidBoodschap = false;
  }
  /// A workspace 780 wide and `hoogte` high, shown, with two values in the table data.
  void ToonWerkblad(int hoogte) {
    waarden = {1, 2};
    werkblad.resize(780, hoogte);
    werkblad.show();
  }
  OpnameShell shell;
  QMdiArea werkblad;
};

TEST_F(TabelKader, CellenMetTweeKoprijen) {
  waarden = {1.5, 2.5};
  Getallen w(doc, shell);
  StringGrid* g = kvtest::Kind<StringGrid>(w, "StringGrid1");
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
  Getallen w(doc, shell);
  QTest::mouseClick(w.Knop, Qt::LeftButton);
  // The stored value itself goes down, not its three-decimal text.
  EXPECT_EQ(waarden, (std::vector<double>{1.23456789, 1.23456789, 1.23456789}));
  EXPECT_EQ(kvtest::Kind<StringGrid>(w, "StringGrid1")->Cel(1, 4), " 1.235E+00");
  // An edited first value goes down as it reads.
  kvtest::Kind<StringGrid>(w, "StringGrid1")->Typ(1, 2, "4.5");
  QTest::mouseClick(w.Knop, Qt::LeftButton);
  EXPECT_EQ(waarden, (std::vector<double>{4.5, 4.5, 4.5}));
}

TEST_F(TabelKader, GelijkMetEenWaardeDoetNiets) {
  waarden = {9};
  Getallen w(doc, shell);
  QTest::mouseClick(w.Knop, Qt::LeftButton);
  EXPECT_EQ(waarden, std::vector<double>{9});
}

TEST_F(TabelKader, TerugGetyptOrigineelRondtNietAf) {
  // A cell typed into and, in the same editor, typed back to what it showed keeps the
  // stored value exactly.
  waarden = {1.23456789};
  Getallen w(doc, shell);
  StringGrid* g = kvtest::Kind<StringGrid>(w, "StringGrid1");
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
    QPointer<Getallen> w = new Getallen(doc, shell);
    w->Toon(nullptr);
    if (kruisje)
      w->close();
    else
      QTest::mouseClick(kvtest::Kind<QAbstractButton>(w, "BitBtn2"), Qt::LeftButton);
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(w.isNull());
    EXPECT_TRUE(shell.Berichten().empty());
  }
  // A typed cell: Cancel asks first (No: nothing happens).
  QPointer<Getallen> w = new Getallen(doc, shell);
  w->Toon(nullptr);
  StringGrid* g = kvtest::Kind<StringGrid>(*w, "StringGrid1");
  g->ZetHuidigeCel(1, 2);
  g->editItem(g->currentItem());
  QTest::keyClicks(g->findChild<QLineEdit*>(), "7");
  QTest::keyClick(g->findChild<QLineEdit*>(), Qt::Key_Return);
  QApplication::processEvents();
  shell.Antwoord(BoxAntwoord::Nee);
  QTest::mouseClick(kvtest::Kind<QAbstractButton>(w, "BitBtn2"), Qt::LeftButton);
  ASSERT_FALSE(w.isNull());
  EXPECT_EQ(shell.Berichten().back().tekst, TResourceLocalizer::Tekst(20000, 4230));
  EXPECT_EQ(shell.Berichten().back().standaard, BoxAntwoord::Nee);  // Enter keeps the edits
  EXPECT_EQ(waarden[0], 7.0);
  w->EmergencyClose = false;
  w->close();
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

TEST_F(TabelKader, TabelVanEenVervangenModelNeemtNietsOverEnZetNietsTerug) {
  // The model the table opened on is replaced while the table stays open (a new job or a
  // file read): what is typed goes nowhere, OK takes nothing and says why, and no way of
  // ending the table puts its copy of the old model into the new one.
  enum Einde { OK, Annuleren, Kruisje };
  for (const Einde einde : {OK, Annuleren, Kruisje}) {
    SCOPED_TRACE(einde);
    shell.Wis();
    waarden = {1, 2};
    InitialiseerGegevens(doc.model(), instellingen());
    doc.model().RolHoek = {0.0, 0.25};  // in the table's copy for Cancel (the supports)
    QPointer<Getallen> w = new Getallen(doc, shell);
    w->Toon(nullptr);
    kvtest::Kind<StringGrid>(w, "StringGrid1")->Typ(1, 2, "7");
    ASSERT_EQ(waarden[0], 7.0);
    NieuwProbleemGegevens(doc.model(), instellingen());
    doc.model().RolHoek = {0.0, 0.5};
    kvtest::Kind<StringGrid>(w, "StringGrid1")->Typ(1, 3, "9");
    EXPECT_EQ(waarden[1], 2.0);
    if (einde == OK) QTest::mouseClick(kvtest::Kind<QAbstractButton>(w, "BitBtn1"), Qt::LeftButton);
    if (einde == Annuleren) QTest::mouseClick(kvtest::Kind<QAbstractButton>(w, "BitBtn2"), Qt::LeftButton);
    if (einde == Kruisje) w->close();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(w.isNull());
    EXPECT_EQ(doc.model().RolHoek, (std::vector<double>{0.0, 0.5}));
    EXPECT_EQ(shell.Teksten(), einde == OK ? std::vector<std::string>{TResourceLocalizer::Tekst(20000, 9110)}
                                           : std::vector<std::string>{});
  }
}

TEST_F(TabelKader, EnterGaatNaarDeVolgendeCelEscapeIsAnnulerenBehalveTijdensBewerken) {
  waarden = {1, 2, 3};
  QPointer<Getallen> w = new Getallen(doc, shell);
  w->Toon(nullptr);
  ASSERT_TRUE(kvtest::Activeer(w));
  StringGrid* g = kvtest::Kind<StringGrid>(*w, "StringGrid1");
  kvtest::KlikCel(g, 1, 2);
  // Typed, then Return: the value is taken and the next row's cell is the current one.
  kvtest::Typ(w, "4");
  kvtest::Toets(w, Qt::Key_Return);
  ASSERT_FALSE(w.isNull());
  EXPECT_EQ(waarden[0], 4.0);
  EXPECT_EQ(g->Row(), 3);
  // Return on a cell not typed into moves on as well, and the last cell stays: the table's
  // checks and its OK never run between two cells.
  kvtest::Toets(w, Qt::Key_Return);
  EXPECT_EQ(g->Row(), 4);
  kvtest::Toets(w, Qt::Key_Return);
  EXPECT_EQ(g->Row(), 4);
  ASSERT_FALSE(w.isNull());
  EXPECT_TRUE(shell.Berichten().empty());
  // In a cell editor Escape ends the edit only; on the grid it is Cancel, asked first after
  // the edit made.
  kvtest::Typ(w, "9");
  ASSERT_NE(qobject_cast<QLineEdit*>(QApplication::focusWidget()), nullptr);
  kvtest::Toets(w, Qt::Key_Escape);
  ASSERT_FALSE(w.isNull());
  EXPECT_EQ(QApplication::focusWidget(), g);
  EXPECT_TRUE(shell.Berichten().empty());
  shell.Antwoord(BoxAntwoord::Nee);
  kvtest::Toets(w, Qt::Key_Escape);
  ASSERT_FALSE(w.isNull());
  ASSERT_EQ(shell.Berichten().size(), 1u);
  EXPECT_EQ(shell.Berichten().back().tekst, TResourceLocalizer::Tekst(20000, 4230));
}

TEST_F(TabelKader, HetVensterOpentZonderGekozenCel) {
  // The key that opened the window is followed by the user's typing: it goes into no cell
  // until a cell is chosen.
  waarden = {1, 2};
  QPointer<Getallen> w = new Getallen(doc, shell);
  w->Toon(nullptr);
  ASSERT_TRUE(kvtest::Activeer(w));
  StringGrid* g = kvtest::Kind<StringGrid>(*w, "StringGrid1");
  EXPECT_EQ(QApplication::focusWidget(), g);
  EXPECT_EQ(g->Row(), -1);
  kvtest::Typ(w, "33");
  EXPECT_EQ(QApplication::focusWidget(), g);
  EXPECT_EQ(g->Row(), -1);
  EXPECT_EQ(g->Cel(1, 2), " 1.000E+00");
  EXPECT_EQ(g->Cel(1, 3), " 2.000E+00");
  EXPECT_EQ(waarden, (std::vector<double>{1, 2}));
  // The first key that moves chooses the first cell; what is typed then replaces its text.
  kvtest::Toets(w, Qt::Key_Down);
  EXPECT_EQ(g->Row(), 2);
  kvtest::Typ(w, "5");
  kvtest::Toets(w, Qt::Key_Return);
  EXPECT_EQ(waarden, (std::vector<double>{5, 2}));
}

TEST_F(TabelKader, EenCelBereiktMetEenToetsKrijgtDeGetypteTekstInDePlaatsVanDeOude) {
  struct Geval {
    const char* naam;
    const char* eerst;  // typed into the clicked cell before the key ("" none)
    Qt::Key toets;
  };
  const Geval gevallen[] = {
      {"Tab", "", Qt::Key_Tab},
      {"pijl omlaag", "", Qt::Key_Down},
      {"Return", "", Qt::Key_Return},
      {"Tab na typen", "6", Qt::Key_Tab},
      {"Return na typen", "6", Qt::Key_Return},
  };
  for (const Geval& c : gevallen) {
    SCOPED_TRACE(c.naam);
    waarden = {1, 2, 3};
    QPointer<Getallen> w = new Getallen(doc, shell);
    w->Toon(nullptr);
    ASSERT_TRUE(kvtest::Activeer(w));
    StringGrid* g = kvtest::Kind<StringGrid>(*w, "StringGrid1");
    kvtest::KlikCel(g, 1, 2);
    kvtest::Typ(w, c.eerst);
    kvtest::Toets(w, c.toets);
    EXPECT_EQ(g->Row(), 3);
    kvtest::Typ(w, "7");
    EXPECT_EQ(g->Cel(1, 3), "7");
    kvtest::Toets(w, Qt::Key_Return);
    EXPECT_EQ(waarden[1], 7.0);
    EXPECT_EQ(waarden[0], *c.eerst ? 6.0 : 1.0);
    w->EmergencyClose = false;
    w->close();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
}

TEST_F(TabelKader, TypenMiddenInDeTekstHoudtDeCursorWaarHijStaat) {
  waarden = {1, 2};
  QPointer<Getallen> w = new Getallen(doc, shell);
  w->Toon(nullptr);
  ASSERT_TRUE(kvtest::Activeer(w));
  StringGrid* g = kvtest::Kind<StringGrid>(*w, "StringGrid1");
  kvtest::KlikCel(g, 1, 2);
  kvtest::Toets(w, Qt::Key_F2);
  kvtest::Toets(w, Qt::Key_End);
  for (int i = 0; i < 4; ++i) kvtest::Toets(w, Qt::Key_Left);  // before "E+00"
  kvtest::Typ(w, "25");
  EXPECT_EQ(g->Cel(1, 2), " 1.00025E+00");
  kvtest::Toets(w, Qt::Key_Return);
  EXPECT_EQ(waarden[0], 1.00025);
}

TEST_F(TabelKader, EenCelVerlatenZonderTeTypenHoudtWatErEerderInGetyptWerd) {
  // The editor of the next cell opens when Tab leaves a cell: what the table keeps of the
  // cell left belongs to that cell, and its typed value stays the one OK takes.
  waarden = {1, 2, 3};
  QPointer<Getallen> w = new Getallen(doc, shell);
  w->Toon(nullptr);
  ASSERT_TRUE(kvtest::Activeer(w));
  StringGrid* g = kvtest::Kind<StringGrid>(*w, "StringGrid1");
  kvtest::KlikCel(g, 1, 2);
  kvtest::Typ(w, "5");
  kvtest::Toets(w, Qt::Key_Return);
  kvtest::KlikCel(g, 1, 2);
  kvtest::Toets(w, Qt::Key_F2);
  kvtest::Toets(w, Qt::Key_Tab);  // the cell left as it was typed
  kvtest::Typ(w, "7");
  kvtest::Toets(w, Qt::Key_Return);
  EXPECT_EQ(waarden, (std::vector<double>{5, 7, 3}));
  QTest::mouseClick(kvtest::Kind<QPushButton>(*w, "BitBtn1"), Qt::LeftButton);
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(w.isNull());
  EXPECT_EQ(waarden, (std::vector<double>{5, 7, 3}));
}

TEST_F(TabelKader, F2EnCtrlABlijvenInHetGridAlsEenMenuDezelfdeToetsHeeft) {
  waarden = {1, 2};
  QPointer<Getallen> w = new Getallen(doc, shell);
  int menu = 0;
  for (const QKeySequence& k : {QKeySequence(Qt::Key_F2), QKeySequence(Qt::CTRL | Qt::Key_A)}) {
    auto* a = new QAction(w);
    a->setShortcut(k);
    w->addAction(a);
    QObject::connect(a, &QAction::triggered, [&menu] { ++menu; });
  }
  w->Toon(nullptr);
  ASSERT_TRUE(kvtest::Activeer(w));
  StringGrid* g = kvtest::Kind<StringGrid>(*w, "StringGrid1");
  kvtest::KlikCel(g, 1, 2);
  // F2 edits the current cell, also in the open editor.
  kvtest::Toets(w, Qt::Key_F2);
  auto* e = qobject_cast<QLineEdit*>(QApplication::focusWidget());
  ASSERT_NE(e, nullptr);
  EXPECT_EQ(e->selectedText(), " 1.000E+00");
  kvtest::Toets(w, Qt::Key_F2);
  EXPECT_EQ(QApplication::focusWidget(), e);
  kvtest::Toets(w, Qt::Key_Escape);
  // Ctrl+A selects every cell.
  kvtest::Toets(w, Qt::Key_A, Qt::ControlModifier);
  EXPECT_EQ(g->selectedItems().size(), 2);
  EXPECT_EQ(menu, 0);
}

// ---- A low screen ----------------------------------------------------------------------

QScrollArea* Kolom(QWidget* w) { return kvtest::Kind<QScrollArea>(w, "ZijKolom"); }

// The rectangle of `c` in the coordinates of `w`.
QRect In(QWidget* w, QWidget* c) { return QRect(c->mapTo(w, QPoint(0, 0)), c->size()); }

TEST_F(TabelKader, LangeZijKolomSchuiftDeKnoppenBlijven) {
  waarden = {1, 2};
  Getallen w(doc, shell, 24);
  QScrollArea* kolom = Kolom(&w);
  ASSERT_NE(kolom, nullptr);
  // The column's controls are found by name and lie in the column; OK, Cancel and Help
  // lie outside it.
  QPushButton* laatste = kvtest::Kind<QPushButton>(w, "Extra24");
  ASSERT_NE(laatste, nullptr);
  EXPECT_TRUE(kolom->isAncestorOf(laatste));
  EXPECT_TRUE(kolom->isAncestorOf(w.Knop));
  for (QPushButton* b : {kvtest::Kind<QPushButton>(w, "BitBtn1"), kvtest::Kind<QPushButton>(w, "BitBtn2"),
                         kvtest::Kind<QPushButton>(w, "BitBtn3")})
    EXPECT_FALSE(kolom->isAncestorOf(b));
  // The column does not make the window tall: its minimum is the grid's and the buttons'.
  const int kolomHoogte = kolom->widget()->sizeHint().height();
  EXPECT_LT(w.minimumSizeHint().height(), kolomHoogte);
  EXPECT_LE(w.minimumSizeHint().height(), 740);

  // At its minimum size: the buttons in the window, the column scrolling up and down and
  // as wide as its controls (nothing cut off sideways).
  w.show();
  w.resize(w.minimumSizeHint());
  QApplication::processEvents();
  for (QPushButton* b : {kvtest::Kind<QPushButton>(w, "BitBtn1"), kvtest::Kind<QPushButton>(w, "BitBtn2"),
                         kvtest::Kind<QPushButton>(w, "BitBtn3")}) {
    EXPECT_TRUE(b->isVisible());
    EXPECT_TRUE(w.rect().contains(In(&w, b))) << b->objectName().toStdString();
  }
  EXPECT_TRUE(kolom->verticalScrollBar()->isVisible());
  EXPECT_LE(kolom->widget()->width(), kolom->viewport()->width());
  EXPECT_GE(laatste->width(), laatste->minimumSizeHint().width());
  kolom->ensureWidgetVisible(laatste);
  EXPECT_TRUE(kolom->viewport()->rect().contains(In(kolom->viewport(), laatste)));
  w.EmergencyClose = false;
}

TEST_F(TabelKader, ZijKolomZonderSchuifbalkWaarAllesPast) {
  // Where the workspace has room the window opens showing the whole column, as high as its
  // controls need, also the controls added after the table was made.
  ToonWerkblad(780);
  QPointer<Getallen> w = new Getallen(doc, shell, 16);
  QScrollArea* kolom = Kolom(w);
  ASSERT_NE(kolom, nullptr);
  std::vector<QPushButton*> laat;
  for (const char* naam : {"Generation", "Snow", "Wind", "Template"}) laat.push_back(w->VoegKnopToe(naam));
  QMdiSubWindow* sub = w->Toon(&werkblad);
  QApplication::processEvents();
  ASSERT_LT(sub->height(), werkblad.viewport()->height());
  EXPECT_FALSE(kolom->verticalScrollBar()->isVisible());
  EXPECT_GE(kolom->viewport()->height(), kolom->widget()->sizeHint().height());
  EXPECT_GE(kolom->width(), kolom->widget()->sizeHint().width());
  // Controls of the column hidden (as a window hides what does not apply): the window
  // asks for less room at once.
  const int voor = w->sizeHint().height();
  for (QPushButton* b : laat) b->hide();
  w->layout()->activate();
  EXPECT_LT(w->sizeHint().height(), voor);
  w->EmergencyClose = false;
  sub->close();
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

TEST_F(TabelKader, OpentInEenLaagWerkbladMetDeKnoppenInBeeld) {
  // A workspace lower than the window's size hint: the window opens no larger than the
  // workspace (and not smaller than its minimum), wholly inside it, with its buttons.
  ToonWerkblad(420);
  QPointer<Getallen> w = new Getallen(doc, shell, 24);
  ASSERT_GT(w->sizeHint().height(), 420);
  QMdiSubWindow* sub = w->Toon(&werkblad);
  QApplication::processEvents();
  const QRect vlak = werkblad.viewport()->rect();
  EXPECT_TRUE(vlak.contains(sub->geometry()));
  EXPECT_GE(w->height(), w->minimumSizeHint().height());
  for (QPushButton* b : {kvtest::Kind<QPushButton>(*w, "BitBtn1"), kvtest::Kind<QPushButton>(*w, "BitBtn2"),
                         kvtest::Kind<QPushButton>(*w, "BitBtn3")})
    EXPECT_TRUE(vlak.contains(In(werkblad.viewport(), b))) << b->objectName().toStdString();
  w->EmergencyClose = false;
  sub->close();
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

}  // namespace

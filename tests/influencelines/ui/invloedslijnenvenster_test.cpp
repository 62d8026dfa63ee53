// The influence-line window: the direction of the unit load it states, the count limits,
// the checks of OK in their order, a place at the bar end, the working copy that Cancel
// drops, and the load train through a file.
#include "influencelines/ui/invloedslijnenvenster.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include <fstream>
#include <stdexcept>
#include <string>

#include "input2d/ui/tabelhulp.h"
#include "numbers/format.h"
#include "support/kind.h"
#include "support/modelbouwer2d.h"
#include "windows/ui/invoerdocument.h"
#include "windows/ui/openvensters.h"

namespace {

using kvtest::T;

// Two bars lie end to end, bar 1 of 10 m and bar 2 of 6 m, and the limits on bar numbers and
// places in the tests follow from these. The model starts without influence lines or loads, so a
// count of 0 afterwards means that nothing was committed.
class InvloedslijnVenster : public kvtest::TabelVensterTest {
 protected:
  void SetUp() override {
    TabelVensterTest::SetUp();
    kvtest::ModelBouwer2D b;
    const int n1 = b.Knoop(0, 0), n2 = b.Knoop(10, 0), n3 = b.Knoop(16, 0);
    b.Staaf(n1, n2, 2e8, 0.01, 1e-4);
    b.Staaf(n2, n3, 2e8, 0.01, 1e-4);
    b.m.Eenheden = {1, 1};
    doc.model() = b.m;
  }
  void TearDown() override {
    // A test that stops at a failed ASSERT can leave its window open. It is closed before the base
    // class tears down, because the window was built on doc and shell.
    if (OpenVenster<InvloedslijnenVenster>()) {
      OpenVenster<InvloedslijnenVenster>()->EmergencyClose = false;
      OpenVenster<InvloedslijnenVenster>()->close();
    }
    TabelVensterTest::TearDown();
  }
  // The tests hold the result in a QPointer, which turns null once the window is destroyed. That
  // is how they tell an accepted OK or a Cancel (null) from a refused OK (still there).
  InvloedslijnenVenster* Open() {
    auto* w = new InvloedslijnenVenster(doc, shell);
    w->Toon(nullptr);
    return w;
  }
  static void Veld(QLineEdit* e, const char* tekst) {
    e->setFocus();
    // Selecting everything makes the typed keys replace the old content instead of being inserted
    // into it.
    e->selectAll();
    QTest::keyClicks(e, tekst);
    QTest::keyClick(e, Qt::Key_Return);
  }
};

TEST_F(InvloedslijnVenster, ZegtInWelkeRichtingDeEenheidslastWerkt) {
  QPointer<InvloedslijnenVenster> w = Open();
  auto* label = kvtest::Kind<QLabel>(w, "Label14");
  ASSERT_NE(label, nullptr);
  EXPECT_EQ(label->text().toStdString(), T(9530));
  EXPECT_EQ(kvtest::Kind<QAbstractButton>(w, "CheckBox1")->text().toStdString(), T(1821));
}

TEST_F(InvloedslijnVenster, EenenvijftigLijnenWordenVijftig) {
  QPointer<InvloedslijnenVenster> w = Open();
  Veld(kvtest::Kind<QLineEdit>(w, "MaskEdit1"), "51");
  EXPECT_EQ(kvtest::Kind<QLineEdit>(w, "MaskEdit1")->text().toStdString(), "50");
  EXPECT_TRUE(Gemeld("The number of influence lines may not be larger than: 50"));
  EXPECT_EQ(kvtest::Kind<StringGrid>(w, "StringGrid1")->RowCount(), 52);
  Veld(kvtest::Kind<QLineEdit>(w, "MaskEdit2"), "11");
  EXPECT_EQ(kvtest::Kind<QLineEdit>(w, "MaskEdit2")->text().toStdString(), "10");
  EXPECT_TRUE(Gemeld("The number of point loads may not be larger than: 10"));
}

TEST_F(InvloedslijnVenster, ControlesVanOKInHunVolgorde) {
  // Each row: the line's bar and place as typed, and the refusal OK gives (nothing written).
  struct Geval { const char* naam; const char* staaf; const char* plaats; std::string melding; };
  // Each row breaks one rule and keeps the other field valid. For example 6.001 is just past the 6
  // m of bar 2 but would fit on bar 1, so this check has to use the length of the line's own bar.
  const Geval gevallen[] = {
      {"staaf_nul", "0", "1", T(1322)},
      {"staaf_te_groot", "3", "1", "The beam numbers may not be larger than the number of available beams: 2"},
      {"negatief", "1", "-1", T(1324)},
      {"voorbij_einde", "2", "6.001", "The place coordinate of the influence lines may not be larger than the length "
                                      "of the beam:   6.000"},
      {"geen_getal", "1", "1..5", "Influence line 1: the place \"1..5\" is not a number."},
  };
  for (const auto& g : gevallen) {
    SCOPED_TRACE(g.naam);
    // The recorded messages are cleared for each row, so that the count of exactly one below
    // covers this row's OK alone.
    shell.Wis();
    QPointer<InvloedslijnenVenster> w = Open();
    Veld(kvtest::Kind<QLineEdit>(w, "MaskEdit1"), "1");
    kvtest::Kind<StringGrid>(w, "StringGrid1")->Typ(3, 2, g.staaf);
    kvtest::Kind<StringGrid>(w, "StringGrid1")->Typ(4, 2, g.plaats);
    Klik(w, "BitBtn1");
    // A refused OK leaves the window open for correction; the lines after this one also need it
    // alive to close it.
    ASSERT_FALSE(w.isNull());
    ASSERT_EQ(shell.Teksten().size(), 1u);
    EXPECT_EQ(shell.Teksten()[0], g.melding);
    EXPECT_EQ(doc.model().AantalInvloedslijnen, 0);
    w->EmergencyClose = false;
    w->close();
    // Qt carries out a deferred delete only when its event is dispatched, and this loop never
    // returns to an event loop. Sending the events here destroys the old window before the next
    // row opens its own.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
}

TEST_F(InvloedslijnVenster, PlaatsGelijkAanStaaflengteEnOK) {
  QPointer<InvloedslijnenVenster> w = Open();
  Veld(kvtest::Kind<QLineEdit>(w, "MaskEdit1"), "2");
  kvtest::Kind<StringGrid>(w, "StringGrid1")->Typ(3, 2, "2");
  kvtest::Kind<StringGrid>(w, "StringGrid1")->Typ(4, 2, "6");  // the end of bar 2
  // Columns 1 and 2 are filled from the bar number typed in column 3; column 1 shows the bar's
  // length.
  EXPECT_EQ(kvtest::Kind<StringGrid>(w, "StringGrid1")->Cel(1, 2), "  6.000");
  EXPECT_EQ(kvtest::Kind<StringGrid>(w, "StringGrid1")->Cel(2, 2), "2");
  kvtest::Kind<StringGrid>(w, "StringGrid1")->Typ(3, 3, "1");
  kvtest::Kind<StringGrid>(w, "StringGrid1")->Typ(4, 3, "2,5");  // a comma is the decimal point
  // The number of loads is not typed in this test, yet row 2 of the load grid accepts a load and
  // OK stores a count of 1.
  kvtest::Kind<StringGrid>(w, "StringGrid2")->Typ(1, 2, "0");
  kvtest::Kind<StringGrid>(w, "StringGrid2")->Typ(2, 2, "100");
  Veld(kvtest::Kind<QLineEdit>(w, "MaskEdit3"), "5000");
  kvtest::Kind<QAbstractButton>(w, "CheckBox1")->setChecked(true);
  Klik(w, "BitBtn1");
  // A null pointer means that OK accepted the input and the window is gone. If it was refused, the
  // first recorded message is printed as the reason.
  ASSERT_TRUE(w.isNull()) << (shell.Teksten().empty() ? "" : shell.Teksten()[0]);
  ASSERT_EQ(doc.model().AantalInvloedslijnen, 2);
  EXPECT_EQ(doc.model().Invloedslijnen.StaafNr[1], 1);  // sorted by bar
  EXPECT_EQ(doc.model().Invloedslijnen.Plaats[1], 2.5);
  EXPECT_EQ(doc.model().Invloedslijnen.Plaats[2], 6.0);
  EXPECT_EQ(doc.model().AantalLastStelsels, 1);
  // The model's lists count from 1, with element 0 as filler; within a load, index 1 is the place
  // and index 2 the value.
  EXPECT_EQ(doc.model().InvloedslijnLastStelsel[1][2], 100);
  // The 5000 typed above is brought down to 1000 points.
  EXPECT_EQ(doc.model().AantalPuntenInvloedslijn, 1000);
  EXPECT_TRUE(doc.model().OmgekeerdeLooprichting);
}

TEST_F(InvloedslijnVenster, UndoEnRedoVanEenCel) {
  QPointer<InvloedslijnenVenster> w = Open();
  Veld(kvtest::Kind<QLineEdit>(w, "MaskEdit1"), "1");
  kvtest::Kind<StringGrid>(w, "StringGrid1")->Typ(3, 2, "2");
  kvtest::Kind<StringGrid>(w, "StringGrid1")->Typ(4, 2, "4");
  // The cell accepts 7 although bar 2 is only 6 m long, because places are held against the bar
  // length at OK and not while typing. Each typed cell is an undo step of its own, so one undo
  // returns to 4.
  kvtest::Kind<StringGrid>(w, "StringGrid1")->Typ(4, 2, "7");  // beyond bar 2
  Klik(w, "UndoButton");
  EXPECT_EQ(kvtest::Kind<StringGrid>(w, "StringGrid1")->Cel(4, 2), "4");
  Klik(w, "RedoButton");
  EXPECT_EQ(kvtest::Kind<StringGrid>(w, "StringGrid1")->Cel(4, 2), "7");
  // The redo put back 7, which OK would refuse, so it is undone once more before committing.
  Klik(w, "UndoButton");
  Klik(w, "BitBtn1");
  ASSERT_TRUE(w.isNull()) << (shell.Teksten().empty() ? "" : shell.Teksten()[0]);
  EXPECT_EQ(doc.model().Invloedslijnen.Plaats[1], 4.0);
}

TEST_F(InvloedslijnVenster, AnnulerenLaatHetModel) {
  QPointer<InvloedslijnenVenster> w = Open();
  Veld(kvtest::Kind<QLineEdit>(w, "MaskEdit1"), "1");
  // The line is valid, 3 m along a bar of 10 m, so OK would have stored it; the count of 0 at the
  // end is due to Cancel alone.
  kvtest::Kind<StringGrid>(w, "StringGrid1")->Typ(3, 2, "1");
  kvtest::Kind<StringGrid>(w, "StringGrid1")->Typ(4, 2, "3");
  Klik(w, "BitBtn2");
  ASSERT_TRUE(w.isNull());
  EXPECT_EQ(doc.model().AantalInvloedslijnen, 0);
}

TEST_F(InvloedslijnVenster, TreinDoorEenBestand) {
  QPointer<InvloedslijnenVenster> w = Open();
  Veld(kvtest::Kind<QLineEdit>(w, "MaskEdit2"), "2");
  kvtest::Kind<StringGrid>(w, "StringGrid2")->Typ(1, 2, "0");
  kvtest::Kind<StringGrid>(w, "StringGrid2")->Typ(2, 2, "1.5");
  kvtest::Kind<StringGrid>(w, "StringGrid2")->Typ(1, 3, "2");
  kvtest::Kind<StringGrid>(w, "StringGrid2")->Typ(2, 3, "75");
  const std::string pad = map.bestand("trein.ivl");
  // A name without the .ivl extension is refused with a message and a false result.
  EXPECT_FALSE(w->SchrijfTrein(map.bestand("trein.txt")));
  EXPECT_TRUE(Gemeld(T(1343)));
  ASSERT_TRUE(w->SchrijfTrein(pad));
  EXPECT_NE(kvtest::LeesBestand(pad).find(" 0.00000000000000E+0000  1.50000000000000E+0000"), std::string::npos);
  EXPECT_EQ(doc.model().AantalLastStelsels, 0);  // writing commits nothing
  // Closing without OK leaves the document without loads. What the next window shows after reading
  // can therefore only have come from the file.
  w->EmergencyClose = false;
  w->close();
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  w = Open();
  ASSERT_TRUE(w->LeesTrein(pad));
  EXPECT_EQ(kvtest::Kind<QLineEdit>(w, "MaskEdit2")->text().toStdString(), "2");
  EXPECT_EQ(kvtest::Kind<StringGrid>(w, "StringGrid2")->Cel(2, 3), "75");
  EXPECT_EQ(kvtest::Kind<StringGrid>(w, "StringGrid2")->Cel(2, 2), "1.5");
  // A broken file changes nothing and says why.
  std::ofstream(map.bestand("slecht.IVL")) << "x\n3\nu\n1 2\n";
  // The file announces three loads but holds one. The count field still shows 2 afterwards, so the
  // announced count must not reach the window before the whole file has been read.
  EXPECT_FALSE(w->LeesTrein(map.bestand("slecht.IVL")));
  EXPECT_EQ(kvtest::Kind<QLineEdit>(w, "MaskEdit2")->text().toStdString(), "2");
}

TEST_F(InvloedslijnVenster, PlakkenHoudtDeDoublesEnIsEenUndoStap) {
  // Places that FloatToStr's 15 digits do not carry: 1/3 and 0.1 + 0.2.
  const double derde = 1.0 / 3, som = 0.1 + 0.2;
  // The values are put in the model before the window opens, since typing the displayed text would
  // already lose the last digits. 0.1 + 0.2, for instance, is shown as 0.3, which is a different
  // double.
  doc.model().Invloedslijnen.StaafNr = {0, 1, 2};
  doc.model().Invloedslijnen.Plaats = {0, derde, 2.0};
  doc.model().AantalInvloedslijnen = 2;
  doc.model().InvloedslijnLastStelsel = {{0, 0, 0}, {0, som, 10}, {0, 2.0, 20}};
  doc.model().AantalLastStelsels = 2;
  QPointer<InvloedslijnenVenster> w = Open();
  ASSERT_EQ(kvtest::Kind<StringGrid>(w, "StringGrid2")->Cel(1, 2), FloatToStr(som));
  // Copy load 1 (place and value) over load 2, and line 1's place over line 2's.
  kvtest::Kind<StringGrid>(w, "StringGrid2")->SetSelection({1, 2, 2, 2});
  QTest::keyClick(kvtest::Kind<StringGrid>(w, "StringGrid2"), Qt::Key_C, Qt::ControlModifier);
  // A selection is given as left, top, right, bottom. The target is a single cell, yet the paste
  // spreads over both copied columns, so the value in column 2 changes along with the place.
  kvtest::Kind<StringGrid>(w, "StringGrid2")->SetSelection({1, 3, 1, 3});
  QTest::keyClick(kvtest::Kind<StringGrid>(w, "StringGrid2"), Qt::Key_V, Qt::ControlModifier);
  EXPECT_EQ(kvtest::Kind<StringGrid>(w, "StringGrid2")->Cel(1, 3), FloatToStr(som));
  EXPECT_EQ(kvtest::Kind<StringGrid>(w, "StringGrid2")->Cel(2, 3), "10");
  kvtest::Kind<StringGrid>(w, "StringGrid1")->SetSelection({4, 2, 4, 2});
  QTest::keyClick(kvtest::Kind<StringGrid>(w, "StringGrid1"), Qt::Key_C, Qt::ControlModifier);
  kvtest::Kind<StringGrid>(w, "StringGrid1")->SetSelection({4, 3, 4, 3});
  QTest::keyClick(kvtest::Kind<StringGrid>(w, "StringGrid1"), Qt::Key_V, Qt::ControlModifier);
  // A paste into the read-only bar data beside a line writes nothing there.
  kvtest::Kind<StringGrid>(w, "StringGrid1")->SetSelection({1, 3, 1, 3});
  QTest::keyClick(kvtest::Kind<StringGrid>(w, "StringGrid1"), Qt::Key_V, Qt::ControlModifier);
  EXPECT_EQ(kvtest::Kind<StringGrid>(w, "StringGrid1")->Cel(1, 3), "  6.000");
  Klik(w, "BitBtn1");
  ASSERT_TRUE(w.isNull()) << (shell.Teksten().empty() ? "" : shell.Teksten()[0]);
  // The comparison is exact on purpose: had the paste gone through the cell text, the stored place
  // would be 0.3 and differ from 0.1 + 0.2 in the last bits.
  EXPECT_EQ(doc.model().InvloedslijnLastStelsel[2][1], som);
  EXPECT_EQ(doc.model().InvloedslijnLastStelsel[2][2], 10.0);
  EXPECT_EQ(doc.model().Invloedslijnen.Plaats[2], derde);

  // One undo takes the whole paste back, with the doubles it overwrote.
  doc.model().InvloedslijnLastStelsel = {{0, 0, 0}, {0, 2.0, 20}, {0, som, 10}};
  // The model now has 0.1 + 0.2 in load 2, the row about to be overwritten, so that undo has to
  // bring back a double that its cell text cannot express. The new window picks up this changed
  // model when it opens.
  QPointer<InvloedslijnenVenster> v = Open();
  kvtest::Kind<StringGrid>(v, "StringGrid2")->SetSelection({1, 2, 2, 2});
  QTest::keyClick(kvtest::Kind<StringGrid>(v, "StringGrid2"), Qt::Key_C, Qt::ControlModifier);
  kvtest::Kind<StringGrid>(v, "StringGrid2")->SetSelection({1, 3, 1, 3});
  QTest::keyClick(kvtest::Kind<StringGrid>(v, "StringGrid2"), Qt::Key_V, Qt::ControlModifier);
  EXPECT_EQ(kvtest::Kind<StringGrid>(v, "StringGrid2")->Cel(1, 3), "2");
  // The load grid has its own undo button, apart from the UndoButton used for the line grid. One
  // press restores both the place and the value of load 2.
  Klik(v, "UndoButton1");
  EXPECT_EQ(kvtest::Kind<StringGrid>(v, "StringGrid2")->Cel(1, 3), FloatToStr(som));
  EXPECT_EQ(kvtest::Kind<StringGrid>(v, "StringGrid2")->Cel(2, 3), "10");
  Klik(v, "BitBtn1");
  ASSERT_TRUE(v.isNull()) << (shell.Teksten().empty() ? "" : shell.Teksten()[0]);
  // The train is stored sorted by place.
  EXPECT_EQ(doc.model().InvloedslijnLastStelsel[1][1], som);
  // After the undo the loads are 2.0 with 20 and 0.1 + 0.2 with 10, in that order. OK sorts them,
  // which moves the second to index 1 together with its value.
  EXPECT_EQ(doc.model().InvloedslijnLastStelsel[1][2], 10.0);
}

TEST_F(InvloedslijnVenster, BewerktZijnEigenDocument) {
  // A line on bar 2 at 6 m passes on the window's document (two bars, the second 6 m long),
  // which is then no longer saved.
  doc.sessie().Weggeschreven = true;

  QPointer<InvloedslijnenVenster> w = Open();
  const QLabel* label10 = kvtest::Kind<QLabel>(w, "Label10");
  // The label ends with the number of bars in the document. The space in the search text keeps a
  // number such as 12 from matching.
  EXPECT_TRUE(label10->text().endsWith(" 2")) << label10->text().toStdString();
  Veld(kvtest::Kind<QLineEdit>(w, "MaskEdit1"), "1");
  kvtest::Kind<StringGrid>(w, "StringGrid1")->Typ(3, 2, "2");
  kvtest::Kind<StringGrid>(w, "StringGrid1")->Typ(4, 2, "6");
  EXPECT_EQ(kvtest::Kind<StringGrid>(w, "StringGrid1")->Cel(1, 2), "  6.000");
  Klik(w, "BitBtn1");
  ASSERT_TRUE(w.isNull()) << (shell.Teksten().empty() ? "" : shell.Teksten()[0]);
  ASSERT_EQ(doc.model().AantalInvloedslijnen, 1);
  EXPECT_EQ(doc.model().Invloedslijnen.StaafNr[1], 2);
  // The flag was set to true before the window opened, so false here shows that committing the
  // line marked this document as changed.
  EXPECT_FALSE(doc.sessie().Weggeschreven);
}

}  // namespace

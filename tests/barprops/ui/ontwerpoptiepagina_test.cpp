// The design-option page of the bar-property windows and the design-list composers,
// driven through their controls.

#include "barprops/ui/ontwerpoptiepagina.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include <stdexcept>
#include <string>

#include "barprops/ontwerplijstbestand.h"
#include "barprops/staafeigenschappen2d.h"
#include "barprops/ui/knikontwerpgegevensvenster.h"
#include "barprops/ui/ontwerplijstsamensteller.h"
#include "barprops/ui/staafeigenschappenvenster2d.h"
#include "barprops/ui/staafeigenschappenvenster3d.h"
#include "calculation/ui/document.h"
#include "files/datamap.h"
#include "files/textfile.h"
#include "input2d/ui/tabelhulp.h"
#include "support/kind.h"
#include "support/modelbouwer2d.h"
#include "texts/localizer.h"
#include "windows/ui/openvensters.h"

namespace ontwerpoptiepagina_test {

namespace {

using kvtest::T;

// Works the design-option page and the design-list composer through clicks, typed cells and the
// clipboard, then compares the model, the grids and the recorded messages. A test usually fills
// the list with `Lijst`, opens the page with `Open2D` and acts on the controls, which write
// straight into `doc.model()`. Changes made to the model behind the page reach its controls
// through `Vul` or a later action. Questions are answered in advance with `shell.Antwoord`,
// because they come up inside the call that raises them. `TearDown` closes the 2D window and
// flushes deferred deletions, so the next `OpenVenster` finds no old one.
class OntwerpOptie : public kvtest::TabelVensterTest {
 protected:
  void SetUp() override {
    TabelVensterTest::SetUp();
    kvtest::ModelBouwer2D b;
    for (int k = 0; k < 4; ++k) b.Knoop(4.0 * k, 0);
    for (int s = 1; s <= 3; ++s) b.Staaf(s, s + 1, 2.1e8, 0.01, 1e-4);
    b.m.Eenheden = {1, 1};
    b.m.StatischeBerekening = true;
    b.m.ZwaartekrachtHoek = 90;
    doc.model() = b.m;
  }
  void TearDown() override {
    if (auto* w = OpenVenster<StaafEigenschappenVenster2D>()) {
      w->EmergencyClose = false;
      w->close();
    }
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    TabelVensterTest::TearDown();
  }
  /// The 2D window open on its design-option page.
  OntwerpOptiePagina* Open2D() {
    auto* w = new StaafEigenschappenVenster2D(doc, shell);
    w->Toon(nullptr);
    // An `EXPECT` does not end the helper, so callers that use the result check it for null
    // themselves or go through `Kind`.
    EXPECT_TRUE(kvtest::Kind<QTabWidget>(*w, "TabbedNotebook1")->isTabEnabled(PaginaOntwerplijst));
    kvtest::Kind<QTabWidget>(*w, "TabbedNotebook1")->setCurrentIndex(PaginaOntwerplijst);
    return w->findChild<OntwerpOptiePagina*>();
  }
  // Replaces the list by `n` unticked entries, numbered from 1, with values that differ per entry:
  // entry 2 becomes "S2" with 2e-3, 2e-5, 2/3 and 4e-4, while 1.1 and 1e-6 are the same for each.
  // It is called before `Open2D`, so the page starts from these values.
  void Lijst(int n) {
    auto& o = doc.model().OntwerpOptie;
    o.Aantal = n;
    MaatOntwerpLijst(o);
    for (int e = 1; e <= n; ++e) {
      o.Beschrijving[e] = "S" + std::to_string(e);
      o.Eigenschappen2D[e] = {1e-3 * e, 1e-5 * e, 1.0 / 3 * e, 2e-4 * e, 1.1, 1e-6};
      o.Actief[e] = false;
    }
  }
};

TEST_F(OntwerpOptie, OmhoogMarkeertNieuweEntries) {
  // Going from 2 to 3 entries must tick all three, but going from 5 to 6 ticks the new one alone.
  const struct { int van; std::vector<int> actief; } gevallen[] = {{2, {1, 2, 3}}, {5, {6}}};
  for (const auto& g : gevallen) {
    SCOPED_TRACE(g.van);
    Lijst(g.van);
    OntwerpOptiePagina* p = Open2D();
    ASSERT_NE(p, nullptr);
    p->SpinOp->click();
    const auto& o = doc.model().OntwerpOptie;
    EXPECT_EQ(o.Aantal, g.van + 1);
    for (int e = 1; e <= o.Aantal; ++e)
      EXPECT_EQ(o.Actief[e], std::find(g.actief.begin(), g.actief.end(), e) != g.actief.end()) << e;
    // `item()` counts from 0 and leaves out the header cells, so the new entry is row `Aantal - 1`
    // and its tick sits in column 6.
    EXPECT_EQ(kvtest::Kind<StringGrid>(*p, "StringGrid9")->item(o.Aantal - 1, 6)->checkState(), Qt::Checked);
    // Gives the next case a fresh window and model. The closing `SetUp` also leaves the
    // framework's own `TearDown` a valid fixture to take down.
    TearDown();
    SetUp();
  }
}

/// A left click on the box of data row `rij`, or at its right end when `opVakje` is false.
void VinkKlik(StringGrid* g, int kol, int rij, bool opVakje = true) {
  // `kol` and `rij` include the fixed header cells, `item()` does not. In the entry list (7, 2)
  // therefore becomes `item(0, 6)`, the tick of entry 1.
  const QRect r = g->visualItemRect(g->item(rij - g->FixedRows(), kol - g->FixedCols()));
  // The box is taken to be a square at the left end of the cell: with a row 20 pixels high the
  // click lands 10 pixels from the left. The other point lies 3 pixels inside the right edge, well
  // away from the box.
  const QPoint p = opVakje ? QPoint(r.left() + r.height() / 2, r.center().y()) : QPoint(r.right() - 3, r.center().y());
  QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, p);
}
/// A click that follows the previous one quickly. The window system reads it as a double
/// click: widgets get the double click in place of its press, then its release.
void SnelleKlik(StringGrid* g, int kol, int rij) {
  const QRect r = g->visualItemRect(g->item(rij - g->FixedRows(), kol - g->FixedCols()));
  const QPoint p(r.left() + r.height() / 2, r.center().y());
  QTest::mouseDClick(g->viewport(), Qt::LeftButton, {}, p);
  // Completes the click, so that the grid does not see the button as still held down at the next
  // event.
  QTest::mouseRelease(g->viewport(), Qt::LeftButton, {}, p);
}

TEST_F(OntwerpOptie, ElkeKlikOpEenVinkjeTelt) {
  Lijst(3);
  OntwerpOptiePagina* p = Open2D();
  ASSERT_NE(p, nullptr);
  const auto& a = doc.model().StEig.AanTePassenBijOntwerpoptie;
  // The vector may be shorter than the bar number when nothing was ticked that far; such a bar
  // counts as off. The index is the bar number itself.
  auto aan = [&](int b) { return static_cast<std::size_t>(b) < a.size() && a[static_cast<std::size_t>(b)]; };
  StringGrid* staven = kvtest::Kind<StringGrid>(*p, "StringGrid10");
  VinkKlik(staven, 1, 2);        // bar 1
  SnelleKlik(staven, 1, 3);  // bar 2, quickly after
  EXPECT_TRUE(aan(1));
  EXPECT_TRUE(aan(2));
  VinkKlik(staven, 1, 4);  // bar 3 twice quickly: on and off again
  SnelleKlik(staven, 1, 4);
  EXPECT_FALSE(aan(3));
  EXPECT_EQ(staven->item(2, 0)->checkState(), Qt::Unchecked);
  // Bar 1 was on, so a click in the empty part of its cell must switch it off: the whole cell
  // reacts, not just the box.
  VinkKlik(staven, 1, 2, false);  // beside the box, still in the cell
  EXPECT_FALSE(aan(1));
  EXPECT_EQ(staven->item(0, 0)->checkState(), Qt::Unchecked);

  const auto& actief = doc.model().OntwerpOptie.Actief;
  // The same sequence on the entry list, where column 7 holds the ticks: entries 1 and 2 go on,
  // entry 3 goes on and off again.
  VinkKlik(kvtest::Kind<StringGrid>(*p, "StringGrid9"), 7, 2);
  SnelleKlik(kvtest::Kind<StringGrid>(*p, "StringGrid9"), 7, 3);
  VinkKlik(kvtest::Kind<StringGrid>(*p, "StringGrid9"), 7, 4);
  SnelleKlik(kvtest::Kind<StringGrid>(*p, "StringGrid9"), 7, 4);
  EXPECT_TRUE(actief[1]);
  EXPECT_TRUE(actief[2]);
  EXPECT_FALSE(actief[3]);
  // Where the press does come before the double click, the cell still toggles once.
  const QRect r = kvtest::Kind<StringGrid>(*p, "StringGrid9")->visualItemRect(kvtest::Kind<StringGrid>(*p, "StringGrid9")->item(0, 6));
  QTest::mousePress(kvtest::Kind<StringGrid>(*p, "StringGrid9")->viewport(), Qt::LeftButton, {}, r.center());
  QTest::mouseDClick(kvtest::Kind<StringGrid>(*p, "StringGrid9")->viewport(), Qt::LeftButton, {}, r.center());
  QTest::mouseRelease(kvtest::Kind<StringGrid>(*p, "StringGrid9")->viewport(), Qt::LeftButton, {}, r.center());
  // Entry 1 was on. If press and double click both toggled it, it would be on again here; off
  // means that the pair counted once.
  EXPECT_FALSE(actief[1]);
}

TEST_F(OntwerpOptie, VerhoudingOnderEenWordtEen) {
  Lijst(2);
  doc.model().OntwerpOptie.Eigenschappen2D[1][4] = 0.8;
  OntwerpOptiePagina* p = Open2D();
  EXPECT_EQ(kvtest::Kind<StringGrid>(*p, "StringGrid9")->Cel(6, 2), "1.000");
  // Opening the page is enough to write the raised ratio to the model; no cell has been edited.
  EXPECT_EQ(doc.model().OntwerpOptie.Eigenschappen2D[1][4], 1.0);
}

TEST_F(OntwerpOptie, EenEntryEnGeenSpanningen) {
  Lijst(2);
  OntwerpOptiePagina* p = Open2D();
  // Changed after the page was opened with two entries, so that the click itself has to find out
  // that the list is too short and the stresses are off.
  doc.model().OntwerpOptie.Aantal = 1;
  doc.model().SpanningsBerekening2D = false;
  kvtest::Kind<QAbstractButton>(p, "CheckBox7")->click();
  // Both objections come from one click, the list length first. The size is asserted because the
  // next lines index the messages.
  ASSERT_EQ(shell.Berichten().size(), 2u);
  EXPECT_EQ(shell.Berichten()[0].tekst, T(908));
  EXPECT_EQ(shell.Berichten()[1].tekst, T(891));
  EXPECT_FALSE(kvtest::Kind<QAbstractButton>(*p, "CheckBox7")->isChecked());
  EXPECT_FALSE(doc.model().OntwerpOptie.Ingeschakeld);
}

TEST_F(OntwerpOptie, AnnulerenHerstelDeLijstEnOnaangeraakteWaardenBlijven) {
  Lijst(3);
  // Kept as the exact double. If the page read untouched cells back from their rounded text, the
  // comparison after the edits would fail.
  const double derde = doc.model().OntwerpOptie.Eigenschappen2D[2][2];  // 2/3: more digits than shown
  OntwerpOptiePagina* p = Open2D();
  kvtest::Kind<StringGrid>(p, "StringGrid9")->Typ(1, 2, "IPE 300");
  // Column 2, row 3 is property 0 of entry 2: two header rows come before entry 1, and the
  // description takes the first column after the row header.
  kvtest::Kind<StringGrid>(p, "StringGrid9")->Typ(2, 3, "5e-3");
  EXPECT_EQ(doc.model().OntwerpOptie.Beschrijving[1], "IPE 300");
  EXPECT_EQ(doc.model().OntwerpOptie.Eigenschappen2D[2][0], 5e-3);
  EXPECT_EQ(doc.model().OntwerpOptie.Eigenschappen2D[2][2], derde);
  auto* w = OpenVenster<StaafEigenschappenVenster2D>();
  // The answer has to be ready before Cancel is called, since the question is asked within that
  // call.
  shell.Antwoord(BoxAntwoord::Ja);
  w->AnnulerenClick();
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(doc.model().OntwerpOptie.Beschrijving[1], "S1");
  // Back to 1e-3 * 2 as `Lijst` stored it, although the typed 5e-3 had already reached the model.
  EXPECT_EQ(doc.model().OntwerpOptie.Eigenschappen2D[2][0], 2e-3);
}

TEST_F(OntwerpOptie, OKVanEenGegevensvensterBlijftNaAnnuleren) {
  Lijst(2);
  OntwerpOptiePagina* p = Open2D();
  // An edit of the window itself: Cancel takes it back.
  kvtest::Kind<StringGrid>(p, "StringGrid9")->Typ(1, 3, "typed here");
  auto* w = OpenVenster<StaafEigenschappenVenster2D>();
  // Created directly on top of the open window, so two layers of editing exist at once, each with
  // its own OK and Cancel.
  auto* k = new KnikOntwerpGegevensVenster(doc, shell, w);
  kvtest::Kind<StringGrid>(k, "StringGrid1")->Typ(1, 2, "2.5e-6");
  k->OKClick();
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(doc.model().OntwerpOptie.Eigenschappen2D[1][5], 2.5e-6);
  shell.Antwoord(BoxAntwoord::Ja);
  w->AnnulerenClick();
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  // Cancel may not simply put back the list as it was at opening: the value accepted in the data
  // window stays, while the description typed in the window itself returns to "S2".
  EXPECT_EQ(doc.model().OntwerpOptie.Eigenschappen2D[1][5], 2.5e-6);
  EXPECT_EQ(doc.model().OntwerpOptie.Eigenschappen2D[2][5], 1e-6);
  EXPECT_EQ(doc.model().OntwerpOptie.Beschrijving[2], "S2");
}

TEST_F(OntwerpOptie, TabellenScrollenSamen) {
  // Sixty bars replace the three from `SetUp`, so that the tables outgrow a window 500 pixels
  // high.
  kvtest::ModelBouwer2D b;
  for (int k = 0; k <= 60; ++k) b.Knoop(1.0 * k, 0);
  for (int s = 1; s <= 60; ++s) b.Staaf(s, s + 1, 2.1e8, 0.01, 1e-4);
  b.m.Eenheden = {1, 1};
  b.m.StatischeBerekening = true;
  doc.model() = b.m;
  auto* w = new StaafEigenschappenVenster2D(doc, shell);
  w->Toon(nullptr);
  w->resize(900, 500);
  QApplication::processEvents();
  StringGrid* a = kvtest::Kind<StringGrid>(w, "StringGrid1");
  StringGrid* s = kvtest::Kind<StringGrid>(w, "StringGrid2");
  // Without a range beyond 10 the scrollbar would clamp the value set below.
  ASSERT_GT(a->verticalScrollBar()->maximum(), 10);
  kvtest::Kind<QTabWidget>(*w, "TabbedNotebook1")->setCurrentIndex(PaginaSpanningen);
  QApplication::processEvents();
  // Only this grid is moved; the other has to follow by itself to the same row.
  s->verticalScrollBar()->setValue(10);
  EXPECT_EQ(a->verticalScrollBar()->value(), 10);
}

TEST_F(OntwerpOptie, PijlKopieertDeKolomExact) {
  Lijst(3);
  OntwerpOptiePagina* p = Open2D();
  QTest::mouseClick(kvtest::Kind<KopieerPijl>(*p, "UpDown5"), Qt::LeftButton, {},
                    QPoint(25, 9));  // right half: above onto under
  // Index 3 held 2e-4 * e and must now equal index 2 to the last bit, which a copy through the
  // cell text would not give for 1/3.
  for (int e = 1; e <= 3; ++e) EXPECT_EQ(doc.model().OntwerpOptie.Eigenschappen2D[e][3], 1.0 / 3 * e);
  // Makes one entry differ, so that the copy the other way can be seen: index 2 of entry 2 goes
  // from 2/3 to 0.7.
  doc.model().OntwerpOptie.Eigenschappen2D[2][3] = 0.7;
  QTest::mouseClick(kvtest::Kind<KopieerPijl>(*p, "UpDown5"), Qt::LeftButton, {}, QPoint(5, 9));  // left half: under onto above
  EXPECT_EQ(doc.model().OntwerpOptie.Eigenschappen2D[2][2], 0.7);
}

TEST_F(OntwerpOptie, UndoRedoEnPlakkenInDeLijst) {
  Lijst(3);
  const double derde = doc.model().OntwerpOptie.Eigenschappen2D[2][2];  // 2/3: more digits than shown
  OntwerpOptiePagina* p = Open2D();
  QPushButton* undo = kvtest::Kind<QPushButton>(p, "UndoButton3");
  ASSERT_TRUE(undo);
  EXPECT_FALSE(undo->isEnabled());
  // Column 4, row 3 is property 2 of entry 2, the one kept in `derde`.
  kvtest::Kind<StringGrid>(p, "StringGrid9")->Typ(4, 3, "7e-1");
  EXPECT_EQ(doc.model().OntwerpOptie.Eigenschappen2D[2][2], 0.7);
  undo->click();
  EXPECT_EQ(doc.model().OntwerpOptie.Eigenschappen2D[2][2], derde);  // the stored value, not its text
  kvtest::Kind<QPushButton>(p, "RedoButton3")->click();
  EXPECT_EQ(doc.model().OntwerpOptie.Eigenschappen2D[2][2], 0.7);
  // Ctrl+V: a block of two rows from the current cell on, stored at once, one undo step.
  QGuiApplication::clipboard()->setText("HEA 100\t2,12e-3\nHEA 120\t2.53e-3\n");
  // The block is laid down from the current cell: entries 2 and 3, description and first property.
  kvtest::Kind<StringGrid>(p, "StringGrid9")->ZetHuidigeCel(1, 3);
  p->PlakLijst();
  const auto& o = doc.model().OntwerpOptie;
  EXPECT_EQ(o.Beschrijving[2], "HEA 100");
  EXPECT_EQ(o.Eigenschappen2D[2][0], 2.12e-3);
  EXPECT_EQ(o.Beschrijving[3], "HEA 120");
  EXPECT_EQ(o.Eigenschappen2D[3][0], 2.53e-3);
  // A single click takes back all four pasted cells.
  undo->click();
  EXPECT_EQ(o.Beschrijving[2], "S2");
  // Written as the product that `Lijst` uses, so that the exact comparison does not rest on 1e-3 *
  // 3 rounding to the literal 3e-3.
  EXPECT_EQ(o.Eigenschappen2D[3][0], 1e-3 * 3);
  EXPECT_EQ(o.Eigenschappen2D[2][2], 0.7);  // the earlier typed step stays
}

TEST_F(OntwerpOptie, OpenenEnOpslaanInElkeTaal) {
  // The buttons that read and write design-list files speak the language of the program.
  const struct {
    int taal;
    const char *openen, *opslaan;
  } talen[] = {{1, "&Openen", "Op&slaan"}, {2, "&Open", "&Save"}, {3, "Ö&ffnen", "&Speichern"}};
  for (const auto& t : talen) {
    SCOPED_TRACE(t.taal);
    // Number and offset belong together and are set before the window is built, so its captions
    // are made in this language.
    instellingen().TaalKeuzeNr = t.taal;
    instellingen().TaalOffset = TaalOffsetVoor(t.taal);
    OntwerpOptiePagina* p = Open2D();
    EXPECT_EQ(kvtest::Kind<QAbstractButton>(*p, "BitBtn22")->text().toStdString(), t.openen);
    EXPECT_EQ(kvtest::Kind<QAbstractButton>(*p, "BitBtn23")->text().toStdString(), t.opslaan);
    auto* w = OpenVenster<StaafEigenschappenVenster2D>();
    w->EmergencyClose = false;
    w->close();
    // Removes the old window before the next pass, so that `OpenVenster` and `Open2D` deal with
    // the new one; `w` may not be used after this.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
}

TEST_F(OntwerpOptie, HintsEnDeKnopVanDeExtraGegevens) {
  Lijst(2);
  doc.model().SpanningsBerekening2D = true;
  doc.model().SpanningsControleElastisch = true;
  doc.model().KnikControleElastisch = false;
  OntwerpOptiePagina* p = Open2D();
  // `item(0, 5)` is cell (6, 2), the ratio of entry 1. Its hint depends on the check, and the
  // three flags above set the case in which the ratio plays no part.
  EXPECT_EQ(kvtest::Kind<StringGrid>(*p, "StringGrid9")->item(0, 5)->toolTip().toStdString(), T(916));  // the ratio, not used
  EXPECT_EQ(kvtest::Kind<StringGrid>(*p, "StringGrid9")->item(0, 6)->toolTip().toStdString(), T(918));
  EXPECT_EQ(kvtest::Kind<StringGrid>(*p, "StringGrid9")->item(0, 1)->toolTip().toStdString(),
      "Input list of beam section properties out of which can be chosen for automatic adjustment; 'scientific' "
      "and/or 'floating point' number notation");
  EXPECT_EQ(kvtest::Kind<StringGrid>(*p, "StringGrid10")->toolTip().toStdString(), T(919));
  // Each row gives the flags, the caption number and whether the button can be used. Under the
  // timber check the out-of-plane flag decides that, under the elastic check the elastic buckling
  // flag; the Eurocode 3 row has it enabled with both off.
  const struct {
    bool elastisch, ec5, knikElastisch, knikEC5, uitHetVlak;
    int tekst;
    bool aan;
  } gevallen[] = {
      {false, false, false, false, false, 897, true},  // Eurocode 3
      {true, true, false, true, false, 896, false},    // timber, buckling in the plane only
      {true, true, false, true, true, 896, true},
      {true, false, false, false, false, 895, false},  // elastic without buckling
      {true, false, true, false, false, 895, true},
  };
  for (const auto& g : gevallen) {
    Model& m = doc.model();
    m.SpanningsControleElastisch = g.elastisch;
    m.SpanningsControleEC5 = g.ec5;
    m.KnikControleElastisch = g.knikElastisch;
    m.KnikControleEC5 = g.knikEC5;
    m.KnikEnKip2D.OokUitHetVlakBerekenen = g.uitHetVlak;
    // The flags were changed behind the page, so it has to be filled again before the caption and
    // the enabled state can follow.
    p->Vul();
    EXPECT_EQ(kvtest::Kind<QAbstractButton>(*p, "BitBtn26")->text().toStdString(), T(g.tekst)) << g.tekst;
    EXPECT_EQ(kvtest::Kind<QAbstractButton>(*p, "BitBtn26")->isEnabled(), g.aan) << g.tekst << g.uitHetVlak << g.knikElastisch;
  }
}

TEST_F(OntwerpOptie, VerlatenMetDeOptieAanWeigertWatZeNietKan) {
  Lijst(2);
  doc.model().SpanningsBerekening2D = true;
  OntwerpOptiePagina* p = Open2D();
  auto* w = OpenVenster<StaafEigenschappenVenster2D>();
  // The option can be switched on here because the list has two entries and the stresses are
  // calculated, the two conditions on which the click is otherwise refused.
  kvtest::Kind<QAbstractButton>(p, "CheckBox7")->click();
  ASSERT_TRUE(doc.model().OntwerpOptie.Ingeschakeld);
  // A good list: leaving is free.
  kvtest::Kind<QTabWidget>(*w, "TabbedNotebook1")->setCurrentIndex(PaginaAlgemeen);
  EXPECT_TRUE(shell.Berichten().empty());
  // No area in the first entry, plastic hinges on: both refused in order, the last page shown.
  kvtest::Kind<QTabWidget>(*w, "TabbedNotebook1")->setCurrentIndex(PaginaOntwerplijst);
  // Set directly in the model while the option stays on, so the faults first come to light on
  // leaving the page.
  doc.model().OntwerpOptie.Eigenschappen2D[1][0] = 0.0;
  doc.model().PlastischeScharnierenBerekenen = true;
  kvtest::Kind<QTabWidget>(*w, "TabbedNotebook1")->setCurrentIndex(PaginaDwarskracht);
  ASSERT_EQ(shell.Berichten().size(), 2u);
  EXPECT_EQ(shell.Berichten()[0].tekst, T(888));
  EXPECT_EQ(shell.Berichten()[1].tekst, T(890));
  // The shear page was asked for, but the page belonging to the last fault wins: 888 leads to the
  // list, 890 to the hinges.
  EXPECT_EQ(kvtest::Kind<QTabWidget>(*w, "TabbedNotebook1")->currentIndex(), PaginaScharnieren);
  // Entering the list with the stresses off warns and shows the stresses switch.
  doc.model().SpanningsBerekening2D = false;
  kvtest::Kind<QTabWidget>(*w, "TabbedNotebook1")->setCurrentIndex(PaginaOntwerplijst);
  // Looks at the last message only, since the two earlier ones are still in the record.
  EXPECT_EQ(shell.Berichten().back().tekst, T(891));
  EXPECT_EQ(kvtest::Kind<QTabWidget>(*w, "TabbedNotebook1")->currentIndex(), PaginaSpanningen);
}

// Calls the check on a bare `Model`, without fixture or window, so the order of the faults is
// tested apart from the page that reports them.
TEST(OntwerpOptieVertrek, FoutenInHunVolgorde) {
  Model m;
  m.AantalStaven = 1;
  EXPECT_TRUE(OntwerpOptieVertrekFouten2D(m).empty());  // the option off: nothing refused
  m.OntwerpOptie.Ingeschakeld = true;
  // The entries are sized but get no area yet, which is what calls up 888.
  m.OntwerpOptie.Aantal = 2;
  MaatOntwerpLijst(m.OntwerpOptie);
  m.StEig.Draad.resize(1);
  // Bars count from 0 in this vector, so this is bar 1.
  m.StEig.Draad[0].DraadVormigeStaaf = true;
  m.PlastischeScharnierenBerekenen = true;
  // Pairs of message number and the page to show for it, in the order in which they must be
  // reported.
  const std::vector<std::pair<int, int>> alle = {{888, PaginaOntwerplijst}, {889, PaginaDraad}, {890, PaginaScharnieren}};
  EXPECT_EQ(OntwerpOptieVertrekFouten2D(m), alle);
  // Only the first entry gets an area, and that is enough for 888 to disappear.
  m.OntwerpOptie.Eigenschappen2D[1][0] = 1e-3;
  m.StEig.Draad[0].DraadVormigeStaaf = false;
  m.PlastischeScharnierenBerekenen = false;
  EXPECT_TRUE(OntwerpOptieVertrekFouten2D(m).empty());
}

TEST_F(OntwerpOptie, BestandOpenenEnEenSlechtBestandVeranderdNiets) {
  QTemporaryDir map;
  Lijst(2);
  OntwerpOptiePagina* p = Open2D();
  const std::string gekozen = map.filePath("Beams.txt").toStdString();
  // The chosen name ends in .txt, but the list is written under .DesignList, as the next lines
  // verify.
  p->BewaarBestand(gekozen, true);
  const std::string pad = map.filePath("Beams.DesignList").toStdString();
  ASSERT_FALSE(ReadFileBytes(pad).empty());
  // The derived name exists now: a second save asks first.
  shell.Antwoord(BoxAntwoord::Nee);
  p->BewaarBestand(gekozen, true);
  ASSERT_FALSE(shell.Berichten().empty());
  EXPECT_EQ(shell.Berichten().back().soort, BoxSoort::Vraag);

  const std::string slecht = map.filePath("slecht.DesignList").toStdString();
  const std::string bytes = ReadFileBytes(pad);
  // The first third of a good file: it starts properly and then breaks off, so reading fails
  // partway rather than at the outset.
  WriteFileAtomic(slecht, bytes.substr(0, bytes.size() / 3));
  // Differs from the "S1" in the saved file, which tells a list left alone from one that was
  // partly loaded.
  doc.model().OntwerpOptie.Beschrijving[1] = "keep";
  p->OpenBestand(slecht, false);
  EXPECT_EQ(shell.Berichten().back().soort, BoxSoort::Fout);
  EXPECT_EQ(doc.model().OntwerpOptie.Beschrijving[1], "keep");
  p->OpenBestand(pad, false);
  EXPECT_EQ(doc.model().OntwerpOptie.Beschrijving[1], "S1");
  // The grid has to show the loaded list as well, not just the model.
  EXPECT_EQ(kvtest::Kind<StringGrid>(*p, "StringGrid9")->Cel(1, 2), "S1");
}

TEST_F(OntwerpOptie, SamenstellerKopieertInDePagina) {
  Lijst(2);
  OntwerpOptiePagina* p = Open2D();
  kvtest::Kind<QAbstractButton>(p, "BitBtn21")->click();
  auto* s = OpenVenster<StaafEigenschappenVenster2D>()->findChild<OntwerpLijstSamensteller*>();
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(s->objectName(), "TKV2_2DInlezenOntwerp");
  s->LeesBibliotheek(std::string(BronDataMap()) + "/sections/IPE.Section");
  // Makes sure that the library was really read; with no rows the count below would hold without
  // anything having been copied.
  ASSERT_GT(s->Rijen().size(), 4u);
  // The position at which the rows go in: 3 puts them right behind the two existing entries.
  kvtest::Kind<QLineEdit>(s, "Edit1")->setText("3");
  s->BitBtn1Click();
  EXPECT_EQ(shell.Berichten().back().tekst, T(3024));
  const auto& o = doc.model().OntwerpOptie;
  EXPECT_EQ(o.Aantal, 2 + static_cast<int>(s->Rijen().size()));
  EXPECT_EQ(o.Beschrijving[1], "S1");
  // Composer rows count from 0 and list entries from 1, so row 0 lands in entry 3.
  EXPECT_EQ(o.Beschrijving[3], s->Rijen()[0].Naam);
  EXPECT_EQ(kvtest::Kind<QLineEdit>(*p, "MaskEdit1")->text().trimmed().toInt(), o.Aantal);
  // Entries start at 1, so position 0 is refused with its own message.
  kvtest::Kind<QLineEdit>(s, "Edit1")->setText("0");
  s->BitBtn1Click();
  EXPECT_EQ(shell.Berichten().back().tekst, T(9801));
}

TEST_F(OntwerpOptie, SamenstellerPlakkenEnTerugzetten) {
  Lijst(2);
  OntwerpOptiePagina* p = Open2D();
  kvtest::Kind<QAbstractButton>(p, "BitBtn21")->click();
  auto* s = OpenVenster<StaafEigenschappenVenster2D>()->findChild<OntwerpLijstSamensteller*>();
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(kvtest::Kind<QLabel>(*s, "Label6")->text().toStdString(), T(5223));
  s->ZetAantal(2);
  QGuiApplication::clipboard()->setText("Strip 10x100\t1,0e-3\t8.333e-7\n");
  // Row 3 is the second data row, `Rijen()[1]`, so the pasted line fills the last of the two rows
  // and still fits.
  s->Tabel->ZetHuidigeCel(1, 3);
  s->PlakCellen();
  ASSERT_EQ(s->Rijen().size(), 2u);
  EXPECT_EQ(s->Rijen()[1].Naam, "Strip 10x100");
  EXPECT_EQ(s->Rijen()[1].Waarden[0], 1e-3);
  EXPECT_EQ(s->Rijen()[1].Waarden[1], 8.333e-7);
  // Ctrl+C of that row gives the same cells back.
  s->KopieerCellen();
  // Twelve characters is exactly the length of the name; the numbers behind it are not compared.
  EXPECT_EQ(QGuiApplication::clipboard()->text().toStdString().substr(0, 12), "Strip 10x100");
  // The copy in between must not use up the undo step: the row returns to the empty name and zero
  // values it had after `ZetAantal`.
  s->HerstelPlak();
  EXPECT_EQ(s->Rijen()[1].Naam, "");
  EXPECT_EQ(s->Rijen()[1].Waarden[0], 0.0);
}

}  // namespace

}  // namespace ontwerpoptiepagina_test

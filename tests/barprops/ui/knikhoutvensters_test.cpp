// The windows of the Euler buckling and timber data driven through their controls: the
// defaults of the opening, the refusals of the timber table, what reaches the model at OK,
// what a refused OK and Cancel leave, what survives save and reopen, and the openers in the
// bar-property window.

#include <QAbstractButton>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QScrollBar>
#include <QTest>

#include <functional>
#include <stdexcept>
#include <string>

#include "barprops/ontwerpgegevens.h"
#include "barprops/staafeigenschappen2d.h"
#include "barprops/ui/controlegegevensopenen.h"
#include "barprops/ui/eurocode5gegevensvenster.h"
#include "barprops/ui/gegevensgrid.h"
#include "barprops/ui/houtontwerpgegevensvenster.h"
#include "barprops/ui/knikgegevensvenster2d.h"
#include "barprops/ui/knikgegevensvenster3d.h"
#include "barprops/ui/knikontwerpgegevensvenster.h"
#include "barprops/ui/staafeigenschappenvenster2d.h"
#include "barprops/ui/wapeningsconstanteneurocodevenster.h"
#include "gegevensvensterhulp.h"
#include "support/kind.h"
#include "support/modelvergelijking.h"
#include "support/ui/helpvragen.h"
#include "windows/ui/openvensters.h"

namespace {

using kvtest::GegevensVensters;
using kvtest::T;

// ---- timber -----------------------------------------------------------------------------------

TEST_F(GegevensVensters, HoutSoortenKlassenAnnulerenEnOpslaan) {
  // A reference to the live document model, not a copy: the expectations at the end of each half
  // read through it what the window has or has not written.
  Model& m = doc.model();
  m.SpanningsControleEC5 = true;
  // Two basic load cases give the load-duration grid a second row, which the copy-down below needs
  // as its target.
  m.AantalBasisBelastingen = 2;
  auto* w = new Eurocode5GegevensVenster(doc, shell, nullptr);
  // In StringGrid1 and StringGrid2 row 2 belongs to bar 1, so row 4 is bar 3. A press in column 4
  // is read back below as kind 3: the kind is the column less one.
  w->Toon();
  // Plywood and glued laminated timber write their γM.
  Druk(kvtest::Kind<StringGrid>(*w, "StringGrid1"), 4, 2);
  EXPECT_EQ(kvtest::Kind<StringGrid>(*w, "StringGrid1")->Cel(10, 2), "1.20");
  Druk(kvtest::Kind<StringGrid>(*w, "StringGrid1"), 2, 3);
  EXPECT_EQ(kvtest::Kind<StringGrid>(*w, "StringGrid1")->Cel(10, 3), "1.25");
  // MDF on a bar in service class 2 is refused; so is class 3 for OSB.
  Druk(kvtest::Kind<StringGrid>(*w, "StringGrid2"), 2, 4);
  // Here the service class is marked first and the material is the refused press, so bar 3 keeps
  // kind 0. The next pair presses in the other order on bar 1, where the material stands and the
  // service class is refused: a clash has to be caught from either grid.
  Druk(kvtest::Kind<StringGrid>(*w, "StringGrid1"), 9, 4);
  EXPECT_EQ(shell.Teksten().back(), T(3931));
  EXPECT_EQ(GekozenHoutSoort(w->Werk().StEig, 3), 0);
  Druk(kvtest::Kind<StringGrid>(*w, "StringGrid1"), 5, 2);
  Druk(kvtest::Kind<StringGrid>(*w, "StringGrid2"), 3, 2);
  EXPECT_EQ(shell.Teksten().back(), T(3932));
  EXPECT_EQ(GekozenServiceKlasse(w->Werk().StEig, 1), 0);
  // A load-duration copy-down.
  Druk(kvtest::Kind<StringGrid>(*w, "StringGrid3"), 4, 1);
  Klik(w, "Button16");
  // item() counts without the heading row and column, unlike Druk and Cel. Item (1, 3) is grid row
  // 2, column 4: the second load case, one row below the cell that was pressed.
  EXPECT_EQ(kvtest::Kind<StringGrid>(*w, "StringGrid3")->item(1, 3)->data(Qt::CheckStateRole).toInt(), Qt::Checked);
  // Cancel: the model has none of it, not even the defaults of the opening.
  Klik(w, "BitBtn2");
  EXPECT_TRUE(kvtest::NietsIngevuld(m.StEig.HoutMateriaalfactor));

  // The cancelled window left nothing behind, so the second one starts from the same model and the
  // marks have to be pressed again before OK.
  auto* w2 = new Eurocode5GegevensVenster(doc, shell, nullptr);
  // A QPointer turns null once its window is destroyed, which is how the test tells an accepted OK
  // from a refused one.
  QPointer<Eurocode5GegevensVenster> p = w2;
  Druk(kvtest::Kind<StringGrid>(*w2, "StringGrid1"), 4, 2);
  Druk(kvtest::Kind<StringGrid>(*w2, "StringGrid3"), 4, 1);
  Klik(w2, "Button16");
  Klik(w2, "BitBtn1");
  // On failure the last message to the shell says why OK was refused. The test for an empty list
  // comes first because back() on an empty vector is undefined.
  ASSERT_TRUE(p.isNull()) << (shell.Teksten().empty() ? "" : shell.Teksten().back());
  // GekozenHoutSoort takes the bar number counted from 1, while HoutMateriaalfactorWaarde is
  // indexed from 0: both lines are about bar 1.
  EXPECT_EQ(GekozenHoutSoort(m.StEig, 1), 3);
  EXPECT_EQ(m.StEig.HoutMateriaalfactorWaarde[0], 1.2);
  const Model h = Heropend();
  EXPECT_EQ(GekozenHoutSoort(h.StEig, 1), 3);
  // Bar 2 was never given a material. Kind 0 has to come back from the file as 0, not as the kind
  // of its neighbour.
  EXPECT_EQ(GekozenHoutSoort(h.StEig, 2), 0);
  EXPECT_EQ(h.StEig.HoutMateriaalfactorWaarde[0], 1.2);
  // An ASSERT rather than an EXPECT: the next line indexes row 1, which would read past the end if
  // the file gave back fewer rows.
  ASSERT_GE(h.StEig.HoutBelastingduurKlasse.size(), 2u);
  // Row 1, entry 3 is load case 2, column 4, the mark that came from the copy-down and was never
  // pressed itself.
  EXPECT_TRUE(h.StEig.HoutBelastingduurKlasse[1][3]);
}

TEST_F(GegevensVensters, HoutAardbevingsrijVolgtGelijk) {
  Model& m = doc.model();
  m.ProgrammaModus = "Kalvo3D";
  // One entered case plus the earthquake case makes two rows in the data but one in the grid,
  // where the expected row count of 2 includes the heading.
  m.AantalBasisBelastingen = 1;
  m.Aardbeving.Ingeschakeld = true;
  auto* w = new Eurocode5GegevensVenster(doc, shell, nullptr);
  // Only the entered case has a row; the earthquake case follows its copy-down.
  EXPECT_EQ(kvtest::Kind<StringGrid>(*w, "StringGrid3")->RowCount(), 2);
  Druk(kvtest::Kind<StringGrid>(*w, "StringGrid3"), 2, 1);
  Klik(w, "Button7");
  // Index 1 is the earthquake case, which has no grid row to press. Column 2 was pressed for case
  // 1, so the copy-down has to set entry 1 here and leave entry 0 unmarked.
  EXPECT_TRUE(w->Werk().StEig.HoutBelastingduurKlasse[1][1]);
  EXPECT_FALSE(w->Werk().StEig.HoutBelastingduurKlasse[1][0]);
}

// ---- Euler buckling ---------------------------------------------------------------------------

TEST_F(GegevensVensters, Knik2DStandaardAnnulerenEnSamenScrollen) {
  Model& m = doc.model();
  // Bar 1 has ratio 0, meaning not entered, and bars 2 and 3 have values. The window shows 1.0000
  // for bar 1 as its default.
  m.KnikEnKip2D.KnikInVlakVerhouding = {0.0, 0.7, 0.8};
  auto* w = new KnikGegevensVenster2D(doc, shell, nullptr);
  // The window is kept low so that the 60 rows set below cannot fit. Without a scroll range
  // setValue would be clamped to the maximum and the positions 5 and 3 could not be reached.
  w->resize(600, 200);
  w->Toon();
  EXPECT_EQ(kvtest::Kind<StringGrid>(*w, "StringGrid1")->Cel(1, 2), "1.0000");
  // The grids scroll together.
  kvtest::Kind<StringGrid>(w, "StringGrid1")->SetRowCount(60);
  kvtest::Kind<StringGrid>(w, "StringGrid2")->SetRowCount(60);
  // Lets the pending layout work run first, since the scroll bars get their new range from it.
  QApplication::processEvents();
  kvtest::Kind<StringGrid>(*w, "StringGrid1")->verticalScrollBar()->setValue(5);
  EXPECT_EQ(kvtest::Kind<StringGrid>(*w, "StringGrid2")->verticalScrollBar()->value(), 5);
  // The link is tried in the other direction with a different value, so a position left over from
  // the first scroll cannot pass for a result.
  kvtest::Kind<StringGrid>(*w, "StringGrid2")->verticalScrollBar()->setValue(3);
  EXPECT_EQ(kvtest::Kind<StringGrid>(*w, "StringGrid1")->verticalScrollBar()->value(), 3);
  // The computed-by-program mark greys the ratio; Cancel leaves the model as it was.
  Druk(kvtest::Kind<StringGrid>(*w, "StringGrid1"), 2, 3);
  // Werk() gives the window's working data, where the mark on row 3 shows up at index 1, bar 2.
  // The model is compared after Cancel.
  EXPECT_TRUE(w->Werk().KnikEnKip2D.KnikVerhoudingInHetVlakBerekend[1]);
  Klik(w, "BitBtn2");
  // Still 0.0 although the window displayed 1.0000: the default was filled into the working data
  // alone.
  EXPECT_EQ(m.KnikEnKip2D.KnikInVlakVerhouding[0], 0.0);
  EXPECT_TRUE(kvtest::NietsIngevuld(m.KnikEnKip2D.KnikVerhoudingInHetVlakBerekend));
}

TEST_F(GegevensVensters, Knik2DOKMetOntbrekendeVerhoudingSchrijftNiets) {
  Model& m = doc.model();
  // With the out-of-plane switch off, the first OK can fail on the in-plane ratio alone. The
  // switch is turned on later to reach the second refusal.
  m.KnikEnKip2D.OokUitHetVlakBerekenen = false;
  auto* w = new KnikGegevensVenster2D(doc, shell, nullptr);
  QPointer<KnikGegevensVenster2D> p = w;
  kvtest::Kind<StringGrid>(w, "StringGrid1")->Typ(1, 3, "0");
  Klik(w, "BitBtn1");
  EXPECT_EQ(shell.Teksten().back(), "For beam no. 2 the buckling length ratio IN plane has to be larger than zero");
  // Bars 1 and 3 had acceptable ratios, yet nothing is stored for them either: a refused OK writes
  // all or nothing.
  EXPECT_TRUE(kvtest::NietsIngevuld(m.KnikEnKip2D.KnikInVlakVerhouding));
  // Out of the plane: its inertia is needed once the switch is on.
  QTest::mouseClick(kvtest::Kind<QAbstractButton>(w, "CheckBox1"), Qt::LeftButton);
  // Typed with a decimal comma on purpose; it has to arrive in the model as 0.7.
  kvtest::Kind<StringGrid>(w, "StringGrid1")->Typ(1, 3, "0,7");
  Klik(w, "BitBtn1");
  EXPECT_EQ(shell.Teksten().back(), "For beam no. 1 the moment of inertia OUT of plane has to be larger than zero");
  // Just bar 1 gets an inertia by typing. Button4 copies it down, which is why the model later
  // holds 2.5e-5 three times.
  kvtest::Kind<StringGrid>(w, "StringGrid2")->Typ(2, 2, "2.5e-5");
  Klik(w, "Button4");
  Klik(w, "BitBtn1");
  ASSERT_TRUE(p.isNull()) << shell.Teksten().back();
  EXPECT_EQ(m.KnikEnKip2D.KnikInVlakVerhouding, (std::vector<double>{1.0, 0.7, 1.0}));
  // The ratios nobody typed are defaults; the one typed in is entered.
  EXPECT_EQ(m.KnikEnKip2D.KnikInVlakStandaard, (std::vector<bool>{true, false, true}));
  EXPECT_EQ(m.KnikEnKip2D.KnikUitVlakStandaard, (std::vector<bool>{true, true, true}));
  EXPECT_EQ(m.KnikEnKip2D.TraagheidsMomentUitvlak, (std::vector<double>{2.5e-5, 2.5e-5, 2.5e-5}));
  EXPECT_TRUE(m.KnikEnKip2D.OokUitHetVlakBerekenen);
  const Model h = Heropend();
  EXPECT_EQ(h.KnikEnKip2D.KnikInVlakVerhouding, m.KnikEnKip2D.KnikInVlakVerhouding);
  EXPECT_EQ(h.KnikEnKip2D.KnikInVlakStandaard, m.KnikEnKip2D.KnikInVlakStandaard);
  EXPECT_EQ(h.KnikEnKip2D.TraagheidsMomentUitvlak, m.KnikEnKip2D.TraagheidsMomentUitvlak);
  EXPECT_TRUE(h.KnikEnKip2D.OokUitHetVlakBerekenen);
}

// The note on copying and pasting cells says "Click for help": a click asks for the
// clipboard topic, as the table windows' note does.
TEST_F(GegevensVensters, KlembordNootVraagtHelp) {
  Model& m = doc.model();
  struct Geval {
    const char* naam;
    std::function<QWidget*()> maak;
  };
  // The makers change the shared model when they are called, not when the table is built, so each
  // mode setting takes effect right before its window is constructed.
  const Geval gevallen[] = {
      {"Euler 2D", [&]() -> QWidget* { return new KnikGegevensVenster2D(doc, shell, nullptr); }},
      {"Euler 3D",
       [&]() -> QWidget* {
         m.ProgrammaModus = "Kalvo3D";
         return new KnikGegevensVenster3D(doc, shell, nullptr);
       }},
      {"Eurocode 5",
       [&]() -> QWidget* {
         // The 3D case before this one left its mode in the shared model, so it has to be set back
         // here.
         m.ProgrammaModus = "Kalvo2D";
         m.SpanningsControleEC5 = true;
         return new Eurocode5GegevensVenster(doc, shell, nullptr);
       }},
  };
  for (const Geval& g : gevallen) {
    SCOPED_TRACE(g.naam);
    // A new recorder for each window: the expected list holds exactly one topic, so requests
    // carried over from an earlier pass would break the comparison.
    kvtest::HelpVragen help;
    QPointer<QWidget> w = g.maak();
    QLabel* noot = nullptr;
    for (QLabel* l : w->findChildren<QLabel*>())
      if (l->text().toStdString() == T(5223)) noot = l;
    // Stops the test here when no label carries the text; the lines below would otherwise use a
    // null pointer.
    ASSERT_NE(noot, nullptr);
    EXPECT_EQ(noot->toolTip().toStdString(), T(5225));
    QTest::mouseClick(noot, Qt::LeftButton);
    EXPECT_EQ(help.onderwerpen, std::vector<int>{4022});
    delete w.data();
  }
}

TEST_F(GegevensVensters, Knik3DWeigertZVerhoudingNul) {
  Model& m = doc.model();
  m.ProgrammaModus = "Kalvo3D";
  auto* w = new KnikGegevensVenster3D(doc, shell, nullptr);
  QPointer<KnikGegevensVenster3D> p = w;
  // Column 2 is the ratio for the local Z-axis and row 3 is bar 2. It ends up in
  // KnikUitVlakVerhouding[1], as the 3D window stores its ratios in the KnikEnKip2D fields too.
  kvtest::Kind<StringGrid>(w, "StringGrid1")->Typ(2, 3, "0");
  // The eigenvalue method locks the cells, but OK still tests the ratios.
  QTest::mouseClick(kvtest::Kind<QAbstractButton>(w, "CheckBox1"), Qt::LeftButton);
  EXPECT_FALSE(w->Ratios()->IsKiesbaar(1, 2));
  EXPECT_EQ(kvtest::Kind<QLabel>(*w, "Label1")->text().toStdString(), T(5198));
  Klik(w, "BitBtn1");
  EXPECT_EQ(shell.Teksten().back(), "For beam number 2 the buckling length ratio in relation to the local Z-axis "
                                    "should be larger than zero.");
  // The switch was already on in the window, but the refused OK may not pass it on to the model.
  EXPECT_FALSE(m.KnikEigenwaardenBerekenen);
  kvtest::Kind<StringGrid>(w, "StringGrid1")->Typ(2, 3, "1.2");
  Klik(w, "BitBtn1");
  ASSERT_TRUE(p.isNull());
  EXPECT_TRUE(m.KnikEigenwaardenBerekenen);
  EXPECT_EQ(m.KnikEnKip2D.KnikUitVlakVerhouding, (std::vector<double>{1.0, 1.2, 1.0}));
  EXPECT_EQ(m.KnikEnKip2D.KnikUitVlakStandaard, (std::vector<bool>{true, false, true}));
  // Typed in as 0.5 is entered, not a default.
  auto* v = new KnikGegevensVenster3D(doc, shell, nullptr);
  QPointer<KnikGegevensVenster3D> q = v;
  kvtest::Kind<StringGrid>(v, "StringGrid1")->Typ(1, 2, "0.5");
  Klik(v, "BitBtn1");
  ASSERT_TRUE(q.isNull());
  EXPECT_EQ(m.KnikEnKip2D.KnikInVlakStandaard, (std::vector<bool>{false, true, true}));
}

TEST_F(GegevensVensters, OntwerpLijstVenstersWeigerenTraagheidNul) {
  Model& m = doc.model();
  m.OntwerpOptie.Aantal = 2;
  // Three rows for two lists: the lists are numbered from 1, so row 0 is not used and list 2 is
  // row 2. Entry 5 of a row is the moment of inertia.
  m.OntwerpOptie.Eigenschappen2D.assign(3, {});
  auto* w = new KnikOntwerpGegevensVenster(doc, shell, nullptr);
  QPointer<KnikOntwerpGegevensVenster> p = w;
  kvtest::Kind<StringGrid>(w, "StringGrid1")->Typ(1, 2, "1e-5");
  Klik(w, "BitBtn1");
  EXPECT_EQ(shell.Teksten().back(), "For list number 2 the moment of inertia is smaller are equal to zero");
  // List 1 had a valid 1e-5 typed in, but the refusal over list 2 keeps that out of the model as
  // well.
  EXPECT_EQ(m.OntwerpOptie.Eigenschappen2D[1][5], 0.0);
  kvtest::Kind<StringGrid>(w, "StringGrid1")->Typ(1, 3, "2e-5");
  Klik(w, "BitBtn1");
  ASSERT_TRUE(p.isNull());
  EXPECT_EQ(m.OntwerpOptie.Eigenschappen2D[2][5], 2e-5);

  m.SpanningsControleEC5 = true;
  auto* h = new HoutOntwerpGegevensVenster(doc, shell, nullptr);
  QPointer<HoutOntwerpGegevensVenster> q = h;
  kvtest::Kind<StringGrid>(h, "StringGrid1")->Typ(1, 2, "3e-5");
  // Copies the 3e-5 of list 1 down to list 2. The torsion column stays empty, so the next OK is
  // refused on it.
  Klik(h, "Button22");
  Klik(h, "BitBtn1");
  EXPECT_EQ(shell.Teksten().back(), "For list no. 1 the torsion moment of inertia is smaller are equal to zero");
  EXPECT_TRUE(m.KnikEnKip2D.OntwerpOptieTraagheidsMomentUitvlak.empty());
  kvtest::Kind<StringGrid>(h, "StringGrid1")->Typ(2, 2, "4e-6");
  kvtest::Kind<StringGrid>(h, "StringGrid1")->Typ(2, 3, "5e-6");
  Klik(h, "BitBtn1");
  ASSERT_TRUE(q.isNull());
  const Model r = Heropend();
  // These two vectors are indexed from 0 with one entry per list, unlike Eigenschappen2D. They are
  // read from the reopened model, so this covers the OK and the file together.
  EXPECT_EQ(r.KnikEnKip2D.OntwerpOptieTraagheidsMomentUitvlak, (std::vector<double>{3e-5, 3e-5}));
  EXPECT_EQ(r.KnikEnKip2D.OntwerpOptieTorsieTraagheidsMoment2D, (std::vector<double>{4e-6, 5e-6}));
  EXPECT_EQ(r.OntwerpOptie.Eigenschappen2D[2][5], 2e-5);
}

// ---- openers ----------------------------------------------------------------------------------

TEST_F(GegevensVensters, BalkEigenschappenVensterOpentDeVensters) {
  doc.model().SpanningsBerekening2D = true;
  doc.model().SpanningsControleElastisch = true;
  doc.model().KnikControleElastisch = true;  // the elastic buckling data belong to its check
  auto* f = new StaafEigenschappenVenster2D(doc, shell);
  f->Toon(nullptr);
  f->ZetRadioGroup1Item(0);
  kvtest::Kind<QAbstractButton>(kvtest::Kind<QGroupBox>(*f, "RadioGroup1"), "RadioGroup1Item0")->click();
  // click() on a disabled button does nothing, so this ASSERT names the real cause before the
  // missing window would.
  ASSERT_TRUE(kvtest::Kind<QAbstractButton>(*f, "BitBtn25")->isEnabled());
  kvtest::Kind<QAbstractButton>(f, "BitBtn25")->click();
  ASSERT_NE(OpenVenster<KnikGegevensVenster2D>(), nullptr);
  EXPECT_EQ(OpenVenster<KnikGegevensVenster2D>()->parentWidget(), f);
  kvtest::Kind<QAbstractButton>(f, "BitBtn19")->click();
  EXPECT_NE(OpenVenster<WapeningsConstantenEurocodeVenster>(), nullptr);
  // Closing the bar-property window closes them, writing nothing.
  f->EmergencyClose = false;
  f->close();
  // Windows released with deleteLater stay alive until their delete event is handled. No event
  // loop runs in the test, so those events are delivered by hand before looking for open windows.
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(OpenVenster<KnikGegevensVenster2D>(), nullptr);
  EXPECT_EQ(OpenVenster<WapeningsConstantenEurocodeVenster>(), nullptr);
}

TEST_F(GegevensVensters, BalkEigenschappenOKZonderKnikgegevensOpentHetKnikvenster) {
  // Steel bars that pass the window's own checks, with the Euler buckling check on and no
  // buckling length ratio entered.
  Model& m = doc.model();
  m.SpanningsBerekening2D = true;
  m.SpanningsControleElastisch = true;
  m.KnikControleElastisch = true;
  // Each bar gets an explicit zero, the value that counts as not entered.
  m.KnikEnKip2D.KnikInVlakVerhouding.assign(3, 0.0);
  // Has to come before the loop, which fills the rows present in SE and adds none itself.
  OpenStaafEigenschappen2D(m);
  for (auto& r : m.StEig.SE) r[3] = 2500, r[4] = r[5] = 3e-3, r[6] = 1.5, r[7] = 0.3, r[8] = 235, r[9] = -235, r[11] = 1.1;
  auto* f = new StaafEigenschappenVenster2D(doc, shell);
  f->Toon(nullptr);
  kvtest::Kind<QAbstractButton>(f, "BitBtn1")->click();
  // All three ratios are zero and the message names the first bar.
  EXPECT_EQ(shell.Teksten().back(), "For beam no. 1 the buckling length ratio IN plane has to be larger than zero");
  // No opener button was pressed in this test: the refused OK itself brings up the buckling
  // window, with the default 1.0000 ready for bar 1.
  ASSERT_NE(OpenVenster<KnikGegevensVenster2D>(), nullptr);
  EXPECT_EQ(kvtest::Kind<StringGrid>(*OpenVenster<KnikGegevensVenster2D>(), "StringGrid1")->Cel(1, 2), "1.0000");
  f->EmergencyClose = false;
  f->close();
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

}  // namespace

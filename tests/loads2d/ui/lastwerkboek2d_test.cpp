// The spreadsheet buttons of the 2D load tables: every case to a workbook and back as an
// edit of the table, which its Cancel takes back for every case.

#include <QToolButton>

#include <filesystem>

#include "calculation/ui/document.h"
#include "loads2d/knoopbelastingtabel.h"
#include "loads2d/staafbelastinglijst.h"
#include "loads2d/ui/knoopbelastingvenster2d.h"
#include "loads2d/ui/lastenhulp.h"
#include "loads2d/ui/staafbelastingvenster.h"
#include "support/kind.h"
#include "support/werkboekbewerking.h"
#include "windows/ui/werkboekknoppen.h"

namespace lastwerkboek2d_test {

namespace {

using kvtest::T;

// Sends the loads to a workbook, changes cells in that file outside the window, reads it back and
// then cancels. NaarExcel has to come first, since it writes the file that BewerkWerkboek edits,
// one sheet per load case. VanExcel then brings the sheets into the model. Each test keeps a copy
// of the model, voor, from before the window opened, and compares the loads with it after Cancel.
class LastWerkboek2D : public kvtest::LastVensterTest {
 protected:
  void SetUp() override {
    LastVensterTest::SetUp();
    auto b = kvtest::TienStaven(2);
    b.KnoopLast(1, 5, 0, 7, 0);
    b.KnoopLast(2, 6, 1.5, 0, 0);
    doc.model() = b.m;
    // The export takes its folder and the start of its name from this path: ligger.kvi gives
    // "ligger - Nodal loads.xlsx" beside it.
    doc.sessie().Databestand = map.bestand("ligger.kvi");
    // Answers true without opening anything, so the export needs no spreadsheet program.
    shell.werkboekOpener = [](const std::string&) { return true; };
  }
};

TEST_F(LastWerkboek2D, KnooplastenVanElkGevalTerugEnAnnulerenHerstelt) {
  const Model voor = doc.model();
  auto* w = new KnoopBelastingVenster2D(doc, shell);
  w->Toon(nullptr);
  QPointer<KnoopBelastingVenster2D> venster = w;
  auto* van = kvtest::Kind<QToolButton>(w, "VanExcel");
  ASSERT_TRUE(van);
  EXPECT_EQ(kvtest::Kind<QToolButton>(w, "NaarExcel")->toolTip().toStdString(), T(4403));
  EXPECT_EQ(van->toolTip().toStdString(), T(4404));
  EXPECT_FALSE(van->isEnabled());
  Klik(w, "VanExcel");  // disabled: nothing happens
  EXPECT_TRUE(shell.Berichten().empty());

  Klik(w, "NaarExcel");
  const std::string pad = map.bestand("ligger - Nodal loads.xlsx");
  ASSERT_TRUE(std::filesystem::exists(pad));
  EXPECT_TRUE(van->isEnabled());
  // Node 5 in case 1 and node 3 in case 2, each on its own sheet.
  kvtest::BewerkWerkboek(pad, "Load no.  1", [](kvtest::WerkboekCellen& c) { c[{6, 3}] = WerkboekWaarde::Getal(-4); });
  // Cells are keyed by row, then column. Node 3 is on row 4, and column 4 holds the moment, as
  // column 3 holds the Y force.
  kvtest::BewerkWerkboek(pad, "Load no.  2", [](kvtest::WerkboekCellen& c) { c[{4, 4}] = WerkboekWaarde::Getal(2.5); });
  Klik(w, "VanExcel");
  EXPECT_TRUE(Gemeld(T(4391)));
  EXPECT_EQ(KnoopBelasting(doc.model(), 1, 5, KolomFY), -4);
  EXPECT_EQ(KnoopBelasting(doc.model(), 2, 3, KolomM), 2.5);
  EXPECT_EQ(Grid(w)->Cel(KolomFY, 6), "-4.00000E+00");  // case 1 shown

  // The answer has to be ready before the click, because Cancel asks its question during it.
  shell.Antwoord(BoxAntwoord::Ja);  // 4230
  Klik(w, "BitBtn2");
  ASSERT_TRUE(venster.isNull());
  EXPECT_EQ(doc.model().KnoopBelastingen, voor.KnoopBelastingen);
}

TEST_F(LastWerkboek2D, BalklastenAnnulerenNaImportHerstelt) {
  const auto l = MaakStaafBelastingLijst(StaafLastSoort2D::Verdeeld);
  // Done before the copy is taken, so that whatever Open sets up in the model is in voor as well
  // and cannot show up as a difference after Cancel.
  l->Open(doc.model());
  const Model voor = doc.model();
  auto* w = new StaafBelastingVenster(doc, shell, StandaardOpmaak(doc.model(), StaafLastSoort2D::Verdeeld));
  w->Toon(nullptr);
  QPointer<StaafBelastingVenster> venster = w;
  Klik(w, "NaarExcel");
  const std::string pad = map.bestand("ligger - Distributed loads.xlsx");
  ASSERT_TRUE(std::filesystem::exists(pad));
  // A load on bar 4 in case 1 and two on bars 1 and 2 in case 2.
  kvtest::BewerkWerkboek(pad, "Load no.  1", [](kvtest::WerkboekCellen& c) {
    c[{3, 1}] = WerkboekWaarde::Getal(4);
    c[{3, 2}] = WerkboekWaarde::Getal(-3);
    c[{3, 3}] = WerkboekWaarde::Getal(-3);
    c[{3, 4}] = WerkboekWaarde::Getal(90);
    c[{3, 5}] = WerkboekWaarde::Tekst("Y");
  });
  // Only the first column, the bar number, is set here. Both rows still count as loads, so the
  // case ends with two.
  kvtest::BewerkWerkboek(pad, "Load no.  2", [](kvtest::WerkboekCellen& c) {
    c[{3, 1}] = WerkboekWaarde::Getal(1);
    c[{4, 1}] = WerkboekWaarde::Getal(2);
  });
  Klik(w, "VanExcel");
  ASSERT_TRUE(Gemeld(T(4391)));
  EXPECT_EQ(l->Aantal(doc.model(), 1), 1);
  EXPECT_EQ(l->Staaf(doc.model(), 1, 1), 4);
  EXPECT_EQ(l->Aantal(doc.model(), 2), 2);
  // The first load stands in grid row 2, below the two heading rows, with its bar number padded to
  // six characters.
  EXPECT_EQ(Grid(w)->Cel(w->KolomStaaf(), 2), "     4");

  shell.Antwoord(BoxAntwoord::Ja);
  Klik(w, "BitBtn2");
  ASSERT_TRUE(venster.isNull());
  EXPECT_EQ(doc.model().AantalVerdeeldeBelastingen, voor.AantalVerdeeldeBelastingen);
  // Case 2 was never shown in the grid, yet Cancel empties it too.
  EXPECT_EQ(l->Aantal(doc.model(), 2), 0);
  EXPECT_EQ(l->Aantal(doc.model(), 1), 0);
}

}  // namespace

}  // namespace lastwerkboek2d_test

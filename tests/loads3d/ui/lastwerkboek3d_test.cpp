// The spreadsheet buttons of the 3D load tables: every case to a workbook and back as an
// edit of the table, which its Cancel takes back for every case.

#include <QToolButton>

#include <filesystem>

#include "calculation/ui/document.h"
#include "input2d/ui/tabelhulp.h"
#include "loads3d/belastingen3d.h"
#include "loads3d/ui/verdeeldebelastingvenster3d.h"
#include "support/kind.h"
#include "support/modelbouwer3d.h"
#include "support/werkboekbewerking.h"
#include "windows/ui/vensterdiensten.h"
#include "windows/ui/werkboekknoppen.h"

namespace lastwerkboek3d_test {

namespace {

using kvtest::T;

// Two bars of 4 m in line and two load cases, with a distributed load on bar 1 in case 1 only.
// Case 2 starts without one, so a value read back there can only come from the workbook.
class LastWerkboek3D : public kvtest::TabelVensterTest {
 protected:
  void SetUp() override {
    TabelVensterTest::SetUp();
    kvtest3d::ModelBouwer3D b(2);
    b.Knoop(0, 0, 0);
    b.Knoop(4, 0, 0);
    b.Knoop(8, 0, 0);
    b.Staaf(1, 2, 2.1e8, 8.1e7, 5e-3, 2e-7, 8e-5, 8e-5);
    b.Staaf(2, 3, 2.1e8, 8.1e7, 5e-3, 2e-7, 8e-5, 8e-5);
    b.Inklemming(1);
    b.m.Eenheden = {1, 1};
    b.VerdeeldeLast(1, 1, {0, 0, -2}, {0, 0, -2}, true);
    b.m.VerdeeldeBelastingen3D.staafbelDCZ[1][1] = 0.1;  // case 2, bar 2: never exchanged
    doc.model() = b.m;
    OpenVerdeeldeBelastingen3D(doc.model());
    // The export takes its folder and the first part of its name from this path: ligger.k3i gives
    // "ligger - Distributed beam loads.xlsx".
    doc.sessie().Databestand = map.bestand("ligger.k3i");
    // Stands in for opening the workbook and reports success, so no spreadsheet program is
    // started.
    shell.werkboekOpener = [](const std::string&) { return true; };
  }
};

TEST_F(LastWerkboek3D, VerdeeldeLastenVanElkGevalTerugEnAnnulerenHerstelt) {
  const Model voor = doc.model();
  const VensterDiensten diensten;
  auto* w = new VerdeeldeBelastingVenster3D(doc, diensten, shell);
  w->Toon(nullptr);
  // Becomes null when the window is destroyed, whereas w would dangle after Cancel.
  QPointer<VerdeeldeBelastingVenster3D> venster = w;
  EXPECT_EQ(kvtest::Kind<QToolButton>(w, "NaarExcel")->toolTip().toStdString(), T(4403));
  // Reading back is possible only once the table has been exported.
  EXPECT_FALSE(kvtest::Kind<QToolButton>(w, "VanExcel")->isEnabled());
  Klik(w, "NaarExcel");
  const std::string pad = map.bestand("ligger - Distributed beam loads.xlsx");
  ASSERT_TRUE(std::filesystem::exists(pad));
  // Row 1 holds the headings, so bar 1 is row 2; column 5 (E) is QIZ.
  kvtest::BewerkWerkboek(pad, "Load no.  1", [](kvtest::WerkboekCellen& c) { c[{2, 5}] = WerkboekWaarde::Getal(-6); });
  kvtest::BewerkWerkboek(pad, "Load no.  2", [](kvtest::WerkboekCellen& c) {
    // Row 3 is bar 2: column 4 (D) is QIY, column 10 (J) the global flag, which a lower-case y
    // sets too.
    c[{3, 4}] = WerkboekWaarde::Getal(1.5);
    c[{3, 10}] = WerkboekWaarde::Tekst("y");
  });
  Klik(w, "VanExcel");
  ASSERT_TRUE(Gemeld(T(4391)));
  EXPECT_EQ(VerdeeldeWaarde3D(doc.model(), 1, 1, QIZ), -6);
  // The cell for node J was not edited and keeps its -2.
  EXPECT_EQ(VerdeeldeWaarde3D(doc.model(), 1, 1, QJZ), -2);
  EXPECT_EQ(VerdeeldeWaarde3D(doc.model(), 2, 2, QIY), 1.5);
  EXPECT_TRUE(VerdeeldGlobaal3D(doc.model(), 2, 2));
  EXPECT_EQ(VerdeeldeWaarde3D(doc.model(), 2, 2, DCZ), 0.1);

  // The answer must be ready before the click, since Cancel asks for confirmation.
  shell.Antwoord(BoxAntwoord::Ja);  // 4230
  Klik(w, "BitBtn2");
  ASSERT_TRUE(venster.isNull());
  // Both cases are checked, because the import changed case 2 as well as case 1.
  EXPECT_EQ(VerdeeldeWaarde3D(doc.model(), 1, 1, QIZ), -2);
  EXPECT_EQ(VerdeeldeWaarde3D(doc.model(), 2, 2, QIY), 0);
  EXPECT_FALSE(VerdeeldGlobaal3D(doc.model(), 2, 2));
}

}  // namespace

}  // namespace lastwerkboek3d_test

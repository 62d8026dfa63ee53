// The spreadsheet buttons of the two bar-property windows, driven through their controls by
// name; the workbook is edited as a spreadsheet program would save it.

#include "barprops/ui/eigenschappenwerkboekknoppen.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QRadioButton>
#include <QToolButton>

#include <filesystem>
#include <fstream>
#include <functional>

#include "barprops/ui/staafeigenschappenvenster2d.h"
#include "barprops/ui/staafeigenschappenvenster3d.h"
#include "calculation/ui/document.h"
#include "input2d/ui/tabelhulp.h"
#include "model/sessie.h"
#include "model/tabellenopmaat.h"
#include "numbers/format.h"
#include "support/kind.h"
#include "support/modelbouwer2d.h"
#include "support/modelbouwer3d.h"
#include "support/modelvergelijking.h"
#include "windows/ui/openvensters.h"
#include "windows/ui/werkboekknoppen.h"
#include "workbooks/werkboek.h"

namespace eigenschappenwerkboekknoppen_test {

namespace {

using kvtest::T;
using Cellen = std::map<std::pair<int, int>, WerkboekWaarde>;

// Drives the copy and paste buttons of the 2D and 3D bar-property windows through a real workbook
// on disk. A copy button writes the workbook, Bewerk reads it, changes cells and saves it again,
// and the paste button brings the result into the window and the model. The tests share the model
// in doc, the messages caught by shell and the one workbook path of Pad. A copy has to come before
// Bewerk, which needs the file to be there, and the windows have to be gone before the base class
// takes down what they were built on.
class EigenschappenWerkboekTest : public kvtest::TabelVensterTest {
 protected:
  void SetUp() override {
    TabelVensterTest::SetUp();
    // The workbook is named after this data file: ligger.kvi gives "ligger - Beam
    // properties.xlsx", the name that Pad expects.
    doc.sessie().Databestand = map.bestand("ligger.kvi");
    // Reports success without starting a program, so a copy can be tested where no spreadsheet
    // program is installed.
    shell.werkboekOpener = [](const std::string&) { return true; };
  }
  void TearDown() override {
    for (QWidget* w : QApplication::topLevelWidgets())
      if (auto* e = qobject_cast<EigenschappenVenster*>(w)) {
        e->EmergencyClose = false;
        e->close();
      }
    // close() may leave the deletion posted; it is delivered here, while doc and shell still
    // exist.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    TabelVensterTest::TearDown();
  }
  void Model2D() {
    doc.model() = kvtest::DrieStalenStaven2D({{{0, 0}, {4, 0}, {8, 0}, {12, 0}}});
  }
  void Model3D() {
    kvtest3d::ModelBouwer3D b;
    for (int k = 0; k < 4; ++k) b.Knoop(4.0 * k, 0, 0);
    // Bar s runs from node s to node s + 1. The shear modulus is E / (2(1 + ν)), so dividing by
    // 2.6 means ν = 0.3.
    for (int s = 1; s <= 3; ++s) b.Staaf(s, s + 1, 2.1e8, 2.1e8 / 2.6, 5e-3, 1e-7, 8e-5, 6e-6);
    b.m.Eenheden = {1, 1};
    b.m.StatischeBerekening3D = true;
    b.m.StEig.WelvingZijde.assign(3, 'F');
    doc.model() = b.m;
  }
  std::string Pad() const { return map.bestand("ligger - Beam properties.xlsx"); }
  /// The workbook saved by the user after `wijzig` changed its cells (`koppen` heading
  /// rows), renamed to `naam` when given.
  void Bewerk(int koppen, const std::function<void(Cellen&)>& wijzig, const std::string& naam = "") {
    GelezenBlad g = LeesWerkboek(Pad(), 20000).at(0);
    wijzig(g.Cellen);
    int kolommen = 0, rijen = 0;
    // The size is taken after the change, from the cells that are left (p is row, column). Erasing
    // the whole last row therefore makes the saved sheet a row shorter.
    for (const auto& [p, w] : g.Cellen) kolommen = std::max(kolommen, p.second), rijen = std::max(rijen, p.first);
    Werkblad b;
    b.Naam = naam.empty() ? g.Naam : naam;
    for (int r = 1; r <= rijen; ++r) {
      std::vector<WerkboekWaarde> rij;
      for (int k = 1; k <= kolommen; ++k) rij.push_back(g.Cel(r, k));
      if (r <= koppen) {
        b.Koppen.emplace_back();
        // Heading cells go back as text only; the data rows keep their values as number or text.
        for (const auto& w : rij) b.Koppen.back().push_back(w.tekst);
      } else {
        b.Rijen.push_back(rij);
      }
    }
    SchrijfWerkboek(Pad(), {b});
  }
  /// The names of the paste buttons that are enabled.
  static std::vector<std::string> Aan(QWidget* w) {
    std::vector<std::string> aan;
    // The prefix finds the paste buttons whatever their number. Comparing the result with a list
    // of one name also proves that the others are off.
    for (QToolButton* b : w->findChildren<QToolButton*>())
      if (b->objectName().startsWith("VanExcel") && b->isEnabled()) aan.push_back(b->objectName().toStdString());
    return aan;
  }
};

TEST_F(EigenschappenWerkboekTest, VijfParen2DEnAlleenDeLaatsteKopieKanPlakken) {
  Model2D();
  QPointer<StaafEigenschappenVenster2D> w = new StaafEigenschappenVenster2D(doc, shell);
  w->Toon(nullptr);
  const std::string eigen = T(4394), plak = T(4395);
  struct Paar {
    const char *naar, *van;
  };
  // Every pair has the hints of the texts, in the user's language (the form gave some of
  // them fixed Dutch hints).
  const Paar paren[] = {{"NaarExcel", "VanExcel"},
                        {"NaarExcel2", "VanExcel2"},
                        {"NaarExcel3", "VanExcel3"},
                        {"NaarExcel4", "VanExcel4"},
                        {"NaarExcel6", "VanExcel6"}};
  for (const auto& [naar, van] : paren) {
    SCOPED_TRACE(naar);
    auto* n = kvtest::Kind<QToolButton>(w, naar);
    auto* v = kvtest::Kind<QToolButton>(w, van);
    ASSERT_NE(n, nullptr);
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(n->toolTip().toStdString(), eigen);
    EXPECT_EQ(v->toolTip().toStdString(), plak);
    EXPECT_FALSE(v->isEnabled());
  }
  // Each copy turns on its own paste button and turns off that of the copy before it.
  Klik(w, "NaarExcel2");
  EXPECT_TRUE(std::filesystem::exists(Pad()));
  EXPECT_EQ(Aan(w), std::vector<std::string>{"VanExcel2"});
  Klik(w, "NaarExcel4");
  EXPECT_EQ(Aan(w), std::vector<std::string>{"VanExcel4"});
  // A paste keeps them; a copy refused while the workbook is open keeps them too.
  Klik(w, "VanExcel4");
  EXPECT_TRUE(Gemeld(T(4391)));
  EXPECT_EQ(Aan(w), std::vector<std::string>{"VanExcel4"});
  { std::ofstream slot(SlotBestand(Pad())); }
  // The empty lock file makes the workbook count as open in a spreadsheet program. The refused
  // copy wrote nothing, so the paste of the earlier copy stays available.
  Klik(w, "NaarExcel");
  EXPECT_TRUE(Gemeld("Worksheet of the spread sheet is already open; do close the spread sheet manual first "
                     "completely\n" + Pad()));
  EXPECT_EQ(Aan(w), std::vector<std::string>{"VanExcel4"});
}

TEST_F(EigenschappenWerkboekTest, PlakkenIsBewerkingDieAnnulerenTerugneemt) {
  Model2D();
  // Cancel gives back the model as it was, at its counts.
  Model voor = doc.model();
  // Brings the tables of the expected model to the bar count, so that a mere difference in table
  // length does not show up in the comparison after Cancel.
  MaakTabellenOpMaat(voor);
  QPointer<StaafEigenschappenVenster2D> w = new StaafEigenschappenVenster2D(doc, shell);
  w->Toon(nullptr);
  Klik(w, "NaarExcel");
  Bewerk(1, [](Cellen& c) {
    // With one heading row, bar b is in row b + 1: rows 2 to 4 give bars 1 to 3 the moduli 6.2e7,
    // 9.3e7 and 1.24e8.
    for (int r = 2; r <= 4; ++r) c[{r, 4}] = WerkboekWaarde::Getal(3.1e7 * r);
    c[{3, 2}] = WerkboekWaarde::Tekst("HEA 200");
  });
  Klik(w, "VanExcel");
  EXPECT_TRUE(Gemeld(T(4391)));
  // The paste is in the model at once, before OK; bar 3 has index 2 here and row 4 in the sheet.
  EXPECT_EQ(doc.model().StEig.SE[2][0], 3.1e7 * 4);
  EXPECT_EQ(doc.model().StEig.STAAFTYPE[1], "HEA 200");
  EXPECT_EQ(kvtest::Kind<StringGrid>(w, "StringGrid1")->Cel(KolBeschrijving, 3), "HEA 200");
  EXPECT_EQ(kvtest::Kind<StringGrid>(w, "StringGrid1")->Cel(KolEModulus, 4), FormatFloat(Formaat000E00, 3.1e7 * 4));
  EXPECT_FALSE(kvtest::Kind<QPushButton>(w, "UndoButton1")->isEnabled());  // no undo step
  // Cancel takes the paste back with everything else.
  shell.Antwoord(BoxAntwoord::Ja);
  w->AnnulerenClick();
  // The pointer w only becomes null once the posted deletion has been carried out.
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(w.isNull());
  EXPECT_EQ(kvtest::ModelVerschillen(voor, doc.model()), std::vector<std::string>{});
}

TEST_F(EigenschappenWerkboekTest, GeweigerdOfHernoemdVerandertNiets) {
  Model2D();
  QPointer<StaafEigenschappenVenster2D> w = new StaafEigenschappenVenster2D(doc, shell);
  w->Toon(nullptr);
  Klik(w, "NaarExcel2");
  const Model voor = doc.model();
  // The row of bar 3 deleted: refused with its cell.
  Bewerk(2, [](Cellen& c) {
    // This sheet has two heading rows, so bar 3 is in row 3 + 2 = 5, and the message has to name
    // A5, its first cell.
    for (int k = 1; k <= 6; ++k) c.erase({5, k});
  });
  shell.Wis();
  Klik(w, "VanExcel2");
  ASSERT_EQ(shell.Berichten().size(), 1u);
  EXPECT_EQ(shell.Berichten()[0].soort, BoxSoort::Fout);
  EXPECT_NE(shell.Berichten()[0].tekst.find("cell A5"), std::string::npos);
  EXPECT_EQ(kvtest::ModelVerschillen(voor, doc.model()), std::vector<std::string>{});
  // A sheet under another name: 4392; no workbook at all: 4392 with 4393.
  Klik(w, "NaarExcel2");
  // The fresh copy restored the deleted row, so only the sheet name is left as a reason to refuse.
  // The changed value shows whether anything was taken over all the same.
  Bewerk(2, [](Cellen& c) { c[{3, 2}] = WerkboekWaarde::Getal(1); }, "Blad1");
  shell.Wis();
  Klik(w, "VanExcel2");
  EXPECT_EQ(shell.Teksten(), std::vector<std::string>{T(4392)});
  std::filesystem::remove(Pad());
  shell.Wis();
  Klik(w, "VanExcel2");
  EXPECT_EQ(shell.Teksten(), std::vector<std::string>{"Not be able to copy data, because worksheet of spreadsheet is "
                                                      "not open"});
  // One comparison covers both refusals, the renamed sheet and the removed workbook.
  EXPECT_EQ(kvtest::ModelVerschillen(voor, doc.model()), std::vector<std::string>{});
}

TEST_F(EigenschappenWerkboekTest, ZevenParen3DEnMateriaalNeemtPoisson) {
  Model3D();
  QPointer<StaafEigenschappenVenster3D> w = new StaafEigenschappenVenster3D(doc, shell);
  w->Toon(nullptr);
  QApplication::processEvents();
  for (const char* n : {"NaarExcel", "NaarExcel2", "NaarExcel3", "NaarExcel4", "NaarExcel10", "NaarExcel5", "NaarExcel6"}) {
    SCOPED_TRACE(n);
    EXPECT_NE(kvtest::Kind<QToolButton>(w, n), nullptr);
    EXPECT_NE(kvtest::Kind<QToolButton>(w, QString(n).replace("Naar", "Van")), nullptr);
  }
  EXPECT_EQ(Aan(w), std::vector<std::string>{});
  // The limit stresses' buttons outside the Eurocode 2 mode, the grades' in it.
  const auto verborgen = [&w](const char* knop) {
    // Asks the parent, since the buttons are hidden together with their panel. isHidden looks at
    // the widget's own state, so a page that is not in front does not count as hidden.
    return kvtest::Kind<QToolButton>(w, knop)->parentWidget()->isHidden();
  };
  EXPECT_FALSE(verborgen("NaarExcel4"));
  EXPECT_TRUE(verborgen("NaarExcel10"));
  Klik(w, "NaarExcel");
  EXPECT_EQ(Aan(w), std::vector<std::string>{"VanExcel"});
  // Bar 2 gets ν = 0.25: the window's ratio and G = E / 2.5.
  Bewerk(1, [](Cellen& c) { c[{3, 5}] = WerkboekWaarde::Getal(0.25); });
  Klik(w, "VanExcel");
  EXPECT_TRUE(Gemeld(T(4391)));
  EXPECT_EQ(w->Poisson().at(1), 0.25);
  // Only the ratio was changed in the sheet; the paste derives G from it, 2.1e8 / 2.5 = 8.4e7
  // instead of about 8.08e7.
  ExpectRel(doc.model().StEig.SE[1][1], 2.1e8 / 2.5, 1e-14);
  // The grid takes column before row, the sheet cells row before column: grid (4, 3) is the ratio
  // of bar 2, which the sheet has in row 3, column 5.
  EXPECT_EQ(kvtest::Kind<StringGrid>(w, "StringGrid1")->Cel(4, 3), "0.250");
  kvtest::Kind<QAbstractButton>(w, "CheckBox5")->setChecked(true);
  kvtest::Kind<QRadioButton>(w, "RadioGroup2Item1")->click();
  // The mode is in the model without OK, and the two button panels have changed places.
  EXPECT_TRUE(doc.model().Wapening3DAanwezig);
  EXPECT_TRUE(verborgen("NaarExcel4"));
  EXPECT_FALSE(verborgen("NaarExcel10"));
}

}  // namespace

}  // namespace eigenschappenwerkboekknoppen_test

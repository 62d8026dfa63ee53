// The base load cases window: count, descriptions, insert and remove with the loads and
// combinations that follow, Cancel, the earthquake case, and the template buttons.

#include "loads2d/ui/belastinggevallenvenster.h"

#include <QLabel>

#include "calculation/ui/document.h"
#include "files/textfile.h"
#include "loads2d/belastinggevallen.h"
#include "loads2d/ui/lastenhulp.h"
#include "loads2d/ui/sjabloonknoppen.h"
#include "support/kind.h"

namespace {

using kvtest::T;

class BasisGevallenVenster : public kvtest::LastVensterTest {
 protected:
  // Three cases with a node load each; combinations 1·1 + 1.5·3 and 1·2.
  void Raam() {
    auto b = kvtest::TienStaven(3);
    for (int g = 1; g <= 3; ++g) b.KnoopLast(g, 2, g, 0, 0);
    b.Combinatie({1, 3}, {1.0, 1.5});
    b.Combinatie({2}, {1.0});
    doc.model() = b.m;
  }
  BelastingGevallenVenster* Open() {
    auto* w = new BelastingGevallenVenster(doc, shell);
    w->Toon(nullptr);
    return w;
  }
};

TEST_F(BasisGevallenVenster, GevallenDoorOKOpslaanEnTerug) {
  Raam();
  QPointer<BelastingGevallenVenster> w = Open();
  StringGrid* g = Grid(w);
  EXPECT_EQ(w->windowTitle().toStdString(), T(1610));
  EXPECT_EQ(g->RowCount(), 4);
  EXPECT_EQ(g->Cel(0, 2), "         2");
  EXPECT_EQ(g->Cel(1, 2), "G2");
  EXPECT_FALSE(w->LabelEffect2->isVisibleTo(w));
  TypCel(g, 1, 1, "Dead");
  Aantal(w, "4");
  TypCel(g, 1, 4, "Snow");
  // Save the template while the window is open.
  const std::string pad = map.bestand("gevallen.TemPlateKl");
  shell.sjabloonKiezer = [&](bool, const std::string&) { return std::optional<std::string>(pad); };
  Klik(w, "BitBtn4");
  bool combinatiesAan = false;
  w->CombinatiesMogelijk = [&](bool aan) { combinatiesAan = aan; };
  Klik(w, "BitBtn1");
  ASSERT_TRUE(w.isNull());
  EXPECT_TRUE(combinatiesAan);
  EXPECT_EQ(doc.model().AantalBasisBelastingen, 4);
  EXPECT_EQ(BasisTekst(doc.model(), 1), "Dead");
  EXPECT_EQ(BasisTekst(doc.model(), 4), "Snow");

  // Another model reads the template: cases, descriptions and combinations.
  auto b = kvtest::TienStaven(1);
  doc.model() = b.m;
  QPointer<BelastingGevallenVenster> v = Open();
  Klik(v, "BitBtn5");
  EXPECT_EQ(Grid(v)->RowCount(), 5);
  EXPECT_EQ(Grid(v)->Cel(1, 4), "Snow");
  EXPECT_EQ(doc.model().AantalCombinaties, 2);
  EXPECT_DOUBLE_EQ(CombinatieFactor(doc.model(), 1, 3), 1.5);
  Klik(v, "BitBtn1");
  EXPECT_TRUE(v.isNull());
}

TEST_F(BasisGevallenVenster, BeschadigdSjabloonVeranderdNiets) {
  Raam();
  OpenBelastingGevallen(doc.model());  // as the window sizes the tables when it opens
  const Model voor = doc.model();
  const std::string pad = map.bestand("kapot.TemPlateKl");
  WriteFileAtomic(pad, "Template load combinations\r\nNumber of BASE load cases\r\n2\r\n");
  shell.sjabloonKiezer = [&](bool, const std::string&) { return std::optional<std::string>(pad); };
  QPointer<BelastingGevallenVenster> w = Open();
  Klik(w, "BitBtn5");
  ASSERT_FALSE(shell.Berichten().empty());
  EXPECT_NE(shell.Berichten().back().tekst.find("line 4"), std::string::npos) << shell.Berichten().back().tekst;
  EXPECT_EQ(doc.model().AantalBasisBelastingen, 3);
  EXPECT_EQ(doc.model().BasisBelastingTeksten, voor.BasisBelastingTeksten);
  EXPECT_EQ(doc.model().CombinatieBasisBelastingen, voor.CombinatieBasisBelastingen);
  EXPECT_EQ(Grid(w)->RowCount(), 4);
}

TEST_F(BasisGevallenVenster, VerwijderenSchuiftLastenEnCombinatiesEnAnnulerenHerstelt) {
  Raam();
  const Model voor = doc.model();
  QPointer<BelastingGevallenVenster> w = Open();
  // Case 2 is combination 2's only case: refused, nothing changed.
  shell.Antwoord(BoxAntwoord::Ja);
  Kies(w, "ComboBox2", "2");
  EXPECT_TRUE(Gemeld("For load COMBINATION no.    2 no BASE loads are checked; an empty COMBINATION is not allowed "
                     "(after removing base load case 2)"));
  EXPECT_EQ(doc.model().AantalBasisBelastingen, 3);
  // Case 1 goes: case 3's load and combination share move down to 2.
  shell.Antwoord(BoxAntwoord::Ja);
  Kies(w, "ComboBox2", "1");
  EXPECT_EQ(doc.model().AantalBasisBelastingen, 2);
  EXPECT_EQ(Grid(w)->Cel(1, 1), "G2");
  EXPECT_EQ(doc.model().KnoopBelastingen[1][3], 3.0);
  EXPECT_TRUE(NeemtDeel(doc.model(), 1, 2));
  EXPECT_FALSE(NeemtDeel(doc.model(), 1, 1));
  EXPECT_TRUE(Gemeld(VerlorenCombinatieTekst(20000, {1})));
  // Cancel puts back every case, its loads and the combinations.
  shell.Antwoord(BoxAntwoord::Ja);
  Klik(w, "BitBtn2");
  EXPECT_TRUE(w.isNull());
  EXPECT_EQ(doc.model().AantalBasisBelastingen, 3);
  EXPECT_EQ(doc.model().BasisBelastingTeksten, voor.BasisBelastingTeksten);
  EXPECT_EQ(doc.model().KnoopBelastingen, voor.KnoopBelastingen);
  EXPECT_EQ(doc.model().CombinatieBasisBelastingen, voor.CombinatieBasisBelastingen);
}

TEST_F(BasisGevallenVenster, AardbevingsgevalVolgtDeIngevoerdeGevallen) {
  auto b = kvtest::TienStaven(1);
  b.m.Aardbeving.Ingeschakeld = true;
  doc.model() = b.m;
  QPointer<BelastingGevallenVenster> w = Open();
  StringGrid* g = Grid(w);
  EXPECT_EQ(kvtest::Kind<QLineEdit>(w, "MaskEdit1")->text().trimmed(), "2");
  EXPECT_EQ(g->RowCount(), 3);
  EXPECT_EQ(g->Cel(1, 2), T(4633));
  EXPECT_EQ(w->LabelEffect2->text().toStdString(), "Earthquake implemented in extra BASE load no.: 2");
  // Down stops at one entered case; up adds one before the earthquake case.
  Klik(w, "SpinButton1Down");
  EXPECT_EQ(doc.model().AantalBasisBelastingen, 1);
  Klik(w, "SpinButton1Up");
  EXPECT_EQ(doc.model().AantalBasisBelastingen, 2);
  EXPECT_EQ(g->Cel(1, 2), "");
  EXPECT_EQ(g->Cel(1, 3), T(4633));
  EXPECT_EQ(w->LabelEffect2->text().toStdString(), "Earthquake implemented in extra BASE load no.: 3");
  bool combinatiesAan = false;
  w->CombinatiesMogelijk = [&](bool aan) { combinatiesAan = aan; };
  Klik(w, "BitBtn1");
  EXPECT_TRUE(combinatiesAan);
}

}  // namespace

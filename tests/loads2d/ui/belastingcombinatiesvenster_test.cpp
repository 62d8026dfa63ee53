// The load combinations window: check boxes and factors into the packed lists, the
// refusals of OK, and reopening.

#include "loads2d/ui/belastingcombinatiesvenster.h"

#include <QTest>

#include "calculation/ui/document.h"
#include "loads2d/belastinggevallen.h"
#include "loads2d/ui/lastenhulp.h"

namespace {

using kvtest::T;

class CombinatieVenster : public kvtest::LastVensterTest {
 protected:
  BelastingCombinatiesVenster* Open() {
    auto* w = new BelastingCombinatiesVenster(doc, shell);
    w->Toon(nullptr);
    return w;
  }
  // A click on the check box of case j in combination c, as the user clicks.
  static void Vink(BelastingCombinatiesVenster* w, int c, int j) {
    StringGrid* g = Grid(w);
    QTableWidgetItem* cel = g->item(c - 1, 2 * j - 1);
    ASSERT_NE(cel, nullptr);
    QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, g->visualItemRect(cel).center());
  }
};

TEST_F(CombinatieVenster, VinkjesEnFactorenDoorOKEnTerug) {
  doc.model() = kvtest::TienStaven(3).m;
  QPointer<BelastingCombinatiesVenster> w = Open();
  StringGrid* g = Grid(w);
  EXPECT_EQ(g->ColCount(), 8);
  EXPECT_EQ(g->Cel(1, 1), T(460));
  Aantal(w, "1");
  EXPECT_EQ(g->RowCount(), 3);
  EXPECT_EQ(g->Cel(5, 2), "1.000");
  // A combination without a case is refused.
  Klik(w, "BitBtn1");
  EXPECT_TRUE(Gemeld("For load COMBINATION no.    1 no BASE loads are checked; an empty COMBINATION is not allowed"));
  ASSERT_FALSE(w.isNull());
  Vink(w, 1, 1);
  Vink(w, 1, 3);
  TypCel(g, 3, 2, "1,35");
  TypCel(g, 7, 2, "1.5");
  TypCel(g, 1, 2, "ULS");
  Klik(w, "BitBtn1");
  ASSERT_TRUE(w.isNull());
  const Model& m = doc.model();
  EXPECT_EQ(m.AantalCombinaties, 1);
  EXPECT_EQ(m.AantalBasisBelastingenInCombinatie[0], 2);
  EXPECT_EQ(m.CombinatieBasisBelastingen[0][0], 1);
  EXPECT_EQ(m.CombinatieBasisBelastingen[0][1], 3);
  EXPECT_DOUBLE_EQ(m.CombinatieFactoren[0][0], 1.35);
  EXPECT_DOUBLE_EQ(m.CombinatieFactoren[0][1], 1.5);
  EXPECT_EQ(m.CombinatieTeksten[1], "ULS");

  QPointer<BelastingCombinatiesVenster> v = Open();
  StringGrid* h = Grid(v);
  EXPECT_EQ(h->Cel(3, 2), "1.350");
  EXPECT_EQ(h->Cel(5, 2), "1.000");
  EXPECT_EQ(h->Cel(7, 2), "1.500");
  EXPECT_EQ(h->Cel(2, 2), "   X");
  EXPECT_EQ(h->Cel(4, 2), "");
  // Unchecking case 1 stores nothing of its factor; the combination keeps case 3.
  Vink(v, 1, 1);
  EXPECT_FALSE(NeemtDeel(doc.model(), 1, 1));
  Klik(v, "BitBtn1");
  EXPECT_TRUE(v.isNull());
  EXPECT_EQ(doc.model().AantalBasisBelastingenInCombinatie[0], 1);
}

TEST_F(CombinatieVenster, OnleesbareFactorWordtGeweigerdEnAnnulerenHerstelt) {
  auto b = kvtest::TienStaven(2);
  b.Combinatie({1, 2}, {1.2, 1.4});
  doc.model() = b.m;
  const Model voor = doc.model();
  QPointer<BelastingCombinatiesVenster> w = Open();
  StringGrid* g = Grid(w);
  TypCel(g, 3, 2, "1.2.3");
  Klik(w, "BitBtn1");
  ASSERT_FALSE(w.isNull());
  EXPECT_NE(shell.Berichten().back().tekst.find("\"1.2.3\" is not a number"), std::string::npos)
      << shell.Berichten().back().tekst;
  EXPECT_DOUBLE_EQ(CombinatieFactor(doc.model(), 1, 1), 1.2);
  // A factor 0 is refused too: a case that takes no part is unchecked.
  TypCel(g, 3, 2, "0");
  Klik(w, "BitBtn1");
  ASSERT_FALSE(w.isNull());
  // Insert a combination before it; Cancel puts everything back.
  Kies(w, "ComboBox1", "1");
  EXPECT_EQ(doc.model().AantalCombinaties, 2);
  shell.Antwoord(BoxAntwoord::Ja);
  Klik(w, "BitBtn2");
  EXPECT_TRUE(w.isNull());
  EXPECT_EQ(doc.model().AantalCombinaties, 1);
  EXPECT_EQ(doc.model().CombinatieFactoren, voor.CombinatieFactoren);
}

}  // namespace

// The table of concentrated masses, driven through its controls.

#include "input2d/ui/massavenster2d.h"

#include "input2d/massatabel.h"
#include "input2d/ui/tabelhulp.h"
#include "modelfiles/invoerbestand2d.h"
#include "support/modelbouwer2d.h"

namespace {

using kvtest::T;

class MassaVenster : public kvtest::TabelVensterTest {
 protected:
  // Three nodes at x = 0, 4 and 8 joined by two bars, without any mass, so MassasAanwezig is false
  // until a test types one.
  void SetUp() override {
    TabelVensterTest::SetUp();
    kvtest::ModelBouwer2D b;
    for (int k = 0; k < 3; ++k) b.Knoop(4.0 * k, 0);
    b.Staaf(1, 2, 1, 1, 1);
    b.Staaf(2, 3, 1, 1, 1);
    b.m.Eenheden = {1, 1};
    model() = b.m;
  }
  MassaVenster2D* Open() {
    auto* w = new MassaVenster2D(shell);
    w->Toon(nullptr);
    return w;
  }
};

TEST_F(MassaVenster, OKOpslaanHeropenenEnWeigeren) {
  QPointer<MassaVenster2D> w = Open();
  StringGrid* g = Grid(w);
  // Two heading rows, names and units, come before the three nodes, so node k is on grid row k +
  // 1.
  EXPECT_EQ(g->RowCount(), 5);
  EXPECT_EQ(g->Cel(KolomTraagheid, 1), "      [kg.m2]");
  g->Typ(KolomMassa, 3, "-5");
  Klik(w, "BitBtn1");
  EXPECT_FALSE(w.isNull());
  // Row 3 is node 2, the number that ends the message for the negative mass.
  EXPECT_TRUE(Gemeld(T(1592) + "2"));
  g->Typ(KolomMassa, 3, "250,5");
  g->Typ(KolomTraagheid, 4, "12");
  Klik(w, "BitBtn1");
  ASSERT_TRUE(w.isNull());
  const auto gelezen = LeesModel2D(InvoerTekst2D(model()));
  ASSERT_TRUE(gelezen.Volledig());
  // KnoopMassas counts nodes from 0, with the mass at [0] and the inertia at [1]: row 3 is read
  // back from index 1 and row 4 from index 2.
  EXPECT_EQ(gelezen.model.KnoopMassas[1][0], 250.5);
  EXPECT_EQ(gelezen.model.KnoopMassas[2][1], 12.0);
  EXPECT_TRUE(MassasAanwezig(gelezen.model));
}

TEST_F(MassaVenster, AnnulerenHerstelt) {
  const std::string voor = InvoerTekst2D(model());
  QPointer<MassaVenster2D> w = Open();
  Grid(w)->Typ(KolomMassa, 2, "7");
  // The answer is queued before the click, because Cancel after an edit asks for confirmation.
  shell.Antwoord(BoxAntwoord::Ja);
  Klik(w, "BitBtn2");
  ASSERT_TRUE(w.isNull());
  EXPECT_EQ(InvoerTekst2D(model()), voor);
  EXPECT_FALSE(MassasAanwezig(model()));
}

}  // namespace

// The windows of the reinforcement design data driven through their controls: the
// constants (national and EN 1992-1-1) and the mild steel beside prestressing; what reaches
// the model at OK, what a refused OK and Cancel leave, and what survives save and reopen.

#include <QLineEdit>

#include "barprops/ontwerpgegevens.h"
#include "barprops/ui/voorspanwapeningvenster.h"
#include "barprops/ui/wapeningsconstanteneurocodevenster.h"
#include "barprops/ui/wapeningsconstantenvenster.h"
#include "gegevensvensterhulp.h"
#include "support/kind.h"
#include "support/modelvergelijking.h"

namespace {

using kvtest::GegevensVensters;
using kvtest::T;

// ---- reinforced-concrete constants ------------------------------------------------------------

TEST_F(GegevensVensters, EurocodeConstantenStandaardKommaEnWeigering) {
  Model& m = doc.model();
  m.MateriaalfactorEC1 = 0.85, m.MateriaalfactorEC2 = 1.6, m.HoekDrukdiagonaal = 40;
  m.WapeningsBerekening2D = true;  // the file holds the constants of the set in use
  auto* w = new WapeningsConstantenEurocodeVenster(doc, shell, nullptr);
  w->Toon();
  // A refused OK writes nothing: C2 = 0 with a valid θ, and θ = 50 (cot θ < 1).
  Zet(w->Edits[1], "0");
  Zet(w->Edits[7], "30");
  Klik(w, "BitBtn1");
  EXPECT_EQ(shell.Teksten().back(), T(2984));
  EXPECT_EQ(m.MateriaalfactorEC2, 1.6);
  EXPECT_EQ(m.HoekDrukdiagonaal, 40);
  // A comma is the decimal point.
  Zet(w->Edits[1], "1,5");
  EXPECT_EQ(w->Edits[1]->text(), "1.5");
  Zet(w->Edits[7], "50");
  Klik(w, "BitBtn1");
  EXPECT_EQ(shell.Teksten().back(), HoekBuitenBereikTekst);
  EXPECT_EQ(m.MateriaalfactorEC1, 0.85);
  // The recommended values of EN 1992-1-1 go in at OK.
  QPointer<WapeningsConstantenEurocodeVenster> p = w;
  Klik(w, "BitBtn4");
  EXPECT_EQ(w->Edits[4]->text(), "0.180");
  EXPECT_EQ(w->Edits[7]->text(), "45.000");
  Klik(w, "BitBtn1");
  ASSERT_TRUE(p.isNull());
  const std::array<double, 8> verwacht{1.0, 1.5, 1.0, 1.15, 0.18, 0.15, 90.0, 45.0};
  const std::array<double, 8> nu{m.MateriaalfactorEC1, m.MateriaalfactorEC2, m.MateriaalfactorEC3, m.MateriaalfactorEC4,
                                 m.MateriaalfactorEC5, m.MateriaalfactorEC6, m.HoekDwarskrachtWapening, m.HoekDrukdiagonaal};
  EXPECT_EQ(nu, verwacht);
  EXPECT_EQ(Heropend().MateriaalfactorEC1, 1.0);
}

TEST_F(GegevensVensters, NationaleConstantenVlagDrieMeldingenEnAnnuleren) {
  Model& m = doc.model();
  m.MateriaalfactorenNEN = true;
  m.MateriaalfactorNEN1 = 0.9;
  m.WapeningsBerekening2D = true;
  m.MateriaalfactorenEurocode = false;
  auto* w = new WapeningsConstantenVenster(doc, shell, nullptr);
  w->Toon();
  const char* nen[] = {"0.720", "1.200", "1.150", "0.735", "0.035", "1.400", "2.500"};
  for (int i = 0; i < 7; ++i) EXPECT_EQ(w->Edits[static_cast<std::size_t>(i)]->text(), nen[i]);
  // Three checks, each with its own box; nothing written.
  Zet(w->Edits[2], "0");
  Zet(w->Edits[7], "40");
  Zet(w->Edits[8], "70");
  Klik(w, "BitBtn1");
  EXPECT_EQ(shell.Teksten(), (std::vector<std::string>{T(3034), T(4191), T(4192)}));
  EXPECT_EQ(m.MateriaalfactorNEN3, 1.15);
  EXPECT_TRUE(m.MateriaalfactorenNEN);
  // C4 = 0 passes; C1 = 0.75 clears the flag.
  QPointer<WapeningsConstantenVenster> p = w;
  Zet(w->Edits[2], "1.15");
  Zet(w->Edits[7], "90");
  Zet(w->Edits[8], "45");
  Zet(w->Edits[3], "0");
  Zet(w->Edits[0], "0.75");
  Klik(w, "BitBtn1");
  ASSERT_TRUE(p.isNull());
  EXPECT_EQ(m.MateriaalfactorNEN1, 0.75);
  EXPECT_EQ(m.MateriaalfactorNEN4, 0.0);
  EXPECT_FALSE(m.MateriaalfactorenNEN);
  const Model h = Heropend();
  EXPECT_EQ(h.MateriaalfactorNEN1, 0.75);
  EXPECT_FALSE(h.MateriaalfactorenNEN);
  // Cancel writes nothing, also after "Default values".
  auto* w2 = new WapeningsConstantenVenster(doc, shell, nullptr);
  EXPECT_EQ(w2->Edits[0]->text(), "0.750");
  Klik(w2, "BitBtn4");
  Klik(w2, "BitBtn2");
  EXPECT_EQ(m.MateriaalfactorNEN1, 0.75);
  EXPECT_FALSE(m.MateriaalfactorenNEN);
}

// ---- reinforcement beside prestressing --------------------------------------------------------

TEST_F(GegevensVensters, ExtraWapeningDoorsnedeWeigeringEnOpslaan) {
  Model& m = doc.model();
  m.VoorspanningAanwezig = true;
  m.EigenschappenVoorsp.γs = 0;
  auto* w = new VoorspanWapeningVenster(doc, shell, nullptr);
  w->Toon();
  StringGrid* g = kvtest::Kind<StringGrid>(w, "StringGrid1");
  // The defaults are shown, and reach the model only at OK.
  EXPECT_EQ(g->Cel(1, 2), "500");
  EXPECT_EQ(g->Cel(2, 2), "0.050");
  EXPECT_EQ(g->Cel(4, 2), "    0");
  EXPECT_TRUE(kvtest::NietsIngevuld(m.ExtraWapeningVoorspanning));
  EXPECT_EQ(kvtest::Kind<StringGrid>(w, "StringGrid2")->Cel(1, 2), " 0.300");
  EXPECT_EQ(kvtest::Kind<StringGrid>(w, "StringGrid2")->Cel(2, 2), " 0.200");
  EXPECT_EQ(kvtest::Kind<QLineEdit>(w, "Edit1")->text(), "1.150");
  // A negative top reinforcement at bar 3 is refused, naming the bar; nothing is written.
  g->Typ(4, 4, "-10");
  g->Typ(5, 2, "402");
  Klik(w, "BitBtn1");
  EXPECT_EQ(shell.Teksten().back(), "For beam no. 3 has the reinforcement at the above side <= 0 been entered");
  EXPECT_TRUE(kvtest::NietsIngevuld(m.ExtraWapeningVoorspanning));
  EXPECT_FALSE(m.ExtraWapeningAanwezig);
  // A text that is no number is refused too.
  g->Typ(4, 4, "1.2.3");
  Klik(w, "BitBtn1");
  EXPECT_TRUE(kvtest::NietsIngevuld(m.ExtraWapeningVoorspanning));
  QPointer<VoorspanWapeningVenster> p = w;
  g->Typ(4, 4, "0");
  g->Typ(3, 3, "0,035");
  Zet(kvtest::Kind<QLineEdit>(w, "Edit1"), "0");
  Klik(w, "BitBtn1");
  ASSERT_TRUE(p.isNull()) << shell.Teksten().back();
  ASSERT_EQ(m.ExtraWapeningVoorspanning.size(), 3u);
  EXPECT_EQ(m.ExtraWapeningVoorspanning[0].WapOnder, 402.0);
  EXPECT_EQ(m.ExtraWapeningVoorspanning[1].DekkingOnder, 0.035);
  EXPECT_EQ(m.ExtraWapeningVoorspanning[2].StaalKwal, 500.0);
  EXPECT_EQ(m.EigenschappenVoorsp.γs, 1.15);
  EXPECT_TRUE(m.ExtraWapeningAanwezig);
  const Model h = Heropend();
  ASSERT_EQ(h.ExtraWapeningVoorspanning.size(), 3u);
  EXPECT_EQ(h.ExtraWapeningVoorspanning[1].DekkingOnder, 0.035);
  EXPECT_EQ(h.ExtraWapeningVoorspanning[0].WapOnder, 402.0);
  EXPECT_EQ(h.EigenschappenVoorsp.γs, 1.15);
}

}  // namespace

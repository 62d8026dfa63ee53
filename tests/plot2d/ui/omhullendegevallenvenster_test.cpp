// The load cases of the graphical envelopes with combinations: both lists proposed whole,
// written with their texts only when both are accepted, nothing written by Cancel.
#include "plot2d/ui/omhullendegevallenvenster.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <gtest/gtest.h>

#include "calculation/ui/document.h"
#include "core/opnameshell.h"
#include "model/model.h"
#include "model/sessie.h"
#include "support/kind.h"
#include "windows/ui/vensterdiensten.h"

namespace omhullendegevallenvenster_test {
namespace {

// Stores a selection (cases 1 and 2, combination 1) that differs from what the window proposes, so
// a test can tell the stored lists from the proposal and from a later write.
class OmhullendeGevallen : public ::testing::Test {
 protected:
  // The services of the windows: a test sets those it watches.
  VensterDiensten diensten;
  Document doc;
  OpnameShell shell;
  void SetUp() override {
    doc.model().AantalBasisBelastingen = 4;
    doc.model().AantalCombinaties = 3;
    TEnveloppesGrafisch& e = doc.sessie().EnveloppesGrafisch;
    e.NGELIJKOmhulling = {1, 2};
    e.NGELIJKCombinatieOmhulling = {1};
    e.BASISBelastingenTekst = "1-2";
    e.COMBINATIESBelastingenTekst = "1";
  }
  // Closes and destroys the windows while doc, diensten and shell, which they were given, still
  // exist.
  void TearDown() override {
    for (QWidget* w : QApplication::topLevelWidgets())
      if (qobject_cast<OmhullendeGevallenVenster*>(w)) w->close();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
  QLineEdit* Veld(QWidget* d, const char* naam) { return kvtest::Kind<QLineEdit>(d, naam); }
};

TEST_F(OmhullendeGevallen, BeideLijstenVoorgesteldEnSamenGeschreven) {
  auto* d = OmhullendeGevallenVenster::Open(doc, diensten, nullptr, shell);
  ASSERT_TRUE(Veld(d, "Edit2") && Veld(d, "Edit1"));
  // The proposal covers the 4 base cases and 3 combinations of the model; the stored texts 1-2 and
  // 1 are not shown.
  EXPECT_EQ(Veld(d, "Edit2")->text(), "1-4");
  EXPECT_EQ(Veld(d, "Edit1")->text(), "1-3");
  EXPECT_TRUE(Veld(d, "Edit1")->isEnabled());
  auto* label4 = kvtest::Kind<QLabel>(d, "Label4");
  ASSERT_TRUE(label4);
  EXPECT_TRUE(label4->isEnabled());
  EXPECT_EQ(label4->buddy(), Veld(d, "Edit1"));
  EXPECT_EQ(kvtest::Kind<QLabel>(d, "Label1")->buddy(), Veld(d, "Edit2"));

  // A good base list beside a combination beyond the three: nothing is written.
  const TEnveloppesGrafisch& e = doc.sessie().EnveloppesGrafisch;
  Veld(d, "Edit2")->setText("4,2");
  Veld(d, "Edit1")->setText("1-4");
  // The base list is acceptable, so only 1-4 causes the refusal; the unchanged base list shows
  // that both fields are checked before either is written.
  EXPECT_FALSE(d->BitBtn1Click());
  EXPECT_FALSE(shell.Berichten().empty());
  EXPECT_EQ(e.NGELIJKOmhulling, (std::vector<int>{1, 2}));
  EXPECT_EQ(e.BASISBelastingenTekst, "1-2");
  EXPECT_EQ(e.COMBINATIESBelastingenTekst, "1");

  // Edit2 still holds 4,2 from the refused attempt, so correcting the combinations alone is
  // enough. Both lists keep the order typed.
  Veld(d, "Edit1")->setText("3,1");
  EXPECT_TRUE(d->BitBtn1Click());
  EXPECT_EQ(e.NGELIJKOmhulling, (std::vector<int>{4, 2}));
  EXPECT_EQ(e.NGELIJKCombinatieOmhulling, (std::vector<int>{3, 1}));
  // One less than the number of combinations chosen: two give 1.
  EXPECT_EQ(e.AantalCombBelGevalOmHul, 1);
  EXPECT_EQ(e.BASISBelastingenTekst, "4,2");
  EXPECT_EQ(e.COMBINATIESBelastingenTekst, "3,1");
}

TEST_F(OmhullendeGevallen, AnnulerenSchrijftNiets) {
  auto* d = OmhullendeGevallenVenster::Open(doc, diensten, nullptr, shell);
  // Both texts would be accepted by OK, so only Cancel can be the reason that nothing is written.
  Veld(d, "Edit2")->setText("3");
  Veld(d, "Edit1")->setText("2");
  kvtest::Kind<QPushButton>(d, "BitBtn2")->click();
  const TEnveloppesGrafisch& e = doc.sessie().EnveloppesGrafisch;
  EXPECT_EQ(e.NGELIJKOmhulling, (std::vector<int>{1, 2}));
  EXPECT_EQ(e.BASISBelastingenTekst, "1-2");
  EXPECT_EQ(e.COMBINATIESBelastingenTekst, "1");
}

}  // namespace
}  // namespace omhullendegevallenvenster_test

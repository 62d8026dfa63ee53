// The heading text window.

#include "input2d/ui/koptekstvenster.h"

#include <QPlainTextEdit>

#include "input2d/ui/tabelhulp.h"
#include "modelfiles/invoerbestand2d.h"
#include "support/kind.h"
#include "windows/ui/openvensters.h"

namespace {

using kvtest::T;

class KopTekstVensterTest : public kvtest::TabelVensterTest {
 protected:
  // A test that stopped at a failed ASSERT can leave the window open. Clearing EmergencyClose
  // first lets close() go through without the 4430 question, and the window is gone before the
  // base class tears down.
  void TearDown() override {
    if (OpenVenster<KopTekstVenster>()) {
      OpenVenster<KopTekstVenster>()->EmergencyClose = false;
      OpenVenster<KopTekstVenster>()->close();
    }
    TabelVensterTest::TearDown();
  }
  KopTekstVenster* Open() {
    auto* w = new KopTekstVenster(doc, shell);
    w->Toon(nullptr);
    return w;
  }
};

TEST_F(KopTekstVensterTest, AlleRegelsDoorOKOpslaanEnHeropenen) {
  doc.model().KopTekst = "Job 12\r";
  QPointer<KopTekstVenster> w = Open();
  EXPECT_EQ(kvtest::Kind<QPlainTextEdit>(w, "Memo1")->toPlainText().toStdString(), "Job 12");
  kvtest::Kind<QPlainTextEdit>(w, "Memo1")->setPlainText("Job 12\n\nHall B\n");
  Klik(w, "BitBtn1");
  ASSERT_TRUE(w.isNull());
  // In the model each line break is '\r', and the final newline becomes one space: "Job 12\n\nHall
  // B\n" is stored as "Job 12\r\rHall B ". The empty line in between survives.
  EXPECT_EQ(doc.model().KopTekst, "Job 12\r\rHall B ");
  const auto gelezen = LeesModel2D(InvoerTekst2D(doc.model()));
  ASSERT_TRUE(gelezen.Volledig());
  doc.model() = gelezen.model;
  w = Open();
  // After the trip through the input file text, the closing space no longer shows in the memo.
  EXPECT_EQ(kvtest::Kind<QPlainTextEdit>(w, "Memo1")->toPlainText().toStdString(), "Job 12\n\nHall B");
}

TEST_F(KopTekstVensterTest, AnnulerenEnNoodsluiting) {
  doc.model().KopTekst = "A ";
  QPointer<KopTekstVenster> w = Open();
  kvtest::Kind<QPlainTextEdit>(w, "Memo1")->setPlainText("B");
  Klik(w, "BitBtn2");  // no question
  ASSERT_TRUE(w.isNull());
  EXPECT_TRUE(shell.Berichten().empty());
  EXPECT_EQ(doc.model().KopTekst, "A ");
  w = Open();
  // Closing without a button asks 4430: No keeps the window open, Yes closes it and leaves the
  // model's text as it was.
  shell.Antwoord(BoxAntwoord::Nee);
  w->close();
  EXPECT_FALSE(w.isNull());
  EXPECT_TRUE(Gemeld(T(4430)));
  shell.Antwoord(BoxAntwoord::Ja);
  w->close();
  // The window is deleted by a posted event, so that event is delivered before the QPointer is
  // tested.
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(w.isNull());
  EXPECT_EQ(doc.model().KopTekst, "A ");
}

}  // namespace

// The choice of the visible bars of the 3D plots (TSelectieStaven3D): the list proposed,
// what each list shows, the refusals that change nothing, and the list kept for the next
// opening.
#include "plot3d/ui/zichtbarestavenvenster3d.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <gtest/gtest.h>

#include "calculation/ui/document.h"
#include "input2d/ui/tabelhulp.h"
#include "model/model.h"
#include "support/kind.h"
#include "support/modelbouwer3d.h"
#include "windows/ui/openvensters.h"

namespace zichtbarestavenvenster3d_test {
namespace {

using kvtest::T;

class ZichtbareStaven3D : public kvtest::TabelVensterTest {
 protected:
  // Nodes 1 to 13 lie on the X axis and bar k joins nodes k and k + 1, so the valid bar numbers
  // are 1 to 12. Alleen and the expected texts below rely on that count of 12.
  void SetUp() override {
    TabelVensterTest::SetUp();
    kvtest3d::ModelBouwer3D b;
    for (int k = 0; k <= 12; ++k) b.Knoop(k, 0, 0);
    for (int k = 1; k <= 12; ++k) b.Staaf(k, k + 1, 2e8, 8e7, 0.01, 1e-5, 1e-4, 1e-4);
    doc.model() = b.m;
  }
  void TearDown() override {
    if (auto* d = OpenVenster<ZichtbareStavenVenster3D>()) d->close();
    // No event loop runs between tests, so a deletion that is still pending is carried out here,
    // before the base class tears down.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    TabelVensterTest::TearDown();
  }
  // Bar numbers count from 1 and the flags from 0: Alleen({1, 12}) sets flags 0 and 11. Numbers
  // outside 1 to 12 would index past the vector, as nothing checks them.
  static std::vector<bool> Alleen(std::initializer_list<int> staven) {
    std::vector<bool> v(12, false);
    for (int b : staven) v[static_cast<std::size_t>(b - 1)] = true;
    return v;
  }
};

TEST_F(ZichtbareStaven3D, LijstenEnWeigeringen) {
  const std::vector<bool> vorige = Alleen({1, 2});
  struct Geval {
    const char* lijst;
    std::vector<bool> zichtbaar;  // afterwards
    std::vector<std::string> teksten;
  };
  // An empty teksten means the list is accepted. A reversed range counts as its forward one (10-7
  // gives bars 7 to 10), repeats collapse to one bar, and an empty list hides every bar.
  const Geval gevallen[] = {
      {"10-7", Alleen({7, 8, 9, 10}), {}},
      {"3,3,3", Alleen({3}), {}},
      {"12,1", Alleen({1, 12}), {}},
      {"", Alleen({}), {}},
      {"5-7-9", vorige, {T(4378)}},
      {"1,2a", vorige, {T(4116)}},
      {"13", vorige, {"At the input of the generated quantities one of these has a number larger than the number of "
                      "present quantities <= 12"}},
      {"0", vorige, {T(1123)}},
  };
  for (const auto& g : gevallen) {
    SCOPED_TRACE(g.lijst);
    shell.Wis();
    // An accepted case overwrites both values, so each case starts again from bars 1 and 2.
    doc.sessie().StavenTekenen = vorige;
    doc.sessie().ZichtbareStavenTekst = "1,2";
    // The QPointer turns null once the window is deleted, which is how the test sees that OK
    // closed it.
    QPointer<ZichtbareStavenVenster3D> d = ZichtbareStavenVenster3D::Open(doc, nullptr, shell);
    EXPECT_EQ(kvtest::Kind<QLineEdit>(d, "Edit1")->text(), "1,2");
    kvtest::Kind<QLineEdit>(d, "Edit1")->setText(g.lijst);
    d->OKClick();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(doc.sessie().StavenTekenen, g.zichtbaar);
    EXPECT_EQ(shell.Teksten(), g.teksten);
    // A refused list keeps the window open and the list of before.
    EXPECT_EQ(d.isNull(), g.teksten.empty());
    EXPECT_EQ(doc.sessie().ZichtbareStavenTekst, g.teksten.empty() ? g.lijst : "1,2");
    if (d) d->close();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
}

TEST_F(ZichtbareStaven3D, EersteKeerAlleStavenVoorgesteld) {
  ZichtbareStavenVenster3D* d = ZichtbareStavenVenster3D::Open(doc, nullptr, shell);
  // With no list stored in the session, the window proposes the full range.
  EXPECT_EQ(kvtest::Kind<QLineEdit>(d, "Edit1")->text(), "1-12");
  EXPECT_EQ(kvtest::Kind<QLabel>(d, "Label4")->text(), " 12");
  d->OKClick();
  EXPECT_EQ(doc.sessie().StavenTekenen, std::vector<bool>(12, true));
}

}  // namespace
}  // namespace zichtbarestavenvenster3d_test

// The arrow pad, the drop-down button and the blinking of controls, worked as a user works
// them: mouse presses and releases, arrow keys, clicks, and the window closed.
#include "windows/ui/pijlenkruis.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QMenu>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "windows/ui/knipperen.h"
#include "windows/ui/menuknop.h"

namespace pijlenkruis_test {
namespace {

// A pad of 60 pixels that writes down every event it fires.
struct Pad {
  PijlenKruis p;
  std::vector<std::string> log;
  Pad() {
    p.resize(60, 60);
    p.SetButtonSpace(1);
    const std::pair<const char*, PijlenKruis::Gebeurtenis*> alle[] = {
        {"up click", &p.OnUpClick},         {"left click", &p.OnLeftClick},
        {"down click", &p.OnDownClick},     {"right click", &p.OnRightClick},
        {"up down", &p.OnUpMouseDown},      {"left down", &p.OnLeftMouseDown},
        {"down down", &p.OnDownMouseDown},  {"right down", &p.OnRightMouseDown},
        {"up up", &p.OnUpMouseUp},          {"left up", &p.OnLeftMouseUp},
        {"down up", &p.OnDownMouseUp},      {"right up", &p.OnRightMouseUp}};
    for (const auto& [naam, g] : alle) *g = [this, n = std::string(naam)] { log.push_back(n); };
    p.show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&p));
  }
};

using Log = std::vector<std::string>;

TEST(PijlenKruis, MuisKlikkenOpKnoppenEnDiagonalen) {
  Pad pad;
  QTest::mouseClick(&pad.p, Qt::LeftButton, {}, QPoint(50, 30));
  EXPECT_EQ(pad.log, (Log{"right down", "right click", "right up"}));
  pad.log.clear();
  for (QPoint diagonaal : {QPoint(30, 30), QPoint(20, 20), QPoint(10, 50)})
    QTest::mouseClick(&pad.p, Qt::LeftButton, {}, diagonaal);
  EXPECT_EQ(pad.log, Log{});
  EXPECT_EQ(pad.p.ButtonDown(), RombKnop::Geen);
}

TEST(PijlenKruis, UitgeschakeldeKnopGeeftAlleenMuisNeer) {
  Pad pad;
  pad.p.SetEnabledButtons({RombKnop::Links, RombKnop::Onder, RombKnop::Rechts});
  QTest::mousePress(&pad.p, Qt::LeftButton, {}, QPoint(30, 10));
  EXPECT_EQ(pad.p.ButtonDown(), RombKnop::Boven);
  QTest::mouseRelease(&pad.p, Qt::LeftButton, {}, QPoint(30, 10));
  EXPECT_EQ(pad.log, Log{"up down"});
  EXPECT_EQ(pad.p.ButtonDown(), RombKnop::Geen);
  // Its arrow key is swallowed.
  QTest::keyClick(&pad.p, Qt::Key_Up);
  EXPECT_EQ(pad.log, Log{"up down"});
}

TEST(PijlenKruis, PijltoetsenKlikkenBijLoslaten) {
  Pad pad;
  QTest::keyPress(&pad.p, Qt::Key_Up);
  EXPECT_EQ(pad.p.ButtonDown(), RombKnop::Boven);
  EXPECT_EQ(pad.log, Log{});
  // Another arrow while up is held does nothing, also at its release.
  QTest::keyClick(&pad.p, Qt::Key_Left);
  EXPECT_EQ(pad.p.ButtonDown(), RombKnop::Boven);
  EXPECT_EQ(pad.log, Log{});
  QTest::keyRelease(&pad.p, Qt::Key_Up);
  EXPECT_EQ(pad.log, Log{"up click"});  // no mouse-up event
  EXPECT_EQ(pad.p.ButtonDown(), RombKnop::Geen);
}

TEST(PijlenKruis, BlijftVierkantEnLoopt) {
  PijlenKruis p;
  p.show();
  p.resize(61, 30);
  EXPECT_EQ(p.height(), 61);
  p.DownNext(false);
  EXPECT_EQ(p.ButtonDown(), RombKnop::Rechts);
  p.SetButtonDown(RombKnop::Boven);
  p.DownNext(true);
  EXPECT_EQ(p.ButtonDown(), RombKnop::Geen);
  p.DownPrev(false);
  EXPECT_EQ(p.ButtonDown(), RombKnop::Boven);
}

TEST(MenuKnop, MenuOnderDeKnopEnNietMeerNaVerwijderen) {
  QWidget w;
  w.resize(300, 200);
  auto* k = new MenuKnop(&w);
  k->move(40, 20);
  k->resize(30, 24);
  auto* menu = new QMenu(&w);
  menu->addAction("XY");
  k->SetDropDownMenu(menu);
  int klikken = 0;
  QObject::connect(k, &QToolButton::clicked, [&] { ++klikken; });
  w.show();
  EXPECT_TRUE(QTest::qWaitForWindowExposed(&w));
  k->click();
  EXPECT_EQ(klikken, 1);  // the button's own click first
  ASSERT_TRUE(QTest::qWaitFor([&] { return menu->isVisible(); }, 2000));
  const QPoint onder = k->mapToGlobal(QPoint(0, k->height()));
  EXPECT_EQ(menu->geometry().top(), onder.y());
  EXPECT_EQ(menu->geometry().left(), onder.x());
  menu->hide();
  delete menu;
  EXPECT_EQ(k->DropDownMenu(), nullptr);
  k->click();
  QApplication::processEvents();
  EXPECT_EQ(klikken, 2);
}

TEST(Knipperen, LabelWisseltVanKleurEnStoptBijSluiten) {
  QWidget w;
  auto* l = new QLabel("---->", &w);
  QTimer* t = LaatKnipperen(&w, {l}, QColor(Qt::yellow), 250);
  w.show();
  const QColor voor = l->palette().color(QPalette::Window);
  EXPECT_TRUE(QTest::qWaitFor([&] { return l->palette().color(QPalette::Window) == QColor(Qt::yellow); }, 1500));
  EXPECT_NE(voor, QColor(Qt::yellow));
  EXPECT_TRUE(t->isActive());
  w.close();
  EXPECT_FALSE(t->isActive());
}

// A control switched off does not blink: its greyed text would vanish against the attention
// colour (the self-weight box of the 3D bar properties, off in the natural-frequency modes,
// lost its caption every other tick). Switched on again it blinks with the others.
TEST(Knipperen, UitgeschakeldVakjeKnippertNiet) {
  QWidget w;
  auto* l = new QLabel("---->", &w);
  auto* vakje = new QCheckBox("Self weight included", &w);
  vakje->setEnabled(false);
  const QColor zilver(192, 192, 192);
  LaatKnipperen(&w, {l, vakje}, zilver, 20, 0);
  w.show();
  int labelAan = 0, vakjeAan = 0;
  for (int i = 0; i < 10; ++i) {
    QTest::qWait(20);
    labelAan += l->palette().color(QPalette::Window) == zilver;
    vakjeAan += vakje->palette().color(QPalette::Window) == zilver;
  }
  EXPECT_GT(labelAan, 0);
  EXPECT_EQ(vakjeAan, 0);
  vakje->setEnabled(true);
  EXPECT_TRUE(QTest::qWaitFor([&] { return vakje->palette().color(QPalette::Window) == zilver; }, 1000));
}

}  // namespace
}  // namespace pijlenkruis_test

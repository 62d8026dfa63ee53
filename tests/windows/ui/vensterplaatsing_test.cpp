// Windows open usable: at least at their size hint, on the screen, a stored place only when
// it is on the screen, Enter on the default button, no empty frame left in the workspace.
#include "windows/ui/vensterplaatsing.h"

#include <QApplication>
#include <QBoxLayout>
#include <QCloseEvent>
#include <QDialog>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <vector>

#include "files/settingsstore.h"
#include "support/testhulp.h"
#include "windows/ui/schalingvenster.h"

namespace {

QRect Scherm() { return QGuiApplication::primaryScreen()->availableGeometry(); }

// A window whose controls need 300 × 200 at least and that was given a smaller size, as a
// window made without a layout-aware size opens collapsed.
QWidget* MaakVenster(QWidget* venster, QPushButton** standaard = nullptr) {
  auto* lay = new QVBoxLayout(venster);
  auto* label = new QLabel("Consistent mass matrix", venster);
  label->setMinimumSize(300, 200);
  lay->addWidget(label);
  lay->addWidget(new QLineEdit(venster));
  auto* ok = new QPushButton("OK", venster);
  ok->setDefault(true);
  lay->addWidget(ok);
  if (standaard) *standaard = ok;
  venster->resize(40, 10);
  return venster;
}

TEST(BinnenGebied, VerschuiftEnVerkleintAlleenWatNodigIs) {
  const QRect gebied(0, 0, 1366, 768);
  struct Geval {
    const char* naam;
    QRect r, verwacht;
  };
  const Geval gevallen[] = {
      {"past al", {100, 100, 400, 300}, {100, 100, 400, 300}},
      {"rechtsonder uit beeld", {5000, 4000, 400, 300}, {966, 468, 400, 300}},
      {"linksboven uit beeld", {-900, -50, 400, 300}, {0, 0, 400, 300}},
      {"groter dan het scherm", {10, 10, 1920, 1080}, {0, 0, 1366, 768}},
  };
  for (const Geval& g : gevallen) {
    SCOPED_TRACE(g.naam);
    EXPECT_EQ(BinnenGebied(g.r, gebied), g.verwacht);
  }
}

class Plaatsing : public ::testing::Test {
 protected:
  void SetUp() override { SetSettingsFile(map.bestand("instel.ini")); }
  void TearDown() override {
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    SetSettingsFile("");
  }
  kvtest::TijdelijkeMap map;
};

TEST_F(Plaatsing, DialoogOpentOpMinstensZijnMaatOpHetScherm) {
  QDialog d;
  MaakVenster(&d);
  ToonOpScherm(&d);
  EXPECT_TRUE(d.isVisible());
  EXPECT_GE(d.width(), d.sizeHint().width());
  EXPECT_GE(d.height(), d.sizeHint().height());
  EXPECT_GE(d.height(), 200);
  EXPECT_TRUE(Scherm().contains(d.frameGeometry())) << d.frameGeometry().x() << "," << d.frameGeometry().y();
}

TEST(BewaardePlaatsBinnen, TitelbalkBlijftBereikbaar) {
  const QRect gebied(0, 0, 1366, 768);  // frames of 400 × 300 px
  struct Geval {
    const char* naam;
    QPoint bewaard, verwacht;
  };
  const Geval gevallen[] = {
      {"op het scherm", {100, 100}, {100, 100}},
      {"boven de rand: titelbalk weg", {100, -20}, {100, 0}},
      {"links van het scherm", {-1500, 100}, {0, 100}},
      {"onderrand onder het scherm: naar halve hoogte", {100, 700}, {100, 384}},
      {"bovenrand onder het scherm", {100, 2000}, {100, 384}},
      {"rechterrand buiten het scherm: naar halve breedte", {1000, 100}, {683, 100}},
      {"een groter scherm van vroeger", {3000, 2000}, {683, 384}},
  };
  for (const Geval& g : gevallen) {
    SCOPED_TRACE(g.naam);
    EXPECT_EQ(BewaardePlaatsBinnen(QRect(g.bewaard, QSize(400, 300)), gebied), QRect(g.verwacht, QSize(400, 300)));
  }
  // Taller than half the screen: from half the height up to the bottom edge; taller than the
  // screen: the title bar at the top.
  EXPECT_EQ(BewaardePlaatsBinnen(QRect(10, 600, 400, 500), gebied).topLeft(), QPoint(10, 268));
  EXPECT_EQ(BewaardePlaatsBinnen(QRect(10, -20, 400, 900), gebied).topLeft(), QPoint(10, 0));
  // A taskbar above: the available area starts lower, and so does half of it.
  EXPECT_EQ(BewaardePlaatsBinnen(QRect(10, 5, 400, 300), QRect(0, 40, 1366, 728)).topLeft(), QPoint(10, 40));
  EXPECT_EQ(BewaardePlaatsBinnen(QRect(10, 700, 400, 300), QRect(0, 40, 1366, 728)).topLeft(), QPoint(10, 404));
}

TEST_F(Plaatsing, BewaardePlaatsKomtOpHetScherm) {
  // The window's frame as ToonOpScherm reckons it before the window manager adds one.
  const QSize rand(8, 32);
  struct Geval {
    const char* naam;
    QPoint bewaard;
  };
  const Geval gevallen[] = {
      {"op het scherm", Scherm().topLeft() + QPoint(10, 20)},
      {"boven de rand", QPoint(Scherm().left() + 10, Scherm().top() - 20)},
      {"een groter scherm van vroeger", QPoint(3000, 2000)},
      {"een scherm links dat er niet meer is", QPoint(-1500, 100)},
      {"half onder de rand", QPoint(Scherm().left() + 10, Scherm().bottom() - 50)},
  };
  for (const Geval& g : gevallen) {
    SCOPED_TRACE(g.naam);
    SchrijfVensterPositie("Proef", g.bewaard.x(), g.bewaard.y(), 100, 100);
    QDialog d;
    MaakVenster(&d);
    EXPECT_TRUE(HerstelVensterPositie(&d, "Proef"));
    const QRect verwacht = BewaardePlaatsBinnen(QRect(g.bewaard, d.sizeHint().expandedTo(d.size()) + rand), Scherm());
    ToonOpScherm(&d);
    EXPECT_EQ(d.pos(), verwacht.topLeft());
    EXPECT_GE(d.y(), Scherm().top());
    EXPECT_TRUE(Scherm().contains(QRect(d.pos(), d.size() + rand)));
    EXPECT_GE(d.height(), d.sizeHint().height());
  }
}

TEST_F(Plaatsing, ZonderBewaardePlaatsGecentreerd) {
  QDialog d;
  MaakVenster(&d);
  EXPECT_FALSE(HerstelVensterPositie(&d, "NooitBewaard"));
  ToonOpScherm(&d);
  EXPECT_NEAR(QRect(d.pos(), d.size() + QSize(8, 32)).center().y(), Scherm().center().y(), 1);
}

TEST_F(Plaatsing, WerkbladVensterNietGemaximaliseerdEnEnterKiestStandaardKnop) {
  QMdiArea werkblad;
  werkblad.resize(1000, 700);
  werkblad.show();
  // A report that the user maximised.
  QMdiSubWindow* rapport = werkblad.addSubWindow(new QLabel("report"));
  rapport->showMaximized();

  auto* venster = new QWidget;
  QPushButton* ok = nullptr;
  MaakVenster(venster, &ok);
  int geklikt = 0;
  QObject::connect(ok, &QPushButton::clicked, [&] { ++geklikt; });
  QMdiSubWindow* sub = ToonInWerkblad(&werkblad, venster);
  QApplication::processEvents();
  EXPECT_FALSE(sub->isMaximized());
  EXPECT_GE(venster->width(), venster->sizeHint().width());
  EXPECT_GE(venster->height(), venster->sizeHint().height());
  EXPECT_TRUE(werkblad.viewport()->rect().contains(sub->geometry()));

  // Enter in the text field presses OK, as in a dialog.
  QApplication::setActiveWindow(&werkblad);
  auto* veld = venster->findChild<QLineEdit*>();
  veld->setFocus();
  QTest::keyClick(veld, Qt::Key_Return);
  EXPECT_EQ(geklikt, 1);

  // Closing the window takes its frame with it.
  EXPECT_TRUE(SluitVenster(venster));
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(werkblad.subWindowList().size(), 1);
}

// A window placed beside a child window of the workspace (a calculator beside the table it
// feeds) goes beside that window's frame, not beside the main window around it.
TEST_F(Plaatsing, NaastEenVensterInHetWerkblad) {
  QMdiArea werkblad;
  werkblad.setGeometry(Scherm().left(), Scherm().top(), Scherm().width(), Scherm().height() - 40);
  werkblad.show();
  auto* tabel = new QLabel("Distributed loads");
  tabel->setMinimumSize(200, 150);
  QMdiSubWindow* kader = werkblad.addSubWindow(tabel);
  kader->show();
  kader->setGeometry(10, 10, 250, 200);
  QApplication::processEvents();
  QDialog rekenmachine(&werkblad);
  rekenmachine.resize(200, 150);
  ZetNaast(&rekenmachine, tabel);
  const QRect naast(kader->mapToGlobal(QPoint(0, 0)), kader->size());
  EXPECT_GT(rekenmachine.x(), naast.right());
  EXPECT_EQ(rekenmachine.y(), naast.top());
  EXPECT_TRUE(Scherm().contains(QRect(rekenmachine.pos(), rekenmachine.size() + QSize(8, 32))));
}

// A window that counts its closes (also after it is gone) and may refuse them.
class TelVenster : public QDialog {
 public:
  explicit TelVenster(int& sluitingen) : sluitingen_(sluitingen) {}
  bool weiger = false;

 protected:
  void closeEvent(QCloseEvent* e) override {
    ++sluitingen_;
    if (weiger) e->ignore();
  }

 private:
  int& sluitingen_;
};

// However a window in the workspace goes (its own Close, OK or Cancel, hidden, deleted),
// its frame goes with it; its close runs once. A refused close, a minimised frame and a
// window shown again keep the frame.
TEST_F(Plaatsing, EigenSluitenNeemtHetKaderMee) {
  QMdiArea werkblad;
  werkblad.resize(1000, 700);
  werkblad.show();
  BewaakWerkblad(&werkblad);
  struct Geval {
    const char* naam;
    std::function<void(TelVenster*, QMdiSubWindow*)> doe;
    bool kaderBlijft;
    int sluitingen;  // of the window; -1: not counted
  };
  const Geval gevallen[] = {
      {"close()", [](TelVenster* v, QMdiSubWindow*) { v->close(); }, false, 1},
      {"OK van een dialoog", [](TelVenster* v, QMdiSubWindow*) { v->accept(); }, false, -1},
      {"verborgen", [](TelVenster* v, QMdiSubWindow*) { v->hide(); }, false, 1},
      {"verwijderd", [](TelVenster* v, QMdiSubWindow*) { delete v; }, false, 0},
      {"sluiten met DeleteOnClose",
       [](TelVenster* v, QMdiSubWindow*) {
         v->setAttribute(Qt::WA_DeleteOnClose);
         v->close();
       },
       false, 1},
      {"geweigerd", [](TelVenster* v, QMdiSubWindow*) { v->weiger = true, v->close(); }, true, 1},
      {"kader geminimaliseerd", [](TelVenster*, QMdiSubWindow* k) { k->showMinimized(); }, true, 0},
      {"verborgen en weer getoond", [](TelVenster* v, QMdiSubWindow*) { v->hide(), v->show(); }, true, 0},
      {"het kader gesloten", [](TelVenster*, QMdiSubWindow* k) { k->close(); }, false, 1},
  };
  for (const Geval& g : gevallen) {
    SCOPED_TRACE(g.naam);
    int sluitingen = 0;
    QPointer<TelVenster> v = new TelVenster(sluitingen);
    MaakVenster(v);
    QPointer<QMdiSubWindow> kader = werkblad.addSubWindow(v);
    kader->show();
    QApplication::processEvents();
    g.doe(v, kader);
    QApplication::processEvents();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(!kader.isNull() && kader->isVisible(), g.kaderBlijft);
    if (g.sluitingen >= 0) {
      EXPECT_EQ(sluitingen, g.sluitingen);
    }
    if (kader) {
      if (v) v->weiger = false;
      kader->showNormal();
      delete kader;
    }
  }
  EXPECT_TRUE(werkblad.subWindowList().isEmpty());
}

// A frame placed half outside the workspace (as the workspace's own placing puts a new
// frame beside others), or smaller than its window needs, comes inside at its window's
// size hint; one larger than the workspace is cut to it, its title bar in view.
TEST_F(Plaatsing, KaderKomtInHetWerkblad) {
  QMdiArea werkblad;
  werkblad.resize(1000, 700);
  werkblad.show();
  BewaakWerkblad(&werkblad);
  const QRect gebied = werkblad.viewport()->rect();
  struct Geval {
    const char* naam;
    QRect voor;
    QSize minimum;  // of the window's content
  };
  const Geval gevallen[] = {
      {"half buiten", {600, 400, 700, 500}, {300, 200}},
      {"te klein", {10, 10, 40, 20}, {300, 200}},
      {"groter dan het werkblad", {-50, -30, 1400, 900}, {300, 200}},
      {"inhoud groter dan het werkblad", {0, 0, 200, 200}, {1200, 200}},
  };
  for (const Geval& g : gevallen) {
    SCOPED_TRACE(g.naam);
    auto* v = new QWidget;
    auto* lay = new QVBoxLayout(v);
    auto* l = new QLabel("Plot of the GEOMETRY", v);
    l->setMinimumSize(g.minimum);
    lay->addWidget(l);
    QMdiSubWindow* kader = werkblad.addSubWindow(v);
    kader->setGeometry(g.voor);
    kader->show();
    kader->setGeometry(g.voor);  // the opener's own place, after the show
    QApplication::processEvents();
    const QMargins m = kader->contentsMargins();
    const QSize rand(m.left() + m.right(), m.top() + m.bottom());
    const QSize nodig = (v->sizeHint() + rand).boundedTo(gebied.size());
    EXPECT_GE(kader->width(), nodig.width());
    EXPECT_GE(kader->height(), nodig.height());
    if (kader->minimumWidth() <= gebied.width()) {
      EXPECT_TRUE(gebied.contains(kader->geometry())) << kader->x() << "," << kader->y() << " " << kader->width();
    } else {
      EXPECT_EQ(kader->pos(), QPoint(0, 0));
    }
    delete kader;
  }
}

// The main window coming back from the task bar leaves the frames where the user put them,
// also one the user dragged half out of the workspace.
TEST_F(Plaatsing, TerugVanDeTaakbalkBlijftHetKaderStaan) {
  QMdiArea werkblad;
  werkblad.resize(1000, 700);
  werkblad.show();
  BewaakWerkblad(&werkblad);
  auto* v = new QWidget;
  MaakVenster(v);
  QMdiSubWindow* kader = werkblad.addSubWindow(v);
  kader->show();
  QApplication::processEvents();
  const QRect verplaatst(kader->geometry().translated(800, 500));
  kader->setGeometry(verplaatst);  // dragged by the user
  werkblad.showMinimized();
  QApplication::processEvents();
  werkblad.showNormal();
  QApplication::processEvents();
  ASSERT_TRUE(kader->isVisible());
  EXPECT_EQ(kader->geometry(), verplaatst);
}

TEST_F(Plaatsing, NaastEenWerkbladVensterNietOverDeMenubalk) {
  // A dialog of a table in the workspace of a main window that fills the screen: it goes
  // beside the table, top edges level, not to the screen's edge over the main menu bar
  // (the main window around the table left no room beside it).
  QMainWindow hoofd;
  hoofd.menuBar()->addMenu("&File");
  auto* werkblad = new QMdiArea;
  hoofd.setCentralWidget(werkblad);
  hoofd.setGeometry(Scherm());
  hoofd.show();
  auto* tabel = new QLabel("table");
  QMdiSubWindow* sub = werkblad->addSubWindow(tabel);
  sub->setGeometry(40, 0, 300, 400);
  sub->show();
  QApplication::processEvents();
  QDialog d(tabel);
  MaakVenster(&d);
  d.resize(d.sizeHint());
  ZetNaast(&d, tabel);
  const QRect kader(sub->mapToGlobal(QPoint(0, 0)), sub->size());
  EXPECT_GE(kader.top(), hoofd.menuBar()->mapToGlobal(QPoint(0, hoofd.menuBar()->height())).y());
  EXPECT_EQ(d.pos().y(), kader.top());
  EXPECT_GT(d.pos().x(), kader.right());
}

// "Tiled" in the workspace of a 1366 × 768 screen: the windows one a title bar behind the
// other, each as large as the workspace less those steps (Qt's own cascade gave each its
// size hint, a quarter of the workspace), every title bar in view, the active one in front;
// a maximised window among them is made normal, a minimised one stays.
TEST_F(Plaatsing, AchterElkaarVultHetWerkblad) {
  QMdiArea werkblad;
  werkblad.resize(1366, 660);
  werkblad.show();
  BewaakWerkblad(&werkblad);
  std::vector<QMdiSubWindow*> kaders;
  for (int i = 0; i < 4; ++i) {
    auto* v = new QWidget;
    MaakVenster(v);
    kaders.push_back(werkblad.addSubWindow(v));
    kaders.back()->show();
  }
  kaders[3]->showMinimized();
  kaders[1]->showMaximized();  // and active
  QApplication::processEvents();
  CascadeerWerkblad(&werkblad);
  QApplication::processEvents();
  const QRect gebied = werkblad.viewport()->rect();
  const int stap = kaders[0]->contentsMargins().top();
  EXPECT_TRUE(kaders[3]->isMinimized());
  EXPECT_FALSE(kaders[1]->isMaximized());
  std::vector<int> hoogten;
  for (int i : {0, 1, 2}) {
    SCOPED_TRACE(i);
    const QRect r = kaders[static_cast<std::size_t>(i)]->geometry();
    EXPECT_TRUE(gebied.contains(r)) << r.x() << "," << r.y() << " " << r.width() << "x" << r.height();
    EXPECT_EQ(r.size(), gebied.size() - QSize(2 * stap, 2 * stap));
    EXPECT_EQ(r.x(), r.y());
    hoogten.push_back(r.y());
  }
  std::sort(hoogten.begin(), hoogten.end());
  EXPECT_EQ(hoogten, (std::vector<int>{0, stap, 2 * stap}));  // each title bar in view
  EXPECT_EQ(werkblad.activeSubWindow(), kaders[1]);
  EXPECT_EQ(werkblad.subWindowList(QMdiArea::StackingOrder).back(), kaders[1]);  // in front
}

// A window opens as wide as its title needs, also one whose box layout fixes its size (the
// calculation-type window), where a wider window alone would be narrowed again; a title
// wider than the screen gets the screen.
TEST_F(Plaatsing, VensterZoBreedAlsZijnTitel) {
  struct Geval {
    const char* naam;
    QBoxLayout::Direction richting;
    bool vast;
  };
  const Geval gevallen[] = {{"vrij", QBoxLayout::TopToBottom, false},
                            {"vaste maat, onder elkaar", QBoxLayout::TopToBottom, true},
                            {"vaste maat, naast elkaar", QBoxLayout::LeftToRight, true}};
  for (const Geval& g : gevallen) {
    SCOPED_TRACE(g.naam);
    QDialog d;
    auto* lay = new QBoxLayout(g.richting, &d);
    lay->addWidget(new QLabel("OK?", &d));
    lay->addWidget(new QPushButton("OK", &d));
    if (g.vast) lay->setSizeConstraint(QLayout::SetFixedSize);
    d.setWindowTitle("Generation of maximal and minimal stresses");
    ASSERT_LT(d.sizeHint().width(), TitelBreedte(&d));
    ToonOpScherm(&d);
    QApplication::processEvents();
    EXPECT_GE(d.width(), TitelBreedte(&d));
    EXPECT_LE(d.width(), Scherm().width());
    d.close();
  }
  QDialog lang;
  MaakVenster(&lang);
  lang.setWindowTitle(QString(400, 'W'));
  ToonOpScherm(&lang);
  QApplication::processEvents();
  EXPECT_TRUE(Scherm().contains(lang.frameGeometry()));
  EXPECT_GE(lang.width(), Scherm().width() - 16);
  // Without a title the window keeps its own size.
  EXPECT_EQ(TitelBreedte(new QWidget(&lang)), 0);
}

}  // namespace

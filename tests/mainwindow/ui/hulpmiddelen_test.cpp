// The main window's small aids: the capture button and its window, the clipboard viewer,
// the magnifier (its view of a planted screen, its settings under the pointer, the button
// where no screen copy can be had) and the on-screen keyboard with its size buttons and
// stored factor.
#include "mainwindow/ui/hulpmiddelen.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMimeData>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QSlider>
#include <QStatusBar>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QUrl>
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>

#include "core/opnameshell.h"
#include "files/settingsstore.h"
#include "mainwindow/toetsenbordmaat.h"
#include "mainwindow/ui/hoofdvenster.h"
#include "mainwindow/ui/hoofdvensterhulp.h"
#include "mainwindow/ui/klembordvenster.h"
#include "mainwindow/ui/schermafdrukvenster.h"
#include "mainwindow/ui/schermkopie.h"
#include "mainwindow/ui/schermtoetsenbord.h"
#include "mainwindow/ui/vergrootglasvenster.h"
#include "mainwindow/ui/versiecontrole.h"
#include "model/model.h"
#include "support/kind.h"
#include "support/testhulp.h"
#include "texts/localizer.h"
#include "windows/ui/openvensters.h"
#include "windows/ui/vensterdiensten.h"

namespace hulpmiddelen_test {
namespace {

std::string T(int positie) { return TResourceLocalizer::Tekst(20000, positie); }

class Hulpmiddelen_ : public ::testing::Test {
 protected:
  void SetUp() override {
    SetSettingsFile(map.bestand("conf/KALVO2.Instel.ini"));
    instellingen() = Instellingen{};
    oudeKopie = SchermGebiedKopie();
    QGuiApplication::clipboard()->clear();
  }
  void TearDown() override {
    SchermGebiedKopie() = oudeKopie;
    f.reset();
    for (QWidget* w : QApplication::topLevelWidgets())
      if (w->objectName() == "TVergrootglas") w->close();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    SetSettingsFile("");
  }
  void Maak(const VensterDiensten* vervangers = nullptr) {
    f = std::make_unique<HoofdVenster>(QStringList{}, &shell, nullptr, vervangers);
    kvtest::StartIn2D(*f);
    f->resize(1000, 700);
    f->show();
    QApplication::processEvents();
    h = kvtest::Kind<Hulpmiddelen>(*f, "Hulpmiddelen");
    ASSERT_NE(h, nullptr);
  }
  QWidget* Kind(const char* naam) {
    for (auto* w : f->werkblad()->findChildren<QWidget*>(naam))
      if (w->isVisible()) return w;
    return nullptr;
  }

  kvtest::TijdelijkeMap map;
  OpnameShell shell;
  std::unique_ptr<HoofdVenster> f;
  Hulpmiddelen* h = nullptr;
  std::function<QPixmap(const QRect&)> oudeKopie;
};

TEST_F(Hulpmiddelen_, SchermafdrukNaarVensterEnKlembord) {
  Maak();
  ASSERT_NE(h, nullptr);
  QTest::mouseClick(kvtest::Kind<QAbstractButton>(f.get(), "SpeedButton1"), Qt::LeftButton);
  auto* v = qobject_cast<SchermafdrukVenster*>(Kind("TScreenCapture"));
  ASSERT_NE(v, nullptr);
  EXPECT_EQ(v->windowTitle().toStdString(), T(4375));
  EXPECT_EQ(kvtest::Kind<QAbstractButton>(v, "BitBtn2")->text().toStdString(), T(1839));
  EXPECT_EQ(kvtest::Kind<QAbstractButton>(v, "BitBtn3")->text().toStdString(), T(4376));
  // The active window as it shows itself: here the main window, at its size.
  EXPECT_EQ(v->Afdruk().size(), f->size());
  EXPECT_FALSE(kvtest::Kind<QLabel>(v, "Image1")->pixmap().isNull());
  // A second snapshot goes into the open window.
  QTest::mouseClick(kvtest::Kind<QAbstractButton>(f.get(), "SpeedButton1"), Qt::LeftButton);
  EXPECT_EQ(f->werkblad()->findChildren<SchermafdrukVenster*>().size(), 1);
  // To the clipboard, and seen in the viewer as a picture of that size.
  QTest::mouseClick(kvtest::Kind<QAbstractButton>(v, "BitBtn2"), Qt::LeftButton);
  EXPECT_EQ(QGuiApplication::clipboard()->image().size(), f->size());
  QTest::mouseClick(kvtest::Kind<QAbstractButton>(v, "BitBtn3"), Qt::LeftButton);
  auto* k = qobject_cast<KlembordVenster*>(Kind("TKlembordViewer"));
  ASSERT_NE(k, nullptr);
  EXPECT_TRUE(kvtest::Kind<QScrollArea>(k, "ScrollBox1")->isVisibleTo(k));
  EXPECT_FALSE(kvtest::Kind<QPlainTextEdit>(k, "Memo1")->isVisibleTo(k));
  EXPECT_EQ(kvtest::Kind<QLabel>(k, "Image1")->pixmap().size(), f->size());
  EXPECT_TRUE(shell.Berichten().empty());
}

// The whole screen only where the display gives a copy of it; the active window always.
TEST_F(Hulpmiddelen_, KopieVanSchermOfActiefVenster) {
  QPixmap kopie(3, 3);
  SchermGebiedKopie() = nullptr;
  EXPECT_FALSE(KopieerSchermNaarBitmap(false, kopie));
  EXPECT_TRUE(kopie.isNull());
  std::vector<QRect> gevraagd;
  SchermGebiedKopie() = [&gevraagd](const QRect& r) {
    gevraagd.push_back(r);
    QPixmap p(r.size());
    p.fill(Qt::blue);
    return p;
  };
  ASSERT_TRUE(KopieerSchermNaarBitmap(false, kopie));
  const QRect scherm = QGuiApplication::primaryScreen()->geometry();
  ASSERT_EQ(gevraagd.size(), 1u);
  EXPECT_EQ(gevraagd[0], scherm);
  EXPECT_EQ(kopie.size(), scherm.size());
  // The active window does not need the screen: copied from the window itself.
  QWidget venster;
  venster.resize(321, 123);
  ASSERT_TRUE(KopieerSchermNaarBitmap(true, kopie, &venster));
  EXPECT_EQ(kopie.size(), QSize(321, 123));
  EXPECT_EQ(gevraagd.size(), 1u);
}

TEST_F(Hulpmiddelen_, ThuispaginaLabelAlsHetMenu) {
  // Without an address the help menu's Homepage is off, and so is the label.
  Maak();
  ASSERT_NE(h, nullptr);
  EXPECT_FALSE(kvtest::Kind<QLabel>(f.get(), "Label2")->isEnabled());
  EXPECT_EQ(kvtest::Kind<QLabel>(f.get(), "Label2")->toolTip().toStdString(), T(4436));
  f.reset();
  // With one, a click on the label opens it as the menu item does.
  Instellingen in;
  in.VersionCheck = false;
  SchrijfAutomaticVersionCheck(in);
  SchrijfMakerAdressen({"https://example.org/kalvoran/", ""});
  std::vector<QUrl> geopend;
  VensterDiensten diensten;
  diensten.OpenWebAdres = [&geopend](const QUrl& u) {
    geopend.push_back(u);
    return true;
  };
  Maak(&diensten);
  EXPECT_TRUE(kvtest::Kind<QLabel>(f.get(), "Label2")->isEnabled());
  QTest::mouseClick(kvtest::Kind<QLabel>(f.get(), "Label2"), Qt::LeftButton);
  ASSERT_EQ(geopend.size(), 1u);
  EXPECT_EQ(geopend[0].toString().toStdString(), "https://example.org/kalvoran/");
  EXPECT_TRUE(shell.Berichten().empty());
}

TEST_F(Hulpmiddelen_, KlembordViewerVolgtHetKlembord) {
  Maak();
  ASSERT_NE(h, nullptr);
  f->Actie("Klembord1")->trigger();
  auto* k = qobject_cast<KlembordVenster*>(Kind("TKlembordViewer"));
  ASSERT_NE(k, nullptr);
  EXPECT_EQ(k->windowTitle().toStdString(), T(34));
  EXPECT_EQ(kvtest::Kind<QLabel>(k, "Label1")->text().toStdString(), T(9460));
  QGuiApplication::clipboard()->setText("1.5\t2.25");
  QApplication::processEvents();
  EXPECT_TRUE(kvtest::Kind<QPlainTextEdit>(k, "Memo1")->isVisibleTo(k));
  EXPECT_EQ(kvtest::Kind<QPlainTextEdit>(k, "Memo1")->toPlainText().toStdString(), "1.5\t2.25");
  // Something that is neither text nor picture is named, not shown.
  auto* anders = new QMimeData;
  anders->setData("application/x-kalvoran-onbekend", "x");
  QGuiApplication::clipboard()->setMimeData(anders);
  QApplication::processEvents();
  EXPECT_FALSE(kvtest::Kind<QPlainTextEdit>(k, "Memo1")->isVisibleTo(k));
  EXPECT_EQ(kvtest::Kind<QLabel>(k, "Label1")->text().toStdString(), T(9461));
  // The menu again brings the same viewer forward.
  f->Actie("Klembord1")->trigger();
  EXPECT_EQ(f->werkblad()->findChildren<KlembordVenster*>().size(), 1);
}

// A screen of 1366 × 768 whose copies are white, recorded.
struct NepScherm {
  std::vector<QRect> gevraagd;
  QPoint muis{600, 400};
  void Plant(VergrootglasVenster& g) {
    g.schermKopie = [this](const QRect& r) {
      gevraagd.push_back(r);
      QPixmap p(r.size());
      p.fill(Qt::white);
      return p;
    };
    g.muisPositie = [this] { return muis; };
    g.schermVan = [](const QPoint&) { return QRect(0, 0, 1366, 768); };
  }
};

TEST_F(Hulpmiddelen_, VergrootglasToontBronEnKruisdraad) {
  QWidget eigenaar;
  auto* g = new VergrootglasVenster(&eigenaar);
  kvtest::Kind<QTimer>(g, "Timer1")->stop();
  NepScherm scherm;
  scherm.Plant(*g);
  g->resize(240, 177);
  g->move(1000, 100);
  g->show();
  QApplication::processEvents();
  // The view inside its one-pixel edge.
  const QRect beeld = kvtest::Kind<QLabel>(g, "Image1")->contentsRect();
  const int W = beeld.width(), H = beeld.height();
  ASSERT_EQ(W, 238);
  EXPECT_EQ(g->toolTip().toStdString(), T(4030));
  EXPECT_EQ(kvtest::Kind<QFrame>(g, "Panel1")->toolTip().toStdString(), T(4031));
  EXPECT_EQ(g->cbSrediste->text().toStdString(), T(4029));

  struct Geval {
    const char* naam;
    int stand;
    QPoint muis;
    QRect bron;  // by hand: half-widths round(238 / 4p), round(175 / 4p), kept on the screen
  };
  const Geval gevallen[] = {
      {"acht keer: een achtste", 4, {600, 400}, QRect(600 - 15, 400 - 11, 30, 22)},
      {"twee keer: de helft", 1, {600, 400}, QRect(600 - 60, 400 - 44, 120, 88)},
      {"hoek linksboven", 1, {5, 3}, QRect(0, 0, 120, 88)},
  };
  for (const Geval& c : gevallen) {
    SCOPED_TRACE(c.naam);
    ASSERT_EQ(H, 175);
    g->Slider->setValue(c.stand);
    scherm.muis = c.muis;
    g->Timer1Timer();
    ASSERT_FALSE(scherm.gevraagd.empty());
    EXPECT_EQ(scherm.gevraagd.back(), c.bron);
    EXPECT_TRUE(kvtest::Kind<QLabel>(g, "Image1")->isVisibleTo(g));
    EXPECT_FALSE(kvtest::Kind<QFrame>(g, "Panel1")->isVisibleTo(g));
    EXPECT_EQ(g->Beeld().size(), QSize(W, H));
  }
  // The crosshair on the pointer in the corner: black where the pointer is, on white.
  g->cbSrediste->setChecked(true);
  for (const QPoint m : {QPoint(5, 3), QPoint(2, 1)}) {
    scherm.muis = m;
    g->Timer1Timer();
    ASSERT_TRUE(g->KruisdraadGetekend);
    EXPECT_EQ(g->LaatsteKruisdraad.g, 2 * m.x());
    EXPECT_EQ(g->LaatsteKruisdraad.e, 2 * m.y());
    EXPECT_EQ(g->Beeld().pixelColor(2 * m.x() + 20, 2 * m.y()), QColor(Qt::black));
    EXPECT_EQ(g->Beeld().pixelColor(2 * m.x() + 20, 2 * m.y() + 5), QColor(Qt::white));
  }
  EXPECT_EQ(scherm.gevraagd.back(), QRect(0, 0, 120, 88));

  // The pointer over the magnifier: its settings instead of the view, and no copy.
  const std::size_t kopieen = scherm.gevraagd.size();
  scherm.muis = g->frameGeometry().center();
  g->Timer1Timer();
  EXPECT_TRUE(kvtest::Kind<QFrame>(g, "Panel1")->isVisibleTo(g));
  EXPECT_FALSE(kvtest::Kind<QLabel>(g, "Image1")->isVisibleTo(g));
  EXPECT_EQ(scherm.gevraagd.size(), kopieen);
  // Away again: the view.
  scherm.muis = {600, 400};
  g->Timer1Timer();
  EXPECT_FALSE(kvtest::Kind<QFrame>(g, "Panel1")->isVisibleTo(g));
  EXPECT_EQ(scherm.gevraagd.size(), kopieen + 1);
  // The program minimised: no refresh.
  eigenaar.showMinimized();
  QApplication::processEvents();
  if (eigenaar.isMinimized()) {
    g->Timer1Timer();
    EXPECT_EQ(scherm.gevraagd.size(), kopieen + 1);
  }
  // A double click on the settings closes it.
  QPointer<VergrootglasVenster> weg(g);
  QTest::mouseDClick(kvtest::Kind<QFrame>(g, "Panel1"), Qt::LeftButton);
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(weg.isNull());
}

TEST_F(Hulpmiddelen_, VergrootglasKnop) {
  // Where the display gives no copy of the screen: said once, the button stays off.
  SchermGebiedKopie() = nullptr;
  Maak();
  ASSERT_NE(h, nullptr);
  EXPECT_EQ(kvtest::Kind<QAbstractButton>(f.get(), "SpeedButton25")->toolTip().toStdString(), T(252));
  QTest::mouseClick(kvtest::Kind<QAbstractButton>(f.get(), "SpeedButton25"), Qt::LeftButton);
  ASSERT_EQ(shell.Berichten().size(), 1u);
  EXPECT_EQ(shell.Berichten()[0].tekst, T(9463));
  EXPECT_FALSE(kvtest::Kind<QAbstractButton>(f.get(), "SpeedButton25")->isChecked());
  EXPECT_FALSE(kvtest::Kind<QAbstractButton>(f.get(), "SpeedButton25")->isEnabled());
  QTest::mouseClick(kvtest::Kind<QAbstractButton>(f.get(), "SpeedButton25"), Qt::LeftButton);
  EXPECT_EQ(shell.Berichten().size(), 1u);
  EXPECT_EQ(OpenVenster<VergrootglasVenster>(), nullptr);

  // Where it does: down opens it at the main window's right edge, 60 under the tool bar;
  // up closes it; closed from itself, the button comes up.
  f.reset();
  shell.Wis();
  SchermGebiedKopie() = [](const QRect& r) {
    QPixmap p(r.size());
    p.fill(Qt::gray);
    return p;
  };
  Maak();
  QTest::mouseClick(kvtest::Kind<QAbstractButton>(f.get(), "SpeedButton25"), Qt::LeftButton);
  auto* g = OpenVenster<VergrootglasVenster>();
  ASSERT_NE(g, nullptr);
  EXPECT_TRUE(kvtest::Kind<QAbstractButton>(f.get(), "SpeedButton25")->isChecked());
  const QRect hg = f->geometry();
  EXPECT_EQ(g->x(), hg.left() + hg.width() - g->width() - 15);
  EXPECT_EQ(g->y(), hg.top() + kvtest::Kind<QToolBar>(*f, "ToolBar1")->height() + 60);
  EXPECT_TRUE(kvtest::Kind<QTimer>(g, "Timer1")->isActive());
  EXPECT_EQ(kvtest::Kind<QTimer>(g, "Timer1")->interval(), 50);
  QTest::mouseClick(kvtest::Kind<QAbstractButton>(f.get(), "SpeedButton25"), Qt::LeftButton);
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(OpenVenster<VergrootglasVenster>(), nullptr);
  QTest::mouseClick(kvtest::Kind<QAbstractButton>(f.get(), "SpeedButton25"), Qt::LeftButton);
  g = OpenVenster<VergrootglasVenster>();
  ASSERT_NE(g, nullptr);
  g->close();
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_FALSE(kvtest::Kind<QAbstractButton>(f.get(), "SpeedButton25")->isChecked());
  EXPECT_TRUE(shell.Berichten().empty());
}

TEST_F(Hulpmiddelen_, ToetsenbordGrootteEnBewaardeFactor) {
  Maak();
  ASSERT_NE(h, nullptr);
  SchermToetsenbord* kb = kvtest::Kind<SchermToetsenbord>(f.get(), "TouchKeyboard1");
  const QWidget* spin = kvtest::Kind<QWidget>(f.get(), "SpinButton1");
  EXPECT_FALSE(kb->isVisible());
  EXPECT_FALSE(spin->isVisible());
  QTest::mouseClick(kvtest::Kind<QAbstractButton>(f.get(), "SpeedButton2"), Qt::LeftButton);
  EXPECT_TRUE(kb->isVisible());
  EXPECT_TRUE(spin->isVisible());
  EXPECT_EQ(kb->size(), QSize(550, 180));
  // At the bottom right of the workspace, above the status line.
  const QRect w = f->werkblad()->geometry();
  EXPECT_EQ(kb->geometry().bottomRight(), w.bottomRight());

  // Shrinking below 1.0 snaps back to the base.
  QTest::mouseClick(kvtest::Kind<QAbstractButton>(spin, "SpinButton1Down"), Qt::LeftButton);
  EXPECT_EQ(kb->size(), QSize(550, 180));
  EXPECT_DOUBLE_EQ(h->ZoomFactorKeyBoard, 1.0);
  // Growing while it fits.
  QTest::mouseClick(kvtest::Kind<QAbstractButton>(spin, "SpinButton1Up"), Qt::LeftButton);
  EXPECT_EQ(kb->size(), QSize(605, 198));
  // A workspace too narrow for the next step: the size stays, the factor rises.
  f->resize(640, 700);
  QApplication::processEvents();
  ASSERT_LT(f->werkblad()->width(), 660);
  QTest::mouseClick(kvtest::Kind<QAbstractButton>(spin, "SpinButton1Up"), Qt::LeftButton);
  EXPECT_EQ(kb->size(), QSize(605, 198));
  EXPECT_NEAR(h->ZoomFactorKeyBoard, 1.2, 1e-12);
  EXPECT_EQ(kb->geometry().bottomRight(), f->werkblad()->geometry().bottomRight());

  // Stored when the program closes (the exit question answered OK), and shown so at the
  // next start.
  shell.Antwoord(BoxAntwoord::OK);
  ASSERT_TRUE(f->close());
  const ToetsenbordInstellingen t = LeesKeyboardInstellingen();
  EXPECT_NEAR(t.ZoomFactorKeyBoard, 1.2, 1e-12);
  EXPECT_TRUE(t.TouchKeyBoardVisible);
  f.reset();
  Maak();
  EXPECT_TRUE(kvtest::Kind<SchermToetsenbord>(f.get(), "TouchKeyboard1")->isVisible());
  EXPECT_TRUE(kvtest::Kind<QWidget>(f.get(), "SpinButton1")->isVisible());
  EXPECT_EQ(kvtest::Kind<SchermToetsenbord>(f.get(), "TouchKeyboard1")->size(), QSize(660, 216));
  // Hidden again with its button.
  QTest::mouseClick(kvtest::Kind<QAbstractButton>(f.get(), "SpeedButton2"), Qt::LeftButton);
  EXPECT_FALSE(kvtest::Kind<SchermToetsenbord>(f.get(), "TouchKeyboard1")->isVisible());
  EXPECT_FALSE(kvtest::Kind<QWidget>(f.get(), "SpinButton1")->isVisible());
}

TEST_F(Hulpmiddelen_, ToetsenbordTyptInHetVeldMetFocus) {
  QWidget venster;
  auto* veld = new QLineEdit(&venster);
  auto* kb = new SchermToetsenbord(&venster);
  kb->resize(550, 180);
  kb->move(0, 30);
  venster.resize(600, 240);
  venster.show();
  venster.activateWindow();
  veld->setFocus();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&venster));
  ASSERT_EQ(QApplication::focusWidget(), veld);
  // Shift holds for one key; Caps Lock until pressed again; the keys never take the focus.
  for (const char* k : {"a", "Shift", "b", "1", "Shift", "1", "CapsLock", "c", "Shift", "d", "Space", "Backspace", "."})
    ASSERT_TRUE(kb->DrukToets(k)) << k;
  EXPECT_EQ(veld->text().toStdString(), "aB1!Cd.");
  EXPECT_EQ(QApplication::focusWidget(), veld);
  EXPECT_FALSE(kb->DrukToets("GeenToets"));
}

}  // namespace
}  // namespace hulpmiddelen_test

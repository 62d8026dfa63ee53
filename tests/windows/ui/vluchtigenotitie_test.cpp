// The transient notice (fading, colour steps, its lines, its four seconds) as the program's
// shell shows it, and the information notice that the shell's progress lines feed.
#include "windows/ui/vluchtigenotitie.h"

#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QPointer>
#include <QTest>
#include <gtest/gtest.h>

#include <vector>

#include "support/kind.h"
#include "texts/localizer.h"
#include "windows/ui/informatienotitie.h"
#include "windows/ui/openvensters.h"
#include "windows/ui/qtshell.h"

namespace vluchtigenotitie_test {
namespace {

QColor Kleur(const QLabel* l) { return l->palette().color(QPalette::WindowText); }

TEST(VluchtigeNotitie, VervaagtInVierSecondenTotBijnaDoorzichtig) {
  VluchtigeNotitie n("Klaar", 4000);
  EXPECT_EQ(n.objectName(), "TVluchtigeInformatie");
  EXPECT_EQ(kvtest::Kind<QTimer>(n, "Timer1")->interval(), 4000);
  EXPECT_EQ(kvtest::Kind<QTimer>(n, "Timer2")->interval(), 16);
  EXPECT_DOUBLE_EQ(n.windowOpacity(), 1.0);
  // Four seconds are 250 fading ticks of 16 ms: 250 steps lower.
  for (int i = 0; i < 4000 / kvtest::Kind<QTimer>(n, "Timer2")->interval(); ++i) n.Timer2Timer();
  EXPECT_EQ(n.BlendValue, 5);
  EXPECT_NEAR(n.windowOpacity(), 5 / 255.0, 1e-3);
  // Longer on, it stays at the last step: never wholly invisible.
  for (int i = 0; i < 10; ++i) n.Timer2Timer();
  EXPECT_EQ(n.BlendValue, 0);
  EXPECT_NEAR(n.windowOpacity(), 1 / 255.0, 1e-3);
}

TEST(VluchtigeNotitie, KleurNaEenTweeEnDrieSeconden) {
  VluchtigeNotitie n("Klaar", 4000);
  struct Stap {
    int ms;
    QColor kleur;
  };
  const Stap stappen[] = {{500, Qt::black}, {1000, Qt::red}, {1500, Qt::red}, {2000, Qt::darkGreen},
                          {2500, Qt::darkGreen}, {3000, Qt::black}, {3500, Qt::black}};
  for (const Stap& s : stappen) {
    SCOPED_TRACE(s.ms);
    n.Timer3Timer();
    EXPECT_EQ(n.TotaleTijd, s.ms);
    EXPECT_EQ(Kleur(kvtest::Kind<QLabel>(n, "Label1")), s.kleur);
  }
  EXPECT_EQ(Kleur(kvtest::Kind<QLabel>(n, "Label2")), QColor(Qt::black));
}

TEST(VluchtigeNotitie, TweedeRegelAlleenAlsDeTekstErEenHeeft) {
  VluchtigeNotitie een("Zie het menu", 4000);
  EXPECT_EQ(kvtest::Kind<QLabel>(een, "Label1")->text(), "Zie het menu");
  EXPECT_TRUE(kvtest::Kind<QLabel>(een, "Label2")->isHidden());
  VluchtigeNotitie twee("Zie het menu\nZie de wapening", 4000);
  EXPECT_EQ(kvtest::Kind<QLabel>(twee, "Label1")->text(), "Zie het menu");
  EXPECT_EQ(kvtest::Kind<QLabel>(twee, "Label2")->text(), "Zie de wapening");
  EXPECT_FALSE(kvtest::Kind<QLabel>(twee, "Label2")->isHidden());
  // An eight-second notice fades over its own time.
  VluchtigeNotitie lang("Bewaard", 8000);
  EXPECT_EQ(kvtest::Kind<QTimer>(lang, "Timer2")->interval(), 32);
}

TEST(VluchtigeNotitie, DeShellToontHaarOranjeEnZeSluitZichzelf) {
  QWidget hoofd;
  hoofd.setGeometry(100, 100, 800, 600);
  QtShell shell(&hoofd);
  shell.Notitie("Klaar\nTweede", 50);
  auto* n = OpenVenster<VluchtigeNotitie>();
  ASSERT_NE(n, nullptr);
  QPointer<VluchtigeNotitie> bewaakt(n);
  EXPECT_TRUE(n->isVisible());
  EXPECT_EQ(n->palette().color(QPalette::Window), QColor(255, 152, 0));
  EXPECT_EQ(kvtest::Kind<QLabel>(n, "Label2")->text(), "Tweede");
  // Centred on the main window: at most a pixel of rounding on each axis (odd sizes).
  EXPECT_LE((n->geometry().center() - hoofd.frameGeometry().center()).manhattanLength(), 2);
  EXPECT_TRUE(QTest::qWaitFor([&] {
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return bewaakt.isNull();
  }, 5000));
  EXPECT_EQ(OpenVenster<VluchtigeNotitie>(), nullptr);
}

// The notice keeps clear of the program's other windows: across the middle of the main
// window when nothing is there, else just above or below the window in the way, whichever
// is nearer the middle, and at the top when no height is free.
TEST(VluchtigeNotitie, PlekVrijVanDeAndereVensters) {
  const QRect rond(0, 0, 1366, 768);
  const QSize maat(600, 60);  // the middle of `rond` is (682, 383): the notice at (382, 353)
  struct Geval {
    const char* naam;
    std::vector<QRect> vensters;
    QPoint plek;
  };
  const Geval gevallen[] = {
      {"niets in de weg: het midden", {}, {382, 353}},
      {"een venster naast het midden", {QRect(1100, 300, 200, 200)}, {382, 353}},
      // A message box over the middle, its top nearer the middle than its bottom: above it.
      {"een berichtvenster in het midden", {QRect(433, 340, 500, 160)}, {382, 272}},
      // A dialog whose bottom is nearer the middle: below it.
      {"een hoog venster boven het midden", {QRect(300, 100, 700, 330)}, {382, 438}},
      {"het hele scherm bezet", {QRect(0, 0, 1366, 768)}, {382, 0}},
  };
  for (const Geval& g : gevallen) {
    SCOPED_TRACE(g.naam);
    EXPECT_EQ(VluchtigeNotitie::Plek(maat, rond, g.vensters), g.plek);
  }
}

// A dialog that opens over the notice (a message box after a calculation) sends it out of
// the dialog's way, so that the dialog's buttons stay in view.
TEST(VluchtigeNotitie, WijktVoorEenDialoogDieOpengaat) {
  QWidget hoofd;
  hoofd.setGeometry(0, 0, 1000, 700);
  VluchtigeNotitie* n = VluchtigeNotitie::Toon("Klaar", 4000, &hoofd);
  QPointer<VluchtigeNotitie> bewaakt(n);
  QDialog d;
  d.setGeometry(hoofd.frameGeometry().center().x() - 200, hoofd.frameGeometry().center().y() - 80, 400, 160);
  EXPECT_TRUE(d.frameGeometry().intersects(n->frameGeometry()));
  d.show();
  EXPECT_TRUE(QTest::qWaitFor([&] { return !d.frameGeometry().intersects(n->frameGeometry()); }, 2000));
  EXPECT_TRUE(hoofd.frameGeometry().contains(n->frameGeometry()));
  n->close();
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(bewaakt.isNull());
}

TEST(InformatieNotitie, VoortgangsregelsVanDeShellInDeGeleRegel) {
  QtShell shell;
  std::vector<std::string> naarVoortgang;
  shell.voortgangHaak = [&](const std::string& r) { naarVoortgang.push_back(r); };
  // Without a notice the lines go to the progress window alone.
  shell.Voortgang("Basisbelastinggeval nr.: 1");
  InformatieNotitie* n = InformatieNotitie::Open(nullptr);
  ASSERT_NE(n, nullptr);
  EXPECT_EQ(n->objectName(), "TForm46");
  EXPECT_EQ(n->windowTitle().toStdString(), TResourceLocalizer::Tekst(20000, 1280));
  EXPECT_EQ(kvtest::Kind<QLabel>(n, "Label1")->text().toStdString(), TResourceLocalizer::Tekst(20000, 1282));
  shell.Voortgang("Basisbelastinggeval nr.: 2");
  EXPECT_EQ(kvtest::Kind<QLabel>(n, "Label1")->text(), "Basisbelastinggeval nr.: 2");
  EXPECT_EQ(naarVoortgang.size(), 2u);
  // A second notice replaces the first; closed, nothing is fed any more.
  QPointer<InformatieNotitie> eerste(n);
  InformatieNotitie* tweede = InformatieNotitie::Open(nullptr, "De plot wordt NU geprint");
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(eerste.isNull());
  EXPECT_EQ(InformatieNotitie::Huidig(), tweede);
  EXPECT_EQ(kvtest::Kind<QLabel>(tweede, "Label1")->text(), "De plot wordt NU geprint");
  InformatieNotitie::Sluit();
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(InformatieNotitie::Huidig(), nullptr);
  shell.Voortgang("na het sluiten");
}

}  // namespace
}  // namespace vluchtigenotitie_test

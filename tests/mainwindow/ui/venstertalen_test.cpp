// Every window that a menu item opens, opened in each complete language: each of its
// accelerators ("&" letters of buttons, group boxes, labels with a buddy and tabs) is used
// once in the window, and the menu bar of the main window has its captions in the language.
// The texts the windows ask for are checked against the language by the test programs'
// record of used positions (support/tekstcontrole.h).
#include <gtest/gtest.h>

#include <ostream>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QTabBar>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/instellingen.h"
#include "core/localizer.h"
#include "core/model.h"
#include "core/opnameshell.h"
#include "core/sessie.h"
#include "core/settingsstore.h"
#include "core/tekstgebruik.h"
#include "core/ui/tabelvenster.h"
#include "mainwindow/ui/hoofdvenster.h"
#include "mainwindow/venstertabel.h"
#include "support/modelbouwer2d.h"
#include "support/modelbouwer3d.h"
#include "support/tekstcontrole.h"
#include "support/testhulp.h"

namespace venstertalen_test {
namespace {

/// The accelerator of a caption: the letter after a single "&", lower case; 0 when none.
QChar SneltoetsVan(const QString& tekst) {
  for (int i = 0; i + 1 < tekst.size(); ++i) {
    if (tekst[i] != QLatin1Char('&')) continue;
    if (tekst[i + 1] == QLatin1Char('&')) {
      ++i;
      continue;
    }
    return tekst[i + 1].toLower();
  }
  return QChar();
}

/// The captions of a window's visible controls that carry an accelerator, by letter (the
/// controls of a tab page that is not shown take no key).
std::multimap<QChar, QString> Sneltoetsen(QWidget* venster) {
  std::multimap<QChar, QString> uit;
  auto voeg = [&](QWidget* w, const QString& t) {
    const QChar c = SneltoetsVan(t);
    if (!c.isNull() && w->isVisibleTo(venster)) uit.insert({c, t});
  };
  for (auto* b : venster->findChildren<QAbstractButton*>()) voeg(b, b->text());
  for (auto* g : venster->findChildren<QGroupBox*>()) voeg(g, g->title());
  for (auto* l : venster->findChildren<QLabel*>())
    if (l->buddy()) voeg(l, l->text());
  for (auto* t : venster->findChildren<QTabBar*>())
    for (int i = 0; i < t->count(); ++i) voeg(t, t->tabText(i));
  return uit;
}

Model Frame2D() {
  kvtest::ModelBouwer2D b(1);
  b.m.StatischeBerekening = true;
  b.m.Eenheden = {1, 1};
  b.Knoop(0, 0);
  b.Knoop(4, 0);
  b.Staaf(1, 2, 2e8, 0.01, 1e-4);
  b.Inklemming(1);
  b.KnoopLast(1, 2, 0, -10, 0);
  b.m.AantalKnoopBelastingen[0] = 1;
  return b.m;
}

Model Frame3D() {
  kvtest3d::ModelBouwer3D b(1);
  b.m.StatischeBerekening3D = true;
  b.m.Eenheden = {1, 1};
  b.Knoop(0, 0, 0);
  b.Knoop(4, 0, 0);
  b.Staaf(1, 2, 2e8, 8e7, 0.01, 2e-4, 1e-4, 1e-4);
  b.Inklemming(1);
  return b.m;
}

QWidget* ZichtbaarVenster(const std::string& naam) {
  for (QWidget* w : QApplication::allWidgets())
    if (w->isVisible() && w->objectName().toStdString() == naam) return w;
  return nullptr;
}

struct Geval {
  int taal;
  const VensterRegel* rij;
};

// The language and window, as test listings show a case.
void PrintTo(const Geval& g, std::ostream* os) { *os << g.taal << ' ' << g.rij->naam; }

class VensterInTaal : public ::testing::TestWithParam<Geval> {
 protected:
  void SetUp() override {
    SetSettingsFile(map.bestand("conf/KALVO2.Instel.ini"));
    Instellingen in;
    in.DefaultDirectory = map.pad().string() + "/";
    in.TaalKeuzeNr = GetParam().taal / 10000 == 1 ? 1 : 3;
    SchrijfDefaultDirectory(in);
    SchrijfTaalkeuzeNr(in);
    instellingen() = in;
    f = std::make_unique<HoofdVenster>(QStringList{}, &shell);
    f->show();
    instellingen().GeluidBoodschap = false;
  }
  void TearDown() override {
    for (QMdiSubWindow* s : f->werkblad()->subWindowList())
      if (auto* t = qobject_cast<TabelVenster*>(s->widget())) t->EmergencyClose = false;
    f.reset();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    instellingen() = Instellingen{};
    SetSettingsFile("");
  }
  void Kies(const char* item) {
    f->Actie(item)->trigger();
    QApplication::processEvents();
  }

  kvtest::TijdelijkeMap map;
  OpnameShell shell;
  std::unique_ptr<HoofdVenster> f;
};

std::vector<Geval> Gevallen() {
  std::vector<Geval> uit;
  for (int taal : kVolledigeTalen)
    for (const VensterRegel& r : VensterRegels())
      // The windows a plain model opens; those that need a calculation first are opened in
      // English by the window tests, and their texts are checked through the record.
      if (*r.menuItem && !r.voorwaarde.berekenbaar && !r.voorwaarde.berekening) uit.push_back({taal, &r});
  return uit;
}

TEST_P(VensterInTaal, SneltoetsenEenmaalPerVenster) {
  const Geval g = GetParam();
  ASSERT_EQ(instellingen().TaalOffset, g.taal);
  const bool drieD = g.rij->voorwaarde.soort == ModelSoort::DrieD;
  model() = drieD ? Frame3D() : Frame2D();
  sessie().GoedeCoordinaten = g.rij->voorwaarde.goedeCoordinaten;
  // As read from its file: a command that replaces the model (the example) opens its window
  // without offering the model for saving first.
  sessie().Weggeschreven = true;
  f->MenuInstellen3D();
  f->InstellenMenuCodes(true);
  if (!f->MenuStaat()[g.rij->menuItem].aan) GTEST_SKIP() << g.rij->menuItem << " is off for this model";
  Kies(g.rij->menuItem);
  QWidget* v = ZichtbaarVenster(g.rij->naam);
  if (!v) GTEST_SKIP() << g.rij->naam << " needs more than a plain frame";
  const auto toetsen = Sneltoetsen(v);
  for (auto it = toetsen.begin(); it != toetsen.end(); it = toetsen.upper_bound(it->first)) {
    if (toetsen.count(it->first) < 2) continue;
    std::string s;
    for (auto [a, b] = toetsen.equal_range(it->first); a != b; ++a) s += " \"" + a->second.toStdString() + "\"";
    ADD_FAILURE() << g.rij->naam << ": '" << QString(it->first).toStdString() << "' on" << s;
  }
}

INSTANTIATE_TEST_SUITE_P(VensterTabel, VensterInTaal, ::testing::ValuesIn(Gevallen()),
                         [](const ::testing::TestParamInfo<Geval>& i) {
                           return std::to_string(i.param.taal) + "_" + i.param.rij->naam;
                         });

TEST(VenstersInTaal, SneltoetsLezen) {
  EXPECT_EQ(SneltoetsVan("Type &berekening"), QChar('b'));
  EXPECT_EQ(SneltoetsVan("&Sluiten"), QChar('s'));
  EXPECT_TRUE(SneltoetsVan("A && B").isNull());
}

}  // namespace
}  // namespace venstertalen_test

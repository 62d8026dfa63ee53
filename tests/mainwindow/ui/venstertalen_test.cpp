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
#include <QMenu>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QRegularExpression>
#include <QTabBar>
#include <QTableWidget>
#include <QTextDocumentFragment>

#include <functional>
#include <map>
#include <memory>
#include <set>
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

/// The words of a text: runs of letters, lower case; those of fewer than three letters
/// (units, axis names, accelerators) are left out.
std::vector<QString> Woorden(const QString& tekst) {
  static const QRegularExpression woord("\\p{L}+", QRegularExpression::UseUnicodePropertiesOption);
  std::vector<QString> uit;
  for (auto it = woord.globalMatch(tekst); it.hasNext();) {
    const QString w = it.next().captured().toLower();
    if (w.size() >= 3) uit.push_back(w);
  }
  return uit;
}

/// A caption as compared: without accelerator marks and surrounding blanks.
QString Kaal(QString tekst) {
  tekst.replace(QLatin1String("&&"), QChar(0x1));
  tekst.remove(QLatin1Char('&'));
  tekst.replace(QChar(0x1), QLatin1Char('&'));
  return tekst.simplified();
}

/// What the tables of a language give to compare with: every word of its texts, and its
/// whole texts.
struct TaalWoorden {
  std::set<QString> woorden;
  std::set<QString> teksten;
};

const TaalWoorden& WoordenVan(int taal) {
  static std::map<int, TaalWoorden> cache;
  auto [it, nieuw] = cache.try_emplace(taal);
  if (nieuw) {
    // Reading the whole table is no use of its positions: the record of used texts pauses.
    const bool opname = tekstgebruik::IsAan();
    tekstgebruik::ZetAan(false);
    for (int n = 0; n < 10000; ++n) {
      const QString t = Kaal(QString::fromStdString(TResourceLocalizer::Tekst(taal, n)));
      if (t.isEmpty()) continue;
      it->second.teksten.insert(t);
      for (const QString& w : Woorden(t)) it->second.woorden.insert(w);
    }
    tekstgebruik::ZetAan(opname);
  }
  return it->second;
}

/// Why `tekst` reads as English in the language at `taal`; "" when it does not.
std::string EngelsIn(const QString& ruw, int taal) {
  const QString tekst = Kaal(ruw);
  if (tekst.isEmpty()) return {};
  const TaalWoorden& eigen = WoordenVan(taal);
  const TaalWoorden& engels = WoordenVan(20000);
  if (engels.teksten.count(tekst) && !eigen.teksten.count(tekst)) return "an English text";
  for (const QString& w : Woorden(tekst))
    if (!eigen.woorden.count(w)) return "\"" + w.toStdString() + "\" is no word of the language";
  return {};
}

/// Every text the window shows of its own: its title, the captions and hints of its visible
/// controls, the texts and hints of its tabs, the headers of its grids and the items and
/// hints of its menus; each with the control's name.
std::vector<std::pair<std::string, QString>> Bijschriften(QWidget* venster) {
  std::vector<std::pair<std::string, QString>> uit;
  auto voeg = [&](QObject* o, const char* soort, const QString& t) {
    if (!t.trimmed().isEmpty()) uit.emplace_back(o->objectName().toStdString() + "." + soort, t);
  };
  voeg(venster, "title", venster->windowTitle());
  QList<QWidget*> controls = venster->findChildren<QWidget*>();
  controls.prepend(venster);
  for (QWidget* w : controls) {
    if (w != venster && !w->isVisibleTo(venster)) continue;
    voeg(w, "toolTip", w->toolTip());
    if (auto* b = qobject_cast<QAbstractButton*>(w)) voeg(w, "text", b->text());
    if (auto* l = qobject_cast<QLabel*>(w))
      voeg(w, "text", Qt::mightBeRichText(l->text()) ? QTextDocumentFragment::fromHtml(l->text()).toPlainText() : l->text());
    if (auto* g = qobject_cast<QGroupBox*>(w)) voeg(w, "title", g->title());
    if (auto* t = qobject_cast<QTabBar*>(w))
      for (int i = 0; i < t->count(); ++i) {
        voeg(w, "tab", t->tabText(i));
        voeg(w, "tabToolTip", t->tabToolTip(i));
      }
    if (auto* t = qobject_cast<QTableWidget*>(w))
      for (int k = 0; k < t->columnCount(); ++k)
        if (const QTableWidgetItem* h = t->horizontalHeaderItem(k)) voeg(w, "header", h->text());
  }
  std::function<void(QMenu*)> menu = [&](QMenu* m) {
    voeg(m, "title", m->title());
    for (QAction* a : m->actions()) {
      if (a->isSeparator()) continue;
      if (a->menu()) {
        menu(a->menu());
        continue;
      }
      voeg(a, "text", a->text());
      voeg(a, "toolTip", a->toolTip() == Kaal(a->text()) ? QString() : a->toolTip());
    }
  };
  for (QMenuBar* b : venster->findChildren<QMenuBar*>())
    for (QAction* a : b->actions())
      if (a->menu()) menu(a->menu());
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
  // The window of the row, opened by its menu item on a plain frame of its dimension; null,
  // with the reason in `waarom`, when that frame cannot open it.
  QWidget* OpenRij(std::string& waarom) {
    const Geval g = GetParam();
    EXPECT_EQ(instellingen().TaalOffset, g.taal);
    const bool drieD = g.rij->voorwaarde.soort == ModelSoort::DrieD;
    model() = drieD ? Frame3D() : Frame2D();
    sessie().GoedeCoordinaten = g.rij->voorwaarde.goedeCoordinaten;
    // As read from its file: a command that replaces the model (the example) opens its window
    // without offering the model for saving first.
    sessie().Weggeschreven = true;
    f->MenuInstellen3D();
    f->InstellenMenuCodes(true);
    if (!f->MenuStaat()[g.rij->menuItem].aan) {
      waarom = std::string(g.rij->menuItem) + " is off for this model";
      return nullptr;
    }
    Kies(g.rij->menuItem);
    QWidget* v = ZichtbaarVenster(g.rij->naam);
    if (!v) waarom = std::string(g.rij->naam) + " needs more than a plain frame";
    return v;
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
  std::string waarom;
  QWidget* v = OpenRij(waarom);
  if (!v) GTEST_SKIP() << waarom;
  const Geval g = GetParam();
  const auto toetsen = Sneltoetsen(v);
  for (auto it = toetsen.begin(); it != toetsen.end(); it = toetsen.upper_bound(it->first)) {
    if (toetsen.count(it->first) < 2) continue;
    std::string s;
    for (auto [a, b] = toetsen.equal_range(it->first); a != b; ++a) s += " \"" + a->second.toStdString() + "\"";
    ADD_FAILURE() << g.rij->naam << ": '" << QString(it->first).toStdString() << "' on" << s;
  }
}

// No caption, hint, label, tab or menu text of the window is left in English: each of its
// words of three letters or more is a word of the language's own texts, and a whole text
// of the English table is shown only where that language writes it the same.
TEST_P(VensterInTaal, GeenEngelseBijschriften) {
  std::string waarom;
  QWidget* v = OpenRij(waarom);
  if (!v) GTEST_SKIP() << waarom;
  const int taal = GetParam().taal;
  for (const auto& [waar, tekst] : Bijschriften(v)) {
    const std::string fout = EngelsIn(tekst, taal);
    if (!fout.empty()) ADD_FAILURE() << GetParam().rij->naam << " " << waar << ": \"" << tekst.toStdString() << "\" (" << fout << ")";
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

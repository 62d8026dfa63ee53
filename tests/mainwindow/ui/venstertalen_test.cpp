// Every window that a menu item opens, opened in each complete language: each of its
// accelerators ("&" letters of buttons, group boxes, labels with a buddy and tabs) is used
// once in the window, and the menu bar of the main window has its captions in the language.
// The texts the windows ask for are checked against the language by the test programs'
// record of used positions (support/tekstcontrole.h).
#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QRegularExpression>
#include <QTabBar>
#include <QTableWidget>
#include <QTextDocumentFragment>
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "core/instellingen.h"
#include "core/opnameshell.h"
#include "files/settingsstore.h"
#include "mainwindow/ui/hoofdvenster.h"
#include "mainwindow/venstertabel.h"
#include "model/model.h"
#include "model/sessie.h"
#include "support/modelbouwer2d.h"
#include "support/modelbouwer3d.h"
#include "support/tekstcontrole.h"
#include "support/testhulp.h"
#include "texts/localizer.h"
#include "texts/tekstgebruik.h"
#include "windows/ui/tabelvenster.h"
#include "windows/ui/wizardvenster.h"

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

/// Every word of the texts of a language's table.
const std::set<QString>& WoordenVan(int taal) {
  static std::map<int, std::set<QString>> cache;
  auto [it, nieuw] = cache.try_emplace(taal);
  if (nieuw) {
    // Reading the whole table is no use of its positions: the record of used texts pauses.
    const bool opname = tekstgebruik::IsAan();
    tekstgebruik::ZetAan(false);
    for (int n = 0; n < 10000; ++n)
      for (const QString& w : Woorden(QString::fromStdString(TResourceLocalizer::Tekst(taal, n))))
        it->second.insert(w);
    tekstgebruik::ZetAan(opname);
  }
  return it->second;
}

/// The first word of `tekst` that the texts of the language at `taal` never use; "" when
/// there is none.
QString VreemdWoord(const QString& tekst, int taal) {
  const std::set<QString>& eigen = WoordenVan(taal);
  for (const QString& w : Woorden(Kaal(tekst)))
    if (!eigen.count(w)) return w;
  return {};
}

/// One text a window shows: the control's name and kind, and the text.
struct Bijschrift {
  std::string waar;
  QString tekst;
};

/// Every text the window shows of its own: its title, the captions and hints of its controls
/// (also of those shown only in some state), the texts and hints of its tabs, the headers of its grids and the items and
/// hints of its menus. Keyed by the control's place among the window's children, so that
/// the same window opened in another language gives the same keys.
std::map<std::string, Bijschrift> Bijschriften(QWidget* venster) {
  std::map<std::string, Bijschrift> uit;
  int nummer = 0;
  auto voeg = [&](QObject* o, const std::string& soort, const QString& t) {
    if (t.trimmed().isEmpty()) return;
    uit[std::to_string(nummer) + soort] = {o->objectName().toStdString() + "." + soort, t};
  };
  voeg(venster, "title", venster->windowTitle());
  for (QWidget* w : venster->findChildren<QWidget*>()) {
    ++nummer;
    voeg(w, "toolTip", w->toolTip());
    if (auto* b = qobject_cast<QAbstractButton*>(w)) voeg(w, "text", b->text());
    if (auto* l = qobject_cast<QLabel*>(w))
      voeg(w, "text", Qt::mightBeRichText(l->text()) ? QTextDocumentFragment::fromHtml(l->text()).toPlainText() : l->text());
    if (auto* g = qobject_cast<QGroupBox*>(w)) voeg(w, "title", g->title());
    if (auto* t = qobject_cast<QTabBar*>(w))
      for (int i = 0; i < t->count(); ++i) {
        voeg(w, "tab" + std::to_string(i), t->tabText(i));
        voeg(w, "tabToolTip" + std::to_string(i), t->tabToolTip(i));
      }
    if (auto* t = qobject_cast<QTableWidget*>(w))
      for (int k = 0; k < t->columnCount(); ++k)
        if (const QTableWidgetItem* h = t->horizontalHeaderItem(k)) voeg(w, "header" + std::to_string(k), h->text());
  }
  int item = 0;
  std::function<void(QMenu*)> menu = [&](QMenu* m) {
    voeg(m, "menu" + std::to_string(item++), m->title());
    for (QAction* a : m->actions()) {
      if (a->isSeparator()) continue;
      if (a->menu()) {
        menu(a->menu());
        continue;
      }
      voeg(a, "item" + std::to_string(item), a->text());
      voeg(a, "itemToolTip" + std::to_string(item++), a->toolTip() == Kaal(a->text()) ? QString() : a->toolTip());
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
    const bool drieD = g.rij->voorwaarde.soort == ModelSoort::DrieD;
    f->document().model() = drieD ? Frame3D() : Frame2D();
    f->document().sessie().GoedeCoordinaten = g.rij->voorwaarde.goedeCoordinaten;
    // As read from its file: a command that replaces the model (the example) opens its window
    // without offering the model for saving first.
    f->document().sessie().Weggeschreven = true;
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
  // Closes the window of the row without its emergency question.
  void SluitRij(QWidget* v) {
    if (auto* t = qobject_cast<TabelVenster*>(v)) t->EmergencyClose = false;
    if (auto* w = qobject_cast<WizardVenster*>(v)) w->EmergencyClose = false;
    v->close();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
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
  std::string waarom;
  QWidget* v = OpenRij(waarom);
  if (!v) GTEST_SKIP() << waarom;
  const auto toetsen = Sneltoetsen(v);
  for (auto it = toetsen.begin(); it != toetsen.end(); it = toetsen.upper_bound(it->first)) {
    if (toetsen.count(it->first) < 2) continue;
    std::string s;
    for (auto [a, b] = toetsen.equal_range(it->first); a != b; ++a) s += " \"" + a->second.toStdString() + "\"";
    ADD_FAILURE() << g.rij->naam << ": '" << QString(it->first).toStdString() << "' on" << s;
  }
}

// No caption, hint, label, tab or menu text of the window is left in English: a text that
// reads the same when the window is opened in English holds no word that the language's
// own texts never use. The system information window speaks English and the language
// choice greets in each language on purpose.
TEST_P(VensterInTaal, GeenEngelseBijschriften) {
  const Geval g = GetParam();
  const std::string naam = g.rij->naam;
  if (naam == "TSysInfoForm" || naam == "TTaalKeuzeKalvora") GTEST_SKIP() << naam << " is not translated";
  std::string waarom;
  QWidget* v = OpenRij(waarom);
  if (!v) GTEST_SKIP() << waarom;
  const std::map<std::string, Bijschrift> eigen = Bijschriften(v);
  // The same window in English.
  SluitRij(v);
  instellingen().TaalKeuzeNr = 2;
  instellingen().TaalOffset = 20000;
  SchrijfTaalkeuzeNr(instellingen());
  QWidget* en = OpenRij(waarom);
  ASSERT_NE(en, nullptr) << waarom;
  const std::map<std::string, Bijschrift> engels = Bijschriften(en);
  int gelijk = 0;
  for (const auto& [sleutel, b] : eigen) {
    const auto it = engels.find(sleutel);
    if (it == engels.end() || it->second.tekst != b.tekst) continue;
    ++gelijk;
    // German users read the English tips of the day: there is no German tip file.
    if (naam == "TTipOfDayForm" && b.waar == "Tip.text" && g.taal == 30000) continue;
    const QString woord = VreemdWoord(b.tekst, g.taal);
    if (!woord.isEmpty())
      ADD_FAILURE() << naam << " " << b.waar << ": \"" << b.tekst.toStdString() << "\" (\"" << woord.toStdString()
                    << "\" is English)";
  }
  // The two openings are compared control by control: most texts differ.
  EXPECT_LT(gelijk, static_cast<int>(eigen.size())) << naam;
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

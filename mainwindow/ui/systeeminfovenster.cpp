/*
 * Builds the system information window and gathers the facts it shows. The constructor makes a tab
 * bar above a two-column list, and a change of tab leads to TabControlChange, which empties the
 * list and fills it with what TabRegels returns for the selected index. TabRegels keeps nothing
 * between calls: it asks Qt, /proc and the environment again on each visit, so a tab shows the
 * state of that moment. The tab's position in the bar is the only link between a caption and its
 * rows. Open makes a window and shows it in the work area, or on the screen when there is none.
 */
#include "mainwindow/ui/systeeminfovenster.h"

#include <QAccessible>
#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QHeaderView>
#include <QInputDevice>
#include <QLocale>
#include <QMdiArea>
#include <QProcessEnvironment>
#include <QScreen>
#include <QStyle>
#include <QStyleHints>
#include <QSysInfo>
#include <QTabBar>
#include <QThread>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <unistd.h>

#include <climits>

#include "files/textfile.h"
#include "mainwindow/systeeminfo.h"
#include "windows/ui/qtekst.h"
#include "windows/ui/vensterplaatsing.h"

namespace {

// Stands in the value column where this code has no source for the fact, so that the row keeps its
// place in the list.
const char* const kOnbekend = "<unknown>";

// A file that cannot be read gives an empty string instead of an exception, so a missing or closed
// /proc entry cannot stop the tab from opening. The functions that take the text must therefore
// cope with an empty one.
std::string LeesProc(const char* pad) {
  try {
    return ReadFileBytes(pad);
  } catch (...) {
    return {};
  }
}

std::string InfoTekst(const QString& q) { return q.toStdString(); }
// Joins two numbers for one cell: 1920 and 1080 become "1920, 1080".
std::string InfoPaar(int a, int b) { return std::to_string(a) + ", " + std::to_string(b); }

// The case numbers are positions in the tab bar, which the constructor fills in the order of
// InfoTabbladen. A tab inserted or moved there needs the same shift here, or captions and rows no
// longer belong together.
std::vector<InfoRegel> TabRegels(int tab) {
  std::vector<InfoRegel> r;
  // Null when no screen is connected; the Desktop and Screen tabs test it and then leave out their
  // screen rows.
  const QScreen* scherm = QGuiApplication::primaryScreen();
  switch (tab) {
    case 0:  // Memory
      return GeheugenRegels(LeesProc("/proc/meminfo"));
    case 1:  // Version
      r = {{"OS version", InfoTekst(QSysInfo::kernelVersion())},
           {"Build number", kOnbekend},
           {"Platform", InfoTekst(QSysInfo::kernelType())},
           {"Other info", InfoTekst(QSysInfo::prettyProductName())},
           {"Product name", InfoTekst(QSysInfo::productType())},
           {"Version", InfoTekst(QSysInfo::productVersion())},
           {"Qt version", qVersion()}};
      return r;
    case 2: {  // Directories
      QString programma = QCoreApplication::applicationDirPath();
      // The path ends in exactly one slash: "/opt/x" becomes "/opt/x/", while a program in the
      // root directory keeps "/".
      if (!programma.endsWith('/')) programma += '/';
      r = {{"Current directory", InfoTekst(QDir::currentPath())},
           {"Home directory", InfoTekst(QDir::homePath())},
           {"Temporary directory", InfoTekst(QDir::tempPath())},
           {"Maximum path length", std::to_string(PATH_MAX)},
           {"Corvath path", InfoTekst(programma)}};
      return r;
    }
    case 3: {  // System
      const ProcessorId id = LeesCpuinfo(LeesProc("/proc/cpuinfo"));
      r = {{"System", InfoTekst(QSysInfo::kernelType()) + " " + InfoTekst(QSysInfo::kernelVersion())},
           {"Processor vendor", id.vendor},
           {"Processor id", std::to_string(id.familie)},
           {"Processor type", InfoTekst(QSysInfo::currentCpuArchitecture())},
           {"Page size", BytesTekst(static_cast<std::uint64_t>(::sysconf(_SC_PAGESIZE)))},
           {"Number of processors", std::to_string(QThread::idealThreadCount())}};
      return r;
    }
    case 4: {  // Environment
      std::vector<std::string> omgeving;
      // The entries arrive as NAME=value texts and are passed on unfiltered; which values appear
      // is decided in OmgevingsRegels.
      for (const QString& e : QProcessEnvironment::systemEnvironment().toStringList()) omgeving.push_back(InfoTekst(e));
      return OmgevingsRegels(omgeving);
    }
    case 5: {  // Mouse
      bool muis = false;
      // One device of type mouse is enough for "Present"; further mice change nothing.
      for (const QInputDevice* d : QInputDevice::devices())
        if (d->type() == QInputDevice::DeviceType::Mouse) muis = true;
      const QStyleHints* h = QGuiApplication::styleHints();
      r = {{"Mouse", muis ? "Present" : "Missing"},
           {"Double click time", std::to_string(h->mouseDoubleClickInterval()) + " mS"},
           {"Double click area", std::to_string(h->mouseDoubleClickDistance())},
           {"Drag distance", std::to_string(h->startDragDistance())},
           {"Mouse wheel lines", std::to_string(h->wheelScrollLines())}};
      return r;
    }
    case 6: {  // You
      const QProcessEnvironment e = QProcessEnvironment::systemEnvironment();
      // LOGNAME counts only when USER is not set at all. With neither set the name is empty and
      // the row shows the unknown text.
      const QString gebruiker = e.value("USER", e.value("LOGNAME"));
      r = {{"User", gebruiker.isEmpty() ? kOnbekend : InfoTekst(gebruiker)}, {"Company", kOnbekend}};
      return r;
    }
    case 7: {  // Desktop
      QStyle* st = QApplication::style();
      r.push_back({"Caption height", std::to_string(st->pixelMetric(QStyle::PM_TitleBarHeight))});
      // The style has no single metric for this, so the height is put together from the item
      // spacing and the height of the application font: 4 and 17 give 21.
      r.push_back({"Menu height", std::to_string(st->pixelMetric(QStyle::PM_MenuBarItemSpacing) + QFontMetrics(QApplication::font()).height())});
      r.push_back({"Frame", std::to_string(st->pixelMetric(QStyle::PM_DefaultFrameWidth))});
      r.push_back({"Scroll bar width", std::to_string(st->pixelMetric(QStyle::PM_ScrollBarExtent))});
      if (scherm) {
        r.push_back({"Full screen", InfoPaar(scherm->size().width(), scherm->size().height())});
        const QRect w = scherm->availableGeometry();
        // Left, top, right and bottom. QRect's right() and bottom() name the last pixel inside, so
        // 1 is added to get the edge itself: an area at 0, 27 of 1920 by 1053 has bottom() 1079
        // and is shown as "0, 27, 1920, 1080".
        r.push_back({"Work area", std::to_string(w.left()) + ", " + std::to_string(w.top()) + ", " +
                                      std::to_string(w.right() + 1) + ", " + std::to_string(w.bottom() + 1)});
      }
      // The style gives one number for an icon, shown as both width and height.
      r.push_back({"Icon size", InfoPaar(st->pixelMetric(QStyle::PM_LargeIconSize), st->pixelMetric(QStyle::PM_LargeIconSize))});
      r.push_back({"Small icon size", InfoPaar(st->pixelMetric(QStyle::PM_SmallIconSize), st->pixelMetric(QStyle::PM_SmallIconSize))});
      const QFont f = QApplication::font();
      // A font set in points reports a pixel size of -1, and then the point size is shown as the
      // height. The width is a fixed 0.
      r.push_back({"Title font info(name, <options>, height, width, weight)",
                   InfoTekst(f.family()) + ", <" + FontOpties(f.italic(), f.underline(), f.strikeOut()) + ">, " +
                       std::to_string(f.pixelSize() > 0 ? f.pixelSize() : f.pointSize()) + ", 0, " +
                       std::to_string(static_cast<int>(f.weight()))});
      r.push_back({"Cursor flash time", std::to_string(QGuiApplication::styleHints()->cursorFlashTime()) + " mS"});
      r.push_back({"Style", InfoTekst(st->name())});
      return r;
    }
    case 8:  // Screen
      r.push_back({"Display", InfoTekst(QGuiApplication::platformName())});
      if (scherm) {
        r.push_back({"Metrics screen size", InfoPaar(scherm->size().width(), scherm->size().height())});
        // Qt gives the physical size in millimetres with decimals; it is rounded to whole ones.
        r.push_back({"Screen size", std::to_string(qRound(scherm->physicalSize().width())) + ", " +
                                        std::to_string(qRound(scherm->physicalSize().height())) + " mm"});
        // The same numbers as "Metrics screen size", since a screen's size is the size of its
        // geometry.
        r.push_back({"Screen resolution", InfoPaar(scherm->geometry().width(), scherm->geometry().height()) + " pixels"});
        r.push_back({"Pixels per inch", InfoPaar(qRound(scherm->logicalDotsPerInchX()), qRound(scherm->logicalDotsPerInchY()))});
        r.push_back({"Bits per pixel", std::to_string(scherm->depth())});
        r.push_back({"Palette entries", "<not a palette screen>"});
        r.push_back({"Vertical refresh", std::to_string(qRound(scherm->refreshRate()))});
        r.push_back({"Number of screens", std::to_string(QGuiApplication::screens().size())});
      }
      return r;
    case 9:  // Keyboard
      r = {{"Keyboard type", kOnbekend},
           {"Keyboard repeat speed", std::to_string(QGuiApplication::styleHints()->keyboardAutoRepeatRate())},
           {"Default language", InfoTekst(QLocale::system().name())}};
      return r;
    case 10:  // Network
      r = {{"Computer name", InfoTekst(QSysInfo::machineHostName())}};
      return r;
    case 11:  // Accessibility
      r = {{"Accessibility", QAccessible::isActive() ? "Enabled" : "Disabled"}};
      return r;
    case 12: {  // Locales
      const QLocale l = QLocale::system();
      r = {{"Locale", InfoTekst(l.name())},
           {"Language", InfoTekst(QLocale::languageToString(l.language()))},
           {"Country", InfoTekst(QLocale::territoryToString(l.territory()))},
           {"Currency symbol", InfoTekst(l.currencySymbol())},
           {"Thousand separator", InfoTekst(l.groupSeparator())},
           {"Decimal separator", "."},
           {"Short date format", InfoTekst(l.dateFormat(QLocale::ShortFormat))},
           {"Long date format", InfoTekst(l.dateFormat(QLocale::LongFormat))},
           {"Time AM string", InfoTekst(l.amText())},
           {"Time PM string", InfoTekst(l.pmText())},
           {"Short time format", InfoTekst(l.timeFormat(QLocale::ShortFormat))},
           {"Long time format", InfoTekst(l.timeFormat(QLocale::LongFormat))}};
      return r;
    }
    // Reached for an index without a case, such as the -1 of a bar without a current tab; the list
    // then stays empty.
    default:
      return r;
  }
}

}  // namespace

SysteemInfoVenster::SysteemInfoVenster(QWidget* parent) : QWidget(parent) {
  setObjectName("TSysInfoForm");
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle("System Information");
  InfoTabControl = new QTabBar(this);
  InfoTabControl->setObjectName("InfoTabControl");
  InfoTabControl->setExpanding(false);
  InfoTabControl->setUsesScrollButtons(true);
  QFont arial("Arial");
  InfoTabControl->setFont(arial);
  // The first tab added becomes current and makes the bar emit currentChanged. The connection is
  // made further down because InfoListView does not exist yet here, and the handler would use an
  // unset pointer.
  for (const std::string& t : InfoTabbladen()) InfoTabControl->addTab(Q(t));
  InfoListView = new QTreeWidget(this);
  InfoListView->setObjectName("InfoListView");
  InfoListView->setRootIsDecorated(false);
  InfoListView->setHeaderLabels({"Item", "Value"});
  InfoListView->setColumnWidth(0, 200);
  InfoListView->setEditTriggers(QAbstractItemView::NoEditTriggers);
  InfoListView->setFrameShape(QFrame::NoFrame);
  auto* l = new QVBoxLayout(this);
  l->setContentsMargins(0, 0, 0, 0);
  l->addWidget(InfoTabControl);
  l->addWidget(InfoListView);
  InfoTabControl->setCurrentIndex(0);
  connect(InfoTabControl, &QTabBar::currentChanged, this, [this] { TabControlChange(); });
  // The first tab was already current before the connection was made, so no signal fills the list;
  // this call does.
  TabControlChange();
}

void SysteemInfoVenster::TabControlChange() {
  InfoListView->clear();
  for (const auto& [label, waarde] : TabRegels(InfoTabControl->currentIndex())) {
    // Giving the tree as parent appends the item and hands over its ownership; clear() deletes it
    // at the next change of tab.
    auto* item = new QTreeWidgetItem(InfoListView);
    item->setText(0, Q(label));
    item->setText(1, Q(waarde));
  }
}

// Each call makes a new window without a parent. It deletes itself on closing, so the returned
// pointer is valid only until then.
SysteemInfoVenster* SysteemInfoVenster::Open(QMdiArea* werkblad) {
  auto* v = new SysteemInfoVenster();
  if (werkblad) ToonInWerkblad(werkblad, v);
  else ToonOpScherm(v);
  return v;
}

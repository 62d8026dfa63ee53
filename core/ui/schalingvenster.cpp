#include "core/ui/schalingvenster.h"

#include <QGuiApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScreen>
#include <QTableView>
#include <QVariant>
#include <QWidget>

#include <utility>
#include <vector>

#include "core/model.h"
#include "core/schaling.h"
#include "core/settingsstore.h"
#include "core/ui/vensterplaatsing.h"

namespace {

QFont GeschaaldeFont(QFont f, double factor) {
  if (f.pixelSize() > 0)
    f.setPixelSize(std::max(1, RondHalfEven(f.pixelSize() * factor)));
  else if (f.pointSizeF() > 0)
    f.setPointSizeF(f.pointSizeF() * factor);
  return f;
}

// The window that is placed: the workspace frame around a child window, else the window.
QWidget* Kader(QWidget* venster) {
  if (auto* sub = qobject_cast<QMdiSubWindow*>(venster->parentWidget())) return sub;
  return venster;
}

QRect SchermRechthoek() {
  const QScreen* s = QGuiApplication::primaryScreen();
  return s ? s->geometry() : QRect(0, 0, 1920, 1080);
}

}  // namespace

void AanpassenFormaatFormulier(QWidget* venster, int& oudeBreedte, double factor) {
  if (!venster) return;
  oudeBreedte = venster->frameGeometry().width();
  if (factor == 1.0) return;
  // Take every font before changing any: a child that inherits its font must be scaled
  // once, from its own current size.
  std::vector<std::pair<QWidget*, QFont>> fonts;
  fonts.emplace_back(venster, venster->font());
  const auto kinderen = venster->findChildren<QWidget*>();
  for (QWidget* w : kinderen) fonts.emplace_back(w, w->font());
  for (QWidget* w : kinderen) {
    const QRect g = w->geometry();
    w->setGeometry(RondHalfEven(g.x() * factor), RondHalfEven(g.y() * factor),
                   RondHalfEven(g.width() * factor), RondHalfEven(g.height() * factor));
  }
  for (auto& [w, f] : fonts) w->setFont(GeschaaldeFont(f, factor));
  // A window that was never given a size takes the size its layout asks for when shown.
  if (venster->testAttribute(Qt::WA_Resized))
    venster->resize(RondHalfEven(venster->width() * factor), RondHalfEven(venster->height() * factor));
}

void AanpassenFormaatFormulier(QWidget* venster, int& oudeBreedte) {
  const Instellingen& in = instellingen();
  const double f = VensterSchaalFactor(in.AutomatischeSchermVerhouding, SchermRechthoek().height(),
                                       in.SchermHoogteVerhouding, sessie().OntwerpSchermHoogteForms);
  AanpassenFormaatFormulier(venster, oudeBreedte, f);
}

void AanpassenKolomBreedtes(QWidget* venster, QTableView* tabel, int oudeBreedte) {
  if (!venster || !tabel || !tabel->model()) return;
  const int breedte = venster->frameGeometry().width();
  if (breedte == oudeBreedte) return;
  for (int k = 1; k < tabel->model()->columnCount(); ++k)
    tabel->setColumnWidth(k, NieuweKolomBreedte(tabel->columnWidth(k), breedte, oudeBreedte));
}

bool HerstelVensterPositie(QWidget* venster, const std::string& sectie) {
  if (!venster) return false;
  int x = 0, y = 0, w = 0, h = 0;
  try {
    if (!LeesVensterPositie(sectie, x, y, w, h)) return false;
  } catch (const std::exception&) {
    return false;  // a damaged store leaves the window where it is
  }
  // The stored place is brought onto the screen (into the workspace for a child window):
  // a screen that was larger, a second screen that is gone or a place above the screen's
  // top never hide the window or its title bar.
  QWidget* kader = Kader(venster);
  QSize maat = kader->size();
  if (kader->sizeHint().isValid()) maat = maat.expandedTo(kader->sizeHint());
  QRect plaats(QPoint(x, y), maat + KaderRand(kader));
  QRect gebied;
  if (auto* sub = qobject_cast<QMdiSubWindow*>(kader)) {
    if (!sub->mdiArea()) return false;
    gebied = sub->mdiArea()->viewport()->rect();
  } else {
    const QScreen* scherm = QGuiApplication::screenAt(plaats.center());
    if (!scherm && venster->parentWidget()) scherm = venster->parentWidget()->window()->screen();
    if (!scherm) scherm = QGuiApplication::primaryScreen();
    if (!scherm) return false;
    gebied = scherm->availableGeometry();
  }
  plaats = BewaardePlaatsBinnen(plaats, gebied);
  x = plaats.x();
  y = plaats.y();
  kader->move(x, y);
  venster->setProperty("kvPositieHersteld", true);
  return true;
}

void BewaarVensterPositie(const QWidget* venster, const std::string& sectie) {
  if (!venster) return;
  try {
    const QRect g = Kader(const_cast<QWidget*>(venster))->frameGeometry();
    SchrijfVensterPositie(sectie, g.x(), g.y(), g.width(), g.height());
  } catch (const std::exception&) {
    // The position is a convenience; a settings file that cannot be written is reported
    // where settings are changed on purpose.
  }
}

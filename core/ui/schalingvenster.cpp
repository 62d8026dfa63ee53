#include "core/ui/schalingvenster.h"

#include <QGuiApplication>
#include <QScreen>
#include <QTableView>
#include <QWidget>

#include <utility>
#include <vector>

#include "core/model.h"
#include "core/schaling.h"
#include "core/settingsstore.h"

namespace {

QFont GeschaaldeFont(QFont f, double factor) {
  if (f.pixelSize() > 0)
    f.setPixelSize(std::max(1, RondHalfEven(f.pixelSize() * factor)));
  else if (f.pointSizeF() > 0)
    f.setPointSizeF(f.pointSizeF() * factor);
  return f;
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
  const QRect s = SchermRechthoek();
  CorrigeerVensterPositie(x, y, s.width(), s.height());
  venster->move(x, y);
  return true;
}

void BewaarVensterPositie(const QWidget* venster, const std::string& sectie) {
  if (!venster) return;
  try {
    const QRect g = venster->frameGeometry();
    SchrijfVensterPositie(sectie, g.x(), g.y(), g.width(), g.height());
  } catch (const std::exception&) {
    // The position is a convenience; a settings file that cannot be written is reported
    // where settings are changed on purpose.
  }
}

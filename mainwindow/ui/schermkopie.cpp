#include "mainwindow/ui/schermkopie.h"

#include <QApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace {
// Only the X11 display hands out the pixels of other programs' windows.
bool SchermKopieToegestaan() { return QGuiApplication::platformName() == QLatin1String("xcb"); }

QPixmap KopieerX11Gebied(const QRect& r) {
  QScreen* scherm = QGuiApplication::screenAt(r.center());
  if (!scherm) scherm = QGuiApplication::primaryScreen();
  if (!scherm) return {};
  // Window 0 is the root window: its coordinates are the desktop's.
  return scherm->grabWindow(0, r.x(), r.y(), r.width(), r.height());
}
}  // namespace

std::function<QPixmap(const QRect&)>& SchermGebiedKopie() {
  static std::function<QPixmap(const QRect&)> kopie =
      SchermKopieToegestaan() ? std::function<QPixmap(const QRect&)>(KopieerX11Gebied) : nullptr;
  return kopie;
}

bool KopieerSchermNaarBitmap(bool AlleenActiefVenster, QPixmap& bitmap, QWidget* terugval) {
  bitmap = QPixmap();
  if (AlleenActiefVenster) {
    QWidget* venster = QApplication::activeWindow();
    if (!venster) venster = terugval;
    if (venster) bitmap = venster->grab();
  } else if (const auto& kopie = SchermGebiedKopie()) {
    if (QScreen* s = QGuiApplication::primaryScreen()) bitmap = kopie(s->geometry());
  }
  return !bitmap.isNull();
}

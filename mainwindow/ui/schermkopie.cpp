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

QPixmap KopieerSchermGebied(const QRect& gebied) {
  return SchermKopieToegestaan() ? KopieerX11Gebied(gebied) : QPixmap();
}

bool KopieerSchermNaarBitmap(bool AlleenActiefVenster, QPixmap& bitmap, QWidget* terugval,
                             const std::function<QPixmap(const QRect&)>& schermKopie) {
  bitmap = QPixmap();
  if (AlleenActiefVenster) {
    QWidget* venster = QApplication::activeWindow();
    if (!venster) venster = terugval;
    if (venster) bitmap = venster->grab();
  } else if (schermKopie) {
    if (QScreen* s = QGuiApplication::primaryScreen()) bitmap = schermKopie(s->geometry());
  }
  return !bitmap.isNull();
}

#include "mainwindow/ui/hulpopener.h"

#include <QDesktopServices>
#include <QUrl>

#include "core/ui/qtekst.h"

HulpOpener& HulpOpenen() {
  static HulpOpener opener = [](const std::string& adres) { return QDesktopServices::openUrl(QUrl(Q(adres))); };
  return opener;
}

#include "mainwindow/ui/hulpopener.h"

#include <QDesktopServices>
#include <QUrl>

#include "mainwindow/ui/hulppaginavenster.h"
#include "windows/ui/qtekst.h"

HulpOpener& HulpOpenen() {
  static HulpOpener opener = [](const std::string& adres) {
    if (adres.rfind("file://", 0) == 0) return HulpPaginaVenster::Toon(adres.substr(7));
    return QDesktopServices::openUrl(QUrl(Q(adres)));
  };
  return opener;
}

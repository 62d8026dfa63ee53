/*
 * Builds a callback that routes a help address by its prefix, after the shell has had first
 * refusal.
 */
#include "mainwindow/ui/hulpopener.h"

#include <QDesktopServices>
#include <QUrl>

#include "core/shell.h"
#include "mainwindow/ui/hulppaginavenster.h"
#include "windows/ui/qtekst.h"

HulpOpener HulpOpenen(Shell& shell) {
  return [&shell](const std::string& adres) {
    if (const std::optional<bool> eigen = shell.OpenHulp(adres)) return *eigen;
    if (adres.rfind("file://", 0) == 0) return HulpPaginaVenster::Toon(adres.substr(7));
    return QDesktopServices::openUrl(QUrl(Q(adres)));
  };
}

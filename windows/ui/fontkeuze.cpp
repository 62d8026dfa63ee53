/*
 * Lets the user pick a font through Qt's dialog or a given chooser and turns the answer into the
 * plot-font settings: a chosen font fills name, size and the fixed-font flag, no font gives false.
 */
#include "windows/ui/fontkeuze.h"

#include <QFontDialog>

#include <algorithm>
#include <string>

#include "core/instellingen.h"
#include "windows/ui/qtekst.h"

std::optional<QFont> KiesFontMetDialoog(const QFont& begin, QWidget* ouder) {
  bool ok = false;
  const QFont f = QFontDialog::getFont(&ok, begin, ouder);
  if (!ok) return std::nullopt;
  return f;
}

bool KiesPlotFont(Instellingen& in, const FontKiezer& kies, QWidget* ouder, FontGeannuleerd geannuleerd) {
  QFont begin(Q(in.AlgemeneFontNaam.empty() ? std::string("Arial") : in.AlgemeneFontNaam));
  begin.setPointSize(std::max(1, in.AlgemeneFontGrootte));
  // An empty `kies` is tested first because calling an empty std::function throws; it then counts
  // as a cancelled choice.
  const std::optional<QFont> f = kies ? kies(begin, ouder) : std::nullopt;
  if (!f) {
    if (geannuleerd == FontGeannuleerd::VrijeGrootte) in.FontOpnieuwIngesteld = false;
    return false;
  }
  in.AlgemeneFontNaam = f->family().toStdString();
  if (f->pointSize() > 0) in.AlgemeneFontGrootte = f->pointSize();
  in.FontOpnieuwIngesteld = true;
  return true;
}

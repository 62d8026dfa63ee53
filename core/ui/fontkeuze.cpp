/*
 * Asks modally for a font; on cancel getFont returns `begin`, so only `ok` decides.
 */
#include "core/ui/fontkeuze.h"

#include <QFontDialog>

std::optional<QFont> KiesFontMetDialoog(const QFont& begin, QWidget* ouder) {
  bool ok = false;
  const QFont f = QFontDialog::getFont(&ok, begin, ouder);
  if (!ok) return std::nullopt;
  return f;
}

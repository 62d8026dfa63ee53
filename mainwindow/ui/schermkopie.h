#pragma once
// Copies of what the screen shows, for the main window's capture button and the magnifier.
// The program's own windows are always copied from the windows themselves (any display
// server); what other programs show can be copied only where the display allows it (X11).

#include <QPixmap>
#include <QRect>

#include <functional>

class QWidget;

/// The program's copy of a screen rectangle (desktop coordinates), the main window's service
/// `SchermGebiedKopie` (windows/ui/vensterdiensten.h) that the magnifier shows: a null
/// picture where the display lets no program copy the screen.
QPixmap KopieerSchermGebied(const QRect& gebied);

/// KopieerSchermNaarBitmap: with `AlleenActiefVenster` the program's active window (the
/// window `terugval` when none is active) as it shows itself, at its size; otherwise the
/// whole screen through `schermKopie` where the display allows it. `bitmap` takes the copy
/// and its size. False, with an empty bitmap, when nothing could be copied.
bool KopieerSchermNaarBitmap(bool AlleenActiefVenster, QPixmap& bitmap, QWidget* terugval = nullptr,
                             const std::function<QPixmap(const QRect&)>& schermKopie = KopieerSchermGebied);

#pragma once
// Copies of what the screen shows, for the main window's capture button and the magnifier.
// The program's own windows are always copied from the windows themselves (any display
// server); what other programs show can be copied only where the display allows it (X11).

#include <QPixmap>
#include <QRect>

#include <functional>

class QWidget;

/// The copy of a screen rectangle (desktop coordinates) that the magnifier shows. Where the
/// display lets no program copy the screen it is empty (no function); tests put in their
/// own screen.
std::function<QPixmap(const QRect&)>& SchermGebiedKopie();

/// KopieerSchermNaarBitmap: with `AlleenActiefVenster` the program's active window (the
/// window `terugval` when none is active) as it shows itself, at its size; otherwise the
/// whole screen where the display allows it. `bitmap` takes the copy and its size. False,
/// with an empty bitmap, when nothing could be copied.
bool KopieerSchermNaarBitmap(bool AlleenActiefVenster, QPixmap& bitmap, QWidget* terugval = nullptr);

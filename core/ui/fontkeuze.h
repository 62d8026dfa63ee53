#pragma once
// The font dialog of the windows that let the engineer choose a font (the plot options, the
// envelope font): Qt's dialog, started at the font given, over the window given.

#include <QFont>

#include <optional>

class QWidget;

/// The font chosen in the dialog; nothing when it was cancelled.
std::optional<QFont> KiesFontMetDialoog(const QFont& begin, QWidget* ouder);

#pragma once
// The font dialog of the windows that let the engineer choose a font (the plot options, the
// drawing options, the envelope font): Qt's dialog, started at the font given, over the
// window given; and the one choice of the plots' font in the settings that those windows
// make with it.

#include <QFont>

#include <functional>
#include <optional>

class QWidget;
struct Instellingen;

/// The font chosen in the dialog; nothing when it was cancelled.
std::optional<QFont> KiesFontMetDialoog(const QFont& begin, QWidget* ouder);

/// A font dialog: KiesFontMetDialoog, or a test's stand-in.
using FontKiezer = std::function<std::optional<QFont>(const QFont& begin, QWidget* ouder)>;

/// What a cancelled choice of the plots' font does.
enum class FontGeannuleerd {
  Ongewijzigd,   ///< nothing changes
  VrijeGrootte,  ///< the fixed font is turned off: its size follows the window again
};

/// The plots' font chosen with `kies` over `ouder`, started at the stored one
/// (`AlgemeneFontNaam`, Arial when none is stored, at `AlgemeneFontGrootte`, at least 1
/// point). A font chosen is put into `in` as the fixed font (`FontOpnieuwIngesteld`; a size
/// the dialog does not give in points keeps the stored size); a cancelled dialog, or no
/// `kies`, does what `geannuleerd` says. Nothing is stored: the caller writes the settings
/// and ticks its box. True when a font was chosen.
bool KiesPlotFont(Instellingen& in, const FontKiezer& kies, QWidget* ouder, FontGeannuleerd geannuleerd);

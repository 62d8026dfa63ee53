#pragma once
// The screen size seen at the previous start (setting Schermformaat / Schermformaat): when
// the screen changed, the stored window placements of the old layout leave the settings
// store, so that no window opens where the new screen has no room.

#include <string>

/// "(" + width + "*" + height + ")": a screen of 1920 by 1080 pixels gives "(1920*1080)".
std::string SchermformaatTekst(int breedte, int hoogte);

/// A screen this narrow (640 pixels or less) is too small for the program's windows
/// (warning 404).
inline bool IsVGAScherm(int breedte) { return breedte <= 640; }

/// Compares the stored size with the screen's: when one was stored and it differs, every
/// stored window placement is removed. Then the screen's size is stored. True when the
/// placements were removed.
bool ControleerSchermformaat(int breedte, int hoogte);

#pragma once
// The arithmetic of the window scaling: every window is sized for the user's screen by
// one factor, and the columns of its tables follow the window's new width. The Qt side
// (windows/ui/schalingvenster.h) applies it to widgets.

/// The factor by which windows are scaled: 1 with automatic scaling (the design height is
/// the screen height); otherwise the chosen height `schermHoogteVerhouding` over the
/// design height `ontwerpSchermHoogteForms`. A missing or non-positive height gives 1;
/// the factor is kept between 0.25 and 4, so that a damaged setting never makes a window
/// vanish or fill many screens.
double VensterSchaalFactor(bool automatischeSchermVerhouding, int schermHoogte,
                           int schermHoogteVerhouding, int ontwerpSchermHoogteForms);

/// The design height of the window scaling, one for the program: 1080 until start-up puts
/// the height of the screen the program starts on in its place. A fact of the screen, not
/// of a model, so no document holds it.
int& OntwerpSchermHoogteForms();

/// x rounded to the nearest integer, halves to the even neighbour (81.25 → 81, 80.5 → 80).
int RondHalfEven(double x);

/// The width of a table column after its window went from `oudeBreedte` to
/// `vensterBreedte` pixels: breedte × vensterBreedte / oudeBreedte, halves to even. The
/// width stays when the window did not change or `oudeBreedte` is not positive.
int NieuweKolomBreedte(int breedte, int vensterBreedte, int oudeBreedte);

/// The setting SchermHoogteVerhouding for a chosen percentage p of the screen height:
/// schermHoogte × p / 100, to the nearest integer.
int SchermHoogteVoorPercentage(int schermHoogte, int percentage);

/// The correction after a window's stored position was restored: a top below the screen
/// height becomes half the screen height, a left beyond the screen width half the screen
/// width (halves to even), so that a window saved on a larger screen is never lost.
void CorrigeerVensterPositie(int& links, int& boven, int schermBreedte, int schermHoogte);

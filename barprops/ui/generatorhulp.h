#pragma once
// What the bar-property generators share in their windows: ending an open bar-property
// window with its OK before a generation writes the model and opening it again afterwards,
// the refill of the open design-check editors, the open dialog of a standard section
// library with its preview, the steel sections on the web, and the blinking library button.

#include <QString>

#include <functional>
#include <optional>
#include <string>

class QLineEdit;
class QPushButton;
class QWidget;
class Shell;

/// The bar-property window of the model's dimension, when open, ended with its OK. Empty
/// when its OK refused (its message was shown and it stays open); otherwise the function
/// that opens it again as it was (same workspace, page and menu hooks), which does nothing
/// when no window was open.
std::optional<std::function<void()>> BeeindigEigenschappenVenster(bool drieD);

/// "&Standard steel sections" of a design-check editor: the generator of the model's
/// dimension opened anew with its library command run at once, and Eurocode 3 data marked
/// present. `heropenEditor` opens the editor again after a generation (the generation
/// closes and reopens the bar-property window that owns it).
void OpenGeneratorMetBibliotheek(Shell& shell, std::function<void()> heropenEditor);

/// The design-check editors that are open refilled from the model (InitierenWaarden).
void VernieuwOntwerpGegevensVensters();

/// The main window (the owner of the generators), or null.
QWidget* HoofdVensterWidget();

/// Shows a bar-property generator just made: at its stored place, else beside the open
/// bar-property window of its dimension (not at the screen's corner over the main menu
/// bar), else centred over the main window; raised.
void ToonGenerator(QWidget* generator, bool drieD);

/// The open dialog of a standard section library, in the folder SectionsDirectory, with
/// the preview window beside it; `titel` the dialog's title text. Empty when cancelled;
/// otherwise the chosen file, whose folder becomes SectionsDirectory.
QString KiesSectieBibliotheek(QWidget* ouder, int titel);

/// Opens the address of the setting "SteelSectionsAddress" (sub-key "Internet") with the
/// desktop. False, after error box 1121, when there is no address or it cannot be opened.
bool OpenStaalWebpagina(Shell& shell);

/// Keeps only the characters of a real number in `veld` as it is typed; `daarna` runs after.
void FilterGetalVeld(QLineEdit* veld, std::function<void()> daarna = {});

/// The library button blinks once a second: red and blue by turns.
void LaatKnipperen(QPushButton* knop);

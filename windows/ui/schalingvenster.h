#pragma once
// Window scaling and stored window positions for the Qt windows.
//
//   int oudeBreedte = 0;
//   AanpassenFormaatFormulier(this, oudeBreedte);        // in the window's constructor
//   AanpassenKolomBreedtes(this, StringGrid1, oudeBreedte);
//   HerstelVensterPositie(this, "InvoerFoutVenster");             // the stored position, on the screen

#include <string>

class QWidget;
class QTableView;

/// Scales the window, the position and size of every widget in it and their fonts by
/// `factor`; `oudeBreedte` receives the window's width before scaling. A window that was
/// never given a size keeps none (it opens at its layout's size hint). Nothing happens
/// (and `oudeBreedte` is not written) when no window is given.
void AanpassenFormaatFormulier(QWidget* venster, int& oudeBreedte, double factor);

/// The same with the program's factor: the settings' scaling choice, the screen height
/// and the program's design height (OntwerpSchermHoogteForms).
void AanpassenFormaatFormulier(QWidget* venster, int& oudeBreedte);

/// Widens every column but the first (the row headers) of `tabel` in the proportion in
/// which the window's width changed from `oudeBreedte`; halves to even.
void AanpassenKolomBreedtes(QWidget* venster, QTableView* tabel, int oudeBreedte);

/// Lets the fonts of `venster` and its controls follow the window's size: from the size at
/// which it is first shown (the fonts as they are then), every resize sets each font to its
/// first size times the smaller of the width and height ratios (rounded down to a step of
/// 1/20), kept between `minPunten` and `maxPunten` points. The window's smallest size is
/// fixed at its layout's smallest size with the first fonts, so that larger fonts never push
/// the window larger or keep it from shrinking back. Controls added later keep their fonts.
void LettertypenVolgenGrootte(QWidget* venster, int minPunten = 5, int maxPunten = 48);

/// Moves the window to the position stored under `sectie` (the window's class name),
/// brought onto the screen's available area (into the workspace for a child window; call
/// it after ToonInWerkblad) by BewaardePlaatsBinnen, so that the whole window and its title
/// bar can be reached; marks it so that ToonOpScherm keeps that place. Returns false when
/// none was stored (or the store cannot be read).
bool HerstelVensterPositie(QWidget* venster, const std::string& sectie);
/// Stores the window's position (its workspace frame's, for a child window) under
/// `sectie`; a failing store is ignored.
void BewaarVensterPositie(const QWidget* venster, const std::string& sectie);

#pragma once
// The parts that the 2D and the 3D bar-property window build alike: a page of one value
// table (undo and redo above it, each "Equal ^" under its own column, the panel of
// controls beside it), the table with its undo and redo buttons, the copy-down buttons,
// the notes, the buttons of windows not built yet, columns as wide as their headings, the
// error handling of a handler, and showing the window in the workspace.

#include <QString>

#include <functional>
#include <memory>
#include <string>
#include <vector>

class EigenschappenGrid;
class EigenschappenTabel;
class KopieerPijl;
class QLabel;
class QMdiArea;
class InvoerDocument;
class QMdiSubWindow;
class QPushButton;
class QWidget;
class Shell;
class StringGrid;

/// A note beside a table (red for the compulsory/non-compulsory marks).
QLabel* EigenschappenNoot(const QString& tekst, QWidget* ouder, bool rood = false);
/// A click on `noot` (the note on copying and pasting cells, whose hint says "Click for
/// help") asks for the page of the clipboard notes, as the table windows' note does.
void HelpBijKlik(QLabel* noot);
/// A button whose window is not built yet: shown, disabled.
QPushButton* NietGebouwdeKnop(const char* naam, const QString& tekst, QWidget* ouder);

/// The table of `grid` with its undo and redo buttons (named `undo` and `redo`, added to
/// `onder` for the page).
EigenschappenGrid* MaakEigenschappenGrid(QWidget* venster, StringGrid* grid, std::unique_ptr<EigenschappenTabel> bron,
                                         int soort, InvoerDocument& document, Shell& shell, const char* undo,
                                         const char* redo, std::vector<QWidget*>& onder);
/// The "Equal ^" button of column `kol` (added to `onder`, placed under its column by
/// BouwEigenschappenPagina); `klik` runs the copy.
QPushButton* MaakGelijkKnop(QWidget* venster, const char* naam, int kol, std::function<void()> klik,
                            std::vector<QWidget*>& onder);
/// The column-copy arrows `naam` between columns `links` and `links` + 1 (added to `onder`,
/// placed above that border by BouwEigenschappenPagina); `klik` runs the copy, told
/// whether it goes to the right.
KopieerPijl* MaakKolomPijl(QWidget* venster, const char* naam, int links, std::function<void(bool naarRechts)> klik,
                                 std::vector<QWidget*>& onder);
/// A page: the buttons of `onder` above the grid (the column-copy arrows in a row just
/// above it, each over the border of its two columns; the "Equal ^" buttons in a row under
/// it, each under its column), `paneel` beside it. The routine that places the "Equal ^"
/// buttons again is added to `plaatsers`.
QWidget* BouwEigenschappenPagina(QWidget* venster, StringGrid* grid, QWidget* paneel, const std::vector<QWidget*>& onder,
                                 std::vector<std::function<void()>>& plaatsers);
/// Every value column of `grid` at least as wide as its headings.
void KolommenOpKopBreedte(StringGrid* grid);

/// Runs a handler; an exception reaches the program's error handling (the error box).
void VeiligUitvoeren(Shell& shell, const std::function<void()>& f);

/// Shows `venster` in `werkblad` (a top-level window when null) at the position stored under
/// `sectie`, at least at its size hint and on screen.
QMdiSubWindow* ToonEigenschappenVenster(QWidget* venster, QMdiArea* werkblad, const std::string& sectie);
/// Closes `venster` (its workspace frame when it has one).
void SluitEigenschappenVenster(QWidget* venster);

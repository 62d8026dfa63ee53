#pragma once
// The grids that the Eurocode 3 data window (Eurocode3GegevensVenster) and the warping data
// window (WelvingGegevensVenster) build alike: the choice of a bar's section shape, one
// row per bar, and the five shapes' dimension grids on tabs beside it, scrolling together
// so that the rows of a bar stay level.

#include <array>
#include <functional>
#include <vector>

class GegevensGrid;
class QHBoxLayout;
class QVBoxLayout;
class QTabWidget;
class QWidget;
class Shell;
class StringGrid;

/// The shape-choice grid StringGrid1 into `grid`: two heading rows, `kolommen` columns of
/// which 1 to `vinken` hold check boxes. A press on a box runs `gedrukt` (column, row); a
/// press in a shape column 1 to 5, its headings too, runs `toonVorm` (0 to 4).
GegevensGrid* MaakVormKeuze(QWidget* venster, Shell& shell, StringGrid*& grid, int kolommen, int vinken,
                            std::function<void(int kol, int rij)> gedrukt, std::function<void(int vorm)> toonVorm);

/// The column of the shape choice: the heading (Label1), `grid` and under it an "Equal ^"
/// button for each name of `knoppen`, for column 1 on, which runs `gelijk` (column).
QVBoxLayout* MaakVormKeuzeKolom(QWidget* venster, int taalOffset, StringGrid* grid, const std::vector<const char*>& knoppen,
                                std::function<void(int kol)> gelijk);

/// The five shape grids (StringGrid4, 2, 3, 5 and 9: rectangle, I or H, rectangular hollow,
/// circular hollow, U), each with two heading rows on its own page of `tabs`, titled by its
/// shape in language `taalOffset`. `knoppen` puts the copy-down buttons of shape `vorm` on
/// `pagina` into its button row `rij`; undo and redo (UndoButton1 to 5, RedoButton1 to 5)
/// follow at the row's right end. The circular shape's page says that its wall thickness
/// suffices.
void MaakVormGrids(QWidget* venster, Shell& shell, QTabWidget* tabs, int taalOffset, std::array<StringGrid*, 5>& grids,
                   std::array<GegevensGrid*, 5>& gegevens,
                   const std::function<void(int vorm, GegevensGrid* gg, QWidget* pagina, QHBoxLayout* rij)>& knoppen);

/// The choice grid `keuze` and the shape grids scroll together; a grid on a tab not yet
/// shown takes the position when it gets its range.
void KoppelVormScrollen(QWidget* venster, StringGrid* keuze, const std::array<StringGrid*, 5>& grids);

/// After a fill of `rijen` bars: every column as wide as its contents, each shape grid up
/// to eight rows high, the choice grid with all its columns, the tabs as wide as the I or H
/// grid or their tab bar (at most 900 pixels), less what the window would stand out of its
/// screen (the grids then scroll); no cell current.
void PasVormGridsAan(StringGrid* keuze, QTabWidget* tabs, const std::array<StringGrid*, 5>& grids, int rijen);

#pragma once
// What the 2D plot windows share beside their drawing: the copy to the clipboard (the
// picture as shown, with an SVG copy of the whole plot when the vector format is set) and
// the print path (the printer check, the print dialog, the notice, the printer's plot
// area and pen factor, and the flag that says drawing goes to the printer, reset by a
// scope guard also when printing fails), and the notice a page shows without results.

#include <QSize>

#include <functional>
#include <string>

#include "draw2d/plotcoordinaten.h"

class Canvas;
class Tekenaar2D;
class QImage;
class QPrinter;
class QWidget;
class Shell;

/// The whole picture white with the red notice that no results of a static calculation are
/// in memory (text 9320), in the program's language.
void TekenGeenResultaten(Tekenaar2D& t);

/// Draws the whole plot on a canvas with a fresh plot state (the printer's or the SVG's).
using PlotTekenaar2D = std::function<void(Canvas&, PlotToestand2D&)>;

/// The picture `zichtbaar` to the clipboard; with the vector format also an SVG of the whole
/// plot drawn by `teken` at `grootte`. A beep follows when warning sounds are on.
void PlotNaarKlembord(const QImage& zichtbaar, QSize grootte, const PlotTekenaar2D& teken, Shell& shell);

/// The seams of printing; tests replace them.
struct PrintSeams {
  /// Whether a printer exists (text 5238 otherwise).
  std::function<bool()> printerAanwezig;
  /// The print dialog: false when the user cancels. Tests point the printer at a PDF file.
  std::function<bool(QPrinter&, QWidget*)> printDialoog;
  /// Before each job of the per-bar print choices, with the bar it prints (1-based); none
  /// in the program. Tests point every job at a file of its own.
  std::function<void(QPrinter&, int staaf)> voorTaak;
  /// Both the platform's.
  static PrintSeams Standaard();
};

/// Prints a plot: without a printer error 5238 and nothing else; the print dialog; the
/// information notice (TForm46, owned by `ouder`) with text 1378 while the page is drawn;
/// the job titled `titel`; the plot area of the page; then `teken`. The flag `printen` is
/// set while the plot is drawn; it is cleared and the notice closed when this returns, also
/// when drawing throws (the error is passed on). Returns whether a page was printed.
bool DrukPlotAf(QWidget* ouder, Shell& shell, const PrintSeams& seams, bool& printen, const std::string& titel,
                const PlotTekenaar2D& teken);

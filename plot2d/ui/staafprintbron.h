#pragma once
// What the print choices (TForm53, StaafDiagramPrintVenster) print from: a window that draws
// the page of one bar and can be pointed at another bar for a print job. The per-bar diagram
// window and the envelope window are such windows.

struct PlotToestand2D;
class Model;
struct PrintSeams;
class Canvas;
class QWidget;

class StaafPrintBron {
 public:
  virtual ~StaafPrintBron() = default;
  /// The window that owns the print choices.
  virtual QWidget* PrintEigenaar() = 0;
  /// The seams of printing (printer check, print dialog); tests replace them.
  virtual const PrintSeams& PrintNaden() const = 0;
  /// The model whose bars are printed (that of the window's document).
  virtual const Model& PrintModel() const = 0;
  /// The bar shown.
  virtual int StaafNr() const = 0;
  /// The bar drawn by the next page, without repainting (a print job's bar).
  virtual void ZetStaafNr(int staaf) = 0;
  /// Drawing goes to the printer.
  virtual bool& Printen() = 0;
  /// Shows bar `staaf` on the screen.
  virtual void KiesStaaf(int staaf) = 0;
  /// The next paint draws the page again.
  virtual void FormPaint() = 0;
  /// Draws the page of the bar set on a canvas whose plot state holds its size. Throws what
  /// the page throws.
  virtual void TekenPrintPagina(Canvas& canvas, PlotToestand2D& plot) = 0;
};

#pragma once
// TForm43: the 2D geometry window. It shows the frame (nodes, bars, supports, springs,
// hinges, numbers) and follows every edit of the model: the input tables and the main
// window ask it to repaint through the shell. Zoom by buttons, the mouse wheel and a rubber
// band; the lattice and the snapped coordinates in node input; marking of a bar or node;
// copying to the clipboard, printing, and the drawing options.
//
// The drawing itself is the engine's (draw2d/modeltekening2d.h); the window keeps the plot
// state between paints (the extents of a zoomed view), renders only the part of the image
// it shows, and acts on what a drawing reports after the paint (a message box never
// appears inside a paint).

#include <QWidget>

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "draw2d/modeltekening2d.h"
#include "draw2d/plotcoordinaten.h"
#include "plot2d/geometriebediening.h"

class Model;
class Shell;
class QAbstractScrollArea;
class QLabel;
class QLineEdit;
class QMdiArea;
class QMenuBar;
class QPushButton;
class QSpinBox;
class QToolButton;
class QAction;
class TekenVlak2D;
class MarkeerVenster2D;

class GeometrieVenster2D : public QWidget {
  Q_OBJECT
 public:
  /// The lattice is drawn (and the snapped readout used) in node input.
  static bool RasterZichtbaar;
  /// The depth scale of the last closed window (0: none).
  static double BewaardeAanpassing;
  /// One zoom step; 1.05 from the first turn of the mouse wheel on.
  static double ZoemStap;
  /// Solid lines are drawn anti-aliased (a plot option of this run, not stored).
  static bool AntiAliasingLijnen;

  /// Closes an open window and opens a new one in `werkblad` (or on its own without one).
  /// `getoond`: a copy of the model to draw in its place (null: the model itself).
  static GeometrieVenster2D* Open(QMdiArea* werkblad, Shell& shell, std::shared_ptr<const Model> getoond = nullptr);

  GeometrieVenster2D(Shell& shell, std::shared_ptr<const Model> getoond, QWidget* parent = nullptr);
  ~GeometrieVenster2D() override;

  /// The model drawn: the copy it was opened with, or the program's model.
  const Model& Getoond() const;

  /// Redraws the whole window from the model.
  void FormPaint();
  /// Close: refused, with a message, while a bar runs from a node to itself.
  void SluitenClick();
  /// Back to the initial scale: no zoom, the whole model.
  void Redraw();
  /// One zoom step in; at the largest zoom a warning instead.
  void InZoemenClick();
  /// One zoom step out, down to the whole model.
  void UitZoemenClick();
  /// The visible picture to the clipboard (with an SVG copy of the whole model when the
  /// vector format is set).
  void NaarKlembordClick();
  /// Prints the whole model through the print dialog (also Ctrl+P).
  void AfdrukkenClick();
  /// Opens the drawing options (PlotOptiesVenster2D).
  void TekenOptiesClick();
  /// The lattice properties in node input, else the snap size.
  void RasterInstellingenClick();
  /// Graphical node input on or off, as SpeedButton8 is checked.
  void KnoopInvoerClick();
  /// Graphical bar input on or off, as SpeedButton9 is checked.
  void StaafInvoerClick();
  /// Opens the marking window for a node.
  void MarkeerKnoopClick();
  /// Opens the marking window for a bar.
  void MarkeerStaafClick();
  /// One paint with node `knoop` or bar `staaf` in red (0: none); the next paint shows it
  /// normally again.
  void Markeer(int knoop, int staaf);
  /// Turns the support input off while the support table is open (and on after it).
  void ZetOpleggingInvoer(bool aan) { opleggingInvoer_ = aan; }

  // ---- state, for the dialogs and the tests --------------------------------------------
  double ZoomFactor() const { return zoom_.ZoomFactor; }
  bool Zoemen() const { return zoemen_; }
  double Aanpassing() const { return aanpassing_; }
  void ZetAanpassing(double a);
  bool KnoopInvoer() const;
  bool StaafInvoer() const;
  const PlotToestand2D& Plot() const { return plot_; }
  const TekenUitkomst2D& LaatsteTekening() const { return uitkomst_; }
  /// The options of the next drawing (settings and window state).
  TekenOpties2D Opties() const;
  /// Draws the window's picture on a canvas of the image's size (also for tests).
  TekenUitkomst2D TekenOp(Canvas& canvas, PlotToestand2D& plot, std::optional<Rechthoek> nieuweZoom);
  /// The size of the whole (zoomed) image [px].
  QSize BeeldGrootte() const;
  /// The apply of the options dialog: the whole model again, depth controls as set.
  void OptiesToegepast();
  /// The options were just applied (a missing depth is then reported once).
  bool PlotInstellingenToegepast = false;

  /// The printer seam: returns false when no printer exists; tests replace it.
  std::function<bool()> printerAanwezig;

 signals:
  /// The window repainted (after every paint, for the tests).
  void Getekend();

 protected:
  void closeEvent(QCloseEvent* e) override;
  void resizeEvent(QResizeEvent* e) override;
  void keyPressEvent(QKeyEvent* e) override;

 private:
  friend class TekenVlak2D;
  void Render(QImage& beeld, QPoint venster);
  void NaTekenen();
  void PasBeeldAan();
  void ZetZoomLabel();
  void MuisNeer(QMouseEvent* e, QPoint p);
  void MuisBeweeg(QMouseEvent* e, QPoint p);
  void MuisOp(QMouseEvent* e, QPoint p);
  void Wiel(int delta);
  std::string T(int n) const;
  void Fout(const std::exception& e);

  Shell& shell_;
  std::shared_ptr<const Model> getoond_;
  PlotToestand2D plot_;
  TekenUitkomst2D uitkomst_;
  ZoomStand zoom_;
  bool zoemen_ = false;
  std::optional<Rechthoek> nieuweZoom_;
  double aanpassing_ = 1;
  int markeerKnoop_ = 0, markeerStaaf_ = 0;
  bool opleggingInvoer_ = true;
  // Rubber band and crosshair, drawn over the picture.
  bool rechthoekBezig_ = false;
  QPoint anker_;
  std::optional<QRect> rubberband_;
  std::optional<QPoint> kruis_;
  std::string basisTitel_;

  QMenuBar* MainMenu1 = nullptr;
  TekenVlak2D* ScrollBox1 = nullptr;
  QWidget* Image1 = nullptr;
  QToolButton *SpeedButton1 = nullptr, *SpeedButton2 = nullptr, *SpeedButton3 = nullptr, *SpeedButton4 = nullptr,
              *SpeedButton5 = nullptr, *SpeedButton6 = nullptr, *SpeedButton8 = nullptr, *SpeedButton9 = nullptr,
              *SpeedButton23 = nullptr, *SpeedButton24 = nullptr;
  QAction *UITzoemen1 = nullptr, *Grafischeinvoerknopen1 = nullptr, *Grafischeinvoerstaven1 = nullptr,
          *Rasterinstellingen1 = nullptr;
  QSpinBox* UpDown1 = nullptr;
  QLineEdit* MaskEdit1 = nullptr;
  QLabel *Label1 = nullptr, *Label2 = nullptr;
  QPushButton *BitBtn1 = nullptr, *BitBtn2 = nullptr;
};

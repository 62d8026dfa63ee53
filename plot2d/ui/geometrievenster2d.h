#pragma once
// TForm43: the 2D geometry window. It shows the frame (nodes, bars, supports, springs,
// hinges, numbers) and follows every edit of the model: the input tables and the main
// window ask it to repaint through the shell. Zoom by buttons, the mouse wheel and a rubber
// band; the lattice and the snapped coordinates in node and bar input; marking of a bar or
// node; copying to the clipboard, printing, and the drawing options.
//
// Graphical input (plot2d/geometrieinvoer2d.h does the edits): nodes, bar lines from node
// to node or onto a bar, supports of five kinds, hinges, the tape measure; plate outline
// input when discs are calculated (the discs shown, a click enters nothing); the shift
// selection with the Delete key (undone as one step); undo and redo per mode (buttons,
// Ctrl+Z, Ctrl+Y); a node dragged in view mode, bar properties dragged from one bar onto
// another; a double click opens the node popup (TForm57) or the bar popup (TForm59), or
// frees a support or hinge. The first point of a bar line or the tape measure stays marked
// until the line is completed or dropped (Escape, the right button, a mode switch). A
// click in bar input or with the tape measure that hits neither node nor bar shows the
// blinking snapping note (TSnapWaarschuwing). Every edit first ends the open input tables
// with their OK (a refusal stops the edit) and opens them again on the changed model.
//
// The drawing itself is the engine's (draw2d/modeltekening2d.h); the window keeps the plot
// state between paints (the extents of a zoomed view), renders only the part of the image
// it shows, and acts on what a drawing reports after the paint (a message box never
// appears inside a paint).

#include <QWidget>

#include <array>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "draw2d/modeltekening2d.h"
#include "draw2d/plotcoordinaten.h"
#include "plot2d/geometriebediening.h"
#include "plot2d/geometrieinvoer2d.h"

class Document;
class Model;
class Sessie;
class Shell;
struct VensterDiensten;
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
class PortaalGeneratorVenster3D;
class RaamwerkenVenster3D;

class GeometrieVenster2D : public QWidget {
  Q_OBJECT
 public:

  /// Closes an open window and opens a new one on `document` in `werkblad` (or on its own
  /// without one). `getoond`: a copy of the model to draw in its place (null: the document's
  /// model itself).
  /// `diensten` go to the dialogs it opens.
  static GeometrieVenster2D* Open(Document& document, const VensterDiensten& diensten, QMdiArea* werkblad,
                                  Shell& shell, std::shared_ptr<const Model> getoond = nullptr);

  GeometrieVenster2D(Document& document, const VensterDiensten& diensten, Shell& shell,
                     std::shared_ptr<const Model> getoond, QWidget* parent = nullptr);
  ~GeometrieVenster2D() override;

  /// The document the window shows and edits; every change of its model repaints the window.
  Document& document() const { return document_; }
  /// The model drawn: the copy it was opened with, or the document's model.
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
  /// Support input on or off, as SpeedButton7 is checked.
  void OpleggingInvoerClick();
  /// Hinge input on or off, as SpeedButton14 is checked.
  void ScharnierInvoerClick();
  /// Plate outline input on or off, as SpeedButton22 is checked (present only when discs
  /// are calculated). A click enters nothing there, no rubber band zooms, and undo and
  /// redo only return to the whole model.
  void SchijfOmtrekInvoerClick();
  /// The tape measure on or off, as SpeedButton25 is checked.
  void MeetlintClick();
  void UndoButtonClick();
  void RedoButtonClick();
  /// The Delete key: the shift selection of the mode removed.
  void VerwijderSelectieClick();

  /// Ends every open input table with its OK, writes the model with `schrijf`, opens the
  /// tables again on it and repaints. False, nothing written, when a table refused.
  bool SchrijfModel(const std::function<void()>& schrijf);
  /// A popup removed a bar (or a node): the steps and the selection that named bars (nodes)
  /// by their old numbers are forgotten.
  void StavenHernummerd();
  void KnopenHernummerd();
  /// A support step recorded for the undo of support input (the roll-angle dialog).
  void LegOplegStapVast(int knoop, const OplegToestand2D& voor);
  /// The input mode whose undo and redo the buttons act on.
  InvoerModus2D Modus() const;
  bool Meetlint() const;
  const GeometrieInvoer2D& Invoer() const { return invoer_; }
  /// A click, a double click at picture pixel `p` (also for the tests).
  void Klik(QPoint p, bool shift);
  /// The pixel of the first point of a bar line or the tape measure (marked on the
  /// picture); nothing when no line is begun.
  std::optional<QPoint> LijnBeginPixel() const;
  /// Drops the first point of a line (Escape).
  void LijnLoslaten();
  /// True when the double click did what a double click does in the mode (a popup, a
  /// removal); false when it is one more click (a bar line's next node, the second click
  /// on the node its first click placed), which the release of its press then makes.
  bool DubbelKlik(QPoint p);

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

  // ---- portals for the 3D generation (geometrievenster2d_portaal.cpp) -------------------
  /// What the window serves: plain 2D input, portals copied into a 3D model (TForm113), or
  /// 2D frames placed in the 3D model (Kv2_3D_2Dschermen, whose coupling bars a saved
  /// portal then carries).
  enum class PortaalGeneratie { Geen, Portalen, Raamwerken };
  /// Called by the 3D generation after it opened the window: the portal buttons appear
  /// (read, save, coupled nodes, 3D supports), the model's nodes and bars are dropped so
  /// that the portal is drawn from scratch, and node input starts. The window states what
  /// its right and up are in 3D (PortaalAssen): by `richting`, the direction of the portal
  /// generation (0 X: the portal in a Y-Z plane, 1 Y: X-Z, 2 Z: X-Y); a frame to be placed
  /// is drawn in the X-Y plane.
  void ZetPortaalGeneratie(PortaalGeneratie soort, int richting = 2);
  PortaalGeneratie Portaal() const { return portaal_; }
  /// The 3D axes along which the drawing's right and up lie (0 X, 1 Y, 2 Z): by the portal's
  /// direction while a portal or frame is drawn (PortaalAssen), else X and Y.
  std::pair<int, int> TekenAssen() const;
  /// A model Y as the vertical ruler shows it: while a portal or frame is drawn for 3D,
  /// whose up is its positive axis, mirrored over the drawing's extents (and back: the
  /// mirror is its own inverse); else as it is.
  double VerticaalGetoond(double y) const;
  /// The statement of the drawing's axes in 3D, shown while the window serves a 3D
  /// generation.
  QLabel* PortaalAssen = nullptr;
  /// "Open 2D portal" of the 3D generation (TForm113): the window opened in portal mode on
  /// an empty portal, the 3D model kept aside meanwhile. When the window closes the 3D model
  /// comes back and the drawn (or read) portal goes to `generator`, if it is still open,
  /// through PortaalKlaar: its marked nodes count as its coupling bars (their sections those
  /// a portal file carries after the regular bars).
  static GeometrieVenster2D* OpenVoorPortaal(Document& document, const VensterDiensten& diensten,
                                             PortaalGeneratorVenster3D& generator, QMdiArea* werkblad, Shell& shell);
  /// "Open 2D window" of the 2D frames placed in 3D (TKv2_3D_2Dschermen): the window opened
  /// in its frames mode on an empty frame, the 3D model kept aside meanwhile. When the
  /// window closes the 3D model comes back and the drawn (or read) frame goes to `venster`,
  /// if it is still open, through RaamwerkGetekend.
  static GeometrieVenster2D* OpenVoorRaamwerken(Document& document, const VensterDiensten& diensten,
                                                RaamwerkenVenster3D& venster, QMdiArea* werkblad, Shell& shell);
  /// SpeedButton16: reads a portal file (".kp3"; appended when the name has no extension).
  void Inlezen2Dportaal1Click();
  /// SpeedButton17: saves the drawn portal; an existing file only after its question.
  void Bewaren2Dportaal1Click();
  /// SpeedButton18: coupled-node input on or off (the lattice is hidden while on).
  void DoorkoppelInvoerClick();
  /// SpeedButton21: 3D-support input on or off; SpeedButton19 fixed, SpeedButton20 spherical.
  void Oplegging3DInvoerClick();
  bool DoorkoppelInvoer() const;
  bool Oplegging3DInvoer() const;
  /// The portal file read or saved last (`PortaalBestandsNaam`), and whether the drawn
  /// portal was saved (`SavedPortaal2D`).
  std::string PortaalBestand;
  bool SavedPortaal2D = false;
  /// The portal changed since it was started, read or saved (`PortaalGewijzigd`).
  bool PortaalGewijzigd = false;
  /// Closing while it serves a portal generation: an unsaved, changed portal asks question
  /// 2088 (a frame for the frames window 2089); Yes saves it (Bewaren2Dportaal1Click), No
  /// forgets the portal file name.
  void PortaalBewarenBijSluiten();
  /// The portal file dialogs: `opslaan` or open, starting at `voorstel`; "" when cancelled.
  /// Tests replace it.
  std::function<std::string(bool opslaan, const std::string& voorstel)> portaalDialoog;

 signals:
  /// The window repainted (after every paint, for the tests).
  void Getekend();

 protected:
  void closeEvent(QCloseEvent* e) override;
  void resizeEvent(QResizeEvent* e) override;
  void keyPressEvent(QKeyEvent* e) override;

 private:
  friend class TekenVlak2D;
  // The steps of the constructor, in their order: each builds its part of the window and
  // connects its signals.
  void NeemRasterUitKnopen();
  void MaakMenu();
  QWidget* MaakWerkbalk();
  void MaakSteunSoorten();
  void MaakInvoerRegels();
  void VerbindWerkbalk();
  QWidget* MaakMarkeerKnoppen();
  void MaakAanpassing();
  void MaakTekenVlakEnKnoppen();
  void Indelen(QWidget* werkbalk, QWidget* markeren);
  void Render(QImage& beeld, QPoint venster);
  void NaTekenen();
  void PasBeeldAan();
  void ZetZoomLabel();
  void MuisNeer(QMouseEvent* e, QPoint p);
  void MuisBeweeg(QMouseEvent* e, QPoint p);
  void MuisOp(QMouseEvent* e, QPoint p);
  void Wiel(int delta);
  void ModusGewijzigd();
  void KnoppenBijwerken();
  std::optional<std::array<double, 2>> Wereld(QPoint p) const;
  OplegSoort2D GekozenSoort() const;
  std::string T(int n) const;
  void Fout(const std::exception& e);
  void MaakPortaalKnoppen(QWidget* balk);
  bool PortaalKlik(double x, double y);
  bool PortaalDubbelKlik(double x, double y);
  void PortaalKnoppenBijwerken();
  void LaatPortaalModiLos();     // coupled-node and 3D-support input released, as their clicks release them
  void LaatKnopenEnStavenLos();  // node and bar input released, as their clicks release them
  // The model and session of the window's document (an unqualified call in a member reads them).
  Model& model() const;
  Sessie& sessie() const;

  Document& document_;
  const VensterDiensten& diensten_;
  Shell& shell_;
  std::shared_ptr<const Model> getoond_;
  PlotToestand2D plot_;
  TekenUitkomst2D uitkomst_;
  ZoomStand zoom_;
  bool zoemen_ = false;
  bool staafSnapGetoond_ = false;  // the bar snap settings were shown once in this window
  std::optional<Rechthoek> nieuweZoom_;
  double aanpassing_ = 1;
  int markeerKnoop_ = 0, markeerStaaf_ = 0;
  int laatsteNieuweKnoop_ = 0;     // the node the last click placed (0: none)
  bool dubbelKlikGenomen_ = false;  // the press of a double click whose release is no click
  GeometrieInvoer2D invoer_;
  // Pointer state: the press, a node dragged, a bar whose properties are dragged, the
  // rubber line of a bar or the tape measure, and what the tape measure measured.
  QPoint pers_;
  bool gedrukt_ = false;
  int sleepKnoop_ = 0;
  bool sleepBegonnen_ = false;
  int kopieerVan_ = 0;
  std::optional<QPoint> lijnEind_;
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
              *SpeedButton23 = nullptr, *SpeedButton24 = nullptr, *SpeedButton7 = nullptr, *SpeedButton14 = nullptr,
              *SpeedButton25 = nullptr, *SpeedButton10 = nullptr, *SpeedButton11 = nullptr, *SpeedButton12 = nullptr,
              *SpeedButton13 = nullptr, *SpeedButton15 = nullptr, *SpeedButton22 = nullptr;
  QWidget *DocPanel2 = nullptr, *Panel2 = nullptr, *Panel3 = nullptr;
  QLabel* Label3 = nullptr;
  QPushButton *UndoButton = nullptr, *RedoButton = nullptr;
  QAction *Opleggingen1 = nullptr, *Scharnierendestaafaansluitingen1 = nullptr,
          *Grafischeinvoeromtrekschijfelementen1 = nullptr;
  QAction *UITzoemen1 = nullptr, *Grafischeinvoerknopen1 = nullptr, *Grafischeinvoerstaven1 = nullptr,
          *Rasterinstellingen1 = nullptr;
  QSpinBox* UpDown1 = nullptr;
  QLineEdit* MaskEdit1 = nullptr;
  QLabel *Label1 = nullptr, *Label2 = nullptr;
  QPushButton *BitBtn1 = nullptr, *BitBtn2 = nullptr;
  PortaalGeneratie portaal_ = PortaalGeneratie::Geen;
  int portaalVlak_ = 2;  // the plane drawn in 3D: 0 Y-Z, 1 X-Z, 2 X-Y (texts 9100 + it)
  bool rasterVoorPortaalModus_ = true;
  QToolButton *SpeedButton16 = nullptr, *SpeedButton17 = nullptr, *SpeedButton18 = nullptr, *SpeedButton19 = nullptr,
              *SpeedButton20 = nullptr, *SpeedButton21 = nullptr;
  QWidget* DocPanel3 = nullptr;
  QAction *Inlezen2Dportaal1 = nullptr, *Bewaren2Dportaal1 = nullptr;
};

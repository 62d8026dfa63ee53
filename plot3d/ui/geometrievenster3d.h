#pragma once
// TPlotGeometrie3D: the 3D plot window. It draws the model in perspective through the 3D
// drawing engine (draw3d/tekening3d.h) and keeps the view between paints: the camera
// fields (view point, eye point, rotation vector, eye angle), zoom, pan, the plane views,
// the rotation of the eye, the case tabs with the choice between base cases and
// combinations and the load direction, the new-node entry, and Cancel, which puts back the
// model as it was when the window opened.
//
// Mode shapes (natural or buckling) come with their data through OpenEigenvormen; a
// natural mode swings on its own 50 ms timer (Timer2): each tick draws the cached still
// picture and the new frame over it. The amplitude scale (MaskEdit1, UpDown2) and the
// print command (SpeedButton12) belong to the window too.
//
// The window is opened on a document: it draws that document's model, and in result mode
// the results of its last calculation, read at every paint.
//
// Windows of other folders are reached through the window services it is made with
// (windows/ui/vensterdiensten.h): the bar properties of a clicked bar, the drawing options, and
// the per-bar and envelope windows that show a bar clicked in a result plot.

#include <QWidget>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "draw3d/resultaatplot3d.h"
#include "draw3d/tekening3d.h"
#include "model/model.h"
#include "plot3d/amplitudeschaal3d.h"
#include "plot3d/geometrieinvoer3d.h"

class Document;
class Shell;
struct VensterDiensten;
struct Sessie;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMdiArea;
class QMenuBar;
class QPainter;
class QPrinter;
class QSpinBox;
struct AlgemeneMethode;
class QPushButton;
class QSpinBox;
class QHBoxLayout;
class QVBoxLayout;
class QRadioButton;
class QSlider;
class QTabBar;
class QTimer;
class QToolButton;
class MenuKnop;
class PijlenKruis;
class QAction;
class TekenVlak3D;

/// A bar clicked in the whole-structure result plot (the result chooser open, a click
/// showing the bar rather than values at the mouse).
struct ResultaatStaafKlik3D {
  int staaf = 0;            ///< the bar, from 1
  int tab = -1;             ///< the per-bar window's quantity tab of the plot's quantity; −1: none
  bool basis = true;        ///< base cases (false: combinations) shown in the plot
  int geval = 0;            ///< the plot's case tab
  bool omhullend = false;   ///< graphical envelopes are drawn
};

class GeometrieVenster3D : public QWidget {
  Q_OBJECT
 public:
  /// One zoom step.
  static constexpr double ZoomStap3D = 1.25;

  /// Closes an open window and opens a new one on `document` for `Sessie::PlotType` in
  /// `werkblad` (or on its own without one).
  static GeometrieVenster3D* Open(Document& document, const VensterDiensten& diensten, QMdiArea* werkblad,
                                  Shell& shell);
  /// Opens a new window for plot type 7 with natural modes `vormen` ([mode][node]
  /// [component], from 1); with `animatie` they swing. `eigenWaarden`: λ = 1/ω² [s²] of
  /// mode j at j − 1, for the frequency in the title (none when empty).
  static GeometrieVenster3D* OpenEigenvormen(Document& document, const VensterDiensten& diensten, QMdiArea* werkblad,
                                              Shell& shell,
                                              std::shared_ptr<const EigenVormen3D> vormen, bool animatie,
                                              std::vector<double> eigenWaarden = {});
  /// Opens a new window for plot type 7 with the buckling modes of every base case (or
  /// combination, by the window's choice) of the critical load factors `knik`.
  static GeometrieVenster3D* OpenKnikvormen(Document& document, const VensterDiensten& diensten, QMdiArea* werkblad,
                                             Shell& shell,
                                             std::shared_ptr<const AlgemeneMethode> knik);

  GeometrieVenster3D(Document& document, const VensterDiensten& diensten, Shell& shell, QWidget* parent = nullptr);
  ~GeometrieVenster3D() override;

  /// Redraws the whole plot from the model.
  void FormPaint();
  /// The document the window shows.
  Document& document() const { return document_; }
  /// The window services it was made with (handed on to the windows it opens).
  const VensterDiensten& diensten() const { return diensten_; }
  /// Marks bar `staaf` (0-based) in red until a node is marked.
  void MarkeerAparteStaafInRood3D(int staaf);
  /// Stores the view into the model's PlotLayout3D.
  void BewarenOrientatiePlotten3D();

  // ---- commands -------------------------------------------------------------------------
  /// One zoom step in (×1.25); from a zoom of 15 on a warning instead.
  void InZoemenClick();
  /// One zoom step out, down to 1.
  void UitZoemenClick();
  /// The whole picture to the clipboard.
  void NaarKlembordClick();
  /// Rescaling: the automatic view again (no fixed camera field, no pan, no zoom), the
  /// whole model fitted in the window.
  void HerschalenClick();
  /// The plane views: looking down the Z axis (X-Y), along the Y axis (X-Z) or along the
  /// X axis (Y-Z), with an eye angle that shows the whole model.
  void VlakXYClick();
  void VlakXZClick();
  void VlakYZClick();
  void Pan(int richting);  // 0 up, 1 down, 2 left, 3 right
  /// Adds a node at the typed coordinates, free in all six directions; a node already at
  /// that place is named and nothing is added. The open tables end with their OK first
  /// and open again on the new node (a table that refuses its OK refuses the node).
  void NieuweKnoopClick();
  /// Cancel: asks, then puts back the model as it was when the window opened and closes;
  /// a window on an empty model that changed nothing closes without the question. The
  /// open tables end with their OK first and open again on the model put back; when one
  /// refuses, the window stays open and the model as it is.
  void AnnulerenClick();
  /// What the window shows (the plot kind, input or output, the mode shapes), as the window
  /// table names the parts of its help topic (its Help button, BitBtn2, and F1 open the
  /// part's).
  Q_INVOKABLE QString HelpOnderdeel() const;
  /// Room for the tool bar with every input panel it may show in this plot (the support
  /// kinds, the bar-load and nodal-load kinds, undo and redo), also those hidden now, so
  /// that a click on an input button finds its panel's buttons whole at the window's size.
  QSize sizeHint() const override;
  /// A case tab chosen: that case is drawn (a base case also becomes the current one), and
  /// the open 3D load tables, the per-bar window and the graphical load dialogs show it.
  void BelastingGevalClick();
  void RadioButtonClick(bool basis);
  /// A load direction chosen: the open point and arbitrary load tables turn to its page,
  /// the open bar-load dialogs show it, and the plot repaints.
  void RichtingClick();
  /// The hint of the case tabs: the description of the case or combination chosen (the
  /// earthquake case its own text); empty for modes.
  QString TabHint() const;
  /// The amplitude and section-height scale: a step of UpDown2, a typed MaskEdit1.
  void AmplitudeStapClick(int positie);
  void AmplitudeGetyptClick();
  /// The section scale (Panel15) shows exactly while section outlines are drawn (always
  /// for modes, where it is the amplitude scale).
  void DoorsnedePaneelVolgen();
  /// Print (SpeedButton12): asks for a printer and prints the plot on one page.
  void AfdrukkenClick();
  /// Prints the plot on `printer` (one page); false when the printer could not start.
  /// The print flags are cleared again in every case.
  bool Afdrukken(QPrinter& printer);
  /// One tick of the mode animation.
  void AnimatieStap();
  /// Starts (or stops) the rotation of the eye about axis 0 X, 1 Y, 2 Z.
  void Draai(int as, bool aan);
  /// One tick of the running rotation.
  void DraaiStap();

  // ---- state, for the tests -------------------------------------------------------------
  const Camera3D& Camera() const { return camera_; }
  Camera3D& Camera() { return camera_; }
  double ZoomFactor() const { return zoomFactor_; }
  const TekenUitkomst3D& LaatsteTekening() const { return uitkomst_; }
  /// The options of the next drawing.
  TekenOpties3D Opties() const;
  /// The drawing options that the settings, the model and its session give a picture
  /// `breedte` × `hoogte` px (font, file name, switches, scales, lattice, mode
  /// magnification); the window adds its own state (plot kind, case, direction, marked
  /// bar, modes), a report picture its request.
  static TekenOpties3D InstellingenOpties(const Model& m, const Sessie& s, int breedte, int hoogte);
  /// The size of the whole (zoomed) picture [px]: the scroll ranges go over it.
  QSize BeeldGrootte() const;
  /// The size of the view on the picture [px]: the drawing surface; the title band, the
  /// fonts and the symbols keep to it at every zoom.
  QSize ZichtGrootte() const;
  /// Draws the window's picture on a canvas of the view's size (also for tests): the
  /// structure magnified by the zoom and moved by the scroll position, the title band over it.
  TekenUitkomst3D TekenOp(Canvas& canvas);
  /// Applies the ten camera fields: each one that holds a number is fixed.
  void CameraVeldenToepassen();
  int DraaiAs() const { return draaiAs_; }
  int EigenModeNr() const { return eigenModeNr_; }
  bool AnimatieLoopt() const;
  const AnimatieFrames3D& Frames() const { return frames_; }
  double GetoondeFractie() const { return toonFractie_; }
  bool PrintenNaarPrinter() const { return printenNaarPrinter_; }
  bool Plot3DAfdrukken() const { return plot3DAfdrukken_; }

  // ---- result plots (plot types 3 and 6) ------------------------------------------------
  /// Shows or hides the case tabs and the case list (hidden while envelopes are drawn).
  void ZetGevalTabsZichtbaar(bool tabs, bool lijst);
  /// What the last result plot left (scale, records of the values at the mouse, notes).
  const ResultaatUitkomst3D& LaatsteResultaat() const { return resultaat_; }
  /// The deformation scale of the displacement plot (`SchaalFactorVervorming`).
  double SchaalFactorVervorming() const { return schaalVervorming_; }
  /// Proposes the automatic deformation scale of the shown case in Edit12, unless the
  /// scale of this case was already set (typed or proposed).
  void VervormingsSchaalVoorstellen();
  /// The text of the value under pixel `p` of the picture; empty when none is near.
  std::string WaardeBijPixel(QPoint p) const;
  /// The translations X, Y, Z of the node under pixel `p` of the displacement plot, for a
  /// combination the factored sum of its cases in every direction; empty when none.
  std::string VerplaatsingBijKnoop(QPoint p) const;
  /// The bar under pixel `p` of the whole-structure result plot that a click would show in
  /// the per-bar or envelope window (the result chooser open, its quantity not the support
  /// reactions, no values at the mouse); 0 when none.
  int ResultaatStaafOnderMuis(QPoint p) const;
  /// The bar of the result plot under the pointer at its last move, drawn over; 0 none.
  int ResultaatStaafGemarkeerd() const { return resultaatStaaf_; }
  /// The key number of the mode shown (plot type 7): its frequency, or the buckling mode's
  /// αcr; empty when there is none.
  std::string ModeSleutel() const;
  /// The result click (step R): a bar under `p` goes to the service ResultaatStaafAangeklikt3D; true when
  /// the click belonged to the result plot (nothing else runs then).
  bool ResultaatKlik(QPoint p);
  /// The hint of a load value under the mouse: the number, with " (global)" or " (local)"
  /// after a bar load; empty when it reads as 0.
  std::string LastWaardeTekst3D(const LastWaarde3D& w) const;

  // ---- graphical input ------------------------------------------------------------------
  /// The grid plane of the node input and its lattice (drawn while TweeDimVlak is set).
  VlakKeuze3D& Vlak() { return vlak_; }
  /// Node input on a lattice plane (FEMenuSpeedButton2) on, without its menu.
  void RasterInvoerAan();
  /// The node controls follow the node and bar count ("New node: n", the lists).
  void KnopenBijgewerkt();
  /// The engine of the graphical input (picks, steps, selections).
  GeometrieInvoer3D& Invoer() { return invoer_; }
  /// A click at pixel `p` of the picture (Shift held: the selection for Delete).
  void Klik(QPoint p, bool shift = false);
  /// A mouse move to pixel `p` with the left button held or not: the hint, the pointer,
  /// the rubber line, the zoom rectangle, turning the figure or a drag-and-drop copy.
  void MuisBeweging(QPoint p, bool links);
  /// The left (or right) button pressed and released at pixel `p`.
  void MuisNeer(QPoint p, bool links);
  void MuisOp(QPoint p, bool links);
  /// Undo and redo of the modes whose buttons are down (UndoButton, RedoButton, Ctrl+Z,
  /// Ctrl+Y); Delete removes the shift selection of bar or node input.
  void UndoClick();
  void RedoClick();
  void DeleteToets();
  /// The text of the image hint now.
  QString Hint() const;
  /// The line from the first pick to the pointer is drawn (bar input or the tape measure).
  bool RubberLijnActief() const;
  /// The zoom rectangle being dragged (empty when none).
  QRect ZoomRechthoek() const;

  // ---- the click dialogs (plot3d/ui/geometrievenster3ddialogen.cpp) ----------------------
  /// The load direction shown: 0 X, 1 Y, 2 Z, 3 all directions.
  int Richting() const;
  /// Chooses load direction `richting` (0 X, 1 Y, 2 Z, 3 all) as a click on it does, and
  /// redraws the plot, also when it was chosen already.
  void ZetRichting(int richting);
  /// The nodal-load kind chosen (SpeedButton19 .. SpeedButton24: 0 .. 5), -1 none.
  int KnoopLastSoort() const;
  /// A click dialog closed: the marks go and the plot repaints.
  void KlikDialoogGesloten();
  /// A click dialog wrote the model: the node controls, the open tables, the undo and redo
  /// buttons and the picture follow.
  void DialoogSchreef();
  /// Opens the portal generation (SpeedButton2, space generation).
  void RuimteGeneratieClick();
  /// While the portal generation is open: bar, support and spherical-hinge input
  /// (SpeedButton1, 3, 4) end and their buttons are disabled with hint 3136; false gives
  /// the buttons back with the hints they had.
  void InvoerKnoppenVergrendelen(bool vergrendeld);
  bool InvoerKnoppenVergrendeld() const { return invoerVergrendeld_; }
  /// Opens the 2D frames placed in 3D (SpeedButton25, TKv2_3D_2Dschermen).
  void RaamwerkenClick();
  /// While the frames window is open: its button and the portal generation's are off, and
  /// so are bar, support and spherical-hinge input; false gives them back.
  void RaamwerkenVensterOpen(bool open);
  /// The bars (0-based) drawn red, e.g. a generation of 2D frames; empty: none.
  void ZetStavenRood(std::vector<bool> rood);

 signals:
  /// The window repainted (after every paint, for the tests).
  void Getekend();

 protected:
  void closeEvent(QCloseEvent* e) override;
  void keyPressEvent(QKeyEvent* e) override;
  bool eventFilter(QObject* object, QEvent* e) override;

 private:
  friend class TekenVlak3D;
  // The steps of the constructor, in their order: each builds its part of the window and
  // connects its signals.
  void MaakMenu();
  QWidget* MaakWerkbalk();
  void MaakGrafischeInvoer(QHBoxLayout* balk);
  void MaakGevalKeuze();
  void MaakTekenVlak();
  void MaakNieuweKnoop();
  QWidget* MaakZijpaneel();
  QWidget* MaakLastRichting(QWidget* paneel);
  QWidget* MaakCamera(QWidget* paneel);
  QWidget* MaakLokaliseren(QWidget* paneel);
  QWidget* MaakDraaien(QWidget* paneel);
  QWidget* MaakPanEnSluiten(QWidget* paneel);
  void Indelen(QWidget* werkbalk, QWidget* zijpaneel);
  void HerstelBewaardBeeld();
  void Render(QImage& beeld, QPoint venster);
  void TekenAnimatieFrame(QPainter& p);
  void ZetEigenvormen(std::shared_ptr<const EigenVormen3D> vormen, bool knik);
  void VulModeTabs();
  void BouwAmplitudeEnAfdrukken();
  void ModeGekozen(int tab);
  void NaTekenen();
  void CameraVeldenBijwerken();
  void PasBeeldAan();
  void ZetZoomLabel();
  void ZoomNaar(double zoom);
  void VulTabs();
  void VenstersVolgenGeval(int tab, bool basis);
  void VlakOoghoek();
  void Dubbelklik(QPoint p);
  // The click dialogs: a bar-load or nodal-load dialog for a click in load input, the node
  // dialog or the value dialog for a double click; true when one opened (or was refused).
  bool OpenKlikDialoog(QPoint p);
  bool OpenDubbelklikDialoog(QPoint p);
  void BouwDialoogKnoppen(QWidget* balk);
  bool InvoerModus() const;
  void BouwInvoerKnoppen(QWidget* balk);
  std::vector<InvoerModus3D> Modi() const;
  void ModusGewijzigd(QToolButton* knop);
  void KnoppenBijwerken();
  void StandaardHintsTonen();
  /// The caption of plot kind `pt` without an input mode (`uitvoer`: the window shows
  /// results): the geometry, the loads, the force distribution, the displacements, or the
  /// mode shapes (`statisch`: the buckling modes of a static calculation, else the
  /// natural modes).
  static int PlotBijschrift(PlotSoort pt, bool uitvoer, bool statisch);
  /// The hint of the plot where the mouse finds nothing, for what decides it now: the plot
  /// kind, the input mode, base cases or combinations, an open per-bar window.
  int RustHint() const;
  void MaakInvoerMenu();
  /// Every open table ended with its OK, then `schrijf`, then the tables open again on the
  /// model; nothing written when a table refused. The picture and the lists follow.
  bool SchrijfModel(const std::function<void()>& schrijf);
  void NaWijziging();
  void TekenInvoerOver(QPainter& p);
  int GevalGetoond() const;
  StaafLastSoort3D LastSoort() const;
  void ZetHint(const QString& tekst, QPoint p);
  void VoerKopieUit();
  std::string T(int n) const;
  void BouwResultaatPanelen(QVBoxLayout* rechts);
  bool OplegreactiesGekozen() const;
  // The result diagrams of plot types 3 and 6 (none otherwise), then `titelband`, then
  // the result titles, legend and notes over it.
  void TekenResultaten(Canvas& canvas, const std::function<void()>& titelband);
  PlotVraag3D ResultaatVraag(PlotGrootheid3D g) const;
  ResultaatOpties3D ResultaatOpties() const;
  void Edit12Change();
  void UpDown3Changing(int p);
  void UpDown1Changing(int p);
  void Edit15Change();

  // The model and session of the window's document (an unqualified call in a member reads them).
  Model& model() const;
  Sessie& sessie() const;

  Document& document_;
  const VensterDiensten& diensten_;
  Shell& shell_;
  Model kopie_;                 // the model when the window opened, for Cancel
  bool zelfGewijzigd_ = false;  // this window changed the model
  Camera3D camera_;
  TekenUitkomst3D uitkomst_;
  double zoomFactor_ = 1;
  bool klaarOpenen_ = false;  // the first paint has fixed the automatic camera
  bool cameraGetoond_ = false;  // the camera fields show the camera of a paint
  bool invlakAfbeelden_ = false;
  bool vlakXY_ = false, vlakXZ_ = false, vlakYZ_ = false;
  int gemarkeerdeStaaf_ = -1;
  int tellers_[4] = {1, 1, 1, 1};
  int draaiAs_ = -1;
  OogRotatie rotatie_;
  // Mode shapes and their animation.
  std::shared_ptr<const EigenVormen3D> eigenVormen_;
  std::shared_ptr<const AlgemeneMethode> knik_;  // the buckling modes' factors, or null
  std::vector<double> eigenWaarden_;              // λ = 1/ω² of the natural modes [s²]
  bool knikvormen_ = false;
  bool animatie_ = false;  // `TMainForm.Animatie`
  int eigenModeNr_ = 1;
  bool animatieGestart_ = false;
  AnimatieFrames3D frames_;
  double toonFractie_ = 1;  // the frame over the still picture
  QTimer* animatieTimer_ = nullptr;
  AmplitudeSchaal3D amplitude_;
  // Printing.
  bool printenNaarPrinter_ = false, plot3DAfdrukken_ = false;
  VlakKeuze3D vlak_;

  QMenuBar* MainMenu1 = nullptr;
  TekenVlak3D* ScrollBox1 = nullptr;
  QWidget* Image1 = nullptr;
  QToolButton *SpeedButton8 = nullptr, *SpeedButton9 = nullptr, *SpeedButton10 = nullptr, *SpeedButton11 = nullptr,
              *SpeedButton7 = nullptr, *SpeedButton27 = nullptr, *SpeedButton28 = nullptr, *SpeedButton29 = nullptr;
  QAction* UITzoemen1 = nullptr;
  // The menu's geometry input: bars, space generation, supports with their two kinds, hinges.
  QAction *Staafinvoermode1 = nullptr, *Ruimtelijkegeneratie1 = nullptr, *Vasteondersteuning1 = nullptr,
          *Scharnierendeondersteuning1 = nullptr, *Invoerenscharnieren1 = nullptr;
  QString rustGetoond_;  // the idle hint last set by StandaardHintsTonen
  QLabel* Label9 = nullptr;
  QWidget *Panel2 = nullptr, *Panel5 = nullptr, *Panel7 = nullptr;
  QRadioButton *RadioButton1 = nullptr, *RadioButton2 = nullptr;
  QGroupBox* RadioGroup1 = nullptr;
  QRadioButton* richtingen_[4] = {};
  QTabBar* TabSet1 = nullptr;
  QComboBox *ComboBox3 = nullptr, *ComboBox1 = nullptr, *ComboBox2 = nullptr;
  QLineEdit* edits_[10] = {};  // Edit1 .. Edit10
  QPushButton* Button1 = nullptr;
  QLineEdit *Edit11 = nullptr, *Edit13 = nullptr, *Edit14 = nullptr;
  QSlider* TrackBar1 = nullptr;
  QTimer* draaiTimer_ = nullptr;
  QWidget* Panel15 = nullptr;
  QLineEdit* MaskEdit1 = nullptr;
  QSpinBox* UpDown2 = nullptr;
  QToolButton* SpeedButton12 = nullptr;
  QPushButton *BitBtn1 = nullptr, *BitBtn2 = nullptr, *BitBtn3 = nullptr, *BitBtn4 = nullptr, *BitBtn5 = nullptr,
              *BitBtn6 = nullptr, *BitBtn8 = nullptr;
  PijlenKruis* EnhRombButtons1 = nullptr;  // pan: up, left, down, right
  QTimer* panTimer_ = nullptr;             // a held arrow pans on, a step every 100 ms

  // Result plots: the displacement factor (Panel1) and the diagram scale (Panel6).
  ResultaatUitkomst3D resultaat_;
  double schaalVervorming_ = 0;
  bool edit12Gewijzigd_ = false;  // the factor of the shown case is set
  double vfvOorspr_ = 0;          // the factor at the first use of UpDown3 for this case
  QWidget *Panel1 = nullptr, *Panel6 = nullptr;
  QLineEdit *Edit12 = nullptr, *Edit15 = nullptr;
  QSpinBox *UpDown3 = nullptr, *UpDown1 = nullptr;
  MenuKnop* FEMenuSpeedButton2 = nullptr;  // node input on a plane (its menu chooses the plane)
  QToolButton* SpeedButton1 = nullptr;     // bar input

  // Graphical input: supports (SpeedButton3 with the kinds SpeedButton5 fixed and
  // SpeedButton6 pinned on Panel4), hinges (SpeedButton4), the tape measure (SpeedButton26),
  // member loads (SpeedButton13, kinds SpeedButton14-17 on Panel9), nodal loads
  // (SpeedButton18), undo and redo (Panel17).
  QToolButton *SpeedButton3 = nullptr, *SpeedButton4 = nullptr, *SpeedButton5 = nullptr, *SpeedButton6 = nullptr,
              *SpeedButton26 = nullptr, *SpeedButton13 = nullptr, *SpeedButton18 = nullptr;
  QToolButton* lastSoorten_[4] = {};  // SpeedButton14 .. SpeedButton17
  QWidget *Panel4 = nullptr, *Panel9 = nullptr, *Panel17 = nullptr;
  QWidget* Panel11 = nullptr;              // the nodal-load kinds
  QToolButton* knoopSoorten_[6] = {};      // SpeedButton19 .. SpeedButton24
  bool invoerVergrendeld_ = false;          // the portal generation is open
  QToolButton* SpeedButton2 = nullptr;     // space generation from 2D portals
  QToolButton* SpeedButton25 = nullptr;    // 2D frames placed in 3D
  std::vector<bool> stavenRood_;
  int gemarkeerdeKnoop_ = 0;               // the node of an open nodal-load dialog
  QToolButton *UndoButton = nullptr, *RedoButton = nullptr;
  GeometrieInvoer3D invoer_;
  QPoint muis_;                 // the last pointer position on the picture
  int resultaatStaaf_ = 0;      // the result plot's bar under the pointer, drawn over
  QString hint_;
  // A press of the left button: the zoom rectangle, turning, or a copy by drag and drop.
  bool muisKnopIngedrukt_ = false;
  bool rechthoek_ = false, draaien_ = false;
  QPoint muisNeer_, rechthoekEind_;
  Vector3 draaiBijNeer_;
  int kopieVanStaaf_ = -2, plakNaarStaaf_ = -2, kopieVanKnoop_ = -2, plakNaarKnoop_ = -2;
  bool staafEigenschappenKopieren_ = false, staafBelastingKopieren_ = false, knoopBelastingKopieren_ = false;
  int meetI_ = 0, meetJ_ = 0;   // the tape measure's last two nodes
};

/// Writes the preview picture of the 3D model just saved to `pad` (VoorbeeldBestand3D, in
/// the preview folder, never beside the model): the
/// geometry plot with the automatic view at the size of the open window (or 1000 × 700
/// px). A model with fewer than two nodes and no bar gets none; a picture that cannot be
/// written is reported (text 4906) and leaves the saved model as it is.
void SchrijfModelVoorbeeld3D(const Model& m, const std::string& pad, Shell& shell);

#pragma once
// TForm44: the 2D loads and results window. It draws the frame with what the main window's
// plot command chose (`Sessie::PlotType`, core/plotsoort.h): the bar loads or the node loads
// of the base case or combination of its tab; whole-structure results, deformations or mode
// shapes, influence lines (their plots come with the result plots). The tab bar and its
// drop-down choose the case, the radio buttons base cases or combinations (refused for a
// non-linear model); the magnification controls, the zoom (buttons, wheel, rubber band,
// right button back), printing, the clipboard copy and the drawing options (TForm48).
//
// The window is opened on a document and reads its results (and the model) at every paint,
// so an open load table, which edits the model in place, is seen at the next repaint, and
// a new calculation at the one after it; painting and closing change nothing in the model.

#include <QWidget>

#include <array>
#include <functional>
#include <optional>
#include <string>

#include "core/plotsoort.h"
#include "draw2d/eigenvormplot2d.h"
#include "draw2d/modeltekening2d.h"
#include "draw2d/plotcoordinaten.h"
#include "draw2d/raster2d.h"
#include "plot2d/belastingbediening.h"
#include "plot2d/ui/plotuitvoer2d.h"
#include "plot2d/zoomstand.h"

class BelastingInvoer2D;
class Document;
class Model;
struct Sessie;
class Shell;
struct VensterDiensten;
class QComboBox;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QMdiArea;
class QMenuBar;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QTabBar;
class QTimer;
class QToolButton;
class QAction;
class QFrame;
class QPainter;
class TekenVlak;

class BelastingPlotVenster2D : public QWidget {
  Q_OBJECT
 public:
  /// Opens a new window on `document` for `Sessie::PlotType` in `werkblad` (or on its own
  /// without one). `sluitOpen`: an open window is closed first. The main window hears
  /// through `diensten` that a window of this kind opened or closed (its menu items); the
  /// per-bar and envelope windows it opens get them too.
  static BelastingPlotVenster2D* Open(Document& document, const VensterDiensten& diensten, QMdiArea* werkblad,
                                      Shell& shell, bool sluitOpen = true);

  BelastingPlotVenster2D(Document& document, const VensterDiensten& diensten, Shell& shell,
                         QWidget* parent = nullptr);
  ~BelastingPlotVenster2D() override;

  /// Rebuilds tabs, captions and panels for the plot type (`FormActivate`).
  void Activeer();
  /// The redraw: the next paint renders the plot again.
  void FormPaint();
  /// A tab was chosen: its case, mode or influence line is shown.
  void TabKlik(int index);
  /// Base load cases (RadioButton1) or combinations (RadioButton2).
  void BasisGevallenClick();
  void CombinatiesClick();
  void InZoemenClick();
  void UitZoemenClick();
  /// Back to the whole plot (right mouse button).
  void ZoomTerug();
  void NaarKlembordClick();
  void AfdrukkenClick();
  void TekenOptiesClick();
  /// The Apply of the drawing options: the zoom to a rectangle ends, the plot repaints.
  void OptiesToegepast();

  // ---- state, for the dialogs and the tests ---------------------------------------------
  /// The document the window shows: its model and the results of its last calculation.
  Document& document() const { return document_; }
  PlotSoort PlotType() const { return plotType_; }
  bool Basis() const { return basis_; }
  /// The shown row (case or combination − 1).
  int Getoond() const;
  /// The hint of the case tabs in a static calculation without influence lines: the
  /// description of the base case or combination chosen; else empty.
  QString TabHint() const;
  /// What the window shows, as the window table names the parts of its help topic (F1 and
  /// the Help button open the part's): the bar loads, the node loads, the results; the
  /// deformations, mode shapes and influence lines while animated, after a natural-frequency
  /// calculation, after a static one with influence lines and after one without.
  Q_INVOKABLE QString HelpOnderdeel() const;
  double ZoomFactor() const { return zoom_.ZoomFactor; }
  bool Zoemen() const { return zoemen_; }
  /// The plot state of the last paint (the mapping of model points to pixels).
  const PlotToestand2D& Plot() const { return plot_; }
  bool Printen() const { return printen_; }
  double Aanpassing() const { return aanpassing_; }
  double VFVDyn() const { return vfvDyn_; }
  /// The magnification of the deformations and influence lines (`SchaalFactorVervorming`).
  double SchaalFactorVervorming() const { return schaalFactorVervorming_; }
  /// The part of the full magnification of the animation frame on the still picture
  /// (none before the first tick after a paint), and the error that stopped the animation.
  std::optional<double> AnimatieFractie() const { return animatieFractie_; }
  const std::string& AnimatieFout() const { return animatieFout_; }
  /// One frame of the mode-shape animation (a timer tick while animating).
  void AnimatieStap();
  bool Enveloppes() const { return enveloppes_; }
  /// The lattice and snap size of graphical input, from the nodes (never written to the
  /// model).
  const Raster2D& Raster() const { return raster_; }
  double SnapGrootte() const { return snap_; }
  /// The size of the whole (zoomed) image [px].
  QSize BeeldGrootte() const;
  /// Draws the window's plot on a canvas of the image's size (also for tests).
  TekenUitkomst2D TekenOp(Canvas& canvas, PlotToestand2D& plot, std::optional<Rechthoek> nieuweZoom);
  /// The seams of printing; tests replace them.
  PrintSeams print = PrintSeams::Standaard();

  /// The graphical load input (plot types 1 and 2).
  BelastingInvoer2D* Invoer() const { return invoer_; }
  /// The world point of image pixel `p` (the mouse), nothing before the first paint.
  std::optional<std::array<double, 2>> WereldPunt(QPoint p) const;
  /// The bar drawn over in red (a popup is open for it), and the node marked by a click;
  /// 0 for none. The window shows them; the model is not touched.
  void MarkeerStaaf(int staaf);
  void MarkeerKnoop(int knoop);
  /// The per-bar diagrams of bar `staaf` in this window's case and quantity (a bar click in
  /// the whole-structure results): the open per-bar window, or a new one. With graphical
  /// envelopes shown, the envelope window (TForm75) of the bar over the envelope's cases.
  void ToonStaafDiagrammen(int staaf);
  /// The bar under the pointer in a result plot (drawn over, a click shows it); 0 none.
  int StaafOnderMuis() const { return staafOnderMuis_; }
  /// How near the pointer must come to a bar's line to find it [px].
  static constexpr double kStaafPickTolerantie = 4;

 signals:
  /// The window repainted (after every paint, for the tests).
  void Getekend();

 protected:
  void closeEvent(QCloseEvent* e) override;
  void resizeEvent(QResizeEvent* e) override;
  void keyPressEvent(QKeyEvent* e) override;
  bool eventFilter(QObject* object, QEvent* e) override;

 private:
  friend class BelastingTekenVlak;
  friend class BelastingInvoer2D;
  // The steps of the constructor, in their order: each builds its part of the window and
  // connects its signals.
  void NeemRasterUitKnopen();
  void MaakMenu();
  QHBoxLayout* MaakWerkbalk();
  void MaakGevalKeuze();
  void MaakVergroting();
  void MaakDiagramAanpassing();
  void MaakGevalLabelsEnKnoppen();
  void MaakTekenVlak();
  void Indelen(QHBoxLayout* balk);
  void PanelenNaarBerekening();
  void Render(QImage& beeld, QPoint venster);
  void PasBeeldAan();
  void ZetZoomLabel(int tekst);
  void MuisNeer(QMouseEvent* e, QPoint p);
  void MuisBeweeg(QMouseEvent* e, QPoint p);
  void MuisOp(QMouseEvent* e, QPoint p);
  void MuisDubbel(QMouseEvent* e, QPoint p);
  void TekenMarkeringen(QPainter& p);
  void Wiel(int delta);
  void VoegTabToe(int n);
  void VergrotingGetypt(const QString& tekst);
  void VergrotingPijlKlik(int positie);
  void AanpassingGetypt(const QString& tekst);
  void AanpassingPijlKlik(int positie);
  void TimerTik();
  TekenUitkomst2D TekenVervormingOfLijnen(Tekenaar2D& t, const TekenOpties2D& o);
  void TekenAnimatieFrame(QPainter& p);
  std::string T(int n) const;
  void Fout(const std::exception& e, int locatie);  // 0: the advice text 4466
  // The model and session of the window's document (an unqualified call in a member reads them).
  Model& model() const;
  Sessie& sessie() const;

  Document& document_;
  const VensterDiensten& diensten_;
  Shell& shell_;
  PlotSoort plotType_ = PlotSoort::StaafBelastingen;
  bool basis_ = true;
  bool formBestaat_ = false;
  bool startForm_ = true;
  bool zoemen_ = false;
  bool printen_ = false;
  bool enveloppes_ = false;
  int zBelGevVasthouden_ = 0;
  int eigenMode_ = 1;
  double vfvDyn_ = 0;
  double vfvOorspr_ = 0;
  double schaalFactorVervorming_ = 0;
  bool vergrotingGezet_ = false;  ///< `Edit1Gewijzigd`: the factor is set; none is proposed
  EigenvormAnimatie2D animatie_;
  std::optional<double> animatieFractie_;
  std::string animatieFout_;
  double aanpassing_ = 1.0;
  /// The result-diagram magnification arrow (UpDown1): its clicks are this window's, its
  /// base is kept from one window to the next (Instellingen::Vensters.AanpassingBasis2D).
  AanpassingPijl aanpassingen_;
  void ZetAanpassingBasis(double basis);
  int regenboogVorig_ = 3;
  Raster2D raster_;
  double snap_ = 0;
  ZoomStand zoom_;
  PlotToestand2D plot_;
  std::optional<Rechthoek> nieuweZoom_;
  bool rechthoekBezig_ = false;
  QPoint anker_;
  std::optional<QRect> rubberband_;

  QMenuBar* MainMenu1 = nullptr;
  QAction *INzoemen1 = nullptr, *UITzoemen1 = nullptr, *NaarKlembord1 = nullptr, *tekenopties1 = nullptr,
          *NaarPrinter1 = nullptr;
  TekenVlak* ScrollBox1 = nullptr;
  QWidget* Image1 = nullptr;
  QTabBar* TabSet1 = nullptr;
  QComboBox* ComboBox1 = nullptr;
  QFrame* Bevel1 = nullptr;
  QLabel *Label1 = nullptr, *Label2 = nullptr, *Label3 = nullptr, *Label7 = nullptr;
  QWidget *Panel1 = nullptr, *Panel4 = nullptr, *Panel6 = nullptr, *DocPanel3 = nullptr;
  QRadioButton *RadioButton1 = nullptr, *RadioButton2 = nullptr;
  QLineEdit *Edit1 = nullptr, *MaskEdit1 = nullptr;
  QSpinBox *UpDown1 = nullptr, *UpDown2 = nullptr;
  QToolButton *SpeedButton1 = nullptr, *SpeedButton2 = nullptr, *SpeedButton3 = nullptr, *SpeedButton4 = nullptr,
              *SpeedButton5 = nullptr;
  QPushButton *BitBtn1 = nullptr, *BitBtn2 = nullptr;
  QTimer* Timer1 = nullptr;
  BelastingInvoer2D* invoer_ = nullptr;
  int gemarkeerdeStaaf_ = 0;
  int gemarkeerdeKnoop_ = 0;
  int staafOnderMuis_ = 0;
};

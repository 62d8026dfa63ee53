#pragma once
// The graphical load input of the 2D loads window (TForm44): the bar-load and node-load
// input modes with their kind and direction buttons and menu items, the picks under the
// mouse, the popups a click opens, the drag-copy of a bar's or node's loads onto another,
// and undo and redo of all of it per base case and kind (plot2d/grafischeinvoer2d.h).
//
// Every graphical change of the model first ends an open load table of that kind with its
// OK; when the table refuses, the change is refused with the table's message and nothing
// is written. So no table's Cancel ever takes back a graphical edit.
//
// A node clicked in node-load input is marked in the window (never in the model) until the
// double click that opens its popup.

#include <QObject>
#include <QPoint>
#include <QPointer>

#include <array>
#include <set>
#include <string>
#include <tuple>

#include "core/plotsoort.h"
#include "loads2d/staafbelastinglijst.h"
#include "plot2d/grafischeinvoer2d.h"

class BelastingPlotVenster2D;
class Document;
class KnoopBelastingPopup2D;
class QAction;
class QCursor;
class QHBoxLayout;
class QLabel;
class QMenu;
class QMenuBar;
class QPushButton;
class QToolButton;
class QWidget;
class Shell;
class StaafBelastingPopup2D;
class WillekeurigeBelastingPopup2D;

class BelastingInvoer2D : public QObject {
  Q_OBJECT
 public:
  /// Makes the input controls of `venster`: the two mode buttons on `gereedschap`, the
  /// kind bars, the drag hint and the undo and redo buttons on `balk`, the menus on `menu`.
  BelastingInvoer2D(Document& document, BelastingPlotVenster2D& venster, Shell& shell, QMenuBar* menu, QHBoxLayout* gereedschap,
                    QHBoxLayout* balk);
  ~BelastingInvoer2D() override;

  // ---- modes ------------------------------------------------------------------------------
  /// SpeedButton10 pressed (bar-load input on or off) and SpeedButton6 (node-load input).
  void StaafInvoerClick();
  void KnoopInvoerClick();
  /// A kind button or its menu item; a direction button or its menu item (0 X, 1 Y, 2 M).
  void KiesSoort(StaafLastSoort2D soort);
  void KiesRichting(int richting);
  void SluitStaafInvoer();
  void SluitKnoopInvoer();
  /// The plot type changed: which mode button and menu the window shows.
  void PlotTypeGewijzigd(PlotSoort plotType);
  bool StaafInvoerAan() const;
  bool KnoopInvoerAan() const;
  /// The chosen kind of bar load (distributed when none is down).
  StaafLastSoort2D Soort() const;
  /// The chosen direction of node load, -1 when none.
  int Richting() const;
  /// The base case of the input (from 1): the shown tab.
  int Geval() const;

  // ---- mouse ------------------------------------------------------------------------------
  /// True when the press was taken by the input (a bar or node under the mouse): no
  /// rubber band then.
  bool MuisNeer(QPoint p, Qt::MouseButton knop);
  bool MuisBeweeg(QPoint p, Qt::MouseButtons knoppen);
  bool MuisOp(QPoint p, Qt::MouseButton knop);
  void MuisDubbel(QPoint p);

  // ---- what a click or a drag does (also for the tests) -----------------------------------
  /// Opens the popup of the chosen kind for bar `staaf`, replacing an open one of that kind.
  void StaafKlik(int staaf);
  /// Marks node `knoop` for the chosen direction; the double click opens its popup.
  void KnoopKlik(int knoop);
  void KnoopDubbelKlik(int knoop);
  /// The loads of the chosen kind of bar `van` copied onto bar `naar`. False when refused.
  bool SleepStaafKopie(int van, int naar);
  bool SleepKnoopKopie(int van, int naar);

  void UndoButtonClick();
  void RedoButtonClick();
  /// Another case was chosen: the buttons follow it and open popups are rebuilt for it.
  void GevalGewisseld();
  /// Closes every popup (the window closes).
  void SluitPopups();

  // ---- for the popups -----------------------------------------------------------------------
  /// Before a graphical change of kind `soort` (a bar-load kind's value, or
  /// kInvoerKnoopBelasting): every open table of that kind ended with its OK. False when one refused.
  bool BeeindigTabellen(int soort);
  /// A change was made: recorded for undo, the buttons set, the plot redrawn.
  void Vastleggen(int soort, int geval, GrafischeStap stap);
  BelastingPlotVenster2D& Venster() { return v_; }
  Shell& shell() { return shell_; }
  /// The node marked by the last click for (case, node, direction).
  bool Gemarkeerd(int geval, int knoop, int richting) const { return markering_.count({geval, knoop, richting}) > 0; }

  // Controls (objectName = the member's name).
  QToolButton* SpeedButton10 = nullptr;  // bar-load input
  QToolButton* SpeedButton6 = nullptr;   // node-load input
  std::array<QToolButton*, kIngevoerdeStaafLastSoorten2D> SoortKnop{};  // SpeedButton11 and on, by kind (value − 1)
  std::array<QToolButton*, 3> RichtingKnop{};   // SpeedButton7 .. SpeedButton9
  QWidget* DocPanel1 = nullptr;  // node-load directions
  QWidget* DocPanel2 = nullptr;  // bar-load kinds
  QWidget* Panel2 = nullptr;     // drag-and-drop hint
  QLabel* Label6 = nullptr;
  QWidget* Panel3 = nullptr;     // undo and redo
  QPushButton* UndoButton = nullptr;
  QPushButton* RedoButton = nullptr;
  QMenu* GrafischeinvoerStaafbel1 = nullptr;
  QMenu* GrafischeinvoerKnoopbelastingen1 = nullptr;
  std::array<QAction*, kIngevoerdeStaafLastSoorten2D> SoortItem{};  // Verdeeldebelasting1 .. by kind (value − 1)
  std::array<QAction*, 3> RichtingItem{};    // Xrichting1, Yrichting1, Moment1
  QAction* Sluiteninvoerstaafbelastingen1 = nullptr;
  QAction* Sluiteninvoerknoopbelastingen1 = nullptr;
  std::array<QPointer<StaafBelastingPopup2D>, 6> StaafPopup;  // TForm62 .. TForm67
  QPointer<WillekeurigeBelastingPopup2D> WillekeurigPopup;     // TForm90
  QPointer<KnoopBelastingPopup2D> KnoopPopup;                  // TForm61

 private:
  void ZetKnoppen();
  void ZetCursorEnHint(int staaf, int knoop);
  std::string T(int n) const;
  bool BasisGevallen() const;
  std::array<double, 2> Wereld(QPoint p, bool& ok) const;
  void Fout(const std::exception& e);

  Model& model() const;
  Document& document_;
  BelastingPlotVenster2D& v_;
  Shell& shell_;
  GrafischeUndoRedo2D undo_;
  std::set<std::tuple<int, int, int>> markering_;
  // Drag-copy: the source and target (from 1; 0 unset), and whether a drag is under way.
  int vanStaaf_ = 0, naarStaaf_ = 0, vanKnoop_ = 0, naarKnoop_ = 0;
  int persStaaf_ = 0, persKnoop_ = 0;  // under the mouse at the press
  bool linksIngedrukt_ = false;
  bool slepen_ = false;
};

/// The cursor of an input kind: 110 .. 116 bar loads by kind, 117 .. 119 node loads by
/// direction (pictures of our own).
QCursor InvoerCursor(int nummer);

#pragma once
// TRekenVoorbeelden3D: the 3D examples window. Three examples, each with a small picture of
// its model: the arch bridge (built in memory), the industrial workshop and the power pylon
// (the files "IndustrialWorkshop.k3i" and "PowerPylon.k3i" in the examples folder). OK
// loads the chosen one as an unsaved example that may be calculated without being saved.
//
// The main window's example command opens it (closing an open one first) when the choice
// window chose a 3D example:
//
//   TRekenVoorbeelden3D::Haken haken;
//   haken.NaLaden = [this] { /* AlleInvoerChecked, menus, AlleSchermensluiten1Click,
//                               InstellenMenuCodes(true), UpdateMainform, MenuInstellen3D,
//                               ToolButton7Click */ };
//   haken.SluitPlotGeometrie3D = [this] { /* close the 3D plot window when open */ };
//   (new Voorbeelden3DVenster(document, shell, haken))->show();
//   sessie().Databestand = text 301 ("Example.K3I");
//
// The program mode stays the model's while the window is open: an example loaded replaces
// the model with a 3D one, and when none is loaded (Cancel, the close box, a file that
// cannot be opened) model and mode are as they were, so that the 3D program never reads a
// 2D model.

#include <QWidget>
#include <functional>
#include <string>

class InvoerDocument;
class Model;
class QFrame;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;
class Shell;
struct Sessie;
struct VoorbeeldSchets;

class Voorbeelden3DVenster : public QWidget {
  Q_OBJECT
 public:
  /// What the window asks of the main window; an empty hook is skipped.
  struct Haken {
    std::function<void()> NaLaden;               ///< the main window's part after a load
    std::function<void()> SluitPlotGeometrie3D;  ///< close the 3D plot window when open
  };


  /// `voorbeeldenMap` is the examples folder; empty: the setting ExampleDirectory, by
  /// default the examples that come with the program.
  Voorbeelden3DVenster(InvoerDocument& document, Shell& shell, Haken haken = {}, std::string voorbeeldenMap = {},
                       QWidget* parent = nullptr);
  ~Voorbeelden3DVenster() override;

  QGroupBox* RadioGroup1;
  QRadioButton* Items[3];
  QPushButton* BitBtn1;  ///< OK
  QPushButton* BitBtn3;  ///< Cancel
  QPushButton* BitBtn2;  ///< Help, not shown
  QFrame* Panel1;
  QLabel* Image1;
  QLabel* Image2;
  QLabel* Image3;

  /// The chosen item (0 arch bridge, 1 industrial workshop, 2 power pylon).
  int ItemIndex() const;
  void ZetItemIndex(int index);

  /// Loads the example file `FileName` from the examples folder; Error is set when it could
  /// not be loaded.
  void LaadVoorbeeldBestand(bool& Error, const std::string& FileName);

  /// OK: load the chosen example, finish it as an example, say so, close.
  void OKClick();

  /// Shows only the chosen example's picture.
  void VoorbeeldClick();

 protected:
  void closeEvent(QCloseEvent* e) override;

 private:
  // The model and session of the window's document (an unqualified call in a member reads them).
  Model& model() const;
  Sessie& sessie() const;

  InvoerDocument& document_;
  Shell& shell_;
  Haken haken_;
  std::string map_;
  bool geladen_ = false;
  bool gesloten_ = false;
};

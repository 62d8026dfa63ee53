#pragma once
// TForm114: "Options for plotting the GEOMETRY " of the 3D plots: numbering, local axes, the
// direction of the Z axis, supports and hinges, hatching and rainbow colours, the lattice
// and its point counts, the section outline of bars, whole-screen fitting, axis marks, load
// scaling and values, result arrows, the number format, the clipboard format, anti-aliased
// lines, what a drag with the mouse does, the fixed font, the printing direction and the
// colour mode of plots for the report.
//
// Some options take effect at once when clicked; the others only at Apply ("Pas toe"),
// which takes them over, stores them and repaints the 3D plot window. Close stores the
// options as they are in memory, so a box of the second kind changed without Apply is
// dropped. A box that a plot kind disables (the lattice and the section outline outside the
// geometry plot) is not taken over: its option stays as it was.

#include <QDialog>
#include <array>

#include "windows/ui/veldrijen.h"

class InvoerDocument;
class Model;
class Sessie;
class Shell;
class QCheckBox;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QToolButton;
class QWidget;

class TekenOptiesVenster3D : public QDialog {
  Q_OBJECT
 public:

  /// Closes an open dialog and opens a new one over `eigenaar`; `voorEditor`: opened by the
  /// report editor (the colour mode shows unless the clipboard takes vector pictures).
  static TekenOptiesVenster3D* Open(InvoerDocument& document, QWidget* eigenaar, Shell& shell, bool voorEditor = false);
  TekenOptiesVenster3D(InvoerDocument& document, QWidget* eigenaar, Shell& shell, bool voorEditor);
  ~TekenOptiesVenster3D() override;

  /// Apply: the options taken over and stored, the lattice counts read, the direction of
  /// the Z axis applied to the 3D plot window, which repaints (without one the dialog closes).
  void ToepassenClick();
  /// Close: the options in memory stored, the dialog closed.
  void SluitenClick();
  /// The font dialog: a chosen font becomes the fixed plot font, a cancelled one switches the
  /// fixed font off; stored either way.
  void FontClick();
  /// One step of the lattice count of axis `as` (0 X, 1 Y, 2 Z) up or down (2 .. 100).
  void RasterStap(int as, int stap);

  QCheckBox* CheckBox(int n) const { return vakken_[static_cast<std::size_t>(n)]; }
  QGroupBox *GroupBox1 = nullptr, *GroupBox2 = nullptr, *RadioGroup1 = nullptr;
  QWidget *Panel1 = nullptr, *Panel3 = nullptr;
  std::array<QLineEdit*, 3> edits_{};       // Edit1 .. Edit3
  std::array<QToolButton*, 6> pijltjes_{};  // UpDown1Up, UpDown1Down, ..., UpDown3Down
  QRadioButton *RadioButton1 = nullptr, *RadioButton2 = nullptr, *RadioButton3 = nullptr, *RadioButton4 = nullptr,
               *RadioButton5 = nullptr, *RadioButton6 = nullptr;
  QRadioButton* kleuren_[2] = {};
  QPushButton *BitBtn1 = nullptr, *BitBtn2 = nullptr, *BitBtn3 = nullptr, *BitBtn4 = nullptr;

 private:
  // The steps of the constructor.
  void LeesOpgeslagenOpties();
  void MaakOpties();
  void MaakRaster();
  void VolgPlotSoort();
  void MaakKleurEnKnoppen();
  void Indelen();
  void VerbindDirecteOpties();

  void OptiesOvernemen();
  bool InstellingenBewaren();
  void OmgekeerdeZAsToepassen();
  void SectieKeuzeVolgen();
  // The model and session of the window's document (an unqualified call in a member reads them).
  Model& model() const;
  Sessie& sessie() const;

  InvoerDocument& document_;
  Shell& shell_;
  bool voorEditor_;
  VeldRijen rijen_;
  std::array<QCheckBox*, 23> vakken_{};  // CheckBox1 .. CheckBox22 (entry 0 unused)
};

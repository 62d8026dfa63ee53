#pragma once
// TForm45: "Options for plotting the GEOMETRY": what the geometry plot shows (numbers, the
// whole window, local axes, section depths and how), the number format, the printing
// direction, the clipboard format, anti-aliasing and the font. Apply takes the options
// over, stores them and repaints the geometry window.

#include <QDialog>

#include "plot2d/ui/plotoptiekader2d.h"
#include "windows/ui/veldrijen.h"

class Shell;
class QCheckBox;
class QRadioButton;

class Document;
class Sessie;

class PlotOptiesVenster2D : public QDialog {
  Q_OBJECT
 public:
  /// Closes an open dialog and opens a new one beside the geometry window.
  static PlotOptiesVenster2D* Open(const Document& document, QWidget* eigenaar, Shell& shell);
  PlotOptiesVenster2D(const Document& document, QWidget* eigenaar, Shell& shell);
  ~PlotOptiesVenster2D() override;

  /// Takes the options over, stores them and repaints the geometry window.
  void ToepassenClick();
  /// The font dialog: a chosen font becomes the plot font; a cancelled dialog gives the
  /// plot its automatic font size again. Stored and repainted either way.
  void FontClick();

 private:
  const Sessie& sessie() const;
  const Document& document_;
  // The steps of the constructor.
  void MaakOpties();
  void Indelen();
  void VerbindDirecteOpties();
  void Bewaar();
  Shell& shell_;
  VeldRijen rijen_;
  PlotOptieKnoppen2D knoppen_{};
  QCheckBox *CheckBox1, *CheckBox2, *CheckBox3, *CheckBox4, *CheckBox7, *CheckBox8, *CheckBox9, *CheckBox10,
      *CheckBox20;
  QRadioButton *RadioButton1, *RadioButton2, *RadioButton3, *RadioButton4;
};

#pragma once
// TForm48: "Options for plotting" of the 2D loads and results window: node and bar
// numbers, the whole window, values, hatching and rainbow colours (whole-structure
// results), one scale for all load cases, the number format, the clipboard format,
// anti-aliasing, the font, the printing direction and, for the report editor, colours or
// grey shades. Some choices act at once, the others on Apply, which stores them and
// repaints the loads and results window.

#include <QDialog>
#include <QFont>

#include <functional>
#include <optional>

#include "plot2d/ui/plotoptiekader2d.h"
#include "windows/ui/veldrijen.h"

class Shell;
class QCheckBox;
class QRadioButton;
class QWidget;

class Document;
class Model;
class Sessie;

class BelastingPlotOptiesVenster2D : public QDialog {
  Q_OBJECT
 public:
  /// Closes an open dialog and opens a new one owned by `eigenaar`; `voorEditor`: it serves
  /// the report editor (no Close button, the colour choice of the pictures shown).
  static BelastingPlotOptiesVenster2D* Open(const Document& document, QWidget* eigenaar, Shell& shell,
                                            bool voorEditor = false);
  BelastingPlotOptiesVenster2D(const Document& document, QWidget* eigenaar, Shell& shell, bool voorEditor = false);
  ~BelastingPlotOptiesVenster2D() override;

  /// Takes the Apply choices over, stores them and repaints the loads and results window
  /// (closes the dialog when that window is not open).
  void ToepassenClick();
  /// The font dialog: a chosen font becomes the fixed plot font; a cancelled dialog
  /// changes nothing.
  void FontClick();

  /// The font dialog; tests replace it. Nothing when cancelled.
  std::function<std::optional<QFont>(const QFont&, QWidget*)> kiesFont;

 protected:
  void closeEvent(QCloseEvent* e) override;

 private:
  const Model& model() const;
  const Sessie& sessie() const;
  const Document& document_;
  // The steps of the constructor.
  void MaakOpties();
  void VolgBerekening();
  void Indelen();
  void VerbindDirecteOpties();
  Shell& shell_;
  const bool voorEditor_;  // serves the report editor
  VeldRijen rijen_;
  PlotOptieKader2D kader_{};
  QCheckBox *CheckBox1, *CheckBox2, *CheckBox3, *CheckBox4, *CheckBox5, *CheckBox6, *CheckBox7, *CheckBox8, *CheckBox9,
      *CheckBox10, *CheckBox20;
  QRadioButton *RadioButton1, *RadioButton2;
};

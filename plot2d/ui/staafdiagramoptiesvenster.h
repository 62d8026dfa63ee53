#pragma once
// TForm52: "Options for plotting" of the per-bar diagram window: node and bar numbers and
// values of the combination bar, hatching and rainbow colours, the clipboard format, the
// font and, for the report editor, colours or grey shades. The clipboard format, the fixed
// font and the colour choice act at once; the rest on Apply, which repaints the per-bar
// window and closes the dialog. The per-bar window that opens it hands it what it reads and
// changes there (StaafDiagramOptiesVenster::Diagram); the report editor hands it nothing.

#include <QDialog>
#include <QFont>

#include <functional>
#include <optional>

#include "plot2d/ui/plotoptiekader2d.h"
#include "windows/ui/veldrijen.h"

class Shell;
class QCheckBox;

class StaafDiagramOptiesVenster : public QDialog {
  Q_OBJECT
 public:
  /// What the dialog reads and changes of the per-bar diagram window that opens it (its
  /// owner, which outlives it).
  struct Diagram {
    /// The series window is open: the choices of the series (CheckBox1 to CheckBox3) can
    /// be made.
    bool reeks = false;
    /// The window's "values shown" switch; null: none (the report editor).
    bool* waardenWeergeven = nullptr;
    /// Repaints the window after Apply.
    std::function<void()> herteken;
  };

  /// Closes an open dialog and opens a new one owned by `eigenaar`, serving `diagram`;
  /// `voorEditor`: it serves the report editor (no Close button, the colour choice of the
  /// pictures shown).
  static StaafDiagramOptiesVenster* Open(QWidget* eigenaar, Shell& shell, Diagram diagram, bool voorEditor = false);
  StaafDiagramOptiesVenster(QWidget* eigenaar, Shell& shell, Diagram diagram, bool voorEditor = false);
  ~StaafDiagramOptiesVenster() override;

  /// Takes the choices over, stores hatching and rainbow colours, repaints the per-bar
  /// window and closes (unless the echo was written).
  void ToepassenClick();
  /// The font dialog: a chosen font becomes the fixed plot font; a cancelled one changes
  /// nothing.
  void FontClick();
  /// The font dialog; tests replace it. Nothing when cancelled.
  std::function<std::optional<QFont>(const QFont&, QWidget*)> kiesFont;

 protected:
  void showEvent(QShowEvent* e) override;
  void closeEvent(QCloseEvent* e) override;

 private:
  Shell& shell_;
  const Diagram diagram_;
  const bool voorEditor_;  // serves the report editor
  VeldRijen rijen_;
  PlotOptieKader2D kader_{};
  QCheckBox *CheckBox1, *CheckBox2, *CheckBox3, *CheckBox4, *CheckBox5, *CheckBox8, *CheckBox10;
};

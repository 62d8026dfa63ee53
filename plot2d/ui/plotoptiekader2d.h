#pragma once
// The frame the two option dialogs of the 2D plots share (TForm48 of the loads and results
// window, TForm52 of the per-bar diagrams): the colours or grey shades of a plot taken into
// the report, the buttons Apply, Font, Close and Help, the two boxes that act at once (the
// clipboard format and the fixed font) and the choice of the fixed font.

#include <QFont>

#include <functional>
#include <optional>

#include "windows/ui/fontkeuze.h"
#include "windows/ui/veldrijen.h"

class QCheckBox;
class QDialog;
class QGroupBox;
class QHBoxLayout;
class QPushButton;
class QRadioButton;
class QWidget;

struct PlotOptieKnoppen2D {
  QPushButton *BitBtn1, *BitBtn4, *BitBtn2, *BitBtn3;  // Apply, Font, Close, Help

  /// The row of the four buttons, in that order, for the foot of the dialog.
  QHBoxLayout* Rij() const;
};

/// The buttons Apply (default), Font, Close (connected to close) and Help (the help of
/// `dialoog`), in `dialoog`.
PlotOptieKnoppen2D MaakPlotOptieKnoppen2D(QDialog* dialoog);

struct PlotOptieKader2D : PlotOptieKnoppen2D {
  QGroupBox* Panel3;  // colours or grey shades, for the report editor
  QRadioButton* RadioKleuren;
  QRadioButton* RadioGrijs;
};

/// Builds the frame in `dialoog`: Panel3 shows when the dialog serves the report editor
/// (`voorEditor`) and the clipboard does not take vector pictures; Close is hidden for the
/// report editor; Help opens the help of `dialoog`. Connects the colour choice (it acts at
/// once).
PlotOptieKader2D MaakPlotOptieKader2D(QDialog* dialoog, bool voorEditor);

/// The rows the geometry and the loads option dialogs share, made before and after their
/// own: node numbers, bar numbers and the whole window (CheckBox1 .. CheckBox3, taken over at
/// Apply); the number format, the clipboard format, anti-aliased lines and the fixed font
/// (CheckBox9, 8, 20, 10; all but the lines act at once).
std::vector<VeldRij> NummerRijen2D();
std::vector<VeldRij> OpmaakRijen2D();

/// The boxes that act at once and are stored at once: the clipboard's vector format
/// (`klembord`, which also shows or hides Panel3 when the dialog serves the report editor)
/// and the fixed font.
void VerbindDirecteVakken2D(QDialog* dialoog, QCheckBox* klembord, QCheckBox* font, QGroupBox* Panel3,
                            bool voorEditor);

/// Font: the plot font from `kies` becomes the fixed font, stored, and `fontVak` ticked; a
/// cancelled dialog changes nothing.
void KiesPlotFont2D(const std::function<std::optional<QFont>(const QFont&, QWidget*)>& kies, QWidget* ouder,
                    QCheckBox* fontVak);

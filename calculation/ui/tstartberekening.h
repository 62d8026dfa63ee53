#pragma once
// TStartBerekening: the start-calculation dialog. It shows the settings the calculation
// kind needs (node renumbering; for non-linear kinds the base load case, load factor and
// break-off error) and its OK runs the whole calculation road through the program's
// Berekeningsweg (calculation/berekeningsweg.h): the progress window, whose abort button
// sets the road's stop request, the echo, the solver and the result tables; then the
// report on screen, the recent output files and the fading notice (not after a stop). The
// road works on a copy of the model; the model in memory is never changed by a
// calculation.

#include <QWidget>
#include <functional>
#include <string>

#include "calculation/berekeningsweg.h"

class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QMdiArea;
class QPushButton;
class Shell;

class TStartBerekening : public QWidget {
  Q_OBJECT
 public:
  /// The open dialog, or null while none is open.
  static TStartBerekening* StartBerekening;

  /// What the dialog needs of the main window.
  struct Omgeving {
    Shell* shell = nullptr;            ///< must outlive the dialog
    /// The program's calculation road: runs the calculation and keeps its results and
    /// stop request. Must outlive the dialog.
    Berekeningsweg* weg = nullptr;
    QMdiArea* werkblad = nullptr;      ///< where the progress window and the editor open
    std::string UitvoerFile;           ///< the output report the road writes
    /// Called after a calculation that ended with results (menus for a static result,
    /// recent-file menu). May be empty.
    std::function<void()> naStatischeBerekening;
    /// Shows the report; by default OpenenUitvoerInTekstVerwerker.
    std::function<void(const std::string&)> toonRapport;
  };

  /// Creates the dialog in `omgeving.werkblad` (top-level when null) and shows it.
  static TStartBerekening* Open(Omgeving omgeving);

  explicit TStartBerekening(Omgeving omgeving, QWidget* parent = nullptr);
  ~TStartBerekening() override;

  /// How the last confirmation ended (Mislukt before any).
  BerekeningsAfloop LaatsteAfloop() const { return afloop_; }

  /// OK: runs the road.
  void BitBtn1Click();
  /// Cancel: closes the dialog.
  void BitBtn2Click();

  QLabel *Label1, *Label2, *Label3, *Label4, *Label5, *Label6, *Label7, *Label8, *Label9;
  QCheckBox *CheckBox1, *CheckBox2;
  QComboBox* ComboBox1;
  QLineEdit *MaskEdit1, *MaskEdit2, *MaskEdit3, *MaskEdit4;
  QFrame *Bevel2, *Bevel3;
  QPushButton *BitBtn1, *BitBtn2, *BitBtn3;

 private:
  void Sluit();
  Omgeving omgeving_;
  BerekeningsAfloop afloop_ = BerekeningsAfloop::Mislukt;
};

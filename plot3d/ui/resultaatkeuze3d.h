#pragma once
// TForm108: the 3D result-type dialog, "Type of force distribution (local)?". The engineer
// chooses here what the 3D plot window draws over all bars after a 3D calculation (normal
// force, shear forces, torsion, bending moments, reinforcement, support reactions or the
// unity check), whether envelopes over the chosen load cases are drawn instead of one
// case, and whether values appear at the mouse cursor or a click on a bar opens the
// per-bar window. "Open" opens the 3D plot window on the dialog's document in result mode
// or repaints it; the plot reads the chosen item at every paint. While the dialog is open the 3D plot window shows
// results; closing it ends the result display and closes the plot window.

#include <QWidget>
#include <functional>
#include <memory>

#include "stability/knikfactor3d.h"

class Document;
class Model;
class Shell;
struct VensterDiensten;
struct Sessie;
class QCheckBox;
class QGroupBox;
class QMdiArea;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QWidget;

class ResultaatKeuze3D : public QWidget {
  Q_OBJECT
 public:

  /// Closes an open dialog and opens a new one on `document` in `werkblad` (on its own
  /// without one). The dialog reads the results of the document's last calculation.
  /// The "Load cases" button opens the envelope case dialog (`TOmhulTotSetUp`) through
  /// `diensten` (disabled while that service is empty; the envelopes then take all cases).
  static ResultaatKeuze3D* Open(Document& document, const VensterDiensten& diensten, QMdiArea* werkblad,
                                Shell& shell);
  ResultaatKeuze3D(Document& document, const VensterDiensten& diensten, QMdiArea* werkblad, Shell& shell,
                   QWidget* parent = nullptr);
  ~ResultaatKeuze3D() override;

  /// The chosen item of RadioGroup1 (what the plot reads).
  int Item() const;
  /// Selects item `i` as a click does.
  void KiesItem(int i);
  /// The item count of the list (7 or 8 without reinforcement data, 9 with).
  int AantalItems() const;
  /// The critical load factors computed for the unity check.
  const AlgemeneMethode& AlfaCr() const { return alfa_; }
  /// The critical load factors of every case, once (their progress on the dialog's bar),
  /// when the model asks for them; false when the analysis failed (its message shown).
  /// The unity check here and the unity and stress tabs of the per-bar window ask it.
  bool BepaalAlfaCr();
  /// The case tab last chosen in the 3D window.
  int VorigeIndex = 0;

  /// Open: the 3D plot window in result mode, or a repaint of the open one.
  void BitBtn1Click();
  /// Close: the 3D plot window, then the dialog.
  void BitBtn2Click();
  void RadioGroup1Click();
  void CheckBox1Click();
  void RadioButtonClick();

 protected:
  void closeEvent(QCloseEvent* e) override;
  /// Enter and Return press the default button Open, as in a dialog.
  void keyPressEvent(QKeyEvent* e) override;

 private:
  void BeeldBijwerken();
  bool EnveloppeToegestaan() const;
  // The model and session of the dialog's document (an unqualified call in a member reads them).
  Model& model() const;
  Sessie& sessie() const;

  Document& document_;
  const VensterDiensten& diensten_;
  QMdiArea* werkblad_;
  Shell& shell_;
  int plus1_ = 0;
  bool checkBox1Oorspr_ = false;
  bool arcerenOorspr_ = true;
  AlgemeneMethode alfa_;
  QGroupBox* RadioGroup1 = nullptr;
  std::vector<QRadioButton*> items_;
  QCheckBox* CheckBox1 = nullptr;
  QPushButton *BitBtn1 = nullptr, *BitBtn2 = nullptr, *BitBtn3 = nullptr, *BitBtn4 = nullptr;
  QWidget* Panel2 = nullptr;
  QRadioButton *RadioButton1 = nullptr, *RadioButton2 = nullptr;
  QProgressBar* ProgressBar1 = nullptr;
};

#pragma once
// TSnapGrootteStaaf: "Snap distance on beams": bar snapping on or off and how a point picked
// on a bar moves: by an absolute step, by a part of the bar's length, or to its middle, with
// the snap size. The 3D plot window opens it while its bar input is on, the 2D geometry
// window while its bar drawing is on. Every change that passes its check is stored at once
// (`SchrijfSnapStaaf`); a refused size stays in memory, unsaved, until it is corrected.
// Showing the size never changes it: only typing does.

#include <QDialog>

class InvoerDocument;
class Shell;
class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QWidget;

class SnapStaafVenster : public QDialog {
  Q_OBJECT
 public:
  /// Opens the dialog beside `eigenaar` unless it is open already; returns the open one.
  /// The size is in the length unit of `document`'s model.
  static SnapStaafVenster* Open(const InvoerDocument& document, QWidget* eigenaar, Shell& shell);
  /// Closes the open dialog, if any.
  static void Sluit();

  SnapStaafVenster(const InvoerDocument& document, QWidget* eigenaar, Shell& shell);
  ~SnapStaafVenster() override;

  /// The snap type chosen: 0 absolute, 1 relative, 2 halfway.
  void SoortClick(int soort);
  /// Snapping on or off.
  void AanUitClick(bool aan);
  /// The typed size is taken (leaving the field, Enter): checked and stored.
  void GrootteKlaar();

  QGroupBox* RadioGroup1 = nullptr;
  QRadioButton* soorten_[3] = {};  // absolute, relative, halfway
  QCheckBox* CheckBox1 = nullptr;
  QWidget* Panel2 = nullptr;
  QLabel *Label1 = nullptr, *Label2 = nullptr;
  QLineEdit* MaskEdit1 = nullptr;
  QPushButton *BitBtn2 = nullptr, *BitBtn3 = nullptr;

 private:
  void ToonSnapLabels();
  void KleurAanUit();
  void BewaarSnapInstelling();
  const InvoerDocument& document_;
  Shell& shell_;
  bool getypt_ = false;  // the size field was typed into since it was last taken
};

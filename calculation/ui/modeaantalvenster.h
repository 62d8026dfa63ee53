#pragma once
// TForm69 (2D) and TForm82 (3D): the mode-count dialog of the natural-frequency
// calculations, "Number of Eigen-frequencies to output" (text 1618); one class, its form
// name by the model's dimension. Modal: the calculation asks it through its shell
// (Shell::VraagModeAantal) before its analysis. The entry proposes 10, or the stated
// maximum (" <= " NEMaxfreq) when fewer modes are admissible; below it, what limits the
// count (text 9059): the modes the finest division of the bars can give, for the analysis
// divides them until the frequencies converge. OK reads the entry as
// LeesModeAantal does; a count above `NEMaxfreq` (text 1620) or not above 0 (text 1621) is
// refused with an error box and the dialog stays for a new entry. Cancel (text 383) closes it without a count;
// Help (text 363) does nothing.

#include <QDialog>
#include <optional>
#include <string>

class QLabel;
class QLineEdit;
class QPushButton;
class Shell;

class ModeAantalVenster : public QDialog {
  Q_OBJECT
 public:
  /// `drieD` the model's dimension: the form name TForm82 in 3D, TForm69 in 2D (the
  /// objectName, and the section of its stored position); `NEMaxfreq` the largest
  /// admissible count; `taal` the language base.
  ModeAantalVenster(bool drieD, int NEMaxfreq, Shell& shell, int taal, QWidget* parent = nullptr);

  /// The count accepted by OK; empty before.
  std::optional<int> Aantal() const { return aantal_; }

  const int NEMaxfreq;
  QLabel* Label1;
  QLineEdit* Edit1;
  QLabel* Label2;
  QLabel* Label3;  ///< what the maximum is (text 9059)
  QPushButton* BitBtn1;
  QPushButton* BitBtn2;
  QPushButton* BitBtn3;

 protected:
  void done(int r) override;

 private:
  /// OK: reads and checks the entry; an accepted count closes the dialog, a refused one is
  /// shown and the dialog stays for a new entry.
  void OKClick();
  std::string klasse_;
  Shell& shell_;
  int taal_;
  std::optional<int> aantal_;
};

/// Shows the dialog of the dimension (TForm82 when `drieD`, else TForm69) modally over
/// `ouder` at its stored place (else centred over `ouder`) and returns the count accepted,
/// or nothing when cancelled.
std::optional<int> VraagModeAantalVenster(bool drieD, int NEMaxfreq, Shell& shell, int taal, QWidget* ouder);

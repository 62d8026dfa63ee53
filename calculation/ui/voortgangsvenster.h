#pragma once
// TForm42: the calculation progress window. Every line the road and the solvers report
// is appended to its list. It is a window of its own in front of the main window (not a
// child of the workspace, where a maximised report would hide it), so that it is seen
// while the calculation runs. While a calculation runs its button reads "Abort": pressing
// it asks the calculation to stop (the stop request of the road that opened the window,
// Berekeningsweg::Afbreken); the window stays until the calculation has ended, so that it
// can say so. While the calculation runs it is modal to the whole program; when it has
// ended (ToonAfloop) it lets the other windows be used again and stays open with all its
// lines (renumbering, band width, iterations, times), a calculation that failed or was
// stopped with a last line that says which, until the user closes it or the next
// calculation replaces it.

#include <QWidget>
#include <functional>
#include <string>

#include "calculation/berekeningsweg.h"

class QLabel;
class QPlainTextEdit;
class QPushButton;

class VoortgangsVenster : public QWidget {
  Q_OBJECT
 public:

  /// Closes an open window and opens a new one in front of `ouder` (the main window; a
  /// window of its own when null). `bijAfbreken` is called when the button is pressed (may
  /// be empty): the road's stop request.
  static VoortgangsVenster* Open(QWidget* ouder, std::function<void()> bijAfbreken = {});
  /// Closes the open window, if any.
  static void Sluit();

  explicit VoortgangsVenster(QWidget* parent = nullptr);
  ~VoortgangsVenster() override;

  /// Appends one line (an empty text gives an empty line).
  void VoegRegelToe(const std::string& regel);
  /// The button's caption: "Abort" while a calculation runs, "&Close" otherwise.
  void ZetRekenBezig(bool bezig);
  /// The end of a calculation: the button reads "&Close" again, the window is no longer
  /// modal and shows the normal cursor; a calculation that was stopped adds an empty line
  /// and text 2495 ("The calculation is halted in between by the user !!!"), one that
  /// failed an empty line and text 9005; the other ends add nothing.
  void ToonAfloop(BerekeningsAfloop afloop);
  /// The pass of the design optimisation: Label2 (text 2951) and Label3 with `pas` shown.
  /// Shows the notice that an earthquake calculation takes longer; it goes when the
  /// road has ended (ZetRekenBezig(false)).
  void ToonGeduldRegel();
  void ToonOntwerpPas(int pas);

  QLabel* Label1;
  QLabel* Label2;
  QLabel* Label3;
  QLabel* LabelEffect1;
  QPlainTextEdit* Memo1;
  QPushButton* BitBtn1;

  /// The design size, 481 × 353 (not adapted to the screen's pixel density).
  QSize sizeHint() const override { return {481, 353}; }

 private:
  /// While a calculation runs: asks it to stop (once; the window stays until it has
  /// ended). Otherwise: closes the window.
  void AfbrekenClick();
  std::function<void()> bijAfbreken_;
  bool rekenBezig_ = false;
};

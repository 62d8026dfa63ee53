#pragma once
// TForm73, TForm78, TForm92: the range generators of the 2D bar-property window, one window
// class for the three tabs it serves (barprops/bereikgenerator.h): section moduli and limit
// stresses (TForm73), shear deformation (TForm78), reinforced-concrete data (TForm92). A
// first bar below 1 counts as bar 1, a bar above the number of bars as the last bar; each
// value is checked by itself: a refused value is said (a warning) and not written, the
// accepted ones are written into the range and the window closes. A generation that wrote
// nothing for a refusal (a bar number that is no number, every value refused) keeps the
// window for the correction. A generation is written through the open bar-property window
// (its OK checks the values of the bars in the range as generated and leaves the others to
// its own OK; its Cancel takes the generation back), which shows the tab; then this window
// closes. It closes too when the bar-property window is closed by its own OK or Cancel, and
// when its tab changes layout.

#include <QWidget>

#include <array>
#include <string>

#include "barprops/bereikgenerator.h"
#include "windows/ui/invoerdocument.h"
#include "windows/ui/veldrijen.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class Shell;

class BereikGenerator2D : public QWidget {
  Q_OBJECT
 public:
  BereikGenerator2D(InvoerDocument& document, Shell& shell, QWidget* eigenaar, BereikSoort soort);
  ~BereikGenerator2D() override;

  /// Closes an open range generator and opens the one of `soort`.
  static BereikGenerator2D* Open(InvoerDocument& document, Shell& shell, BereikSoort soort);
  /// Closes the open range generator of `soort`, if any (its tab changed layout).
  static void Sluit(BereikSoort soort);

  void GenereerClick();  ///< "&Generation" (BitBtn1)

  BereikSoort Soort() const { return soort_; }

  QLineEdit* MaskEdit3 = nullptr;  // first bar
  QLineEdit* MaskEdit4 = nullptr;  // last bar
  /// The value fields in their order: TForm73 MaskEdit1, MaskEdit2, MaskEdit5, MaskEdit6;
  /// TForm78 MaskEdit1, MaskEdit2; TForm92 ComboBox1, ComboBox2 (editable), MaskEdit2,
  /// MaskEdit6.
  std::array<QLineEdit*, 4> Velden{};
  QComboBox* ComboBox1 = nullptr;  // TForm92: concrete grades
  QComboBox* ComboBox2 = nullptr;  // TForm92: steel grades
  QPushButton* BitBtn1 = nullptr;  // Generation
  QPushButton* BitBtn2 = nullptr;  // Close

 protected:
  void closeEvent(QCloseEvent* e) override;

 private:
  std::string Tekst(int n) const;
  const char* Sectie() const;

  InvoerDocument& document_;
  Shell& shell_;
  Model& model() const { return document_.model(); }
  BereikSoort soort_;
  VeldRijen rijen_;
  QMetaObject::Connection volg_;  // to the bar-property window: this one closes with it
};

#pragma once
// TGenMaxMinSpanningen3D: the limit stresses of a range of 3D bars, first to last
// (barprops/bereikgenerator.h). Both numbers and both stresses are checked first; a refusal
// writes nothing; a stress left empty leaves each bar its own. A generation is written
// through the open 3D bar-property window (its OK checks the values of these bars as
// generated and leaves the others to its own OK; its Cancel takes the generation back),
// whose limit-stress table then shows the stresses as typed here; this window stays open.
// It closes when the bar-property window is closed by its own OK or Cancel, and when the
// limit-stress tab changes layout.

#include <QWidget>

#include <string>
#include "windows/ui/invoerdocument.h"
#include "windows/ui/veldrijen.h"

class QLabel;
class QLineEdit;
class QPushButton;
class Shell;

class SpanningenGenerator3D : public QWidget {
  Q_OBJECT
 public:
  SpanningenGenerator3D(InvoerDocument& document, Shell& shell, QWidget* eigenaar);
  ~SpanningenGenerator3D() override;

  /// Closes an open one and opens a new one.
  static SpanningenGenerator3D* Open(InvoerDocument& document, Shell& shell);
  /// Closes the open one, if any.
  static void Sluit();

  void GenereerClick();  ///< "&Generation" (BitBtn1)

  QLineEdit* MaskEdit2 = nullptr;  // first bar
  QLineEdit* MaskEdit3 = nullptr;  // last bar
  QLabel* Label8 = nullptr;        // number of bars
  QLineEdit* MaskEdit4 = nullptr;  // max. tension
  QLineEdit* MaskEdit1 = nullptr;  // min. compression
  QPushButton* BitBtn1 = nullptr;  // Generation
  QPushButton* BitBtn2 = nullptr;  // Close

 protected:
  void closeEvent(QCloseEvent* e) override;

 private:
  std::string Tekst(int n) const;

  InvoerDocument& document_;
  Shell& shell_;
  Model& model() const { return document_.model(); }
  VeldRijen rijen_;
  QMetaObject::Connection volg_;  // to the bar-property window: this one closes with it
};

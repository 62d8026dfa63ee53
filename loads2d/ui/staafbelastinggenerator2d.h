#pragma once
// TForm35 (distributed), TForm36 (block), TForm34 (triangular), TForm32 (point), TForm33
// (moment), TForm38 (temperature): StaafBelastingGenerator2D, the generator of a run of 2D
// bar loads of one kind. From a start position on, bars first to last get one load each,
// all with the same values, in the base case the table shows; positions that held a load
// are overwritten, the others are appended (along the bar's axis). The start proposed is
// the end of the list + 1, so a run appends; a start further on is refused.
//
// A generation first checks the open table's edited cells as its OK does (a refusal
// refuses the generation), then writes the model and the table shows it; the table's
// Cancel takes every generation back. A kind with an angle says whether the angle is taken from the global
// axes or from each bar's own axis; global axes are proposed, as the load popup of the
// plot proposes them, and the table's global column shows the choice on every row made. The fields are read strictly: a comma is the decimal point, a sign or a
// range in the position and bar fields is refused, as is any text that is no number. The
// block generator closes after each attempt; the others stay open for a next run.

#include <memory>
#include <string>
#include <vector>

#include "loads2d/staafbelastinglijst.h"
#include "windows/ui/generatorvenster.h"

class InvoerDocument;
class QButtonGroup;
class QGroupBox;
class QLabel;
class QLineEdit;
class StaafBelastingVenster;

class StaafBelastingGenerator2D : public GeneratorVenster {
  Q_OBJECT
 public:
  /// The generator of the table's kind (the list kinds 1 to 6).
  StaafBelastingGenerator2D(InvoerDocument& document, Shell& shell, StaafBelastingVenster* tabel);

  /// The start position proposed: the end of the table's list + 1.
  void StelStartVoor();

  // MaskEdit1 (the base's field) is the start position.
  QLineEdit* MaskEdit2 = nullptr;  // first bar
  QLineEdit* MaskEdit3 = nullptr;  // last bar
  /// The value fields MaskEdit4 and on, in the order of the kind's values, with labels.
  std::vector<QLineEdit*> Waarden;
  std::vector<QLabel*> WaardeLabels;
  /// The axes of the angle (kinds with an angle only, else null): RadioButton1 global
  /// (id 0), RadioButton2 the bar's own (id 1).
  QGroupBox* RadioGroup1 = nullptr;
  QButtonGroup* Assen = nullptr;

 protected:
  bool Genereer(const std::vector<int>& lijst) override;

 private:
  struct Soort;
  static const Soort& SoortVan(StaafLastSoort2D s);
  StaafBelastingVenster* tabel_;
  StaafLastSoort2D soort_;
  std::unique_ptr<StaafBelastingLijst> lijst_;
};

#pragma once
// TForm6: the generator of the bar table (2D and 3D): node I or node J of a range of bars
// gets a start node plus a step per bar (the step may be negative). The bar table, when
// open, is ended with its OK before the nodes are written and opens again showing them. The
// window stays open, so that node I and node J can be generated one after the other.

#include <vector>

#include "windows/ui/generatorvenster.h"
#include "windows/ui/vensterdiensten.h"

class InvoerDocument;
class QLineEdit;
class QRadioButton;

class StaafKnoopGenerator : public GeneratorVenster {
  Q_OBJECT
 public:
  /// `diensten`: an open bar-property window ends with its OK around the write
  /// (EigenschappenOmheen); without it the nodes are written alone.
  StaafKnoopGenerator(InvoerDocument& document, const VensterDiensten& diensten, Shell& shell, QWidget* eigenaar);

  // MaskEdit1 (of GeneratorVenster) is the BEGIN beam.
  QLineEdit* MaskEdit2 = nullptr;  // END beam
  QLineEdit* MaskEdit3 = nullptr;  // START node
  QLineEdit* MaskEdit4 = nullptr;  // step
  QRadioButton* RadioButton1 = nullptr;  // node I
  QRadioButton* RadioButton2 = nullptr;  // node J

 protected:
  bool Genereer(const std::vector<int>& lijst) override;

 private:
  const VensterDiensten& diensten_;
};

#pragma once
// TForm4: the step scheme of the node coordinates of a 2D frame: node b + k gets, in X or in
// Y, the start coordinate plus k steps. Opened by the generation choice (TForm3); the node
// table, when open, is ended with its OK before the coordinates are written and opens
// again showing them. The window closes after a generation.

#include <string>
#include <vector>

#include "core/ui/generatorvenster.h"

class InvoerDocument;
class QLineEdit;
class QRadioButton;

class StapKnoopGenerator2D : public GeneratorVenster {
  Q_OBJECT
 public:
  StapKnoopGenerator2D(InvoerDocument& document, Shell& shell, QWidget* eigenaar);

  // MaskEdit1 (of GeneratorVenster) is the BEGIN node.
  QLineEdit* MaskEdit3 = nullptr;  // END node
  QLineEdit* MaskEdit2 = nullptr;  // START coordinate
  QLineEdit* MaskEdit4 = nullptr;  // step
  QRadioButton* RadioButton1 = nullptr;  // X-direction
  QRadioButton* RadioButton2 = nullptr;  // Y-direction

 protected:
  bool Genereer(const std::vector<int>& lijst) override;
};

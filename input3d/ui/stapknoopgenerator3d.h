#pragma once
// TForm102: the step scheme of the node coordinates of a space frame: node b + k gets, in
// X, Y or Z, the start coordinate plus k steps; the range must lie within the nodes. The
// node table, when open, is ended with its OK before the coordinates are written and opens
// again showing them. The window closes after a generation.

#include <vector>

#include "core/ui/generatorvenster.h"

class InvoerDocument;
class QButtonGroup;
class QLineEdit;

class StapKnoopGenerator3D : public GeneratorVenster {
  Q_OBJECT
 public:
  StapKnoopGenerator3D(InvoerDocument& document, Shell& shell, QWidget* eigenaar);

  // MaskEdit1 (of GeneratorVenster) is the BEGIN node.
  QLineEdit* MaskEdit3 = nullptr;  // END node
  QLineEdit* MaskEdit2 = nullptr;  // START coordinate
  QLineEdit* MaskEdit4 = nullptr;  // step
  QButtonGroup* Richting = nullptr;  // RadioButton1 to RadioButton3: X, Y, Z

 protected:
  bool Genereer(const std::vector<int>& lijst) override;
};

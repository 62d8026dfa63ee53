#pragma once
// TForm119: the generator of the 3D spring-supported nodes: one row appended for every node
// of a list, with one chosen stiffness component (the other five 0). Rows are always
// appended. The spring table, when open, checks its edited cells as its OK does before the
// rows are appended and then shows them; its Cancel takes them back.

#include <vector>

#include "windows/ui/generatorvenster.h"

class InvoerDocument;
class QButtonGroup;
class QLabel;
class QLineEdit;

class VerenGenerator3D : public GeneratorVenster {
  Q_OBJECT
 public:
  VerenGenerator3D(InvoerDocument& document, Shell& shell, QWidget* eigenaar);

  QButtonGroup* RadioGroup1 = nullptr;  // the component, ids 0..5
  QLabel* Label3 = nullptr;             // the component and its unit
  QLineEdit* MaskEdit3 = nullptr;       // the stiffness

  /// The label of the value field follows the chosen component.
  void KeuzeGewijzigd();

 protected:
  std::string ControleerWaarden() override;
  bool Genereer(const std::vector<int>& lijst) override;
};

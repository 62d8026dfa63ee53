#pragma once
// TForm20: the generator of bar-end connections: one stiffness (flexural or axial, at
// node I or J) written into a list of bars.

#include <string>
#include <vector>

#include "windows/ui/generatorvenster.h"

class InvoerDocument;
class QButtonGroup;
class QGroupBox;
class QLabel;
class QLineEdit;
class AansluitingenVenster;

class AansluitingenGenerator2D : public GeneratorVenster {
  Q_OBJECT
 public:
  AansluitingenGenerator2D(InvoerDocument& document, Shell& shell, AansluitingenVenster* eigenaar);

  QGroupBox* RadioGroup1 = nullptr;  // the stiffness
  QButtonGroup* Keuze = nullptr;
  QLabel* Label3 = nullptr;          // the stiffness with its unit
  QLabel* Label5 = nullptr;          // "H = hinged connection" for a flexural stiffness
  QLabel* Label4 = nullptr;          // "F = fixed connection"
  QLineEdit* MaskEdit3 = nullptr;    // the value

  /// The stiffness chosen (0 flexural I, 1 axial I, 2 flexural J, 3 axial J); a new
  /// generator starts on the first.
  int KeuzeIndex = 0;

 protected:
  std::string ControleerWaarden() override;
  bool Genereer(const std::vector<int>& lijst) override;

 private:
  void KeuzeGewijzigd();
  AansluitingenVenster* eigenaar_;
};

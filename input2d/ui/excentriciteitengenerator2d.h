#pragma once
// TForm22: the generator of eccentricities: one offset written into a list of bars.

#include <string>
#include <vector>

#include "core/ui/generatorvenster.h"

class InvoerDocument;
class QButtonGroup;
class QGroupBox;
class QLabel;
class QLineEdit;
class ExcentriciteitenVenster;

class ExcentriciteitenGenerator2D : public GeneratorVenster {
  Q_OBJECT
 public:
  ExcentriciteitenGenerator2D(InvoerDocument& document, Shell& shell, ExcentriciteitenVenster* eigenaar);

  QGroupBox* RadioGroup1 = nullptr;  // the offset
  QButtonGroup* Keuze = nullptr;
  QLabel* Label3 = nullptr;          // the offset with its unit
  QLineEdit* MaskEdit3 = nullptr;    // the value

  /// The offset chosen (0 X at I, 1 Y at I, 2 X at J, 3 Y at J).
  static int KeuzeIndex;

 protected:
  std::string ControleerWaarden() override;
  bool Genereer(const std::vector<int>& lijst) override;

 private:
  void KeuzeGewijzigd();
  ExcentriciteitenVenster* eigenaar_;
};

#pragma once
// TKV2_3Dgexct: the generator of 3D eccentricities: one offset component written into a
// list of bars.

#include <string>
#include <vector>

#include "core/ui/generatorvenster.h"

class InvoerDocument;
class QButtonGroup;
class QGroupBox;
class QLabel;
class QLineEdit;
class ExcentriciteitenVenster;

class ExcentriciteitenGenerator3D : public GeneratorVenster {
  Q_OBJECT
 public:
  ExcentriciteitenGenerator3D(InvoerDocument& document, Shell& shell, ExcentriciteitenVenster* eigenaar);

  QGroupBox* RadioGroup1 = nullptr;  // the component
  QButtonGroup* Keuze = nullptr;
  QLabel* Label3 = nullptr;          // the component with its unit
  QLineEdit* MaskEdit3 = nullptr;    // the value

  /// The component chosen: 0 to 2 X, Y, Z at node I, 3 to 5 at node J.
  static int KeuzeIndex;

 protected:
  std::string ControleerWaarden() override;
  bool Genereer(const std::vector<int>& lijst) override;

 private:
  void KeuzeGewijzigd();
  ExcentriciteitenVenster* eigenaar_;
};

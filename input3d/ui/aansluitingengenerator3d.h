#pragma once
// TForm105: the generator of bar-end connections: one code at node I or node J of a list
// of bars.

#include <vector>

#include "windows/ui/generatorvenster.h"

class InvoerDocument;
class QButtonGroup;
class QGroupBox;
class AansluitingenVenster;

class AansluitingenGenerator3D : public GeneratorVenster {
  Q_OBJECT
 public:
  AansluitingenGenerator3D(InvoerDocument& document, Shell& shell, AansluitingenVenster* eigenaar);

  QGroupBox* RadioGroup1 = nullptr;  // the code
  QButtonGroup* Code = nullptr;      // ids 0 to 6 codes '1' to '7', 7 fixed
  QGroupBox* RadioGroup2 = nullptr;  // "Which nodes?"
  QButtonGroup* Einde = nullptr;     // 0 node I, 1 node J

 protected:
  bool Genereer(const std::vector<int>& lijst) override;

 private:
  AansluitingenVenster* eigenaar_;
};

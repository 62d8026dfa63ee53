#pragma once
// TForm22 (2D) and TKV2_3Dgexct (3D): the generator of the eccentric bar connections, one
// class over the offsets of its dimension; its objectName is the form name of its
// dimension. One offset (X or Y in 2D; X, Y or Z in 3D; at node I or node J) written into a
// list of bars of the table of eccentricities that owns it.

#include <string>
#include <vector>

#include "tables/tweelingtabel.h"
#include "windows/ui/generatorvenster.h"

class InvoerDocument;
class QButtonGroup;
class QGroupBox;
class QLabel;
class QLineEdit;
class ExcentriciteitenVenster;

class ExcentriciteitenGenerator : public GeneratorVenster {
  Q_OBJECT
 public:
  ExcentriciteitenGenerator(InvoerDocument& document, Dimensie d, Shell& shell, ExcentriciteitenVenster* eigenaar);

  QGroupBox* RadioGroup1 = nullptr;  // the offset
  QButtonGroup* Keuze = nullptr;     // ids: the offsets at node I, then those at node J
  QLabel* Label3 = nullptr;          // the offset with its unit
  QLineEdit* MaskEdit3 = nullptr;    // the value

 protected:
  std::string ControleerWaarden() override;
  bool Genereer(const std::vector<int>& lijst) override;

 private:
  void KeuzeGewijzigd();
  Dimensie dimensie_;
  ExcentriciteitenVenster* eigenaar_;
  int keuzeIndex_ = 0;  // the offset chosen; a new generator starts on the first
};

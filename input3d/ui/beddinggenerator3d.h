#pragma once
// TForm121: the generator of bedded bars in 3D: a row appended for every bar of a list,
// with one pair of constants.

#include <string>
#include <vector>

#include "core/ui/generatorvenster.h"

class InvoerDocument;
class QLabel;
class QLineEdit;
class BeddingVenster3D;

class BeddingGenerator3D : public GeneratorVenster {
  Q_OBJECT
 public:
  BeddingGenerator3D(InvoerDocument& document, Shell& shell, BeddingVenster3D* eigenaar);

  QLabel* Label4 = nullptr;        // "Spring constant Y-axis [kN/m2]"
  QLineEdit* MaskEdit4 = nullptr;  // the constant about y
  QLabel* Label5 = nullptr;        // "Spring constant Z-axis [kN/m2]"
  QLineEdit* MaskEdit5 = nullptr;  // the constant about z

 protected:
  std::string ControleerWaarden() override;
  bool Genereer(const std::vector<int>& lijst) override;

 private:
  BeddingVenster3D* eigenaar_;
};

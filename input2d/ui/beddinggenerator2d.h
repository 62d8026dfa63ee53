#pragma once
// TForm40: the generator of bedded bars: a row appended for every bar of a list, with one
// constant.

#include <string>
#include <vector>

#include "core/ui/generatorvenster.h"

class InvoerDocument;
class QLabel;
class QLineEdit;
class BeddingVenster2D;

class BeddingGenerator2D : public GeneratorVenster {
  Q_OBJECT
 public:
  BeddingGenerator2D(InvoerDocument& document, Shell& shell, BeddingVenster2D* eigenaar);

  QLabel* Label4 = nullptr;        // "Spring constant [kN/m2]"
  QLineEdit* MaskEdit4 = nullptr;  // the constant

 protected:
  std::string ControleerWaarden() override;
  bool Genereer(const std::vector<int>& lijst) override;

 private:
  BeddingVenster2D* eigenaar_;
};

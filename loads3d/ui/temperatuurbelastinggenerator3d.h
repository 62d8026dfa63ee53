#pragma once
// TKv2_3DGenTempBelast: TemperatuurBelastingGenerator3D, the generator of 3D temperature
// loads. Every bar from a begin to an end bar gets the same mean temperature, gradients
// about the local Y and Z axes and expansion coefficient in the base case the temperature
// table shows. A generation first checks the table's edited cells as its OK does (a
// refusal refuses the generation), then writes the model, sets whether temperature loads
// are present, and the table shows it (its Cancel takes the generation back); the 3D plot
// repaints. The fields are read strictly (a comma is the decimal point; a sign or a range
// in a bar field, or a text that is no number, is refused naming its field).

#include <array>
#include <string>
#include <vector>

#include "windows/ui/generatorvenster.h"

class InvoerDocument;
class QLabel;
class QLineEdit;
class TemperatuurBelastingVenster3D;

class TemperatuurBelastingGenerator3D : public GeneratorVenster {
  Q_OBJECT
 public:
  TemperatuurBelastingGenerator3D(InvoerDocument& document, Shell& shell, TemperatuurBelastingVenster3D* tabel);
  void TabelGewijzigd() override;

  // MaskEdit1 (the base's field) is the begin bar.
  QLineEdit* MaskEdit3 = nullptr;  // end bar
  QLineEdit* MaskEdit2 = nullptr;  // mean temperature
  QLineEdit* MaskEdit4 = nullptr;  // gradient Y
  QLineEdit* MaskEdit5 = nullptr;  // gradient Z
  QLineEdit* MaskEdit6 = nullptr;  // expansion coefficient
  QLabel* Label5 = nullptr;        // the case

 protected:
  bool Genereer(const std::vector<int>& lijst) override;
  bool event(QEvent* e) override;

 private:
  TemperatuurBelastingVenster3D* tabel_;
  std::array<QLabel*, 4> labels_{};
};

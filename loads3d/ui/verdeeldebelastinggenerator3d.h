#pragma once
// TForm107: VerdeeldeBelastingGenerator3D, the generator of 3D distributed bar loads.
// Every bar from a begin to an end bar gets the same loads along X, Y and Z at node I or
// at node J, and the same global flag, in the base case the distributed-load table shows;
// the other end and the distances to the shear centre stay, so a trapezoidal load takes
// two generations. A generation first checks the table's edited cells as its OK does (a
// refusal refuses the generation), then writes the model and the table shows it (its
// Cancel takes the generation back); the 3D plot repaints. The fields are read strictly (a comma
// is the decimal point; a sign or a range in a bar field, or a text that is no number, is
// refused naming its field).

#include <array>
#include <string>
#include <vector>

#include "windows/ui/generatorvenster.h"

class InvoerDocument;
class QButtonGroup;
class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class VerdeeldeBelastingVenster3D;

class VerdeeldeBelastingGenerator3D : public GeneratorVenster {
  Q_OBJECT
 public:
  VerdeeldeBelastingGenerator3D(InvoerDocument& document, Shell& shell, VerdeeldeBelastingVenster3D* tabel);
  void TabelGewijzigd() override;

  // MaskEdit1 (the base's field) is the begin bar.
  QLineEdit* MaskEdit3 = nullptr;  // end bar
  QLineEdit* MaskEdit2 = nullptr;  // Qx
  QLineEdit* MaskEdit4 = nullptr;  // Qy
  QLineEdit* MaskEdit5 = nullptr;  // Qz
  QGroupBox* RadioGroup1 = nullptr;
  QButtonGroup* Einde = nullptr;   // 0 node I, 1 node J
  QCheckBox* CheckBox1 = nullptr;  // global
  QLabel* Label5 = nullptr;        // the case

 protected:
  bool Genereer(const std::vector<int>& lijst) override;
  bool event(QEvent* e) override;

 private:
  VerdeeldeBelastingVenster3D* tabel_;
  std::array<QLabel*, 3> labels_{};
};

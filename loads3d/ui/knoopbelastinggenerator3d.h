#pragma once
// TForm106: KnoopBelastingGenerator3D, the generator of 3D node loads. One component (a
// force along or a moment about X, Y or Z) gets one value on a list of nodes
// ("3,4,7-10,2") in the base case the node-load table shows; the other components and
// nodes keep their loads. The value 0 is refused (loads are cleared in the table). A
// generation first checks the table's edited cells as its OK does (a refusal refuses the
// generation), then writes the model and the table shows it; the table's Cancel takes it
// back. The 3D plot repaints.

#include <string>
#include <vector>

#include "windows/ui/generatorvenster.h"

class InvoerDocument;
class QButtonGroup;
class QGroupBox;
class QLabel;
class QLineEdit;
class KnoopBelastingVenster3D;

class KnoopBelastingGenerator3D : public GeneratorVenster {
  Q_OBJECT
 public:
  KnoopBelastingGenerator3D(InvoerDocument& document, Shell& shell, KnoopBelastingVenster3D* tabel);

  /// The component chosen: 0 Fx, 1 Fy, 2 Fz, 3 Mx, 4 My, 5 Mz.
  int KeuzeIndex() const;
  void TabelGewijzigd() override;

  QGroupBox* RadioGroup1 = nullptr;
  QButtonGroup* Keuze = nullptr;
  QLabel* Label3 = nullptr;        // "Value nodal force"
  QLineEdit* MaskEdit2 = nullptr;  // the value
  QLabel* Label4 = nullptr;        // "BASE load case"
  QLabel* Label5 = nullptr;        // the case

 protected:
  std::string ControleerWaarden() override;
  bool Genereer(const std::vector<int>& lijst) override;
  bool event(QEvent* e) override;

 private:
  KnoopBelastingVenster3D* tabel_;
  double waarde_ = 0;
};

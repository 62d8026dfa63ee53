#pragma once
// TForm24: KnoopBelastingGenerator2D, the generator of 2D node loads. One kind (the force
// along X, along Y or the moment) gets one value on a list of nodes ("3,4,7-10,2") in the
// base case the node-load table shows; the other kinds and nodes keep their loads. The
// value 0 is refused (loads are cleared in the table). A generation first checks the
// table's edited cells as its OK does (a refusal refuses the generation), then writes the
// model and the table shows it; the table's Cancel takes it back. The list is the full
// range again and the case is shown anew each time the window becomes active.

#include <string>
#include <vector>

#include "windows/ui/generatorvenster.h"

class InvoerDocument;
class QButtonGroup;
class QGroupBox;
class QLabel;
class QLineEdit;
class KnoopBelastingVenster2D;

class KnoopBelastingGenerator2D : public GeneratorVenster {
  Q_OBJECT
 public:
  KnoopBelastingGenerator2D(InvoerDocument& document, Shell& shell, KnoopBelastingVenster2D* tabel);

  /// The kind chosen: 0 force along X, 1 along Y, 2 moment.
  int KeuzeIndex() const { return keuze_; }
  void KiesSoort(int k);
  /// The activation: the full list, the case and the node count shown.
  void Activeer();

  QGroupBox* RadioGroup1 = nullptr;
  QButtonGroup* Keuze = nullptr;
  QLabel* Label3 = nullptr;       // the quantity with its unit
  QLineEdit* MaskEdit3 = nullptr; // the value
  QLabel* Label5 = nullptr;       // "BASE load:"
  QLabel* Label4 = nullptr;       // the case

 protected:
  std::string ControleerWaarden() override;
  bool Genereer(const std::vector<int>& lijst) override;
  bool event(QEvent* e) override;

 private:
  KnoopBelastingVenster2D* tabel_;
  int keuze_ = 0;
  double waarde_ = 0;
};

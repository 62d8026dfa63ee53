#pragma once
// TWizardVerendOndersteund2D: the wizard of a continuous beam on an elastic subgrade, built
// from a list of spans with their lengths and subgrade stiffnesses (input2d/liggerwizard.h):
// after every change of the table the model is built anew. Buttons open the windows of base
// load cases, load combinations, bar properties, distributed bar loads, node loads and
// spring-supported nodes (the last four once the spans are complete).

#include <string>
#include <vector>

#include "input2d/liggerwizard.h"
#include "windows/ui/wizardvenster.h"

class InvoerDocument;
class OverspanningenTabel;
class QComboBox;
class QLabel;

class VerendeLiggerWizard : public WizardVenster {
  Q_OBJECT
 public:
  VerendeLiggerWizard(InvoerDocument& document, const VensterDiensten& diensten, Shell& shell);
  ~VerendeLiggerWizard() override;

  OverspanningenTabel* Tabel = nullptr;  // StringGrid1, Edit1, Button22, Button5
  QLabel* Label2 = nullptr;              // the number of base load cases
  QLabel* Label3 = nullptr;              // the number of load combinations
  QLabel* Label5 = nullptr;              // "<----", blinking, points at the table
  QLabel* Label6 = nullptr;              // "---->"
  QComboBox* ComboBox1 = nullptr;        // the base load case of the bar loads
  QPushButton* Button1 = nullptr;        // base load cases
  QPushButton* Button2 = nullptr;        // load combinations
  QPushButton* Button3 = nullptr;        // bar properties
  QPushButton* Button4 = nullptr;        // bar loads
  QPushButton* Button6 = nullptr;        // node loads
  QPushButton* Button7 = nullptr;        // spring-supported nodes

 protected:
  std::string SpanFout() const override;
  void Bouw() override;
  void HerstelLaatsteBouw() override;
  void VernieuwAantallen() override { ZetAantallen(Label2, Label3, ComboBox1); }

 private:
  void TabelGewijzigd();
  Overspanningen laatsteGoede_;  // the last spans that were all above zero
};

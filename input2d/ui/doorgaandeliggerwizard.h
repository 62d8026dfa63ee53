#pragma once
// TWizardDoorgaandeLiggers: the wizard of a continuous beam over several supports, built
// from a list of span lengths (input2d/liggerwizard.h): after every change of the table the
// model is built anew. Buttons open the windows of base load cases, load combinations, bar
// properties and distributed bar loads (the last two once the spans are complete).

#include <string>
#include <vector>

#include "windows/ui/wizardvenster.h"

class InvoerDocument;
class OverspanningenTabel;
class QComboBox;
class QLabel;

class DoorgaandeLiggerWizard : public WizardVenster {
  Q_OBJECT
 public:
  DoorgaandeLiggerWizard(InvoerDocument& document, const VensterDiensten& diensten, Shell& shell);
  ~DoorgaandeLiggerWizard() override;

  OverspanningenTabel* Tabel = nullptr;  // StringGrid1, Edit1, Button22
  QLabel* Label2 = nullptr;              // the number of base load cases
  QLabel* Label3 = nullptr;              // the number of load combinations
  QLabel* Label5 = nullptr;              // "<----", blinking, points at the table
  QLabel* Label6 = nullptr;              // "---->"
  QComboBox* ComboBox1 = nullptr;        // the base load case of the bar loads
  QPushButton* Button1 = nullptr;        // base load cases
  QPushButton* Button2 = nullptr;        // load combinations
  QPushButton* Button3 = nullptr;        // bar properties
  QPushButton* Button4 = nullptr;        // bar loads

 protected:
  std::string SpanFout() const override;
  void Bouw() override;
  void HerstelLaatsteBouw() override;
  void VernieuwAantallen() override { ZetAantallen(Label2, Label3, ComboBox1); }

 private:
  void TabelGewijzigd();
  std::vector<double> laatsteGoede_;  // the last spans that were all above zero
};

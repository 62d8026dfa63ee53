#pragma once
// TWizardBalkrooster: the wizard of a 3D beam grillage, built from a list of spans along X
// and one along Y (input3d/balkrooster.h). A change of a number of spans sets the node and
// bar counts; the grid itself is built by the buttons and OK. Buttons open the windows of
// base load cases, load combinations, bar properties, bar loads, node loads and the 3D plot
// of the geometry (once every span is above zero); the bar loads, the node loads and the
// plot through the window services it is made with.

#include <functional>
#include <string>
#include <vector>

#include "windows/ui/wizardvenster.h"

class InvoerDocument;
class OverspanningenTabel;
class QLabel;

class BalkroosterWizard : public WizardVenster {
  Q_OBJECT
 public:
  BalkroosterWizard(InvoerDocument& document, const VensterDiensten& diensten, Shell& shell);
  ~BalkroosterWizard() override;

  OverspanningenTabel* TabelX = nullptr;  // StringGrid1, Edit1, Button22
  OverspanningenTabel* TabelY = nullptr;  // StringGrid2, Edit2, Button5
  QLabel* Label2 = nullptr;               // the number of base load cases
  QLabel* Label3 = nullptr;               // the number of load combinations
  QPushButton* Button1 = nullptr;         // base load cases
  QPushButton* Button2 = nullptr;         // load combinations
  QPushButton* Button3 = nullptr;         // bar properties
  QPushButton* Button4 = nullptr;         // bar loads
  QPushButton* Button6 = nullptr;         // picture of the geometry
  QPushButton* Button7 = nullptr;         // node loads
  QLabel* Label4 = nullptr;               // the blinking arrows that point at the tables
  QLabel* Label8 = nullptr;
  QLabel* Label9 = nullptr;
  QLabel* Label10 = nullptr;

 protected:
  std::string SpanFout() const override;
  void Bouw() override;
  void HerstelLaatsteBouw() override;
  void VernieuwAantallen() override;

 private:
  void Getest();
  std::vector<double> laatsteX_, laatsteY_;  // the last spans that were all above zero
};

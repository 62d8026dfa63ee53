#pragma once
// TWapeningsFactorenEurocode: the six constants of the reinforcement design of concrete bars
// by EN 1992-1-1 that a national annex may change, with the angles α of the shear
// reinforcement and θ of the compression strut; open at most once. OK reads every field (a
// comma is the decimal point; a field that is empty or no number is refused with its name),
// checks, and writes the constants only when every check passed; Cancel writes nothing.

#include <array>

#include "barprops/ui/gegevensvenster.h"

class QLineEdit;

class WapeningsConstantenEurocodeVenster : public GegevensVenster {
  Q_OBJECT
 public:

  WapeningsConstantenEurocodeVenster(InvoerDocument& document, Shell& shell, QWidget* eigenaar);
  ~WapeningsConstantenEurocodeVenster() override;

  /// "Default values": the recommended values of EN 1992-1-1 in the fields.
  void StandaardWaardenClick();

  /// C1 to C6, α, θ (objectNames Edit1 to Edit8).
  std::array<QLineEdit*, 8> Edits{};
  QPushButton* BitBtn4 = nullptr;

 protected:
  bool OKUitvoeren() override;

 private:
  void ToonWaarden(const std::array<double, 8>& w);
  std::array<double, 8> getoond_{};
};

#pragma once
// TWapeningsFactoren: the seven constants C1 to C7 of the reinforcement design of concrete
// bars for a code other than the Dutch one (the NEN 6720 values by default), with the
// angles α of the shear reinforcement and θ of the compression strut; open at most once.
// OK reads every field (a comma is the decimal point; a field that is empty or no number is
// refused with its name), checks, and writes the constants only when every check passed;
// Cancel writes nothing.

#include <array>

#include "barprops/ui/gegevensvenster.h"

class QLineEdit;

class WapeningsConstantenVenster : public GegevensVenster {
  Q_OBJECT
 public:

  WapeningsConstantenVenster(InvoerDocument& document, Shell& shell, QWidget* eigenaar);
  ~WapeningsConstantenVenster() override;

  /// "Default values": the NEN 6720 constants and α 90, θ 45 in the fields.
  void StandaardWaardenClick();

  /// C1 to C7, α, θ (objectNames Edit1 to Edit9).
  std::array<QLineEdit*, 9> Edits{};
  QPushButton* BitBtn4 = nullptr;

 protected:
  bool OKUitvoeren() override;

 private:
  void ToonWaarden(const std::array<double, 9>& w);
  std::array<double, 9> getoond_{};  // the values behind the texts shown
};

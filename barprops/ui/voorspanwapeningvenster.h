#pragma once
// TExtraWapeningBijVoorspanning: the mild steel reinforcement beside the prestressing of
// rectangular 2D bars: per bar the steel grade, the covers at the top and bottom (in metres
// whatever the unit system) and the reinforcement areas at the top and bottom, with the
// partial factor γs of the reinforcing steel; beside it, read only, the height and width of
// the rectangle that the bar properties give. Open at most once. OK checks every bar and
// writes the records, γs and the presence flag only when all passed.

#include "barprops/ui/gegevensvenster.h"

class GegevensGrid;
class QComboBox;
class QLineEdit;
class StringGrid;

class VoorspanWapeningVenster : public GegevensVenster {
  Q_OBJECT
 public:

  VoorspanWapeningVenster(InvoerDocument& document, Shell& shell, QWidget* eigenaar);
  ~VoorspanWapeningVenster() override;

  StringGrid* StringGrid1 = nullptr;  // input
  StringGrid* StringGrid2 = nullptr;  // section, read only
  QLineEdit* Edit1 = nullptr;         // γs
  QComboBox* ComboBox1 = nullptr;     // steel-grade list
  GegevensGrid* Invoer() const { return invoer_; }

 protected:
  bool OKUitvoeren() override;
  bool eventFilter(QObject* o, QEvent* e) override;

 private:
  void Vullen();
  void KeuzeLijst(int kol, int rij);
  /// γs from its field; a value not above 0 or no number puts back 1.15.
  double GammaS();

  GegevensGrid* invoer_ = nullptr;
  double gammaS_ = 1.15;
  bool toetsen_ = false;  // keyboard work in the grid: the steel-grade list stays away
};

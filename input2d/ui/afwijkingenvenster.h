#pragma once
// TForm87: the settings of a geometric non-linear calculation: initial deviations on or
// off and the deviation of every node in X and Y (and Z in 3D). "Plot deviations" shows
// the model with the deviations added, drawn from a copy (the model's coordinates never
// change; the window services open it, and without them the button is off), and a click in
// the table draws that plot again while it is shown;
// AfwijkingenGenerator generates deviations along a straight line (2D). Cancel puts back what
// the window changed, the switch too.

#include <vector>

#include "windows/ui/tabelvenster.h"
#include "windows/ui/vensterdiensten.h"

class InvoerDocument;
class QCheckBox;
class QPushButton;
class AfwijkingenGenerator;

class AfwijkingenVenster : public TabelVenster {
  Q_OBJECT
 public:

  AfwijkingenVenster(InvoerDocument& document, const VensterDiensten& diensten, Shell& shell, QWidget* parent = nullptr);
  ~AfwijkingenVenster() override;

  /// "Initial deviations": switches ImperfectieAangegeven at once and shows or hides the
  /// table, the plot button and the generation button with it.
  void ImperfectieClick();
  /// Opens the generator (an open one is closed first).
  void GenereerClick();
  /// "Plot deviations": the geometry plot of the model with its deviations, from a copy.
  void PlotAfwijkingenClick();
  /// A click in the table while the plot of the deviations is shown: the plot is drawn
  /// again with the deviations as they are now, and this window keeps the focus.
  void TabelKlik();

  QCheckBox* CheckBox1 = nullptr;  // "Initial deviations"
  QPushButton* BitBtn3Gen = nullptr;  // "Generation"
  QPushButton* BitBtn4 = nullptr;  // "Plot deviations"
  AfwijkingenGenerator* Generator = nullptr;

 protected:
  int EersteDataRij() const override { return 2; }
  void Vullen() override;
  bool SchrijfCel(int kol, int rij, const std::string& tekst) override;
  void HerstelCel(int kol, int rij) override;
  std::string CelFout(int kol, int rij, const std::string& tekst) const override;
  void KopieerWaarde(int kol, int bron, int doel) override;
  bool OKUitvoeren() override { return true; }
  bool AnnulerenVraagt() const override { return false; }
  void BijSluiten() override;

 private:
  void ZetZichtbaar();
  /// Sizes the window (its workspace frame) to its size hint, so that it fits what it shows.
  void PasMaatAan();
  const VensterDiensten& diensten_;
  bool plotGetoond_ = false;  // this window opened the plot of the deviations
  std::vector<std::vector<double>> vulKopie_;
};

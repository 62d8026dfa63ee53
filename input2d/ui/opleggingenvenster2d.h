#pragma once
// TForm18: the table of supports and prescribed displacements of a 2D model. Per node the
// displacement in X and Y and the rotation (in degrees): the free letter or an empty cell
// leaves the direction free, a number prescribes it (0 is fixed). Four node choosers
// (fixed, pinned, free, inclined roller), "All nodes free", the clipboard keys and row
// drag. Its OK refuses a cell that cannot be read and a roller without an angle.

#include <array>
#include <vector>

#include "core/ui/tabelvenster.h"

class QComboBox;
class QPushButton;

class OpleggingenVenster2D : public TabelVenster {
  Q_OBJECT
 public:

  explicit OpleggingenVenster2D(Shell& shell, QWidget* parent = nullptr);
  ~OpleggingenVenster2D() override;

  /// "All nodes free".
  void AllesVrijClick();

  // ComboBox1 (fixed) and ComboBox2 (pinned) are TabelVenster's; Label2 and Label5 their
  // labels.
  QComboBox* ComboBox3 = nullptr;  // free
  QComboBox* ComboBox4 = nullptr;  // inclined roller
  QLabel* Label7 = nullptr;        // "Make free nd. no."
  QLabel* Label8 = nullptr;        // "Sloping roll support"
  QPushButton* Button1 = nullptr;  // "All nodes free"
  QLabel* Label1Vrij = nullptr;    // "F = node is free"
  QLabel* LabelEffect7 = nullptr;  // "compulsory input"
  QLabel* Label9 = nullptr;        // "numerical values otherwise"

 protected:
  int EersteDataRij() const override { return 2; }
  void Vullen() override;
  bool SchrijfCel(int kol, int rij, const std::string& tekst) override;
  void HerstelCel(int kol, int rij) override;
  std::string CelFout(int kol, int rij, const std::string& tekst) const override;
  void KopieerRij(int bron, int doel) override;
  bool OKUitvoeren() override;
  void BijSluiten() override;

 private:
  void VulRij(int knoop);
  void Keuze(int knoop, int soort);
  std::vector<std::vector<double>> vulOpleggingen_;  // the supports at the last fill
  std::vector<bool> vulRol_;
  std::vector<double> vulHoek_;
};

#pragma once
// TForm99: the support table of a space frame. Per node the displacements along global X,
// Y and Z and the rotations about them (in degrees): the free letter or an empty cell
// leaves a direction free, a number prescribes it (0 is fixed). Three node choosers (fixed, pinned, free),
// "All nodes free", the clipboard keys and row drag. OK refuses a cell that cannot be read
// and asks before every direction of every node is prescribed.

#include "core/ui/tabelvenster.h"

#include <vector>

class QComboBox;
class QPushButton;

class OpleggingenVenster3D : public TabelVenster {
  Q_OBJECT
 public:

  explicit OpleggingenVenster3D(Shell& shell, QWidget* parent = nullptr);
  ~OpleggingenVenster3D() override;

  /// "All nodes free".
  void AllesVrijClick();

  // ComboBox1 (fixed) and ComboBox2 (pinned) are TabelVenster's, Label2 and Label5 their
  // labels.
  QComboBox* ComboBox3 = nullptr;  // free
  QLabel* Label7 = nullptr;        // "Make free nd. no."
  QPushButton* Button1 = nullptr;  // "All nodes free"
  QLabel* Label1Vrij = nullptr;    // "F = node is free"
  QLabel* LabelEffect7 = nullptr;  // "compulsory input"
  QLabel* Label9 = nullptr;        // "(numerical values otherwise)"

 protected:
  int EersteDataRij() const override { return 2; }
  void Vullen() override;
  bool SchrijfCel(int kol, int rij, const std::string& tekst) override;
  void HerstelCel(int kol, int rij) override;
  std::string CelFout(int kol, int rij, const std::string& tekst) const override;
  void KopieerRij(int bron, int doel) override;
  bool OKUitvoeren() override;

 private:
  void Keuze(int knoop, int soort);
  std::vector<std::vector<double>> vulKopie_;  // the supports at the last fill
};

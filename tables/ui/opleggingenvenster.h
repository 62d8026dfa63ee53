#pragma once
// TForm18 (2D) and TForm99 (3D): the table of supports and prescribed displacements, one
// class over the columns of its dimension (tables/opleggingentabel.h); its objectName is
// the form name of its dimension. Per node the displacements and rotations (in degrees):
// the free letter or an empty cell leaves the direction free, a number prescribes it (0 is
// fixed). Node choosers (fixed, pinned, free, in 2D the inclined roller), "All nodes
// free", the clipboard keys and row drag; the 2D table marks the chosen node in the
// geometry plot beside it. OK refuses a cell that cannot be read; in 2D a roller without
// an angle, in 3D it asks before every direction of every node is prescribed.

#include <vector>

#include "tables/tweelingtabel.h"
#include "windows/ui/tabelvenster.h"

class Document;
class QComboBox;
class QPushButton;

class OpleggingenVenster : public TabelVenster {
  Q_OBJECT
 public:
  OpleggingenVenster(Document& document, Dimensie d, Shell& shell, QWidget* parent = nullptr);
  ~OpleggingenVenster() override;

  /// "All nodes free".
  void AllesVrijClick();

  // ComboBox1 (fixed) and ComboBox2 (pinned) are TabelVenster's; Label2 and Label5 their
  // labels.
  QComboBox* ComboBox3 = nullptr;  // free
  QComboBox* ComboBox4 = nullptr;  // inclined roller (2D)
  QLabel* Label7 = nullptr;        // "Make free nd. no."
  QLabel* Label8 = nullptr;        // "Sloping roll support" (2D)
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
  Dimensie dimensie_;
  int aantal_;                                       // the direction columns
  std::vector<std::vector<double>> vulOpleggingen_;  // the supports at the last fill
  std::vector<bool> vulRol_;
  std::vector<double> vulHoek_;
};

#pragma once
// TForm19: the table of the bar-end connections of a 2D model. Per bar the flexural and
// the axial stiffness at node I and at node J (the node numbers shown beside them, read
// only): the fixed letter for a rigid end, the hinge letter for a flexural hinge, or a
// spring stiffness. "All connections fixed", undo and redo, the clipboard keys, row drag
// and the generator AansluitingenGenerator2D. Its OK refuses a cell that cannot be read, negative flexural
// and non-positive axial stiffnesses, a hinge at the only bar end of a node and nodes where
// every bar is hinged.

#include <vector>

#include "core/modelgeometrie.h"
#include "core/ui/tabelvenster.h"

class QLabel;
class QPushButton;
class AansluitingenGenerator2D;

class AansluitingenVenster2D : public TabelVenster {
  Q_OBJECT
 public:

  explicit AansluitingenVenster2D(Shell& shell, QWidget* parent = nullptr);
  ~AansluitingenVenster2D() override;

  /// "All connections fixed".
  void AllesVastClick();
  /// Opens the generator (an open one is closed first).
  void GenereerClick();

  QPushButton* Button1 = nullptr;  // "All connections fixed"
  QPushButton* BitBtn4 = nullptr;  // "Generation"
  QLabel* Label7 = nullptr;        // "F = fixed connection"
  QLabel* Label8 = nullptr;        // "H = hinged connection"
  QLabel* Label9 = nullptr;        // "NON compulsory input"
  AansluitingenGenerator2D* Generator = nullptr;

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
  std::vector<TStaafAansluitingen> vulKopie_;  // the connections at the last fill
};

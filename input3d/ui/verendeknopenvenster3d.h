#pragma once
// TForm117: the table of spring-supported nodes of a space frame. Per row a node and the
// stiffness of its springs along global X, Y and Z and about them (0 no spring, the fixed
// letter a rigid one). The count field with its arrows (never above the node count),
// "Gelijk ^" per stiffness column, undo and redo, the clipboard keys and row drag (the node
// stays). Its OK refuses a cell that cannot be read, a node number out of range and a
// negative stiffness, and warns of a spring on a prescribed direction.

#include "core/modelkoppelingen.h"
#include "core/ui/tabelvenster.h"

class VerendeKnopenVenster3D : public TabelVenster {
  Q_OBJECT
 public:

  explicit VerendeKnopenVenster3D(Shell& shell, QWidget* parent = nullptr);
  ~VerendeKnopenVenster3D() override;

  QLabel* Label5 = nullptr;         // " Spring stiffness (type F for fixed)"
  QLabel* Label1Totaal = nullptr;   // "TOTAL number of nodes"
  QLabel* Label2 = nullptr;         // the number of nodes
  QLabel* LabelEffect7 = nullptr;   // "NON compulsory input"
  QPushButton* GelijkKnop[6] = {};  // Button22, Button1 to Button5: "Gelijk ^" of columns 2 to 7
  QPushButton* BitBtn4 = nullptr;   // Generation (TForm119)

 protected:
  int EersteDataRij() const override { return 2; }
  void Vullen() override;
  bool SchrijfCel(int kol, int rij, const std::string& tekst) override;
  void HerstelCel(int kol, int rij) override;
  std::string CelFout(int kol, int rij, const std::string& tekst) const override;
  void KopieerWaarde(int kol, int bron, int doel) override;
  bool OKUitvoeren() override;
  int Aantal() const override;
  void ZetAantal(int n) override;

 private:
  VerendeKnopenTyp vulKopie_;  // the rows at the last fill
};

#pragma once
// TForm39: the table of bars on elastic bedding of a 2D model. Per row a bar and its
// bedding constant. The count field with its arrows, insert and remove by position,
// "Gelijk ^", undo and redo, the clipboard keys, row drag (the constant only) and the
// generator (BeddingGenerator). Its OK refuses a cell that cannot be read, a bar that is no bar of the
// model, a constant of 0 or less, a bar that is not prismatic or is tension-only, and a bar
// named twice.

#include "model/modelkoppelingen.h"
#include "windows/ui/tabelvenster.h"

class InvoerDocument;
class QLabel;
class QPushButton;
class BeddingGenerator;

class BeddingVenster2D : public TabelVenster {
  Q_OBJECT
 public:

  BeddingVenster2D(InvoerDocument& document, Shell& shell, QWidget* parent = nullptr);
  ~BeddingVenster2D() override;

  /// Opens the generator (an open one is replaced).
  void GenereerClick();

  QPushButton* Button22 = nullptr;  // "Gelijk ^" of the constant
  QPushButton* BitBtn4 = nullptr;   // "Generation"
  QLabel* Label4Staven = nullptr;   // "Number of beams:"
  QLabel* Label5Staven = nullptr;   // the number of bars
  BeddingGenerator* Generator = nullptr;

 protected:
  int EersteDataRij() const override { return 2; }
  void Vullen() override;
  bool SchrijfCel(int kol, int rij, const std::string& tekst) override;
  void HerstelCel(int kol, int rij) override;
  std::string CelFout(int kol, int rij, const std::string& tekst) const override;
  void KopieerWaarde(int kol, int bron, int doel) override;
  void KopieerRij(int bron, int doel) override;
  bool OKUitvoeren() override;
  int Aantal() const override;
  void ZetAantal(int n) override;
  void Invoegen(int k) override;
  void Verwijderen(int k) override;
  void BijSluiten() override;

 private:
  BeddingConstant vulKopie_;  // the rows at the last fill
};

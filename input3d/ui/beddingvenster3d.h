#pragma once
// TForm120: the table of bars on elastic bedding of a space frame. Per row a bar and its
// bedding constants for bending about the bar's local y- and z-axis. The count field with
// its arrows (never more rows than bars), insert and remove by position, "Gelijk ^" per
// constant, undo and redo, the clipboard keys, row drag (the constants only) and the
// generator (BeddingGenerator). Its OK refuses a cell that cannot be read, a bar that is no bar of
// the model, a row whose constants are both 0 or less, and a bar named twice. Marking the
// row's bar in the 3D plot window goes through the window services (without them the row
// marks nothing).

#include "model/modelkoppelingen.h"
#include "windows/ui/tabelvenster.h"
#include "windows/ui/vensterdiensten.h"

class InvoerDocument;
class QLabel;
class QPushButton;
class BeddingGenerator;

class BeddingVenster3D : public TabelVenster {
  Q_OBJECT
 public:

  BeddingVenster3D(InvoerDocument& document, const VensterDiensten& diensten, Shell& shell, QWidget* parent = nullptr);
  ~BeddingVenster3D() override;

  /// Opens the generator (an open one is replaced).
  void GenereerClick();
  /// A bar picked in the 3D plot window: its number goes into the bar cell of the selected
  /// row (the first row when none is selected; a table without rows gets one), as if typed.
  void KiesStaaf(int staaf);

  QPushButton* Button22 = nullptr;  // "Gelijk ^" of the constant about y
  QPushButton* Button1 = nullptr;   // "Gelijk ^" of the constant about z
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
  const VensterDiensten& diensten_;
  BeddingConstant vulKopie_;  // the rows at the last fill
};

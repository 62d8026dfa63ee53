#pragma once
// TForm21 (2D) and TKV2_3D_Exct (3D): the table of the eccentric bar connections, one
// class over the columns of its dimension (tables/excentriciteitentabel.h); its objectName
// is the form name of its dimension. Per bar the offsets of its ends from their nodes along
// the global axes, at node I and at node J (the node numbers beside them, read only).
// "All eccentricities zero", undo and redo, the clipboard keys, row drag and the generator
// (ExcentriciteitenGenerator, of the table's dimension). Offsets are never refused; a cell that cannot
// be read is. The 2D table marks the chosen bar in the geometry plot beside it; with the
// multi-modal earthquake calculation switched on, the 3D table's OK warns that offsets
// cannot be used with it.

#include <vector>

#include "tables/tweelingtabel.h"
#include "windows/ui/tabelvenster.h"

class Document;
class GeneratorVenster;
class QLabel;
class QPushButton;

class ExcentriciteitenVenster : public TabelVenster {
  Q_OBJECT
 public:
  ExcentriciteitenVenster(Document& document, Dimensie d, Shell& shell, QWidget* parent = nullptr);
  ~ExcentriciteitenVenster() override;

  /// "All eccentricities zero".
  void AllesNulClick();
  /// Opens the generator (an open one is closed first).
  void GenereerClick();

  QPushButton* Button1 = nullptr;    // "All eccentricities zero"
  QPushButton* Generatie = nullptr;  // "Generation": objectName "BitBtn4" in 2D, "BitBtn3" in 3D
  QLabel* LabelGlobaal = nullptr;    // "Eccentricities in relation to GLOBAL axes !!": "Label7" in 2D, "Label1" in 3D
  QLabel* Label9 = nullptr;          // "NON compulsory input"
  GeneratorVenster* Generator = nullptr;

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
  Dimensie dimensie_;
  std::vector<std::vector<double>> vulKopie_;  // the offsets at the last fill
};

#pragma once
// TForm19 (2D) and TForm98 (3D): the table of the bar-end connections, one class over the
// columns of its dimension (tables/aansluitingentabel.h); its objectName is the form name
// of its dimension. Per bar the values at node I and at node J (the node numbers shown
// beside them, read only): in 2D the flexural and the axial stiffness (the fixed letter for
// a rigid end, the hinge letter for a flexural hinge, or a spring stiffness), in 3D the
// hinge code with its legend. "All connections fixed", undo and redo, the clipboard keys,
// row drag and the generator of the dimension (made by MaakGenerator). OK refuses a cell
// that cannot be read; the 2D OK also negative flexural and non-positive axial
// stiffnesses, a hinge at the only bar end of a node and nodes where every bar is hinged.
// The 2D table marks the chosen bar in the geometry plot beside it. Cancel and the emergency
// close put back the connections of either dimension from the table's copy
// (ModelDeel::Aansluitingen: the stiffnesses and the hinge codes).

#include <functional>
#include <vector>

#include "model/modelgeometrie.h"
#include "tables/tweelingtabel.h"
#include "windows/ui/tabelvenster.h"

class Document;
class GeneratorVenster;
class QGroupBox;
class QLabel;
class QPushButton;

class AansluitingenVenster : public TabelVenster {
  Q_OBJECT
 public:
  AansluitingenVenster(Document& document, Dimensie d, Shell& shell, QWidget* parent = nullptr);
  ~AansluitingenVenster() override;

  /// "All connections fixed".
  void AllesVastClick();
  /// Opens the generator (an open one is closed first).
  void GenereerClick();

  /// Makes the generator of the table's dimension over `tabel` (set by whoever opens the
  /// table: the generators live in the folders of their dimension); without it
  /// "Generation" does nothing.
  std::function<GeneratorVenster*(AansluitingenVenster& tabel)> MaakGenerator;

  QPushButton* Button1 = nullptr;    // "All connections fixed"
  QPushButton* Generatie = nullptr;  // "Generation": objectName "BitBtn4" in 2D, "BitBtn3" in 3D
  QLabel* Label7 = nullptr;          // "F = fixed connection" (2D)
  QLabel* Label8 = nullptr;          // "H = hinged connection" (2D)
  QLabel* Label9 = nullptr;          // "NON compulsory input"
  QGroupBox* GroupBox1 = nullptr;    // the legend of the codes (3D)
  GeneratorVenster* Generator = nullptr;

 protected:
  int EersteDataRij() const override;
  void Vullen() override;
  bool SchrijfCel(int kol, int rij, const std::string& tekst) override;
  void HerstelCel(int kol, int rij) override;
  std::string CelFout(int kol, int rij, const std::string& tekst) const override;
  void KopieerRij(int bron, int doel) override;
  bool OKUitvoeren() override;
  void BijSluiten() override;

 private:
  /// The bar of grid row `rij`.
  int Staaf(int rij) const { return rij - EersteDataRij() + 1; }
  Dimensie dimensie_;
  std::vector<TStaafAansluitingen> vulStijfheden_;  // the stiffnesses at the last fill (2D)
  SC3DP vulCodes_;                                  // the codes at the last fill (3D)
};

#pragma once
// TForm1: the table of the node coordinates of a 2D frame. One row per node, X and Y in the
// model's length unit; the count field, insert and remove of a node (every table that
// refers to nodes follows, core/nummering.h), undo and redo, the clipboard keys, row drag
// and the reversal of the Y-coordinates. Its OK finds nodes with the same coordinates and,
// on request, merges them (supports, loads and masses go to the surviving node), meshes the
// discs, and makes the calculation commands available.

#include <functional>
#include <vector>

#include "core/ui/tabelvenster.h"

class QCheckBox;
class QPushButton;

class KnopenVenster2D : public TabelVenster {
  Q_OBJECT
 public:

  explicit KnopenVenster2D(Shell& shell, QWidget* parent = nullptr);
  ~KnopenVenster2D() override;

  /// Reverses the sign of every Y-coordinate.
  void KeerYOmClick();

  /// Called by an OK that passed: the calculation commands (the geometry plot, the check
  /// plots, the calculation start) become available.
  std::function<void()> BerekeningMogelijk;

  QCheckBox* CheckBox1 = nullptr;  // "Checking errors in coordinates"
  QLabel* LabelEffect7 = nullptr;  // "compulsory input"
  QPushButton* BitBtn5 = nullptr;  // reversal of the Y-coordinates

 protected:
  void Vullen() override;
  bool SchrijfCel(int kol, int rij, const std::string& tekst) override;
  void HerstelCel(int kol, int rij) override;
  std::string CelFout(int kol, int rij, const std::string& tekst) const override;
  void KopieerWaarde(int kol, int bron, int doel) override;
  bool OKUitvoeren() override;
  void NaAnnuleren() override;
  int Aantal() const override;
  void ZetAantal(int n) override;
  void Invoegen(int k) override;
  void Verwijderen(int k) override;
  void BijSluiten() override;

 private:
  std::vector<std::vector<double>> vulKopie_;  // the coordinates at the last fill
};

#pragma once
// TForm95: the table of the node coordinates of a space frame. One row per node, X, Y and Z
// in the model's length unit; the count field, insert and remove of a node (supports, node
// loads, springs, masses and bar ends follow, core/nummering.h), undo and redo, the
// clipboard keys and row drag. Its OK refuses a bar end above the node count, finds nodes
// that coincide within the tolerances and, on request, merges them, and makes the
// calculation commands available.

#include <functional>
#include <vector>

#include "core/ui/tabelvenster.h"

class QCheckBox;

class KnopenVenster3D : public TabelVenster {
  Q_OBJECT
 public:

  explicit KnopenVenster3D(Shell& shell, QWidget* parent = nullptr);
  ~KnopenVenster3D() override;

  /// Called by an OK that passed: the calculation commands become available.
  std::function<void()> BerekeningMogelijk;

  QCheckBox* CheckBox1 = nullptr;  // "Checking errors in coordinates"
  QLabel* LabelEffect7 = nullptr;  // "compulsory input"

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

 private:
  std::vector<std::vector<double>> vulKopie_;  // the coordinates at the last fill
};

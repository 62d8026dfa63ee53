#pragma once
// TForm71: the tyings between nodes of a 2D model. The pair table (StringGrid1, one row per
// tying: independent and dependent node) with the count field, and beside it the relation
// of the current tying (StringGrid2: the 3 × 3 matrix T and the vector C). Its OK refuses a
// cell that cannot be read and a pair that is no pair of nodes; it sets whether the tyings
// take part in the calculation. Cancel puts the tyings and that switch back.

#include <set>
#include <utility>

#include "model/modelkoppelingen.h"
#include "windows/ui/tabelvenster.h"

class InvoerDocument;
class QLineEdit;

class GekoppeldeKnopenVenster : public TabelVenster {
  Q_OBJECT
 public:

  GekoppeldeKnopenVenster(InvoerDocument& document, Shell& shell, QWidget* parent = nullptr);
  ~GekoppeldeKnopenVenster() override;

  /// The tying whose relation StringGrid2 shows (from 1).
  int HuidigeKoppeling() const { return huidige_; }
  void ZetHuidigeKoppeling(int k);

  StringGrid* StringGrid2 = nullptr;  // T and C of the current tying
  QLineEdit* Edit1 = nullptr;         // its independent node
  QLineEdit* Edit2 = nullptr;         // its dependent node
  QLineEdit* Edit3 = nullptr;         // the number of nodes

 protected:
  void Vullen() override;
  bool SchrijfCel(int kol, int rij, const std::string& tekst) override;
  void HerstelCel(int kol, int rij) override;
  std::string CelFout(int kol, int rij, const std::string& tekst) const override;
  bool OKUitvoeren() override;
  int Aantal() const override;
  void ZetAantal(int n) override;
  void BijSluiten() override;

 private:
  void VulRelatie();
  /// A relation cell that could not be read: its refusal, shown; true when there is one.
  bool RelatieFout();
  NGekoppeldeKNP vulKopie_;                  // the tyings at the last fill
  int huidige_ = 1;
  std::set<std::pair<int, int>> relatieFout_;  // relation cells (column, row) not read
};

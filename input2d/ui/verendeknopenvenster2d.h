#pragma once
// TForm70: the table of spring-supported nodes of a 2D model. Per row a node and the
// stiffness of its springs in X, in Y and against rotation (0 no spring, the fixed letter a
// rigid one); with "Plastic springs" ticked also the largest and smallest force or moment
// of each spring. The tabs choose what the grid shows: the stiffnesses ("Linear") or the
// limits of one direction; all values are columns of the one grid, so that every cell is
// checked, undone, pasted and dragged alike. The count field with its arrows, "Gelijk ^"
// per column, undo and redo, the clipboard keys and row drag (the node stays). Its OK
// refuses a cell that cannot be read, a node number out of range, a negative stiffness and
// limits that leave no elastic range.

#include "core/modelkoppelingen.h"
#include "core/ui/tabelvenster.h"

class QCheckBox;
class QTabBar;

class VerendeKnopenVenster2D : public TabelVenster {
  Q_OBJECT
 public:

  explicit VerendeKnopenVenster2D(Shell& shell, QWidget* parent = nullptr);
  ~VerendeKnopenVenster2D() override;

  /// "Plastic springs": PlastischeVeren takes the box's state; limits never given get
  /// their defaults.
  void PlastischeVerenClick();
  /// The grid shows page `pagina` (0 the stiffnesses, 1 to 3 the limits in X, Y, rotation);
  /// a limit page without plastic springs is refused with warning 2945.
  void ToonPagina(int pagina);

  QTabBar* TabbedNotebook1 = nullptr;
  QCheckBox* CheckBox1 = nullptr;   // "Plastic springs"
  QLabel* Label5 = nullptr;         // "Spring stiffness (type F for fixed)"
  QLabel* Label7 = nullptr;         // "TOTAL number of nodes"
  QLabel* Label2Knopen = nullptr;   // the number of nodes
  QPushButton* GelijkKnop[9] = {};  // Button1 to Button9: "Gelijk ^" of columns 2 to 10
  QPushButton* BitBtn4 = nullptr;   // Generation (TForm118)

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
  void BijSluiten() override;

 private:
  void ZetKolommen();
  VerendeKnopenTyp vulKopie_;  // the rows at the last fill
  int pagina_ = 0;
};

#pragma once
// TForm70, TForm117: the table of spring-supported nodes of a plane and of a space frame.
// Per row a node and the stiffness of its springs (0 no spring, the fixed letter a rigid
// one): in a plane frame in X, in Y and against rotation, with "Plastic springs" ticked
// also the largest and smallest force or moment of each, the tabs choosing what the grid
// shows (the stiffnesses, "Linear", or the limits of one direction; all values are columns
// of the one grid, so that every cell is checked, undone, pasted and dragged alike); in a
// space frame along global X, Y and Z and about them. The count field with its arrows,
// "Gelijk ^" per column, undo and redo, the clipboard keys, the spreadsheet buttons and row
// drag (the node stays). Its OK refuses a cell that cannot be read, a node number out of
// range, a negative stiffness and limits that leave no elastic range, and warns of a spring
// on a prescribed direction.

#include <functional>

#include "model/modelkoppelingen.h"
#include "tables/tweelingtabel.h"
#include "windows/ui/tabelvenster.h"

class Document;
class GeneratorVenster;
class QCheckBox;
class QTabBar;
struct VerenKolommen;

class VerendeKnopenVenster : public TabelVenster {
  Q_OBJECT
 public:
  VerendeKnopenVenster(Document& document, Dimensie dimensie, Shell& shell, QWidget* parent = nullptr);
  ~VerendeKnopenVenster() override;

  /// "Plastic springs": PlastischeVeren takes the box's state; limits never given get
  /// their defaults.
  void PlastischeVerenClick();
  /// The grid shows page `pagina` (0 the stiffnesses, 1 to 3 the limits in X, Y, rotation);
  /// a limit page without plastic springs is refused with warning 2945.
  void ToonPagina(int pagina);

  /// Opens the generator of the springs (TForm118, TForm119) over this table; the window
  /// table's routine gives it, the generators living above this folder.
  std::function<GeneratorVenster*(VerendeKnopenVenster& tabel)> MaakGenerator;

  QTabBar* TabbedNotebook1 = nullptr;  // plane frame
  QCheckBox* CheckBox1 = nullptr;      // "Plastic springs" (plane frame)
  QLabel* Label5 = nullptr;            // "Spring stiffness (type F for fixed)"
  QLabel* Label1Totaal = nullptr;      // "TOTAL number of nodes"
  QLabel* Label2Knopen = nullptr;      // the number of nodes
  QLabel* LabelEffect7 = nullptr;      // "NON compulsory input" (space frame)
  QPushButton* GelijkKnop[9] = {};     // "Gelijk ^" of columns 2 on
  QPushButton* BitBtn4 = nullptr;      // Generation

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
  bool TweeD() const;
  const VerenKolommen& kolommen_;
  VerendeKnopenTyp vulKopie_;  // the rows at the last fill
  int pagina_ = 0;
};

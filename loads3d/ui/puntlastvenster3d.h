#pragma once
// TDrieDPuntLastInvoer: the point loads on the bars of a 3D model, per base load case and
// per direction X, Y, Z (the page chosen by TabbedNotebook1): a list of loads, each on a
// bar at a place from node I, with its size, whether the direction is global ("Y") or the
// bar's local axis ("N"), and its distance to the shear centre. The count field, insertion
// and deletion of a position, "Gelijk ^" per column, undo and redo and the clipboard keys
// come from the table frame. Every typed value goes into the model at once; Cancel and the
// emergency close give back every case and direction as they were at opening (the loads
// of every case are sorted by bar at opening, after that copy).
//
// OK checks every load of every case and direction: a bar of the model, a size not 0, a
// place inside the bar; the first refusal names its case, direction and position, and the
// table shows it. A count beyond MaxPuntlasten3D is refused.


#include <array>
#include <vector>

#include "loads3d/ui/lasttabel3d.h"
#include "model/modelbelastingen.h"

class InvoerDocument;
class QLabel;
class QPushButton;
class QRadioButton;
class QTabBar;

class PuntLastVenster3D : public LastTabel3D {
  Q_OBJECT
 public:

  PuntLastVenster3D(InvoerDocument& document, Shell& shell, QWidget* parent = nullptr);
  ~PuntLastVenster3D() override;

  /// The direction shown: 0 X, 1 Y, 2 Z.
  int Richting() const { return richting_; }
  /// Shows direction `d` after the typed cells were taken; false when one cannot be read.
  bool KiesRichting(int d);
  void VolgRichting(int richting) override { KiesRichting(richting); }
  /// Every load of the case and direction shown global (RadioButton1) or local.
  void AllesGlobaal(bool globaal);

  // The grid's columns (the position is the row heading).
  static constexpr int KolomKnoopI = 1, KolomKnoopJ = 2, KolomLengte = 3, KolomStaaf = 4, KolomPlaats = 5,
                       KolomGrootte = 6, KolomGlobaal = 7, KolomAfstDC = 8;

  QTabBar* TabbedNotebook1 = nullptr;
  QLabel* Label12 = nullptr;  // the direction shown
  QRadioButton* RadioButton1 = nullptr;
  QRadioButton* RadioButton2 = nullptr;
  std::array<QPushButton*, 4> GelijkKnoppen{};  // columns 5 to 8

 protected:
  void Vullen() override;
  bool IsWaardeKolom(int kol) const override;
  double Waarde(int kol, int rij) const override;
  void ZetWaarde(int kol, int rij, double w) override;
  bool SchrijfAndereCel(int kol, int rij, const std::string& tekst) override;
  void HerstelAndereCel(int kol, int rij) override;
  std::string CelFout(int kol, int rij, const std::string& tekst) const override;
  void KopieerWaarde(int kol, int bron, int doel) override;
  bool OKUitvoeren() override;
  int Aantal() const override;
  void ZetAantal(int n) override;
  void Invoegen(int p) override;
  void Verwijderen(int p) override;

 private:
  Puntlast3D* Last(int rij);
  const Puntlast3D* Last(int rij) const;
  void VulStaafCellen(int rij, int staaf);
  /// The hints of the cells of load row `rij` on bar `staaf`.
  void CelHints(int rij, int staaf);
  std::string Waar(int p) const;

  int richting_ = 0;
  std::vector<Puntlast3D> gevuld_;  // the loads of the list shown at the last fill
};

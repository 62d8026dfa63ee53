#pragma once
// TEurocode5ExtraData: the timber data of the EN 1995-1-1 check of the bars, in the 2D and
// the 3D program: per bar the kind of timber (with its γM) and the service class, per base
// load case the load-duration class, and, with the timber buckling check on, the buckling
// and lateral-torsional buckling data. A kind that the bar's service class does not allow,
// or a class that its kind does not allow, is refused at the click (EN 1995-1-1 Table 3.1).
// Open at most once. OK reads every cell, runs the timber check on the working copy and
// writes everything only when it passed; Cancel writes nothing.

#include "barprops/ui/gegevensvenster.h"

class GegevensGrid;
class QCheckBox;
class QLabel;
class QPushButton;
class StringGrid;

class Eurocode5GegevensVenster : public GegevensVenster {
  Q_OBJECT
 public:

  Eurocode5GegevensVenster(InvoerDocument& document, Shell& shell, QWidget* eigenaar);
  ~Eurocode5GegevensVenster() override;

  StringGrid* StringGrid1 = nullptr;  // kinds and the user value of γM
  StringGrid* StringGrid2 = nullptr;  // service classes
  StringGrid* StringGrid3 = nullptr;  // load-duration classes
  StringGrid* StringGrid8 = nullptr;  // buckling
  QWidget* Panel1 = nullptr;          // buckling, shown with the timber buckling check
  QWidget* Panel4 = nullptr;          // 3D: the eigenvalue method
  QCheckBox* CheckBox1 = nullptr;     // 2D: buckling out of the plane
  QCheckBox* CheckBox3 = nullptr;     // 3D: determine with eigenvalues
  QLabel* Label1 = nullptr;           // the method in use
  GegevensGrid* Materiaal() const { return materiaal_; }
  GegevensGrid* Knik() const { return knik_; }

  /// The columns of the buckling grid.
  int KolUitVlak() const { return drieD_ ? 2 : 3; }
  int KolBerekend() const { return drieD_ ? 3 : 2; }
  int KolHardHout() const { return drieD_ ? 4 : 6; }

 protected:
  bool OKUitvoeren() override;
  void showEvent(QShowEvent* e) override;

 private:
  // The steps of the constructor, in their order, and the parts they are made of.
  void MaakMaterialen(QVBoxLayout* v);
  void MaakKlassen(QVBoxLayout* v);
  std::vector<QWidget*> MaakGebruiksklassen();
  std::vector<QWidget*> MaakBelastingduur();
  void MaakKnik(QVBoxLayout* v);
  void MaakKnikGrid();
  std::vector<QWidget*> MaakKnikKnoppen();
  QWidget* MaakKnikSchakelaars();
  /// The first column's head: "Beam no." in the user's language.
  std::string StaafKop() const;
  void Vullen();
  void VulMaterialen(int staaf);
  void VulKlassen(int staaf);
  void VulDuur();
  void VulKnikRij(int staaf);
  void KnikSelectie();
  void MateriaalKlik(int kol, int rij);
  void GelijkSoort(int soort);
  /// Service class `k` (1 to 3) of the first bar copied to the others; a bar whose kind does
  /// not allow it keeps its class, with a message.
  void GelijkKlasse(int k);
  void KnikVinkKlik(int kol, int rij);
  void UitHetVlakClick();    // buckling out of the plane on or off (CheckBox1)
  void EigenwaardenClick();  // 3D: the eigenvalue method on or off (CheckBox3)

  bool drieD_ = false;
  bool geactiveerd_ = false;
  GegevensGrid* materiaal_ = nullptr;
  GegevensGrid* klasse_ = nullptr;
  GegevensGrid* duur_ = nullptr;
  GegevensGrid* knik_ = nullptr;
  std::vector<QPushButton*> uitKnoppen_;    // 2D: copy-downs of the out-of-plane columns
  std::vector<QPushButton*> ratioKnoppen_;  // copy-downs of the ratio columns
  std::vector<std::function<void()>> plaatsers_;
};

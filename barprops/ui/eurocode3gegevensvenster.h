#pragma once
// TEurocode3ExtraData: the Eurocode 3 data of the steel checks beyond the bar properties.
// Per bar (or, in design-list mode, per design-list entry) the section shape (solid
// rectangle, I or H, rectangular hollow, circular hollow, U) with its dimensions in mm
// (inches in imperial models), in 2D the strong-axis mark, per bar the rolled and
// hot-finished marks; for the model the partial factors gamma_M0, gamma_M1, gamma_M2; and
// with the Eurocode 3 buckling check on, the buckling panel (ratios per bar, program-
// calculated ratios, interaction factors, buckling out of the plane, torsional buckling,
// in 3D the eigenvalue option).
//
// The window works on a working copy of the model taken when it is filled: marks change the
// copy at the click, the defaults of the fill (partial factors, the rectangular shape of a row
// without one) are shown and go into the model only with OK. The buckling panel's defaults
// (a ratio not above 0 becomes 1.0, marked as a default; no interaction method becomes
// Annex B) are written into the model when the panel is filled, before the copy is taken,
// so that Cancel keeps what the editor showed. OK reads every
// cell (an empty cell is 0, a text that is no number is refused with its row), checks the
// copy (ControleEurocode3) and only then writes the window's fields into the model; a
// refused OK writes nothing. Cancel and the close box write nothing more.
//
// A row that gets a shape (by a click, "Equal ^" or the rectangle of a row without one) bends
// about that shape's strong axis until its mark is switched.
// The strong-axis switch (2D) computes the bar's or entry's area, moment of inertia,
// section moduli and Wpl/Wel for the other axis from the row's dimensions and asks, naming
// the typed values and the calculated ones, whether to take them (Yes), to switch the axis
// and keep the typed values (No) or to change nothing (Cancel); dimensions it cannot compute
// with leave the mark as it was. The values are written with OK, into the bar's properties
// or the design-list entry, and the bar-property window is refilled.

#include <array>
#include <set>
#include <string>
#include <vector>

#include "barprops/ui/gegevensvenster.h"
#include "checks/ontwerpcontrole.h"

class GegevensGrid;
class QCheckBox;
class QFrame;
class QGroupBox;
class QButtonGroup;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class StringGrid;
struct SterkeAsWaarden;

class Eurocode3GegevensVenster : public GegevensVenster {
  Q_OBJECT
 public:

  /// Closes an open editor and opens a new one in `modus`, owned by `eigenaar` (the
  /// bar-property window).
  static Eurocode3GegevensVenster* Open(InvoerDocument& document, Shell& shell, QWidget* eigenaar, OntwerpModus modus);

  Eurocode3GegevensVenster(InvoerDocument& document, Shell& shell, QWidget* eigenaar, OntwerpModus modus);
  ~Eurocode3GegevensVenster() override;

  /// Refills every grid and control from the model: a new working copy, the defaults of
  /// the fill applied to it. Edits not yet taken are dropped.
  void InitierenWaarden();

  OntwerpModus Modus() const { return modus_; }

  /// The strong-axis switch of shape grid `vorm` (0 rectangle, 1 I or H, 2 rectangular
  /// hollow, 4 U) for grid row `rij`.
  void WisselenSterkeAs(int vorm, int rij);
  /// The question of the strong-axis switch for bar or entry `index`: per value the typed
  /// one and the one calculated for the other axis (and the rectangle's new name).
  std::string SterkeAsVraag(int index, const SterkeAsWaarden& nieuw, const std::string& beschrijving);

  // Controls (objectName = the member's name).
  StringGrid* StringGrid1 = nullptr;  // shape choice
  QTabWidget* TabbedNotebook1 = nullptr;
  StringGrid* StringGrid4 = nullptr;  // rectangle
  StringGrid* StringGrid2 = nullptr;  // I or H
  StringGrid* StringGrid3 = nullptr;  // rectangular hollow
  StringGrid* StringGrid5 = nullptr;  // circular hollow
  StringGrid* StringGrid9 = nullptr;  // U
  QLineEdit* Edit1 = nullptr;         // gamma_M0
  QLineEdit* Edit2 = nullptr;         // gamma_M1
  QLineEdit* Edit3 = nullptr;         // gamma_M2
  QFrame* Panel2 = nullptr;           // supported shapes and the standard sections
  QPushButton* BitBtn4 = nullptr;     // "&Standard steel sections": the bar-property generator with its library
  QLabel* LabelEffect2 = nullptr;     // "For design list"
  // The buckling panel.
  QFrame* Panel1 = nullptr;
  StringGrid* StringGrid8 = nullptr;
  QGroupBox* RadioGroup2 = nullptr;   // interaction factors
  QCheckBox* CheckBox1 = nullptr;     // buckling out of the plane (2D)
  QFrame* Panel13 = nullptr;
  QCheckBox* CheckBox2 = nullptr;     // torsional buckling
  QFrame* Panel4 = nullptr;
  QCheckBox* CheckBox3 = nullptr;     // eigenvalue option (3D)
  QLabel* Label3 = nullptr;

  /// The data grid of shape `vorm` (0 to 4) and its cell handling.
  StringGrid* VormGrid(int vorm) const { return vormGrids_[static_cast<std::size_t>(vorm)]; }
  GegevensGrid* VormGegevens(int vorm) const { return vormGegevens_[static_cast<std::size_t>(vorm)]; }
  GegevensGrid* KeuzeGegevens() const { return keuze_; }
  GegevensGrid* KnikGegevens() const { return knik_; }

 protected:
  bool OKUitvoeren() override;

 private:
  void BouwKeuze(QWidget* ouder);
  void BouwVormen(QWidget* ouder);
  void BouwKnikPaneel(QWidget* ouder);
  void Koppen();
  void VulVormRij(int i);
  void ZetRijActief(int vorm, int i, bool actief);
  void ZetMerkCellen(int i);
  void KeuzeGedrukt(int kol, int rij);
  void MerkGedrukt(int vorm, int kol, int rij);
  void KnikGedrukt(int kol, int rij);
  void VulKnik();
  void KnikKleuren();
  void UitHetVlakClick();    // buckling out of the plane on or off (CheckBox1)
  void EigenwaardenClick();  // 3D: the eigenvalue method on or off (CheckBox3)
  void GelijkVorm(int vorm);
  void GelijkMerk(int vorm, int kol);
  void ToonTabVanRij(int i);
  /// Row `i` has just been given shape `vorm`: it bends about that shape's strong axis until
  /// the user switches the mark (2D; the circular hollow shape has no mark).
  void StandaardSterkeAs(int vorm, int i);
  bool LeesCel(GegevensGrid* g, int kol, int rij, double& waarde, bool melden = true);
  bool LeesAlles();
  void SchrijfInModel();
  std::string T(const std::string& nl, const std::string& en, const std::string& de) const;

  int AantalRijen() const;
  /// The index of data row `i` (from 0) in the per-bar or design-list arrays.
  std::size_t Index(int i) const;
  bool HeeftVorm(int vorm, int i) const;
  bool IsPrismatisch(int i) const;
  int MaatKolommen(int vorm) const;
  int SterkeAsKolom(int vorm) const;
  int MerkKolom(int vorm) const;  ///< rolled or hot-finished column, 0 when none

  OntwerpModus modus_;
  bool tweeD_ = true;
  bool knikPaneel_ = false;
  bool vullen_ = false;
  std::array<StringGrid*, 5> vormGrids_{};
  std::array<GegevensGrid*, 5> vormGegevens_{};
  GegevensGrid* keuze_ = nullptr;
  GegevensGrid* knik_ = nullptr;
  QButtonGroup* interactie_ = nullptr;
  std::set<int> gewisseld_;  // bars or entries whose strong axis was switched
};

#pragma once
// TProfielTypenElastisch3D: per bar of a 3D model the kind of section shape (solid
// rectangle, I or H, rectangular hollow, circular hollow, U, or none of them) and its
// dimensions in mm (inches in imperial models), for the torsional stresses with restrained
// warping. The same shape marks and dimensions as the Eurocode 3 data, plus the mark "not
// applicable".
//
// The window works on a working copy of the model: marks change the copy at the click;
// OK reads the rows of each bar's shape (an empty cell is 0, a text that is no number is
// refused with its row), checks them (ControleProfieltypenElastisch3D) and only then
// writes the shape data into the model, marking the shape data present when a bar has a
// shape, so that they are saved with the model. Cancel and the close box write nothing.

#include <array>

#include "barprops/ui/gegevensvenster.h"

class GegevensGrid;
class QPushButton;
class QTabWidget;
class StringGrid;

class WelvingGegevensVenster : public GegevensVenster {
  Q_OBJECT
 public:

  /// Opens the window owned by `eigenaar` (the 3D bar-property window) unless it is open.
  static WelvingGegevensVenster* Open(InvoerDocument& document, Shell& shell, QWidget* eigenaar);

  WelvingGegevensVenster(InvoerDocument& document, Shell& shell, QWidget* eigenaar);
  ~WelvingGegevensVenster() override;

  /// Refills every grid from the model: a new working copy; edits not yet taken dropped.
  void InitierenWaarden();

  // Controls (objectName = the member's name).
  StringGrid* StringGrid1 = nullptr;  // shape choice
  QTabWidget* TabbedNotebook1 = nullptr;
  StringGrid* StringGrid4 = nullptr;  // rectangle
  StringGrid* StringGrid2 = nullptr;  // I or H
  StringGrid* StringGrid3 = nullptr;  // rectangular hollow
  StringGrid* StringGrid5 = nullptr;  // circular hollow
  StringGrid* StringGrid9 = nullptr;  // U
  QPushButton* BitBtn4 = nullptr;     // "&Standard steel sections": the 3D bar-property generator with its library

  StringGrid* VormGrid(int vorm) const { return grids_[static_cast<std::size_t>(vorm)]; }
  GegevensGrid* VormGegevens(int vorm) const { return gegevens_[static_cast<std::size_t>(vorm)]; }

 protected:
  bool OKUitvoeren() override;

 private:
  void Koppen();
  void KeuzeGedrukt(int kol, int rij);
  void GelijkMerk(int kol);
  void ZetRij(int i);
  int Vorm(int i) const;  ///< 0 to 4, 5 not applicable, -1 none
  std::string T(const std::string& nl, const std::string& en, const std::string& de) const;

  std::array<StringGrid*, 5> grids_{};
  std::array<GegevensGrid*, 5> gegevens_{};
  GegevensGrid* keuze_ = nullptr;
};

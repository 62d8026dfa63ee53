#pragma once
// TForm101: the distributed loads on the bars of a 3D model, per base load case: per bar a
// load varying linearly from node I to node J along X, Y and Z (global or the bar's local
// axes, one flag per bar) and per direction the distance of the load to the shear centre.
// Every typed value goes into the model at once; Cancel and the emergency close give back
// every case as it was at opening.
//
// With the conversion option on, a press on a bar's "Conversion" cell of a direction takes
// the load of that direction as given per length of the bar's projection on the plane
// normal to it (snow per horizontal length) and makes it a global load per length of bar;
// a second press gives back what was entered. The factor acts once, on the entered values
// (loads3d/belastingen3d.h, Conversie3D): typing into a converted direction ends its
// conversion and takes what is shown.
//
// The copy dialog (BitBtn24, tables/ui/kopieerbelastingvenster.h) copies one bar's load
// (both ends along X, Y and Z, the distances to the shear centre and the flag) to other
// bars, as an edit of this table; a copied bar's load counts as entered, unconverted.

#include <array>
#include <functional>

#include "loads3d/belastingen3d.h"
#include "loads3d/ui/lasttabel3d.h"
#include "tables/ui/kopieerbelastingvenster.h"

class InvoerDocument;
class QCheckBox;
class QLabel;
class QPushButton;
class QRadioButton;
struct VensterDiensten;

class VerdeeldeBelastingVenster3D : public LastTabel3D, public StaafKopieTabel {
  Q_OBJECT
 public:
  /// `diensten` turn the open 3D plot window to the Z loads when a snow load is dropped.
  VerdeeldeBelastingVenster3D(InvoerDocument& document, const VensterDiensten& diensten, Shell& shell,
                              QWidget* parent = nullptr);
  ~VerdeeldeBelastingVenster3D() override;

  // The grid's columns.
  static constexpr int KolomKnoopI = 1, KolomKnoopJ = 5, KolomGlobaal = 9, KolomLengte = 10;
  /// Value i (QIX .. DCZ) of loads3d/belastingen3d.h.
  static constexpr int KolomWaarde(int i) { return i <= QIZ ? 2 + i : i <= QJZ ? 3 + i : 8 + i; }
  /// The conversion cell of direction d (0 X, 1 Y, 2 Z).
  static constexpr int KolomConversie(int d) { return 11 + d; }

  /// Every bar of the case shown global (RadioButton1) or local (RadioButton2).
  void AllesGlobaal(bool globaal);
  /// The conversion option (CheckBox1); after a calculator drop it stays off.
  void ZetConversie(bool aan);
  /// A press on the conversion cell of direction d of bar `staaf`.
  void ConversieKnop(int staaf, int d);
  const Conversie3D& Conversie() const { return conversie_; }

  /// A load dragged from the snow or wind calculator (design/ui/rekenlasten.h): whether
  /// cell (kol, rij) takes it now, and the drop, typed into the row as an edit. Snow, per
  /// horizontal length, goes onto QZ at I or J as a global downward load per length of bar
  /// (times the bar's X-Y projection over its length); wind onto any load of I or J, in the
  /// bar's local axes. The load is in the model's units. A drop switches the conversion
  /// option off for the rest of the window's life; a snow drop turns the open 3D plot to
  /// the Z loads. While the snow or the wind window is open no row can be dragged onto
  /// another.
  bool RekenlastWelkom(int kol, int rij) const;
  void RekenlastLaten(int kol, int rij);

  QRadioButton* RadioButton1 = nullptr;
  QRadioButton* RadioButton2 = nullptr;
  QCheckBox* CheckBox1 = nullptr;
  QLabel* Label1 = nullptr;
  QPushButton* BitBtn5 = nullptr;  // snow loads
  QPushButton* BitBtn6 = nullptr;  // wind loads
  QPushButton* BitBtn24 = nullptr;  // the copy dialog

  int KopieerStaafBelasting(int geval, int van, const std::vector<int>& naar) override;

 protected:
  void Vullen() override;
  bool IsWaardeKolom(int kol) const override;
  double Waarde(int kol, int rij) const override;
  void ZetWaarde(int kol, int rij, double w) override;
  bool SchrijfAndereCel(int kol, int rij, const std::string& tekst) override;
  void HerstelAndereCel(int kol, int rij) override;
  void KopieerWaarde(int kol, int bron, int doel) override;
  bool OKUitvoeren() override;
  /// An import writes the loads as entered: every conversion ends.
  void WerkboekIngelezen() override;

 private:
  int WaardeVanKolom(int kol) const;
  void VulConversieCellen(int staaf);
  void ZetRadioKnoppen();

  const VensterDiensten& diensten_;
  Conversie3D conversie_;
  bool conversieAan_ = false;
  bool conversieVergrendeld_ = false;  // a calculator load was dropped
  std::vector<bool> globaalGevuld_;  // [bar−1]: the flag at the last fill
};

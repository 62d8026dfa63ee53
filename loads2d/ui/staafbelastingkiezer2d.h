#pragma once
// TForm25: the hub of the 2D bar-load input. The kinds of bar load with a table (and the
// prestress wizard, not part of this program: its button stays disabled) as radio
// buttons; a double click or Open opens the kind's table, which stays open beside the
// chooser. The chooser owns the current base load case: a tab or the
// list switches every open table to it (refused as a whole when one table's typed cells
// cannot be read). The kinds that hold loads in the current case are shown green. Closing
// the chooser gives every open table its OK, in the order of the kinds, and stops at the
// first that refuses; the chooser then stays open.

#include <array>

#include "loads2d/staafbelastinglijst.h"
#include "windows/ui/belastingsoortkiezer.h"

class GevalKeuze;

class StaafBelastingKiezer2D : public BelastingSoortKiezer {
  Q_OBJECT
 public:
  /// Kind `soort` has a table the chooser opens: StaafBelastingVenster in the kind's layout
  /// for the kinds held as lists, WillekeurigeBelastingVenster2D for the arbitrary loads.
  static bool HeeftTabel(StaafLastSoort2D soort);
  /// The choice of the prestress wizard: the button after the kinds.
  static constexpr int kVoorspanningKeuze = static_cast<int>(kIngevoerdeStaafLastSoorten2D) + 1;

  /// `werkblad` holds the tables (top-level windows when null).
  StaafBelastingKiezer2D(InvoerDocument& document, const VensterDiensten& diensten, Shell& shell, QMdiArea* werkblad,
                         QWidget* parent = nullptr);
  ~StaafBelastingKiezer2D() override;

  /// Shows base case `geval` (from 1) in every open table; false when one refused.
  bool KiesGeval(int geval);
  /// Green the kinds that hold loads in the current case.
  void KleurenAanwezigeBelastingen();

  /// The button of each kind with a table, by its value (RadioButton1 and on); [0], the self
  /// weight, has none.
  std::array<QRadioButton*, kStaafLastSoorten2D.size()> RadioButton{};
  QRadioButton* Voorspanning = nullptr;  ///< the prestress wizard (the button after the kinds' buttons)
  GevalKeuze* Gevallen = nullptr;

 protected:
  StaafBelastingTabel* MaakTabel(int soort) override;
  void OpenZonderTabel(int soort) override;
  void Kleuren() override { KleurenAanwezigeBelastingen(); }
  void NaTabelOK() override { typebelasting_ = 0; }
  void BijSluiten() override { typebelasting_ = 0; }

 private:
  int typebelasting_ = 0;     // the kind last opened (its value), 0 when none or after its table's OK or Cancel
  bool tabWissel_ = false;    // true while a case switch runs
};

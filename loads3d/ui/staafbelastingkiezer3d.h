#pragma once
// TKV2_3D_Keuzestaafbel: the entry to the bar loads of a 3D model. The kinds as radio
// buttons (distributed, temperature, point, arbitrary, earthquake); a double click or Open
// opens the kind's table, which stays open beside the chooser and the other kinds' tables
// (each has its own copy for Cancel). The kinds that hold loads in any base case are shown
// green. Closing the chooser gives every open table its OK, in the order of the kinds, and
// stops at the first that refuses; the chooser then stays open.
//
// The earthquake kind opens the window set in `AardbevingVenster`; while none is set the
// choice stays and says that the window is not available yet.

#include <array>
#include <functional>

#include "core/ui/belastingsoortkiezer.h"

class StaafBelastingKiezer3D : public BelastingSoortKiezer {
  Q_OBJECT
 public:
  /// The earthquake window; unset: not available yet.
  static std::function<void()> AardbevingVenster;

  /// `werkblad` holds the tables (top-level windows when null).
  StaafBelastingKiezer3D(InvoerDocument& document, const VensterDiensten& diensten, Shell& shell, QMdiArea* werkblad,
                         QWidget* parent = nullptr);
  ~StaafBelastingKiezer3D() override;

  /// Sizes the load tables and greens the kinds present in any case.
  void KleurenStaafbelastingen();

  std::array<QRadioButton*, 6> RadioButton{};  // [1..5]

 protected:
  /// The entered kinds, 1 to 4 as `StaafLastSoort3D` numbers them, have a table.
  StaafBelastingTabel* MaakTabel(int soort) override;
  void OpenZonderTabel(int soort) override;
  void Kleuren() override { KleurenStaafbelastingen(); }
};

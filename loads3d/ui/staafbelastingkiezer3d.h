#pragma once
// TKV2_3D_Keuzestaafbel: the entry to the bar loads of a 3D model. The kinds as radio
// buttons (distributed, temperature, point, arbitrary, earthquake); a double click or Open
// opens the kind's table, which stays open beside the chooser and the other kinds' tables
// (each has its own copy for Cancel). The kinds that hold loads in any base case are shown
// green. Closing the chooser gives every open table its OK, in the order of the kinds, and
// stops at the first that refuses; the chooser then stays open.
//
// The earthquake kind opens the earthquake window through the window service
// OpenAardbevingsBelasting; without it (a test's chooser) the choice stays and says that the
// window is not available.

#include <array>

#include "windows/ui/belastingsoortkiezer.h"

struct VensterDiensten;

class StaafBelastingKiezer3D : public BelastingSoortKiezer {
  Q_OBJECT
 public:
  /// `werkblad` holds the tables (top-level windows when null); `diensten` open the
  /// earthquake window and go to the tables that ask them.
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

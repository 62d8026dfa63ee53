#pragma once
// The state of the main window's menus and tool buttons: which items are shown, which
// can be chosen and which carry a check mark. The menus show only what fits the model's
// calculation kind and the 2D or 3D program, and the output items become usable only
// after a calculation. The rules work on a MenuToestand, a plain record that the window
// copies onto its actions, so that they can be tested without a window.
//
// The check marks of the input items mean "this input has been entered"; the input
// windows test them.

#include <map>
#include <string>

class Model;

/// The state of one menu item or tool button.
struct ItemToestand {
  bool zichtbaar = true;
  bool aan = true;    // can be chosen (the window also needs the item's command to exist)
  bool vink = false;  // check mark
  int hint = 0;       // text position of a hint that says why the item is off; 0: its own hint
};

class MenuToestand {
 public:
  /// Every item of the menu tree (mainwindow/hoofdmenutabel.h) and every tool button, in its
  /// state at program start.
  MenuToestand();

  /// The item of that name. Throws std::out_of_range for a name that is not an item: a
  /// misspelt rule fails loudly instead of changing nothing.
  ItemToestand& operator[](const std::string& naam);
  const ItemToestand& operator[](const std::string& naam) const;

  const std::map<std::string, ItemToestand>& Items() const { return items_; }

  /// Text position of the calculation-kind panel (Panel2): 6 "Statical", 5 "Statical
  /// (NL)", 82 "Influence lines", 4833 "Earthquake", 7 "Eigen-frequencies".
  int Panel2Tekst = 6;

 private:
  std::map<std::string, ItemToestand> items_;
};

/// True when the model asks for a non-linear calculation: geometric non-linearity (2D or
/// 3D), plastic hinges, or elasto-plastic spring-supported nodes.
bool NietLineair(const Model& m);

/// Sets the menus for the calculation kind: `statisch` true for a static kind (linear,
/// non-linear, influence lines), false for natural frequencies. A 3D model with the
/// earthquake case gets the static menus and the masses item whatever `statisch` says.
/// `berekeningUitgevoerdStatisch`: a static calculation was done for this model, so the
/// output items can be used.
void InstellenMenuCodes(MenuToestand& t, const Model& m, bool berekeningUitgevoerdStatisch,
                        bool statisch);

/// The static state alone (part of InstellenMenuCodes).
void MenuCodesStatisch(MenuToestand& t, const Model& m, bool berekeningUitgevoerdStatisch);

/// Shows the input items of the model's mode (2D or 3D).
void MenuInstellen3D(MenuToestand& t, const Model& m);

/// Sets, clears the check marks of the sixteen input items; enables the input items.
void AlleInvoerChecked(MenuToestand& t);
/// Checks the input items whose tables hold data in `m` (a model read or built) and clears
/// the others: the same sixteen items as AlleInvoerChecked.
void InvoerVinken(MenuToestand& t, const Model& m);
/// Checks, beside the marks already set, the input items whose data `m` holds (the rule of
/// InvoerVinken) that an edit outside their own tables can make: graphical input, a
/// generator or a bar split. The base load cases (a new model has one) and the bar
/// properties (a drawn bar has none of the user's) keep their marks as they are.
void InvoerVinkenAanvullen(MenuToestand& t, const Model& m);
void AlleInvoerUNChecked(MenuToestand& t);
void AlleInvoerEnabled(MenuToestand& t);

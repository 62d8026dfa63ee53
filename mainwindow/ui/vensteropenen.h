#pragma once
// The one routine by which the main window opens the tables of its menu items, driven by
// the rows of the window table (mainwindow/venstertabel.h), in this order:
//   1. refused while a window that changes what the table shows is open;
//   2. the node table closed with OK, where the row asks it;
//   3. the 2D geometry plot beside a 2D table (NumeriekPlusGrafisch), here for the rows
//      that open it before the model is checked;
//   4. what the table works on: missing nodes or bars open their table first, or are said;
//   5. the table of the model's dimension (none: nothing more), no tension-only bar where
//      the row asks it, the geometry plot for the other rows;
//   6. an open table comes to the front, else a new one gets the item's hooks and shows;
//   7. the model marked as not saved, as the row says.
// An exception is handled in the row's form. Which class each row opens, and the hooks of
// its own beyond the item's, are listed in the .cpp by form name: one line per row.

#include <string>

class HoofdVenster;

/// Opens the window of the menu item `item` as its rows say; an item whose rows have a
/// command of their own does nothing here.
void OpenMenuVenster(HoofdVenster& f, const std::string& item);

/// Gives every item whose rows this routine opens its command.
void RegistreerMenuVensters(HoofdVenster& f);


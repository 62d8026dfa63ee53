#pragma once
// What the menu commands of the input and load tables share: bringing an open table to the
// front and the hooks between a table and its menu item.

#include <string>

class QWidget;
class TabelVenster;
class HoofdVenster;

/// Brings an open window to the front (its workspace frame when it has one) instead of
/// opening a second one. False when there is no window.
bool ActiveerVenster(QWidget* venster);

/// The hooks every table gets: its menu item off while it is open, the check mark after OK.
void VerbindTabel(HoofdVenster& f, TabelVenster* v, const std::string& item);

#pragma once
// The load menu's windows: the base load cases, the combinations, the 2D node loads and the
// 2D bar-load chooser; when each refuses (a window that changes what it shows is open, or
// the data it needs are missing) and the menu item's state while it is open.

class HoofdVenster;

/// Gives the main window's load items the commands of the load windows.
void RegistreerBelastingvensters(HoofdVenster& f);

void Basisbelastinggevallen1Click(HoofdVenster& f);
void BelastingCombinaties1Click(HoofdVenster& f);
void Knoopbelastingen1Click(HoofdVenster& f);
void Staafbelastingen1Click(HoofdVenster& f);

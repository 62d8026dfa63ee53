#pragma once
// The load menu's part beyond the tables that the window table's routine opens
// (mainwindow/ui/vensteropenen.h): the moving loads of both bar-load choosers and the
// earthquake kind of the 3D one.

class HoofdVenster;
struct VensterDiensten;

/// Fills in the window services of the load windows: the moving-load window, the earthquake
/// window of the 3D bar-load chooser and the menu items that window sets.
void RegistreerBelastingvensters(HoofdVenster& f, VensterDiensten& diensten);

#pragma once
// The load menu's part beyond the tables that the window table's routine opens
// (mainwindow/ui/vensteropenen.h): the earthquake kind of the 3D bar-load chooser.

class HoofdVenster;
struct VensterDiensten;

/// Fills in the window services of the load windows: the earthquake window of the 3D
/// bar-load chooser and the menu items that window sets.
void RegistreerBelastingvensters(HoofdVenster& f, VensterDiensten& diensten);

#pragma once
// The load menu's part beyond the tables that the window table's routine opens
// (mainwindow/ui/vensteropenen.h): the moving loads of both bar-load choosers and the
// earthquake kind of the 3D one.

class HoofdVenster;
struct VensterDiensten;

/// Fills in the moving-load service of `diensten`, and gives the 3D bar-load chooser its
/// earthquake window and that window its menu hook.
void RegistreerBelastingvensters(HoofdVenster& f, VensterDiensten& diensten);

#pragma once
// The load menu's part beyond the tables that the window table's routine opens
// (mainwindow/ui/vensteropenen.h): the earthquake kind of the 3D bar-load chooser.

class HoofdVenster;

/// Gives the 3D bar-load chooser its earthquake window and that window its menu hook.
void RegistreerBelastingvensters(HoofdVenster& f);

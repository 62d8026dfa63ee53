#pragma once
// The collapse rule of the main window's result commands, in one place: every result
// handler calls it first and stops when it refuses.

class HoofdVenster;

/// After the last calculation of the main window's document collapsed: the warning sound
/// (when warning sounds are on) and warning 298, and true (the command opens nothing). `naElkeBreuk`: any breakdown counts
/// (the 2D deformations); else only that of a non-linear calculation (mainwindow/bezwijkregel.h).
bool WeigerNaBezwijken(HoofdVenster& f, bool naElkeBreuk = false);

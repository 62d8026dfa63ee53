#pragma once
// The input menu's windows beyond those that the window table's routine opens
// (mainwindow/ui/vensteropenen.h): the error handling that every table reports through,
// and the disc windows (outlines, properties, edge conditions), which open beside the
// geometry plot without checks of their own.

class HoofdVenster;

/// Gives the tables their error handling and the disc items their commands.
void RegistreerInvoervensters(HoofdVenster& f);

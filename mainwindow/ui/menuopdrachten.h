#pragma once
// The main window's commands of the input and options menus that open no table
// (mainwindow/ui/menuopdrachten.cpp).

class HoofdVenster;

/// A calculation gave results since the input menu last opened: its next opening warns
/// once (text 344) that changed input no longer matches them. The start command sets it.
bool& BerekendSindsInvoermenu();

/// Gives the input menu its warning and the items Status1 and Calculator1 their commands.
void RegistreerMenuOpdrachten(HoofdVenster& f);

#pragma once
// The main window's commands of the input and options menus that open no table
// (mainwindow/ui/menuopdrachten.cpp).

class HoofdVenster;

/// A calculation gave results since the input menu last opened: its next opening says
/// once (text 344, a notice that takes no click, so the menu opens as asked) that changed
/// input no longer matches them. The start command sets it; a model replaced (new, read,
/// an example, a DXF import) clears it.
bool& BerekendSindsInvoermenu();

/// Gives the input menu its notice and check marks and the items Status1 and Calculator1
/// their commands.
void RegistreerMenuOpdrachten(HoofdVenster& f);

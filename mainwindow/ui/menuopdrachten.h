#pragma once
// The main window's commands of the input and options menus that open no table
// (mainwindow/ui/menuopdrachten.cpp).

class HoofdVenster;

/// Gives the input menu its warning and the items Status1 and Calculator1 their commands.
/// The warning (text 344) comes at the first opening after a calculation start
/// (`Sessie::InvoerGewijzigd`, which a new job, an example and a model read clear).
void RegistreerMenuOpdrachten(HoofdVenster& f);

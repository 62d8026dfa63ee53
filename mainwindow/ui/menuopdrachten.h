#pragma once
// The main window's commands of the input and options menus that open no table
// (mainwindow/ui/menuopdrachten.cpp).

class HoofdVenster;

/// Gives the input menu its notice (text 344, once after each calculation start, a notice
/// that takes no click so the menu opens as asked: Sessie::BerekendSindsInvoermenu) and its
/// check marks, and the items Status1 and Calculator1 their commands.
void RegistreerMenuOpdrachten(HoofdVenster& f);

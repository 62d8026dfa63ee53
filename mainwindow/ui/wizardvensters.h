#pragma once
// The model wizards of the input menu: a continuous beam and a beam on an elastic subgrade
// (2D models), a beam grillage (3D models). Each command closes the child windows, asks
// text 4418 before it clears a model that holds a structure, resets the model and opens its
// wizard; the wizards reach the other windows through the menu commands.

class HoofdVenster;

/// Gives the three wizard items their commands and fills in the window services the wizards
/// ask: the menu commands, the check marks and the windows of the beam grid.
void RegistreerWizardvensters(HoofdVenster& f);

#pragma once
// The option windows of the main window that change how the program looks and speaks: the
// language, the external programs, the window scaling, the style (skins) and the workplace
// picture; and what the main window does with their settings at start-up (the scaling's
// design height and choice, the workplace picture, the stored style at the first
// activation). The help animations need a Flash player: their option stays off.

class HoofdVenster;

/// Gives the option items their commands (and the window-formats panel its click), loads
/// the workplace picture and reads the scaling choice. The main window calls it once at the
/// end of its creation, after the settings were read.
void RegistreerOptieVensters(HoofdVenster& f);

/// The main window re-captions itself in the current language (TaalKeuze) with the parts
/// the option windows add: the workplace's hint.
void TaalKeuzeMetOpties(HoofdVenster& f);

#pragma once
// The input menu's windows: which input window each item opens, when it must refuse
// (another window that edits the same numbering is open, or the data the window needs are
// missing), the geometry plot beside it, and the menu item's state while the window is
// open. RegistreerInvoervensters gives the main window the commands of the windows that
// exist.

#include <string>

class HoofdVenster;

/// Gives the main window's input items the commands of the input windows that exist (the
/// 2D node, bar, support, connection, eccentricity, spring, bedding, mass and tied-node tables and the heading text), and the
/// tables their error handling.
void RegistreerInvoervensters(HoofdVenster& f);

/// The node coordinate table is open: warning sound, warning 4952 + 4951, true.
bool CoordinatenOpenControle(HoofdVenster& f);
/// The bar table is open: warning sound, warning 4950 + 4951, true.
bool LiggingStavenOpenControle(HoofdVenster& f);

/// The input items (the menu commands of the same names).
void CoordinatenClick(HoofdVenster& f);
void LiggingstavenClick(HoofdVenster& f);
void Opgelegdeverplaatsingen1Click(HoofdVenster& f);
void Aardstaafaansluitingen1Click(HoofdVenster& f);
void Excentrischeaansluitingen1Click(HoofdVenster& f);
void Verendondersteundeknopen1Click(HoofdVenster& f);
void Verendondersteundestaven1Click(HoofdVenster& f);
void Geconcentreerdemassas1Click(HoofdVenster& f);
void Gekoppeldeknopen1Click(HoofdVenster& f);
void TekstBovenUitvoerClick(HoofdVenster& f);

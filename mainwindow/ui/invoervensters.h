#pragma once
// The input menu's windows: which input window each item opens, when it must refuse
// (another window that edits the same numbering is open, or the data the window needs are
// missing), the geometry plot beside it, and the menu item's state while the window is
// open. RegistreerInvoervensters gives the main window the commands of the windows that
// exist.

#include <string>

class TMainForm;

/// Gives the main window's input items the commands of the input windows that exist (the
/// 2D node, bar, support, connection, eccentricity, spring, bedding, mass and tied-node tables and the heading text), and the
/// tables their error handling.
void RegistreerInvoervensters(TMainForm& f);

/// The node coordinate table is open: warning sound, warning 4952 + 4951, true.
bool CoordinatenOpenControle(TMainForm& f);
/// The bar table is open: warning sound, warning 4950 + 4951, true.
bool LiggingStavenOpenControle(TMainForm& f);

/// The input items (the menu commands of the same names).
void CoordinatenClick(TMainForm& f);
void LiggingstavenClick(TMainForm& f);
void Opgelegdeverplaatsingen1Click(TMainForm& f);
void Aardstaafaansluitingen1Click(TMainForm& f);
void Excentrischeaansluitingen1Click(TMainForm& f);
void Verendondersteundeknopen1Click(TMainForm& f);
void Verendondersteundestaven1Click(TMainForm& f);
void Geconcentreerdemassas1Click(TMainForm& f);
void Gekoppeldeknopen1Click(TMainForm& f);
void TekstBovenUitvoerClick(TMainForm& f);

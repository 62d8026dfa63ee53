#pragma once
// The file dialogs of the program open large enough to read: Qt's own dialog (also the one
// the static QFileDialog functions show) opened at about 620 by 430 pixels, with the size,
// type and date columns cut off ("97....KiB", "pla...ent", "17 Dec...:35:47"). The main
// window installs the rule once for every file dialog:
//
//   RuimeBestandsDialogen();   // from now on, every QFileDialog when it is shown

class QFileDialog;

/// Gives every file dialog that is shown from now on the treatment of MaakBestandsDialoogRuim
/// (once per dialog). A second call adds nothing.
void RuimeBestandsDialogen();

/// Makes `d` (about to be shown) at least 860 by 560 pixels, within nine tenths of the
/// screen's available area and centred where it stood; in its detail view the size, type and
/// date columns are as wide as what they show and the name column takes the room that is
/// left.
void MaakBestandsDialoogRuim(QFileDialog& d);

#pragma once
// What the influence-line window (influencelines/ui/invloedslijnenvenster.h) edits, as a value: the
// lines, the load train, the walking direction and the sections field; the checks of its
// OK in their order, and the writing into the model. The window holds this working copy;
// the model changes only at an OK that passed.

#include <string>
#include <utility>
#include <vector>

#include "influencelines/laststelselbestand.h"

class Model;

struct InvloedslijnInvoer {
  std::vector<std::pair<int, double>> lijnen;  ///< (bar, place from node I [L])
  std::vector<PuntLastTrein> trein;
  bool omgekeerd = false;
  std::string sneden = "10";                   ///< the sections field as typed
};

/// The window's working copy of `m`; a point load of size 0 becomes 1.0.
InvloedslijnInvoer InvloedslijnInvoerVan(const Model& m);

/// The entered length of bar `staaf` with its offsets [L]; 0 for a bar the model lacks.
double InvloedStaafLengte(const Model& m, int staaf);

/// The refusal of OK, "" when it passes, in the order of the checks: the line count (texts
/// 1320, 1321), per line its bar (1322, 1323) then its place (1324, 1325 with the length
/// as 7.3), then the train (1326, and 1331 above 10 loads). A place equal to the bar
/// length passes.
std::string ControleerInvloedslijnInvoer(const Model& m, const InvloedslijnInvoer& in, int taalOffset);

/// The sections per bar from the field: 10 when it is no whole number, else held to 3 … 1000.
int AantalSnedenUitVeld(const std::string& veld);

/// Writes a checked working copy into `m`: the lines (sorted, repeats removed), the train
/// (sorted by place), `AantalPuntenInvloedslijn`, the direction. With lines, plastic hinges
/// are switched off. Returns the warnings to show, in order: text 1310 once per removed
/// line, then 1327 (hinges were on), 1328 / 1329 (buckling checks), and 1330 when a bar is
/// tension-only (also without lines).
std::vector<std::string> ZetInvloedslijnInvoer(Model& m, const InvloedslijnInvoer& in, int taalOffset);

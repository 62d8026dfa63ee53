#pragma once
// Where the section windows (the user library editors, the section calculators and the
// choice of principal moment) send the sections the user hands on: the design-list
// composers, the bar-property generators and, by dragging, the bar-property tables. Those
// windows live in a higher folder; the code that opens a section window from them hands it
// their receivers (barprops/ui/sectieoverdracht.h: SectieOntvangersVanEigenschappen), and
// a section window hands them on to the window it opens. A receiver left empty receives
// nothing (a test's window).
//
// The session's selected-section records (`Sessie::GekozenProfiel2D` and
// `GekozenProfiel3D`) hold the section handed on last; a drop on a bar-property table takes
// it.

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "sections/gebruikersbibliotheek.h"

class QWidget;
class StringGrid;
struct Sessie;

/// A text for a named box of a generator: (objectName, text).
using GeneratorVeld = std::pair<std::string, std::string>;

struct SectieOntvangers {
  /// Whether the design-list composer of that dimension is open.
  std::function<bool(bool drieD)> SamenstellerOpen;
  /// Rows into the open 2D composer, all marked for copying: `vervangen` its rows replaced,
  /// else appended. `IUitVlak` the second moment about the other axis of each row (0 beyond).
  std::function<void(const std::vector<TNodeData2D>& rijen, bool vervangen, const std::vector<double>& IUitVlak)>
      NaarSamensteller2D;
  std::function<void(const std::vector<TNodeData3D>& rijen, bool vervangen)> NaarSamensteller3D;
  /// Texts into the named boxes of the open generator of that dimension; false when none is
  /// open. `IUitVlak` (2D, above 0) becomes its second moment out of the plane.
  std::function<bool(bool drieD, const std::vector<GeneratorVeld>& velden, double IUitVlak)> NaarGenerator;
  /// The open 2D bar-property window shows "n.a." in the width column of every bar (a
  /// principal moment of a calculated section was handed on).
  std::function<void()> BreedteNvt2D;
};

/// Starts a drag of `sessie`'s selected-section record of that dimension from `bron` (it
/// must have been filled first).
void StartSectieSleep(QWidget* bron, const Sessie& sessie, bool drieD);

/// Lets `grid` take a section dragged onto the number of a bar row (data row 2 or more):
/// `gevallen` gets the bar number; the section is in the session's record of that dimension.
void MaakSectieDropDoel(StringGrid* grid, bool drieD, std::function<void(int staaf)> gevallen);

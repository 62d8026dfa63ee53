#pragma once
// The services of the windows: what a window asks of windows in folders it cannot see (the
// main window, the bar properties, the per-bar diagrams). The main window makes one object
// and hands it by reference, with the document and the shell, to the constructors of the
// windows that ask something of it; a window hands it on to the windows it opens. The main
// window provides every service (Ontbrekend names the ones left empty); a test hands a
// window an object of its own with the services the test watches. Calling a service that
// was not provided throws std::bad_function_call: it never silently does nothing.

#include <functional>
#include <string>
#include <vector>

class Document;
class GeometrieVenster3D;
class QMdiArea;
class QWidget;
class Shell;
struct ResultaatStaafKlik3D;

struct VensterDiensten {
  // ---- the 3D plot window ---------------------------------------------------------------
  /// Opens the one-bar property window of bar `staaf` (1-based): a double click on a bar in
  /// the geometry input.
  std::function<void(int staaf)> OpenStaafEigenschappen3D;
  /// Opens the drawing options of `plot`, over it.
  std::function<void(GeometrieVenster3D& plot)> OpenTekenOpties3D;
  /// Opens the choice of the visible bars of `plot`, over it.
  std::function<void(GeometrieVenster3D& plot)> OpenZichtbareStaven3D;
  /// A bar (1-based) clicked in the geometry plot without an input mode: a table that picks
  /// bars (the 3D bedding table) takes it; true when one did.
  std::function<bool(int staaf)> StaafAangeklikt3D;
  /// A bar clicked in the whole-structure result plot of a window on `document` in
  /// `werkblad` (null: on its own): the per-bar or the envelope window shows it.
  std::function<void(Document& document, QMdiArea* werkblad, Shell& shell, const ResultaatStaafKlik3D& klik)>
      ResultaatStaafAangeklikt3D;
  /// A bar (1-based) clicked while a window that shows one bar (per-bar diagrams, envelopes)
  /// is open: that window shows it; true when one did.
  std::function<bool(int staaf)> StaafVensterKiest3D;

  // ---- the 3D result chooser ------------------------------------------------------------
  /// Opens the envelope case dialog of `document` over `eigenaar`.
  std::function<void(Document& document, QWidget* eigenaar, Shell& shell)> OpenOmhullendeGevallen;

  /// The names of the services left empty, in the order above.
  std::vector<std::string> Ontbrekend() const {
    std::vector<std::string> leeg;
    const auto kijk = [&leeg](const auto& dienst, const char* naam) {
      if (!dienst) leeg.emplace_back(naam);
    };
    kijk(OpenStaafEigenschappen3D, "OpenStaafEigenschappen3D");
    kijk(OpenTekenOpties3D, "OpenTekenOpties3D");
    kijk(OpenZichtbareStaven3D, "OpenZichtbareStaven3D");
    kijk(StaafAangeklikt3D, "StaafAangeklikt3D");
    kijk(ResultaatStaafAangeklikt3D, "ResultaatStaafAangeklikt3D");
    kijk(StaafVensterKiest3D, "StaafVensterKiest3D");
    kijk(OpenOmhullendeGevallen, "OpenOmhullendeGevallen");
    return leeg;
  }
};

// Every service is one std::function of the same size: a service added above and not to
// Ontbrekend is caught here.
static_assert(sizeof(VensterDiensten) == 7 * sizeof(std::function<void()>),
              "VensterDiensten::Ontbrekend lists every service");

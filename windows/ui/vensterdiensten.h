#pragma once
// The services of the windows: what a window asks of windows in folders it cannot see (the
// main window, the bar properties, the per-bar diagrams) and of the desktop (its browser, a
// copy of the screen). The main window makes one object
// and hands it by reference, with the document and the shell, to the constructors of the
// windows that ask something of it; a window hands it on to the windows it opens. The main
// window provides every service (Ontbrekend names the ones left empty, and a test checks
// that there are none). A test hands a window an object of its own with the services the
// test watches (a window made so disables what needs a service left out), and a main
// window an object whose services take the place of its own (NeemOver).

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/plotsoort.h"

class Document;
class GeometrieVenster3D;
class Model;
class PortaalGeneratorVenster3D;
class RaamwerkenVenster3D;
class QMdiArea;
class QPixmap;
class QRect;
class QUrl;
class QWidget;
class Shell;
struct ResultaatStaafKlik3D;

/// The windows that show one bar, open or not: the per-bar diagrams (not as a series) and
/// the envelopes.
struct EenStaafVensters3D {
  bool diagrammen = false, omhullenden = false;
};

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
  std::function<void(Document& document, const VensterDiensten& diensten, QMdiArea* werkblad, Shell& shell,
                     const ResultaatStaafKlik3D& klik)>
      ResultaatStaafAangeklikt3D;
  /// A bar (1-based) clicked while a window that shows one bar (per-bar diagrams, envelopes)
  /// is open: that window shows it; true when one did.
  std::function<bool(int staaf)> StaafVensterKiest3D;
  /// Which of the windows that show one bar are open (the 3D plot's hint then says that a
  /// click on a bar chooses it there).
  std::function<EenStaafVensters3D()> EenStaafVenstersOpen3D;

  /// Before an edit of the 3D model that may insert and remove bars: an open bar-property
  /// window ends with its OK and the returned step opens it again afterwards (nothing when
  /// its OK was refused: the edit is then refused too).
  std::function<std::optional<std::function<void()>>()> EigenschappenBeeindigen;
  /// Around a write `schrijf` of the model by another window (a generation, a division of a
  /// bar): the open bar-property windows end with their OK and open again on the result;
  /// `schrijf` alone when none is open. False when one refused: nothing is written then.
  std::function<bool(const std::function<void()>& schrijf)> EigenschappenOmheen;

  // ---- the 3D generations ---------------------------------------------------------------
  /// Opens the 3D bar-property window on the model: after a generation whose new bars have
  /// no section.
  std::function<void()> OpenStaafEigenschappenTabel3D;
  /// "Open 2D portal" of the 3D portal generation: the 2D geometry window in portal mode.
  std::function<void(PortaalGeneratorVenster3D& generator)> Open2DPortaal;
  /// "Open 2D window" of the 2D frames placed in 3D: the 2D geometry window in frames mode.
  std::function<void(RaamwerkenVenster3D& venster)> Open2DRaamwerken;
  /// The main window's input menu: off while the frames window is open, on again when it
  /// closes.
  std::function<void(bool aan)> InvoerMenuAan;
  /// After a placement of a frame: the node-coordinate and bar-position items checked.
  std::function<void()> GeometrieIngevoerd;

  // ---- the wizards ----------------------------------------------------------------------
  /// Runs the main-window command of menu item `item` (a window of loads or properties).
  std::function<void(const std::string& item)> MenuOpdracht;
  /// Sets the check mark of menu item `item`.
  std::function<void(const std::string& item)> ZetVink;
  /// The bar loads of the beam grid just built (plot type 1 set): closes the open 3D plot
  /// window and window of distributed bar loads, opens a new window of distributed bar loads
  /// and, with graphics beside the tables, a new 3D plot window whose graphical bar-load
  /// input is on, for distributed loads in the global Z direction.
  std::function<void()> OpenRoosterStaafBelastingen;
  /// The picture of the beam grid just built (plot type 0 set): a new 3D plot window, one
  /// pixel taller, its view reset and rescaled.
  std::function<void()> OpenRoosterGeometrie;
  /// The node loads of the beam grid just built: closes the open 3D plot window; with
  /// graphics beside the tables a new one of the node loads (plot type 2), one pixel taller;
  /// closes the open window of 3D node loads and opens a new one.
  std::function<void()> OpenRoosterKnoopBelastingen;

  // ---- the input tables ----------------------------------------------------------------
  /// Opens the moving-load window, or brings the open one to the front: the moving-loads
  /// button of both bar-load choosers.
  std::function<void()> OpenMobieleLasten;
  /// Draws bar `staaf` (1-based) red in the open 3D plot window (the bar chosen in the
  /// bar-division window).
  std::function<void(int staaf)> MarkeerStaaf3D;
  /// Draws bar `staaf` (1-based) red in the open 3D plot window, unless the window serves a
  /// 3D portal or frame generation at that moment (the bar of a row chosen in the bar or
  /// bedding table).
  std::function<void(int staaf)> MarkeerTabelStaaf3D;
  /// Opens the 2D geometry window beside a table (an open one is closed and made anew);
  /// nothing in a 3D model. Marking and closing the open window go through the document
  /// (InvoerDocument::MarkeerInGeometrie2D, SluitGeometrie2D).
  std::function<void()> OpenGeometrie2D;
  /// Opens the geometry window of the model's mode drawing `getoond`, a copy of the model
  /// with other node coordinates (the initial deviations, the meshes coupled by a
  /// calculation), in place of the model; a 3D model's plot window shows the model as
  /// entered only, so nothing opens then. The model itself is never changed; the window
  /// keeps the copy as long as it shows it.
  std::function<void(std::shared_ptr<const Model> getoond)> OpenGeometrieMetKopie;

  // ---- the 2D geometry window ----------------------------------------------------------
  /// The plane of an open 3D portal generation whose axes label the rows of the lattice
  /// dialog (0 Y-Z, 1 X-Z, 2 X-Y), or -1 when none is open.
  std::function<int()> PortaalVlak;

  // ---- the 2D result windows ------------------------------------------------------------
  /// The main window's load-plot commands: off while a load plot (the bar or node loads) is
  /// open, on again when it closes.
  std::function<void(PlotSoort soort)> BelastingPlotGeopend;
  std::function<void(PlotSoort soort)> BelastingPlotGesloten;
  /// The main window's per-bar items: off while the per-bar window is `open`.
  std::function<void(bool open)> StaafDiagramMenuStaat;
  /// Opens the bar-load plot beside the per-bar window (base cases with the
  /// numeric-plus-graphic setting).
  std::function<void()> OpenStaafBelastingPlot;
  /// The main window's envelope item: off while the envelope window is `open`.
  std::function<void(bool open)> OmhullendenMenuStaat;

  // ---- the result choosers --------------------------------------------------------------
  /// Opens the envelope case dialog of `document` over `eigenaar` (the 3D chooser's).
  std::function<void(Document& document, QWidget* eigenaar, Shell& shell)> OpenOmhullendeGevallen;
  /// The main window's whole-structure commands: off while the 2D chooser is `open`.
  std::function<void(bool open)> ResultaatKeuzeMenuStaat;
  /// After an accepted OK of the envelope case dialog: the open result chooser (2D or 3D)
  /// draws again.
  std::function<void()> NaOmhullendeGevallen;

  // ---- the load windows -----------------------------------------------------------------
  /// Turns the main window's menu item `item` on or off (the items that follow the
  /// earthquake switch).
  std::function<void(const std::string& item, bool aan)> ZetMenuItem;
  /// The earthquake kind of the 3D bar-load chooser: the open earthquake window raised, or
  /// a new one.
  std::function<void()> OpenAardbevingsBelasting;
  /// Chooses the load direction (0 X, 1 Y, 2 Z) of the open 3D plot window, when one is
  /// open, and redraws it (a snow load dropped on the 3D distributed loads).
  std::function<void(int richting)> PlotRichting3D;

  // ---- the version check ----------------------------------------------------------------
  /// Opens `adres` in the desktop's program (browser, mail program); false when it could not.
  std::function<bool(const QUrl& adres)> OpenWebAdres;

  // ---- the main window's tools ------------------------------------------------------------
  /// The copy of a screen rectangle (desktop coordinates) that the magnifier and the copy of
  /// the whole screen show: a null picture where the display lets no program copy the
  /// screen (only X11 hands out what other programs show).
  std::function<QPixmap(const QRect& gebied)> SchermGebiedKopie;

  /// Calls `f(lid, naam)` for every service, in the order above: `lid` points at the member,
  /// `naam` is its name. The one list of the services.
  template <class F>
  static void VoorElkeDienst(F&& f) {
    f(&VensterDiensten::OpenStaafEigenschappen3D, "OpenStaafEigenschappen3D");
    f(&VensterDiensten::OpenTekenOpties3D, "OpenTekenOpties3D");
    f(&VensterDiensten::OpenZichtbareStaven3D, "OpenZichtbareStaven3D");
    f(&VensterDiensten::StaafAangeklikt3D, "StaafAangeklikt3D");
    f(&VensterDiensten::ResultaatStaafAangeklikt3D, "ResultaatStaafAangeklikt3D");
    f(&VensterDiensten::StaafVensterKiest3D, "StaafVensterKiest3D");
    f(&VensterDiensten::EenStaafVenstersOpen3D, "EenStaafVenstersOpen3D");
    f(&VensterDiensten::EigenschappenBeeindigen, "EigenschappenBeeindigen");
    f(&VensterDiensten::EigenschappenOmheen, "EigenschappenOmheen");
    f(&VensterDiensten::OpenStaafEigenschappenTabel3D, "OpenStaafEigenschappenTabel3D");
    f(&VensterDiensten::Open2DPortaal, "Open2DPortaal");
    f(&VensterDiensten::Open2DRaamwerken, "Open2DRaamwerken");
    f(&VensterDiensten::InvoerMenuAan, "InvoerMenuAan");
    f(&VensterDiensten::GeometrieIngevoerd, "GeometrieIngevoerd");
    f(&VensterDiensten::MenuOpdracht, "MenuOpdracht");
    f(&VensterDiensten::ZetVink, "ZetVink");
    f(&VensterDiensten::OpenRoosterStaafBelastingen, "OpenRoosterStaafBelastingen");
    f(&VensterDiensten::OpenRoosterGeometrie, "OpenRoosterGeometrie");
    f(&VensterDiensten::OpenRoosterKnoopBelastingen, "OpenRoosterKnoopBelastingen");
    f(&VensterDiensten::OpenMobieleLasten, "OpenMobieleLasten");
    f(&VensterDiensten::MarkeerStaaf3D, "MarkeerStaaf3D");
    f(&VensterDiensten::MarkeerTabelStaaf3D, "MarkeerTabelStaaf3D");
    f(&VensterDiensten::OpenGeometrie2D, "OpenGeometrie2D");
    f(&VensterDiensten::OpenGeometrieMetKopie, "OpenGeometrieMetKopie");
    f(&VensterDiensten::PortaalVlak, "PortaalVlak");
    f(&VensterDiensten::BelastingPlotGeopend, "BelastingPlotGeopend");
    f(&VensterDiensten::BelastingPlotGesloten, "BelastingPlotGesloten");
    f(&VensterDiensten::StaafDiagramMenuStaat, "StaafDiagramMenuStaat");
    f(&VensterDiensten::OpenStaafBelastingPlot, "OpenStaafBelastingPlot");
    f(&VensterDiensten::OmhullendenMenuStaat, "OmhullendenMenuStaat");
    f(&VensterDiensten::OpenOmhullendeGevallen, "OpenOmhullendeGevallen");
    f(&VensterDiensten::ResultaatKeuzeMenuStaat, "ResultaatKeuzeMenuStaat");
    f(&VensterDiensten::NaOmhullendeGevallen, "NaOmhullendeGevallen");
    f(&VensterDiensten::ZetMenuItem, "ZetMenuItem");
    f(&VensterDiensten::OpenAardbevingsBelasting, "OpenAardbevingsBelasting");
    f(&VensterDiensten::PlotRichting3D, "PlotRichting3D");
    f(&VensterDiensten::OpenWebAdres, "OpenWebAdres");
    f(&VensterDiensten::SchermGebiedKopie, "SchermGebiedKopie");
  }
  /// The names of the services left empty, in the order above.
  std::vector<std::string> Ontbrekend() const {
    std::vector<std::string> leeg;
    VoorElkeDienst([&](auto lid, const char* naam) {
      if (!(this->*lid)) leeg.emplace_back(naam);
    });
    return leeg;
  }
  /// Every service `ander` provides takes the place of this one's: a test's in place of the
  /// program's.
  void NeemOver(const VensterDiensten& ander) {
    VoorElkeDienst([&](auto lid, const char*) {
      if (ander.*lid) this->*lid = ander.*lid;
    });
  }
  /// An object without services, for a window whose opener has none to give (a test, a
  /// dialog opened on its own): the window disables what needs one.
  static const VensterDiensten& Geen() {
    static const VensterDiensten geen;
    return geen;
  }
  /// EigenschappenBeeindigen when provided, else a step that does nothing (a test's window
  /// without a bar-property window).
  std::optional<std::function<void()>> BeeindigEigenschappen() const {
    if (EigenschappenBeeindigen) return EigenschappenBeeindigen();
    return std::function<void()>([] {});
  }
};

// Every service is one std::function of the same size: a service added above and not to
// VoorElkeDienst is caught here.
static_assert(sizeof(VensterDiensten) == 38 * sizeof(std::function<void()>),
              "VensterDiensten::VoorElkeDienst lists every service");

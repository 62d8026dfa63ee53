#pragma once
// The deformed frame of the 2D loads and results window (plot type 4 after a static
// calculation): the undeformed frame, then every bar along its deflection line magnified
// by the window's factor, the displacements written at the bar ends, the rigid arms of
// eccentric bar ends and the lines of tied nodes; and the magnification the plot proposes
// while the engineer has not set one.
//
// A bar's line is the shared deflection line of bardiagrams/verplaatsingslijn2d.h at 1000
// divisions (the same line the per-bar window and the report take), for a base case or a
// combination from the combination's own result slot (every base case times its factor,
// prescribed displacements included). After a non-linear run the results' own model
// (`Resultaten2D::RekenModel`: split bars, added nodes, hinges) is drawn.
//
// Painting reads only: nothing here writes the model, the session or the settings; a
// problem is written on the plot once.

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "draw2d/modeltekening2d.h"
#include "draw2d/tekenaar2d.h"

class Model;
class Resultaten2D;

/// The divisions of a bar in the deformation and influence-line plots.
inline constexpr int kVervormingsDelingen2D = 1000;

/// One bar of the deformed frame: its undeformed ends (offsets included) [L], the global
/// displacement of its 1001 division points, unmagnified [L], and the displacement of its
/// two end nodes (ux, uy [L], φ [rad], global axes).
struct VervormdeStaaf2D {
  int staaf = 0;
  double XI = 0, YI = 0, XJ = 0, YJ = 0, L = 0;
  std::vector<std::array<double, 2>> d;
  std::array<double, 3> knoopI{}, knoopJ{};
  /// The world point of division k with the magnification f.
  std::array<double, 2> Punt(int k, double f) const;
};

/// The deformed line of bar `staaf` (1-based) in result slot `slot` (a base case, or
/// AantalBasisBelastingen + combination − 1). Throws what the deflection line throws.
VervormdeStaaf2D VervormdeStaafVan2D(const Model& m, const Resultaten2D& r, int staaf, int slot);

/// The magnification the plot proposes for a frame of diagonal `D` whose end displacements
/// span `R` [L]: 0.05·D/R to two significant digits (never 0); 1 when R is 0.
double VoorgesteldeVergroting2D(double D, double R);
/// The factor as the window's edit shows it: fixed, 8 positions, 3 decimals (more digits
/// when those would read 0).
std::string VergrotingTekst2D(double f);

/// What the deformation plot reads besides the model and the results.
struct VervormingsPlotOpties2D {
  bool basis = true;          ///< base cases (else combinations)
  int getoond = 0;            ///< the shown case or combination − 1
  double factor = 1.0;        ///< the magnification of this paint
  std::string factorTekst = "1";  ///< as the window's edit shows it
  bool voorstellen = false;   ///< no factor set yet: propose one
  bool waardenPlotten = true;
  bool emacht = false;
  bool gezoemd = false;
  int taalOffset = 20000;
};

struct VervormingsPlotUitkomst2D {
  TekenUitkomst2D frame;
  /// The proposed factor (with `voorstellen`), for the window's edit.
  std::optional<double> voorstel;
  std::vector<std::string> meldingen;  ///< written on the plot (each once)
};

/// The deformation plot (`PlotVervormingen2D`). Without results (`r` null) the frame with
/// a note.
VervormingsPlotUitkomst2D PlotVervormingen2D(const Model& m, const Resultaten2D* r, Tekenaar2D& t, TekenOpties2D frame,
                                             const VervormingsPlotOpties2D& o);

/// The problems of a plot written in red in the middle of the picture (once each).
void SchrijfPlotMeldingen2D(Tekenaar2D& t, const std::vector<std::string>& meldingen);

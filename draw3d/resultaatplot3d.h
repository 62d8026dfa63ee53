#pragma once
// The result plots of the 3D plot window, drawn over the structure that TekenPlot3D drew
// with the same camera: the whole-structure diagrams of forces, moments, unity checks and
// reinforcement (`PlotKrachtsverdelingen3D`, plot type 3) for one case, one combination
// or as an envelope, with their titles; the support reactions as force and moment arrows
// (`PlotKrachtsverdelingen3D` with the quantity of the reactions); the deformed structure
// (`PlotVerplaatsingen3D`, plot type 6).
//
// Each bar's numbers are asked once per paint from PlotBerekening3D
// (results3d/plotlijnen3d.h); the scan for the common scale and the drawing use the same
// lines. Painting is read-only: nothing is written back into the model or the results, a
// problem (a case list entry that names no case, a check or design that could not be
// made) becomes one note on the plot. Diagram values are drawn at
// 0.075 × model diagonal × PlotSchaal3D for the largest magnitude; reaction arrows at
// 0.1 × model diagonal × PlotSchaal3D for the largest force and, separately, moment.

#include <functional>
#include <string>
#include <vector>

#include "core/canvas.h"
#include "core/tekstindeling.h"
#include "results3d/plotlijnen3d.h"

class Model;
struct Camera3D;  // draw3d/camera3d.h

/// How the result plots draw: the plot settings and the window's state.
struct ResultaatOpties3D {
  int taalOffset = 20000;
  int fontGrootte = 10;  ///< AlgemeneFontGrootte [pt]
  std::string fontNaam = "Arial";
  bool emacht = true;           ///< numbers in scientific format (UitvoerEmachtFormaat)
  double plotSchaal = 1.0;      ///< the magnification PlotSchaal3D
  bool waardenSchrijven = true; ///< WaardenPlottenBelastingen3D
  bool arceren = true;          ///< hatch the single-case diagrams (Arceren)
  bool pijltjes = true;         ///< arrowheads on the end ordinates (PijltjesTekenenBijPlottenUitvoer)
  /// Every reaction arrow scaled to the largest over all base cases, or all combinations
  /// (SchalenBelastingenOverBelastinggevallen3D).
  bool schalenOverGevallen = false;
  /// The rainbow colour of a relative value 0..1; empty: the sign colours (no rainbow).
  std::function<Kleur(double)> regenboog;
  /// The unity-check title names the general method for buckling.
  bool algemeneMethodeTitel = false;
  /// Per bar (0-based) whether it is shown; shorter than the bar count: the rest shown.
  std::vector<bool> stavenTekenen;
  double schaalVervorming = 0;  ///< SchaalFactorVervorming (displacement plot)
  /// The titles, the legend and the notes are left out of PlotKrachtsverdelingen3D, for
  /// the window to write them with TekenResultaatTitels3D over its title band.
  bool titelsApart = false;
};

/// A value drawn at a pixel, for the values at the mouse.
struct WaardeOpScherm3D {
  Punt p;
  double waarde = 0;
  int staaf = 0;  ///< 1-based; 0 for a node value
  int knoop = 0;  ///< 1-based node of a reaction or displacement; 0 for a diagram value
};

/// What a result plot leaves for its window and its tests.
struct ResultaatUitkomst3D {
  int n = 0;               ///< divisions per bar
  double diagonaal = 0;    ///< the model diagonal [L]
  double maxAbs = 0;       ///< the largest magnitude plotted
  double grootste = 0, kleinste = 0;
  double schaal = 0;       ///< model length per unit of value
  double krachtSchaal = 0, momentSchaal = 0;  ///< reactions: [L/F], [L/(F·L)], before PlotSchaal3D
  /// Per bar (0-based) the signed start and end ordinate drawn (`GrootteL`, `GrootteR`).
  std::vector<double> grootteL, grootteR;
  std::vector<WaardeOpScherm3D> waarden;
  std::vector<std::string> notities;  ///< the notes written on the plot
  int getekendeStaven = 0;            ///< bars drawn
};

/// The title of quantity `g` (text number) for the reinforcement data flag and the
/// general-method title of the unity check; with its colour and size offset.
struct ResultaatTitel3D {
  int tekst = 0;
  Kleur kleur;
  int grootte = 1;
  std::string extra;  ///< appended text (the general method)
};
ResultaatTitel3D TitelVanGrootheid3D(PlotGrootheid3D g, bool algemeneMethode, int taalOffset);

/// Plot type 3: the diagrams of the asked quantity over every shown bar, or the reaction
/// arrows. The camera is that of the paint (TekenPlot3D has set it).
ResultaatUitkomst3D PlotKrachtsverdelingen3D(const Model& m, PlotBerekening3D& b, Canvas& canvas,
                                             const Camera3D& camera, const ResultaatOpties3D& o);

/// The titles, the colour legend and the notes of the plot that PlotKrachtsverdelingen3D
/// drew with o.titelsApart and left `u`.
void TekenResultaatTitels3D(const Model& m, const PlotBerekening3D& b, Canvas& canvas, const Camera3D& camera,
                            const ResultaatOpties3D& o, const ResultaatUitkomst3D& u);

/// The colour legend of a rainbow-coloured plot in the title band of a W × H surface: the
/// caption ("LEGEND " + `bijschrift`), then eight strokes in the colours of the fractions
/// 1, 6/7, …, 0 of the colour scale with their values, from `grootste` at the left to
/// `kleinste` at the right; one stroke when the two are equal. The colours are those of
/// o.regenboog, the ones the diagrams are drawn in; nothing without rainbow colours.
void TekenLegenda3D(Canvas& canvas, const ResultaatOpties3D& o, int W, int H, double grootste, double kleinste,
                    const std::string& bijschrift);
/// The same, its caption and numbers clear of the texts in `teksten` (kept there).
void TekenLegenda3D(Canvas& canvas, const ResultaatOpties3D& o, int W, int H, double grootste, double kleinste,
                    const std::string& bijschrift, TekstIndeling& teksten);

/// One line `v` along bar `s` (`TekenVerdelingLangsStaaf3D`) at `schaal` [L per unit of
/// value], with the codes, axis and colour rule of quantity `g` (the second face of
/// reinforcement when `tweedeZijde`); values written and hatching as `o` says. The start
/// and end ordinates go into u.grootteL / u.grootteR when those are sized.
void TekenVerdelingLangsStaaf3D(const Model& m, Canvas& canvas, const Camera3D& camera, const ResultaatOpties3D& o,
                                const StaafPlotLijnen3D& s, const std::vector<double>& v, PlotGrootheid3D g,
                                bool tweedeZijde, double schaal, ResultaatUitkomst3D& u);

/// Plot type 6: the deflection line of every shown bar at the scale o.schaalVervorming,
/// the dotted displacement of each bar end with its length, the eccentric arms in green.
ResultaatUitkomst3D PlotVerplaatsingen3D(const Model& m, const PlotBerekening3D& b, Canvas& canvas,
                                         const Camera3D& camera, const ResultaatOpties3D& o);

/// A whole repaint of a result plot without a window (benchmarks, pictures): the
/// structure of plot type `plotType` (3 or 6) with the automatic camera, then the diagrams
/// or the displacements over it.
ResultaatUitkomst3D TekenResultaatBeeld3D(const Model& m, PlotBerekening3D& b, Canvas& canvas, int plotType,
                                          const ResultaatOpties3D& o);

/// The largest global component of the displacement at the two ends of every shown bar
/// [L] (the automatic deformation scale's measure); hidden bars do not count.
double GrootsteVerplaatsingsComponent3D(const Model& m, const PlotBerekening3D& b,
                                        const std::vector<bool>& stavenTekenen);

/// The automatic deformation scale 0.1 × diagonal / largest component (0 when the
/// component is 0), and its text as the scale field shows it (width 7, 2 decimals).
double AutomatischeVervormingsSchaal3D(double grootsteComponent, double diagonaal);
std::string VervormingsSchaalTekst3D(double schaal);

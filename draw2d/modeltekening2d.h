#pragma once
// The 2D model drawing: the frame and title band with its legends, the axes and ruler,
// the discs with their meshes, the bars with their eccentric ends, local axis marks and
// numbers, the section depths, the nodes with their numbers, and every support, spring, hinge, spring connection,
// influence-line position, mass and bedding symbol. The geometry window draws it for every
// paint; the loads and results window draws it first and its own content over it.
//
// Painting is read-only: the model is never resized or changed here; a table shorter than
// the model's counts reads as empty rows. What a drawing finds that the user must be told
// (a bar whose depth cannot be drawn) is returned, for the window to act on after the
// paint.

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "draw2d/plotcoordinaten.h"
#include "draw2d/raster2d.h"
#include "draw2d/schijftekening2d.h"
#include "draw2d/tekenaar2d.h"

class Model;

/// What to draw and how; the plot options of the settings and the window's state.
struct TekenOpties2D {
  int venster = 1;             ///< 1 the geometry window, 2 the loads and results window
  int tekenModus = 1;          ///< 1 geometry drawing, 2 load and result plots
  std::string titel;           ///< at most 80 characters are drawn
  std::string bestandsNaam;    ///< the short name of the model file, in the title band
  bool maatlat = true;         ///< ruler ticks (else the extent values)
  /// The 3D axes (0 X, 1 Y, 2 Z) to the right and up of a plane drawn for 3D (a portal or a
  /// frame; else X and Y), which name the axes.
  std::pair<int, int> assen{0, 1};
  /// A plane drawn for 3D, whose up is its positive axis: the vertical axis points up.
  bool verticaalOmhoog = false;
  int taalOffset = 20000;
  int fontGrootte = 10;        ///< AlgemeneFontGrootte [pt]
  std::string fontNaam = "Arial";
  bool knopenPlotten = true;
  bool stavenPlotten = true;
  bool beeldvullend = false;
  bool richtingLokaleAssen = false;
  bool emacht = false;         ///< values in scientific format
  bool antiAliasing = false;
  bool staafLijnenTekenen = true;
  bool stavenGrijs = false;    ///< bars in grey under a load plot
  // Section depths.
  bool hoogteStaven = false;   ///< HoogteStavenAfgebeeld2D
  bool hoogteLangs = false;    ///< StavenPlottenLengte2D: a band along the bar
  double aanpassing = 1.0;     ///< the depth scale of the geometry window
  /// The discs: segment numbers while their edge conditions are edited, mesh numbers.
  SchijfTekenOpties2D schijven;
  // Marking (0: none).
  int gemarkeerdeKnoop = 0;
  int gemarkeerdeStaaf = 0;
  // The influence-line positions are drawn until a static calculation has run.
  bool berekeningUitgevoerd = false;
  /// Fit of the scale: a new scale is asked for (always unless the window keeps it), the
  /// window is zoomed to a rubber band (its extents are kept), a rubber band to apply now.
  bool opNieuwSchalen = true;
  bool gezoemd = false;
  SchaalKeuze schaal;
  /// The lattice shown (node and bar input): the ruler's ticks fall on its lines.
  std::optional<Raster2D> raster;
};

/// What a drawing leaves for its window.
struct TekenUitkomst2D {
  /// The absolute pixel of every node, index = node number (index 0 unused).
  std::vector<Punt> knoopPosities;
  /// Some bar has no depth to draw (a zero section modulus or height).
  bool hoogteOntbreekt = false;
};

/// Draws the model on the tekenaar's canvas and plot state (`TekenGeometrieInVenster`).
TekenUitkomst2D TekenGeometrie2D(const Model& m, Tekenaar2D& t, const TekenOpties2D& o);

/// The end points of bar `staaf` (1-based): its node coordinates, shifted by its
/// eccentricities when the model has any; false when a node number is 0 or outside the
/// model.
bool TekenStaafEinden2D(const Model& m, int staaf, double& XI, double& YI, double& XJ, double& YJ);

/// The section depths of the bars (band along the bar or the section at mid-span);
/// returns true when some bar has no depth to draw.
bool TekenDoorsnedeHoogten2D(const Model& m, Tekenaar2D& t, const TekenOpties2D& o, int huidigGeval = 0);

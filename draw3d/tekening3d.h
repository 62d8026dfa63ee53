#pragma once
// The 3D plot: the paint entry of the 3D plot window (`TekenPlot3D`). It sets the viewport,
// draws the frame and the title band, sets the camera, draws the lattice box, the global
// and local axes, bedding, supports, springs and hinges, the bars (with their eccentric
// arms and section outlines), the lattice of a chosen grid plane, the concentrated masses
// of the geometry plot and the nodes that belong to no bar. Every line goes through one
// segment drawing: model points → view coordinates → pan → clipping against the viewing
// pyramid → pixels → the style of the segment's kind code.
//
// Painting is read-only: the model is never resized or changed. What the window must
// keep or act on (the pixels of the nodes for picking, the lattice counts, a bar whose
// outline cannot be drawn) comes back in TekenUitkomst3D.

#include <array>
#include <string>
#include <vector>

#include "core/canvas.h"
#include "draw3d/camera3d.h"
#include "draw3d/eigenvormplot3d.h"

class Model;

/// What to draw and how: the plot settings and the window's state.
struct TekenOpties3D {
  /// 0 geometry, 1 bar loads, 2 nodal loads, 3 bar forces, 6 displacements, 7 modes.
  int plotType = 0;
  bool uitvoer = false;  ///< the window shows results (`Uitvoer3DPlotten`)
  int taalOffset = 20000;
  int fontGrootte = 10;  ///< AlgemeneFontGrootte [pt]
  std::string fontNaam = "Arial";
  std::string bestandsNaam;  ///< the short name of the model file, in the title band
  /// Origin of the drawing surface (printer margins) [px].
  int margeX = 0, margeY = 0;
  /// The window's zoom (1 or more) and the scroll position of the magnified model area
  /// [px] (ZoomKijkvenster3D): only the structure grows; the title band, its texts and the
  /// sizes of symbols and fonts keep to the surface.
  double zoom = 1;
  int schuifX = 0, schuifY = 0;
  /// The title band is left out of TekenPlot3D, for the window to draw it with
  /// TekenTitelband3D over the structure and the result diagrams.
  bool titelbandApart = false;

  // Plot settings.
  bool knopenPlotten = true;
  bool stavenPlotten = true;
  bool lokaleAssen = false;
  bool richtingLokaleAssen = true;
  std::array<bool, 3> normaleRichtingAssen{true, true, true};
  bool scharnierenTonen = true;
  bool opleggingenTonen = true;
  bool rasterTonen = true;
  bool geheleScherm = true;
  bool asVerdeling = false;
  bool emacht = true;  ///< numbers in scientific format
  bool kleurverloopAchtergrond = true;
  bool hoogteStaven = false;     ///< section outlines in the geometry plot
  bool stavenLengte = true;      ///< outline along the bar (else at mid-length)
  double schaalDoorsnede = 1.0;  ///< the section scale ("Scale Section Height")
  bool oplegreactiesTonen = false;
  bool antiAliasing = false;

  // Window state.
  bool staafInvoer = false;   ///< bar input is on (the view follows the node extents)
  bool betaInGraden = false;  ///< the section rotations are held in degrees
  int gemarkeerdeStaaf = -1;  ///< 0-based bar drawn red and 4 px wide; −1 none
  bool basisGekozen = true;   ///< base cases (else combinations) are shown
  int geval = 0;              ///< the index of the case tab (0-based)
  int richting = 2;           ///< load direction 0 X, 1 Y, 2 Z, 3 all
  int eigenModeNr = 1;
  /// The key number of the shown mode, written after its number or case in the title band
  /// ("Frequency= 2.345 [Hz]", "αcr = 3.210"); empty for none.
  std::string modeSleutel;
  /// Written in the title band instead of the case number (the cases of an envelope plot);
  /// empty: the case number.
  std::string kopGeval;
  bool vlakAanzichtXY = false, vlakAanzichtXZ = false, vlakAanzichtYZ = false;
  VlakKeuze3D vlak;                             ///< the chosen grid plane
  std::array<int, 3> rasterLijnen{10, 10, 10};  ///< lattice box divisions X, Y, Z
  /// Per bar (0-based) whether it is shown; shorter than the bar count: the rest shown.
  std::vector<bool> stavenTekenen;
  /// Per bar (0-based) whether it is drawn red (a 2D frame being placed).
  std::vector<bool> stavenRood;

  // Load plots (types 1 and 2) and mode shapes (type 7).
  bool tabsZichtbaar = true;            ///< the case tabs are shown
  bool waardenPlotten = true;           ///< load values at the arrows (`WaardenPlottenBelastingen3D`)
  bool schalenOverGevallen = false;     ///< one load scale over all cases
  const EigenVormen3D* eigenVormen = nullptr;  ///< the modes drawn (type 7); null: none
  bool knikvormen = false;  ///< the modes are buckling modes (else natural modes)
  bool animatie = false;    ///< the mode swings: drawn per tick, not in the paint
  /// The mode magnification (`PlotSchaal3D`); not positive: 1 for buckling modes, else
  /// Round(0.05 × the node box diagonal), at least 1.
  double modeSchaal = 0;
};

/// The pixel at which a load plot wrote a value, under its element number, with the bar
/// end ('I', 'J') or the component letter of a node load.
struct WaardePositie3D {
  int nummer = 0;
  Punt p;
  char zijde = ' ';
  char richting = ' ';
};

/// What a drawing leaves for its window.
struct TekenUitkomst3D {
  /// The pixel of every node drawn, index = node number (entry 0 unused); {} when the
  /// node was not drawn (see knoopGetekend).
  std::vector<Punt> knoopPosities;
  std::vector<bool> knoopGetekend;
  /// Per bar (0-based) the pixels of its drawn line, for picking; empty when hidden or
  /// clipped away.
  std::vector<std::array<Punt, 2>> staafPosities;
  std::vector<bool> staafGetekend;
  /// The pixel of every lattice point of the chosen plane (entry 0 unused).
  std::vector<Punt> rasterPosities;
  /// The lattice points themselves [L] (entry 0 unused).
  std::vector<Vector3> rasterPunten;
  /// The lattice counts that follow the chosen plane (for the model file).
  std::array<int, 3> rasterLijnen{10, 10, 10};
  /// The camera was computed in this paint (the model has nodes or bars, or a plane).
  bool cameraBerekend = false;
  /// Some shown bar has no section moduli, so its outline could not be drawn.
  bool moduliOntbreken = false;

  // Load plots: the case shown and where the values landed, for the window's hit tests.
  int geval = 0;  ///< the case shown, 0-based
  std::vector<WaardePositie3D> eigenGewichtPosities;  ///< self-weight arrow tips
  std::vector<WaardePositie3D> verdeeldePosities;     ///< distributed-load arrow tips
  std::vector<WaardePositie3D> puntlastPosities;      ///< point-load arrow tips
  std::vector<WaardePositie3D> knoopLastPosities;     ///< node force and moment tips
  int puntlastenBuiten = 0;  ///< point loads on a bar number outside the model, not drawn
};

/// Draws the plot of `o.plotType` on `canvas` with the window's camera `camera`, which
/// keeps what the user fixed and receives the automatic values.
TekenUitkomst3D TekenPlot3D(const Model& m, Canvas& canvas, const TekenOpties3D& o, Camera3D& camera);

/// The frame and the title band of the plot that TekenPlot3D just drew with `camera` and
/// `o.titelbandApart`: drawn over what lies under the band (its background filled).
void TekenTitelband3D(const Model& m, Canvas& canvas, const TekenOpties3D& o, const Camera3D& camera);

/// One frame of a swinging mode over the still picture of the last paint: the mode lines
/// at `fractie` of the full amplitude, with that paint's camera (not recomputed).
void TekenEigenvormFrame3D(const Model& m, Canvas& canvas, const TekenOpties3D& o, Camera3D& camera, double fractie);

/// The camera of a paint on a surface of `breedte` × `hoogte` px without drawing: the
/// viewport, the extents and the automatic values (the window's plane views and view reset
/// start from it). Nothing when the model has no nodes and bars and no plane is chosen.
void BepaalCamera3D(const Model& m, const TekenOpties3D& o, Camera3D& camera, int breedte, int hoogte);

/// A plate size of a section [mm] in the model's length unit: SI metres (units 1 and 3)
/// × 0.001, SI millimetres (2 and 4) unchanged, imperial inches (1 and 4) / 25.4, feet
/// (2 and 5) / 304.8.
double DoorsnedeMaatOmrekenen(double mm, const std::array<unsigned char, 2>& eenheden);

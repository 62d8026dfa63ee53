#pragma once
// The calculation choice of a model, its settings, the influence lines and the plot
// settings stored with it. Conventions: model/modeltypes.h.

#include <array>
#include <string>
#include <vector>

#include "model/modeltypes.h"

/// The stored 3D view ("&SetUpsPlotLayout"). The model stores and
/// copies it; only the 3D plot window interprets it. All zero at program start.
struct PlotLayout3D {
  bool Zoemen = false;            // the zoom flag (Data3Dplot.Zoemen when stored)
  double OogHoek = 0;             // eye angle [rad]
  double ZoomFactor = 0;
  double VerschuivingX3D = 0;     // horizontal pan offset
  double VerschuivingY3D = 0;     // vertical pan offset
  XYZ_Array RotatieVector{};      // rotation vector X, Y, Z (camera edits 7-9)
  XYZ_Array OogPunt{};            // eye point X, Y, Z (camera edits 4-6)
  XYZ_Array KijkPunt{};           // view point X, Y, Z (camera edits 1-3)
  int ScrollBereikHorizontaal = 0;
  int ScrollBereikVerticaal = 0;
  int BeeldBreedte = 0;           // size of the plot picture
  int BeeldHoogte = 0;
  double SchaalDoorsnedeHoogte = 0;  // "Scale Section Height"; a reset sets 0
  // Plane-view flags of the 3D window (not in the file; a reset clears them).
  bool VlakAanzichtXZ = false;
  bool VlakAanzichtYZ = false;
  bool VlakAanzichtXY = false;
};

/// Influence lines (2D); [k] for k = 1..count (element 0 unused), len AantalInvloedslijnen + 1.
struct InvloedslijnenTypeN2D {
  std::vector<int> StaafNr;
  std::vector<double> Plaats;  // distance from node I [L]
};


/// What the 3D generation from plane portals keeps per portal (`Data3Dplot`).
struct TData3Dplot {
  std::vector<bool> DoorkoppelenKnoop;  // [node−1]; len n+1: the node is coupled to the next portal
  int STTijd3DDoorgekoppeld = 0;        // the coupling bars kept after the regular bars
};

/// The calculation choice and its settings, the influence lines, the stored plot and
/// view settings and the job's heading text.
struct ModelBerekening {
  bool StatischeBerekening = false;          // 2D static; reset true
  bool StatischeBerekening3D = false;        // 3D static; reset true
  bool GeometrischNietLineair2D = false;
  bool GeometrischNietLineair3D = false;
  bool GeconcentreerdeMassamatrix = false;   // lumped mass matrix
  double AfbreekCriterium = 1e-5;
  double VermenigvuldigingsfactorNietLineair = 1.0;  // read through BelastingFactor
  bool BezwijkBerekeningNietLineair = false;
  double OndergrensVermenigvuldiger = 1.0;
  double BovengrensVermenigvuldiger = 2.0;
  int NietLineairBasisBelastingGeval = 1;
  bool PlastischeScharnierenBerekenen = false;
  bool AlleenPlastischeAansluitingen = false;
  bool NormaalkrachtAfhankelijkeScharnieren = false;
  bool KnikEigenwaardenBerekenen = false;    // 3D buckling eigenvalues
  double ZwaartekrachtVersnelling = 9.80665; // [L/s²] (SI 9.80665, imperial 1; set with the units)

  // Influence lines (2D).
  InvloedslijnenTypeN2D Invloedslijnen;                       // [k], k = 1..AantalInvloedslijnen
  std::vector<std::array<double, 3>> InvloedslijnLastStelsel; // [k], k = 1..AantalLastStelsels; col 1 place [L], col 2 size [F]
  bool OmgekeerdeLooprichting = false;
  int AantalPuntenInvloedslijn = 10;                          // 3..1000

  // Plot and view settings stored with the model.
  double MinXCoordRaster = 0, MaxXCoordRaster = 0, MinYCoordRaster = 0, MaxYCoordRaster = 0;
  double StepXRaster = 0, StepYRaster = 0;   // reset 0, 10, 0, 10, 1, 1
  double SnapGrootte = 0;                    // snap distance of the 2D input [L]; reset 0.1
  std::array<int, 3> RasterLijnen{10, 10, 10};  // 3D lattice divisions X, Y, Z
  ::PlotLayout3D PlotLayout3D;               // the stored 3D view ("&SetUpsPlotLayout")
  bool KijkrichtingGewijzigd = false;        // the stored 3D view was changed by the user

  // Coupled nodes of a portal drawn for the 3D generation.
  TData3Dplot Data3Dplot;

  // The job's header text: lines separated by one CR ("&HeaderText").
  std::string KopTekst;
};

#pragma once
// The kinds of main plot (`Sessie::PlotType`): what a plot command of the main window
// chose and the plot window it opens shows. The 2D kinds StaafBelastingen to
// Invloedslijnen are drawn by the loads and results window (plot2d/ui/belastingplotvenster2d.h),
// the 3D kinds by the 3D plot window (plot3d/ui/geometrievenster3d.h). The drawing options
// of draw2d and draw3d take the kind's number (PlotNummer).

enum class PlotSoort : int {
  Geometrie = 0,         ///< the model's geometry
  StaafBelastingen = 1,  ///< the bar loads of a case
  KnoopBelastingen = 2,  ///< the node loads of a case
  Resultaten = 3,        ///< whole-structure results: forces, stresses, reactions
  Vervormingen = 4,      ///< 2D: the deformations or the mode shapes
  Invloedslijnen = 5,    ///< 2D: the influence lines
  Vervormingen3D = 6,    ///< 3D: the deformations
  Vormen3D = 7,          ///< 3D: the mode shapes or the buckling modes
};

/// The number of kind `s` as the drawing options take it (0 to 7).
constexpr int PlotNummer(PlotSoort s) { return static_cast<int>(s); }

#pragma once
// The kinds of main plot (`Sessie::PlotType`): what a plot command of the main window
// chose and the plot window it opens shows, grouped by the windows that draw them: the
// kinds of both dimensions, then the 2D kinds, which the loads and results window
// (plot2d/ui/belastingplotvenster2d.h) draws, then the 3D kinds, which the 3D plot window
// (plot3d/ui/geometrievenster3d.h) draws. The drawing options of draw2d and draw3d take
// the kind's number (PlotNummer).
//
// A new kind: a value in its group; the compiler then names the predicates below and every
// switch of the plot windows on the kind (they have no `default`), which say what it shows.

/// The kinds of main plot, by the windows that draw them.
enum class PlotSoort : int {
  // Both dimensions: the 2D geometry window or the 2D loads and results window, or the 3D
  // plot window.
  Geometrie = 0,         ///< the model's geometry
  StaafBelastingen = 1,  ///< the bar loads of a case
  KnoopBelastingen = 2,  ///< the node loads of a case
  Resultaten = 3,        ///< whole-structure results: forces, stresses, reactions
  // 2D: the loads and results window alone.
  Vervormingen = 4,      ///< 2D: the deformations or the mode shapes
  Invloedslijnen = 5,    ///< 2D: the influence lines
  // 3D: the 3D plot window alone.
  Vervormingen3D = 6,    ///< 3D: the deformations
  Vormen3D = 7,          ///< 3D: the mode shapes or the buckling modes
};

/// The number of kind `s` as the drawing options take it (0 to 7).
constexpr int PlotNummer(PlotSoort s) { return static_cast<int>(s); }

#pragma GCC diagnostic push
#pragma GCC diagnostic error "-Wswitch"

/// A plot of the loads of a case (the graphical load input lies on it).
constexpr bool IsLastPlot(PlotSoort s) {
  switch (s) {
    case PlotSoort::StaafBelastingen:
    case PlotSoort::KnoopBelastingen: return true;
    case PlotSoort::Geometrie:
    case PlotSoort::Resultaten:
    case PlotSoort::Vervormingen:
    case PlotSoort::Invloedslijnen:
    case PlotSoort::Vervormingen3D:
    case PlotSoort::Vormen3D: return false;
  }
  return false;
}

/// The 2D loads and results window shows the kind per base case or per combination (its
/// choice between the two): the loads, the results and the deformations; the influence
/// lines are shown per line.
constexpr bool ToontCombinaties(PlotSoort s) {
  switch (s) {
    case PlotSoort::StaafBelastingen:
    case PlotSoort::KnoopBelastingen:
    case PlotSoort::Resultaten:
    case PlotSoort::Vervormingen: return true;
    case PlotSoort::Geometrie:
    case PlotSoort::Invloedslijnen:
    case PlotSoort::Vervormingen3D:
    case PlotSoort::Vormen3D: return false;
  }
  return false;
}

/// A plot of what a calculation gave (results, deformations, modes, influence lines), not
/// of the input: after a non-linear 2D calculation it shows the one case calculated.
constexpr bool ToontUitkomsten(PlotSoort s) {
  switch (s) {
    case PlotSoort::Resultaten:
    case PlotSoort::Vervormingen:
    case PlotSoort::Invloedslijnen:
    case PlotSoort::Vervormingen3D:
    case PlotSoort::Vormen3D: return true;
    case PlotSoort::Geometrie:
    case PlotSoort::StaafBelastingen:
    case PlotSoort::KnoopBelastingen: return false;
  }
  return false;
}

/// A plot of a displaced shape drawn at a magnification of its own (the deformations, the
/// mode shapes, the influence lines): the magnification box of the 2D window.
constexpr bool ToontVergroting(PlotSoort s) {
  switch (s) {
    case PlotSoort::Vervormingen:
    case PlotSoort::Invloedslijnen:
    case PlotSoort::Vervormingen3D:
    case PlotSoort::Vormen3D: return true;
    case PlotSoort::Geometrie:
    case PlotSoort::StaafBelastingen:
    case PlotSoort::KnoopBelastingen:
    case PlotSoort::Resultaten: return false;
  }
  return false;
}

#pragma GCC diagnostic pop

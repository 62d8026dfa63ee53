#pragma once
// The diagrams of one 3D bar in one base case or combination, as the per-bar diagram window
// shows and prints them: the moments page (torsion with its St. Venant, warping and
// bi-moment parts, bending about y and z), the forces page (normal force, both shear
// forces), the stress page (largest and smallest fibre stress against their limits), the
// unity-check page, and for a concrete model the bending reinforcement of the four faces
// and the shear reinforcement of both planes.
//
// Every number comes from the 3D results family that the numeric report and the 3D plots
// use: the distributions of results3d/krachtsverdeling3d.h (a combination is the factored
// sum, the earthquake case its straight lines), the twist function of results3d/wringing3d.h
// (in the model's own units), the point evaluation of results3d/omhullenden3d.h and
// puntevaluatie3d.h, and the design lines and per-point design of results3d/wapening3d.h.
// So a page, the 3D report and the 3D plots agree.
//
// A diagram is copied into the polyline record of the 2D pages (draw2d/staafdiagram2d.h):
// slot 1 the start base point, slot 2 + i division point i, slot n + 3 the end base point;
// its extents hold 0. Values are drawn as they stand, upwards, and labelled so.
//
// Painting reads only and shows no box: a bar whose distribution could not be formed gets
// text 2023 on its page and no curves; a check or design that fails writes its message on
// the page. Background fills are rectangles. Positions are fractions of the picture's
// width W and height H, rounded half to even.

#include <array>
#include <string>
#include <vector>

#include "draw2d/staafdiagram2d.h"
#include "results3d/plotlijnen3d.h"

class Model;
class Resultaten3D;
struct AardbevingResultaten;
struct BelastingKeuze3D;
struct Krachtsverdeling3D;
struct WapeningsLijnen3D;

/// The pages of the per-bar window of a 3D model.
enum class StaafPagina3D { Momenten, Krachten, Spanningen, UnityCheck, Wapening, DwarskrachtWapening };

/// The quantity tabs of a 3D model, as text numbers: 1852 "Moments" and 1853 "Forces";
/// with reinforcement data 2067 "Reinforcement" and 4887 "Shear reinforcement"; else with
/// the stress calculation 766 "Stresses" and 1835 "Unity check" (elastic or timber check)
/// or 1835 alone (Eurocode 3).
std::vector<int> KwantiteitTabs3D(const Model& m);

/// The quantity tab that shows the whole-structure plot's quantity `g` of a bar clicked in
/// it: the forces tab for N, Vy, Vz; the moments tab for Mx, My, Mz; the reinforcement tab;
/// the unity-check tab (also when a stress tab comes before it). −1 for the support
/// reactions or a quantity without a tab in this model.
int KwantiteitTabVanGrootheid3D(const Model& m, PlotGrootheid3D g);

/// The page that quantity tab `tab` shows (by the tab's text; a tab beyond the list shows
/// the moments).
StaafPagina3D StaafPaginaKeuze3D(const Model& m, int tab);

/// The results a page draws from.
struct StaafDiagramBron3D {
  const Model& m;
  const Resultaten3D& r;
  const AardbevingResultaten* aardbeving = nullptr;  ///< the run's earthquake results (null: none)
  std::vector<double> alfaCr, alfaCrComb;            ///< critical load factors (empty: none)
};

/// What a page leaves for its window and for the tests.
struct StaafDiagramUitkomst3D {
  StaafPagina3D pagina = StaafPagina3D::Momenten;
  /// The bar's distribution was formed (else text 2023 stands on the page).
  bool geldig = false;
  /// Messages written on the page (a check or design that could not be made).
  std::vector<std::string> fouten;
};

/// Draws the page of `o.tab` for bar `staaf` (from 1) and the case or combination of `o`
/// on `t` (`PlotKrachtenStaaf3D`, `PlotSpanningenStaaf3D`, `PlotWapeningStaaf3D`). Throws
/// what the distribution throws for a bar or case the results do not hold.
StaafDiagramUitkomst3D PlotStaafDiagrammen3D(const StaafDiagramBron3D& bron, int staaf,
                                             const StaafDiagramOpties2D& o, Tekenaar2D& t);

/// The moment unit label of the model's unit system: "[kN.m]", "[kN.mm]", "[N.m]",
/// "[N.mm]", "[lb.in]", "[lb.ft]" (empty for another system); `bi` gives the bi-moment's
/// "[kN.m2]" and its kin.
std::string MomentEenheidDiagram3D(const Model& m, bool bi = false);
/// The force unit label: "[kN]", "[N]" or "[lb]".
std::string KrachtEenheidDiagram3D(const Model& m);

/// The title of the unity-check page by the check switches (3330, 3525, 3332, 3333, 3334,
/// 3335), with " (" + text 5198 + ")" when the general method is used: buckling
/// eigenvalues on, a buckling check on and no reinforcement data (`algemeneMethode` false:
/// never).
std::string UnityTitel3D(const Model& m, int taalOffset, bool algemeneMethode = true);

// ---- the computations along one bar that the single-bar pages and the series share ----------

/// The checks along a bar (`BerekenControlesStaaf3D`): at every point the largest and
/// smallest fibre stress [N/mm²] (0 where the check gives none, e.g. Eurocode 3) and the
/// unity check (0 where not available), from PuntwaardenLangsStaaf3D with the model's
/// check, and the same at the special places between the points (`tussen…`, for the
/// extremes: a peak under a point load); with the timber check the exceedance flags of
/// each point; the messages of checks that could not be made, each once.
struct ControlesLangsStaaf3D {
  std::vector<double> max, min, unity;
  std::vector<double> tussenMax, tussenMin, tussenUnity;
  std::vector<bool> vlagMax, vlagMin;
  std::vector<std::string> fouten;
};
ControlesLangsStaaf3D BerekenControlesStaaf3D(const StaafDiagramBron3D& bron, const Krachtsverdeling3D& v);

/// The reinforcement along a bar (`BerekenWapeningStaaf3D`): the design lines of both
/// directions with the biaxial factor (OntwerpLijnenBeide3D), then the design of both
/// directions at every point (OntwerpRichting3D). Areas [mm²]; shear reinforcement per m
/// or mm as the design gives it. Throws WapeningAlleenSI3D for an imperial model.
struct WapeningLangsStaaf3D {
  std::array<std::vector<double>, 4> vlak;  ///< Y1 above, Y2 under, Z1 left, Z2 right
  std::array<double, 4> minimum{};          ///< per face the first EC2 minimum met along the bar
  std::array<std::vector<double>, 2> asw;   ///< shear reinforcement of the Y and Z design
  std::array<bool, 2> aswNodig{};           ///< shear reinforcement needed somewhere
};
WapeningLangsStaaf3D BerekenWapeningStaaf3D(const StaafDiagramBron3D& bron, const Krachtsverdeling3D& v);

/// The lines the design of direction `richting` takes for the bar of `v` (OntwerpLijnen3D
/// over its chain): the shifted moment lines and the cut-off shear line.
WapeningsLijnen3D GetoondeOntwerpLijnen3D(const StaafDiagramBron3D& bron, const Krachtsverdeling3D& v, int richting);

/// The description under the case line: the case or combination text, text 2049 for an
/// empty case 1 with self weight, text 4633 for the earthquake case, text 4633 + " " +
/// text 4678 for a combination that holds it (then no text of its own). `absoluut` is set
/// when text 4801 "(absolute extreme values)" goes with it.
std::string OmschrijvingGeval3D(const Model& m, const BelastingKeuze3D& k, int taalOffset, bool* absoluut = nullptr);

#pragma once
// The diagrams of one 2D bar in one base case or combination, as the per-bar diagram window
// shows and prints them: the forces page (moments, shear forces, normal forces with their
// extremes; the shifted moment lines and the reduced shear line of a concrete beam), the
// second page (the fibre stresses ABOVE and UNDER, or the required reinforcement of a
// concrete beam) and the unity-check page.
//
// Every line comes from the routines that the numeric report and the whole-frame plots use
// (bardiagrams/krachtsverdeling2d.h, staafspanningen2d.h, combinatiestaaf2d.h,
// results2d/puntwaarden2d.h), so that a diagram and the report agree to the last digit.
// After a non-linear run the run's own model (`Resultaten2D::RekenModel`) is drawn.
//
// A diagram is copied into a polyline record (`VerloopLijn2D`): slot 1 the start base point
// (0, 0), slot 2 + i division point i (x_i, value), slot n + 3 the end base point (L, 0); so
// every line is a closed outline and its value range always holds 0. A line is drawn when
// any of its points is not 0; a line that is 0 everywhere writes text 5169 in its place.
//
// Moments keep the sign of the force distribution and are drawn with those values upwards;
// labels and ticks show them negated. Stresses follow the one rule of
// bardiagrams/staafspanningen2d.h: ABOVE = N/A + M/W_above.
//
// Painting reads only; nothing here shows a box: a problem is written on the page. The
// positions are fractions of the picture's width W and height H, rounded half to even.

#include <array>
#include <string>
#include <utility>
#include <vector>

#include "draw2d/tekenaar2d.h"

class Model;
class Resultaten2D;

/// The polyline record of a per-bar diagram: 205 points (x [L], y [shown unit]).
struct VerloopLijn2D {
  static constexpr int Grootte = 205;
  std::array<double, Grootte> X{}, Y{};
  /// Slots 1 .. n + 3 from the values at the n + 1 division points with step `stap`.
  void Vul(const std::vector<double>& waarden, double stap);
  int AantalPunten = 0;  ///< n
};

/// The extents of a filled record and its largest and smallest point value.
struct VerloopBereik2D {
  double WereldMinX = 0, WereldMaxX = 0, WereldMinY = 0, WereldMaxY = 0;
  double MaximumVerloop = 0, MinimumVerloop = 0;
  /// Some point is not 0: the line is drawn.
  bool HeeftWaarden() const { return MaximumVerloop != 0 || MinimumVerloop != 0; }
};

/// The display range of y extents `min`, `max`: each rounded away from 0 by AfrondenWaarde
/// (bardiagrams/afrondenwaarde.h); equal ends become [min, min + 0.0001].
std::pair<double, double> AfgerondBereik2D(double min, double max);

/// The extents of record `r` (`BepaalBereikVerloopLijn2D`): x and y over slots 1 .. n + 3
/// (the base points hold y = 0, so the y range holds 0), y rounded by AfgerondBereik2D; the
/// extremes over the division points.
VerloopBereik2D BepaalBereikVerloopLijn2D(const VerloopLijn2D& r);

/// Widens the range `b` of a force line to the extremes `lo`, `hi` of its bar, which take
/// the special places between the division points too (a peak under a point load), so
/// that the labels give them and the scale holds them; the world y range rounded again by
/// AfgerondBereik2D where they lie outside it. Nothing for a line without values or
/// extremes that are not in order (NaN).
void MetUitersten2D(VerloopBereik2D& b, double lo, double hi);

/// The horizontal scale of a diagram panel [px/L]: (rnd(W/2) − 2 mX) / (max − min), 1.0 for
/// a zero-length range (a bar of length 0).
double DiagramSchaalX2D(int W, int mX, double minX, double maxX);

/// The pages of the per-bar window.
enum class StaafPagina2D { Krachten, Spanningen, Wapening, UnityCheck };

/// The quantity tabs of a 2D model: text numbers in order; 0 stands for the combined tab
/// (text 766 "/" text 2067). With neither the stress nor the reinforcement calculation
/// only "Force actions".
std::vector<int> KwantiteitTabs2D(const Model& m, bool combinatieStaafModus = false);

/// The caption of a quantity tab of KwantiteitTabs2D.
std::string KwantiteitTabTekst2D(int tekst, int taalOffset);

/// The page that quantity tab `tab` shows for bar `staaf`: tab 0 the forces; with the
/// elastic (or timber) check and the stress calculation, or the reinforcement calculation,
/// tab 1 the reinforcement of a concrete beam, else the stresses when the elastic check is
/// on and the unity checks when it is off; every other tab the unity checks.
StaafPagina2D StaafPaginaKeuze2D(const Model& m, int staaf, int tab);

/// What the window passes to a page.
struct StaafDiagramOpties2D {
  int tab = 0;               ///< the quantity tab
  bool basis = true;         ///< a base case (else a combination)
  int getoond = 0;           ///< the case or combination − 1
  bool emacht = false;       ///< numbers in the scientific format
  bool arceren = true;       ///< hatching
  bool regenboog = false;    ///< rainbow colours
  int arceerKleurIndex = 3;  ///< pen width of rainbow strokes [px]
  bool kleurverloop = true;  ///< text areas and title bands filled
  bool waarden = true;       ///< the maximum and minimum values written
  bool knoopNummers = true;  ///< the node numbers at the bar ends
  int taalOffset = 20000;
  std::string bestandsNaam;  ///< the short name of the model file
};

/// What a page leaves for its window.
struct StaafDiagramUitkomst2D {
  StaafPagina2D pagina = StaafPagina2D::Krachten;
  /// A line was empty and ended the page (texts 2173, 2176 written in its panel).
  bool gestopt = false;
  /// The page's lines were drawn (none replaced by text 5169).
  int lijnen = 0;
};

/// Draws the page of `o.tab` for bar `staaf` (from 1) of the results `r` of model `m`
/// (`PlotStaafDiagrammen2D`) on `t`, whose plot state holds the picture size. Throws what
/// the force distribution throws (a bar or case the results do not hold).
StaafDiagramUitkomst2D PlotStaafDiagrammen2D(const Model& m, const Resultaten2D& r, int staaf,
                                             const StaafDiagramOpties2D& o, Tekenaar2D& t);

/// The model a page draws: the run's own after a non-linear run, else `m`.
const Model& GetoondModel2D(const Model& m, const Resultaten2D& r);

/// The width of rainbow strokes for a drawing surface `breedte` px wide: round(breedte /
/// 600 × `vorig`) with halves to even, at least 3.
int ArceerKleurIndexVoor(int breedte, int vorig);

/// The general font size of a picture `breedte` × `hoogte`: round((w + h) × 9 / 1200).
int FontGrootteVoor(int breedte, int hoogte);

/// The unity-check line of record `r` on a unity-check page (`TekenUnityCheckLijn`): the
/// page's margins, the record's extents; red above 1.000, green up to and including 1.000;
/// the dotted line at 1 when the range exceeds 1. False when the value range is empty
/// (text 2173 written instead).
bool TekenUnityCheckLijn2D(Tekenaar2D& t, const StaafDiagramOpties2D& o, const VerloopLijn2D& r, int knoopI,
                           int knoopJ);

/// A fibre stress line of record `r` on the stress page (`TekenSpanningslijnBoven`,
/// `TekenSpanningslijnOnder`): green within the allowable tension `t` and compression `c`
/// [N/mm²] (compression negative), red beyond or where the allowable value is missing;
/// with the timber check (`ec5`) red where the fibre's ratio is 1 or more. The dotted
/// lines at the allowable values inside the range (not with the timber check). False when
/// the value range is empty (text 2176 written instead).
bool TekenSpanningslijn2D(Tekenaar2D& t, const StaafDiagramOpties2D& o, const VerloopLijn2D& r, bool boven,
                          double tt, double cc, bool ec5, const std::vector<double>& ratios, int knoopI, int knoopJ);

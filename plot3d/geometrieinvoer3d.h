#pragma once
// The model edits of the 3D plot window's graphical input, apart from the window: the picks
// on the pixels of the last paint (nodes, bars, lattice points), what a click enters in each
// input mode (bars with their splits, the tape measure, supports, hinges, nodes on a
// lattice plane), the shift selections and the Delete key, the drag-and-drop copies of bar
// properties, bar loads and node loads, the zoom rectangle and the turning of the figure,
// and undo and redo per input mode.
//
// Picks work on screen pixels only: the node pixels and lattice pixels that the drawing left
// in TekenUitkomst3D; nothing is projected here. Every insertion and removal of a node or
// bar goes through model/nummering.h, so every table follows.
//
// A step keeps the values before and after: a support, hinge or load step gives back the
// previous support, hinge code or load on undo; a drawn bar or node, and every item removed
// by the Delete key, is kept in a copy of the model in which it exists, so redo puts it back
// at its number with every row, load and support it had.
//
// Histories: one per mode (node loads and bar loads one per base case). Nodes and bars work
// as a stack (a new step drops the steps that could have been redone); supports, hinges
// and loads keep every recorded step, a new one after the highest, and the position jumps
// to it. Undo or redo without a step does nothing.
//
// What the plane frame's input does alike (the histories and steps, a new node or bar, the
// Delete removal, the copy of bar properties) is the shared part geometry/geometrieinvoer.h
// over this input's description; the picks, the clicks and the load copies are here.
//
// Units: the model's L and F; pixels on the plot image. Nodes and bars are numbered from 1.

#include <array>
#include <vector>

#include "core/canvas.h"
#include "core/instellingen.h"
#include "draw3d/camera3d.h"
#include "geometry/geometrieinvoer.h"
#include "model/modelbelastingen.h"
#include "model/modelgeometrie.h"
#include "model/staaflastsoort3d.h"

class Model;
class Shell;
struct SnijVraag;
struct TekenUitkomst3D;

// ---- picks ---------------------------------------------------------------------------------

/// The pick radius of nodes and lattice points [px].
inline constexpr int DeltaRaster3D = 4;

/// The node at pixel (x, y): the lowest number k in 1 .. aantal whose pixel `posities[k]`
/// lies at a distance that rounds (halves to even) to at most `delta`; 0 when none. A
/// table without pixels (nothing painted yet) picks nothing.
int ZoekKnoopOpScherm3D(const std::vector<Punt>& posities, int aantal, int x, int y, int delta = DeltaRaster3D);

/// A bar under the mouse.
struct StaafTreffer3D {
  int staaf = 0;         ///< the bar, from 1; 0 none
  double fractie = 0;    ///< place of the foot along the bar on the screen from node I, at most 0.99
  double voetX = 0, voetY = 0;  ///< foot of the perpendicular [px]
  double schermLengte = 0;      ///< |J − I| on the screen [px]
  double afstandI = 0;          ///< |mouse − I| on the screen [px]
};

/// The bar pick: the lowest-numbered bar whose segment between its node pixels passes within
/// `t` pixels of (x, y), the foot of the perpendicular inside the segment's box (bounds
/// included). Before the first paint (every node pixel (0, 0)) nothing is found.
StaafTreffer3D ZoekStaafOnderMuis3D(const Model& m, const std::vector<Punt>& knoopPosities, int x, int y,
                                    double t = 2.0);

/// The end of a bar that a hinge click gives: 0 node I when the rounded distance from I
/// (`afstandI`) is below the rounded half of the rounded screen length, else 1 node J (a
/// click at exactly half gives J).
int ScharnierEinde3D(double afstandI, double schermLengte);

/// The snapped fraction of a point at `afstand` [L] from node I of a bar of length `L`:
/// with snapping off (or a size not above 0) afstand / L; halfway 0.5; else the nearer end
/// of the step interval that holds the distance (the lower one on a tie), the last interval
/// being the first whose end reaches L (its end is taken as it is, so it may lie at or past
/// the bar's end). 0 or less means node I, 1 or more node J.
double SnapFractie3D(const SnapStaafType& s, double afstand, double L);

/// The end points of bar `staaf` (from 1) with its offsets added when the model has them.
std::array<Vector3, 2> StaafEindPunten3D(const Model& m, int staaf);

// ---- values at the mouse in the load plots ---------------------------------------------------

/// What a load value written in a load plot is.
enum class LastWaardeSoort3D { Geen, Knoop, EigenGewicht, Verdeeld, Punt };

/// The load value under the mouse.
struct LastWaarde3D {
  LastWaardeSoort3D soort = LastWaardeSoort3D::Geen;
  int nummer = 0;       ///< the index under which the plot wrote it
  double waarde = 0;    ///< the load as entered in the model (the self weight as drawn)
  bool globaal = false; ///< a bar load given in global directions
};

/// The load value written at a pixel within `delta` (rounded distance, halves to even) of
/// (x, y) in the paint `beeld` of a load plot of the base case it shows: plot type 2 the node
/// force or moment (KnoopBelastingen), plot type 1 the self weight, then the distributed load
/// (the start or end value of the bar in the direction drawn), then the point load
/// (Puntlasten3D), the first position found of each kind. The value is read from the model,
/// not from the picture.
LastWaarde3D LastWaardeOnderMuis3D(const Model& m, const TekenUitkomst3D& beeld, int plotType, int x, int y,
                                   int delta = DeltaRaster3D);

// ---- zoom rectangle and turning ------------------------------------------------------------

/// The view after a zoom rectangle from (x1, y1) to (x2, y2) on an image of W × H px.
struct ZoomRechthoekUitkomst3D {
  bool zoomen = false;  ///< the rectangle was dragged to the right and downward
  double kijkX = 0, kijkY = 0;  ///< the new view point X and Y [L]
  double ooghoek = 0;           ///< the new eye angle [rad]
};
/// The view point moves to the rectangle's centre: X = (min + max)/2 − (cx − W/2)/W · 2(max −
/// min), Y = (min + max)/2 + (cy − 0.45 H)/(0.9 H) · (max − min), by the model box in X and Y;
/// the eye angle becomes √(rectangle area / (W · round(0.9 H))) times the automatic angle.
ZoomRechthoekUitkomst3D ZoomRechthoek3D(int x1, int y1, int x2, int y2, int W, int H, const Grenzen3D& box,
                                        double automatischeOoghoek);

/// The rotation component and its track-bar position from a drag of `verschil` px
/// (press − now) over an image `grootte` px wide or high: u = 2 · verschil / grootte,
/// position round(5 (u + 1)).
struct DraaiStand3D {
  double u = 0;
  int positie = 5;
};
DraaiStand3D DraaiVanSleep3D(int verschil, int grootte);

// ---- clicks --------------------------------------------------------------------------------

/// What a click did.
struct KlikUitkomst3D {
  bool gewijzigd = false;    ///< the model changed (the tables and the picture follow)
  bool snapMislukt = false;  ///< nothing under the pointer: the snap notice
  bool dubbel = false;       ///< the bar exists already: nothing added
  int nieuweKnoop = 0;       ///< a node added (by a split or on the lattice)
  int nieuweStaaf = 0;       ///< the bar added
  int meetKnoopI = 0, meetKnoopJ = 0;  ///< the tape measure's two nodes (both set: measured)
  bool lijnBezig = false;    ///< a line is being drawn from node `beginKnoop`
  int beginKnoop = 0;
};

/// The support kinds of the support panel: fixed (SpeedButton5), pinned (SpeedButton6).
enum class OplegSoort3D { Vast, Scharnierend };

/// The input mode whose history undo and redo act on.
enum class InvoerModus3D { Geen, Knopen, Staven, Opleggingen, Scharnieren, KnoopLasten, StaafLasten };

/// Why a bar-load copy did nothing (the message number), or 0 when it copied.
struct KopieerUitkomst3D {
  bool gekopieerd = false;
  int melding = 0;      ///< 4092, 4094, 4100, 4101, 4107, 4109
  bool eigenGewichtNoot = false;  ///< 4110 goes after 4092 (the first case)
};

/// The load data of one base case that a load step keeps: the six components of a node,
/// the point loads of the case, and the distributed, temperature and arbitrary loads of a bar.
struct LastDeel3D {
  int knoop = 0;                   ///< the node whose six components follow (from 1), 0 none
  std::array<double, 6> kn{};
  std::array<std::vector<Puntlast3D>, 3> punt;
  std::array<int, 3> puntAantal{};
  int staaf = 0;  ///< the bar whose rows follow (from 1), 0 none
  belasttypeX vx{};
  belasttypeY vy{};
  belasttypeZ vz{};
  bool globaal = false;
  std::array<double, 4> temp{};
  std::array<WilStaafBelTypN3D, 3> wil{};
};

/// What the space frame's graphical input holds where the plane frame's differs (the
/// description of geometry/geometrieinvoer.h): six freedoms a node, the hinge codes of a
/// bar's ends, and load steps per base case.
struct GeometrieInvoerDimensie3D {
  using Modus = InvoerModus3D;
  using Oplegging = std::vector<double>;  ///< the node's Opleggingen row
  using Scharnier = SC3DPR;
  using Lasten = LastDeel3D;
  static constexpr bool kLastStappen = true;
  /// The support row of node n (6 values, free).
  static void ZorgKnoopRijen(Model& m, int knoop);
  static void ZorgStaafRijen(Model& m, int staaf);
  static void ZetStijveEinden(Model& m, int staaf);
  static std::vector<Scharnier>& ScharnierRijen(Model& m);
  static void ZetOplegging(Model& m, int knoop, const Oplegging& w);
  static void ZetLasten(Model& m, int geval, const Lasten& d);
  static void ControleSnijden(Model& m, const SnijVraag& vraag, Shell& shell);
};

extern template class GeometrieInvoerBasis<GeometrieInvoerDimensie3D>;

class GeometrieInvoer3D : public GeometrieInvoerBasis<GeometrieInvoerDimensie3D> {
 public:
  GeometrieInvoer3D() = default;

  /// Bar input (or the tape measure) at pixel (x, y) of the paint `beeld`: a node within
  /// 4 px, else the bar under the pointer (its place snapped by `snap`), starts or ends a
  /// line. A point on a bar splits it (SplitsStaaf3D, between its eccentric ends) strictly
  /// inside it, between 0.1 and 0.9 of its length; a point snapped onto an end is that
  /// end's node; a point nearer an end, not snapped there, does nothing. A completed line
  /// adds a bar unless one joins the two nodes: it gets the properties of the bar numbered
  /// one below it, rigid ends, no offsets and no loads, and the crossing check runs for it
  /// (through `shell`). With the tape measure nothing is added; the two nodes are returned.
  KlikUitkomst3D StaafKlik(Model& m, const TekenUitkomst3D& beeld, int x, int y, const SnapStaafType& snap,
                           bool meetlint, Shell& shell, int taalOffset);
  /// Whether that click would change the model (a split, or a bar added): the window ends
  /// the open tables first only then.
  bool StaafKlikWijzigt(const Model& m, const TekenUitkomst3D& beeld, int x, int y, const SnapStaafType& snap,
                        bool meetlint) const;

  /// Support input: node `knoop` gets a fixed support (all six 0) or a pinned one (the three
  /// translations 0, the rotations as they were). False when it is no node.
  bool OplegKlik(Model& m, int knoop, OplegSoort3D soort);
  /// Double click in support input: the node free in all six directions (a step).
  bool VerwijderOplegging(Model& m, int knoop);
  /// Hinge input: end `einde` (0 I, 1 J) of bar `staaf` gets a spherical hinge ('7').
  bool ScharnierKlik(Model& m, int staaf, int einde);
  /// Double click in hinge input: that end rigid again ('V') (a step).
  bool VerwijderScharnier(Model& m, int staaf, int einde);
  /// Node input on a lattice plane: a node at `p` unless a node lies exactly there; its
  /// number, or 0.
  int KnoopKlik(Model& m, const Vector3& p);

  // ---- shift selection and the Delete key -----------------------------------------------
  bool SelecteerStaaf(const Model& m, int staaf);
  /// Adds a loose node (end of no bar) to the selection.
  bool SelecteerKnoop(const Model& m, int knoop);
  /// Delete: removes the selection of the mode (bars in bar input, loose nodes in node
  /// input) through VerwijderenStaaf/VerwijderenKnoop, every table entry going with it;
  /// Redo brings them back one by one, lowest number first. False when nothing was selected.
  bool VerwijderSelectie(Model& m, InvoerModus3D modus);

  // ---- drag-and-drop copies -------------------------------------------------------------
  // Bar properties: KopieerStaafEigenschappen of the shared part.
  /// Whether the loads of `soort` may be copied between the two bars: distributed and
  /// temperature loads (and the self weight, which is no copy) always, point and arbitrary
  /// loads when the lengths (offsets included) differ by less than 1 % of their sum.
  static bool StaafLengtesGelijk(const Model& m, int bron, int doel, StaafLastSoort3D soort);
  /// The loads of `soort` of bar `bron` in base case `geval` (from 0) onto bar `doel`: one
  /// step with the target's loads before and after. Nothing without a load (the message),
  /// nothing for the self weight, which is no entered load.
  KopieerUitkomst3D KopieerStaafBelastingen(Model& m, int bron, int doel, int geval, StaafLastSoort3D soort);
  /// Whether node `knoop` has a load in base case `geval` (from 0).
  static bool KnoopHeeftBelasting(const Model& m, int knoop, int geval);
  /// The six load components of node `bron` replace those of `doel` in case `geval`, zeros
  /// included: one step with the target's six values before and after.
  bool KopieerKnoopBelastingen(Model& m, int bron, int doel, int geval);

  // ---- load steps of the load dialogs ---------------------------------------------------
  /// A load change made by a load dialog of the plot window: the loads of bar `staaf` (or
  /// node `knoop`, with `staaf` 0) in base case `geval` (from 0) are taken before the
  /// change, and EindLastStap takes them after it and records one step of the bar-load (or
  /// nodal-load) mode, so that undo puts back what was there and redo the change.
  void BeginLastStap(const Model& m, int geval, int staaf, int knoop);
  void EindLastStap(const Model& m);

  // ---- undo and redo -------------------------------------------------------------------
  /// Undo and redo of the mode; `geval` is the base case of the load modes. False when
  /// nothing changed (no step, or its node or bar is gone).
  bool Undo(Model& m, InvoerModus3D modus, int geval = 0);
  bool Redo(Model& m, InvoerModus3D modus, int geval = 0);

 private:
  // Where a bar-input click goes: a node, a split of a bar, or nowhere (the line stays).
  struct KlikPlan {
    int knoop = 0;
    int splitsStaaf = 0;
    double splitsAfstand = 0;
    bool blijf = false;
  };
  KlikPlan Plan(const Model& m, const TekenUitkomst3D& beeld, int x, int y, const SnapStaafType& snap,
                bool meetlint) const;
  // A support step of `knoop` to row `na`; a hinge step of end `einde` to `code`.
  void OplegNaar(Model& m, int knoop, const std::vector<double>& na);
  void ScharnierNaar(Model& m, int staaf, int einde, char code);

  std::vector<Stap> lopend_;  // the load step begun by a load dialog (at most one)
};

#pragma once
// The model edits of the 2D geometry window's graphical input, apart from the window: what
// a click enters in each input mode (nodes, bar lines with their splits, the tape measure,
// supports of five kinds, hinges), the shift selections and the Delete key, the dragged
// node, the double-click deletions, the copy of bar properties by drag and drop, and undo
// and redo per input mode.
//
// Every insertion and removal of a node or bar goes through model/nummering.h, so every
// table follows. A step keeps whole records: the undo of a drawn node or bar and the
// Delete key keep a copy of the model in which the item still exists, and redo puts the
// item back from it at its number with every row, load and support it had; a support or
// hinge step keeps the node's or bar's row before and after. So undo and redo are exact.
//
// Histories: one per mode. Nodes and bars work as a stack (a new step drops the steps that
// could have been redone); supports and hinges keep every recorded step, a new one after
// the highest, and the position jumps to it. The Delete key is one step of the stack of its
// mode: Undo puts every removed item back at its number, Redo removes them again.
//
// What the space frame's input does alike (the histories and steps, a new node or bar, the
// Delete removal, the copy of bar properties) is the shared part geometry/geometrieinvoer.h
// over this input's description; the clicks, the picks and the pointer edits are here.
//
// Units: the model's L; angles of roll supports in radians in the model. Nodes and bars are
// numbered from 1.

#include <array>
#include <string>
#include <vector>

#include "core/instellingen.h"
#include "draw2d/raster2d.h"
#include "geometry/geometrieinvoer.h"
#include "model/modelgeometrie.h"

class Model;
class Shell;
struct SnijVraag;

/// The input mode of the geometry window; undo and redo act on the history of its mode.
/// Plate outline input (Schijven) has none: there undo and redo only reset the view.
enum class InvoerModus2D { Geen, Knopen, Staven, Opleggingen, Scharnieren, Schijven };

/// The support kinds of the support panel.
enum class OplegSoort2D { Vast, Scharnierend, RolX, RolY, RolOnderHoek };

/// Disc meshes made again after the nodes changed (as the node table's OK does): every disc
/// meshed when discs are calculated and exist; SchijfNetGegenereerd says whether they are.
void HermaakSchijfNetten2D(Model& m);

/// The three prescribed displacements (dX, dY, rotation) a support kind gives; free is
/// VrijeWaarde.
std::array<double, 3> OplegWaarden2D(OplegSoort2D soort);

/// What a click did.
struct KlikUitkomst2D {
  bool gewijzigd = false;    ///< the model changed (the tables and the picture follow)
  bool snapMislukt = false;  ///< nothing under the pointer: the snapping note
  bool dubbel = false;       ///< the bar exists already: nothing added
  int nieuweKnoop = 0;       ///< the node added
  int nieuweStaaf = 0;       ///< the bar added
  int rolKnoop = 0;          ///< a roll support at an angle was placed here: ask its angle
  int meetKnoopI = 0, meetKnoopJ = 0;  ///< the tape measure's two nodes (both set: measured)
  bool lijnBezig = false;    ///< a line is being drawn from `beginX`, `beginY`
  double beginX = 0, beginY = 0;
};

/// The state of one support before or after a step.
struct OplegToestand2D {
  std::vector<double> waarden;  ///< Opleggingen row
  bool rol = false;             ///< RolOplegging
  double hoek = VrijeWaarde;    ///< RolHoek [rad]
};

/// What the plane frame's graphical input holds where the space frame's differs (the
/// description of geometry/geometrieinvoer.h): three freedoms a node with the roll support
/// at an angle, the connections of a bar's ends as its hinges, no load steps.
struct GeometrieInvoerDimensie2D {
  using Modus = InvoerModus2D;
  using Oplegging = OplegToestand2D;
  using Scharnier = TStaafAansluitingen;
  struct Lasten {};
  static constexpr bool kLastStappen = false;
  /// The per-node rows of node n: supports (3 values, free), roll flag and angle.
  static void ZorgKnoopRijen(Model& m, int knoop);
  static void ZorgStaafRijen(Model& m, int staaf);
  static void ZetStijveEinden(Model& m, int staaf);
  static std::vector<Scharnier>& ScharnierRijen(Model& m);
  static void ZetOplegging(Model& m, int knoop, const Oplegging& t);
  static void ControleSnijden(Model& m, const SnijVraag& vraag, Shell& shell);
};

extern template class GeometrieInvoerBasis<GeometrieInvoerDimensie2D>;

class GeometrieInvoer2D : public GeometrieInvoerBasis<GeometrieInvoerDimensie2D> {
 public:
  /// The snap size [L] (the pick radius and the snap grid step) is read from the model at
  /// every call.
  GeometrieInvoer2D() = default;

  // ---- clicks --------------------------------------------------------------------------
  /// Node input: the point is the lattice point within the snap size (`raster`), else the
  /// point itself; a node is added there unless one lies within the snap size. Throws
  /// RasterTeGroot (plot2d/geometriepicks2d.h) for a lattice of over 10⁵ points.
  KlikUitkomst2D KnoopKlik(Model& m, double x, double y, const Raster2D* raster);

  /// Bar input (or the tape measure): a node within the snap size, else the bar under the
  /// point (its place snapped by `snap`), starts or ends a line; a line end on a bar splits
  /// that bar (SplitsStaaf2D), at its inner part (between 0.1 and 0.9 of its length) when
  /// it ends the line. A completed line adds a bar, unless one joins the two nodes: it
  /// copies the properties of the last bar (never changing it) with rigid ends and no
  /// offsets, and the crossing check runs for it (questions 4503 and 4434 through `shell`).
  /// With the tape measure nothing is added; the two nodes are returned.
  KlikUitkomst2D StaafKlik(Model& m, double x, double y, const SnapStaafType& snap, bool meetlint, Shell& shell,
                           int taalOffset);

  /// Support input: the support of the kind on the node within the snap size; a roll
  /// support at an angle keeps the node's angle and returns the node for the angle dialog.
  KlikUitkomst2D OplegKlik(Model& m, double x, double y, OplegSoort2D soort);
  /// Records a support step of node `knoop` whose state before was `voor` (the roll-angle
  /// dialog after its OK).
  void LegOplegStapVast(const Model& m, int knoop, const OplegToestand2D& voor);
  static OplegToestand2D OplegToestand(const Model& m, int knoop);

  /// Hinge input: the nearer end of the bar under the point gets a hinge.
  KlikUitkomst2D ScharnierKlik(Model& m, double x, double y);

  // ---- shift selection and the Delete key -----------------------------------------------
  /// Adds the bar under the point to the selection (true when added).
  bool SelecteerStaaf(const Model& m, double x, double y);
  /// Adds the loose node (end of no bar) under the point to the selection.
  bool SelecteerKnoop(const Model& m, double x, double y);
  /// Delete: removes the selection of the mode (bars in bar input, loose nodes in node
  /// input) with every row, load and reference, as one step: Undo brings them all back,
  /// Redo removes them again. False when nothing was selected.
  bool VerwijderSelectie(Model& m, InvoerModus2D modus);

  // ---- undo and redo -------------------------------------------------------------------
  /// Undo of the last step of the mode. A drawn node that a bar uses is not removed: the
  /// refusal text (522) goes into `fout`. False when nothing changed.
  bool Undo(Model& m, InvoerModus2D modus, std::string& fout, int taalOffset);
  /// Redo of the step undone last; a Delete done again refuses (text 522 in `fout`) when a
  /// bar now ends on one of its loose nodes.
  bool Redo(Model& m, InvoerModus2D modus, std::string& fout, int taalOffset);

  /// The bars were renumbered elsewhere (a bar removed through the bar popup): the bar and
  /// hinge steps and the bar selection no longer name the right bars and are forgotten.
  void StavenHernummerd();
  /// The nodes were renumbered elsewhere (a node removed through the node popup): the node
  /// and support steps, the node selection and a line begun are forgotten.
  void KnopenHernummerd();

  // ---- pointer edits --------------------------------------------------------------------
  /// The node grabbed by a press at (x, y): the highest-numbered within the snap size; 0.
  static int GrijpKnoop(const Model& m, double x, double y);
  /// The dragged node goes to the snapped point (snap size 0 or less: the point itself).
  static void SleepKnoop(Model& m, int knoop, double x, double y);
  /// Double click in support input: the node within the snap size gets no support.
  /// Recorded as a support step. 0 when no node was found, else the node.
  int VerwijderOplegging(Model& m, double x, double y);
  /// Double click in hinge input: the nearer end of the bar under the point rigid again
  /// (its plastic-hinge flag cleared). Recorded as a hinge step. 0 or the bar.
  int VerwijderScharnier(Model& m, double x, double y);
  // Drag and drop of bar properties: KopieerStaafEigenschappen of the shared part.

 private:
  int SplitsOp(Model& m, int staaf, double afstand, double lengte);
};

#pragma once
// What the bar table does with the model, without a window (2D and 3D): the text of a node
// number cell and reading it back, the bar count, the checks of the table's OK, bars that
// connect the same two nodes, and loose nodes. Insertion and removal of bars and nodes go
// through model/nummering.h.

#include <optional>
#include <string>
#include <utility>
#include <vector>

class Model;

/// The grid columns of the bar table.
enum StavenKolom : int { KolomKnoopI = 1, KolomKnoopJ = 2 };

/// The text of a node number cell: right-aligned in 10 characters; empty for 0 (a new bar
/// whose node has not been given).
std::string StaafKnoopTekst(int knoop);

/// Prepares the model for the table: a model without bars gets bar 1 from node 1 to node 2;
/// the per-bar tables the table and its insert and delete move get rows for every bar (new
/// bars prismatic with rigid ends).
void OpenStavenTabel(Model& m);

/// Writes the node number typed into column `kolom` of bar `staaf` when it is a node of the
/// model (1 to AantalKnopen); false, and the model unchanged, otherwise.
bool SchrijfStaafKnoopCel(Model& m, int staaf, int kolom, const std::string& tekst);

/// The refusal of a node number cell's text ("" when it is a node of the model).
std::string StaafKnoopCelFout(int taalOffset, const Model& m, int staaf, const std::string& kop,
                              const std::string& tekst);

/// Gives bar `doel` the section, the section name, the prismatic flag, the tension-only flag,
/// the reinforcement data and the design-check data of bar `bron`.
void KopieerStaafEigenschappen(Model& m, int bron, int doel);

/// Sets the bar count to `n` (at least 1). New bars run from node 0 to node 0 (the table
/// asks for their nodes) and take the properties of the last bar there was; the last bars
/// go with their loads and every other per-bar datum.
void ZetAantalStaven(Model& m, int n);

/// A bar refused by the table's OK: its number and the message.
struct StaafFout {
  int staaf = 0;
  std::string tekst;
};

/// The first bar whose nodes are not both nodes of the model (texts 416 and 4270: a node
/// number 0, below 1 or above AantalKnopen; refused whatever the check box says), and, with
/// `gelijkeKnopen` (the check box), a bar whose node I equals its node J (texts 416, 2610).
/// Nothing when every bar passes.
std::optional<StaafFout> ControleerStaafKnopen(const Model& m, int taalOffset, bool gelijkeKnopen);

/// Every pair of bars i < j that connect the same two nodes, in either direction, in the
/// order i ascending, then j ascending.
std::vector<std::pair<int, int>> DubbeleStaven(const Model& m);

/// The question for a pair of bars on the same nodes (texts 347, 1564, 2616, 2621).
std::string DubbeleStavenVraag(int taalOffset, int i, int j);

/// The length of bar `staaf` between its end points (offsets added when the model has
/// eccentric connections), in 2D or 3D by the model's mode; nothing when node I or node J is
/// not a node of the model.
std::optional<double> StaafLengteVoorHint(const Model& m, int staaf);

#pragma once
// Inserting, removing and merging nodes and bars. This is the one place that knows every
// table that holds a row per node or per bar, or that refers to a node or a bar by its
// number; every window that inserts or removes a node or a bar (the node and bar tables,
// the removal of loose nodes, the merge of coinciding nodes, later the graphical input and
// the 3D tables) goes through it, so that no table is left pointing at the wrong entry.
//
// Per-node tables (a row moves with its node): KnoopCoordinaten, Opleggingen, RolOplegging,
// RolHoek, Data3Dplot.DoorkoppelenKnoop, KnoopBelastingen and KnoopBelastingAanwezig (3 values per node in 2D, 6 in 3D),
// KnoopMassas, Imperfecties.
// Node references (renumbered): StaafKnopen, VerendeKnopen.KnNr, the tied-node pairs, the
// disc outlines and holes.
// Per-bar tables: StaafKnopen, every per-bar array of StEig and KnikEnKip2D,
// StaafAansluitingen, Scharniercodes3D, Excentriciteiten, the per-bar rows of the 2D
// arbitrary loads and of the 3D distributed, temperature and arbitrary loads, the
// prestress arrays and the per-bar rows of the moving-load set-up (the plain per-bar rows
// are taken from the table description, model/tabelbeschrijving.h).
// Bar references (renumbered): the five 2D bar-load lists, the 2D temperature loads, the
// 3D point loads, the bedded bars and the influence lines.
//
// A table shorter than the row to insert or remove (not yet sized to the count) is left as
// it is. Node and bar numbers are 1-based, as the user sees them.

#include <utility>
#include <vector>

class Model;

/// Inserts node `k` (1 ≤ k ≤ AantalKnopen + 1): the nodes from k on move up by one in every
/// per-node table and every reference; the new node lies at (0, 0) (0, 0, 0 in 3D), is free
/// in every direction, carries no roll support (roll angle VrijeWaarde), no load, no mass
/// and no deviation. Throws std::out_of_range for a number outside that range.
void TussenVoegenKnoop(Model& m, int k);

/// Removes node `k` (1 ≤ k ≤ AantalKnopen): its rows go from every per-node table and the
/// nodes after it move down by one. A reference to node k becomes a reference to
/// `vervanger` (a node other than k, numbered as before the removal); without a vervanger
/// (0) a spring, a tied pair or an outline point that refers to k goes with the node, and a
/// bar that refers to k is refused: std::invalid_argument, nothing changed. Throws
/// std::out_of_range for a number outside the range. Disc meshes are marked out of date.
void VerwijderenKnoop(Model& m, int k, int vervanger = 0);

/// Inserts bar `k` (1 ≤ k ≤ AantalStaven + 1): the bars from k on move up by one in every
/// per-bar table and every reference. The new bar runs from node 0 to node 0 (the caller
/// gives it its nodes), is prismatic, has rigid ends, no eccentricity, an empty section row
/// and no loads. Throws std::out_of_range outside that range.
void TussenVoegenStaaf(Model& m, int k);

/// Removes bar `k` (1 ≤ k ≤ AantalStaven): its rows go from every per-bar table, every load,
/// bedding and influence line on it goes too, and the bars after it move down by one.
/// Throws std::out_of_range outside the range.
void VerwijderenStaaf(Model& m, int k);

/// Puts node `kb` of `bron` back into `m` as node `k`, after TussenVoegenKnoop(m, k) made
/// its room: every per-node row (coordinates, supports and roll support, node loads of every
/// base case the two models share, mass, deviation) and the springs on it. Used to undo a
/// removal exactly; rows that either model lacks are left as they are.
void KopieerKnoopUit(Model& m, int k, const Model& bron, int kb);

/// Puts bar `kb` of `bron` back into `m` as bar `k`, after TussenVoegenStaaf(m, k) made its
/// room: its nodes, every per-bar row (section, connections, offsets, design data, the
/// per-bar load rows) and every bar load (3D point loads too), temperature load, bedding and influence line on it
/// (appended to the lists of `m`). The two models are expected to hold the same base cases.
void KopieerStaafUit(Model& m, int k, const Model& bron, int kb);

/// Moves the per-node data of node `van` onto node `naar` before `van` is merged into it: a
/// direction prescribed at `van` and free at `naar` becomes prescribed at `naar` (with a
/// roll support, when `naar` has none and is free in X and Y), node loads and masses are
/// added. Node numbers from 1; numbers outside the tables change nothing.
void VoegKnoopDataSamen(Model& m, int naar, int van);

/// Every pair of nodes k < l that coincide, k ascending, then l ascending. Two nodes
/// coincide, as the input check finds them, when they differ by no more than a thousandth of
/// the extent of the node coordinates along each axis (X, Y, and Z in a space frame) and lie
/// no farther apart than a hundredth of the shortest bar. The nodes are sorted into cells of
/// that size, so a large model costs little more than its size.
std::vector<std::pair<int, int>> SamenvallendeKnoopParen(const Model& m);

/// Merges coinciding nodes (the rule of SamenvallendeKnoopParen), in one pass: a node that
/// coincides with an earlier node that stays is merged into the first such node: its
/// supports, loads and masses join it (VoegKnoopDataSamen), every reference to it moves
/// there, and its rows go as VerwijderenKnoop removes them. Returns the merges in the order
/// made: (removed node, node it went into), numbered as one removal at a time would number
/// them, so that VerwijderenKnoop(k, weg, blijft) in the same order renumbers another copy
/// of the tables alike. A bar between two merged nodes is kept with node I equal to node J,
/// for the bar table's check to report.
std::vector<std::pair<int, int>> SamenvoegenKnopen(Model& m);

/// Gives bar `doel` every property row of bar `bron` (1-based): the section row, the
/// prismatic switch, the end connections (2D and 3D), the eccentricities and every other
/// per-bar property table; loads, bedding and the bar's nodes are not touched. A table
/// that holds no row for either bar is left as it is.
void KopieerStaafRijen(Model& m, int bron, int doel);

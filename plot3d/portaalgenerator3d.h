#pragma once
// A space frame from a row of equal plane portals (halls, sheds, pipe bridges): copies of
// one 2D portal placed at a fixed distance along X, Y or Z, consecutive copies joined by a
// bar at every marked portal node.
//
// The generation appends to the model (the working tables are the current model, so a
// model typed or read otherwise is kept); start numbers inside the model replace the nodes
// and bars from there on, and only after the caller asked. New nodes and bars come through
// TussenVoegenKnoop/TussenVoegenStaaf, so every per-node and per-bar table gets its row
// with its default (free node, rigid ends, no offsets, no loads); the portal gives the
// coordinates, the supports and every bar's section row and name. The portal bars are
// turned to bend about their strong axis in the portal's plane, as they do in the plane
// frame drawn; a new node on a node there goes into it, so no coinciding pair is left.
//
// Units: the model's L. Node and bar numbers from 1.

#include <array>
#include <string>
#include <vector>

class Model;

/// One plane portal: node coordinates x, y in its plane (x to the right, y up as drawn:
/// GetekendeKnopen, plot3d/vlakkeportalen3d.h); supports x, y, rotation (0 fixed, VrijeWaarde
/// free, any other value prescribed); bars with their section rows and names; which nodes
/// are joined to the same node of the next portal, and the section row and name of each
/// joining bar (one per marked node, in node order).
struct Portaal2D {
  std::vector<std::array<double, 2>> knopen;
  std::vector<std::array<double, 3>> opleggingen;
  std::vector<std::array<int, 2>> staven;
  std::vector<std::vector<double>> secties;
  std::vector<std::string> sectieNamen;
  std::vector<bool> doorkoppelen;
  std::vector<std::vector<double>> koppelSecties;
  std::vector<std::string> koppelNamen;
};

/// The portal drawn in a 2D model: its nodes (up the screen is up in its plane, the lowest
/// node at 0), supports and bars; the last `koppelStaven`
/// bars carry the sections of the joining bars (they are no portal bars); `doorkoppelen`
/// marks the nodes to join (shorter: the rest unmarked).
Portaal2D PortaalUitModel2D(const Model& portaal, int koppelStaven, const std::vector<bool>& doorkoppelen);

/// The fields of the generation window.
struct PortaalOpties3D {
  int aantalPortalen = 2;
  double afstand = 10.0;  ///< between consecutive portals [L]
  double start = 0.0;     ///< coordinate of the first portal along the direction [L]
  int startKnoop = 1, startStaaf = 1;
  int richting = 0;  ///< 0 X (portals in Y-Z planes), 1 Y (X-Z), 2 Z (X-Y)
};

/// Why the fields cannot be used (the message), or empty: at least one portal, a finite
/// distance and start, start numbers from 1 to one past the model's nodes and bars.
std::string ControleerPortaalOpties3D(const Model& m, const PortaalOpties3D& o, int taalOffset);

/// Whether the start numbers lie inside the model, so that a generation replaces nodes or
/// bars (the caller asks first).
bool PortaalVervangt3D(const Model& m, const PortaalOpties3D& o);

struct PortaalUitkomst3D {
  bool gegenereerd = false;
  std::string fout;  ///< why nothing was made
  int knopen = 0, staven = 0;               ///< made
  int volgendeKnoop = 1, volgendeStaaf = 1;  ///< the next start numbers
  std::vector<int> samengevoegd;  ///< nodes that were there and took a new node, ascending
  int dubbeleStaven = 0;          ///< new bars not made: a bar there joins the same nodes
};

/// Generates the portals into `m` (checked fields, the replacement agreed). Portal k
/// (0 .. P − 1) lies at c = start + k·afstand; its node l becomes node startKnoop + k·n + l − 1
/// at (c, x, y) along X, (x, c, y) along Y, (x, y, c) along Z. Supports: (0, 0, 0) clamped,
/// (0, 0, other) pinned (translations fixed, rotations free), anything else free. Bars:
/// the portal bars of each portal in order, then for each pair of consecutive portals a bar
/// from every marked node to the same node of the next portal. A portal bar whose roll angle
/// the portal leaves at 0 is turned so that it bends about its strong axis (local y, or z
/// when Izz > Iyy) in the portal's plane: Beta 0 in X-Z planes, 90° for the columns in
/// Y-Z planes and for every bar in X-Y planes; a roll angle given stays. A new node that
/// coincides with a node that was there (the rule of the node table,
/// SamenvallendeKnoopParen) goes into it (VoegKnoopDataSamen, its bars take that node), and a
/// new bar that then joins two nodes a bar there joins already is left out. Nodes and bars
/// from the start numbers on are removed first. Nothing changes when it fails: no portal
/// nodes, or a kept bar that uses a node that would be replaced.
PortaalUitkomst3D GenereerPortalen3D(Model& m, const Portaal2D& portaal, const PortaalOpties3D& o, int taalOffset);

/// Whether one of bars `van` .. `tot` (from 1) has no section yet: E (section value 0) or
/// A (value 2) not above 0, or no section row at all.
bool ZonderDoorsnede3D(const Model& m, int van, int tot);

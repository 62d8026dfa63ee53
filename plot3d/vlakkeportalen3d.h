#pragma once
// Plane frames placed in a space frame: a 2D frame drawn in the 2D geometry window is
// turned about the global axes through the origin (X first, then Y, then Z) and moved,
// and added to the 3D model as one generation; copies of the last generation go
// elsewhere; each generation can later be moved or removed by its number while the window
// that placed it is open.
//
// The frame lies in its plane as it was drawn: x to the right and y up the screen. The 2D
// model's Y axis points down the screen, so a drawn node's y is its height above the
// lowest node drawn (GetekendeKnopen); a portal drawn standing on its feet stands on them
// in 3D once its plane is turned upright (90° about X).
//
// Placements add to the model's geometry: the nodes and bars already there stay. A 2D
// support fixed in X, Y and rotation becomes a 3D node fixed in all six directions; one
// fixed in X and Y only becomes fixed in the three translations; any other is free.
// Every generation keeps the properties of its own 2D frame (the first eleven section
// values and the section name of each bar).
//
// Nodes, bars and generations are numbered from 1. Angles in degrees, lengths [L].

#include <array>
#include <string>
#include <utility>
#include <vector>

class Model;

/// Rotation angles about X, Y and Z [degrees], then the translation [L].
struct Plaatsing3D {
  double DeltaX = 0, DeltaY = 0, DeltaZ = 0;
  double Alpha = 0, Beta = 0, Gamma = 0;
  bool operator==(const Plaatsing3D&) const = default;
};

/// The place of 2D point (x, y): T·Rz·Ry·Rx·(x, y, 0, 1).
std::array<double, 3> PlaatsPunt(const Plaatsing3D& p, double x, double y);

/// The nodes 1 .. AantalKnopen of a frame drawn in a 2D model, in the frame's plane: x as
/// drawn, y up the screen from the lowest node (the largest Y of the nodes less the node's
/// Y), since the 2D model's Y axis points down the screen.
std::vector<std::array<double, 2>> GetekendeKnopen(const Model& m2d);

/// A plane frame as drawn: nodes (x, y) in its plane (GetekendeKnopen), bars (node I, node J), supports per node
/// (ΔX, ΔY, Δφ: 0 fixed, VrijeWaarde free), and per bar its first eleven section values
/// and its section name.
struct Raamwerk2D {
  std::vector<std::array<double, 2>> Knopen;
  std::vector<std::array<int, 2>> Staven;
  std::vector<std::array<double, 3>> Opleggingen;
  std::vector<std::vector<double>> SE;
  std::vector<std::string> Typen;
};

/// The plane frame held in the tables of a 2D model (its nodes by GetekendeKnopen).
Raamwerk2D RaamwerkVan(const Model& m2d);

/// One placed frame: its frame, its placement and its first node and bar in the model.
struct PortaalGeneratie3D {
  Raamwerk2D Portaal;
  Plaatsing3D Plaatsing;
  int BeginKnoop = 0, BeginStaaf = 0;
};

/// The generations placed by one window.
class PortaalGeneraties3D {
 public:
  /// Adds `portaal` to the 3D model at `plaatsing` as the next generation; returns its
  /// number.
  int Plaats(Model& m, const Raamwerk2D& portaal, const Plaatsing3D& plaatsing);
  /// Adds a copy of the last generation, with its properties, at `plaatsing`. Refused (0,
  /// nothing placed) without a generation or at the last generation's own placement
  /// (the caller shows text 3645).
  int Kopieer(Model& m, const Plaatsing3D& plaatsing);
  /// Moves generation `g` to `plaatsing`: its nodes get their new places. False when there
  /// is no generation `g`.
  bool Verplaats(Model& m, int g, const Plaatsing3D& plaatsing);
  /// Removes generation `g`: its bars and nodes go from every table (model/nummering.h)
  /// and the later generations, renumbered there, keep their own nodes and bars. False
  /// when there is no generation `g`.
  bool Verwijder(Model& m, int g);
  /// The pairs (i < j) of a node of generation `g` and another node of the model that lie
  /// within the model's tolerance of each other (per axis the extent of the nodes / 1000).
  std::vector<std::pair<int, int>> SamenvallendeKnopen(const Model& m, int g) const;

  int Aantal() const { return static_cast<int>(generaties_.size()); }
  const PortaalGeneratie3D& Generatie(int g) const { return generaties_[static_cast<std::size_t>(g - 1)]; }

 private:
  std::vector<PortaalGeneratie3D> generaties_;
};

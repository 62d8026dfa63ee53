#pragma once
// The discs (in-plane walls) in the 2D model drawing: each disc's outline and holes, and
// its six-node triangle mesh in the disc's colour, with element and mesh-node numbers on
// request. While the disc edge-condition window is open the outline segments carry their
// numbers "(k)", so that the rows of that window can be matched with the drawing, and the
// disc on its current tab is drawn bold; the meshes are left out then.
//
// A model whose meshes were coupled to the frame (AantalSchijfKnopen set: a calculation's
// copy) draws its triangles through the node table, its outlines not (their nodes were
// renumbered); otherwise the meshes' own points are drawn. Painting is read-only.

#include <array>

#include "draw2d/tekenaar2d.h"

class Model;

struct SchijfTekenOpties2D {
  bool randvoorwaardenOpen = false;  ///< the disc edge-condition window is open
  int gekozenSchijf = 0;             ///< its current disc (from 1), drawn bold
  bool elementNummers = false;       ///< "(e)" at every triangle, numbered over all discs
  bool knoopNummers = false;         ///< the number of every mesh point
  bool grijs = false;                ///< under a load plot: meshes grey and dotted
};

/// The colour of the mesh of disc `schijf` (from 1): red, navy, black, blue, fuchsia,
/// olive, purple, teal, maroon, lime; red from disc 11 on.
Kleur SchijfKleur2D(int schijf);

/// Where the number of a six-node triangle goes: the centroid of its three corners.
std::array<double, 2> ElementMiddelpunt2D(const std::array<double, 2>& a, const std::array<double, 2>& b,
                                          const std::array<double, 2>& c);

/// Draws the discs of `m` on the model area of `t` when discs are calculated and exist;
/// the meshes only while they are up to date (SchijfNetGegenereerd, or a coupled model).
void TekenSchijven2D(const Model& m, Tekenaar2D& t, const SchijfTekenOpties2D& o);

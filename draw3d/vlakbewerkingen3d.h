#pragma once
// The grid plane of the graphical node input (`VlakKeuze3D`, draw3d/camera3d.h) and the
// operations on the nodes of one plane: the check of a grid before it is taken, the step
// sizes proposed for a new grid, removing the free nodes of a plane, and copying the nodes
// (and the bars between them) of one plane to a parallel plane, which builds a storey after
// storey of a space frame.
//
// Nodes and bars are inserted, removed and merged through model/nummering.h, so supports,
// springs, masses and loads stay with their nodes. Node numbers are 1-based.

#include <vector>

#include "draw3d/camera3d.h"

class Model;
class Shell;
struct Instellingen;

/// The axes of plane `vlakkeuze` (1 X-Y, 2 X-Z, 3 Y-Z): the two in the plane and the normal
/// one (0 X, 1 Y, 2 Z).
struct VlakAssen3D {
  int a = 0, b = 1, normaal = 2;
};
VlakAssen3D AssenVanVlak(int vlakkeuze);

/// The grid window and step of axis `as` (0 X, 1 Y, 2 Z) of `v` [L].
double& RasterMin(VlakKeuze3D& v, int as);
double& RasterMax(VlakKeuze3D& v, int as);
double& RasterStap(VlakKeuze3D& v, int as);
double RasterMin(const VlakKeuze3D& v, int as);
double RasterMax(const VlakKeuze3D& v, int as);
double RasterStap(const VlakKeuze3D& v, int as);

/// Which plane coordinate of the normal axis: the working plane, the source or the target
/// of a copy.
enum class VlakRol { Werk, Bron, Doel };
/// That coordinate of the chosen plane's normal axis [L] (CoordinaatKeuzeZ_as for X-Y, ...).
double& VlakCoordinaat(VlakKeuze3D& v, VlakRol rol);
double VlakCoordinaat(const VlakKeuze3D& v, VlakRol rol);

/// The step a new grid proposes for an axis from `min` to `max`: the range rounded to a whole
/// number (halves to even) divided by 25, or 1 where that gives 0 [L].
double VoorgesteldeRasterStap(double min, double max);

/// The number of lattice points of the chosen plane:
/// round(|(max_a − min_a)/step_a + 1| × |(max_b − min_b)/step_b + 1|).
double AantalRasterPunten(const VlakKeuze3D& v);

/// The largest lattice accepted without the question 4351.
inline constexpr double MaxRasterPunten = 10000;

/// Checks the grid of the chosen plane before it is taken, in this order: both steps above
/// 0 (text 4216); more than MaxRasterPunten points asks 4351 (No refuses without a further
/// box); minimum and maximum unequal (4214) and the minimum below the maximum (4215); for a
/// copy (`kopie`) the source and target coordinates unequal (4217). A refusal shows its
/// error box (after the warning sound when warning sounds are on). True: accepted.
bool ControleerRasterInvoer(const VlakKeuze3D& v, bool kopie, const Instellingen& in, Shell& shell);

/// The nodes from `vanaf` on whose normal coordinate equals `coordinaat` exactly and whose
/// two in-plane coordinates lie inside the grid window, bounds included; ascending.
std::vector<int> KnopenInVlak(const Model& m, const VlakKeuze3D& v, double coordinaat, int vanaf = 1);

/// What VerwijderKnopenInVlak did.
struct VlakVerwijdering {
  int verwijderd = 0;  ///< free nodes removed
  int gebleven = 0;    ///< nodes of the plane kept because a bar uses them
};

/// Removes the free nodes of the working plane, after the question 4211 (a plane without
/// nodes: warning 4213, nothing asked). Nodes that a bar uses stay (warning 4212 after the
/// removal). Each node goes through VerwijderenKnoop: its support, spring, mass and loads go
/// with it and the later nodes keep theirs.
VlakVerwijdering VerwijderKnopenInVlak(Model& m, const VlakKeuze3D& v, const Instellingen& in, Shell& shell);

/// What KopieerVlak did.
struct VlakKopie {
  int gevonden = 0;           ///< nodes found in the source plane and copied
  int knopenToegevoegd = 0;   ///< nodes the model holds more after the merge
  int stavenToegevoegd = 0;   ///< bars added
};

/// Copies the nodes of the source plane inside the grid window (from node `vanafKnoop` on)
/// to the target plane: each copy is a new node at the end, at the same in-plane
/// coordinates, with the supports (and prescribed displacements) of its own node, unloaded.
/// Then the coinciding nodes of the model merge (SamenvoegenKnopen), so a copy onto nodes
/// already there adds none (and gives them the directions it holds that they leave free). With `staven`, every bar from `vanafStaaf`
/// on whose two nodes were copied gets a copy between the two nodes that took their place,
/// unless a bar already joins those two nodes; a new bar takes the defaults of
/// TussenVoegenStaaf and the section of the bar before it (EigenschappenNieuweStaaf3D).
/// Which node a copy ended in is followed through the merge, so the bars join the right
/// nodes however the nodes were numbered.
VlakKopie KopieerVlak(Model& m, const VlakKeuze3D& v, bool staven, int vanafKnoop = 1, int vanafStaaf = 1);

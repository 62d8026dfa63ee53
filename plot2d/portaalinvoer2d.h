#pragma once
// The clicks of the 2D geometry window that only a portal drawn for the 3D generation has:
// coupled nodes (the node is joined to the same node of the next portal) and 3D supports
// (fixed, or spherical: pinned in both directions, free to turn), and the portal file
// names of its read and save commands. Nodes are found within the snap size (SnapGrootte)
// of the point, the lowest number first. Units: the model's L; nodes from 1.

#include <string>

class Model;

/// Coupled-node input: the node at (x, y) is marked coupled (Data3Dplot.DoorkoppelenKnoop).
/// Returns the node, 0 when none lies there.
int DoorkoppelKlik(Model& m, double x, double y);
/// A double click in coupled-node input: the mark of the node at (x, y) is cleared.
int VerwijderDoorkoppeling(Model& m, double x, double y);

/// 3D-support input: the node at (x, y) gets a fixed support (`vast`: dX, dY, rotation
/// 0) or a spherical one (dX, dY 0, rotation free). Returns the node or 0.
int Oplegging3DKlik(Model& m, double x, double y, bool vast);
/// A double click in 3D-support input: the node at (x, y) is free again.
int VerwijderOplegging3D(Model& m, double x, double y);

/// The portal file name of a name chosen in a dialog: ".kp3" appended when it has no
/// extension.
std::string PortaalBestandsNaam(const std::string& gekozen);
/// Whether a name has the portal file's extension (".kp3" in any case).
bool IsPortaalBestandsNaam(const std::string& pad);

#pragma once
// The camera of the 3D plots: a look-at camera with an eye point, a view point, an up
// vector (the window calls it the rotation vector) and an eye angle. Each of the ten
// numbers has an automatic value from the extents of the model; a number the user typed
// into the window's camera fields is kept (its flag in `Wijziging`). Also the viewport
// below the title band, the mapping of view coordinates to pixels, the clipping against
// the viewing pyramid, and the geometry of one bar with its direction-cosine matrix.
//
// Plain arithmetic: no canvas, no model tables beyond what the callers pass.

#include <array>
#include <vector>

#include "core/canvas.h"

class Model;

/// A point or direction in model coordinates [L] (`VectorType`).
struct Vector3 {
  double x = 0, y = 0, z = 0;
  friend bool operator==(const Vector3&, const Vector3&) = default;
};

/// sqrt(x² + y² + z²); 0 when the sum of squares is negative (NaN).
double VectorLengte(const Vector3& a);
Vector3 VectorVerschil(const Vector3& a, const Vector3& b);
/// a × b.
Vector3 Kruisproduct(const Vector3& a, const Vector3& b);
/// a / s into `r` when s ≠ 0; otherwise `r` stays as it is.
void VectorDelen(const Vector3& a, double s, Vector3& r);
double Inproduct(const Vector3& a, const Vector3& b);

/// An extents box; empty boxes start at +1e32 / −1e32.
struct Grenzen3D {
  double XMin = 1e32, XMax = -1e32, YMin = 1e32, YMax = -1e32, ZMin = 1e32, ZMax = -1e32;
  void Neem(const Vector3& p);
  bool Leeg() const { return XMin > XMax; }
  /// The space diagonal [L].
  double Diagonaal() const;
  Vector3 Midden() const { return {(XMin + XMax) / 2, (YMin + YMax) / 2, (ZMin + ZMax) / 2}; }
};

/// The chosen grid plane of the graphical node input and its lattice (`TVlakKeuze3D`).
struct VlakKeuze3D {
  bool TweeDimVlak = false;          ///< a plane is chosen
  bool TweeDimVlakCopieren = false;  ///< copy mode: source and target plane
  int Vlakkeuze = 1;                 ///< 1 X-Y, 2 X-Z, 3 Y-Z
  double CoordinaatKeuzeX_as = 0, CoordinaatKeuzeY_as = 0, CoordinaatKeuzeZ_as = 0;                 ///< the plane [L]
  double CoordinaatKeuzeX_asVlak1 = 0, CoordinaatKeuzeY_asVlak1 = 0, CoordinaatKeuzeZ_asVlak1 = 0;  ///< source
  double CoordinaatKeuzeX_asVlak2 = 0, CoordinaatKeuzeY_asVlak2 = 0, CoordinaatKeuzeZ_asVlak2 = 0;  ///< target
  double MinXCoordRaster = 0, MaxXCoordRaster = 0, StapXRaster = 1;
  double MinYCoordRaster = 0, MaxYCoordRaster = 0, StapYRaster = 1;
  double MinZCoordRaster = 0, MaxZCoordRaster = 0, StapZRaster = 1;
};

/// The lattice points of the chosen plane, numbered from 1 (entry 0 unused), with the
/// division counts along X, Y and Z (the normal axis keeps `rasterLijnen`'s value). A
/// step that is 0 or not a number counts one division; a count is at most 10 000.
std::vector<Vector3> RasterPunten3D(const VlakKeuze3D& v, std::array<int, 3>& rasterLijnen);

/// The camera, the viewport and the pan of one 3D plot window. Lives as long as the
/// window; every paint recomputes what the user has not fixed.
struct Camera3D {
  Vector3 Kijkpunt;             ///< view point (fields 1-3) [L]
  Vector3 Oogpunt;              ///< eye point (fields 4-6) [L]
  Vector3 Draaiingsvector;      ///< up vector (fields 7-9), components −1..1
  double Ooghoek = 0;           ///< full field of view [rad] (field 10 in degrees)
  double BerekendeOoghoek = 0;  ///< the last automatic eye angle [rad]
  /// Field k + 1 holds a value the user fixed: 0-2 view point, 3-5 eye, 6-8 up, 9 angle.
  std::array<bool, 10> Wijziging{};
  /// A camera field changed and the change is not drawn yet.
  bool IetsGewijzigd = false;

  Grenzen3D ModelGrenzen;  ///< the extents box of the last paint
  Vector3 ModelMidden;     ///< its centre, for the plane views

  // Viewport [px] and the mapping of view coordinates −1..1 onto it.
  int VensterLinks = 0, VensterBoven = 0, VensterRechts = 0, VensterOnder = 0;
  double VensterSchaalX = 1, VensterMiddenX = 0, VensterSchaalY = -1, VensterMiddenY = 0;

  // Basis: right, up and viewing direction (unit vectors), translation, perspective.
  Vector3 CameraU{1, 0, 0}, CameraV{0, 1, 0}, CameraW{0, 0, 1};
  double tu = 0, tv = 0, tw = 0;
  double PerspectiefFactor = 1;

  /// Pan offsets in view units, and the step of one pan click (0.2 × the box diagonal).
  double VerschuivingX = 0, VerschuivingY = 0;
  double VerschuivingStapX = 1.0, VerschuivingStapY = 10.0;

  /// Forgets every fixed value (the view reset).
  void WisWijzigingen() { Wijziging.fill(false); }
};

/// Viewport of a drawing surface of `breedte` × `hoogte` px at origin (margeX, margeY):
/// the top 10 % is the title band. Sets the default up vector unless fixed: (0, 0, +1),
/// or (0, 0, −1) when the Z axis is not drawn in its normal direction.
void Kijkvenster3D(Camera3D& c, int breedte, int hoogte, int margeX, int margeY, bool zNormaal);

/// Magnifies the mapping of the viewport of Kijkvenster3D by `zoom` (1 or more) about its
/// top-left corner and shifts it by the scroll position (`schuifX`, `schuifY`) [px] of the
/// magnified model area: the structure grows while the viewport, and with it the title
/// band, keeps its place and size.
void ZoomKijkvenster3D(Camera3D& c, double zoom, int schuifX, int schuifY);

/// The size [px] of the magnified picture of a `breedte` × `hoogte` px view at `zoom`: the
/// view with its model area (the viewport of Kijkvenster3D) `zoom` times as large, so that
/// scrolling over it shows every part of the magnified model area.
void ZoomBeeldGrootte3D(int breedte, int hoogte, double zoom, int& beeldBreedte, int& beeldHoogte);

/// x rounded to the nearest integer, halves to even, kept within ±1e9 (NaN gives 0).
int RondPixel3D(double x);

/// The pixel of projected view coordinates (already divided by the depth).
Punt SchermPunt(const Camera3D& c, double X, double Y);

/// The extents box: the lattice points (when a plane is chosen), then all nodes; without
/// `perAs` (and not in bar input) a cube from the smallest to the largest coordinate.
/// For the X-Z plane the Y range starts at 0..0; a flat X-Y or Y-Z box gets a depth of 1.
Grenzen3D ModelGrenzen3D(const std::vector<Vector3>& knopen, const VlakKeuze3D& vlak,
                         const std::vector<Vector3>& raster, bool perAs, bool staafInvoer);

/// The automatic view point: the box centre per free axis (whole-screen or bar input),
/// else the mean of the three centres on all axes unless a field was just changed.
void BepaalKijkpunt(Camera3D& c, const Grenzen3D& box, bool geheleScherm, bool staafInvoer);
/// The automatic eye point and eye angle.
void BepaalOogpunt(Camera3D& c, bool geheleScherm, bool staafInvoer);
/// The basis and perspective factor from eye, view point, up vector and angle; a zero
/// length leaves that axis as it was.
void BepaalCameraAssen(Camera3D& c);

/// The share of the viewport's half width and half height that the automatic view gives
/// the model: the rest is margin for supports, diagrams and their numbers.
inline constexpr double ModelVulling3D = 0.85;

/// Fits the automatic eye angle (unless the user fixed it, `Wijziging[9]`) to the points:
/// the projection of every point in front of the eye then reaches at most `vulling` of the
/// viewport's half width and half height, the farthest exactly that. Sets `Ooghoek`,
/// `BerekendeOoghoek` and the perspective factor; nothing changes without such points.
void PasOoghoekAan3D(Camera3D& c, const std::vector<Vector3>& punten, double vulling = ModelVulling3D);

/// View coordinates of a point: xv, yv (times the perspective factor) and the depth.
struct AanzichtPunt {
  double x = 0, y = 0, z = 0;
};
AanzichtPunt TransformeerPunt3D(const Camera3D& c, const Vector3& p);

/// Clip code of a view point: 1 left, 2 right, 4 bottom, 8 top; 0 inside the pyramid.
unsigned ClipCode(double xv, double yv, double zv);

/// Cuts the segment a–b (view coordinates, pan already applied) to the viewing pyramid.
/// False when nothing of it is visible (also for a segment that runs along a side plane).
bool KnipSegment3D(AanzichtPunt& a, AanzichtPunt& b);

/// The pixel of a clipped view point: divided by the depth unless the depth is exactly 0.
Punt Projecteer(const Camera3D& c, const AanzichtPunt& p);

/// The geometry of one bar (`StaafGeometriePlot3D`): ends (shifted by the eccentric
/// connections when the model has any), length, direction sines and cosines and the
/// direction-cosine matrix whose rows are the local x, y and z axes in global components.
struct PlotStaafGeometrie3D {
  bool geldig = false;  ///< false: a node number 0 or outside the model, or zero length
  Vector3 I, J;
  double lengte = 0;
  double sinXY = 0, cosXY = 1, sinZ = 0, cosZ = 1, sinBeta = 0, cosBeta = 1;
  std::array<std::array<double, 3>, 3> R{};
  Vector3 As(int rij) const { return {R[rij][0], R[rij][1], R[rij][2]}; }
};

/// `staaf` 0-based. `betaInGraden`: the section rotation is held in degrees (while the 3D
/// bar-property window edits it), else in radians.
PlotStaafGeometrie3D StaafGeometriePlot3D(const Model& m, int staaf, bool betaInGraden);

/// The direction-cosine matrix from the sines and cosines of the XY angle, the Z angle and
/// beta.
std::array<std::array<double, 3>, 3> RichtingscosinusMatrix3D(double sa, double ca, double sz, double cz, double sb,
                                                              double cb);

/// The rotation of the eye about one global axis (the window's rotation buttons): the two
/// eye coordinates across the axis move on a circle about it, one step per timer tick. The
/// start angle is the full-circle angle of the eye, so the first step continues from where
/// the eye stands in every quadrant.
struct OogRotatie {
  double hoek = 0;    ///< current angle [rad], 0..2π
  double stap = 0;    ///< step per tick [rad]
  double straal = 0;  ///< radius of the circle [L]
  /// Starts from the eye coordinates (a, b) across the axis with a step of π/30.
  void Start(double a, double b);
  /// The next eye coordinates (a, b).
  std::array<double, 2> Volgende();
};

#pragma once
// The structural symbols of the 2D model drawing: node markers, the support symbols and
// the choice among them, prescribed displacements, node springs, spring connections and
// hinges at bar ends, masses, bedding, and the axes with their ruler. Sizes are fixed
// fractions of the drawing surface (W × H), so a symbol keeps its look at any zoom and on
// a printer. In the geometry window most symbols also write their legend in the title
// band, at a fixed place, each time they are drawn.

#include <string>
#include <utility>
#include <vector>

#include "draw2d/raster2d.h"
#include "draw2d/tekenaar2d.h"

/// The support symbol of a node, chosen from its three support values.
enum class OplegSymbool {
  Geen,            ///< no restrained direction
  RolOnderHoek,    ///< inclined roller
  Inklemming,      ///< fixed (0, 0, 0)
  Scharnierend,    ///< pinned (0, 0, free)
  RolVerticaal,    ///< (0, free, free): rolls vertically
  RolHorizontaal,  ///< (free, 0, free): rolls horizontally
  InklemmingSchuifX,  ///< (free, 0, 0)
  InklemmingSchuifY,  ///< (0, free, 0)
  Voorgeschreven,  ///< any other pattern: one arrow per restrained direction
};

/// The choice of the support symbol from the support values u, v, φ (VrijeWaarde = free)
/// and the roll flag. A value counts as zero only when exactly 0.
OplegSymbool KiesOplegSymbool(double u, double v, double phi, bool rol);

/// What the symbols need besides the plot: the window (1 geometry, 2 loads and results;
/// only the geometry window writes legends), the language base of the texts and the number
/// format of values.
struct SymboolOmgeving {
  int venster = 1;
  int taalOffset = 20000;
  bool emacht = false;  ///< values in scientific format
};

class Symbolen2D {
 public:
  Symbolen2D(Tekenaar2D& t, SymboolOmgeving o) : t_(t), o_(o) {}

  /// Node marker: blue square of half side round(0.0035 W), or red, width 6 and half side
  /// round(0.005 W) when marked. Returns the node's pixel relative to the model area.
  Punt TekenKnoop2D(int nummer, double X, double Y, bool gemarkeerd);
  void TekenInklemming(double X, double Y);
  void TekenInklemmingSchuifX(double X, double Y);
  void TekenInklemmingSchuifY(double X, double Y);
  void TekenScharnierendeOplegging(double X, double Y);
  void TekenRolOpleggingX(double X, double Y);
  void TekenRolOpleggingY(double X, double Y);
  /// `hoek` [rad], the node's roll angle.
  void TekenRolOpleggingOnderHoek(double hoek, double X, double Y);
  void TekenVoorgeschrevenVerplaatsingX(double waarde, double X, double Y);
  void TekenVoorgeschrevenVerplaatsingY(double waarde, double X, double Y);
  /// `waarde` [rad]; shown in degrees.
  void TekenVoorgeschrevenRotatie(double waarde, double X, double Y);
  void TekenVerendeAansluitingTranslatie(double X, double Y);
  void TekenVerendeAansluitingRotatie(double X, double Y);
  void TekenScharnier(bool plastisch, double X, double Y);
  void TekenMassa(double X, double Y);
  /// Bedding along the bar from (XI, YI) to (XJ, YJ), clipped to the model area.
  void TekenBeddingStaaf(double XI, double YI, double XJ, double YJ);
  void TekenVerendeKnoopX(double stijfheid, double X, double Y);
  void TekenVerendeKnoopY(double stijfheid, double X, double Y);
  void TekenVerendeKnoopRotatie(double stijfheid, double X, double Y);
  /// The support symbol of `keuze` with the support values (for prescribed values).
  void TekenOplegging(OplegSymbool keuze, double u, double v, double phi, double rolHoek, double X, double Y);
  /// Axis arrows with their names and either a ruler (`maatlat`) or the extent values.
  /// `intervallen` is 10 when the plot fills the window, else 5; `correctie` divides the
  /// ruler steps by the scale corrections (a zoomed window with equal scales). `assen`: the
  /// 3D axes to the right and up (0 X, 1 Y, 2 Z), which name the axes. `omhoog` (a plane
  /// drawn for 3D, whose model Y points down the screen while its axis points up): the
  /// vertical axis points up and its values count upward over the same range. `raster`: the
  /// lattice shown, whose lines the ruler's ticks then fall on (every so many lines that at
  /// most `intervallen` steps lie between them).
  void TekenAssenEnMaatlat(bool maatlat, int intervallen, bool correctie, std::pair<int, int> assen = {0, 1},
                           bool omhoog = false, const Raster2D* raster = nullptr);

  std::string Tekst(int positie) const;
  /// The values of a ruler from `van` over `intervallen` steps of `stap` [L]: those steps, or,
  /// with a lattice of lines `rasterVan` + i·`rasterStap` (a step above 0), the lattice lines
  /// in that stretch, every k-th line with the least k that leaves at most `intervallen` steps
  /// between them (the equal steps when fewer than two lines lie in it).
  static std::vector<double> MaatlatWaarden(double van, double stap, int intervallen, double rasterVan = 0,
                                            double rasterStap = 0);
  /// A prescribed value: the mask " 0.00E+00;-0.00E+00" in scientific format, else three
  /// decimals in 6 positions, cut to 12 characters.
  std::string WaardeTekst(double v) const;

 private:
  void Begin(Kleur kleur);  // model area, font of the symbol
  void Einde();             // font back to red
  void Legenda(int positie, double fx, double fy);
  Tekenaar2D& t_;
  SymboolOmgeving o_;
};

#pragma once
// The mode shapes of a 2D natural-frequency calculation in the 2D loads and results window
// (plot type 4): the undeformed frame, a heading with the mode number, the eigenvalue, the
// circular frequency and the frequency, and every bar displaced along the mode as nine
// segments through ten points, or, for a bar the analysis divided into elements, through
// its inner points too (nine segments on each of one or two parts, three on each of up to
// eight, one on each of more). The transverse line of a part is the cubic through its end
// displacements and end rotations (the rotations counter-clockwise, as the modes store
// them), the axial line is linear.
//
// The animation swings the magnification between plus and minus its full value in tenths;
// the window draws each frame over a still picture of the plot it keeps (no exclusive-or
// pen, so a frame looks the same on screen, printer and SVG).
//
// Lengths: the cubic is taken in the lengths of the eigen analysis (the model's lengths
// times f_L, metres per model length unit; 1 for inches), the points are drawn in model
// units as the node plus the magnification times the mode value.

#include <array>
#include <string>
#include <vector>

#include "draw2d/modeltekening2d.h"
#include "draw2d/tekenaar2d.h"

class Model;
struct EigenResultaten;

/// The ten displacement points (d_X, d_Y) of a bar of length `L` with direction cosines
/// c, s, from the mode values (u_X, u_Y, θ) of its two end nodes (`EigenvormLangsStaaf2D`):
/// point k at x = k·L/9.
std::array<std::array<double, 2>, 10> EigenvormPunten2D(double L, double c, double s, const std::array<double, 3>& I,
                                                        const std::array<double, 3>& J);

/// The length factor f_L of the eigen analysis: 1 for metres and inches, 0.001 for
/// millimetres, 12 for feet.
double EigenLengteFactor2D(const Model& m);

/// The three lines of the heading under "EIGEN-MODE": eigenvalue, circular frequency and
/// frequency from |λ| (λ [s²]); a λ of 0 or below gives the single line of text 4334.
/// `emacht`: the mask " 0.00000E+00;-0.00000E+00".
std::vector<std::string> EigenvormKopRegels2D(double lambda, bool emacht, int taalOffset);

/// The counter of the swing: the magnification of frame after frame in tenths of the full
/// value: 10, 10, 9, …, −9, −10, −10, −9, …, 9, 10, 10, 9, … (each extreme in two frames).
struct EigenvormAnimatie2D {
  int k = 10;
  bool terug = false;
  /// The magnification of the next frame as a part of the full one.
  double Fractie() const { return k / 10.0; }
  /// After a frame is drawn.
  void Volgende();
};

struct EigenvormPlotOpties2D {
  int mode = 1;          ///< 1-based
  double vergroting = 1; ///< `VFVDyn`
  bool emacht = false;
  bool gezoemd = false;
  int taalOffset = 20000;
};

struct EigenvormPlotUitkomst2D {
  TekenUitkomst2D frame;
  std::vector<std::string> meldingen;
};

/// The whole plot (`PlotEigentrillingsvormen2D`): frame, heading and the mode in blue.
/// Without results (`e` null) or for a mode the results do not hold, the frame with a note.
EigenvormPlotUitkomst2D PlotEigenvorm2D(const Model& m, const EigenResultaten* e, Tekenaar2D& t, TekenOpties2D frame,
                                        const EigenvormPlotOpties2D& o);

/// The displaced bars of mode `mode` with magnification `vergroting`, in the current pen,
/// over the model area (one animation frame). Throws std::out_of_range for a mode the
/// results do not hold.
void TekenEigenvormLijnen2D(const Model& m, const EigenResultaten& e, Tekenaar2D& t, int mode, double vergroting,
                            bool gezoemd);

#pragma once
// The whole-frame result plots of the 2D loads and results window (plot type 3): the
// support reactions, the moment, shear-force and normal-force diagrams, the unity checks,
// the reinforcement of concrete beams and the elastic stress bands, for the shown base
// case or combination or as envelopes over chosen cases; and the dispatcher that checks
// for a 'zero job', draws the frame with its title and hands over to the plot.
//
// Every plot is a function of the model, the results and a view state (below) drawn on a
// Canvas through a Tekenaar2D: painting reads only. Nothing here writes the model, the
// session or the settings; a problem met while drawing (the zero job, a bar whose forces
// cannot be formed, any other error) is written on the plot once, never shown in a box.
// After a non-linear run the results' own model (`Resultaten2D::RekenModel`: split bars,
// added nodes, hinges) is drawn and evaluated.
//
// Sign and side of a diagram (world coordinates; the model's Y points down the screen):
// the diagram point of division point i is the axis point + d_i × DiagramSchaal × (−s, c)
// with c, s the bar's direction cosines. d = −M for moments, −V for shear forces, N for
// normal forces, the unity check for unity checks; the reinforcement of the ABOVE face
// d = −A, of the UNDER face d = +B. The numbers written are d, except that the shear plot
// of one case writes V itself.
//
// Colours follow the number written, never the stored value behind it: a plain diagram red
// where its number is above 0, blue otherwise; the rainbow colours (the setting; plots of one
// case only) and their legend run over the numbers written, so that a fill, its number and
// the legend's value for its colour have one sign. A unity check is red above 1.000 and
// green up to and including 1.000, in every plot.
//
// Numbers: the values at the ends and the middle of each bar; the unity-check plot writes
// each bar's largest value at the point where it occurs first, and its other numbers give
// way to the numbers written before them, so that no number hides a largest value.

#include <string>
#include <vector>

#include "draw2d/modeltekening2d.h"
#include "draw2d/tekenaar2d.h"

class Model;
class Resultaten2D;

/// The quantity of the whole-frame result plot (the result choice window's radio buttons).
enum class ResultaatGrootheid2D { Oplegkrachten, Momenten, Dwarskrachten, Normaalkrachten, UnityCheck, Spanningen, Wapening };

/// The view state a whole-frame result plot reads.
struct ResultaatPlotOpties2D {
  ResultaatGrootheid2D grootheid = ResultaatGrootheid2D::Momenten;
  bool basis = true;          ///< base cases (else combinations)
  int getoond = 0;            ///< the shown case or combination − 1
  bool enveloppes = false;    ///< envelopes over the chosen cases
  std::vector<int> omhullingBasis, omhullingCombinaties;  ///< the chosen numbers (from 1)
  bool waardenPlotten = true;
  bool emacht = false;        ///< numbers in scientific format
  bool arceren = true;        ///< hatching
  bool regenboog = false;     ///< rainbow colours with their legend, for a case and an envelope alike
  int regenboogLijnDikte = 3; ///< [px]
  bool schalenOverGevallen = false;  ///< reactions on one scale for all cases of the view
  double aanpassing = 1.0;    ///< the window's magnification of the diagrams
  bool gezoemd = false;       ///< zoomed to a rectangle
  double zoomFactor = 1.0;
  double zoomFactorRechtHoek = 0;
  int bandDikte = 1;          ///< pen width of the stress bands [px]
  int fontGrootte = 10;       ///< AlgemeneFontGrootte [pt]
  int taalOffset = 20000;
};

/// What a whole-frame result plot leaves for its window.
struct ResultaatPlotUitkomst2D {
  TekenUitkomst2D frame;
  std::string bijschrift;     ///< the window caption of the chosen quantity
  bool nulGeval = false;      ///< the shown case has no displacements: nothing drawn
  std::vector<std::string> meldingen;  ///< written on the plot (each once)
};

/// The number as the result plots write it: the mask " 0.00E+00;-0.00E+00" in scientific
/// format, else 3 decimals in 8 positions; at most 15 characters.
std::string ResultaatWaardeTekst2D(double v, bool emacht);

/// The colour of a unity check: red above 1, green otherwise.
Kleur UnityKleur2D(double u);

/// The point (index from 0) of the largest value of a line, the first of equal ones; −1
/// for an empty line. The unity-check plot writes each bar's largest value there.
int GrootstePunt2D(const std::vector<double>& u);

/// World length per unit of the plotted quantity (`DiagramSchaal`) for the frame extremes
/// `grootste`, `kleinste`: S0 = |min| + |max| (1 instead when `gelijkEen` and the two are
/// within 1e-10; 1e-20 when 0), E = |WereldMaxX| + |WereldMaxY| + |WereldMinX| +
/// |WereldMinY|, A × Z × 0.5 × |E (0.1 WereldMaxX + 0.1 WereldMaxY) / (deler × S0)|,
/// divided by 1000 for SI units in mm when `mmDelen`. Extents all on Y = 0 become ±1e-20 in
/// `p` first.
double DiagramSchaal2D(PlotToestand2D& p, double grootste, double kleinste, bool gelijkEen, double aanpassing,
                       const std::array<unsigned char, 2>& eenheden, bool mmDelen, double deler = 16);

/// The colour legend (`TekenLegenda`): text 4459 with `tekst`, eight segments from
/// `grootste` down to `kleinste` (one when they are within 1e-10). With `unityBand` each
/// colour is that of its value on the unity scale (UnityRegenboogKleur): red only above 1.
void TekenLegenda2D(Tekenaar2D& t, bool unityBand, double grootste, double kleinste, const std::string& tekst,
                    bool emacht, int taalOffset, GolflengteBand band = {});

/// The title of the shown base case or combination (`TekenResultaatTitel2D`, the case
/// lines): text 2024 or 2025 with the number, and the case's description in grey.
void TekenResultaatTitel2D(const Model& m, Tekenaar2D& t, bool basis, int getoond, int taalOffset);

/// The cases of an envelope as a short list: runs of consecutive numbers as "from-to",
/// the rest separated by commas ({1, 2, 3, 5} gives "1-3,5").
std::string GevallenLijstTekst(const std::vector<int>& gevallen);

/// The title of an envelope where the case title stands: text 1782 "Envelope Base load case
/// no.: " or 1796 "Envelope load COMBINATION no.: " with the cases it runs over.
void TekenOmhullendeTitel2D(Tekenaar2D& t, bool basis, const std::vector<int>& gevallen, int taalOffset);

/// The whole-frame result plot (`PlotKrachtsverdeling2D`): the frame with the title of the
/// quantity and the plot. Without results (`r` null) the frame with a note.
ResultaatPlotUitkomst2D PlotKrachtsverdeling2D(const Model& m, const Resultaten2D* r, Tekenaar2D& t,
                                               TekenOpties2D frame, const ResultaatPlotOpties2D& o);

#pragma once
// What the force distribution of a 2D bar gives on request besides N, V and M: the edge
// fibre stresses along the bar and the required reinforcement of a rectangular concrete
// bar along it, each with its extremes. The unity checks of steel and timber bars and the
// section check of a prestressed bar are the checks' own routines; the callers combine
// them with these lines.
//
// Faces: the "ABOVE" face is the one a positive moment of the distribution puts in
// tension (the local −y side); "UNDER" the other. The ABOVE fibre takes N/A + M/W_above,
// the UNDER fibre N/A − M/W_under, for every kind of section, so that the top fibre has
// the same sign on every page that shows it, and its reinforcement lies on the same face.

#include <array>

#include "model/modeltypes.h"

class Model;
struct Krachtsverdeling2D;

/// The factor from the model's stress unit F/L² to the shown stress unit (N/mm² or
/// lb/in²): kN-m 0.001, kN-mm 1000, N-m 1e-6, N-mm 1; lb-in 1, lb-ft 1/144; 1 otherwise.
double SpanningsFactor2D(const std::array<unsigned char, 2>& eenheden);

/// The two edge fibre stresses of a section [N/mm² or lb/in²].
struct VezelSpanningen2D {
  double Boven = 0, Onder = 0;
};

/// The fibre stresses of a section with area A [L²] and section moduli W_above, W_under
/// [L³] under N (tension positive) [F] and M [F·L]: N/A + M/W_above and N/A − M/W_under.
VezelSpanningen2D VezelSpanningenDoorsnede2D(const std::array<unsigned char, 2>& eenheden,
                                             double N, double M, double A, double WBoven,
                                             double WOnder);

/// The fibre stresses of a solid rectangle of width b and height h [L] (A = b·h,
/// W = b·h²/6): the one shared rule of every page that shows a rectangular bar.
VezelSpanningen2D VezelSpanningenRechthoek2D(const std::array<unsigned char, 2>& eenheden,
                                             double N, double M, double b, double h);

/// The section height of bar `staaf` at x [L] from its node-I end: for a rectangular bar
/// h_I + (h_J − h_I)·x/L, h_I when L is 0; 0 for a bar given by section values.
double HoogteOpPlaats2D(const Model& m, int staaf, double x, double L);

/// Bar `staaf` is a rectangular concrete bar whose reinforcement is designed: not given by
/// section values, the reinforcement calculation on and the bar marked as reinforced.
bool IsWapeningsStaaf2D(const Model& m, int staaf);

/// Stresses can be computed and shown for bar `staaf` (`SpanningenBerekenbaar`): not for
/// a bar given by section values without a positive section modulus on both faces, nor
/// for a rectangular concrete bar whose reinforcement is designed.
bool SpanningenBerekenbaar(const Model& m, int staaf);

/// The fibre stresses at every point of a distribution, with their extremes over the points
/// and the special places of the distribution (`TussenPunten`, before and after each; a
/// minimum starts at +1e28, a maximum at −1e28). A bar given by section values takes its
/// area and section moduli, a rectangular bar its height at the point and its width.
struct SpanningsLijnen2D {
  TKrachtsverdeling Boven, Onder;
  double MinimumSpanning1 = 1e28, MaximumSpanning1 = -1e28;  ///< ABOVE
  double MinimumSpanning2 = 1e28, MaximumSpanning2 = -1e28;  ///< UNDER
};
SpanningsLijnen2D VezelSpanningenLangsStaaf2D(const Model& m, const Krachtsverdeling2D& kv);

/// The required bending reinforcement at every point of a rectangular concrete bar
/// (BerekenWapening2D at each point) with its extremes [mm²]. `W1`, `W2` are the two
/// moment lines of the reinforcement (the shifted positive and negative moments, or the
/// moment line twice) and `V` its shear line, each with the points of `kv`; the normal
/// force is the distribution's. `huidigGeval` as for BerekenWapening2D.
struct WapeningsLijnen2D {
  TKrachtsverdeling WapeningBovenLijn, WapeningOnderLijn;
  double MinimumWapeningBoven = 1e28, MaximumWapeningBoven = -1e28;
  double MinimumWapeningOnder = 1e28, MaximumWapeningOnder = -1e28;
};
WapeningsLijnen2D WapeningLangsStaaf2D(const Model& m, const Krachtsverdeling2D& kv,
                                       const TKrachtsverdeling& W1, const TKrachtsverdeling& W2,
                                       const TKrachtsverdeling& V, int huidigGeval = -1);

#pragma once
// The arithmetic behind the controls of the 2D loads and results window, apart from the
// window: which models refuse combinations, the start magnification of the mode shapes,
// the two magnification arrows with their floor, a typed magnification, and the tab texts.

#include <string>

class Model;

/// A non-linear model: geometrically non-linear, plastic hinges, or plastic node springs.
/// Its results exist for one base case and no combinations.
bool NietLineairModel2D(const Model& m);

/// The start magnification of the mode shapes (`VFVDyn`): 0.05 × the diagonal of the
/// nodes' bounding box, rounded (halves to even), at least 1.
double StartVergrotingEigenTrillingen(const Model& m);

/// The factor of a magnification arrow: (1 − (14 − p) / 15) × `basis`, with p the arrow's
/// position read in the handler; 0.001 when not above 0.
double VergrotingVanPijl(int positie, double basis);

/// The arrow of the result diagrams (UpDown1): every sixth click doubles its base (when the
/// position went up since the last click) or halves it.
struct AanpassingPijl {
  int Teller = 0;          ///< AanpassingTeller
  double Basis = 1.0;      ///< AanpassingBasis
  int VorigePositie = 1;   ///< VorigePositieUpDown1
  /// One click read at position `p`; returns the new magnification (`Aanpassing`).
  double Klik(int p);
};

/// A typed magnification: blanks ignored, a comma read as the decimal point. False (and
/// `waarde` unchanged) for a text that is no number.
bool LeesVergroting(const std::string& tekst, double& waarde);

/// The text of tab n (from 1) of a static view without influence lines: base load case n
/// (text 1399 "Load no. " and n) or load combination n (text 9224 "Comb. no. " and n).
std::string TabTekstGeval(int n, bool basis, int taalOffset);

#pragma once
// The envelopes of one 2D bar over a list of base cases or combinations, and the envelope
// pages of the envelope window: the forces page (moments, shear forces, normal forces in
// three panels), the stresses or reinforcement page (top and bottom fibre, or the ABOVE
// and UNDER faces of a concrete beam) and the unity-check page.
//
// The force, stress and unity lines are the public envelope lines of
// results2d/puntwaarden2d.h (`Omhullenden2D`), so that the window and the numeric report
// agree; the reinforcement lines come from the reinforcement design along the bar
// (bardiagrams/staafspanningen2d.h), case by case. Every envelope uses 200 divisions.
//
// Each envelope is drawn as a yellow band between its maximum and minimum line with both
// lines on top. A panel is drawn whenever a value of its lines is not 0; text 5169 stands
// only for an all-zero envelope, and the page goes on. Moments keep the sign of the force
// distribution (drawn upwards; labels and ticks negated), as on the per-bar pages. Nothing
// here changes a setting: the rainbow colours are simply not used by the envelope pages.
// After a non-linear run the run's own model is drawn (GetoondModel2D).

#include <array>
#include <string>
#include <vector>

#include "draw2d/staafdiagram2d.h"
#include "results2d/puntwaarden2d.h"

class Model;
class Resultaten2D;

/// The envelopes of one bar (`VulOmhullendeStaaf2D`). Lines hold n + 1 points; a point that
/// no case reached (a line the model does not fill) holds 0 in both lines.
struct OmhullendeStaaf2D {
  int Staaf = 0;
  bool Basis = true;  ///< the list holds base cases (else combinations)
  int AantalPunten = StandaardAantalPuntenPerStaaf;
  double StaafLengte = 0;  ///< [L]
  double StapLengte() const { return AantalPunten > 0 ? StaafLengte / AantalPunten : 0; }
  OmhullendeLijn2D N, V, M;           ///< [F], [F], [F·L]
  /// The extremes of N, V, M, the stresses ABOVE and UNDER and the unity check over the
  /// cases, between the division points too (`Omhullenden2D::Uitersten`, indexed by
  /// `Omhullenden2D::Lijn`; [0 min, 1 max]); 0 when no case was added.
  std::array<std::array<double, 2>, 6> Uitersten{};
  OmhullendeLijn2D Boven, Onder;      ///< fibre stresses [N/mm² or lb/in²]
  OmhullendeLijn2D Unity;             ///< unity checks
  OmhullendeLijn2D WapeningBoven, WapeningOnder;  ///< reinforcement [mm²], concrete bar only
  bool Beton = false;          ///< a rectangular concrete bar whose reinforcement is designed
  bool Draad = false;          ///< a tension-only bar
  bool Inactief = false;       ///< a tension-only bar slack in every case the list reaches
  bool Voorgespannen = false;  ///< prestressed in some base case the list reaches
};

/// The base cases (from 1) that case list `gevallen` reaches: the cases themselves, or the
/// base cases of every listed combination.
std::vector<int> BereikteBasisGevallen2D(const Model& m, bool basis, const std::vector<int>& gevallen);

/// Fills the envelopes of bar `staaf` over `gevallen` (base cases or combinations, from 1)
/// of the results `r`. Throws what the force distribution throws (a bar or case outside
/// the results).
OmhullendeStaaf2D VulOmhullendeStaaf2D(const Model& m, const Resultaten2D& r, bool basis,
                                       const std::vector<int>& gevallen, int staaf);

/// The envelope record of one line (`OmhullendeVerloopLijn`): slot 1 (0, 0), slot 2 + i
/// (i·stap, lijn[i]), slot n + 3 (n·stap, y_end) with y_end = (|maxV| + |minV|) × −0.01 when
/// the value at point n is 0 or more, else × +0.01: 1 % of the range past the axis, on the
/// side away from the end value.
void VulOmhullendeRecord2D(VerloopLijn2D& rec, const std::vector<double>& lijn, double stap, double maxV, double minV);

/// What the window passes to an envelope page.
struct OmhullendeOpties2D {
  int tab = 0;                ///< the quantity tab of the 2D window
  std::string TekstComb;      ///< the case list as typed, with its comma
  bool emacht = false;        ///< numbers in the scientific format
  bool kleurverloop = true;   ///< text areas and title bands filled
  int taalOffset = 20000;
  std::string bestandsNaam;   ///< the short name of the model file
};

/// What a page leaves for its window.
struct OmhullendeUitkomst2D {
  int banden = 0;           ///< envelopes drawn with their band
  int nullijnen = 0;        ///< envelopes 0 everywhere (text 5169)
  bool gestopt = false;     ///< a line routine found an empty range and ended the page
};

/// The quantity tabs of the 2D envelope window: text numbers in order; 0 stands for the
/// combined tab (text 766 "/" text 2067).
std::vector<int> OmhullendeTabs2D(const Model& m);

/// Draws the envelope page of `o.tab` for `e` (`TekenOmhullendeVenster2D`) on `t`, whose plot
/// state holds the picture size.
OmhullendeUitkomst2D TekenOmhullendeVenster2D(const Model& m, const OmhullendeStaaf2D& e, const OmhullendeOpties2D& o,
                                              Tekenaar2D& t);

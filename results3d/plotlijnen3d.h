#pragma once
// The numbers behind the whole-structure result plots of the 3D plot window
// (`PlotKrachtsverdelingen3D`, draw3d/resultaatplot3d.h): for one bar at a time the line
// of one quantity along the bar (a force or moment, the unity check, the required
// reinforcement of both faces), for one base load case, one load combination or as the
// envelope over a list of cases; the deflection line of the displacement plot; the support
// reactions. Everything comes from
// the landed results family: the distributions of results3d/krachtsverdeling3d.h (a
// combination that names the earthquake case is the factored sum with its straight
// lines), the point evaluation of results3d/omhullenden3d.h with the critical load
// factors of the run, the design of results3d/wapening3d.h and the displacement line of
// results3d/verplaatsingslijn3d.h, so that the plots and the numeric report agree.
//
// Nothing is cached between paints: a plot asks for every bar once per paint. Nothing is
// written back into the model or the results.
//
// This header names no geometry type of the solver, so that the drawing code (which has
// its own camera types) can include it. Units: the model's F and L; reinforcement [mm²].

#include <array>
#include <memory>
#include <string>
#include <vector>

class Model;
class Resultaten3D;
struct AardbevingResultaten;

/// The division count of the whole-structure plots by the number of bars: up to 50 bars
/// 200, up to 100 bars 100, up to 150 50, up to 250 25, up to 350 15, up to 500 12, more 10.
int AantalPuntenPerStaafPlot3D(int aantalStaven);


/// The quantity of a whole-structure plot.
enum class PlotGrootheid3D { N, Vy, Vz, Mx, My, Mz, Reacties, Unity, WapeningY, WapeningZ };

/// The quantity of item `item` of the result-type dialog's list: without reinforcement
/// data 0..5 N, Vy, Vz, Mx, My, Mz, 6 reactions, 7 the unity check; with reinforcement
/// data 5 reinforcement Y, 6 Mz, 7 reinforcement Z, 8 reactions. Another item gives Mz.
PlotGrootheid3D PlotGrootheidVanItem3D(int item, bool wapening);

/// The bending moment a whole-structure plot opens on: My or Mz, whichever reaches the
/// larger magnitude over every bar and every base case of the run (sampled at ten
/// divisions per bar); Mz when both are zero or equal.
PlotGrootheid3D GrootsteBuigMoment3D(const Model& m, const Resultaten3D& r, const AardbevingResultaten* aardbeving);

/// The item of the result-type dialog's list that shows quantity `g` (the inverse of
/// PlotGrootheidVanItem3D); the bending moment Z item when `g` is not listed.
int ItemVanPlotGrootheid3D(PlotGrootheid3D g, bool wapening);

/// The division count of a plot of quantity `g` for base case (`basis`) or combination
/// `nummer`: AantalPuntenPerStaafPlot3D, but 10 for the unity check of the earthquake case
/// (each of its points combines every mode).
int AantalPuntenPlot3D(const Model& m, PlotGrootheid3D g, bool basis, int nummer);

/// What is plotted: a quantity for one case or as the envelope over a list.
struct PlotVraag3D {
  PlotGrootheid3D grootheid = PlotGrootheid3D::Mz;
  bool basis = true;       ///< base cases (else combinations)
  int nummer = 1;          ///< the shown case or combination (1-based)
  bool omhullend = false;  ///< the envelope over `lijst`
  std::vector<int> lijst;  ///< the base cases or combinations of the envelope (1-based, as chosen)
  int n = 10;              ///< divisions per bar
  /// The critical load factors per base case and per combination for the unity check
  /// (`BepaalAlfaCrAlleGevallen`; empty: none).
  std::vector<double> alfaCr, alfaCrComb;
};

/// The lines of one bar. Single case: `lijn` (and `lijn2`, the second face of
/// reinforcement). Envelope: `min`/`max` (and `min2`/`max2`). n + 1 values each, point 0
/// at end I.
struct StaafPlotLijnen3D {
  int staaf = 0;        ///< 1-based
  bool geldig = false;  ///< the bar has lines (a bar without length or an unsolvable bedding has none)
  std::array<double, 3> I{}, J{};  ///< the bar ends with their eccentric offsets [L]
  std::array<double, 3> y{}, z{};  ///< the local y and z axes in global components
  std::vector<double> lijn, lijn2, min, max, min2, max2;
  /// Single case of a reinforcement model whose moment lines are shifted: for My and Mz the
  /// two shifted moment lines of that bending plane, for Vy and Vz the cut-off shear line
  /// the design takes; drawn over `lijn` without values. Empty otherwise.
  std::vector<std::vector<double>> ontwerpLijnen;
};

/// The deflection line of one bar in global components (displacement plot).
struct StaafVerplaatsing3D {
  int staaf = 0;
  bool geldig = false;
  std::array<double, 3> knoopI{}, knoopJ{};  ///< the node points [L]
  std::array<double, 3> eindI{}, eindJ{};    ///< the bar ends with their offsets [L]
  /// Per division point the displacement vector D(i) [L], global axes.
  std::vector<std::array<double, 3>> D;
  /// The translations of the two nodes themselves (the ends less the offset arms) [L].
  std::array<double, 3> knoopVerplaatsingI{}, knoopVerplaatsingJ{};
};

/// One paint's evaluation: the checks and chains are formed once and every bar is asked
/// for in turn. Entries of an envelope list that name no case are skipped and listed.
class PlotBerekening3D {
 public:
  PlotBerekening3D(const Model& m, const Resultaten3D& r, const AardbevingResultaten* aardbeving, PlotVraag3D vraag);
  ~PlotBerekening3D();
  PlotBerekening3D(const PlotBerekening3D&) = delete;
  PlotBerekening3D& operator=(const PlotBerekening3D&) = delete;

  const PlotVraag3D& Vraag() const { return vraag_; }
  /// The lines of bar `staaf` (1-based) for the asked quantity (not for reactions).
  StaafPlotLijnen3D Staaf(int staaf);
  /// The deflection line of bar `staaf` for the shown case.
  StaafVerplaatsing3D Verplaatsing(int staaf) const;
  /// The support reaction of node `knoop` (1-based) in base case or combination `nummer`
  /// (1-based): Fx, Fy, Fz, Mx, My, Mz, global axes; zeros for a case the run lacks.
  std::array<double, 6> Reactie(bool basis, int nummer, int knoop) const;
  /// Whether a base case (with the earthquake case) or combination number exists.
  bool Bestaat(bool basis, int nummer) const;
  /// The valid entries of the envelope list, in order.
  const std::vector<int>& Gevallen() const { return gevallen_; }
  /// The entries of the list that name no case.
  const std::vector<int>& Overgeslagen() const { return overgeslagen_; }
  /// The messages of checks or designs that could not be made, each once.
  const std::vector<std::string>& Fouten() const { return fouten_; }
  /// The design of some point could not be made (that point is drawn without area).
  bool OntwerpMislukt() const { return ontwerpMislukt_; }
  /// The bedded bending plane of some bar could not be solved (that bar has no lines).
  bool BeddingMislukt() const { return beddingMislukt_; }

 private:
  void Fout(const std::string& f);
  /// A single case of a reinforcement model with shifted moment lines, for Vy, Vz, My, Mz.
  bool OntwerpLijnenGetoond() const;
  const Model& m_;
  const Resultaten3D& r_;
  const AardbevingResultaten* aardbeving_;
  PlotVraag3D vraag_;
  std::vector<int> gevallen_, overgeslagen_;
  std::vector<std::string> fouten_;
  bool ontwerpMislukt_ = false;
  bool beddingMislukt_ = false;
  struct Staat;
  std::unique_ptr<Staat> s_;
};

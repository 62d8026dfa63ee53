#pragma once
// The geometric non-linear static road in 3D: the base case `NietLineairBasisBelastingGeval`
// times `VermenigvuldigingsfactorNietLineair`, calculated to second order by the iteration
// of nonlinear/nietlineair3d.h, whose passes are runs of BerekenConstructie3D with the
// geometric stiffness of the previous pass; with `BezwijkBerekeningNietLineair` the
// ultimate-load search (nonlinear/bezwijkzoeker.h) finds the last stable factor and its
// final run gives the report. Node deviations (imperfections) are added to the road's copy
// of the model; the user's model keeps its coordinates. Every run ends by weighing its
// result against the range of the theory (reportlines/tweedeordegrens.h): the largest
// rotation of its nodes, of the members' twists and inside the members, and for a search
// whether it ended at the elastic critical state and whether the stresses at its factor
// pass the allowable stresses. A result beyond that range shows no state: the report and
// the closing notice say why (Resultaten3D::TweedeOrdeEinde).

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "calculation/rekenweg.h"
#include "model/model.h"
#include "nonlinear/bezwijkzoeker.h"
#include "nonlinear/nietlineair3d.h"
#include "numerics/lineairstelsel.h"
#include "reportlines/tweedeordegrens.h"

class RekenModel3D;
struct TweedeOrdeEinde3D;

class NietLineairStatisch3D : public RekenWeg {
 public:
  /// The design optimisation.
  std::string NietBeschikbaar(const Model& m, int taalOffset) const override;
  bool Voorbereiden(const Model& m, const RekenKader& k) override;
  bool Bereken(const RekenKader& k) override;
  bool SchrijfRapport(const RekenKader& k) override;
  RekenResultaten Resultaten() const override;

  /// The iteration state of the run that gave the results.
  const NietLineairStaat3D& Staat() const { return staat_; }
  /// How often a solve took over the system matrix of the solve before (the passes
  /// refactorise in one band or on one sparse analysis while the structure stays).
  int MatrixOvergenomen() const { return hergebruik_.KeerHergebruikt(); }
  /// The model as calculated (deviations added, the load factor of the run).
  const Model& RekenModel() const { return kopie_; }

 private:
  RunAfloop Run(const RekenKader& k, double factor, bool regels);
  /// After the run that gave the results: its place against the range of its theory into
  /// the results, and its lines into the progress window and the closing notice. `e` holds
  /// how a search ended (`zoektocht`), or nothing for a run without one.
  void WeegTweedeOrde(const RekenKader& k, TweedeOrdeEinde3D e);
  /// The bars whose fibre stresses pass their allowable stresses at the end of a search:
  /// in the final run's state, or in a first-order solve at its factor (`eersteOrde`).
  std::vector<SpanningBovenGrens> SpanningenBijZoektocht3D(const RekenKader& k, bool eersteOrde);

  Model kopie_;
  /// The analysis model of `kopie_`, built once a calculation for all its runs and passes.
  std::shared_ptr<const RekenModel3D> rekenModel_;
  NietLineairStaat3D staat_;
  std::shared_ptr<Resultaten3D> resultaten_;
  /// The system matrix that the passes of the runs share (let go when Bereken ends).
  StelselHergebruik hergebruik_;
  std::chrono::steady_clock::time_point begin_ = std::chrono::steady_clock::now();
  /// The last breakdown of the search and its factor; the closing lines of the search.
  Bezwijking3D bezwijking_;
  double bezwijkFactor_ = 0;
  std::string slotMelding_;
};

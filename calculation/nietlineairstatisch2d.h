#pragma once
// The non-linear static road in 2D: geometric non-linearity, plastic hinges,
// elasto-plastic springs or tension-only bars. The base case `NietLineairBasisBelastingGeval`
// times `VermenigvuldigingsfactorNietLineair` is calculated by the non-linear iteration
// (nonlinear/nietlineair2d.h), whose passes are runs of BerekenConstructie2D; with
// `BezwijkBerekeningNietLineair` the ultimate-load search (nonlinear/bezwijkzoeker.h)
// finds the last stable factor and its final run gives the report. Tension-only bars
// alone calculate every base case at the entered factor.
//
// Every run starts from a fresh copy of the model as entered: what one run changed
// (hinges, split bars, freed supports, yielded springs) never carries into the next.
//
// A second-order run ends by weighing its result against the range of its theory
// (reportlines/tweedeordegrens.h): the largest rotation of a bar's axis, and for a search
// whether it ended at the elastic critical state and whether the stresses at its factor
// pass the allowable stresses. A result beyond that range shows no state: the report and
// the closing notice say why (Resultaten2D::TweedeOrdeEinde).

#include <chrono>
#include <memory>
#include <string>

#include "calculation/rekenweg.h"
#include "model/model.h"
#include "nonlinear/bezwijkzoeker.h"
#include "nonlinear/nietlineair2d.h"
#include "numerics/lineairstelsel.h"

class NietLineairStatisch2D : public RekenWeg {
 public:
  /// Influence lines, tied nodes, discs (when they take part), the design optimisation.
  std::string NietBeschikbaar(const Model& m, int taalOffset) const override;
  bool Voorbereiden(const Model& m, const RekenKader& k) override;
  bool Bereken(const RekenKader& k) override;
  bool SchrijfRapport(const RekenKader& k) override;
  RekenResultaten Resultaten() const override;

  /// The iteration state of the run that gave the results (hinge states, the counts
  /// before the split), for the plots.
  const NietLineairStaat2D& Staat() const { return staat_; }
  /// How often a solve took over the system matrix of the solve before (the passes
  /// refactorise in one band or on one sparse analysis while the structure stays).
  int MatrixOvergenomen() const { return hergebruik_.KeerHergebruikt(); }
  /// The model as the run that gave the results left it (split bars, added nodes,
  /// hinged ends, freed supports).
  const Model& RekenModel() const { return kopie_; }

 private:
  RunAfloop Run(const RekenKader& k, double factor, bool regels);
  /// After a second-order run: its place against the range of its theory into the
  /// results, and its lines into the progress window and the closing notice. `zoektocht`
  /// when a search gave the factor.
  void WeegTweedeOrde(const RekenKader& k, bool zoektocht);

  Model origineel_, kopie_;
  NietLineairStaat2D staat_;
  std::shared_ptr<Resultaten2D> resultaten_;
  /// What broke down in the last run of the search that broke down, and its factor.
  NietLineairStaat2D::BezwijkSoort bezwijking_ = NietLineairStaat2D::BezwijkSoort::Geen;
  double bezwijkFactor_ = 0;
  std::string slotMelding_;
  /// The system matrix that the passes of the runs share (let go when Bereken ends).
  StelselHergebruik hergebruik_;
  std::chrono::steady_clock::time_point begin_ = std::chrono::steady_clock::now();
};

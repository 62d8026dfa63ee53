#pragma once
// The linear static road in 2D ("Kalvo2D", a static calculation without geometric
// non-linearity or plastic hinges): the input echo of the model, one
// run of the linear 2D driver (BerekenConstructie2D) and its result tables. The sub-kinds
// are options of that one road, chosen in Voorbereiden from the model:
//  - tied nodes: the run's constraint step eliminates them (Beperking2D::Koppelingen) and
//    the report is that of the tyings (SchrijfResultaten2DMetKoppelingen);
//  - influence lines: the run takes the copy cut into tied pairs (VoegInvloedslijnKnopenToe),
//    with the same constraint step; the ordinates of every line are read from its unit
//    cases in the calculation step, and the report step writes them after the echo;
//  - the design option: the optimisation after the run (calculation/ontwerpweg.h), whose
//    report replaces the plain one;
//  - discs: their meshes coupled to the frame in the copy (calculation/schijvenweg2d.h), the
//    results then belonging to the coupled copy.
// The design option and discs do not go with tied nodes or influence lines (NietBeschikbaar).

#include <chrono>
#include <memory>

#include "calculation/ontwerpweg.h"
#include "calculation/rekenweg.h"
#include "calculation/wegmodel.h"
#include "influencelines/invloedsordinaten2d.h"
#include "model/model.h"
#include "solver2d/berekening2d.h"

class LineairStatisch2D : public RekenWeg {
 public:
  /// The model features this road does not calculate, the first that `m` has: discs (when
  /// they take part) with tied nodes or influence lines, the design optimisation with
  /// tied nodes, influence lines or discs.
  std::string NietBeschikbaar(const Model& m, int taalOffset) const override;
  bool Voorbereiden(const Model& m, const RekenKader& k) override;
  bool Bereken(const RekenKader& k) override;
  bool SchrijfRapport(const RekenKader& k) override;
  RekenResultaten Resultaten() const override;
  RekenResultaten RekenUitkomst() const override;
  std::shared_ptr<const Model> AangepastModel() const override { return ontwerp_.AangepastModel(); }

 private:
  /// The user's model, or the road's copy once a step changes it.
  WegModel model_;
  std::shared_ptr<Resultaten2D> resultaten_;
  /// The influence-line model and ordinates, in a calculation with influence lines.
  std::shared_ptr<InvloedslijnResultaten2D> invloed_;
  /// When the run started: the report gives the time elapsed since.
  std::chrono::steady_clock::time_point begin_ = std::chrono::steady_clock::now();
  /// The design optimisation after the first calculation.
  OntwerpStap2D ontwerp_;
  /// The sub-kinds of the model as options of the one run, set by Voorbereiden.
  struct Opties {
    Beperking2D beperking = Beperking2D::Geen;  ///< tied nodes: the constraint step
    bool ontwerp = false;   ///< the design optimisation may follow (the run without tyings)
    bool schijven = false;  ///< the results belong to the copy with its discs coupled
  };
  Opties opties_;
};

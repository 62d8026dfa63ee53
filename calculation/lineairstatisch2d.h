#pragma once
// The linear static road in 2D ("Kalvo2D", a static calculation without geometric
// non-linearity or plastic hinges): the input echo on the road's copy of the model, one
// run of BerekenConstructie2D, and the result tables of SchrijfResultaten2D.

#include <chrono>
#include <memory>

#include "calculation/rekenweg.h"
#include "core/model.h"

class LineairStatisch2D : public RekenWeg {
 public:
  /// The model features this road does not calculate, the first that `m` has: influence
  /// lines, tied nodes, discs (when they take part), elasto-plastic springs, the design
  /// optimisation with the stress calculation.
  std::string NietBeschikbaar(const Model& m) const override;
  bool Voorbereiden(const Model& m, const RekenKader& k) override;
  bool Bereken(const RekenKader& k) override;
  bool SchrijfRapport(const RekenKader& k) override;
  RekenResultaten Resultaten() const override;

 private:
  Model kopie_;
  std::shared_ptr<Resultaten2D> resultaten_;
  /// When the run started: the report gives the time elapsed since.
  std::chrono::steady_clock::time_point begin_ = std::chrono::steady_clock::now();
};

#pragma once
// The linear static road in 2D ("Kalvo2D", a static calculation without geometric
// non-linearity or plastic hinges): the input echo on the road's copy of the model, one
// run of BerekenConstructie2D, and the result tables of SchrijfResultaten2D. A model with
// tied nodes runs BerekenConstructie2DMetKoppelingen and its report; a model with
// influence lines is cut into tied pairs on a copy (VoegInvloedslijnKnopenToe), its unit
// cases solved by the same solver and the ordinates of every line read from them in the
// calculation step; the report step writes the influence-line output after the echo.

#include <chrono>
#include <memory>

#include "calculation/ontwerpweg.h"
#include "calculation/rekenweg.h"
#include "core/model.h"
#include "influencelines/invloedsordinaten2d.h"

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
  Model kopie_;
  std::shared_ptr<Resultaten2D> resultaten_;
  /// The influence-line model and ordinates, in a calculation with influence lines.
  std::shared_ptr<InvloedslijnResultaten2D> invloed_;
  /// When the run started: the report gives the time elapsed since.
  std::chrono::steady_clock::time_point begin_ = std::chrono::steady_clock::now();
  /// The design optimisation after the first calculation.
  OntwerpStap2D ontwerp_;
};

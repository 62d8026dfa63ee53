#pragma once
// The linear static road in 3D ("Kalvo3D", a static calculation without geometric
// non-linearity or the earthquake case): the input echo of the model,
// one run of BerekenConstructie3D, and the result tables of SchrijfResultaten3D.

#include <chrono>
#include <memory>

#include "calculation/ontwerpweg.h"
#include "calculation/rekenweg.h"
#include "calculation/wegmodel.h"
#include "model/model.h"

class LineairStatisch3D : public RekenWeg {
 public:
  /// Every linear 3D model can be calculated: "".
  std::string NietBeschikbaar(const Model& m, int taalOffset) const override;
  bool Voorbereiden(const Model& m, const RekenKader& k) override;
  bool Bereken(const RekenKader& k) override;
  bool SchrijfRapport(const RekenKader& k) override;
  RekenResultaten Resultaten() const override;
  std::shared_ptr<const Model> AangepastModel() const override { return ontwerp_.AangepastModel(); }

 private:
  /// The user's model, or the road's copy once the design optimisation changes it.
  WegModel model_;
  std::shared_ptr<Resultaten3D> resultaten_;
  /// When the run started: the report gives the time elapsed since.
  std::chrono::steady_clock::time_point begin_ = std::chrono::steady_clock::now();
  /// The design optimisation after the first calculation.
  OntwerpStap3D ontwerp_;
};

#pragma once
// The design optimisation as a step of the linear static roads (calculation/
// lineairstatisch2d.h, lineairstatisch3d.h): after the first calculation the road hands
// its copy of the model and its results to OntwerpStap2D or OntwerpStap3D, which runs the
// optimisation when the design option is on, and writes the report: the results of the
// first calculation, the section of the adjusted bars (report/aangepastestaven.h) and the
// results of the last calculation with the new sections.
//
// A stopped or failed optimisation ends the report with the halt line and the end line and
// makes the road's step fail; the user's model keeps its sections. An optimisation that
// ended well offers the calculation's copy with its new sections (AangepastModel), which
// the calculation road hands to the caller (BerekeningsUitkomst::AangepastModel) to take
// into the user's model.

#include <memory>

#include "calculation/ontwerpoptie.h"
#include "calculation/ontwerpoptie3d.h"
#include "calculation/rekenweg.h"

class Model;
class Resultaten2D;
class Resultaten3D;
struct RapportRun2D;
struct RapportRun3D;

/// The design option takes part in the calculation of `m`: it is on, and in 2D the stress
/// calculation is on.
bool OntwerpOptieActief(const Model& m);

class OntwerpStap2D {
 public:
  /// After the first calculation: the optimisation on `kopie` when the design option is
  /// on; `resultaten` then becomes the last calculation's. False when it was stopped or
  /// failed (the user was told; the report is closed with the halt line).
  bool NaBerekening(Model& kopie, std::shared_ptr<Resultaten2D>& resultaten, const RekenKader& k);
  /// The optimisation ran: the report is written by SchrijfRapport.
  bool Actief() const { return eerste_ != nullptr; }
  /// The report of an optimisation that ran; as SchrijfResultaten2D.
  bool SchrijfRapport(const Model& kopie, const Resultaten2D& resultaten, const RekenKader& k, RapportRun2D& run);
  /// The calculation's model with its new sections, after an optimisation that ended well.
  std::shared_ptr<const Model> AangepastModel() const { return aangepast_; }

 private:
  std::shared_ptr<const Model> origineel_, aangepast_;
  std::shared_ptr<const Resultaten2D> eerste_;
  OntwerpVerslag verslag_;
};

class OntwerpStap3D {
 public:
  bool NaBerekening(Model& kopie, std::shared_ptr<Resultaten3D>& resultaten, const RekenKader& k);
  bool Actief() const { return eerste_ != nullptr; }
  bool SchrijfRapport(const Model& kopie, const Resultaten3D& resultaten, const RekenKader& k, RapportRun3D& run);
  std::shared_ptr<const Model> AangepastModel() const { return aangepast_; }
  /// The check maker of the optimisation (tests); StandaardPuntControle3D when empty.
  PuntControleMaker3D Controle;

 private:
  std::shared_ptr<const Model> origineel_, aangepast_;
  std::shared_ptr<const Resultaten3D> eerste_;
  OntwerpVerslag verslag_;
};

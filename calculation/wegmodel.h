#pragma once
// The model a road works on. A road reads the user's model as it is for as long as it only
// reads; the first step that changes it (tables brought to their counts, discs coupled to
// the frame, the design optimisation choosing sections) takes a copy and works on that from
// then on. The user's model is never changed.
//
// The caller's model must stay as it is while the road runs (Berekeningsweg::VoerUit: the
// road runs within that one call, behind the application-modal progress window). A large
// frame is then held once instead of twice during the run.

#include <memory>

#include "model/model.h"

class WegModel {
 public:
  /// Reads `m` from now on (a copy taken before is dropped); a copy at once when a table of
  /// `m` is shorter than its count, brought to its counts.
  void Neem(const Model& m);
  /// The model of the run: the caller's, or the road's copy once there is one.
  const Model& operator*() const { return *model_; }
  const Model* operator->() const { return model_; }
  /// The road's own copy, taken now if there is none yet, to be changed.
  Model& Wijzig();
  /// Whether the road works on a copy of its own.
  bool EigenKopie() const { return kopie_ != nullptr; }

 private:
  const Model* model_ = nullptr;
  std::unique_ptr<Model> kopie_;
};

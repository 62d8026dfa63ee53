#pragma once
// The bars and free nodes that a graphical input has selected for the Delete key, for the
// plane and the space frame alike: a number enters once; a node that a bar uses is not
// selected (it goes with its bars); what Delete removes is the part of the selection still
// in the model, ascending, each number once.

#include <vector>

class Model;

struct InvoerSelectie {
  std::vector<int> staven, knopen;

  /// Bar `staaf` selected; false when it is no bar of `m` or selected already.
  bool VoegStaaf(const Model& m, int staaf);
  /// Node `knoop` selected; false when it is no node of `m`, a bar uses it, or it is
  /// selected already.
  bool VoegKnoop(const Model& m, int knoop);
  void Wis() {
    staven.clear();
    knopen.clear();
  }
  /// The selected bars (`ofStaven`) or nodes that Delete removes from `m`: those still in
  /// the model (a node that no bar uses), ascending, each once.
  std::vector<int> TeVerwijderen(const Model& m, bool ofStaven) const;
};

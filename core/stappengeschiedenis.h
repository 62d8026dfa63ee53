#pragma once
// The undo history of an input that keeps its own steps (the graphical inputs of the plane
// and the space frame): the steps in order and how many of them are applied. A step of a
// stack drops the undone steps after the applied ones; a kept step (a support, a hinge, a
// load) is added after all of them.

#include <utility>
#include <vector>

template <class Stap>
struct StappenGeschiedenis {
  std::vector<Stap> stappen;
  int positie = 0;  // steps 0 .. positie − 1 are applied

  /// A step of a stack: the undone steps go, `s` becomes the last applied one.
  void Stapel(Stap s) {
    stappen.erase(stappen.begin() + positie, stappen.end());
    stappen.push_back(std::move(s));
    positie = static_cast<int>(stappen.size());
  }
  /// A kept step, added after all.
  void Voeg(Stap s) {
    stappen.push_back(std::move(s));
    positie = static_cast<int>(stappen.size());
  }
  bool KanUndo() const { return positie > 0; }
  bool KanRedo() const { return positie < static_cast<int>(stappen.size()); }
};

/*
 * Steps below top_ are done and those from top_ on can be redone, so undo and redo only move that
 * counter; returned pointers last until the next Voeg or Wis.
 */
#include "numbers/undoredo.h"

#include <utility>

void UndoRedoLijst::Voeg(UndoRedoStap stap) {
  if (stap.empty()) return;
  // With three steps and top_ at 1, this drops the last two.
  stappen_.resize(static_cast<std::size_t>(top_));
  stappen_.push_back(std::move(stap));
  top_ = static_cast<int>(stappen_.size());
}

const UndoRedoStap* UndoRedoLijst::Undo() {
  if (!KanUndo()) return nullptr;
  --top_;
  return &stappen_[static_cast<std::size_t>(top_)];
}

const UndoRedoStap* UndoRedoLijst::Redo() {
  if (!KanRedo()) return nullptr;
  ++top_;
  // The step redone lies just below the raised top_.
  return &stappen_[static_cast<std::size_t>(top_ - 1)];
}

void UndoRedoLijst::Wis() {
  stappen_.clear();
  top_ = 0;
}

void UndoRedoLijst::VoorElkeCel(const std::function<void(TUndoRedoStringGrid&)>& f) {
  for (auto& stap : stappen_)
    for (auto& cel : stap) f(cel);
}

#pragma once
// The undo and redo list of an input table: every change of cell texts is one step, a
// cell typed into or a block pasted, and undo and redo put the texts of a step back. The
// list holds the texts only; the window writes them into its grid and the grid into the
// model.

#include <functional>
#include <string>
#include <vector>

/// One cell of a step: the grid column and row (fixed rows and columns counted), the text
/// before and after the change, and whether the cell showed the model's own value before
/// the change (then undoing it puts that value back instead of reading the text).
struct TUndoRedoStringGrid {
  int ACol = 0;
  int ARow = 0;
  std::string ValueUndo;
  std::string ValueRedo;
  bool OnbewerktVoor = false;
};

using UndoRedoStap = std::vector<TUndoRedoStringGrid>;

class UndoRedoLijst {
 public:
  /// Records a step after the steps done; steps that could have been redone are dropped.
  /// An empty step is not recorded.
  void Voeg(UndoRedoStap stap);

  /// The step to undo, and the list's top moves down; null when nothing is done.
  const UndoRedoStap* Undo();
  /// The step to redo, and the list's top moves up; null when nothing is undone.
  const UndoRedoStap* Redo();

  bool KanUndo() const { return top_ > 0; }
  bool KanRedo() const { return top_ < static_cast<int>(stappen_.size()); }
  /// The number of steps done (0 to UndoRedoAantal).
  int UndoRedoTop() const { return top_; }
  /// The number of steps recorded.
  int UndoRedoAantal() const { return static_cast<int>(stappen_.size()); }
  void Wis();
  /// Calls `f` on every cell of every step, done or undone.
  void VoorElkeCel(const std::function<void(TUndoRedoStringGrid&)>& f);

 private:
  std::vector<UndoRedoStap> stappen_;
  int top_ = 0;
};

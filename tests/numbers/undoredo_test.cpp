/*
 * Checks a list of steps with a position in it: Undo and Redo move the position and hand back the
 * step to write, and Voeg adds a step at that position.
 */
#include "numbers/undoredo.h"

#include <gtest/gtest.h>

namespace {

UndoRedoStap Cel(int k, int r, const char* voor, const char* na) { return {{k, r, voor, na, false}}; }

TEST(UndoRedo, OngedaanMakenEnOpnieuwInVolgorde) {
  UndoRedoLijst l;
  EXPECT_EQ(l.Undo(), nullptr);  // nothing done: nothing written
  l.Voeg(Cel(1, 1, "a", "b"));
  l.Voeg(Cel(2, 1, "c", "d"));
  ASSERT_NE(l.Undo(), nullptr);
  const UndoRedoStap* s = l.Undo();
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(s->front().ValueUndo, "a");
  EXPECT_FALSE(l.KanUndo());
  EXPECT_EQ(l.Redo()->front().ValueRedo, "b");
  EXPECT_EQ(l.UndoRedoTop(), 1);
  EXPECT_EQ(l.UndoRedoAantal(), 2);
}

TEST(UndoRedo, NieuweStapSnijdtDeRedoLijstAf) {
  UndoRedoLijst l;
  l.Voeg(Cel(1, 1, "a", "b"));
  l.Voeg(Cel(1, 2, "c", "d"));
  l.Undo();
  // One of two steps is undone here, so adding replaces it: the count stays 2, and undoing gives
  // row 3, then row 1.
  l.Voeg(Cel(1, 3, "e", "f"));
  EXPECT_FALSE(l.KanRedo());
  EXPECT_EQ(l.UndoRedoAantal(), 2);
  EXPECT_EQ(l.Undo()->front().ARow, 3);
  EXPECT_EQ(l.Undo()->front().ARow, 1);
}

}  // namespace

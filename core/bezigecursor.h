#pragma once
// The busy cursor for as long as a scope lives: on when made, off again when the scope
// ends, also when it ends by an exception.

#include "core/shell.h"

class BezigeCursor {
 public:
  explicit BezigeCursor(Shell& shell) : shell_(shell) { shell_.BezigCursor(true); }
  ~BezigeCursor() { shell_.BezigCursor(false); }
  BezigeCursor(const BezigeCursor&) = delete;
  BezigeCursor& operator=(const BezigeCursor&) = delete;

 private:
  Shell& shell_;
};

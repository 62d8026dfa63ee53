#pragma once
// A window that shows one load case, or one load direction, at a time and turns to the one
// chosen in a plot window. The plot window asks every open window that follows; it does not
// need to know the tables and diagram windows that do, which live above or beside it.

#include <vector>

class GevalVolger {
 public:
  /// Turn to case `tab` (from 0) of the base cases (`basis`) or of the combinations; with
  /// `tab` -1 only switch between base cases and combinations. A window that cannot show
  /// the case, or refuses to leave its own (a typed cell that cannot be read), keeps it.
  virtual void VolgGeval(int tab, bool basis) = 0;
  /// Turn to load direction `richting` (0 x, 1 y, 2 z) where the window has a page per
  /// direction.
  virtual void VolgRichting(int richting) { (void)richting; }

  /// Every window that follows (the windows that close are destroyed).
  static std::vector<GevalVolger*> Open();

 protected:
  ~GevalVolger() = default;
};

#pragma once
// The fronts of the count of negative pivots on a sparse factor's supernodes
// (numerics/cholmodfactor.h, NegatieveSpillen): a dense symmetric front that keeps only its
// lower triangle, eliminated without pivoting on the BLAS (numerics/blas.h), and the order
// of the supernodes that keeps the stack of the fronts' update blocks lowest.

#include <cstddef>
#include <functional>
#include <vector>

#include "numerics/grootgeheugen.h"

/// A symmetric front of order m of which only the lower triangle is kept, in panels of
/// kPaneel columns: panel b holds the columns b·kPaneel … (b + 1)·kPaneel − 1 from row
/// b·kPaneel down, by columns (the triangle above the diagonal inside a panel is room the
/// products may write, never read). A front of order m takes the first Termen(m) terms of
/// the memory, so the fronts of a count touch no more than the triangle of its largest
/// (a square front took the pages of the upper triangle as each smaller front laid its
/// columns over them).
class DriehoekFront {
 public:
  /// Columns per panel: a panel is eliminated a block of columns at a time, then the
  /// columns after it are updated by one product over the panel per panel of them.
  static constexpr std::size_t kPaneel = 256;

  /// The terms a front of order m takes.
  static std::size_t Termen(std::size_t m);

  /// Room for fronts up to order `grootste`. Throws std::bad_alloc.
  explicit DriehoekFront(std::size_t grootste);

  /// Starts a front of order m (at most the largest given), every term 0; on `delen`
  /// threads when it is large.
  void Begin(std::size_t m, unsigned delen);
  /// Column j from its diagonal down: term (i, j), i ≥ j, at Kolom(j)[i − j].
  double* Kolom(std::size_t j) { return f_.get() + Plaats(j); }

  /// Eliminates the first p columns by L·D·Lᵀ without pivoting: the columns below the
  /// diagonal become L, the diagonal D, and the columns p … m − 1 the rest of the front
  /// (the update block, its lower triangle). A pivot is refused when it is 0 or not above
  /// `relatieveGrens` times |diagonaal[k]| (k the pivot's column, the term of the matrix
  /// before elimination); NaN is refused. Returns the column of the first pivot refused,
  /// p when none is; `negatief` receives the count of negative pivots before it.
  std::size_t Elimineer(std::size_t p, const double* diagonaal, double relatieveGrens, std::size_t& negatief);

 private:
  std::size_t Plaats(std::size_t j) const;
  /// The terms of columns c0 … c1 − 1 (one panel's) from row c0 down, less the product of
  /// rows c0 … m − 1 of columns b0 … b1 − 1 (one panel's, eliminated) with D and the
  /// transpose of their rows c0 … c1 − 1.
  void Bijwerken(std::size_t b0, std::size_t b1, std::size_t c0, std::size_t c1);

  GetallenBlok f_;
  std::size_t grootste_ = 0, m_ = 0;
  std::vector<double> w_;  // rows of L·D for one product
};

/// The children of every supernode (parents `ouder`, s itself for a root), ascending:
/// those of s at kind[begin[s] … begin[s + 1]).
struct SupernodeKinderen {
  std::vector<std::size_t> begin, kind;
  explicit SupernodeKinderen(const std::vector<std::size_t>& ouder);
};

/// The order in which a walk over the tree of supernodes (children before their parent)
/// takes them so that the stack of their update blocks stays lowest, children taken by
/// decreasing (highest stack of the child's subtree − its own block). `ouder[s]`: the
/// parent of supernode s, above s (s itself for a root); `rest[s]`: the terms of the
/// update block s leaves for its parent (0 for a root). The walk pushes the block of every
/// supernode after it and pops those of its children before it.
struct FrontVolgorde {
  std::vector<std::size_t> volgorde;  ///< the supernodes, one after the other
  std::size_t piek = 0;               ///< the most terms the stack holds in this walk
};
/// Throws std::logic_error when a parent is not above its child.
FrontVolgorde KiesFrontVolgorde(const std::vector<std::size_t>& ouder, const std::vector<std::size_t>& rest);

/// Sets `termen` terms from p on to 0, on `delen` threads when they are many (a block whose
/// pages are touched for the first time is zeroed by the system page by page as well).
void NulOpDraden(double* p, std::size_t termen, unsigned delen);

/// Runs werk(j0, j1) over the columns [0, m) of a lower triangle in `delen` parts of about
/// equal area, on threads of their own (the passes over a front's memory, which one thread
/// cannot keep up with); one part, or a triangle of fewer than 512 columns, here.
void OverDriehoekKolommen(std::size_t m, unsigned delen, const std::function<void(std::size_t, std::size_t)>& werk);

#pragma once
// What a natural-frequency analysis needs of a frame, as the static solvers form it: the
// elements with their stiffness (the StelselElementen of the linear core, hinge codes, end
// springs, shear deformation, offsets and bedding included), for each element how its two
// ends move with its nodes and what its mass is made of, the node positions of the
// renumbering, and how every equation is held (supports and node springs). The solvers
// build it (BouwStijfheidsStelsel2D, BouwStijfheidsStelsel3D); the analysis (dynamics/)
// adds the masses and solves the eigenproblem. Neither needs the other's code.
//
// Equation of node n (1-based), direction c: d·(positie[n] − 1) + c, as in the linear
// core. Units are the model's: forces F, lengths L, rotations in radians.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "numerics/lineairstelsel.h"

class BandMatrix;

/// What the mass of one bar needs: its length and section along it, and how its ends move
/// with its nodes.
struct StaafMassaGegevens {
  double L = 0;          ///< length between the bar ends [L]
  double AI = 0, AJ = 0; ///< section area at end I and at end J [L²] (equal when prismatic)
  double Ip = 0;         ///< polar moment of the section [L⁴] (rotary mass of twist, 3D); 0 none
  double rho = 0;        ///< specific mass as the model holds it [kg/m³; lb/in³ weight]
  /// The end displacements of the bar in its own axes from the displacements of its nodes
  /// as the system numbers them (node axes), 2d × 2d row-major: per end the translations
  /// along the bar axes x, y (, z) and the rotations (2D: the slope of the bar's bending
  /// line at that end; 3D: about x, y, z, the bending ones the slopes of its bending lines
  /// with the signs of the member axes). Rigid offsets, roll axes, hinges and end springs
  /// are in it: a hinged end's slope is that of the bar's own bending line.
  std::vector<double> T;
};

/// The elements of an eigen analysis: the stiffness of the linear core, and the mass data.
class EigenElementen : public StelselElementen {
 public:
  /// The mass data of slot e (only called for slots that take part).
  virtual StaafMassaGegevens Massa(std::size_t e) const = 0;
};

/// The stiffness system of a frame without loads, for the analyses that reuse the static
/// stiffness.
struct StijfheidsStelsel {
  virtual ~StijfheidsStelsel() = default;
  int vrijheden = 0;                ///< d per node: 3 (plane) or 6 (space)
  int aantalKnopen = 0;
  std::vector<int> positie;         ///< [node] its position 1 … N; element 0 unused
  /// [equation] how it is held: prescribed (any value: the analysis fixes it) or a spring.
  std::vector<Randvoorwaarde> randvoorwaarden;
  /// [node] the angle [rad] of the node's first axis with global X (2D roll supports; 0
  /// elsewhere); empty in 3D, where every node has the global axes.
  std::vector<double> knoopAsHoek;
  /// The nodes inside members (1-based), in the order a sparse factor best eliminates
  /// them first: each member's chain of inner nodes from one end, the twist bubbles before
  /// them (StelselOpties::eerst). Empty: none (a frame as entered).
  std::vector<int> binnenKnopen;
  /// The elements; owned by the solver's implementation, valid as long as this object.
  virtual const EigenElementen& Elementen() const = 0;

  std::size_t Vergelijking(int knoop, int richting) const {
    return static_cast<std::size_t>(vrijheden) * static_cast<std::size_t>(positie[knoop] - 1) +
           static_cast<std::size_t>(richting);
  }
};

/// The equations of an analysis on a stiffness system: the free ones (not prescribed) in
/// the order of the renumbering, and the band they need.
struct VrijeVergelijkingen {
  std::vector<long> vrij;  ///< [system equation] its free index, −1 when prescribed
  std::size_t n = 0;       ///< count of free equations
  std::size_t W = 1;       ///< band row width over the free equations
};

/// The positions (0-based) of `s.binnenKnopen`, for StelselOpties::eerst.
std::vector<std::size_t> EerstTeElimineren(const StijfheidsStelsel& s);

/// Numbers the free equations of `s`.
VrijeVergelijkingen NummerVrij(const StijfheidsStelsel& s);

/// The row width of the band of all equations of `s`, the prescribed ones included (the
/// node positions of its renumbering): the band a LineairStelsel of `s` compares with its
/// sparse factor.
std::size_t BandBreedteAlle(const StijfheidsStelsel& s);

/// The free indices of the 2d equations of element e (−1 for a prescribed one).
std::vector<long> ElementIndices(const StijfheidsStelsel& s, const VrijeVergelijkingen& v, std::size_t e);

/// Adds `schaal` times the symmetric element matrix `K` (order q.size(), row-major) at the
/// free indices `q` of a matrix with Tel(i, j, x) for i ≤ j (a band, or a sparse store).
template <class Matrix>
void TelOp(Matrix& B, const std::vector<long>& q, const double* K, double schaal) {
  const std::size_t n = q.size();
  for (std::size_t i = 0; i < n; ++i) {
    if (q[i] < 0) continue;
    for (std::size_t j = 0; j < n; ++j) {
      if (q[j] < q[i] || (q[j] == q[i] && j != i)) continue;
      const double x = K[n * i + j];
      if (x != 0.0) B.Tel(static_cast<std::size_t>(q[i]), static_cast<std::size_t>(q[j]), schaal * x);
    }
  }
}

class IjleSymmetrischeMatrix;

/// K over the free equations (the elements and the node springs), times `schaal`, added
/// into `K` (a band n × W of `v`, or the sparse pattern of `s` and `v`).
void BouwStijfheid(BandMatrix& K, const StijfheidsStelsel& s, const VrijeVergelijkingen& v, double schaal);
void BouwStijfheid(IjleSymmetrischeMatrix& K, const StijfheidsStelsel& s, const VrijeVergelijkingen& v,
                   double schaal);

/// xᵀ·A·x summed in extended precision, with the sum of the magnitudes of its terms and
/// their count: |computed − exact| ≤ (termen + 2)·ε·grootte, ε the unit roundoff of
/// long double (for the matrix as stored).
struct KwadratischeVorm {
  long double waarde = 0;
  long double grootte = 0;
  std::size_t termen = 0;
  /// The bound above on the rounding of `waarde`.
  long double Afronding() const;
  /// Adds the term a·xᵢ·xⱼ of the form (twice when off the diagonal), every product and
  /// sum in long double.
  void Tel(double a, double xi, double xj, bool diagonaal) {
    if (a == 0.0) return;
    long double t = static_cast<long double>(a) * xi * xj;
    if (!diagonaal) t *= 2;
    waarde += t;
    grootte += t < 0 ? -t : t;
    ++termen;
  }
};

/// A symmetric matrix over the free equations of a stiffness system, stored sparse in the
/// pattern its elements reach (no band): for every row i the terms (i, j), j ≥ i, of the
/// free equations an element couples to i, ascending. For the matrices that change from
/// case to case beside a fixed stiffness (the geometric stiffness of a buckling analysis):
/// the pattern is made once, the values set to 0 and added again per case.
class IjleSymmetrischeMatrix {
 public:
  IjleSymmetrischeMatrix() = default;
  /// The pattern of the elements of `s` that take part, over the free equations of `v`;
  /// every term 0. Throws std::bad_alloc.
  IjleSymmetrischeMatrix(const StijfheidsStelsel& s, const VrijeVergelijkingen& v);

  std::size_t n() const { return begin_.empty() ? 0 : begin_.size() - 1; }
  /// Stored terms (the diagonal and the upper triangle).
  std::size_t Termen() const { return kolom_.size(); }
  /// Memory the matrix takes [bytes].
  std::uint64_t Bytes() const;

  void Nul();
  /// Adds x to (i, j), i ≤ j. Precondition: (i, j) lies in the pattern.
  void Tel(std::size_t i, std::size_t j, double x);
  /// The largest magnitude of a term.
  double Grootste() const;
  /// y = A·x over the n equations (y is overwritten), the terms of each row taken from
  /// left to right and the rows in order, as a band product of the same matrix does.
  void Vermenigvuldig(const double* x, double* y) const;
  /// Adds `schaal` times every stored term to the band `B` (n × W; the pattern lies in
  /// its width).
  void TelOpBand(BandMatrix& B, double schaal) const;
  /// xᵀ·A·x over the n equations.
  KwadratischeVorm Vorm(const double* x) const;
  /// `f(i, j, x)` for every stored term (i, j), i ≤ j, row by row, left to right.
  template <class F>
  void VoorElkeTerm(F f) const {
    for (std::size_t i = 0; i + 1 < begin_.size(); ++i)
      for (std::size_t t = begin_[i]; t < begin_[i + 1]; ++t) f(i, kolom_[t], waarde_[t]);
  }

 private:
  std::vector<std::size_t> begin_;   // n + 1 entries
  std::vector<std::size_t> kolom_;
  std::vector<double> waarde_;
};

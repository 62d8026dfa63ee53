#pragma once
// The discs (plane-stress walls) in a 2D static run: the six-node triangles of the coupled
// meshes (solver2d/schijfkoppeling2d.h) as stiffness of the frame's linear system
// (`SchijfElementen2D`). A disc adds stiffness only, no load.
//
// The system takes elements of two nodes with three degrees of freedom each; a triangle's
// 12 × 12 matrix is written as the sum of one such element per pair of its six nodes: the
// pair carries the two off-diagonal 2 × 2 blocks, and each node's diagonal block rides on
// one pair. Assembled, the pairs give every coefficient of the triangle exactly once, and
// the end forces they leave at a supported node add up to the disc's share of its reaction.
// Disc nodes are nodes N + 1 … N + D of the run (N the frame nodes); their rotation is
// held, as is the rotation of a frame node that only discs touch.
//
// Units: the model's F and L.

#include <array>
#include <cstddef>
#include <memory>
#include <vector>

#include "numerics/lineairstelsel.h"
#include "solver2d/driehoek6.h"

class Model;

/// Discs take part in the model's 2D calculation: `SchijvenBerekenen` and a disc.
bool SchijvenDoenMee(const Model& m);

/// The calculation refuses the discs: the first disc (from 1) without a mesh, or whose
/// properties have no material matrix (thickness or E not above 0, ν not in [0, ½)); 0 when
/// every disc can be calculated. `reden` says which: 1 no mesh, 2 properties.
int SchijfNietTeBerekenen(const Model& m, int& reden);

class SchijfElementen2D {
 public:
  /// The triangles of the coupled model `m` (`AantalSchijfKnopen` set) for a run of
  /// `frameKnopen` frame nodes with node axes `knoopAsHoek` [node] (β of a roll support).
  SchijfElementen2D(const Model& m, int frameKnopen, const std::vector<double>& knoopAsHoek);

  int AantalKnopen() const { return D_; }  ///< disc nodes
  std::size_t AantalDriehoeken() const { return tri_.size(); }
  /// The six run nodes (1-based) of triangle t.
  const std::array<int, 6>& Driehoek(std::size_t t) const { return tri_[t]; }
  /// Coordinates of run node n [L] (frame node or disc node).
  std::array<double, 2> Punt(int n) const;
  /// The largest position difference of two nodes of one triangle.
  int HalveBandBreedte(const std::vector<int>& positie) const;
  /// Frame nodes ([node], 1-based) that a triangle touches.
  const std::vector<char>& FrameKnoopInSchijf() const { return inSchijf_; }

  // The pair elements.
  std::size_t AantalParen() const { return paar_.size(); }
  std::array<int, 2> PaarKnopen(std::size_t e) const;
  /// The 6 × 6 matrix of pair e in the axes of its nodes, row-major.
  void PaarMatrix(std::size_t e, double* K) const;

 private:
  struct Paar {
    std::uint32_t t;
    std::uint8_t a, b;        // local nodes, a < b
    bool diagA, diagB;        // the pair carries node a's (b's) diagonal block
  };
  int N_ = 0, N0_ = 0, D_ = 0;
  const Model& m_;
  std::vector<std::array<int, 6>> tri_;
  std::vector<Mat12> K_;
  std::vector<Paar> paar_;
  std::vector<char> inSchijf_;
  std::vector<double> beta_;
};

/// The bars (slots 0 … S − 1) followed by the pair elements of the discs.
class StavenEnSchijven2D : public StelselElementen {
 public:
  StavenEnSchijven2D(const StelselElementen& staven, const SchijfElementen2D& schijven)
      : staven_(staven), schijven_(schijven) {}
  std::size_t Aantal() const override { return staven_.Aantal() + schijven_.AantalParen(); }
  bool DoetMee(std::size_t e) const override { return e < staven_.Aantal() ? staven_.DoetMee(e) : true; }
  std::array<int, 2> Knopen(std::size_t e) const override {
    return e < staven_.Aantal() ? staven_.Knopen(e) : schijven_.PaarKnopen(e - staven_.Aantal());
  }
  void Matrices(std::size_t e, double* K, double* KE) const override;

 private:
  const StelselElementen& staven_;
  const SchijfElementen2D& schijven_;
};

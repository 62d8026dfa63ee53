// The part that the graphical inputs of the plane and the space frame share, run for both
// dimensions: the copy of bar properties by drag and drop.

#include "geometry/geometrieinvoer.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "model/model.h"
#include "plot2d/geometrieinvoer2d.h"
#include "plot3d/geometrieinvoer3d.h"
#include "support/modelbouwer2d.h"
#include "support/modelbouwer3d.h"

namespace geometrieinvoer_test {
namespace {

// Three nodes along X and two bars of different sections; bar 1 has a hinge and an offset.
struct Vlak {
  using Invoer = GeometrieInvoer2D;
  static Model TweeStaven() {
    kvtest::ModelBouwer2D b;
    for (int k = 0; k < 3; ++k) b.Knoop(4.0 * k, 0);
    b.Staaf(1, 2, 2e8, 0.01, 1e-4);
    b.Staaf(2, 3, 3e7, 0.02, 2e-4);
    b.m.StaafAansluitingen[0].AanSluitStijfheid[2] = 0;
    b.m.Excentriciteiten[0][1] = 0.1;
    return b.m;
  }
  // The hinge row of bar `staaf` as text.
  static std::string Scharnier(const Model& m, int staaf) {
    std::string s;
    for (double k : m.StaafAansluitingen[static_cast<std::size_t>(staaf - 1)].AanSluitStijfheid)
      s += std::to_string(k) + ' ';
    return s;
  }
};

struct Ruimte {
  using Invoer = GeometrieInvoer3D;
  static Model TweeStaven() {
    kvtest3d::ModelBouwer3D b;
    for (int k = 0; k < 3; ++k) b.Knoop(4.0 * k, 0, 0);
    b.Staaf(1, 2, 2e8, 8e7, 0.01, 1e-5, 1e-4, 1e-4);
    b.Staaf(2, 3, 3e7, 1e7, 0.02, 2e-5, 2e-4, 2e-4);
    b.Scharnier(1, 'V', '3');
    b.m.Excentriciteiten[0][1] = 0.1;
    return b.m;
  }
  static std::string Scharnier(const Model& m, int staaf) {
    const SC3DPR& c = m.Scharniercodes3D[static_cast<std::size_t>(staaf - 1)];
    return {c.IKnoop, c.JKnoop};
  }
};

template <class Dim>
class GedeeldeInvoer : public ::testing::Test {};

using Dimensies = ::testing::Types<Vlak, Ruimte>;
TYPED_TEST_SUITE(GedeeldeInvoer, Dimensies);

// Bar 2's properties on bar 1: every property row equal, its nodes, hinges and offsets as
// they were; a bar onto itself or onto no bar copies nothing.
TYPED_TEST(GedeeldeInvoer, EigenschappenKopieLaatKnopenScharnierenEnExcentriciteiten) {
  using Invoer = typename TypeParam::Invoer;
  Model m = TypeParam::TweeStaven();
  const std::string scharnier = TypeParam::Scharnier(m, 1);
  const std::vector<double> excentriciteit = m.Excentriciteiten[0];
  ASSERT_NE(m.StEig.SE[0], m.StEig.SE[1]);
  ASSERT_TRUE(Invoer::KopieerStaafEigenschappen(m, 2, 1));
  EXPECT_EQ(m.StEig.SE[0], m.StEig.SE[1]);
  EXPECT_EQ(TypeParam::Scharnier(m, 1), scharnier);
  EXPECT_EQ(m.Excentriciteiten[0], excentriciteit);
  EXPECT_EQ(m.StaafKnopen[0], (std::array<int, 2>{1, 2}));
  const Model voor = m;
  EXPECT_FALSE(Invoer::KopieerStaafEigenschappen(m, 1, 1));
  EXPECT_FALSE(Invoer::KopieerStaafEigenschappen(m, 1, 3));
  EXPECT_FALSE(Invoer::KopieerStaafEigenschappen(m, 0, 1));
  EXPECT_EQ(m.StEig.SE, voor.StEig.SE);
}

}  // namespace
}  // namespace geometrieinvoer_test

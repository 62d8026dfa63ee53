// The 3D spring and mass tables without a window: the checks of their OK.

#include <gtest/gtest.h>

#include "core/localizer.h"
#include "input3d/massatabel3d.h"
#include "input3d/verentabel3d.h"
#include "support/modelbouwer3d.h"

// A namespace of its own: the test program compiles several test files as one.
namespace verenmassas3d_test {

namespace {

std::string T(int n) { return TResourceLocalizer::Tekst(20000, n); }

kvtest3d::ModelBouwer3D VijfKnopen() {
  kvtest3d::ModelBouwer3D b;
  for (int k = 0; k < 5; ++k) b.Knoop(k, 0, 0);
  return b;
}

TEST(Verentabel3D, ControlesVanOK) {
  auto b = VijfKnopen();
  b.Veer(2, {1, 2, 3, 4, 5, 6});
  b.Veer(0, {1, -1, 0, 0, -2, 0});  // node 0 and two negative stiffnesses: three messages
  b.Veer(9, {0, 0, 0, 0, 0, 0});    // not reached: rows after the first refusal are not tested
  EXPECT_EQ(ControleerVeren3D(b.m, 20000),
            (std::vector<std::string>{T(2937) + "2" + T(2938), T(2937) + "2" + T(2939) + "3" + T(2940),
                                      T(2937) + "2" + T(2939) + "6" + T(2940)}));
  b.m.VerendeKnopen.KnNr[2] = 5;
  b.m.VerendeKnopen.Veerstijfh[2] = {0, 1, 0, 0, 0, 0, 0};
  EXPECT_EQ(ControleerVeren3D(b.m, 20000).size(), 1u);  // row 3 is read now: node 9
  EXPECT_EQ(ControleerVeren3D(b.m, 20000)[0], T(2937) + "3" + T(2938));
}

TEST(Verentabel3D, StijveVeerEnGroteVeer) {
  auto b = VijfKnopen();
  b.Veer(1, {VrijeWaarde, 1e20, 0, 0, 0, 0});
  EXPECT_EQ(Veer3DCelTekst(b.m, 1, 2, 20000), T(2936));
  EXPECT_EQ(Veer3DCelTekst(b.m, 1, 3, 20000), " 1.0000E+20");
  EXPECT_TRUE(SchrijfVeer3DCel(b.m, 1, 4, " f", 20000));
  EXPECT_EQ(b.m.VerendeKnopen.Veerstijfh[1][3], VrijeWaarde);
  EXPECT_FALSE(SchrijfVeer3DCel(b.m, 1, 1, "6", 20000));  // no node 6
  EXPECT_EQ(Veer3DCelFout(b.m, 1, 1, "Node no.", "6", 20000),
            "Line 1, Node no.: \"6\" is not between 1 and 5. The input has not been accepted.");
  EXPECT_EQ(ZetAantalVeren3D(b.m, 9), 5);  // never more springs than nodes
}

TEST(Massatabel3D, NegatieveMassaStoptNegatieveTraagheidPerKnoop) {
  auto b = VijfKnopen();
  b.m.KnoopMassas.assign(5, std::vector<double>(4, 0.0));
  b.m.KnoopMassas[1] = {1, 0, -1, -1};  // node 2: one message for the node
  b.m.KnoopMassas[4] = {1, -1, 0, 0};   // node 5
  EXPECT_EQ(ControleerMassas3D(b.m, 20000), (std::vector<std::string>{T(1593) + "2", T(1593) + "5"}));
  b.m.KnoopMassas[2] = {-3, 0, 0, 0};  // node 3: the checking ends there
  EXPECT_EQ(ControleerMassas3D(b.m, 20000), (std::vector<std::string>{T(1593) + "2", T(1592) + "3"}));
}

}  // namespace

}  // namespace verenmassas3d_test

#include "geometry/staafinlijn.h"

#include <gtest/gtest.h>

#include <vector>

#include "model/model.h"
#include "model/modeltypes.h"

namespace {

/// Reinforced 2D bars 1: node 1 → 2 and 2: node 2 → 3 along X (length 5 each); node 2 is
/// free. `yVer` lifts node 3 off the line.
Model TweeStaven2D(double yVer = 0.0) {
  Model m;
  m.AantalKnopen = 3;
  m.KnoopCoordinaten = {{0, 0}, {5, 0}, {10, yVer}};
  m.Opleggingen.assign(4, {VrijeWaarde, VrijeWaarde, VrijeWaarde});
  m.AantalStaven = 2;
  m.StaafKnopen = {{1, 2}, {2, 3}};
  m.StEig.WapeningsStaaf = {true, true};
  m.StEig.PrismatischeStaaf = {false, false, false};
  m.StEig.MomentShifted = {true, true};
  return m;
}

void ExpectInLijn(const StaafInLijn& r, bool gevonden, int volgende, int vorige) {
  EXPECT_EQ(r.Gevonden, gevonden);
  EXPECT_EQ(r.Volgende, volgende);
  EXPECT_EQ(r.Vorige, vorige);
}

TEST(ZoekStaafInLijn2D, EenStaafVindtNiets) {
  Model m = TweeStaven2D();
  m.AantalStaven = 1;
  ExpectInLijn(ZoekStaafInLijn2D(m, 1), false, -1, -1);
}

TEST(ZoekStaafInLijn2D, VervolgOverVrijeKnoop) {
  Model m = TweeStaven2D();
  ExpectInLijn(ZoekStaafInLijn2D(m, 1), true, 2, -1);
  // From bar 2 the partner starts nowhere at bar 2's ends; the second search finds bar 1,
  // whose node J is the joint.
  ExpectInLijn(ZoekStaafInLijn2D(m, 2), true, -1, 1);
  m.StEig.MomentShifted[1] = false;  // the second search only runs for a bar still marked
  ExpectInLijn(ZoekStaafInLijn2D(m, 2), false, -1, -1);
}

TEST(ZoekStaafInLijn2D, VerbindingMoetVrijZijn) {
  {
    Model m = TweeStaven2D();
    m.Opleggingen[2][2] = 0;  // rotation prescribed at the joint
    ExpectInLijn(ZoekStaafInLijn2D(m, 1), false, 2, -1);
  }
  {
    Model m = TweeStaven2D();
    m.AantalVerendeKnopen = 1;
    m.VerendeKnopen.KnNr = {0, 2};
    ExpectInLijn(ZoekStaafInLijn2D(m, 1), false, 2, -1);
  }
  {
    Model m = TweeStaven2D();
    m.AantalKnopen = 4;
    m.KnoopCoordinaten.push_back({5, 5});
    m.AantalStaven = 3;
    m.StaafKnopen.push_back({2, 4});  // a third bar at the joint
    ExpectInLijn(ZoekStaafInLijn2D(m, 1), false, 2, -1);
  }
}

TEST(ZoekStaafInLijn2D, ToleratieEenDuizendsteVanDeLengte) {
  ExpectInLijn(ZoekStaafInLijn2D(TweeStaven2D(0.004), 1), true, 2, -1);
  ExpectInLijn(ZoekStaafInLijn2D(TweeStaven2D(0.006), 1), false, 2, -1);
}

TEST(ZoekStaafInLijn2D, AlleenGewapendeStavenZonderDoorsnedeEigenschappen) {
  Model m = TweeStaven2D();
  m.StEig.PrismatischeStaaf[2] = true;  // bar 2 given by section properties
  ExpectInLijn(ZoekStaafInLijn2D(m, 1), false, -1, -1);
  m.StEig.PrismatischeStaaf[2] = false;
  m.StEig.WapeningsStaaf[1] = false;
  ExpectInLijn(ZoekStaafInLijn2D(m, 1), false, -1, -1);
}

TEST(ZoekStaafInLijn2D, OnbestaandeKnopenGevenNiets) {
  Model m = TweeStaven2D();
  m.StaafKnopen[0] = {1, 0};
  ExpectInLijn(ZoekStaafInLijn2D(m, 1), false, -1, -1);
  m.StaafKnopen[0] = {1, 2};
  m.StaafKnopen[1] = {2, 9};  // the candidate's far end does not exist
  ExpectInLijn(ZoekStaafInLijn2D(m, 1), false, 2, -1);
}

TEST(ZoekStaafInLijn2D, ExcentrischeEinden) {
  Model m = TweeStaven2D(0.5);
  m.Excentriciteiten = {{0, 0, 0, 0}, {0, 0, 0, -0.5}};  // moves node 3's end back on the line
  ExpectInLijn(ZoekStaafInLijn2D(m, 1), true, 2, -1);
}

/// 3D members 1: node 1 → 2 and 2: node 2 → 3; node 2 free.
Model TweeStaven3D(std::vector<double> k1, std::vector<double> k2, std::vector<double> k3) {
  Model m;
  m.AantalKnopen = 3;
  m.KnoopCoordinaten = {k1, k2, k3};
  m.Opleggingen.assign(4, std::vector<double>(6, VrijeWaarde));
  m.AantalStaven = 2;
  m.StaafKnopen = {{1, 2}, {2, 3}};
  m.StEig.MomentShifted = {true, true};
  return m;
}

TEST(ZoekStaafInLijn3D, ToleratieIsNulTolerantie) {
  ExpectInLijn(ZoekStaafInLijn3D(TweeStaven3D({0, 0, 0}, {4, 0, 0}, {8, 0, 0}), 1), true, 2, -1);
  ExpectInLijn(ZoekStaafInLijn3D(TweeStaven3D({0, 0, 0}, {4, 0, 0}, {8, 0, 1e-9}), 1), false, 2,
               -1);
  // Members without an X extent: the far end's distance from the line decides.
  ExpectInLijn(ZoekStaafInLijn3D(TweeStaven3D({1, 0, 0}, {1, 0, 3}, {1, 0, 7}), 1), true, 2, -1);
  ExpectInLijn(ZoekStaafInLijn3D(TweeStaven3D({1, 0, 0}, {1, 0, 3}, {1, 1e-9, 7}), 1), false, 2,
               -1);
}

TEST(ZoekStaafInLijn3D, ElkeStaafIsKandidaatMaarDeVerbindingMoetVrijZijn) {
  Model m = TweeStaven3D({0, 0, 0}, {4, 0, 0}, {8, 0, 0});
  m.StEig.PrismatischeStaaf = {true, true, true};  // no filter in 3D
  ExpectInLijn(ZoekStaafInLijn3D(m, 1), true, 2, -1);
  m.Opleggingen[2][5] = 0;  // a rotation about Z prescribed at the joint
  ExpectInLijn(ZoekStaafInLijn3D(m, 1), false, 2, -1);
}

}  // namespace

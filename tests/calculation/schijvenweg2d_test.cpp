// Discs on the 2D static roads: the linear and the non-linear road couple the meshes in
// their own copy and calculate with them; a disc without a mesh or without a material
// matrix is refused before anything is written.
#include "calculation/schijvenweg2d.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "calculation/berekeningsweg.h"
#include "core/instellingen.h"
#include "core/opnameshell.h"
#include "geometry/schijfnet.h"
#include "solver2d/berekening2d.h"
#include "support/modelbouwer2d.h"
#include "support/testhulp.h"
#include "texts/localizer.h"

// A namespace of its own: the test program compiles several test files as one.
namespace schijvenweg2d_test {

namespace {

/// A portal 4 × 3 with an infill wall, a sway load of 10 at the top left.
Model Portaal(bool schijf) {
  kvtest::ModelBouwer2D b(1);
  b.m.StatischeBerekening = true;
  const int n1 = b.Knoop(0, 0), n2 = b.Knoop(4, 0), n3 = b.Knoop(4, 3), n4 = b.Knoop(0, 3);
  b.Staaf(n1, n4, 2e8, 0.005, 5e-5);
  b.Staaf(n4, n3, 2e8, 0.005, 5e-5);
  b.Staaf(n2, n3, 2e8, 0.005, 5e-5);
  b.Inklemming(n1);
  b.Inklemming(n2);
  b.KnoopLast(1, n4, 10, 0, 0);
  b.m.AantalKnoopBelastingen[0] = 1;
  if (schijf) {
    Model& m = b.m;
    m.SchijvenBerekenen = true;
    m.AantalSchijven = 1;
    m.SchijfKnopen = {{5, {n1, n2, n3, n4, n1}}};
    m.SchijfGaten.resize(1);
    m.SchijfNetten.resize(1);
    m.SchijfNetFijnheid = {3};
    m.SchijfNetAanStaven = {true};
    m.SchijfEigenschappen = {{3e7, 0.2, 0.2, 0}};
    EXPECT_EQ(MeshSchijf(m, 1), 0);
  }
  return b.m;
}

Instellingen Plat() {
  Instellingen s;
  s.RTFUitvoer = false;
  return s;
}

BerekeningsOpdracht Opdracht(const std::string& uitvoer) {
  BerekeningsOpdracht o;
  o.UitvoerFile = uitvoer;
  return o;
}

TEST(SchijvenWeg2D, LineaireEnNietLineaireWegRekenenMetDeSchijf) {
  kvtest::TijdelijkeMap map;
  for (bool nietLineair : {false, true}) {
    SCOPED_TRACE(nietLineair);
    Model m = Portaal(true), kaal = Portaal(false);
    m.GeometrischNietLineair2D = kaal.GeometrischNietLineair2D = nietLineair;
    const Model voor = m;
    OpnameShell shell;
    const auto u = Berekeningsweg().VoerUit(m, Opdracht(map.bestand("wand.kvu")), Plat(), shell);
    ASSERT_EQ(u.Afloop, BerekeningsAfloop::Gereed) << (shell.Teksten().empty() ? "" : shell.Teksten()[0]);
    const auto& r = *u.Resultaten.Statisch2D;
    ASSERT_TRUE(r.RekenModel);
    EXPECT_GT(r.RekenModel->AantalStaven, 3);  // the frame split at the mesh points
    EXPECT_GT(r.AantalSchijfKnopen, 0);
    EXPECT_EQ(m.AantalStaven, voor.AantalStaven);  // the user's model stays as it was
    EXPECT_EQ(m.AantalKnopen, voor.AantalKnopen);
    EXPECT_NEAR(r.OplegReactie(0, 1)[0] + r.OplegReactie(0, 2)[0], -10, 1e-6);
    OpnameShell s2;
    const auto k = Berekeningsweg().VoerUit(kaal, Opdracht(map.bestand("kaal.kvu")), Plat(), s2);
    ASSERT_EQ(k.Afloop, BerekeningsAfloop::Gereed);
    EXPECT_LT(r.Verplaatsing(0, 4)[0], k.Resultaten.Statisch2D->Verplaatsing(0, 4)[0] / 20);
    // Only the run that coupled a mesh has a model for the geometry window and its notice.
    EXPECT_EQ(GekoppeldSchijfModel(u.Resultaten), r.RekenModel);
    EXPECT_EQ(GekoppeldSchijfModel(k.Resultaten), nullptr);
  }
}

TEST(SchijvenWeg2D, SchijfZonderNetOfMateriaalWordtGeweigerd) {
  kvtest::TijdelijkeMap map;
  struct Geval {
    const char* naam;
    void (*zet)(Model&);
    bool netMelding;
  };
  const Geval gevallen[] = {
      {"geen net", [](Model& m) { m.SchijfNetten[0].NumberOfTriangles = 0; }, true},
      {"Poisson 0.5", [](Model& m) { m.SchijfEigenschappen[0].Poisson = 0.5; }, false},
      {"geen dikte", [](Model& m) { m.SchijfEigenschappen[0].Dikte = 0; }, false},
  };
  for (const auto& g : gevallen) {
    SCOPED_TRACE(g.naam);
    Model m = Portaal(true);
    g.zet(m);
    OpnameShell shell;
    const auto u = Berekeningsweg().VoerUit(m, Opdracht(map.bestand("fout.kvu")), Plat(), shell);
    EXPECT_NE(u.Afloop, BerekeningsAfloop::Gereed);
    ASSERT_FALSE(shell.Berichten().empty());
    if (g.netMelding) {
      EXPECT_EQ(shell.Berichten().back().tekst, "Triangulation of mesh does not succeed (Wall no. 1)");
    }
    EXPECT_FALSE(std::filesystem::exists(map.bestand("fout.kvu")));
  }
}

}  // namespace

}  // namespace schijvenweg2d_test

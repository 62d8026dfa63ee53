// The input checks that keep numbers the calculation cannot carry, and calculations that
// cannot give an answer, from starting: coordinates, node loads, combination factors and
// the ground acceleration too large for the products formed of them (refused with the
// value and its row, not left to overflow into "not a number"), a 3D frequency or
// earthquake run without mass, and a 3D bar without shear modulus. Each case is a small
// model file under tests/data read as the user would open it; beside it the sound model it
// was made from passes.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <limits>
#include <string>
#include <vector>

#include "checks/controleinvoer2d.h"
#include "checks/controleinvoer3d.h"
#include "core/instellingen.h"
#include "core/opnameshell.h"
#include "files/settingsstore.h"
#include "model/model.h"
#include "model/sessie.h"
#include "modelfiles/invoerbestand2d.h"
#include "modelfiles/invoerbestand3d.h"
#include "numbers/format.h"
#include "support/modelbouwer3d.h"
#include "support/testhulp.h"
#include "texts/localizer.h"

// A namespace of its own: the test program compiles several test files as one.
namespace grenswaarden_test {

namespace {

std::string T(int n) { return TResourceLocalizer::Tekst(20000, n); }

/// The model of a fixture file, read as the main window reads it.
Model LeesModel(const std::string& naam) {
  kvtest::TijdelijkeMap map;
  SetSettingsFile(map.bestand("instellingen.ini"));
  Model m;
  Instellingen in;
  Sessie sessie;
  OpnameShell shell;
  bool fout = true;
  const bool drieD = naam.ends_with(".k3i");
  const bool gelezen = drieD ? LeesInvoer3D(m, kvtest::TestData(naam), fout, in, sessie, shell)
                             : LeesInvoer2D(m, kvtest::TestData(naam), fout, false, in, sessie, shell);
  SetSettingsFile("");
  EXPECT_TRUE(gelezen && !fout) << naam;
  return m;
}

/// The findings of the input check of `m`.
struct Uitkomst {
  bool fout;
  std::vector<std::string> regels;
};

Uitkomst Controleer(const Model& m) {
  Instellingen in;
  OpnameShell shell;
  const bool fout = m.ProgrammaModus == "Kalvo2D" ? ControleInvoer2D(m, in, shell).Fout
                                                  : ControleInvoer3D(m, in, shell).Fout;
  EXPECT_EQ(shell.OnverwachteVragen(), 0);
  return {fout, shell.InvoerFouten()};
}

bool Heeft(const std::vector<std::string>& regels, const std::string& regel) {
  return std::find(regels.begin(), regels.end(), regel) != regels.end();
}

std::string Alles(const std::vector<std::string>& regels) {
  std::string s;
  for (const auto& r : regels) s += r + "\n";
  return s;
}

TEST(GrensWaarden, ModelBestandenMetHunMelding) {
  const std::string grens = " is too large; its size may be at most 1E20.";
  struct Geval {
    const char* bestand;
    std::string melding;  ///< the finding
  };
  const Geval gevallen[] = {
      {"kvi/combinatiefactor_te_groot.kvi", "The combination factor 1E308 of load combination no. 1 is too large; "
                                            "its size may be at most 1E20."},
      {"kvi/knooplast_te_groot.kvi", "The node load Fy 1E300 on node 2 in base load case no. 1 is too large; its "
                                     "size may be at most 1E20."},
      {"kvi/coordinaat_te_groot.kvi", "The X-coordinate 1E200 of node 2 is too large; its size may be at most 1E20."},
      {"k3i/versnelling_te_groot.k3i", "The design ground acceleration agR 1E160 of the earthquake data is too "
                                       "large; its size may be at most 1E20."},
      {"k3i/aardbeving_zonder_massa.k3i", T(9280)},
      {"k3i/eigenfrequenties_zonder_massa.k3i", T(9279)},
      {"k3i/glijdingsmodulus_nul.k3i", T(9281) + StrExp(0.0, 10) + " ) of beam   1 is not right."},
  };
  for (const Geval& g : gevallen) {
    SCOPED_TRACE(g.bestand);
    const Uitkomst u = Controleer(LeesModel(g.bestand));
    EXPECT_TRUE(u.fout);
    // The one finding, and nothing beside it: the coordinates far away do not make every
    // node coincide with every other.
    ASSERT_EQ(u.regels.size(), 1u) << Alles(u.regels);
    EXPECT_EQ(u.regels[0], g.melding);
  }
}

TEST(GrensWaarden, DeGezondeModellenGaanDoor) {
  // The models the files above were made from: a 2D cantilever with two cases and a
  // combination, a 3D column with a mass at its top and an earthquake case.
  for (const char* bestand : {"kvi/grens_basis.kvi", "k3i/grens_basis.k3i"}) {
    SCOPED_TRACE(bestand);
    const Uitkomst u = Controleer(LeesModel(bestand));
    EXPECT_FALSE(u.fout) << Alles(u.regels);
  }
}

/// A 3D cantilever along X (node 2 free) with two base cases and a combination of both.
kvtest3d::ModelBouwer3D Uitkrager3D() {
  kvtest3d::ModelBouwer3D b(2);
  b.m.StatischeBerekening3D = true;
  b.Knoop(0, 0, 0);
  b.Knoop(4, 0, 0);
  b.Staaf(1, 2, 2.1e8, 8.1e7, 0.01, 2e-5, 1e-4, 1e-4);
  b.Inklemming(1);
  b.KnoopLast(1, 2, {0, 0, -10, 0, 0, 0});
  b.Combinatie({1, 2}, {1.35, 1.5});
  return b;
}

TEST(GrensWaarden, GrensEnNietEindigeWaardenIn3D) {
  // Up to the limit a value passes; above it, and any value that is not a finite number,
  // is refused with its row. The row of every table is named: node and direction of a
  // node load, axis and node of a coordinate, combination of a factor.
  const double inf = std::numeric_limits<double>::infinity(), nan = std::numeric_limits<double>::quiet_NaN();
  const std::string grens = " is too large; its size may be at most 1E20.";
  struct Geval {
    const char* naam;
    void (*zet)(Model&, double);
    double waarde;
    std::string melding;  ///< "" : nothing to report
  };
  auto last = [](Model& m, double x) { m.KnoopBelastingen[1][6 + 4] = x; };  // My at node 2, case 2
  auto coordinaat = [](Model& m, double x) { m.KnoopCoordinaten[1][2] = x; };  // Z of node 2
  auto factor = [](Model& m, double x) { m.CombinatieFactoren[0][1] = x; };
  const Geval gevallen[] = {
      {"last op de grens", last, 1e20, ""},
      {"last net erboven", last, -2e20, "The node load My -2E20 on node 2 in base load case no. 2 is too large; its "
                                        "size may be at most 1E20."},
      {"last oneindig", last, -inf, "The node load My on node 2 in base load case no. 2 is not a finite number."},
      {"coordinaat op de grens", coordinaat, -1e20, ""},
      {"coordinaat erboven", coordinaat, 1e21, "The Z-coordinate 1E21 of node 2 is too large; its size may be at "
                                               "most 1E20."},
      {"coordinaat geen getal", coordinaat, nan, "The Z-coordinate of node 2 is not a finite number."},
      {"factor op de grens", factor, 1e20, ""},
      {"factor erboven", factor, 1e300, "The combination factor 1E300 of load combination no. 1 is too large; its "
                                        "size may be at most 1E20."},
      {"factor geen getal", factor, nan, "The combination factor of load combination no. 1 is not a finite number."},
  };
  for (const Geval& g : gevallen) {
    SCOPED_TRACE(g.naam);
    kvtest3d::ModelBouwer3D b = Uitkrager3D();
    g.zet(b.m, g.waarde);
    const Uitkomst u = Controleer(b.m);
    if (g.melding.empty()) {
      EXPECT_FALSE(u.fout) << Alles(u.regels);
    } else {
      EXPECT_TRUE(u.fout);
      EXPECT_TRUE(Heeft(u.regels, g.melding)) << Alles(u.regels);
    }
  }
}

TEST(GrensWaarden, MassaVanEenDynamischeBerekeningIn3D) {
  // A frequency run takes any mass: a bar with a density or a node with a mass or a
  // rotational inertia. The earthquake case needs mass that moves along the axes: an
  // inertia alone is none. A density below 0 is wrong in itself.
  enum class Soort { Eigen, Aardbeving };
  struct Geval {
    const char* naam;
    Soort soort;
    double dichtheid;
    std::array<double, 4> knoopMassa;  ///< m, Jx, Jy, Jz of node 2
    std::string melding;
  };
  const Geval gevallen[] = {
      {"eigen zonder massa", Soort::Eigen, 0, {0, 0, 0, 0}, T(9279)},
      {"eigen met dichtheid", Soort::Eigen, 7850, {0, 0, 0, 0}, ""},
      {"eigen met knoopmassa", Soort::Eigen, 0, {500, 0, 0, 0}, ""},
      {"eigen met traagheid alleen", Soort::Eigen, 0, {0, 0, 0, 20}, ""},
      {"eigen met negatieve dichtheid", Soort::Eigen, -7850, {500, 0, 0, 0},
          "For a calculation of the Eigen-frequencies every beam needs a density been entered.At beam no. 1 the "
          "density is not right. Change this !!"},
      {"aardbeving met traagheid alleen", Soort::Aardbeving, 0, {0, 20, 20, 20}, T(9280)},
      {"aardbeving met dichtheid", Soort::Aardbeving, 7850, {0, 0, 0, 0}, ""},
  };
  for (const Geval& g : gevallen) {
    SCOPED_TRACE(g.naam);
    kvtest3d::ModelBouwer3D b = Uitkrager3D();
    b.m.StEig.SE[0][7] = g.dichtheid;
    b.m.KnoopMassas = {{0, 0, 0, 0}, {g.knoopMassa[0], g.knoopMassa[1], g.knoopMassa[2], g.knoopMassa[3]}};
    if (g.soort == Soort::Eigen) b.m.StatischeBerekening3D = false;
    else b.m.Aardbeving.Ingeschakeld = true;
    const Uitkomst u = Controleer(b.m);
    if (g.melding.empty()) {
      EXPECT_FALSE(u.fout) << Alles(u.regels);
    } else {
      EXPECT_TRUE(u.fout);
      ASSERT_EQ(u.regels.size(), 1u) << Alles(u.regels);
      EXPECT_EQ(u.regels[0], g.melding);
    }
  }
}

}  // namespace

}  // namespace grenswaarden_test

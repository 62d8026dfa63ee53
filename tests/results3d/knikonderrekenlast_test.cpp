// A structure whose critical load factor α_cr lies below 1 buckles before its design
// loads are reached: the numeric report says so beside the factor, and no bar of it is
// called "not decisive" for buckling, also a bar without compression. The model is a
// cantilever column under a top load of twice its Euler load (α_cr = 0.5 against
// π²EI/(4L²)) with an unloaded bar above the load; the same model at a quarter of the
// load (α_cr above 1) is reported as before, and pulled instead of pushed (no factor)
// with the words that say so instead of a number.
#include <gtest/gtest.h>

#include <algorithm>
#include <numbers>
#include <string>
#include <vector>

#include "core/instellingen.h"
#include "core/opnameshell.h"
#include "files/settingsstore.h"
#include "model/model.h"
#include "model/sessie.h"
#include "modelfiles/invoerbestand3d.h"
#include "results3d/numeriekrapport3d.h"
#include "results3d/rapport3d_testhulp.h"
#include "results3d/spanningsectie3d.h"
#include "support/rapporthulp.h"
#include "support/testhulp.h"
#include "texts/localizer.h"

// A namespace of its own: the test program compiles several test files as one.
namespace knikonderrekenlast_test {

namespace {

std::string T(int n) { return TResourceLocalizer::Tekst(20000, n); }

Model LeesKolom() {
  kvtest::TijdelijkeMap map;
  SetSettingsFile(map.bestand("instellingen.ini"));
  Model m;
  Instellingen in;
  Sessie sessie;
  OpnameShell shell;
  bool fout = true;
  EXPECT_TRUE(LeesInvoer3D(m, kvtest::TestData("k3i/knikt_onder_rekenlast.k3i"), fout, in, sessie, shell));
  SetSettingsFile("");
  EXPECT_FALSE(fout);
  return m;
}

/// The lines of the report of base case 1 with its three bars, and the factor found.
struct Rapport {
  std::vector<std::string> regels;
  double alfaCr = 0;
};

Rapport Schrijf(const Model& m, std::vector<std::string>* notities = nullptr) {
  const Resultaten3D r = kvtest3d::Bereken(m);
  NumeriekeUitvoerKeuze3D keuze = kvtest3d::Keuze({1}, {1, 2, 3}, 4);
  OpnameShell shell;
  EXPECT_TRUE(VulKritiekeFactoren3D(m, r, keuze, shell));
  if (notities) *notities = shell.Notities();
  Rapport uit;
  if (keuze.AlfaCr.size() != 1) return uit;
  uit.alfaCr = keuze.AlfaCr[0];
  uit.regels = kvtest3d::TekstRegels(UitvoerStaven3DTekst(m, r, kvtest::Opties(false), keuze, "kolom.k3i", kvtest3d::kDatum));
  return uit;
}

std::size_t Aantal(const std::vector<std::string>& regels, const std::string& regel) {
  return static_cast<std::size_t>(std::count(regels.begin(), regels.end(), regel));
}

TEST(KniktOnderRekenLast, DeFactorOnderEenStaatInHetRapport) {
  // The column: E = 2.1e8 kN/m², I = 1e-5 m⁴, clamped, loaded at 2 m: P_cr = π²EI/(4·2²)
  // = 1295.3 kN; P = 2000 kN.
  const Model m = LeesKolom();
  const double Pcr = std::numbers::pi * std::numbers::pi * 2.1e8 * 1e-5 / 16;
  const Rapport r = Schrijf(m);
  ASSERT_FALSE(r.regels.empty());
  ExpectRel(r.alfaCr, Pcr / 2000, 1e-2);
  ASSERT_LT(r.alfaCr, 1.0);
  // Beside the factor, once for the case; and once for each of the three bars instead of
  // "Buckling not decisive", which the unloaded bar 3 would otherwise get.
  EXPECT_EQ(Aantal(r.regels, T(9266)), 4u);
  EXPECT_EQ(Aantal(r.regels, T(5217)), 0u);
  const auto factor = std::find_if(r.regels.begin(), r.regels.end(),
                                   [](const std::string& l) { return l.rfind(T(5199), 0) == 0; });
  ASSERT_NE(factor, r.regels.end());
  ASSERT_NE(factor + 1, r.regels.end());
  EXPECT_EQ(*(factor + 1), T(9266));
}

TEST(KniktOnderRekenLast, BovenEenBlijftHetRapportZoals) {
  // A quarter of the load: α_cr = 4 · 0.648; no warning, and the unloaded bar is not
  // decisive for buckling.
  Model m = LeesKolom();
  m.KnoopBelastingen[0][6 * 2 + 2] /= 4;
  const Rapport r = Schrijf(m);
  ASSERT_FALSE(r.regels.empty());
  EXPECT_GT(r.alfaCr, 1.0);
  EXPECT_EQ(Aantal(r.regels, T(9266)), 0u);
  EXPECT_GE(Aantal(r.regels, T(5217)), 1u);
  // Pulled instead of pushed: no critical factor at all (−1), nothing buckles. The report
  // says so in words where the factor stands, no number; the notice at the end of the
  // analysis names the case.
  m.KnoopBelastingen[0][6 * 2 + 2] *= -1;
  std::vector<std::string> notities;
  const Rapport trek = Schrijf(m, &notities);
  ASSERT_FALSE(trek.regels.empty());
  EXPECT_EQ(trek.alfaCr, -1.0);
  EXPECT_EQ(Aantal(trek.regels, T(9266)), 0u);
  EXPECT_EQ(Aantal(trek.regels, T(9324)), 1u);
  EXPECT_EQ(std::count_if(trek.regels.begin(), trek.regels.end(),
                          [](const std::string& l) { return l.find("αcr,op =") != std::string::npos; }),
            0);
  EXPECT_EQ(notities, std::vector<std::string>{T(9325) + T(9262) + "1."});
  // A factor goes without that notice.
  Schrijf(LeesKolom(), &notities);
  EXPECT_TRUE(notities.empty());
}

TEST(KniktOnderRekenLast, EenFactorDieNietConvergeerdeStaatZoInHetRapport) {
  // Factors whose division of the bars stopped at its limit: the report says, beside the
  // factor, that the lowest may be too high; converged factors go without that line.
  const Model m = LeesKolom();
  const Resultaten3D r = kvtest3d::Bereken(m);
  NumeriekeUitvoerKeuze3D keuze = kvtest3d::Keuze({1}, {1, 2, 3}, 4);
  OpnameShell shell;
  ASSERT_TRUE(VulKritiekeFactoren3D(m, r, keuze, shell));
  EXPECT_TRUE(keuze.AlfaCrDeling.geconvergeerd);
  auto regels = [&] {
    return kvtest3d::TekstRegels(UitvoerStaven3DTekst(m, r, kvtest::Opties(false), keuze, "kolom.k3i", kvtest3d::kDatum));
  };
  EXPECT_EQ(Aantal(regels(), T(9323)), 0u);
  keuze.AlfaCrDeling.geconvergeerd = false;
  const std::vector<std::string> niet = regels();
  EXPECT_EQ(Aantal(niet, T(9323)), 1u);
  const auto factor =
      std::find_if(niet.begin(), niet.end(), [](const std::string& l) { return l.rfind(T(5199), 0) == 0; });
  ASSERT_NE(factor, niet.end());
  EXPECT_NE(std::find(factor, niet.end(), T(9323)), niet.end());
}

}  // namespace

}  // namespace knikonderrekenlast_test

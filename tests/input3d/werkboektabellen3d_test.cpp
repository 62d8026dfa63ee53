#include "input3d/werkboektabellen3d.h"

#include <gtest/gtest.h>

#include "input3d/beddingtabel3d.h"
#include "model/model.h"
#include "support/modelbouwer3d.h"
#include "support/modelvergelijking.h"
#include "support/testhulp.h"
#include "tables/verentabel.h"
#include "texts/localizer.h"

// A namespace of its own: the test program compiles several test files as one.
namespace werkboektabellen3d_test {

namespace {

constexpr int EN = 20000;

/// A portal of three members with a spring (rigid about Z) and bedding under member 2.
Model Portaal() {
  kvtest3d::ModelBouwer3D b;
  b.Knoop(0, 0, 0);
  b.Knoop(0, 0, 4.0 / 3);
  b.Knoop(6 + 1e-15, 0.1, 4.0 / 3);
  b.Knoop(6, 0, 0);
  for (int s = 1; s <= 3; ++s) b.Staaf(s, s + 1, 2.1e8, 8.1e7, 0.01, 1e-6, 1e-4, 2e-5);
  ZetAantalVeren(b.m, Dimensie::DrieD, 1);
  b.m.VerendeKnopen.KnNr[1] = 4;
  b.m.VerendeKnopen.Veerstijfh[1] = {0, 1.0 / 3, 0, 5e3, 0, 0, VrijeWaarde};
  ZetAantalBedding3D(b.m, 1);
  b.m.Bedding.BeddingStaafNr[0] = 2;
  b.m.Bedding.BeddingGrootte[0][1] = 1.0 / 7;
  b.m.Bedding.BeddingGrootte[0][2] = 2.0 / 7;
  return b.m;
}

TEST(WerkboekTabellen3D, HeenEnTerugLaatHetModelGelijk) {
  kvtest::TijdelijkeMap map;
  const std::pair<const char*, WerkboekTabel> tabellen[] = {
      {"knopen", KnopenWerkboek(3)}, {"veren", VerenWerkboekVan(Dimensie::DrieD)}, {"bedding", BeddingWerkboek3D()}};
  for (const auto& [naam, tabel] : tabellen) {
    SCOPED_TRACE(naam);
    Model m = Portaal();
    const Model voor = m;
    WerkboekStand stand = ExporteerTabel(m, tabel, map.bestand(std::string(naam) + ".xlsx"), EN);
    EXPECT_EQ(ImporteerTabel(m, tabel, stand, EN), "");
    EXPECT_EQ(kvtest::ModelVerschillen(voor, m), std::vector<std::string>{});
  }
}

TEST(WerkboekTabellen3D, KolommenVanVerenEnBedding) {
  const Model m = Portaal();
  const Werkblad v = VerenWerkboekVan(Dimensie::DrieD).Uitvoer(m, EN);
  EXPECT_EQ(v.Naam, "Load no.");
  EXPECT_EQ(v.Koppen.at(0), (std::vector<std::string>{"Node no.", "X-direction", "Y-direction", "Z-direction",
                                                        "Angle X-axis", "Angle Y-axis", "Angle Z-axis"}));
  ASSERT_EQ(v.Rijen.size(), 1u);
  EXPECT_EQ(v.Rijen[0][6].getal, VrijeWaarde);  // a rigid spring goes out as 1.1e28
  EXPECT_EQ(v.BevriesKolom, 0);                 // frozen at A2
  const Werkblad b = BeddingWerkboek3D().Uitvoer(m, EN);
  ASSERT_EQ(b.Kolommen.size(), 3u);
  EXPECT_EQ(b.Kolommen[1].Breedte, 18);
  EXPECT_FALSE(b.Kolommen[0].Geblokkeerd);      // the bar number is editable
}

}  // namespace

}  // namespace werkboektabellen3d_test

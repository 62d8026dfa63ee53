// What the section pickers show of a library section: the list lines, the mass per length
// and the dimension lines.

#include "barprops/sectiekeuze.h"

#include <gtest/gtest.h>

#include "support/testhulp.h"
#include "texts/localizer.h"

namespace sectiekeuze_test {

namespace {

Sectie Voorbeeld(const std::string& naam) {
  Sectie s;
  s.Naam = naam;
  s.A = 5.381e-3, s.Iy = 8.356e-5, s.Wy = 5.571e-4, s.VerhoudingY = 628.4 / 557.1;
  s.Iz = 6.038e-6, s.Wz = 8.05e-5, s.VerhoudingZ = 1.0;
  s.It = 2.012e-7, s.Iw = 1.259e-7;
  s.b = 150, s.h = 300, s.tw = 7.1, s.tf = 10.7, s.r = 15, s.ys = 20.1, s.ym = 39.4;
  return s;
}

}  // namespace

// The 2D line pads the name to 27 characters (a longer one is not cut) and shows the
// ratios with three decimals; the 3D line pads to 20.
TEST(SectieRegel, NaamOpgevuldEnWaardenInVolgorde) {
  const std::string r2 = SectieRegel2D(Voorbeeld("IPE 300"));
  EXPECT_EQ(r2.substr(0, 28), "IPE 300" + std::string(20, ' ') + " ");
  EXPECT_EQ(r2.substr(28, 12), " 5.38100E-03");
  EXPECT_NE(r2.find("          1.128        6.03800E-06"), std::string::npos) << r2;
  EXPECT_EQ(r2.substr(r2.size() - 5), "1.000");
  const std::string lang(30, 'X');
  EXPECT_EQ(SectieRegel2D(Voorbeeld(lang)).substr(0, 31), lang + " ");

  const std::string r3 = SectieRegel3D(Voorbeeld("IPE 300"));
  EXPECT_EQ(r3.substr(0, 32), "IPE 300" + std::string(13, ' ') + " 5.38100E-03");
  EXPECT_EQ(r3.substr(32, 20), std::string(9, ' ') + "2.01200E-07");
  EXPECT_EQ(r3.substr(r3.size() - 6), " 1.000");
}

// Each heading and each unit of the 2D list stands over its value column: the word ends
// where the column's number ends, in every language (the German "Fläche" counted in
// characters, not bytes).
TEST(SectieRegel, KoppenEnEenhedenBovenHunKolom) {
  const std::string r = SectieRegel2D(Voorbeeld("IPE 300"));
  // One past the end of each value of the line: A, Iy, Wy, ratio, Iz, Wz, ratio.
  std::vector<std::size_t> einden;
  for (std::size_t i = 28; i < r.size(); ++i)
    if (r[i] != ' ' && (i + 1 == r.size() || r[i + 1] == ' ')) einden.push_back(i + 1);
  ASSERT_EQ(einden.size(), 7u) << r;
  // The words of a line and where each ends, in characters.
  auto woordEinden = [](const std::string& regel) {
    std::vector<std::pair<std::string, std::size_t>> uit;
    std::size_t teken = 0;
    std::string woord;
    for (std::size_t i = 0; i <= regel.size(); ++i) {
      if (i == regel.size() || regel[i] == ' ') {
        if (!woord.empty()) uit.emplace_back(woord, teken);
        woord.clear();
      } else {
        woord += regel[i];
      }
      if (i < regel.size() && (static_cast<unsigned char>(regel[i]) & 0xC0) != 0x80) ++teken;
    }
    return uit;
  };
  for (int taal : {10000, 20000, 30000}) {
    const auto koppen = woordEinden(SectieKopRegel2D(TResourceLocalizer::Tekst(taal, 2237)));
    SCOPED_TRACE(SectieKopRegel2D(TResourceLocalizer::Tekst(taal, 2237)));
    ASSERT_EQ(koppen.size(), 8u);
    EXPECT_EQ(koppen[0].second, koppen[0].first.size());  // the name's heading at the start
    for (std::size_t k = 1; k < 8; ++k) EXPECT_EQ(koppen[k].second, einden[k - 1]) << koppen[k].first;
  }
  const auto eenheden = woordEinden(SectieEenhedenRegel2D({1, 1}));
  ASSERT_EQ(eenheden.size(), 7u);
  const char* verwacht[] = {"[m2]", "[m4]", "[m3]", "[-]", "[m4]", "[m3]", "[-]"};
  for (std::size_t k = 0; k < 7; ++k) {
    EXPECT_EQ(eenheden[k].first, verwacht[k]);
    EXPECT_EQ(eenheden[k].second, einden[k]);
  }
  EXPECT_EQ(woordEinden(SectieEenhedenRegel2D({0, 2}))[0].first, "[ft2]");
}

// Each heading and each unit of the 3D picker stands over its value column, in every
// language: the headings (several words each, "Trägh.mom. X-Achse") end where the column's
// number ends, counted in characters.
TEST(SectieRegel, KoppenEnEenhedenBovenHunKolom3D) {
  const std::string r = SectieRegel3D(Voorbeeld("IPE 300"));
  std::vector<std::size_t> einden;
  for (std::size_t i = 21; i < r.size(); ++i)
    if (r[i] != ' ' && (i + 1 == r.size() || r[i + 1] == ' ')) einden.push_back(i + 1);
  ASSERT_EQ(einden.size(), 9u) << r;
  // Where each part of a line (apart by two or more blanks) begins and ends (one past its
  // last character), in characters.
  auto delen = [](const std::string& regel) {
    std::vector<std::pair<std::size_t, std::size_t>> uit;
    std::size_t teken = 0, laatste = 0, blanken = 2;
    for (std::size_t i = 0; i < regel.size(); ++i) {
      if ((static_cast<unsigned char>(regel[i]) & 0xC0) == 0x80) continue;
      if (regel[i] == ' ') {
        ++blanken;
      } else {
        if (blanken >= 2) {
          if (teken > 0 && !uit.empty()) uit.back().second = laatste;
          uit.emplace_back(teken, 0);
        }
        blanken = 0;
        laatste = teken + 1;
      }
      ++teken;
    }
    if (!uit.empty()) uit.back().second = laatste;
    return uit;
  };
  for (int taal : {10000, 20000, 30000}) {
    const std::string kop = SectieKopRegel3D(TResourceLocalizer::Tekst(taal, 3504));
    SCOPED_TRACE(kop);
    const auto k = delen(kop);
    ASSERT_EQ(k.size(), 10u);
    EXPECT_EQ(k[0].first, 0u);
    for (std::size_t c = 1; c < 10; ++c) {
      EXPECT_EQ(k[c].second, einden[c - 1]) << c;
      EXPECT_GT(k[c].first, c == 1 ? k[0].second : einden[c - 2]) << c;  // within its own column
    }
    const std::string eenheden = SectieEenhedenRegel3D(
        {1, 1}, TResourceLocalizer::Tekst(taal, 3505), TResourceLocalizer::Tekst(taal, 3506));
    SCOPED_TRACE(eenheden);
    const auto e = delen(eenheden);
    ASSERT_EQ(e.size(), 9u);
    for (std::size_t c = 0; c < 9; ++c) EXPECT_EQ(e[c].second, einden[c]) << c;
  }
  EXPECT_EQ(SectieEenhedenRegel3D({1, 2}, "(torsion)", "Y-axis [-]       Z-axis  [-]").substr(0, 52),
            std::string(27, ' ') + "[mm2]" + std::string(5, ' ') + "[mm4] (torsion)");
}

// 53.81 cm² of steel at 7850 kg/m³ weighs 42.24 kg/m; in lb-ft units the area in ft² is
// first taken to in².
TEST(StaalMassaPerLengte, PerEenheidsstelsel) {
  ExpectRel(StaalMassaPerLengte(53.81e-4, {1, 1}), 42.24085, 1e-6);
  ExpectRel(StaalMassaPerLengte(5381, {1, 2}), 42.24085, 1e-6);
  const double lbPerIn3 = 7850 / 0.45359237 * 0.0254 * 0.0254 * 0.0254;
  ExpectRel(StaalMassaPerLengte(0.1, {0, 2}), 0.1 * 144 * lbPerIn3, 1e-12);
  EXPECT_EQ(MassaTekst(0, false), "");
  EXPECT_EQ(MassaTekst(42.24085, false), "  42.241");
  EXPECT_EQ(MassaTekst(42.24085, true), " 4.224E+01");
}

TEST(SectieMaatRegels, PerVorm) {
  const Sectie s = Voorbeeld("X");
  const auto ih = SectieMaatRegels(s, SectieVorm::IofH, true, true, 20000);
  ASSERT_EQ(ih.size(), 5u);
  EXPECT_EQ(ih[3], TResourceLocalizer::Tekst(20000, 4517) + "  10.7 [mm]");
  EXPECT_EQ(SectieMaatRegels(s, SectieVorm::UVormig, false, true, 20000).size(), 7u);
  EXPECT_EQ(SectieMaatRegels(s, SectieVorm::UVormig, false, false, 20000).size(), 5u);
  Sectie c;
  c.t = 10;
  const auto cirkel = SectieMaatRegels(c, SectieVorm::CirkelvormigHol, true, true, 20000);
  EXPECT_EQ(cirkel[0], TResourceLocalizer::Tekst(20000, 4519) + "  10.000 [mm]");
  EXPECT_EQ(cirkel[1], "");
}

}  // namespace sectiekeuze_test

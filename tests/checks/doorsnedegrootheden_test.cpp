// Section properties of the strong-axis switch against published section tables and hand
// calculations, the refusals, the unit conversion and what the switch writes.

#include "checks/doorsnedegrootheden.h"

#include <gtest/gtest.h>

#include <cmath>

#include "checks/ontwerpcontrole.h"
#include "model/model.h"
#include "model/modeltabellen.h"
#include "support/testhulp.h"

// A namespace of its own: the test program compiles several test files as one.
namespace doorsnedegrootheden_test {

namespace {

/// A published value given to its last digit: the computed one must round to it, so the
/// tolerance is half a unit of that digit relative to the value.
void ExpectTabel(double berekend, double tabel, double laatsteCijfer, const char* wat) {
  SCOPED_TRACE(wat);
  ExpectRel(berekend, tabel, 0.5 * laatsteCijfer / std::fabs(tabel));
}

TEST(DoorsnedeGrootheden, IPE300TegenTabel) {
  // IPE 300: h 300, b 150, tw 7.1, tf 10.7, r 15 [mm]; published: A 53.81 cm², Iy 8356,
  // Iz 603.8 cm⁴, Wel,y 557.1, Wel,z 80.5, Wpl,y 628.4, Wpl,z 125.2 cm³.
  DoorsnedeGrootheden g;
  ASSERT_TRUE(BepalenGroothedenIofH(150, 300, 7.1, 10.7, 15, g));
  ExpectTabel(g.A / 1e2, 53.81, 0.01, "A");
  ExpectTabel(g.Iy / 1e4, 8356, 1, "Iy");
  ExpectTabel(g.Iz / 1e4, 603.8, 0.1, "Iz");
  ExpectTabel(g.Wely / 1e3, 557.1, 0.1, "Wel,y");
  ExpectTabel(g.Welz / 1e3, 80.5, 0.1, "Wel,z");
  ExpectTabel(g.Wply / 1e3, 628.4, 0.1, "Wpl,y");
  ExpectTabel(g.Wplz / 1e3, 125.2, 0.1, "Wpl,z");
}

TEST(DoorsnedeGrootheden, KokerTegenTabel) {
  // Cold-formed RHS 200 × 100 × 10 (EN 10219: outer radius 2.5·t, so inner r = 15);
  // published: A 52.6 cm², Iy 2440, Iz 818 cm⁴, Wel,y 244, Wel,z 164, Wpl,y 318, Wpl,z 195 cm³.
  DoorsnedeGrootheden g;
  ASSERT_TRUE(BepalenGroothedenKoker(100, 200, 10, 15, g));
  ExpectTabel(g.A / 1e2, 52.6, 0.1, "A");
  ExpectTabel(g.Iy / 1e4, 2440, 10, "Iy");
  ExpectTabel(g.Iz / 1e4, 818, 1, "Iz");
  ExpectTabel(g.Wely / 1e3, 244, 1, "Wel,y");
  ExpectTabel(g.Welz / 1e3, 164, 1, "Wel,z");
  ExpectTabel(g.Wply / 1e3, 318, 1, "Wpl,y");
  ExpectTabel(g.Wplz / 1e3, 195, 1, "Wpl,z");
  // The inner corner at its true place: b 100, h 200, t 10, r 10 gives Iy 2531 cm⁴.
  ASSERT_TRUE(BepalenGroothedenKoker(100, 200, 10, 10, g));
  ExpectTabel(g.Iy / 1e4, 2531, 1, "Iy r 10");
  // A square section is the same about both axes.
  ASSERT_TRUE(BepalenGroothedenKoker(150, 150, 8, 12, g));
  ExpectRel(g.Iz, g.Iy, 1e-12);
  ExpectRel(g.Wplz, g.Wply, 1e-12);
}

TEST(DoorsnedeGrootheden, UProfielTegenTabelEnHandberekening) {
  // UPE 200: h 200, b 80, tw 6, tf 11, r 13; published: A 29.0 cm², Iy 1910, Iz 187 cm⁴,
  // Wel,y 191 cm³, ys 25.6 mm; Wel,z 34.5 cm³ (= Iz / (b − ys), to 0.3 % from the rounded
  // Iz and ys).
  DoorsnedeGrootheden g;
  ASSERT_TRUE(BepalenGroothedenUProfiel(80, 200, 6, 11, 13, g));
  ExpectTabel(g.A / 1e2, 29.0, 0.1, "A");
  ExpectTabel(g.Iy / 1e4, 1910, 10, "Iy");
  ExpectTabel(g.Iz / 1e4, 187, 1, "Iz");
  ExpectTabel(g.Wely / 1e3, 191, 1, "Wel,y");
  ExpectTabel(g.e, 25.6, 0.1, "ys");
  ExpectRel(g.Welz / 1e3, 34.5, 3e-3);
  ExpectRel(g.WelzRug, g.Iz / g.e, 1e-12);
  // Without fillets, by hand: A = 200·6 + 2·11·74 = 2828; e = (200·6²/2 + 11·(80² − 6²)) / A
  // = 26.02687; Iz = 200·6³/3 + 22·(80³ − 6³)/3 − A·e² = 1851800.6; the axis halving the area
  // lies in the flanges at xp = 6 + (1414 − 1200)/22 = 15.72727, and
  // Wpl,z = 1200·(xp − 3) + 11·(xp − 6)² + 11·(80 − xp)² = 61754.36 (about the centroid it
  // would be 64087, more than the true plastic modulus).
  ASSERT_TRUE(BepalenGroothedenUProfiel(80, 200, 6, 11, 0, g));
  ExpectRel(g.A, 2828, 1e-12);
  ExpectRel(g.e, 26.026874115983027, 1e-12);
  ExpectRel(g.Iz, 1851800.6242338517, 1e-10);
  ExpectRel(g.Wplz, 61754.36363636365, 1e-9);
  ExpectRel(g.Wply, 200.0 * 200 * 6 / 4 + 74.0 * 189 * 11, 1e-12);
}

TEST(DoorsnedeGrootheden, Rechthoek) {
  DoorsnedeGrootheden g;
  ASSERT_TRUE(BepalenGroothedenRechthoek(100, 200, g));
  ExpectRel(g.Iy, 100.0 * 200 * 200 * 200 / 12, 1e-14);
  ExpectRel(g.Wely, 100.0 * 200 * 200 / 6, 1e-14);
  ExpectRel(g.Iz, 200.0 * 100 * 100 * 100 / 12, 1e-14);
  ExpectRel(g.Welz, 200.0 * 100 * 100 / 6, 1e-14);
}

TEST(DoorsnedeGrootheden, Weigeringen) {
  struct Geval {
    const char* naam;
    bool (*bereken)(DoorsnedeGrootheden&);
  };
  const Geval gevallen[] = {
      {"I web 0", [](DoorsnedeGrootheden& g) { return BepalenGroothedenIofH(150, 300, 0, 10.7, 15, g); }},
      {"I flanges fill the height", [](DoorsnedeGrootheden& g) { return BepalenGroothedenIofH(150, 20, 7, 10, 0, g); }},
      {"I not a number", [](DoorsnedeGrootheden& g) { return BepalenGroothedenIofH(NAN, 300, 7, 10, 0, g); }},
      {"hollow wall 0", [](DoorsnedeGrootheden& g) { return BepalenGroothedenKoker(100, 200, 0, 10, g); }},
      {"hollow corners too large", [](DoorsnedeGrootheden& g) { return BepalenGroothedenKoker(100, 200, 10, 45, g); }},
      {"U height 0", [](DoorsnedeGrootheden& g) { return BepalenGroothedenUProfiel(80, 0, 6, 11, 13, g); }},
      {"U web as wide as the flange", [](DoorsnedeGrootheden& g) { return BepalenGroothedenUProfiel(6, 200, 6, 11, 0, g); }},
      {"U negative radius", [](DoorsnedeGrootheden& g) { return BepalenGroothedenUProfiel(80, 200, 6, 11, -1, g); }},
      {"rectangle width 0", [](DoorsnedeGrootheden& g) { return BepalenGroothedenRechthoek(0, 200, g); }},
  };
  for (const Geval& c : gevallen) {
    SCOPED_TRACE(c.naam);
    DoorsnedeGrootheden g;
    g.A = 123;
    EXPECT_FALSE(c.bereken(g));
    EXPECT_EQ(g.A, 123);  // nothing written
  }
}

TEST(SterkeAsWaarden, OmrekeningEnVezels) {
  // IPE 300 in a kN-m model about the strong axis: A 53.81e-4 m², I 8356e-8 m⁴,
  // W 557.1e-6 m³ top and bottom, Wpl/Wel 628.4/557.1.
  SterkeAsWaarden w;
  ASSERT_TRUE(BerekenSterkeAsWaarden(SterkeAsVorm::IofH, {150, 300, 7.1, 10.7, 15}, true, {1, 1}, OntwerpModus::Staven, w));
  ExpectTabel(w.A * 1e4, 53.81, 0.01, "A");
  ExpectTabel(w.I * 1e8, 8356, 1, "I");
  ExpectTabel(w.WBoven * 1e6, 557.1, 0.1, "W top");
  EXPECT_EQ(w.WOnder, w.WBoven);
  ExpectRel(w.Verhouding, 628.4 / 557.1, 5e-4);
  // In mm units nothing is converted; the rectangle's ratio is 1.5 about either axis.
  ASSERT_TRUE(BerekenSterkeAsWaarden(SterkeAsVorm::Rechthoek, {100, 200, 0, 0, 0}, false, {1, 2}, OntwerpModus::Staven, w));
  ExpectRel(w.I, 1.6666666666666667e7, 1e-14);
  ExpectRel(w.WBoven, 3.3333333333333333e5, 1e-14);
  EXPECT_EQ(w.Verhouding, 1.5);
  // Imperial foot units: in² / 144, in⁴ / 20736, in³ / 1728.
  ASSERT_TRUE(BerekenSterkeAsWaarden(SterkeAsVorm::Rechthoek, {2, 6, 0, 0, 0}, true, {0, 2}, OntwerpModus::Staven, w));
  ExpectRel(w.A, 12.0 / 144, 1e-14);
  ExpectRel(w.I, 36.0 / 20736, 1e-14);
  ExpectRel(w.WBoven, 12.0 / 1728, 1e-14);
  // A U about its weak axis: the two fibres apart, the smaller ratio; the web's modulus on
  // top for a bar, below for a design-list entry.
  DoorsnedeGrootheden g;
  ASSERT_TRUE(BepalenGroothedenUProfiel(80, 200, 6, 11, 13, g));
  ASSERT_TRUE(BerekenSterkeAsWaarden(SterkeAsVorm::U, {80, 200, 6, 11, 13}, false, {1, 2}, OntwerpModus::Staven, w));
  EXPECT_EQ(w.WBoven, g.WelzRug);
  EXPECT_EQ(w.WOnder, g.Welz);
  EXPECT_EQ(w.Verhouding, g.Wplz / g.WelzRug);
  ASSERT_TRUE(BerekenSterkeAsWaarden(SterkeAsVorm::U, {80, 200, 6, 11, 13}, false, {1, 2}, OntwerpModus::Ontwerplijst, w));
  EXPECT_EQ(w.WBoven, g.Welz);
  EXPECT_EQ(w.WOnder, g.WelzRug);
  // A U with a zero dimension is refused, never divided by zero.
  EXPECT_FALSE(BerekenSterkeAsWaarden(SterkeAsVorm::U, {80, 200, 0, 11, 13}, false, {1, 2}, OntwerpModus::Staven, w));
}

TEST(SterkeAsWaarden, SchrijvenInStaafEnOntwerplijst) {
  Model m;
  m.AantalStaven = 2;
  m.StEig.SE.assign(2, std::vector<double>(AantalKolommenSE2D, 7.0));
  m.StEig.STAAFTYPE.assign(3, "IPE 300");
  SterkeAsWaarden w{1, 2, 3, 4, 5};
  SchrijfSterkeAsWaarden(m, OntwerpModus::Staven, 1, w, "Rect.(100.0*200.0)");
  const auto& rij = m.StEig.SE[1];
  EXPECT_EQ(rij[static_cast<int>(SE2D::A)], 1);
  EXPECT_EQ(rij[static_cast<int>(SE2D::I)], 2);
  EXPECT_EQ(rij[static_cast<int>(SE2D::WBoven)], 3);
  EXPECT_EQ(rij[static_cast<int>(SE2D::WOnder)], 4);
  EXPECT_EQ(rij[static_cast<int>(SE2D::WpWe)], 5);
  EXPECT_EQ(rij[static_cast<int>(SE2D::E)], 7);  // the rest stays
  EXPECT_EQ(m.StEig.SE[0][1], 7);
  EXPECT_EQ(m.StEig.STAAFTYPE[1], "Rect.(100.0*200.0)");
  EXPECT_EQ(m.StEig.STAAFTYPE[0], "IPE 300");
  // Design-list entry 3 of a list longer than the model.
  m.OntwerpOptie.Aantal = 3;
  m.OntwerpOptie.Eigenschappen2D.assign(4, {9, 9, 9, 9, 9, 9});
  SchrijfSterkeAsWaarden(m, OntwerpModus::Ontwerplijst, 3, w, "");
  const std::array<double, 6> verwacht{1, 2, 3, 4, 5, 9};
  EXPECT_EQ(m.OntwerpOptie.Eigenschappen2D[3], verwacht);
  // Marks: a short table reads as the strong axis, the default; it grows when a mark is
  // set, the rows between taking the strong axis too.
  EXPECT_TRUE(SterkeAs(m, OntwerpModus::Ontwerplijst, SterkeAsVorm::U, 3));
  ZetSterkeAs(m, OntwerpModus::Ontwerplijst, SterkeAsVorm::U, 3, false);
  EXPECT_FALSE(SterkeAs(m, OntwerpModus::Ontwerplijst, SterkeAsVorm::U, 3));
  EXPECT_TRUE(SterkeAs(m, OntwerpModus::Ontwerplijst, SterkeAsVorm::U, 2));
  EXPECT_TRUE(SterkeAs(m, OntwerpModus::Staven, SterkeAsVorm::U, 1));
  ZetSterkeAs(m, OntwerpModus::Staven, SterkeAsVorm::U, 1, false);
  EXPECT_FALSE(SterkeAs(m, OntwerpModus::Staven, SterkeAsVorm::U, 1));
  EXPECT_TRUE(SterkeAs(m, OntwerpModus::Staven, SterkeAsVorm::U, 0));
}

}  // namespace

}  // namespace doorsnedegrootheden_test

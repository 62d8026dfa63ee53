// Graphical load input of the 2D loads window without the window: picks, the popups'
// checks and writes, drag-copy, and undo and redo.
#include "plot2d/grafischeinvoer2d.h"

#include <gtest/gtest.h>

#include "loads2d/knoopbelastingtabel.h"
#include "plot2d/geometriepicks2d.h"
#include "support/modelbouwer2d.h"
#include "texts/localizer.h"

namespace grafischeinvoer2d_test {
namespace {

std::string T(int n) { return TResourceLocalizer::Tekst(20000, n); }

// Bars of the given lengths side by side, each from (10 i, 0) to (10 i + L, 0).
kvtest::ModelBouwer2D Liggers(const std::vector<double>& lengtes, int gevallen = 2) {
  kvtest::ModelBouwer2D b(gevallen);
  for (std::size_t i = 0; i < lengtes.size(); ++i) {
    const int a = b.Knoop(10.0 * static_cast<double>(i), 0);
    const int e = b.Knoop(10.0 * static_cast<double>(i) + lengtes[i], 0);
    b.Staaf(a, e, 2.1e8, 1e-2, 1e-4);
  }
  return b;
}

int Aantal(const Model& m, StaafLastSoort2D s, int geval) { return MaakStaafBelastingLijst(s)->Aantal(m, geval); }
int StaafOp(const Model& m, StaafLastSoort2D s, int geval, int p) { return MaakStaafBelastingLijst(s)->Staaf(m, geval, p); }

TEST(PlotPicks2D, KnopenEnStaven) {
  kvtest::ModelBouwer2D b;
  b.Knoop(0, 0);      // 1
  b.Knoop(4, 0);      // 2
  b.Knoop(4, 3);      // 3
  b.Knoop(4.05, 3);   // 4, within reach of node 3
  b.Knoop(0, 3);      // 5
  b.Staaf(1, 2, 1, 1, 1);  // 1 horizontal
  b.Staaf(2, 3, 1, 1, 1);  // 2 vertical
  b.Staaf(1, 3, 1, 1, 1);  // 3 sloping
  b.Staaf(5, 3, 1, 1, 1);  // 4 horizontal, meets 2 and 3 at node 3
  struct Geval { double x, y; int knoop, staaf; };
  const Geval tabel[] = {
      {4.02, 3.0, 4, 2},    // two nodes in reach: the higher; two bars in reach: the lower
      {2.0, 0.05, 0, 1},    // on the horizontal bar
      {2.0, -0.05, 0, 1},
      {4.08, 1.5, 0, 2},    // beside the vertical bar
      {2.0, 1.5, 0, 3},     // on the sloping bar
      {4.3, 0.0, 0, 0},     // past the end of bar 1, on its line, within snap of its line
      {2.0, 0.3, 0, 0},     // too far from every bar
      {-0.05, 0.05, 1, 0},  // just before node 1: the node, but no bar (foot beyond the end)
  };
  for (const Geval& g : tabel) {
    EXPECT_EQ(KnoopBijPunt2D(b.m, g.x, g.y, 0.1, true), g.knoop) << g.x << "," << g.y;
    EXPECT_EQ(ZoekStaaf2D(b.m, g.x, g.y, 0.1).staaf, g.staaf) << g.x << "," << g.y;
  }
}

TEST(GrafischeInvoer2D, PuntlastenKopierenAlleenBijGelijkeLengte) {
  auto b = Liggers({4.0, 4.1, 4.05, 8.0});
  Model& m = b.m;
  for (double x : {1.0, 2.0, 3.0}) PopupOK(m, StaafLastSoort2D::Punt, 1, 1, 0, false, {x, 10 * x, 90}, true);
  EXPECT_FALSE(GelijkeStaafLengte(m, StaafLastSoort2D::Punt, 1, 2));  // 0.1 / 8.1 ≥ 1 %
  EXPECT_TRUE(GelijkeStaafLengte(m, StaafLastSoort2D::Punt, 1, 3));   // 0.05 / 8.05 < 1 %
  EXPECT_TRUE(GelijkeStaafLengte(m, StaafLastSoort2D::Verdeeld, 1, 4));
  EXPECT_TRUE(GelijkeStaafLengte(m, StaafLastSoort2D::Temperatuur, 1, 4));
  const GrafischeStap stap = PlakStaafBelastingen(m, StaafLastSoort2D::Punt, 1, 1, 3);
  EXPECT_EQ(stap.size(), 3u);
  EXPECT_EQ(Aantal(m, StaafLastSoort2D::Punt, 1), 6);
  const auto l = MaakStaafBelastingLijst(StaafLastSoort2D::Punt);
  for (int p = 4; p <= 6; ++p) {
    EXPECT_EQ(l->Staaf(m, 1, p), 3);
    EXPECT_EQ(l->Waarde(m, 1, p, 0), p - 3.0);
    EXPECT_EQ(l->Waarde(m, 1, p, 1), 10 * (p - 3.0));
  }
  // A bar with nothing to copy, and its message.
  EXPECT_TRUE(PlakStaafBelastingen(m, StaafLastSoort2D::Punt, 1, 2, 3).empty());
  EXPECT_EQ(GeenKopieTekst(StaafLastSoort2D::Verdeeld, 1, 20000), T(4092) + T(4110));
  EXPECT_EQ(GeenKopieTekst(StaafLastSoort2D::Verdeeld, 2, 20000), T(4092));
}

TEST(GrafischeInvoer2D, KnoopBelastingenKopieren) {
  auto b = Liggers({4.0});
  Model& m = b.m;
  EXPECT_TRUE(PlakKnoopBelastingen(m, 1, 1, 2).empty());  // node 1 has none
  ZetKnoopBelastingen(m, 1, 1, 1, 7.5);
  ZetKnoopBelastingen(m, 1, 2, 2, 3.0);
  EXPECT_EQ(PlakKnoopBelastingen(m, 1, 1, 2).size(), 3u);
  EXPECT_EQ(KnoopBelasting(m, 1, 2, KolomFX), 0.0);
  EXPECT_EQ(KnoopBelasting(m, 1, 2, KolomFY), 7.5);
  EXPECT_EQ(KnoopBelasting(m, 1, 2, KolomM), 0.0);  // zeros are copied too
}

TEST(GrafischeInvoer2D, PlaatsenVanDePopups) {
  const std::vector<std::tuple<StaafLastSoort2D, std::vector<double>, std::string>> tabel{
      {StaafLastSoort2D::Blok, {1, 5, 0.5, 5, 90}, "Xj < Xi"},
      {StaafLastSoort2D::Blok, {0, 5, 4, 5, 90}, T(1897)},    // the bar's length itself is outside
      {StaafLastSoort2D::Blok, {-1, 5, 2, 5, 90}, T(1896)},
      {StaafLastSoort2D::Blok, {0, 5, 3.999, 5, 90}, ""},
      {StaafLastSoort2D::Punt, {4, 10, 90}, T(1974)},
      {StaafLastSoort2D::Driehoek, {0, 10, 90}, ""},
      {StaafLastSoort2D::Moment, {4.5, 10}, T(2085)},
      {StaafLastSoort2D::Verdeeld, {5, 5, 90}, ""},
  };
  for (const auto& [soort, w, fout] : tabel) EXPECT_EQ(PopupPositieFout(soort, w, 4.0, 20000), fout);
}

TEST(GrafischeInvoer2D, PopupToevoegenVervangenVerwijderen) {
  auto b = Liggers({4.0, 4.0});
  Model& m = b.m;
  const auto V = StaafLastSoort2D::Verdeeld;
  PopupOK(m, V, 1, 2, 0, false, {1, 1, 90}, true);
  PopupOK(m, V, 1, 1, 0, false, {2, 2, 90}, true);
  PopupOK(m, V, 1, 1, 0, false, {3, 3, 0}, false);
  EXPECT_EQ(LastenOpStaaf(m, *MaakStaafBelastingLijst(V), 1, 1), (std::vector<int>{2, 3}));
  // Values 0 on "Add" write nothing.
  EXPECT_TRUE(PopupOK(m, V, 1, 1, 0, false, {0, 0, 90}, true).empty());
  // A replace changes that load only.
  PopupOK(m, V, 1, 1, 3, false, {4, 5, 45}, true);
  const auto l = MaakStaafBelastingLijst(V);
  EXPECT_EQ(l->Aantal(m, 1), 3);
  EXPECT_EQ(l->Waarde(m, 1, 3, 1), 5.0);
  EXPECT_TRUE(l->Globaal(m, 1, 3));
  EXPECT_EQ(l->Waarde(m, 1, 2, 0), 2.0);
  // A position that is not a load of this bar writes nothing.
  EXPECT_TRUE(PopupOK(m, V, 1, 2, 3, false, {9, 9, 0}, true).empty());
  // Delete of the second load: the third moves up.
  PopupOK(m, V, 1, 1, 2, true, {}, true);
  EXPECT_EQ(l->Aantal(m, 1), 2);
  EXPECT_EQ(l->Waarde(m, 1, 2, 0), 4.0);
  EXPECT_EQ(Aantal(m, V, 2), 0);
}

TEST(GrafischeInvoer2D, MomentVerwijderenHoudtPlastischeMerken) {
  auto b = Liggers({4.0, 4.0});
  Model& m = b.m;
  const auto M = StaafLastSoort2D::Moment;
  PopupOK(m, M, 1, 1, 0, false, {1, 10}, false);
  PopupOK(m, M, 1, 2, 0, false, {2, 20}, false);
  m.StaafMomentBelastingen[0].PlastischMoment[1] = true;  // the hinge calculation's moment
  PopupOK(m, M, 1, 1, 1, true, {}, false);
  ASSERT_EQ(Aantal(m, M, 1), 1);
  EXPECT_EQ(m.StaafMomentBelastingen[0].MM[0], 20.0);
  EXPECT_TRUE(m.StaafMomentBelastingen[0].PlastischMoment[0]);
}

TEST(GrafischeInvoer2D, KopierenNaarEnVerwijderenVanStaven) {
  auto b = Liggers(std::vector<double>(10, 4.0));
  Model& m = b.m;
  const auto V = StaafLastSoort2D::Verdeeld;
  PopupOK(m, V, 1, 7, 0, false, {1, 1, 90}, true);  // bar 7 had one already
  const GrafischeStap stap = KopieerNaarStaven(m, V, 1, 7, 0, {5, 6, 90}, true, {3, 4, 7, 8, 9, 10});
  EXPECT_EQ(stap.size(), 6u);
  EXPECT_EQ(Aantal(m, V, 1), 7);
  const std::vector<int> verwacht{7, 7, 3, 4, 8, 9, 10};
  for (int p = 1; p <= 7; ++p) EXPECT_EQ(StaafOp(m, V, 1, p), verwacht[static_cast<std::size_t>(p - 1)]);
  // On a load tab the clicked bar's load is replaced, not doubled.
  KopieerNaarStaven(m, V, 1, 7, 2, {8, 8, 90}, true, {1});
  EXPECT_EQ(Aantal(m, V, 1), 8);
  EXPECT_EQ(MaakStaafBelastingLijst(V)->Waarde(m, 1, 2, 0), 8.0);
  EXPECT_THROW(KopieerNaarStaven(m, V, 1, 7, 0, {5, 6, 90}, true, {11}), std::out_of_range);
  EXPECT_EQ(Aantal(m, V, 1), 8);
  // Remove: the loads of bars 3 and 1 go, those of bar 7 (the clicked one) stay.
  VerwijderVanStaven(m, V, 1, 7, {1, 3, 7});
  EXPECT_EQ(Aantal(m, V, 1), 6);
  for (int p = 1; p <= 6; ++p) {
    EXPECT_NE(StaafOp(m, V, 1, p), 1);
    EXPECT_NE(StaafOp(m, V, 1, p), 3);
  }
}

TEST(GrafischeInvoer2D, WillekeurigeRijen) {
  using R = std::array<double, 10>;
  const auto fout = [](R x, R q, bool emacht = false) { return WillekeurigeRijenFout(x, q, 4.0, emacht, 20000); };
  EXPECT_EQ(fout({0, 1, 5}, {1, 1, 1}), T(1366) + "3" + T(1368) + "     4.000" + T(1369));
  EXPECT_NE(fout({0, 1, 5}, {1, 1, 1}).find("('     4.000m)"), std::string::npos);
  EXPECT_EQ(fout({0, -1}, {1, 1}), T(1366) + "2" + T(1367));
  EXPECT_EQ(fout({2, 1}, {1, 1}), T(1371));
  EXPECT_EQ(fout({2}, {1}), T(1370));
  EXPECT_EQ(fout({0, 2, 0, 3}, {1, 1, 1, 1}), "");
  EXPECT_EQ(fout({0, 4}, {1, 1}), "");  // the bar's length is inside
  EXPECT_EQ(fout({}, {}), "");
}

TEST(GrafischeInvoer2D, WillekeurigeBelastingSchrijvenEnLeegmaken) {
  auto b = Liggers({4.0, 4.0});
  Model& m = b.m;
  SchrijfWillekeurigeBelasting(m, 2, 1, 30, true, {0, 4}, {1, 2});
  EXPECT_TRUE(m.WillekeurigeBelastingAanwezig[1]);
  EXPECT_EQ(WillekeurigeHoek(m, 2, 1), 30.0);
  EXPECT_EQ(WillekeurigeWaarde(m, 2, 1, 2), 2.0);
  SchrijfWillekeurigeBelasting(m, 2, 1, 30, true, {}, {});
  EXPECT_FALSE(m.WillekeurigeBelastingAanwezig[1]);
  EXPECT_EQ(WillekeurigeHoek(m, 2, 1), 0.0);
}

TEST(GrafischeUndoRedo2D, AangevoegdeLastenTerugEnWeer) {
  auto b = Liggers({4.0, 4.0, 4.0});
  Model& m = b.m;
  const auto V = StaafLastSoort2D::Verdeeld;
  const int v = static_cast<int>(V);
  for (int s = 1; s <= 3; ++s) PopupOK(m, V, 1, s, 0, false, {1.0 * s, 1, 90}, true);  // before the window
  PopupOK(m, V, 2, 1, 0, false, {9, 9, 90}, true);
  GrafischeUndoRedo2D u;
  u.Voeg(v, 1, PopupOK(m, V, 1, 2, 0, false, {5, 6, 30}, false));
  u.Voeg(v, 1, PopupOK(m, V, 1, 3, 0, false, {7, 8, 45}, true));
  EXPECT_TRUE(u.Undo(m, v, 1));
  EXPECT_TRUE(u.Undo(m, v, 1));
  EXPECT_EQ(Aantal(m, V, 1), 3);
  EXPECT_FALSE(u.KanUndo(v, 1));
  EXPECT_FALSE(u.Undo(m, v, 1));
  EXPECT_EQ(Aantal(m, V, 1), 3);  // never below what the case held
  EXPECT_TRUE(u.Redo(m, v, 1));
  EXPECT_TRUE(u.Redo(m, v, 1));
  EXPECT_FALSE(u.KanRedo(v, 1));
  const auto l = MaakStaafBelastingLijst(V);
  ASSERT_EQ(l->Aantal(m, 1), 5);
  EXPECT_EQ(l->Staaf(m, 1, 4), 2);
  EXPECT_EQ(l->Waarde(m, 1, 4, 1), 6.0);
  EXPECT_EQ(l->Waarde(m, 1, 4, 2), 30.0);
  EXPECT_FALSE(l->Globaal(m, 1, 4));
  EXPECT_EQ(l->Staaf(m, 1, 5), 3);
  EXPECT_TRUE(l->Globaal(m, 1, 5));
  // The other case and the other kinds have nothing to undo, and their loads stay.
  EXPECT_FALSE(u.Undo(m, v, 2));
  EXPECT_EQ(Aantal(m, V, 2), 1);
  EXPECT_FALSE(u.Undo(m, static_cast<int>(StaafLastSoort2D::Punt), 1));
}

TEST(GrafischeUndoRedo2D, VervangenEnVerwijderenZettenDeVorigeWaardeTerug) {
  auto b = Liggers({4.0, 4.0});
  Model& m = b.m;
  const auto P = StaafLastSoort2D::Punt;
  const int p = static_cast<int>(P);
  PopupOK(m, P, 1, 1, 0, false, {1, 10, 90}, true);
  PopupOK(m, P, 1, 2, 0, false, {2, 20, 90}, true);
  GrafischeUndoRedo2D u;
  u.Voeg(p, 1, PopupOK(m, P, 1, 1, 1, false, {1.5, 15, 0}, false));
  u.Voeg(p, 1, PopupOK(m, P, 1, 1, 1, true, {}, false));
  ASSERT_EQ(Aantal(m, P, 1), 1);
  u.Undo(m, p, 1);
  u.Undo(m, p, 1);
  const auto l = MaakStaafBelastingLijst(P);
  ASSERT_EQ(l->Aantal(m, 1), 2);
  EXPECT_EQ(l->Staaf(m, 1, 1), 1);
  EXPECT_EQ(l->Waarde(m, 1, 1, 1), 10.0);
  EXPECT_TRUE(l->Globaal(m, 1, 1));
  u.Redo(m, p, 1);
  EXPECT_EQ(l->Waarde(m, 1, 1, 1), 15.0);
  // A new step drops what could have been redone.
  u.Voeg(p, 1, PopupOK(m, P, 1, 2, 0, false, {3, 30, 90}, true));
  EXPECT_FALSE(u.KanRedo(p, 1));
}

TEST(GrafischeUndoRedo2D, KnoopBelastingKrijgtDeVorigeWaardeTerug) {
  auto b = Liggers({4.0});
  Model& m = b.m;
  ZetKnoopBelastingen(m, 1, 2, 0, 10);
  ZetKnoopBelastingen(m, 2, 2, 0, 5);
  GrafischeUndoRedo2D u;
  u.Voeg(kInvoerKnoopBelasting, 1, ZetKnoopBelastingen(m, 1, 2, 0, 20));
  EXPECT_TRUE(u.Undo(m, kInvoerKnoopBelasting, 1));
  EXPECT_EQ(KnoopBelasting(m, 1, 2, KolomFX), 10.0);
  EXPECT_TRUE(u.Redo(m, kInvoerKnoopBelasting, 1));
  EXPECT_EQ(KnoopBelasting(m, 1, 2, KolomFX), 20.0);
  EXPECT_EQ(KnoopBelasting(m, 2, 2, KolomFX), 5.0);
}

TEST(GrafischeUndoRedo2D, WillekeurigeBelastingTerug) {
  auto b = Liggers({4.0});
  Model& m = b.m;
  SchrijfWillekeurigeBelasting(m, 1, 1, 15, false, {0, 4}, {1, 1});
  GrafischeUndoRedo2D u;
  const int w = static_cast<int>(StaafLastSoort2D::Willekeurig);
  u.Voeg(w, 1, SchrijfWillekeurigeBelasting(m, 1, 1, 45, true, {0, 2, 4}, {3, 3, 3}));
  u.Undo(m, w, 1);
  EXPECT_EQ(WillekeurigeHoek(m, 1, 1), 15.0);
  EXPECT_FALSE(WillekeurigGlobaal(m, 1, 1));
  EXPECT_EQ(WillekeurigePlaats(m, 1, 1, 3), 0.0);
  EXPECT_EQ(WillekeurigeWaarde(m, 1, 1, 2), 1.0);
  EXPECT_TRUE(m.WillekeurigeBelastingAanwezig[0]);
}

TEST(GrafischeUndoRedo2D, RedoZonderStaafVoegtNietsToe) {
  auto b = Liggers({4.0, 4.0});
  Model& m = b.m;
  const auto V = StaafLastSoort2D::Verdeeld;
  GrafischeUndoRedo2D u;
  u.Voeg(1, 1, PopupOK(m, V, 1, 2, 0, false, {1, 1, 90}, true));
  u.Undo(m, 1, 1);
  m.AantalStaven = 1;  // bar 2 went meanwhile
  u.Redo(m, 1, 1);
  EXPECT_EQ(Aantal(m, V, 1), 0);
}

}  // namespace
}  // namespace grafischeinvoer2d_test

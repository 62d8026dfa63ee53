// The model edits of the 2D geometry window's graphical input: clicks per mode, the
// Delete key, undo and redo, the dragged node, the double-click deletions and the copy of
// bar properties.
#include "plot2d/geometrieinvoer2d.h"

#include <gtest/gtest.h>

#include <cmath>

#include "core/opnameshell.h"
#include "draw2d/plotcoordinaten.h"
#include "model/nummering.h"
#include "plot2d/geometriepicks2d.h"
#include "support/modelbouwer2d.h"
#include "texts/localizer.h"

namespace geometrieinvoer2d_test {
namespace {

const double V = VrijeWaarde;

// Nodes 1..n along X at 0, 4, 8, … (snap size 0.1) and no bars.
kvtest::ModelBouwer2D Rij(int n) {
  kvtest::ModelBouwer2D b;
  b.m.SnapGrootte = 0.1;
  for (int i = 0; i < n; ++i) b.Knoop(4.0 * i, 0);
  return b;
}

std::array<double, 2> Xy(const Model& m, int n) {
  const auto& c = m.KnoopCoordinaten[static_cast<std::size_t>(n - 1)];
  return {c[0], c[1]};
}

SnapStaafType GeenSnap() {
  SnapStaafType s;
  s.Ingeschakeld = false;
  return s;
}

TEST(GeometrieInvoer2D, KnoopEnStaafKlikken) {
  OpnameShell shell;
  // Nodes 1..5 on a line 4 apart, node 5 also above: 3, 3, 5 draws 3–5.
  auto b = Rij(5);
  b.m.KnoopCoordinaten[4] = {8, 4};
  GeometrieInvoer2D g;
  auto klik = [&](int n) { const auto p = Xy(b.m, n); return g.StaafKlik(b.m, p[0], p[1], GeenSnap(), false, shell, 20000); };
  EXPECT_TRUE(klik(3).lijnBezig);
  EXPECT_TRUE(klik(3).lijnBezig);  // the first point kept
  const KlikUitkomst2D u = klik(5);
  ASSERT_EQ(u.nieuweStaaf, 1);
  EXPECT_EQ(b.m.StaafKnopen[0], (std::array<int, 2>{3, 5}));
  // 5 then 3 again: the bar exists, nothing is added.
  klik(5);
  const KlikUitkomst2D d = klik(3);
  EXPECT_TRUE(d.dubbel);
  EXPECT_EQ(b.m.AantalStaven, 1);
  // Empty space: refused with the snapping note, the line forgotten.
  klik(1);
  const KlikUitkomst2D leeg = g.StaafKlik(b.m, 2, 3, GeenSnap(), false, shell, 20000);
  EXPECT_TRUE(leeg.snapMislukt);
  EXPECT_FALSE(g.LijnBezig());
  EXPECT_TRUE(shell.Berichten().empty());
}

TEST(GeometrieInvoer2D, LijnEindeOpStaafSplitstHem) {
  // Bar 1–2 of length 4 along X; node 3 above. Node 3, then the middle of the bar.
  OpnameShell shell;
  auto b = Rij(2);
  b.Staaf(1, 2, 2e8, 0.01, 1e-4);
  b.Knoop(2, 3);
  GeometrieInvoer2D g;
  g.StaafKlik(b.m, 2, 3, GeenSnap(), false, shell, 20000);
  const KlikUitkomst2D u = g.StaafKlik(b.m, 2.0, 0.05, GeenSnap(), false, shell, 20000);
  ASSERT_EQ(b.m.AantalKnopen, 4);
  EXPECT_DOUBLE_EQ(Xy(b.m, 4)[0], 2.0);
  EXPECT_DOUBLE_EQ(Xy(b.m, 4)[1], 0.0);
  EXPECT_EQ(b.m.StaafKnopen[0], (std::array<int, 2>{1, 4}));  // the split bar keeps node I
  EXPECT_EQ(b.m.StaafKnopen[1], (std::array<int, 2>{4, 2}));
  ASSERT_EQ(u.nieuweStaaf, 3);
  EXPECT_EQ(b.m.StaafKnopen[2], (std::array<int, 2>{3, 4}));
}

TEST(GeometrieInvoer2D, NieuweStaafNeemtDeVorigeOverZonderHemTeWijzigen) {
  OpnameShell shell;
  auto b = Rij(3);
  b.TapseStaaf(1, 2, 3e7, 0.3, 0.5, 0.8);
  b.m.StaafAansluitingen[0].AanSluitStijfheid[2] = 0;  // a hinge at its J end
  const auto voor = b.m.StEig.SE[0];
  GeometrieInvoer2D g;
  g.StaafKlik(b.m, 4, 0, GeenSnap(), false, shell, 20000);
  g.StaafKlik(b.m, 8, 0, GeenSnap(), false, shell, 20000);
  ASSERT_EQ(b.m.AantalStaven, 2);
  EXPECT_EQ(b.m.StEig.SE[0], voor);
  EXPECT_EQ(b.m.StEig.SE[1], voor);
  EXPECT_FALSE(b.m.StEig.PrismatischeStaaf[1]);
  EXPECT_EQ(b.m.StaafAansluitingen[1].AanSluitStijfheid[2], V);  // rigid ends for the new bar
  EXPECT_EQ(b.m.StaafAansluitingen[0].AanSluitStijfheid[2], 0.0);
}

TEST(GeometrieInvoer2D, KruisendeStaafVraagtEnVerbindt) {
  // Bar 1–2 from (0,0) to (4,0); a bar drawn from (2,-2) to (2,2) crosses it at (2,0).
  OpnameShell shell;
  shell.Antwoord(BoxAntwoord::Ja);
  auto b = Rij(2);
  b.Staaf(1, 2, 2e8, 0.01, 1e-4);
  b.Knoop(2, -2);
  b.Knoop(2, 2);
  GeometrieInvoer2D g;
  g.StaafKlik(b.m, 2, -2, GeenSnap(), false, shell, 20000);
  g.StaafKlik(b.m, 2, 2, GeenSnap(), false, shell, 20000);
  ASSERT_FALSE(shell.Berichten().empty());
  EXPECT_NE(shell.Berichten().front().tekst.find(TResourceLocalizer::Tekst(20000, 4503)), std::string::npos);
  // Both bars end at the new node at the crossing.
  ASSERT_EQ(b.m.AantalKnopen, 5);
  EXPECT_NEAR(Xy(b.m, 5)[0], 2.0, 1e-12);
  EXPECT_NEAR(Xy(b.m, 5)[1], 0.0, 1e-12);
  EXPECT_EQ(b.m.AantalStaven, 4);
  int aanKruising = 0;
  for (const auto& s : b.m.StaafKnopen) aanKruising += s[0] == 5 || s[1] == 5;
  EXPECT_EQ(aanKruising, 4);
}

TEST(GeometrieInvoer2D, MeetlintVoegtNietsToe) {
  OpnameShell shell;
  auto b = Rij(2);
  GeometrieInvoer2D g;
  g.StaafKlik(b.m, 0, 0, GeenSnap(), true, shell, 20000);
  const KlikUitkomst2D u = g.StaafKlik(b.m, 4, 0, GeenSnap(), true, shell, 20000);
  EXPECT_EQ(u.meetKnoopI, 1);
  EXPECT_EQ(u.meetKnoopJ, 2);
  EXPECT_EQ(b.m.AantalStaven, 0);
}

TEST(GeometrieInvoer2D, ScharnierGaatNaarHetDichtsteEinde) {
  struct Geval { double x; int einde; };  // a bar of length 4: before the middle node I
  for (const Geval& c : {Geval{1.9, 0}, Geval{2.0, 2}}) {
    SCOPED_TRACE(c.x);
    auto b = Rij(2);
    b.Staaf(1, 2, 2e8, 0.01, 1e-4);
    GeometrieInvoer2D g;
    ASSERT_TRUE(g.ScharnierKlik(b.m, c.x, 0.05).gewijzigd);
    const auto& a = b.m.StaafAansluitingen[0].AanSluitStijfheid;
    EXPECT_EQ(a[static_cast<std::size_t>(c.einde)], 0.0);
    EXPECT_EQ(a[static_cast<std::size_t>(2 - c.einde)], V);
    // Undo frees exactly the end it hinged.
    std::string fout;
    ASSERT_TRUE(g.Undo(b.m, InvoerModus2D::Scharnieren, fout, 20000));
    EXPECT_EQ(b.m.StaafAansluitingen[0].AanSluitStijfheid[static_cast<std::size_t>(c.einde)], V);
  }
}

TEST(GeometrieInvoer2D, OpleggingSoorten) {
  struct Geval { OplegSoort2D soort; std::array<double, 3> w; bool rol; };
  for (const Geval& c : {Geval{OplegSoort2D::Vast, {0, 0, 0}, false}, Geval{OplegSoort2D::Scharnierend, {0, 0, V}, false},
                         Geval{OplegSoort2D::RolX, {V, 0, V}, false}, Geval{OplegSoort2D::RolY, {0, V, V}, false},
                         Geval{OplegSoort2D::RolOnderHoek, {0, V, V}, true}}) {
    SCOPED_TRACE(static_cast<int>(c.soort));
    auto b = Rij(2);
    b.m.RolHoek[2] = 0.5236;
    GeometrieInvoer2D g;
    const KlikUitkomst2D u = g.OplegKlik(b.m, 4.05, 0, c.soort);
    EXPECT_EQ(b.m.Opleggingen[2], std::vector<double>(c.w.begin(), c.w.end()));
    EXPECT_EQ(static_cast<bool>(b.m.RolOplegging[1]), c.rol);
    EXPECT_EQ(u.rolKnoop, c.rol ? 2 : 0);
    EXPECT_EQ(b.m.RolHoek[2], 0.5236);  // the angle stays for the dialog
  }
}

TEST(GeometrieInvoer2D, UndoRedoVanGetekendeKnopen) {
  auto b = Rij(4);
  GeometrieInvoer2D g;
  g.KnoopKlik(b.m, 20, 0, nullptr);
  b.m.Opleggingen[5] = {0, 0, V};  // node 5 gets a support before it is undone
  g.KnoopKlik(b.m, 24, 3, nullptr);
  ASSERT_EQ(b.m.AantalKnopen, 6);
  std::string fout;
  std::vector<int> aantallen;
  for (int i = 0; i < 3; ++i) {
    g.Undo(b.m, InvoerModus2D::Knopen, fout, 20000);
    aantallen.push_back(b.m.AantalKnopen);
  }
  EXPECT_EQ(aantallen, (std::vector<int>{5, 4, 4}));
  EXPECT_FALSE(g.KanUndo(InvoerModus2D::Knopen));
  EXPECT_TRUE(g.Redo(b.m, InvoerModus2D::Knopen, fout, 20000));
  EXPECT_EQ(b.m.AantalKnopen, 5);
  EXPECT_EQ(b.m.Opleggingen[5], (std::vector<double>{0, 0, V}));  // the whole record back
  EXPECT_TRUE(g.Redo(b.m, InvoerModus2D::Knopen, fout, 20000));
  EXPECT_EQ(b.m.AantalKnopen, 6);
  EXPECT_EQ(Xy(b.m, 6), (std::array<double, 2>{24, 3}));
  EXPECT_FALSE(g.KanRedo(InvoerModus2D::Knopen));
}

TEST(GeometrieInvoer2D, UndoVanKnoopMetStaafGeweigerd) {
  OpnameShell shell;
  auto b = Rij(1);
  GeometrieInvoer2D g;
  g.KnoopKlik(b.m, 4, 0, nullptr);
  g.StaafKlik(b.m, 0, 0, GeenSnap(), false, shell, 20000);
  g.StaafKlik(b.m, 4, 0, GeenSnap(), false, shell, 20000);
  std::string fout;
  EXPECT_FALSE(g.Undo(b.m, InvoerModus2D::Knopen, fout, 20000));
  EXPECT_EQ(fout, TResourceLocalizer::Tekst(20000, 522));
  EXPECT_EQ(b.m.AantalKnopen, 2);
  // The bar's undo first; then the node goes.
  EXPECT_TRUE(g.Undo(b.m, InvoerModus2D::Staven, fout, 20000));
  EXPECT_EQ(b.m.AantalStaven, 0);
  EXPECT_TRUE(g.Undo(b.m, InvoerModus2D::Knopen, fout, 20000));
  EXPECT_EQ(b.m.AantalKnopen, 1);
}

TEST(GeometrieInvoer2D, OpleggingenOngedaanInVolgorde) {
  // Supports on 1, 2, 3; two undos; one on 4; four undos free 4, 3, 2, 1.
  auto b = Rij(4);
  GeometrieInvoer2D g;
  for (int n = 1; n <= 3; ++n) g.OplegKlik(b.m, Xy(b.m, n)[0], 0, OplegSoort2D::Vast);
  std::string fout;
  g.Undo(b.m, InvoerModus2D::Opleggingen, fout, 20000);
  g.Undo(b.m, InvoerModus2D::Opleggingen, fout, 20000);
  g.OplegKlik(b.m, 12, 0, OplegSoort2D::Vast);
  const auto vast = [&](int n) { return b.m.Opleggingen[static_cast<std::size_t>(n)][0] == 0.0; };
  EXPECT_TRUE(vast(1) && !vast(2) && !vast(3) && vast(4));
  std::vector<std::array<bool, 4>> na;
  for (int i = 0; i < 4; ++i) {
    ASSERT_TRUE(g.Undo(b.m, InvoerModus2D::Opleggingen, fout, 20000));
    na.push_back({vast(1), vast(2), vast(3), vast(4)});
  }
  EXPECT_EQ(na.back(), (std::array<bool, 4>{false, false, false, false}));
  EXPECT_EQ(na.front(), (std::array<bool, 4>{true, false, false, false}));
  // Redo brings them back in the order placed.
  g.Redo(b.m, InvoerModus2D::Opleggingen, fout, 20000);
  EXPECT_TRUE(vast(1));
}

TEST(GeometrieInvoer2D, DeleteIsEenStapDieUndoTerugzet) {
  // Eight bars in a row, a point load on each (force = 10 × bar); delete 3, 7, 5.
  auto b = Rij(9);
  for (int i = 1; i <= 8; ++i) b.Staaf(i, i + 1, 2e8, 0.01 * i, 1e-4);
  auto& p = b.m.StaafPuntBelastingen[0];
  for (int i = 1; i <= 8; ++i) {
    p.FFSN.push_back(i), p.XF.push_back(1), p.HF.push_back(90), p.FF.push_back(10.0 * i), p.HFGlobaal.push_back(false);
    ++b.m.AantalPuntBelastingen[0];
  }
  const Model voor = b.m;
  GeometrieInvoer2D g;
  for (int s : {3, 7, 5}) {
    const double x = 4.0 * (s - 1) + 2;
    ASSERT_TRUE(g.SelecteerStaaf(b.m, x, 0.05));
  }
  ASSERT_TRUE(g.VerwijderSelectie(b.m, InvoerModus2D::Staven));
  EXPECT_EQ(b.m.AantalStaven, 5);
  EXPECT_EQ(b.m.AantalPuntBelastingen[0], 5);
  std::vector<double> krachten(p.FF.begin(), p.FF.begin() + 5);
  EXPECT_EQ(krachten, (std::vector<double>{10, 20, 40, 60, 80}));
  const Model na = b.m;
  EXPECT_TRUE(g.KanUndo(InvoerModus2D::Staven));
  EXPECT_FALSE(g.KanRedo(InvoerModus2D::Staven));
  // One undo puts all three back at their numbers, loads and all; redo removes them again.
  std::string fout;
  ASSERT_TRUE(g.Undo(b.m, InvoerModus2D::Staven, fout, 20000));
  EXPECT_FALSE(g.KanUndo(InvoerModus2D::Staven));
  EXPECT_EQ(b.m.AantalStaven, 8);
  EXPECT_EQ(b.m.StaafKnopen, voor.StaafKnopen);
  EXPECT_EQ(b.m.StEig.SE, voor.StEig.SE);
  ASSERT_EQ(b.m.AantalPuntBelastingen[0], 8);
  for (int i = 0; i < 8; ++i) EXPECT_EQ(p.FF[static_cast<std::size_t>(i)], 10.0 * p.FFSN[static_cast<std::size_t>(i)]);
  ASSERT_TRUE(g.Redo(b.m, InvoerModus2D::Staven, fout, 20000));
  EXPECT_EQ(b.m.AantalStaven, 5);
  EXPECT_EQ(b.m.StaafKnopen, na.StaafKnopen);
  EXPECT_EQ(p.FFSN, na.StaafPuntBelastingen[0].FFSN);
  ASSERT_TRUE(g.Undo(b.m, InvoerModus2D::Staven, fout, 20000));
  EXPECT_EQ(b.m.StaafKnopen, voor.StaafKnopen);
}

TEST(GeometrieInvoer2D, DeleteVanKnoopHernummertOveral) {
  // Six nodes; node 4 loose; bars 3–5 and 5–6; supports on 5 and 6; a spring on 6.
  auto b = Rij(6);
  b.Staaf(3, 5, 2e8, 0.01, 1e-4);
  b.Staaf(5, 6, 2e8, 0.01, 1e-4);
  b.Oplegging(5, 0, 0, V);
  b.Oplegging(6, 0, 0, 0);
  b.m.AantalVerendeKnopen = 1;
  b.m.VerendeKnopen.KnNr.push_back(6);
  b.m.VerendeKnopen.Veerstijfh.push_back({});
  GeometrieInvoer2D g;
  EXPECT_FALSE(g.SelecteerKnoop(b.m, 8, 0));   // node 3 ends a bar
  ASSERT_TRUE(g.SelecteerKnoop(b.m, 12, 0));  // node 4 is loose
  ASSERT_TRUE(g.VerwijderSelectie(b.m, InvoerModus2D::Knopen));
  EXPECT_EQ(b.m.AantalKnopen, 5);
  EXPECT_EQ(b.m.StaafKnopen[0], (std::array<int, 2>{3, 4}));
  EXPECT_EQ(b.m.StaafKnopen[1], (std::array<int, 2>{4, 5}));
  EXPECT_EQ(b.m.Opleggingen[4], (std::vector<double>{0, 0, V}));
  EXPECT_EQ(b.m.Opleggingen[5], (std::vector<double>{0, 0, 0}));
  EXPECT_EQ(b.m.VerendeKnopen.KnNr[1], 5);
  std::string fout;
  ASSERT_TRUE(g.Undo(b.m, InvoerModus2D::Knopen, fout, 20000));
  EXPECT_EQ(b.m.AantalKnopen, 6);
  EXPECT_EQ(Xy(b.m, 4), (std::array<double, 2>{12, 0}));
  EXPECT_EQ(b.m.StaafKnopen[1], (std::array<int, 2>{5, 6}));
  EXPECT_EQ(b.m.VerendeKnopen.KnNr[1], 6);
  // A bar now ends on node 4: doing the Delete again is refused and changes nothing.
  b.Staaf(4, 5, 2e8, 0.01, 1e-4);
  const Model metStaaf = b.m;
  EXPECT_FALSE(g.Redo(b.m, InvoerModus2D::Knopen, fout, 20000));
  EXPECT_EQ(fout, TResourceLocalizer::Tekst(20000, 522));
  EXPECT_EQ(b.m.AantalKnopen, 6);
  EXPECT_EQ(b.m.StaafKnopen, metStaaf.StaafKnopen);
}

TEST(GeometrieInvoer2D, SlepenDubbelklikEnEigenschappenKopie) {
  auto b = Rij(3);
  b.m.SnapGrootte = 0.5;
  b.Staaf(1, 2, 2e8, 0.01, 1e-4);
  b.Staaf(2, 3, 3e7, 0.02, 2e-4);
  // The dragged node takes the snapped point; its bars end there.
  const int k = GeometrieInvoer2D::GrijpKnoop(b.m, 4.2, 0.1);
  ASSERT_EQ(k, 2);
  GeometrieInvoer2D::SleepKnoop(b.m, k, 5.2, 1.9);
  EXPECT_EQ(Xy(b.m, 2), (std::array<double, 2>{5.0, 2.0}));
  // Bar 2's properties on bar 1: every property row equal, ends and nodes as they were.
  b.m.StaafAansluitingen[1].AanSluitStijfheid[0] = 0;
  ASSERT_TRUE(GeometrieInvoer2D::KopieerStaafEigenschappen(b.m, 2, 1));
  EXPECT_EQ(b.m.StEig.SE[0], b.m.StEig.SE[1]);
  EXPECT_EQ(b.m.StaafAansluitingen[0].AanSluitStijfheid[0], V);
  EXPECT_EQ(b.m.StaafKnopen[0], (std::array<int, 2>{1, 2}));
  // A double click frees a support; undo brings it back.
  b.Oplegging(3, 0, 0, 0);
  GeometrieInvoer2D g;
  EXPECT_EQ(g.VerwijderOplegging(b.m, 8, 0), 3);
  EXPECT_EQ(b.m.Opleggingen[3], (std::vector<double>{V, V, V}));
  std::string fout;
  ASSERT_TRUE(g.Undo(b.m, InvoerModus2D::Opleggingen, fout, 20000));
  EXPECT_EQ(b.m.Opleggingen[3], (std::vector<double>{0, 0, 0}));
}

TEST(GeometrieInvoer2D, RasterEnSnapGrenzen) {
  // The lattice point within the snap size, the last in the walk; none farther away.
  const Raster2D r{0, 10, 0, 10, 3, 3};
  EXPECT_EQ(KiesRasterPunt2D(r, 3.2, 5.9, 0.5), (std::array<double, 2>{3, 6}));
  EXPECT_FALSE(KiesRasterPunt2D(r, 4.5, 4.5, 0.5));
  // Two lattice points within the snap size: the larger X wins.
  EXPECT_EQ(KiesRasterPunt2D({0, 2, 0, 2, 1, 1}, 0.5, 0, 0.6), (std::array<double, 2>{1, 0}));
  // Over 10⁵ points is refused; a snap size of 0 takes only an exact point.
  EXPECT_THROW(KiesRasterPunt2D({0, 1000, 0, 1000, 1, 1}, 0, 0, 0.1), RasterTeGroot);
  EXPECT_FALSE(KiesRasterPunt2D(r, 3.01, 6, 0));
  auto b = Rij(2);
  b.m.SnapGrootte = 0;
  GeometrieInvoer2D g;
  EXPECT_EQ(g.KnoopKlik(b.m, 4.001, 0, nullptr).nieuweKnoop, 3);
  EXPECT_FALSE(g.KnoopKlik(b.m, 4.0, 0, nullptr).gewijzigd);  // exactly on node 2
}

TEST(GeometrieInvoer2D, StaafTestRandgevallen) {
  auto b = Rij(2);
  b.Knoop(0, 4);
  b.Staaf(1, 2, 2e8, 0.01, 1e-4);  // horizontal
  b.Staaf(1, 3, 2e8, 0.01, 1e-4);  // vertical
  EXPECT_EQ(ZoekStaaf2D(b.m, 1, 0.05, 0.1).staaf, 1);
  EXPECT_EQ(ZoekStaaf2D(b.m, -0.05, 1, 0.1).staaf, 2);
  EXPECT_DOUBLE_EQ(ZoekStaaf2D(b.m, 4, 0, 0.1).fractie, 0.99);  // the very end
  EXPECT_EQ(ZoekStaaf2D(b.m, 4.5, 0, 0.1).staaf, 0);            // beyond it
}

// The bar under the pointer of a plot, in pixels of the plot (50 px per metre, the model
// area 100 px from the image's corner, y downwards; no world snap size). A pointer 3 px
// beside a bar's line finds it, 5 px beside none; near a joint the nearer bar wins whatever its number; past
// a bar's end only within the tolerance of the end point.
TEST(StaafOnderMuis2D, DrieBeeldpuntenNaastDeLijn) {
  auto b = Rij(2);  // nodes 1 (0, 0), 2 (4, 0)
  b.Knoop(0, 4);
  b.m.SnapGrootte = 0;
  b.Staaf(1, 2, 2e8, 0.01, 1e-4);  // horizontal, pixels (100..300, 300)
  b.Staaf(1, 3, 2e8, 0.01, 1e-4);  // vertical, pixels (100, 100..300)
  PlotToestand2D p;
  p.WereldMinX = 0, p.WereldMinY = 4, p.SchaalX = 50, p.SchaalY = -50;
  p.TekenGebiedLinks = 100, p.TekenGebiedBoven = 100;
  struct Geval { int x, y, staaf; };
  const Geval gevallen[] = {
      {200, 303, 1}, {200, 297, 1}, {200, 305, 0}, {97, 200, 2}, {103, 200, 2}, {95, 200, 0},
      {104, 297, 1},  // 3 px from bar 1, 4 px from bar 2
      {103, 296, 2},  // 3 px from bar 2, 4 px from bar 1
      {303, 300, 1}, {305, 300, 0}, {0, 0, 0},
  };
  for (const Geval& g : gevallen) EXPECT_EQ(StaafOnderMuis2D(b.m, p, g.x, g.y, 4), g.staaf) << g.x << "," << g.y;
  // Before the first paint (no scale) nothing is found.
  p.SchaalX = 0;
  EXPECT_EQ(StaafOnderMuis2D(b.m, p, 200, 300, 4), 0);
  // A bar with a node missing from the model (still being typed) is passed over.
  p.SchaalX = 50;
  b.m.StaafKnopen[0] = {1, 9};
  EXPECT_EQ(StaafOnderMuis2D(b.m, p, 200, 300, 4), 0);
  EXPECT_EQ(StaafOnderMuis2D(b.m, p, 100, 200, 4), 2);
}

}  // namespace
}  // namespace geometrieinvoer2d_test

#include "geometry/knoopcoordinaten.h"
#include "input2d/knopentabel.h"
#include "tables/opleggingentabel.h"
#include "input2d/staventabel.h"
#include "modelfiles/invoerbestand2d.h"

namespace geometrieinvoer2d_test {
namespace {

TEST(GeometrieInvoer2D, PortaalGetekendEnGetyptGeeftHetzelfdeBestand) {
  // A portal 6 × 4, clamped at node 1 and pinned at node 4: once by mouse, once as the
  // node, bar and support tables take it.
  Model start;
  Instellingen in;
  NieuwProbleemGegevens(start, in);
  start.SnapGrootte = 0.1;
  const std::array<std::array<double, 2>, 4> punten{{{0, 0}, {0, 4}, {6, 4}, {6, 0}}};

  Model getekend = start;
  OpnameShell shell;
  GeometrieInvoer2D g;
  for (const auto& p : punten) g.KnoopKlik(getekend, p[0], p[1], nullptr);
  for (int s = 0; s < 3; ++s) {
    g.StaafKlik(getekend, punten[s][0], punten[s][1], GeenSnap(), false, shell, 20000);
    g.StaafKlik(getekend, punten[s + 1][0], punten[s + 1][1], GeenSnap(), false, shell, 20000);
  }
  g.OplegKlik(getekend, 0, 0, OplegSoort2D::Vast);
  g.OplegKlik(getekend, 6, 0, OplegSoort2D::Scharnierend);

  Model getypt = start;
  OpenKnopenTabel(getypt);
  ZetAantalKnopen(getypt, 4);
  for (int k = 1; k <= 4; ++k)
    for (int a = 1; a <= 2; ++a)
      ASSERT_TRUE(SchrijfCoordinaatCel(getypt, k, a, 2, std::to_string(punten[static_cast<std::size_t>(k - 1)][static_cast<std::size_t>(a - 1)])));
  OpenStavenTabel(getypt);
  ZetAantalStaven(getypt, 3);
  for (int s = 1; s <= 3; ++s) {
    ASSERT_TRUE(SchrijfStaafKnoopCel(getypt, s, 1, std::to_string(s)));
    ASSERT_TRUE(SchrijfStaafKnoopCel(getypt, s, 2, std::to_string(s + 1)));
  }
  OpenOpleggingenTabel(getypt, Dimensie::TweeD);
  ZetOplegging(getypt, Dimensie::TweeD, 1, OplegKeuze::Vast);
  ZetOplegging(getypt, Dimensie::TweeD, 4, OplegKeuze::Scharnier);

  EXPECT_TRUE(shell.Berichten().empty());
  EXPECT_EQ(InvoerTekst2D(getekend), InvoerTekst2D(getypt));
}

}  // namespace
}  // namespace geometrieinvoer2d_test

// The pages of one 3D bar on a recording canvas of 1000 × 700 px: the moment and shear
// lines of a simply supported beam against qL²/8 and qL/2 in three unit systems, a
// combination against the hand sum, the earthquake combination against the engine's
// factored sum, the warping torsion parts against the twist function, the stress page
// against N/A ± M/W, the unity colours and titles, and the reinforcement of a rectangle
// against the Eurocode 2 hand design.
#include "draw3d/staafdiagram3d.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>

#include "core/opnamecanvas.h"
#include "earthquake/modaal.h"
#include "model/tabellenopmaat.h"
#include "numbers/format.h"
#include "results3d/krachtsverdeling3d.h"
#include "results3d/omhullenden3d.h"
#include "results3d/spanningscontrole3d.h"
#include "results3d/wringing3d.h"
#include "solver3d/berekening3d.h"
#include "support/gerekend.h"
#include "support/modelbouwer3d.h"
#include "support/opnamepagina.h"
#include "support/puntlasttussenpunten.h"
#include "support/staafpaginas3d.h"
#include "support/testhulp.h"
#include "texts/localizer.h"

namespace staafdiagram3d_test {
namespace {

using kvtest3d::ModelBouwer3D;
using kvtest3d::VRIJ;

using namespace kvtest3d::pagina;  // kW × kH, kMX, kMY, Px, Py, T

Resultaten3D Reken(const Model& m) { return kvtest::Gerekend3D(m); }

struct Pagina : kvtest::OpnamePagina<StaafDiagramUitkomst3D> {
  Pagina() : OpnamePagina(kW, kH) {}
  const Primitief* Tekst(const std::string& s) const { return canvas.ZoekTekst(s); }
};

StaafDiagramOpties2D Opties(int tab, bool basis = true, int getoond = 0) {
  StaafDiagramOpties2D o;
  o.tab = tab, o.basis = basis, o.getoond = getoond;
  return o;
}

void Teken(const Model& m, const Resultaten3D& r, int staaf, const StaafDiagramOpties2D& o, Pagina& p,
           const AardbevingResultaten* a = nullptr) {
  // The window draws from the model at its counts.
  Model opMaat = m;
  MaakTabellenOpMaat(opMaat);
  Tekenaar2D t(p.canvas, p.plot, 10, "Arial");
  const StaafDiagramBron3D bron{opMaat, r, a, {}, {}};
  p.uit = PlotStaafDiagrammen3D(bron, staaf, o, t);
}

// A beam of 6 (m, mm or ft) along X on two supports (node 1 also holds the torsion), a
// uniform load q in local z per base case (q = 10 kN/m in case 1: My = q·x(L − x)/2, 45 at
// the middle; Vz = ±qL/2 = ±30 at the ends).
struct Ligger {
  ModelBouwer3D b;
  Ligger(std::array<unsigned char, 2> eenheden, double L, std::vector<double> q) : b(static_cast<int>(q.size())) {
    b.m.Eenheden = eenheden;
    const int n1 = b.Knoop(0, 0, 0), n2 = b.Knoop(L, 0, 0);
    // The section in the model's lengths: c = 1 (m, ft) or 1000 (mm; kN/m² = 1e-3 N/mm²).
    const double c = L / 6;
    b.Staaf(n1, n2, 2e8 / c, 8e7 / c, 0.01 * c * c, 1e-5 * c * c * c * c, 2e-4 * c * c * c * c,
            1e-4 * c * c * c * c);
    b.Oplegging(n1, {0, 0, 0, 0, VRIJ, VRIJ});
    b.Oplegging(n2, {VRIJ, 0, 0, VRIJ, VRIJ, VRIJ});
    for (std::size_t c = 0; c < q.size(); ++c)
      b.VerdeeldeLast(static_cast<int>(c) + 1, 1, {0, 0, q[c]}, {0, 0, q[c]});
  }
};

/// The vertices of the thick red curve in the bottom-left (My) panel, in drawing order.
std::vector<Punt> MyLijn(const Pagina& p) {
  std::vector<Punt> v;
  for (const Primitief& l : p.Lijnen(kleuren::Rood, 2, 0, kH / 2, kW / 2, kH)) v.push_back(l.punten[1]);
  return v;
}

TEST(StaafDiagram3D, LiggerMomentEnDwarskrachtVanDeHand) {
  Ligger l({1, 1}, 6, {10});
  const Resultaten3D r = Reken(l.b.m);
  Pagina p;
  Teken(l.b.m, r, 1, Opties(0), p);
  ASSERT_TRUE(p.uit.geldig);
  EXPECT_EQ(p.uit.pagina, StaafPagina3D::Momenten);
  // My: 0 at the ends, qL²/8 = 45 at the middle, written as it stands.
  EXPECT_EQ(p.TekstOp(Px(0.285), Py(0.225)), "Max. Moment Y:");
  EXPECT_EQ(p.TekstOp(Px(0.415), Py(0.225)), StrFixed(45.0, 10, 3));
  EXPECT_EQ(p.TekstOp(Px(0.415), Py(0.275)), StrFixed(0.0, 10, 3));
  EXPECT_TRUE(p.Heeft("** MOMENTS Y (bending)     [kN.m]  **"));
  // The middle point (slot 102) lies at the panel's upper edge: y0 − (H/2 − 2 mY) = mY
  // below the half line; x = mX + (W/2 − 2 mX)/2.
  const std::vector<Punt> my = MyLijn(p);
  ASSERT_EQ(my.size(), 202u);
  EXPECT_EQ(my[100], (Punt{kMX + (kW / 2 - 2 * kMX) / 2, kH / 2 + kMY}));
  EXPECT_EQ(my[0].y, kH - kMY);
  // Vz on the forces page: +30 at node I, −30 at node J.
  Pagina k;
  Teken(l.b.m, r, 1, Opties(1), k);
  EXPECT_EQ(k.uit.pagina, StaafPagina3D::Krachten);
  EXPECT_EQ(k.TekstOp(Px(0.415), Py(0.35)), StrFixed(30.0, 10, 3));
  EXPECT_EQ(k.TekstOp(Px(0.415), Py(0.4)), StrFixed(-30.0, 10, 3));
  EXPECT_TRUE(k.Heeft("** SHEAR FORCE  Z  [kN]  **"));
}

TEST(StaafDiagram3D, PuntlastTussenTweeDelingspuntenGeeftZijnTop) {
  // 10 kN along local z at 2 m of the 6 m beam, between two division points: the page
  // gives the moment under the load, P·a·b/L = 13.333, not the value at a point beside it.
  Ligger l({1, 1}, 6, {0});
  l.b.PuntLast(1, 2, {1, 2.0, 10, 0, false});
  const Resultaten3D r = Reken(l.b.m);
  Pagina p;
  Teken(l.b.m, r, 1, Opties(0), p);
  ASSERT_TRUE(p.uit.geldig);
  EXPECT_EQ(p.TekstOp(Px(0.415), Py(0.225)), StrFixed(40.0 / 3, 10, 3));
}

TEST(StaafDiagram3D, EenhedenGevenDezelfdeLijnen) {
  // kN with m, N with mm (q = 10 N/mm = 10 kN/m) and lb with ft: the same beam in other
  // numbers; every curve of both pages lies on the same pixels.
  struct Geval {
    const char* naam;
    std::array<unsigned char, 2> e;
    double L, q;
    std::string eenheid;
  } gevallen[] = {{"kN-m", {1, 1}, 6, 10, "[kN.m]"}, {"N-mm", {1, 4}, 6000, 10, "[N.mm]"},
                  {"lb-ft", {0, 2}, 6, 10, "[lb.ft]"}};
  std::vector<std::vector<Punt>> lijnen;
  for (const Geval& g : gevallen) {
    SCOPED_TRACE(g.naam);
    Ligger l(g.e, g.L, {g.q});
    const Resultaten3D r = Reken(l.b.m);
    std::vector<Punt> alle;
    for (int tab : {0, 1}) {
      Pagina p;
      Teken(l.b.m, r, 1, Opties(tab), p);
      for (const Primitief& x : p.Lijnen(kleuren::Rood, 2, 0, 0, kW, kH)) alle.insert(alle.end(), x.punten.begin(), x.punten.end());
      if (tab == 0) {
        EXPECT_TRUE(p.Heeft(T(3519) + g.eenheid + "  **"));
      }
    }
    lijnen.push_back(alle);
  }
  EXPECT_EQ(lijnen[1], lijnen[0]);
  EXPECT_EQ(lijnen[2], lijnen[0]);
}

TEST(StaafDiagram3D, CombinatieIsDeHandsomPuntVoorPunt) {
  // 1.35 × (q = 10) + 1.5 × (q = 4) = q 19.5: My = 19.5·x(6 − x)/2, 87.75 at the middle;
  // the extents [0, 88] (rounded), so point i lies at y0 − rnd(My·(H/2 − 2 mY)/88).
  Ligger l({1, 1}, 6, {10, 4});
  l.b.Combinatie({1, 2}, {1.35, 1.5});
  l.b.Combinatie({}, {});
  const Resultaten3D r = Reken(l.b.m);
  Pagina p;
  Teken(l.b.m, r, 1, Opties(0, false, 0), p);
  EXPECT_TRUE(p.Heeft("Load COMBINATION no.:  1"));
  EXPECT_EQ(p.TekstOp(Px(0.415), Py(0.225)), StrFixed(87.75, 10, 3));
  const std::vector<Punt> my = MyLijn(p);
  ASSERT_EQ(my.size(), 202u);
  const double schaalY = (kH / 2 - 2 * kMY) / 88.0, schaalX = (kW / 2 - 2 * kMX) / 6.0;
  for (int i = 0; i <= 200; ++i) {
    const double x = i * 0.03, M = 19.5 * x * (6 - x) / 2;
    const Punt verwacht{kMX + RondPixel(x * schaalX), kH - kMY - RondPixel(M * schaalY)};
    ASSERT_EQ(my[static_cast<std::size_t>(i)], verwacht) << "point " << i;
  }
  // A combination without base cases: zero lines everywhere.
  Pagina leeg;
  Teken(l.b.m, r, 1, Opties(0, false, 1), leeg);
  for (double f : {0.1, 0.15, 0.225, 0.275, 0.35, 0.4}) EXPECT_EQ(leeg.TekstOp(Px(0.415), Py(f)), StrFixed(0.0, 10, 3));
}

// The cantilever pulled at its tip with 100 kN in base case 1; base case 2 is the
// earthquake case with one mode; combination 1 = 1.0 × case 1 + 1.5 × the earthquake.
struct Konsole {
  ModelBouwer3D b = kvtest3d::TrekKonsole();
  Resultaten3D r;
  AardbevingResultaten a;
  Konsole() {
    b.Combinatie({1, 2}, {1.0, 1.5});
    r = Reken(b.m);
    a = kvtest3d::EenAardbevingsMode(b.m);
  }
};

TEST(StaafDiagram3D, AardbevingsCombinatieTekentDeFactorsomVanDeMotor) {
  const Konsole k;
  const Krachtsverdeling3D v = KrachtsverdelingStaaf3D(k.b.m, k.r, 1, BelastingKeuze3D::Combinatie(1), 200, &k.a);
  ASSERT_TRUE(v.Geldig);
  Pagina p;
  Teken(k.b.m, k.r, 1, Opties(1, false, 0), p, &k.a);
  EXPECT_EQ(p.TekstOp(Px(0.415), Py(0.1)), StrFixed(v.Extremen.MaxNormaalKracht, 10, 3));
  EXPECT_EQ(p.TekstOp(Px(0.415), Py(0.15)), StrFixed(v.Extremen.MinNormaalKracht, 10, 3));
  EXPECT_EQ(p.TekstOp(Px(0.01), Py(0.28)), "Earthquake load according to EN 1998-1 included");
  EXPECT_EQ(p.TekstOp(Px(0.01), Py(0.3)), T(4801));
  // The sum differs from case 1 alone (100 along the whole bar).
  EXPECT_NE(v.Extremen.MaxNormaalKracht, 100.0);
}

// ---- torsion with warping ------------------------------------------------------------------

// An IPE 300 cantilever of 3 (m or ft) clamped at node 1, a torque of 5 at its tip; the
// section in kN and m (or the same numbers in lb and ft): A 53.8 cm², It 20.12 cm⁴,
// Iw 125 900 cm⁶.
struct Torsie {
  ModelBouwer3D b;
  Torsie(std::array<unsigned char, 2> eenheden, char zijde, double Iw) {
    b.m.Eenheden = eenheden;
    const int n1 = b.Knoop(0, 0, 0), n2 = b.Knoop(3, 0, 0);
    b.Staaf(n1, n2, 2.1e8, 8.1e7, 53.8e-4, 20.12e-8, 8356e-8, 603.8e-8);
    b.m.StEig.SE[0][10] = Iw;
    b.m.StEig.WelvingZijde[0] = zijde;
    b.Inklemming(n1);
    b.KnoopLast(1, n2, {0, 0, 0, 5, 0, 0});
  }
};

struct TorsieLijnen {
  std::vector<Punt> sv, w, bi;  // St. Venant, warping, bi-moment (with its drop line): segment ends
  std::vector<Punt> biAlle;     // both ends of every bi-moment segment
};

TorsieLijnen TorsieVan(const Pagina& p) {
  TorsieLijnen t;
  const int x0 = kW / 2 + kMX;
  const int y0 = kH / 2 - kMY;  // the panel's lower edge; the axes lie below it
  for (const Primitief& l : p.Lijnen(kleuren::Blauw, 1, x0 - 1, 0, kW, y0 + 1)) t.sv.push_back(l.punten[1]);
  for (const Primitief& l : p.Lijnen(kleuren::Groen, 1, x0 - 1, 0, kW, y0 + 1)) t.w.push_back(l.punten[1]);
  for (const Primitief& l : p.Lijnen(kleuren::Zwart, 1, x0 - 1, 0, kW, y0 + 1)) {
    t.bi.push_back(l.punten[1]);
    t.biAlle.insert(t.biAlle.end(), l.punten.begin(), l.punten.end());
  }
  return t;
}

TEST(StaafDiagram3D, WelvingDrieLijnenVanDeWringfunctie) {
  Torsie t({1, 1}, 'L', 125.9e-9);
  const Resultaten3D r = Reken(t.b.m);
  const Wringing3D w = WringingMetWelving(t.b.m, r, 1, BelastingKeuze3D::Basis(1));
  ASSERT_TRUE(w.MetWelving);
  const Krachtsverdeling3D v = KrachtsverdelingStaaf3D(t.b.m, r, 1, BelastingKeuze3D::Basis(1), 200);
  Pagina p;
  Teken(t.b.m, r, 1, Opties(0), p);
  EXPECT_TRUE(p.Heeft(T(4550)));
  EXPECT_TRUE(p.Heeft("Bi-moment  [kN.m2]"));
  const TorsieLijnen l = TorsieVan(p);
  ASSERT_EQ(l.sv.size(), 200u);
  ASSERT_EQ(l.w.size(), 200u);
  ASSERT_EQ(l.bi.size(), 201u);  // the line and the stroke down to zero
  // The panel's scale: the extents hold 0, the rounded torsion and every bi-moment value.
  double lo = 0, hi = 0, mxMin = 0, mxMax = 0;
  for (int i = 0; i <= 200; ++i) {
    const double x = i * 3.0 / 200, B = w.BiMoment(x), Mx = v.MomentVerdeling[static_cast<std::size_t>(i)];
    mxMin = std::min(mxMin, Mx), mxMax = std::max(mxMax, Mx);
    lo = std::min(lo, B), hi = std::max(hi, B);
  }
  lo = std::min(lo, AfgerondBereik2D(mxMin, mxMax).first), hi = std::max(hi, AfgerondBereik2D(mxMin, mxMax).second);
  const int y0 = kH / 2 - kMY;
  const double schaalY = (kH / 2 - 2 * kMY) / (hi - lo), schaalX = (kW / 2 - 2 * kMX) / 3.0;
  const auto scherm = [&](double x, double v) {
    return Punt{kW / 2 + kMX + RondPixel(x * schaalX), y0 - RondPixel((v - lo) * schaalY)};
  };
  for (int i = 1; i <= 200; ++i) {
    const double x = i * 3.0 / 200;
    ASSERT_EQ(l.sv[static_cast<std::size_t>(i - 1)], scherm(x, w.StVenantMoment(x))) << i;
    ASSERT_EQ(l.w[static_cast<std::size_t>(i - 1)], scherm(x, w.WelvingsMoment(x))) << i;
    ASSERT_EQ(l.bi[static_cast<std::size_t>(i - 1)], scherm(x, w.BiMoment(x))) << i;
  }
  // The bi-moment widened the extents: it stays inside the panel and reaches its edge.
  int boven = kH, onder = 0;
  for (const Punt& q : l.biAlle) boven = std::min(boven, q.y), onder = std::max(onder, q.y);
  EXPECT_GE(boven, kMY);
  EXPECT_LE(onder, y0);
  EXPECT_TRUE(boven == kMY || onder == y0);
}

TEST(StaafDiagram3D, ZonderWelvingAlleenHetTotaleWringmoment) {
  struct Geval {
    const char* naam;
    char zijde;
    double Iw;
  } gevallen[] = {{"Iw = 0", 'L', 0.0}, {"side F", 'F', 125.9e-9}, {"side f", 'f', 125.9e-9}};
  for (const Geval& g : gevallen) {
    SCOPED_TRACE(g.naam);
    Torsie t({1, 1}, g.zijde, g.Iw);
    const Resultaten3D r = Reken(t.b.m);
    Pagina p;
    Teken(t.b.m, r, 1, Opties(0), p);
    const TorsieLijnen l = TorsieVan(p);
    EXPECT_TRUE(l.sv.empty());
    EXPECT_TRUE(l.w.empty());
    EXPECT_FALSE(p.Heeft(T(4550)));
    // The total torsion: the torque of 5 along the whole bar.
    const std::string max = p.TekstOp(Px(0.415), Py(0.1)), min = p.TekstOp(Px(0.415), Py(0.15));
    EXPECT_EQ(max, min);
    EXPECT_TRUE(max == StrFixed(5.0, 10, 3) || max == StrFixed(-5.0, 10, 3)) << max;
  }
}

TEST(StaafDiagram3D, WelvingInEigenEenhedenOokImperiaal) {
  Torsie si({1, 1}, 'L', 125.9e-9), imp({0, 2}, 'L', 125.9e-9);
  const Resultaten3D rs = Reken(si.b.m), ri = Reken(imp.b.m);
  Pagina ps, pi;
  Teken(si.b.m, rs, 1, Opties(0), ps);
  Teken(imp.b.m, ri, 1, Opties(0), pi);
  const TorsieLijnen a = TorsieVan(ps), b = TorsieVan(pi);
  ASSERT_EQ(a.sv.size(), 200u);
  EXPECT_EQ(b.sv, a.sv);
  EXPECT_EQ(b.w, a.w);
  EXPECT_EQ(b.bi, a.bi);
  EXPECT_TRUE(pi.Heeft("Bi-moment  [lb.ft2]"));
}

// ---- stresses and unity checks -----------------------------------------------------------

// The cantilever of kvtest3d::SpanningsKonsole: 5.0 and −2.5 N/mm² at every point.
struct Spanningen {
  ModelBouwer3D b;
  explicit Spanningen(std::array<double, 2> grenzen) : b(kvtest3d::SpanningsKonsole(grenzen)) {}
};

TEST(StaafDiagram3D, SpanningenNAPlusMinMW) {
  Spanningen s({4.0, -10.0});  // 5 exceeds 4; −2.5 stays within −10
  const Resultaten3D r = Reken(s.b.m);
  EXPECT_EQ(KwantiteitTabs3D(s.b.m), (std::vector<int>{1852, 1853, 766, 1835}));
  Pagina p;
  Teken(s.b.m, r, 1, Opties(2), p);
  ASSERT_EQ(p.uit.pagina, StaafPagina3D::Spanningen);
  EXPECT_TRUE(p.uit.fouten.empty());
  EXPECT_EQ(p.TekstOp(Px(0.66), Py(0.12)), StrFixed(5.0, 10, 3));
  EXPECT_EQ(p.TekstOp(Px(0.66), Py(0.2)), StrFixed(-2.5, 10, 3));
  EXPECT_TRUE(p.Heeft("** Maximum stresses  [N/mm2]   **"));
  const int band = Py(0.4), halfW = kW / 2;
  // Left (largest stresses): red beyond 4 and the dotted limit line; right: green only.
  EXPECT_FALSE(p.Lijnen(kleuren::Rood, 2, 0, band, halfW, kH).empty());
  EXPECT_EQ(p.Lijnen(kleuren::Rood, 1, 0, band, halfW, kH, PenStijl::Stippel).size(), 1u);
  EXPECT_TRUE(p.Lijnen(kleuren::Rood, 2, halfW, band, kW, kH).empty());
  EXPECT_FALSE(p.Lijnen(kleuren::Groen, 2, halfW, band, kW, kH).empty());
  EXPECT_TRUE(p.Lijnen(kleuren::Rood, 1, halfW, band, kW, kH, PenStijl::Stippel).empty());
}

TEST(StaafDiagram3D, UnityPrecies1IsGroenErbovenRood) {
  // The limit equal to the largest stress itself gives a unity check of exactly 1.
  double sigma = 0;
  {
    Spanningen s({4.0, -10.0});
    const Resultaten3D r = Reken(s.b.m);
    const Krachtsverdeling3D v = KrachtsverdelingStaaf3D(s.b.m, r, 1, BelastingKeuze3D::Basis(1), 200);
    ElastischeControle3D c(s.b.m, r);
    LopendePuntWaarden3D lopend;
    sigma = PuntwaardenLangsStaaf3D(s.b.m, v, PuntControleSoort::Elastisch, c, lopend).Punten[100].SigmaMax;
    ExpectRel(sigma, 5.0, 1e-12);
  }
  struct Geval {
    const char* naam;
    double grens;
    Kleur kleur;
    bool stippel;  // the dotted line at 1
  } gevallen[] = {{"5/5 = 1.000", sigma, kleuren::Groen, false}, {"5/4 = 1.25", 4.0, kleuren::Rood, true}};
  for (const Geval& g : gevallen) {
    SCOPED_TRACE(g.naam);
    Spanningen s({g.grens, -10.0});
    const Resultaten3D r = Reken(s.b.m);
    Pagina p;
    Teken(s.b.m, r, 1, Opties(3), p);
    ASSERT_EQ(p.uit.pagina, StaafPagina3D::UnityCheck);
    std::optional<Primitief> max;
    for (const Primitief& t : p.canvas.VanSoort(PrimitiefSoort::Tekst))
      if (t.tekst.rfind(T(2264), 0) == 0) max = t;
    ASSERT_TRUE(max.has_value());
    EXPECT_EQ(max->tekst, T(2264) + StrFixed(sigma / g.grens, 10, 4));
    EXPECT_EQ(max->font.kleur, g.kleur);
    EXPECT_EQ(p.Lijnen(kleuren::Rood, 1, 0, Py(0.25), kW, kH, PenStijl::Stippel).size(), g.stippel ? 1u : 0u);
  }
}

// The stress and unity pages of a point load between two division points
// (support/puntlasttussenpunten.h): their extremes are those under the load, by hand, not
// those of the point beside it (179.053 N/mm², 0.7619, 0.7887).
TEST(StaafDiagram3D, SpanningEnUnityOnderPuntlastTussenTweeDelingspunten) {
  using P = kvtest::PuntlastTussenPunten;
  const double sigma = P::Sigma(P::M());
  struct Geval {
    const char* naam;
    bool ec3;
    double N, unity;
  };
  const Geval gevallen[] = {{"elastisch", false, 0, sigma / P::fy}, {"eurocode 3", true, 400, P::UnityEC3(P::M(), 400)}};
  for (const Geval& g : gevallen) {
    SCOPED_TRACE(g.naam);
    const ModelBouwer3D b = kvtest::PuntlastTussenPunten3D(g.ec3, g.N);
    const Resultaten3D r = Reken(b.m);
    const std::vector<int> tabs = KwantiteitTabs3D(b.m);
    const int unityTab = static_cast<int>(std::find(tabs.begin(), tabs.end(), 1835) - tabs.begin());
    Pagina u;
    Teken(b.m, r, 1, Opties(unityTab), u);
    ASSERT_EQ(u.uit.pagina, StaafPagina3D::UnityCheck);
    EXPECT_TRUE(u.Heeft(T(2264) + StrFixed(g.unity, 10, 4)));
    if (g.ec3) continue;
    Pagina s;
    Teken(b.m, r, 1, Opties(2), s);
    ASSERT_EQ(s.uit.pagina, StaafPagina3D::Spanningen);
    EXPECT_EQ(s.TekstOp(Px(0.66), Py(0.12)), StrFixed(sigma, 10, 3));
    EXPECT_EQ(s.TekstOp(Px(0.66), Py(0.2)), StrFixed(-sigma, 10, 3));
  }
}

TEST(StaafDiagram3D, UnityTitelsPerSchakelaar) {
  const kvtest3d::UnityTitelGeval gevallen[] = {
      {true, false, false, false, false, false, false, 3330, false},
      {true, false, true, false, false, false, false, 3525, false},
      {true, true, false, false, true, false, false, 3332, false},
      {true, true, false, false, false, false, false, 3333, false},
      {false, false, false, false, false, false, false, 3334, false},
      {false, false, false, true, false, false, false, 3335, false},
      {false, false, false, true, false, true, false, 3335, true},
      {true, false, true, false, false, true, false, 3525, true},
      {false, false, false, true, false, true, true, 3335, false},   // reinforcement data
      {false, false, false, false, false, true, false, 3334, false},  // no buckling check
  };
  for (const kvtest3d::UnityTitelGeval& g : gevallen) {
    SCOPED_TRACE(g.tekst);
    EXPECT_EQ(UnityTitel3D(g.MetSchakelaars(), 20000), g.Titel());
  }
}

// ---- reinforcement -----------------------------------------------------------------------

// A concrete cantilever b = 300, h = 500 mm, C30/37, B500, clamped at node 1: case 1 the
// tip moments My = 150 and Mz = 60 kNm (constant, no shear), case 2 nothing, case 3 a tip
// force of 300 kN in Z on a bar of 1 m.
struct Beton {
  ModelBouwer3D b;
  Beton(double L, double zijDekking) : b(kvtest3d::BetonKonsole(3, L, zijDekking)) {
    b.KnoopLast(3, 2, {0, 0, 300, 0, 0, 0});
  }
};

TEST(StaafDiagram3D, WapeningVanDeRechthoekInBeideRichtingen) {
  // About y (d = 450): As = 823.26 mm²; about z with the side covers of 30 mm (depth 300,
  // width 500, d = 270): 7500·x·(270 − 7x/18) = 60e6 gives x = 31.015 mm and As =
  // 7500·x/434.78 = 535.01 mm² (above the minimum 0.26·2.8965/500·500·270 = 203.3 mm²).
  struct Geval {
    const char* naam;
    double dekking, asZ;
  } gevallen[] = {{"covers 50", 0.05, 582.609131}, {"side covers 30", 0.03, 535.011134}};
  for (const Geval& g : gevallen) {
    SCOPED_TRACE(g.naam);
    Beton c(4, g.dekking);
    const Resultaten3D r = Reken(c.b.m);
    EXPECT_EQ(KwantiteitTabs3D(c.b.m), (std::vector<int>{1852, 1853, 2067, 4887}));
    Pagina p;
    Teken(c.b.m, r, 1, Opties(2), p);
    ASSERT_EQ(p.uit.pagina, StaafPagina3D::Wapening);
    ASSERT_TRUE(p.uit.fouten.empty()) << p.uit.fouten.front();
    int y = 0, z = 0;
    for (const std::string& t : p.canvas.Teksten()) {
      if (t.rfind(T(4875), 0) != 0) continue;
      const double a = std::stod(t.substr(T(4875).size()));
      if (std::fabs(a - 823.257194) < 1e-3) ++y;
      if (std::fabs(a - g.asZ) < 1e-3) ++z;
    }
    EXPECT_EQ(y, 1);
    EXPECT_EQ(z, 1);
    EXPECT_EQ(p.Aantal(T(4890)), 2);  // the faces opposite
  }
}

TEST(StaafDiagram3D, GeenWapeningVierNotitiesEnDwarskrachtInEenRichting) {
  Beton c(1, 0.05);
  const Resultaten3D r = Reken(c.b.m);
  Pagina leeg;
  Teken(c.b.m, r, 1, Opties(2, true, 1), leeg);
  EXPECT_EQ(leeg.Aantal(T(4890)), 4);
  EXPECT_EQ(leeg.Aantal(T(4843)), 5);  // under each note and once in the header
  EXPECT_EQ(leeg.TekstOp(Px(0.15), Py(0.3)), T(4890));
  // Shear of 300 kN in Z: stirrups for bending about y only; the z half says so.
  Pagina dwars;
  Teken(c.b.m, r, 1, Opties(3, true, 2), dwars);
  ASSERT_EQ(dwars.uit.pagina, StaafPagina3D::DwarskrachtWapening);
  EXPECT_EQ(dwars.Aantal(T(4889)), 1);
  EXPECT_EQ(dwars.TekstOp(Px(0.4), Py(0.8)), T(4889));
  int labels = 0;
  for (const std::string& t : dwars.canvas.Teksten())
    if (t.rfind(T(4875), 0) == 0) {
      ++labels;
      EXPECT_NE(t.find(" [mm2] / 'm"), std::string::npos);
    }
  EXPECT_EQ(labels, 1);
}

// A bar whose ends coincide has no distribution: its page says so and draws no curve.
TEST(StaafDiagram3D, OngeldigeVerdelingGeeftNotitieGeenLijnen) {
  Ligger l({1, 1}, 6, {10});
  l.b.Knoop(6, 0, 0);
  l.b.Staaf(2, 3, 2e8, 8e7, 0.01, 1e-5, 2e-4, 1e-4);
  l.b.Oplegging(3, {0, 0, 0, 0, 0, 0});
  const Resultaten3D r = Reken(l.b.m);
  for (int tab : {0, 1}) {
    Pagina p;
    Teken(l.b.m, r, 2, Opties(tab), p);
    EXPECT_FALSE(p.uit.geldig);
    EXPECT_TRUE(p.Heeft(T(2023)));
    EXPECT_TRUE(p.Lijnen(kleuren::Rood, 2, 0, kH / 2 + 1, kW, kH).empty());
  }
}

}  // namespace
}  // namespace staafdiagram3d_test

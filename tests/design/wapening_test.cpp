// The reinforcement at a section against hand calculations to EN 1992-1-1.
//
// Section of all hand calculations: b = 300 mm, h = 500 mm, covers to the bars 50 mm,
// d = 450 mm; C30/37 and B500: fcd = 1.0·30/1.5 = 20 N/mm², fyd = 500/1.15 = 434.78 N/mm².
// Bilinear concrete diagram (EN 1992-1-1 3.1.7, Fig. 3.4): ε_c3 = 1.75‰, ε_cu3 = 3.5‰, so
// the compression force is 0.75·fcd·b·x acting 7/18·x = 0.3889·x below the edge. Moment
// about the tension steel: M − N(h/2 − c) = 0.75·fcd·b·x·(d − 0.3889·x), i.e.
// 1750 x² − 2 025 000 x + (M − N·200) = 0 [N, mm]; As = (0.75·fcd·b·x + N)/fyd.
// The model's units are kN and m unless a test says otherwise.
#include <gtest/gtest.h>

#include <string>

#include "design/beton/wapening.h"
#include "model/model.h"
#include "support/testhulp.h"
#include "texts/localizer.h"

// A namespace of its own: the test program compiles several test files as one.
namespace wapening_test {

namespace {

Model EurocodeModel() {
  Model m;
  m.Eenheden = {1, 1};
  m.MateriaalfactorenEurocode = true;
  return m;
}

struct Snede {
  double M1 = 0, M2 = 0, N = 0, V = 0;
  double fck = 30, fyk = 500, cBoven = 0.05, cOnder = 0.05, h = 0.5, b = 0.3;
};

WapeningInPunt2D Ontwerp(const Model& m, const Snede& s) {
  return BerekenWapening2D(m, 0, {s.M1}, {s.M2}, s.fck, s.fyk, s.N, {s.V}, s.cBoven, s.cOnder, s.h,
                           s.b);
}

TEST(Wapening2D, RechthoekInBuiging) {
  // M = 150 kNm: x = (2 025 000 − √(2 025 000² − 4·1750·150e6))/3500 = 79.54 mm,
  // As = 0.75·20·300·79.54/434.78 = 823.26 mm² (x/d = 0.177: the steel yields).
  // Minimum (9.2.1.1): fctm = 0.30·30^(2/3) = 2.8965, 0.26·2.8965/500·300·450 = 203.33 mm²
  // ≥ 0.0013·300·450 = 175.5 mm². Only the positive moment: nothing UNDER, message 18.
  const Model m = EurocodeModel();
  const auto w = Ontwerp(m, {150, 150});
  ExpectRel(w.XPositief, 79.5418, 1e-5);
  ExpectRel(w.AsBoven, 823.257, 1e-5);
  EXPECT_EQ(w.AsOnder, 0.0);
  ExpectRel(w.Minimum1, 203.332, 1e-5);
  ExpectRel(w.PercentageBoven, 100 * 823.257 / (300 * 450), 1e-5);
  EXPECT_EQ(w.MeldingCode, PraktischOnder);
  EXPECT_FALSE(w.DwarskrachtNodig);
  // The negative moment designs the UNDER face the same way.
  const auto o = Ontwerp(m, {-150, -150});
  ExpectRel(o.AsOnder, 823.257, 1e-5);
  ExpectRel(o.XNegatief, 79.5418, 1e-5);
  EXPECT_EQ(o.AsBoven, 0.0);
  EXPECT_EQ(o.MeldingCode, PraktischBoven);
}

TEST(Wapening2D, BuigingMetDrukkracht) {
  // M = 150 kNm with N = −500 kN: 1750 x² − 2 025 000 x + (150e6 + 500e3·200) = 0 gives
  // x = 140.52 mm; As = (0.75·20·300·140.52 − 500e3)/434.78 = 304.40 mm².
  const auto w = Ontwerp(EurocodeModel(), {150, 150, -500});
  ExpectRel(w.XPositief, 140.521, 1e-5);
  ExpectRel(w.AsBoven, 304.397, 1e-5);
}

TEST(Wapening2D, DrukwapeningNodigEnTeGrootMoment) {
  // M = 450 kNm: x = 300 mm, x/d = 0.667. Yield needs x/d ≤ ε_cu/(ε_cu + fyd/E_s) = 0.617
  // (E_s = 200 GPa; 0.628 with the program's 210 GPa): the tension steel would not yield,
  // compression reinforcement is needed. The routine designs none: message 6 (the ABOVE
  // face, also when both moment values are this one), and the area
  // 0.75·20·300·300/434.78 = 3105.0 mm² stands.
  const Model m = EurocodeModel();
  const auto w = Ontwerp(m, {450, 450});
  ExpectRel(w.XPositief, 300.0, 1e-9);
  ExpectRel(w.AsBoven, 3105.0, 1e-9);
  EXPECT_EQ(w.MeldingCode, NietVloeiendBoven);
  // At M = 400 kNm (x = 252.7 mm, x/d = 0.56) the steel yields.
  EXPECT_EQ(Ontwerp(m, {400, 400}).MeldingCode, PraktischOnder);
  // Beyond the largest moment of the compression zone, 2 025 000²/(4·1750) = 585.8 kNm,
  // there is no solution: message 2 (3 for a negative moment value), no area.
  const auto t = Ontwerp(m, {600, 600});
  EXPECT_EQ(t.MeldingCode, TeGrootBoven);
  EXPECT_EQ(t.AsBoven, 0.0);
  EXPECT_EQ(Ontwerp(m, {0, -600}).MeldingCode, TeGrootOnder);
}

TEST(Wapening2D, MinimumWapening) {
  // M = 20 kNm: x = 9.96 mm, As = 103.11 mm² < 203.33 mm²: the minimum, message 13;
  // on both faces (positive and negative moment value): message 15.
  const Model m = EurocodeModel();
  const auto w = Ontwerp(m, {20, 20});
  ExpectRel(w.AsBoven, 203.332, 1e-5);
  EXPECT_EQ(w.MeldingCode, MinimumBoven);
  const auto beide = Ontwerp(m, {20, -20});
  ExpectRel(beide.AsBoven, 203.332, 1e-5);
  ExpectRel(beide.AsOnder, 203.332, 1e-5);
  EXPECT_EQ(beide.MeldingCode, MinimumBeide);
  // fck = 55 (above C50/60): fctm = 2.12·ln(1 + 63/10) = 4.2143, minimum
  // 0.26·4.2143/500·300·450 = 295.84 mm².
  Snede s{20, 20};
  s.fck = 55;
  ExpectRel(Ontwerp(m, s).AsBoven, 295.843, 1e-5);
}

TEST(Wapening2D, Dwarskrachtwapening) {
  // V = 200 kN with M = 150 kNm (As = 823.26 mm²), 6.2.2: k = 1 + √(200/450) = 1.667,
  // ρ = 823.26/(300·450) = 0.0061, v_Rd,c = 0.12·1.667·(100·0.0061·30)^⅓ = 0.527 N/mm²
  // (v_min = 0.035·1.667^1.5·√30 = 0.412) < v_Ed = 200e3/(300·450) = 1.481: links.
  // 6.2.3 (6.8), θ = 45°, z = 0.9 d = 405: Asw/s = 200e3/(405·434.78·1) = 1.13580 mm²/mm
  // = 1135.80 mm²/m. V_Rd,max = 300·405·0.528·20/2 = 641.5 kN > V.
  const Model m = EurocodeModel();
  const auto w = Ontwerp(m, {150, 150, 0, 200});
  EXPECT_TRUE(w.DwarskrachtNodig);
  ExpectRel(w.Asw, 1135.80, 1e-5);
  ExpectRel(w.AsBoven, 823.257, 1e-5);  // M = M_max: no additional tensile force
  EXPECT_EQ(w.MeldingCode, PraktischOnder);
  // Inclined links, α = 45° (6.13): 200e3/(405·434.78·(1 + 1)·sin 45°) = 803.13 mm²/m.
  Model schuin = EurocodeModel();
  schuin.HoekDwarskrachtWapening = 45;
  ExpectRel(Ontwerp(schuin, {150, 150, 0, 200}).Asw, 803.134, 1e-5);
  // V = 20 kN: v_Ed = 0.148 below v_Rd,c: no links.
  const auto klein = Ontwerp(m, {150, 150, 0, 20});
  EXPECT_FALSE(klein.DwarskrachtNodig);
  EXPECT_EQ(klein.Asw, 0.0);
  // V = 700 kN above V_Rd,max = 641.5 kN: the struts fail, message 17.
  EXPECT_EQ(Ontwerp(m, {150, 150, 0, 700}).MeldingCode, DrukdiagonaalBezwijkt);
  // In kN and mm the same section gives the same areas, Asw per mm.
  Model mm = EurocodeModel();
  mm.Eenheden = {1, 2};
  const auto w2 = BerekenWapening2D(mm, 0, {150e3}, {150e3}, 30, 500, 0, {200}, 50, 50, 500, 300);
  ExpectRel(w2.AsBoven, 823.257, 1e-5);
  ExpectRel(w2.Asw, 1.13580, 1e-5);
}

TEST(Wapening2D, ExtraTrekkrachtUitDwarskracht) {
  // 6.2.3(7): ΔF_td = 0.5·V·cot θ = 100 kN joins the tension chord, up to M_max/z: at a
  // point with M = 150 kNm on a line whose largest moment is 200 kNm, (200 − 150)e6/405 =
  // 123.5 kN leaves room for all of it: As = 823.26 + 100e3/434.78 = 1053.26 mm².
  const Model m = EurocodeModel();
  const TKrachtsverdeling M = {150, 200}, V = {200, 200};
  const auto w = BerekenWapening2D(m, 0, M, M, 30, 500, 0, V, 0.05, 0.05, 0.5, 0.3);
  ExpectRel(w.AsBoven, 1053.257, 1e-5);
  // Not in the earthquake case.
  Model a = EurocodeModel();
  a.Aardbeving.Ingeschakeld = true;
  a.Aardbeving.Belastinggeval = 2;
  ExpectRel(BerekenWapening2D(a, 0, M, M, 30, 500, 0, V, 0.05, 0.05, 0.5, 0.3, 1).AsBoven, 823.257, 1e-5);
  ExpectRel(BerekenWapening2D(a, 0, M, M, 30, 500, 0, V, 0.05, 0.05, 0.5, 0.3, 0).AsBoven, 1053.257, 1e-5);
}

TEST(Wapening2D, GeheelGetrokkenDoorsnede) {
  // N = 500 kN tension, M = 0: N/A = 3.33 N/mm² above fctd = 0.21·30^(2/3)/1.5 = 1.35:
  // cracked through, message 16. Both layers carry N by their lever arms about the
  // centroid: 500e3·200/400/434.78 = 575.0 mm² each (N/fyd = 1150 mm² in all); with a
  // shear force links are needed.
  const auto w = Ontwerp(EurocodeModel(), {0, 0, 500, 10});
  EXPECT_EQ(w.MeldingCode, GeheelGescheurd);
  ExpectRel(w.AsBoven, 575.0, 1e-9);
  ExpectRel(w.AsOnder, 575.0, 1e-9);
  EXPECT_TRUE(w.DwarskrachtNodig);
  // With M = 20 kNm as well: the ABOVE layer takes 575 + 20e6/400/434.78 = 690.0 mm²,
  // the UNDER layer 575 − 115 = 460.0 mm².
  const auto m2 = Ontwerp(EurocodeModel(), {20, 20, 500, 0});
  ExpectRel(m2.AsBoven, 690.0, 1e-9);
  ExpectRel(m2.AsOnder, 460.0, 1e-9);
}

TEST(Wapening2D, MeldingenVanInvoerEnNulkrachten) {
  const Model m = EurocodeModel();
  auto met = [&](auto wijzig) {
    Snede s{150, 150};
    wijzig(s);
    return Ontwerp(m, s);
  };
  EXPECT_EQ(met([](Snede& s) { s.fck = 0; }).MeldingCode, GeenBetonKwaliteit);
  EXPECT_EQ(met([](Snede& s) { s.fyk = 0; }).MeldingCode, GeenStaalKwaliteit);
  EXPECT_EQ(met([](Snede& s) { s.b = 0; }).MeldingCode, GeenBreedte);
  // A face without cover gets no area from the moment that needs it.
  const auto c = met([](Snede& s) { s.cBoven = 0; });
  EXPECT_EQ(c.MeldingCode, GeenDekkingBoven);
  EXPECT_EQ(c.AsBoven, 0.0);
  const auto c2 = met([](Snede& s) { s.cOnder = 0, s.M1 = s.M2 = -150; });
  EXPECT_EQ(c2.MeldingCode, GeenDekkingOnder);
  EXPECT_EQ(c2.AsOnder, 0.0);
  EXPECT_EQ(met([](Snede& s) { s.fck = -1; }).AsBoven, 0.0);
  // No forces: nothing to design, message 1. Compression with a small moment needs no
  // tension steel: also message 1.
  EXPECT_EQ(Ontwerp(m, {0, 0}).MeldingCode, NietGescheurd);
  const auto d = Ontwerp(m, {5, 5, -500});
  EXPECT_EQ(d.AsBoven, 0.0);
  EXPECT_EQ(d.MeldingCode, NietGescheurd);
  // A point the lines do not have.
  EXPECT_THROW(BerekenWapening2D(m, 1, {1}, {1}, 30, 500, 0, {0}, 0.05, 0.05, 0.5, 0.3),
               std::out_of_range);
}

TEST(Wapening2D, MeldingTekstenStaanOpHunPlaats) {
  for (int c = 1; c <= 19; ++c) {
    const std::string t = TResourceLocalizer::Tekst(20000, WapeningMeldingTekstPositie(c));
    EXPECT_EQ(t.rfind(std::to_string(c) + ":", 0), 0u) << c << ": " << t;
  }
  for (int c = 1; c <= 16; ++c) {
    const std::string t = TResourceLocalizer::Tekst(20000, WapeningMeldingTekstPositie(c, true));
    EXPECT_EQ(t.rfind(std::to_string(c) + ":", 0), 0u) << c << ": " << t;
  }
  EXPECT_EQ(WapeningMeldingTekstPositie(0), 0);
}

TEST(Wapening2D, NENMinimumHooguitAnderhalfKwartMeer) {
  // Fixed NEN 6720 factors: fc = 0.72·30/1.2 = 18, fyd = 434.78. M = 20 kNm gives
  // As = 103.21 mm²; the cracking moment σ_r·W = 1.4·1.4·0.7·(1.05 + 1.5)·12.5e6 =
  // 43.73 kNm needs 228.36 mm²: the face takes the smaller of that and 1.25·103.21 =
  // 129.01 mm², message 13.
  Model m = EurocodeModel();
  m.MateriaalfactorenEurocode = false;
  m.MateriaalfactorenNEN = true;
  const auto w = Ontwerp(m, {20, 20});
  ExpectRel(w.Minimum1, 228.360, 1e-5);
  ExpectRel(w.AsBoven, 129.013, 1e-5);
  EXPECT_EQ(w.MeldingCode, MinimumBoven);
  EXPECT_EQ(w.Asw, 0.0);
}

TEST(Wapening3D, BuigingEnWringing) {
  // One axis of a 3D bar, the same section and moment: the same areas; the minimum goes
  // to its own output.
  const Model m = EurocodeModel();
  const auto w = BerekenWapening3D(m, 0, {150}, 30, 500, 0, 0, {150}, {20}, 0.05, 0.05, 0.5, 0.3, true);
  ExpectRel(w.AsZijde1, 823.257, 1e-5);
  ExpectRel(w.MinimaleWapeningZijde1, 203.332, 1e-5);
  EXPECT_FALSE(w.DwarskrachtNodig);
  // A torsion moment of 30 kNm with the small V: It = (1/3 − 0.21·0.6·(1 − 0.6⁴/12))·500·300³
  // = 2.8104e9 mm⁴, T_Rd,c = 1.352·2.8104e9/250 = 15.2 kNm < 30 kNm: links needed.
  const auto t = BerekenWapening3D(m, 0, {150}, 30, 500, 0, 30, {150}, {20}, 0.05, 0.05, 0.5, 0.3, true);
  EXPECT_TRUE(t.DwarskrachtNodig);
  EXPECT_TRUE(t.AswBerekend);
  ExpectRel(t.Asw, 20e3 / (405 * 500 / 1.15) * 1000, 1e-9);
  EXPECT_TRUE(t.DwarskrachtWapeningAanwezig);
  // The shear switch off: nothing of the shear part.
  const auto u = BerekenWapening3D(m, 0, {150}, 30, 500, 0, 30, {150}, {20}, 0.05, 0.05, 0.5, 0.3, false);
  EXPECT_FALSE(u.AswBerekend);
  EXPECT_FALSE(u.DwarskrachtNodig);
}

}  // namespace

}  // namespace wapening_test

// The bar-property generators without their windows: a library section through the pickers'
// hand-over into the bars of a list, in 2D and 3D, with the checks, the Eurocode 3 data and
// the manufacturing marks. Section values are checked against the published tables.

#include "barprops/staafeigenschapgenerator.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "barprops/sectiekeuze.h"
#include "core/instellingen.h"
#include "core/opnameshell.h"
#include "files/datamap.h"
#include "model/model.h"
#include "modelfiles/invoerbestand3d.h"
#include "numbers/bereik.h"
#include "support/modelbouwer2d.h"
#include "support/modelbouwer3d.h"
#include "support/modelvergelijking.h"
#include "support/testhulp.h"
#include "texts/localizer.h"

namespace staafeigenschapgenerator_test {

namespace {

const TEenheden kNm{1, 1}, kNmm{1, 2}, lbin{0, 1}, lbft{0, 2};

std::string T(int n) { return TResourceLocalizer::Tekst(20000, n); }

std::string Gedeeld(const std::string& bestand) {
  return (std::filesystem::path(BronDataMap()) / "sections" / bestand).string();
}

/// The library `bestand` read into units `e`, and its section `naam` as a picker hands it
/// over.
BibliotheekKeuze Kies(const std::string& bestand, const std::string& naam, const TEenheden& e, bool sterk = true) {
  const SectieBibliotheek b = LeesSectieBibliotheek(Gedeeld(bestand), e);
  for (const Sectie& s : b.Secties)
    if (s.Naam == naam) return {s, b.Vorm, b.KoudGevormd, sterk};
  ADD_FAILURE() << "no section " << naam;
  return {};
}

Model Staven2D(int n, const TEenheden& e = kNm) {
  kvtest::ModelBouwer2D b;
  b.m.Eenheden = e;
  for (int k = 0; k <= n; ++k) b.Knoop(k, 0);
  for (int s = 1; s <= n; ++s) b.Staaf(s, s + 1, 1, 1, 1);
  b.m.StEig.STAAFTYPE.assign(static_cast<std::size_t>(n) + 1, "oud");
  return b.m;
}

Model Staven3D(int n, const TEenheden& e = kNm) {
  kvtest3d::ModelBouwer3D b;
  b.m.Eenheden = e;
  for (int k = 0; k <= n; ++k) b.Knoop(k, 0, 0);
  for (int s = 1; s <= n; ++s) b.Staaf(s, s + 1, 1, 1, 1, 1, 1, 1, 0);
  return b.m;
}

/// The 2D generation of a library section as the section list hands it to the fields.
Generatie2D Uit(const BibliotheekKeuze& k, const TEenheden& e) {
  const SectieVelden2D v = VeldenUitSectie2D(k.sectie, k.sterk, e);
  Generatie2D g;
  g.beschrijving = v.naam;
  g.dichtheid = v.dichtheid;
  g.E = 210e6;
  g.Vi = v.A;
  g.Vj = v.I;
  g.WBoven = v.WBoven;
  g.WOnder = v.WOnder;
  g.verhouding = v.verhouding;
  g.IMomUitvlak = v.IUitVlak;
  g.staal = k;
  return g;
}

Generatie3D Uit3D(const BibliotheekKeuze& k, const TEenheden& e) {
  const SectieVelden3D v = VeldenUitSectie3D(k.sectie, e);
  Generatie3D g;
  g.beschrijving = v.naam;
  g.dichtheid = v.dichtheid, g.E = v.E, g.poisson = v.poisson, g.beta = v.beta;
  g.A = v.A, g.Ixx = v.It, g.H = v.Iw, g.Iyy = v.Iy, g.Izz = v.Iz;
  g.WyBoven = v.WyBoven, g.WyOnder = v.WyOnder, g.WzBoven = v.WzBoven, g.WzOnder = v.WzOnder;
  g.WTorsie = v.WTorsie, g.verhoudingY = v.verhoudingY, g.verhoudingZ = v.verhoudingZ;
  g.staal = k;
  return g;
}

}  // namespace

// IPE 300 (A 53.81 cm², Iy 8356 cm⁴, Iz 603.8 cm⁴, Wel,y 557.1, Wpl,y 628.4 cm³, b 150 mm)
// in the units of the model, as the 2D section list hands it over.
TEST(SectieOvername2D, Ipe300InDeEenhedenVanHetModel) {
  struct Geval { const char* naam; TEenheden e; double A, I, W, b; };
  const double in2 = 2.54 * 2.54, in3 = in2 * 2.54, in4 = in2 * in2;
  const Geval gevallen[] = {
      {"kN-m", kNm, 5.381e-3, 8.356e-5, 557.1e-6, 150},
      {"kN-mm", kNmm, 5381, 8.356e7, 557.1e3, 150},
      {"lb-in", lbin, 53.81 / in2, 8356 / in4, 557.1 / in3, 150 / 25.4},
      {"lb-ft", lbft, 53.81 / in2 / 144, 8356 / in4 / 20736, 557.1 / in3 / 1728, 150 / 25.4},
  };
  for (const Geval& g : gevallen) {
    SCOPED_TRACE(g.naam);
    const BibliotheekKeuze k = Kies("IPE.Section", "IPE 300", g.e);
    const SectieVelden2D v = VeldenUitSectie2D(k.sectie, true, g.e);
    ExpectRel(v.A, g.A, 1e-12);
    ExpectRel(v.I, g.I, 1e-12);
    ExpectRel(v.WBoven, g.W, 1e-12);
    ExpectRel(v.WOnder, g.W, 1e-12);
    ExpectRel(v.verhouding, 628.4 / 557.1, 1e-12);
    ExpectRel(k.sectie.b, g.b, 1e-12);
  }
  // Rounded as the tables print them.
  const BibliotheekKeuze inch = Kies("IPE.Section", "IPE 300", lbin);
  EXPECT_NEAR(inch.sectie.A, 8.341, 5e-4);
  EXPECT_NEAR(inch.sectie.b, 5.906, 5e-4);
  EXPECT_NEAR(628.4 / 557.1, 1.128, 5e-4);

  // About the weak axis Iz lies in the plane and Iy out of it.
  const BibliotheekKeuze k = Kies("IPE.Section", "IPE 300", kNm);
  const SectieVelden2D sterk = VeldenUitSectie2D(k.sectie, true, kNm);
  const SectieVelden2D zwak = VeldenUitSectie2D(k.sectie, false, kNm);
  ExpectRel(sterk.IUitVlak, 603.8e-8, 1e-12);
  ExpectRel(zwak.I, 603.8e-8, 1e-12);
  ExpectRel(zwak.IUitVlak, 8356e-8, 1e-12);
  ExpectRel(zwak.verhouding, 125.2 / 80.5, 1e-12);
}

// A channel turned about its weak axis: the web side gets Iz / ys = 10 · 148 / 20.1 =
// 73.63 cm³ on top, the flange tips Wz = 27.0 cm³ below.
TEST(SectieOvername2D, UProfielZwakkeAsLijfzijdeBoven) {
  const BibliotheekKeuze k = Kies("UPN.Section", "UPN 200", kNm, false);
  const SectieVelden2D v = VeldenUitSectie2D(k.sectie, false, kNm);
  EXPECT_NEAR(v.WBoven * 1e6, 73.63, 5e-3);
  ExpectRel(v.WOnder, 27.0e-6, 1e-12);
}

TEST(SchrijfGeneratie2D, LijstInVolgordeMetEurocode3Gegevens) {
  Model m = Staven2D(12);
  OpnameShell shell;
  bool fout = false;
  std::int32_t laatste = -1;
  TBereik lijst;
  LeesGeneratieInvoer("3,4,7-10,2", fout, laatste, lijst, m.AantalStaven, Instellingen{}, shell);
  ASSERT_FALSE(fout);
  const std::vector<int> nummers(lijst.begin(), lijst.begin() + (laatste + 1));
  EXPECT_EQ(nummers, (std::vector<int>{3, 4, 7, 8, 9, 10, 2}));

  const BibliotheekKeuze he = Kies("HE B.Section", "HEB 300", kNm, false);
  Generatie2D g = Uit(he, kNm);
  g.maxTrek = 235;  // the compression stays each bar's own
  m.StEig.SE[1][9] = -99;
  m.StEig.PrismatischeStaaf[3] = false;
  ASSERT_TRUE(ControleerGeneratie2D(g, 20000).empty());
  EXPECT_EQ(SchrijfGeneratie2D(m, g, nummers), 7);
  for (int b : nummers) {
    SCOPED_TRACE(b);
    const auto i = static_cast<std::size_t>(b - 1);
    EXPECT_EQ(m.StEig.STAAFTYPE[i], "HEB 300");
    EXPECT_EQ(m.StEig.SE[i][1], g.Vi);
    EXPECT_EQ(m.StEig.SE[i][8], 235.0);
    EXPECT_TRUE(m.StEig.PrismatischeStaaf[static_cast<std::size_t>(b)]);
    EXPECT_TRUE(m.StEig.EC3IofHDoorsnede[i]);
    EXPECT_FALSE(m.StEig.EC3SterkeAsIofHDoorsnede[i]);  // taken about its weak axis
    EXPECT_EQ(m.StEig.BreedteEC3IofHDoorsnede[i], 300);
    EXPECT_EQ(m.StEig.DikteFlensEC3IofHDoorsnede[i], 19);
    EXPECT_TRUE(m.StEig.EC3GewalstProfiel[i]);
    EXPECT_EQ(m.KnikEnKip2D.TraagheidsMomentUitvlak[i], g.IMomUitvlak);
  }
  EXPECT_EQ(m.StEig.SE[1][9], -99.0);
  for (int b : {1, 5, 6, 11, 12}) {
    SCOPED_TRACE(b);
    EXPECT_EQ(m.StEig.STAAFTYPE[static_cast<std::size_t>(b - 1)], "oud");
    EXPECT_FALSE(m.StEig.EC3IofHDoorsnede[static_cast<std::size_t>(b - 1)]);
    EXPECT_FALSE(m.StEig.EC3GewalstProfiel[static_cast<std::size_t>(b - 1)]);  // marks the generated bars only
  }
  // A number below 1 ends the list.
  Model n = Staven2D(4);
  EXPECT_EQ(SchrijfGeneratie2D(n, g, {2, 0, 3}), 1);
  EXPECT_EQ(n.StEig.STAAFTYPE[2], "oud");
}

TEST(SchrijfGeneratie2D, ZonderBibliotheekOfVormGeenEurocode3Gegevens) {
  Model m = Staven2D(2);
  Generatie2D getypt = Uit(Kies("IPE.Section", "IPE 300", kNm), kNm);
  getypt.staal.reset();
  SchrijfGeneratie2D(m, getypt, {1, 2});
  EXPECT_TRUE(kvtest::NietsIngevuld(m.StEig.EC3IofHDoorsnede));
  EXPECT_FALSE(m.StEig.EC3DataAanwezig);

  // Angles give properties only.
  const Generatie2D hoek = Uit(Kies("Equal angles EN 10056-1.Section", "L 50x50x5", kNm), kNm);
  SchrijfGeneratie2D(m, hoek, {1});
  EXPECT_TRUE(kvtest::NietsIngevuld(m.StEig.EC3IofHDoorsnede));
  EXPECT_EQ(m.StEig.STAAFTYPE[0], "L 50x50x5");
}

TEST(ControleerGeneratie2D, ElkeWeigeringInVolgorde) {
  Generatie2D goed = Uit(Kies("IPE.Section", "IPE 300", kNm), kNm);
  goed.dichtheid = 0;  // 0 passes, as do moduli and stresses of 0
  goed.WBoven = goed.WOnder = 0;
  goed.verhouding = 1;
  EXPECT_TRUE(ControleerGeneratie2D(goed, 20000).empty());

  struct Geval { const char* naam; void (*zet)(Generatie2D&); int tekst; };
  const Geval gevallen[] = {
      {"dichtheid -1", [](Generatie2D& g) { g.dichtheid = -1; }, 1103},
      {"E 0", [](Generatie2D& g) { g.E = 0; }, 929},
      {"A 0", [](Generatie2D& g) { g.Vi = 0; }, 1104},
      {"I -1", [](Generatie2D& g) { g.Vj = -1; }, 1105},
      {"W boven", [](Generatie2D& g) { g.WBoven = -1; }, 1106},
      {"W onder", [](Generatie2D& g) { g.WOnder = -1; }, 1107},
      {"trek", [](Generatie2D& g) { g.maxTrek = -1; }, 1108},
      {"druk", [](Generatie2D& g) { g.minDruk = 1; }, 1109},
      {"verhouding 0.99", [](Generatie2D& g) { g.verhouding = 0.99; }, 1110},
  };
  for (const Geval& c : gevallen) {
    SCOPED_TRACE(c.naam);
    Generatie2D g = goed;
    c.zet(g);
    EXPECT_EQ(ControleerGeneratie2D(g, 20000), (std::vector<std::string>{T(c.tekst)}));
  }
  Generatie2D twee = goed;
  twee.dichtheid = -1;
  twee.verhouding = 0.5;
  EXPECT_EQ(ControleerGeneratie2D(twee, 20000), (std::vector<std::string>{T(1103), T(1110)}));
}

// Hollow sections: a cold-formed library (EN 10219) leaves its bars cold-formed, a
// hot-finished one (EN 10210) marks them hot-finished; bars outside the list keep theirs.
TEST(SchrijfGeneratie2D, KoudGevormdEnWarmVervaardigdPerGegenereerdeStaaf) {
  Model m = Staven2D(4);
  m.StEig.EC3RechthoekigeDoorsnedeWarmVervaardigd = {false, false, false, true};
  const BibliotheekKeuze koud = Kies("RHS cold-formed EN 10219.Section", "CFRHS 100x50x4.0", kNm);
  const BibliotheekKeuze warm = Kies("RHS hot-finished EN 10210.Section", "HFRHS 100x50x4.0", kNm);
  EXPECT_TRUE(koud.koudGevormd);
  EXPECT_FALSE(warm.koudGevormd);
  SchrijfGeneratie2D(m, Uit(warm, kNm), {1, 2});
  SchrijfGeneratie2D(m, Uit(koud, kNm), {2, 3});
  EXPECT_EQ(m.StEig.EC3RechthoekigeDoorsnedeWarmVervaardigd, (std::vector<bool>{true, false, false, true}));
  EXPECT_EQ(m.StEig.WandDikteEC3RechthoekigeHolleDoorsnede[2], 4.0);

  Model c = Staven2D(2);
  SchrijfGeneratie2D(c, Uit(Kies("CHS cold-formed EN 10219.Section", "CFCHS 168.3x10.0", kNm), kNm), {1});
  SchrijfGeneratie2D(c, Uit(Kies("CHS hot-finished EN 10210.Section", "HFCHS 168.3x10.0", kNm), kNm), {2});
  EXPECT_EQ(c.StEig.EC3CirkelVormWarmVervaardigd, (std::vector<bool>{false, true}));
  EXPECT_EQ(c.StEig.WanddikteEC3CirkelVormigHol[0], 10.0);
}

// 3D: G = E / 2(1 + ν), β in radians, the five moduli with It / tf as torsion modulus,
// and the polar moment from the I section's dimensions.
TEST(SchrijfGeneratie3D, Ipe300MetAfgeleideGrootheden) {
  Model m = Staven3D(3);
  const BibliotheekKeuze k = Kies("IPE.Section", "IPE 300", kNm);
  Generatie3D g = Uit3D(k, kNm);
  g.beta = 90;
  g.maxTrek = 355;
  g.minDruk = -355;
  ASSERT_TRUE(ControleerGeneratie3D(g, 20000).empty());
  EXPECT_EQ(SchrijfGeneratie3D(m, g, {2}), 1);
  const auto& r = m.StEig.SE[1];
  EXPECT_EQ(r[0], 2.1e8);
  ExpectRel(r[1], 2.1e8 / 2.6, 1e-12);
  ExpectRel(r[6], 3.14159265358979323846 / 2, 1e-15);
  ExpectRel(r[2], 5.381e-3, 1e-12);
  ExpectRel(r[3], 20.12e-8, 1e-12);
  EXPECT_EQ(r[7], 7850.0);
  ExpectRel(r[11], 628.4 / 557.1, 1e-12);
  ExpectRel(m.StEig.WeerstandsMom3D[1][4], 20.12 / 1.07 * 1e-6, 1e-12);
  ExpectRel(m.StEig.WeerstandsMom3D[1][2], 80.5e-6, 1e-12);
  EXPECT_EQ(m.StEig.MaxMinSpanningen3D[1][1], -355.0);
  // Ip = P(tw, h − 2tf) + 2 (P(b, tf) + b tf ((h − tf)/2)²), mm → m.
  auto P = [](double b, double h) { return b * h * (b * b + h * h) / 12; };
  const double Ip = P(7.1, 300 - 21.4) + 2 * (P(150, 10.7) + 150 * 10.7 * std::pow((300 - 10.7) / 2, 2));
  ExpectRel(r[13], Ip * 1e-12, 1e-12);
  EXPECT_EQ(m.StEig.SE[0][0], 1.0);  // bar 1 untouched
  // The shipped E in a kN·mm model.
  EXPECT_EQ(VeldenUitSectie3D(k.sectie, kNmm).E, 210.0);
}

TEST(ControleerGeneratie3D, PoissonZoalsHetVensterHetWeigert) {
  Generatie3D g = Uit3D(Kies("IPE.Section", "IPE 300", kNm), kNm);
  struct Geval { double nu; std::vector<int> teksten; };
  for (const Geval& c : {Geval{0.5, {}}, Geval{0.6, {966}}, Geval{0, {967}}, Geval{-0.1, {3197}}}) {
    SCOPED_TRACE(c.nu);
    g.poisson = c.nu;
    std::vector<std::string> verwacht;
    for (int t : c.teksten) verwacht.push_back(T(t));
    EXPECT_EQ(ControleerGeneratie3D(g, 20000), verwacht);
  }
  // An empty ratio is 1; a ratio of 0.5 is refused.
  g.poisson = 0.3;
  g.verhoudingY = 0;
  g.verhoudingZ = 0.5;
  EXPECT_EQ(ControleerGeneratie3D(g, 20000), (std::vector<std::string>{T(3210)}));
}

// Cold-formed and hot-finished hollow sections generated in 3D keep their marks through a
// model file.
TEST(SchrijfGeneratie3D, KoudGevormdeStavenBlijvenNaOpslaanEnOpenen) {
  Model m = Staven3D(3);
  SchrijfGeneratie3D(m, Uit3D(Kies("SHS cold-formed EN 10219.Section", "CFSHS 100x100x5.0", kNm), kNm), {1});
  SchrijfGeneratie3D(m, Uit3D(Kies("SHS hot-finished EN 10210.Section", "HFSHS 100x100x5.0", kNm), kNm), {2});
  SchrijfGeneratie3D(m, Uit3D(Kies("CHS cold-formed EN 10219.Section", "CFCHS 168.3x10.0", kNm), kNm), {3});
  const ModelLeesResultaat r = LeesModel3D(InvoerTekst3D(m));
  ASSERT_TRUE(r.Volledig());
  const TStEig& s = r.model.StEig;
  EXPECT_EQ(s.EC3RechthoekigeHolleDoorsnede, (std::vector<bool>{true, true, false}));
  EXPECT_EQ(s.EC3RechthoekigeDoorsnedeWarmVervaardigd[0], false);
  EXPECT_EQ(s.EC3RechthoekigeDoorsnedeWarmVervaardigd[1], true);
  EXPECT_EQ(s.EC3CirkelVormigHol[2], true);
  EXPECT_EQ(s.EC3CirkelVormWarmVervaardigd[2], false);
}

}  // namespace staafeigenschapgenerator_test

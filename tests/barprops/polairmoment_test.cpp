// The polar moment of inertia from the Eurocode 3 section shape, against Ip = Iy + Iz
// (perpendicular-axis theorem) of the same section built from rectangles.

#include "barprops/polairmoment.h"

#include <gtest/gtest.h>

#include "model/model.h"
#include "support/testhulp.h"

// A namespace of its own: the test program compiles several test files as one.
namespace polairmoment_test {

namespace {

// A 3D model of one bar with its Eurocode 3 arrays sized.
Model EenStaaf(unsigned char stelsel, unsigned char nummer) {
  Model m;
  m.ProgrammaModus = "Kalvo3D";
  m.Eenheden = {stelsel, nummer};
  m.AantalStaven = 1;
  m.StEig.SE.assign(1, std::vector<double>(14, 0.0));
  m.StEig.WeerstandsMom3D.assign(1, {});
  TStEig& s = m.StEig;
  for (auto* v : {&s.EC3IofHDoorsnede, &s.EC3UVormigeDoorsnede, &s.EC3CirkelVormigHol, &s.EC3RechthoekigeDoorsnede,
                  &s.EC3RechthoekigeHolleDoorsnede})
    v->assign(1, false);
  for (auto* v : {&s.BreedteEC3IofHDoorsnede, &s.HoogteEC3IofHDoorsnede, &s.DikteLijfEC3IofHDoorsnede,
                  &s.DikteFlensEC3IofHDoorsnede, &s.BreedteEC3UVormigeDoorsnede, &s.HoogteEC3UVormigeDoorsnede,
                  &s.EC3UVormigeDoorsnedeDikteLijf, &s.EC3UVormigeDoorsnedeDikteFlens, &s.BreedteEC3RechthoekigeDoorsnede,
                  &s.HoogteEC3RechthoekigeDoorsnede, &s.BreedteEC3RechthoekigeHolleDoorsnede,
                  &s.HoogteEC3RechthoekigeHolleDoorsnede, &s.WandDikteEC3RechthoekigeHolleDoorsnede})
    v->assign(1, 0.0);
  return m;
}

void IofH(Model& m, double B, double H, double tw, double tf) {
  m.StEig.EC3IofHDoorsnede[0] = true;
  m.StEig.BreedteEC3IofHDoorsnede[0] = B, m.StEig.HoogteEC3IofHDoorsnede[0] = H;
  m.StEig.DikteLijfEC3IofHDoorsnede[0] = tw, m.StEig.DikteFlensEC3IofHDoorsnede[0] = tf;
}

// Second moment of a b × h rectangle about its own axis parallel to b.
double Ir(double b, double h) { return b * h * h * h / 12.0; }

TEST(PolairMoment, IProfielInKNmEnKNmm) {
  // B 200, H 400, tw 10, tf 20 mm. Iy = 200·400³/12 − 190·360³/12, Iz = 2·20·200³/12 + 360·10³/12.
  const double Iy = Ir(200, 400) - Ir(190, 360), Iz = 2 * Ir(20, 200) + Ir(360, 10);  // mm⁴
  struct Geval { const char* naam; unsigned char nummer; double schaal; };  // mm⁴ → model unit
  const Geval gevallen[] = {{"kN_m", 1, 1e-12}, {"kN_mm", 2, 1.0}, {"N_m", 3, 1e-12}, {"N_mm", 4, 1.0}};
  for (const auto& g : gevallen) {
    SCOPED_TRACE(g.naam);
    Model m = EenStaaf(1, g.nummer);
    IofH(m, 200, 400, 10, 20);
    ExpectRel(BepalenIpolair(m, 1), (Iy + Iz) * g.schaal, 1e-12);
    ExpectRel(m.StEig.SE[0][13], (Iy + Iz) * g.schaal, 1e-12);
  }
  // The published value of this section: 3.5464e-4 m⁴.
  Model m = EenStaaf(1, 1);
  IofH(m, 200, 400, 10, 20);
  ExpectRel(*PolairTraagheidsMoment(m, 1), 3.5464e-4, 1e-4);
}

TEST(PolairMoment, KokerRechthoekEnUProfiel) {
  // Rectangular hollow 100 × 200 × 10 mm in a kN·m model.
  Model k = EenStaaf(1, 1);
  k.StEig.EC3RechthoekigeHolleDoorsnede[0] = true;
  k.StEig.BreedteEC3RechthoekigeHolleDoorsnede[0] = 100, k.StEig.HoogteEC3RechthoekigeHolleDoorsnede[0] = 200;
  k.StEig.WandDikteEC3RechthoekigeHolleDoorsnede[0] = 10;
  const double ipKoker = Ir(100, 200) + Ir(200, 100) - Ir(80, 180) - Ir(180, 80);
  ExpectRel(*PolairTraagheidsMoment(k, 1), ipKoker * 1e-12, 1e-12);

  // Solid rectangle 6 × 12 in in a lb·ft model: 1080 in⁴ = 1080/12⁴ ft⁴.
  Model r = EenStaaf(0, 2);
  r.StEig.EC3RechthoekigeDoorsnede[0] = true;
  r.StEig.BreedteEC3RechthoekigeDoorsnede[0] = 6, r.StEig.HoogteEC3RechthoekigeDoorsnede[0] = 12;
  ExpectRel(*PolairTraagheidsMoment(r, 1), 1080.0 / 20736.0, 1e-12);

  // Channel B 100, H 200, tw 8, tf 12 mm in a kN·mm model, its centroid e from the back of
  // the web given through Izz / Wz,under.
  Model u = EenStaaf(1, 2);
  const double Af = 100 * 12, Aw = 8 * 176;
  const double e = (2 * Af * 50 + Aw * 4) / (2 * Af + Aw);
  const double Iz = 2 * (Ir(12, 100) + Af * (50 - e) * (50 - e)) + Ir(176, 8) + Aw * (e - 4) * (e - 4);
  const double Iy = Ir(8, 176) + 2 * (Ir(100, 12) + Af * 94 * 94);
  u.StEig.EC3UVormigeDoorsnede[0] = true;
  u.StEig.BreedteEC3UVormigeDoorsnede[0] = 100, u.StEig.HoogteEC3UVormigeDoorsnede[0] = 200;
  u.StEig.EC3UVormigeDoorsnedeDikteLijf[0] = 8, u.StEig.EC3UVormigeDoorsnedeDikteFlens[0] = 12;
  u.StEig.SE[0][5] = Iz;
  u.StEig.WeerstandsMom3D[0][3] = Iz / e;
  ExpectRel(*PolairTraagheidsMoment(u, 1), Iy + Iz, 1e-12);
}

TEST(PolairMoment, BuisNeemtTorsieConstanteEnLaatsteVormWint) {
  Model m = EenStaaf(1, 1);
  m.StEig.EC3CirkelVormigHol[0] = true;
  m.StEig.SE[0][3] = 7.5e-6;
  EXPECT_EQ(*PolairTraagheidsMoment(m, 1), 7.5e-6);

  // I section and rectangle flags both set: the rectangle is tested later and wins.
  Model b = EenStaaf(1, 2);
  IofH(b, 200, 400, 10, 20);
  b.StEig.EC3RechthoekigeDoorsnede[0] = true;
  b.StEig.BreedteEC3RechthoekigeDoorsnede[0] = 100, b.StEig.HoogteEC3RechthoekigeDoorsnede[0] = 300;
  ExpectRel(*PolairTraagheidsMoment(b, 1), Ir(100, 300) + Ir(300, 100), 1e-12);

  // No shape: no value, and the stored one stays.
  Model g = EenStaaf(1, 1);
  g.StEig.SE[0][13] = 4.0e-5;
  EXPECT_FALSE(PolairTraagheidsMoment(g, 1).has_value());
  EXPECT_EQ(BepalenIpolair(g, 1), 4.0e-5);
}

}  // namespace

}  // namespace polairmoment_test

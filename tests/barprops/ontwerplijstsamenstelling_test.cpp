// The composers' rows from a steel library (strong and weak axis) and the copy into the
// design list from a list number on.

#include "barprops/ontwerplijstsamenstelling.h"

#include <gtest/gtest.h>

#include "barprops/ontwerplijstbestand.h"
#include "calculation/ontwerpoptie2d.h"
#include "core/opnameshell.h"
#include "files/datamap.h"
#include "model/model.h"
#include "model/modeltabellen.h"
#include "solver2d/berekening2d.h"
#include "support/modelbouwer2d.h"
#include "support/testhulp.h"

namespace ontwerplijstsamenstelling_test {

namespace {

SectieBibliotheek Bibliotheek(const char* naam) {
  return LeesSectieBibliotheek(std::string(BronDataMap()) + "/sections/" + naam, TEenheden{1, 1});
}

const SamenstelRij& Rij(const std::vector<SamenstelRij>& rijen, const std::string& naam) {
  for (const auto& r : rijen)
    if (r.Naam == naam) return r;
  throw std::runtime_error(naam);
}

TEST(OntwerpLijstSamenstelling, SterkeEnZwakkeAsUitDeBibliotheek) {
  const auto ipe = Bibliotheek("IPE.Section");
  // IPE 300 (EN 10365): Iy 8356 cm4, Iz 603.8 cm4, Wy 557.1 cm3, Wz 80.5 cm3.
  const auto sterkeRijen = RijenUitBibliotheek(ipe, false, true);
  const auto zwakkeRijen = RijenUitBibliotheek(ipe, false, false);
  const auto upnRijen = RijenUitBibliotheek(Bibliotheek("UPN.Section"), false, false);
  const auto& sterk = Rij(sterkeRijen, "IPE 300");
  ExpectRel(sterk.Waarden[1], 8.356e-5, 1e-12);  // column 3
  ExpectRel(sterk.Waarden[2], 5.571e-4, 1e-12);  // columns 4 and 5
  ExpectRel(sterk.Waarden[3], 5.571e-4, 1e-12);
  ExpectRel(sterk.Waarden[5], 6.038e-6, 1e-12);  // column 7
  const auto& zwak = Rij(zwakkeRijen, "IPE 300");
  ExpectRel(zwak.Waarden[1], 6.038e-6, 1e-12);
  ExpectRel(zwak.Waarden[3], 8.05e-5, 1e-12);
  ExpectRel(zwak.Waarden[5], 8.356e-5, 1e-12);
  ExpectRel(zwak.Waarden[4], 125.2 / 80.5, 1e-12);
  EXPECT_FALSE(zwak.Vorm->SterkeAs);
  // UPN 200: web-side modulus 10 Iz / ys = 10 x 148 / 20.1 = 73.63 cm3 in column 4.
  const auto& upn = Rij(upnRijen, "UPN 200");
  ExpectRel(upn.Waarden[2], 1480.0 / 20.1 * 1e-6, 1e-12);
  ExpectRel(upn.Waarden[3], 27.0e-6, 1e-12);
  EXPECT_EQ(upn.Vorm->Vorm, SectieVorm::UVormig);
}

TEST(OntwerpLijstSamenstelling, VanafLijstNummerMetGemarkeerdeRijen) {
  // Five sections of their own shapes; sections 2 and 5 marked, from list number 3.
  std::vector<SamenstelRij> rijen = RijenUitBibliotheek(Bibliotheek("IPE.Section"), false, true);
  rijen.resize(5);
  for (auto& r : rijen) r.Kopieren = false;
  rijen[1].Kopieren = rijen[4].Kopieren = true;
  TOntwerpOptie o;
  o.Aantal = 6;
  MaatOntwerpLijst(o);
  for (int e = 1; e <= 6; ++e) o.Beschrijving[e] = "old " + std::to_string(e);
  ASSERT_EQ(KopieerNaarOntwerpLijst(o, rijen, 3, false), KopieUitkomst::Gekopieerd);
  EXPECT_EQ(o.Aantal, 4);
  EXPECT_EQ(o.Beschrijving.size(), 5u);
  EXPECT_EQ(o.Beschrijving[2], "old 2");
  EXPECT_EQ(o.Beschrijving[3], rijen[1].Naam);
  EXPECT_EQ(o.Beschrijving[4], rijen[4].Naam);
  EXPECT_TRUE(o.EC3IofHDoorsnede[3] && o.EC3IofHDoorsnede[4]);
  EXPECT_EQ(o.HoogteEC3IofHDoorsnede[3], rijen[1].Vorm->h);
  EXPECT_EQ(o.HoogteEC3IofHDoorsnede[4], rijen[4].Vorm->h);
  EXPECT_NE(o.HoogteEC3IofHDoorsnede[3], o.HoogteEC3IofHDoorsnede[4]);
  EXPECT_EQ(o.Eigenschappen2D[4][1], rijen[4].Waarden[1]);
}

TEST(OntwerpLijstSamenstelling, WeigeringenVeranderenNiets) {
  std::vector<SamenstelRij> rijen(2);
  rijen[0].Naam = "a", rijen[0].Waarden = {1, 2, 3, 4, 1, 5};
  rijen[1].Naam = "b", rijen[1].Waarden = {1, 2, 3, 4, 1, 5};
  TOntwerpOptie o;
  o.Aantal = 2;
  MaatOntwerpLijst(o);
  o.Beschrijving[1] = "keep";
  EXPECT_EQ(KopieerNaarOntwerpLijst(o, rijen, 0, false), KopieUitkomst::VanafBuitenBereik);
  EXPECT_EQ(KopieerNaarOntwerpLijst(o, rijen, 4, false), KopieUitkomst::VanafBuitenBereik);
  for (auto& r : rijen) r.Kopieren = false;
  EXPECT_EQ(KopieerNaarOntwerpLijst(o, rijen, 1, false), KopieUitkomst::NietsGemarkeerd);
  EXPECT_EQ(o.Beschrijving[1], "keep");
  EXPECT_EQ(o.Aantal, 2);
  // count + 1 is the first free entry: allowed.
  rijen[0].Kopieren = true;
  EXPECT_EQ(KopieerNaarOntwerpLijst(o, rijen, 3, true), KopieUitkomst::Gekopieerd);
  EXPECT_EQ(o.Aantal, 3);
  EXPECT_FALSE(o.EC3IofHDoorsnede[3]);  // a typed row carries no shape
}

// A simply supported beam, 6 m, q = 20 kN/m (kN, m): M = qL²/8 = 90 kN·m needs
// W >= 90e6 N·mm / 235 N/mm² = 383 cm³: IPE 270 (428.9 cm³; IPE 240 has 324.3).
TEST(OntwerpLijstSamenstelling, OptimalisatieOpEenSamengesteldeLijst) {
  kvtest::ModelBouwer2D b(1);
  b.m.StatischeBerekening = true;
  b.m.SpanningsBerekening2D = true;
  b.m.SpanningsControleElastisch = true;
  b.Knoop(0, 0);
  b.Knoop(6, 0);
  b.Staaf(1, 2, 2.1e8, 1, 1);
  b.Oplegging(1, 0, 0, VrijeWaarde);
  b.Oplegging(2, VrijeWaarde, 0, VrijeWaarde);
  b.Verdeeld(1, 1, 20, 20);
  Model& m = b.m;
  auto& se = m.StEig.SE[0];
  se[1] = 28.48e-4, se[2] = 1943e-8, se[4] = se[5] = 194.3e-6, se[8] = 235, se[9] = -235;  // IPE 200
  m.StEig.STAAFTYPE.resize(2);
  m.StEig.STAAFTYPE[0] = "IPE 200";
  // The composer: the IPE library about the strong axis, IPE 200 to IPE 400 marked.
  std::vector<SamenstelRij> rijen = RijenUitBibliotheek(Bibliotheek("IPE.Section"), false, true);
  for (auto& r : rijen) {
    const int hoogte = std::stoi(r.Naam.substr(4));
    r.Kopieren = hoogte >= 200 && hoogte <= 400;
  }
  ASSERT_EQ(KopieerNaarOntwerpLijst(m.OntwerpOptie, rijen, 1, false), KopieUitkomst::Gekopieerd);
  m.OntwerpOptie.Ingeschakeld = true;
  m.StEig.AanTePassenBijOntwerpoptie.assign(2, true);

  OpnameShell shell;
  RekenOpties o;
  o.Form42Tonen = false;
  Resultaten2D r;
  ASSERT_TRUE(BerekenConstructie2D(m, o, shell, r));
  const OntwerpUitkomst2D u = AanpassenStaven2D(m, r, OntwerpKader{o, shell});
  ASSERT_EQ(u.Afloop, OntwerpAfloop::Gereed);
  EXPECT_EQ(m.StEig.STAAFTYPE[0], "IPE 270");
  ExpectRel(SE(m, 1, SE2D::WBoven), 428.9e-6, 1e-12);
  ExpectRel(m.KnikEnKip2D.TraagheidsMomentUitvlak[0], 419.9e-8, 1e-12);
}

}  // namespace

}  // namespace ontwerplijstsamenstelling_test

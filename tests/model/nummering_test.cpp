// Inserting, removing and merging nodes and bars: every table that holds a row per node or
// bar, or refers to one by number, follows.

#include "model/nummering.h"

#include <gtest/gtest.h>

#include <array>
#include <stdexcept>

#include "model/model.h"
#include "modelfiles/invoerbestand2d.h"
#include "support/modelbouwer2d.h"

namespace {

using kvtest::ModelBouwer2D;

// Four nodes in a row, bars 1-2, 2-3, 3-4, one loose node 5 at the end; every node its own
// support, load, mass and spring so that a shift shows; a tie 5 → 3 and a disc outline
// 1-3-5.
struct Raam {
  ModelBouwer2D b{2};
  Raam() {
    for (int k = 1; k <= 5; ++k) b.Knoop(k, 10 * k);
    b.Staaf(1, 2, 2e8, 1e-2, 1e-4);
    b.Staaf(2, 3, 2e8, 2e-2, 2e-4);
    b.Staaf(3, 4, 2e8, 3e-2, 3e-4);
    Model& m = b.m;
    m.KnoopMassas.assign(6, std::vector<double>(2, 0.0));
    for (int k = 1; k <= 5; ++k) {
      b.Oplegging(k, k, VrijeWaarde, 0.01 * k);  // X prescribed as the node number
      b.KnoopLast(1, k, 100.0 * k, 0, 0);        // Fx = 100 × node
      b.KnoopLast(2, k, 0, -k, 0);
      m.KnoopMassas[static_cast<std::size_t>(k - 1)] = {1000.0 * k, 0};
      b.Veer(k, 1e3 * k, 0, 0);
    }
    m.AantalGekoppeldeKnopen = 1;
    m.GekoppeldeKnopen.resize(2);
    m.GekoppeldeKnopen[1].AfhKnoop = 5;
    m.GekoppeldeKnopen[1].OnAfhKnoop = 3;
    m.AantalSchijven = 1;
    m.SchijfKnopen.resize(1);
    m.SchijfKnopen[0].AantalPolynoomPunten = 3;
    m.SchijfKnopen[0].PolynoomPunten = {1, 3, 5};
    m.SchijfNetGegenereerd = true;
  }
  double X(int k) const { return b.m.KnoopCoordinaten[static_cast<std::size_t>(k - 1)][0]; }
  double Fx(int geval, int k) const { return b.m.KnoopBelastingen[static_cast<std::size_t>(geval - 1)][3 * (k - 1)]; }
  double Massa(int k) const { return b.m.KnoopMassas[static_cast<std::size_t>(k - 1)][0]; }
};

TEST(Nummering, KnoopTussenvoegenSchuiftAllesOp) {
  Raam r;
  Model& m = r.b.m;
  TussenVoegenKnoop(m, 2);

  EXPECT_EQ(m.AantalKnopen, 6);
  // The new node: at the origin, free, no roll support, no load, no mass.
  EXPECT_EQ(m.KnoopCoordinaten[1], (std::vector<double>{0, 0}));
  EXPECT_EQ(m.Opleggingen[2], (std::vector<double>(3, VrijeWaarde)));
  EXPECT_FALSE(m.RolOplegging[1]);
  EXPECT_EQ(m.RolHoek[2], VrijeWaarde);
  EXPECT_EQ(r.Fx(1, 2), 0.0);
  EXPECT_EQ(r.Massa(2), 0.0);
  // Old nodes 2..5 are now 3..6 with everything they carried.
  for (int oud = 2; oud <= 5; ++oud) {
    SCOPED_TRACE(oud);
    const int nieuw = oud + 1;
    EXPECT_EQ(r.X(nieuw), oud);
    EXPECT_EQ(m.Opleggingen[static_cast<std::size_t>(nieuw)][0], oud);
    EXPECT_EQ(r.Fx(1, nieuw), 100.0 * oud);
    EXPECT_EQ(m.KnoopBelastingen[1][3 * (nieuw - 1) + 1], -oud);
    EXPECT_EQ(r.Massa(nieuw), 1000.0 * oud);
  }
  EXPECT_EQ(m.KnoopBelastingen[0].size(), 3u * 6 + 1);
  // References.
  EXPECT_EQ(m.StaafKnopen, (std::vector<std::array<int, 2>>{{1, 3}, {3, 4}, {4, 5}}));
  EXPECT_EQ(m.VerendeKnopen.KnNr, (std::vector<int>{0, 1, 3, 4, 5, 6}));
  EXPECT_EQ(m.GekoppeldeKnopen[1].AfhKnoop, 6);
  EXPECT_EQ(m.GekoppeldeKnopen[1].OnAfhKnoop, 4);
  EXPECT_EQ(m.SchijfKnopen[0].PolynoomPunten, (std::vector<int>{1, 4, 6}));
  EXPECT_FALSE(m.SchijfNetGegenereerd);
}

TEST(Nummering, KnoopVerwijderenNeemtZijnGegevensMeeEnSchuiftDeRestOp) {
  // Node 5 is loose and carries a support, a spring, a mass and a tie; node 4 too once bar
  // 3 is gone.
  Raam r;
  Model& m = r.b.m;
  VerwijderenStaaf(m, 3);
  VerwijderenKnoop(m, 4);

  EXPECT_EQ(m.AantalKnopen, 4);
  // Old node 5 is node 4 with its support, loads, mass and spring.
  EXPECT_EQ(r.X(4), 5.0);
  EXPECT_EQ(m.Opleggingen[4][0], 5.0);
  EXPECT_EQ(r.Fx(1, 4), 500.0);
  EXPECT_EQ(r.Massa(4), 5000.0);
  EXPECT_EQ(m.KnoopBelastingen[0].size(), 3u * 4 + 1);
  EXPECT_EQ(m.Opleggingen.size(), 5u);
  EXPECT_EQ(m.RolHoek.size(), 5u);
  // The spring of the removed node went with it; the spring of old node 5 now names 4.
  EXPECT_EQ(m.AantalVerendeKnopen, 4);
  EXPECT_EQ(m.VerendeKnopen.KnNr, (std::vector<int>{0, 1, 2, 3, 4}));
  EXPECT_EQ(m.VerendeKnopen.Veerstijfh[4][1], 5e3);
  EXPECT_EQ(m.GekoppeldeKnopen[1].AfhKnoop, 4);
  EXPECT_EQ(m.SchijfKnopen[0].PolynoomPunten, (std::vector<int>{1, 3, 4}));

  // Removing node 4 (old 5): its spring, its tie and its outline point go too.
  VerwijderenKnoop(m, 4);
  EXPECT_EQ(m.AantalVerendeKnopen, 3);
  EXPECT_EQ(m.AantalGekoppeldeKnopen, 0);
  EXPECT_EQ(m.SchijfKnopen[0].AantalPolynoomPunten, 2);
  EXPECT_EQ(m.SchijfKnopen[0].PolynoomPunten, (std::vector<int>{1, 3}));
}

TEST(Nummering, KnoopAanStaafWordtGeweigerdEnNietsVerandert) {
  Raam r;
  const std::string voor = InvoerTekst2D(r.b.m);
  EXPECT_THROW(VerwijderenKnoop(r.b.m, 2), std::invalid_argument);
  EXPECT_THROW(VerwijderenKnoop(r.b.m, 6), std::out_of_range);
  EXPECT_THROW(TussenVoegenKnoop(r.b.m, 7), std::out_of_range);
  EXPECT_EQ(InvoerTekst2D(r.b.m), voor);
}

TEST(Nummering, KnoopVerwijderenMetVervangerLegtVerwijzingenOm) {
  Raam r;
  Model& m = r.b.m;
  VerwijderenKnoop(m, 2, 4);  // bars 1-2 and 2-3 now end at old node 4 (new 3)
  EXPECT_EQ(m.StaafKnopen, (std::vector<std::array<int, 2>>{{1, 3}, {3, 2}, {2, 3}}));
  EXPECT_EQ(m.VerendeKnopen.KnNr, (std::vector<int>{0, 1, 3, 2, 3, 4}));
}

// A model with loads of every 2D kind on bars 1 and 2, bedding and an influence line.
void Belast(Model& m, ModelBouwer2D& b) {
  b.Verdeeld(1, 1, -1, -2);
  b.Verdeeld(1, 2, -3, -4);
  b.Punt(1, 2, 0.5, 7);
  b.Punt(2, 3, 0.5, 8);
  b.Moment(1, 1, 0.2, 9);
  b.Temperatuur(2, 2, 20, 0, 1.2);
  b.Temperatuur(2, 3, 30, 0, 1.2);
  auto& blok = m.StaafBlokBelastingen[0];
  blok.BBSN = {2, 3};
  blok.B1 = {0, 1}, blok.F1 = {1, 2}, blok.B2 = {1, 2}, blok.F2 = {1, 2}, blok.HB = {90, 90};
  blok.HBGlobaal = {true, true};
  m.AantalBlokBelastingen[0] = 2;
  m.AantalBeddingStaven = 2;
  m.Bedding.BeddingStaafNr = {2, 3};
  m.Bedding.BeddingGrootte = {{0, 5e3}, {0, 6e3}};
  m.AantalInvloedslijnen = 2;
  m.Invloedslijnen.StaafNr = {0, 3, 2};
  m.Invloedslijnen.Plaats = {0, 1.5, 2.5};
}

TEST(Nummering, StaafVerwijderenNeemtBelastingenEnGegevensMee) {
  Raam r;
  Model& m = r.b.m;
  Belast(m, r.b);
  r.b.Aansluiting(3, 0, VrijeWaarde, VrijeWaarde, VrijeWaarde);  // bar 3 hinged at I
  m.StEig.PrismatischeStaaf[3] = false;
  VerwijderenStaaf(m, 2);

  EXPECT_EQ(m.AantalStaven, 2);
  EXPECT_EQ(m.StaafKnopen, (std::vector<std::array<int, 2>>{{1, 2}, {3, 4}}));
  // Old bar 3 is bar 2 with its section, connection and prismatic flag.
  EXPECT_EQ(m.StEig.SE[1][1], 3e-2);
  EXPECT_EQ(m.StaafAansluitingen[1].AanSluitStijfheid[0], 0.0);
  EXPECT_FALSE(m.StEig.PrismatischeStaaf[2]);
  EXPECT_EQ(m.StEig.PrismatischeStaaf.size(), 3u);
  // Every load on bar 2 went; loads on bar 3 now name bar 2.
  EXPECT_EQ(m.AantalVerdeeldeBelastingen[0], 1);
  EXPECT_EQ(m.StaafVerdeeldeBelastingen[0].QQSN, (std::vector<int>{1}));
  EXPECT_EQ(m.StaafVerdeeldeBelastingen[0].Q2, (std::vector<double>{-2}));
  EXPECT_EQ(m.AantalPuntBelastingen[0], 0);
  EXPECT_EQ(m.AantalPuntBelastingen[1], 1);
  EXPECT_EQ(m.StaafPuntBelastingen[1].FFSN, (std::vector<int>{2}));
  EXPECT_EQ(m.StaafPuntBelastingen[1].FF, (std::vector<double>{8}));
  EXPECT_EQ(m.StaafMomentBelastingen[0].MMSN, (std::vector<int>{1}));
  EXPECT_EQ(m.AantalTemperatuurBelastingen[1], 1);
  EXPECT_EQ(m.TemperatuurBelastingen2D.TempBelStaaf[1], (std::vector<int>{2}));
  EXPECT_EQ(m.TemperatuurBelastingen2D.TempBelGrootte[1][0][0], 30.0);
  EXPECT_EQ(m.AantalBlokBelastingen[0], 1);
  EXPECT_EQ(m.StaafBlokBelastingen[0].BBSN, (std::vector<int>{2}));
  EXPECT_EQ(m.StaafBlokBelastingen[0].F1, (std::vector<double>{2}));
  EXPECT_EQ(m.AantalBeddingStaven, 1);
  EXPECT_EQ(m.Bedding.BeddingStaafNr, (std::vector<int>{2}));
  EXPECT_EQ(m.Bedding.BeddingGrootte[0][1], 6e3);
  EXPECT_EQ(m.AantalInvloedslijnen, 1);
  EXPECT_EQ(m.Invloedslijnen.StaafNr, (std::vector<int>{0, 2}));
  EXPECT_EQ(m.Invloedslijnen.Plaats, (std::vector<double>{0, 1.5}));
}

TEST(Nummering, StaafTussenvoegenGeeftEenLegeStaafMetStijveEinden) {
  Raam r;
  Model& m = r.b.m;
  Belast(m, r.b);
  TussenVoegenStaaf(m, 1);

  EXPECT_EQ(m.AantalStaven, 4);
  EXPECT_EQ(m.StaafKnopen[0], (std::array<int, 2>{0, 0}));
  EXPECT_EQ(m.StEig.SE[0], std::vector<double>(12, 0.0));
  EXPECT_TRUE(m.StEig.PrismatischeStaaf[1]);
  for (double k : m.StaafAansluitingen[0].AanSluitStijfheid) EXPECT_EQ(k, VrijeWaarde);
  EXPECT_EQ(m.Excentriciteiten[0], std::vector<double>(4, 0.0));
  EXPECT_EQ(m.StEig.SE[1][1], 1e-2);  // old bar 1
  EXPECT_EQ(m.StaafVerdeeldeBelastingen[0].QQSN, (std::vector<int>{2, 3}));
  EXPECT_EQ(m.Bedding.BeddingStaafNr, (std::vector<int>{3, 4}));
  EXPECT_EQ(m.Invloedslijnen.StaafNr, (std::vector<int>{0, 4, 3}));
}

// The design optimisation's marks are held at the bar's own number (element 0 holds no
// bar): they move with their bars, the first and the last included; a new bar is unmarked.
TEST(Nummering, OntwerpMarkeringBlijftBijZijnStaaf) {
  struct Geval {
    const char* naam;
    bool invoegen;
    int staaf;
    std::vector<bool> verwacht;
  };
  const Geval gevallen[] = {{"verwijder1", false, 1, {false, false, true}},
                            {"verwijder3", false, 3, {false, true, false}},
                            {"voegIn2", true, 2, {false, true, false, false, true}},
                            {"voegIn4", true, 4, {false, true, false, true, false}}};
  for (const Geval& g : gevallen) {
    SCOPED_TRACE(g.naam);
    Raam r;
    Model& m = r.b.m;
    m.StEig.AanTePassenBijOntwerpoptie = {false, true, false, true};  // bars 1 and 3
    if (g.invoegen) TussenVoegenStaaf(m, g.staaf);
    else VerwijderenStaaf(m, g.staaf);
    EXPECT_EQ(m.StEig.AanTePassenBijOntwerpoptie, g.verwacht);
  }
}

TEST(Nummering, TussenvoegenEnWeerVerwijderenGeeftHetzelfdeModel) {
  // The whole model file as the judge: every table the writer knows comes back unchanged.
  for (int k : {1, 3, 6}) {
    SCOPED_TRACE(k);
    Raam r;
    Belast(r.b.m, r.b);
    const std::string voor = InvoerTekst2D(r.b.m);
    TussenVoegenKnoop(r.b.m, k);
    EXPECT_NE(InvoerTekst2D(r.b.m), voor);
    VerwijderenKnoop(r.b.m, k);
    EXPECT_EQ(InvoerTekst2D(r.b.m), voor);
  }
  for (int k : {1, 2, 4}) {
    SCOPED_TRACE(k);
    Raam r;
    Belast(r.b.m, r.b);
    const std::string voor = InvoerTekst2D(r.b.m);
    TussenVoegenStaaf(r.b.m, k);
    VerwijderenStaaf(r.b.m, k);
    EXPECT_EQ(InvoerTekst2D(r.b.m), voor);
  }
}

TEST(Nummering, SamenvoegenHoudtOpleggingenEnBelastingenOpDeBlijvendeKnoop) {
  // Nodes 1 and 3 coincide: node 3 is merged into node 1. Node 1 is free and unloaded in
  // case 2; node 3 is pinned with loads in both cases.
  ModelBouwer2D b{2};
  Model& m = b.m;
  b.Knoop(0, 0);
  b.Knoop(5, 0);
  b.Knoop(0, 0);
  b.Knoop(5, 5);
  b.Staaf(1, 2, 1, 1, 1);
  b.Staaf(3, 4, 1, 1, 1);
  b.Scharnier(3);
  b.KnoopLast(1, 1, 1, 2, 3);
  b.KnoopLast(1, 3, 10, 20, 30);
  b.KnoopLast(2, 3, 0, -5, 0);
  b.KnoopLast(1, 4, 7, 0, 0);
  b.Veer(3, 1e4, 0, 0);

  EXPECT_EQ(SamenvoegenKnopen(m), (std::vector<std::pair<int, int>>{{3, 1}}));
  EXPECT_EQ(m.AantalKnopen, 3);
  EXPECT_EQ(m.Opleggingen[1], (std::vector<double>{0, 0, VrijeWaarde}));
  EXPECT_EQ(m.KnoopBelastingen[0][0], 11.0);
  EXPECT_EQ(m.KnoopBelastingen[0][1], 22.0);
  EXPECT_EQ(m.KnoopBelastingen[0][2], 33.0);
  EXPECT_EQ(m.KnoopBelastingen[1][1], -5.0);
  // Old node 4 is node 3 and keeps its own load; bar 2 runs from node 1 to it.
  EXPECT_EQ(m.KnoopBelastingen[0][6], 7.0);
  EXPECT_EQ(m.StaafKnopen, (std::vector<std::array<int, 2>>{{1, 2}, {1, 3}}));
  EXPECT_EQ(m.VerendeKnopen.KnNr, (std::vector<int>{0, 1}));
}

TEST(Nummering, SamenvoegenBinnenDeTolerantie) {
  // The tolerance per axis is a thousandth of the extent: 10 m gives 10 mm.
  ModelBouwer2D b;
  Model& m = b.m;
  b.Knoop(0, 0);
  b.Knoop(10, 10);
  b.Knoop(0.009, -0.009);  // within 10 mm of node 1
  b.Knoop(10.011, 10);     // 11 mm from node 2: kept
  b.Oplegging(1, 0, 0, 0);
  EXPECT_EQ(SamenvoegenKnopen(m).size(), 1u);
  EXPECT_EQ(m.AantalKnopen, 3);
  EXPECT_EQ(m.KnoopCoordinaten[2], (std::vector<double>{10.011, 10}));
  EXPECT_EQ(m.Opleggingen[1], (std::vector<double>{0, 0, 0}));  // the surviving node keeps its own
}

TEST(Nummering, SamenvoegenVolgtDeRegelVanDeInvoercontrole) {
  struct Geval {
    const char* naam;
    std::vector<std::array<double, 2>> knopen;
    std::vector<std::array<int, 2>> staven;
    std::vector<std::pair<int, int>> samengevoegd;
  };
  const Geval gevallen[] = {
      // Extent 1000: a tolerance of 1 m per axis, but node 4 lies half the only bar (1 m)
      // from node 1, far beyond a hundredth of it: two distinct points.
      {"halve_staaf_in_groot_model", {{0, 0}, {1, 0}, {1000, 0}, {0.5, 0}}, {{1, 2}}, {}},
      {"binnen_een_honderdste_staaf", {{0, 0}, {1, 0}, {1000, 0}, {0.005, 0}}, {{1, 2}}, {{4, 1}}},
      // Tolerance 0.01 (extent 10): node 2 goes into node 1; node 3 is near node 2 only,
      // which went, so it stays.
      {"geen_keten", {{0, 0}, {0.008, 0}, {0.016, 0}, {10, 10}}, {}, {{2, 1}}},
      // In the first earlier node, also when a later earlier node is nearer.
      // Node 4 lies within the tolerance of nodes 1 and 2, nearer to 2: it goes into 1.
      {"eerste_eerdere", {{0, 0}, {0.012, 0}, {10, 10}, {0.007, 0}}, {}, {{4, 1}}},
  };
  for (const auto& g : gevallen) {
    SCOPED_TRACE(g.naam);
    ModelBouwer2D b;
    for (const auto& [x, y] : g.knopen) b.Knoop(x, y);
    for (const auto& [i, j] : g.staven) b.Staaf(i, j, 2e8, 1e-2, 1e-4);
    EXPECT_EQ(SamenvoegenKnopen(b.m), g.samengevoegd);
    EXPECT_EQ(b.m.AantalKnopen, static_cast<int>(g.knopen.size() - g.samengevoegd.size()));
  }
}

TEST(Nummering, SamenvoegenInEenKeerGelijkAanEenVoorEen) {
  // Three pairs: 3 into 1, 5 into 2, 6 into 4, with bars, springs, a tie and loads on the
  // nodes that go and on the nodes after them. Replaying the reported merges one at a time
  // (the data joined, then VerwijderenKnoop) on a copy gives the same model.
  ModelBouwer2D b{2};
  for (auto [x, y] : std::vector<std::array<double, 2>>{{0, 0}, {10, 0}, {0, 0}, {5, 5}, {10, 0}, {5, 5}, {0, 10}})
    b.Knoop(x, y);
  for (auto [i, j] : std::vector<std::array<int, 2>>{{1, 2}, {3, 4}, {5, 6}, {6, 7}, {4, 7}})
    b.Staaf(i, j, 2e8, 1e-2, 1e-4);
  Model& m = b.m;
  m.KnoopMassas.assign(8, std::vector<double>(2, 0.0));
  for (int k = 1; k <= 7; ++k) {
    b.KnoopLast(1, k, 100.0 * k, 0, 0);
    b.KnoopLast(2, k, 0, -k, 0);
    m.KnoopMassas[static_cast<std::size_t>(k - 1)] = {1000.0 * k, 0};
  }
  b.Oplegging(3, 0, 0, VrijeWaarde);
  b.Oplegging(7, 0, 0, 0);
  b.Veer(5, 1e3, 0, 0);
  b.Veer(6, 2e3, 0, 0);
  m.AantalGekoppeldeKnopen = 1;
  m.GekoppeldeKnopen.resize(2);
  m.GekoppeldeKnopen[1].AfhKnoop = 6;
  m.GekoppeldeKnopen[1].OnAfhKnoop = 7;
  Model eenVoorEen = m;

  const auto paren = SamenvoegenKnopen(m);
  EXPECT_EQ(paren, (std::vector<std::pair<int, int>>{{3, 1}, {4, 2}, {4, 3}}));
  for (const auto& [weg, blijft] : paren) {
    VoegKnoopDataSamen(eenVoorEen, blijft, weg);
    VerwijderenKnoop(eenVoorEen, weg, blijft);
  }
  EXPECT_EQ(InvoerTekst2D(m), InvoerTekst2D(eenVoorEen));
  EXPECT_EQ(m.AantalKnopen, 4);
  EXPECT_EQ(m.StaafKnopen, (std::vector<std::array<int, 2>>{{1, 2}, {1, 3}, {2, 3}, {3, 4}, {3, 4}}));
  EXPECT_EQ(m.GekoppeldeKnopen[1].AfhKnoop, 3);
}

}  // namespace

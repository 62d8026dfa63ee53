// The copy an input window takes when it opens puts back exactly the parts it names.

#include "model/momentopname.h"

#include <gtest/gtest.h>

#include "model/model.h"
#include "model/nummering.h"
#include "modelfiles/invoerbestand2d.h"
#include "support/modelbouwer2d.h"

namespace {

kvtest::ModelBouwer2D Portaal() {
  kvtest::ModelBouwer2D b;
  b.Knoop(0, 0);
  b.Knoop(0, 4);
  b.Knoop(6, 4);
  b.Staaf(1, 2, 2e8, 1e-2, 1e-4);
  b.Staaf(2, 3, 2e8, 1e-2, 1e-4);
  b.Inklemming(1);
  b.Scharnier(3);
  b.KnoopLast(1, 2, 10, 0, 0);
  b.Verdeeld(1, 2, -5, -5);
  return b;
}

TEST(Momentopname, HerstelZetAllesTerugNaInvoegenEnVerwijderen) {
  auto b = Portaal();
  const std::string voor = InvoerTekst2D(b.m);
  ModelMomentopname opname(b.m, NummeringsDelen);
  TussenVoegenKnoop(b.m, 1);
  VerwijderenStaaf(b.m, 2);
  b.m.KnoopCoordinaten[1][0] = 99;
  opname.Herstel(b.m);
  EXPECT_EQ(InvoerTekst2D(b.m), voor);
}

TEST(Momentopname, AndereDelenBlijvenZoalsAndereVenstersZeMaakten) {
  auto b = Portaal();
  ModelMomentopname opname(b.m, NummeringsDelen);
  // Meanwhile another window changes the calculation kind and the heading text.
  b.m.StatischeBerekening = false;
  b.m.KopTekst = "Hal 3";
  b.m.KnoopCoordinaten[2][0] = 7;
  opname.Herstel(b.m);
  EXPECT_FALSE(b.m.StatischeBerekening);
  EXPECT_EQ(b.m.KopTekst, "Hal 3");
  EXPECT_EQ(b.m.KnoopCoordinaten[2][0], 6.0);
}

TEST(Momentopname, AlleenOpleggingenVolgtDeNummeringVanEenAnderVenster) {
  // The support table is open while the bar table removes a loose node: the support
  // table's copy follows, so that its Cancel puts each support back at its own node.
  auto b = Portaal();
  b.Knoop(9, 9);  // node 4, loose
  b.Oplegging(4, 0, 0, VrijeWaarde);
  ModelMomentopname opname(b.m, ModelDeel::Opleggingen);
  b.m.Opleggingen[1] = {VrijeWaarde, VrijeWaarde, VrijeWaarde};  // typed in the table
  VerwijderenKnoop(b.m, 4);  // by the other window
  opname.PasToeOpKopie([](Model& k) { VerwijderenKnoop(k, 4); });
  opname.Herstel(b.m);
  EXPECT_EQ(b.m.AantalKnopen, 3);
  EXPECT_EQ(b.m.Opleggingen[1], (std::vector<double>{0, 0, 0}));
  EXPECT_EQ(b.m.Opleggingen[3], (std::vector<double>{0, 0, VrijeWaarde}));
  EXPECT_EQ(b.m.Opleggingen.size(), 4u);
}

TEST(Momentopname, AlleenOpleggingenNaToegevoegdeKnopenHoudtDeNieuwe) {
  auto b = Portaal();
  ModelMomentopname opname(b.m, ModelDeel::Opleggingen);
  b.m.Opleggingen[1] = {VrijeWaarde, VrijeWaarde, VrijeWaarde};
  b.Knoop(9, 9);  // added by graphical input without telling the table
  b.Inklemming(4);
  opname.Herstel(b.m);
  EXPECT_EQ(b.m.AantalKnopen, 4);
  EXPECT_EQ(b.m.Opleggingen[1], (std::vector<double>{0, 0, 0}));
  EXPECT_EQ(b.m.Opleggingen[4], (std::vector<double>{0, 0, 0}));
}

TEST(Momentopname, EenTabelAlleenLaatDeTabellenErnaastStaan) {
  // The spring table and the mass table are open together: Cancel in the spring table puts
  // its springs back (following the node removal made meanwhile) and leaves the masses
  // typed in the other window.
  auto b = Portaal();
  b.m.AantalVerendeKnopen = 1;
  b.m.VerendeKnopen.KnNr = {0, 3};
  b.m.VerendeKnopen.Veerstijfh.assign(2, {});
  b.m.VerendeKnopen.Veerstijfh[1][1] = 1000;
  b.m.KnoopMassas.assign(4, std::vector<double>(2, 0.0));
  ModelMomentopname opname(b.m, ModelDeel::Veren);
  b.m.VerendeKnopen.Veerstijfh[1][1] = 5;  // typed in the spring table
  b.m.KnoopMassas[0][0] = 250;             // typed in the mass table
  TussenVoegenKnoop(b.m, 1);               // by the node table's insert
  opname.PasToeOpKopie([](Model& k) { TussenVoegenKnoop(k, 1); });
  opname.Herstel(b.m);
  EXPECT_EQ(b.m.AantalVerendeKnopen, 1);
  EXPECT_EQ(b.m.VerendeKnopen.KnNr[1], 4);
  EXPECT_EQ(b.m.VerendeKnopen.Veerstijfh[1][1], 1000.0);
  EXPECT_EQ(b.m.KnoopMassas[1][0], 250.0);
  EXPECT_EQ(b.m.AantalKnopen, 4);
}

TEST(Momentopname, AansluitingenZetOokDe3DScharniercodesTerug) {
  // Cancel in the 3D connection table puts back the hinge codes typed there.
  auto b = Portaal();
  b.m.Scharniercodes3D.assign(3, {});
  b.m.Scharniercodes3D[1] = {'V', '3'};
  ModelMomentopname opname(b.m, ModelDeel::Aansluitingen);
  b.m.Scharniercodes3D[1] = {'1', '7'};
  opname.Herstel(b.m);
  EXPECT_EQ(b.m.Scharniercodes3D[1].IKnoop, 'V');
  EXPECT_EQ(b.m.Scharniercodes3D[1].JKnoop, '3');
}

}  // namespace

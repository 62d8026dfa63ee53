// The walk of every kind of bar load through the places that must know it, written once for
// both dimensions: the realisation, the table description and the snapshot part, the sizing,
// the insertion and removal of a base case and of a bar, the split of a bar, the graphical
// input's copy and undo, the input status, the model file, the echo and the presence of
// loads. tests/model/staaflastsoort2d_test.cpp and staaflastsoort3d_test.cpp each give the
// traits of their dimension (their frame, how a load of each kind is entered and read back,
// the functions of their dimension) and run the walk with them.
//
// A traits struct D holds:
//   S, kSoorten                 the kind and the one list of the kinds
//   Gerealiseerd, Realiseer(m), Records(r, soort, geval)   the realised loads, counted by kind
//   Raam(), MetLast(soort, staaf), Lasten(m, soort, geval), HeeftTabel(soort)
//   Volgordes()                 the checks of the orders against the list
//   MaakPassend(m)              the sizing of the load tables
//   Schakelaar(soort)           the kind is switched on for the whole model, not per case
//   Heeft(m, soort), Heeft(m, soort, geval), HeeftInGeval(m, geval)   the presence of loads
//   Resultaat, Resultante(m), kSplitsingen, Splits(m, i), PlaatsenOpDeStaaf(m, soort)
//   Invoer, GelijkeLengte(m, soort, van, naar), Kopieer(invoer, m, soort), NeemTerug(invoer, m, soort)
//   StatusRij(soort), kEenRegelPerLast   the input status
//   Tekst(m), Lees(tekst), Echo(m)       the model file and the echo
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>
#include <cstdlib>
#include <string>
#include <vector>

#include "loads2d/belastinggevallen.h"
#include "mainwindow/invoerstatus.h"
#include "model/model.h"
#include "model/momentopname.h"
#include "model/nummering.h"
#include "model/tabelbeschrijving.h"
#include "model/tabellenopmaat.h"
#include "modelfiles/leesresultaat.h"

namespace kvtest {

template <class D>
class StaafLastSoort : public ::testing::Test {};

TYPED_TEST_SUITE_P(StaafLastSoort);

TYPED_TEST_P(StaafLastSoort, ElkeSoortKentZichZelfEnStaatEenmaalInDeLijst) {
  using D = TypeParam;
  using S = typename D::S;
  for (std::size_t i = 0; i < D::kSoorten.size(); ++i) {
    EXPECT_EQ(static_cast<std::size_t>(D::kSoorten[i]), i);
    EXPECT_NE(Gegevens(D::kSoorten[i]).naam, nullptr);
  }
  EXPECT_EQ(Gegevens(static_cast<S>(D::kSoorten.size())).naam, nullptr);
  D::Volgordes();
}

// The record the solver, the diagrams and the plot read holds every kind.
TYPED_TEST_P(StaafLastSoort, ElkeSoortWordtGerealiseerd) {
  using D = TypeParam;
  for (auto soort : D::kSoorten) {
    SCOPED_TRACE(Gegevens(soort).naam);
    EXPECT_EQ(D::Records(D::Realiseer(D::Raam()), soort, 0), 0);
    const typename D::Gerealiseerd r = D::Realiseer(D::MetLast(soort, 2));
    EXPECT_GE(D::Records(r, soort, 0), 1);
    EXPECT_EQ(D::Records(r, soort, 1), 0);
  }
}

// Its table has a row of the description, in its part of the model; the snapshot of that
// part (and of all loads) puts the load back, and the sizing keeps it.
TYPED_TEST_P(StaafLastSoort, TabelMomentopnameEnMaten) {
  using D = TypeParam;
  for (auto soort : D::kSoorten) {
    if (!D::HeeftTabel(soort)) continue;
    SCOPED_TRACE(Gegevens(soort).naam);
    const ModelDeel deel = Gegevens(soort).deel;
    Model m = D::MetLast(soort, 2);
    int rijen = 0;
    VoorElkeTabel(m, [&](const TabelRij& r, const auto&) { rijen += r.deel == deel ? 1 : 0; });
    EXPECT_GE(rijen, 1);
    EXPECT_TRUE(DelenRaken(ModelDeel::Belastingen, deel));

    const std::vector<double> voor = D::Lasten(m, soort, 1);
    ASSERT_FALSE(voor.empty());
    MaakTabellenOpMaat(m);
    D::MaakPassend(m);
    EXPECT_EQ(D::Lasten(m, soort, 1), voor);
    for (ModelDeel d : {deel, ModelDeel::Belastingen}) {
      const ModelMomentopname opname(m, d);
      Model leeg = D::Raam();
      opname.Herstel(leeg);
      EXPECT_EQ(D::Lasten(leeg, soort, 1), voor);
    }
  }
}

// A base case inserted before the load's case takes nothing and moves the load on; its
// removal brings it back; removing the load's case removes it. A kind switched on for the
// whole model is present in every case while its switch is on.
TYPED_TEST_P(StaafLastSoort, GevalInvoegenEnVerwijderen) {
  using D = TypeParam;
  for (auto soort : D::kSoorten) {
    if (!D::HeeftTabel(soort)) continue;
    SCOPED_TRACE(Gegevens(soort).naam);
    Model m = D::MetLast(soort, 2);
    const std::vector<double> voor = D::Lasten(m, soort, 1);
    TussenVoegenBasisBelasting(m, 1);
    EXPECT_TRUE(D::Lasten(m, soort, 1).empty());
    EXPECT_EQ(D::Lasten(m, soort, 2), voor);
    EXPECT_EQ(D::Heeft(m, soort, 0), D::Schakelaar(soort));
    EXPECT_TRUE(D::Heeft(m, soort, 1));
    VerwijderenBasisBelasting(m, 1, 20000);
    EXPECT_EQ(D::Lasten(m, soort, 1), voor);
    VerwijderenBasisBelasting(m, 1, 20000);
    EXPECT_TRUE(D::Lasten(m, soort, 1).empty());
    EXPECT_EQ(D::Heeft(m, soort), D::Schakelaar(soort));
  }
}

// Removing bar 1 renumbers the load on bar 2; removing its bar takes it away.
TYPED_TEST_P(StaafLastSoort, StaafVerwijderen) {
  using D = TypeParam;
  for (auto soort : D::kSoorten) {
    if (!D::HeeftTabel(soort)) continue;
    SCOPED_TRACE(Gegevens(soort).naam);
    Model m = D::MetLast(soort, 2);
    std::vector<double> verwacht = D::Lasten(m, soort, 1);
    verwacht[0] = 1;  // the bar number comes first
    VerwijderenStaaf(m, 1);
    EXPECT_EQ(D::Lasten(m, soort, 1), verwacht);
    VerwijderenStaaf(m, 1);
    EXPECT_TRUE(D::Lasten(m, soort, 1).empty());
  }
}

// Putting a removed bar back (the undo of a removal) brings its loads back.
TYPED_TEST_P(StaafLastSoort, StaafTerugzetten) {
  using D = TypeParam;
  for (auto soort : D::kSoorten) {
    if (!D::HeeftTabel(soort)) continue;
    SCOPED_TRACE(Gegevens(soort).naam);
    const Model bron = D::MetLast(soort, 2);
    Model m = bron;
    VerwijderenStaaf(m, 2);
    ASSERT_TRUE(D::Lasten(m, soort, 1).empty());
    TussenVoegenStaaf(m, 2);
    KopieerStaafUit(m, 2, bron, 2);
    EXPECT_EQ(D::Lasten(m, soort, 1), D::Lasten(bron, soort, 1));
  }
}

// A bar split in two before its loads (their places 0.5 to 3 on a bar of 4), in every way
// its dimension splits one, keeps what they put on the frame, every load on its own part.
TYPED_TEST_P(StaafLastSoort, StaafSplitsenHoudtDeResultante) {
  using D = TypeParam;
  for (std::size_t wijze = 0; wijze < D::kSplitsingen.size(); ++wijze)
    for (auto soort : D::kSoorten) {
      SCOPED_TRACE(std::string(Gegevens(soort).naam) + D::kSplitsingen[wijze]);
      Model m = D::MetLast(soort, 2);
      const typename D::Resultaat voor = D::Resultante(m);
      double som = 0;
      for (double x : voor) som += std::abs(x);
      ASSERT_GT(som, 0);
      ASSERT_TRUE(D::Splits(m, wijze));
      MaakTabellenOpMaat(m);
      ASSERT_EQ(m.AantalStaven, 3);
      const typename D::Resultaat na = D::Resultante(m);
      for (std::size_t i = 0; i < voor.size(); ++i) EXPECT_NEAR(na[i], voor[i], 1e-9 * (1 + som)) << i;
      D::PlaatsenOpDeStaaf(m, soort);
    }
}

// The graphical input copies the loads of every entered kind from one bar onto another of
// the same length, and its undo takes the copy back.
TYPED_TEST_P(StaafLastSoort, GrafischeInvoerKopieertEnNeemtTerug) {
  using D = TypeParam;
  for (auto soort : D::kSoorten) {
    if (!D::HeeftTabel(soort)) continue;
    SCOPED_TRACE(Gegevens(soort).naam);
    Model m = D::MetLast(soort, 2);
    const std::vector<double> voor = D::Lasten(m, soort, 1);
    ASSERT_TRUE(D::GelijkeLengte(m, soort, 2, 1));
    typename D::Invoer invoer;
    EXPECT_TRUE(D::Kopieer(invoer, m, soort));  // from bar 2 onto bar 1
    EXPECT_EQ(D::Lasten(m, soort, 1).size(), 2 * voor.size());
    EXPECT_TRUE(D::NeemTerug(invoer, m, soort));
    EXPECT_EQ(D::Lasten(m, soort, 1), voor);
  }
}

// The input status counts the loads of every entered kind per base case.
TYPED_TEST_P(StaafLastSoort, InvoerstatusTeltElkeSoort) {
  using D = TypeParam;
  for (auto soort : D::kSoorten) {
    if (!D::HeeftTabel(soort)) continue;
    SCOPED_TRACE(Gegevens(soort).naam);
    const std::vector<std::string> regels = LastLijst(D::MetLast(soort, 2), D::StatusRij(soort), 20000);
    ASSERT_EQ(regels.size(), 5u);  // title, heading, rule, the two base cases
    if (D::kEenRegelPerLast)
      EXPECT_EQ(std::stoi(regels[3].substr(4)), 1);
    else
      EXPECT_GT(std::stoi(regels[3].substr(4)), 0);
    EXPECT_EQ(std::stoi(regels[4].substr(4)), 0);
  }
}

// The model file writes and reads every kind.
TYPED_TEST_P(StaafLastSoort, BestandHeenEnTerug) {
  using D = TypeParam;
  for (auto soort : D::kSoorten) {
    SCOPED_TRACE(Gegevens(soort).naam);
    const Model m = D::MetLast(soort, 2);
    const ModelLeesResultaat r = D::Lees(D::Tekst(m));
    ASSERT_FALSE(r.Fout.has_value());
    EXPECT_EQ(D::Lasten(r.model, soort, 1), D::Lasten(m, soort, 1));
    EXPECT_FALSE(D::Lasten(r.model, soort, 1).empty());
  }
}

// The echo shows a table for every kind, and the presence of bar loads sees every kind
// that has a table, in its case (a kind switched on for the whole model in every case).
TYPED_TEST_P(StaafLastSoort, EchoEnAanwezigheid) {
  using D = TypeParam;
  const Model zonder = D::Raam();
  const std::string leeg = D::Echo(zonder);
  EXPECT_FALSE(D::HeeftInGeval(zonder, 0));
  for (auto soort : D::kSoorten) {
    SCOPED_TRACE(Gegevens(soort).naam);
    const Model m = D::MetLast(soort, 2);
    const std::string echo = D::Echo(m);
    EXPECT_GT(echo.size(), leeg.size() + 40);
    EXPECT_EQ(D::HeeftInGeval(m, 0), D::HeeftTabel(soort));
    EXPECT_EQ(D::Heeft(m, soort), D::HeeftTabel(soort));
    EXPECT_EQ(D::Heeft(m, soort, 1), D::Schakelaar(soort));
    EXPECT_EQ(D::HeeftInGeval(m, 1), D::Schakelaar(soort));
  }
}

REGISTER_TYPED_TEST_SUITE_P(StaafLastSoort, ElkeSoortKentZichZelfEnStaatEenmaalInDeLijst,
                            ElkeSoortWordtGerealiseerd, TabelMomentopnameEnMaten, GevalInvoegenEnVerwijderen,
                            StaafVerwijderen, StaafTerugzetten, StaafSplitsenHoudtDeResultante,
                            GrafischeInvoerKopieertEnNeemtTerug, InvoerstatusTeltElkeSoort, BestandHeenEnTerug,
                            EchoEnAanwezigheid);

}  // namespace kvtest

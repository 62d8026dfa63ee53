// Every kind of 3D bar load of the one list, walked through each place that must know it:
// the realisation the solver, the distribution and the load plot read, the table
// description and the snapshot part, the sizing, the insertion and removal of a base case
// and of a bar, the split of a bar, the input check of the bedded bars, the graphical
// input's copy and undo, the model file, the echo, the input status and the presence of
// loads. A kind that one place forgets fails here.
#include "model/staaflastsoort3d.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "barloads/staaflasten3d.h"
#include "checks/controleinvoer3d.h"
#include "core/instellingen.h"
#include "core/opnameshell.h"
#include "geometry/staafgeometrie.h"
#include "loads2d/belastinggevallen.h"
#include "loads3d/belastingen3d.h"
#include "mainwindow/invoerstatus.h"
#include "model/model.h"
#include "model/momentopname.h"
#include "model/nummering.h"
#include "model/tabelbeschrijving.h"
#include "model/tabellenopmaat.h"
#include "modelfiles/invoerbestand3d.h"
#include "modelfiles/tabelmaten.h"
#include "plot3d/geometrieinvoer3d.h"
#include "report/echo3d.h"
#include "solver3d/staafsplitsen3d.h"
#include "support/modelbouwer3d.h"
#include "support/rapporthulp.h"

// A namespace of its own: the test program compiles several test files as one.
namespace staaflastsoort3d_test {

namespace {

using S = StaafLastSoort3D;

bool HeeftTabel(S soort) { return Gegevens(soort).opslag != LastOpslag3D::Geen; }

/// A static frame of two steel bars of 4 (node 1 fixed) and two base cases, without loads.
Model Raam() {
  kvtest3d::ModelBouwer3D b(2);
  b.m.StatischeBerekening3D = true;
  b.m.Eenheden = {1, 1};
  b.m.BasisBelastingTeksten.assign(3, "case");
  b.Knoop(0, 0, 0);
  b.Knoop(0, 0, 4);
  b.Knoop(4, 0, 4);
  b.Staaf(1, 2, 2.1e8, 8e7, 0.01, 1e-6, 1e-4, 1e-4);
  b.Staaf(2, 3, 2.1e8, 8e7, 0.01, 1e-6, 1e-4, 1e-4);
  b.Inklemming(1);
  b.m.StEig.WelvingZijde.assign(2, 'F');
  for (auto& se : b.m.StEig.SE) se[7] = 7850;  // density, for the self weight
  MaakTabellenOpMaat(b.m);
  return b.m;
}

/// One load of `soort` on bar `staaf` of base case 1, its values all different from 0.
void ZetLast(Model& m, S soort, int staaf) {
  switch (soort) {
    case S::EigenGewicht:
      m.EigenGewichtBerekenen = true;
      return;
    case S::Verdeeld:
      OpenVerdeeldeBelastingen3D(m);
      for (int i = QIX; i <= DCZ; ++i) ZetVerdeeldeWaarde3D(m, 1, staaf, i, i + 1.0);
      ZetVerdeeldGlobaal3D(m, 1, staaf, true);
      return;
    case S::Temperatuur:
      m.TemperatuurBelasting3DAanwezig = true;
      OpenTemperatuurBelastingen3D(m);
      for (int i = 0; i < 4; ++i) ZetTemperatuurWaarde3D(m, 1, staaf, i, i + 1.0);
      return;
    case S::Punt: {
      OpenPuntlasten3D(m);
      const int n = AantalPuntlasten(m, 1, 2) + 1;
      ZetAantalPuntlasten(m, 1, 2, n);
      Puntlast3D& p = m.Puntlasten3D[0][2][static_cast<std::size_t>(n - 1)];
      p.StaafNr = staaf, p.Plaats = 1, p.Grootte = 2, p.AfstDC = 0.1, p.Globaal = true;
      return;
    }
    case S::Willekeurig: {
      m.WillekeurigeBelasting3DAanwezig = true;
      OpenWillekeurigeBelastingen3D(m);
      WilStaafBelTypN3D* w = WillekeurigeLast3D(m, 1, staaf, 1);  // along Y
      ASSERT_NE(w, nullptr);
      w->Globaal = true, w->AfstDC = 0.1;
      w->Belasting[0] = 0.5, w->Belasting[1] = 2, w->Belasting[2] = 3, w->Belasting[3] = 4;
      return;
    }
  }
}

/// The loads of `soort` in base case `geval` as numbers: per load its bar first, then its
/// values and flags; the self weight: its switch.
std::vector<double> Lasten(const Model& m, S soort, int geval) {
  std::vector<double> uit;
  switch (soort) {
    case S::EigenGewicht:
      if (geval == 1) uit.push_back(m.EigenGewichtBerekenen ? 1 : 0);
      break;
    case S::Verdeeld:
      for (int b = 1; b <= m.AantalStaven; ++b) {
        std::vector<double> w;
        bool last = false;
        for (int i = QIX; i <= DCZ; ++i) {
          w.push_back(VerdeeldeWaarde3D(m, geval, b, i));
          last = last || (i <= QJZ && w.back() != 0);
        }
        if (!last) continue;
        uit.push_back(b);
        uit.insert(uit.end(), w.begin(), w.end());
        uit.push_back(VerdeeldGlobaal3D(m, geval, b) ? 1 : 0);
      }
      break;
    case S::Temperatuur:
      if (!m.TemperatuurBelasting3DAanwezig) break;
      for (int b = 1; b <= m.AantalStaven; ++b) {
        if (TemperatuurWaarde3D(m, geval, b, 0) == 0 && TemperatuurWaarde3D(m, geval, b, 1) == 0 &&
            TemperatuurWaarde3D(m, geval, b, 2) == 0)
          continue;
        uit.push_back(b);
        for (int i = 0; i < 4; ++i) uit.push_back(TemperatuurWaarde3D(m, geval, b, i));
      }
      break;
    case S::Punt:
      for (std::size_t d = 0; d < 3; ++d) {
        if (geval < 1 || static_cast<std::size_t>(geval) > m.Puntlasten3D.size()) break;
        const auto& lijst = m.Puntlasten3D[static_cast<std::size_t>(geval - 1)][d];
        const int n = AantalPuntlasten(m, geval, static_cast<int>(d));
        for (std::size_t k = 0; k < static_cast<std::size_t>(n) && k < lijst.size(); ++k) {
          const Puntlast3D& p = lijst[k];
          uit.insert(uit.end(), {static_cast<double>(p.StaafNr), static_cast<double>(d), p.Plaats, p.Grootte,
                                 p.AfstDC, p.Globaal ? 1.0 : 0.0});
        }
      }
      break;
    case S::Willekeurig:
      if (!m.WillekeurigeBelasting3DAanwezig) break;
      for (int b = 1; b <= m.AantalStaven; ++b)
        for (int d = 0; d < 3; ++d) {
          const WilStaafBelTypN3D* w = WillekeurigeLast3D(m, geval, b, d);
          if (!w) continue;
          bool last = false;
          for (std::size_t k = 1; k < 20; k += 2) last = last || w->Belasting[k] != 0;
          if (!last) continue;
          uit.insert(uit.end(), {static_cast<double>(b), static_cast<double>(d), w->Globaal ? 1.0 : 0.0, w->AfstDC});
          uit.insert(uit.end(), w->Belasting.begin(), w->Belasting.begin() + 20);
        }
      break;
  }
  return uit;
}

Model MetLast(S soort, int staaf = 2) {
  Model m = Raam();
  ZetLast(m, soort, staaf);
  MaakTabellenOpMaat(m);
  return m;
}

/// The loads realised on bars of their length in the model (axes along the global ones).
GerealiseerdeLasten3D Realiseer(const Model& m) {
  return RealiseerStaafLasten3D(
      m, [&m](int b) { return StaafLigging3D{StaafLengte3D(m, b), {1, 0, 0}, {0, 1, 0}, {0, 0, 1}}; }, 1.0);
}

int Records(const GerealiseerdeLasten3D& r, S soort, std::size_t geval) {
  int n = 0;
  for (const StaafLast3D& l : r.Gevallen.at(geval)) n += l.soort == soort ? 1 : 0;
  return n;
}

/// What the loads of base case 1 put on the frame, summed over its bars: the forces along
/// the three directions [F] and the mean temperature and both gradients times the length of
/// their bar; every load's places lie on its bar.
std::array<double, 6> Resultante(const Model& m) {
  std::array<double, 6> r{};
  const GerealiseerdeLasten3D lasten = Realiseer(m);
  for (const StaafLast3D& l : lasten.Gevallen.at(0)) {
    const double L = StaafLengte3D(m, l.staaf);
    switch (l.soort) {
      case S::EigenGewicht: r[0] += l.gewicht * L; break;
      case S::Verdeeld:
        r[0] += (l.verdeeld.qI.x + l.verdeeld.qJ.x) / 2 * L;
        r[1] += (l.verdeeld.qI.y + l.verdeeld.qJ.y) / 2 * L;
        r[2] += (l.verdeeld.qI.z + l.verdeeld.qJ.z) / 2 * L;
        break;
      case S::Temperatuur:
        r[3] += l.temperatuur.T0 * L, r[4] += l.temperatuur.Ty * L, r[5] += l.temperatuur.Tz * L;
        break;
      case S::Punt:
        EXPECT_TRUE(l.punt.a >= 0 && l.punt.a <= L + 1e-12) << l.punt.a;
        r[static_cast<std::size_t>(l.punt.richting)] += l.punt.P;
        break;
      case S::Willekeurig: {
        const auto& p = l.willekeurig.punten;
        for (std::size_t k = 0; k + 1 < p.size(); ++k) {
          EXPECT_TRUE(p[k].x >= 0 && p[k].x <= p[k + 1].x && p[k + 1].x <= L + 1e-12) << p[k].x << " " << p[k + 1].x;
          r[static_cast<std::size_t>(l.willekeurig.richting)] += (p[k].q + p[k + 1].q) / 2 * (p[k + 1].x - p[k].x);
        }
        break;
      }
    }
  }
  return r;
}

}  // namespace

TEST(StaafLastSoort3D, ElkeSoortKentZichZelfEnStaatEenmaalInDeLijst) {
  for (std::size_t i = 0; i < kStaafLastSoorten3D.size(); ++i) {
    EXPECT_EQ(static_cast<std::size_t>(kStaafLastSoorten3D[i]), i);
    EXPECT_NE(Gegevens(kStaafLastSoorten3D[i]).naam, nullptr);
  }
  EXPECT_EQ(Gegevens(static_cast<S>(kStaafLastSoorten3D.size())).naam, nullptr);
  EXPECT_FALSE(IsVolgorde(std::array<S, 5>{S::EigenGewicht, S::EigenGewicht, S::Temperatuur, S::Punt, S::Willekeurig}));
  EXPECT_FALSE(IsVolgorde(std::array<S, 4>{S::Verdeeld, S::Temperatuur, S::Punt, S::Willekeurig}));
}

// The record the solver, the distribution and the load plot read holds every kind.
TEST(StaafLastSoort3D, ElkeSoortWordtGerealiseerd) {
  for (S soort : kStaafLastSoorten3D) {
    SCOPED_TRACE(Gegevens(soort).naam);
    EXPECT_EQ(Records(Realiseer(Raam()), soort, 0), 0);
    const GerealiseerdeLasten3D r = Realiseer(MetLast(soort));
    EXPECT_GE(Records(r, soort, 0), 1);
    EXPECT_EQ(Records(r, soort, 1), 0);
  }
}

// Its table has a row of the description, in its part of the model; the snapshot of that
// part (and of all loads) puts the load back, and the sizing keeps it.
TEST(StaafLastSoort3D, TabelMomentopnameEnMaten) {
  for (S soort : kStaafLastSoorten3D) {
    if (!HeeftTabel(soort)) continue;
    SCOPED_TRACE(Gegevens(soort).naam);
    const ModelDeel deel = Gegevens(soort).deel;
    Model m = MetLast(soort);
    int rijen = 0;
    VoorElkeTabel(m, [&](const TabelRij& r, const auto&) { rijen += r.deel == deel ? 1 : 0; });
    EXPECT_GE(rijen, 1);
    EXPECT_TRUE(DelenRaken(ModelDeel::Belastingen, deel));

    const std::vector<double> voor = Lasten(m, soort, 1);
    ASSERT_FALSE(voor.empty());
    MaakTabellenOpMaat(m);
    MaakBelastingTabellenPassend3D(m);
    EXPECT_EQ(Lasten(m, soort, 1), voor);
    for (ModelDeel d : {deel, ModelDeel::Belastingen}) {
      const ModelMomentopname opname(m, d);
      Model leeg = Raam();
      opname.Herstel(leeg);
      EXPECT_EQ(Lasten(leeg, soort, 1), voor);
    }
  }
}

// A base case inserted before the load's case takes nothing and moves the load on; its
// removal brings it back; removing the load's case removes it.
TEST(StaafLastSoort3D, GevalInvoegenEnVerwijderen) {
  for (S soort : kStaafLastSoorten3D) {
    if (!HeeftTabel(soort)) continue;
    SCOPED_TRACE(Gegevens(soort).naam);
    Model m = MetLast(soort);
    const std::vector<double> voor = Lasten(m, soort, 1);
    TussenVoegenBasisBelasting(m, 1);
    EXPECT_TRUE(Lasten(m, soort, 1).empty());
    EXPECT_EQ(Lasten(m, soort, 2), voor);
    VerwijderenBasisBelasting(m, 1, 20000);
    EXPECT_EQ(Lasten(m, soort, 1), voor);
    VerwijderenBasisBelasting(m, 1, 20000);
    EXPECT_TRUE(Lasten(m, soort, 1).empty());
  }
}

// Removing bar 1 renumbers the load on bar 2; removing its bar takes it away; putting a
// removed bar back (the undo of a removal) brings its loads back.
TEST(StaafLastSoort3D, StaafVerwijderenEnTerugzetten) {
  for (S soort : kStaafLastSoorten3D) {
    if (!HeeftTabel(soort)) continue;
    SCOPED_TRACE(Gegevens(soort).naam);
    const Model bron = MetLast(soort, 2);
    Model m = bron;
    std::vector<double> verwacht = Lasten(m, soort, 1);
    verwacht[0] = 1;  // the bar number comes first
    VerwijderenStaaf(m, 1);
    EXPECT_EQ(Lasten(m, soort, 1), verwacht);
    VerwijderenStaaf(m, 1);
    EXPECT_TRUE(Lasten(m, soort, 1).empty());

    Model n = bron;
    VerwijderenStaaf(n, 2);
    ASSERT_TRUE(Lasten(n, soort, 1).empty());
    TussenVoegenStaaf(n, 2);
    KopieerStaafUit(n, 2, bron, 2);
    EXPECT_EQ(Lasten(n, soort, 1), Lasten(bron, soort, 1));
  }
}

// A bar split in two before its loads (their places 0.5 to 3 on a bar of 4) keeps what
// they put on the frame, every load on its own part.
TEST(StaafLastSoort3D, StaafSplitsenHoudtDeResultante) {
  for (S soort : kStaafLastSoorten3D) {
    SCOPED_TRACE(Gegevens(soort).naam);
    Model m = MetLast(soort, 2);
    const std::array<double, 6> voor = Resultante(m);
    double som = 0;
    for (double x : voor) som += std::abs(x);
    ASSERT_GT(som, 0);
    ASSERT_TRUE(SplitsStaaf3D(m, 1, 0.25));
    MaakTabellenOpMaat(m);
    ASSERT_EQ(m.AantalStaven, 3);
    const std::array<double, 6> na = Resultante(m);
    for (std::size_t i = 0; i < voor.size(); ++i) EXPECT_NEAR(na[i], voor[i], 1e-9 * (1 + som)) << i;
  }
}

// The input check refuses every kind on a bedded bar but the distributed loads and the
// self weight, which the bedding takes.
TEST(StaafLastSoort3D, InvoercontroleKentElkeSoortOpEenGebeddeStaaf) {
  const auto fouten = [](const Model& m) {
    Instellingen instellingen;
    OpnameShell shell;
    ControleInvoer3D(m, instellingen, shell);
    return shell.InvoerFouten().size();
  };
  const auto geweigerd = [](S soort) {
    switch (soort) {
      case S::EigenGewicht:
      case S::Verdeeld: return false;
      case S::Temperatuur:
      case S::Punt:
      case S::Willekeurig: return true;
    }
    return false;
  };
  for (S soort : kStaafLastSoorten3D) {
    SCOPED_TRACE(Gegevens(soort).naam);
    Model m = MetLast(soort);
    const std::size_t zonderBedding = fouten(m);
    kvtest3d::ModelBouwer3D b;
    b.m = m;
    b.Bedding(2, 1000, 1000);
    MaakTabellenOpMaat(b.m);
    EXPECT_EQ(fouten(b.m) > zonderBedding, geweigerd(soort));
  }
}

// The graphical input copies the loads of every entered kind from one bar onto another of
// the same length, and its undo takes the copy back.
TEST(StaafLastSoort3D, GrafischeInvoerKopieertEnNeemtTerug) {
  for (S soort : kStaafLastSoorten3D) {
    if (!HeeftTabel(soort)) continue;
    SCOPED_TRACE(Gegevens(soort).naam);
    Model m = MetLast(soort, 2);
    const std::vector<double> voor = Lasten(m, soort, 1);
    ASSERT_TRUE(GeometrieInvoer3D::StaafLengtesGelijk(m, 2, 1, soort));
    GeometrieInvoer3D invoer;
    const KopieerUitkomst3D u = invoer.KopieerStaafBelastingen(m, 2, 1, 0, soort);
    EXPECT_TRUE(u.gekopieerd);
    EXPECT_EQ(Lasten(m, soort, 1).size(), 2 * voor.size());
    EXPECT_TRUE(invoer.Undo(m, InvoerModus3D::StaafLasten, 0));
    EXPECT_EQ(Lasten(m, soort, 1), voor);
  }
}

// The input status counts the loads of every entered kind per base case.
TEST(StaafLastSoort3D, InvoerstatusTeltElkeSoort) {
  const auto rij = [](S soort) {
    switch (soort) {
      case S::EigenGewicht: return 0;
      case S::Verdeeld: return 9;
      case S::Punt: return 12;
      case S::Willekeurig: return 14;
      case S::Temperatuur: return 15;
    }
    return 0;
  };
  for (S soort : kStaafLastSoorten3D) {
    if (!HeeftTabel(soort)) continue;
    SCOPED_TRACE(Gegevens(soort).naam);
    const std::vector<std::string> regels = LastLijst(MetLast(soort), rij(soort), 20000);
    ASSERT_EQ(regels.size(), 5u);  // title, heading, rule, the two base cases
    EXPECT_GT(std::stoi(regels[3].substr(4)), 0);
    EXPECT_EQ(std::stoi(regels[4].substr(4)), 0);
  }
}

// The model file writes and reads every kind.
TEST(StaafLastSoort3D, BestandHeenEnTerug) {
  for (S soort : kStaafLastSoorten3D) {
    SCOPED_TRACE(Gegevens(soort).naam);
    const Model m = MetLast(soort);
    const ModelLeesResultaat r = LeesModel3D(InvoerTekst3D(m));
    ASSERT_FALSE(r.Fout.has_value());
    EXPECT_EQ(Lasten(r.model, soort, 1), Lasten(m, soort, 1));
    EXPECT_FALSE(Lasten(r.model, soort, 1).empty());
  }
}

// The echo shows a table for every kind, and the presence of bar loads sees every kind
// that has a table, in its case.
TEST(StaafLastSoort3D, EchoEnAanwezigheid) {
  const Model zonder = Raam();
  const std::string leeg =
      EchoInvoer3DTekst("rapport.k3u", zonder, kvtest::Opties(false), EchoDoel::Berekening, kvtest::kTijd);
  EXPECT_FALSE(HeeftStaafLastenInGeval3D(zonder, 0));
  for (S soort : kStaafLastSoorten3D) {
    SCOPED_TRACE(Gegevens(soort).naam);
    const Model m = MetLast(soort);
    const std::string echo =
        EchoInvoer3DTekst("rapport.k3u", m, kvtest::Opties(false), EchoDoel::Berekening, kvtest::kTijd);
    EXPECT_GT(echo.size(), leeg.size() + 40);
    EXPECT_EQ(HeeftStaafLastenInGeval3D(m, 0), HeeftTabel(soort));
    EXPECT_EQ(HeeftStaafLasten3D(m, soort), HeeftTabel(soort));
    const bool schakelaar = soort == S::Temperatuur || soort == S::Willekeurig;  // one for the whole model
    EXPECT_EQ(HeeftStaafLasten3D(m, soort, 1), schakelaar);
  }
}

}  // namespace staaflastsoort3d_test

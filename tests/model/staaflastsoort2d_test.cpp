// Every kind of 2D bar load of the one list, walked through each place that must know it:
// the realisation the solver, diagrams and plot read, the table description and the
// snapshot part, the sizing, the insertion and removal of a base case and of a bar, the
// split of a bar at a node and at a plastic hinge, the input check, the graphical input's
// copy and undo, the model file, the echo, the input status and the presence of loads. A
// kind that one place forgets fails here. The walk is the one of both dimensions
// (support/staaflastsoortproef.h); this file gives it the 2D frame, loads and functions.
#include "model/staaflastsoort2d.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "barloads/staaflasten2d.h"
#include "checks/controleinvoer2d.h"
#include "core/instellingen.h"
#include "core/opnameshell.h"
#include "geometry/staafgeometrie.h"
#include "loads2d/belastinggevallen.h"
#include "loads2d/staafbelastinglijst.h"
#include "mainwindow/invoerstatus.h"
#include "model/model.h"
#include "model/momentopname.h"
#include "model/nummering.h"
#include "model/tabelbeschrijving.h"
#include "model/tabellenopmaat.h"
#include "modelfiles/invoerbestand2d.h"
#include "modelfiles/tabelmaten.h"
#include "nonlinear/nietlineair2d.h"
#include "nonlinear/scharnierinstaaf2d.h"
#include "plot2d/grafischeinvoer2d.h"
#include "report/echo2d.h"
#include "solver2d/staafsplitsen2d.h"
#include "support/controlemodel.h"
#include "support/modelbouwer2d.h"
#include "support/rapporthulp.h"
#include "support/staaflastsoortproef.h"

// A namespace of its own: the test program compiles several test files as one.
namespace staaflastsoort2d_test {

namespace {

using S = StaafLastSoort2D;

/// What the walk of every kind needs of the 2D bar loads.
struct TweeD {
  using S = StaafLastSoort2D;
  static constexpr const auto& kSoorten = kStaafLastSoorten2D;
  using Gerealiseerd = StaafLasten2D;
  using Resultaat = std::array<double, 5>;
  static constexpr std::array<const char*, 2> kSplitsingen{"", " at a hinge"};
  static constexpr bool kEenRegelPerLast = true;

  static bool HeeftTabel(S soort) { return Gegevens(soort).opslag != LastOpslag2D::Geen; }

  /// A static frame of two bars (node 1 fixed) and two base cases, without loads.
  static Model Raam() {
    kvtest::ModelBouwer2D b(2);
    b.m.StatischeBerekening = true;
    b.m.BasisBelastingTeksten.assign(3, "case");
    b.Knoop(0, 0);
    b.Knoop(0, 4);
    b.Knoop(4, 4);
    b.Staaf(1, 2, 2e8, 0.01, 1e-4);
    b.Staaf(2, 3, 2e8, 0.01, 1e-4);
    b.Inklemming(1);
    for (auto& se : b.m.StEig.SE) se[3] = 7850;  // density, for the self weight
    MaakTabellenOpMaat(b.m);
    return b.m;
  }

  /// One load of `soort` on bar `staaf` of base case 1, its values all different from 0.
  static void ZetLast(Model& m, S soort, int staaf) {
    switch (soort) {
      case S::EigenGewicht:
        m.EigenGewichtBerekenen = true;
        return;
      case S::Verdeeld:
      case S::Blok:
      case S::Driehoek:
      case S::Punt:
      case S::Moment:
      case S::Temperatuur: {
        const auto lijst = MaakStaafBelastingLijst(soort);
        lijst->Open(m);
        const int p = lijst->Aantal(m, 1) + 1;
        lijst->ZetAantal(m, 1, p);
        lijst->ZetStaaf(m, 1, p, staaf);
        // Places 1 and 3 (inside the bar of length 4), values 2 and 4, the angle last.
        for (int i = 0; i < lijst->AantalWaarden(); ++i)
          lijst->ZetWaarde(m, 1, p, i, lijst->HeeftGlobaal() && i + 1 == lijst->AantalWaarden() ? 90.0 : i + 1.0);
        if (lijst->HeeftGlobaal()) lijst->ZetGlobaal(m, 1, p, true);
        return;
      }
      case S::Willekeurig:
        OpenWillekeurigeBelastingen(m);
        ZetWillekeurigGlobaal(m, 1, staaf, true);
        ZetWillekeurigeHoek(m, 1, staaf, 90);
        ZetWillekeurigePlaats(m, 1, staaf, 1, 0.5);
        ZetWillekeurigeWaarde(m, 1, staaf, 1, 2);
        ZetWillekeurigePlaats(m, 1, staaf, 2, 3);
        ZetWillekeurigeWaarde(m, 1, staaf, 2, 4);
        WillekeurigeAanwezigBijwerken(m);
        return;
    }
  }

  /// The loads of `soort` in base case `geval` as numbers: per load its bar, its values and
  /// its global flag; the self weight: its switch.
  static std::vector<double> Lasten(const Model& m, S soort, int geval) {
    std::vector<double> uit;
    switch (soort) {
      case S::EigenGewicht:
        if (geval == 1) uit.push_back(m.EigenGewichtBerekenen ? 1 : 0);
        break;
      case S::Verdeeld:
      case S::Blok:
      case S::Driehoek:
      case S::Punt:
      case S::Moment:
      case S::Temperatuur: {
        const auto lijst = MaakStaafBelastingLijst(soort);
        for (int p = 1; p <= lijst->Aantal(m, geval); ++p) {
          uit.push_back(lijst->Staaf(m, geval, p));
          for (int i = 0; i < lijst->AantalWaarden(); ++i) uit.push_back(lijst->Waarde(m, geval, p, i));
          if (lijst->HeeftGlobaal()) uit.push_back(lijst->Globaal(m, geval, p) ? 1 : 0);
        }
        break;
      }
      case S::Willekeurig:
        for (int b = 1; b <= m.AantalStaven; ++b) {
          const int n = WillekeurigeParenInGebruik(m, geval, b);
          if (n == 0) continue;
          uit.push_back(b);
          uit.push_back(WillekeurigeHoek(m, geval, b));
          uit.push_back(WillekeurigGlobaal(m, geval, b) ? 1 : 0);
          for (int k = 1; k <= n; ++k)
            uit.push_back(WillekeurigePlaats(m, geval, b, k)), uit.push_back(WillekeurigeWaarde(m, geval, b, k));
        }
        break;
    }
    return uit;
  }

  static Model MetLast(S soort, int staaf = 2) {
    Model m = Raam();
    ZetLast(m, soort, staaf);
    MaakTabellenOpMaat(m);
    return m;
  }

  static StaafLasten2D Realiseer(const Model& m) {
    return RealiseerStaafLasten2D(m, [](int) { return StaafLigging2D{4, 0}; }, 1.0);
  }

  /// The loads of base case 1 realised on the bars as the model's geometry gives them.
  static std::vector<StaafLast2D> Geval1(const Model& m) {
    const StaafLasten2D r = RealiseerStaafLasten2D(
        m,
        [&m](int b) {
          const StaafEinden2D e = StaafEindenEnLengte2D(m, b, Excentriciteit::Met);
          return StaafLigging2D{e.Lengte, std::atan2(e.Sin(), e.Cos())};
        },
        1.0);
    return r.Gevallen[0];
  }

  /// What the loads of base case 1 put on the frame, summed over its bars: the transverse and
  /// axial forces [F], the couples [F·L] and the free strain and curvature times the length
  /// of their bar [L, −].
  static std::array<double, 5> Resultante(const Model& m) {
    std::array<double, 5> r{};
    for (const StaafLast2D& l : Geval1(m)) {
      const double L = StaafEindenEnLengte2D(m, l.staaf, Excentriciteit::Met).Lengte;
      switch (l.soort) {
        case S::EigenGewicht:
        case S::Verdeeld:
        case S::Blok:
        case S::Driehoek:
        case S::Willekeurig:
          for (const LijnLast2D& d : LijnDelen(l))
            r[0] += (d.t1 + d.t2) / 2 * (d.x2 - d.x1), r[1] += (d.a1 + d.a2) / 2 * (d.x2 - d.x1);
          break;
        case S::Punt: r[0] += l.t1(), r[1] += l.a1(); break;
        case S::Moment: r[2] += l.M(); break;
        case S::Temperatuur: r[3] += l.Rek() * L, r[4] += l.Kromming() * L; break;
      }
    }
    return r;
  }

  static int Records(const StaafLasten2D& r, S soort, int geval) {
    int n = 0;
    for (const StaafLast2D& l : r.Gevallen[static_cast<std::size_t>(geval)]) n += l.soort == soort ? 1 : 0;
    return n;
  }

  static void Volgordes() {
    EXPECT_TRUE(IsVolgorde(kVolgordeInGeval2D));
    EXPECT_FALSE(IsVolgorde(std::array<S, 8>{S::EigenGewicht, S::EigenGewicht, S::Blok, S::Driehoek, S::Punt,
                                             S::Moment, S::Temperatuur, S::Willekeurig}));
  }
  static void MaakPassend(Model& m) { MaakBelastingTabellenPassend2D(m); }
  static bool Schakelaar(S) { return false; }
  static bool Heeft(const Model& m, S soort) { return HeeftStaafLasten2D(m, soort); }
  static bool Heeft(const Model& m, S soort, std::size_t geval) { return HeeftStaafLasten2D(m, soort, geval); }
  static bool HeeftInGeval(const Model& m, std::size_t geval) { return HeeftStaafLastenInGeval2D(m, geval); }

  /// Splits bar 2 at a quarter of its length: at a new node, or at a plastic hinge.
  static bool Splits(Model& m, std::size_t wijze) {
    if (wijze == 0) return SplitsStaaf2D(m, 1, 0.25);
    NietLineairStaat2D staat;
    staat.NL = 0;
    staat.ExtraScharnieren = {{2, 0.25, 0}};
    SplitsenStavenBijScharnieren2D(m, staat);
    return m.AantalStaven == 3;
  }
  static void PlaatsenOpDeStaaf(const Model& m, S soort) {
    for (const StaafLast2D& l : Geval1(m)) {
      const double L = StaafEindenEnLengte2D(m, l.staaf, Excentriciteit::Met).Lengte;
      EXPECT_TRUE(l.x1 >= 0 && l.x1 <= l.x2 && l.x2 <= L + 1e-12) << l.staaf << ": " << l.x1 << " " << l.x2;
      if (soort == S::Driehoek) {
        EXPECT_TRUE(l.xt >= 0 && l.xt <= L + 1e-12) << l.xt;
      }
    }
  }

  /// The step of the graphical input that pasted the loads, for its undo.
  using Invoer = GrafischeStap;
  static bool GelijkeLengte(const Model& m, S soort, int van, int naar) {
    return GelijkeStaafLengte(m, soort, van, naar);
  }
  static bool Kopieer(Invoer& stap, Model& m, S soort) {
    EXPECT_FALSE(GeenKopieTekst(soort, 1, 20000).empty());
    stap = PlakStaafBelastingen(m, soort, 1, 2, 1);
    return !stap.empty();
  }
  static bool NeemTerug(Invoer& stap, Model& m, S soort) {
    PasGrafischeStapToe(m, static_cast<int>(soort), 1, stap, true);
    return true;
  }

  static int StatusRij(S soort) {
    switch (soort) {
      case S::EigenGewicht: return 0;
      case S::Verdeeld: return 9;
      case S::Blok: return 10;
      case S::Driehoek: return 11;
      case S::Punt: return 12;
      case S::Moment: return 13;
      case S::Willekeurig: return 14;
      case S::Temperatuur: return 15;
    }
    return 0;
  }

  static std::string Tekst(const Model& m) { return InvoerTekst2D(m); }
  static ModelLeesResultaat Lees(const std::string& tekst) { return LeesModel2D(tekst); }
  static std::string Echo(const Model& m) {
    return EchoInvoer2DTekst("rapport.kvu", m, kvtest::Opties(false), EchoDoel::Berekening, kvtest::kTijd);
  }
};

}  // namespace

// The input check refuses a load of every list kind on a bar outside the frame.
TEST(StaafLastSoort2D, InvoercontroleKentElkeLijst) {
  const auto fouten = [](const Model& m) { return kvtest::AantalInvoerFouten(m, ControleInvoer2D); };
  for (S soort : kStaafLastSoorten2D) {
    if (Gegevens(soort).opslag != LastOpslag2D::Lijst) continue;
    SCOPED_TRACE(Gegevens(soort).naam);
    Model m = TweeD::MetLast(soort);
    const std::size_t goed = fouten(m);
    MaakStaafBelastingLijst(soort)->ZetStaaf(m, 1, 1, 99);
    EXPECT_GT(fouten(m), goed);
  }
}

}  // namespace staaflastsoort2d_test

namespace kvtest {
INSTANTIATE_TYPED_TEST_SUITE_P(StaafLastSoort2D, StaafLastSoort, staaflastsoort2d_test::TweeD);
}  // namespace kvtest

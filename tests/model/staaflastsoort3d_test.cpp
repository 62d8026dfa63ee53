// Every kind of 3D bar load of the one list, walked through each place that must know it:
// the realisation the solver, the distribution and the load plot read, the table
// description and the snapshot part, the sizing, the insertion and removal of a base case
// and of a bar, the split of a bar, the input check of the bedded bars, the graphical
// input's copy and undo, the model file, the echo, the input status and the presence of
// loads. A kind that one place forgets fails here. The walk is the one of both dimensions
// (support/staaflastsoortproef.h); this file gives it the 3D frame, loads and functions.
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
#include "support/controlemodel.h"
#include "support/modelbouwer3d.h"
#include "support/rapporthulp.h"
#include "support/staaflastsoortproef.h"

// A namespace of its own: the test program compiles several test files as one.
namespace staaflastsoort3d_test {

namespace {

using S = StaafLastSoort3D;

/// What the walk of every kind needs of the 3D bar loads.
struct DrieD {
  using S = StaafLastSoort3D;
  static constexpr const auto& kSoorten = kStaafLastSoorten3D;
  using Gerealiseerd = GerealiseerdeLasten3D;
  using Resultaat = std::array<double, 6>;
  static constexpr std::array<const char*, 1> kSplitsingen{""};
  static constexpr bool kEenRegelPerLast = false;

  static bool HeeftTabel(S soort) { return Gegevens(soort).opslag != LastOpslag3D::Geen; }

  /// A static frame of two steel bars of 4 (node 1 fixed) and two base cases, without loads.
  static Model Raam() {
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
  static void ZetLast(Model& m, S soort, int staaf) {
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
  static std::vector<double> Lasten(const Model& m, S soort, int geval) {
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

  static Model MetLast(S soort, int staaf = 2) {
    Model m = Raam();
    ZetLast(m, soort, staaf);
    MaakTabellenOpMaat(m);
    return m;
  }

  /// The loads realised on bars of their length in the model (axes along the global ones).
  static GerealiseerdeLasten3D Realiseer(const Model& m) {
    return RealiseerStaafLasten3D(
        m, [&m](int b) { return StaafLigging3D{StaafLengte3D(m, b), {1, 0, 0}, {0, 1, 0}, {0, 0, 1}}; }, 1.0);
  }

  static int Records(const GerealiseerdeLasten3D& r, S soort, std::size_t geval) {
    int n = 0;
    for (const StaafLast3D& l : r.Gevallen.at(geval)) n += l.soort == soort ? 1 : 0;
    return n;
  }

  /// What the loads of base case 1 put on the frame, summed over its bars: the forces along
  /// the three directions [F] and the mean temperature and both gradients times the length of
  /// their bar; every load's places lie on its bar.
  static std::array<double, 6> Resultante(const Model& m) {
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

  static void Volgordes() {
    EXPECT_FALSE(
        IsVolgorde(std::array<S, 5>{S::EigenGewicht, S::EigenGewicht, S::Temperatuur, S::Punt, S::Willekeurig}));
    EXPECT_FALSE(IsVolgorde(std::array<S, 4>{S::Verdeeld, S::Temperatuur, S::Punt, S::Willekeurig}));
  }
  static void MaakPassend(Model& m) { MaakBelastingTabellenPassend3D(m); }
  /// The temperatures and the arbitrary loads are switched on for the whole model.
  static bool Schakelaar(S soort) { return soort == S::Temperatuur || soort == S::Willekeurig; }
  static bool Heeft(const Model& m, S soort) { return HeeftStaafLasten3D(m, soort); }
  static bool Heeft(const Model& m, S soort, std::size_t geval) { return HeeftStaafLasten3D(m, soort, geval); }
  static bool HeeftInGeval(const Model& m, std::size_t geval) { return HeeftStaafLastenInGeval3D(m, geval); }

  /// Splits bar 2 at a quarter of its length at a new node.
  static bool Splits(Model& m, std::size_t) { return SplitsStaaf3D(m, 1, 0.25); }
  static void PlaatsenOpDeStaaf(const Model&, S) {}  // checked by Resultante

  using Invoer = GeometrieInvoer3D;
  static bool GelijkeLengte(const Model& m, S soort, int van, int naar) {
    return GeometrieInvoer3D::StaafLengtesGelijk(m, van, naar, soort);
  }
  static bool Kopieer(Invoer& invoer, Model& m, S soort) {
    return invoer.KopieerStaafBelastingen(m, 2, 1, 0, soort).gekopieerd;
  }
  static bool NeemTerug(Invoer& invoer, Model& m, S) { return invoer.Undo(m, InvoerModus3D::StaafLasten, 0); }

  static int StatusRij(S soort) {
    switch (soort) {
      case S::EigenGewicht: return 0;
      case S::Verdeeld: return 9;
      case S::Punt: return 12;
      case S::Willekeurig: return 14;
      case S::Temperatuur: return 15;
    }
    return 0;
  }

  static std::string Tekst(const Model& m) { return InvoerTekst3D(m); }
  static ModelLeesResultaat Lees(const std::string& tekst) { return LeesModel3D(tekst); }
  static std::string Echo(const Model& m) {
    return EchoInvoer3DTekst("rapport.k3u", m, kvtest::Opties(false), EchoDoel::Berekening, kvtest::kTijd);
  }
};

}  // namespace

// The input check refuses every kind on a bedded bar but the distributed loads and the
// self weight, which the bedding takes.
TEST(StaafLastSoort3D, InvoercontroleKentElkeSoortOpEenGebeddeStaaf) {
  const auto fouten = [](const Model& m) { return kvtest::AantalInvoerFouten(m, ControleInvoer3D); };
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
    Model m = DrieD::MetLast(soort);
    const std::size_t zonderBedding = fouten(m);
    kvtest3d::ModelBouwer3D b;
    b.m = m;
    b.Bedding(2, 1000, 1000);
    MaakTabellenOpMaat(b.m);
    EXPECT_EQ(fouten(b.m) > zonderBedding, geweigerd(soort));
  }
}

}  // namespace staaflastsoort3d_test

namespace kvtest {
INSTANTIATE_TYPED_TEST_SUITE_P(StaafLastSoort3D, StaafLastSoort, staaflastsoort3d_test::DrieD);
}  // namespace kvtest

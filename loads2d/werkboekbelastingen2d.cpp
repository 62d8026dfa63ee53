#include "loads2d/werkboekbelastingen2d.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <stdexcept>

#include "loads2d/knoopbelastingtabel.h"
#include "loads2d/staafbelastingcontrole.h"
#include "model/model.h"
#include "texts/localizer.h"

namespace {

constexpr double kWb2Geen = std::numeric_limits<double>::quiet_NaN();
const std::string kWb2Formaat = "###0.000";

std::string Wb2Tekst(int taal, int positie) { return TResourceLocalizer::Tekst(taal, positie); }

int Wb2Gevallen(const Model& m) { return std::max(m.AantalBasisBelastingen, 1); }

bool Wb2Actief(const ActiefBlad& actief, int blad) { return (actief ? actief() : 0) == blad; }

/// The sheet layout of a list kind: headings (a second row " [Y/N]" over the flag when the
/// kind has one), the widths of its columns (0 the program's default), whether its values
/// carry the number format.
struct Wb2LijstOpmaak {
  std::vector<std::string> koppen;
  std::vector<double> breedtes;
  bool formaat = true;
  int bestandTitel = 0;
};

Wb2LijstOpmaak Wb2Opmaak(StaafLastSoort2D soort, int taal) {
  auto T = [taal](int n) { return Wb2Tekst(taal, n); };
  switch (soort) {
    case StaafLastSoort2D::Verdeeld:
      return {{T(2292), T(2959), T(2960), T(482), T(484)}, {9, 14, 14, 14, 7}, true, 2957};
    case StaafLastSoort2D::Blok:
      return {{T(347), "   Xi", "   Qi", "   Xj", "   Qj", T(482), T(484)}, {9, 14, 14, 14, 14, 14, 7}, true, 479};
    case StaafLastSoort2D::Driehoek:
      return {{T(347), T(532), T(535), T(533), T(484)}, {9, 0, 14, 14, 7}, true, 541};
    case StaafLastSoort2D::Punt:
      return {{T(2292), "    Xp", "    Fp", T(2293), T(484)}, {9, 13, 13, 13, 7}, true, 2291};
    case StaafLastSoort2D::Moment:
      return {{T(347), "  Xm", "  M"}, {9, 14, 14}, true, 1605};
    case StaafLastSoort2D::Temperatuur:
      return {{T(2292), T(2633), T(2634), T(2635)}, {9, 14, 14, 14}, false, 2624};
    case StaafLastSoort2D::EigenGewicht:
    case StaafLastSoort2D::Willekeurig:
      break;
  }
  throw std::invalid_argument("StaafBelastingWerkboek2D");
}

/// One load as read from a sheet.
struct Wb2Last {
  int staaf = 0;
  std::vector<double> waarden;
  bool globaal = false;
};

}  // namespace

// ---- Node loads -------------------------------------------------------------------------------

WerkboekTabel KnoopBelastingWerkboek2D(ActiefBlad actief) {
  WerkboekTabel t;
  t.Titel = 1399;
  t.BestandTitel = 70;
  t.UitvoerBladen = [actief](const Model& m, int taal) {
    const std::vector<std::string> namen = LastBladNamen(Wb2Gevallen(m), false, taal);
    std::vector<Werkblad> bladen;
    for (int g = 1; g <= static_cast<int>(namen.size()); ++g) {
      std::vector<WerkbladKolom> kolommen{{0, LastNummerKleur, true, ""}};
      for (int d = 0; d < 3; ++d) kolommen.push_back({14, DataKleur, false, kWb2Formaat});
      Werkblad b = MaakLastBlad(namen[static_cast<std::size_t>(g - 1)], std::move(kolommen),
                                {{Wb2Tekst(taal, 1303), Wb2Tekst(taal, 1388), Wb2Tekst(taal, 1389), Wb2Tekst(taal, 1198)}},
                                Wb2Actief(actief, g - 1));
      b.BevriesKolom = 1;  // frozen at B2: the node numbers stay in view
      for (int k = 1; k <= m.AantalKnopen; ++k)
        b.Rijen.push_back({WerkboekWaarde::Getal(k), WerkboekWaarde::Getal(KnoopBelasting(m, g, k, KolomFX)),
                           WerkboekWaarde::Getal(KnoopBelasting(m, g, k, KolomFY)),
                           WerkboekWaarde::Getal(KnoopBelasting(m, g, k, KolomM))});
      bladen.push_back(std::move(b));
    }
    return bladen;
  };
  t.InvoerBladen = [](Model& m, const std::vector<GelezenBlad>& werkboek, int taal) {
    const auto bladen = ZoekLastBladen(werkboek, LastBladNamen(Wb2Gevallen(m), false, taal), taal);
    OpenKnoopBelastingTabel(m);
    for (std::size_t g = 0; g < bladen.size(); ++g) {
      const GelezenBlad& blad = *bladen[g];
      ControleerPerRijBlad(blad, m.AantalKnopen, true, taal);
      auto& rij = m.KnoopBelastingen.at(g);
      for (int k = 1; k <= m.AantalKnopen; ++k)
        for (int d = 0; d < 3; ++d) {
          const std::size_t i = static_cast<std::size_t>(3 * (k - 1) + d);
          rij.at(i) = LeesLastWaarde(blad, EersteWerkboekRij + k - 1, 2 + d, taal, rij[i]);
        }
    }
    // The counts of the loads of every case, as OK takes them (its warnings are OK's).
    KnoopBelastingenAfsluiten(m, taal);
  };
  return t;
}

// ---- Bar loads held as lists ------------------------------------------------------------------

WerkboekTabel StaafBelastingWerkboek2D(StaafLastSoort2D soort, ActiefBlad actief) {
  std::shared_ptr<const StaafBelastingLijst> lijst = MaakStaafBelastingLijst(soort);
  WerkboekTabel t;
  t.Titel = 1399;
  t.BestandTitel = Wb2Opmaak(soort, 20000).bestandTitel;
  t.UitvoerBladen = [lijst, actief](const Model& m, int taal) {
    const Wb2LijstOpmaak o = Wb2Opmaak(lijst->Soort(), taal);
    const int nw = lijst->AantalWaarden();
    const bool vlag = lijst->HeeftGlobaal();
    std::vector<WerkbladKolom> kolommen;
    for (std::size_t k = 0; k < o.koppen.size(); ++k)
      kolommen.push_back({o.breedtes[k], DataKleur, false, k > 0 && o.formaat ? kWb2Formaat : ""});
    std::vector<std::vector<std::string>> koppen{o.koppen};
    if (vlag) {
      koppen.emplace_back(o.koppen.size(), std::string());
      koppen.back().back() = Wb2Tekst(taal, 485);
    }
    const std::vector<std::string> namen = LastBladNamen(Wb2Gevallen(m), false, taal);
    std::vector<Werkblad> bladen;
    for (int g = 1; g <= static_cast<int>(namen.size()); ++g) {
      Werkblad b = MaakLastBlad(namen[static_cast<std::size_t>(g - 1)], kolommen, koppen, Wb2Actief(actief, g - 1));
      for (int p = 1; p <= lijst->Aantal(m, g); ++p) {
        std::vector<WerkboekWaarde> rij{WerkboekWaarde::Getal(lijst->Staaf(m, g, p))};
        for (int i = 0; i < nw; ++i) rij.push_back(WerkboekWaarde::Getal(lijst->Waarde(m, g, p, i)));
        if (vlag) rij.push_back(WerkboekWaarde::Tekst(lijst->Globaal(m, g, p) ? "     Y" : "     N"));
        b.Rijen.push_back(std::move(rij));
      }
      bladen.push_back(std::move(b));
    }
    return bladen;
  };
  t.InvoerBladen = [lijst](Model& m, const std::vector<GelezenBlad>& werkboek, int taal) {
    const auto bladen = ZoekLastBladen(werkboek, LastBladNamen(Wb2Gevallen(m), false, taal), taal);
    lijst->Open(m);
    const int nw = lijst->AantalWaarden();
    const bool vlag = lijst->HeeftGlobaal();
    const int eerste = vlag ? 3 : 2;
    for (std::size_t gi = 0; gi < bladen.size(); ++gi) {
      const GelezenBlad& blad = *bladen[gi];
      const int g = static_cast<int>(gi) + 1;
      // 1. Every load of the case read; a cell left alone gives back the stored double of
      //    the load that stood at its position.
      const int n = LijstRijen(blad, eerste, 1);
      const int oud = lijst->Aantal(m, g);
      std::vector<Wb2Last> lasten(static_cast<std::size_t>(n));
      for (int p = 1; p <= n; ++p) {
        const int rij = eerste + p - 1;
        Wb2Last& l = lasten[static_cast<std::size_t>(p - 1)];
        l.staaf = LeesWerkboekNummer(blad, rij, 1, m.AantalStaven, taal);
        for (int i = 0; i < nw; ++i)
          l.waarden.push_back(LeesLastWaarde(blad, rij, 2 + i, taal, p <= oud ? lijst->Waarde(m, g, p, i) : kWb2Geen));
        if (vlag) l.globaal = LeesGlobaalVlag(blad, rij, 2 + nw, taal);
        // One temperature load per bar, as the table's OK has it.
        if (lijst->Soort() == StaafLastSoort2D::Temperatuur)
          for (int q = 1; q < p; ++q)
            if (lasten[static_cast<std::size_t>(q - 1)].staaf == l.staaf)
              throw WerkboekInvoerFout(LastCelPlaats(blad, rij, 1, taal) + ": " + Wb2Tekst(taal, 2636) +
                                       std::to_string(l.staaf) + Wb2Tekst(taal, 2637));
      }
      // 2. Written into the copy of the model.
      lijst->ZetAantal(m, g, n);
      for (int p = 1; p <= n; ++p) {
        const Wb2Last& l = lasten[static_cast<std::size_t>(p - 1)];
        lijst->ZetStaaf(m, g, p, l.staaf);
        for (int i = 0; i < nw; ++i) lijst->ZetWaarde(m, g, p, i, l.waarden[static_cast<std::size_t>(i)]);
        if (vlag) lijst->ZetGlobaal(m, g, p, l.globaal);
      }
    }
  };
  return t;
}

// ---- Arbitrary loads ---------------------------------------------------------------------------

WerkboekTabel WillekeurigeBelastingWerkboek2D(bool emacht, ActiefBlad actief) {
  WerkboekTabel t;
  t.Titel = 1399;
  t.BestandTitel = 3003;
  t.UitvoerBladen = [actief](const Model& m, int taal) {
    std::vector<WerkbladKolom> kolommen{{9, LastNummerKleur, true, ""}, {7, DataKleur, false, ""}, {10, DataKleur, false, kWb2Formaat}};
    std::vector<std::string> koppen{Wb2Tekst(taal, 347), Wb2Tekst(taal, 484), Wb2Tekst(taal, 482)};
    for (int k = 1; k <= kWillekeurigeParen; ++k) {
      kolommen.push_back({10, DataKleur, false, kWb2Formaat});
      kolommen.push_back({10, DataKleur, false, kWb2Formaat});
      koppen.push_back("X-Coord. " + std::to_string(k));
      koppen.push_back(Wb2Tekst(taal, 3000) + std::to_string(k));
    }
    const std::string ja = "  " + Wb2Tekst(taal, 2892);
    const std::vector<std::string> namen = LastBladNamen(Wb2Gevallen(m), false, taal);
    std::vector<Werkblad> bladen;
    for (int g = 1; g <= static_cast<int>(namen.size()); ++g) {
      Werkblad b = MaakLastBlad(namen[static_cast<std::size_t>(g - 1)], kolommen, {koppen}, Wb2Actief(actief, g - 1));
      for (int s = 1; s <= m.AantalStaven; ++s) {
        std::vector<WerkboekWaarde> rij{WerkboekWaarde::Getal(s),
                                        WerkboekWaarde::Tekst(WillekeurigGlobaal(m, g, s) ? ja : "  N"),
                                        WerkboekWaarde::Getal(WillekeurigeHoek(m, g, s))};
        for (int k = 1; k <= kWillekeurigeParen; ++k) {
          rij.push_back(WerkboekWaarde::Getal(WillekeurigePlaats(m, g, s, k)));
          rij.push_back(WerkboekWaarde::Getal(WillekeurigeWaarde(m, g, s, k)));
        }
        b.Rijen.push_back(std::move(rij));
      }
      bladen.push_back(std::move(b));
    }
    return bladen;
  };
  t.InvoerBladen = [emacht](Model& m, const std::vector<GelezenBlad>& werkboek, int taal) {
    const auto bladen = ZoekLastBladen(werkboek, LastBladNamen(Wb2Gevallen(m), false, taal), taal);
    OpenWillekeurigeBelastingen(m);
    for (std::size_t gi = 0; gi < bladen.size(); ++gi) {
      const GelezenBlad& blad = *bladen[gi];
      const int g = static_cast<int>(gi) + 1;
      ControleerPerRijBlad(blad, m.AantalStaven, false, taal);
      for (int s = 1; s <= m.AantalStaven; ++s) {
        const int rij = s + 1;
        ZetWillekeurigGlobaal(m, g, s, LeesGlobaalVlag(blad, rij, 2, taal));
        ZetWillekeurigeHoek(m, g, s, LeesLastWaarde(blad, rij, 3, taal, WillekeurigeHoek(m, g, s)));
        for (int k = 1; k <= kWillekeurigeParen; ++k) {
          ZetWillekeurigePlaats(m, g, s, k, LeesLastWaarde(blad, rij, 2 + 2 * k, taal, WillekeurigePlaats(m, g, s, k)));
          ZetWillekeurigeWaarde(m, g, s, k, LeesLastWaarde(blad, rij, 3 + 2 * k, taal, WillekeurigeWaarde(m, g, s, k)));
        }
      }
    }
    // The table's rules for every bar of every case, before anything is taken.
    if (const WillekeurigeWeigering f = ZoekWillekeurigeBelastingFout(m, taal, emacht); f.geval > 0) {
      const GelezenBlad& blad = *bladen.at(static_cast<std::size_t>(f.geval - 1));
      throw WerkboekInvoerFout(LastCelPlaats(blad, f.staaf + 1, 4, taal) + ": " + f.tekst);
    }
    WillekeurigeAanwezigBijwerken(m);
  };
  return t;
}

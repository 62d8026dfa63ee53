#include "calculation/ontwerpoptie2d.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <string>
#include <vector>

#include "bardiagrams/krachtsverdeling2d.h"
#include "bardiagrams/verplaatsingslijn2d.h"
#include "calculation/ontwerpkeuze.h"
#include "model/model.h"
#include "model/modeltabellen.h"
#include "results2d/knikcontrole2d.h"
#include "results2d/momentenlijnvorm2d.h"
#include "results2d/puntwaarden2d.h"
#include "results2d/unitycheckeurocode3.h"
#include "solver2d/berekening2d.h"

namespace {

/// The check of the reports' elastic path: the elastic or the timber check.
bool ElastischPad(const Model& m) { return m.SpanningsControleElastisch || m.SpanningsControleEC5; }

/// The code of a point of the elastic check: pure tension or compression where the
/// moment is nil beside the normal force, else bending.
int ElastischeCode(double N, double M, double L) {
  if (N != 0 && std::fabs(M) <= 1e-9 * std::fabs(N) * std::max(L, 1.0)) return N > 0 ? 1 : 2;
  return 3;
}

/// `MaxUnityCheckStaaf2D`: the largest unity check over the points and the special places
/// of `kv`.
void MaxUnityCheckStaaf2D(const Model& m, const Resultaten2D& r, int staaf, int slot, const Krachtsverdeling2D& kv,
                          StaafUnity& u) {
  const bool elastisch = ElastischPad(m);
  const BelastingKeuze2D bk = slot < r.AantalBasisBelastingen
                                  ? BelastingKeuze2D::Basis(slot + 1)
                                  : BelastingKeuze2D::Combinatie(slot - r.AantalBasisBelastingen + 1);
  std::optional<Verplaatsingslijn2D> lijn;
  if (!elastisch) {
    // Annex A reads the deflection line of a bar with a restrained end.
    if (m.KnikControleEC3 && m.KnikEnKip2D.InteractieFactorMethode == 1) {
      try {
        lijn = VerplaatsingslijnStaaf2D(m, r, staaf, slot, kv);
      } catch (const std::exception&) {
        // Without it the points that need it are not available.
      }
    }
  }
  const PuntwaardenStaaf2D punten = PuntwaardenLangsStaaf2D(m, bk, kv, lijn ? &lijn->StaafVerdeling2D : nullptr);
  auto neem = [&](const PuntWaarde2D& w, double N, double M) {
    const std::optional<double> unity = w.Unity;
    if (!unity || !std::isfinite(*unity)) return;
    if (!u.U || *unity > *u.U) {
      u.U = *unity;
      u.Code = elastisch ? ElastischeCode(N, M, kv.StaafLengte) : w.MaatgevendeControle;
    }
  };
  for (int i = 0; i <= kv.AantalPuntenPerStaaf; ++i) {
    const auto p = static_cast<std::size_t>(i);
    neem(punten.Punten[p], kv.NormaalKrachtVerdeling[p], kv.MomentVerdeling[p]);
  }
  // The special places between the points: the peak under a point load is the bar's.
  for (const TussenPuntWaarde2D& t : punten.Tussen) neem(t.Waarde, t.N, t.M);
}

/// One optimisation of the bars of `m`: the lists, the per-bar state and the passes.
class Optimalisatie2D {
 public:
  Optimalisatie2D(Model& m, const OntwerpKader& k, bool herberekening) : m_(m), k_(k) {
    const TOntwerpOptie& o = m.OntwerpOptie;
    lijstA_ = MaakOntwerpLijst(o, [&](int e) { return o.Eigenschappen2D[static_cast<std::size_t>(e)][0]; });
    lijstW_ = MaakOntwerpLijst(o, [&](int e) { return o.Eigenschappen2D[static_cast<std::size_t>(e)][2]; });
    regels_.OokKleiner = o.OokKleiner;
    regels_.Herberekening = herberekening;
    regels_.VerzwakkingsGrens = VerzwakkingsGrens(o.Aantal, k.MaxIteraties);
    staat_.assign(static_cast<std::size_t>(std::max(m.AantalStaven, 0)) + 1, {});
    WisOntwerpVlaggen(m);
    // The timber values per section are read by section index; a list read without them
    // gives zeros.
    const auto n = static_cast<std::size_t>(std::max(o.Aantal, 0));
    if (m.KnikEnKip2D.OntwerpOptieTraagheidsMomentUitvlak.size() < n)
      m.KnikEnKip2D.OntwerpOptieTraagheidsMomentUitvlak.resize(n, 0.0);
    if (m.KnikEnKip2D.OntwerpOptieTorsieTraagheidsMoment2D.size() < n)
      m.KnikEnKip2D.OntwerpOptieTorsieTraagheidsMoment2D.resize(n, 0.0);
  }

  bool Gewijzigd() const { return gewijzigd_; }

  /// One adjustment of all marked bars against `r`; true when a bar changed.
  bool Pas(const Resultaten2D& r) {
    bool inPas = false;
    for (int b = 1; b <= m_.AantalStaven; ++b) {
      // Both flags are held at the bar's own number.
      const auto i = static_cast<std::size_t>(b);
      if (!m_.StEig.PrismatischeStaaf[i] || !m_.StEig.AanTePassenBijOntwerpoptie[i]) continue;
      for (int n = 0; n < MaxEvaluatiesPerStaaf; ++n) {
        const StaafUnity u = MaxUnityCheckAlleGevallen2D(m_, r, b);
        // A bar that cannot be checked keeps its section: no unity check is no reason to
        // make it weaker.
        if (!u.U) break;
        const bool opOppervlak = u.Code == 1 || u.Code == 2 || u.Code == 0;
        const OntwerpLijst& lijst = opOppervlak ? lijstA_ : lijstW_;
        const double huidig = SE(m_, b, opOppervlak ? SE2D::A : SE2D::WBoven);
        const SectieKeuze keuze = KiesSectie(*u.U, lijst, huidig, regels_, staat_[i]);
        if (keuze.Sectie == 0) break;
        TOntwerpOptie& o = m_.OntwerpOptie;
        if (opOppervlak) ZetLijstVlaggen(keuze, lijst, b, o.KleinsteProfielA, o.GrootsteProfielA);
        else ZetLijstVlaggen(keuze, lijst, b, o.KleinsteProfiel, o.GrootsteProfiel);
        GeefSectie(b, keuze.Sectie);
        inPas = gewijzigd_ = true;
      }
    }
    return inPas;
  }

  /// A calculation of the adjusted structure; null when it failed or was stopped.
  std::shared_ptr<Resultaten2D> Bereken() const {
    auto r = std::make_shared<Resultaten2D>();
    if (!BerekenConstructie2D(m_, k_.opties, k_.shell, *r)) return nullptr;
    return r;
  }

 private:
  /// Gives section e of the design list to bar b with all its values.
  void GeefSectie(int b, int e) {
    const TOntwerpOptie& o = m_.OntwerpOptie;
    const auto i = static_cast<std::size_t>(b - 1);
    const auto s = static_cast<std::size_t>(e);
    GeefOntwerpSectie(m_, b, e, AantalKolommenSE2D, [&](std::vector<double>& se) {
      const std::array<double, 6>& w = o.Eigenschappen2D[s];
      se[static_cast<std::size_t>(SE2D::A)] = w[0];
      se[static_cast<std::size_t>(SE2D::I)] = w[1];
      se[static_cast<std::size_t>(SE2D::WBoven)] = w[2];
      se[static_cast<std::size_t>(SE2D::WOnder)] = w[3];
      se[static_cast<std::size_t>(SE2D::WpWe)] = w[4];
      TKnikEnKip2D& kk = m_.KnikEnKip2D;
      if (kk.TraagheidsMomentUitvlak.size() <= i) kk.TraagheidsMomentUitvlak.resize(i + 1, 0.0);
      if (m_.SpanningsControleEC5) {
        if (kk.TorsieTraagheidsMoment2D.size() <= i) kk.TorsieTraagheidsMoment2D.resize(i + 1, 0.0);
        kk.TraagheidsMomentUitvlak[i] = kk.OntwerpOptieTraagheidsMomentUitvlak[s - 1];
        kk.TorsieTraagheidsMoment2D[i] = kk.OntwerpOptieTorsieTraagheidsMoment2D[s - 1];
      } else {
        kk.TraagheidsMomentUitvlak[i] = w[5];
      }
    });
  }

  Model& m_;
  const OntwerpKader& k_;
  OntwerpLijst lijstA_, lijstW_;
  KeuzeRegels regels_;
  std::vector<StaafKeuzeStaat> staat_;
  bool gewijzigd_ = false;
};

}  // namespace

StaafUnity MaxUnityCheckAlleGevallen2D(const Model& m, const Resultaten2D& r, int staaf) {
  StaafUnity u;
  for (int slot = 0; slot < r.AantalSlots(); ++slot) {
    try {
      const Krachtsverdeling2D kv = KrachtsverdelingVanSlot2D(m, r, staaf, slot);
      MaxUnityCheckStaaf2D(m, r, staaf, slot, kv, u);
    } catch (const std::exception&) {
      // The forces of this case cannot be formed (a bedded bar without stiffness): the
      // case gives no value.
    }
  }
  return u;
}

OntwerpUitkomst2D AanpassenStaven2D(Model& m, const Resultaten2D& eerste, const OntwerpKader& k) {
  OntwerpUitkomst2D uit;
  Optimalisatie2D opt(m, k, false);
  uit.Afloop = VoerOntwerpPassenUit(opt, eerste, k, false, uit.Verslag, uit.Laatste);
  return uit;
}

OntwerpUitkomst2D OptimaliseerStaven2D(Model& m, const Resultaten2D& eerste, const OntwerpKader& k) {
  OntwerpUitkomst2D uit;
  Optimalisatie2D opt(m, k, true);
  uit.Afloop = VoerOntwerpPassenUit(opt, eerste, k, true, uit.Verslag, uit.Laatste);
  return uit;
}

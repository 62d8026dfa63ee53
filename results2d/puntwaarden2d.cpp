/*
 * Forms the stresses and unity checks at the points of a bar for one load case, and gathers them
 * over several cases into envelopes. The path runs from GetoondeKrachtsverdeling2D, which supplies
 * the cleaned forces, through PuntwaardenVanGeval2D to PuntwaardeOpPlaats2D, where the kind of bar
 * and the model's settings choose the check. Points on the divisions and special places between
 * them take the same route. Omhullenden2D needs Reset for a bar before VoegToe is called for its
 * cases. A value that cannot be formed stays empty at a point and becomes a marker value in the
 * unity envelope.
 */
#include "results2d/puntwaarden2d.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <exception>

#include "bardiagrams/staafspanningen2d.h"
#include "bardiagrams/verplaatsingslijn2d.h"
#include "model/model.h"
#include "model/modeltabellen.h"
#include "results2d/numeriekrapport2d_regels.h"
#include "results2d/rechthoekigedoorsnede2d.h"
#include "results2d/unitycheckeurocode3.h"
#include "solver2d/berekening2d.h"

namespace {

/// Bar `staaf` is one of the model's bars and prismatic; a bar the model does not hold
/// reads as of varying height.
bool PrismatischPuntwaarden2d(const Model& m, int staaf) {
  // The test on the bar number must stay in front: it keeps the index within the table.
  return StaafInModel(m, staaf) && m.StEig.PrismatischeStaaf[static_cast<std::size_t>(staaf)];
}

}  // namespace

// Chooses between the elastic check of fibre stresses and, for a prismatic bar, the Eurocode 3
// check, which yields no fibre stresses.
bool ElastischeControle2D(const Model& m) { return m.SpanningsControleElastisch || m.SpanningsControleEC5; }

// False for every combination. Case numbers start at 1 while the prestress lookup starts at 0, so
// base case 3 is asked for as 2.
bool VoorspanningInGeval2D(const Model& m, int staaf, const BelastingKeuze2D& keuze) {
  return keuze.BasisBelastingGekozen && IsVoorgespannenStaaf(m, staaf, keuze.Nummer - 1);
}

// The forces are passed separately from `kv` because a special place can have two sets, before and
// after a jump. `kv` still supplies the bar and its length, and the buckling and Eurocode 3 checks
// read it as a whole. `doorbuiging` may be null.
PuntWaarde2D PuntwaardeOpPlaats2D(const Model& m, const BelastingKeuze2D& bk, const Krachtsverdeling2D& kv,
                                  const MomentenlijnVorm2D& vorm, const TKrachtsverdeling* doorbuiging, double x,
                                  double N, double V, double M) {
  PuntWaarde2D p;
  const int b = kv.Staaf;
  const bool prismatisch = PrismatischPuntwaarden2d(m, b);
  if (!prismatisch) {
    // The height varies along the bar, so height and section modulus are formed anew at each
    // place.
    const double h = HoogteOpPlaats2D(m, b, x, kv.StaafLengte);
    // Section modulus of a solid rectangle, b·h²/6: a width of 300 and a height of 500 give
    // 12,500,000.
    const double W = h * h * SE(m, b, SE2D::Breedte) / 6;
    if (ElastischeControle2D(m)) {
      const SpanningenEnUnity2D s = SpanningenEnUnityCheck(m, b, bk, N, M, W, h);
      p.SigmaN = s.SigmaN, p.Boven = s.SpanningBoven, p.Onder = s.SpanningOnder;
      p.RatioBoven = s.Check.RatioBoven, p.RatioOnder = s.Check.RatioOnder, p.Unity = s.Check.Unity;
    } else {
      // A solid rectangle is of class 1.
      p.Unity = UnityCheckRechthoekigeDoorsnede(m, b, V, N, M, h).Unity;
    }
  } else if (ElastischeControle2D(m)) {
    const DoorsnedeWaarden2D d{SE(m, b, SE2D::A), SE(m, b, SE2D::WBoven), SE(m, b, SE2D::WOnder)};
    const UnityCheckMetKnik2D c = UnityCheckMetKnik(m, bk, kv, N, M, d);
    p.SigmaN = c.SigmaN;
    // A fibre stress needs both its parts; if one is missing it stays empty instead of showing
    // half the sum. With -20 from the normal force and 150 from bending the fibre gets 130.
    if (c.SigmaN && c.SigmaMBoven) p.Boven = *c.SigmaN + *c.SigmaMBoven;
    if (c.SigmaN && c.SigmaMOnder) p.Onder = *c.SigmaN + *c.SigmaMOnder;
    p.RatioBoven = c.Vezels.RatioBoven, p.RatioOnder = c.Vezels.RatioOnder;
    p.Unity = c.Unity;
    p.Markering = c.Markering;
    if (c.Knik) p.KnikVerhouding = c.Knik->KnikLengteVerhouding;
  } else {
    // The forces go in as M, N, V here, while the other checks take them in another order. All are
    // plain doubles, so the compiler does not notice a swap.
    const UnityCheckEC3 u = UnityCheckEurocode3(m, kv, vorm, M, N, V, doorbuiging);
    p.Unity = u.Unity;
    p.Markering = u.Markering;
    p.Klasse = u.Klasse;
    p.TorsieKnik = u.TorsieKnikMaatgevend;
    p.KnikVerhouding = u.KnikLengteVerhouding;
    p.MaatgevendeControle = u.MaatgevendeControle;
  }
  return p;
}

// `i` runs from 0 up to and including the number of divisions.
PuntWaarde2D PuntwaardeStaaf2D(const Model& m, const BelastingKeuze2D& bk, const Krachtsverdeling2D& kv,
                               const MomentenlijnVorm2D& vorm, const TKrachtsverdeling* doorbuiging, int i) {
  const std::size_t k = static_cast<std::size_t>(i);
  return PuntwaardeOpPlaats2D(m, bk, kv, vorm, doorbuiging, kv.Plaats(i), kv.NormaalKrachtVerdeling[k],
                              kv.DwarsKrachtVerdeling[k], kv.MomentVerdeling[k]);
}

std::vector<TussenPuntWaarde2D> TussenPuntwaarden2D(const Model& m, const BelastingKeuze2D& keuze,
                                                    const Krachtsverdeling2D& kv, const MomentenlijnVorm2D& vorm,
                                                    const TKrachtsverdeling* doorbuiging) {
  std::vector<TussenPuntWaarde2D> uit;
  // Room for two entries per place, the most there can be.
  uit.reserve(2 * kv.TussenPunten.size());
  for (const Krachtsverdeling2D::TussenPunt& t : kv.TussenPunten)
    for (const auto* w : {&t.Voor, &t.Na}) {
      // The place without a jump once.
      if (w == &t.Na && t.Na == t.Voor) continue;
      // Each side is a triple in the order N, V, M. With a shear force of 12 before and -8 after a
      // point load, the place gives two entries with the same x.
      const auto& [N, V, M] = *w;
      uit.push_back({t.x, N, V, M, PuntwaardeOpPlaats2D(m, keuze, kv, vorm, doorbuiging, t.x, N, V, M)});
    }
  return uit;
}

PuntwaardenStaaf2D PuntwaardenLangsStaaf2D(const Model& m, const BelastingKeuze2D& keuze, const Krachtsverdeling2D& kv,
                                           const TKrachtsverdeling* doorbuiging) {
  // The shape follows from the moment line of the whole bar, so it is determined once and shared
  // by all points and special places.
  const MomentenlijnVorm2D vorm = BepaalMomentenlijnVorm2D(kv.AantalPuntenPerStaaf, kv.MomentVerdeling, m.Eenheden);
  PuntwaardenStaaf2D uit;
  uit.Punten.reserve(static_cast<std::size_t>(kv.AantalPuntenPerStaaf) + 1);
  for (int i = 0; i <= kv.AantalPuntenPerStaaf; ++i)
    uit.Punten.push_back(PuntwaardeStaaf2D(m, keuze, kv, vorm, doorbuiging, i));
  uit.Tussen = TussenPuntwaarden2D(m, keuze, kv, vorm, doorbuiging);
  return uit;
}

PuntwaardenStaaf2D PuntwaardenVanGeval2D(const Model& m, const Resultaten2D& r, const BelastingKeuze2D& keuze,
                                         const Krachtsverdeling2D& kv) {
  // Annex A of the Eurocode 3 check reads the deflection line.
  std::optional<Verplaatsingslijn2D> lijn;
  const bool prismatisch = PrismatischPuntwaarden2d(m, kv.Staaf);
  // The deflection line is formed only where it is read: a prismatic bar, the Eurocode 3 check
  // with buckling, and interaction factors by method 1.
  if (prismatisch && !ElastischeControle2D(m) && m.KnikControleEC3 && m.KnikEnKip2D.InteractieFactorMethode == 1) {
    try {
      lijn = VerplaatsingslijnStaaf2D(m, r, kv.Staaf, ResultaatSlot2D(r, keuze), kv);
    } catch (const std::exception&) {
      // Without it the points that need it are not available.
    }
  }
  // The pointer refers into `lijn`, which lives until this call has returned. It is null when the
  // line was not needed or could not be formed.
  return PuntwaardenLangsStaaf2D(m, keuze, kv, lijn ? &lijn->StaafVerdeling2D : nullptr);
}

// The results hold the base cases first and the combinations after them, counted from 0. With 4
// base cases, base case 3 is slot 2 and combination 2 is slot 5.
int ResultaatSlot2D(const Resultaten2D& r, const BelastingKeuze2D& keuze) {
  return keuze.BasisBelastingGekozen ? keuze.Nummer - 1 : r.AantalBasisBelastingen + keuze.Nummer - 1;
}

// Gives the forces as the report shows them: rounding noise set to 0, and the extremes determined
// again from the cleaned values so that they agree with the printed rows.
Krachtsverdeling2D GetoondeKrachtsverdeling2D(const Model& m, const Resultaten2D& r, int staaf,
                                              const BelastingKeuze2D& keuze, int n) {
  Krachtsverdeling2D kv = KrachtsverdelingVanSlot2D(m, r, staaf, ResultaatSlot2D(r, keuze), n);
  // The special places with the lines, by the lines' sizes: the points' values and theirs
  // together make the lines of the rule.
  const std::size_t p = static_cast<std::size_t>(kv.AantalPuntenPerStaaf) + 1;
  // Copies, because the special places are added behind the points: noise is judged against the
  // largest value of both together. With a largest force of 100, forces up to 1e-7 become 0.
  TKrachtsverdeling N = kv.NormaalKrachtVerdeling, V = kv.DwarsKrachtVerdeling, M = kv.MomentVerdeling;
  for (const auto& t : kv.TussenPunten)
    for (const auto* w : {&t.Voor, &t.Na}) N.push_back((*w)[0]), V.push_back((*w)[1]), M.push_back((*w)[2]);
  nr2d::RuisWeg(N, V, M, kv.StaafLengte);
  std::copy(N.begin(), N.begin() + static_cast<std::ptrdiff_t>(p), kv.NormaalKrachtVerdeling.begin());
  std::copy(V.begin(), V.begin() + static_cast<std::ptrdiff_t>(p), kv.DwarsKrachtVerdeling.begin());
  std::copy(M.begin(), M.begin() + static_cast<std::ptrdiff_t>(p), kv.MomentVerdeling.begin());
  // The special places start right behind the p points and are read back in the order they were
  // added, before and then after each jump. Both loops must keep that order.
  std::size_t k = p;
  for (auto& t : kv.TussenPunten)
    for (auto* w : {&t.Voor, &t.Na}) (*w) = {N[k], V[k], M[k]}, ++k;
  // The extremes of N without the tendons, as the report has always given them here.
  const bool voorgespannen = kv.Voorgespannen;
  // Switched off only while the extremes are determined; the caller gets the bar's own flag back.
  kv.Voorgespannen = false;
  BepaalExtremen2D(kv);
  kv.Voorgespannen = voorgespannen;
  return kv;
}

// Min starts at the marker and Max at its negative, so the first ordinary value replaces both.
void OmhullendeLijn2D::Reset(int n) {
  Min.assign(static_cast<std::size_t>(n) + 1, OmhullendeNietBeschikbaar2D);
  Max.assign(static_cast<std::size_t>(n) + 1, -OmhullendeNietBeschikbaar2D);
}

// Taking the marker itself raises Max and leaves Min alone. That is how one check that cannot be
// formed shows in the largest value without hiding the smallest.
void OmhullendeLijn2D::Neem(int i, double v) {
  const std::size_t k = static_cast<std::size_t>(i);
  if (v < Min[k]) Min[k] = v;
  if (v > Max[k]) Max[k] = v;
}

// Keeps references to the model and the results, which must outlive the envelope.
Omhullenden2D::Omhullenden2D(const Model& m, const Resultaten2D& r, int n) : m_(m), r_(r), n_(n) {}

void Omhullenden2D::Reset(int staaf) {
  staaf_ = staaf;
  gevallen_ = 0;
  lengte_ = 0;
  for (auto& l : Lijnen) l.Reset(n_);
  for (auto& u : Uitersten) u = {OmhullendeNietBeschikbaar2D, -OmhullendeNietBeschikbaar2D};
}

// Whether stresses and checks are gathered for this bar. A bar that is not prismatic is left out
// when the reinforcement calculation covers it; a prismatic one always takes part once stresses
// are calculated.
bool Omhullenden2D::MetChecks() const {
  if (!m_.SpanningsBerekening2D) return false;
  return PrismatischPuntwaarden2d(m_, staaf_) ||
         !(m_.WapeningsBerekening2D && StaafInModel(m_, staaf_) &&
           m_.StEig.WapeningsStaaf[static_cast<std::size_t>(staaf_ - 1)]);
}

// Adds one case to the envelope. An error from forming its forces passes to the caller before
// anything has been changed, but the cases added earlier remain until the next Reset.
void Omhullenden2D::VoegToe(const BelastingKeuze2D& keuze) {
  const Krachtsverdeling2D kv = GetoondeKrachtsverdeling2D(m_, r_, staaf_, keuze, n_);
  lengte_ = kv.StaafLengte;
  ++gevallen_;
  // The order N, V, M must be that of the first three lines, since the loop uses its counter as
  // the line number.
  const std::array<std::array<double, 2>, 3> u = {{{kv.MinimumVoorspanning, kv.MaximumVoorspanning},
                                                    {kv.MinimumWaarde, kv.MaximumWaarde},
                                                    {kv.MinimumWaarde2, kv.MaximumWaarde2}}};
  for (std::size_t q = 0; q < 3; ++q) NeemUiterste(q, u[q][0]), NeemUiterste(q, u[q][1]);
  for (int i = 0; i <= n_; ++i) {
    const std::size_t k = static_cast<std::size_t>(i);
    Lijnen[N].Neem(i, kv.NormaalKrachtVerdeling[k]);
    Lijnen[V].Neem(i, kv.DwarsKrachtVerdeling[k]);
    Lijnen[M].Neem(i, kv.MomentVerdeling[k]);
  }
  if (!MetChecks()) return;
  const bool prismatisch = PrismatischPuntwaarden2d(m_, staaf_);
  // Both moduli must be positive, as the stresses divide by them; this returns before the point
  // checks are reached.
  if (prismatisch && !(SE(m_, staaf_, SE2D::WBoven) > 0 && SE(m_, staaf_, SE2D::WOnder) > 0)) {
    // No section modulus: the stresses are 0 and the unity check cannot be formed.
    for (int i = 0; i <= n_; ++i) {
      if (m_.SpanningsControleElastisch) {
        Lijnen[Boven].Neem(i, 0.0);
        Lijnen[Onder].Neem(i, 0.0);
      }
      Lijnen[Unity].Neem(i, OmhullendeNietBeschikbaar2D);
    }
    if (m_.SpanningsControleElastisch) NeemUiterste(Boven, 0.0), NeemUiterste(Onder, 0.0);
    NeemUiterste(Unity, OmhullendeNietBeschikbaar2D);
    return;
  }
  const PuntwaardenStaaf2D p = PuntwaardenVanGeval2D(m_, r_, keuze, kv);
  for (int i = 0; i <= n_; ++i) {
    const PuntWaarde2D& w = p.Punten[static_cast<std::size_t>(i)];
    if (m_.SpanningsControleElastisch) {
      // An empty stress is skipped, so the other cases still set the line, whereas a missing unity
      // check is entered as the marker and shows as not available.
      if (w.Boven) Lijnen[Boven].Neem(i, *w.Boven);
      if (w.Onder) Lijnen[Onder].Neem(i, *w.Onder);
    }
    Lijnen[Unity].Neem(i, w.Unity ? *w.Unity : OmhullendeNietBeschikbaar2D);
  }
  // The extremes over the points and the special places.
  p.VoorElke([this](const PuntWaarde2D& w) {
    // These extremes include the places between the divisions, so the value of the bar can be
    // larger than that of any row in the table.
    if (m_.SpanningsControleElastisch) {
      if (w.Boven) NeemUiterste(Boven, *w.Boven);
      if (w.Onder) NeemUiterste(Onder, *w.Onder);
    }
    NeemUiterste(Unity, w.Unity ? *w.Unity : OmhullendeNietBeschikbaar2D);
  });
}

// As Neem, but for the bar as a whole: index 0 holds the smallest value and index 1 the largest.
void Omhullenden2D::NeemUiterste(std::size_t lijn, double v) {
  auto& u = Uitersten[lijn];
  if (v < u[0]) u[0] = v;
  if (v > u[1]) u[1] = v;
}

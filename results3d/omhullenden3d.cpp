/*
 * Reduces the load cases of one bar to minimum and maximum lines for forces, stresses, unity
 * checks and reinforcement. A caller first sets the bar with Reset and then adds cases. Each added
 * case becomes a force distribution that Voeg folds into the lines, running the point check on the
 * way when the model asks for it. Reinforcement has its own reset and its own adding method, but
 * shares the current bar and the validity flag with the force pass. Error messages of the checks
 * outlive a bar change, because Reset leaves them alone.
 */
#include "results3d/omhullenden3d.h"

#include <algorithm>
#include <cmath>

#include "model/model.h"
#include "results3d/ec3controle3d.h"
#include "results3d/momentenlijnvorm3d.h"
#include "results3d/spanningscontrole3d.h"
#include "results3d/wapening3d.h"

// The start values lie outside any practical result, so the first value taken replaces both Min
// and Max. For example, a first value of 5 gives Min 5 and Max 5, and a following -2 changes only
// Min.
void OmhullendeLijn3D::Reset(int n) {
  Min.assign(static_cast<std::size_t>(n) + 1, OmhullendeStartMin);
  Max.assign(static_cast<std::size_t>(n) + 1, OmhullendeStartMax);
}

// The index is not tested here, so i must lie in 0..n of the last Reset. A NaN fails both
// comparisons and leaves the line as it was.
void OmhullendeLijn3D::Neem(int i, double v) {
  const std::size_t p = static_cast<std::size_t>(i);
  if (v < Min[p]) Min[p] = v;
  if (v > Max[p]) Max[p] = v;
}

// Base cases and combinations are both divided by Omhullenden3D::n, so index i is the same place
// on the bar in every case and the lines can be compared entry by entry.
Krachtsverdeling3D VerdelingBasisGeval3D(const Model& m, const Resultaten3D& r, int staaf, int geval,
                                         const AardbevingResultaten* aardbeving) {
  return KrachtsverdelingStaaf3D(m, r, staaf, BelastingKeuze3D::Basis(geval), Omhullenden3D::n, aardbeving);
}

Krachtsverdeling3D VerdelingCombinatie3D(const Model& m, const Resultaten3D& r, int staaf, int combinatie,
                                         const AardbevingResultaten* aardbeving) {
  return KrachtsverdelingStaaf3D(m, r, staaf, BelastingKeuze3D::Combinatie(combinatie), Omhullenden3D::n,
                                 aardbeving);
}

PuntControleSoort OmhullendeControleSoort3D(const Model& m) {
  return m.SpanningsControleElastisch || m.SpanningsControleEC5 ? PuntControleSoort::Elastisch
                                                                 : PuntControleSoort::Eurocode3;
}

namespace {

/// What the envelopes keep of an answer of the point evaluation.
PuntWaarde3D WaardeVan3D(const PuntAntwoord3D& a, PuntControleSoort soort) {
  PuntWaarde3D w;
  // Outside the elastic kind the stresses keep their start values, which have no effect when Voeg
  // takes the maximum and minimum.
  if (soort == PuntControleSoort::Elastisch) {
    if (a.SigmaMax && std::isfinite(*a.SigmaMax)) w.SigmaMax = *a.SigmaMax;
    if (a.SigmaMin && std::isfinite(*a.SigmaMin)) w.SigmaMin = *a.SigmaMin;
  }
  // An infinite or NaN unity is treated as absent: UnityBeschikbaar stays false, and Voeg then
  // marks the maximum instead of comparing with a meaningless number.
  if (a.Unity && std::isfinite(*a.Unity)) w.UnityBeschikbaar = true, w.Unity = *a.Unity;
  w.Fout = a.Fout;
  return w;
}

}  // namespace

PuntwaardenStaaf3D PuntwaardenLangsStaaf3D(const Model& m, const Krachtsverdeling3D& v, PuntControleSoort soort,
                                           const PuntControle3D& controle, LopendePuntWaarden3D& lopend) {
  const int n = v.AantalPuntenPerStaaf;
  // 1. The shapes of the moment lines, which the Eurocode 3 member checks need.
  char vormMy = 'A', vormMz = 'A';
  // Both shapes stay 'A' when the buckling check is off; they are passed on to the point
  // evaluation in either case.
  if (m.KnikControleEC3) {
    const MomentenlijnVorm3D vorm = BepaalMomentenlijnVorm3D(n, v.MomentYVerdeling, v.MomentZVerdeling, m.Eenheden);
    vormMy = vorm.VormMy;
    vormMz = vorm.VormMz;
  }
  // 2. Every point, none skipped: the envelope of stresses and unity checks covers them all;
  //    then the special places between them.
  PuntwaardenStaaf3D uit;
  uit.Punten.reserve(static_cast<std::size_t>(n) + 1);
  // The same lopend goes through all division points in rising order and then through the special
  // places, so the evaluator's running values carry over from one call to the next. Keep this
  // order.
  for (int i = 0; i <= n; ++i)
    uit.Punten.push_back(WaardeVan3D(BerekenWaardenInPunt(v, i, vormMy, vormMz, soort, controle, lopend), soort));
  for (const TussenAntwoord3D& t : BerekenWaardenInTussenPunten(v, vormMy, vormMz, soort, controle, lopend))
    uit.Tussen.push_back(WaardeVan3D(t.Antwoord, soort));
  return uit;
}

Omhullenden3D::Omhullenden3D(const Model& m, const Resultaten3D& r, const AardbevingResultaten* aardbeving,
                             std::vector<int> punten, std::vector<double> alfaCr, std::vector<double> alfaCrComb)
    : m_(m), r_(r), aardbeving_(aardbeving), punten_(std::move(punten)), soort_(OmhullendeControleSoort3D(m)) {
  // The check is made in the body, after the initialiser list has set m_ and soort_, which this
  // choice reads. Without stresses controle_ stays null, so code that uses it must first ask
  // MetSpanningen.
  if (MetSpanningen()) {
    if (soort_ == PuntControleSoort::Elastisch)
      controle_ = std::make_unique<ElastischeControle3D>(m, r, std::move(alfaCr), std::move(alfaCrComb));
    else
      controle_ = std::make_unique<Eurocode3Controle3D>(m, r, std::move(alfaCr), std::move(alfaCrComb));
    controle_->ZetAardbeving(aardbeving);
  }
  if (MetWapening()) keten_ = KetenStaven3D(m);
  // Bar 0 is only a placeholder that gives the lines their size; Reset with a real bar must come
  // before the first case.
  Reset(0);
  ResetWapening();
}

Omhullenden3D::~Omhullenden3D() = default;

// The two conditions differ only in Wapening3DAanwezig, so a model gets stress lines or
// reinforcement lines, not both.
bool Omhullenden3D::MetSpanningen() const { return m_.SpanningsBerekening3D && !m_.Wapening3DAanwezig; }
bool Omhullenden3D::MetWapening() const { return m_.SpanningsBerekening3D && m_.Wapening3DAanwezig; }

void Omhullenden3D::Reset(int staaf) {
  staaf_ = staaf;
  lengte_ = 0;
  geldig_ = true;
  reden_ = OngeldigeVerdeling3D::Geen;
  for (OmhullendeLijn3D& l : Krachten) l.Reset(n);
  for (auto& u : Uitersten) u = {OmhullendeStartMin, OmhullendeStartMax};
  UitersteSpanning = UitersteUnity = {OmhullendeStartMin, OmhullendeStartMax};
  Spanning.Reset(n);
  Unity.Reset(n);
}

void Omhullenden3D::ResetWapening() {
  for (OmhullendeLijn3D& l : Wapening) l.Reset(n);
  for (std::vector<int>& m : WapeningMislukt) m.assign(static_cast<std::size_t>(n) + 1, 0);
}

// The length is taken before the validity test. An invalid case stops here without touching the
// lines; the first reason is kept, and geldig_ stays false until the next Reset even if later
// cases are valid.
void Omhullenden3D::Voeg(const Krachtsverdeling3D& v) {
  lengte_ = v.StaafLengte;
  if (!v.Geldig) {
    if (geldig_) reden_ = v.Reden;
    geldig_ = false;
    return;
  }
  // 1. Stresses and unity checks at every point.
  if (MetSpanningen()) {
    LopendePuntWaarden3D lopend;
    const PuntwaardenStaaf3D w = PuntwaardenLangsStaaf3D(m_, v, soort_, *controle_, lopend);
    // The extremes over the points and the special places.
    auto uiterste = [this](const PuntWaarde3D& p) {
      if (!p.Fout.empty() && std::find(fouten_.begin(), fouten_.end(), p.Fout) == fouten_.end())
        fouten_.push_back(p.Fout);
      UitersteSpanning[1] = std::max(UitersteSpanning[1], p.SigmaMax);
      UitersteSpanning[0] = std::min(UitersteSpanning[0], p.SigmaMin);
      // The mark is sticky. With unities 0.8, absent and 0.9, the maximum goes 0.8, 1e28, 1e28,
      // while the minimum ends at 0.8.
      if (!p.UnityBeschikbaar) {
        UitersteUnity[1] = OmhullendeNietBeschikbaar;
        return;
      }
      if (UitersteUnity[1] < OmhullendeNietBeschikbaar) UitersteUnity[1] = std::max(UitersteUnity[1], p.Unity);
      UitersteUnity[0] = std::min(UitersteUnity[0], p.Unity);
    };
    for (int i = 0; i <= n; ++i) {
      const PuntWaarde3D& p = w.Punten[static_cast<std::size_t>(i)];
      const std::size_t k = static_cast<std::size_t>(i);
      uiterste(p);
      if (p.SigmaMax > Spanning.Max[k]) Spanning.Max[k] = p.SigmaMax;
      if (p.SigmaMin < Spanning.Min[k]) Spanning.Min[k] = p.SigmaMin;
      if (!p.UnityBeschikbaar) {
        Unity.Max[k] = OmhullendeNietBeschikbaar;
        continue;
      }
      if (Unity.Max[k] < OmhullendeNietBeschikbaar && p.Unity > Unity.Max[k]) Unity.Max[k] = p.Unity;
      if (p.Unity < Unity.Min[k]) Unity.Min[k] = p.Unity;
    }
    // Special places have no entry in the lines, so they can only widen the overall extremes.
    for (const PuntWaarde3D& p : w.Tussen) uiterste(p);
  }
  // 2. Forces at the printed points.
  const std::array<const TKrachtsverdeling*, 6> lijnen = {&v.NormaalKrachtVerdeling, &v.DwarsKrachtYVerdeling,
                                                          &v.DwarsKrachtZVerdeling,  &v.MomentVerdeling,
                                                          &v.MomentYVerdeling,       &v.MomentZVerdeling};
  // Entries between the printed points keep their start values, so Krachten may be read only at
  // indices in punten_. The order of lijnen must match the enum Kracht.
  for (int i : punten_)
    for (std::size_t q = 0; q < 6; ++q) Krachten[q].Neem(i, (*lijnen[q])[static_cast<std::size_t>(i)]);
  // 3. The extremes of the case, between the points too.
  const Extremen3D& e = v.Extremen;
  const std::array<std::array<double, 2>, 6> u = {{{e.MinNormaalKracht, e.MaxNormaalKracht},
                                                    {e.MinDwarsKrachtY, e.MaxDwarsKrachtY},
                                                    {e.MinDwarsKrachtZ, e.MaxDwarsKrachtZ},
                                                    {e.MinMomentX, e.MaxMomentX},
                                                    {e.MinMomentY, e.MaxMomentY},
                                                    {e.MinMomentZ, e.MaxMomentZ}}};
  for (std::size_t q = 0; q < 6; ++q) Uitersten[q] = {std::min(Uitersten[q][0], u[q][0]), std::max(Uitersten[q][1], u[q][1])};
}

void Omhullenden3D::VoegBasisGevalToe(int geval) { Voeg(VerdelingBasisGeval3D(m_, r_, staaf_, geval, aardbeving_)); }

void Omhullenden3D::VoegCombinatieToe(int combinatie) {
  Voeg(VerdelingCombinatie3D(m_, r_, staaf_, combinatie, aardbeving_));
}

void Omhullenden3D::VoegWapeningToe(BelastingKeuze3D keuze) {
  const Krachtsverdeling3D v = KrachtsverdelingStaaf3D(m_, r_, staaf_, keuze, n, aardbeving_);
  if (!v.Geldig) {
    if (geldig_) reden_ = v.Reden;
    geldig_ = false;
    return;
  }
  // keten_ was formed in the constructor and is reused for every case. The answer is matched to
  // punten_ by position, k in w belonging to point punten_[k].
  const std::vector<WapeningPunt3D> w = WapeningBijAfdrukPunten3D(m_, r_, aardbeving_, v, punten_, &keten_);
  for (std::size_t k = 0; k < punten_.size() && k < w.size(); ++k) {
    const int i = punten_[k];
    const std::size_t p = static_cast<std::size_t>(i);
    // The two axes are judged separately: a failed design about y still lets the z areas count.
    // Only the first failure code per point is kept, since 0 means that none was recorded.
    if (!OntwerpMislukt3D(w[k].MeldingY)) {
      Wapening[Y1].Neem(i, w[k].Y1);
      Wapening[Y2].Neem(i, w[k].Y2);
    } else if (WapeningMislukt[0][p] == 0) {
      WapeningMislukt[0][p] = w[k].MeldingY;
    }
    if (!OntwerpMislukt3D(w[k].MeldingZ)) {
      Wapening[Z1].Neem(i, w[k].Z1);
      Wapening[Z2].Neem(i, w[k].Z2);
    } else if (WapeningMislukt[1][p] == 0) {
      WapeningMislukt[1][p] = w[k].MeldingZ;
    }
  }
}

bool Omhullenden3D::GeenWapening(int richting) const {
  const std::size_t a = richting == 0 ? Y1 : Z1, b = richting == 0 ? Y2 : Z2;
  for (int i : punten_) {
    const std::size_t p = static_cast<std::size_t>(i);
    if (WapeningMislukt[static_cast<std::size_t>(richting)][p] != 0) return false;
    // The upper bound on Min keeps an untouched start value of 1e28 from counting as
    // reinforcement; an untouched Max is negative and fails its own test. Without any added case
    // the answer is therefore true.
    for (std::size_t z : {a, b})
      if ((Wapening[z].Min[p] > 0 && Wapening[z].Min[p] < OmhullendeStartMin) || Wapening[z].Max[p] > 0) return false;
  }
  return true;
}

double Omhullenden3D::GrootsteUnity() const {
  // The mark 1e28 exceeds any real unity, so it survives std::max. With 0.85 at the points and
  // 0.92 beside a point load the result is 0.92.
  double u = UitersteUnity[1];
  for (double x : Unity.Max) u = std::max(u, x);
  return u;
}

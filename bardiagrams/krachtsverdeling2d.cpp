#include "bardiagrams/krachtsverdeling2d.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

#include "bardiagrams/beddingstaaf2d.h"
#include "bardiagrams/staafbelastingen2d.h"
#include "bardiagrams/verplaatsingslijn2d.h"
#include "model/model.h"
#include "model/modeltabellen.h"
#include "numbers/eenheden.h"
#include "numerics/tekenwisseling.h"
#include "solver2d/berekening2d.h"

namespace {

/// A load varying linearly from x1 to x2, added at every point: the whole resultant at
/// points up to x1, the part beyond the point between x1 and x2, nothing beyond x2.
void LijnLastOp(const LijnLast2D& q, Krachtsverdeling2D& kv) {
  const double l = q.x2 - q.x1;
  if (!(l > 0)) return;
  for (int i = 0; i <= kv.AantalPuntenPerStaaf; ++i) {
    const double x = kv.Plaats(i);
    if (x <= q.x1) {
      const double R = (q.t1 + q.t2) / 2 * l;
      kv.DwarsKrachtVerdeling[i] += R;
      kv.MomentVerdeling[i] += l * l * (q.t1 / 6 + q.t2 / 3) + R * (q.x1 - x);
      kv.NormaalKrachtVerdeling[i] += (q.a1 + q.a2) / 2 * l;
    } else if (x <= q.x2) {
      const double s = (x - q.x1) / l, r = q.x2 - x;
      const double tx = q.t1 + (q.t2 - q.t1) * s, ax = q.a1 + (q.a2 - q.a1) * s;
      kv.DwarsKrachtVerdeling[i] += (tx + q.t2) / 2 * r;
      kv.MomentVerdeling[i] += r * r * (q.t2 / 3 + tx / 6);
      kv.NormaalKrachtVerdeling[i] += (ax + q.a2) / 2 * r;
    }
  }
}

/// A point force at a: at every point before it, at every point when it stands at node J.
void PuntLastOp(const PuntLast2D& p, Krachtsverdeling2D& kv) {
  const double L = kv.StaafLengte;
  for (int i = 0; i <= kv.AantalPuntenPerStaaf; ++i) {
    const double x = kv.Plaats(i);
    if (!(x < p.a || p.a == L)) continue;
    kv.DwarsKrachtVerdeling[i] += p.Pt;
    kv.MomentVerdeling[i] += (p.a - x) * p.Pt;
    kv.NormaalKrachtVerdeling[i] += p.Pa;
  }
}

void MomentLastOp(const MomentLast2D& q, Krachtsverdeling2D& kv) {
  const double L = kv.StaafLengte;
  for (int i = 0; i <= kv.AantalPuntenPerStaaf; ++i)
    if (kv.Plaats(i) < q.a || q.a == L) kv.MomentVerdeling[i] += q.m;
}

/// The special places of a bar of length `L` under the loads of the cases of a slot: the
/// places of their point forces and couples strictly inside the bar.
std::vector<double> LastPlaatsen2D(double L, const std::vector<StaafBelastingen2D>& lasten) {
  std::vector<double> x;
  if (!(L > 0)) return x;
  for (const StaafBelastingen2D& l : lasten) {
    for (const auto& p : l.PuntLasten) x.push_back(p.a);
    for (const auto& q : l.MomentLasten) x.push_back(q.a);
  }
  std::vector<double> uit;
  std::sort(x.begin(), x.end());
  for (double a : x)
    if (a > 1e-9 * L && a < L * (1 - 1e-9) && (uit.empty() || a > uit.back() + 1e-9 * L)) uit.push_back(a);
  return uit;
}

/// The places strictly between two consecutive samples (division points and special
/// places, in order of x; at a special place its value before and after) where V goes
/// from one sign to the other (beyond 1e-9 of its largest size), interpolated linearly;
/// none within 1e-9·L of a sample.
std::vector<double> DwarskrachtNulPlaatsen2D(const Krachtsverdeling2D& kv) {
  std::vector<LijnMonster> s;
  for (int i = 0; i <= kv.AantalPuntenPerStaaf; ++i) s.push_back({kv.Plaats(i), kv.DwarsKrachtVerdeling[i]});
  // A special place at a division point: its value before, then after, then the point's.
  for (const auto& t : kv.TussenPunten) {
    s.push_back({t.x, t.Voor[1]});
    s.push_back({t.x, t.Na[1]});
  }
  return TekenWisselPlaatsen(std::move(s), 1e-9 * kv.StaafLengte);
}

bool Gevormd(const Krachtsverdeling2D& kv) {
  const std::size_t p = static_cast<std::size_t>(kv.AantalPuntenPerStaaf) + 1;
  return kv.AantalPuntenPerStaaf >= 1 && kv.NormaalKrachtVerdeling.size() == p &&
         kv.DwarsKrachtVerdeling.size() == p && kv.MomentVerdeling.size() == p &&
         kv.VoorspanKrachtVerdeling.size() == p && kv.StaafVerplaatsingen.size() == p &&
         kv.VoorspanKabelVerdeling.size() == p;
}

}  // namespace

Krachtsverdeling2D NulstellenKrachtsverdeling2D(int n) {
  if (n < 1) throw std::invalid_argument("a bar needs at least one division");
  Krachtsverdeling2D kv;
  kv.AantalPuntenPerStaaf = n;
  const std::size_t p = static_cast<std::size_t>(n) + 1;
  kv.NormaalKrachtVerdeling.assign(p, 0.0);
  kv.DwarsKrachtVerdeling.assign(p, 0.0);
  kv.MomentVerdeling.assign(p, 0.0);
  kv.VoorspanKrachtVerdeling.assign(p, 0.0);
  kv.StaafVerplaatsingen.assign(p, 0.0);
  kv.VoorspanKabelVerdeling.assign(p, 0.0);
  return kv;
}

void KrachtsverdelingGeval2D(const Model& m, const Resultaten2D& r, int staaf, int geval,
                             double CombinatieFactor, Krachtsverdeling2D& kv,
                             const std::optional<GegevenEindkrachten2D>& gegeven) {
  if (geval < 0) geval = 0;
  if (staaf < 1 || staaf > r.AantalStaven || staaf > static_cast<int>(m.StaafKnopen.size()))
    throw std::out_of_range("bar " + std::to_string(staaf) + " is not in the results");
  if (geval >= r.AantalBasisBelastingen)
    throw std::out_of_range("base load case " + std::to_string(geval + 1) + " is not in the results");
  if (!Gevormd(kv)) throw std::invalid_argument("the force distribution has not been sized");
  // Special places of an earlier slot would miss this case.
  kv.TussenPunten.clear();
  const int n = kv.AantalPuntenPerStaaf;
  const double f = CombinatieFactor;

  // 1. Geometry and start values: the bar as the solver took it (offset ends included).
  const StaafGeometrie2D& g = r.Geometrie[staaf - 1];
  const double L = g.L;
  kv.Staaf = staaf;
  kv.StaafLengte = L;
  kv.StapLengte = L / n;
  kv.LastPlaats = g.cosA;
  kv.LastPlaats2 = g.sinA;
  kv.Hoek = g.hoek;
  kv.XBeginStaaf = g.xI, kv.YBeginStaaf = g.yI, kv.XEindStaaf = g.xJ, kv.YEindStaaf = g.yJ;
  if (m.GeometrischNietLineair2D) {
    const auto [kI, kJ] = m.StaafKnopen[staaf - 1];
    const auto dI = r.Verplaatsing(geval, kI), dJ = r.Verplaatsing(geval, kJ);
    kv.XBeginStaaf += dI[0], kv.YBeginStaaf += dI[1];
    kv.XEindStaaf += dJ[0], kv.YEindStaaf += dJ[1];
  }
  const EindKrachten2D ek = r.EindKrachtenLokaal(geval, staaf);
  const double NJ = f * (gegeven ? gegeven->N : ek.NJ);
  const double VJ = f * (gegeven ? gegeven->V : ek.VJ);
  const double MJ = f * (gegeven ? gegeven->M : ek.MJ);

  // 2-3. The loads of the case on the bar.
  const std::optional<double> kb = BeddingModulus2D(m, staaf);
  kv.OpBedding = kb.has_value();
  const StaafBelastingen2D lasten = VerzamelStaafBelastingen2D(m, staaf, geval, f, L, g.hoek, kv.OpBedding);

  if (kv.OpBedding) {
    // 2. Bar on elastic bedding: V, M and the deflection from the exact Winkler solution
    //    of its end forces (always those of the run) and its whole-bar load; the axial
    //    part of that load and N_J give N.
    const LijnLast2D& q = lasten.GeheleStaaf;
    std::vector<double> x(n + 1);
    for (int i = 0; i <= n; ++i) x[i] = kv.Plaats(i);
    BeddingVerloop2D b;
    // A geometric non-linear run: the normal force with which its last pass took the bar.
    const double Npass = m.GeometrischNietLineair2D && static_cast<std::size_t>(staaf) <= r.TweedeOrdeNormaalKracht.size()
                             ? r.TweedeOrdeNormaalKracht[staaf - 1]
                             : 0.0;
    try {
      b = BeddingStaafVerloopMetNormaalkracht2D(BeddingBuigStijfheidEI2D(m, staaf), *kb, L,
                                                {f * ek.VI, f * ek.MI, f * ek.VJ, f * ek.MJ}, q.t1, q.t2, x, Npass);
    } catch (const BeddingStaafFout& fout) {
      throw BeddingStaafFout(staaf, fout.Reden());
    }
    LijnLast2D axiaal = q;
    axiaal.t1 = axiaal.t2 = 0;
    LijnLastOp(axiaal, kv);
    for (int i = 0; i <= n; ++i) {
      kv.DwarsKrachtVerdeling[i] += b.V[i];
      kv.MomentVerdeling[i] += b.M[i];
      kv.StaafVerplaatsingen[i] += b.w[i];
      kv.NormaalKrachtVerdeling[i] += NJ;
    }
  } else {
    if (lasten.GeheleStaafAanwezig) LijnLastOp(lasten.GeheleStaaf, kv);
    for (const auto& p : lasten.PuntLasten) PuntLastOp(p, kv);
    for (const auto& q : lasten.DeelLasten) LijnLastOp(q, kv);
    for (const auto& q : lasten.MomentLasten) MomentLastOp(q, kv);

    // 4. End-force terms (`KrachtsverdelingEindkrachten2D`).
    for (int i = 0; i <= n; ++i) {
      kv.NormaalKrachtVerdeling[i] += NJ;
      kv.DwarsKrachtVerdeling[i] += VJ;
      kv.MomentVerdeling[i] += MJ + (L - kv.Plaats(i)) * VJ;
    }
    // Second order in a geometric non-linear calculation: the normal force of the pass
    // over the bending line of the beam-column inside the bar, −N·(w_J − w(x)) in M;
    // results without it take the node-J normal force over the chord's transverse
    // displacement δ = v_J − v_I. V stays the force across the bar axis, as the end
    // forces give it.
    std::optional<TweedeOrdeLijn2D> lijn;
    if (m.GeometrischNietLineair2D && L > 0) {
      std::vector<double> x(n + 1);
      for (int i = 0; i <= n; ++i) x[i] = kv.Plaats(i);
      lijn = TweedeOrdeLijnStaaf2D(m, r, staaf, geval, x);
    }
    if (lijn) {
      const double wJ = lijn->punten[n].w;
      for (int i = 0; i <= n; ++i) kv.MomentVerdeling[i] -= f * lijn->N * (wJ - lijn->punten[i].w);
    } else if (m.GeometrischNietLineair2D && L > 0) {
      const EindVerplaatsingen2D e = EindVerplaatsingenLokaal2D(m, r, staaf, geval);
      const double delta = e.vJ - e.vI;
      for (int i = 0; i <= n; ++i) kv.MomentVerdeling[i] -= NJ * delta * (L - kv.Plaats(i)) / L;
    }
    // The hinge moments that a plastic calculation placed as couples at the bar's ends.
    if (m.PlastischeScharnierenBerekenen && geval == m.NietLineairBasisBelastingGeval - 1 && geval >= 0 &&
        geval < m.AantalBasisBelastingen) {
      const auto& q = m.StaafMomentBelastingen[geval];
      for (int k = 0; k < m.AantalMomentBelastingen[geval]; ++k) {
        if (q.MMSN[k] != staaf) continue;
        if (q.MX[k] == 0) kv.MomentVerdeling[0] = -q.MM[k];
        if (q.MX[k] == L) kv.MomentVerdeling[n] = q.MM[k];
      }
    }
  }

  // 5. Tendons of a prestressed bar in a prestress case.
  if (IsVoorgespannenStaaf(m, staaf, geval)) {
    const std::vector<double> kabels = NormaalkrachtVoorspanning2D(m, staaf, geval, n, L);
    for (int i = 0; i <= n; ++i) kv.VoorspanKabelVerdeling[i] += kabels[i];
    kv.Voorgespannen = true;
  }
  if (kv.Voorgespannen)
    for (int i = 0; i <= n; ++i)
      kv.VoorspanKrachtVerdeling[i] = kv.NormaalKrachtVerdeling[i] + kv.VoorspanKabelVerdeling[i];

  // 7. Extremes over the accumulated lines.
  BepaalExtremen2D(kv);
}

void BepaalExtremen2D(Krachtsverdeling2D& kv) {
  kv.MinimumWaarde = kv.MinimumWaarde2 = kv.MinimumVoorspanning = 1e28;
  kv.MaximumWaarde = kv.MaximumWaarde2 = kv.MaximumVoorspanning = -1e28;
  auto neem = [&kv](bool metN, double N, double V, double M) {
    kv.MinimumWaarde = std::min(kv.MinimumWaarde, V);
    kv.MaximumWaarde = std::max(kv.MaximumWaarde, V);
    kv.MinimumWaarde2 = std::min(kv.MinimumWaarde2, M);
    kv.MaximumWaarde2 = std::max(kv.MaximumWaarde2, M);
    if (!metN) return;
    kv.MinimumVoorspanning = std::min(kv.MinimumVoorspanning, N);
    kv.MaximumVoorspanning = std::max(kv.MaximumVoorspanning, N);
  };
  const auto& N = kv.Voorgespannen ? kv.VoorspanKrachtVerdeling : kv.NormaalKrachtVerdeling;
  for (int i = 0; i <= kv.AantalPuntenPerStaaf; ++i)
    neem(true, N[i], kv.DwarsKrachtVerdeling[i], kv.MomentVerdeling[i]);
  // With tendons N is formed at the division points only.
  for (const auto& t : kv.TussenPunten)
    for (const auto* w : {&t.Voor, &t.Na}) neem(!kv.Voorgespannen, (*w)[0], (*w)[1], (*w)[2]);
}

Krachtsverdeling2D KrachtsverdelingVanSlot2D(const Model& m, const Resultaten2D& r, int staaf,
                                             int slot, int n) {
  Krachtsverdeling2D kv = NulstellenKrachtsverdeling2D(n);
  if (slot < 0 || slot >= r.AantalSlots())
    throw std::out_of_range("load case " + std::to_string(slot + 1) + " is not in the results");
  const auto leden = GevallenVanSlot2D(m, r, slot);
  for (const auto& [geval, factor] : leden) KrachtsverdelingGeval2D(m, r, staaf, geval, factor, kv);
  // A combination of no base case is zero along the bar; its geometry is still the bar's.
  if (leden.empty()) {
    KrachtsverdelingGeval2D(m, r, staaf, 0, 0.0, kv);
    return kv;
  }
  // The special places: the slot's cases summed at them, in a record of those places alone,
  // each value just after the place and, with the loads acting exactly there, just before.
  std::vector<StaafBelastingen2D> lastenVanLeden;
  for (const auto& [geval, factor] : leden)
    lastenVanLeden.push_back(
        VerzamelStaafBelastingen2D(m, staaf, geval, factor, kv.StaafLengte, r.Geometrie[staaf - 1].hoek, kv.OpBedding));
  auto voegToe = [&](const std::vector<double>& plaatsen) {
    if (plaatsen.empty()) return;
    Krachtsverdeling2D t = NulstellenKrachtsverdeling2D(static_cast<int>(plaatsen.size()) + 1);
    t.EigenPlaatsen.push_back(0.0);
    t.EigenPlaatsen.insert(t.EigenPlaatsen.end(), plaatsen.begin(), plaatsen.end());
    t.EigenPlaatsen.push_back(kv.StaafLengte);
    for (const auto& [geval, factor] : leden) KrachtsverdelingGeval2D(m, r, staaf, geval, factor, t);
    std::vector<Krachtsverdeling2D::TussenPunt> nieuw(plaatsen.size());
    for (std::size_t j = 0; j < plaatsen.size(); ++j) {
      auto& p = nieuw[j];
      p.x = plaatsen[j];
      p.Na = {t.NormaalKrachtVerdeling[j + 1], t.DwarsKrachtVerdeling[j + 1], t.MomentVerdeling[j + 1]};
      p.Voor = p.Na;
    }
    // The jumps of the loads at the places.
    for (const StaafBelastingen2D& l : lastenVanLeden) {
      for (auto& p : nieuw) {
        for (const auto& q : l.PuntLasten)
          if (q.a == p.x) p.Voor[0] += q.Pa, p.Voor[1] += q.Pt;
        for (const auto& q : l.MomentLasten)
          if (q.a == p.x) p.Voor[2] += q.m;
      }
    }
    kv.TussenPunten.insert(kv.TussenPunten.end(), nieuw.begin(), nieuw.end());
    std::stable_sort(kv.TussenPunten.begin(), kv.TussenPunten.end(),
                     [](const Krachtsverdeling2D::TussenPunt& a, const Krachtsverdeling2D::TussenPunt& b) {
                       return a.x < b.x;
                     });
  };
  // 1. The load places, with the places where V changes sign between division points
  //    without a load between them; 2. a sign change that only the values at the load
  //    places show (beside a load, inside a division).
  const std::vector<double> lasten = LastPlaatsen2D(kv.StaafLengte, lastenVanLeden);
  std::vector<double> plaatsen = lasten;
  for (double x : DwarskrachtNulPlaatsen2D(kv)) {
    const double h = kv.StapLengte;
    const bool last = std::any_of(lasten.begin(), lasten.end(), [&](double a) { return std::fabs(a - x) < h; });
    if (!last) plaatsen.push_back(x);
  }
  std::sort(plaatsen.begin(), plaatsen.end());
  voegToe(plaatsen);
  if (!lasten.empty()) voegToe(DwarskrachtNulPlaatsen2D(kv));
  BepaalExtremen2D(kv);
  return kv;
}

std::vector<std::pair<int, double>> GevallenVanSlot2D(const Model& m, const Resultaten2D& r, int slot) {
  if (slot < r.AantalBasisBelastingen) return {{slot, 1.0}};
  const auto combinaties = LastCombinaties(m);
  const std::size_t c = static_cast<std::size_t>(slot - r.AantalBasisBelastingen);
  return c < combinaties.size() ? combinaties[c] : std::vector<std::pair<int, double>>{};
}

bool IsVoorgespannenStaaf(const Model& m, int staaf, int geval) {
  if (!VoorspanningBeschikbaar || !m.VoorspanningAanwezig) return false;
  const int nr = geval + 1;
  if (nr != m.KrimpRelaxatie.VoorspanBasisBelBijSpannen &&
      nr != m.KrimpRelaxatie.VoorspanBasisBelNaSpannen)
    return false;
  if (staaf < 1 || static_cast<std::size_t>(staaf - 1) >= m.VoorgespannenStaven.size()) return false;
  const auto& vlag = m.VoorgespannenStaven[staaf - 1];
  return vlag[1] || vlag[2] || vlag[3] || vlag[4];
}

std::vector<double> NormaalkrachtVoorspanning2D(const Model& m, int staaf, int geval, int n,
                                                double L) {
  std::vector<double> som(static_cast<std::size_t>(std::max(n, 0)) + 1, 0.0);
  if (n < 1 || !IsVoorgespannenStaaf(m, staaf, geval)) return som;
  const std::size_t b = static_cast<std::size_t>(staaf - 1);
  if (b >= m.VoorspanNormaalKracht.size()) return som;
  const auto& tabel = m.VoorspanNormaalKracht[b];
  const double lf = LengteFactor(m.Eenheden), kf = KrachtFactor(m.Eenheden);
  const int reeks = geval + 1 == m.KrimpRelaxatie.VoorspanBasisBelBijSpannen ? 1 : 2;
  for (int soort = 1; soort <= 4; ++soort) {
    if (!m.VoorgespannenStaven[b][soort]) continue;
    int kabels = 0;
    if (b < m.VoorspanKabels.size()) kabels = m.VoorspanKabels[b][soort].Aantalkabels;
    kabels = std::clamp(kabels, 0, 10);
    for (int kabel = 1; kabel <= kabels; ++kabel) {
      const auto& reeksPunten = tabel.Punten(soort, kabel, reeks);
      std::vector<const TVoorspanPunt*> punten;
      for (std::size_t p = 0; p < std::min<std::size_t>(reeksPunten.size(), MaxVoorspanPunten); ++p)
        if (reeksPunten[p].Grootte > -1) punten.push_back(&reeksPunten[p]);
      for (int j = 0; j <= n; ++j) {
        const double x = j == n ? L : j * L / n;
        bool binnen = false;
        double waarde = 0;
        for (std::size_t s = 0; s + 1 < punten.size(); ++s) {
          const TVoorspanPunt &p = *punten[s], &q = *punten[s + 1];
          const double x1 = p.Plaats / lf, x2 = q.Plaats / lf;
          if (!(std::min(x1, x2) <= x && x <= std::max(x1, x2))) continue;
          double Fx = q.Grootte, hoek = q.Hoek;
          if (x2 != x1) {
            const double t = (x - x1) / (x2 - x1);
            Fx = p.Grootte + (q.Grootte - p.Grootte) * t;
            hoek = p.Hoek + (q.Hoek - p.Hoek) * t;
          }
          waarde = -Fx / kf * std::cos(hoek);
          binnen = true;
        }
        if (binnen) som[j] += waarde;
      }
    }
  }
  return som;
}

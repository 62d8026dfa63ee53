/*
 * Collects the internal forces at a place of a bar, hands them with the whole distribution to a
 * supplied check and folds the answer into running extremes that the caller keeps over one bar.
 * Division points and special places have their own entry functions but share the stress
 * bookkeeping. For earthquake loading it also builds a force line per sign, direction and mode,
 * and joins the answers of a check over them. Line builder and combiner must keep the same mode
 * count and element order, since a line is found by its index.
 */
#include "results3d/puntevaluatie3d.h"

#include <algorithm>
#include <cmath>

#include "core/algemeen.h"
#include "earthquake/modaal.h"
#include "earthquake/spectrum.h"

// Takes the smallest of the stated count and the array sizes, then lowers it to the first
// correlation row that is too short. With AantalModes 5, four factor entries and five forces and
// rows the bound is 4; if row 2 (from 0) holds only three values the answer is 2. A negative count
// gives 0.
int AantalModesAardbeving(const AardbevingResultaten& a) {
  std::size_t M = static_cast<std::size_t>(std::max(a.AantalModes, 0));
  M = std::min({M, a.Factor.size(), a.ModeKrachten.size(), a.RhoMod.size()});
  for (std::size_t j = 0; j < M; ++j)
    if (a.RhoMod[j].size() < M) return static_cast<int>(j);
  return static_cast<int>(M);
}

std::vector<Krachtsverdeling3D> ModaleVerdelingen3D(const AardbevingResultaten& a, const Krachtsverdeling3D& basis,
                                                    BelastingKeuze3D keuze) {
  const int M = AantalModesAardbeving(a), n = basis.AantalPuntenPerStaaf;
  const std::size_t p = static_cast<std::size_t>(std::max(n, 0)) + 1;
  Krachtsverdeling3D leeg;
  leeg.Staaf = basis.Staaf;
  leeg.Keuze = keuze;
  leeg.AantalPuntenPerStaaf = n;
  leeg.Geometrie = basis.Geometrie;
  leeg.StaafLengte = basis.StaafLengte;
  leeg.StapLengte = basis.StapLengte;
  leeg.Reden = basis.Reden;
  for (TKrachtsverdeling* d : {&leeg.NormaalKrachtVerdeling, &leeg.DwarsKrachtYVerdeling, &leeg.DwarsKrachtZVerdeling,
                               &leeg.MomentVerdeling, &leeg.MomentYVerdeling, &leeg.MomentZVerdeling,
                               &leeg.SprongDwarsKrachtY, &leeg.SprongDwarsKrachtZ})
    d->assign(p, 0.0);
  leeg.StaafVerplaatsingen.assign(p, {0.0, 0.0, 0.0});
  // The mode's end forces must be there for this bar.
  bool bekend = basis.Geldig && n >= 1 && basis.Staaf >= 1 && basis.Staaf <= a.AantalStaven;
  // Runs only while bekend holds, so Staaf is at least 1 when it is converted. Bar 4 needs 48
  // values in every mode; one short mode makes all lines invalid.
  for (int j = 0; bekend && j < M; ++j)
    bekend = a.ModeKrachten[static_cast<std::size_t>(j)].size() >= 12 * static_cast<std::size_t>(basis.Staaf);
  leeg.Geldig = bekend;
  // The list has 6·M elements also for an unknown bar, so an index stays in range and the reader
  // finds Geldig false there.
  std::vector<Krachtsverdeling3D> lijnen(6 * static_cast<std::size_t>(M), leeg);
  if (!bekend) return lijnen;
  for (int s = 0; s < 2; ++s)
    for (int d = 0; d < 3; ++d)
      for (int mode = 1; mode <= M; ++mode) {
        // The mode runs fastest, then the direction, then the sign: with M = 3, s = 1, d = 2 and
        // mode 2 give (3 + 2)·3 + 1 = 16. ModaleGevallen3D takes this index apart again, so both
        // must change together.
        Krachtsverdeling3D& v = lijnen[static_cast<std::size_t>((s * 3 + d) * M + mode - 1)];
        TKrachtsverdeling* k[6] = {&v.NormaalKrachtVerdeling, &v.DwarsKrachtYVerdeling, &v.DwarsKrachtZVerdeling,
                                   &v.MomentVerdeling,        &v.MomentYVerdeling,      &v.MomentZVerdeling};
        for (int i = 0; i <= n; ++i) {
          const std::array<double, 6> f = LineaireModaleKrachten3D(a, basis.Staaf, i, n, mode, d, s == 0);
          for (std::size_t c = 0; c < 6; ++c) (*k[c])[static_cast<std::size_t>(i)] = f[c];
        }
        // The same straight lines at the special places of the distribution checked.
        v.TussenPunten.clear();
        const double L = basis.StaafLengte;
        for (const Krachtsverdeling3D::TussenPunt& t : basis.TussenPunten) {
          const std::array<double, 6> f0 = LineaireModaleKrachten3D(a, basis.Staaf, 0, n, mode, d, s == 0);
          const std::array<double, 6> f1 = LineaireModaleKrachten3D(a, basis.Staaf, n, n, mode, d, s == 0);
          std::array<double, 6> f{};
          // Interpolates between the bar ends: from 10 to 30 over L = 8 the value at x = 2 is 10 +
          // 20·0.25 = 15. A length of 0 gives the value at end I.
          for (std::size_t c = 0; c < 6; ++c) f[c] = f0[c] + (f1[c] - f0[c]) * (L > 0 ? t.x / L : 0.0);
          Krachtsverdeling3D::TussenPunt tp;
          tp.x = t.x, tp.N = f[0], tp.Vy = f[1], tp.Vz = f[2], tp.Mx = f[3], tp.My = f[4], tp.Mz = f[5];
          v.TussenPunten.push_back(tp);
        }
        BepaalExtremen3D(v);
      }
  return lijnen;
}

// Asks the check for 6·M answers and stops at the first that cannot be used, so Beschikbaar turns
// true only when all of them are in. Two modes with unity checks 0.3 and 0.4 join to 0.5 when
// uncorrelated and to 0.7 when fully correlated.
ModaleCombinatie3D CombineerModaalInPunt3D(const AardbevingResultaten& a, bool spanningen,
                                           const std::function<ModaleWaarden3D(int s, int d, int mode)>& controle) {
  ModaleCombinatie3D c;
  const int M = AantalModesAardbeving(a);
  if (M < 1) {
    c.Fout = "the earthquake results hold no modes";
    return c;
  }
  const std::size_t m = static_cast<std::size_t>(M);
  std::vector<double> A1(m), A2(m), A3(m);
  std::array<double, 2> e3{};
  double grootste = 0;  // the largest unity check of a single mode so far
  for (int s = 0; s < 2; ++s) {
    // 1. Per direction the complete quadratic combination over the modes.
    std::array<double, 3> c1{}, c2{}, c3{};
    for (int d = 0; d < 3; ++d) {
      for (int mode = 1; mode <= M; ++mode) {
        const ModaleWaarden3D w = controle(s, d, mode);
        // The test for an empty unity check comes first, since isfinite reads its value.
        if (!w.Unity || (spanningen && (!w.SigmaMax || !w.SigmaMin)) || !std::isfinite(*w.Unity)) {
          c.Fout = w.Fout;
          return c;
        }
        const std::size_t j = static_cast<std::size_t>(mode - 1);
        A1[j] = spanningen ? *w.SigmaMax : 0;
        A2[j] = spanningen ? *w.SigmaMin : 0;
        A3[j] = *w.Unity;
        // Strictly larger, so the first of equal modes stays.
        if (A3[j] > grootste) grootste = A3[j], c.Maatgevend = (s * 3 + d) * M + mode - 1;
      }
      const std::size_t dd = static_cast<std::size_t>(d);
      c1[dd] = KwadratischeVormNorm(M, A1, a.RhoMod);
      c2[dd] = KwadratischeVormNorm(M, A2, a.RhoMod);
      c3[dd] = KwadratischeVormNorm(M, A3, a.RhoMod);
    }
    // 2. The directions by the square root of the sum of squares.
    auto srss = [](const std::array<double, 3>& x) { return std::sqrt(x[0] * x[0] + x[1] * x[1] + x[2] * x[2]); };
    // Overwritten on the second pass, which leaves the stresses of s = 1. Directions of 0.5, 0 and
    // 1.2 join to 1.3.
    c.SigmaMax = srss(c1), c.SigmaMin = srss(c2);
    e3[static_cast<std::size_t>(s)] = srss(c3);
    // The square roots carry no sign, so both stresses enter both ends of the range.
    c.BereikMax = std::max({c.BereikMax, c.SigmaMax, c.SigmaMin});
    c.BereikMin = std::min({c.BereikMin, c.SigmaMax, c.SigmaMin});
  }
  // 3. The larger sign governs the unity check; the stresses are those of the negated forces.
  c.Unity = std::max(e3[0], e3[1]);
  c.Beschikbaar = true;
  return c;
}

std::string GeenAardbevingsResultaten(int taal) {
  return EigenTekst(taal,
                    "Het aardbevingsgeval vraagt de modale resultaten van de aardbevingsberekening; die zijn er "
                    "niet (bereken het model opnieuw).",
                    "The earthquake case needs the modal results of the earthquake calculation; they are not "
                    "available (calculate the model again).",
                    "Der Erdbebenfall braucht die modalen Ergebnisse der Erdbebenberechnung; diese sind nicht "
                    "verfügbar (das Modell neu berechnen).");
}

std::optional<PuntKrachten3D> KrachtenInPunt3D(const Krachtsverdeling3D& v, int punt, int tussen, bool na) {
  PuntKrachten3D k;
  if (tussen >= 0) {
    if (static_cast<std::size_t>(tussen) >= v.TussenPunten.size()) return std::nullopt;
    const Krachtsverdeling3D::TussenPunt& t = v.TussenPunten[static_cast<std::size_t>(tussen)];
    k.x = t.x, k.N = t.N, k.Vy = t.Vy, k.Vz = t.Vz, k.Mx = t.Mx, k.My = t.My, k.Mz = t.Mz;
    // The stored forces are those just before the place and the jump is subtracted: N = 100 with
    // SprongN = 30 becomes 70. My and Mz take the same value on both sides.
    if (na) k.N -= t.SprongN, k.Vy -= t.SprongVy, k.Vz -= t.SprongVz, k.Mx -= t.SprongMx;
    return k;
  }
  const std::size_t p = static_cast<std::size_t>(punt);
  // All six lines are measured before one is read, so a single short line means no forces at all.
  for (const TKrachtsverdeling* d : {&v.NormaalKrachtVerdeling, &v.DwarsKrachtYVerdeling, &v.DwarsKrachtZVerdeling,
                                     &v.MomentVerdeling, &v.MomentYVerdeling, &v.MomentZVerdeling})
    if (punt < 0 || d->size() <= p) return std::nullopt;
  k.x = punt * v.StapLengte;
  k.N = v.NormaalKrachtVerdeling[p], k.Vy = v.DwarsKrachtYVerdeling[p], k.Vz = v.DwarsKrachtZVerdeling[p];
  k.Mx = v.MomentVerdeling[p], k.My = v.MomentYVerdeling[p], k.Mz = v.MomentZVerdeling[p];
  return k;
}

namespace {

/// The running extremes of `lopend` with answer `a` (an elastic answer; a Eurocode 3
/// answer gives no stresses).
void NeemSpanningen3D(PuntAntwoord3D& a, PuntControleSoort soort, LopendePuntWaarden3D& lopend) {
  if (soort == PuntControleSoort::Elastisch) {
    if (a.SigmaMax && *a.SigmaMax > lopend.SigmaMax) lopend.SigmaMax = *a.SigmaMax;
    if (a.SigmaMin && *a.SigmaMin < lopend.SigmaMin) lopend.SigmaMin = *a.SigmaMin;
    // The earthquake case: the stresses of both signs of the modal forces.
    if (a.BereikMax && *a.BereikMax > lopend.SigmaMax) lopend.SigmaMax = *a.BereikMax;
    if (a.BereikMin && *a.BereikMin < lopend.SigmaMin) lopend.SigmaMin = *a.BereikMin;
  } else {
    if (a.TorsieKnikMaatgevend) lopend.TorsieKnikMaatgevend = true;
    // The answer itself is changed too, so what the caller receives shows 0 as well. The running
    // values lose their ±1e28 start at the first point.
    a.SigmaMax = a.SigmaMin = 0;
    lopend.SigmaMax = lopend.SigmaMin = 0;
  }
}

}  // namespace

std::vector<TussenAntwoord3D> BerekenWaardenInTussenPunten(const Krachtsverdeling3D& v, char vormMy, char vormMz,
                                                           PuntControleSoort soort, const PuntControle3D& controle,
                                                           LopendePuntWaarden3D& lopend) {
  std::vector<TussenAntwoord3D> uit;
  // Serves to find the division point at or before a place: with points at 0, 2.5, 5, 7.5 and 10
  // the place 6 belongs to point 2, and so does a place exactly on 5.
  const std::vector<double> xs = DelingsPunten(v.StaafLengte, std::max(v.AantalPuntenPerStaaf, 1));
  for (std::size_t k = 0; k < v.TussenPunten.size(); ++k) {
    const Krachtsverdeling3D::TussenPunt& t = v.TussenPunten[k];
    const bool sprong = t.SprongN != 0 || t.SprongVy != 0 || t.SprongVz != 0 || t.SprongMx != 0;
    for (bool na : {false, true}) {
      if (na && !sprong) break;
      PuntVraag3D q;
      q.Staaf = v.Staaf;
      q.Tussen = static_cast<int>(k);
      q.Na = na;
      // The division point before the place.
      q.Punt = std::clamp(static_cast<int>(std::upper_bound(xs.begin(), xs.end(), t.x) - xs.begin()) - 1, 0,
                          std::max(v.AantalPuntenPerStaaf, 0));
      // The index comes from the loop over the same list, so the result is never empty here.
      const PuntKrachten3D f = *KrachtenInPunt3D(v, q.Punt, q.Tussen, na);
      q.x = f.x;
      q.L = v.StaafLengte;
      q.Keuze = v.Keuze;
      q.VormMy = vormMy;
      q.VormMz = vormMz;
      q.N = f.N, q.Vy = f.Vy, q.Vz = f.Vz, q.Mx = f.Mx, q.My = f.My, q.Mz = f.Mz;
      q.Verdeling = &v;
      TussenAntwoord3D a{q.Tussen, na, f, controle.Controleer(q)};
      // Must run before the answer is stored, because it sets the stresses of a Eurocode 3 answer
      // to 0.
      NeemSpanningen3D(a.Antwoord, soort, lopend);
      uit.push_back(std::move(a));
    }
  }
  return uit;
}

// Needs i in 0..n and six force lines of n + 1 values, as they are read directly. The check runs
// before lopend is touched, so an exception from it leaves the running values as they were.
PuntAntwoord3D BerekenWaardenInPunt(const Krachtsverdeling3D& v, int i, char vormMy, char vormMz,
                                    PuntControleSoort soort, const PuntControle3D& controle,
                                    LopendePuntWaarden3D& lopend) {
  const std::size_t p = static_cast<std::size_t>(i);
  PuntVraag3D q;
  q.Staaf = v.Staaf;
  q.Punt = i;
  q.x = i * v.StapLengte;
  q.L = v.StaafLengte;
  q.Keuze = v.Keuze;
  q.VormMy = vormMy;
  q.VormMz = vormMz;
  q.N = v.NormaalKrachtVerdeling[p];
  q.Vy = v.DwarsKrachtYVerdeling[p];
  q.Vz = v.DwarsKrachtZVerdeling[p];
  q.Mx = v.MomentVerdeling[p];
  q.My = v.MomentYVerdeling[p];
  q.Mz = v.MomentZVerdeling[p];
  q.Verdeling = &v;
  PuntAntwoord3D a = controle.Controleer(q);
  // Sized at the first point of a bar; while the size fits, the codes of earlier points stay.
  if (lopend.Codes.size() != static_cast<std::size_t>(v.AantalPuntenPerStaaf) + 1)
    lopend.Codes.assign(static_cast<std::size_t>(v.AantalPuntenPerStaaf) + 1, 0);
  if (soort == PuntControleSoort::Eurocode3) {
    lopend.Codes[p] = a.Code;
    if (lopend.KnikKipMaatgevend.size() != lopend.Codes.size()) lopend.KnikKipMaatgevend.assign(lopend.Codes.size(), {});
    lopend.KnikKipMaatgevend[p] = a.KnikKip;
  }
  NeemSpanningen3D(a, soort, lopend);
  return a;
}

/*
 * Writes the check table of one bar in one case as report lines, and builds the evaluator that
 * supplies its numbers. MaakPuntControle3D picks the elastic or the Eurocode 3 evaluator, and
 * SchrijfSpanningSectie3D writes the matching header and asks that evaluator for every division
 * point and special place. A running record passed along with each question gathers the extreme
 * stresses and the cause codes, which are read only after the last place. Both choices read the
 * same model setting, so the evaluator must be built with the setting the section is written with.
 */
#include "results3d/spanningsectie3d.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "checks/knikverhouding.h"
#include "model/model.h"
#include "model/modeltabellen.h"
#include "numbers/format.h"
#include "results3d/ec3controle3d.h"
#include "results3d/momentenlijnvorm3d.h"
#include "results3d/spanningscontrole3d.h"

namespace {

// Indexed directly by rapport::Eenheid, so the order of the six rows follows its numbering and its
// result must stay within 0..5. The spacing lines the units up under the column heads.
constexpr std::array<const char*, 6> kSpanningEenheden = {
    "       [m]         [N/mm2]       [N/mm2]         [-]", "       [mm]        [N/mm2]       [N/mm2]         [-]",
    "       [m]         [N/mm2]       [N/mm2]         [-]", "       [mm]        [N/mm2]       [N/mm2]         [-]",
    "       [in]        [lb/in2]      [lb/in2]        [-]", "       [ft]        [lb/in2]      [lb/in2]        [-]"};
constexpr std::array<const char*, 6> kToetsingEenheden = {
    "       [m]                [-]", "       [mm]               [-]", "       [m]                [-]",
    "       [mm]               [-]", "       [in]               [-]", "       [ft]               [-]"};
constexpr const char* kSpanningStreep = "------------------+-------------+-------------+-----------";
constexpr const char* kToetsingStreep =
    "---------------------+-------------------+------------+---------------+-------------";
/// The texts of the governing-check codes 1..9.
constexpr std::array<int, 9> kOorzaakTekst = {4556, 4557, 4558, 4559, 4560, 4561, 4564, 4562, 4563};
/// The base size of the tables of one bar.
constexpr int s = 8;

/// A bar a distribution carries is read from the model's tables only when the model holds it.
void StaafInSpanningsModel(const Model& m, int b) {
  // Bars number from 1 and the tables below are read at b - 1 without a range check of their own,
  // so this test has to come before the first table access.
  if (!StaafInModel(m, b))
    throw OngeldigeResultaatVraag3D("bar " + std::to_string(b) + " is not in the model");
}

/// The allowed largest and smallest stress of bar b (0: no limit on that side).
std::array<double, 2> Grenzen(const Model& m, int b) {
  // Element 0 is the tension side, entered positive, and element 1 the compression side, entered
  // negative.
  const auto& g = m.StEig.MaxMinSpanningen3D[b - 1];
  return {g[0], g[1]};
}

// One entered side is enough: (235, 0) and (0, -235) both count, (0, 0) does not. A limit with the
// wrong sign counts as not entered.
bool HeeftGrenzen(const Model& m, int b) {
  const auto g = Grenzen(m, b);
  return g[0] > 0 || g[1] < 0;
}

/// `t` right-aligned in `breedte` characters.
std::string Rechts(const std::string& t, int breedte) {
  // A text that already fills the width is returned uncut, which also keeps the unsigned
  // subtraction from wrapping. "n.a." in 9 characters gets 5 spaces in front.
  return t.size() >= static_cast<std::size_t>(breedte) ? t : std::string(static_cast<std::size_t>(breedte) - t.size(), ' ') + t;
}

void KnoopEnStaaf(nr3d::Regels& w, const nr3d::RapportKader3D& k, int b) {
  w.Regel(rapport::TNR(s).In(kleur::Rood).Vet().Cursief(), k.T(1675) + IntToStr(StaafKnopenVan(k.m, b)[0]));
  w.Regel(rapport::TNR(s + 4).In(kleur::Blauw).Vet(), StrInt(b, 3));
}

}  // namespace

// The lower bound keeps out −1, the mark for "none known": −1 gives false, 0.8 gives true, and
// exactly 1 gives false.
bool KniktOnderRekenLast(double alfaCr) { return alfaCr >= 0 && alfaCr < 1; }

// An empty value, a NaN, an infinity and a magnitude from 1e27 up all count as not formed. The
// bound lies below the ±1e28 with which the extremes start, so a start value can never pass for a
// result.
bool UnityGevormd(const std::optional<double>& u) { return u && std::isfinite(*u) && std::fabs(*u) < 1e27; }

void KopSpanningenTabel3D(nr3d::Regels& w, const nr3d::RapportKader3D& k, const Krachtsverdeling3D& v) {
  const Model& m = k.m;
  const int b = v.Staaf;
  StaafInSpanningsModel(m, b);
  // 1. - 2. The title and what the check takes into account.
  w.Regel(rapport::CN(s + 1).Vet(), k.T(4042));
  // Without limits the explanation is left out, but the column heads and the rule still follow, so
  // the table keeps its shape.
  if (HeeftGrenzen(m, b)) {
    const rapport::Opmaak uitleg = rapport::TNR(8).In(kleur::Rood).Vet().Cursief();
    const bool knik = m.SpanningsControleEC5 ? m.KnikControleEC5 : m.KnikControleElastisch;
    // Four texts from two settings: timber with and without buckling gives 3258 and 3259, the
    // elastic check 3260 and 3261. The buckling setting is the one that belongs to the chosen
    // check, so a timber model ignores KnikControleElastisch here.
    const int tekst = m.SpanningsControleEC5 ? (knik ? 3258 : 3259) : (knik ? 3260 : 3261);
    w.Regel(uitleg, k.T(tekst));
    if (knik) w.AlineaRegel(k.T(m.KnikEigenwaardenBerekenen ? 5203 : 5204));
    // Base cases and combinations are numbered separately, so the number is compared with the
    // earthquake case only when a base case is chosen.
    if (v.Keuze.BasisBelastingGekozen && IsAardbevingsGeval(m, v.Keuze.Nummer)) w.AlineaRegel(k.T(4821));
  }
  // 3. - 5. Column heads and units.
  w.Regel(rapport::CN(s).Vet(), k.T(3264) + (m.SpanningsControleEC5 ? "*)" : ""));
  if (!m.SpanningsControleEC5 && m.StEig.WeerstandsMom3D[b - 1][4] > 0)
    w.AlineaRegel(k.T(3265));
  w.AlineaRegel(kSpanningEenheden[static_cast<std::size_t>(rapport::Eenheid(m.Eenheden))]);
  // 6. Node, bar and rule.
  KnoopEnStaaf(w, k, b);
  w.Regel(rapport::CN(s).Vet(), kSpanningStreep);
  w.LegeRegel();
}

// Does not test the bar itself: the node lookup further down needs a bar the model holds.
// SchrijfSpanningSectie3D has tested it before it comes here.
void KopToetsingTabel3D(nr3d::Regels& w, const nr3d::RapportKader3D& k, int staaf) {
  const Model& m = k.m;
  w.Regel(rapport::CN(s + 1).Vet(), k.T(3266));
  const rapport::Opmaak uitleg = rapport::TNR(8).In(kleur::Rood).Vet().Cursief();
  if (m.KnikControleEC3) {
    w.Regel(uitleg, k.T(3267));
    w.AlineaRegel(k.T(m.KnikEigenwaardenBerekenen ? 5201 : 5202));
  } else {
    w.Regel(uitleg, k.T(3268));
  }
  w.Regel(rapport::CN(s).Vet(), k.T(3269));
  w.AlineaRegel(std::string(kToetsingEenheden[static_cast<std::size_t>(rapport::Eenheid(m.Eenheden))]) + rapport::B(12) + k.T(3270) +
                "          [-]");
  KnoopEnStaaf(w, k, staaf);
  w.Regel(rapport::CN(s).Vet(), kToetsingStreep);
  w.LegeRegel();
}

// The elastic evaluator keeps references to `m` and `r`, so both must outlive the returned object;
// the α_cr tables are taken by value.
std::unique_ptr<PuntControle3D> MaakPuntControle3D(const Model& m, const Resultaten3D& r,
                                                   const std::vector<double>& alfaCr,
                                                   const std::vector<double>& alfaCrComb,
                                                   const AardbevingResultaten* aardbeving, int taal) {
  std::unique_ptr<PuntControle3D> c;
  if (m.SpanningsControleElastisch) c = std::make_unique<ElastischeControle3D>(m, r, alfaCr, alfaCrComb, taal);
  else c = std::make_unique<Eurocode3Controle3D>(m, r, alfaCr, alfaCrComb, taal);
  // Passed on before the evaluator is handed out, because the elastic earthquake paths answer "not
  // available" without these results.
  c->ZetAardbeving(aardbeving);
  return c;
}

// Returns the largest unity check over all division points and special places, printed or not, or
// empty as soon as one of them has none. `meldingen` may be null, and then the messages are
// dropped.
std::optional<double> SchrijfSpanningSectie3D(nr3d::Regels& w, const nr3d::RapportKader3D& k, const Krachtsverdeling3D& v,
                                              const PuntControle3D& controle, std::vector<std::string>* meldingen) {
  const Model& m = k.m;
  const int b = v.Staaf, n = v.AantalPuntenPerStaaf;
  StaafInSpanningsModel(m, b);
  const bool elastisch = m.SpanningsControleElastisch, ec5 = elastisch && m.SpanningsControleEC5;
  const PuntControleSoort soort = elastisch ? PuntControleSoort::Elastisch : PuntControleSoort::Eurocode3;
  const std::array<double, 2> grens = Grenzen(m, b);
  const std::string nvt = k.T(1684);
  // 1. The header.
  if (elastisch) KopSpanningenTabel3D(w, k, v);
  else KopToetsingTabel3D(w, k, b);
  // 2. The trackers.
  double grootste = -1e28, kleinste = 1e28;
  // One place without a unity check is enough to set this, and nothing clears it again.
  bool nietGevormd = false;
  // Set only when a mark is written in a row, so the legend explains the marks the reader can find
  // in the table.
  bool zagY = false, zagZ = false, zagB = false, zagT = false;
  // 3. The shape codes of the moment lines for the member check.
  char vormMy = 'A', vormMz = 'A';
  // Only the Eurocode member check uses the shape of the moment lines; in all other cases both
  // codes stay 'A'.
  if (!elastisch && m.KnikControleEC3) {
    const MomentenlijnVorm3D vorm = BepaalMomentenlijnVorm3D(n, v.MomentYVerdeling, v.MomentZVerdeling, m.Eenheden);
    vormMy = vorm.VormMy, vormMz = vorm.VormMz;
  }
  // 4. Every division point; a row at the printed ones.
  LopendePuntWaarden3D lopend;
  std::optional<std::array<double, 2>> verhouding;
  std::size_t volgende = 0;
  const rapport::Opmaak rood = rapport::CN(s - 1).In(kleur::Rood);
  // `n` counts divisions, so n = 10 gives 11 points, both bar ends included. Points that get no
  // row are evaluated too, since a peak between two rows must still reach the extremes.
  for (int i = 0; i <= n; ++i) {
    const PuntAntwoord3D a = BerekenWaardenInPunt(v, i, vormMy, vormMz, soort, controle, lopend);
    // Each message is kept once, as the same failure often returns at every point of a bar.
    if (!a.Fout.empty() && meldingen &&
        std::find(meldingen->begin(), meldingen->end(), a.Fout) == meldingen->end())
      meldingen->push_back(a.Fout);
    // The last point that reports factors wins; a point without them leaves the earlier ones
    // standing.
    if (a.KnikLengteVerhouding) verhouding = a.KnikLengteVerhouding;
    const bool gevormd = UnityGevormd(a.Unity);
    if (gevormd) {
      if (*a.Unity > grootste) grootste = *a.Unity;
      if (*a.Unity < kleinste) kleinste = *a.Unity;
    } else {
      nietGevormd = true;
    }
    while (volgende < k.punten.size() && k.punten[volgende] < i) ++volgende;
    // Walks `k.punten` alongside `i`, so that list must ascend. With {0, 5, 10} the index waits at
    // 5 while i runs from 1 to 4, and a repeated 5 is passed over at i = 6 without a second row.
    if (volgende >= k.punten.size() || k.punten[volgende] != i) continue;
    // 4.1 The place.
    const double x = i * v.StapLengte;
    w.RunZonderAlinea(rapport::CN(s)) << (w.Emacht() ? " " + rapport::E3(x) : "   " + rapport::F(x, 7, 3)) + rapport::B(7);
    // 4.2 The stresses.
    if (elastisch) {
      auto spanning = [&](const std::optional<double>& sigma, bool overschreden, const std::string& na) {
        w.RunZonderAlinea(overschreden ? rapport::CN(s).In(kleur::Rood).Cursief() : rapport::CN(s))
            << (sigma ? w.G(*sigma, 9, 3) : Rechts(nvt, w.Emacht() ? 10 : 9)) + na;
      };
      // The timber check goes by its fibre flags, because the entered limits are characteristic
      // strengths and not stresses to compare with directly. Otherwise the comparison is strict: a
      // stress equal to its limit stays black, and a limit of 0 colours nothing.
      const bool rood1 = ec5 ? a.VlagMax : (a.SigmaMax && grens[0] > 0 && *a.SigmaMax > grens[0]);
      const bool rood2 = ec5 ? a.VlagMin : (a.SigmaMin && grens[1] < 0 && *a.SigmaMin < grens[1]);
      spanning(a.SigmaMax, rood1, rapport::B(5));
      spanning(a.SigmaMin, rood2, "");
    }
    // 4.3 The unity check.
    w.RunZonderAlinea(gevormd && *a.Unity > 1 ? rapport::CN(s).In(kleur::Rood) : rapport::CN(s))
        << "    " + (gevormd ? rapport::F(*a.Unity, 8, 4) : Rechts(nvt, 8));
    // 4.4 The marks.
    const bool y = a.KnikKip[0], z = a.KnikKip[1], bt = a.KnikKip[2];
    auto merk = [&](const char* t, bool& gezien) {
      w.RunZonderAlinea(rood) << t;
      gezien = true;
    };
    if (y) merk("  (-Y-)", zagY);
    if (z) merk("  (-Z-)", zagZ);
    if (bt) {
      // The third mark has two forms but one flag, and TorsieKnikMaatgevend decides which form is
      // written and which legend line follows.
      if (a.TorsieKnikMaatgevend) merk("  (-T-)", zagT);
      else merk("  (-B-)", zagB);
    }
    // Seven blanks, the width of one mark, keep the columns behind it in place.
    if (!y && !z && !bt) w.RunZonderAlinea(rood) << rapport::B(7);
    // 4.5 Section classes and the governing cause.
    if (!elastisch)
      w.RunZonderAlinea(rapport::CN(s - 1)) << rapport::B(14) + IntToStr(a.KlasseY) + rapport::B(18) + IntToStr(a.KlasseZ) + rapport::B(22) +
                                           IntToStr(a.Code);
    // 4.6 The end of the row.
    w.Ruw(RTFNieuweAlinea(w.Rtf())).Eind();
  }
  // 4.7 The special places between the points (a peak under a point load): in the
  //     extremes, not in the rows.
  for (const TussenAntwoord3D& t : BerekenWaardenInTussenPunten(v, vormMy, vormMz, soort, controle, lopend)) {
    // Only the message and the unity check are taken from a special place here; its stresses and
    // cause code reach the end of the table through `lopend`.
    const PuntAntwoord3D& a = t.Antwoord;
    if (!a.Fout.empty() && meldingen && std::find(meldingen->begin(), meldingen->end(), a.Fout) == meldingen->end())
      meldingen->push_back(a.Fout);
    if (UnityGevormd(a.Unity)) {
      grootste = std::max(grootste, *a.Unity);
      kleinste = std::min(kleinste, *a.Unity);
    } else {
      nietGevormd = true;
    }
  }
  // 5. Extreme stresses, or the legend of the causes.
  if (elastisch) {
    auto waarde = [&](double x, bool leeg) { return leeg ? Rechts(nvt, w.Emacht() ? 10 : 9) : w.G(x, 9, 3); };
    // A running extreme still beyond ±1e27 means that no place supplied a stress on that side, and
    // "n.a." is written in its place.
    const bool geenMin = lopend.SigmaMin >= 1e27, geenMax = lopend.SigmaMax <= -1e27;
    const bool roodMin = !geenMin && grens[1] < 0 && lopend.SigmaMin < grens[1];
    const bool roodMax = !geenMax && grens[0] > 0 && lopend.SigmaMax > grens[0];
    w.RunZonderAlinea(roodMin ? rapport::CN(9).In(kleur::Rood).Vet().Cursief() : rapport::CN(9).Vet())
        << k.T(3281) + waarde(lopend.SigmaMin, geenMin);
    w.RunZonderAlinea(roodMax ? rapport::CN(9).In(kleur::Rood).Vet().Cursief() : rapport::CN(9).Vet())
        << k.T(3282) + waarde(lopend.SigmaMax, geenMax);
    w.Eind();
    w.LegeRegel();
  } else {
    w.Regel(rapport::CN(8).Vet(), k.T(4555));
    // Ten elements let the codes 1..9 serve as index directly. Codes {3, 1, 3} give two lines, 3
    // (text 4558) and then 1 (text 4556): order of first appearance, each once.
    std::array<bool, 10> gezien{};
    for (int code : lopend.Codes)
      if (code >= 1 && code <= 9 && !gezien[static_cast<std::size_t>(code)]) {
        gezien[static_cast<std::size_t>(code)] = true;
        w.Regel(rapport::CN(8), IntToStr(code) + "= " + k.T(kOorzaakTekst[static_cast<std::size_t>(code - 1)]));
      }
    w.LegeRegel();
    w.LegeRegel();
  }
  // 6. The unity extremes: "n.a." when some point had none.
  const bool leeg = nietGevormd || grootste < -1e27;
  auto unity = [&](int tekst, double u) {
    w.RunZonderAlinea(rapport::CN(9).Vet().In(!leeg && u > 1 ? kleur::Rood : kleur::Groen))
        << k.T(tekst) + (leeg ? Rechts(nvt, 8) : rapport::F(u, 8, 4));
  };
  unity(3283, kleinste);
  unity(3284, grootste);
  w.Eind();
  // 8. The timber note.
  if (ec5) w.Regel(rapport::CN(8).Cursief(), k.T(3285));
  // 9. The buckling length ratios of the marked directions.
  if (!m.KnikEigenwaardenBerekenen) {
    // The factors the check itself used go before the entered ones, so the printed ratio fits the
    // unity checks above it.
    const std::array<double, 2> r =
        verhouding ? *verhouding : m.StEig.KnikLengteVerhouding[b - 1];
    // A ratio the engineer did not enter is said to be a default.
    const bool standaardY = KnikVerhoudingGebruikt(m, b, false).standaard;
    const bool standaardZ = KnikVerhoudingGebruikt(m, b, true).standaard;
    if (zagY) w.Regel(rapport::CN(9).Cursief(), k.T(standaardY ? 9063 : 3288) + rapport::F(r[0], 6, 4));
    if (zagZ) w.Regel(rapport::CN(9).Cursief(), k.T(standaardZ ? 9064 : 3289) + rapport::F(r[1], 6, 4));
  }
  // 10. The legend of the marks. A structure that buckles below its design loads
  //     (α_cr < 1) is never called safe against buckling, whatever the points showed.
  const rapport::Opmaak legenda = rapport::CN(s).In(kleur::Rood);
  const double alfaCr = controle.AlfaCr(v.Keuze);
  // α_cr counts here only when the model computes buckling eigenvalues. It withholds the closing
  // line on buckling below and puts a bold red warning there instead.
  const bool knikOnderLast = m.KnikEigenwaardenBerekenen && KniktOnderRekenLast(alfaCr);
  if (elastisch) {
    if (zagY) w.Regel(legenda, k.T(ec5 ? 5218 : 3290));
    if (zagZ) w.Regel(legenda, k.T(ec5 ? 5219 : 3292));
    if (!zagY && !zagZ && (m.KnikControleEC5 || m.KnikControleElastisch) && !knikOnderLast)
      w.AlineaRegel(k.T(5217));
  } else {
    if (zagY) w.Regel(legenda, k.T(3291));
    if (zagZ) w.Regel(legenda, k.T(3293));
    if (zagB) w.Regel(legenda, k.T(3294));
    if (zagT) w.Regel(legenda, k.T(4901));
    if (!zagY && !zagZ && !zagB && !zagT && m.KnikControleEC3 && !knikOnderLast) w.AlineaRegel(k.T(5216));
  }
  if (knikOnderLast) w.Regel(rapport::CN(s).In(kleur::Rood).Vet(), k.T(9266));
  // 11.
  w.LegeRegel();
  // With 0.42 at every point but one that failed, the result is empty and not 0.42, so an
  // incomplete check cannot pass for a complete one.
  if (leeg) return std::nullopt;
  return grootste;
}

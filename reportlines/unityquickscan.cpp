/*
 * Reduces the unity checks collected per case and bar to one governing case per bar, and writes
 * these as a text summary. A UnityMaxima is sized first by Voor, filled through Bewaar while the
 * checks run, and then read by QuickScanRegels, whose rows UnityQuickScanSamenvatting prints.
 * UnityGroter decides in each of these comparisons, so a check that could not be made (NaN)
 * outranks a number from storing up to the overall maximum.
 */
#include "reportlines/unityquickscan.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <sstream>

#include "core/algemeen.h"
#include "core/instellingen.h"
#include "model/model.h"
#include "numbers/format.h"
#include "reportlines/rapportopmaak.h"
#include "reportlines/rapportregels.h"
#include "texts/localizer.h"

// Negative counts are taken as 0 and give empty tables, in which Bewaar then stores nothing.
UnityMaxima UnityMaxima::Voor(int basisGevallen, int combinaties, int staven) {
  UnityMaxima u;
  const std::size_t s = static_cast<std::size_t>(std::max(staven, 0));
  u.Basis.assign(static_cast<std::size_t>(std::max(basisGevallen, 0)), std::vector<double>(s, 0.0));
  u.Combinaties.assign(static_cast<std::size_t>(std::max(combinaties, 0)), std::vector<double>(s, 0.0));
  return u;
}

void UnityMaxima::Bewaar(bool basis, int nummer, int staaf, std::optional<double> waarde) {
  auto& tabel = basis ? Basis : Combinaties;
  if (nummer < 1 || staaf < 1) return;
  const std::size_t c = static_cast<std::size_t>(nummer - 1), s = static_cast<std::size_t>(staaf - 1);
  // The bar index is tested against the row of this case, so the row must be known to exist first;
  // the order of the two tests matters.
  if (c >= tabel.size() || s >= tabel[c].size()) return;
  double& kept = tabel[c][s];
  // The NaN stays because UnityGroter(number, NaN) is false, so a later value for the same bar and
  // case cannot replace it.
  if (!waarde || std::isnan(*waarde)) kept = std::numeric_limits<double>::quiet_NaN();
  else if (UnityGroter(*waarde, kept)) kept = *waarde;
}

// A plain a > b is false as soon as one side is NaN, which would let an unavailable check lose
// silently. Being strict, it also keeps the earlier of two equal values in the loops that use it.
bool UnityGroter(double a, double b) {
  if (std::isnan(a)) return !std::isnan(b);
  return !std::isnan(b) && a > b;
}

std::vector<QuickScanRegel> QuickScanRegels(const UnityMaxima& unity, const QuickScanKeuze& keuze) {
  std::vector<QuickScanRegel> regels;
  if (!keuze.UitvoerStaven) return regels;
  // Case and bar are 1-based here. A number outside the table reads as 0, the same as a case in
  // which nothing was checked.
  auto waarde = [](const std::vector<std::vector<double>>& t, int c, int b) {
    const std::size_t i = static_cast<std::size_t>(c - 1), j = static_cast<std::size_t>(b - 1);
    return c >= 1 && b >= 1 && i < t.size() && j < t[i].size() ? t[i][j] : 0.0;
  };
  // Stands in for a list that was not given, so the loops below simply run zero times. It is
  // static because basisLijst and combLijst may refer to it.
  static const std::vector<int> geen;
  const std::vector<int>& basisLijst = keuze.UitvoerBasisBelastingen ? *keuze.UitvoerBasisBelastingen : geen;
  const std::vector<int>& combLijst = keuze.UitvoerCombinaties ? *keuze.UitvoerCombinaties : geen;
  for (int b : *keuze.UitvoerStaven) {
    double basis = 0, comb = 0;
    int basisNr = 0, combNr = 0;
    // The test on number 0 accepts the first case whatever its value, so a bar with only zeros
    // still names a case instead of "none chosen".
    if (keuze.BasisBelastingenUitvoeren)
      for (int c : basisLijst)
        if (const double v = waarde(unity.Basis, c, b); basisNr == 0 || UnityGroter(v, basis)) basis = v, basisNr = c;
    if (keuze.CombinatiesUitvoeren)
      for (int c : combLijst)
        if (const double v = waarde(unity.Combinaties, c, b); combNr == 0 || UnityGroter(v, comb)) comb = v, combNr = c;
    QuickScanRegel r;
    r.Staaf = b;
    // With 0.80 from base case 2 and 0.80 from combination 1 the row names base case 2; at 0.81
    // the combination would take over. When neither list gave a case, the row ends up with Basis
    // false and Nummer 0.
    if (basisNr != 0 && !(combNr != 0 && UnityGroter(comb, basis))) r.Basis = true, r.Nummer = basisNr, r.Waarde = basis;
    else r.Basis = false, r.Nummer = combNr, r.Waarde = comb;
    regels.push_back(r);
  }
  return regels;
}

namespace {

using rapport::B;
using rapport::CN;
using rapport::E5;
using rapport::F;
using rapport::MSS;
using rapport::Opmaak;
using rapport::TNR;

using Lijnen = rapport::Lijnen;

}  // namespace

std::string UnityQuickScanSamenvatting(const Model& m, const Instellingen& instellingen,
                                       const std::vector<QuickScanRegel>& regels,
                                       const std::function<bool(int staaf, int geval)>& voorgespannen,
                                       const std::string& datum) {
  Lijnen w(instellingen.RTFUitvoer);
  const bool emacht = instellingen.UitvoerEmachtFormaat;
  auto T = [&](int i) { return TResourceLocalizer::Tekst(instellingen.TaalOffset, i); };
  // 1. The head.
  if (instellingen.RTFUitvoer) RTFKoptekst(w.Stroom());
  w.Lijn(MSS(14).In(kleur::Rood).Vet().Onder()) << T(2749) + T(2750);
  w.Eind();
  w.LegeRegel();
  w.Regel(TNR(10), T(387) + std::string(ProgrammaVersie));
  w.AlineaRegel(T(1761) + (datum.empty() ? TijdNu("%Y-%m-%d %H:%M:%S") : datum));
  w.LegeRegel();
  RTFSchrijfTekst(w.Stroom(), instellingen.RTFUitvoer, m.KopTekst);
  w.LegeRegel();
  w.Regel(TNR(14).Vet(), "*** " + T(4789));
  w.OpmaakRegel(TNR(11).In(kleur::Blauw).Vet().Cursief());
  // EC5 is tested first, so it decides the text even when the elastic flag is set as well.
  w.AlineaRegel(T(m.SpanningsControleEC5 ? 843 : m.SpanningsControleElastisch ? 4790 : 842));
  w.OpmaakRegel(CN(10).Vet());
  w.AlineaRegel(T(4791));
  w.Regel(CN(10), "-----------+-----------------+--------------+-------------------");
  // 2. One line per bar.
  auto waarde = [&](double v, bool vet) {
    // NaN must be tested before the colour is chosen: NaN > 1 is false and would come out green. A
    // value of exactly 1 is still green.
    const Opmaak o = vet ? CN(10).Vet() : CN(10);
    if (std::isnan(v)) w.Run(o.In(kleur::Rood)) << B(8) + "n.a.";
    else w.Run(o.In(v > 1 ? kleur::Rood : kleur::Groen)) << (emacht ? E5(v) : F(v, 12, 9));
  };
  for (const QuickScanRegel& r : regels) {
    w.Lijn(CN(10)) << StrInt(r.Staaf, 4) + B(11) + T(r.Basis ? 4792 : 4793) + B(6) + StrInt(r.Nummer, 4) + B(10);
    w.Eind();
    waarde(r.Waarde, false);
    w.Eind();
    // An empty function must not be called, since std::function throws then; hence the test before
    // the call. Combinations never get the note.
    if (r.Basis && voorgespannen && voorgespannen(r.Staaf, r.Nummer))
      w.Regel(CN(9).In(kleur::Blauw).Cursief(), T(5122));
  }
  // 3. The overall maximum: the first bar with the largest value.
  if (!regels.empty()) {
    // Starts at the first row and moves only to a strictly governing one, so rows of 0.7, 0.9 and
    // 0.9 give the second. The pointer stays valid because the rows are not changed here.
    const QuickScanRegel* max = &regels.front();
    for (const QuickScanRegel& r : regels)
      if (UnityGroter(r.Waarde, max->Waarde)) max = &r;
    w.Lijn(CN(10)) << T(5222);
    waarde(max->Waarde, true);
    w.Run(TNR(10)) << ";" + T(347) + IntToStr(max->Staaf);
    w.Eind();
  }
  // 4. The end.
  w.OpmaakRegel(CN(10).Vet());
  w.AlineaRegel("*** " + T(4788));
  // Closes what RTFKoptekst opened under the same setting, and has to come before the text is
  // taken out below.
  if (instellingen.RTFUitvoer) RTFAfsluiten(w.Stroom());
  return w.Inhoud();
}

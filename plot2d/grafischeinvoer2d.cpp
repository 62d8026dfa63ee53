/*
 * Changes the loads in the model for the popups and the drag-copy, and records each change as an
 * edit with the values before and after. Three storages are served: lists per case reached through
 * StaafBelastingLijst, one arbitrary load per bar, and a table of node components. The writing
 * functions check their numbers, open the tables, write, and return the edits as a step. A step
 * given to GrafischeUndoRedo2D::Voeg can later be replayed by Undo and Redo through
 * PasGrafischeStapToe. List edits hold positions that are right only at their own moment, so steps
 * and the edits within them must be replayed in strict order.
 */
#include "plot2d/grafischeinvoer2d.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "geometry/staafgeometrie.h"
#include "loads2d/knoopbelastingtabel.h"
#include "model/model.h"
#include "model/tabellenopmaat.h"
#include "numbers/format.h"
#include "texts/localizer.h"

namespace {

std::size_t GiIndex(int i) { return static_cast<std::size_t>(i); }

// A kind held as a list per base case (the numbers 1 to 7 of the bar-load kinds; the node
// loads are kInvoerKnoopBelasting).
bool GiLijstSoort(int soort) {
  // The range test comes first, so that Gegevens is asked only about numbers from 0 to 255.
  return soort >= 0 && soort <= 255 && Gegevens(static_cast<StaafLastSoort2D>(soort)).opslag == LastOpslag2D::Lijst;
}

// Overwrites a load that already exists at position p, so a new one must be inserted first. Only
// as many values are written as both the kind and `last` have; a shorter vector leaves the
// remaining values as they were.
void GiSchrijfLast(Model& m, const StaafBelastingLijst& lijst, int geval, int p, const GrafischeLast& last) {
  lijst.ZetStaaf(m, geval, p, last.staaf);
  for (int i = 0; i < lijst.AantalWaarden() && i < static_cast<int>(last.waarden.size()); ++i)
    lijst.ZetWaarde(m, geval, p, i, last.waarden[GiIndex(i)]);
  lijst.ZetGlobaal(m, geval, p, last.globaal);
  if (lijst.Soort() == StaafLastSoort2D::Moment) {
    // The plastic mark is stored in the model's moment table and not through the list interface.
    // The case is indexed without a test here, so callers check it and open the list beforehand.
    auto& r = m.StaafMomentBelastingen[GiIndex(geval - 1)];
    if (GiIndex(p - 1) < r.PlastischMoment.size()) r.PlastischMoment[GiIndex(p - 1)] = last.plastisch;
  }
}

/// Appends a load at the end of the case; the edit that did it.
GrafischeWijziging GiVoegToe(Model& m, const StaafBelastingLijst& lijst, int geval, const GrafischeLast& last) {
  // Positions count from 1, so Aantal + 1 is the place just after the last load; with 3 loads the
  // new one gets 4.
  const int p = lijst.Aantal(m, geval) + 1;
  lijst.Invoegen(m, geval, p);
  GiSchrijfLast(m, lijst, geval, p, last);
  GrafischeWijziging w;
  w.op = GrafischeWijziging::Toevoegen;
  w.positie = p;
  w.na = last;
  return w;
}

GrafischeWijziging GiVerwijder(Model& m, const StaafBelastingLijst& lijst, int geval, int p) {
  GrafischeWijziging w;
  w.op = GrafischeWijziging::Verwijderen;
  w.positie = p;
  // Read before the removal: afterwards position p belongs to the next load or to none, and undo
  // would have nothing to put back.
  w.voor = LeesGrafischeLast(m, lijst, geval, p);
  lijst.Verwijderen(m, geval, p);
  return w;
}

// Called by the writing functions before they touch the model, so a wrong case throws with nothing
// changed.
void GiGevalBestaat(const Model& m, int geval) {
  if (geval < 1 || geval > m.AantalBasisBelastingen) throw std::out_of_range("base load case " + std::to_string(geval));
}

GrafischeLast GiWillekeurigeLast(const Model& m, int geval, int staaf) {
  GrafischeLast l;
  l.staaf = staaf;
  l.globaal = WillekeurigGlobaal(m, geval, staaf);
  // Slot 0 holds the angle, and pair k takes slots 2k - 1 (place) and 2k (value). Pair 1 is in 1
  // and 2, and pair 10 in 19 and 20, hence 21 slots. GiZetWillekeurigeLast reads the same layout.
  l.waarden.resize(21);
  l.waarden[0] = WillekeurigeHoek(m, geval, staaf);
  for (int k = 1; k <= kWillekeurigeParen; ++k) {
    l.waarden[GiIndex(2 * k - 1)] = WillekeurigePlaats(m, geval, staaf, k);
    l.waarden[GiIndex(2 * k)] = WillekeurigeWaarde(m, geval, staaf, k);
  }
  return l;
}

void GiZetWillekeurigeLast(Model& m, int geval, int staaf, const GrafischeLast& l) {
  OpenWillekeurigeBelastingen(m);
  ZetWillekeurigGlobaal(m, geval, staaf, l.globaal);
  // Values that `l` does not have are written as 0, here and in the pairs below, so a load with an
  // empty vector clears the bar's numbers instead of leaving old ones behind.
  ZetWillekeurigeHoek(m, geval, staaf, l.waarden.empty() ? 0.0 : l.waarden[0]);
  for (int k = 1; k <= kWillekeurigeParen; ++k) {
    ZetWillekeurigePlaats(m, geval, staaf, k, GiIndex(2 * k - 1) < l.waarden.size() ? l.waarden[GiIndex(2 * k - 1)] : 0.0);
    ZetWillekeurigeWaarde(m, geval, staaf, k, GiIndex(2 * k) < l.waarden.size() ? l.waarden[GiIndex(2 * k)] : 0.0);
  }
  // Comes last because it has to see the values just written.
  WillekeurigeAanwezigBijwerken(m);
}

double GiKnoopWaarde(const Model& m, int geval, int index) {
  // A case or entry outside the table reads as 0, so a node without stored loads looks the same as
  // an unloaded one.
  if (geval < 1 || GiIndex(geval - 1) >= m.KnoopBelastingen.size()) return 0;
  const auto& r = m.KnoopBelastingen[GiIndex(geval - 1)];
  return GiIndex(index) < r.size() ? r[GiIndex(index)] : 0.0;
}

void GiZetKnoopWaarde(Model& m, int geval, int index, double w) {
  // The table is opened before it is indexed by case. The case itself must have been checked by
  // the caller; an entry past the end of the row is ignored.
  OpenKnoopBelastingTabel(m);
  auto& r = m.KnoopBelastingen[GiIndex(geval - 1)];
  if (GiIndex(index) < r.size()) r[GiIndex(index)] = w;
}

double GiLengteTussenEinden(const Model& m, int s) {
  int ni = 0, nj = 0;
  double XI = 0, YI = 0, XJ = 0, YJ = 0;
  StaafEindCoordinaten2D(m, s, ni, nj, XI, YI, XJ, YJ);
  return std::hypot(XJ - XI, YJ - YI);
}

}  // namespace

GrafischeLast LeesGrafischeLast(const Model& m, const StaafBelastingLijst& lijst, int geval, int p) {
  GrafischeLast l;
  l.staaf = lijst.Staaf(m, geval, p);
  for (int i = 0; i < lijst.AantalWaarden(); ++i) l.waarden.push_back(lijst.Waarde(m, geval, p, i));
  // A kind without the flag gets false here, overriding the default true of GrafischeLast.
  l.globaal = lijst.HeeftGlobaal() ? lijst.Globaal(m, geval, p) : false;
  if (lijst.Soort() == StaafLastSoort2D::Moment && geval >= 1 && GiIndex(geval - 1) < m.StaafMomentBelastingen.size()) {
    const auto& r = m.StaafMomentBelastingen[GiIndex(geval - 1)];
    l.plastisch = GiIndex(p - 1) < r.PlastischMoment.size() && r.PlastischMoment[GiIndex(p - 1)];
  }
  return l;
}

std::vector<int> LastenOpStaaf(const Model& m, const StaafBelastingLijst& lijst, int geval, int staaf) {
  std::vector<int> p;
  for (int i = 1; i <= lijst.Aantal(m, geval); ++i)
    if (lijst.Staaf(m, geval, i) == staaf) p.push_back(i);
  return p;
}

bool PopupWaardenGevuld(StaafLastSoort2D soort, const std::vector<double>& w) {
  const auto v = [&w](std::size_t i) { return i < w.size() ? w[i] : 0.0; };
  switch (soort) {
    case StaafLastSoort2D::Verdeeld: return v(0) != 0 || v(1) != 0;
    // Slots 0 and 2 of a block are its places and do not count as a load: {2, 0, 3, 0} is empty,
    // while {2, 5, 3, 0} is filled.
    case StaafLastSoort2D::Blok: return v(1) != 0 || v(3) != 0;
    case StaafLastSoort2D::Temperatuur: return v(0) != 0 || v(1) != 0;
    case StaafLastSoort2D::Driehoek:
    case StaafLastSoort2D::Punt:
    case StaafLastSoort2D::Moment:
    case StaafLastSoort2D::EigenGewicht:
    case StaafLastSoort2D::Willekeurig: return v(1) != 0;
  }
  return v(1) != 0;
}

std::string PopupPositieFout(StaafLastSoort2D soort, const std::vector<double>& w, double lengte, int taalOffset) {
  const auto T = [taalOffset](int n) { return TResourceLocalizer::Tekst(taalOffset, n); };
  // The far end is excluded: on a bar of length 5, place 0 fits and place 5 is refused.
  const auto binnen = [lengte](double x) { return x >= 0 && x < lengte; };
  const auto v = [&w](std::size_t i) { return i < w.size() ? w[i] : 0.0; };
  switch (soort) {
    case StaafLastSoort2D::Blok:
      if (!binnen(v(0))) return T(1896);
      if (!binnen(v(2))) return T(1897);
      // Reached only when both places lie on the bar, so a place outside is reported before a
      // wrong order. Equal places pass.
      if (v(2) < v(0)) return "Xj < Xi";
      return "";
    case StaafLastSoort2D::Driehoek:
    case StaafLastSoort2D::Punt: return binnen(v(0)) ? "" : T(1974);
    case StaafLastSoort2D::Moment: return binnen(v(0)) ? "" : T(2085);
    case StaafLastSoort2D::Verdeeld:
    case StaafLastSoort2D::Temperatuur:
    case StaafLastSoort2D::EigenGewicht:
    case StaafLastSoort2D::Willekeurig: return "";
  }
  return "";
}

GrafischeStap PopupOK(Model& m, StaafLastSoort2D soort, int geval, int staaf, int positie, bool verwijder,
                      const std::vector<double>& waarden, bool globaal) {
  GiGevalBestaat(m, geval);
  if (staaf < 1 || staaf > m.AantalStaven) throw std::out_of_range("bar " + std::to_string(staaf));
  const auto lijst = MaakStaafBelastingLijst(soort);
  lijst->Open(m);
  GrafischeStap stap;
  // The position must still be a load of this bar (a table may have changed the case).
  if (positie > 0 && lijst->Staaf(m, geval, positie) != staaf) return stap;
  // Handled before the test on filled values, so that a load can be deleted whatever the fields
  // contain. On the "Add" tab there is nothing to delete and the step stays empty.
  if (verwijder) {
    if (positie > 0) stap.push_back(GiVerwijder(m, *lijst, geval, positie));
    return stap;
  }
  if (!PopupWaardenGevuld(soort, waarden)) return stap;
  GrafischeLast last;
  last.staaf = staaf;
  last.waarden = waarden;
  // Brings the vector to the exact count of the kind, dropping extra values and padding with 0, so
  // the recorded edit holds what is written.
  last.waarden.resize(GiIndex(lijst->AantalWaarden()), 0.0);
  last.globaal = lijst->HeeftGlobaal() ? globaal : false;
  if (positie == 0) {
    stap.push_back(GiVoegToe(m, *lijst, geval, last));
  } else {
    GrafischeWijziging w;
    w.op = GrafischeWijziging::Vervangen;
    w.positie = positie;
    // The old load must be read before GiSchrijfLast overwrites it, since undo restores from this
    // copy.
    w.voor = LeesGrafischeLast(m, *lijst, geval, positie);
    w.na = last;
    GiSchrijfLast(m, *lijst, geval, positie, last);
    stap.push_back(w);
  }
  return stap;
}

GrafischeStap KopieerNaarStaven(Model& m, StaafLastSoort2D soort, int geval, int staaf, int positie,
                                const std::vector<double>& waarden, bool globaal, const std::vector<int>& staven) {
  // All bars are checked before the first write; a wrong number found halfway would leave loads in
  // the model with no step to undo them.
  for (int s : staven)
    if (s < 1 || s > m.AantalStaven) throw std::out_of_range("bar " + std::to_string(s));
  GrafischeStap stap = PopupOK(m, soort, geval, staaf, positie, false, waarden, globaal);
  // Nothing written on the clicked bar (a stale position or only zeros) means nothing is copied
  // either.
  if (stap.empty()) return stap;
  const auto lijst = MaakStaafBelastingLijst(soort);
  // Copies start from the load as PopupOK recorded it, with the vector already sized and the flag
  // adjusted to the kind.
  GrafischeLast last = stap.front().na;
  for (int s : staven) {
    if (s == staaf) continue;
    last.staaf = s;
    stap.push_back(GiVoegToe(m, *lijst, geval, last));
  }
  return stap;
}

GrafischeStap VerwijderVanStaven(Model& m, StaafLastSoort2D soort, int geval, int staaf,
                                 const std::vector<int>& staven) {
  GiGevalBestaat(m, geval);
  for (int s : staven)
    if (s < 1 || s > m.AantalStaven) throw std::out_of_range("bar " + std::to_string(s));
  const auto lijst = MaakStaafBelastingLijst(soort);
  lijst->Open(m);
  GrafischeStap stap;
  // From the end, so that every edit's position is the one it had when it was made.
  for (int p = lijst->Aantal(m, geval); p >= 1; --p) {
    // With loads on bars 4, 7, 4 and bar 4 in the list, positions 3 and then 1 are removed. Undo
    // runs backwards, inserting at 1 and then at 3, which gives 4, 7, 4 again.
    const int s = lijst->Staaf(m, geval, p);
    if (s != staaf && std::find(staven.begin(), staven.end(), s) != staven.end())
      stap.push_back(GiVerwijder(m, *lijst, geval, p));
  }
  return stap;
}

std::string WillekeurigeRijenFout(const std::array<double, 10>& plaats, const std::array<double, 10>& waarde,
                                  double lengte, bool emacht, int taalOffset) {
  const auto T = [taalOffset](int n) { return TResourceLocalizer::Tekst(taalOffset, n); };
  for (int k = 1; k <= 10; ++k) {
    const double x = plaats[GiIndex(k - 1)];
    if (x < 0) return T(1366) + std::to_string(k) + T(1367);
    // A place exactly at the end of the bar passes here, unlike in PopupPositieFout.
    if (x > lengte)
      return T(1366) + std::to_string(k) + T(1368) +
             (emacht ? FormatFloat(" 0.000E+00;-0.000E+00", lengte) : StrFixed(lengte, 10, 3)) + T(1369);
  }
  int inGebruik = 0;
  // A row counts as used when its place or its value is non-zero. No used row at all is accepted,
  // because that is how a load is removed.
  for (int k = 0; k < 10; ++k) inGebruik += plaats[GiIndex(k)] != 0 || waarde[GiIndex(k)] != 0;
  if (inGebruik == 1) return T(1370);
  // Each place is compared with the row just before it, and a place of 0 is skipped. So 1, 3, 2 is
  // refused, whereas 1, 1 and 1, 3, 0 pass.
  for (int k = 1; k < 10; ++k)
    if (plaats[GiIndex(k)] > 0 && plaats[GiIndex(k)] < plaats[GiIndex(k - 1)]) return T(1371);
  return "";
}

GrafischeStap SchrijfWillekeurigeBelasting(Model& m, int geval, int staaf, double hoek, bool globaal,
                                           const std::array<double, 10>& plaats,
                                           const std::array<double, 10>& waarde) {
  GiGevalBestaat(m, geval);
  if (staaf < 1 || staaf > m.AantalStaven) throw std::out_of_range("bar " + std::to_string(staaf));
  OpenWillekeurigeBelastingen(m);
  GrafischeWijziging w;
  w.op = GrafischeWijziging::Vervangen;
  w.positie = staaf;
  // Taken after the tables are opened and before the new load is written, so the edit keeps the
  // bar's old load in full.
  w.voor = GiWillekeurigeLast(m, geval, staaf);
  GrafischeLast na;
  na.staaf = staaf;
  na.globaal = globaal;
  na.waarden.assign(21, 0.0);
  bool leeg = true;
  for (int k = 1; k <= 10; ++k) {
    na.waarden[GiIndex(2 * k - 1)] = plaats[GiIndex(k - 1)];
    na.waarden[GiIndex(2 * k)] = waarde[GiIndex(k - 1)];
    leeg = leeg && plaats[GiIndex(k - 1)] == 0 && waarde[GiIndex(k - 1)] == 0;
  }
  na.waarden[0] = leeg ? 0.0 : hoek;  // all rows 0: the bar's load is removed
  w.na = na;
  GiZetWillekeurigeLast(m, geval, staaf, na);
  return {w};
}

GrafischeStap ZetKnoopBelastingen(Model& m, int geval, int knoop, int richting, double waarde,
                                  const std::vector<int>& knopen) {
  GiGevalBestaat(m, geval);
  if (richting < 0 || richting > 2) throw std::out_of_range("direction " + std::to_string(richting));
  if (knoop < 1 || knoop > m.AantalKnopen) throw std::out_of_range("node " + std::to_string(knoop));
  // The whole list is checked before `zet` writes anything, so a bad node number leaves the table
  // unchanged.
  for (int k : knopen)
    if (k < 1 || k > m.AantalKnopen) throw std::out_of_range("node " + std::to_string(k));
  OpenKnoopBelastingTabel(m);
  GrafischeStap stap;
  const auto zet = [&](int k) {
    GrafischeWijziging w;
    // Three entries per node: node 4 with direction 2 gives 3 * 3 + 2 = 11. The operation keeps
    // its default, Vervangen, because entries are never inserted or removed.
    w.positie = 3 * (k - 1) + richting;
    w.voor.staaf = w.na.staaf = k;
    w.voor.waarden = {GiKnoopWaarde(m, geval, w.positie)};
    w.na.waarden = {waarde};
    GiZetKnoopWaarde(m, geval, w.positie, waarde);
    stap.push_back(w);
  };
  zet(knoop);
  // A node named twice gets two edits, the second with the new value as its "before"; undoing in
  // reverse order still ends at the original value.
  for (int k : knopen)
    if (k != knoop) zet(k);
  return stap;
}

bool GelijkeStaafLengte(const Model& m, StaafLastSoort2D soort, int s, int t) {
  if (soort == StaafLastSoort2D::Verdeeld || soort == StaafLastSoort2D::Temperatuur) return true;
  const double l1 = GiLengteTussenEinden(m, s), l2 = GiLengteTussenEinden(m, t);
  // Two bars without length count as equal; the division below would be 0 / 0.
  if (l1 + l2 == 0) return true;
  // Dividing by the sum makes the limit roughly 2 % of one bar's length: 5.00 and 5.05 give 0.05 /
  // 10.05 = 0.005 and pass, 5.0 and 5.2 give 0.2 / 10.2 = 0.02 and fail.
  return std::fabs(l2 - l1) / std::fabs(l2 + l1) < 0.01;
}

GrafischeStap PlakStaafBelastingen(Model& m, StaafLastSoort2D soort, int geval, int s, int t) {
  GiGevalBestaat(m, geval);
  if (s < 1 || s > m.AantalStaven || t < 1 || t > m.AantalStaven) throw std::out_of_range("bar");
  GrafischeStap stap;
  if (soort == StaafLastSoort2D::Willekeurig) {
    OpenWillekeurigeBelastingen(m);
    GrafischeLast bron = GiWillekeurigeLast(m, geval, s);
    bool iets = false;
    // Starts at 1 to leave out the angle, which is no load by itself.
    for (std::size_t i = 1; i < bron.waarden.size(); ++i) iets = iets || bron.waarden[i] != 0;
    if (!iets) return stap;
    GrafischeWijziging w;
    w.op = GrafischeWijziging::Vervangen;
    w.positie = t;
    // Bar t has only one arbitrary load, so the paste overwrites it; its old content is saved
    // first.
    w.voor = GiWillekeurigeLast(m, geval, t);
    bron.staaf = t;
    w.na = bron;
    GiZetWillekeurigeLast(m, geval, t, bron);
    stap.push_back(w);
    return stap;
  }
  const auto lijst = MaakStaafBelastingLijst(soort);
  lijst->Open(m);
  // The positions are gathered before anything is appended. Appending at the end leaves them
  // valid, and with s equal to t the new copies are not copied again.
  for (int p : LastenOpStaaf(m, *lijst, geval, s)) {
    // The copy takes over everything but the bar number, including the places and, for moments,
    // the plastic mark.
    GrafischeLast l = LeesGrafischeLast(m, *lijst, geval, p);
    l.staaf = t;
    stap.push_back(GiVoegToe(m, *lijst, geval, l));
  }
  return stap;
}

std::string GeenKopieTekst(StaafLastSoort2D soort, int geval, int taalOffset) {
  const auto T = [taalOffset](int n) { return TResourceLocalizer::Tekst(taalOffset, n); };
  switch (soort) {
    case StaafLastSoort2D::Verdeeld: return T(4092) + (geval == 1 ? T(4110) : "");
    case StaafLastSoort2D::Blok: return T(4106);
    case StaafLastSoort2D::Driehoek: return T(4093);
    case StaafLastSoort2D::Punt: return T(4107);
    case StaafLastSoort2D::Moment: return T(4108);
    case StaafLastSoort2D::Temperatuur: return T(4094);
    case StaafLastSoort2D::Willekeurig: return T(4109);
    case StaafLastSoort2D::EigenGewicht: break;  // entered nowhere, so never copied
  }
  return "";
}

GrafischeStap PlakKnoopBelastingen(Model& m, int geval, int s, int t) {
  GiGevalBestaat(m, geval);
  if (s < 1 || s > m.AantalKnopen || t < 1 || t > m.AantalKnopen) throw std::out_of_range("node");
  GrafischeStap stap;
  bool iets = false;
  for (int d = 0; d < 3; ++d) iets = iets || GiKnoopWaarde(m, geval, 3 * (s - 1) + d) != 0;
  if (!iets) return stap;
  // Zero components are written too, so t ends up equal to s: {0, -10, 0} pasted on {5, 0, 0}
  // gives {0, -10, 0}. Each call adds one edit, and together the three form one step.
  for (int d = 0; d < 3; ++d) {
    const GrafischeStap een = ZetKnoopBelastingen(m, geval, t, d, GiKnoopWaarde(m, geval, 3 * (s - 1) + d));
    stap.insert(stap.end(), een.begin(), een.end());
  }
  return stap;
}

void PasGrafischeStapToe(Model& m, int soort, int geval, const GrafischeStap& stap, bool terug) {
  // Replaying ignores a case that no longer exists, where the input functions would throw.
  if (geval < 1 || geval > m.AantalBasisBelastingen) return;
  const auto pas = [&](const GrafischeWijziging& w) {
    // Undo writes the values before the edit and redo those after it; the rest of the lambda
    // serves both directions.
    const GrafischeLast& waarde = terug ? w.voor : w.na;
    if (soort == kInvoerKnoopBelasting) {
      if (w.positie >= 0 && w.positie < 3 * m.AantalKnopen && !waarde.waarden.empty())
        GiZetKnoopWaarde(m, geval, w.positie, waarde.waarden[0]);
      return;
    }
    if (soort == static_cast<int>(StaafLastSoort2D::Willekeurig)) {
      if (w.positie >= 1 && w.positie <= m.AantalStaven) GiZetWillekeurigeLast(m, geval, w.positie, waarde);
      return;
    }
    if (!GiLijstSoort(soort)) return;
    const auto lijst = MaakStaafBelastingLijst(static_cast<StaafLastSoort2D>(soort));
    lijst->Open(m);
    const int n = lijst->Aantal(m, geval);
    const int p = w.positie;
    // What the edit did, undone or done again.
    GrafischeWijziging::Soort op = w.op;
    // Undoing turns an addition into a removal and the reverse. A replacement stays a replacement
    // and differs only in the values used.
    if (terug && op == GrafischeWijziging::Toevoegen) op = GrafischeWijziging::Verwijderen;
    else if (terug && w.op == GrafischeWijziging::Verwijderen) op = GrafischeWijziging::Toevoegen;
    switch (op) {
      case GrafischeWijziging::Toevoegen:
        // Never a load without a bar.
        if (p >= 1 && p <= n + 1 && waarde.staaf >= 1 && waarde.staaf <= m.AantalStaven) {
          // The insertion makes room at p, moving no load when p is n + 1, and only then can the
          // values be written there.
          lijst->Invoegen(m, geval, p);
          GiSchrijfLast(m, *lijst, geval, p, waarde);
        }
        break;
      case GrafischeWijziging::Verwijderen:
        if (p >= 1 && p <= n) lijst->Verwijderen(m, geval, p);
        break;
      case GrafischeWijziging::Vervangen:
        if (p >= 1 && p <= n && waarde.staaf >= 1 && waarde.staaf <= m.AantalStaven) GiSchrijfLast(m, *lijst, geval, p, waarde);
        break;
    }
  };
  // Undo must start at the last edit: after loads were appended at 4 and 5, removing 5 first
  // leaves 4 still pointing at its own load.
  if (terug)
    for (auto it = stap.rbegin(); it != stap.rend(); ++it) pas(*it);
  else
    for (const auto& w : stap) pas(w);
}

void GrafischeUndoRedo2D::Voeg(int soort, int geval, GrafischeStap stap) {
  // An input that changed nothing must not cost the user the steps that can still be redone.
  if (stap.empty()) return;
  Lijst& l = lijsten_[{soort, geval}];
  // Steps below `top` can be undone, those from `top` on redone. With 3 steps of which 2 are
  // undone, `top` is 1: the list is cut to 1, the new step becomes the second and `top` is 2.
  l.stappen.resize(GiIndex(l.top));
  l.stappen.push_back(std::move(stap));
  l.top = static_cast<int>(l.stappen.size());
}

bool GrafischeUndoRedo2D::Undo(Model& m, int soort, int geval) {
  // Uses find, since operator[] would create an empty list for every kind and case asked about.
  auto it = lijsten_.find({soort, geval});
  if (it == lijsten_.end() || it->second.top == 0) return false;
  Lijst& l = it->second;
  // `top` points one past the last applied step, so it is lowered first and then indexes the step
  // to undo. True is returned even when edits in that step no longer fit and were skipped.
  --l.top;
  PasGrafischeStapToe(m, soort, geval, l.stappen[GiIndex(l.top)], true);
  MaakTabellenOpMaat(m);
  return true;
}

bool GrafischeUndoRedo2D::Redo(Model& m, int soort, int geval) {
  auto it = lijsten_.find({soort, geval});
  if (it == lijsten_.end() || it->second.top >= static_cast<int>(it->second.stappen.size())) return false;
  Lijst& l = it->second;
  // Here `top` already indexes the step to redo, and is raised only after the step has been
  // applied.
  PasGrafischeStapToe(m, soort, geval, l.stappen[GiIndex(l.top)], false);
  MaakTabellenOpMaat(m);
  ++l.top;
  return true;
}

bool GrafischeUndoRedo2D::KanUndo(int soort, int geval) const {
  const auto it = lijsten_.find({soort, geval});
  return it != lijsten_.end() && it->second.top > 0;
}

bool GrafischeUndoRedo2D::KanRedo(int soort, int geval) const {
  const auto it = lijsten_.find({soort, geval});
  // Steps at or above `top` have been undone and are still waiting; when `top` equals the size
  // there are none.
  return it != lijsten_.end() && it->second.top < static_cast<int>(it->second.stappen.size());
}

/*
 * Turns the field texts of a range generator into values on a run of bars. A 2D generation fits
 * the two bar numbers to the frame, tests each value on its own and writes the accepted ones into
 * the per-bar tables of m.StEig. The 3D limit stresses pass the stricter ControleerBereik and
 * write nothing after a refusal. Refusals come back as texts in the language of taalOffset; van
 * and tot carry the range from the check to the writing loop.
 */
#include "barprops/bereikgenerator.h"

#include <algorithm>

#include "barprops/staafeigenschapgenerator.h"
#include "barprops/staafeigenschappen2d.h"
#include "core/algemeen.h"
#include "model/model.h"
#include "model/modeltypes.h"
#include "numbers/format.h"
#include "numbers/getalveld.h"
#include "numbers/tabelcellen.h"
#include "texts/localizer.h"

namespace {

std::string BerT(int taalOffset, int n) { return TResourceLocalizer::Tekst(taalOffset, n); }

/// A bar number field: digits with blanks around them; anything else counts as 0.
int BereikNummer(const std::string& tekst) {
  int n = 0;
  // 0 lies below bar 1, so ControleerBereik refuses an unreadable first number with the same text
  // as a typed 0.
  if (!LeesNummerCel(tekst, n)) return 0;
  return n;
}

/// One value of a range generator: its field text, the test it must pass, the refusal and
/// what it is called when its text is no number.
struct BereikVeld {
  const std::string* tekst;
  bool (*goed)(double);
  int weigering;   // text shown when `goed` fails
  int weigering2;  // a second refusal (Poisson's ratio below 0), 0 none
  int kop;         // the field's caption
};

bool NietNegatief(double x) { return x >= 0; }
bool NietPositief(double x) { return x <= 0; }
bool Poisson(double x) { return x <= 0.5; }

}  // namespace

// The tests do not exclude each other: with 3 bars, first 5 and last 2 give both 3159 and 3161.
// Two empty fields read as 0 and 0 and give only 3158, since the last is not below the first.
std::vector<std::string> ControleerBereik(const std::string& eerste, const std::string& laatste, int aantalStaven,
                                          int taalOffset, int& van, int& tot) {
  std::vector<std::string> f;
  van = BereikNummer(eerste);
  tot = BereikNummer(laatste);
  const std::string N = IntToStr(aantalStaven);
  if (van < 1) f.push_back(BerT(taalOffset, 3158));
  if (van > aantalStaven) f.push_back(BerT(taalOffset, 3159) + N + BerT(taalOffset, 3160));
  if (tot < van) f.push_back(BerT(taalOffset, 3161));
  if (tot > aantalStaven) f.push_back(BerT(taalOffset, 3162) + N + BerT(taalOffset, 3160));
  return f;
}

std::vector<std::string> BereikVanStaven2D(const std::string& eerste, const std::string& laatste, int aantalStaven,
                                           int taalOffset, bool dwarskracht, int& van, int& tot) {
  std::vector<std::string> f;
  const auto nummer = [&](const std::string& tekst, int kop, int& n) {
    n = 0;
    if (Bijgesneden(tekst).empty()) return;  // an empty field is 0
    if (!ParseInteger(tekst, n)) f.push_back(VeldFoutTekst(taalOffset, Bijgesneden(BerT(taalOffset, kop)), tekst, true));
  };
  nummer(eerste, dwarskracht ? 944 : 1139, van);
  nummer(laatste, dwarskracht ? 945 : 1140, tot);
  // Below 1 the first bar, above the count either bar; a last bar below 0 is bar 1, of 0 none.
  if (van < 1) van = 1;
  if (tot < 0) tot = 1;
  // With 5 bars, 0 to 9 becomes 1 to 5, and 7 to 9 becomes 5 to 5. An empty last field stays 0 and
  // gives 1 to 0, for which the writing loop does not run.
  van = std::min(van, aantalStaven);
  tot = std::min(tot, aantalStaven);
  // In a model of 0 bars the limits above leave 0 to 0, which a loop would take as one bar; 1 to 0
  // is empty.
  if (aantalStaven < 1) van = 1, tot = 0;
  return f;
}

std::vector<std::string> GenereerBereik2D(Model& m, BereikSoort soort, const BereikInvoer& in, int taalOffset,
                                          int& aantal, std::set<int>* staven) {
  aantal = 0;
  int van = 0, tot = 0;
  std::vector<std::string> f = BereikVanStaven2D(in.eerste, in.laatste, m.AantalStaven, taalOffset,
                                                 soort == BereikSoort::Dwarskracht, van, tot);
  // A bar number that cannot be read: the range is unknown, and nothing is written.
  if (!f.empty()) return f;

  std::vector<BereikVeld> velden;
  const auto& w = in.waarden;
  // The place of an entry in the list is the k that picks its target element in the writing loop,
  // so the order must stay that of waarden.
  switch (soort) {
    case BereikSoort::Spanningen:
      velden = {{&w[0], NietNegatief, 1252, 0, 1257},
                {&w[1], NietNegatief, 1253, 0, 1258},
                {&w[2], NietNegatief, 1254, 0, 857},
                {&w[3], NietPositief, 1255, 0, 858}};
      break;
    case BereikSoort::Dwarskracht:
      // Poisson's ratio is bounded on both sides: 0.6 fails the test and gives 966, while -0.1
      // would pass it and is caught by the second refusal, 967. Both 0 and 0.5 are taken.
      velden = {{&w[0], NietNegatief, 965, 0, 861}, {&w[1], Poisson, 966, 967, 964}};
      break;
    case BereikSoort::Wapening:
      velden = {{&w[0], NietNegatief, 1134, 0, 1141},
                {&w[1], NietNegatief, 1135, 0, 1143},
                {&w[2], NietNegatief, 1136, 0, 803},
                {&w[3], NietNegatief, 1137, 0, 804}};
      break;
  }
  // Each value by itself: a refused one is said and not written, the others are.
  std::vector<double> x(velden.size(), 0.0);
  std::vector<bool> aanvaard(velden.size(), false);
  for (std::size_t k = 0; k < velden.size(); ++k) {
    const BereikVeld& v = velden[k];
    if (!LeesGetalVeld(*v.tekst, x[k])) {
      f.push_back(VeldFoutTekst(taalOffset, BerT(taalOffset, v.kop), *v.tekst));
      continue;
    }
    if (v.weigering2 != 0 && x[k] < 0)
      f.push_back(BerT(taalOffset, v.weigering2));
    else if (!v.goed(x[k]))
      f.push_back(BerT(taalOffset, v.weigering));
    else
      aanvaard[k] = true;
  }
  // Without an accepted value the loop below would still grow the tables and count bars that got
  // nothing.
  if (std::find(aanvaard.begin(), aanvaard.end(), true) == aanvaard.end()) return f;

  // Element `e` of `r` takes value `k` when it was accepted.
  const auto zet = [&](std::vector<double>& r, std::size_t e, std::size_t k) {
    if (aanvaard[k]) r[e] = x[k];
  };
  TStEig& s = m.StEig;
  for (int b = van; b <= tot; ++b) {
    const std::size_t i = tabelindex::Ix(b - 1);
    if (soort == BereikSoort::Wapening) {
      // Reinforced-concrete data belong to bars described by their dimensions.
      if (b < static_cast<int>(s.PrismatischeStaaf.size()) && s.PrismatischeStaaf[tabelindex::Ix(b)]) continue;
      if (s.StaafGewapendbeton.size() <= i) s.StaafGewapendbeton.resize(i + 1);
      std::vector<double>& r = s.StaafGewapendbeton[i];
      if (r.size() < 5) r.resize(5, 0.0);
      // Value k goes to element k + 1 and element 0 is left alone, hence the five places.
      for (std::size_t k = 0; k < 4; ++k) zet(r, k + 1, k);
    } else {
      if (s.SE.size() <= i) s.SE.resize(i + 1);
      std::vector<double>& r = s.SE[i];
      if (r.size() < 12) r.resize(12, 0.0);
      if (soort == BereikSoort::Spanningen) {
        zet(r, 4, 0), zet(r, 5, 1), zet(r, 8, 2), zet(r, 9, 3);
      } else {
        zet(r, 6, 0), zet(r, 7, 1);
      }
    }
    if (staven) staven->insert(b);
    ++aantal;
  }
  return f;
}

// Metric models get 50 in millimetres or 0.05 in metres; the others 50 / 304.8 = 0.164 in feet or
// 50 / 25.4 = 1.969 in inches.
double StandaardDekking(const TEenheden& e) {
  if (e[0] == 1) return e[1] == 2 || e[1] == 4 ? 50.0 : 0.05;
  return e[1] == 2 ? 50.0 / 304.8 : 50.0 / 25.4;
}

std::array<std::string, 4> BereikStandaard(const Model& m, BereikSoort soort, int taalOffset) {
  std::array<std::string, 4> w;
  if (m.AantalStaven < 1) return w;
  auto cel = [&](Tabel2D t, int kol) { return Bijgesneden(CelTekst2D(m, t, 1, kol, taalOffset)); };
  switch (soort) {
    case BereikSoort::Spanningen:
      w = {cel(Tabel2D::Spanningen, 1), cel(Tabel2D::Spanningen, 2), cel(Tabel2D::Spanningen, 4),
           cel(Tabel2D::Spanningen, 5)};
      break;
    case BereikSoort::Dwarskracht:
      w = {cel(Tabel2D::Dwarskracht, 1), cel(Tabel2D::Dwarskracht, 2), "", ""};
      break;
    case BereikSoort::Wapening: {
      const auto& p = m.StEig.PrismatischeStaaf;
      // Bar 1 is element 1 here, hence the test for more than one element.
      if (p.size() > 1 && p[1]) {
        const std::string dekking = FloatToStrF(StandaardDekking(m.Eenheden), FloatFormat::General, 4, 0);
        w = {"35", "500", dekking, dekking};
      } else {
        w = {cel(Tabel2D::Wapening, 1), cel(Tabel2D::Wapening, 2), cel(Tabel2D::Wapening, 3),
             cel(Tabel2D::Wapening, 4)};
      }
      break;
    }
  }
  return w;
}

std::vector<std::string> GenereerSpanningen3D(Model& m, const std::string& eerste, const std::string& laatste,
                                              const std::string& trek, const std::string& druk, int taalOffset,
                                              int& aantal, std::set<int>* staven) {
  aantal = 0;
  int van = 0, tot = 0;
  std::vector<std::string> f = ControleerBereik(eerste, laatste, m.AantalStaven, taalOffset, van, tot);
  // An empty stress is not written: each bar keeps its own (not a 0 that its check refuses).
  const bool metTrek = !Bijgesneden(trek).empty(), metDruk = !Bijgesneden(druk).empty();
  // Both start at 0, so a field left empty passes its sign test below.
  double t = 0, d = 0;
  if (metTrek && !LeesGetalVeld(trek, t))
    f.push_back(VeldFoutTekst(taalOffset, BerT(taalOffset, 857), trek));
  else if (t < 0)
    f.push_back(BerT(taalOffset, 3163));
  if (metDruk && !LeesGetalVeld(druk, d))
    f.push_back(VeldFoutTekst(taalOffset, BerT(taalOffset, 858), druk));
  else if (d > 0)
    f.push_back(BerT(taalOffset, 3164));
  if (!f.empty()) return f;
  auto& s = m.StEig.MaxMinSpanningen3D;
  // The checks have established 1 ≤ van ≤ tot ≤ AantalStaven, so this length covers every index of
  // the loop.
  if (s.size() < tabelindex::Ix(m.AantalStaven)) s.resize(tabelindex::Ix(m.AantalStaven));
  for (int b = van; b <= tot; ++b) {
    auto& paar = s[tabelindex::Ix(b - 1)];
    if (metTrek) paar[0] = t;
    if (metDruk) paar[1] = d;
    if (staven) staven->insert(b);
    ++aantal;
  }
  return f;
}

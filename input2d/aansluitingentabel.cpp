/*
 * Turns typed text into bar-end stiffnesses, stiffnesses into cell text, and checks the resulting
 * connections. Both a single edited cell and the generator go through LeesWaarde, which sorts the
 * text into a kind and a value, and then through Zet, which stores them. Writers grow the table
 * before touching a row, so they work on a model whose table is still short. The cell text and the
 * checks take a const model and read through Aansluiting2D, so they leave the table as it is.
 * Refused input is detected before the first write.
 */
#include "input2d/aansluitingentabel.h"

#include <algorithm>

#include "core/algemeen.h"
#include "core/eenheden.h"
#include "core/format.h"
#include "core/localizer.h"
#include "core/model.h"
#include "core/modeltypes.h"
#include "core/modeltabellen.h"
#include "core/tabelcellen.h"

namespace {

using tekstkort::T;

// The two flexural stiffnesses have the even indices 0 and 2, the axial ones 1 and 3; the index
// arithmetic below relies on that.
bool IsBuig(AansluitGrootheid g) { return g == AansluitGrootheid::BuigI || g == AansluitGrootheid::BuigJ; }

// Bars count from 1 and rows from 0, so bar 1 is row 0. The number isn't checked here: callers
// must pass 1 to AantalStaven. The reference holds only until the table is resized.
TStaafAansluitingen& RijAansluitingentabel(Model& m, int staaf) {
  OpenAansluitingenTabel(m);
  return m.StaafAansluitingen[static_cast<std::size_t>(staaf - 1)];
}

// Vast is kept apart from Getal because Zet clears a plastic hinge on the letter, whatever the
// size of a typed number.
enum class SoortAansluitingentabel { Vast, Scharnier, Getal, Fout };

// What a typed value is: the fixed letter, the hinge letter, a number, or nothing readable.
SoortAansluitingentabel LeesWaarde(const std::string& tekst, int taalOffset, double& waarde) {
  // Both sides of the comparison are put in capitals, so either case of a letter is accepted. The
  // empty tests below keep an empty cell from matching an empty language text.
  const std::string t = HoofdLetters(Bijgesneden(tekst));
  if (!t.empty() && t == HoofdLetters(T(taalOffset, 2587))) {
    waarde = VrijeWaarde;
    return SoortAansluitingentabel::Vast;
  }
  if (!t.empty() && t == HoofdLetters(T(taalOffset, 2586))) {
    waarde = 0.0;
    return SoortAansluitingentabel::Scharnier;
  }
  return LeesGetalCel(tekst, waarde) ? SoortAansluitingentabel::Getal : SoortAansluitingentabel::Fout;
}

// Writes a value as stiffness `g` of a bar; the fixed letter in a flexural column ends a
// plastic hinge there.
void Zet(Model& m, int staaf, AansluitGrootheid g, double waarde, SoortAansluitingentabel soort) {
  auto& r = RijAansluitingentabel(m, staaf);
  const int i = static_cast<int>(g);
  r.AanSluitStijfheid[static_cast<std::size_t>(i)] = waarde;
  // Halving the index gives the bar end: BuigI 0 / 2 = 0 (end I), BuigJ 2 / 2 = 1 (end J).
  if (soort == SoortAansluitingentabel::Vast && IsBuig(g)) r.PlastischScharnier[static_cast<std::size_t>(i / 2)] = false;
}

}  // namespace

std::string AansluitEenheid(const Model& m, AansluitGrootheid g) {
  const std::string kracht = KrachtEenheidTekst(m.Eenheden), lengte = LengteEenheidTekst(m.Eenheden);
  return IsBuig(g) ? kracht + "." + lengte + "/rad" : kracht + "/" + lengte;
}

// Any column not named here comes out as AxiaalJ, so a caller must rule out the node columns
// first, as SchrijfAansluitingCel does.
AansluitGrootheid GrootheidVanKolom(int kolom) {
  switch (kolom) {
    case KolomBuigI: return AansluitGrootheid::BuigI;
    case KolomAxiaalI: return AansluitGrootheid::AxiaalI;
    case KolomBuigJ: return AansluitGrootheid::BuigJ;
    default: return AansluitGrootheid::AxiaalJ;
  }
}

void OpenAansluitingenTabel(Model& m) {
  // One row more than there are bars: 3 bars give 4 rows, and a negative count is taken as 0. The
  // table is never shortened, so surplus rows keep their contents.
  const std::size_t n = static_cast<std::size_t>(std::max(m.AantalStaven, 0)) + 1;
  if (m.StaafAansluitingen.size() < n) {
    TStaafAansluitingen vast;
    vast.AanSluitStijfheid.fill(VrijeWaarde);
    m.StaafAansluitingen.resize(n, vast);
  }
}

std::string AansluitingCelTekst(const Model& m, int staaf, int kolom, int taalOffset) {
  const AansluitGrootheid g = GrootheidVanKolom(kolom);
  const double v = Aansluiting2D(m, staaf)[static_cast<std::size_t>(g)];
  // Rigid exactly when the calculation takes it as rigid, at either end.
  if (IsVrijeWaarde(v)) return T(taalOffset, 1858);
  // An axial 0 isn't a hinge and falls through to the number format.
  if (IsBuig(g) && v == 0.0) return T(taalOffset, 2156);
  return FormatFloat(Formaat00000E00, v);
}

bool SchrijfAansluitingCel(Model& m, int staaf, int kolom, const std::string& tekst, int taalOffset) {
  if (staaf < 1 || staaf > m.AantalStaven) return false;
  if (kolom != KolomBuigI && kolom != KolomAxiaalI && kolom != KolomBuigJ && kolom != KolomAxiaalJ) return false;
  double v = 0;
  const SoortAansluitingentabel soort = LeesWaarde(tekst, taalOffset, v);
  // Last refusal before Zet; up to here the model hasn't been touched, not even by growing its
  // table.
  if (soort == SoortAansluitingentabel::Fout) return false;
  // The hinge letter in an axial column reads as 0, which the checks of OK refuse.
  Zet(m, staaf, GrootheidVanKolom(kolom), v, soort);
  return true;
}

std::string AansluitingCelFout(int taalOffset, int staaf, const std::string& kop, const std::string& tekst) {
  double v = 0;
  if (LeesWaarde(tekst, taalOffset, v) != SoortAansluitingentabel::Fout) return {};
  return CelFoutTekst(taalOffset, false, staaf, kop, tekst, IsLegeCel(tekst) ? CelFoutSoort::Leeg : CelFoutSoort::GeenGetal);
}

std::vector<std::string> ControleerAansluitingen(const Model& m, int taalOffset) {
  std::vector<std::string> fouten;
  auto t = [&](int n) { return T(taalOffset, n); };
  // 1. Per bar: no negative flexural and no non-positive axial stiffness.
  for (int b = 1; b <= m.AantalStaven; ++b) {
    const auto a = Aansluiting2D(m, b);
    const std::string nr = std::to_string(b);
    if (a[0] < 0) fouten.push_back(t(2594) + nr + t(1537));
    // Written as a negated test so that NaN is refused along with zero and negative values.
    if (!(a[1] > 0)) fouten.push_back(t(1452) + nr + t(1453));
    if (a[2] < 0) fouten.push_back(t(2595) + nr + t(1537));
    if (!(a[3] > 0)) fouten.push_back(t(1454) + nr + t(1453));
  }
  // 2. Per node: the bar ends there and how many of them are hinged.
  for (int k = 1; k <= m.AantalKnopen; ++k) {
    // staaf and buig hold the last bar end met at the node. They are read only when n is 1, where
    // the last end is also the only one.
    int n = 0, scharnieren = 0, staaf = 0;
    double buig = 0;
    for (int b = 1; b <= m.AantalStaven; ++b) {
      const auto knopen = StaafKnopenVan(m, b);
      const auto a = Aansluiting2D(m, b);
      for (int e = 0; e < 2; ++e) {
        if (knopen[static_cast<std::size_t>(e)] != k) continue;
        ++n;
        staaf = b;
        // End 0 reads index 0 (BuigI), end 1 reads index 2 (BuigJ).
        buig = a[static_cast<std::size_t>(2 * e)];
        if (buig == 0.0) ++scharnieren;
      }
    }
    const std::string kn = std::to_string(k);
    if (n == 1) {
      if (buig == 0.0) fouten.push_back(t(1458) + std::to_string(staaf) + t(1459) + kn + t(1460));
    } else if (scharnieren == n && !m.SchijvenBerekenen) {
      const std::string begin = t(1461) + kn + t(1462) + std::to_string(n) + t(1463) + kn;
      if (Oplegging(m, k, 2) < StijfGrens)
        fouten.push_back(begin + t(1464) + kn + t(2597));
      else
        fouten.push_back(begin + t(1466));
    }
  }
  return fouten;
}

void AlleAansluitingenVast(Model& m) {
  OpenAansluitingenTabel(m);
  for (int b = 1; b <= m.AantalStaven; ++b) {
    auto& r = m.StaafAansluitingen[static_cast<std::size_t>(b - 1)];
    r.AanSluitStijfheid.fill(VrijeWaarde);
    r.PlastischScharnier = {false, false};
  }
}

void KopieerAansluitingRij(Model& m, int bron, int doel) {
  if (bron < 1 || doel < 1 || bron > m.AantalStaven || doel > m.AantalStaven) return;
  // Must come before the reference below is taken, since growing the table could invalidate it.
  OpenAansluitingenTabel(m);
  const auto a = m.StaafAansluitingen[static_cast<std::size_t>(bron - 1)].AanSluitStijfheid;
  auto& r = m.StaafAansluitingen[static_cast<std::size_t>(doel - 1)];
  r.AanSluitStijfheid = a;
  // No letter was typed here, so the copied value itself decides. An end that doesn't become rigid
  // keeps the target bar's own flag; the source's flags aren't copied.
  for (int e = 0; e < 2; ++e)
    if (IsVrijeWaarde(a[static_cast<std::size_t>(2 * e)])) r.PlastischScharnier[static_cast<std::size_t>(e)] = false;
}

std::string GenereerAansluitingen(Model& m, const std::vector<int>& staven, AansluitGrootheid g,
                                  const std::string& waarde, int taalOffset) {
  // 1. The value without blanks and other characters a stiffness cannot hold.
  // A comma is the decimal point.
  const std::string s = GefilterdeCel(waarde, TekensGetalVrijVastHS2);
  if (s.empty()) return T(taalOffset, 1237);
  double v = 0;
  const SoortAansluitingentabel soort = LeesWaarde(s, taalOffset, v);
  // Tested before any bar is written, so a refusal never leaves the list half done.
  if (soort == SoortAansluitingentabel::Scharnier && !IsBuig(g)) return T(taalOffset, 1238);
  if (soort == SoortAansluitingentabel::Fout)
    return "\"" + s + "\"" +
           EigenTekst(taalOffset, " is geen getal; er is niets gegenereerd.", " is not a number; nothing has been generated.",
                      " ist keine Zahl; es wurde nichts generiert.");
  // 2. Every listed bar.
  for (int b : staven)
    if (b >= 1 && b <= m.AantalStaven) Zet(m, b, g, v, soort);
  // Also returned when bar numbers out of range were skipped; a number listed twice just gets the
  // same value again.
  return {};
}

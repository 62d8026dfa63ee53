/*
 * Reads, writes and checks how a bar's two ends are connected: four stiffnesses per bar in the
 * plane frame, two hinge codes per bar in the space frame. The public functions choose between the
 * two tables by Dimensie, and bar b sits at index b - 1 in both. Typed text goes through
 * LeesWaarde or CodeVanTekst, and the error texts run the same parser again, so they agree with
 * the cell writers on what is readable. Writers first let the Open functions grow the table; the
 * const readers leave its size alone.
 */
#include "tables/aansluitingentabel.h"

#include <algorithm>

#include "core/algemeen.h"
#include "model/model.h"
#include "model/modeltabellen.h"
#include "model/modeltypes.h"
#include "numbers/eenheden.h"
#include "numbers/format.h"
#include "numbers/tabelcellen.h"
#include "texts/localizer.h"

namespace {

using tabelindex::Idx;
using tekstkort::T;

bool IsScharnier(char c) { return c >= '1' && c <= '7'; }

bool IsBuig(AansluitGrootheid g) { return g == AansluitGrootheid::BuigI || g == AansluitGrootheid::BuigJ; }

// Opening may resize the vector, so a row reference obtained earlier can dangle after this call.
// The index is not checked here: staaf must lie in 1 to AantalStaven.
TStaafAansluitingen& RijAansluitingentabel(Model& m, int staaf) {
  OpenAansluitingenTabel(m, Dimensie::TweeD);
  return m.StaafAansluitingen[static_cast<std::size_t>(staaf - 1)];
}

enum class SoortAansluitingentabel { Vast, Scharnier, Getal, Fout };

// What a typed value is: the fixed letter, the hinge letter, a number, or nothing readable.
SoortAansluitingentabel LeesWaarde(const std::string& tekst, int taalOffset, double& waarde) {
  // The letters are those of the language of taalOffset and are tried before the number. An empty
  // cell can match neither and is left to LeesGetalCel.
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
  // The flexural entries are 0 (end I) and 2 (end J), so i / 2 gives the end's flag: 2 / 2 = 1 for
  // end J. A typed number leaves the flag as it was.
  if (soort == SoortAansluitingentabel::Vast && IsBuig(g)) r.PlastischScharnier[static_cast<std::size_t>(i / 2)] = false;
}

// ---- The plane frame's stiffnesses

void OpenStijfheden(Model& m) {
  // One row more than there are bars: with 5 bars n = 6, of which indices 0 to 4 belong to bars.
  // Growing keeps the existing rows and adds rigid ones; a longer table is not shortened.
  const std::size_t n = static_cast<std::size_t>(std::max(m.AantalStaven, 0)) + 1;
  if (m.StaafAansluitingen.size() < n) {
    TStaafAansluitingen vast;
    vast.AanSluitStijfheid.fill(VrijeWaarde);
    m.StaafAansluitingen.resize(n, vast);
  }
}

std::string StijfheidTekst(const Model& m, int staaf, int kolom, int taalOffset) {
  const AansluitGrootheid g = GrootheidVanKolom(kolom);
  const double v = Aansluiting2D(m, staaf)[static_cast<std::size_t>(g)];
  // Rigid exactly when the calculation takes it as rigid, at either end.
  if (IsVrijeWaarde(v)) return T(taalOffset, 1858);
  if (IsBuig(g) && v == 0.0) return T(taalOffset, 2156);
  return FormatFloat(Formaat00000E00, v);
}

bool SchrijfStijfheid(Model& m, int staaf, int kolom, const std::string& tekst, int taalOffset) {
  if (staaf < 1 || staaf > m.AantalStaven) return false;
  // GrootheidVanKolom maps every unlisted column to AxiaalJ, so without this test a write to
  // another column would land in that stiffness.
  if (kolom != KolomBuigI && kolom != KolomAxiaalI && kolom != KolomBuigJ && kolom != KolomAxiaalJ) return false;
  double v = 0;
  // Parsing comes before Zet, which opens the table, so refused text neither changes a row nor
  // grows the table.
  const SoortAansluitingentabel soort = LeesWaarde(tekst, taalOffset, v);
  if (soort == SoortAansluitingentabel::Fout) return false;
  // The hinge letter in an axial column reads as 0, which the checks of OK refuse.
  Zet(m, staaf, GrootheidVanKolom(kolom), v, soort);
  return true;
}

std::string StijfheidFout(int taalOffset, int staaf, const std::string& kop, const std::string& tekst) {
  double v = 0;
  if (LeesWaarde(tekst, taalOffset, v) != SoortAansluitingentabel::Fout) return {};
  return CelFoutTekst(taalOffset, false, staaf, kop, tekst, IsLegeCel(tekst) ? CelFoutSoort::Leeg : CelFoutSoort::GeenGetal);
}

void AlleStijfhedenVast(Model& m) {
  OpenStijfheden(m);
  for (int b = 1; b <= m.AantalStaven; ++b) {
    auto& r = m.StaafAansluitingen[static_cast<std::size_t>(b - 1)];
    r.AanSluitStijfheid.fill(VrijeWaarde);
    r.PlastischScharnier = {false, false};
  }
}

void KopieerStijfheden(Model& m, int bron, int doel) {
  OpenStijfheden(m);
  const auto a = m.StaafAansluitingen[static_cast<std::size_t>(bron - 1)].AanSluitStijfheid;
  auto& r = m.StaafAansluitingen[static_cast<std::size_t>(doel - 1)];
  r.AanSluitStijfheid = a;
  // The source's plastic hinge flags are not copied. The target keeps its own, except at an end
  // that is now rigid: a rigid a[2] clears flag 1, that of end J.
  for (int e = 0; e < 2; ++e)
    if (IsVrijeWaarde(a[static_cast<std::size_t>(2 * e)])) r.PlastischScharnier[static_cast<std::size_t>(e)] = false;
}

// ---- The space frame's hinge codes

void OpenCodes(Model& m) {
  const std::size_t n = Idx(std::max(m.AantalStaven, 0)) + 1;
  if (m.Scharniercodes3D.size() < n) m.Scharniercodes3D.resize(n, SC3DPR{StijveCode, StijveCode});
}

// A bar without a row, because the table is still too short, reads as rigid. That is also what
// OpenCodes would fill in, so showing a cell needs no change to the model.
std::string CodeTekst(const Model& m, int staaf, bool eindJ, int taalOffset) {
  const std::size_t s = Idx(staaf - 1);
  const char c = staaf >= 1 && s < m.Scharniercodes3D.size()
                     ? (eindJ ? m.Scharniercodes3D[s].JKnoop : m.Scharniercodes3D[s].IKnoop)
                     : StijveCode;
  // Rigid exactly when the calculation takes it as rigid: every character but 1 to 7.
  if (IsScharnier(c)) return std::string(1, c);
  return Bijgesneden(TResourceLocalizer::Tekst(taalOffset, 2587));
}

// Relies on SchrijfAansluitingCel for the range of staaf and the column: the row is indexed
// unchecked, and every column other than Kolom3DCodeJ writes end I.
bool SchrijfCode(Model& m, int staaf, int kolom, const std::string& tekst) {
  const char c = CodeVanTekst(tekst);
  if (c == '\0') return false;
  OpenCodes(m);
  auto& r = m.Scharniercodes3D[Idx(staaf - 1)];
  (kolom == Kolom3DCodeJ ? r.JKnoop : r.IKnoop) = c;
  return true;
}

std::string CodeFout(int taalOffset, int staaf, const std::string& kop, const std::string& tekst) {
  if (CodeVanTekst(tekst) != '\0') return {};
  if (IsLegeCel(tekst)) return CelFoutTekst(taalOffset, false, staaf, kop, tekst, CelFoutSoort::Leeg);
  return EigenTekst(taalOffset, "Staaf ", "Beam ", "Balken ") + std::to_string(staaf) + ", " + Bijgesneden(kop) + ": \"" +
         Bijgesneden(tekst) + "\"" +
         EigenTekst(taalOffset, " is geen scharniercode (1 tot 7, of V voor vast). De invoer is niet aangenomen.",
                    " is not a hinge code (1 to 7, or F for fixed). The input has not been accepted.",
                    " ist kein Gelenkcode (1 bis 7, oder F für fest). Die Eingabe wurde nicht übernommen.");
}

void AlleCodesVast(Model& m) {
  OpenCodes(m);
  for (auto& r : m.Scharniercodes3D) r = {StijveCode, StijveCode};
}

}  // namespace

const AansluitingKolommen& AansluitingKolommenVan(Dimensie d) {
  static const AansluitingKolommen tweeD{{2},    "Form19", "TForm19", "BitBtn3", "BitBtn4", 2, 130, {2583, 2584},
                                         2292, 7, 2588, 2589, 2592, 2593, false};
  static const AansluitingKolommen drieD{{1},    "Form98", "TForm98", "BitBtn4", "BitBtn3", 1, 100, {3599, 3599},
                                         3079, 6, 3587, 3588, 3589, 3600, true};
  return d == Dimensie::TweeD ? tweeD : drieD;
}

void OpenAansluitingenTabel(Model& m, Dimensie d) {
  if (d == Dimensie::TweeD)
    OpenStijfheden(m);
  else
    OpenCodes(m);
}

std::string AansluitingCelTekst(const Model& m, Dimensie d, int staaf, int kolom, int taalOffset) {
  if (d == Dimensie::TweeD) return StijfheidTekst(m, staaf, kolom, taalOffset);
  return CodeTekst(m, staaf, kolom == Kolom3DCodeJ, taalOffset);
}

bool SchrijfAansluitingCel(Model& m, Dimensie d, int staaf, int kolom, const std::string& tekst, int taalOffset) {
  if (staaf < 1 || staaf > m.AantalStaven || AansluitingKolommenVan(d).Index(kolom) < 0) return false;
  if (d == Dimensie::TweeD) return SchrijfStijfheid(m, staaf, kolom, tekst, taalOffset);
  return SchrijfCode(m, staaf, kolom, tekst);
}

// Judges the text alone. An empty result means it is readable, not that SchrijfAansluitingCel
// would take it, since that also refuses a bar or column out of range.
std::string AansluitingCelFout(Dimensie d, int taalOffset, int staaf, const std::string& kop, const std::string& tekst) {
  if (d == Dimensie::TweeD) return StijfheidFout(taalOffset, staaf, kop, tekst);
  return CodeFout(taalOffset, staaf, kop, tekst);
}

void AlleAansluitingenVast(Model& m, Dimensie d) {
  if (d == Dimensie::TweeD)
    AlleStijfhedenVast(m);
  else
    AlleCodesVast(m);
}

void KopieerAansluitingRij(Model& m, Dimensie d, int bron, int doel) {
  if (bron < 1 || doel < 1 || bron > m.AantalStaven || doel > m.AantalStaven) return;
  if (d == Dimensie::TweeD) {
    KopieerStijfheden(m, bron, doel);
    return;
  }
  OpenCodes(m);
  m.Scharniercodes3D[Idx(doel - 1)] = m.Scharniercodes3D[Idx(bron - 1)];
}

std::string AansluitEenheid(const Model& m, AansluitGrootheid g) {
  const std::string kracht = KrachtEenheidTekst(m.Eenheden), lengte = LengteEenheidTekst(m.Eenheden);
  // Moment per angle for bending, force per displacement for axial: with kN and m the texts are
  // kN.m/rad and kN/m.
  return IsBuig(g) ? kracht + "." + lengte + "/rad" : kracht + "/" + lengte;
}

AansluitGrootheid GrootheidVanKolom(int kolom) {
  switch (kolom) {
    case KolomBuigI: return AansluitGrootheid::BuigI;
    case KolomAxiaalI: return AansluitGrootheid::AxiaalI;
    case KolomBuigJ: return AansluitGrootheid::BuigJ;
    default: return AansluitGrootheid::AxiaalJ;
  }
}

std::vector<std::string> ControleerAansluitingen(const Model& m, int taalOffset) {
  std::vector<std::string> fouten;
  auto t = [&](int n) { return T(taalOffset, n); };
  // 1. Per bar: no negative flexural and no non-positive axial stiffness.
  for (int b = 1; b <= m.AantalStaven; ++b) {
    const auto a = Aansluiting2D(m, b);
    const std::string nr = std::to_string(b);
    // A flexural 0 is a hinge and allowed, so only negatives are refused. The axial tests also
    // refuse 0, which catches a hinge letter typed in an axial column, and their negated form
    // refuses a NaN.
    if (a[0] < 0) fouten.push_back(t(2594) + nr + t(1537));
    if (!(a[1] > 0)) fouten.push_back(t(1452) + nr + t(1453));
    if (a[2] < 0) fouten.push_back(t(2595) + nr + t(1537));
    if (!(a[3] > 0)) fouten.push_back(t(1454) + nr + t(1453));
  }
  // 2. Per node: the bar ends there and how many of them are hinged.
  for (int k = 1; k <= m.AantalKnopen; ++k) {
    // n counts bar ends, not bars, so a bar with both ends at node k counts twice. staaf and buig
    // hold the last end found and are used only when n is 1, where it is the sole one.
    int n = 0, scharnieren = 0, staaf = 0;
    double buig = 0;
    for (int b = 1; b <= m.AantalStaven; ++b) {
      const auto knopen = StaafKnopenVan(m, b);
      const auto a = Aansluiting2D(m, b);
      for (int e = 0; e < 2; ++e) {
        if (knopen[static_cast<std::size_t>(e)] != k) continue;
        ++n;
        staaf = b;
        buig = a[static_cast<std::size_t>(2 * e)];
        if (buig == 0.0) ++scharnieren;
      }
    }
    const std::string kn = std::to_string(k);
    if (n == 1) {
      if (buig == 0.0) fouten.push_back(t(1458) + std::to_string(staaf) + t(1459) + kn + t(1460));
    } else if (scharnieren == n && !m.SchijvenBerekenen) {
      // Two bar ends with flexural values 0 and 0 give n = 2 and scharnieren = 2 and are reported;
      // with 0 and 500 only one is hinged and the node passes.
      const std::string begin = t(1461) + kn + t(1462) + std::to_string(n) + t(1463) + kn;
      if (Oplegging(m, k, 2) < StijfGrens)
        fouten.push_back(begin + t(1464) + kn + t(2597));
      else
        fouten.push_back(begin + t(1466));
    }
  }
  return fouten;
}

std::string GenereerAansluitingen(Model& m, const std::vector<int>& staven, AansluitGrootheid g,
                                  const std::string& waarde, int taalOffset) {
  // 1. The value without blanks and other characters a stiffness cannot hold.
  // A comma is the decimal point.
  const std::string s = GefilterdeCel(waarde, TekensGetalVrijVastHS2);
  if (s.empty()) return T(taalOffset, 1237);
  double v = 0;
  const SoortAansluitingentabel soort = LeesWaarde(s, taalOffset, v);
  // SchrijfStijfheid stores this letter as 0 in an axial column, but here it is refused at once.
  // The refusals all return before the loop, so a failed call changes no bar.
  if (soort == SoortAansluitingentabel::Scharnier && !IsBuig(g)) return T(taalOffset, 1238);
  if (soort == SoortAansluitingentabel::Fout)
    return "\"" + s + "\"" +
           EigenTekst(taalOffset, " is geen getal; er is niets gegenereerd.", " is not a number; nothing has been generated.",
                      " ist keine Zahl; es wurde nichts generiert.");
  // 2. Every listed bar.
  for (int b : staven)
    if (b >= 1 && b <= m.AantalStaven) Zet(m, b, g, v, soort);
  return {};
}

char CodeVanTekst(const std::string& tekst) {
  const std::string t = HoofdLetters(Bijgesneden(tekst));
  // Exactly one character is required, so 12 is refused instead of being read as code 1. F and V
  // both mean rigid whatever the language, unlike the letters in LeesWaarde.
  if (t.size() != 1) return '\0';
  if (IsScharnier(t[0])) return t[0];
  if (t[0] == 'F' || t[0] == 'V') return StijveCode;
  return '\0';
}

int GenereerCodes3D(Model& m, const std::vector<int>& staven, bool eindJ, char code) {
  // Anything but 1 to 7 becomes rigid, also the null character CodeVanTekst returns for unreadable
  // text, so such text has to be caught before the call.
  if (!IsScharnier(code)) code = StijveCode;
  OpenCodes(m);
  // Counts writes, not distinct bars: with 10 bars, the list 2, 2, 99 gives 2.
  int n = 0;
  for (int b : staven) {
    if (b < 1 || b > m.AantalStaven) continue;
    auto& r = m.Scharniercodes3D[Idx(b - 1)];
    (eindJ ? r.JKnoop : r.IKnoop) = code;
    ++n;
  }
  return n;
}

/*
 * Edits, checks and fills the list of bars on elastic bedding, kept in two parallel vectors of
 * m.Bedding that must change together with m.AantalBeddingStaven. The writers size the vectors
 * through OpenBeddingTabel before they index them, and the readers take a const model and fall
 * back to 0 for a row that is missing. Cell edits are tested one at a time, but a new or generated
 * row can still hold values that do not pass; ControleerBedding judges the table as a whole.
 */
#include "input2d/beddingtabel.h"

#include <algorithm>

#include "core/algemeen.h"
#include "model/model.h"
#include "model/modeltabellen.h"
#include "model/modeltypes.h"
#include "numbers/format.h"
#include "numbers/tabelcellen.h"
#include "texts/localizer.h"

namespace {

using tekstkort::T;

using tabelindex::Idx;

// A row the vector does not hold gives bar 0, which lies below the first valid number, so
// ControleerBedding refuses it.
int Staaf(const Model& m, int rij) {
  const auto& s = m.Bedding.BeddingStaafNr;
  return rij >= 1 && Idx(rij - 1) < s.size() ? s[Idx(rij - 1)] : 0;
}
// The constant is the second value of its row, hence the test for more than one column; a missing
// one reads as 0 and is refused like a constant of 0.
double Constante(const Model& m, int rij) {
  const auto& g = m.Bedding.BeddingGrootte;
  return rij >= 1 && Idx(rij - 1) < g.size() && g[Idx(rij - 1)].size() > 1 ? g[Idx(rij - 1)][1] : 0.0;
}

bool IsDraadBeddingtabel(const Model& m, int staaf) {
  const auto& d = m.StEig.Draad;
  return staaf >= 1 && Idx(staaf - 1) < d.size() && d[Idx(staaf - 1)].DraadVormigeStaaf;
}

}  // namespace

void OpenBeddingTabel(Model& m) {
  auto& b = m.Bedding;
  // One spare row is kept behind the counted ones. A negative count is taken as 0 before the
  // conversion to an unsigned size, where it would turn into a huge number.
  const std::size_t n = Idx(std::max(m.AantalBeddingStaven, 0)) + 1;
  if (b.BeddingStaafNr.size() < n) b.BeddingStaafNr.resize(n, 0);
  if (b.BeddingGrootte.size() < n) b.BeddingGrootte.resize(n);
  for (auto& r : b.BeddingGrootte)
    if (r.size() < 2) r.resize(2, 0.0);
}

void ZetAantalBedding(Model& m, int n) {
  n = std::max(n, 0);
  auto& b = m.Bedding;
  b.BeddingStaafNr.resize(Idx(n) + 1, 0);
  b.BeddingGrootte.resize(Idx(n) + 1);
  m.AantalBeddingStaven = n;
  // Rows that the resize of BeddingGrootte added are still empty vectors; this gives them their
  // two columns.
  OpenBeddingTabel(m);
}

bool BeddingRijInvoegen(Model& m, int k) {
  if (k < 1 || k > m.AantalBeddingStaven + 1) return false;
  // Guarantees count + 1 rows before the insert, so position k - 1 exists even for k = count + 1,
  // where the new row lands just before the spare one.
  OpenBeddingTabel(m);
  auto& b = m.Bedding;
  b.BeddingStaafNr.insert(b.BeddingStaafNr.begin() + (k - 1), 0);
  b.BeddingGrootte.insert(b.BeddingGrootte.begin() + (k - 1), std::vector<double>(2, 0.0));
  ++m.AantalBeddingStaven;
  return true;
}

bool BeddingRijVerwijderen(Model& m, int k) {
  if (k < 1 || k > m.AantalBeddingStaven) return false;
  OpenBeddingTabel(m);
  auto& b = m.Bedding;
  b.BeddingStaafNr.erase(b.BeddingStaafNr.begin() + (k - 1));
  b.BeddingGrootte.erase(b.BeddingGrootte.begin() + (k - 1));
  --m.AantalBeddingStaven;
  OpenBeddingTabel(m);
  return true;
}

std::string BeddingCelTekst(const Model& m, int rij, int kol) {
  if (rij < 1 || rij > m.AantalBeddingStaven) return {};
  if (kol == KolomBedStaaf) return StrInt(Staaf(m, rij), 6);
  if (kol == KolomBedConstante) return FormatFloat(Formaat0000E00, Constante(m, rij));
  return {};
}

bool SchrijfBeddingCel(Model& m, int rij, int kol, const std::string& tekst) {
  if (rij < 1 || rij > m.AantalBeddingStaven) return false;
  OpenBeddingTabel(m);
  if (kol == KolomBedStaaf) {
    int s = 0;
    if (!LeesNummerCel(tekst, s) || s < 1 || s > m.AantalStaven) return false;
    m.Bedding.BeddingStaafNr[Idx(rij - 1)] = s;
    return true;
  }
  if (kol == KolomBedConstante) {
    double w = 0;
    if (!LeesGetalCel(tekst, w)) return false;
    m.Bedding.BeddingGrootte[Idx(rij - 1)][1] = w;
    return true;
  }
  return false;
}

// Follows the tests of SchrijfBeddingCel but tells the refusals apart: in a model of 12 bars, bar
// 13 gives BuitenBereik, with the 12 passed along for the message, and a text that is no number
// gives GeenNummer.
std::string BeddingCelFout(const Model& m, int rij, int kol, const std::string& kop, const std::string& tekst,
                           int taalOffset) {
  if (IsLegeCel(tekst)) return RegelCelFoutTekst(taalOffset, rij, kop, tekst, CelFoutSoort::Leeg);
  if (kol == KolomBedStaaf) {
    int s = 0;
    if (!LeesNummerCel(tekst, s)) return RegelCelFoutTekst(taalOffset, rij, kop, tekst, CelFoutSoort::GeenNummer);
    if (s < 1 || s > m.AantalStaven)
      return RegelCelFoutTekst(taalOffset, rij, kop, tekst, CelFoutSoort::BuitenBereik, m.AantalStaven);
    return {};
  }
  double w = 0;
  if (kol == KolomBedConstante && !LeesGetalCel(tekst, w))
    return RegelCelFoutTekst(taalOffset, rij, kop, tekst, CelFoutSoort::GeenGetal);
  return {};
}

std::vector<std::string> ControleerBedding(const Model& m, int taalOffset) {
  std::vector<std::string> fouten;
  auto t = [&](int n) { return T(taalOffset, n); };
  for (int r = 1; r <= m.AantalBeddingStaven && fouten.empty(); ++r) {
    const int s = Staaf(m, r);
    // 1. The bar number.
    if (s < 1) {
      fouten.push_back(t(410) + StrInt(r, 3) + t(411));
      break;
    }
    if (s > m.AantalStaven) {
      fouten.push_back(t(410) + StrInt(r, 3) + t(412) + StrInt(m.AantalStaven, 3));
      break;
    }
    // 2. The bar and its constant.
    if (!IsPrismatisch(m, s)) fouten.push_back(t(347) + StrInt(s, 3) + t(413) + StrInt(r, 3) + t(414) + t(415));
    // Written as a negation so that a NaN, for which every comparison is false, is refused too.
    if (!(Constante(m, r) > 0))
      fouten.push_back(t(416) + std::to_string(s) + t(417) + std::to_string(r) + t(418) + t(419));
    if (IsDraadBeddingtabel(m, s)) fouten.push_back(t(347) + std::to_string(s) + t(420));
  }
  // Pairs are compared only when every row has passed, so two rows still at bar 0 are refused for
  // their number and not as a double. The earliest row with a twin decides: for bars 3, 5, 5, 3
  // the message names bar 3.
  if (!fouten.empty()) return fouten;
  // 3. Every bar once.
  for (int r = 1; r <= m.AantalBeddingStaven; ++r)
    for (int q = r + 1; q <= m.AantalBeddingStaven; ++q)
      if (Staaf(m, r) == Staaf(m, q)) return {t(347) + std::to_string(Staaf(m, r)) + t(421) + t(422)};
  return {};
}

void KopieerBeddingConstante(Model& m, int bron, int doel) { KopieerBeddingWaarde(m, KolomBedConstante, bron, doel); }

void KopieerBeddingWaarde(Model& m, int kol, int bron, int doel) {
  if (bron < 1 || doel < 1 || bron > m.AantalBeddingStaven || doel > m.AantalBeddingStaven) return;
  OpenBeddingTabel(m);
  if (kol == KolomBedStaaf) m.Bedding.BeddingStaafNr[Idx(doel - 1)] = Staaf(m, bron);
  if (kol == KolomBedConstante) m.Bedding.BeddingGrootte[Idx(doel - 1)][1] = Constante(m, bron);
}

std::string GenereerBedding(Model& m, const std::vector<int>& staven, const std::string& waarde, int taalOffset) {
  // 1. The constant (a comma is the decimal point).
  const std::string s = GefilterdeCel(waarde, TekensGetal);
  double w = 0;
  if (s.empty())
    return EigenTekst(taalOffset, "Vul een beddingsconstante in; er is niets gegenereerd.",
                      "Enter a spring constant; nothing has been generated.",
                      "Geben Sie eine Bettungskonstante ein; es wurde nichts generiert.");
  if (!LeesGetalCel(s, w))
    return "\"" + s + "\"" +
           EigenTekst(taalOffset, " is geen getal; er is niets gegenereerd.", " is not a number; nothing has been generated.",
                      " ist keine Zahl; es wurde nichts generiert.");
  // 2. A row appended for every listed bar.
  const int c = m.AantalBeddingStaven;
  // The count grows only after the value has been read, so a refusal leaves the table as it was.
  // With 3 rows and two listed bars the count becomes 5, and indices 3 and 4 (rows 4 and 5) get
  // both their bar and their constant.
  ZetAantalBedding(m, c + static_cast<int>(staven.size()));
  for (std::size_t k = 0; k < staven.size(); ++k) {
    m.Bedding.BeddingStaafNr[Idx(c) + k] = staven[k];
    m.Bedding.BeddingGrootte[Idx(c) + k][1] = w;
  }
  return {};
}

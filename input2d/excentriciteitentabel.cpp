/*
 * Keeps the end offsets of the bars in m.Excentriciteiten, bar b at index b - 1 with four values,
 * and translates between grid columns and those values through ExcentriciteitIndex. Each function
 * that writes first calls OpenExcentriciteitenTabel, so rows and columns exist before they are
 * indexed. LeesOffset is the one reading rule for an edited cell, shared by the writer and the
 * refusal text, so the two cannot disagree on what is accepted.
 */
#include "input2d/excentriciteitentabel.h"

#include <algorithm>

#include "core/algemeen.h"
#include "core/format.h"
#include "core/localizer.h"
#include "core/model.h"
#include "core/modeltypes.h"
#include "core/tabelcellen.h"

namespace {

// An offset cell: a number, or nothing for 0.
bool LeesOffset(const std::string& tekst, double& waarde) {
  if (IsLegeCel(tekst)) {
    waarde = 0.0;
    return true;
  }
  return LeesGetalCel(tekst, waarde);
}

}  // namespace

int ExcentriciteitIndex(int kolom) {
  switch (kolom) {
    case KolomExcXI: return 0;
    case KolomExcYI: return 1;
    case KolomExcXJ: return 2;
    case KolomExcYJ: return 3;
    default: return -1;
  }
}

void OpenExcentriciteitenTabel(Model& m) {
  // A negative count is taken as 0 before the cast, which would otherwise make it a huge size. The
  // table only grows: rows beyond a lowered bar count stay.
  const std::size_t n = static_cast<std::size_t>(std::max(m.AantalStaven, 0)) + 1;
  if (m.Excentriciteiten.size() < n) m.Excentriciteiten.resize(n);
  for (auto& r : m.Excentriciteiten)
    if (r.size() < 4) r.resize(4, 0.0);
}

std::string ExcentriciteitCelTekst(const Model& m, int staaf, int kolom) {
  const int i = ExcentriciteitIndex(kolom);
  const std::size_t s = static_cast<std::size_t>(staaf - 1);
  double v = 0.0;
  // The order of the tests matters: for bar 0 the cast above has already wrapped s to a huge
  // value, and nothing is indexed until all of them hold.
  if (i >= 0 && staaf >= 1 && s < m.Excentriciteiten.size() && static_cast<std::size_t>(i) < m.Excentriciteiten[s].size())
    v = m.Excentriciteiten[s][static_cast<std::size_t>(i)];
  return FormatFloat(Formaat000E00, v);
}

bool SchrijfExcentriciteitCel(Model& m, int staaf, int kolom, const std::string& tekst) {
  const int i = ExcentriciteitIndex(kolom);
  if (i < 0 || staaf < 1 || staaf > m.AantalStaven) return false;
  double v = 0;
  if (!LeesOffset(tekst, v)) return false;
  OpenExcentriciteitenTabel(m);
  m.Excentriciteiten[static_cast<std::size_t>(staaf - 1)][static_cast<std::size_t>(i)] = v;
  return true;
}

std::string ExcentriciteitCelFout(int taalOffset, int staaf, const std::string& kop, const std::string& tekst) {
  double v = 0;
  if (LeesOffset(tekst, v)) return {};
  return CelFoutTekst(taalOffset, false, staaf, kop, tekst, CelFoutSoort::GeenGetal);
}

void AlleExcentriciteitenNul(Model& m) {
  OpenExcentriciteitenTabel(m);
  // Clears every row present, including those beyond the bar count.
  for (auto& r : m.Excentriciteiten) std::fill(r.begin(), r.end(), 0.0);
}

void KopieerExcentriciteitRij(Model& m, int bron, int doel) {
  if (bron < 1 || doel < 1 || bron > m.AantalStaven || doel > m.AantalStaven) return;
  OpenExcentriciteitenTabel(m);
  m.Excentriciteiten[static_cast<std::size_t>(doel - 1)] = m.Excentriciteiten[static_cast<std::size_t>(bron - 1)];
}

std::string GenereerExcentriciteiten(Model& m, const std::vector<int>& staven, int index, const std::string& waarde,
                                     int taalOffset) {
  // 1. The value without the characters a number cannot hold (a comma is the decimal
  // point).
  const std::string s = GefilterdeCel(waarde, TekensGetal);
  // Unlike an edited cell, where empty means 0, an empty value is refused here, so a forgotten
  // field cannot wipe the offsets of the whole list.
  if (s.empty()) return TResourceLocalizer::Tekst(taalOffset, 1153);
  double v = 0;
  if (!LeesGetalCel(s, v))
    return "\"" + s + "\"" +
           EigenTekst(taalOffset, " is geen getal; er is niets gegenereerd.", " is not a number; nothing has been generated.",
                      " ist keine Zahl; es wurde nichts generiert.");
  if (index < 0 || index > 3) return {};
  // 2. Every listed bar.
  OpenExcentriciteitenTabel(m);
  // Numbers outside 1 to the bar count are passed over: with 4 bars, the list 2, 4, 7 writes only
  // bars 2 and 4. The other three offsets of each bar stay.
  for (int b : staven)
    if (b >= 1 && b <= m.AantalStaven) m.Excentriciteiten[static_cast<std::size_t>(b - 1)][static_cast<std::size_t>(index)] = v;
  return {};
}

/*
 * Converts the offsets of the bar ends between cell text and the doubles in Excentriciteiten, with
 * one code path for plane and space frames. The description of the dimension supplies the row
 * width and the place of a grid column in a row. Writing functions refuse bad input first and then
 * call OpenExcentriciteitenTabel, so the unchecked indexing that follows stays inside the table.
 * Reading works on a const model that cannot be sized, so it tests the bounds and falls back to 0.
 */
#include "tables/excentriciteitentabel.h"

#include <algorithm>

#include "core/algemeen.h"
#include "model/model.h"
#include "model/modeltypes.h"
#include "numbers/format.h"
#include "numbers/tabelcellen.h"
#include "texts/localizer.h"

namespace {

using tabelindex::Idx;

// An offset cell: a number, or nothing for 0.
bool LeesOffset(const std::string& tekst, double& waarde) {
  // Clearing a cell is the way to remove an offset, so empty text succeeds here before the number
  // reader sees it.
  if (IsLegeCel(tekst)) {
    waarde = 0.0;
    return true;
  }
  return LeesGetalCel(tekst, waarde);
}

}  // namespace

const ExcentriciteitKolommen& ExcentriciteitKolommenVan(Dimensie d) {
  static const ExcentriciteitKolommen tweeD{{2}, "Form21", "TForm21", "BitBtn3", "BitBtn4", "Label7",
                                            1,   70,       110,       347, false};
  static const ExcentriciteitKolommen drieD{{3}, "KV2_3D_Exct", "TKV2_3D_Exct", "BitBtn4", "BitBtn3", "Label1",
                                            0,   60,            100,            2292, true};
  return d == Dimensie::TweeD ? tweeD : drieD;
}

int ExcentriciteitIndex(Dimensie d, int kolom) { return ExcentriciteitKolommenVan(d).Index(kolom); }

void OpenExcentriciteitenTabel(Model& m, Dimensie d) {
  const ExcentriciteitKolommen& k = ExcentriciteitKolommenVan(d);
  // Five bars give 6 rows in 2D, which keeps one extra, and 5 in 3D; a negative bar count is taken
  // as 0.
  const std::size_t n = Idx(std::max(m.AantalStaven, 0) + k.extraRijen);
  // The table only grows: rows beyond the present bars are kept with their values.
  if (m.Excentriciteiten.size() < n) m.Excentriciteiten.resize(n);
  for (auto& r : m.Excentriciteiten)
    if (r.size() < Idx(k.Waarden())) r.resize(Idx(k.Waarden()), 0.0);
}

std::string ExcentriciteitTekst(const Model& m, int staaf, int index) {
  const std::size_t s = Idx(staaf - 1);
  double v = 0.0;
  if (staaf >= 1 && index >= 0 && s < m.Excentriciteiten.size() && Idx(index) < m.Excentriciteiten[s].size())
    v = m.Excentriciteiten[s][Idx(index)];
  return FormatFloat(Formaat000E00, v);
}

bool SchrijfExcentriciteitCel(Model& m, Dimensie d, int staaf, int kolom, const std::string& tekst) {
  // In 2D column 5 gives index 2, X at node J, so bar 3 is written at [2][2]; a node column gives
  // -1 and is refused.
  const int i = ExcentriciteitIndex(d, kolom);
  if (i < 0 || staaf < 1 || staaf > m.AantalStaven) return false;
  double v = 0;
  if (!LeesOffset(tekst, v)) return false;
  // Sizing waits until the text is accepted, because a refused edit must leave the model as it
  // was.
  OpenExcentriciteitenTabel(m, d);
  m.Excentriciteiten[Idx(staaf - 1)][Idx(i)] = v;
  return true;
}

std::string ExcentriciteitCelFout(int taalOffset, int staaf, const std::string& kop, const std::string& tekst) {
  double v = 0;
  // The same reader as in SchrijfExcentriciteitCel, so text is reported exactly when its content
  // would stop the write.
  if (LeesOffset(tekst, v)) return {};
  return CelFoutTekst(taalOffset, false, staaf, kop, tekst, CelFoutSoort::GeenGetal);
}

void AlleExcentriciteitenNul(Model& m, Dimensie d) {
  OpenExcentriciteitenTabel(m, d);
  // Rows beyond the last bar are cleared as well.
  for (auto& r : m.Excentriciteiten) std::fill(r.begin(), r.end(), 0.0);
}

void KopieerExcentriciteitRij(Model& m, Dimensie d, int bron, int doel) {
  if (bron < 1 || doel < 1 || bron > m.AantalStaven || doel > m.AantalStaven) return;
  OpenExcentriciteitenTabel(m, d);
  m.Excentriciteiten[Idx(doel - 1)] = m.Excentriciteiten[Idx(bron - 1)];
}

std::string GenereerExcentriciteiten(Model& m, Dimensie d, const std::vector<int>& staven, int index,
                                     const std::string& waarde, int taalOffset, int& aantal) {
  aantal = 0;
  // 1. The value without the characters a number cannot hold (a comma is the decimal
  // point).
  const std::string s = GefilterdeCel(waarde, TekensGetal);
  // Unlike an edited cell, an empty value is refused here instead of meaning 0; that includes text
  // of which the filter leaves nothing.
  if (s.empty()) return TResourceLocalizer::Tekst(taalOffset, 1153);
  double v = 0;
  if (!LeesGetalCel(s, v))
    return "\"" + s + "\"" +
           EigenTekst(taalOffset, " is geen getal; er is niets gegenereerd.", " is not a number; nothing has been generated.",
                      " ist keine Zahl; es wurde nichts generiert.");
  // An index outside the row returns no message, but aantal stays 0 and the table is not sized.
  if (index < 0 || index >= ExcentriciteitKolommenVan(d).Waarden()) return {};
  // 2. Every listed bar.
  OpenExcentriciteitenTabel(m, d);
  // Bar numbers outside the model are skipped; a bar listed twice is counted twice in aantal.
  for (int b : staven)
    if (b >= 1 && b <= m.AantalStaven) {
      m.Excentriciteiten[Idx(b - 1)][Idx(index)] = v;
      ++aantal;
    }
  return {};
}

bool ExcentriciteitenMetAardbeving(const Model& m) { return m.Aardbeving.Ingeschakeld && Excentriciteiten3DAanwezig(m); }

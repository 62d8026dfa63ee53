#include "input3d/excentriciteitentabel3d.h"

#include <algorithm>

#include "core/algemeen.h"
#include "core/format.h"
#include "core/localizer.h"
#include "core/model.h"
#include "core/modeltypes.h"
#include "core/tabelcellen.h"

namespace {

using tabelindex::Idx;

bool LeesOffsetExcentriciteitentabel3d(const std::string& tekst, double& waarde) {
  if (IsLegeCel(tekst)) {
    waarde = 0.0;
    return true;
  }
  return LeesGetalCel(tekst, waarde);
}

}  // namespace

int Excentriciteit3DIndex(int kolom) {
  if (kolom >= Kolom3DExcXI && kolom <= Kolom3DExcZI) return kolom - Kolom3DExcXI;
  if (kolom >= Kolom3DExcXJ && kolom <= Kolom3DExcZJ) return 3 + kolom - Kolom3DExcXJ;
  return -1;
}

void OpenExcentriciteitenTabel3D(Model& m) {
  const std::size_t n = Idx(std::max(m.AantalStaven, 0));
  if (m.Excentriciteiten.size() < n) m.Excentriciteiten.resize(n);
  for (auto& r : m.Excentriciteiten)
    if (r.size() < 6) r.resize(6, 0.0);
}

std::string Excentriciteit3DTekst(const Model& m, int staaf, int index) {
  const std::size_t s = Idx(staaf - 1);
  double v = 0.0;
  if (staaf >= 1 && index >= 0 && s < m.Excentriciteiten.size() && Idx(index) < m.Excentriciteiten[s].size())
    v = m.Excentriciteiten[s][Idx(index)];
  return FormatFloat(Formaat000E00, v);
}

bool SchrijfExcentriciteit3DCel(Model& m, int staaf, int kolom, const std::string& tekst) {
  const int i = Excentriciteit3DIndex(kolom);
  if (i < 0 || staaf < 1 || staaf > m.AantalStaven) return false;
  double v = 0;
  if (!LeesOffsetExcentriciteitentabel3d(tekst, v)) return false;
  OpenExcentriciteitenTabel3D(m);
  m.Excentriciteiten[Idx(staaf - 1)][Idx(i)] = v;
  return true;
}

std::string Excentriciteit3DCelFout(int taalOffset, int staaf, const std::string& kop, const std::string& tekst) {
  double v = 0;
  if (LeesOffsetExcentriciteitentabel3d(tekst, v)) return {};
  return CelFoutTekst(taalOffset, false, staaf, kop, tekst, CelFoutSoort::GeenGetal);
}

void AlleExcentriciteiten3DNul(Model& m) {
  OpenExcentriciteitenTabel3D(m);
  for (auto& r : m.Excentriciteiten) std::fill(r.begin(), r.end(), 0.0);
}

void KopieerExcentriciteit3DRij(Model& m, int bron, int doel) {
  if (bron < 1 || doel < 1 || bron > m.AantalStaven || doel > m.AantalStaven) return;
  OpenExcentriciteitenTabel3D(m);
  m.Excentriciteiten[Idx(doel - 1)] = m.Excentriciteiten[Idx(bron - 1)];
}

std::string GenereerExcentriciteiten3D(Model& m, const std::vector<int>& staven, int index, const std::string& waarde,
                                       int taalOffset, int& aantal) {
  aantal = 0;
  // 1. The value: the characters of a number (a comma is the decimal point).
  const std::string s = GefilterdeCel(waarde, TekensGetal);
  if (s.empty()) return TResourceLocalizer::Tekst(taalOffset, 1153);
  double v = 0;
  if (!LeesGetalCel(s, v))
    return "\"" + s + "\"" +
           EigenTekst(taalOffset, " is geen getal; er is niets gegenereerd.", " is not a number; nothing has been generated.",
                      " ist keine Zahl; es wurde nichts generiert.");
  if (index < 0 || index > 5) return {};
  // 2. Every listed bar.
  OpenExcentriciteitenTabel3D(m);
  for (int b : staven)
    if (b >= 1 && b <= m.AantalStaven) {
      m.Excentriciteiten[Idx(b - 1)][Idx(index)] = v;
      ++aantal;
    }
  return {};
}

bool ExcentriciteitenMetAardbeving(const Model& m) { return m.Aardbeving.Ingeschakeld && Excentriciteiten3DAanwezig(m); }

#include "input3d/beddingtabel3d.h"

#include <algorithm>

#include "core/algemeen.h"
#include "model/model.h"
#include "model/modeltypes.h"
#include "numbers/format.h"
#include "numbers/tabelcellen.h"
#include "texts/localizer.h"

namespace {

using tekstkort::T;

using tabelindex::Idx;

bool IsConstante(int kol) { return kol == Kolom3DBedY || kol == Kolom3DBedZ; }

double ConstanteBeddingtabel3d(const Model& m, int rij, int kol) {
  const auto& g = m.Bedding.BeddingGrootte;
  const std::size_t r = Idx(rij - 1), c = Idx(kol - 1);
  return rij >= 1 && r < g.size() && c < g[r].size() ? g[r][c] : 0.0;
}

int StaafBeddingtabel3d(const Model& m, int rij) {
  const auto& s = m.Bedding.BeddingStaafNr;
  return rij >= 1 && Idx(rij - 1) < s.size() ? s[Idx(rij - 1)] : 0;
}

bool LeesConstante(const std::string& tekst, double& w) {
  return LeesGetalCel(GefilterdeCel(tekst, TekensGetalMetSpatie), w);
}

}  // namespace

void OpenBeddingTabel3D(Model& m) {
  auto& b = m.Bedding;
  const std::size_t n = Idx(std::max(m.AantalBeddingStaven, 0)) + 1;
  if (b.BeddingStaafNr.size() < n) b.BeddingStaafNr.resize(n, 0);
  if (b.BeddingGrootte.size() < n) b.BeddingGrootte.resize(n);
  for (auto& r : b.BeddingGrootte)
    if (r.size() < 3) r.resize(3, 0.0);
}

int ZetAantalBedding3D(Model& m, int n) {
  n = std::clamp(n, 0, std::max(m.AantalStaven, 0));
  auto& b = m.Bedding;
  b.BeddingStaafNr.resize(Idx(n) + 1, 0);
  b.BeddingGrootte.resize(Idx(n) + 1);
  m.AantalBeddingStaven = n;
  OpenBeddingTabel3D(m);
  return n;
}

bool Bedding3DRijInvoegen(Model& m, int k) {
  if (k < 1 || k > m.AantalBeddingStaven + 1) return false;
  OpenBeddingTabel3D(m);
  auto& b = m.Bedding;
  b.BeddingStaafNr.insert(b.BeddingStaafNr.begin() + (k - 1), 0);
  b.BeddingGrootte.insert(b.BeddingGrootte.begin() + (k - 1), std::vector<double>(3, 0.0));
  ++m.AantalBeddingStaven;
  return true;
}

bool Bedding3DRijVerwijderen(Model& m, int k) {
  if (k < 1 || k > m.AantalBeddingStaven) return false;
  OpenBeddingTabel3D(m);
  auto& b = m.Bedding;
  b.BeddingStaafNr.erase(b.BeddingStaafNr.begin() + (k - 1));
  b.BeddingGrootte.erase(b.BeddingGrootte.begin() + (k - 1));
  --m.AantalBeddingStaven;
  OpenBeddingTabel3D(m);
  return true;
}

std::string Bedding3DCelTekst(const Model& m, int rij, int kol) {
  if (rij < 1 || rij > m.AantalBeddingStaven) return {};
  if (kol == Kolom3DBedStaaf) return StrInt(StaafBeddingtabel3d(m, rij), 6);
  if (IsConstante(kol)) return FormatFloat(Formaat0000E00, ConstanteBeddingtabel3d(m, rij, kol));
  return {};
}

bool SchrijfBedding3DCel(Model& m, int rij, int kol, const std::string& tekst) {
  if (rij < 1 || rij > m.AantalBeddingStaven) return false;
  OpenBeddingTabel3D(m);
  if (kol == Kolom3DBedStaaf) {
    int s = 0;
    if (!LeesNummerCel(tekst, s) || s < 1 || s > m.AantalStaven) return false;
    m.Bedding.BeddingStaafNr[Idx(rij - 1)] = s;
    return true;
  }
  double w = 0;
  if (!IsConstante(kol) || !LeesConstante(tekst, w)) return false;
  m.Bedding.BeddingGrootte[Idx(rij - 1)][Idx(kol - 1)] = w;
  return true;
}

std::string Bedding3DCelFout(const Model& m, int rij, int kol, const std::string& kop, const std::string& tekst,
                             int taalOffset) {
  if (IsLegeCel(tekst)) return RegelCelFoutTekst(taalOffset, rij, kop, tekst, CelFoutSoort::Leeg);
  if (kol == Kolom3DBedStaaf) {
    int s = 0;
    if (!LeesNummerCel(tekst, s)) return RegelCelFoutTekst(taalOffset, rij, kop, tekst, CelFoutSoort::GeenNummer);
    if (s < 1 || s > m.AantalStaven) return RegelCelFoutTekst(taalOffset, rij, kop, tekst, CelFoutSoort::BuitenBereik, m.AantalStaven);
    return {};
  }
  double w = 0;
  if (LeesConstante(tekst, w)) return {};
  return RegelCelFoutTekst(taalOffset, rij, kop, tekst, CelFoutSoort::GeenGetal);
}

std::vector<std::string> ControleerBedding3D(const Model& m, int taalOffset) {
  std::vector<std::string> fouten;
  auto t = [&](int n) { return T(taalOffset, n); };
  const int n = m.AantalBeddingStaven;
  for (int r = 1; r <= n && fouten.empty(); ++r) {
    const int s = StaafBeddingtabel3d(m, r);
    if (s < 1) fouten.push_back(t(410) + StrInt(r, 3) + t(439));
    if (s > m.AantalStaven) fouten.push_back(t(410) + StrInt(r, 3) + t(412) + StrInt(m.AantalStaven, 3));
    if (s >= 1 && !(ConstanteBeddingtabel3d(m, r, Kolom3DBedY) > 0) && !(ConstanteBeddingtabel3d(m, r, Kolom3DBedZ) > 0))
      fouten.push_back(t(416) + std::to_string(s) + t(417) + std::to_string(r) + t(3041) + t(419));
  }
  if (!fouten.empty()) return fouten;
  for (int a = 1; a <= n; ++a)
    for (int b = a + 1; b <= n; ++b)
      if (StaafBeddingtabel3d(m, a) == StaafBeddingtabel3d(m, b)) return {t(347) + std::to_string(StaafBeddingtabel3d(m, a)) + t(421) + t(422)};
  return {};
}

void KopieerBedding3DWaarde(Model& m, int kol, int bron, int doel) {
  if (bron < 1 || doel < 1 || bron > m.AantalBeddingStaven || doel > m.AantalBeddingStaven) return;
  OpenBeddingTabel3D(m);
  if (kol == Kolom3DBedStaaf)
    m.Bedding.BeddingStaafNr[Idx(doel - 1)] = StaafBeddingtabel3d(m, bron);
  else if (IsConstante(kol))
    m.Bedding.BeddingGrootte[Idx(doel - 1)][Idx(kol - 1)] = ConstanteBeddingtabel3d(m, bron, kol);
}

std::string GenereerBedding3D(Model& m, const std::vector<int>& staven, const std::string& y, const std::string& z,
                              int taalOffset) {
  double w[2] = {0, 0};
  const std::string* teksten[2] = {&y, &z};
  for (int i = 0; i < 2; ++i) {
    const std::string s = GefilterdeCel(*teksten[i], TekensGetal);
    if (!LeesGetalCel(s, w[i]))
      return T(taalOffset, 3154 + i) + ": \"" + Bijgesneden(*teksten[i]) + "\"" +
             EigenTekst(taalOffset, " is geen getal; er is niets gegenereerd.", " is not a number; nothing has been generated.",
                        " ist keine Zahl; es wurde nichts generiert.");
  }
  for (int s : staven) {
    if (s < 1 || s > m.AantalStaven) continue;
    const int r = m.AantalBeddingStaven + 1;
    ZetAantalBedding3D(m, r);  // never more rows than bars: a longer list stops there
    if (m.AantalBeddingStaven < r) break;
    m.Bedding.BeddingStaafNr[Idx(r - 1)] = s;
    m.Bedding.BeddingGrootte[Idx(r - 1)] = {0.0, w[0], w[1]};
  }
  return {};
}

#include "input3d/verentabel3d.h"

#include <algorithm>

#include "core/algemeen.h"
#include "core/format.h"
#include "core/localizer.h"
#include "core/model.h"
#include "core/modeltabellen.h"
#include "core/modeltypes.h"
#include "core/tabelcellen.h"

namespace {

using tekstkort::T;

using tabelindex::Idx;

bool IsStijfheidVerentabel3d(int kol) { return kol >= Kolom3DVeerX && kol <= Kolom3DVeerRotZ; }

bool LeesStijfheidVerentabel3d(const std::string& tekst, int taalOffset, double& waarde) {
  const std::string t = HoofdLetters(Bijgesneden(tekst));
  if (!t.empty() && t == HoofdLetters(Bijgesneden(T(taalOffset, 2587)))) {
    waarde = VrijeWaarde;
    return true;
  }
  return LeesGetalCel(tekst, waarde);
}

}  // namespace

void OpenVerenTabel3D(Model& m) {
  auto& v = m.VerendeKnopen;
  const std::size_t n = Idx(std::max(m.AantalVerendeKnopen, 0)) + 1;
  if (v.KnNr.size() < n) v.KnNr.resize(n, 0);
  if (v.Veerstijfh.size() < n) v.Veerstijfh.resize(n, std::array<double, 7>{});
}

int ZetAantalVeren3D(Model& m, int n) {
  n = std::clamp(n, 0, std::max(m.AantalKnopen, 0));
  auto& v = m.VerendeKnopen;
  const std::size_t g = Idx(n) + 1;
  v.KnNr.resize(g, 0);
  v.Veerstijfh.resize(g, std::array<double, 7>{});
  for (auto* t : {&v.PlastischX, &v.PlastischY, &v.PlastischRot})
    if (!t->empty()) t->resize(g, std::array<double, 2>{});
  m.AantalVerendeKnopen = n;
  return n;
}

std::string Veer3DCelTekst(const Model& m, int rij, int kol, int taalOffset) {
  const auto& v = m.VerendeKnopen;
  if (rij < 1 || rij > m.AantalVerendeKnopen) return {};
  if (kol == Kolom3DVeerKnoop) return StrInt(Idx(rij) < v.KnNr.size() ? v.KnNr[Idx(rij)] : 0, 4);
  if (!IsStijfheidVerentabel3d(kol)) return {};
  const double s = Idx(rij) < v.Veerstijfh.size() ? v.Veerstijfh[Idx(rij)][Idx(kol - 1)] : 0.0;
  if (IsVrijeWaarde(s)) return T(taalOffset, 2936);
  return FormatFloat(Formaat0000E00, s);
}

bool SchrijfVeer3DCel(Model& m, int rij, int kol, const std::string& tekst, int taalOffset) {
  if (rij < 1 || rij > m.AantalVerendeKnopen) return false;
  OpenVerenTabel3D(m);
  auto& v = m.VerendeKnopen;
  if (kol == Kolom3DVeerKnoop) {
    int k = 0;
    if (!LeesNummerCel(tekst, k) || k < 1 || k > m.AantalKnopen) return false;
    v.KnNr[Idx(rij)] = k;
    return true;
  }
  double w = 0;
  if (!IsStijfheidVerentabel3d(kol) || !LeesStijfheidVerentabel3d(tekst, taalOffset, w)) return false;
  v.Veerstijfh[Idx(rij)][Idx(kol - 1)] = w;
  return true;
}

std::string Veer3DCelFout(const Model& m, int rij, int kol, const std::string& kop, const std::string& tekst,
                          int taalOffset) {
  if (IsLegeCel(tekst)) return RegelCelFoutTekst(taalOffset, rij, kop, tekst, CelFoutSoort::Leeg);
  if (kol == Kolom3DVeerKnoop) {
    int k = 0;
    if (!LeesNummerCel(tekst, k)) return RegelCelFoutTekst(taalOffset, rij, kop, tekst, CelFoutSoort::GeenNummer);
    if (k < 1 || k > m.AantalKnopen) return RegelCelFoutTekst(taalOffset, rij, kop, tekst, CelFoutSoort::BuitenBereik, m.AantalKnopen);
    return {};
  }
  double w = 0;
  if (LeesStijfheidVerentabel3d(tekst, taalOffset, w)) return {};
  return RegelCelFoutTekst(taalOffset, rij, kop, tekst, CelFoutSoort::GeenGetal);
}

std::vector<std::string> ControleerVeren3D(const Model& m, int taalOffset) {
  std::vector<std::string> fouten;
  const auto& v = m.VerendeKnopen;
  for (int i = 1; i <= m.AantalVerendeKnopen && fouten.empty(); ++i) {
    const std::string regel = std::to_string(i);
    // 1. The node.
    const int k = Idx(i) < v.KnNr.size() ? v.KnNr[Idx(i)] : 0;
    if (k < 1 || k > m.AantalKnopen) fouten.push_back(T(taalOffset, 2937) + regel + T(taalOffset, 2938));
    // 2. No negative stiffness; every column reports (also after a node refusal).
    const std::array<double, 7> s = Idx(i) < v.Veerstijfh.size() ? v.Veerstijfh[Idx(i)] : std::array<double, 7>{};
    for (int kol = Kolom3DVeerX; kol <= Kolom3DVeerRotZ; ++kol)
      if (!(s[Idx(kol - 1)] >= 0))
        fouten.push_back(T(taalOffset, 2937) + regel + T(taalOffset, 2939) + std::to_string(kol) + T(taalOffset, 2940));
  }
  return fouten;
}

bool Veer3DOpVoorgeschrevenRichting(const Model& m) {
  const auto& v = m.VerendeKnopen;
  for (int i = 1; i <= m.AantalVerendeKnopen; ++i) {
    if (Idx(i) >= v.KnNr.size()) break;
    const int k = v.KnNr[Idx(i)];
    if (k < 1 || k > m.AantalKnopen) continue;
    for (int d = 0; d < 6; ++d)
      if (IsVoorgeschreven(Oplegging(m, k, d))) return true;
  }
  return false;
}

void KopieerVeer3DWaarde(Model& m, int kol, int bron, int doel) {
  if (bron < 1 || doel < 1 || bron > m.AantalVerendeKnopen || doel > m.AantalVerendeKnopen) return;
  OpenVerenTabel3D(m);
  auto& v = m.VerendeKnopen;
  if (kol == Kolom3DVeerKnoop)
    v.KnNr[Idx(doel)] = v.KnNr[Idx(bron)];
  else if (IsStijfheidVerentabel3d(kol))
    v.Veerstijfh[Idx(doel)][Idx(kol - 1)] = v.Veerstijfh[Idx(bron)][Idx(kol - 1)];
}

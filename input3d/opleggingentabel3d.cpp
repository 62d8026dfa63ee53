#include "input3d/opleggingentabel3d.h"

#include <algorithm>
#include <numbers>

#include "core/algemeen.h"
#include "core/format.h"
#include "core/localizer.h"
#include "core/model.h"
#include "core/modeltabellen.h"
#include "core/modeltypes.h"
#include "core/tabelcellen.h"

namespace {

constexpr double kGradenOpleggingentabel3d = 180.0 / std::numbers::pi;  // degrees per radian

using tekstkort::T;

bool IsRotatie(int kolom) { return kolom >= Kolom3DphiX; }

// The value of a cell: the free letter or an empty cell is free, else a number (in degrees
// for a rotation).
bool LeesWaardeOpleggingentabel3d(const std::string& tekst, int kolom, int taalOffset, double& waarde) {
  const std::string t = HoofdLetters(Bijgesneden(tekst));
  if (t.empty() || t == HoofdLetters(Bijgesneden(T(taalOffset, 2587)))) {
    waarde = VrijeWaarde;
    return true;
  }
  if (!LeesGetalCel(tekst, waarde)) return false;
  if (IsRotatie(kolom)) waarde /= kGradenOpleggingentabel3d;
  return true;
}

}  // namespace

void OpenOpleggingenTabel3D(Model& m) {
  const std::size_t n = static_cast<std::size_t>(std::max(m.AantalKnopen, 0));
  if (m.Opleggingen.size() < n + 1) m.Opleggingen.resize(n + 1, std::vector<double>(6, VrijeWaarde));
  for (auto& r : m.Opleggingen)
    if (r.size() < 6) r.resize(6, VrijeWaarde);
}

std::array<std::string, 6> Oplegging3DRijTeksten(const Model& m, int knoop, int taalOffset) {
  std::array<std::string, 6> t;
  for (int r = 0; r < 6; ++r) {
    const double v = Oplegging(m, knoop, r);
    t[static_cast<std::size_t>(r)] =
        IsVoorgeschreven(v) ? FormatFloat(Formaat00000E00, r >= 3 ? v * kGradenOpleggingentabel3d : v) : T(taalOffset, 1858);
  }
  return t;
}

bool SchrijfOplegging3DCel(Model& m, int knoop, int kolom, const std::string& tekst, int taalOffset) {
  if (knoop < 1 || knoop > m.AantalKnopen || kolom < Kolom3DuX || kolom > Kolom3DphiZ) return false;
  double v = 0;
  if (!LeesWaardeOpleggingentabel3d(tekst, kolom, taalOffset, v)) return false;
  OpenOpleggingenTabel3D(m);
  m.Opleggingen[static_cast<std::size_t>(knoop)][static_cast<std::size_t>(kolom - 1)] = v;
  return true;
}

std::string Oplegging3DCelFout(int knoop, const std::string& kop, const std::string& tekst, int taalOffset) {
  double v = 0;
  if (LeesWaardeOpleggingentabel3d(tekst, Kolom3DuX, taalOffset, v)) return {};
  return CelFoutTekst(taalOffset, true, knoop, kop, tekst, CelFoutSoort::GeenGetal);
}

void ZetOplegging3D(Model& m, int knoop, Oplegging3DKeuze keuze) {
  if (knoop < 1 || knoop > m.AantalKnopen) return;
  OpenOpleggingenTabel3D(m);
  auto& r = m.Opleggingen[static_cast<std::size_t>(knoop)];
  for (std::size_t d = 0; d < 6; ++d) {
    const bool vast = keuze == Oplegging3DKeuze::Vast || (keuze == Oplegging3DKeuze::Scharnier && d < 3);
    r[d] = vast ? 0.0 : VrijeWaarde;
  }
}

void AlleKnopenVrij3D(Model& m) {
  for (int k = 1; k <= m.AantalKnopen; ++k) ZetOplegging3D(m, k, Oplegging3DKeuze::Vrij);
}

void KopieerOplegging3DRij(Model& m, int bron, int doel) {
  if (bron < 1 || doel < 1 || bron > m.AantalKnopen || doel > m.AantalKnopen) return;
  OpenOpleggingenTabel3D(m);
  m.Opleggingen[static_cast<std::size_t>(doel)] = m.Opleggingen[static_cast<std::size_t>(bron)];
}

bool AllesVoorgeschreven3D(const Model& m) {
  for (int k = 1; k <= m.AantalKnopen; ++k)
    for (int r = 0; r < 6; ++r)
      if (!IsVoorgeschreven(Oplegging(m, k, r))) return false;
  return m.AantalKnopen > 0;
}

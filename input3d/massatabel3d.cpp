#include "input3d/massatabel3d.h"

#include <algorithm>

#include "core/format.h"
#include "core/localizer.h"
#include "core/model.h"
#include "core/modeltypes.h"
#include "core/tabelcellen.h"

namespace {

using tabelindex::Idx;

bool MetrischMassatabel3d(const Model& m) { return m.Eenheden[0] == 1; }

double WaardeMassatabel3d(const Model& m, int knoop, int kol) {
  const auto& k = m.KnoopMassas;
  const std::size_t r = Idx(knoop - 1), c = Idx(kol - 1);
  return knoop >= 1 && r < k.size() && c < k[r].size() ? k[r][c] : 0.0;
}

bool IsKolom(int kol) { return kol >= Kolom3DMassa && kol <= Kolom3DJz; }

}  // namespace

void OpenMassaTabel3D(Model& m) {
  const std::size_t n = Idx(std::max(m.AantalKnopen, 0));
  if (m.KnoopMassas.size() < n) m.KnoopMassas.resize(n);
  for (auto& r : m.KnoopMassas)
    if (r.size() < 4) r.resize(4, 0.0);
}

std::string Massa3DEenheid(const Model& m) { return MetrischMassatabel3d(m) ? "kg" : "lb"; }

std::string Traagheid3DEenheid(const Model& m) {
  if (MetrischMassatabel3d(m)) return (m.Eenheden[1] == 2 || m.Eenheden[1] == 4) ? "kg.mm2" : "kg.m2";
  return m.Eenheden[1] == 2 ? "lb.ft2" : "lb.in2";
}

std::string Massa3DCelTekst(const Model& m, int knoop, int kol) {
  return FormatFloat(Formaat00000E00, WaardeMassatabel3d(m, knoop, kol));
}

bool SchrijfMassa3DCel(Model& m, int knoop, int kol, const std::string& tekst) {
  if (knoop < 1 || knoop > m.AantalKnopen || !IsKolom(kol)) return false;
  double w = 0;
  if (!LeesGetalCel(tekst, w)) return false;
  OpenMassaTabel3D(m);
  m.KnoopMassas[Idx(knoop - 1)][Idx(kol - 1)] = w;
  return true;
}

std::string Massa3DCelFout(int taalOffset, int knoop, const std::string& kop, const std::string& tekst) {
  double w = 0;
  if (LeesGetalCel(tekst, w)) return {};
  return CelFoutTekst(taalOffset, true, knoop, kop, tekst, IsLegeCel(tekst) ? CelFoutSoort::Leeg : CelFoutSoort::GeenGetal);
}

std::vector<std::string> ControleerMassas3D(const Model& m, int taalOffset) {
  std::vector<std::string> fouten;
  for (int k = 1; k <= m.AantalKnopen; ++k) {
    if (!(WaardeMassatabel3d(m, k, Kolom3DMassa) >= 0)) {
      fouten.push_back(TResourceLocalizer::Tekst(taalOffset, 1592) + std::to_string(k));
      break;
    }
    for (int c = Kolom3DJx; c <= Kolom3DJz; ++c)
      if (!(WaardeMassatabel3d(m, k, c) >= 0)) {
        fouten.push_back(TResourceLocalizer::Tekst(taalOffset, 1593) + std::to_string(k));
        break;
      }
  }
  return fouten;
}

void KopieerMassa3DWaarde(Model& m, int kol, int bron, int doel) {
  if (bron < 1 || doel < 1 || bron > m.AantalKnopen || doel > m.AantalKnopen || !IsKolom(kol)) return;
  OpenMassaTabel3D(m);
  m.KnoopMassas[Idx(doel - 1)][Idx(kol - 1)] = WaardeMassatabel3d(m, bron, kol);
}

/*
 * Shows, edits, checks and copies the mass and the moment of inertia of each node, kept in
 * KnoopMassas with node k in row k - 1. Reading goes through WaardeMassatabel, which tolerates a
 * table that is too short, while the writing functions first call OpenMassaTabel so that the row
 * exists. Negative numbers can be entered and are caught only by ControleerMassas.
 */
#include "input2d/massatabel.h"

#include <algorithm>

#include "core/format.h"
#include "core/localizer.h"
#include "core/model.h"
#include "core/modeltypes.h"
#include "core/tabelcellen.h"

namespace {

using tabelindex::Idx;

bool Metrisch(const Model& m) { return m.Eenheden[0] == 1; }

// A missing row or column reads as 0, which means no mass, so a const model can be shown and
// checked without being sized first.
double WaardeMassatabel(const Model& m, int knoop, int kol) {
  const auto& k = m.KnoopMassas;
  const std::size_t r = Idx(knoop - 1), c = Idx(kol - 1);
  return knoop >= 1 && r < k.size() && c < k[r].size() ? k[r][c] : 0.0;
}

}  // namespace

void OpenMassaTabel(Model& m) {
  // A negative count is taken as 0, so at least one row remains. With 3 nodes there are 4 rows,
  // and the last belongs to no node.
  const std::size_t n = Idx(std::max(m.AantalKnopen, 0)) + 1;
  if (m.KnoopMassas.size() < n) m.KnoopMassas.resize(n);
  for (auto& r : m.KnoopMassas)
    if (r.size() < 2) r.resize(2, 0.0);
}

std::string MassaEenheid(const Model& m) { return Metrisch(m) ? "kg" : "lb"; }

std::string TraagheidEenheid(const Model& m) {
  if (Metrisch(m)) return (m.Eenheden[1] == 2 || m.Eenheden[1] == 4) ? "kg.mm2" : "kg.m2";
  return m.Eenheden[1] == 2 ? "lb.ft2" : "lb.in2";
}

std::string MassaCelTekst(const Model& m, int knoop, int kol) {
  return FormatFloat(Formaat00000E00, WaardeMassatabel(m, knoop, kol));
}

bool SchrijfMassaCel(Model& m, int knoop, int kol, const std::string& tekst) {
  if (knoop < 1 || knoop > m.AantalKnopen || (kol != KolomMassa && kol != KolomTraagheid)) return false;
  double w = 0;
  if (!LeesGetalCel(tekst, w)) return false;
  // Sizing waits until the text is accepted, so a refused cell leaves even the table size
  // unchanged; the write below needs the row.
  OpenMassaTabel(m);
  m.KnoopMassas[Idx(knoop - 1)][Idx(kol - 1)] = w;
  return true;
}

std::string MassaCelFout(int taalOffset, int knoop, const std::string& kop, const std::string& tekst) {
  double w = 0;
  if (LeesGetalCel(tekst, w)) return {};
  // Reached only after the same parser as in SchrijfMassaCel has refused the text, so message and
  // write agree on what is acceptable.
  return CelFoutTekst(taalOffset, true, knoop, kop, tekst, IsLegeCel(tekst) ? CelFoutSoort::Leeg : CelFoutSoort::GeenGetal);
}

std::string ControleerMassas(const Model& m, int taalOffset) {
  for (int k = 1; k <= m.AantalKnopen; ++k) {
    // Both values of a node are tested before the next node: a negative inertia at node 2 is
    // reported ahead of a negative mass at node 3.
    if (WaardeMassatabel(m, k, KolomMassa) < 0) return TResourceLocalizer::Tekst(taalOffset, 1592) + std::to_string(k);
    if (WaardeMassatabel(m, k, KolomTraagheid) < 0) return TResourceLocalizer::Tekst(taalOffset, 1593) + std::to_string(k);
  }
  return {};
}

void KopieerMassaWaarde(Model& m, int kol, int bron, int doel) {
  if (bron < 1 || doel < 1 || bron > m.AantalKnopen || doel > m.AantalKnopen) return;
  if (kol != KolomMassa && kol != KolomTraagheid) return;
  // The target row may not exist yet. A source without a row copies as 0.
  OpenMassaTabel(m);
  m.KnoopMassas[Idx(doel - 1)][Idx(kol - 1)] = WaardeMassatabel(m, bron, kol);
}

void KopieerMassaRij(Model& m, int bron, int doel) {
  KopieerMassaWaarde(m, KolomMassa, bron, doel);
  KopieerMassaWaarde(m, KolomTraagheid, bron, doel);
}

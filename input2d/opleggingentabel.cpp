/*
 * Translates between the support table's cell texts and three tables of the Model. Opleggingen and
 * RolHoek are indexed by node number, but RolOplegging by node number - 1; mixing these up shifts
 * a roller to its neighbour. Angles are stored in radians and shown in degrees. The roll flag
 * decides how a row is shown and how its third cell is read, so both SchrijfOpleggingCel and
 * OpleggingCelFout look at it before parsing. Writers size the tables first, readers check bounds
 * instead.
 */
#include "input2d/opleggingentabel.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "core/algemeen.h"
#include "core/format.h"
#include "core/localizer.h"
#include "core/model.h"
#include "core/modeltabellen.h"
#include "core/tabelcellen.h"

namespace {

constexpr double kGraden = 180.0 / std::numbers::pi;  // degrees per radian
/// A roll angle of this size or more is no angle (never given): "  ???".
constexpr double kGeenHoek = 1e20;

using tekstkort::T;

std::string Masker(double x) { return FormatFloat(Formaat00000E00, x); }

bool IsRol(const Model& m, int knoop) {
  // Node 0 becomes a huge unsigned index, fails the bounds test and so counts as no roller.
  const std::size_t i = static_cast<std::size_t>(knoop - 1);
  return i < m.RolOplegging.size() && m.RolOplegging[i];
}

// The row of a node, sized to 3 directions.
std::vector<double>& RijOpleggingentabel(Model& m, int knoop) {
  // Sizes all three tables, not just this one, so callers may afterwards index the roll flag and
  // angle of the same node. The node must lie within 1 to the node count.
  OpenOpleggingenTabel(m);
  auto& r = m.Opleggingen[static_cast<std::size_t>(knoop)];
  if (r.size() < 3) r.resize(3, VrijeWaarde);
  return r;
}

// The value a cell's text gives: the free letter or an empty cell is free; else a number.
bool LeesWaardeOpleggingentabel(const std::string& tekst, int taalOffset, bool vrijToegestaan, double& waarde) {
  // Both sides are put in capitals, so the free letter matches in either case.
  const std::string t = HoofdLetters(Bijgesneden(tekst));
  if (t.empty() || t == HoofdLetters(T(taalOffset, 2587))) {
    if (!vrijToegestaan) return false;
    waarde = VrijeWaarde;
    return true;
  }
  return LeesGetalCel(tekst, waarde);
}

}  // namespace

void OpenOpleggingenTabel(Model& m) {
  const std::size_t n = static_cast<std::size_t>(std::max(m.AantalKnopen, 0));
  if (m.Opleggingen.size() < n + 1) m.Opleggingen.resize(n + 1, std::vector<double>(3, VrijeWaarde));
  for (auto& r : m.Opleggingen)
    if (r.size() < 3) r.resize(3, VrijeWaarde);
  if (m.RolOplegging.size() < n + 1) m.RolOplegging.resize(n + 1, false);
  if (m.RolHoek.size() < n + 1) m.RolHoek.resize(n + 1, VrijeWaarde);
}

std::array<std::string, 3> OpleggingRijTeksten(const Model& m, int knoop, int taalOffset) {
  if (IsRol(m, knoop)) {
    const std::size_t i = static_cast<std::size_t>(knoop);
    // A missing angle row gives the free value, which is above kGeenHoek and therefore shows as
    // question marks.
    const double hoek = i < m.RolHoek.size() ? m.RolHoek[i] : VrijeWaarde;
    return {T(taalOffset, 1859), T(taalOffset, 1860), hoek < kGeenHoek ? Masker(hoek * kGraden) : "  ???"};
  }
  // A direction shows as free exactly when the calculation takes it as free.
  auto cel = [&](int r, double factor) {
    const double v = Oplegging(m, knoop, r);
    return IsVoorgeschreven(v) ? Masker(v * factor) : T(taalOffset, 1858);
  };
  return {cel(0, 1.0), cel(1, 1.0), cel(2, kGraden)};
}

bool SchrijfOpleggingCel(Model& m, int knoop, int kolom, const std::string& tekst, int taalOffset,
                         bool& rijVeranderd) {
  rijVeranderd = false;
  if (knoop < 1 || knoop > m.AantalKnopen || kolom < KolomDeltaX || kolom > KolomDeltaPhi) return false;
  // Kept from before the write, because the flag itself may be cleared below.
  const bool rol = IsRol(m, knoop);
  double v = 0;
  if (rol && kolom == KolomDeltaPhi) {
    // The roller's angle, in degrees; it cannot be free.
    if (!LeesWaardeOpleggingentabel(tekst, taalOffset, false, v)) return false;
    // Called for its sizing only: RolHoek must have this node's element before the next line.
    RijOpleggingentabel(m, knoop);
    // Typing 45 stores about 0.7854.
    m.RolHoek[static_cast<std::size_t>(knoop)] = v / kGraden;
    return true;
  }
  if (!LeesWaardeOpleggingentabel(tekst, taalOffset, true, v)) return false;
  auto& r = RijOpleggingentabel(m, knoop);
  if (rol) {
    // Typing in column 1 or 2 ends the roll support: the row is an ordinary one from now on,
    // with the roller's stored values (X fixed, Y and rotation free) and the typed value.
    m.RolOplegging[static_cast<std::size_t>(knoop - 1)] = false;
    // The caller has to redraw the row, as its other cells still show the roller texts. Typing 0
    // in column 2 of a roller made by ZetOplegging leaves (0, 0, free), a pinned support.
    rijVeranderd = true;
  }
  // Only a prescribed rotation is converted. Dividing the free value by 57.3 would turn the marker
  // into another number.
  r[static_cast<std::size_t>(kolom - 1)] = kolom == KolomDeltaPhi && IsVoorgeschreven(v) ? v / kGraden : v;
  return true;
}

std::string OpleggingCelFout(const Model& m, int knoop, int kolom, const std::string& kop,
                             const std::string& tekst, int taalOffset) {
  double v = 0;
  const bool rolHoek = IsRol(m, knoop) && kolom == KolomDeltaPhi;
  // Uses the same rule on free cells as SchrijfOpleggingCel, so a text is refused here exactly
  // when its parsing fails there.
  if (LeesWaardeOpleggingentabel(tekst, taalOffset, !rolHoek, v)) return {};
  // Only a roller's angle can be refused for being empty; elsewhere an empty cell means free.
  const bool leeg = rolHoek && IsLegeCel(tekst);
  return CelFoutTekst(taalOffset, true, knoop, kop, tekst, leeg ? CelFoutSoort::Leeg : CelFoutSoort::GeenGetal);
}

std::optional<int> RolZonderHoek(const Model& m) {
  for (int k = 1; k <= m.AantalKnopen; ++k) {
    if (!IsRol(m, k)) continue;
    const std::size_t i = static_cast<std::size_t>(k);
    // Negated as a whole, so a roller without an element in RolHoek is found as well as one with
    // the free value.
    if (!(i < m.RolHoek.size() && m.RolHoek[i] < kGeenHoek)) return k;
  }
  return std::nullopt;
}

std::string RolZonderHoekTekst(int taalOffset, int knoop) {
  return T(taalOffset, 1529) + std::to_string(knoop) + ": " +
         EigenTekst(taalOffset, "de hoek van de rol-oplegging is niet ingevuld.",
                    "the angle of the roll support has not been entered.",
                    "der Winkel des Rollenlagers ist nicht eingegeben.");
}

void ZetOplegging(Model& m, int knoop, OplegKeuze keuze) {
  if (knoop < 1 || knoop > m.AantalKnopen) return;
  auto& r = RijOpleggingentabel(m, knoop);
  const std::size_t i = static_cast<std::size_t>(knoop - 1);
  switch (keuze) {
    case OplegKeuze::Vast:
      r[0] = r[1] = r[2] = 0.0;
      break;
    case OplegKeuze::Scharnier:
      r[0] = r[1] = 0.0;
      r[2] = VrijeWaarde;
      break;
    case OplegKeuze::Vrij:
      r[0] = r[1] = r[2] = VrijeWaarde;
      break;
    case OplegKeuze::Rol:
      r[0] = 0.0;
      r[1] = r[2] = VrijeWaarde;
      m.RolOplegging[i] = true;
      // Returns past the line below the switch, which would clear the flag just set. RolHoek is
      // not touched by any choice, so an angle entered earlier returns when the node becomes a
      // roller again.
      return;
  }
  m.RolOplegging[i] = false;
}

void AlleKnopenVrij(Model& m) {
  OpenOpleggingenTabel(m);
  for (int k = 1; k <= m.AantalKnopen; ++k) ZetOplegging(m, k, OplegKeuze::Vrij);
}

void KopieerOpleggingRij(Model& m, int bron, int doel) {
  if (bron < 1 || doel < 1 || bron > m.AantalKnopen || doel > m.AantalKnopen) return;
  // Both rows must exist in all three tables before the unchecked copies below.
  OpenOpleggingenTabel(m);
  m.Opleggingen[static_cast<std::size_t>(doel)] = m.Opleggingen[static_cast<std::size_t>(bron)];
  m.RolOplegging[static_cast<std::size_t>(doel - 1)] = m.RolOplegging[static_cast<std::size_t>(bron - 1)];
  m.RolHoek[static_cast<std::size_t>(doel)] = m.RolHoek[static_cast<std::size_t>(bron)];
}

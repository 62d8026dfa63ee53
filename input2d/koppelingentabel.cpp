/*
 * Reads, writes and checks the tied nodes of a Model, cell by cell. The cell functions go through
 * one bounds-checked lookup, so a tying without a record gives a default text or a refused write
 * instead of an access outside the table. OpenKoppelingenTabel or ZetAantalKoppelingen has to size
 * the table before its cells can be edited. Writing accepts any number that parses; whether the
 * node numbers make sense is judged afterwards by ControleerKoppelingen.
 */
#include "input2d/koppelingentabel.h"

#include <algorithm>

#include "model/model.h"
#include "model/modeltypes.h"
#include "numbers/format.h"
#include "numbers/tabelcellen.h"
#include "texts/localizer.h"

namespace {

using tabelindex::Idx;

// Returns null both for a number outside 1 to the count and for a table shorter than the count.
// The pointer goes into the vector, so a resize invalidates it.
const GekoppeldeKNP* Koppeling(const Model& m, int k) {
  if (k < 1 || k > m.AantalGekoppeldeKnopen || Idx(k) >= m.GekoppeldeKnopen.size()) return nullptr;
  return &m.GekoppeldeKnopen[Idx(k)];
}

}  // namespace

void OpenKoppelingenTabel(Model& m) {
  m.AantalGekoppeldeKnopen = std::max(m.AantalGekoppeldeKnopen, 0);
  // Tyings count from 1, so 3 tyings give 5 elements: 0 unused, 1 to 3 in use, 4 spare. The table
  // only grows here.
  const std::size_t n = Idx(m.AantalGekoppeldeKnopen) + 2;
  if (m.GekoppeldeKnopen.size() < n) m.GekoppeldeKnopen.resize(n);
}

void ZetAantalKoppelingen(Model& m, int n) {
  m.AantalGekoppeldeKnopen = std::max(n, 0);
  // Unlike OpenKoppelingenTabel this also shrinks: a count of 2 leaves elements 0 to 3 and
  // discards the rest.
  m.GekoppeldeKnopen.resize(Idx(m.AantalGekoppeldeKnopen) + 2);
}

std::string KoppelCelTekst(const Model& m, int k, int kol) {
  const GekoppeldeKNP* g = Koppeling(m, k);
  if (!g) return {};
  return StrInt(kol == KolomOnafhankelijk ? g->OnAfhKnoop : g->AfhKnoop, 5);
}

bool SchrijfKoppelCel(Model& m, int k, int kol, const std::string& tekst) {
  if (!Koppeling(m, k)) return false;
  int n = 0;
  if (!LeesNummerCel(tekst, n)) return false;
  GekoppeldeKNP& g = m.GekoppeldeKnopen[Idx(k)];
  (kol == KolomOnafhankelijk ? g.OnAfhKnoop : g.AfhKnoop) = n;
  return true;
}

std::string KoppelCelFout(int taalOffset, int k, const std::string& kop, const std::string& tekst) {
  int n = 0;
  if (LeesNummerCel(tekst, n)) return {};
  return CelFoutTekst(taalOffset, true, k, kop, tekst, IsLegeCel(tekst) ? CelFoutSoort::Leeg : CelFoutSoort::GeenNummer);
}

std::string RelatieCelTekst(const Model& m, int k, int kol, int rij) {
  const GekoppeldeKNP* g = Koppeling(m, k);
  if (!g || rij < 1 || rij > 3 || kol < 0 || kol > 3) return "0.000";
  // Row 2 with column 1 reads T[1][1]; row 2 with column 3 reads C[1][0].
  const double v = kol < 3 ? g->T[Idx(rij - 1)][Idx(kol)] : g->C[Idx(rij - 1)][0];
  return FormatFloat(Formaat000E00, v);
}

bool SchrijfRelatieCel(Model& m, int k, int kol, int rij, const std::string& tekst) {
  if (!Koppeling(m, k) || rij < 1 || rij > 3 || kol < 0 || kol > 3) return false;
  double v = 0;
  if (!LeesGetalCel(tekst, v)) return false;
  GekoppeldeKNP& g = m.GekoppeldeKnopen[Idx(k)];
  (kol < 3 ? g.T[Idx(rij - 1)][Idx(kol)] : g.C[Idx(rij - 1)][0]) = v;
  return true;
}

std::vector<std::string> ControleerKoppelingen(const Model& m, int taalOffset) {
  std::vector<std::string> fouten;
  auto t = [&](int n) { return TResourceLocalizer::Tekst(taalOffset, n); };
  for (int k = 1; k <= m.AantalGekoppeldeKnopen; ++k) {
    const GekoppeldeKNP* g = Koppeling(m, k);
    // A tying without a record counts as nodes 0 and 0, so it is reported as having equal nodes,
    // just like a new tying that is still all zero.
    const int i = g ? g->OnAfhKnoop : 0, d = g ? g->AfhKnoop : 0;
    const std::string r = StrInt(k, 3);
    if (d == i)
      fouten.push_back(t(1182) + r + t(1183));
    else if (i <= 0)
      fouten.push_back(t(1184) + r + t(1185));
    else if (d <= 0)
      fouten.push_back(t(1186) + r + t(1185));
    else if (i > m.AantalKnopen)
      fouten.push_back(t(1184) + r + t(1187));
    else if (d > m.AantalKnopen)
      fouten.push_back(t(1186) + r + t(1187));
  }
  return fouten;
}

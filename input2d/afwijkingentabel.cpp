/*
 * Reads, edits and generates the initial deviations in m.Imperfecties, where node k sits at index
 * k - 1 and X, Y, Z at 0, 1, 2. Both writers call OpenAfwijkingenTabel before they index a row;
 * the cell text comes from a const model and shows 0 for an entry that is not there yet.
 * AfgewekenModel opens and shifts its own copy, so the caller's model keeps its coordinates.
 */
#include "input2d/afwijkingentabel.h"

#include <algorithm>

#include "model/model.h"
#include "numbers/format.h"
#include "numbers/tabelcellen.h"

namespace {
using tabelindex::Idx;
}  // namespace

int AfwijkingRichtingen(const Model& m) { return m.ProgrammaModus == "Kalvo3D" ? 3 : 2; }

void OpenAfwijkingenTabel(Model& m) {
  const std::size_t n = Idx(std::max(m.AantalKnopen, 0));
  if (m.Imperfecties.size() < n) m.Imperfecties.resize(n);
  for (auto& r : m.Imperfecties)
    if (r.size() < Idx(AfwijkingRichtingen(m))) r.resize(Idx(AfwijkingRichtingen(m)), 0.0);
}

std::string AfwijkingCelTekst(const Model& m, int knoop, int kol) {
  double v = 0;
  const std::size_t r = Idx(knoop - 1), c = Idx(kol - 1);
  if (knoop >= 1 && r < m.Imperfecties.size() && c < m.Imperfecties[r].size()) v = m.Imperfecties[r][c];
  std::string s = FormatFloat("0.00000", v);
  // Pads on the left to 8 characters: "0.01250" gets one blank, while a longer text such as
  // "-12.50000" stays whole.
  if (s.size() < 8) s.insert(0, 8 - s.size(), ' ');
  return s;
}

bool SchrijfAfwijkingCel(Model& m, int knoop, int kol, const std::string& tekst) {
  if (knoop < 1 || knoop > m.AantalKnopen || kol < 1 || kol > AfwijkingRichtingen(m)) return false;
  double v = 0;
  if (!LeesGetalCel(tekst, v)) return false;
  OpenAfwijkingenTabel(m);
  m.Imperfecties[Idx(knoop - 1)][Idx(kol - 1)] = v;
  return true;
}

void GenereerAfwijkingen(Model& m, bool inX, double d1, double s1, double d2, double s2) {
  OpenAfwijkingenTabel(m);
  // s = c·d + e through both points; a line along the coordinate axis takes c = 1e-30.
  double c = 0, e = 0;
  if (d2 != d1) {
    // c is coordinate per deviation. With d1 = 0 at s1 = 0 and d2 = 0.02 at s2 = 4, c is 200 and e
    // is 0, so a node at coordinate 2 gets 2 / 200 = 0.01.
    c = (s2 - s1) / (d2 - d1);
    if (c == 0) c = 1e-30;
    e = s1 - c * d1;
  }
  for (int k = 1; k <= m.AantalKnopen; ++k) {
    const auto& xy = m.KnoopCoordinaten[Idx(k - 1)];
    const double s = inX ? xy[1] : xy[0];
    m.Imperfecties[Idx(k - 1)][inX ? 0 : 1] = d2 == d1 ? d1 : (s - e) / c;
  }
}

Model AfgewekenModel(const Model& m) {
  Model kopie = m;
  OpenAfwijkingenTabel(kopie);
  for (int k = 1; k <= kopie.AantalKnopen && Idx(k - 1) < kopie.KnoopCoordinaten.size(); ++k) {
    auto& xy = kopie.KnoopCoordinaten[Idx(k - 1)];
    const auto& d = kopie.Imperfecties[Idx(k - 1)];
    for (std::size_t a = 0; a < xy.size() && a < d.size(); ++a) xy[a] += d[a];
  }
  return kopie;
}

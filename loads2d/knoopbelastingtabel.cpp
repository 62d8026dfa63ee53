/*
 * Edits the 2D node loads, which lie in one flat row per base load case with three columns per
 * node. The functions that change loads first size the tables with OpenKnoopBelastingTabel, then
 * write a cell themselves or pass the work to the functions shared through Dimensie. A cell edit
 * leaves the count of its case as it was, so KnoopBelastingenAfsluiten has to follow to recount
 * and to collect the warnings.
 */
#include "loads2d/knoopbelastingtabel.h"

#include <algorithm>
#include <cstddef>
#include <stdexcept>

#include "model/model.h"
#include "numbers/format.h"
#include "numbers/tabelcellen.h"
#include "tables/knoopbelastingtabel.h"
#include "texts/localizer.h"

namespace {

// Node and column are 1-based: node 2, column 3 gives 5.
std::size_t Index(int knoop, int kol) { return static_cast<std::size_t>(3 * (knoop - 1) + kol - 1); }

}  // namespace

void OpenKnoopBelastingTabel(Model& m) {
  const std::size_t gevallen = static_cast<std::size_t>(std::max(m.AantalBasisBelastingen, 0)) + 1;
  // One entry more than Index can reach. Resizing keeps the loads already there and fills new
  // entries with zero.
  const std::size_t lengte = static_cast<std::size_t>(3 * std::max(m.AantalKnopen, 0)) + 1;
  m.KnoopBelastingen.resize(gevallen);
  m.KnoopBelastingAanwezig.resize(gevallen);
  for (auto& r : m.KnoopBelastingen) r.resize(lengte, 0.0);
  for (auto& r : m.KnoopBelastingAanwezig) r.resize(lengte, false);
  m.AantalKnoopBelastingen.resize(gevallen, 0);
}

double KnoopBelasting(const Model& m, int geval, int knoop, int kol) {
  return KnoopBelastingWaarde(m, Dimensie::TweeD, geval, knoop, kol - KolomFX);
}

std::string KnoopBelastingTekst(double x) { return FormatFloat(Formaat00000E00, x); }

bool SchrijfKnoopBelastingCel(Model& m, int geval, int knoop, int kol, const std::string& tekst) {
  if (geval < 1 || geval > m.AantalBasisBelastingen || knoop < 1 || knoop > m.AantalKnopen || kol < 1 || kol > 3)
    return false;
  double x = 0;
  // An empty cell stores 0; unreadable text returns before the model is touched.
  if (!IsLegeCel(tekst) && !LeesGetalCel(tekst, x)) return false;
  OpenKnoopBelastingTabel(m);
  m.KnoopBelastingen[static_cast<std::size_t>(geval - 1)][Index(knoop, kol)] = x;
  return true;
}

std::string KnoopBelastingCelFout(int taalOffset, int knoop, const std::string& kop, const std::string& tekst) {
  double x = 0;
  // The same test as in SchrijfKnoopBelastingCel, so text refused there gets its message here.
  if (IsLegeCel(tekst) || LeesGetalCel(tekst, x)) return {};
  return CelFoutTekst(taalOffset, true, knoop, kop, tekst, CelFoutSoort::GeenGetal);
}

std::vector<std::string> KnoopBelastingenAfsluiten(Model& m, int taal) {
  OpenKnoopBelastingTabel(m);
  auto T = [taal](int n) { return TResourceLocalizer::Tekst(taal, n); };
  // 1. The counts of non-zero entries; the flags cleared.
  for (int g = 0; g < m.AantalBasisBelastingen; ++g) {
    const std::size_t i = static_cast<std::size_t>(g);
    int n = 0;
    // Stops before the spare last entry; writing j + 1 on the left also keeps an empty row from
    // wrapping below zero.
    for (std::size_t j = 0; j + 1 < m.KnoopBelastingen[i].size(); ++j) {
      if (m.KnoopBelastingen[i][j] != 0.0) ++n;
      m.KnoopBelastingAanwezig[i][j] = false;
    }
    m.AantalKnoopBelastingen[i] = n;
  }
  // 2. A load on a supported or prescribed direction only reaches the support.
  static const int richting[3][2] = {{1393, 1394}, {1395, 1396}, {1397, 1398}};
  std::vector<std::string> w;
  for (int g = 1; g <= m.AantalBasisBelastingen; ++g)
    for (int k = 1; k <= m.AantalKnopen; ++k)
      for (int d = 0; d < 3; ++d) {
        const std::size_t kk = static_cast<std::size_t>(k);
        // Supports are indexed by the 1-based node number; a missing or short row means no warning
        // for that direction.
        if (kk >= m.Opleggingen.size() || m.Opleggingen[kk].size() <= static_cast<std::size_t>(d)) continue;
        const double last = KnoopBelasting(m, g, k, d + 1);
        // A support value of 1e25 or more counts as a free direction; the negated test skips NaN
        // as well.
        if (!(m.Opleggingen[kk][static_cast<std::size_t>(d)] < 1e25) || last == 0.0) continue;
        w.push_back(T(1391) + std::to_string(g) + T(1392) + std::to_string(k) + T(richting[d][0]) +
                    KnoopBelastingTekst(last) + T(richting[d][1]));
      }
  return w;
}

int KopieerKnoopBelastingen(Model& m, int geval, int van, const std::vector<int>& naar) {
  // Checked before the resize, so a wrong case number leaves the model unchanged.
  if (geval < 1 || geval > m.AantalBasisBelastingen) throw std::out_of_range("base load case " + std::to_string(geval));
  OpenKnoopBelastingTabel(m);
  return KopieerKnoopBelastingen(m, Dimensie::TweeD, geval, van, naar);
}

int GenereerKnoopBelastingen(Model& m, int geval, int kol, double waarde, const std::vector<int>& knopen) {
  // The check precedes the resize and the write, so an exception from it prevents both.
  ControleerKnoopBelastingGeneratie(m, Dimensie::TweeD, geval, kol - KolomFX, knopen);
  OpenKnoopBelastingTabel(m);
  return ZetKnoopBelastingen(m, Dimensie::TweeD, geval, kol - KolomFX, waarde, knopen);
}

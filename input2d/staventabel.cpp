/*
 * Applies the edits of the bar table to the model and words its refusals. OpenStavenTabel comes
 * first, because it makes the per-bar tables long enough for the later steps. After that, cells
 * write node numbers, ZetAantalStaven adds or removes bars at the end, and ControleerStaafKnopen
 * and DubbeleStaven judge the result without changing it. Bar numbers start at 1, while
 * StaafKnopen holds bar b at index b - 1.
 */
#include "input2d/staventabel.h"

#include <algorithm>

#include "geometry/opleggingen2d.h"
#include "geometry/staafgeometrie.h"
#include "model/model.h"
#include "model/modeltabellen.h"
#include "model/nummering.h"
#include "numbers/format.h"
#include "numbers/tabelcellen.h"
#include "texts/localizer.h"

namespace {

bool Is3DStaventabel(const Model& m) { return m.ProgrammaModus == "Kalvo3D"; }

using tekstkort::T;

// Leaves the table as it is when either row is absent, since OpenStavenTabel does not size all the
// tables that are copied with it. Indexes start at 0.
template <class V>
void KopieerRijVan(V& v, std::size_t bron, std::size_t doel) {
  if (bron < v.size() && doel < v.size()) v[doel] = v[bron];
}

}  // namespace

std::string StaafKnoopTekst(int knoop) { return knoop == 0 ? std::string() : StrInt(knoop, 10); }

void OpenStavenTabel(Model& m) {
  const bool drieD = Is3DStaventabel(m);
  // 1. A model without bars gets bar 1 from node 1 to node 2. A bar already there keeps
  //    its nodes.
  if (m.AantalStaven < 1) {
    // A negative count is brought to 0 and leftover rows go first, so the inserted bar lands in
    // row 0, where its nodes are then set.
    m.AantalStaven = 0;
    m.StaafKnopen.clear();
    TussenVoegenStaaf(m, 1);
    m.StaafKnopen[0] = {1, 2};
  }
  // 2. Rows for every bar.
  const std::size_t n = static_cast<std::size_t>(m.AantalStaven);
  if (m.StaafKnopen.size() < n) m.StaafKnopen.resize(n, {0, 0});
  if (m.StEig.SE.size() < n + 1) m.StEig.SE.resize(n + 1, std::vector<double>(drieD ? 14 : 12, 0.0));
  if (m.StEig.PrismatischeStaaf.size() < n + 1) m.StEig.PrismatischeStaaf.resize(n + 1, true);
  if (m.StEig.Draad.size() < n) m.StEig.Draad.resize(n);
  if (m.StEig.STAAFTYPE.size() < n + 1) m.StEig.STAAFTYPE.resize(n + 1);
  // For 3 bars this means 4 rows of 4 values in 2D and 3 rows of 6 values in 3D.
  if (m.Excentriciteiten.size() < n + (drieD ? 0 : 1))
    m.Excentriciteiten.resize(n + (drieD ? 0 : 1), std::vector<double>(drieD ? 6 : 4, 0.0));
  if (!drieD) TellenOpleggingen(m);
  if (drieD && m.Scharniercodes3D.size() < n + 1) m.Scharniercodes3D.resize(n + 1);
}

bool SchrijfStaafKnoopCel(Model& m, int staaf, int kolom, const std::string& tekst) {
  int k = 0;
  if (staaf < 1 || staaf > m.AantalStaven || (kolom != KolomKnoopI && kolom != KolomKnoopJ)) return false;
  // `k` reaches the model only after these tests, so 0, which StaafKnoopTekst shows as an empty
  // cell, cannot be typed in.
  if (!LeesNummerCel(tekst, k) || k < 1 || k > m.AantalKnopen) return false;
  m.StaafKnopen.at(static_cast<std::size_t>(staaf - 1))[static_cast<std::size_t>(kolom - 1)] = k;
  return true;
}

std::string StaafKnoopCelFout(int taalOffset, const Model& m, int staaf, const std::string& kop,
                              const std::string& tekst) {
  int k = 0;
  if (IsLegeCel(tekst)) return CelFoutTekst(taalOffset, false, staaf, kop, tekst, CelFoutSoort::Leeg);
  if (!LeesNummerCel(tekst, k)) return CelFoutTekst(taalOffset, false, staaf, kop, tekst, CelFoutSoort::GeenNummer);
  if (k < 1 || k > m.AantalKnopen)
    return CelFoutTekst(taalOffset, false, staaf, kop, tekst, CelFoutSoort::BuitenBereik, m.AantalKnopen);
  return {};
}

void KopieerStaafEigenschappen(Model& m, int bron, int doel) {
  if (bron < 1 || doel < 1 || bron == doel) return;
  const std::size_t b = static_cast<std::size_t>(bron - 1), d = static_cast<std::size_t>(doel - 1);
  TStEig& e = m.StEig;
  KopieerRijVan(e.SE, b, d);
  KopieerRijVan(e.STAAFTYPE, b, d);
  // This table is indexed by the bar number itself: bar 3 is row 3 here and row 2 in the others.
  KopieerRijVan(e.PrismatischeStaaf, b + 1, d + 1);
  // Only the flag is copied; the rest of the target's Draad row stays its own.
  if (b < e.Draad.size() && d < e.Draad.size()) e.Draad[d].DraadVormigeStaaf = e.Draad[b].DraadVormigeStaaf;
  KopieerRijVan(e.StaafGewapendbeton, b, d);
  KopieerRijVan(e.WapeningsStaaf, b, d);
  if (Is3DStaventabel(m)) {
    KopieerRijVan(e.WelvingZijde, b, d);
    KopierenStaafGegevensEC(m, bron, doel, m.AantalStaven);
  } else {
    AanpassenStaafArrays(m, bron, doel);
  }
}

void ZetAantalStaven(Model& m, int n) {
  n = std::max(n, 1);
  // Fixed before the loop: growing from 3 to 5 bars gives bars 4 and 5 the properties of bar 3.
  // Without bars it is 0 and the copy returns at once.
  const int bron = m.AantalStaven;
  while (m.AantalStaven < n) {
    TussenVoegenStaaf(m, m.AantalStaven + 1);
    KopieerStaafEigenschappen(m, bron, m.AantalStaven);
  }
  while (m.AantalStaven > n) VerwijderenStaaf(m, m.AantalStaven);
}

std::optional<StaafFout> ControleerStaafKnopen(const Model& m, int taalOffset, bool gelijkeKnopen) {
  const int n = m.AantalKnopen;
  // Stops at the first refused bar. The range test goes before the equality test, so a bar on
  // nodes 0 and 0 is reported as out of range.
  for (int b = 1; b <= m.AantalStaven; ++b) {
    const auto [i, j] = StaafKnopenVan(m, b);
    const std::string staaf = T(taalOffset, 416) + StrInt(b, 3) + ": ";
    // A node outside the model is refused whatever the check box says: such a bar cannot be
    // drawn or calculated.
    if (i < 1 || i > n || j < 1 || j > n)
      return StaafFout{b, staaf + T(taalOffset, 4270) + " (<= " + std::to_string(n) + ")"};
    if (gelijkeKnopen && i == j)
      return StaafFout{b, T(taalOffset, 416) + StrInt(b, 3) + T(taalOffset, 2610) + " (" + std::to_string(i) + ")"};
  }
  return std::nullopt;
}

std::vector<std::pair<int, int>> DubbeleStaven(const Model& m) {
  std::vector<std::pair<int, int>> paren;
  for (int a = 1; a <= m.AantalStaven; ++a)
    for (int b = a + 1; b <= m.AantalStaven; ++b) {
      const auto p = StaafKnopenVan(m, a), q = StaafKnopenVan(m, b);
      // Three bars 1-2, 2-1 and 1-2 give the pairs (1,2), (1,3) and (2,3). Bars still on nodes 0
      // and 0 match one another as well.
      if ((p[0] == q[0] && p[1] == q[1]) || (p[0] == q[1] && p[1] == q[0])) paren.push_back({a, b});
    }
  return paren;
}

std::string DubbeleStavenVraag(int taalOffset, int i, int j) {
  return T(taalOffset, 347) + std::to_string(i) + T(taalOffset, 1564) + std::to_string(j) + T(taalOffset, 2616) +
         std::to_string(j) + T(taalOffset, 2621);
}

std::optional<double> StaafLengteVoorHint(const Model& m, int staaf) {
  const auto [i, j] = StaafKnopenVan(m, staaf);
  // Without this test the length would be worked out from a node the model does not have.
  if (i < 1 || i > m.AantalKnopen || j < 1 || j > m.AantalKnopen) return std::nullopt;
  if (Is3DStaventabel(m)) return StaafEindenEnLengte3D(m, staaf, Excentriciteit::Met).Lengte;
  return StaafEindenEnLengte2D(m, staaf, Excentriciteit::Met).Lengte;
}

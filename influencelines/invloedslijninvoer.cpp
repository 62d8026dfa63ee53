/*
 * Copies the influence-line settings out of the model into an editable value, checks that value
 * and writes it back. The model's tables count from row 1 and leave row 0 unused, while the
 * value's lists count from 0, so both copies shift the index by one. The check only reads, and the
 * write does not repeat its bar and place tests, so the check has to pass first. Both measure a
 * bar through the same length function, which lets the write trim what the check tolerates.
 */
#include "influencelines/invloedslijninvoer.h"

#include <algorithm>

#include "geometry/staafgeometrie.h"
#include "influencelines/invloedslijnmodel2d.h"
#include "model/model.h"
#include "model/modeltabellen.h"
#include "model/modeltypes.h"
#include "model/tabellenopmaat.h"
#include "numbers/format.h"
#include "texts/localizer.h"

InvloedslijnInvoer InvloedslijnInvoerVan(const Model& m) {
  InvloedslijnInvoer in;
  for (int k = 1; k <= m.AantalInvloedslijnen; ++k)
    in.lijnen.push_back({m.Invloedslijnen.StaafNr[static_cast<std::size_t>(k)],
                         m.Invloedslijnen.Plaats[static_cast<std::size_t>(k)]});
  for (int w = 1; w <= m.AantalLastStelsels; ++w) {
    const auto& r = m.InvloedslijnLastStelsel[static_cast<std::size_t>(w)];
    in.trein.push_back({r[1], r[2] == 0 ? 1.0 : r[2]});
  }
  in.omgekeerd = m.OmgekeerdeLooprichting;
  return in;
}

double InvloedStaafLengte(const Model& m, int staaf) {
  if (!StaafInModel(m, staaf)) return 0;
  return StaafEindenEnLengte2D(m, staaf, Excentriciteit::Met).Lengte;
}

std::string ControleerInvloedslijnInvoer(const Model& m, const InvloedslijnInvoer& in, int taal) {
  auto T = [&](int n) { return TResourceLocalizer::Tekst(taal, n); };
  const int n = static_cast<int>(in.lijnen.size());
  if (n > MaxAantalInvloedslijnen) return T(1321) + IntToStr(MaxAantalInvloedslijnen);
  for (const auto& [staaf, plaats] : in.lijnen) {
    if (staaf <= 0) return T(1322);
    if (staaf > m.AantalStaven) return T(1323) + IntToStr(m.AantalStaven);
    if (plaats < 0) return T(1324);
    // The bar number has been tested by now, so a length of 0 here does not stem from a bar
    // outside the count. With L = 5.0004, a place of 5.00045 passes because both print as 5.000.
    const double L = InvloedStaafLengte(m, staaf);
    // The length as the grid shows it (3 decimals) is the limit the user sees; a place that
    // equals it passes, and is then taken as the bar end.
    if (!(plaats <= L) && StrFixed(plaats, 7, 3) != StrFixed(L, 7, 3)) return T(1325) + StrFixed(L, 7, 3);
  }
  // An empty list of lines passes the loop above, but an empty train is refused even then.
  if (in.trein.empty()) return T(1326);
  if (static_cast<int>(in.trein.size()) > MaxAantalLastStelsels) return T(1331) + IntToStr(MaxAantalLastStelsels);
  return {};
}

int AantalSnedenUitVeld(const std::string& veld) {
  int n = 0;
  // Text that does not parse gives 10, while a parsed 2 becomes 3 and 5000 becomes 1000.
  if (!ParseInteger(veld, n)) return 10;
  return std::clamp(n, 3, 1000);
}

std::vector<std::string> ZetInvloedslijnInvoer(Model& m, const InvloedslijnInvoer& in, int taal) {
  auto T = [&](int n) { return TResourceLocalizer::Tekst(taal, n); };
  std::vector<std::string> meldingen;
  const int n = static_cast<int>(in.lijnen.size());
  m.AantalInvloedslijnen = n;
  m.Invloedslijnen.StaafNr.assign(static_cast<std::size_t>(n) + 1, 0);
  m.Invloedslijnen.Plaats.assign(static_cast<std::size_t>(n) + 1, 0.0);
  for (int k = 0; k < n; ++k) {
    const auto [staaf, plaats] = in.lijnen[static_cast<std::size_t>(k)];
    m.Invloedslijnen.StaafNr[static_cast<std::size_t>(k) + 1] = staaf;
    // Trimming comes before the removal of repeats: on a bar of 5.0004, places 5.0004 and 5.00045
    // both become 5.0004 and count as one line.
    m.Invloedslijnen.Plaats[static_cast<std::size_t>(k) + 1] = std::min(plaats, InvloedStaafLengte(m, staaf));
  }
  m.AantalLastStelsels = static_cast<int>(in.trein.size());
  // Column 1 holds the place, which is the sort key below, and column 2 the size.
  m.InvloedslijnLastStelsel.assign(in.trein.size() + 1, {0, 0, 0});
  for (std::size_t w = 0; w < in.trein.size(); ++w)
    m.InvloedslijnLastStelsel[w + 1] = {0, in.trein[w].plaats, in.trein[w].grootte};
  const int weg = VerwijderDubbeleInvloedslijnen(m);
  for (int i = 0; i < weg; ++i) meldingen.push_back(T(1310));
  SorteerLastStelsel(m);
  m.AantalPuntenInvloedslijn = AantalSnedenUitVeld(in.sneden);
  m.OmgekeerdeLooprichting = in.omgekeerd;
  if (m.AantalInvloedslijnen > 0) {
    if (m.PlastischeScharnierenBerekenen) {
      meldingen.push_back(T(1327));
      m.PlastischeScharnierenBerekenen = false;
    }
    // These two only warn; unlike the hinges, the buckling switches keep their values.
    if (m.SpanningsControleElastisch && m.KnikControleElastisch) meldingen.push_back(T(1328));
    if (!m.SpanningsControleElastisch && m.KnikControleEC3) meldingen.push_back(T(1329));
  }
  if (DraadStavenAanwezig(m)) meldingen.push_back(T(1330));
  // Comes last because the removal of repeats may have lowered the line count.
  MaakTabellenOpMaat(m);
  return meldingen;
}

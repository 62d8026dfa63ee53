#include "model/modelaantallen.h"

#include <algorithm>

#include "model/model.h"
#include "model/modeltypes.h"
#include "model/nummering.h"
#include "model/tabellenopmaat.h"

namespace {

// A table shorter than asked grows to `n` rows of `rij`; a longer one stays.
template <class T>
void MinstensRijen(std::vector<T>& t, std::size_t n, const T& rij) {
  if (t.size() < n) t.resize(n, rij);
}

}  // namespace

void ZetModelAantallen(Model& m, int knopen, int staven) {
  knopen = std::max(knopen, 0);
  staven = std::max(staven, 0);
  const bool drieD = m.ProgrammaModus == "Kalvo3D";
  const std::size_t richtingen = drieD ? 6 : 3, assen = drieD ? 3 : 2;
  const std::size_t n = static_cast<std::size_t>(knopen), s = static_cast<std::size_t>(staven);
  TStaafAansluitingen star;
  star.AanSluitStijfheid = {VrijeWaarde, VrijeWaarde, VrijeWaarde, VrijeWaarde};
  // 1. The tables the wizards write have the rows of the present counts (the tables of a
  //    new problem may be empty), so that model/nummering.h keeps them in step.
  const std::size_t n0 = static_cast<std::size_t>(std::max(m.AantalKnopen, 0));
  const std::size_t s0 = static_cast<std::size_t>(std::max(m.AantalStaven, 0));
  MinstensRijen(m.KnoopCoordinaten, n0, std::vector<double>(assen, 0.0));
  MinstensRijen(m.Opleggingen, n0 + 1, std::vector<double>(richtingen, VrijeWaarde));
  MinstensRijen(m.StaafKnopen, s0, std::array<int, 2>{0, 0});
  MinstensRijen(m.StaafAansluitingen, s0 + 1, star);
  MinstensRijen(m.StEig.PrismatischeStaaf, s0 + 1, true);
  // 2. No bar that stays may keep a node that goes.
  while (m.AantalStaven > staven) VerwijderenStaaf(m, m.AantalStaven);
  const int laatste = std::max(knopen, 1);
  for (int b = 0; b < m.AantalStaven && b < static_cast<int>(m.StaafKnopen.size()); ++b)
    for (int& k : m.StaafKnopen[static_cast<std::size_t>(b)]) k = std::min(k, laatste);
  // 3. The counts, the tables following them.
  while (m.AantalKnopen > knopen) VerwijderenKnoop(m, m.AantalKnopen);
  while (m.AantalKnopen < knopen) TussenVoegenKnoop(m, m.AantalKnopen + 1);
  while (m.AantalStaven < staven) TussenVoegenStaaf(m, m.AantalStaven + 1);
  MinstensRijen(m.KnoopCoordinaten, n, std::vector<double>(assen, 0.0));
  MinstensRijen(m.Opleggingen, n + 1, std::vector<double>(richtingen, VrijeWaarde));
  MinstensRijen(m.StaafKnopen, s, std::array<int, 2>{0, 0});
  MinstensRijen(m.StaafAansluitingen, s + 1, star);
  MinstensRijen(m.StEig.PrismatischeStaaf, s + 1, true);
  MaakTabellenOpMaat(m);
}

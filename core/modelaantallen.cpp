#include "core/modelaantallen.h"

#include <algorithm>

#include "core/model.h"
#include "core/nummering.h"

void ZetModelAantallen(Model& m, int knopen, int staven) {
  knopen = std::max(knopen, 0);
  staven = std::max(staven, 0);
  while (m.AantalStaven > staven) VerwijderenStaaf(m, m.AantalStaven);
  // 1. No bar that stays may keep a node that goes.
  const int laatste = std::max(knopen, 1);
  for (int b = 0; b < m.AantalStaven && b < static_cast<int>(m.StaafKnopen.size()); ++b)
    for (int& k : m.StaafKnopen[static_cast<std::size_t>(b)]) k = std::min(k, laatste);
  // 2. The counts, the tables following them.
  while (m.AantalKnopen > knopen) VerwijderenKnoop(m, m.AantalKnopen);
  while (m.AantalKnopen < knopen) TussenVoegenKnoop(m, m.AantalKnopen + 1);
  while (m.AantalStaven < staven) TussenVoegenStaaf(m, m.AantalStaven + 1);
}

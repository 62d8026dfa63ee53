/*
 * Finds a bar's stored warping letter; numbers outside the table give the default letter.
 */
#include "model/welvingzijde.h"

#include "model/model.h"

char WelvingZijdeVan(const Model& m, int staaf) {
  const auto& w = m.StEig.WelvingZijde;
  if (staaf < 1 || static_cast<std::size_t>(staaf - 1) >= w.size()) return kWelvingLeeg;
  return WelvingLetter(w[static_cast<std::size_t>(staaf - 1)]);
}

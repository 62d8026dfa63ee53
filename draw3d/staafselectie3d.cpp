/*
 * Proposes a bar list and turns a typed one into a flag per bar, leaving the parsing and its fault
 * messages to LeesGeneratieInvoer.
 */
#include "draw3d/staafselectie3d.h"

#include <algorithm>
#include <cstdint>

#include "numbers/bereik.h"

std::string VoorgesteldeStavenLijst(const std::string& laatste, int aantalStaven) {
  return laatste.empty() ? "1-" + std::to_string(aantalStaven) : laatste;
}

std::optional<std::vector<bool>> LeesZichtbareStaven(const std::string& lijst, int aantalStaven,
                                                     const Instellingen& in, Shell& shell) {
  bool fout = false;
  std::int32_t laatste = -1;
  TBereik nummers;
  LeesGeneratieInvoer(lijst, fout, laatste, nummers, aantalStaven, in, shell);
  if (fout) return std::nullopt;
  std::vector<bool> zichtbaar(static_cast<std::size_t>(std::max(aantalStaven, 0)), false);
  // With `laatste` still at -1 the loop does not run and no bar is shown; the size test bounds the
  // index.
  for (std::int32_t i = 0; i <= laatste && static_cast<std::size_t>(i) < nummers.size(); ++i) {
    const auto b = nummers[static_cast<std::size_t>(i)];
    // Number 3 sets flag 2; repeats change nothing.
    if (b >= 1 && b <= aantalStaven) zichtbaar[static_cast<std::size_t>(b - 1)] = true;
  }
  return zichtbaar;
}

#include "checks/knikverhouding.h"

#include "core/model.h"

GebruikteKnikVerhouding KnikVerhoudingGebruikt(const Model& m, int staaf, bool uitVlak) {
  const auto& k = m.KnikEnKip2D;
  const std::vector<double>& v = uitVlak ? k.KnikUitVlakVerhouding : k.KnikInVlakVerhouding;
  const std::vector<bool>& s = uitVlak ? k.KnikUitVlakStandaard : k.KnikInVlakStandaard;
  const auto i = static_cast<std::size_t>(staaf - 1);
  const double w = staaf >= 1 && i < v.size() ? v[i] : 0.0;
  if (w == 0.0 && m.ProgrammaModus == "Kalvo2D") return {1.0, true};
  return {w, staaf >= 1 && i < s.size() && s[i] && w == KnikVerhoudingStandaardWaarde};
}

void VulStandaardKnikVerhouding(std::vector<double>& verhouding, std::vector<bool>& standaard, std::size_t i,
                                bool nietPositief) {
  if (verhouding.size() <= i) verhouding.resize(i + 1, 0.0);
  if (standaard.size() <= i) standaard.resize(i + 1, false);
  const double w = verhouding[i];
  if (w == 0.0 || (nietPositief && !(w > 0.0))) {
    verhouding[i] = KnikVerhoudingStandaardWaarde;
    standaard[i] = true;
  }
}

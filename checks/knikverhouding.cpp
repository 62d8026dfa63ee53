#include "checks/knikverhouding.h"

#include "model/model.h"
#include "numbers/bereik.h"
#include "texts/localizer.h"

GebruikteKnikVerhouding KnikVerhoudingGebruikt(const Model& m, int staaf, bool uitVlak) {
  const auto& k = m.KnikEnKip2D;
  const std::vector<double>& v = uitVlak ? k.KnikUitVlakVerhouding : k.KnikInVlakVerhouding;
  const std::vector<bool>& s = uitVlak ? k.KnikUitVlakStandaard : k.KnikInVlakStandaard;
  const auto i = static_cast<std::size_t>(staaf - 1);
  const double w = staaf >= 1 && i < v.size() ? v[i] : 0.0;
  if (w == 0.0 && m.ProgrammaModus == "Kalvo2D") return {1.0, true};
  const bool gemerkt = staaf >= 1 && i < s.size() && s[i];
  return {w, gemerkt && (w == KnikVerhoudingStandaardWaarde || w == KnikVerhoudingStandaardWaardeOud)};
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

std::vector<int> StavenMetStandaardKnikVerhouding(const Model& m) {
  std::vector<int> staven;
  if (!m.KnikControleElastisch && !m.KnikControleEC3 && !m.KnikControleEC5) return staven;
  for (int b = 1; b <= m.AantalStaven; ++b)
    if (KnikVerhoudingGebruikt(m, b, false).standaard || KnikVerhoudingGebruikt(m, b, true).standaard)
      staven.push_back(b);
  return staven;
}

std::string StandaardKnikVerhoudingMelding(const Model& m, int taalOffset) {
  const std::vector<int> staven = StavenMetStandaardKnikVerhouding(m);
  if (staven.empty()) return {};
  return TResourceLocalizer::Tekst(taalOffset, 9550) + NummerLijstTekst(staven);
}

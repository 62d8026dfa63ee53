#include "checks/knikverhouding.h"

#include "model/model.h"
#include "numbers/bereik.h"
#include "numbers/format.h"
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
  // Buckling by the eigenvalues of the structure takes no ratio at all.
  if (m.KnikEigenwaardenBerekenen) return staven;
  const bool tweeD = m.ProgrammaModus == "Kalvo2D";
  const auto& berekend = m.KnikEnKip2D.KnikVerhoudingInHetVlakBerekend;
  // The plane-frame Eurocode 3 check takes the ratio out of the plane always, the others
  // only when out-of-plane buckling is checked.
  const bool uitVlak2D = m.KnikEnKip2D.OokUitHetVlakBerekenen || !m.SpanningsControleElastisch;
  for (int b = 1; b <= m.AantalStaven; ++b) {
    const auto i = static_cast<std::size_t>(b - 1);
    // A ratio the program computes is no ratio taken: in 3D both of the bar's, in 2D the
    // one in the plane.
    const bool isBerekend = i < berekend.size() && berekend[i];
    const bool in = !isBerekend && KnikVerhoudingGebruikt(m, b, false).standaard;
    const bool uit = (tweeD ? uitVlak2D : !isBerekend) && KnikVerhoudingGebruikt(m, b, true).standaard;
    if (in || uit) staven.push_back(b);
  }
  return staven;
}

std::string StandaardKnikVerhoudingMelding(const Model& m, int taalOffset) {
  const std::vector<int> staven = StavenMetStandaardKnikVerhouding(m);
  if (staven.empty()) return {};
  return TResourceLocalizer::Tekst(taalOffset, 9550) + StrFixed(KnikVerhoudingStandaardWaarde, 0, 1) +
         TResourceLocalizer::Tekst(taalOffset, 9549) + NummerLijstTekst(staven);
}

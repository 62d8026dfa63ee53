#include "barprops/sluitnoten.h"

#include <algorithm>
#include <utility>

#include "core/shell.h"

void ZegSluitnoten(const std::vector<Sluitnoot>& noten, std::vector<int>* getoond, bool geluid, Shell& shell) {
  std::string box;
  bool piep = false;
  std::vector<int> nu;
  for (const Sluitnoot& n : noten) {
    nu.push_back(n.oorzaak);
    if (getoond && std::find(getoond->begin(), getoond->end(), n.oorzaak) != getoond->end()) continue;
    if (!box.empty()) box += "\n\n";
    box += n.tekst;
    piep = piep || n.piep;
  }
  if (getoond) *getoond = std::move(nu);
  if (box.empty()) return;
  if (piep && geluid) shell.Speel(Geluid::Uitroep);
  shell.Informatie(box);
}

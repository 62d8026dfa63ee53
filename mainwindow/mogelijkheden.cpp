/*
 * Turns the text of /proc/meminfo into total bytes and a percentage in use, and puts both figures
 * under the translated table of features. Reading the system and parsing the text are separate
 * steps, so the parser also works on a plain string. A failed read gives zeros instead of an
 * exception.
 */
#include "mainwindow/mogelijkheden.h"

#include <sstream>

#include "files/textfile.h"
#include "texts/localizer.h"

GeheugenStand LeesMeminfo(const std::string& inhoud) {
  std::uint64_t totaalKB = 0, beschikbaarKB = 0, vrijKB = 0;
  bool metBeschikbaar = false;
  std::istringstream in(inhoud);
  std::string naam;
  std::uint64_t waarde = 0;
  std::string regel;
  while (std::getline(in, regel)) {
    std::istringstream r(regel);
    // Lines without a number after the first word are skipped.
    if (!(r >> naam >> waarde)) continue;
    if (naam == "MemTotal:") totaalKB = waarde;
    else if (naam == "MemAvailable:") beschikbaarKB = waarde, metBeschikbaar = true;
    else if (naam == "MemFree:") vrijKB = waarde;
  }
  GeheugenStand g;
  if (totaalKB == 0) return g;
  const std::uint64_t vrij = metBeschikbaar ? beschikbaarKB : vrijKB;
  g.totaal = totaalKB * 1024;
  // The subtraction is unsigned and would wrap if the free figure exceeded the total, so that case
  // counts as 0 in use. With 8000 kB in total and 6000 available, 2000 are in use: 25 percent.
  const std::uint64_t gebruikt = vrij < totaalKB ? totaalKB - vrij : 0;
  g.gebruiktProcent = static_cast<int>(gebruikt * 100 / totaalKB);
  return g;
}

GeheugenStand GeheugenVanSysteem() {
  try {
    return LeesMeminfo(ReadFileBytes("/proc/meminfo"));
  } catch (...) {
    return {};
  }
}

std::vector<std::string> MogelijkhedenRegels(int taalOffset, const GeheugenStand& geheugen) {
  auto T = [taalOffset](int n) { return TResourceLocalizer::Tekst(taalOffset, n); };
  std::vector<std::string> regels = {T(3944), T(3945), T(3946), MogelijkhedenLijn};
  for (int n = 3947; n <= 3960; ++n) regels.push_back(T(n));
  regels.emplace_back();
  regels.push_back(T(3961) + std::to_string(geheugen.totaal));
  regels.push_back(T(3962) + std::to_string(geheugen.gebruiktProcent));
  return regels;
}

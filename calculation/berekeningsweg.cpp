#include "calculation/berekeningsweg.h"

#include <ctime>
#include <memory>

#include "core/instellingen.h"
#include "core/localizer.h"
#include "core/rekenmeldingen.h"
#include "core/shell.h"

namespace {

std::string TijdVanDeDag() {
  const std::time_t nu = std::time(nullptr);
  std::tm t{};
  localtime_r(&nu, &t);
  char buf[16];
  std::strftime(buf, sizeof buf, "%H:%M:%S", &t);
  return buf;
}

}  // namespace

std::string UitvoerBestandsNaam(const std::string& modelPad, bool tweeD) {
  if (modelPad.empty()) return {};
  const std::string ext = tweeD ? ".kvu" : ".k3u";
  const std::size_t scheiding = modelPad.find_last_of("/\\");
  const std::size_t naamBegin = scheiding == std::string::npos ? 0 : scheiding + 1;
  const std::size_t punt = modelPad.find_last_of('.');
  // A leading dot (".kvi" alone, a hidden file) is the name itself, not an extension.
  if (punt == std::string::npos || punt <= naamBegin) return modelPad + ext;
  return modelPad.substr(0, punt) + ext;
}

RekenResultaten& rekenResultaten() {
  static RekenResultaten r;
  return r;
}

BerekeningsUitkomst VoerBerekeningUit(const Model& m, const BerekeningsOpdracht& opdracht,
                                      const Instellingen& instellingen, Shell& shell) {
  BerekeningsUitkomst uitkomst;
  auto T = [&](int n) { return TResourceLocalizer::Tekst(instellingen.TaalOffset, n); };

  // 1. Only the roads this program has; anything else is said plainly.
  std::unique_ptr<RekenWeg> weg = KiesRekenWeg(m);
  if (const std::string melding = NietBeschikbaarMelding(m, instellingen.TaalOffset); !melding.empty() || !weg) {
    if (instellingen.GeluidBoodschap) shell.Speel(Geluid::Uitroep);
    shell.Waarschuwing(melding);
    uitkomst.Afloop = BerekeningsAfloop::Geweigerd;
    return uitkomst;
  }

  const AfbreekVlag afbreken;
  const RekenKader kader{opdracht, instellingen, shell, afbreken};
  try {
    // 2. The road takes its own copy of the model; the input echo creates the report.
    if (!weg->Voorbereiden(m, kader)) return uitkomst;  // the echo told the user why

    // 3. Progress: start time and the memory set-up.
    shell.Voortgang(T(544) + TijdVanDeDag());
    shell.Voortgang(" ");
    shell.Voortgang(T(3871));
    shell.Voortgang(T(3872));

    // 4. The solver run and 5. its result tables.
    if (!weg->Bereken(kader)) return uitkomst;
    if (!weg->SchrijfRapport(kader)) return uitkomst;
    uitkomst.Resultaten = weg->Resultaten();
  } catch (const BerekeningAfgebrokenSignaal&) {
    uitkomst = BerekeningsUitkomst{};
    uitkomst.Afloop = BerekeningsAfloop::Afgebroken;
    return uitkomst;
  }
  uitkomst.Afloop = BerekeningsAfloop::Gereed;
  return uitkomst;
}

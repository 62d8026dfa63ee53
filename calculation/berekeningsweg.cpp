#include "calculation/berekeningsweg.h"

#include <ctime>
#include <memory>
#include <new>
#include <stdexcept>

#include "calculation/eindigeuitkomst.h"
#include "calculation/rekenwegkeuze.h"
#include "checks/knikverhouding.h"
#include "core/algemeen.h"
#include "core/instellingen.h"
#include "core/shell.h"
#include "texts/localizer.h"

namespace {

// Clears the running mark also when a step throws.
class BezigMarkering {
 public:
  explicit BezigMarkering(bool& bezig) : bezig_(bezig) { bezig_ = true; }
  ~BezigMarkering() { bezig_ = false; }
  BezigMarkering(const BezigMarkering&) = delete;
  BezigMarkering& operator=(const BezigMarkering&) = delete;

 private:
  bool& bezig_;
};

}  // namespace

RekenOpties OptiesVoor(const RekenKader& k) {
  RekenOpties opties;
  opties.KnoopHernummeringGewenst = k.opdracht.KnoopHernummeringGewenst;
  opties.GeluidBoodschap = k.instellingen.GeluidBoodschap;
  opties.TaalOffset = k.instellingen.TaalOffset;
  opties.afbreken = &k.afbreken;
  return opties;
}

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

BerekeningsUitkomst Berekeningsweg::VoerUit(const Model& m, const BerekeningsOpdracht& opdracht,
                                            const Instellingen& instellingen, Shell& shell) {
  if (bezig_) throw std::logic_error("A calculation is already running.");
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

  // 2. A new calculation: the previous results no longer hold, an earlier stop request
  //    is forgotten.
  resultaten_.Wis();
  afbreken_.Wis();
  const BezigMarkering bezig(bezig_);
  const RekenKader kader{opdracht, instellingen, shell, afbreken_};
  auto afgebroken = [] {
    BerekeningsUitkomst u;
    u.Afloop = BerekeningsAfloop::Afgebroken;
    return u;
  };
  // Memory that runs out in any of the steps 3 to 7 ends the calculation with its message
  // (text 563); the model is unchanged and no results are kept.
  auto stappen = [&]() -> BerekeningsUitkomst {
    // 3. The road takes the model (a copy where it changes it); the echo creates the report.
    const bool voorbereid = weg->Voorbereiden(m, kader);
    if (afbreken_.Gezet()) return afgebroken();
    if (!voorbereid) return uitkomst;  // the echo told the user why

    // 4. Progress: start time and the memory set-up.
    shell.Voortgang(T(544) + TijdNu("%H:%M:%S"));
    shell.Voortgang(" ");
    shell.Voortgang(T(3871));
    shell.Voortgang(T(3872));
    // Buckling length ratios the checks take by default are named once, before a run that
    // checks members.
    if (const std::string knik = RunToetstStaven(m) ? StandaardKnikVerhoudingMelding(m, instellingen.TaalOffset) : "";
        !knik.empty())
      shell.Voortgang(knik);
    if (afbreken_.Gezet()) return afgebroken();

    // 5. The solver run. A run that saw the stop request ended quietly; one that finished
    //    all the same is discarded.
    const bool berekend = weg->Bereken(kader);
    if (afbreken_.Gezet()) return afgebroken();
    if (!berekend) return uitkomst;  // the solver told the user why

    // 5a. Numbers that overflowed or became undefined never reach a report or a window:
    //     the run ends, naming the case.
    if (const auto geval = ZoekNietEindig(weg->RekenUitkomst())) {
      if (instellingen.GeluidBoodschap) shell.Speel(Geluid::Fout);
      shell.Fout(NietEindigMelding(*geval, instellingen.TaalOffset));
      return uitkomst;
    }

    // 6. The result tables.
    const bool geschreven = weg->SchrijfRapport(kader);
    if (afbreken_.Gezet()) return afgebroken();
    if (!geschreven) return uitkomst;
    // A solution flagged as possibly inaccurate is said once more at the end.
    if (const std::string fout = OnnauwkeurigheidsMelding(weg->RekenUitkomst(), instellingen.TaalOffset); !fout.empty())
      shell.Voortgang(fout);

    // 7. The results stay for the result windows.
    resultaten_ = weg->Resultaten();
    uitkomst.Afloop = BerekeningsAfloop::Gereed;
    uitkomst.Resultaten = resultaten_;
    uitkomst.AangepastModel = weg->AangepastModel();
    return uitkomst;
  };
  try {
    return stappen();
  } catch (const std::bad_alloc&) {
    resultaten_.Wis();
    if (instellingen.GeluidBoodschap) shell.Speel(Geluid::Uitroep);
    shell.Fout(T(563));
    return BerekeningsUitkomst{};
  }
}

#include "calculation/berekeningsweg.h"

#include <ctime>

#include "core/instellingen.h"
#include "core/localizer.h"
#include "core/model.h"
#include "core/shell.h"
#include "report/echo2d.h"
#include "report/echo3d.h"
#include "solver2d/berekening2d.h"
#include "report/rapport2d.h"
#include "solver3d/berekening3d.h"
#include "report/rapport3d.h"

namespace {

bool Is2D(const Model& m) { return m.ProgrammaModus == "Kalvo2D"; }

std::string TijdVanDeDag() {
  const std::time_t nu = std::time(nullptr);
  std::tm t{};
  localtime_r(&nu, &t);
  char buf[16];
  std::strftime(buf, sizeof buf, "%H:%M:%S", &t);
  return buf;
}

// A menu caption without its accelerator mark: "&Statical linear calculation".
std::string ZonderAmpersand(std::string s) {
  std::string uit;
  for (char c : s)
    if (c != '&') uit += c;
  return uit;
}

}  // namespace

RekenWeg KiesRekenWeg(const Model& m) {
  if (Is2D(m)) {
    if (!m.StatischeBerekening) return RekenWeg::Eigenfrequenties2D;
    if (m.GeometrischNietLineair2D || m.PlastischeScharnierenBerekenen)
      return RekenWeg::NietLineairStatisch2D;
    return RekenWeg::LineairStatisch2D;
  }
  if (m.Aardbeving.Ingeschakeld) return RekenWeg::Aardbeving3D;
  if (m.GeometrischNietLineair3D) return RekenWeg::NietLineairStatisch3D;
  if (!m.StatischeBerekening3D) return RekenWeg::Eigenfrequenties3D;
  return RekenWeg::LineairStatisch3D;
}

std::string NietBeschikbaarMelding(const Model& m, int taalOffset) {
  auto T = [&](int n) { return ZonderAmpersand(TResourceLocalizer::Tekst(taalOffset, n)); };
  std::string wat;
  switch (KiesRekenWeg(m)) {
    case RekenWeg::Eigenfrequenties2D:
    case RekenWeg::Eigenfrequenties3D:
      wat = "\"" + T(2647) + "\"";
      break;
    case RekenWeg::NietLineairStatisch2D:
      wat = m.PlastischeScharnierenBerekenen ? "the calculation with plastic hinges"
                                             : "\"" + T(2644) + "\"";
      break;
    case RekenWeg::NietLineairStatisch3D:
      wat = "\"" + T(2644) + "\"";
      break;
    case RekenWeg::Aardbeving3D:
      wat = "the earthquake (response spectrum) calculation";
      break;
    case RekenWeg::LineairStatisch2D:
      if (m.AantalInvloedslijnen > 0)
        wat = "the calculation of influence lines";
      else if (GekoppeldeKnopenAanwezig(m) || m.AantalGekoppeldeKnopen > 0)
        wat = "the calculation with tied nodes";
      else if (m.SchijvenBerekenen && m.AantalSchijven > 0)
        wat = "the calculation with shear walls (discs)";
      else if (m.AantalVerendeKnopen > 0 && m.VerendeKnopen.PlastischeVeren)
        wat = "the calculation with elasto-plastic springs";
      else if (m.OntwerpOptie.Ingeschakeld && m.SpanningsBerekening2D)
        wat = "the design optimisation";
      break;
    case RekenWeg::LineairStatisch3D:
      if (m.OntwerpOptie.Ingeschakeld) wat = "the design optimisation";
      break;
  }
  if (wat.empty()) return {};
  return "This calculation cannot be started: " + wat +
         " is not available in this version of the program.";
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

RekenResultaten& rekenResultaten() {
  static RekenResultaten r;
  return r;
}

BerekeningsUitkomst VoerBerekeningUit(const Model& m, const BerekeningsOpdracht& opdracht,
                                      const Instellingen& instellingen, Shell& shell) {
  BerekeningsUitkomst uitkomst;
  auto T = [&](int n) { return TResourceLocalizer::Tekst(instellingen.TaalOffset, n); };

  // 1. Only the roads this program has; anything else is said plainly.
  if (const std::string melding = NietBeschikbaarMelding(m, instellingen.TaalOffset); !melding.empty()) {
    if (instellingen.GeluidBoodschap) shell.Speel(Geluid::Uitroep);
    shell.Waarschuwing(melding);
    uitkomst.Afloop = BerekeningsAfloop::Geweigerd;
    return uitkomst;
  }

  // 2. The calculation works on its own copy: the echo sets working values, and nothing
  //    the run does may reach the user's model.
  Model kopie = m;
  const bool tweeD = Is2D(kopie);

  try {
    // 3. Input echo: creates the report.
    const bool echo = tweeD ? SchrijfEchoInvoer2D(opdracht.UitvoerFile, kopie, instellingen, shell,
                                                  EchoDoel::Berekening, opdracht.Tijdstip)
                            : SchrijfEchoInvoer3D(opdracht.UitvoerFile, kopie, instellingen, shell,
                                                  EchoDoel::Berekening, opdracht.Tijdstip);
    if (!echo) return uitkomst;  // the echo told the user why

    // 4. Progress: start time and the memory set-up.
    shell.Voortgang(T(544) + TijdVanDeDag());
    shell.Voortgang(" ");
    shell.Voortgang(T(3871));
    shell.Voortgang(T(3872));

    // 5. One static run and its result tables.
    if (tweeD) {
      RekenOpties2D opties;
      opties.KnoopHernummeringGewenst = opdracht.KnoopHernummeringGewenst;
      opties.GeluidBoodschap = instellingen.GeluidBoodschap;
      opties.TaalOffset = instellingen.TaalOffset;
      RapportRun2D run;
      run.UitvoerFile = opdracht.UitvoerFile;
      auto r = std::make_shared<Resultaten2D>();
      if (!BerekenConstructie2D(kopie, opties, shell, *r)) return uitkomst;
      if (!SchrijfResultaten2D(kopie, *r, instellingen, opties, run, shell)) return uitkomst;
      uitkomst.Resultaten.Statisch2D = std::move(r);
    } else {
      RekenOpties3D opties;
      opties.KnoopHernummeringGewenst = opdracht.KnoopHernummeringGewenst;
      opties.GeluidBoodschap = instellingen.GeluidBoodschap;
      opties.TaalOffset = instellingen.TaalOffset;
      RapportRun3D run;
      run.UitvoerFile = opdracht.UitvoerFile;
      auto r = std::make_shared<Resultaten3D>();
      if (!BerekenConstructie3D(kopie, opties, shell, *r)) return uitkomst;
      if (!SchrijfResultaten3D(kopie, *r, instellingen, opties, run, shell)) return uitkomst;
      uitkomst.Resultaten.Statisch3D = std::move(r);
    }
  } catch (const BerekeningAfgebrokenSignaal&) {
    uitkomst = BerekeningsUitkomst{};
    uitkomst.Afloop = BerekeningsAfloop::Afgebroken;
    return uitkomst;
  }
  uitkomst.Afloop = BerekeningsAfloop::Gereed;
  return uitkomst;
}

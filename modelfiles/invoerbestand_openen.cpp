// LeesInvoer2D and LeesInvoer3D: everything around the parsers LeesModel2D and
// LeesModel3D that the user sees or that lasts beyond the model: the question, the checks
// of the path and the file, the busy cursor, the settings, the session, the messages.

#include <exception>
#include <optional>
#include <string>
#include <utility>

#include "core/bestandscontrole.h"
#include "core/foutbox.h"
#include "core/instellingen.h"
#include "core/localizer.h"
#include "core/model.h"
#include "core/sessie.h"
#include "core/settingsstore.h"
#include "core/shell.h"
#include "core/textfile.h"
#include "modelfiles/invoerbestand.h"
#include "modelfiles/invoerbestand2d.h"
#include "modelfiles/invoerbestand3d.h"

using namespace modelbestand;

namespace {

/// The bytes of the model file; nullopt when it cannot be read, after text 1443 (not for
/// the safety copy `veiligheidsKopie`, whose absence is no news for the user).
std::optional<std::string> LeesBytes(const std::string& bestand, const char* veiligheidsKopie,
                                     const Instellingen& instellingen, Shell& shell) {
  try {
    return ReadFileBytes(bestand);
  } catch (const std::exception&) {
    if (NaamDeel(bestand) != veiligheidsKopie) {
      if (instellingen.GeluidBoodschap) shell.Speel(Geluid::Uitroep);
      shell.Fout(TResourceLocalizer::Tekst(instellingen.TaalOffset, 1443));
    }
    return std::nullopt;
  }
}

/// Parses the file's bytes into a result whose model starts from `model`. A conversion
/// that fails (out of memory) reads as an empty file whose reading stopped at once.
ModelLeesResultaat Ontleed(const std::string& bytes, Model& model,
                           ModelLeesResultaat (*parser)(const std::string&, Model)) {
  std::string tekst;
  std::optional<FoutBeschrijving> conversieFout;
  try {
    tekst = Cp1252ToUtf8(bytes);
  } catch (const std::exception& e) {
    conversieFout = FoutBeschrijving{FoutKlasseNaam(e), e.what()};
  }
  ModelLeesResultaat resultaat = parser(tekst, std::move(model));
  if (conversieFout) resultaat.Fout = LeesFout{1, {}, *conversieFout};
  return resultaat;
}

/// The notices of the parser, as warnings in the order of the file.
void ToonMeldingen(const ModelLeesResultaat& resultaat, const Instellingen& instellingen,
                   Shell& shell) {
  for (const LeesMelding& m : resultaat.Meldingen) {
    if (instellingen.GeluidBoodschap) shell.Speel(Geluid::Uitroep);
    shell.Waarschuwing(MeldingTekst(m, instellingen.TaalOffset));
  }
}

/// The error box of a failure the parser described.
void ToonFout(const FoutBeschrijving& fout, const FoutEinde& einde, bool foutGeluid,
              const Instellingen& instellingen, Shell& shell) {
  ToonFoutBox(shell, instellingen, EKalvoFout(fout.Boodschap, fout.KlasseNaam), einde, foutGeluid);
}

}  // namespace

bool LeesInvoer2D(Model& model, const std::string& bestand, bool& leesFout, bool berichtenTonen,
                  Instellingen& instellingen, Sessie& sessie, Shell& shell) {
  const int taal = instellingen.TaalOffset;
  leesFout = false;

  // 1. The model in memory goes: the user may still say no.
  if (berichtenTonen &&
      shell.Box(BoxSoort::Waarschuwing, TResourceLocalizer::Tekst(taal, 280),
                BoxKnoppen::JaNee) != BoxAntwoord::Ja)
    return false;

  // 2. A name the file system calls cannot take is refused (the check shows its message).
  if (!ControlePadLengte(bestand, taal, shell)) return false;

  const BezigCursor bezig(shell);

  // 3. The whole file is read before anything changes: a file that cannot be opened
  //    leaves the model, the data file and the default folder as they were. No folder
  //    is made: a file in a missing folder cannot be found.
  const std::optional<std::string> bytes = LeesBytes(bestand, "SafetyStore.kvi", instellingen, shell);
  if (!bytes) {
    leesFout = true;
    return false;
  }

  // 4. From here the file replaces the model, as far as it can be read.
  const std::string map = MapDeel(bestand);
  if (!map.empty()) instellingen.DefaultDirectory = map;
  NieuwProbleemGegevens(model, instellingen);
  ModelLeesResultaat resultaat = Ontleed(*bytes, model, LeesModel2D);
  model = std::move(resultaat.model);
  ToonMeldingen(resultaat, instellingen, shell);

  // 5. The session after the read.
  if (resultaat.Volledig()) sessie.SectieNaarGeneratie = false;
  if (resultaat.AfrondFout)
    ToonFout(*resultaat.AfrondFout, FoutEinde::Locatie(118), false, instellingen, shell);
  sessie.InvoerGewijzigd = false;
  sessie.Databestand = bestand;
  sessie.GoedeCoordinaten = true;
  sessie.Weggeschreven = false;
  sessie.Uitvoer2DPlotten = false;
  sessie.Uitvoer3DPlotten = false;
  sessie.DXFileIngelezen = false;
  sessie.VeiligheidsOpslagTeller = 0;
  sessie.VeiligheidsGauge = 0;

  // 6. The model's units become the user's setting; a read that stopped early says so.
  if (resultaat.Volledig()) {
    instellingen.Eenheden = model.Eenheden;
    try {
      SchrijfEenheden(instellingen);
    } catch (const std::exception& e) {
      ToonFoutBox(shell, instellingen, e, FoutEinde::Geen());
    }
  } else {
    ToonFout(resultaat.Fout->Fout, FoutEinde::NietAllesGelezen(), true, instellingen, shell);
  }
  return true;
}

bool LeesInvoer3D(Model& model, const std::string& bestand, bool& leesFout,
                  Instellingen& instellingen, Sessie& sessie, Shell& shell) {
  leesFout = false;
  const BezigCursor bezig(shell);

  // 1. The whole file is read before anything changes: a file that cannot be opened
  //    leaves the model, the data file and the default folder as they were. No folder
  //    is made: a file in a missing folder cannot be found.
  const std::optional<std::string> bytes = LeesBytes(bestand, "SafetyStore.k3i", instellingen, shell);
  if (!bytes) {
    leesFout = true;
    return false;
  }

  // 2. From here the file replaces the model, as far as it can be read.
  const std::string map = MapDeel(bestand);
  if (!map.empty()) instellingen.DefaultDirectory = map;
  NieuwProbleemGegevens(model, instellingen);
  sessie.Orientatie3DBewaard = false;
  ModelLeesResultaat resultaat = Ontleed(*bytes, model, LeesModel3D);
  model = std::move(resultaat.model);
  ToonMeldingen(resultaat, instellingen, shell);

  std::optional<FoutBeschrijving> fout;
  if (resultaat.Fout) fout = resultaat.Fout->Fout;
  if (!fout) {
    try {
      // 3. A stored view is taken instead of one computed by the 3D plot.
      if (resultaat.WeergaveGelezen) sessie.Plot3DOpnieuwSchalen = sessie.Orientatie3DBewaard = true;
      // 4. A changed view direction turns the third axis the other way in the 3D plots.
      if (model.KijkrichtingGewijzigd) {
        instellingen.NormaleRichtingAssen[2] = false;
        SchrijfWaarde("NormaleRichtingAssen3", "NormaleRichtingAssen3", false);
      }
      // 5. The model's units become the user's setting.
      instellingen.Eenheden = model.Eenheden;
      SchrijfEenheden(instellingen);
    } catch (const std::exception& e) {
      fout = FoutBeschrijving{FoutKlasseNaam(e), e.what()};
    }
  }

  // 6. The session after the read, also after one that stopped early.
  sessie.InvoerGewijzigd = false;
  sessie.Databestand = bestand;
  sessie.GoedeCoordinaten = true;
  if (fout) ToonFout(*fout, FoutEinde::NietAllesGelezen(), true, instellingen, shell);
  return true;
}

// LeesInvoer2D and LeesInvoer3D: everything around the parsers LeesModel2D and
// LeesModel3D that the user sees or that lasts beyond the model: the question, the checks
// of the path and the file, the busy cursor, the settings, the session, the messages.
//
// A file replaces the model only when it was read whole. A file that is no model file
// (no identity line, empty, a picture), a model cut off, or one with a value that cannot be
// read is refused with one error box naming the file and the line; the model in memory,
// the session's data file and the default folder stay as they were.

#include <cerrno>
#include <cstring>
#include <exception>
#include <new>
#include <optional>
#include <string>
#include <utility>

#include "core/algemeen.h"
#include "core/bezigecursor.h"
#include "core/instellingen.h"
#include "core/shell.h"
#include "files/bestandscontrole.h"
#include "files/settingsstore.h"
#include "files/textfile.h"
#include "model/model.h"
#include "model/sessie.h"
#include "modelfiles/invoerbestand.h"
#include "modelfiles/invoerbestand2d.h"
#include "modelfiles/invoerbestand3d.h"
#include "texts/foutbox.h"
#include "texts/localizer.h"

using namespace modelbestand;

std::string modelbestand::LeesFoutMelding(const FileError& fout, const std::string& bestand, int taal) {
  switch (fout.oorzaak()) {
    case ENOENT:
    case ENOTDIR:
      return TResourceLocalizer::Tekst(taal, 1443) + "\n" + bestand;
    case EACCES:
    case EPERM:
      return TResourceLocalizer::Tekst(taal, 9292) + "\n" + bestand;
    default:
      return TResourceLocalizer::Tekst(taal, 9293) + " (" +
             (fout.oorzaak() != 0 ? std::string(std::strerror(fout.oorzaak())) : std::string(fout.what())) +
             ")\n" + bestand;
  }
}

namespace {

void FoutInvoerbestandOpenen(const std::string& tekst, const Instellingen& instellingen, Shell& shell) {
  if (instellingen.GeluidBoodschap) shell.Speel(Geluid::Fout);
  shell.Fout(tekst);
}

/// The bytes of the model file; nullopt when it cannot be read, after the message of
/// LeesFoutMelding (not for the safety copy `veiligheidsKopie`, whose absence is no news
/// for the user).
std::optional<std::string> LeesBytes(const std::string& bestand, const char* veiligheidsKopie,
                                     const Instellingen& instellingen, Shell& shell) {
  auto meld = [&](const std::string& tekst) {
    if (NaamDeel(bestand) == veiligheidsKopie) return;
    if (instellingen.GeluidBoodschap) shell.Speel(Geluid::Uitroep);
    shell.Fout(tekst);
  };
  try {
    return ReadFileBytes(bestand);
  } catch (const FileError& e) {
    meld(LeesFoutMelding(e, bestand, instellingen.TaalOffset));
  } catch (const std::bad_alloc&) {
    meld(TResourceLocalizer::Tekst(instellingen.TaalOffset, 563) + "\n" + bestand);
  } catch (const std::exception&) {
    meld(TResourceLocalizer::Tekst(instellingen.TaalOffset, 1443) + "\n" + bestand);
  }
  return std::nullopt;
}

/// Checks the form of the file's bytes and parses them into a result whose model starts
/// from a copy of `model` (the reset keeps its units and factors); `model` itself is not
/// touched. A conversion that fails (out of memory) is a failure without a line. A file of
/// the other kind (`andereSoort`: a 3D file opened as 2D, or the other way round) is
/// refused before it is parsed, with text `andereSoortTekst`.
ModelLeesResultaat OntleedGeheel(const std::string& bytes, const Model& model,
                                 ModelLeesResultaat (*parser)(const std::string&, Model),
                                 ModelBestandSoort andereSoort, int andereSoortTekst, int taal) {
  std::string tekst;
  try {
    tekst = ModelTekstUitBytes(bytes);
  } catch (const std::exception& e) {
    ModelLeesResultaat r;
    r.Fout = LeesFout{0, {}, FoutBeschrijving{FoutKlasseNaam(e), e.what()}};
    return r;
  }
  if (std::optional<LeesFout> vorm = ControleerModelVorm(tekst)) {
    ModelLeesResultaat r;
    r.Fout = std::move(vorm);
    return r;
  }
  if (HerkenModelSoort(tekst) == andereSoort) {
    ModelLeesResultaat r;
    r.Fout = LeesFout{0, {}, FoutBeschrijving{"", TResourceLocalizer::Tekst(taal, andereSoortTekst)}};
    return r;
  }
  return parser(tekst, model);
}

/// OntleedGeheel, where memory that runs out in any step (the copy of the model the parser
/// starts from, the text, the tables) is a failure without a line, as the parser's own.
ModelLeesResultaat Ontleed(const std::string& bytes, const Model& model,
                           ModelLeesResultaat (*parser)(const std::string&, Model),
                           ModelBestandSoort andereSoort, int andereSoortTekst, int taal) {
  try {
    return OntleedGeheel(bytes, model, parser, andereSoort, andereSoortTekst, taal);
  } catch (const std::bad_alloc& e) {
    ModelLeesResultaat r;
    r.Fout = LeesFout{0, {}, FoutBeschrijving{FoutKlasseNaam(e), e.what()}};
    return r;
  }
}

/// The refusal of a file that could not be read whole: one error box naming the file and
/// where reading stopped; the model in memory is not changed.
void Weiger(const std::string& bestand, const std::string& waarom, const Instellingen& instellingen,
            Shell& shell) {
  const int t = instellingen.TaalOffset;
  FoutInvoerbestandOpenen(EigenTekst(t, "Het bestand " + bestand + " is niet als model gelezen:\n",
                  "The file " + bestand + " was not read as a model:\n",
                  "Die Datei " + bestand + " wurde nicht als Modell gelesen:\n") +
           waarom +
           EigenTekst(t, "\nHet model in het geheugen is niet veranderd.",
                      "\nThe model in memory has not been changed.",
                      "\nDas Modell im Speicher wurde nicht geändert."),
       instellingen, shell);
}

/// True when the result is a whole model; otherwise the refusal has been shown.
bool Geheel(const ModelLeesResultaat& resultaat, const std::string& bestand,
            const Instellingen& instellingen, Shell& shell) {
  // Memory that ran out while the file was read or its tables sized is said with the
  // program's own out-of-memory text, whatever the step.
  auto geheugen = [&](const FoutBeschrijving& f) { return f.KlasseNaam == FoutKlasseNaam(std::bad_alloc()); };
  const std::string teWeinigGeheugen = TResourceLocalizer::Tekst(instellingen.TaalOffset, 563);
  if (resultaat.Fout) {
    Weiger(bestand, geheugen(resultaat.Fout->Fout) ? teWeinigGeheugen : LeesFoutTekst(*resultaat.Fout),
           instellingen, shell);
    return false;
  }
  if (resultaat.AfrondFout) {
    // The tables could not be sized to the counts read: no model to work with.
    Weiger(bestand,
           geheugen(*resultaat.AfrondFout) ? teWeinigGeheugen
                                           : resultaat.AfrondFout->KlasseNaam + ": " + resultaat.AfrondFout->Boodschap,
           instellingen, shell);
    return false;
  }
  return true;
}

/// The notices of the parser, as warnings in the order of the file.
void ToonMeldingen(const ModelLeesResultaat& resultaat, const Instellingen& instellingen,
                   Shell& shell) {
  for (const LeesMelding& m : resultaat.Meldingen) {
    if (instellingen.GeluidBoodschap) shell.Speel(Geluid::Uitroep);
    shell.Waarschuwing(MeldingTekst(m, instellingen.TaalOffset));
  }
}

/// Steps every read takes before anything changes: the file read whole (LeesBytes), its form
/// checked and parsed (Ontleed) and the result taken only when whole (Geheel). Nullopt, with
/// `leesFout` set, after the refusal has been shown.
std::optional<ModelLeesResultaat> LeesGeheel(const std::string& bestand, const char* veiligheidsKopie,
                                             const Model& model,
                                             ModelLeesResultaat (*parser)(const std::string&, Model),
                                             ModelBestandSoort andereSoort, int andereSoortTekst,
                                             bool& leesFout, const Instellingen& instellingen,
                                             Shell& shell) {
  const std::optional<std::string> bytes = LeesBytes(bestand, veiligheidsKopie, instellingen, shell);
  if (!bytes) {
    leesFout = true;
    return std::nullopt;
  }
  ModelLeesResultaat resultaat =
      Ontleed(*bytes, model, parser, andereSoort, andereSoortTekst, instellingen.TaalOffset);
  if (!Geheel(resultaat, bestand, instellingen, shell)) {
    leesFout = true;
    return std::nullopt;
  }
  return resultaat;
}

/// The whole file replaces the model: the file's folder becomes the default folder, the
/// reset sets the user's plot settings, and the parser's notices are shown.
void VervangModelDoorBestand(Model& model, ModelLeesResultaat& resultaat, const std::string& bestand,
                             Instellingen& instellingen, Shell& shell) {
  const std::string map = MapDeel(bestand);
  if (!map.empty()) instellingen.DefaultDirectory = map;
  NieuwProbleemGegevens(model, instellingen);
  model = std::move(resultaat.model);
  ToonMeldingen(resultaat, instellingen, shell);
}

}  // namespace

bool LeesInvoer2D(Model& model, const std::string& bestand, bool& leesFout, bool berichtenTonen,
                  Instellingen& instellingen, Sessie& sessie, Shell& shell) {
  const int taal = instellingen.TaalOffset;
  leesFout = false;

  // 1. The model in memory goes: the user may still say no, and Enter says no.
  if (berichtenTonen && !shell.VraagJaNeeStandaardNee(TResourceLocalizer::Tekst(taal, 280), BoxSoort::Waarschuwing))
    return false;

  // 2. A name the file system calls cannot take is refused (the check shows its message).
  if (!ControlePadLengte(bestand, taal, shell)) return false;

  const BezigeCursor bezig(shell);

  // 3. The whole file is read and parsed before anything changes. A file that cannot be
  //    opened, is no model or is not whole leaves the model, the data file and the default
  //    folder as they were. No folder is made: a file in a missing folder cannot be found.
  std::optional<ModelLeesResultaat> resultaat = LeesGeheel(
      bestand, "SafetyStore.kvi", model, LeesModel2D, ModelBestandSoort::DrieD, 9290, leesFout, instellingen, shell);
  if (!resultaat) return false;

  // 4. The file replaces the model; the reset also sets the user's plot settings.
  VervangModelDoorBestand(model, *resultaat, bestand, instellingen, shell);

  // 5. The session after the read.
  sessie.SectieNaarGeneratie = false;
  sessie.InvoerGewijzigd = false;
  sessie.Databestand = bestand;
  sessie.GoedeCoordinaten = true;
  sessie.Weggeschreven = false;
  sessie.Uitvoer2DPlotten = false;
  sessie.Uitvoer3DPlotten = false;
  sessie.DXFileIngelezen = false;
  sessie.VeiligheidsOpslagTeller = 0;
  sessie.VeiligheidsGauge = 0;

  // 6. The model's units become the user's setting.
  instellingen.Eenheden = model.Eenheden;
  try {
    SchrijfEenheden(instellingen);
  } catch (const std::exception& e) {
    ToonFoutBox(shell, instellingen, e, FoutEinde::Geen());
  }
  return true;
}

bool LeesInvoer3D(Model& model, const std::string& bestand, bool& leesFout,
                  Instellingen& instellingen, Sessie& sessie, Shell& shell) {
  leesFout = false;
  const BezigeCursor bezig(shell);

  // 1. The whole file is read and parsed before anything changes (as in 2D).
  std::optional<ModelLeesResultaat> resultaat = LeesGeheel(
      bestand, "SafetyStore.k3i", model, LeesModel3D, ModelBestandSoort::TweeD, 9291, leesFout, instellingen, shell);
  if (!resultaat) return false;

  // 2. The file replaces the model.
  VervangModelDoorBestand(model, *resultaat, bestand, instellingen, shell);

  // 3. A stored view is taken instead of one computed by the 3D plot.
  sessie.Orientatie3DBewaard = false;
  if (resultaat->WeergaveGelezen) sessie.Plot3DOpnieuwSchalen = sessie.Orientatie3DBewaard = true;

  // 4. The session after the read.
  sessie.InvoerGewijzigd = false;
  sessie.Databestand = bestand;
  sessie.GoedeCoordinaten = true;

  // 5. A changed view direction turns the third axis the other way in the 3D plots; the
  //    model's units become the user's setting. A settings store that cannot be written is
  //    said so; the model stays read.
  try {
    if (model.KijkrichtingGewijzigd) {
      instellingen.NormaleRichtingAssen[2] = false;
      SchrijfWaarde("NormaleRichtingAssen3", "NormaleRichtingAssen3", false);
    }
    instellingen.Eenheden = model.Eenheden;
    SchrijfEenheden(instellingen);
  } catch (const std::exception& e) {
    ToonFoutBox(shell, instellingen, e, FoutEinde::Geen());
  }
  return true;
}

// The one writer and the one reader of the model files: for each dimension the list of its
// sections in the file's order, with the part that writes and the part that reads each
// (invoerbestand_delen.h), and the writer, the parser and the saving of either file over
// that list.

#include "modelfiles/invoerbestand_delen.h"

#include <cctype>
#include <exception>
#include <filesystem>
#include <string>
#include <system_error>
#include <utility>

#include "core/instellingen.h"
#include "core/shell.h"
#include "files/textfile.h"
#include "model/model.h"
#include "model/modeltypes.h"
#include "modelfiles/invoerbestand.h"
#include "modelfiles/invoerbestand2d.h"
#include "modelfiles/invoerbestand2d_groepen.h"
#include "modelfiles/invoerbestand3d.h"
#include "modelfiles/invoerbestand3d_groepen.h"
#include "modelfiles/leesresultaat.h"
#include "texts/localizer.h"

namespace modelbestand {

/// The 2D file (".kvi"): twenty sections; the prestressing section is written while the
/// program offers prestressing and read whenever a file holds it.
struct Bestand2D {
  using S = Schrijver2D;
  using L = Lezer2D;
  static constexpr const char* modus = "Kalvo2D";
  /// The file of the other dimension, which a save asks before it writes this one over.
  static constexpr const char* andereExtensie = ".k3i";
  static constexpr ModelBestandSoort andereSoort = ModelBestandSoort::DrieD;
  static constexpr int overAndereVraag = 9287;
  /// Refusals to save are shown also for the safety store.
  static constexpr bool weigeringenStil = false;
  static constexpr BestandDeel<S, L> delen[] = {
      {SectieKop, &S::Kop, &L::Kop},
      {SectieInstellingen, &S::Instellingen2D, &L::Instellingen2D},
      {SectieBelastinggevallen, &S::Belastinggevallen, &L::Belastinggevallen},
      {SectieKnopen, &S::Knopen, &L::Knopen},
      {SectieStaven, &S::Staven, &L::Staven},
      {SectieEigenschappen, &S::Eigenschappen, &L::Eigenschappen},
      {SectieOpleggingen, &S::Opleggingen, &L::Opleggingen},
      {SectieAansluitingen, &S::Aansluitingen, &L::Aansluitingen},
      {SectieExcentriciteiten, &S::Excentriciteiten, &L::Excentriciteiten},
      {SectieKnoopBelastingen, &S::KnoopBelastingen, &L::KnoopBelastingen},
      {SectieStaafBelastingen, &S::StaafBelastingen, &L::StaafBelastingen},
      {SectieVerendeKnopen, &S::VerendeKnopen, &L::VerendeKnopen},
      {SectieBedding, &S::Bedding, &L::Bedding},
      {kvi::SectieMassas, &S::Massas, &L::Massas},
      {kvi::SectieKoppelingen, &S::Koppelingen, &L::Koppelingen},
      {kvi::SectieInvloedslijnen, &S::Invloedslijnen, &L::Invloedslijnen},
      {kvi::SectieSchijvenGeometrie, &S::SchijvenGeometrie, &L::SchijvenGeometrie},
      {kvi::SectieSchijvenOpleggingen, &S::SchijvenOpleggingen, &L::SchijvenOpleggingen},
      {kvi::SectieSchijvenEigenschappen, &S::SchijvenEigenschappen, &L::SchijvenEigenschappen},
      {kvi::SectieVoorspanning, VoorspanningBeschikbaar ? &S::Voorspanning : nullptr, &L::Voorspanning},
  };
};

/// The 3D file (".k3i"): sixteen sections; the connections section holds the hinge codes.
struct Bestand3D {
  using S = Schrijver3D;
  using L = Lezer3D;
  static constexpr const char* modus = "Kalvo3D";
  static constexpr const char* andereExtensie = ".kvi";
  static constexpr ModelBestandSoort andereSoort = ModelBestandSoort::TweeD;
  static constexpr int overAndereVraag = 9288;
  /// The safety store saves silently: only the result tells it what happened.
  static constexpr bool weigeringenStil = true;
  static constexpr BestandDeel<S, L> delen[] = {
      {SectieKop, &S::Kop, &L::Kop},
      {k3i::SectiePlotLayout, &S::PlotLayout, &L::PlotLayout},
      {k3i::SectieAardbeving, &S::Aardbeving, &L::Aardbeving},
      {SectieInstellingen, &S::Instellingen3D, &L::Instellingen3D},
      {SectieBelastinggevallen, &S::Belastinggevallen, &L::Belastinggevallen},
      {SectieKnopen, &S::Knopen, &L::Knopen},
      {SectieStaven, &S::Staven, &L::Staven},
      {SectieEigenschappen, &S::Eigenschappen, &L::Eigenschappen},
      {SectieOpleggingen, &S::Opleggingen, &L::Opleggingen},
      {SectieAansluitingen, &S::Scharniercodes, &L::Scharniercodes},
      {SectieExcentriciteiten, &S::Excentriciteiten, &L::Excentriciteiten},
      {SectieKnoopBelastingen, &S::KnoopBelastingen, &L::KnoopBelastingen},
      {SectieStaafBelastingen, &S::StaafBelastingen, &L::StaafBelastingen},
      {SectieVerendeKnopen, &S::VerendeKnopen, &L::VerendeKnopen},
      {SectieBedding, &S::Bedding, &L::Bedding},
      {k3i::SectieGrafisch, &S::GrafischeInstelling, &L::GrafischeInstelling},
  };
};

namespace {

/// The text of a model at its counts: every part of the list that the file holds.
template <class B>
std::string TekstOpTelling(const Model& model) {
  typename B::S s(model);
  s.MetPlaats([&] { s.Bestand(B::delen); });
  return std::move(s).Tekst();
}

template <class B>
std::string InvoerTekst(const Model& model) {
  return TekstOpMaat(model, B::modus, TekstOpTelling<B>);
}

/// Whether a save of B's format to `bestand` would go over a model of the other dimension:
/// the name bears that dimension's extension, or the file there holds such a model.
template <class B>
bool OverAndereDimensie(const std::string& bestand) {
  std::string ext = std::filesystem::path(bestand).extension().string();
  for (char& c : ext) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  if (ext == B::andereExtensie) return true;
  std::error_code ec;
  if (!std::filesystem::is_regular_file(bestand, ec)) return false;
  try {
    return HerkenModelSoort(ModelTekstUitBytes(ReadFileBytes(bestand))) == B::andereSoort;
  } catch (const std::exception&) {
    return false;  // a file that cannot be read is the writer's to report
  }
}

template <class B>
bool SchrijfInvoer(const Model& model, const std::string& bestand, bool foutenTonen,
                   Instellingen& instellingen, Shell& shell) {
  // A model of one dimension goes over a file of the other only when the user says so; Enter
  // says no. (The safety store writes a file of its own mode.)
  if (foutenTonen && OverAndereDimensie<B>(bestand)) {
    std::string vraag = TResourceLocalizer::Tekst(instellingen.TaalOffset, B::overAndereVraag);
    if (const auto p = vraag.find("%s"); p != std::string::npos) vraag.replace(p, 2, bestand);
    if (instellingen.GeluidBoodschap) shell.Speel(Geluid::Uitroep);
    if (!shell.VraagJaNeeStandaardNee(vraag, BoxSoort::Waarschuwing)) return false;
  }
  StilleShell stil;
  Shell& melding = B::weigeringenStil && !foutenTonen ? stil : shell;
  return SchrijfModelBestand(bestand, [&] { return InvoerTekst<B>(model); }, melding,
                             B::weigeringenStil || foutenTonen, instellingen, shell);
}

template <class B>
ModelLeesResultaat LeesModel(const std::string& tekst, Model basis) {
  ModelLeesResultaat resultaat;
  resultaat.model = std::move(basis);
  Model& m = resultaat.model;

  // 1. An empty problem; the user's settings that the reset also sets are the caller's.
  Instellingen los;
  NieuwProbleemGegevens(m, los);
  m.SpanningsControleEC5 = false;
  m.SpanningsControleElastisch = true;
  B::L::Begin(m);

  // 2. The sections, as far as they can be read, and the state derived from them.
  Lezer lezer(tekst);
  typename B::L delen(m, lezer, resultaat.Meldingen);
  LeesTekst(lezer, resultaat, [&] {
    delen.Bestand(B::delen);
    delen.NaSecties();
  });

  // 3. The final steps, after a full read and after one that stopped early.
  delen.Afronden(resultaat);
  return resultaat;
}

}  // namespace
}  // namespace modelbestand

using modelbestand::Bestand2D;
using modelbestand::Bestand3D;

std::string InvoerTekst2D(const Model& model) { return modelbestand::InvoerTekst<Bestand2D>(model); }
std::string InvoerTekst3D(const Model& model) { return modelbestand::InvoerTekst<Bestand3D>(model); }

bool SchrijfInvoer2D(const Model& model, const std::string& bestand, bool foutenTonen,
                     Instellingen& instellingen, Shell& shell) {
  return modelbestand::SchrijfInvoer<Bestand2D>(model, bestand, foutenTonen, instellingen, shell);
}
bool SchrijfInvoer3D(const Model& model, const std::string& bestand, bool foutenTonen,
                     Instellingen& instellingen, Shell& shell) {
  return modelbestand::SchrijfInvoer<Bestand3D>(model, bestand, foutenTonen, instellingen, shell);
}

ModelLeesResultaat LeesModel2D(const std::string& tekst, Model basis) {
  return modelbestand::LeesModel<Bestand2D>(tekst, std::move(basis));
}
ModelLeesResultaat LeesModel3D(const std::string& tekst, Model basis) {
  return modelbestand::LeesModel<Bestand3D>(tekst, std::move(basis));
}
